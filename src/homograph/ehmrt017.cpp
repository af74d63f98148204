// HMRTN017: preposition, subordinating conjunction, noun, adjective, finite
// verb or infinitive for words such as LIKE, NEAR, PAST and words ending in
// TO, by the words around them (AS, MORE, YOU, SIMILAR, UNLIKE among the
// texts it tests). The same tests in both walks; it decides every word
// itself and hands none on.
//
// Steps S1 to S14; WA, WB, WC, WD and WP as the steps set them (WP holds
// the verb found by step 13 for step 14).
#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "rules/mvehm.h"
#include "steps.h"

namespace {

// STEP_LABELS and STEP_DISPATCH both take this list, and each name in it has a function of the
// same name below, so a new step needs its entry here as well as its function.
#define R17_STEPS(X)                                                                        \
  X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S7) X(S8) X(S8_2) X(S9) X(S10) X(S11) X(S12) X(S13) \
  X(S14) X(PREP) X(CONJ) X(NOUN) X(ADJ) X(VERB) X(INF)
#define R17_EXITS(X) X(DONE)

STEP_LABELS(R17, R17_STEPS, R17_EXITS)

using namespace hm;
uint8_t at(int w) { return static_cast<uint8_t>(w); }
bool noun(unsigned w) { return pos(w) == 0x10; }
bool modal(unsigned w) { return pos(w) == 0x08; }

R17 S1() {
  WA = at(Setwp(CW, -1));
  WB = at(Setwp(CW, 1));
  WC = at(Setwp(CW, -2));
  // The three tests rank the marks: the one in CW's B12 beats B50_QUEST on the word after, which
  // beats B50_QUEST on CW itself. Moved below S2, they would be overridden by the neighbour tests.
  if (A(CW)[B12] & B12_CVB) return R17::INF;
  if (A(WB)[B50] & B50_QUEST) return R17::NOUN;
  if (A(CW)[B50] & B50_QUEST) return R17::PREP;
  return R17::S2;
}

R17 S2() {
  if ((word_is(WA, "AS") || word_is(WA, "MORE")) && pos(WB) == 0x6C) return R17::ADJ;
  return R17::S3;
}

R17 S3() {
  uint8_t p = pos(WA);
  if (p == 0xA8 || p == 0x08) return R17::INF;
  if (p == 0x20 || p == 0x60 || p == 0x4C) return R17::PREP;
  if (p == 0x50) {
    if (noun(WB)) {
      // WA - 1u wraps to the largest unsigned value when WA is 0; w < WA then fails at once, and
      // it also stops a count that passes below 0. S7, S11 and S12 bound their left scans in the
      // same way.
      for (unsigned w = WA - 1u; w >= FW && w < WA; --w)
        if (bpq(w) == 0x7C) return R17::PREP;
      return R17::ADJ;
    }
    if (pos(WB) != 0x64) return R17::PREP;
    unsigned after = Setwp(WB, 1);
    return word_is(after, "SIMILAR") || word_is(after, "UNLIKE") ? R17::ADJ : R17::PREP;
  }
  return R17::S4;
}

R17 S4() {
  uint8_t p = pos(WA);
  if (WA == WORD_ZERO || p == 0xE4 || p == 0xC0) return R17::S8;
  if (p == 0x10 || In_list(p, {0x78, 0x48, 0x74, 0x04})) return R17::S11;
  return R17::S5;
}

R17 S5() {
  // POS 0x74 comes here by way of S11, since S4 sends it there first: the conjunction test must
  // fail before the preposition is chosen.
  if (pos(WA) == 0x74) return R17::PREP;
  if (pos(WA) == 0x30) {
    // The adverb is stepped over by moving WA and WC one word left, while WB stays. With CW at 6
    // and adverbs at 5 and 4, two passes leave WA at 3 and WC at 2, and S3 judges CW by word 3.
    WA = at(Setwp(WA, -1));
    WC = at(Setwp(WA, -1));
    return R17::S3;
  }
  return R17::S6;
}

R17 S6() {
  uint8_t p = pos(WA);
  if (p == 0x3C || p == 0x28) return noun(WB) ? R17::ADJ : R17::NOUN;
  if (p == 0x10 || p == 0x24) return R17::S12;
  if (p == 0x70) return modal(WC) ? R17::INF : R17::VERB;
  if (In_list(p, {0x40, 0x44, 0x84, 0x88})) return R17::PREP;
  if (In_list(bpq(WA), {0x04, 0x48, 0x38})) return R17::S7;
  if (p == 0x64 || p == 0x68) return R17::S13;
  if (p == 0x78) {
    bool opening = WC == WORD_ZERO || In_list(pos(WC), {0xE4, 0x5C, 0x7C});
    return word_is(WA, "YOU") && opening ? R17::VERB : R17::PREP;
  }
  return R17::PREP;
}

R17 S7() {
  if (WB < EOS) return R17::PREP;
  for (unsigned w = CW - 1u; w >= FW && w < CW; --w)
    if (bpq(w) == 0x7C || pos(w) == 0x5C) return R17::PREP;
  return R17::NOUN;
}

R17 S8() {
  if (noun(WB)) return R17::S9;
  if (bpq(WB) == 0x04 || modal(WB)) return R17::S8_2;
  return R17::PREP;
}

R17 S8_2() {
  if (!(A(WB)[B2] & 0x20)) return R17::S9;
  if (A(WB)[HMNUM] == 0 || A(WB)[HMNUM] == 255) return R17::NOUN;
  // A second finite verb or modal before the next clause opener means that WB need not be the
  // clause's verb, so the agreement test gets its turn. If an opener or the end comes first, WB is
  // the verb and CW its noun.
  for (unsigned w = WB + 1u; w <= EOS; ++w) {
    if (pos(w) == 0x5C || bpq(w) == 0x7C) return R17::NOUN;
    if (bpq(w) == 0x04 || modal(w)) return R17::S9;
  }
  return R17::NOUN;
}

