// Real sentences through the passes, with dictionaries built by the tool: a
// noun whose article class asks for the definite article, compared adverbs,
// and a sentence whose links are set by hand where the English analysis
// would set them.
#include <gtest/gtest.h>

#include <string>

#include "globals.h"
#include "real_sentence.h"
#include "types.h"

namespace {

constexpr char STEMS[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "BIG"
  B pos=0x20 class=0x20 gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000009 text="GRANDE"
entry "GOLD"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x42030001 text="ORO"
entry "HOUSE"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="CASA"
entry "MAN"
  B pos=0x10 class=0x10 gn=0x21
  D sel=0x01 codes=HUMANS
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="HOMBRE"
entry "MOVES"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000002 text="MOV"
entry "FASTER"
  B pos=0x30 class=0x30 gn=0x08
  F sel=0x01 gloss=0 num=1 code=0x82000005 text="RA'PIDO"
entry "FASTEST"
  B pos=0x30 class=0x30 gn=0x04
  F sel=0x01 gloss=0 num=1 code=0x82000005 text="RA'PIDO"
entry "SEES"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000002 text="V"
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
)";

TEST(SynthesisSentenceTest, ArticleClassAndComparedAdverbs) {
  kt::RealSentence s("synthesis-sentence", {.stem = STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  EXPECT_EQ(s.translate("Gold moves."), "El oro move.");
  EXPECT_EQ(s.translate("Gold moves faster."), "El oro move ma's ra'pidamente.");
  EXPECT_EQ(s.translate("Gold moves fastest."), "El oro move lo ma's ra'pidamente posible.");
}

TEST(SynthesisSentenceTest, LinkedNounPhrasesTakeTheirArticlesAndAgree) {
  kt::RealSentence s("synthesis-linked", {.stem = STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  ASSERT_EQ(s.read("The man sees the big house."), 1);
  s.run_before('p');
  // THE MAN SEES THE BIG HOUSE: the links the English analysis gives.
  const uint8_t the1 = 1, man = 2, sees = 3, the2 = 4, big = 5, house = 6;
  A(the1)[B16] = man;
  A(man)[B26] = the1;
  A(man)[B34] = 0x21;  // definite determiner, clause subject
  A(man)[B44] = 0x81;
  A(man)[B108] = sees;
  A(sees)[B111] = man;
  A(sees)[B18] = house;
  A(the2)[B16] = house;
  A(big)[B16] = house;
  A(house)[B26] = the2;
  A(house)[B28] = sees;
  A(house)[B34] = 0x20;
  A(house)[B44] = 0x41;
  s.run({"esprep", "eslexctl", "LS lookup 3", "essyn", "esrearr"});
  // The article stands before the noun; BIG, placed after its noun, is
  // moved there by the rearrangement.
  EXPECT_EQ(A(big)[B45] & 0x40, 0x40);
  EXPECT_EQ(s.printed(), "El hombre ve la casa grande.");
}

}  // namespace
