// HMRTN065: noun or preposition.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

// Runs routine 65 on short word lists and checks noun against preposition; in parentheses, PLUS is
// a noun only when the closing one follows at once, and a preposition before TAX.
constexpr uint8_t NOUN = 0x10, PREP = 0x50;

TEST(Hmrtn065, NounOrPreposition) {
  kthm::run({HMRTN065, 65}, {
      {"after an article", {{"THE", 0x3C}, {"*PLUS", PREP}}, NOUN, {NOUN}},
      {"before a preposition", {{"A", 0x10}, {"*PLUS", PREP}, {"OF", 0x50}}, NOUN, {NOUN}},
      {"alone in parentheses", {{"(", 0xD0}, {"*PLUS", PREP}, {")", 0xD4}}, NOUN, {NOUN}},
      {"in parentheses before more", {{"(", 0xD0}, {"*PLUS", NOUN}, {"TAX", 0x10}}, PREP, {PREP}},
      {"before the end", {{"IT", 0x70}, {"*PLUS", PREP}}, NOUN, {NOUN}},
  });
}

}  // namespace
