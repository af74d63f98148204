// Pass 1a: the routines that pass 1 calls while it walks the sentence from
// right to left. This unit holds the noun-phrase attachment
// (pass1a_np_attach: CW becomes the pending noun and is attached to the
// pending adjective, -ING form, participle, infinitive or relative word it
// belongs to) and the agreement search (pass1a_agr_search: the noun to the
// left that a verb form's semantic requirement fits).
//
// Not in this unit: the participle and -ING use and the verb complements.
#include <cstdint>

#include "english/epass1.h"
#include "english/pass1_words.h"
#include "globals.h"
#include "run/safeling.h"
#include "steps.h"

namespace pass1 {
namespace {

// The labels of pass1a_np_attach: its numbered steps and the labels the
// steps carry (S1, N3 ..., R1 ...).
#define NP_STEPS(X)                                                                            \
  X(NP1) X(NP2) X(NP3) X(NP4) X(NP5) X(S1) X(S2) X(S3) X(NP9) X(N3) X(N4) X(NP12) X(NP13) X(N6) \
  X(N5) X(N7) X(N8) X(N11) X(NP19) X(N12) X(R1) X(NP22) X(R2) X(R2B) X(R3) X(R4) X(R6) X(R7)    \
  X(R8) X(R5)
#define NP_EXITS(X) X(DONE)

STEP_LABELS(Np, NP_STEPS, NP_EXITS)

Np NP1() {
  if (quest(CW)) {
    QWD = CW;
    QSW = 1;
  }
  return Np::NP2;
}

// A noun is pending already.
Np NP2() {
  if (!NSW) return Np::NP3;
  WA = NP;
  if (pos(CW) == 0x70) return Np::NP3;
  if (bpq(WA) == 0x1F) return Np::NP4;
  NO2 = Slot{1, WA};
  return Np::NP4;
}

Np NP3() {
  NSW = 1;
  return Np::NP4;
}

Np NP4() {
  NP = CW;
  A(CW)[B12] |= B12_CN;
  A(CW)[B12] &= 0x9F;
  if (bpq(CW) == 0x1F) return Np::R1;
  if (bpq(CW) == 0x4C) {
    A(CW)[B4] = 0x21;
    A(CW)[B11] = 0x0A;
  }
  return Np::NP5;
}

Np NP5() { return CLCOMSW ? Np::DONE : Np::S1; }

Np S1() {
  if (!ADJ.sw) return Np::S2;
  WA = ADJ.wd;
  return Np::N4;
}

Np S2() {
  if (!PRP.sw) return Np::S3;
  WA = PRP.wd;
  return Np::N4;
}

Np S3() { return PAP.sw ? Np::N3 : Np::NP9; }

Np NP9() {
  if (INF.sw) {
    WA = INF.wd;
    return Np::N11;
  }
  if (A(CW)[B6] & B6_GI) {
    if (!IN2.sw) return Np::R1;
    WA = IN2.wd;
    return Np::N11;
  }
  if (A(CW)[B21] != 0 && A(CW)[OBJ] == 0) {
    WA = A(CW)[B21];
    A(CW)[B21] = 0;
    A(WA)[B31] = 0;
    return Np::N5;
  }
  return Np::R1;
}

// The pending participle.
Np N3() {
  WA = PAP.wd;
  if (A(WA)[B3] == 0) {
    A(WA)[B3] |= B3_PSV;
  } else if (A(WA)[B3] == 1) {
    uint8_t p = pv(WA);
    while (pos(p) == 0x30 && p != 0) p = pv(p);
    if (pos(p) == 0x88 || bpq(p) == 0x6C) return Np::R1;
  }
  return Np::N4;
}

Np N4() {
  if (A(WA)[RMOD] == 0) return Np::NP12;
  if (pos(WA) == 0x20) return Np::S2;
  if (WA == PAP.wd && pos(WA) == 0x4C) return Np::R1;
  if (pos(WA) == 0x4C) return Np::S3;
  return Np::R1;
}

Np NP12() { return bpq(WA) != 0x4C ? Np::N7 : Np::NP13; }

// An -ING form: its subject requirement.
Np NP13() {
  if (!(A(WA)[B133] & 0x03)) return Np::N6;
  if (A(CW)[B11] & 0xE0) return Np::N5;
  pass1a_agr_search();
  if (AGRFOUND) {
    set_link(WA, RMOD, WB);
    PRP.sw = 0;
    return Np::R1;
  }
  if (pos(pv(WA)) == 0x60) return Np::DONE;
  return Np::N6;
}

Np N6() {
  if (PAP.sw && PAP.wd < WA && A(PAP.wd)[RMOD] == 0) return Np::N3;
  return Np::N5;
}

// CW is the right-hand noun of WA.
Np N5() {
  set_link(WA, RMOD, CW);
  A(WA)[B12] |= B12_CPART;
  if (A(WA)[OBJ2] != 0 && A(WA)[OBJ] == 0 && (bpq(WA) != 0x48 || (A(WA)[B3] & B3_PSV))) {
    WA = A(WA)[OBJ2];
    if (!has_cn(WA)) return Np::N5;
  }
  return Np::R1;
}

// The agreement mask of WA's requirement.
Np N7() {
  uint8_t req = A(WA)[B133];
  if (!(req & 0x58)) return Np::N5;
  if (req & B133_ABSOB) {
    if (A(CW)[B11] & B11_ABS) return Np::N5;
    TC |= 0x02;
  } else if (req & B133_CONOB) {
    if (A(CW)[B11] & B11_CON) return Np::N5;
    TC |= 0x01;
  } else {
    if (A(CW)[B11] & 0xE0) return Np::N5;
    TC |= 0xE0;
  }
  return Np::N8;
}

Np N8() {
  pass1a_agr_search();
  if (!AGRFOUND) return Np::N5;
  set_link(WA, RMOD, WB);
  return Np::R1;
}

// The pending infinitive: is it after TO?
Np N11() {
  WB = pv(WA);
  WalkLimit limit{"pass1a infinitive marker"};
  for (;;) {
    if (pos(WB) == 0xC8) WB = pv(WB);
    if (pos(WB) == 0x44) WB = pv(WB);
    if (pos(WB) != 0x30 || WB == 0 || !limit.step()) break;
    WB = pv(WB);
  }
  if (pos(WB) != 0xA8) return Np::R1;
  if (bpq(WB) == 0x6A) return Np::R1;
  return Np::NP19;
}

Np NP19() {
  bool gi = (A(CW)[B6] & B6_GI) != 0;
  if (!(A(WA)[B3] & B3_PSV)) {
    if (gi) return Np::N12;
    return A(WA)[RMOD] == 0 ? Np::N5 : Np::R1;
  }
  if (gi) return Np::N12;
  if (A(WA)[RMOD] != 0) return Np::R1;
  return Np::N7;
}

// WA is the infinitive of CW.
Np N12() {
  if (A(CW)[LXMNG] == LXMNG_ICON && A(WA)[LXMNG] != LXMNG_ICON) return Np::R1;
  set_link(CW, B21, WA);  // INF, back link INFGV
  INF.sw = 0;
  IN2.sw = 0;
  if (uint8_t old = A(WA)[RMOD]) {
    A(WA)[RMOD] = 0;
    A(old)[MODR] = 0;
  }
  return Np::R1;
}

// ---- the relative word -------------------------------------------------------

Np R1() {
  if (!RPROSW) return Np::R5;
  if (A(CW)[B30] != 0 || A(CW)[APGV] != 0) return Np::DONE;
  WA = RPROWP;
  return Np::NP22;
}

// Inside a parenthesis: a closing one before the relative word ends it.
Np NP22() {
  if (A(CW)[B140] != 0xD0) return Np::R2;
  for (uint8_t p = nx(CW); p <= WA && p <= EOS; p = nx(p))
    if (pos(p) == 0xD4) return Np::DONE;
  return Np::R2;
}

Np R2() {
  WB = pv(WA);
  if (pos(WB) != 0x50) return Np::R3;
  if (word_is(WB, "AFTER")) return Np::DONE;
  WB = pv(WB);
  if (WB > CW) return Np::R2B;
  if (A(CW)[B140] != 1 || A(CW)[B51] == B51_SSU || A(CW)[B141] != 0) return Np::R4;
  if (word_is(pv(WA), "OF")) return Np::DONE;
  if (pos_in(nx(WA), {0x3C, 0x28})) return Np::R4;
  return Np::DONE;
}

Np R2B() {
  if (A(CW)[B140] != 1) return Np::R4;
  for (uint8_t p = CW; p <= EOS; p = nx(p)) {
    if (p > WA) return Np::DONE;
    if (A(p)[B51] == B51_SSU) return Np::R4;
  }
  return Np::DONE;
}

// The verb of the relative clause, right of the relative word.
Np R3() {
  WB = nx(WA);
  WalkLimit limit{"pass1a relative verb"};
  while (limit.step()) {
    while (pos_in(WB, {0x30, 0x60}) && WB <= EOS) WB = nx(WB);
    if (WB > EOS) return Np::R4;
    if (is_verb(WB)) return Np::R6;
    if (pos(WB) != 0x50) return Np::R4;
    while (WB <= EOS && pos(WB) != 0x10) WB = nx(WB);
    while (WB <= EOS && pos(WB) == 0x10) WB = nx(WB);
    if (WB > EOS) return Np::R4;
  }
  return Np::R4;
}

Np R4() {
  set_link(CW, ANTEC, WA);
  RPROSW = 0;
  return Np::DONE;
}

// Number agreement of the antecedent with the verb WB.
Np R6() {
  uint8_t person = A(WB)[B2];
  if ((person & 0x24) == 0x24) return Np::R4;
  if (person & 0x20) {
    if (!singular(CW)) return Np::DONE;
    if (!plural(CW)) return Np::R4;
    WB = pv(CW);
    if (!plural(WB) || singular(WB)) return Np::R4;
    return Np::DONE;
  }
  return Np::R7;
}

Np R7() {
  if (!plural(CW)) return Np::R8;
  if (bpq_in(CW, {0x16, 0x18, 0x1A, 0x1E})) {
    uint8_t p = CW;
    for (int i = 0; i < 3; ++i) {
      p = pv(p);
      if (p < FW || p == 0) break;
      if (plural(p)) return Np::DONE;
    }
    return Np::R4;
  }
  if (!singular(CW)) return Np::R4;
  WB = pv(CW);
  if (bpq(WB) == 0x3E) return Np::DONE;
  if (pos_in(WB, {0xA0, 0x28}) && !plural(WB)) return Np::DONE;
  return Np::R4;
}

Np R8() {
  for (uint8_t p = step_left_over_parts(CW);; p = step_left_over_parts(p)) {
    if (p < FW || p == 0) return Np::DONE;
    if (A(p)[B51] == B51_PART_START || A(p)[B51] == B51_SSU) return Np::DONE;
    if (pos(p) == 0x64) return Np::R4;
  }
}

// No relative word pending: one at the start of CW's embedded part.
Np R5() {
  if (A(CW)[B141] == 0) return Np::DONE;
  uint8_t p = CW;
  for (int i = 0; i < 4; ++i) {
    p = nx(p);
    if (p > EOS) break;
    if (bpq(p) == 0x7C) {
      RPROSW = 1;
      RPROWP = p;
      WA = p;
      return Np::R3;
    }
  }
  return Np::DONE;
}

STEP_DISPATCH(Np, NP_STEPS)

// A restart through S2/S3 and N4 can go round; the budget ends it.
const auto np_proc =
    step_proc<Np>("pass1a_np_attach", [](Np l) { return l == Np::DONE; }, Np::DONE, 2000);

}  // namespace
}  // namespace pass1

