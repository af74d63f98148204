// HMRTN080: noun, adverb, adjective or past participle (RIGHT, WRONG ...),
// with hand-overs to routines 20, 38 and 57.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

using kthm::set;
using kthm::W;

const kthm::Routine R080{HMRTN080, 80};
constexpr uint8_t ADV = 0x30, ADJ = 0x20, PART = 0x38, NOUN = 0x10;
// PART is left out on purpose to note: rows that expect 0x38 test what the routine asks for, since
// the word has no such reading to offer.
const std::vector<uint8_t> readings{ADV, ADJ, NOUN};
const W they{"THEY", 0x70};
const W and_{"AND", 0x64};
const W right{"RIGHT", 0x30};

// The sentence is run twice, once in the first pass and once in the second with document type 'L'.
// The adjective must win both times, so either condition is enough by itself.
TEST(Hmrtn080, TheFirstPassAndALexiconRunTakeTheAdjective) {
  kthm::Case c{"before an article", {{"IS", 0x40}, {"*WRONG", ADV}, {"THE", 0x3C}}, ADJ, readings, nullptr, 0};
  {
    kt::AaBuilder b;
    uint8_t cw = kthm::build(b, c.words, 80, c.readings);
    // HM2SW at 0 means the first pass. The routine reads this global, so it must be set before
    // run_on.
    HM2SW = 0;
    // 200 is far beyond this short sentence, so finding it unchanged afterwards shows that the
    // routine settled the word without moving WA or WB to its neighbours.
    WA = WB = 200;
    std::string trace = kthm::run_on(R080, cw);
    EXPECT_EQ(kthm::last_findhm(trace), ADJ);
    EXPECT_EQ(WA, 200);  // the context is not read
    EXPECT_EQ(WB, 200);
  }
  // document_type is a global that outlives the test. Left at 'L' it would make the adjective win
  // in the second-pass tests below, so the old value is put back.
  char saved = document_type;
  document_type = 'L';
  c.pass = 1;
  kthm::check(R080, c);
  document_type = saved;
}

// The starred word starts with a POS other than the expected one in each row, so a routine that
// did nothing could not pass. Several rows differ by what follows: after BE the participle is
// taken, but with OF next the adverb; after HAVE a noun gives the adjective, another word the
// participle.
TEST(Hmrtn080, TheSecondPass) {
  kthm::run(R080, {
      {"before a question-marked word", {they, {"*WRONG", ADV}, {"IT", 0x74, 0, 0, set(B50, B50_QUEST)}}, NOUN,
       readings},
      {"after BE", {{"IT", 0x70}, {"IS", 0x40}, {"*WRONG", ADV}}, PART, readings},
      {"after BE before OF", {{"IT", 0x70}, {"IS", 0x40}, {"*SHORT", ADJ}, {"OF", 0x50}, {"IT", 0x74}}, ADV,
       readings},
      {"after HAVE before a noun", {they, {"HAVE", 0x54}, {"*RIGHT", ADV}, {"IDEAS", 0x10}}, ADJ, readings},
      {"after HAVE before another word", {they, {"HAVE", 0x54}, {"*WRONGED", ADV}, {"HIM", 0x74}}, PART,
       readings},
      {"after an adverb after BE", {{"IT", 0x70}, {"IS", 0x40}, {"NOT", 0x30}, {"*WRONG", ADV}}, PART, readings},
      {"after a coordinator and an adjective", {{"OLD", 0x20}, and_, {"*WRONG", ADV}, {"IDEAS", 0x74}}, ADJ,
       readings},
      {"after a noun before an -ING form with an object", {{"MEN", 0x10}, {"*RIGHT", ADJ},
                                                           {"DOING", 0x4C, 0, 0, set(B6, 0x02)}},
       ADV, readings},
      {"the RIGHT pair before the end punctuation", {they, {"*LEFT", ADJ}, and_, right}, ADV, readings},
  });
  kthm::handed_over(R080, 38, {
      {"after an article", {{"THE", 0x3C}, {"*RIGHT", ADV}, {"ANSWER", 0x10}}, 0, readings},
      {"after a preposition", {{"IN", 0x50}, {"*RIGHT", ADV}, {"ANSWER", 0x10}}, 0, readings},
      {"at the start", {{"*RIGHT", ADV}, {"ANSWER", 0x10}}, 0, readings},
  });
  // THEY LEFT AND RIGHT is settled as an adverb above when the sentence ends there; with AGAIN
  // added the same pair goes to routine 57.
  kthm::handed_over(R080, 57, {
      {"the RIGHT pair before more words", {they, {"*LEFT", ADJ}, and_, right, {"AGAIN", 0x30}}, 0, readings},
      {"after a finite verb", {they, {"ANSWERED", 0x04}, {"*RIGHT", ADJ}}, 0, readings},
      {"after a clause verb to the left", {they, {"KNOW", 0x04, 0x04}, {"IT", 0x70}, {"*RIGHT", ADJ}, {"NOW", 0x30}},
       0, readings},
  });
  kthm::handed_over(R080, 20, {"no verb to the left", {they, {"*WRONGED", ADJ}, {"HIM", 0x74}}, 0, readings});
}

// The driver runs a word of this routine again in the second walk when it
// carries the verb request, though the first walk resolved it.
TEST(Hmrtn080, AResolvedWordWithTheVerbRequestRunsAgainInTheSecondWalk) {
  kt::AaBuilder b;
  uint8_t cw = kthm::build(b, {{"IT", 0x70}, {"IS", 0x40}, {"*WRONG", ADJ}}, 80, readings);
  // The word is already resolved as an adjective, so a trace of PART can only come from the
  // routine having run again.
  A(cw)[B53] |= B53_RESOLVED;
  A(cw)[B54] |= B54_SETVB;
  // homor_pass makes one walk and takes its number from HM2SW, so the test picks the second walk
  // by hand.
  HM2SW = 1;
  kt::TraceFile trace;
  homor_pass();
  // The request in the trace is checked and not POS, because the word was built without a
  // participle reading.
  EXPECT_EQ(kthm::last_findhm(trace.text()), PART) << trace.text();
}

}  // namespace
