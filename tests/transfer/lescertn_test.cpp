// LESCERTN and LEXCERTN: CERTAIN as SEGURO, CIERTO and the raising
// construction with SEGURAMENTE.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

// Runs the lexical step on CERTAIN in four constructions and checks both the adjective and the
// words around it. The subject in PSUBJ, a noun linked through LMOD and an infinitive in INF
// decide the value. Depending on it, the step also gives the copula a meaning, moves the predicate
// to the infinitive, or takes the article from the noun.
constexpr unsigned CERTAIN = 20;

TEST(Lescertn, APersonIsSeguroAndTheCopulaEstar) {
  kt::AaBuilder b;
  uint8_t he = b.word("HE", 0x70);
  uint8_t is = b.word("IS", 0x40);
  uint8_t certain = b.word("CERTAIN", 0x20);
  b.word(".", 0xCC);
  b.finish();
  A(he)[B11] = B11_HU;
  A(certain)[LINKGVR] = is;
  A(certain)[PSUBJ] = he;
  kt::run_lexical(certain, CERTAIN);
  EXPECT_EQ(A(certain)[LXMNG], 1);
  EXPECT_EQ(kt::lex_meaning(certain), "SEGURO");
  EXPECT_EQ(Tst_smc(certain, 0x0808), 1);
  // The copula is changed along with the adjective; in the last test, where IT is the subject, it
  // gets no meaning.
  EXPECT_EQ(kt::lex_meaning(is), "EST");
  EXPECT_EQ(kt::lex_code(is), 0xC0000032u);
}

TEST(Lescertn, AThingCertainToComeMakesTheInfinitiveThePredicate) {
  kt::AaBuilder b;
  uint8_t rain = b.word("RAIN", 0x10);
  uint8_t is = b.word("IS", 0x40);
  uint8_t certain = b.word("CERTAIN", 0x20);
  b.word("TO", 0xA8);
  uint8_t come = b.word("COME", 0x48);
  b.word(".", 0xCC);
  b.finish();
  // IS receives three recognisable values because COME, as the new predicate, has to take them
  // over: B2, the tense in B3 and the negation in B50.
  A(is)[B2] = 0x20;
  A(is)[B3] = B3_PR;
  A(is)[B50] = B50_NEG;
  A(certain)[LINKGVR] = is;
  A(certain)[PSUBJ] = rain;
  set_link(certain, INF, come);
  kt::TraceFile trace;
  kt::run_lexical(certain, CERTAIN);
  EXPECT_EQ(A(certain)[LXMNG], 2);
  EXPECT_EQ(A(come)[B12] & B12_CVB, B12_CVB);
  EXPECT_EQ(A(come)[POS], 0x40);
  EXPECT_EQ(A(come)[B2], 0x20);
  EXPECT_EQ(A(come)[B3], B3_PR);
  EXPECT_EQ(A(come)[B50], B50_NEG);
  // IS and CERTAIN are both marked as translated, since COME and the adverb now carry their
  // content.
  EXPECT_EQ(A(is)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_EQ(A(certain)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_TRUE(trace.has("Word: 05 LESCERTN MARKS THIS WORD AS PREDICATE\n")) << trace.text();
  EXPECT_TRUE(trace.has("Word: 02 LESCERTN SETS THIS WORD TRANSLATED\n"));
  // Stops the test on a null pointer, because the next line builds a string from it.
  ASSERT_NE(A(come).B222, nullptr);
  // The text is read with its length from B124, so the check does not depend on a terminating
  // zero.
  EXPECT_EQ(std::string(A(come).B222, A(come)[B124]), "SEGURAMENTE");
}

TEST(Lescertn, CertainBeforeANounIsCiertoAndTheNounLosesItsArticle) {
  // The noun is tried without a determiner and with a definite one. The adjective comes out the
  // same, but only the noun without one is marked to lose its article.
  for (uint8_t det : {uint8_t{0}, B34_MODDEF}) {
    kt::AaBuilder b;
    uint8_t certain = b.word("CERTAIN", 0x20);
    uint8_t noun = b.word("PEOPLE", 0x10);
    b.word(".", 0xCC);
    b.finish();
    set_link(certain, LMOD, noun);
    A(noun)[B34] = det;
    kt::run_lexical(certain, CERTAIN);
    EXPECT_EQ(A(certain)[LXMNG], 4);
    EXPECT_EQ(kt::lex_meaning(certain), "CIERTO");
    EXPECT_EQ(Tst_smc(certain, 0x0404), 1);
    EXPECT_EQ(A(noun)[B43] & B43_NO_ARTICLE, det ? 0 : B43_NO_ARTICLE);
  }
}

TEST(Lescertn, ItIsCertainIsCierto) {
  kt::AaBuilder b;
  uint8_t it = b.word("IT", 0x24);
  uint8_t is = b.word("IS", 0x40);
  uint8_t certain = b.word("CERTAIN", 0x20);
  b.word(".", 0xCC);
  b.finish();
  A(certain)[LINKGVR] = is;
  A(certain)[PSUBJ] = it;
  kt::run_lexical(certain, CERTAIN);
  EXPECT_EQ(A(certain)[LXMNG], 3);
  EXPECT_EQ(kt::lex_meaning(certain), "CIERTO");
  EXPECT_EQ(A(is).B194, nullptr);
}

}  // namespace
