// HMRTN046: pronoun or determiner for a demonstrative, possessive or
// quantifier word (THAT, THIS, HIS, EACH, ALL, SUCH ...): alone it is the
// pronoun (I like that), before its noun the determiner (that book). A
// word of the THAT class (own HMNUM 45) that opens the sentence before a
// noun that disagrees with it and a preposition such as OF may be the
// conjunction. Routines 12, 45, 47, 48 and 49 hand their open words here.
//
// Steps S1 to S34, one decision tree; every path ends in one of the three
// choices. The routine sets its own WA and WB at entry, so what a caller
// left in the word pointers does not matter; ANDRES keeps the last
// agreement mask computed.
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmrtn.h"
#include "steps.h"

namespace {

// This one list feeds both the label type and the step dispatch, so a new step needs its name here
// and a function of the same name returning the next label. The three choices are steps too, since
// they still have to record their result; DONE alone ends the run.
#define R46_STEPS(X)                                                                               \
  X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S7) X(S7b) X(S7c) X(S8) X(S9) X(S9c) X(S10) X(S11) X(S12) \
  X(S12e) X(S13) X(S14) X(S15) X(S16) X(S17) X(S18) X(S19) X(S20) X(S20d) X(S21) X(S22) X(S23)    \
  X(S24) X(S25) X(S26) X(S27) X(S28) X(S28c) X(S29) X(S30) X(S31) X(S32) X(S33) X(S34)           \
  X(PRONOUN) X(DETERMINER) X(CONJUNCTION)
#define R46_EXITS(X) X(DONE)

STEP_LABELS(R46, R46_STEPS, R46_EXITS)

using namespace hm;

bool cw_is(const char* t) { return word_is(CW, t); }
bool at_or_after_eos(unsigned w) { return w >= EOS; }
// A relative or a subordinating conjunction.
bool clause_start(unsigned w) { return bpq(w) == 0x7C || pos(w) == 0x5C; }
// WA stands for a sentence start: word zero or a format marker.
bool start_or_marker(unsigned w) { return pos(w) == 0 || pos(w) == 0xE4; }

// Also re-entered from S27 with WB moved right, so WC is computed here afresh. The NOR test reads
// WB before a word of type 0xE0 is passed over; WC must be taken after that move, or it could name
// the new WB itself.
R46 S1() {
  if (A(WB)[B135]) return R46::DETERMINER;
  if (word_is(WA, "NOR") && pos(WB) != 0xCC && pos(WB) != 0x60) return R46::DETERMINER;
  if (pos(WB) == 0xE0) WB = plain_next(WB);
  WC = plain_next(WB);
  return R46::S2;
}

// S19 comes back here after passing a quotation mark, so this step must not count on WC being the
// word after WB.
R46 S2() {
  if (A(WB)[B50] & B50_QUEST) return R46::PRONOUN;
  if (pos(WB) == 0xD0) {
    uint8_t close = hm::closing_paren(WB + 1u);
    // A bracketed insertion right after CW is passed over whole, so that the word behind it is
    // judged as CW's neighbour.
    if (close <= EOS) {
      WB = plain_next(close);
      WC = plain_next(WB);
    } else {
      WB = close;  // EOS + 1, the empty record; WC stays
    }
  }
  // From here on the steps S29 to S34 may rely on WA being a word with GOO or IOBJ; S34 tells the
  // two apart.
  if (A(WA)[B7] & (B7_GOO | B7_IOBJ)) return R46::S29;
  return R46::S3;
}

// A noun whose own homograph question is settled, or never existed, decides at once. The agreement
// tests from S4 on are for nouns that are still open.
R46 S3() {
  if (!noun(WB)) return R46::S8;
  if (In_list(hmnum(WB), {255, 38}) || hmnum(WB) == 0 || hm::resolved(WB)) return R46::DETERMINER;
  return R46::S4;
}

