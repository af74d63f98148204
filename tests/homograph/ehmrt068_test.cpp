// HMRTN068: adverb, preposition or adjective for OFF, NEXT, ABOVE ...
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

using kthm::Case;
using kthm::set;
using kthm::W;

// Runs routine 68 on OFF, NEXT and ABOVE and checks the reading together with the labels passed.
// The rows cover the sentence start, the first pass, a number before the word, and the two cases
// where the routine leaves the decision to HMRTN056 or HMRTN057. Each starred word starts from a
// reading other than the expected one.
const kthm::Routine R068{HMRTN068, 68, "HMRTN068", hmrtn068_label};
constexpr uint8_t ADJ = 0x20, ADV = 0x30, PREP = 0x50;

TEST(Hmrtn068, AtTheSentenceStart) {
  kthm::run(R068, {
      {"OFF", {{"*OFF", 0x50}, {"THE", 0x3C}, {"TABLE", 0x10}}, ADJ, {ADJ}, nullptr, 1,
       "S4 N ADJECTIVE"},
      {"NEXT before a comparative", {{"*NEXT", 0x20}, {"BIGGER", 0x20, 0x21}}, ADV, {ADV}, nullptr,
       1, "N N2 ADVERB"},
      {"NEXT before a preposition", {{"*NEXT", 0x20}, {"TO", 0x50}}, PREP, {PREP}, nullptr, 1,
       "N N2 PREPOSITION"},
      {"NEXT before anything else", {{"*NEXT", 0x50}, {"WEEK", 0x10}}, ADJ, {ADJ}, nullptr, 1,
       "N N2 ADJECTIVE"},
      {"another word", {{"*ABOVE", 0x30}, {"IT", 0x74}}, PREP, {PREP}, nullptr, 1,
       "N N2 PREPOSITION"},
  });
}

TEST(Hmrtn068, TheFirstPass) {
  // The 0 before the path asks for the first pass; the third row shows what happens when that pass
  // finds nothing to act on.
  kthm::run(R068, {
      {"the adverb request", {{"HE", 0x70}, {"*OFF", 0x50}}, ADV, {ADV},
       [](uint8_t cw) { A(cw)[B54] |= B54_SETADV; }, 0, "S1 ADVERB"},
      {"a set phrase whose head asks for the adjective", {{"HE", 0x70}, {"*OFF", 0x50}, {"DAY", 0x10}},
       ADJ, {ADJ},
       [](uint8_t cw) {
         // B135 points the word at the head of its set phrase, here DAY, and the request is read
         // from the head's B91. The next row sets B135 alone, so S1 does not decide and the word
         // goes on through S2, S3 and S4 to N.
         A(cw)[B135] = cw + 1;
         A(cw + 1)[B91] = 0x10;
       },
       0, "S1 ADJECTIVE"},
      {"a set phrase without the mark goes on", {{"*OFF", 0x50}, {"DAY", 0x10}}, ADJ, {ADJ},
       [](uint8_t cw) { A(cw)[B135] = cw + 1; }, 0, "S1 S2 S3 S4 N ADJECTIVE"},
  });
}

// Number agreement tells the two rows apart: 5 ABOVE CATS has a plural noun that 5 can count, so
// ABOVE is an adjective, while a singular CAT leaves it a preposition.
TEST(Hmrtn068, AfterANumber) {
  const W five{"5", POS_NUM};
  kthm::run(R068, {
      {"before a plural noun run: ABOVE", {five, {"*ABOVE", 0x50}, {"CATS", 0x10, 0, 0, set(B4, B4_PLURAL)}},
       ADJ, {ADJ}, nullptr, 1, "S9 P ADJECTIVE"},
      {"before a singular noun run", {five, {"*ABOVE", 0x30}, {"CAT", 0x10, 0, 0, set(B4, B4_SINGULAR)}},
       PREP, {PREP}, nullptr, 1, "S9 PREPOSITION"},
  });
}

// The path must end in the other routine's label, and ADV is the reading that stands after the
// hand-over.
TEST(Hmrtn068, HandsOverToTheParticleAndDegreeRoutines) {
  kthm::run(R068, {
      {"after a noun before the end: HMRTN056",
       {{"THE", 0x3C}, {"MAN", 0x10}, {"*OFF", 0x50}}, ADV, {ADV}, nullptr, 1,
       "S13 Q TO056 HMRTN056"},
      {"before a coordinator: HMRTN057",
       {{"HE", 0x70}, {"WENT", 0x04}, {"*NEXT", 0x50}, {"AND", 0x64}, {"THEN", 0x30}}, ADV, {ADV},
       nullptr, 1, "S15 K TO057 HMRTN057"},
  });
}

}  // namespace
