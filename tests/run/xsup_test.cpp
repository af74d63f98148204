// String and number support: the tests and in-place edits on their edge
// cases.
#include "run/xsup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(XsupTest, EmptyAndNumberTests) {
  EXPECT_EQ(xsup_is_empty(nullptr), 1);
  EXPECT_EQ(xsup_is_empty(""), 1);
  EXPECT_EQ(xsup_is_empty(" "), 0);
  struct Case {
    const char* text;
    int number;
  } cases[] = {{"-", 0},      {"5%", 1},  {"$3", 1},  {"3A", 0}, {"", 0},
               {"1,234.5", 1}, {"#~-9", 1}, {"12 3", 0}, {".", 0}, {"\xB3", 0}};
  // A digit is needed, so "-" and "." fail, while "5%", "$3" and "#~-9" pass with their signs. A
  // letter, an inner space or the byte 0xB3 makes the text no number.
  for (const auto& c : cases) EXPECT_EQ(xsup_is_number(c.text), c.number) << c.text;
  EXPECT_EQ(xsup_is_number(nullptr), 0);
}

TEST(XsupTest, AccentPairs) {
  struct Case {
    const char* text;
    int pair;
  } cases[] = {{"2A", 1}, {"2a", 0}, {"7A", 0}, {"1D", 0}, {"1C", 1}, {"6N", 1},
               {"5Y", 1}, {"5YES", 1}, {"3", 0}, {"", 0}, {"6O", 0}};
  // Only the first two characters decide, so "5YES" passes as "5Y" does. The letter must be a
  // capital that goes with its digit: "2A" passes, "2a" and "7A" do not.
  for (const auto& c : cases) EXPECT_EQ(xsup_is_accent_pair(c.text), c.pair) << c.text;
}

TEST(XsupTest, NumberPunctSwapsAllButTheLastCharacter) {
  struct Case {
    const char* english;
    const char* spanish;
  } cases[] = {{"1,234.5", "1.234,5"}, {"3.14", "3,14"}, {"1,000.", "1.000."},
               {",", ","},             {"7", "7"},       {"", ""},         {"1.000,", "1,000,"},
               {"3-4.5", "3-4,5"},     {"$3.50", "$3,50"},
               // Texts that do not read as one number stay as written.
               {"7.73.0", "7.73.0"},   {"192.168.0.1", "192.168.0.1"},     {"00..23", "00..23"},
               {"1,2", "1,2"},         {"1234,567", "1234,567"},           {"1,000,00", "1,000,00"}};
  // The last character is taken as sentence punctuation: "1,000." becomes "1.000.", its inner
  // comma swapped and its final stop kept.
  for (const auto& c : cases) {
    // The edit is made in place, so it needs a writable copy of the literal.
    std::string text = c.english;
    EXPECT_STREQ(xsup_number_punct(text.data()), c.spanish) << c.english;
  }
}

TEST(XsupTest, RemoveAndReplace) {
  std::string t = "ABABX";
  // The result says whether anything was removed and is no count: two "AB" go, yet it is 1.
  EXPECT_EQ(xsup_remove_str(t.data(), "AB"), 1);
  // The edit only moves the terminator within the buffer; t.size() stays 5, so the text is
  // compared through c_str().
  EXPECT_STREQ(t.c_str(), "X");
  t = "XYZ";
  EXPECT_EQ(xsup_remove_str(t.data(), "AB"), 0);
  EXPECT_STREQ(t.c_str(), "XYZ");
  t = "AAA";
  EXPECT_EQ(xsup_remove_str(t.data(), "AA"), 1);  // no overlaps
  EXPECT_STREQ(t.c_str(), "A");
  EXPECT_EQ(xsup_remove_str(t.data(), ""), 0);

  t = "A.B.C";
  EXPECT_EQ(xsup_remove_char(t.data(), '.'), 1);
  EXPECT_STREQ(t.c_str(), "ABC");
  EXPECT_EQ(xsup_remove_char(t.data(), '.'), 0);
  EXPECT_STREQ(t.c_str(), "ABC");

  t = "A-B-C";
  EXPECT_STREQ(xsup_replace_char(t.data(), '-', ' '), "A B C");
}

TEST(XsupTest, SmallHelpers) {
  EXPECT_EQ(xsup_last_char(""), 0);
  EXPECT_EQ(xsup_last_char("ABC"), 'C');
  char dst[8];
  EXPECT_EQ(xsup_copy_n(dst, "ABCDEF", 3), 0);
  EXPECT_STREQ(dst, "ABC");
  // A count past the end of the source stops at its terminator.
  xsup_copy_n(dst, "AB", 5);
  EXPECT_STREQ(dst, "AB");
  EXPECT_EQ(xsup_count_letters("a1B2-\xC1z"), 3);
  EXPECT_EQ(xsup_and3(0xF0, 0x3C, 0xFF), 0x30);
  for (char c : std::string("09AFaf")) EXPECT_EQ(xsup_is_hex(c), 1) << c;
  // The terminator passes as a hex digit, so a scan cannot rely on this test to stop at the end of
  // a string.
  EXPECT_EQ(xsup_is_hex('\0'), 1);
  EXPECT_EQ(xsup_is_hex('G'), 0);
  std::string t = "ABCDE";
  // The cuts add up on one buffer: 2 leaves "ABC", 0 and -1 change nothing, and 10, more than the
  // three letters left, empties it.
  EXPECT_STREQ(xsup_cut_end(t.data(), 2), "ABC");
  EXPECT_STREQ(xsup_cut_end(t.data(), 0), "ABC");
  EXPECT_STREQ(xsup_cut_end(t.data(), -1), "ABC");
  EXPECT_STREQ(xsup_cut_end(t.data(), 10), "");
}

}  // namespace
