// HMRTN026: noun, adjective or finite verb for words that can be all three.
// In the first walk the set phrase decides; in the second the words around
// CW, with the harder cases handed to routine 38 (noun or adjective) and
// routine 25 (noun or verb).
#include "globals.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

enum class R26 { NOUN, ADJ, VERB, TO038, TO025 };

// Steps 1 to 10.
R26 decide() {
  if (!HM2SW) {  // 1
    WA = step(CW, -1);
    if (A(WA)[B135] != A(CW)[B135] && A(WA)[B135] == 0) {
      WB = step(CW, 1);
      return pos(WB) == 0x50 ? R26::NOUN : R26::ADJ;
    }
    if (A(CW)[B135] == A(CW)[B0]) return R26::NOUN;
    WB = step(CW, 1);
    return A(WB)[B135] == A(CW)[B135] ? R26::ADJ : R26::NOUN;
  }
  WA = step(CW, -1);  // 2
  WB = step(CW, 1);
  WC = step(CW, 2);
  if (document_type == 'L' || (A(CW)[B50] & B50_QUEST)) return R26::TO038;  // 3
  if (A(WB)[B50] & B50_QUEST) return R26::NOUN;                              // 4
  if (pos(WB) == 0x10) return R26::ADJ;
  uint8_t a = pos(WA), b = pos(WB);
  if (In_list(a, {0x04, 0x08, 0x40, 0x44, 0x48, 0x54, 0x5C, 0x74, 0x80, 0x88, 0x84, 0x8C}))
    return R26::ADJ;  // 5
  if (a == 0x24 || a == 0x70 || a == 0x7C) return R26::VERB;  // 6
  if (!hm::one_of(a, {0x10, 0x20, 0x2C, 0x38, 0x3C, 0x4C, 0x50, 0x58, 0x60, 0x64, 0x6C, 0x78, POS_NUM}))
    return R26::VERB;
  if (In_list(b, {0x2C, 0x3C, 0x5C, 0x68, 0xA8})) return R26::VERB;  // 7
  if (In_list(b, {0x04, 0x08, 0x20, 0x28, 0x38, 0x40, 0x44, 0x54, 0x7C, 0x80, 0x84, 0x8C}))
    return R26::NOUN;
  if (b == 0x30)  // 8
    return In_list(pos(WC), {0x04, 0x08, 0x40, 0x44, 0x48, 0x54, 0x58, 0x84, 0x88, 0x8C}) ? R26::NOUN
                                                                                          : R26::VERB;
  if (b == 0x60 || b == 0x64 || b == 0x6C) {  // 9
    if (!In_list(pos(WC), {0x10, 0x20, 0x3C, 0x28})) return R26::TO025;
    WC = step(WC, 1);
    return pos(WC) == 0x10 ? R26::NOUN : R26::ADJ;
  }
  return R26::VERB;  // 10
}

}  // namespace

int HMRTN026() {
  switch (decide()) {
    case R26::NOUN: hm::choose(0x10); break;
    case R26::ADJ: HMADJ(); break;
    case R26::VERB: HMVERB(); break;
    case R26::TO038: hm_handover(HMRTN038); break;
    case R26::TO025: hm_handover(HMRTN025); break;
  }
  return 0;
}
