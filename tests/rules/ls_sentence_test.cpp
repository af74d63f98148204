// Whole sentences through LS rules of a small dictionary: what a "$$$"
// match leaves to the other words, and a filling rule that does not keep an
// overriding one off its words.
#include <gtest/gtest.h>

#include <string>

#include "real_sentence.h"

namespace {

const char kStems[] =
    "entry \".\"\n  - ls=0x000002\n  B pos=0xCC class=0xCC\n  D sel=0x01 codes=2D:40\n"
    "  F sel=0x01 gloss=0 num=1 text=\".\"\n"
    "entry \"BUYS\"\n  - ls=0x000007\n  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80\n"
    "  C sel=0x01 codes=02:80\n  D sel=0x01 codes=39:08\n  F sel=0x01 gloss=0 num=1 code=0xC0000001 text=\"COMPR\"\n"
    "entry \"CAR\"\n  - ls=0x000030\n  B pos=0x10 class=0x10 gn=0x21\n"
    "  F sel=0x01 gloss=0 num=1 code=0x42000001 text=\"COCHE\"\n"
    "entry \"DOG\"\n  - ls=0x000023\n  B pos=0x10 class=0x10 gn=0x21\n"
    "  F sel=0x01 gloss=0 num=1 code=0x42000001 text=\"PERRO\"\n"
    "entry \"HE\"\n  - ls=0x00000D\n  B pos=0x70 class=0x70 gn=0x81 pn=0x20\n  C sel=0x01 codes=05:81\n"
    "  D sel=0x01 codes=0E:40\n  F sel=0x01 gloss=0 num=1 code=0x42000000 text=\"E'L\"\n"
    "entry \"OLD\"\n  - ls=0x000013\n  B pos=0x20 class=0x20 gn=0x03\n  D sel=0x01 codes=06:40\n"
    "  F sel=0x01 gloss=0 num=1 code=0x80000001 text=\"VIEJO\"\n"
    "entry \"SLEEPS\"\n  - ls=0x00002E\n  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80\n"
    "  C sel=0x01 codes=01:01,04:40\n  D sel=0x01 codes=14:80\n"
    "  F sel=0x01 gloss=0 num=1 code=0xC00000A0 text=\"DORMIR\"\n"
    "entry \"THE\"\n  - ls=0x000017\n  B pos=0x3C class=0x3D gn=0x03\n  D sel=0x01 codes=3A:40\n"
    "  F sel=0x01 gloss=0 num=1 code=0x80000010 text=\"EL\"\n";

// A rule at point C; c4 holds the priority in bits 3-6, c5 the own word.
std::string rule(int priority, int own, const std::string& code, const std::string& meanings) {
  char control[80];
  std::snprintf(control, sizeof control, "  - ls=0x000100 c4=0x%02X c5=0x%02X c6=0x0C\n", priority << 3, own);
  return std::string("record\n") + control + "  X code=" + code + "\n" + meanings;
}

std::string translate(const std::string& ls, const std::string& text) {
  kt::RealSentence s("ls-sentence", {.stem = kStems, .ls = ls, .compress = false});
  EXPECT_TRUE(s.ok()) << s.error();
  return s.ok() ? s.translate(text) : "";
}

TEST(LsSentence, ANoTranslationRuleLeavesTheOtherWordsTheirMeanings) {
  for (int priority : {4, 9}) {
    std::string ls =
        "entry \"DOG\\x7F\\x7F\"\n" + rule(priority, 2, "@OLD,@DOG", "  F sel=0x01 gloss=0 num=1 text=\"$$$\"\n");
    EXPECT_EQ(translate(ls, "The old dog sleeps."), "El perro duerme.") << priority;
  }
}

TEST(LsSentence, AnOverridingRuleMatchesWordsThatAFillingRuleGaveMeanings) {
  // OLD before CAR is ANTIGUO (priority 9); OLD CAR is CACHARRO (priority 4),
  // OLD without a meaning of its own.
  std::string ls = "entry \"CAR\\x7F\\x7F\"\n" +
                   rule(9, 2, "@OLD,@CAR", "  F sel=0x01 gloss=0 num=1 code=0x80000001 text=\"ANTIGUO\"\n") +
                   rule(4, 2, "@OLD,@CAR", "  F sel=0x02 gloss=0 num=1 code=0x42000001 text=\"CACHARRO\"\n");
  EXPECT_EQ(translate(ls, "He buys the old car."), "E'l compra el cacharro.");
}

}  // namespace
