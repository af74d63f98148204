// Romanised Japanese into Shift_JIS.
#include <gtest/gtest.h>

#include <string>

#include "run/ej_post.h"
#include "test_paths.h"

namespace {

std::string convert(std::string_view text) { return ej_convert(text); }

// A number is row * 100 + cell. 402 is row 4, cell 2: an even row counts its second byte from
// 0x9F, giving 0x82A0. 519, in an odd row, counts from 0x40: 0x40 + 18 is 0x52. Numbers without a
// character, such as 4752 just past 4751, give 356.
TEST(EjPostTest, RowAndCellNumbersToShiftJis) {
  const std::pair<int, int> cases[] = {
      {101, 0x8140}, {128, 0x815B}, {402, 0x82A0}, {519, 0x8352}, {1601, 0x889F},
      {4751, 0x9872}, {4752, 356},  {4801, 0x989F}, {6301, 0xE040}, {8394, 0xEA9E},
      {801, 356},    {8401, 356},  {215, 356},     {0, 356},       {9999, 356},
  };
  for (const auto& [number, code] : cases) EXPECT_EQ(jis_to_sjis(number), code) << number;
}

TEST(EjPostTest, KanaFromRomaji) {
  EXPECT_EQ(convert("Q#ka"), "\x82\xA9");
  EXPECT_EQ(convert("L#ko-hi-"), "\x83\x52\x81\x5B\x83\x71\x81\x5B");
  EXPECT_EQ(convert("Q#@ya"), "\x82\xE1");         // '@' for 'l': small ya
  EXPECT_EQ(convert("Q#KA ka-"), "\x82\xA9ka-");   // a blank ends the kana
  EXPECT_EQ(convert("#0401ka"), "\x82\x9F\x82\xA9");
  // 356 is 0x0164, written high byte first like any other code.
  EXPECT_EQ(convert("#9999"), std::string("\x01\x64", 2));
}

TEST(EjPostTest, LinesAreRefilledWithoutSplittingCharacters) {
  std::string text(100, 'a');
  // The 100 letters have no blank to break at and stay on one line. The 60 kana take 120 bytes and
  // break after 78, that is 39 whole characters.
  std::string out = ej_post_text(text + "\n" + "Q#" + std::string(60, 'a') + "\n\nend\n");
  std::string kana;
  for (int i = 0; i < 60; ++i) kana += "\x82\xA0";
  // The kana end with their line.
  EXPECT_EQ(out, text + " \n" + kana.substr(0, 78) + "\n" + kana.substr(78) + "\n\nend \n");
}

TEST(EjPostTest, FileFailuresGiveZero) {
  std::string dir = kt::make_temp_dir("ejpost");
  ASSERT_TRUE(kt::write_file(dir + "/in.txt", "Q#a\n"));
  ASSERT_EQ(ej_post((dir + "/in.txt").c_str(), (dir + "/out.txt").c_str()), 1);
  EXPECT_EQ(kt::read_file(dir + "/out.txt"), "\x82\xA0\n");
  EXPECT_EQ(ej_post((dir + "/none").c_str(), (dir + "/out.txt").c_str()), 0);
  // Using the input as the output is refused.
  EXPECT_EQ(ej_post((dir + "/in.txt").c_str(), (dir + "/in.txt").c_str()), 0);
}

}  // namespace
