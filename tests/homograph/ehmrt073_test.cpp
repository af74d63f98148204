// HMRTN073: preposition, -ING form or adjective (FOLLOWING ...).
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

using kthm::set;
using kthm::W;

// Tests how HMRTN073 chooses between preposition, -ING form and adjective for FOLLOWING and
// COMING. The rows go from the words before CW, through a preposition directly before it, to the
// noun and verb after it; one last case must be passed on to routine 36.
const kthm::Routine R073{HMRTN073, 73};
constexpr uint8_t PREP = 0x50, ING = 0x4C, ADJ = 0x20;
// Holds all three readings, so any result can be reached whatever the word starts as; the starting
// reading is then in the chain twice.
const std::vector<uint8_t> readings{PREP, ING, ADJ};
const W the{"THE", 0x3C};
// The plural bit matters: MEN GO after FOLLOWING gives ADJ, while MAN GOES, without that bit,
// leaves ING.
const W men{"MEN", 0x10, 0, 0, set(B4, B4_PLURAL)};

TEST(Hmrtn073, TheWordsBeforeAndTheStart) {
  // Counted from CW, THE is cw + 1, LONG cw + 2 and WEEK cw + 3, so the category lands on the noun
  // that closes the phrase. ROAD in the same place without it gives ING instead of PREP.
  auto last_noun_a_period = [](uint8_t cw) { Set_cat(cw + 3, 0x1B04); };
  kthm::run(R073, {
      {"after an article", {the, {"*FOLLOWING", 0x4C}, {"DAY", 0x10}}, ADJ, readings},
      {"after BE before an object", {{"HE", 0x70}, {"IS", 0x40}, {"*FOLLOWING", 0x20}, the, {"ROAD", 0x10}},
       ING, readings},
      {"after BE at the end", {{"HE", 0x70}, {"IS", 0x40}, {"*FOLLOWING", 0x4C}}, ADJ, readings},
      {"an adverb of adjectives before it",
       {{"HE", 0x70}, {"IS", 0x40}, {"VERY", 0x30, 0, 0, set(B131, B131_ADVADJ)}, {"*FOLLOWING", 0x4C}, the},
       ADJ, readings},
      {"FOLLOWING a noun phrase of a period",
       {{"HE", 0x70}, {"CAME", 0x04}, {"*FOLLOWING", 0x4C}, the, {"LONG", 0x20}, {"WEEK", 0x10}}, PREP, readings,
       last_noun_a_period},
      {"FOLLOWING another noun phrase",
       {{"HE", 0x70}, {"CAME", 0x04}, {"*FOLLOWING", 0x4C}, the, {"LONG", 0x20}, {"ROAD", 0x10}}, ING, readings},
      {"first word before an article", {{"*FOLLOWING", 0x4C}, the, {"ROAD", 0x10}}, PREP, readings},
      {"after a participle", {{"HE", 0x70}, {"WENT", 0x38}, {"*FOLLOWING", 0x4C}, {"HIM", 0x74}}, PREP, readings},
  });
}

// After BY the category of the noun decides: RULES at cw + 2, behind OLD, gives ING with the
// category set and ADJ without it. After IN a noun is enough for ADJ, and HIM gives ING.
TEST(Hmrtn073, AfterAPreposition) {
  kthm::run(R073, {
      {"BY and a noun of the category", {{"BY", 0x50}, {"*FOLLOWING", 0x20}, {"OLD", 0x20}, {"RULES", 0x10}}, ING,
       readings, [](uint8_t cw) { Set_cat(cw + 2, 0x2C01); }},
      {"BY and another noun", {{"BY", 0x50}, {"*FOLLOWING", 0x4C}, {"OLD", 0x20}, {"RULES", 0x10}}, ADJ, readings},
      {"another preposition and a noun", {{"IN", 0x50}, {"*FOLLOWING", 0x4C}, {"RULES", 0x10}}, ADJ, readings},
      {"a preposition and no noun", {{"IN", 0x50}, {"*FOLLOWING", 0x20}, {"HIM", 0x74}}, ING, readings},
  });
}

// In the coordinated rows COMING depends on what stands before GOING: IN leads to PREP, the verb
// LIKES to ING.
TEST(Hmrtn073, TheClauseAfter) {
  kthm::run(R073, {
      {"a coordinator after a preposition and an -ING form", {{"IN", 0x50}, {"GOING", 0x4C, 0x4C}, {"AND", 0x64},
                                                               {"*COMING", 0x20}, {"HOME", 0x10}},
       PREP, readings},
      {"a coordinator after a verb and an -ING form", {{"HE", 0x70}, {"LIKES", 0x04}, {"GOING", 0x4C, 0x4C},
                                                       {"AND", 0x64}, {"*COMING", 0x20}, {"HOME", 0x10}},
       ING, readings},
      {"not before a noun", {{"HE", 0x70}, {"SAW", 0x04}, {"*FOLLOWING", 0x4C}, {"HIM", 0x74}}, ING, readings},
      {"a plural noun that a verb follows", {{"HE", 0x70}, {"SAW", 0x04}, {"*FOLLOWING", 0x4C}, men,
                                             {"GO", 0x04, 0x04, 0, set(B4, B4_PLURAL)}},
       ADJ, readings},
      {"a singular noun that a verb follows", {{"HE", 0x70}, {"SAW", 0x04}, {"*FOLLOWING", 0x4C}, {"MAN", 0x10},
                                               {"GOES", 0x04}},
       ING, readings},
  });
  // The same words as the plural row above but without GO: no verb follows MEN, so HMRTN073 makes
  // no choice of its own.
  kthm::handed_over(R073, 36, {"a noun at the end of the clause",
                                {{"HE", 0x70}, {"SAW", 0x04}, {"*FOLLOWING", 0x4C}, men}, 0, readings});
}

}  // namespace
