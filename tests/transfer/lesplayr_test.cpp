// LESPLAYR and LEXPLAYR: JUGAR, JUGAR A and TOCAR.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }

TEST(Lesplayr, TheObjectChoosesTheVerb) {
  struct Case {
    const char* what;
    uint8_t pos;
    bool object, passive, semantic;
    // 0 leaves the object without a category; a verb whose SEMOBJ is set then gets value 3.
    unsigned category;
    uint8_t value;
    const char* text;
    uint32_t code;
    bool with_a;
  };
  const Case cases[] = {
      {"they play", 0x04, false, false, false, 0, 1, "JUGAR", 0xC000006B, false},
      {"object without a semantic link", 0x04, true, false, false, 0, 1, "JUGAR", 0xC000006B, false},
      {"play football", 0x04, true, false, true, 0x4408, 2, "JUGAR", 0xC000006B, true},
      {"play the piano", 0x04, true, false, true, 0x1210, 4, "TOCAR", 0xC0000068, false},
      {"play a role", 0x04, true, false, true, 0, 3, "JUGAR", 0xC000006B, false},
      {"the game is played", 0x04, false, true, true, 0x4408, 2, "JUGAR", 0xC000006B, true},
      {"a play", 0x10, true, false, true, 0x4408, 0, "OBRA", 0x40000001, false},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t they = b.word("THEY", 0x20), play = b.word("PLAY", c.pos), obj = b.word("FOOTBALL", 0x10);
    b.word(".", 0xCC);
    b.finish();
    (void)they;
    // OBRA is put in beforehand: the noun row must keep it, while the verb rows must replace it.
    b.meaning(play, 0x40000001, "OBRA");
    Set_smc(play, 0x0004);
    // OBJ alone does not count as an object. The choice rests on SEMOBJ, which is also how the
    // passive row, with no OBJ, gets value 2.
    if (c.object) set_link(play, OBJ, obj);
    if (c.passive) A(play)[B3] = B3_PSV;
    if (c.semantic) A(play)[SEMOBJ] = obj;
    if (c.category) Set_cat(obj, c.category);
    CW = play;
    LESPLAYR();
    EXPECT_EQ(A(play)[LXMNG], c.value) << c.what;
    EXPECT_EQ(meaning(play), c.text) << c.what;
    EXPECT_EQ(A(play).B194->meaning_code, c.code) << c.what;
    // Values 1, 2 and 3 share the text JUGAR and the code 0xC000006B. Apart from the value, mark
    // 0x0401 is what sets JUGAR A apart.
    EXPECT_EQ(Tst_smc(play, 0x0401), c.with_a ? 1 : 0) << c.what;
  }
}

}  // namespace
