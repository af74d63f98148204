// LESGORTN (routine 37) with its decision routine LEXGORTN: the verb GO.
// A progressive GO that is not perfect ("is going to") is asked for in the
// simple tense of its time; the meaning itself comes from the dictionary.
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_ING = 0x4C;

}  // namespace

int LEXGORTN() {
  uint8_t infinitive = lex_link(CW, INF);
  if (infinitive) {
    if (lex_pos(infinitive) == POS_ING) A(CW)[LXMNG] = 1;
    return 0;
  }
  unsigned next = CW + 1;
  if (lex_pos(next) == POS_ING && !lex_link(next, LMOD) && !lex_link(next, RMOD) && (A(next)[B12] & B12_CPART))
    A(CW)[LXMNG] = 1;
  return 0;
}

int LESGORTN() {
  LEXGORTN();
  AA& w = A(CW);
  if (!(w[B3] & B3_PROG) || (w[B3] & B3_PRFCT)) return 0;
  if (w[B3] & B3_PR)
    w[B41] |= 0x80;
  else if (w[B3] & B3_PA)
    w[B41] |= 0x40;
  return 0;
}
