// HMRTN025: words ending in S that can be a plural noun or a third-person
// finite verb (MEANS, WORKS, CONCERNS ...). It chooses the noun, the verb or
// (after a modal or TO) the infinitive, leaves the word unchanged in a few
// contexts, or asks emrt102, which either decides or moves the word
// pointers and sets the switches that steer this routine's restart.
//
// Steps S1 to S13: entry, restart, the neighbours and the object of a
// transitive verb reading; S20 to S29: by the word before CW; S30 to S38: by
// the words after CW; S40 to S55: the left scan (L40), the forward scan for
// the clause's verb (F41) and its subject tests, the scan after a
// coordinator (F52); S60 to S76: the closing tests and coordinated words
// after CW. The scans L40, F41 and F52 are taken up again from a word by
// other steps: the pointer WP holds the word, and the next word looked at
// is the one before it (L40) or after it (F41, F52). emrt102 is reached
// through one call point (Call102).
#include "homograph/ehmrt025.h"

#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "messages.h"
#include "steps.h"

uint8_t SCANANDSW = 0;
uint8_t FWDCONJSW = 0;
uint8_t HM3SW = 0;
uint8_t HM3WP = 0;
uint8_t RELCOMMASW = 0;
uint8_t FWDVERBSW = 0;
uint8_t PREPNOUNSW = 0;
uint8_t TOVERBSW = 0;
uint8_t TOVERBWP = 0;
uint8_t THEREWP = 0;
uint8_t HMWSAVE2 = 0;

namespace {

#define R25_STEPS(X)                                                                              \
  X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S7) X(S8) X(S9) X(S10) X(S11) X(S12) X(S13)               \
  X(S13_2) X(S13_4)                                                                               \
  X(S20) X(S21) X(S22) X(S22_2) X(S23) X(S24) X(S25) X(S25_5) X(S25_6) X(S25_7) X(S26)            \
  X(S26_2) X(S27) X(S28) X(S29) X(S29_2)                                                          \
  X(S30) X(S31) X(S31_8) X(S32) X(S33) X(S34) X(S35) X(S35_1) X(S35_2) X(S35_3) X(S35_4) X(S35_5) \
  X(S36) X(S36_4) X(S37) X(S38)                                                                   \
  X(S40) X(L40) X(S40_5) X(S40_6) X(F41) X(S42) X(S42_6) X(S42_7) X(S42_8) X(S42_9) X(S43)        \
  X(S44) X(S44_3) X(S45) X(S46) X(S47) X(S48) X(S49) X(S50) X(S51) X(S52) X(F52) X(S53)           \
  X(S54) X(S55)                                                                                   \
  X(S60) X(S61) X(S62) X(S63) X(S64) X(S64_2) X(S65) X(S66) X(S67) X(S68) X(S68_3) X(S69)         \
  X(S70) X(S71) X(S71_4) X(S72) X(S73) X(S73_2) X(S74) X(S75) X(S76)                              \
  X(Call102) X(Call102A) X(Call102B) X(NOUN) X(VERB) X(INF) X(UNCHANGED)
#define R25_EXITS(X) X(DONE)

STEP_LABELS(R25, R25_STEPS, R25_EXITS)

using namespace hm;

// emrt102's answers of 1 and the returns to step 40 in this call.
unsigned restarts = 0;
unsigned returns40 = 0;

bool clause_word(unsigned w) { return pos(w) == 0x5C || bpq(w) == 0x7C; }
bool resolved(unsigned w) { return hm::resolved(w); }
// A bit of a reading that may be none (NO_WORD): none has no bits.
bool bit(unsigned w, unsigned byte, uint8_t mask) { return w != NO_WORD && (A(w)[byte] & mask); }
bool ends_s() { return word_ends(CW, "S"); }
// Whether verb reading v (NO_WORD: none) is of the third person in the
// number of noun n.
bool agrees_with_subject(unsigned n, unsigned v) {
  if (v == NO_WORD) return false;
  return (singular(n) && (A(v)[B2] & 0x20)) || (plural(n) && (A(v)[B2] & 0x04));
}
bool same_text(unsigned a, unsigned b) { return word_text(a) == word_text(b); }
// CW itself when it is a finite verb, else its first further reading (none
// when it has no further reading).
uint8_t verb_reading() {
  if (pos(CW) == 0x04) return CW;
  return A(CW)[B55] ? A(CW)[B55] : NO_WORD;
}
// w, or the word before the adverbs that end at w.
uint8_t before_adverbs(uint8_t w) {
  for (WalkLimit limit{"adverbs before CW"}; w >= FW && adverb(w) && limit.step();) w = prev(w);
  return w;
}
// Whether WA, or the word before the adverbs that end at WA, is a noun
// subject of CW's verb reading that opens the sentence or a clause (not
// after a modal); opener as hm::noun_subject_of.
bool subject_before_cw(uint8_t* opener = nullptr) {
  uint8_t n = before_adverbs(WA);
  uint8_t q = 0;
  if (!hm::noun_subject_of(n, CW, &q) || modal(q)) return false;
  if (opener) *opener = q;
  return true;
}
// Whether WA is a coordinating word after a finite verb (a comma may come
// between) that shares the tense and person bits of CW's verb reading
// VBSAVE: CW may be the second verb of that verb's subject.
bool verb_before_coordinator() {
  if (pos(WA) != 0x64 || VBSAVE == NO_WORD || pos(VBSAVE) != 0x04) return false;
  uint8_t v = prev(WA);
  if (comma(v)) v = prev(v);
  if (v < FW || v == WORD_ZERO || pos(v) != 0x04 || bpq(v) != 0x04) return false;
  if (hmnum(v) != 0 && !resolved(v)) return false;
  return (A(v)[B3] & A(VBSAVE)[B3]) && (A(v)[B2] & A(VBSAVE)[B2]);
}
// The first further reading of w, or none.
uint8_t further(unsigned w) { return w != NO_WORD && A(w)[B55] ? A(w)[B55] : NO_WORD; }

// The first word left of from (from - 1 down to FW, at most most words) for
// which has(word) holds; 0 when none.
template <typename Has>
uint8_t left_find(unsigned from, Has has, unsigned most = WALK_LIMIT) {
  uint8_t q = prev(from);
  for (unsigned n = 0; q >= FW && n < most; ++n, q = prev(q))
    if (has(q)) return q;
  return 0;
}
// The same to the right (from + 1 up to EOS).
template <typename Has>
uint8_t right_find(unsigned from, Has has, unsigned most = WALK_LIMIT) {
  uint8_t q = next(from);
  for (unsigned n = 0; q <= EOS && n < most; ++n, q = next(q))
    if (has(q)) return q;
  return 0;
}

R25 clear_to_20() {
  TRANSOBJSW = 0;
  return R25::S20;
}

// ---- entry, restart and the first tests -----------------------------------

R25 S1() {
  if (!HM2SW) return A(CW)[B54] & B54_SETVB ? R25::VERB : R25::NOUN;
  return R25::S2;
}

R25 S2() {
  SCANANDSW = FWDCONJSW = HM3SW = HM3WP = CMSW = RELCOMMASW = FWDVERBSW = PREPNOUNSW = 0;
  TOVERBSW = TOVERBWP = THERESW = THEREWP = 0;
  return R25::S3;
}

R25 S3() {
  if (!SWA) return R25::S4;
  if (MOVEDSW) {
    MOVEDSW = 0;
    return R25::S10;
  }
  if (CMCONJSW && WP == WB) return R25::F41;
  if (LEFTVERBSW) {
    LEFTVERBSW = 0;
    return R25::L40;
  }
  if ((pos(WB) == 0x60 || pos(WB) == 0x64) && (pos(WA) == 0x60 || pos(WA) == 0x64)) return R25::S71;
  return R25::S40_6;
}

