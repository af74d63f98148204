// HMRTN075: preposition or subordinating conjunction for UNTIL and the
// words beginning AF, UN or U. A conjunction opens a clause, so the
// routine looks for the finite verb of a new clause after CW (block B, the
// main scan), passing over verbs that belong to other constructions: a
// verb after an article or a preposition, a verb inside a parenthesis that
// opens after CW, a noun that is a verb only in another reading; and it
// checks that two verbs joined by a coordinator agree in their verb forms
// (block Q). Reached from the driver and by hand-over from routines 10 and
// 74.
//
// Blocks A to Q, one step per numbered step (A1 to A12, B1 to B10 ...);
// a block without numbered steps (C, G, H) is one step. The scans that go
// on after a step are steps too: BNEXT (the main scan, block B), KNEXT
// (block K), NNEXT (block N's scan). CW is never left changed: the overlap
// test of Q7 moves it for the call only.
#include "homograph/ehmrt075.h"

#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"
#include "steps.h"

namespace {

#define R75_STEPS(X)                                                                        \
  X(A1) X(A2) X(A3) X(A4) X(A5) X(A6) X(A7) X(A8) X(A9) X(A10) X(A11) X(A12) X(BNEXT) X(B1) \
  X(B2) X(B3) X(B4) X(B5) X(B6) X(B7) X(B8) X(B9) X(B10) X(C) X(D1) X(D2) X(D3) X(E1) X(E2) \
  X(E3) X(E4) X(E5) X(E6) X(E7) X(E8) X(E9) X(E10) X(F1) X(F2) X(F3) X(F4) X(G) X(H) X(I1)  \
  X(I2) X(I3) X(I4) X(J1) X(J2) X(J3) X(J4) X(J5) X(KNEXT) X(K1) X(K2) X(K3) X(K4) X(K5)    \
  X(K6) X(L1) X(L2) X(L3) X(M1) X(M2) X(M3) X(M4) X(M5) X(N1) X(NNEXT) X(N2) X(N3) X(N4)    \
  X(O1) X(O2) X(P1) X(P2) X(P3) X(Q1) X(Q2) X(Q3) X(Q4) X(Q5) X(Q6) X(Q7) X(Q8) X(Q9)       \
  X(Q10) X(Q11) X(Q12) X(Q13) X(Q14) X(PREPOSITION) X(CONJUNCTION)
#define R75_EXITS(X) X(DONE)

STEP_LABELS(R75, R75_STEPS, R75_EXITS)

// Steps B2, B3 and B6 hide the record bytes of those names: the bytes are written ::B2 ...

using namespace hm;

constexpr uint8_t PREP = 0x50, CONJ = 0x5C;

// The coordination flag: a coordinator follows a separator before any
// verb (D). The pair flag: the coordinator of the main scan is of the
// pair class (Q).
bool coordination;
bool pair;

bool plain_number(unsigned w) { return !Tm_mixed(hmnum(w), 0xFF); }  // 0 or 255
bool plain_verb_number(unsigned w) { return one_of(hmnum(w), {0, 1, 255}); }
bool clause_word(unsigned w) { return pos(w) == CONJ || bpq(w) == 0x7C; }
bool art_det(unsigned w) { return pos(w) == 0x3C || pos(w) == 0x28; }
uint8_t next_of(unsigned w) { return step(w, 1); }
uint8_t prev_of(unsigned w) { return hm::before(w); }

// From WP, WP goes right over the words of BPQ 4 that follow and stands on
// the last of them.
void past_finite_verbs() {
  while (WP < EOS && bpq(WP + 1u) == 0x04) WP = static_cast<uint8_t>(WP + 1u);
}

// ---- A, entry ----

R75 A1() {
  coordination = pair = false;
  return R75::A2;
}

R75 A2() {
  WA = step(CW, -1);
  if (bpq(WA) == 0x1F) {
    WA = step(WA, -1);
  } else if (pos(WA) == 0xD4) {
    uint8_t open = 0;
    if (hm::scan_left(open, WA, [](unsigned w) { return pos(w) == 0xD0; })) WA = step(open, -1);
  }
  return R75::A3;
}

R75 A3() {
  WB = step(CW, 1);
  WD = step(WB, 1);
  return R75::A4;
}

R75 A4() { return bpq(WB) == 0x7C ? R75::PREPOSITION : R75::A5; }
R75 A5() { return CW == FW || pos(WA) == 0xE4 ? R75::O1 : R75::A6; }
R75 A6() { return pos(WA) == 0x64 ? R75::P1 : R75::A7; }
R75 A7() { return pos(WB) == 0x78 && word_begins(CW, "U") ? R75::CONJUNCTION : R75::A8; }
R75 A8() { return pos(WA) == 0x60 && bpq(WB) != 0x4C ? R75::N1 : R75::A9; }

R75 A9() {
  WP = step(CW, 1);
  return WP >= EOS ? R75::PREPOSITION : R75::A10;
}

R75 A10() {
  if (pos(WB) != 0x4C) return R75::A11;
  if (art_det(WD)) return R75::PREPOSITION;
  if ((A(WB)[B134] & B134_PASTAV) && !In_list(hmnum(WB), {32, 33, 34})) {
    if (pos(WD) == 0x08) return R75::CONJUNCTION;
    if (bpq(WD) != 0x04) return R75::PREPOSITION;
  }
  return R75::A12;
}

R75 A11() {
  if (bpq(WB) == 0x29 && (word_is(WB, "ALL") || word_is(WB, "BOTH")) && bpq(WD) == 0x3D) WB = WD;
  return R75::A12;
}

R75 A12() { return R75::BNEXT; }

// ---- B, the main scan: the tests at each word ----

R75 BNEXT() {
  WP = step(WP, 1);
  return WP > EOS ? R75::C : R75::B1;
}

R75 B1() { return clause_word(WP) || pos(WP) == 0xC4 || pos(WP) == 0xD4 ? R75::C : R75::B2; }
R75 B2() { return pos(WP) == 0x60 ? R75::D1 : R75::B3; }
R75 B3() { return hmnum(WP) == 3 || verb(WP) ? R75::E1 : R75::B4; }
R75 B4() { return pos(WP) == 0x64 ? R75::Q1 : R75::B5; }

R75 B5() {
  if (hmnum(WP) != 45) return R75::B6;
  return art_det(next_of(WP)) ? R75::L1 : R75::BNEXT;
}

R75 B6() { return In_list(pos(WP), {0x3C, 0x28, 0x78}) ? R75::I1 : R75::B7; }
R75 B7() { return pos(WP) == 0x70 ? R75::PREPOSITION : R75::B8; }
R75 B8() { return hmnum(WP) == 25 ? R75::H : R75::B9; }

R75 B9() {
  if (pos(WP) != 0x6C) return R75::B10;
  return In_list(pos(next_of(WP)), {0x40, 0x08}) ? R75::L1 : R75::BNEXT;
}

R75 B10() {
  if (hmnum(WP) != 61) return R75::BNEXT;
  return A(prev_of(WP))[B132] & B132_TP ? R75::L1 : R75::BNEXT;
}

// C: a closing parenthesis whose group opens after CW is passed over.
R75 C() {
  if (pos(WP) != 0xD4) return R75::L1;
  uint8_t open = 0;
  if (hm::scan_left(open, WP, [](unsigned w) { return pos(w) == 0xD0; }) && open > CW)
    return R75::BNEXT;
  return R75::L1;
}

// ---- D, a separator in the main scan ----

R75 D1() {
  WD = FW;
  if (pos(WD) != POS_NUM && pos(WD) != 0x10) return R75::D2;
  WD = step(WD, 1);
  if (pos(WD) != 0xE4) return R75::D3;
  WD = step(WD, 1);
  return R75::D2;
}

R75 D2() { return pos(WD) == CONJ || pos(WD) == 0x7C ? R75::L1 : R75::D3; }

R75 D3() {
  for (WP = step(WP, 1); WP <= EOS; WP = step(WP, 1)) {
    if (clause_word(WP) || verb(WP)) return R75::L1;
    if (pos(WP) == 0x64) {
      coordination = true;
      WP = step(WP, 1);
      return R75::BNEXT;
    }
  }
  return R75::L1;
}

// ---- E, a verb candidate at WP ----

R75 E1() { return resolved(WP) ? R75::BNEXT : R75::E2; }

R75 E2() {
  if (bpq(WP) != 0x09 || !(word_begins(CW, "AF") || word_begins(CW, "UN"))) return R75::E3;
  past_finite_verbs();
  return R75::BNEXT;
}

R75 E3() { return coordination && !(A(WP)[::B2] & 0x04) ? R75::L1 : R75::E4; }

R75 E4() {
  WD = prev_of(WP);
  return pos(WD) == 0x70 || pos(WD) == 0x78 ? R75::CONJUNCTION : R75::E5;
}

R75 E5() { return hmnum(WD) == 69 || hmnum(WD) == 78 ? R75::BNEXT : R75::E6; }
R75 E6() { return plain_verb_number(WP) ? R75::J1 : R75::E7; }
R75 E7() { return In_list(pos(WD), {0x3C, 0x28, 0x20, PREP}) ? R75::BNEXT : R75::E8; }
R75 E8() { return pos(WP) != 0x10 ? R75::F1 : R75::E9; }
R75 E9() { return pos(WD) == 0x10 || pos(WD) == 0x30 ? R75::G : R75::E10; }
R75 E10() { return R75::BNEXT; }

// ---- F, a verb reading that is not a noun ----

R75 F1() { return (A(WP)[::B6] & B6_ATRAN) && pos(next_of(WP)) == PREP ? R75::BNEXT : R75::F2; }
R75 F2() { return hmnum(WP) != 3 && hmnum(WP) != 5 ? R75::J1 : R75::F3; }

R75 F3() {
  WD = prev_of(WP);
  return pos(WD) != 0x10 || hm::plural(WD) ? R75::J1 : R75::F4;
}

// F4: back over the prepositional phrases of the noun, down to WB.
R75 F4() {
  for (WalkLimit limit{"HMRTN075 noun phrase"}; limit.step();) {
    if (WD <= WB) return R75::BNEXT;
    uint8_t at = WD;
    do at = static_cast<uint8_t>(at - 1u);
    while (at >= WB && at > 0 && pos(at) != PREP);
    if (at < WB || pos(at) != PREP) return R75::BNEXT;
    WD = prev_of(at);
    if (hm::plural(WD)) return R75::J1;
  }
  return R75::BNEXT;
}

// G: a noun reading after a noun or an adverb.
R75 G() {
  if (hmnum(WP) == 25 || !hm::singular(WD)) return R75::J1;
  return R75::BNEXT;
}

// H: a word of the S-form routine.
R75 H() {
  if (In_list(pos(next_of(WP)), {0x3C, 0x28, 0x10})) return R75::E1;
  if (word_is(CW, "UNTIL") && (A(WP)[B11] & B11_CON)) return R75::E1;
  return R75::BNEXT;
}

// ---- I, an article or determiner ----

R75 I1() {
  WD = prev_of(WP);
  return pos(WD) == POS_NUM ? R75::PREPOSITION : R75::I2;
}

R75 I2() { return pos(WD) == 0x10 && (hmnum(WD) == 0 || resolved(WD)) ? R75::PREPOSITION : R75::I3; }
R75 I3() { return In_list(hmnum(WD), {3, 5, 25}) && WD == WB ? R75::PREPOSITION : R75::I4; }
R75 I4() { return R75::BNEXT; }

// ---- J, a clause verb found after CW: a look left of CW ----

R75 J1() { return CW <= FW ? R75::J4 : R75::J2; }

R75 J2() {
  WD = prev_of(CW);
  for (WalkLimit limit{"HMRTN075 left look"}; WD >= FW && WD && limit.step();) {
    if (clause_word(WD)) break;
    if (verb(WD)) return R75::CONJUNCTION;
    if (pos(WD) == 0x64) {
      WD = prev_of(WD);
      if (pos(WD) == 0x60) {
        uint8_t at = 0;
        if (!hm::scan_left(at, WD, [](unsigned w) { return pos(w) == 0x60; })) break;
      }
      continue;  // goes on from the word before the coordinator
    }
    WD = prev_of(WD);
  }
  return R75::J3;
}

R75 J3() { return pos(WA) == 0x64 ? R75::PREPOSITION : R75::J4; }

R75 J4() {
  if (In_list(pos(WP), {0x40, 0x08, 0x54})) {
    WP = step(WP, 1);
    while (WP <= EOS && In_list(pos(WP), {0x44, 0x84, 0x88})) WP = step(WP, 1);
  }
  return R75::J5;
}

R75 J5() { return R75::KNEXT; }

// ---- K, after the verb: the tests at each word ----

R75 KNEXT() {
  WP = step(WP, 1);
  return WP > EOS ? R75::L1 : R75::K1;
}

R75 K1() { return bpq(WP) == 0x04 ? R75::K5 : R75::K2; }
R75 K2() { return pos(WP) == 0x08 ? R75::CONJUNCTION : R75::K3; }

R75 K3() {
  if (hmnum(WP) != 3) return R75::K4;
  if (resolved(WP)) return R75::KNEXT;
  return In_list(pos(next_of(WP)), {0x3C, 0x28, 0x30}) ? R75::CONJUNCTION : R75::KNEXT;
}

R75 K4() {
  if (pos(WP) != 0x64) return R75::KNEXT;
  if (pos(WA) == 0 || pos(WA) == 0xE4) return R75::KNEXT;
  for (WalkLimit limit{"HMRTN075 adverbs after a coordinator"}; limit.step();) {
    WP = step(WP, 1);
    if (pos(prev_of(WP)) == 0x60) return R75::L1;
    if (pos(WP) != 0x30 || WP > EOS) break;
  }
  return verb(WP) ? R75::KNEXT : R75::L1;
}

// K5: a finite verb at WP (its sub-steps 5.1 to 5.5 in order).
R75 K5() {
  WD = prev_of(WP);
  if (In_list(pos(WD), {PREP, 0x3C, 0x28, 0x6C, 0x64, 0x20})) return R75::KNEXT;     // 5.1
  if (plain_verb_number(WP)) return R75::CONJUNCTION;                                 // 5.2
  if (pos(WD) == 0x60 && !one_of(pos(WA), {0, 0x60, 0x64})) return R75::KNEXT;      // 5.3
  WD = step(WP, 1);                                                                   // 5.4
  if (A(WP)[::B6] & B6_AINT) return pos(WD) == 0x10 ? R75::KNEXT : R75::K6;
  if (A(WP)[::B6] & B6_ATRAN) {
    if (pos(WD) == PREP || pos(WD) == 0xCC) return R75::KNEXT;
    if (pos(WD) == 0x60 || pos(WD) == 0x64) {
      WD = step(WD, 1);
      return bpq(WD) == 0x04 ? R75::K6 : R75::KNEXT;
    }
  }
  return R75::K6;  // 5.5
}

R75 K6() {
  if (CW == FW || hmnum(WP) != 3 || pos(WA) == 0x60) return R75::CONJUNCTION;
  WC = step(WP, 1);
  if (pos(WC) == 0x64 || pos(WC) == 0x60) {
    WC = step(WC, 1);
    if (pos(WC) == 0x10) return R75::PREPOSITION;
  }
  return R75::CONJUNCTION;
}

// ---- L, M: no clause verb decided ----

R75 L1() { return pos(WB) != 0x20 ? R75::M1 : R75::L2; }
R75 L2() { return word_begins(CW, "AF") ? R75::PREPOSITION : R75::L3; }

R75 L3() {
  WC = step(WB, 1);
  while (WC <= EOS && pos(WC) == 0x30) WC = step(WC, 1);
  if (WC >= EOS || pos(WC) == PREP) return R75::CONJUNCTION;
  return R75::PREPOSITION;
}

R75 M1() {
  if (bpq(WP) != 0x7C && (hmnum(WP) != 45 || pos(prev_of(WP)) != 0x10)) return R75::PREPOSITION;
  return R75::M2;
}

// M2: the right scan from WP + 1; M3 goes on with it.
R75 M2() {
  for (WP = step(WP, 1); WP <= EOS; WP = step(WP, 1)) {
    if (clause_word(WP) || pos(WP) == 0x64) return R75::PREPOSITION;
    if (bpq(WP) == 0x04) return R75::M3;
    if (pos(WP) == 0x08) return R75::M4;
    if (In_list(hmnum(WP), {3, 5, 25})) return R75::M3;
  }
  return R75::PREPOSITION;
}

R75 M3() {
  if (plain_number(WP)) return R75::M4;
  if (resolved(WP)) return R75::M2;
  if (In_list(pos(next_of(WP)), {0x3C, 0x28, 0x24, POS_NUM, 0x38})) return R75::M5;
  return R75::M2;
}

R75 M4() {
  past_finite_verbs();
  return R75::M5;
}

R75 M5() {
  for (WP = step(WP, 1); WP <= EOS; WP = step(WP, 1)) {
    if (clause_word(WP) || pos(WP) == 0x64) return R75::PREPOSITION;
    if (pos(WP) == 0x08) return R75::CONJUNCTION;
    if (bpq(WP) == 0x04 && plain_number(WP)) return R75::CONJUNCTION;
  }
  return R75::PREPOSITION;
}

// ---- N: CW after a separator ----

R75 N1() {
  WP = WB;
  return R75::NNEXT;
}

// N1's right scan, from the word after WP; N2 goes on with it.
R75 NNEXT() {
  for (WP = step(WP, 1); WP <= EOS; WP = step(WP, 1)) {
    if (clause_word(WP)) return R75::M1;
    if (bpq(WP) == 0x04) return R75::N2;
    if (pos(WP) == 0x08) return R75::CONJUNCTION;
    if (hmnum(WP) == 3 || hmnum(WP) == 5) return R75::N2;
  }
  return R75::M1;
}

R75 N2() {
  if (resolved(WP)) return R75::NNEXT;
  WD = prev_of(WP);
  if (pos(WD) == 0x60) return R75::PREPOSITION;
  if (In_list(pos(WD), {PREP, 0x3C, 0x28, 0x6C, 0x20}) || (A(WD)[::B3] & B3_PA)) return R75::NNEXT;
  return R75::N3;
}

R75 N3() {
  if (hmnum(WD) == 3 || hmnum(WD) == 25 || In_list(pos(WD), {0x10, 0x70, 0x78})) return R75::N4;
  return R75::CONJUNCTION;
}

// N4: back from the subject to CW over its noun phrase.
R75 N4() {
  for (WalkLimit limit{"HMRTN075 subject phrase"}; limit.step();) {
    WD = prev_of(WD);
    if (WD <= CW || pos(WD) == PREP) return R75::CONJUNCTION;
    if (In_list(pos(WD), {0x3C, 0x28, 0x4C, 0x20, 0x38, 0x10, POS_NUM})) continue;
    if (hmnum(WD) == 3 || hmnum(WD) == 2) {
      WB = prev_of(WD);
      return In_list(pos(WB), {PREP, 0x3C, 0x28, 0x6C, 0x20, POS_NUM}) ? R75::CONJUNCTION
                                                                        : R75::PREPOSITION;
    }
    return R75::PREPOSITION;
  }
  return R75::PREPOSITION;
}

// ---- O, P: CW at the start, after a format marker or a coordinator ----

R75 O1() {
  if (In_list(pos(WB), {0x3C, 0x28, POS_NUM, 0x20})) {
    WD = step(WB, 1);
    if (pos(WD) == 0x10) {
      WB = step(WD, 1);
      if (In_list(pos(WB), {0x3C, 0x20, 0x28})) return R75::PREPOSITION;
      if (verb(WB)) return R75::CONJUNCTION;
      WB = step(CW, 1);
    }
  }
  return R75::O2;
}

R75 O2() { return R75::A9; }

R75 P1() {
  WC = step(WA, -1);
  if (pos(WC) == PREP) return R75::PREPOSITION;
  if (pos(WC) == 0x60 && pos(prev_of(WC)) == PREP) return R75::PREPOSITION;
  return R75::P2;
}

R75 P2() {
  uint8_t at = 0;
  return hm::scan_left(at, WA, [](unsigned w) { return pos(w) == CONJ; }) ? R75::A9 : R75::P3;
}

R75 P3() {
  uint8_t at = 0;
  if (hm::scan_left(at, WA, [](unsigned w) { return verb(w) || pos(w) == PREP; }) && !verb(at))
    return In_list(hmnum(at), {75, 61}) ? R75::O1 : R75::PREPOSITION;
  return R75::PREPOSITION;
}

// ---- Q: a coordinator in the main scan ----

R75 Q1() {
  if (bpq(WP) == 0x66) pair = true;
  return R75::Q2;
}

R75 Q2() {
  WP = step(WP, 1);
  WPSAVE = WP;
  return WP >= EOS ? R75::PREPOSITION : R75::Q3;
}

R75 Q3() {
  WD = WP;
  if (pos(WD) == 0x08) return R75::Q6;
  if (bpq(WD) == 0x04) return R75::Q5;
  return R75::Q4;
}

// Q4: the verb scan, WD moving right (it goes on from WD).
R75 Q4() {
  for (WD = step(WD, 1); WD <= EOS; WD = step(WD, 1)) {
    if (clause_word(WD)) return R75::PREPOSITION;
    if (verb(WD)) {
      uint8_t before = prev_of(WD);
      if (In_list(pos(before), {0x3C, 0x28, PREP, 0x6C, 0x2C})) continue;
      return pos(before) == 0x64 ? R75::Q5 : R75::Q7;
    }
    if (pos(WD) == 0x60) return R75::L1;
  }
  return R75::PREPOSITION;
}

R75 Q5() { return plain_verb_number(WD) ? R75::Q6 : R75::Q4; }

R75 Q6() { return CW != FW ? R75::PREPOSITION : R75::Q7; }

// Q7: the words around the coordinator share a category: a clause.
R75 Q7() {
  WP = WPSAVE;
  if (A(WP)[B148] & B148_CAT) {
    const uint8_t saved = CW;
    CW = step(WP, -2);
    WC = WP;
    hm_sem_overlap();
    CW = saved;
    if (TESTSW == 1) return R75::CONJUNCTION;
  }
  return R75::Q8;
}

R75 Q8() { return A(WD)[::B2] & 0x20 ? R75::Q10 : R75::Q9; }

R75 Q9() {
  for (WC = prev_of(WD); WC >= WP; WC = prev_of(WC)) {
    if (WC == WORD_ZERO) return R75::PREPOSITION;
    if (pos(WC) == 0x10) return R75::Q11;
    if (hmnum(WC) == 25) return R75::Q12;
    if (hmnum(WC) == 3) return R75::CONJUNCTION;
  }
  return R75::PREPOSITION;
}

R75 Q10() {
  WC = prev_of(WD);
  if (pair && pos(WC) == 0x10 && hm::singular(WC)) return R75::Q12;
  for (WC = step(WB, 1); WC <= WP && WC <= EOS; WC = step(WC, 1)) {
    if (pos(WC) != PREP) continue;
    uint8_t before = prev_of(WC);
    return pos(before) == 0x10 && hm::singular(before) ? R75::Q12 : R75::PREPOSITION;
  }
  return R75::PREPOSITION;
}

R75 Q11() {
  if (hm::plural(WC)) return R75::Q12;
  if (!pair) return R75::CONJUNCTION;
  if (resolved(WD)) return R75::Q12;
  return plain_verb_number(WD) ? R75::Q13 : R75::Q12;
}

// Q12: an -ED verb, a separator and a plain finite verb that share no
// verb-form bit: no clause.
R75 Q12() {
  if (hmnum(WD) != 20 && hmnum(WD) != 21) return R75::Q4;
  WP = step(WD, 1);
  if (pos(WP) != 0x60) return R75::Q4;
  WP = step(WP, 1);
  if (pos(WP) != 0x04 || !one_of(hmnum(WP), {0, 1})) return R75::Q4;
  ANDRES = A(WP)[::B3] & A(WD)[::B3];
  return ANDRES == 0 ? R75::PREPOSITION : R75::Q4;
}

R75 Q13() {
  if (!hm::scan_left(WP, CW, verb)) return R75::PREPOSITION;
  ANDRES = A(WP)[::B3] & A(WD)[::B3];
  return ANDRES == 0 ? R75::CONJUNCTION : R75::Q14;
}

R75 Q14() {
  for (WalkLimit limit{"HMRTN075 verb before CW"}; limit.step();) {
    WA = prev_of(WP);
    if (one_of(pos(WA), {0, 0xE4, 0x60})) return R75::CONJUNCTION;
    if (pos(WA) != 0x10 || hm::plural(WA)) return R75::PREPOSITION;
    if (!hm::scan_left(WP, WA, [](unsigned w) { return pos(w) == PREP || pos(w) == 0x4C; }))
      return R75::PREPOSITION;
  }
  return R75::PREPOSITION;
}

// ---- outcomes ------------------------------------------------------------------

R75 PREPOSITION() {
  hm::choose(PREP);
  return R75::DONE;
}

R75 CONJUNCTION() {
  hm::choose(CONJ);
  return R75::DONE;
}

STEP_DISPATCH(R75, R75_STEPS)

// A spent budget ends the routine without a choice.
const StepProc<R75> r75_proc =
    step_proc<R75>("HMRTN075", [](R75 l) { return l == R75::DONE; }, R75::DONE);

}  // namespace

const char* hmrtn075_label(int label) { return label_name(static_cast<R75>(label)); }

int HMRTN075() {
  run_steps(r75_proc, R75::A1);
  return 0;
}
