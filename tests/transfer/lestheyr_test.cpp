// LESTHEYR, LESTHERT, LEXTHEIR and LEXTHESE: THEY and THEM take gender and
// number, THE ... THE comparisons, the antecedents of THEIR and THESE.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

// Tests four word routines that settle gender, number, antecedents or comparison words, each run
// on the word in CW. LESTHEYR and LESTHERT act on a value that the test puts in LXMNG beforehand,
// whereas LEXTHEIR and LEXTHESE search the links themselves and write the antecedent to B32 and
// the value to LXMNG. Word zero supplies what is known from the previous sentence, so a test that
// depends on it must set its B46 before the call.
TEST(Lestheyr, TheValueChoosesTheSourceOfGenderAndNumber) {
  struct Case {
    const char* what;
    uint8_t value;
    bool antecedent;
    // B44 of VALVE, B46 of word zero, and the B44 expected on THEY.
    uint8_t first_b44, word_zero_b46, b44;
  };
  // Value 3 copies the antecedent's 0x42, but 0x41 with a conjunct gives 0x82. Value 4 takes word
  // zero's marks without the 0x10 bit, so 0x92 becomes 0x82. Value 7 leaves B44 at 0 although both
  // sources are filled.
  for (Case c : {Case{"plural antecedent", 3, true, 0x42, 0, 0x42},
                 Case{"a coordinated antecedent", 3, true, 0x41, 0, 0x82},
                 Case{"no antecedent", 3, false, 0x41, 0, 0x82},
                 Case{"the previous sentence's word", 4, false, 0, 0x42, 0x42},
                 Case{"its gender and number only", 4, false, 0, 0x92, 0x82},
                 Case{"masculine plural", 5, false, 0, 0, 0x82}, Case{"other", 7, true, 0x41, 0x42, 0}}) {
    kt::AaBuilder b;
    uint8_t pipe = b.word("PIPE", 0x10), conj = b.word("AND", 0x68), valve = b.word("VALVE", 0x10),
            they = b.word("THEY", 0x78);
    b.word(".", 0xCC);
    b.finish();
    (void)conj;
    A(valve)[B44] = c.first_b44;
    A(pipe)[B44] = 0x81;
    // VALVE has this conjunct in every row, so the first row also shows that a 0x42 of its own is
    // taken before the coordination counts.
    A(valve)[B48] = pipe;
    if (c.antecedent) A(they)[B32] = valve;
    word_zero()[B46] = c.word_zero_b46;
    A(they)[LXMNG] = c.value;
    CW = they;
    LESTHEYR();
    EXPECT_EQ(A(they)[B44], c.b44) << c.what;
  }
}

TEST(Lesthert, TheTheComparisonsAndTheVerbOfTheirClause) {
  struct Case {
    uint8_t value;
    bool estar, plural;
    const char* main;
    const char* after;
  };
  // Value 1 gives CUANTO and a form of SER, value 2 a form of ESTAR without a main text, and value
  // 3 nothing; plural chooses SON over ES and ESTA'N over ESTA'.
  for (Case c : {Case{1, false, false, "CUANTO", "ES"}, Case{1, false, true, "CUANTO", "SON"},
                 Case{2, true, false, "", "ESTA'"}, Case{2, true, true, "", "ESTA'N"}, Case{3, false, false, "", ""}}) {
    kt::AaBuilder b;
    uint8_t the = b.word("THE", 0x3C), bigger = b.word("BIGGER", 0x20), pipe = b.word("PIPE", 0x10);
    b.word(".", 0xCC);
    b.finish();
    A(the)[LXMNG] = c.value;
    A(the)[LMOD] = bigger;
    // The number comes from the noun, reached from THE through LMOD to the adjective and from
    // there through SEMHDN.
    A(bigger)[SEMHDN] = pipe;
    if (c.plural) A(pipe)[B39] = 0x02;
    if (c.estar) Set_smc(bigger, 0x0808);
    CW = the;
    LESTHERT();
    EXPECT_STREQ(A(the).B198 ? A(the).B198 : "", c.main) << int(c.value);
    EXPECT_EQ(A(the)[B53] & B53_SETTR, c.value < 3 ? B53_SETTR : 0) << int(c.value);
    EXPECT_STREQ(A(bigger).B222 ? A(bigger).B222 : "", c.after) << int(c.value);
    // B124 must hold the length of the text in B222, for example 6 for ESTA'N, and 0 when there is
    // none.
    EXPECT_EQ(A(bigger)[B124], std::string(c.after).size()) << int(c.value);
  }
}

