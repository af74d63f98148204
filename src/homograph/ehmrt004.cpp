// HMRTN004, HMRTN006 and HMRTN007: verb forms whose readings compete.
// HMRTN004 makes a word that can be a past participle, a finite verb or an
// infinitive one of the three by its left and right context, and hands the
// cases it cannot settle to the -ED form routine HMRTN020. HMRTN006 is
// HMRTN004 under its own number (routine 38 looks for that number).
// HMRTN007 makes a word such as COST a noun, an infinitive or a participle,
// and hands the harder cases to routines 3, 4 and 23.
//
// Routine 4: S1 to S3 the walk, the lexicon run and the restart entry; S4
// the CVB modal scan; S5 the left context over adverbs; S6 the right
// context; S7 the header tests (WP on word zero); S8 the governing verb of
// a noun or pronoun before CW; S9 the verb before a coordinator. It never
// clears SWA: a word that routine 7 handed over with SWA 1 reaches routine
// 20's restart point with the WP that routine 7 left.
//
// Routine 7: S1 the first walk; S2 to S5 the neighbours and the quick
// tests; S6 the governing verb (WP stays where that scan stopped); S7 by
// the word before CW; S8 a noun before CW, over commas after CW; S9 a comma
// or coordinator before CW. Every move to the right stops at EOS + 1.
#include "homograph/ehmrt004.h"

#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmrtn.h"
#include "sem_codes.h"
#include "steps.h"

namespace {

using namespace hm;

bool setvb(unsigned w) { return A(w)[B54] & B54_SETVB; }
bool aso_aint(unsigned w) { return A(w)[B6] & (B6_ASO | B6_AINT); }
bool atran_seinha(unsigned w) { return A(w)[B6] & (B6_ATRAN | B6_SEINHA); }
bool header45_bit(uint8_t bit) { return A(WORD_ZERO)[B45] & bit; }

// A right scan from x (the words after it, up to EOS) for a finite verb
// class word; WP on it, or on EOS + 1 when there is none.
bool finite_verb_after(unsigned x) {
  return hm::scan_right(x, [](unsigned w) { return bpq(w) == 0x04; });
}

// CW opens the sentence, or follows only a question word that opens it
// (WHERE HAD HE GONE).
bool opens_sentence(unsigned w) {
  uint8_t before = pv(w);
  if (before != WORD_ZERO && one_of(bpq(before), {0x33, 0x7C})) before = pv(before);
  return pos_in(before, {0, 0xE4});
}

// HAD (HAS, HAVE) opening a sentence before its subject is the inverted
// auxiliary of a question (HAD HE COME), not a participle.
bool inverted_have() {
  if (!word_is(CW, "HAD") && !word_is(CW, "HAS") && !word_is(CW, "HAVE")) return false;
  return opens_sentence(CW) && pos_in(plain_next(CW), {0x70, 0x3C, 0x28, 0x10});
}

// An imperative: the form opens the sentence (over adverbs: WA stands on
// word zero or a format marker) and an object pronoun, an adverb or the end
// of the sentence follows it (READ THEM CAREFULLY, COME HERE, COME).
bool imperative_before_pronoun_or_adverb() {
  return pos_in(WA, {0, 0xE4}) && pos_in(WB, {0x74, 0x78, 0x30, 0xCC});
}

// ---- HMRTN004 -------------------------------------------------------------------

#define R4_STEPS(X)                                                                         \
  X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S7) X(S8) X(S8_2) X(S8_4) X(S8_5) X(S9) X(PART)    \
  X(VERB) X(INF) X(TO020)
#define R4_EXITS(X) X(DONE)

STEP_LABELS(R4, R4_STEPS, R4_EXITS)

R4 S1() {
  if (inverted_have()) return R4::VERB;
  return !HM2SW && !setvb(CW) ? R4::PART : R4::S2;
}
R4 S2() { return document_type == 'L' ? R4::PART : R4::S3; }
R4 S3() { return SWA == 1 ? R4::S8 : R4::S4; }

