// LESPRVNT and LEXPRVNT: PREVENT becomes EVITAR, "prevent X from doing" a
// QUE clause in the subjunctive.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// Gives "-" when the word has no meaning entry or the entry has no text, so a missing meaning
// fails a comparison instead of building a string from a null pointer.
std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }

// IT PREVENTS THE VALVE FROM OPENING .
struct Valve {
  kt::AaBuilder b;
  uint8_t it = b.word("IT", 0x20), prevents = b.word("PREVENTS", 0x04), the = b.word("THE", 0x3C),
          valve = b.word("VALVE", 0x10), from = b.word("FROM", 0x50), opening = b.word("OPENING", 0x4C),
          stop = b.word(".", 0xCC);
  // The links form the path that the routines follow: PREVENTS has VALVE as its object and FROM as
  // its PCOMP, and FROM has OPENING as its object.
  Valve() {
    b.finish();
    b.meaning(prevents, 0xC0000001, "IMPEDIR");
    b.meaning(from, 0x00000000, "DE");
    A(prevents)[B3] = B3_PR;
    set_link(prevents, OBJ, valve);
    A(prevents)[PCOMP] = from;
    set_link(from, OBJ, opening);
    // A nonzero start value lets the tests tell the two outcomes apart: the rebuilt clause clears
    // it to 0, and a rejected construction leaves it at 0x80.
    A(prevents)[B156] = 0x80;
    CW = prevents;
  }
};

