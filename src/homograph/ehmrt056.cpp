// HMRTN056: adverb or preposition for the particles ABOUT, DOWN, UP, OVER,
// BELOW, ABOVE, the BETW... words and their like (HE SAT DOWN / HE WALKS
// DOWN THE ROAD). In the first pass a word with the SETADV request becomes
// an adverb at once; in the second the request is judged against the word
// before CW and dropped (B54 &= 0xBF) where it does not stand, and rules 5
// to 33 decide, the first that holds deciding. Reached from the driver and
// by hand-over from routines 67 and 68.
//
// Steps S1 to S33 (S3 is the restart point S: WC and WD are taken again
// from the WB of the moment), blocks T, U (U2 to U4), A, B, C, K, J (J2),
// D, E, G and H. C, K and D move WB right and restart at S; the step budget
// ends the routine without a choice should they ever go round.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"
#include "steps.h"

namespace {

#define R56_STEPS(X)                                                                         \
  X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S7) X(S8) X(S9) X(S10) X(S11) X(S12) X(S13) X(S14) \
  X(S15) X(S16) X(S17) X(S18) X(S19) X(S20) X(S21) X(S22) X(S23) X(S24) X(S25) X(S26)     \
  X(S27) X(S28) X(S29) X(S30) X(S31) X(S32) X(S33) X(T) X(U) X(U2) X(U3) X(U4) X(A) X(B)  \
  X(C) X(K) X(J) X(J2) X(D) X(E) X(G) X(H) X(ADVERB) X(PREPOSITION)
#define R56_EXITS(X) X(DONE)

STEP_LABELS(R56, R56_STEPS, R56_EXITS)

using namespace hm;

bool cw_is(const char* t) { return word_is(CW, t); }
bool cw_about() { return cw_is("ABOUT"); }
bool setadv() { return A(CW)[B54] & B54_SETADV; }
bool rel(unsigned w) { return bpq(w) == 0x7C; }

R56 r56_S1() { return !HM2SW && setadv() ? R56::ADVERB : R56::S2; }

// 2: WB after CW, past a parenthesised group.
R56 r56_S2() {
  WB = step(CW, 1);
  if (pos(WB) == 0xD0) {
    uint8_t close = hm::closing_paren(WB);
    if (close > EOS) return R56::ADVERB;
    WB = step(close, 1);
  }
  WA = step(CW, -1);
  return R56::S3;
}

// S: the words after WB.
R56 r56_S3() {
  WC = step(WB, 1);
  WD = step(WC, 1);
  return R56::S4;
}

// 4: the SETADV request judged against the word before CW.
R56 r56_S4() {
  if (!setadv()) return R56::S5;
  if (In_list(bpq(WA), {0x04, 0x48, 0x4C})) return R56::ADVERB;
  if (bpq(WA) == 0x38 && pos(hm::non_adverb_left(WA)) != 0x10) return R56::ADVERB;
  if (pos(WA) == 0x64 && pos(hm::before(WA)) == 0x30) return R56::ADVERB;
  hm::drop_setadv(CW);
  return R56::S5;
}

// 5: a number after CW.
R56 r56_S5() {
  if (pos(WB) != POS_NUM) return R56::S6;
  if (bpq(WB) == 0x1F) return R56::PREPOSITION;
  uint8_t left = pos(hm::non_adverb_left(WA));
  if (pos(WA) == 0x10 || (pos(WA) == 0x38 && In_list(left, {0x40, 0x44, 0x84, 0x88, 0x10}))) {
    if (!hm::noun_group_after(WB)) return R56::PREPOSITION;
    if (!(A(WP)[B132] & B132_TP) && !Tst_cat(WP, 0x2802)) return R56::PREPOSITION;
  }
  if (cw_about()) return R56::ADVERB;
  uint8_t adv = hm::first_reading(CW, [](unsigned r) { return pos(r) == 0x30; });
  if (adv != NO_WORD && (A(adv)[B131] & B131_ADVNUM)) return R56::ADVERB;
  return R56::S6;
}

R56 r56_S6() { return CW == FW ? R56::T : R56::S7; }

R56 r56_S7() {
  if (pos(WA) != 0xD0) return R56::S8;
  if (pos(WB) != 0xD4) return R56::T;
  return pos(hm::before(WA)) == 0x50 ? R56::PREPOSITION : R56::ADVERB;
}

