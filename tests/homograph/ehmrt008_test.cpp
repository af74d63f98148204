// HMRTN008: noun, adverb, finite verb or infinitive.
#include "hm_small_fixture.h"

namespace {

using kthms::HANDED_OVER;
using kthms::W;

constexpr uint8_t NOUN = 0x10, ADV = 0x30, VERB = 0x04, INF = 0x48;
// HOME starts as a noun, so the other three readings are listed. HANDED_OVER means routine 54
// here.
const kthms::Routine R008{HMRTN008, 8, {ADV, VERB, INF}, 54};
const W cw{"*HOME", NOUN}, can{"CAN", 0x08}, the{"THE", 0x3C}, dot{".", 0xCC};

// After a modal the search for an infinitive decides: CAN HOME alone gives the infinitive, and CAN
// HOME GO the noun, since GO already completes the modal. A participle class directly after CW
// changes that to the adverb, as in CAN HOME GONE GO.
TEST(Hmrtn008, NounAdverbVerbOrInfinitive) {
  // The modal's distance is counted from the plural noun before CW. In CAN X Y MEN HOME it is
  // three words back and gives the infinitive; one more word, Z, puts it out of reach and gives
  // the verb. In the fourth member 1 is singular and 2 plural.
  kthms::run_cases(
      R008,
      {
          {"the first walk: the noun", {can, cw, dot}, NOUN, 0},
          {"a modal before it and no infinitive after: the infinitive", {can, cw, dot}, INF},
          {"a modal before it and an infinitive after: the noun",
           {can, cw, {"GO", INF}, dot}, NOUN},
          {"a modal, then a participle class after CW: the adverb",
           {can, cw, {"GONE", 0x38}, {"GO", INF}}, ADV},
          {"after an article before a word of class 0x11: the adverb",
           {the, cw, {"SMITH", NOUN, 0x11}}, ADV},
          {"after an article: the noun", {the, cw, {"IS", 0x40, 0x04}}, NOUN},
          {"a verb mark on CW: the infinitive", {the, cw}, INF,
           1, [](uint8_t w) { A(w)[B12] = B12_CVB; }},
          {"a question mark on the next word: the noun", {can, cw, {"IT", 0x24}}, NOUN,
           1, [](uint8_t w) { A(w + 1)[B50] = B50_QUEST; }},
          {"a question mark on CW: routine 54", {can, cw, {"IT", 0x24}}, HANDED_OVER,
           1, [](uint8_t w) { A(w)[B50] = B50_QUEST; }},
          {"after a singular noun: the noun", {{"TOWN", NOUN, 0, 1}, cw}, NOUN},
          {"after a plural noun with a modal three words back: the infinitive",
           {can, {"X", 0x30}, {"Y", 0x30}, {"MEN", NOUN, 0, 2}, cw}, INF},
          {"the same four words back: the verb",
           {can, {"X", 0x30}, {"Y", 0x30}, {"Z", 0x30}, {"MEN", NOUN, 0, 2}, cw}, VERB},
          {"after an -ING form after an article: the noun", {the, {"RUNNING", 0x4C}, cw}, NOUN},
          {"after an -ING form alone: the adverb", {{"RUNNING", 0x4C}, cw}, ADV},
          {"after an object pronoun after a finite verb: by the next word",
           {{"SAW", 0x04, 0x04}, {"HIM", 0x74}, cw, dot}, NOUN},
          {"after an object pronoun alone: the verb", {{"HIM", 0x74}, cw, dot}, VERB},
          {"after a comma after a finite verb: the verb", {{"RAN", 0x04}, {",", 0x60}, cw}, VERB},
          {"after OR, an infinitive two words on: the infinitive",
           {{"OR", 0x68}, cw, {"TO", 0xA8}, {"GO", INF}}, INF},
          {"after a word of no listed class: the noun", {{"(", 0xD0}, cw}, NOUN},
      });
  // CW's own current reading counts as the infinitive after the modal.
  const kthms::Routine own{HMRTN008, 8, {NOUN, ADV, VERB}, 54};
  // The noun takes the infinitive's place in the list because CW starts on the infinitive here.
  // CAN HOME with CW starting as a noun gave the infinitive; now it gives the noun.
  kthms::run_cases(own, {{"a modal before CW, itself an infinitive: the noun",
                         {can, {"*HOME", INF}, dot}, NOUN}});
}

}  // namespace
