// The engine's text form of a word.
#include <gtest/gtest.h>

#include "globals.h"
#include "run/precvt.h"

namespace {

TEST(FormatTokenTest, WritesCodesAndCase) {
  sentence_case = 0;
  const std::pair<const char*, const char*> cases[] = {
      {"$L", "$$LN"},          {"$L3", "$$LN3"},       {"$ls2", "$$ls2"},   {"$LSX", "$$LSX"},
      {"$Lx", "$$Lx"},         {"$S", "$$SP1"},        {"$S2", "$$SP2"},    {"$SC12", "$$SC12"},
      {"$T3", "$$TAB3"},       {"$P", "$$PP"},         {"$B", "$$B"},       {"$5", "$5"},
      {"$$AB", "$$AB"},        {"cat", "CAT"},         {"The", "C$THE"},    {"NASA", "CC$NASA"},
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
  FormatToken(out, "$S");
  EXPECT_EQ(out, "$$SP1");
  sentence_case = 0;
}

}  // namespace
