// HMRTN079: a preposition between numbers or in an equation (LET X EQUAL
// Y BY Z, A EQUALS B PLUS C); everywhere else the word is an S-form that
// HMRTN025 decides.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

constexpr uint8_t PREP = 0x50;

int preposition() { return hm::decide(PREP); }
int s_form() { return hm_handover(HMRTN025); }

// 4: LET or EQUAL... to the left, or EQUALS to the right.
bool equation() {
  uint8_t at = 0;
  if (hm::scan_left(at, WA, [](unsigned w) { return word_is(w, "LET") || word_begins(w, "EQUAL"); }))
    return true;
  if (WD >= EOS) return false;
  return hm::scan_right(at, WB, [](unsigned w) { return word_is(w, "EQUALS"); });
}

// 7 to 9: after a number.
int number_context() {
  if (pos(WB) == POS_NUM) return preposition();
  if (pos(WB) != 0x3C && pos(WB) != 0x28) {
    if (hmnum(WB) != 45) return s_form();
    if (bpq(WD) == 0x7C) return preposition();
  }
  // 9: stretches of five words; a participle of routine 20 or 21 opens a
  // fresh one.
  unsigned left = 5;
  WalkLimit limit{"HMRTN079 stretch scan"};
  for (WP = step(WB, 1); WP <= EOS && left && limit.step(); WP = step(WP, 1), --left) {
    if (pos(WP) == 0x08) return s_form();
    if (pos(WP) == 0x60) return preposition();
    if (bpq(WP) == 0x04) {
      if (!In_list(hmnum(WP), {20, 21})) return s_form();
      left = 6;  // five words after this one
    }
  }
  return s_form();
}

}  // namespace

int HMRTN079() {
  WA = step(CW, -1);
  WB = step(CW, 1);
  WD = step(CW, 2);
  if (pos(WA) == POS_NUM) return number_context();
  if (A(WA)[B11] & B11_QUAN) {
    WC = step(WA, -1);
    if (pos(WC) == POS_NUM) return number_context();
  }
  if (pos(WA) != 0x10 || !equation()) return s_form();
  if (In_list(pos(WB), {0x10, 0x20, 0x3C}) || In_list(hmnum(WB), {3, 5, 25})) return preposition();
  return s_form();
}
