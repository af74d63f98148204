// HMRTN005: noun, adjective or verb (DOUBLE and its kind). Routines 13 and
// 14 hand such words here too. The first walk decides by the set phrases
// (and a verb request); the second walk by the words around CW, before it
// above all, handing open cases to routine 1, 2, 3 or 38.
//
// Steps S1 to S61. The re-entries to S3 (WB moved right over a closing
// parenthesis or an adverb, S14 and S22) and to S4 (WA moved left over a
// quotation mark or adverbs, S57 and S61) each move a pointer by one word,
// so they end at the sentence's bounds; the step budget ends them
// otherwise. The semantic test of S31 leaves WD holding the same word as
// WC from there on, as the later steps expect.
#include "homograph/ehmrt005.h"

#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "sem_codes.h"
#include "steps.h"

namespace hm005 {
// S3 sets this and S10, S38, S40, S55 and S56 read it. The early exits of S1 and S2 do not touch
// it, so after them it still holds the value of an earlier call.
uint8_t ADJSW = 0;
}  // namespace hm005

using hm005::ADJSW;

namespace {

// This one list feeds both the labels and the dispatcher near the end of the file, so a new step
// needs an entry here and a function of the same name. DONE is listed apart because it ends the
// run and has no function.
#define R5_STEPS(X)                                                                          \
  X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S7) X(S8) X(S9) X(S10) X(S11) X(S12) X(S13) X(S14)   \
  X(S15) X(S16) X(S17) X(S18) X(S19) X(S20) X(S21) X(S22) X(S23) X(S24) X(S25) X(S26) X(S27) \
  X(S28) X(S29) X(S30) X(S31) X(S32) X(S33) X(S34) X(S35) X(S36) X(S37) X(S38) X(S39) X(S40) \
  X(S41) X(S42) X(S43) X(S43_2) X(S43_3) X(S44) X(S45) X(S46) X(S47) X(S48) X(S49) X(S50)    \
  X(S51) X(S52) X(S53) X(S54) X(S55) X(S56) X(S57) X(S58) X(S59) X(S60) X(S61)               \
  X(NOUN) X(ADJ) X(VERB) X(INF) X(TO001) X(TO002) X(TO003) X(TO038) X(NONE)
#define R5_EXITS(X) X(DONE)

STEP_LABELS(R5, R5_STEPS, R5_EXITS)

using namespace hm;
using namespace hm::cls;
// Tests that hm and hm::cls both define (the same ones): the calls mean the class tests.
using hm::cls::modal, hm::cls::noun, hm::cls::number, hm::cls::opener, hm::cls::prep;

bool article(unsigned w) { return pos(w) == 0x3C; }
bool link(unsigned w) { return bit(w, B7, B7_LINK); }
bool double_() { return word_is(CW, "DOUBLE"); }
// The test leaves its answer in the shared switch SWB, so each call overwrites what SWB held
// before.
bool sentence_start() {
  hm_sentence_start_test();
  return SWB;
}

// A backward scan from w: the first word that ends or decides it.
template <typename Stop>
bool back_from(unsigned w, Stop stop) {
  // WP is left on the word found, and the callers go on to read it. Where the stop is opener or
  // verb, a hit that is not an opener means that a verb stands to the left with no opener in
  // between.
  return hm::scan_left(WP, w, stop);
}

R5 S1() {
  if (HM2SW) return R5::S2;
  if (A(CW)[B54] & B54_SETVB) return R5::TO001;
  return hm::set_phrase_noun() ? R5::NOUN : R5::ADJ;
}

// Only WA and WB are set when these tests run. WD and WC get their values in S3 and S4, so a test
// here that needs the second word after CW has to reach it with step from WB.
R5 S2() {
  WA = step(CW, -1);
  WB = step(CW, 1);
  if (document_type == 'L') return R5::TO038;
  if (A(CW)[B54] & B54_SETVB) return R5::TO001;
  if (bit(CW, B12, B12_CVB)) return R5::INF;
  if (bit(CW, B50, B50_QUEST)) return R5::TO038;
  if (bit(WB, B50, B50_QUEST)) return R5::NOUN;
  if (prep(WA)) return R5::TO038;
  if (pos_in(WA, {0x04, 0x40, 0x44}) && number(WB) && pos_in(step(WB, 1), {0x60, 0xCC})) return R5::NOUN;
  if (article(WA) && pos_in(WB, {0xCC, 0x60})) return R5::NOUN;
  return R5::S3;
}

