// LESSOMER (routine 76) with its decision routine LEXSOMER: SOME. As a
// determiner it becomes ALGUNO, ALGO (DE) or UNO (SOME 20 PEOPLE), by the
// noun's number and mass or count reading; standing alone it takes its
// number, its semantic class and its antecedent from the context, and is
// ALGUNO when that is plural.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_FPROD = 0x4001;
inline constexpr unsigned SMC_OBJECT_DE = 0x0402;

uint8_t singular_or(uint8_t other) { return A(WA)[B44] & B44_SINGULAR ? 1 : other; }

// The determiner: the value for the noun in WA.
uint8_t determiner_value() {
  if (!lex_take(WA, CW, LMOD)) return 0;
  for (unsigned w = WA - 1u; w >= CW && w >= FW && w > 0; --w) {
    if (A(w)[POS] != POS_NUM) continue;
    if (lex_link(w, LMOD)) return 9;
    break;
  }
  if (A(WA)[B132] & B132_TP) return singular_or(6);
  if (lex_text_is(WA, "TIME")) {
    A(WA)[LXMNG] = 2;
    return 3;
  }
  if (lex_text_is(CW + 1u, "OTHER")) return singular_or(5);
  uint8_t b11 = A(WA)[B11];
  if (Tst_cat(WA, CAT_FPROD)) {
    if (!(b11 & B11_CT)) return 2;
    if (!(b11 & B11_MS)) return singular_or(5);
    return singular_or(6);
  }
  if (A(WA)[B44] & B44_PLURAL) return 5;
  if (!(b11 & B11_MS)) return 1;
  if (!(b11 & B11_CT)) return 2;
  return 1;
}

void singular() { lex_set_number(CW, false); }
void plural() { lex_set_number(CW, true); }
void human_plural() {
  A(CW)[B11] |= B11_HU;
  plural();
}

void take_antecedent(uint8_t antecedent) {
  if (!A(CW)[B32]) A(CW)[B32] = antecedent;
  A(CW)[B11] = A(antecedent)[B11];
  A(CW)[B44] |= A(antecedent)[B44] & 0x03;
}

// Step 5: SOME WHO ..., or the singular.
void relative_step() {
  uint8_t rel = lex_link(CW, ANTEC);
  if (!rel || !lex_text_begins(rel, "WHO")) {
    singular();
    return;
  }
  if (lex_link(CW, SPRED) == WP && WP != NO_WORD) {
    human_plural();
    return;
  }
  if (lex_pos(WP) != 0x50) return;
  if (lex_link(WP, PSUBJ) != WP) {
    human_plural();
    return;
  }
  uint8_t pred = lex_link(WP, SPRED);
  if (!pred) return;
  if (!(A(WP)[B2] & 0x20)) {
    human_plural();
    return;
  }
  if (!(A(pred)[B2] & 0x04))
    singular();
  else
    human_plural();
}

// SOME standing alone: number, class and antecedent from the context.
void pronoun() {
  A(CW)[B11] = 0;
  A(CW)[B44] &= static_cast<uint8_t>(~0x03);
  if (uint8_t of = lex_link(CW, PCOMP); of && lex_text_is(of, "OF")) {
    if (uint8_t object = lex_link(of, OBJ)) take_antecedent(object);
    return;
  }
  if (A(CW)[B34] & B34_CLSBJ) {
    if (!lex_take(WP, CW, SPRED)) {
      plural();
      return;
    }
    uint8_t b2 = A(WP)[B2];
    if ((b2 & 0x20) && !(b2 & 0x04))
      singular();
    else if (A(WP)[B133] & B133_ANSUB)
      human_plural();
    else
      plural();
    return;
  }
  if (!lex_take(WP, CW, B28) && !lex_take(WP, CW, LINKGVR)) {
    uint8_t before = static_cast<uint8_t>(CW - 1u);
    if (lex_pos(before) == 0x60 && (lex_get(before - 1u, B12) & B12_CN) && lex_link(CW, MODR) &&
        lex_in_sentence(before - 1u))
      take_antecedent(static_cast<uint8_t>(before - 1u));
    else
      plural();
    return;
  }
  relative_step();
}

}  // namespace

int LEXSOMER() {
  if (A(CW)[POS] != 0x28) {
    pronoun();
    return 0;
  }
  if (uint8_t v = determiner_value()) A(CW)[LXMNG] = v;
  return 0;
}

int LESSOMER() {
  LEXSOMER();
  if (A(CW)[POS] == 0x24) {
    uint8_t antecedent = lex_link(CW, B32);
    if (lex_get(antecedent ? antecedent : CW, B39) & 0x02) Set_dm(CW, 0x80000008, "ALGUNO");
    return 0;
  }
  switch (A(CW)[LXMNG]) {
    case 1:
    case 5:
    case 6:
      Set_dm(CW, 0x80000008, "ALGUNO");
      return 0;
    case 2:
      Set_dm(CW, 0x40000000, "ALGO");
      Set_smc(CW, SMC_OBJECT_DE);
      if (lex_take(WA, CW, LMOD)) {
        A(WA)[B43] |= B43_NO_ARTICLE;
        trace_word(WA, "LESSOMER SETS B43 X01");
      }
      return 0;
    case 9:
      Set_dm(CW, 0x80000005, "UNO");
      return 0;
    default:
      return 0;
  }
}
