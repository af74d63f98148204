// The preposition pass: the Spanish preposition a governor's or object's
// clues give, the A and DE marks of compound prepositions, the governor kept
// until the object has been tried, IN after a superlative, the preposition
// table, and the Spanish gender and number of noun-like words.
#include "spanish/esprep.h"

#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "spanish/xsprptbl.h"
#include "typesdlu.h"

namespace {

constexpr uint8_t THROUGH = 19, IN = 13;

// A clue entry for the English preposition id: governs and object numbers.
std::vector<uint8_t> clue_for(uint8_t id, uint8_t governs, uint8_t object) {
  return {static_cast<uint8_t>((id - 1) * 4 + 1), governs, object, 255};
}

std::string main_text(unsigned w) { return A(w).B198 ? std::string(A(w).B198, A(w)[B60]) : std::string(); }

TEST(EsprepTest, PrepositionTable) {
  EXPECT_EQ(getpp(0), nullptr);
  EXPECT_EQ(getpp(68), nullptr);
  EXPECT_STREQ(getpp(20), " ");
  EXPECT_STREQ(getpp(51), "A TRAVE'S");
  EXPECT_STREQ(getpp(67), "TOCANTE");
  EXPECT_STREQ(spanish_preposition_table[68], "BAD-CODE");
}

TEST(EsprepTest, GovernorChoosesThePreposition) {
  struct Case {
    uint8_t number;
    const char* text;
    uint8_t b43;
    unsigned smc;
  } cases[] = {{51, "A TRAVE'S", 0x20, 0x0402}, {8, "EN", 0, 0}, {61, "CONFORME", 0x80, 0x0401}};
  for (const Case& c : cases) {
    kt::AaBuilder s{kt::print_defaults};
    uint8_t v = s.word("WENT", 0x04);
    s.clue(v, 0, clue_for(THROUGH, c.number, 0));
    uint8_t p = s.word("THROUGH", 0x50);
    s.meaning(p, 0, "POR");
    uint8_t n = s.word("PARK", 0x10);
    s.finish();
    A(p)[PGV] = v;
    A(p)[OBJ] = n;
    kt::TraceFile trace;
    esprep();
    EXPECT_EQ(A(p)[B161], c.number);
    EXPECT_EQ(main_text(p), c.text);
    EXPECT_EQ(A(p)[B43] & 0xA0, c.b43) << int(c.number);
    if (c.smc) {
      EXPECT_TRUE(Tst_smc(p, c.smc));
    }
    EXPECT_TRUE(A(p)[B53] & 0x02);
    EXPECT_FALSE(A(p)[B53] & 0x80);
    EXPECT_TRUE(trace.has("At PREP300+ CW:"));
  }
}

TEST(EsprepTest, NumberSixtyLeavesOnlyTheAMark) {
  kt::AaBuilder s{kt::print_defaults};
  uint8_t v = s.word("GAVE", 0x04);
  s.clue(v, 0, clue_for(20, 60, 0));  // TO
  uint8_t p = s.word("TO", 0x50);
  s.meaning(p, 0, "A");
  s.finish();
  A(p)[PGV] = v;
  esprep();
  ASSERT_NE(A(p).B194, nullptr);
  EXPECT_STREQ(A(p).B194->text, "$$$");
  EXPECT_TRUE(Tst_smc(p, 0x0401));
  EXPECT_TRUE(A(p)[B43] & 0x80);
}

// A preposition without a governor's choice keeps its meaning's text; a
// text that is DE or A, or ends in a blank and DE or A, hands them to the
// synthesis as the table's DE and A are handed.
TEST(EsprepTest, AWrittenDeOrAIsMadeTheMarkItStandsFor) {
  struct Case {
    const char* meaning;
    const char* text;   // the main text left
    uint8_t b43;        // B43 & 0xA0
    unsigned smc;       // 0: none of 0x0401 and 0x0402
  } cases[] = {
      {"DE", "", 0x20, 0x0402},
      {"A", "", 0x80, 0x0401},
      {"ADEMA'S DE", "ADEMA'S", 0x20, 0x0402},
      {"JUNTO A", "JUNTO", 0x80, 0x0401},
      {"HACIA", "HACIA", 0, 0},  // ends in A, but A is not a word of it
      {"DESDE", "DESDE", 0, 0},
      {"CON", "CON", 0, 0},
  };
  for (const Case& c : cases) {
    kt::AaBuilder s{kt::print_defaults};
    uint8_t p = s.word("NEAR", 0x50);
    s.meaning(p, 0, c.meaning);
    uint8_t n = s.word("PARK", 0x10);
    s.finish();
    A(p)[OBJ] = n;
    esprep();
    EXPECT_EQ(main_text(p), c.text) << c.meaning;
    EXPECT_EQ(A(p)[B43] & 0xA0, c.b43) << c.meaning;
    EXPECT_EQ(Tst_smc(p, 0x0402) != 0, c.smc == 0x0402) << c.meaning;
    EXPECT_EQ(Tst_smc(p, 0x0401) != 0, c.smc == 0x0401) << c.meaning;
  }
}

TEST(EsprepTest, ForbiddenGovernorIsTriedAfterTheObject) {
  kt::AaBuilder s{kt::print_defaults};
  uint8_t v = s.word("WENT", 0x04);
  s.clue(v, 0, clue_for(THROUGH, 14, 0));
  uint8_t p = s.word("THROUGH", 0x50);
  s.meaning(p, 0, "POR");
  uint8_t n = s.word("PARK", 0x10);  // no clues
  s.finish();
  A(p)[PGV] = v;
  A(p)[OBJ] = n;
  A(p)[B53] = 0x01;
  kt::TraceFile trace;
  esprep();
  EXPECT_TRUE(trace.has("B5301SW on"));
  EXPECT_EQ(A(p)[B161], 14);
  EXPECT_EQ(main_text(p), "POR");
  EXPECT_EQ(B5301SW, 0);

  // The object's clue wins when it has one.
  kt::AaBuilder t{kt::print_defaults};
  uint8_t v2 = t.word("WENT", 0x04);
  t.clue(v2, 0, clue_for(THROUGH, 14, 0));
  uint8_t p2 = t.word("THROUGH", 0x50);
  t.meaning(p2, 0, "POR");
  uint8_t n2 = t.word("DOOR", 0x10);
  t.clue(n2, 0, clue_for(THROUGH, 0, 51));
  t.finish();
  A(p2)[PGV] = v2;
  A(p2)[OBJ] = n2;
  A(p2)[B53] = 0x01;
  esprep();
  EXPECT_EQ(A(p2)[B161], 51);
}

TEST(EsprepTest, InAfterASuperlativeBecomesDe) {
  kt::AaBuilder s{kt::print_defaults};
  uint8_t adj = s.word("BEST", 0x20);
  uint8_t p = s.word("IN", 0x50);
  s.meaning(p, 0, "EN");
  s.finish();
  A(adj)[B4] = 0x04;
  A(p)[PGV] = adj;
  esprep();
  EXPECT_STREQ(A(p).B194->text, "$$$");
  EXPECT_TRUE(Tst_smc(p, 0x0402));
  EXPECT_TRUE(A(p)[B43] & 0x20);
  (void)IN;
}

TEST(EsprepTest, GenderAndNumberOfNounLikeWords) {
  struct Case {
    const char* what;
    uint32_t code;
    uint8_t b11, b4, b39, bpq;
    unsigned smc;
    uint8_t expected;
  } cases[] = {
      {"human noun without gender in its meanings", 0x40000001u, 0x80, 0x00, 0x00, 0, 0, 0x81},
      {"untranslated name, English feminine", 0x40000001u, 0x80, 0x40, 0x00, 0x11, 0, 0x41},
      {"untranslated name, English masculine and feminine", 0x40000001u, 0x80, 0xC0, 0x00, 0x11, 0, 0x81},
      {"human, feminine hint and a feminine meaning", 0x41000001u, 0x80, 0x00, 0x40, 0, 0, 0x41},
      {"feminine meaning", 0x41000001u, 0x00, 0x00, 0x00, 0, 0, 0x41},
      {"plural use", 0x41000001u, 0x00, 0x00, 0x00, 0, 0x0408, 0x42},
      {"English plural hint", 0x42000001u, 0x00, 0x00, 0x02, 0, 0, 0x82},
  };
  for (const Case& c : cases) {
    kt::AaBuilder s{kt::print_defaults};
    uint8_t n = s.word("NURSE", 0x10);
    s.meaning(n, c.code, "X");
    s.finish();
    A(n)[B12] = 0x80;
    A(n)[B11] = c.b11;
    A(n)[B4] = c.b4;
    A(n)[B39] = c.b39;
    A(n)[BPQ] = c.bpq;
    if (c.bpq) A(n)[B101] = 'X';
    if (c.smc) Set_smc(n, c.smc);
    CW = n;
    MARKRTN();
    EXPECT_EQ(A(n)[B44], c.expected) << c.what;
    EXPECT_EQ(A(n)[B145], 0);
  }
  // A personal pronoun whose meaning is no noun meaning takes the English
  // gender.
  kt::AaBuilder s{kt::print_defaults};
  uint8_t she = s.word("SHE", 0x70);
  s.meaning(she, 0, "ELLA");  // no noun meaning
  s.finish();
  A(she)[B11] = 0x80;
  A(she)[B4] = 0x40;
  CW = she;
  MARKRTN();
  EXPECT_EQ(A(she)[B44], 0x41);
}

TEST(EsprepTest, HeaderTakesTheMarkedWordsGenderAndNumber) {
  kt::AaBuilder s{kt::print_defaults};
  uint8_t n = s.word("HOUSES", 0x10);
  s.finish();
  A(n)[B44] = 0x42;
  A(0)[B35] = n;
  esprep();
  EXPECT_EQ(A(0)[B36], 0x42);
  EXPECT_EQ(A(0)[B35], 0);
}

}  // namespace
