// LEXUSING: chooses the lexical meaning (LXMNG) of USING as an -ING form:
// 1 when it opens a construction after a subordinating conjunction ("when
// using ..."), 2 when it follows other material in a clause with a
// predicate. Run by PRSP1729 at the start of pass 4; the Spanish text is
// the transfer routine's.
#include "english/lexusing.h"

#include "english/pass1_words.h"
#include "globals.h"

int LEXUSING() {
  if (A(CW)[B17]) return 0;
  for (WP = pass1::pv(CW); WP >= FW && WP != 0; WP = pass1::pv(WP)) {
    uint8_t pos = A(WP)[POS];
    if (pos == 0x5C) {
      A(CW)[LXMNG] = 1;
      return 0;
    }
    if (WP == FW) break;
    if (pos != 0x30) {
      A(CW)[LXMNG] = 2;
      return 0;
    }
  }
  // The walk reached FW (or CW is FW itself): only a subordinating
  // conjunction is tested there.
  if (A(CW)[SPRED]) A(CW)[LXMNG] = 2;
  return 0;
}
