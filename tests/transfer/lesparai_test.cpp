// LESPARAI: a passive purpose clause becomes PARA with an active infinitive.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// SO THAT THE FILE AND THE COPY ARE DELETED .
struct Clause {
  kt::AaBuilder b;
  uint8_t so = b.word("SO.THAT", 0x5C), the = b.word("THE", 0x3C), file = b.word("FILE", 0x10),
          and_ = b.word("AND", 0x6C), the2 = b.word("THE", 0x3C), copy = b.word("COPY", 0x10),
          are = b.word("ARE", 0x04), deleted = b.word("DELETED", 0x48), stop = b.word(".", 0xCC);
  Clause() {
    b.finish();
    // The clause is reached from SO.THAT: SPRED leads to the verb, PSUBJ to the first subject and
    // B47 from there to the second.
    A(so)[SPRED] = are;
    A(so)[PSUBJ] = file;
    A(file)[B47] = copy;
    A(file)[B34] = A(copy)[B34] = B34_CLSBJ;
    A(are)[B3] = B3_PR | B3_PSV;
    CW = so;
  }
};

TEST(Lesparai, APassivePurposeClauseBecomesParaWithAnInfinitive) {
  Clause s;
  kt::TraceFile trace;
  LESPARAI();
  EXPECT_STREQ(A(s.so).B198, "PARA");
  // The passive bit goes and B3_PR stays; B46 and B45 now ask for the active infinitive.
  EXPECT_EQ(A(s.are)[B3], B3_PR);
  EXPECT_EQ(A(s.are)[B46], 0x80);
  EXPECT_EQ(A(s.are)[B45], 0x01);
  EXPECT_EQ(A(s.file)[B34], 0);
  EXPECT_EQ(A(s.copy)[B34], 0);
  EXPECT_EQ(A(s.are)[OBJ], s.copy);  // the last conjunct
  EXPECT_EQ(A(s.copy)[B28], s.are);
  // One trace line for each subject noun, FILE and COPY, as both lose B34_CLSBJ.
  EXPECT_EQ(trace.count("LESPARAI SETS OFF B34 X01 + SETS 1828"), 2u);
  EXPECT_TRUE(trace.has("LESPARAI SETS OFF B3 X01 , SETS B45+B46")) << trace.text();
}

TEST(Lesparai, AModalWithAPassiveInfinitive) {
  // SO THAT THE FILE CAN BE DELETED: the infinitive loses the passive, the
  // modal is asked for as the infinitive
  Clause s;
  // Replaces the passive set by the constructor: the auxiliary is now active, and the passive has
  // to be found on its INF.
  A(s.are)[B3] = B3_PR;
  A(s.are)[INF] = s.deleted;
  A(s.deleted)[B3] = B3_PSV;
  LESPARAI();
  EXPECT_STREQ(A(s.so).B198, "PARA");
  EXPECT_EQ(A(s.deleted)[B3], 0);
  EXPECT_EQ(A(s.are)[B3], B3_PR);
  EXPECT_EQ(A(s.are)[B46], 0x80);
  EXPECT_EQ(A(s.deleted)[B46], 0);
}

TEST(Lesparai, OtherClausesAreLeftAlone) {
  struct Case {
    const char* what;
    void (*set)(Clause&);
  };
  // Each row spoils one condition of the clause that the first test converts, such as the tense,
  // the missing agent or the class 0x5C.
  const Case cases[] = {
      {"an agent", [](Clause& s) { A(s.are)[SEMAGNT] = s.stop; }},
      {"an active verb", [](Clause& s) { A(s.are)[B3] = B3_PR; }},
      {"a past passive", [](Clause& s) { A(s.are)[B3] = B3_PA | B3_PSV; }},
      {"an active infinitive", [](Clause& s) { A(s.are)[B3] = B3_PR, A(s.are)[INF] = s.deleted; }},
      {"no predicate", [](Clause& s) { A(s.so)[SPRED] = 0; }},
      {"another class", [](Clause& s) { A(s.so)[POS] = 0x58; }},
  };
  for (const Case& c : cases) {
    Clause s;
    c.set(s);
    LESPARAI();
    // B198 may still be null in an untouched clause, hence the empty string. B46 and B34 are
    // checked as well, because a clause that is turned down must not be half changed.
    EXPECT_NE(std::string(A(s.so).B198 ? A(s.so).B198 : ""), "PARA") << c.what;
    EXPECT_EQ(A(s.are)[B46], 0) << c.what;
    EXPECT_EQ(A(s.file)[B34], B34_CLSBJ) << c.what;
  }
}

}  // namespace
