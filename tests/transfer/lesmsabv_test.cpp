// LESMSABV and LEXMSABV: a measure abbreviation's English ending becomes the
// Spanish unit (3IN: 3 PLG).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "real_sentence.h"
#include "transfer/eslextbl.h"

namespace {

struct Measure {
  kt::AaBuilder b;
  uint8_t measure, pipe;
  Measure(const char* text, const char* meaning) {
    measure = b.word(text, 0x20, 0x1D);
    pipe = b.word("PIPE", 0x10);
    b.word(".", 0xCC);
    b.finish();
    // A null meaning leaves the word without a meaning text, a case the routine must accept.
    if (meaning) b.meaning(measure, 0, meaning);
    CW = measure;
  }
  // B198 is null until a main text is set, and a std::string must not be built from a null
  // pointer.
  std::string main() const { return A(measure).B198 ? A(measure).B198 : ""; }
};

// The meaning text picks the value and the word's own ending decides the replacement. 3IN with IN.
// gives 1 and 3 PLG, while 3INCH with the same meaning also gives 1 but keeps its spelling. A
// meaning outside the handled units, such as LB., gives 0 and no main text.
TEST(Lesmsabv, TheUnitOfTheMeaningTextNamesTheSpanishUnit) {
  struct Case {
    const char* text;
    const char* meaning;
    uint8_t value;
    const char* printed;
  };
  const std::vector<Case> cases = {
      {"3IN", "IN.", 1, "3 PLG"},     {"6FT", "FT.", 2, "6 PIES"}, {"5MM", "MM.", 3, "5 MM"},
      {"2CM", "CM.", 4, "2 CM"},      {"7M", "KM.", 5, "7 M"},      {"3INCH", "IN.", 1, "3INCH"},
      {"3IN", "X", 0, ""},            {"3IN", "M.", 0, ""},         {"3IN", "LB.", 0, ""},
  };
  for (const Case& c : cases) {
    Measure m(c.text, c.meaning);
    LESMSABV();
    EXPECT_EQ(A(m.measure)[LXMNG], c.value) << c.text << " " << c.meaning;
    EXPECT_EQ(m.main(), c.printed) << c.text << " " << c.meaning;
  }
}

// DE joins the measure to the noun it modifies, which GGV names. B120 holds the length of that
// text, so it must be 2 here.
TEST(Lesmsabv, AReplacedUnitBeforeANounTakesDe) {
  Measure before_noun("3IN", "IN.");
  A(before_noun.measure)[GGV] = before_noun.pipe;
  LESMSABV();
  EXPECT_STREQ(A(before_noun.measure).B218, "DE");
  EXPECT_EQ(A(before_noun.measure)[B120], 2);

  // 3INCH keeps its English ending, and then no DE is added although the governor is the same.
  Measure kept("3INCH", "IN.");
  A(kept.measure)[GGV] = kept.pipe;
  LESMSABV();
  EXPECT_EQ(A(kept.measure)[B120], 0);
}

// Neither word gets a value: the first has a usable unit but is barred by B106, the second has no
// meaning to read a unit from.
TEST(Lesmsabv, AnIdiomWordOrOneWithoutMeaningIsLeftAlone) {
  Measure idiom("3IN", "IN.");
  A(idiom.measure)[B106] = 0x10;
  LESMSABV();
  EXPECT_EQ(A(idiom.measure)[LXMNG], 0);
  Measure none("3IN", nullptr);
  LESMSABV();
  EXPECT_EQ(A(none.measure)[LXMNG], 0);
  EXPECT_EQ(none.main(), "");
}

// The dictionary gives 3IN the meaning IN. and contains no PLG, so the Spanish unit in the result
// must come from LESMSABV.
constexpr char PIPE_STEMS[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "THE"
  B pos=0x3C class=0x3C
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
entry "3IN"
  B pos=0x20 class=0x1D
  F sel=0x01 gloss=0 num=1 text="IN."
entry "PIPE"
  B pos=0x10 class=0x10
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="TUBO"
)";

TEST(LesmsabvSentence, TheThreeInchPipe) {
  kt::RealSentence s("lesmsabv-pipe", {.stem = PIPE_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  // Words count from 1, so THE is word 1 and the measure is word 2, the one read below after all
  // the steps have run.
  ASSERT_EQ(s.read("The 3in pipe."), 1);
  s.run_all();
  EXPECT_STREQ(A(2).B198, "3 PLG");
  // printed in the case the unit was written in
  std::string spanish = s.printed();
  EXPECT_NE(spanish.find("3 plg"), std::string::npos) << spanish;
  // The main text is stored in capitals in both cases, and it is the typed sentence that decides
  // how it prints. With 3IN typed in capitals the unit stays PLG.
  EXPECT_NE(s.translate("The 3IN pipe.").find("3 PLG"), std::string::npos);
}

}  // namespace
