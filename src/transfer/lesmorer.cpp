// LESMORER (routine 55, MORE) between a number and its noun (THREE MORE
// DAYS): a later conjunct moves the noun before the word of BPQ 0x66 in
// front of it; otherwise MORE is placed after the noun. No decision
// routine.
#include "globals.h"
#include "rules/rmve.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

int LESMORER() {
  if (!lex_take(WP, CW, LMOD)) return 0;
  if (!lex_take(WA, WP, MODL) || A(WA)[POS] != POS_NUM) return 0;
  if (lex_link(CW, B48)) {
    WC = static_cast<uint8_t>(CW - 1);
    if (lex_in_sentence(WC) && A(WC)[BPQ] == 0x66) {
      IPA = WC;
      LGA = RGA = WP;
      RMVE();
    }
    return 0;
  }
  A(CW)[B45] |= 0x40;
  return 0;
}
