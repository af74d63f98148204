// HMRTN064: a preposition before a number (OVER 5 ...); otherwise the
// quantifier routine HMRTN047 decides.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

int HMRTN064() {
  WA = hm::step(CW, -1);
  WB = hm::step(CW, 1);
  if (hm::pos(WB) == POS_NUM) {
    hm::choose(0x50);
    return 0;
  }
  return hm_handover(HMRTN047);
}
