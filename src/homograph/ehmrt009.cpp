// HMRTN009: adverb, adjective or verb form for degree and direction words
// (EVEN, FURTHER, LAST, RIGHT, FAST, FORWARD ...). Routines 14 and 15 hand
// such words here too. The first walk decides by the requests alone (the
// adjective without one); the second walk by the words around CW, handing
// open cases to routine 1, 2 or 57.
//
// Steps S1 to S36. The re-entries to S3 (from S24 with WB moved right, from
// S27 with WA moved left) and to S30 (from S33 with WC moved left) each
// move a pointer by one word, so they end at the sentence's bounds; the
// step budget ends them otherwise. S19 falls into the adverb tests of S20
// even though WA is then no adverb: its open cases go on there.
#include "homograph/ehmrt009.h"

#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "steps.h"

namespace {

using namespace hm;
using namespace hm::cls;
// hm::cls repeats five word-class tests of hm under the same names; these
// lines pick one of each pair.
using hm::cls::modal;
using hm::cls::noun;
using hm::cls::number;
using hm::cls::opener;
using hm::cls::prep;

// Each label here needs a step function of the same name below, since this one list goes both to
// the label macro and to the dispatch. A new step is added in both places.
#define R9_STEPS(X)                                                                            \
  X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S7) X(S8) X(S9) X(S10) X(S11) X(S12) X(S13) X(S14)   \
  X(S15) X(S16) X(S18) X(S19) X(S20) X(S21) X(S22) X(S23) X(S24) X(S25) X(S26) X(S27)         \
  X(S28) X(S29) X(S30) X(S31) X(S32) X(S33) X(S33_3) X(S33_4) X(S34) X(S35) X(S36)          \
  X(ADV) X(ADJ) X(VERB) X(INF) X(TO001) X(TO002) X(TO057) X(NONE)
// DONE is kept apart because it has no step function: it is the label that ends the run.
#define R9_EXITS(X) X(DONE)

STEP_LABELS(R9, R9_STEPS, R9_EXITS)

bool even() { return word_is(CW, "EVEN"); }
bool further() { return word_is(CW, "FURTHER"); }
// The words a backward scan from w looks at: w - 1 down to FW.

R9 S1() {
  if (HM2SW) return R9::S2;
  // The verb request is tested before the adverb request, so a word carrying both goes to routine
  // 1. S2 keeps the same order.
  if (A(CW)[B54] & B54_SETVB) return R9::TO001;
  return A(CW)[B54] & B54_SETADV ? R9::ADV : R9::ADJ;
}

R9 S2() {
  WA = step(CW, -1);
  WB = step(CW, 1);
  WC = step(WA, -1);
  // This comes before the request tests, so in a document of type L even a word with a verb or
  // adverb request becomes the adjective.
  if (document_type == 'L') return R9::ADJ;
  // S15 only ever sets this flag and S18 acts on it. Without the reset, a coordinator kept for an
  // earlier word could send S18 to a stale CONJWP. Re-entries to S3 do not pass here, so the flag
  // survives them.
  CONJSW = 0;
  if (A(CW)[B54] & B54_SETVB) return R9::TO001;
  if (A(CW)[B54] & B54_SETADV) return R9::ADV;
  if (bit(CW, B12, B12_CVB)) return R9::INF;
  if (bit(CW, B50, B50_QUEST)) return R9::TO057;
  // A parenthesis right after CW is jumped over, so that the tests on WB see the word behind it.
  // With the closing one at word 9, WB becomes word 10; with none up to EOS, WB is put just past
  // EOS.
  if (pos(WB) == 0xD0) {
    uint8_t close = hm::closing_paren(step(WB, 1));
    WB = close <= EOS ? step(close, 1) : static_cast<uint8_t>(EOS + 1u);
  }
  return R9::S3;
}

R9 S3() {
  // WD is derived afresh on each entry because S24 comes back with WB moved. WC is not, so a step
  // that moves WA must set WC too, as S27 does.
  WD = step(WB, 1);
  if (even() && (word_is(WB, "MORE") || word_is(WB, "LESS"))) return R9::ADV;
  if ((even() || further()) && art(WB)) {
    if (bpq_in(WA, {0x04, 0x48, 0x38, 0x4C}) || pos(WA) == 0x5C) return R9::ADV;
    if (zero(WA) || pos_in(WA, {0x64, 0xE4})) return even() ? R9::ADV : R9::S13;
  }
  return R9::S4;
}

