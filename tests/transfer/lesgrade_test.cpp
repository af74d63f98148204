// LESGRADE and LEXGRADE: a slope is GRADIENTE.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// A GRADE noun starts with the meaning NOTA, is linked to one neighbour and goes through LESGRADE
// by way of CW. Value 2 in LXMNG must come with the text replaced by GRADIENTE, and value 1 with
// NOTA left in place.
TEST(Lesgrade, ASlopeIsGradiente) {
  struct Case {
    const char* what;
    const char* other;
    uint8_t bpq;
    bool ad;
    uint8_t value;
  };
  // PCT reaches value 2 through its BPQ of 0x1D, as its spelling differs from PERCENT. HIGH, with
  // neither, stays at 1.
  const Case cases[] = {
      {"5 percent grade", "PERCENT", 0, true, 2},
      {"a percent class word", "PCT", 0x1D, true, 2},
      {"another AD word", "HIGH", 0, true, 1},
      {"steep grade", "STEEP", 0, false, 2},
      {"good grade", "GOOD", 0, false, 1},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t other = b.word(c.other, 0x28, c.bpq), grade = b.word("GRADE", 0x10);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(grade, 0x40000001, "NOTA");
    // The neighbour hangs on AD or on MODL, never on both, so each row exercises one way of
    // finding it.
    if (c.ad)
      A(grade)[AD] = other;
    else
      A(grade)[MODL] = other;
    CW = grade;
    LESGRADE();
    EXPECT_EQ(A(grade)[LXMNG], c.value) << c.what;
    EXPECT_STREQ(A(grade).B194->text, c.value == 2 ? "GRADIENTE" : "NOTA") << c.what;
  }
}

}  // namespace
