// HMRTN072: noun, preposition or adjective; HMRTN038 decides inside noun
// phrases.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

using kthm::set;
using kthm::W;

// Checks which reading HMRTN072 picks for INSIDE from its neighbours, and when it leaves the
// choice to routine 38. Rows under kthm::run name the reading wanted; rows under kthm::handed_over
// expect the other routine to get the word, so their wanted reading is just 0.
const kthm::Routine R072{HMRTN072, 72};
constexpr uint8_t PREP = 0x50, ADJ = 0x20, NOUN = 0x10;
// Has no preposition in it, so a row that starts as NOUN and wants PREP passes {PREP} instead.
const std::vector<uint8_t> readings{ADJ, NOUN};
const W the{"THE", 0x3C};
const W house{"HOUSE", 0x10};
const W and_{"AND", 0x64};

// OUTSIDE carries routine number 72 like CW, which makes the two a pair. Once it is resolved as
// 0x20, INSIDE follows it to ADJ. While it is open, the word after it counts: WALLS gives ADJ,
// nothing gives NOUN.
TEST(Hmrtn072, TheCoordinatedPair) {
  kthm::run(R072, {
      {"the second word resolved", {{"HE", 0x70}, {"SAW", 0x04}, {"*INSIDE", PREP}, and_,
                                    {"OUTSIDE", 0x20, 0, 72, set(B53, B53_RESOLVED)}},
       ADJ, readings},
      {"after an article, a noun after the second word",
       {the, {"*INSIDE", PREP}, and_, {"OUTSIDE", 0x50, 0, 72}, {"WALLS", 0x10}}, ADJ, readings},
      {"after an article, nothing after the second word", {the, {"*INSIDE", PREP}, and_, {"OUTSIDE", 0x50, 0, 72}},
       NOUN, readings},
  });
}

TEST(Hmrtn072, TheWordsAround) {
  kthm::run(R072, {
      {"before an article", {{"HE", 0x70}, {"SAT", 0x04}, {"*INSIDE", NOUN}, the, house}, PREP, {PREP}},
      {"before a number", {{"HE", 0x70}, {"SAT", 0x04}, {"*INSIDE", NOUN}, {"5", POS_NUM}}, PREP, {PREP}},
      {"after a number", {{"5", POS_NUM}, {"*INSIDE", NOUN}, {"HIM", 0x74}}, ADJ, readings},
      {"at the start before a noun", {{"*INSIDE", NOUN}, house}, ADJ, readings},
      {"after a verb", {{"HE", 0x70}, {"SAT", 0x04}, {"*INSIDE", NOUN}, {"HIM", 0x74}}, PREP, {PREP}},
      {"after a comma, a coordinator and a preposition follow",
       {{"HE", 0x70}, {"SAT", 0x04}, {",", 0x60}, {"*INSIDE", NOUN}, and_, {"IN", 0x50}, house}, PREP, {PREP}},
      {"after a coordinator, a preposition shortly before",
       {{"IN", 0x50}, house, and_, {"*INSIDE", PREP}, {"HIM", 0x74}}, PREP, readings},
  });
  // Close neighbours of the rows above: IN HOUSE AND INSIDE HIM keeps PREP there, while HE SAT AND
  // INSIDE HIM, with no preposition before the coordinator, goes to routine 38.
  kthm::handed_over(R072, 38, {
      {"after an article", {the, {"*INSIDE", PREP}, house}, 0, readings},
      {"before a preposition", {{"HE", 0x70}, {"SAT", 0x04}, {"*INSIDE", NOUN}, {"OF", 0x50}, house}, 0, readings},
      {"at the start before a comma", {{"*INSIDE", NOUN}, {",", 0x60}, {"HE", 0x70}}, 0, readings},
      {"after a coordinator, no preposition before", {{"HE", 0x70}, {"SAT", 0x04}, and_, {"*INSIDE", PREP},
                                                      {"HIM", 0x74}},
       0, readings},
      {"after a comma, the list goes on with a noun",
       {{"HE", 0x70}, {"SAT", 0x04}, {",", 0x60}, {"*INSIDE", NOUN}, {",", 0x60}, house}, 0, readings},
  });
}

}  // namespace
