// HMRTN008: noun, adverb, finite verb or infinitive for a word such as
// HOME or PART: the noun in the first walk; in the second by the word
// before it (a modal wants the infinitive, an article the noun, ...). A
// word of a question goes to HMRTN054, the noun-or-adverb routine.
//
// Steps 1 to 5; the backward scans look at the words before their start
// word down to FW, at most as many as a step names.
#include "globals.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

enum class R8 { NOUN, ADVERB, VERB, INF, TO054 };

bool modal(unsigned w) { return pos(w) == 0x08; }
// A word for which has holds among the `most` words before `from`; WP is
// the scan's cursor.
template <typename Has>
bool before(unsigned from, Has has, unsigned most = WALK_LIMIT) {
  return hm::scan_left(WP, from, has, most);
}

// 4.4: a modal within three words before WA gives the infinitive.
R8 modal_test() { return before(WA, modal, 3) ? R8::INF : R8::VERB; }

// 5
R8 by_next_word() { return bpq(WB) == 0x38 || bpq(WB) == 0x11 ? R8::ADVERB : R8::NOUN; }

R8 r8_choice() {
  if (!HM2SW) return R8::NOUN;  // 1
  WA = step(CW, -1);            // 2
  WB = step(CW, 1);
  WC = step(WA, -1);
  WD = step(WB, 1);
  if (A(CW)[B12] & B12_CVB) return R8::INF;  // 3
  if (A(WB)[B50] & B50_QUEST) return R8::NOUN;
  if (A(CW)[B50] & B50_QUEST) return R8::TO054;
  const AA& wa = A(WA);
  switch (uint8_t p = wa[POS]) {  // 4
    case 0x2C: return R8::NOUN;
    case 0xA8: return R8::INF;
    case 0x08: {
      // An infinitive reading from CW itself to the end of the sentence.
      for (unsigned w = CW; w <= EOS; ++w)
        if (pos(w) == 0x48) return by_next_word();
      return R8::INF;
    }
    case 0x10:
      if (wa[B3] == 0x28) return by_next_word();
      if (wa[B4] & B4_SINGULAR) return R8::NOUN;
      return modal_test();
    case 0x20:
    case 0x38: return wa[B34] == 0x80 ? modal_test() : R8::NOUN;
    case 0x24:
    case 0x30:
      if (before(WA, modal, 3)) return R8::INF;
      return wa[BPQ] == 0x04 ? R8::ADVERB : R8::VERB;
    case 0x4C:
      if (before(WA, modal)) return R8::INF;
      if (before(WA, [](unsigned w) { return bpq(w) == 0x28; }, 3)) return R8::VERB;
      if (before(WA, [](unsigned w) { return pos(w) == 0x3C || pos(w) == 0x28; }, 2))
        return R8::NOUN;
      return R8::ADVERB;
    case 0x74:
      if (before(WA, modal)) return R8::INF;
      if (before(WA, [](unsigned w) { return pos(w) == 0x04; })) return by_next_word();
      return R8::VERB;
    case 0x60:
    case 0x64:
    case 0x6C:
      if (pos(WC) == 0x04) return R8::VERB;
      return pos(WC) == 0x48 ? R8::INF : by_next_word();
    case 0x68:
      if (pos(WD) == 0x48) return R8::INF;
      return pos(WD) == 0x04 ? R8::VERB : by_next_word();
    default:
      if (hm::one_of(p, {0x04, 0x28, 0x3C, 0x40, 0x44, 0x48, 0x50, 0x54, 0x58, 0x5C, 0x80, 0x88,
                         0x84, 0x8C, 0xA0, 0x70}))
        return by_next_word();
      return R8::NOUN;
  }
}

}  // namespace

int HMRTN008() {
  switch (r8_choice()) {
    case R8::NOUN: hm::choose(0x10); break;
    case R8::ADVERB: hm::choose(0x30); break;
    case R8::VERB: HMVERB(); break;
    case R8::INF: HMINF(); break;
    case R8::TO054: hm_handover(HMRTN054); break;
  }
  return 0;
}
