// The sentence-end test for a word followed by a full stop.
#include <gtest/gtest.h>

#include "run/precvt.h"

namespace {

struct Case {
  const char* current;
  const char* previous;
  const char* next;
  int ends;
};

TEST(XXIsSETest, DecidesByTheWordsAround) {
  const Case cases[] = {
      {"sleeps", "cat", "the", 0},     // SE1: lower-case next word
      {"sleeps", "cat", "The", 1},     // SE3.4: a long word
      {"No", "see", "5", 0},           // SE2: number abbreviation before a number
      {"Vol", "in", "XIV", 0},         // ... or a roman numeral
      {"Inc", "Acme", "The", 1},       // SE3.1: end abbreviation, a sentence starter next
      {"Inc", "Acme", "Smith", 0},
      {"A", "J", "Smith", 0},          // SE3.2: an initial
      {"A", "chapter", "Next", 1},     //        a label before it
      {"Mr", "", "Smith", 0},          // SE3.3: a title
      {"Dr", "see", "Smith", 0},
      {"pp", "see", "This", 1},        //        no vowels, a sentence starter next
      {"pp", "see", "Smith", 0},
      {"ft", "12", "Smith", 1},        //        after a number, not an abbreviation
      {"Prof", "the", "Smith", 0},     // SE3.4: a title with vowels
      {"dept", "the", "Smith", 0},     //        an end abbreviation, no starter next
      {"dept", "the", "The", 1},
      {"etc", "and", "Smith", 1},      //        short, not capitalised, next capitalised
      {"e.g", "", "Smith", 0},         //        no previous word, '.' second
      {"cat", "the", "Smith", 1},      //        not capitalised, next capitalised
      {"Bob", "met", "Smith", 0},
      {"Bob", "met", "He", 1},
      {"42", "is", "Smith", 1},        // SE4: a number
      {"--", "", "The", 0},
      {"--", "so", "The", 1},
      {"", "so", "Smith", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(XXIsSE(c.current, c.previous, c.next), c.ends)
        << c.current << " / " << c.previous << " / " << c.next;
}

}  // namespace
