// HMRTN064: a preposition before a number, else the quantifier routine.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

constexpr uint8_t PREP = 0x50;

TEST(Hmrtn064, APrepositionBeforeANumberElseTheQuantifierRoutine) {
  const kthm::Routine r{HMRTN064, 64};
  kthm::StandIn r47(47);
  kthm::check(r, {"before a number", {{"*OVER", 0x24}, {"5", POS_NUM}}, PREP, {PREP}});
  EXPECT_EQ(kthm::StandIn::calls, 0);
  kthm::check(r, {"before anything else", {{"*OVER", 0x24}, {"THEM", 0x74}}, kthm::NO_CHOICE, {PREP}});
  EXPECT_EQ(kthm::StandIn::calls, 1);
}

}  // namespace
