// HMRTN005: noun, adjective or verb.
#include "homograph/ehmrt005.h"

#include "hm041_fixture.h"

namespace {

using kt41::NONE;
using kt41::to;
using kt41::W;

// These are ints because outcome() returns an int that can also be to(n), a hand-over to routine
// n, or NONE for an undecided word.
constexpr int NOUN = 0x10, ADJ = 0x20, VERB = 0x04, INF = 0x48;
// CW starts as a noun in most rows, so the list has the adjective, the finite verb and the
// infinitive. No hand-over routine is fixed here: the rows name theirs with to(n), since this
// routine passes words to several.
const kt41::Routine R005{HMRTN005, 5, {0x20, 0x04, 0x48}};
const W cw{"*DOUBLE", 0x10}, dot{".", 0xCC}, the{"THE", 0x3C}, she{"SHE", 0x70}, cost{"COST", 0x10};
// The third member is the BPQ class and the fourth the number in B4. The plural mark matters: IF
// PRICES DOUBLE THE COST gives the verb, while the singular PRICE before DOUBLE THE gives the
// adjective.
const W prices{"PRICES", 0x10, 0x10, B4_PLURAL};

struct PathCase {
  kt41::Case c;
  // Step labels the walk must pass, separated by blanks. Rows begin at different labels, such as
  // S44 or S22, so a path gives the stretch that its row is about.
  const char* path;
};

// Result and path are checked together because different steps end in the same reading. S32 and
// S52 both lead to the adjective, so the result alone would not show that the wrong step had
// decided.
void run_paths(const std::vector<PathCase>& cases) {
  for (const PathCase& p : cases) {
    // Recording starts and stops around a single outcome() call, which keeps the steps of one row
    // out of the next row's path.
    kt::StepPath::start("HMRTN005", hmrtn005_label);
    int got = kt41::outcome(R005, p.c);
    kt::StepPath::stop();
    EXPECT_EQ(got, p.c.after) << p.c.what << ": got " << kt41::shown(got) << ", " << kt::StepPath::text();
    EXPECT_TRUE(kt::StepPath::passes(p.path)) << p.c.what << ": " << kt::StepPath::text();
  }
}

// A verb request wins first. Otherwise B135 = 4 makes the next word count: THE DOUBLE OF gives the
// noun, THE DOUBLE COST the adjective. Without that mark the adjective is taken.
TEST(Hmrtn005, FirstWalk) {
  std::vector<kt41::Case> cases{
      {"a verb request: routine 1", {the, cw, cost}, to(1), 0, [](uint8_t w) { A(w)[B54] = B54_SETVB; }},
      {"opening a phrase before a preposition: the noun", {the, cw, {"OF", 0x50}, cost}, NOUN, 0,
       [](uint8_t w) { A(w)[B135] = 4; }},
      {"opening a phrase before a noun: the adjective", {the, cw, cost}, ADJ, 0,
       [](uint8_t w) { A(w)[B135] = 4; }},
      {"in no phrase: the adjective", {the, cw, cost}, ADJ, 0},
  };
  kt41::run_cases(R005, cases);
  // The old type is kept and put back after the lexicon case, because the global outlives this
  // test and would turn later cases into lexicon runs.
  char saved = document_type;
  document_type = 'L';
  // THE DOUBLE COST goes to routine 38 here; in the first walk the same words gave the adjective.
  kt41::run_cases(R005, {{"a lexicon run: routine 38", {the, cw, cost}, to(38)}});
  document_type = saved;
}

// Spelling matters on both sides. SHOULD goes to routine 3 where CAN gives the infinitive, and IF
// PRICES DOUBLE THE COST gives the verb where TRIPLE in the same place goes to routine 3.
// Parentheses before WA are matched: ( X ) MEN is passed as a unit, but a closing one without its
// opening leaves the word undecided.
TEST(Hmrtn005, ByTheWordBefore) {
  std::vector<kt41::Case> cases{
      {"after a modal beginning SH: routine 3", {{"WE", 0x70}, {"SHOULD", 0x08}, cw, dot}, to(3)},
      {"after another modal: the infinitive", {{"WE", 0x70}, {"CAN", 0x08}, cw, dot}, INF},
      {"after TO: the infinitive", {{"TO", 0xA8}, cw, dot}, INF},
      {"after a subject pronoun: the verb", {she, cw, dot}, VERB},
      {"after an object pronoun: the adjective", {{"SAW", 0x04}, {"HIM", 0x74}, cw, dot}, ADJ},
      {"after an adjective: routine 38", {{"BIG", 0x20}, cw, dot}, to(38)},
      {"after an article before the end: the noun", {the, cw, dot}, NOUN},
      {"DOUBLE before an article after a singular noun: the adjective", {{"PRICE", 0x10}, cw, the, cost}, ADJ},
      {"DOUBLE after a plural noun after a conjunction: the verb", {{"IF", 0x5C}, prices, cw, the, cost}, VERB},
      {"DOUBLE after a plural noun after a verb: the adjective", {{"SAW", 0x04, 0x04}, prices, cw, the, cost}, ADJ},
      {"another word before an article: routine 3", {{"IF", 0x5C}, prices, {"*TRIPLE", 0x10}, the, cost}, to(3)},
      {"an unmatched closing parenthesis before WA: undecided", {{")", 0xD4}, {"MEN", 0x10}, cw, dot}, NONE},
      {"a matched parenthesis before WA is passed", {{"(", 0xD0}, {"X", 0x30}, {")", 0xD4}, {"MEN", 0x10}, cw, dot},
       to(3)},
  };
  kt41::run_cases(R005, cases);
}

// A neighbour that decides nothing is skipped and the steps start again. In SHE NOW DOUBLE, WA is
// first NOW, then moves back to SHE and re-enters at S4, where S11 gives the verb. WB moves
// forward in the same way and re-enters at S3.
TEST(Hmrtn005, ReEntries) {
  run_paths({
      {{"a quotation mark as WA: WA moves back", {she, {"\"", 0xC8}, cw, dot}, VERB}, "S16 S57 S4 S11 VERB"},
      {{"an adverb that decides nothing: WA moves back", {she, {"NOW", 0x30}, cw, dot}, VERB},
       "S44 S61 S4 S11 VERB"},
      {{"an adverb after CW: WB moves on", {{"IS", 0x40}, cw, {"VERY", 0x30}, {"BIG", 0x20}, dot}, ADJ},
       "S22 S3 S32 ADJ"},
      {{"parentheses round CW: WB moves past the closing one", {{"(", 0xD0}, cw, {")", 0xD4}, {"MEN", 0x10}, dot},
        ADJ},
       "S14 S3 S14 S52 ADJ"},
  });
}

// The noun before CW: the numbers before it, the clause test (S37 to S40)
// and the steps on the word after CW.
TEST(Hmrtn005, TheNounBeforeAndTheClauseTest) {
  // MEN carries the plural mark because S36 sends a singular noun straight to S40; the clause test
  // in between is reached with a plural one.
  const W men{"MEN", 0x10, 0x10, B4_PLURAL}, here{"HERE", 0x30}, soon{"SOON", 0x30};
  // The clause test asks whether the sentence already has a verb. SEE before MEN sends the word to
  // routine 38. SOON MEN DOUBLE HERE AND WENT makes DOUBLE the verb, as AND joins WENT to it;
  // without AND, WENT is taken as the clause's own verb and the word goes to routine 38.
  run_paths({
      {{"a verb before the noun", {{"THEY", 0x70}, {"SEE", 0x04}, men, cw, here, dot}, to(38)},
       "S12 S34 S35 S36 S37 S40 TO038"},
      {{"no verb before, a coordinated verb after", {soon, men, cw, here, {"AND", 0x64}, {"WENT", 0x04}, dot}, VERB},
       "S36 S37 S39 VERB"},
      {{"no verb before, a verb after", {soon, men, cw, here, {"WENT", 0x04}, dot}, to(38)}, "S37 S39 S40 TO038"},
      {{"no verb on either side, at the sentence's start", {soon, men, cw, here, dot}, to(38)},
       "S37 S38 S40 TO038"},
      {{"a singular noun", {soon, {"MAN", 0x10, 0x10, B4_SINGULAR}, cw, here, dot}, to(38)}, "S36 S40 TO038"},
      {{"the same before a noun", {soon, {"MAN", 0x10, 0x10, B4_SINGULAR}, cw, cost, dot}, ADJ}, "S36 S40 ADJ"},
      {{"a verb CW", {soon, men, {"*DOUBLE", 0x04, 0x04}, here, dot}, VERB}, "S36 VERB"},
      {{"before the end", {soon, men, cw, {"RISE", 0x10, 0x04}, dot}, NOUN}, "S36 NOUN"},
      {{"numbers before the noun", {{"SAW", 0x04, 0x04}, {"2", 0xA0}, men, cw, here, dot}, to(2)},
       "S34 TO002"},
      {{"a determiner before the noun", {{"SOME", 0x28}, men, cw, here, dot}, to(3)}, "S34 S55 S56 TO003"},
  });
}

// A coordinator or comma after CW, and the words after WB.
TEST(Hmrtn005, TheWordsAfterCw) {
  // After BE the class of the next word picks the branch at S19: RISING goes to S58 and ends as
  // the noun, COST goes through S20 to routine 2, and GOES runs on from S20 to S24 before the noun
  // is taken.
  run_paths({
      {{"a coordinator after CW, nothing before", {cw, {"AND", 0x64}, cost}, NOUN}, "S7 S8 S24 S26 S27 NOUN"},
      {{"a coordinator after CW after a comma", {{"MEN", 0x10}, {",", 0x60}, cw, {"AND", 0x64}, cost}, to(3)},
       "S8 S45 S46 TO003"},
      {{"an -ING word after CW after BE", {{"IS", 0x40}, cw, {"RISING", 0x4C, 0x4C}, the, cost}, NOUN},
       "S6 S19 S58 NOUN"},
      {{"a noun after CW after BE", {{"IS", 0x40}, cw, cost, dot}, to(2)}, "S19 S20 TO002"},
      {{"a finite verb after CW after BE, at the end", {{"IS", 0x40}, cw, {"GOES", 0x04, 0x04}, dot}, NOUN},
       "S19 S20 S21 S22 S23 S24 NOUN"},
      {{"an -ING word before CW, a noun after", {{"SEEING", 0x4C, 0x4C}, cw, cost, dot}, to(2)}, "S6 S17 S20 TO002"},
      {{"a number before CW", {{"SAW", 0x04, 0x04}, {"2", 0xA0}, cw, {"MEN", 0x38}, dot}, NOUN}, "S11 S18 NOUN"},
      {{"a relative before CW", {{"WHICH", 0x7C}, cw, cost}, ADJ}, "S11 ADJ"},
      {{"a pronoun before CW", {{"SAW", 0x04, 0x04}, {"IT", 0x24}, cw, dot}, ADJ}, "S11 S33"},
      {{"a proper noun before CW, a noun after", {{"JOHN", 0x10, 0x11}, cw, cost, dot}, ADJ}, "S12 S41 S42 ADJ"},
      {{"HAVE before CW", {{"HAS", 0x54}, cw, dot}, ADJ}, "S15 ADJ"},
      {{"a word of BPQ 0x69 before CW, a coordinated verb later",
        {{"RATHER", 0x8C, 0x69}, cw, cost, {"AND", 0x64}, {"GOES", 0x04}, dot}, VERB},
       "S16 S48 VERB"},
      {{"AS before CW", {{"AS", 0x6C}, cw, dot}, to(38)}, "S16 S47 TO038"},
      {{"a format marker before CW", {{"#", 0xE4}, cw, cost, dot}, ADJ}, "S16 S49"},
      {{"a comma before CW, a noun after", {{"MEN", 0x10}, {",", 0x60}, cw, cost}, to(2)}, "S16 TO002"},
  });
}

// The steps after the word after WB, the proper-noun and format-marker
// branches and a sentence adverb before CW.
TEST(Hmrtn005, FurtherBranches) {
  // BPQ 0x11 is what sends JOHN from S12 to the proper-noun steps at S41. The underscore in and_
  // is needed because "and" is an operator token in C++.
  const W john{"JOHN", 0x10, 0x11}, mark{"#", 0xE4}, and_{"AND", 0x64};
  // The members are filled by position, so the two zeros are there to reach the sixth, B7, which
  // holds the linking mark.
  const W seems{"SEEMS", 0x04, 0x04, 0, 0, B7_LINK};
  // The row with the header's verb bit ignores the index it is given, because the bit lies in word
  // zero and not in CW. With it # DOUBLE COST ends as the verb at S53; without it the same words
  // gave the adjective in the table above.
  run_paths({
      {{"a linking verb, a conjunction after CW at the end", {{"THEY", 0x70}, seems, cw, {"IF", 0x5C}, dot}, NONE},
       "S24 S25 NONE"},
      {{"a coordinator and an adjective after CW", {cw, and_, {"RED", 0x20}, {"SOON", 0x30}, dot}, NOUN},
       "S27 S29 S30 S31 NOUN"},
      {{"a coordinator and a verb after CW", {{"MEN", 0x10}, cw, and_, {"GO", 0x04, 0x04}, dot}, NOUN},
       "S26 S27 S28 S29 NOUN"},
      {{"a proper noun, a modal after CW", {john, cw, {"CAN", 0x08}}, NOUN}, "S41 S42 S43 NOUN"},
      {{"a proper noun, an -ING word at the end", {john, cw, {"RUNNING", 0x4C, 0x4C}, dot}, ADJ},
       "S42 S43 S43_2 ADJ"},
      {{"a proper noun, an adverb after CW", {john, cw, {"SOON", 0x30}, dot}, NOUN}, "S43 S43_3 NOUN"},
      {{"a format marker, OF after CW", {mark, cw, {"OF", 0x50}, cost}, NOUN}, "S49 S54 NOUN"},
      {{"a format marker, a noun after CW, the header's verb bit", {mark, cw, cost, dot}, VERB, 1,
        [](uint8_t) { word_zero()[B45] = 0x10; }},
       "S49 S50 S53 VERB"},
      {{"BE, an -ING word before an adverb", {{"IS", 0x40}, cw, {"RISING", 0x4C, 0x4C}, {"FAST", 0x30}, dot}, NONE},
       "S19 S58 S59"},
      {{"a sentence adverb before CW", {{"HOWEVER", 0x34}, cw, cost, dot}, ADJ},
       "S14 S60 S61 S4 S49 S50 S51 S52 ADJ"},
  });
}

}  // namespace