R56 r56_S8() { return pos(WA) == 0x3C || pos(WA) == 0x28 ? R56::ADVERB : R56::S9; }

// 9: after a modal; rule 10 does not apply there.
R56 r56_S9() {
  if (pos(WA) != 0x08) return R56::S10;
  if (cw_about()) {
    if (pos(WB) == 0x44) return R56::ADVERB;
    if (bpq(WB) == 0x04) return hmnum(WB) <= 19 ? R56::ADVERB : R56::PREPOSITION;
  }
  return R56::S11;
}

R56 r56_S10() { return pos(WB) == 0xD4 ? R56::ADVERB : R56::S11; }
R56 r56_S11() {
  return hmnum(WB) == 45 || hmnum(WB) == 41 || word_is(WB, "HOW") ? R56::PREPOSITION : R56::S12;
}
R56 r56_S12() { return In_list(pos(WB), {0xCC, 0xC0, 0xC4}) ? R56::U : R56::S13; }
R56 r56_S13() { return pos(WB) == 0x5C ? R56::B : R56::S14; }
R56 r56_S14() { return hmnum(WB) == 72 ? R56::A : R56::S15; }
R56 r56_S15() { return hmnum(WB) == 36 ? R56::PREPOSITION : R56::S16; }
R56 r56_S16() {
  if (pos(WB) != 0x50) return R56::S17;
  return word_is(WB, "ABOUT") ? R56::PREPOSITION : R56::ADVERB;
}
R56 r56_S17() { return pos(WB) == 0x64 ? R56::C : R56::S18; }
R56 r56_S18() { return pos(WB) == 0x60 ? R56::K : R56::S19; }
R56 r56_S19() { return pos(WB) == POS_NUM ? R56::J : R56::S20; }
R56 r56_S20() {
  if ((cw_is("DOWN") || cw_is("UP")) && (pos(WB) == 0x3C || pos(WB) == 0x10) &&
      (A(WA)[B6] & 0x0C))
    return R56::PREPOSITION;
  return R56::S21;
}
R56 r56_S21() { return bpq(WB) == 0x3E ? R56::J : R56::S22; }
R56 r56_S22() {
  if (hmnum(WB) != 47 || pos(WC) != 0x50) return R56::S23;
  if (pos(WA) != 0x50) return R56::PREPOSITION;
  return cw_about() ? R56::ADVERB : R56::PREPOSITION;
}
R56 r56_S23() { return pos(WB) == 0x30 ? R56::D : R56::S24; }
R56 r56_S24() {
  if (hmnum(WB) != 57) return R56::S25;
  if (hm::resolved(WB)) return R56::A;
  return In_list(pos(WC), {0x70, 0x78, 0x24, 0x3C, 0x28}) ? R56::ADVERB : R56::D;
}
R56 r56_S25() { return pos(WB) == 0x20 ? R56::A : R56::S26; }
R56 r56_S26() {
  if (!word_is(WB, "ENOUGH")) return R56::S27;
  if (cw_about()) return R56::ADVERB;
  return pos(WC) == 0x10 ? R56::PREPOSITION : R56::ADVERB;
}
R56 r56_S27() { return word_is(WB, "AS") ? R56::E : R56::S28; }
R56 r56_S28() {
  if (hmnum(WB) != 27) return R56::S29;
  if (!word_is(WB, "MAY")) return R56::ADVERB;
  if (A(WB)[B105] & B105_CAPITAL) return R56::PREPOSITION;
  return pos(WC) == POS_NUM ? R56::PREPOSITION : R56::S29;
}
R56 r56_S29() { return pos(WB) == 0x08 || pos(WB) == 0xA8 ? R56::ADVERB : R56::S30; }
R56 r56_S30() { return pos(WA) == 0x30 ? R56::G : R56::S31; }
R56 r56_S31() {
  if (bpq(WB) != 0x04) return R56::S32;
  if (hm::one_of(hmnum(WB), {0, 1, 255})) return R56::ADVERB;
  if (hm::resolved(WB)) return R56::ADVERB;
  if (In_list(hmnum(WB), {20, 21}) && pos(WC) == 0x50) return R56::ADVERB;
  return R56::H;
}
R56 r56_S32() { return pos(WB) == 0x70 ? R56::ADVERB : R56::S33; }
R56 r56_S33() { return R56::PREPOSITION; }

