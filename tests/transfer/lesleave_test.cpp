// LESLEAVE and LEXLEAVE: LEAVE as DEJAR, SALIR DE or IRSE.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"

namespace {

// The meaning of LEAVE depends on its object, and each row runs the whole lexical step under
// number 47. A place gives SALIR with the extra code 0x0402, another thing gives the stem DEJ, and
// no object gives IR.
TEST(Lesleave, APlaceIsLeftAndAThingIsLeftBehind) {
  struct Case {
    const char* what;
    const char* object;  // null: none
    unsigned category;
    const char* meaning;
    uint32_t code;
    bool smc_de;
  };
  const Case cases[] = {
      {"leave the room", "ROOM", 0x1540, "SALIR", 0xC00000A5, true},
      {"leave the book", "BOOK", 0, "DEJ", 0xC0000001, false},
      {"leave", nullptr, 0, "IR", 0xC00080AA, false},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t leave = b.word("LEAVE", 0x04);
    // The row without an object still has a noun after the verb, but it is not linked and so must
    // not count.
    uint8_t obj = b.word(c.object ? c.object : "NOW", 0x10);
    b.word(".", 0xCC);
    b.finish();
    // The flag is set beforehand because each of the three outcomes has to clear it.
    A(leave)[B7] = B7_LINK;
    if (c.object) {
      set_link(leave, OBJ, obj);
      kt::link_pair(leave, SEMOBJ, SEMGVR, obj);
      if (c.category) Set_cat(obj, c.category);
    }
    kt::run_lexical(leave, 47);
    EXPECT_EQ(kt::lex_meaning(leave), c.meaning) << c.what;
    EXPECT_EQ(kt::lex_code(leave), c.code) << c.what;
    EXPECT_EQ(Tst_smc(leave, 0x0402) == 1, c.smc_de) << c.what;
    EXPECT_EQ(A(leave)[B7] & B7_LINK, 0) << c.what;
  }
}

}  // namespace
