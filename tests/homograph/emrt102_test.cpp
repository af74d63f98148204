// emrt102: plural noun or finite verb of a word in S that routine 25 hands
// over, or "again" with the switches that steer routine 25's restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "hm_sentence.h"
#include "homograph/emrt102.h"
#include "homograph/hmrtn.h"
#include "sem_codes.h"
#include "step_path.h"

namespace {

constexpr uint8_t VERB = 0x04, NOUN = 0x10, UNDECIDED = 0xFF;

struct W {
  const char* text;  // "*" is CW
  uint8_t pos;
  uint8_t bpq = 0;
  uint8_t b4 = 0;
  uint8_t b2 = 0, b7 = 0, hm = 0;
  void apply(AA& r) const {
    r[B4] = b4;
    r[::B2] = b2;
    r[B7] = b7;
    r[HMNUM] = hm;
  }
};

// The switches routine 25 sets before the call.
struct Switches {
  uint8_t e102a = 0, e102b = 0, wbadv = 0, cmconj = 0;
};

struct Case {
  const char* what;
  std::vector<W> words;  // "." is added
  int result;
  uint8_t outcome;       // CW's POS afterwards, or UNDECIDED
  const char* via = "";
  Switches sw = {};
  const char* cw_text = "WORKS";
};

struct Outcome {
  uint8_t cw;
  std::string trace;
};

// Runs just before the call when set (further switches or bytes).
void (*before_call)() = nullptr;

// The pointers as routine 25 leaves them: WA before CW, WB after it, WC
// after WB, WD before WA; VBSAVE on CW, a finite verb with a noun reading.
Outcome run(const Case& c, bool noun_reading = true) {
  kt::AaBuilder b;
  std::vector<uint8_t> further;
  if (noun_reading) further.push_back(0x10);
  uint8_t cw = kt::hm_sentence(b, c.words, {c.cw_text, 0x04, 25, further});
  A(cw)[B2] = 0x24;
  CW = cw;
  WA = static_cast<uint8_t>(Setwp(CW, -1));
  WB = static_cast<uint8_t>(Setwp(CW, 1));
  WC = static_cast<uint8_t>(Setwp(WB, 1));
  WD = static_cast<uint8_t>(Setwp(WA, -1));
  WP = CW;
  VBSAVE = CW;
  E102ASW = c.sw.e102a;
  E102BSW = c.sw.e102b;
  WBADVSW = c.sw.wbadv;
  CMCONJSW = c.sw.cmconj;
  if (before_call) before_call();
  kt::TraceFile trace;
  kt::StepPath::start("emrt102", emrt102_label);
  int result = emrt102();
  kt::StepPath::stop();
  EXPECT_EQ(result, c.result) << c.what;
  uint8_t out = A(cw)[B53] & B53_RESOLVED ? A(cw)[POS] : UNDECIDED;
  EXPECT_EQ(out, c.outcome) << c.what << ": " << kt::StepPath::text();
  EXPECT_TRUE(kt::StepPath::passes(c.via))
      << c.what << ": " << c.via << " not in " << kt::StepPath::text();
  EXPECT_EQ(CW, cw) << c.what;
  return {cw, trace.text()};
}

const W cw_{"*", 0}, dot{".", 0xCC};

TEST(Emrt102, EntrySwitchesAndFirstTests) {
  const Case cases[] = {
      {"E102BSW, WORKS first before an adjective: the verb", {cw_, {"FINE", 0x20}}, 0, VERB,
       "A2 R1 R_SCAN R2 R5 VERB", {.e102b = 1}},
      {"the same before OF ... THAT: no choice", {cw_, {"OF", 0x50}, {"ART", 0x10},
                                                  {"THAT", 0x5C}},
       0, UNDECIDED, "R_SCAN R2 R5 NONE", {.e102b = 1}},
      {"OF after CW: the noun", {{"THE", 0x3C}, cw_, {"OF", 0x50}, {"STEEL", 0x10}}, 0, NOUN,
       "A3 A4 NOUN"},
  };
  for (const Case& c : cases) {
    Outcome r = run(c);
    const char* findhm = c.outcome == VERB ? "Findhm 04\n" : c.outcome == NOUN ? "Findhm 10\n" : "";
    if (*findhm) {
      EXPECT_NE(r.trace.find(findhm), std::string::npos) << c.what;
    } else {
      EXPECT_EQ(r.trace.find("Findhm"), std::string::npos) << c.what;
    }
    EXPECT_NE(r.trace.find("Entering emrt102 CW="), std::string::npos) << c.what;
  }
}

// A comma before CW, an earlier comma followed by an -ING form: WA moves to
// the word before that comma, and routine 25 runs its tests again.
TEST(Emrt102, EarlierCommaMovesWA) {
  Case c{"", {{"DOGS", 0x10}, {",", 0x60}, {"BARKING", 0x4C}, {"LOUDLY", 0x30}, {",", 0x60},
              cw_, {"IN", 0x50}, {"TOWN", 0x10}},
         1, UNDECIDED, "A3 C1 C2 C3 C4 C5 C6 C7 AGAIN"};
  MOVEDSW = 0;
  run(c);
  EXPECT_EQ(MOVEDSW, 1);
  EXPECT_EQ(WA, 1);
  EXPECT_EQ(WP, 2);
}

TEST(Emrt102, LeftAnalysis) {
  const W it{"IT", 0x10}, if_{"IF", 0x5C};
  const Case cases[] = {
      {"WBADVSW at the end of the left scan: the verb", {it, cw_, {"WELL", 0x30}}, 0, VERB,
       "K1 K_SCAN K3 K4 K5 VERB", {.e102a = 1, .wbadv = 1}},
      {"WBADVSW at a clause opener: the verb", {if_, it, cw_, {"WELL", 0x30}}, 0, VERB,
       "K_SCAN O1 Q1 VERB", {.e102a = 1, .wbadv = 1}},
      {"CMCONJSW at a clause opener: again with WP on WB", {if_, it, cw_, {"AND", 0x64}}, 1,
       UNDECIDED, "O1 Q1 Q2 Q3 AGAIN", {.e102a = 1, .cmconj = 1}},
  };
  for (const Case& c : cases) {
    CLAUSESW = CLAUSEWP = CLAUSEFW = 0;
    run(c);
    if (c.sw.cmconj) {
      EXPECT_EQ(WP, WB) << c.what;
      EXPECT_EQ(CLAUSESW, 1) << c.what;
      EXPECT_EQ(CLAUSEWP, 1) << c.what;
      EXPECT_EQ(CLAUSEFW, 1) << c.what;
    }
  }
}

// The switches the left scan leaves for routine 25: LEFTENDSW when it ends
// undecided, CONJSW/CONJWP at a coordinator, OPENCLSW when a comma closes
// a subordinate clause before CW and none follows it.
TEST(Emrt102, SwitchesForTheRestart) {
  LEFTENDSW = CONJSW = CONJWP = OPENCLSW = CLAUSEWP = 0;
  run({"a coordinator ends the left scan", {{"CATS", 0x10}, {"AND", 0x64}, {"DOGS", 0x10}, cw_},
       1, UNDECIDED, "K_SCAN L1 K4 K5 K6 K7 AGAIN", {.e102a = 1}});
  EXPECT_EQ(LEFTENDSW, 1);
  EXPECT_EQ(CONJSW, 1);
  EXPECT_EQ(CONJWP, 2);
  run({"a comma closing an IF clause", {{"IF", 0x5C}, {"DOGS", 0x10}, {",", 0x60},
                                        {"CATS", 0x10}, cw_, {"HARD", 0x30}},
       1, UNDECIDED, "K_SCAN N1 N4 N6 N6b K4 AGAIN", {.e102a = 1}});
  EXPECT_EQ(OPENCLSW, 1);
  EXPECT_EQ(CLAUSEWP, 1);
  EXPECT_EQ(WPKEEP, 3);
}

// The overlap test of block C compares CW's other reading with the plural
// noun before the coordinator; a CW without further readings is compared
// itself (never word zero), and CW is put back.
TEST(Emrt102, OverlapUsesCWWithoutFurtherReadings) {
  Case c{"", {{"DOGS", 0x10, 0x10, B4_PLURAL}, {"AND", 0x64}, cw_, {"FAST", 0x30}}, 0,
         UNDECIDED, "C1 C2 NOUN"};
  // CW and WD share a category.
  kt::StepPath::on_label = [](const std::string& l) {
    if (l == "C2") {
      Set_cat(CW, cat::CITY);
      Set_cat(WD, cat::CITY);
    }
  };
  Outcome r = run(c, false);
  kt::StepPath::on_label = nullptr;
  EXPECT_EQ(TESTSW, 1);
  EXPECT_NE(r.trace.find("Findhm 10\n"), std::string::npos);
}

// A separator after CW (block B) and the word after it (block D).
TEST(Emrt102SeparatorAfterCw, TheVerbBeforeAndTheWordAfter) {
  const W saw{"SAW", 0x04, 0x04}, x{"X", 0x10}, y{"Y", 0x10}, comma{",", 0x60};
  const W the{"THE", 0x3C}, big{"BIG", 0x20}, and_{"AND", 0x64};
  const Case cases[] = {
      {"a verb before an earlier comma: the verb", {saw, comma, the, big, cw_, comma, y}, 0, VERB,
       "A7 B1 B2 VERB"},
      {"the first word before the earlier comma: the noun", {x, comma, the, big, cw_, comma, y}, 0,
       NOUN, "B2 B3 NOUN"},
      {"the same after a conjunction: its clause is marked",
       {{"IF", 0x5C}, x, comma, the, big, cw_, comma, y}, 0, NOUN, "B3 B4 D1 D2 D3 D4 D5 D6 NOUN"},
      {"a finite verb after the comma with CW's person: the verb",
       {the, cw_, comma, {"RUN", 0x04, 0x04, 0, 0x24}}, 0, VERB, "B1 D1 VERB"},
      {"the same with another person and no verb before CW", {the, cw_, comma, {"RUN", 0x04, 0x04, 0, 0x04}},
       0, NOUN, "D1 NOUN"},
      {"an open word of routine 25 after a coordinator: WB moves on",
       {the, cw_, and_, {"PLAYS", 0x10, 0x10, 0, 0, 0, 25}, x}, 1, UNDECIDED, "D1 D2 AGAIN"},
      {"a comma and a preposition: WB goes past the next comma",
       {the, cw_, comma, {"IN", 0x50}, x, comma, y, saw}, 1, UNDECIDED, "D3 D4 G1 H1"},
  };
  for (const Case& c : cases) {
    CLAUSESW = CLAUSEWP = CLAUSEFW = MOVEDSW = 0;
    run(c);
    if (std::string(c.via).find("B4") != std::string::npos) {
      EXPECT_EQ(CLAUSESW, 1) << c.what;
      EXPECT_EQ(CLAUSEWP, 1) << c.what;
      EXPECT_EQ(CLAUSEFW, 1) << c.what;
    }
  }
  CLAUSESW = CLAUSEWP = CLAUSEFW = 0;
  // In a marked clause, a CW whose verb reading takes SEINHA is judged by
  // the finite verbs further right (D7 to D9).
  before_call = [] {
    CLAUSESW = 1;
    A(CW)[POS] = NOUN;  // the noun first, the verb reading further
    A(A(CW)[B55])[POS] = VERB;
    A(CW)[B6] = B6_SEINHA;
  };
  const Case clause[] = {
      {"a later verb of the third person singular: the verb",
       {the, cw_, comma, x, {"RUNS", 0x04, 0x04, 0, 0x20}}, 0, VERB, "D5 D6 D7 D8 VERB"},
      {"a later verb of another person: the noun", {the, cw_, comma, x, {"RUN", 0x04, 0x04, 0, 0x04}}, 0,
       NOUN, "D6 D7 NOUN"},
      {"an open word of routine 25 later: the verb", {the, cw_, comma, x, {"PLAYS", 0x10, 0x10, 0, 0, 0, 25}},
       0, VERB, "D7 D8 D9 VERB"},
      {"nothing later: the noun", {the, cw_, comma, x, y}, 0, NOUN, "D8 D9 NOUN"},
  };
  for (const Case& c : clause) run(c);
  before_call = nullptr;
  CLAUSESW = 0;
  // D2 moves WB and WC past the open word for routine 25's restart.
  EXPECT_EQ(MOVEDSW, 0);
  run(cases[5]);
  EXPECT_EQ(MOVEDSW, 1);
  EXPECT_EQ(WB, 5);
  EXPECT_EQ(WC, 6);
  MOVEDSW = 0;
}

// The left scan from WA (E102ASW) meets a finite verb (block M) or an
// article after a noun (block S).
TEST(Emrt102LeftScan, FiniteVerbsAndArticles) {
  const W he{"HE", 0x70}, saw{"SAW", 0x04, 0x04}, x{"X", 0x10}, the{"THE", 0x3C}, big{"BIG", 0x20};
  const Case cases[] = {
      {"a finite verb, no coordinated verb: the noun", {he, saw, the, cw_, x}, 0, NOUN,
       "K_SCAN M1 M2 M2_SCAN M3 NOUN", {.e102a = 1}},
      {"a conjunction before the verb: the scan goes on from it",
       {{"IF", 0x5C}, he, saw, the, cw_, x}, 1, UNDECIDED,
       "M2_SCAN M4 M5 M6 M7 M8 K_SCAN K3 K4 AGAIN", {.e102a = 1}},
      {"an article after a noun, no verb that takes an object: block Q", {he, saw, x, the, big, cw_},
       1, UNDECIDED, "K_SCAN S1 S2 Q1", {.e102a = 1}},
      {"the same after a verb with GOO: the scan goes on from the noun",
       {he, {"GAVE", 0x04, 0x04, 0, 0, B7_GOO}, x, the, big, cw_}, 0, NOUN, "S1 S2 K_SCAN M1 M3 NOUN",
       {.e102a = 1}},
  };
  for (const Case& c : cases) run(c);
}

// A separator before CW (block C), steps 8 to 11: the verb of the clause
// left of the separator.
TEST(Emrt102SeparatorBeforeCw, TheVerbLeftOfTheSeparator) {
  const W he{"HE", 0x70}, saw{"SAW", 0x04, 0x04}, saw20{"SAW", 0x04, 0x04, 0, 0x20}, x{"X", 0x10};
  const W y{"Y", 0x10}, comma{",", 0x60}, and_{"AND", 0x64}, here{"HERE", 0x30};
  const Case cases[] = {
      {"a verb not of the third person singular, no opener: the noun", {he, saw, x, and_, cw_, here}, 0,
       NOUN, "C5 C8 C8_SCAN C10 NOUN"},
      {"a third person singular verb before a noun: the verb ahead", {he, saw20, x, and_, cw_, here}, 0,
       VERB, "C8_SCAN C10 C11 R1 R_SCAN R2 VERB"},
      {"a comma left of the word before WA: the noun", {he, saw, comma, x, and_, cw_, here}, 0, NOUN,
       "C8_SCAN C9 NOUN"},
      {"a comma and AND further left, a verb of the third person: the verb",
       {he, saw20, x, comma, and_, y, and_, cw_, here}, 0, VERB, "C8_SCAN C9 C11 R1 VERB"},
      {"the same with another person: the noun", {he, saw, x, comma, and_, y, and_, cw_, here}, 0, NOUN,
       "C8_SCAN C9 NOUN"},
      {"a comma before CW and an earlier comma after a verb: the noun",
       {he, saw, x, comma, and_, y, comma, cw_, here}, 0, NOUN, "C5 C6 C8 C8_SCAN C9 NOUN"},
  };
  for (const Case& c : cases) run(c);
}

}  // namespace
