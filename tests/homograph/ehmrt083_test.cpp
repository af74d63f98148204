// HMRTN083: article or noun for capitalised words.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

using kthm::set;
using kthm::W;

// The readings list holds only the reading the row expects, and the starred word starts with the
// other one, so the routine must exchange them.
TEST(Hmrtn083, ArticleOrNoun) {
  const kthm::Routine r{HMRTN083, 83};
  constexpr uint8_t ART = 0x3C, NOUN = 0x10;
  const std::vector<uint8_t> readings{NOUN};
  // The same bit goes on the homograph and on its neighbours, because a capital on A means little
  // in a title where the other words have one too.
  auto cap = set(B105, B105_CAPITAL);
  const W he{"HE", 0x70};
  const W got{"GOT", 0x04, 0x04};
  // With HE, GOT, A and BOOK all capitalised, A remains an article; with BOOK in lower case the
  // capital on A stands out and makes it a noun. At the start of the sentence a capital proves
  // nothing, so the article is taken.
  kthm::run(r, {
      {"before the end punctuation", {he, got, {"*A", ART}}, NOUN, readings},
      {"before a preposition", {he, got, {"*A", ART}, {"IN", 0x50}, {"MATHS", 0x10}}, NOUN, readings},
      {"before an adverb and the end punctuation", {he, got, {"*A", ART}, {"AGAIN", 0x30}}, NOUN,
       readings},
      {"before a plain finite verb", {{"THE", 0x3C}, {"*A", ART}, {"SAYS", 0x04, 0x04}}, NOUN, readings},
      {"not capitalised before a noun", {he, got, {"*A", NOUN}, {"BOOK", 0x10}}, ART, {ART}},
      {"capitalised at the start", {{"*A", NOUN, 0, 0, cap}, {"BOOK", 0x10}}, ART, {ART}},
      {"before a capitalised noun", {he, got, {"*A", NOUN, 0, 0, cap}, {"BOOK", 0x10, 0, 0, cap}}, ART, {ART}},
      {"capitalised after a word in lower case", {he, got, {"*A", ART, 0, 0, cap}, {"BOOK", 0x10}}, NOUN,
       readings},
      {"a capitalised title: word before, verb and next noun",
       {{"HE", 0x70, 0, 0, cap}, {"GOT", 0x04, 0x04, 0, cap}, {"*A", NOUN, 0, 0, cap}, {"BIG", 0x20},
        {"BOOK", 0x10, 0, 0, cap}},
       ART, {ART}},
      {"the same with the next noun in lower case",
       {{"HE", 0x70, 0, 0, cap}, {"GOT", 0x04, 0x04, 0, cap}, {"*A", ART, 0, 0, cap}, {"BIG", 0x20},
        {"BOOK", 0x10}},
       NOUN, readings},
  });
}

}  // namespace
