// LESCAUSE and LEXCAUSE: CAUSE + object + infinitive as HACER with a QUE
// clause.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

// Runs the lexical step on CAUSE with and without an infinitive. With both an object and an
// infinitive linked, the verb becomes HACER and the infinitive is prepared as the verb of a
// clause; with an object alone, the meaning it had is kept.
TEST(Lescause, ObjectAndInfinitiveMakeHacerWithAClauseInTheSubjunctive) {
  kt::AaBuilder b;
  uint8_t cause = b.word("CAUSED", 0x04);
  uint8_t it = b.word("IT", 0x24);
  b.word("TO", 0xA8);
  uint8_t fail = b.word("FAIL", 0x48);
  b.word(".", 0xCC);
  b.finish();
  A(cause)[B3] = B3_PA;
  set_link(cause, OBJ, it);
  set_link(cause, INF, fail);
  kt::TraceFile trace;
  kt::run_lexical(cause, 19);
  EXPECT_EQ(A(cause)[LXMNG], 3);
  EXPECT_EQ(kt::lex_meaning(cause), "HACER");
  EXPECT_EQ(Tst_smc(cause, 0x0110), 1);
  // The verb form is checked on FAIL, because the infinitive becomes the verb of the QUE clause.
  EXPECT_EQ(A(fail)[B41], 0x42);
  EXPECT_TRUE(trace.has("Word: 01 LESCAUSE SETS UP ''THAT'' CLAUSE\n")) << trace.text();
}

TEST(Lescause, WithoutInfinitiveNothingChanges) {
  kt::AaBuilder b;
  uint8_t cause = b.word("CAUSE", 0x04);
  uint8_t it = b.word("DAMAGE", 0x10);
  b.word(".", 0xCC);
  b.finish();
  // Gives CAUSE a meaning of its own, so the final check can tell "left alone" from "never set".
  b.meaning(cause, 0xC0000001, "CAUS");
  set_link(cause, OBJ, it);
  kt::run_lexical(cause, 19);
  EXPECT_EQ(A(cause)[LXMNG], 0);
  EXPECT_EQ(kt::lex_meaning(cause), "CAUS");
}

}  // namespace