// WD depends on WB, so a step that moves WB and wants the tests repeated must come back here and
// not to S4. ADJSW is 1 only when CW has an adjective reading and the first such reading carries
// bit 0x80 of B134.
R5 S3() {
  WD = step(WB, 1);
  uint8_t a = hm::first_reading(CW, [](unsigned r) { return adj(r); });
  ADJSW = a != NO_WORD && bit(a, B134, 0x80);
  return R5::S4;
}

// WC is taken afresh from WA, which is why the steps that move WA return here. A parenthesis
// before WA is skipped whole: with ( on word 4, ) on word 6 and WA on word 7, WC starts on 6, the
// scan stops with WP on 4, and WC ends on 3. When the opening one is not found, the routine ends
// without choosing a reading.
R5 S4() {
  WC = step(WA, -1);
  if (bpq(WC) == 0x1F) {
    WC = step(WC, -1);
  } else if (pos(WC) == 0xD4) {
    if (!back_from(WC, [](unsigned w) { return pos(w) == 0xD0; })) return R5::NONE;
    WC = step(WP, -1);
  }
  return R5::S5;
}

R5 S5() {
  if (pos_in(WA, {0x08, 0xA8})) return word_begins(WA, "SH") ? R5::TO003 : R5::INF;
  return R5::S6;
}

R5 S6() {
  if (bpq(WA) == 0x08) return R5::INF;
  if (pos_in(WA, {0x40, 0x44, 0x84, 0x88})) return R5::S19;
  if (pos_in(WA, {0x3C, 0x28, 0x20, 0x50, 0x80})) return R5::TO038;
  if (link(WA) || bpq_in(WA, {0x04, 0x48})) return R5::S19;
  if (bpq_in(WA, {0x4C, 0x38})) return R5::S17;
  return R5::S7;
}

R5 S7() {
  if (article(WB)) return R5::S9;
  if (pos(WB) == 0x28 || number(WB)) return R5::TO003;
  if (pos_in(WB, {0x64, 0xF4})) return R5::S8;
  return R5::S10;
}

R5 S8() {
  if (zero(WA) || pos_in(WA, {0x10, 0x3C, 0x28, 0x20, 0x2C, 0xE4, 0xD0})) return R5::S24;
  if (pos(WA) == 0x60) return R5::S45;
  if (!number(WA)) return R5::S11;
  if (hmnum(WD) == 38 || pos_in(WD, {POS_NUM, 0x20, 0x3C, 0x28}))
    return bit(WA, B4, 0x01) ? R5::TO038 : R5::ADJ;
  return R5::S24;
}

// An article after CW: DOUBLE.
R5 S9() {
  if (!double_()) return R5::TO003;
  // DOUBLE becomes a verb only after a plural noun with no verb before it in reach of the scan. In
  // THE UNITS DOUBLE THE LOAD, WA is UNITS and the scan meets no verb, so the answer is VERB; a
  // verb met before any opener gives ADJ.
  if (!noun(WA) || !bit(WA, B4, B4_PLURAL)) return R5::ADJ;
  if (back_from(WA, [](unsigned w) { return opener(w) || verb(w); }) && !opener(WP)) return R5::ADJ;
  return R5::VERB;
}

R5 S10() {
  if (bpq(WB) == 0x14) return R5::NOUN;
  if (pos_in(WB, {0x8C, 0x84})) return R5::TO003;
  if (noun(WA)) {
    if (bit(WA, B3, B3_PA) && bpq(WA) != 0x13) return R5::TO038;
    if (pos_in(WB, {0xCC, 0x50}) && !ADJSW) return R5::TO003;
    return R5::S12;
  }
  if (WB >= EOS && pos(WA) == 0x64) return R5::S45;
  return R5::S11;
}

