// The choice operations of the homograph routines and their two shared
// tests: semantic overlap and the sentence-start test.
#include <gtest/gtest.h>

#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hmrtn.h"
#include "sem_codes.h"

namespace {

struct ChoiceCase {
  const char* what;
  int (*op)();
  uint8_t pos;                   // CW's current reading
  std::vector<uint8_t> further;  // its further readings
  uint8_t pos_after;
  bool resolved;
};

TEST(ChoiceOperations, ChooseOrRewriteTheWantedReading) {
  const ChoiceCase cases[] = {
      {"HMVERB, finite verb reading", HMVERB, 0x10, {0x04}, 0x04, true},
      {"HMVERB on HAVE", HMVERB, 0x58, {0x54}, 0x54, true},
      {"HMVERB on BE", HMVERB, 0x44, {0x40}, 0x40, true},
      {"HMINF, infinitive reading", HMINF, 0x04, {0x10, 0x48}, 0x48, true},
      {"HMINF on HAVE", HMINF, 0x54, {0x58}, 0x58, true},
      {"HMINF on BE", HMINF, 0x40, {0x44}, 0x44, true},
      {"HMINF without infinitive: in place", HMINF, 0x04, {0x10}, 0x48, true},
      {"HMADJ, second adjective class further", HMADJ, 0x10, {0x2C, 0x20}, 0x2C, true},
      {"HMADJ, adjective further", HMADJ, 0x10, {0x04, 0x20}, 0x20, true},
      {"HMADJ on a finite verb: participle in place", HMADJ, 0x04, {0x38}, 0x38, true},
      {"HMPART, participle reading", HMPART, 0x04, {0x38}, 0x38, true},
      {"HMPART on a noun without verb readings", HMPART, 0x10, {0x20}, 0x10, false},
  };
  for (const ChoiceCase& c : cases) {
    kt::AaBuilder b;
    uint8_t cw = b.word("CW", c.pos, c.pos);
    AA& w = A(cw);
    w[B2] = 0x24;
    w[B3] = 0x81;
    w[B4] = 0x01;
    for (uint8_t p : c.further) b.reading(cw, p);
    b.word(".", 0xCC);
    b.finish();
    CW = cw;
    c.op();
    EXPECT_EQ(A(cw)[POS], c.pos_after) << c.what;
    EXPECT_EQ((A(cw)[B53] & B53_RESOLVED) != 0, c.resolved) << c.what;
  }
}

TEST(ChoiceOperations, InfinitiveInPlaceKeepsOnlyThePassiveMark) {
  kt::AaBuilder b;
  uint8_t cw = b.word("GO", 0x04, 0x04);
  A(cw)[B2] = 0x24;
  A(cw)[B3] = 0x81;
  A(cw)[B4] = 0x03;
  b.word(".", 0xCC);
  b.finish();
  CW = cw;
  HMINF();
  EXPECT_EQ(A(cw)[BPQ], 0x48);
  EXPECT_EQ(A(cw)[B2], 0);
  EXPECT_EQ(A(cw)[B3], 0x01);
  EXPECT_EQ(A(cw)[B4], 0);
}

TEST(ChoiceOperations, AdjectiveOnAFiniteVerbRewritesItInPlace) {
  kt::AaBuilder b;
  uint8_t cw = b.word("USED", 0x04, 0x04);
  uint8_t part = b.reading(cw, 0x38);
  A(part)[B2] = 0x77;  // marks the participle reading
  b.word(".", 0xCC);
  b.finish();
  CW = cw;
  HMADJ();
  EXPECT_EQ(A(cw)[POS], 0x38);
  EXPECT_EQ(A(cw)[BPQ], 0x38);
  EXPECT_EQ(A(cw)[B2], 0);        // the finite verb rewritten, not the reading moved in
  EXPECT_EQ(A(part)[B2], 0x77);   // which stays on the chain
  EXPECT_EQ(A(cw)[B55], part);
}

TEST(ChoiceOperations, AdjectiveChoiceLeavesWpOnTheFirstFurtherReading) {
  kt::AaBuilder b;
  uint8_t cw = b.word("LIGHT", 0x10);
  uint8_t adj = b.reading(cw, 0x20);
  b.reading(cw, 0x04);
  uint8_t bare = b.word("RED", 0x10);
  b.word(".", 0xCC);
  b.finish();
  CW = cw;
  HMADJ();
  EXPECT_EQ(A(cw)[POS], 0x20);
  EXPECT_EQ(WP, adj);  // the slot that now holds the noun
  EXPECT_EQ(A(WP)[POS], 0x10);
  CW = bare;
  HMADJ();
  EXPECT_EQ(WP, NO_WORD);  // none, never word zero
  EXPECT_EQ(A(bare)[POS], 0x10);
}

TEST(SharedTests, SemanticOverlapLeavesOutVerbsAndThings) {
  struct Case {
    std::vector<unsigned> cw, wc;
    uint8_t overlap;
  };
  const Case cases[] = {
      {{cat::HUMANS, cat::VERBS}, {cat::HUMANS}, 1},
      {{cat::VERBS, cat::THING}, {cat::VERBS, cat::THING}, 0},
      {{cat::HUMANS}, {cat::ANIM}, 0},
      {{cat::HUMANS}, {}, 0},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t cw = b.word("A", 0x10), wc = b.word("B", 0x10);
    b.word(".", 0xCC);
    b.finish();
    for (unsigned code : c.cw) Set_cat(cw, code);
    for (unsigned code : c.wc) Set_cat(wc, code);
    CW = cw;
    WC = wc;
    TESTSW = 7;
    hm_sem_overlap();
    EXPECT_EQ(TESTSW, c.overlap);
  }
}

// ---- hm_sentence_start_test ------------------------------------------------

struct StartWord {
  const char* text;
  uint8_t pos, bpq, b105;
};

struct StartCase {
  const char* what;
  std::vector<StartWord> words;  // the end punctuation is added
  uint8_t cw;
  uint8_t wz_b50, wz_b45;
  char document_type;
  uint8_t testsw, swb;
};

TEST(SharedTests, SentenceStartTest) {
  const StartWord the{"THE", 0x3C, 0x3C, 0}, dog{"DOG", 0x10, 0x10, 0},
      runs{"RUNS", 0x04, 0x04, 0}, if_{"IF", 0x5C, 0x5C, 0}, it{"IT", 0x70, 0x70, 0};
  const StartCase cases[] = {
      {"1. and a capitalised word", {{"1.", 0xA0, 0, 0}, {"PRESS", 0x04, 0x04, 2}, runs}, 2, 0, 0, 'X', 1, 1},
      {"the same in document type M", {{"1.", 0xA0, 0, 0}, {"PRESS", 0x04, 0x04, 2}, runs}, 2, 0, 0, 'M', 0, 0},
      {"plain sentence in a figure", {the, dog, runs, if_, it, runs}, 3, WZ_B50_FIGURE, 0, 'X', 0, 1},
      {"CW after a subordinating conjunction", {the, dog, runs, if_, it, runs}, 6, WZ_B50_FIGURE, 0, 'X', 0, 0},
      {"CW after a WH-word", {the, dog, runs, {"WHO", 0x7C, 0x7C, 0}, runs}, 5, WZ_B50_FIGURE, 0, 'X', 0, 0},
      {"a date first, no verb form left", {{"MAY", 0xC0, 0, 0}, dog, runs}, 3, 0, 0, 'X', 0, 1},
      {"heading mark, a number first", {{"5", 0xA0, 0, 0}, dog, runs}, 3, WZ_B50_HEADING_MARK, 0x08, 'X', 0, 0},
      {"heading mark, an article first", {the, dog, runs}, 3, WZ_B50_HEADING_MARK, 0x08, 'X', 0, 1},
      {"INTO among the first words", {the, dog, runs, {"INTO", 0x50, 0x50, 0}, the, dog}, 3, 0, 0, 'X', 0, 0},
      {"a short sentence", {the, dog, runs}, 3, 0, 0, 'X', 0, 1},
      {"(A) before a word", {{"(", 0xD0, 0, 0}, {"A", 0x10, 0x13, 0}, {")", 0xD4, 0, 0}, runs}, 4, 0, 0, 'X', 1, 1},
  };
  char saved = document_type;
  for (const StartCase& c : cases) {
    kt::AaBuilder b;
    for (const StartWord& w : c.words) A(b.word(w.text, w.pos, w.bpq))[B105] = w.b105;
    b.word(".", 0xCC, 0xCC);
    b.finish();
    word_zero()[B50] = c.wz_b50;
    word_zero()[B45] = c.wz_b45;
    document_type = c.document_type;
    CW = c.cw;
    WP = 2;  // a word that is no number: the test looks at the first word
    SWB = TESTSW = 9;
    hm_sentence_start_test();
    EXPECT_EQ(TESTSW, c.testsw) << c.what;
    EXPECT_EQ(SWB, c.swb) << c.what;
  }
  document_type = saved;
}

}  // namespace
