// HMRTN054: noun or adverb for the words of routine 54 (HOME, TODAY-like
// words): a noun where a BE form, a question, a past form or a determiner
// makes one, an adverb after a verb form. Run by the driver and by routine 8
// for a question word of the second pass. Both passes decide alike.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

// S: at the sentence start or after a subordinating conjunction.
void block_S() {
  if (In_list(pos(WB), {0x40, 0x44, 0x84, 0x54, 0x08}))
    hm::choose_noun();
  else
    choose(0x30);
}

}  // namespace

int HMRTN054() {
  WB = step(CW, 1);
  WA = step(CW, -1);
  if (CW == FW) {
    block_S();
  } else if (WB >= EOS) {
    if (In_list(pos(WA), {0x40, 0x44, 0x88}))
      hm::choose_noun();
    else
      choose(0x30);
  } else if ((A(CW)[B50] & B50_QUEST) || (A(WB)[B50] & B50_QUEST) || (A(CW)[B3] & B3_PA)) {
    hm::choose_noun();
  } else if (pos(WA) == 0x5C) {
    block_S();
  } else if (In_list(pos(WA), {0x04, 0x38, 0x48, 0x4C})) {
    choose(0x30);
  } else if (!In_list(pos(WA), {0x3C, 0x28, 0x50, 0x20, 0x2C})) {
    choose(0x30);
  } else if (pos(CW) == 0x30 &&
             (pos(WB) == 0x4C || pos(WB) == 0x38 || In_list(hmnum(WB), {20, 21}))) {
    choose(0x30);
  } else {
    hm::choose_noun();
  }
  return 0;
}
