// The sentence split: the cut after a word, the restore of the rest to the
// front of the analysis area, and the guard on where a cut may fall.
#include "run/sentsplit.h"

#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "globals.h"

namespace {

class SentSplitTest : public ::testing::Test {
 protected:
  // A sentence of n words W1 .. Wn, the last one the end punctuation.
  void build(unsigned n) {
    for (unsigned i = 1; i <= n; ++i) s.text_word(("W" + std::to_string(i)).c_str(), "M");
    A(n)[B51] = 0xFF;
  }
  void expect_end_word(unsigned i, unsigned number) {
    EXPECT_EQ(A(i)[B51], 0xFF) << i;
    EXPECT_TRUE(A(i)[B53] & 0x80) << i;
    EXPECT_STREQ(A(i).B251, "") << i;
    EXPECT_EQ(A(i)[B0], number) << i;
  }
  kt::AaBuilder s{kt::print_defaults};
};

TEST_F(SentSplitTest, CutAndRestoreRenumberTheRest) {
  build(10);
  A(4)[B40] = 0x42;  // travels with the record
  EXPECT_EQ(sent_end_word(3), 0);
  EXPECT_EQ(sentence_split, 1);
  EXPECT_EQ(EOS, 3);
  EXPECT_EQ(EOSSAVE, 3);
  expect_end_word(4, 4);

  sentence_split = 0;  // as the sentence loop does before the restore
  EXPECT_EQ(sent_split_restore(), 0);
  EXPECT_EQ(EOS, 7);
  EXPECT_EQ(EOSSAVE, 7);
  for (unsigned i = 1; i <= 7; ++i) {
    EXPECT_EQ(std::string(A(i).B251), "W" + std::to_string(i + 3)) << i;
    for (unsigned b : {B0, B59, B192, B193}) EXPECT_EQ(A(i)[b], i) << i << " B" << b;
  }
  EXPECT_EQ(A(1)[B40], 0x42);
  expect_end_word(8, 8);
  // The records the rest came from hold no words any more.
  for (unsigned i = 9; i <= 11; ++i) EXPECT_STREQ(A(i).B251, "") << i;
}

TEST_F(SentSplitTest, CutAfterTheSecondToLastWordLeavesOneWord) {
  build(5);
  sent_end_word(4);
  sentence_split = 0;
  sent_split_restore();
  EXPECT_EQ(EOS, 1);
  EXPECT_STREQ(A(1).B251, "W5");
  expect_end_word(2, 2);
}

TEST_F(SentSplitTest, CutOutsideTheSentenceChangesNothing) {
  build(5);
  for (unsigned w : {0u, 5u, 6u, 200u}) {
    sent_end_word(w);
    EXPECT_EQ(sentence_split, 0) << w;
    EXPECT_EQ(EOS, 5) << w;
  }
  // Without a cut there is nothing to restore.
  sent_split_restore();
  EXPECT_EQ(EOS, 5);
  EXPECT_STREQ(A(1).B251, "W1");
}

TEST_F(SentSplitTest, SecondCutBeforeTheRestoreIsRefused) {
  build(8);
  sent_end_word(5);
  sent_end_word(2);  // would lose words 6 to 8
  EXPECT_EQ(EOS, 5);
  sentence_split = 0;
  sent_split_restore();
  EXPECT_EQ(EOS, 3);
  EXPECT_STREQ(A(1).B251, "W6");
  // A restored sentence may be cut again.
  sent_end_word(1);
  EXPECT_EQ(sentence_split, 1);
  EXPECT_EQ(EOS, 1);
}

}  // namespace
