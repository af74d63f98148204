// HMRTN067: a noun after an article (or an article and an adjective);
// otherwise the particle routine HMRTN056 decides.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

int HMRTN067() {
  using hm::pos;
  WA = hm::step(CW, -1);
  if (pos(WA) == 0x3C) {
    hm::choose_noun();
    return 0;
  }
  if (pos(WA) == 0x20) {
    WA = hm::step(WA, -1);
    if (pos(WA) == 0x3C) {
      hm::choose_noun();
      return 0;
    }
  }
  return hm_handover(HMRTN056);
}
