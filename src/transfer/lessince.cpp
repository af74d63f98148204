// LESSINCE (routine 75) with its decision routine LEXSINCE: SINCE as the
// conjunction. Causal SINCE is PUESTO QUE; temporal SINCE is DESDE QUE and
// turns its clause into a clause of type 5 (B136 of SINCE, B140 of the
// clause's words), which the later passes read.
#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

// Rule 7: a present-perfect predicate in the other clause makes SINCE
// temporal.
uint8_t other_clause_value() {
  uint8_t pred = lex_link(WA, SPRED);
  return pred && (A(pred)[B3] & B3_PRFCT) ? 2 : 1;
}

// Rule 6 when SINCE opens the sentence: the clauses after it, one by one,
// until the main clause. Every step moves forward and stops at EOS.
uint8_t main_clause_value(uint8_t reached) {
  WalkLimit limit{"LEXSINCE clause search"};
  WA = reached ? reached : static_cast<uint8_t>(FW - 1u);
  while (limit.step()) {
    uint8_t end = lex_clause_forward(WA);
    if (end >= EOS) return 0;
    WA = static_cast<uint8_t>(end + 1u);
    if (lex_text_sorts_from(WA, "SE")) return 1;
    if ((A(WA)[B140] & 0xF0) == 0xF0) return other_clause_value();
  }
  return 0;
}

uint8_t decide() {
  if (A(CW)[POS] != 0x5C) return 0;
  if (lex_pos(CW - 1u) == 0x60) return 1;
  if (!lex_take(WP, CW, SPRED)) return 0;
  if (A(WP)[B3] & (B3_PR | B3_FUT)) return 1;
  if (uint8_t adv = lex_link(WP, VERBADV); adv && (A(adv)[B138] & B138_TI))
    return lex_text_is(adv, "ALREADY") ? 1 : 2;
  uint8_t stop = lex_clause_back(CW);
  if (stop > FW) {
    WA = stop;
    return other_clause_value();
  }
  return main_clause_value(stop);
}

// The temporal SINCE clause becomes a clause of type 5; the words that open
// an embedded part (B99) are stepped over and keep their type.
void mark_clause() {
  A(CW)[POTCLO] = 5;
  trace_word(CW, "CLAUSE TYPE IS MODIFIED BY LEXSINCE");
  WA = CW;
  while (WA < EOS) {
    ++WA;
    if (WA < EOS) A(WA)[B140] = 5;
    if (A(WA)[B99]) ++WA;
    if (WA >= EOS || A(WA)[B51] == B51_SSU) return;
  }
}

}  // namespace

int LEXSINCE() {
  uint8_t value = decide();
  if (!value) return 0;
  A(CW)[LXMNG] = value;
  if (value == 2) mark_clause();
  return 0;
}

int LESSINCE() {
  LEXSINCE();
  switch (A(CW)[LXMNG]) {
    case 1:
      Set_dm(CW, 0, "PUESTO QUE");
      return 0;
    case 2:
      Set_dm(CW, 0, "DESDE QUE");
      return 0;
    default:
      return 0;
  }
}
