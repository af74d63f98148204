// LESASKRT and LEXASKRT: ASK as PEDIR, PREGUNTAR, INVITAR and HACER, the
// second-object move and the QUE clause.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

// Runs lexical routine 11 on ASK and checks which Spanish verb it picks and how it rebuilds the
// links around it. The struct Ask supplies a six-word sentence without links; each test adds the
// object, infinitive or preposition links that stand for one construction. The results are read
// from LXMNG, the meaning, the links and, where links move or a clause is set up, the trace.
constexpr unsigned ASK = 11;

// I ASK <w3> <w4> <w5> .
struct Ask {
  kt::AaBuilder b;
  uint8_t i, ask, w3, w4, w5, stop;
  Ask(const char* t3, uint8_t p3, const char* t4, uint8_t p4, const char* t5, uint8_t p5) {
    i = b.word("I", 0x70);
    ask = b.word("ASK", 0x04);
    w3 = b.word(t3, p3);
    w4 = b.word(t4, p4);
    w5 = b.word(t5, p5);
    stop = b.word(".", 0xCC);
    b.finish();
    A(ask)[B3] = B3_PR;
  }
};

TEST(Lesaskrt, HimToComeIsPedirWithAQueClauseInTheSubjunctive) {
  Ask s("HIM", 0x74, "TO", 0xA8, "COME", 0x48);
  A(s.w3)[B11] = B11_HU;
  A(s.ask)[B6] = B6_GOI;
  set_link(s.ask, OBJ, s.w3);
  kt::link_pair(s.ask, SEMOBJ, SEMGVR, s.w3);
  // The infinitive link goes to COME, not to TO; COME is therefore the word whose B41 must change.
  set_link(s.ask, INF, s.w5);
  kt::TraceFile trace;
  kt::run_lexical(s.ask, ASK);
  EXPECT_EQ(A(s.ask)[LXMNG], 4);
  EXPECT_EQ(kt::lex_meaning(s.ask), "PEDIR");
  EXPECT_EQ(kt::lex_code(s.ask), 0xC000009Eu);
  EXPECT_EQ(Tst_smc(s.ask, 0x0110), 1);
  // The clause mark in word zero names the word after ASK: ASK is word 2, so B18 holds 3, which is
  // HIM, the subject of the new clause.
  EXPECT_EQ(word_zero()[B18], s.ask + 1);
  EXPECT_EQ(A(s.w3)[B34] & B34_CLSBJ, B34_CLSBJ);
  EXPECT_EQ(A(s.w5)[B41], 0x82);
  EXPECT_TRUE(trace.has("Word: 02 LESASKRT SETS UP ''THAT'' CLAUSE\n")) << trace.text();
}

TEST(Lesaskrt, AHumanObjectWithForMovesToTheSecondObject) {
  Ask s("HIM", 0x74, "FOR", 0x50, "HELP", 0x10);
  A(s.w3)[B11] = B11_HU;
  A(s.w5)[B11] = B11_MS;
  set_link(s.ask, OBJ, s.w3);
  kt::link_pair(s.ask, SEMOBJ, SEMGVR, s.w3);
  // FOR hangs on ASK and has HELP as its object; together with the human object HIM this gives
  // value 4 and the move to the second object.
  kt::link_pair(s.ask, PCOMP, PGV, s.w4);
  set_link(s.w4, OBJ, s.w5);
  kt::TraceFile trace;
  kt::run_lexical(s.ask, ASK);
  EXPECT_EQ(A(s.ask)[LXMNG], 4);
  EXPECT_TRUE(trace.has("Word: 02 LEXASKRT CANCELS 1828 , SETS 1929\n")) << trace.text();
  // Both ends of the old object link must be cleared and both ends of the new one set; a leftover
  // in OBJ or B28 would leave HIM linked to ASK as two kinds of object.
  EXPECT_EQ(A(s.ask)[OBJ], 0);
  EXPECT_EQ(A(s.w3)[B28], 0);
  EXPECT_EQ(A(s.ask)[OBJ2], s.w3);
  EXPECT_EQ(A(s.w3)[B29], s.ask);
  EXPECT_EQ(A(s.ask)[SEMOBJ], 0);
  EXPECT_EQ(A(s.w3)[SEMGVR], 0);
  EXPECT_EQ(kt::lex_meaning(s.ask), "PEDIR");
  EXPECT_EQ(A(s.w4)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_STREQ(A(s.w4).B198, "");
  EXPECT_EQ(A(s.w5)[B43] & B43_NO_ARTICLE, B43_NO_ARTICLE);
}

TEST(Lesaskrt, TheRenderingFollowsTheConstruction) {
  struct Case {
    const char* what;
    const char* w4;
    uint8_t value;
    const char* meaning;
    const char* prep_text;  // B198 of word 4 afterwards, null: untouched
  };
  const Case cases[] = {
      {"ask about", "ABOUT", 7, "PREGUNT", "POR"},
      {"ask for", "FOR", 8, "PEDIR", ""},
  };
  for (const Case& c : cases) {
    Ask s("THEM", 0x74, c.w4, 0x50, "IT", 0x24);
    kt::link_pair(s.ask, PCOMP, PGV, s.w4);
    // The preposition needs an object here. Without this link the decision finds no value, which
    // the last test of the file relies on.
    set_link(s.w4, OBJ, s.w5);
    kt::run_lexical(s.ask, ASK);
    EXPECT_EQ(A(s.ask)[LXMNG], c.value) << c.what;
    EXPECT_EQ(kt::lex_meaning(s.ask), c.meaning) << c.what;
    EXPECT_STREQ(A(s.w4).B198, c.prep_text) << c.what;
  }
}

TEST(Lesaskrt, AQuestionWordObjectIsAskedWithHacer) {
  // Only QUESTION matters; X and Y stay unlinked and just fill the sentence.
  Ask s("QUESTION", 0x10, "X", 0x10, "Y", 0x10);
  set_link(s.ask, OBJ, s.w3);
  kt::link_pair(s.ask, SEMOBJ, SEMGVR, s.w3);
  kt::run_lexical(s.ask, ASK);
  EXPECT_EQ(A(s.ask)[LXMNG], 2);
  EXPECT_EQ(kt::lex_meaning(s.ask), "HACER");
  EXPECT_EQ(A(s.w3)[B43] & B43_NO_ARTICLE, B43_NO_ARTICLE);
}

TEST(Lesaskrt, ValueSevenFromARuleWithoutAnAboutWordOnlyWritesTheVerb) {
  // A B24 word without object: the decision finds no value and 7 stays.
  Ask s("THEM", 0x74, "X", 0x50, "Y", 0x10);
  kt::link_pair(s.ask, PCOMP, PGV, s.w4);
  // Preset by hand, since the decision does not overwrite it. Value 7 normally also writes POR on
  // ABOUT; with X in that place, word 4 must stay unmarked.
  A(s.ask)[LXMNG] = 7;
  kt::run_lexical(s.ask, ASK);
  EXPECT_EQ(A(s.ask)[LXMNG], 7);
  EXPECT_EQ(kt::lex_meaning(s.ask), "PREGUNT");
  EXPECT_NE(A(s.w4)[B101], B101_MN_SET);
}

}  // namespace
