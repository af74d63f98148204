// LESFRTHR and LEXFRTHR: FURTHER as adjective and adverb.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"
#include "transfer/eslextbl.h"

namespace {

// FURTHER right before its noun, or with a word between them.
TEST(Lesfrthr, TheAdjectiveByItsNoun) {
  // Position and number together give the value: 16 with a word between, 18 next to the noun, and
  // 1 more for a plural. The text follows the number alone.
  struct Case {
    bool plural, next_to_noun;
    uint8_t value;
    const char* text;
  };
  const Case cases[] = {
      {false, true, 18, "ADICIONAL"},
      {true, true, 19, "OTRO"},
      {false, false, 16, "ADICIONAL"},
      {true, false, 17, "OTRO"},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;  // FURTHER (GOOD) NEWS .
    uint8_t further = b.word("FURTHER", 0x20);
    // Zero stands for no word between, so the link below is set only when GOOD was really added.
    uint8_t other = c.next_to_noun ? 0 : b.word("GOOD", 0x20);
    uint8_t news = b.word("NEWS", 0x10);
    b.word(".", 0xCC);
    b.finish();
    A(further)[LMOD] = news;
    A(news)[MODL] = further;
    if (other) A(other)[LMOD] = news;
    A(news)[B44] = c.plural ? B44_PLURAL : B44_SINGULAR;
    CW = further;
    LESFRTHR();
    EXPECT_EQ(A(further)[LXMNG], c.value) << int(c.value);
    EXPECT_EQ(kt::lex_meaning(further), c.text) << int(c.value);
  }
}

// Uses one sentence for two readings. The first run has an indefinite noun and gives MA'S; the
// second has a definite singular noun whose modifier is an article and gives POSTERIOR.
TEST(Lesfrthr, AnIndefiniteNounAndAnotherModifier) {
  kt::AaBuilder b;  // A FURTHER 5 MILES / THE FURTHER SIDE
  uint8_t a = b.word("A", 0x3C), further = b.word("FURTHER", 0x20), five = b.word("5", 0xA0);
  uint8_t miles = b.word("MILES", 0x10);
  b.word(".", 0xCC);
  b.finish();
  A(further)[LMOD] = miles;
  // MODL names A and not FURTHER, so FURTHER is not the modifier that the noun itself points to.
  A(miles)[MODL] = a;
  A(miles)[B34] |= B34_MODINDF;
  CW = further;
  LESFRTHR();
  EXPECT_EQ(A(further)[LXMNG], 1);
  EXPECT_EQ(kt::lex_main(further), "MA'S");
  EXPECT_EQ(A(further)[B45] & 0x40, 0x40);
  EXPECT_EQ(A(miles)[B43] & B43_NO_ARTICLE, B43_NO_ARTICLE);

  // The value of the first run must be cleared, since a value already in LXMNG could be taken as
  // the decision. B34 goes to 0 to end the indefinite reading.
  A(further)[LXMNG] = 0;
  A(miles)[B34] = 0;
  A(miles)[B44] = B44_SINGULAR;
  A(a)[BPQ] = 0x3D;  // an article: POSTERIOR
  LESFRTHR();
  EXPECT_EQ(A(further)[LXMNG], 8);
  EXPECT_EQ(kt::lex_meaning(further), "POSTERIOR");
  (void)five;
}

// Covers the word before, the linked verb and the class of the word after.
TEST(Lesfrthr, TheAdverb) {
  struct Case {
    const char* before;
    uint8_t before_pos;
    bool has_verb;
    uint8_t after_pos;
    uint8_t value;
    const char* text;
  };
  // The two AND cases differ only in the word after: class 0x60 gives ADEMA'S, while class 0x10
  // gives no value and no text.
  const Case cases[] = {
      {"NO", 0x30, false, 0x40, 33, ""},
      {"STUDY", 0x40, true, 0x10, 34, "MA'S A FONDO"},
      {"AND", 0x64, false, 0x60, 38, "ADEMA'S"},
      {"AND", 0x64, false, 0x10, 0, ""},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t before = b.word(c.before, c.before_pos), further = b.word("FURTHER", 0x30);
    b.word("X", c.after_pos);
    b.word(".", 0xCC);
    b.finish();
    // Only STUDY is linked as the verb of the adverb, which leads to MA'S A FONDO.
    if (c.has_verb) A(further)[ADVVERB] = before;
    CW = further;
    LESFRTHR();
    EXPECT_EQ(A(further)[LXMNG], c.value) << c.before;
    EXPECT_EQ(kt::lex_main(further), c.text) << c.before;
  }
}

}  // namespace
