// Conversions by replacement tables: single strings, whole files, round
// trips of the output tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "messages.h"
#include "run/gloreps.h"
#include "test_paths.h"

namespace {

// Global because the message hook is a plain function pointer and cannot reach a member of the
// fixture.
std::string messages;
void keep_message(const char* text) { messages += text; }

// Gives each test its own directory and an empty message buffer. The hook is set in shared state,
// so TearDown must take it out again or later tests would keep writing to the buffer.
class GlorepFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = kt::make_temp_dir("gloreps");
    messages.clear();
    host_interface().message_function = keep_message;
  }
  void TearDown() override { host_interface().message_function = nullptr; }
  std::string path(const char* name) const { return dir_ + "/" + name; }
  std::string dir_;
};

TEST(GlorepTest, AccentCodesBecomeLatin1) {
  EXPECT_EQ(glorep_apply("3Arbol", glorep_accent_to_latin1()), "\xC1rbol");
  // The literals are split because a hex escape takes in every hex digit that follows: "\xF1a"
  // would be read as one escape.
  EXPECT_EQ(glorep_apply("ni6na 1ca", glorep_accent_to_latin1()), "ni\xF1" "a \xE7" "a");
  // The longer code S$$# wins over S$ here and makes the text grow from four bytes to six.
  EXPECT_EQ(glorep_apply("S$$#", glorep_accent_to_latin1()), "SS $$#");
  EXPECT_EQ(glorep_apply("S$", glorep_accent_to_latin1()), "SS");
}

TEST(GlorepTest, SpanishNotationBecomesLatin1) {
  EXPECT_EQ(glorep_apply("A'RBOL", glorep_spanish_to_latin1()), "\xC1RBOL");
  EXPECT_EQ(glorep_apply(std::string("NI") + ENYE_UPPER + "O PINGU!INO", glorep_spanish_to_latin1()),
            "NI\xD1O PING\xDCINO");
}

TEST(GlorepTest, InsertedTextIsNotScannedAgain) {
  // Each "a" becomes "aa", six in all. Scanning the output again would turn "aa" into "b".
  const glorep_pair table[] = {{"a", "aa"}, {"aa", "b"}};
  EXPECT_EQ(glorep_apply("aaa", table), "aaaaaa");
}

// At each position the first pair in table order that matches wins, in a
// small table (searched by first character) as in one of 300 pairs (tried
// whole); an empty from never matches.
TEST(GlorepTest, FirstMatchingPairWinsInSmallAndLargeTables) {
  // "ab" stands before "a" and "abc", so "abcab xba" gives 1, c, 1, a blank, x, 3, 2; the pair for
  // "abc" is never reached.
  const std::vector<glorep_pair> core = {{"", "X"}, {"ab", "1"}, {"a", "2"}, {"abc", "4"}, {"b", "3"}};
  std::vector<std::string> fillers;
  // The fillers all start with '#', which the first text lacks, so they push the core pairs past
  // index 300 without changing the result.
  for (int i = 0; i < 300; ++i) fillers.push_back("#" + std::to_string(i));
  std::vector<glorep_pair> large;
  for (const std::string& f : fillers) large.push_back({f, "?"});
  large.insert(large.end(), core.begin(), core.end());
  for (const auto& table : {core, large}) {
    EXPECT_EQ(glorep_apply("abcab xba", table), "1c1 x32") << table.size();
    EXPECT_EQ(glorep_apply("", table), "") << table.size();
  }
  EXPECT_EQ(glorep_apply("#7 #299", large), "? ?99");  // "#2" comes before "#299"
}

TEST(GlorepTest, OutputTablesRoundTrip) {
  std::string every;
  // The blank keeps two neighbouring codes from joining into a different one.
  for (const glorep_pair& p : glorep_spanish_to_latin1()) every += std::string(p.from) + " ";
  std::string latin1 = glorep_apply(every, glorep_spanish_to_latin1());
  EXPECT_EQ(glorep_apply(latin1, glorep_latin1_to_spanish()), every);
  EXPECT_EQ(glorep_spanish_to_latin1().size(), 14u);

  // Every accented letter: Latin-1 to accent codes and back (the sharp s and
  // the acute sign have no way back).
  std::string letters;
  for (const glorep_pair& p : glorep_latin1_to_accent())
    if (p.from != "\xDF" && p.from != "\xB4") letters += p.from;
  EXPECT_EQ(letters.size(), 53u);
  std::string codes = glorep_apply(letters, glorep_latin1_to_accent());
  EXPECT_EQ(glorep_apply(codes, glorep_accent_to_latin1()), letters);
}

