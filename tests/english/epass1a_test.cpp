// Pass 1a: the noun-phrase attachment (the pending noun, the slot words it
// attaches to, the relative word's antecedent) and the agreement search, on
// hand-made sentences.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "english/epass1.h"
#include "globals.h"

namespace {

using pass1::Slot;

// Returns the word's number for use in slots and expected links. The BPQ can be chosen because a
// pending noun with 0x1F is treated differently from one with 0x10.
uint8_t noun(kt::AaBuilder& b, const char* text, uint8_t b4 = B4_SINGULAR, uint8_t bpq = 0x10) {
  uint8_t w = b.word(text, 0x10, bpq);
  A(w)[B4] = b4;
  return w;
}

TEST(Pass1aNpAttach, ASecondNounMovesThePendingOneToNo2) {
  struct Row {
    const char* name;
    uint8_t cw_pos, pending_bpq;
    bool to_no2;
  } rows[] = {
      {"a noun before a pending noun", 0x10, 0x10, true},
      {"a personal pronoun replaces it", 0x70, 0x10, false},
      {"a pending noun of BPQ 0x1F is replaced", 0x10, 0x1F, false},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    uint8_t cw = b.word("IT", r.cw_pos);
    uint8_t pending = noun(b, "BOOK", B4_SINGULAR, r.pending_bpq);
    b.finish();
    // The routine is called without the walk, so the pending noun is supplied by hand: NSW says
    // there is one, NP names it. It stands to the right of CW.
    pass1::NSW = 1;
    pass1::NP = pending;
    CW = cw;
    pass1a_np_attach();
    // In each row the current word ends up as the pending noun, so NSW stays 1. The rows differ
    // just in whether the old one is kept in NO2 or dropped.
    EXPECT_EQ(pass1::NSW, 1) << r.name;
    EXPECT_EQ(pass1::NP, cw) << r.name;
    EXPECT_EQ(pass1::NO2.sw, r.to_no2 ? 1 : 0) << r.name;
    if (r.to_no2) {
      EXPECT_EQ(pass1::NO2.wd, pending) << r.name;
    }
    // The mask covers the class bits alone: the word must be in the noun class and in neither of
    // the other two, whatever its low bits hold.
    EXPECT_EQ(A(cw)[B12] & 0xE0, B12_CN) << r.name;
  }
}

TEST(Pass1aNpAttach, NounIsTheRightHandNounOfAPendingAdjectiveUnlessAfterAClauseComma) {
  for (bool clause_comma : {false, true}) {
    kt::AaBuilder b;
    uint8_t cw = noun(b, "WATER");
    uint8_t adj = b.word("COLD", 0x20);
    b.finish();
    A(cw)[B12] = B12_CADJ | B12_CPART;
    pass1::ADJ = Slot{1, adj};
    pass1::CLCOMSW = clause_comma;
    CW = cw;
    pass1a_np_attach();
    EXPECT_EQ(A(cw)[B12], B12_CN);  // adjective and participle classes cleared
    // Links come in pairs: COLD (2) points to WATER (1) through RMOD, and WATER back through MODR.
    // After a clause comma neither may be set, although WATER still becomes the pending noun.
    EXPECT_EQ(A(adj)[RMOD], clause_comma ? 0 : cw);
    EXPECT_EQ(A(cw)[MODR], clause_comma ? 0 : adj);
    EXPECT_EQ(pass1::NP, cw);
  }
}

TEST(Pass1aNpAttach, RelativeWordTakesTheNounAsAntecedent) {
  struct Row {
    const char* name;
    const char* before;  // a preposition before the relative word, or null
    uint8_t verb_b2, noun_b4;
    bool linked;
  } rows[] = {
      {"verb of either number", nullptr, 0x24, B4_SINGULAR, true},
      {"singular verb, singular noun", nullptr, 0x20, B4_SINGULAR, true},
      {"singular verb, noun without the singular bit", nullptr, 0x20, B4_PLURAL, false},
      {"after AFTER", "AFTER", 0x24, B4_SINGULAR, false},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    uint8_t man = noun(b, "MAN", r.noun_b4);
    if (r.before) b.word(r.before, 0x50);
    uint8_t who = b.word("WHICH", 0x7C, 0x7C);
    uint8_t left = b.word("LEFT", 0x04, 0x04);
    b.word(".", 0xCC);
    b.finish();
    // The verb after the relative word decides which number fits: 0x24 accepts either, while 0x20
    // needs the singular bit in the noun's B4, so a plural MAN is refused.
    A(left)[B2] = r.verb_b2;
    RPROSW = 1;
    RPROWP = who;
    CW = man;
    pass1a_np_attach();
    EXPECT_EQ(A(man)[ANTEC], r.linked ? who : 0) << r.name;
    EXPECT_EQ(A(who)[B32], r.linked ? man : 0) << r.name;
    // A refused noun leaves the relative word pending, so a noun further left can still be tried.
    EXPECT_EQ(RPROSW, r.linked ? 0 : 1) << r.name;
  }
}

// QSW and QWD set here are what the verb routine later reads to give BE its predicate.
TEST(Pass1aNpAttach, QuestionWordIsRecorded) {
  kt::AaBuilder b;
  uint8_t what = noun(b, "WHAT");
  b.finish();
  A(what)[B50] = B50_QUEST;
  CW = what;
  pass1a_np_attach();
  EXPECT_EQ(pass1::QSW, 1);
  EXPECT_EQ(pass1::QWD, what);
}

TEST(Pass1aAgrSearch, OrsIntoTcAndKeepsItsEarlierBits) {
  struct Row {
    uint8_t tc_before;
    bool found;
  } rows[] = {
      {0x00, false},  // asks for ABS: the human noun does not fit
      {0x80, true},   // HU left in TC by an earlier routine counts
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    uint8_t man = noun(b, "MAN");
    b.word(",", 0x60);
    uint8_t proposed = b.word("PROPOSED", 0x38, 0x38);
    b.word(".", 0xCC);
    b.finish();
    A(man)[B11] = B11_HU;
    A(proposed)[B3] = B3_PSV;
    A(proposed)[B133] = B133_ABSOB;
    CW = WA = proposed;
    TC = r.tc_before;
    pass1a_agr_search();
    // The requirement of B133_ABSOB adds 0x02, so TC goes from 0x00 to 0x02 or from 0x80 to 0x82.
    // MAN has B11_HU and matches just in the second case.
    EXPECT_EQ(TC, r.tc_before | 0x02);
    EXPECT_EQ(pass1::AGRFOUND, r.found ? 1 : 0);
    if (r.found) {
      EXPECT_EQ(WB, man);
    }
    // No clause boundary lies between PROPOSED and MAN, so even the unsuccessful search must not
    // report a stop.
    EXPECT_EQ(pass1::AGRSTOP, 0);
  }
}

TEST(Pass1aAgrSearch, StopsAtTheClauseBoundaryForASubjectRequirement) {
  kt::AaBuilder b;
  uint8_t dog = noun(b, "DOG");
  uint8_t stop = b.word("WHEN", 0x5C);
  uint8_t book = noun(b, "BOOK");
  uint8_t barking = b.word("BARKING", 0x4C, 0x4C);
  b.word(".", 0xCC);
  b.finish();
  // DOG is the noun that would fit the requirement, but it lies beyond WHEN, which carries the
  // clause-end mark.
  A(dog)[B11] = B11_AN;
  A(stop)[B51] = B51_SSU;
  A(barking)[B133] = B133_ANSUB;
  (void)book;
  // The search moves left from BOOK while WA names the word whose requirement is tested. BOOK does
  // not fit, WHEN ends the search, and WB is left on WHEN.
  CW = book;
  WA = barking;
  pass1a_agr_search();
  EXPECT_EQ(pass1::AGRFOUND, 0);
  EXPECT_EQ(pass1::AGRSTOP, 1);
  EXPECT_EQ(WB, stop);
}

}  // namespace
