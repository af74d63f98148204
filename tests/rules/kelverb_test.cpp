// The ending analysis: the outcome with the English tables, and matching,
// chaining and applying rows on a table of its own.
#include "rules/kelverb.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "globals.h"

namespace {

TEST(Kelverb, EnglishTablesAcceptOnlyAnEmptyRest) {
  kelverb_init();
  struct {
    // The code counts as well as the rest: with cls 0 even 0xDC (220) passes, while with cls 0x40
    // the codes 100, 200 and 220 fail on an empty rest.
    int cls, code;
    const char* rest;
    int ok;
  } cases[] = {
      {0, 0, "", 1},       {0, 0, "S", 0},     {0, 0xDC, "", 1},     {0x40, 0, "", 1},    {0x40, 0x20, "", 1},
      {0x80, 99, "", 1},   {0xC0, 99, "S", 0}, {0x40, 100, "", 0},   {0x40, 0xDC, "", 0}, {0x40, 200, "", 0},
      {0x40, 0x20, "ED", 0}, {0x40, 0, "S", 0},
  };
  for (const auto& c : cases) {
    uint8_t codes[6] = {};
    // Starts at neither verdict, so a call that leaves ok unwritten fails the test. The return
    // value is 0 for refused endings too and tells nothing about them.
    int ok = -1;
    EXPECT_EQ(kelverb(c.cls, c.code, c.rest, codes, &ok, 1), 0);
    EXPECT_EQ(ok, c.ok) << c.cls << " " << c.code << " '" << c.rest << "'";
    for (uint8_t b : codes) EXPECT_EQ(b, 0);
  }
}

// A row holds its class, the index of its result in kResults, the class that takes over the text
// after the ending (0: nothing may be left) and the ending. Rows of one class stand together,
// because the index keeps only the first.
const kel_ending_row kTable[] = {
    {150, 1, 0, "S"},   {150, 2, 151, "ING"}, {150, 1, 0, "ES"},
    {151, 3, 0, "S"},   {151, 0, 0, ""},
    {101, 1, 0, "ED"},
    {KELVERB_END_CLASS, 0, 0, ""},
};
// Bytes 0 and 4 replace the code unless they are zero; the other four are or-ed in. From codes of
// 1, "plural" makes byte 0 0x10 but byte 1 1 | 0x02 = 0x03.
const kel_result_row kResults[] = {
    {{0, 0, 0, 0, 0, 0}, "null"},
    {{0x10, 0x02, 0, 0x04, 0, 0x08}, "plural"},
    {{0x4C, 0, 0x80, 0, 0x4C, 0}, "ing"},
    {{0, 0x01, 0, 0x02, 0x10, 0}, "ing-s"},
};

TEST(Kelverb, RowsMatchTheRestOrHandItOnAndApplyTheirResults) {
  int16_t index[KELVERB_CLASSES];
  kelverb_class_index(kTable, index);
  EXPECT_EQ(index[150], 0);
  EXPECT_EQ(index[151], 3);
  EXPECT_EQ(index[101], 5);
  EXPECT_EQ(index[0], KELVERB_NO_ROW);
  // INGS shows why the order matters: the S row of 151 puts 0x10 into byte 4, then the outer ING
  // row replaces it with 0x4C. INGX fails in the second class and must leave the codes as they
  // were.
  struct {
    uint32_t cls;
    const char* rest;
    int ok;
    std::vector<uint8_t> codes;
  } cases[] = {
      {150, "S", 1, {0x10, 0x03, 1, 0x05, 1, 0x09}},
      {150, "ES", 1, {0x10, 0x03, 1, 0x05, 1, 0x09}},
      {150, "ING", 1, {0x4C, 0x01, 0x81, 0x01, 0x4C, 0x01}},    // ING then the empty row of 151
      {150, "INGS", 1, {0x4C, 0x01, 0x81, 0x03, 0x4C, 0x01}},   // ING then S: the inner result first
      {150, "INGX", 0, {1, 1, 1, 1, 1, 1}},
      {150, "X", 0, {1, 1, 1, 1, 1, 1}},
      {151, "S", 1, {1, 0x01, 1, 0x03, 0x10, 1}},
      {0, "", 0, {1, 1, 1, 1, 1, 1}},                              // a class without rows
      {101, "ED", 1, {0x10, 0x23, 1, 0x05, 1, 0x09}},              // class 101 with the apply flag
  };
  for (const auto& c : cases) {
    uint8_t codes[6] = {1, 1, 1, 1, 1, 1};
    EXPECT_EQ(kelverb_match(kTable, index, kResults, c.cls, c.rest, codes, 1), c.ok) << c.cls << " " << c.rest;
    EXPECT_EQ(std::vector<uint8_t>(codes, codes + 6), c.codes) << c.cls << " " << c.rest;
  }
  uint8_t codes[6] = {};
  // From zeroed codes byte 1 shows the result's 0x02 alone; the flag adds 0x20, hence 1 | 0x02 |
  // 0x20 = 0x23 above.
  kelverb_match(kTable, index, kResults, 101, "ED", codes, 0);
  EXPECT_EQ(codes[1], 0x02);  // without the apply flag
}

TEST(Kelverb, EnglishEndingsAreOrderedByLengthThenAlphabetically) {
  int n = 0;
  for (const eng_ending* e = english_endings; e->text[0]; ++e, ++n) {
    if (n == 0) continue;
    size_t a = std::strlen(e[-1].text), b = std::strlen(e->text);
    // The strict comparison also rules out an ending listed twice.
    EXPECT_TRUE(a < b || (a == b && std::strcmp(e[-1].text, e->text) < 0)) << e[-1].text << " " << e->text;
  }
  EXPECT_EQ(n, ENGLISH_ENDING_COUNT);
  auto find = [](const char* t) {
    for (const eng_ending* e = english_endings; e->text[0]; ++e)
      if (std::strcmp(e->text, t) == 0) return std::vector<uint8_t>(e->code, e->code + 5);
    // An absent ending gives an empty vector, which can't equal five codes.
    return std::vector<uint8_t>();
  };
  EXPECT_EQ(find("ED"), (std::vector<uint8_t>{0x04, 0x04, 0x03, 0xFC, 0x40}));
  EXPECT_EQ(find("NESS"), (std::vector<uint8_t>{0x10, 0x10, 0x21, 0, 0}));
  EXPECT_EQ(find("IFIES"), (std::vector<uint8_t>{0x04, 0x04, 0x01, 0x20, 0x80}));
  EXPECT_EQ(find("NESSES"), (std::vector<uint8_t>{0x10, 0x10, 0x22, 0, 0}));
}

}  // namespace
