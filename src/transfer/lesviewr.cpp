// LESVIEWR (routine 91, VIEW and VIEWS) with its decision routine LEXVIEWR:
// a view from somewhere is VISIO'N with DESDE, a view of something VISTA
// (the object after the A mark), "with a view to doing" PROPO'SITO, and a
// view on something or people's views OPINIO'N; each with its gender.
#include <initializer_list>

#include "dictionary/sget.h"
#include "globals.h"
#include "sem_codes.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

bool has_any(unsigned w, std::initializer_list<unsigned> cats) {
  if (!lex_in_sentence(w)) return false;
  for (unsigned c : cats)
    if (Tst_cat(w, c)) return true;
  return false;
}

bool human_or_ambiguous(unsigned w) { return lex_get(w, B11) & (B11_HU | B11_AMB); }

// Rule 1: by the attached preposition; 0 for none or another one.
uint8_t preposition_value() {
  if (!lex_take(WP, CW, PCOMP)) return 0;
  WA = lex_link(WP, OBJ);
  if (lex_text_is(WP, "FROM")) return 1;
  if (lex_text_is(WP, "ON")) return 4;
  if (!lex_text_is(WP, "OF") && !lex_text_is(WP, "TO") && !lex_text_is(WP, "TOWARD")) return 0;
  if (human_or_ambiguous(WA)) return 4;
  return lex_pos(WA) == 0x4C ? 3 : 2;
}

uint8_t decide() {
  if (uint8_t v = preposition_value()) return v;
  if (lex_take(WC, CW, SEMGVR) &&
      has_any(WC, {cat::DVLP, cat::JUDGE, cat::LABEL, cat::ORALEX, cat::PREXP}))
    return 4;
  if (lex_take(WB, CW, SEMMOD))
    return has_any(WB, {cat::ABSQL, cat::ANTI, cat::CAT, cat::CHARIN, cat::JOINT, cat::NORMAL}) ? 4 : 1;
  const AA& w = A(CW);
  if (lex_get(lex_link(CW, MODL), BPQ) == 0x27 || human_or_ambiguous(lex_link(CW, AD)) ||
      (w[B4] & B4_PLURAL) || ((w[B34] & B34_MODDEF) && lex_text_is(lex_link(CW, B28), "OF")))
    return 4;
  return 1;
}

void gender(bool feminine) {
  A(CW)[B44] |= feminine ? B44_F : B44_M;
  A(CW)[B44] &= static_cast<uint8_t>(~(feminine ? B44_M : B44_F));
}

}  // namespace

int LEXVIEWR() {
  lex_value(decide());
  return 0;
}

int LESVIEWR() {
  LEXVIEWR();
  uint8_t p = lex_link(CW, PCOMP);
  switch (A(CW)[LXMNG]) {
    case 1:
      Set_dm(CW, 0x41000004, "VISIO'N");
      gender(true);
      if (lex_text_is(p, "FROM")) {
        WP = p;
        Set_mn(WP, "DESDE");
        Drop_smc(WP);
        A(WP)[B43] |= 0xA0;
      }
      break;
    case 2:
      Set_dm(CW, 0x41000001, "VISTA");
      Set_smc(CW, 0x0408);
      gender(true);
      if (lex_text_is(p, "OF")) {
        WP = p;
        lex_bare_mark(WP, LexMark::A);
        trace_word(WP, "LESVIEWR CHANGES MEANING TO A");
      }
      break;
    case 3:
      Set_dm(CW, 0x42000001, "PROPO'SITO");
      gender(false);
      break;
    case 4:
      Set_dm(CW, 0x41000004, "OPINIO'N");
      gender(true);
      break;
    default:
      break;
  }
  return 0;
}