R5 S11() {
  uint8_t p = pos(WA);
  if (p == POS_NUM || p == 0x4C) return R5::S18;
  if (p == 0x7C) return noun(WB) ? R5::ADJ : R5::TO003;
  if (p == 0x70) return R5::VERB;
  if (p == 0x74) return R5::ADJ;
  if (p == 0x24 || p == 0x78) return R5::S33;
  // The word next to CW is read again because WA may have been moved left by S57 or S61. With a
  // noun on word 7, an adverb on 8 and CW on 9, the first pass has WA on 8; after S61 WA is 7, the
  // neighbour is still the adverb, and the answer is VERB.
  if (p == 0x10) return pos_in(step(CW, -1), {0x30, 0x34}) ? R5::VERB : R5::S12;
  return R5::S13;
}

R5 S12() {
  if (bpq(WA) == 0x10) return R5::S34;
  if (bpq_in(WA, {0x11, 0x12, 0x13})) return R5::S41;
  return R5::S13;
}

R5 S13() {
  if (bpq(WA) == 0xCD) return R5::S49;
  if (pos(WA) == 0xC4) return word_begins(WC, "PROC") ? R5::VERB : R5::S49;
  return R5::S14;
}

R5 S14() {
  if (pos(WA) == 0x34) return R5::S60;
  if (pos(WA) == 0xD0) {
    if (pos(WB) == 0x60) return R5::S24;
    if (noun(WB)) return R5::S52;
    // CW stands alone between parentheses here, so the word after the closing one takes the part
    // of WB and the tests run again with a new WD.
    if (pos(WB) == 0xD4) {
      WB = step(WB, 1);
      return R5::S3;
    }
    return R5::S49;
  }
  return R5::S15;
}

R5 S15() {
  if (pos(WA) == 0x2C) return R5::NOUN;
  if (adv(WA)) return R5::S44;
  if (pos_in(WA, {0x54, 0x58})) return R5::ADJ;
  if (pos_in(WA, {0x64, 0x68})) return R5::S45;
  if (bpq(WA) == 0x5C) return pos(CW) == 0x04 ? R5::S49 : R5::TO038;
  return R5::S16;
}

R5 S16() {
  if (pos(WA) == 0x6C) return R5::S47;
  if (bpq(WA) == 0x69) return R5::S48;
  if (pos(WA) == 0xC8) return R5::S57;
  if (zero(WA) || pos_in(WA, {0xE4, 0xC0})) return R5::S49;
  if (pos(WA) != 0x60) return R5::S42;
  if (noun(WB) || part(WB) || hm_in(WB, {20, 21})) return R5::TO002;  // 16.1
  if (ing(WB)) {                                                     // 16.2
    if (!noun(WD)) return R5::S43_2;
    if (A(WB)[B135]) return R5::TO002;
    return bit(WB, B134, 0x01) || noun(CW) ? R5::TO003 : R5::TO002;
  }
  // A list goes on after CW: WB moves past the comma or coordinator, and past a coordinator that
  // follows it. With a comma on word 6 and AND on 7, WB ends on 8, and that word is compared with
  // WC.
  if (!pos_in(WB, {0x60, 0x64})) return R5::TO003;  // 16.3
  WB = step(WB, 1);
  if (pos(WB) == 0x64) WB = step(WB, 1);
  if (!noun(WB) && !adj(WB)) return R5::TO003;
  return noun(WC) || adj(WC) ? R5::TO038 : R5::TO003;
}

R5 S17() {
  if (WA == FW) return R5::S20;
  if (bpq(WB) == 0x10 || adj(WB)) return R5::ADJ;
  if (!part(WA)) return R5::TO038;
  if (bit(WA, B7, B7_GOA)) {
    if (pos_in(WC, {0x40, 0x44, 0x84})) return R5::ADJ;
    return noun(WC) ? R5::NONE : R5::NOUN;
  }
  if (!prep(WB)) return R5::TO038;
  if (!word_is(WB, "TO") || pos(CW) != 0x20) return R5::NOUN;
  return bit(CW, B9, 0x40) ? R5::ADJ : R5::NOUN;
}

R5 S18() {
  if (part(WB) || hm_in(WB, {20, 21}))
    return pos_in(WD, {0xCC, 0x50, 0x60, 0x3C, 0x28, 0x5C}) ? R5::NOUN : R5::NONE;
  return R5::S19;
}

