// HMRTN040: noun, pronoun or relative for WHO and its kind.
#include <gtest/gtest.h>

#include <vector>

#include "aa_builder.h"
#include "globals.h"
#include "hm_sentence.h"
#include "homograph/hmrtn.h"

namespace {

using W = kt::HmWord;

// Checks which part of speech HMRTN040 gives WHO from the words before it, and how it treats HOW
// in a question. Each row is built once by hm_sentence, and the routine then runs on it with HM2SW
// at 0 and at 1, expecting the same answer from both walks. The second test checks a change of POS
// that leaves the word unresolved.
struct Row {
  const char* what;
  std::vector<W> words;
  bool question;
  uint8_t after;
};

TEST(Hmrtn040, NounPronounOrRelative) {
  const W cw{"*", 0};
  const W the{"THE", 0x3C}, man{"MAN", 0x10}, to{"TO", 0x50}, he{"HE", 0x70}, came{"CAME", 0x04, 0x04};
  const Row rows[] = {
      {"after an article", {the, cw, {"IS", 0x40}}, false, 0x10},
      {"after a preposition", {{"ASK", 0x04}, to, cw}, false, 0x24},
      {"after a personal pronoun", {{"IT", 0x74}, cw, came}, false, 0x7C},
      {"after a noun, no question", {the, man, cw, came}, false, 0x7C},
      {"after a noun in a question, a verb before it", {{"DID", 0x04, 0x04}, the, man, cw, came}, true, 0x7C},
      {"after a noun in a question, no verb before it", {the, man, cw, came}, true, 0x24},
      {"after a coordinator, a relative before it", {man, {"WHO", 0x7C}, came, {"AND", 0x64}, cw}, false, 0x7C},
      {"after a coordinator, none", {man, {"AND", 0x64}, cw}, false, 0x24},
      {"after a closing parenthesis, the word before its opening",
       {the, {"(", 0xD0}, man, {")", 0xD4}, cw}, false, 0x10},
      {"first word", {cw, he, came}, false, 0x24},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    uint8_t at = kt::hm_sentence(b, r.words, {"WHO", 0x7C, 40, {0x10, 0x24}, r.question});
    for (uint8_t walk : {0, 1}) {
      // Cleared before each walk, so that the RESOLVED bit set in walk 0 cannot satisfy the check
      // for walk 1.
      A(at)[B53] = 0;
      HM2SW = walk;
      CW = at;
      HMRTN040();
      EXPECT_EQ(A(at)[POS], r.after) << r.what << ", walk " << int(walk);
      EXPECT_TRUE(A(at)[B53] & B53_RESOLVED) << r.what;
    }
  }
}

TEST(Hmrtn040, AdverbWordInAQuestionIsTurnedInPlace) {
  for (bool question : {true, false}) {
    kt::AaBuilder b;
    uint8_t at = kt::hm_sentence(b, std::vector<W>{{"*", 0}, {"ARE", 0x40}, {"YOU", 0x70}},
                                 {"HOW", 0x7C, 40, {0x30}, question});
    // A marker that differs from the POS values used here. If the adverb reading were exchanged
    // with the word, BPQ would change too; finding 0x33 afterwards shows that only POS was
    // rewritten.
    A(at)[BPQ] = 0x33;
    uint8_t further = A(at)[B55];
    HM2SW = 1;
    CW = at;
    HMRTN040();
    EXPECT_EQ(A(at)[POS], question ? 0x30 : 0x7C);
    EXPECT_EQ(A(at)[BPQ], 0x33);
    EXPECT_EQ(A(at)[B55], further);  // no reading moved
    EXPECT_EQ(A(further)[POS], 0x30);
    EXPECT_FALSE(A(at)[B53] & B53_RESOLVED);
  }
}

}  // namespace