// The agreement test: a noun phrase with its attachments (noun,
// preposition, noun ...) after WB, then the verb.
R17 S9() {
  WP = at(Setwp(WB, 1));
  while (WP < EOS && noun(WP)) WP = at(Setwp(WP, 1));
  if (bpq(WP) == 0x04 || modal(WP)) return R17::S10;
  if (pos(WP) != 0x50) return R17::PREP;
  // Worked case: WB a noun at 3, a preposition at 4, an article at 5, a noun at 6, a verb at 7. WP
  // stops at 4, WB moves to 6, and the repeated step puts WP on 7 for S10.
  for (WB = at(Setwp(WP, 1)); WB < EOS; WB = at(Setwp(WB, 1)))
    if (noun(WB)) return R17::S9;
  return R17::PREP;
}

R17 S10() {
  if (pos(WA) == 0x64 || pos(WA) == 0x68) return R17::PREP;
  // The word right before the verb must be marked plural, and the verb must have bit 0x04 of B2,
  // for CW to be the adjective.
  if (!(A(Setwp(WP, -1))[B4] & B4_PLURAL) || !(A(WP)[B2] & 0x04)) return R17::PREP;
  return R17::ADJ;
}

R17 S11() {
  if (pos(WB) == 0x70) return R17::CONJ;
  bool verb_left = false;
  for (unsigned w = WA - 1u; w >= FW && w < WA; --w) {
    if (pos(w) == 0x5C || bpq(w) == 0x7C) return R17::S5;
    if (bpq(w) == 0x04 || modal(w)) {
      verb_left = true;
      break;
    }
  }
  if (!verb_left || WB >= EOS) return R17::S5;
  // The window is three words, starting after WB: with WB at 6 it reads 7, 8 and 9. A finite verb
  // of another HMNUM than 0 or 1, or of HMNUM 1 after POS 0xA8, ends the search without the
  // conjunction.
  for (unsigned w = WB + 1u, n = 0; w <= EOS && n < 3; ++w, ++n) {
    if (modal(w)) return R17::CONJ;
    if (bpq(w) == 0x04) {
      uint8_t hm = A(w)[HMNUM];
      if (hm == 0 || (hm == 1 && pos(w - 1) != 0xA8)) return R17::CONJ;
      return R17::S5;
    }
  }
  return R17::S5;
}

R17 S12() {
  if (word_ends(WB, "TO")) return R17::VERB;
  for (unsigned w = WA - 1u; w >= FW && w < WA; --w) {
    if (A(w)[B51] == B51_SSU || pos(w) == 0x5C || bpq(w) == 0x7C) break;
    if (bpq(w) == 0x04 || modal(w)) return R17::PREP;
  }
  for (unsigned w = CW + 1u; w <= EOS; ++w) {
    if (pos(w) == 0x5C || bpq(w) == 0x7C) return R17::VERB;
    if (bpq(w) == 0x04) {
      uint8_t hm = A(w)[HMNUM];
      if (hm != 20 && hm != 21) return R17::PREP;
      if (pos(WB) == 0x8C) return R17::VERB;
      uint8_t before = pos(w - 1);
      if (In_list(before, {0x3C, POS_NUM, 0x28, 0x2C})) continue;
      return R17::PREP;
    }
    if (modal(w)) return R17::PREP;
    if (pos(w) == 0x60 || A(w)[B51] == B51_SSU) return R17::VERB;
  }
  return R17::VERB;
}

R17 S13() {
  if (pos(WC) == 0x60) return R17::S8;
  for (WP = at(Setwp(WA, -1)); WP >= FW; WP = at(Setwp(WP, -1))) {
    if (bpq(WP) == 0x48) return R17::S14;
    if (bpq(WP) == 0x04) return A(WP)[B2] & 0x04 ? R17::S14 : R17::S8;
  }
  return R17::S8;
}

R17 S14() {
  for (WD = at(Setwp(WB, 1)); WD <= EOS; WD = at(Setwp(WD, 1))) {
    if (modal(WD)) return R17::PREP;
    if (bpq(WD) != 0x04) continue;
    if (A(WD)[HMNUM] == 0) return R17::PREP;
    WC = at(Setwp(WD, -1));
    if (In_list(pos(WC), {0x3C, 0x20, 0x50, 0x28})) continue;
    return R17::PREP;
  }
  // WP still names the verb S13 stopped at, and its class picks the form, so S14 must leave WP
  // alone while it reuses WC and WD.
  return bpq(WP) == 0x48 ? R17::INF : R17::VERB;
}

R17 choose(uint8_t tc) {
  hm::choose(tc);
  return R17::DONE;
}

R17 PREP() { return choose(0x50); }

R17 CONJ() { return choose(0x5C); }

R17 NOUN() { return choose(0x10); }

R17 ADJ() {
  HMADJ();
  return R17::DONE;
}

R17 VERB() {
  HMVERB();
  return R17::DONE;
}

R17 INF() {
  HMINF();
  return R17::DONE;
}

STEP_DISPATCH(R17, R17_STEPS)

const auto r17_proc = step_proc<R17>("HMRTN017", [](R17 l) { return l == R17::DONE; }, R17::DONE);

}  // namespace

int HMRTN017() {
  run_steps(r17_proc, R17::S1);
  return 0;
}