R5 S19() {
  if (prep(WB)) return bit(WA, B6, B6_ATRAN) ? R5::NOUN : R5::TO038;
  if (ing(WB)) return R5::S58;
  return R5::S20;
}

R5 S20() {
  if (noun(WB)) {
    if (bpq(WB) == 0x1F) return R5::NOUN;
    if (hmnum(WB) != 25) return R5::TO002;
    return art(WD) ? R5::NOUN : R5::TO002;
  }
  return R5::S21;
}

R5 S21() {
  if (adj(WB)) return R5::S32;
  if (hmnum(WB) == 15) return R5::S58;
  if (hmnum(WB) == 32) return hm::resolved(WB) ? R5::ADJ : R5::S25;
  return R5::S22;
}

R5 S22() {
  if (pos(WB) == 0x64) return R5::S24;
  if (hm_in(WB, {3, 25})) return R5::TO038;
  // WA and CW are unchanged on the next pass, but the left tests run again too, since many of them
  // also look at WB.
  if (adv(WB)) {
    WB = step(WB, 1);
    return R5::S3;
  }
  return R5::S23;
}

// A comma after CW counts as closing the link's clause only if the scan to the left reaches an
// opener before it reaches another comma; otherwise the general test of S24 follows.
R5 S23() {
  if (pos(WB) == 0x60 && link(WA) && back_from(WA, [](unsigned w) { return pos(w) == 0x60 || opener(w); }) &&
      pos(WP) != 0x60)
    return R5::S25;
  return R5::S24;
}

// From here to S31 WP stands for the second word after CW as WB now lies. At or beyond EOS there
// is nothing more to test on the right, so the link before CW decides alone.
R5 S24() {
  WP = step(WB, 1);
  if (WP >= EOS) return link(WA) ? R5::S25 : R5::NOUN;
  return R5::S26;
}

// WA is set back to the direct neighbour of CW because earlier steps may have moved it over
// adverbs, and the adverb itself is wanted here. It gives ADJ only when it is marked for
// adjectives and for neither nouns nor verbs; otherwise the reading of CW is left as it stands.
R5 S25() {
  if (pos(CW) == 0x04) return R5::ADJ;
  WA = step(CW, -1);
  if (adv(WA) && bit(WA, B131, B131_ADVADJ) && !bit(WA, B131, B131_ADVNN | B131_ADVVB)) return R5::ADJ;
  return R5::NONE;
}

R5 S26() {
  if (art(WP) || number(WP)) return R5::NOUN;
  if (hmnum(WP) == 9 && !hm::resolved(CW) && link(WA)) return R5::S25;
  return R5::S27;
}

R5 S27() {
  if (verb(WP)) return R5::S28;
  if (link(WA)) return R5::TO038;
  if (!noun(WP)) return R5::S29;
  if (hmnum(WP) == 0) return R5::NOUN;
  return hm_in(WP, {5, 38, 13}) ? R5::S29 : R5::NOUN;
}

R5 S28() {
  if (WC > FW) return R5::TO003;
  if ((zero(WA) || noun(WA)) && !sentence_start()) return R5::TO003;
  return R5::S29;
}

R5 S29() {
  // This is the word after WP, so WD no longer means the word after WB in the rest of this step.
  WD = step(WB, 2);
  if (WD >= EOS) return R5::NOUN;
  if (noun(WD)) {
    if (!adj(WA) && !noun(WA)) return R5::ADJ;
    return noun(CW) ? R5::NOUN : R5::ADJ;
  }
  return R5::S30;
}

R5 S30() {
  if (ing(WP)) return ing(WA) ? R5::NOUN : R5::S31;
  if (adj(WP) || part(WP)) return R5::S31;
  if (!double_()) return R5::NOUN;
  return hmnum(WB) == 45 ? R5::ADJ : R5::NOUN;
}

// The semantic test: CW against the word after WB.
R5 S31() {
  WD = WC;
  WC = WP;
  hm_sem_overlap();
  if (TESTSW) return R5::ADJ;
  if (!noun(WA)) return R5::NOUN;
  // S12 and the steps after it read WC as the word before WA, so it must be put back before going
  // on; the two returns above leave it on WP.
  WC = WD;
  return R5::S12;
}

