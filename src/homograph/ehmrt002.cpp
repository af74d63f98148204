// HMRTN002: words that can be an adjective or a verb. It chooses the
// adjective, the finite verb or the infinitive, hands the word to routine 1
// when it is a verb whose form is still open, or in a few places leaves it
// unchanged. The adjective is the default: in the first walk, in lexicon
// runs and at the end of most paths without verb evidence. The left context
// is read first; where it does not settle the word, the routine looks right
// for a finite verb (then CW is not the clause's verb) and for the start of
// the clause.
//
// Steps S1 to S5 (S4 with rows a to o), the tests G, N, P, R, S, C (C2 to
// C7) and K, the forward scan F with F1 and F3, and the steps S5W and S5X,
// with the verb check and the THEN check. Scans keep their cursor in WP.
#include "homograph/ehmrt002.h"

#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "sem_codes.h"
#include "steps.h"

namespace hm002 {
uint8_t NEXTVBSW = 0;
uint8_t VERBRD = 0;
}  // namespace hm002

using hm002::NEXTVBSW;
using hm002::VERBRD;

namespace {

#define R2_STEPS(X)                                                                           \
  X(S1) X(S2) X(S3) X(S4) X(RowA) X(S5)                                                       \
  X(TestG) X(LastCheck) X(TestN) X(TestP) X(TestR) X(TestS) X(TestS3) X(TestS4)               \
  X(VerbCheck) X(ThenCheck) X(TestC) X(C2) X(C3) X(C4) X(C5) X(C6) X(C7) X(TestK)             \
  X(F) X(FScan) X(F1) X(F3) X(S5W) X(S5X)                                                     \
  X(ADJ) X(VERB) X(INF) X(TO001) X(NONE)
#define R2_EXITS(X) X(DONE)

STEP_LABELS(R2, R2_STEPS, R2_EXITS)

using namespace hm;

bool finite(unsigned w) { return bpq(w) == 0x04; }
bool bit(unsigned w, unsigned byte, uint8_t mask) { return A(w)[byte] & mask; }
bool question() { return bpq(EOS) == BPQ_QUESTION; }
// CW has the category VERBS: its adjective reading gives way to a verb.
bool cw_verbs() { return Tst_cat(CW, cat::VERBS); }
bool sentence_start(unsigned w) { return pos(w) == 0 || pos(w) == 0xE4; }
uint8_t header_b45() { return A(WORD_ZERO)[B45]; }
bool doc_in(std::initializer_list<uint8_t> types) {
  return hm::one_of(static_cast<uint8_t>(document_type), types);
}
// A clause end for the right scans: POS 0x5C or BPQ 0x7C.
bool clause_end(unsigned w) { return pos(w) == 0x5C || bpq(w) == 0x7C; }

R2 S1() {
  if (document_type == 'L') return R2::ADJ;
  if (A(CW)[B54] & B54_SETVB) return R2::TO001;
  if (!HM2SW) return R2::ADJ;
  WA = prev(CW);
  WB = next(CW);
  if (question()) {
    if (bit(CW, B12, B12_CVB)) return R2::INF;
    if (bit(CW, B50, B50_QUEST)) return R2::ADJ;
  }
  VERBRD = hm::verb_reading(CW);
  if (sentence_start(WA) || (WA == FW && pos(WA) == POS_NUM)) return R2::S2;
  return R2::S3;
}

// The sentence start.
R2 S2() {
  uint8_t p = pos(WB);
  if (p == 0x3C || p == 0x28 || p == 0x50) return R2::VERB;
  if (p == 0x30 && hmnum(WB) == 0) return R2::VERB;
  if ((p == 0x20 || p == 0x30) && cw_verbs()) return R2::VERB;
  return R2::S3;
}

// Coordination before CW.
R2 S3() {
  if (pos(WA) != 0x60 && pos(WA) != 0x64) return R2::S4;
  uint8_t v = prev(WA);
  if (comma(v)) v = prev(v);
  if (pos(v) != 0x04 && pos(v) != 0x48) return R2::S4;
  if (comma(prev(v))) {
    if (noun(WB)) return R2::TO001;
  } else if (pos(WA) == 0x64) {
    return R2::S4;
  }
  uint8_t after = next(WB);
  if ((pos(WB) == 0x60 || pos(WB) == 0x64) &&
      (finite(after) || (pos(after) == 0x64 && finite(next(after)))))
    return R2::TO001;
  return R2::S4;
}

R2 S4() {
  WC = prev(WA);
  WD = next(WB);
  CONJSW = INFSW = NEXTVBSW = 0;
  if (pos(WA) == 0x40)
    return bit(WA, B2, 0x20) && hm::infinitive(WC) && word_is(WC, "DO") ? R2::INF : R2::ADJ;
  return R2::RowA;
}

// Row g: an adverb before CW (and step 5's other POS 0x34 word).
R2 row_g() {
  uint8_t cls = A(WA)[B131];
  if (bpq(WA) == 0x32 || ((cls & B131_ADVADJ) && !(cls & B131_ADVVB))) return R2::ADJ;
  WA = prev(WA);
  WC = prev(WA);
  if (pos(WA) == 0x64 && pos(WC) == 0x30) {
    WA = prev(WC);
    return R2::S4;
  }
  return R2::RowA;
}

// Rows a to o.
R2 RowA() {
  uint8_t p = pos(WA);
  if (In_list(p, {0x04, 0x28, 0x2C, 0x3C, 0x40, 0x44, 0x50, 0x54, 0x58, 0x5C, 0x80, 0x84, 0x88,
                  0x8C, POS_NUM, 0x6C}))
    return R2::ADJ;                                           // a
  if (p == 0x74) return A(WC)[B6] == 0 ? R2::ADJ : R2::TestG;  // b
  if (p == 0x08) return question() ? R2::ADJ : R2::INF;       // c
  if (bpq(WA) == 0x08) return R2::INF;                        // d
  if (p == 0x10 || p == 0x24) return R2::TestN;               // e
  if (p == 0xA8) return R2::INF;                              // f
  if (p == 0x30) return row_g();                              // g
  if (p == 0x48) return R2::TestS;                            // h
  if (p == 0x4C) return art_det(WB) ? R2::VERB : R2::ADJ;     // i
  if (p == 0x38) {                                            // j
    if (!noun(WC)) return R2::ADJ;
    WA = WC;
    return R2::S4;
  }
  if (p == 0x70) return R2::VERB;                                  // k
  if (p == 0x78) return A(WC)[B6] == 0 ? R2::TestN : R2::TestG;    // l
  if (p == 0x7C) {                                                 // m
    if (prep(WC)) return R2::ADJ;
    return art_det(WB) ? R2::VERB : R2::TestR;
  }
  if (p == 0xD0 && pos(WB) == 0xD4) {  // n
    if (adjective(WC)) return R2::ADJ;
    if (pos(WC) != 0x04 && pos(WC) != 0x48) return R2::NONE;
    if (!noun(WD)) return R2::TO001;
    return adjective(CW) ? R2::ADJ : R2::TO001;
  }
  return R2::S5;  // o
}

R2 S5() {
  uint8_t b = pos(WB);
  if (hm::one_of(b, {0x08, 0x84, 0x88, 0x8C})) return R2::ADJ;
  if (b == 0x78) return hm::verb_stop(WD) ? R2::ADJ : R2::TO001;
  if (finite(WB) && hm::one_of(hmnum(WB), {0, 1, 255})) return R2::ADJ;
  if (pos(WA) == 0x64 || (pos(WA) == 0x34 && (word_is(WA, "THEN") || comma(WC)))) return R2::TestC;
  if (pos(WA) == 0x34) return row_g();
  if (hm::one_of(b, {0x28, 0x30, 0x38, 0x3C, 0x2C, 0x74, 0x78, POS_NUM}))
    return WA <= FW ? R2::VERB : R2::TO001;
  return R2::F;
}

// Test G: the government of the verb WC before an object pronoun.
R2 TestG() {
  if (!bit(WC, B6, B6_GOI)) return R2::ADJ;
  if (!bit(WC, B7, B7_GOA)) return R2::INF;
  if (hm::one_of(pos(WB), {0x3C, 0x28, 0x20, POS_NUM, 0x74, 0x78})) return R2::INF;
  if (pos(WB) == 0x70 || bpq(WB) == 0x7C) return R2::ADJ;
  if (hmnum(WB) == 45)
    return hm::one_of(pos(WD), {0x3C, 0x28, 0x20, POS_NUM}) ? R2::ADJ : R2::LastCheck;
  if (pos(WB) == 0x5C || WB >= EOS) return R2::LastCheck;
  return R2::NONE;
}

R2 LastCheck() { return bit(CW, B6, B6_ATRAN) ? R2::ADJ : R2::NONE; }

// Test N: a noun or pronoun before CW.
R2 TestN() {
  if (hm::one_of(pos(WB), {0x3C, 0x28, POS_NUM})) return R2::VERB;
  if (plural(WA)) return R2::TestP;
  for (uint8_t q = prev(WA); q >= FW; q = prev(q)) {
    if (hm::one_of(pos(q), {0x5C, 0x60, 0x08}) || bpq(q) == 0x7C || bpq(q) == 0x04 ||
        A(q)[B51] == B51_SSU)
      break;
    if (!plural(q)) continue;
    bool prep_before = false;
    uint8_t r = prev(q);
    for (unsigned k = 0; k < 3 && r >= FW; ++k, r = prev(r)) prep_before = prep_before || prep(r);
    if (noun(q) && prep(next(q)) && !prep_before) {
      WA = q;
      return R2::TestP;
    }
  }
  WA = prev(CW);
  return R2::TestS;
}

// Test P: a plural noun WA.
R2 TestP() {
  // 1
  for (uint8_t q = prev(WA); q >= FW; q = prev(q)) {
    if (bpq(q) == 0x7C || pos(q) == 0x5C || pos(q) == 0x60) break;
    if (pos(q) == 0x64) {
      HMWSAVE = q;
      CONJSW = 1;
      break;
    }
    if (hm::verb_stop(q)) return R2::ADJ;
  }
  // 2
  for (uint8_t v = next(CW); v <= EOS; v = next(v)) {
    if (bpq(v) == 0x7C || hm::one_of(pos(v), {0x5C, 0x64, 0x60})) break;
    if (finite(v)) {
      uint8_t h = hmnum(v);
      if (h == 0 || h == 255) {
        bool verb = pos(WA) == 0x78 && pos(WC) == 0x5C && (pos(v) == 0x40 || pos(v) == 0x04);
        return verb ? R2::VERB : R2::ADJ;
      }
      if (h == 1 && hmnum(prev(v)) != 69) return R2::ADJ;
      continue;
    }
    if (modal(v)) return R2::ADJ;
    if (!hm::resolved(v) && hmnum(v) == 5 && art_det(next(v))) return R2::ADJ;
  }
  // 3
  if ((prep(WB) || pos(WB) == 0xCC) && bit(VERBRD, B6, B6_ATRAN)) return R2::ADJ;
  if (pos(CW) == 0x04 || !CONJSW) return R2::VERB;
  uint8_t v = prev(HMWSAVE);
  while (v >= FW && !hm::verb_stop(v)) v = prev(v);
  if (v < FW) return R2::VERB;
  uint8_t before = prev(v);
  if (bit(v, B2, 0x20) || sentence_start(before) ||
      (comma(before) && pos(WA) != 0x60 && pos(WA) != 0x64))
    return R2::ADJ;
  if (!adjective(CW)) return R2::VERB;
  if (!singular(WA) && noun(WB)) return word_is(CW, "LAST") ? R2::ADJ : R2::VERB;
  return comma(prev(HMWSAVE)) ? R2::VERB : R2::ADJ;
}

// Test R: after a WH-word.
R2 TestR() {
  bool verb_after = false;
  for (uint8_t q = next(CW); q <= EOS && !verb_after; q = next(q)) verb_after = hm::verb_stop(q);
  if (!verb_after) return R2::VERB;
  for (uint8_t q = prev(CW); q >= FW; q = prev(q))
    if (hm::verb_stop(q)) return R2::ADJ;
  return R2::VERB;
}

// Test S: the clause start.
R2 TestS() {
  uint8_t a = pos(WA);
  if (a == 0 || a == 0xE4 || a == 0x34 || (a == 0xC4 && word_is(WC, "NOTE"))) return R2::VerbCheck;
  // 2: the sentence may open only with words that start a clause of its own.
  for (uint8_t q = FW; q <= EOS;) {
    if (hm::one_of(pos(q), {0x50, 0xA8, 0x5C, 0x4C}) || word_is(q, "SHOULD")) return R2::TestS3;
    uint8_t after = next(q);
    if (bpq(q) == 0x13 || bpq(q) == 0x1F || pos(q) == POS_NUM) {
      if (pos(after) != 0xE4) return R2::ADJ;
    } else if (noun(q)) {
      if (pos(after) != 0xC4) return R2::ADJ;
    } else {
      return R2::ADJ;
    }
    q = next(after);
  }
  return R2::ADJ;
}

R2 category_check() { return cw_verbs() ? R2::TestS4 : R2::ADJ; }

R2 TestS3() {
  if (WB >= EOS && bit(CW, B134, 0x80)) return R2::ADJ;
  if (comma(WA)) return header_b45() & 0x10 ? R2::TestS4 : category_check();
  for (uint8_t q = prev(WA); q >= FW; q = prev(q))
    if (comma(q)) return R2::ADJ;
  if (hm::infinitive(WA) && word_is(prev(prev(WA)), "DO")) return R2::ADJ;
  return category_check();
}

R2 TestS4() {
  for (uint8_t q = next(CW); q <= EOS; q = next(q)) {
    if (clause_end(q)) return R2::VERB;
    if (modal(q)) return R2::ADJ;
    if (!finite(q)) continue;
    uint8_t w = prev(q);
    if (adjective(w)) {
      if (w == CW && Tst_cat(q, cat::VERBS)) return R2::ADJ;
      continue;
    }
    if (!hm::one_of(pos(w), {0x3C, 0x28, 0x50, 0x20, 0xA8})) return R2::ADJ;
  }
  return R2::VERB;
}

R2 VerbCheck() { return cw_verbs() ? R2::VERB : R2::ThenCheck; }

R2 ThenCheck() {
  if (word_is(WA, "THEN") || (document_type == 'U' && cw_verbs())) return R2::VERB;
  return R2::ADJ;
}

// Test C: after a conjunction or THEN.
R2 TestC() {
  if (bit(WC, B6, B6_ATRAN)) return R2::TO001;
  if (noun(WB) || adjective(WB)) {
    for (uint8_t q = next(WB); q <= EOS; q = next(q)) {
      if (clause_end(q)) return R2::C2;
      if (modal(q)) return R2::ADJ;
      if (finite(q) && !hm::one_of(pos(prev(q)), {0x50, 0x3C, 0x28})) return R2::ADJ;
    }
    return R2::C2;
  }
  return comma(WB) ? R2::TestK : R2::C2;
}

R2 C2() {
  if (adjective(WC)) return art_det(WB) ? R2::TO001 : R2::TestS;
  return R2::C3;
}

// C3: the left look from the word before WA; WP on the word where it
// stopped (word zero, whose B51 is 0xFF, when it ran past FW).
R2 C3() {
  for (WP = prev(WA);; WP = prev(WP)) {
    if (A(WP)[B51] == B51_SSU || pos(WP) == 0xE4 || WP < FW) return R2::C4;
    if (pos(WP) == 0xD4) {
      uint8_t q = prev(WP);
      while (q >= FW && pos(q) != 0xD0) q = prev(q);
      if (q < FW) {
        WP = WORD_ZERO;
        return R2::C4;
      }
      WP = q;
      continue;
    }
    if (bpq(WP) == 0x48) {
      INFSW = 1;
      return R2::C5;
    }
    if (finite(WP)) {
      uint8_t v = WP;
      if (bit(v, B2, 0x20) && !bit(v, B7, B7_NPRD)) return R2::S5W;
      if (pos(WA) != 0x64) return R2::C5;
      uint8_t before_wa = prev(WA);
      if (v != FW || !comma(before_wa)) return R2::C6;
      for (uint8_t q = prev(before_wa); q >= FW; q = prev(q))
        if (comma(q)) return R2::C6;
      return R2::VERB;
    }
  }
}

R2 C4() {
  uint8_t x = next(WP);
  if (bpq(x) != 0x4C) return R2::S5W;
  uint8_t after = next(x);
  if (prep(after) || modal(after)) return R2::S5W;
  return doc_in({'A', 'J', 'M', 'P', 'R'}) ? R2::ADJ : R2::VERB;
}

// C5: a verb after a coordinator after CW. Whatever ends the scan that
// follows such a verb, C7 comes next; only a verb of routine 0 or 1 goes
// to routine 1.
R2 C5() {
  for (uint8_t k = next(CW); k <= EOS; k = next(k)) {
    if (pos(k) != 0x64) continue;
    uint8_t v = next(k);
    if (!(finite(v) && hmnum(v) != 20 && hmnum(v) != 21 && bit(v, B2, 0x04))) {
      k = v;
      continue;
    }
    if (hmnum(v) == 0 || hmnum(v) == 1) return R2::TO001;
    if (!word_is(next(v), "OF")) return R2::C7;
    k = v;
  }
  return R2::C7;
}

R2 C6() {
  if (noun(WB) && !cw_verbs() && adjective(CW)) return R2::ADJ;
  return INFSW ? R2::INF : R2::VERB;
}

R2 C7() {
  if (pos(WA) == 0x64 && INFSW) return R2::C6;
  return art_det(WB) ? R2::TO001 : R2::TestS;
}

// Test K: a comma after CW.
R2 TestK() {
  if (pos(WD) == 0x20 || pos(WD) == 0x38 || hmnum(WD) == 20 || hmnum(WD) == 21) return R2::ADJ;
  if (!(comma(WB) && comma(WA))) return R2::TO001;
  return finite(WD) || bpq(WC) == 0x04 || bpq(WC) == 0x48 ? R2::TO001 : R2::ADJ;
}

// The forward scan F from the word after CW.
R2 F() {
  WP = next(CW);
  return R2::FScan;
}

// The end of the scan or a coordinator met by it, for a WA that does not
// open the sentence.
R2 f_end_in_clause() { return comma(WA) ? R2::C2 : R2::S5W; }

R2 FScan() {
  for (; WP <= EOS; WP = next(WP)) {
    if (clause_end(WP)) break;
    if (pos(WP) == 0x64) {
      if (!sentence_start(WA)) return f_end_in_clause();
      uint8_t q = next(WP);
      while (q <= EOS && pos(q) == 0x30) q = next(q);
      if (finite(q) || (!hm::resolved(q) && (hmnum(q) == 3 || hmnum(q) == 5))) {
        NEXTVBSW = 1;
        return R2::F1;
      }
      WP = q;
      continue;
    }
    if (modal(WP)) return R2::ADJ;
    if (finite(WP)) return R2::F3;
  }
  if (hm::one_of(pos(WA), {0xE4, 0xC4, 0x34, 0})) return R2::F1;
  return f_end_in_clause();
}

R2 F1() {
  if ((header_b45() & 0x10) || (document_type == 'U' && cw_verbs())) return R2::VERB;
  uint8_t q = next(CW);
  for (unsigned k = 0; k < 5 && q <= EOS; ++k, q = next(q)) {
    if (bpq(q) == 0x6A || pos(q) == 0x5C) return R2::VERB;
    if (hmnum(q) == 69) return hmnum(next(q)) == 1 ? R2::VERB : R2::S5W;
  }
  return R2::S5W;
}

// F3: the finite verb V in WP, W the word before it.
R2 F3() {
  uint8_t v = WP, w = prev(v);
  auto go_on = [&] {
    WP = next(v);
    return R2::FScan;
  };
  if (hmnum(v) == 0 || hmnum(v) == 255) return R2::ADJ;
  if (hm::one_of(pos(w), {0x50, 0x3C, 0x28, 0x20, 0xA8})) return go_on();
  if (hmnum(v) == 1) {
    if (comma(w) && hm::one_of(pos(WA), {0x60, 0, 0xE4})) return WA <= FW ? R2::VERB : R2::TO001;
    return R2::ADJ;
  }
  if (w <= CW) return go_on();
  if (sentence_start(WA)) {
    if (header_b45() & 0x10) return R2::VERB;
    if (hmnum(v) == 20 || hmnum(v) == 21)
      return (header_b45() & 0x40) || art_det(next(v)) ? R2::ADJ : go_on();
    if (bit(v, B2, 0x20) || plural(w)) return R2::ADJ;
    if (noun(WB)) return R2::TestS3;
    if (!adjective(WB) && pos(WB) != 0x4C) return R2::ADJ;
    return pos(CW) == 0x04 ? R2::VERB : R2::TestS3;
  }
  if (pos(WA) != 0x64) return R2::ADJ;
  if (bit(v, B2, 0x20) || word_ends(w, "S")) return R2::ADJ;
  for (uint8_t q = next(CW); q < v; q = next(q))
    if (noun(q) && plural(q)) return R2::ADJ;
  return go_on();
}

// Step 5W: the right context.
R2 S5W() {
  if (noun(WB)) return R2::TestS;
  if (hm::one_of(pos(WB), {0x38, 0x20, 0x4C})) return R2::S5X;
  if (WB < EOS) return pos(WB) == 0x60 || pos(WB) == 0x64 ? R2::TestK : R2::TO001;
  if (pos(WA) == 0x60 || pos(WA) == 0xC4) return R2::ADJ;
  // CW itself when it is a finite verb, else its first further reading
  // (none when it has no further reading).
  uint8_t verb = pos(CW) == 0x04 ? CW : (A(CW)[B55] ? A(CW)[B55] : NO_WORD);
  if (verb != NO_WORD && bit(verb, B6, B6_GI | B6_GOI)) return R2::ADJ;
  if (sentence_start(WA)) return adjective(CW) || !(header_b45() & 0x10) ? R2::ADJ : R2::VERB;
  return R2::VERB;
}

R2 S5X() {
  if (pos(WA) == 0xD0) return R2::ADJ;
  if (noun(WD)) {
    hm_sentence_start_test();
    if (SWB) return R2::ThenCheck;
    if (comma(WA)) return R2::TestS;
    return adjective(WA) ? R2::ADJ : R2::VERB;
  }
  return NEXTVBSW ? R2::VerbCheck : R2::ThenCheck;
}

// ---- outcomes --------------------------------------------------------------------------

R2 ADJ() {
  HMADJ();
  return R2::DONE;
}

R2 VERB() {
  HMVERB();
  return R2::DONE;
}

R2 INF() {
  HMINF();
  return R2::DONE;
}

R2 TO001() {
  hm_handover(HMRTN001);
  return R2::DONE;
}

R2 NONE() { return R2::DONE; }

STEP_DISPATCH(R2, R2_STEPS)

const auto r2_proc = step_proc<R2>("HMRTN002", [](R2 l) { return l == R2::DONE; }, R2::DONE);

}  // namespace

const char* hmrtn002_label(int label) { return label_name(static_cast<R2>(label)); }

int HMRTN002() {
  run_steps(r2_proc, R2::S1);
  return 0;
}
