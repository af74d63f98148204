// HMRTN039: noun, adjective, adverb or preposition for PAST and the IN and
// OUT words; a word after a preposition may be handed to HMRTN038.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "globals.h"
#include "hm_real_sentence.h"
#include "homograph/ehmrt039.h"
#include "homograph/hmrtn.h"
#include "real_sentence.h"
#include "step_path.h"

namespace {

// Runs HMRTN039 on small sentences built word by word and compares the part of speech it leaves in
// CW, and the labels it passed, with what each case expects. For the table tests run() builds the
// sentence, sets the globals HM2SW and CW, calls the routine between StepPath::start and stop, and
// returns the final POS. The SETADV bit is caught midway by a label hook, since its value at the
// end would not show what A3 saw. The last test sends whole sentences through dictionary entries
// written as text.
struct W {
  const char* text;  // "*" is CW
  uint8_t pos;
  uint8_t bpq = 0;  // the POS when 0
  uint8_t hm = 0;
  uint8_t b6 = 0;
};

struct Case {
  const char* what;
  std::vector<W> words;  // the whole sentence, end punctuation included
  const char* cw;        // CW's text
  uint8_t pos_after;     // 0x10 noun, 0x20 adjective, 0x30 adverb, 0x50 preposition
  const char* via = "";  // labels the path passes, in order, one blank apart
  // Copied to HM2SW before the call. The default is the second walk, so first-walk cases have to
  // pass 0 themselves.
  uint8_t walk = 1;
  uint8_t b54 = 0;
};

int setadv_at_a3 = -1;  // CW's SETADV bit when A3 began, -1 when A3 never ran

// Reads the bit at the moment the label is passed, through the global CW, so a bit cleared at A2
// is seen as 0 and one still set as 1.
void note_a3(const std::string& label) {
  if (label == "A3") setadv_at_a3 = (A(CW)[B54] & B54_SETADV) != 0;
}

// CW is a preposition with noun, adjective and adverb readings.
uint8_t run(const Case& c) {
  kt::AaBuilder b;
  uint8_t cw = 0;
  for (const W& w : c.words) {
    // The text is tested before the other fields, so the pos of a "*" word is not read. CW starts
    // as a preposition with routine number 39.
    if (std::string(w.text) == "*") {
      cw = b.word(c.cw, 0x50);
      A(cw)[HMNUM] = 39;
      A(cw)[B54] = c.b54;
      // Together with the 0x50 that CW starts with, these give each of the four possible outcomes
      // a reading to turn to.
      for (uint8_t p : {0x10, 0x20, 0x30}) b.reading(cw, p);
      continue;
    }
    // A bpq of 0 means "same as pos", so {"GO", 0x04} is built with 0x04 twice and a real 0 cannot
    // be asked for.
    AA& r = A(b.word(w.text, w.pos, w.bpq ? w.bpq : w.pos));
    r[HMNUM] = w.hm;
    r[B6] = w.b6;
  }
  b.finish();
  // Reset for each run; otherwise a row whose path ends before A3 would report the value left by
  // the row before it.
  setadv_at_a3 = -1;
  kt::StepPath::start("HMRTN039", hmrtn039_label);
  kt::StepPath::on_label = note_a3;
  HM2SW = c.walk;
  CW = cw;
  HMRTN039();
  kt::StepPath::stop();
  // The hook is static and outlives this call, so it is taken off before another test records a
  // path.
  kt::StepPath::on_label = nullptr;
  EXPECT_TRUE(A(cw)[B53] & B53_RESOLVED) << c.what;
  EXPECT_TRUE(kt::StepPath::passes(c.via)) << c.what << ": " << c.via << " not in " << kt::StepPath::text();
  return A(cw)[POS];
}

const W dot{".", 0xCC};
const W x{"*", 0};

TEST(Hmrtn039, FirstWalk) {
  const Case cases[] = {
      {"an adverb request", {{"GO", 0x04}, x, dot}, "PAST", 0x30, "STEP1 ADV", 0, B54_SETADV},
      {"no set phrase anywhere", {{"GO", 0x04}, x, {"HOUSE", 0x10}, dot}, "PAST", 0x20,
       "STEP3 ADJ", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c), c.pos_after) << c.what;
}

// SETADV is set in all three rows. In the first two the request is granted at A2 and A3 is not
// reached, hence -1. In the third the bit is cleared at A2, A3 sees 0, and the later tests choose
// the adjective.
TEST(Hmrtn039, AdverbRequestInTheSecondWalk) {
  const W painted{"PAINTED", 0x38}, houses{"HOUSES", 0x10};
  struct Row {
    Case c;
    int at_a3;  // CW's SETADV bit when the tests go on at A3; -1: they do not
  };
  const Row rows[] = {
      {{"after a finite verb", {{"GO", 0x04}, x, houses, dot}, "PAST", 0x30, "A2 ADV", 1,
        B54_SETADV},
       -1},
      {{"after a participle after a pronoun", {{"SHE", 0x70}, painted, x, houses, dot}, "OVER",
        0x30, "A2 ADV", 1, B54_SETADV},
       -1},
      {{"after a participle after a noun, adverbs between: cleared, the tests go on",
        {{"DOGS", 0x10}, {"OFTEN", 0x30}, painted, x, houses, dot}, "OVER", 0x20,
        "A2 A3 B4 W1 B5 T1 T3 ADJ", 1, B54_SETADV},
       0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(run(r.c), r.c.pos_after) << r.c.what;
    EXPECT_EQ(setadv_at_a3, r.at_a3) << r.c.what;
  }
}

TEST(Hmrtn039, SecondWalkByTheWordsAround) {
  const W big{"BIG", 0x20}, three{"3", 0xA0}, houses{"HOUSES", 0x10}, of{"OF", 0x50};
  const W the{"THE", 0x3C}, can{"CAN", 0x08};
  // Several rows differ in one thing only. BIG * 3 gives the adjective for PAST and the noun for
  // OVER, and INSIDE OF HOUSES gives the preposition before THE but the noun before CAN.
  const Case cases[] = {
      {"PAST after an adjective before a number", {big, x, three, dot}, "PAST", 0x20, "X1 X2 ADJ"},
      {"another word there", {big, x, three, dot}, "OVER", 0x10, "X1 X2 NOUN"},
      {"after an article before a noun", {the, x, houses, dot}, "PAST", 0x20, "X1 ADJ"},
      {"IN... with OF at the start, an article after the noun", {x, of, houses, the, dot},
       "INSIDE", 0x50, "B2 Z1 Z2 Z3 PREP"},
      {"IN... with OF at the start, a modal after the noun", {x, of, houses, can, dot}, "INSIDE",
       0x10, "Z2 Z3 NOUN"},
      {"OUT... with OF at the sentence end", {x, of, dot}, "OUTSIDE", 0x50, "Z2 PREP"},
      {"IN... with OF after a verb", {{"GO", 0x04}, x, of, houses, dot}, "INSIDE", 0x50,
       "Z1 PREP"},
      {"PAST before an article and a noun", {{"WALKED", 0x04}, x, the, houses, dot}, "PAST", 0x50,
       "B1 Q1 PREP"},
      {"a pronoun object next", {{"GO", 0x04}, x, {"IT", 0x24}, dot}, "PAST", 0x50, "B1 PREP"},
      {"at the end after a verb", {{"GO", 0x04}, x, dot}, "PAST", 0x30, "B4 ADV"},
      {"after a preposition, a noun without routine", {{"FROM", 0x50}, x, houses, dot}, "OVER",
       0x20, "B3 ADJ"},
      {"adverbs then a preposition", {{"GO", 0x04}, x, {"VERY", 0x30}, {"SOON", 0x30},
                                      {"TO", 0x50}, dot},
       "OVER", 0x30, "B4 V1 ADV"},
      {"an opening parenthesis that nothing closes: the end pseudo-word is WB",
       {{"GO", 0x04}, x, {"(", 0xD0}, houses}, "PAST", 0x10, "A3 A4 A5 A6 B1 B2 B3 B4 B5 T1 E1"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c), c.pos_after) << c.what << ": " << kt::StepPath::text();
}

TEST(Hmrtn039, AfterAPrepositionANounWithARoutineGoesToRoutine38) {
  // LIGHTS has routine number 38, while HOUSES in the table above has none and ends at B3 ADJ.
  // Both give 0x20, so only the labels and the trace can tell the hand-over from a direct choice.
  Case c{"handed over", {{"FROM", 0x50}, x, {"LIGHTS", 0x10, 0x10, 38}, dot}, "OVER", 0x20,
         "B3 TO38 HMRTN038"};
  kt::TraceFile trace;
  EXPECT_EQ(run(c), 0x20);
  EXPECT_TRUE(trace.has("HMADJ\n"));  // routine 38's trace: the decision is its own
}

constexpr const char* PAST_STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "HE"
  B pos=0x70 class=0x70 gn=0x01 pn=0x04
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="EL"
entry "WALKED"
  B pos=0x04 class=0x04 gn=0x03 pn=0xDC
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="CAMINO"
entry "THE"
  B pos=0x3C class=0x3C
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="EL"
entry "HOUSE"
  B pos=0x10 class=0x10 gn=0x01
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="CASA"
entry "PAST"
record   # preposition
  - ls=0x000010 c6=0x01
  B pos=0x50 class=0x50 hm=39
  F sel=0x01 gloss=0 num=1 text="DELANTE DE"
record   # noun
  - ls=0x000011 c6=0x02
  B pos=0x10 class=0x10 gn=0x01 hm=39
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="PASADO"
record   # adverb
  - ls=0x000012 c6=0x03
  B pos=0x30 class=0x30 hm=39
  F sel=0x01 gloss=0 num=1 text="POR DELANTE"
)";

TEST(Hmrtn039, RealSentences) {
  kt::RealSentence s("homograph-past", {.stem = PAST_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  // In both sentences "past" is the third word; the noun group after it makes it a preposition,
  // and the sentence end makes it an adverb.
  kt::check_hm_readings(s, "PAST", {{"He walked past the house.", 3, 0x50}, {"He walked past.", 3, 0x30}});
}

}  // namespace
