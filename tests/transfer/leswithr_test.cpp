// LESWITHR and LEXWITHR: WITH as CON before an object with a participle or
// -ING form, and the values that keep WITH's text.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "sem_codes.h"
#include "transfer/eslextbl.h"

namespace {

std::string main_text(uint8_t w) { return A(w).B198 ? A(w).B198 : ""; }

TEST(Leswithr, AnObjectWithAParticipleOrIngFormGivesCon) {
  struct Case {
    const char* before;  // the word before WITH, nullptr at the head
    uint8_t before_pos, form_bpq;
    uint8_t value;
    bool on_conjunct;  // the -ING form follows the earlier conjunct
  } cases[] = {
      {nullptr, 0, 0x4C, 2, false},  {"AND", 0x60, 0x4C, 2, false}, {"STARTS", 0xC4, 0x38, 1, false},
      {"HE", 0x70, 0x4C, 0, false},  {nullptr, 0, 0x4C, 2, true},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    if (c.before) b.word(c.before, c.before_pos);
    uint8_t with = b.word("WITH", 0x50), engine = b.word("ENGINE", 0x10), form = b.word("RUNNING", 0x4C, c.form_bpq);
    uint8_t later = c.on_conjunct ? b.word("PUMP", 0x10) : 0;  // B48 back to ENGINE
    b.word(".", 0xCC);
    b.finish();
    b.meaning(with, 0, "CON");
    if (c.on_conjunct) {
      set_link(with, OBJ, later);
      A(later)[B48] = engine;
    } else {
      set_link(with, OBJ, engine);
    }
    set_link(form, RMOD, engine);  // the -ING form modifies ENGINE from the right
    CW = with;
    LESWITHR();
    EXPECT_EQ(A(with)[LXMNG], c.value) << int(c.before_pos);
    EXPECT_EQ(main_text(with), c.value ? "CON" : "") << int(c.before_pos);
    EXPECT_EQ(A(form)[B46], c.value == 2 ? 0x40 : 0) << int(c.before_pos);
  }
}

TEST(Leswithr, StatesAndAnInfinitiveGiveValuesWithoutText) {
  {
    kt::AaBuilder b;
    uint8_t with = b.word("WITH", 0x50), care = b.word("CARE", 0x10);
    b.word(".", 0xCC);
    b.finish();
    set_link(with, OBJ, care);
    Set_cat(care, cat::STATE);
    CW = with;
    LESWITHR();
    EXPECT_EQ(A(with)[LXMNG], 3);
    EXPECT_EQ(main_text(with), "");
  }
  {
    kt::AaBuilder b;
    uint8_t angry = b.word("ANGRY", 0x20), with = b.word("WITH", 0x50), him = b.word("HIM", 0x74);
    b.word(".", 0xCC);
    b.finish();
    set_link(with, OBJ, him);
    A(with)[PGV] = angry;
    A(him)[B11] = B11_HU;
    Set_cat(angry, cat::STATE);
    CW = with;
    LESWITHR();
    EXPECT_EQ(A(with)[LXMNG], 4);
  }
  for (bool infinitive : {true, false}) {  // WITH VERY GOOD TOOLS TO CUT / TO THE END
    kt::AaBuilder b;
    uint8_t with = b.word("WITH", 0x50), very = b.word("VERY", 0x30), good = b.word("GOOD", 0x20),
            tools = b.word("TOOLS", 0x10);
    b.word("TO", 0xA8);
    b.word("CUT", infinitive ? 0x48 : 0x10);
    b.word(".", 0xCC);
    b.finish();
    set_link(with, OBJ, tools);
    set_link(very, LMOD, good);
    set_link(good, LMOD, tools);
    A(tools)[B12] = B12_CN;
    CW = with;
    LESWITHR();
    EXPECT_EQ(A(with)[LXMNG], infinitive ? 5 : 0);
    EXPECT_EQ(main_text(with), "");
  }
}

}  // namespace
