// HMRTN022, HMRTN023 and HMRTN024: a past participle against a conjunction,
// a noun or an adjective. HMRTN022 (a conjunction reading, the same in both
// walks) and HMRTN023 (a noun reading) hand the cases they cannot settle to
// the -ED form routine HMRTN020; HMRTN023 gives a noun before a noun to
// routine 3 for words of HMNUM 13 and to routine 25 otherwise. HMRTN024
// (BENT and its kin) hands its word to routine 21 or, in a lexicon run or a
// question, to routine 38.
//
// Routine 23's steps S1 to S9: S3 skips a parenthesis after CW, S4 the word
// before CW (S5 back over a comma), S7 the words after CW. Every move to the
// right stops at EOS + 1.
#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmrtn.h"
#include "steps.h"

namespace {

using namespace hm;

bool quest(unsigned w) { return A(w)[B50] & B50_QUEST; }
bool cvb(unsigned w) { return A(w)[B12] & B12_CVB; }
bool prep(unsigned w) { return pos(w) == 0x50; }
bool own_index_phrase(unsigned w) { return A(w)[B135] == A(w)[B0]; }

}  // namespace

// ---- HMRTN022 ----------------------------------------------------------------------

int HMRTN022() {
  WA = pv(CW);
  WB = plain_next(CW);
  WC = hm::step(CW, -2);
  if (!pos_in(WA, {0x60, 0x64, 0x68, 0x5C})) {
    if (WA != WORD_ZERO && pos(WA) != 0xE4) return hm_handover(HMRTN020), 0;
    // 3: at the sentence start
    if (bpq(WB) == 0x5D) return hm::choose(0x5C), 0;
    if (hm::prep(WB)) return HMPART(), 0;
    if (hm::scan_right(CW, hm::verb_stop)) return hm::choose(0x5C), 0;
    return hm_handover(HMRTN020), 0;
  }
  // 4
  if (pos(WC) == 0x38) return HMPART(), 0;
  if (A(WC)[B3] == B3_PA) return HMVERB(), 0;
  if (bpq(WA) != 0x66) return hm::choose(0x5C), 0;
  if (word_is(WB, "OF")) return HMPART(), 0;
  if (hm::prep(WB)) return hm_handover(HMRTN020), 0;
  hm::choose(0x5C);
  return 0;
}

// ---- HMRTN023 ----------------------------------------------------------------------

namespace {

#define R23_STEPS(X)                                                                       \
  X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S7) X(S8) X(S9) X(NOUN) X(PART) X(VERB) X(TO003)  \
  X(TO020) X(TO025)
#define R23_EXITS(X) X(DONE)

STEP_LABELS(R23, R23_STEPS, R23_EXITS)

// 1: the first walk. Only whether CW has a noun meaning counts here.
R23 S1() {
  if (HM2SW) return R23::S2;
  if (own_index_phrase(CW) || (A(CW)[B6] & B6_AINT)) return R23::NOUN;
  WB = hm::step(CW, 1);
  if (A(CW)[B135] != A(WB)[B135]) return R23::NOUN;
  DM* found = nullptr;
  return Setwpdm(&found, CW, 0x10) ? R23::NOUN : R23::PART;
}

R23 S2() {
  WA = pv(CW);
  WB = plain_next(CW);
  if (document_type == 'L') return R23::NOUN;
  if (cvb(CW)) return R23::PART;
  if (quest(CW)) return R23::S9;
  return quest(WB) ? R23::NOUN : R23::S3;
}

R23 S3() {
  if (pos(WB) != 0xD0) return R23::S4;
  uint8_t close = hm::closing_paren(plain_next(WB));
  if (close > EOS) return R23::NOUN;
  WB = plain_next(close);
  return R23::S4;
}

