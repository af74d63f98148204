// LEXFORMR: FORMER and LATTER linked to the noun they refer to.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

// Hand-built sentences go through routine number 2 with FORMER or LATTER as the word it runs on,
// and B32 of that word is then compared with the record number the builder gave the noun. A test
// that needs a clause mark or a modifier link sets it by hand after finish and before the run.
constexpr unsigned FORMR = 2;

TEST(Lexformr, FormerTakesTheEarlierNounAndLatterTheNearer) {
  for (const char* word : {"FORMER", "LATTER"}) {
    kt::AaBuilder b;
    uint8_t cat = b.word("CAT", 0x10);
    b.word("AND", 0x68);
    uint8_t dog = b.word("DOG", 0x10);
    b.word("THE", 0x3C);
    uint8_t w = b.word(word, 0x24);
    b.word(".", 0xCC);
    b.finish();
    kt::run_lexical(w, FORMR);
    EXPECT_EQ(A(w)[B32], word[0] == 'F' ? cat : dog) << word;
    EXPECT_EQ(A(cat)[B22], 0);
  }
}

TEST(Lexformr, FormerPastAClauseBoundaryTakesTheFirstNounAfterIt) {
  kt::AaBuilder b;
  b.word("IF", 0x5C);
  uint8_t comma = b.word(",", 0x60);
  uint8_t cat = b.word("CAT", 0x10);
  b.word("THE", 0x3C);
  uint8_t former = b.word("FORMER", 0x24);
  b.word(".", 0xCC);
  b.finish();
  // The mark makes the comma a clause boundary, so CAT, the first noun behind it, is the one to
  // link.
  A(comma)[B51] = B51_SSU;
  kt::run_lexical(former, FORMR);
  EXPECT_EQ(A(former)[B32], cat);
}

TEST(Lexformr, AModifierOrNoNounLinksNothing) {
  kt::AaBuilder b;
  uint8_t former = b.word("FORMER", 0x20);
  uint8_t boss = b.word("BOSS", 0x10);
  b.word(".", 0xCC);
  b.finish();
  kt::run_lexical(former, FORMR);  // no noun before it
  EXPECT_EQ(A(former)[B32], 0);
  set_link(former, LMOD, boss);
  kt::run_lexical(former, FORMR);
  EXPECT_EQ(A(former)[B32], 0);
}

}  // namespace
