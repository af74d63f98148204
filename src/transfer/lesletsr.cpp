// LESLETSR (routine 48) with its decision routine LEXLETSR: LET'S and the
// imperative LET US + infinitive become the first person plural of the
// present subjunctive (VAMOS A ..., HAGAMOS ...); LET and US are settled.
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

int LEXLETSR() {
  AA& w = A(CW);
  if (!lex_text_ends(CW, "S")) {
    uint8_t o = lex_link(CW, OBJ);
    if (!o || !lex_text_is(o, "US") || !(w[B50] & B50_IMPRT)) return 0;
  }
  if (lex_link(CW, INF)) w[LXMNG] = 1;
  return 0;
}

int LESLETSR() {
  LEXLETSR();
  if (A(CW)[LXMNG] != 1) return 0;
  WalkLimit limit{"LESLETSR conjunct chain"};
  for (uint8_t v = lex_link(CW, INF); v && limit.step(); v = lex_link(v, B48)) {
    A(v)[B42] = 0x10;
    A(v)[B41] |= 0x82;
    A(v)[B50] |= B50_IMPRT;
  }
  A(CW)[B53] |= B53_SETTR;
  if (uint8_t us = lex_link(CW, OBJ)) A(us)[B53] |= B53_SETTR;
  return 0;
}
