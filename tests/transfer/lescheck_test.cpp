// LESCHECK and LEXCHECK: the FOR after CHECK, ADJUST and INSPECT, by whether
// its object is a defect and the verb has an object.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

// Checks the Spanish text given to FOR after verbs of checking, and the article of the noun that
// follows it. The verb's value depends on whether that noun, or a conjunct of it, is a defect and
// on whether the verb has an object. The text then depends on the verb too: with value 1, CHECK
// and ADJUST produce different wordings.
constexpr unsigned CHECK = 21;

TEST(Lescheck, ForIsRenderedByDefectAndObject) {
  struct Case {
    const char* verb;
    bool object;
    const char* what;  // FOR's object
    uint8_t value;
    const char* text;
  };
  // CRACKS and SIZE give the same text after CHECK with an object, so only the values 1 and 2 show
  // that the defect was recognised.
  const Case cases[] = {
      {"CHECK", true, "CRACKS", 1, "PARA SABER SI HAY"},
      {"CHECK", true, "SIZE", 2, "PARA SABER SI HAY"},
      {"CHECK", false, "LEAKS", 3, "SI HAY"},
      {"INSPECT", false, "COLOUR", 4, "SI HAY"},
      {"ADJUST", true, "WEAR", 1, "PARA QUE HAYA"},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t verb = b.word(c.verb, 0x04);
    uint8_t the = b.word("THE", 0x3C);
    uint8_t part = b.word("PART", 0x10);
    uint8_t prep = b.word("FOR", 0x50);
    uint8_t what = b.word(c.what, 0x10);
    b.word(".", 0xCC);
    b.finish();
    // PART stays in the sentence either way; without this link the verb simply has no object.
    if (c.object) set_link(verb, OBJ, part);
    set_link(the, LMOD, part);
    kt::link_pair(verb, PCOMP, PGV, prep);
    set_link(prep, OBJ, what);
    A(what)[B44] = 0x82;
    kt::run_lexical(verb, CHECK);
    EXPECT_EQ(A(verb)[LXMNG], c.value) << c.what;
    EXPECT_STREQ(A(prep).B198, c.text) << c.what;
    EXPECT_EQ(A(what)[B43], B43_NO_ARTICLE) << c.what;  // plural
  }
}

TEST(Lescheck, ADefectFurtherDownTheConjunctsCounts) {
  kt::AaBuilder b;
  uint8_t verb = b.word("CHECK", 0x04);
  uint8_t part = b.word("PART", 0x10);
  uint8_t prep = b.word("FOR", 0x50);
  uint8_t dirt = b.word("DIRT", 0x10);
  b.word("AND", 0x68);
  uint8_t size = b.word("SIZE", 0x10);
  b.word(".", 0xCC);
  b.finish();
  set_link(verb, OBJ, part);
  kt::link_pair(verb, PCOMP, PGV, prep);
  set_link(prep, OBJ, size);
  // SIZE is the object of FOR and alone would give 2, as in the table above. The B48 link leads on
  // to DIRT, a defect, and raises the case to value 1.
  A(size)[B48] = dirt;
  A(size)[B44] = A(dirt)[B44] = 0x81;
  A(dirt)[B11] = B11_MS;
  A(size)[B26] = 0;
  A(size)[B27] = 0x07;  // a right modifier: not a bare noun
  kt::run_lexical(verb, CHECK);
  EXPECT_EQ(A(verb)[LXMNG], 1);
  EXPECT_EQ(A(size)[B43], B43_DEFINITE);
  EXPECT_EQ(A(dirt)[B43], B43_NO_ARTICLE);
}

TEST(Lescheck, APassiveVerbWithoutSubjectOrAForWithoutObjectHasNoValue) {
  // Each pass lacks one thing: the passive verb has no subject, while in the other pass FOR has no
  // object.
  for (bool passive : {true, false}) {
    kt::AaBuilder b;
    uint8_t verb = b.word("CHECKED", 0x04);
    uint8_t prep = b.word("FOR", 0x50);
    uint8_t what = b.word("LEAKS", 0x10);
    b.word(".", 0xCC);
    b.finish();
    kt::link_pair(verb, PCOMP, PGV, prep);
    // The comma operator keeps both assignments under the if, so FOR gets its object only in the
    // passive pass.
    if (passive)
      A(verb)[B3] = B3_PSV, set_link(prep, OBJ, what);
    kt::run_lexical(verb, CHECK);
    EXPECT_EQ(A(verb)[LXMNG], 0) << passive;
    EXPECT_EQ(A(prep)[B101], 0) << passive;
  }
}

}  // namespace
