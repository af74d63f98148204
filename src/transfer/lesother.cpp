// LESOTHER (routine 64) with its decision routine LEXOTHER: ANOTHER, OTHER,
// OTHERS. As a determiner it sets the article of its noun, becomes EL RESTO
// (DE) in ALL OTHER PARTS, or goes before the number (TWO OTHER BOOKS: OTROS
// DOS LIBROS). Standing alone it only looks for its antecedent (B32).
#include "dictionary/sget.h"
#include "globals.h"
#include "rules/rmve.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned SMC_OBJECT_DE = 0x0402;

uint8_t determiner_value() {
  if (!lex_take(WA, CW, LMOD)) return 0;
  WP = lex_link(WA, MODL) ? A(WA)[MODL] : NO_WORD;
  WC = static_cast<uint8_t>(CW + 1u);
  if (lex_pos(WC) == POS_NUM && lex_link(WC, LMOD) == WA) return 7;
  if (WP == CW) {
    if (lex_text_begins(CW, "AN")) return 3;
    return A(WA)[B44] & B44_PLURAL ? 5 : 4;
  }
  if (WP == NO_WORD) return 0;
  if (A(WP)[BPQ] == 0x3E) return 3;
  if (A(WP)[BPQ] == 0x3D) return A(WA)[B44] & B44_PLURAL ? 2 : 1;
  if (A(WP)[POS] == 0x28 || A(WP)[POS] == POS_NUM) return 6;
  return 0;
}

// Rule 2 of the antecedent search: an earlier ONE, ANOTHER or OTHER. Its
// noun, or the word itself standing as a noun; nothing (255) ends the search.
uint8_t earlier_one(bool& found) {
  for (unsigned w = CW; w > FW;) {
    --w;
    if (!lex_text_is(w, "ONE") && !lex_text_is(w, "ANOTHER") && !lex_text_is(w, "OTHER")) continue;
    found = true;
    if (uint8_t noun = lex_link(w, LMOD)) return noun;
    if (A(w)[B12] & B12_CN) return static_cast<uint8_t>(w);
    return 0;
  }
  found = false;
  return 0;
}

uint8_t antecedent() {
  if (uint8_t of = lex_link(CW, PCOMP); of && lex_text_is(of, "OF")) {
    if (uint8_t object = lex_link(of, OBJ)) return object;
  }
  bool found = false;
  uint8_t one = earlier_one(found);
  if (found) return one;
  if (uint8_t earlier = lex_link(CW, B48)) return earlier;
  if (lex_take(WC, CW, B28)) {
    bool have = false;
    if (A(WC)[POS] == 0x50 && lex_take(WA, WC, PGV))
      have = true;
    else if (A(WC)[POS] == 0x6C && lex_in_sentence(WC - 1u)) {
      WA = static_cast<uint8_t>(WC - 1u);
      have = true;
    }
    if (have) {
      uint8_t head = lex_link(WA, SEMHDN);
      return head ? head : WA;
    }
  }
  if (!(A(CW)[B34] & B34_CLSBJ)) {
    for (unsigned w = CW; w > FW;) {
      --w;
      if (A(w)[B51] == B51_SSU) return 0;
      if (A(w)[B12] & B12_CN) return static_cast<uint8_t>(w);
    }
    return 0;
  }
  if (!lex_take(WP, CW, SPRED)) return 0;
  if (uint8_t noun = lex_link(WP, PRDNADJ)) return noun;
  uint8_t reached = lex_clause_back_by(WP, B100);
  if (reached <= FW) return 0;
  return lex_link(reached, PSUBJ);
}

}  // namespace

int LEXOTHER() {
  if (A(CW)[POS] == 0x28 && !(A(CW)[B12] & B12_CN)) {
    if (uint8_t v = determiner_value()) A(CW)[LXMNG] = v;
    return 0;
  }
  if (lex_link(CW, B32)) return 0;
  if (uint8_t found = antecedent()) A(CW)[B32] = found;
  return 0;
}

int LESOTHER() {
  LEXOTHER();
  switch (A(CW)[LXMNG]) {
    case 1:
    case 2:
    case 4:
      lex_mark_conjuncts(WA, B43, B43_DEFINITE, FW);
      return 0;
    case 3:
    case 5:
      lex_or(WA, B43, B43_NO_ARTICLE);
      return 0;
    case 6:
      if (lex_text_is(WP, "ALL")) {
        A(WP)[B53] |= B53_SETTR;
        Clr_mn(WP);
        Set_dm(CW, 0x80000000, "EL RESTO");
        lex_or(WA, B43, B43_DEFINITE);
        Set_smc(CW, SMC_OBJECT_DE);
      } else if (lex_pos(WP) == POS_NUM) {
        LGA = RGA = CW;
        IPA = WP;
        RMVE();
        lex_or(WA, B43, B43_NO_ARTICLE);
      }
      return 0;
    default:
      return 0;
  }
}
