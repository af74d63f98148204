// The printer of the translated sentence: the sentence built in output
// order with its case classes, the post-edits, the in-text codes and the
// line printer with its 70-column wrapping.
#include "run/rtrprint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "aa_builder.h"
#include "globals.h"
#include "tmalloc.h"

namespace {

// A stream whose bytes the test can read back.
struct Capture {
  char* data = nullptr;
  size_t size = 0;
  FILE* stream = open_memstream(&data, &size);
  ~Capture() {
    std::fclose(stream);
    std::free(data);
  }
  std::string text() {
    std::fflush(stream);
    return std::string(data, size);
  }
};

// The sentence as rtr_print_output writes it without wrapping.
// What the printer writes unwrapped when it prints the sentence times
// times.
std::string printed_unwrapped(int times) {
  Capture out;
  rtr_printer printer;
  rtr_printer_init(&printer, out.stream);
  int saved = no_wrap;
  no_wrap = 1;
  for (int i = 0; i < times; ++i) rtr_print_output(&printer);
  no_wrap = saved;
  return out.text();
}

// The sentence as printed unwrapped.
std::string printed_sentence() { return printed_unwrapped(1); }

class RtrPrintTest : public ::testing::Test {
 protected:
  kt::AaBuilder s{kt::print_defaults};
};

TEST_F(RtrPrintTest, PrinterWrapsAtSeventyColumns) {
  // Nine words of six letters with their blanks take 63 columns; a last word
  // of seven letters fills the line to exactly 70, one of eight goes to the
  // next line.
  struct Case {
    const char* last;
    std::string expected;
  } cases[] = {
      {"GATITOS", "gatito gatito gatito gatito gatito gatito gatito gatito gatito gatitos\nperro.\n"},
      {"GATITOSS", "gatito gatito gatito gatito gatito gatito gatito gatito gatito\ngatitoss perro.\n"},
  };
  for (const auto& c : cases) {
    kt::AaBuilder local{kt::print_defaults};
    for (int i = 0; i < 9; ++i) local.text_word("KITTEN", "GATITO");
    local.text_word("KITTENS", c.last);
    local.text_word("DOG", "PERRO");
    local.text_word(".", ".");
    Capture out;
    rtr_printer printer;
    rtr_printer_init(&printer, out.stream);
    rtr_print_output(&printer);
    rtr_wrap_print("\n", &printer);
    EXPECT_EQ(out.text(), c.expected) << c.last;
  }
}

TEST_F(RtrPrintTest, SentencesShareLinesTwoBlanksApart) {
  Capture out;
  rtr_printer printer;
  rtr_printer_init(&printer, out.stream);
  s.text_word("ONE", "UNO")[B105] = 2;
  s.text_word("TWO", "DOS");
  s.text_word(".", ".");
  rtr_print_output(&printer);
  {
    kt::AaBuilder second{kt::print_defaults};
    second.text_word("THREE", "TRES")[B105] = 2;
    second.text_word(".", ".");
    rtr_print_output(&printer);
  }
  rtr_wrap_print("\n", &printer);
  EXPECT_EQ(out.text(), "Uno dos.  Tres.\n");
}

TEST_F(RtrPrintTest, WrappedLineNeverStartsWithTheSentenceBlanks) {
  // The first sentence ends in column 69: the two blanks after it do not fit,
  // so they end the line and the next sentence starts in column 0.
  Capture out;
  rtr_printer printer;
  rtr_printer_init(&printer, out.stream);
  for (int i = 0; i < 9; ++i) s.text_word("KITTEN", "GATITO");
  s.text_word("DOG", "PERRO");
  s.text_word(".", ".");
  rtr_print_output(&printer);
  {
    kt::AaBuilder second{kt::print_defaults};
    second.text_word("THREE", "TRES");
    second.text_word(".", ".");
    rtr_print_output(&printer);
  }
  rtr_wrap_print("\n", &printer);
  EXPECT_EQ(out.text(),
            "gatito gatito gatito gatito gatito gatito gatito gatito gatito perro.\ntres.\n");
}

// A word longer than a line stands on a line of its own; one of exactly 70
// characters fills a line of its own.
TEST_F(RtrPrintTest, LongWordStandsOnALineOfItsOwn) {
  for (size_t n : {size_t{70}, size_t{71}, size_t{75}}) {
    kt::AaBuilder local{kt::print_defaults};
    std::string word(n, 'X');
    local.text_word("A", "UNA");
    local.text_word("B", word.c_str());
    local.text_word("C", "COSA");
    Capture out;
    rtr_printer printer;
    rtr_printer_init(&printer, out.stream);
    rtr_print_output(&printer);
    rtr_wrap_print("\n", &printer);
    EXPECT_EQ(out.text(), "una\n" + std::string(n, 'x') + "\ncosa\n") << n;
  }
}

TEST_F(RtrPrintTest, NoWrapWritesTheSentenceWithoutLineEndAndKeepsSentencesApart) {
  for (int i = 0; i < 15; ++i) s.text_word("WORD", "PALABRA");
  std::string expected;
  for (int i = 0; i < 15; ++i) expected += i ? " palabra" : "palabra";
  EXPECT_EQ(printed_unwrapped(2), expected + "  " + expected);
}

TEST_F(RtrPrintTest, OutputFollowsTheOrderOfPositions) {
  s.text_word("RED", "ROJO");
  s.text_word("CAR", "COCHE");
  A(1)[B193] = 2;  // position 1 prints word 2
  A(2)[B193] = 1;
  EXPECT_EQ(printed_sentence(), "coche rojo");
}

// Case classes decided while the sentence is built.
TEST_F(RtrPrintTest, CapitalOfTheFirstWordMovesToTheFirstPrintedText) {
  AA& the = s.text_word("THE", "");  // prints nothing
  the[B105] = 2;
  s.text_word("$$LN", "$$LN");  // prints only a code
  s.text_word("CAT", "GATO");
  s.text_word(".", ".");
  EXPECT_EQ(printed_sentence(), "\n Gato.");
}

TEST_F(RtrPrintTest, CaseClassesOfTheTexts) {
  struct Case {
    const char* name;
    const char* before;
    const char* main;
    uint8_t b105, b170, b101, pos, bpq, sentence_case;
    char source;
    const char* expected;
  } cases[] = {
      {"source all capitals", "", "NASA", 3, 0, 0, 0x10, 0, 0, 'E', "una NASA"},
      {"noun BPQ 19 keeps no capitals", "", "CASA", 3, 0, 0, 0x10, 19, 0, 'E', "una casa"},
      {"main class from B170", "", "CASA", 0, 0x03, 0, 0x10, 0, 0, 'E', "una CASA"},
      {"proper noun keeps its source case", "", "CASA", 0x12, 0, 0, 0x10, 0, 0, 'E', "una Casa"},
      {"before-text class from B170", "EL", "GATO", 0, 0x20, 0, 0x10, 0, 0, 'E', "una El gato"},
      {"sentence in capitals", "EL", "GATO", 0, 0, 0, 0x10, 0, 3, 'E', "UNA EL GATO"},
      {"title case sentence: its function words in lower case", "EL", "GATO", 0, 0, 0, 0x10, 0, 2, 'E', "Una el Gato"},
      {"German title case not forced", "EL", "GATO", 0, 0, 0, 0x10, 0, 2, 'G', "una el gato"},
      {"not-found word keeps its source case", "", "XYZZY", 2, 0, 'N', 0x10, 0, 0, 'E', "una Xyzzy"},
  };
  for (const auto& c : cases) {
    kt::AaBuilder local{kt::print_defaults};
    local.text_word("A", "UNA");  // record 1 without case: no capital pending
    AA& w = local.text_word("WORD", c.main);
    w.B218 = tmalloc_strdup(c.before);
    w[B105] = c.b105;
    w[B170] = c.b170;
    w[B101] = c.b101;
    w[B1] = c.pos;
    w[B8] = c.bpq;
    sentence_case = c.sentence_case;
    source_language = c.source;
    EXPECT_EQ(printed_sentence(), c.expected) << c.name;
  }
}

TEST_F(RtrPrintTest, NumbersAndBracketsPrintWithoutCapital) {
  s.text_word("1990", "1990")[B105] = 2;
  s.text_word("(", "(");
  s.text_word("YEAR", "AN~O");
  EXPECT_EQ(printed_sentence(), "1990 (an~o");
}

TEST(RtrWordCodes, CasePrefixesBecomePrintedCase) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"C$CASA", "Casa"},
      {"CC$ONU Y LA CC$OTAN", "ONU y la OTAN"},
      {"C$2ARBOL", "2Arbol"},
      {"C$N~ANDU' GRANDE", "N~andu' grande"},
      {"$$LN2 CASA", "$$LN2 casa"},
      {"LA $$ETCASA", "la casa"},
      {"\xC1RBOL", "\xC1rbol"},
      // A 'C' before a marked capital is a letter: every word keeps its
      // letters and their case.
      {"C$MCC$GRATH C$MACC$DONALD MACC$OC$S", "McGrath MacDonald macOS"},
      {"C$PC$CC$IE C$SC$OC$CC$KC$SV5 C$CC$DS", "PCIe SOCKSv5 CDs"},
      {"CC$MCC$GRATH X-CC$RAY", "MCGRATH x-RAY"},
  };
  for (const auto& c : cases) {
    std::string t = c.in;
    rtr_word_codes(t);
    EXPECT_EQ(t, c.out) << c.in;
  }
}

