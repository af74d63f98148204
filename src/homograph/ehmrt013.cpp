// HMRTN013: adjective, past participle or noun for a word of HMNUM 13 (and
// in some contexts the finite verb or the infinitive). The first walk
// decides by the set-phrase numbers unless the word asks for a verb; the
// second walk decides a few contexts itself and hands the rest to the
// routine of the competing pair (4, 5, 7, 2, 20, 30 or 38).
//
// Steps 1 to 10. A word before CW of a class no step names (a quotation
// mark, say) leaves CW undecided. Step 10 walks WB right over parentheses,
// never past EOS + 1.
#include "globals.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;
using namespace hm::cls;

enum class R13 { NOUN, ADJ, PART, VERB, INF, NONE, TO002, TO004, TO005, TO007, TO020, TO030, TO038 };


// The -ING test of step 6, on the word after WB.
R13 ing_test() {
  uint8_t after = step(WB, 1);
  if (after >= EOS || bpq(after) == 0x04 || pos(after) == 0x08 || noun(after)) return R13::ADJ;
  return R13::NOUN;
}

// 6
R13 s6() { return ing(WB) ? ing_test() : R13::TO005; }

// 7: WA a comma.
R13 s7() {
  if (pos(WB) == 0x60) WB = step(WB, 1);
  if (pos(WB) != 0x64 || !part(WC)) return R13::TO005;
  WB = step(WB, 1);
  return part(WB) || hm::hm_in(WB, {20, 21, 13}) ? R13::PART : R13::TO005;
}

// 8: WA a coordinator.
R13 s8() {
  if (noun(WC) || pos(WC) == 0x60) return s6();
  if (pos(WC) == 0x20) return R13::ADJ;
  if (part(WC)) return R13::PART;
  if (pos(WC) == 0x04) return R13::VERB;
  return R13::TO005;
}

// 9: WA THAN.
R13 s9() {
  if (pos(WC) == 0x20) return R13::ADJ;
  if (pos(WC) == 0x48) return R13::INF;
  if (part(WC)) return R13::PART;
  return R13::VERB;
}

// 10: a noun with B4 bit 0x01 before CW; WB walks over parentheses.
R13 s10() {
  for (WalkLimit limit{"HMRTN013 words after CW"}; limit.step();) {
    if (hm::hmnum(WB) == 3 || noun(WB)) return R13::ADJ;
    if (pos(WB) == 0x20) return pos(CW) == 0x04 ? R13::TO002 : R13::ADJ;
    if (pos(WB) == 0xCC) return R13::NOUN;
    if (ing(WB)) return ing_test();
    if (pos(WB) != 0xD0) return R13::TO007;
    uint8_t close = hm::closing_paren(step(WB, 1));
    if (close > EOS) return R13::VERB;
    WB = step(close, 1);
  }
  return R13::NONE;
}

R13 first_walk() {
  if (A(CW)[B54] & B54_SETVB) return R13::TO004;
  return hm::set_phrase_noun() ? R13::NOUN : R13::ADJ;
}

R13 r13_choice() {
  if (HM2SW == 0) return first_walk();  // 1
  WA = step(CW, -1);                    // 2
  WB = step(CW, 1);
  if (document_type == 'L') return R13::TO038;
  WC = step(WA, -1);
  if (A(CW)[B12] & B12_CVB) return R13::TO004;
  if (A(WB)[B50] & B50_QUEST) return R13::NOUN;
  if (A(CW)[B50] & B50_QUEST) return s6();
  uint8_t p = pos(WA);  // 3
  if (p == 0xA8 || bpq(WA) == 0x08) return R13::INF;
  if (one_of(p, {0x28, 0x3C, 0x38, 0x48, 0x80, POS_NUM})) return s6();
  if (p == 0x4C || CW == FW || p == 0xC0 || p == 0xE4) return R13::TO005;
  if (p == 0x50) return R13::TO038;
  if (WA == FW && bpq(WA) == 0xE2) return R13::TO005;
  // 4: a modal before CW with no infinitive between.
  if (hm::scan_left(WP, CW, [](unsigned w) { return bpq(w) == 0x48 || pos(w) == 0x08; }) &&
      pos(WP) == 0x08)
    return R13::INF;
  if (p == 0x40) return R13::TO030;
  if (p == 0x2C || p == 0x20) return s6();
  if (p == 0x30) return R13::TO004;
  if (p == 0x24 || p == 0x70) return R13::VERB;
  if (p == 0x60) return s7();
  // 5: a form of HAVE or BE before CW with no participle between.
  if (hm::scan_left(WP, CW, [](unsigned w) { return part(w) || hm::pos_in(w, {0x54, 0x58, 0x84, 0x8C, 0x44}); }) &&
      !part(WP))
    return R13::PART;
  if (p == 0x10) {
    if (word_is(WC, "OF")) return noun(WB) ? R13::ADJ : R13::NOUN;
    if (A(WA)[B4] & 0x01) return s10();
    return R13::TO020;
  }
  if (one_of(p, {0x64, 0x68, 0xF4})) return s8();
  if (p == 0x6C) return s9();
  if (p == 0x74) return noun(WB) ? R13::ADJ : R13::INF;
  if (p == 0x7C) return R13::VERB;
  if (p == 0x04) return noun(WB) || pos(WB) == 0x20 ? R13::ADJ : R13::NOUN;
  if (p == 0x5C) return hm::pos_in(WB, {0x60, 0x3C, 0x28}) ? R13::PART : R13::TO038;
  return R13::NONE;
}

}  // namespace

int HMRTN013() {
  switch (r13_choice()) {
    case R13::NOUN: hm::choose(0x10); break;
    case R13::ADJ: HMADJ(); break;
    case R13::PART: HMPART(); break;
    case R13::VERB: HMVERB(); break;
    case R13::INF: HMINF(); break;
    case R13::NONE: break;
    case R13::TO002: hm_handover(HMRTN002); break;
    case R13::TO004: hm_handover(HMRTN004); break;
    case R13::TO005: hm_handover(HMRTN005); break;
    case R13::TO007: hm_handover(HMRTN007); break;
    case R13::TO020: hm_handover(HMRTN020); break;
    case R13::TO030: hm_handover(HMRTN030); break;
    case R13::TO038: hm_handover(HMRTN038); break;
  }
  return 0;
}