R5 S32() {
  if (!bit(WB, B134, 0x80)) return R5::ADJ;
  WD = step(WB, 1);
  while (WD <= EOS && adv(WD)) WD = step(WD, 1);
  return pos_in(WD, {0x60, 0x50, 0xCC}) ? R5::NOUN : R5::ADJ;
}

// After a pronoun the verb in WC decides, and words beginning with MA are taken before the general
// test so that B6_GOG cannot send them to the infinitive. LET THEM DOUBLE gives INF when LET
// carries B6_GOI. Without that bit, or when no branch in it applies, the B7 bits choose between
// ADJ and routine 38.
R5 S33() {
  if (pos_in(WB, {0x04, 0x08})) return R5::ADJ;
  if (zero(WC)) return bit(WA, B4, B4_PLURAL) ? R5::TO002 : R5::ADJ;
  if (!pos_in(WC, {0x04, 0x48, 0x38, 0x4C})) return R5::TO003;
  if (bit(WC, B6, B6_GOI)) {
    if (word_begins(WC, "MA")) {
      if (noun(WB)) return R5::TO002;
      return pos(CW) == 0x04 ? R5::TO003 : R5::TO038;
    }
    if (word_begins(WC, "LET") || word_begins(WC, "HELP") || bit(WC, B6, B6_GOG)) return R5::INF;
  }
  if (bit(WC, B7, B7_GOA)) return bit(WC, B7, B7_GOO) ? R5::TO038 : R5::ADJ;
  if (bit(WC, B7, B7_GOO | B7_IOBJ)) return R5::TO038;
  return R5::ADJ;
}

// The walk goes on over several numbers only when WA carries B11_QUAN; without it the first number
// decides at once by the plural bit. With a B11_QUAN noun as WA, an article on word 3 and a number
// on 4, WC goes from 4 to 3 and S55 follows. S35 gets WC on the first word that is not a number.
R5 S34() {
  for (WalkLimit limit{"HMRTN005 numbers before WA"}; limit.step(); WC = step(WC, -1)) {
    if (pos_in(WC, {0x28, 0x50, 0x38, 0x20, 0x3C})) return R5::S55;
    if (!number(WC)) return R5::S35;
    if (bpq(WC) == 0x1D) return R5::S55;
    if (!bit(WA, B11, B11_QUAN)) return bit(WA, B4, B4_PLURAL) ? R5::TO002 : R5::ADJ;
    if (WC == WORD_ZERO) break;
  }
  return R5::S35;
}

R5 S35() {
  // B3 is compared as a whole byte here, so the test fails as soon as another of its bits is set
  // beside 0x40.
  if (link(WC) || bit(WC, B6, B6_ASO) || A(WA)[B3] == 0x40) return R5::TO038;
  if (noun(WC)) return R5::S55;
  if (hm_in(WB, {20, 21})) {
    if (back_from(CW, [](unsigned w) { return opener(w) || verb(w); }) && !opener(WP)) return R5::TO038;
    if (hm::scan_right(WP, WB, [](unsigned w) { return opener(w) || verb(w); }) && !opener(WP))
      return R5::TO038;
    return R5::TO003;
  }
  return R5::S36;
}

R5 S36() {
  if (bpq_in(WB, {0xCC, 0x04})) return R5::NOUN;
  if (bit(WA, B4, 0x01)) return R5::S40;
  if (pos(CW) == 0x04) return R5::VERB;
  return R5::S37;
}

// The clause test.
R5 S37() {
  auto stop = [](unsigned w) { return opener(w) || verb(w); };
  if (back_from(WA, stop) && !opener(WP)) return R5::S40;
  if (hm::scan_right(WP, CW, stop) && !opener(WP)) return R5::S39;
  return R5::S38;
}

R5 S38() {
  if (sentence_start()) return R5::S40;
  return ADJSW ? R5::TO002 : R5::VERB;
}

// A coordinator right before the later verb pairs it with CW. With CW on word 10, AND on 12 and
// that verb on 13, WP is 13, the word before it is 0x64, and CW becomes a verb too.
R5 S39() { return pos(step(WP, -1)) == 0x64 ? R5::VERB : R5::S40; }

R5 S40() {
  if (ADJSW) return R5::ADJ;
  if (pos(WB) == 0x60) return R5::TO003;
  return noun(WB) || adj(WB) ? R5::ADJ : R5::TO038;
}