R25 S4() {
  LEFTENDSW = LEFTVERBSW = CONJSW = CONJWP = CMCONJSW = CMCONJWP = 0;
  CLAUSESW = CLAUSEWP = CLAUSEFW = OPENCLSW = WBADVSW = TRANSOBJSW = MOVEDSW = 0;
  E102ASW = E102BSW = 0;
  WA = prev(CW);
  WB = next(CW);
  return R25::S5;
}

R25 S5() {
  if (document_type == 'L') return R25::NOUN;
  if ((A(CW)[B50] | A(WB)[B50]) & B50_QUEST) return R25::NOUN;
  return art_det(WA) ? R25::NOUN : R25::S6;
}

R25 S6() {
  if (pos(WA) == 0xA8 || modal(WA)) {
    if (modal(WA) && pos(prev(WA)) == 0x6C) return R25::NOUN;
    if (!ends_s()) return R25::INF;
  }
  return R25::S7;
}

R25 S7() {
  WA = prev(CW);
  if (pos(WA) == 0xC8) WA = prev(WA);
  WB = next(CW);
  if (word_is(CW, "MEANS") && (CW == EOS || (WB == EOS && word_begins(WB, "$$")))) return R25::VERB;
  return R25::S8;
}

// Past parentheses, codes and dates after CW.
R25 S8() {
  while (WB <= EOS) {
    if (pos(WB) == 0xD0) {
      uint8_t close = right_find(WB, [](unsigned w) { return pos(w) == 0xD4; });
      if (!close) break;
      WB = next(close);
      continue;
    }
    if (bpq(WB) == 0x1F || bpq(WB) == 0xC8) {
      WB = next(WB);
      continue;
    }
    if (pos(WB) == 0xC0) {
      uint8_t date = right_find(WB, [](unsigned w) { return pos(w) == 0xC0; });
      if (date) WB = next(date);
    }
    break;
  }
  return R25::S9;
}

R25 S9() {
  WC = next(WB);
  return R25::S10;
}

R25 S10() {
  WD = prev(WA);
  uint8_t a = pos(WA);
  if (hm::one_of(a, {0x04, 0x08, 0x40, 0x44, 0x48, 0x50, 0x54, 0x58, 0x5C, 0x74, 0x80, 0x88, 0x8C,
                     0xC0, 0xD0}))
    return R25::NOUN;
  // A subject pronoun before CW, or before the adverbs before it (HE STILL
  // WORKS); an adverb that may qualify a noun is passed over by step 28.
  if (a == 0x70 || (a == 0x30 && !(A(WA)[B131] & B131_ADVNN) && pos(before_adverbs(WA)) == 0x70))
    return R25::VERB;
  WP = verb_reading();
  VBSAVE = WP;
  if (bit(WP, B6, B6_ATRAN) && !word_is(WA, "SO")) TRANSOBJSW = 1;
  return R25::S11;
}

R25 S11() {
  if (pos(WA) != 0x38) return R25::S12;
  if (pos(WD) == 0x04) return R25::NOUN;
  uint8_t f = left_find(WA, hm::verb_stop, 3);
  if (!f) {
    if (!noun(WD)) return R25::NOUN;
    WA = WD;
    WD = prev(WA);
    return R25::S12;
  }
  uint8_t p = prev(f);
  bool be_before = hm::one_of(pos(WD), {0x44, 0x84, 0x88});
  if (bpq(p) == 0x7C) {
    uint8_t n = prev(p);
    if (be_before && noun(n) && singular(n)) {
      WA = n;
      WD = prev(WA);
      return R25::S12;
    }
    return R25::NOUN;
  }
  for (uint8_t q = prev(p); q >= FW; q = prev(q)) {
    if (hm::verb_stop(q)) return R25::NOUN;
    if (bpq(q) == 0x7C) return prep(prev(q)) || !be_before ? R25::VERB : R25::NOUN;
  }
  return R25::NOUN;
}

R25 S12() {
  uint8_t b = pos(WB);
  if (hm::one_of(b, {0x50, 0x6C, 0x60, 0x5C, 0xCC, 0xC0, 0xD4}) || WB >= EOS) return R25::S13;
  if (b == 0xC4) return R25::S20;
  if (b == 0xF4) return R25::S71;
  if (b == 0x64) {
    while (WC <= EOS && adverb(WC)) WC = next(WC);
    if (bpq(WC) == 0x04 || (!resolved(WC) && hmnum(WC) == 25))
      return hm::one_of(pos(next(WC)), {0x50, 0x6C, 0x60, 0x64}) ? R25::S13 : R25::S20;
    return R25::S13;
  }
  return R25::S20;
}

// The object of a transitive verb reading.
R25 S13() {
  if (!TRANSOBJSW) return R25::S20;
  for (uint8_t q = prev(CW); q >= FW; q = prev(q)) {
    if (pos(q) == 0xD0) break;
    if (bpq(q) == 0x7C) return clear_to_20();
    if (pos(q) == 0xD4) {
      uint8_t open = left_find(q, [](unsigned w) { return pos(w) == 0xD0; });
      if (!open) return R25::S13_4;
      q = open;
      continue;
    }
    if (pos(q) == 0x3C && noun(prev(q))) return clear_to_20();
  }
  return R25::S13_2;
}

R25 S13_2() {
  WP = VBSAVE;
  if (hmnum(WB) != 45 && A(WB)[B136] == 2) return clear_to_20();
  if (bit(VBSAVE, B7, B7_NCO)) {
    if (hmnum(WB) == 45) return clear_to_20();
    if (prep(WB)) {
      uint8_t x = right_find(WB, [](unsigned w) { return hmnum(w) == 45; }, 4);
      if (x) {
        if (noun(prev(x))) return clear_to_20();
        WP = prev(x);
        return R25::S13_4;
      }
      WP = VBSAVE;
    }
  }
  return R25::S13_4;
}

R25 S13_4() {
  if (word_is(WA, "ONE") && ends_s()) return R25::S35_1;
  if (hmnum(WB) == 45 && bit(WP, B6, B6_GI)) return clear_to_20();
  // A noun subject that opens the sentence or a clause and a verb reading
  // agreeing with it: the verb may stand without its object before a
  // preposition, a comma or a conjunction (THE DOG DRINKS IN THE GARDEN.).
  if (subject_before_cw() && hm::ends_verb_group(WB)) return clear_to_20();
  // The same after a coordinating word that follows a finite verb of CW's
  // tense and person: the second verb of one subject (THE MAN WORKS AND
  // DRINKS.).
  if (verb_before_coordinator() && hm::ends_verb_group(WB)) return clear_to_20();
  if (prep(WB)) {
    // The scan looks first at the word it names, the second word after WB.
    uint8_t q = next(next(WB));
    for (unsigned n = 0; n < 3 && q <= EOS; ++n, q = next(q))
      if (art_det(q)) return noun(prev(q)) ? clear_to_20() : R25::NOUN;
    return R25::NOUN;
  }
  if (comma(WB)) {
    if (prep(WC) || pos(WC) == 0x6C) return R25::S76;
    return bpq(WC) != 0x04 ? R25::NOUN : clear_to_20();
  }
  // A noun subject before CW and the end of the sentence after it: a verb
  // that takes an object can stand without one (THE DOG DRINKS.), so the
  // missing object decides nothing when the verb reading agrees with it.
  if (pos(WB) == 0xCC && noun(WA) && agrees_with_subject(WA, VBSAVE)) return clear_to_20();
  return R25::NOUN;
}

// ---- by the word before CW -------------------------------------------------

R25 S20() {
  if (bpq(WA) == 0xE5) return R25::S25;
  if (adjective(WA)) return R25::S37;
  if (pos(WB) == 0x74) return R25::VERB;
  uint8_t a = pos(WA);
  if (a == 0x24 || a == 0x78) {
    for (uint8_t q = prev(WA); q >= FW; q = prev(q)) {
      if (clause_word(q) || comma(q)) return R25::VERB;
      if (A(q)[B7] & 0x84) return prep(next(q)) ? R25::VERB : R25::S21;
    }
    return R25::VERB;
  }
  if (a == 0x10) return R25::S21;
  if (a == 0x7C) return R25::S27;
  if (a == 0x4C) {
    if (A(WA)[B135] == A(WA)[B0]) return R25::S21;
    return hm::one_of(pos(WD), {0x10, 0x40, 0x44, 0x88}) ? R25::NOUN : R25::S22;
  }
  return R25::S24;
}

