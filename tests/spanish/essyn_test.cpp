// The synthesis pass with its dispatch: every class prints its first meaning
// through the default handler until its own handler exists; settled, folded
// and format words keep their texts; "$$$" meanings; the possessive cut.
#include "spanish/essyn.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "aa_builder.h"
#include "real_sentence.h"
#include "failure.h"
#include "globals.h"
#include "spanish/tf.h"
#include "tmalloc.h"

namespace {

bool in_print_area(const char* p) { return p >= print_area && p < print_area_end; }

class EssynTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(tf_alloc_print_area(), 0); }
  void TearDown() override { tf_release_print_area(); }
  // A word of class pos whose first meaning is text (class byte cls).
  AA& word(const char* source, uint8_t pos, const char* text, uint8_t cls = 0) {
    AA& w = s.text_word(source, "OLD");
    w[B1] = pos;
    s.meaning(EOS, 0x40000000u | cls, text);
    return w;
  }
  kt::AaBuilder s{kt::print_defaults};
};

TEST_F(EssynTest, EveryClassPrintsItsFirstMeaning) {
  word("HOWEVER", 0x34, "SIN EMBARGO");  // a sentence adverb
  s.meaning(1, 0, "NO OBSTANTE");
  word("CAT", 0x10, "GATO");
  word("SLEEPS", 0x04, "DORMIR", 3);
  word("WELL", 0x31, "BIEN");  // low bits set: no part of speech
  word(".", 0xCC, ".");
  EXPECT_EQ(essyn(), 0);
  const char* expected[] = {"SIN EMBARGO", "GATO", "DORMIR", "BIEN", "."};
  for (unsigned i = 1; i <= 5; ++i) {
    EXPECT_STREQ(A(i).B198, expected[i - 1]) << i;
    EXPECT_TRUE(in_print_area(A(i).B198)) << i;
    EXPECT_EQ(static_cast<size_t>(A(i)[B60]), std::string(expected[i - 1]).size());
    EXPECT_FALSE(A(i)[B53] & 0x80) << i;
  }
  EXPECT_EQ(A(1).B198, print_area);
}

TEST_F(EssynTest, SettledFoldedAndFormatWordsKeepTheirText) {
  word("ONE", 0x10, "UNO")[B53] |= 0x80;  // text settled by a transfer routine
  word("WILL", 0x08, "QUERER")[B50] |= 0x01;  // folded into its verb
  word("$$LN", 0xE4, "$$LN");                // format marker
  word("CAT", 0x10, "GATO");
  essyn();
  for (unsigned i = 1; i <= 3; ++i) EXPECT_STREQ(A(i).B198, "OLD") << i;
  EXPECT_EQ(A(4).B198, print_area);  // the marker used no bytes of the area
}

TEST_F(EssynTest, WordsWithoutMeaningsAndUntranslatableWordsPrintTheirEnglishText) {
  s.text_word("XYZZY", "OLD")[B1] = 0x10;  // no meaning chain
  word("IBM", 0xE0, "IBM-ES");
  essyn();
  EXPECT_STREQ(A(1).B198, "XYZZY");
  EXPECT_STREQ(A(2).B198, "IBM");
  EXPECT_TRUE(A(1)[B53] & 0x80);
  EXPECT_TRUE(A(2)[B53] & 0x80);
}

TEST_F(EssynTest, PlainModePrintsFirstMeaningsOfEveryClass) {
  word("IBM", 0xE0, "IBM-ES");
  word("$$LN", 0xE4, "$$LN");
  TC = 1;
  essyn();
  EXPECT_STREQ(A(1).B198, "IBM-ES");
  EXPECT_STREQ(A(2).B198, "$$LN");
  EXPECT_TRUE(in_print_area(A(2).B198));
}

TEST_F(EssynTest, LeftOutMeanings) {
  word("THE", 0x10, "$$$");          // a noun: left out, keeps its text
  word("OF", 0x50, "$$$");           // a preposition without A or DE: not closed
  word("TO", 0x50, "$$$")[B43] = 0x80;  // followed by A: its meanings go
  AA& de = word("FROM", 0x50, "$$$");
  de[B156] |= 0x80;
  de.B242 = static_cast<uint8_t*>(tmalloc(160));
  de.B242[4] = 0x02;  // SMC 0x0402: followed by DE
  word("BE", 0x04, "$$$", 69);       // forms given whole by the conjugation
  AA& a = word("AT", 0x6C, "$$$");
  a[B156] |= 0x80;
  a.B242 = static_cast<uint8_t*>(tmalloc(160));
  a.B242[4] = 0x01;  // SMC 0x0401: followed by A
  essyn();
  EXPECT_STREQ(A(1).B198, "OLD");
  EXPECT_TRUE(A(1)[B53] & 0x80);
  EXPECT_STREQ(A(2).B198, "OLD");
  EXPECT_FALSE(A(2)[B53] & 0x80);
  EXPECT_EQ(A(3).B194, nullptr);
  EXPECT_EQ(A(4).B194, nullptr);
  EXPECT_STREQ(A(5).B198, "$$$");
  EXPECT_TRUE(in_print_area(A(5).B198));
  EXPECT_EQ(A(6).B194, nullptr);
}

