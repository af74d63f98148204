// The clause builder for QUE: object + infinitive pairs of a verb become the
// subjects and predicates of new clauses.
#include "transfer/lesnwcls.h"

#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"

namespace {

// ALLOW HIM TO GO . with HIM the object and GO the infinitive of ALLOW.
struct OnePair {
  kt::AaBuilder b;
  uint8_t allow = b.word("ALLOW", 0x04), him = b.word("HIM", 0x74), to = b.word("TO", 0xA8),
          go = b.word("GO", 0x48), stop = b.word(".", 0xCC);
  OnePair() {
    b.finish();
    set_link(allow, OBJ, him);
    set_link(allow, INF, go);
    CW = allow, WA = him, WP = go;
  }
};

TEST(Lesnwcls, OneObjectAndInfinitiveMakeAClause) {
  OnePair s;
  EXPECT_EQ(lesnwcls(), 0);
  EXPECT_EQ(word_zero()[B18], s.him);  // the word after the verb
  EXPECT_EQ(A(s.him)[SPRED], s.go);
  EXPECT_EQ(A(s.him)[PSUBJ], s.him);
  EXPECT_EQ(A(s.him)[B34], B34_CLSBJ);
  EXPECT_EQ(A(s.him)[B28], 0);
  EXPECT_EQ(A(s.go)[B12], B12_CVB);
  EXPECT_EQ(A(s.go)[B41], 0x80);  // no subjunctive asked: present indicative
  EXPECT_EQ(A(s.go)[PSUBJ], s.him);
  EXPECT_EQ(WA, s.him);
  EXPECT_EQ(WP, s.go);
}

TEST(Lesnwcls, TheSubjunctiveFollowsTheTenseOfTheVerb) {
  struct Case {
    uint8_t b3, b41_before, b41;
  };
  for (Case c : {Case{B3_PA, 0x80, 0x42}, {B3_PR | B3_PROG, 0, 0x42}, {B3_PR, 0, 0x82}, {0, 0x01, 0x83}}) {
    OnePair s;
    A(s.allow)[B3] = c.b3;
    A(s.go)[B41] = c.b41_before;
    Set_smc(s.allow, 0x0110);
    lesnwcls();
    EXPECT_EQ(A(s.go)[B41], c.b41) << int(c.b3);
  }
}

TEST(Lesnwcls, CoordinatedSubjectsOfOneInfinitiveAreAllSubjects) {
  // ALLOW HIM AND HER TO GO: the object link names the last conjunct
  kt::AaBuilder b;
  uint8_t allow = b.word("ALLOW", 0x04), him = b.word("HIM", 0x74);
  b.word("AND", 0x68);
  uint8_t her = b.word("HER", 0x74);
  b.word("TO", 0xA8);
  uint8_t go = b.word("GO", 0x48);
  b.word(".", 0xCC);
  b.finish();
  set_link(allow, OBJ, her);
  A(him)[B28] = allow;
  set_link(allow, INF, go);
  A(her)[B48] = him, A(him)[B47] = her;
  CW = allow, WA = her, WP = go;
  lesnwcls();
  for (uint8_t s : {him, her}) {
    EXPECT_EQ(A(s)[B34], B34_CLSBJ) << int(s);
    EXPECT_EQ(A(s)[SPRED], go) << int(s);
    EXPECT_EQ(A(s)[B28], 0) << int(s);
  }
  EXPECT_EQ(A(go)[PSUBJ], him);  // the first of them
  EXPECT_EQ(A(him)[B47], her);   // one clause: the conjuncts stay linked
}

TEST(Lesnwcls, CoordinatedPairsBecomeClausesOfTheirOwn) {
  // ALLOW HIM TO GO AND HER TO STAY
  kt::AaBuilder b;
  uint8_t allow = b.word("ALLOW", 0x04), him = b.word("HIM", 0x74);
  b.word("TO", 0xA8);
  uint8_t go = b.word("GO", 0x48);
  b.word("AND", 0x68);
  uint8_t her = b.word("HER", 0x74);
  b.word("TO", 0xA8);
  uint8_t stay = b.word("STAY", 0x48);
  b.word(".", 0xCC);
  b.finish();
  set_link(allow, OBJ, her);
  set_link(allow, INF, stay);
  A(go)[INFGV] = allow;
  A(her)[B48] = him, A(him)[B47] = her;
  A(stay)[B48] = go, A(go)[B47] = stay;
  CW = allow, WA = her, WP = stay;
  lesnwcls();
  EXPECT_EQ(word_zero()[B18], him);
  // the later pair
  EXPECT_EQ(A(her)[B34], B34_CLSBJ);
  EXPECT_EQ(A(her)[SPRED], stay);
  EXPECT_EQ(A(stay)[PSUBJ], her);
  EXPECT_EQ(A(stay)[B12], B12_CVB);
  // the earlier pair: its infinitive opens its clause
  EXPECT_EQ(A(him)[B47], 0);
  EXPECT_EQ(A(go)[SPRED], go);
  EXPECT_EQ(A(go)[PSUBJ], him);
  EXPECT_EQ(A(him)[B34], B34_CLSBJ);
  EXPECT_EQ(A(him)[SPRED], go);
  EXPECT_EQ(A(go)[B12], B12_CVB);
  EXPECT_EQ(A(go)[B41], 0x80);
  EXPECT_EQ(A(stay)[B47], 0);  // the predicates' own link is kept as it was
  EXPECT_EQ(A(stay)[B48], go);
}

TEST(Lesnwcls, PointersThatNameNoWordChangeNothing) {
  for (uint8_t bad : {NO_WORD, uint8_t{0}, uint8_t{9}}) {
    OnePair s;
    kt::TraceFile trace;
    WA = bad;
    lesnwcls();
    EXPECT_EQ(word_zero()[B18], 0) << int(bad);
    EXPECT_EQ(A(s.go)[B12], 0) << int(bad);
    EXPECT_TRUE(trace.has("lesnwcls: WA")) << int(bad);
  }
}

TEST(Lesnwcls, ACycleOfConjunctsEndsTheWalk) {
  OnePair s;
  A(s.him)[B48] = s.him;  // a rule made a cycle
  kt::TraceFile trace;
  lesnwcls();
  EXPECT_EQ(A(s.go)[PSUBJ], s.him);
  EXPECT_TRUE(trace.has("walk stopped after 256 steps")) << trace.text();
}

}  // namespace
