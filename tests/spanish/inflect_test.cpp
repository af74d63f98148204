// Printing a meaning around its inflectable word, the separating blank, the
// kept meaning number, and adding and removing the written accent of the
// word being printed.
#include "spanish/inflect.h"

#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "spanish/tf.h"
#include "typesdlu.h"

namespace {

// Every routine here works on globals: CW picks the word, and print_word_start and print_ptr bound
// the text being printed. InflectionTest below inherits this setup.
class InflectTest : public ::testing::Test {
 protected:
  // The order counts: the area must exist before a sentence can start in it, and CW must name a
  // word before tf_begin_word starts that word's text.
  void SetUp() override {
    ASSERT_EQ(tf_alloc_print_area(), 0);
    tf_begin_sentence();
    CW = s.word("X");
    tf_begin_word();
  }
  void TearDown() override { tf_release_print_area(); }
  // Reads up to print_ptr and not to a NUL, so a pointer left too far or too short shows up in the
  // comparison.
  static std::string word() { return std::string(print_word_start, print_ptr); }
  kt::AaBuilder s{kt::print_defaults};
};

// The number n counts from 1, and 0 acts like 1. Blank, hyphen and slash all part words: in "A-B
// C" word 2 is B, so "A-B" is printed and " C" is left for the rest.
TEST_F(InflectTest, MeaningWordAndItsRest) {
  struct Case {
    const char* text;
    unsigned n;
    const char *word, *rest;
  } cases[] = {
      {"TARJETA DE CRE'DITO", 1, "TARJETA", " DE CRE'DITO"},
      {"TARJETA DE CRE'DITO", 0, "TARJETA", " DE CRE'DITO"},
      {"TARJETA DE CRE'DITO", 3, "TARJETA DE CRE'DITO", ""},
      {"A-B C", 2, "A-B", " C"},
      {"A/B", 1, "A", "/B"},
      {"CASA", 1, "CASA", ""},
  };
  for (const Case& c : cases) {
    tf_begin_word();
    DM node{};
    node.text = const_cast<char*>(c.text);
    // The number sits in the second byte of the code, so n = 3 gives 0x40000300; the class byte
    // stays 0.
    node.meaning_code = 0x40000000u | (c.n << 8);
    print_meaning_word(&node);
    EXPECT_EQ(word(), c.word) << c.text << " " << c.n;
    // The bar stands where an ending would go. print_meaning_rest takes no argument, so it relies
    // on the place print_meaning_word kept, which printing in between must not disturb.
    TFword("|");
    print_meaning_rest();
    EXPECT_EQ(word(), std::string(c.word) + "|" + c.rest);
  }
}

TEST_F(InflectTest, SpaceIsLeftOutAfterAHyphenOrSlash) {
  for (const char* before : {"A-", "A/", "A"}) {
    tf_begin_word();
    TFword(before);
    infl_space();
    // before[1] is the hyphen or slash in the first two cases and the NUL in "A", so a blank is
    // expected just for the last.
    EXPECT_EQ(word(), std::string(before) + (before[1] ? "" : " "));
  }
}

TEST_F(InflectTest, MeaningNumberIsKeptAndPutBack) {
  A(CW)[B145] = 0x13;
  save_meaning_number();
  A(CW)[B145] = 0x15;
  restore_meaning_number();
  EXPECT_EQ(A(CW)[B145], 0x13);
}

// The mark goes on the last vowel group but one, or on the last for an infinitive. ESTUDIE has the
// groups E, U, IE and gives ESTU'DIE; ESTUDIAR gives ESTUDIA'R. Within a group the strong vowel
// takes it, as in HACIE'NDO. Text already accented stays as it is.
TEST_F(InflectTest, AccentOnTheStressedVowel) {
  struct Case {
    const char* printed;
    bool infinitive;
    const char* expected;
  } cases[] = {
      {"ORDEN", false, "O'RDEN"},         {"JOVEN", false, "JO'VEN"},
      {"HACIENDO", false, "HACIE'NDO"},   {"ESTUDIE", false, "ESTU'DIE"},
      {"AVERIGU!E", false, "AVERI'GU!E"}, {"BAILE", false, "BA'ILE"},
      {"ESTUDIAR", true, "ESTUDIA'R"},    {"DAR", true, "DA'R"},
      {"MA'S", false, "MA'S"},            {"DA", false, "DA"},  // one vowel group: unchanged
      {"NO HAGA", false, "NO HA'GA"},     {"LO HACE'", false, "LO HACE'"},
  };
  for (const Case& c : cases) {
    tf_begin_word();
    A(CW)[B46] = c.infinitive ? 0x80 : 0;
    TFword(c.printed);
    ADDACCNT();
    EXPECT_EQ(word(), c.expected) << c.printed;
  }
}

// "HACIENDO " fills 9 bytes and so does HACIE'NDO, so the blank's place is taken and the NUL stays
// at offset 9 while print_ptr moves to 10. Text added there without stepping back would follow
// that NUL.
TEST_F(InflectTest, AccentBeforeATrailingBlankLeavesTheOldTerminator) {
  A(CW)[B46] = 0x40;
  TFword("HACIENDO ");
  char* old_end = print_ptr;
  ADDACCNT();
  EXPECT_EQ(print_ptr, old_end + 1);
  EXPECT_EQ(std::string(print_word_start, old_end), "HACIE'NDO");
  EXPECT_EQ(*old_end, '\0');
  TFending("LO", 1);  // a caller that goes on first moves back one
  EXPECT_EQ(word(), "HACIE'NDOLO");
}

// Just the last mark goes, so A'RBOLE'S keeps its first. A mark that opens the word stays.
TEST_F(InflectTest, DropAccentRemovesTheLastMark) {
  struct Case {
    const char* printed;
    const char* expected;
  } cases[] = {{"COMU'N", "COMUN"}, {"A'RBOLE'S", "A'RBOLES"}, {"CASA", "CASA"}, {"'A", "'A"}};
  for (const Case& c : cases) {
    tf_begin_word();
    TFword(c.printed);
    drop_accent();
    EXPECT_EQ(word(), c.expected);
    EXPECT_EQ(*print_ptr, '\0');
  }
}

// After tf_begin_word the current word is empty although ORDEN lies just before it in the area. A
// backward search that ran past print_word_start would change text B198 already points to.
TEST_F(InflectTest, AccentRoutinesStayInsideTheCurrentWord) {
  TFword("ORDEN");
  STPRADDR();  // the word before
  tf_begin_word();
  ADDACCNT();
  drop_accent();
  EXPECT_EQ(word(), "");
  EXPECT_STREQ(A(CW).B198, "ORDEN");
}

}  // namespace

