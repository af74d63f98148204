// HMRTN013: adjective, past participle or noun, and the routines of the
// competing pairs.
#include "hm041_fixture.h"

namespace {

using kt41::NONE;
using kt41::to;
using kt41::W;

// Checks which reading HMRTN013 chooses for CW, or which routine it sends CW to. Expected results
// share one int column: a POS code for a choice, to(n) for a handover to routine n, and NONE when
// CW stays undecided. The first test covers walk 0, where requests and set phrases decide; the
// others cover walk 1, where the surrounding words and a few marks do. Setup functions get CW's
// position and change records, or a global, before the routine runs.
constexpr int NOUN = 0x10, ADJ = 0x20, PART = 0x38, VERB = 0x04, INF = 0x48;
const kt41::Routine R013{HMRTN013, 13, {0x38, 0x10, 0x04, 0x48}};
const W cw{"*CLOSED", 0x20}, dot{".", 0xCC}, the{"THE", 0x3C}, door{"DOOR", 0x10};

void set_phrase(uint8_t w, uint8_t n) { A(w)[B135] = n; }

TEST(Hmrtn013, FirstWalkBySetvbAndSetPhrase) {
  // CW is word 2 in these rows, so the phrase numbers can be read against 2. With 5 on THE and 2
  // on CW, CW numbers its own phrase and is a noun. With 9 on CW alone, the word after it decides.
  // With 1 on both THE and CW, the phrase ending at CW gives the noun, and the same phrase
  // reaching DOOR gives the adjective.
  std::vector<kt41::Case> cases{
      {"SETVB: routine 4", {the, cw, door}, to(4), 0, [](uint8_t w) { A(w)[B54] = B54_SETVB; }},
      {"in no set phrase: the adjective", {the, cw, door}, ADJ, 0},
      {"a phrase opening at CW, a preposition after it: the noun", {the, cw, {"IN", 0x50}, door}, NOUN, 0,
       [](uint8_t w) { set_phrase(w, 9); }},
      {"a phrase opening at CW, no preposition after it: the adjective", {the, cw, door}, ADJ, 0,
       [](uint8_t w) { set_phrase(w, 9); }},
      {"a phrase numbered by CW itself: the noun", {the, cw, door}, NOUN, 0,
       [](uint8_t w) { set_phrase(w - 1, 5), set_phrase(w, w); }},
      {"a phrase shared with the word after CW: the adjective", {the, cw, door}, ADJ, 0,
       [](uint8_t w) { set_phrase(w - 1, 1), set_phrase(w, 1), set_phrase(w + 1, 1); }},
      {"a phrase of the words before CW only: the noun", {the, cw, door}, NOUN, 0,
       [](uint8_t w) { set_phrase(w - 1, 1), set_phrase(w, 1); }},
  };
  kt41::run_cases(R013, cases);
}

TEST(Hmrtn013, SecondWalkByTheWordBefore) {
  const W must{"MUST", 0x08}, open{"(", 0xD0}, close{")", 0xD4};
  const W keys{"KEYS", 0x10, 0x10, 0x01};  // a noun with B4 bit 0x01
  // Several rows differ in one word to show where a scan stops. HE MUST NOT IT before CW reaches
  // the modal and gives the infinitive, but GO between them blocks it. For KEYS, a closed
  // parenthesis after CW is stepped over, so DOOR behind it gives the adjective; left open, it
  // hides DOOR and the result is the verb.
  std::vector<kt41::Case> cases{
      {"CW first in the sentence: routine 5", {cw, door}, to(5)},
      {"after TO: the infinitive", {{"TO", 0xA8}, cw, door}, INF},
      {"after a preposition: routine 38", {{"IN", 0x50}, cw, door}, to(38)},
      {"after an article, an -ING form and a verb: the adjective",
       {the, cw, {"RUNNING", 0x4C}, {"STOPS", 0x04}}, ADJ},
      {"after an article, an -ING form and an article: the noun",
       {the, cw, {"RUNNING", 0x4C}, the, door}, NOUN},
      {"after an article, no -ING form: routine 5", {the, cw, door}, to(5)},
      {"a modal far before CW, no infinitive between: the infinitive",
       {{"HE", 0x70}, must, {"NOT", 0x30}, {"IT", 0x74}, cw, dot}, INF},
      {"an infinitive between the modal and CW: by WA", {{"HE", 0x70}, must, {"GO", 0x48}, {"NOT", 0x30}, cw, dot},
       to(4)},
      {"after IS: routine 30", {{"IT", 0x70}, {"IS", 0x40}, cw, dot}, to(30)},
      {"after a subject pronoun: the verb", {{"THEY", 0x70}, cw, dot}, VERB},
      {"a form of HAVE before CW: the participle", {{"THEY", 0x70}, {"HAD", 0x54}, {"IT", 0x74}, cw, dot},
       PART},
      {"after an object pronoun before a noun: the adjective", {{"SAW", 0x04}, {"HIM", 0x74}, cw, door}, ADJ},
      {"after a quotation mark: undecided", {{"SAY", 0x48}, {"\"", 0xC8}, cw, door}, NONE},
      {"a noun, OF before it, a noun after CW: the adjective", {{"OF", 0x50}, {"MEN", 0x10}, cw, door}, ADJ},
      {"a plain noun before CW: routine 20", {the, {"MEN", 0x10}, cw, door}, to(20)},
      {"after THAN, an adjective before it: the adjective", {{"BIG", 0x20}, {"THAN", 0x6C}, cw, dot}, ADJ},
      {"a comma, a participle before it, AND and a participle after CW: the participle",
       {{"OPENED", 0x38}, {",", 0x60}, cw, {"AND", 0x64}, {"LOCKED", 0x38}, dot}, PART},
      {"a B4 noun, the parenthesis closed, a noun after it: the adjective",
       {the, keys, cw, open, {"SEE", 0x48}, close, door}, ADJ},
      {"a B4 noun, the parenthesis unclosed: the verb", {the, keys, cw, open, {"SEE", 0x48}, door}, VERB},
      {"a B4 noun, an adverb after CW: routine 7", {the, keys, cw, {"NOW", 0x30}, dot}, to(7)},
  };
  kt41::run_cases(R013, cases);
}

TEST(Hmrtn013, SecondWalkMarks) {
  // THEY CLOSED gives the verb when unmarked, so the first and last rows also prove that these
  // marks are tested before the subject pronoun.
  std::vector<kt41::Case> cases{
      {"CVB: routine 4", {{"THEY", 0x70}, cw, dot}, to(4), 1, [](uint8_t w) { A(w)[B12] = B12_CVB; }},
      {"the word after CW a question word: the noun", {{"THEY", 0x70}, cw, door}, NOUN, 1,
       [](uint8_t w) { A(w + 1)[B50] = B50_QUEST; }},
      {"a lexicon run: routine 38", {{"THEY", 0x70}, cw, dot}, to(38), 1,
       [](uint8_t) { document_type = 'L'; }},
  };
  // The lexicon row writes 'L' to this global and does not put it back. Without the restore after
  // the run, later tests would also run as lexicon runs.
  char saved = document_type;
  kt41::run_cases(R013, cases);
  document_type = saved;
}

}  // namespace
