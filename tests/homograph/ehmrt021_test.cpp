// HMRTN021: adjective, participle or finite verb of an -ED form.
#include "hm_small_fixture.h"
#include "dictionary/sget.h"
#include "homograph/ehmrt021.h"
#include "sem_codes.h"

namespace {

using kthms::HANDED_OVER;
using kthms::W;

// These are POS codes. PART is also what the starred words start with, so a PART result by itself
// does not show that a routine decided anything.
constexpr uint8_t PART = 0x38, ADJ = 0x20, VERB = 0x04;

const W he{"HE", 0x70}, the{"THE", 0x3C}, men{"MEN", 0x10}, is{"IS", 0x40};
const W cw{"*TIRED", PART}, qm{"?", 0xCC, BPQ_QUESTION};
// In order: the routine, CW's HMNUM, the readings chained to CW, and the number of the routine
// that the HANDED_OVER cases expect to come next.
const kthms::Routine R021{HMRTN021, 21, {ADJ, VERB}, 20};

// CW's adjective and verb readings govern IN or not.
auto govern_in(bool adj, bool verb) {
  // Each cell's B55 holds the index of the next reading, so this relies on R021's order: one link
  // from CW is the adjective, two links the verb. Both B10 bytes are written whole, so false
  // clears the mark.
  return [=](uint8_t c) {
    uint8_t a = A(c)[B55], v = A(a)[B55];
    A(a)[B10] = adj ? 0x40 : 0;
    A(v)[B10] = verb ? 0x40 : 0;
  };
}
auto b131_before(uint8_t bits) {
  // The word before CW sits in the cell just below it: SO in HE IS SO *TIRED BY. The assignment
  // replaces all bits of B131.
  return [bits](uint8_t c) { A(c - 1)[B131] = bits; };
}
void cvb(uint8_t c) { A(c)[B12] = B12_CVB; }
void quest(uint8_t c) { A(c)[B50] = B50_QUEST; }

// HE *TIRED MEN gives ADJ in walk 0 but VERB where the walk is left out, so the default is the
// later walk. The CVB and QUEST cases come in pairs differing only in the final question mark,
// which shows that the mark on CW counts only in a question.
TEST(Hmrtn021, AdjectiveParticipleOrVerb) {
  const W in{"IN", 0x50};
  kthms::run_cases(
      R021,
      {
          {"first walk", {he, cw, men}, ADJ, 0},
          {"after an article", {the, cw, men}, ADJ},
          {"CVB in a question", {the, cw, men, qm}, PART, 1, cvb},
          {"CVB in a statement: not tested", {the, cw, men}, ADJ, 1, cvb},
          {"QUEST in a question", {he, cw, men, qm}, ADJ, 1, quest},
          {"QUEST in a statement: not tested", {he, cw, men}, VERB, 1, quest},
          {"after a subject pronoun", {he, cw, men}, VERB},
          {"after BE before BY", {he, is, cw, {"BY", 0x50}, men}, PART},
          {"after BE before WITH", {he, is, cw, {"WITH", 0x50}, men}, PART},
          {"after BE before TO", {he, is, cw, {"TO", 0x50}, men}, PART},
          {"after BE before IN, the adjective not governing IN", {he, is, cw, in, men}, PART, 1,
           govern_in(false, true)},
          {"after BE before IN, only the adjective governing IN", {he, is, cw, in, men}, ADJ, 1,
           govern_in(true, false)},
          {"after BE before a word ending in SIDE", {he, is, cw, {"INSIDE", 0x50}}, PART},
          {"after BE and an adverb of both kinds", {he, is, {"SO", 0x30}, cw, {"BY", 0x50}}, PART,
           1, b131_before(B131_ADVVB | B131_ADVADJ)},
          {"after BE and an adverb of neither kind", {he, is, {"SO", 0x30}, cw, {"BY", 0x50}},
           PART},
          {"after an adverb of adjectives", {he, {"VERY", 0x30}, cw, men}, ADJ, 1,
           b131_before(B131_ADVADJ)},
          {"inside parentheses before a noun", {{"(", 0xD0}, cw, {")", 0xD4}, men}, ADJ},
          {"inside parentheses before a preposition", {{"(", 0xD0}, cw, in, men}, PART},
          {"at the start before a preposition", {cw, in, men}, PART},
          {"a parenthesis after CW that never closes", {he, cw, {"(", 0xD0}, men}, PART},
          {"DATED before a month", {men, {"*DATED", PART}, {"MAY", 0x10}}, PART, 1,
           [](uint8_t c) { Set_cat(c + 1u, cat::MONTH); }},
      });
  // SETVB turns the first-walk ADJ of HE *TIRED MEN above into a hand-over to routine 20.
  kthms::run_cases(R021, {
                            {"first walk with SETVB", {he, cw, men}, HANDED_OVER, 0,
                             [](uint8_t c) { A(c)[B54] = B54_SETVB; }},
                            {"before an article", {men, cw, the, men}, HANDED_OVER},
                            {"after an adverb of verbs", {he, {"NOW", 0x30}, cw, men}, HANDED_OVER,
                             1, b131_before(B131_ADVVB)},
                            {"after an -ING form", {{"KEEPING", 0x4C}, cw, men}, HANDED_OVER},
                            {"DATED before a number", {men, {"*DATED", PART}, {"1990", 0xA0}},
                             HANDED_OVER},
                            {"DATED after a noun before another noun", {men, {"*DATED", PART},
                                                                        men},
                             HANDED_OVER},
                        });
}

// After BE before IN with both readings governing IN: no decision. VBSAVE
// and ADJSAVE name the last verb and adjective readings of CW's chain.
TEST(Hmrtn021, BothReadingsGoverningInLeaveNoDecision) {
  kt::AaBuilder b;
  uint8_t c = kt46::build(b, {he, is, cw, {"IN", 0x50}, men}, 21, {ADJ, VERB, ADJ});
  govern_in(true, true)(c);
  // Three links along ADJ, VERB, ADJ reach the second adjective. govern_in stops at the verb, so
  // this reading needs its own mark for every reading to govern IN.
  uint8_t last_adj = A(A(A(c)[B55])[B55])[B55];
  A(last_adj)[B10] = 0x40;
  // HMRTN021 takes no arguments; the walk and the current word reach it through these globals,
  // which must be set before the call.
  HM2SW = 1;
  CW = c;
  kt::TraceFile trace;
  HMRTN021();
  EXPECT_EQ(A(c)[POS], PART);
  // POS would be PART with or without a decision, so the clear RESOLVED bit and the empty trace
  // are what show that none was made.
  EXPECT_FALSE(A(c)[B53] & B53_RESOLVED);
  EXPECT_EQ(trace.text(), "");
  EXPECT_EQ(VBSAVE, A(A(c)[B55])[B55]);
  // With two adjectives in the chain, this tells the last one from the first, which a chain of ADJ
  // and VERB could not do.
  EXPECT_EQ(ADJSAVE, last_adj);
}

}  // namespace
