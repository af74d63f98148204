// HMRTN028: modal, finite verb or infinitive for DO and its kind.
#include <gtest/gtest.h>

#include <vector>

#include "aa_builder.h"
#include "globals.h"
#include "hm_sentence.h"
#include "homograph/ehomor.h"
#include "homograph/hmrtn.h"

namespace {

using W = kt::HmWord;

// An outcome that no POS in the rows shares, so one int can report either the POS that CW ends
// with or the hand-over to routine 1.
constexpr int TO001 = 1;
int handed = 0;
// Takes the place of routine 1. The comma expression notes the call and then returns 0; CW is left
// alone.
int to001() { return handed = 1, 0; }

struct Row {
  const char* what;
  const char* cw;
  std::vector<W> words;
  int after;  // CW's POS, or TO001
};

// Gives CW POS 0x04, routine 28 and the further readings 0x08 and 0x48. The flag is cleared before
// each call, or one hand-over would show up in the rows after it. A hand-over hides the POS: DO
// after THAN with RATHER before it returns TO001 whatever CW's record holds.
int run(const Row& r, uint8_t walk) {
  kt::AaBuilder b;
  uint8_t at = kt::hm_sentence(b, r.words, {r.cw, 0x04, 28, {0x08, 0x48}});
  HM2SW = walk;
  CW = at;
  handed = 0;
  HMRTN028();
  return handed ? TO001 : A(at)[POS];
}

// The first two rows differ only in CW's text: after WILL, DO becomes the infinitive 0x48 while
// DOES stays the finite verb 0x04. The two THAN rows show that RATHER decides between the
// hand-over and the modal 0x08.
TEST(Hmrtn028, ModalVerbOrInfinitiveAlikeInBothWalks) {
  // The replacement outlives this test, so the previous routine is kept and put back after the
  // last row. EXPECT_EQ does not leave the function on a mismatch, so a failing row still reaches
  // that line.
  HmRoutine saved = homograph_routine_replace(1, to001);
  const W cw{"*", 0}, dot{".", 0xCC}, you{"YOU", 0x70}, it{"IT", 0x74};
  const W rather{"RATHER", 0x30}, than{"THAN", 0x6C};
  const Row rows[] = {
      {"DO after a modal", "DO", {you, {"WILL", 0x08}, cw, it, dot}, 0x48},
      {"DOES after a modal", "DOES", {you, {"WILL", 0x08}, cw, it, dot}, 0x04},
      {"DO after TO and an adverb", "DO", {{"TO", 0xA8}, {"ALWAYS", 0x30}, cw, it, dot}, 0x48},
      {"NOT after CW", "DO", {you, cw, {"NOT", 0x30}, {"GO", 0x48}, dot}, 0x08},
      {"NOR before CW", "DO", {{"NOR", 0x68}, cw, you, dot}, 0x08},
      {"NOT before CW", "DO", {you, {"NOT", 0x30}, cw, it, dot}, 0x48},
      {"DO after THAN with RATHER before it", "DO", {you, rather, than, cw, it, dot}, TO001},
      {"DO after THAN without RATHER", "DO", {you, {"MORE", 0x30}, than, cw, it, dot}, 0x08},
      {"after AS", "DO", {you, {"AS", 0x6C}, cw, dot}, 0x08},
      {"before a subject pronoun", "DO", {{"WHY", 0x30}, cw, you, {"GO", 0x48}, dot}, 0x08},
      {"before a word of a low routine number", "DOES", {{"HE", 0x70}, cw, {"NOT", 0x30, 0x30, {{HMNUM, 12}}}, dot},
       0x08},
      {"before a word of routine 10", "DOES", {{"HE", 0x70}, cw, {"LIKE", 0x50, 0x50, {{HMNUM, 10}}}, dot}, 0x04},
      {"before an article, a verb of the sentence", "DOES", {{"HE", 0x70}, cw, {"THE", 0x3C}, {"WORK", 0x10}, dot},
       0x04},
      {"at the end after a coordinator", "DOES", {{"HE", 0x70}, {"AND", 0x64}, cw, dot}, 0x08},
      {"before an article after a coordinator, DO", "DO", {{"I", 0x70}, {"AND", 0x64}, cw, {"THE", 0x3C}, dot},
       TO001},
      {"before an other personal pronoun, a word of a low number after it", "DOES",
       {{"WHAT", 0x7C}, cw, {"HE", 0x78}, {"DO", 0x04, 0x04, {{HMNUM, 28}}}, dot}, 0x08},
      {"before end punctuation after WHAT", "DOES", {{"WHAT", 0x7C}, {"HE", 0x70}, cw, dot}, 0x04},
  };
  // One expected value serves both walks, which is how the table checks that HM2SW makes no
  // difference to this routine.
  for (const Row& r : rows)
    for (uint8_t walk : {0, 1}) EXPECT_EQ(run(r, walk), r.after) << r.what << ", walk " << int(walk);
  homograph_routine_replace(1, saved);
}

}  // namespace
