// HMRTN010: finite verb or infinitive, else routine 75; the same in both
// walks.
#include "hm_small_fixture.h"

namespace {

using kthms::HANDED_OVER;
using kthms::W;

constexpr uint8_t VERB = 0x04, INF = 0x48;
// UNTIL starts as a preposition, 0x50, and 0x5C is its conjunction reading. No row expects either
// of them: the routine picks a verb form or leaves the word to routine 75.
const kthms::Routine R010{HMRTN010, 10, {0x5C, VERB, INF}, 75};
const W cw{"*UNTIL", 0x50}, men{"MEN", 0x10}, dot{".", 0xCC}, often{"OFTEN", 0x30};

// After a noun the rest of the sentence is searched for a verb. MEN UNTIL alone gives the verb,
// but a later LEFT already fills that place and the word goes to routine 75.
TEST(Hmrtn010, VerbInfinitiveOrRoutine75InBothWalks) {
  std::vector<kthms::Case> cases{
      {"after TO: the infinitive", {{"TO", 0xA8}, cw, dot}, INF},
      {"after a subject pronoun: the verb", {{"HE", 0x70}, cw, dot}, VERB},
      {"adverbs are passed to the subject pronoun", {{"HE", 0x70}, often, often, cw, dot}, VERB},
      {"adverbs passed to word zero: routine 75", {often, often, cw, dot}, HANDED_OVER},
      {"after an article: routine 75", {{"THE", 0x3C}, cw, dot}, HANDED_OVER},
      {"after a noun with a verb before it: routine 75", {{"SAW", 0x04, 0x04}, men, cw, dot},
       HANDED_OVER},
      {"after a noun, a relative after it: the verb", {men, cw, {"WHO", 0x7C, 0x7C}, dot}, VERB},
      {"after a noun, a finite verb after it: routine 75",
       {men, cw, {"THE", 0x3C}, {"MEN", 0x10}, {"LEFT", 0x04, 0x04}}, HANDED_OVER},
      {"after a noun, nothing after it: the verb", {men, cw, dot}, VERB},
      {"a noun-or-verb word after a comma, the sentence opening with a preposition: routine 75",
       {{"IN", 0x50}, men, cw, {",", 0x60}, {"WORK", 0x10, 0, 0, 3}, dot}, HANDED_OVER},
      {"the same without the opening preposition: the verb",
       {{"THE", 0x3C}, men, cw, {",", 0x60}, {"WORK", 0x10, 0, 0, 3}, dot}, VERB},
      {"a verb mark on CW: the infinitive", {men, cw, dot}, INF, 1,
       [](uint8_t w) { A(w)[B12] = B12_CVB; }},
  };
  kthms::run_cases(R010, cases);
  // The loop takes references so that the stored rows change; with copies the second run would
  // repeat the first walk setting. It has to follow the first run, since it overwrites the walk
  // numbers.
  for (kthms::Case& c : cases) c.walk = 0;
  kthms::run_cases(R010, cases);
}

}  // namespace
