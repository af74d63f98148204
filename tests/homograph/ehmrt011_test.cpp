// HMRTN011: noun, conjunction or infinitive, and the THE... words.
#include "hm_small_fixture.h"

namespace {

using kthm::HANDED_OVER;
using kthm::W;

constexpr uint8_t NOUN = 0x10, CONJ = 0x5C, INF = 0x48;
const kthm::Routine R011{HMRTN011, 11, {CONJ, INF}, 38};
const W cw{"*TIME", NOUN}, a{"A", 0x3C}, dot{".", 0xCC};

TEST(Hmrtn011, NounConjunctionOrInfinitive) {
  kthm::run_cases(
      R011,
      {
          {"the first walk: the noun", {{"SAW", 0x04, 0x04}, cw, {"HE", 0x70}}, NOUN, 0},
          {"after a verb: the conjunction", {{"SAW", 0x04, 0x04}, cw, {"HE", 0x70}}, CONJ},
          {"after an article: the noun", {a, cw, dot}, NOUN},
          {"after an article and LITTLE: the noun", {a, {"LITTLE", 0x20}, cw, dot}, NOUN},
          {"after an article and LONG: the noun", {a, {"LONG", 0x20}, cw, dot}, NOUN},
          {"after an article and another adjective: the conjunction",
           {a, {"GOOD", 0x20}, cw, dot}, CONJ},
          {"after LITTLE without an article: the conjunction", {{"LITTLE", 0x20}, cw, dot}, CONJ},
          {"a question mark on CW: the noun", {{"SAW", 0x04, 0x04}, cw, dot}, NOUN, 1,
           [](uint8_t w) { A(w)[B50] = B50_QUEST; }},
          {"a verb mark on CW: the infinitive", {a, cw, dot}, INF, 1,
           [](uint8_t w) { A(w)[B12] = B12_CVB; }},
          {"THE... before an article after a preposition: the noun",
           {{"AT", 0x50}, {"*THE.MOMENT", NOUN}, {"THE", 0x3C}, {"MAN", 0x10}}, NOUN},
          {"THE... before an article elsewhere: the conjunction",
           {{"*THE.MOMENT", NOUN}, {"THE", 0x3C}, {"MAN", 0x10}}, CONJ},
          {"THE... before another word: routine 38", {{"*THE.MOMENT", NOUN}, {"HE", 0x70}},
           HANDED_OVER},
      });
}

}  // namespace
