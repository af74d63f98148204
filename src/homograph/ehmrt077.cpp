// HMRTN077: adverb, sentence adverb or subordinating conjunction (HOWEVER,
// OTHERWISE and their like): a sentence adverb except at the start of the
// sentence or after a separator, a parenthesis or a format marker; there a
// clause verb after CW and a separator after the clause make it a
// conjunction.
#include "homograph/ehmrt077.h"

#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

uint8_t hm077_flag;

namespace {

using namespace hm;

constexpr uint8_t ADV = 0x30, SADV = 0x34, CONJ = 0x5C;

bool separator(unsigned w) { return pos(w) == 0x60; }

}  // namespace

int HMRTN077() {
  hm077_flag = 0;
  WA = step(CW, -1);
  WB = step(CW, 1);
  uint8_t at = 0;
  if (CW != FW) {
    if (!In_list(pos(WA), {0x60, 0xD0, 0xE4})) {
      choose(SADV);
      return 0;
    }
  } else if (bpq(EOS) == 0xCF && !hm::scan_right(at, CW, separator)) {
    choose(ADV);
    return 0;
  }
  if (In_list(pos(WB), {0x60, 0xCC, 0xD4, CONJ}) || bpq(WB) == 0x7C) {
    choose(SADV);
    return 0;
  }
  if (In_list(pos(WB), {0x20, 0x30, 0x4C, 0x38}) || In_list(hmnum(WB), {20, 21})) {
    WD = step(WB, 1);
    if (In_list(pos(WD), {0xCC, 0x60, 0xD4, CONJ})) {
      choose(ADV);
      return 0;
    }
    hm077_flag = 1;
  }
  if (!hm::scan_right(WP, WB, hm::verb) &&
      !hm::scan_right(WP, WB, [](unsigned w) { return hmnum(w) >= 1 && hmnum(w) <= 26; })) {
    choose(ADV);
    return 0;
  }
  if (pos(WA) == 0x60) {
    choose(CONJ);
    return 0;
  }
  if (!hm::scan_right(WP, WP, separator)) {
    choose(hm077_flag ? ADV : SADV);
    return 0;
  }
  WP = step(WP, 1);
  if (pos(WP) == 0x64) {
    choose(SADV);
    return 0;
  }
  choose(hm::scan_right(at, WP, hm::verb) || hm077_flag ? CONJ : SADV);
  return 0;
}
