// HMRTN066: preposition or coordinating conjunction.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

using kthm::set;

// Runs routine 66 on FOR and checks preposition against coordinating conjunction. CONJ is expected
// only where a comma stands before the word and a verb that counts follows it; the other rows each
// lack one of these.
const kthm::Routine R066{HMRTN066, 66};
constexpr uint8_t PREP = 0x50, CONJ = 0x68;

TEST(Hmrtn066, PrepositionOrCoordinator) {
  const kthm::W came{"CAME", 0x04};
  const kthm::W comma{",", 0x60};
  // The 3 marks a word that may be a noun or a verb, so it needs support before it counts as the
  // verb: a plural subject (THEY) or a later verb (IS). With IT on both sides it has neither, and
  // FOR stays a preposition. WAS has no such number and counts alone.
  const kthm::W want{"WANT", 0x04, 0x04, 3};
  kthm::run(R066, {
      {"the first word", {{"*FOR", CONJ}, {"HIM", 0x74}}, PREP, {PREP}},
      {"inside a phrase", {{"HE", 0x70}, came, {"*FOR", CONJ}, {"HIM", 0x74}}, PREP, {PREP}},
      {"after a comma, a verb of another routine later",
       {{"HE", 0x70}, came, comma, {"*FOR", PREP}, {"HE", 0x70}, {"WAS", 0x04}}, CONJ, {CONJ}},
      {"after a comma, a noun-or-verb and a plural subject",
       {{"HE", 0x70}, came, comma, {"*FOR", PREP}, {"THEY", 0x70, 0, 0, set(B4, B4_PLURAL)}, want},
       CONJ, {CONJ}},
      {"after a comma, a noun-or-verb, then nothing", {{"HE", 0x70}, came, comma, {"*FOR", CONJ},
                                                        {"IT", 0x70}, want, {"IT", 0x74}},
       PREP, {PREP}},
      {"after a comma, a noun-or-verb and a later verb",
       {{"HE", 0x70}, came, comma, {"*FOR", PREP}, {"THE", 0x3C}, {"MAN", 0x10}, want, {"IS", 0x40, 0x04}},
       CONJ, {CONJ}},
      {"after a comma, no verb", {{"HE", 0x70}, came, comma, {"*FOR", CONJ}, {"HIM", 0x74}}, PREP, {PREP}},
      {"a verb after an article is passed", {{"HE", 0x70}, came, comma, {"*FOR", CONJ}, {"THE", 0x3C},
                                              {"RUNS", 0x04, 0x04, 25}},
       PREP, {PREP}},
  });
}

}  // namespace
