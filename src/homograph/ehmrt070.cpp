// HMRTN070: sentence adverb or preposition: a sentence adverb before the
// end punctuation or a list separator, else a preposition.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

int HMRTN070() {
  WB = hm::step(CW, 1);
  hm::choose(In_list(hm::pos(WB), {0xCC, 0x60}) ? 0x34 : 0x50);
  return 0;
}
