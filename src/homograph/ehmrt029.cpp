// HMRTN029: modal, noun, infinitive or finite verb for WILL and CAN. The
// noun in the first walk; in the second, by the words around the word. A
// word that opens the sentence goes to routine 27, and RATHER ... THAN
// before the word to routine 1.
//
// Steps S1 to S15 (S8_3, S15_2 and S15_3 their numbered parts); S4 is the
// repeat point of steps 10 and 11.
#include "globals.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "steps.h"

namespace {

#define R29_STEPS(X)                                                                        \
  X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S7) X(S8) X(S8_3) X(S9) X(S10) X(S11) X(S12) X(S13) \
  X(S14) X(S15) X(S15_2) X(S15_3) X(MODAL) X(NOUN) X(INF) X(VERB) X(TO_027) X(TO_001)
#define R29_EXITS(X) X(DONE)

// S1 to S15_3 test and the capital-letter steps act. DONE alone has no function below, so it sits
// in the exit list and ends the run.
STEP_LABELS(R29, R29_STEPS, R29_EXITS)

using namespace hm;

// A homograph number that marks the word before it as a modal.
bool low_number(uint8_t n) { return n <= 19 || n == 28 || n == 29; }

// In the first walk the word becomes a noun without a look at its neighbours.
R29 S1() { return HM2SW ? R29::S2 : R29::NOUN; }

// WA keeps this value to the end, while WB moves right in S8, S8_3, S10 and S11, and WC moves left
// in S7.
R29 S2() {
  WA = step(CW, -1);
  WB = step(CW, 1);
  WC = step(WA, -1);
  return R29::S3;
}

R29 S3() {
  bool cw_question = A(CW)[B50] & B50_QUEST;
  // B12_CVB outranks the question flags: with it CW is INF or MODAL, without it a flag on CW or WB
  // gives NOUN.
  if (A(CW)[B12] & B12_CVB) return cw_question ? R29::INF : R29::MODAL;
  if (A(WB)[B50] & B50_QUEST) return R29::NOUN;
  return cw_question ? R29::NOUN : R29::S4;
}

R29 S4() { return word_is(WB, "NOT") ? R29::MODAL : R29::S5; }

// Tested after S4, so a word that opens the sentence with NOT behind it is a modal here and is not
// handed over.
R29 S5() { return CW == FW ? R29::TO_027 : R29::S6; }

// The tests run in order and the first match wins. A WA of 0x10 whose BPQ is outside 0x10 to 0x13
// falls through to the later tests, so with 0x69 it reaches S13.
R29 S6() {
  const AA& wa = A(WA);
  uint8_t p = wa[POS], q = wa[BPQ];
  if (p == 0x70 || p == 0x24) return WB >= EOS ? R29::MODAL : R29::S8;
  if (In_list(p, {0x28, 0x50, 0x3C})) return R29::NOUN;
  if (p == 0x20) {
    if (pos(WB) == 0x44) return R29::MODAL;
    return A(WC)[B11] & B11_QUAN ? R29::S8 : R29::NOUN;
  }
  if (p == 0x08 || p == 0xA8 || q == 0x08) return R29::INF;
  if (p == 0x74) return R29::S11;
  if (p == 0x10) {
    if (wa[B3] & B3_PA) return R29::NOUN;
    if (q == 0x10) return pos(WC) == 0x08 ? R29::INF : R29::S8;
    if (In_list(q, {0x11, 0x12, 0x13})) return pos(WC) == 0x08 ? R29::INF : R29::S11;
  }
  if (p == 0x30) return pos(WC) == 0x08 ? R29::INF : R29::S8;
  if (word_is(WA, "NOR") && (pos(WC) == 0 || pos(WC) == 0x60 || pos(WC) == 0xC0))
    return R29::MODAL;
  if (In_list(q, {0x65, 0x66, 0x68, 0x60})) return R29::S7;
  if (p == 0x6C) return R29::S12;
  if (q == 0x69) return R29::S13;
  if (In_list(p, {0x38, 0x4C, POS_NUM, 0x2C})) return R29::S8;
  return R29::MODAL;
}

R29 S7() {
  while (WC >= FW) {
    if (pos(WC) == 0x08) return R29::MODAL;
    if (pos(WC) != 0x60) break;
    WC = step(WC, -1);
  }
  return R29::S8;
}

R29 S8() {
  if (hm::infinitive(WB) || pos(WB) == 0xC4) return R29::MODAL;
  if (hmnum(WB) == 0 || hm::resolved(WB)) return R29::S8_3;
  // Number 49 gives way to the word after it if that has a number: with 12 there, WB moves on and
  // the next test gives MODAL.
  if (hmnum(WB) == 49) {
    uint8_t after = step(WB, 1);
    if (hmnum(after) == 0) return R29::S8_3;
    WB = after;
  }
  if (low_number(hmnum(WB))) return R29::MODAL;
  if (hmnum(WB) == 57 || word_is(WB, "ALL")) return R29::S10;
  return R29::S8_3;
}