using namespace pass1;

void pass1a_np_attach() {
  ling_poll_cancel();
  run_steps(np_proc, Np::NP1);
}

// The left walk of the agreement search from WB: the first word that
// accepts, with WB on it; false at the clause boundary (WB on it) or below
// FW.
template <typename F>
static bool agr_walk_left(F accepts) {
  WalkLimit limit{"pass1a_agr_search"};
  for (;;) {
    WB = step_left_over_parts(WB);
    ++SCANCNT;
    if (WB < FW || WB == 0 || !limit.step()) return false;
    if (A(WB)[B51] == B51_SSU || A(WB)[B51] == B51_PART_START) return false;
    if (accepts(WB)) return true;
  }
}

void pass1a_agr_search() {
  // 1.
  AGRFOUND = 0;
  AGRSTOP = 0;
  if (A(CW)[B133] & 0x5B)
    WC = WB = CW;
  else
    WC = WB = WA;
  WalkLimit rounds{"pass1a_agr_search rounds"};
  while (rounds.step()) {
    // A2.
    bool found;
    if (!(bpq(WC) != 0x4C && (A(WC)[B3] & B3_PSV))) {
      if (!(A(WA)[B133] & 0x03)) return;
      found = agr_walk_left([](uint8_t w) { return (A(w)[B11] & 0xE0) != 0; });
      if (!found) {
        AGRSTOP = 1;
        return;
      }
    } else {
      // A5.
      uint8_t req = A(WC)[B133];
      if (!(req & 0x58)) return;
      if (req & B133_ABSOB)
        TC |= 0x02;
      else if (req & B133_CONOB)
        TC |= 0x01;
      else
        TC |= 0xE0;
      found = agr_walk_left([](uint8_t w) { return (A(w)[B11] & TC) != 0; });
      if (!found) return;
    }
    // A6.
    uint8_t after = nx(WB);
    if (WB == CW || WB == WA || pos_in(after, {0x50, 0x08, 0x60}) || bpq_in(after, {0x04, 0x7C})) {
      AGRFOUND = 1;
      return;
    }
  }
}
