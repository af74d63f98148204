// LESLOCAT and LEXLOCAT: LOCATE as SITUAR, ESTABLECER or LOCALIZAR.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

// LOCATE is run under number 50, and its Spanish verb follows from what is located and, in the
// passive, from where. The first test checks a verb entry together with the noun entry chained
// behind it, the second the choice among the three verbs.
TEST(Leslocat, LocateTheLeakIsLocalizarWithItsNoun) {
  kt::AaBuilder b;
  uint8_t locate = b.word("LOCATE", 0x04);
  uint8_t leak = b.word("LEAK", 0x10);
  b.word(".", 0xCC);
  b.finish();
  set_link(locate, OBJ, leak);
  kt::link_pair(locate, SEMOBJ, SEMGVR, leak);
  kt::run_lexical(locate, 50);
  EXPECT_EQ(A(locate)[LXMNG], 3);
  EXPECT_EQ(kt::lex_meaning(locate), "LOCALIZAR");
  EXPECT_EQ(kt::lex_code(locate), 0xC0000068u);
  EXPECT_EQ(kt::lex_meaning2(locate), "LOCALIZACIO'N");
  EXPECT_EQ(A(locate).B194->next->meaning_code, 0x41000004u);
}

TEST(Leslocat, PartsAreSituated) {
  struct Case {
    const char* what;
    bool passive;
    unsigned category;  // of the object
    uint8_t value;
    const char* meaning;
  };
  // The value does not fix the verb by itself: 2 gives SITUAR for a part but ESTABLECER for the
  // other structure.
  const Case cases[] = {
      {"active, a part", false, 0x0920, 2, "SITUAR"},
      {"active, a structure that is no part", false, 0x3F08, 2, "ESTABLECER"},
      {"passive in a place", true, 0x1540, 1, "SITUAR"},
      {"passive, a fault", true, 0x3D01, 3, "LOCALIZAR"},
      {"passive, a part", true, 0x0920, 2, "SITUAR"},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t obj = b.word("VALVE", 0x10);
    uint8_t located = b.word("LOCATED", 0x04);
    uint8_t in = b.word("IN", 0x50);
    uint8_t place = b.word("ENGINE", 0x10);
    b.word(".", 0xCC);
    b.finish();
    A(obj)[B11] = B11_CON;
    // VALVE is the semantic object in active and passive alike, though it stands before the verb.
    kt::link_pair(located, SEMOBJ, SEMGVR, obj);
    if (c.passive) {
      A(located)[B3] = B3_PSV;
      // In the passive the OBJ link leads to IN and from there to ENGINE, which is how the place
      // can be found.
      set_link(located, OBJ, in);
      set_link(in, OBJ, place);
      // The category 0x1540 describes the place and goes on ENGINE. The other passive rows
      // describe the thing located and go on VALVE.
      Set_cat(c.category == 0x1540 ? place : obj, c.category);
    } else {
      Set_cat(obj, c.category);
    }
    kt::run_lexical(located, 50);
    EXPECT_EQ(A(located)[LXMNG], c.value) << c.what;
    EXPECT_EQ(kt::lex_meaning(located), c.meaning) << c.what;
  }
}

}  // namespace
