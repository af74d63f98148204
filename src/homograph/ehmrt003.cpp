// HMRTN003: the general routine for words that can be a noun or a verb
// (WORK, COST, NEED, MARCH ...). It chooses the noun, the finite verb or the
// infinitive, hands the word to routine 1 or 38, or asks emrt103, which
// either decides or moves WA and asks for the tests to run again. The noun
// is the default: in the first walk, in lexicon runs and where no path finds
// verb evidence.
//
// Steps: E1 to E4 the entry (E2 the dispatch of a repeat run); Row1 to
// Row31 the left-context rows with the tests NEED, ADJ, HELP, ING, NOR,
// PRON, WH and ADV; the noun test, plural step, phrase scan (word step, end
// step), preposition step, noun-before step and number test (Num1 to Num8);
// the government test G1 to G10 with its transitive branch T1 to T9 and the
// governing-word scan Gws; the sentence-start test, object test, left scan
// L1 to L6, forward verb scan F2 to F9, verb check, pair test P1 to P5,
// right test and clause test C1 to C8. Scans keep their cursor in WP.
// emrt103 is reached through one call point (Call103).
#include "homograph/ehmrt003.h"

#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "messages.h"
#include "sem_codes.h"
#include "steps.h"

// Set when the subject before CW counts as singular (the noun test, or TestING in its place) and
// cleared in E3, so it outlasts a repeat run. PluralStep looks further left only when it is set;
// G6, T6, F3 and Gws5 take a different way because of it.
uint8_t SGNOUNSW = 0;
// Set by GovNP, the entry to the government test for a noun phrase already accepted as it stands.
// Three later places read it: Prep3 then goes on to L3, F2 settles on the verb, and the causative
// test skips its step 2.
uint8_t NPSW = 0;
// Set by L4Scan when the words right of CW show no verb. Gws1 then lets the document type decide
// and does not start the scans again.
uint8_t NOVERBSW = 0;
// Set by Gws3 when a finite verb stands left of a coordinator that itself stands left of CW. It
// has meaning only together with CONJSW, and Gws5 and F2 test both.
uint8_t CONJVBSW = 0;
// Answer of the last causative test: 0 when the verb governs CW, 1 when it does not.
uint8_t NOTCAUSSW = 0;

namespace {

// The list feeds both the labels and the dispatch, so a new step needs its name here and a
// function of the same name that takes no argument and returns the next step. Helpers with an
// argument, such as T8 and noun_test_with, return a step but are not steps and stay out of the
// list.
#define R3_STEPS(X)                                                                         \
  X(E1) X(E2) X(E3) X(E4)                                                                   \
  X(Row1) X(Row2) X(Row3) X(Row4) X(Row5) X(Row6) X(Row7) X(Row8) X(Row9) X(Row10)          \
  X(Row11) X(Row12) X(Row13) X(Row14) X(Row15) X(Row16) X(Row17) X(Row18) X(Row19) X(Row20) \
  X(Row21) X(Row22) X(Row23) X(Row24) X(Row25) X(Row26) X(Row27) X(Row28) X(Row29) X(Row30) \
  X(Row31)                                                                                  \
  X(TestNEED) X(TestADJ) X(TestHELP) X(TestING) X(TestNOR) X(TestPRON) X(ObjectStep)        \
  X(TestWH) X(TestADV)                                                                      \
  X(NounTest) X(PluralStep) X(PhraseScan) X(Phrase1) X(WordStep) X(WordStepVerb) X(EndStep) \
  X(PrepStep) X(Prep1) X(Prep2) X(Prep3) X(NounBefore)                                      \
  X(Num1) X(Num5) X(Num6) X(Num7) X(Num8)                                                   \
  X(GovNP) X(G1) X(G3) X(G4) X(G5) X(G6) X(G7) X(G8) X(G9) X(G10)                           \
  X(T1) X(T2) X(T3) X(T4) X(TStart) X(T5) X(T5Scan) X(T6) X(T7) X(T9) X(Subject)           \
  X(Gws1) X(Gws2) X(GwsScan) X(Gws3) X(Gws4) X(Gws5) X(Gws6)                                \
  X(DocType) X(VerbNext) X(VerbNextWB) X(ClauseCall) X(Call103)                             \
  X(StartTest) X(Obj1) X(Obj3) X(Obj4) X(Obj5)                                              \
  X(L1) X(L1Scan) X(L1b) X(L2) X(L3) X(L4) X(L4Scan) X(Agree) X(L6)                         \
  X(Fwd) X(FwdScan) X(F2) X(F2b) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9)                  \
  X(VerbCheck) X(P1) X(P2) X(P3) X(P4) X(P5) X(RightTest)                                   \
  X(C1) X(C2) X(C2b) X(C3) X(C4) X(C4Scan) X(C4v) X(C5) X(C6) X(C7) X(C8)                   \
  X(NOUN) X(VERB) X(INF) X(TO001) X(TO038) X(NONE)
#define R3_EXITS(X) X(DONE)

STEP_LABELS(R3, R3_STEPS, R3_EXITS)

using namespace hm;

// emrt103's answers of 1 in this call of the routine.
unsigned repeats = 0;

bool end_punct(unsigned w) { return pos(w) == 0xCC; }
bool finite(unsigned w) { return bpq(w) == 0x04; }
bool unresolved(unsigned w) { return !hm::resolved(w); }
bool capitalised(unsigned w) { return A(w)[B105] & B105_CAPITAL; }
bool bit(unsigned w, unsigned byte, uint8_t mask) { return A(w)[byte] & mask; }
bool verbs(unsigned w) { return Tst_cat(w, cat::VERBS); }
bool doc_in(std::initializer_list<uint8_t> types) {
  return hm::one_of(static_cast<uint8_t>(document_type), types);
}
// Header bytes of the sentence (word zero).
uint8_t header(unsigned byte) { return A(WORD_ZERO)[byte]; }

// The nearest opening parenthesis left of w, not below FW; 0 when none.
uint8_t opening_before(unsigned w) {
  for (uint8_t q = prev(w); q >= FW; q = prev(q))
    if (pos(q) == 0xD0) return q;
  return 0;
}
// w itself, or the word after the parenthesised group that w opens (when
// it is closed before EOS).
uint8_t past_group(uint8_t w) {
  if (pos(w) != 0xD0) return w;
  uint8_t close = hm::closing_paren(next(w));
  return close <= EOS ? next(close) : w;
}
// A word of POS p among the n words before w, not before FW.
bool pos_among_before(unsigned w, unsigned n, uint8_t p) {
  uint8_t q = prev(w);
  for (unsigned k = 0; k < n && q >= FW; ++k, q = prev(q))
    if (pos(q) == p) return true;
  return false;
}
// Some word left of w, down to FW, for which has(word) holds.
template <typename Has>
bool any_before(unsigned w, Has has) {
  for (uint8_t q = prev(w); q >= FW; q = prev(q))
    if (has(q)) return true;
  return false;
}
// The first word right of w, up to EOS, for which has(word) holds; 0 when
// none.
template <typename Has>
uint8_t first_after(unsigned w, Has has) {
  for (uint8_t q = next(w); q <= EOS; q = next(q))
    if (has(q)) return q;
  return 0;
}

// A step that sets WA anew for the noun test sets WC with it.
R3 noun_test_with(uint8_t wa) {
  WA = wa;
  WC = prev(WA);
  return R3::NounTest;
}
// The causative test on v: true when v governs CW.
bool governs(uint8_t v) {
  // The call has a side effect: WP is left on v, because the test puts it back from WPSAVE, which
  // holds v. A caller that keeps its own cursor, such as T3 or NounBefore, loses the former WP.
  // The test also reads WA, WB and VBSAVE, so these must be set first.
  WP = v;
  return hm003_causative_test() == 0;
}

// ---- entry -----------------------------------------------------------------

R3 E1() {
  // The order counts: document type L gives the noun before B54_SETVB can hand the word over, and
  // B54_SETVB in turn is obeyed even when HM2SW is off.
  if (document_type == 'L') return R3::NOUN;
  if (A(CW)[B54] & B54_SETVB) return R3::TO001;
  if (!HM2SW) return R3::NOUN;
  return SWA ? R3::E2 : R3::E3;
}

// A repeat run: where to take the tests up again.
R3 E2() {
  // A repeat run passes neither E3 nor E4, so the switches, VBSAVE and the context words stand as
  // the earlier run and emrt103 left them. NounTest takes WC as it is, while Row1 sets it anew
  // from WA.
  if (CLAUSESW) return R3::C1;
  if (noun(WA)) return comma(WP) ? R3::Row1 : R3::NounTest;
  return adjective(WC) ? R3::StartTest : R3::Row1;
}

R3 E3() {
  // Clearing happens on the first run only. If a repeat came through here, it would lose what the
  // earlier run found, such as CLAUSESW for E2 or CONJWP for F2.
  CONJSW = CONJWP = INFSW = CMSW = SGNOUNSW = NPSW = NOVERBSW = CONJVBSW = PREVNOUNSW = 0;
  CLAUSESW = EMRTASW = EMRTBSW = 0;
  if (A(CW)[B12] & B12_CVB) return R3::INF;
  if (A(CW)[B50] & B50_QUEST) return R3::NOUN;
  // The government tests ask for the bits of the verb reading, while CW itself may at present
  // stand on its noun reading. VBSAVE therefore holds the reading to ask, and the later steps read
  // B6 and B7 through it.
  VBSAVE = hm::verb_reading(CW);
  return R3::E4;
}

R3 E4() {
  WA = prev(CW);
  // One word of POS 0xC8 is stepped over on either side of CW, and a BPQ 0x1F word gives way to a
  // noun before it. The rows thus see the nearest word that tells something, and WA need not be
  // prev(CW) from here on.
  if (pos(WA) == 0xC8) WA = prev(WA);
  if (bpq(WA) == 0x1F && noun(prev(WA))) WA = prev(WA);
  WB = next(CW);
  if (A(WB)[B50] & B50_QUEST) return R3::NOUN;
  if (pos(WB) == 0xC8) WB = next(WB);
  // A group in parentheses after CW is jumped as a whole. With consecutive indexes, CW at 3 and a
  // group from 4 to 6, WB becomes 7 and WD 8. A group that is not closed keeps WB on its opening
  // parenthesis.
  WB = past_group(WB);
  WD = past_group(next(WB));
  return R3::Row1;
}

// ---- the left-context rows ------------------------------------------------

