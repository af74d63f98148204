// HMRTN041 and HMRTN042: the reading of a WH-word (WHAT, WHICH, WHATEVER,
// HOW, HOW.MANY, HOW.MUCH ...): the relative (the book which ...), the
// second relative class 0x80 (in which case), the pronoun (what he said)
// or the determiner (which book, what time). HMRTN042 runs HMRTN041; its
// words go to the relative tests of step 17 where the others take the
// relative at once (step 4(b)).
//
// Steps S1 to S17. Steps 15 and 17(c) move WA further left and run the
// tests again from step 1; WB and WD stay where they are. The verb mark of
// step 6 lives for one run.
#include "globals.h"
#include "homograph/ehmrt041.h"
#include "homograph/hm046.h"
#include "homograph/hmrtn.h"
#include "steps.h"

namespace {

#define R41_STEPS(X)                                                                              \
  X(S1) X(S2) X(S3) X(S4) X(S4b) X(S5) X(S5b) X(S5c) X(S5d) X(S5e) X(S6) X(S6b) X(S6e)     \
  X(S6f) X(S7) X(S7b) X(S7c) X(S7d) X(S8) X(S9) X(S10) X(S11) X(S11c) X(S11d) X(S12) X(S12c)      \
  X(S12d) X(S12e) X(S12f) X(S13) X(S14) X(S15) X(S16) X(S17)                                     \
  X(PRONOUN) X(DETERMINER) X(RELATIVE) X(RELATIVE80)
#define R41_EXITS(X) X(DONE)

STEP_LABELS(R41, R41_STEPS, R41_EXITS)

using namespace hm;

// The verb mark of step 6 (0 at entry).
uint8_t verb_mark;

bool is(unsigned w, const char* t) { return word_is(w, t); }
bool noun_or_adjective(unsigned w) { return noun(w) || adjective(w); }
bool sentence_start(unsigned w) { return pos(w) == 0 || In_list(pos(w), {0xE4, 0x60, 0x64}); }
uint8_t right_over_adverbs(unsigned w) {
  uint8_t x = plain_next(w);
  while (adverb(x)) x = plain_next(x);
  return x;
}

R41 S1() {
  WC = step(WA, -1);
  return is(WB, "ONES") ? R41::DETERMINER : R41::S2;
}

R41 S2() { return word_begins(CW, "WHA") || word_begins(CW, "HOW") ? R41::S5 : R41::S3; }

R41 S3() {
  if (word_ends(CW, "EVER") || CW == FW || pos(WA) == 0xE4) return R41::S7;
  return R41::S4;
}

// 4: by the word before the WH-word.
R41 S4() {
  uint8_t p = pos(WA);
  if (In_list(p, {0x10, 0x60, 0xA0})) return R41::S4b;
  if (p == 0x50) return R41::S13;
  if (In_list(p, {0x04, 0x48, 0x4C})) return R41::S12;
  if (p == 0x38)
    return In_list(pos(WC), {0x10, 0x40, 0x44, 0x84, 0x88}) ? R41::S4b : R41::S12;
  if (In_list(p, {0x08, 0x40, 0x44, 0x74, 0x78, 0x5C})) return R41::S7;
  if (p == 0x64) return R41::S16;
  if (p == 0xD4) return R41::S15;
  return R41::S4b;
}

R41 S4b() { return hmnum(CW) == 42 ? R41::S17 : R41::RELATIVE; }

// 5: WHA- and HOW- words.
R41 S5() {
  while (adverb(WA)) WA = step(WA, -1);
  return In_list(pos(WA), {0x40, 0x44, 0x88}) ? R41::PRONOUN : R41::S5b;
}

R41 S5b() { return sentence_start(WA) ? R41::S7 : R41::S5c; }

R41 S5c() {
  if (scan_left(CW, [](unsigned w) { return opener(w) || (A(w)[B7] & (B7_GOADJ | B7_NCO)); }) &&
      !opener(WP))
    return R41::S5e;
  return R41::S5d;
}

R41 S5d() {
  if (prep(WA)) {
    if (!sentence_start(WC)) return R41::S5e;
    return one_of(hmnum(WB), {3, 5, 2, 25}) ? R41::DETERMINER : R41::S7;
  }
  if (!noun_or_adjective(WB)) return R41::S9;
  while (adverb(WA)) WA = step(WA, -1);
  return In_list(bpq(WA), {0x04, 0x48, 0x38, 0x4C}) ? R41::S6 : R41::S7;
}

R41 S5e() { return noun_or_adjective(WB) ? R41::S6 : R41::S9; }

// 6: the noun group after the WH-word, then the verbs after it.
R41 S6() {
  do WB = plain_next(WB);
  while (WB <= EOS && (noun(WB) || one_of(hmnum(WB), {38, 52})));
  if (pos(WB) == 0x70 || pos(WB) == 0x78 || WB >= EOS) return R41::DETERMINER;
  return R41::S6b;
}

R41 S6b() {
  for (; WB <= EOS; WB = plain_next(WB)) {
    if (adverb(WB)) {
      if (is(WB, "THERE")) return R41::DETERMINER;
      continue;
    }
    if (!modal(WB) && !In_list(bpq(WB), {0x04, 0x38, 0x4C, 0x48})) break;
    verb_mark = 1;
  }
  if (!verb_mark) return R41::DETERMINER;
  WP = step(WB, -1);  // the last verb passed
  if (In_list(pos(WB), {0xCC, 0x60, 0x64, 0xC4})) {
    if (In_list(pos(WP), {0x40, 0x44, 0x88})) return R41::PRONOUN;
    return WB < EOS ? R41::S6e : R41::S6f;
  }
  return R41::S6e;
}

R41 S6e() {
  if (prep(WB)) return R41::S6f;
  return A(WP)[B7] & (B7_GOO | B7_IOBJ) ? R41::PRONOUN : R41::DETERMINER;
}

R41 S6f() {
  if (is(WP, "DO")) return R41::PRONOUN;
  if (A(WP)[B6] & (B6_ASO | B6_AINT)) return R41::DETERMINER;
  if (pos(WP) == 0x38 || hmnum(WP) == 20 || hmnum(WP) == 21)
    return hm::be_form(step(WP, -1)) ? R41::DETERMINER : R41::PRONOUN;
  return R41::PRONOUN;
}

// 7: WHAT at the start of the sentence before an S-form.
R41 S7() {
  if (!(hmnum(WB) == 25 && CW == FW && is(CW, "WHAT"))) return R41::S8;
  WD = plain_next(WB);
  if (In_list(pos(WD), {0x3C, 0x28, 0x20, 0xA0})) return R41::PRONOUN;
  if (pos(WD) == 0x70 || pos(WD) == 0x78) return R41::DETERMINER;
  if (pos(WD) == 0x74) return R41::PRONOUN;
  return R41::S7b;
}

// A right scan from WB that meets a verb stop (WP on it) before any word
// that opens a clause of its own (a non-zero POTCLO).
bool verb_before_clause() {
  return scan_right(WB, [](unsigned w) { return A(w)[POTCLO] != 0 || verb_stop(w); }) &&
         A(WP)[POTCLO] == 0;
}

R41 S7b() { return verb_before_clause() ? R41::S7c : R41::PRONOUN; }

R41 S7c() {
  if (!(A(WP)[B2] & 0x20)) return R41::DETERMINER;
  if (pos(WP) == 0x04) return R41::PRONOUN;
  if (modal(WP)) {
    uint8_t after = plain_next(WP);
    uint8_t n = hmnum(after);
    return adverb(after) || (n >= 1 && n <= 19) ? R41::S7d : R41::DETERMINER;
  }
  return R41::S7d;
}

R41 S7d() { return bpq(EOS) == BPQ_QUESTION ? R41::DETERMINER : R41::PRONOUN; }

R41 S8() {
  if (noun_or_adjective(WB) || pos(WB) == 0x4C || pos(WB) == 0x38) return R41::DETERMINER;
  if (adverb(WB)) {
    WB = plain_next(WB);
    return R41::S7;
  }
  return R41::S9;
}

// 9: a noun-or-verb word after the WH-word.
R41 S9() {
  if (one_of(hmnum(WB), {3, 5, 2})) {
    if (is(CW, "WHICH")) return R41::S10;
    if (!is(CW, "HOW.MANY")) return R41::DETERMINER;
    uint8_t after = plain_next(WB);
    return noun(after) && plural(after) ? R41::DETERMINER : R41::PRONOUN;
  }
  if (hmnum(WB) == 25) {
    if (word_ends(CW, "MANY")) return R41::DETERMINER;
    if (word_ends(CW, "MUCH")) return R41::PRONOUN;
    return R41::S10;
  }
  return R41::S11;
}

R41 S10() { return verb_before_clause() ? R41::DETERMINER : R41::PRONOUN; }

// 11: a WH-word that opens the sentence.
R41 S11() {
  if (CW != FW && !(pos(WA) == 0x64 && WA == FW)) return R41::PRONOUN;
  if (bpq(WB) != 0x3E) return R41::PRONOUN;
  return R41::S11c;
}

R41 S11c() {
  for (WP = plain_next(WB), SCANCNT = 1; WP <= EOS; WP = plain_next(WP), ++SCANCNT) {
    if (pos(WP) == 0x70) return R41::DETERMINER;
    if (hmnum(WP) == 25 || (verb_stop(WP) && (A(WP)[B2] & 0x20))) return R41::S11d;
  }
  return R41::DETERMINER;
}

// (d) and (e), WP on the verb (c) found.
R41 S11d() {
  const bool after_modal = modal(WP);
  for (WD = plain_next(WP); WD < EOS; WD = plain_next(WD)) {
    if (pos(WD) == 0x70 || (A(WD)[B2] & 0x20) || hmnum(WD) == 25) return R41::PRONOUN;
    if (adverb(WD)) continue;
    if (after_modal) {
      if (bpq(WD) == 0x04 || one_of(hmnum(WD), {2, 3, 5})) continue;
      if (!is(WP, "DOES")) return R41::DETERMINER;
    }
    if (!In_list(pos(WD), {0x3C, 0x28, 0x10, 0x20})) continue;  // (e)
    for (WC = plain_next(WD); WC <= EOS; WC = plain_next(WC))
      if (verb_stop(WC)) return R41::PRONOUN;
    return R41::DETERMINER;
  }
  return R41::DETERMINER;
}

// 12: a WH-word after a verb form.
R41 S12() {
  if (word_begins(WB, "ONE") && word_begins(CW, "WHI")) return R41::DETERMINER;
  WD = WB;
  return noun(WD) ? R41::S12c : R41::S12f;
}

R41 S12c() {
  bool move = true;
  for (WalkLimit limit{"HMRTN041 words after the noun"}; limit.step();) {
    if (move) WD = plain_next(WD);
    move = true;
    uint8_t p = pos(WD);
    if (p == 0x30) continue;
    if (p == 0x64) {
      WD = plain_next(WD);
      if (noun(WD)) continue;
      return R41::S12f;
    }
    if (p == 0x54) {
      WD = right_over_adverbs(WD);
      if (pos(WD) == 0x88) return R41::DETERMINER;
      return pos(WD) == 0x38 || hmnum(WD) == 20 || hmnum(WD) == 21 ? R41::S12d : R41::S12e;
    }
    if (p == 0x08) {
      WD = right_over_adverbs(WD);
      if (pos(WD) != 0x44) return R41::S12d;
      p = 0x40;  // an infinitive BE after the modal counts as BE
    }
    // An infinitive BE counts as BE only after a modal; met here directly it
    // is one of the other words.
    if (p == 0x40) {
      WD = right_over_adverbs(WD);
      return pos(WD) == 0x4C ? R41::S12d : R41::DETERMINER;
    }
    if (bpq(WD) == 0x04) return R41::S12d;
    if (p == 0x50) {
      while (WD <= EOS && !noun(WD)) WD = plain_next(WD);
      while (WD <= EOS && noun(WD)) WD = plain_next(WD);
      if (WD > EOS) return R41::S12d;
      move = false;  // the word after the nouns is tested without moving
      continue;
    }
    return R41::S12f;
  }
  return R41::S12f;
}

R41 S12d() { return A(WD)[B6] & B6_AINT ? R41::DETERMINER : R41::S12e; }

R41 S12e() {
  WD = plain_next(WD);
  if (In_list(pos(WD), {0x3C, 0x28, 0x20, 0x10}) || is(WD, "THAT")) return R41::DETERMINER;
  return R41::S12f;
}

R41 S12f() { return A(WA)[B7] & B7_NCO ? R41::S7 : R41::S4b; }

// 13: after a preposition.
R41 S13() {
  uint8_t p = pos(WC);
  if (p == 0x60) {
    if (noun(WB)) return R41::S4b;
    return is(WA, "OF") ? R41::RELATIVE : R41::S4b;
  }
  if (p == 0xD4) return R41::S15;
  if (In_list(p, {0x10, 0xA0, 0x24})) return R41::S4b;
  if (p == 0x38 || p == 0x4C) {
    uint8_t before = step(WC, -1);
    if (comma(before) || noun(before)) return R41::S14;
    return p == 0x38 && hm::be_form(before) ? R41::S17 : R41::S7;
  }
  return R41::S7;
}

R41 S14() {
  if (is(WA, "OF")) return R41::S17;
  if (In_list(pos(WB), {0x3C, 0x28, 0xA0})) return R41::RELATIVE;
  if (noun_or_adjective(WB))
    return In_list(pos(plain_next(WB)), {0x3C, 0x28, 0xA0}) ? R41::RELATIVE80 : R41::DETERMINER;
  return R41::PRONOUN;
}

// 15: a parenthesis before the WH-word: WA goes before its opening one.
R41 S15() {
  if (!scan_left(WA, [](unsigned w) { return pos(w) == 0xD0; })) return R41::S7;
  WA = step(WP, -1);
  return R41::S1;
}

// 16: a coordinator before the WH-word.
R41 S16() {
  if (!scan_left(CW, [](unsigned w) { return bpq(w) == 0x7C; })) return R41::S4b;
  return pos(WP) == 0x7C || pos(WP) == 0x80 ? R41::S4b : R41::S7;
}

// 17: the relative tests.
R41 S17() {
  const auto group = [](unsigned w) { return In_list(pos(w), {0x3C, 0x28, 0xA0, 0x70, 0x78}); };
  if (!word_begins(CW, "WHI"))
    return In_list(pos(WB), {0x10, 0x20, 0x2C, 0x30, 0x38, 0x4C, 0xA0}) ? R41::RELATIVE80
                                                                        : R41::RELATIVE;
  if (prep(WA)) {  // (b)
    if (!noun(WB)) return R41::RELATIVE;
    WD = plain_next(WB);
    if (noun(WC)) {
      if (group(WD)) return R41::DETERMINER;
      if (!noun(WD)) return R41::RELATIVE;
      return is(WA, "ABOUT") ? R41::DETERMINER : R41::RELATIVE;
    }
    return group(WD) ? R41::RELATIVE80 : R41::RELATIVE;
  }
  if (comma(WA)) {  // (c)
    if (!scan_left(WA, comma, 6) || !prep(plain_next(WP))) return R41::RELATIVE;
    WA = step(WP, -1);
    return R41::S1;
  }
  // (d)
  return scan_left(CW, [](unsigned w) { return (A(w)[B7] & B7_GOADJ) != 0; }) ? R41::S7
                                                                             : R41::RELATIVE;
}

// ---- outcomes ------------------------------------------------------------------

R41 PRONOUN() {
  hm::choose(0x24);
  return R41::DONE;
}

R41 DETERMINER() {
  hm::choose(0x28);
  return R41::DONE;
}

R41 RELATIVE() {
  hm::choose(0x7C);
  return R41::DONE;
}

R41 RELATIVE80() {
  hm::choose(0x80);
  return R41::DONE;
}

STEP_DISPATCH(R41, R41_STEPS)

// A spent budget (a cycle no real sentence makes) takes the relative.
const StepProc<R41> r41_proc =
    step_proc<R41>("HMRTN041", [](R41 l) { return l == R41::DONE; }, R41::RELATIVE);

}  // namespace

const char* hmrtn041_label(int label) { return label_name(static_cast<R41>(label)); }

int HMRTN041() {
  verb_mark = 0;
  WA = step(CW, -1);
  WB = plain_next(CW);
  WD = plain_next(WB);
  if (run_steps(r41_proc, R41::S1) != R41::DONE) run_step(R41::RELATIVE);
  return 0;
}

int HMRTN042() {
  hm_handover(HMRTN041);
  return 0;
}
