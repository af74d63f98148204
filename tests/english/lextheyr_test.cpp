// LEXTHEYR (the antecedent or code of THEY and THEM) and LEXTHEYR_REARR
// (the plural topic kept in word zero's B46 for the next sentence).
#include "english/lextheyr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"
#include "lex_sentence.h"
#include "step_path.h"

namespace {

using kt::lex_sentence;

std::string run_they(uint8_t w) {
  kt::StepPath::start("LEXTHEYR", lextheyr_label);
  CW = w;
  LEXTHEYR();
  kt::StepPath::stop();
  return kt::StepPath::text();
}

TEST(Lextheyr, SentenceInitialTheyWithAnAnimatePredicateIsPeopleInGeneral) {
  kt::AaBuilder b;
  lex_sentence(b, {{"THEY", 0x70}, {"SAY", 0x04}, {"IT", 0x74}});
  A(1)[B34] = B34_CLSBJ;
  A(1)[PSUBJ] = 1;
  A(1)[B11] = B11_AN | B11_AMB;
  A(1)[B4] = 0x22;
  kt::link_pair(1, SEMPRED, SEMAGNT, 2);
  A(2)[B133] = B133_ANSUB;
  EXPECT_EQ(run_they(1), "TH1 TH2 TH3 TH4 TH5 DONE");
  EXPECT_EQ(A(1)[LXMNG], 5);
  EXPECT_EQ(A(1)[B11], B11_HU);
  EXPECT_EQ(A(1)[B4], 0x02);
}

TEST(Lextheyr, PluralHumanNounBeforeTheyIsTaken) {
  // THE MEN SAW THE DOGS AND THEY RAN .  THEY as subject takes a clause
  // subject; the men are human and plural.
  kt::AaBuilder b;
  lex_sentence(b, {{"THE", 0x3C}, {"MEN", 0x10}, {"SAW", 0x04}, {"THE", 0x3C}, {"DOGS", 0x10},
               {"AND", 0x64}, {"THEY", 0x70}, {"RAN", 0x04}});
  for (unsigned w : {2u, 5u}) {
    A(w)[B12] = B12_CN;
    A(w)[B4] = B4_PLURAL;
  }
  A(2)[B34] = B34_CLSBJ;
  A(2)[B11] = B11_HU;
  A(5)[B11] = B11_AN;
  set_link(3, OBJ, 5);
  A(7)[B34] = B34_CLSBJ;
  A(7)[SPRED] = 8;
  A(8)[B133] = B133_ANSUB;  // wants a human subject: DOGS is passed over
  run_they(7);
  EXPECT_EQ(A(7)[LXMNG], 3);
  EXPECT_EQ(A(7)[B32], 2);
  EXPECT_EQ(A(7)[B11], B11_HU);
}

TEST(Lextheyr, ThemAcceptsANounGovernedByAPreposition) {
  // HE PUT BOOKS IN BOXES AND SOLD THEM .
  for (const char* pronoun : {"THEM", "THEY"}) {
    kt::AaBuilder b;
    lex_sentence(b, {{"HE", 0x70}, {"PUT", 0x04}, {"BOOKS", 0x10}, {"IN", 0x50}, {"BOXES", 0x10},
                 {"AND", 0x64}, {"SOLD", 0x04}, {pronoun, 0x74}});
    for (unsigned w : {3u, 5u}) {
      A(w)[B12] = B12_CN;
      A(w)[B4] = B4_PLURAL;
    }
    A(5)[B28] = 4;
    A(3)[B28] = 2;
    A(8)[B28] = 7;
    run_they(8);
    EXPECT_EQ(A(8)[LXMNG], 3) << pronoun;
    // THEM takes BOXES; THEY passes over it and takes BOOKS, governed by a verb.
    EXPECT_EQ(A(8)[B32], pronoun[3] == 'M' ? 5 : 3) << pronoun;
  }
}

TEST(Lextheyr, NothingFoundAndNoTopicLeavesThePronoun) {
  kt::AaBuilder b;
  lex_sentence(b, {{"SEE", 0x04}, {"THEM", 0x74}});
  A(2)[B11] = B11_AMB;
  word_zero()[B46] = 0;
  EXPECT_EQ(run_they(2), "TH1 TH3 TH4 TH5 TH6 DONE");
  EXPECT_EQ(A(2)[LXMNG], 0);
  EXPECT_EQ(A(2)[B11], B11_AMB);
}

TEST(LextheyrRearr, HumanPluralSubjectServesThemInTheNextSentence) {
  {
    kt::AaBuilder b;
    lex_sentence(b, {{"THE", 0x3C}, {"WORKERS", 0x10}, {"LEFT", 0x04}});
    for (unsigned w = FW; w <= EOS; ++w) {
      A(w)[B140] = 241;
      A(w)[PSUBJ] = 2;
      A(w)[SPRED] = 3;
    }
    A(2)[B39] = 0x02;
    A(2)[B44] = 0x82;
    A(2)[B11] = B11_HU;
    LEXTHEYR_REARR();
    EXPECT_EQ(word_zero()[B46], 0x92);
  }
  kt::AaBuilder b{kt::keep_word_zero};
  lex_sentence(b, {{"WE", 0x70}, {"PAID", 0x04}, {"THEM", 0x74}});
  set_link(2, OBJ, 3);
  A(3)[B11] = B11_AMB;
  A(3)[B4] = 0x22;
  run_they(3);
  EXPECT_EQ(A(3)[LXMNG], 4);
  EXPECT_EQ(A(3)[B11], B11_HU);
  EXPECT_EQ(A(3)[B4], 0x02);
}

TEST(LextheyrRearr, NonHumanTopicClearsTheClasses) {
  kt::AaBuilder b{kt::keep_word_zero};
  lex_sentence(b, {{"WE", 0x70}, {"PAID", 0x04}, {"THEM", 0x74}});
  word_zero()[B46] = 0x42;
  A(3)[B11] = B11_HU | B11_AMB | B11_CT;
  run_they(3);
  EXPECT_EQ(A(3)[LXMNG], 4);
  EXPECT_EQ(A(3)[B11], B11_CT);
}

// THEM carries its antecedent into the next sentence as THEY does: CHECK
// THEM . after a sentence about trays keeps the trays' feminine plural, not
// the masculine that a sentence without a plural noun gives.
TEST(LextheyrRearr, ThemIsTakenAsTheyIs) {
  for (const char* pronoun : {"THEM", "THEY"}) {
    kt::AaBuilder b;
    lex_sentence(b, {{"I", 0x70}, {"SEE", 0x04}, {pronoun, 0x74}});
    for (unsigned w = FW; w <= EOS; ++w) A(w)[SPRED] = 2;
    A(3)[B44] = 0x42;
    word_zero()[B46] = 0x42;
    LEXTHEYR_REARR();
    EXPECT_EQ(word_zero()[B46], 0x42) << pronoun;
  }
}

TEST(LextheyrRearr, Choices) {
  struct Case {
    const char* name;
    uint8_t start;
    void (*setup)();
    uint8_t expect;
  };
  // THE CATS AND DOGS SLEPT ON MATS .   1..8, one main clause
  const Case cases[] = {
      {"coordinated last nouns, one masculine", 0,
       [] {
         A(4)[B48] = 2;
         A(2)[B47] = 4;
         A(2)[B44] = 0x82;
         A(4)[B44] = 0x42;
       },
       0x82},
      {"coordinated last nouns, the masculine one animal", 0,
       [] {
         A(4)[B48] = 2;
         A(2)[B47] = 4;
         A(2)[B44] = 0x82;
         A(2)[B11] = B11_AN;
       },
       0x92},
      {"coordinated, none masculine: the last conjunct", 0,
       [] {
         A(4)[B48] = 2;
         A(2)[B47] = 4;
         A(4)[B44] = 0x41;
       },
       0x42},
      {"plural main-clause subject", 0,
       [] {
         for (unsigned w = FW; w <= EOS; ++w) A(w)[PSUBJ] = 2;
         A(2)[B39] = 0x02;
         A(2)[B44] = 0x42;
       },
       0x42},
      {"coordinated subject gives its predicate", 0,
       [] {
         for (unsigned w = FW; w <= EOS; ++w) A(w)[PSUBJ] = 2;
         A(2)[B47] = 4;
         A(2)[SPRED] = 5;
         A(5)[B44] = 0x01;
       },
       0x01},
      {"a later plural noun", 0, [] { A(7)[B39] = 0x02, A(7)[B44] = 0x42; }, 0x42},
      {"nothing, a predicate link", 0x41, [] { A(5)[SPRED] = 5; }, 0x82},
      {"nothing, no predicate link", 0x41, [] {}, 0x41},
      {"nothing, word zero empty", 0, [] {}, 0x82},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    lex_sentence(b, {{"THE", 0x3C}, {"CATS", 0x10}, {"AND", 0x64}, {"DOGS", 0x10}, {"SLEPT", 0x04},
                 {"ON", 0x50}, {"MATS", 0x10}});
    for (unsigned w = FW; w <= EOS; ++w) A(w)[B140] = 241;
    word_zero()[B46] = c.start;
    c.setup();
    LEXTHEYR_REARR();
    EXPECT_EQ(word_zero()[B46], c.expect) << c.name;
  }
}

}  // namespace