// The rows, one step each: a row that does not match goes on to the next.
// Row1 also sets WC, for every entry into the rows.
R3 Row1() {
  WC = prev(WA);
  // A closing parenthesis before WA is replaced by the word before its group, so the rows judge
  // the context that the group interrupts. Without an opening parenthesis WC becomes word zero.
  if (pos(WC) == 0xD4) {
    uint8_t open = opening_before(WC);
    WC = open ? prev(open) : WORD_ZERO;
  }
  if (bpq(WC) == 0x1F) WC = prev(WC);
  return word_begins(WB, "ET.AL") ? R3::NOUN : R3::Row2;
}

R3 Row2() {
  if (pos(WA) != 0x40) return R3::Row3;
  return bit(WA, B2, 0x20) && hm::infinitive(WC) && word_is(WC, "DO") ? R3::INF : R3::NOUN;
}

R3 Row3() {
  return In_list(pos(WA), {0x28, 0x2C, 0x3C, 0x44, 0x50, 0x54, 0x58, 0x5C, 0x80, 0x8C}) ? R3::NOUN : R3::Row4;
}

// This row stands before the infinitive rows, so such a WB sends the word to routine 1 even where
// WA would give the infinitive.
R3 Row4() { return pos(WB) == 0x74 && bpq(WB) != 0x75 ? R3::TO001 : R3::Row5; }

R3 Row5() {
  if (pos(WA) != 0x08 && pos(WA) != 0xA8) return R3::Row6;
  // The header byte B49 is compared with CW's index, so the exception to the infinitive holds only
  // while CW lies left of the position it gives.
  if (bit(WA, B12, B12_CVB) && header(B49) > CW) return hmnum(CW) == 5 ? R3::TO038 : R3::NOUN;
  return R3::INF;
}

R3 Row6() { return bpq(WA) == 0x08 ? R3::INF : R3::Row7; }

R3 Row7() { return word_is(CW, "NEED") ? R3::TestNEED : R3::Row8; }

R3 Row8() { return pos(WA) == 0x70 ? R3::VERB : R3::Row9; }

R3 Row9() { return adjective(WA) ? R3::TestADJ : R3::Row10; }

R3 Row10() {
  if (bpq(WB) == 0x14) return R3::NOUN;
  // These BPQ values of WB speak for the noun only when WD has reached EOS, which means that WB is
  // the last word before it. In mid-sentence the word goes on to the next tests.
  if (WD >= EOS && In_list(bpq(WB), {0x1E, 0x1F, 0x16, 0x18, 0x1A, 0x1D})) return R3::NOUN;
  if (pos(WB) == 0xD4 || pos(WB) == 0xEC) return R3::NOUN;
  if (word_is(WB, "OF") && !bit(CW, B10, 0x04)) return R3::NOUN;
  return R3::Row11;
}

R3 Row11() {
  if (!capitalised(CW)) return R3::Row12;
  if ((bpq(WA) == 0x13 || bpq(WA) == 0x1F) && WA == FW)
    return plural(WA) ? R3::NounTest : R3::StartTest;
  // As the first word MARCH goes to the pair test. Further right it is the noun at once, unless
  // the next word is capitalised too, as in a line set wholly in capitals; then the rows go on.
  if (word_is(CW, "MARCH")) {
    if (CW == FW) return R3::P1;
    if (!capitalised(WB)) return R3::NOUN;
  }
  return R3::Row12;
}

R3 Row12() { return bpq(WA) == 0x04 || bpq(WA) == 0x48 ? R3::TestHELP : R3::Row13; }

R3 Row13() {
  if (bpq(WA) != 0x38) return R3::Row14;
  return noun(WC) ? noun_test_with(WC) : R3::NOUN;
}

R3 Row14() { return pos(WA) == 0x24 ? R3::TestPRON : R3::Row15; }

R3 Row15() {
  if (pos(WA) != 0x30) return R3::Row16;
  if (word_begins(WA, "NAM")) return R3::NOUN;
  // A number followed by a word without any B131 class: WA moves back to the number, because the
  // number test expects WA to be one. A noun before the number settles the noun at once.
  if (A(WA)[B131] == 0 && number(WC)) {
    WA = WC;
    WC = prev(WA);
    return noun(WC) ? R3::NOUN : R3::Num1;
  }
  return R3::TestADV;
}

R3 Row16() { return pos(WA) == 0x4C ? R3::TestING : R3::Row17; }

R3 Row17() { return pos(WA) == 0x64 ? R3::Call103 : R3::Row18; }

R3 Row18() {
  if (pos(WA) != 0x60) return R3::Row19;
  // After an opening word of POS 0x34 and this mark, CW begins its clause just as if it opened the
  // sentence, hence the start test. Elsewhere the mark is left to emrt103.
  return pos(WC) == 0x34 && WC <= FW ? R3::StartTest : R3::Call103;
}

R3 Row19() { return pos(WA) == 0x68 ? R3::TestNOR : R3::Row20; }

R3 Row20() {
  if (pos(WA) != POS_NUM) return R3::Row21;
  if (bit(CW, B11, B11_QUAN) && noun(WB)) return R3::NOUN;
  // A range before CW: in ITEMS 5 TO 10 COST with the words at 2 to 6, WA is 5, WC is 4 and
  // prev(WC) is 3, so "before" is 2 (ITEMS). The noun test then runs on ITEMS as the possible
  // subject and not on the number. A preposition between the noun and the range is stepped over.
  if (prep(WC) && (word_is(WC, "TO") || word_begins(WC, "TH")) && number(prev(WC))) {
    uint8_t before = prev(prev(WC));
    if (noun(before)) return noun_test_with(before);
    if (prep(before) && noun(prev(before))) return noun_test_with(prev(before));
  }
  if ((bpq(WA) == 0x1E || bpq(WA) == 0x1F) && hm::one_of(pos(prev(WA)), {0, 0xC4, 0xC0}))
    return R3::StartTest;
  return R3::Num1;
}

R3 Row21() {
  if (pos(WA) != 0x6C) return R3::Row22;
  return word_is(WA, "AS") ? R3::NOUN : R3::Call103;
}

R3 Row22() { return pos(WA) == 0x78 ? R3::TestPRON : R3::Row23; }

R3 Row23() {
  if (pos(WA) != 0x74) return R3::Row24;
  return bit(WC, B6, B6_GOI) ? R3::ObjectStep : R3::NOUN;
}

R3 Row24() { return pos(WA) == 0x7C ? R3::TestWH : R3::Row25; }

R3 Row25() { return bpq(WA) == 0xC4 || bpq(WA) == 0xCD ? R3::StartTest : R3::Row26; }

R3 Row26() {
  if (pos(WA) != 0xD0) return R3::Row27;
  return art_det(WB) ? R3::VERB : R3::NOUN;
}

R3 Row27() {
  if (pos(WA) != 0xD4) return R3::Row28;
  if (WA <= FW) return R3::NOUN;
  uint8_t open = opening_before(WA);
  if (!open) return R3::NOUN;
  // The group before CW is dropped and the rows start again at the word before it, so THE MEN (IN
  // TOWN) WORK is judged like THE MEN WORK. WA moves left each time, so this cannot go round for
  // ever.
  WA = prev(open);
  return R3::Row1;
}

R3 Row28() { return pos(WA) == 0 ? R3::StartTest : R3::Row29; }

R3 Row29() { return pos(WA) == 0x10 ? R3::NounTest : R3::Row30; }

R3 Row30() {
  if (pos(WA) != 0x34) return R3::Row31;
  // After a comma, or for THEN inside the sentence with no coordinator before it, a new clause may
  // begin, which emrt103 judges. Any other word of POS 0x34 is stepped over and the rows start
  // again, or the start test follows when nothing is left.
  if (comma(WC) || (word_is(WA, "THEN") && WA != FW && pos(WC) != 0x64)) return R3::Call103;
  WA = prev(WA);
  return WA < FW ? R3::StartTest : R3::Row1;
}

R3 Row31() {
  // The last row also serves as the way out of the phrase scan, the word step and the end step. WA
  // and WC are then those the earlier step left, not always the neighbours of CW.
  if (prep(WC)) return R3::NOUN;
  if (A(WA)[B132] == B132_GRP) return bit(WA, B11, B11_CT) ? R3::NOUN : R3::VERB;
  if (pos(WA) == 0xE4 || pos(WA) == 0xC0) return R3::StartTest;
  return R3::L1;
}

R3 TestNEED() {
  if (adverb(WB)) {
    if (bpq(WB) == 0x31) return R3::VERB;
    // The move past the adverb is kept: when the test decides nothing and goes back to Row8, the
    // later rows see WB and WD one word further right. prev(WB) below is then the adverb just
    // passed.
    WB = next(WB);
    WD = next(WD);
  }
  if (word_is(WB, "BE")) return R3::VERB;
  if (unresolved(WB) && In_list(hmnum(WB), {1, 3, 5, 28})) {
    if (word_is(prev(WB), "NEVER")) return R3::VERB;
    uint8_t q = prev(CW);
    for (unsigned k = 0; k < 6 && q >= FW; ++k, q = prev(q))
      if (hmnum(q) == 58) return R3::VERB;
  }
  return R3::Row8;
}

R3 TestADJ() {
  // 1
  if (pos(WC) == 0x5C) {
    if (In_list(pos(WB), {0x3C, 0x28, 0x20, POS_NUM})) return R3::VERB;
    return pos(CW) != 0x04 ? R3::NOUN : R3::Fwd;
  }
  // 2
  if (bit(WA, B134, 0x80) && noun(WC)) {
    // Looks for a phrase that opens the sentence with a preposition. With the preposition at 1, an
    // article at 2, a noun at 3, WA at 4 and CW at 5, q goes from 3 over 2 to 1 and finds the
    // sentence start before it. The noun test then runs on the noun at 3.
    uint8_t q = WC;
    while (q >= FW && noun(q)) q = prev(q);
    while (q >= FW && In_list(pos(q), {0x3C, 0x28, 0x20, POS_NUM, 0x2C})) q = prev(q);
    if (q >= FW && prep(q) && hm::one_of(pos(prev(q)), {0, 0xE4})) return noun_test_with(WC);
  }
  // 3: a clause of its own that opens the sentence. The scan goes left to a
  // finite verb or modal, and only from there on to the conjunction that
  // opens the sentence (IF THE DOG IS VERY LARGE WORK ...); a conjunction
  // with no verb between it and WA is not tested.
  bool verb_passed = false;
  for (uint8_t q = prev(WA); q >= FW; q = prev(q)) {
    if (comma(q)) return R3::NOUN;
    if (!verb_passed) {
      verb_passed = hm::verb_stop(q);
      continue;
    }
    if (pos(q) == 0x5C) {
      if (!hm::one_of(pos(prev(q)), {0, 0xE4})) return R3::NOUN;
      // A verb or comma right of CW means that the main clause has its verb there or that the
      // opening clause still goes on, so CW stays the noun. Only without either can CW be the verb
      // of the main clause.
      if (first_after(CW, [](unsigned w) { return hm::verb_stop(w) || comma(w); }))
        return R3::NOUN;
      // The switch lets a repeat run come straight back to the clause test; from the rows it would
      // have to find the opening clause once more.
      CLAUSESW = 1;
      return R3::C1;
    }
  }
  return R3::NOUN;
}