// T: CW at the sentence start, or after an opening parenthesis that does
// not close right after it. The characters are compared as bytes.
R56 r56_T() {
  std::string_view t = word_text(WB);
  bool plain = !t.empty() && static_cast<unsigned char>(t.front()) <= 'Z' &&
               static_cast<unsigned char>(t.back()) <= 'Z';
  if (pos(WB) != POS_NUM && !word_is(WB, "HALF") && !(A(WC)[B132] & B132_TP) && plain)
    return R56::PREPOSITION;
  if (cw_about()) return R56::ADVERB;
  return A(CW)[B138] & B138_DEG ? R56::ADVERB : R56::PREPOSITION;
}

// U: the end punctuation, a date or a 0xC4 word after CW. The relative
// found is kept in WC.
R56 r56_U() {
  uint8_t q = 0;
  if (!hm::scan_left(q, CW, [](unsigned w) { return pos(w) == 0x5C || rel(w); }) ||
      pos(q) == 0x5C)
    return R56::ADVERB;
  WC = q;
  return R56::U2;
}

R56 r56_U2() {
  if (pos(WC) != 0x80 && pos(WC) != 0x28) {
    WP = step(WC, 1);
    return R56::U3;
  }
  if (!hm::noun_group_after(WC)) return R56::U4;
  WP = step(WP, 1);
  if (word_is(WC, "WHAT") && bpq(step(WC, 1)) == 0x3E && word_is(WP, "TO") && pos(WA) == 0x10)
    return pos(CW) == 0x50 || cw_about() ? R56::PREPOSITION : R56::ADVERB;
  return R56::U3;
}

R56 r56_U3() {
  while (WP <= EOS && pos(WP) == 0x30) WP = step(WP, 1);
  return hm::verb(WP) ? R56::ADVERB : R56::U4;
}

R56 r56_U4() {
  uint8_t gov = A(hm::non_adverb_left(CW))[B6];
  if (!(gov & 0x0F) || (gov & 0x03)) return R56::PREPOSITION;
  return R56::ADVERB;
}

// A: an adjective or a word of routine 72 or 57 after CW.
R56 r56_A() {
  if (!cw_about()) return R56::PREPOSITION;
  return pos(WC) == 0x6C || pos(WC) == 0x50 ? R56::ADVERB : R56::PREPOSITION;
}

// B: a subordinating conjunction after CW (BETWEEN ... AND).
R56 r56_B() {
  if (!word_begins(CW, "BETW")) return R56::ADVERB;
  uint8_t at = 0;
  if (!hm::scan_right(at, WB, [](unsigned w) { return pos(w) == 0x5C; })) return R56::ADVERB;
  if (word_text(at) != word_text(WB)) return R56::ADVERB;
  return pos(at - 1u) == 0x64 ? R56::PREPOSITION : R56::ADVERB;
}

// C: a coordinator after CW.
R56 r56_C() {
  if (In_list(hmnum(WC), {27, 38, 43, 44})) {
    WB = step(WC, 1);
    return R56::S3;
  }
  if (pos(WC) == 0x50) return R56::PREPOSITION;
  if (pos(WA) != pos(WC)) return R56::ADVERB;
  if (hmnum(WD) == 56)
    return In_list(pos(step(WD, 1)), {0x3C, 0x28, 0x20, 0x10}) ? R56::PREPOSITION : R56::ADVERB;
  return pos(WD) == 0x50 ? R56::PREPOSITION : R56::ADVERB;
}

// K: a comma-class word after CW.
R56 r56_K() {
  if (pos(WA) == 0x60 && pos(WC) == 0x64) {
    WB = WC;
    WC = step(WB, 1);
    return R56::C;
  }
  uint8_t q = 0;
  if (hm::scan_left(q, CW, rel)) {
    if (pos(hm::before(q)) != 0x60) return R56::C;
    if (A(WA)[B6] & B6_ATRAN) return R56::ADVERB;
    return hm::verb(step(q, 1)) ? R56::ADVERB : R56::PREPOSITION;
  }
  if (pos(WC) != 0x50) return R56::ADVERB;
  if (word_is(WC, "TO") && bpq(WD) == 0x04) return R56::ADVERB;
  uint8_t comma = 0;
  if (hm::scan_right(comma, WB, [](unsigned w) { return pos(w) == 0x60; })) {
    WB = step(comma, 1);
    WA = step(CW, -1);
    return R56::S3;
  }
  if (pos(WD) != 0x64) return R56::ADVERB;
  return pos(step(WD, 1)) == 0x50 ? R56::PREPOSITION : R56::ADVERB;
}

