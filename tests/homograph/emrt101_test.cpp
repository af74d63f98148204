// emrt101: past tense or past participle of an -ED form that routine 20
// hands over, or "again" with WP on a later finite verb.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "hm_sentence.h"
#include "homograph/emrt101.h"
#include "homograph/hmrtn.h"
#include "step_path.h"

namespace {

// Table-driven tests: a case describes a short sentence, and run builds it, sets the global
// pointers and switches, calls emrt101 once and compares what it left behind. The return value,
// the reading stored on CW, the labels passed and the switches must all agree, so a right answer
// reached by the wrong path still fails. The routine takes no arguments, which is why run has to
// place the pointers after the sentence exists and before the call.
constexpr uint8_t VERB = 0x04, PART = 0x38, UNDECIDED = 0xFF;

struct W {
  const char* text;  // "*" is CW
  uint8_t pos;
  uint8_t bpq = 0;
  uint8_t hm = 0;
  uint8_t b3 = 0;
  void apply(AA& r) const {
    r[HMNUM] = hm;
    r[B3] = b3;
  }
};

// The tables fill these fields by position, so a new field belongs at the end. A tail of "0, 0, 3"
// after via means wp_after 0, artscansw 0 and conjwp 3.
struct Case {
  const char* what;
  std::vector<W> words;  // "." is added
  int result;
  uint8_t outcome;       // CW's POS afterwards, or UNDECIDED
  const char* via = "";  // labels passed, in order
  uint8_t wp_after = 0;  // WP afterwards when not 0
  uint8_t artscansw = 0;
  uint8_t conjwp = 0;    // with CONJSW 1; WP is then the word before it
  uint8_t cw_b6 = 0;
  uint8_t transsw = 0;
};

// The pointers as routine 20 leaves them: WA before CW, WB and WC before
// it, WD after CW, VBSAVE on CW.
void run(const Case& c) {
  kt::AaBuilder b;
  // CW starts as a finite verb of routine 20 with 0x38 as its further reading, so both outcomes
  // are open to the routine.
  uint8_t cw = kt::hm_sentence(b, c.words, {"USED", 0x04, 20, {0x38}});
  A(cw)[B6] = c.cw_b6;
  CW = cw;
  // Each pointer is stepped from the one before it, so WA, WB and WC must be set in this order.
  WA = static_cast<uint8_t>(Setwp(CW, -1));
  WB = static_cast<uint8_t>(Setwp(WA, -1));
  WC = static_cast<uint8_t>(Setwp(WB, -1));
  WD = static_cast<uint8_t>(Setwp(CW, 1));
  WP = CW;
  VBSAVE = CW;
  TRANSSW = c.transsw;
  ARTSCANSW = 1;  // cleared at entry
  if (c.conjwp) {
    CONJSW = 1;
    CONJWP = c.conjwp;
    // Words count from 1: in DOGS RAN AND CW, conjwp 3 is AND and WP lands on 2, the verb RAN.
    // This replaces the WP set on CW above.
    WP = static_cast<uint8_t>(c.conjwp - 1u);
  }
  kt::TraceFile trace;
  kt::StepPath::start("emrt101", emrt101_label);
  int result = emrt101();
  kt::StepPath::stop();
  EXPECT_TRUE(trace.has("Entering emrt101 CW=" + std::string(1, "0123456789abcdef"[cw >> 4]) +
                        "0123456789abcdef"[cw & 15]))
      << c.what;
  EXPECT_EQ(result, c.result) << c.what;
  // POS counts only once B53_RESOLVED is set. Before that it still holds the verb reading given at
  // the start, and an undecided word would pass for VERB.
  uint8_t out = A(cw)[B53] & B53_RESOLVED ? A(cw)[POS] : UNDECIDED;
  EXPECT_EQ(out, c.outcome) << c.what << ": " << kt::StepPath::text();
  // Findhm has to show in the trace exactly when a reading was chosen; a restart must leave none.
  EXPECT_EQ(trace.has("Findhm"), c.outcome != UNDECIDED) << c.what;
  if (c.outcome == PART) {
    EXPECT_TRUE(trace.has("Findhm 38\n")) << c.what;
  }
  EXPECT_TRUE(kt::StepPath::passes(c.via))
      << c.what << ": " << c.via << " not in " << kt::StepPath::text();
  if (c.wp_after) {
    EXPECT_EQ(WP, c.wp_after) << c.what;
  }
  // Since it was 1 before the call, the usual 0 proves the clearing, and an expected 1 means the
  // routine set it again on the way.
  EXPECT_EQ(ARTSCANSW, c.artscansw) << c.what;
  EXPECT_EQ(CW, cw) << c.what;
}

const W cw_{"*", 0};
const W houses{"HOUSES", 0x10}, fell{"FELL", 0x04, 0x04}, dogs{"DOGS", 0x10};
const W the{"THE", 0x3C}, saw{"SAW", 0x04, 0x04}, who{"WHO", 0x24, 0x7C};

// FELL is word 3, hence the expected WP. The other rows change one thing each: a comma two words
// before CW, a modal in place of the finite verb, or no verb at all.
TEST(Emrt101, LaterFiniteVerbAsksForTheRestart) {
  const Case cases[] = {
      {"CW first, a finite verb after its noun: again, WP on the verb", {cw_, houses, fell}, 1,
       UNDECIDED, "A4 J1 J2 J3 F2 F2_SCAN AGAIN", 3},
      {"the same with WB a comma: the participle",
       {{"YES", 0x30}, {",", 0x60}, {";", 0xC4}, cw_, houses, fell}, 0, PART,
       "A4 J1 J3 F2 F2_SCAN PART"},
      {"a modal after CW's noun: the participle", {cw_, houses, {"CAN", 0x08}}, 0, PART,
       "F2_SCAN PART"},
      {"nothing after CW's noun: the verb", {cw_, houses}, 0, VERB, "F2_SCAN VERB"},
  };
  for (const Case& c : cases) run(c);
}

// SAW stands three words before CW in these rows, because at two words A5 would decide before the
// scan starts. Passing B_SCAN twice shows the second search, leftwards from the verb for a
// relative; only that row leaves ARTSCANSW at 1.
TEST(Emrt101, LeftScanForTheClausesVerb) {
  const Case cases[] = {
      {"a subordinating word before any verb: the participle", {{"IF", 0x5C}, dogs, cw_, houses},
       0, PART, "A8 B_SCAN B4 PART"},
      {"a relative before any verb: the participle", {{"MEN", 0x10}, saw, who, dogs, cw_}, 0,
       PART, "B_SCAN B4 PART"},
      {"a verb, and a relative before it: that verb decides",
       {{"MEN", 0x10}, who, saw, the, dogs, cw_}, 0, VERB, "B_SCAN H1 H2 B_SCAN B4 H3 I1 I4 VERB",
       0, 1},
      {"a verb without a relative before it", {{"MEN", 0x10}, saw, the, dogs, cw_}, 0, VERB,
       "B_SCAN H1 H3 I1 I4 VERB"},
      {"a relative after a comma: not passed", {{"MEN", 0x10}, {",", 0x60}, who, saw, the, dogs,
                                                cw_},
       0, VERB, "H1 H2 H3 I1 VERB"},
  };
  for (const Case& c : cases) run(c);
}

// The rows put the deciding word at different distances: GIVEN on WA, SAW on WB, HAS on WC. The
// two rows with IN differ only in TRANSSW, which turns the result at J6.
TEST(Emrt101, EntryTestsAndTheWordAfterCW) {
  const Case cases[] = {
      {"CW first before an article: the verb", {cw_, the, houses}, 0, VERB, "A4 J1 VERB"},
      {"CW first before a preposition, no SEINHA: the verb", {cw_, {"IN", 0x50}, houses}, 0,
       VERB, "J3 J4 J5 J6 J7 VERB"},
      {"the same with TRANSSW: the participle", {cw_, {"IN", 0x50}, houses}, 0, PART, "J6 PART",
       0, 0, 0, 0, 1},
      {"after a format marker before a finite verb without routine: the participle",
       {{"$$TAB", 0xE4}, cw_, {"IS", 0x04, 0x04, 0}}, 0, PART, "A4 J3 PART"},
      {"a finite verb two words before: the verb", {saw, dogs, cw_, houses}, 0, VERB, "A5 VERB"},
      {"a form of HAVE three words before: the participle",
       {{"HAS", 0x54}, {"NOT", 0x30}, {"YET", 0x30}, cw_}, 0, PART, "A6 PART"},
      {"a participle before CW after a noun", {{"HE", 0x70}, {"THEM", 0x74}, {"GIVEN", 0x38}, cw_},
       0, PART, "A7 PART"},
  };
  for (const Case& c : cases) run(c);
}

// With CONJSW routine 20's left scan passed a coordinator, WP on the finite
// verb beyond it.
TEST(Emrt101, CoordinatedVerb) {
  const Case cases[] = {
      {"a finite verb before AND, CW at the end: the verb", {dogs, {"RAN", 0x04, 0x04},
                                                             {"AND", 0x64}, cw_},
       0, VERB, "A2 I1 I2 I3 I4 I5 VERB", 0, 0, 3},
      {"the same before a noun: the participle", {dogs, {"RAN", 0x04, 0x04}, {"AND", 0x64}, cw_,
                                                  houses},
       0, PART, "I3 PART", 0, 0, 3},
      {"a past verb before AND: the tests of the word after CW",
       {dogs, {"RAN", 0x04, 0x04, 0, B3_PA}, {"AND", 0x64}, cw_, the}, 0, VERB, "I1 J1 VERB", 0,
       0, 3},
  };
  for (const Case& c : cases) run(c);
}

}  // namespace