// LEXPRVNT supplies the value 2 and the links between VALVE and OPENING, and LESPRVNT then turns
// them into a clause. FROM loses its text, VALVE becomes the clause subject, and OPENING gets its
// verb form in B41.
TEST(Lesprvnt, PreventTheValveFromOpeningBuildsASubjunctiveClause) {
  Valve s;
  kt::TraceFile trace;
  LESPRVNT();
  EXPECT_EQ(A(s.prevents)[LXMNG], 2);
  EXPECT_EQ(A(s.opening)[SEMAGNT], s.valve);
  EXPECT_EQ(A(s.valve)[SEMPRED], s.opening);
  EXPECT_EQ(A(s.from)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_STREQ(A(s.from).B198, "");
  EXPECT_EQ(A(s.valve)[B34] & B34_CLSBJ, B34_CLSBJ);
  EXPECT_EQ(A(s.opening)[B41], 0x82);  // present subjunctive
  EXPECT_EQ(meaning(s.prevents), "EVIT");
  // The text changes from IMPEDIR to EVIT, but the meaning code is the one the word had before.
  EXPECT_EQ(A(s.prevents).B194->meaning_code, 0xC0000001u);
  EXPECT_EQ(A(s.prevents)[B156], 0);
  EXPECT_TRUE(trace.has("LEXPRVNT SETS 116/117"));
  EXPECT_TRUE(trace.has("LESPRVNT SETS UP ''THAT'' CLAUSE")) << trace.text();
}

// B3_PSV on the -ING word reverses the roles. VALVE is linked through SEMOBJ and SEMGVR, and
// SEMAGNT has to stay 0, where the active form would have put VALVE.
TEST(Lexprvnt, APassiveIngWordTakesItsSubjectAsObject) {
  Valve s;
  A(s.opening)[B3] = B3_PSV;
  kt::TraceFile trace;
  LEXPRVNT();
  EXPECT_EQ(A(s.opening)[SEMOBJ], s.valve);
  EXPECT_EQ(A(s.valve)[SEMGVR], s.opening);
  EXPECT_EQ(A(s.opening)[SEMAGNT], 0);
  EXPECT_TRUE(trace.has("LEXPRVNT SETS 102/103"));
}

TEST(Lexprvnt, EveryPairGetsItsLinks) {
  // PREVENT A FROM OPENING AND B FROM CLOSING
  kt::AaBuilder b;
  uint8_t prevent = b.word("PREVENT", 0x04), a = b.word("A", 0x10), from = b.word("FROM", 0x50);
  uint8_t opening = b.word("OPENING", 0x4C);
  b.word("AND", 0x6C);
  uint8_t bb = b.word("B", 0x10), from2 = b.word("FROM", 0x50), closing = b.word("CLOSING", 0x4C);
  b.word(".", 0xCC);
  b.finish();
  set_link(prevent, OBJ, a);
  // PREVENT is linked only to the first FROM. The second gets nothing but its own object, CLOSING,
  // so its pairing with B has to come from the conjunct link and the words' places in the
  // sentence.
  A(prevent)[PCOMP] = from;
  set_link(from, OBJ, opening);
  set_link(from2, OBJ, closing);
  A(a)[B47] = bb;
  A(bb)[B48] = a;
  // Pointing the link at CLOSING itself makes one word both the -ING form and the holder of the
  // head, so SEMHDN can be checked on the same word as SEMAGNT.
  A(closing)[PRDNADJ] = closing;  // a predicate link: its word gets the head
  CW = prevent;
  LEXPRVNT();
  EXPECT_EQ(A(opening)[SEMAGNT], a);
  EXPECT_EQ(A(closing)[SEMAGNT], bb);
  EXPECT_EQ(A(bb)[SEMPRED], closing);
  EXPECT_EQ(A(closing)[SEMHDN], bb);
  // the pointers are left on the first pair
  EXPECT_EQ(WC, from);
  EXPECT_EQ(WA, a);
  EXPECT_EQ(WP, opening);
}

// The high byte of the -ING word's meaning code decides its gender: 0x41 gives B44 0x41, and 0x42
// gives B44 0x81.
TEST(Lesprvnt, AnIngInfinitiveTakesTheGenderOfItsNounMeaning) {
  struct Case {
    uint32_t code;
    uint8_t b44;
  };
  for (Case c : {Case{0x41000001, 0x41}, {0x42000001, 0x81}}) {
    kt::AaBuilder b;
    uint8_t prevent = b.word("PREVENT", 0x04), overheating = b.word("OVERHEATING", 0x4C);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(overheating, c.code, "SOBRECALENTAMIENTO");
    // An INF link alone, with no object and no FROM, leads to value 1. The -ING word is then
    // marked as a noun and no clause is built.
    set_link(prevent, INF, overheating);
    CW = prevent;
    LESPRVNT();
    EXPECT_EQ(A(prevent)[LXMNG], 1);
    EXPECT_EQ(meaning(prevent), "EVIT");
    EXPECT_EQ(A(overheating)[B12] & B12_CN, B12_CN);
    EXPECT_EQ(A(overheating)[B44], c.b44);
  }
}

TEST(Lesprvnt, OtherConstructionsKeepTheDictionaryMeaning) {
  // PREVENT DAMAGE, an infinitive that is no -ING form, FROM with a noun
  Valve s;
  // FROM OPENING is still attached here, so this shows that without an object for PREVENTS the
  // FROM phrase is not enough.
  clear_link(s.prevents, OBJ);
  LESPRVNT();
  EXPECT_EQ(A(s.prevents)[LXMNG], 0);
  EXPECT_EQ(meaning(s.prevents), "IMPEDIR");
  // Words are looked up by number through the global A, so the checks on one fixture must be
  // finished before the next is built.
  Valve t;
  A(t.opening)[POS] = 0x10;
  LESPRVNT();
  EXPECT_EQ(A(t.prevents)[LXMNG], 0);
  EXPECT_EQ(A(t.prevents)[B156], 0x80);
  Valve u;
  set_link(u.prevents, INF, u.opening);
  // OPENING is both the infinitive and the object of FROM in this fixture, so changing its POS to
  // 0x48 rules out both the value 1 and the value 2 construction.
  A(u.opening)[POS] = 0x48;
  LESPRVNT();
  EXPECT_EQ(A(u.prevents)[LXMNG], 0);
}

}  // namespace
