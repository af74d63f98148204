// Korean text to romanised Hangul and back.
#include <gtest/gtest.h>

#include <string>

#include "run/ks2r.h"
#include "test_paths.h"

namespace {

std::string to_roman(std::string_view text) {
  Ks2rState st;
  return ks2r_to_roman(text, st);
}
std::string from_roman(std::string_view text) {
  Ks2rState st;
  return ks2r_from_roman(text, st);
}

TEST(Ks2rTest, SyllablesAreRomanisedAndJoined) {
  ASSERT_EQ(ks2r_syllable(0), "ka");
  EXPECT_EQ(to_roman("\xB0\xA1"), "ka");
  EXPECT_EQ(to_roman("\xB0\xA1\xB0\xA2"), "ka_kak");
  EXPECT_EQ(to_roman("\xC7\xD1\xB1\xB9 1\xB0\xA1"), "han_kwuk 1_ka");
  EXPECT_EQ(ks2r_syllable(2349), "hing");
}

TEST(Ks2rTest, ModesAreMarked) {
  EXPECT_EQ(to_roman("\xB0\xA1" "ab\xB0\xA1"), "ka}ab{ka");
  EXPECT_EQ(to_roman("\xCA\xA1 x"), "|#caa1{ }x");               // Hanja as a code
  EXPECT_EQ(to_roman("\xA1\xA4" "\xB0\xA1"), "|#a1a4{ ka");      // a symbol of the table
  EXPECT_EQ(to_roman("$$LN2 \xB0\xA1"), "$$LN2 ka");              // an in-text code
}

TEST(Ks2rTest, FullWidthCharacters) {
  EXPECT_EQ(to_roman("\xA3\xFB\xB0\xA1"), "!(ka");   // full-width '{', then a syllable
  EXPECT_EQ(to_roman("\xA3\xC1\xA3\xB1"), "}A{1");    // full-width 'A' and '1'
}

TEST(Ks2rTest, RoundTripsEverySyllableAndTheOtherCharacters) {
  std::string korean;
  for (int lead = 0xB0; lead <= 0xC8; ++lead)
    for (int cell = 0xA1; cell <= 0xFE; ++cell) {
      korean += static_cast<char>(lead);
      korean += static_cast<char>(cell);
    }
  korean += " abc 123 \xCA\xA1\xCA\xA2 $$LN \xB0\xA1" "9\n";
  std::string roman = to_roman(korean);
  EXPECT_EQ(roman.find("XX"), std::string::npos);
  EXPECT_EQ(from_roman(roman), korean);
}

TEST(Ks2rTest, UnknownRomanisationIsMarked) {
  EXPECT_EQ(from_roman("kwyu"), "kw\xC0\xAF");  // k and w without a medial are copied
  EXPECT_EQ(from_roman("ngaX").substr(0, 2), "ng");
  EXPECT_EQ(from_roman("ppwey"), "XX");    // a syllable outside the 2350
}

TEST(Ks2rTest, MalformedSecondByteIsReportedNotOverrun) {
  EXPECT_EQ(to_roman("\xB0"), "ka");        // lead byte at the end of the text
  EXPECT_EQ(to_roman("\xC8\xFF"), "hing");  // cell past the row
  EXPECT_EQ(to_roman("\xCA\n"), "\n");      // lone double-byte lead before the line end
}

TEST(Ks2rTest, FilesRoundTrip) {
  std::string dir = kt::make_temp_dir("ks2r");
  std::string text = "\xC7\xD1\xB1\xB9\xBE\xEE text\n\xB0\xA1\n";
  ASSERT_TRUE(kt::write_file(dir + "/in.ksc", text));
  ASSERT_EQ(ks2r_process((dir + "/in.ksc").c_str(), (dir + "/roman.txt").c_str(), 1), 1);
  EXPECT_EQ(kt::read_file(dir + "/roman.txt"), "han_kwuk_e }text{\nka\n");
  ASSERT_EQ(ks2r_process((dir + "/roman.txt").c_str(), (dir + "/back.ksc").c_str(), 0), 1);
  EXPECT_EQ(kt::read_file(dir + "/back.ksc"), text);
  EXPECT_EQ(ks2r_process((dir + "/none").c_str(), (dir + "/x").c_str(), 1), 0);
  EXPECT_EQ(ks2r_process((dir + "/in.ksc").c_str(), (dir + "/in.ksc").c_str(), 1), 0);
  EXPECT_EQ(kt::read_file(dir + "/in.ksc"), text);
}

}  // namespace
