// LESMAYRT and LEXMAYRT: MAY, its MA'S VALE QUE, the perfect and negation
// moved to the infinitive, and the cascade request it always makes.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

TEST(Lesmayrt, MayAsWellIsMasValeQue) {
  // The decision reads AS and WELL as two records; with the one record
  // AS.WELL it finds nothing (no subject here) and the 8 a rule wrote stays.
  kt::AaBuilder b;
  uint8_t may = b.word("MAY", 0x08);
  uint8_t aswell = b.word("AS.WELL", 0x30);
  uint8_t go = b.word("GO", 0x48);
  b.word(".", 0xCC);
  b.finish();
  set_link(may, INF, go);
  A(may)[B50] = B50_NEG;
  A(may)[LXMNG] = 8;
  A(may)[LXNUM] = 52;
  kt::run_lexical(may, 52);
  EXPECT_STREQ(A(aswell).B198, "QUE");
  EXPECT_EQ(kt::lex_meaning(may), "VAL");
  EXPECT_EQ(kt::lex_code(may), 0xC0000002u);
  ASSERT_NE(A(may).B218, nullptr);
  EXPECT_EQ(std::string(A(may).B218, A(may)[B120]), "MA'S");
  EXPECT_EQ(A(may)[B42] & 0x20, 0x20);
  EXPECT_EQ(A(may)[B45] & 0x01, 0x01);
  EXPECT_EQ(A(may)[B50] & B50_NEG, 0);
  EXPECT_EQ(A(go)[B50] & B50_NEG, B50_NEG);
  EXPECT_EQ(A(go)[B12] & B12_CVB, B12_CVB);
  EXPECT_EQ(A(go)[B41] & 0x02, 0x02);
  EXPECT_EQ(A(may)[LXNUM], 0x80 | 52);
}

TEST(Lesmayrt, TheDecisionReadsTheContext) {
  struct Case {
    const char* what;
    const char* w3;
    const char* w4;
    uint8_t subject_b2;
    uint8_t value;
  };
  const Case cases[] = {
      {"as well in two records", "AS", "WELL", 0x20, 8},
      {"third person", "X", "Y", 0x20, 1},
      {"second person", "X", "Y", 0x48, 2},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t you = b.word("YOU", 0x70);
    uint8_t may = b.word("MAY", 0x08);
    b.word(c.w3, 0x30);
    b.word(c.w4, 0x30);
    uint8_t go = b.word("GO", 0x48);
    b.word(".", 0xCC);
    b.finish();
    A(you)[B2] = c.subject_b2;
    A(may)[PSUBJ] = you;
    set_link(may, INF, go);
    kt::run_lexical(may, 52);
    EXPECT_EQ(A(may)[LXMNG], c.value) << c.what;
  }
}

TEST(Lesmayrt, ThePerfectOfTheInfinitiveMakesMayPreteriteAndTheCascadeRunsEvenForANoun) {
  kt::AaBuilder b;
  uint8_t he = b.word("HE", 0x70);
  uint8_t may = b.word("MAY", 0x08);
  uint8_t have = b.word("HAVE", 0x48);
  uint8_t noun = b.word("MAY", 0x10);
  b.word(".", 0xCC);
  b.finish();
  A(he)[B2] = 0x20;
  A(may)[PSUBJ] = he;
  A(have)[B3] = B3_PRFCT;
  set_link(may, INF, have);
  kt::run_lexical(may, 52);
  EXPECT_EQ(A(may)[LXMNG], 1);
  EXPECT_EQ(A(may)[B41] & 0x20, 0x20);
  EXPECT_EQ(A(may)[LXNUM] & 0x80, 0x80);
  kt::run_lexical(noun, 52);
  EXPECT_EQ(A(noun)[LXMNG], 0);
  EXPECT_EQ(A(noun)[LXNUM] & 0x80, 0x80);
}

}  // namespace
