// HMRTN010: finite verb or infinitive for a word that is also a
// preposition or conjunction (UNTIL, AFTER and their kind), the same way in
// both walks: the infinitive after TO or a modal, the verb after a subject
// pronoun or before a clause opener; everything its tests leave open goes
// to HMRTN075, the preposition-or-conjunction routine, which decides.
//
// Steps 1 to 4; adverbs before CW are passed one by one (step 2), down to
// word zero, which hands the word on.
#include "globals.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

enum class R10 { VERB, INF, TO075 };

bool opener(unsigned w) { return pos(w) == 0x5C || bpq(w) == 0x7C; }
bool verb_stop(unsigned w) { return bpq(w) == 0x04 || pos(w) == 0x08; }

R10 r10_choice() {
  WA = step(CW, -1);  // 1
  WB = step(CW, 1);
  if (A(CW)[B12] & B12_CVB) return R10::INF;
  for (;;) {  // 2: WA only moves left, so word zero ends the walk
    uint8_t p = pos(WA);
    if (p == 0xA8 || p == 0x08) return R10::INF;
    if (p == 0x70) return R10::VERB;
    if ((p == 0x30 || p == 0x34) && WA != WORD_ZERO) {
      WA = step(WA, -1);
      continue;
    }
    if (hm::one_of(p, {0x10, 0x24, 0x74, 0x78, 0xA0, 0x38, 0x4C})) break;
    return R10::TO075;
  }
  // 3
  if (hm::scan_left(WP, WA, [](unsigned w) { return opener(w) || verb_stop(w); }) && !opener(WP))
    return R10::TO075;
  // 4
  for (WP = hm::step(CW, 1), SCANCNT = 1; WP <= EOS; WP = hm::step(WP, 1), ++SCANCNT) {
    if (opener(WP)) return R10::VERB;
    if (verb_stop(WP)) return R10::TO075;
    if (A(WP)[HMNUM] == 3 && bpq(CW) != 0x04 && pos(step(WP, -1)) == 0x60 && pos(FW) == 0x50)
      return R10::TO075;
  }
  return R10::VERB;
}

}  // namespace

int HMRTN010() {
  switch (r10_choice()) {
    case R10::VERB: HMVERB(); break;
    case R10::INF: HMINF(); break;
    case R10::TO075: hm_handover(HMRTN075); break;
  }
  return 0;
}
