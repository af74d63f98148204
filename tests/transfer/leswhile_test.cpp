// LESWHILE and LEXWHILE: WHILE of time (17) or of contrast (18); no text,
// and the conjunction routine runs next.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslexctl.h"
#include "transfer/eslextbl.h"

namespace {

// [BEFORE] WHILE IT WORKS .
struct While {
  kt::AaBuilder b;
  uint8_t before = 0, whil, it, verb;
  explicit While(uint8_t before_pos = 0) {
    // The text is a comma whatever the position code, so the cases below turn on POS alone. With 0
    // the word is left out and WHILE opens the sentence.
    if (before_pos) before = b.word(",", before_pos);
    whil = b.word("WHILE", 0x5C);
    it = b.word("IT", 0x70);
    verb = b.word("WORKS", 0x04);
    b.word(".", 0xCC);
    b.finish();
    CW = whil;
  }
};

TEST(Leswhile, OpeningTheSentenceWhileIsOfTimeAndTheConjunctionRoutineRunsNext) {
  While s;
  // 95 sends eslexctl to LESWHILE, which leaves 57 for the conjunction routine.
  A(s.whil)[LXNUM] = 95;
  kt::TraceFile trace;
  eslexctl();
  EXPECT_EQ(A(s.whil)[LXMNG], 17);
  EXPECT_EQ(A(s.whil)[LXNUM], 57);
  EXPECT_EQ(A(s.whil)[B53], 0);
  EXPECT_TRUE(trace.has("WD 01: Finished Lexical LESWHILE\nWD 01: Executing Lexical LESMSAUX\n")) << trace.text();
}

TEST(Leswhile, ASubjectOrANegatedPredicateMakesItContrast) {
  struct Case {
    const char* what;
    uint8_t before_pos;
    bool subject, predicate, negated;
    uint8_t value;
  };
  // After a separator a subject is enough for contrast. After another word the predicate must also
  // be negated, and after a format word even a negated one leaves WHILE at 17.
  for (Case c : {Case{"after a separator, with subject", 0x60, true, false, false, 18},
                 Case{"after a separator, no subject", 0x60, false, false, false, 17},
                 Case{"after another word, negated", 0x10, true, true, true, 18},
                 Case{"after another word, not negated", 0x10, true, true, false, 17},
                 Case{"after a format word", 0xE0, true, true, true, 17}}) {
    While s(c.before_pos);
    if (c.subject) A(s.whil)[PSUBJ] = s.it;
    if (c.predicate) A(s.whil)[SPRED] = s.verb;
    if (c.negated) A(s.verb)[B50] = B50_NEG;
    LESWHILE();
    EXPECT_EQ(A(s.whil)[LXMNG], c.value) << c.what;
    EXPECT_EQ(A(s.whil)[LXNUM] & 0x80, 0x80) << c.what;
  }
}

TEST(Leswhile, BeforeAnIngFormTheWhenValueIsKeptAndNoTextWritten) {
  While s;
  A(s.it)[POS] = 0x4C;
  LESWHILE();
  EXPECT_EQ(A(s.whil)[LXMNG], 1);
  EXPECT_EQ(A(s.whil)[B53], 0);
  EXPECT_EQ(A(s.whil)[LXNUM] & 0x80, 0x80);
  // WHEN in the same place would set 0x80 here to ask for the infinitive; WHILE leaves the form
  // alone.
  EXPECT_EQ(A(s.it)[B46], 0);

  While adverb;
  A(adverb.whil)[POS] = 0x30;
  // Presets 9 so that a value left alone can be told from one reset to 0 or chosen anew.
  A(adverb.whil)[LXMNG] = 9;
  LESWHILE();
  EXPECT_EQ(A(adverb.whil)[LXMNG], 9);
}

}  // namespace