// The first matching class wins, so the order matters: a WA with pos 0x38 goes to routine 57
// before the bpq test for 0x38 can send it to S36. Only EVEN takes the detour through S8, which
// returns to S5 if it finds nothing.
R9 S4() {
  uint8_t p = pos(WA);
  if (p == 0x08 || p == 0xA8 || bpq(WA) == 0x08) return R9::S7;
  if (pos_in(WA, {0x54, 0x58, 0x8C})) return R9::S9;
  if (pos_in(WA, {0x3C, 0x28, 0x80, 0x2C})) return R9::ADJ;
  if (number(WA)) return R9::TO057;
  if (prep(WA)) return R9::S14;
  if (pos_in(WA, {0x20, 0x38, 0x4C})) return R9::TO057;
  if (bpq_in(WA, {0x04, 0x48, 0x38})) return R9::S36;
  if (adv(WA)) return R9::S20;
  if (p == 0x64 || p == 0x6C) return R9::S30;
  if (bpq(WA) == 0x68) return R9::S31;
  if (bpq(WA) == 0x69) return R9::S34;
  return even() ? R9::S8 : R9::S5;
}

R9 S5() {
  if (zero(WA) || pos_in(WA, {0xE4, 0xC0, 0xC4, 0x5C, 0x7C})) return R9::S11;
  if (pos(WA) == 0x24 || noun(WA)) return R9::S15;
  if (pos_in(WA, {0x70, 0x78})) return R9::S25;
  if (pos(WA) == 0x74) return R9::S27;
  if (pos_in(WB, {0x08, 0x40, 0x84, 0x88, 0x8C, 0x44})) return R9::ADV;
  if (bpq(WB) == 0x04) return R9::S10;
  if (pos(WB) == 0x64) return R9::S24;
  // One of the two cases, with the one in S6, that end the routine with neither a reading chosen
  // nor a handover.
  if (prep(WB) && pos(WA) == 0xD0) return R9::NONE;
  return R9::S6;
}

R9 S6() {
  if (noun(WB)) return R9::ADJ;
  if (number(WB)) return R9::TO057;
  if (pos(WA) != 0x60) return R9::NONE;
  if (pos_in(WB, {0x60, 0x64})) {
    if (adv(WC)) return R9::ADV;
    if (pos(WC) == 0x64) return R9::S11;
  }
  return R9::TO002;
}

// The homograph number of WB decides whether CW stays the infinitive. Number 25 gives the
// infinitive at once, being above 19; number 1 gives the adverb; an unresolved number 3 gives the
// adverb for FURTHER through its first letters.
R9 S7() {
  uint8_t n = hmnum(WB);
  if (n == 0 || n > 19) return R9::INF;
  if (n == 1 || bit(WB, B54, B54_SETVB)) return R9::ADV;
  if (hm::resolved(WB)) return R9::INF;
  if (adv(CW) || word_begins(CW, "EV") || word_begins(CW, "FUR")) return R9::ADV;
  return R9::INF;
}

// The clause test of EVEN.
R9 S8() {
  auto verb = [](unsigned w) { return bpq(w) == 0x04 || modal(w); };
  auto stop = [&](unsigned w) { return opener(w) || verb(w); };
  // Each scan stops at the nearest opener or verb, and WP is left there, so a verb counts only if
  // no opener stands between it and CW.
  if (hm::scan_right(WP, CW, stop) && verb(WP)) return R9::S35;
  if (hm::scan_left(WP, CW, stop) && verb(WP)) return R9::S35;
  // Reached when neither side had a verb in reach. This scan passes over modals and takes THAT as
  // a stop as well; a stop other than a verb leads to S35 only if WA is word zero or itself a
  // clause word.
  if (hm::scan_right(WP, CW, [](unsigned w) {
        return bpq(w) == 0x04 || pos_in(w, {0x7C, 0x5C}) || word_is(w, "THAT");
      }) &&
      bpq(WP) != 0x04)
    return zero(WA) || pos_in(WA, {0x5C, 0x7C}) ? R9::S35 : R9::S5;
  return R9::S5;
}

