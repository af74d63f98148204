// English word initialisation: the walk and its own corrections, on
// hand-made sentences.
#include "english/elinit.h"

#include <gtest/gtest.h>

#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"

namespace {

struct ElinitTest : ::testing::Test {
  void TearDown() override { sentence_split = 0; }
};

TEST_F(ElinitTest, WordsOfPos224BecomeNounsOrFormatMarkers) {
  struct Row {
    const char* text;
    uint8_t bpq;
    uint8_t pos, new_bpq, b11, b91, b4;
  } rows[] = {
      {"WIDGETS", 0x00, 0x10, 0x10, 0x1B, 254, 0x22},
      {"FIG", 0x00, 0x10, 0x10, 0x1B, 254, 0x21},
      {"", 0x00, 0x10, 0x10, 0x1B, 254, 0x21},
      {"WIDGETS", 0x05, 0x10, 0x10, 0x1B, 254, 0x22},
      // BPQ 0xE1 right after word zero: a format marker, nothing else changes
      {"TITLE", 0xE1, 0xE4, 0xE1, 0x00, 0, 0x00},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    uint8_t w = b.word(r.text, 0xE0, r.bpq);
    b.word(".", 0xCC);
    b.finish();
    elinit();
    EXPECT_EQ(A(w)[POS], r.pos) << r.text;
    EXPECT_EQ(A(w)[BPQ], r.new_bpq) << r.text;
    EXPECT_EQ(A(w)[B11], r.b11) << r.text;
    EXPECT_EQ(A(w)[B91], r.b91) << r.text;
    EXPECT_EQ(A(w)[B4], r.b4) << r.text;
  }
}

TEST_F(ElinitTest, Pos224WithBpqE1StepsBackOverFormatMarkersOnly) {
  kt::AaBuilder b;
  b.word("//", 0xC4);
  b.word("$$TAB", 0xE4);
  uint8_t after_separator = b.word("TITLE", 0xE0, 0xE1);
  b.word("BOOK", 0x10);
  uint8_t after_noun = b.word("TITLE", 0xE0, 0xE1);
  b.word(".", 0xCC);
  b.finish();
  elinit();
  EXPECT_EQ(A(after_separator)[POS], 0xE4);
  EXPECT_EQ(A(after_noun)[POS], 0xE0);  // nothing
  EXPECT_EQ(A(after_noun)[BPQ], 0xE1);
}

TEST_F(ElinitTest, ProposingMarksTheWordAndItsDirectlyFollowingIngReadings) {
  kt::AaBuilder b;
  uint8_t proposing = b.word("PROPOSING", 0x4C);
  uint8_t r1 = b.reading(proposing, 0x4C);
  uint8_t r2 = b.reading(proposing, 0x4C);
  uint8_t r3 = b.reading(proposing, 0x10);
  uint8_t r4 = b.reading(proposing, 0x4C);  // after the noun reading: not reached
  uint8_t proposal = b.word("PROPOSAL", 0x10);
  uint8_t proposed = b.word("PROPOSED", 0x38);
  b.word(".", 0xCC);
  b.finish();
  elinit();
  EXPECT_EQ(A(proposing)[B133] & B133_ANSUB, B133_ANSUB);
  EXPECT_EQ(A(r1)[B133] & B133_ANSUB, B133_ANSUB);
  EXPECT_EQ(A(r2)[B133] & B133_ANSUB, B133_ANSUB);
  EXPECT_EQ(A(r3)[B133], 0);
  EXPECT_EQ(A(r4)[B133], 0);
  EXPECT_EQ(A(proposal)[B133], 0);
  EXPECT_EQ(A(proposed)[B133] & B133_ANSUB, B133_ANSUB);  // begins "PROPOSE"
}

TEST_F(ElinitTest, PwbAndPcbAreNounsOnlyInCapitals) {
  struct Row {
    const char* text;
    uint8_t b105, pos, bpq;
  } rows[] = {
      {"PWB", 3, 0x10, 0x13},
      {"PCB", 3, 0x10, 0x13},
      {"PWB", 2, 0x20, 0x00},  // initial capital only: keeps its class
      {"PWBS", 3, 0x20, 0x00},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    uint8_t w = b.word(r.text, 0x20);
    A(w)[B105] = r.b105;
    b.word(".", 0xCC);
    b.finish();
    elinit();
    EXPECT_EQ(A(w)[POS], r.pos) << r.text << " " << int(r.b105);
    EXPECT_EQ(A(w)[BPQ], r.bpq) << r.text << " " << int(r.b105);
  }
}

TEST_F(ElinitTest, OpeningQuoteAfterANumberIsTheInchSign) {
  struct Row {
    const char* name;
    bool closing_mark_first;  // a closing double mark (not a quote word) opens the sentence
    bool quote_first;         // the quotation mark is at FW, word zero looks like a number
    bool inch_sign;
  } rows[] = {
      {"12\"", false, false, true},
      {"\" 12\"", true, false, false},
      {"\" at FW", false, true, false},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    if (r.closing_mark_first) b.word("''", 0xC4, 203);
    uint8_t quote = 0;
    if (r.quote_first) quote = b.word("\"", 0xC8, 202);
    b.word("12", POS_NUM);
    if (!r.quote_first) quote = b.word("\"", 0xC8, 202);
    b.word(".", 0xCC);
    b.finish();
    if (r.quote_first) word_zero()[POS] = POS_NUM;
    elinit();
    EXPECT_EQ(A(quote)[POS], r.inch_sign ? 0xEC : 0xC8) << r.name;
    EXPECT_EQ(A(quote)[BPQ], r.inch_sign ? 0xEC : 202) << r.name;
    EXPECT_EQ(Tst_cat(quote, 0x2802), r.inch_sign) << r.name;
  }
}

TEST_F(ElinitTest, ReadingFlagsChangeOnlyTheFirstNounOrAdjectiveReading) {
  {  // HMNUM 33: VNHM, B4 kept even for a human noun of either gender
    kt::AaBuilder b;
    uint8_t w = b.word("SPEAKER", 0x10);
    A(w)[HMNUM] = 33;
    A(w)[B4] = 0x21;
    A(w)[B11] = B11_HU;
    b.word(".", 0xCC);
    b.finish();
    elinit();
    EXPECT_EQ(A(w)[B132] & B132_VNHM, B132_VNHM);
    EXPECT_EQ(A(w)[B4], 0x21);
  }
  {  // human by B11 or by category; not for a group noun
    struct Row {
      uint8_t b11, b132;
      bool humans;
      uint8_t b4;
    } rows[] = {{B11_HU, 0, false, 0xC1}, {0, 0, true, 0xC1}, {B11_HU, B132_GRP, false, 0x21}, {0, 0, false, 0x21}};
    for (const Row& r : rows) {
      kt::AaBuilder b;
      uint8_t w = b.word("TEACHER", 0x10);
      A(w)[B4] = 0x21;
      A(w)[B11] = r.b11;
      A(w)[B132] = r.b132;
      if (r.humans) Set_cat(w, 0x0E40);
      b.word(".", 0xCC);
      b.finish();
      elinit();
      EXPECT_EQ(A(w)[B4], r.b4) << int(r.b11) << " " << int(r.b132) << " " << r.humans;
    }
  }
  {  // a verb reading first, then two noun readings: only the first noun reading
    kt::AaBuilder b;
    uint8_t w = b.word("GUARD", 0x04);
    A(w)[B4] = 0x21;
    A(w)[B11] = B11_HU;
    uint8_t noun = b.reading(w, 0x10);
    A(noun)[B4] = 0x21;
    A(noun)[B11] = B11_HU;
    uint8_t noun2 = b.reading(w, 0x10);
    A(noun2)[B4] = 0x21;
    A(noun2)[B11] = B11_HU;
    b.word(".", 0xCC);
    b.finish();
    elinit();
    EXPECT_EQ(A(w)[B4], 0x21);
    EXPECT_EQ(A(noun)[B4], 0xC1);
    EXPECT_EQ(A(noun2)[B4], 0x21);
  }
  {  // adjective: the adverb class bits but 0x0D go, B138 is cleared
    kt::AaBuilder b;
    uint8_t w = b.word("FAST", 0x20);
    A(w)[B131] = 0xFF;
    A(w)[B138] = 0x55;
    b.word(".", 0xCC);
    b.finish();
    elinit();
    EXPECT_EQ(A(w)[B131], 0x0D);
    EXPECT_EQ(A(w)[B138], 0);
  }
}

TEST_F(ElinitTest, WalkVisitsFwToEosAndEndsAtAHeadingCut) {
  // A word of POS 0xE0 becomes a noun when the walk reaches it.
  {
    kt::AaBuilder b;
    uint8_t one = b.words("ONE TWO WIDGETS");
    uint8_t widgets = one + 2;
    A(widgets)[POS] = 0xE0;
    b.word(".", 0xCC);
    b.finish();
    elinit();
    EXPECT_EQ(A(widgets)[POS], 0x10);
    EXPECT_EQ(CW, 5);
  }
  {
    kt::AaBuilder b;
    b.word("1.", POS_NUM);
    uint8_t intro = b.word("INTRODUCTION");
    A(intro)[B105] = B105_CAPITAL;
    uint8_t widgets = b.word("WIDGETS", 0xE0);
    b.word(".", 0xCC);
    b.finish();
    elinit();
    // the heading number is a sentence of its own; the words after the cut
    // wait, untouched, for the second part
    EXPECT_EQ(EOS, 1);
    EXPECT_EQ(sentence_split, 1);
    EXPECT_EQ(A(widgets)[POS], 0xE0);
  }
}

}  // namespace

