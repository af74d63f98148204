// HMRTN001: decides whether CW, a verb form that can be finite or an
// infinitive, is a finite verb (HMVERB) or an infinitive (HMINF) by looking
// left for what governs it: a modal, TO, a causative verb, a finite verb, a
// clause boundary or a WH-word. After an article, and for a set-phrase word
// in the first walk, the word becomes a noun in place. It is also the common
// tail of the routines that have decided that their word is a verb form.
//
// Steps: S1 the set-phrase case; S2 the left-context table (rows a to p);
// S3 the governing verb and its verb test; S4 the clause scan; S5 (5.0 to
// 5c, 5.2, 5.3) an infinitive candidate; S6 a finite verb. WP holds the
// candidate P of steps 3 to 6, WD the word N of step 5.
#include "homograph/ehmrt001.h"

#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "steps.h"

uint8_t CANDSW = 0;
uint8_t CANDWD = 0;

namespace {

#define R1_STEPS(X)                                                                        \
  X(S1) X(S2_INIT) X(S2) X(S3) X(S3_SCAN) X(VERB_TEST) X(S4) X(S4_SCAN) X(S5) X(S5_1) X(S5A) \
  X(S5B) X(S5C) X(S5_2) X(S5_3) X(S6) X(VERB) X(INF) X(NOUN) X(PART)
#define R1_EXITS(X) X(DONE)

STEP_LABELS(R1, R1_STEPS, R1_EXITS)

using namespace hm;
bool in_words(unsigned w) { return w >= FW && w <= EOS; }

// The first word left of w that is not an adverb (word zero when none).
uint8_t before_adverbs(unsigned w) {
  uint8_t q = prev(w);
  while (q >= FW && pos(q) == 0x30) q = prev(q);
  return q;
}

// The nearest comma left of w, or 0.
uint8_t comma_left_of(unsigned w) {
  for (uint8_t q = prev(w); q >= FW; q = prev(q))
    if (comma(q)) return q;
  return 0;
}

// A word of POS 0xC4 among the three after s, not past EOS nor past CW;
// 0 when none.
uint8_t separator_within_three(unsigned s) {
  for (unsigned k = 1; k <= 3; ++k) {
    unsigned w = s + k;
    if (w > EOS || w > CW) break;
    if (pos(w) == 0xC4) return static_cast<uint8_t>(w);
  }
  return 0;
}

// The start skip: from FW over numbers, markers and the short clauses
// closed by a 0xC4 separator, to a subordinating conjunction or TO. The
// second form looks for the separator before it steps over a number.
bool start_skip(bool second_form) {
  unsigned s = FW;
  while (s <= EOS) {
    if (pos(s) == 0x5C || pos(s) == 0xA8) return true;
    bool number_or_marker = pos(s) == POS_NUM || pos(s) == 0xE4;
    if (!second_form && number_or_marker) {
      ++s;
      continue;
    }
    if (uint8_t sep = separator_within_three(s)) {
      s = sep + 1u;
      continue;
    }
    if (second_form && number_or_marker) {
      ++s;
      continue;
    }
    return false;
  }
  return false;
}

R1 S1() {
  unsigned head = A(CW)[B135];
  if (!HM2SW && head && in_words(head) && (A(head)[B91] & B91_SET_PHRASE)) return R1::NOUN;
  return R1::S2_INIT;
}

// IS after the infinitive DO (WHAT YOU DO IS SWIM): the form after it is
// an infinitive.
bool do_is(unsigned be) {
  uint8_t before = prev(be);
  return pos(be) == 0x40 && (A(be)[B2] & 0x20) && pos(before) == 0x48 && word_is(before, "DO");
}

// The verb before w, over adverbs (NOT included), is a form of BE or a
// LINK verb, and no DO IS.
bool after_be_or_link(unsigned w) {
  uint8_t v = before_adverbs(w);
  if (v < FW || do_is(v)) return false;
  return In_list(pos(v), {0x40, 0x44, 0x84, 0x88}) || (bpq_in(v, {0x04, 0x48}) && (A(v)[B7] & B7_LINK));
}

// IS THE DOOR OPEN?: a question opened by a form of BE, with CW last before
// its end punctuation and a subject between: CW is BE's predicate.
bool ends_be_question(unsigned w) {
  return pos(FW) == 0x40 && w > FW + 1u && pos(next(w)) == 0xCC && bpq(next(w)) == 0xCF;
}

R1 S2_INIT() {
  WA = prev(CW);
  WB = next(CW);
  return R1::S2;
}

R1 S2() {
  WC = prev(WA);
  TOSW = CANDSW = CMSW = 0;
  const AA& cw = A(CW);
  const AA& wa = A(WA);
  if (ends_be_question(CW)) return R1::PART;
  // a, b
  if (cw[B50] & B50_QUEST) return R1::INF;
  if (cw[B12] & B12_CVB) return R1::VERB;
  // After BE or a LINK verb the form is the predicate: its participle (IS
  // OPEN: ESTA' ABIERTO, REMAIN OPEN: QUEDAN ABIERTOS).
  if (after_be_or_link(CW)) return R1::PART;
  // c, d
  if (In_list(wa[POS], {0x08, 0xA8}) || In_list(wa[BPQ], {0x08, 0x31})) return R1::INF;
  if (In_list(wa[POS], {0x04, 0x38, 0x48}) && (word_begins(WA, "HELP") || word_begins(WA, "NEED")))
    return R1::INF;
  // e, f
  if (CW == FW || wa[POS] == 0xC4) return R1::VERB;
  if (wa[POS] == 0x10) return R1::S3;
  // g
  if (wa[POS] == 0x30 || wa[POS] == 0x34) {
    if (pos(WC) == 0xA8) return R1::INF;
    if (comma(WC)) {
      uint8_t earlier = comma_left_of(WC);
      if (earlier && In_list(pos(next(earlier)), {0x38, 0x4C, 0x20, 0x50})) {
        WA = prev(earlier);
        return R1::S2;
      }
      if (earlier && word_is(WA, "THEN")) return R1::S4;
    }
    WA = WC;
    return R1::S2;
  }
  // h, i, j
  if (wa[POS] == 0x64 || wa[POS] == 0x60) return R1::S4;
  if (wa[BPQ] == 0x69) {
    WA = WC;
    return R1::S2;
  }
  if (wa[BPQ] == 0x68) return word_is(WA, "SO") ? R1::VERB : R1::S4;
  // k, l, m, n, o
  if (wa[POS] == 0x74) return R1::S3;
  if (word_is(WA, "YOU")) return pos(WC) == 0x10 ? R1::VERB : R1::S3;
  if (wa[POS] == 0xD0) {
    WB = next(CW);
    if (pos(WB) != 0xD4) return R1::VERB;
    return pos(WC) == 0x48 ? R1::INF : R1::VERB;
  }
  if (wa[POS] == 0x3C) return R1::NOUN;
  if (do_is(WA)) return R1::INF;
  // p
  return R1::S3_SCAN;
}

R1 S3() { return pos(WC) == 0x08 ? R1::INF : R1::S3_SCAN; }

R1 S3_SCAN() {
  for (WP = prev(CW); WP >= FW; WP = prev(WP)) {
    uint8_t p = pos(WP), q = bpq(WP);
    if (In_list(p, {0x60, 0x5C, 0xD0, 0xC4}) || q == 0x7C) return R1::VERB;
    if (p == 0x08) return R1::INF;
    if (q == 0x48 || q == 0x04) return R1::VERB_TEST;
    if (q == 0x38 && In_list(pos(before_adverbs(WP)), {0x54, 0x58})) return R1::VERB_TEST;
  }
  return R1::VERB;
}

R1 VERB_TEST() {
  if (pos(next(WP)) == 0x50 || pos(WA) == 0x70) return R1::VERB;
  if (pos(WP) == 0x54 || pos(WP) == 0x58) {
    bool coordinator = false;
    for (uint8_t q = prev(WA); q >= WP && q >= FW; q = prev(q))
      if (pos(q) == 0x64) {
        coordinator = true;
        break;
      }
    if (!coordinator) return R1::INF;
    bool verb = word_is(CW, "HAVE") && pos(WA) != 0x74 && WP != FW && (A(WA)[B4] & B4_PLURAL);
    return verb ? R1::VERB : R1::INF;
  }
  if (A(WP)[B6] & B6_GOG) return R1::INF;
  for (const char* t : {"LET", "HELP", "MAK", "MAD"})
    if (word_begins(WP, t)) return R1::INF;
  return R1::VERB;
}

R1 S4() {
  WP = prev(WA);
  return R1::S4_SCAN;
}

R1 S4_SCAN() {
  for (; WP >= FW; WP = prev(WP)) {
    uint8_t p = pos(WP), q = bpq(WP);
    if (q == 0x7C || p == 0xC4) return R1::VERB;
    if (p == 0x08) {
      if (pos(prev(WP)) != 0x6C) return R1::INF;
      WP = prev(WP);
      continue;
    }
    if (q == 0x48) return R1::S5;
    if (q == 0x04) return R1::S6;
    if (p == 0x5C) {
      uint8_t w = prev(WP);
      while (w >= FW && comma(w)) w = prev(w);
      return pos(w) == 0x08 ? R1::INF : R1::VERB;
    }
    if (p == 0xD4) {
      uint8_t w = prev(WP);
      while (w >= FW && pos(w) != 0xD0) w = prev(w);
      if (w < FW) return R1::VERB;
      WP = w;
    }
  }
  return R1::VERB;
}

// 5.0: TO BE followed by a participle is no candidate: the clause scan goes
// on left of it.
R1 S5() {
  if (pos(WP) == 0x44 && pos(prev(WP)) == 0xA8) {
    uint8_t w = next(WP);
    while (w <= EOS && pos(w) == 0x30) w = next(w);
    if (pos(w) == 0x38) {
      WP = prev(WP);
      return R1::S4_SCAN;
    }
  }
  if (comma(WA)) return R1::S5_1;
  if (comma(WC)) return R1::S5_2;
  return R1::S5_3;
}

R1 S5_1() {
  if (uint8_t earlier = comma_left_of(WA)) {
    if (pos(prev(earlier)) == 0x64) return R1::INF;
    WA = earlier;
  }
  for (uint8_t k = next(CW); k <= EOS;) {
    if (pos(k) == 0xC4 || pos(k) == 0x5C) break;
    if (pos(k) == 0x64 || word_is(k, "THEN")) {
      WB = k;
      WD = next(k);
      const AA& n = A(WD);
      if (n[BPQ] == 0x04 && (n[B2] & 0x04)) return R1::S5A;
      if (n[BPQ] != 0x04 && In_list(n[HMNUM], {3, 5, 2}) && !(n[B53] & B53_RESOLVED)) {
        CANDSW = 1;
        CANDWD = WD;
      }
      k = next(WD);
      continue;
    }
    k = next(k);
  }
  if (!CANDSW) return R1::VERB;
  WD = CANDWD;
  return R1::S5A;
}

R1 S5A() {
  if (pos(before_adverbs(WP)) == 0xA8) return R1::S5B;
  if (!start_skip(false)) return R1::INF;
  if (word_begins(WB, "T")) return R1::VERB;
  if (!comma(WA)) return R1::INF;
  return R1::S5B;
}

R1 S5B() {
  TOSW = 1;
  for (uint8_t x = next(WD); x <= EOS; x = next(x)) {
    uint8_t p = pos(x);
    if (p == 0x5C || p == 0x6C || bpq(x) == 0x7C) return R1::S5C;
    if (bpq(x) == 0x04 || (p == 0x08 && CANDSW)) {
      if (A(prev(x))[HMNUM] == 69) return R1::S5C;
      return CANDSW && !CMSW ? R1::VERB : R1::INF;
    }
    if (p == 0x08) return R1::INF;
    if (p == 0x60) CMSW = 1;
  }
  return R1::S5C;
}

R1 S5C() {
  if (start_skip(true)) return R1::VERB;
  for (uint8_t v = prev(before_adverbs(WP)); v >= FW; v = prev(v)) {
    const AA& a = A(v);
    if (a[B51] == B51_SSU || a[POS] == 0x5C || a[BPQ] == 0x7C) return R1::VERB;
    if (a[BPQ] == 0x04) {
      bool verb = TOSW && !(a[B2] & 0x20) && a[POS] != 0x40 && a[POS] != 0x54 && comma(WA) &&
                  bpq(prev(WA)) != 0x48;
      return verb ? R1::VERB : R1::INF;
    }
    if (a[POS] == 0x08) return R1::INF;
  }
  return R1::VERB;
}

R1 S5_2() {
  if (comma(prev(WP)) || comma(WB)) return R1::INF;
  for (uint8_t c = prev(WC); c >= FW; c = prev(c)) {
    if (!comma(c)) continue;
    uint8_t after = next(c);
    if (bpq(after) == 0x48) return R1::INF;
    if (bpq(after) != 0x7C) break;
    if (after < WP) WP = after;
  }
  for (uint8_t w = prev(WP); w >= FW; w = prev(w)) {
    if (bpq(w) == 0x7C || pos(w) == 0x5C || pos(w) == 0xC4) return R1::INF;
    if (bpq(w) == 0x04 || pos(w) == 0x08) return R1::VERB;
  }
  return R1::INF;
}

R1 S5_3() {
  if (!In_list(pos(WB), {0x3C, 0x28})) return R1::INF;
  uint8_t q = before_adverbs(WP);
  uint8_t start;
  if (pos(q) == 0x08)
    start = prev(q);
  else if (bpq(q) == 0xA8 && bpq(prev(q)) == 0x04)
    start = prev(prev(q));
  else
    return R1::INF;
  for (uint8_t w = start; w >= FW; w = prev(w)) {
    if (In_list(pos(w), {0x5C, 0x60, 0x64})) return R1::INF;
    if (bpq(w) == 0x7C) {
      uint8_t b = prev(w);
      if (bpq(b) == 0x04 || pos(b) == 0x08 || pos(b) == 0x30) return R1::INF;
      WP = b;
      return R1::S4_SCAN;
    }
  }
  return R1::INF;
}

R1 S6() {
  if (!(pos(WA) == 0x64 || pos(WA) == 0x68 || word_is(WA, "THEN"))) return R1::VERB;
  if (comma(prev(WP))) return R1::VERB;
  if (pos(WP) != 0x54 && pos(WP) != 0x40) return R1::VERB;
  for (uint8_t w = prev(WP); w >= FW; w = prev(w)) {
    if (bpq(w) == 0x48) return R1::INF;
    if (comma(w) && !comma(WC)) return R1::VERB;
  }
  return R1::VERB;
}

R1 VERB() {
  HMVERB();
  return R1::DONE;
}

R1 INF() {
  HMINF();
  return R1::DONE;
}

R1 PART() {
  HMPART();
  return R1::DONE;
}

R1 NOUN() {
  AA& cw = A(CW);
  cw[POS] = 0x10;
  cw[BPQ] = 0x10;
  cw[B2] = 0;
  cw[B3] = 0;
  cw[B4] = 0x21;
  cw[B11] = 0x0A;
  trace_word(CW, "HMRTN001 CHANGED POS AND BPQ TO 10");
  return R1::DONE;
}

STEP_DISPATCH(R1, R1_STEPS)

const auto r1_proc = step_proc<R1>("HMRTN001", [](R1 l) { return l == R1::DONE; }, R1::DONE);

}  // namespace

int HMRTN001() {
  run_steps(r1_proc, R1::S1);
  return 0;
}
