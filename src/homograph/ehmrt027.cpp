// HMRTN027: modal or noun for MAY, AM, CAN and MUST (the month MAY among
// the nouns). The noun in the first walk; in the second, by the words
// around the word, its capitals and a question at the end. Routine 29 hands
// it a word that opens the sentence.
//
// Steps S1 to S17; S3 does steps 3 to 6, the neighbour set-up past a
// parenthesis, a quotation mark and a comma.
#include "globals.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "steps.h"

namespace {

#define R27_STEPS(X)                                                                     \
  X(S1) X(S2) X(S3) X(S7) X(S8) X(S9) X(S10) X(S11) X(S12) X(S13) X(S14) X(S15) X(S15_2) \
  X(S15_3) X(S16) X(S17) X(MODAL) X(NOUN)
#define R27_EXITS(X) X(DONE)

STEP_LABELS(R27, R27_STEPS, R27_EXITS)

using namespace hm;

R27 S1() { return HM2SW ? R27::S2 : R27::NOUN; }

R27 S2() {
  WA = step(CW, -1);
  return A(CW)[B12] & B12_CVB ? R27::MODAL : R27::S3;
}

R27 S3() {
  bool no_opening = false;
  if (pos(WA) == 0xD4) {
    uint8_t w = step(WA, -1);
    while (w >= FW && pos(w) != 0xD0) w = step(w, -1);
    if (w >= FW) {
      WA = step(w, -1);
    } else {
      WA = WORD_ZERO;
      no_opening = true;
    }
  }
  // 4, 5: past a quotation mark and a comma's aside.
  WB = step(CW, 1);
  if (pos(WB) == 0xC8) WB = step(WB, 1);
  if (pos(WB) == 0x60) {
    for (WP = step(WB, 1); WP <= EOS; WP = step(WP, 1))
      if (pos(WP) == 0x60) {
        WB = step(WP, 1);
        break;
      }
  }
  // 6
  WC = step(WB, 1);
  WD = step(WA, -1);
  return no_opening ? R27::S15 : R27::S7;
}

R27 S7() {
  if (!word_is(CW, "MAY")) return R27::S8;
  if (pos(WA) == 0x78) return R27::MODAL;
  if (pos(WB) == POS_NUM) return R27::NOUN;
  if (hm::infinitive(WB)) return R27::MODAL;
  if (!(A(CW)[B105] & B105_AC)) return R27::MODAL;
  return R27::S8;
}

R27 S8() {
  if (In_list(pos(WA), {0x08, 0x20, 0x28, 0x3C, 0x40, 0x5C, 0x74, 0x80, 0x8C})) return R27::NOUN;
  if (pos(WA) == 0x60) return R27::S14;
  return R27::S9;
}

R27 S9() {
  if (!word_is(CW, "AM")) return R27::S10;
  return word_is(WA, "I") || word_is(WB, "I") ? R27::MODAL : R27::NOUN;
}

R27 S10() {
  if (CW == FW) {
    if (bpq(EOS) == BPQ_QUESTION) return R27::MODAL;
    uint8_t n = hmnum(WB);
    if (n != 0 && !In_list(n, {3, 5, 7, 13}) && n < 20) return R27::MODAL;
  }
  return R27::S11;
}

R27 S11() {
  uint8_t caps = A(CW)[B105];
  if (word_is(CW, "MAY") && (caps & B105_CAPITAL) && !(caps & 0x0C)) return R27::NOUN;
  return R27::S12;
}

R27 S12() {
  uint8_t p = pos(WA);
  if (In_list(p, {0x24, 0x2C, 0x30, 0x70, 0x7C})) return R27::MODAL;
  if (p == POS_NUM) return R27::S15;
  if (p == 0x10) return R27::S13;
  if (word_is(WA, "NOR") && (pos(WD) == 0 || pos(WD) == 0x60 || pos(WD) == 0xC0)) return R27::MODAL;
  if (In_list(p, {0x48, 0x50, 0x54, 0x58, 0x64, 0x68, 0x4C})) return R27::S15;
  if (p == 0x38) return R27::S17;
  if (p == 0x6C) return R27::S16;
  if (CW == FW) return R27::S15_2;
  if (p != 0xD0) return R27::MODAL;
  return pos(WB) == 0xD4 || pos(WB) == 0x60 ? R27::NOUN : R27::MODAL;
}

R27 S13() {
  if (A(WA)[B3] & B3_PA) return R27::NOUN;
  if (pos(WB) == 0x30) WB = step(WB, 1);
  if (pos(WB) == 0x08) return R27::NOUN;
  if (bpq(WB) != 0x04) return R27::MODAL;
  if (hmnum(WB) == 0) return R27::NOUN;
  if (word_is(WB, "DO")) return R27::MODAL;
  return hmnum(WB) > 19 ? R27::NOUN : R27::MODAL;
}

R27 S14() {
  for (WP = step(WA, -1); WP >= FW; WP = step(WP, -1))
    if (pos(WP) == 0x60) {
      WA = step(WP, -1);
      return R27::S8;
    }
  if (word_is(CW, "MUST")) return R27::S15_2;
  if (In_list(hmnum(WB), {3, 5}) && pos(WB) == 0x10) return R27::NOUN;
  return R27::S15_2;
}

R27 S15() {
  while (WB <= EOS && pos(WB) == 0x30) {
    WB = step(WB, 1);
    if (pos(WB) == 0x64) WB = step(WB, 1);
  }
  return R27::S15_2;
}

R27 S15_2() {
  if (hm::infinitive(WB) || word_is(WB, "DO")) return R27::MODAL;
  if (hmnum(WB) > 19 || hm::resolved(WB)) return R27::NOUN;
  if (hmnum(WB) != 0) return R27::MODAL;
  if (pos(WA) == 0x50 || CW == FW || pos(WA) == 0x60) return R27::NOUN;
  return pos(WA) != POS_NUM ? R27::MODAL : R27::S15_3;
}

// WA a number: MAY after a day number is the month.
R27 S15_3() {
  if (word_is(CW, "MAY")) return In_list(bpq(WA), {0x16, 0x18, 0x1A}) ? R27::NOUN : R27::MODAL;
  if (word_is(CW, "CAN") || bpq(WA) == 0x1D || word_is(WA, "1")) return R27::NOUN;
  return R27::MODAL;
}

R27 S16() { return hm::infinitive(WB) ? R27::MODAL : R27::NOUN; }

R27 S17() {
  WC = step(CW, -2);
  return In_list(pos(WC), {0x3C, 0x28, 0x50}) || pos(WC) == 0 ? R27::NOUN : R27::MODAL;
}

R27 MODAL() {
  hm::choose(0x08);
  return R27::DONE;
}

R27 NOUN() {
  hm::choose(0x10);
  return R27::DONE;
}

STEP_DISPATCH(R27, R27_STEPS)

const auto r27_proc = step_proc<R27>("HMRTN027", [](R27 l) { return l == R27::DONE; }, R27::DONE);

}  // namespace

int HMRTN027() {
  run_steps(r27_proc, R27::S1);
  return 0;
}
