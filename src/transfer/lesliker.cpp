// LESLIKER (routine 49) with its decision routine LEXLIKER: WOULD LIKE
// becomes QUERER in the imperfect subjunctive (QUISIERA), with a QUE clause
// for "would like him to come".
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

int LEXLIKER() {
  AA& w = A(CW);
  if (w[POS] == 0x10) return 0;
  if (w[B50] & B50_CONDL)
    w[LXMNG] = lex_link(CW, INF) && lex_link(CW, OBJ) ? 3 : 2;
  else
    w[LXMNG] = 1;
  return 0;
}

int LESLIKER() {
  LEXLIKER();
  uint8_t v = A(CW)[LXMNG];
  if (v != 2 && v != 3) return 0;
  Set_dm(CW, 0xC000007C, "QUERER");
  Set_smc(CW, 0x0880);
  Set_smc(CW, 0x0110);
  A(CW)[B41] |= 0x42;
  if (v == 3) lex_que_clause(false, "LESLIKER SETS UP 'THAT' CLAUSE");
  return 0;
}
