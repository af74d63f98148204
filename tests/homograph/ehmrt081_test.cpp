// HMRTN081: adverb or subordinating conjunction (ONCE ...).
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

using kthm::set;
using kthm::W;

// Each starred word starts with the opposite of the expected reading, so every row needs a real
// change.
TEST(Hmrtn081, AdverbOrConjunction) {
  const kthm::Routine r{HMRTN081, 81};
  constexpr uint8_t ADV = 0x30, CONJ = 0x5C;
  const std::vector<uint8_t> readings{ADV, CONJ};
  const W he{"HE", 0x70};
  const W came{"CAME", 0x04, 0x04};
  const W the{"THE", 0x3C};
  // Small changes in context turn the result. THERE IS makes ONCE a conjunction, but the question
  // mark bit on ONCE makes it an adverb. HE LEFT ONCE THE MEN CAME gives the conjunction, yet with
  // IF at the front a subordinate clause is already open and the adverb is taken. At the start, a
  // noun phrase needs a verb behind it: THE MEN CAME gives the conjunction, THE MEN OF the adverb.
  kthm::run(r, {
      {"before THERE and BE", {{"*ONCE", ADV}, {"THERE", 0x30}, {"IS", 0x40}, {"TIME", 0x10}}, CONJ, readings},
      {"before THERE and a modal", {he, came, {"*ONCE", ADV}, {"THERE", 0x30}, {"CAN", 0x08}}, CONJ, readings},
      {"in a question", {{"*ONCE", CONJ, 0, 0, set(B50, B50_QUEST)}, {"THERE", 0x30}, {"IS", 0x40}}, ADV,
       readings},
      {"at the end", {he, came, {"*ONCE", CONJ}}, ADV, readings},
      {"inside, before a noun phrase and a verb", {he, {"LEFT", 0x04, 0x04}, {"*ONCE", ADV}, the, {"MEN", 0x10},
                                                   came},
       CONJ, readings},
      {"inside, before another word", {he, came, {"*ONCE", CONJ}, {"MORE", 0x30}}, ADV, readings},
      {"inside, after a subordinate clause opens", {{"IF", 0x5C}, he, came, {"*ONCE", CONJ}, the, {"MEN", 0x10},
                                                    came},
       ADV, readings},
      {"at the start before PER", {{"*ONCE", CONJ}, {"PER", 0x50}, {"DAY", 0x10}}, ADV, readings},
      {"at the start before a subject pronoun", {{"*ONCE", ADV}, he, came}, CONJ, readings},
      {"at the start, a noun phrase and a verb", {{"*ONCE", ADV}, the, {"MEN", 0x10}, came, {",", 0x60}}, CONJ,
       readings},
      {"at the start, a noun phrase without a verb", {{"*ONCE", CONJ}, the, {"MEN", 0x10}, {"OF", 0x50}}, ADV,
       readings},
      {"at the start before a preposition", {{"*ONCE", CONJ}, {"ABOVE", 0x50}, he}, ADV, readings},
      {"at the start before an adjective and something else", {{"*ONCE", ADV}, {"READY", 0x20}, {"WE", 0x70}},
       CONJ, readings},
  });
}

}  // namespace
