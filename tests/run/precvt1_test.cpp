// Golden texts of the pre-conversion: raw text in, intermediate text out.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "globals.h"
#include "run/precvt.h"
#include "text_streams.h"

namespace {

class PrecvtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sentence_case_preset = 0;
    precvt_reset();
  }
  void TearDown() override {
    sentence_case_preset = 0;
    precvt_reset();
  }
};

struct Golden {
  const char* name;
  const char* raw;
  const char* pre;
};

// ctest lists a case by its name.
void PrintTo(const Golden& c, std::ostream* os) { *os << c.name; }

const Golden goldens[] = {
    {"OneSentence", "The cat sleeps.", "$$&TEST00001-5 C$THE CAT SLEEPS .\n"},
    {"OneSentenceWithLineEnd", "The cat sleeps.\n", "$$&TEST00001-5 C$THE CAT SLEEPS .\n"},
    {"TwoSentences", "The cat sleeps. The dog runs.",
     "$$&TEST00001-5 C$THE CAT SLEEPS .\n$$&TEST00002-21 C$THE DOG RUNS .\n"},
    {"TitleKeepsItsFullStop", "Mr. Smith came home.", "$$&TEST00001-11 C$MR. C$SMITH CAME HOME .\n"},
    {"NumberAbbreviationKeepsItsFullStop", "See Fig. 3 now.", "$$&TEST00001-5 C$SEE C$FIG. 3 NOW .\n"},
    {"TwoBlanksEndTheSentence", "It is done.  the end",
     "$$&TEST00001-4 C$IT IS DONE .\n$$&TEST00002-18 THE END\n"},
    {"LowerCaseNextWordContinues", "It is done. the end", "$$&TEST00001-4 C$IT IS DONE. THE END\n"},
    {"BlankLineIsACodeLine", "First line.\n\nSecond para.",
     "$$&TEST00001-7 C$FIRST LINE .\n$$&TEST00002-14 $$LN2\n$$&TEST00003-21 C$SECOND PARA .\n"},
    {"BlankLineWithCrLf", "First line.\r\n\r\nSecond para.",
     "$$&TEST00001-7 C$FIRST LINE .\n$$&TEST00002-16 $$LN2\n$$&TEST00003-23 C$SECOND PARA .\n"},
    {"BlankLinesAfterAWordEndTheLine", "word\n\n\nnext", "$$&TEST00001-8 WORD $$LN3\n$$&TEST00002-12 NEXT\n"},
    {"LineBreakInsideASentence", "The cat\nsleeps.", "$$&TEST00001-5 C$THE CAT SLEEPS .\n"},
    {"HyphenAtLineEndIsJoined", "a hyphen-\nated word", "$$&TEST00001-3 A HYPHEN-ATED WORD\n"},
    {"QuotationMarks", "He said \"Stop.\" Then he left.",
     "$$&TEST00001-4 C$HE SAID \" C$STOP . \"\n$$&TEST00002-22 C$THEN HE LEFT .\n"},
    {"Brackets", "(See the note.) It ends [here].",
     "$$&TEST00001-6 ( C$SEE THE NOTE . )\n$$&TEST00002-20 C$IT ENDS [ HERE ] .\n"},
    {"BracketInsideTheWord", "f(x) is fine", "$$&TEST00001-6 F(X) IS FINE\n"},
    {"Ellipsis", "Wait... What now", "$$&TEST00001-14 C$WAIT ...\n$$&TEST00002-14 C$WHAT NOW\n"},
    {"DashesSetApart", "a well--known fact", "$$&TEST00001-3 A WELL -- KNOWN FACT\n"},
    {"CapitalsMarked", "Call NASA and McDonald today.",
     "$$&TEST00001-6 C$CALL CC$NASA AND C$MCC$DONALD TODAY .\n"},
    {"AccentPairCapital", "an 3Arbol grows", "$$&TEST00001-4 AN C$3ARBOL GROWS\n"},
    {"DottedNames", ".NET and .net and .Net", "$$&TEST00001-6 CC$$$ETNET AND $$ETNET AND C$$$ETNET\n"},
    {"ListMarkersAtLineStart", "1. First item\n2) Second",
     "$$&TEST00001-4 1. C$FIRST ITEM $$LN\n$$&TEST00002-18 2) C$SECOND\n"},
    // A heading before the steps of a list, and each step, keep their lines.
    {"HeadingAndStepsKeepTheirLines", "Printing a document\n1. Open the document.\n- Close it.\n",
     "$$&TEST00001-10 C$PRINTING A DOCUMENT $$LN\n$$&TEST00002-24 1. C$OPEN THE DOCUMENT . $$LN\n"
     "$$&TEST00003-45 - C$CLOSE IT .\n"},
    // A number that opens a line inside a sentence is no list marker.
    {"NumberAtALineStartInsideASentence", "added under section\n7.  This works.",
     "$$&TEST00001-7 ADDED UNDER SECTION 7. C$THIS WORKS .\n"},
    // Each cell of a two-column table starts a sentence; a gap wider than
    // the two blanks between sentences keeps its blanks.
    {"TableRowsKeepTheirLinesAndGaps", "Keys\nCtrl+S  Save the file\nCtrl+O  Open\n",
     "$$&TEST00001-6 C$KEYS $$LN\n$$&TEST00002-13 C$CTRL+C$S\n$$&TEST00003-19 C$SAVE THE FILE $$LN\n"
     "$$&TEST00004-35 C$CTRL+C$O\n$$&TEST00005-41 C$OPEN $$LN0\n"},
    {"WideTableGap", "x   Save\ny   Open", "$$&TEST00001-3 X $$SP0\n$$&TEST00002-10 C$SAVE $$LN\n$$&TEST00003-12 Y $$SP0\n$$&TEST00004-18 C$OPEN\n"},
    {"TabTableGap", "x\tSave\ny\tOpen", "$$&TEST00001-3 X\n$$&TEST00002-8 C$SAVE $$LN\n$$&TEST00003-10 Y\n$$&TEST00004-14 C$OPEN\n"},
    // Two blanks after full stops on following lines are no table.
    {"SentenceGapsAreNoTable", "It is done.  The cat\nsleeps.  The man walks.\n",
     "$$&TEST00001-4 C$IT IS DONE .\n$$&TEST00002-18 C$THE CAT SLEEPS .\n$$&TEST00003-35 C$THE MAN WALKS .\n"},
    // A heading that ends the input ends as one before a blank line does.
    {"HeadingAtTheEnd", "Buying the house\n", "$$&TEST00001-8 C$BUYING THE HOUSE $$LN0\n"},
    // A blank line ends a paragraph whatever its last token.
    {"BlankLineAfterABracket", "See the manual (chapter two)\n\nThe dog sleeps.",
     "$$&TEST00001-5 C$SEE THE MANUAL ( CHAPTER TWO ) $$LN2\n$$&TEST00002-35 C$THE DOG SLEEPS .\n"},
    {"BlankLineAfterAQuote", "He said \"stop\"\n\nThe end.",
     "$$&TEST00001-4 C$HE SAID \" STOP \" $$LN2\n$$&TEST00002-21 C$THE END .\n"},
    // A "?" or ":" inside quotation marks goes on with the sentence, but a
    // blank line still ends it.
    {"QuotedMarksGoOn", "He says \"why?\" and 'Notes: one' now.",
     "$$&TEST00001-4 C$HE SAYS \" WHY ? \" AND ' C$NOTES : ONE ' NOW .\n"},
    {"QuotedMarkBeforeACapital", "He says \"Why?\" The end.",
     "$$&TEST00001-4 C$HE SAYS \" C$WHY ? \"\n$$&TEST00002-20 C$THE END .\n"},
    {"OpenQuoteAtAParagraphEnd", "\"Usage:\n\nThe end.", "$$&TEST00001-10 \" C$USAGE : $$LN2\n$$&TEST00002-14 C$THE END .\n"},
    {"HyphenJoinedOverAnIndent", "a hyphen-\n    ated word", "$$&TEST00001-3 A HYPHEN-ATED WORD\n"},
    {"DollarWordsAreTextButCodesStay", "Set $HOME and $PATH, then $L2 ends.",
     "$$&TEST00001-5 C$SET CC$$HOME AND CC$$PATH , THEN $$LN2\n$$&TEST00002-36 ENDS .\n"},
    {"OptionsAndUrlsAreOneWord", "Use -D and --x=value, see http://x.org/a/. Next",
     "$$&TEST00001-5 C$USE CC$-D AND --X=VALUE , SEE HTTP://X.ORG/A/ .\n$$&TEST00002-48 C$NEXT\n"},
    {"RawCodes", "$S $P new $L x",
     "$$&TEST00001-4 $$SP1\n$$&TEST00002-7 $$PP\n$$&TEST00003-11 NEW $$LN\n$$&TEST00004-15 X\n"},
    {"EmptyInput", "", "\n"},
};

