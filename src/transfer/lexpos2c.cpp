// LEXPOS2C (routine 3, chosen by the class cascade for POS 0x2C): an
// English routine that finds the antecedent of a word of that class
// standing as a noun and writes it into B32. It writes no Spanish.
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

// Rule 5: through the governor in WA.
uint8_t through_governor() {
  uint8_t pos = A(WA)[POS];
  if (pos == 0x50) {
    if (!lex_take(WP, WA, PGV)) return 0;
  } else if (pos == 0x6C) {
    if (WA <= FW) return 0;
    WP = static_cast<uint8_t>(WA - 1);
  } else {
    return 0;
  }
  if (A(WP)[B12] & B12_CN) return WP;
  if (lex_link(WP, LINKGVR)) return A(WP)[PSUBJ];
  if (uint8_t r = lex_link(WP, RMOD)) return r;
  return 0;
}

// Rules 6 and 7: the modified word of the nearest earlier word of the class.
uint8_t earlier_modifier(uint8_t pos) {
  for (unsigned w = CW - 1u; w >= FW && w < CW; --w)
    if (A(w)[POS] == pos)
      if (uint8_t m = lex_link(w, LMOD)) return m;
  return 0;
}

}  // namespace

int LEXPOS2C() {
  AA& w = A(CW);
  if (!(w[B12] & B12_CN)) return 0;
  if (uint8_t c = lex_link(CW, B48)) {
    w[B32] = c;
    return 0;
  }
  if (lex_link(CW, LINKGVR)) {
    w[B32] = w[PSUBJ];
    return 0;
  }
  if (uint8_t a = lex_link(CW, APGV)) {
    w[B32] = a;
    return 0;
  }
  if (lex_take(WA, CW, B28))
    if (uint8_t a = through_governor()) {
      w[B32] = a;
      return 0;
    }
  uint8_t a = earlier_modifier(0x2C);
  if (!a) a = earlier_modifier(0x20);
  if (a) w[B32] = a;
  return 0;
}
