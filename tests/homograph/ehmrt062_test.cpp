// HMRTN062: SO and the AS. forms: adverb or conjunction.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

// Runs routine 62 on SO, THUS and an AS. form and checks whether each becomes an adverb, a
// subordinating conjunction or a coordinating one. The word after it, a comma or verb before it,
// and a subject with a verb further right are the clues tried. Each starred word starts from a
// reading other than the expected one.
const kthm::Routine R062{HMRTN062, 62};
constexpr uint8_t ADV = 0x30, SUB = 0x5C, CONJ = 0x68;
const std::vector<uint8_t> all{SUB, CONJ};

TEST(Hmrtn062, TheEndingsAndTheVerbs) {
  // After a comma the number of the next verb decides: DID with 5 gives CONJ, RUNS with 25 gives
  // ADV. In HE WENT SO THAT HE SAW, the 0x5C of THAT stops the search before it reaches SAW, so
  // the answer stays ADV and not SUB.
  kthm::run(R062, {
      {"an AS. form before an adverb", {{"*AS.WELL", ADV}, {"SOON", 0x30}}, CONJ, all},
      {"SO before an adverb", {{"*SO", CONJ}, {"SOON", 0x30}}, ADV, all},
      {"a question", {{"*SO", CONJ}, {"IT", 0x70}}, ADV, all,
       [](uint8_t cw) { A(cw)[B50] = B50_QUEST; }},
      {"SO before a comma", {{"HE", 0x70}, {"SAID", 0x04}, {"*SO", CONJ}, {",", 0x60}}, ADV, all},
      {"SO after a comma before a verb of a low number",
       {{"I", 0x70}, {"WENT", 0x04}, {",", 0x60}, {"*SO", ADV}, {"DID", 0x04, 0x04, 5}}, CONJ, all},
      {"SO after a comma before another verb",
       {{"I", 0x70}, {"WENT", 0x04}, {",", 0x60}, {"*SO", CONJ}, {"RUNS", 0x04, 0x04, 25}}, ADV, all},
      {"SO after a verb, a subject and a modal follow",
       {{"HE", 0x70}, {"WENT", 0x04}, {"*SO", ADV}, {"HE", 0x70}, {"COULD", 0x08}, {"GO", 0x48}}, SUB, all},
      {"another word after a verb, a subject and a verb follow",
       {{"HE", 0x70}, {"WENT", 0x04}, {"*THUS", ADV}, {"HE", 0x70}, {"SAW", 0x04}}, SUB, all},
      {"after a verb, a conjunction ends the look", {{"HE", 0x70}, {"WENT", 0x04}, {"*SO", CONJ},
                                                      {"THAT", 0x5C}, {"HE", 0x70}, {"SAW", 0x04}},
       ADV, all},
      {"SO after a noun, no verb before it; a modal follows",
       {{"MEN", 0x10}, {"*SO", ADV}, {"THEY", 0x70}, {"CAN", 0x08}}, SUB, all},
  });
}

}  // namespace
