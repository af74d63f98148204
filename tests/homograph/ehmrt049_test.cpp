// HMRTN049: pronoun, determiner, adverb or conjunction for EITHER.
#include <gtest/gtest.h>

#include "hm046_fixture.h"
#include "homograph/ehomor.h"

namespace {

using kt46::Case;
using kt46::W;

// Runs HMRTN049 on short sentences built from hand-set grammar bytes and checks which reading
// EITHER ends with and which labelled steps led there. The table rows go through the fixture's
// run_cases by way of run, while the parenthesis test builds and runs its sentences itself and
// also checks the resolved bit and the work indices WA to WD.
constexpr uint8_t PRON = 0x24, DET = 0x28, ADV = 0x30, CONJ = 0x68;

// PRON is not in the list of further readings because EITHER already starts with it, so a row that
// expects PRON ends on the reading it began with.
void run(const std::vector<Case>& cases) {
  kt46::run_cases(kt46::R049, 49, {DET, ADV, CONJ}, cases);
}

const W dot{".", 0xCC};
const W either{"*EITHER", PRON};
const W or_word{"OR", 0x64, 0x66};

TEST(Hmrtn049, Either) {
  // The last two rows both have a finite verb before OR. With NOT after OR the path goes from S6
  // to S5 and gives the determiner; with MARY GOES after it S6 gives the conjunction.
  run({
      {"EITHER SIDE with no OR: the determiner",
       {either, {"SIDE", 0x10, 0, 1}, {"WINS", 0x04, 0x04}}, DET, "S4 S5 DETERMINER"},
      {"EITHER RED OR GREEN: the conjunction",
       {{"IT", 0x70}, {"IS", 0x40, 0x04}, either, {"RED", 0x20}, or_word, {"GREEN", 0x20}, dot},
       CONJ, "S4 S6 CONJUNCTION"},
      {"AND/OR is an OR word too",
       {either, {"RED", 0x20}, {"AND/OR", 0x64}, {"GREEN", 0x20}}, CONJ, "S6 CONJUNCTION"},
      {"NO ... EITHER at the clause end: the adverb",
       {{"I", 0x70}, {"HAVE", 0x54, 0x04}, {"NO", 0x28}, {"MONEY", 0x10, 0, 1}, either}, ADV,
       "S5 ADVERB"},
      {"EITHER at the end without NO: the pronoun",
       {{"I", 0x70}, {"LIKE", 0x04, 0x04}, {"TEA", 0x10, 0, 1}, either}, PRON, "S5 PRONOUN"},
      {"right before OR, a noun two places after it: the determiner",
       {either, or_word, {"BIG", 0x20}, {"CARS", 0x10, 0, 2}}, DET, "S2 S5 DETERMINER"},
      {"right before OR, a noun three places after it: the determiner",
       {either, or_word, {"THE", 0x3C}, {"RED", 0x20}, {"CAR", 0x10, 0, 1}}, DET,
       "S2 S5 DETERMINER"},
      {"right before OR, no noun after it: the pronoun",
       {either, or_word, {"NOT", 0x30}, dot}, PRON, "S2 S5 PRONOUN"},
      {"a sure verb before OR and none after it: the no-OR steps decide",
       {either, {"SIDE", 0x10, 0, 1}, {"WINS", 0x04, 0x04}, or_word, {"NOT", 0x30}}, DET,
       "S4 S6 S5 DETERMINER"},
      {"a sure verb before OR and one after it: the OR analysis",
       {either, {"JOHN", 0x10, 0, 1}, {"GOES", 0x04, 0x04}, or_word, {"MARY", 0x10, 0, 1},
        {"GOES", 0x04, 0x04}},
       CONJ, "S4 S6 CONJUNCTION"},
  });
}

TEST(Hmrtn049, AnUnclosedParenthesisInTheScanMeansNoOrWord) {
  // With "(" and no ")" the scan ends as without an OR word; with the
  // parenthesis closed the OR word after it decides.
  for (bool closed : {false, true}) {
    kt::AaBuilder b;
    std::vector<W> words{either, {"WAY", 0x10, 0, 1}, {"(", 0xD0}, {"SO", 0x30}};
    if (closed) words.push_back({")", 0xD4});
    // OR stands in the sentence in both rounds, so the closing parenthesis alone turns the
    // determiner into the conjunction and brings S6 into the path.
    words.insert(words.end(), {or_word, {"NOT", 0x30}});
    uint8_t cw = kt46::build(b, words, 49, {DET, ADV, CONJ});
    kt46::run_recorded(kt46::R049, cw);
    EXPECT_EQ(A(cw)[POS], closed ? CONJ : DET) << kt::StepPath::text();
    EXPECT_TRUE(A(cw)[B53] & B53_RESOLVED);
    EXPECT_EQ(kt::StepPath::passes("S6"), closed) << kt::StepPath::text();
    // The work indices may stop one place past EOS but no further, also when the scan finds no
    // closing parenthesis.
    for (uint8_t w : {WA, WB, WC, WD}) EXPECT_LE(w, EOS + 1);
  }
}

}  // namespace
