// LEXUSING: the meaning of USING, on hand-made sentences.
#include "english/lexusing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "english/epass4.h"
#include "globals.h"
#include "types.h"

namespace {

struct Case {
  const char* name;
  std::vector<uint8_t> before;  // the parts of speech of the words before USING
  uint8_t predicate;            // B108 of USING
  uint8_t meaning;              // LXMNG expected (0: unchanged)
};

// ctest lists a case by its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case CASES[] = {
    {"WhenUsing", {0x5C}, 0, 1},
    {"WhenCarefullyUsing", {0x5C, 0x30}, 0, 1},
    {"AfterANoun", {0x10}, 1, 2},
    {"AfterANounWithoutPredicate", {0x10, 0x10}, 0, 2},
    {"AfterAnAdverbAndTheFirstWordWithoutPredicate", {0x10, 0x30}, 0, 0},
    {"AtTheSentenceStart", {}, 3, 2},
    {"AtTheSentenceStartWithoutPredicate", {}, 0, 0},
    {"AfterAnAdverbAtTheStart", {0x30}, 3, 2},
    {"AfterANounAtTheStartWithoutPredicate", {0x10}, 0, 0},
};

class Lexusing : public testing::TestWithParam<Case> {};

TEST_P(Lexusing, ChoosesItsMeaning) {
  sentence_state_reset();
  kt::AaBuilder b;
  for (uint8_t pos : GetParam().before) b.word("X", pos, pos);
  CW = b.word("USING", 0x4C, 0x4C);
  A(CW)[B12] = B12_CPART;
  A(CW)[B108] = GetParam().predicate;
  b.word("IT", 0x74, 0x74);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  LEXUSING();
  EXPECT_EQ(A(CW)[LXMNG], GetParam().meaning);
}

INSTANTIATE_TEST_SUITE_P(Cases, Lexusing, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lexusing, ARightModifierKeepsItUnchanged) {
  sentence_state_reset();
  kt::AaBuilder b;
  b.word("WHEN", 0x5C, 0x5C);
  CW = b.word("USING", 0x4C, 0x4C);
  b.word(".", 0xCC, 0xCC);
  b.finish();
  A(CW)[B17] = 3;
  LEXUSING();
  EXPECT_EQ(A(CW)[LXMNG], 0);
}

// PRSP1729 runs it for every USING of participle function without B17.
TEST(Lexusing, RunByPrsp1729) {
  sentence_state_reset();
  kt::AaBuilder b;
  b.word("WHEN", 0x5C, 0x5C);
  uint8_t using_ = b.word("USING", 0x4C, 0x4C);
  A(using_)[B12] = B12_CPART;
  uint8_t other = b.word("USING", 0x4C, 0x4C);  // no participle function
  b.word(".", 0xCC, 0xCC);
  b.finish();
  kt::TraceFile trace;
  pass4::PRSP1729();
  EXPECT_EQ(A(using_)[LXMNG], 1);
  EXPECT_EQ(A(other)[LXMNG], 0);
  EXPECT_TRUE(trace.has("Entering PRSP1729\nExiting PRSP1727\n")) << trace.text();
}

}  // namespace
