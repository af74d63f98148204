// LESYOURT: YOU taken as singular.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "globals.h"
#include "transfer/eslextbl.h"

// Starts YOU as masculine plural and checks that LESYOURT turns the number to singular without
// touching the gender.
TEST(Lesyourt, YouIsAlwaysSingularAndKeepsItsGender) {
  kt::AaBuilder b;
  uint8_t you = b.word("YOU", 0x2C);
  b.finish();
  A(you)[B44] = B44_M | B44_PLURAL;
  CW = you;
  LESYOURT();
  EXPECT_EQ(A(you)[B44], B44_M | B44_SINGULAR);
}
