// LESVIEWR and LEXVIEWR: VIEW as VISIO'N, VISTA, PROPO'SITO or OPINIO'N.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"
#include "transfer/eslextbl.h"

namespace {

// Runs LESVIEWR on short built sentences and checks the Spanish noun that VIEW receives, with its
// gender and plural class. The first test hangs a preposition on VIEW and an object on the
// preposition, since both can decide the noun: OF SEA gives VISTA, but OF with a human object
// gives OPINIO'N. The second test leaves out the preposition, so only the number of VIEW decides.
TEST(Lesviewr, ThePrepositionChoosesTheNoun) {
  struct Case {
    const char* prep;
    uint8_t object_pos, object_b11;
    uint8_t value;
    const char* noun;
    uint8_t gender;
  } cases[] = {
      {"FROM", 0x10, 0, 1, "VISIO'N", B44_F}, {"OF", 0x10, 0, 2, "VISTA", B44_F},
      {"TO", 0x4C, 0, 3, "PROPO'SITO", B44_M}, {"OF", 0x10, B11_HU, 4, "OPINIO'N", B44_F},
      {"ON", 0x10, 0, 4, "OPINIO'N", B44_F},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    kt::TraceFile trace;
    uint8_t view = b.word("VIEW", 0x10), prep = b.word(c.prep, 0x50), object = b.word("SEA", c.object_pos);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(prep, 0, "DE");
    kt::link_pair(view, PCOMP, PGV, prep);
    set_link(prep, OBJ, object);
    A(object)[B11] = c.object_b11;
    // Starts VIEW with the opposite gender, so the check below passes only if LESVIEWR writes B44
    // itself.
    A(view)[B44] = c.gender == B44_F ? B44_M : B44_F;
    CW = view;
    LESVIEWR();
    EXPECT_EQ(A(view)[LXMNG], c.value) << c.prep;
    EXPECT_EQ(kt::lex_meaning(view), c.noun) << c.prep;
    EXPECT_EQ(A(view)[B44], c.gender) << c.prep;
    // VISIONES, OPINIONES: the plural class of JARDI'N (4), not plain ES (2).
    if (c.value == 1 || c.value == 4) EXPECT_EQ(A(view).B194->meaning_code, 0x41000004u) << c.prep;
    if (c.value == 1) {
      EXPECT_EQ(std::string(A(prep).B198), "DESDE");
      EXPECT_EQ(A(prep)[B43], 0xA0);
    }
    // VISTA also changes the preposition: its DE gives way to the mark $$$, with one code set on
    // the preposition and another on VIEW.
    if (c.value == 2) {
      EXPECT_STREQ(A(prep).B194->text, "$$$");
      EXPECT_EQ(Tst_smc(prep, 0x0401), 1);
      EXPECT_EQ(Tst_smc(view, 0x0408), 1);
      EXPECT_TRUE(trace.has("LESVIEWR CHANGES MEANING TO A"));
    }
  }
}

TEST(Lesviewr, WithoutAPrepositionPluralViewsAreOpinions) {
  for (bool plural : {true, false}) {
    kt::AaBuilder b;
    uint8_t view = b.word(plural ? "VIEWS" : "VIEW", 0x10);
    b.word(".", 0xCC);
    b.finish();
    A(view)[B4] = plural ? B4_PLURAL : B4_SINGULAR;
    CW = view;
    LESVIEWR();
    EXPECT_EQ(kt::lex_meaning(view), plural ? "OPINIO'N" : "VISIO'N");
    EXPECT_EQ(A(view).B194->meaning_code, 0x41000004u);
  }
}

}  // namespace