R23 S4() {
  uint8_t p = pos(WA);
  if (one_of(p, {0x04, 0x20, 0x2C, 0x3C, 0x28, 0x74, 0x38, 0x4C, 0x48, 0x50, 0x5C, 0x6C, 0x80}))
    return R23::NOUN;
  if (one_of(p, {0x24, 0x70, 0x7C})) return R23::VERB;
  if (one_of(p, {0x58, 0x84, 0x8C})) return R23::PART;
  if (p == 0x10) return A(WA)[B3] == B3_PA ? R23::NOUN : R23::S7;
  if (p == 0x78) return R23::S7;
  if (p == 0x30)
    return pos_in(pv(WA), {0x40, 0x44, 0x54, 0x58, 0x84, 0x88, 0x8C}) ? R23::PART : R23::VERB;
  if (one_of(p, {0x88, 0x44, 0x40})) return R23::S9;
  if (bpq(WA) == 0x69) {
    if (hm::scan_right(WA, [](unsigned w) { return pos(w) == 0x64; })) {
      uint8_t after = pos(plain_next(WP));
      return after == 0x04 ? R23::VERB : after == 0x38 ? R23::PART : R23::NOUN;
    }
  }
  return R23::S5;
}

R23 S5() {
  if (pos(WA) != 0x60) return R23::S7;
  if (hm::scan_left(WA, hm::comma) && one_of(bpq(plain_next(WP)), {0x4C, 0x50})) {
    WA = pv(WP);
    return R23::S4;
  }
  return R23::S6;
}

R23 S6() {
  WA = pv(WA);
  return pos(WA) == 0x04 ? R23::VERB : pos(WA) == 0x38 ? R23::PART : R23::NOUN;
}

R23 S7() {
  if (pos_in(WB, {0x04, 0x08, 0x54, 0x40, 0x60, 0xCC})) return R23::NOUN;
  if (prep(WB)) {
    bool found = hm::scan_right(WB, [](unsigned w) {
      return pos_in(w, {0x7C, 0x5C, 0x68, 0x60, 0x04}) || A(w)[B51] == B51_SSU;
    });
    return found && pos(WP) == 0x04 && A(WP)[B51] != B51_SSU ? R23::NOUN : R23::TO020;
  }
  if (pos(WB) == 0x64) {
    WB = plain_next(plain_next(WB));
    return WB >= EOS ? R23::NOUN : R23::S3;
  }
  return R23::S8;
}

R23 S8() {
  if (!noun(WB)) return R23::TO020;
  return hm::hmnum(CW) == 13 ? R23::TO003 : R23::TO025;
}

R23 S9() { return noun(WB) || pos_in(WB, {0x60, 0xCC}) ? R23::NOUN : R23::PART; }

// ---- outcomes ------------------------------------------------------------------------

R23 NOUN() {
  hm::choose(0x10);
  return R23::DONE;
}

R23 PART() {
  HMPART();
  return R23::DONE;
}

R23 VERB() {
  HMVERB();
  return R23::DONE;
}

R23 TO003() {
  hm_handover(HMRTN003);
  return R23::DONE;
}

R23 TO020() {
  hm_handover(HMRTN020);
  return R23::DONE;
}

R23 TO025() {
  hm_handover(HMRTN025);
  return R23::DONE;
}

STEP_DISPATCH(R23, R23_STEPS)

const StepProc<R23> r23_proc = step_proc<R23>("HMRTN023", [](R23 l) { return l == R23::DONE; }, R23::DONE);

}  // namespace

int HMRTN023() {
  run_steps(r23_proc, R23::S1);
  return 0;
}

// ---- HMRTN024 ----------------------------------------------------------------------

int HMRTN024() {
  if (!HM2SW) {
    WB = hm::step(CW, 1);
    if (!own_index_phrase(CW) && A(CW)[B135] == A(WB)[B135])
      HMADJ();
    else
      hm::choose(0x10);
    return 0;
  }
  WA = pv(CW);
  WB = plain_next(CW);
  if (document_type == 'L') return hm_handover(HMRTN038), 0;
  if (cvb(CW)) return HMPART(), 0;  // before QUEST: a word with both is a participle
  if (quest(CW)) return hm_handover(HMRTN038), 0;
  if (quest(WB)) return hm::choose(0x10), 0;
  bool noun_reading;
  if (word_is(CW, "BENT"))
    noun_reading = hm::article(WA) && hm::prep(WB);
  else if (hm::prep(WA))
    noun_reading = pos(WB) == 0xCC;
  else
    noun_reading = hm::verb_stop(WB);
  if (noun_reading)
    hm::choose(0x10);
  else
    hm_handover(HMRTN021);
  return 0;
}