R3 TestHELP() {
  if (!word_is(WA, "HELP")) return R3::NOUN;
  // HELP can take a bare infinitive, so CW after it is open. OF after CW, or TO with a verb form
  // behind it, shows the noun. With WB neither a preposition nor a noun the answer is the
  // infinitive at once; otherwise step b goes by the reading CW has at present.
  bool step_a = false;
  if (prep(WB)) {
    step_a = true;
  } else if (noun(WB)) {
    uint8_t q = next(WB);
    for (unsigned k = 0; k < 3 && q <= EOS; ++k, q = next(q))
      if (prep(q)) {
        WB = q;
        step_a = true;
        break;
      }
  } else {
    return R3::INF;
  }
  if (step_a) {
    if (word_is(WB, "OF")) return R3::NOUN;
    if (word_is(WB, "TO") &&
        (bpq(WD) == 0x48 || (bit(WD, B2, 0x04) && !bit(WD, B2, 0x20))))
      return R3::NOUN;
  }
  // step b
  return bpq(CW) == 0x04 ? R3::INF : R3::NOUN;
}

R3 TestING() {
  while (WC >= FW && adverb(WC)) WC = prev(WC);
  if (noun(WC)) {
    uint8_t before = prev(WC);
    if (prep(before) && hm::one_of(pos(prev(before)), {0, 0xE4})) {
      WP = before;
      return R3::L3;
    }
    return R3::NOUN;
  }
  if (In_list(pos(WC), {0x3C, 0x28, 0x20})) {
    // An article or adjective before the word of POS 0x4C makes a noun phrase of it. It is worth a
    // closer look only when a coordinator stands among the four words before WC; if not, CW stays
    // the noun.
    if (!pos_among_before(WC, 4, 0x64)) return R3::NOUN;
    // The noun test is passed by here, so the switch it sets for a singular subject is set by hand
    // before the phrase scan.
    SGNOUNSW = 1;
    return R3::PhraseScan;
  }
  return R3::NOUN;
}

R3 TestNOR() {
  if (bpq(WA) == 0x69) {
    WA = WC;
    return R3::Row1;
  }
  if (!word_is(WA, "NOR")) return R3::Call103;
  if (WA <= FW) return R3::VERB;
  // NOR takes its answer from its partner: the nearest NEITHER to the left is found and the word
  // after it decides. After NEITHER EAT NOR, CW gets the form that EAT has, verb or infinitive,
  // and any other word there gives the noun. A NOR without NEITHER gives the verb.
  for (uint8_t q = prev(WA); q >= FW; q = prev(q)) {
    if (!word_is(q, "NEITHER")) continue;
    uint8_t after = next(q);
    if (hm::verb_stop(after)) return R3::VERB;
    return hm::infinitive(after) ? R3::INF : R3::NOUN;
  }
  return R3::VERB;
}

R3 TestPRON() {
  if (WA <= FW) return R3::VERB;
  // The order matters. A modal before the pronoun (CAN THEY WORK) must give the infinitive before
  // the later tests can take the pronoun for the subject of a finite verb, and a governing verb in
  // WC must be seen before YOU or a plural pronoun is judged.
  if (modal(WC)) return R3::INF;
  if (bit(WC, B6, B6_GOI)) return R3::ObjectStep;
  bool you = word_is(WA, "YOU");
  if (hm::one_of(pos(WC), {0x10, 0x24, POS_NUM, 0x2C, 0x60}) && (you || plural(WA))) return R3::VERB;
  if (you) return R3::GovNP;
  if (bpq(WC) == 0x31 && modal(prev(WC)) && (word_is(WA, "ALL") || word_is(WA, "BOTH")))
    return R3::INF;
  return R3::NounTest;
}

// The object step of row 23 (an object pronoun after a verb with GOI).
R3 ObjectStep() {
  // Both callers have already found GOI in WC, so WC can govern an infinitive. It stays the noun
  // only when WC also has GOO or IOBJ and no article follows; an article after CW would open an
  // object that belongs to CW itself.
  if (!bit(WC, B7, B7_GOO | B7_IOBJ) || art_det(WB)) return R3::INF;
  return R3::NOUN;
}

R3 TestWH() {
  // 1, 2
  if (modal(WB)) return R3::NOUN;
  if (prep(WC)) return pos_among_before(WC, 3, 0x60) ? R3::VERB : R3::NOUN;
  if (word_is(WA, "WHO")) return R3::VERB;
  if (word_is(WA, "WHOM")) return R3::NOUN;
  uint8_t b2 = A(WB)[B2];
  // The two bits of the mask 0x24 are looked at together: B2 of 0x2C has both, 0x0C only 0x04. A
  // form with both does not show its number; Agree pairs 0x20 with a plural.
  bool both = (b2 & 0x24) == 0x24;
  bool wb_35 = hmnum(WB) == 3 || hmnum(WB) == 5;
  // 3
  if (!wb_35 && hmnum(WB) != 25) {
    if (!finite(WB)) return pos(WB) == 0x64 && noun(WD) ? R3::NOUN : R3::VERB;
    if (hmnum(WB) == 1) return R3::VERB;
    if (hmnum(WB) == 0 && !both) return b2 & 0x20 ? R3::NOUN : R3::VERB;
  }
  // 4
  if (noun(WD) || adjective(WD)) {
    if (both) return R3::VERB;
  } else if (hm::one_of(pos(WD), {0x60, 0xCC, 0x5C, 0x7C, 0x68})) {
    if (both) return R3::NOUN;
    if (wb_35 || (b2 & 0x04)) return R3::VERB;
  } else if (art_det(WD) || (wb_35 && In_list(hmnum(prev(WB)), {57, 9}))) {
    return R3::VERB;
  }
  // 5
  bool verb_follows = finite(WB);
  for (uint8_t q = next(WB); !verb_follows && q <= EOS; q = next(q)) {
    if (pos(q) == 0x5C || bpq(q) == 0x7C) break;
    verb_follows = hm::verb_stop(q);
  }
  // With a verb further right in the same clause, CW need not be the verb, so it is the noun if
  // that is its present reading. Without such a verb the WH-clause would have none, hence the
  // verb.
  if (verb_follows) return noun(CW) ? R3::NOUN : R3::VERB;
  return R3::VERB;
}

R3 TestADV() {
  // A row of adverbs is passed as one: WA ends on the leftmost and WC on the word before it. The
  // class bits read further down are therefore those of the leftmost adverb.
  while (WC >= FW && adverb(WC)) {
    WA = WC;
    WC = prev(WA);
  }
  if (modal(WC) || pos(WC) == 0xA8) return R3::INF;
  if (finite(WC)) {
    if (!word_is(WC, "NEED")) return R3::NOUN;
    if (!word_is(WA, "ONLY")) return R3::INF;
    // After NEED ONLY the infinitive needs an object-like word on its right. Without one CW is
    // left unchanged.
    return In_list(pos(WB), {0x3C, 0x28, 0x20, POS_NUM}) ? R3::INF : R3::NONE;
  }
  uint8_t cls = A(WA)[B131];
  if (word_is(WA, "ONLY") || word_is(WA, "EVEN") || (cls & (B131_ADVNN | B131_ADVADJ)) ||
      !(cls & B131_ADVVB) || hm::one_of(pos(WC), {0, 0x5C, 0x4C})) {
    // An adverb that does not clearly go with a verb is dropped and the rows start again on the
    // word before it. Only one with B131_ADVVB and neither of the other two classes goes to
    // routine 1.
    WA = WC;
    return R3::Row1;
  }
  return R3::TO001;
}

// ---- noun phrase and government ------------------------------------------

// Whether noun w ends the second of two noun groups joined by AND that open
// the sentence or a clause (THE MAN AND THE WOMAN WORK): a plural subject.
bool coordinated_subject(unsigned w) {
  // With THE MAN AND THE WOMAN WORK at 1 to 6 and w at 5, the first call gives 3 (AND), whose left
  // neighbour 2 is a noun. The second call gives a place before FW, so the pair opens the sentence
  // and the answer is true.
  uint8_t q = hm::before_noun_group(w);
  if (q < FW || pos(q) != 0x64 || !noun(prev(q))) return false;
  q = hm::before_noun_group(prev(q));
  return q < FW || hm::opener(q) || comma(q);
}

R3 NounTest() {
  if (bit(WA, B3, B3_PA)) return R3::NOUN;
  if (!plural(WA)) {
    // WOMAN alone is singular and would not fit WORK; the pair does. The test must come before
    // SGNOUNSW is set, since that switch would send the later steps to look for another subject.
    if (coordinated_subject(WA) && hm::agreeing_verb(CW, true)) return R3::GovNP;
    SGNOUNSW = 1;
    return R3::PhraseScan;
  }
  if (!singular(WA)) return R3::PluralStep;
  // From here WA can be singular or plural by its form. A group word and two BPQ values are
  // treated as singular; the rest are told apart by QUAN and by what stands before them.
  if (bit(WA, B132, B132_GRP) || bpq(WA) == 0x13 || bpq(WA) == 0x11) {
    SGNOUNSW = 1;
    return R3::PhraseScan;
  }
  if (!bit(WA, B11, B11_QUAN)) {
    if (!bit(WC, B6, B6_GOI)) return R3::GovNP;
    // WordStep and PrepStep start from WP, so it has to be set before they are entered directly
    // from here.
    WP = WC;
    return R3::WordStep;
  }
  if (!number(WC)) return R3::GovNP;
  if (!prep(prev(WC))) return R3::NOUN;
  WP = prev(WC);
  return R3::PrepStep;
}

