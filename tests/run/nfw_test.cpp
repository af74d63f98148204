// The not-found classifier: the class each kind of token gets (in the order
// of the tests, with the possessive cut and the English endings), the record
// built from the template, other source languages, and the ".nfw" lines.
#include "run/nfw.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/dlu_lib.h"
#include "dictionary/get_drec.h"
#include "globals.h"
#include "test_paths.h"
#include "tmalloc.h"
#include "translation.h"

namespace {

struct Classified {
  std::string text;            // the word after classification
  std::vector<uint8_t> row;    // ending codes 0, 4, 3, 1, 2 and control byte 4
  int possessive = -1;
  const dic_rec* rec = nullptr;
};

std::vector<uint8_t> row_of(int c) { return std::vector<uint8_t>(nfw_class_rows[c], nfw_class_rows[c] + 6); }

class Nfw : public ::testing::Test {
 protected:
  void SetUp() override {
    kt::AaBuilder b;
    ll_free_reset();
    sentence_case = 0;  // the classifier reads the case state the reader left
  }
  void TearDown() override { source_language = 'E'; }
  static Classified classify(const char* word, uint8_t flags = 0) {
    Classified c;
    size_t size = std::strlen(word) + 2;
    auto* buf = static_cast<char*>(tmalloc(size));
    std::strcpy(buf, word);
    dic_rec* rec = nullptr;
    nfw_classify(buf, size, &rec, flags, &c.possessive);
    c.text = buf;
    if (!rec) return c;
    c.rec = rec;
    c.row = {rec->endings[0], rec->endings[4], rec->endings[3], rec->endings[1], rec->endings[2],
             rec->lines[NFW_TEMPLATE_HEADER]};
    return c;
  }
};

struct ClassCase {
  const char* word;
  uint8_t flags;
  int cls;
  const char* text;  // the word afterwards, or null when unchanged
};

TEST_F(Nfw, EnglishTokensGetTheirClasses) {
  const ClassCase cases[] = {
      {"XIV", 0, 1, nullptr},          {"MIX", 0, 1, nullptr},          {"3", 0, 40, nullptr},
      {"7", 0, 41, nullptr},           {"10", 0, 41, nullptr},          {"1", 0, 38, nullptr},
      {"21", 0, 39, nullptr},          {"1/2", 0, 30, nullptr},         {"3-4", 0, 31, nullptr},
      {"12:30", 0, 32, nullptr},       {"5%", 0, 42, nullptr},          {"...", 0, 33, nullptr},
      {"1,000.5", 0, 37, "1.000,5"},   {".5", 0, 37, "0,5"},            {"1,000", 0, 41, "1.000"},
      {"7.73.0", 0, 42, nullptr},      {"192.168.0.1", 0, 42, nullptr}, {"00..23", 0, 42, nullptr},  // no counts
      {"5KM", 0, 44, nullptr},         {"5FT", 0, 44, nullptr},         {"1FT", 0, 45, nullptr},
      {"10KM", 0, 45, nullptr},        {"3RD", 0, 46, nullptr},         {"21ST", 0, 46, nullptr},
      {"12V.D.C.", 0, 49, nullptr},    {"5\x01" "C", 0, 43, nullptr},   {"50O/O", 0, 43, nullptr},
      {"(5)", 0, 47, nullptr},         {"5\"", 0, 48, nullptr},         {"A5B", 0, 42, nullptr},
      {"---", 0, 35, nullptr},         {"-----", 0, 34, nullptr},       {"$$LN", 0, 12, nullptr},
      {"$$SP", 0, 17, nullptr},        {"$$TAB", 0, 18, nullptr},       {"$$RT", 0, 20, nullptr},
      {"$$XY", 0, 19, nullptr},        {"$$ET", 0, 0, nullptr},         {"(A)", 0, 13, nullptr},
      {"KELMORA", 0x30, 14, nullptr},  {"NASA", 0x30, 42, nullptr},     {"ZORBIA", 0x10, 15, nullptr},
      {"ZORBIA", 0x20, 14, nullptr},   {"JOHN'S", 0x10, 15, "JOHN"},    {"JAMES'", 0x10, 15, "JAMES"},
      {"C$1234", 0, 42, nullptr},      {"QWXZ", 0, 0, nullptr},         {"", 0, 19, nullptr},  // the codes' empty word
  };
  for (const ClassCase& c : cases) {
    Classified r = classify(c.word, c.flags);
    ASSERT_NE(r.rec, nullptr) << c.word;
    EXPECT_EQ(r.row, row_of(c.cls)) << c.word << " expected class " << c.cls;
    EXPECT_EQ(r.text, c.text ? c.text : c.word) << c.word;
    EXPECT_EQ(r.possessive, std::strchr(c.word, '\'') ? 1 : 0) << c.word;
  }
  // A digit that begins an accent pair is a letter: 3A is A with an acute
  // accent, which ends in the ending A; 1CM begins with a C with cedilla.
  EXPECT_EQ(classify("3A").row, (std::vector<uint8_t>{0x10, 0x10, 0x21, 0, 0, NFW_ENDING_HEADER}));
  EXPECT_EQ(classify("1CM").row, row_of(0));
}

TEST_F(Nfw, ALowerCaseWordTakesTheLastEnglishEndingThatFits) {
  struct {
    const char* word;
    std::vector<uint8_t> row;
  } cases[] = {
      {"KINDNESS", {0x10, 0x10, 0x21, 0, 0, NFW_ENDING_HEADER}},
      {"ORGANIZES", {0x04, 0x04, 0x01, 0x20, 0x80, NFW_ENDING_HEADER}},
      {"JUMPING", {0x4C, 0x4C, 0, 0, 0, NFW_ENDING_HEADER}},
      {"PLAYED", {0x04, 0x04, 0x03, 0xFC, 0x40, NFW_ENDING_HEADER}},
      {"AE", {0x10, 0x10, 0x22, 0, 0, NFW_ENDING_HEADER}},  // the first ending of its length
      {"AL", {0xE0, 0xE0, 0, 0, 0, 0}},                      // ... and a later one: not tried
      {"ING", {0xE0, 0xE0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(classify(c.word).row, c.row) << c.word;
  // The possessive is cut before the endings are tried.
  Classified ships = classify("FRIENDSHIPS'");
  EXPECT_EQ(ships.text, "FRIENDSHIPS");
  EXPECT_EQ(ships.possessive, 1);
  EXPECT_EQ(ships.row, (std::vector<uint8_t>{0x10, 0x10, 0x22, 0, 0, NFW_ENDING_HEADER}));
}

// Right after an article, a possessive or a determiner, a guessed finite
// verb is a noun, and so is an -ING form that no word follows; the other
// guesses and classes stay.
TEST_F(Nfw, AfterADeterminerAVerbGuessIsANoun) {
  const std::vector<uint8_t> singular{0x10, 0x10, 0x21, 0, 0, NFW_ENDING_HEADER};
  const std::vector<uint8_t> plural{0x10, 0x10, 0x22, 0, 0, NFW_ENDING_HEADER};
  struct {
    const char* word;
    uint8_t flags;
    bool word_follows;
    std::vector<uint8_t> row;  // empty: as the classifier made it
  } cases[] = {
      {"SCREEN", 0, false, singular},    {"KITCHEN", 0, true, singular},  {"ORGANIZES", 0, true, plural},
      {"BUILDING", 0, false, singular},  {"FOLLOWING", 0, true, {}},      {"PAINTED", 0, false, {}},
      {"GIGANTIC", 0, false, {}},        {"QUICKLY", 0, false, {}},       {"ZORBIANESS", 0, false, {}},
      {"SCREEN", LLIN_CAPITAL, false, {}},  // a name
      {"1984", 0, false, {}},
  };
  for (const auto& c : cases) {
    Classified made = classify(c.word, c.flags);
    ASSERT_NE(made.rec, nullptr) << c.word;
    auto* rec = const_cast<dic_rec*>(made.rec);
    nfw_guess_noun(rec, c.word, c.flags, c.word_follows);
    std::vector<uint8_t> row{rec->endings[0], rec->endings[4], rec->endings[3], rec->endings[1], rec->endings[2],
                             rec->lines[NFW_TEMPLATE_HEADER]};
    EXPECT_EQ(row, c.row.empty() ? made.row : c.row) << c.word;
  }
}

// Whole sentences with words that the sample dictionary lacks: the article
// before a not-found noun stays.
TEST(NfwTranslation, ANotFoundNounKeepsItsArticle) {
  struct {
    const char* english;
    const char* spanish;
  } cases[] = {
      {"He sees the screen.\n", "\xc9l ve el screen.\n"},
      {"He sleeps in the kitchen.\n", "\xc9l duerme en el kitchen.\n"},
      {"He sees the building.\n", "\xc9l ve el building.\n"},
      {"He opens his screens.\n", "\xc9l abre sus screens.\n"},
      {"He sees the screen and the kitchen.\n", "\xc9l ve el screen y el kitchen.\n"},
      {"He sees the running water.\n", "\xc9l ve el agua running.\n"},  // an -ING form before a noun stays one
  };
  for (const auto& c : cases) EXPECT_EQ(kt::translate(c.english).output, c.spanish) << c.english;
}

TEST_F(Nfw, TheRecordIsTheTemplateWithTheWord) {
  Classified r = classify("ZORBIANESS");
  ASSERT_NE(r.rec, nullptr);
  const dic_rec* rec = r.rec;
  EXPECT_EQ(rec->line_bytes, NFW_TEMPLATE_SIZE + 1 + 10);
  EXPECT_EQ(std::memcmp(rec->lines + 9, nfw_record_template + 9, 22), 0);  // B and C lines
  EXPECT_EQ(rec->lines[NFW_TEMPLATE_F_LINE], 10 + 10);
  EXPECT_EQ(rec->lines[NFW_TEMPLATE_SIZE], 10);
  EXPECT_STREQ(reinterpret_cast<const char*>(rec->lines + NFW_TEMPLATE_SIZE + 1), "ZORBIANESS");
  EXPECT_STREQ(rec->stem, "ZORBIANESS");
  EXPECT_EQ(rec->next, nullptr);
  // Read as a record: the class row's codes over the 'B' line, the word as
  // its one meaning.
  dic_info info{};
  ASSERT_EQ(ll_dic_info(const_cast<dic_rec*>(rec), &info), 0);
  ASSERT_NE(info.hdr, nullptr);
  EXPECT_EQ(info.hdr->c4, 0xFE);
  ASSERT_NE(info.bblock, nullptr);
  EXPECT_EQ(info.bblock->b[BB_POS], 0x10);
  EXPECT_EQ(info.bblock->b[BB_CLASS], 0x10);
  EXPECT_EQ(info.bblock->b[BB_GENDER], 0x21);
  ASSERT_NE(info.wd, nullptr);
  ASSERT_NE(info.wd->dm, nullptr);
  EXPECT_STREQ(info.wd->dm->text, "ZORBIANESS");
  EXPECT_EQ(info.wd->dm->glossary, 'N');
}

TEST_F(Nfw, ALongWordKeepsItsWholeTextAndACutKey) {
  const std::string url = "HTTP://EXAMPLE.COM/" + std::string(131, 'A');  // 150 characters
  for (const std::string& word : {url, std::string(300, 'B')}) {
    Classified r = classify(word.c_str());
    ASSERT_NE(r.rec, nullptr);
    const size_t kept = std::min<size_t>(word.size(), 245);  // what the 'F' line's length byte holds
    EXPECT_EQ(r.rec->lines[NFW_TEMPLATE_F_LINE], 10 + kept);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.rec->lines + NFW_TEMPLATE_SIZE + 1)), word.substr(0, kept));
    EXPECT_EQ(std::string(r.rec->stem), word.substr(0, DREC_KEY_MAX));
    dic_info info{};
    ASSERT_EQ(ll_dic_info(const_cast<dic_rec*>(r.rec), &info), 0);
    ASSERT_NE(info.wd, nullptr);
    ASSERT_NE(info.wd->dm, nullptr);
    EXPECT_EQ(std::string(info.wd->dm->text), word.substr(0, kept));
  }
}

TEST_F(Nfw, OtherSourceLanguagesHaveTheirOwnClasses) {
  struct {
    char source;
    const char* word;
    uint8_t flags;
    int cls;
    const char* text;
  } cases[] = {
      {'G', "1/2", 0, 70, nullptr},   {'G', "12", 0, 90, nullptr},     {'G', "1.5", 0, 90, nullptr},
      {'G', "3-", 0, 91, nullptr},    {'G', "ABC", 0x30, 98, nullptr}, {'G', "ABC", 0x10, 97, nullptr},
      {'G', "$$ET", 0, 21, nullptr},  {'G', "$$SP", 0, 16, nullptr},   {'G', "---", 0, 75, nullptr},
      {'G', "5X", 0, 82, nullptr},    {'G', "1/2,5", 0, 77, nullptr},  {'J', "1,000", 0, 60, nullptr},
      {'J', "1,000", 0x20, 61, nullptr}, {'J', "5%", 0, 64, nullptr},  {'J', "12:30", 0, 5, nullptr},
      {'J', "3-4", 0, 9, nullptr},    {'J', "1.5", 0, 6, nullptr},     {'C', "1", 0, 112, nullptr},
      {'C', "21", 0, 113, nullptr},   {'C', "XIV", 0, 1, nullptr},     {'C', "MIX", 0, 111, nullptr},
      {'R', "XIV", 0, 23, nullptr},   {'R', "$$ETXIV", 0, 128, "XIV"}, {'R', "'A", 0, 120, nullptr},
      {'R', "1", 0, 127, nullptr},    {'R', "5", 0, 124, nullptr},     {'R', "5\x01", 0, 121, nullptr},
      {'R', "50%", 0, 122, nullptr},  {'R', "12.5", 0, 125, nullptr},  {'R', "21", 0, 126, nullptr},
      {'R', "11", 0, 124, nullptr},   {'R', "$$SP", 0, 129, nullptr},  {'R', "$$LN", 0, 130, nullptr},
      {'R', "$$XY", 0, 120, nullptr}, {'R', "ABC", 0x30, 131, nullptr}, {'R', "AB", 0, 120, nullptr},
      {'R', "\xC0\xC1\xC2\xC3", 0, 120, nullptr}, {'R', "ABCD", 0, 132, nullptr},
      {'S', "1/2", 0, 7, nullptr},    {'S', "1,5", 0, 41, nullptr},    {'S', "ABC", 0x30, 42, nullptr},
      {'S', "C$1234", 0, 4, nullptr},
  };
  for (const auto& c : cases) {
    source_language = c.source;
    Classified r = classify(c.word, c.flags);
    EXPECT_EQ(r.row, row_of(c.cls)) << c.source << " " << c.word << " expected class " << c.cls;
    EXPECT_EQ(r.text, c.text ? c.text : c.word) << c.source << " " << c.word;
  }
  // Source 'R': an adjective row sets the meaning code of the 'F' line.
  source_language = 'R';
  Classified adj = classify("ABCFUL");
  ASSERT_NE(adj.rec, nullptr);
  EXPECT_EQ(adj.row, (std::vector<uint8_t>{0x20, 0x20, 0x03, 0, 0, NFW_ENDING_HEADER}));
  EXPECT_EQ(adj.rec->lines[NFW_TEMPLATE_F_LINE + 7], 128);
  EXPECT_EQ(adj.rec->lines[NFW_TEMPLATE_F_LINE + 9], 1);
  EXPECT_EQ(adj.rec->lines[NFW_TEMPLATE_F_LINE + 10], 14);
  // ... and an ending needs two characters before it.
  EXPECT_EQ(classify("AFUL").row, row_of(132));
}

std::string nfw_lines() {
  std::string path = kt::make_temp_dir("nfw") + "/list.nfw";
  FILE* f = std::fopen(path.c_str(), "w");
  put_nfw(f);
  std::fclose(f);
  return kt::read_file(path);
}

TEST_F(Nfw, TheListHoldsTheSentencesNotFoundWords) {
  kt::AaBuilder b;
  uint8_t zorbia = b.word("ZORBIA"), found = b.word("HOUSE"), number = b.word("1,000"), code = b.word("$$TAB"),
          line = b.word("$$LN"), plain = b.word("FLIMP"), compound = b.word("ANTI-FLIMP"), stop = b.word(".", 0xCC);
  b.meaning(compound, 0x40000000, "FLIMPO");
  b.finish();
  for (uint8_t w : {zorbia, number, code, line, plain, compound}) A(w)[B101] = B101_NOT_FOUND;
  A(zorbia)[B105] = 2;
  A(compound)[B91] = B91_HYPHENATED;
  A(compound).B218 = tmalloc_strdup("ANTI");
  A(compound).B222 = tmalloc_strdup("");
  (void)found;
  (void)stop;
  EXPECT_EQ(nfw_lines(), "Zorbia\nflimp\nanti-flimp /-/ anti flimpo \n");
  EXPECT_EQ(CW, EOS + 1);
  put_nfw(nullptr);  // no stream: nothing
}

}  // namespace