R4 S4() {
  WA = pv(CW);
  WB = plain_next(CW);
  if (!(A(CW)[B12] & B12_CVB)) return R4::S5;
  for (WP = FW; WP < CW && WP <= EOS; WP = plain_next(WP))
    if (pos(WP) == 0x08) return R4::INF;
  return R4::PART;
}

// 5: WA goes left over adverbs and 0x68 words; word zero ends the loop.
R4 S5() {
  for (;;) {
    uint8_t p = pos(WA);
    if (p == 0xA8 || p == 0x08 || bpq(WA) == 0x08) return R4::INF;
    if (p == 0x30 || p == 0x68) {
      WA = pv(WA);
      if (WA == WORD_ZERO) return R4::S6;
      continue;
    }
    if (p == 0 || p == 0xE4 || p == 0x60) return R4::S6;
    if (p == 0x70) return R4::VERB;
    return R4::S8;
  }
}

R4 S6() {
  if (pos_in(WB, {0x3C, 0x28, POS_NUM, 0x20})) return R4::VERB;
  if (noun(WB) && (A(CW)[B134] & B134_PASTAJ)) return R4::VERB;
  if (!hm::scan_right(WB, [](unsigned w) { return bpq(w) == 0x04 || pos(w) == 0x08; }))
    return pos(WA) == 0x60 ? R4::VERB : R4::S7;
  if (pos(WP) == 0x08) return R4::PART;
  if (pos(pv(WP)) == 0x64 && !(A(WP)[B2] & 0x20)) return R4::VERB;
  if (one_of(A(WP)[HMNUM], {0, 1, 255})) return R4::PART;
  return R4::S7;
}

R4 S7() {
  WP = WORD_ZERO;
  if (header45_bit(0x10)) return R4::VERB;
  if (document_type == 'U' && Tst_cat(CW, cat::VERBS)) return R4::VERB;
  if (noun(WB)) {
    hm_sentence_start_test();
    if (!SWB && A(WORD_ZERO)[B45] && !finite_verb_after(WB)) return R4::VERB;
    WP = WORD_ZERO;
  }
  if (imperative_before_pronoun_or_adverb()) return R4::VERB;
  if (!setvb(CW)) return R4::PART;
  return pos_in(WA, {0, 0xE4}) ? R4::VERB : R4::PART;
}

// 8: a noun or pronoun before CW, and a verb governing an object and an
// infinitive among the four words before it.
R4 S8() {
  if (pos(WA) == 0x64) return R4::S9;
  if (!pos_in(WA, {0x10, 0x24, 0x74, 0x78})) return R4::TO020;
  return R4::S8_2;
}

R4 S8_2() {
  bool found = hm::scan_left(WP, WA, [](unsigned w) { return one_of(bpq(w), {0x04, 0x48, 0x38}); },
                             4);
  if (!found || !(A(WP)[B6] & B6_GOI)) return R4::TO020;
  if (A(WP)[B6] & B6_GOG) return R4::S8_5;
  return R4::S8_4;
}

R4 S8_4() {
  if (word_begins(WP, "LET")) return R4::INF;
  for (const char* t : {"HELP", "MAK", "MAD", "HAV", "HAD"})
    if (word_begins(WP, t)) return R4::S8_5;
  return R4::TO020;
}

R4 S8_5() {
  if (pos(WB) == 0x64) WB = plain_next(plain_next(WB));
  if (pos(WB) != 0x50) return R4::INF;
  if (noun(WA)) return atran_seinha(CW) ? R4::PART : R4::INF;  // 8.6
  if (!(A(WP)[B6] & B6_GOG)) return R4::INF;                    // 8.7
  return atran_seinha(CW) ? R4::PART : R4::INF;
}

// 9: a coordinator before CW; the finite verb before it decides.
R4 S9() {
  WC = pv(WA);
  if (pos(WC) == 0x60) WA = WC;
  bool found = hm::scan_left(WP, WA, [](unsigned w) {
    return one_of(pos(w), {0x60, 0x5C}) || one_of(bpq(w), {0x7C, 0x48, 0x04});
  });
  if (!found || one_of(pos(WP), {0x60, 0x5C}) || bpq(WP) == 0x7C) return R4::TO020;
  if (bpq(WP) == 0x48) return R4::INF;
  uint8_t b2 = A(WP)[B2];
  return !(b2 & 0x04) || (b2 & 0x20) ? R4::TO020 : R4::VERB;
}

