// LESJUSTR and LEXJUSTR: HAS JUST DONE becomes ACABA DE HACER.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// SUBJECT [NOT] JUST VERB .
struct Sentence {
  kt::AaBuilder b;
  // neg stays 0 when no NOT is built, and the other positions then move up by one.
  uint8_t subject, neg = 0, just, verb;
  Sentence(const char* who, uint8_t person, uint8_t b3, bool negated = false) {
    subject = b.word(who, 0x70);
    if (negated) neg = b.word("NOT", 0x30, 0x31);
    just = b.word("JUST", 0x30);
    verb = b.word("ARRIVED", 0x04);
    b.word(".", 0xCC);
    b.finish();
    A(subject)[B2] = person;
    // JUST reaches the verb through ADVVERB, and the verb reaches the subject through PSUBJ. The
    // form of ACABAR needs both steps, as the person is stored on the subject.
    A(just)[ADVVERB] = verb;
    A(verb)[B3] = b3;
    A(verb)[B12] = B12_CVB;
    A(verb)[PSUBJ] = subject;
    // A negated sentence has two marks, the word NOT before JUST and this bit on the verb. One of
    // the tests below sets the bit without the word.
    if (negated) A(verb)[B50] = B50_NEG;
    CW = just;
  }
  // B218 is null as long as no text stands before the verb. Reading that as an empty string lets
  // the tests compare both states alike.
  std::string before() const { return A(verb).B218 ? A(verb).B218 : ""; }
};

TEST(Lesjustr, HasJustArrivedTakesTheFormOfAcabar) {
  Sentence s("I", 0x80, B3_PR | B3_PRFCT);
  kt::TraceFile trace;
  LESJUSTR();
  EXPECT_EQ(A(s.just)[LXMNG], 1);
  EXPECT_EQ(s.before(), "ACABO DE");
  // B120 holds the length of the before text, and ACABO DE has 8 characters.
  EXPECT_EQ(A(s.verb)[B120], 8);
  // The verb turns into an infinitive after DE, and its perfect bit goes because ACABAR now
  // expresses it.
  EXPECT_EQ(A(s.verb)[B46], 0x80);
  EXPECT_EQ(A(s.verb)[B3], B3_PR);
  EXPECT_EQ(A(s.just)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_TRUE(trace.has("Word: 03 LESJUSTR SETS OFF PERFECT INDICATION\n")) << trace.text();
  EXPECT_FALSE(trace.has("SETS OFF NEGATION"));
}

TEST(Lesjustr, TheFormFollowsTenseAndPerson) {
  struct Case {
    const char* who;
    uint8_t person, b3;
    const char* form;
  };
  // Past perfect takes the imperfect of ACABAR. Present perfect and simple past both take its
  // present, so HE JUST ARRIVED is ACABA DE.
  const std::vector<Case> cases = {
      {"WE", 0x10, B3_PA | B3_PRFCT, "ACABA'BAMOS DE"},
      {"THEY", 0x04, B3_PA | B3_PRFCT, "ACABABAN DE"},
      {"HE", 0x20, B3_PA | B3_PRFCT, "ACABABA DE"},
      {"WE", 0x10, B3_PR | B3_PRFCT, "ACABAMOS DE"},
      {"THEY", 0x04, B3_PR | B3_PRFCT, "ACABAN DE"},
      {"HE", 0x20, B3_PA, "ACABA DE"},
  };
  for (const Case& c : cases) {
    Sentence s(c.who, c.person, c.b3);
    LESJUSTR();
    EXPECT_EQ(s.before(), c.form) << c.who << " " << int(c.b3);
  }
}

TEST(Lesjustr, ANegationMovesIntoTheBeforeText) {
  Sentence s("HE", 0x20, B3_PA, true);
  kt::TraceFile trace;
  LESJUSTR();
  EXPECT_EQ(s.before(), "NO ACABA DE");
  // The NO and its blank add 3 to the 8 characters of ACABA DE, which makes 11.
  EXPECT_EQ(A(s.verb)[B120], 11);
  // The negation now stands in the before text, so the bit on the verb has to go or it would be
  // expressed twice.
  EXPECT_EQ(A(s.verb)[B50] & B50_NEG, 0);
  EXPECT_TRUE(trace.has("Word: 04 LESJUSTR SETS OFF NEGATION\n")) << trace.text();
}

TEST(Lesjustr, WithoutTheConstructionNothingChanges) {
  struct Case {
    const char* what;
    uint8_t b3;
    bool negated, cvb, link;
  };
  // Each row breaks one condition and keeps the others: a future bit, a present without perfect, a
  // negation with no NOT word, a verb without B12_CVB, or no link from JUST.
  for (Case c : {Case{"future", B3_PR | B3_PRFCT | B3_FUT, false, true, true},
                 Case{"plain present", B3_PR, false, true, true},
                 Case{"negated without NOT before JUST", B3_PA, true, true, true},
                 Case{"verb not of a clause", B3_PA | B3_PRFCT, false, false, true},
                 Case{"no verb", B3_PA | B3_PRFCT, false, true, false}}) {
    Sentence s("HE", 0x20, c.b3);
    if (c.negated) A(s.verb)[B50] = B50_NEG;
    if (!c.cvb) A(s.verb)[B12] = 0;
    if (!c.link) A(s.just)[ADVVERB] = 0;
    LESJUSTR();
    EXPECT_EQ(s.before(), "") << c.what;
    EXPECT_EQ(A(s.verb)[B46], 0) << c.what;
    EXPECT_EQ(A(s.just)[B53], 0) << c.what;
  }
}

TEST(Lesjustr, AnOldBeforeTextOfAnyLengthIsKeptAndTheLengthByteCut) {
  Sentence s("I", 0x80, B3_PR | B3_PRFCT);
  std::string old(300, 'X');
  // The record borrows the buffer of the string, so old has to live until the last check.
  A(s.verb).B218 = const_cast<char*>(old.c_str());
  kt::TraceFile trace;
  LESJUSTR();
  EXPECT_EQ(s.before(), old + " ACABO DE");
  // The full text has 300 + 1 + 8 = 309 characters, more than a byte can count. The text stays
  // whole and only the length stops at 255.
  EXPECT_EQ(A(s.verb)[B120], 255);
  EXPECT_TRUE(trace.has("length byte cut at 255")) << trace.text();
}

}  // namespace