R25 S21() {
  if (A(WA)[B3] & B3_PA) return R25::NOUN;
  if (!hm::one_of(pos(WD), {0x10, 0x20, 0x4C, 0x38})) return R25::S22_2;
  if (number(prev(WD))) {
    WP = prev(WD);
    return R25::S23;
  }
  return R25::S30;
}

R25 S22() {
  if (pos(WD) != 0x5C) return R25::S22_2;
  if ((word_is(WD, "WHEN") || word_is(WD, "IF")) && pos(CW) == 0x10) return R25::NOUN;
  return R25::S26_2;
}

R25 S22_2() {
  if (bpq(WD) == 0x04 || bpq(WD) == 0x48) return R25::NOUN;
  if (number(WD)) {
    WP = WD;
    return R25::S23;
  }
  return R25::S26;
}

// A number in WP before CW.
R25 S23() {
  if (!ends_s()) return R25::S30;
  if (!plural(WP)) return R25::S26_2;
  if (!plural(WA)) {
    if (A(WD)[B11] & B11_QUAN) return R25::S30;
    return art_det(WB) ? R25::S35 : R25::NOUN;
  }
  if (!prep(prev(WP))) return R25::NOUN;
  WA = prev(prev(WP));
  return R25::S10;
}

R25 S24() {
  uint8_t a = pos(WA);
  if (a == 0x30) {
    if (A(WA)[B131] != 0 || !number(WD)) return R25::S28;
    WA = WD;
    WD = prev(WA);
    return R25::S35_2;
  }
  if (a == 0x34) return R25::S28;
  if (a == 0xC4) {
    if (word_is(WD, "NOTE")) return R25::S25;
    if (same_text(WD, CW)) return R25::NOUN;
    WA = prev(WA);
    return R25::S10;
  }
  if (CW == FW) return R25::S25;
  if (a == 0xF4) return noun(WD) ? R25::NOUN : R25::Call102;
  if (a == 0x6C && (word_is(CW, "CONCERNS") || word_is(CW, "REGARDS")) &&
      hm::one_of(pos(WB), {0x3C, 0x28, 0x10, 0x20}))
    return R25::VERB;
  return R25::S26_2;
}

// The sentence start, or after NOTE or a BPQ 0xE5 code.
R25 S25() {
  if (pos(WB) == 0x28) return R25::VERB;
  if (pos(WB) == 0x3C) {
    if (hmnum(WB) != 83) return R25::VERB;
    return pos(WC) == 0x64 || pos(WC) == 0x60 ? R25::NOUN : R25::VERB;
  }
  if (!ends_s()) return R25::NOUN;
  if (hm::one_of(static_cast<uint8_t>(document_type), {'C', 'J', 'M', 'R', 'S'})) return R25::NOUN;
  if (adjective(WB)) return R25::S25_5;
  if (noun(WB) || pos(WB) == 0x4C) {
    if (pos(WC) == 0x5C || word_is(WC, "OF") ||
        (word_is(WC, "AS") && (pos(next(WC)) == 0x70 || pos(next(WC)) == 0x78)))
      return R25::VERB;
    if (noun(WB)) return R25::S25_5;
    if (!noun(WC)) return R25::S25_6;
    if (resolved(WB)) return R25::S25_5;
    return A(WB)[B134] & B134_PASTAV ? R25::S25_6 : R25::S25_5;
  }
  return R25::S25_6;
}

R25 S25_5() {
  if (A(WB)[B105] & B105_CAPITAL) return R25::S25_7;
  if (hmnum(WB) == 0 || hmnum(WB) == 38 || resolved(WB)) return R25::Call102B;
  return R25::S25_6;
}

R25 S25_6() {
  if (bpq(WA) == 0xE5 || (A(WA)[B50] & B50_QUEST)) return R25::Call102B;
  return R25::S25_7;
}

R25 S25_7() {
  for (uint8_t q = next(CW); q <= EOS; q = next(q)) {
    if (clause_word(q)) return R25::Call102B;
    if (hmnum(q) == 69) {
      uint8_t n = hmnum(next(q));
      if (n >= 1 && n <= 19 && bit(VBSAVE, B6, B6_GOI)) return R25::Call102B;
      q = next(q);
    }
  }
  return R25::NOUN;
}

// An article before WA.
R25 S26() {
  if (!art_det(WD) || !ends_s()) return R25::S26_2;
  uint8_t b4 = A(WD)[B4];
  if (b4 == 0) return R25::S30;
  if (!(b4 & B4_PLURAL)) return R25::S73_2;
  if (b4 & B4_SINGULAR) return R25::S30;
  return plural(WA) ? R25::S30 : R25::NOUN;
}

R25 S26_2() { return pos(WD) == 0x64 ? R25::S29 : R25::S30; }

// A relative before CW.
R25 S27() {
  if (word_is(WA, "WHO")) return R25::VERB;
  if (word_is(WA, "WHOM")) return R25::NOUN;
  if (art_det(WB) || bpq(WB) == 0x5D) return R25::VERB;
  if (bpq(WB) != 0x04 && !modal(WB)) {
    if (!noun(WB)) return R25::S30;
    return hmnum(WB) == 0 || hmnum(WB) > 19 ? R25::VERB : R25::UNCHANGED;
  }
  // 3
  if (!(A(WB)[B2] & 0x04)) return R25::VERB;
  if (prep(WD)) {
    if (modal(WB) || hmnum(WB) <= 1) return R25::NOUN;
    if (!word_is(WD, "OF")) return R25::NOUN;
    return word_is(prev(WD), "ONE") ? R25::UNCHANGED : R25::NOUN;
  }
  // 4
  while (WC <= EOS && adverb(WC)) WC = next(WC);
  if (pos(WB) == 0x40) return R25::NOUN;
  if (modal(WB)) {
    if (pos(WC) == 0x44) return R25::VERB;
    if (pos(WC) == 0x54) return pos(next(WC)) == 0x88 ? R25::VERB : R25::UNCHANGED;
    return R25::UNCHANGED;
  }
  // 5
  if (hmnum(WB) > 1) return R25::UNCHANGED;
  return A(WB)[B2] & 0x20 ? R25::UNCHANGED : R25::NOUN;
}

// An adverb before CW.
R25 S28() {
  if (A(WA)[B131] & B131_ADVNN) {
    WA = WD;
    return R25::S10;
  }
  uint8_t b = pos(WB);
  if (hm::one_of(b, {0x10, 0x20, POS_NUM, 0x2C, 0x74, 0x3C, 0x28, 0x24})) return R25::VERB;
  if (b == 0x30) return pos(WD) == 0x04 || pos(WD) == 0x08 ? R25::NOUN : R25::VERB;
  if (b == 0x78 || b == 0x4C) {
    if (WB >= EOS) return R25::VERB;
    for (uint8_t q = next(WB); q <= EOS; q = next(q)) {
      if (comma(q) || pos(q) == 0x64) return R25::VERB;
      if (hm::verb_stop(q)) return R25::NOUN;
    }
    return R25::VERB;
  }
  if (b == 0x50) return R25::S29_2;
  if (hm::one_of(b, {0x5C, 0x64, 0x68, 0xA8, 0x58})) {
    for (uint8_t q = prev(WA); q >= FW; q = prev(q)) {
      if (A(q)[B51] == B51_SSU) return R25::VERB;
      if (bpq(q) == 0x04 || modal(q) || pos(q) == 0x48) return R25::NOUN;
    }
    return R25::VERB;
  }
  if (b == 0xCC || b == 0xC4 || b == 0xC0)
    return (A(WA)[B138] & (B138_MA | B138_DIRCTN)) || word_is(WA, "SO") ? R25::VERB : R25::S69;
  if (hmnum(WB) == 20 && noun(WD)) return R25::VERB;
  WA = WD;
  return R25::S10;
}

