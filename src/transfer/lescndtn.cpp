// LESCNDTN (routine 22) with its decision routine LEXCNDTN: the noun
// CONDITION. It is feminine CONDICION; "in good condition" is plural
// without article (en buenas condiciones). A CONDITION the rules cannot
// place takes the value of an earlier CONDITION of the sentence.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_NOUN = 0x10, BPQ_LETTER = 0x13;
inline constexpr unsigned SMC_PLURAL_USE = 0x0408;

bool governed_by(const char* text) {
  uint8_t governor = lex_link(CW, B28);
  return governor && lex_text_is(governor, text);
}

// Rule 1.2: a modifier of CONDITION of one of the quality classes.
bool quality_modifier() {
  uint8_t first = lex_link(CW, MODL);
  if (!first) return false;
  for (unsigned w = first; w < CW; ++w) {
    if (w != first && lex_get(w, LMOD) != CW) continue;
    if (In_list(A(w)[BPQ], {0x20, 0x27, 0x38})) return true;
  }
  return false;
}

uint8_t of_what(uint8_t n) {
  if (A(n)[B11] & B11_CON) return 1;
  if (A(n)[B34] & B34_MODDEF) return 2;
  if (A(n)[B44] & B44_PLURAL) return 2;
  if (governed_by("UNDER")) return 3;
  return 1;
}

uint8_t decide() {
  AA& w = A(CW);
  if (!(w[B4] & B4_PLURAL)) {
    if (governed_by("UNDER")) return lex_link(CW, PCOMP) ? 1 : 3;
    if (quality_modifier()) return 1;
  }
  if (uint8_t p = lex_link(CW, PCOMP)) {
    if (!lex_text_is(p, "OF") || !lex_link(p, OBJ)) return 2;
    return of_what(A(p)[OBJ]);
  }
  if (uint8_t n = lex_link(CW, AD)) return of_what(n);
  if (governed_by("DURING")) return 1;
  if ((w[B34] & B34_CLSBJ) && lex_link(CW, SPRED) && lex_link(CW, PRDNADJ)) return 3;
  uint8_t apposition = lex_link(CW, APP);
  if (apposition && A(apposition)[BPQ] == BPQ_LETTER) return 1;
  for (unsigned e = CW - 1; e >= FW && e < CW; --e)
    if (lex_text_is(e, "CONDITION") || lex_text_is(e, "CONDITIONS")) return A(e)[LXMNG];
  return 3;
}

}  // namespace

int LEXCNDTN() {
  if (A(CW)[POS] != POS_NOUN) return 0;
  A(CW)[LXMNG] = decide();
  return 0;
}

int LESCNDTN() {
  LEXCNDTN();
  AA& w = A(CW);
  uint8_t value = w[LXMNG];
  if (value == 0) return 0;
  w[B44] = static_cast<uint8_t>((w[B44] & ~B44_M) | B44_F);
  if (value != 1 && value != 2 && value != 3) return 0;
  // the meaning goes first: writing it drops the SMC array, and the plural
  // use below must reach the synthesis
  Set_dm(CW, 0x41000004, "CONDICIO'N");
  if (value == 1 && governed_by("IN") && lex_pos(CW - 1) == 0x20) {
    lex_set_number(CW, true);
    Set_smc(CW, SMC_PLURAL_USE);
    if (!(w[B34] & B34_MODDEF)) w[B43] |= B43_NO_ARTICLE;
  }
  return 0;
}