// THAT may carry no number, so it is treated as a singular by name: before a singular noun it goes
// on to S5, before any other noun to S23. Other words without a number cannot be tested for
// agreement and go to S6.
R46 S4() {
  if (no_number(CW)) {
    if (!cw_is("THAT")) return R46::S6;
    return singular(WB) ? R46::S5 : R46::S23;
  }
  if (no_number(WB)) return R46::S6;
  if (!agree(CW, WB, 0x0F)) return R46::S23;
  return both_numbers(CW) ? R46::S6 : R46::S5;
}

// WB agrees with CW here. A noun of one number, as in "that book", gives the determiner at once; a
// form serving both numbers proves less, so the word after it is consulted.
R46 S5() {
  if (!both_numbers(WB)) return R46::DETERMINER;
  if (hmnum(WC) != 45) return R46::S6;
  if (!word_is(WB, "MEANS")) return R46::DETERMINER;
  return cw_is("THIS") || cw_is("THAT") ? R46::PRONOUN : R46::DETERMINER;
}

// Before one of these types the noun and CW may belong to different phrases, so S7 looks at the
// clause on the left. Before anything else CW goes with the noun.
R46 S6() {
  return In_list(pos(WC), {0x3C, 0x28, 0x20, 0xA0, 0x2C}) ? R46::S7 : R46::DETERMINER;
}

// 7(a): the left scan for the start of CW's clause.
R46 S7() {
  SCANCNT = 1;
  for (WP = step(CW, -1); WP >= FW && WP != WORD_ZERO; WP = step(WP, -1), ++SCANCNT) {
    uint8_t p = pos(WP);
    if (A(WP)[B51] == B51_SSU || In_list(p, {0x60, 0x5C, 0x7C})) return R46::S7b;
    // A verb met before the clause start means the clause to the left already has one, which
    // speaks for the determiner.
    if (verb_stop(WP)) return R46::DETERMINER;
    if (p == 0x64 || p == 0x68) {
      if (pos(plain_next(WP)) != 0x48) return R46::S7b;
      SCANCNT = 0;  // goes on from the word before, counting from 1 again
      continue;
    }
    if (p == 0xC0) {
      uint8_t first = WP;
      uint8_t other = 0;
      // When a second word of type 0xC0 stands further left, the two are taken as a pair and
      // everything between them is skipped, so a verb in there does not count. Without a partner
      // the word ends the scan like a clause start.
      if (scan_left(other, first, [](unsigned w) { return pos(w) == 0xC0; })) {
        WP = other;  // the main scan goes on from the word before it
        continue;
      }
      WP = first;
      return R46::S7b;
    }
  }
  // Running off the front counts as finding the clause start at word zero. S7b's WP > FW test then
  // fails, and S7c steps right from there to the opening word.
  WP = WORD_ZERO;
  return R46::S7b;
}

R46 S7b() {
  if (hmnum(WC) == 45 && WP > FW) {
    if (scan_left(WP, [](unsigned w) { return bpq(w) == 0x04; }))
      return A(WP)[B7] & B7_NCO ? R46::DETERMINER : R46::PRONOUN;
  }
  return R46::S7c;
}

// WP stands on the clause boundary found by S7, or where S7b's scan left it; the type of the next
// plain word decides.
R46 S7c() {
  WP = plain_next(WP);
  return In_list(pos(WP), {0x50, 0x4C, 0x5C, 0xA8}) ? R46::DETERMINER : R46::PRONOUN;
}

R46 S8() {
  if (hmnum(WB) == 21) return R46::S20;
  if (word_is(WB, "PAST")) return In_list(pos(WC), {0x3C, 0x28}) ? R46::PRONOUN : R46::S10;
  // WP is read only after noun_group_after has succeeded, so the order of these conditions
  // matters.
  if ((A(WA)[B6] & 0x0E) && (pos(WB) == POS_NUM || bpq(WB) == 0x29) && hm::noun_group_after(WB) &&
      (Tst_cat(WP, 0x2802) || word_is(WP, "TIMES")))
    return R46::PRONOUN;
  return R46::S9;
}

