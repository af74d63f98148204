// exec_lexical: the numbered routine runs between its traces, with the word
// pointers cleared and the mode recorded; numbers outside the table and the
// empty entries run nothing; the LS rules' ".DOPM" runs CW's routine.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "globals.h"
#include "rules/ls_lookup.h"
#include "transfer/eslexctl.h"

namespace {

int runs = 0;
uint8_t pointers_seen = 0, mode_seen = 0;
int routine() {
  ++runs;
  pointers_seen = WP & WA & WB & WC & WD;
  mode_seen = lexical_mode;
  return 0;
}

struct ExecLexical : ::testing::Test {
  void SetUp() override {
    runs = 0;
    saved = lexical_routine_table[84];
    lexical_routine_table[84] = routine;
  }
  void TearDown() override { lexical_routine_table[84] = saved; }
  LexicalRoutine saved = nullptr;
  kt::AaBuilder b;
};

TEST_F(ExecLexical, RunsTheRoutineBetweenItsTraces) {
  CW = 2;
  WP = WA = WB = WC = WD = 1;
  kt::TraceFile trace;
  exec_lexical(84, 3);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(pointers_seen, NO_WORD);
  EXPECT_EQ(mode_seen, 3);
  EXPECT_TRUE(trace.has("WD 02: Executing Lexical LESTHERT\nWD 02: Finished Lexical LESTHERT\n")) << trace.text();
}

TEST_F(ExecLexical, EmptyEntriesAndNumbersOutsideTheTableRunNothing) {
  kt::TraceFile trace;
  for (unsigned n : {0u, 5u, 100u, 0x80u | 84u}) exec_lexical(n, 0);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(trace.count("Executing Lexical"), 4u);
}

TEST_F(ExecLexical, DopmRunsTheRoutineOfCw) {
  uint8_t w = b.word("THERE");
  b.finish();
  A(w)[LXNUM] = 0x80 | 84;
  CW = w;
  ls_call_lexical(7);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(mode_seen, 7);
}

}  // namespace
