// HMRTN074: adverb, preposition or adjective: an adverb after a noun or
// adverb at the end of a list item or before the end punctuation, an
// adjective after an article, determiner, preposition or relative; the
// preposition-or-conjunction routine HMRTN075 decides the rest.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

int HMRTN074() {
  using hm::pos;
  WA = hm::step(CW, -1);
  WB = hm::step(CW, 1);
  if (hm::hmnum(WB) == 41) {
    hm::choose(0x50);
    return 0;
  }
  if (pos(WA) == 0x10 || pos(WA) == 0x30) {
    if (pos(WB) != 0x60) return hm_handover(HMRTN075);
    hm::choose(0x30);
    return 0;
  }
  if (pos(WB) == 0xCC) {
    hm::choose(0x30);
    return 0;
  }
  if (In_list(pos(WA), {0x50, 0x3C, 0x28, 0x80})) return HMADJ();
  if (pos(WA) == POS_NUM) {
    WC = hm::step(WA, -1);
    if (pos(WC) != 0x10) return HMADJ();
  }
  return hm_handover(HMRTN075);
}
