// LESICONR and LESINSOB: icon labels, and the meaning-7 text added after an
// object.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// Both routines take their word from CW and write into word records. LESICONR marks a label in
// B105 and sets article, gender and number, or verb form according to its part of speech and
// links. LESINSOB takes the text of the verb's meaning number 7 and appends it to what already
// follows the object.
TEST(Lesiconr, AnIconLabelTakesNoArticleAndItsForm) {
  struct Case {
    const char* what;
    uint8_t pos, b12, b6, b34;
    uint32_t code;
    bool ad_link;
    uint8_t b43, b44, b46;
    int smc;
  };
  // The article bit in B43 is missing only for the definite label. B44 becomes 0x82 only for
  // modifiers with B12_CN. The 0x80 in B46 and the code 0x0708 go together and need B6_GOI without
  // an AD link.
  for (Case c : {Case{"modifier label", 0x20, B12_CN, 0, 0, 0x80000000, false, 0x01, 0x82, 0, 0},
                 Case{"modifier label, definite", 0x38, B12_CN, 0, B34_MODDEF, 0x80000000, false, 0, 0x82, 0, 0},
                 Case{"adjective label", 0x20, 0, 0, 0, 0x80000000, false, 0x01, 0, 0, 0},
                 Case{"no government", 0x10, 0, 0, 0, 0xC0000001, false, 0x01, 0, 0, 0},
                 Case{"verb label", 0x04, 0, B6_GOI, 0, 0xC0000001, false, 0x01, 0, 0x80, 1},
                 Case{"verb label with an AD link", 0x04, 0, B6_GOI, 0, 0xC0000001, true, 0x01, 0, 0, 0},
                 Case{"no noun meaning", 0x10, 0, B6_GOI, 0, 0x80000000, false, 0x01, 0, 0x80, 1}}) {
    kt::AaBuilder b;
    uint8_t label = b.word("SAVE", c.pos), other = b.word("FILE", 0x10);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(label, c.code, "GUARDAR");
    if (c.ad_link) b.meaning(label, 0x42000000, "GUARDADO");
    AA& w = A(label);
    // B44 starts at 0x01 so that an untouched field can be told from a cleared one.
    w[B12] = c.b12, w[B6] = c.b6, w[B34] = c.b34, w[B44] = 0x01, w[LXMNG] = 0xF0;
    if (c.ad_link) w[AD] = other;
    CW = label;
    LESICONR();
    EXPECT_EQ(w[B105] & 0x10, 0x10) << c.what;
    EXPECT_EQ(w[B43], c.b43) << c.what;
    // A zero in the table means that B44 must still hold its starting value 0x01.
    EXPECT_EQ(w[B44], c.b44 ? c.b44 : 0x01) << c.what;
    EXPECT_EQ(w[B46], c.b46) << c.what;
    EXPECT_EQ(Tst_smc(label, 0x0708), c.smc) << c.what;
  }
}

TEST(Lesinsob, TheSeventhMeaningFollowsTheObjectOrItsAdWord) {
  for (bool ad : {false, true}) {
    kt::AaBuilder b;
    uint8_t verb = b.word("INSIST", 0x04), object = b.word("ON", 0x10), adw = b.word("IT", 0x10);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(verb, 0xC0000001, "INSISTIR");
    b.meaning(verb, 0x00700000, "EN ELLO", '0', 7);
    A(verb)[OBJ] = object;
    if (ad) A(object)[AD] = adw;
    uint8_t target = ad ? adw : object;
    // Text already waiting after the word must be kept, with the new text joined by a blank. The
    // length byte follows: 2 for YA, 1 for the blank and 7 for EN ELLO make 10.
    A(target).B222 = const_cast<char*>("YA");
    A(target)[B124] = 2;
    CW = verb;
    LESINSOB();
    EXPECT_STREQ(A(target).B222, "YA EN ELLO") << ad;
    EXPECT_EQ(A(target)[B124], 10) << ad;
  }
  // Without a seventh meaning, and without an object, nothing is appended and the length stays 0.
  kt::AaBuilder b;
  uint8_t verb = b.word("INSIST", 0x04);
  b.word(".", 0xCC);
  b.finish();
  b.meaning(verb, 0xC0000001, "INSISTIR");
  CW = verb;
  LESINSOB();
  EXPECT_EQ(A(verb)[B124], 0);
}

}  // namespace
