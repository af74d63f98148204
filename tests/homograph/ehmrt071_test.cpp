// HMRTN071: preposition or adjective (OPPOSITE, NEAR, ONBOARD ...).
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

using kthm::set;
using kthm::W;

// Runs HMRTN071 over tables of short sentences and compares the reading it chooses for the starred
// word with the one wanted. The first table runs with a trailing 0, the first pass, where marks in
// B135 can decide before the rules do; the second leaves that argument out and goes through the
// rules on the neighbouring words.
const kthm::Routine R071{HMRTN071, 71};
constexpr uint8_t PREP = 0x50, ADJ = 0x20;
// Further reading beside PREP. A row whose word starts as ADJ passes {PREP} instead, so both
// readings are on hand either way.
const std::vector<uint8_t> readings{ADJ};
const W the{"THE", 0x3C};
const W house{"HOUSE", 0x10};

TEST(Hmrtn071, TheFirstPassTakesTheAdjectiveOutsideTheSetPhrase) {
  auto own_phrase = [](uint8_t cw) { A(cw)[B135] = cw; };
  // With CW at index n, CW and the word before it both hold n - 1 and so match; own_phrase writes
  // n into CW alone, which leaves the two different.
  auto shared_phrase = [](uint8_t cw) { A(cw)[B135] = A(cw - 1)[B135] = cw - 1; };
  kthm::run(R071, {
      {"CW in a set phrase, the word before in none", {house, {"*OPPOSITE", PREP}, the, house}, ADJ, readings,
       own_phrase, 0},
      {"both of the same phrase", {house, {"*OPPOSITE", PREP}, the, house}, PREP, readings, shared_phrase, 0},
      {"neither in a phrase: the rules decide", {house, {"*OPPOSITE", PREP}, the, house}, PREP, readings,
       nullptr, 0},
  });
}

TEST(Hmrtn071, TheSecondPass) {
  // B7_LINK makes IS count in the look to the left: IT IS NEAR HIM gives ADJ, but with SET (0x38)
  // between them the look ends early and NEAR becomes PREP.
  const W is{"IS", 0x40, 0x04, 0, set(B7, B7_LINK)};
  kthm::run(R071, {
      {"after an article", {the, {"*OPPOSITE", PREP}, house}, ADJ, readings},
      {"before an article", {{"HE", 0x70}, {"SAT", 0x04}, {"*NEAR", ADJ}, the, house}, PREP, {PREP}},
      {"ONB after a noun before a word of BPQ 0x11", {house, {"*ONBOARD", PREP}, {"SHIPS", 0x10, 0x11}, {"GO", 0x04}},
       PREP, readings},
      {"ONB after a noun before a noun", {house, {"*ONBOARD", PREP}, {"SHIPS", 0x10, 0x11}, house}, ADJ, readings},
      {"NEAR after a noun before an adjective", {house, {"*NEAR", ADJ}, {"OLD", 0x20}, house}, PREP, {PREP}},
      {"OPP after a noun before an -ED word and a noun",
       {house, {"*OPPOSITE", ADJ}, {"PAINTED", 0x04, 0x04, 20}, house}, PREP, {PREP}},
      {"OPP after a noun before an -ED word alone", {house, {"*OPPOSITE", PREP}, {"PAINTED", 0x04, 0x04, 20}},
       ADJ, readings},
      {"another word after a noun", {house, {"*ABOARD", PREP}, {"HIM", 0x74}}, ADJ, readings},
      {"before the end punctuation", {{"HE", 0x70}, {"SAT", 0x04}, {"*NEAR", PREP}}, ADJ, readings},
      {"after a coordinator and an adjective", {{"OLD", 0x20}, {"AND", 0x64}, {"*NEAR", PREP}, {"HIM", 0x74}},
       ADJ, readings},
      {"after a coordinator and a verb", {{"GO", 0x04}, {"AND", 0x64}, {"*NEAR", ADJ}, {"HIM", 0x74}}, PREP,
       {PREP}},
      {"a linking verb to the left", {{"IT", 0x70}, is, {"*NEAR", PREP}, {"HIM", 0x74}}, ADJ, readings},
      {"a participle stops the look left", {{"IT", 0x70}, is, {"SET", 0x38}, {"*NEAR", ADJ}, {"HIM", 0x74}},
       PREP, {PREP}},
  });
}

}  // namespace
