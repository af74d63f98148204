// LEXASMBL: the meaning number of ASSEMBLE.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

// Puts one noun beside ASSEMBLE, as object or as subject, and checks the number the lexical
// routine leaves in LXMNG. Objects give 4 for PROGRAMS, 3 for a human and 2 for PARTS. As subject,
// PROGRAM gives 4 but PROGRAMS gives 1.
TEST(Lexasmbl, TheObjectOrSubjectChoosesTheNumber) {
  struct Case {
    const char* word;
    bool object;
    uint8_t b11;
    uint8_t value;
  };
  for (Case c : {Case{"PROGRAMS", true, 0, 4}, Case{"WORKERS", true, B11_HU, 3}, Case{"PARTS", true, 0, 2},
                 Case{"PROGRAM", false, 0, 4}, Case{"PROGRAMS", false, 0, 1}}) {
    kt::AaBuilder b;
    uint8_t x = b.word(c.word, 0x10);
    uint8_t assemble = b.word("ASSEMBLE", 0x04);
    b.word(".", 0xCC);
    b.finish();
    A(x)[B11] = c.b11;
    if (c.object)
      kt::link_pair(assemble, SEMOBJ, SEMGVR, x);
    else
      A(assemble)[PSUBJ] = x;
    kt::run_lexical(assemble, 1);
    EXPECT_EQ(A(assemble)[LXMNG], c.value) << c.word << c.object;
  }
}

}  // namespace
