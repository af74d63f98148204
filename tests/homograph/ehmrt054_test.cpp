// HMRTN054: noun or adverb.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

// Checks whether HMRTN054 leaves the noun or the adverb reading on HOME, judged by its place in
// the sentence and the words next to it.
const kthm::Routine R054{HMRTN054, 54};
constexpr uint8_t NOUN = 0x10, ADV = 0x30;

// In the first six rows HOME starts with the reading that must lose, so the routine has to swap
// it; in the last two it has to keep the one it starts with.
TEST(Hmrtn054, NounOrAdverb) {
  kthm::run(R054, {
      {"before the end after BE", {{"IT", 0x70}, {"IS", 0x40}, {"*HOME", 0x30}}, NOUN, {NOUN}},
      {"before the end after another word", {{"HE", 0x70}, {"WENT", 0x04}, {"*HOME", 0x10}}, ADV, {ADV}},
      {"first, before BE", {{"*HOME", 0x30}, {"IS", 0x40}, {"BEST", 0x20}}, NOUN, {NOUN}},
      {"first, before anything else", {{"*HOME", 0x10}, {"WE", 0x70}, {"GO", 0x04}}, ADV, {ADV}},
      {"a question", {{"IS", 0x40}, {"*HOME", 0x30}, {"FAR", 0x20}}, NOUN, {NOUN},
       [](uint8_t cw) { A(cw)[B50] = B50_QUEST; }},
      {"after a verb form", {{"HE", 0x70}, {"WENT", 0x04}, {"*HOME", 0x10}, {"EARLY", 0x30}}, ADV, {ADV}},
      {"after an article", {{"THE", 0x3C}, {"*HOME", 0x10}, {"TEAM", 0x10}}, NOUN, {ADV}},
      {"an adverb reading before an -ING form", {{"THE", 0x3C}, {"*HOME", 0x30}, {"MADE", 0x38}},
       ADV, {NOUN}},
  });
}

}  // namespace
