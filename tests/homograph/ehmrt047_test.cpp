// HMRTN047: determiner, pronoun or adverb for quantifiers and degree words.
#include <gtest/gtest.h>

#include "hm046_fixture.h"

namespace {

using kt46::Case;
using kt46::W;

constexpr uint8_t PRON = 0x24, DET = 0x28, ADV = 0x30;

void run(const std::vector<Case>& cases) { kt46::run_cases(kt46::R047, 47, {DET, ADV}, cases); }

const W dot{".", 0xCC};

TEST(Hmrtn047, QuantifierAfterANumber) {
  // EACH and ALL stand in the same place after the number. Step 8 takes EACH for the adverb, while
  // ALL goes on through steps 10 and 19 and comes out as the pronoun.
  run({
      {"EACH right after a number: the adverb",
       {{"THEY", 0x70}, {"COST", 0x04, 0x04}, {"5", 0xA0}, {"*EACH", PRON}}, ADV, "S8 ADVERB"},
      {"a number opening a list: the pronoun tests give the adverb",
       {{"5", 0xA0, 0x1F}, {"*EACH", PRON}}, ADV, "S8 S10 S19 ADVERB"},
      {"ALL after a number is not taken for the adverb there",
       {{"THEY", 0x70}, {"ATE", 0x04, 0x04}, {"5", 0xA0}, {"*ALL", PRON}}, PRON, "S8 S10 S19 PRONOUN"},
  });
}

TEST(Hmrtn047, ANumberAfterTheQuantifierAndAUnitOfMeasure) {
  // The hook marks CW + 2, which is MILES after LESS and 5. The code is captured by value because
  // unit has already returned when the hook runs.
  auto unit = [](unsigned code) { return [code](uint8_t cw) { Set_cat(cw + 2, code); }; };
  const std::vector<W> less_5_miles{{"*LESS", PRON}, {"5", 0xA0}, {"MILES", 0x10, 0, 2}, dot};
  run({
      {"LESS 5 MILES, a length unit: the determiner", less_5_miles, DET, "S10 S17 DETERMINER",
       unit(0x3608)},
      {"the same with a measure unit", less_5_miles, DET, "S17 DETERMINER", unit(0x2802)},
      {"without the unit: the pronoun", less_5_miles, PRON, "S17 PRONOUN"},
  });
}

TEST(Hmrtn047, AllThat) {
  // In the NOT ALL THAT rows the word after BAD decides: a full stop or AND gives the adverb,
  // while IDEAS sends the routine on to step 22d and the determiner.
  run({
      {"ALL THAT at the end: the determiner",
       {{"I", 0x70}, {"KNOW", 0x04, 0x04}, {"*ALL", PRON}, {"THAT", PRON}}, DET,
       "S4 S22 S22c S22d DETERMINER"},
      {"NOT ALL THAT before an adjective and the end: the adverb",
       {{"IT", 0x70}, {"IS", 0x40, 0x04}, {"NOT", 0x30}, {"*ALL", PRON}, {"THAT", PRON},
        {"BAD", 0x20}, dot},
       ADV, "S22 ADVERB"},
      {"the same before an adjective, a comma or a coordinator",
       {{"NOT", 0x30}, {"*ALL", PRON}, {"THAT", PRON}, {"BAD", 0x20}, {"AND", 0x64}}, ADV,
       "S22 ADVERB"},
      {"NOT ALL THAT before an adjective and a noun: the determiner",
       {{"NOT", 0x30}, {"*ALL", PRON}, {"THAT", PRON}, {"BAD", 0x20}, {"IDEAS", 0x10, 0, 2},
        dot},
       DET, "S22 S22d DETERMINER"},
  });
}

TEST(Hmrtn047, APairAfterCwRunsTheTestsAgainWithTheRepeatMark) {
  // The repeat mark keeps step 16 from putting WB back on OR: the noun
  // after GOOD then decides (a mass noun: the determiner).
  auto mass = [](uint8_t cw) { A(cw + 4)[B11] = B11_MS; };
  // The mass hook marks CW + 4, which is WATER in both rows that use it, after the coordinator,
  // the second degree word and GOOD. A row with another word order would need its own hook.
  run({
      {"MORE OR LESS GOOD WATER",
       {{"*MORE", PRON}, {"OR", 0x64, 0x66}, {"LESS", 0x30}, {"GOOD", 0x20},
        {"WATER", 0x10, 0, 1}, dot},
       DET, "S10 S2d S4 S5 S8 S12 S12b S16 S16e S15 DETERMINER", mass},
      {"MORE AND MORE GOOD WATER",
       {{"*MORE", PRON}, {"AND", 0x64, 0x65}, {"MORE", 0x30}, {"GOOD", 0x20},
        {"WATER", 0x10, 0, 1}, dot},
       DET, "S10 S2d S16 S16e S15 DETERMINER", mass},
      {"EACH AND EVERY: the determiner",
       {{"*EACH", PRON}, {"AND", 0x64, 0x65}, {"EVERY", 0x28}, {"DAY", 0x10, 0, 1}}, DET,
       "S10 DETERMINER"},
  });
}

TEST(Hmrtn047, AFurtherReadingOfTheNextWordStandsInForIt) {
  // WB of routine 2 after a finite verb: its adjective reading is read from
  // then on, here its BPQ (0x23 gives the adverb).
  for (uint8_t reading_bpq : {0x23, 0x20}) {
    kt::AaBuilder b;
    uint8_t cw = kt46::build(b,
                             {{"THEY", 0x70}, {"FOUND", 0x04, 0x04}, {"*ALL", PRON},
                              {"RIGHT", 0x30, 0, 0, 2}},
                             47, {DET, ADV});
    A(cw - 1)[B2] = 0x04;
    uint8_t r = b.reading(cw + 1, 0x20);
    A(r)[BPQ] = reading_bpq;
    kt46::run_recorded(kt46::R047, cw);
    // WB must now name the record that b.reading returned and no longer CW + 1. The class check
    // below shows that BPQ is read from there: 0x23 gives the adverb, and 0x20 leaves the pronoun.
    EXPECT_EQ(WB, r);
    EXPECT_EQ(A(cw)[POS], reading_bpq == 0x23 ? ADV : PRON) << kt::StepPath::text();
  }
}

TEST(Hmrtn047, AnOpenNounGoesToRoutine46) {
  kt46::StandIn46 stand_in;
  kt::AaBuilder b;
  uint8_t cw = kt46::build(b, {{"*MUCH", PRON}, {"WATER", 0x10, 0, 1, 25}}, 47, {DET, ADV});
  CW = cw;
  HMRTN047();
  EXPECT_EQ(kt46::StandIn46::calls, 1);
  // PRON would also fit a finished pronoun choice; the clear B53_RESOLVED bit below tells the two
  // apart.
  EXPECT_EQ(A(cw)[POS], PRON);
  EXPECT_FALSE(A(cw)[B53] & B53_RESOLVED) << "only routine 46 chooses";
}

}  // namespace
