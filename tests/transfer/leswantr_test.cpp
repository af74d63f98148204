// LESWANTR: WANT with object and infinitive as QUERER and a QUE clause.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"
#include "transfer/eslextbl.h"

namespace {

// Builds WANTED HIM TO GO and checks how LESWANTR turns a verb meaning DESE into QUERER with a QUE
// clause. The fixture sets the GOI bit and CW; the tests add the object and infinitive links
// themselves, because the change needs all three.
struct Wanted {
  kt::AaBuilder b;
  uint8_t want = b.word("WANTED", 0x04), him = b.word("HIM", 0x74), to = b.word("TO", 0xA8),
          go = b.word("GO", 0x48);
  Wanted() {
    b.word(".", 0xCC);
    b.finish();
    b.meaning(want, 0xC0000001, "DESE");
    A(want)[B6] = B6_GOI;
    A(go)[B41] = 0x80;
    CW = want;
  }
};

TEST(Leswantr, ObjectAndInfinitiveGiveQuererAndTheImperfectSubjunctive) {
  Wanted s;
  set_link(s.want, OBJ, s.him);
  set_link(s.want, INF, s.go);
  LESWANTR();
  EXPECT_EQ(kt::lex_meaning(s.want), "QUERER");
  EXPECT_EQ(kt::lex_code(s.want), 0xC000007Cu);
  EXPECT_EQ(Tst_smc(s.want, 0x0110), 1);
  EXPECT_EQ(A(s.want)[B41], 0x42);
  // GO starts with 0x80 in B41 and must end with 0x40 in the top two bits, so the old bit has to
  // be cleared too.
  EXPECT_EQ(A(s.go)[B41] & 0xC0, 0x40);
  EXPECT_EQ(word_zero()[B18], s.want + 1);  // the QUE clause was built
}

TEST(Leswantr, WithoutObjectInfinitiveOrGoiTheMeaningStays) {
  // Leaves out one condition per pass: 0 the object, 1 the infinitive, 2 the GOI bit.
  for (int missing = 0; missing < 3; ++missing) {
    Wanted s;
    if (missing != 0) set_link(s.want, OBJ, s.him);
    if (missing != 1) set_link(s.want, INF, s.go);
    if (missing == 2) A(s.want)[B6] = 0;
    LESWANTR();
    EXPECT_EQ(kt::lex_meaning(s.want), "DESE") << missing;
    EXPECT_EQ(A(s.want)[B41], 0) << missing;
  }
}

}  // namespace
