// LESMSAUX: the verb an elliptical clause after a conjunction leaves out
// (IF NECESSARY, WHEN FINISHED, WHILE WORKING).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "real_sentence.h"
#include "transfer/eslextbl.h"

namespace {

// CONJ [ADVERB] WORD NOUN .
struct Clause {
  kt::AaBuilder b;
  uint8_t conj, adverb = 0, word, noun;
  // The optional adverb goes between the conjunction and the word, which moves the later words up
  // by one. Tests must therefore use the stored numbers, not fixed ones.
  Clause(const char* c, uint8_t pos, bool with_adverb = false) {
    conj = b.word(c, 0x5C);
    if (with_adverb) adverb = b.word("ABSOLUTELY", 0x30);
    word = b.word("WORD", pos);
    noun = b.word("BOARD", 0x10);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(conj, 0, "SI");
    b.meaning(word, 0x80000002, "NECESARIO");
    CW = conj;
  }
  // A missing before-text reads as an empty string, so the cases where nothing is added can be
  // compared like the others.
  std::string before() const { return A(word).B218 ? A(word).B218 : ""; }
};

// The function changes a finished clause just before the call, so each row states only how it
// differs from IF plus a plain adjective.
struct AdjectiveCase {
  const char* what;
  std::function<void(Clause&)> set;
  const char* text;
};

// Three choices make up the form. Meaning code 0x0808 on the adjective selects ESTAR over SER,
// 0x0110 on the conjunction selects the subjunctive, and the 0x02 bit in B44 of the noun named by
// SEMHDN selects the plural. Without such a noun the form is singular.
TEST(Lesmsaux, AnAdjectiveTakesTheFormOfSerOrEstar) {
  const std::vector<AdjectiveCase> cases = {
      {"if necessary", [](Clause&) {}, "ES"},
      {"plural noun", [](Clause& c) { A(c.word)[SEMHDN] = c.noun, A(c.noun)[B44] = 0x42; }, "SON"},
      {"singular noun", [](Clause& c) { A(c.word)[SEMHDN] = c.noun, A(c.noun)[B44] = 0x41; }, "ES"},
      {"subjunctive conjunction", [](Clause& c) { Set_smc(c.conj, 0x0110); }, "SEA"},
      {"subjunctive, plural",
       [](Clause& c) { Set_smc(c.conj, 0x0110), A(c.word)[SEMHDN] = c.noun, A(c.noun)[B44] = 0x82; }, "SEAN"},
      {"a state", [](Clause& c) { Set_smc(c.word, 0x0808); }, "ESTA'"},
      {"a state, plural",
       [](Clause& c) { Set_smc(c.word, 0x0808), A(c.word)[SEMHDN] = c.noun, A(c.noun)[B44] = 0x42; }, "ESTA'N"},
      {"a state, subjunctive", [](Clause& c) { Set_smc(c.word, 0x0808), Set_smc(c.conj, 0x0110); }, "ESTE'"},
      {"a state, subjunctive, plural",
       [](Clause& c) {
         // All three choices at once: ESTAR, subjunctive and plural give ESTE'N.
         Set_smc(c.word, 0x0808), Set_smc(c.conj, 0x0110), A(c.word)[SEMHDN] = c.noun, A(c.noun)[B44] = 0x42;
       },
       "ESTE'N"},
      {"an old before-text stays after the new one",
       [](Clause& c) { A(c.word).B218 = const_cast<char*>("MUY"), A(c.word)[B120] = 3; }, "ES MUY"},
      {"modified adjective", [](Clause& c) { A(c.word)[LMOD] = c.noun; }, ""},
  };
  for (const AdjectiveCase& c : cases) {
    Clause s("IF", 0x20);
    c.set(s);
    LESMSAUX();
    EXPECT_EQ(s.before(), c.text) << c.what;
    // The stored length must cover the joined text. For ES MUY that is 2 + 1 + 3 = 6, with the
    // space counted.
    EXPECT_EQ(A(s.word)[B120], std::string(c.text).size()) << c.what;
    // The verb is added to an adjective as text, so no tense may be set on the adjective itself.
    EXPECT_EQ(A(s.word)[B41], 0) << c.what;
  }
}

// The adverb between IF and the adjective must not end the search. A noun or a finite verb in that
// place does, and it has to be left without any verb marks.
TEST(Lesmsaux, AdverbsAreSteppedOverAndOtherWordsStopTheRoutine) {
  Clause s("IF", 0x20, true);
  LESMSAUX();
  EXPECT_EQ(s.before(), "ES");
  for (uint8_t pos : {0x10, 0x04}) {
    Clause other("IF", pos);
    LESMSAUX();
    EXPECT_EQ(other.before(), "") << int(pos);
    EXPECT_EQ(A(other.word)[B41] | A(other.word)[B42] | A(other.word)[B44], 0) << int(pos);
  }
  // The text is still IF, but the part of speech is no longer a conjunction, and that alone stops
  // the routine.
  Clause not_conj("IF", 0x20);
  A(not_conj.conj)[POS] = 0x50;
  LESMSAUX();
  EXPECT_EQ(not_conj.before(), "");
}

// With an agent the participle takes its number and gender from the noun, 0x42, and B46 becomes
// 0x08 for SER. Alone it falls back to masculine singular, 0x81, and B46 becomes 0x10 for ESTAR.
// The tense is present, 0x81, in both.
TEST(Lesmsaux, AParticipleIsPassiveWithSerBeforeAnAgentElseEstar) {
  Clause agent("IF", 0x38);
  A(agent.word)[SEMAGNT] = agent.noun;
  A(agent.word)[RMOD] = agent.noun;
  A(agent.noun)[B44] = 0x42;
  LESMSAUX();
  EXPECT_EQ(A(agent.word)[B41], 0x81);
  EXPECT_EQ(A(agent.word)[B46], 0x08);
  EXPECT_EQ(A(agent.word)[B44], 0x42);
  EXPECT_EQ(A(agent.word)[B42], 0x04);

  Clause alone("IF", 0x38);
  LESMSAUX();
  EXPECT_EQ(A(alone.word)[B41], 0x81);
  EXPECT_EQ(A(alone.word)[B46], 0x10);
  EXPECT_EQ(A(alone.word)[B44], 0x81);
  EXPECT_EQ(A(alone.word)[B42], 0x20);
}

// After a past predicate WHEN and WHILE give the imperfect, 0x40, but IF gives the preterite,
// 0x20. A present predicate, or none at all, gives the present, 0x80.
TEST(Lesmsaux, TheTenseFollowsThePredicateOfTheClause) {
  struct Case {
    const char* conj;
    uint8_t predicate_b3;
    bool predicate;
    uint8_t b41;
  };
  for (Case c : {Case{"WHEN", B3_PA, true, 0x40}, Case{"WHILE", B3_PA, true, 0x40}, Case{"IF", B3_PA, true, 0x20},
                 Case{"WHEN", B3_PR, true, 0x80}, Case{"WHEN", 0, false, 0x80}}) {
    Clause s(c.conj, 0x4C);
    // The tense is read from the word that SPRED names, so a noun can stand in for the predicate
    // as long as its B3 is set.
    if (c.predicate) {
      A(s.word)[SPRED] = s.noun;
      A(s.noun)[B3] = c.predicate_b3;
    }
    LESMSAUX();
    EXPECT_EQ(A(s.word)[B41], c.b41) << c.conj << " " << int(c.predicate_b3);
  }
  Clause subjunctive("IF", 0x4C);
  Set_smc(subjunctive.conj, 0x0110);
  LESMSAUX();
  // The present 0x80 plus the subjunctive bit 0x02, asked for by the conjunction.
  EXPECT_EQ(A(subjunctive.word)[B41], 0x82);
}

// A left modifier, a governor or the clause subject mark shows that the ING form already has a
// role in the sentence. Giving it a verb then would make a clause that is not there.
TEST(Lesmsaux, AnIngFormWithLinksOfItsOwnIsLeftAlone) {
  for (unsigned link : {LMOD, GGV}) {
    Clause s("WHILE", 0x4C);
    A(s.word)[link] = s.noun;
    LESMSAUX();
    EXPECT_EQ(A(s.word)[B41] | A(s.word)[B42], 0) << link;
  }
  Clause subject("WHILE", 0x4C);
  A(subject.word)[B34] = B34_CLSBJ;
  LESMSAUX();
  EXPECT_EQ(A(subject.word)[B42], 0);
}

// No entry supplies ES, so the verb in the translation can come only from the transfer step.
constexpr char IF_STEMS[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "IF"
  B pos=0x5C class=0x5C
  F sel=0x01 gloss=0 num=1 text="SI"
entry "NECESSARY"
  B pos=0x20 class=0x20 gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000002 text="NECESARIO"
)";

TEST(LesmsauxSentence, IfNecessary) {
  kt::RealSentence s("lesmsaux-if", {.stem = IF_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  EXPECT_EQ(s.translate("If necessary."), "Si es necesario.");
}

}  // namespace
