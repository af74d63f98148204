// HMRTN028: modal, finite verb or infinitive for DO and the words like it
// (an auxiliary or a full verb), the same in both walks. DO goes to routine
// 1 after RATHER ... THAN and where a coordinator or a modal governs it.
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

enum class R28 { MODAL, VERB, INF, TO001 };

bool resolved(unsigned w) { return hm::resolved(w); }
// A homograph number counts as low at most 19, and for 28 and 29.
bool low(uint8_t n) { return n <= 19 || n == 28 || n == 29; }
bool at_end(unsigned w) { return w >= EOS; }

R28 step12() { return word_is(CW, "DO") ? R28::INF : R28::VERB; }
R28 step13() { return word_is(CW, "DO") ? R28::TO001 : R28::VERB; }

R28 step11() {
  if (hmnum(WD) == 0 || resolved(WD)) return R28::VERB;
  return low(hmnum(WD)) ? R28::MODAL : R28::VERB;
}

R28 step10() {
  if (pos(WA) == 0x64 || pos(WA) == 0x68) return at_end(WB) ? R28::MODAL : step13();
  for (WP = step(WA, -1); WP >= FW && WP != 0; WP = step(WP, -1)) {
    if (bpq(WP) == 0x48 || pos(WP) == 0x5C || bpq(WP) == 0x7C) break;
    if (pos(WP) == 0x08) return step13();
    if (A(WP)[B6] & B6_GOI) return bpq(WP) != 0x04 ? R28::VERB : step13();
  }
  return at_end(WB) ? R28::MODAL : R28::VERB;
}

// Steps 5 to 9, from the word after CW (adverbs passed over).
R28 step5() {
  for (;;) {
    WD = step(WB, 1);
    uint8_t n = hmnum(WB);
    if (n != 0 && !resolved(WB)) {
      if (n == 28 || n == 29) return R28::MODAL;
      if (n <= 19) {
        if (n == 1 || n == 4 || n == 12) return R28::MODAL;
        if (n == 10 || n == 11 || n == 16) return R28::VERB;
        if (pos(WD) == 0x3C || pos(WD) == 0x28) return R28::MODAL;
        if (word_is(WB, "STEP") || word_is(WB, "RESEARCH")) return R28::VERB;
        return R28::MODAL;
      }
    }
    if (pos(WB) != 0x30 || WB > EOS) break;  // 6
    WB = step(WB, 1);
  }
  uint8_t b = pos(WB);
  if (b == 0x70 || b == 0xA8 || b == 0x48) return R28::MODAL;  // 7
  if (b == 0x74 && bpq(WB) == 0x75) return R28::MODAL;
  if (b == 0x78) return step11();  // 8
  if (b == 0x6C) return step13();
  if (bpq(WB) == 0x69) return step11();
  if (hm::one_of(b, {0x10, 0x20, 0x24, 0x28, 0x2C, 0x3C, 0x4C, 0x50, 0x64, 0x68, 0x88, POS_NUM, 0x38}) ||
      at_end(WB))
    return step10();  // 9
  if (hmnum(WB) == 45) return R28::VERB;
  if (b == 0x74 && bpq(WB) == 0x74) return step10();
  if (b == 0x60 || b == 0xCC || b == 0x5C)
    return hm::scan_left(WA, [](unsigned w) { return word_is(w, "WHAT"); }) ? R28::VERB : R28::MODAL;
  return R28::MODAL;
}

R28 decide() {
  WA = step(CW, -1);  // 1
  WC = step(WA, -1);
  WB = step(CW, 1);
  if (A(CW)[B50] & B50_QUEST) return R28::INF;  // 2
  if (A(CW)[B12] & B12_CVB) return R28::MODAL;
  if (word_is(WB, "NOT") || word_is(WA, "NOR")) return R28::MODAL;
  if (word_is(WA, "NOT")) return R28::INF;
  for (;;) {  // 3
    if (In_list(pos(WA), {0x08, 0xA8, 0x74}) || bpq(WA) == 0x08) return step12();
    if (pos(WA) != 0x30) break;
    WA = step(WA, -1);
  }
  if (pos(WA) == 0x6C) {  // 4
    if (word_is(WA, "AS")) return R28::MODAL;
    return hm::scan_left(WA, [](unsigned w) { return word_is(w, "RATHER"); }) ? step13() : R28::MODAL;
  }
  return step5();
}

}  // namespace

int HMRTN028() {
  switch (decide()) {
    case R28::MODAL: hm::choose(0x08); break;
    case R28::VERB: HMVERB(); break;
    case R28::INF: HMINF(); break;
    case R28::TO001: hm_handover(HMRTN001); break;
  }
  return 0;
}
