// The sentence reader: token sorting, the readers of the input modes, the
// word caps and the case state.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "globals.h"
#include "messages.h"
#include "run/nextsent.h"
#include "run/precvt.h"
#include "text_streams.h"
#include "tmalloc.h"

namespace {

class ReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(tmalloc_init(1 << 16), 0);
    precvt_reset();
    bypass = 0;
    std::strcpy(topical_glossaries, "0");
  }
  void TearDown() override {
    if (in_) std::fclose(in_);
    tmalloc_reset();
    sentence_case = 0;
    precvt_reset();  // the case state read last stays for later tests otherwise
  }

  // Reads the next sentence of the text given to open() in mode.
  std::vector<llin_word*> read(int mode, int* result = nullptr) {
    tmalloc_reset();
    llin_word* head = nullptr;
    int r = llin_next_sent(&head, in_, mode);
    if (result) *result = r;
    std::vector<llin_word*> words;
    for (llin_word* w = head; w; w = w->next) words.push_back(w);
    return words;
  }
  void open(std::string_view text) { in_ = kt::stream_of(text); }

  static std::vector<std::string> texts(const std::vector<llin_word*>& words) {
    std::vector<std::string> t;
    for (const llin_word* w : words) t.emplace_back(w->word);
    return t;
  }

  FILE* in_ = nullptr;
};

std::string repeat(int n, const std::string& word) {
  std::string text;
  for (int i = 0; i < n; ++i) text += (i ? " " : "") + word;
  return text;
}

// ---- token sorting -----------------------------------------------------------

struct Sorting {
  const char* token;
  int no_word;
  const char* after;  // the token as sorted
  const char* codes;  // the codes buffer afterwards
};

TEST_F(ReaderTest, SortsTokensInTheirOrder) {
  const Sorting cases[] = {
      {"WORD", 0, "WORD", ""},         {"$L", 0, "$$LN", ""},           {"\\\\LN", 0, "$$LN", ""},
      {"$$ETX", 0, "$$ETX", ""},       {"$$NT,", 0, ",", ""},           {"$$NT5", 0, "5", ""},
      {"$$NTX", 0, "$$NTX", ""},       {"$$LN2", 0, "$$LN2", ""},       {"$$SP1", 0, "$$SP1", ""},
      {"$$NP", 0, "$$NP", ""},         {"$$PP", 0, "$$PP", ""},         {"$$SCAB", 0, "$$SCAB", ""},
      {"$$TAB3", 0, "$$TAB3", "$$TAB3"}, {"$$FIG", 1, "$$FIG", "$$FIG"}, {"$$&TEST00001-5", 1, "$$&TEST00001-5", "$$&TEST00001-5"},
  };
  for (const Sorting& c : cases) {
    llin_text codes{};
    const char* token = c.token;
    EXPECT_EQ(nextsent_code(&token, &codes), c.no_word) << c.token;
    EXPECT_STREQ(token, c.after) << c.token;
    EXPECT_STREQ(codes.data ? codes.data : "", c.codes) << c.token;
    std::free(codes.data);
  }
}

TEST_F(ReaderTest, SettingCodesSwitchBypassAndGlossaries) {
  input_mode = 2;
  llin_text codes{};
  const char* token = "$$AB";
  EXPECT_EQ(nextsent_code(&token, &codes), 1);
  EXPECT_EQ(bypass, 1);
  token = "$$ABX";
  EXPECT_EQ(nextsent_code(&token, &codes), 1);
  EXPECT_EQ(bypass, 0);
  EXPECT_STREQ(codes.data, "$$AB $$ABX");
  token = "$$SC1234567890AB";
  EXPECT_EQ(nextsent_code(&token, &codes), 0);
  EXPECT_STREQ(topical_glossaries, "123456789");
  std::free(codes.data);
  input_mode = 3;
}

// Plain text is pre-converted and read in mode 3: a "$$AB" or "$$SC" word of
// it is carried or read as a word, but the bypass and the glossaries stay
// as the host's options set them.
TEST_F(ReaderTest, PlainTextNeverSwitchesBypassOrGlossaries) {
  input_mode = 3;
  bypass = 0;
  std::strcpy(topical_glossaries, "G");
  llin_text codes{};
  for (const char* t : {"$$ABORT", "$$AB", "$$SCRIPT"}) {
    const char* token = t;
    nextsent_code(&token, &codes);
  }
  EXPECT_EQ(bypass, 0);
  EXPECT_STREQ(topical_glossaries, "G");
  std::free(codes.data);
}

// ---- the line readers (modes 2 and 3) ----------------------------------------

