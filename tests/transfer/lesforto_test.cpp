// LESFORTO and LEXFORTO: FOR ... TO as a PARA QUE clause; FOR EXAMPLE.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"
#include "transfer/eslextbl.h"

namespace {

// IT IS EASY FOR HIM TO GO .
struct ForHim {
  kt::AaBuilder b;
  uint8_t it = b.word("IT", 0x24), is = b.word("IS", 0x40), easy = b.word("EASY", 0x20),
          for_ = b.word("FOR", 0x50), him = b.word("HIM", 0x74), to = b.word("TO", 0xA8), go = b.word("GO", 0x48),
          stop = b.word(".", 0xCC);
  // Sets up everything the clause reading needs, so that a test can rule it out by changing one
  // thing.
  ForHim() {
    b.finish();
    // Gives TO a text to keep: the first test expects it to be settled with this text still in
    // place.
    b.main_text(to, "A");
    A(for_)[OBJ] = him;
    // The back link from HIM to FOR; the routine clears it when HIM turns from object into
    // subject.
    A(him)[B28] = for_;
    // Marks FOR as attached. With this byte at 0 no clause is made, as the first case of
    // WhatRulesTheClauseOut shows.
    A(for_)[B53] |= 0x01;
    A(for_)[PGV] = easy;
    CW = for_;
  }
};

// Follows one successful run over all the words it touches: FOR takes the conjunction, HIM becomes
// the subject, TO is settled, and GO becomes the subjunctive predicate pointing back at HIM.
TEST(Lesforto, ForHimToGoBecomesAParaQueClause) {
  ForHim f;
  kt::TraceFile trace;
  LESFORTO();
  EXPECT_EQ(A(f.for_)[LXMNG], 1);
  EXPECT_EQ(kt::lex_main(f.for_), "PARA QUE");
  EXPECT_EQ(A(f.him)[B34] & B34_CLSBJ, B34_CLSBJ);
  EXPECT_EQ(A(f.him)[B28], 0);
  EXPECT_EQ(A(f.to)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_EQ(kt::lex_main(f.to), "A");
  EXPECT_EQ(A(f.go)[B41] & 0x82, 0x82);
  EXPECT_EQ(A(f.go)[B12] & B12_CVB, B12_CVB);
  EXPECT_EQ(A(f.go)[PSUBJ], f.him);
  EXPECT_TRUE(trace.has("LESFORTO MARKS AS SUBJECT , SETS B28 TO 00"));
  EXPECT_TRUE(trace.has("LESFORTO SETS B41 AND MARKS AS PREDICATE"));
}

TEST(Lesforto, WhatRulesTheClauseOut) {
  struct Case {
    const char* what;
    void (*set)(ForHim&);
  };
  // Each case starts from a fresh sentence that would give the clause and breaks a single
  // condition: the attachment, the TO, its BPQ, the verb or the governor.
  const Case cases[] = {
      {"FOR not attached", [](ForHim& f) { A(f.for_)[B53] = 0; }},
      {"no TO after the object", [](ForHim& f) { A(f.to)[POS] = 0x50; }},
      {"TO of BPQ 0x6A", [](ForHim& f) { A(f.to)[BPQ] = 0x6A; }},
      {"no verb before the clause end", [](ForHim& f) { A(f.go)[POS] = 0x10; A(f.go)[B51] = 0xFF; }},
      {"a governor with lexical value 1", [](ForHim& f) { A(f.easy)[B134] = 0x40; A(f.easy)[LXMNG] = 1; }},
  };
  for (const Case& c : cases) {
    ForHim f;
    c.set(f);
    LESFORTO();
    // A refusal must leave no half-made clause: no value on FOR, the old back link on HIM and no
    // mood on GO.
    EXPECT_EQ(A(f.for_)[LXMNG], 0) << c.what;
    EXPECT_EQ(A(f.him)[B28], f.for_) << c.what;
    EXPECT_EQ(A(f.go)[B41], 0) << c.what;
  }
}

// A value set beforehand is kept and its text is written, but the changes to HIM and GO need the
// words that the decision step finds. With OBJ at 0 it finds none, so both stay as they were.
TEST(Lesforto, AValueFromElsewhereWritesOnlyWhatItHas) {
  ForHim f;
  A(f.for_)[OBJ] = 0;  // the decision finds no word at all ...
  A(f.for_)[LXMNG] = 2;  // ... but the value was given by a rule
  LESFORTO();
  EXPECT_EQ(kt::lex_main(f.for_), "PARA QUE");
  EXPECT_EQ(A(f.him)[B28], f.for_);
  EXPECT_EQ(A(f.go)[B41], 0);
}

TEST(Lesforto, ForExampleIsPor) {
  kt::AaBuilder b;
  uint8_t for_ = b.word("FOR", 0x50), example = b.word("EXAMPLE", 0x10);
  b.word(".", 0xCC);
  b.finish();
  // Only the forward link is set; EXAMPLE needs no back link to be recognized.
  A(for_)[OBJ] = example;
  CW = for_;
  LESFORTO();
  EXPECT_EQ(kt::lex_meaning(for_), "POR");
  EXPECT_EQ(A(example)[B43] & B43_NO_ARTICLE, B43_NO_ARTICLE);
}

}  // namespace
