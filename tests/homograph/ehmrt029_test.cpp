// HMRTN029: modal, noun, infinitive or finite verb for WILL and CAN, and
// its hand-overs to routines 27 and 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "hm_sentence.h"
#include "globals.h"
#include "homograph/ehomor.h"
#include "homograph/hmrtn.h"

namespace {

// The initialisers are positional. {"GO", 0x04, 0x04, 0, 0, 1} leaves B4 and B11 at 0 and sets
// HMNUM to 1, which makes GO the open word of a low routine.
struct W {
  const char* text;  // "*" is CW
  uint8_t pos;
  uint8_t bpq = 0;
  uint8_t b4 = 0, b11 = 0, hm = 0;
  // Writes the three extra bytes even when they are 0, so a word without them gets plain zeros.
  void apply(AA& r) const {
    r[B4] = b4;
    r[B11] = b11;
    r[HMNUM] = hm;
  }
};

struct Case {
  const char* what;
  const char* cw_text;
  std::vector<W> words;
  uint8_t pos_after;  // 0x08 modal, 0x10 noun, 0x48 infinitive, 0x04 finite verb
};

// Builds a new sentence on each call. CW starts as the modal 0x08 with noun, infinitive and finite
// verb as further readings, so a result of 0x08 means that the routine kept or chose the modal.
uint8_t run(const Case& c, uint8_t walk) {
  kt::AaBuilder b;
  uint8_t cw = kt::hm_sentence(b, c.words, {c.cw_text, 0x08, 29, {0x10, 0x48, 0x04}});
  HM2SW = walk;
  CW = cw;
  HMRTN029();
  return A(cw)[POS];
}

// The noun before CW matters in several rows. CAN last after BOOK is the noun 0x10, but after the
// plural BOOKS or the human MAN it is the modal 0x08. WILL last after BOOK is the modal too, so
// the text of CW also counts.
TEST(Hmrtn029, ModalNounInfinitiveOrVerb) {
  const W cw{"*", 0}, the{"THE", 0x3C}, book{"BOOK", 0x10, 0x10, 0x01},
      books{"BOOKS", 0x10, 0x10, 0x02}, man{"MAN", 0x10, 0x10, 0x01, B11_HU};
  const Case cases[] = {
      {"NOT after it", "CAN", {the, book, cw, {"NOT", 0x30}}, 0x08},
      {"after a subject pronoun, last", "WILL", {{"WE", 0x70}, cw}, 0x08},
      {"after an article", "WILL", {the, cw}, 0x10},
      {"after a modal", "WILL", {{"THEY", 0x70}, {"MUST", 0x08}, cw}, 0x48},
      {"after TO", "WILL", {{"WANT", 0x04}, {"TO", 0xA8}, cw}, 0x48},
      {"after a noun after a modal", "CAN", {{"MUST", 0x08}, book, cw}, 0x48},
      {"last after a singular noun", "CAN", {the, book, cw}, 0x10},
      {"WILL last after a singular noun", "WILL", {the, book, cw}, 0x08},
      {"last after a plural noun", "CAN", {the, books, cw}, 0x08},
      {"last after a human noun", "CAN", {the, man, cw}, 0x08},
      {"before an article after a plural noun", "CAN", {the, books, cw, the, book}, 0x04},
      {"before an article after a singular noun", "CAN", {the, book, cw, the, book}, 0x04},
      {"before a preposition after a singular noun", "CAN", {the, book, cw, {"IN", 0x50}}, 0x10},
      {"before an open word of a low routine", "CAN", {the, book, cw, {"GO", 0x04, 0x04, 0, 0, 1}}, 0x08},
      {"after THAN", "CAN", {{"MORE", 0x30}, {"THAN", 0x6C}, cw, the, book}, 0x08},
      {"after THAN, a preposition next", "WILL", {{"MORE", 0x30}, {"THAN", 0x6C}, cw, {"IN", 0x50}}, 0x10},
      {"after a subject and TO-like word", "CAN", {{"HE", 0x70}, {"OR", 0x68, 0x69}, cw}, 0x08},
      {"after a modal and BPQ 0x69", "CAN", {{"MUST", 0x08}, {"OR", 0x68, 0x69}, cw}, 0x48},
      {"BPQ 0x69 otherwise", "CAN", {{"DOGS", 0x10}, {"OR", 0x68, 0x69}, cw, the}, 0x04},
  };
  // The first walk must give the noun for every case and only the second tells them apart. Each
  // walk has its own sentence, so the noun chosen in walk 0 cannot influence walk 1.
  for (const Case& c : cases) {
    EXPECT_EQ(run(c, 0), 0x10) << c.what << ": the noun in the first walk";
    EXPECT_EQ(run(c, 1), c.pos_after) << c.what;
  }
}

// Shared by both recorders, so it keeps the order of the calls as well as the position of CW at
// each one.
std::vector<std::pair<int, uint8_t>> handed;  // (routine, CW)
// Only records the call. CW is stored at call time because the next run sets the global again.
int record_27() {
  handed.push_back({27, CW});
  return 0;
}
int record_1() {
  handed.push_back({1, CW});
  return 0;
}

// Four sentences run and two hand-overs are expected. The 0 given as POS in each case is not
// looked at, since the result of run is dropped.
TEST(Hmrtn029, HandsTheFirstWordTo27AndRatherThanTo1) {
  homograph_routine_replace(27, record_27);
  homograph_routine_replace(1, record_1);
  handed.clear();
  const W cw{"*", 0};
  run({"first word", "WILL", {cw, {"IT", 0x70}}, 0}, 1);
  run({"RATHER ... THAN", "WILL",
       {{"I", 0x70}, {"RATHER", 0x30}, {"GO", 0x48}, {"HOME", 0x30}, {"THAN", 0x6C}, cw}, 0},
      1);
  // MORE in the place of RATHER must leave the list as it is, so THAN alone is not enough for the
  // hand-over.
  run({"THAN without RATHER", "WILL",
       {{"I", 0x70}, {"MORE", 0x30}, {"GO", 0x48}, {"HOME", 0x30}, {"THAN", 0x6C}, cw}, 0},
      1);
  // RATHER is word 1 and THAN word 7, six apart, and nothing may be recorded. In the accepted
  // sentence they are words 2 and 5.
  run({"RATHER too far", "WILL",
       {{"RATHER", 0x30}, {"A", 0x3C}, {"B", 0x10}, {"C", 0x10}, {"D", 0x10}, {"E", 0x10},
        {"THAN", 0x6C}, cw}, 0},
      1);
  // The recorders must not stay in place: the next test checks the answer that routine 27 itself
  // gives.
  homograph_routine_replace(27, nullptr);
  homograph_routine_replace(1, nullptr);
  // Words count from 1. WILL opening its sentence is word 1, and in I RATHER GO HOME THAN WILL it
  // is word 6.
  EXPECT_EQ(handed, (std::vector<std::pair<int, uint8_t>>{{27, 1}, {1, 6}}));
}

// No recorder is set here, so the hand-over runs through to a decision. Both the POS and the
// resolved bit are checked, because CW starts as 0x08 and the POS alone would look the same if
// nothing had happened.
TEST(Hmrtn029, FirstWordGetsRoutine27sAnswer) {
  // CAN opening a question: routine 27 takes the modal.
  kt::AaBuilder b;
  uint8_t cw = b.word("CAN", 0x08);
  A(cw)[B105] = B105_CAPITAL;
  b.reading(cw, 0x10);
  b.word("I", 0x70);
  // The question mark shares POS 0xCC with the full stop and differs from it by its BPQ, 0xCF.
  b.word("?", 0xCC, 0xCF);
  b.finish();
  HM2SW = 1;
  CW = cw;
  HMRTN029();
  EXPECT_EQ(A(cw)[POS], 0x08);
  EXPECT_TRUE(A(cw)[B53] & B53_RESOLVED);
}

}  // namespace
