// LESGONCR: an object and an infinitive become the subject and the
// subjunctive predicate of a dependent clause.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// SHE ASKED HIM TO GO .
struct Asked {
  kt::AaBuilder b;
  uint8_t she = b.word("SHE", 0x70), asked = b.word("ASKED", 0x40), him = b.word("HIM", 0x74),
          to = b.word("TO", 0xA8), go = b.word("GO", 0x48), stop = b.word(".", 0xCC);
  // Links ASKED to its object and its infinitive in both directions and makes it past. HIM is not
  // yet marked as a clause subject; tests that need that add it.
  Asked() {
    b.finish();
    A(asked)[OBJ] = him;
    A(him)[B28] = asked;
    A(asked)[INF] = go;
    A(go)[B31] = asked;
    A(asked)[B3] = B3_PA;
    CW = asked;
  }
};

// The result is spread over several words: word zero gets the start of the clause, TO gets its
// predicate and subject, and GO gets the predicate bit, the subject and the mood.
TEST(Lesgoncr, ObjectAndInfinitiveBecomeSubjectAndPredicate) {
  Asked a;
  A(a.him)[B34] |= B34_CLSBJ;
  LESGONCR();
  // The clause starts at TO, between its subject and its predicate, and not at HIM.
  EXPECT_EQ(A(0)[B18], a.to);
  EXPECT_EQ(A(a.to)[B108], a.go);
  EXPECT_EQ(A(a.to)[PSUBJ], a.him);
  EXPECT_EQ(A(a.him)[B43] & 0x80, 0x80);
  EXPECT_EQ(A(a.him)[B49] & 0x04, 0x04);
  EXPECT_EQ(A(a.go)[B12] & B12_CVB, B12_CVB);
  EXPECT_EQ(A(a.go)[PSUBJ], a.him);
  EXPECT_EQ(A(a.go)[B41], 0x42);  // past verb: imperfect subjunctive
  // a pronoun subject
  EXPECT_EQ(A(a.asked)[B42], 0x04);
  EXPECT_EQ(A(a.asked)[B49], 0x10);
}

TEST(Lesgoncr, ANounSubjectAndAPresentVerb) {
  Asked a;
  // Turns the pronoun into a noun, which changes the bytes written on ASKED: B42 becomes 0x20
  // where the pronoun gave 0x04.
  A(a.him)[POS] = 0x10;
  A(a.him)[B34] |= B34_CLSBJ;
  A(a.asked)[B3] = B3_PR;
  LESGONCR();
  // The tense of the main verb picks the mood: B3_PR gives 0x82 here, B3_PA gave 0x42 above.
  EXPECT_EQ(A(a.go)[B41], 0x82);
  EXPECT_EQ(A(a.asked)[B45] & 0x01, 0x01);
  EXPECT_EQ(A(a.asked)[B42], 0x20);
  EXPECT_EQ(A(a.asked)[B46], 0x01);
}

TEST(Lesgoncr, NothingWithoutItsLinksOrTo) {
  {
    Asked a;  // a passive verb without subject link
    // Takes away the object, and the passive below has no PSUBJ to use in its place, so there is
    // no subject for the clause.
    A(a.asked)[OBJ] = 0;
    A(a.asked)[B3] = B3_PSV;
    LESGONCR();
    EXPECT_EQ(A(0)[B18], 0);
    EXPECT_EQ(A(a.go)[B41], 0);
  }
  {
    Asked a;  // no infinitive marker
    // The links are all intact here; the class of TO alone stops the routine.
    A(a.to)[POS] = 0x50;
    LESGONCR();
    EXPECT_EQ(A(0)[B18], 0);
    EXPECT_EQ(A(a.go)[B41], 0);
  }
}

// SHE ASKED HIM TO COME AND HER TO GO .
TEST(Lesgoncr, TwoPairs) {
  kt::AaBuilder b;
  b.word("SHE", 0x70);
  uint8_t asked = b.word("ASKED", 0x40), him = b.word("HIM", 0x74), to1 = b.word("TO", 0xA8);
  uint8_t come = b.word("COME", 0x48);
  b.word("AND", 0x64);
  uint8_t her = b.word("HER", 0x74);
  b.word("TO", 0xA8);
  uint8_t go = b.word("GO", 0x48);
  b.word(".", 0xCC);
  b.finish();
  // OBJ and INF can name only one pair, the later one, so HIM and COME must be found through the
  // links set below.
  A(asked)[OBJ] = her;
  A(asked)[INF] = go;
  A(go)[B31] = asked;
  A(come)[B31] = asked;
  // HER points back to HIM through B48, and HIM forward to HER through B47; the run has to match
  // each object with its own infinitive.
  A(her)[B48] = him;
  A(him)[B47] = her;
  A(asked)[B3] = B3_PA;
  CW = asked;
  LESGONCR();
  // The clause starts at the first TO, although the links of ASKED lead to the second pair.
  EXPECT_EQ(A(0)[B18], to1);
  EXPECT_EQ(A(go)[PSUBJ], her);
  EXPECT_EQ(A(come)[PSUBJ], him);
  EXPECT_EQ(A(come)[B41], 0x42);
  EXPECT_EQ(A(him)[B43] & 0x80, 0x80);
  // The forward link is cut, so HIM no longer counts as joined to HER and each is the subject of
  // its own verb.
  EXPECT_EQ(A(him)[B47], 0);
}

// SHE COMPELLED HIM TO STOP AND THINK .: both infinitives are predicates.
TEST(Lesgoncr, EveryConjunctOfThePredicate) {
  kt::AaBuilder b;
  b.word("SHE", 0x70);
  uint8_t compelled = b.word("COMPELLED", 0x40), him = b.word("HIM", 0x74);
  b.word("TO", 0xA8);
  uint8_t stop = b.word("STOP", 0x48);
  b.word("AND", 0x64);
  uint8_t think = b.word("THINK", 0x48);
  b.word(".", 0xCC);
  b.finish();
  A(compelled)[OBJ] = him;
  A(compelled)[INF] = think;
  A(think)[B31] = compelled;
  A(stop)[B31] = compelled;
  // STOP is reached from THINK through this link, since INF names only THINK.
  A(think)[B48] = stop;
  A(stop)[B47] = think;
  A(compelled)[B3] = B3_PA;
  CW = compelled;
  LESGONCR();
  // Both verbs need all three changes and share HIM as subject.
  for (uint8_t w : {stop, think}) {
    EXPECT_EQ(A(w)[B12] & B12_CVB, B12_CVB) << int(w);
    EXPECT_EQ(A(w)[PSUBJ], him) << int(w);
    EXPECT_EQ(A(w)[B41], 0x42) << int(w);
  }
}

}  // namespace
