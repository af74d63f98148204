// emrt101: the past-form sub-routine of HMRTN020. For an -ED form that
// routine hands over, it decides between the finite verb in the past tense
// (HMVERB) and the past participle (HMPART) by the verb of CW's clause to
// the left, the words after CW and coordinated verbs; or, when a later
// finite verb may be the clause's predicate, it chooses nothing and answers
// 1 with WP on that verb, and HMRTN020 runs its tests again from there.
//
// Blocks A (entry) to J as labelled steps: B the left scan for the clause's
// verb (its resume label B_SCAN goes on with the word before WP), C a past
// participle found by it, D the word before that participle, E the words
// after CW, F the right scan for a later verb (F2_SCAN goes on after WP), G
// a verb governing the participle's neighbourhood, H a verb found by the
// left scan, I a finite verb at WP, J the word after CW.
//
// It reads CONJSW/CONJWP, TRANSSW and VBSAVE as routine 20 left them, and
// the pointers WA to WD and WP. Its relative flag is ARTSCANSW, cleared at
// entry and left for routine 20's second run. No record byte is written but
// through the choice.
#include "homograph/emrt101.h"

#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "messages.h"
#include "steps.h"

namespace {

#define E101_STEPS(X)                                                                     \
  X(A1) X(A2) X(A3) X(A4) X(A5) X(A6) X(A7) X(A8)                                         \
  X(B_SCAN) X(B4)                                                                         \
  X(C1) X(C2) X(C3) X(C4)                                                                 \
  X(D1) X(D2) X(D3) X(D4) X(D5) X(D6) X(D7) X(D8)                                         \
  X(E1) X(E2) X(E3) X(E4) X(E5) X(E6) X(E7) X(E8) X(E9) X(E10) X(E11) X(E12) X(E13)       \
  X(F1) X(F2) X(F2_SCAN) X(F3)                                                            \
  X(G1) X(G2) X(G3) X(G4) X(G5)                                                           \
  X(H1) X(H2) X(H3) X(H4) X(H5)                                                           \
  X(I1) X(I2) X(I3) X(I4) X(I5) X(I6)                                                     \
  X(J1) X(J2) X(J3) X(J4) X(J5) X(J6) X(J7) X(J8) X(J9) X(J10) X(J11) X(J12)              \
  X(VERB) X(PART)
#define E101_EXITS(X) X(AGAIN) X(DONE)

STEP_LABELS(E101, E101_STEPS, E101_EXITS)

using namespace hm;

bool cw_b6(uint8_t m) { return A(CW)[B6] & m; }
// x moves over adverbs (POS 0x30): the word at x is looked at first.
uint8_t left_over_adverbs(uint8_t x) {
  while (x >= FW && pos(x) == 0x30) x = pv(x);
  return x;
}
uint8_t right_over_adverbs(uint8_t x) {
  while (x <= EOS && pos(x) == 0x30) x = nx(x);
  return x;
}
// One of the n words before w (not below FW) is the text t.
bool text_in_words_before(unsigned w, unsigned n, const char* t) {
  for (unsigned k = 1; k <= n && w >= k && w - k >= FW; ++k)
    if (word_is(w - k, t)) return true;
  return false;
}

// ---- block A: entry ----------------------------------------------------------------

E101 A1() {
  dbg_printf("Entering emrt101 CW=%02x WA=%02x WB=%02x WC=%02x\n", CW, WA, WB, WC);
  ARTSCANSW = 0;
  return E101::A2;
}
E101 A2() { return CONJSW ? E101::I1 : E101::A3; }
E101 A3() {
  if (pos_in(WA, {0x64, 0x60}) && pos(WB) == 0x38 && (A(WB)[B50] & B50_QUEST)) return E101::PART;
  return E101::A4;
}
E101 A4() { return pos_in(WA, {0, 0xE4, 0xC0, 0xC4, 0x60}) ? E101::J1 : E101::A5; }
E101 A5() { return pos(WB) == 0x04 ? E101::VERB : E101::A6; }
E101 A6() { return pos_in(WC, {0x8C, 0x58, 0x54}) ? E101::PART : E101::A7; }
E101 A7() {
  if (pos_in(WB, {0x38, 0x20})) {
    WC = left_over_adverbs(WC);
    if (!pos_in(WC, {0x40, 0x44, 0x88, 0x10})) return E101::PART;
  }
  return E101::A8;
}
E101 A8() {
  WP = CW;
  SCANCNT = 1;
  return E101::B_SCAN;
}

// ---- block B: the left scan for the verb of CW's clause -------------------------------

// Goes on with the word before WP.
E101 B_SCAN() {
  while (WP > FW) {
    WP = static_cast<uint8_t>(WP - 1u);
    ++SCANCNT;
    if (pos_in(WP, {0x5C, 0xC4, 0xC0}) || bpq(WP) == 0x7C) return E101::B4;
    if (pos(WP) == 0x38) return E101::C1;
    if (pos_in(WP, {0x04, 0x08}) || bpq(WP) == 0x04) return E101::H1;
  }
  WP = WORD_ZERO;
  return E101::B4;
}
E101 B4() { return ARTSCANSW ? E101::H3 : E101::PART; }

// ---- block C: a past participle at WP --------------------------------------------------

E101 C1() {
  WD = nx(WP);
  if (!noun(WD)) return E101::C2;
  WD = pv(WP);
  if (pos(WD) == 0x30) WD = pv(WD);
  if (pos_in(WD, {0x40, 0x44, 0x54, 0x58})) return E101::PART;
  if (pos(WD) == 0x60) {
    WD = nx(CW);
    if (noun(WD)) return E101::PART;
  }
  return E101::B_SCAN;
}
E101 C2() {
  WD = right_over_adverbs(WD);
  if (pos(WD) != 0x50) return E101::C3;
  WD = pv(WP);
  if (!pos_in(WD, {0x10, 0xA0})) return E101::D1;
  if (cw_b6(B6_AINT)) return E101::B_SCAN;
  WD = nx(CW);
  if (pos_in(WD, {0x50, 0xCC, 0x60})) return E101::PART;
  if (pos(WD) == 0x30) return E101::E1;
  if (hm_in(WD, {57, 9})) return E101::E6;
  return E101::B_SCAN;
}
E101 C3() {
  if (WP == WB && noun(WC)) {
    WD = nx(CW);
    if (noun(WD) || hm_in(WD, {3, 5, 25})) return E101::B_SCAN;
  }
  return E101::C4;
}
E101 C4() {
  WD = pv(WP);
  return E101::D1;
}

// ---- block D: the word before the participle (at WD) ------------------------------------

E101 D1() {
  WD = left_over_adverbs(WD);
  return pos_in(WD, {0x40, 0x44, 0x88, 0x10, 0x24}) ? E101::D2 : E101::PART;
}
E101 D2() {
  WD = right_over_adverbs(nx(CW));
  return article(WD) ? E101::B_SCAN : E101::D3;
}
E101 D3() {
  if (hmnum(WD) == 45 && (A(CW)[B7] & B7_NCO) && !text_in_words_before(WP, 4, "IT"))
    return E101::VERB;
  return E101::D4;
}
E101 D4() {
  if (hmnum(WD) != 45 && word_begins(WD, "HOW") && !(A(CW)[B7] & B7_GOADJ)) return E101::VERB;
  return E101::D5;
}
E101 D5() {
  WD = left_over_adverbs(pv(WP));
  return pos_in(WD, {0x44, 0x88}) ? E101::G1 : E101::D6;
}
E101 D6() { return A(WD)[B3] & B3_PR ? E101::PART : E101::D7; }
E101 D7() { return cw_b6(B6_AINT) ? E101::G1 : E101::D8; }
E101 D8() {
  WD = CW;
  return E101::E1;
}

// ---- block E: the words after CW (WD walks right) ------------------------------------------

E101 E1() {
  WD = nx(WD);
  return E101::E2;
}
E101 E2() { return article(WD) ? E101::VERB : E101::E3; }
E101 E3() { return pos_in(WD, {0x60, 0x08}) || WD >= EOS ? E101::PART : E101::E4; }
E101 E4() {
  if (bpq(WD) != 0x04) return E101::E5;
  return hm_in(WD, {20, 21}) ? E101::VERB : E101::PART;
}
E101 E5() { return pos(WD) == 0x30 ? E101::E1 : E101::E6; }
E101 E6() {
  if (!hm_in(WD, {57, 47, 9})) return E101::E7;
  return resolved(WD) ? E101::F1 : E101::E1;
}
E101 E7() {
  if (pos(WD) != 0x50) return E101::E8;
  uint8_t x = pv(WP);
  while (word_is(x, "BOTH") || word_is(x, "ALL")) x = pv(x);
  return A(x)[B3] & B3_PA ? E101::E13 : E101::PART;
}
E101 E8() {
  if (pos(WD) != POS_NUM) return E101::E9;
  WD = nx(WD);
  return A(WD)[B132] & B132_TP ? E101::E1 : E101::F1;
}
E101 E9() {
  if (pos(WD) != 0xD0) return E101::E10;
  uint8_t close = hm::closing_paren(WD);
  if (close > EOS) return E101::PART;
  WD = close;
  return E101::E1;
}
E101 E10() {
  if (!noun(WD)) return E101::E11;
  WD = nx(WD);
  WP = nx(WP);
  if (word_text(WD) == word_text(WP)) return E101::PART;
  if (WD < EOS || pos(WB) == 0x60) {
    WD = pv(WD);
    return E101::F1;
  }
  return E101::PART;
}
E101 E11() {
  if (pos(WD) != 0x4C) return E101::E12;
  WP = nx(WD);
  if (article(WP) || ((A(WD)[B134] & B134_PASTAV) && A(WD)[B135] == 0)) return E101::E13;
  return E101::F1;
}
E101 E12() { return E101::F1; }
E101 E13() { return cw_b6(B6_ASO | B6_AINT) ? E101::VERB : E101::PART; }

// ---- block F: the right scan for a verb after CW's group -----------------------------------

E101 F1() {
  WP = WD;
  return E101::F2;
}
E101 F2() {
  SCANCNT = 1;
  return E101::F2_SCAN;
}
// Goes on with the word after WP.
E101 F2_SCAN() {
  while (WP <= EOS) {
    WP = nx(WP);
    if (WP > EOS) break;
    ++SCANCNT;
    if (pos_in(WP, {0x5C, 0x60, 0xC4}) || bpq(WP) == 0x7C) return E101::VERB;
    if (pos(WP) == 0x64) return E101::F3;
    if (pos(WP) == 0x08) return E101::PART;
    if (bpq(WP) == 0x04) return pos(WB) == 0x60 ? E101::PART : E101::AGAIN;
    if (hmnum(WP) == 78) {
      hm020_prev_noun_test();
      if (PREVNOUNSW) return E101::VERB;
      SCANCNT = 1;
    }
  }
  return E101::VERB;
}
E101 F3() {
  if (pos(WB) == 0x60) return pos(pv(WP)) == 0x60 ? E101::VERB : E101::F2_SCAN;
  WP = right_over_adverbs(nx(WP));
  if (bpq(WP) != 0x04) return E101::VERB;
  WP = nx(WP);
  if (!pos_in(WP, {0x3C, 0x28, 0x20, 0xA0})) return E101::VERB;
  return noun(WD) ? E101::PART : E101::VERB;
}

// ---- block G: a verb governing the participle's neighbourhood --------------------------------

E101 G1() { return cw_b6(B6_AINT) ? E101::B_SCAN : E101::G2; }
E101 G2() { return WB != WP ? E101::PART : E101::G3; }
E101 G3() {
  WD = pv(WP);
  return noun(WD) ? E101::PART : E101::G4;
}
E101 G4() {
  WD = nx(CW);
  return pos_in(WD, {0x10, 0x20}) ? E101::G5 : E101::PART;
}
E101 G5() {
  for (WP = nx(CW); WP <= EOS; WP = nx(WP))
    if (verb_stop(WP)) return E101::PART;
  return E101::VERB;
}

// ---- block H: a verb found by the left scan (WP on it) ---------------------------------------

E101 H1() {
  WPSAVE = WP;
  return hm::scan_left(WP, WP, [](unsigned w) { return bpq(w) == 0x7C; }) ? E101::H2 : E101::H3;
}
// The relative at WP.
E101 H2() {
  if (pos(pv(WP)) == 0x60 && pos(WB) != 0x60) return E101::H3;
  ARTSCANSW = 1;
  return E101::B_SCAN;
}
E101 H3() {
  WP = WPSAVE;
  return pos_in(WP, {0x04, 0x08}) ? E101::I1 : E101::H4;
}
E101 H4() { return article(WD) ? E101::VERB : E101::H5; }
E101 H5() { return E101::PART; }

// ---- block I: a finite verb at WP -----------------------------------------------------------

E101 I1() { return (A(WP)[B3] & B3_PA) && pos(WP) != 0x08 ? E101::J1 : E101::I2; }
E101 I2() { return hm_in(CW, {4, 7, 19}) || article(WD) ? E101::VERB : E101::I3; }
E101 I3() { return pos_in(WD, {0x5C, 0xCC}) ? E101::I4 : E101::PART; }
E101 I4() { return CONJSW ? E101::I5 : E101::VERB; }
E101 I5() {
  for (WC = pv(CONJWP); WC >= FW && WC != WORD_ZERO; WC = pv(WC)) {
    if (WC < WP) return E101::VERB;
    if (bpq(WC) == 0x38) return E101::I6;
  }
  return E101::VERB;
}
E101 I6() {
  WC = left_over_adverbs(pv(WC));
  return pos_in(WC, {0x40, 0x44, 0x88, 0x8C}) ? E101::PART : E101::VERB;
}

// ---- block J: the word after CW --------------------------------------------------------------

E101 J1() {
  WD = nx(CW);
  return article(WD) ? E101::VERB : E101::J2;
}
E101 J2() { return pos(WD) == 0x60 ? E101::F1 : E101::J3; }
E101 J3() {
  if (pos(WD) == 0x50) return E101::J4;
  if (bpq(WD) == 0x04) return Tm_mixed(hmnum(WD), 0xFF) == 0 ? E101::PART : E101::F1;
  WP = CW;
  return E101::F2;
}
E101 J4() {
  PTSAVE = WP;
  return E101::J5;
}
E101 J5() {
  if (hmnum(WD) == 69 && cw_b6(B6_GI) && !cw_b6(B6_GOI)) {
    WP = nx(WD);
    if (one_of(bpq(WP), {0x04, 0x48}) || word_is(WP, "DO")) return E101::F2;
  }
  return E101::J6;
}
E101 J6() { return TRANSSW ? E101::PART : E101::J7; }
// A CW without a verb reading (VBSAVE none) has no SEINHA either.
E101 J7() {
  return VBSAVE == NO_WORD || !(A(VBSAVE)[B6] & B6_SEINHA) ? E101::VERB : E101::J8;
}
E101 J8() {
  WP = nx(PTSAVE);
  return bpq(WP) == 0x38 ? E101::J10 : E101::J9;
}
E101 J9() {
  for (unsigned k = 1; k <= 4 && WA >= k && WA - k >= FW; ++k) {
    WP = static_cast<uint8_t>(WA - k);
    if (pos(WP) == 0x4C) return pos_in(nx(WP), {0x50, 0x3C, 0x28}) ? E101::J11 : E101::J10;
  }
  return E101::J10;
}
E101 J10() {
  return !CONJSW || pos(pv(CONJWP)) == 0x60 ? E101::VERB : E101::PART;
}
E101 J11() {
  if (hmnum(WD) == 69) {
    WD = nx(WD);
    if (hm_in(WD, {1, 3, 5})) return cw_b6(B6_GI) ? E101::VERB : E101::PART;
  }
  return E101::J12;
}
E101 J12() {
  for (unsigned k = 1; k <= 5 && WD + k <= EOS; ++k)
    if (pos(WD + k) == 0xCC) return E101::PART;
  return E101::VERB;
}

E101 VERB() {
  HMVERB();
  return E101::DONE;
}

E101 PART() {
  HMPART();
  return E101::DONE;
}

STEP_DISPATCH(E101, E101_STEPS)

// A spent budget ends the call without a choice.
const StepProc<E101> e101_proc = step_proc<E101>("emrt101",
                                                 [](E101 l) { return l == E101::DONE || l == E101::AGAIN; },
                                                 E101::DONE);

}  // namespace

const char* emrt101_label(int label) { return label_name(static_cast<E101>(label)); }

int emrt101() { return run_steps(e101_proc, E101::A1) == E101::AGAIN ? 1 : 0; }
