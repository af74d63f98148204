// LESGORTN and LEXGORTN: a progressive GO is asked for in its simple tense.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// Each test lays out a few words with AaBuilder, points the global CW at the GO and calls the
// routine directly, then reads the fields it left in the word record. The first covers the value
// LEXGORTN stores in LXMNG when an -ING word follows, the second the tense LESGORTN derives in B41
// from the bits in B3.
TEST(Lexgortn, GoWithAnIngWord) {
  struct Case {
    const char* what;
    bool infinitive;
    uint8_t pos, b12;
    bool modified;
    uint8_t value;
  };
  const Case cases[] = {
      {"an -ING infinitive", true, 0x4C, 0, false, 1},
      {"another infinitive", true, 0x48, B12_CPART, false, 0},
      {"a participle next", false, 0x4C, B12_CPART, false, 1},
      {"a modified participle next", false, 0x4C, B12_CPART, true, 0},
      {"an -ING word that is no participle", false, 0x4C, 0, false, 0},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t go = b.word("GO", 0x04), ing = b.word("FISHING", c.pos), mod = b.word("X", 0x28);
    b.word(".", 0xCC);
    b.finish();
    A(ing)[B12] = c.b12;
    // In the rows without this link the -ING word is merely the next word, and then it counts only
    // as a participle (B12_CPART) with no left modifier.
    if (c.infinitive) A(go)[INF] = ing;
    if (c.modified) A(ing)[LMOD] = mod;
    CW = go;
    LEXGORTN();
    EXPECT_EQ(A(go)[LXMNG], c.value) << c.what;
  }
}

TEST(Lesgortn, AProgressiveGoTakesItsSimpleTense) {
  struct Case {
    uint8_t b3, b41;
  };
  // Present plus progressive gives 0x80 and past plus progressive 0x40. A perfect bit, a missing
  // progressive or a missing tense leaves B41 at 0.
  for (Case c : {Case{B3_PR | B3_PROG, 0x80}, {B3_PA | B3_PROG, 0x40}, {B3_PR | B3_PROG | B3_PRFCT, 0}, {B3_PR, 0},
                 {B3_PROG, 0}}) {
    kt::AaBuilder b;
    uint8_t go = b.word("GOING", 0x04);
    b.word(".", 0xCC);
    b.finish();
    A(go)[B3] = c.b3;
    CW = go;
    LESGORTN();
    EXPECT_EQ(A(go)[B41], c.b41) << int(c.b3);
  }
}

}  // namespace
