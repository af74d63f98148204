// LEXDGDNO: the Spanish gender and number (TC) and the person (ANDRES) of
// the word in WP, from its own bytes, its conjuncts or its pronoun bits.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "aa_builder.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// PIPE AND VALVE .
struct Pair {
  kt::AaBuilder b;
  uint8_t first = b.word("PIPE", 0x10), conj = b.word("AND", 0x68), second = b.word("VALVE", 0x10);
  Pair() {
    b.word(".", 0xCC);
    b.finish();
    // B47 leads to the next conjunct and B48 back to the one before. Some cases clear B47 to leave
    // a word alone or to end the chain.
    A(first)[B47] = second;
    A(second)[B48] = first;
  }
};

// WP goes in as the word to examine and may be moved by the walk, so wp_is_second says where it
// must end, beside the expected TC and ANDRES.
struct Case {
  const char* what;
  std::function<void(Pair&)> set;
  uint8_t tc, andres, wp_is_second;
};

TEST(Lexdgdno, GenderAndNumberOfNounsAndPronouns) {
  const std::vector<Case> cases = {
      {"masculine singular with a feminine after it",
       [](Pair& p) { A(p.first)[B44] = 0x81, A(p.second)[B44] = 0x41, WP = p.first; }, 0x82, 0x04, 0},
      {"feminine with a masculine after it",
       [](Pair& p) { A(p.first)[B44] = 0x41, A(p.second)[B44] = 0x81, WP = p.first; }, 0x82, 0x04, 0},
      {"two feminines: WP left on the last",
       [](Pair& p) { A(p.first)[B44] = 0x41, A(p.second)[B44] = 0x41, WP = p.first; }, 0x42, 0x04, 1},
      {"walked back from the later conjunct",
       [](Pair& p) { A(p.first)[B44] = 0x81, A(p.second)[B44] = 0x41, A(p.second)[B47] = 0, WP = p.second; },
       0x82, 0x04, 1},
      {"feminine alone",
       [](Pair& p) { A(p.first)[B47] = 0, A(p.first)[B44] = 0x41, WP = p.first; }, 0x41, 0x20, 0},
      {"masculine plural walks nothing",
       [](Pair& p) { A(p.first)[B44] = 0x82, A(p.second)[B44] = 0x41, WP = p.first; }, 0x82, 0x04, 0},
      {"THEY with empty B44",
       [](Pair& p) { A(p.first)[POS] = 0x78, A(p.first)[B2] = 0x04, WP = p.first; }, 0x82, 0x04, 0},
      {"SHE alone",
       [](Pair& p) {
         // B44 is left empty, so the feminine of the result 0x41 has to come from B4.
         A(p.first)[POS] = 0x70, A(p.first)[B2] = 0x20, A(p.first)[B4] = B4_F, A(p.first)[B47] = 0;
         WP = p.first;
       },
       0x41, 0x20, 0},
      {"pronoun alone keeps its own bits",
       [](Pair& p) {
         // B44 says plural, yet ANDRES comes out as 0x20, the person bit in B2, and not as the
         // 0x04 of a plural noun.
         A(p.first)[POS] = 0x74, A(p.first)[B2] = 0x20, A(p.first)[B44] = 0x42, A(p.first)[B47] = 0;
         WP = p.first;
       },
       0x42, 0x20, 0},
      {"a noun and I: first person plural",
       [](Pair& p) {
         A(p.first)[B44] = 0x41, A(p.second)[POS] = 0x70, A(p.second)[B2] = 0x80, A(p.second)[B44] = 0x81;
         WP = p.first;
       },
       0x82, 0x10, 0},
      {"WE and a noun, from the later conjunct",
       [](Pair& p) {
         A(p.first)[POS] = 0x70, A(p.first)[B2] = 0x10, A(p.first)[B44] = 0x82, A(p.second)[B44] = 0x41;
         // WP starts on the noun, so the person has to be found by going back through B48 to WE.
         A(p.second)[B47] = 0, WP = p.second;
       },
       0x82, 0x10, 1},
      {"I and YOU: the pronoun coordinated",
       [](Pair& p) {
         // Neither pronoun has a gender in B44. TC comes out as 0x81, while the coordination still
         // makes ANDRES first person plural.
         A(p.first)[POS] = 0x70, A(p.first)[B2] = 0x80, A(p.second)[POS] = 0x70, A(p.second)[B2] = 0x48;
         WP = p.first;
       },
       0x81, 0x10, 0},
  };
  for (const Case& c : cases) {
    Pair p;
    c.set(p);
    LEXDGDNO();
    EXPECT_EQ(TC, c.tc) << c.what;
    EXPECT_EQ(ANDRES, c.andres) << c.what;
    EXPECT_EQ(WP, c.wp_is_second ? p.second : p.first) << c.what;
  }
}

TEST(Lexdgdno, ACyclingCoordinationEndsTheWalk) {
  Pair p;
  A(p.first)[B44] = 0x41;
  A(p.second)[B44] = 0x41;
  // Points VALVE back to PIPE, so following B47 finds no end and only the step limit stops the
  // walk.
  A(p.second)[B47] = p.first;
  WP = p.first;
  kt::TraceFile trace;
  LEXDGDNO();
  // Still the result of two feminines, as in the table above: passing the same words again must
  // not change it.
  EXPECT_EQ(TC, 0x42);
  EXPECT_TRUE(trace.has("LEXDGDNO conjuncts: walk stopped after 256 steps")) << trace.text();
}

}  // namespace
