// HMRTN037: -ING form, conjunction or preposition.
#include "hm_small_fixture.h"

namespace {

using kthms::W;

constexpr uint8_t ING = 0x4C, PREP = 0x50, CONJ = 0x5C;
// The -ING form is the starting POS; conjunction and preposition are the further readings.
const kthms::Routine R037{HMRTN037, 37, {CONJ, PREP}, 73};
const W cw{"*SEEING", ING}, the{"THE", 0x3C}, men{"MEN", 0x10}, left{"LEFT", 0x04, 0x04};
const W dot{".", 0xCC}, comma{",", 0x60};

// What follows the noun group decides for a word at the start. SEEING THE MEN LEFT, HE WENT has a
// second verb and gives the conjunction; with LEFT alone it is the -ING form, and with HAPPY the
// preposition.
TEST(Hmrtn037, IngFormConjunctionOrPreposition) {
  // Marks the word at places before CW as a verb that takes the -ING form. Four places is the
  // farthest that counts: in KEPT THE OLD MEN CW they are words 1 and 5. One more adjective puts
  // KEPT out of reach, and the next word then gives the result.
  auto gg = [](unsigned at) {
    return [at](uint8_t w) { A(w - at)[B6] = B6_GG; };
  };
  kthms::run_cases(
      R037,
      {
          {"before a subject pronoun", {cw, {"HE", 0x70}, left}, CONJ},
          {"first, before a noun group, a verb and another verb",
           {cw, the, men, left, comma, {"HE", 0x70}, {"WENT", 0x04, 0x04}}, CONJ},
          {"first, before a noun group and only its verb", {cw, the, men, left, dot}, ING},
          {"first, before a noun group and an adjective", {cw, the, men, {"HAPPY", 0x20}, dot},
           PREP},
          {"a verb before it, before a noun group and a verb",
           {{"HE", 0x70}, {"LEFT", 0x04, 0x04}, {",", 0x60}, cw, the, men, {"RAN", 0x04}}, CONJ},
          {"after an article", {the, cw, men}, ING},
          {"after a verb taking the -ING form", {{"HE", 0x70}, {"KEPT", 0x04, 0x04}, cw, the, men},
           ING, 1, gg(1)},
          {"such a verb four words back", {{"KEPT", 0x04, 0x04}, the, {"OLD", 0x20}, men, cw, dot},
           ING, 1, gg(4)},
          {"such a verb five words back: by the next word",
           {{"KEPT", 0x04, 0x04}, the, {"OLD", 0x20}, {"GREY", 0x20}, men, cw, dot}, ING, 1, gg(5)},
          {"before THAT and an adjective", {men, cw, {"THAT", 0x5C}, {"BIG", 0x20}}, ING},
          {"first, before an object pronoun and an article", {cw, {"HIM", 0x74}, the}, ING},
          {"first, before an object pronoun and a noun", {cw, {"HIM", 0x74}, men}, PREP},
      });
}

}  // namespace