// J: a number or a BPQ 0x3E word after CW.
R56 r56_J() {
  const AA& c = A(WC);
  if (!(c[B11] & B11_QUAN) && !(c[B132] & B132_TP) &&
      !In_list(pos(WC), {0x2C, 0xA0, 0x60, 0xCC, 0x64, 0x5C})) {
    if (pos(WA) == 0x50) return R56::ADVERB;
    if (bpq(WB) != 0x1D && !word_is(WC, "TIMES")) return R56::PREPOSITION;
  }
  return R56::J2;
}

R56 r56_J2() {
  if (cw_about() || cw_is("OVER")) return R56::ADVERB;
  if (A(CW)[B138] & B138_DEG) return R56::ADVERB;
  if (pos(WD) == 0x30 && (A(WD)[B138] & B138_TI)) return R56::ADVERB;
  return R56::PREPOSITION;
}

// D: WB steps over adverbs and the tests restart at S.
R56 r56_D() {
  do WB = step(WB, 1);
  while (WB <= EOS && pos(WB) == 0x30);
  return WB <= EOS ? R56::S3 : R56::J2;
}

// E: AS after CW (ABOUT AS BIG AS ...).
R56 r56_E() {
  if (pos(WC) != 0x28 && pos(WC) != 0x20) return R56::ADVERB;
  for (unsigned i = 1; i <= 3 && WC + i <= EOS; ++i) {
    unsigned w = WC + i;
    if (word_is(w, "AS")) return pos(w - 1u) == 0x10 ? R56::PREPOSITION : R56::ADVERB;
  }
  return R56::ADVERB;
}

// G: an adverb before CW.
R56 r56_G() {
  WA = step(WA, -1);
  if (word_is(WA, "TO")) return R56::PREPOSITION;
  if (In_list(pos(WA), {0x50, 0x3C, 0x28})) return R56::ADVERB;
  if (!be_form(WA)) return R56::PREPOSITION;
  return In_list(pos(WB), {0x04, 0x08, 0x54}) ? R56::ADVERB : R56::PREPOSITION;
}

// H: a finite verb after CW.
R56 r56_H() {
  if (pos(WC) != 0x3C && pos(WC) != 0x28) {
    if (hmnum(WC) == 45 && pos(WA) == 0x10 && (cw_is("BELOW") || cw_is("ABOVE")))
      return R56::ADVERB;
    return R56::PREPOSITION;
  }
  uint8_t at = 0;
  if (pos(WA) == 0x04)
    return hm::scan_left(at, step(WB, 2), rel) ? R56::ADVERB : R56::PREPOSITION;
  if (In_list(pos(WA), {0x48, 0x4C, 0x38})) {
    WD = hm::non_adverb_left(WA);
    if (pos(WD) != 0x08 && !In_list(bpq(WD), {0x04, 0x48, 0x4C, 0x38})) return R56::ADVERB;
    return hm::scan_left(at, WD, rel) ? R56::ADVERB : R56::PREPOSITION;
  }
  return R56::ADVERB;
}

R56 r56_ADVERB() {
  hm::choose(0x30);
  return R56::DONE;
}

R56 r56_PREPOSITION() {
  hm::choose(0x50);
  return R56::DONE;
}

// The step of label L is r56_L, since a step A() would hide the area
// accessor A(); so the dispatch is written out.
R56 r56_step(R56 l) {
  switch (l) {
#define R56_CASE(s) \
  case R56::s:      \
    return r56_##s();
    R56_STEPS(R56_CASE)
#undef R56_CASE
    case R56::DONE: break;
  }
  return R56::DONE;
}

// A spent budget ends the routine without a choice.
const StepProc<R56> r56_proc{"HMRTN056", r56_step, [](R56 l) { return l == R56::DONE; },
                             R56::DONE, label_name};

}  // namespace

const char* hmrtn056_label(int label) { return label_name(static_cast<R56>(label)); }

int HMRTN056() {
  run_steps(r56_proc, R56::S1);
  return 0;
}
