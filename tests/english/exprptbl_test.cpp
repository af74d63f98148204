#include "english/exprptbl.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Each preposition owns one bit of B5, B9 or B10: a governing word's bit
// must never name two prepositions.
TEST(Exprptbl, GivesEveryPrepositionItsOwnGovernanceBit) {
  std::set<int> bits;
  std::set<std::string> texts;
  int n = 0;
  for (const prep_row* row = exprptbl; row->id != PREP_TABLE_END; ++row, ++n) {
    EXPECT_EQ(row->id, n + 1);
    EXPECT_TRUE(row->byte_number == 5 || row->byte_number == 9 || row->byte_number == 10) << row->text;
    EXPECT_EQ(__builtin_popcount(row->mask), 1) << row->text;
    EXPECT_TRUE(bits.insert(row->byte_number * 256 + row->mask).second) << row->text;
    EXPECT_TRUE(texts.insert(row->text).second) << row->text;
  }
  EXPECT_EQ(n, 24);
}

}  // namespace
