// HMRTN027: modal or noun for MAY, AM, CAN and MUST.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "hm_sentence.h"
#include "globals.h"
#include "homograph/hmrtn.h"

namespace {

// One word of a test sentence. The trailing zeros let a row name just text and POS; b105 and hm
// matter in the few rows that turn on capitals or on the routine number of the word after CW.
struct W {
  const char* text;  // "*" is CW
  uint8_t pos;
  uint8_t bpq = 0;
  uint8_t b105 = 0, hm = 0;
  // Writes the two bytes that the text, POS and bpq do not cover into the word's record r.
  void apply(AA& r) const {
    r[B105] = b105;
    r[HMNUM] = hm;
  }
};

struct Case {
  const char* what;
  const char* cw_text;
  // Kept apart from the word list because CW stands there only as "*", with no bytes of its own.
  uint8_t cw_b105;
  std::vector<W> words;
  bool question_mark;
  // Expected in the second walk only; the first walk must give 0x10 for every row.
  uint8_t pos_after;  // 0x08 modal, 0x10 noun
};

// CW is a modal with a noun reading.
uint8_t run(const Case& c, uint8_t walk) {
  kt::AaBuilder b;
  uint8_t cw = kt::hm_sentence(b, c.words, {c.cw_text, 0x08, 27, {0x10}, c.question_mark});
  // Set once the sentence is built, since CW's record has no index before that.
  A(cw)[B105] = c.cw_b105;
  // HMRTN027 takes no arguments: the walk and the word reach it through the globals HM2SW and CW,
  // so both are set before the call.
  HM2SW = walk;
  CW = cw;
  HMRTN027();
  return A(cw)[POS];
}

TEST(Hmrtn027, ModalOrNoun) {
  const W cw{"*", 0}, it{"IT", 0x70}, go{"GO", 0x48}, i{"I", 0x70};
  // Several rows differ in one value that decides the answer: after DOGS CAN, a verb with hm 1
  // gives 0x08 and one with hm 25 gives 0x10; a number with bpq 0x16 before MAY gives 0x10, one
  // with 0x15 gives 0x08.
  const Case cases[] = {
      {"MAY without capitals", "MAY", 0, {it, cw, {"RAIN", 0x10}}, false, 0x08},
      {"May with a capital", "MAY", B105_CAPITAL, {{"THEY", 0x70}, cw, {"RAIN", 0x10}}, false, 0x10},
      {"MAY before an infinitive", "MAY", B105_CAPITAL, {it, cw, go}, false, 0x08},
      {"MAY before a number", "MAY", 0, {{"ON", 0x50}, cw, {"5", 0xA0}}, false, 0x10},
      {"MAY after a day number", "MAY", B105_CAPITAL | 0x04, {{"ON", 0x50}, {"5", 0xA0, 0x16}, cw}, false, 0x10},
      {"MAY after another number", "MAY", B105_CAPITAL | 0x04, {{"ON", 0x50}, {"5", 0xA0, 0x15}, cw}, false, 0x08},
      {"AM after I", "AM", 0, {i, cw, {"HERE", 0x30}}, false, 0x08},
      {"AM before I", "AM", 0, {{"SO", 0x30}, cw, i}, false, 0x08},
      {"AM without I", "AM", 0, {{"SO", 0x30}, cw, {"HE", 0x70}}, false, 0x10},
      {"after an article", "CAN", 0, {{"THE", 0x3C}, cw}, false, 0x10},
      {"first word of a question", "MAY", B105_CAPITAL, {cw, i, {"GO", 0x04}}, true, 0x08},
      {"first word, no question", "MAY", B105_CAPITAL, {cw, i, {"GO", 0x04}}, false, 0x10},
      {"after a noun, a finite verb of routine 1", "CAN", 0, {{"DOGS", 0x10}, cw, {"RUN", 0x04, 0x04, 0, 1}}, false, 0x08},
      {"after a noun, a finite verb of routine 25", "CAN", 0, {{"DOGS", 0x10}, cw, {"RUNS", 0x04, 0x04, 0, 25}}, false, 0x10},
      {"after a noun, DO", "CAN", 0, {{"DOGS", 0x10}, cw, {"DO", 0x04, 0x04, 0, 40}}, false, 0x08},
      {"after a participle after an article", "CAN", 0, {{"THE", 0x3C}, {"USED", 0x38}, cw}, false, 0x10},
      {"after a participle after a noun", "CAN", 0, {{"DOGS", 0x10}, {"USED", 0x38}, cw}, false, 0x08},
      {"after THAN", "CAN", 0, {{"MORE", 0x30}, {"THAN", 0x6C}, cw, go}, false, 0x08},
      {"after a parenthesis, its opening after an article", "CAN",
       0, {{"THE", 0x3C}, {"(", 0xD0}, {"X", 0x10}, {")", 0xD4}, cw}, false, 0x10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c, 0), 0x10) << c.what << ": the noun in the first walk";
    // Each run builds its sentence anew, so the noun chosen in the first walk does not carry over
    // into this one.
    EXPECT_EQ(run(c, 1), c.pos_after) << c.what;
  }
}

}  // namespace
