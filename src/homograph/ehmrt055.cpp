// HMRTN055: adverb, preposition or coordinating conjunction for BUT and its
// like: a conjunction between two words of one class, BUT before an
// article as an adverb after BE, ALL BUT as a preposition, and the
// comparative and verb contexts of the rules. Both passes decide alike.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

// 5: a comparative-class word (BPQ 0x31) among the three words left of CW,
// the look stopping at word zero or a 0x60 word. True when it decided.
bool rule5() {
  for (unsigned i = 1; i <= 3 && i <= CW; ++i) {
    unsigned w = CW - i;
    if (w == WORD_ZERO || pos(w) == 0x60) return false;
    if (bpq(w) == 0x31) {
      choose(In_list(pos(WB), {0x3C, 0x20, 0x10, 0x70, 0x78}) ? 0x68 : 0x30);
      return true;
    }
  }
  return false;
}

}  // namespace

int HMRTN055() {
  WA = step(CW, -1);
  WB = step(CW, 1);
  if (A(CW)[B50] & B50_QUEST) {
    choose(0x30);
  } else if (pos(WA) == pos(WB)) {
    choose(0x68);
  } else if (word_is(CW, "BUT")) {
    if (pos(WB) == 0x3C)
      choose(In_list(pos(WA), {0x40, 0x44, 0x88}) ? 0x30 : 0x68);
    else
      choose(word_is(WA, "ALL") ? 0x50 : 0x68);
  } else if (pos(WB) == 0xCC || pos(WB) == 0x60) {
    choose(0x30);
  } else if (rule5()) {
  } else if (pos(WA) == 0x10) {
    WD = step(WB, 1);
    choose(hmnum(WB) == 69 && (pos(WD) == 0x04 || pos(WD) == 0x44) ? 0x30 : 0x68);
  } else if (In_list(pos(WA), {0x54, 0x40, 0x08})) {
    choose(In_list(pos(WB), {0x3C, 0x28, 0x10, 0x20, 0xA0}) ? 0x68 : 0x30);
  } else {
    choose(0x68);
  }
  return 0;
}