R46 S9() {
  if (pos(WB) == 0x28) {
    // OTHER is the pronoun only with a ONE further left, as in "one ... the other"; otherwise a
    // determiner WB settles the matter.
    if (!(cw_is("OTHER") && bpq(WA) == 0x3D)) return R46::DETERMINER;
    return scan_left(WA, [](unsigned w) { return word_is(w, "ONE"); }) ? R46::PRONOUN
                                                                        : R46::DETERMINER;
  }
  if (pos(WB) == 0x2C || pos(WB) == POS_NUM) return R46::DETERMINER;
  return R46::S9c;
}

// S27 also enters here, after stepping over an adverb with WB and WC both moved on.
R46 S9c() {
  if (hmnum(WB) == 2 || pos(WB) == 0x20) {
    if (hmnum(WB) == 0) return R46::S10;
    if (!(A(WB)[B134] & 0x80)) return R46::DETERMINER;
    if (word_is(WB, "DUE") && (cw_is("HIS") || cw_is("HER"))) return R46::DETERMINER;
    return R46::S10;
  }
  return word_is(WB, "FURTHER") ? R46::S10 : R46::S11;
}

// The pronoun needs a following word of one of three types. Even then, while WB is still open, the
// five words listed stay determiners; a resolved WB (number 0) is tested first and overrides that
// list.
R46 S10() {
  if (!In_list(pos(WC), {0x50, 0x6C, 0xCC})) return R46::DETERMINER;
  if (hmnum(WB) == 0) return R46::PRONOUN;
  for (const char* t : {"HER", "HIS", "THIS", "THAT", "EACH"})
    if (cw_is(t)) return R46::DETERMINER;
  return R46::PRONOUN;
}

R46 S11() {
  if (!In_list(hmnum(WB), {3, 25, 5, 7, 13})) return R46::S19;
  if ((pos(WC) == 0x50 || pos(WC) == 0x60) && (word_is(WC, "OF") || (A(WB)[B6] & B6_ATRAN)))
    return R46::DETERMINER;
  return R46::S12;
}

// 12: the number of the owner, CW or the word before a preposition WA.
R46 S12() {
  // In "one of those" the owner is ONE, not THOSE, so the number that WB must match comes from the
  // word before the preposition.
  WP = pos(WA) == 0x50 ? step(WA, -1) : CW;
  if (plural(WB)) return R46::S13;
  if (!singular(WP)) return R46::DETERMINER;
  if (plural(WP)) return R46::S14;
  if (!plural(CW)) {
    if (CW != FW) return R46::S12e;
    return singular(CW) || cw_is("THAT") ? R46::PRONOUN : R46::S12e;
  }
  // Reached only when the owner is the word before the preposition: had WP been CW, the plural
  // tests above would already have returned. The scan overwrites WP, and the word it stopped on
  // tells a verb in the same clause from a clause boundary.
  if (scan_left(WP, [](unsigned w) { return clause_start(w) || pos(w) == 0x64 || verb_stop(w); }) &&
      !clause_start(WP) && pos(WP) != 0x64)
    return R46::DETERMINER;
  if (word_begins(WA, "BETW") && pos(WC) == 0x64) return R46::DETERMINER;
  return R46::S12e;
}

R46 S12e() {
  if ((A(WB)[B6] & B6_ATRAN) && (pos(WC) == 0x60 || pos(WC) == 0x08 || bpq(WC) == 0x04))
    return R46::DETERMINER;
  return R46::S24;
}

// WB is plural, so an owner that cannot be plural rules out WB as its verb. An owner good for both
// numbers proves nothing and goes to S14.
R46 S13() {
  if (!plural(WP)) return R46::DETERMINER;
  if (singular(WP)) return R46::S14;
  if (hmnum(WB) != 25) return R46::S17;
  if (In_list(pos(WA), {0xE4, 0x5C, 0x7C}) || pos(WA) == 0) return R46::DETERMINER;
  return R46::S14;
}

