// LESITRTN (routine 43, IT): the gender and number of IT, by the value the
// English analysis left in LXMNG: fixed masculine singular, that of its
// antecedent (B32), or that of the word a previous sentence chose, which the
// rearrangement left in word zero's B44 (on purpose across sentences). No
// decision routine.
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

int LESITRTN() {
  AA& w = A(CW);
  switch (w[LXMNG]) {
    case 1: case 2: case 5: case 6:
      w[B53] |= B53_SETTR;
      w[B44] = 0x81;
      break;
    case 3:
      w[B44] = lex_link(CW, B32) ? A(lex_link(CW, B32))[B44] : 0;
      if (!w[B44]) w[B44] = 0x81;
      break;
    case 4:
      w[B44] = word_zero()[B44];
      if (!w[B44]) w[B44] = 0x81;
      break;
    default:
      break;
  }
  return 0;
}