TEST(GlorepTest, GermanAndCyrillicInput) {
  // The table alone gives "Ae" even before capitals; only glorep_input_file turns it into "AE".
  EXPECT_EQ(glorep_apply("\xC4RGER", glorep_german_input()), "AeRGER");
  EXPECT_EQ(glorep_apply("\xD2\xC5\xC4", glorep_cyrillic()), "red");  // KOI8-R
  EXPECT_EQ(glorep_cyrillic().size(), 66u);
}

TEST(GlorepStringTest, ResultThatDoesNotFitIsRefusedKeepingEarlierReplacements) {
  // Every code shrinks from two bytes to one, so the result fits in place.
  char line[16] = "3A3E3I";
  EXPECT_EQ(GlorepString(line, sizeof line, glorep_accent_to_latin1()), line);
  EXPECT_STREQ(line, "\xC1\xC9\xCD");
  char small[8] = "s$s$s$";  // each s$ becomes one byte: fits
  EXPECT_NE(GlorepString(small, sizeof small, glorep_accent_to_latin1()), nullptr);
  // The ten bytes shrink to nine with 3A and grow to eleven with the first S$$#, which just fits
  // with the closing zero. The second is refused, and the line keeps what was done before it.
  char tight[12] = "3AS$$#S$$#";  // the second "S$$#" would make 13 bytes
  EXPECT_EQ(GlorepString(tight, sizeof tight, glorep_accent_to_latin1()), nullptr);
  EXPECT_STREQ(tight, "\xC1SS $$#S$$#");
  char empty[4] = "";
  // An empty line is a success and returns the buffer; null is kept for a result that does not
  // fit.
  EXPECT_EQ(GlorepString(empty, sizeof empty, glorep_accent_to_latin1()), empty);
  char accent[8] = "2a";
  EXPECT_EQ(glorep_accent_string(accent, sizeof accent), 1);
  EXPECT_STREQ(accent, "\xE0");
}

TEST_F(GlorepFileTest, ConvertsWholeLinesOfAnyLength) {
  std::string long_line;
  for (int i = 0; i < 2000; ++i) long_line += "A'";
  // Covers trailing blanks, a carriage return, an empty line and a last line without a newline.
  // The output drops the first two, keeps the empty line and ends the last one with a newline.
  ASSERT_TRUE(kt::write_file(path("in.txt"), long_line + "  \r\nN~U!  \n\nlast"));
  ASSERT_EQ(glorep_output_file(path("in.txt").c_str(), path("out.txt").c_str(), 'S'), 1);
  std::string expected(2000, '\xC1');
  EXPECT_EQ(kt::read_file(path("out.txt")), expected + "\n\xD1\xDC\n\nlast\n");
}

TEST_F(GlorepFileTest, GermanInputGetsTheCapitalFix) {
  // Before a capital the umlaut becomes "AE", before a small letter it stays "Ue".
  ASSERT_TRUE(kt::write_file(path("in.txt"), "\xC4RGER \xDC" "ber \xE4rger\n"));
  ASSERT_EQ(glorep_input_file(path("in.txt").c_str(), path("out.txt").c_str(), 'G'), 1);
  EXPECT_EQ(kt::read_file(path("out.txt")), "AERGER Ueber aerger\n");
}

TEST_F(GlorepFileTest, OtherTargetsUseTheAccentTable) {
  // With target 'F' the code 3A is converted, while the Spanish notation A' passes through
  // unchanged.
  ASSERT_TRUE(kt::write_file(path("in.txt"), "3Arbol A'\n"));
  ASSERT_EQ(glorep_output_file(path("in.txt").c_str(), path("out.txt").c_str(), 'F'), 1);
  EXPECT_EQ(kt::read_file(path("out.txt")), "\xC1rbol A'\n");
}

TEST_F(GlorepFileTest, FailuresAreReportedAndTheInputKept) {
  EXPECT_EQ(glorep_cyrillic_file(path("missing.txt").c_str(), path("out.txt").c_str()), 0);
  EXPECT_NE(messages.find("Unable to open " + path("missing.txt") + " for input"), std::string::npos);
  ASSERT_TRUE(kt::write_file(path("in.txt"), "keep me\n"));
  // Emptied so that the next check sees only the message of the call that follows.
  messages.clear();
  // The same path for both files must be refused before the output is opened, since opening it for
  // writing would empty the input.
  EXPECT_EQ(glorep_input_file(path("in.txt").c_str(), path("in.txt").c_str(), 'E'), 0);
  EXPECT_NE(messages.find("for output"), std::string::npos);
  EXPECT_EQ(kt::read_file(path("in.txt")), "keep me\n");
  EXPECT_EQ(glorep_input_file(path("in.txt").c_str(), (dir_ + "/no/such/dir").c_str(), 'E'), 0);
}

}  // namespace