R9 S9() {
  if (!even() && !further()) return R9::TO057;
  if (pos_in(WB, {0x38, 0x88}) || hm_in(WB, {20, 21})) return R9::ADV;
  return R9::TO057;
}

R9 S10() { return hm_in(WB, {20, 21}) || even() ? R9::ADV : R9::S6; }

R9 S11() {
  if (further()) return R9::S12;
  // This stands before the test for LAST, so LAST with an article or number at WB becomes a verb
  // form and does not reach S12.
  if (art(WB) || number(WB)) return R9::VERB;
  if (word_is(CW, "LAST")) return R9::S12;
  if (!word_is(CW, "RIGHT")) return R9::TO002;
  return prep(WB) ? R9::ADV : R9::TO002;
}

// FURTHER and LAST before a run of nouns and verb-like words.
R9 S12() {
  if (pos_in(WB, {0x60, 0x70, 0x78, 0x40})) return R9::ADV;
  // WB itself is the cursor. Nouns without the plural or B11_MS bit are passed, as are verb-like
  // words numbered 20 or 21, and those numbered 3 or 5 unless their further noun reading has
  // B11_MS. Another verb gives the adverb; a word of another class ends the run undecided.
  for (WalkLimit limit{"HMRTN009 words after CW"}; limit.step(); WB = step(WB, 1)) {
    if (noun(WB)) {
      if (bit(WB, B4, B4_PLURAL) || bit(WB, B11, B11_MS)) return R9::ADJ;
      continue;
    }
    if (pos(WB) == 0x04) {
      if (hmnum(WB) == 25) return R9::ADJ;
      if (hm_in(WB, {3, 5})) {
        uint8_t n = hm::first_further_reading(WB, [](unsigned r) { return noun(r); });
        if (n != NO_WORD && bit(n, B11, B11_MS)) return R9::ADJ;
        continue;
      }
      if (hm_in(WB, {20, 21})) continue;
      return R9::ADV;
    }
    break;
  }
  // The loop has moved WB, so it is put back to the word after CW for the tests below. WD still
  // holds what S3 derived.
  WB = step(CW, 1);
  if (art(WB) || number(WB)) return R9::S13;
  if (!ing(WB)) return R9::TO002;
  return bpq_in(WD, {0x10, 0x50, 0x04, 0x08}) ? R9::ADJ : R9::TO002;
}

// If a verb or modal follows WB before the next opener, the clause has its verb and CW is the
// adverb. If an opener comes first, or nothing is found, CW is taken as the verb.
R9 S13() {
  if (hm::scan_right(WP, WB, [](unsigned w) { return opener(w) || bpq(w) == 0x04 || modal(w); }) &&
      !opener(WP))
    return R9::ADV;
  return R9::VERB;
}

R9 S14() {
  if (!ing(WB) || prep(WD)) return R9::ADJ;
  if (pos_in(WD, {0x2C, 0x28, 0x3C}) || bit(WB, B134, 0x01)) return R9::ADV;
  return R9::ADJ;
}

// WA a pronoun or a noun: the backward scan for its verb; a coordinator on
// the way is kept in CONJSW and CONJWP and the scan goes on.
R9 S15() {
  if (modal(WC)) return R9::INF;
  if (pos(WB) == 0x64) return R9::S24;
  // The opener test comes first, so the scan stays inside the clause. A later coordinator
  // overwrites CONJWP, which thus ends as the leftmost one passed. On a verb, WP stays on it for
  // S16 to read.
  for (WP = step(WA, -1); in_left(WP); WP = step(WP, -1)) {
    if (opener(WP)) return R9::S19;
    if (bit(WP, B7, B7_GOA)) return R9::ADJ;
    if (pos(WP) == 0x04) return R9::S16;
    if (pos_in(WP, {0x08, 0x38, 0x4C})) return R9::ADV;
    if (pos(WP) == 0x64) {  // S17
      CONJSW = 1;
      CONJWP = WP;
    }
  }
  return R9::S19;
}

R9 S16() {
  // For FURTHER after a pronoun, the ending of the pronoun decides: SOMETHING FURTHER gives the
  // adjective, a pronoun with another ending the adverb.
  if (word_begins(CW, "FUR") && bit(WP, B6, 0x0C) && pos(WA) == 0x24)
    return word_ends(WA, "THING") ? R9::ADJ : R9::ADV;
  return R9::S18;
}

