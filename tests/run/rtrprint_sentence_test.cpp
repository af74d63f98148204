// Whole sentences through the passes and the printer, with a small
// dictionary built by the tool: quotation marks and brackets, the capital
// of a sentence that opens with one, and text passed through untranslated
// next to the Spanish notation.
#include <gtest/gtest.h>

#include <string>

#include "globals.h"
#include "real_sentence.h"

namespace {

constexpr char PRINT_STEMS[] = R"DICT(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "\""
  B pos=0xC8 class=0xC8
  F sel=0x01 gloss=0 num=1 text="\""
entry "("
  B pos=0xD0 class=0xD0
  F sel=0x01 gloss=0 num=1 text="("
entry ")"
  B pos=0xD4 class=0xD4
  F sel=0x01 gloss=0 num=1 text=")"
entry "DOG"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="PERRO"
entry "HE"
  B pos=0x70 class=0x70 gn=0x81 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="E'L"
entry "LETTER"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="CARTA"
entry "MAN"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="HOMBRE"
entry "READS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000002 text="LE"
entry "SEES"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000002 text="V"
entry "SLEEPS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC00000A0 text="DORMIR"
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
)DICT";

class RtrPrintSentenceTest : public ::testing::Test {
 protected:
  void TearDown() override { print_conversion = 0; }
};

TEST_F(RtrPrintSentenceTest, QuotationMarksJoinTheirWordsAndPassTheCapitalOn) {
  kt::RealSentence s("print-quotes", {.stem = PRINT_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  struct {
    const char* english;
    const char* spanish;
  } cases[] = {
      {"The dog sleeps.", "El perro duerme."},
      {"He reads \"the letter\".", "E'l lee \"la carta\"."},
      {"\"The dog sleeps.\"", "\"El perro duerme.\""},
      {"(The dog sleeps.)", "(El perro duerme.)"},
      {"1) The dog sleeps.", "1) El perro duerme."},
  };
  for (const auto& c : cases) EXPECT_EQ(s.translate(c.english), c.spanish) << c.english;
}

// A sentence in capitals is read as the same sentence in lower case would
// be: its unknown words are no proper names for their capitals.
TEST_F(RtrPrintSentenceTest, SentenceInCapitalsTranslatesAsInLowerCase) {
  kt::RealSentence s("print-capitals", {.stem = PRINT_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  EXPECT_EQ(s.translate("He sees the zebras."), "E'l ve los zebras.");
  EXPECT_EQ(s.translate("HE SEES THE ZEBRAS."), "E'L VE LOS ZEBRAS.");
}

// Codes after the last word ride on an empty word of their own, which is no
// word of the sentence: neither its case nor its analysis changes.
TEST_F(RtrPrintSentenceTest, CodesAfterTheLastWordChangeNothing) {
  kt::RealSentence s("print-codes", {.stem = PRINT_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  EXPECT_EQ(s.translate("The Man Sees The Dog"), "El Hombre Ve el Perro");
  EXPECT_EQ(s.translate("The Man Sees The Dog $LS2"), "El Hombre Ve el Perro $$LS2");
}

// A layout code in the text takes effect: "$S3" gives three blanks.
TEST_F(RtrPrintSentenceTest, LayoutCodePrintsItsBlanks) {
  kt::RealSentence s("print-layout", {.stem = PRINT_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  EXPECT_EQ(s.translate("The dog $S3 sleeps."), "El perro     duerme.");
}

TEST_F(RtrPrintSentenceTest, PassedThroughTextKeepsItsApostrophe) {
  kt::RealSentence s("print-passed", {.stem = PRINT_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  print_conversion = PRINT_SPANISH;
  EXPECT_EQ(s.translate("O'Brien sleeps."), "O'Brien duerme.");
  EXPECT_EQ(s.translate("He reads O'Hara."), "\xc9l lee O'Hara.");
  print_conversion = PRINT_SPANISH | PRINT_ACCENTS;
  EXPECT_EQ(s.translate("Jos3e sleeps."), "Jos\xe9 duerme.");
  EXPECT_EQ(s.translate("Z5urich sleeps."), "Z\xfcrich duerme.");
  print_conversion = 0;
  EXPECT_EQ(s.translate("O'Brien sleeps."), "O'Brien duerme.");
}

}  // namespace