R46 S14() {
  if (bpq(WC) == 0x7C) return R46::DETERMINER;
  if (hmnum(WC) != 45) return R46::S16;
  if (!(A(WB)[B7] & B7_NCO)) return R46::DETERMINER;
  for (WP = plain_next(WC), SCANCNT = 1; WP <= EOS; WP = plain_next(WP), ++SCANCNT) {
    if (bpq(WP) == 0x7C || pos(WP) == 0x5C) return R46::PRONOUN;
    if (pos(WP) == 0x08 || (bpq(WP) == 0x04 && (pos(WP) == 0x40 || pos(WP) == 0x54))) {
      // The words of these types following the verb are passed before S15, which takes WP as the
      // starting point of its scan to the right.
      WP = plain_next(WP);
      while (WP <= EOS && In_list(pos(WP), {0x30, 0x44, 0x54, 0x84, 0x88})) WP = plain_next(WP);
      return R46::S15;
    }
    if (bpq(WP) == 0x04) return R46::S15;
  }
  return R46::PRONOUN;
}

// Scans using this stop at whichever comes first. The caller then asks clause_start(WP): if false,
// the verb came before any clause boundary.
bool clause_or_verb(unsigned w) { return clause_start(w) || verb_stop(w); }

// The caller must have set WP. Another verb in the same clause, first to the right of WP and then
// to the left of CW, makes CW the determiner. With CW as the first word there is nothing to scan
// on the left.
R46 S15() {
  if (scan_right(WP, clause_or_verb) && !clause_start(WP)) return R46::DETERMINER;
  if (CW == FW) return R46::PRONOUN;
  if (scan_left(CW, clause_or_verb) && !clause_start(WP)) return R46::DETERMINER;
  return R46::PRONOUN;
}

R46 S16() {
  if (pos(WC) == 0x50) {
    WP = WC;
    return R46::S15;
  }
  if (pos(WC) == 0x60) return bpq(plain_next(WC)) == 0x7C ? R46::DETERMINER : R46::S18;
  if (pos(WC) == 0x64) {
    if (A(WB)[B6] & B6_ATRAN) return pos(plain_next(WC)) == 0x04 ? R46::S7 : R46::DETERMINER;
    // The whole B2 byte must be equal, not merely share a bit. A later verb matching WB in this
    // way keeps WB possible as a parallel verb and leads to S7; a word of type 0x08 met first, or
    // the end of the sentence, gives the determiner.
    uint8_t person = A(WB)[B2];
    for (WP = plain_next(WC), SCANCNT = 1; WP <= EOS; WP = plain_next(WP), ++SCANCNT) {
      if (pos(WP) == 0x08) return R46::DETERMINER;
      if (bpq(WP) == 0x04 && A(WP)[B2] == person) return R46::S7;
    }
    return R46::DETERMINER;
  }
  return R46::S18;
}

R46 S17() {
  if (!(pos(WA) == 0 || In_list(pos(WA), {0xE4, 0x5C, 0x7C}))) return R46::S18;
  // The scan's result is not tested: the type of the word it leaves in WP decides, a verb giving
  // the determiner.
  scan_right(WB, [](unsigned w) { return !noun(w); });
  return pos(WP) == 0x08 || bpq(WP) == 0x04 ? R46::DETERMINER : R46::PRONOUN;
}

// 18: at most three words right of WB.
R46 S18() {
  // A verb as the third word after WB still gives the determiner; as the fourth it is not seen,
  // and S7 decides. S7 sets WP anew, so the value left here is not used.
  WP = WB;
  for (SCANCNT = 1; SCANCNT <= 3; ++SCANCNT) {
    WP = plain_next(WP);
    if (WP > EOS || pos(WP) == 0x60) return R46::S7;
    if (verb_stop(WP)) return R46::DETERMINER;
  }
  return R46::S7;
}

