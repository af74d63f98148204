// LESLETSR and LEXLETSR: LET'S GO as the first person plural subjunctive.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

// LET'S and LET with US are resolved under number 48: the following infinitives take person, mood
// and the imperative mark, and the words of LET itself are settled so that they give no text of
// their own.
TEST(Lesletsr, LetsGoIsTheFirstPersonPluralSubjunctive) {
  kt::AaBuilder b;
  uint8_t lets = b.word("LET'S", 0x04);
  uint8_t go = b.word("GO", 0x48);
  b.word("AND", 0x68);
  uint8_t see = b.word("SEE", 0x48);
  b.word(".", 0xCC);
  b.finish();
  set_link(lets, INF, see);
  // Only SEE is linked to LET'S. GO is reached through B48, and both verbs must receive the same
  // codes.
  A(see)[B48] = go;
  kt::run_lexical(lets, 48);
  EXPECT_EQ(A(lets)[LXMNG], 1);
  for (uint8_t v : {go, see}) {
    EXPECT_EQ(A(v)[B42], 0x10);
    EXPECT_EQ(A(v)[B41], 0x82);
    EXPECT_EQ(A(v)[B50] & B50_IMPRT, B50_IMPRT);
  }
  EXPECT_EQ(A(lets)[B53] & B53_SETTR, B53_SETTR);
}

TEST(Lesletsr, LetNeedsAnImperativeWithUs) {
  struct Case {
    const char* object;
    uint8_t b50;
    uint8_t value;
  };
  // Neither condition is enough alone: US without the imperative and HIM with it both give 0 and
  // leave the object unsettled.
  for (Case c : {Case{"US", B50_IMPRT, 1}, Case{"US", 0, 0}, Case{"HIM", B50_IMPRT, 0}}) {
    kt::AaBuilder b;
    uint8_t let = b.word("LET", 0x04);
    uint8_t us = b.word(c.object, 0x74);
    uint8_t go = b.word("GO", 0x48);
    b.word(".", 0xCC);
    b.finish();
    A(let)[B50] = c.b50;
    set_link(let, OBJ, us);
    set_link(let, INF, go);
    kt::run_lexical(let, 48);
    EXPECT_EQ(A(let)[LXMNG], c.value) << c.object << int(c.b50);
    EXPECT_EQ(A(us)[B53] & B53_SETTR, c.value ? B53_SETTR : 0);
  }
}

}  // namespace