TEST_F(ReaderTest, LineOfTheIntermediateTextIsOneSentence) {
  open("$$&TEST00001-5 C$THE CAT SLEEPS .\n");
  int result = 0;
  auto words = read(3, &result);
  EXPECT_EQ(result, 1);
  ASSERT_EQ(words.size(), 4u);
  EXPECT_EQ(texts(words), (std::vector<std::string>{"THE", "CAT", "SLEEPS", "."}));
  for (size_t i = 0; i < words.size(); ++i) {
    EXPECT_EQ(words[i]->number, i + 1);
    EXPECT_STREQ(words[i]->word2, "");
  }
  EXPECT_EQ(words[0]->flags, LLIN_CAPITAL);
  EXPECT_EQ(words[1]->flags, 0);
  EXPECT_STREQ(words[0]->codes, "$$&TEST00001-5");
  EXPECT_STREQ(words[1]->codes, "");
  EXPECT_STREQ(sentence_text, "$$&TEST00001-5 C$THE CAT SLEEPS .");
  EXPECT_EQ(read(3, &result).size(), 0u);
  EXPECT_EQ(result, 0);
}

TEST_F(ReaderTest, CodesAfterTheLastWordBecomeANodeOfTheirOwn) {
  open("$$FIG\nA $$X $$Y\n");
  auto words = read(3);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_STREQ(words[0]->word, "");
  EXPECT_STREQ(words[0]->codes, "$$FIG");
  words = read(3);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_STREQ(words[1]->word, "");
  EXPECT_STREQ(words[1]->codes, "$$X $$Y");
  EXPECT_EQ(words[1]->number, 2u);
}

// A capital C before a marked capital keeps the word's leading "C$": the
// rest alone ("CC$DS") would read as a word in capitals.
TEST_F(ReaderTest, CapitalCBeforeAMarkedCapitalKeepsItsMark) {
  open("C$CC$DS C$CAT CC$CAT\n");
  auto words = read(2);
  EXPECT_EQ(texts(words), (std::vector<std::string>{"C$CC$DS", "CAT", "CAT"}));
  EXPECT_EQ(words[0]->flags, LLIN_CAPITAL);
  EXPECT_EQ(words[1]->flags, LLIN_CAPITAL);
  EXPECT_EQ(words[2]->flags, LLIN_CAPITALS);
}

TEST_F(ReaderTest, CodeWithXSwitchesBypassOffAndIsCarried) {
  input_mode = 2;
  bypass = 1;
  open("$$ABX C$HELLO\n");
  auto words = read(2);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(bypass, 0);
  EXPECT_STREQ(words[0]->codes, "$$ABX");
  input_mode = 3;
}

