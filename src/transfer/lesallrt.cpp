// LESALLRT (routine 8) with its decision routine LEXALLRT: ALL as
// determiner (all the men, all 5 files, all these) and as pronoun (all of
// them, all is well, the men all left). LEXALLRT finds ALL's use and, for
// the pronoun, the word it stands for (B32), whose human or animate class
// ALL takes over; LESALLRT writes TODO, TODO + EL (todos los; TODO alone
// before a personal pronoun: todos ellos), LO U'NICO, or leaves ALL settled
// before a number.
#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "rules/rmve.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_PRONOUN = 0x24, POS_DETERMINER = 0x28, POS_ARTICLE = 0x3C;
inline constexpr unsigned SMC_TWO_MEANINGS = 0x0320;
inline constexpr uint32_t TODO_CODE = 0x80000005, EL_CODE = 0x80100010;

void set_value(uint8_t v) { A(CW)[LXMNG] = v; }

// Step 5: ALL takes over the human or animate class of WA.
void class_copy() {
  AA& w = A(CW);
  w[B11] &= static_cast<uint8_t>(~B11_AMB);
  uint8_t of = lex_get(WA, B11);
  if (of & B11_HU) {
    w[B11] = static_cast<uint8_t>((w[B11] | B11_HU) & ~B11_AN);
  } else if (of & B11_AN) {
    w[B11] = static_cast<uint8_t>((w[B11] | B11_AN) & ~B11_HU);
  } else {
    w[B11] &= static_cast<uint8_t>(~(B11_HU | B11_AN));
  }
}

bool is_personal_pronoun(uint8_t pos) { return In_list(pos, {0x70, 0x74, 0x78}) != 0; }

bool is_finite_verb(uint8_t pos) { return In_list(pos, {0x04, 0x08, 0x40, 0x54}) != 0; }

// Step 4: ALL after the subject it stands in apposition to (the men all
// left), found through the verb of its clause.
void apposition() {
  if (!lex_take(WP, CW, LINKGVR)) WP = static_cast<uint8_t>(CW + 1);
  WalkLimit limit{"LEXALLRT verb search"};
  bool marking = false;
  while (!is_finite_verb(lex_pos(WP))) {
    if (!limit.step()) return;
    if (lex_take(WP, WP, INFGV)) continue;
    WA = static_cast<uint8_t>(CW - 1);
    if (!lex_in_sentence(WA) || !(A(WA)[B12] & B12_CN)) return;
    marking = true;
    break;
  }
  if (!marking) {
    if (!lex_take(WA, WP, PSUBJ)) return;
    if (A(CW)[B51] == B51_SSU) return;
  }
  set_value(4);
  if (WA == CW - 1) {
    if (A(CW)[APGV] == 0) {
      A(CW)[APGV] = WA;
      trace_word(CW, "B119 SET IN LEXALLRT");
    }
    if (A(WA)[APP] == 0) {
      A(WA)[APP] = CW;
      trace_word(CW, "B118 SET IN LEXALLRT");
    }
  }
  if (!lex_take(WA, CW, B32)) A(CW)[B32] = WA;
  class_copy();
}

// TODO followed by the article EL, printed in agreement (todos los), and
// the words of the phrase get no article of their own.
void todo_el(unsigned phrase) {
  Set_dm2(CW, TODO_CODE, "TODO", EL_CODE, "EL");
  Set_smc(CW, SMC_TWO_MEANINGS);
  lex_mark_conjuncts(phrase, B43, B43_NO_ARTICLE, CW);
}

}  // namespace

int LEXALLRT() {
  AA& w = A(CW);
  if (w[POS] != POS_PRONOUN) {
    if (!lex_link(CW, LMOD)) return 0;
    switch (lex_pos(CW + 1u)) {
      case 0xA0: set_value(17); break;
      case POS_DETERMINER: set_value(18); break;
      case POS_ARTICLE: set_value(19); break;
      default: break;
    }
    return 0;
  }
  uint8_t of = lex_link(CW, PCOMP);
  if (of && lex_text_is(of, "OF") && lex_link(of, OBJ)) {
    WP = of;
    WA = lex_link(of, OBJ);
    set_value(1);
    w[B32] = WA;
    class_copy();
    return 0;
  }
  if (w[B34] & B34_CLSBJ) {
    lex_take(WA, CW, SPRED);
    uint8_t person = lex_get(WA, B2);
    if ((person & 0x20) && !(person & 0x5C)) {
      set_value(2);
      w[B39] = static_cast<uint8_t>((w[B39] | 0x01) & ~0x02);
    } else {
      set_value(3);
    }
    return 0;
  }
  apposition();
  return 0;
}

int LESALLRT() {
  LEXALLRT();
  AA& w = A(CW);
  uint8_t value = w[LXMNG];
  if (w[POS] == POS_PRONOUN) {
    lex_take(WA, CW, B32);
    switch (value) {
      case 1: {
        lex_or(WP, B53, B53_SETTR);
        if (lex_in_sentence(WP)) Clr_mn(WP);
        uint8_t det = lex_link(WA, MODL);
        if (is_personal_pronoun(lex_pos(WA))) {
          // ALL OF THEM, ALL OF US: TODOS ELLOS, no article before a pronoun.
          Set_dm(CW, TODO_CODE, "TODO");
        } else if (!det || A(det)[POS] != POS_DETERMINER) {
          Set_dm2(CW, TODO_CODE, "TODO", EL_CODE, "EL");
          Set_smc(CW, SMC_TWO_MEANINGS);
        }
        lex_mark_conjuncts(WA, B43, B43_NO_ARTICLE, CW);
        return 0;
      }
      case 2: {
        bool antecedent = lex_take(WP, CW, ANTEC);
        if (!antecedent) WP = static_cast<uint8_t>(CW + 1);
        bool relative = antecedent || lex_get(WP, B51) == B51_PART_START ||
                        (w[B51] == B51_SSU && lex_get(CW + 1u, B140) == 1);
        uint8_t pred = lex_link(WP, SPRED);
        if (relative && pred && lex_text_begins(pred, "WANT")) {
          Set_mn(CW, "LO U'NICO");
          w[B44] = 0x81;
          return 0;
        }
        Set_dm(CW, TODO_CODE, "TODO");
        w[B44] = 0x81;
        return 0;
      }
      case 3:
        Set_dm(CW, TODO_CODE, "TODO");
        w[B44] = 0x82;
        return 0;
      default: {
        Set_dm(CW, TODO_CODE, "TODO");
        uint8_t det = lex_link(WA, MODL);
        if (value == 4 && det && A(det)[POS] == POS_ARTICLE) {
          LGA = RGA = CW;
          IPA = det;
          RMVE();
        }
        return 0;
      }
    }
  }
  switch (value) {
    case 17:
      lex_take(WA, CW, LMOD);
      lex_or(WA, B43, B43_DEFINITE);
      w[B53] |= B53_SETTR;
      return 0;
    case 18:
      Set_dm(CW, TODO_CODE, "TODO");
      return 0;
    case 19:
    case 0:
      todo_el(lex_link(CW, LMOD));
      return 0;
    default:
      return 0;
  }
}
