// LESLIKER and LEXLIKER: WOULD LIKE as QUERER in the imperfect subjunctive,
// with a QUE clause for an object + infinitive.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

// WOULD LIKE is recognised by the conditional bit in B50 and run under number 49. With an object
// and an infinitive it opens a QUE clause and puts the second verb in the subjunctive. With only
// an object it keeps QUERER without a clause.
TEST(Lesliker, WouldLikeHimToComeIsQuererWithAQueClause) {
  kt::AaBuilder b;
  uint8_t like = b.word("LIKE", 0x04);
  uint8_t him = b.word("HIM", 0x74);
  b.word("TO", 0xA8);
  uint8_t come = b.word("COME", 0x48);
  b.word(".", 0xCC);
  b.finish();
  A(like)[B50] = B50_CONDL;
  set_link(like, OBJ, him);
  set_link(like, INF, come);
  kt::TraceFile trace;
  kt::run_lexical(like, 49);
  EXPECT_EQ(A(like)[LXMNG], 3);
  EXPECT_EQ(kt::lex_meaning(like), "QUERER");
  EXPECT_EQ(A(like)[B41], 0x42);
  EXPECT_EQ(Tst_smc(like, 0x0880), 1);
  EXPECT_EQ(Tst_smc(like, 0x0110), 1);
  EXPECT_TRUE(trace.has("Word: 01 LESLIKER SETS UP 'THAT' CLAUSE\n")) << trace.text();
  // LIKE is word 1, so the clause opens at word 2, which is HIM.
  EXPECT_EQ(word_zero()[B18], like + 1);
  EXPECT_EQ(A(come)[B41], 0x82);
}

TEST(Lesliker, WouldLikeACoffeeHasNoClauseAndAPlainLikeNoMeaning) {
  // The sentence is the same in both rounds. Without the conditional bit the value is 1 and the
  // meaning stays "-", the sign that none was attached.
  for (uint8_t b50 : {B50_CONDL, uint8_t{0}}) {
    kt::AaBuilder b;
    uint8_t like = b.word("LIKE", 0x04);
    uint8_t coffee = b.word("COFFEE", 0x10);
    b.word(".", 0xCC);
    b.finish();
    A(like)[B50] = b50;
    set_link(like, OBJ, coffee);
    kt::TraceFile trace;
    kt::run_lexical(like, 49);
    EXPECT_EQ(A(like)[LXMNG], b50 ? 2 : 1);
    EXPECT_EQ(kt::lex_meaning(like), b50 ? "QUERER" : "-");
    EXPECT_FALSE(trace.has("CLAUSE"));
  }
}

}  // namespace
