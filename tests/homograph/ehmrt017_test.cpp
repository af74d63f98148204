// HMRTN017: preposition, conjunction, noun, adjective, verb or infinitive,
// the same in both walks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "hm_sentence.h"
#include "globals.h"
#include "homograph/hmrtn.h"

namespace {

// Feeds HMRTN017 one sentence at a time and checks the POS it leaves on CW, once for each walk.
// The table lists words around a placeholder "*", and run turns them into records in which LIKE
// takes that place. W carries the codes of a neighbouring word, and apply copies those beyond its
// POS and bpq into the record. The routine gets its input through the globals CW and HM2SW, so run
// sets them between building the sentence and the call.
struct W {
  const char* text;  // "*" is CW
  uint8_t pos;
  uint8_t bpq = 0;
  uint8_t b2 = 0, b4 = 0, hm = 0;
  void apply(AA& r) const {
    r[B2] = b2;
    r[B4] = b4;
    r[HMNUM] = hm;
  }
};

struct Case {
  const char* what;
  std::vector<W> words;  // the end punctuation is added
  uint8_t pos_after;     // 0x50 preposition, 0x5C conjunction, 0x10 noun, 0x20 adjective,
                         // 0x04 verb, 0x48 infinitive
};

// CW is a preposition with conjunction, noun, adjective and infinitive
// readings; its finite-verb choice keeps the verb reading it is given here.
uint8_t run(const Case& c, uint8_t walk) {
  kt::AaBuilder b;
  // LIKE starts as a preposition (0x50) with routine number 17; the braces list its other
  // readings. The returned position is where CW landed.
  uint8_t cw = kt::hm_sentence(b, c.words, {"LIKE", 0x50, 17, {0x5C, 0x10, 0x20, 0x04, 0x48}});
  HM2SW = walk;
  CW = cw;
  HMRTN017();
  // Needed because CW already starts as 0x50: a row that expects the preposition would pass even
  // if the routine had chosen nothing.
  EXPECT_TRUE(A(cw)[B53] & B53_RESOLVED) << c.what;
  return A(cw)[POS];
}

TEST(Hmrtn017, ChoosesByTheWordsAroundTheSameInBothWalks) {
  // The last value on DOGS is its B4, 0x02 for a plural; PARK below has 0x01 as a singular. The
  // POS 0 on "*" is a placeholder, as run supplies CW's codes.
  const W cw{"*", 0}, she{"SHE", 0x70}, dogs{"DOGS", 0x10, 0x10, 0, 0x02},
      the{"THE", 0x3C}, can{"CAN", 0x08};
  // Neighbouring rows change one thing. DOGS LIKE THE HOUSE gives the verb, but adding FELL gives
  // the preposition, since the sentence then has another verb. PARKS before RUN gives the
  // adjective and PARK the preposition, through B4 alone.
  const Case cases[] = {
      {"AS ... THAN", {{"AS", 0x30}, cw, {"THAN", 0x6C}}, 0x20},
      {"after a modal", {she, can, cw}, 0x48},
      {"after an adjective", {{"BIG", 0x20}, cw}, 0x50},
      {"after a preposition, AND SIMILAR next", {{"IN", 0x50}, cw, {"AND", 0x64}, {"SIMILAR", 0x20}}, 0x20},
      {"after a preposition, AND next", {{"IN", 0x50}, cw, {"AND", 0x64}, {"THAT", 0x28}}, 0x50},
      {"after a preposition, a noun next", {{"IN", 0x50}, cw, dogs}, 0x20},
      {"after an article, a noun next", {the, cw, dogs}, 0x20},
      {"after an article, a verb next", {the, cw, {"IS", 0x40, 0x04}}, 0x10},
      {"after a subject pronoun", {she, cw, dogs}, 0x04},
      {"after a subject pronoun after a modal", {can, she, cw, dogs}, 0x48},
      {"after an adverb after a subject pronoun", {she, {"OFTEN", 0x30}, cw, dogs}, 0x04},
      {"after BE", {she, {"IS", 0x40, 0x04}, cw, dogs}, 0x50},
      {"after an object pronoun", {{"SAW", 0x04, 0x04}, {"HIM", 0x74}, cw, dogs}, 0x50},
      {"after a noun, a subject pronoun next", {{"SAW", 0x04, 0x04}, dogs, cw, she}, 0x5C},
      {"after a noun, a verb within three words", {{"SAW", 0x04, 0x04}, dogs, cw, the, dogs, {"RAN", 0x04, 0x04}}, 0x5C},
      {"after a noun, nothing before", {dogs, cw, the, {"HOUSE", 0x10}}, 0x04},
      {"after a noun, a verb ending the scan", {dogs, cw, the, {"HOUSE", 0x10}, {"FELL", 0x04, 0x04}}, 0x50},
      {"first word, then a plural noun and a verb",
       {cw, dogs, {"IN", 0x50}, {"PARKS", 0x10, 0x10, 0, 0x02}, {"RUN", 0x04, 0x04, 0x04}}, 0x20},
      {"first word, then a singular noun and a verb",
       {cw, dogs, {"IN", 0x50}, {"PARK", 0x10, 0x10, 0, 0x01}, {"RUN", 0x04, 0x04, 0x04}}, 0x50},
      {"first word, then an adverb", {cw, {"THIS", 0x30}}, 0x50},
      {"YOU at the start", {{"YOU", 0x78}, cw, dogs}, 0x04},
      {"YOU inside the sentence", {dogs, {"SAW", 0x04, 0x04}, {"YOU", 0x78}, cw, dogs}, 0x50},
      {"a verb form last", {dogs, {"SWAM", 0x04, 0x04}, cw}, 0x10},
  };
  for (const Case& c : cases) {
    uint8_t first = run(c, 0);
    EXPECT_EQ(first, c.pos_after) << c.what;
    // run builds a new sentence, so the first walk's choice cannot leak into this one. Comparing
    // with first instead of pos_after makes this check fail just when the walks differ.
    EXPECT_EQ(run(c, 1), first) << c.what;
  }
}

}  // namespace