TEST_F(EssynTest, LeftOutMeaningsPrintNothingWhateverTheHandler) {
  // Adjective, pronoun, adverb, participle, infinitive, -ING form, personal
  // and relative pronoun, number: each keeps its earlier text unclosed.
  const uint8_t classes[] = {0x20, 0x24, 0x28, 0x30, 0x38, 0x3C, 0x48, 0x4C, 0x70, 0x7C, 0xA0};
  for (uint8_t pos : classes) word("OLD", pos, "$$$");
  essyn();
  for (unsigned i = 1; i <= std::size(classes); ++i) {
    EXPECT_STREQ(A(i).B198, "OLD") << std::hex << unsigned(classes[i - 1]);
    EXPECT_TRUE(A(i)[B53] & 0x80) << std::hex << unsigned(classes[i - 1]);
  }
}

TEST_F(EssynTest, PossessiveEndingIsCutFromUntranslatedWords) {
  struct Case {
    const char* meaning;
    char b101;
    uint8_t cls;
    const char* expected;
  } cases[] = {
      {"JOHN'S", 'N', 0, "JOHN"},
      {"JAMES'", 'X', 0, "JAMES"},
      {"JOHN'S", 'A', 0, "JOHN'S"},  // a dictionary meaning
      {"JOHN'S", 'N', 5, "JOHN'S"},  // an inflecting meaning
  };
  for (const auto& c : cases) {
    kt::AaBuilder local{kt::print_defaults};
    AA& w = local.text_word("JOHN'S", "OLD");
    w[B1] = 0x10;
    w[B3] = 0x40;
    w[B101] = static_cast<uint8_t>(c.b101);
    local.meaning(1, c.cls, c.meaning);
    essyn();
    EXPECT_STREQ(A(1).B198, c.expected) << c.meaning << " " << c.b101;
    EXPECT_EQ(static_cast<size_t>(A(1)[B60]), std::string(c.expected).size());
  }
}

TEST_F(EssynTest, MeaningPointersOfAnEarlierSentenceAreNotFollowed) {
  DM stale{};
  DMCUR = DMADJ = DMNOUN = DMVERB = &stale;
  word("CAT", 0x10, "GATO");
  essyn();
  EXPECT_EQ(DMVERB, nullptr);
  EXPECT_EQ(DMADJ, nullptr);
  EXPECT_EQ(DMNOUN, A(1).B194);  // the noun of this sentence
  EXPECT_NE(DMCUR, &stale);
}

TEST_F(EssynTest, FullPrintAreaEndsTheSentenceWithoutWritingPastIt) {
  static int overflows;
  overflows = 0;
  FailureHandler previous = set_failure_handler([](Failure kind) {
    if (kind == Failure::PrintAreaOverflow) ++overflows;
  });
  std::string meaning(200, 'M');
  for (int i = 0; i < 20; ++i) word("LONG", 0x10, meaning.c_str());
  essyn();
  set_failure_handler(previous);
  EXPECT_GE(overflows, 1);
  for (unsigned i = 1; i <= 20; ++i) EXPECT_TRUE(in_print_area(A(i).B198)) << i;
  EXPECT_STREQ(A(14).B198, meaning.c_str());  // 14 words and their NULs fit
}

}  // namespace

// A dictionary made by the tool whose verbs name their conjugation class
// (COMPR, SER) or their verb type (VER, TENER, DORMIR, VOLVER).
constexpr char VERB_STEMS[] = R"(
entry ","
  B pos=0x60 class=0x60
  F sel=0x01 gloss=0 num=1 text=","
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "HE"
  B pos=0x70 class=0x70 gn=0x81 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="E'L"
entry "SEES"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000082 text="VER"
entry "SAW"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x40
  F sel=0x01 gloss=0 num=1 code=0xC0000082 text="VER"
entry "OWNS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000086 text="TENER"
entry "SLEEPS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC00000A0 text="DORMIR"
entry "SLEPT"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x40
  F sel=0x01 gloss=0 num=1 code=0xC00000A0 text="DORMIR"
entry "RETURNS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC000007B text="VOLVER"
entry "BUYS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="COMPR"
entry "BOUGHT"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x40
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="COMPR"
entry "IS"
  B pos=0x40 class=0x40 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000045 text="SER"
)";

TEST(EssynFileTest, FiniteVerbsAreConjugatedByClassAndType) {
  kt::RealSentence s("essyn-verbs", {.stem = VERB_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  EXPECT_EQ(s.translate("He sees, saw, owns, sleeps, slept, returns, buys, bought, is."),
            "E'l ve, vio, tiene, duerme, durmio', vuelve, compra, compro', es.");
}
