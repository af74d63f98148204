// HMRTN075: preposition or subordinating conjunction (UNTIL, AF-, UN-,
// U- words).
#include <gtest/gtest.h>

#include "hmframe_fixture.h"
#include "homograph/ehmrt075.h"

namespace {

using kthm::set;
using kthm::W;

const kthm::Routine R075{HMRTN075, 75, "HMRTN075", hmrtn075_label};
constexpr uint8_t PREP = 0x50, CONJ = 0x5C;
const std::vector<uint8_t> readings{CONJ};

const W he{"HE", 0x70};
const W waits{"WAITS", 0x04, 0x04};
const W the{"THE", 0x3C};
const W noon{"NOON", 0x10};
const W until{"*UNTIL", PREP};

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

TEST(Hmrtn075, VerbsThatDoNotOpenAClause) {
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

TEST(Hmrtn075, TheCoordinatorBlock) {
  const W and_{"AND", 0x64};
  const W men{"MEN", 0x10, 0, 0, set(B4, B4_PLURAL)};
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
         Set_cat(cw + 1, 0x1410);
         Set_cat(cw + 3, 0x1410);
       },
       1, "Q3 Q4 Q7 CONJUNCTION"},
      {"the same without", {he, waits, until, {"WOMEN", 0x10}, and_, men, {"GO", 0x04, 0x04}}, PREP, readings,
       nullptr, 1, "Q7 Q8 Q9 Q11 Q12 Q4 PREPOSITION"},
  });
}

}  // namespace
