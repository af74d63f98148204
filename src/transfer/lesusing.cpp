// LESUSING (routine 90, USING; no decision routine): USING becomes USAR, AL
// USAR after IN, and CON when it stands for an instrument (after a verb or
// an adverb, or at the head of an imperative sentence: using a wrench,
// loosen the nut). A progressive USING is left to the verb routines.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

// The scan back from the word before CW: true when USING is to be CON.
bool instrument_by_scan() {
  for (int w = int(CW) - 1;; --w) {
    if (lex_pos(w < 0 ? NO_WORD : unsigned(w)) == 0x5C) return false;
    if (w <= int(FW)) break;
    uint8_t pos = lex_pos(w);
    if (pos == 0x30 || pos == 0x60) continue;
    if ((A(w)[B12] & B12_CN) || A(w)[BPQ] == 0x38) return false;
    return true;
  }
  uint8_t predicate = lex_link(CW, SPRED);
  return predicate && (A(predicate)[B50] & B50_IMPRT);
}

}  // namespace

int LESUSING() {
  AA& w = A(CW);
  if (w[B3] & B3_PROG) return 0;
  Set_dm(CW, 0xC0000065, "USAR");
  if (w[B46] & 0x80) return 0;
  if (uint8_t g = lex_link(CW, B28)) {
    if (lex_text_is(g, "IN")) {
      Set_mn(g, "AL");
      w[B46] |= 0x80;
    }
    return 0;
  }
  if (!(w[B12] & B12_CPART) || lex_link(CW, RMOD)) return 0;
  if (instrument_by_scan()) Set_mn(CW, "CON");
  return 0;
}
