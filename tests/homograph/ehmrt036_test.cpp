// HMRTN036: -ING form, preposition or adjective.
#include "hm_small_fixture.h"

namespace {

using kthms::W;

constexpr uint8_t ING = 0x4C, PREP = 0x50, ADJ = 0x20;
// CW starts as the -ING form, with preposition and adjective as further readings.
const kthms::Routine R036{HMRTN036, 36, {PREP, ADJ}, 73};
const W cw{"*FOLLOWING", ING}, days{"DAYS", 0x10, 0, 2}, dot{".", 0xCC};
const W saw{"SAW", 0x04, 0x04}, man{"MAN", 0x10}, him{"HIM", 0x74};

// Many rows come in pairs that differ in one feature. TWO FOLLOWING DAYS gives the -ING form, but
// CONCERNING in the same place gives the preposition. SAW MAN CW HIM after IS needs the closing
// question mark for the -ING form; with a full stop it is the preposition.
TEST(Hmrtn036, IngFormPrepositionOrAdjective) {
  // Marks the word directly before CW, which is SAW in the rows that use it.
  auto seinha = [](uint8_t w) { A(w - 1)[B6] = B6_SEINHA; };
  kthms::run_cases(
      R036,
      {
          {"after an article", {{"THE", 0x3C}, cw, days}, ING},
          {"after a modal", {{"CAN", 0x08}, cw, him}, ING},
          {"after a preposition", {{"IN", 0x50}, cw, him}, ING},
          {"before BE", {cw, {"IS", 0x40, 0x04}}, ING},
          {"FOLLOWING after a number", {{"TWO", 0xA0}, cw, days}, ING},
          {"another such word after a number", {{"TWO", 0xA0}, {"*CONCERNING", ING}, days}, PREP},
          {"a governing verb before a noun", {{"HE", 0x70}, saw, cw, days}, ING, 1, seinha},
          {"the same for a word of routine 73: the adjective", {{"HE", 0x70}, saw, cw, days}, ADJ,
           1, [&seinha](uint8_t w) {
             // Keeps the governing verb and changes only the routine number of CW. The answer
             // moves from the -ING form to the adjective, so HMRTN036 also reads HMNUM of the word
             // it works on. The capture by reference is sound because the setup runs while this
             // test is still active.
             seinha(w);
             A(w)[HMNUM] = 73;
           }},
          {"a verb that does not govern it before a noun", {{"HE", 0x70}, saw, cw, days}, PREP},
          {"after a noun in a question with BE before", {{"IS", 0x40, 0x04}, man, cw, him,
                                                        {"?", 0xCC, BPQ_QUESTION}},
           ING},
          {"after a noun outside a question", {{"IS", 0x40, 0x04}, man, cw, him, dot}, PREP},
          {"after an adverb after a verb taking the -ING form", {saw, {"SOON", 0x30}, cw, him}, ING,
           1, [](uint8_t w) { A(w - 2)[B6] = B6_GG; }},
          {"after an adverb otherwise", {saw, {"SOON", 0x30}, cw, him}, PREP},
          {"after an object pronoun after a verb governing object and -ING form",
           {{"I", 0x70}, saw, him, cw, {"THE", 0x3C}, man, dot}, ING, 1,
           [](uint8_t w) { A(w - 2)[B6] = B6_GOG; }},
          {"after an object pronoun after a verb taking only the -ING form",
           {{"I", 0x70}, saw, him, cw, {"THE", 0x3C}, man, dot}, PREP, 1,
           [](uint8_t w) { A(w - 2)[B6] = B6_GG; }},
          {"before the end", {{"HE", 0x70}, cw, dot}, ING},
          {"before adverbs and an adjective", {{"HE", 0x70}, cw, {"VERY", 0x30}, {"BIG", 0x20}},
           PREP},
          {"before a comma and a second one after the end", {{"HE", 0x70}, cw, {",", 0x60},
                                                              {"X", 0x10}, {",", 0x60}, dot},
           ING},
          {"before an unclosed parenthesis", {{"HE", 0x70}, cw, {"(", 0xD0}, {"X", 0x10}}, ING},
      });
}

}  // namespace
