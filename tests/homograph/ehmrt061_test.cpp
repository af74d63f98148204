// HMRTN061: preposition, conjunction or adverb for the time words.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"
#include "homograph/ehmrt061.h"

namespace {

using kthm::set;
using kthm::W;

// Runs routine 61 on clauses around a time word and checks both the reading it settles on and the
// labels it passes on the way. The rows go from clues next to the word, through a search for a
// verb before a comma, to a search that runs to the sentence end. The last search depends on a
// global flag, hm061_edsw, which has to start clear at each run.
const kthm::Routine R061{HMRTN061, 61, "HMRTN061", hmrtn061_label};
// CONJ is 0x5C here, the value that the tests of routines 60 and 62 call SUB; their CONJ is 0x68.
constexpr uint8_t ADV = 0x30, PREP = 0x50, CONJ = 0x5C;
// PREP is left out because each starred word in these tests already starts as PREP.
const std::vector<uint8_t> readings{ADV, CONJ};

const W he{"HE", 0x70};
const W left{"LEFT", 0x04, 0x04};
const W comma{",", 0x60};

TEST(Hmrtn061, TheStartRules) {
  // The setup functions count from the starred word: in AFTER THE LONG WEEK the category goes on
  // cw + 3, which is WEEK, the noun that ends the phrase, while in AFTER MAY it goes on cw + 1.
  // Before the same preposition IN, SINCE becomes a conjunction and AFTER an adverb, so the word
  // itself matters as well as its neighbours.
  kthm::run(R061, {
      {"just before the end punctuation", {he, left, {"*AFTER", PREP}}, ADV, readings, nullptr, 1, "S1 ADVERB"},
      {"before a time word", {he, left, {"*AFTER", PREP}, {"NOON", 0x10, 0, 0, set(B138, B138_TI)}}, PREP,
       readings, nullptr, 1, "S1 PREPOSITION"},
      {"before a noun phrase of a period",
       {he, left, {"*AFTER", PREP}, {"THE", 0x3C, 0x3D}, {"LONG", 0x20}, {"WEEK", 0x10}, {"ENDED", 0x04}},
       PREP, readings, [](uint8_t cw) { Set_cat(cw + 3, 0x1740); }, 1, "S6 PREPOSITION"},
      {"before a month", {he, left, {"*AFTER", PREP}, {"MAY", 0x10}, {"5", POS_NUM}}, PREP, readings,
       [](uint8_t cw) { Set_cat(cw + 1, 0x4108); }, 1, "S7 PREPOSITION"},
      {"an S-word, a preposition and a verb",
       {he, left, {"*SINCE", PREP}, {"IN", 0x50}, {"1990", POS_NUM}, he, {"WAS", 0x40, 0x04}}, CONJ,
       readings, nullptr, 1, "S1 CONJUNCTION"},
      {"an S-word and a preposition at the start", {{"*SINCE", PREP}, {"IN", 0x50}, {"MAY", 0x10}}, CONJ,
       readings, nullptr, 1, "S1 CONJUNCTION"},
      {"another word before a preposition", {he, left, {"*AFTER", PREP}, {"IN", 0x50}, {"MAY", 0x10}}, ADV,
       readings, nullptr, 1, "S1 ADVERB"},
      {"before a subject pronoun", {he, left, {"*AFTER", PREP}, {"WE", 0x70}, {"CAME", 0x04}}, CONJ,
       readings, nullptr, 1, "S8 CONJUNCTION"},
      {"before a subordinating conjunction", {he, left, {"*AFTER", PREP}, {"WHEN", 0x5C}, {"WE", 0x70}},
       ADV, readings, nullptr, 1, "S8 ADVERB"},
  });
}

TEST(Hmrtn061, TheVerbBeforeTheClauseLimit) {
  // WORK carries 3 and may be a noun, so MEN WORK does not prove a clause. The words after the
  // comma settle it: AND ALL has no verb and leaves the preposition, HE ATE has one and gives the
  // conjunction.
  kthm::run(R061, {
      {"a noun phrase, a finite verb and a comma",
       {{"*AFTER", PREP}, {"THE", 0x3C}, {"MEN", 0x10}, {"LEFT", 0x04, 0x04, 0}, comma, he, {"SLEPT", 0x04, 0x04}},
       CONJ, readings, nullptr, 1, "X X2 X2S V V2 CONJUNCTION"},
      {"a noun and a noun-or-verb word, nothing after the comma",
       {he, {"SLEPT", 0x04, 0x04}, {"*AFTER", PREP}, {"MEN", 0x10}, {"WORK", 0x04, 0x04, 3}, comma,
        {"AND", 0x64}, {"ALL", 0x24}},
       PREP, readings, nullptr, 1, "V V2 V3 PREPOSITION"},
      {"the same with a verb after the comma",
       {he, {"SLEPT", 0x04, 0x04}, {"*AFTER", PREP}, {"MEN", 0x10}, {"WORK", 0x04, 0x04, 3}, comma, he,
        {"ATE", 0x04, 0x04}},
       CONJ, readings, nullptr, 1, "V3 CONJUNCTION"},
      {"a comma straight after CW", {{"*AFTER", PREP}, comma, he, {"ATE", 0x04, 0x04}}, PREP, readings,
       nullptr, 1, "X X2 PREPOSITION"},
  });
}

TEST(Hmrtn061, NoLimitBeforeTheEnd) {
  // The last two rows differ only in the past bit on LEFT. ARRIVED, with its 20, sets the flag in
  // both, and the verb before the starred word then decides: with B3_PA the answer is the
  // conjunction, without it the preposition.
  kthm::run(R061, {
      {"a noun and the verb of the clause", {he, left, {"*BEFORE", PREP}, {"MEN", 0x10}, {"CAME", 0x04, 0x04}},
       CONJ, readings, nullptr, 1, "Y Y0 Y4 Y8 Y9 Y11 Y12 CONJUNCTION"},
      {"an S-word: the conjunction at Y4", {he, left, {"*SINCE", PREP}, {"MEN", 0x10}, {"CAME", 0x04, 0x04}},
       CONJ, readings, nullptr, 1, "Y4 CONJUNCTION"},
      {"no verb after the noun", {he, left, {"*BEFORE", PREP}, {"THE", 0x3C}, {"MEN", 0x10}}, PREP, readings,
       nullptr, 1, "Y Y0 PREPOSITION"},
      {"an -ED verb sets the flag: a past verb before CW keeps the conjunction",
       {he, {"LEFT", 0x04, 0x04, 0, set(B3, B3_PA)}, {"*BEFORE", PREP}, {"MEN", 0x10},
        {"ARRIVED", 0x04, 0x04, 20}},
       CONJ, readings, nullptr, 1, "Y8 Y9 Y11 Y12 CONJUNCTION"},
      {"the same after a present verb: the preposition",
       {he, left, {"*BEFORE", PREP}, {"MEN", 0x10}, {"ARRIVED", 0x04, 0x04, 20}}, PREP, readings, nullptr, 1,
       "Y8 Y9 Y11 Y12 PREPOSITION"},
  });
}

TEST(Hmrtn061, TheEdFlagIsClearedAtEachRun) {
  // A leftover 1 stands for an earlier run that met an -ED verb. LEFT has no past bit here, so a
  // flag that stayed set would point to the preposition, as in the last row of the test above.
  hm061_edsw = 1;
  kthm::check(R061, {"no -ED verb", {he, left, {"*BEFORE", PREP}, {"MEN", 0x10}, {"CAME", 0x04, 0x04}}, CONJ,
                     readings});
  EXPECT_EQ(hm061_edsw, 0);
}

}  // namespace