R3 PluralStep() {
  // Without the switch the plural noun is the first subject tried and is accepted. With it, a
  // singular noun nearer to CW was tried before, and the words to the left must show whether the
  // plural noun stands free or inside a prepositional phrase.
  if (!SGNOUNSW) return R3::GovNP;
  uint8_t from = WA;
  for (;;) {
    uint8_t q = prev(from);
    bool again = false;
    for (unsigned k = 0; k < 5 && q >= FW; ++k, q = prev(q)) {
      if (comma(q)) return R3::GovNP;
      if (prep(q)) {
        WP = q;
        return R3::Phrase1;
      }
      if (hm::verb_stop(q)) return R3::G1;
      if (pos(q) == 0x64) {
        if (!adjective(prev(q)) && !adverb(prev(q))) return R3::GovNP;
        // A coordinator after an adjective or adverb only joins describing words, so the window of
        // five starts again from it: with the coordinator at 7 the words 6 to 2 are looked at
        // next. "from" moves left each round, so the loop ends.
        from = q;
        again = true;
        break;
      }
    }
    if (!again) return R3::GovNP;
  }
}

R3 PhraseScan() {
  WP = WC;
  return R3::Phrase1;
}

// The phrase scan at P (WP), moving left.
R3 Phrase1() {
  for (;;) {
    if (prep(WP)) {
      // BETWEEN asks for two joined nouns. When no coordinator has been passed on the way left,
      // the pair is not complete before CW, so CW still belongs to the phrase and is a noun.
      if (word_begins(WP, "BETW") && !PREVNOUNSW) return R3::NOUN;
      return R3::PrepStep;
    }
    if (WP < FW) return R3::WordStep;
    if (hm::one_of(pos(WP), {0x3C, 0x28, 0x20, 0x10, 0xF4})) {
      WP = prev(WP);
      continue;
    }
    if (bpq(WP) == 0x65) {
      if (!noun(prev(WP))) return R3::Row31;
      PREVNOUNSW = 1;
      // Noun and coordinator are passed together: with the coordinator at 5 and the noun at 4 the
      // scan goes on at 3. PREVNOUNSW records the pair for the BETWEEN case and for WordStepVerb.
      WP = prev(prev(WP));
      continue;
    }
    return R3::WordStep;
  }
}

R3 WordStep() {
  uint8_t p = WP;
  if (pos(p) == 0x4C) {
    // After an article, adjective or number the word is part of the noun phrase, so both are
    // passed and the phrase scan goes on: with the article at 3 and the word at 4, WP becomes 2.
    // Only a word that stands free is tried as governing verb.
    if (hm::one_of(pos(prev(p)), {0x3C, 0x28, 0x20, POS_NUM, 0x2C, 0x50})) {
      WP = prev(prev(p));
      return R3::Phrase1;
    }
    if (governs(p)) return R3::INF;
    uint8_t x = prev(p);
    if (hm::one_of(pos(x), {0, 0x60, 0x64, 0x34, 0xE4}) || (adverb(x) && bit(x, B131, B131_ADVVB)))
      return R3::EndStep;
    if (pos(x) == 0x5C) {
      WP = prev(x);
      return R3::L1Scan;
    }
    if (adverb(x)) return R3::Row31;
    if (noun(x)) {
      // The noun before the POS 0x4C word becomes the new candidate for the subject. Singular, it
      // is scanned in its turn; plural, it goes to the government test unless a preposition before
      // it shows that it only hangs on an earlier noun.
      WA = x;
      WC = prev(x);
      if (!plural(x)) return R3::PhraseScan;
      if (!prep(WC)) return R3::G1;
      WP = WC;
      return R3::PrepStep;
    }
    return R3::Row31;
  }
  if (pos(p) == 0x38) {
    if (hm::one_of(pos(prev(p)), {0x3C, 0x28, 0x20, POS_NUM, 0x2C})) {
      WP = prev(prev(p));
      return R3::Phrase1;
    }
    if (governs(p)) return R3::INF;
    return R3::PrepStep;
  }
  return R3::WordStepVerb;
}

// The word step's rows for a P of BPQ 0x04, of BPQ 0x48 and any other P.
R3 WordStepVerb() {
  uint8_t p = WP;
  // A finite verb that does not govern CW already serves the clause, so CW is its object or part
  // of it. An infinitive that does not govern decides nothing and falls through to the last line.
  if (bpq(p) == 0x04) return governs(p) ? R3::INF : R3::NOUN;
  if (bpq(p) == 0x48 && governs(p)) return R3::INF;
  return PREVNOUNSW ? R3::GovNP : R3::Row31;
}

R3 EndStep() {
  if (hmnum(WB) == 45) return R3::NOUN;
  if (art_det(WB) || (number(WB) && bpq(WB) != 0x1F)) return R3::VERB;
  return R3::Row31;
}

// The preposition step with P in WP: WA walks left from P.
R3 PrepStep() {
  WA = WP;
  return R3::Prep1;
}

R3 Prep1() {
  for (;;) {
    // WA steps left before it is looked at, so the preposition itself is never tested. The walk
    // looks for the noun the phrase hangs on, since that noun and not the one next to CW is the
    // possible subject (THE PRICES OF WATER).
    WA = prev(WA);
    uint8_t p = pos(WA);
    if (p == 0x10) return R3::NounBefore;
    if (p == 0x4C || p == 0x38 || p == 0x20) return R3::Prep2;
    if (p == 0x7C) return R3::GovNP;
    if (bpq(WA) == 0x48) {
      if (pos(prev(WA)) != 0xA8) return R3::NOUN;
      WA = prev(WA);
      return R3::Prep2;
    }
    if (p == 0 || p == 0xE4) return R3::Prep3;
    if (p != 0x64) return R3::NOUN;
    // Joined phrases are walked through: with prepositions at 2 and 5 and the coordinator at 4, WA
    // goes from 4 to 2 and the next word looked at is 1. Without an earlier preposition the
    // coordinator joins something else, and CW is the noun.
    uint8_t q = prev(WA);
    while (q >= FW && !prep(q)) q = prev(q);
    if (q < FW) return R3::NOUN;
    WA = q;
  }
}

R3 Prep2() {
  WA = prev(WA);
  if (noun(WA) || pos(WA) == 0x24) return R3::NounBefore;
  if (pos(WA) == 0 || pos(WA) == 0xE4) {
    if (pos(next(WA)) != 0xA8) return R3::NOUN;
    WP = next(WA);
    // WA was used up as the cursor of the walk and must be the word before CW again, because the
    // steps after L3 read it as the left context.
    WA = prev(CW);
    return R3::L3;
  }
  return R3::NOUN;
}

// The preposition step at the sentence start (WA on its first word's left).
R3 Prep3() {
  WC = WORD_ZERO;
  if ((header(B45) & 0x10) || (document_type == 'U' && verbs(CW)) || NPSW) {
    // The sentence opens with the phrase, so its first word is given to L3 as if the left scan had
    // stopped there. This is done only when the header, the document type or an accepted noun
    // phrase allows a verb.
    WP = next(WA);
    return R3::L3;
  }
  WA = prev(CW);
  if (!In_list(pos(WA), {0x20, 0x38, 0x4C})) return R3::NOUN;
  if (pos(CW) == 0x04 || art_det(WB)) return R3::L4;
  return R3::WordStepVerb;
}

// The noun-before step with the noun N in WA.
R3 NounBefore() {
  WC = prev(WA);
  uint8_t x = prev(WC);
  if (bpq(WC) == 0x4C) return noun(x) || comma(x) ? R3::NOUN : noun_test_with(WA);
  if (bpq(x) != 0x4C) return noun_test_with(WA);
  uint8_t n = WA;
  // The causative test reads WA, which is the noun N at this point and the one that would do the
  // action. A governing verb sets INFSW, and the government test turns that into the infinitive
  // unless the noun is settled first.
  if (governs(x)) {
    INFSW = 1;
    return R3::GovNP;
  }
  x = prev(x);
  return noun(x) || comma(x) ? R3::NOUN : noun_test_with(n);
}

bool counted_bpq(unsigned w) { return In_list(bpq(w), {0x15, 0x17, 0x19, 0x1B}); }

// The number test, WA a number or a word that stands for one.
R3 Num1() {
  if (In_list(pos(WB), {0xC0, 0xCC, 0x50}) || singular(WA)) return R3::NOUN;
  // A noun before a number outside the four counted values is named by it (PART 5), so the noun
  // and not the number is tested as subject.
  if (!counted_bpq(WA) && noun(WC)) return noun_test_with(WC);
  if (hm::verb_stop(WB)) return R3::NOUN;
  if (WA <= FW) return number(WA) ? R3::NOUN : R3::Num6;
  return R3::Num5;
}

R3 Num5() {
  if (In_list(bpq(WC), {0x04, 0x48, 0x4C, 0x38}) || art_det(WC) || prep(WC)) return R3::NOUN;
  if (comma(WC) && noun(WD) && pos(next(WD)) == 0xD4) return R3::NOUN;
  return R3::Num6;
}

R3 Num6() {
  if (comma(WB)) {
    // A comma cuts CW off from an object. That is accepted here for a verb reading with ATRAN; for
    // the others a quantity word after such a number is the noun.
    if (bit(VBSAVE, B6, B6_ATRAN)) return R3::VERB;
    if (!counted_bpq(WA) && noun(CW) && (bit(CW, B11, B11_QUAN) || Tst_cat(CW, cat::MU)))
      return R3::NOUN;
  }
  return R3::Num7;
}

R3 Num7() {
  if (prep(WC)) return R3::NOUN;
  if (bpq(WA) == 0x14 || bpq(WA) == 0x1F) return pos(WB) == 0x3C ? R3::VERB : R3::NOUN;
  return R3::Num8;
}

R3 Num8() {
  if (noun(WB) || pos(WB) == 0x4C) {
    if (hm::verb_stop(next(WB))) return R3::NOUN;
    if (pos(WC) == 0x64) {
      // Two numbers joined by a coordinator: the earlier one, n, is looked up and the word after
      // it shows what the second part repeats. A verb there makes CW a verb as well. If the
      // coordinator follows directly (5 AND 10), only a preposition before n keeps the question
      // open.
      uint8_t n = prev(WC);
      while (n >= FW && !number(n)) n = prev(n);
      if (n < FW) return R3::G1;
      uint8_t after = next(n);
      if (hm::verb_stop(after)) return R3::VERB;
      if (pos(after) != 0x64) return R3::NOUN;
      if (!prep(prev(n))) return R3::NOUN;
      WP = prev(n);
      return R3::PrepStep;
    }
    if (adverb(WC) || pos(WC) == 0x2C) {
      // An adverb or a POS 0x2C word before the number is stepped over and the test of the left
      // neighbour runs again. WC moves left each time, so the steps cannot circle.
      WC = prev(WC);
      return R3::Num5;
    }
    return R3::GovNP;
  }
  if (pos(WB) != 0x64) return R3::GovNP;
  // A coordinator follows CW, so the words behind it are taken as its partner. A counted noun that
  // closes the sentence, or a run of nouns with a plural in it, makes CW a noun like them.
  if (number(WD)) {
    uint8_t after = next(WD);
    if (noun(after) && end_punct(next(after))) return R3::NOUN;
  } else if (noun(WD)) {
    for (uint8_t q = next(WD); q <= EOS; q = next(q)) {
      if (hmnum(q) == 25 || (noun(q) && plural(q))) return R3::NOUN;
      if (!noun(q)) break;
    }
  }
  return R3::GovNP;
}

