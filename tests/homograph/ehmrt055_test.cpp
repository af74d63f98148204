// HMRTN055: adverb, preposition or coordinating conjunction (BUT).
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

// Checks the choice of HMRTN055 between adverb, preposition and conjunction for BUT and for YET,
// which stands in for the other words of the kind. The rows vary the words around CW, and one
// marks CW as a question through B50.
const kthm::Routine R055{HMRTN055, 55};
constexpr uint8_t ADV = 0x30, PREP = 0x50, CONJ = 0x68;
const std::vector<uint8_t> all{ADV, PREP};

TEST(Hmrtn055, ButAndItsLike) {
  // In the comparative row MORE stands two words before YET, inside the limit of three. That row
  // and the last one start YET with the reading that must lose.
  kthm::run(R055, {
      {"two nouns", {{"CATS", 0x10}, {"*BUT", CONJ}, {"DOGS", 0x10}}, CONJ, all},
      {"two adjectives, another word", {{"OLD", 0x20}, {"*YET", ADV}, {"NEW", 0x20}}, CONJ, {CONJ}},
      {"BUT before an article after BE", {{"IT", 0x70}, {"IS", 0x40}, {"*BUT", CONJ}, {"A", 0x3C}}, ADV, all},
      {"BUT before an article elsewhere", {{"IT", 0x70}, {"WAS", 0x04}, {"*BUT", ADV}, {"A", 0x3C}}, CONJ,
       {CONJ}},
      {"ALL BUT", {{"ALL", 0x24}, {"*BUT", CONJ}, {"JOHN", 0x10}}, PREP, all},
      {"a question", {{"*BUT", CONJ}, {"WHY", 0x30}}, ADV, all,
       [](uint8_t cw) { A(cw)[B50] = B50_QUEST; }},
      {"another word before a comma", {{"IT", 0x70}, {"*YET", CONJ}, {",", 0x60}}, ADV, {ADV}},
      {"a comparative within three words", {{"MORE", 0x30, 0x31}, {"RED", 0x20}, {"*YET", ADV}, {"THE", 0x3C}},
       CONJ, {CONJ}},
      {"after a noun before TO and a verb",
       {{"MEN", 0x10}, {"*YET", CONJ}, {"TO", 0x50, 0, 69}, {"GO", 0x04}}, ADV, {ADV}},
  });
}

}  // namespace