class PrecvtGolden : public PrecvtTest, public ::testing::WithParamInterface<Golden> {};

TEST_P(PrecvtGolden, WritesTheIntermediateText) {
  EXPECT_EQ(kt::precvt_text(GetParam().raw), GetParam().pre);
}

INSTANTIATE_TEST_SUITE_P(Texts, PrecvtGolden, ::testing::ValuesIn(goldens),
                         [](const auto& info) { return std::string(info.param.name); });

std::string words(int n, const char* word) {
  std::string text;
  for (int i = 0; i < n; ++i) text += std::string(i ? " " : "") + word;
  return text;
}

// The tokens after the header of every line.
std::vector<int> tokens_per_line(const std::string& pre) {
  std::vector<int> counts;
  size_t start = 0;
  while (start < pre.size()) {
    size_t end = pre.find('\n', start);
    std::string line = pre.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    int n = 0;
    for (size_t i = 0; i < line.size(); ++i)
      if (line[i] == ' ') ++n;
    counts.push_back(n);
  }
  return counts;
}

// The printer reads the count of a blank-line code as two digits below 90:
// a longer run of blank lines is written as the most it reads.
TEST_F(PrecvtTest, ARunOfBlankLinesCountsAtMost89) {
  EXPECT_EQ(kt::precvt_text("word" + std::string(89, '\n') + "next"),
            "$$&TEST00001-94 WORD $$LN89\n$$&TEST00002-98 NEXT\n");
  EXPECT_EQ(kt::precvt_text("word" + std::string(100000, '\n') + "next"),
            "$$&TEST00001-100005 WORD $$LN89\n$$&TEST00002-100009 NEXT\n");
}

