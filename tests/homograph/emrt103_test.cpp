// emrt103: noun, finite verb or infinitive of a noun-or-verb word that
// routine 3 hands over, a hand-over to routine 1 or 38, or "again".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "hm_sentence.h"
#include "homograph/ehomor.h"
#include "homograph/emrt103.h"
#include "homograph/hmrtn.h"
#include "sem_codes.h"
#include "step_path.h"

namespace {

enum Outcome { NOUN, VERB, INF, TO001, TO038, NONE };

struct W {
  const char* text;  // "*" is CW
  uint8_t pos;
  uint8_t bpq = 0;
  uint8_t hm = 0;
  void apply(AA& r) const { r[HMNUM] = hm; }
};

struct Case {
  const char* what;
  std::vector<W> words;  // "." is added
  Outcome outcome;
  const char* via = "";
  const char* cw_text = "WORK";
  int result = 0;
};

unsigned handed[84];
int record_1() { return ++handed[1], 0; }
int record_38() { return ++handed[38], 0; }

// The pointers as routine 3 leaves them: WA before CW, WB after it, WC
// before WA, WD after WB; VBSAVE on CW, a finite verb with a noun reading.
// before runs just ahead of the call.
Outcome run(const Case& c, void (*before)() = nullptr) {
  kt::AaBuilder b;
  uint8_t cw = kt::hm_sentence(b, c.words, {c.cw_text, 0x04, 3, {0x10}});
  CW = cw;
  WA = static_cast<uint8_t>(Setwp(CW, -1));
  WB = static_cast<uint8_t>(Setwp(CW, 1));
  WC = static_cast<uint8_t>(Setwp(WA, -1));
  WD = static_cast<uint8_t>(Setwp(WB, 1));
  WP = CW;
  VBSAVE = CW;
  handed[1] = handed[38] = 0;
  HmRoutine r1 = homograph_routine_replace(1, record_1);
  HmRoutine r38 = homograph_routine_replace(38, record_38);
  if (before) before();
  kt::TraceFile trace;
  kt::StepPath::start("emrt103", emrt103_label);
  int result = emrt103();
  kt::StepPath::stop();
  homograph_routine_replace(1, r1);
  homograph_routine_replace(38, r38);
  EXPECT_EQ(result, c.result) << c.what;
  EXPECT_EQ(CW, cw) << c.what;
  EXPECT_TRUE(trace.has("Entering emrt103 CW=")) << c.what;
  EXPECT_TRUE(kt::StepPath::passes(c.via))
      << c.what << ": " << c.via << " not in " << kt::StepPath::text();
  if (handed[1]) return TO001;
  if (handed[38]) return TO038;
  if (!(A(cw)[B53] & B53_RESOLVED)) return NONE;
  switch (A(cw)[POS]) {
    case 0x10: return NOUN;
    case 0x48: return INF;
    default: return VERB;
  }
}

const W cw_{"*", 0}, comma{",", 0x60};

TEST(Emrt103, LeftAnalysis) {
  const Case cases[] = {
      {"HELP before a word of routine 1", {{"THEY", 0x70}, cw_, {"MOVE", 0x04, 0x04, 1}}, TO001,
       "A3 TO001", "HELP"},
      {"another word before a word of routine 1", {{"THEY", 0x70}, cw_, {"MOVE", 0x04, 0x04, 1}},
       NOUN, "A3 NOUN"},
      {"before an object pronoun", {{"THEY", 0x70}, cw_, {"THEM", 0x74}}, TO001, "A4 TO001"},
      {"before another personal pronoun", {{"THEY", 0x70}, cw_, {"YOU", 0x78}}, TO001, "A4 TO001"},
      {"between commas, a noun next but one", {{"DOGS", 0x10}, comma, cw_, comma, {"CATS", 0x10}},
       NOUN, "A9 A13 NOUN"},
      {"after a number before a finite verb of routine 0", {{"IN", 0x50}, {"THE", 0x3C}, cw_,
                                                            {"3", 0xA0}, {"RAN", 0x04, 0x04, 0}},
       NOUN, "A7 B1 B2 B3 B4 NOUN"},
      {"the same with routine 255", {{"IN", 0x50}, {"THE", 0x3C}, cw_, {"3", 0xA0},
                                     {"RAN", 0x04, 0x04, 255}},
       NOUN, "B4 NOUN"},
      {"before an article", {{"IN", 0x50}, {"THE", 0x3C}, cw_, {"THE", 0x3C}, {"CAT", 0x10}},
       TO001, "B2 TO001"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c), c.outcome) << c.what << ": " << kt::StepPath::text();
}

// EMRTASW takes the final tests at once. A CW of the category VERBS after
// no coordinator: the noun in the run modes A, J, M, P and R, else routine 1.
TEST(Emrt103, FinalTestsByRunMode) {
  char saved = document_type;
  struct Row {
    char mode;
    Outcome outcome;
  };
  for (Row r : {Row{'A', NOUN}, Row{'J', NOUN}, Row{'R', NOUN}, Row{'X', TO001}}) {
    document_type = r.mode;
    Case c{"", {{"THE", 0x3C}, cw_, {"IS", 0x40}}, r.outcome, "A2 F1 F4"};
    EXPECT_EQ(run(c,
                  [] {
                    EMRTASW = 1;
                    Set_cat(CW, cat::VERBS);
                  }),
              r.outcome)
        << r.mode << ": " << kt::StepPath::text();
  }
  document_type = saved;
  EMRTASW = 0;
}

TEST(Emrt103, FinalTestsHandRoutineFiveWordsToRoutine38) {
  Case c{"", {{"DOGS", 0x10}, comma, cw_, {"HERE", 0x30}}, TO038, "A2 F1 F2 F3 F5 TO038"};
  EXPECT_EQ(run(c,
                [] {
                  EMRTASW = 1;
                  A(CW)[HMNUM] = 5;
                }),
            TO038)
      << kt::StepPath::text();
  EMRTASW = 0;
}

// After a comma before CW, a coordinator that does not count starts the
// look for the next separator again from itself: the scan moves on and the
// word ends as a noun.
TEST(Emrt103, CoordinatorStepStartsAgainFromTheCoordinator) {
  Case c{"", {{"DOGS", 0x10}, comma, cw_, {"X", 0x10}, {"AND", 0x64}, {"Y", 0x10}, {"AND", 0x64},
              {"Z", 0x10}},
         NOUN, "R_SCAN T1 U1 U2 U3 U4 F5 NOUN"};
  EXPECT_EQ(run(c, [] { EMRTBSW = 1; }), NOUN) << kt::StepPath::text();
  EMRTBSW = 0;
}

// With CLAUSESW and an OPENCLSW that an earlier word left set, the end of
// the right scan goes to the final tests with the open-clause flag.
TEST(Emrt103, OpenClauseLeftByAnEarlierWord) {
  Case c{"", {{"IF", 0x5C}, {"THEY", 0x70}, cw_, {"HARD", 0x30}}, TO001, "A2 R_SCAN R9 F1 F2 F4"};
  EXPECT_EQ(run(c,
                [] {
                  EMRTBSW = 1;
                  CLAUSESW = 1;
                  OPENCLSW = 1;
                }),
            TO001)
      << kt::StepPath::text();
  EXPECT_EQ(e103::OPENCLAUSESW, 1);
  EXPECT_EQ(OPENCLSW, 1);  // nothing here clears it
  EMRTBSW = CLAUSESW = OPENCLSW = 0;
}

// The left scan meets a clause opener after a comma: CLAUSESW is set and
// routine 3 runs its tests again.
TEST(Emrt103, ClauseOpenerAsksForTheRestart) {
  Case c{"", {{"WHEN", 0x5C}, {"IT", 0x10}, comma, cw_, {"AND", 0x64}}, NONE,
         "G1 D_SCAN E1 E7 E8 L1 AGAIN", "WORK", 1};
  CLAUSESW = 0;
  EXPECT_EQ(run(c), NONE) << kt::StepPath::text();
  EXPECT_EQ(CLAUSESW, 1);
}

}  // namespace
