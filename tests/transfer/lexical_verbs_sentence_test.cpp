// Real sentences through the whole pass sequence: the word initialisation
// gives KNOW and CERTAIN their routine numbers and the routines' meanings
// reach the printed Spanish.
#include <gtest/gtest.h>

#include "real_sentence.h"

namespace {

constexpr char STEMS[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "HE"
  B pos=0x70 class=0x70 gn=0x81 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="E'L"
entry "KNOWS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000078 text="CONOCER"
entry "IS"
  B pos=0x40 class=0x40 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000045 text="SER"
entry "CERTAIN"
  B pos=0x20 class=0x20 gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000005 text="CIERTO"
)";

TEST(LexicalVerbsSentence, KnowWithoutObjectIsSaberAndAPersonIsSeguro) {
  kt::RealSentence s("lexical-verbs", {.stem = STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  EXPECT_EQ(s.translate("He knows."), "E'l sabe.");
  // Pass 1 links CERTAIN to IS as its predicate: the copula becomes ESTAR.
  EXPECT_EQ(s.translate("He is certain."), "E'l esta' seguro.");
}

}  // namespace
