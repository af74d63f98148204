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

// CW, WHEN, between the words before and after it, with one further
// reading; run in the second pass. The readings are (POS, BPQ) pairs.
struct Endings {
  uint8_t cw;
  std::string trace;
};
Endings run_endings(const std::vector<W>& before, uint8_t cw_pos, uint8_t cw_bpq, uint8_t next_pos,
                    uint8_t next_bpq, const std::vector<W>& after) {
  kt::AaBuilder b;
  auto add = [&b](const W& w) {
    AA& r = A(b.word(w.text, w.pos, w.bpq ? w.bpq : w.pos));
    if (w.set) w.set(r);
  };
  for (const W& w : before) add(w);
  uint8_t cw = b.word("WHEN", cw_pos, cw_bpq);
  A(cw)[HMNUM] = 76;
  A(b.reading(cw, next_pos))[BPQ] = next_bpq;
  for (const W& w : after) add(w);
  b.word(".", 0xCC);
  b.finish();
  HM2SW = 1;
  return {cw, kthm::run_on(R076, cw)};
}

// The plain ending on a word whose current reading is the question-word
// conjunction and whose first further reading the plain one, with nothing
// to its left that decides: the further reading comes into place, the
// other stays in the homograph area as an adverb.
TEST(Hmrtn076, ThePlainEndingTakesTheOtherConjunction) {
  Endings e = run_endings({{"THE", 0x3C}, {"MEN", 0x10}}, CONJ, QWORD, CONJ, CONJ,
                          {{"IT", 0x70}, {"RAINED", 0x04, 0x04}});
  EXPECT_EQ(kthm::last_findhm(e.trace), CONJ);
  EXPECT_EQ(A(e.cw)[POS], CONJ);
  EXPECT_EQ(A(e.cw)[BPQ], CONJ);
  EXPECT_TRUE(A(e.cw)[B53] & B53_RESOLVED);
  ASSERT_NE(A(e.cw)[B55], 0);
  EXPECT_EQ(A(A(e.cw)[B55])[POS], ADV);
  EXPECT_EQ(A(A(e.cw)[B55])[BPQ], QWORD);
}

// The question-word ending, a clause verb after CW: the reading of BPQ
// 0x33 becomes the conjunction.
TEST(Hmrtn076, TheQuestionWordEndingTakesTheQuestionWordReading) {
  const W transitive{"LEFT", 0x04, 0x04, 0, set(B6, B6_ATRAN)};
  Endings e = run_endings({he, transitive}, CONJ, CONJ, ADV, QWORD, {he, {"SAW", 0x04, 0x04}});
  EXPECT_EQ(kthm::last_findhm(e.trace), CONJ);
  EXPECT_EQ(A(e.cw)[POS], CONJ);
  EXPECT_EQ(A(e.cw)[BPQ], QWORD);
  ASSERT_NE(A(e.cw)[B55], 0);
  EXPECT_EQ(A(A(e.cw)[B55])[POS], ADV);
}

}  // namespace