R4 PART() {
  HMPART();
  return R4::DONE;
}

// The finite reading; for HAD (HAVE's past or its participle) the finite
// HAVE, whichever of its readings is current.
R4 VERB() {
  if (hm::first_reading(CW, [](unsigned r) { return pos(r) == 0x54; }) == NO_WORD) {
    HMVERB();
    return R4::DONE;
  }
  TC = 0x54;
  Findhm();
  return R4::DONE;
}

R4 INF() {
  HMINF();
  return R4::DONE;
}

R4 TO020() {
  hm_handover(HMRTN020);
  return R4::DONE;
}

STEP_DISPATCH(R4, R4_STEPS)

const auto r4_proc = step_proc<R4>("HMRTN004", [](R4 l) { return l == R4::DONE; }, R4::DONE);

// ---- HMRTN007 -------------------------------------------------------------------

// The steps of HMRTN007 share their labels with those of HMRTN004, so they
// live in a namespace of their own.
namespace r7 {

#define R7_STEPS(X)                                                                        \
  X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S7) X(S7_4) X(S8) X(S9) X(S9_3) X(S9_4) X(NOUN)   \
  X(PART) X(INF) X(TO003) X(TO004) X(TO023)
#define R7_EXITS(X) X(DONE)

STEP_LABELS(R7, R7_STEPS, R7_EXITS)

R7 S1() {
  if (HM2SW) return R7::S2;
  return setvb(CW) ? R7::TO004 : R7::NOUN;
}

R7 S2() {
  WA = pv(CW);
  if (pos_in(WA, {0xC8, 0x30, 0x34})) WA = pv(WA);
  WB = plain_next(CW);
  WD = plain_next(WB);
  return R7::S3;
}

R7 S3() { return document_type == 'L' ? R7::NOUN : R7::S4; }
R7 S4() { return A(CW)[B12] & B12_CVB ? R7::TO004 : R7::S5; }

R7 S5() {
  if ((A(WB)[B50] | A(CW)[B50]) & B50_QUEST) return R7::NOUN;
  return word_is(WB, "OF") ? R7::NOUN : R7::S6;
}

// 6: a verb governing an object and an infinitive among the three words
// before CW. WP stays on that verb, on CW's first further reading, on
// CW - 3, or on word zero when the scan passed the sentence start; step
// 7.4 hands it on to routine 20.
R7 S6() {
  bool found = false;
  WP = pv(CW);
  for (unsigned n = 1;; ++n) {
    if (WP < FW || WP == WORD_ZERO) {
      WP = WORD_ZERO;
      break;
    }
    if (A(WP)[B6] & B6_GOI) {
      found = true;
      break;
    }
    if (n == 3) break;
    WP = pv(WP);
  }
  if (!found || !pos_in(WP, {0x04, 0x38, 0x48})) return R7::S7;
  if (noun(WB) || noun(WD)) return R7::INF;
  uint8_t further = A(CW)[B55];
  if (!aso_aint(CW) && further) WP = further;
  if ((aso_aint(CW) || further) && noun(WA)) return R7::INF;
  return R7::S7;
}

R7 S7() {
  uint8_t p = pos(WA);
  if (one_of(p, {0x20, 0x28, 0x38, 0x3C, 0x80, 0x04, 0xD0, 0x2C})) return R7::NOUN;
  if (p == 0x08 || p == 0xA8 || bpq(WA) == 0x08) return R7::INF;
  if (p == 0x4C) return pos(CW) == 0x10 ? R7::TO003 : R7::S7_4;
  if (p == 0x48) return R7::TO003;
  if (p == 0x50)
    return noun(WB) && pos(CW) == 0x04 && !aso_aint(CW) ? R7::PART : R7::NOUN;
  if (one_of(p, {0, 0xE4, 0x7C}) || bpq(WA) == 0xD8) return R7::TO003;
  if (p == 0x5C) return pos_in(WB, {0x50, 0xCC, 0x60}) ? R7::PART : R7::NOUN;
  if (p == 0x10) return R7::S8;
  if (p == 0xC0 || p == 0xC4) return pos_in(WB, {0xCC, 0xC0}) ? R7::NOUN : R7::TO003;
  if (p != 0x60 && p != 0x64) return R7::TO004;
  return R7::S9;
}

