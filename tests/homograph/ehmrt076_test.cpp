// HMRTN076: adverb or subordinating conjunction (WHEN ...), with the two
// conjunction endings that choose between a question-word reading and a
// plain one.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

using kthm::set;
using kthm::W;

const kthm::Routine R076{HMRTN076, 76};
constexpr uint8_t ADV = 0x30, CONJ = 0x5C, QWORD = 0x33;
const std::vector<uint8_t> readings{ADV};
const W he{"HE", 0x70};
const W question{"?", 0xCC, 0xCF};

TEST(Hmrtn076, AdverbOrConjunction) {
  const W left_atran{"LEFT", 0x04, 0x04, 0, set(B6, B6_ATRAN)};
  kthm::run(R076, {
      {"before TO", {he, {"KNOWS", 0x04}, {"*WHEN", CONJ}, {"TO", 0xA8}, {"GO", 0x48}}, ADV, readings},
      {"at the start of a question", {{"*WHEN", CONJ}, {"DID", 0x08}, he, {"COME", 0x48}, question}, ADV,
       readings},
      {"WHEN after a separator in a question", {he, {"ASKED", 0x04}, {",", 0x60}, {"*WHEN", ADV}, he, {"CAME", 0x04},
                                                question},
       CONJ, {CONJ}},
      {"the same before a modal", {he, {"ASKED", 0x04}, {",", 0x60}, {"*WHEN", CONJ}, {"CAN", 0x08}, he,
                                   {"COME", 0x48}, question},
       ADV, readings},
      {"after a coordinator and an adverb question word",
       {he, {"ASKED", 0x04}, {"WHY", ADV, QWORD}, {"AND", 0x64}, {"*WHEN", CONJ}}, ADV, readings},
      {"just before the end, the verb before it transitive", {he, left_atran, {"*WHEN", CONJ}}, ADV, readings},
      {"the same with an intransitive verb", {he, {"LEFT", 0x04, 0x04}, {"*WHEN", ADV}}, CONJ, {CONJ}},
      {"a clause verb after it", {he, left_atran, {"*WHEN", ADV}, he, {"SAW", 0x04, 0x04}, {"IT", 0x74}}, CONJ,
       {CONJ}},
  });
}

// The plain ending on a word whose current reading is the question-word
// conjunction and whose first further reading the plain one: the further
// reading comes into place, the other stays in the homograph area as an
// adverb.
TEST(Hmrtn076, ThePlainEndingTakesTheOtherConjunction) {
  kt::AaBuilder b;
  b.word("THE", 0x3C);
  b.word("MEN", 0x10);
  uint8_t cw = b.word("WHEN", CONJ, QWORD);
  A(cw)[HMNUM] = 76;
  uint8_t further = b.reading(cw, CONJ);
  A(further)[BPQ] = CONJ;
  b.word("IT", 0x70);
  b.word("RAINED", 0x04, 0x04);
  b.word(".", 0xCC);
  b.finish();
  HM2SW = 1;
  std::string trace = kthm::run_on(R076, cw);
  EXPECT_EQ(kthm::last_findhm(trace), CONJ);
  EXPECT_EQ(A(cw)[POS], CONJ);
  EXPECT_EQ(A(cw)[BPQ], CONJ);
  EXPECT_TRUE(A(cw)[B53] & B53_RESOLVED);
  ASSERT_NE(A(cw)[B55], 0);
  EXPECT_EQ(A(A(cw)[B55])[POS], ADV);
  EXPECT_EQ(A(A(cw)[B55])[BPQ], QWORD);
}

// The question-word ending: the reading of BPQ 0x33 becomes the
// conjunction.
TEST(Hmrtn076, TheQuestionWordEndingTakesTheQuestionWordReading) {
  kt::AaBuilder b;
  b.word("HE", 0x70);
  uint8_t left = b.word("LEFT", 0x04, 0x04);
  A(left)[B6] = B6_ATRAN;
  uint8_t cw = b.word("WHEN", CONJ, CONJ);
  A(cw)[HMNUM] = 76;
  uint8_t further = b.reading(cw, ADV);
  A(further)[BPQ] = QWORD;
  b.word("HE", 0x70);
  b.word("SAW", 0x04, 0x04);
  b.word(".", 0xCC);
  b.finish();
  HM2SW = 1;
  std::string trace = kthm::run_on(R076, cw);
  EXPECT_EQ(kthm::last_findhm(trace), CONJ);
  EXPECT_EQ(A(cw)[POS], CONJ);
  EXPECT_EQ(A(cw)[BPQ], QWORD);
  ASSERT_NE(A(cw)[B55], 0);
  EXPECT_EQ(A(A(cw)[B55])[POS], ADV);
}

}  // namespace
