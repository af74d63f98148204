// The helpers of the lexical routines: pointers that name no word, links
// out of the sentence, the clause walks, text order, fixed texts and marks.
#include "transfer/lexutil.h"

#include <gtest/gtest.h>

#include <cstring>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"

namespace {

struct LexUtil : ::testing::Test {  // A B C D E F G .
  kt::AaBuilder b;
  void SetUp() override {
    for (const char* t : {"A", "B", "C", "D", "E", "F", "G"}) b.word(t, 0x10);
    b.word(".", 0xCC);
    b.finish();
  }
};

TEST_F(LexUtil, APointerThatNamesNoWordIsNeitherReadNorWritten) {
  lex_or(NO_WORD, B43, 0x80);
  lex_put(NO_WORD, B44, 0x81);
  lex_set_before(NO_WORD, "DE");
  lex_bare_mark(NO_WORD, LexMark::A);
  EXPECT_EQ(A(NO_WORD)[B43], 0);
  EXPECT_EQ(A(NO_WORD)[B44], 0);
  EXPECT_EQ(A(NO_WORD).B194, nullptr);
  A(NO_WORD)[B18] = 3;
  EXPECT_EQ(lex_get(NO_WORD, B18), 0);
  EXPECT_EQ(lex_link(NO_WORD, B18), 0);
}

TEST_F(LexUtil, LinksToRecordsOutsideTheSentenceAreAbsent) {
  uint8_t p = 200;
  for (uint8_t target : {uint8_t{0}, uint8_t{9}, uint8_t{151}, NO_WORD}) {
    A(2)[OBJ] = target;
    EXPECT_EQ(lex_link(2, OBJ), 0) << int(target);
    EXPECT_FALSE(lex_take(p, 2, OBJ)) << int(target);
    EXPECT_EQ(p, 200);
  }
  A(2)[OBJ] = EOS;
  EXPECT_TRUE(lex_take(p, 2, OBJ));
  EXPECT_EQ(p, EOS);
}

TEST_F(LexUtil, ChainsEndAtTheirLastWordAndCyclesStop) {
  A(6)[B48] = 4, A(4)[B48] = 2;
  EXPECT_EQ(lex_chain_end(6, B48), 2);
  EXPECT_EQ(lex_chain_end(3, B48), 3);
  A(2)[B48] = 6;
  kt::TraceFile trace;
  lex_chain_end(6, B48);
  EXPECT_TRUE(trace.has("link chain: walk stopped after 256 steps")) << trace.text();
}

TEST_F(LexUtil, TheBackwardClauseWalkJumpsOverEmbeddedParts) {
  A(6)[B142] = 3;  // the part 3..6 is jumped over
  A(3)[B99] = 1;
  A(2)[B99] = 1;
  EXPECT_EQ(lex_clause_back(7), 2);        // 3 was reached by the jump, not tested
  EXPECT_EQ(lex_clause_back(7, true), 3);  // unless the routine tests it
  A(2)[B99] = 0;
  EXPECT_EQ(lex_clause_back(7), 0);  // passed FW
  EXPECT_EQ(lex_clause_back(6), 0);  // straight to 3 by the jump, then on past FW
  A(5)[B51] = B51_SSU;
  EXPECT_EQ(lex_clause_back(5), 3);  // the start itself is not tested
  EXPECT_EQ(lex_clause_back(6), 0);
  EXPECT_EQ(lex_clause_back(7), 0);  // 5 lies inside the part jumped over
  A(6)[B142] = 0;
  EXPECT_EQ(lex_clause_back(7), 5);
  EXPECT_EQ(lex_clause_back(FW), 0);
}

TEST_F(LexUtil, TheForwardClauseWalkStopsAtTheNextClause) {
  A(5)[B100] = 2;
  EXPECT_EQ(lex_clause_forward(2), 5);
  EXPECT_EQ(lex_clause_forward(5), EOS);  // the end punctuation has B51 0xFF
  EXPECT_EQ(lex_clause_forward(EOS), EOS + 1);
}

TEST_F(LexUtil, TextsSortByteByByte) {
  struct Case {
    unsigned w;
    const char* t;
    bool from;
  };
  for (Case c : {Case{5, "E", true}, {5, "DZ", true}, {5, "EA", false}, {5, "F", false}, {0, "", false}}) {
    EXPECT_EQ(lex_text_sorts_from(c.w, c.t), c.from) << c.w << " " << c.t;
  }
}

TEST_F(LexUtil, FixedTextsAreWritableCopiesWithTheirLength) {
  static const char de[] = "DE";
  lex_set_before(3, de);
  lex_set_after(3, "MA'S");
  EXPECT_STREQ(A(3).B218, "DE");
  EXPECT_NE(A(3).B218, de);
  EXPECT_EQ(A(3)[B120], 2);
  EXPECT_STREQ(A(3).B222, "MA'S");
  EXPECT_EQ(A(3)[B124], 4);
  A(3).B218[1] = 0;  // a later routine shortens it in place
  A(3)[B120] = 1;
  EXPECT_STREQ(de, "DE");
}

TEST_F(LexUtil, JoinedTextsGoBeforeOrAfterTheOldOneWithTheirLength) {
  lex_join_before(3, "ES", 0);
  EXPECT_STREQ(A(3).B218, "ES");
  EXPECT_EQ(A(3)[B120], 2);
  lex_join_before(3, "NO", 0);
  EXPECT_STREQ(A(3).B218, "NO ES");
  lex_join_after(3, "YA", 2);
  lex_join_after(3, "EN ELLO", 2);
  EXPECT_STREQ(A(3).B222, "YA EN ELLO");
  EXPECT_EQ(A(3)[B124], 10);
  lex_join_before(NO_WORD, "ES", 0);
  EXPECT_EQ(A(NO_WORD)[B120], 0);
}

TEST_F(LexUtil, TheBareMarkIsSetAfterTheEmptyMeaning) {
  Set_smc(4, 0x0004);
  lex_bare_mark(4, LexMark::DE);
  EXPECT_STREQ(A(4).B194->text, "$$$");
  EXPECT_EQ(A(4).B194->meaning_code, 0u);
  EXPECT_EQ(Tst_smc(4, 0x0402), 1);
  EXPECT_EQ(Tst_smc(4, 0x0401), 0);
  EXPECT_EQ(Tst_smc(4, 0x0004), 0);  // the earlier codes went with the old meaning
  EXPECT_EQ(A(4)[B43], B43_COMPLETED_BY_DE);
}

TEST_F(LexUtil, NumberChangesKeepTheGender) {
  A(2)[B44] = 0x81;
  lex_set_number(2, true);
  EXPECT_EQ(A(2)[B44], 0x82);
  A(2)[B44] = 0x42;
  lex_set_number(2, false);
  EXPECT_EQ(A(2)[B44], 0x41);
}

TEST_F(LexUtil, ConjunctMarksStopBelowTheFloor) {
  A(6)[B48] = 4, A(4)[B48] = 2;
  lex_mark_conjuncts(6, B43, 0x04, 3);
  EXPECT_EQ(A(6)[B43], 0x04);
  EXPECT_EQ(A(4)[B43], 0x04);
  EXPECT_EQ(A(2)[B43], 0);
  lex_mark_conjuncts(0, B43, 0x04, 0);
  EXPECT_EQ(word_zero()[B43], 0);
}

}  // namespace