R9 S18() {
  if (!CONJSW) return R9::TO057;
  // Looks for a plural noun strictly between the coordinator and CW: with CONJWP at 4 and CW at 8,
  // words 5 to 7. Reaching CW means there is none, and routine 57 decides.
  unsigned w = step(CONJWP, 1);
  while (w < CW && w <= EOS && !(noun(w) && bit(w, B4, B4_PLURAL))) w = step(w, 1);
  if (w >= CW || w > EOS) return R9::TO057;
  return pos(WB) == 0x64 ? R9::ADV : R9::S19;
}

R9 S19() {
  if ((noun(WB) || adj(WB) || hm_in(WB, {3, 5, 25})) && pos_in(WD, {0x5C, 0x7C, 0xCC}))
    return R9::VERB;
  if (!pos_in(WB, {0x50, 0x60, 0xCC})) return R9::TO002;
  // Searches the readings of CW itself, not the words around it. The adverb tests go on only when
  // CW has a verb reading and that reading lacks B6_ATRAN.
  uint8_t verb = hm::first_reading(CW, [](unsigned r) { return pos(r) == 0x04; });
  if (verb == NO_WORD || bit(verb, B6, B6_ATRAN)) return R9::ADV;
  return R9::S20;
}

R9 S20() {
  if (modal(WC)) return R9::S7;
  // The two B131 bits of WA sort the cases: without B131_ADVADJ the words further left decide,
  // with it alone the word after CW does, and with both routine 2 does. AS and SO are taken out
  // before the second bit is read.
  if (!bit(WA, B131, B131_ADVADJ)) return R9::S21;
  if (word_is(WA, "AS") || word_is(WA, "SO")) return R9::S23;
  if (!bit(WA, B131, B131_ADVVB)) return R9::S22;
  return R9::TO002;
}

R9 S21() {
  // The opener is tested again on each result because a word can match both an opener and one of
  // the listed classes; the opener then wins and gives the verb.
  if (!hm::scan_left(WP, WA, [](unsigned w) {
        return opener(w) || pos_in(w, {0x60, 0x04, 0x38, 0x4C, 0x40, 0x08});
      }))
    return R9::VERB;
  if (pos_in(WP, {0x04, 0x38, 0x4C}) && !opener(WP)) return R9::ADV;
  if (pos(WP) == 0x40 && !opener(WP)) return R9::ADJ;
  if (modal(WP) && !opener(WP)) return R9::INF;
  return R9::VERB;
}

R9 S22() { return pos_in(WB, {0xCC, 0x5C, 0x7C, 0x50}) ? R9::ADV : R9::ADJ; }

// AS, SO: five words back for a verb that takes an adjective.
R9 S23() {
  // A coordinator stops the scan too, but then counts as no verb found, so a verb beyond it cannot
  // make CW an adjective.
  if (hm::scan_left(WP, WA, [](unsigned w) { return pos(w) == 0x64 || bit(w, B6, 0x0E); }, 5) &&
      pos(WP) != 0x64)
    return bit(WP, B7, 0x60) || pos_in(WP, {0x54, 0x58}) ? R9::ADJ : R9::ADV;
  return R9::ADV;
}

R9 S24() {
  if (adv(WD)) return R9::ADV;
  if (bpq(WD) == 0x04 || modal(WD) || hm_in(WD, {2, 3, 5})) return R9::S15;
  if (hmnum(WD) == 25) return R9::TO057;
  // An unresolved word numbered 80 after the coordinator is skipped and the tests start again
  // behind it: with WB at 6 and WD at 7, WB becomes 8.
  if (hmnum(WD) == 80 && !hm::resolved(WD)) {
    WB = step(WD, 1);
    return R9::S3;
  }
  return R9::S15;
}

// The IT test of S25.
R9 it_test() { return word_is(WA, "IT") ? R9::ADV : R9::S26; }

