// lescapsr and LEXCAPSR: which words keep their capital, and the case of the
// before-text of an all-capitals word.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/lescapsr.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_MONTH = 0x4108;

TEST(Lescapsr, WhichWordsKeepTheirCapital) {
  kt::AaBuilder b;  // $$ETX May Paris Nile-set-phrase TITLE .
  uint8_t token = b.word("$$ET1", 0x10), may = b.word("MAY", 0x10, 0x11), paris = b.word("PARIS", 0x10, 0x11);
  uint8_t phrase = b.word("NILE", 0x10, 0x11), named = b.word("ROME", 0x10, 0x11);
  uint8_t title = b.word("TITLE", 0x10), common = b.word("HOUSE", 0x10);
  b.word(".", 0xCC);
  b.finish();
  A(may)[B105] = A(paris)[B105] = A(phrase)[B105] = A(named)[B105] = A(common)[B105] = 0x02;
  Set_cat(may, CAT_MONTH);
  A(phrase)[B135] = 3;
  b.main_text(named, "ROMA");
  A(named)[B135] = 3;  // in a set phrase with a text of its own
  A(title)[B105] = 0x03 | 0x08;
  lescapsr();
  EXPECT_TRUE(A(token)[B105] & 0x10);
  EXPECT_FALSE(A(may)[B105] & 0x10);  // a month loses it
  EXPECT_TRUE(A(paris)[B105] & 0x10);
  EXPECT_TRUE(A(phrase)[B105] & 0x10);
  EXPECT_FALSE(A(named)[B105] & 0x10);
  EXPECT_TRUE(A(title)[B105] & 0x10);
  EXPECT_FALSE(A(common)[B105] & 0x10);
}

TEST(Lescapsr, CodeMeaningsOfLookedUpWords) {
  kt::AaBuilder b;
  uint8_t code = b.word("ABC", 0x10), lowered = b.word("XYZ", 0x10), plain = b.word("DEF", 0x10);
  b.word(".", 0xCC);
  b.finish();
  for (uint8_t w : {code, lowered, plain}) A(w)[B105] = 0x03;
  b.main_text(code, "C$ABC");
  A(lowered)[B152] |= 0x80;
  b.main_text(lowered, "C$XYZ");
  b.main_text(plain, "DEF");
  LEXCAPSR();
  EXPECT_EQ(A(code)[B105], 0x13);
  EXPECT_EQ(A(lowered)[B105], 0x02);
  EXPECT_EQ(A(plain)[B105], 0x03);
}

// An all-capitals noun with the article "EL" in its before-text.
struct Article {
  kt::AaBuilder b;
  uint8_t first, noun;
  Article(const char* before_word, uint8_t before_case) {
    first = b.word(before_word, 0x24);
    noun = b.word("NASA", 0x10);
    b.word(".", 0xCC);
    b.finish();
    b.main_text(first, before_word);
    A(first)[B105] = before_case;
    A(noun)[B105] = 0x03;
    A(noun)[B12] |= B12_CN;
    b.main_text(noun, "NASA");
    lex_set_before(noun, "LA");
  }
};

TEST(Lescapsr, TheCaseOfAnArticleBeforeAnAllCapitalsWord) {
  {
    Article later("HE", 0x02);  // after a lower-case word
    lescapsr();
    EXPECT_EQ(A(later.noun)[B170] & 0x30, 0x10);
  }
  {
    Article next("USA", 0x03);  // next to an all-capitals word
    lescapsr();
    EXPECT_EQ(A(next.noun)[B170] & 0x30, 0x30);
  }
  {
    kt::AaBuilder b;  // NASA works .
    uint8_t noun = b.word("NASA", 0x10), verb = b.word("WORKS", 0x40);
    b.word(".", 0xCC);
    b.finish();
    A(noun)[B105] = 0x03;
    A(noun)[B12] |= B12_CN;
    b.main_text(noun, "NASA");
    b.main_text(verb, "TRABAJA");
    lex_set_before(noun, "LA");
    lescapsr();
    EXPECT_EQ(A(noun)[B170] & 0x30, 0x20);  // first in the output
  }
}

TEST(Lescapsr, AWordWhoseArticleWasWrittenTakesItsModifiersCase) {
  // NASA, not a common noun, its article written: its modifier decides,
  // whether or not the modifier had an article of its own.
  Article a("USA", 0x03);
  A(a.noun)[B12] &= static_cast<uint8_t>(~B12_CN);
  A(a.noun)[B43] |= B43_ARTICLE_WRITTEN;
  A(a.noun)[LMOD] = a.first;
  lescapsr();
  EXPECT_EQ(A(a.noun)[B170] & 0x30, 0x30);
}

TEST(Lescapsr, WithoutABeforeTextNothingIsSet) {
  Article a("HE", 0x02);
  Clr_mb(a.noun);
  lescapsr();
  EXPECT_EQ(A(a.noun)[B170] & 0x30, 0);
}

}  // namespace
