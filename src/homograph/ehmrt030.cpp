// HMRTN030 and HMRTN031: the adjective against a verb form written the same
// way. HMRTN030 makes an -ED form that is also an adjective a participle or
// the adjective; HMRTN031 makes a word such as INTERESTING the -ING form or
// the adjective. The degree words MORE, MOST, LESS and LEAST before CW make
// it an adjective. Both may leave the word undecided: no choice, no trace.
//
// Routine 30: steps S1 to S11, S3 the repeat point over degree adverbs.
// Routine 31: F1 the first walk; A1 to P5 the second, B1 its repeat point.
#include "homograph/ehmrt030.h"

#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmrtn.h"
#include "steps.h"

// In routine 31, A1 sets this once it finds the reading and C5 tests it.
uint8_t INGREADING = NO_WORD;

namespace {

using namespace hm;

bool quest(unsigned w) { return A(w)[B50] & B50_QUEST; }
bool cvb(unsigned w) { return A(w)[B12] & B12_CVB; }
bool degree_word(unsigned w) {
  for (const char* t : {"MORE", "MOST", "LESS", "LEAST"})
    if (word_is(w, t)) return true;
  return false;
}
// The two flags work as a pair in S11 and M1: without ADVADJ the verb form wins, with ADVADJ alone
// the adjective, and with both the routine looks further left.
bool advadj(unsigned w) { return A(w)[B131] & B131_ADVADJ; }
bool advvb(unsigned w) { return A(w)[B131] & B131_ADVVB; }
bool plural(unsigned w) { return A(w)[B4] & B4_PLURAL; }
bool singular(unsigned w) { return A(w)[B4] & B4_SINGULAR; }

// ---- HMRTN030 ---------------------------------------------------------------------

// Each routine's steps live in a namespace of their own: the two share labels.
namespace r30 {

#define R30_STEPS(X)                                                                      \
  X(S1) X(S3) X(S5) X(S6) X(S7) X(S8) X(S9) X(S10) X(S11) X(PART) X(ADJ) X(UNDECIDED)
#define R30_EXITS(X) X(DONE)

STEP_LABELS(R30, R30_STEPS, R30_EXITS)

R30 S1() {
  if (!HM2SW) return R30::ADJ;
  WA = pv(CW);  // 2
  WB = plain_next(CW);
  return R30::S3;
}

// 3 and 4
R30 S3() {
  // S11 returns here with WA moved left, so WC has to be taken anew on each pass.
  WC = pv(WA);
  if (cvb(CW)) return R30::PART;
  if (quest(CW)) return R30::S6;
  // WB is tested before WA: with 0x3C before CW and 0x28 after it the result is PART, not ADJ.
  if (quest(WB) || pos_in(WB, {0x28, 0x30, 0x38, 0x3C, 0x74})) return R30::PART;
  if (pos_in(WA, {0x3C, 0x04, 0x28, 0x50, 0x5C, 0x74, 0x80, 0x88, POS_NUM})) return R30::ADJ;
  return R30::S5;
}

R30 S5() {
  switch (pos(WA)) {
    case 0x10:
    case 0x70: return R30::PART;
    case 0x30: return R30::S11;
    case 0x40:
    case 0x44: return R30::S6;
    case 0x24: return R30::S7;
    case 0x54:
    case 0x58: return R30::S8;
    case 0x64:
    case 0x68:
    case 0x6C: return R30::S9;
    case 0:
    case 0xE4: return R30::S10;
    default: return R30::PART;
  }
}

// 6: after BE, a noun after CW must disagree in number with BE for the
// participle.
R30 S6() {
  // A coordinator is passed together with the word behind it, so in "CW and X Y" WB ends on Y, the
  // word whose number is compared below.
  for (WalkLimit limit{"HMRTN030 coordinators after CW"};;) {
    if (pos_in(WB, {0x30, 0x50})) return R30::PART;
    if (pos(WB) == 0x64 && limit.step()) {
      WB = plain_next(plain_next(WB));
      continue;
    }
    break;
  }
  if (!noun(WB)) return R30::S7;
  // WP becomes the 0x38 reading if CW is that itself, else the next record in CW's chain. Zero
  // means there is none, and must be tested before the record is read.
  WP = pos(CW) == 0x38 ? CW : A(CW)[B55];
  if (WP == 0 || !(A(WP)[B7] & (B7_GOO | B7_IOBJ))) return R30::ADJ;
  // A question flag on CW leads to S6 whatever WA is, so WA need not be a form of BE here.
  if (pos(WA) != 0x40) return R30::UNDECIDED;
  // With bit 0x04 set a plural WB agrees and leaves the word open; without it a singular WB does.
  // A noun with neither number flag gives PART both ways.
  if (A(WA)[B2] & 0x04) return plural(WB) ? R30::UNDECIDED : R30::PART;
  return singular(WB) ? R30::UNDECIDED : R30::PART;
}

R30 S7() { return bpq(WB) == 0x04 ? R30::ADJ : R30::PART; }
R30 S8() { return noun(WB) ? R30::UNDECIDED : R30::PART; }

R30 S9() {
  // An adjective before the coordinator or comma makes CW one too; otherwise it takes a noun on
  // both sides.
  if (pos(WC) == 0x20) return R30::ADJ;
  if (!noun(WB)) return R30::PART;
  return noun(WC) ? R30::ADJ : R30::PART;
}

R30 S10() { return pos_in(WB, {0x50, 0xCC}) ? R30::PART : R30::ADJ; }

// Each repeat moves WA one word left, and the loop ends at the first WA that is not 0x30 or at an
// adverb that decides. CW and WB are unchanged, so only the new WA and WC can alter the outcome.
R30 S11() {
  if (degree_word(WA)) return R30::ADJ;
  if (!advadj(WA)) return R30::PART;
  if (!advvb(WA)) return R30::ADJ;
  if (pos_in(WC, {0x3C, 0x28})) return R30::UNDECIDED;
  WA = pv(WA);
  return R30::S3;
}

R30 PART() {
  HMPART();
  return R30::DONE;
}

R30 ADJ() {
  HMADJ();
  return R30::DONE;
}

R30 UNDECIDED() { return R30::DONE; }

STEP_DISPATCH(R30, R30_STEPS)

const auto r30_proc = step_proc<R30>("HMRTN030", [](R30 l) { return l == R30::DONE; }, R30::DONE);

}  // namespace r30

// ---- HMRTN031 ---------------------------------------------------------------------

namespace r31 {

#define R31_STEPS(X)                                                                       \
  X(F1) X(A1) X(B1) X(B2) X(C1) X(C2) X(C3) X(C4) X(C5) X(C6) X(C7) X(C7_2) X(C8) X(C9)   \
  X(M1) X(N1) X(N2) X(P1) X(P2) X(P3) X(P4) X(P5) X(ING) X(ADJ) X(UNDECIDED)
#define R31_EXITS(X) X(DONE)

STEP_LABELS(R31, R31_STEPS, R31_EXITS)

R31 F1() {
  if (HM2SW) return R31::A1;
  // ADJ needs a phrase headed by another word that runs on past CW: with B0 5 and B135 4, a next
  // word with B135 4 gives ADJ, one with 6 gives ING.
  if (A(CW)[B135] == A(CW)[B0]) return R31::ING;
  WB = hm::step(CW, 1);
  return A(WB)[B135] != A(CW)[B135] ? R31::ING : R31::ADJ;
}

// A1 and A2. WP stays on the -ING reading, or on CW's last reading.
R31 A1() {
  WA = pv(CW);
  WB = plain_next(CW);
  WC = plain_next(WB);
  WD = plain_next(WC);
  WalkLimit limit{"reading chain"};
  // If the chain ends without 0x4C, the flag tests below are skipped and INGREADING stays NO_WORD.
  for (WP = CW; pos(WP) != 0x4C; WP = A(WP)[B55])
    if (!A(WP)[B55] || !limit.step()) return R31::B1;
  INGREADING = WP;
  if (cvb(CW) || quest(WB)) return R31::ING;
  return quest(CW) ? R31::C1 : R31::B1;
}

R31 B1() {
  if (pos_in(WA, {0x3C, 0x28, 0x20, 0x80}) && noun(WB)) return R31::ADJ;
  return R31::B2;
}

// B2: back over -ING forms (and commas between them) before a coordinator.
R31 B2() {
  if (pos(WA) != 0x64) return R31::C1;
  WP = pv(WA);
  // In "X, A-ING, B-ING and CW" the walk passes both -ING forms. If a comma stands before A-ING,
  // WP ends on X but WA stays on the coordinator; without that comma WA becomes X and B1 starts
  // again.
  while (pos(WP) == 0x4C) {
    WP = pv(WP);
    if (pos(WP) == 0x60) {
      WP = pv(WP);
      continue;
    }
    WA = WP;
    return R31::B1;
  }
  if (pos_in(WB, {0xCC, 0x60, 0x5C, 0x7C})) return pos(WP) == 0x20 ? R31::ADJ : R31::ING;
  return R31::C1;
}

R31 C1() {
  if (pos(WB) == POS_NUM) return R31::ING;
  if (pos(WA) == 0x30) return R31::M1;
  if (one_of(bpq(WB), {0x11, 0x13})) return R31::ING;
  // Nouns after CW leave here and -ING forms just below, so C2 and the steps reached through it
  // start with a WB that is neither.
  if (noun(WB)) return R31::N1;
  if (pos(WB) == 0x4C) {
    if (pos(WA) == 0x50) return R31::P3;
    return bpq(WC) == 0x04 || pos(WC) == 0x08 ? R31::ADJ : R31::ING;
  }
  return R31::C2;
}

R31 C2() {
  if (quest(CW)) return R31::C3;
  if (!(A(WA)[B7] & B7_LINK)) return R31::C6;
  if (!pos_in(WA, {0x40, 0x44, 0x88})) return R31::ADJ;
  if (pos_in(WB, {0x3C, 0x28})) return R31::ING;
  return R31::C3;
}

R31 C3() {
  if (pos(WB) == 0x20 || hm::hm_in(WB, {20, 21})) return R31::C7;
  if (pos(CW) == 0x20) return R31::C5;
  if (word_is(WB, "TO")) {
    WD = pv(WA);
    if (word_is(WD, "IT")) {
      // For IT, a form such as IS, CW and TO, the word after TO is tested first, then CW's own B9
      // bit, then the word after TO again; this order settles cases where several hold.
      if (hm::hmnum(WC) == 1) return R31::ADJ;
      if (A(CW)[B9] & 0x40) return R31::ING;
      if (hm::hm_in(WC, {3, 5})) return R31::ADJ;
      return R31::C4;
    }
  }
  if (pos(WB) == 0x64 || bpq(WB) == 0x68) return R31::C8;
  return R31::C4;
}

R31 C4() {
  if (!hm::scan_right(CW, [](unsigned w) { return pos(w) == 0x64; })) return R31::ING;
  // WP starts on the coordinator that the scan found, so it must move before the test; adverbs
  // behind it are passed. ADJ then needs 0x20 followed by 0x50 or 0xCC.
  do WP = plain_next(WP);
  while (WP <= EOS && pos(WP) == 0x30);
  if (pos(WP) != 0x20) return R31::ING;
  return pos_in(plain_next(WP), {0x50, 0xCC}) ? R31::ADJ : R31::ING;
}

// C5: the -ING reading of this call governs TO; with none, no record does.
R31 C5() {
  if (pos(WB) != 0x50 || !word_is(WB, "TO")) return R31::ADJ;
  // The NO_WORD test comes first because A1 may have found no reading, and NO_WORD is not an index
  // to read a record with.
  bool governs = INGREADING != NO_WORD && (A(INGREADING)[B9] & 0x40);
  return governs ? R31::ING : R31::ADJ;
}

R31 C6() {
  if (hm::hm_in(WB, {3, 5, 2})) return R31::ADJ;
  // WP is what earlier steps left: a reading of CW from A1, or, if B2 walked back from a
  // coordinator, the word where that walk stopped.
  if (pos_in(WP, {0x04, 0x08, 0x24, 0x28, 0x2C, 0x50, 0x54, 0x58, 0x5C, 0x74, 0x38, 0x3C, 0x40,
                  0x44, 0x48, 0x78, 0x7C, 0x80, 0x88, 0x8C}))
    return R31::ING;
  return pos(WB) == 0x20 ? R31::C7 : R31::C7_2;
}

R31 C7() {
  // A singular WC sends the choice to the words before CW; otherwise CW as first word, or with
  // 0x3C before it, is an adjective.
  if (A(WC)[B4] & B4_SINGULAR) return R31::P2;
  if (CW == FW || pos(WA) == 0x3C) return R31::ADJ;
  return R31::C7_2;
}

R31 C7_2() { return pos(WB) == 0x64 || bpq(WB) == 0x68 ? R31::C8 : R31::ING; }

// CW is matched with WC, the word after the coordinator: an adjective there makes CW one as well.
R31 C8() {
  if (pos(WC) == 0x20) return R31::ADJ;
  if (pos(WC) == 0x38) return R31::C9;
  if (hm::hm_in(WC, {33, 34})) {
    if (hm::resolved(WC)) return R31::ADJ;
    // WB moves to the noun behind the second word, so N2 tests that noun against the objects CW
    // takes.
    WB = plain_next(WC);
    return noun(WB) ? R31::N2 : R31::ING;
  }
  return hm::hm_in(WC, {20, 21}) ? R31::C9 : R31::ING;
}

R31 C9() {
  if (hm::resolved(WC)) return R31::ADJ;
  if (pos_in(WD, {0x3C, 0x28, POS_NUM})) return R31::ING;
  WP = pv(CW);
  // Looks left for the governing verb, whose B3_PA flag gives ING. A participle counts only with
  // 0x54 or 0x40 right before it; otherwise both words are passed. If no verb turns up, the result
  // is ADJ.
  for (WalkLimit limit{"HMRTN031 verb scan"}; WP >= FW && WP != WORD_ZERO && limit.step();) {
    if (bpq(WP) == 0x04 || pos(WP) == 0x08) return A(WP)[::B3] & B3_PA ? R31::ING : R31::ADJ;
    if (pos(WP) == 0x38) {
      uint8_t before = pv(WP);
      if (pos_in(before, {0x54, 0x40})) return R31::ING;
      WP = pv(before);
      continue;
    }
    WP = pv(WP);
  }
  return R31::ADJ;
}

R31 M1() {
  if (degree_word(WA)) return R31::ADJ;
  WD = pv(WA);
  if (!advadj(WA)) return R31::ING;
  if (!advvb(WA)) return R31::ADJ;
  if (pos_in(WD, {0x28, 0x3C})) return R31::UNDECIDED;
  // The repeat enters at B1, not A1, so WP, WB and INGREADING keep their values while WA alone
  // moves left.
  WA = pv(WA);
  return R31::B1;
}

R31 N1() {
  if (quest(CW) || pos(WA) == 0x84) return R31::ADJ;
  if (pos_in(WA, {0x40, 0x44, 0x88})) {
    // The qualifier is needed: inside this namespace plain B2 is the step function, not the record
    // byte.
    uint8_t b2 = A(WA)[::B2];
    if (b2 == 0) return R31::N2;
    // A number clash between WA and WB gives ING at once, since WB cannot then be what WA links
    // to. If they agree, N2 decides by the kind of noun.
    if (b2 == 0x20) return plural(WB) ? R31::ING : R31::N2;
    return plural(WB) ? R31::N2 : R31::ING;
  }
  if (one_of(bpq(WA), {0x04, 0x38, 0x48, 0x4C})) return A(WA)[B6] & B6_GG ? R31::N2 : R31::ADJ;
  return R31::P1;
}

// N2: the noun after CW against the kinds of object CW takes.
R31 N2() {
  uint8_t ob = A(CW)[B133];
  uint8_t cls = A(WB)[B11];
  if (!(ob & (B133_ANOB | B133_ABSOB | B133_CONOB))) return R31::ADJ;
  // The first object kind present decides alone, in the order CONOB, ABSOB, ANOB. A concrete noun
  // with B11_MS gives ING in either number, and without it must be plural; an abstract noun needs
  // no number test.
  if (ob & B133_CONOB) {
    if (!(cls & B11_CON)) return R31::ADJ;
    if (cls & B11_MS) return R31::ING;
    return plural(WB) ? R31::ING : R31::ADJ;
  }
  if (ob & B133_ABSOB) return cls & B11_ABS ? R31::ING : R31::ADJ;
  if (!(cls & (B11_HU | B11_AN | B11_AMB))) return R31::ADJ;
  return plural(WB) ? R31::ING : R31::ADJ;
}

R31 P1() { return bpq(WA) == 0x10 && !singular(WA) ? R31::ING : R31::P2; }
R31 P2() { return pos(WA) != 0x50 ? R31::P4 : R31::P3; }

R31 P3() {
  if (word_is(WA, "BY")) return R31::P5;
  WP = pv(WA);
  for (WalkLimit limit{"HMRTN031 commas before a preposition"}; limit.step();) {
    if (A(WP)[B6] & B6_GG) return R31::ING;
    if (pos(WP) != 0x60) return R31::ADJ;
    // A comma before the preposition must have a partner further left. WP then takes the word
    // before that one, so in "V, x y, in CW" the flag of V is tested.
    if (!hm::scan_left(WP, [](unsigned w) { return pos(w) == 0x60; })) return R31::ADJ;
    WP = pv(WP);
  }
  return R31::ADJ;
}

R31 P4() {
  if (pos(WA) != 0x5C || !one_of(A(WA)[B136], {5, 16, 17, 18})) return R31::ADJ;
  // The first hit to the right decides: a comma, 0x3C or 0x28 gives ING and a verb gives ADJ. With
  // no hit the result is ING.
  if (!hm::scan_right(CW, [](unsigned w) {
        return pos_in(w, {0x60, 0x3C, 0x28}) || bpq(w) == 0x04 || pos(w) == 0x08;
      }))
    return R31::ING;
  return pos_in(WP, {0x60, 0x3C, 0x28}) ? R31::ING : R31::ADJ;
}

R31 P5() {
  // With BY right before CW the word stays undecided. If M1 has moved WA back over an adverb, say
  // BY at 3 and CW at 5, WP is the word at 4 and gives ING unless its number is 31 or 33.
  WP = plain_next(WA);
  if (WP >= CW || hm::hm_in(WP, {31, 33})) return R31::UNDECIDED;
  return R31::ING;
}

R31 ING() {
  hm::choose(0x4C);
  return R31::DONE;
}

R31 ADJ() {
  HMADJ();
  return R31::DONE;
}

R31 UNDECIDED() { return R31::DONE; }

STEP_DISPATCH(R31, R31_STEPS)

const auto r31_proc = step_proc<R31>("HMRTN031", [](R31 l) { return l == R31::DONE; }, R31::DONE);

}  // namespace r31

}  // namespace

const char* hmrtn030_label(int label) { return label_name(static_cast<r30::R30>(label)); }
const char* hmrtn031_label(int label) { return label_name(static_cast<r31::R31>(label)); }

// The result is 0 whichever step ended the run, so it does not tell the caller that a word was
// left undecided.
int HMRTN030() {
  run_steps(r30::r30_proc, r30::R30::S1);
  return 0;
}

int HMRTN031() {
  INGREADING = NO_WORD;
  run_steps(r31::r31_proc, r31::R31::F1);
  return 0;
}