// ---- the noun, adjective and adverb inflection ----------------------------

namespace {

class InflectionTest : public InflectTest {
 protected:
  DM* noun(const char* text, uint8_t cls, uint8_t kind = 0x42, unsigned word_no = 0) {
    // Kind, word number and class share one code: 0x42, 1 and 1 give 0x42000101.
    return s.meaning(CW, (uint32_t{kind} << 24) | (word_no << 8) | cls, text);
  }
  std::string noun_form(const char* text, uint8_t cls, uint8_t b44, unsigned word_no = 0) {
    // Dropping the old chain leaves the new meaning as the word's first, so calls in a loop don't
    // build on each other.
    A(CW).B194 = nullptr;
    DMNOUN = noun(text, cls, 0x42, word_no);
    A(CW)[B44] = b44;
    tf_begin_word();
    NOUNSYN();
    return word();
  }
  // B4 and B50 are left alone, so a test can set degree or negation once for several calls. B44 is
  // set anew each time because ADJSYN may write to it.
  std::string adj_form(const char* text, uint8_t cls, uint8_t b44, uint8_t b45 = 0, uint8_t kind = 0x80) {
    A(CW).B194 = nullptr;
    DMADJ = s.meaning(CW, (uint32_t{kind} << 24) | cls, text);
    A(CW)[B44] = b44;
    A(CW)[B45] = b45;
    tf_begin_word();
    ADJSYN();
    return word();
  }
};

// In B44, 0x80 is masculine, 0x40 feminine, 0x01 singular and 0x02 plural. Number alone picks a
// noun's ending, so TARJETA takes its S even with 0x82. Classes may also change the stem: LUZ to
// LUCES, CANCIO'N losing its accent, ORDEN gaining one.
TEST_F(InflectionTest, NounPluralByClass) {
  struct Case {
    const char* text;
    uint8_t cls, b44;
    unsigned word_no;
    const char* expected;
  } cases[] = {
      {"CASA", 1, 0x42, 0, "CASAS"},
      {"CASA", 1, 0x41, 0, "CASA"},
      {"CASA", 0, 0x42, 0, "CASA"},
      {"LUZ", 3, 0x42, 0, "LUCES"},
      {"CANCIO'N", 4, 0x42, 0, "CANCIONES"},
      {"ORDEN", 9, 0x42, 0, "O'RDENES"},
      {"TARJETA DE CRE'DITO", 1, 0x82, 1, "TARJETAS DE CRE'DITO"},
      {"CASA", 11, 0x42, 0, "CASA"},  // no row: no ending
  };
  for (const Case& c : cases) EXPECT_EQ(noun_form(c.text, c.cls, c.b44, c.word_no), c.expected) << c.text;
}

TEST_F(InflectionTest, NounMeaningHoldsAdjectivesAndFurtherNouns) {
  // An adjective printed after the noun, agreeing with the word's B44.
  DMNOUN = noun("CASA", 1, 0x41);
  DMNOUN->next = s.meaning(CW, 0x80000005u, "BLANCO");
  A(CW)[B145] = 0x01;
  // This code makes NOUNSYN go on to the next meaning as an adjective; 0x0340 below makes it a
  // further noun.
  Set_smc(CW, 0x0380);
  A(CW)[B44] = 0x42;
  NOUNSYN();
  EXPECT_EQ(word(), "CASAS BLANCAS");
  EXPECT_EQ(A(CW)[B145], 0x01);  // the meaning number is put back

  // A further noun inflected the same way.
  A(CW).B194 = nullptr;
  DMNOUN = noun("PAN", 2);
  DMNOUN->next = noun("VINO", 1);
  Set_smc(CW, 0x0340);
  // B44 still holds 0x42 from the first half, which is why both nouns come out plural.
  tf_begin_word();
  NOUNSYN();
  EXPECT_EQ(word(), "PANES VINOS");
}

TEST_F(InflectionTest, ANounWithAnAdjectiveMeaningAgreesAsAnAdjective) {
  // O'CLOCK with the meaning of its hour ONE, feminine singular: A LA UNA;
  // an adjective used as a noun in the plural: LOS POBRES.
  struct Case {
    const char* text;
    uint8_t cls, b44;
    const char* expected;
  } cases[] = {{"UNO", 7, 0x41, "UNA"}, {"POBRE", 1, 0x82, "POBRES"}, {"TRES", 0, 0x42, "TRES"}};
  for (const Case& c : cases) {
    A(CW).B194 = nullptr;
    // The top byte 0x80 in place of 0x42 selects the adjective endings, so UNO can become UNA, a
    // change of gender.
    DMNOUN = noun(c.text, c.cls, 0x80);
    A(CW)[B44] = c.b44;
    tf_begin_word();
    NOUNSYN();
    EXPECT_EQ(word(), c.expected) << c.text;
  }
}

// Bit 0x80 of B45 asks for the short form before a noun. Class 9 shortens for the feminine too
// (GRAN), while class 7 does so for BUEN but keeps BUENA.
TEST_F(InflectionTest, AdjectiveFormsByClassAndPlace) {
  struct Case {
    const char* text;
    uint8_t cls, b44, b45;
    const char* expected;
  } cases[] = {
      {"BLANCO", 5, 0x81, 0, "BLANCO"},     {"BLANCO", 5, 0x41, 0, "BLANCA"},
      {"BLANCO", 5, 0x82, 0, "BLANCOS"},    {"BLANCO", 5, 0x42, 0, "BLANCAS"},
      {"ALGUNO", 8, 0x81, 0x80, "ALGU'N"},  {"ALGUNO", 8, 0x81, 0, "ALGUNO"},
      {"GRANDE", 9, 0x41, 0x80, "GRAN"},    {"BUENO", 7, 0x41, 0x80, "BUENA"},
      {"BUENO", 7, 0x81, 0x80, "BUEN"},     {"CUALQUIERA", 15, 0x82, 0, "CUALESQUIERA"},
      {"AQUE'L", 12, 0x41, 0, "AQUE'LLA"},  {"AQUE'L", 12, 0x82, 0, "AQUE'LLOS"},
      {"AQUE'L", 12, 0x42, 0, "AQUE'LLAS"}, {"ANDALUZ", 19, 0x41, 0, "ANDALUZA"},
      {"ANDALUZ", 19, 0x82, 0, "ANDALUCES"}, {"COMU'N", 13, 0x82, 0, "COMUNES"},
      {"INGLE'S", 14, 0x41, 0, "INGLESA"},  {"INGLE'S", 14, 0x81, 0, "INGLE'S"},
      {"JOVEN", 18, 0x42, 0, "JO'VENES"},   {"AZUL", 20, 0x42, 0, "AZUL"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(adj_form(c.text, c.cls, c.b44, c.b45), c.expected) << c.text << " " << std::hex << int(c.b44);
}

TEST_F(InflectionTest, AdjectiveCompletesAnUnsetGenderAndNumber) {
  kt::TraceFile trace;
  EXPECT_EQ(adj_form("BLANCO", 5, 0), "BLANCO");
  // The defaults are written back to the word, and just the missing half is filled: 0 becomes
  // 0x81, while 0x40 keeps its gender and becomes 0x41.
  EXPECT_EQ(A(CW)[B44], 0x81);
  EXPECT_EQ(adj_form("BLANCO", 5, 0x40), "BLANCA");
  EXPECT_EQ(A(CW)[B44], 0x41);
  char line[32];
  std::snprintf(line, sizeof line, "CW:%x flag:1", CW);
  EXPECT_TRUE(trace.has(line));
  EXPECT_EQ(ADJINSW, 0);
}

TEST_F(InflectionTest, DegreePrefixAndNegation) {
  A(CW)[B4] = 0x04;  // superlative without modifiers
  EXPECT_EQ(adj_form("GRANDE", 1, 0x42), "LAS MA'S GRANDES");
  // Without a gender the article is that of the masculine default.
  EXPECT_EQ(adj_form("ALTO", 5, 0), "EL MA'S ALTO");
  EXPECT_EQ(adj_form("ALTO", 5, 0x02), "LOS MA'S ALTOS");
  EXPECT_EQ(adj_form("ALTO", 5, 0x40), "LA MA'S ALTA");
  // 0x08 is the comparative, which prints MA'S without an article.
  A(CW)[B4] = 0x08;
  EXPECT_EQ(adj_form("GRANDE", 1, 0x81), "MA'S GRANDE");
  EXPECT_EQ(adj_form("MEJOR", 2, 0x81, 0, 0x8F), "MEJOR");  // already a compared form
  A(CW)[B4] = 0;
  A(CW)[B50] = 0x20;
  EXPECT_EQ(adj_form("GRANDE", 1, 0x81), "NO GRANDE");
}

// The top byte picks the join: 0x81 adds MENTE as it is, 0x82 turns the final O into A first, 0x83
// puts an A between, and 0x80 adds nothing.
TEST_F(InflectionTest, MenteAdverbs) {
  struct Case {
    uint8_t kind;
    const char* text;
    const char* expected;
  } cases[] = {
      {0x81, "FA'CIL", "FA'CILMENTE"},
      {0x82, "RA'PIDO", "RA'PIDAMENTE"},
      {0x83, "ESPAN~OL", "ESPAN~OLAMENTE"},
      {0x80, "BIEN", "BIEN"},
  };
  for (const Case& c : cases) {
    A(CW).B194 = nullptr;
    DMADJ = s.meaning(CW, uint32_t{c.kind} << 24, c.text);
    tf_begin_word();
    MENTESYN();
    EXPECT_EQ(word(), c.expected);
  }
  // DMADJ still points to BIEN, the loop's last case, so a case added after it would change the
  // text expected here.
  A(CW)[B50] = 0x20;
  tf_begin_word();
  MENTESYN();
  EXPECT_EQ(word(), "NO BIEN");
}

}  // namespace
