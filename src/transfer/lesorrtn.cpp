// LESORRTN (routine 63) with its decision routine LEXORRTN: OR. After a
// negation Spanish coordinates with NI, and the negation of the verb after
// NI goes (NO ABRE NI CIERRA); between a negated imperative and its
// alternative OR stays O.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

int LEXORRTN() {
  uint8_t flags = A(CW)[B40];
  if (flags & 0x40) {
    WP = static_cast<uint8_t>(CW - 1u);
    if (!lex_take(WP, WP, SPRED)) return 0;
    uint8_t own = lex_link(CW, SPRED);
    bool negation = (A(WP)[B50] & B50_NEG) || (own && (A(own)[B50] & B50_NEG));
    if ((A(WP)[B50] & B50_IMPRT) && negation) A(CW)[LXMNG] = 1;
    return 0;
  }
  if (!(flags & 0x80)) return 0;
  for (unsigned w = CW + 1u; w <= EOS; ++w) {
    if (A(w)[B51] == B51_SSU) return 0;
    uint8_t earlier = lex_link(w, B48);
    if (!earlier) continue;
    WP = static_cast<uint8_t>(w);
    if ((A(w)[B12] & B12_CVB) && (A(earlier)[B50] & B50_NEG)) A(CW)[LXMNG] = 0x11;
    return 0;
  }
  return 0;
}

int LESORRTN() {
  LEXORRTN();
  switch (A(CW)[LXMNG]) {
    case 1:
      Set_dm(CW, 0, "O");
      return 0;
    case 0x11: {
      Set_dm(CW, 0, "NI");
      WalkLimit limit{"LESORRTN conjunct chain"};
      for (uint8_t w = lex_link(CW, SPRED); w && limit.step(); w = lex_link(w, B47)) {
        if (w <= CW) continue;
        A(w)[B50] &= static_cast<uint8_t>(~B50_NEG);
        trace_word(w, "LESORRTN SETS OFF NEGATIVE INDICATION");
        return 0;
      }
      return 0;
    }
    default:
      return 0;
  }
}