// Inside a word the walk copies up to the next blank, 'C' or brace at once:
// a prefix, a Russian "C$$" or a brace in the middle of a word still counts.
TEST(RtrWordCodes, CodesInsideAWord) {
  struct Case {
    char source;
    const char* in;
    const char* out;
  } cases[] = {
      {'E', "ARCO IRIS", "arco iris"},       {'E', "ABC$DE FC$$X", "abDe f$x"},
      {'E', "CC$ABcD EF", "ABcD ef"},        {'E', "X$$Y $$ZW", "x$$y $$ZW"},
      {'H', "AB}CD EF{GH IJ", "abCD EFgh ij"}, {'R', "C$$A XC$$Y", "$a x$y"},
  };
  const char saved = source_language;
  for (const auto& c : cases) {
    source_language = c.source;
    std::string t = c.in;
    rtr_word_codes(t);
    EXPECT_EQ(t, c.out) << c.source << ' ' << c.in;
  }
  source_language = saved;
}

TEST(RtrWordCodes, NotFoundMarkerReplacesTheCode) {
  char* saved = nfw_marker;
  std::string t = "EL $$NTXYZ";
  nfw_marker = nullptr;
  rtr_word_codes(t);
  EXPECT_EQ(t, "el xyz");
  char star[] = "*";
  nfw_marker = star;
  t = "EL $$NTXYZ";
  rtr_word_codes(t);
  EXPECT_EQ(t, "el *xyz");
  // In place: a marker that makes the text too long leaves it unchanged.
  char longer[] = "<not found>";
  nfw_marker = longer;
  char buffer[12] = "$$NTXYZ";
  EXPECT_FALSE(rtr_word_codes(buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "$$NTXYZ");
  nfw_marker = saved;
}

TEST_F(RtrPrintTest, NotFoundWordsCarryTheMarker) {
  char star[] = "*";
  nfw_marker = star;
  s.text_word("THE", "EL");
  s.text_word("FROB", "FROB")[B101] = 'N';
  s.text_word("7", "7")[B101] = 'N';  // numbers are not marked
  EXPECT_EQ(printed_sentence(), "el *frob 7");
}

TEST_F(RtrPrintTest, CapitalisedAppendKeepsInnerPrefixesInCapitals) {
  std::string buffer;
  rtr_append_cased("C$NEW C$YORK", buffer, 3);
  EXPECT_EQ(buffer, "CC$NEW CC$YORK");
  buffer.clear();
  rtr_append_cased("C$MCC$GRATH C$CC$DS", buffer, 3);
  rtr_word_codes(buffer);
  EXPECT_EQ(buffer, "MCGRATH CDS");
  buffer.clear();
  rtr_append_cased("CASA", buffer, 2);
  rtr_append_cased("C$LUNA", buffer, 2);
  rtr_append_cased("$$LN", buffer, 2);
  rtr_append_cased("$$$", buffer, 2);
  EXPECT_EQ(buffer, "C$CASAC$LUNA$$LN");
  buffer.clear();
  rtr_append_cased("A\nB\nC", buffer, 0);
  EXPECT_EQ(buffer, "A@B\nC");
}

TEST(RtrPostEdits, BlanksPunctuationAndCodes) {
  struct Case {
    void (*edit)(std::string&);
    const char* in;
    const char* out;
  } cases[] = {
      {rtr_tidy_blanks, ", A   B  C ", "A B C"},
      {rtr_tidy_blanks, "A     B    C", "A B C"},
      {rtr_tidy_blanks, "A , , B , . C , ? D , )", "A , B . C ? D )"},
      {rtr_tidy_blanks, "A $$$ B", "A B"},
      {rtr_tidy_punct, "( A , B ; C : D ! E ? F . )", "(A, B; C: D! E? F.)"},
      {rtr_tidy_punct, "A \x0E!\x0F B \x0E,\x0F C \x0Ex\x0F", "A\x0E!\x0F B\x0E,\x0F C \x0Ex\x0F"},
      {rtr_expand_codes, "A $$SP3 B", "A     B"},
      {rtr_expand_codes, "A $$SP B", "A   B"},
      {rtr_expand_codes, "A$$SP0 B", "AB"},
      {rtr_expand_codes, "A $$SP95 B", "A B"},
      {rtr_expand_codes, "A $$TAB2 B", "A \t\t B"},
      {rtr_expand_codes, "A. $$LN B", "A.\n B"},
      {rtr_expand_codes, "A $$SCFOO B $$ABX C", "A B C"},
      {rtr_expand_codes, "$$&TEST00001-0 EL GATO", "EL GATO"},
      {rtr_expand_codes, "A \nB", "A\nB"},
      {rtr_expand_codes, "COST $5 $$XY", "COST $5 $$XY"},
  };
  for (const auto& c : cases) {
    std::string t = c.in;
    c.edit(t);
    EXPECT_EQ(t, c.out) << c.in;
  }
}

// The opening mark goes before the first word of the question (or of its
// marked clause), after opening quotation marks and brackets; clause marks
// never print.
TEST(RtrPostEdits, OpeningMarksOfQuestionsAndExclamations) {
  const std::pair<const char*, const char*> cases[] = {
      {"Ella duerme?", "\xBF" "Ella duerme?"},
      {"\"(Ella duerme?)\"", "\"(\xBF" "Ella duerme?)\""},
      {"Ella duerme!", "\xA1" "Ella duerme!"},
      {"Cuando duerme, \x01lee?", "Cuando duerme, \xBFlee?"},
      {"Cuando duerme, \x01lee.", "Cuando duerme, lee."},
      {"\nElla duerme?\n", "\n\xBF" "Ella duerme?\n"},
      {"?", "?"},
      {"Duerme? Lee.", "Duerme? Lee."},
  };
  for (const auto& [in, out] : cases) {
    std::string t = in;
    rtr_open_marks(t);
    EXPECT_EQ(t, out) << in;
  }
}

TEST(RtrReplaceAll, InsertedTextIsNotScannedAgain) {
  std::string t = "AAA";
  rtr_replace_all(t, "A", "AA");
  EXPECT_EQ(t, "AAAAAA");
  rtr_replace_all(t, "", "X");
  EXPECT_EQ(t, "AAAAAA");
  // A replacement that is part of the text itself is taken as it stood.
  t = "B-C--D";
  rtr_replace_all(t, "--", std::string_view(t).substr(0, 1));
  EXPECT_EQ(t, "B-CBD");

  char fits[8] = "A-B";
  EXPECT_TRUE(rtr_replace_all(fits, sizeof fits, "-", "--"));
  EXPECT_STREQ(fits, "A--B");
  char tight[] = "A-B-C";
  EXPECT_FALSE(rtr_replace_all(tight, "-", "--"));  // would grow past the text
  EXPECT_STREQ(tight, "A-B-C");
  EXPECT_TRUE(rtr_replace_all(tight, "-", ""));
  EXPECT_STREQ(tight, "ABC");
}

// The replacement finds what std::string::find finds, also for texts that
// begin with a blank (sought by their second character) at the first and
// last places of the text and where matches overlap.
TEST(RtrReplaceAll, FindsWhatFindFinds) {
  const std::pair<const char*, const char*> cases[] = {
      {" .", "."},      {" . ", ".  "}, {"   ", " "},  {"  ", " "}, {" ", "_"},  {"( ", "("},
      {" $$$", ""},     {"$$$ ", ""},   {"A", "AA"},  {", ,", ","},
  };
  const char* texts[] = {"", " ", ".", " .", ". .", "A .  . .", "    ", "     A", "A  ", "( ( A", " $$$ $$$ B",
                         ", , , ,", " A. .", "A  .  ."};
  for (const auto& [from, to] : cases) {
    for (const char* text : texts) {
      std::string expected = text;
      std::string_view f(from);
      for (size_t at = expected.find(f); at != std::string::npos; at = expected.find(f, at + std::strlen(to)))
        expected.replace(at, f.size(), to);
      std::string t = text;
      rtr_replace_all(t, from, to);
      EXPECT_EQ(t, expected) << '"' << text << "\" with \"" << from << '"';
    }
  }
}

TEST_F(RtrPrintTest, LineCodesEndTheOutputLine) {
  s.text_word("ONE", "UNO");
  s.text_word(".", ".");
  s.text_word("$$LN", "$$LN");
  s.text_word("TWO", "DOS");
  Capture out;
  rtr_printer printer;
  rtr_printer_init(&printer, out.stream);
  rtr_print_output(&printer);
  rtr_wrap_print("\n", &printer);
  EXPECT_EQ(out.text(), "uno.\ndos\n");
}

TEST_F(RtrPrintTest, GlossModePrintsEachSourceWordWithItsTexts) {
  gloss_output = 1;
  s.text_word("THE", "EL");
  s.text_word("CAT", "GATO")[B135] = 1;
  EXPECT_EQ(printed_sentence(), "the {{el }}cat {#gato }}");
}

TEST_F(RtrPrintTest, PrintStepWritesOutputConsoleAndPlainText) {
  s.text_word("ONE", "UNO")[B105] = 2;
  s.text_word(".", ".");
  Capture out, console, top;
  rtr_printer output_printer, console_printer;
  rtr_printer_init(&output_printer, out.stream);
  rtr_printer_init(&console_printer, console.stream);
  rtrprint(&output_printer, &console_printer, top.stream);
  EXPECT_EQ(console.text(), "Uno.\n");
  EXPECT_EQ(top.text(), "C$UNO .\n");
  rtr_wrap_print("\n", &output_printer);
  EXPECT_EQ(out.text(), "Uno.\n");
  EXPECT_STREQ(target_text, "Uno.");

  debug_options = 0x200;  // no console copy
  rtrprint(&output_printer, &console_printer, nullptr);
  EXPECT_EQ(console.text(), "Uno.\n");

  interactive_mode = 2;  // unwrapped, after the pending line
  sentence_split = 1;
  rtrprint(&output_printer, &console_printer, nullptr);
  EXPECT_EQ(out.text(), "Uno.\nUno.  Uno. ");
}

TEST_F(RtrPrintTest, OutputConversionHookSeesEveryWrittenText) {
  RtrConvertFn saved = rtr_output_convert;
  rtr_output_convert = [](char* text, size_t) -> char* {
    for (char* p = text; *p; ++p)
      if (*p == '~') *p = '#';
    return text;
  };
  s.text_word("YEAR", "AN~O");
  Capture out;
  rtr_printer printer;
  rtr_printer_init(&printer, out.stream);
  rtr_print_output(&printer);
  rtr_wrap_print("\n", &printer);
  rtr_output_convert = saved;
  EXPECT_EQ(out.text(), "an#o\n");
}

}  // namespace
