// Printing a meaning around its inflectable word, the separating blank, the
// kept meaning number, and adding and removing the written accent of the
// word being printed.
#include "spanish/inflect.h"

#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "globals.h"
#include "spanish/tf.h"
#include "typesdlu.h"

namespace {

class InflectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(tf_alloc_print_area(), 0);
    tf_begin_sentence();
    CW = s.word("X");
    tf_begin_word();
  }
  void TearDown() override { tf_release_print_area(); }
  static std::string word() { return std::string(print_word_start, print_ptr); }
  kt::AaBuilder s{kt::print_defaults};
};

TEST_F(InflectTest, MeaningWordAndItsRest) {
  struct Case {
    const char* text;
    unsigned n;
    const char *word, *rest;
  } cases[] = {
      {"TARJETA DE CRE'DITO", 1, "TARJETA", " DE CRE'DITO"},
      {"TARJETA DE CRE'DITO", 0, "TARJETA", " DE CRE'DITO"},
      {"TARJETA DE CRE'DITO", 3, "TARJETA DE CRE'DITO", ""},
      {"A-B C", 2, "A-B", " C"},
      {"A/B", 1, "A", "/B"},
      {"CASA", 1, "CASA", ""},
  };
  for (const Case& c : cases) {
    tf_begin_word();
    DM node{};
    node.text = const_cast<char*>(c.text);
    node.meaning_code = 0x40000000u | (c.n << 8);
    print_meaning_word(&node);
    EXPECT_EQ(word(), c.word) << c.text << " " << c.n;
    TFword("|");
    print_meaning_rest();
    EXPECT_EQ(word(), std::string(c.word) + "|" + c.rest);
  }
}

TEST_F(InflectTest, SpaceIsLeftOutAfterAHyphenOrSlash) {
  for (const char* before : {"A-", "A/", "A"}) {
    tf_begin_word();
    TFword(before);
    infl_space();
    EXPECT_EQ(word(), std::string(before) + (before[1] ? "" : " "));
  }
}

TEST_F(InflectTest, MeaningNumberIsKeptAndPutBack) {
  A(CW)[B145] = 0x13;
  save_meaning_number();
  A(CW)[B145] = 0x15;
  restore_meaning_number();
  EXPECT_EQ(A(CW)[B145], 0x13);
}

TEST_F(InflectTest, AccentOnTheStressedVowel) {
  struct Case {
    const char* printed;
    bool infinitive;
    const char* expected;
  } cases[] = {
      {"ORDEN", false, "O'RDEN"},         {"JOVEN", false, "JO'VEN"},
      {"HACIENDO", false, "HACIE'NDO"},   {"ESTUDIE", false, "ESTU'DIE"},
      {"AVERIGU!E", false, "AVERI'GU!E"}, {"BAILE", false, "BA'ILE"},
      {"ESTUDIAR", true, "ESTUDIA'R"},    {"DAR", true, "DA'R"},
      {"MA'S", false, "MA'S"},            {"DA", false, "DA"},  // one vowel group: unchanged
      {"NO HAGA", false, "NO HA'GA"},     {"LO HACE'", false, "LO HACE'"},
  };
  for (const Case& c : cases) {
    tf_begin_word();
    A(CW)[B46] = c.infinitive ? 0x80 : 0;
    TFword(c.printed);
    ADDACCNT();
    EXPECT_EQ(word(), c.expected) << c.printed;
  }
}

TEST_F(InflectTest, AccentBeforeATrailingBlankLeavesTheOldTerminator) {
  A(CW)[B46] = 0x40;
  TFword("HACIENDO ");
  char* old_end = print_ptr;
  ADDACCNT();
  EXPECT_EQ(print_ptr, old_end + 1);
  EXPECT_EQ(std::string(print_word_start, old_end), "HACIE'NDO");
  EXPECT_EQ(*old_end, '\0');
  TFending("LO", 1);  // a caller that goes on first moves back one
  EXPECT_EQ(word(), "HACIE'NDOLO");
}

TEST_F(InflectTest, DropAccentRemovesTheLastMark) {
  struct Case {
    const char* printed;
    const char* expected;
  } cases[] = {{"COMU'N", "COMUN"}, {"A'RBOLE'S", "A'RBOLES"}, {"CASA", "CASA"}, {"'A", "'A"}};
  for (const Case& c : cases) {
    tf_begin_word();
    TFword(c.printed);
    drop_accent();
    EXPECT_EQ(word(), c.expected);
    EXPECT_EQ(*print_ptr, '\0');
  }
}

TEST_F(InflectTest, AccentRoutinesStayInsideTheCurrentWord) {
  TFword("ORDEN");
  STPRADDR();  // the word before
  tf_begin_word();
  ADDACCNT();
  drop_accent();
  EXPECT_EQ(word(), "");
  EXPECT_STREQ(A(CW).B198, "ORDEN");
}

}  // namespace
