// Whole sentences through the passes and the printer, with a small
// dictionary built by the tool: quotation marks and brackets, the capital
// of a sentence that opens with one, and text passed through untranslated
// next to the Spanish notation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "globals.h"
#include "real_sentence.h"
#include "test_paths.h"
#include "translation.h"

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

// ---- whole texts with the sample dictionaries --------------------------------

namespace {

// The output file of a translation of text with the sample dictionaries
// (Latin-1 unless args name another character set), and the console copy
// when through the host. The converter is found beside the engine.
struct SampleRun {
  std::string output, console;
};

SampleRun sample_run(const std::string& text, std::vector<std::string> args = {}, bool host = false) {
  const char* old = std::getenv("PATH");
  const std::string saved = old ? old : "";
  setenv("PATH", (kt::binary_dir() + ":" + saved).c_str(), 1);
  kt::Translation t = host ? kt::translate_with_host(text, {.args = std::move(args)})
                           : kt::translate(text, {.args = std::move(args)});
  setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(t.result, host ? 0 : 1) << t.messages;
  return {t.output, t.printed};
}

std::string sample_output(const std::string& text, std::vector<std::string> args = {}) {
  return sample_run(text, std::move(args)).output;
}

struct TextCase {
  const char* english;
  const char* spanish;
};

void expect_each(const TextCase* begin, const TextCase* end, std::vector<std::string> args = {}) {
  for (const TextCase* c = begin; c != end; ++c) EXPECT_EQ(sample_output(c->english, args), c->spanish) << c->english;
}

}  // namespace

// The printer wraps at 70 columns and never cuts a word: a word longer than
// a line (a URL) stands whole on a line of its own, and the paragraph after
// it follows one blank line on, as after any other line.
TEST(RtrPrintText, AWordLongerThanALineIsNeverCut) {
  const std::string url = "https://example.org/projects/documentation/manuals/printing/chapter-seven/index.html";
  EXPECT_EQ(sample_output("He sees " + url + " today.\n"), "\xC9l ve\n" + url + "\nhoy.\n");
  EXPECT_EQ(sample_output("He sees " + url + ".\n\nHe sleeps.\n"), "\xC9l ve\n" + url + ".\n\n\xC9l duerme.\n");
}

// A layout code prints what it printed before the printer took the source
// of codes as their text: a tab, line feeds, nothing for "$P"; only the
// blank codes print their blanks ("$S3" three, "$S95" none, and the words
// around it stay one blank apart). A "$" word that is no exact code form
// ("$SCA") is text, and the full stop after it stays on the sentence.
TEST(RtrPrintText, LayoutCodesPrintTheirLayoutNotTheirSource) {
  const TextCase cases[] = {
      {"He sleeps $T in the garden.\n", "\xC9l duerme \t en el jard\xEDn.\n"},
      {"He sleeps $T3 in the garden.\n", "\xC9l duerme \t\t\t en el jard\xEDn.\n"},
      {"He sleeps $P in the garden.\n", "\xC9l duerme  en el jard\xEDn.\n"},
      {"He sleeps $L2 in the garden.\n", "\xC9l duerme\n\nen el jard\xEDn.\n"},
      {"He sleeps $S3 in the garden.\n", "\xC9l duerme     en el jard\xEDn.\n"},
      {"He sleeps $S95 in the garden.\n", "\xC9l duerme en el jard\xEDn.\n"},
      {"He sleeps $SCA .\n", "\xC9l duerme $SCA.\n"},
  };
  expect_each(std::begin(cases), std::end(cases));
}

// Control bytes of the input are read as blanks: none of them acts as one
// of the printer's own marks.
TEST(RtrPrintText, ControlBytesOfTheInputAreBlanks) {
  const TextCase cases[] = {
      {"The dog\x0E sleeps in the garden.\n", "El perro duerme en el jard\xEDn.\n"},
      {"O'Brien\x0F sleeps.\n", "O'Brien duerme.\n"},
      {"The dog\x01 sleeps\x0B in the garden.\n", "El perro duerme en el jard\xEDn.\n"},
  };
  expect_each(std::begin(cases), std::end(cases));
}

// A punctuation mark joins the word before it, also one passed through
// untranslated; a closing quotation mark after a verb takes back every
// blank before it.
TEST(RtrPrintText, PunctuationJoinsTheWordBefore) {
  const TextCase cases[] = {
      {"He sleeps!\n", "\xA1\xC9l duerme!\n"},
      {"He said \"he sleeps\".\n", "\xC9l dijo que \"\xE9l duerme\".\n"},
  };
  expect_each(std::begin(cases), std::end(cases));
}

