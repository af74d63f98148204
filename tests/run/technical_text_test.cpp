// Real technical text through the whole engine with the sample dictionaries:
// shell variables, names and identifiers, options, versions and addresses,
// URLs, quotation marks, lists, tables and headings keep what they are, and
// every paragraph of the input stays a paragraph of its own.
#include <gtest/gtest.h>

#include <string>

#include "translation.h"

namespace {

struct Case {
  const char* name;
  const char* english;
  const char* spanish;  // the whole output file (Latin-1)
};

// ctest lists a case by its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case cases[] = {
    // Only the exact "$" code forms are codes; a shell variable is text and
    // sets nothing (translation goes on after it).
    {"DollarWordIsText", "Set $ABORT to one. The dog sleeps.\n", "Set $ABORT a uno.  El perro duerme.\n"},
    {"ShellVariablesKeptAsWritten", "The $HOME and $PATH of the man are new.\n",
     "Los $HOME y los $PATH del hombre son nuevos.\n"},
    {"CodeFormStillACode", "He sleeps $S3 today.\n", "\xc9l duerme     hoy.\n"},
    // Names keep every letter and its case.
    {"NamesKeepTheirLetters", "McGrath and MacDonald read CONTRIBUTING.md, SOCKSv5 and PCIe.\n",
     "McGrath y MacDonald leen CONTRIBUTING.md, SOCKSv5 y PCIe.\n"},
    // A blank line after a bracket ends the paragraph.
    {"ParagraphAfterABracket", "See the manual (chapter two)\n\nThe dog sleeps.\n",
     "Vea el manual (chapter dos)\n\nEl perro duerme.\n"},
    {"OptionsAreOneWord", "He reads -v and --verbose.\n", "\xc9l lee el -v y el --verbose.\n"},
    // Versions and addresses keep their dots; a number swaps its marks.
    {"VersionsAndAddressesKeepTheirDots",
     "The house 192.168.0.1 is new. The door 7.73.0 is red. He sees 3.5 and 1,000 dogs.\n",
     "La casa 192.168.0.1 es nueva.  La puerta 7.73.0 es roja.  \xc9l ve 3,5 y\n1.000 perros.\n"},
    {"VersionCountsNothing", "The 7.73.0 house is new.\n", "La casa 7.73.0 es nueva.\n"},
    {"UrlIsOneWord", "See http://www.example.org/docs/ today.\n", "Vea http://www.example.org/docs/ hoy.\n"},
    {"HyphenJoinedOverAnIndent", "The big-\n     house is old.\n", "La grande-casa es vieja.\n"},
    // Single quotes are quotation marks; a quoted "?" goes on with the sentence.
    {"SingleQuotes", "The 'dog' sleeps.\n", "El 'perro' duerme.\n"},
    {"QuotedQuestionMark", "He says \"why?\" and sleeps.\n", "\xc9l dice \"why?\" y duerme.\n"},
    {"CapitalisedCompoundOpensTheSentence", "Red-green cars are new.\n", "Los coches rojo-verdes son nuevos.\n"},
    // A heading and the steps of a list keep their lines.
    {"HeadingBeforeSteps", "Buying the house\n1. Open the door.\n2. Read the book.\n",
     "Comprar la casa\n1. Abra la puerta.\n2. Lea el libro.\n"},
    // A two-column table: each row a line, each cell a sentence, the gap kept.
    {"TwoColumnTable", "Keys\nCtrl+S  Read the book\nCtrl+O  Open the door\n",
     "Keys\nCtrl+S  Lea el libro\nCtrl+O  Abra la puerta\n"},
    // A heading that ends the input is a heading, as before a blank line.
    {"HeadingAtTheEnd", "Buying the house\n", "Comprar la casa\n"},
    {"HeadingBeforeAParagraph", "Buying the house\n\nThe dog sleeps.\n", "Comprar la casa\n\nEl perro duerme.\n"},
    // A title in title case: its function words in lower case.
    {"TitleCaseFunctionWords", "The House And The Garden\n", "La Casa y el Jard\xedn\n"},
};

class TechnicalText : public ::testing::TestWithParam<Case> {};

TEST_P(TechnicalText, TranslatesWhole) {
  EXPECT_EQ(kt::translate(GetParam().english).output, GetParam().spanish);
}

INSTANTIATE_TEST_SUITE_P(Texts, TechnicalText, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

int paragraphs(const std::string& text) {
  int n = 0;
  bool in_paragraph = false;
  size_t i = 0;
  while (i < text.size()) {
    size_t end = text.find('\n', i);
    if (end == std::string::npos) end = text.size();
    bool blank = text.find_first_not_of(" \t", i) >= end;
    if (!blank && !in_paragraph) ++n;
    in_paragraph = !blank;
    i = end + 1;
  }
  return n;
}

// The msgids of a message catalogue, one per paragraph: whatever a msgid
// ends with (a bracket, a quotation mark, a colon, an option), the output
// has as many paragraphs as the input.
TEST(TechnicalTextRun, EveryMsgidStaysAParagraph) {
  const std::string msgids =
      "Usage: %s [OPTION]... [FILE]...\n\n"
      "The dog sleeps (see the book)\n\n"
      "\"The dog\"\n\n"
      "The cat sleeps [here]\n\n"
      "Read the book:\n\n"
      "--verbose\n\n"
      "{the man}\n\n"
      "'The house'\n\n"
      "The man sleeps.\n";
  kt::Translation t = kt::translate(msgids);
  EXPECT_EQ(paragraphs(msgids), 9);
  EXPECT_EQ(paragraphs(t.output), 9) << t.output;
}

}  // namespace