// A coordinator two before CW (from 26.2).
R25 S29() {
  uint8_t c = prev(WD);
  if (!comma(c)) return R25::S32;
  if (ends_s() && !singular(WA)) return R25::NOUN;
  if (left_find(c, comma, 5)) return R25::NOUN;
  if (hm::one_of(pos(WB), {0x3C, 0x28, POS_NUM})) return R25::VERB;
  return R25::S40_6;
}

// A preposition after an adverb (from 28.5).
R25 S29_2() {
  if (pos(WD) == 0x64) {
    for (uint8_t q = prev(CW); q >= FW; q = prev(q)) {
      if (comma(q)) return R25::S40_6;
      if (A(q)[B2] & 0x20) return R25::VERB;
    }
    return R25::S40_6;
  }
  return hm::one_of(bpq(WD), {0, 0x04, 0x38, 0x48, 0xE5}) ? R25::NOUN : R25::VERB;
}

// ---- by the words after CW -------------------------------------------------

R25 S30() {
  if (pos(WB) == 0x38) return A(WB)[B135] ? R25::Call102 : R25::S31;
  if (hmnum(WB) == 20 || hmnum(WB) == 21 || (A(WB)[B134] & 0x80)) return R25::S31;
  return R25::S32;
}

// WB a participle or a word like one.
R25 S31() {
  if (number(WA)) return R25::NOUN;
  if (bpq(WC) == 0x04) {
    if (hmnum(WC) <= 1 || art_det(next(WC))) return R25::NOUN;
    return R25::S32;
  }
  if (!bit(VBSAVE, B7, B7_LINK) && WC >= EOS) return R25::NOUN;
  if (hm::one_of(pos(WC), {0x50, 0x08, 0x3C, 0x28, 0x6C, 0x5C, 0xD0, 0x30, 0xC4})) return R25::NOUN;
  if (adjective(WC)) {
    if (adjective(WB) || pos(WB) == 0x38 || (A(WB)[B134] & B134_PASTAJ)) return R25::Call102;
    return A(WORD_ZERO)[B45] & 0x40 ? R25::NOUN : R25::S31_8;
  }
  if (comma(WC)) {
    uint8_t after = next(WC);
    if (adjective(after) || pos(after) == 0x38 || hmnum(after) == 20 || hmnum(after) == 21)
      return R25::Call102;
    return R25::NOUN;
  }
  if (noun(WC)) return R25::S31_8;
  if (bpq(WC) == 0x7C || number(WC)) return R25::NOUN;
  if (pos(WD) != 0x3C) return R25::VERB;
  if (WD == FW || comma(prev(WD))) return R25::VERB;
  return left_find(WD, hm::verb_stop, 3) ? R25::NOUN : R25::VERB;
}

R25 S31_8() {
  if (bit(VBSAVE, B6, B6_AINT)) return R25::NOUN;
  return noun(WA) ? R25::Call102A : R25::Call102;
}

R25 S32() {
  uint8_t b = pos(WB);
  if (b == 0x08 || b == 0x40 || b == 0x54) return R25::S33;
  if (b == 0x44 || b == 0x84 || b == 0x8C) return R25::NOUN;
  if (b == 0x7C || b == 0x80) {
    if (word_is(WD, "ONES")) return R25::VERB;
    if (pos(CW) != 0x04) return R25::NOUN;
    uint8_t v = right_find(WB, hm::verb_stop);
    if (!v) return R25::Call102A;
    for (uint8_t q = next(v); q <= EOS; q = next(q)) {
      if (comma(q) || pos(q) == 0x64) return R25::Call102A;
      if (hm::verb_stop(q)) return R25::NOUN;
    }
    return R25::Call102A;
  }
  if (b == 0x04) return hmnum(WB) == 25 ? R25::Call102A : R25::S33;
  return R25::S34;
}

// A verb form right after CW.
R25 S33() {
  for (uint8_t q = prev(CW); q >= FW; q = prev(q)) {
    if (bpq(q) == 0x7C) {
      for (uint8_t r = prev(q); r >= FW; r = prev(r)) {
        if (clause_word(r)) break;
        if (hm::verb_stop(r)) return R25::NOUN;
      }
      WP = WB;
      return R25::F41;
    }
    if (hm::verb_stop(q)) return R25::NOUN;
  }
  return R25::NOUN;
}

// A word of routine 45 after CW.
R25 S34() {
  if (hmnum(WB) != 45) return R25::S35;
  if (!bit(CW, B7, B7_NCO) && !bit(further(CW), B7, B7_NCO)) {
    for (uint8_t q = next(WB); q <= EOS; q = next(q)) {
      if (clause_word(q)) return R25::S36_4;
      if (hm::verb_stop(q)) return R25::NOUN;
    }
    return R25::S36_4;
  }
  if (modal(WC)) return R25::NOUN;
  if (bpq(WC) == 0x04 && hmnum(WC) <= 1) return R25::NOUN;
  if (pos(WA) != 0x64) return R25::VERB;
  for (uint8_t q = prev(WA); q >= FW; q = prev(q))
    if (bpq(q) == 0x04 && (A(q)[B2] & 0x20)) return R25::VERB;
  return R25::NOUN;
}

bool counted_bpq(unsigned w) { return In_list(bpq(w), {0x15, 0x17, 0x19, 0x1B}); }

// Numbers before CW: ONE first.
R25 S35() { return number(WA) ? R25::S35_1 : R25::S35_3; }

R25 S35_1() {
  if (!word_is(WA, "ONE")) return R25::S35_2;
  if (counted_bpq(WD)) return R25::NOUN;
  if (pos(WD) != 0x64) return R25::VERB;
  uint8_t before = prev(WD);
  return bpq(before) == 0x1B && (A(before)[B4] & B4_NUMBER) == B4_NUMBER ? R25::NOUN : R25::VERB;
}

R25 S35_2() {
  if (counted_bpq(WA)) return R25::NOUN;
  if (noun(WD)) return R25::Call102;
  if (bpq(WA) == 0x1E) return R25::NOUN;
  if (singular(WA) || word_is(WA, "0")) return R25::S35_4;
  return R25::NOUN;
}

R25 S35_3() {
  if (pos(WA) == 0x2C) return R25::S35_4;
  if (noun(WA) && noun(WD)) return R25::Call102;
  return R25::S35_4;
}

R25 S35_4() {
  if (hm::one_of(hmnum(WB), {40, 41, 42})) return R25::S35_5;
  if (pos(WB) == 0x24) return bpq(WB) == 0x28 ? R25::VERB : R25::S35_5;
  return R25::S36;
}

R25 S35_5() {
  if (pos(WC) == 0x04 || pos(WC) == 0x08) return R25::NOUN;
  if (hm::one_of(pos(WC), {0xCC, 0x60, 0x5C}) && word_ends(WB, "EVER")) {
    WB = next(WB);
    WC = next(WB);
    return R25::S36;
  }
  return R25::VERB;
}

// A sentence that opens with a preposition.
R25 S36() {
  if (pos(WA) == 0x64 || pos(WA) == 0x60) return R25::Call102;
  if (bpq(FW) == BPQ_TITLE_START) return R25::NOUN;
  if (number(WB)) {
    if (!In_list(bpq(WB), {0x16, 0x18, 0x1A, 0x1E, 0x1F, 0xA1})) return R25::S36_4;
    if (WC >= EOS) return R25::NOUN;
    // over a list of numbers: 5, 6 AND 7
    for (WP = WC; WP <= EOS;) {
      if (comma(WP)) {
        WP = next(WP);
        if (number(WP)) WP = next(WP);
        continue;
      }
      if (pos(WP) == 0x64 && number(next(WP))) {
        WB = next(WP);
        WC = next(WB);
      }
      break;
    }
    return R25::S36_4;
  }
  if (art_det(WB)) return R25::S36_4;
  return R25::S38;
}