R5 S41() {
  if (modal(WC)) return R5::INF;
  if (link(WC) || bit(WC, B6, B6_ASO)) return R5::ADJ;
  if (pos(WB) == 0x64) return R5::NOUN;
  if (adj(WB)) return R5::ADJ;
  return R5::S42;
}

R5 S42() {
  if (noun(WB)) return R5::ADJ;
  if (bpq(WB) != 0x04) return R5::S43;
  if (!hm_in(WB, {20, 21})) return R5::NOUN;
  if (!noun(WA)) return R5::TO038;
  // A coordinator before WA with no verb further left stands in for the plural bit: two joined
  // singular nouns pass like one plural noun. Either way the start test still chooses between ADJ
  // and VERB.
  bool skip = pos(WC) == 0x64 && !back_from(WC, verb);
  if (!skip && !bit(WA, B4, B4_PLURAL)) return R5::TO038;
  return sentence_start() ? R5::ADJ : R5::VERB;
}

R5 S43() {
  if (modal(WB)) return R5::NOUN;
  return bpq(WB) == 0x4C ? R5::S43_2 : R5::S43_3;
}

R5 S43_2() { return WD >= EOS || verb(WD) ? R5::ADJ : R5::S43_3; }

R5 S43_3() {
  if (sentence_start()) return R5::NOUN;
  if (WA <= FW) return R5::VERB;
  return noun(WA) ? R5::S34 : R5::TO003;
}

R5 S44() {
  if (bpq(WA) == 0x31 && noun(WC)) return R5::ADJ;
  if (article(WC) || link(WC) || bit(WC, B6, B6_ASO)) return R5::ADJ;
  return R5::S61;
}

// CW is matched with what stands on the other side of the coordinator. WC goes left over adverbs
// only, and the first other word decides or ends the walk: in LARGE AND DOUBLE, WC is the
// adjective LARGE and CW becomes ADJ.
R5 S45() {
  for (WalkLimit limit{"HMRTN005 words before a coordinator"}; limit.step(); WC = step(WC, -1)) {
    if (part(WC) || adj(WC)) return R5::ADJ;
    if (bpq(WC) == 0x48) return R5::TO003;
    if (bpq(WC) == 0x04) {
      if (bit(WC, B2, 0x04)) return R5::TO003;
      return noun(WB) || adj(WB) || ing(WB) ? R5::S52 : R5::S54;
    }
    if (noun(WC) || ing(WC)) return R5::S46;
    if (!adv(WC) || WC == WORD_ZERO) break;
  }
  if (WA > FW) return R5::TO003;
  return sentence_start() ? R5::S46 : R5::VERB;
}

R5 S46() {
  if (noun(WB) || ing(WB)) {
    if (bpq(WB) == 0x1F) return R5::TO003;
    if (pos(WA) != 0x64) return R5::ADJ;
    // The scan looks for the first word of the sentence that is not a number, a format marker or
    // one of two noun classes. If it is of class 0x04, CW is joined to a sentence that opens that
    // way and can become a verb.
    WP = FW;
    while (WP <= EOS && (number(WP) || pos(WP) == 0xE4 || bpq_in(WP, {0x13, 0x1F}))) WP = step(WP, 1);
    if (pos(WP) == 0x04) return pos(CW) == 0x04 || Tst_cat(CW, cat::VERBS) ? R5::VERB : R5::ADJ;
    return R5::TO038;
  }
  return pos(WB) == 0x64 && adj(WD) ? R5::TO038 : R5::TO003;
}

R5 S47() {
  if (word_is(WA, "AS")) return R5::TO038;
  return bpq(WC) == 0x48 ? R5::INF : R5::TO038;
}

// The word after the next coordinator shows what CW is paired with, and CW takes the matching
// reading: NOUN for a noun, and for class 0x04 VERB, or INF when a modal stands in WC. Without a
// coordinator the ordinary tests of S42 apply.
R5 S48() {
  if (!hm::scan_right(WP, WA, [](unsigned w) { return pos(w) == 0x64; })) return R5::S42;
  uint8_t n = step(WP, 1);
  if (noun(n)) return R5::NOUN;
  if (pos(n) != 0x04) return R5::ADJ;
  return modal(WC) ? R5::INF : R5::VERB;
}

