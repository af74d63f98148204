// HMRTN061: preposition, subordinating conjunction or adverb for the time
// words of routine 61 (AFTER, BEFORE, SINCE and their like): a preposition
// before a noun phrase, a conjunction before a clause, an adverb where
// nothing follows. It finds the limit of the clause a conjunction would
// open, looks for a finite verb or modal before it and judges whether that
// verb belongs to CW's phrase or to a clause of its own. Both passes decide
// alike; no word is handed over.
//
// Start rules S1 to S8 (one label each), blocks X, X2, V, V2 to V4, W, Y, Y0 to Y12 and Z.
// Y0 and X2 go on after a word (y0_after, x2_after); the step budget ends a
// run that would go round without a choice.
#include "homograph/ehmrt061.h"

#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"
#include "steps.h"

uint8_t hm061_edsw;
uint8_t hm061_wdsave;

namespace {

#define R61_STEPS(LABEL_)                                                                      \
  LABEL_(S1) LABEL_(S2) LABEL_(S3) LABEL_(S4) LABEL_(S5) LABEL_(S6) LABEL_(S7) LABEL_(S8) LABEL_(X) LABEL_(X2) LABEL_(X2S) LABEL_(V) LABEL_(V2)        \
  LABEL_(V3) LABEL_(V4) LABEL_(W) LABEL_(Y) LABEL_(Y0) LABEL_(Y1) LABEL_(Y2) LABEL_(Y3)        \
  LABEL_(Y4) LABEL_(Y5) LABEL_(Y6) LABEL_(Y8) LABEL_(Y9) LABEL_(Y11) LABEL_(Y12) LABEL_(Z)     \
  LABEL_(ADVERB) LABEL_(PREPOSITION) LABEL_(CONJUNCTION)
#define R61_EXITS(LABEL_) LABEL_(DONE)

STEP_LABELS(R61, R61_STEPS, R61_EXITS)

using namespace hm;

bool cw_s() { return word_begins(CW, "S"); }
bool ed_form(unsigned w) { return In_list(hmnum(w), {20, 21}); }
bool no_routine(unsigned w) { return hmnum(w) == 0 || hmnum(w) == 255; }

// Where Y0 and X2 go on: the first word they look at is the one after.
uint8_t y0_after;
uint8_t x2_after;

R61 y0_from(unsigned w) {
  y0_after = static_cast<uint8_t>(w);
  return R61::Y0;
}

R61 S1() {
  hm061_edsw = 0;
  WB = step(CW, 1);
  WC = step(WB, 1);
  return WB >= EOS ? R61::ADVERB : R61::S2;
}

R61 S2() {
  return hmnum(WB) != 45 && In_list(pos(WB), {0xCC, 0x88, 0x8C, 0xD4}) ? R61::ADVERB : R61::S3;
}

R61 S3() {
  if (pos(WB) != 0x50) return R61::S4;
  if (!cw_s()) return R61::ADVERB;
  if (CW == FW) return R61::CONJUNCTION;
  uint8_t at = 0;
  if (!hm::scan_right(at, WB, [](unsigned w) { return bpq(w) == 0xCD || verb(w); }) || bpq(at) == 0xCD)
    return R61::ADVERB;
  return R61::CONJUNCTION;
}

R61 S4() {
  if (bpq(WB) != 0x4C) return R61::S5;
  if (pos(WC) != 0x10 || (A(WB)[B134] & B134_PASTAV)) return R61::PREPOSITION;
  return R61::X;
}

R61 S5() {
  if (A(WB)[B138] & B138_TI) return R61::PREPOSITION;
  if (pos(WC) == 0x60 || pos(WC) == 0xCC) {
    if (hm::first_further_reading(WB, [](unsigned r) { return (A(r)[B138] & B138_TI) != 0; }) !=
        NO_WORD)
      return R61::PREPOSITION;
  }
  return R61::S6;
}

// S6: the noun phrase after a determiner of BPQ 0x3D.
R61 S6() {
  if (bpq(WB) != 0x3D) return R61::S7;
  for (WalkLimit limit{"HMRTN061 noun phrase"}; limit.step();) {
    bool phrase = pos(WC) == 0x10 || In_list(pos(WC), {0x20, 0x28, 0x4C, 0xA0, 0x2C}) ||
                  In_list(hmnum(WC), {9, 38, 21, 32, 33});
    if (!phrase) return R61::S8;
    if ((A(WC)[B132] & B132_TP) || Tst_cat(WC, 0x1740)) return R61::PREPOSITION;
    WC = step(WC, 1);
    if (word_is(WC, "OF")) {
      WB = step(WC, 1);
      return R61::S7;
    }
  }
  return R61::S8;
}

// S7: a month, a period or a time word at WB, over numbers.
R61 S7() {
  for (WalkLimit limit{"HMRTN061 numbers"}; limit.step();) {
    if (bpq(WB) == 0xA2 || (A(WB)[B132] & B132_TP) || Tst_cat(WB, 0x4108) || Tst_cat(WB, 0x1740))
      return R61::PREPOSITION;
    if (pos(WB) != POS_NUM) break;
    WB = step(WB, 1);
  }
  return R61::S8;
}

R61 S8() {
  WB = step(CW, 1);
  WC = step(WB, 1);
  if (word_begins(CW, "AF") && word_is(WB, "THAT") && pos(WC) == 0x60) return R61::PREPOSITION;
  if (pos(WB) == 0x5C) return R61::ADVERB;
  if (pos(WB) == 0x70) return R61::CONJUNCTION;
  if (pos(WB) == 0xD0) {
    uint8_t close = hm::closing_paren(WB);
    if (close <= EOS) return verb(step(close, 1)) ? R61::CONJUNCTION : R61::PREPOSITION;
  }
  return R61::X;
}

// X: the limit of CW's clause, WD from CW + 1 on.
R61 X() {
  for (WD = step(CW, 1);; WD = step(WD, 1)) {
    if (WD > EOS || bpq(WD) == 0xCD) return R61::Y;
    if (pos(WD) == 0x60) {
      uint8_t after = step(WD, 1);
      if (In_list(pos(after), {0x50, 0x64, 0x5C})) {
        uint8_t second = 0;
        for (unsigned i = 1; i <= 6 && after + i < EOS; ++i)
          if (pos(after + i) == 0x60) {
            second = static_cast<uint8_t>(after + i);
            break;
          }
        if (second) {
          WD = second;  // the scan goes on after it
          continue;
        }
      }
      return R61::X2;
    }
    if (pos(WD) == 0x5C || bpq(WD) == 0x7C || hmnum(WD) == 45) return R61::X2;
  }
}

// X2: a clause limit at WD.
R61 X2() {
  if (WD == step(CW, 1)) return R61::PREPOSITION;
  x2_after = step(CW, 1);
  return R61::X2S;
}

// The scan of X2: WP from the word after x2_after up to WD, for a verb or a
// word of routine 80.
R61 X2S() {
  for (WP = step(x2_after, 1); WP <= WD && WP <= EOS; WP = step(WP, 1)) {
    if (verb(WP)) return R61::V;
    if (hmnum(WP) == 80) return R61::W;
  }
  return bpq(WD) == 0x7C || bpq(WD) == 0x5D ? R61::Z : R61::PREPOSITION;
}

// V: a verb at WP before the limit; WD serves the noun look and is put back
// at V2.
R61 V() {
  hm061_wdsave = WD;
  if (!noun(hm::before(WP))) return R61::V2;
  // The run of nouns that ends before WP, not past CW.
  WD = hm::before(WP);
  while (WD > CW + 1u && noun(WD - 1u)) WD = static_cast<uint8_t>(WD - 1u);
  // Left from the word before the run towards CW (CW's current reading
  // included).
  for (unsigned w = hm::before(WD);; --w) {
    if (pos(w) == 0x50) return R61::V2;
    if (w <= CW) return R61::V2;
    if (noun(w)) {
      for (unsigned x = CW + 1u; x <= w; ++x) {
        if (pos(x) == 0x50) return R61::V2;
        if (In_list(pos(x), {0x10, 0x3C, 0x28, 0xA0})) return R61::PREPOSITION;
      }
      return R61::V2;
    }
  }
}

R61 V2() {
  WD = hm061_wdsave;
  if (hmnum(WP) == 3) return R61::V3;
  if (hmnum(WP) == 20) return R61::W;
  return R61::CONJUNCTION;
}

// V3: a noun-or-verb word at WP.
R61 V3() {
  uint8_t at = 0;
  if (!hm::scan_right(at, WP, [](unsigned w) {
        return pos(w) == 0x5C || bpq(w) == 0x7C || verb(w) || hmnum(w) == 25 || hmnum(w) == 195;
      }))
    return R61::PREPOSITION;
  if (pos(at) == 0x5C || bpq(at) == 0x7C) return R61::PREPOSITION;
  if (verb(at)) return R61::CONJUNCTION;
  WP = at;
  return R61::V4;
}

// V4: the noun after CW agrees with the word of routine 25 at WP or not.
R61 V4() {
  if (bpq(WB) != 0x3E) {
    uint8_t found = 0;
    for (unsigned i = 1; i <= 4; ++i) {
      uint8_t w = step(CW, static_cast<int>(i));
      if (w > EOS || w > WP || pos(w) == 0x50) return R61::PREPOSITION;
      if (noun(w)) {
        found = w;
        break;
      }
    }
    if (!found) return R61::PREPOSITION;
    WB = found;
    while (WB < EOS && noun(WB + 1u)) WB = static_cast<uint8_t>(WB + 1u);
  }
  if (A(WB)[B4] & B4_SINGULAR) return hm::resolved(WP) ? R61::PREPOSITION : R61::CONJUNCTION;
  return hmnum(WP) == 25 ? R61::PREPOSITION : R61::CONJUNCTION;
}

// W: a word of routine 80, or a verb of routine 20, at WP.
R61 W() {
  WA = step(WP, -1);
  if (pos(WA) == 0x84) return R61::PREPOSITION;
  if (pos(WA) == 0x3C || pos(WA) == 0x50) {
    if (WP >= WD) return R61::PREPOSITION;
    x2_after = WP;
    return R61::X2S;
  }
  if (!(A(WP)[B6] & B6_ATRAN)) return R61::V3;
  WA = step(WP, 1);
  if (pos(WA) == 0x50) {
    if (WP >= WD) return R61::PREPOSITION;
    x2_after = WP;
    return R61::X2S;
  }
  return WA >= WD ? R61::PREPOSITION : R61::V3;
}

// Y: no clause limit before the end of the sentence.
R61 Y() {
  if (bpq(WB) == 0x65 || bpq(WB) == 0x60) return R61::Y1;
  if (bpq(WB) == 0x66) return R61::Y2;
  uint8_t at = 0;
  if (hm::scan_right(at, CW, [](unsigned w) { return bpq(w) == 0x65; })) {
    WP = at;
    return R61::Y3;
  }
  return y0_from(WB);
}

// Y0: the verb search, WD from the word after y0_after.
R61 Y0() {
  for (WD = step(y0_after, 1); WD <= EOS; WD = step(WD, 1)) {
    if (verb(WD)) return R61::Y4;
    if (pos(WD) == 0xD0) {
      uint8_t close = hm::closing_paren(WD);
      if (close > EOS) return R61::PREPOSITION;
      WD = close;
      continue;
    }
    if (pos(WD) == 0xD4) {
      bool open = false;
      for (unsigned w = hm::before(WD); w >= CW && w != WORD_ZERO; --w)
        if (pos(w) == 0xD0) {
          open = true;
          break;
        }
      if (!open) return R61::PREPOSITION;
    }
  }
  return R61::PREPOSITION;
}

// Y1: WB of BPQ 0x65 or 0x60.
R61 Y1() {
  for (WalkLimit limit{"HMRTN061 coordination"}; limit.step();) {
    if (hmnum(WC) == 74) return R61::Y5;
    if (pos(WC) != 0x50) return R61::ADVERB;
    if (hm::first_further_reading(WC, [](unsigned r) { return pos(r) == 0x30; }) == NO_WORD)
      return R61::PREPOSITION;
    uint8_t after = step(WC, 1);
    if (In_list(pos(after), {0x3C, 0x28, 0xA0, 0x20, 0x4C, 0x38, 0x10})) return R61::PREPOSITION;
    if (pos(after) == 0x64) {
      WC = step(after, 1);
      continue;
    }
    if (pos(after) == 0x60 && pos(step(after, 1)) == 0x64) {
      WC = step(after, 2);
      continue;
    }
    return R61::ADVERB;
  }
  return R61::ADVERB;
}

// Y5: a coordinator class word or a verb after WC.
R61 Y5() {
  uint8_t at = 0;
  if (hm::scan_right(at, WC, [](unsigned w) { return bpq(w) == 0x65; })) {
    WP = at;
    return R61::Y3;
  }
  if (!hm::scan_right(WP, WC, verb)) return R61::PREPOSITION;
  return R61::Y6;
}

// Y6: a verb at WP.
R61 Y6() {
  for (WalkLimit limit{"HMRTN061 verbs"}; limit.step();) {
    uint8_t b = hm::before(WP);
    if (hmnum(b) != 69 && hmnum(b) != 78) break;
    if (!hm::scan_right(WP, WP, verb)) return R61::PREPOSITION;
  }
  return hmnum(WP) == 3 ? R61::PREPOSITION : R61::CONJUNCTION;
}

// Y3: a BPQ 0x65 word at WP.
R61 Y3() {
  WA = step(WP, -1);
  WC = step(WP, 1);
  if (pos(WA) == pos(WC)) {
    WC = step(WC, 1);
    if (verb(WC)) return R61::CONJUNCTION;
    return cw_s() ? y0_from(WB) : R61::PREPOSITION;
  }
  uint8_t at = 0;
  if (hm::scan_right(at, CW, [](unsigned w) { return verb(w) || bpq(w) == 0x65; }) && verb(at) &&
      bpq(at) != 0x65) {
    WP = at;
    return R61::Y6;
  }
  return cw_s() ? y0_from(WB) : R61::PREPOSITION;
}

// Y2: WB of BPQ 0x66.
R61 Y2() {
  WB = step(WB, 1);
  if (pos(WB) == 0x50) return R61::PREPOSITION;
  if (pos(WB) != 0x30 && !(hmnum(WB) == 57 && !hm::resolved(WB))) return R61::ADVERB;
  return hm::pos_among_right(WB, 3, 0x50) ? R61::PREPOSITION : R61::ADVERB;
}

// Y4: the verb found at WD.
R61 Y4() {
  WA = step(WD, -1);
  if (pos(WA) == 0x64) return y0_from(WD);  // Y4.1
  bool noun_like = WD == EOS - 1u && In_list(hmnum(WD), {3, 5, 25}) &&
                   (pos(WA) == 0x3C || pos(WA) == 0x28 || (pos(WA) == 0x20 && hmnum(WA) == 0));
  if (!noun_like && cw_s()) return R61::CONJUNCTION;  // Y4.2
  return R61::Y8;
}

// Y8 has no "otherwise": what it does not decide goes on to Y9.
R61 Y8() {
  if (!no_routine(WD)) {
    if (In_list(pos(WA), {0x3C, 0x28, 0x50, 0x20})) return y0_from(WD);
    if (ed_form(WD)) {
      hm061_edsw = 1;
      if (A(WB)[B133] & B133_MOTN) return R61::PREPOSITION;
      if (pos(WB) == POS_NUM && (A(WC)[B133] & B133_MOTN)) return R61::PREPOSITION;
    }
  }
  return R61::Y9;
}

// Y9: past the run of finite verbs from WD + 1, a further verb.
R61 Y9() {
  WD = step(WD, 1);
  while (WD <= EOS && bpq(WD) == 0x04) WD = step(WD, 1);
  if (WD >= EOS) return R61::Y11;
  if (!hm::scan_right(WP, WD, [](unsigned w) { return bpq(w) == 0xCD || verb(w); }) || bpq(WP) == 0xCD)
    return R61::Y11;
  return R61::Y12;
}

// Y11: a verb before CW.
R61 Y11() {
  if (CW == FW) return R61::PREPOSITION;
  unsigned from = CW;
  for (WalkLimit limit{"HMRTN061 left scan"}; limit.step();) {
    if (!hm::scan_left(WP, from, [](unsigned w) {
          return pos(w) == 0x5C || bpq(w) == 0x7C || verb(w) || pos(w) == 0x64;
        }))
      return R61::PREPOSITION;
    if (pos(WP) == 0x5C || bpq(WP) == 0x7C) return R61::PREPOSITION;
    if (verb(WP)) return R61::Y12;
    if (pos(hm::before(WP)) == 0x60) return R61::PREPOSITION;
    if (WP < 2) return R61::PREPOSITION;
    from = WP - 1u;  // resumes two words left of the coordinator
  }
  return R61::PREPOSITION;
}

R61 Y12() {
  if (!hm061_edsw || (A(WP)[B3] & B3_PA)) return R61::CONJUNCTION;
  return R61::PREPOSITION;
}

// Z: a relative or a BPQ 0x5D word at the limit WD.
R61 Z() {
  for (WD = step(WD, 1); WD <= EOS; WD = step(WD, 1)) {
    if (bpq(WD) == 0xCD) return R61::PREPOSITION;
    if (verb(WD)) {
      if (ed_form(WD) && In_list(pos(hm::before(WD)), {0x3C, 0x28, 0x50, 0x20})) continue;
      return y0_from(WD);
    }
  }
  return R61::PREPOSITION;
}

// ---- outcomes ------------------------------------------------------------------

R61 ADVERB() {
  hm::choose(0x30);
  return R61::DONE;
}

R61 PREPOSITION() {
  hm::choose(0x50);
  return R61::DONE;
}

R61 CONJUNCTION() {
  hm::choose(0x5C);
  return R61::DONE;
}

STEP_DISPATCH(R61, R61_STEPS)

// A spent budget ends the routine without a choice.
const StepProc<R61> r61_proc =
    step_proc<R61>("HMRTN061", [](R61 l) { return l == R61::DONE; }, R61::DONE);

}  // namespace

const char* hmrtn061_label(int label) { return label_name(static_cast<R61>(label)); }

int HMRTN061() {
  run_steps(r61_proc, R61::S1);
  return 0;
}
