// HMRTN048: pronoun, determiner or conjunction for BOTH and NEITHER.
#include <gtest/gtest.h>

#include "hm046_fixture.h"

namespace {

using kt46::Case;
using kt46::W;

// CONJ is 0x68 for this routine, while ehmrt046_test.cpp gives the same name to 0x5C, so rows
// cannot be moved between the two files unchanged.
constexpr uint8_t PRON = 0x24, DET = 0x28, CONJ = 0x68;

void run(const std::vector<Case>& cases) { kt46::run_cases(kt46::R048, 48, {DET, CONJ}, cases); }

const W dot{".", 0xCC};
const W the{"THE", 0x3C, 0x3D};

TEST(Hmrtn048, BothAndNeither) {
  // In the KILLED rows the word before the participle decides: WERE gives the determiner, HAD the
  // pronoun, and an AND further on turns the WERE case into the conjunction. A question mark on CW
  // + 1 is settled within this routine, whereas one on CW itself hands the word to routine 46.
  run({
      {"NEITHER ... NOR: the conjunction",
       {{"*NEITHER", PRON}, {"HE", 0x70}, {"NOR", 0x64}, {"SHE", 0x70}, {"CAME", 0x04, 0x04}},
       CONJ, "S1 CONJUNCTION"},
      {"NEITHER without NOR before a verb: the pronoun",
       {{"*NEITHER", PRON}, {"CAME", 0x04, 0x04}}, PRON, "S6 Z Z3 PRONOUN"},
      {"BOTH BOYS CAME: the determiner",
       {{"*BOTH", PRON}, {"BOYS", 0x10, 0, 2}, {"CAME", 0x04, 0x04}}, DET, "S5 DETERMINER"},
      {"BOTH THE BOYS AND THE GIRLS: the conjunction through section K",
       {{"*BOTH", PRON}, the, {"BOYS", 0x10, 0, 2}, {"AND", 0x64}, the, {"GIRLS", 0x10, 0, 2},
        {"CAME", 0x04, 0x04}},
       CONJ, "S6 S_SCAN K K1 CONJUNCTION"},
      {"BOTH RED AND GREEN: the conjunction",
       {{"*BOTH", PRON}, {"RED", 0x20}, {"AND", 0x64}, {"GREEN", 0x20}, dot}, CONJ,
       "K K1 CONJUNCTION"},
      {"BOTH MEN AND THE WOMEN: section K passes the article after AND",
       {{"*BOTH", PRON}, {"MEN", 0x10, 0, 2}, {"AND", 0x64}, the, {"WOMEN", 0x10, 0, 2}, dot},
       CONJ, "K K1 K2 K1 CONJUNCTION"},
      {"after a participle after BE: the determiner",
       {{"THEY", 0x70}, {"WERE", 0x40, 0x04}, {"KILLED", 0x38}, {"*BOTH", PRON}}, DET,
       "Z Z3 Z4 DETERMINER"},
      {"the same with a coordinator later: the conjunction",
       {{"THEY", 0x70}, {"WERE", 0x40, 0x04}, {"KILLED", 0x38}, {"*BOTH", PRON}, {"HERE", 0x30},
        {"AND", 0x68}, {"THERE", 0x30}},
       CONJ, "Z4 CONJUNCTION"},
      {"after a participle without BE: the pronoun",
       {{"THEY", 0x70}, {"HAD", 0x54, 0x04}, {"KILLED", 0x38}, {"*BOTH", PRON}}, PRON,
       "Z4 PRONOUN"},
      {"a question mark on the next word: the pronoun",
       {{"*BOTH", PRON}, {"CAME", 0x04, 0x04}}, PRON, "S1 PRONOUN",
       [](uint8_t cw) { A(cw + 1)[B50] = B50_QUEST; }},
  });
}

TEST(Hmrtn048, AQuestionOnCwGoesToRoutine46) {
  kt46::StandIn46 stand_in;
  kt::AaBuilder b;
  uint8_t cw = kt46::build(b, {{"*BOTH", PRON}, {"BOYS", 0x10, 0, 2}, {"CAME", 0x04, 0x04}}, 48,
                           {DET, CONJ});
  // Without this mark the same words give the determiner at step 5, as the table above shows. The
  // PRON left at the end therefore shows that the mark takes effect before that choice.
  A(cw)[B50] = B50_QUEST;
  CW = cw;
  HMRTN048();
  EXPECT_EQ(kt46::StandIn46::calls, 1);
  EXPECT_EQ(A(cw)[POS], PRON);
  EXPECT_FALSE(A(cw)[B53] & B53_RESOLVED) << "only routine 46 chooses";
}

TEST(Hmrtn048, AnUnclosedParenthesisInTheClueScanEndsInSectionZ) {
  // The scan meets "(" and no ")": section Z decides with the scan past EOS.
  for (bool closed : {false, true}) {
    kt::AaBuilder b;
    std::vector<W> words{{"*BOTH", PRON}, {"MEN", 0x10, 0, 3}, {"(", 0xD0}, {"ALL", 0x24}};
    // Both passes share the first four words. With the closing parenthesis the scan gets beyond it
    // to AND, and the conjunction follows; without it there is no coordinator to find, and section
    // Z gives the determiner.
    if (closed) words.insert(words.end(), {{")", 0xD4}, {"AND", 0x64}, {"WOMEN", 0x10, 0, 2}});
    uint8_t cw = kt46::build(b, words, 48, {DET, CONJ});
    kt46::run_recorded(kt46::R048, cw);
    EXPECT_EQ(A(cw)[POS], closed ? CONJ : DET) << kt::StepPath::text();
    EXPECT_TRUE(A(cw)[B53] & B53_RESOLVED);
    if (!closed) {
      EXPECT_TRUE(kt::StepPath::passes("S_SCAN Z Z1 DETERMINER"));
    }
    // EOS + 1 is the furthest these four may point, even when the scan has run out of sentence.
    for (uint8_t w : {WA, WB, WC, WD}) EXPECT_LE(w, EOS + 1);  // WP is the choice's own
  }
}

}  // namespace
