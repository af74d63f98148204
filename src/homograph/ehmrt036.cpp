// HMRTN036: the -ING form or the preposition for a word such as FOLLOWING,
// CONCERNING or REGARDING, and the adjective for such words of HMNUM 73
// after a verb that takes them (SEINHA, ASO) before a noun. The same tests
// in both walks; HMRTN073 hands words here too.
//
// Steps 1 to 12; WB walks right over adverbs, commas and parentheses in
// steps 9 and 10, never past EOS + 1.
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

enum class R36 { ING, PREP, ADJ };

bool gg(unsigned w) { return A(w)[B6] & B6_GG; }

// 6
R36 by_gg() { return gg(WA) ? R36::ING : R36::PREP; }

// 12: a noun after CW and a verb form before it.
R36 governed() {
  if (!(A(WA)[B6] & (B6_SEINHA | B6_ASO))) return R36::PREP;
  return A(CW)[HMNUM] != 73 ? R36::ING : R36::ADJ;
}

// 9 and 10: by the words after CW.
R36 by_next_words() {
  for (WalkLimit limit{"HMRTN036 words after CW"}; limit.step();) {
    uint8_t p = pos(WB);
    if (A(WB)[HMNUM] == 45) return R36::PREP;
    if (one_of(p, {0x08, 0x54, 0x5C, 0x6C, 0x70, 0x7C, 0xC0, 0xC4, 0xCC, 0xD4})) return R36::ING;
    if (bpq(WB) == 0x04) return A(WB)[HMNUM] == 0 ? R36::ING : R36::PREP;
    if (p == 0x30 || p == 0x34) {
      WB = plain_next(WB);
      while (WB <= EOS && pos(WB) == 0x30) WB = plain_next(WB);
      uint8_t n = A(WB)[HMNUM];
      return one_of(pos(WB), {0x20, 0x4C, 0x38}) || n == 20 || n == 21 ? R36::PREP : R36::ING;
    }
    if (p == 0x60) {
      unsigned n = 0;
      do WB = plain_next(WB);
      while (WB <= EOS && pos(WB) != 0x60 && ++n < 5);
      if (pos(WB) != 0x60) return R36::ING;
    } else if (p == 0xD0) {
      WB = hm::closing_paren(plain_next(WB));
      if (WB > EOS) return R36::ING;
    } else {
      return R36::PREP;
    }
    WB = plain_next(WB);  // 10
    if (WB >= EOS) return R36::ING;
  }
  return R36::ING;
}

// 5: by the word before CW.
R36 by_word_before() {
  uint8_t p = pos(WA);
  if (p == 0x38 || p == 0x54) return R36::PREP;
  if (one_of(p, {0x04, 0x24, 0x48})) return by_gg();
  if (p == 0x10) {  // 7
    if (bpq(EOS) != BPQ_QUESTION) return R36::PREP;
    if (!hm::scan_left(CW, [](unsigned w) {
          return A(w)[B51] == B51_SSU || pos(w) == 0x40 || pos(w) == 0x44;
        }))
      return R36::PREP;
    return A(WP)[B51] == B51_SSU ? R36::PREP : R36::ING;
  }
  if (p == 0x2C) {  // 8
    if (!hm::scan_left(WA, [](unsigned w) { return one_of(pos(w), {0x10, 0x04, 0x50}); }))
      return R36::ING;
    return pos(WP) == 0x50 ? R36::PREP : R36::ING;
  }
  // After an object pronoun the verb before it decides: one that governs an
  // object and an -ING form (GOG), as in "watched him following".
  if (p == 0x74 || p == 0x78) return A(WC)[B6] & B6_GOG ? R36::ING : R36::PREP;
  if (p == POS_NUM && word_begins(CW, "FOL")) return R36::ING;
  if (gg(WA)) return R36::ING;
  if (p == 0x30) return gg(WC) ? R36::ING : R36::PREP;
  return by_next_words();
}

R36 r36_choice() {
  WA = step(CW, -1);  // 1
  WB = step(CW, 1);
  WC = step(CW, -2);
  if ((A(CW)[B50] | A(WB)[B50]) & B50_QUEST) return R36::ING;  // 2
  if (one_of(pos(WA), {0x3C, 0x28, 0x08, 0x40, 0x44, 0x50, 0x5C, 0x64, 0x68, 0x88}))  // 3
    return R36::ING;
  if (one_of(pos(WB), {0x40, 0x44, 0x48, 0x50, 0x64, 0x68})) return R36::ING;
  if (pos(WB) != 0x10) return by_word_before();  // 4
  switch (bpq(WA)) {                             // 11
    case 0x04: return governed();
    case 0x38: return pos(WC) == 0x54 || pos(WC) == 0x58 ? governed() : R36::PREP;
    case 0x48: return pos(WC) == 0x08 ? governed() : by_gg();
    case 0x4C: return one_of(pos(WC), {0x40, 0x44, 0x88}) ? governed() : by_word_before();
    default: return by_word_before();
  }
}

}  // namespace

int HMRTN036() {
  switch (r36_choice()) {
    case R36::ING: hm::choose(0x4C); break;
    case R36::PREP: hm::choose(0x50); break;
    case R36::ADJ: HMADJ(); break;
  }
  return 0;
}
