// LESTHERE and LEXTHERE: THERE as a formal subject; THERE IS becomes HAY.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// Runs LESTHERE on THERE as the subject of different verbs and checks the value in LXMNG, the
// meanings, and the agreement marks in B42, B44 and B46. The fixture links THERE to its verb and
// points CW at it; a test then adds an infinitive, object or predicate noun before the call. Where
// a rendering applies, THERE keeps its meaning but is marked B53_SETTR, while the verb or its
// infinitive may receive the new meaning.
std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }

// THERE VERB X NOUN .
struct There {
  kt::AaBuilder b;
  uint8_t there, verb, x, noun;
  There(const char* v, uint8_t pos) {
    there = b.word("THERE", 0x24);
    verb = b.word(v, pos);
    x = b.word("TO", 0xA8);
    noun = b.word("PROBLEM", 0x10);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(there, 0, "ALLI'");
    // A recognisable text and code, so that a replaced verb meaning can be told from one left
    // alone.
    b.meaning(verb, 0xC0000099, "VERB-DICT");
    A(there)[B34] = B34_CLSBJ;
    A(there)[SPRED] = verb;
    CW = there;
  }
};

TEST(Lesthere, ThereIsMakesBeTheImpersonalHaber) {
  There s("IS", 0x40);
  LESTHERE();
  EXPECT_EQ(A(s.there)[LXMNG], 1);
  EXPECT_EQ(A(s.there)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_EQ(A(s.there)[B44], 0x81);
  EXPECT_EQ(meaning(s.there), "ALLI'");
  EXPECT_EQ(meaning(s.verb), "H");
  EXPECT_EQ(A(s.verb).B194->meaning_code, 0xC0000035u);
  EXPECT_EQ(A(s.verb)[B42], 0x20);
  EXPECT_EQ(A(s.verb)[B44], 0x81);
}

TEST(Lesthere, ThereSeemsToBeMakesTheInfinitiveHaber) {
  There s("SEEMS", 0x04);
  // The slot of PROBLEM serves as the infinitive; POS 0x44 and the INF link make it one, not its
  // text.
  uint8_t be = s.noun;
  A(be)[POS] = 0x44;
  A(s.verb)[INF] = be;
  LESTHERE();
  EXPECT_EQ(A(s.there)[LXMNG], 2);
  EXPECT_EQ(meaning(be), "H");
  EXPECT_EQ(meaning(s.verb), "VERB-DICT");
  EXPECT_EQ(A(s.verb)[B42], 0x20);
  EXPECT_EQ(A(s.there)[B53] & B53_SETTR, B53_SETTR);

  There other("MAY", 0x08);
  A(other.verb)[INF] = other.noun;
  // With 0x48 instead of 0x44 the infinitive does not qualify, so the value stays 0 and THERE is
  // not settled.
  A(other.noun)[POS] = 0x48;
  LESTHERE();
  EXPECT_EQ(A(other.there)[LXMNG], 0);
  EXPECT_EQ(A(other.there)[B53], 0);
}

TEST(Lesthere, WithAnotherVerbTheVerbAgreesWithItsLogicalSubject) {
  There passive("WAS", 0x04);
  A(passive.verb)[B3] = B3_PSV;
  LESTHERE();
  EXPECT_EQ(A(passive.there)[LXMNG], 3);
  EXPECT_EQ(A(passive.verb)[B46], 0x01);

  There coordinated("REMAIN", 0x04);
  A(coordinated.verb)[OBJ] = coordinated.noun;
  // The conjunct link leads to 0x04 in B42; the single noun below, without one, gets 0x20.
  A(coordinated.noun)[B48] = coordinated.x;
  LESTHERE();
  EXPECT_EQ(A(coordinated.noun)[B42], 0x04);

  There single("REMAIN", 0x04);
  A(single.verb)[PRDNADJ] = single.noun;
  LESTHERE();
  EXPECT_EQ(A(single.noun)[B42], 0x20);
  EXPECT_EQ(A(single.noun)[B44], 0x81);

  There bare("EXIST", 0x04);
  // Without an object or predicate noun the mark goes on the verb itself, here 0x04 with B2 at
  // 0x04.
  A(bare.verb)[B2] = 0x04;
  LESTHERE();
  EXPECT_EQ(A(bare.verb)[B42], 0x04);
  EXPECT_EQ(A(bare.there)[B53] & B53_SETTR, B53_SETTR);
}

TEST(Lesthere, ThereThatIsNoSubjectIsLeftAlone) {
  There s("IS", 0x40);
  // The verb link is still there; clearing the subject mark alone is enough to stop the routine.
  A(s.there)[B34] = 0;
  LESTHERE();
  EXPECT_EQ(A(s.there)[LXMNG], 0);
  EXPECT_EQ(meaning(s.verb), "VERB-DICT");
}

}  // namespace
