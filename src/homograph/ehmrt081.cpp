// HMRTN081: adverb or subordinating conjunction (ONCE and its like): a
// conjunction before THERE IS, a subject pronoun, or a noun phrase that a
// verb follows; an adverb in a question, before PER, and where no clause
// verb follows.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

constexpr uint8_t ADV = 0x30, CONJ = 0x5C;


// 4: CW inside the sentence.
int inside() {
  if (WB >= EOS) return decide(ADV);
  if (!In_list(pos(WB), {0x3C, 0x28, POS_NUM, 0x20, 0x10, 0x70, 0x78})) return decide(ADV);
  uint8_t at = 0;
  if (hm::scan_left(at, WA, [](unsigned w) { return pos(w) == 0x60 || pos(w) == CONJ || bpq(w) == 0x7C; }) &&
      pos(at) != 0x60)
    return decide(ADV);
  return decide(hm::scan_right(at, WB, hm::verb) ? CONJ : ADV);
}

// 9: past the nouns after WB, a verb before the next stop makes a clause.
int after_a_noun() {
  WC = step(WB, 1);
  for (; WC <= EOS && pos(WC) == 0x10; WC = step(WC, 1))
    if (hm::verb(WC)) return decide(CONJ);
  if (hm::verb(WC)) return decide(CONJ);
  uint8_t at = 0;
  if (hm::scan_right(at, WC, [](unsigned w) {
        return pos(w) == 0x60 || pos(w) == 0x3C || bpq(w) == 0x7C || hm::verb(w);
      }) &&
      hm::verb(at))
    return decide(CONJ);
  return decide(ADV);
}

}  // namespace

int HMRTN081() {
  WB = step(CW, 1);
  WA = step(CW, -1);
  if (A(CW)[B50] & B50_QUEST) return decide(ADV);
  if (word_is(WB, "THERE")) {
    WD = step(WB, 1);
    if (In_list(pos(WD), {0x40, 0x08, 0x54})) return decide(CONJ);
  }
  // The separator class is tested in BPQ here, as the rule has it.
  if (CW != FW && pos(WA) != 0xE4 && (WB >= EOS || bpq(WA) != 0x60)) return inside();
  if (word_is(WB, "PER")) return decide(ADV);
  if (pos(WB) == 0x70 || pos(WB) == 0x78) return decide(CONJ);
  for (; WB <= EOS; WB = step(WB, 1)) {
    if (In_list(pos(WB), {0x10, 0x4C, 0x28, 0x24})) return after_a_noun();
    if (!In_list(pos(WB), {0x20, 0x3C, 0x30, 0x38}) && !In_list(hmnum(WB), {20, 21})) break;
  }
  if (bpq(WB) == 0x04 || In_list(pos(WB), {0x08, 0x50, 0x6C})) return decide(ADV);
  return decide(CONJ);
}
