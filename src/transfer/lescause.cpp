// LESCAUSE (routine 19) with its decision routine LEXCAUSE: CAUSE + object
// + infinitive becomes HACER with a QUE clause in the subjunctive.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

int LEXCAUSE() {
  if (!lex_link(CW, OBJ) || !lex_take(WP, CW, INF)) return 0;
  uint8_t v = 0;
  if (A(WP)[B3] & B3_PSV)
    v = 2;
  else if (!lex_link(WP, PRDNADJ) || lex_pos(WP) != 0x44)
    v = 3;
  else if (lex_take(WA, WP, PRDNADJ) && lex_pos(WA) == 0x20)
    v = 1;
  if (v) A(CW)[LXMNG] = v;
  return 0;
}

int LESCAUSE() {
  uint8_t v = lex_decide(LEXCAUSE, true);
  if (v == 0) return 0;
  if (v > 3) return 0;
  Set_dm(CW, 0xC0000088, "HACER");
  Set_smc(CW, 0x0110);
  lex_que_clause(false, "LESCAUSE SETS UP ''THAT'' CLAUSE");
  return 0;
}