// ---- the government test --------------------------------------------------

R3 GovNP() {
  NPSW = 1;
  return R3::G1;
}

// G1, G2: P is VBSAVE throughout.
R3 G1() {
  if (bpq(WB) == 0x7C || (prep(WB) && bpq(WD) == 0x7C))
    if (!bit(VBSAVE, B7, B7_NCO)) return R3::NOUN;
  return bit(VBSAVE, B6, B6_ATRAN) ? R3::T1 : R3::G3;
}

R3 G3() {
  // The start test leaves its answer in SWB, which must be read before another call can change it.
  // At a sentence start the line may be a heading without a verb, so the noun is chosen unless the
  // right side offers something that goes with a verb.
  hm_sentence_start_test();
  if (SWB) {
    if (art_det(WB)) return R3::VERB;
    if (pos(CW) == 0x04) {
      if (adjective(WB)) return R3::G5;
      if (adverb(WB)) return R3::VERB;
    }
    if (header(B45) == 0 || WB >= EOS || (WC < FW && noun(WB))) return R3::NOUN;
  }
  return R3::G4;
}

R3 G4() {
  return hm::one_of(pos(WB), {0x10, 0x3C, 0x28, 0x20, POS_NUM, 0x4C, 0x38}) ? R3::G5 : R3::G6;
}

// An object-like word follows CW. A verb reading with AINT does not go with it, so the noun is
// left; any other reading goes to the governing-word scan.
R3 G5() { return bit(VBSAVE, B6, B6_AINT) ? R3::NOUN : R3::Gws1; }

R3 G6() {
  if (INFSW) return R3::INF;
  if (SGNOUNSW) return R3::Gws1;
  if (bit(WA, B11, B11_QUAN)) return bit(CW, B11, B11_MS) && number(WC) ? R3::Gws1 : R3::VerbNext;
  return R3::G7;
}

R3 G7() {
  if (modal(WB)) {
    WP = WB;
    return R3::VerbCheck;
  }
  // A finite verb directly after CW would leave the clause with two verbs, so the verb check
  // decides. A WB whose own form is still open counts only with routine number 0 or 1.
  if (finite(WB) && (hm::resolved(WB) || hmnum(WB) <= 1)) {
    if (!hm::resolved(WB) && hmnum(WB) == 1 && word_is(CW, "HELP")) return R3::VERB;
    WP = WB;
    return R3::VerbCheck;
  }
  return R3::G8;
}

R3 G8() {
  // Looks inside the clause for a verb that could take CW as object or infinitive. POS 0x5C, POS
  // 0x6C and BPQ 0x7C bound the clause, so a verb beyond them is not asked.
  for (uint8_t q = prev(WA); q >= FW; q = prev(q)) {
    if (pos(q) == 0x5C || pos(q) == 0x6C || bpq(q) == 0x7C) break;
    if (bit(q, B7, B7_GOO | B7_IOBJ) || bit(q, B6, B6_GOI)) return R3::Gws1;
  }
  return R3::G9;
}

// True only when all bits of B4_NUMBER are set, that is when the form does not show its number.
// Gws5 asks for any one of the same bits.
bool both_numbers_wa() { return (A(WA)[B4] & B4_NUMBER) == B4_NUMBER; }

R3 G9() {
  if (WB < EOS && !both_numbers_wa()) return R3::VERB;
  for (uint8_t q = prev(WA); q >= FW; q = prev(q)) {
    if (hm::one_of(pos(q), {0x5C, 0x64, 0x6C, 0x60}) || bpq(q) == 0x7C) break;
    if (hm::verb_stop(q)) return R3::NOUN;
  }
  return R3::G10;
}

R3 G10() { return !both_numbers_wa() || !noun(WA) ? R3::VERB : R3::VerbNext; }

// ---- the transitive branch (VBSAVE has ATRAN) -----------------------------

R3 T1() {
  if (hm::one_of(pos(WB), {0xCC, 0xD0, 0xC0, 0xC4, 0xE4}) || bpq(WB) == 0x7C ||
      (pos(WB) == 0x5C && hmnum(WB) == 0))
    return R3::T5;
  return R3::T2;
}

R3 T2() { return WA == FW ? R3::T6 : R3::T3; }

R3 T3() {
  if (!art_det(WB)) return R3::TStart;
  for (uint8_t q = prev(CW); q >= FW; q = prev(q)) {
    if (pos(q) == 0x5C || pos(q) == 0x64) break;
    if (bpq(q) == 0x7C) return R3::Gws1;
    // This test comes before the one for verbs, so a verb with GOO or IOBJ gives the noun without
    // a causative test. Otherwise the nearest verb to the left alone decides.
    if (bit(q, B7, B7_GOO | B7_IOBJ)) return R3::NOUN;
    if (bpq(q) == 0x04 || bpq(q) == 0x48) return governs(q) ? R3::INF : R3::T4;
  }
  return R3::T4;
}

R3 T4() { return INFSW ? R3::INF : R3::VERB; }

R3 TStart() {
  hm_sentence_start_test();
  if (SWB && (header(B45) == 0 || WB >= EOS || WC < FW)) return R3::Subject;
  if (!prep(WB)) return R3::T7;
  if (hmnum(WB) == 69 && (bpq(WD) == 0x04 || bpq(WD) == 0x48) && bit(CW, B6, B6_GI))
    return R3::Gws1;
  return R3::T5;
}

bool pronoun_like(unsigned w) { return pos(w) == 0x78 || pos(w) == 0x24; }

// T5 and T8: a subject before CW. T8 with a word X looks at the word before
// it and goes on from there.
R3 T8(uint8_t x) {
  // Passes over a pronoun or article x and looks at what precedes it. With x at 4 and a noun at 3
  // there are two noun phrases in a row, and CW is the verb of the second. If not, the scan goes
  // on at 3, always further left.
  uint8_t before = prev(x);
  if (noun(before) || pos(before) == 0x24) return R3::VERB;
  WP = before;
  return R3::T5Scan;
}

R3 T5() {
  if (pronoun_like(WA)) return T8(WA);
  WP = prev(CW);
  return R3::T5Scan;
}

R3 T5Scan() {
  for (; WP >= FW; WP = prev(WP)) {
    if (pos(WP) == 0x5C || pos(WP) == 0x6C) return R3::T9;
    if (hm::verb_stop(WP)) return R3::Subject;
    if (bpq(WP) == 0x7C) return R3::Gws1;
    if (pos(WP) == 0x3C) return T8(WP);
    if (bit(WP, B7, B7_GOO | B7_IOBJ)) return R3::NOUN;
  }
  return R3::T9;
}

R3 T9() { return pronoun_like(WA) ? R3::VERB : R3::Subject; }

// A noun subject in WA that opens the sentence or a clause, CW's verb
// reading agreeing with it, and after CW the end of the sentence, a
// conjunction, a preposition or an object: CW is the subject's verb (THE
// DOGS DRINK., THE MAN AND THE WOMAN DRINK.), its infinitive after a modal
// before the subject (DID THE DOGS DRINK WATER?). A subject that opens the
// sentence is one only where the line is no heading.
R3 Subject() {
  uint8_t opener = 0;
  if (!hm::ends_verb_group(WB) || !hm::noun_subject_of(WA, CW, &opener)) return R3::NOUN;
  if (modal(opener)) return R3::INF;
  if (opener < FW) {
    // Reached only for a subject at the sentence start. One that follows an opener inside the
    // sentence cannot be a heading, so it does not need the test.
    hm_sentence_start_test();
    if (SWB) return R3::NOUN;
  }
  return R3::VERB;
}

R3 T6() {
  if (noun(WB) || In_list(hmnum(WB), {3, 25, 5})) return R3::Subject;
  if (SGNOUNSW) return R3::T3;
  return INFSW ? R3::INF : R3::VERB;
}

R3 T7() {
  if (!comma(WB)) return R3::Gws1;
  if (pos(WD) != 0x04 || !bit(WD, B2, 0x04)) return R3::Subject;
  return R3::Gws1;
}

// ---- the governing-word scan ----------------------------------------------

R3 Gws1() {
  // NOVERBSW has to come first: the scan right of CW has already failed to find a verb, and going
  // on to Gws2 could end in the same kind of scan. The document type decides instead.
  if (NOVERBSW) return R3::DocType;
  if (INFSW) return R3::INF;
  return R3::Gws2;
}

R3 Gws2() {
  WP = WA;
  if (WP <= FW) return R3::Fwd;
  WP = prev(WP);
  return R3::GwsScan;
}

// The scan left at WP (looked at first); V is the word in WP at Gws3.
R3 GwsScan() {
  for (; WP >= FW; WP = prev(WP)) {
    uint8_t p = pos(WP);
    if (A(WP)[B51] == B51_SSU || p == 0x5C || p == 0xD0 || bpq(WP) == 0x7C) return R3::Gws4;
    if (bpq(WP) == 0x04 || bpq(WP) == 0x48) {
      uint8_t v = WP;
      if (governs(v)) return R3::INF;
      // An infinitive that does not govern CW says nothing about the clause's finite verb, so the
      // scan passes it. A finite verb ends the scan.
      if (bpq(v) == 0x48) continue;
      return R3::Gws3;
    }
    if (p == 0x68) {
      // A word beginning with BO (BOTH) is the first half of the pair whose coordinator was met on
      // the way left. The two belong together, so the coordinator no longer counts as joining
      // clauses.
      if (!CONJSW || !word_begins(WP, "BO")) return R3::Gws4;
      CONJSW = 0;
      continue;
    }
    if (p == 0x08) return R3::Gws3;
    if (p == 0x64) {
      CONJSW = 1;
      // A later coordinator overwrites an earlier one, so CONJWP ends on the leftmost coordinator
      // the scan has met. Gws5 and F2 use it.
      CONJWP = WP;
      if (WP <= FW) return R3::Fwd;
      continue;
    }
    if (p == 0xD4) {
      uint8_t open = opening_before(WP);
      if (!open) return R3::Gws6;
      // The loop's own step then moves to the word before the opening parenthesis, so verbs inside
      // the group are not taken for verbs of the clause.
      WP = open;
    }
  }
  return R3::Gws4;
}