R25 S36_4() {
  uint8_t q = FW;
  if (number(q)) q = next(q);
  if (q != FW && pos(q) == 0xE4) q = next(q);
  if (!prep(q)) return R25::Call102A;
  if (q >= WA) return R25::Call102A;
  for (uint8_t r = next(q); r < WA; r = next(r))
    if (comma(r) || clause_word(r)) return R25::Call102A;
  return right_find(WB, hm::verb_stop, 3) ? R25::NOUN : R25::Call102A;
}

// An adjective before CW.
R25 S37() {
  if (pos(WD) != 0x5C) return R25::NOUN;
  if (A(WD)[B136] != 5 && A(WD)[B136] != 16) return R25::NOUN;
  if (hm::verb_stop(WB)) return R25::NOUN;
  if (comma(WB) || pos(WB) == 0x64) return R25::S71;
  return hm::one_of(pos(WB), {0x3C, 0x28, 0x20, POS_NUM}) ? R25::VERB : R25::NOUN;
}

R25 S38() {
  uint8_t b = pos(WB);
  if (noun(WB) || (b == 0x68 && bpq(WB) == 0x69)) {
    if (modal(WC)) return R25::NOUN;
    if (bpq(WC) != 0x04) return R25::Call102A;
    return hm::one_of(hmnum(WC), {0, 1, 255}) ? R25::NOUN : R25::Call102A;
  }
  if (b == 0x68) return R25::Call102A;
  if (b == 0x34) return R25::S68_3;
  if (b == 0x30) {
    WBADVSW = 1;
    WB = next(WB);
    return R25::S8;
  }
  if (b == 0x4C) return bit(verb_reading(), B6, B6_GG) ? R25::VERB : R25::Call102A;
  if (b == 0x20) {
    if (bpq(WB) != 0x25 && (hmnum(WB) == 2 || hmnum(WB) == 5) && art_det(WC)) return R25::NOUN;
    return R25::Call102A;
  }
  if (b == 0x2C) return R25::S40;
  if (b == 0x50) {
    if (word_is(WB, "OF") && !(A(CW)[B10] & 0x04)) return R25::NOUN;
    return noun(WA) ? R25::Call102 : R25::S40;
  }
  return R25::S68;
}

// ---- the scans for the clause's verb --------------------------------------

// Each way into the left scan or step 40.6 counts against the returns.
R25 count_return(R25 to) {
  if (++returns40 > HMRTN025_RETURNS) {
    dbg_printf("WD %02x: HMRTN025 stops after %u returns to its left scan\n", CW, HMRTN025_RETURNS);
    return R25::DONE;
  }
  return to;
}

R25 S40() {
  WP = CW;
  return count_return(R25::L40);
}

// The left scan, taken up at the word before WP.
R25 L40() {
  for (WP = prev(WP); WP >= FW; WP = prev(WP)) {
    if (clause_word(WP)) return R25::S40_5;
    if (pos(WP) == 0x64) {
      CONJWP = WP;
      uint8_t a = next(WP);
      uint8_t before = prev(WP);
      if (adjective(before) || pos(before) == 0x38) {
        if (adjective(a) || pos(a) == 0x38 || pos(a) == 0x4C) continue;
        return R25::S40_5;
      }
      CONJSW = 1;
      if (pos(a) == 0x38) return hm::one_of(pos(next(a)), {0x3C, 0x28, POS_NUM}) ? R25::NOUN : R25::S40_5;
      if (a >= CW) return R25::S40_5;
      uint8_t p = 0;
      for (uint8_t q = next(a); q < CW; q = next(q))
        if (prep(q)) {
          p = q;
          break;
        }
      uint8_t n = p ? prev(p) : prev(CW);
      if (!noun(n) || singular(n)) return R25::S40_5;
      CONJSW = 0;
      continue;
    }
    if (comma(WP)) {
      uint8_t a = next(WP);
      if (prep(a) || word_is(a, "SUCH.AS")) return R25::NOUN;
      if ((pos(a) == 0x38 || pos(a) == 0x4C) && prep(next(a))) return R25::NOUN;
      return R25::S40_5;
    }
    if (hm::verb_stop(WP)) {
      LEFTVERBSW = 1;
      return R25::Call102;
    }
    if (word_is(WP, "WAY") && art_det(next(WP))) return R25::S40_5;
  }
  return R25::S40_5;
}

R25 S40_5() { return comma(WB) || pos(WB) == 0x64 ? R25::S60 : R25::S40_6; }

R25 S40_6() {
  WP = prev(WB);
  if (WP < CW) return R25::S60;
  return count_return(R25::F41);
}

// The forward scan, taken up at the word after WP.
R25 F41() {
  for (WP = next(WP); WP <= EOS; WP = next(WP)) {
    uint8_t p = pos(WP);
    if (clause_word(WP) || hm::one_of(p, {0xD4, 0xC4, 0xC0, 0x6C, 0x70})) return R25::S60;
    if (p == 0x60) return R25::S67;
    if (bpq(WP) == 0x04) return R25::S42;
    if (p == 0x08) return R25::S43;
    if (p == 0x64) return R25::S52;
    if (p == 0xD0) {
      uint8_t close = right_find(WP, [](unsigned w) { return pos(w) == 0xD4; });
      if (!close) return R25::S60;
      WP = close;
      continue;
    }
    uint8_t n = hmnum(WP);
    if (n == 25 || n == 3) {
      uint8_t before = prev(WP);
      if (!resolved(WP) && before > CW && (noun(before) || adverb(before))) {
        HM3SW = 1;
        HM3WP = WP;
      }
    } else if (n == 45) {
      // THAT after a noun, or after a word that takes a THAT clause (NCO on
      // the governing word, not on THAT itself), opens a clause of its own.
      if (noun(prev(WP)) || bit(prev(WP), B7, B7_NCO)) return R25::S60;
    } else if (n == 61 || n == 75) {
      THERESW = 1;
      THEREWP = WP;
    }
  }
  return R25::S60;
}

// A finite verb in WP.
R25 S42() {
  if (hmnum(WP) == 0 || hmnum(WP) == 255) return R25::S43;
  FWDVERBSW = 1;
  if (resolved(WP)) return R25::S43;
  uint8_t before = prev(WP), after = next(WP);
  if (word_is(before, "TO") || pos(before) == 0xA8) {
    if (!(A(WP)[B171] & 0x80)) return R25::F41;
    if (hm::one_of(pos(after), {0x50, 0x6C, 0x08}) || bpq(after) == 0x04) return R25::F41;
    if (A(WP)[B6] & B6_AINT) return R25::S60;
    TOVERBSW = 1;
    TOVERBWP = WP;
    return R25::F41;
  }
  if (hm::one_of(pos(before), {0x3C, 0x28, 0x20, 0x50})) return R25::F41;
  if (hmnum(WP) == 20 || hmnum(WP) == 21) return R25::S42_6;
  if (hmnum(WP) == 25 && WP != WB && (noun(before) || pos(before) == 0x4C) && before <= WB)
    return R25::F41;
  return R25::S42_7;
}

R25 S42_6() {
  uint8_t before = prev(WP);
  if (pos(before) == 0x44 || pos(before) == 0x84) return R25::F41;
  uint8_t a = next(WP);
  if (pos(a) == 0x64) {
    uint8_t x = next(a);
    if (prep(x)) return R25::F41;
    if (bpq(x) != 0x04) return R25::S42_8;
    a = next(x);
  }
  if ((A(WP)[B6] & B6_ATRAN) && (prep(a) || pos(a) == 0xCC)) return R25::F41;
  if (hm::one_of(pos(a), {0x3C, 0x28, POS_NUM, 0x2C})) return R25::S43;
  return R25::S42_8;
}

