// HMRTN050: number, pronoun or noun reading.
#include <gtest/gtest.h>

#include <vector>

#include "aa_builder.h"
#include "globals.h"
#include "homograph/hmrtn.h"

namespace {

// Tests HMRTN050 on a table of short sentences with HE or ONE as the word under test. For each row
// the loop builds the words before CW, CW itself, one word after it and a full stop, passes CW to
// the routine through the global, and compares the POS byte left on it. CW starts as 0x70 with
// three further readings, so 0x70 in the result column means that no reading was swapped in.
struct W {
  const char* text;
  uint8_t pos;
  uint8_t b2 = 0, b3 = 0;
};

struct Case {
  const char* what;
  std::vector<W> before;  // the words before CW
  const char* cw_text;
  W after;
  uint8_t pos_after;  // 0xA0 number, 0x24 pronoun, 0x10 noun, 0x70 unchanged
};

TEST(Hmrtn050, NumberPronounOrNoun) {
  // SAW and SEES have the same POS and B2, so B3 alone separates the pronoun row from the number
  // row with the same words before ONE.
  const W the{"THE", 0x3C}, dog{"DOG", 0x10}, saw{"SAW", 0x04, 0x20, B3_PA},
      sees{"SEES", 0x04, 0x20, B3_PR}, in{"IN", 0x50};
  const Case cases[] = {
      {"HE IS", {}, "HE", {"IS", 0x40, 0x20, B3_PR}, 0x70},
      {"HE after a word", {{"AND", 0x64}}, "HE", {"IS", 0x40, 0x20, B3_PR}, 0x10},
      {"HE first, a plural verb next", {}, "HE", {"ARE", 0x40, 0x04, B3_PR}, 0x10},
      {"before a noun", {}, "ONE", dog, 0xA0},
      {"after THE DOG, IN four back, past verb", {in, {"ALL", 0x28}, the, dog}, "ONE", saw, 0x24},
      {"the same with a present third-person verb", {in, {"ALL", 0x28}, the, dog}, "ONE", sees, 0xA0},
      {"no preposition four back", {{"SO", 0x30}, {"ALL", 0x28}, the, dog}, "ONE", saw, 0xA0},
      {"no noun before", {in, {"ALL", 0x28}, the, {"BIG", 0x20}}, "ONE", saw, 0xA0},
      {"no determiner before the noun", {in, {"ALL", 0x28}, {"SO", 0x30}, dog}, "ONE", saw, 0xA0},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    // Only the text and POS of these words reach the sentence; b2 and b3 of a W take effect for
    // the word after CW alone.
    for (const W& w : c.before) b.word(w.text, w.pos);
    uint8_t cw = b.word(c.cw_text, 0x70);
    for (uint8_t p : {0xA0, 0x24, 0x10}) b.reading(cw, p);
    uint8_t after = b.word(c.after.text, c.after.pos);
    A(after)[B2] = c.after.b2;
    A(after)[B3] = c.after.b3;
    b.word(".", 0xCC);
    b.finish();
    CW = cw;
    HMRTN050();
    EXPECT_EQ(A(cw)[POS], c.pos_after) << c.what;
  }
}

}  // namespace
