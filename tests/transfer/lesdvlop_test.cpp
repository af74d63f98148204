// LESDVLOP and LEXDVLOP: DESARROLLAR, REVELAR and CONVERTIRSE.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// Runs LESDVLOP on a sentence of DEVELOP, one object word and a period, and checks the value left
// in LXMNG, the new meaning text and code, and what is left of the SMC data. The cases vary the
// object's text, its category and whether SEMOBJ points at it. The sentence is finished first,
// then meanings and links are set, and CW names the verb just before the call.
TEST(Lesdvlop, TheObjectChoosesTheVerb) {
  struct Case {
    const char* what;
    const char* object;
    unsigned category;
    bool linked;
    uint8_t value;
    const char* text;
    uint32_t code;
  };
  const Case cases[] = {
      {"they develop", "IT", 0, false, 4, "CONVERTIR", 0xC00000A0},
      {"develop a film", "FILM", 0x1708, true, 3, "REVEL", 0xC0000001},
      {"develop the images", "IMAGES", 0, true, 3, "REVEL", 0xC0000001},
      {"develop a device", "PUMP", 0x0502, true, 1, "DESARROLL", 0xC0000001},
      {"develop a force", "THRUST", 0x2680, true, 1, "DESARROLL", 0xC0000001},
      {"category 1B08", "X", 0x1B08, true, 1, "DESARROLL", 0xC0000001},
      {"develop a plan", "PLAN", 0, true, 2, "DESARROLL", 0xC0000001},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t develop = b.word("DEVELOP", 0x04), object = b.word(c.object, 0x10);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(develop, 0xC0000001, "DESARROLLAR");
    // IT stands in the sentence in the first case but is left unlinked, and the outcome is then
    // value 4, CONVERTIR.
    if (c.linked) A(develop)[SEMOBJ] = object;
    if (c.category) Set_cat(object, c.category);
    // Set beforehand so that the last check can see the byte change: 0x80 must become 0 for values
    // 1 to 3 and B156_SMC for value 4.
    A(develop)[B156] = 0x80;
    CW = develop;
    LESDVLOP();
    EXPECT_EQ(A(develop)[LXMNG], c.value) << c.what;
    EXPECT_STREQ(A(develop).B194->text, c.text) << c.what;
    EXPECT_EQ(A(develop).B194->meaning_code, c.code) << c.what;
    EXPECT_EQ(Tst_smc(develop, 0x0108), c.value == 4 ? 1 : 0) << c.what;
    EXPECT_EQ(A(develop)[B156], c.value == 4 ? B156_SMC : 0) << c.what;  // the SMC mark goes with the old meaning
  }
}

}  // namespace