R25 S42_7() {
  uint8_t a = next(WP);
  if (prep(a) || pos(a) == 0xCC) return R25::S42_9;
  if (comma(a)) return prep(next(a)) ? R25::S43 : R25::S42_9;
  return R25::S43;
}

R25 S42_8() {
  if (A(WORD_ZERO)[B45] & 0x40) return R25::S43;
  uint8_t v = left_find(CW, [](unsigned w) { return bpq(w) == 0x04; });
  if (v && (A(v)[B3] & B3_PA)) return R25::S43;
  return R25::F41;
}

R25 S42_9() {
  if (A(WP)[B6] & B6_ATRAN) return R25::F41;
  if (pos(CW) != 0x04) return R25::S43;
  return A(WP)[B6] & B6_SEINHA ? R25::F41 : R25::S43;
}

// WP taken as the clause's verb.
R25 S43() {
  if (!CLAUSEFW) return R25::S44;
  uint8_t x = WP;
  while (x <= EOS && (pos(x) == 0x04 || adverb(x))) x = next(x);
  if (x <= EOS) {
    for (uint8_t q = x; q <= EOS; q = next(q))
      if (hm::verb_stop(q)) return R25::S44;
  }
  for (uint8_t q = next(CW); q < WP; q = next(q)) {
    if (!noun(q)) continue;
    while (q < WP && noun(q)) q = next(q);
    if (q < WP && hm::one_of(pos(q), {0x3C, 0x28, 0x20, POS_NUM})) return R25::S60;
  }
  return R25::S44;
}

bool both_person_bits(unsigned w) { return (A(w)[B2] & 0x24) == 0x24; }

R25 S44() {
  if (TOVERBSW) {
    if (both_person_bits(WP)) return R25::S48;
    WD = TOVERBWP;
    return R25::S45;
  }
  for (uint8_t q = prev(WP); q >= CW && q >= FW; q = prev(q))
    if (pos(q) == 0x3C || pos(q) == 0x78) return noun(prev(q)) ? R25::S60 : R25::S44_3;
  return R25::S44_3;
}

R25 S44_3() {
  if (both_person_bits(WP) || !THERESW) return R25::S46;
  WD = THEREWP;
  return R25::S45;
}

// The subject's number from WD on, against the verb in WP.
R25 S45() {
  uint8_t s = 0;
  uint8_t q = 0;
  for (uint8_t r = next(WD); r < WP && r <= EOS; r = next(r))
    if (prep(r)) {
      q = r;
      break;
    }
  if (q) {
    s = left_find(q, [](unsigned w) { return (A(w)[B4] & 0xF0) != 0; });
  } else {
    s = prev(WP);
    if (!(A(s)[B4] & 0xF0)) s = 0;
  }
  bool agrees = s && (A(WP)[B2] & 0x04 ? plural(s) : singular(s));
  if (!agrees) {
    THERESW = TOVERBSW = 0;
    return R25::S46;
  }
  return TOVERBSW ? R25::S48 : R25::S60;
}

R25 S46() {
  HMWSAVE = WP;
  if (CLAUSESW) {
    WP = CLAUSEWP;
    return R25::S49;
  }
  uint8_t rel = left_find(CW, [](unsigned w) { return bpq(w) == 0x7C; });
  if (!rel) return R25::S47;
  WP = rel;
  return R25::S49;
}

R25 S47() {
  WP = HMWSAVE;
  if (CMCONJSW) return R25::S48;
  if (WP != WB || both_person_bits(WP) || comma(next(CW))) return R25::NOUN;
  return R25::S48;
}

// A preposition before WA, and the chain of prepositions before it.
R25 S48() {
  HMWSAVE = WP;
  uint8_t q = prev(WA);
  for (unsigned n = 0; q >= FW && n < 5; ++n, q = prev(q)) {
    if (clause_word(q)) break;
    if (!prep(q)) continue;
    for (;;) {
      PREPNOUNSW = 1;
      uint8_t p = prev(q);
      uint8_t further_prep = left_find(p, prep, 3);
      if (further_prep) {
        q = further_prep;
        continue;
      }
      if (!singular(p)) return R25::NOUN;
      break;
    }
    break;
  }
  WP = HMWSAVE;
  return R25::S50;
}

// A relative word, or the word emrt102 marked, in WP.
R25 S49() {
  uint8_t p = prev(WP);
  uint8_t from = WP;
  if (comma(p)) {
    RELCOMMASW = 1;
    from = p;
  } else if (pos(p) == 0x5C) {
    return R25::S47;
  }
  for (uint8_t q = prev(from); q >= FW; q = prev(q)) {
    if (clause_word(q)) break;
    if (hm::verb_stop(q)) return R25::S47;
  }
  WP = HMWSAVE;
  return R25::F41;
}

// The verdict for a singular verb.
R25 S50() {
  if (A(WP)[B2] & 0x04) return R25::S51;
  if (HM3SW) WP = HM3WP;
  if (!PREPNOUNSW) return R25::VERB;
  if (TOVERBSW) return R25::UNCHANGED;
  if (pos(WB) == 0x64) {
    // The scan looks first at the word after WB, the first word of the
    // second conjunct.
    uint8_t q = 0;
    for (uint8_t r = next(WB); r < WP && r <= EOS; r = next(r))
      if (prep(r)) {
        q = r;
        break;
      }
    return !singular(prev(q ? q : WP)) ? R25::NOUN : R25::UNCHANGED;
  }
  return WP == WB ? R25::NOUN : R25::VERB;
}

// The verdict for a plural verb.
R25 S51() {
  if (pos(WB) == 0x64) return R25::UNCHANGED;
  if (CLAUSESW) return R25::VERB;
  if (!TOVERBSW) return R25::NOUN;
  return PREPNOUNSW ? R25::VERB : R25::UNCHANGED;
}

// A coordinator in the forward scan.
R25 S52() {
  if (CMCONJSW) return R25::F41;
  FWDCONJSW = 1;
  HMWSAVE = WP;
  return R25::F52;
}

// The scan after the coordinator, taken up at the word after WP.
R25 F52() {
  for (WP = next(WP); WP <= EOS; WP = next(WP)) {
    if (clause_word(WP)) return R25::S60;
    if (hm::verb_stop(WP)) return R25::S54;
    if (pos(WP) == 0x64 || comma(WP)) return R25::S53;
  }
  return R25::S60;
}

R25 S53() {
  if (CLAUSESW) return R25::UNCHANGED;
  if (comma(WP) && pos(FW) == 0x5C) return R25::S61;
  return FWDCONJSW ? R25::F52 : R25::S61;
}

// A verb V in WP after the coordinator K in HMWSAVE.
R25 S54() {
  uint8_t v = WP, k = HMWSAVE;
  if (hmnum(v) != 0 && !resolved(v) && hm::one_of(pos(prev(v)), {0x3C, 0x28, 0x20, 0x50, 0xA8}))
    return R25::F52;
  if (VBSAVE != NO_WORD && A(VBSAVE)[B2] == A(v)[B2]) return R25::S55;
  if (v == next(k)) {
    FWDCONJSW = 0;
    return R25::F41;
  }
  uint8_t a = next(k), b = prev(k);
  if (pos(WB) == 0x3C) return R25::VERB;
  if (pos(a) == pos(b)) return R25::NOUN;
  hm_sentence_start_test();
  if (SWB) return R25::NOUN;
  if (comma(b)) return R25::VERB;
  if (!(A(v)[B3] & B3_PR)) return R25::NOUN;
  if (noun(CW)) return R25::NOUN;
  return R25::S48;
}

// The same person and number as CW's verb reading; the verb in WP.
R25 S55() {
  for (;;) {
    if (bpq(WB) == 0x65 && (A(WP)[B2] & 0x20)) {
      // As in step 50: the scan looks first at the word after WB.
      uint8_t q = 0;
      for (uint8_t r = next(WB); r < WP && r <= EOS; r = next(r))
        if (prep(r)) {
          q = r;
          break;
        }
      // the nearest noun left of the preposition (or of the verb), not
      // below the first word
      uint8_t n = q ? prev(q) : prev(WP);
      while (n > FW && !noun(n)) n = prev(n);
      if (n >= FW && noun(n) && !singular(n)) return R25::NOUN;
      return left_find(WA, prep) ? R25::UNCHANGED : R25::VERB;
    }
    WD = prev(WA);
    if ((adverb(WB) || prep(WB)) && pos(WC) == 0x64) {
      WB = WC;
      WC = next(WB);
      continue;
    }
    return R25::S68;
  }
}

