// LESTORTN and LEXTORTN: the TO of a span and the TO of an indirect object.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "sem_codes.h"
#include "transfer/eslextbl.h"

namespace {

// Runs LESTORTN on TO in two settings and checks the value in LXMNG with the main text. In a span
// the word before TO and its coordination decide, and a value of 1 or 2 brings the text A. After a
// verb the link PGV leads to the verb, whose text or marks decide, and the value 16 leaves the
// main text empty.
std::string main_text(uint8_t w) { return A(w).B198 ? A(w).B198 : ""; }

TEST(Lestortn, TheToOfASpanIsA) {
  struct Case {
    uint8_t start_pos;
    bool coordinated;
    uint8_t value;
  } cases[] = {{0xA0, true, 1}, {0x2C, true, 1}, {0x10, true, 2}, {0xA0, false, 0}};
  for (Case c : cases) {
    kt::AaBuilder b;
    b.word("FROM", 0x50);
    uint8_t three = b.word("3", c.start_pos), to = b.word("TO", 0xC0, 0x50), five = b.word("5", 0xA0);
    b.word(".", 0xCC);
    b.finish();
    // Without this link the last row gets 0, although it starts with 0xA0 like the first.
    if (c.coordinated) A(three)[B47] = five;
    A(to)[B40] = 0x80;
    CW = to;
    LESTORTN();
    EXPECT_EQ(A(to)[LXMNG], c.value) << int(c.start_pos);
    EXPECT_EQ(main_text(to), c.value ? "A" : "") << int(c.start_pos);
  }
}

TEST(Lestortn, AToAfterAVerbOfGivingMarksAnIndirectObject) {
  enum Kind { HAPPEN, IOBJ, GIVE, NONE };
  // HAPPEN relies on the verb's text, IOBJ on a mark in B7, and GIVE on B9 together with a
  // category; NONE is SENT without marks and stays 0.
  for (Kind k : {HAPPEN, IOBJ, GIVE, NONE}) {
    kt::AaBuilder b;
    uint8_t verb = b.word(k == HAPPEN ? "HAPPENED" : "SENT", 0x04), to = b.word("TO", 0x50);
    b.word("HIM", 0x74);
    b.word(".", 0xCC);
    b.finish();
    A(to)[PGV] = verb;
    if (k == IOBJ) A(verb)[B7] = B7_IOBJ;
    if (k == GIVE) {
      A(verb)[B9] = 0x40;
      Set_cat(verb, cat::GIVE);
    }
    CW = to;
    LESTORTN();
    EXPECT_EQ(A(to)[LXMNG], k == NONE ? 0 : 16) << k;
    EXPECT_EQ(main_text(to), "") << k;
  }
}

}  // namespace
