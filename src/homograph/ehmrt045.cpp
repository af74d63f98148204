// HMRTN045: the reading of a THAT-type word: the conjunction that opens a
// clause (he said that ...), the relative (the book that ...), the
// determiner (that book), the pronoun (that is true) or, after a noun and
// before an adverb that ends the sentence, the adverb (not that much).
// Where its tests leave the word open it hands it to HMRTN046, whose choice
// stands.
//
// Steps S1 to S44, one decision tree: the entry and the sentence start (1
// to 3), the words before CW (4 to 16), THAT after a verb, noun groups,
// the list scan and the clause after a WHERE-type word (17 to 30), THAT
// after a noun, series of THATs and the verbs of the clause after CW (31
// to 44). Every rightward move stops at EOS + 1, the empty end record; a
// leftward move never goes below word zero.
//
// The routine's flags and its two saved indexes live for one run: step 1
// clears them every time it runs (step 8 comes back to it with a new WA),
// and no other routine reads them. They are not the shared CMSW and
// CLAUSESW bytes of routines 1, 3, 20 and 25.
#include "globals.h"
#include "homograph/ehmrt045.h"
#include "homograph/hm046.h"
#include "homograph/hmrtn.h"
#include "steps.h"

namespace {

#define R45_STEPS(X)                                                                               \
  X(S1) X(S2) X(S3) X(S4) X(S5) X(S5c) X(S6) X(S7) X(S8) X(S9) X(S10) X(S11) X(S12) X(S13)        \
  X(S13b) X(S14) X(S14b) X(S15) X(S16) X(S17) X(S17a) X(S18) X(S19a) X(S19b) X(S19c) X(S19d)      \
  X(S20) X(S20b) X(S20c) X(S21) X(S22) X(S23a) X(S23b) X(S24a) X(S24b) X(S24c) X(S24d) X(S25)     \
  X(S25c) X(S25d) X(S25e) X(S25f) X(S25g) X(S25h) X(S25i) X(S25j) X(S26) X(S26a) X(S26b)        \
  X(S26c) X(S26d)                                                                                  \
  X(S27) X(S27b) X(S28) X(S28d) X(S29) X(S29c) X(S29d) X(S29e) X(S29f) X(S30) X(S30c) X(S31)      \
  X(S31b) X(S31c) X(S32) X(S32b) X(S32c) X(S33) X(S33d) X(S33e) X(S33f) X(S34) X(S34c) X(S35)     \
  X(S36) X(S36b) X(S36c) X(S36e) X(S36f) X(S36g) X(S37) X(S37b) X(S37d) X(S37e) X(S37f) X(S37g)   \
  X(S37h) X(S38) X(S38a) X(S38b) X(S38c) X(S38d) X(S38e) X(S38f) X(S38g) X(S38h) X(S38i) X(S39)   \
  X(S39b) X(S39c) X(S40) X(S40b) X(S40c) X(S40d) X(S41) X(S41b) X(S41c) X(S42a) X(S42b) X(S43a)   \
  X(S43b) X(S43c) X(S43d) X(S44a) X(S44b)                                                          \
  X(CONJUNCTION) X(RELATIVE) X(DETERMINER) X(PRONOUN) X(ADVERB) X(TO046)
#define R45_EXITS(X) X(DONE)

STEP_LABELS(R45, R45_STEPS, R45_EXITS)

using namespace hm;

// The flags and saved indexes of one run (all cleared at step 1).
struct R45Flags {
  uint8_t SKIPVB;     // the first verb of a sentence-initial THAT clause is still to be passed
  uint8_t GRPSW;      // a determiner, adjective, participle or number group after CW was passed
  uint8_t AFTVBSW;    // CW follows a verb
  uint8_t ADVSKIPSW;  // an adverb after CW was passed; step 34 keeps WB where it stands
  uint8_t CLAUSESW;   // a finite verb or relative was found after a noun-or-verb WB
  uint8_t RELVBSW;    // the main verb scan passed the verb of a relative clause
  uint8_t COMPLSW;    // a complement test ran on the verb held in VBKEEP
  uint8_t MODALSW;    // the verb of step 40 was reached through a modal
  uint8_t CMSW;       // the list scan has met a comma not followed by AND
  uint8_t WBSAVE;     // WB at step 27
  uint8_t VBKEEP;     // a verb kept by steps 26, 40, 43 and 44
};
R45Flags f;

bool is(unsigned w, const char* t) { return word_is(w, t); }
bool nu(unsigned w) { return pos(w) == POS_NUM; }
// HMNUM 1 to 29 or 80.
bool possible_verb(unsigned w) {
  uint8_t n = hmnum(w);
  return (n >= 1 && n <= 29) || n == 80;
}
bool hm_0_or_1(unsigned w) { return hmnum(w) <= 1; }
bool hm_1_to_19(unsigned w) { return hmnum(w) >= 1 && hmnum(w) <= 19; }
bool hm_20_21(unsigned w) { return hmnum(w) == 20 || hmnum(w) == 21; }
bool plural_only(unsigned w) { return plural(w) && !singular(w); }
bool singular_only(unsigned w) { return singular(w) && !plural(w); }
bool governs_clause(unsigned w) { return (A(w)[B7] & 0x1A) || (A(w)[B132] & 0x20); }
bool goo_or_iobj(unsigned w) { return A(w)[B7] & (B7_GOO | B7_IOBJ); }
bool nco(unsigned w) { return A(w)[B7] & B7_NCO; }
// The first word after w that is not an adverb (EOS + 1 at the latest).
uint8_t right_over_adverbs(unsigned w) {
  uint8_t x = plain_next(w);
  while (adverb(x)) x = plain_next(x);
  return x;
}
uint8_t left_over_adverbs(unsigned w) {
  uint8_t x = step(w, -1);
  while (x != WORD_ZERO && adverb(x)) x = step(x, -1);
  return x;
}

R45 S1() {
  WD = step(WA, -1);
  f = R45Flags{};
  return pos(WA) == 0 || pos(WA) == 0xE4 ? R45::S2 : R45::S4;
}

// 2: CW opens the sentence.
R45 S2() {
  if (is(WB, "WHICH")) return R45::PRONOUN;
  while (!is(WB, "THERE") && adverb(WB)) WB = plain_next(WB);
  if (is(WB, "THERE")) return R45::S3;
  if (In_list(pos(WB), {0x3C, 0x28, 0x24, 0x70, 0x78})) return R45::CONJUNCTION;
  if (In_list(pos(WB), {0x40, 0x54, 0x08})) return R45::PRONOUN;
  return R45::S3;
}

// 3: the clause after a sentence-initial THAT; a second finite verb that
// agrees with a third person makes CW its conjunction.
R45 S3() {
  f.SKIPVB = 1;
  for (WP = plain_next(WB), SCANCNT = 1; WP <= EOS; WP = plain_next(WP), ++SCANCNT) {
    if (opener(WP)) return R45::TO046;
    if (bpq(WP) == 0x04 || possible_verb(WP)) {
      if (hmnum(WP) != 0 && In_list(pos(step(WP, -1)), {0x3C, 0x28, 0x50, 0x6C, 0x20})) continue;
    } else if (!modal(WP)) {
      continue;
    }
    if (f.SKIPVB) {  // (c) the clause's own verb
      if (In_list(pos(WP), {0x40, 0x54, 0x08})) {
        WP = plain_next(WP);
        if (adverb(WP)) WP = plain_next(WP);
      }
      f.SKIPVB = 0;
      continue;
    }
    // (d) a second verb
    uint8_t r = hm::first_reading(WP, [](unsigned x) { return bpq(x) == 0x04 || modal(x); });
    if (r == NO_WORD || !(A(r)[B2] & 0x20)) continue;
    if (!one_of(hmnum(WP), {4, 6, 7, 20, 21, 22, 23, 24})) return R45::CONJUNCTION;
    if (!hm::be_form(step(WP, -1))) return R45::CONJUNCTION;
  }
  return R45::TO046;
}

// 4: the words before THAT.
R45 S4() {
  if (is(WA, "SUCH") || word_ends(WA, "E.SURE") || is(WA, "SO")) return R45::CONJUNCTION;
  if (word_begins(WA, "TIME")) return bpq(WD) == 0x04 ? R45::CONJUNCTION : R45::S7;
  if (adjective(WA)) return R45::S5;
  if (opener(WA)) return R45::TO046;
  if (comma(WA)) return R45::S6;
  return R45::S7;
}

// 5: an adjective before THAT.
R45 S5() {
  if (is(WA, "DOUBLE")) return R45::S11;
  if ((A(WA)[B134] & B134_PRESAJ) || (A(WA)[B7] & B7_GPNC)) return R45::S5c;
  if (scan_left(WA, [](unsigned w) { return is(w, "IT") || noun(w); }) && is(WP, "IT"))
    return R45::S5c;
  return bpq(WD) == 0x04 ? R45::S5c : R45::S7;
}

R45 S5c() {
  if (WC < EOS) return R45::CONJUNCTION;
  if (noun(WB)) return R45::DETERMINER;
  return bpq(WB) == 0x04 ? R45::RELATIVE : R45::CONJUNCTION;
}

// 6: a comma before THAT; WA walks left from it.
R45 S6() {
  for (WA = step(WA, -1); WA >= FW && WA != WORD_ZERO; WA = step(WA, -1)) {
    if (comma(WA)) {
      WA = step(WA, -1);
      while (adverb(WA) && comma(step(WA, -1))) WA = step(WA, -2);
      WD = step(WA, -1);
      return R45::S4;
    }
    if (is(WA, "THAT")) {
      uint8_t later = 0;
      if (hm::scan_right(later, CW, [](unsigned w) { return is(w, "THAT"); }) &&
          In_list(pos(step(later, -1)), {0x60, 0x64})) {
        WP = WA;  // the earlier THAT
        return R45::S32b;
      }
    }
  }
  return R45::TO046;
}

// 7: SO or SO.MUCH as WA or WD.
R45 S7() {
  for (uint8_t w : {WA, WD}) {
    if (w < FW || w == WORD_ZERO) break;
    WP = w;
    if (is(w, "SO")) {
      uint8_t x = plain_next(w);
      if (adverb(x)) return R45::CONJUNCTION;
      if (adjective(x) && !noun(plain_next(x))) return R45::CONJUNCTION;
      return R45::S8;
    }
    if (is(w, "SO.MUCH")) return pos(WB) == 0x04 ? R45::S9 : R45::CONJUNCTION;
  }
  return R45::S8;
}

// 8: adverbs before THAT are passed one by one, each time from step 1.
R45 S8() {
  if (!adverb(WA)) return R45::S9;
  if (is(WA, "TWICE") || is(WA, "DOUBLE")) return R45::S11;
  WA = step(WA, -1);
  return R45::S1;
}

// 9: pronouns and questions (SO.MUCH before a finite verb enters at (b)).
R45 S9() {
  if (In_list(pos(WA), {0x74, 0x78}) && In_list(pos(WB), {0x3C, 0x28, 0x70, 0x78, 0x24}))
    return R45::CONJUNCTION;
  if (bpq(WB) == 0x7C) return In_list(pos(WB), {0x24, 0x28}) ? R45::CONJUNCTION : R45::PRONOUN;
  if (A(CW)[B50] & B50_QUEST) return R45::DETERMINER;
  if (A(WB)[B50] & B50_QUEST) return R45::PRONOUN;
  if ((A(WA)[B12] & B12_CVB) && A(WORD_ZERO)[B49] > CW) return R45::DETERMINER;
  return R45::S10;
}

// 10: PAST and IT.
R45 S10() {
  if (is(WB, "PAST")) {
    if (noun(WC)) return R45::S13;
    return In_list(pos(WC), {0x3C, 0x28, 0x74, 0x78, 0x24, 0xA0, 0x2C}) ? R45::PRONOUN
                                                                         : R45::DETERMINER;
  }
  if (is(WA, "IT") && (is(WD, "RESENT") || is(WD, "TAKE"))) return R45::CONJUNCTION;
  return R45::S11;
}

// 11: multipliers.
R45 S11() {
  if (is(WA, "HALF") || is(WA, "DOUBLE") || is(WA, "TWICE") || bpq(WA) == 0x1C) {
    if (noun(WB) || adjective(WB)) return R45::DETERMINER;
    return In_list(pos(WD), {0x3C, 0x28}) ? R45::RELATIVE : R45::PRONOUN;
  }
  return R45::S12;
}

// 12: THAN, coordination, the end.
R45 S12() {
  if (is(WA, "THAN")) return R45::S14b;
  if (pos(WA) == 0x64 || pos(WA) == 0x68) return R45::S32;
  if (WB >= EOS) return R45::PRONOUN;
  if (prep(WB) || hmnum(WB) == 61 || hmnum(WB) == 75) return prep(WA) ? R45::PRONOUN : R45::S16;
  return R45::S13;
}

// 13: a preposition before THAT.
R45 S13() {
  if (!prep(WA)) return R45::S15;
  if (!is(WA, "EXCEPT") && !is(WA, "IN")) return R45::S14;
  if (In_list(pos(WB), {0x3C, 0x28, 0x10, 0x70, 0x78, 0x24, 0x20})) return R45::S13b;
  uint8_t c = 0;
  if (comma(WD) && !hm::scan_right(c, CW, comma)) return R45::S13b;
  return is(WA, "IN") ? R45::S14 : R45::S13b;
}

R45 S13b() {
  if (!scan_right(WB, [](unsigned w) { return opener(w) || verb_stop(w); }) || opener(WP))
    return R45::S14;
  if (pos(WD) == 0 || pos(WD) == 0xE4) {
    if (scan_right(WP, comma) && scan_right(WP, verb_stop)) return R45::CONJUNCTION;
    return R45::S14;
  }
  if (!scan_left(WA, [](unsigned w) { return opener(w) || verb_stop(w); }) || opener(WP))
    return R45::S14;
  return R45::CONJUNCTION;
}

// 14: after a preposition, THAN and the like.
R45 S14() {
  if (pos(WB) == 0x3C) return R45::PRONOUN;
  if (is(WA, "IN")) {
    if (is(WB, "IT")) return R45::CONJUNCTION;
    if ((pos(WB) == 0x28 || adverb(WB)) && noun(WC)) return R45::CONJUNCTION;
  }
  return R45::S14b;
}

R45 S14b() {
  if (word_ends(WB, "ABLE")) return prep(WC) ? R45::PRONOUN : R45::DETERMINER;
  if (In_list(pos(WB), {0x70, 0x74, 0x78})) return R45::PRONOUN;
  // (d) at most three words after CW
  WP = CW;
  for (SCANCNT = 1; SCANCNT <= 3; ++SCANCNT) {
    WP = plain_next(WP);
    if (WP > EOS || In_list(pos(WP), {0x50, 0x5C, 0x7C})) return R45::PRONOUN;
    if (noun(WP)) return plural(WP) ? R45::PRONOUN : R45::DETERMINER;
    if (is(WP, "ONE")) return R45::DETERMINER;
    if (pos(WP) == 0x04) {
      if (A(WP)[B2] & 0x20) return R45::PRONOUN;
      return In_list(pos(plain_next(WP)), {0x3C, 0x28}) ? R45::PRONOUN : R45::DETERMINER;
    }
  }
  return R45::PRONOUN;
}

// 15: a group after THAT (WA is no preposition).
R45 S15() {
  for (WalkLimit limit{"HMRTN045 group after THAT"}; limit.step(); WB = plain_next(WB)) {
    WC = plain_next(WB);
    uint8_t p = pos(WB);
    if (In_list(p, {0x3C, 0x20, 0x38})) {
      f.GRPSW = 1;
    } else if (p == 0x28) {
      if (hmnum(WB) != 0 && (modal(WC) || (bpq(WC) == 0x04 && hm_0_or_1(WC)))) break;
      f.GRPSW = 1;
    } else if (p == POS_NUM) {
      if (!In_list(pos(WC), {0x10, 0x20, 0x28, 0x4C, 0x38})) break;
      f.GRPSW = 1;
    } else if (is(WB, "THERE") && (verb_stop(WC) || adverb(WC))) {
      return R45::CONJUNCTION;
    } else if (!adverb(WB)) {
      break;
    }
    if (WB > EOS) break;
  }
  return R45::S16;
}

// 16: a verb before THAT.
R45 S16() {
  if (In_list(bpq(WA), {0x04, 0x48}) || modal(WA) || pos(WA) == 0x88) return R45::S17;
  while (adverb(WD)) WD = step(WD, -1);
  if (bpq(WA) == 0x4C)
    return In_list(pos(WD), {0x40, 0x44, 0x88, 0x10, 0x5C, 0x60}) ? R45::S17 : R45::S27;
  if (pos(WA) != 0x38) return R45::S27;
  if (noun(WD)) return R45::S31b;
  if (!hm::be_form(WD)) return R45::S17;
  if (A(WA)[B7] & B7_GOADJ) return R45::CONJUNCTION;
  if (scan_left(WD, [](unsigned w) { return is(w, "IT"); }, 4)) {
    if (nco(WA)) return R45::CONJUNCTION;
    return goo_or_iobj(WA) ? R45::S17 : R45::CONJUNCTION;
  }
  return goo_or_iobj(WA) || is(WA, "AGREED") ? R45::S17 : R45::RELATIVE;
}

// 17: THAT after a verb.
R45 S17() {
  f.AFTVBSW = 1;
  WB = plain_next(CW);
  WC = plain_next(WB);
  return R45::S17a;
}

R45 S17a() {
  uint8_t p = pos(WB);
  if (nco(WA) && bpq(WB) == 0x32 && is(WC, "THAN")) {
    WP = WC;
    return R45::S25d;
  }
  if (p == 0x70 || p == 0x78) return R45::CONJUNCTION;
  if (In_list(p, {0x24, 0x3C, 0x28})) return R45::S18;
  if (hm_20_21(WB) || p == 0x38) return R45::S19a;
  if (hmnum(WB) == 61 || hmnum(WB) == 75)
    return In_list(pos(WC), {0x70, 0x78}) || is(WC, "THERE") ? R45::S33 : R45::S20;
  if (prep(WB)) return R45::S20;
  if (p == 0xCC) return R45::PRONOUN;
  if (bpq(WB) == 0x04) return R45::S23a;
  if (modal(WB)) return R45::S23b;
  if (noun(WB)) return R45::S24a;
  if (bpq(WB) == 0x1F) return comma(WC) || pos(WC) == 0x64 ? R45::S24a : R45::S19d;
  if (one_of(hmnum(WB), {38, 5, 39})) return R45::S24b;
  if (adjective(WB)) return R45::S19d;
  if (adverb(WB)) return R45::S19b;
  if (comma(WB)) return R45::S19c;
  if (p == POS_NUM) return f.GRPSW ? R45::S19d : R45::S24a;
  return R45::S27;
}

// 18: a pronoun, article or determiner after THAT.
R45 S18() {
  if (!goo_or_iobj(WA)) return R45::CONJUNCTION;
  if (nco(WA) && scan_right(WB, verb_stop)) return R45::CONJUNCTION;
  // Without a noun group the list scan starts from WB itself, with no look
  // to the left for a clause opener.
  return hm::noun_group_after(WB) ? R45::S24a : R45::S25c;
}

// 19: words passed after THAT.
R45 S19a() { return prep(WC) ? R45::PRONOUN : R45::S19d; }

R45 S19b() {
  if (hmnum(WB) == 47 && (prep(WC) || modal(WC) || bpq(WC) == 0x04)) return R45::CONJUNCTION;
  if (is(WB, "THERE") && (bpq(WC) == 0x04 || modal(WC) || adverb(WC))) return R45::CONJUNCTION;
  return R45::S19d;
}

R45 S19c() {
  do WB = plain_next(WB);
  while (WB <= EOS && !comma(WB));
  return WB > EOS ? R45::PRONOUN : R45::S19d;
}

R45 S19d() {
  WB = plain_next(WB);
  WC = plain_next(WB);
  return R45::S17a;
}

// 20: a preposition after THAT.
R45 S20() { return nco(WA) ? R45::S20b : R45::PRONOUN; }

R45 s20_scan(unsigned from) {
  if (!scan_right(from, [](unsigned w) { return noun(w) || verb_stop(w); })) return R45::PRONOUN;
  return noun(WP) ? R45::S20c : R45::S21;
}

R45 S20b() { return s20_scan(WB); }

R45 S20c() {
  while (WP <= EOS && noun(WP)) WP = plain_next(WP);
  if (WP >= EOS) return R45::PRONOUN;
  if (comma(WP)) return R45::S22;
  if (prep(WP)) return s20_scan(WP);
  if (modal(WP)) return R45::S21;
  if (bpq(WP) != 0x04) return R45::CONJUNCTION;
  if (hm_0_or_1(WP)) return R45::S21;
  return f.AFTVBSW ? R45::CONJUNCTION : R45::PRONOUN;
}

// 21: the verb at WP after the noun.
R45 S21() {
  if (!f.AFTVBSW) return R45::PRONOUN;
  uint8_t before = step(WP, -1);
  if (In_list(pos(before), {0x70, 0x78})) return R45::CONJUNCTION;
  if (pos(before) == 0x74) return R45::PRONOUN;
  if (In_list(pos(before), {0x24, 0x28}) && step(before, -1) > WB) return R45::CONJUNCTION;
  if (hmnum(WB) == 61 || hmnum(WB) == 75) {
    WP = WB;
    return R45::S26;
  }
  return R45::PRONOUN;
}

// 22: a comma after the noun; WP goes on from it.
R45 S22() {
  for (WalkLimit limit{"HMRTN045 words after a comma"}; limit.step();) {
    WP = plain_next(WP);
    uint8_t p = pos(WP);
    if (In_list(p, {0x3C, 0x28, 0x20}) || hmnum(WP) == 9 || is(WP, "THERE"))
      return R45::CONJUNCTION;
    if (p == 0x30) continue;
    if (opener(WP)) {
      uint8_t c = 0;
      if (hm::scan_right(c, WP, comma)) {
        WP = c;  // (a) again after that comma
        continue;
      }
      return R45::S26;
    }
    if (In_list(p, {0x70, 0x78, 0x24})) return R45::CONJUNCTION;
    if (noun(WP) || p == 0x4C) {
      WB = WP;
      return R45::S24a;
    }
    return R45::PRONOUN;
  }
  return R45::PRONOUN;
}

// 23: a verb right after THAT.
R45 S23a() {
  return hm_0_or_1(WB) || In_list(pos(WC), {0x3C, 0x28}) ? R45::S23b : R45::S27;
}

R45 S23b() {
  if (!scan_left(WA, [](unsigned w) { return noun(w) || bpq(w) == 0x7C; })) return R45::RELATIVE;
  return noun(WP) ? R45::RELATIVE : R45::PRONOUN;
}

// 24: the noun group walk, WB on its first word.
// A noun after the group's noun that may as well be the clause's verb,
// agreeing with it and not yet resolved (THAT THE WOMEN WORK): the verb
// after the group, whichever reading its entry gives first.
bool verb_after_noun(unsigned w, unsigned noun_before) {
  return noun(w) && noun(noun_before) && !resolved(w) && hm::agreeing_verb(w, plural_only(noun_before));
}

R45 S24a() {
  while (WB <= EOS && plural_only(WB)) {
    WB = plain_next(WB);
    if (!noun(WB) || verb_after_noun(WB, step(WB, -1))) return R45::CONJUNCTION;
  }
  return R45::S24b;
}

R45 S24b() {
  for (WB = plain_next(WB); WB <= EOS; WB = plain_next(WB)) {
    if (verb_after_noun(WB, step(WB, -1))) return R45::S24c;
    if (noun(WB)) return R45::S24a;
    if (modal(WB) || bpq(WB) == 0x04) return R45::S24c;
    if (adjective(WB)) continue;
    return pos(WB) == 0x64 ? R45::S24d : R45::S25;
  }
  return R45::S25;  // the end record
}

R45 S24c() {
  if (nco(WA)) return R45::CONJUNCTION;
  if (In_list(bpq(WA), {0x04, 0x48, 0x38}) || (bpq(WA) == 0x4C && !noun(WD)))
    return scan_left(WA, [](unsigned w) { return bpq(w) == 0x7C; }, 4) ? R45::DETERMINER
                                                                       : R45::CONJUNCTION;
  return bpq(WA) == 0x4C ? R45::DETERMINER : R45::CONJUNCTION;
}

// The group after AND at WB (steps 24(d) and 28(c)): the determiner or
// conjunction, or S_NOT_PLURAL when the group ends in a word that is not
// plural.
enum class AndGroup { DETERMINER, CONJUNCTION, NOT_PLURAL };
AndGroup and_group(std::initializer_list<uint8_t> heads) {
  uint8_t head = plain_next(WB);
  bool is_head = false;
  for (uint8_t p : heads) is_head |= pos(head) == p;
  if (!is_head) return AndGroup::DETERMINER;
  for (WP = plain_next(head); noun(WP) || adjective(WP);) WP = plain_next(WP);
  if (verb_stop(WP)) return AndGroup::CONJUNCTION;
  WP = step(WP, -1);
  if (!plural(WP)) return AndGroup::NOT_PLURAL;
  return scan_right(WP, verb_stop) ? AndGroup::CONJUNCTION : AndGroup::DETERMINER;
}

R45 S24d() {
  switch (and_group({0x10, 0x20, 0x28, 0x4C, 0x38})) {
    case AndGroup::DETERMINER: return R45::DETERMINER;
    case AndGroup::CONJUNCTION: return R45::CONJUNCTION;
    case AndGroup::NOT_PLURAL: break;
  }
  return R45::S25;
}

// 25: the list scan.
R45 S25() {
  if (scan_left(CW, [](unsigned w) { return verb_stop(w) || pos(w) == 0x5C; }) &&
      pos(WP) == 0x5C)
    return R45::TO046;
  WB = step(WB, -1);
  return R45::S25c;
}

R45 S25c() {
  WP = WB;
  return R45::S25d;
}

// (d): the scan goes on after WP.
R45 S25d() {
  for (WP = plain_next(WP), SCANCNT = 1; WP <= EOS; WP = plain_next(WP), ++SCANCNT) {
    if (pos(WP) == 0x5C || bpq(WP) == 0x7C || pos(WP) == 0x70) return R45::S25j;
    if (comma(WP)) return R45::S25g;
    if (bpq(WP) == 0x04) return R45::S25e;
    if (modal(WP)) return R45::CONJUNCTION;
    if (hmnum(WP) == 25) return R45::S25f;
  }
  return R45::S25j;
}

R45 S25e() {
  if (hmnum(WP) == 0) return R45::CONJUNCTION;
  WD = step(WP, -1);
  if (!In_list(pos(WD), {0x3C, 0x28, 0x50, 0x6C, 0x20})) return R45::CONJUNCTION;
  if (hmnum(WD) != 47) return R45::S25d;
  uint8_t person = A(WP)[B2];
  if ((person & 0x24) == 0x24) return R45::CONJUNCTION;
  if (!(person & 0x04) && is(WD, "ALL")) return R45::S25d;
  return plural(WD) ? R45::CONJUNCTION : R45::S25d;
}

R45 S25f() {
  if (resolved(WP)) return R45::S25d;
  WD = plain_next(WP);
  if (In_list(pos(WD), {0x3C, 0x28}) || (word_ends(WP, "S") && adjective(WD)))
    return nco(WA) ? R45::CONJUNCTION : R45::S25d;
  return R45::S25d;
}

R45 S25g() {
  WP = plain_next(WP);
  if (pos(WP) == 0x64) return f.CMSW ? R45::S25i : R45::S25h;
  f.CMSW = 1;
  uint8_t x = 0;
  if (prep(WP) || pos(WP) == 0x6C) {
    if (!hm::scan_right(x, WP, comma)) return R45::DETERMINER;
    WP = x;
    return R45::S25d;
  }
  if (pos(WP) == 0xD0 && bpq(plain_next(WP)) == 0x13 && pos(plain_next(plain_next(WP))) == 0xD4) {
    WP = plain_next(plain_next(WP));
    return R45::S25d;
  }
  // The search for AND only looks ahead: it leaves WP on the word after the
  // comma, so that the list scan goes on from there and still meets a verb
  // that stands between the comma and the AND.
  return hm::scan_right(x, WP, [](unsigned w) { return pos(w) == 0x64; }) ? R45::S25i
                                                                          : R45::S25h;
}

R45 S25h() { return hmnum(WB) != 32 ? R45::DETERMINER : R45::S25i; }

R45 S25i() {
  if (!nco(WA)) return R45::DETERMINER;
  if (bpq(WA) != 0x38) return R45::S25d;
  return In_list(pos(step(WA, -1)), {0x40, 0x44, 0x88}) ? R45::CONJUNCTION : R45::S25d;
}

R45 S25j() { return bpq(WB) == 0x32 ? R45::PRONOUN : R45::TO046; }

// 26: the clause after a WHERE-type word at WP.
R45 S26() {
  f.VBKEEP = WP;
  return R45::S26a;
}

R45 S26a() {
  if (!scan_right(WP, verb_stop)) return R45::PRONOUN;
  if (pos(WP) != 0x04)
    while (In_list(pos(plain_next(WP)), {0x30, 0x04, 0x44, 0x84, 0x88, 0x8C})) WP = plain_next(WP);
  return R45::S26b;
}

// (b): the scan goes on after WP.
R45 S26b() {
  for (WP = plain_next(WP), SCANCNT = 1; WP <= EOS; WP = plain_next(WP), ++SCANCNT) {
    if (bpq(WP) == 0x04) return R45::S26c;
    if (modal(WP)) return R45::CONJUNCTION;
    if (opener(WP)) return R45::S26a;
  }
  return R45::S26d;
}

R45 S26c() {
  if (hmnum(WP) == 0) return R45::CONJUNCTION;
  return In_list(pos(step(WP, -1)), {0x3C, 0x28, 0x50, 0x6C, 0x20}) ? R45::S26b
                                                                    : R45::CONJUNCTION;
}

R45 S26d() {
  WP = f.VBKEEP;
  if (!one_of(A(WP)[POTCLO], {0x05, 0x10, 0x11, 0x12}) && !is(WP, "WHERE")) return R45::PRONOUN;
  WB = right_over_adverbs(WP);
  if (!In_list(pos(WB), {0x38, 0x4C, 0x20})) return R45::PRONOUN;
  WD = right_over_adverbs(WB);
  if (In_list(pos(WD), {0x60, 0xD4, 0xA8, 0x70}))
    return A(WB)[B135] ? R45::PRONOUN : R45::CONJUNCTION;
  for (WC = plain_next(WD); WC <= EOS; WC = plain_next(WC)) {
    if (pos(WC) == 0x70) return R45::CONJUNCTION;
    if (In_list(pos(WC), {0x3C, 0x28, 0x24, 0x78}))
      return noun(step(WC, -1)) ? R45::CONJUNCTION : R45::PRONOUN;
  }
  return R45::PRONOUN;
}

// 27: the noun phrase after THAT; a finite verb WB counts by a noun reading.
R45 S27() {
  f.WBSAVE = WB;
  WP = WB;
  if (In_list(pos(WB), {0x10, 0xA0, 0x70, 0x78, 0x24, 0x28})) return R45::S27b;
  if (pos(WB) == 0x04 && hmnum(WB) != 0) {
    uint8_t r = hm::first_further_reading(WB, noun);
    if (r == NO_WORD) return R45::S30;
    WP = r;
    return R45::S27b;
  }
  return R45::S30;
}

R45 S27b() {
  WC = plain_next(WB);
  if (In_list(pos(WA), {0x10, 0x24, 0xA0})) return R45::S31;
  return f.AFTVBSW ? R45::S28 : R45::S29;
}

// 28: the number of the noun phrase after a verb.
R45 S28() {
  if (plural(WP)) return R45::CONJUNCTION;
  for (WB = plain_next(f.WBSAVE); WB <= EOS; WB = plain_next(WB)) {
    if (noun(WB) && plural(WB)) return R45::CONJUNCTION;
    if (noun(WB) || adjective(WB)) continue;
    if (modal(WB) || bpq(WB) == 0x04) return R45::CONJUNCTION;
    if (pos(WB) != 0x64) break;
    switch (and_group({0x10, 0x20, 0x28, 0x4C})) {  // (c)
      case AndGroup::DETERMINER: return R45::DETERMINER;
      case AndGroup::CONJUNCTION: return R45::CONJUNCTION;
      case AndGroup::NOT_PLURAL: break;
    }
    break;
  }
  return R45::S28d;
}

R45 S28d() {
  WB = f.WBSAVE;
  return R45::S29;
}

// 29: what follows the noun phrase.
R45 S29() {
  if (f.GRPSW) return R45::S30;
  if (is(WC, "TO") || In_list(pos(WC), {0x5C, 0x7C})) return R45::DETERMINER;
  if (comma(WC) && (pos(WA) == 0x4C || In_list(pos(plain_next(plain_next(plain_next(CW)))), {0x5C, 0x7C, 0x4C, 0x04, 0x68})))
    return R45::DETERMINER;
  if (WC >= EOS || is(WC, "AS")) return R45::DETERMINER;
  WP = CW;
  return R45::S29c;
}

// (c): the scan goes on after WP.
R45 S29c() {
  for (WP = plain_next(WP), SCANCNT = 1; WP <= EOS; WP = plain_next(WP), ++SCANCNT) {
    if (bpq(WP) == 0x7C || pos(WP) == 0x5C || pos(WP) == 0x68) return R45::DETERMINER;
    if (bpq(WP) == 0x04) return R45::S29e;
    if (possible_verb(WP)) return R45::S29d;
  }
  return R45::DETERMINER;
}

R45 S29d() {
  if (WP == WB && pos(WC) == 0xCC) return R45::DETERMINER;
  uint8_t next = plain_next(WP);
  if (In_list(pos(next), {0x50, 0x5C, 0x68})) {
    WP = next;
    return R45::S29c;
  }
  return R45::S29e;
}

R45 S29e() {
  if (hmnum(WP) != 0 && In_list(pos(step(WP, -1)), {0x3C, 0x28, 0x50, 0x20})) return R45::S29c;
  return R45::S29f;
}

// A left scan from x over at most six words that ends at a clause opener
// (POS 0x5C or 0x7C) or at FW: true when it meets a word that governs a
// THAT clause; *end is the last word it looked at.
bool governing_word_left(unsigned x, uint8_t* end) {
  *end = static_cast<uint8_t>(x);
  for (uint8_t w = step(x, -1), n = 0; w >= FW && w != WORD_ZERO && n < 6; w = step(w, -1), ++n) {
    *end = w;
    if (pos(w) == 0x5C || pos(w) == 0x7C) return false;
    if (governs_clause(w)) return true;
  }
  return false;
}

R45 S29f() {
  if (In_list(pos(WA), {0x74, 0x78})) return R45::CONJUNCTION;
  uint8_t from = CW, end = CW;
  for (WalkLimit limit{"HMRTN045 six-word scans"}; limit.step(); from = end) {
    if (governing_word_left(from, &end)) return R45::CONJUNCTION;
    if (end == from || !(is(end, "WHEN") || is(end, "AS"))) break;
  }
  return adjective(WA) ? R45::RELATIVE : R45::DETERMINER;
}

// 30: no noun phrase after THAT.
R45 S30() {
  if (!f.AFTVBSW) return R45::S31;
  if (A(WA)[B6] & B6_AINT) {
    if (scan_left(CW, [](unsigned w) { return is(w, "IT"); }, 4)) return R45::CONJUNCTION;
    if (bpq(WB) == 0x04) return R45::RELATIVE;
  }
  return R45::S30c;
}

R45 S30c() {
  while (adverb(WB)) {
    WB = plain_next(WB);
    WC = plain_next(WB);
  }
  if ((A(WB)[B6] & (B6_ATRAN | B6_SEINHA)) && pos(WA) != 0x38 &&
      In_list(pos(WC), {0x10, 0x20, 0x28, 0x3C, 0xA0}))
    return R45::PRONOUN;
  return R45::S33;
}

// 31: THAT after a noun, pronoun or number.
R45 S31() {
  if (!In_list(pos(WA), {0x10, 0x24, 0xA0})) return R45::S33;
  if (pos(WB) == 0x40 || pos(WB) == 0x54) return R45::RELATIVE;
  if (bpq(WB) == 0x04) return hm_0_or_1(WB) ? R45::RELATIVE : R45::S31c;
  return R45::S31b;
}

R45 S31b() {
  if (!modal(WB)) return R45::S31c;
  if (hm_0_or_1(WB)) return R45::RELATIVE;
  while (In_list(pos(WC), {0x30, 0x34})) WC = plain_next(WC);
  return hm_1_to_19(WC) ? R45::RELATIVE : R45::S31c;
}

R45 S31c() {
  if (!is(WD, "OF")) return R45::S33;
  WD = step(WD, -1);
  return noun(WD) ? R45::RELATIVE : R45::S32;
}

// 32: a series of THATs takes the reading of the first.
R45 s32_scan(unsigned from) {
  if (scan_left(from, [](unsigned w) { return is(w, "THAT"); })) return R45::S32b;
  if (noun(WB)) return singular(WB) ? R45::DETERMINER : R45::S32c;
  if (pos(WB) == 0x3C || pos(WB) == 0x28) return R45::S32c;
  return R45::TO046;
}

R45 S32() { return s32_scan(CW); }

// (b): WP on the earlier THAT.
R45 S32b() {
  if (pos(WP) == 0x5C) {
    if (prep(WB)) return R45::S20b;
    if (modal(WB)) return R45::PRONOUN;
    if (bpq(WB) != 0x04) return R45::CONJUNCTION;
    return hm_0_or_1(WB) ? R45::PRONOUN : R45::CONJUNCTION;
  }
  if (pos(WP) != 0x7C) return s32_scan(WP);
  if (!scan_left(WP, [](unsigned w) { return is(w, "THAT"); }) || pos(WP) != 0x5C)
    return R45::RELATIVE;
  if (bpq(WB) == 0x04 || modal(WB)) return R45::RELATIVE;
  return prep(WB) ? R45::S20b : R45::S37b;
}

R45 S32c() {
  if (WA == FW) return R45::CONJUNCTION;
  return scan_left(WA, nco) ? R45::CONJUNCTION : R45::PRONOUN;
}

// 33: a verb right after THAT (step 34 comes back here).
R45 S33() {
  if (In_list(pos(plain_next(CW)), {0x3C, 0x20, 0x28, 0xA0})) return R45::S34;
  if (bpq(WB) == 0x04 || In_list(pos(WC), {0x3C, 0x28, 0xA0})) return R45::S33d;
  if (!modal(WB)) return R45::S34;
  if (hm_0_or_1(WB)) return R45::RELATIVE;
  while (In_list(pos(WC), {0x30, 0x34})) WC = plain_next(WC);
  return hm_1_to_19(WC) ? R45::RELATIVE : R45::S33d;
}

R45 S33d() {
  if (pos(WA) == 0x4C) return R45::PRONOUN;
  if (pos(WA) == 0x38 && noun(WD)) return R45::S37;
  if (is(WA, "AS")) return R45::PRONOUN;
  if (pos(WB) == 0x40 || pos(WB) == 0x54) return R45::S34c;
  if (bpq(WB) != 0x04) return R45::S33f;
  if (hm_0_or_1(WB)) return R45::S34c;
  if (hmnum(WB) != 25 || !(noun(WA) || nu(WA))) return R45::S33f;
  return R45::S33e;
}

// (e): an S-form verb WB after a noun or number.
R45 S33e() {
  for (WP = WC;;) {
    if (modal(WP) || (bpq(WP) == 0x04 && hm_0_or_1(WP))) {
      if (!(A(WP)[B2] & 0x04)) return R45::RELATIVE;
      f.CLAUSESW = 1;
      return R45::S38;
    }
    if (bpq(WP) == 0x04) return R45::S33f;
    if (bpq(WC) == 0x7C) {
      f.CLAUSESW = 1;
      return R45::S38;
    }
    if (!is(WC, "THAT")) return R45::S33f;
    WP = plain_next(WC);
    WC = plain_next(WP);
    if (noun(WC) || adjective(WC)) return R45::RELATIVE;
  }
}

R45 S33f() { return pos(WC) == 0x40 || pos(WC) == 0x04 ? R45::S35 : R45::S34c; }

// 34: adverbs and prepositions after THAT.
R45 S34() {
  if (!f.ADVSKIPSW) WB = plain_next(CW);
  if (!adverb(WB) || is(WB, "OF") || is(WB, "THERE") || is(WB, "LESS") || is(WB, "MORE") ||
      is(WB, "MOST"))
    return R45::S34c;
  // After a noun, pronoun or number an adverb that ends the sentence makes
  // THAT the adverb (he likes it that much): decide it before the adverb is
  // passed, since 37(g) would otherwise never see it.
  if (In_list(pos(WA), {0x10, 0x24, 0xA0}) && plain_next(WB) >= EOS) return R45::S37g;
  f.ADVSKIPSW = 1;
  WB = plain_next(WB);
  WC = plain_next(WB);
  return R45::S33;
}

R45 S34c() {
  if (In_list(pos(WA), {0x10, 0x24, 0xA0})) return R45::S37;
  if (pos(WB) == 0x64 || pos(WB) == 0x68) return R45::PRONOUN;
  WB = plain_next(CW);
  if (!prep(WB) || (f.AFTVBSW && (hmnum(WB) == 61 || hmnum(WB) == 75))) return R45::S35;
  if (!scan_right(CW, [](unsigned w) { return bpq(w) == 0x5C || comma(w); })) return R45::PRONOUN;
  return comma(WP) ? R45::S35 : R45::PRONOUN;
}

// 35: words that govern a THAT clause.
R45 S35() {
  if (scan_left(CW, governs_clause, 6)) return R45::S36;
  if (pos(WA) == 0x40) return R45::CONJUNCTION;
  if (scan_left(CW, [](unsigned w) { return is(w, "IT") || pos(w) == 0x5C || pos(w) == 0x7C; },
                6) &&
      is(WP, "IT")) {
    return is(WA, "IS") || is(WA, "WAS") || is(WA, "BE") || is(WA, "BEEN") ? R45::CONJUNCTION
                                                                           : R45::RELATIVE;
  }
  if (In_list(pos(WB), {0x60, 0xCC, 0x4C})) return R45::PRONOUN;
  return In_list(pos(WA), {0x04, 0x38, 0x48, 0x4C}) ? R45::S36b : R45::RELATIVE;
}

// 36: THAT after a governing word.
R45 S36() { return In_list(pos(WA), {0x04, 0x38, 0x48, 0x4C}) ? R45::S36b : R45::S36c; }

R45 S36b() {
  while (adverb(WB)) WB = plain_next(WB);
  return pos(WB) == 0x40 || modal(WB) ? R45::PRONOUN : R45::S36c;
}

R45 S36c() {
  WB = plain_next(CW);
  if (comma(WB)) {
    if (!In_list(pos(plain_next(WB)), {0x50, 0x5C, 0x7C, 0x64, 0x68})) return R45::PRONOUN;
    return In_list(pos(WA), {0x04, 0x4C, 0x38, 0x48}) ? R45::CONJUNCTION : R45::S36f;
  }
  if (pos(WB) == 0x5C || hmnum(WB) == 61 || hmnum(WB) == 75) {
    WP = WB;
    return R45::S26;
  }
  return R45::S36e;
}

R45 S36e() {
  if (!scan_right(CW, [](unsigned w) { return opener(w) || comma(w); }) || !comma(WP))
    return R45::S36f;
  return R45::S36g;
}

R45 s36_scan(unsigned from) {
  if (!scan_right(from, [](unsigned w) { return opener(w) || verb_stop(w) || possible_verb(w); }))
    return R45::PRONOUN;
  return opener(WP) ? R45::PRONOUN : R45::CONJUNCTION;
}

R45 S36f() { return s36_scan(CW); }

// (g): WP on the comma found by (e).
R45 S36g() {
  if (pos(WA) == 0x04 || pos(WA) == 0x4C) return R45::CONJUNCTION;
  if (opener(plain_next(WP))) return R45::CONJUNCTION;
  uint8_t second = 0;
  if (hm::scan_right(second, WP, comma)) return s36_scan(second);
  return R45::S36f;
}

// 37: THAT after a noun, the relative tests.
R45 S37() {
  if (bpq(WB) == 0x04 && agree(WB, WA, 0x0F) && (A(WB)[B3] & B3_PR)) return R45::RELATIVE;
  return R45::S37b;
}

R45 S37b() {
  if (WC >= EOS || is(WA, "FACTS")) return R45::RELATIVE;
  uint8_t n = hmnum(WB);
  if (resolved(WB) || !one_of(n, {3, 5, 7, 25, 20, 21})) return R45::S37d;
  if (In_list(pos(WC), {0x3C, 0x28, 0x74, 0x78, 0x24})) return R45::RELATIVE;
  if (n == 25) return R45::S37d;
  if (n == 20 || n == 21) {
    if (prep(WC) || pos(WC) == 0x6C || modal(WC)) return R45::RELATIVE;
    if (bpq(WC) == 0x04) return hm_0_or_1(WC) ? R45::RELATIVE : R45::S41;
  }
  return R45::S38;
}

R45 S37d() {
  if (noun(WB) || nu(WB)) return R45::S38;
  if (pos(WB) == 0x70 || pos(WB) == 0x78) {
    uint8_t after = plain_next(WB);
    if (one_of(hmnum(after), {3, 5, 25})) {
      WP = after;
      return R45::S40c;
    }
    return R45::S38;
  }
  return R45::S37e;
}

R45 S37e() {
  if (hmnum(WB) == 47 || hmnum(WB) == 49) return R45::S38;
  if (comma(WB) || pos(WB) == 0xD0) {
    do WB = plain_next(WB);
    while (WB <= EOS && !comma(WB) && pos(WB) != 0xD4);
    WB = plain_next(WB);
  }
  return R45::S37f;
}

R45 S37f() {
  if (In_list(pos(WB), {0x3C, 0x20, 0x28, 0x38})) return R45::S38;
  if (pos(WB) == 0x4C) {
    WC = plain_next(WB);
    if (verb_stop(WC)) {
      WP = WC;
      return R45::S40;
    }
    WB = plain_next(WB);
    WC = plain_next(WB);
    return R45::S38;
  }
  return R45::S37g;
}

// (g): an adverb that ends the sentence makes CW the adverb.
R45 S37g() {
  if (!adverb(WB)) return R45::S37h;
  WB = plain_next(WB);
  if (WB >= EOS) return R45::ADVERB;
  WC = plain_next(WB);
  return R45::S38;
}

R45 S37h() {
  if (pos(WB) != 0x5C) return R45::RELATIVE;
  if ((In_list(pos(WC), {0x20, 0x4C, 0x38}) || hm_20_21(WC)) && verb_stop(plain_next(WC)))
    return R45::RELATIVE;
  return R45::S41;
}

// 38: the main verb scan of the clause after THAT, from WB.
R45 S38() {
  WP = WB;
  return R45::S38a;
}

// (a): the scan goes on after WP.
R45 S38a() {
  for (WP = plain_next(WP), SCANCNT = 1; WP <= EOS; WP = plain_next(WP), ++SCANCNT) {
    if (bpq(WP) == 0x04) return R45::S38b;
    if (modal(WP)) return R45::S38c;
    if (hmnum(WP) == 3) return R45::S38b;
    if (comma(WP)) return R45::S41;
    if (hmnum(WP) == 25) return R45::S38b;
    if (pos(WP) == 0x5C) return R45::S38f;
    if (bpq(WP) == 0x7C) return R45::S38e;
    if (pos(WP) == 0x64) return R45::S41;
  }
  return R45::S39;
}

R45 S38b() {
  if (hmnum(WP) == 0) return R45::S38c;
  if (In_list(pos(step(WP, -1)), {0x3C, 0x28, 0x50, 0x6C, 0x20, 0xA8, 0x64})) return R45::S38a;
  return R45::S38d;
}

R45 S38c() {
  uint8_t wd = 0;
  bool found = hm::scan_left(wd, WA, [](unsigned w) { return opener(w) || verb_stop(w); });
  WD = found ? wd : static_cast<uint8_t>(WORD_ZERO);
  return found && !opener(WD) ? R45::S38g : R45::S38d;
}

R45 S38d() {
  uint8_t n = hmnum(WB);
  if (one_of(n, {3, 5, 7})) return R45::S41;
  if (n != 25) return R45::S38g;
  if (!verb_stop(WP)) return R45::S38h;
  if (!(A(WP)[B2] & 0x04)) return R45::RELATIVE;
  return f.RELVBSW ? R45::S38g : R45::S41;
}

R45 S38e() { return scan_right(WP, verb_stop) ? R45::S38i : R45::S39; }

R45 S38f() {
  if (!is(WP, "THAT")) return R45::S38e;
  return prep(step(WP, -1)) ? R45::S38a : R45::S38e;
}

R45 S38g() {
  if (modal(WP)) return R45::S44a;
  if (bpq(WP) == 0x04) return R45::S40;
  return R45::S38h;
}

// (h): the subject test.
R45 S38h() {
  if (In_list(pos(plain_next(WP)), {0x3C, 0x28})) return R45::CONJUNCTION;
  WC = left_over_adverbs(WP);
  if (!In_list(pos(WC), {0x10, 0x24, 0x70})) return R45::S38a;
  if (hmnum(WP) != 25) return plural_only(WC) ? R45::S40c : R45::S38a;
  if (!singular_only(WC)) return R45::S38a;
  WC = plain_next(WP);
  if (In_list(pos(WC), {0x10, 0x20, 0x74, 0x78})) return R45::S43a;
  if (In_list(pos(WC), {0xA0, 0x4C, 0x38})) return R45::S41;
  return R45::S38a;
}

R45 S38i() {
  f.RELVBSW = 1;
  if (pos(WP) != 0x04) WP = right_over_adverbs(WP);
  return R45::S38a;
}

// 39: the main scan ran out.
R45 S39() {
  if (resolved(WB)) return R45::DETERMINER;
  if (one_of(hmnum(WB), {3, 5, 7})) return R45::S39b;
  if (!hm_20_21(WB)) return R45::DETERMINER;
  if ((A(WB)[B134] & B134_PASTAJ) || !noun(plain_next(WB))) return R45::RELATIVE;
  return R45::S39c;
}

R45 S39b() {
  for (WalkLimit limit{"HMRTN045 nouns before THAT"}; limit.step();) {
    if (plural(WA)) return R45::RELATIVE;
    WP = step(WA, -1);
    if (pos(WP) == 0x64) return R45::RELATIVE;
    while (WP != WORD_ZERO && In_list(pos(WP), {0x3C, 0x28, 0x20})) WP = step(WP, -1);
    if (!prep(WP)) break;
    WA = step(WP, -1);
    if (!In_list(pos(WA), {0x10, 0x24, 0xA0})) break;
  }
  return R45::S39c;
}

R45 S39c() {
  if (scan_left(WA, [](unsigned w) { return opener(w) || goo_or_iobj(w); }) && !opener(WP))
    return R45::DETERMINER;
  return hm_20_21(WB) ? R45::RELATIVE : R45::DETERMINER;
}

// 40: a finite verb at WP.
R45 S40() {
  if (pos(WP) == 0x54) return R45::S42a;
  if (pos(WP) == 0x40) return R45::S42b;
  return R45::S40b;
}

R45 S40b() {
  WC = step(WP, -1);
  auto aux = [](unsigned w) { return one_of(hmnum(w), {3, 5, 7, 2}); };
  if (WC == WB && aux(WP) && aux(WB)) return R45::S38a;
  if (In_list(pos(WC), {0x50, 0x64, 0x3C, 0x28, 0x6C, 0xA8})) return R45::S38a;
  return R45::S40c;
}

R45 S40c() {
  WC = plain_next(WP);
  if (In_list(pos(WC), {0x10, 0x3C, 0x20, 0x28, 0x74, 0x78})) return R45::S43a;
  f.COMPLSW = 1;
  f.VBKEEP = WP;
  if (!prep(WC)) return R45::S41;
  if (is(WC, "TO") && (!(A(WP)[B6] & B6_GI) || word_begins(WP, "USE"))) return R45::S41;
  return R45::S40d;
}

R45 S40d() {
  WP = plain_next(WC);
  if (WP >= EOS || modal(WP)) return R45::RELATIVE;
  if (bpq(WP) != 0x04) return R45::S41;
  return is(WC, "TO") ? R45::S40c : R45::RELATIVE;
}

// 41: governing words before THAT.
R45 S41() {
  if (f.COMPLSW) {
    WP = f.VBKEEP;
    if (!is(WP, "DO") && !is(WP, "DOES") && (A(WP)[B6] & B6_AINT)) return R45::CONJUNCTION;
  }
  return R45::S41b;
}

R45 S41b() {
  WP = WA;
  for (WalkLimit limit{"HMRTN045 prepositions before THAT"}; limit.step();) {
    if (A(WP)[B132] & 0x20) return f.COMPLSW ? R45::S44b : R45::CONJUNCTION;
    if ((A(WP)[B7] & B7_GPNC) || (A(WP)[B134] & B134_PRESAJ) || (pos(WP) == 0x4C && nco(WP)))
      return R45::CONJUNCTION;
    if (!scan_left(WP, [](unsigned w) { return opener(w) || prep(w); }, 7) || !prep(WP)) break;
    WP = step(WP, -1);
  }
  return R45::S41c;
}

R45 S41c() {
  if (!scan_left(WA, [](unsigned w) { return opener(w) || (A(w)[B7] & (B7_GOADJ | B7_NCO)); }, 7) ||
      opener(WP))
    return R45::RELATIVE;
  if (A(WP)[B7] & B7_GOADJ) return R45::CONJUNCTION;
  if (hm::be_form(step(WP, -1))) return R45::CONJUNCTION;
  return prep(plain_next(WP)) ? R45::CONJUNCTION : R45::RELATIVE;
}

// 42: auxiliaries.
R45 S42a() {
  WC = right_over_adverbs(WP);
  if (pos(WC) == 0x88) {
    WP = WC;
    return R45::S42b;
  }
  if (pos(WC) == 0x38 || hm_20_21(WC)) {
    if (resolved(WC)) return R45::CONJUNCTION;
    WP = WC;
  }
  return R45::S40c;
}

R45 S42b() {
  WC = right_over_adverbs(WP);
  if (pos(WC) == 0x4C) {
    WP = WC;
    return R45::S40c;
  }
  if (hm_20_21(WC) || bpq(WC) == 0x38) {
    WC = plain_next(WC);
    uint8_t verb = plain_next(WC);
    if (is(WC, "TO") && (hm_1_to_19(verb) || hmnum(verb) == 28)) {
      WP = verb;
      return R45::S40c;
    }
  }
  return R45::S43b;
}

// 43: the object after the verb.
R45 S43a() { return A(WP)[B7] & B7_IOBJ ? R45::S43c : R45::S43b; }

R45 S43b() {
  if (bpq(WB) != 0x04) return R45::CONJUNCTION;
  if (f.CLAUSESW) return R45::CONJUNCTION;
  if (f.MODALSW) WP = f.VBKEEP;
  f.VBKEEP = WP;
  if (scan_left(WA, verb_stop)) return R45::S41;
  WP = f.VBKEEP;
  if (!noun(WA)) return R45::CONJUNCTION;
  uint8_t person = A(WP)[B2];
  if ((person & 0x24) == 0x24 || ((person & 0x04) && plural(WA)) ||
      (!(person & 0x04) && singular(WA)))
    return R45::S43d;
  return R45::CONJUNCTION;
}

R45 S43c() {
  for (WB = plain_next(WC); WB <= EOS; WB = plain_next(WB)) {
    if (In_list(pos(WB), {0x10, 0x20, 0x28, 0x74, 0x4C}) || hm_20_21(WB)) return R45::CONJUNCTION;
    if (!adverb(WB)) break;
  }
  return R45::S41;
}

R45 S43d() { return scan_right(WP, verb_stop) ? R45::S41 : R45::RELATIVE; }

// 44: modals and infinitive objects.
R45 S44a() {
  f.VBKEEP = WP;
  f.MODALSW = 1;
  for (WP = plain_next(WP); WP <= EOS; WP = plain_next(WP)) {
    if (pos(WP) == 0x44) return R45::S42b;
    if (pos(WP) == 0x54) return R45::S42a;
    if (adverb(WP)) continue;
    if (hm_1_to_19(WP) || hmnum(WP) == 28) return R45::S40c;
    break;
  }
  if (is(f.VBKEEP, "DO")) WP = f.VBKEEP;
  return R45::S40c;
}

R45 S44b() {
  WP = f.VBKEEP;
  if (A(WP)[B6] & (B6_AINT | B6_ASO)) return R45::CONJUNCTION;
  uint8_t after = plain_next(WP);
  if (after >= EOS || In_list(pos(after), {0x04, 0x08, 0x50})) return R45::RELATIVE;
  if (!(A(WP)[B7] & B7_IOBJ)) return R45::CONJUNCTION;
  if (pos(after) != 0x74) return R45::CONJUNCTION;
  return In_list(pos(plain_next(after)), {0x10, 0x3C, 0x20, 0x28, 0xA0}) ? R45::CONJUNCTION
                                                                        : R45::RELATIVE;
}

// ---- outcomes ------------------------------------------------------------------

R45 CONJUNCTION() {
  hm::choose(0x5C);
  return R45::DONE;
}

R45 RELATIVE() {
  hm::choose(0x7C);
  return R45::DONE;
}

R45 DETERMINER() {
  hm::choose(0x28);
  return R45::DONE;
}

R45 PRONOUN() {
  hm::choose(0x24);
  return R45::DONE;
}

R45 ADVERB() {
  hm::choose(0x30);
  return R45::DONE;
}

R45 TO046() {
  hm_handover(HMRTN046);
  return R45::DONE;
}

STEP_DISPATCH(R45, R45_STEPS)

// A spent budget (a cycle no real sentence makes) hands the word to
// routine 46, as the open cases do.
const StepProc<R45> r45_proc =
    step_proc<R45>("HMRTN045", [](R45 l) { return l == R45::DONE; }, R45::TO046);

}  // namespace

const char* hmrtn045_label(int label) { return label_name(static_cast<R45>(label)); }

int HMRTN045() {
  WA = step(CW, -1);
  WB = plain_next(CW);
  WC = plain_next(WB);
  if (run_steps(r45_proc, R45::S1) != R45::DONE) run_step(R45::TO046);
  return 0;
}
