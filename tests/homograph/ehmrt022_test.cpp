// HMRTN022, HMRTN023 and HMRTN024: participle, conjunction, noun, verb or
// adjective.
#include "hm_small_fixture.h"

namespace {

using kthms::HANDED_OVER;
using kthms::W;

constexpr uint8_t PART = 0x38, CONJ = 0x5C, NOUN = 0x10, VERB = 0x04, ADJ = 0x20;

const W he{"HE", 0x70}, the{"THE", 0x3C}, men{"MEN", 0x10}, in{"IN", 0x50}, comma{",", 0x60};
// The one finite verb in these sentences; whether it follows CW is what separates several of the
// cases below.
const W ran{"RAN", 0x04};

TEST(Hmrtn022, TheSameInBothWalks) {
  const W cw{"*PROVIDED", PART};
  // Two cells back from CW is the word before the comma: MEN in MEN , *PROVIDED HE. Marking it as
  // a past form changes the result from CONJ to VERB.
  auto past = [](uint8_t cw) { A(cw - 2)[B3] = B3_PA; };
  // Each case runs with walk 0 and walk 1 and expects the same result, so a change that makes
  // HMRTN022 depend on the walk fails here.
  for (uint8_t walk : {0, 1}) {
    kthms::run_cases({HMRTN022, 22, {CONJ, VERB}, 20},
                    {
                        {"at the start before a clause", {cw, he, ran}, CONJ, walk},
                        {"at the start before a preposition", {cw, in, men}, PART, walk},
                        {"after a comma after a participle", {{"DONE", 0x38}, comma, cw, he}, PART,
                         walk},
                        {"after a comma after a past form", {men, comma, cw, he}, VERB, walk,
                         past},
                        {"after a comma", {men, comma, cw, he}, CONJ, walk},
                        {"after a coordinator of BPQ 0x66 before OF",
                         {men, {"AND", 0x64, 0x66}, cw, {"OF", 0x50}}, PART, walk},
                    });
    // These are near misses of the cases above: *PROVIDED MEN lacks the verb that made *PROVIDED
    // HE RAN a conjunction, and AND *PROVIDED IN has a preposition other than OF.
    kthms::run_cases({HMRTN022, 22, {CONJ, VERB}, 20},
                    {
                        {"after a noun", {men, cw, he}, HANDED_OVER, walk},
                        {"at the start with no verb after it", {cw, men}, HANDED_OVER, walk},
                        {"after a coordinator of BPQ 0x66 before a preposition",
                         {men, {"AND", 0x64, 0x66}, cw, in}, HANDED_OVER, walk},
                    });
  }
}

const W set{"*SET", PART};
// The order is the order of the chain, noun first. HMRTN007 is tested with the same readings.
const std::vector<uint8_t> noun_verb{NOUN, VERB};

TEST(Hmrtn023, NounParticipleOrVerb) {
  // HE *SET MEN comes out as NOUN, PART or VERB depending on the walk, B135 and QUEST, so those
  // settings matter as much as the words. In the first walk, B135 holding CW's own index gives
  // NOUN; without it the result is PART. In HE RAN , GOING , *SET MEN the -ING form stands before
  // the comma and the result is NOUN, while RAN directly before the comma gives VERB.
  kthms::run_cases(
      {HMRTN023, 23, noun_verb, 20},
      {
          {"first walk, CW's own phrase", {he, set, men}, NOUN, 0,
           [](uint8_t cw) { A(cw)[B135] = cw; }},
          {"first walk, no noun meaning", {he, set, men}, PART, 0},
          {"after an article", {the, set, men}, NOUN},
          {"after a subject pronoun", {he, set, men}, VERB},
          {"after HAVE", {{"HAVE", 0x58}, set, men}, PART},
          {"after an adverb after BE", {{"IS", 0x40}, {"NOW", 0x30}, set, men}, PART},
          {"after an adverb", {he, {"NOW", 0x30}, set, men}, VERB},
          {"after a noun before a finite verb", {men, set, ran}, NOUN},
          {"after a noun before a preposition and a finite verb", {men, set, in, the, ran}, NOUN},
          {"after a noun, a parenthesis, then a finite verb",
           {men, set, {"(", 0xD0}, he, {")", 0xD4}, ran}, NOUN},
          {"an unclosed parenthesis after CW", {men, set, {"(", 0xD0}, he}, NOUN},
          {"a comma after a -ING form: the word before it", {he, ran, comma, {"GOING", 0x4C},
                                                              comma, set, men},
           NOUN},
          {"a comma after a finite verb", {men, ran, comma, set, men}, VERB},
          {"a question", {he, set, men}, NOUN, 1, [](uint8_t cw) { A(cw)[B50] = B50_QUEST; }},
      });
  // A comma after the preposition, or an adjective right after CW, leaves no finite verb to settle
  // the noun, unlike MEN *SET IN THE RAN above.
  kthms::run_cases({HMRTN023, 23, noun_verb, 20},
                  {{"after a noun before a preposition and a comma", {men, set, in, comma, he},
                    HANDED_OVER},
                   {"after a noun before an adjective", {men, set, {"OLD", 0x20}}, HANDED_OVER}});
}

// A noun before a noun: routine 3 for a word of HMNUM 13, routine 25
// otherwise, also when the word comes through routine 7.
TEST(Hmrtn023, NounBeforeANounThroughRoutineSeven) {
  // Both entry points must give the same hand-over, so the expected routine depends on HMNUM and
  // not on which function was called.
  for (int (*r)() : {HMRTN023, HMRTN007}) {
    // The expected routine belongs to the Routine and not to the case, so the two HMNUM values
    // need separate calls.
    kthms::run_cases({r, 13, noun_verb, 3}, {{"HMNUM 13", {men, set, men}, HANDED_OVER}});
    kthms::run_cases({r, 7, noun_verb, 25}, {{"another word", {men, set, men}, HANDED_OVER}});
  }
}

TEST(Hmrtn024, Bent) {
  const W bent{"*BENT", PART}, spent{"*SPENT", PART};
  const std::vector<uint8_t> readings{NOUN, ADJ};
  // B135 works in the first walk as for HMRTN023, but without it the result here is ADJ, not PART.
  kthms::run_cases({HMRTN024, 24, readings, 21},
                  {
                      {"BENT after an article before a preposition", {the, bent, in}, NOUN},
                      {"after a preposition at the end", {in, spent}, NOUN},
                      {"before a finite verb", {men, spent, ran}, NOUN},
                      {"CVB", {men, spent, he}, PART, 1, [](uint8_t cw) { A(cw)[B12] = B12_CVB; }},
                      {"CVB and QUEST", {men, spent, he}, PART, 1,
                       [](uint8_t cw) {
                         // Both marks together still give PART, so CVB takes precedence; QUEST
                         // alone hands the same sentence over, as the last call shows.
                         A(cw)[B12] = B12_CVB;
                         A(cw)[B50] = B50_QUEST;
                       }},
                      {"first walk, CW's own phrase", {men, bent, in}, NOUN, 0,
                       [](uint8_t cw) { A(cw)[B135] = cw; }},
                      {"first walk, the next word in CW's phrase", {men, bent, in}, ADJ, 0},
                  });
  // THE *BENT MEN differs from the first case above only in the word after CW, and HE *BENT IN
  // only in the word before it, so both neighbours are needed for NOUN.
  kthms::run_cases({HMRTN024, 24, readings, 21},
                  {
                      {"BENT after an article before a noun", {the, bent, men}, HANDED_OVER},
                      {"BENT after a pronoun before a preposition", {he, bent, in}, HANDED_OVER},
                      {"after a preposition before a noun", {in, spent, men}, HANDED_OVER},
                  });
  // A question goes to routine 38 instead of 21, hence a separate call with its own Routine.
  kthms::run_cases({HMRTN024, 24, readings, 38},
                  {{"a question", {men, spent, he}, HANDED_OVER, 1,
                    [](uint8_t cw) { A(cw)[B50] = B50_QUEST; }}});
}

}  // namespace
