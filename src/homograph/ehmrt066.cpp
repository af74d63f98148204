// HMRTN066: preposition or coordinating conjunction: a preposition at the
// sentence start or inside a phrase, a coordinator after a comma-class word
// where a subject and its verb follow. Both passes decide alike.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

bool scan_end(unsigned w) { return pos(w) == 0x60 || bpq(w) == 0x7C || pos(w) == 0x5C; }

}  // namespace

int HMRTN066() {
  WA = step(CW, -1);
  WB = step(CW, 1);
  if (CW == FW) {
    choose(0x50);
    return 0;
  }
  if (bpq(WA) != 0xCD) {
    if (pos(WA) != 0x60 || pos(WB) == 0x7C || hm::pos_among_left(WA, 3, 0x60)) {
      choose(0x50);
      return 0;
    }
  }
  // 3: the verb V after WB, at WP; a verb inside a phrase is passed.
  unsigned from = WB;
  for (WalkLimit limit{"HMRTN066 verb scan"};;) {
    if (!hm::scan_right(WP, from, [](unsigned w) { return scan_end(w) || hm::verb(w); }) ||
        scan_end(WP) || !limit.step()) {
      choose(0x50);
      return 0;
    }
    uint8_t b = static_cast<uint8_t>(WP - 1u);
    if (hmnum(b) == 69 || In_list(pos(b), {0x3C, 0x28, 0x20, 0x50, 0x44})) {
      from = WP;
      continue;
    }
    break;
  }
  if (hmnum(WP) != 3) {
    choose(0x68);
    return 0;
  }
  if (In_list(pos(WB), {0x10, 0x24, 0x70}) &&
      ((A(WB)[B2] & 0x1C) || (A(WB)[B4] & B4_PLURAL))) {
    choose(0x68);
    return 0;
  }
  uint8_t at = 0;
  if (hm::scan_right(at, WP, [](unsigned w) { return In_list(pos(w), {0x60, 0x7C}) || hm::verb(w); }) &&
      !In_list(pos(at), {0x60, 0x7C}))
    choose(0x68);
  else
    choose(0x50);
  return 0;
}
