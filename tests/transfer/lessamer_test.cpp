// LESSAMER and LEXSAMER: SAME as a pronoun agrees with its antecedent, SAME
// before a noun asks for the definite article.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

TEST(Lexsamer, ThePronounAgreesWithItsAntecedent) {
  kt::AaBuilder b;
  uint8_t valves = b.word("VALVES", 0x10), are = b.word("ARE", 0x04), same = b.word("SAME", 0x24);
  b.word(".", 0xCC);
  b.finish();
  (void)are;
  A(valves)[B44] = 0x42;
  A(same)[B44] = 0x81;
  A(same)[B32] = valves;
  CW = same;
  LESSAMER();
  EXPECT_EQ(A(same)[B44], 0x82);
  EXPECT_EQ(A(same)[LXMNG], 0);
}

TEST(Lexsamer, TheSameAsIsSingular) {
  struct Case {
    const char* what;
    uint8_t pos, b34;
    const char* prep;
    bool governed;
    uint8_t value;
  };
  const Case cases[] = {
      {"the same as", 0x24, 0x20, "AS", false, 1},
      {"no definite modifier", 0x24, 0x00, "AS", false, 0},
      {"another preposition", 0x24, 0x20, "OF", false, 0},
      {"an object of a governor", 0x24, 0x20, "AS", true, 0},
      {"not a pronoun", 0x28, 0x20, "AS", false, 0},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t is = b.word("IS", 0x04), the = b.word("THE", 0x3C), same = b.word("SAME", c.pos);
    uint8_t as = b.word(c.prep, 0x50), before = b.word("BEFORE", 0x58);
    b.word(".", 0xCC);
    b.finish();
    (void)the, (void)before;
    A(same)[B34] = c.b34;
    A(same)[B44] = 0x82;
    A(same)[PCOMP] = as;
    if (c.governed) A(same)[B28] = is;
    CW = same;
    kt::TraceFile trace;
    LESSAMER();
    EXPECT_EQ(A(same)[LXMNG], c.value) << c.what;
    EXPECT_EQ(A(same)[B44], c.value ? 0x81 : 0x82) << c.what;
    EXPECT_EQ(trace.has("LEXSAMER MARKS SINGULAR"), c.value == 1) << c.what;
  }
}

TEST(Lessamer, TheNounAndItsConjunctsAfterSameTakeTheArticle) {
  // THE PUMP AND THE SAME VALVE AND FILTER : the conjunct chain runs back
  // from FILTER through VALVE to PUMP, which stands before SAME.
  kt::AaBuilder b;
  uint8_t pump = b.word("PUMP", 0x10);
  b.word("AND", 0x6C);
  uint8_t same = b.word("SAME", 0x28), valve = b.word("VALVE", 0x10);
  b.word("AND", 0x6C);
  uint8_t filter = b.word("FILTER", 0x10);
  b.word(".", 0xCC);
  b.finish();
  set_link(same, LMOD, filter);
  A(filter)[B48] = valve;
  A(valve)[B48] = pump;
  CW = same;
  kt::TraceFile trace;
  LESSAMER();
  EXPECT_EQ(A(filter)[B43], B43_DEFINITE);
  EXPECT_EQ(A(valve)[B43], B43_DEFINITE);
  EXPECT_EQ(A(pump)[B43], 0);
  EXPECT_EQ(trace.count("LESSAMER SETS ON B43 X04"), 2u) << trace.text();
}

TEST(Lessamer, SameAfterTheNounsFirstModifierMarksTheNoun) {
  // THE SAME VALVE: THE is VALVE's first left modifier and SAME follows it.
  kt::AaBuilder b;
  uint8_t the = b.word("THE", 0x3C), same = b.word("SAME", 0x28), valve = b.word("VALVE", 0x10);
  b.word(".", 0xCC);
  b.finish();
  A(same)[LMOD] = valve;
  A(the)[LMOD] = valve;
  A(valve)[MODL] = the;
  CW = same;
  LESSAMER();
  EXPECT_EQ(A(valve)[B43], B43_DEFINITE);
  // A first modifier after SAME, and SAME without a noun: nothing.
  A(valve)[B43] = 0;
  A(valve)[MODL] = valve;
  LESSAMER();
  EXPECT_EQ(A(valve)[B43], 0);
  A(valve)[MODL] = the;
  A(same)[LMOD] = 0;
  LESSAMER();
  EXPECT_EQ(A(valve)[B43], 0);
}

}  // namespace
