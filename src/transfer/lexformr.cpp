// LEXFORMR (routine 2): FORMER and LATTER used as pronouns. An English
// routine without a transfer partner: it links the word (B32) to the noun
// it refers to, the nearest noun before it for LATTER, the one before that
// (or, past a clause boundary, the first after it) for FORMER.
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

int LEXFORMR() {
  if (lex_link(CW, LMOD)) return 0;
  unsigned w = CW;
  bool found = false;
  while (w > FW) {
    --w;
    if (lex_pos(w) == 0x10) {
      found = true;
      break;
    }
  }
  if (!found) return 0;
  WP = static_cast<uint8_t>(w);
  if (!lex_text_begins(CW, "LAT")) {
    // Backward from the record before WP; stops before FW or at B51 0xFF.
    unsigned at = WP;
    unsigned stop = FW - 1;  // the record where the backward search ended
    bool further = false;
    while (at > FW) {
      --at;
      if (lex_pos(at) == 0x10) {
        further = true;
        break;
      }
      if (A(at)[B51] == B51_SSU) {
        stop = at;
        break;
      }
    }
    if (further) {
      WP = static_cast<uint8_t>(at);
    } else {
      unsigned f = stop + 1;
      for (;; ++f) {
        if (f > EOS) return 0;
        if (lex_pos(f) == 0x10) break;
        if (A(f)[B51] == B51_SSU) return 0;
      }
      WP = static_cast<uint8_t>(f);
    }
  }
  A(CW)[B32] = WP;
  return 0;
}
