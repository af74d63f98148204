// LESMAKER: MAKE + object + infinitive as a QUE clause in the subjunctive.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

TEST(Lesmaker, ObjectAndInfinitiveWithGoiMakeASubjunctiveClause) {
  for (uint8_t goi : {B6_GOI, uint8_t{0}}) {
    kt::AaBuilder b;
    uint8_t make = b.word("MADE", 0x04);
    uint8_t him = b.word("HIM", 0x74);
    uint8_t go = b.word("GO", 0x48);
    b.word(".", 0xCC);
    b.finish();
    A(make)[B3] = B3_PA;
    A(make)[B6] = goi;
    set_link(make, OBJ, him);
    set_link(make, INF, go);
    kt::TraceFile trace;
    kt::run_lexical(make, 51);
    EXPECT_EQ(trace.has("Word: 01 LESMAKER SETS UP ''THAT'' CLAUSE\n"), goi != 0) << trace.text();
    EXPECT_EQ(A(go)[B41], goi ? 0x42 : 0);  // after a past MADE: imperfect subjunctive
    EXPECT_EQ(Tst_smc(make, 0x0110), goi != 0);
  }
}

}  // namespace
