// LESTHRUR and LEXTHRUR: THROUGH as A, A TRAVE'S or CON.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// Builds THROUGH and a noun, with CW on the preposition, and checks how LESTHRUR renders it. The
// result can land in two places: A TRAVE'S replaces the text of the meaning and leaves B53_SETTR
// clear, while CON and A go to B198, which main() reads. The noun is not linked by the fixture, so
// a test that needs an object sets OBJ itself before the call.
struct Through {
  kt::AaBuilder b;
  uint8_t through = b.word("THROUGH", 0x50), object = b.word("WALL", 0x10);
  Through() {
    b.word(".", 0xCC);
    b.finish();
    b.meaning(through, 0, "POR");
    CW = through;
  }
  std::string main() const { return A(through).B198 ? A(through).B198 : ""; }
};

TEST(Lesthrur, TheObjectChoosesTheSpanishPreposition) {
  Through concrete;
  A(concrete.through)[OBJ] = concrete.object;
  A(concrete.object)[B11] = B11_CON;
  LESTHRUR();
  EXPECT_EQ(A(concrete.through)[LXMNG], 2);
  EXPECT_STREQ(A(concrete.through).B194->text, "A TRAVE'S");
  EXPECT_EQ(A(concrete.through).B194->meaning_code, 0u);
  EXPECT_EQ(Tst_smc(concrete.through, 0x0402), 1);
  EXPECT_EQ(A(concrete.through)[B53] & B53_SETTR, 0);

  Through abstract;
  A(abstract.through)[OBJ] = abstract.object;
  A(abstract.object)[B11] = B11_ABS;
  LESTHRUR();
  EXPECT_EQ(abstract.main(), "CON");
  EXPECT_EQ(A(abstract.through)[B53] & B53_SETTR, B53_SETTR);

  Through date;
  // No object is linked here; the 0xC0 alone leads to A.
  A(date.through)[POS] = 0xC0;
  LESTHRUR();
  EXPECT_EQ(date.main(), "A");
}

TEST(Lesthrur, AChosenPrepositionOrNoValueKeepsItsText) {
  Through chosen;
  A(chosen.through)[OBJ] = chosen.object;
  // Already set before the run, this keeps POR although an object is linked.
  A(chosen.through)[B53] = 0x02;
  LESTHRUR();
  EXPECT_STREQ(A(chosen.through).B194->text, "POR");
  EXPECT_EQ(chosen.main(), "");

  Through alone;
  LESTHRUR();
  EXPECT_EQ(A(alone.through)[LXMNG], 0);
  EXPECT_STREQ(A(alone.through).B194->text, "POR");
}

}  // namespace
