// Sentence selection by criteria: compiling criteria texts, testing words
// of hand-made sentences (groups, alternatives, LS items whose actions are
// put back), and whole runs through the exports with the request file, the
// console dialogue on replaced standard streams and the selection files.
#include "run/pdiagd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "child_process.h"
#include "dict_builder.h"
#include "globals.h"
#include "kelmora.h"
#include "rules/find_lex.h"
#include "test_paths.h"

namespace {

// Four words make the sentence THE UNDER DOGS and its full stop, so character n of an at_words
// result belongs to word n. DOGS, word 3, is the word that the LESALLOW and B3 criteria are meant
// to find.
class PdiagWords : public ::testing::Test {
 protected:
  void SetUp() override {
    b_.word("THE", 0x3C);
    b_.word("UNDER", 0x50);
    b_.word("DOGS", 0x10);
    b_.word(".", 0xCC);
    b_.finish();
    // The operand of an LS term is read as hexadecimal: .B3,E,10 holds at this word because its B3
    // is 0x10, not decimal 10.
    A(3)[B3] = 0x10;
    A(3)[B56] = 7;  // LESALLOW
    // The flag is global, and a refused criteria text sets it to 1, so each test starts from 0.
    xx_run_failed = 0;
  }
  // A refused text is reported but does not end the test; the caller then works on whatever items
  // were compiled before the refusal. The 1 is the request number that a refusal message would
  // show.
  std::vector<pdiag_item> items(const std::string& text) {
    std::vector<pdiag_item> out;
    EXPECT_TRUE(pdiag_compile(text, 1, out)) << text;
    return out;
  }
  // The words 1 to 4 at which the criteria hold, as a string of 0s and 1s.
  std::string at_words(const std::string& text) {
    // The text is compiled once and the same items are tested at all four words, so testing one
    // word must not use them up.
    std::vector<pdiag_item> i = items(text);
    std::string r;
    for (unsigned w = 1; w <= 4; ++w) r += pdiag_word_selected(i, w) ? '1' : '0';
    return r;
  }
  kt::AaBuilder b_;
};

// The six items are WD, OR, WD, LEX, LS and WCN. A "/" becomes an item of its own, while "+" and
// the blank between terms only separate. The "+" inside .B0,+,1 is an operand and does not split
// that term.
TEST_F(PdiagWords, CompilesTheItemsOfACriteriaText) {
  std::vector<pdiag_item> i = items(".WD=THE/.WD=A+.LEX=LESALLOW .B0,+,1 .WCN=UN");
  ASSERT_EQ(i.size(), 6u);
  EXPECT_EQ(i[0].kind, PdiagKind::WD);
  // A WD text gets a closing blank, so that it is compared as a whole word; the LEX and WCN texts
  // below are kept without one.
  EXPECT_EQ(i[0].text, "THE ");
  EXPECT_EQ(i[1].kind, PdiagKind::OR);
  EXPECT_EQ(i[2].text, "A ");
  EXPECT_EQ(i[3].kind, PdiagKind::LEX);
  EXPECT_EQ(i[3].text, "LESALLOW");
  EXPECT_EQ(i[4].kind, PdiagKind::LS);
  EXPECT_EQ(i[4].row[0], 0xF1);
  EXPECT_EQ(i[4].row[1], 0x4E);
  EXPECT_EQ(i[5].kind, PdiagKind::WCN);
  EXPECT_EQ(i[5].text, "UN");
  // A long word is kept whole.
  std::string word(60, 'X');
  EXPECT_EQ(items(".WD=" + word)[0].text, word + " ");
}

// After the "+" a new term must open with a dot, so B3,E,10 is refused although the WD term before
// it is good. The 4 passed as the request number comes back between the asterisks of the message.
TEST_F(PdiagWords, AnLsTermWithoutItsDotIsRefused) {
  std::vector<pdiag_item> out;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(pdiag_compile(".WD=THE+B3,E,10", 4, out));
  std::string said = testing::internal::GetCapturedStdout();
  EXPECT_NE(said.find("Check your selection criteria *4*: .WD=THE+B3,E,10\n"), std::string::npos);
  EXPECT_NE(said.find("You must enter a '.' before LS rules\n"), std::string::npos);
  // The refusal is also left in the global run state, not just in the return value; it is cleared
  // again so that it does not outlive this test.
  EXPECT_EQ(xx_run_failed, 1);
  xx_run_failed = 0;
}

// All groups joined by "+" must hold at the same word, and "/" binds tighter than "+". In
// .WD=THE/.WD=DOGS+.LEX=LESALLOW, THE passes the first group but not the second, which leaves
// 0010; with "+" binding tighter the result would be 1010.
TEST_F(PdiagWords, GroupsHoldTogetherAtOneWord) {
  testing::internal::CaptureStdout();
  struct Case {
    const char* criteria;
    const char* words;
  } cases[] = {
      {".WD=THE", "1000"},
      {".WDN=THE", "0111"},
      {".WC=UN", "0100"},
      {".WCN=UN", "1011"},
      {".WD=THE/.WD=DOGS", "1010"},
      {".WD=THE/.WD=DOGS+.LEX=LESALLOW", "0010"},
      {".WD=THE/.WD=DOGS .LEX=LESTHERT", "1000"},  // a blank does not end a word: "DOGS .LEX=LESTHERT"
      {".LEX=LESALLOW/.WD=UNDER", "0110"},
      {".B3,E,10", "0010"},
      {".N-B3,E,10", "1101"},
      {".SE", "0001"},
      {".WDN=THE+.BR", "0110"},  // a move that leaves the sentence fails
  };
  // The results are collected while standard output is captured and compared only after its
  // release, since a failure reported during the capture would end up in the captured text.
  std::vector<std::string> got;
  for (const Case& c : cases) got.push_back(at_words(c.criteria));
  std::string said = testing::internal::GetCapturedStdout();
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(got[i], cases[i].words) << cases[i].criteria;
  // The comparison trace shows both sides with their closing blank, the form in which WD texts are
  // compiled.
  EXPECT_NE(said.find("a: about to compare *THE * and *THE *\n"), std::string::npos);
}

// Testing an LS term runs its action for real, so the word's bytes and the globals have to be put
// back after each test. The result 1111 shows that these actions count as holding at every word.
TEST_F(PdiagWords, AnActionTestedLeavesTheSentenceAsItWas) {
  AA before = A(3);
  // Four different values other than zero, so that a global which is cleared or mixed up with
  // another one shows.
  CW = 9, PW = 8, WP = 7, TC = 6;
  EXPECT_EQ(at_words(".S-B3,Z,01"), "1111");  // ".B3,BF,01"
  EXPECT_EQ(at_words(".B40,CH,7"), "1111");
  EXPECT_EQ(at_words(".S-PL"), "1111");       // a class command that writes B44
  // The whole record of word 3 is compared, whichever byte an action wrote. The next line looks at
  // word 1 for the B40 that .B40,CH,7 would have left there.
  EXPECT_EQ(std::memcmp(A(3).b, before.b, AA_BYTES), 0);
  EXPECT_EQ(A(1)[B40], 0);
  EXPECT_EQ(CW, 9);
  EXPECT_EQ(PW, 8);
  EXPECT_EQ(WP, 7);
  EXPECT_EQ(TC, 6);
}

// ---- whole runs --------------------------------------------------------

struct SelectionRun {
  // Neither 1, a finished run, nor 0, a stopped one, until run_selection fills it in.
  int result = -1;
  std::string console;           // what the dialogue printed
  // Counted from 0 while the file names count from 1: files[0] is .p1 and files[1] is .p2. Only
  // these two are read back.
  std::vector<std::string> files;  // .p1, .p2 ...
  std::string output;            // the translation
};

// Translates text with option -PP and the request file pd, answering the
// dialogue with answer, in a child with its standard streams replaced.
SelectionRun run_selection(const std::string& tag, const std::string& text, const std::string* pd, const std::string& answer,
                  const std::string& input = "doc.txt") {
  // The request, output and selection files are looked for beside the input under its name without
  // the extension, here doc. Another input name must keep that stem for the files to be found.
  std::string dir = kt::make_temp_dir("pdiag_" + tag);
  kt::write_file(dir + "/" + input, text);
  if (pd) kt::write_file(dir + "/doc.pd", *pd);
  kt::write_file(dir + "/answer", answer);
  // The replaced streams, the loaded library and its options stay in the child, so one run leaves
  // nothing behind for the next. The returned string reports only a failed setup.
  std::string report = kt::in_child([&] {
    if (!std::freopen((dir + "/answer").c_str(), "r", stdin)) return std::string("no stdin");
    if (!std::freopen((dir + "/console").c_str(), "w", stdout)) return std::string("no stdout");
    kt::LoadedLibrary lib{kt::library_path()};
    KT_EXPORT(lib, SetDictionaryPath)(kt::sample_dict_dir().c_str());
    std::vector<char*> argv{const_cast<char*>("kelmora"), const_cast<char*>("-PP"), nullptr};
    KT_EXPORT(lib, TrOpts)(2, argv.data());
    int result = KT_EXPORT(lib, TranslateFile)((dir + "/" + input).c_str(), "");
    // The dialogue text may still be in the buffer of stdout; it has to be in the file before the
    // parent reads it.
    std::fflush(stdout);
    // The child's variables are not visible to the parent, so the result of the translation
    // travels through a file.
    kt::write_file(dir + "/result", std::to_string(result));
    return std::string();
  });
  EXPECT_EQ(report, "");
  SelectionRun r;
  r.result = std::atoi(kt::read_file(dir + "/result").c_str());
  r.console = kt::read_file(dir + "/console");
  r.output = kt::read_file(dir + "/doc.out");
  for (unsigned i = 1; i <= 2; ++i) r.files.push_back(kt::read_file(dir + "/doc.p" + std::to_string(i)));
  return r;
}

// Counts line ends, so a last line without one is not counted.
size_t lines_of(const std::string& s) { return static_cast<size_t>(std::count(s.begin(), s.end(), '\n')); }

// DOG is in the second and the last sentence, and no word contains ZZZ.
const std::string seven = "The man walked. The dog eats. The boy sees. The house is old. "
                          "The man walked. The boy sees. The dog eats.\n";

// .WCN=ZZZ holds at every word, so each sentence is selected and the request is full after five of
// the seven. Ending early this way is still a success, with result 1.
TEST(PdiagRun, MaxKeepsAtMostItsSentencesAndEndsTheRun) {
  std::string pd = "MSG:Passives\nMAX=5 .WCN=ZZZ\n";
  SelectionRun r = run_selection("max", seven, &pd, "Y\n");
  EXPECT_EQ(r.result, 1);
  EXPECT_NE(r.console.find("                   Request Summary\n(1) Passives\nmax: 5  criteria: .WCN=ZZZ\n"),
            std::string::npos)
      << r.console;
  EXPECT_NE(r.console.find("Please validate input.  Is this correct? (Y/N)"), std::string::npos);
  EXPECT_NE(r.console.find("Maximum number of sentences found in all categories\n"
                           "Translation discontinued at this point\n"),
            std::string::npos);
  EXPECT_NE(r.console.find("(1) Passives\n5 sentences in file "), std::string::npos) << r.console;
  ASSERT_EQ(lines_of(r.files[0]), 7u) << r.files[0];  // the message, its line end, five sentences
  EXPECT_EQ(r.files[0].rfind("Passives\n\n", 0), 0u) << r.files[0];
  EXPECT_NE(r.files[0].find("THE HOUSE IS OLD"), std::string::npos) << r.files[0];
}

// Blank lines before MSG: are skipped, a small y is accepted, and a request without MAX gets 100.
// Two sentences have DOG, which with the message and the empty line after it makes four lines.
TEST(PdiagRun, WithoutMaxAHundredAndTheReport) {
  std::string pd = "\n   \nMSG:The dog\n.WD=DOG\n";
  SelectionRun r = run_selection("default", seven, &pd, "y\n");
  EXPECT_EQ(r.result, 1);
  EXPECT_NE(r.console.find("max: 100  criteria: .WD=DOG\n"), std::string::npos) << r.console;
  EXPECT_NE(r.console.find("\n\n                         Report to User\n\n\n(1) The dog\n2 sentences in file "),
            std::string::npos)
      << r.console;
  EXPECT_EQ(lines_of(r.files[0]), 4u) << r.files[0];
}

// For the second request one word must satisfy both terms. MAN does so in the first sentence,
// although THE stands beside it, and both sentences are selected: two lines of heading and two of
// text.
TEST(PdiagRun, WordsAndRoutinesAtOneWord) {
  std::string pd = "MSG:and\n.WD=THE/.WD=A+.LEX=LESALLOW\nMSG:not\n.WDN=THE+.WCN=UN\n";
  SelectionRun r = run_selection("and", "The man walked. A boy allows it.\n", &pd, "Y\n");
  EXPECT_EQ(r.result, 1);
  EXPECT_NE(r.console.find("0 sentences selected\n"), std::string::npos) << r.console;
  // A request that selects nothing leaves its file empty, without even the message.
  EXPECT_EQ(r.files[0], "");  // THE and A are no LESALLOW words
  EXPECT_EQ(lines_of(r.files[1]), 4u) << r.files[1];
}

// The first request is full after one sentence and takes no second HOUSE, but the run goes on for
// the other. That one takes sentences 1 to 3, and with both full the run ends before THE BOY.
TEST(PdiagRun, TwoRequestsOneFull) {
  std::string pd = "MSG:house\nMAX=1 .WD=HOUSE\nMSG:the\nMAX=3 .WD=THE\n";
  SelectionRun r = run_selection("two", "The house is old. The house is new. The dog eats. The boy sees. The man walked.\n",
                        &pd, "Y\n");
  EXPECT_EQ(r.result, 1);
  EXPECT_EQ(lines_of(r.files[0]), 3u) << r.files[0];
  EXPECT_EQ(lines_of(r.files[1]), 5u) << r.files[1];
  EXPECT_NE(r.files[1].find("THE DOG EATS"), std::string::npos);
  EXPECT_EQ(r.files[1].find("THE BOY"), std::string::npos);
  EXPECT_EQ(r.output.find("CHICO"), std::string::npos);  // the rest is not translated
}

// Each case stops before any report is printed and gives result 0. The stop may come from the
// layout of the request file, its order, its absence, or the answer N.
TEST(PdiagRun, StopsEndTheRunAsAFailure) {
  struct Case {
    const char* tag;
    const char* pd;  // null: no request file
    const char* answer;
    const char* said;
  } cases[] = {
      {"indent", "  MSG:Passives\n.WD=THE\n", "Y\n", "The message for request 1 is invalid:\nYou must begin in column 1\n"},
      {"nomsg", "Passives\n.WD=THE\n", "Y\n", "The message must be preceded by MSG:\n"},
      {"empty", "\n\n", "Y\n", "No data present\n"},
      {"missing", "MSG:x\n", "Y\n", "Missing selection criteria\n"},
      {"sequence", "MSG:x\nMSG:y\n", "Y\n", "Processing stopped - sequence error:\n"},
      {"refused", "MSG:x\n.WD=THE\n", "N\n", "Is this correct? (Y/N)"},
      {"nodot", "MSG:x\nWD\n", "Y\n", "You must enter a '.' before LS rules\n"},
      {"nofile", nullptr, "Y\n", "Unable to open "},
  };
  for (const Case& c : cases) {
    // A std::string cannot be built from null, so the text is empty then and the null pointer
    // passed below is what says that there is no request file.
    std::string pd = c.pd ? c.pd : "";
    SelectionRun r = run_selection(c.tag, "The man walked.\n", c.pd ? &pd : nullptr, c.answer);
    EXPECT_EQ(r.result, 0) << c.tag;
    EXPECT_NE(r.console.find(c.said), std::string::npos) << c.tag << ": " << r.console;
    EXPECT_EQ(r.console.find("Report to User"), std::string::npos) << c.tag;
  }
}

// A selection file never replaces the text being translated.
TEST(PdiagRun, ASelectionFileThatWouldBeTheInputIsRefused) {
  // With doc.p1 as the input, the first request's selection file would have the same path. The run
  // must stop before opening it for writing, so files[0], read from that path, still holds the
  // input text.
  std::string pd = "MSG:x\n.WD=THE\n";
  SelectionRun r = run_selection("input", "The man walked.\n", &pd, "Y\n", "doc.p1");
  EXPECT_EQ(r.result, 0);
  EXPECT_NE(r.console.find("Unable to open "), std::string::npos) << r.console;
  EXPECT_EQ(r.files[0], "The man walked.\n");
}

}  // namespace
