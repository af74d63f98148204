// LESAPPRR and LEXAPPRR: APPEAR as APARECER, its LINK bit and the bare
// infinitive after it.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

// Runs lexical routine 10 on APPEARS followed by one varied word, and checks that the meaning
// stays APARECER while the value changes the side effects. The class of the next word, its B140
// and the PRDNADJ link to it steer the decision. B7_LINK is set before each run so that its
// removal can be seen, in the byte and in the trace.
TEST(Lesapprr, TheValueDecidesTheLinkBitAndTheInfinitiveRequest) {
  struct Case {
    const char* what;
    const char* next;
    uint8_t next_pos;
    uint8_t next_b140;
    bool predicate;  // the next word is APPEAR's B96 word
    uint8_t value;
  };
  const Case cases[] = {
      {"a pronoun predicate", "IT", 0x24, 0, true, 1},
      {"an adjective predicate", "HAPPY", 0x20, 0, true, 2},
      {"a clause word", "THAT", 0x5C, 2, true, 3},
      {"an IF clause", "IF", 0x5C, 2, true, 1},
      {"nothing after it", "NOW", 0x30, 0, false, 1},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t appear = b.word("APPEARS", 0x04);
    uint8_t next = b.word(c.next, c.next_pos);
    b.word(".", 0xCC);
    b.finish();
    A(appear)[B7] = B7_LINK;
    A(next)[B140] = c.next_b140;
    if (c.predicate) A(appear)[PRDNADJ] = next;
    kt::TraceFile trace;
    kt::run_lexical(appear, 10);
    EXPECT_EQ(A(appear)[LXMNG], c.value) << c.what;
    EXPECT_EQ(kt::lex_meaning(appear), "APARECER") << c.what;
    // Values 2 and 3 set this bit and value 1 must leave it off, so the check runs both ways.
    EXPECT_EQ(Tst_smc(appear, 0x0880) == 1, c.value == 2 || c.value == 3) << c.what;
    bool cleared = c.value == 1 || c.value == 4;
    EXPECT_EQ(A(appear)[B7] & B7_LINK, cleared ? 0 : B7_LINK) << c.what;
    EXPECT_EQ(trace.has("Word: 01 LEXAPPRR SETS OFF B7 X20 (LINK)\n"), cleared) << c.what;
  }
}

}  // namespace
