// LESPARTR and LEXPARTR: PARTE, PORCION with a counted mass noun, PIEZA.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }

TEST(Lespartr, ThreePartsWaterCountsTheWater) {
  // ADD 3 PARTS WATER : WATER is ADD's object and PARTS its AD word
  kt::AaBuilder b;
  uint8_t add = b.word("ADD", 0x04), three = b.word("3", POS_NUM), parts = b.word("PARTS", 0x10);
  uint8_t water = b.word("WATER", 0x10);
  b.word(".", 0xCC);
  b.finish();
  // At first WATER is the object of ADD and has PARTS as its AD word. The call turns this round:
  // PARTS takes over the OBJ link and gets WATER as its AD word, with GGV pointing back.
  set_link(three, LMOD, parts);
  set_link(water, AD, parts);
  set_link(add, OBJ, water);
  A(water)[B11] = B11_MS;
  A(parts)[B44] = 0x82;
  CW = parts;
  kt::TraceFile trace;
  LESPARTR();
  EXPECT_EQ(A(parts)[LXMNG], 3);
  EXPECT_EQ(meaning(parts), "PORCIO'N");
  EXPECT_EQ(A(parts).B194->meaning_code, 0x41000004u);
  // 0x82 becomes 0x42: bit 0x80 gives way to 0x40 for the new noun, and 0x02 is kept.
  EXPECT_EQ(A(parts)[B44], 0x42);
  EXPECT_EQ(A(parts)[B11] & B11_QUAN, B11_QUAN);
  EXPECT_EQ(A(parts)[AD], water);
  EXPECT_EQ(A(water)[GGV], parts);
  EXPECT_EQ(A(water)[AD], 0);
  EXPECT_EQ(A(parts)[GGV], 0);
  EXPECT_EQ(A(parts)[B28], add);
  EXPECT_EQ(A(water)[B28], 0);
  EXPECT_EQ(A(add)[OBJ], parts);
  EXPECT_EQ(A(water)[B43] & B43_NO_ARTICLE, B43_NO_ARTICLE);
  // The two trace lines show the split: the links are set in LEXPARTR, and LESPARTR then takes the
  // article off WATER.
  EXPECT_TRUE(trace.has("LEXPARTR SETS 2030"));
  EXPECT_TRUE(trace.has("LESPARTR SETS ON B43 X01")) << trace.text();
}

TEST(Lexpartr, ANumberOnTheMassNounMovesToPart) {
  // 3 PARTS WATER with the number linked to WATER
  kt::AaBuilder b;
  uint8_t three = b.word("3", POS_NUM), parts = b.word("PARTS", 0x10), water = b.word("WATER", 0x10);
  b.word(".", 0xCC);
  b.finish();
  // The number hangs on WATER here, so nothing counts PARTS until LEXPARTR moves the link; the
  // value is then 3 as above.
  set_link(three, LMOD, water);
  set_link(water, AD, parts);
  A(water)[B11] = B11_MS;
  CW = parts;
  kt::TraceFile trace;
  LEXPARTR();
  EXPECT_EQ(A(parts)[LXMNG], 3);
  EXPECT_EQ(A(three)[LMOD], parts);
  EXPECT_EQ(A(parts)[MODL], three);
  EXPECT_EQ(A(water)[MODL], 0);
  EXPECT_EQ(A(parts)[AD], water);
  EXPECT_TRUE(trace.has("LEXPARTR SETS 1626 BETWEEN NMBR AND 'PART' \n")) << trace.text();
}

// THE SPARE PART OF THE PUMP INSTALLED B . with the links of each case.
struct Words {
  kt::AaBuilder b;
  uint8_t the = b.word("THE", 0x3C), spare = b.word("SPARE", 0x28), part = b.word("PART", 0x10),
          of = b.word("OF", 0x50), the2 = b.word("THE", 0x3C), pump = b.word("PUMP", 0x10),
          installed = b.word("INSTALLED", 0x04), letter = b.word("B", 0x10, 0x13), stop = b.word(".", 0xCC);
  Words() {
    b.finish();
    // The sentence starts without links and each case adds those it needs. PARTIDA and both B11
    // bits are set beforehand so that the checks can tell what was replaced or cleared.
    b.meaning(part, 0x40000001, "PARTIDA");
    A(part)[B11] = B11_ABS | B11_QUAN;
    CW = part;
  }
};

