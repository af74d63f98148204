// HMRTN012: pronoun, determiner, finite verb or infinitive, else routine 46.
#include "hm_small_fixture.h"

namespace {

using kthms::HANDED_OVER;
using kthms::W;

// Runs HMRTN012 on short sentences and compares the reading it settles on for CW, the word whose
// text starts with an asterisk. A row gives the words, the expected result and, where needed, the
// walk and a setup function. Walk 0 is the first; rows without a walk number run in the second.
// The setup receives CW's position and marks word records before the routine runs.
constexpr uint8_t PRON = 0x24, DET = 0x28, VERB = 0x04, INF = 0x48;
// The list holds CW's further readings. The pronoun is not in it because it is already CW's own
// POS.
const kthms::Routine R012{HMRTN012, 12, {DET, VERB, INF}, 46};
const W cw{"*THIS", PRON}, dot{".", 0xCC}, book{"BOOK", 0x10}, men{"MEN", 0x10};

TEST(Hmrtn012, FirstWalkDecidesByTheSetPhraseAlone) {
  // B135 equal to CW's own position makes CW the head: in the first row CW is word 1 and gets 1.
  // In the second row CW is word 2 and member gives it 1, a phrase number that is not its own.
  auto head = [](uint8_t w) { A(w)[B135] = w; };
  auto member = [](uint8_t w) { A(w)[B135] = static_cast<uint8_t>(w - 1); };
  kthms::run_cases(
      R012, {
                {"the head of its phrase, before a noun: the pronoun", {cw, book, dot}, PRON, 0,
                 head},
                {"another word of the phrase, at the end: the determiner",
                 {{"IN", 0x50}, cw, dot}, DET, 0, member},
                {"no phrase, before a modal: the determiner", {cw, {"CAN", 0x08}}, DET, 0},
            });
}

TEST(Hmrtn012, SecondWalkByTheWordsAround) {
  // A scan to the left ends at the first word that counts. MUST RUN AND THIS reaches the modal
  // without meeting a noun and gives the infinitive; MUST MEN AND THIS meets MEN first and gives
  // the verb. IS has no routine number and gives the pronoun, while WORKS carries 25 and is handed
  // over.
  kthms::run_cases(
      R012,
      {
          {"after a modal: the infinitive", {{"CAN", 0x08}, cw, dot}, INF},
          {"before a modal: the pronoun", {{"SO", 0x30}, cw, {"CAN", 0x08}}, PRON},
          {"before a finite verb without a routine: the pronoun",
           {{"SO", 0x30}, cw, {"IS", 0x04, 0x04}}, PRON},
          {"before a finite verb with a routine: routine 46",
           {{"SO", 0x30}, cw, {"WORKS", 0x04, 0x04, 0, 25}}, HANDED_OVER},
          {"a question mark on CW: routine 46", {{"SO", 0x30}, cw, dot}, HANDED_OVER, 1,
           [](uint8_t w) { A(w)[B50] = B50_QUEST; }},
          {"a question mark on the next word: the pronoun", {{"SO", 0x30}, cw, book}, PRON, 1,
           [](uint8_t w) { A(w + 1)[B50] = B50_QUEST; }},
          {"after a past-tense noun before a noun: the determiner",
           {{"MAN", 0x10}, cw, book}, DET, 1, [](uint8_t w) { A(w - 1)[B3] = B3_PA; }},
          {"after a preposition, no relative before: the determiner",
           {{"IN", 0x50}, cw, book}, DET},
          {"after a preposition with a relative before, a modal first: the infinitive",
           {{"MUST", 0x08}, {"WHO", 0x7C, 0x7C}, {"IN", 0x50}, cw, book}, INF},
          {"after an adjective, no modal first: the verb", {{"BIG", 0x20}, cw, book}, VERB},
          {"after a noun, a comma before it: the verb", {{",", 0x60}, men, cw, dot}, VERB},
          {"after a noun, a modal before it: the infinitive",
           {{"WILL", 0x08}, {"SOON", 0x24}, men, cw, dot}, INF},
          {"after a noun, nothing before it: the verb", {men, cw, dot}, VERB},
          {"after a determiner before an adjective: the determiner",
           {{"ALL", 0x28}, cw, {"BIG", 0x20}}, DET},
          {"after another word, a finite verb before that: the verb",
           {{"RAN", 0x04}, {"AND", 0x64}, cw, {"HERE", 0x30}, dot}, VERB},
          {"after another word otherwise: the infinitive", {{"AND", 0x64}, cw, {"HERE", 0x30}, dot}, INF},
          // CW the last word: a modal before any noun gives the infinitive
          {"the last word, a modal first: the infinitive",
           {{"MUST", 0x08}, {"RUN", 0x04}, {"AND", 0x64}, cw, dot}, INF},
          {"the last word, a noun first: the verb", {{"MUST", 0x08}, men, {"AND", 0x64}, cw, dot}, VERB},
          {"the last word, nothing before: the verb", {{"AND", 0x64}, cw, dot}, VERB},
      });
}

}  // namespace