R3 Gws3() {
  uint8_t x = prev(WP);
  if (pos(x) == 0x6C) {
    WP = x;
    return R3::GwsScan;
  }
  if (pos(x) == 0x7C) {
    uint8_t before = prev(x);
    // The verb belongs to a WH-clause, so the word it describes is the possible subject. A plural
    // one (MEN WHO ...) may still have CW as its verb and the scan goes on; a singular one gives
    // the noun unless a coordinator was met.
    if (!plural(before) && !CONJSW) return R3::NOUN;
    WP = before;
    return WP <= FW ? R3::Fwd : R3::GwsScan;
  }
  if (CONJSW) {
    CONJVBSW = 1;
    return hm::one_of(pos(x), {0, 0xE4}) ? R3::NOUN : R3::Gws5;
  }
  if (x <= FW) return R3::Subject;
  for (uint8_t q = prev(x); q >= FW; q = prev(q)) {
    if (hm::verb_stop(q)) return R3::NOUN;
    // A conjunction that is the very first word opens a subordinate clause, and the verb found
    // belongs to that clause; CW may then be the main verb. Further right the conjunction leaves
    // an earlier clause, and CW stays the noun.
    if (pos(q) == 0x5C) return q > FW ? R3::NOUN : R3::Gws6;
  }
  return R3::NOUN;
}

R3 Gws4() { return pronoun_like(WA) ? R3::VERB : R3::Gws5; }

R3 Gws5() {
  if (!(CONJVBSW && CONJSW)) return R3::Gws6;
  for (uint8_t q = next(CONJWP); q <= EOS && q < CW; q = next(q)) {
    if (prep(q)) {
      // Between the coordinator and CW a prepositional phrase hides the subject, so the nearest
      // word left of the preposition that has a number is taken. Plural keeps the verb possible,
      // singular gives the noun.
      for (uint8_t r = prev(q); r >= FW; r = prev(r))
        if (A(r)[B4] & B4_NUMBER) return plural(r) ? R3::Gws6 : R3::NOUN;
      return R3::NOUN;
    }
    if (art_det(q) && noun(prev(q))) return R3::NOUN;
  }
  return SGNOUNSW ? R3::NOUN : R3::Gws6;
}

R3 Gws6() {
  if (unresolved(WB) && In_list(hmnum(WB), {13, 20, 21, 22})) {
    WP = WB;
    return R3::VerbCheck;
  }
  return R3::Fwd;
}

// ---- the calls of emrt103 and the document type ---------------------------

R3 DocType() { return doc_in({'A', 'J', 'M', 'P', 'R'}) ? R3::NOUN : R3::VERB; }

R3 VerbNext() {
  // Here and in the two steps below, a switch and WP tell emrt103 which question is asked and
  // about which word. In this routine only E3 clears the switches, so a repeat run still has them.
  EMRTBSW = 1;
  WP = CW;
  return R3::Call103;
}

R3 VerbNextWB() {
  EMRTBSW = 1;
  WP = WB;
  return R3::Call103;
}

R3 ClauseCall() {
  EMRTASW = 1;
  return R3::Call103;
}

R3 Call103() {
  // An answer of 0 means the word is settled. Any other answer asks for the tests again with the
  // WA that emrt103 has set, and SWA makes E1 take the way of a repeat run.
  if (emrt103_call() == 0) return R3::DONE;
  // The limit stops the routine when emrt103 keeps asking. With a limit of n the tests are taken
  // up again n times, and the next request ends the routine with the word left as it is.
  if (repeats == HMRTN003_REPEATS) {
    dbg_printf("WD %02x: HMRTN003 stops after %u repeats\n", CW, repeats);
    return R3::DONE;
  }
  ++repeats;
  SWA = 1;
  return R3::E1;
}

// ---- the sentence-start and object tests ----------------------------------

R3 StartTest() {
  // With nothing before CW to act as subject, an article after it opens an object, so CW is the
  // verb at once. The tests that follow look for an object that shows less clearly.
  if (art_det(WB) || pos(WB) == 0x2C) return R3::VERB;
  if (!number(WB) || bpq(WB) == 0x1D) return R3::Obj1;
  if (Tst_cat(CW, cat::INFO) || Tst_cat(CW, cat::STRAPR) || pos(WD) == 0xD0 || pos(WD) == 0xE4)
    return R3::NOUN;
  if (pos(WA) == 0xC4) return R3::DocType;
  if (pos(WD) == 0x64) return number(next(WD)) ? R3::P1 : R3::NOUN;
  if (!plural(WB) || bit(WD, B11, B11_QUAN)) return R3::P5;
  // WB is a plural number here, and the scan looks for the noun it counts. A plural noun makes an
  // object possible; a preposition or a verb met first gives the noun, except for a finite form in
  // S, the ending a plural noun has too.
  for (uint8_t q = next(WB); q <= EOS; q = next(q)) {
    if (prep(q)) return R3::NOUN;
    if (finite(q)) {
      if (hmnum(q) == 0 || hmnum(q) == 255) return R3::NOUN;
      return word_ends(q, "S") ? R3::P5 : R3::NOUN;
    }
    if (noun(q) && plural(q)) return R3::P5;
  }
  return R3::NOUN;
}

R3 Obj1() {
  uint8_t p = VBSAVE;
  // A verb reading with AINT needs no object, so what follows must be a coordinator, a
  // preposition, a conjunction or the end; anything else makes CW the noun. ATRAN readings go
  // through the object steps instead.
  if (bit(p, B6, B6_AINT)) {
    if (pos(WB) == 0x64) return R3::P2;
    if (prep(WB) || pos(WB) == 0x5C) return R3::C6;
    return end_punct(WB) ? R3::Obj5 : R3::NOUN;
  }
  if (!bit(p, B6, B6_ATRAN)) return R3::P1;
  if (bpq(WB) == 0x5D) return R3::VERB;
  if (hm::one_of(pos(WB), {0xCC, 0x5C, 0x6C})) return R3::Obj4;
  if (prep(WB)) {
    for (uint8_t q = next(WB); q <= EOS; q = next(q))
      if (noun(q) || (hmnum(q) == 32 && unresolved(q))) {
        WP = q;
        return R3::Obj3;
      }
    return R3::Obj4;
  }
  if (comma(WB)) {
    if (!prep(WD)) return R3::Obj4;
    // A second comma closes the inserted phrase, and the object may stand behind it, so the pair
    // test goes on. With one comma no object is expected.
    return first_after(WD, comma) ? R3::P1 : R3::Obj4;
  }
  return R3::P1;
}

// Step 3 of the object test with the word N in WP.
R3 Obj3() {
  uint8_t x = next(WP);
  // The phrase after CW ends with the word in WP. An article or number right behind it starts a
  // new noun phrase, which can only be the object of CW, so CW is the verb.
  if (art_det(x) || number(x)) return R3::VERB;
  if (!noun(x) || (hmnum(x) != 0 && unresolved(x))) return R3::Obj4;
  return !singular(WP) ? R3::VERB : R3::Obj4;
}

R3 Obj4() { return hmnum(WB) == 39 ? R3::P1 : R3::Obj5; }

R3 Obj5() {
  if (end_punct(WB) && (A(CW)[B105] & B105_AC) == B105_AC) return R3::NOUN;
  // The header bit is asked before the noun reading of CW, so in such a sentence even a CW right
  // before the end goes to emrt103.
  if (header(B45) & 0x10) return R3::ClauseCall;
  if (noun(CW) && end_punct(WB)) return R3::NOUN;
  return document_type == 'U' ? R3::ClauseCall : R3::NOUN;
}

// ---- the left scan ---------------------------------------------------------

R3 L1() {
  hm_sentence_start_test();
  if (SWB) return R3::NOUN;
  if (adverb(WB)) return R3::L6;
  WP = prev(WA);
  return R3::L1Scan;
}

// The scan left at P (WP, looked at first).
R3 L1Scan() {
  // The scan looks for the start of CW's clause and leaves WP on the mark before it, or below FW
  // when there is none. A finite verb on the way means the clause is already served, and CW is the
  // noun.
  while (WP >= FW) {
    uint8_t p = pos(WP);
    if (p == 0x5C || bpq(WP) == 0x7C) return R3::L1b;
    if (p == 0xE4) return R3::L2;
    if (p == 0x60) {
      uint8_t before = prev(WP);
      return (pos(before) == 0x34 || pos(before) == 0x30) && before == FW ? R3::L2 : R3::NOUN;
    }
    if (bpq(WP) == 0x04 || p == 0x08 || p == 0xC4) return R3::NOUN;
    if (p == 0xC0) {
      // on from an earlier date, which is looked at in its turn
      uint8_t q = prev(WP);
      while (q >= FW && pos(q) != 0xC0) q = prev(q);
      if (q < FW) return R3::L2;
      WP = q;
      continue;
    }
    WP = prev(WP);
  }
  return R3::L1b;
}

R3 L1b() {
  if (WA == FW && (bpq(WA) == 0x1E || bpq(WA) == 0x1F) && art_det(WB)) return R3::VERB;
  return R3::L2;
}

R3 L2() {
  // One step right of the stopping point is the first word of the clause. This also holds when the
  // scan ran below FW.
  WP = next(WP);
  return In_list(pos(WP), {0x50, 0x4C, 0xA8}) ? R3::L3 : R3::NOUN;
}

// X is the word in WP.
R3 L3() {
  if (art_det(WB)) return R3::VERB;
  if (comma(WB)) return R3::NOUN;
  if (WB >= EOS && bpq(WP) == 0x4C && art_det(next(WP))) return R3::NOUN;
  return R3::L4;
}

R3 L4() {
  WP = next(CW);
  return R3::L4Scan;
}

R3 L4Scan() {
  while (WP <= EOS) {
    if (pos(WP) == 0x5C || bpq(WP) == 0x7C) break;
    if (finite(WP)) return R3::Agree;
    if (pos(WP) == 0x64) {
      if (finite(next(WP))) return R3::VERB;
      // The coordinator and the word it joins are passed together: with the coordinator at 8 the
      // scan goes on at 10. A finite verb directly behind the coordinator has already given the
      // verb for CW.
      WP = next(next(WP));
      continue;
    }
    if (hmnum(WP) == 3 || hmnum(WP) == 25) {
      if (unresolved(WP) && art_det(next(WP))) return R3::NOUN;
    } else if (pos(WP) == 0x44 || modal(WP)) {
      return R3::NOUN;
    }
    WP = next(WP);
  }
  NOVERBSW = 1;
  return R3::G1;
}