// A line of more words than a sentence takes goes on as the next sentence,
// its words numbered from 1 again, so that no word is lost.
TEST_F(ReaderTest, LineOfMoreThan121WordsGoesOnAsTheNextSentence) {
  std::string first = repeat(121, "W");
  open(first + " A B C\n" + "NEXT\n");
  std::vector<llin_word*> words = read(2);
  EXPECT_EQ(words.size(), 121u);
  EXPECT_EQ(std::string(sentence_text), first + " ");
  words = read(2);
  EXPECT_EQ(texts(words), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(words[0]->number, 1u);
  EXPECT_EQ(std::string(sentence_text), "A B C");
  EXPECT_EQ(texts(read(2)), (std::vector<std::string>{"NEXT"}));
  EXPECT_EQ(xx_run_failed, 0);
  // A line of 250 words gives three sentences.
  open(repeat(250, "X") + "\n");
  EXPECT_EQ(read(3).size(), 121u);
  EXPECT_EQ(read(3).size(), 121u);
  EXPECT_EQ(read(3).size(), 8u);
  int result = 1;
  EXPECT_TRUE(read(3, &result).empty());
  EXPECT_EQ(result, 0);
}

// Where a line is one item (a tag word and its text in mode 1, a term of
// a lexicon run) its rest cannot be a sentence of its own: the cut is
// reported with the line's number and the run does not count as whole.
TEST_F(ReaderTest, LineCutWhereItsFormCannotGoOnIsReported) {
  static std::string messages;
  host_interface().message_function = [](const char* t) { messages += t; };
  struct Case {
    int mode;
    bool lexicon;
  } cases[] = {{1, false}, {2, true}};
  for (const Case& c : cases) {
    precvt_reset();
    messages.clear();
    xx_run_failed = 0;
    lexicon_run = c.lexicon;
    open("TAG SHORT LINE\n" + repeat(130, "W") + "\nTAG AFTER\n");
    EXPECT_EQ(read(c.mode).size(), 3u);
    EXPECT_EQ(read(c.mode).size(), 121u);
    EXPECT_EQ(messages, "line 2 cut after 121 words\r\n") << c.mode;
    EXPECT_EQ(xx_run_failed, 1);
    EXPECT_EQ(texts(read(c.mode)), (std::vector<std::string>{"TAG", "AFTER"})) << c.mode;
  }
  lexicon_run = 0;
  xx_run_failed = 0;
  host_interface_reset();
}

TEST_F(ReaderTest, LongTokensAndLinesAreReadWhole) {
  std::string token(5000, 'Q');
  open("CC$" + token + " " + repeat(100, "X") + "\r\n");
  auto words = read(2);
  ASSERT_EQ(words.size(), 101u);
  EXPECT_EQ(words[0]->word, token);
  EXPECT_EQ(words[0]->flags, LLIN_CAPITALS);
  EXPECT_EQ(std::strlen(sentence_text), 3 + 5000 + 200u);  // no CR
}

TEST_F(ReaderTest, BlankLinesArePassedOver) {
  for (int mode : {1, 2, 3}) {
    if (in_) std::fclose(in_);
    open("A B\n\n   \nC D\n");
    EXPECT_EQ(texts(read(mode)), (std::vector<std::string>{"A", "B"})) << mode;
    EXPECT_EQ(texts(read(mode)), (std::vector<std::string>{"C", "D"})) << mode;
    int result = 1;
    EXPECT_TRUE(read(mode, &result).empty()) << mode;
    EXPECT_EQ(result, 0) << mode;
  }
}

TEST_F(ReaderTest, ReadsBackWhatThePreConversionWrote) {
  open(kt::precvt_text("The cat sleeps. Mr. Smith came.\n\nThe end"));
  std::vector<std::vector<std::string>> sentences;
  for (int result = 1; result;) {
    auto words = read(3, &result);
    if (result) sentences.push_back(texts(words));
  }
  EXPECT_EQ(sentences, (std::vector<std::vector<std::string>>{
                           {"THE", "CAT", "SLEEPS", "."},
                           {"MR.", "SMITH", "CAME", "."},
                           {"$$LN2"},
                           {"THE", "END"}}));
}

// ---- the stream readers (modes 0 and 4) --------------------------------------

TEST_F(ReaderTest, StreamSentenceEndsAtAFullStop) {
  open("C$THE CAT SLEEPS. C$IT ENDS.) HERE .");
  EXPECT_EQ(texts(read(0)), (std::vector<std::string>{"THE", "CAT", "SLEEPS", "."}));
  EXPECT_STREQ(sentence_text, "C$THE CAT SLEEPS .");
  EXPECT_EQ(texts(read(0)), (std::vector<std::string>{"IT", "ENDS.)", "HERE", "."}));
  EXPECT_TRUE(read(0).empty());
}

TEST_F(ReaderTest, StreamSentenceEndsAtALineCode) {
  open("A $$FIG B $$LN C");
  auto words = read(0);
  EXPECT_EQ(texts(words), (std::vector<std::string>{"A", "B", "$$LN"}));
  EXPECT_STREQ(words[1]->codes, "$$FIG");
  EXPECT_EQ(texts(read(0)), (std::vector<std::string>{"C"}));
}

TEST_F(ReaderTest, StreamCapsAre120And121Words) {
  open(repeat(250, "W"));
  EXPECT_EQ(read(0).size(), 120u);
  EXPECT_EQ(read(4).size(), 121u);
}

TEST_F(ReaderTest, Mode4FillsFromRawText) {
  open("Hello WORld there.");
  auto words = read(4);
  EXPECT_EQ(texts(words), (std::vector<std::string>{"HELLO", "WORLD", "THERE", "."}));
  EXPECT_EQ(words[0]->flags, LLIN_CAPITAL);
  EXPECT_EQ(words[1]->flags, LLIN_CAPITALS);
  EXPECT_EQ(words[2]->flags, 0);
  EXPECT_EQ(words[0]->word2, nullptr);
}

// ---- mode 1 ------------------------------------------------------------------

TEST_F(ReaderTest, Mode1StripsMarkupAndSetsPunctuationApart) {
  open("T7 <b>Hello</b>, world (again).\n");
  auto words = read(1);
  EXPECT_EQ(texts(words), (std::vector<std::string>{"T7", "HELLO", ",", "WORLD", "(", "AGAIN", ").", }));
  EXPECT_EQ(words[0]->number, 0u);
  EXPECT_EQ(words[1]->number, 1u);
  EXPECT_EQ(words[0]->flags, LLIN_CAPITAL);
}

// ---- the case state ----------------------------------------------------------

TEST_F(ReaderTest, CaseStateOfTheSentence) {
  const std::pair<const char*, int> cases[] = {
      {"C$THE C$CAT C$SLEEPS .", 2},
      {"CC$THE CC$CAT 42 .", 3},
      {"C$THE CAT SLEEPS .", 0},
      {"C$THE CC$CAT .", 2},
      {"C$ALONE .", 0},
      {"C$THE C$MAN C$SEES C$THE C$DOG $$X", 2},  // the codes' empty word is no plain word
      {"CC$HE CC$SLEEPS . $$X", 3},
  };
  for (const auto& [line, state] : cases) {
    if (in_) std::fclose(in_);
    open(line);
    read(2);
    EXPECT_EQ(sentence_case, state) << line;
  }
}

}  // namespace
