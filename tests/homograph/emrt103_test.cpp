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

namespace {

const W x_{"X", 0x10}, y_{"Y", 0x10}, ran_{"RAN", 0x04, 0x04}, and_{"AND", 0x64};
const W he_{"HE", 0x70}, or_{"OR", 0x68}, in_{"IN", 0x50}, the_{"THE", 0x3C};

// CW's noun reading first and its verb reading further, as for a word
// whose current reading is the noun.
void cw_noun_first() {
  A(CW)[POS] = 0x10;
  A(A(CW)[B55])[POS] = 0x04;
}

// The right scan from CW (EMRTBSW): a comma (block S, W), a coordinator
// (block T) and a finite verb (steps R10 to R13) after CW.
TEST(Emrt103RightScan, CommasCoordinatorsAndVerbsAfterCw) {
  const W dogs{"DOGS", 0x10}, runs3{"RUNS", 0x04, 0x04, 3};
  const std::vector<Case> cases{
      {"a comma before a relative: the end of the scan", {dogs, cw_, comma, {"WHICH", 0x7C, 0x7C}, ran_},
       VERB, "R4 S1 R9 V1 VERB"},
      {"commas on both sides, a finite verb after: the verb", {dogs, comma, cw_, comma, ran_}, VERB,
       "S2 S3 W1 V1 VERB"},
      {"commas on both sides, a noun after", {dogs, comma, cw_, comma, {"MEN", 0x10}}, NOUN,
       "S3 W1 NOUN"},
      {"commas on both sides, a verb before OF", {dogs, comma, cw_, comma, ran_, {"OF", 0x50}}, NOUN,
       "S3 W1 NOUN"},
      {"commas on both sides, AND and a verb", {dogs, comma, cw_, comma, and_, ran_}, VERB,
       "W1 U1 V1 VERB"},
      {"after THEN (POS 0x34)", {{"THEN", 0x34}, cw_, comma, x_}, VERB, "S4 S5 VERB"},
      {"a comma before the coordinator before CW", {x_, comma, and_, cw_, comma, x_}, VERB,
       "S5 S6 V1 VERB"},
      {"first in the sentence, no verb found", {cw_, comma, x_}, TO001, "S6 S7 F4 TO001"},
      {"after a noun, no verb found", {dogs, cw_, comma, x_}, VERB, "S6 S7 V1 VERB"},
      {"a comma before CW, a coordinator after", {dogs, comma, cw_, and_, ran_}, VERB,
       "R5 T1 T2 U1 V1 VERB"},
      {"a coordinator after CW after a noun", {dogs, cw_, and_, ran_}, VERB, "T2 T3 T4 R9 V1 VERB"},
      {"first, a coordinator, adverbs and a verb of no routine", {cw_, and_, {"SOON", 0x30}, x_, ran_},
       NOUN, "T4 T5 NOUN"},
      {"first, a coordinator and a modal", {cw_, and_, x_, {"CAN", 0x08}}, NOUN, "T4 T5 NOUN"},
      {"a verb of no routine after a noun", {dogs, cw_, the_, x_, ran_}, NOUN, "R2 R10 NOUN"},
      {"a verb after an article: the scan goes on", {dogs, cw_, the_, runs3, x_}, VERB,
       "R10 R_SCAN R1 R9 V1 VERB"},
      {"a verb of routine 1", {dogs, cw_, x_, {"RUNS", 0x04, 0x04, 1}}, NOUN, "R10 NOUN"},
      {"a verb right after CW: the verb-after flag and an open clause", {dogs, cw_, runs3, x_}, NONE,
       "R10 R_SCAN R9 F1 F2 F3 NONE"},
      {"first in the sentence, a later verb", {cw_, x_, runs3, x_}, NOUN, "R10 R11 F1 F2 F3 F5 NOUN"},
      {"a later verb after a noun without S", {dogs, cw_, x_, runs3, x_}, VERB,
       "R10 R12 R_SCAN R9 V1 VERB"},
      {"a later verb after a noun in S", {dogs, cw_, {"CATS", 0x10}, {"RUN", 0x04, 0x04, 3}}, NOUN,
       "R10 R12 R13 NOUN"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(run(c, [] { EMRTBSW = 1; }), c.outcome) << c.what << ": " << kt::StepPath::text();
  EMRTBSW = 0;
  // The verb right after CW sets the verb-after flag.
  run(cases[16], [] { EMRTBSW = 1; });
  EXPECT_EQ(e103::VERBAFTERSW, 1);
  EXPECT_EQ(e103::OPENCLAUSESW, 1);
  EMRTBSW = 0;
}

// The word before WA (block C): a finite verb or infinitive before a comma
// or coordinator before CW is the verb CW may be coordinated with; a form
// of BE hands the decision to the start of its clause.
TEST(Emrt103WordBeforeWa, VerbsBeforeTheSeparatorBeforeCw) {
  const std::vector<Case> cases{
      {"an article and an adjective before CW", {the_, {"OLD", 0x20}, cw_, x_}, NOUN,
       "C1 C2 C3 G1 D_SCAN E1 E3 F5 NOUN"},
      {"a verb and a comma before CW", {he_, ran_, comma, cw_, x_}, VERB,
       "C3 C6 C7 C8 C9 C10 H1 H2 H4 R_SCAN R9 VERB"},
      {"the same with a comma after CW", {he_, ran_, comma, cw_, comma, x_}, VERB, "C7 C8 VERB"},
      {"an infinitive and a comma before CW", {{"TO", 0xA8}, {"RUN", 0x48, 0x48}, comma, cw_, x_}, INF,
       "C9 C10 H1 R9 INF"},
      {"a form of BE and a comma, no clause opener", {he_, {"IS", 0x40, 0x04}, comma, cw_, x_}, NOUN,
       "C10 C11 I1 I2 I3 I4 NOUN"},
      {"the same after an opener further left", {x_, {"IF", 0x5C}, he_, {"IS", 0x40, 0x04}, comma, cw_, x_},
       NOUN, "C10 C11 D_SCAN E7 NOUN"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c), c.outcome) << c.what << ": " << kt::StepPath::text();
  // BOTH ... AND before CW without a second AND-type word after it: the word
  // after BOTH decides.
  Case both{"", {{"BOTH", 0x28, 0x69}, {"QUICKLY", 0x30}, and_, cw_, {"HERE", 0x30}}, NOUN, "C3 C4 C5 NOUN"};
  EXPECT_EQ(run(both), NOUN) << kt::StepPath::text();
  // The verb before OR found, a comma later in the right scan (block S).
  Case comma_later{"", {he_, ran_, or_, cw_, x_, comma, y_}, VERB, "C10 H1 S1 S7 S8 S9 V1 VERB"};
  EXPECT_EQ(run(comma_later), VERB) << kt::StepPath::text();
  Case transitive{"", {he_, ran_, or_, cw_, in_, x_, comma, y_}, NOUN, "S8 S9 NOUN"};
  EXPECT_EQ(run(transitive, [] { A(CW)[B6] = B6_ATRAN; }), NOUN) << kt::StepPath::text();
  // An opener at the sentence start: CLAUSESW and OPENCLSW for the restart.
  CLAUSESW = OPENCLSW = 0;
  Case opener{"", {{"IF", 0x5C}, he_, {"IS", 0x40, 0x04}, comma, cw_, x_}, NONE,
              "C11 I1 L1 AGAIN", "WORK", 1};
  EXPECT_EQ(run(opener), NONE) << kt::StepPath::text();
  EXPECT_EQ(CLAUSESW, 1);
  EXPECT_EQ(OPENCLSW, 1);
  CLAUSESW = OPENCLSW = 0;
  // An opener further left is kept for the left scan.
  run(cases[5]);
  EXPECT_EQ(e103::OPENERSW, 1);
  EXPECT_EQ(e103::OPENERWP, 2);
}

// CW's verb reading (blocks M and N), after a verb coordinated with CW by
// OR, when CW's current reading is the noun.
TEST(Emrt103VerbReading, TheVerbReadingInItsClause) {
  struct P {
    Case c;
    void (*before)();
  };
  const std::vector<P> cases{
      {{"OR and AND: routine 1", {he_, ran_, or_, cw_, and_, y_}, TO001,
        "T3 M1 M2 M3 M4 M5 M6 N1 N2 N3 N4 N5 N6 N7 TO001"},
       cw_noun_first},
      {{"a noun after CW: the noun", {he_, ran_, or_, cw_, {"MEN", 0x10}, and_, y_}, NOUN,
        "M3 N1 N7 F1 F2 F3 F5 NOUN"},
       cw_noun_first},
      {{"a preposition after CW", {he_, ran_, or_, cw_, in_, x_, and_, y_}, NOUN,
        "M3 M4 N1 N7 F1 NOUN"},
       cw_noun_first},
      {{"an infinitive before OR, a comma after CW",
        {{"TO", 0xA8}, {"RUN", 0x48, 0x48}, or_, cw_, comma, y_}, NOUN, "S1 S2 M1 M5 NOUN"},
       cw_noun_first},
      {{"a question verb after CW", {he_, ran_, or_, cw_, and_, y_}, NOUN, "M6 N1 NOUN"},
       [] {
         cw_noun_first();
         A(WORD_ZERO)[B49] = 30;
       }},
      {{"a verb of routine 3 after CW", {he_, ran_, or_, cw_, {"RUNS", 0x04, 0x04, 3}, and_, y_}, NOUN,
        "N4 N5 N6 N7 F1 NOUN"},
       [] {
         cw_noun_first();
         INFSW = 0;
       }},
      {{"CW's current reading the verb", {he_, ran_, or_, cw_, and_, y_}, VERB, "T3 V1 VERB"}, nullptr},
      {{"CW an adjective, AND after it: routine 1", {he_, ran_, or_, cw_, and_, y_}, TO001,
        "N7 N8 TO001"},
       [] {
         cw_noun_first();
         A(CW)[POS] = 0x20;
       }},
      {{"the same before a concrete singular noun: the overlap test", {he_, ran_, or_, cw_, {"MEN", 0x10}, and_, y_},
        TO001, "N7 N8 N9 TO001"},
       [] {
         cw_noun_first();
         A(CW)[POS] = 0x20;
         A(CW + 1)[B11] = B11_CON;
       }},
  };
  for (const P& p : cases) {
    EXPECT_EQ(run(p.c, p.before), p.c.outcome) << p.c.what << ": " << kt::StepPath::text();
    A(WORD_ZERO)[B49] = 0;
  }
  // N5: a verb of routine 3 right after CW sets INFSW for routine 3.
  run(cases[5].c, cases[5].before);
  EXPECT_EQ(INFSW, 1);
  INFSW = 0;
}

// A prepositional start of the sentence before a comma before CW (block K):
// the scan for a further verb.
TEST(Emrt103FurtherVerb, AfterAPrepositionalStart) {
  const W it{"IT", 0x10}, on{"ON", 0x50};
  const std::vector<Case> cases{
      {"a coordinator after CW", {in_, it, comma, cw_, and_}, NOUN, "E8 K1 K_SCAN K5 K_SCAN K6 F1 NOUN"},
      {"no further verb: the verb", {in_, it, comma, cw_, on, x_}, VERB, "E8 K1 K_SCAN K6 VERB"},
      {"a verb of no routine after a noun", {in_, it, comma, cw_, on, x_, ran_}, NOUN, "K1 K_SCAN NOUN"},
      {"a further verb", {in_, it, comma, cw_, on, x_, {"RUNS", 0x04, 0x04, 3}}, NOUN,
       "K_SCAN K6 F1 F5 NOUN"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c), c.outcome) << c.what << ": " << kt::StepPath::text();
}

}  // namespace