// ---- through the exports ------------------------------------------------------

#include "child_process.h"
#include "dict_builder.h"
#include "kelmora.h"
#include "test_paths.h"

namespace {

std::string dictionary_entry(const char* key, unsigned ls, unsigned pos, const char* meaning) {
  char entry[256];
  std::snprintf(entry, sizeof entry,
                "entry \"%s\"\n  - ls=0x%06X\n  B pos=0x%02X class=0x%02X\n"
                "  F sel=0x01 gloss=0 num=1 text=\"%s\"\n",
                key, ls, pos, pos, meaning);
  return entry;
}

TEST(ElinitThroughTheExports, AWordOfPos224PrintsItsNounMeaning) {
  kt::DictBuilder dict("elinit");
  const std::string source = dictionary_entry(".", 1, 0xCC, ".") +
                             dictionary_entry("TEACHER", 2, 0x10, "MAESTRO") +
                             dictionary_entry("PROPOSING", 3, 0x4C, "PROPONIENDO") +
                             dictionary_entry("WIDGETS", 4, 0xE0, "ARTILUGIOS");
  ASSERT_TRUE(dict.build("es_st", source)) << dict.output();
  ASSERT_TRUE(dict.build("es_ls", "")) << dict.output();
  ASSERT_TRUE(dict.build("es_idr", "")) << dict.output();
  const std::string dir = kt::make_temp_dir("elinit");
  kt::write_file(dir + "/doc.txt", "Teacher proposing widgets.\n");
  std::string report = kt::in_child([&] {
    kt::Checks k;
    kt::LoadedLibrary lib{kt::library_path()};
    KT_EXPORT(lib, SetDictionaryPath)(dict.dir().c_str());
    k.equal(KT_EXPORT(lib, TranslateFile)((dir + "/doc.txt").c_str(), ""), 1, "result");
    const std::string out = kt::read_file(dir + "/doc.out");
    // Left a word of POS 0xE0, WIDGETS would keep its English text.
    k.expect(out.find("rtilugios") != std::string::npos, "output: " + out);
    k.expect(out.find("idgets") == std::string::npos, "output: " + out);
    return k.failures;
  });
  EXPECT_EQ(report, "");
}

}  // namespace
