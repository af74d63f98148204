// LESMEASR (routine 53, chosen by the class cascade for a .MU unit) with
// its decision routine LEXMEASR: measure phrases the Spanish way. A
// dimension adjective after a number and unit ("5 feet long") takes DE; a
// number and unit before OF and a noun of force ("5 tons of force") move
// after that noun with DE; a decimal compound unit loses a hyphen; a
// comparative of the word after the unit is relinked to the unit.
#include <cstring>

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "rules/rmve.h"
#include "sem_codes.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_ADJ = 0x20, POS_NUMBER = 0xA0, POS_COMMA = 0x60;
inline constexpr uint8_t BPQ_COMPARATIVE = 0x32, B91_COMPOUND = 0xFF;
inline constexpr uint8_t B45_MEASURE = 0x40, B44_MEASURE = 0x81;

bool dimension(unsigned w, bool tall) {
  return lex_text_is(w, "LONG") || lex_text_is(w, "HIGH") || lex_text_is(w, "WIDE") ||
         (tall && lex_text_is(w, "TALL"));
}

// Rule 1.1: an adjective before the unit's governor ("a 5 feet long
// table"); 0 when rule 2 decides.
uint8_t adjective_before_governor() {
  if (!lex_link(WA, MODL)) return 0;
  const unsigned floor = CW > FW ? CW : FW;
  for (unsigned w = WA - 1u; w >= floor && w < WA; --w) {
    if (A(w)[POS] != POS_ADJ) continue;
    WP = static_cast<uint8_t>(w);
    if (!dimension(WP, true)) return 0;
    A(WA)[B20] = 0;
    A(CW)[B30] = 0;
    A(CW)[ADVVERB] = WP;
    A(WP)[VERBADV] = CW;
    return 3;
  }
  return 0;
}

// Rule 1.2 with a right adjective WP ("5 feet long").
uint8_t adjective_after_unit(unsigned number) {
  A(CW)[ADVVERB] = WP;
  A(WP)[VERBADV] = CW;
  A(WP)[B17] = 0;
  A(CW)[B27] = 0;
  A(CW)[SEMMOD] = 0;
  A(WP)[SEMHDN] = 0;
  if (lex_take(WA, CW, LINKGVR)) {
    A(CW)[LINKGVR] = 0;
    A(WA)[PRDNADJ] = WP;
    A(WP)[LINKGVR] = WA;
    A(WP)[SEMHDN] = A(WP)[PSUBJ];
    return 1;
  }
  for (unsigned w = number - 1u; w >= FW && w < number; --w) {
    if (A(w)[POS] == POS_COMMA) continue;
    if (A(w)[B12] & B12_CN) {
      WA = static_cast<uint8_t>(w);
      A(WP)[B17] = WA;
      A(WA)[B27] = WP;
    }
    break;
  }
  return 1;
}

uint8_t compound_value() {
  if (A(CW)[B91] != B91_COMPOUND) return 0;
  if (lex_text_begins(CW, "1.") || lex_text_begins(CW, ".") || lex_text_begins(CW, "0.") || lex_text_begins(CW, "1"))
    return 16;
  return A(CW)[B65] >= 0xF0 && A(CW)[B65] <= 0xF9 ? 17 : 0;
}

uint8_t decide() {
  uint8_t number = lex_link(CW, MODL);
  WP = number;
  if (number && A(number)[POS] == POS_NUMBER) {
    if (!lex_link(CW, B27) && lex_take(WA, CW, B30)) {
      if (uint8_t v = adjective_before_governor()) return v;
      return compound_value();
    }
    if (lex_take(WP, CW, B27) && A(WP)[POS] == POS_ADJ) return adjective_after_unit(number);
    WC = static_cast<uint8_t>(CW + 1);
    if (lex_text_is(WC, "OF")) {
      WB = lex_link(WC, OBJ);
      if (!(lex_get(WP, B34) & (B34_MODINDF | B34_MODDEF)) && lex_in_sentence(WB) && Tst_cat(WB, cat::FORCE))
        return 2;
    }
  }
  return compound_value();
}

void mark_step() {
  lex_or(WP, B45, B45_MEASURE);
  A(CW)[B43] |= B43_COMPLETED_BY_DE;
}

void de_step() {
  if (!lex_in_sentence(WP)) return;
  lex_set_before(WP, "DE");
  A(WP)[B44] = B44_MEASURE;
}

