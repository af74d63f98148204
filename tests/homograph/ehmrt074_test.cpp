// HMRTN074: adverb, preposition or adjective; HMRTN075 decides the rest.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

using kthm::W;

// Tries BELOW with different neighbours and checks that HMRTN074 either picks preposition, adverb
// or adjective itself or passes the word to routine 75. The wanted reading differs from the
// starting one in every row of the first table.
TEST(Hmrtn074, AdverbPrepositionAdjectiveOrTheConjunctionRoutine) {
  const kthm::Routine r{HMRTN074, 74};
  const std::vector<uint8_t> readings{0x30, 0x20};
  const W house{"HOUSE", 0x10};
  kthm::run(r, {
      {"before a word of routine 41", {house, {"*BELOW", 0x30}, {"IT", 0x74, 0, 41}}, 0x50, readings},
      {"after a noun before a comma", {house, {"*BELOW", 0x50}, {",", 0x60}, {"IT", 0x70}}, 0x30, readings},
      {"before the end punctuation", {{"IS", 0x40}, {"*BELOW", 0x50}}, 0x30, readings},
      {"after an article", {{"THE", 0x3C}, {"*BELOW", 0x50}, house}, 0x20, readings},
      {"after a number after a verb", {{"GO", 0x04}, {"5", POS_NUM}, {"*BELOW", 0x50}, house}, 0x20, readings},
  });
  // The number row shows how far the look left goes: GO 5 BELOW HOUSE is an adjective above, but
  // HOUSE 5 BELOW HOUSE is left to routine 75.
  kthm::handed_over(r, 75, {
      {"after a noun before another word", {house, {"*BELOW", 0x50}, {"IT", 0x74}}, 0, readings},
      {"after a number after a noun", {house, {"5", POS_NUM}, {"*BELOW", 0x50}, house}, 0, readings},
      {"after a verb", {{"GO", 0x04}, {"*BELOW", 0x50}, house}, 0, readings},
  });
}

}  // namespace