// Sorts WB by type. The order counts: a word with BPQ 0x4C is dealt with before the test for
// numbers 20 and 21, so it never reaches S20 from here.
R46 S19() {
  uint8_t p = pos(WB);
  if (p == POS_NUM) return pos(WA) == 0x50 && verb_stop(WC) ? R46::PRONOUN : R46::DETERMINER;
  if (bpq(WB) == 0x65)
    return word_text(CW) == word_text(WC) && hmnum(WC) == 47 ? R46::DETERMINER : R46::S25;
  if (bpq(WB) == 0x4C) {
    if (In_list(hmnum(WB), {32, 33}) || pos(WC) == 0x60 || at_or_after_eos(WC))
      return singular(CW) || cw_is("THAT") ? R46::DETERMINER : R46::PRONOUN;
    if (pos(WC) != 0x50) return R46::S21;
    return word_is(WC, "OF") ? R46::DETERMINER : R46::PRONOUN;
  }
  if (In_list(hmnum(WB), {20, 21}) || p == 0x38) return R46::S20;
  if (p == 0x64 || p == 0x68) return R46::S25;
  if (p == 0x60) return R46::S26;
  if (p == 0x30) return R46::S27;
  if (p == 0xC8) {
    // 19(h): past the quotation mark; WC stays, so WB and WC may be one word.
    WB = plain_next(WB);
    return R46::S2;
  }
  return R46::S28;
}

R46 S20() {
  if ((pos(WB) == 0x20 || pos(WB) == 0x38) && hm::resolved(WB)) return R46::DETERMINER;
  // With this bit set the answer is reached within this block, and the main verb test below is not
  // used.
  if (A(WB)[B134] & 0x04) {
    if (bpq(WA) == 0x04) return noun(WC) ? R46::DETERMINER : R46::PRONOUN;
    if (!noun(WC)) return R46::PRONOUN;
    if (scan_right(WC, [](unsigned w) { return clause_start(w) || pos(w) == 0x64 || verb_stop(w); }) &&
        !clause_start(WP) && pos(WP) != 0x64)
      return hmnum(WP) == 0 || hmnum(WP) == 1 ? R46::DETERMINER : R46::PRONOUN;
    return R46::PRONOUN;
  }
  if (pos(WB) == 0x38) return R46::S21;
  // The search for a main verb is made at a sentence or clause start, after a comma when the verb
  // to its left has B3_PA (or, with no verb found, when WP is on a preposition), and elsewhere
  // when WA has POTCLO set.
  bool main_verb_test;
  if (pos(WA) == 0 || In_list(pos(WA), {0xE4, 0x7C, 0x5C})) {
    main_verb_test = true;
  } else if (pos(WA) == 0x60) {
    if (scan_left(WA, verb_stop))
      main_verb_test = A(WP)[B3] & B3_PA;
    else
      main_verb_test = pos(WP) == 0x50;
  } else {
    main_verb_test = A(WA)[POTCLO] != 0;
  }
  return main_verb_test ? R46::S20d : R46::S21;
}

// 20(d): is there a main verb after WB?
R46 S20d() {
  if (!(A(WORD_ZERO)[B45] & 0x40)) return R46::S21;
  for (WP = plain_next(WB), SCANCNT = 1; WP <= EOS; WP = plain_next(WP), ++SCANCNT) {
    if (pos(WP) == 0x08) return R46::S21;
    if (bpq(WP) != 0x04) continue;
    // A verb with number 0 or 255 is accepted without looking at its neighbours. The others are
    // discounted when the words around them suggest they are not the main verb.
    if (hmnum(WP) == 0 || hmnum(WP) == 255) return R46::S21;
    uint8_t after = plain_next(WP), before = step(WP, -1);
    if ((A(WP)[B6] & B6_ATRAN) && In_list(pos(after), {0x50, 0xCC, 0x5C, 0x7C})) continue;
    if (In_list(pos(before), {0x50, 0x3C, 0x28})) continue;
    uint8_t before2 = step(before, -1);
    if (hmnum(WP) == 25 && noun(before) && In_list(pos(before2), {0x20, 0x28, 0xA0}) &&
        !singular(before2))
      continue;
    return R46::S21;
  }
  // No verb survived the tests, so WB is left to be the verb and CW stands alone before it.
  return R46::PRONOUN;
}

