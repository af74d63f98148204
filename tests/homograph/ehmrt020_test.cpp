// HMRTN020: finite verb, participle or adjective of an -ED form, and
// hm020_prev_noun_test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "hm_real_sentence.h"
#include "hm_sentence.h"
#include "homograph/ehmrt020.h"
#include "homograph/hmrtn.h"
#include "real_sentence.h"
#include "sem_codes.h"
#include "step_path.h"

namespace {

constexpr uint8_t VERB = 0x04, PART = 0x38, ADJ = 0x20;
constexpr uint8_t UNDECIDED = 0xFF;  // CW keeps its reading, unresolved

struct W {
  const char* text;  // "*" is CW
  uint8_t pos;
  uint8_t bpq = 0;  // the POS when 0
  uint8_t hm = 0;
  uint8_t b6 = 0, b7 = 0, b4 = 0, b3 = 0, b50 = 0;
  bool month = false;  // the category MONTH
  void apply(AA& r) const {
    r[HMNUM] = hm;
    r[B6] = b6;
    r[B7] = b7;
    r[B4] = b4;
    r[B3] = b3;
    r[B50] = b50;
  }
};

struct Cw {
  const char* text = "USED";
  uint8_t hm = 20;
  uint8_t b6 = 0, b7 = 0, b134 = 0, b54 = 0, b50 = 0;
};

struct Case {
  const char* what;
  std::vector<W> words;  // the end punctuation "." is added
  uint8_t outcome;       // CW's POS afterwards, or UNDECIDED
  const char* via = "";  // labels the path passes, in order
  Cw cw = {};
  uint8_t walk = 1;
  uint8_t header45 = 0;  // word zero's B45
};

// Scripted emrt101: answers from `answers` in turn (0 once they run out),
// moving WP to `wp` before an answer of 1.
struct Script {
  static inline std::vector<int> answers;
  static inline uint8_t wp = 0;
  static inline unsigned calls = 0;
  static inline uint8_t wa = 0, wb = 0, wc = 0;  // at the last call
  static int run() {
    wa = WA, wb = WB, wc = WC;
    int a = calls < answers.size() ? answers[calls] : 0;
    ++calls;
    if (a == 1) WP = wp;
    return a;
  }
  Script(std::vector<int> a, uint8_t to = 0) {
    answers = std::move(a);
    wp = to;
    calls = 0;
    emrt101_call = run;
  }
  ~Script() { emrt101_call = emrt101; }
};

// Builds the sentence; CW is an -ED form (finite verb) with a participle
// reading, and an adjective reading for HMNUM 21 and 80.
uint8_t build(kt::AaBuilder& b, const Case& c) {
  std::vector<uint8_t> further{0x38};
  if (c.cw.hm == 21 || c.cw.hm == 80) further.push_back(0x20);
  uint8_t cw = kt::hm_sentence(b, c.words, {c.cw.text, 0x04, c.cw.hm, further});
  AA& r = A(cw);
  r[B6] = c.cw.b6;
  r[B7] = c.cw.b7;
  r[B134] = c.cw.b134;
  r[B54] = c.cw.b54;
  r[B50] = c.cw.b50;
  for (size_t i = 0; i < c.words.size(); ++i)
    if (c.words[i].month) Set_cat(static_cast<unsigned>(i + 1), cat::MONTH);
  A(WORD_ZERO)[B45] = c.header45;
  return cw;
}

uint8_t outcome(uint8_t cw) { return A(cw)[B53] & B53_RESOLVED ? A(cw)[POS] : UNDECIDED; }

// Runs HMRTN020 on the case's CW. With restart_wp, the call comes from
// outside with SWA 1 and WP on that word, as routine 4 makes it; before
// runs just ahead of the call.
uint8_t run(const Case& c, int restart_wp = -1, void (*before)() = nullptr) {
  Script script({});
  kt::AaBuilder b;
  uint8_t cw = build(b, c);
  HM2SW = c.walk;
  CW = cw;
  if (restart_wp >= 0) {
    SWA = 1;
    WP = static_cast<uint8_t>(restart_wp);
  }
  if (before) before();
  kt::StepPath::start("HMRTN020", hmrtn020_label);
  HMRTN020();
  kt::StepPath::stop();
  EXPECT_EQ(CW, cw) << c.what;
  EXPECT_TRUE(kt::StepPath::passes(c.via))
      << c.what << ": " << c.via << " not in " << kt::StepPath::text();
  return outcome(cw);
}

void run_all(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(run(c), c.outcome) << c.what << ": " << kt::StepPath::text();
}

const W cw_{"*", 0};
const W he{"HE", 0x70}, the{"THE", 0x3C}, house{"HOUSE", 0x10}, dogs{"DOGS", 0x10};
const W comma{",", 0x60}, in{"IN", 0x50};

TEST(Hmrtn020, EntryAndTheWordsBeforeCW) {
  run_all({
      {"first walk without SETVB", {he, cw_, the, house}, PART, "S1 PART", {}, 0},
      {"first walk with SETVB: the whole tree", {he, cw_, the, house}, VERB, "S1 S2 S7 VERB",
       {.b54 = B54_SETVB}, 0},
      {"QUEST on CW", {he, cw_, house}, PART, "S3 PART", {.b50 = B50_QUEST}},
      {"QUEST on the word after", {he, cw_, {"WHAT", 0x24, 0, 0, 0, 0, 0, 0, B50_QUEST}}, PART,
       "S6b PART"},
      {"after a subject pronoun", {he, cw_, house}, VERB, "S7 VERB"},
      {"after an article", {the, cw_, house}, PART, "S7 PART"},
      {"HAD after THAN", {{"THAN", 0x6C}, cw_}, VERB, "S7 VERB", {.text = "HAD"}},
      {"another word after THAN", {{"THAN", 0x6C}, cw_}, PART, "S7 PART"},
      {"after a preposition, an article next", {in, cw_, the, house}, VERB, "S7 VERB"},
      {"after a preposition, a noun next", {in, cw_, house}, PART, "S7 PART"},
      {"a parenthesis before CW: the word before it", {he, {"(", 0xD0}, {"ONCE", 0x30},
                                                       {")", 0xD4}, cw_, house},
       VERB, "S5 S6a S7 VERB"},
      {"an unmatched closing parenthesis before CW", {he, {"ONCE", 0x30}, {")", 0xD4}, cw_},
       PART, "S5 PART"},
      {"a parenthesis after CW: the word after it", {in, cw_, {"(", 0xD0}, {"SIC", 0x30},
                                                     {")", 0xD4}, the, house},
       VERB, "S6b S7 VERB"},
      {"an unclosed parenthesis after CW: one past the end", {in, cw_, {"(", 0xD0}, {"SIC", 0x30}},
       PART, "S7 PART"},
  });
}

// An adjective-POS CW: its verb reading is its first further reading, and
// TRANSSW comes from that reading; without one there is no verb reading.
TEST(Hmrtn020, AdjectiveCwTakesItsVerbReadingFromTheChain) {
  for (bool with_reading : {true, false}) {
    kt::AaBuilder b;
    std::vector<uint8_t> further;
    if (with_reading) further = {0x04, 0x38};
    uint8_t cw = kt::hm_sentence(b, std::vector<W>{the, cw_, house}, {"USED", 0x20, 20, further});
    if (with_reading) A(A(cw)[B55])[B6] = B6_ATRAN;
    HM2SW = 1;
    CW = cw;
    HMRTN020();
    EXPECT_EQ(VBSAVE, with_reading ? A(cw)[B55] : NO_WORD);
    EXPECT_EQ(TRANSSW, with_reading ? 1 : 0);
  }
}

TEST(Hmrtn020, LexiconRunGivesTheParticiple) {
  char saved = document_type;
  document_type = 'L';
  EXPECT_EQ(run({"lexicon run", {he, cw_, house}, PART, "S3 PART"}), PART);
  document_type = saved;
}

TEST(Hmrtn020, WordTestsOfStepEight) {
  const W to69{"TO", 0xA8, 0, 69}, be{"BE", 0x44};
  run_all({
      {"USED TO BE after a comma", {dogs, comma, cw_, to69, be}, PART, "S8_1 PART"},
      {"USED TO BE after a noun", {dogs, cw_, to69, be}, VERB, "S8_1 VERB"},
      {"USED TO and no BE: a verb after HMNUM 69", {dogs, cw_, to69, {"GO", 0x48}}, PART,
       "S8_1 S9 S10_2 S30 S31 S85"},
      {"HELD ON and a number", {{"TALKS", 0x10}, cw_, {"ON", 0x50}, {"5", 0xA0}}, PART,
       "S8_2 PART", {.text = "HELD"}},
      {"DATED and a month", {{"LETTER", 0x10}, cw_, {"MAY", 0x10, 0, 0, 0, 0, 0, 0, 0, true}},
       PART, "S8_3 PART", {.text = "DATED"}},
      {"DATED and a year", {{"LETTER", 0x10}, cw_, {"1999", 0xA0, 0xA2}}, PART, "S8_3 PART",
       {.text = "DATED"}},
  });
}

// With BPQ 0x31 before CW and BPQ 0x0B before that, that word becomes a
// form of HAVE: the one record write of the routine.
TEST(Hmrtn020, UsedToBeMakesTheWordBeforeAFormOfHave) {
  Case c{"", {{"I", 0x70}, {"HAD", 0x04, 0x0B}, {"NOT", 0x30, 0x31}, cw_, {"TO", 0xA8, 0, 69},
              {"BE", 0x44}},
         PART, "S8_1 PART"};
  EXPECT_EQ(run(c), PART);
  EXPECT_EQ(A(2)[POS], 0x54);
  c.words[1].bpq = 0x10;
  EXPECT_EQ(run(c), PART);
  EXPECT_EQ(A(2)[POS], 0x04);
}

TEST(Hmrtn020, ExitTestAndAdjectiveReadings) {
  const W john{"JOHN", 0x10, 0x1F}, given{"GIVEN", 0x38}, houses{"HOUSES", 0x10};
  run_all({
      {"HMNUM 80 before a noun", {john, cw_, houses}, ADJ, "S9 S22 S22_1 ADJ", {.hm = 80}},
      {"HMNUM 80 before BLANK at the end after a noun", {john, cw_, {"BLANK", 0x20}}, PART,
       "S22 S22_1 S22_2 PART", {.hm = 80}},
      {"HMNUM 80 before another adjective", {john, cw_, {"RED", 0x20}, houses}, ADJ,
       "S22_2 ADJ", {.hm = 80}},
      {"HMNUM 20 at the exit test", {john, cw_, houses}, PART, "S22 PART"},
      {"HMNUM 21 at step 20 before a noun", {{"THEY", 0x70}, given, cw_, houses}, ADJ,
       "S15 S20 S20b ADJ", {.hm = 21}},
      {"HMNUM 20 at step 20", {{"THEY", 0x70}, given, cw_, houses}, PART, "S15 S20 PART"},
  });
}

TEST(Hmrtn020, TheWordAfterCW) {
  const W said_end{"THE", 0x3C};
  run_all({
      {"TWICE AS: both passed over", {dogs, cw_, {"TWICE", 0x30}, {"AS", 0x5C}, {"HIGH", 0x20}},
       PART, "S10_2 S30 S32 S30 S32 S34"},
      {"SAID at the end, a comma within eight words", {{"YES", 0x30}, comma, said_end,
                                                       {"MAN", 0x10}, cw_},
       VERB, "S30 S32 S34 VERB", {.text = "SAID", .b7 = B7_NCO}},
      {"SAID at the end, no comma", {said_end, {"MAN", 0x10}, cw_}, PART, "S34 S50 S71 PART",
       {.text = "SAID", .b7 = B7_NCO}},
      {"an adverb and a coordinator after CW: the finite verb with PA decides",
       {dogs, cw_, {"OFTEN", 0x30}, {"AND", 0x64}, {"RAN", 0x04, 0, 0, 0, 0, 0, B3_PA}}, VERB,
       "S32 S33 VERB"},
      {"the same without PA", {dogs, cw_, {"OFTEN", 0x30}, {"AND", 0x64}, {"RAN", 0x04}}, PART,
       "S32 S33 PART"},
  });
}

TEST(Hmrtn020, ArticleScanSetsItsFlag) {
  Case c{"the article scan", {he, {"GAVE", 0x04}, the, {"MAN", 0x10}, the, {"BOOK", 0x10}, cw_,
                              in, {"ROOM", 0x10}},
         VERB, "S35 S36 S87 S91 S95 VERB"};
  EXPECT_EQ(run(c), VERB) << kt::StepPath::text();
  EXPECT_EQ(ARTSCANSW, 1);
  // An object-governing word before the noun ends the scan at step 37.
  c.words[1].b7 = B7_IOBJ;
  c.via = "S36 S37";
  run(c);
  EXPECT_EQ(ARTSCANSW, 0);
}

TEST(Hmrtn020, ClauseScans) {
  const W can{"CAN", 0x08};
  run_all({
      {"ONLY first before a subordinating word, a modal and an article after CW",
       {{"ONLY", 0x30}, {"IF", 0x5C}, dogs, cw_, can, the}, VERB, "S50 S55 VERB"},
      {"the same with the end after the modal", {{"ONLY", 0x30}, {"IF", 0x5C}, dogs, cw_, can},
       PART, "S50 S55 PART"},
      {"AS opening the clause: a relative", {{"AS", 0x5C}, dogs, cw_, house}, VERB,
       "S55 S56 VERB"},
      {"AS with a modal after CW: the left scan falls through to step 51",
       {{"AS", 0x5C}, dogs, cw_, can, {"RUN", 0x48}, {"IF", 0x5C}}, VERB,
       "S56 S50_NEXT S51 VERB"},
      {"a coordinated second -ED form: the tests again after it",
       {dogs, cw_, {"AND", 0x64}, {"PAINTED", 0x04, 0, 20}, {"HOUSES", 0x10}}, PART,
       "S57 S58 S30"},
  });
  // AS sets pass 1's relative-pronoun switch.
  run({"", {{"AS", 0x5C}, dogs, cw_, house}, VERB});
  EXPECT_EQ(RPROSW, 1);
  EXPECT_EQ(RPROWP, 1);
}

// A forward search that meets a closing parenthesis with no opening one
// sets PARENSW; the start tests of step 95 then give the participle. The
// sentence is long enough for SWB to stay 0.
TEST(Hmrtn020, UnmatchedClosingParenthesisInTheForwardSearch) {
  Case c{"", {dogs, cw_, in, the, {"OLD", 0x20}, {"BIG", 0x20}, {"ROOM", 0x10}, {"AT", 0x50},
              {"NIGHT", 0x10}, {")", 0xD4}},
         PART, "S36 S37 S39 S85 S86 S87 S91 S95 S95_1 S95_2 S95_3 PART",
         {.b6 = B6_SEINHA}};
  EXPECT_EQ(run(c), PART) << kt::StepPath::text();
  EXPECT_EQ(hm020::PARENSW, 1);
  // With the parenthesis opened after CW, the search passes over it.
  c.words.insert(c.words.begin() + 3, W{"(", 0xD0});
  c.via = "S91_NEXT S95 S95_1 PART";
  EXPECT_EQ(run(c), PART) << kt::StepPath::text();
  EXPECT_EQ(hm020::PARENSW, 0);
}

TEST(Hmrtn020, CommaBeforeCW) {
  const W saw{"SAW", 0x04}, saw_pa{"SAW", 0x04, 0, 0, 0, 0, 0, B3_PA};
  run_all({
      {"a finite verb further left", {he, saw, dogs, comma, cw_, in}, PART,
       "S16 S97 S97_3 S97_7 S97_8 PART"},
      {"a past verb further left, a coordinator and a verb after CW",
       {he, saw_pa, dogs, comma, cw_, {"AND", 0x64}, {"RAN", 0x04}}, VERB, "S97_7 VERB"},
      {"a past verb further left, nothing after CW", {he, saw_pa, dogs, comma, cw_, in}, PART,
       "S97_7 PART"},
      {"a second comma: the tests again from before it",
       {{"YES", 0x30}, comma, {"MEN", 0x10}, comma, cw_, the, {"BOOK", 0x10}}, VERB,
       "S97 S98 S98_1 S98_2 S98_3 S6a S7 S13 VERB"},
      {"a second comma after a verb: the exit test",
       {{"YES", 0x30}, comma, saw, {"MEN", 0x10}, comma, cw_, the, {"BOOK", 0x10}}, PART,
       "S97_3 S98 S22 PART"},
  });
}

// The restart point entered from outside (SWA 1, as routine 4 leaves it):
// a year between commas in the right scan is passed over.
TEST(Hmrtn020, YearBetweenCommasIsPassedOver) {
  for (const char* year : {"1999", "2005"}) {
    Case c{year, {dogs, cw_, the, {"RUN", 0x04, 0, 3}, comma, {year, 0xA0}, comma,
                  {"RAN", 0x04, 0, 7}},
           VERB, "S1 S2 S80 S63 S66 S63 S80 VERB"};
    EXPECT_EQ(run(c, 4), VERB) << year;
  }
}

// The prepositional-phrase test after CW sends the word back to step 40
// once, with the article it found as WD.
TEST(Hmrtn020, PrepositionalPhraseGoesBackOnce) {
  Case c{"", {dogs, cw_, in, {"ROOM", 0x10}, the, {"DAY", 0x10}}, PART,
         "S39 S96 S96_1 S96_3 S96_6 S40 S45b S50", {.b6 = B6_ATRAN, .b7 = B7_GOO}};
  EXPECT_EQ(run(c), PART) << kt::StepPath::text();
  size_t s40 = 0;
  for (const std::string& l : kt::StepPath::labels) s40 += l == "S40";
  EXPECT_EQ(s40, 1u);
  EXPECT_EQ(hm020::PPLOOPSW, 1);
  EXPECT_EQ(hm020::PPWP, 5);
}

TEST(Hmrtn020, TracesAtTheirSteps) {
  {
    kt::TraceFile trace;
    WP = 0;
    run({"first walk", {he, cw_, house}, PART, "S1 PART", {}, 0});
    EXPECT_TRUE(trace.has("*1* WP=00 entering hm20. \n*2*CW=02 HM2SW not on. \nFindhm 38\n"))
        << trace.text();
  }
  {
    kt::TraceFile trace;
    run({"TWICE AS", {dogs, cw_, {"TWICE", 0x30}, {"AS", 0x5C}, {"HIGH", 0x20}}, PART});
    EXPECT_TRUE(trace.has("*10*CW=02 at HM200E+1.  WA=01 . \n")) << trace.text();
    EXPECT_EQ(trace.count("*44.a*"), 1u);
    EXPECT_TRUE(trace.has("*44.b*WP=07 fell thru scan at HM20AEP \n")) << trace.text();
    EXPECT_EQ(trace.count("*49*WD=03 at HM20AEPN \n"), 1u);
    EXPECT_TRUE(trace.has("*57*CW=02 at HM20AX  \n*48*CW=02 at HM20X \n")) << trace.text();
  }
  {
    kt::TraceFile trace;
    run({"HMNUM 21 after a comma and a verb", {he, {"SAW", 0x04}, dogs, comma, cw_, in}, PART,
         "S97_8 PART", {.hm = 21}});
    EXPECT_FALSE(trace.has("*57*")) << trace.text();
  }
}

// A finite verb found after a separator by step 60: the restart point tests
// that verb (WP on it), not whatever a scan left in WP before.
TEST(Hmrtn020, StepSixtyHandsItsVerbToTheRestartPoint) {
  kt::TraceFile trace;
  run({"", {dogs, cw_, {";", 0xC4}, {"RAN", 0x04, 0, 7}, {"HOME", 0x10}}, PART,
       "S57 S7 S60 S80"});
  EXPECT_TRUE(trace.has("*45*WP=04 at HM20AEX \n")) << trace.text();
}

// Step 60 with a finite verb right after CW (or after an adverb after it):
// a verb of no routine, or of routine 1, leaves the word to the exit test.
TEST(Hmrtn020, StepSixtyLeavesAVerbOfNoRoutineToTheExitTest) {
  for (uint8_t hm : {uint8_t{0}, uint8_t{1}, uint8_t{255}, uint8_t{7}}) {
    Case c{"", {dogs, cw_, {"SOON", 0x30}, {"RAN", 0x04, 0, hm}, house}, PART, "S60"};
    run(c);
    const std::string path = kt::StepPath::text();
    EXPECT_EQ(path.find("S60 S22 ") != std::string::npos, hm != 7) << int(hm) << ": " << path;
  }
}

// A word of routine 61 in the right scan, then an object pronoun and a
// comma: step 66 takes that comma as the scan's, so a year after it is
// passed over and the scan goes on to the verb after the year (from the
// pronoun, the comma would send the word to the left scan, which meets IF).
TEST(Hmrtn020, PronounAndCommaAfterAWordOfRoutine61) {
  run_all({{"", {{"IF", 0x5C}, dogs, cw_, {"SOON", 0x30}, {"RAN", 0x04, 0, 7},
                 {"THERE", 0x30, 0, 61}, {"THEM", 0x78}, comma, {"1999", 0xA0}, comma,
                 {"WENT", 0x04, 0, 7}},
            PART, "S63 S70 S66 S63 S80"}});
}

// ---- emrt101 through the seam ------------------------------------------------------

// "2 $$TAB * HOUSE FELL .": a numbered heading (word zero: B45 0x40, and
// B50 0x04 so that the start test ends without SWB).
Case heading() {
  return {"heading", {{"2", 0xA0}, {"$$TAB", 0xE4, 0xE5}, cw_, house,
                      {"FELL", 0x04, 0, 7, 0, 0, 0, B3_PA}},
          PART, "", {}, 1, 0x40};
}

uint8_t run_heading(Script&, uint8_t* path_hdlistsw_at_80 = nullptr) {
  kt::AaBuilder b;
  uint8_t cw = build(b, heading());
  A(WORD_ZERO)[B50] = 0x04;
  HM2SW = 1;
  CW = cw;
  static uint8_t at80;
  at80 = 0xFF;
  kt::StepPath::on_label = [](const std::string& l) {
    if (l == "S80") at80 = hm020::HDLISTSW;
  };
  kt::StepPath::start("HMRTN020", hmrtn020_label);
  HMRTN020();
  kt::StepPath::stop();
  kt::StepPath::on_label = nullptr;
  if (path_hdlistsw_at_80) *path_hdlistsw_at_80 = at80;
  return cw;
}

TEST(Hmrtn020, HeadingAsksEmrt101AndItsAnswerZeroEnds) {
  Script script({0});
  uint8_t cw = run_heading(script);
  EXPECT_EQ(script.calls, 1u);
  EXPECT_TRUE(kt::StepPath::passes("S11_4 S13 S21 DONE")) << kt::StepPath::text();
  EXPECT_EQ(hm020::HDLISTSW, 1);
  EXPECT_EQ(outcome(cw), UNDECIDED);  // the scripted answer chose nothing
}

TEST(Hmrtn020, AnswerOneRestartsAtStepEightyWithThePointersKept) {
  Script script({1}, 5);
  kt::TraceFile trace;
  uint8_t hdlist_at_80 = 0;
  uint8_t cw = run_heading(script, &hdlist_at_80);
  EXPECT_EQ(script.calls, 1u);
  EXPECT_TRUE(kt::StepPath::passes("S13 S21 S1 S2 S80 PART")) << kt::StepPath::text();
  EXPECT_TRUE(trace.has("*45*WP=05 at HM20AEX \n")) << trace.text();
  EXPECT_EQ(hdlist_at_80, 1);  // the path flags are kept through the restart
  EXPECT_EQ(WA, script.wa);
  EXPECT_EQ(WB, script.wb);
  EXPECT_EQ(WC, script.wc);
  EXPECT_EQ(outcome(cw), PART);  // a past verb after a heading's CW
}

TEST(Hmrtn020, EntryWithSwaFromOutsideClearsThePathFlags) {
  Case c = heading();
  c.via = "S1 S2 S80 S81";  // without HDLISTSW the past verb is not a heading's
  static bool all_clear;
  all_clear = false;
  kt::StepPath::on_label = [](const std::string& l) {
    if (l == "S80")
      all_clear = !(TRANSSW | ARTSCANSW | CONJSW | CMSW | THERESW | RPROSW | hm020::HDLISTSW |
                    hm020::GISW | hm020::RELSW | hm020::VRBSEENSW);
  };
  run(c, 5, [] {
    TRANSSW = ARTSCANSW = CONJSW = CMSW = THERESW = RPROSW = 1;
    hm020::HDLISTSW = hm020::GISW = hm020::RELSW = hm020::VRBSEENSW = 1;
  });
  kt::StepPath::on_label = nullptr;
  EXPECT_EQ(kt::StepPath::labels.at(2), "S80");
  EXPECT_TRUE(all_clear);
}

// An emrt101 that always answers 1: the routine stops after 16 restarts
// and leaves CW as it was.
TEST(Hmrtn020, EndlessRestartsAreCapped) {
  Case c{"", {dogs, {"RAN", 0x04}, {"X", 0x9C, 0x65}, cw_, {"HOUSES", 0x10, 0, 25},
              {"AND", 0x64}, {"PAINTED", 0x04, 0, 20}, {"IF", 0x5C}},
         UNDECIDED, "", {.b134 = B134_PASTAJ}};
  Script script(std::vector<int>(40, 1), 5);
  emrt101_call = [] {
    CONJSW = 1;
    return Script::run();
  };
  kt::TraceFile trace;
  kt::AaBuilder b;
  uint8_t cw = build(b, c);
  HM2SW = 1;
  CW = cw;
  kt::StepPath::start("HMRTN020", hmrtn020_label);
  HMRTN020();
  kt::StepPath::stop();
  EXPECT_TRUE(kt::StepPath::passes("S11_4 S21 S1 S2 S80 S81b S91 S92 S92_1 S58 S30 S85 S86 S21"))
      << kt::StepPath::text();
  EXPECT_EQ(script.calls, hm020::RESTART_LIMIT + 1);
  EXPECT_TRUE(trace.has("HMRTN020: CW=04 left after 16 restarts\n")) << trace.text();
  EXPECT_EQ(outcome(cw), UNDECIDED);
  EXPECT_EQ(A(cw)[POS], 0x04);
}

// Two calls for two words of one sentence give the same results in either
// order: the first sets RPROSW (AS opens its clause), which would make the
// second, whose left scan falls through at the parenthesis, a verb.
TEST(Hmrtn020, TwoCallsInEitherOrder) {
  Case c{"", {{"AS", 0x5C}, dogs, cw_, house, {"(", 0xD0}, {"MEN", 0x10},
              {"PAINTED", 0x04, 0, 20}, {"HOUSES", 0x10}, {")", 0xD4}},
         VERB};
  auto results = [&](std::vector<uint8_t> order) {
    Script script({});
    kt::AaBuilder b;
    build(b, c);
    b.reading(7, 0x38);
    b.finish();
    HM2SW = 1;
    for (uint8_t w : order) {
      CW = w;
      HMRTN020();
    }
    return std::vector<uint8_t>{outcome(3), outcome(7)};
  };
  std::vector<uint8_t> forward = results({3, 7}), backward = results({7, 3});
  EXPECT_EQ(forward, backward);
  EXPECT_EQ(forward, (std::vector<uint8_t>{VERB, PART}));
}

// ---- hm020_prev_noun_test ------------------------------------------------------------

TEST(Hmrtn020, PrevNounTest) {
  struct Row {
    const char* what;
    uint8_t before_wp;  // POS of the word before WP
    uint8_t header45;
    uint8_t after_cw;  // POS of the word after CW
    uint8_t cw_b6;
    uint8_t result;
  };
  const Row rows[] = {
      {"no noun before WP", 0x20, 0x40, 0x50, B6_ASO, 0},
      {"a noun, the previous predicate with bit 0x40", 0x10, 0x40, 0x10, 0, 1},
      {"a noun, a preposition after an ASO verb", 0x10, 0, 0x50, B6_ASO, 1},
      {"a noun, a preposition after an AINT verb", 0x10, 0, 0x50, B6_AINT, 1},
      {"a noun, a preposition, no ASO or AINT", 0x10, 0, 0x50, B6_ATRAN, 0},
      {"a noun, no preposition after CW", 0x10, 0, 0x10, B6_ASO, 0},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    CW = b.word("USED", 0x04);
    b.word("X", r.after_cw);
    b.word("Y", r.before_wp);
    WP = b.word("Z", 0x04);
    b.word(".", 0xCC);
    b.finish();
    A(CW)[B6] = r.cw_b6;
    A(WORD_ZERO)[B45] = r.header45;
    PREVNOUNSW = 0xAA;
    hm020_prev_noun_test();
    EXPECT_EQ(PREVNOUNSW, r.result) << r.what;
    EXPECT_EQ(WP, 4) << r.what;
  }
}

// ---- real sentences ----------------------------------------------------------------------

constexpr const char* USED_STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "HE"
  B pos=0x70 class=0x70 gn=0x01 pn=0x04
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="EL"
entry "THE"
  B pos=0x3C class=0x3C
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="EL"
entry "HOUSE"
  B pos=0x10 class=0x10 gn=0x01
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="CASA"
entry "USED"
record   # finite verb
  - ls=0x000010 c6=0x01
  B pos=0x04 class=0x04 gn=0x03 pn=0xDC hm=20
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="USO"
record   # past participle
  - ls=0x000011 c6=0x02
  B pos=0x38 class=0x38 hm=20
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="USADO"
)";

TEST(Hmrtn020, RealSentences) {
  kt::RealSentence s("homograph-used", {.stem = USED_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  kt::check_hm_readings(s, "USED", {{"He used the house.", 2, VERB}, {"The used house.", 2, PART}});
}

}  // namespace
