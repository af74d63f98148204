// LESMUSTR (routine 58, MUST) with its decision routine LEXMUSTR: MUST with
// an infinitive is DEBER (value 2 for MUST HAVE DONE and MUST BE DOING).
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

int LEXMUSTR() {
  if (!lex_take(WP, CW, INF)) return 0;
  A(CW)[LXMNG] = (A(WP)[B3] & (B3_PRFCT | B3_PROG)) ? 2 : 1;
  return 0;
}

int LESMUSTR() {
  LEXMUSTR();
  uint8_t v = A(CW)[LXMNG];
  if (v == 1 || v == 2) Set_dm(CW, 0xC0000073, "DEBER");
  return 0;
}