R29 S8_3() {
  if (In_list(pos(WB), {0x30, 0x34, 0x64}) || word_is(WB, "BUT")) return R29::S10;
  if (pos(WB) == 0x60) {
    // A second 0x60 must follow before EOS. WB stops on it, so S10 resumes behind it and the words
    // between the two are never tested.
    for (WB = step(WB, 1); WB <= EOS; WB = step(WB, 1))
      if (pos(WB) == 0x60) return R29::S10;
    return R29::NOUN;
  }
  return R29::S9;
}

R29 S9() {
  // The window counts from CW even if WB has moved: with CW at 7 it covers 8 and 9. S14 goes on
  // from the WD found here.
  for (WD = step(CW, 1); WD <= EOS && WD <= CW + 2u; WD = step(WD, 1))
    if (A(WD)[B132] & B132_TP) return R29::S14;
  return R29::S15;
}

R29 S10() {
  // The repeat enters at S4, so the flag tests of S3 are not made on the new WB.
  WB = step(WB, 1);
  return R29::S4;
}

R29 S11() {
  if (hm::infinitive(WB)) return R29::MODAL;
  if (hmnum(WB) != 0) {
    // A resolved number settles the noun here, whereas S8 passes it on to S8_3.
    if (hm::resolved(WB)) return R29::NOUN;
    if (low_number(hmnum(WB))) return R29::MODAL;
  }
  if (pos(WB) == 0x30) {
    WB = step(WB, 1);
    return R29::S4;
  }
  return R29::S15_2;
}

R29 S12() {
  if (word_is(WA, "THAN")) {
    // Looks at five words at most: with WA at 9, positions 8 down to 4. The test w < WA ends the
    // loop if the unsigned w wraps below zero.
    for (unsigned w = WA - 1u, n = 0; w >= FW && w < WA && n < 5; --w, ++n)
      if (word_is(w, "RATHER")) return R29::TO_001;
  }
  if (hm::infinitive(WB)) return R29::MODAL;
  if (WB >= EOS) return R29::NOUN;
  // CAN leaves here, so the noun tests below apply to other words only.
  if (pos(WB) == 0x3C || pos(WB) == 0x28 || word_is(CW, "CAN")) return R29::MODAL;
  if (In_list(pos(WB), {0x60, 0x50, 0x5C, 0x7C, 0x6C, 0xD0, 0xD4, 0xC4}) || bpq(WB) == 0x7C)
    return R29::NOUN;
  return R29::MODAL;
}

R29 S13() {
  if (pos(WC) == 0x70) return R29::MODAL;
  if (pos(WC) == 0x08) return R29::INF;
  return pos(WB) == 0x04 ? R29::NOUN : R29::VERB;
}

R29 S14() {
  for (WD = step(WD, 1); WD <= EOS; WD = step(WD, 1)) {
    // Words without a number or already resolved say nothing; a later 28 gives MODAL, a 33 lets
    // the search go on.
    if (hmnum(WD) == 0 || hm::resolved(WD)) continue;
    if (low_number(hmnum(WD))) return R29::MODAL;
  }
  return R29::NOUN;
}

R29 S15() { return pos(WA) == 0x10 ? R29::S15_2 : R29::S15_3; }

R29 S15_2() {
  const AA& wa = A(WA);
  bool singular = wa[B4] & B4_SINGULAR;
  if (WB >= EOS) {
    // At the end of the sentence NOUN is left only for a word other than WILL after a singular WA
    // with none of these classes and no 0x68 before it.
    bool modal = !singular || (wa[B11] & (B11_HU | B11_AN | B11_AMB)) || pos(WC) == 0x68 ||
                 word_is(CW, "WILL") || (wa[B11] & B11_ABS);
    return modal ? R29::MODAL : R29::NOUN;
  }
  return singular ? R29::S15_3 : R29::VERB;
}

R29 S15_3() { return In_list(pos(WB), {0x3C, 0x28, POS_NUM}) ? R29::VERB : R29::NOUN; }

R29 MODAL() {
  hm::choose(0x08);
  return R29::DONE;
}

R29 NOUN() {
  hm::choose(0x10);
  return R29::DONE;
}

R29 INF() {
  HMINF();
  return R29::DONE;
}

R29 VERB() {
  HMVERB();
  return R29::DONE;
}

R29 TO_027() {
  hm_handover(HMRTN027);
  return R29::DONE;
}

R29 TO_001() {
  hm_handover(HMRTN001);
  return R29::DONE;
}

STEP_DISPATCH(R29, R29_STEPS)

const auto r29_proc = step_proc<R29>("HMRTN029", [](R29 l) { return l == R29::DONE; }, R29::DONE);

}  // namespace

int HMRTN029() {
  run_steps(r29_proc, R29::S1);
  return 0;
}