R5 S49() {
  if (adj(WB)) return prep(WD) ? R5::NOUN : R5::S50;
  if (hmnum(WB) == 25 && !hm::resolved(WB)) {
    if (pos_in(WD, {0x3C, 0x28, 0x20, POS_NUM, 0x2C})) return R5::NOUN;
    if (noun(WD)) return hmnum(WD) == 0 || hm::resolved(WD) ? R5::NOUN : R5::TO038;
  }
  return noun(WB) || ing(WB) || hm_in(WB, {3, 5}) ? R5::S50 : R5::S54;
}

R5 S50() {
  if (pos(WA) == 0x5C) return R5::S52;
  if (bpq(FW) != 0xE2) {
    if (word_zero()[B45] & 0x10) return R5::S53;
    if (document_type == 'U' && Tst_cat(CW, cat::VERBS)) return R5::S53;
  }
  return R5::S51;
}

// The PROC test on WC: a PROC... word before a number or noun (over a
// parenthesis) gives the verb.
R5 S51() {
  if (number(WC) || noun(WC)) {
    WC = step(WC, -1);
    if (pos(WC) != 0xC4) return R5::S52;
  } else if (pos(WC) != 0xC4) {
    return R5::S52;
  }
  // Each round steps left once and then jumps over one parenthesis group, so several groups in a
  // row are crossed. With PROC on word 4, ( on 5, ) on 7 and the 0xC4 word on 8, WC goes 8, 7, 5,
  // 4 and the answer is VERB. The in_left tests stop it at the left bound.
  for (WalkLimit limit{"HMRTN005 PROC test"}; limit.step();) {
    WC = step(WC, -1);
    if (!in_left(WC)) return R5::S52;
    if (word_begins(WC, "PROC")) return R5::VERB;
    if (pos(WC) != 0xD4) return R5::S52;
    while (in_left(WC) && pos(WC) != 0xD0) WC = step(WC, -1);
    if (!in_left(WC)) return R5::S52;
  }
  return R5::S52;
}

R5 S52() {
  if (bpq(WB) == 0x1F) return R5::NOUN;
  if (bpq(WB) != 0x13 || noun(WD)) return R5::ADJ;
  return noun(CW) ? R5::NOUN : R5::ADJ;
}

// CW becomes the verb unless the words after it already supply one. An opener, comma or
// coordinator ends the search in favour of VERB, and so does the end of the sentence. A class 0x04
// word of number 1 counts only when no preposition stands before it; numbers other than 0, 1 and
// 255 are passed over.
R5 S53() {
  for (WP = step(CW, 1); WP <= EOS; WP = step(WP, 1)) {
    if (opener(WP) || pos_in(WP, {0x64, 0x60})) return R5::VERB;
    if (modal(WP)) return R5::S52;
    if (bpq(WP) != 0x04) continue;
    if (hm_in(WP, {0, 255})) return R5::S52;
    if (prep(step(WP, -1)) || hmnum(WP) != 1) continue;
    return R5::S52;
  }
  return R5::VERB;
}

R5 S54() {
  if (word_is(WB, "OF")) return R5::NOUN;
  if (!pos_in(WB, {0x60, 0x64})) return R5::TO003;
  if (hmnum(WD) == 2) return R5::TO002;
  if (bpq(WD) == 0x04) {
    if (hm_in(WD, {0, 1})) return R5::VERB;
    if (hm_in(WD, {20, 21})) return R5::TO038;
  }
  return adj(WD) ? R5::TO038 : R5::TO003;
}

R5 S55() {
  if (!bit(WA, B4, 0x01)) return R5::S56;
  if (ing(WB)) return art(WD) ? R5::NOUN : R5::ADJ;
  if (noun(WB)) {
    if (bpq(WB) == 0x1F) return R5::NOUN;
    if (bpq(WB) == 0x13 || hmnum(WB) != 25) return R5::TO003;
    return art(WD) ? R5::NOUN : R5::TO003;
  }
  if (!prep(WB)) return R5::NOUN;
  return ADJSW ? R5::S37 : R5::NOUN;
}

