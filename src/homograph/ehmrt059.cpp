// HMRTN059: sentence adverb or adverb for STILL, THEN and their like: a
// sentence adverb at the start of a sentence or clause; STILL always, and
// THEN elsewhere, goes to HMRTN063. Both passes decide alike.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

int HMRTN059() {
  if (word_is(CW, "STILL")) return hm_handover(HMRTN063);
  WA = hm::step(CW, -1);
  if (In_list(hm::pos(WA), {0xE4, 0x60}) || hm::pos(WA) == 0) {
    hm::choose(0x34);
    return 0;
  }
  if (word_is(CW, "THEN")) return hm_handover(HMRTN063);
  hm::choose(0x30);
  return 0;
}