// Value 1 with the adjective given to a noun before the number (A TABLE 5
// FEET LONG): the number takes DE as well, UNA MESA DE 5 PIES DE LARGO. The
// predicate form (THE TABLE IS 5 FEET LONG) takes none.
void noun_measure_de() {
  if (!lex_in_sentence(WP) || !lex_link(WP, B17)) return;
  if (uint8_t number = lex_link(CW, MODL)) lex_set_before(number, "DE");
}

// Value 0: comparatives of the word after the unit become the unit's right
// modifiers ("5 feet less ...").
void comparatives() {
  uint8_t after = lex_link(CW, B20);
  if (!after || after <= CW) return;
  WA = after;
  A(WA)[B43] |= B43_NO_ARTICLE;
  WalkLimit limit{"LESMEASR comparatives"};
  while (limit.step()) {
    if (!lex_take(WP, WA, MODL)) return;
    if (A(WP)[BPQ] != BPQ_COMPARATIVE && !lex_text_is(WP, "LESS")) return;
    A(WP)[B17] = CW;
    A(CW)[B27] = WP;
    A(WP)[LMOD] = 0;
    A(WA)[MODL] = 0;
    trace_word(WP, "LESMEASR CANCELS 1626 AND SETS 1727");
    if (!lex_take(WA, WA, B48)) return;
    while (WA >= WP && limit.step()) {
      A(WA)[MODL] = 0;
      if (!lex_take(WA, WA, B48)) return;
    }
  }
}

// Value 2: number and unit move after the noun of force, which takes the
// unit's place in its clause.
void after_the_noun() {
  if (!(A(CW)[B34] & B34_CLSBJ)) {
    if (lex_take(WP, CW, B28) && !In_list(A(WP)[POS], {0x50, 0x6C})) {
      A(WB)[B28] = A(CW)[B28];
      A(WB)[SEMGVR] = A(CW)[SEMGVR];
      A(CW)[B28] = A(CW)[SEMGVR] = 0;
      A(WP)[OBJ] = WB;
      A(WP)[SEMOBJ] = WB;
    }
  } else {
    A(CW)[B34] &= static_cast<uint8_t>(~B34_CLSBJ);
    trace_word(WB, "LESMEASR RESETS RELATIONSHIPS WITH THIS WORD");
    if (lex_take(WP, CW, B108)) {
      A(WP)[PSUBJ] = WB;
      A(WP)[SEMAGNT] = WB;
    }
    A(WB)[SEMPRED] = A(CW)[SEMPRED];
    A(CW)[SEMPRED] = 0;
  }
  // the word after the noun in the output order; past the last word, the
  // group goes to the end
  const unsigned position = A(WB)[B192] + 1u;
  WA = static_cast<uint8_t>(position <= EOSSAVE ? A(position)[B193] : EOSSAVE + 1u);
  dbg_printf("RP3 %x %x %x\n", WA, WB, 1);
  IPA = WA;
  RGA = CW;
  A(WC)[B53] |= B53_SETTR;
  WC = lex_link(CW, MODL);
  lex_set_before(WC, "DE");
  A(WB)[B43] |= B43_INDEFINITE;
  LGA = WC;
  RMVE();
}

// Values 16 and 17: a decimal compound unit.
void compound() {
  const AA& u = A(CW);
  if (u.B218 && u[B120] > 0 && u.B218[u[B120] - 1] == '-') {
    char text[256];
    std::memcpy(text, u.B218, u[B120] - 1u);
    text[u[B120] - 1u] = '\0';
    lex_set_before(CW, text);
  }
  A(CW)[B43] |= B43_NO_ARTICLE;
  uint8_t governor = lex_link(CW, B30);
  if (!governor || !lex_take(WP, governor, MODL) || !dimension(WP, false)) return;
  mark_step();
  de_step();
}

}  // namespace

int LEXMEASR() {
  lex_value(decide());
  return 0;
}

int LESMEASR() {
  LEXMEASR();
  switch (A(CW)[LXMNG]) {
    case 0:
      comparatives();
      break;
    case 1:
      de_step();
      noun_measure_de();
      break;
    case 2:
      if (lex_in_sentence(WB) && lex_in_sentence(WC)) after_the_noun();
      break;
    case 3:
      mark_step();
      de_step();
      break;
    case 16:
    case 17:
      compound();
      break;
    default:
      break;
  }
  return 0;
}
