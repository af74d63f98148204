// Real sentences through the whole pass sequence: the word initialisation
// gives DEVELOP, PLAY, TIME and USING their routine numbers and the
// routines' meanings reach the printed Spanish.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "real_sentence.h"

namespace {

constexpr char STEMS[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "THEY"
  B pos=0x70 class=0x70 gn=0x82 pn=0x04
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="ELLOS"
entry "HE"
  B pos=0x70 class=0x70 gn=0x81 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="E'L"
entry "DEVELOP"
  B pos=0x04 class=0x04 gn=0x02 pn=0x04 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="DESARROLL"
entry "PLAY"
  B pos=0x04 class=0x04 gn=0x02 pn=0x04 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="JUG"
entry "TIME"
  B pos=0x10 class=0x10 gn=0x01
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="VEZ"
entry "PASSES"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="PAS"
entry "CUTS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="CORT"
entry "USING"
  B pos=0x4C class=0x4C
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="USAR"
entry "TOOLS"
  B pos=0x10 class=0x10 gn=0x02
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="HERRAMIENTA"
)";

TEST(LexicalWordsSentence, DevelopPlayTimeAndUsing) {
  kt::RealSentence s("lexical-words", {.stem = STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  // DEVELOP without object is CONVERTIRSE; the verb carries the subject
  // pronoun
  EXPECT_EQ(s.translate("They develop."), "Se convierten.");
  EXPECT_EQ(s.translate("They play."), "Juegan.");
  // TIME in general is TIEMPO, whatever the dictionary's first meaning
  EXPECT_EQ(s.translate("Time passes."), "El tiempo pasa.");
  // USING takes USAR; how its clause is built is the later passes' work
  const std::string using_tools = s.translate("He cuts using tools.");
  EXPECT_THAT(using_tools, testing::HasSubstr("corta "));
  EXPECT_THAT(using_tools, testing::HasSubstr(" us"));
}

}  // namespace
