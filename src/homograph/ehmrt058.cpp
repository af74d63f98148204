// HMRTN058: noun, determiner or adverb for the words of routine 58 (a
// number word such as ONE, or a word like ENOUGH): a noun after an article
// or at the end, a determiner before a number or a noun group, an adverb
// before THAN or a preposition. Both passes decide alike.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

// 3: a comparative-class word after CW; WB steps right, each word tested in
// this order: THAN, a noun or noun-or-verb word, a modifier (stepped over),
// anything else. The end pseudo-word and the wiped records after it are
// "anything else", so the walk always ends.
void rule3() {
  for (WalkLimit limit{"HMRTN058 comparative scan"}; limit.step();) {
    WB = step(WB, 1);
    if (word_is(WB, "THAN")) {
      choose(0x30);
      return;
    }
    if (pos(WB) == 0x10 || In_list(hmnum(WB), {3, 5, 25})) {
      choose(0x28);
      return;
    }
    if (!In_list(pos(WB), {0x20, 0x38, 0x4C})) break;
  }
  choose(0x30);
}

}  // namespace

int HMRTN058() {
  WA = step(CW, -1);
  WB = step(CW, 1);
  WC = step(WB, 1);
  if (pos(WA) == 0x3C || pos(WA) == 0x28 || pos(WB) == 0xCC) {
    hm::choose_noun();
  } else if (pos(WB) == POS_NUM) {
    if (pos(WC) == 0x10 || pos(WC) == 0x20 || word_is(WB, "ONE"))
      choose(0x28);
    else
      hm::choose_noun();
  } else if (bpq(WB) == 0x21 || bpq(WB) == 0x32) {
    rule3();
  } else if (pos(WB) == 0xC0) {
    hm::choose_noun();
  } else if (bpq(WB) == 0xCB || pos(WB) == 0x50) {
    choose(0x30);
  } else if (In_list(pos(WB), {0x60, 0x64, 0xC4})) {
    hm::choose_noun();
  } else {
    choose(0x28);
  }
  return 0;
}
