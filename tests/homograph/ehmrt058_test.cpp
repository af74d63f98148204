// HMRTN058: noun, determiner or adverb.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

// Runs routine 58 on short word lists and checks which of noun, determiner or adverb it settles on
// for the starred word. The words to the right decide nearly every row; an article before the word
// is the one left-hand clue tried.
const kthm::Routine R058{HMRTN058, 58};
constexpr uint8_t NOUN = 0x10, DET = 0x28, ADV = 0x30;
// NOUN is not listed because the rows that use this list start the starred word as NOUN. The date
// row starts it as DET and offers NOUN instead.
const std::vector<uint8_t> all{DET, ADV};
const kthm::W bigger{"BIGGER", 0x20, 0x21};

TEST(Hmrtn058, NounDeterminerOrAdverb) {
  kthm::run(R058, {
      {"after an article", {{"THE", 0x3C}, {"*ONE", NOUN}, {"IS", 0x40}}, NOUN, all},
      {"before a number and a noun", {{"*ONE", NOUN}, {"5", POS_NUM}, {"CATS", 0x10}}, DET, all},
      {"before a number and something else", {{"*ONE", NOUN}, {"5", POS_NUM}, {"IS", 0x40}}, NOUN, all},
      {"a comparative then THAN", {{"*MUCH", NOUN}, bigger, {"THAN", 0x6C}}, ADV, all},
      {"a comparative, adjectives and a noun", {{"*MUCH", NOUN}, bigger, {"RED", 0x20}, {"HOUSES", 0x10}},
       DET, all},
      // THAN is tested before the part of speech.
      {"THAN as a noun", {{"*MUCH", NOUN}, bigger, {"THAN", 0x10}}, ADV, all},
      {"a comparative then something else", {{"*MUCH", NOUN}, bigger, {"IS", 0x40}}, ADV, all},
      {"a comparative at the end", {{"*MUCH", NOUN}, bigger}, ADV, all},
      {"a preposition", {{"*ENOUGH", NOUN}, {"TO", 0x50}}, ADV, all},
      {"a date", {{"*ONE", DET}, {"1990", 0xC0}}, NOUN, {NOUN}},
      {"anything else", {{"*ENOUGH", NOUN}, {"WATER", 0x10}}, DET, all},
  });
}

}  // namespace
