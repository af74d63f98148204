// LESEXPCT and LEXEXPCT: EXPECT with a THAT clause, with object +
// infinitive, and CONTAR CON.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

// Runs lexical routine 29 on EXPECT in four settings: a THAT clause, an object with an infinitive,
// a plain noun object, and the passive with an infinitive. Besides the value in LXMNG, the tests
// check what the routine writes on other words, mainly the mood byte B41 of the dependent verb.
// Each test sets by hand the links and class bits the routine reads, then hands the word and the
// number to run_lexical.
constexpr unsigned EXPECT = 29;

TEST(Lesexpct, ItIsExpectedThatPutsTheClauseVerbInTheSubjunctive) {
  struct Case {
    uint8_t b3;
    uint8_t verb_b41, clause_b41;
  };
  // Adding B3_PA to the passive moves the clause verb from 0x82 to 0x42 and puts 0x40 on EXPECTED
  // itself, which otherwise stays 0.
  for (Case c : {Case{B3_PSV, 0, 0x82}, Case{B3_PSV | B3_PA, 0x40, 0x42}}) {
    kt::AaBuilder b;
    uint8_t it = b.word("IT", 0x24);
    b.word("IS", 0x40);
    uint8_t expected = b.word("EXPECTED", 0x38);
    uint8_t that = b.word("THAT", 0x5C);
    b.word("HE", 0x70);
    uint8_t comes = b.word("COMES", 0x04);
    b.word(".", 0xCC);
    b.finish();
    A(expected)[B3] = c.b3;
    A(expected)[B12] = B12_CVB;
    A(expected)[PSUBJ] = it;
    // THAT and COMES share the B140 value 2, which sets them apart from the words of the main
    // clause.
    A(that)[B140] = 2;
    A(comes)[B12] = B12_CVB;
    A(comes)[B140] = 2;
    kt::run_lexical(expected, EXPECT);
    EXPECT_EQ(A(expected)[LXMNG], 2);
    EXPECT_EQ(A(expected)[B46], 0x01);
    EXPECT_EQ(A(expected)[B42], 0x20);
    EXPECT_EQ(A(expected)[B45], 0x01);
    EXPECT_EQ(A(expected)[B41], c.verb_b41);
    EXPECT_EQ(A(comes)[B41], c.clause_b41) << int(c.b3);
  }
}

TEST(Lesexpct, HimToComeIsAQueClauseInTheSubjunctive) {
  kt::AaBuilder b;
  uint8_t expect = b.word("EXPECT", 0x04);
  uint8_t him = b.word("HIM", 0x74);
  b.word("TO", 0xA8);
  uint8_t come = b.word("COME", 0x48);
  b.word(".", 0xCC);
  b.finish();
  set_link(expect, OBJ, him);
  set_link(expect, INF, come);
  kt::run_lexical(expect, EXPECT);
  EXPECT_EQ(A(expect)[LXMNG], 6);
  EXPECT_EQ(Tst_smc(expect, 0x0110), 1);
  // Word zero keeps the place where the new clause starts. EXPECT + 1 is HIM, the object that
  // becomes the clause's subject.
  EXPECT_EQ(word_zero()[B18], expect + 1);
  EXPECT_EQ(A(come)[B41], 0x82);
}

TEST(Lesexpct, AVisitIsContarCon) {
  // The second round gives VISIT a BPQ of 0x7C, which blocks the rewriting but not the choice of
  // value.
  for (uint8_t bpq : {uint8_t{0}, uint8_t{0x7C}}) {
    kt::AaBuilder b;
    uint8_t expect = b.word("EXPECT", 0x04);
    uint8_t visit = b.word("VISIT", 0x10, bpq);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(expect, 0xC0000001, "ESPER");
    set_link(expect, OBJ, visit);
    kt::run_lexical(expect, EXPECT);
    EXPECT_EQ(A(expect)[LXMNG], 7);
    // Value 7 comes out in both rounds, so it does not prove that CONTAR was written: here ESPER
    // stays and no CON is attached.
    if (bpq) {
      EXPECT_EQ(kt::lex_meaning(expect), "ESPER");
      EXPECT_EQ(A(expect)[B124], 0);
      continue;
    }
    EXPECT_EQ(kt::lex_meaning(expect), "CONTAR");
    EXPECT_EQ(kt::lex_code(expect), 0xC0000069u);
    // Stops the test on null, because the next line builds a string from this pointer.
    ASSERT_NE(A(expect).B222, nullptr);
    // The length comes from B124, so the text is compared without relying on a terminator.
    EXPECT_EQ(std::string(A(expect).B222, A(expect)[B124]), "CON");
  }
}

TEST(Lesexpct, IsExpectedToPutsTheInfinitiveInTheSubjunctiveAfterQue) {
  kt::AaBuilder b;
  uint8_t he = b.word("HE", 0x70);
  b.word("IS", 0x40);
  uint8_t expected = b.word("EXPECTED", 0x38);
  b.word("TO", 0xA8);
  uint8_t come = b.word("COME", 0x48);
  b.word(".", 0xCC);
  b.finish();
  A(expected)[B3] = B3_PSV;
  A(expected)[B12] = B12_CVB;
  A(expected)[PSUBJ] = he;
  set_link(expected, INF, come);
  kt::run_lexical(expected, EXPECT);
  EXPECT_EQ(A(expected)[LXMNG], 1);
  EXPECT_EQ(A(expected)[B45], 0x01);
  ASSERT_NE(A(expected).B222, nullptr);
  EXPECT_EQ(std::string(A(expected).B222, A(expected)[B124]), "QUE");
  // COME entered as an infinitive; the QUE clause needs a finite verb, so it must now carry the
  // predicate bit along with the subjunctive in B41.
  EXPECT_EQ(A(come)[B12] & B12_CVB, B12_CVB);
  EXPECT_EQ(A(come)[B41], 0x82);
}

}  // namespace
