/*
 * Checks that lex_name and find_lex are inverse for the numbers 1 to LEX_ROUTINES, and what each
 * gives outside that: an empty name, or 0 for a text that begins with no routine name.
 */
#include "rules/find_lex.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

namespace {

TEST(FindLexTest, NinetyNineNamesOfEightCapitalsEachFoundByTheirNumber) {
  for (unsigned n = 1; n <= LEX_ROUTINES; ++n) {
    std::string name = lex_name(n);
    ASSERT_EQ(name.size(), 8u) << n;
    for (char c : name) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c))) << name;
    EXPECT_EQ(find_lex(name.c_str()), n) << name;
  }
  EXPECT_STREQ(lex_name(1), "LEXASMBL");
  EXPECT_STREQ(lex_name(7), "LESALLOW");
  EXPECT_STREQ(lex_name(84), "LESTHERT");
  EXPECT_STREQ(lex_name(99), "LESYOURT");
}

TEST(FindLexTest, NumbersOutsideTheTableNameNothing) {
  EXPECT_STREQ(lex_name(0), "");
  EXPECT_STREQ(lex_name(100), "");
  // 0x80 | 84 is 212, so a number that still carries the top bit is out of range; mask it off
  // before asking for the name.
  EXPECT_STREQ(lex_name(0x80 | 84), "");  // B56 with the routines' own bit
  EXPECT_STREQ(lex_name(0xFFFFFFFFu), "");
}

TEST(FindLexTest, ANameMatchesWhenItBeginsWithARoutineName) {
  EXPECT_EQ(find_lex("LESTHERT"), 84u);
  EXPECT_EQ(find_lex("LESTHERTS"), 84u);
  EXPECT_EQ(find_lex("LES"), 0u);
  EXPECT_EQ(find_lex(""), 0u);
  EXPECT_EQ(find_lex(nullptr), 0u);
}

}  // namespace