// The agreement step with the verb V in WP.
R3 Agree() {
  uint8_t w = prev(WP);
  bool v_b2_20 = bit(WP, B2, 0x20);
  if (number(w)) {
    // V after a number word: a plural goes with bit 0x20 set and a singular with it clear. A
    // mismatch gives the noun. A match, like an article or preposition before V, lets the scan go
    // on to the next word.
    if (plural(w) ? !v_b2_20 : v_b2_20) return R3::NOUN;
  } else if (!art_det(w) && !prep(w)) {
    if (!verbs(CW)) return R3::NOUN;
    return !verbs(WP) || bpq(CW) == 0x04 ? R3::VERB : R3::NOUN;
  }
  WP = next(WP);
  return R3::L4Scan;
}

R3 L6() { return end_punct(WD) ? R3::Gws1 : R3::NOUN; }

// ---- the forward verb scan -------------------------------------------------

R3 Fwd() {
  WP = next(CW);
  return R3::FwdScan;
}

R3 FwdScan() {
  // The first stop decides which step follows. F3 and F5 come back here with WP already moved on,
  // so the start at next(CW) belongs in Fwd; setting it here would loop.
  for (; WP <= EOS; WP = next(WP)) {
    if (pos(WP) == 0x5C || bpq(WP) == 0x7C) return R3::F2;
    if (comma(WP)) return R3::F3;
    if (pos(WP) == 0x64) return R3::F4;
    if (modal(WP)) return R3::VerbCheck;
    if (finite(WP)) return R3::F5;
  }
  return R3::F2;
}

R3 F2() {
  if (unresolved(WB) && hmnum(WB) == 3) return R3::F2b;
  // No verb was found to the right, so CW is the verb. The exception is a coordinator with a verb
  // before it and no comma, where CW may be either and is left unchanged. CONJWP is read only
  // after both switches are known to be set.
  if (art_det(WB) || !CONJSW || !CONJVBSW || comma(prev(CONJWP)) || NPSW) return R3::VERB;
  return R3::NONE;
}

R3 F2b() {
  uint8_t before = prev(CW);
  if (WA == before || !noun(before) || bpq(before) == 0x1F || !plural(WA)) return R3::VERB;
  if (noun(CW) || pos(WB) == 0x04) return R3::NOUN;
  return R3::VERB;
}

// The comma C in WP.
R3 F3() {
  for (uint8_t d = prev(WA); d >= FW; d = prev(d))
    if (comma(d)) {
      // Only the nearest comma to the left is asked. A preposition behind it and the comma in WP
      // enclose an inserted phrase, and CW inside it is its noun.
      if (prep(next(d)) || pos(next(d)) == 0x6C) return R3::NOUN;
      break;
    }
  // F3b
  if (!SGNOUNSW) return R3::F2;
  // The first comma sends the scan behind the next coordinator, so the members of a list are not
  // taken for clauses. CMSW marks that this was done, and later commas are merely passed.
  if (CMSW) {
    WP = next(WP);
    return R3::FwdScan;
  }
  CMSW = 1;
  if (any_before(WA, [](unsigned w) { return pos(w) == 0x5C || bpq(w) == 0x7C; })) return R3::F2;
  uint8_t k = first_after(WP, [](unsigned w) { return pos(w) == 0x64; });
  if (!k) return R3::F2;
  WP = next(k);
  return R3::FwdScan;
}

// The coordinator K in WP.
R3 F4() {
  // A coordinator next to CW joins CW itself to something, which F6 follows. One further right
  // matters only when a singular noun and a singular verb stand behind it.
  if (WP <= WB) return R3::F6;
  uint8_t n = next(WP);
  uint8_t v = next(n);
  if (noun(n) && !plural(n) && finite(v) && hmnum(v) <= 1 && bit(v, B2, 0x04)) return R3::NOUN;
  return R3::F2;
}

R3 F6() {
  for (WP = next(WP); WP <= EOS; WP = next(WP)) {
    if (finite(WP)) {
      uint8_t w = prev(WP);
      // A form after an article, number or adjective is taken for a noun in spite of its finite
      // reading, so the search for the verb of the joined subject goes on.
      if (art_det(w) || number(w) || adjective(w)) continue;
      return R3::F7;
    }
    if (modal(WP)) return R3::F7;
  }
  return R3::NOUN;
}

// The verb V in WP.
R3 F7() {
  uint8_t b2 = A(WP)[B2];
  if (bit(WP, B3, B3_FUT)) return R3::NOUN;
  // The mask keeps the two number bits: B2 of 0x0C leaves 0x04 and takes this branch, 0x24 goes to
  // F8, and 0x20 goes to the last line. A joined pair is a plural subject, so a verb with 0x04
  // alone needs more evidence.
  if ((b2 & 0x24) == 0x04) {
    if (bpq(WB) == 0x66 || pos(prev(WP)) == 0x64) return R3::VERB;
    return !plural(prev(WP)) ? R3::NOUN : R3::F8;
  }
  if (b2 & 0x04) return R3::F8;
  return bpq(WB) == 0x65 ? R3::VERB : R3::F8;
}

R3 F8() {
  // WC changes its meaning: from here it is the word after the coordinator, the partner of CW. The
  // overlap test leaves its answer in TESTSW, and a partner that matches CW makes both nouns.
  WC = next(WB);
  if (noun(WC)) {
    hm_sem_overlap();
    return TESTSW ? R3::NOUN : R3::F9;
  }
  if (art_det(WC) || adjective(WC) || pos(WC) == 0x4C) return R3::F9;
  return R3::VERB;
}

R3 F9() {
  WA = prev(CW);
  if (!singular(WA)) return R3::VERB;
  return noun(CW) || bit(CW, B6, B6_ATRAN) ? R3::NOUN : R3::VERB;
}

// The verb V in WP, W the word before it.
R3 F5() {
  uint8_t w = prev(WP);
  bool go_on = false;
  if (hmnum(w) == 69 || hm::one_of(pos(w), {0x3C, 0x28, 0x50, 0x44, 0x20, 0xA8})) {
    go_on = true;
  } else if (art_det(WB)) {
    go_on = !hm::one_of(hmnum(WP), {0, 1, 255});
  } else if (hmnum(WP) == 20 || hmnum(WP) == 21) {
    go_on = !((header(B45) & 0x40) || art_det(next(WP)));
  }
  if (!go_on) return R3::VerbCheck;
  WP = next(WP);
  return R3::FwdScan;
}

// The verb check on the word V in WP.
R3 VerbCheck() {
  // V normally is the verb of the clause, and CW is then the noun. Only a WH-word to the left lets
  // CW be a second verb, as in THE MEN WHO WORK ARE, where V is the main verb and CW that of the
  // WH-clause. Another verb left of the WH-word or after V removes that need.
  uint8_t rel = prev(CW);
  while (rel >= FW && pos(rel) != 0x7C) rel = prev(rel);
  if (rel < FW) return R3::NOUN;
  if (any_before(rel, hm::verb_stop)) return R3::NOUN;
  // For a modal the search starts one word later, so the verb that belongs to the modal is not
  // counted as another one.
  uint8_t y = pos(WP) == 0x04 ? WP : next(WP);
  return first_after(y, hm::verb_stop) ? R3::NOUN : R3::VERB;
}

// ---- the pair test and the right test -------------------------------------

R3 P1() {
  if (adverb(WB)) {
    WB = next(WB);
    WD = next(WD);
  }
  return pos(WB) == 0x64 || pos(WB) == 0xF4 ? R3::P2 : R3::P4;
}

R3 P2() {
  uint8_t y = next(WD);
  // The partner WD tells what CW is, since joined words have the same role. When WD is itself a
  // word whose form is open, P3 judges the pair by what follows it.
  if (pos(CW) == 0x04 && In_list(hmnum(WD), {3, 5, 9, 2, 7})) {
    if (unresolved(WD)) return R3::P3;
    return pos(WD) == 0x04 ? R3::VERB : R3::NOUN;
  }
  if (noun(WD) || adjective(WD) || word_is(y, "OF")) return R3::NOUN;
  if (finite(WD) && hmnum(WD) < 3) return R3::VERB;
  return R3::P3;
}

R3 P3() {
  uint8_t y = next(WD);
  if (art_det(y)) return R3::VERB;
  // The pair is now treated as one word: with CW at 1, the coordinator at 2 and WD at 3, WB
  // becomes 4 and WD 5. P4 and the right test then see what follows the pair.
  WB = y;
  if (noun(y) || adjective(y)) {
    uint8_t r = hm::first_reading(WD, [](unsigned w) { return bpq(w) == 0x04; });
    if (r != NO_WORD && bit(r, B6, B6_AINT)) return R3::NOUN;
  }
  WD = next(WB);
  return R3::P4;
}

R3 P4() {
  if (In_list(bpq(WB), {0xC4, 0xCD, 0xC0})) return R3::NOUN;
  if (hmnum(WB) == 45 || pos(WB) == 0x5C) return R3::VERB;
  if (comma(WB)) {
    uint8_t after = next(WD);
    // Tells a list from an inserted comma. Without a coordinator or POS 0x60 after WD there is no
    // list, and the test goes on; in a list CW takes the role of the next member.
    if (pos(after) != 0x64 && pos(after) != 0x60) return R3::P5;
    if (noun(WD)) return R3::NOUN;
    if (pos(WD) != 0x4C) return R3::RightTest;
    return pos(next(after)) == 0x4C ? R3::RightTest : R3::NOUN;
  }
  if (pos(WB) == 0x78) return hm::verb_stop(WD) ? R3::NOUN : R3::VERB;
  return R3::P5;
}

R3 P5() { return pos(WD) == 0xC0 || pos(WD) == 0xC4 ? R3::NOUN : R3::RightTest; }

R3 RightTest() {
  if (modal(WB)) return R3::NOUN;
  if (end_punct(WB)) return R3::Obj5;
  if ((hmnum(WB) == 20 || hmnum(WB) == 21) && hm::one_of(pos(WD), {0xCC, 0xC0, 0xC4, 0xE4}))
    return R3::NOUN;
  if (bpq(WD) == 0x04 || bpq(WD) == 0x08) {
    if (hmnum(WD) == 0 || hmnum(WD) == 255) return R3::NOUN;
    if (hmnum(WD) == 1) {
      if (hmnum(WB) != 69) return R3::NOUN;
      // CW itself when it is a noun, else its first further reading (none
      // when it has no further reading).
      uint8_t p = noun(CW) ? CW : (A(CW)[B55] ? A(CW)[B55] : NO_WORD);
      if (p != NO_WORD && !bit(p, B6, B6_GI)) return R3::VERB;
    }
    if (noun(WB) && plural(WB) && !bit(WD, B2, 0x20)) return R3::NOUN;
  }
  uint8_t a = pos(WA);
  // CW begins a clause here, so it could be an imperative. A title start excludes that and gives
  // the noun; all others go through the clause test.
  if (hm::one_of(a, {0, 0xE4, 0xC4, 0x64}) || (comma(WA) && pos(prev(WA)) == 0x34) ||
      bpq(WA) == 0x13 || bpq(WA) == 0x1F)
    return bpq(FW) == BPQ_TITLE_START ? R3::NOUN : R3::C1;
  return R3::C6;
}

