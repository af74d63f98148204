// LEXNATNR: language, person or people for nationality nouns.
#include "english/lexnatnr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "english/lexpass4.h"
#include "globals.h"
#include "lex_fixture.h"
#include "lex_sentence.h"
#include "sem_codes.h"
#include "step_path.h"

namespace {

using W = kt::LexWord;
using kt::lex_sentence;

// Word w is a nationality noun with these number bits and classes.
void nationality(unsigned w, uint8_t b4, uint8_t b11 = B11_HU | B11_ABS) {
  // Makes word w a nationality noun by category and replaces its number and class bytes whole. It
  // must run after lex_sentence and before any single bits are added to those bytes.
  Set_cat(w, cat::NATION);
  A(w)[B4] = b4;
  A(w)[B11] = b11;
}

// Selects the word through CW and records the steps. The recording can still be read after stop(),
// which is why tests may call passes() once this has returned.
std::string run_nat(unsigned w) {
  kt::StepPath::start("LEXNATNR", lexnatnr_label);
  CW = static_cast<uint8_t>(w);
  LEXNATNR();
  kt::StepPath::stop();
  return kt::StepPath::text();
}

TEST(Lexnatnr, WordsLeftUntouched) {
  struct Case {
    const char* name;
    uint8_t pos, b4, b11, lxmng;
  };
  const Case cases[] = {
      {"an adjective", 0x20, 0x03, B11_HU, 0},
      {"LXMNG already set", 0x10, 0x03, B11_HU, 2},
      {"singular only, not human", 0x10, 0x01, B11_ABS, 0},
      {"no number", 0x10, 0x00, B11_HU, 0},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    lex_sentence(b, {{"FRENCH", c.pos}});
    // AMB is added in each row so that the noun is open to a decision in every respect but the one
    // the row names.
    nationality(1, c.b4, c.b11 | B11_AMB);
    A(1)[LXMNG] = c.lxmng;
    run_nat(1);
    EXPECT_EQ(A(1)[LXMNG], c.lxmng) << c.name;
    EXPECT_EQ(A(1)[B44], 0) << c.name;
    // The condition covers both tests: only a noun with no LXMNG yet gets 0x20. The last two rows
    // are marked although no meaning is chosen; the adjective and the word already set stay at
    // zero.
    EXPECT_EQ(A(1)[B165], c.pos == 0x10 && !c.lxmng ? 0x20 : 0) << c.name;
  }
}

TEST(Lexnatnr, PluralOnlyIsPeopleAtOnce) {
  kt::AaBuilder b;
  lex_sentence(b, {{"ITALIANS", 0x10}});
  // Three class bits go in without the human one. Only B11_HU may come out, so the choice of
  // people replaces the classes and does not add to them.
  nationality(1, B4_PLURAL, B11_ABS | B11_MS | B11_AMB);
  // Two labels show that a plural-only noun is settled at the first step, before any preposition,
  // predicate or modifier is looked at.
  EXPECT_EQ(run_nat(1), "S1 PEOPLE");
  EXPECT_EQ(A(1)[LXMNG], 3);
  EXPECT_EQ(A(1)[B44], 0x02);
  EXPECT_EQ(A(1)[B11], B11_HU);
  EXPECT_EQ(A(1)[B165], 0x20);
  EXPECT_EQ(NATPEOPLESW, 1);
}

TEST(Lexnatnr, GoverningPreposition) {
  struct Case {
    const char* prep;
    uint8_t lxmng, b44;
  };
  for (Case c : {Case{"INTO", 1, 0x01}, {"AMONG", 3, 0x02}, {"AROUND", 3, 0x02}}) {
    kt::AaBuilder b;
    lex_sentence(b, {{"HE", 0x70}, {"LIVED", 0x04}, {c.prep, 0x50}, {"SWISS", 0x10}});
    // The value 0x03 allows both singular and plural, so number cannot settle the meaning and the
    // steps must go on to the preposition.
    nationality(4, 0x03);
    A(4)[SPRED] = 2;
    set_link(3, OBJ, 4);
    // The steps are the same for the three prepositions; only the last label differs. INTO leads
    // to the language, AMONG and AROUND to the people.
    EXPECT_EQ(run_nat(4), std::string("S1 S2 S3 S25_2 ") + (c.lxmng == 1 ? "LANGUAGE" : "PEOPLE"))
        << c.prep;
    EXPECT_EQ(A(4)[LXMNG], c.lxmng) << c.prep;
    EXPECT_EQ(A(4)[B44], c.b44) << c.prep;
    // The noun starts with the human class. The language reading has to remove it, and the people
    // reading has to keep it.
    EXPECT_EQ(A(4)[B11] & B11_HU, c.lxmng == 1 ? 0 : B11_HU) << c.prep;
  }
}

TEST(Lexnatnr, EseWordWithAnIndefiniteModifier) {
  // A [OLD] CHINESE WAS SEEN .  CHINESE is the subject of a passive predicate.
  for (bool adjective : {false, true}) {
    kt::AaBuilder b;
    if (adjective)
      lex_sentence(b, {{"A", 0x3C}, {"OLD", 0x20}, {"CHINESE", 0x10}, {"SEEN", 0x04}});
    else
      lex_sentence(b, {{"A", 0x3C}, {"CHINESE", 0x10}, {"SEEN", 0x04}});
    // The adjective moves CHINESE from word 2 to word 3; the predicate is the word after it in
    // both variants.
    unsigned n = adjective ? 3 : 2, v = n + 1;
    nationality(n, 0x03);
    A(n)[B34] = B34_CLSBJ | B34_MODINDF;
    A(n)[MODL] = 1;
    A(n)[SPRED] = static_cast<uint8_t>(v);
    A(v)[B3] = B3_PSV;
    A(v)[B2] = 0x20;
    // This code on OLD decides the outcome: with it the path ends at PERSON, code 2, while a bare
    // article before CHINESE leads to LANGUAGE, code 1.
    if (adjective) A(2)[B134] = 0x20;
    EXPECT_EQ(run_nat(n), std::string("S1 S2 S3 S4 S17_2 ") + (adjective ? "PERSON" : "LANGUAGE"));
    EXPECT_EQ(A(n)[LXMNG], adjective ? 2 : 1);
  }
}

TEST(Lexnatnr, CopyFromAnEarlierNationalityWord) {
  // ITALIANS MET WITH THE SWISS .
  for (bool earlier : {false, true}) {
    kt::AaBuilder b;
    lex_sentence(b, {{"ITALIANS", 0x10}, {"MET", 0x04}, {"WITH", 0x50}, {"THE", 0x3C}, {"SWISS", 0x10}});
    if (earlier) {
      // CT is not among the default classes of nationality(), so finding it on SWISS later proves
      // that the classes were copied from ITALIANS.
      nationality(1, 0x02, B11_HU | B11_CT);
      A(1)[LXMNG] = 3;
      A(1)[B44] = 0x02;
    }
    nationality(5, 0x03);
    A(5)[SPRED] = 2;
    A(5)[B34] = B34_MODDEF;
    set_link(4, LMOD, 5);
    set_link(3, OBJ, 5);
    std::string path = run_nat(5);
    // Checks one stretch of the path that both variants share. They part after S26, where the
    // earlier nationality word is either found or not.
    EXPECT_TRUE(kt::StepPath::passes("S25_2 S14 S15 S16 S18 S19 S26")) << path;
    if (earlier) {
      EXPECT_TRUE(kt::StepPath::passes("S26 COPIED")) << path;
      EXPECT_EQ(A(5)[LXMNG], 3);
      EXPECT_EQ(A(5)[B44], 0x02);
      EXPECT_EQ(A(5)[B11], B11_HU | B11_CT);
    } else {
      // Code 3 comes out here too, so LXMNG alone would not show whether it was copied or chosen;
      // the last label does.
      EXPECT_TRUE(kt::StepPath::passes("S26 PEOPLE")) << path;
      EXPECT_EQ(A(5)[LXMNG], 3);
    }
  }
}

TEST(Lexnatnr, FirstOfTwoCoordinatedWordsDecidesForBoth) {
  // ITALIANS AND GERMANS LIVE HERE .
  kt::AaBuilder b;
  lex_sentence(b, {{"ITALIANS", 0x10}, {"AND", 0x64}, {"GERMANS", 0x10}, {"LIVE", 0x04}, {"HERE", 0x30}});
  nationality(1, 0x03);
  nationality(3, 0x03);
  // The pair is linked in both directions, B47 forward to GERMANS and B48 back to ITALIANS.
  A(1)[B47] = 3;
  A(3)[B48] = 1;
  for (unsigned w : {1u, 3u}) {
    A(w)[SPRED] = 4;
    A(w)[B34] = B34_CLSBJ;
  }
  // Only word 1 is run, yet the loop below expects the same meaning, number and class on word 3 as
  // well.
  EXPECT_EQ(run_nat(1), "S1 S2 S3 S6 S28 PEOPLE");
  EXPECT_EQ(NATCOORDSW, 1);
  for (unsigned w : {1u, 3u}) {
    EXPECT_EQ(A(w)[LXMNG], 3) << w;
    EXPECT_EQ(A(w)[B44] & 0x03, 0x02) << w;
    EXPECT_EQ(A(w)[B11], B11_HU) << w;
  }
  // Clearing the mark makes a second visit visible. The run on GERMANS must find LXMNG already set
  // and end at once without setting B165 again.
  A(3)[B165] = 0;
  EXPECT_EQ(run_nat(3), "S1 NONE");  // already decided
  EXPECT_EQ(A(3)[B165], 0);
}

TEST(Lexnatnr, RoundaboutPathEndsWithNoChoice) {
  // MEN AND THE SWISS WHOSE ... : an earlier conjunct that is no nationality
  // word and a WHOSE relative lead the steps round 16, 18, 10, 13, 14, 15.
  kt::TraceFile trace;
  kt::AaBuilder b;
  lex_sentence(b, {{"MEN", 0x10}, {"AND", 0x64}, {"THE", 0x3C}, {"SWISS", 0x10}, {"WHOSE", 0x7C},
               {"LIVE", 0x04}});
  nationality(4, 0x03);
  // SWISS is linked back to MEN, which has no nationality category, so there is no meaning to copy
  // from the first conjunct.
  A(4)[B48] = 1;
  A(1)[B47] = 4;
  A(4)[MODL] = 3;
  A(4)[B34] = B34_CLSBJ;
  A(4)[SPRED] = 6;
  A(6)[B2] = 0x24;
  // SWISS points to WHOSE, word 5. Together with the conjunct this brings the steps back to S16
  // after S15.
  A(4)[ANTEC] = 5;
  std::string path = run_nat(4);
  EXPECT_TRUE(kt::StepPath::passes("S16 S18 S10 S10_2 S13 S14 S15 S16 S18")) << path;
  EXPECT_EQ(kt::StepPath::labels.back(), "NONE");
  EXPECT_EQ(A(4)[LXMNG], 0);
  // The steps repeat without reaching a choice, so the step budget is what ends the run. LXMNG
  // must stay zero, and the trace must say why the routine stopped.
  EXPECT_TRUE(trace.has("LEXNATNR: step budget spent at")) << trace.text();
}

}  // namespace
