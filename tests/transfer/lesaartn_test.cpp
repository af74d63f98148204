// LESAARTN: the distributive A/AN, POR before a unit or an amount, else the
// bare A mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// FIVE DOLLARS A <unit> , MONTHS : A governs the unit; MONTHS (after A)
// and FIVE (before it) are conjuncts of the object.
struct Sentence {
  kt::AaBuilder b;
  uint8_t five, a, unit, comma, months, stop;
  explicit Sentence(const char* unit_text) {
    five = b.word("FIVE", 0x10);
    a = b.word("A", 0x3C);
    unit = b.word(unit_text, 0x10);
    comma = b.word(",", 0x60);
    months = b.word("MONTHS", 0x10);
    stop = b.word(".", 0xCC);
    b.finish();
    b.meaning(a, 0x80000010, "UN");
    CW = a;
    A(a)[LXMNG] = 1;
    set_link(a, OBJ, months);
    A(months)[B48] = unit;
    A(unit)[B48] = five;  // lower than A: not marked
  }
};

TEST(Lesaartn, BeforeAUnitOrAnAmountAIsPor) {
  struct Case {
    const char* unit;
    unsigned category;
    bool per;
  };
  for (Case c : {Case{"METRE", 0x3608, true}, {"EURO", 0x4202, true}, {"US$", 0, true}, {"$5", 0, true},
                 {"WEEK", 0, false}, {"5%", 0x2802, false}}) {
    Sentence s(c.unit);
    A(s.a)[PGV] = s.unit;
    if (c.category) Set_cat(s.unit, c.category);
    LESAARTN();
    if (c.per) {
      EXPECT_STREQ(A(s.a).B198, "POR") << c.unit;
      EXPECT_EQ(A(s.a)[B53] & B53_SETTR, B53_SETTR) << c.unit;
      EXPECT_EQ(std::string(A(s.a).B194->text), "UN") << c.unit;
    } else {
      EXPECT_EQ(A(s.a).B194->meaning_code, 0u) << c.unit;
      EXPECT_STREQ(A(s.a).B194->text, "$$$") << c.unit;
    }
    const uint8_t mark = c.per ? B43_NO_ARTICLE : B43_DEFINITE;
    EXPECT_EQ(A(s.months)[B43], mark) << c.unit;
    EXPECT_EQ(A(s.unit)[B43], mark) << c.unit;
    EXPECT_EQ(A(s.five)[B43], 0) << c.unit;
  }
}

TEST(Lesaartn, WithoutAGovernorAIsTheEmptyMeaningWithTheAMark) {
  Sentence s("WEEK");
  LESAARTN();
  EXPECT_EQ(A(s.a).B194->meaning_code, 0u);
  EXPECT_STREQ(A(s.a).B194->text, "$$$");
  EXPECT_EQ(A(s.a).B194->next, nullptr);
  EXPECT_EQ(Tst_smc(s.a, 0x0401), 1);  // set after the meaning, so it stays
  EXPECT_EQ(A(s.a)[B43], B43_COMPLETED_BY_A);
  EXPECT_EQ(A(s.a)[B101], B101_DM_SET);
  EXPECT_EQ(A(s.months)[B43], B43_DEFINITE);
}

TEST(Lesaartn, OtherMeaningNumbersChangeNothing) {
  for (uint8_t v : {0, 2}) {
    Sentence s("METRE");
    A(s.a)[LXMNG] = v;
    A(s.a)[PGV] = s.unit;
    LESAARTN();
    EXPECT_STREQ(A(s.a).B194->text, "UN");
    EXPECT_EQ(A(s.a)[B43], 0);
    EXPECT_EQ(A(s.months)[B43], 0);
  }
}

TEST(Lesaartn, AnObjectChainThatCyclesIsMarkedOnce) {
  Sentence s("WEEK");
  A(s.unit)[B48] = s.months;  // months -> unit -> months ...
  kt::TraceFile trace;
  LESAARTN();
  EXPECT_EQ(A(s.months)[B43], B43_DEFINITE);
  EXPECT_TRUE(trace.has("conjunct chain: walk stopped after 256 steps")) << trace.text();
}

}  // namespace
