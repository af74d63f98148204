// HMRTN075: preposition or subordinating conjunction (UNTIL, AF-, UN-,
// U- words).
#include <gtest/gtest.h>

#include "hmframe_fixture.h"
#include "homograph/ehmrt075.h"

namespace {

using kthm::set;
using kthm::W;

// Runs HMRTN075 on UNTIL and AFTER in small sentences and checks both the reading chosen and the
// way to it. The routine is described together with its label function, so the last string of a
// row can name steps that the run has to pass. Much of it turns on a look to the right for a verb
// that gives the word a clause of its own: with one it becomes a conjunction, without one it stays
// a preposition. The tests go through the labelled blocks, from the entry to the scans after a
// separator or a coordinator.
const kthm::Routine R075{HMRTN075, 75, "HMRTN075", hmrtn075_label};
constexpr uint8_t PREP = 0x50, CONJ = 0x5C;
// CW starts as PREP in every row, so a wanted PREP is also the reading it came with; there the
// path is what shows that the intended rule was at work.
const std::vector<uint8_t> readings{CONJ};

const W he{"HE", 0x70};
const W waits{"WAITS", 0x04, 0x04};
const W the{"THE", 0x3C};
const W noon{"NOON", 0x10};
// The asterisk marks the word under test; rows with another CW, such as AFTER, spell it out.
const W until{"*UNTIL", PREP};

// The first two rows are the basic pair. In UNTIL THE MAN SEES the scan meets SEES, goes through
// E6 and J2 and ends as CONJ; in UNTIL THE END it meets no verb, runs out at C and falls through
// L1 and M1 to PREP. The other rows leave earlier, on the word directly after CW or on CW's place
// in the sentence.
TEST(Hmrtn075, TheEntryAndTheMainScan) {
  kthm::run(R075, {
      {"HE WAITS UNTIL THE MAN SEES THE HOUSE",
       {he, waits, until, the, {"MAN", 0x10}, {"SEES", 0x04, 0x04}, the, {"HOUSE", 0x10}}, CONJ, readings,
       nullptr, 1, "A8 A9 B3 E6 J2 CONJUNCTION"},
      {"HE WAITS UNTIL THE END", {he, waits, until, the, {"END", 0x10}}, PREP, readings, nullptr, 1,
       "A9 BNEXT C L1 M1 PREPOSITION"},
      {"before a relative", {he, waits, until, {"WHICH", 0x7C, 0x7C}}, PREP, readings, nullptr, 1,
       "A4 PREPOSITION"},
      {"a U-word before an other-case pronoun", {he, waits, until, {"HIMSELF", 0x78}}, CONJ, readings, nullptr, 1,
       "A7 CONJUNCTION"},
      {"the same as the first word", {{"*UNTIL", PREP}, {"HIMSELF", 0x78}, {"CAME", 0x04}}, CONJ, readings,
       nullptr, 1, "A5 O1 O2 A9"},
      {"just before the end punctuation", {he, waits, until}, PREP, readings, nullptr, 1, "A9 PREPOSITION"},
      {"a subject pronoun in the scan", {he, waits, until, noon, he, {"CAME", 0x04}}, PREP, readings, nullptr, 1,
       "B7 PREPOSITION"},
  });
}

// The parenthesis rows differ in where the opening one stands. Opened before CW, the closing one
// ends the scan ahead of MEN SEE and PREP stays; opened after CW, it is stepped over and SEE makes
// a clause.
TEST(Hmrtn075, VerbsThatDoNotOpenAClause) {
  // The 3 is a routine number, so RUNS is still open to another reading: directly after THE it
  // does not count as the clause verb, after SOON it does.
  const W runs{"RUNS", 0x04, 0x04, 3};
  kthm::run(R075, {
      {"a verb of another routine after an article is passed over",
       {he, waits, until, noon, {"OF", 0x50}, the, runs}, PREP, readings, nullptr, 1, "E7 BNEXT B1"},
      {"the same after an adverb counts", {he, waits, until, noon, {"SOON", 0x30}, runs}, CONJ, readings, nullptr,
       1, "E8 F1 F2 J1 CONJUNCTION"},
      {"a closing parenthesis opened before CW stops the scan",
       {he, {"(", 0xD0}, waits, until, noon, {")", 0xD4}, {"MEN", 0x10}, {"SEE", 0x04, 0x04}}, PREP, readings,
       nullptr, 1, "C L1 M1 PREPOSITION"},
      {"one opened after CW is passed over",
       {he, waits, until, noon, {"(", 0xD0}, {"SOON", 0x30}, {")", 0xD4}, {"MEN", 0x10}, {"SEE", 0x04, 0x04}},
       CONJ, readings, nullptr, 1, "C BNEXT B1 E1 J1 CONJUNCTION"},
  });
}

// No row has a verb after CW, so the adjective decides at L1 to L3. READY before the end or before
// FOR gives CONJ, before NOON it gives PREP. AFTER leaves at L2 and stays PREP even before the
// end.
TEST(Hmrtn075, TheAdjectiveEnding) {
  const W ready{"READY", 0x20};
  kthm::run(R075, {
      {"an adjective before the end", {he, waits, until, ready}, CONJ, readings, nullptr, 1, "L1 L2 L3 CONJUNCTION"},
      {"an adjective before a preposition", {he, waits, until, ready, {"FOR", 0x50}, noon}, CONJ, readings,
       nullptr, 1, "L1 L2 L3 CONJUNCTION"},
      {"an adjective before another word", {he, waits, until, ready, noon}, PREP, readings, nullptr, 1,
       "L3 PREPOSITION"},
      {"an AF-word", {he, waits, {"*AFTER", PREP}, ready}, PREP, readings, nullptr, 1, "L2 PREPOSITION"},
  });
}

// The first two rows both want PREP and differ only in their paths: with no common form bit the
// run ends at Q12, with one it goes back through Q4 to L1.
TEST(Hmrtn075, TheCoordinatorBlock) {
  const W and_{"AND", 0x64};
  const W men{"MEN", 0x10, 0, 0, set(B4, B4_PLURAL)};
  // B3 holds form bits that are compared with those of the verb after the comma: B3_PA against
  // B3_PR have none in common, B3_PA against B3_PA have one.
  const W arrived{"ARRIVED", 0x04, 0x04, 20, set(B3, B3_PA)};
  const W comma{",", 0x60};
  kthm::run(R075, {
      {"an -ED verb and a plain verb sharing no form bit",
       {he, waits, until, noon, and_, men, arrived, comma, {"GO", 0x04, 0x04, 0, set(B3, B3_PR)}}, PREP,
       readings, nullptr, 1, "Q1 Q2 Q3 Q4 Q7 Q8 Q9 Q11 Q12 PREPOSITION"},
      {"the same sharing one", {he, waits, until, noon, and_, men, arrived, comma, {"GO", 0x04, 0x04, 0, set(B3, B3_PA)}},
       PREP, readings, nullptr, 1, "Q12 Q4 L1"},
      {"the words around the coordinator share a category",
       {he, waits, until, {"WOMEN", 0x10}, and_, men, {"GO", 0x04, 0x04}}, CONJ, readings,
       [](uint8_t cw) {
         // WOMEN is cw + 1, AND cw + 2 and MEN cw + 3, so the two nouns around the coordinator get
         // the same category. That lets Q7 decide for CONJ; without it the run goes on to Q8 and
         // ends as PREP.
         Set_cat(cw + 1, 0x1410);
         Set_cat(cw + 3, 0x1410);
       },
       1, "Q3 Q4 Q7 CONJUNCTION"},
      {"the same without", {he, waits, until, {"WOMEN", 0x10}, and_, men, {"GO", 0x04, 0x04}}, PREP, readings,
       nullptr, 1, "Q7 Q8 Q9 Q11 Q12 Q4 PREPOSITION"},
  });
}

// D: a separator in the main scan; a coordinator after it makes the verbs
// that follow need a plural form.
TEST(Hmrtn075, TheSeparatorBlock) {
  // MEN has no number bit here, so only bit 0x04 in B2 of GO separates the first two rows: without
  // it E3 drops the verb and the scan ends at L1, with it the run goes on to E4 and J1. In the
  // third row no AND follows the comma, and D3 leads straight to L1.
  const W comma{",", 0x60}, and_{"AND", 0x64}, men{"MEN", 0x10};
  kthm::run(R075, {
      {"a coordinator after the separator, a verb without the plural bit",
       {he, waits, until, noon, comma, and_, men, {"GO", 0x04, 0x04}}, PREP, readings, nullptr, 1,
       "D1 D2 D3 BNEXT B1 B2 B3 E1 E2 E3 L1 M1 PREPOSITION"},
      {"the same with it", {he, waits, until, noon, comma, and_, men, {"GO", 0x04, 0x04, 0, set(B2, 0x04)}}, CONJ,
       readings, nullptr, 1, "D3 BNEXT E3 E4 E5 E6 J1 J2 CONJUNCTION"},
      {"a verb after the separator", {he, waits, until, noon, comma, men, {"GO", 0x04, 0x04}}, PREP, readings,
       nullptr, 1, "D1 D2 D3 L1 M1 PREPOSITION"},
      {"a sentence opened by a conjunction", {{"IF", 0x5C}, he, waits, until, noon, comma, men}, PREP, readings,
       nullptr, 1, "D1 D2 L1"},
  });
}

// E9, G, H: a noun reading after a noun, and the words of routine 25.
TEST(Hmrtn075, NounReadingsAndTheSFormWords) {
  // The number bits on MEN and SUN carry these rows: they decide whether an open word after the
  // noun can be its verb.
  const W men{"MEN", 0x10, 0, 0, set(B4, B4_PLURAL)};
  const W sun{"SUN", 0x10, 0, 0, set(B4, B4_SINGULAR)};
  // A noun in both POS and BPQ, yet open through routine 3. After MEN it is taken as the clause
  // verb and gives CONJ; after SUN or THIS it is passed over.
  const W work{"WORK", 0x10, 0x10, 3};
  // Routine 25 sends the word through step H, where the next word counts: WORKS before THE gives
  // CONJ, WORKS at the end is passed over. With B11_CON set, UNTIL gets CONJ even at the end.
  const W works{"WORKS", 0x10, 0x10, 25};
  kthm::run(R075, {
      {"after a plural noun: a clause verb", {he, waits, until, men, work}, CONJ, readings, nullptr, 1,
       "E8 E9 G J1 J2 CONJUNCTION"},
      {"after a singular noun: passed over", {he, waits, until, sun, work}, PREP, readings, nullptr, 1,
       "E9 G BNEXT C L1"},
      {"after a pronoun: passed over", {he, waits, until, {"THIS", 0x24}, work}, PREP, readings, nullptr, 1,
       "E9 E10 BNEXT"},
      {"a verb of routine 3 after a singular noun under a plural one",
       {he, waits, until, men, {"OF", 0x50}, sun, {"RUNS", 0x04, 0x04, 3}}, CONJ, readings, nullptr, 1,
       "E8 F1 F2 F3 F4 J1 CONJUNCTION"},
      {"the same under a singular one", {he, waits, until, sun, {"OF", 0x50}, sun, {"RUNS", 0x04, 0x04, 3}}, PREP,
       readings, nullptr, 1, "F3 F4 BNEXT C L1"},
      {"an S-form word before an article", {he, waits, until, sun, works, the, noon}, CONJ, readings, nullptr, 1,
       "B8 H E1 E9 G J1 CONJUNCTION"},
      {"an S-form word at the end", {he, waits, until, sun, works}, PREP, readings, nullptr, 1, "B8 H BNEXT C"},
      {"UNTIL before a concrete S-form word", {he, waits, until, sun, {"WORKS", 0x10, 0x10, 25, set(B11, B11_CON)}},
       CONJ, readings, nullptr, 1, "B8 H E1 E9 G J1 CONJUNCTION"},
  });
}

// J and K: the look left of CW, and the words after the clause verb.
TEST(Hmrtn075, AfterTheClauseVerb) {
  // Most rows open with MEN in place of HE WAITS, so the look left at J finds no verb and the run
  // must go on to K. There a later WORKS of routine 3 still allows CONJ at the end of the
  // sentence, but with AND DOGS after it K6 turns the result to PREP.
  const W men{"MEN", 0x10}, sees{"SEES", 0x04, 0x04}, and_{"AND", 0x64};
  kthm::run(R075, {
      {"no verb before CW, a plain verb after the first",
       {men, until, noon, sees, the, {"MAN", 0x10}, {"WORKS", 0x04, 0x04}}, CONJ, readings, nullptr, 1,
       "J1 J2 J3 J4 J5 KNEXT K1 K2 K3 K4 KNEXT K1 K5 CONJUNCTION"},
      {"a second verb of routine 3 at the end", {men, until, noon, sees, the, {"MAN", 0x10}, {"WORKS", 0x04, 0x04, 3}},
       CONJ, readings, nullptr, 1, "K1 K5 K6 CONJUNCTION"},
      {"the same before a coordinated noun",
       {men, until, noon, sees, the, {"MAN", 0x10}, {"WORKS", 0x04, 0x04, 3}, and_, {"DOGS", 0x10}}, PREP, readings,
       nullptr, 1, "K5 K6 PREPOSITION"},
      {"a modal after the verb", {men, until, noon, sees, {"CAN", 0x08}}, CONJ, readings, nullptr, 1,
       "K1 K2 CONJUNCTION"},
      {"a word of routine 3 before an article", {men, until, noon, sees, {"DRINK", 0x10, 0x10, 3}, the, noon}, CONJ,
       readings, nullptr, 1, "K2 K3 CONJUNCTION"},
      {"a coordinator and no verb after it", {men, until, noon, sees, and_, {"SOON", 0x30}, noon}, PREP, readings,
       nullptr, 1, "K3 K4 L1 M1 PREPOSITION"},
      {"after a coordinator right after a preposition", {he, {"IN", 0x50}, and_, until, noon}, PREP, readings,
       nullptr, 1, "A6 P1 PREPOSITION"},
  });
}

// L to M: a relative where the main scan stops, and the scans after it.
TEST(Hmrtn075, TheSecondLook) {
  // Neither word has a routine number, so CAME is a settled verb. The order around it matters:
  // WHICH CAME CAN gives CONJ, because a modal follows the relative's verb, while WHICH CAN CAME
  // stays PREP, because CAME only belongs to the modal.
  const W which{"WHICH", 0x7C, 0x7C}, came{"CAME", 0x04, 0x04};
  kthm::run(R075, {
      {"a plain verb after the relative, nothing after it", {he, waits, until, noon, which, came}, PREP, readings,
       nullptr, 1, "C L1 M1 M2 M3 M4 M5 PREPOSITION"},
      {"the same before a modal", {he, waits, until, noon, which, came, {"CAN", 0x08}}, CONJ, readings, nullptr, 1,
       "M3 M4 M5 CONJUNCTION"},
      {"a verb of routine 3 before an article, a modal later",
       {he, waits, until, noon, which, {"WORKS", 0x04, 0x04, 3}, the, {"MEN", 0x10}, {"CAN", 0x08}}, CONJ, readings,
       nullptr, 1, "M2 M3 M5 CONJUNCTION"},
      {"the same before an adverb", {he, waits, until, noon, which, {"WORKS", 0x04, 0x04, 3}, {"HARD", 0x30}}, PREP,
       readings, nullptr, 1, "M2 M3 M2 PREPOSITION"},
      {"a modal after the relative, the verbs after it passed", {he, waits, until, noon, which, {"CAN", 0x08}, came},
       PREP, readings, nullptr, 1, "M2 M4 M5 PREPOSITION"},
  });
}

// N: CW after a separator.
TEST(Hmrtn075, AfterASeparator) {
  // The comma before CW leads to N1 and a scan of its own. THE MEN CAME and SOON CAME both give
  // CONJ, but SOON MEN CAME gives PREP, as does a second comma ahead of the verb.
  const W comma{",", 0x60}, came{"CAME", 0x04, 0x04}, men{"MEN", 0x10};
  kthm::run(R075, {
      {"a subject and its verb", {he, waits, comma, until, the, men, came}, CONJ, readings, nullptr, 1,
       "A8 N1 NNEXT N2 N3 N4 CONJUNCTION"},
      {"a modal", {he, waits, comma, until, noon, {"CAN", 0x08}}, CONJ, readings, nullptr, 1, "NNEXT CONJUNCTION"},
      {"a verb after an adverb", {he, waits, comma, until, {"SOON", 0x30}, came}, CONJ, readings, nullptr, 1,
       "N2 N3 CONJUNCTION"},
      {"a verb after a second separator", {he, waits, comma, until, noon, comma, came}, PREP, readings, nullptr, 1,
       "NNEXT N2 PREPOSITION"},
      {"an adverb before the subject", {he, waits, comma, until, {"SOON", 0x30}, men, came}, PREP, readings, nullptr,
       1, "N3 N4 PREPOSITION"},
      {"a relative", {he, waits, comma, until, noon, {"WHICH", 0x7C, 0x7C}}, PREP, readings, nullptr, 1,
       "NNEXT M1 M2 PREPOSITION"},
  });
}

// P: CW after a coordinator.
TEST(Hmrtn075, AfterACoordinator) {
  // All three rows want PREP, so the paths do the checking. Left of AND, the verb WAITS leads to
  // P3 and ends there; the conjunction IF sends the run back to A9 and the main scan; BEFORE, a
  // word of routine 75 itself, goes by way of O1 and O2.
  const W and_{"AND", 0x64};
  kthm::run(R075, {
      {"a verb before the coordinator", {he, waits, and_, until, noon}, PREP, readings, nullptr, 1,
       "A6 P1 P2 P3 PREPOSITION"},
      {"a conjunction before it", {{"IF", 0x5C}, he, and_, until, noon, {"CAME", 0x04, 0x04}}, PREP, readings,
       nullptr, 1, "P1 P2 A9 B3 E1 J1 J2 J3 PREPOSITION"},
      {"a word of routine 75 before it", {he, {"BEFORE", 0x50, 0x50, 75}, noon, and_, until, the, noon}, PREP,
       readings, nullptr, 1, "P2 P3 O1 O2 A9"},
  });
}

// Q: the word after the coordinator, and the forms of the verbs around it.
TEST(Hmrtn075, TheVerbAfterTheCoordinator) {
  // The two coordinators differ in BPQ alone, 0x64 against 0x66. With 0x66 the run turns from Q11
  // to Q13, where verbs with no common form give CONJ; with plain AND such verbs lead to Q12 and
  // PREP in the block test above.
  const W and_{"AND", 0x64}, pair_and{"AND", 0x64, 0x66}, men{"MEN", 0x10};
  const W man{"MAN", 0x10, 0, 0, set(B4, B4_SINGULAR)};
  // Shares B3_PR with GO, which takes the run past Q13 to Q14. There the word before it decides:
  // HE WAITS gives PREP, WAITS as the first word gives CONJ.
  const W waits_pr{"WAITS", 0x04, 0x04, 0, set(B3, B3_PR)};
  kthm::run(R075, {
      {"a modal after the coordinator", {he, waits, until, noon, and_, {"CAN", 0x08}}, PREP, readings, nullptr, 1,
       "Q3 Q6 PREPOSITION"},
      {"a plain verb after it", {he, waits, until, noon, and_, {"GOES", 0x04, 0x04}}, PREP, readings, nullptr, 1,
       "Q3 Q5 Q6 PREPOSITION"},
      {"a verb of routine 3 after it", {he, waits, until, noon, and_, {"WORKS", 0x04, 0x04, 3}}, PREP, readings,
       nullptr, 1, "Q3 Q5 Q4 PREPOSITION"},
      {"a modal after it, CW the first word", {until, noon, and_, {"CAN", 0x08}}, PREP, readings, nullptr, 1,
       "Q3 Q6 Q7 Q8 Q9 PREPOSITION"},
      {"a third-person verb, no preposition between", {he, waits, until, noon, and_, men,
       {"GOES", 0x04, 0x04, 0, set(B2, 0x20)}}, PREP, readings, nullptr, 1, "Q8 Q10 PREPOSITION"},
      {"a pair coordinator, verbs sharing no form", {he, waits, until, noon, pair_and, man, {"GO", 0x04, 0x04}},
       CONJ, readings, nullptr, 1, "Q9 Q11 Q13 CONJUNCTION"},
      {"the same sharing one, a pronoun before the verb",
       {he, waits_pr, until, noon, pair_and, man, {"GO", 0x04, 0x04, 0, set(B3, B3_PR)}}, PREP, readings, nullptr,
       1, "Q11 Q13 Q14 PREPOSITION"},
      {"the same, the verb first", {waits_pr, until, noon, pair_and, man, {"GO", 0x04, 0x04, 0, set(B3, B3_PR)}},
       CONJ, readings, nullptr, 1, "Q13 Q14 CONJUNCTION"},
  });
}

}  // namespace
