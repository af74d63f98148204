// LESFAILR and LEXFAILR: FAIL TO as a negated PODER, NEVER/ALWAYS FAILS TO
// as SIEMPRE/NUNCA with the infinitive made the predicate, FALLAR.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

// Runs lexical routine 31 on FAIL with an adverb and an infinitive, with an infinitive alone, and
// with an object alone. In the first two the negative sense of FAIL moves elsewhere, to the adverb
// or to the negation bit B50_NEG. In the third FAIL keeps a verb of its own, chosen by the object.
constexpr unsigned FAIL = 31;

TEST(Lesfailr, AnAdverbBeforeFailsToPrintsItsOppositeAndSettlesFail) {
  struct Case {
    const char* adverb;
    uint8_t neg;  // NEVER read as the verb's negation too
    uint8_t value;
    const char* text;
  };
  // NEVER gives the same result whether or not the verb also carries B50_NEG, so the negation is
  // not counted twice.
  for (Case c : {Case{"NEVER", 0, 3, "SIEMPRE"}, Case{"NEVER", B50_NEG, 3, "SIEMPRE"},
                 Case{"ALWAYS", 0, 4, "NUNCA"}}) {
    kt::AaBuilder b;
    b.word("HE", 0x70);
    uint8_t adv = b.word(c.adverb, 0x30);
    uint8_t fails = b.word("FAILS", 0x04);
    b.word("TO", 0xA8);
    uint8_t come = b.word("COME", 0x48);
    b.word(".", 0xCC);
    b.finish();
    A(fails)[B3] = B3_PR;
    A(fails)[B50] = c.neg;
    set_link(adv, ADVVERB, fails);
    set_link(fails, INF, come);
    kt::TraceFile trace;
    kt::run_lexical(fails, FAIL);
    EXPECT_EQ(A(fails)[LXMNG], c.value) << c.adverb;
    EXPECT_STREQ(A(adv).B198, c.text) << c.adverb;
    EXPECT_EQ(A(fails)[B53] & B53_SETTR, B53_SETTR);
    EXPECT_EQ(A(come)[B12] & B12_CVB, B12_CVB);
    // FAILS is settled and drops out as predicate, so COME must take over its present tense as
    // well as the predicate bit.
    EXPECT_EQ(A(come)[B3], B3_PR);
    // Words are numbered from 1, so 05 is COME, the infinitive, and not FAILS, which is word 3.
    EXPECT_TRUE(trace.has("Word: 05 LESFAILR MARKS THIS WORD AS PREDICATE\n")) << trace.text();
  }
}

TEST(Lesfailr, FailToIsPoderWithTheNegationTurned) {
  // FAIL is itself a negation, so B50_NEG is flipped: an unset bit becomes set with value 1, and a
  // set bit is cleared with value 2.
  for (uint8_t neg : {uint8_t{0}, B50_NEG}) {
    kt::AaBuilder b;
    uint8_t fail = b.word("FAIL", 0x04);
    uint8_t go = b.word("GO", 0x48);
    b.word(".", 0xCC);
    b.finish();
    A(fail)[B50] = neg;
    set_link(fail, INF, go);
    kt::run_lexical(fail, FAIL);
    EXPECT_EQ(A(fail)[LXMNG], neg ? 2 : 1);
    EXPECT_EQ(kt::lex_meaning(fail), "PODER");
    EXPECT_EQ(A(fail)[B50] & B50_NEG, neg ? 0 : B50_NEG);
    EXPECT_EQ(Tst_smc(fail, 0x0880), 1);
  }
}

TEST(Lesfailr, WithoutInfinitiveFailIsFallar) {
  for (const char* obj : {"TEST", "EXAM"}) {
    kt::AaBuilder b;
    uint8_t fail = b.word("FAIL", 0x04);
    uint8_t o = b.word(obj, 0x10);
    b.word(".", 0xCC);
    b.finish();
    set_link(fail, OBJ, o);
    kt::run_lexical(fail, FAIL);
    // Both texts come with the same code, so only the text shows that TEST takes EN and EXAM does
    // not.
    EXPECT_EQ(kt::lex_meaning(fail), obj[0] == 'T' ? "FALL EN" : "FALL") << obj;
    EXPECT_EQ(kt::lex_code(fail), 0xC0000001u);
  }
}

}  // namespace
