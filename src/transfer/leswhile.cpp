// LESWHILE (routine 95, WHILE) with its decision routine LEXWHILE: the
// decision keeps what the WHEN decision finds for an -ING form, a
// participle or an adjective after WHILE, and otherwise tells a WHILE of
// time (17) from one of contrast (18). The routine writes no text: it asks
// for the class cascade, whose conjunction routine runs next.
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t LXNUM_RERUN = 0x80;

}  // namespace

int LEXWHILE() {
  AA& w = A(CW);
  if (w[POS] != 0x5C) return 0;
  LEXWHENR();
  uint8_t v = w[LXMNG];
  if (v == 1 || v == 2 || v == 5) return 0;
  w[LXMNG] = 0;
  WA = static_cast<uint8_t>(CW - 1);
  uint8_t pos = A(WA)[POS];
  if (pos == 0xE0 || pos == 0 || WA == WORD_ZERO) {
    w[LXMNG] = 17;
  } else if (pos == 0x60) {
    w[LXMNG] = lex_link(CW, PSUBJ) ? 18 : 17;
  } else {
    uint8_t pred = lex_link(CW, SPRED);
    w[LXMNG] = pred && lex_link(CW, PSUBJ) && (A(pred)[B50] & B50_NEG) ? 18 : 17;
  }
  return 0;
}

int LESWHILE() {
  LEXWHILE();
  A(CW)[LXNUM] |= LXNUM_RERUN;
  return 0;
}
