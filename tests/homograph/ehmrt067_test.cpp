// HMRTN067: a noun after an article, else the particle routine.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

// Checks that routine 67 picks the noun itself after an article, and otherwise passes the word to
// routine 56.
constexpr uint8_t NOUN = 0x10, ADV = 0x30;

TEST(Hmrtn067, NounAfterAnArticleElseTheParticleRoutine) {
  const kthm::Routine r{HMRTN067, 67};
  // Takes the place of routine 56 and counts its calls, so the last row expects NO_CHOICE and a
  // count of 1.
  kthm::StandIn r56(56);
  kthm::check(r, {"after an article", {{"THE", 0x3C}, {"*DOWN", ADV}}, NOUN, {NOUN}});
  kthm::check(r, {"after an article and an adjective", {{"THE", 0x3C}, {"SOFT", 0x20}, {"*DOWN", ADV}},
                  NOUN, {NOUN}});
  EXPECT_EQ(kthm::StandIn::calls, 0);
  kthm::check(r, {"after an adjective alone", {{"SOFT", 0x20}, {"*DOWN", ADV}}, kthm::NO_CHOICE, {NOUN}});
  EXPECT_EQ(kthm::StandIn::calls, 1);
}

}  // namespace