R9 S25() {
  if (modal(WC)) return R9::INF;
  if (pos(WA) == 0x70) {
    if (bpq(WC) == 0x65 && pos_in(step(WC, -1), {0x70, 0x78})) return R9::S26;
    // The ending covers both HE and SHE.
    return word_ends(WA, "HE") ? R9::ADV : R9::S26;
  }
  if (zero(WC) || pos_in(WC, {0x60, 0x5C, 0xE4}) || bpq(WC) == 0x7C) return it_test();
  return R9::S27;
}

R9 S26() {
  if (even() || further()) {
    if (hmnum(WB) == 25) return R9::VERB;
    // A finite verb or modal among the readings of WB is enough for the adverb, even if WB is not
    // yet resolved to it. Number 25 is settled before this and gives the verb.
    uint8_t v = hm::first_reading(WB, [](unsigned r) { return bpq(r) == 0x04 || modal(r); });
    return v != NO_WORD ? R9::ADV : R9::VERB;
  }
  return bpq(WB) == 0x04 && hm_in(WB, {0, 1}) ? R9::ADV : R9::VERB;
}

R9 S27() {
  WP = step(WC, -1);
  if (pos(WC) == 0x64) {
    if (!(noun(WP) || pos_in(WP, {0x74, 0x78}))) return it_test();
    // WA is joined by a coordinator to an earlier noun or pronoun, so the governing verb is sought
    // left of that one. If found, it becomes WC, the word S28 tests; if a preposition comes first,
    // the tests restart from the word before it.
    for (uint8_t w = step(WP, -1); in_left(w); w = step(w, -1)) {
      if (bit(w, B6, 0x0C)) {
        WC = w;
        return R9::S28;
      }
      if (prep(w)) {
        WA = step(w, -1);
        WC = step(WA, -1);
        return R9::S3;
      }
    }
    return it_test();
  }
  // Steps over a prepositional phrase: with the preposition at word 5 and WA at 6, WA becomes 4
  // and WC 3.
  if (prep(WC)) {
    WA = step(WC, -1);
    WC = step(WA, -1);
    return R9::S3;
  }
  return R9::S28;
}

// The government test on the verb WC.
R9 S28() {
  bool goi = bit(WC, B6, B6_GOI), goo_iobj = bit(WC, B7, B7_GOO | B7_IOBJ);
  if (art(WB) || number(WB)) return R9::INF;
  if (hm_in(WB, {3, 25, 2, 5, 14, 15}) || pos_in(WB, {0x10, 0x20, 0x4C, 0x38})) {
    // With both properties set, the verb leaves two forms open, and the present reading of CW tips
    // it: the infinitive if that is a verb, otherwise the adjective.
    if (goi) return !goo_iobj || bpq(CW) == 0x04 ? R9::INF : R9::ADJ;
    return goo_iobj ? R9::ADJ : R9::ADV;
  }
  if (!pos_in(WB, {0xCC, 0x50, 0x60, 0x5C})) return R9::ADV;
  if (bit(WC, B7, B7_GOA)) {
    if (!goi || even()) return R9::ADJ;
    return word_is(CW, "RIGHT") || word_is(CW, "FAST") || adv(CW) ? R9::ADV : R9::ADJ;
  }
  return !goi || word_begins(CW, "F") || even() ? R9::ADV : R9::INF;
}

R9 S29() { return CW == EOS ? R9::ADJ : R9::ADV; }

R9 S30() {
  if (bpq(WB) == 0x04 && hm_in(WB, {0, 1})) return R9::ADV;
  if (hm_in(WB, {3, 5}) && even()) return noun(WC) || adj(WC) || adv(WC) ? R9::S31 : R9::ADV;
  if (pos(WC) == 0x04 || bpq(WC) == 0x48) return R9::TO001;
  return R9::S31;
}

R9 S31() {
  auto form = [](unsigned w) { return ing(w) || pos_in(w, {0x38, 0x20}) || hm_in(w, {20, 21}); };
  // Asks for like forms on both sides, as in an ING form, coordinator, CW, ING form, with no noun
  // after them. The nearest listed word to the left must then be 0x40 or 0x44; a verb or clause
  // word met first rules the adverb out.
  if (form(WC) && form(WB) && !noun(WD) &&
      hm::scan_left(WP, WC, [](unsigned w) { return pos_in(w, {0x04, 0x7C, 0x5C, 0x60, 0x40, 0x44}); }) &&
      pos_in(WP, {0x40, 0x44}))
    return R9::ADV;
  return R9::S32;
}

