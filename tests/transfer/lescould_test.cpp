// LESCOULD and LEXCOULD: COULD as conditional or imperfect.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// HE COULD GO .  (one clause, number 241)
struct Could {
  // The members are initialised in this order, so b exists before the words are added and they
  // enter the table in sentence order.
  kt::AaBuilder b;
  uint8_t he = b.word("HE", 0x24), could = b.word("COULD", 0x08), go = b.word("GO", 0x40), stop = b.word(".", 0xCC);
  Could() {
    b.finish();
    // All words share one clause number, so the sentence counts as a single clause until a row
    // changes it.
    for (uint8_t w : {he, could, go, stop}) A(w)[B140] = 241;
    A(could)[INF] = go;
    A(go)[B31] = could;
    A(could)[PSUBJ] = he;
    // Word 0 is not one of the four words; its B45 describes the predicate in two of the rows
    // below. Clearing it gives every row a known start.
    A(0)[B45] = 0;
    CW = could;
  }
};

TEST(Lescould, OneClauseValues) {
  struct Case {
    const char* what;
    void (*set)(Could&);
    uint8_t value;
  };
  // In the predicate rows, 0x80 gives the conditional, but the added bit in 0x88 brings back value
  // 2. A lexical value on HE has no effect, whereas the next test shows that it counts for IT.
  const Case cases[] = {
      {"no reason for the conditional", [](Could&) {}, 2},
      {"a human subject", [](Could& c) { A(c.he)[B11] = B11_HU; }, 1},
      {"a present predicate", [](Could&) { A(0)[B45] = 0x80; }, 1},
      {"a present perfect predicate", [](Could&) { A(0)[B45] = 0x88; }, 2},
      {"only IT counts its lexical value", [](Could& c) { A(c.he)[LXMNG] = 4; }, 2},
      {"no infinitive: the clause type decides", [](Could& c) { A(c.could)[INF] = 0; }, 1},
      {"a second clause, type 9", [](Could& c) { A(c.he)[B140] = 9; A(c.could)[B140] = 9; }, 2},
  };
  for (const Case& c : cases) {
    Could s;
    c.set(s);
    LESCOULD();
    EXPECT_EQ(A(s.could)[LXMNG], c.value) << c.what;
    // The value fixes the verb form in B41: 1 is written as 0x08 and 2 as 0x40.
    EXPECT_EQ(A(s.could)[B41], c.value == 1 ? 0x08 : 0x40) << c.what;
  }
}

TEST(Lescould, ItWithLexicalValueOneTakesTheConditional) {
  kt::AaBuilder b;  // IT COULD RAIN .
  uint8_t it = b.word("IT", 0x24), could = b.word("COULD", 0x08), rain = b.word("RAIN", 0x40);
  b.word(".", 0xCC);
  b.finish();
  for (uint8_t w : {it, could, rain}) A(w)[B140] = 241;
  A(could)[INF] = rain;
  A(could)[PSUBJ] = it;
  A(it)[LXMNG] = 1;
  CW = could;
  LESCOULD();
  EXPECT_EQ(A(could)[LXMNG], 1);
}

TEST(Lescould, APerfectInfinitiveMovesItsPerfectToCould) {
  kt::AaBuilder b;  // HE COULD HAVE SEEN AND HEARD .
  uint8_t he = b.word("HE", 0x24), could = b.word("COULD", 0x08), seen = b.word("SEEN", 0x40);
  b.word("AND", 0x64);
  uint8_t heard = b.word("HEARD", 0x40);
  b.word(".", 0xCC);
  b.finish();
  // The loop includes both ends, so AND and the full stop get the clause number too.
  for (unsigned w = FW; w <= EOS; ++w) A(w)[B140] = 241;
  A(could)[INF] = heard;
  A(could)[PSUBJ] = he;
  A(seen)[B3] |= B3_PRFCT;
  A(heard)[B3] |= B3_PRFCT;
  // INF names HEARD, the last conjunct, so SEEN can only be reached by following B48 back from it.
  A(heard)[B48] = seen;
  A(seen)[B47] = heard;
  CW = could;
  kt::TraceFile trace;
  LESCOULD();
  EXPECT_EQ(A(could)[LXMNG], 1);
  // The conditional 0x08 is joined by 0x04 for the perfect taken from the infinitives.
  EXPECT_EQ(A(could)[B41], 0x0C);
  EXPECT_EQ(A(seen)[B3] & B3_PRFCT, 0);
  EXPECT_EQ(A(heard)[B3] & B3_PRFCT, 0);
  // One message for each conjunct, so the bit is cancelled along the whole chain and not only on
  // HEARD.
  EXPECT_EQ(trace.count("LESCOULD CANCELS PERFECT BIT"), 2u);
}

TEST(Lescould, AfterRegretTheImperfect) {
  kt::AaBuilder b;  // I REGRET THAT HE COULD NOT .
  uint8_t i = b.word("I", 0x24), regret = b.word("REGRET", 0x40), that = b.word("THAT", 0x5C);
  uint8_t he = b.word("HE", 0x24), could = b.word("COULD", 0x08);
  b.word(".", 0xCC);
  b.finish();
  A(i)[B140] = A(regret)[B140] = 241;
  // The words from THAT onwards form a second clause, which separates COULD from REGRET.
  A(that)[B140] = A(he)[B140] = A(could)[B140] = 2;
  A(regret)[B51] = 0xFF;
  A(regret)[B108] = regret;
  CW = could;
  LESCOULD();
  EXPECT_EQ(A(could)[LXMNG], 2);
  A(regret)[B108] = i;  // another verb: the conditional
  A(could)[LXMNG] = 0;
  LESCOULD();
  EXPECT_EQ(A(could)[LXMNG], 1);
}

}  // namespace
