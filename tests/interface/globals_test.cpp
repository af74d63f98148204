// The sentence state: one reset puts the sentence globals back to their start
// values, and the test builder can leave word zero as a previous sentence
// left it.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "globals.h"

namespace {

TEST(SentenceStateTest, ResetPutsTheSentenceGlobalsBackToTheirStartValues) {
  FW = FWSAVE = 3;
  EOS = EOSSAVE = 9;
  HMEND = 160;
  CW = WA = WB = WC = WD = WP = PW = WPSAVE = 7;
  TC = 0x44;
  TCB2SW = PREPID = 5;
  sentence_state_reset();
  EXPECT_EQ(FW, 1);
  EXPECT_EQ(FWSAVE, 1);
  EXPECT_EQ(EOS, 0);
  EXPECT_EQ(HMEND, HMEND_NONE);
  for (uint8_t p : {CW, WA, WB, WC, WD, WP, PW, WPSAVE}) EXPECT_EQ(p, 0);
  EXPECT_EQ(TC, 0);
  EXPECT_EQ(TCB2SW, 0);
  EXPECT_EQ(PREPID, 0);
}

TEST(SentenceStateTest, WordZeroCarriesIntoTheNextSentenceOnlyWhenAsked) {
  {
    kt::AaBuilder first;
    first.words("IT RAINS .");
    first.finish();
    word_zero()[B44] = 0x81;  // left by the previous sentence
    word_zero()[B50] = WZ_B50_FIGURE;
  }
  kt::AaBuilder kept{kt::keep_word_zero};
  kept.words("IT STOPS .");
  kept.finish();
  EXPECT_EQ(word_zero()[B44], 0x81);
  EXPECT_EQ(word_zero()[B50], WZ_B50_FIGURE);
  EXPECT_EQ(word_zero()[B51], B51_SSU);
  EXPECT_STREQ(A(2).B251, "STOPS");

  kt::AaBuilder fresh;
  EXPECT_EQ(word_zero()[B44], 0);
  EXPECT_EQ(word_zero()[B50], 0);
}

}  // namespace
