// HMRTN032 to HMRTN035: words in -ING and their kin that can be nouns,
// -ING forms, adjectives, adverbs or conjunctions. HMRTN035 takes the
// conjunction before a subject pronoun and the -ING form elsewhere;
// HMRTN034 takes the adverb at the end of a sentence after a plural word
// with TP and is HMRTN033 otherwise; HMRTN033 settles the clear noun, -ING
// and adjective cases and hands the rest to routines 31, 32 and 38;
// HMRTN032 chooses between the noun and the -ING form (BEING, BEGIN...,
// END...), and may leave the word undecided (no choice, no trace).
//
// Routine 33: S1 the first walk, S2 to S13 the second. Routine 32: F1 the
// first walk; A1 to A8 the word before CW over parentheses and quotes; B1
// to B3; N1 to N3 and the labels C1 to C13, P1, Q1, Q2, W1, X1, Y1, V1 as
// they jump to each other. Every move to the right stops at EOS + 1.
#include "homograph/ehmrt032.h"

#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmrtn.h"
#include "sem_codes.h"
#include "steps.h"

namespace {

using namespace hm;

bool quest(unsigned w) { return A(w)[B50] & B50_QUEST; }
bool cvb(unsigned w) { return A(w)[B12] & B12_CVB; }
bool gg(unsigned w) { return A(w)[B6] & B6_GG; }
bool tp(unsigned w) { return A(w)[B132] & B132_TP; }
bool at_end(unsigned w) { return w >= EOS; }
bool month(unsigned w) { return Tst_cat(w, cat::MONTH) != 0; }
// The first-walk test of routines 32 to 34: CW heads its own set phrase, or
// the word after it is outside CW's phrase.
bool own_phrase() {
  if (A(CW)[B135] == A(CW)[B0]) return true;
  WB = hm::step(CW, 1);
  return A(WB)[B135] != A(CW)[B135];
}
// WB := the word after WD, WD := the word after that.
void past_wd() {
  WB = plain_next(WD);
  WD = plain_next(WB);
}
// The opening parenthesis left of WA; WA := the word before it. False when
// there is none (WP on word zero).
bool before_parenthesis() {
  if (!hm::scan_left(WA, [](unsigned w) { return pos(w) == 0xD0; })) return false;
  WA = pv(WP);
  return true;
}

// ---- HMRTN033 ---------------------------------------------------------------------

// Each routine's steps live in a namespace of their own: the two share labels.
namespace r33 {

#define R33_STEPS(X)                                                                       \
  X(S1) X(S2) X(S4) X(S5) X(S6) X(S7) X(S8) X(S9) X(S10) X(S11) X(S12) X(S13) X(NOUN)    \
  X(ING) X(ADJ) X(TO031) X(TO032) X(TO038)
#define R33_EXITS(X) X(DONE)

STEP_LABELS(R33, R33_STEPS, R33_EXITS)

R33 S1() {
  if (HM2SW) return R33::S2;
  WA = pv(CW);
  if (A(WA)[B135] != A(CW)[B135] && A(WA)[B135] == 0) {
    WB = hm::step(CW, 1);
    return pos(WB) == 0x50 ? R33::NOUN : R33::ADJ;
  }
  return own_phrase() ? R33::NOUN : R33::ADJ;
}

R33 S2() {
  WA = pv(CW);
  if (pos(WA) == 0xD4 && !before_parenthesis()) return R33::ING;
  WB = plain_next(CW);  // 3
  WC = hm::step(CW, -2);
  WD = plain_next(WB);
  return R33::S4;
}

R33 S4() {
  if (cvb(CW)) return R33::ING;
  if (quest(CW)) return R33::TO031;
  if (quest(WB)) return R33::TO032;
  return R33::S5;
}

R33 S5() {
  uint8_t p = pos(WA);
  if (p == 0x24 || p == 0x70) return R33::ING;
  if (one_of(p, {0x40, 0x44, 0x88})) return R33::TO031;
  if (one_of(p, {0x04, 0x38, 0x48})) return R33::S7;
  if (p == POS_NUM) return R33::S9;
  if (one_of(p, {0x30, 0x4C, 0x5C, 0xE4, 0x7C})) return R33::TO031;
  if (one_of(p, {0x10, 0x50, 0x74})) return noun(WB) ? R33::TO031 : R33::TO032;
  if (p == 0x20) return R33::S10;
  if (one_of(p, {0x28, 0x2C, 0x3C, 0x54, 0x58, 0x80, 0x8C})) return R33::TO038;
  if (one_of(p, {0x60, 0x68, 0x6C})) return R33::S11;
  return R33::S6;
}

R33 S6() {
  if (CW == FW) return R33::TO031;
  if (pos(WA) != 0x64) return R33::ING;
  if (!noun(WC)) return R33::S11;
  hm_sem_overlap();
  return TESTSW ? R33::NOUN : R33::S12;
}

R33 S7() {
  if (A(WA)[B6] & B6_AINT) return R33::ING;
  if (gg(WA) && pos(WC) != 0 && !pos_in(WC, {0x3C, 0x28, 0x20, POS_NUM, 0xE4})) return R33::ING;
  return R33::S8;
}

R33 S8() {
  for (WalkLimit limit{"HMRTN033 words after CW"}; limit.step();) {
    uint8_t p = pos(WB);
    if (p == 0x10 || p == 0x20) return R33::ADJ;
    if (one_of(p, {0x3C, 0x28, POS_NUM})) return R33::ING;
    if ((p != 0x60 && p != 0x64) || pos(WD) != 0x4C) return R33::NOUN;
    past_wd();
  }
  return R33::NOUN;
}

R33 S9() {
  if (bpq(WA) == 0x1F) return R33::ING;
  return A(WA)[B4] & B4_SINGULAR ? R33::TO038 : R33::TO031;
}

R33 S10() {
  if (bpq(WA) == 0x23) return R33::ING;
  if (one_of(bpq(WB), {0x04, 0x50}) || pos_in(WB, {0x60, 0x08})) return R33::NOUN;
  return R33::TO038;
}

R33 S11() {
  if (pos(WC) == 0x4C) return R33::ING;
  if (pos(WC) == 0x20) return R33::S13;
  return noun(WC) ? R33::S12 : R33::ING;
}

R33 S12() {
  if (noun(WB)) return R33::ADJ;
  if (pos(WA) == 0x60) return pos_in(WB, {0x64, 0x60}) ? R33::S13 : R33::ING;
  return R33::S13;
}

R33 S13() {
  if (tp(WC)) return R33::ING;
  return noun(WB) ? R33::ADJ : R33::NOUN;
}

R33 NOUN() {
  hm::choose(0x10);
  return R33::DONE;
}

R33 ING() {
  hm::choose(0x4C);
  return R33::DONE;
}

R33 ADJ() {
  HMADJ();
  return R33::DONE;
}

R33 TO031() {
  hm_handover(HMRTN031);
  return R33::DONE;
}

R33 TO032() {
  hm_handover(HMRTN032);
  return R33::DONE;
}

R33 TO038() {
  hm_handover(HMRTN038);
  return R33::DONE;
}

STEP_DISPATCH(R33, R33_STEPS)

const auto r33_proc = step_proc<R33>("HMRTN033", [](R33 l) { return l == R33::DONE; }, R33::DONE);

}  // namespace r33

// ---- HMRTN032 ---------------------------------------------------------------------

namespace r32 {

#define R32_STEPS(X)                                                                       \
  X(F1) X(A1) X(A3) X(A4) X(A6) X(A8) X(B1) X(B2) X(B3) X(N1) X(N2) X(N3) X(C1) X(C2)     \
  X(C3) X(C4) X(C5) X(C6) X(C7) X(C8) X(C9) X(C10) X(C11) X(C12) X(C13) X(P1) X(Q1)       \
  X(Q2) X(W1) X(X1) X(Y1) X(V1) X(NOUN) X(ING) X(UNDECIDED)
#define R32_EXITS(X) X(DONE)

STEP_LABELS(R32, R32_STEPS, R32_EXITS)

R32 F1() {
  if (HM2SW) return R32::A1;
  if (noun(CW)) return R32::NOUN;
  return own_phrase() ? R32::NOUN : R32::ING;
}

R32 A1() {
  WA = pv(CW);
  if (!word_is(CW, "BEING")) return R32::A3;
  if (pos(WA) == 0x3C) return R32::NOUN;  // A2
  for (const char* t : {"HUMAN", "SUPREME", "REAL", "PURE"})
    if (word_is(WA, t)) return R32::NOUN;
  return R32::ING;
}

// A3: back over parenthesised groups.
R32 A3() {
  for (WalkLimit limit{"HMRTN032 parentheses before CW"}; pos(WA) == 0xD4 && limit.step();)
    if (!before_parenthesis()) break;
  return R32::A4;
}

// A4 and A5: back over a quoted stretch.
R32 A4() {
  if (pos(WA) == 0xC8) {
    if (hm::scan_left(WA, [](unsigned w) { return pos(w) == 0xC8; }))
      WA = pv(WP);
    else
      WA = pv(WA);
  }
  WB = plain_next(CW);
  return R32::A6;
}

// A6 and A7: the repeat point of W1.
R32 A6() {
  WD = plain_next(WB);
  WC = pv(WA);
  if (cvb(CW)) return R32::ING;
  if (quest(CW)) return R32::Q1;
  if (pos(WA) == 0x30) return R32::ING;
  return R32::A8;
}

R32 A8() {
  if (at_end(WB)) {
    uint8_t p = pos(WA);
    if (one_of(p, {0x40, 0x44, 0x88, 0x5C})) return R32::ING;
    if (one_of(p, {0, 0xE4, 0xC4})) return R32::NOUN;
    if (p == 0x50) return R32::P1;
  }
  return R32::B1;
}

R32 B1() { return bpq(WB) == 0x1F ? R32::NOUN : R32::B2; }

R32 B2() {
  if (!pos_in(WA, {0x60, 0x64})) return R32::B3;
  if (pos_in(WB, {0x60, 0x64})) {  // B2.1
    if (pos(WB) == 0x64 && pos(WD) == 0x4C) {
      past_wd();
      return R32::N2;
    }
    return noun(WC) ? R32::NOUN : R32::ING;
  }
  auto ender = [](unsigned w) { return pos(w) == 0x5C || bpq(w) == 0x7C || pos(w) == 0xC4; };
  if (hm::scan_left(WA, [&ender](unsigned w) {  // B2.2
        return ender(w) || bpq(w) == 0x4C || hm::hm_in(w, {32, 33});
      }) &&
      !ender(WP))
    return bpq(WP) == 0x4C ? R32::ING : R32::NOUN;
  return pos(WA) == 0x64 ? R32::V1 : R32::ING;
}

R32 B3() {
  if (!noun(WA)) return R32::C1;
  if (A(WA)[::B3] & B3_PA) return R32::NOUN;
  if (!(A(WA)[B4] & B4_SINGULAR)) return R32::ING;
  WP = WA;
  return R32::N1;
}

R32 N1() {
  if (month(WP)) {
    WP = pv(WP);
    if (pos_in(WP, {0, 0x3C, 0x28, POS_NUM, 0xC0, 0xE4, 0x64})) return R32::NOUN;
  }
  return R32::N2;
}

R32 N2() {
  for (WalkLimit limit{"HMRTN032 words after CW"}; limit.step();) {
    uint8_t p = pos(WB);
    if (quest(WB)) return R32::NOUN;
    if (one_of(p, {0x3C, 0x28, POS_NUM})) return R32::ING;
    if (at_end(WB)) return R32::NOUN;
    if (one_of(p, {0x60, 0x08, 0x5C, 0x6C, 0xE4, 0xC0, 0xC4, 0xD0, 0xD4, 0x34, 0x70}))
      return R32::NOUN;
    if (one_of(bpq(WB), {0x04, 0x7C, 0x1F})) return R32::NOUN;
    if (p == 0x64 || p == 0xF4) return R32::W1;
    if (p != 0x20) return R32::N3;
    if (pos(WD) == 0xCC) return R32::N3;
    if (pos(WD) != 0x64) return R32::ING;
    past_wd();
  }
  return R32::NOUN;
}

R32 N3() {
  if (pos(WA) == POS_NUM) return R32::ING;
  return hm::hmnum(WB) == 69 ? R32::X1 : R32::C1;
}

R32 C1() {
  if (quest(WB) || pos(WB) == 0x08) return R32::NOUN;
  if (bpq(WB) == 0x04) {
    if (hm::hmnum(WB) == 0) return R32::NOUN;
    if (hm::hmnum(WB) == 20) {
      if (!noun(WD)) return R32::NOUN;
      if (A(WORD_ZERO)[B45] & 0x40) return R32::NOUN;
    }
  }
  return R32::C2;
}

R32 C2() {
  if (!pos_in(WA, {0x3C, 0x28, 0x20, 0x2C})) return R32::C3;
  if (pos_in(WB, {0x10, 0x4C})) return R32::V1;
  if (pos_in(WB, {0x64, 0xF4})) return R32::W1;
  return R32::NOUN;
}

R32 C3() {
  bool ing = hm::hm_in(WB, {56, 68}) && pos(WD) == 0x50 && noun(WA);
  return ing ? R32::ING : R32::C4;
}

R32 C4() {
  if (pos(WB) != 0x50) return R32::C5;
  if (word_is(WB, "OF")) return R32::NOUN;
  if (pos(WA) == 0x50) return R32::ING;
  uint8_t ing = pos(CW) == 0x4C ? CW : A(CW)[B55];
  if (ing && (A(ing)[B6] & B6_ATRAN)) return R32::NOUN;
  return R32::C5;
}

R32 C5() {
  if (pos(WA) != POS_NUM) return R32::C6;
  if (bpq(WA) != 0xA2) return R32::Y1;
  WP = pv(WA);
  return pos_in(WP, {0x3C, 0x28, POS_NUM}) ? R32::NOUN : R32::N1;
}

R32 C6() {
  if (pos(WA) != 0x38) return R32::C7;
  if (A(WA)[B6] & (B6_GG | B6_AINT)) return R32::ING;
  for (WalkLimit limit{"HMRTN032 words after a participle"}; limit.step();) {
    if (pos_in(WB, {0x10, 0x20, 0x3C, 0x28, POS_NUM})) return R32::ING;
    if (!pos_in(WB, {0x60, 0x64}) || pos(WD) != 0x4C) return R32::NOUN;
    past_wd();
  }
  return R32::NOUN;
}

R32 C7() {
  if (pos(WA) != 0x50) return R32::C8;
  if (word_is(WA, "BY")) return R32::ING;
  if (pos(WB) == 0x60) return R32::P1;
  if (!noun(WC) || !gg(WC)) return R32::Q1;
  if (pos_in(WB, {0x10, 0x20, 0x38}) || hm::hm_in(WB, {20, 21})) return R32::ING;
  return R32::Q1;
}

R32 C8() {
  if (pos_in(WA, {0x40, 0x44, 0x88}) || bpq(WA) == 0x4C) return R32::Q1;
  if (!one_of(bpq(WA), {0x04, 0x48, 0x38})) return R32::C9;
  if (pos_in(WC, {0x3C, 0x28}) || !gg(WA)) return R32::Q1;
  return noun(WB) ? R32::V1 : R32::ING;
}

R32 C9() {
  if (pos_in(WA, {0, 0xE4, 0xC4}) && pos_in(WB, {0x64, 0x60}) && noun(WD))
    return hm::hmnum(WD) == 32 ? R32::V1 : R32::NOUN;
  return R32::C10;
}

R32 C10() {
  if (pos(CW) == 0x4C) return R32::ING;
  if (!noun(CW) && A(CW)[B55] && pos(A(CW)[B55]) == 0x4C) return R32::ING;
  return R32::C11;
}

R32 C11() {
  if (word_begins(CW, "BEGIN") || word_begins(CW, "END")) {
    if (month(WB)) return R32::ING;
    if (pos(WB) == POS_NUM) {
      if (bpq(WB) == 0xA2) return R32::ING;
      if (month(WD)) return R32::ING;
    }
  }
  return R32::C12;
}

R32 C12() {
  if (!pos_in(WA, {0, 0xE4, 0xC4})) return R32::C13;
  if (!noun(WB)) return R32::ING;
  if (!(A(WB)[B4] & B4_PLURAL)) return R32::NOUN;
  if (!hm::scan_right(WB, [](unsigned w) { return bpq(w) == 0x04 || pos(w) == 0x08; }))
    return R32::NOUN;
  return A(WP)[::B2] & 0x04 ? R32::NOUN : R32::ING;
}

R32 C13() {
  if (pos_in(WB, {0x3C, 0x28}) || pos(WA) == 0x5C) return R32::ING;
  return R32::NOUN;
}

R32 P1() { return Tst_cat(WA, cat::PRPTM) ? R32::ING : R32::V1; }

R32 Q1() {
  if (pos_in(WB, {0x3C, 0x28})) return R32::ING;
  if (pos_in(WB, {0x20, 0x60, 0x50, 0xCC, 0x5C})) return R32::Q2;
  if (pos(WB) == 0x30) return R32::ING;
  if (pos(WB) != POS_NUM) return R32::V1;
  return pos_in(WD, {0x10, 0x20, 0x4C}) ? R32::Q2 : R32::V1;
}

R32 Q2() {
  if (pos_in(WA, {0x40, 0x44, 0x88}) || quest(CW)) return R32::ING;
  return R32::V1;
}

R32 W1() {
  if (bpq(WD) != 0x4C) return R32::NOUN;
  WB = plain_next(WD);
  return R32::A6;
}

R32 X1() { return bpq(WD) == 0x04 ? R32::NOUN : R32::Y1; }

R32 Y1() {
  if (!one_of(bpq(WA), {0x16, 0x18, 0x1A})) return R32::ING;
  if (A(WA)[B4] & B4_SINGULAR) return pos_in(WB, {0x3C, 0x28, POS_NUM}) ? R32::ING : R32::NOUN;
  if (!noun(WC)) return R32::ING;
  WP = WC;
  return R32::N1;
}

// V1: a subordinating conjunction of clause kind 18 within five words before
// CW gives the -ING form; otherwise the word stays undecided.
R32 V1() {
  if (pos(CW) == 0x20) return R32::ING;
  if (hm::scan_left(CW, [](unsigned w) { return pos(w) == 0x5C; }, 5) && A(WP)[B136] == 18)
    return R32::ING;
  return R32::UNDECIDED;
}

R32 NOUN() {
  hm::choose(0x10);
  return R32::DONE;
}

R32 ING() {
  hm::choose(0x4C);
  return R32::DONE;
}

R32 UNDECIDED() { return R32::DONE; }

STEP_DISPATCH(R32, R32_STEPS)

const auto r32_proc = step_proc<R32>("HMRTN032", [](R32 l) { return l == R32::DONE; }, R32::DONE);

}  // namespace r32

}  // namespace

const char* hmrtn032_label(int label) { return label_name(static_cast<r32::R32>(label)); }
const char* hmrtn033_label(int label) { return label_name(static_cast<r33::R33>(label)); }

int HMRTN032() {
  run_steps(r32::r32_proc, r32::R32::F1);
  return 0;
}

int HMRTN033() {
  run_steps(r33::r33_proc, r33::R33::S1);
  return 0;
}

// HMRTN034: the adverb at the end of a sentence after a plural word with TP.
int HMRTN034() {
  if (!HM2SW) {
    if (own_phrase())
      hm::choose(0x10);
    else
      HMADJ();
    return 0;
  }
  WA = pv(CW);
  WB = hm::step(CW, 1);
  if (tp(WA) && (A(WA)[B4] & B4_PLURAL) && at_end(WB))
    hm::choose(0x30);
  else
    hm_handover(HMRTN033);
  return 0;
}

// HMRTN035: by the next word only, in both walks.
int HMRTN035() {
  WB = hm::step(CW, 1);
  hm::choose(pos(WB) == 0x70 ? 0x5C : 0x4C);
  return 0;
}