// A question opens with its mark before its first word, after an opening
// quotation mark; a question clause after a comma opens where the passes
// mark its start, else the sentence does. The mark is in the output's
// character set.
TEST(RtrPrintText, QuestionsAndExclamationsOpenWithTheirMarks) {
  const TextCase latin1[] = {
      {"Does she sleep?\n", "\xBF" "Ella duerme?\n"},
      {"\"Does she sleep?\"\n", "\"\xBF" "Ella duerme?\"\n"},
      {"Where is the dog?\n", "\xBF" "D\xF3nde est\xE1 el perro?\n"},
      {"When she sleeps, does he read?\n", "Cuando ella duerme, \xBFlee \xE9l?\n"},
      {"She sleeps, but does he sleep?\n", "\xBF" "Ella duerme, pero \xE9l duerme?\n"},
      {"The man works!\n", "\xA1" "El hombre trabaja!\n"},
      {"The man works.\n", "El hombre trabaja.\n"},
  };
  expect_each(std::begin(latin1), std::end(latin1));
  const TextCase utf8[] = {{"Does she sleep?\n", "\xC2\xBF" "Ella duerme?\n"}};
  expect_each(std::begin(utf8), std::end(utf8), {"-Outf-8"});
  const TextCase notation[] = {{"Where is the dog?\n", "\xBF" "Do'nde esta' el perro?\n"}};
  expect_each(std::begin(notation), std::end(notation), {"-Okelspat"});
}

// With the input's character set named, a digit and a letter of the text
// stay as they were; only the accent codes that the conversion wrote come
// back as letters.
TEST(RtrPrintText, OnlyTheConversionsAccentCodesComeBackAsLetters) {
  const TextCase cases[] = {
      {"He sleeps in room 2A.\n", "\xC9l duerme en el room 2A.\n"},
      {"He sleeps in room 1C.\n", "\xC9l duerme en el room 1C.\n"},
      {"He sleeps in room B3E.\n", "\xC9l duerme en el room B3E.\n"},
      {"Jos\xE9 sleeps in room 3\xE9.\n", "Jos\xE9 duerme en el room 3\xE9.\n"},
  };
  expect_each(std::begin(cases), std::end(cases), {"-Ilatin1"});
  // The same through the converter, from UTF-8.
  const TextCase utf8[] = {{"Jos\xC3\xA9 sleeps in room 2A.\n", "Jos\xE9 duerme en el room 2A.\n"}};
  expect_each(std::begin(utf8), std::end(utf8), {"-Iutf-8"});
}

// Sentences stand two blanks apart and no line ends in blanks, also
// without the output conversion; the parts of a sentence cut for its
// length join with one blank, wrapped or not.
TEST(RtrPrintText, BlanksBetweenSentencesAndAtLineEnds) {
  std::string six;
  for (int i = 0; i < 6; ++i) six += "The dog sleeps in the garden.\n";
  EXPECT_EQ(sample_output(six, {"-Okelspat"}),
            "El perro duerme en el jardi'n.  El perro duerme en el jardi'n.  El\n"
            "perro duerme en el jardi'n.  El perro duerme en el jardi'n.  El perro\n"
            "duerme en el jardi'n.  El perro duerme en el jardi'n.\n");
  const std::string cut =
      "$$&TEST00001-1 C$THE DOG SLEEPS IN THE GARDEN ,\n$$&TEST00002-40+ AND THE CAT SLEEPS .\n"
      "$$&TEST00003-60 C$SHE SLEEPS .\n";
  for (const char* wrap : {"-i2", "-W"}) {
    std::vector<std::string> args{"-i2"};
    if (std::string(wrap) == "-W") args.push_back("-W");
    EXPECT_EQ(sample_output(cut, args), "El perro duerme en el jard\xEDn, y el gato duerme.  Ella duerme.\n") << wrap;
  }
}

// With UTF-16 output the file is UTF-16 and the console copy, printed a
// piece at a time, UTF-8.
TEST(RtrPrintText, ConsoleOfWideOutputIsUtf8) {
  SampleRun r = sample_run("He sleeps.\n", {"-Outf-16"}, true);
  EXPECT_EQ(r.console.substr(0, r.console.find("Running")), "\xC3\x89l duerme.\n");
  EXPECT_EQ(r.output, std::string("\xFF\xFE\xC9\0l\0 \0d\0u\0e\0r\0m\0e\0.\0\n\0", 24));
}