R9 S32() {
  if (pos(WA) == 0x6C) return R9::S29;
  // A linking verb in the same clause makes CW its adjective; an opener met first means that the
  // verb belongs to another clause.
  if (hm::scan_left(WP, WA, [](unsigned w) { return opener(w) || bpq(w) == 0x04; }) && !opener(WP) &&
      bit(WP, B7, B7_LINK))
    return R9::ADJ;
  return R9::S33;
}

R9 S33() {
  if (pos(WC) == 0x60) {
    // Only WC moves, while WA and WB stay, so the next pass through S30 differs just in its tests
    // on WC.
    WC = step(WC, -1);
    return R9::S30;
  }
  if (ing(WC) && adv(CW) && (ing(WB) || noun(WB) || prep(WB))) return R9::ADV;
  if (!even()) return R9::S33_4;
  if (adj(WB)) return R9::ADV;
  if (hmnum(WB) != 38) return R9::S33_3;
  if (noun(WC) || adj(WC)) return R9::ADV;
  if (hm::scan_left(WP, CW, [](unsigned w) { return opener(w) || bpq(w) == 0x04 || pos_in(w, {0x08, 0x48}); }) &&
      !opener(WP))
    return R9::S33_3;
  return R9::S33_4;
}

R9 S33_3() { return art(WB) || noun(WB) || pos(WB) == 0x5C ? R9::ADV : R9::TO001; }

R9 S33_4() {
  if (WB == EOS || noun(WB) || adj(WB) || ing(WB)) return R9::TO002;
  return pos(WB) == 0x04 ? R9::ADV : R9::TO001;
}

// The order carries the decision once a coordinator follows CW: WC as a verb or one of its listed
// forms is read before WD, and a modal at WC counts only when WD settles nothing.
R9 S34() {
  if (noun(WB) || adj(WB)) return R9::ADJ;
  if (pos(WB) != 0x64) return R9::TO057;
  if (pos_in(WC, {0x40, 0x44, 0x84, 0x88})) return R9::ADJ;
  if (pos_in(WC, {0x04, 0x38, 0x4C})) return R9::ADV;
  if (adj(WD)) return R9::ADJ;
  if (pos(WD) == 0x04) return R9::VERB;
  return modal(WC) ? R9::INF : R9::ADV;
}

R9 S35() { return art(WB) || noun(WB) || pos(WB) == 0x5C || word_is(WB, "AS") ? R9::ADV : R9::TO057; }

R9 S36() {
  if (!(adv(WB) || prep(WB) || pos(WB) == 0x5C)) return R9::TO057;
  if (!bit(WA, B7, B7_LINK)) return R9::ADV;
  // Among linking verbs, those beginning with LO are singled out for LOOK FORWARD, where CW is an
  // adverb; LOOK with another word still gives the adjective.
  if (!word_begins(WA, "LO")) return R9::ADJ;
  return word_begins(CW, "FORW") ? R9::ADV : R9::ADJ;
}

R9 ADV() {
  hm::choose(0x30);
  return R9::DONE;
}

R9 ADJ() {
  HMADJ();
  return R9::DONE;
}

R9 VERB() {
  HMVERB();
  return R9::DONE;
}

R9 INF() {
  HMINF();
  return R9::DONE;
}

R9 TO001() {
  hm_handover(HMRTN001);
  return R9::DONE;
}

R9 TO002() {
  hm_handover(HMRTN002);
  return R9::DONE;
}

R9 TO057() {
  hm_handover(HMRTN057);
  return R9::DONE;
}

// Ends the run without calling a chooser or another routine, so this routine makes no choice for
// CW.
R9 NONE() { return R9::DONE; }

STEP_DISPATCH(R9, R9_STEPS)

const auto r9_proc = step_proc<R9>("HMRTN009", [](R9 l) { return l == R9::DONE; }, R9::DONE);

}  // namespace

const char* hmrtn009_label(int label) { return label_name(static_cast<R9>(label)); }

// The run must begin at S1: S2 sets WA, WB and WC, which the later steps read without checking.
// The outcome lies in the reading chosen or the handover made; the return value is always 0.
int HMRTN009() {
  run_steps(r9_proc, R9::S1);
  return 0;
}
