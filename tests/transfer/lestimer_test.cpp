// LESTIMER and LEXTIMER: TIME as TIEMPO, E'POCA, RATO, HORA, MOMENTO or VEZ.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"
#include "transfer/eslextbl.h"

namespace {

// Checks how the words around TIME choose its value in LXMNG, and how LESTIMER turns that value
// into a Spanish noun with its gender. Every test builds a sentence, links determiner, preposition
// or infinitive to TIME, points CW at it and calls the routine. The value alone does not fix the
// noun, since 7 gives both MOMENTO and HORA. Neighbouring words can change too: a preposition may
// get its own text or be linked to another word.
std::string main_text(uint8_t w) { return A(w).B198 ? A(w).B198 : ""; }

TEST(Lestimer, ForALongTimeIsTiempoWithPor) {
  kt::AaBuilder b;
  uint8_t f = b.word("FOR", 0x50), a = b.word("A", 0x3C, 0x3E);
  b.word("LONG", 0x20);
  uint8_t time = b.word("TIME", 0x10);
  b.word(".", 0xCC);
  b.finish();
  set_link(f, OBJ, time);
  set_link(a, LMOD, time);
  CW = time;
  LESTIMER();
  EXPECT_EQ(A(time)[LXMNG], 2);
  EXPECT_EQ(kt::lex_meaning(time), "TIEMPO");
  EXPECT_EQ(A(time)[B44], B44_M);
  // The preposition is settled from the visit to TIME, not from a visit of its own.
  EXPECT_EQ(main_text(f), "POR");
}

TEST(Lestimer, TimesAfterANumberIsVez) {
  // Only the word after TIMES differs: end punctuation gives 9, a second number 10, and both are
  // VEZ.
  for (bool number_after : {false, true}) {
    kt::AaBuilder b;
    kt::TraceFile trace;
    uint8_t three = b.word("THREE", 0xA0), times = b.word("TIMES", 0x10);
    b.word(number_after ? "5" : ".", number_after ? 0xA0 : 0xCC);
    b.finish();
    set_link(three, LMOD, times);
    A(times)[B4] = B4_PLURAL;
    // Set beforehand so that the test can see it cleared; the trace line confirms that LEXTIMER
    // did it.
    A(times)[B132] = B132_TP;
    CW = times;
    LESTIMER();
    EXPECT_EQ(A(times)[LXMNG], number_after ? 10 : 9);
    EXPECT_EQ(kt::lex_meaning(times), "VEZ");
    EXPECT_EQ(A(times)[B44], B44_F);
    EXPECT_EQ(A(times)[B132], 0);
    EXPECT_TRUE(trace.has("LEXTIMER SETS OFF 'TP' CODE"));
  }
}

TEST(Lestimer, AtTheTimeWhenIsMomentoOtherwiseHora) {
  // THE (0x3D) as well as a determiner of BPQ 0x3E.
  for (uint8_t bpq : {0x3D, 0x3E}) {
    for (bool when : {true, false}) {
      kt::AaBuilder b;
      uint8_t at = b.word("AT", 0x50), the = b.word("THE", 0x3C, bpq), time = b.word("TIME", 0x10);
      b.word(when ? "WHEN" : "THAT", 0x5C);
      b.word(".", 0xCC);
      b.finish();
      set_link(at, OBJ, time);
      set_link(the, LMOD, time);
      // The antecedent link goes with THAT in place of WHEN; the value stays 7, but the noun
      // becomes HORA.
      if (!when) A(time)[ANTEC] = at;  // any antecedent link
      CW = time;
      LESTIMER();
      EXPECT_EQ(A(time)[LXMNG], 7) << int(bpq);
      EXPECT_EQ(kt::lex_meaning(time), when ? "MOMENTO" : "HORA") << int(bpq);
    }
  }
}

TEST(Lestimer, TheTimeToGoIsEpocaWithItsSmc) {
  kt::AaBuilder b;
  uint8_t the = b.word("THE", 0x3C, 0x3D), time = b.word("TIME", 0x10);
  b.word("TO", 0xA8);
  uint8_t go = b.word("GO", 0x48);
  b.word(".", 0xCC);
  b.finish();
  set_link(the, LMOD, time);
  // The infinitive link to GO is what sets this apart from the other sentences with THE.
  A(time)[INF] = go;
  CW = time;
  LESTIMER();
  EXPECT_EQ(A(time)[LXMNG], 8);
  EXPECT_EQ(kt::lex_meaning(time), "E'POCA");
  EXPECT_TRUE(Tst_smc(time, 0x0180));
}

TEST(Lestimer, AtOneTimeAfterANumberMovesAtToTheNumberPhrase) {
  kt::AaBuilder b;
  b.word("TESTS", 0x10);
  uint8_t two = b.word("TWO", 0xA0), at = b.word("AT", 0x50),
          one = b.word("ONE", 0x3C, 0x3E), time = b.word("TIME", 0x10), runs = b.word("RUN", 0x04);
  b.word(".", 0xCC);
  b.finish();
  set_link(two, LMOD, at - 1);
  set_link(at, OBJ, time);
  set_link(one, LMOD, time);
  // Links TIME and AT in both directions. The checks below expect both ends to have moved: AT
  // hangs on TWO, which is at - 1, and TIME has no complement left.
  kt::link_pair(time, PCOMP, PGV, at);
  // The verb of TIME; the number TWO must have it in VERBADV after the move.
  A(time)[SPRED] = runs;
  CW = time;
  LESTIMER();
  EXPECT_EQ(A(time)[LXMNG], 9);
  EXPECT_EQ(A(at - 1)[PCOMP], at);
  EXPECT_EQ(A(at)[PGV], at - 1);
  EXPECT_EQ(A(time)[PCOMP], 0);
  EXPECT_EQ(A(at - 1)[VERBADV], runs);
  EXPECT_EQ(kt::lex_meaning(time), "VEZ");
  EXPECT_EQ(A(time)[B43] & B43_DEFINITE, B43_DEFINITE);
  EXPECT_STREQ(A(at).B194->text, "$$$");
  EXPECT_EQ(Tst_smc(at, 0x0401), 1);
}

TEST(Lestimer, ATimeWithAValueOrNotANounIsLeftAlone) {
  for (bool noun : {true, false}) {
    kt::AaBuilder b;
    uint8_t time = b.word("TIME", noun ? 0x10 : 0x04);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(time, 0x42000009, "CRONOMETR");
    // A value set before the call has to survive; the 0x04 word in the other round gets none and
    // stays at 0.
    if (noun) A(time)[LXMNG] = 5;
    A(time)[B44] = B44_M;
    CW = time;
    LEXTIMER();
    EXPECT_EQ(A(time)[LXMNG], noun ? 5 : 0);
  }
  kt::AaBuilder b;
  uint8_t time = b.word("TIME", 0x10);  // alone: TIEMPO
  b.word(".", 0xCC);
  b.finish();
  CW = time;
  LESTIMER();
  EXPECT_EQ(A(time)[LXMNG], 1);
  EXPECT_EQ(kt::lex_meaning(time), "TIEMPO");
}

}  // namespace
