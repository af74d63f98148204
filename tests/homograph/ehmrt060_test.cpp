// HMRTN060: adjective, adverb or conjunction.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

// Runs routine 60 on short word lists and checks which of four readings it settles on, mostly by
// what stands before the starred word. Each starred word starts from a reading other than the
// expected one, so leaving it alone is not the right answer.
const kthm::Routine R060{HMRTN060, 60};
constexpr uint8_t ADJ = 0x20, ADV = 0x30, SUB = 0x5C, CONJ = 0x68;

TEST(Hmrtn060, ByTheWordBefore) {
  // Two rows share this list and differ only in the readings offered: with SUB and CONJ the answer
  // is CONJ, with SUB alone it is SUB.
  const std::vector<kthm::W> comma{{"HE", 0x70}, {"CAME", 0x04}, {",", 0x60}, {"*FOR", ADV},
                                   {"HE", 0x70}, {"WAS", 0x04}};
  kthm::run(R060, {
      {"after an article", {{"THE", 0x3C}, {"*FOR", ADV}}, ADJ, {ADJ}},
      {"after an adjective and a coordinator after an article",
       {{"THE", 0x3C}, {"OLD", 0x20}, {"AND", 0x64}, {"*FOR", ADV}}, ADJ, {ADJ}},
      {"after a coordinator elsewhere", {{"MEN", 0x10}, {"AND", 0x64}, {"*FOR", ADJ}}, ADV, {ADV}},
      {"after a past noun form", {{"MEN", 0x10, 0, 0, kthm::set(B3, B3_PA)}, {"*FOR", ADV}}, ADJ, {ADJ}},
      {"after a comma, verbs both sides, a coordinator reading", comma, CONJ, {SUB, CONJ}},
      {"after a comma, verbs both sides", comma, SUB, {SUB}},
      {"after a comma, no verb after", {{"HE", 0x70}, {"CAME", 0x04}, {",", 0x60}, {"*FOR", SUB}}, ADV,
       {ADV}},
      {"anything else", {{"*FOR", SUB}, {"HE", 0x70}}, ADV, {ADV}},
  });
}

}  // namespace
