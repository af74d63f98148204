// HMRTN064, HMRTN065 and HMRTN067: the short noun-or-particle routines and
// their hand-overs.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"
#include "homograph/ehomor.h"

namespace {

constexpr uint8_t NOUN = 0x10, PREP = 0x50, ADV = 0x30;

// For its life, table entry n is a routine that only counts its calls.
struct StandIn {
  static inline int calls = 0;
  static int count() {
    ++calls;
    return 0;
  }
  unsigned n;
  HmRoutine before;
  explicit StandIn(unsigned entry) : n(entry), before(homograph_routine_replace(entry, count)) {
    calls = 0;
  }
  ~StandIn() { homograph_routine_replace(n, before); }
};

TEST(Hmrtn064, APrepositionBeforeANumberElseTheQuantifierRoutine) {
  const kthm::Routine r{HMRTN064, 64};
  StandIn r47(47);
  kthm::check(r, {"before a number", {{"*OVER", 0x24}, {"5", POS_NUM}}, PREP, {PREP}});
  EXPECT_EQ(StandIn::calls, 0);
  kthm::check(r, {"before anything else", {{"*OVER", 0x24}, {"THEM", 0x74}}, kthm::NO_CHOICE, {PREP}});
  EXPECT_EQ(StandIn::calls, 1);
}

TEST(Hmrtn065, NounOrPreposition) {
  kthm::run({HMRTN065, 65}, {
      {"after an article", {{"THE", 0x3C}, {"*PLUS", PREP}}, NOUN, {NOUN}},
      {"before a preposition", {{"A", 0x10}, {"*PLUS", PREP}, {"OF", 0x50}}, NOUN, {NOUN}},
      {"alone in parentheses", {{"(", 0xD0}, {"*PLUS", PREP}, {")", 0xD4}}, NOUN, {NOUN}},
      {"in parentheses before more", {{"(", 0xD0}, {"*PLUS", NOUN}, {"TAX", 0x10}}, PREP, {PREP}},
      {"before the end", {{"IT", 0x70}, {"*PLUS", PREP}}, NOUN, {NOUN}},
  });
}

TEST(Hmrtn067, NounAfterAnArticleElseTheParticleRoutine) {
  const kthm::Routine r{HMRTN067, 67};
  StandIn r56(56);
  kthm::check(r, {"after an article", {{"THE", 0x3C}, {"*DOWN", ADV}}, NOUN, {NOUN}});
  kthm::check(r, {"after an article and an adjective", {{"THE", 0x3C}, {"SOFT", 0x20}, {"*DOWN", ADV}},
                  NOUN, {NOUN}});
  EXPECT_EQ(StandIn::calls, 0);
  kthm::check(r, {"after an adjective alone", {{"SOFT", 0x20}, {"*DOWN", ADV}}, kthm::NO_CHOICE, {NOUN}});
  EXPECT_EQ(StandIn::calls, 1);
}

}  // namespace