R5 S56() {
  if (ADJSW) return R5::S37;
  if (pos_in(WB, {0x04, 0x08})) return R5::NOUN;
  if (ing(WB)) return R5::ADJ;
  if (!noun(WB)) return R5::TO003;
  if (!bit(WA, B4, B4_PLURAL)) return R5::NOUN;
  WD = step(WB, 1);
  if (pos_in(WD, {0x40, 0x04, 0x08})) return R5::ADJ;
  if (pos(CW) == 0x04) return R5::S37;
  // The preposition is looked for among three words at most, and WP stays on it so that the word
  // before it can be tested for the plural bit.
  if (hm::scan_left(WP, WA, prep, 3) && !bit(step(WP, -1), B4, B4_PLURAL)) return R5::ADJ;
  return R5::S37;
}

R5 S57() {
  WA = step(WA, -1);
  return R5::S4;
}

R5 S58() {
  WD = step(WB, 1);
  if (pos_in(WD, {0x28, 0x3C, POS_NUM})) return R5::NOUN;
  if (pos_in(WD, {0x04, 0x40, 0x08})) return R5::ADJ;
  if (pos_in(WD, {0xCC, 0x50, 0x60})) {
    if (!noun(CW)) return R5::ADJ;
    return back_from(CW, [](unsigned w) { return bit(w, B6, B6_GOG); }) ? R5::NOUN : R5::ADJ;
  }
  return R5::S59;
}

R5 S59() {
  if (bpq(WB) != 0x4C) return R5::S20;
  if (noun(WD)) {
    while (WD < EOS && noun(step(WD, 1))) WD = step(WD, 1);
    if (!bit(WD, B11, B11_MS) && !bit(WD, B4, B4_PLURAL)) return R5::ADJ;
  }
  if (bit(WB, B134, 0x01)) return R5::NOUN;
  if (pos(CW) != 0x04) return R5::NONE;
  // B55 holds the first further reading of CW, and 0 means there is none, so it must be tested
  // before it is used as an index.
  uint8_t further = A(CW)[B55];
  return further && adj(further) ? R5::ADJ : R5::NOUN;
}

R5 S60() {
  // Whichever comes first to the left of CW, a class 0x04 word or a modal, is taken as its
  // partner: the modal needs an infinitive after it.
  if (bpq(WC) == 0x65 && back_from(CW, [](unsigned w) { return bpq(w) == 0x04 || modal(w); }))
    return bpq(WP) == 0x04 ? R5::VERB : R5::INF;
  return R5::S61;
}

// WB and WD are unaffected by this move, so S4 is early enough to return to. After a coordinator
// the walk also crosses commas and further adverbs, and in_left keeps it inside the sentence.
R5 S61() {
  if (pos(WC) == 0x64) {
    WA = step(WC, -1);
    while (in_left(WA) && (adv(WA) || pos(WA) == 0x60)) WA = step(WA, -1);
  } else {
    WA = step(WA, -1);
  }
  return R5::S4;
}

R5 NOUN() {
  hm::choose(0x10);
  return R5::DONE;
}

R5 ADJ() {
  HMADJ();
  return R5::DONE;
}

R5 VERB() {
  HMVERB();
  return R5::DONE;
}

R5 INF() {
  HMINF();
  return R5::DONE;
}

R5 TO001() {
  hm_handover(HMRTN001);
  return R5::DONE;
}

R5 TO002() {
  hm_handover(HMRTN002);
  return R5::DONE;
}

R5 TO003() {
  hm_handover(HMRTN003);
  return R5::DONE;
}

R5 TO038() {
  hm_handover(HMRTN038);
  return R5::DONE;
}

// Ends the run with no choice and no handover, so CW keeps the reading it has.
R5 NONE() { return R5::DONE; }

STEP_DISPATCH(R5, R5_STEPS)

const StepProc<R5> r5_proc = step_proc<R5>("HMRTN005", [](R5 l) { return l == R5::DONE; }, R5::DONE);

}  // namespace

const char* hmrtn005_label(int label) { return label_name(static_cast<R5>(label)); }

// The return value is always 0; the outcome is the reading chosen for CW or the handover made by
// the last step.
int HMRTN005() {
  run_steps(r5_proc, R5::S1);
  return 0;
}
