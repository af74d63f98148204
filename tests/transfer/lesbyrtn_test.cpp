// LESBYRTN and LEXBYRTN: the renderings of BY.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// Builds short English sentences as word tables, links the words by hand and runs LESBYRTN on the
// word in CW. The checks then read the value left in LXMNG, the texts, and the flag bits set on BY
// and its neighbours. In each setup the words are added first, finish() follows, and links and
// attributes are written after that, with CW set before the call. main_text turns a null text into
// an empty one, so it cannot tell the two apart.
std::string main_text(unsigned w) { return A(w).B198 ? A(w).B198 : ""; }
// A dash marks a word with no meaning entry or no text in it, which keeps that state distinct from
// a meaning whose text is empty.
std::string meaning(unsigned w) { return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-"; }

// THE VALVE OPENED BY THE <object> AND X .
struct Words {
  // b has to stay the first member: the initialisers below call b.word(), and members are
  // initialised in order of declaration.
  kt::AaBuilder b;
  uint8_t the = b.word("THE", 0x3C), valve = b.word("VALVE", 0x10), opened = b.word("OPENED", 0x04),
          by = b.word("BY", 0x50), object, and_, x, stop;
  explicit Words(const char* text = "OPENING", uint8_t bpq = 0) {
    object = b.word(text, 0x10, bpq);
    and_ = b.word("AND", 0x6C);
    x = b.word("X", 0x10);
    stop = b.word(".", 0xCC);
    b.finish();
    b.meaning(by, 0, "POR");
    set_link(by, OBJ, object);
    A(by)[PGV] = opened;
    A(x)[B48] = object;  // unused unless a case links X as a conjunct
    CW = by;
  }
};

TEST(Lesbyrtn, AGerundDropsBy) {
  Words s("OPENING", 0x4C);
  // X takes over as object of BY, and the B48 link from the fixture leaves OPENING as its earlier
  // conjunct, so both gerunds have to be marked.
  set_link(s.by, OBJ, s.x);
  A(s.x)[BPQ] = 0x4C;
  LESBYRTN();
  EXPECT_EQ(A(s.by)[LXMNG], 1);
  EXPECT_EQ(A(s.by)[B53] & B53_SETTR, B53_SETTR);
  // Tests the pointer directly, because a null B198 would pass through main_text() as empty but
  // fails here.
  EXPECT_STREQ(A(s.by).B198, "");
  EXPECT_EQ(A(s.x)[B46], 0x40);
  EXPECT_EQ(A(s.object)[B46], 0x40);  // its earlier conjunct
}

TEST(Lesbyrtn, TheObjectChoosesThePreposition) {
  struct Case {
    const char* what;
    const char* text;
    std::function<void(Words&)> set;
    uint8_t value;
    const char* main;
  };
  // Several rows differ in one condition only. CAR gives 2 and EN when bare but 0 once THE is its
  // modifier, and WALL gives 5 only when the verb also has category 0x0D80.
  const std::vector<Case> cases = {
      {"a modified gerund", "OPENING", [](Words& s) { A(s.object)[BPQ] = 0x4C, A(s.object)[MODL] = s.the; }, 0, ""},
      {"by car", "CAR", [](Words& s) { Set_cat(s.object, 0x2E08); }, 2, "EN"},
      {"by the car", "CAR", [](Words& s) { Set_cat(s.object, 0x2E08), A(s.object)[MODL] = s.the; }, 0, ""},
      {"by 3 o'clock", "O'CLOCK", [](Words&) {}, 4, "PARA"},
      {"stands by the wall", "WALL",
       [](Words& s) { A(s.object)[B11] = B11_CON, A(s.opened)[B12] = B12_CVB, Set_cat(s.opened, 0x0D80); }, 5, ""},
      {"a thing by a verb of no state", "WALL", [](Words& s) { A(s.object)[B11] = B11_CON, A(s.opened)[B12] = B12_CVB; },
       0, ""},
      {"moves by the road", "ROAD", [](Words& s) { Set_cat(s.opened, 0x2A02); }, 6, "POR"},
      {"a human after a verb", "USER", [](Words& s) { A(s.object)[B11] = B11_HU; }, 0, ""},
      {"an agent", "USER", [](Words& s) { A(s.object)[SEMPRED] = s.opened; }, 7, "POR"},
      {"no rule", "DAY", [](Words&) {}, 0, ""},
  };
  for (const Case& c : cases) {
    Words s(c.text);
    c.set(s);
    LESBYRTN();
    EXPECT_EQ(A(s.by)[LXMNG], c.value) << c.what;
    EXPECT_EQ(main_text(s.by), c.main) << c.what;
    if (c.value == 2) {
      EXPECT_EQ(A(s.object)[B43] & B43_NO_ARTICLE, B43_NO_ARTICLE) << c.what;
    }
  }
}

TEST(Lesbyrtn, AHumanAfterANounIsIntroducedByDe) {
  Words s("USER");
  A(s.object)[B11] = B11_HU;
  A(s.opened)[POS] = 0x10;
  A(s.opened)[B12] = B12_CN;
  // Set beforehand so that the last check proves the bit is cleared.
  A(s.by)[B53] = B53_SETTR;
  LESBYRTN();
  EXPECT_EQ(A(s.by)[LXMNG], 3);
  EXPECT_EQ(meaning(s.by), "$$$");
  EXPECT_EQ(Tst_smc(s.by, 0x0402), 1);
  EXPECT_EQ(A(s.by)[B43] & B43_COMPLETED_BY_DE, B43_COMPLETED_BY_DE);
  EXPECT_EQ(A(s.by)[B53] & B53_SETTR, 0);
}

TEST(Lesbyrtn, AnAgentMassNounRightAfterByIsDefinite) {
  // BY WATER AND OIL AND FINE SAND : WATER and OIL take the article, SAND
  // has a modifier and stops the walk
  kt::AaBuilder b;
  uint8_t by = b.word("BY", 0x50), water = b.word("WATER", 0x10);
  b.word("AND", 0x6C);
  uint8_t oil = b.word("OIL", 0x10);
  b.word("AND", 0x6C);
  uint8_t fine = b.word("FINE", 0x28), sand = b.word("SAND", 0x10);
  b.word(".", 0xCC);
  b.finish();
  set_link(by, OBJ, sand);
  A(sand)[SEMPRED] = fine;
  // The conjuncts are chained both ways: B48 leads back from SAND to OIL to WATER, B47 leads
  // forward again.
  A(sand)[B48] = oil, A(oil)[B48] = water;
  A(water)[B47] = oil, A(oil)[B47] = sand;
  A(sand)[MODL] = fine;
  A(water)[B39] = 0x01;
  A(water)[B11] = B11_MS;
  CW = by;
  LESBYRTN();
  EXPECT_EQ(A(by)[LXMNG], 7);
  EXPECT_EQ(A(water)[B43], B43_DEFINITE);
  EXPECT_EQ(A(oil)[B43], B43_DEFINITE);
  EXPECT_EQ(A(sand)[B43], 0);
}

TEST(Lesbyrtn, AKeptByChangesNothing) {
  Words s("O'CLOCK");
  // With this bit set the value is still 4, but PARA, which the same word gets in the table above,
  // is not written.
  A(s.by)[B53] = 0x02;
  LESBYRTN();
  EXPECT_EQ(A(s.by)[LXMNG], 4);
  EXPECT_EQ(main_text(s.by), "");
}

}  // namespace