R46 S21() {
  if (pos(WC) == 0x10 || pos(WC) == 0x20 || In_list(hmnum(WC), {3, 25, 5, 13})) return R46::S22;
  if (pos(WC) == 0x64 || pos(WC) == 0x68) return R46::S25;
  return R46::PRONOUN;
}

// 22: the noun group after WB.
R46 S22() {
  if (cw_is("THOSE")) {
    const AA& b = A(WB);
    if (b[BPQ] == 0x4C && b[B135] == 0 && (b[B134] & 0x01)) return R46::PRONOUN;
    if ((In_list(b[HMNUM], {20, 21}) || b[BPQ] == 0x38) && (b[B134] & 0x04)) return R46::PRONOUN;
  }
  // A word with no number, or with both, could not be told apart by the agreement test at the end,
  // so it is settled here.
  if (!cw_is("THAT") && !one_number(CW)) return R46::DETERMINER;
  // S21 has already approved the first WC, so the loop advances before testing. It stops one word
  // past the group, or on a word of number 25 that seems to open a new phrase. Stepping back gives
  // the last word: with adjective, noun, verb it stops on the verb and returns to the noun.
  do {
    WC = plain_next(WC);
    if (hmnum(WC) == 25 && In_list(pos(plain_next(WC)), {0x3C, 0x28, 0x10, 0x20, 0xA0})) break;
  } while (WC <= EOS && (pos(WC) == 0x10 || pos(WC) == 0x20));
  WC = step(WC, -1);
  if (pos(WC) == 0x04) {
    // The group ends in a verb form, so that word becomes the new WB and is checked against its
    // owner in S12.
    WB = WC;
    WC = plain_next(WB);
    return R46::S12;
  }
  if (cw_is("THAT")) return singular(WC) ? R46::DETERMINER : R46::PRONOUN;
  return agree(CW, WC, 0x03) ? R46::DETERMINER : R46::PRONOUN;
}

// 23: a noun WB that does not agree with CW.
R46 S23() {
  // Two nouns in a row: CW may belong to the second one, so its number is compared instead of
  // WB's. For THAT or a singular CW a singular second noun is not enough, and the word after it is
  // examined too.
  if (noun(WC)) {
    if (singular(CW) || cw_is("THAT")) {
      if (!singular(WC)) return R46::S24;
      WP = plain_next(WC);
      if (pos(WP) == 0x08) return R46::DETERMINER;
      if (bpq(WP) != 0x04) return R46::S7;
      return hmnum(WP) == 0 ? R46::DETERMINER : R46::PRONOUN;
    }
    if (!plural(WC)) return R46::PRONOUN;
    if (pos(WA) != 0x50) return R46::S18;
    if (!plural(step(WA, -1))) return R46::DETERMINER;
    return R46::S18;
  }
  if (In_list(hmnum(WC), {3, 25, 5})) {
    // The word after the noun may be the verb, so the pair moves one word right and S12 tests it,
    // provided a verb stop follows.
    WB = WC;
    WC = plain_next(WB);
    return verb_stop(WC) ? R46::S12 : R46::PRONOUN;
  }
  return R46::S24;
}

// 24: the conjunction test.
R46 S24() {
  if (!start_or_marker(WA)) return R46::PRONOUN;
  if (hmnum(CW) != 45) return R46::PRONOUN;
  if (pos(WC) != 0x50) return R46::PRONOUN;
  return word_is(WC, "OF") || hmnum(WB) == 0 ? R46::CONJUNCTION : R46::PRONOUN;
}

// 25: at most five words right of CW.
R46 S25() {
  WP = CW;
  for (SCANCNT = 1; SCANCNT <= 5; ++SCANCNT) {
    WP = plain_next(WP);
    if (WP > EOS) break;
    if (In_list(pos(WP), {0x3C, 0x28, 0x08, 0x5C}) || In_list(bpq(WP), {0x04, 0x7C}))
      return R46::PRONOUN;
    if (pos(WP) == 0x10 || pos(WP) == 0x24) return R46::DETERMINER;
  }
  return R46::PRONOUN;
}

