// The lexical routine table and exec_lexical: every number from 1 to 99 has
// a routine, and a number outside the table runs nothing.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "globals.h"
#include "transfer/eslexctl.h"
#include "transfer/eslextbl.h"

namespace {

TEST(LexicalRoutineTable, EntriesOneToNinetyNineHoldTheirRoutines) {
  EXPECT_EQ(lexical_routine_table[0], nullptr);
  for (unsigned n = 1; n < LEXICAL_TABLE_SIZE; ++n) EXPECT_NE(lexical_routine_table[n], nullptr) << n;
  EXPECT_EQ(lexical_routine_table[6], &LESAARTN);
  EXPECT_EQ(lexical_routine_table[7], &LESALLOW);
  EXPECT_EQ(lexical_routine_table[8], &LESALLRT);
  EXPECT_EQ(lexical_routine_table[99], &LESYOURT);
}

TEST(ExecLexicalTable, RoutineZeroWritesBothTracesAndNumbersPastTheTableNothing) {
  kt::AaBuilder b;
  b.word("ALL", 0x28);
  b.word(".", 0xCC);
  b.finish();
  CW = 1;
  {
    kt::TraceFile trace;
    exec_lexical(0, 0);
    EXPECT_EQ(trace.text(), "WD 01: Executing Lexical \nWD 01: Finished Lexical \n");
  }
  WA = 4;
  A(1)[LXMNG] = 18;
  kt::TraceFile trace;
  exec_lexical(120, 5);
  exec_lexical(8 | 0x80, 5);  // a number with the request bit is no routine of the table
  EXPECT_EQ(trace.text(), "WD 01: Executing Lexical \nWD 01: Finished Lexical \n"
                          "WD 01: Executing Lexical \nWD 01: Finished Lexical \n");
  EXPECT_EQ(WA, NO_WORD);
  EXPECT_EQ(lexical_mode, 5);
  EXPECT_EQ(A(1).B194, nullptr);  // LESALLRT did not run
}

}  // namespace
