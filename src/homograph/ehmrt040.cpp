// HMRTN040: noun, pronoun or relative for WHO and the words like it, the
// same in both walks; a word of BPQ 0x33 in a question becomes an adverb in
// place.
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

enum class R40 { NOUN, PRONOUN, RELATIVE, NONE };

bool question() { return bpq(EOS) == BPQ_QUESTION; }

// Outside a question the answer is the relative at once; in a question it needs a POS 0x08 or BPQ
// 0x04 word further left, else the pronoun.
R40 step9() {
  if (!question()) return R40::RELATIVE;
  return hm::scan_left(WA, [](unsigned w) { return pos(w) == 0x08 || bpq(w) == 0x04; })
             ? R40::RELATIVE
             : R40::PRONOUN;
}

R40 step10() {
  return hm::scan_left(WA, [](unsigned w) { return pos(w) == 0x7C || pos(w) == 0x80; })
             ? R40::RELATIVE
             : R40::PRONOUN;
}

R40 decide() {
  // The POS is written straight into the entry, and NONE makes HMRTN040 skip choose(), so the 0x30
  // stands; outside a question the entry stays unchanged.
  if (bpq(CW) == 0x33) {  // 1: no reading is chosen
    if (question()) A(CW)[POS] = 0x30;
    return R40::NONE;
  }
  WA = step(CW, -1);  // 2
  // After a closing 0xD4, WA goes to the word before the opening 0xD0 that the scan leaves in WP;
  // with none found it passes just the 0xD4.
  if (pos(WA) == 0xD4) {
    if (hm::scan_left(WA, [](unsigned w) { return pos(w) == 0xD0; }))
      WA = step(WP, -1);
    else
      WA = step(WA, -1);
  }
  WC = step(WA, -1);  // 3
  uint8_t a = pos(WA);
  if (word_is(CW, "WHO") && (a == 0x3C || a == 0x28 || a == 0xF4)) return R40::NOUN;  // 4
  if (In_list(a, {0x24, 0x70, 0x74, 0x78})) return R40::RELATIVE;                      // 5
  if (a == 0x10 || a == 0x60) return step9();                                          // 6
  // A preposition defers to the word before it: in "the man to whom", WC has 0x10, so step9()
  // gives the relative, 0x7C.
  if (a == 0x50) {                                                                     // 7
    if (word_is(CW, "WHO")) return R40::PRONOUN;
    if (pos(WC) == 0x64) return step10();
    if (pos(WC) == 0x10 || pos(WC) == 0x60) return step9();
    return R40::PRONOUN;
  }
  if (a == 0x64) return step10();  // 8
  if (a == 0xE0) return R40::RELATIVE;
  if (a == 0xC0)
    return hm::scan_left(WA, [](unsigned w) { return pos(w) == 0xC0; }) ? R40::RELATIVE : R40::PRONOUN;
  return R40::PRONOUN;
}

}  // namespace

int HMRTN040() {
  switch (decide()) {
    case R40::NOUN: hm::choose(0x10); break;
    case R40::PRONOUN: hm::choose(0x24); break;
    case R40::RELATIVE: hm::choose(0x7C); break;
    case R40::NONE: break;
  }
  return 0;
}
