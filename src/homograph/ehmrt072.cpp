// HMRTN072: noun, preposition or adjective, with the general noun-or-
// adjective routine HMRTN038 deciding where the word stands in a noun
// phrase. Two words of this routine joined by a coordinator are decided
// together. Reached from the driver's table only.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

constexpr uint8_t PREP = 0x50;

enum class Next { DECIDED, ON };

bool art_det_prep(unsigned w) { return In_list(pos(w), {0x3C, 0x28, 0x50}); }
int noun_or_adjective() { return hm_handover(HMRTN038); }

// 2: the coordination loop over CW AND another word of this routine.
Next coordination() {
  WB = step(CW, 1);
  for (WalkLimit limit{"HMRTN072 coordination"}; limit.step();) {
    WC = step(WB, 1);
    if (A(WB)[B50] & B50_QUEST) {
      hm::choose_noun();
      return Next::DECIDED;
    }
    if (pos(WB) == 0x3C || pos(WB) == 0x28) {
      choose(PREP);
      return Next::DECIDED;
    }
    if (pos(WB) != 0x64 || hmnum(WC) != 72) return Next::ON;
    if (hm::resolved(WC)) {
      HMADJ();
      return Next::DECIDED;
    }
    if (art_det_prep(WA)) {
      WD = step(WC, 1);
      if (In_list(pos(WD), {0x10, 0x4C, 0x20}) || In_list(hmnum(WD), {3, 38, 20}))
        HMADJ();
      else
        hm::choose_noun();
      return Next::DECIDED;
    }
    WB = step(WC, 1);
  }
  return Next::ON;
}

// 11 to 13: a preposition before CW in the last four words decides.
void rule11() {
  if (pos(CW) != PREP) {
    noun_or_adjective();
    return;
  }
  uint8_t at = 0;
  if (hm::scan_left(at, WA, [](unsigned w) { return pos(w) == PREP; }, 4))
    choose(PREP);
  else
    noun_or_adjective();
}

// 10: CW after a list separator: a coordinator within five words.
void after_a_separator() {
  if (!hm::scan_right(WP, CW, [](unsigned w) { return pos(w) == 0x64; }, 5)) {
    if (pos(WB) != 0x60) {
      choose(PREP);
      return;
    }
    WP = WB;
  }
  WP = step(WP, 1);
  if (pos(WP) == PREP) {
    choose(PREP);
    return;
  }
  if ((pos(WB) == 0x60 || pos(WB) == 0x64) && (pos(WP) == 0x10 || pos(WP) == 0x20)) {
    noun_or_adjective();
    return;
  }
  rule11();
}

}  // namespace

int HMRTN072() {
  WA = step(CW, -1);
  if (coordination() == Next::DECIDED) return 0;
  if (art_det_prep(WA)) return noun_or_adjective();
  if (pos(WB) == POS_NUM) {
    choose(PREP);
    return 0;
  }
  if (pos(WB) == PREP) return noun_or_adjective();
  if (pos(WA) == POS_NUM) return HMADJ();
  if (pos(WA) == 0 || pos(WA) == 0xE4) {
    if (pos(WB) == 0x60 || pos(WB) == 0x64) return noun_or_adjective();
    return HMADJ();
  }
  if (pos(WA) == 0x64) {
    rule11();
  } else if (pos(WA) != 0x60) {
    choose(PREP);
  } else {
    after_a_separator();
  }
  return 0;
}
