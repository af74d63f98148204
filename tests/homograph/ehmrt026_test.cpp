// HMRTN026: noun, adjective or finite verb, with routines 38 and 25 for the
// harder cases.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "aa_builder.h"
#include "globals.h"
#include "hm_sentence.h"
#include "homograph/ehomor.h"
#include "homograph/hmrtn.h"

namespace {

using W = kt::HmWord;

int handed = 0;  // the routine CW was handed to
int to38() { return handed = 38, 0; }
int to25() { return handed = 25, 0; }

struct Hmrtn026 : ::testing::Test {
  HmRoutine s38 = homograph_routine_replace(38, to38);
  HmRoutine s25 = homograph_routine_replace(25, to25);
  char doc = document_type;
  ~Hmrtn026() override {
    homograph_routine_replace(38, s38);
    homograph_routine_replace(25, s25);
    document_type = doc;
  }
  // CW's POS after the routine, or the number of the routine it went to.
  int run(const std::vector<W>& words, uint8_t walk = 1) {
    kt::AaBuilder b;
    uint8_t at = kt::hm_sentence(b, words, {"SECOND", 0x20, 26, {0x10, 0x04}});
    HM2SW = walk;
    CW = at;
    handed = 0;
    HMRTN026();
    return handed ? handed : A(at)[POS];
  }
};

TEST_F(Hmrtn026, SecondWalkByTheWordsAround) {
  const W cw{"*", 0}, dot{".", 0xCC};
  struct Row {
    const char* what;
    std::vector<W> words;
    int after;
  };
  const Row rows[] = {
      {"before a noun", {{"THE", 0x3C}, cw, {"MAN", 0x10}, dot}, 0x20},
      {"after a pronoun of POS 0x24", {{"ONE", 0x24}, cw, {"IT", 0x74}, dot}, 0x04},
      {"after a subject pronoun", {{"HE", 0x70}, cw, {"IT", 0x74}, dot}, 0x04},
      {"after a relative", {{"WHO", 0x7C}, cw, {"IT", 0x74}, dot}, 0x04},
      {"after a modal", {{"WILL", 0x08}, cw, {"IT", 0x74}, dot}, 0x20},
      {"before an article", {{"THE", 0x3C}, cw, {"THE", 0x3C}, dot}, 0x04},
      {"before a finite verb", {{"THE", 0x3C}, cw, {"RAN", 0x04}, dot}, 0x10},
      {"before an adverb and a finite verb", {{"THE", 0x3C}, cw, {"SOON", 0x30}, {"RAN", 0x04}, dot}, 0x10},
      {"before an adverb and no verb", {{"THE", 0x3C}, cw, {"SOON", 0x30}, dot}, 0x04},
      {"before a comma and an article and noun",
       {{"THE", 0x3C}, cw, {",", 0x60}, {"THE", 0x3C}, {"MAN", 0x10}, dot}, 0x10},
      {"before a comma and an adjective", {{"THE", 0x3C}, cw, {",", 0x60}, {"BIG", 0x20}, dot}, 0x20},
      {"before a comma and a verb", {{"THE", 0x3C}, cw, {",", 0x60}, {"RAN", 0x04}, dot}, 25},
  };
  for (const Row& r : rows) EXPECT_EQ(run(r.words), r.after) << r.what;
  // A question word goes to routine 38, and so does every word of a lexicon
  // run.
  kt::AaBuilder b;
  uint8_t at = kt::hm_sentence(b, std::vector<W>{{"THE", 0x3C}, cw, {"MAN", 0x10}, dot},
                               {"SECOND", 0x20, 26, {0x10}});
  A(at)[B50] = B50_QUEST;
  HM2SW = 1;
  CW = at;
  handed = 0;
  HMRTN026();
  EXPECT_EQ(handed, 38);
  document_type = 'L';
  EXPECT_EQ(run({{"THE", 0x3C}, cw, {"MAN", 0x10}, dot}), 38);
}

TEST_F(Hmrtn026, FirstWalkBySetPhrase) {
  const W cw{"*", 0}, dot{".", 0xCC};
  // CW opens a phrase: the noun before a preposition, else the adjective.
  for (auto [next, after] : {std::pair<W, int>{{"OF", 0x50}, 0x10}, {{"MAN", 0x10}, 0x20}}) {
    kt::AaBuilder b;
    uint8_t at = kt::hm_sentence(b, std::vector<W>{{"THE", 0x3C}, cw, next, dot},
                                 {"SECOND", 0x20, 26, {0x10}});
    A(at)[B135] = A(at + 1)[B135] = at;
    HM2SW = 0;
    CW = at;
    HMRTN026();
    EXPECT_EQ(A(at)[POS], after) << next.text;
  }
  // In a phrase with the word before CW: the noun when CW heads it, the
  // adjective when the phrase goes on after CW.
  kt::AaBuilder b;
  uint8_t at = kt::hm_sentence(b, std::vector<W>{{"THE", 0x3C}, cw, {"MAN", 0x10}, dot},
                               {"SECOND", 0x20, 26, {0x10}});
  A(at - 1)[B135] = A(at)[B135] = at;
  HM2SW = 0;
  CW = at;
  HMRTN026();
  EXPECT_EQ(A(at)[POS], 0x10);
  A(at - 1)[B135] = at;
  A(at)[B135] = at - 1;
  A(at + 1)[B135] = at - 1;
  A(at)[B53] = 0;
  CW = at;
  HMRTN026();
  EXPECT_EQ(A(at)[POS], 0x20);
}

}  // namespace
