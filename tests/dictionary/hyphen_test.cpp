// Hyphenated words: which words qualify, splitting into parts, sorting the
// parts by their readings and the texts made of them. The rebuilding of a
// whole word through the look-up is tested with the sample dictionary in
// area_sample_test.
#include "dictionary/hyphen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "tmalloc.h"

namespace {

// A reading of a part: its number, text, part of speech and, when meaning is
// given, one meaning of glossary letter glossary.
MDL* part_reading(unsigned number, const char* text, uint8_t pos, const char* meaning = nullptr,
                  char glossary = '0') {
  // Fields not set here stay as tmalloc hands them out. The tests count on null there: next ends a
  // chain, and info.wd stays null for a reading without meanings.
  auto* m = static_cast<MDL*>(tmalloc(sizeof(MDL)));
  m->word.number = number;
  m->word.word = tmalloc_strdup(text);
  m->info.bblock = static_cast<dic_bblock*>(tmalloc(sizeof(dic_bblock)));
  m->info.bblock->b[BB_POS] = pos;
  if (meaning) {
    m->info.wd = static_cast<wd_info*>(tmalloc(sizeof(wd_info)));
    m->info.wd->number = 1;
    m->info.wd->dm = New_dm(0x42000001, meaning);
    // In these tests '0' stands for a meaning from the dictionary and 'N' for a word that was not
    // found.
    m->info.wd->dm->glossary = static_cast<uint8_t>(glossary);
  }
  return m;
}

// Links the readings in place, so a reading can be in one chain only. Writing the bound as i + 1 <
// size() keeps an empty list from wrapping below zero.
MDL* chain_of(const std::vector<MDL*>& readings) {
  for (size_t i = 0; i + 1 < readings.size(); ++i) readings[i]->next = readings[i + 1];
  return readings.empty() ? nullptr : readings[0];
}

std::vector<std::string> texts(const hyphen_part* list) {
  std::vector<std::string> out;
  for (; list; list = list->next) out.push_back(list->word->word);
  return out;
}

struct HyphenTest : ::testing::Test {
  kt::AaBuilder builder;
  // The glossary list is a global, so it is set again for each test; '0' is also the default
  // glossary letter of part_reading.
  void SetUp() override { std::strcpy(topical_glossaries, "0"); }
};

// A character that is no separator, such as '+', gives 0.
TEST_F(HyphenTest, SeparatorCodes) {
  EXPECT_EQ(sep_code(','), 19);
  EXPECT_EQ(sep_code('-'), 16);
  EXPECT_EQ(sep_code('/'), 17);
  EXPECT_EQ(sep_code('|'), 18);
  EXPECT_EQ(sep_code('+'), 0);
}

TEST_F(HyphenTest, SplitsIntoNumberedPartsSkippingEmptyOnes) {
  struct Case {
    const char* text;
    uint8_t case_bits;
    std::vector<std::string> parts;
    std::vector<uint8_t> flags;
  } cases[] = {
      {"X-RAY-LIKE", 0, {"X", "RAY", "LIKE"}, {0, 0, 0}},
      {"--A--B-", 0, {"A", "B"}, {0, 0}},
      {"X-RAY", 0x02, {"X", "RAY"}, {LLIN_CAPITAL, 0}},
      {"X-RAY", 0x03, {"X", "RAY"}, {LLIN_CAPITALS, LLIN_CAPITALS}},
      {"-", 0, {}, {}},
  };
  // Case bits 0x02 mark only the first part as capitalised, while 0x03 marks each part as all
  // capitals.
  for (const Case& c : cases) {
    char separator = 0;
    std::vector<std::string> parts;
    std::vector<uint8_t> flags;
    unsigned number = 0;
    for (llin_word* w = hyphen_split(c.text, &separator, c.case_bits); w; w = w->next) {
      parts.push_back(w->word);
      flags.push_back(w->flags);
      // Numbers run on without gaps even where empty parts are skipped: in "--A--B-", A is 1 and B
      // is 2.
      EXPECT_EQ(w->number, ++number);
      EXPECT_STREQ(w->codes, "");
      EXPECT_STREQ(w->word2, "");
    }
    // The separator is reported even for "-", which yields no part at all.
    EXPECT_EQ(separator, '-');
    EXPECT_EQ(parts, c.parts) << c.text;
    EXPECT_EQ(flags, c.flags) << c.text;
  }
}

TEST_F(HyphenTest, OnlyNotFoundWordsWithAHyphenThatAreNoNumbersOrNamesQualify) {
  struct Case {
    const char* text;
    char b101;
    uint8_t pos, bpq;
    int ok;
  } cases[] = {
      {"X-RAY-LIKE", 'N', 0x10, 0, 1}, {"X-RAY", 'N', 0x20, 19, 1}, {"X-RAY", '0', 0x10, 0, 0},
      {"XRAY", 'N', 0x10, 0, 0},       {"1-2", 'N', 0xA0, 0, 0},    {"10-15%", 'N', 0xA0, 0, 0},
      {"JEAN-LUC", 'N', 0x10, 19, 0},
  };
  // The value 19 rules a word out only together with part of speech 0x10: X-RAY with 0x20 and 19
  // qualifies, JEAN-LUC with 0x10 and 19 does not.
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t w = b.word(c.text, c.pos, c.bpq);
    b.finish();
    // B101 is the only thing that separates the X-RAY that fails from those that pass on their
    // class: with '0' instead of 'N' the word counts as found.
    A(w)[B101] = static_cast<uint8_t>(c.b101);
    EXPECT_EQ(hyphen_ok(w), c.ok) << c.text;
  }
}

