// HMRTN037: the -ING form, the subordinating conjunction or the preposition
// for a word such as CONSIDERING, PROVIDING or SEEING, by what follows it: a
// subject pronoun makes it the conjunction (seeing he left), a noun group
// and a verb the conjunction when no verb stands before it, and a verb
// before it that takes an -ING form (GG) keeps the -ING form. The same
// tests in both walks.
//
// Steps 1 to 8; WP walks right from the word after CW (step 7), never past
// EOS + 1.
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

enum class R37 { ING, PREP, CONJ };

bool gg(unsigned w) { return A(w)[B6] & B6_GG; }
bool wb_that() { return word_is(WB, "THAT"); }
bool wb_object_like() { return one_of(pos(WB), {0x74, 0x78, 0x24}) || wb_that(); }
bool wa_opens() { return one_of(pos(WA), {0, 0xE4, 0x60}); }

// 8: a verb at WP after the words after CW.
R37 verb_after() {
  uint8_t wd = 0;
  bool found = hm::scan_left(wd, CW, verb_stop);
  WD = wd;
  if (found) return R37::CONJ;
  if (!wa_opens()) return R37::ING;
  found = hm::scan_right(wd, WP, verb_stop);
  WD = wd;
  return found ? R37::CONJ : R37::ING;
}

// 7
R37 by_wp() {
  for (; WP <= EOS; WP = plain_next(WP)) {
    uint8_t p = pos(WP);
    if (p == 0x3C || p == 0x28) return R37::ING;
    if (p == 0x20) {
      if (!wa_opens()) return R37::ING;
      return wb_object_like() ? R37::ING : R37::PREP;
    }
    if (verb_stop(WP)) return verb_after();
    if (p != 0x30) break;
  }
  if (one_of(pos(WA), {0x10, 0x24, 0x74, 0x78}) || wb_that()) return R37::ING;
  return R37::PREP;
}

R37 r37_choice() {
  WB = step(CW, 1);  // 1
  WA = step(CW, -1);
  while (WA != WORD_ZERO && (pos(WA) == 0x30 || pos(WA) == 0x34)) WA = step(WA, -1);
  if ((A(CW)[B50] | A(WB)[B50]) & B50_QUEST) return R37::ING;  // 2
  if (one_of(pos(WA), {0x40, 0x44, 0x88, 0x50, 0x28, 0x3C}) || gg(WA)) return R37::ING;  // 3
  if (hm::scan_left(WP, CW, gg, 4)) return R37::ING;
  uint8_t p = pos(WB);  // 4
  bool noun_group;
  if (p == 0x70) return R37::CONJ;
  if (wb_object_like() || word_is(WB, "THERE"))
    noun_group = false;
  else if (one_of(p, {0x3C, 0x28, 0x20, 0xA0, 0x4C, 0x38}) || A(WB)[HMNUM] == 20 ||
           A(WB)[HMNUM] == 21)
    noun_group = true;
  else
    return R37::ING;
  if (noun_group && hm::scan_right(WP, WB, [](unsigned w) { return pos(w) == 0x10; })) {  // 5
    while (WP <= EOS && pos(WP) == 0x10) WP = plain_next(WP);
  } else {
    WP = plain_next(WB);  // 6
  }
  return by_wp();
}

}  // namespace

int HMRTN037() {
  switch (r37_choice()) {
    case R37::ING: hm::choose(0x4C); break;
    case R37::PREP: hm::choose(0x50); break;
    case R37::CONJ: hm::choose(0x5C); break;
  }
  return 0;
}
