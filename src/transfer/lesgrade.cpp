// LESGRADE (routine 38) with its decision routine LEXGRADE: the noun GRADE.
// A slope ("5 percent grade", "steep grade") is GRADIENTE; any other GRADE
// keeps its dictionary meaning.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t BPQ_PERCENT = 0x1D;

}  // namespace

int LEXGRADE() {
  uint8_t ad = lex_link(CW, AD);
  bool slope;
  if (ad) {
    slope = lex_text_is(ad, "PERCENT") || A(ad)[BPQ] == BPQ_PERCENT;
  } else {
    uint8_t modifier = lex_link(CW, MODL);
    slope = modifier && lex_text_is(modifier, "STEEP");
  }
  A(CW)[LXMNG] = slope ? 2 : 1;
  return 0;
}

int LESGRADE() {
  LEXGRADE();
  if (A(CW)[LXMNG] == 2) Set_dm(CW, 0x42000001, "GRADIENTE");
  return 0;
}
