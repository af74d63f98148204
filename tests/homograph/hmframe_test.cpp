// The shared tests of the homograph routines from 53 on.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "homograph/hmframe.h"

namespace {

// The search starts one word left of its argument, so VERY, itself 0x30, is not its own answer,
// and from WENT both 0x30 words are passed to reach HE.
TEST(HmFrame, NonAdverbLeftLooksBelowItsStartAndStopsAtWordZero) {
  kt::AaBuilder b;
  uint8_t he = b.word("HE", 0x70), very = b.word("VERY", 0x30), soon = b.word("SOON", 0x30);
  uint8_t went = b.word("WENT", 0x04);
  b.word(".", 0xCC);
  b.finish();
  EXPECT_EQ(hm::non_adverb_left(went), he);
  EXPECT_EQ(hm::non_adverb_left(very), he);
  A(he)[POS] = 0x30;
  EXPECT_EQ(hm::non_adverb_left(soon), WORD_ZERO);
  EXPECT_EQ(hm::non_adverb_left(he), WORD_ZERO);
}

// The count is how many neighbours are examined, the start excluded: from Y, A is second to the
// left, so 2 finds its 0x60 and 1 sees only X.
TEST(HmFrame, CountedLooksStayInsideTheSentence) {
  kt::AaBuilder b;
  uint8_t a = b.word("A", 0x60), x = b.word("X", 0x10), y = b.word("Y", 0x10);
  uint8_t stop = b.word(".", 0xCC);
  b.finish();
  EXPECT_TRUE(hm::pos_among_left(y, 2, 0x60));
  EXPECT_FALSE(hm::pos_among_left(y, 1, 0x60));
  EXPECT_FALSE(hm::pos_among_left(a, 3, 0x60)) << "word zero is not looked past";
  EXPECT_TRUE(hm::pos_among_right(x, 2, 0xCC));
  // From A the two words looked at are X and Y; the full stop is third.
  EXPECT_FALSE(hm::pos_among_right(a, 2, 0xCC));
  A(stop + 1u)[POS] = 0x60;  // a stale byte past the end is never read
  EXPECT_FALSE(hm::pos_among_right(stop, 3, 0x60));
}

TEST(HmFrame, AReadingOfAPartOfSpeechOverACyclicChain) {
  kt::AaBuilder b;
  uint8_t w = b.word("DOWN", 0x30);
  uint8_t prep = b.reading(w, 0x50), adj = b.reading(w, 0x20);
  b.word(".", 0xCC);
  b.finish();
  EXPECT_TRUE(hm::has_reading_pos(w, 0x30));
  EXPECT_TRUE(hm::has_reading_pos(w, 0x20));
  EXPECT_FALSE(hm::has_reading_pos(w, 0x10));
  A(adj)[B55] = prep;  // a cycle
  kt::TraceFile trace;
  // No reading has 0x10, so no match can end the walk early: it must break off the loop itself and
  // trace that.
  EXPECT_FALSE(hm::has_reading_pos(w, 0x10));
  EXPECT_TRUE(trace.has("reading chain")) << trace.text();
}

}  // namespace
