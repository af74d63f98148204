// LESWHENR and LEXWHENR: WHEN as AL, EN QUE, CUANDO or CUA'NDO, the tense
// relation to the main clause, and the further run WHEN asks for.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslexctl.h"
#include "transfer/eslextbl.h"

namespace {

// Gives WHEN different neighbours, links and tenses, and checks the value LESWHENR stores in LXMNG
// and the text it leaves in B198. The When fixture turns a plain string into a word table, marks
// WHEN as a conjunction and points CW at it; a test then overrides the few bytes its case depends
// on before the call. Some values carry no text, so a null B198 is read here as an empty string.
// The last test goes through eslexctl instead, to see that the conjunction routine follows.
std::string main_text(unsigned w) { return A(w).B198 ? A(w).B198 : ""; }

// The words of text, all nouns but WHEN (a conjunction); WHEN is CW.
struct When {
  kt::AaBuilder b;
  uint8_t first, when = 0, stop;
  explicit When(const std::string& text) {
    first = b.words(text, 0x10);
    stop = b.word(".", 0xCC);
    b.finish();
    // A text without WHEN would leave when, and so CW, at 0; with two of them the last would win.
    for (unsigned w = first; w < stop; ++w)
      if (word_is(w, "WHEN")) when = static_cast<uint8_t>(w), A(w)[POS] = 0x5C;
    CW = when;
  }
  // Counts from zero: in IT STOPS WHEN IT ENDS, at(1) is STOPS and at(4) is ENDS.
  uint8_t at(unsigned i) const { return static_cast<uint8_t>(first + i); }
};

TEST(Leswhenr, BeforeAnIngFormWhenIsAlWithTheInfinitive) {
  When s("WHEN OPENING AND CLOSING THE FILE");
  uint8_t opening = s.at(1), closing = s.at(3);
  A(opening)[POS] = A(closing)[POS] = 0x4C;
  // Joins the two -ING forms as conjuncts, so the infinitive mark put on OPENING must reach
  // CLOSING too.
  A(opening)[B48] = closing;
  LESWHENR();
  EXPECT_EQ(A(s.when)[LXMNG], 1);
  EXPECT_EQ(main_text(s.when), "AL");
  EXPECT_EQ(A(s.when)[LXNUM] & 0x80, 0);
  EXPECT_EQ(A(opening)[B46], 0x80);
  EXPECT_EQ(A(closing)[B46], 0x80);

  // adverbs and folded BE forms are stepped over; links of its own stop it
  When busy("WHEN NOT OPENING");
  A(busy.at(1))[POS] = 0x30;
  A(busy.at(2))[POS] = 0x4C;
  A(busy.at(2))[B34] = B34_CLSBJ;
  LESWHENR();
  EXPECT_EQ(A(busy.when)[LXMNG], 0);
  EXPECT_EQ(A(busy.at(2))[B46], 0);
}

TEST(Leswhenr, AParticipleOrAnAdjectiveTakesItsClauseSubject) {
  for (uint8_t pos : {0x38, 0x20}) {
    When s("IT WORKS , WHEN READY");
    uint8_t ready = s.at(4);
    A(s.at(2))[B51] = 0xFF;
    A(ready)[POS] = pos;
    A(ready)[PSUBJ] = s.at(0);
    kt::TraceFile trace;
    LESWHENR();
    // A participle gives 2 and no text, an adjective gives 5 and CUANDO; both ask for a further
    // run through the 0x80 bit of LXNUM.
    EXPECT_EQ(A(s.when)[LXMNG], pos == 0x38 ? 2 : 5);
    EXPECT_EQ(A(ready)[SEMHDN], s.at(0));
    EXPECT_TRUE(trace.has("Word: 05 LEXWHENR SETS B114\n")) << trace.text();
    EXPECT_EQ(main_text(s.when), pos == 0x38 ? "" : "CUANDO");
    EXPECT_EQ(A(s.when)[LXNUM] & 0x80, 0x80);
  }
}

TEST(Leswhenr, TheTimeWhenIsEnQueWithTheTimeNounAsAntecedent) {
  for (const char* text : {"THE TIME WHEN IT STOPS", "THE DAY WHEN IT STOPS"}) {
    When s(text);
    uint8_t noun = s.at(1);
    // TIME counts by its spelling, while DAY needs this category to be taken as a time noun.
    if (!word_is(noun, "TIME")) Set_cat(noun, 0x0640);
    LESWHENR();
    EXPECT_EQ(A(s.when)[LXMNG], 3) << text;
    EXPECT_EQ(main_text(s.when), "EN QUE") << text;
    // The relative link is kept at both ends: WHEN names the noun in B32 and the noun names WHEN
    // in ANTEC.
    EXPECT_EQ(A(s.when)[B32], noun) << text;
    EXPECT_EQ(A(noun)[ANTEC], s.when) << text;
  }
}

TEST(Leswhenr, AnAdverbWhenAsksOrIsGoverned) {
  When since("SINCE WHEN");
  A(since.when)[POS] = 0x30;
  A(since.at(0))[POS] = 0x50;
  A(since.when)[B28] = since.at(0);
  LESWHENR();
  EXPECT_EQ(A(since.when)[LXMNG], 19);
  EXPECT_EQ(main_text(since.when), "CUA'NDO");

  for (const char* text : {"I KNOW WHEN", "I ASK WHEN"}) {
    When gov(text);
    A(gov.when)[POS] = 0x30;
    A(gov.when)[B28] = gov.at(1);
    LESWHENR();
    EXPECT_EQ(A(gov.when)[LXMNG], 4) << text;
    EXPECT_EQ(A(gov.when)[B34] & 0x08, 0x08) << text;
    // Both governors give value 4, but KNOW takes the accented form and ASK the plain one.
    EXPECT_EQ(main_text(gov.when), word_is(gov.at(1), "KNOW") ? "CUA'NDO" : "CUANDO") << text;
  }

  struct Case {
    uint8_t b3;
    bool subject_one;
    uint8_t value;
  };
  // Past and future give 17. A present gives 18 when it is progressive or has ONE as its subject,
  // and 17 otherwise.
  for (Case c : {Case{B3_PA, false, 17}, Case{B3_FUT, false, 17}, Case{B3_PR | B3_PROG, false, 18},
                 Case{B3_PR, true, 18}, Case{B3_PR, false, 17}}) {
    When q("WHEN DOES ONE GO");
    A(q.when)[POS] = 0x30;
    A(q.when)[B50] = B50_QUEST;
    A(q.when)[B140] = 0xF1;
    A(q.when)[SPRED] = q.at(3);
    A(q.at(3))[B3] = c.b3;
    A(q.at(3))[PSUBJ] = c.subject_one ? q.at(2) : q.at(0);
    LESWHENR();
    EXPECT_EQ(A(q.when)[LXMNG], c.value) << int(c.b3);
    EXPECT_EQ(main_text(q.when), "CUA'NDO") << int(c.b3);
  }
}

TEST(Leswhenr, TheTenseOfTheClauseStandsToThatOfTheMainClause) {
  struct Case {
    uint8_t when_b3, main_b3, value;
  };
  // The pair of tenses picks the value: present against future 7, present against present 8, past
  // against past perfect 9, past against past 6. A clause without a tense gets 0 and no text.
  for (Case c : {Case{B3_PR, B3_FUT, 7}, Case{B3_PR, B3_PR, 8}, Case{B3_PA, B3_PA | B3_PRFCT, 9},
                 Case{B3_PA, B3_PA, 6}, Case{0, B3_PA, 0}}) {
    // IT STOPS WHEN IT ENDS: the main clause before, and after
    for (bool main_first : {true, false}) {
      When s(main_first ? "IT STOPS WHEN IT ENDS" : "WHEN IT ENDS IT STOPS");
      uint8_t main_verb = main_first ? s.at(1) : s.at(4), when_verb = main_first ? s.at(4) : s.at(2);
      // every word of a clause has its clause number and its predicate
      for (uint8_t w : {main_verb, static_cast<uint8_t>(main_verb - 1)}) {
        A(w)[B140] = 0xF1;
        A(w)[SPRED] = main_verb;
      }
      // the clause before ends at its verb
      A(main_first ? main_verb : when_verb)[B51] = 0xFF;
      A(s.when)[SPRED] = when_verb;
      A(main_verb)[B3] = c.main_b3;
      A(when_verb)[B3] = c.when_b3;
      LESWHENR();
      EXPECT_EQ(A(s.when)[LXMNG], c.value) << int(c.when_b3) << " " << main_first;
      EXPECT_EQ(main_text(s.when), c.value ? "CUANDO" : "") << int(c.when_b3) << " " << main_first;
      // WHEN opening the sentence has no word before it to take as antecedent
      EXPECT_EQ(word_zero()[ANTEC], 0);
    }
  }
}

TEST(Leswhenr, WithoutAMainClauseOnlyTheRequestIsSet) {
  When s("IT STOPS WHEN IT ENDS");
  // Only the clause of WHEN gets a predicate; IT STOPS has no clause number or predicate link, so
  // there is no main tense to compare with.
  A(s.when)[SPRED] = s.at(4);
  A(s.at(4))[B3] = B3_PR;
  LESWHENR();
  EXPECT_EQ(A(s.when)[LXMNG], 0);
  EXPECT_EQ(main_text(s.when), "");
  EXPECT_EQ(A(s.when)[LXNUM] & 0x80, 0x80);
  EXPECT_EQ(A(s.when)[B53], 0);
}

TEST(Leswhenr, WhenHandsOverToTheConjunctionRoutineAfterItsText) {
  When s("WHEN READY");
  A(s.at(1))[POS] = 0x20;
  // 93 sends eslexctl to LESWHENR, which leaves 57 behind, and that runs LESMSAUX within the same
  // call.
  A(s.when)[LXNUM] = 93;
  kt::TraceFile trace;
  eslexctl();
  EXPECT_EQ(main_text(s.when), "CUANDO");
  // 57 is 0x39, so this also shows that the 0x80 request bit has been taken off again.
  EXPECT_EQ(A(s.when)[LXNUM], 57);
  EXPECT_TRUE(trace.has("WD 01: Finished Lexical LESWHENR\nWD 01: Executing Lexical LESMSAUX\n")) << trace.text();
  EXPECT_STREQ(A(s.at(1)).B218, "ES");
}

}  // namespace
