// LESTHENR and LEXTHENR: THEN after a verb coordination is DESPUE'S, after
// FIRST EN SEGUIDA; the other values keep the dictionary's meaning.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

std::string main_text(unsigned w) { return A(w).B198 ? A(w).B198 : ""; }

// OPEN [FIRST] THE VALVE AND THEN CLOSE IT .
struct Then {
  kt::AaBuilder b;
  uint8_t open = b.word("OPEN", 0x04), first = b.word("FIRST", 0x30), valve = b.word("VALVE", 0x10),
          conj = b.word("AND", 0x68), then = b.word("THEN", 0x30), close = b.word("CLOSE", 0x04);
  Then() {
    b.word(".", 0xCC);
    b.finish();
    A(then)[ADVVERB] = close;
    A(close)[B48] = open;
    CW = then;
  }
};

TEST(Lesthenr, ThenAfterACoordinatedVerb) {
  Then plain;
  LESTHENR();
  EXPECT_EQ(A(plain.then)[LXMNG], 1);
  EXPECT_EQ(main_text(plain.then), "DESPUE'S");

  Then first;
  A(first.open)[VERBADV] = first.first;
  LESTHENR();
  EXPECT_EQ(main_text(first.then), "EN SEGUIDA");

  // FIRST ... THEN coordinated as adverbs of the same verb
  Then adverbs;
  A(adverbs.close)[B48] = 0;
  A(adverbs.then)[B48] = adverbs.first;
  A(adverbs.first)[ADVVERB] = adverbs.close;
  LESTHENR();
  EXPECT_EQ(A(adverbs.then)[LXMNG], 1);
  EXPECT_EQ(main_text(adverbs.then), "DESPUE'S");
}

TEST(Lesthenr, OtherValuesChangeNothing) {
  Then single;  // a verb without conjunct: 2
  A(single.close)[B48] = 0;
  LESTHENR();
  EXPECT_EQ(A(single.then)[LXMNG], 2);
  EXPECT_EQ(main_text(single.then), "");

  Then unlinked;  // no verb, after a clause verb: 2; otherwise 1
  A(unlinked.then)[ADVVERB] = 0;
  A(unlinked.conj)[B12] = B12_CVB;
  LESTHENR();
  EXPECT_EQ(A(unlinked.then)[LXMNG], 2);
  A(unlinked.conj)[B12] = 0;
  LESTHENR();
  EXPECT_EQ(A(unlinked.then)[LXMNG], 1);
  EXPECT_EQ(main_text(unlinked.then), "");
}

TEST(Lexthenr, ASentenceAdverbClosingAnIfClauseIs3) {
  kt::AaBuilder b;
  uint8_t if_ = b.word("IF", 0x5C), it = b.word("IT", 0x70), comma = b.word(",", 0x60), then = b.word("THEN", 0x34);
  b.word("GO", 0x04);
  b.word(".", 0xCC);
  b.finish();
  (void)if_, (void)it;
  A(comma)[B51] = 0xFF;
  CW = then;
  LEXTHENR();
  EXPECT_EQ(A(then)[LXMNG], 3);
  LESTHENR();
  EXPECT_EQ(main_text(then), "");

  kt::AaBuilder plain;
  plain.word("IT", 0x70);
  uint8_t then2 = plain.word("THEN", 0x34);
  plain.word("STOPS", 0x04);
  plain.word(".", 0xCC);
  plain.finish();
  CW = then2;
  LEXTHENR();
  EXPECT_EQ(A(then2)[LXMNG], 1);
}

}  // namespace