// 7.4: an -ING form before CW; routine 4 goes straight to its test of WA.
R7 S7_4() {
  SWA = 1;
  return R7::TO004;
}

// 8: a noun before CW; each comma after CW moves WB one word on.
R7 S8() {
  for (WalkLimit limit{"HMRTN007 commas after CW"};;) {
    if (bpq(WB) == 0x04 || pos(WB) == 0x08) return R7::NOUN;
    uint8_t before = pv(WA);
    if (noun(WB) && pos(before) == 0x04 && (A(before)[B6] & B6_ATRAN)) return R7::NOUN;
    bool past = hm::first_reading(CW, [](unsigned r) { return A(r)[B3] & B3_PA; }) != NO_WORD;
    if (!past && pos(WB) == POS_NUM && pos_in(WD, {0xCC, 0x50, 0x5C})) return R7::NOUN;
    if (pos(WB) != 0x60 || !limit.step()) return R7::TO023;
    WB = plain_next(WB);
  }
}

// 9: a comma or coordinator before CW.
R7 S9() {
  if (pos_in(WB, {0x3C, 0x28, POS_NUM})) return R7::TO004;
  if (pos(WB) == 0x64) return hm::hm_in(WD, {20, 21}) ? R7::PART : R7::TO003;
  return R7::S9_3;
}

// 9.3: back from the word before WA; a participle after a form of HAVE
// (over adverbs) goes to routine 23.
R7 S9_3() {
  WP = pv(WA);
  for (WalkLimit limit{"HMRTN007 participle scan"}; WP >= FW && WP != WORD_ZERO && limit.step();) {
    if (bpq(WP) == 0x04 || pos(WP) == 0x08) return R7::TO003;
    if (pos(WP) == 0x38) {
      uint8_t w = pv(WP);
      while (w >= FW && w != WORD_ZERO && pos(w) == 0x30) w = pv(w);
      if (pos_in(w, {0x54, 0x58})) return R7::TO023;
      if (w <= FW) break;
      WP = pv(w);
      continue;
    }
    WP = pv(WP);
  }
  return R7::S9_4;
}

R7 S9_4() {
  if (!noun(WB)) return R7::NOUN;
  uint8_t v = hm::first_reading(CW, [](unsigned r) { return pos(r) == 0x04; });
  if (v == NO_WORD) return R7::NOUN;
  if (word_is(CW, "COST") || (A(v)[B134] & B134_PASTAJ)) return R7::NOUN;
  return atran_seinha(v) ? R7::PART : R7::NOUN;
}

R7 NOUN() {
  hm::choose(0x10);
  return R7::DONE;
}

R7 PART() {
  HMPART();
  return R7::DONE;
}

R7 INF() {
  HMINF();
  return R7::DONE;
}

R7 TO003() {
  hm_handover(HMRTN003);
  return R7::DONE;
}

R7 TO004() {
  hm_handover(HMRTN004);
  return R7::DONE;
}

R7 TO023() {
  hm_handover(HMRTN023);
  return R7::DONE;
}

STEP_DISPATCH(R7, R7_STEPS)

const auto r7_proc = step_proc<R7>("HMRTN007", [](R7 l) { return l == R7::DONE; }, R7::DONE);

}  // namespace r7

}  // namespace

const char* hmrtn004_label(int label) { return label_name(static_cast<R4>(label)); }
const char* hmrtn007_label(int label) { return label_name(static_cast<r7::R7>(label)); }

int HMRTN004() {
  run_steps(r4_proc, R4::S1);
  return 0;
}

int HMRTN006() {
  hm_handover(HMRTN004);
  return 0;
}

int HMRTN007() {
  run_steps(r7::r7_proc, r7::R7::S1);
  return 0;
}
