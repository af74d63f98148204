// A complement clause without THAT gets QUE before its first word: the
// clause start that the English passes record lasts until synthesis.
#include <gtest/gtest.h>

#include <string>

#include "real_sentence.h"

namespace {

const char kStems[] =
    "entry \".\"\n  - ls=0x000002\n  B pos=0xCC class=0xCC\n  D sel=0x01 codes=2D:40\n"
    "  F sel=0x01 gloss=0 num=1 text=\".\"\n"
    "entry \"HE\"\n  - ls=0x00000D\n  B pos=0x70 class=0x70 gn=0x81 pn=0x20\n  C sel=0x01 codes=05:81\n"
    "  D sel=0x01 codes=0E:40\n  F sel=0x01 gloss=0 num=1 code=0x42000000 text=\"E'L\"\n"
    "entry \"SHE\"\n  - ls=0x000015\n  B pos=0x70 class=0x70 gn=0x41 pn=0x20\n  C sel=0x01 codes=05:81\n"
    "  D sel=0x01 codes=0E:40\n  F sel=0x01 gloss=0 num=1 code=0x41000000 text=\"ELLA\"\n"
    "entry \"SLEEPS\"\n  - ls=0x00002E\n  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80\n"
    "  C sel=0x01 codes=01:01,04:40\n  D sel=0x01 codes=14:80\n"
    "  F sel=0x01 gloss=0 num=1 code=0xC00000A0 text=\"DORMIR\"\n"
    // A verb that takes a clause (B171 0x80): code index 0x17.
    "entry \"THINKS\"\n  - ls=0x000031\n  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80\n"
    "  C sel=0x01 codes=02:80,17:80\n  F sel=0x01 gloss=0 num=1 code=0xC0000069 text=\"PENSAR\"\n";

TEST(ComplementClauseSentence, AClauseWithoutThatGetsQue) {
  kt::RealSentence s("complement-clause", {.stem = kStems});
  ASSERT_TRUE(s.ok()) << s.error();
  EXPECT_EQ(s.translate("He thinks she sleeps."), "E'l piensa que ella duerme.");
}

}  // namespace