// 26: a comma after CW.
R46 S26() {
  if (bpq(WC) != 0x3D || pos(WC) != 0x20) return R46::PRONOUN;
  if (!hm::noun_group_after(WC)) return R46::PRONOUN;
  // WP is the word noun_group_after left. A singular one gives the determiner; otherwise a
  // subordinating conjunction to the left of CW turns it into the pronoun.
  if (singular(WP)) return R46::DETERMINER;
  return scan_left(CW, [](unsigned w) { return pos(w) == 0x5C; }) ? R46::PRONOUN
                                                                   : R46::DETERMINER;
}

// 27: an adverb WB.
R46 S27() {
  if (pos(WC) == 0x20) {
    WB = WC;
    WC = plain_next(WB);
    return R46::S9c;
  }
  if (In_list(pos(WC), {0x3C, 0x28}) || (bpq(WC) == 0x04 && hmnum(WC) == 0) ||
      In_list(hmnum(WC), {3, 25}))
    return R46::PRONOUN;
  if (In_list(hmnum(WC), {2, 5})) {
    if (!plural(CW)) return R46::DETERMINER;
    if (!(A(WB)[B131] & B131_ADVADJ)) return R46::PRONOUN;
  }
  // The adverb is dropped and the tree starts again with the word behind it as CW's neighbour. WA
  // and CW stay, so each round moves WB one word to the right.
  WB = WC;
  return R46::S1;
}

// 28: an article or pronoun WB.
R46 S28() {
  if (pos(WB) == 0x3C && bpq(WB) == 0x3D) {
    if (cw_is("ALL")) return R46::DETERMINER;
    if (!cw_is("BOTH")) return R46::PRONOUN;
    // BOTH needs a plural: one plural noun anywhere in the first run of nouns after WB is enough
    // for the determiner.
    if (!scan_right(WB, noun)) return R46::S28c;
    for (; WP <= EOS && noun(WP); WP = plain_next(WP))
      if (plural(WP)) return R46::DETERMINER;
    return R46::PRONOUN;
  }
  if (pos(WB) == 0x3C) {
    if (cw_is("SUCH")) return R46::DETERMINER;
    return cw_is("MANY") ? R46::S28c : R46::PRONOUN;
  }
  return pos(WB) == 0x24 ? R46::S28c : R46::PRONOUN;
}

// A word with GOO or IOBJ to the left of CW can take it as its object, hence the pronoun.
R46 S28c() {
  return scan_left(CW, [](unsigned w) { return (A(w)[B7] & (B7_GOO | B7_IOBJ)) != 0; })
             ? R46::PRONOUN
             : R46::DETERMINER;
}

// 29: after a word that governs an object (GOO or IOBJ).
R46 S29() {
  if (word_is(WB, "OWN")) return R46::DETERMINER;
  if (word_is(WB, "MORE") && cw_is("SOME")) return R46::DETERMINER;
  if (word_is(WB, "MORE") || word_is(WB, "LESS")) {
    if (at_or_after_eos(WC) || noun(WC)) return R46::PRONOUN;
    if (pos(WC) == 0x20) return A(WC)[B134] & 0x10 ? R46::PRONOUN : R46::S33;
    if (pos(WC) == 0x4C || pos(WC) == 0x38 || In_list(hmnum(WC), {20, 21})) return R46::S33;
    return R46::S3;
  }
  if (pos(WB) == 0x28) return R46::S30;
  if (pos(WB) == POS_NUM) return R46::S31;
  return R46::S32;
}

