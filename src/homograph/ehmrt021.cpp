// HMRTN021: an -ED form that is also an adjective becomes the adjective, the
// past participle or the finite verb; the cases it cannot settle go to the
// -ED form routine HMRTN020. It names DATED, and WHOM, BY, TO, WITH, IN,
// ABOUT, words ending in SIDE and AS around CW. HMRTN024 hands words here.
//
// Steps S1 to S20 (S13 the government test after BE, S3 the repeat point
// over adverbs). VBSAVE and ADJSAVE hold the last finite-verb and adjective
// readings of CW's chain (CW itself when it has none). Every move to the
// right stops at EOS + 1.
#include "homograph/ehmrt021.h"

#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmrtn.h"
#include "sem_codes.h"
#include "steps.h"

// Holds a word index, not a category. S3 sets it afresh together with VBSAVE on each pass, and S13
// and S13_6 then read the dictionary marks of that reading through A().
uint8_t ADJSAVE = 0;

namespace {

using namespace hm;

bool quest(unsigned w) { return A(w)[B50] & B50_QUEST; }
bool clause_end(unsigned w) { return A(w)[B51] == B51_SSU; }
bool prep(unsigned w) { return pos(w) == 0x50; }

// Each name is both an R21 value and a function below that returns the next step, so a new step
// needs both. DONE ends the run and has no function.
#define R21_STEPS(X)                                                                         \
  X(S1) X(S3) X(S4) X(S5) X(S6) X(S7) X(S8) X(S9) X(S10) X(S11) X(S11_SCAN) X(S12) X(S13)   \
  X(S13_6) X(S13_7) X(S14) X(S15) X(S16) X(S17) X(S18) X(S19) X(S20) X(ADJ) X(PART) X(VERB) \
  X(TO020) X(NO_DECISION)
#define R21_EXITS(X) X(DONE)

STEP_LABELS(R21, R21_STEPS, R21_EXITS)

R21 S1() {
  if (!HM2SW) return A(CW)[B54] & B54_SETVB ? R21::TO020 : R21::ADJ;
  WA = pv(CW);  // 2
  WB = plain_next(CW);
  return R21::S3;
}

// S15 comes back here after moving WA, so WC has to be taken again from the new WA. WB is left as
// it stands, already past a parenthesised group if S4 skipped one.
R21 S3() {
  WC = pv(WA);
  if (document_type == 'L') return R21::ADJ;
  if (bpq(EOS) == BPQ_QUESTION) {
    if ((A(CW)[B12] & B12_CVB) || quest(WB)) return R21::PART;
    if (quest(CW)) return R21::ADJ;
  }
  // Starting from CW keeps both indexes usable when the chain holds no such reading. With several
  // of one kind the last one wins, and the limit ends a chain that loops.
  VBSAVE = ADJSAVE = CW;
  WalkLimit limit{"reading chain"};
  for (unsigned r = A(CW)[B55]; r && limit.step(); r = A(r)[B55]) {
    if (pos(r) == 0x04) VBSAVE = static_cast<uint8_t>(r);
    if (pos(r) == 0x20) ADJSAVE = static_cast<uint8_t>(r);
  }
  return R21::S4;
}

// One parenthesised group after CW is skipped, so that WB is the word behind it. A group that
// never closes gives a result past EOS and settles for the participle.
R21 S4() {
  if (pos(WB) != 0xD0) return R21::S5;
  uint8_t close = hm::closing_paren(plain_next(WB));
  if (close > EOS) return R21::PART;
  WB = plain_next(close);
  return R21::S5;
}

R21 S5() {
  if (hm::article(WB) || pos(WB) == 0x30) return R21::TO020;
  if (word_is(CW, "DATED")) {
    if (Tst_cat(WB, cat::MONTH)) return R21::PART;
    if (pos(WB) == POS_NUM) return R21::TO020;
  }
  // Taken only now because S4 may have moved WB.
  WD = plain_next(WB);
  return R21::S6;
}

// 6.1: at the start of the sentence, after a date or a format marker.
R21 at_start() { return prep(WB) ? R21::PART : R21::S10; }

// Chooses the next step by the category of the left neighbour. The sentence start is tested first,
// since WA may then be WORD_ZERO and have no real word behind it.
R21 S6() {
  uint8_t p = pos(WA);
  if (WA == WORD_ZERO || p == 0 || p == 0xC0 || p == 0xE4) return at_start();
  if (one_of(p, {0x04, 0x08, 0x28, 0x3C, 0x20, 0x48, 0x80, 0x50})) return R21::ADJ;
  if (one_of(p, {0x88, 0x54, 0x58, 0x6C, 0x8C})) return R21::PART;
  switch (p) {
    case 0x38: return R21::S9;
    case 0x30: return R21::S15;
    case 0x10:
    case 0x24:
    case 0x2C:
    case 0x34:
    case 0x78: return R21::S11;
    case 0x44: return pos(WC) == 0xA8 ? R21::PART : R21::S13;
    case 0x40:
    case 0x84: return R21::S13;
    case 0x4C: return R21::TO020;
    case 0x5C: return pos_in(WB, {0x50, 0x30, 0xCC, 0x60}) ? R21::PART : R21::ADJ;
    case 0x60: return R21::S16;
    case 0x64: return R21::S17;
    case 0x68: return WB == EOS || pos(WB) == 0x60 ? R21::ADJ : R21::S17;
    case 0x70: return R21::VERB;
    case 0x7C: return word_is(WA, "WHOM") ? R21::S10 : R21::S12;
    case 0xD0: return R21::S20;
    case POS_NUM:
      if (bpq(WA) == 0x1E) return A(CW)[B105] & 0x03 ? at_start() : R21::ADJ;
      return R21::S11_SCAN;
    default: return R21::S7;
  }
}

// Both scans leave their stopping word in WP, so a stop that is not a clause end means the
// category was met inside CW's own clause. The order counts: the first group outranks a
// preposition in WB, and that outranks the second group.
R21 S7() {
  if (hm::scan_left(WA, [](unsigned w) { return clause_end(w) || pos_in(w, {0x54, 0x58, 0x8C}); }) &&
      !clause_end(WP))
    return R21::PART;
  if (prep(WB)) return R21::PART;
  if (hm::scan_left(WA, [](unsigned w) {
        return clause_end(w) || pos_in(w, {0x84, 0x88, 0x40, 0x44});
      }) &&
      !clause_end(WP))
    return pos(WB) == 0xA8 ? R21::PART : R21::ADJ;
  return R21::S8;
}

R21 S8() {
  if (!pos_in(WB, {0x10, 0x74, 0x78, 0x24, 0x3C, 0x30})) return R21::VERB;
  // A finite verb two words after CW suggests that the word between is its subject, which leaves
  // CW as an adjective.
  return pos(plain_next(WB)) == 0x04 ? R21::ADJ : R21::VERB;
}

R21 S9() {
  WC = pv(WA);
  if (!noun(WC)) return R21::S10;
  if (!(A(WA)[B7] & B7_GOA)) return R21::TO020;
  return hm::verb_stop(WB) ? R21::ADJ : R21::TO020;
}

// The participle needs the full pattern: a 0x64 word, then another word of routine 20, then
// something other than an adjective. Anything short of it gives the adjective.
R21 S10() {
  if (pos(WB) != 0x64 || hm::hmnum(WD) != 20) return R21::ADJ;
  return pos(plain_next(WD)) == 0x20 ? R21::ADJ : R21::PART;
}

R21 S11() { return pos_in(WC, {0x04, 0x08, 0x40}) ? R21::PART : R21::S11_SCAN; }

// 11, its backward scan: a finite verb or modal in the clause goes to
// routine 20; a parenthesised group is stepped over.
R21 S11_SCAN() {
  WP = pv(WA);
  for (WalkLimit limit{"HMRTN021 clause scan"}; WP >= FW && WP != WORD_ZERO && limit.step();) {
    // An opening parenthesis met here encloses CW and ends the scan. Those of completed groups are
    // not seen, because the 0xD4 branch jumps to the opening one and then steps left of it.
    if (pos_in(WP, {0x60, 0x5C, 0xD0}) || bpq(WP) == 0x7C) break;
    if (hm::verb_stop(WP)) return R21::TO020;
    if (pos(WP) == 0xD4) {
      uint8_t open = 0;
      if (!hm::scan_left(open, WP, [](unsigned w) { return pos(w) == 0xD0; })) return R21::TO020;
      WP = open;
    }
    WP = pv(WP);
  }
  // WA is still the direct neighbour. Of the categories that lead to this scan, only 0x2C, 0x34
  // and 0x78 can get past this test to S12; 0x10, 0x24 and numbers end in routine 20.
  if (pos_in(WB, {0x08, 0x24, 0x28, 0x30, 0x34, 0x3C, 0x40, 0x50, 0x54, 0x74, 0x78, POS_NUM,
                  0xA8}) ||
      pos_in(WA, {0x10, POS_NUM, 0x24}))
    return R21::TO020;
  return R21::S12;
}

R21 S12() {
  if (!pos_in(WB, {0x10, 0x20, 0x38, 0x4C, 0x60, 0x64, 0x68})) return R21::TO020;
  for (WP = plain_next(WB); WP <= EOS; WP = plain_next(WP)) {
    if (pos(WP) == 0x5C || bpq(WP) == 0x7C) return R21::TO020;
    if (hm::verb_stop(WP) || pos(WP) == 0xD4) return R21::ADJ;
    if (pos(WP) == 0xD0) {
      // The loop's own step then moves beyond the closing word, so a 0xD4 seen by the test above
      // closes a group that was opened before this scan began.
      WP = hm::closing_paren(plain_next(WP));
      if (WP > EOS) return R21::TO020;
    }
  }
  return R21::TO020;
}

// 13: the government test after a form of BE.
R21 S13() {
  if (hm::hmnum(WB) == 20) return hm::resolved(WB) ? R21::ADJ : R21::S13_6;
  if (prep(WB)) {
    if (word_is(WB, "BY") || word_is(WB, "TO") || word_is(WB, "WITH")) return R21::PART;
    if (word_is(WB, "IN")) {
      // Bit 0x40 is compared between the two readings. If the adjective lacks it, the participle
      // is taken; if only the verb lacks it, the adjective; if both have it, CW is left without a
      // choice.
      if (!(A(ADJSAVE)[B10] & 0x40)) return R21::PART;
      if (!(A(VBSAVE)[B10] & 0x40)) return R21::ADJ;
      return R21::NO_DECISION;
    }
    if (word_is(WB, "ABOUT") || word_ends(WB, "SIDE")) return R21::PART;
    return R21::S13_6;
  }
  if (pos(WB) == 0x30)
    return A(WB)[B138] & (B138_MA | B138_DIRCTN) ? R21::PART : R21::S13_6;
  if (hm::hm_in(WB, {57, 68}) || word_is(WB, "AS")) return R21::PART;
  if (bpq(WB) == 0xCA) return A(VBSAVE)[B7] & B7_GOA ? R21::PART : R21::S13_6;
  // A failed test goes straight to S13_7 here, passing over the adjective mark and the S14 search
  // that the other failures go through.
  if (hm::hmnum(WB) == 45) return A(VBSAVE)[B7] & B7_NCO ? R21::PART : R21::S13_7;
  return R21::S13_6;
}

R21 S13_6() { return A(ADJSAVE)[B134] & 0x20 ? R21::S14 : R21::S13_7; }
R21 S13_7() { return pos(CW) == 0x20 ? R21::ADJ : R21::PART; }

// The nearest 0x10 or 0x24 word to the left within the clause decides by its B11_HU mark. If a
// clause end comes first or nothing is found, the participle stands.
R21 S14() {
  if (!hm::scan_left(WA, [](unsigned w) { return clause_end(w) || pos_in(w, {0x10, 0x24}); }) ||
      clause_end(WP))
    return R21::PART;
  return A(WP)[B11] & B11_HU ? R21::ADJ : R21::PART;
}

// 15: over adverbs that modify both verbs and adjectives, or neither.
R21 S15() {
  bool vb = A(WA)[B131] & B131_ADVVB, adj = A(WA)[B131] & B131_ADVADJ;
  // With equal marks the adverb tells nothing, so the word before it becomes WA and the tests
  // start over. For BE, such an adverb and CW, the second pass has BE as WA and reaches S13.
  if (vb == adj) {
    WA = pv(WA);
    return R21::S3;
  }
  return vb ? R21::TO020 : R21::ADJ;
}

R21 S16() {
  if (hm::scan_left(WA, hm::comma) && pos_in(plain_next(WP), {0x50, 0x38, 0x4C, 0x6C}))
    return R21::TO020;
  // WC stands before the 0x60 word, so CW follows its reading: a finite verb there makes CW a
  // verb, an adjective there makes it an adjective.
  if (pos(WC) == 0x04) return R21::VERB;
  if (pos(WC) == 0x20 || pos_in(WB, {0x10, 0x20})) return R21::ADJ;
  return R21::TO020;
}

// Reached for a WA of 0x64 or 0x68. A single noun after CW that is neither plural nor marked
// B11_ABS settles the adjective before the word on the other side of WA is consulted.
R21 S17() {
  const AA& b = A(WB);
  if (noun(WB) && !noun(WD) && !(b[B11] & B11_ABS) && !(b[B4] & B4_PLURAL)) return R21::ADJ;
  WC = pv(WA);
  if (pos(WC) == 0x38) return R21::PART;
  if (pos(WC) == 0x20) return R21::ADJ;
  return R21::S18;
}

R21 S18() {
  WP = pv(WA);
  for (WalkLimit limit{"HMRTN021 coordinator scan"}; WP >= FW && WP != WORD_ZERO && limit.step();) {
    if (pos(WP) == 0x08) return R21::S19;
    if (bpq(WP) == 0x04) return A(WP)[::B3] & B3_PA ? R21::TO020 : R21::S19;
    if (bpq(WP) == 0x24) return R21::ADJ;
    // After an article, 0x20 or 0x50 the 0x38 word does not count, and the scan resumes left of
    // both words without testing the one in between. After anything else it makes CW a participle.
    if (bpq(WP) == 0x38) {
      uint8_t before = pv(WP);
      if (!(hm::article(before) || pos_in(before, {0x20, 0x50}))) return R21::PART;
      WP = pv(before);
      continue;
    }
    WP = pv(WP);
  }
  return R21::S19;
}

R21 S19() { return noun(WB) ? R21::ADJ : R21::PART; }

// 20: an opening parenthesis before CW; the words after CW to its close.
R21 S20() {
  for (WalkLimit limit{"HMRTN021 words after CW"}; limit.step();) {
    if (pos_in(WB, {0x20, 0x10, 0x4C}) || hm::hm_in(WB, {3, 5})) return R21::ADJ;
    if (pos(WB) != 0xD4 || WB > EOS) return R21::PART;
    WB = plain_next(WB);
  }
  return R21::PART;
}

R21 ADJ() {
  HMADJ();
  return R21::DONE;
}

R21 PART() {
  HMPART();
  return R21::DONE;
}

R21 VERB() {
  HMVERB();
  return R21::DONE;
}

R21 TO020() {
  hm_handover(HMRTN020);
  return R21::DONE;
}

// No HM call is made, so this routine records no reading for CW.
R21 NO_DECISION() { return R21::DONE; }

STEP_DISPATCH(R21, R21_STEPS)

const auto r21_proc = step_proc<R21>("HMRTN021", [](R21 l) { return l == R21::DONE; }, R21::DONE);

}  // namespace

const char* hmrtn021_label(int label) { return label_name(static_cast<R21>(label)); }

// The result is always 0; the choice itself is made by the HM calls or by routine 20 in the
// closing steps.
int HMRTN021() {
  run_steps(r21_proc, R21::S1);
  return 0;
}
