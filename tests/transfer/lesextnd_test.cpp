// LESEXTND and LEXEXTND: EXTEND by the class of its object.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

TEST(Lesextnd, TheObjectChoosesTheVerb) {
  struct Case {
    const char* object;
    unsigned category;
    uint8_t preset;  // LXMNG before the routine
    uint8_t pos;     // of EXTEND
    const char* meaning;
  };
  const Case cases[] = {
      {"DEADLINE", 0x0640, 0, 0x04, "PROLONGAR"},
      {"CREDIT", 0x4202, 0, 0x04, "OFRECER"},
      {"RANGE", 0x2880, 0, 0x04, "AMPLIAR"},
      {"HAND", 0, 3, 0x04, "TENDER"},
      {"HAND", 0, 5, 0x20, "OFRECER"},  // an adjective keeps its number
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t extend = b.word("EXTEND", c.pos);
    uint8_t obj = b.word(c.object, 0x10);
    b.word(".", 0xCC);
    b.finish();
    kt::link_pair(extend, SEMOBJ, SEMGVR, obj);
    if (c.category) Set_cat(obj, c.category);
    A(extend)[LXMNG] = c.preset;
    kt::run_lexical(extend, 30);
    EXPECT_EQ(kt::lex_meaning(extend), c.meaning) << c.object;
  }
}

}  // namespace
