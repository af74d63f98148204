// The meaning a matched rule gives a word: overriding below priority 8,
// filling only unclaimed words from 8 on, "$$$" and "(NO MEANINGS)", the
// dictionary chain kept for a cancellation, and fixed texts.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "rules/ls_lookup.h"
#include "rules/ls_set.h"

namespace {

class LsSet : public ::testing::Test {
 protected:
  void SetUp() override {
    own_ = b_.word("MAN");
    other_ = b_.word("OLD", 0x20);
    b_.word(".", 0xCC);
    dictionary_ = b_.meaning(own_, 0x42100000, "HOMBRE");
    b_.meaning(other_, 0x80100000, "VIEJO");
    b_.finish();
    A(own_)[B91] = B91_SET_PHRASE;
  }
  DM* node(const char* text, uint32_t code = 0x42100000) { return New_dm(code, text); }
  static std::string meaning(unsigned w) { return A(w).B194 ? A(w).B194->text : "-"; }

  kt::AaBuilder b_;
  uint8_t own_ = 0, other_ = 0;
  DM* dictionary_ = nullptr;
};

TEST_F(LsSet, HighPrioritiesFillOnlyUnclaimedWords) {
  constexpr uint8_t REAL = LSF_NODE | LSF_REAL;
  ls_set_meanings(own_, node("VARON"), own_, REAL, '0', 0, 9, 0, LS_WORDS_ONLY);
  EXPECT_EQ(meaning(own_), "VARON");
  EXPECT_EQ(A(own_)[B106], 0x08);
  // Claimed now: a second filling rule leaves it ...
  ls_set_meanings(own_, node("SENOR"), own_, REAL, '0', 0, 12, 0, LS_WORDS_ONLY);
  EXPECT_EQ(meaning(own_), "VARON");
  // ... but a match whose only nodes are "$$$" replaces it.
  ls_set_meanings(own_, node("$$$"), own_, LSF_NODE | LSF_NO_TRANSLATION, '0', 0, 9, 0, LS_WORDS_ONLY);
  EXPECT_EQ(meaning(own_), "$$$");
  // B238 still holds the dictionary's chain.
  EXPECT_EQ(A(own_).B238, dictionary_);
  EXPECT_TRUE(A(own_)[B152] & B152_RESTORE_DM);
  // "(NO MEANINGS)" never becomes a meaning.
  ls_set_meanings(other_, node("(NO MEANINGS)"), own_, REAL | LSF_NO_MEANINGS, '0', 0, 9, 0, LS_WORDS_ONLY);
  EXPECT_EQ(meaning(other_), "VIEJO");
}

TEST_F(LsSet, LowPrioritiesOverrideAndMarkTheirWords) {
  constexpr uint8_t REAL = LSF_NODE | LSF_REAL;
  A(own_)[B106] = 0x08;  // claimed before: overridden all the same
  ls_set_meanings(own_, node("ANCIANO"), own_, REAL, 'G', 0, 3, 0, LS_COMMAND);
  EXPECT_EQ(meaning(own_), "ANCIANO");
  EXPECT_EQ(A(own_)[B106], 0x28);
  EXPECT_EQ(A(own_)[B101], 'G');
  EXPECT_EQ(A(own_)[B91], 0);
  EXPECT_EQ(A(own_).B238, dictionary_);
  // A word of the match without a node of its own loses its chain and is
  // fixed.
  DM* old = A(other_).B194;
  ls_set_meanings(other_, nullptr, own_, REAL, '0', 0, 3, 0, LS_COMMAND);
  EXPECT_EQ(A(other_).B194, nullptr);
  EXPECT_EQ(A(other_).B238, old);
  EXPECT_TRUE(A(other_)[B53] & B53_SETTR);
  EXPECT_EQ(A(other_)[B106], 0x10);
}

TEST_F(LsSet, TheOutcomeAndTheFlagsSteerTheSetters) {
  // A ".TC" move without byte actions only fills.
  A(own_)[B106] = 0x04;
  ls_set_meanings(own_, node("VARON"), own_, LSF_NODE | LSF_REAL, '0', 0, 3, 0, LS_TC_MOVE);
  EXPECT_EQ(meaning(own_), "HOMBRE");
  // With a byte action it overrides.
  ls_set_meanings(own_, node("VARON"), own_, LSF_NODE | LSF_REAL, '0', 0, 3, 1, LS_TC_MOVE);
  EXPECT_EQ(meaning(own_), "VARON");
  // "$$$" becomes the meaning of an overriding rule too.
  ls_set_meanings(other_, node("$$$"), own_, LSF_NODE | LSF_NO_TRANSLATION, '0', 0, 3, 0, LS_COMMAND);
  EXPECT_EQ(meaning(other_), "$$$");
  EXPECT_TRUE(A(other_)[B106] & 0x08);
  // No node anywhere: the own word only leaves the set-phrase flag.
  A(own_)[B91] = B91_SET_PHRASE;
  ls_set_meaning(own_, nullptr, own_, 0, '0');
  EXPECT_EQ(A(own_)[B91], 0);
}

TEST_F(LsSet, AFixedTextNodeFixesTheMainTextAndTheMeaningNumber) {
  ls_set_meanings(own_, node("SIEMPRE", 0x02300000), own_, LSF_NODE | LSF_REAL, '0', 1, 3, 0, LS_COMMAND);
  EXPECT_TRUE(A(own_)[B53] & B53_SETTR);
  EXPECT_STREQ(A(own_).B198, "SIEMPRE");
  EXPECT_EQ(A(own_)[B145], 0x30);  // New_dm leaves the number byte 0
}

}  // namespace
