// LESWITHN and LEXWITHN: WITHIN as the A mark or DENTRO with DE.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "sem_codes.h"
#include "transfer/eslextbl.h"

namespace {

// Builds WITHIN 5 METRES and checks that LESWITHN replaces EN when a number goes with a unit or a
// period of time. A unit gives value 1 and the mark $$$, a period value 2 and DENTRO. The fixture
// links the number to the object and sets B53_SETTR on WITHIN, so the tests can see that bit
// cleared or left as it was.
struct Within {
  kt::AaBuilder b;
  uint8_t within = b.word("WITHIN", 0x50), number = b.word("5", 0xA0), object = b.word("METRES", 0x10);
  Within() {
    b.word(".", 0xCC);
    b.finish();
    b.meaning(within, 0, "EN");
    set_link(within, OBJ, object);
    set_link(number, LMOD, object);
    A(within)[B53] = B53_SETTR;
    CW = within;
  }
};

TEST(Leswithn, AUnitBecomesTheAMarkAPeriodDentroWithDe) {
  Within unit;
  Set_cat(unit.object, cat::LNGUNT);
  // Starts with the DE bit, so the check below shows that the A bit replaces it and does not join
  // it.
  A(unit.within)[B43] = B43_COMPLETED_BY_DE;
  LESWITHN();
  EXPECT_EQ(A(unit.within)[LXMNG], 1);
  EXPECT_STREQ(A(unit.within).B194->text, "$$$");
  EXPECT_EQ(Tst_smc(unit.within, 0x0401), 1);
  EXPECT_EQ(A(unit.within)[B43], B43_COMPLETED_BY_A);
  EXPECT_EQ(A(unit.within)[B53] & B53_SETTR, 0);

  Within period;
  // A word with a noun's position code and this BPQ must count as a number too.
  A(period.number)[POS] = 0x10;
  A(period.number)[BPQ] = 0x3E;
  A(period.object)[B132] = B132_TP;
  LESWITHN();
  EXPECT_EQ(A(period.within)[LXMNG], 2);
  EXPECT_STREQ(A(period.within).B194->text, "DENTRO");
  EXPECT_EQ(Tst_smc(period.within, 0x0402), 1);
  EXPECT_EQ(A(period.within)[B43] & B43_COMPLETED_BY_DE, B43_COMPLETED_BY_DE);
}

TEST(Leswithn, WithoutANumberOrAUnitNothingChanges) {
  Within box;  // WITHIN THE BOX
  A(box.number)[POS] = 0x3C;
  Set_cat(box.object, cat::LNGUNT);
  LESWITHN();
  EXPECT_EQ(A(box.within)[LXMNG], 0);
  EXPECT_STREQ(A(box.within).B194->text, "EN");

  Within plain;  // a number, but neither a unit nor a period
  LESWITHN();
  EXPECT_EQ(A(plain.within)[LXMNG], 0);
  EXPECT_EQ(A(plain.within)[B53], B53_SETTR);
}

}  // namespace