// ---- closing tests ----------------------------------------------------------

R25 S60() {
  if (CLAUSESW) {
    if (!comma(WB)) return R25::S62;
    if (bpq(WA) == 0x7C && word_is(WA, "AS")) return R25::NOUN;
    uint8_t r = HM3SW ? further(HM3WP) : NO_WORD;
    if (r != NO_WORD && bpq(r) == 0x04) {
      WP = r;
      return R25::S48;
    }
    return R25::S61;
  }
  if (OPENCLSW && pos(WB) == 0x64) return !HM3SW || hmnum(HM3WP) == 25 ? R25::VERB : R25::UNCHANGED;
  if (!CMCONJSW) return R25::S61;
  // A coordinating word after CW and no verb found after it: CW is still
  // the verb of a noun subject agreeing with it (THE MAN WORKS AND THE
  // WOMAN WORKS.).
  return subject_before_cw() && hm::ends_verb_group(WB) ? R25::VERB : R25::NOUN;
}

R25 S61() {
  if (adverb(WB) && (A(WB)[B131] & B131_ADVVB) && WC >= EOS) return R25::VERB;
  if (pos(WB) == 0x3C) return R25::VERB;
  if (pos(WB) == 0x28) return A(WC)[B132] & B132_TP ? R25::S62 : R25::VERB;
  if (word_is(WB, "OF") && !bit(VBSAVE, B10, 0x04)) return R25::NOUN;
  return R25::S62;
}

R25 S62() {
  hm_sentence_start_test();
  if (!SWB) return R25::S63;
  unsigned sub = 5;
  if (noun(WB) || adjective(WB)) sub = 2;
  else if (number(WB)) sub = WC < EOS ? 3 : 2;
  else if (pos(WB) == 0x64) sub = 4;
  if (sub == 2) {
    if (!noun(WA) || !singular(WA)) return R25::NOUN;
    sub = 3;
  }
  if (sub == 3) {
    if (!ends_s()) return R25::NOUN;
    if (!CONJSW) return R25::VERB;
    uint8_t before = prev(CONJWP);
    return noun(before) || pos(before) == 0x4C ? R25::NOUN : R25::VERB;
  }
  if (sub == 4) {
    if (bpq(WC) == 0x04 && hmnum(WC) <= 1) return R25::VERB;
    if (hmnum(WC) == 25) return noun(next(WC)) ? R25::VERB : R25::NOUN;
  }
  if (pos(CW) != 0x04 || !prep(WB)) return R25::NOUN;
  return A(CW)[B6] & 0x03 ? R25::VERB : R25::NOUN;
}

// A coordinator before CW: its own verb to the left.
R25 S63() {
  if (!CONJSW) return R25::VERB;
  for (WP = prev(CONJWP); WP >= FW; WP = prev(WP)) {
    if (clause_word(WP)) return R25::S64;
    if (hm::verb_stop(WP)) return R25::S65;
    if (pos(WP) == 0x64) {
      SCANANDSW = 1;
    } else if (bpq(WP) == 0x69) {
      if (!SCANANDSW) CONJSW = 0;
    } else if (comma(WP)) {
      CMSW = 1;
    }
  }
  return R25::S64;
}

// 64.3: a preposition chain before the coordinator from q.
R25 prep_chain(uint8_t q) {
  for (;;) {
    uint8_t p = prev(q);
    uint8_t further_prep = left_find(p, prep, 3);
    if (!further_prep) return singular(p) ? R25::VERB : R25::NOUN;
    q = further_prep;
  }
}

R25 S64() {
  if (!CONJSW) return R25::VERB;
  uint8_t from = CONJWP;
  for (;;) {
    uint8_t q = prev(from);
    bool again = false;
    for (unsigned n = 0; q >= FW && n < 5; ++n, q = prev(q)) {
      if (prep(q) || pos(q) == 0xA8) return prep_chain(q);
      if (comma(q)) {
        if (!CMSW) return R25::S64_2;
        from = q;
        again = true;
        break;
      }
    }
    if (!again) return R25::S64_2;
  }
}

R25 S64_2() {
  if (bpq(CONJWP) != 0x65) return R25::VERB;
  uint8_t after = next(CONJWP);
  if (after == WA || hm::one_of(pos(after), {0x3C, 0x28, POS_NUM})) return R25::NOUN;
  if (!noun(WA) || (A(WA)[B11] & B11_MS)) return R25::NOUN;
  return R25::VERB;
}

// A verb or modal in WP left of the coordinator.
R25 S65() {
  if (CMSW && pos(FW) == 0x5C) {
    CMSW = 0;
    return R25::S64;
  }
  if (!CONJSW) return R25::NOUN;
  uint8_t before = prev(WP);
  if (pos(before) == 0 || pos(before) == 0xE4) return A(WP)[B2] & 0x20 ? R25::VERB : R25::NOUN;
  if (!CMSW) return R25::S66;
  uint8_t c = prev(CONJWP);
  if (comma(c)) return left_find(c, comma) ? R25::S66 : R25::VERB;
  if (pos(WP) != 0x04 || !(A(WP)[B3] & B3_PR)) return R25::NOUN;
  return R25::S66;
}

R25 S66() {
  if (modal(WP)) {
    if (WB < EOS) return R25::UNCHANGED;
    return A(CW)[B6] & 0x0C ? R25::NOUN : R25::UNCHANGED;
  }
  if (noun(CW)) return R25::NOUN;
  if (!ends_s()) return R25::VERB;
  if (A(WP)[B3] & B3_PR) return R25::VERB;
  if (CONJWP != prev(prev(CW))) return R25::VERB;
  return comma(prev(CONJWP)) ? R25::VERB : R25::NOUN;
}

// A comma C in WP met by the forward scan.
R25 S67() {
  uint8_t c = WP;
  if (RELCOMMASW) return R25::S60;
  if (CMCONJSW && comma(WB) && c < CMCONJWP) return R25::F41;
  uint8_t after = next(c);
  if (bpq(after) == 0x5C || bpq(after) == 0x7C) {
    uint8_t other = right_find(after, comma);
    if (!other) return R25::S60;
    WP = other;
    return R25::F41;
  }
  if (!LEFTENDSW) return R25::S60;
  if (CONJSW && comma(prev(CONJWP)) && hm::one_of(pos(next(CONJWP)), {0x50, 0x38, 0x4C}))
    return R25::F41;
  uint8_t x = FW;
  for (unsigned n = 0; n < WALK_LIMIT && x <= EOS; ++n) {
    if (hm::one_of(pos(x), {0x50, 0x38, 0x4C})) {
      if (!CLAUSESW) return R25::F41;
      if (noun(CLAUSEWP)) CLAUSESW = 0;
      return R25::S60;
    }
    if ((number(x) || noun(x)) && pos(next(x)) == 0xE4) {
      x = next(next(x));
      continue;
    }
    break;
  }
  return R25::S60;
}

R25 S68() {
  bool to_3 = bpq(WB) == 0x69 && pos(WB) != 0x68;
  if (!to_3) {
    if (comma(WB) || pos(WB) == 0x64) return R25::S71;
    if (pos(WB) == 0x6C) return R25::Call102A;
  }
  return R25::S68_3;
}

