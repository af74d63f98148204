// LESITRTN, LESITSLF and LEXITSLF: the gender and number of IT, and ITSELF.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// LESITRTN reads the value an earlier step left in LXMNG and fills B44 of IT from a matching
// source, with 0x81 as the fallback. LESITSLF finds the antecedent of ITSELF through its subject
// and changes the text after a preposition. Both work on the word in CW.
TEST(Lesitrtn, TheValueOfTheAnalysisChoosesTheSourceOfGenderAndNumber) {
  struct Case {
    uint8_t value, antecedent_b44, word_zero_b44;
    bool antecedent;
    uint8_t b44, settr;
  };
  // Values 1 and 6 give 0x81 and mark IT settled. Value 3 copies the antecedent in B32 and value 4
  // copies word zero, each falling back to 0x81 when the source is absent or zero. Value 7 changes
  // nothing even with both sources filled.
  for (Case c : {Case{1, 0, 0, false, 0x81, 0x80}, Case{6, 0, 0, false, 0x81, 0x80},
                 Case{3, 0x41, 0, true, 0x41, 0}, Case{3, 0, 0, true, 0x81, 0}, Case{3, 0x41, 0, false, 0x81, 0},
                 Case{4, 0, 0x42, false, 0x42, 0}, Case{4, 0, 0, false, 0x81, 0}, Case{7, 0x41, 0x42, true, 0, 0}}) {
    kt::AaBuilder b;
    uint8_t valve = b.word("VALVE", 0x10), it = b.word("IT", 0x24);
    b.word(".", 0xCC);
    b.finish();
    A(valve)[B44] = c.antecedent_b44;
    if (c.antecedent) A(it)[B32] = valve;
    word_zero()[B44] = c.word_zero_b44;
    A(it)[LXMNG] = c.value;
    CW = it;
    LESITRTN();
    EXPECT_EQ(A(it)[B44], c.b44) << int(c.value);
    EXPECT_EQ(A(it)[B53], c.settr) << int(c.value);
  }
}

TEST(Lesitslf, ItselfAfterAPrepositionIsSiMismo) {
  kt::AaBuilder b;
  uint8_t valve = b.word("VALVE", 0x10), closes = b.word("CLOSES", 0x04), by = b.word("BY", 0x50),
          itself = b.word("ITSELF", 0x24, 0x75);
  b.word(".", 0xCC);
  b.finish();
  b.meaning(itself, 0x40000001, "SE");
  A(valve)[B44] = 0x41;
  A(itself)[PSUBJ] = valve;
  A(itself)[B28] = by;
  CW = itself;
  LESITSLF();
  EXPECT_EQ(A(itself)[B32], valve);
  EXPECT_STREQ(A(itself).B194->text, "SI' MISMO");

  // B28 now names a verb instead of a preposition, and B32 is emptied so that the second call
  // starts without an antecedent.
  A(itself)[B28] = closes;
  A(itself)[B32] = 0;
  A(valve)[B11] = B11_HU;  // a human subject is no antecedent
  A(valve)[B12] = B12_CN;
  // The first call replaced the text, so SE is put back before the second.
  Set_dm(itself, 0x40000001, "SE");
  LESITSLF();
  EXPECT_EQ(A(itself)[B32], 0);
  EXPECT_STREQ(A(itself).B194->text, "SE");
}

}  // namespace