TEST_F(HyphenTest, PartsThatCountAsNotFound) {
  // The separator pointer may be null when the caller does not need it. w[i] holds part number i +
  // 1, which is why the reading for w[3] is numbered 4.
  llin_word* parts = hyphen_split("X-RAY-5-THE-UP-ZAP-LIKE", nullptr, 0);
  std::vector<llin_word*> w;
  for (llin_word* p = parts; p; p = p->next) w.push_back(p);
  EXPECT_EQ(hyphen_part_skip(nullptr, w[6]), 1);                                     // no reading
  EXPECT_EQ(hyphen_part_skip(part_reading(1, "X", 0x10, "EQUIS"), w[0]), 1);         // one character
  EXPECT_EQ(hyphen_part_skip(part_reading(3, "5", POS_NUM, "5"), w[2]), 1);          // a number
  EXPECT_EQ(hyphen_part_skip(part_reading(4, "THE", 0x3C, "EL"), w[3]), 1);          // an article
  EXPECT_EQ(hyphen_part_skip(part_reading(5, "UP", 0x30, "ARRIBA"), w[4]), 1);       // an adverb
  EXPECT_EQ(hyphen_part_skip(part_reading(6, "ZAP", 0x10, "ZAP", 'N'), w[5]), 1);    // not found
  // The counterpart to the cases above: a noun of more than one character with a dictionary
  // meaning is kept.
  EXPECT_EQ(hyphen_part_skip(part_reading(2, "RAY", 0x10, "RAYO"), w[1]), 0);
  EXPECT_EQ(hyphen_part_skip(part_reading(2, "RAY", 0x10), w[1]), 0);  // no meanings
}

TEST_F(HyphenTest, TheLastFoundPartIsTheMainPart) {
  struct Case {
    const char* text;
    std::vector<int> found;  // part numbers that have a dictionary reading
    std::vector<std::string> before, main, after;
    int result;
  } cases[] = {
      {"X-RAY-LIKE", {2}, {"X"}, {"RAY"}, {"LIKE"}, 1},
      {"RAY-GUN-ZAP", {1, 2}, {"RAY"}, {"GUN"}, {"ZAP"}, 1},
      {"ZIP-RAY-ZAP-GUN", {2, 4}, {"ZIP", "RAY", "ZAP"}, {"GUN"}, {}, 1},
      {"ZIP-ZAP", {}, {}, {}, {"ZIP", "ZAP"}, 0},
  };
  // In ZIP-RAY-ZAP-GUN both RAY and GUN are found. GUN, the later one, becomes the main part, and
  // RAY goes to the parts before it along with the unfound ZIP and ZAP.
  for (const Case& c : cases) {
    llin_word* parts = hyphen_split(c.text, nullptr, 0);
    std::vector<MDL*> readings;
    for (llin_word* p = parts; p; p = p->next) {
      bool found = false;
      for (int n : c.found) found |= n == static_cast<int>(p->number);
      readings.push_back(part_reading(p->number, p->word, 0x10, p->word, found ? '0' : 'N'));
      // A second reading with the same part number must neither add the part twice nor replace its
      // first reading, hence the check for 0x10 below.
      if (found) readings.push_back(part_reading(p->number, p->word, 0x04, "OTRA"));  // passed over
    }
    // Left unset on purpose of the check: hyphen_classify has to fill all three, also when it
    // returns 0. With no part found, every part lands in after and main_part is null.
    hyphen_part *before, *main_part, *after;
    EXPECT_EQ(hyphen_classify(chain_of(readings), parts, &before, &main_part, &after), c.result) << c.text;
    EXPECT_EQ(texts(before), c.before) << c.text;
    EXPECT_EQ(texts(main_part), c.main) << c.text;
    EXPECT_EQ(texts(after), c.after) << c.text;
    if (main_part) {
      EXPECT_EQ(main_part->mdl->info.bblock->b[BB_POS], 0x10) << c.text;
    }
  }
}

TEST_F(HyphenTest, PartTextsAreMeaningsOrOwnTextsWithTheirCase) {
  llin_word* parts = hyphen_split("X-RAY-GUN", nullptr, 0x02);
  // The list is built from its end, since each element takes the address of the one after it.
  hyphen_part gun{parts->next->next, part_reading(3, "GUN", 0x10, "PISTOLA"), nullptr};
  hyphen_part ray{parts->next, part_reading(2, "RAY", 0x10, "RAYO"), &gun};
  // X has no reading, so its own text is used. Case bits 0x02 flag only this first part, so it
  // alone gets the C$ code: C$X, then RAYO and PISTOLA.
  hyphen_part x{parts, nullptr, &ray};
  kt::TraceFile trace;
  EXPECT_STREQ(hyphen_part_meaning(&x, '-'), "C$X-RAYO-PISTOLA");
  EXPECT_TRUE(trace.has("crmn >C$X-RAYO-PISTOLA<\n"));
  EXPECT_STREQ(hyphen_part_meaning(nullptr, '-'), "");

  // With 0x03 each part carries the capitals flag, so CC$ is repeated before each part and not
  // written once for the whole word.
  llin_word* capitals = hyphen_split("AB-CD", nullptr, 0x03);
  hyphen_part cd{capitals->next, nullptr, nullptr};
  hyphen_part ab{capitals, nullptr, &cd};
  EXPECT_STREQ(hyphen_part_meaning(&ab, '-'), "CC$AB-CC$CD");
}

}  // namespace
