// The engine's text form of a word.
#include <gtest/gtest.h>

#include "globals.h"
#include "run/precvt.h"

namespace {

// C$ marks a capital first letter and CC$ a word all in capitals, a single letter included. A
// capital inside a word gets its own C$: McDonald becomes C$, MC, C$, DONALD, so the CC$ seen in
// the middle is not the mark for all capitals.
TEST(FormatTokenTest, WritesCodesAndCase) {
  // The case state is a global that decides whether words are marked at all, so it is set here.
  sentence_case = 0;
  const std::pair<const char*, const char*> cases[] = {
      {"$L", "$$LN"},          {"$L3", "$$LN3"},       {"$ls2", "$$ls2"},   {"$l", "$$LN"},
      {"$S", "$$SP1"},         {"$S2", "$$SP2"},       {"$T3", "$$TAB3"},   {"$P", "$$PP"},
      {"$NP", "$$NP"},         {"$ND", "$$ND"},        {"$5", "$5"},
      // Only the exact code forms are codes: other '$' words are text.
      {"$LSX", "CC$$LSX"},     {"$Lx", "$C$LX"},       {"$SC12", "CC$$SC12"}, {"$B", "CC$$B"},
      {"$ABORT", "CC$$ABORT"}, {"$HOME", "CC$$HOME"},  {"$S333", "CC$$S333"}, {"$home", "$HOME"},
      {"$$AB", "$$AB"},     {"$T1x", "$C$T1X"},        {"cat", "CAT"},         {"The", "C$THE"},    {"NASA", "CC$NASA"},
      {"A", "CC$A"},           {"McDonald", "C$MCC$DONALD"},              {"3Arbol", "C$3ARBOL"},
      {"3ARBOL", "CC$3ARBOL"}, {"3arbol", "3ARBOL"},   {"123", "123"},      {".NET", "CC$$$ETNET"},
      {".net", "$$ETNET"},     {".Net", "C$$$ETNET"},  {".NeT", "C$$$ETNEC$T"}, {".5", "$$ET5"},
  };
  for (const auto& [word, formatted] : cases) {
    std::string out;
    FormatToken(out, word);
    EXPECT_EQ(out, formatted) << word;
  }
}

TEST(FormatTokenTest, CaseStateThreeLeavesWordsButNotCodes) {
  sentence_case = 3;
  std::string out;
  FormatToken(out, "The");
  EXPECT_EQ(out, "The");
  // The same string is passed again: the call replaces its content and does not append to it.
  FormatToken(out, "$S");
  EXPECT_EQ(out, "$$SP1");
  // Put back, because a state of 3 would leave words unmarked in later tests.
  sentence_case = 0;
}

}  // namespace
