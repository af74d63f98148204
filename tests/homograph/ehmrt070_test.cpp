// HMRTN070: sentence adverb or preposition.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

// Puts the word marked with an asterisk before the end, a comma or a noun: the first two must give
// 0x34 and the noun 0x50, each time against the starting reading.
TEST(Hmrtn070, ASentenceAdverbBeforeTheEndOrASeparator) {
  const kthm::Routine r{HMRTN070, 70};
  const std::vector<uint8_t> readings{0x34};
  kthm::run(r, {
      {"before the end punctuation", {{"HE", 0x70}, {"CAME", 0x04}, {"*TOO", 0x50}}, 0x34, readings},
      {"before a comma", {{"HE", 0x70}, {"CAME", 0x04}, {"*TOO", 0x50}, {",", 0x60}, {"SO", 0x30}}, 0x34,
       readings},
      {"before a noun", {{"HE", 0x70}, {"CAME", 0x04}, {"*TOO", 0x34}, {"HOUSE", 0x10}}, 0x50, {0x50}},
  });
}

}  // namespace
