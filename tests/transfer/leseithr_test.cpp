// LESEITHR and LEXEITHR: EITHER of EITHER ... OR is not printed.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

TEST(Leseithr, EitherBeforeACoordinatingOr) {
  struct Case {
    const char* what;
    uint8_t pos;
    const char* later;
    uint8_t b40, b40_second;
    bool settled;
  };
  // EITHER A <later> B OR C . : only the first OR after EITHER counts
  const Case cases[] = {
      {"either A or B", 0x68, "OR", 0x80, 0x00, true},
      {"an OR that coordinates nothing", 0x68, "OR", 0x00, 0x80, false},
      {"AND, then a coordinating OR", 0x68, "AND", 0x80, 0x80, true},
      {"no coordinating OR", 0x68, "AND", 0x80, 0x00, false},
      {"EITHER of another class", 0x28, "OR", 0x80, 0x80, false},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t either = b.word("EITHER", c.pos);
    b.word("A", 0x10);
    uint8_t first = b.word(c.later, 0x6C);
    b.word("B", 0x10);
    uint8_t second = b.word("OR", 0x6C);
    b.word("C", 0x10);
    b.word(".", 0xCC);
    b.finish();
    A(first)[B40] = c.b40;
    A(second)[B40] = c.b40_second;
    CW = either;
    LESEITHR();
    EXPECT_EQ(A(either)[LXMNG], c.settled ? 1 : 0) << c.what;
    EXPECT_EQ(A(either)[B53] & B53_SETTR, c.settled ? B53_SETTR : 0) << c.what;
  }
}

}  // namespace