TEST(Lespartr, TheUseOfPartChoosesTheNoun) {
  struct Case {
    const char* what;
    std::function<void(Words&)> set;
    uint8_t value;
  };
  // Several rows come in pairs. PART OF gives 1, but 4 once PUMP has category 0x0502. An AD word
  // gives 4 when it is SPARE, before PART, and 1 when it is PUMP, after it. An article in MODL
  // gives 4 when it is the word just before PART and 1 when another word lies between.
  const std::vector<Case> cases = {
      {"part 3", [](Words& s) { A(s.part)[APP] = s.stop, A(s.stop)[POS] = POS_NUM; }, 2},
      {"part B", [](Words& s) { A(s.part)[APP] = s.letter; }, 2},
      {"spare parts", [](Words& s) { set_link(s.spare, LMOD, s.part), A(s.part)[B4] = B4_PLURAL; }, 4},
      {"part of the plan", [](Words& s) { A(s.part)[PCOMP] = s.of, set_link(s.of, OBJ, s.pump); }, 1},
      {"part of a device",
       [](Words& s) { A(s.part)[PCOMP] = s.of, set_link(s.of, OBJ, s.pump), Set_cat(s.pump, 0x0502); }, 4},
      {"part for", [](Words& s) { A(s.part)[PCOMP] = s.of, A(s.of).B251 = const_cast<char*>("FOR"), A(s.of).B250 = 3; }, 4},
      {"the part", [](Words& s) { A(s.part)[MODL] = s.the, A(s.the)[LMOD] = s.part; A(s.spare)[POS] = 0x3C; }, 1},
      {"the part, article next to it", [](Words& s) { A(s.part)[MODL] = s.spare, A(s.spare)[POS] = 0x3C; }, 4},
      {"an AD word before it", [](Words& s) { A(s.part)[AD] = s.spare; }, 4},
      {"an AD word after it", [](Words& s) { A(s.part)[AD] = s.pump; }, 1},
      {"a part installed", [](Words& s) { A(s.part)[SEMGVR] = s.installed; }, 4},
      {"a part connected", [](Words& s) { A(s.part)[SEMGVR] = s.pump, Set_cat(s.pump, 0x2108); }, 4},
      {"a part used", [](Words& s) { A(s.part)[SEMGVR] = s.pump; }, 1},
      {"a part", [](Words&) {}, 1},
      // A number that counts the parts, with no mass noun for them to measure.
      {"four parts",
       [](Words& s) { A(s.part)[MODL] = s.stop, A(s.stop)[POS] = POS_NUM, A(s.part)[B4] = B4_PLURAL; }, 1},
      {"four parts of a count noun",
       [](Words& s) { A(s.part)[MODL] = s.stop, A(s.stop)[POS] = POS_NUM, A(s.pump)[AD] = s.part, A(s.part)[GGV] = s.pump; },
       1},
  };
  for (const Case& c : cases) {
    // LESPARTR changes the word table, so each case starts from a new sentence.
    Words s;
    c.set(s);
    kt::TraceFile trace;
    LESPARTR();
    EXPECT_EQ(A(s.part)[LXMNG], c.value) << c.what;
    // Value 2 shares the text PARTE with value 1, so the number is what tells them apart.
    EXPECT_EQ(meaning(s.part), c.value == 4 ? "PIEZA" : "PARTE") << c.what;
    EXPECT_EQ(A(s.part)[B44] & 0xC0, B44_F) << c.what;
    EXPECT_EQ(A(s.part)[B11] & B11_QUAN, 0) << c.what;
    // B11_QUAN must go in every case, but B11_ABS goes with value 4 alone. PIEZA also brings
    // category 0x0920 and its own trace line.
    EXPECT_EQ(A(s.part)[B11] & B11_ABS, c.value == 4 ? 0 : B11_ABS) << c.what;
    EXPECT_EQ(Tst_cat(s.part, 0x0920) != 0, c.value == 4) << c.what;
    EXPECT_EQ(trace.has("LEXPARTR SETS OFF 'ABS' AND SETS ON 'PARTS'"), c.value == 4) << c.what;
  }
}

}  // namespace
