// HMRTN041 and HMRTN042: relative, relative 0x80, pronoun or determiner for
// the WH-words.
#include <gtest/gtest.h>

#include "hm046_fixture.h"
#include "homograph/ehmrt041.h"

namespace {

using kt46::Case;
using kt46::W;

// Runs HMRTN041 and HMRTN042 on sentences with a WH-word and checks which of four parts of speech
// it ends with and by which labels. The table tests hand their rows to kt46::run_cases together
// with a routine, its number and the readings CW may turn to. Some rows also pass a function that
// sets single bytes by distance from CW. The last test feeds both routines random sentences and
// asks only that they finish with a valid choice, within the step budget and with their word
// pointers in range.
constexpr uint8_t PRON = 0x24, DET = 0x28, REL = 0x7C, REL80 = 0x80;
const kt46::Routine R041{HMRTN041, "HMRTN041", hmrtn041_label};
// HMRTN042 runs HMRTN041, whose labels the hook records.
const kt46::Routine R042{HMRTN042, "HMRTN041", hmrtn041_label};
// PRON is left out because the tables build CW itself as a pronoun, so these three complete the
// four possible results.
const std::vector<uint8_t> READINGS{DET, REL, REL80};

const W qmark{"?", 0xCC, BPQ_QUESTION}, dot{".", 0xCC}, the{"THE", 0x3C}, comma{",", 0x60};

TEST(Hmrtn041, WhWordAfterAVerbByTheWordsAfterTheNoun) {
  const W he{"HE", 0x70}, knows{"KNOWS", 0x04, 0x04}, which{"*WHICH", PRON}, man{"MAN", 0x10};
  // The first two rows use the same BE with POS 0x44. After MAY it counts as the verb of the
  // clause and WHICH becomes the determiner; directly after MAN it does not, and the path goes on
  // through S12f to the relative.
  kt46::run_cases(
      R041, 41, READINGS,
      {
          {"a modal and BE after the noun: the determiner",
           {he, knows, which, man, {"MAY", 0x08}, {"BE", 0x44}, dot}, DET,
           "S4 S12 S12c DETERMINER"},
          {"an infinitive BE directly after the noun is no BE: the relative",
           {he, knows, which, man, {"BE", 0x44}, dot}, REL, "S4 S12 S12c S12f S4b RELATIVE"},
          {"a finite BE after the noun: the determiner",
           {he, knows, which, man, {"IS", 0x40, 0x04}, dot}, DET, "S12 S12c DETERMINER"},
      });
}

TEST(Hmrtn041, WhWordAtTheSentenceStart) {
  // The first two rows differ only in the end punctuation: WHAT TIME IS IT gives the determiner
  // with a question mark and the pronoun with a full stop. In both, cw + 2 is IS, as WHAT is cw
  // and TIME is cw + 1. The HOW.MANY rows likewise turn on the noun after LIGHT: BULBS with 2
  // gives the determiner, BULB with 1 the pronoun.
  kt46::run_cases(
      R041, 41, READINGS,
      {
          {"WHAT before an S-form in a question: the determiner",
           {{"*WHAT", PRON}, {"TIME", 0x10, 0, 1, 25}, {"IS", 0x40, 0x04}, {"IT", 0x24}, qmark},
           DET, "S1 S2 S5 S5b S7 S7b S7c S7d DETERMINER",
           [](uint8_t cw) { A(cw + 2)[B2] = 0x24; }},
          {"the same without the question mark: the pronoun",
           {{"*WHAT", PRON}, {"TIME", 0x10, 0, 1, 25}, {"IS", 0x40, 0x04}, {"IT", 0x24}, dot},
           PRON, "S5b S7 S7b S7c S7d PRONOUN", [](uint8_t cw) { A(cw + 2)[B2] = 0x24; }},
          {"WHAT before an S-form and an article: the pronoun",
           {{"*WHAT", PRON}, {"MAKES", 0x04, 0x04, 0, 25}, the, {"MAN", 0x10}}, PRON,
           "S5b S7 PRONOUN"},
          {"HOW before an adjective: the determiner", {{"*HOW", PRON}, {"BIG", 0x20}, dot}, DET,
           "S5b S7 S8 DETERMINER"},
          {"HOW.MANY before a noun-or-verb word and a plural noun: the determiner",
           {{"*HOW.MANY", PRON}, {"LIGHT", 0x04, 0x04, 0, 3}, {"BULBS", 0x10, 0, 2},
            {"ARE", 0x40, 0x04}},
           DET, "S7 S8 S9 DETERMINER"},
          {"the same before a singular noun: the pronoun",
           {{"*HOW.MANY", PRON}, {"LIGHT", 0x04, 0x04, 0, 3}, {"BULB", 0x10, 0, 1},
            {"IS", 0x40, 0x04}},
           PRON, "S9 PRONOUN"},
          {"WHICH first before a noun: the determiner",
           {{"*WHICH", PRON}, {"MAN", 0x10}, {"SAW", 0x04, 0x04, 0, 0, B7_GOO}, dot}, DET,
           "S3 S7 S8 DETERMINER"},
      });
}

TEST(Hmrtn041, AfterANounThePrepositionOrTheCommaBefore) {
  const W man{"MAN", 0x10}, in{"IN", 0x50}, which{"*WHICH", PRON}, cas{"CASE", 0x10};
  kt46::run_cases(R041, 41, READINGS,
                  {
                      {"after a noun: the relative", {the, {"BOOK", 0x10}, which, {"IS", 0x40, 0x04}},
                       REL, "S4 S4b RELATIVE"},
                      {"after a preposition after a noun: the relative",
                       {the, man, in, which, cas, the}, REL, "S4 S13 S4b RELATIVE"},
                  });
  // Where routine 41 ends with the relative at S4b, routine 42 goes on to S17. There the comma
  // before IN is what separates relative 0x80 from the determiner.
  kt46::run_cases(R042, 42, READINGS,
                  {
                      {"routine 42, a noun before the preposition, an article after the noun",
                       {the, man, in, which, cas, the, man}, DET, "S13 S4b S17 DETERMINER"},
                      {"routine 42, a comma before the preposition: relative 0x80",
                       {the, man, comma, in, which, cas, the}, REL80, "S13 S4b S17 RELATIVE80"},
                  });
}

TEST(Hmrtn041, ParenthesisAndCommaBeforeTheWordMoveWaLeftAndRunTheTestsAgain) {
  // The second S1 in the path is the restart. With WA moved before the parenthesis, the noun BOOK
  // stands before WHICH, and S4 and S4b choose the relative as if the parenthesis were not there.
  kt46::run_cases(
      R041, 41, READINGS,
      {{"a closing parenthesis: WA goes before the opening one",
        {the, {"BOOK", 0x10}, {"(", 0xD0}, {"RED", 0x20}, {")", 0xD4}, {"*WHICH", PRON},
         {"IS", 0x40, 0x04}},
        REL, "S4 S15 S1 S2 S3 S4 S4b RELATIVE"}});
  // The rows differ after the first comma. IN makes S17 start again from S1 with WA further left,
  // while OLD lets S17 choose the relative on its first pass.
  kt46::run_cases(
      R042, 42, READINGS,
      {{"a comma and a preposition before the comma before WHICH: WA goes before them",
        {the, {"MEN", 0x10}, comma, {"IN", 0x50}, {"TOWN", 0x10}, comma, {"*WHICH", PRON},
         {"WORK", 0x04, 0x04}},
        REL, "S4 S4b S17 S1 S2 S3 S4 S4b S17 RELATIVE"},
       {"a comma without a preposition after the one before: the relative at once",
        {the, {"MEN", 0x10}, comma, {"OLD", 0x20}, comma, {"*WHICH", PRON}, {"WORK", 0x04, 0x04}},
        REL, "S4 S4b S17 RELATIVE"}});
}

// Sentences of random words: every run ends in one of the four choices
// without spending the step budget or leaving a pointer past the end record.
TEST(Hmrtn041, EveryPathEndsInAChoice) {
  const uint8_t classes[] = {0x04, 0x08, 0x10, 0x20, 0x24, 0x28, 0x30, 0x38, 0x3C, 0x40,
                             0x44, 0x48, 0x4C, 0x50, 0x54, 0x5C, 0x60, 0x64, 0x70, 0x74,
                             0x78, 0x7C, 0x88, 0xA0, 0xC4, 0xD0, 0xD4, 0xE4};
  const uint8_t numbers[] = {0, 2, 3, 5, 20, 21, 25, 38, 52};
  const char* cws[] = {"WHAT", "WHICH", "HOW", "HOW.MANY", "WHATEVER", "HOW.MUCH"};
  const char* texts[] = {"THERE", "DO", "DOES", "OF", "ONES", "ABOUT", "THAT", "ONE"};
  // The seed is fixed, so the run number in a failure message leads back to the same sentence in
  // the same build. Adding or removing one call of next() changes the sentences that follow.
  uint32_t seed = 4141;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    // Takes the upper half of the state, because the low bits of such a generator repeat after
    // short periods.
    return (seed >> 16) % n;
  };
  kt::TraceFile trace;
  for (int run = 0; run < 6000; ++run) {
    kt::AaBuilder b;
    unsigned n = 1 + next(10), at = next(n);
    uint8_t cw = 0;
    for (unsigned k = 0; k < n; ++k) {
      uint8_t p = k == at ? PRON : classes[next(sizeof classes)];
      uint8_t w = b.word(k == at ? cws[next(6)] : texts[next(8)], p, next(4) ? p : 0x3E);
      AA& r = A(w);
      r[B2] = static_cast<uint8_t>(next(2) ? 0 : 0x20);
      r[B4] = static_cast<uint8_t>(next(4));
      r[HMNUM] = numbers[next(sizeof numbers)];
      r[B6] = static_cast<uint8_t>(next(2) ? 0 : next(256));
      r[B7] = static_cast<uint8_t>(next(2) ? 0 : next(256));
      r[POTCLO] = static_cast<uint8_t>(next(4) ? 0 : 3);
      if (k == at) {
        cw = w;
        // Picks routine 41 or 42 for this run; the call below reads the number back to choose the
        // function.
        r[HMNUM] = static_cast<uint8_t>(41 + next(2));
        for (uint8_t reading : READINGS) b.reading(w, reading);
      }
    }
    b.word(next(2) ? "." : "?", 0xCC, next(2) ? 0xCC : BPQ_QUESTION);
    b.finish();
    CW = cw;
    (A(cw)[HMNUM] == 41 ? HMRTN041 : HMRTN042)();
    ASSERT_TRUE(A(cw)[B53] & B53_RESOLVED) << "run " << run;
    ASSERT_TRUE(In_list(A(cw)[POS], {PRON, DET, REL, REL80})) << "run " << run;
    // EOS + 1 is the largest value allowed for the four pointers, one past the sentence's last
    // position.
    for (uint8_t w : {WA, WB, WC, WD}) ASSERT_LE(w, EOS + 1) << "run " << run;
  }
  EXPECT_FALSE(trace.has("step budget spent"));
}

}  // namespace