R25 S68_3() {
  if (modal(WC)) return R25::NOUN;
  if (bpq(WC) == 0x04 && !FWDVERBSW) return R25::NOUN;
  uint8_t b = pos(WB);
  if (b == 0xD4) {
    for (uint8_t q = prev(WB); q >= FW; q = prev(q)) {
      if (hm::verb_stop(q) || pos(q) == 0xD0) return R25::NOUN;
      if (clause_word(q)) return R25::VERB;
    }
    return R25::NOUN;
  }
  if (b == 0xC4) return R25::S70;
  if (b == 0xCC || b == 0x5C || b == 0xC0) return R25::S69;
  return R25::S73;
}

R25 S69() {
  if (TRANSOBJSW) return R25::NOUN;
  if (pos(WB) == 0x64) {
    CMCONJSW = 1;
    CMCONJWP = VBSAVE;
    return R25::Call102A;
  }
  if (!comma(WB)) return R25::S70;
  if (word_begins(WC, "E.G") || word_begins(WC, "I.E")) return R25::Call102A;
  for (uint8_t q = next(WB); q <= EOS; q = next(q)) {
    if (clause_word(q)) break;
    if (pos(q) == 0x64) {
      CMCONJSW = 1;
      CMCONJWP = q;
      break;
    }
  }
  return R25::Call102A;
}

R25 S70() {
  // A clause of its own after a coordinating word, a comma or a
  // subordinating word, whose noun subject CW agrees with, whether or not
  // CW's verb reading may also take an object (THE DOG SLEEPS AND THE MAN
  // WORKS., THE MAN WORKS AND THE WOMAN DRINKS.).
  uint8_t opener = 0;
  if (subject_before_cw(&opener) && opener >= FW) return R25::VERB;
  if (bit(VBSAVE, B6, 0x03)) return R25::Call102A;
  uint8_t q = prev(CW);
  for (unsigned n = 0; q >= FW && n < 4; ++n, q = prev(q)) {
    if (bpq(q) == 0x04) return R25::Call102A;
    if (pos(q) == 0x64) {
      uint8_t before = prev(q);
      if (bpq(before) != 0x04) return R25::NOUN;
      return same_text(before, CW) ? R25::VERB : R25::UNCHANGED;
    }
  }
  return R25::Call102A;
}

// A comma, coordinator or POS 0xF4 word after CW.
R25 S71() {
  if (pos(WC) == 0x04) return R25::S72;
  if (pos(WC) == 0x64) {
    if (pos(next(WC)) == 0x04) {
      WC = next(WC);
      return R25::S74;
    }
    return R25::S71_4;
  }
  if (prep(WC) || pos(WC) == 0x6C) return comma(WB) ? R25::S76 : R25::NOUN;
  return R25::S71_4;
}

R25 S71_4() {
  if (noun(WA) || pos(WA) == 0x7C) return R25::S69;
  // The second verb of one subject before a comma or a coordinating word
  // (HE RUNS AND WORKS, AND THE CAT SLEEPS.).
  return WA == prev(CW) && verb_before_coordinator() ? R25::VERB : R25::NOUN;
}

// A finite verb in WC.
R25 S72() {
  if (comma(WA) && (hmnum(WC) == 0 || hmnum(WC) == 255)) return R25::VERB;
  if (!comma(WB)) return R25::S74;
  uint8_t k = right_find(WC, [](unsigned w) { return comma(w) || pos(w) == 0x64; });
  if (k) {
    for (WP = next(k); WP <= EOS; WP = next(WP)) {
      if (bpq(WP) == 0x04) return R25::S74;
      if (resolved(WP)) return R25::NOUN;
      if (hmnum(WP) == 25) return R25::S74;
      if (pos(WP) != 0x64) return R25::NOUN;
    }
    return R25::NOUN;
  }
  if (!noun(WA)) return R25::NOUN;
  for (uint8_t q = prev(WA); q >= FW; q = prev(q)) {
    if (hm::verb_stop(q) || comma(q)) return R25::NOUN;
    if (pos(q) == 0x5C) {
      uint8_t after = next(q);
      if (pos(after) != 0x4C) return R25::VERB;
      return A(after)[B134] & B134_PASTAV ? R25::NOUN : R25::UNCHANGED;
    }
  }
  return R25::NOUN;
}

R25 S73() { return noun(WD) ? R25::S73_2 : R25::VERB; }

R25 S73_2() {
  for (uint8_t q = prev(WD); q >= FW; q = prev(q)) {
    if (clause_word(q) || pos(q) == 0xC0 || pos(q) == 0xD0) return R25::VERB;
    if (hm::verb_stop(q)) return R25::NOUN;
    if (pos(q) == 0xD4) {
      uint8_t open = left_find(q, [](unsigned w) { return pos(w) == 0xD0; });
      if (!open) return R25::VERB;
      q = open;
    }
  }
  return R25::VERB;
}

// Two verbs compared: CW's verb reading and the verb in WC.
R25 S74() {
  ANDRES = VBSAVE != NO_WORD ? A(VBSAVE)[B3] & A(WC)[B3] : 0;
  if (!ANDRES) return R25::S75;
  ANDRES = A(VBSAVE)[B2] & A(WC)[B2];
  if (!ANDRES) return R25::S75;
  if (comma(WA)) {
    if (!noun(WD)) return R25::S40;
    if (!(A(WC)[B6] & B6_ATRAN)) return R25::UNCHANGED;
    return next(WC) >= EOS ? R25::NOUN : R25::UNCHANGED;
  }
  if (!comma(WB)) return R25::S40;
  WC = next(WB);
  if (pos(WC) != 0x64) return R25::S40;
  for (uint8_t q = prev(CW); q >= FW; q = prev(q)) {
    if (comma(q)) return R25::S40;
    if (pos(q) == 0x64) return R25::NOUN;
  }
  return R25::S40;
}

R25 S75() {
  for (uint8_t q = prev(CW); q >= FW; q = prev(q))
    if (clause_word(q)) return TRANSOBJSW ? R25::NOUN : R25::S40;
  return R25::NOUN;
}

// A comma and a preposition after CW.
R25 S76() {
  uint8_t c = right_find(WC, comma);
  if (!c) return R25::NOUN;
  WB = next(c);
  if (pos(WB) != 0x64) {
    WP = WB;
    hm025_scan_forward();
    if (SCANANDSW) {
      SCANANDSW = 0;
      WB = next(WP);
    }
  }
  WC = next(WB);
  return R25::S32;
}

// ---- emrt102 and the runner --------------------------------------------------

R25 call102() {
  if (emrt102_call() == 0) return R25::DONE;
  if (restarts == HMRTN025_RESTARTS) {
    dbg_printf("WD %02x: HMRTN025 stops after %u restarts\n", CW, restarts);
    return R25::DONE;
  }
  ++restarts;
  SWA = 1;
  return R25::S1;
}

R25 Call102() { return call102(); }

R25 Call102A() {
  E102ASW = 1;
  return call102();
}

R25 Call102B() {
  E102BSW = 1;
  return call102();
}

R25 NOUN() {
  hm::choose(0x10);
  return R25::DONE;
}

R25 VERB() {
  HMVERB();
  return R25::DONE;
}

R25 INF() {
  HMINF();
  return R25::DONE;
}

R25 UNCHANGED() { return R25::DONE; }

STEP_DISPATCH(R25, R25_STEPS)

const StepProc<R25> r25_proc = step_proc<R25>("HMRTN025", [](R25 l) { return l == R25::DONE; }, R25::DONE);

}  // namespace

const char* hmrtn025_label(int label) { return label_name(static_cast<R25>(label)); }

int hm025_scan_forward() {
  SCANANDSW = 0;
  for (WP = next(WP); WP <= EOS; WP = next(WP)) {
    uint8_t p = pos(WP);
    if (p == 0x5C || p == 0x08 || bpq(WP) == 0x7C || bpq(WP) == 0x04) break;
    if (p == 0x64) SCANANDSW = 1;
    else if (p == 0x60 && SCANANDSW) return 0;
  }
  SCANANDSW = 0;
  return 0;
}

int HMRTN025() {
  restarts = returns40 = 0;
  run_steps(r25_proc, R25::S1);
  return 0;
}