// ---- the clause test -------------------------------------------------------

R3 C1() {
  if ((header(B45) & 0x10) || (document_type == 'U' && verbs(CW))) return R3::C4;
  return R3::C2;
}

R3 C2() {
  // C2b reads the TESTSW this call leaves, so nothing that sets TESTSW again, such as the overlap
  // test, may come between them.
  hm_sentence_start_test();
  uint8_t k = first_after(CW, [](unsigned w) { return pos(w) == 0x64; });
  if (!k) return R3::C2b;
  WP = k;
  return R3::C3;
}

R3 C2b() {
  if (TESTSW) return header(B45) != 0 ? R3::C4 : R3::ClauseCall;
  return R3::C6;
}

// The coordinator K in WP.
R3 C3() {
  uint8_t x = next(WP);
  while (x <= EOS && adverb(x)) x = next(x);
  uint8_t after = next(x);
  if (finite(x)) {
    // The first word behind the coordinator that is no adverb is compared with CW: a verb with its
    // own object there means that two commands are joined, and CW is the verb too.
    if (hmnum(x) == 1 || word_is(x, "PUT") || art_det(after) || pos(after) == 0x74 ||
        word_is(after, "IT"))
      return R3::VERB;
    return R3::C2b;
  }
  if (plural(x)) return R3::C2b;
  return finite(after) && !bit(after, B2, 0x20) ? R3::NOUN : R3::C2b;
}

R3 C4() {
  WP = next(CW);
  return R3::C4Scan;
}

R3 C4Scan() {
  while (WP <= EOS) {
    uint8_t p = pos(WP);
    if (hm::one_of(p, {0x5C, 0x60, 0x34, 0x64, 0xC0}) || bpq(WP) == 0x7C || bpq(WP) == 0x6A)
      return R3::C5;
    if (p == 0x08) return R3::NOUN;
    if (p == 0xD0) {
      uint8_t close = hm::closing_paren(next(WP));
      if (close > EOS) return R3::C5;
      // The group in parentheses is jumped so that a verb inside it does not count for the clause.
      // One that is never closed ends the scan as a clause end would.
      WP = next(close);
      continue;
    }
    if (finite(WP)) return R3::C4v;
    WP = next(WP);
  }
  return R3::C5;
}

// The verb V in WP.
R3 C4v() {
  uint8_t v = WP;
  bool go_on = true;
  if (hm::one_of(hmnum(v), {0, 1, 255})) {
    // A verb of these routine numbers is a sure verb of the clause, so CW is its subject and a
    // noun. After a preposition it cannot have CW as its subject, and the scan goes on.
    if (!prep(prev(v))) return R3::NOUN;
    if (bit(v, B7, B7_NCO) && pos(next(v)) == 0x70) return R3::VERB;
  } else if (!prep(WB)) {
    if (v == WB && hmnum(WB) == 25 && word_ends(WB, "S")) {
      uint8_t after = next(WB);
      if (art_det(after) || noun(after) || adjective(after) || In_list(hmnum(after), {25, 3, 5}))
        return R3::NOUN;
    }
  } else if (hmnum(v) == 25) {
    if (bit(VBSAVE, B6, B6_ATRAN)) return R3::NOUN;
    // The scan goes on past V unless three things meet: CW has a noun reading now, its verb
    // reading has SEINHA, and it lacks the VERBS category. Then CW is the noun.
    go_on = !noun(CW) || !bit(VBSAVE, B6, B6_SEINHA) || verbs(CW);
  }
  if (!go_on) return R3::NOUN;
  WP = next(v);
  return R3::C4Scan;
}

R3 C5() {
  if (word_is(WB, "OF")) return R3::NOUN;
  hm_sentence_start_test();
  if (!TESTSW) return R3::VERB;
  // The pair test may have moved WB behind an adverb or a whole pair, and the next test is about
  // the direct neighbour of CW.
  WB = next(CW);
  if (bpq(WB) == 0x1F || (pos(WB) == 0xD0 && bpq(next(WB)) == 0x13)) {
    if (verbs(CW)) return R3::DocType;
    return adjective(CW) ? R3::NOUN : R3::NONE;
  }
  return R3::DocType;
}

R3 C6() {
  hm_sentence_start_test();
  if (SWB) return R3::C7;
  if (finite(WB)) return R3::C8;
  return R3::VerbNext;
}

R3 C7() {
  if (!bit(VBSAVE, B7, B7_GOA)) return R3::ClauseCall;
  if (noun(WB) || adjective(WB) || pos(WB) == 0x4C) {
    // Looks for an object followed by an adjective that describes the result. With nouns at 2 and
    // 3 and an adjective at 4, q stops at 4 and CW is the verb. The caller has made sure that the
    // verb reading has GOA.
    uint8_t q = next(WB);
    while (q <= EOS && noun(q)) q = next(q);
    return adjective(q) ? R3::VERB : R3::ClauseCall;
  }
  return R3::ClauseCall;
}

R3 C8() {
  if (hmnum(WB) == 20 || hmnum(WB) == 21) {
    if (!noun(WD)) return R3::NOUN;
    if (header(B45) & 0x10) return R3::VERB;
    if (header(B45) & 0x40) return R3::NOUN;
    return R3::DocType;
  }
  // WB may itself be noun or verb here, so emrt103 is asked about WB and not about CW.
  if (hmnum(WB) == 3 || hmnum(WB) == 5) return R3::VerbNextWB;
  return R3::NOUN;
}

// ---- outcomes and the runner -----------------------------------------------

R3 NOUN() {
  hm::choose(0x10);
  return R3::DONE;
}

R3 VERB() {
  HMVERB();
  return R3::DONE;
}

R3 INF() {
  HMINF();
  return R3::DONE;
}

R3 TO001() {
  hm_handover(HMRTN001);
  return R3::DONE;
}

R3 TO038() {
  hm_handover(HMRTN038);
  return R3::DONE;
}

R3 NONE() { return R3::DONE; }

STEP_DISPATCH(R3, R3_STEPS)

const StepProc<R3> r3_proc = step_proc<R3>("HMRTN003", [](R3 l) { return l == R3::DONE; }, R3::DONE);

}  // namespace

const char* hmrtn003_label(int label) { return label_name(static_cast<R3>(label)); }

// hm003_causative_test, steps 1 to 6, on the verb V in WP.
int hm003_causative_test() {
  const uint8_t v = WP;
  WPSAVE = v;
  NOTCAUSSW = 0;
  // Every exit goes through here, so WP is back on V and NOTCAUSSW agrees with the returned value.
  // The sense is negative: 0 says that V governs CW.
  auto result = [](uint8_t r) {
    NOTCAUSSW = r;
    WP = WPSAVE;
    return static_cast<int>(NOTCAUSSW);
  };
  // 1: a comma between V and CW.
  for (uint8_t q = prev(CW); q >= FW; q = prev(q)) {
    // With V at 3, a comma at 5 and CW at 7, the comma separates the two and V does not govern. A
    // coordinator at 6 would end the loop first, and the comma would not count.
    if (comma(q) && q > v) return result(1);
    if (pos(q) == 0x64 || comma(q)) break;
  }
  // 2: (a) LET before a preposition, then (b).
  if (!NPSW && prep(WB)) {
    if (word_begins(v, "LET")) {
      if (hmnum(WB) == 61) return result(0);
      for (uint8_t q = next(WB);; q = next(q)) {
        if (q > EOS || pos(q) == 0x5C || bpq(q) == 0x7C) return result(0);
        if (pos(q) == 0x44 || (pos(q) == 0x04 && hmnum(q) == 1)) return result(1);
        if (pos(q) == 0x04) break;
      }
    }
    // A preposition after CW leaves it without a direct object, so a CW with ATRAN, or one not
    // read as a finite form, cannot be the governed verb.
    if (bpq(CW) != 0x04 || bit(CW, B6, B6_ATRAN)) return result(1);
  }
  // 3
  if (bit(v, B6, B6_GOI) && bit(v, B6, B6_GOG)) {
    // HAVE and its forms also take a plain noun object, so they count as governing only when an
    // article after CW shows an object of CW itself.
    if (word_begins(v, "HA") && !art_det(WB)) return result(1);
  } else {
    if (bit(v, B152, 0x80)) return result(1);
    if (!word_begins(v, "LET") && !word_begins(v, "HELP") && !word_begins(v, "MAK") &&
        !word_is(v, "MADE"))
      return result(1);
  }
  // 4
  if (!bit(WA, B11, B11_CON)) {
    // The one who acts must have CON. When WA lacks it, WA may only end a phrase: in LET THE MEN
    // IN TOWN WORK at 1 to 6, q stops at IN (4) and MEN (3) is tested in place of TOWN (5).
    if (WA <= v) return result(1);
    uint8_t q = next(v);
    while (q < WA && !prep(q)) q = next(q);
    if (q >= WA || !bit(prev(q), B11, B11_CON)) return result(1);
  }
  // 5: the right context.
  if (noun(WB) || adjective(WB)) {
    uint8_t n = first_after(CW, [](unsigned w) { return noun(w); });
    if (!n) return result(1);
    while (n < EOS && noun(next(n))) n = next(n);
    // The last noun of the run is the head of the possible object. Without an article it can stand
    // as an object only in the plural or with MS, so a plain singular means that CW belongs to the
    // noun phrase.
    return result(plural(n) || bit(n, B11, B11_MS) ? 0 : 1);
  }
  if (hmnum(WB) == 45) return result(bit(CW, B7, B7_NCO) ? 0 : 1);
  if (finite(WB)) {
    uint8_t h = hmnum(WB);
    if (h == 0 || h == 1 || h == 255) return result(1);
    if (h == 20 || h == 21) return result(prep(next(WB)) ? 1 : 0);
    return result(0);
  }
  if (end_punct(WB) || comma(WB))
    return result(bit(VBSAVE, B6, B6_ATRAN) || noun(CW) ? 1 : 0);
  return result(0);
}

int HMRTN003() {
  // The count belongs to one word. Without the reset, repeats used for earlier words would shorten
  // the allowance of this one.
  repeats = 0;
  run_steps(r3_proc, R3::E1);
  return 0;
}
