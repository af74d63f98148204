// LESFALLR and LEXFALLR: FALL as CAER (reflexive, with OFF as the DE mark),
// BAJAR, CORRESPONDER.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

// Runs lexical routine 32 on FALL and checks the verb chosen from the class of the subject and
// from the word after the verb. The first test follows FELL OFF in full, where the preposition is
// rewritten along with the verb. The second compares values and meanings over small changes to one
// sentence.
constexpr unsigned FALL = 32;

TEST(Lesfallr, FellOffTheRoofIsCaerseWithOffAsTheDeMark) {
  kt::AaBuilder b;
  uint8_t he = b.word("HE", 0x70);
  uint8_t fell = b.word("FELL", 0x04);
  uint8_t off = b.word("OFF", 0x50);
  b.word("THE", 0x3C);
  uint8_t roof = b.word("ROOF", 0x10);
  b.word(".", 0xCC);
  b.finish();
  // OFF starts with the meaning DE, so the later $$$ shows that the routine replaced it.
  b.meaning(off, 0, "DE");
  A(he)[B11] = B11_HU;
  A(fell)[B12] = B12_CVB;
  A(fell)[PSUBJ] = he;
  // Links the pair in both directions, FELL to OFF through PCOMP and OFF back to FELL through PGV.
  kt::link_pair(fell, PCOMP, PGV, off);
  set_link(off, OBJ, roof);
  kt::run_lexical(fell, FALL);
  EXPECT_EQ(A(fell)[LXMNG], 2);
  EXPECT_EQ(kt::lex_meaning(fell), "CAER");
  EXPECT_EQ(kt::lex_code(fell), 0xC0008080u);
  EXPECT_EQ(Tst_smc(fell, 0x0402), 1);
  EXPECT_EQ(kt::lex_meaning(off), "$$$");
  EXPECT_EQ(kt::lex_code(off), 0u);
  EXPECT_EQ(A(off)[B43] & B43_COMPLETED_BY_DE, B43_COMPLETED_BY_DE);
  // OFF loses its text but is not marked as settled; B43_COMPLETED_BY_DE carries the DE from here
  // on.
  EXPECT_EQ(A(off)[B53] & B53_SETTR, 0);
  EXPECT_STREQ(A(off).B198, "");
}

TEST(Lesfallr, TheSubjectAndWhatFollowsChooseTheVerb) {
  struct Case {
    const char* what;
    uint8_t subject_b11;
    const char* next;
    uint8_t value;
    const char* meaning;
  };
  // The first and last cases have the same abstract subject and differ only in the next word: X
  // gives BAJAR, TO gives CORRESPONDER. The first two differ only in the subject's class.
  const Case cases[] = {
      {"a price goes down", B11_ABS, "X", 3, "BAJAR"},
      {"a stone falls", B11_CON, "X", 1, "CAER"},
      {"it falls to someone", B11_ABS, "TO", 5, "CORRESPONDER"},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t s = b.word("PRICE", 0x10);
    uint8_t fall = b.word("FALLS", 0x04);
    uint8_t next = b.word(c.next, 0x50);
    uint8_t obj = b.word("HIM", 0x74);
    b.word(".", 0xCC);
    b.finish();
    A(s)[B11] = c.subject_b11;
    // The object is human in every case, so a human object alone does not lead to CORRESPONDER.
    A(obj)[B11] = B11_HU;
    A(fall)[B12] = B12_CVB;
    A(fall)[PSUBJ] = s;
    set_link(next, OBJ, obj);
    kt::run_lexical(fall, FALL);
    EXPECT_EQ(A(fall)[LXMNG], c.value) << c.what;
    EXPECT_EQ(kt::lex_meaning(fall), c.meaning) << c.what;
  }
}

}  // namespace