R46 S30() {
  if (bpq(WB) == 0x27) {
    if (cw_is("ALL")) return R46::DETERMINER;
    return cw_is("BOTH") ? R46::S33 : R46::PRONOUN;
  }
  if (bpq(WB) == 0x28 || word_is(WB, "THAT")) {
    if (cw_is("ALL")) return R46::DETERMINER;
    if (!cw_is("BOTH")) return R46::PRONOUN;
    return plural(WB) ? R46::DETERMINER : R46::PRONOUN;
  }
  if (!word_is(WB, "OTHER")) return R46::PRONOUN;
  return bpq(CW) == 0x27 || !both_numbers(CW) ? R46::S31 : R46::DETERMINER;
}

R46 S31() {
  // With words still to come the noun behind them can be looked for in S33. At the end of the
  // sentence only the words themselves are left to judge by.
  if (WC < EOS) return R46::S33;
  if (bpq(CW) == 0x28 || cw_is("THAT") || cw_is("EACH")) return R46::S4;
  if (!plural(WB)) return R46::PRONOUN;
  return cw_is("ALL") || cw_is("HIS") ? R46::DETERMINER : R46::PRONOUN;
}

R46 S32() {
  uint8_t p = pos(WB);
  if (p == 0x2C) return at_or_after_eos(WC) ? R46::PRONOUN : R46::S33;
  if (p == 0x10) {
    // S34 expects WP on a noun; here WB is that noun, so no scan is needed.
    WP = WB;
    return R46::S34;
  }
  if (In_list(p, {0x20, 0x4C, 0x38}) || In_list(hmnum(WB), {20, 21})) return R46::S33;
  return R46::S3;
}

R46 S33() {
  // The first word of the three types ends the scan. If it is a preposition rather than a noun,
  // there is no head noun for CW here and the general tests from S3 apply.
  if (!scan_right(WB, [](unsigned w) { return In_list(pos(w), {0x50, 0x6C, 0x10}); }) ||
      !noun(WP))
    return R46::S3;
  return R46::S34;
}

// 34: the head noun after the governing verb.
R46 S34() {
  hm::noun_run_end();
  // A clash counts only when both words have exactly one number; a form good for both cannot
  // contradict CW.
  if (one_number(CW) && one_number(WP) && !agree(CW, WP, 0x03)) return R46::PRONOUN;
  if (!plural(WP) && !(A(WP)[B11] & B11_MS)) return R46::DETERMINER;
  // Past this line WA has only IOBJ, so HER or EACH may be its indirect object. In "gives her
  // books" no TO follows and HER is the pronoun; in "gives her books to schools" the TO phrase
  // takes that role and HER is the determiner.
  if ((A(WA)[B7] & B7_GOO) || word_begins(WA, "PROVID")) return R46::DETERMINER;
  if (!cw_is("HER") && !cw_is("EACH")) return R46::DETERMINER;
  uint8_t to = plain_next(WP);
  if (!word_is(to, "TO")) return R46::PRONOUN;
  uint8_t n = hmnum(plain_next(to));
  // The word after TO must be settled or numbered 32 or above: 0 and 32 give the determiner, 1 to
  // 31 the pronoun.
  return n == 0 || n >= 32 ? R46::DETERMINER : R46::PRONOUN;
}

R46 PRONOUN() {
  hm::choose(0x24);
  return R46::DONE;
}

R46 DETERMINER() {
  hm::choose(0x28);
  return R46::DONE;
}

R46 CONJUNCTION() {
  hm::choose(0x5C);
  return R46::DONE;
}

STEP_DISPATCH(R46, R46_STEPS)

// A spent budget (a cycle no real sentence makes) still ends in a choice:
// the pronoun.
const auto r46_proc =
    step_proc<R46>("HMRTN046", [](R46 l) { return l == R46::DONE; }, R46::PRONOUN);

}  // namespace

const char* hmrtn046_label(int label) {
  return label_name(static_cast<R46>(label));
}

// CW must already be on the word to decide. The choice is recorded through hm::choose; the return
// value is 0 on every path and says nothing about which choice was made.
int HMRTN046() {
  WA = step(CW, -1);
  WB = plain_next(CW);
  if (run_steps(r46_proc, R46::S1) != R46::DONE) run_step(R46::PRONOUN);
  return 0;
}
