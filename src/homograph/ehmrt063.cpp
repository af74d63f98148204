// HMRTN063: adverb, sentence adverb or adjective for STILL (and THEN from
// HMRTN059): an adjective after an article, a sentence adverb where verbs
// stand on both sides or at the start before a noun, else an adverb. Both
// passes decide alike.
//
// Rules 1 to 6 and the blocks V (verbs on both sides) and M (a participle
// to the left, searched again two words further left).
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

void block_M() {
  if (bpq(WB) == 0x38 || In_list(hmnum(WB), {20, 21, 24})) {
    unsigned from = CW;  // the search looks at from - 1 first
    for (WalkLimit limit{"HMRTN063 participle search"}; limit.step();) {
      uint8_t part = 0;
      if (!hm::scan_left(part, from, [](unsigned w) { return bpq(w) == 0x38; })) break;
      if (In_list(pos(hm::before(part)), {0x40, 0x44, 0x84, 0x88, 0x10})) {
        choose(0x34);
        return;
      }
      if (part <= 1) break;
      from = part - 1u;  // resumes two words left of the participle
    }
    choose(0x30);
    return;
  }
  if (pos(WA) != 0x60 || hm::resolved(WB))
    choose(0x30);
  else
    choose(In_list(hmnum(WB), {3, 5}) ? 0x34 : 0x30);
}

void block_V() {
  uint8_t at = 0;
  if (!hm::scan_left(at, CW, hm::verb)) {
    choose(0x30);
    return;
  }
  if (hm::scan_right(at, CW, hm::verb))
    choose(0x34);
  else
    block_M();
}

// 4: CW opens the sentence.
void rule4() {
  if (!word_is(CW, "STILL")) {
    choose(0x34);
    return;
  }
  if (hm::pos_among_right(WB, 3, 0x60)) {
    choose(0x30);
    return;
  }
  for (WalkLimit limit{"HMRTN063 opening scan"}; limit.step();) {
    if (word_is(WB, "MORE") || word_is(WB, "LESS")) {
      WB = step(WB, 1);
      continue;
    }
    if (In_list(pos(WB), {0x20, 0x38, 0x4C, 0x30}) || In_list(hmnum(WB), {20, 21})) {
      WB = step(WB, 1);
      if (hm::verb(WB)) {
        choose(0x30);
        return;
      }
      continue;
    }
    break;
  }
  choose(0x34);
}

}  // namespace

int HMRTN063() {
  WA = step(CW, -1);
  WB = step(CW, 1);
  if (A(CW)[B50] & B50_QUEST)
    choose(0x30);
  else if (pos(WA) == 0x3C)
    HMADJ();
  else if (pos(WA) == 0x60)
    block_V();
  else if (CW == FW)
    rule4();
  else if (pos(WA) != 0x10)
    choose(0x30);
  else if (bpq(WB) != 0x04)
    block_M();
  else
    block_V();
  return 0;
}