// NOUNS AND MACHINE ... THEIR PARTS .
struct Their {
  kt::AaBuilder b;
  // Words are numbered from 1 in the order of these initialisers. The cases below expect 1 for
  // VALVES and 5 for TUBES, so inserting or moving a word changes their numbers.
  uint8_t valves = b.word("VALVES", 0x10), conj = b.word("AND", 0x68), pipe = b.word("PIPE", 0x10),
          of = b.word("OF", 0x50), tubes = b.word("TUBES", 0x10), their = b.word("THEIR", 0x28),
          parts = b.word("PARTS", 0x10);
  Their() {
    b.word(".", 0xCC);
    b.finish();
    A(their)[LMOD] = parts;
    CW = their;
  }
};

TEST(Lextheir, TheAntecedentIsAPluralOrCoordinatedCandidate) {
  struct Case {
    const char* what;
    std::function<void(Their&)> set;
    // The word number expected in B32, 0 for none, and the value expected in LXMNG.
    uint8_t antecedent, value;
  };
  // The coordinated row expects 1, the conjunct VALVES, and not PIPE, which holds the link. In the
  // last two rows only the 0x10 bit of word zero's B46 differs, and it decides between 2 and 3.
  const std::vector<Case> cases = {
      {"the noun's plural conjunct",
       [](Their& t) { A(t.parts)[B48] = t.valves, A(t.valves)[B44] = 0x42; }, 1, 0},
      {"the subject", [](Their& t) { A(t.their)[PSUBJ] = t.tubes, A(t.tubes)[B44] = 0x42; }, 5, 0},
      {"the subject's OF object",
       [](Their& t) { A(t.their)[PSUBJ] = t.pipe, A(t.pipe)[PCOMP] = t.of, A(t.of)[OBJ] = t.tubes, A(t.tubes)[B44] = 0x82; },
       5, 0},
      {"the nearest earlier plural noun",
       [](Their& t) { A(t.tubes)[B12] = B12_CN, A(t.tubes)[B44] = 0x42, A(t.valves)[B12] = B12_CN; }, 5, 0},
      {"an earlier coordinated noun",
       [](Their& t) { A(t.pipe)[B12] = B12_CN, A(t.pipe)[B48] = t.valves; }, 1, 0},
      {"nothing, the previous word human", [](Their&) { word_zero()[B46] = 0x12; }, 0, 2},
      {"nothing", [](Their&) { word_zero()[B46] = 0x02; }, 0, 3},
  };
  for (const Case& c : cases) {
    Their t;
    c.set(t);
    LEXTHEIR();
    EXPECT_EQ(A(t.their)[B32], c.antecedent) << c.what;
    EXPECT_EQ(A(t.their)[LXMNG], c.value) << c.what;
  }
}

TEST(Lextheir, AnEarlierTheirGivesItsResult) {
  kt::AaBuilder b;
  uint8_t first = b.word("THEIR", 0x28), noun = b.word("PARTS", 0x10), second = b.word("THEIR", 0x28),
          other = b.word("TOOLS", 0x10);
  b.word(".", 0xCC);
  b.finish();
  A(first)[LXMNG] = 2;
  // The sentence has only five words, so a 9 on the second THEIR can only have been copied from
  // the first.
  A(first)[B32] = 9;
  A(second)[LMOD] = other;
  (void)noun;
  CW = second;
  LEXTHEIR();
  EXPECT_EQ(A(second)[LXMNG], 2);
  EXPECT_EQ(A(second)[B32], 9);
}

TEST(Lexthese, TheseAsSubjectTakesThePredicateNoun) {
  kt::AaBuilder b;
  uint8_t these = b.word("THESE", 0x24), are = b.word("ARE", 0x40), valves = b.word("VALVES", 0x10);
  b.word(".", 0xCC);
  b.finish();
  A(these)[B34] = B34_CLSBJ;
  A(these)[SPRED] = are;
  A(are)[PRDNADJ] = valves;
  CW = these;
  LEXTHESE();
  EXPECT_EQ(A(these)[B32], valves);
  EXPECT_EQ(A(these)[LXMNG], 1);

  // The earlier result is cleared before the routine runs again on the same sentence; otherwise
  // the old antecedent and value could pass for new ones.
  A(these)[B32] = 0;
  A(these)[LXMNG] = 0;
  A(are)[PRDNADJ] = 0;
  LEXTHESE();
  EXPECT_EQ(A(these)[LXMNG], 2);  // opening the sentence

  A(these)[LXMNG] = 0;
  A(these)[B34] = 0;
  LEXTHESE();
  EXPECT_EQ(A(these)[LXMNG], 0);
}

}  // namespace
