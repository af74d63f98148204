// HMRTN012: pronoun, determiner, finite verb or infinitive for a word such
// as THAT or SAID that is also a verb form. In the first walk only its set
// phrase decides: the head word of the phrase is the pronoun, any other the
// determiner. In the second the words around it decide; a word of a
// question, and one before a finite verb with a routine of its own, go to
// HMRTN046, the pronoun-or-determiner routine.
//
// Steps 1 to 9; the backward scans look at the words before WA down to FW.
#include "globals.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

enum class R12 { PRONOUN, DETERMINER, VERB, INF, TO046 };

bool modal(unsigned w) { return pos(w) == 0x08; }

// 9
R12 by_next_word() {
  return hm::one_of(pos(WB), {0x10, 0x20, 0x2C, 0x38, 0x4C, 0xA0}) ? R12::DETERMINER
                                                                   : R12::PRONOUN;
}

// 8: the sentence-start test.
R12 sentence_start() {
  WC = static_cast<uint8_t>(FW);
  return modal(FW) ? R12::INF : R12::VERB;
}

R12 r12_choice() {
  if (!HM2SW) return A(CW)[B135] == A(CW)[B0] ? R12::PRONOUN : R12::DETERMINER;  // 1
  WA = step(CW, -1);  // 2
  WB = step(CW, 1);
  WC = step(WA, -1);
  if (A(CW)[B12] & B12_CVB) return R12::INF;  // 3
  if (A(WB)[B50] & B50_QUEST) return R12::PRONOUN;
  if (A(CW)[B50] & B50_QUEST) return R12::TO046;
  if (hm::one_of(pos(WA), {0x08, 0xA8, 0x6C})) return R12::INF;  // 4
  if (hm::one_of(pos(WB), {0x08, 0x54, 0x84, 0x88, 0x8C})) return R12::PRONOUN;  // 5
  if (bpq(WB) == 0x04)
    return hm::one_of(A(WB)[HMNUM], {0, 1, 255}) ? R12::PRONOUN : R12::TO046;
  const AA& wa = A(WA);  // 6
  uint8_t p = wa[POS];
  if (p == 0x10 && wa[B3] == 0x40) return by_next_word();
  if (p == 0x10 || hm::one_of(p, {0x24, 0x30, 0x4C, 0x70, 0x78, 0x7C})) {
    // 7
    if (!hm::scan_left(WP, WA, [](unsigned w) {
          return pos(w) == 0x60 || modal(w) || A(w)[B6] == 0x80;
        }))
      return R12::VERB;
    return pos(WP) == 0x60 ? R12::VERB : R12::INF;
  }
  if (p == 0x50)
    return hm::scan_left(WP, WA, [](unsigned w) { return bpq(w) == 0x7C; }) ? sentence_start()
                                                                            : R12::DETERMINER;
  if (p == 0x20) return sentence_start();
  if (p == 0x28 || (wa[B3] & B3_PA)) return by_next_word();
  // 6.5 reads "CW is EOS", which never holds: CW is a word of the sentence
  // and EOS its end record. It is taken as CW being the last word, the end
  // record right after it (WB).
  if (WB == EOS) {
    bool modal_first = hm::scan_left(WP, CW, [](unsigned w) {
      return modal(w) || pos(w) == 0x10 || pos(w) == 0x24;
    }) && modal(WP);
    return modal_first ? R12::INF : R12::VERB;
  }
  return pos(WC) == 0x04 ? R12::VERB : R12::INF;
}

}  // namespace

int HMRTN012() {
  switch (r12_choice()) {
    case R12::PRONOUN: hm::choose(0x24); break;
    case R12::DETERMINER: hm::choose(0x28); break;
    case R12::VERB: HMVERB(); break;
    case R12::INF: HMINF(); break;
    case R12::TO046: hm_handover(HMRTN046); break;
  }
  return 0;
}
