// HMRTN060: adjective, adverb, subordinating or coordinating conjunction
// for the words of routine 60: an adjective after an article or a past
// form, a conjunction after a comma-class word with verbs on both sides,
// else an adverb. Both passes decide alike.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

int HMRTN060() {
  using hm::pos;
  WA = hm::step(CW, -1);
  uint8_t p = pos(WA);
  if (p == 0x3C || p == 0x80) {
    HMADJ();
  } else if (p == 0x64) {
    WA = hm::step(WA, -1);
    if (pos(WA) == 0x20 || pos(WA) == POS_NUM) {
      WA = hm::step(WA, -1);
      if (pos(WA) == 0x3C) {
        HMADJ();
        return 0;
      }
    }
    hm::choose(0x30);
  } else if (p == 0x10) {
    if (A(WA)[B3] & B3_PA)
      HMADJ();
    else
      hm::choose(0x30);
  } else if (p == 0x60) {
    uint8_t left = 0, right = 0;
    if (!hm::scan_left(left, WA, hm::verb) || !hm::scan_right(right, CW, hm::verb))
      hm::choose(0x30);
    else
      hm::choose(hm::has_reading_pos(CW, 0x68) ? 0x68 : 0x5C);
  } else {
    hm::choose(0x30);
  }
  return 0;
}
