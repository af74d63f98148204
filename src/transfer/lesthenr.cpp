// LESTHENR (routine 82, THEN) with its decision routine LEXTHENR: THEN
// after a verb coordination (first this, then that) is DESPUE'S, after
// FIRST EN SEGUIDA. The decision also tells a THEN that closes an IF or
// WHEN clause (3) and one after a clause verb (2); those keep the
// dictionary's meaning.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

// Rule 1: the clauses before THEN, walking back clause by clause: 3 when
// one opens with IF or WHEN.
uint8_t sentence_adverb() {
  WalkLimit limit{"LEXTHENR clauses"};
  unsigned from = CW;
  while (limit.step()) {
    uint8_t stop = lex_clause_back(from, true);
    unsigned first = stop ? stop + 1u : FW;
    if (lex_text_is(first, "IF") || lex_text_is(first, "WHEN")) return 3;
    if (!stop || stop <= FW) return 1;
    from = stop;
  }
  return 1;
}

}  // namespace

int LEXTHENR() {
  AA& w = A(CW);
  if (w[POS] == 0x34) {
    w[LXMNG] = sentence_adverb();
    return 0;
  }
  if (!lex_take(WP, CW, ADVVERB)) {
    w[LXMNG] = (lex_get(CW - 1u, B12) & B12_CVB) && CW > FW ? 2 : 1;
    return 0;
  }
  if (lex_link(WP, B48)) {
    w[LXMNG] = 1;
    return 0;
  }
  WC = lex_link(CW, B48) ? lex_link(CW, B48) : NO_WORD;
  w[LXMNG] = (lex_pos(WC) == 0x30 && A(WC)[ADVVERB] == WP) ? 1 : 2;
  return 0;
}

int LESTHENR() {
  LEXTHENR();
  if (A(CW)[LXMNG] != 1 || !lex_take(WP, CW, ADVVERB)) return 0;
  lex_take(WP, WP, B48);
  uint8_t adverb = lex_link(WP, VERBADV);
  if (adverb && word_is(adverb, "FIRST")) {
    Set_mn(CW, "EN SEGUIDA");
    return 0;
  }
  if (!adverb)
    if (uint8_t c = lex_link(CW, B48); c && !(A(c)[POS] == 0x30 && A(c)[ADVVERB] == WP)) return 0;
  Set_mn(CW, "DESPUE'S");
  return 0;
}