TEST_F(PrecvtTest, LineBreaksAfter120Tokens) {
  std::string pre = kt::precvt_text(words(125, "w"));
  EXPECT_EQ(tokens_per_line(pre), (std::vector<int>{120, 5}));
  EXPECT_EQ(pre.substr(0, 20), "$$&TEST00001-3 W W W");
  // The head of the rest says that it goes on with the sentence.
  size_t second = pre.find("\n$$&TEST00002-");
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(pre[pre.find(' ', second) - 1], '+') << pre;
}

// A sentence too long for one line is cut where a phrase ends: before its
// last coordinator, or after its last comma, within the limit; every token
// is kept.
TEST_F(PrecvtTest, LongSentenceIsCutWhereAPhraseEnds) {
  struct {
    std::string text;
    std::vector<int> lines;
    const char* second_line_start;
  } cases[] = {
      {words(110, "w") + " and " + words(14, "w") + ".", {110, 16}, " AND W"},
      {words(100, "w") + ", " + words(25, "w") + ".", {101, 26}, " W W W"},
      {words(118, "w") + " and " + words(3, "w") + " and " + words(3, "w") + ".", {118, 9}, " AND W"},
  };
  for (const auto& c : cases) {
    std::string pre = kt::precvt_text(c.text);
    EXPECT_EQ(tokens_per_line(pre), c.lines) << pre;
    size_t second = pre.find("\n$$&TEST00002-");
    ASSERT_NE(second, std::string::npos) << pre;
    size_t head_end = pre.find(' ', second);
    EXPECT_EQ(pre.substr(head_end, 6), c.second_line_start) << pre;
    EXPECT_EQ(pre[head_end - 1], '+') << pre;
  }
}

TEST_F(PrecvtTest, PunctuationCountsTowardsTheLineBreak) {
  // Every comma is a word for the sentence reader, so a line of commas and
  // words is ended before it holds more than 120 tokens.
  for (int count : tokens_per_line(kt::precvt_text(words(100, "a,")))) EXPECT_LE(count, 120);
}

// A long text is written in pieces; sentence numbers grow past five digits.
TEST_F(PrecvtTest, ALongTextComesOutWhole) {
  const int sentences = 100500;
  std::string raw, pre;
  for (int k = 1; k <= sentences; ++k) {
    raw += "Ab cd.\n";
    char head[40];
    std::snprintf(head, sizeof head, "$$&TEST%05d-%d", k, 7 * (k - 1) + 4);
    pre += head;
    pre += " C$AB CD .\n";
  }
  // (a plain comparison: a failure's line-by-line difference would take long)
  EXPECT_TRUE(kt::precvt_text(raw) == pre);
}

TEST_F(PrecvtTest, LongTokenIsCutAt200Characters) {
  std::string pre = kt::precvt_text(std::string(250, 'x'));
  EXPECT_EQ(pre, "$$&TEST00001-201 " + std::string(200, 'X') + " " + std::string(50, 'X') + "\n");
}

TEST_F(PrecvtTest, CaseStateThreeWritesWordsUnchanged) {
  sentence_case = 3;
  EXPECT_EQ(kt::precvt_text("The Cat"), "$$&TEST00001-5 The Cat\n");
}

TEST_F(PrecvtTest, ResetRestoresThePresetCaseState) {
  sentence_case = 3;  // left by the last sentence of an earlier run
  precvt_reset();
  EXPECT_EQ(sentence_case, 0);
  EXPECT_EQ(kt::precvt_text("The Cat"), "$$&TEST00001-5 C$THE C$CAT\n");
  sentence_case_preset = 3;  // option -i with 5
  precvt_reset();
  EXPECT_EQ(sentence_case, 3);
}

TEST_F(PrecvtTest, SentenceEndCheckOffKeepsAmbiguousFullStops) {
  sentence_end_check = 0;
  std::string pre = kt::precvt_text("The cat sleeps. The dog runs.");
  sentence_end_check = 1;
  EXPECT_EQ(pre, "$$&TEST00001-5 C$THE CAT SLEEPS. C$THE DOG RUNS .\n");
}

}  // namespace
