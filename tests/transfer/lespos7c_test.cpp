// LESPOS7C and LEXPOS2C: a relative pronoun's gender and number from its
// antecedent, and the antecedent of a word of POS 0x2C standing as a noun.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "aa_builder.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// PIPE AND VALVE WHICH LEAKS .
struct Relative {
  // The builder is declared before the word numbers because members are initialised in declaration
  // order, so each word() call finds it ready and the words enter the sentence in the order of the
  // fields.
  kt::AaBuilder b;
  uint8_t first = b.word("PIPE", 0x10), conj = b.word("AND", 0x68), second = b.word("VALVE", 0x10),
          which = b.word("WHICH", 0x7C), verb = b.word("LEAK", 0x04);
  // The period is added here, after the member initialisers have placed the five other words. CW
  // and the links are set only once finish() has run.
  Relative() {
    b.word(".", 0xCC);
    b.finish();
    CW = which;
    A(which)[B32] = first;
  }
  // Links the two nouns in both directions, B47 forward and B48 back, and points B22 of each at
  // WHICH. A conjunct counts towards the relative only if its own B22 refers to it.
  void coordinate() {
    A(first)[B47] = second;
    A(second)[B48] = first;
    A(first)[B22] = A(second)[B22] = which;
  }
};

// A lone antecedent's B44 is copied whole. With two conjuncts the number becomes 2, and the gender
// stays 0x40 only if both have it: 0x41 with 0x81 gives 0x82, while 0x41 with 0x41 gives 0x42.
TEST(Lespos7c, TheRelativeTakesGenderAndNumberOfItsAntecedent) {
  struct Case {
    const char* what;
    uint8_t first, second;
    bool coordinated, second_refers;
    uint8_t b44;
  };
  for (Case c : {Case{"single feminine", 0x41, 0x81, false, false, 0x41},
                 Case{"feminine and masculine", 0x41, 0x81, true, true, 0x82},
                 Case{"masculine and feminine", 0x81, 0x41, true, true, 0x82},
                 Case{"two feminines", 0x41, 0x41, true, true, 0x42},
                 Case{"the later conjunct does not refer back", 0x41, 0x81, true, false, 0x41}}) {
    Relative r;
    A(r.first)[B44] = c.first;
    A(r.second)[B44] = c.second;
    if (c.coordinated) r.coordinate();
    // This must follow coordinate(), which sets both B22 links. In the last case VALVE is still
    // joined by B47, but without its B22 it is not counted and WHICH keeps 0x41.
    if (!c.second_refers) A(r.second)[B22] = 0;
    LESPOS7C();
    EXPECT_EQ(A(r.which)[B44], c.b44) << c.what;
  }
  // Building another fixture moves CW to the new WHICH. With no antecedent in B32, PIPE's 0x41
  // must not reach the relative.
  Relative none;
  A(none.which)[B32] = 0;
  A(none.first)[B44] = 0x41;
  LESPOS7C();
  EXPECT_EQ(A(none.which)[B44], 0);
}

TEST(Lespos7c, ACyclingCoordinationEndsTheWalk) {
  Relative r;
  r.coordinate();
  A(r.first)[B44] = A(r.second)[B44] = 0x41;
  // The chain now runs PIPE, VALVE, PIPE and so on without meeting a zero link, so only the step
  // limit can end it. Both nouns are 0x41, so the repeated visits still give 0x42.
  A(r.second)[B47] = r.first;
  kt::TraceFile trace;
  LESPOS7C();
  EXPECT_EQ(A(r.which)[B44], 0x42);
  EXPECT_TRUE(trace.has("LESPOS7C conjuncts: walk stopped after 256 steps")) << trace.text();
}

// A (POS 0x2C) standing as a noun, with its context set by each case.
struct PronounAdjective {
  kt::AaBuilder b;
  uint8_t noun = b.word("PIPE", 0x10), adj = b.word("RED", 0x2C), prep = b.word("OF", 0x50),
          word = b.word("ONE", 0x2C), stop;
  PronounAdjective() {
    stop = b.word(".", 0xCC);
    b.finish();
    // Marks the word as a noun, which the search for an antecedent requires. The first case clears
    // this again and expects 0 even though RED has a modified noun.
    A(word)[B12] = B12_CN;
    CW = word;
  }
};

TEST(Lexpos2c, TheAntecedentComesFromTheFirstRuleThatHolds) {
  struct Case {
    const char* what;
    std::function<void(PronounAdjective&)> set;
    // The expected word number, counted from 1 in the order of the fixture: 1 is PIPE, 2 is RED,
    // and 0 means that no antecedent is set.
    uint8_t antecedent;
  };
  const std::vector<Case> cases = {
      {"not a noun", [](PronounAdjective& p) { A(p.word)[B12] = 0, A(p.adj)[LMOD] = p.noun; }, 0},
      {"a later conjunct", [](PronounAdjective& p) { A(p.word)[B48] = p.adj; }, 2},
      {"a predicate: its subject",
       [](PronounAdjective& p) { A(p.word)[LINKGVR] = p.prep, A(p.word)[PSUBJ] = p.noun; }, 1},
      {"an apposition", [](PronounAdjective& p) { A(p.word)[APGV] = p.noun; }, 1},
      {"object of a preposition whose governor is a noun",
       [](PronounAdjective& p) { A(p.word)[B28] = p.prep, A(p.prep)[PGV] = p.noun, A(p.noun)[B12] = B12_CN; }, 1},
      {"an earlier 0x2C word's modified noun", [](PronounAdjective& p) { A(p.adj)[LMOD] = p.noun; }, 1},
      {"nothing found", [](PronounAdjective&) {}, 0},
  };
  for (const Case& c : cases) {
    // A new sentence for each case keeps the links of one case out of the next, and its
    // constructor points CW at the new word.
    PronounAdjective p;
    c.set(p);
    LEXPOS2C();
    EXPECT_EQ(A(p.word)[B32], c.antecedent) << c.what;
  }
}

}  // namespace
