// HMRTN003: noun, finite verb or infinitive for the general noun-or-verb
// words, with emrt103 replaced by scripted answers where the routine asks it.
#include "homograph/ehmrt003.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "hm_real_sentence.h"
#include "hm_sentence.h"
#include "homograph/ehomor.h"
#include "homograph/hmrtn.h"
#include "real_sentence.h"
#include "sem_codes.h"
#include "step_path.h"

namespace {

using Bytes = std::vector<std::pair<unsigned, uint8_t>>;

using W = kt::HmWord;

const W cw{"*", 0};
const W dot{".", 0xCC};

// CW is a noun of routine 3 with a finite-verb reading; cw_bytes go on CW,
// verb_bytes on its verb reading.
struct Case {
  const char* what;
  std::vector<W> words;
  uint8_t pos_after;  // 0x10 noun, 0x04 finite verb, 0x48 infinitive
  const char* path = "";
  Bytes cw_bytes = {};
  Bytes verb_bytes = {};
  const char* cw_text = "WORK";
};

// emrt103's script for one test: called with the number of the call (1 for
// the first); its answer. Null: emrt103 is not expected (answer 0).
std::function<int(int)> script;
int emrt103_calls = 0;
int scripted_emrt103() {
  ++emrt103_calls;
  return script ? script(emrt103_calls) : 0;
}

uint8_t build(const Case& c) {
  kt::AaBuilder b;
  uint8_t at = kt::hm_sentence(b, c.words, {c.cw_text, 0x10, 3, {0x04}});
  for (auto [byte, v] : c.cw_bytes) A(at)[byte] = v;
  for (auto [byte, v] : c.verb_bytes) A(A(at)[B55])[byte] = v;
  return at;
}

struct Fixture : ::testing::Test {
  HmRoutine saved = emrt103_call;
  char saved_doc = document_type;
  void SetUp() override {
    emrt103_call = scripted_emrt103;
    emrt103_calls = 0;
    script = nullptr;
    document_type = 'M';  // the sentence-start test stays out of the way
  }
  void TearDown() override {
    emrt103_call = saved;
    document_type = saved_doc;
    script = nullptr;
    kt::StepPath::stop();
  }
  uint8_t run(const Case& c) {
    uint8_t at = build(c);
    run_at(at);
    return at;
  }
  // The second walk's run for the CW at, with the path recorded.
  static void run_at(uint8_t at) {
    HM2SW = 1;
    CW = at;
    kt::StepPath::start("HMRTN003", hmrtn003_label);
    HMRTN003();
    kt::StepPath::stop();
  }
  void check(const Case& c) {
    uint8_t at = run(c);
    EXPECT_EQ(A(at)[POS], c.pos_after) << c.what << ": " << kt::StepPath::text();
    EXPECT_TRUE(kt::StepPath::passes(c.path)) << c.what << ": " << kt::StepPath::text();
  }
};

using Hmrtn003 = Fixture;

TEST_F(Hmrtn003, FirstWalkAndEntry) {
  Case c{"first walk", {{"THE", 0x3C}, cw, dot}, 0x10};
  uint8_t at = build(c);
  HM2SW = 0;
  CW = at;
  A(at)[POS] = 0x10;
  HMRTN003();
  EXPECT_EQ(A(at)[POS], 0x10);
  EXPECT_TRUE(A(at)[B53] & B53_RESOLVED);

  check({"CVB on CW", {{"THE", 0x3C}, cw, dot}, 0x48, "E3 INF", {{B12, B12_CVB}}});
  check({"a question mark on the word after CW", {{"THE", 0x3C}, cw, {"X", 0x10, 0, {{B50, B50_QUEST}}}, dot},
         0x10, "E4 NOUN"});
}

TEST_F(Hmrtn003, LeftSide) {
  const W help{"HELP", 0x04, 0x04}, they{"THEY", 0x70}, go{"GO", 0x48};
  const Bytes of_noun_b10 = {{B10, 0x04}};
  const Case cases[] = {
      {"after a modal", {they, {"MUST", 0x08}, cw, dot}, 0x48, "Row4 Row5 INF"},
      {"after TO", {{"TO", 0xA8}, cw, dot}, 0x48, "Row5 INF"},
      {"after a word of BPQ 0x08", {{"DID", 0x04, 0x08}, cw, dot}, 0x48, "Row6 INF"},
      {"after an article", {{"THE", 0x3C}, cw, dot}, 0x10, "Row3 NOUN"},
      {"after a subject pronoun", {they, cw, dot}, 0x04, "Row7 Row8 VERB"},
      {"HELP + CW + OF", {they, help, cw, {"OF", 0x50}, {"IT", 0x74, 0x75}, dot}, 0x10,
       "Row12 TestHELP NOUN", of_noun_b10},
      {"HELP + CW + TO + an infinitive", {they, help, cw, {"TO", 0x50}, go, dot}, 0x10,
       "TestHELP NOUN", of_noun_b10},
      {"HELP + CW + TO + a finite verb, CW of BPQ 0x04",
       {they, help, cw, {"TO", 0x50}, {"RUNS", 0x04, 0x04, {{B2, 0x24}}}, dot}, 0x48, "TestHELP INF",
       {{B10, 0x04}, {BPQ, 0x04}}},
      {"HELP + CW + a noun without a preposition, CW of BPQ 0x10",
       {they, help, cw, {"DOGS", 0x10}, dot}, 0x10, "TestHELP NOUN"},
      {"HELP + CW + an article", {they, help, cw, {"THE", 0x3C}, dot}, 0x48, "TestHELP INF"},
      {"a verb other than HELP", {they, {"SAW", 0x04, 0x04}, cw, dot}, 0x10, "TestHELP NOUN"},
      {"MARCH capitalised before a lower-case word",
       {{"JOHN", 0x10}, cw, {"HOME", 0x10}, dot}, 0x10, "Row11 NOUN", {{B105, B105_CAPITAL}}, {},
       "MARCH"},
      {"WHO + CW", {{"MEN", 0x10}, {"WHO", 0x7C, 0x7C}, cw, {"HERE", 0x30}, dot}, 0x04, "TestWH VERB"},
      {"WHOM + CW", {{"MEN", 0x10}, {"WHOM", 0x7C, 0x7C}, cw, {"HERE", 0x30}, dot}, 0x10,
       "TestWH NOUN"},
      {"a modal after CW after WHO", {{"MEN", 0x10}, {"WHO", 0x7C, 0x7C}, cw, {"CAN", 0x08}, dot},
       0x10, "TestWH NOUN"},
      {"WHO after a preposition after a comma", {{",", 0x60}, {"TO", 0x50}, {"WHO", 0x7C, 0x7C}, cw, dot},
       0x04, "TestWH VERB"},
      {"NEED before BE", {they, cw, {"BE", 0x44}, dot}, 0x04, "TestNEED VERB", {}, {}, "NEED"},
      {"NOR after NEITHER + an infinitive",
       {{"NEITHER", 0x68}, go, {"NOR", 0x68, 0x68}, cw, dot}, 0x48, "TestNOR INF"},
      {"an object pronoun after a verb with GOI and neither GOO nor IOBJ",
       {they, {"LET", 0x04, 0x04, {{B6, B6_GOI}}}, {"HIM", 0x74}, cw, dot}, 0x48, "ObjectStep INF"},
      {"an object pronoun after a verb without GOI", {they, {"SAW", 0x04}, {"HIM", 0x74}, cw, dot},
       0x10, "Row22 Row23 NOUN"},
  };
  for (const Case& c : cases) check(c);
}

// Test ADJ, step 3: the conjunction that opens the sentence is tested only
// once the scan has passed a finite verb or modal.
TEST_F(Hmrtn003, AdjectiveBeforeCwAndTheOpeningConjunction) {
  const W if_{"IF", 0x5C}, very{"VERY", 0x30}, large{"LARGE", 0x20};
  const Case cases[] = {
      {"no verb before the adjective", {if_, very, large, cw, {"THE", 0x3C}, {"DOG", 0x10}, dot}, 0x10,
       "Row9 TestADJ NOUN"},
      {"no verb and nothing after CW", {if_, very, large, cw, dot}, 0x10, "Row9 TestADJ NOUN"},
      {"a comma before the adjective", {if_, {"IT", 0x70}, {"IS", 0x40, 0x04}, {",", 0x60}, large, cw, dot},
       0x10, "Row9 TestADJ NOUN"},
      {"a verb, then a conjunction after a word", {{"SO", 0x30}, if_, {"IT", 0x70}, {"IS", 0x40, 0x04}, large, cw,
       dot}, 0x10, "Row9 TestADJ NOUN"},
  };
  for (const Case& c : cases) {
    check(c);
    EXPECT_EQ(emrt103_calls, 0) << c.what;
    emrt103_calls = 0;
  }
  // IF IT IS VERY LARGE *WORK .: the verb IS is passed, IF opens the
  // sentence and no verb follows CW: the clause test.
  run({"a verb, then the opening conjunction", {if_, {"IT", 0x70}, {"IS", 0x40, 0x04}, very, large, cw, dot}, 0});
  EXPECT_TRUE(kt::StepPath::passes("TestADJ C1")) << kt::StepPath::text();
}

// The tests ING, PRON and ADV and the number test, on the word before CW.
TEST_F(Hmrtn003, IngPronounAdverbAndNumberTests) {
  const W the{"THE", 0x3C}, dogs{"DOGS", 0x10}, running{"RUNNING", 0x4C}, he{"HE", 0x70};
  const W soon{"SOON", 0x30}, saw{"SAW", 0x04, 0x04};
  const Case cases[] = {
      {"-ING after a noun", {the, dogs, running, cw, dot}, 0x10, "Row16 TestING NOUN"},
      {"-ING after an article", {the, running, cw, dot}, 0x10, "TestING NOUN"},
      {"-ING after a verb", {saw, running, cw, dot}, 0x10, "TestING NOUN"},
      {"-ING after an article after a coordinator", {{"CATS", 0x10}, {"AND", 0x64}, the, running, cw, dot}, 0x10,
       "TestING PhraseScan"},
      {"a pronoun first", {{"THIS", 0x24}, cw, dot}, 0x04, "Row14 TestPRON VERB"},
      {"a pronoun after a modal", {{"WE", 0x70}, {"CAN", 0x08}, {"ALL", 0x24}, cw, dot}, 0x48, "TestPRON INF"},
      {"a plural pronoun after a noun", {{"MEN", 0x10}, {"THESE", 0x24, 0, {{B4, B4_PLURAL}}}, cw, dot}, 0x04,
       "TestPRON VERB"},
      {"a pronoun after a verb with GOI", {he, {"LET", 0x04, 0x04, {{B6, B6_GOI}}}, {"THEM", 0x78}, cw, dot}, 0x48,
       "Row22 TestPRON ObjectStep INF"},
      {"another pronoun after a verb", {he, saw, {"IT", 0x24}, cw, dot}, 0x10, "TestPRON NounTest"},
      {"an adverb after a modal", {he, {"WILL", 0x08}, soon, cw, dot}, 0x48, "Row15 TestADV INF"},
      {"an adverb after a finite verb", {he, saw, soon, cw, dot}, 0x10, "TestADV NOUN"},
      {"ONLY after NEED, an article next", {he, {"NEED", 0x04, 0x04}, {"ONLY", 0x30}, cw, the, dogs}, 0x48,
       "TestADV INF"},
      {"an adverb of no verb class: the rows again", {he, {"ALSO", 0x30}, cw, dot}, 0x04, "TestADV Row1 Row8 VERB"},
      {"a verb adverb after a pronoun: routine 1", {he, {"SOON", 0x30, 0, {{B131, B131_ADVVB}}}, cw, dot}, 0x04,
       "TestADV TO001"},
      {"a number before CW at the end", {the, {"2", 0xA0}, cw, dot}, 0x10, "Row20 Num1 NOUN"},
      {"a number after a verb", {he, saw, {"2", 0xA0}, cw, {"MEN", 0x10}}, 0x10, "Num1 Num5 NOUN"},
      {"a number after a comma before a comma", {he, {",", 0x60}, {"2", 0xA0}, cw, {",", 0x60}, dot}, 0x04,
       "Num5 Num6 VERB", {}, {{B6, B6_ATRAN}}},
      {"a number after an adverb before a noun: the adverb is passed", {he, soon, {"2", 0xA0}, cw, {"MEN", 0x10}, dot},
       0x04, "Num7 Num8 Num5 Num6 Num7 Num8 GovNP"},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(Hmrtn003, ModalWithCvbBeforeTheQuestionVerb) {
  // The modal opens a question whose verb stands after CW: CW is a noun,
  // or goes to routine 38 for HMNUM 5.
  int r38 = 0;
  static int* calls = nullptr;
  calls = &r38;
  HmRoutine old = homograph_routine_replace(38, [] {
    ++*calls;
    return 0;
  });
  Case c{"CVB modal", {{"CAN", 0x08, 0x08, {{B12, B12_CVB}}}, cw, {"GO", 0x48}, dot}, 0x10, "Row1 NOUN"};
  uint8_t at = build(c);
  A(WORD_ZERO)[B49] = static_cast<uint8_t>(at + 1);
  HM2SW = 1;
  CW = at;
  HMRTN003();
  EXPECT_EQ(A(at)[POS], 0x10);
  A(at)[HMNUM] = 5;
  A(at)[B53] = 0;
  CW = at;
  HMRTN003();
  EXPECT_EQ(r38, 1);
  A(WORD_ZERO)[B49] = 0;  // the question verb not after CW: the infinitive
  CW = at;
  HMRTN003();
  EXPECT_EQ(A(at)[POS], 0x48);
  homograph_routine_replace(38, old);
}

TEST_F(Hmrtn003, PhraseAndGovernment) {
  const W the{"THE", 0x3C}, big_ball{"BALL", 0x10, 0, {{B4, B4_SINGULAR}}};
  const Bytes concrete = {{B4, B4_SINGULAR}, {B11, B11_CON}};
  const Case cases[] = {
      {"BETWEEN before the noun phrase", {{"BETWEEN", 0x50}, the, {"DOG", 0x10, 0, concrete}, cw, dot},
       0x10, "NounTest PhraseScan Phrase1 NOUN"},
      {"BETWEEN with a noun joined by a BPQ 0x65 word",
       {{"BETWEEN", 0x50}, the, {"CAT", 0x10}, {"AND", 0x64, 0x65}, {"DOG", 0x10, 0, concrete}, cw, dot},
       0x10, "Phrase1 PrepStep"},
      {"a plural noun, the transitive branch, an article after CW",
       {the, {"DOGS", 0x10, 0, {{B4, B4_PLURAL}}}, cw, the, big_ball, dot}, 0x04,
       "NounTest PluralStep GovNP G1 T1 T2 T3 T4 VERB", {}, {{B6, B6_ATRAN}}},
  };
  for (const Case& c : cases) check(c);

  // A causative verb before the noun phrase governs CW.
  for (const char* verb : {"LET", "HELP", "MAKE", "MADE"}) {
    Case c{verb, {{"WE", 0x70}, {verb, 0x04, 0x04}, the, {"DOG", 0x10, 0, concrete}, cw,
                  {"HERE", 0x30}, dot},
           0x48, "NounTest PhraseScan Phrase1 WordStep WordStepVerb INF"};
    check(c);
    EXPECT_EQ(SGNOUNSW, 1) << verb;
    EXPECT_EQ(NOTCAUSSW, 0) << verb;
  }
  Case other{"SEE", {{"WE", 0x70}, {"SEE", 0x04, 0x04}, the, {"DOG", 0x10, 0, concrete}, cw,
                     {"HERE", 0x30}, dot},
             0x10, "WordStepVerb NOUN"};
  check(other);
  EXPECT_EQ(NOTCAUSSW, 1);
}

TEST_F(Hmrtn003, CausativeTestKeepsWp) {
  Case c{"", {{"WE", 0x70}, {"LET", 0x04, 0x04}, {"DOG", 0x10, 0, {{B11, B11_CON}}}, cw, {"HERE", 0x30}, dot},
         0};
  uint8_t at = build(c);
  CW = at;
  WA = at - 1;
  WB = at + 1;
  NPSW = 0;
  WP = 2;  // LET
  EXPECT_EQ(hm003_causative_test(), 0);
  EXPECT_EQ(WP, 2);
  EXPECT_EQ(WPSAVE, 2);
  A(at + 1)[POS] = 0xCC;  // end punctuation after a noun CW: not causative
  WB = at + 1;
  EXPECT_EQ(hm003_causative_test(), 1);
  EXPECT_EQ(WP, 2);
  A(3)[POS] = 0x60;  // a comma between the verb and CW
  A(at + 1)[POS] = 0x30;
  EXPECT_EQ(hm003_causative_test(), 1);
}

TEST_F(Hmrtn003, DocumentTypeDecision) {
  // After a clause separator, a number after CW: the document type decides.
  for (char type : {'A', 'J', 'M', 'P', 'R', 'X', 'U', 'C', 'S'}) {
    document_type = type;
    Case c{"", {{"NOTE", 0x10}, {";", 0xC4}, cw, {"5", POS_NUM}, dot}, 0, "Row12 StartTest DocType"};
    uint8_t at = run(c);
    bool noun_types = type == 'A' || type == 'J' || type == 'M' || type == 'P' || type == 'R';
    EXPECT_EQ(A(at)[POS], noun_types ? 0x10 : 0x04) << type;
    EXPECT_TRUE(kt::StepPath::passes(c.path)) << type << ": " << kt::StepPath::text();
  }
}

TEST_F(Hmrtn003, AgreementStepOfTheLeftScan) {
  // IN opens the sentence; BEEN sends the rows to row 31 and the left scan,
  // which looks right of CW for the clause's verb.
  const W in{"IN", 0x50}, time{"TIME", 0x10}, been{"BEEN", 0x88};
  const W runs{"RUNS", 0x04, 0x04};
  struct Row {
    const char* what;
    std::vector<W> after;
    bool cw_verbs, v_verbs;
    uint8_t cw_bpq;
    uint8_t pos_after;
  };
  const Row rows[] = {
      {"CW without VERBS", {runs}, false, false, 0x10, 0x10},
      {"CW with VERBS, the verb without", {runs}, true, false, 0x10, 0x04},
      {"both with VERBS", {runs}, true, true, 0x10, 0x10},
      {"both with VERBS, CW of BPQ 0x04", {runs}, true, true, 0x04, 0x04},
      {"after a plural number, a verb without B2 0x20",
       {{"2", POS_NUM, 0, {{B4, B4_PLURAL}}}, runs}, false, false, 0x10, 0x10},
  };
  for (const Row& r : rows) {
    std::vector<W> words{in, time, been, cw};
    words.insert(words.end(), r.after.begin(), r.after.end());
    words.push_back(dot);
    Case c{r.what, words, r.pos_after, "Row31 L1 L1Scan L1b L2 L3 L4 L4Scan Agree"};
    kt::AaBuilder b;
    uint8_t at = kt::hm_sentence(b, c.words, {"WORK", 0x10, 3, {0x04}});
    A(at)[BPQ] = r.cw_bpq;
    if (r.cw_verbs) Set_cat(at, cat::VERBS);
    uint8_t v = static_cast<uint8_t>(at + r.after.size());
    if (r.v_verbs) Set_cat(v, cat::VERBS);
    HM2SW = 1;
    CW = at;
    kt::StepPath::start("HMRTN003", hmrtn003_label);
    HMRTN003();
    kt::StepPath::stop();
    EXPECT_EQ(A(at)[POS], r.pos_after) << r.what << ": " << kt::StepPath::text();
    EXPECT_TRUE(kt::StepPath::passes(c.path)) << r.what << ": " << kt::StepPath::text();
  }
}

TEST_F(Hmrtn003, VerbCheckAfterARelative) {
  // A plural noun before CW, a modal after it: the verb check.
  const W who{"WHO", 0x7C, 0x7C}, dogs{"DOGS", 0x10, 0, {{B4, B4_PLURAL}}}, can{"CAN", 0x08};
  const Case cases[] = {
      {"a relative, nothing after the modal", {{"PEOPLE", 0x10}, who, dogs, cw, can, {"GO", 0x48}, dot},
       0x04, "G7 VerbCheck VERB"},
      {"a finite verb after", {{"PEOPLE", 0x10}, who, dogs, cw, can, {"GO", 0x48}, {"RUNS", 0x04, 0x04}, dot},
       0x10, "G7 VerbCheck NOUN"},
      {"a finite verb before the relative",
       {{"SAW", 0x04, 0x04}, {"PEOPLE", 0x10}, who, dogs, cw, can, {"GO", 0x48}, dot}, 0x10,
       "VerbCheck NOUN"},
      {"no relative", {{"PEOPLE", 0x10}, dogs, cw, can, {"GO", 0x48}, dot}, 0x10, "VerbCheck NOUN"},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(Hmrtn003, CommaRuleOfTheForwardScanWithASingularNoun) {
  // HOUSE (singular) starts the phrase scan; the noun before IN sends the
  // government test to the governing-word scan and from the first word to
  // the forward verb scan, which meets the comma after CW.
  const W dogs{"DOGS", 0x10, 0, {{B4, B4_PLURAL}}}, in{"IN", 0x50}, the{"THE", 0x3C};
  const W house{"HOUSE", 0x10, 0, {{B4, B4_SINGULAR}}}, comma{",", 0x60};
  const Case cases[] = {
      {"a coordinator after the comma: the scan goes on after it",
       {dogs, in, the, house, cw, comma, {"AND", 0x64}, {"CATS", 0x10}, {"RUN", 0x04, 0x04}, dot}, 0x10,
       "Gws2 Fwd FwdScan F3 FwdScan F5 VerbCheck NOUN"},
      {"no coordinator after the comma",
       {dogs, in, the, house, cw, comma, {"CATS", 0x10}, {"RUN", 0x04, 0x04}, dot}, 0x04, "F3 F2 VERB"},
      {"a later comma: the scan goes on",
       {dogs, in, the, house, cw, comma, {"AND", 0x64}, {"BIG", 0x20}, comma, {"CATS", 0x10},
        {"RUN", 0x04, 0x04}, dot},
       0x10, "F3 FwdScan F3 FwdScan F5 VerbCheck NOUN"},
  };
  for (const Case& c : cases) {
    check(c);
    EXPECT_EQ(SGNOUNSW, 1) << c.what;
    EXPECT_EQ(CMSW, 1) << c.what;
  }
}

// ---- emrt103 ---------------------------------------------------------------

struct Seen {
  uint8_t emrtb, emrta, wp, swa;
};
std::vector<Seen> seen;
void see() { seen.push_back({EMRTBSW, EMRTASW, WP, SWA}); }

TEST_F(Hmrtn003, VerbNextCallWithWpOnCwOrOnWb) {
  seen.clear();
  script = [](int) {
    see();
    return 0;
  };
  // A noun with QUAN before CW: the verb-next call, WP on CW.
  Case quan{"", {{"THE", 0x3C}, {"PEOPLE", 0x10, 0, {{B4, B4_NUMBER}, {B11, B11_QUAN}}}, cw, {"HERE", 0x30}, dot},
            0x10, "G6 VerbNext Call103 DONE"};
  uint8_t at = run(quan);
  EXPECT_TRUE(kt::StepPath::passes(quan.path)) << kt::StepPath::text();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].emrtb, 1);
  EXPECT_EQ(seen[0].emrta, 0);
  EXPECT_EQ(seen[0].wp, at);
  EXPECT_FALSE(A(at)[B53] & B53_RESOLVED);  // emrt103 answered 0 without a choice

  // After a date, a finite verb of routine 3 after CW: C8, WP on WB.
  seen.clear();
  Case c8{"", {{"1999", 0xC0}, cw, {"WORKS", 0x04, 0x04, {{HMNUM, 3}}}, dot}, 0x10,
          "Row31 StartTest Obj1 P1 P4 P5 RightTest C6 C8 VerbNextWB Call103"};
  at = run(c8);
  EXPECT_TRUE(kt::StepPath::passes(c8.path)) << kt::StepPath::text();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].emrtb, 1);
  EXPECT_EQ(seen[0].wp, at + 1);
}

TEST_F(Hmrtn003, RepeatRunDispatch) {
  // AND before CW sends the word to emrt103 plainly; its answer 1 sets the
  // pointers for the repeat, whose dispatch is checked; the second answer is
  // 0.
  struct Row {
    const char* what;
    void (*set)(uint8_t cw);
    const char* path;
  };
  static uint8_t at_cw;
  const Row rows[] = {
      {"CLAUSESW set", [](uint8_t) { CLAUSESW = 1; }, "Call103 E1 E2 C1"},
      {"WA a noun, WP a comma", [](uint8_t c) {
         WA = c - 2;  // DOGS
         WP = c + 2;  // the comma
       }, "Call103 E1 E2 Row1"},
      {"WA a noun, WP no comma", [](uint8_t c) {
         WA = c - 2;
         WP = c;
       }, "Call103 E1 E2 NounTest"},
      {"WA no noun, WC an adjective", [](uint8_t c) {
         WA = c - 1;
         WC = c - 3;  // BIG
       }, "Call103 E1 E2 StartTest"},
      {"otherwise", [](uint8_t c) {
         WA = c - 1;
         WC = c - 2;
       }, "Call103 E1 E2 Row1"},
  };
  for (const Row& r : rows) {
    static void (*set)(uint8_t);
    set = r.set;
    seen.clear();
    emrt103_calls = 0;
    script = [](int n) {
      see();
      if (n > 1) return 0;
      SGNOUNSW = 1;  // a switch of the first run, kept on the repeat
      set(at_cw);
      return 1;
    };
    Case c{r.what, {{"BIG", 0x20}, {"DOGS", 0x10, 0, {{B4, B4_PLURAL}}}, {"AND", 0x64}, cw, {"HERE", 0x30}, {",", 0x60}, dot},
           0};
    uint8_t at = build(c);
    at_cw = at;
    run_at(at);
    EXPECT_TRUE(kt::StepPath::passes(r.path)) << r.what << ": " << kt::StepPath::text();
    EXPECT_EQ(SWA, 1) << r.what;
    EXPECT_EQ(SGNOUNSW, 1) << r.what;
    ASSERT_GE(seen.size(), 1u);
    EXPECT_EQ(seen[0].swa, 0) << r.what;
  }
}

// The clause test, reached on the repeat that emrt103 asks for with
// CLAUSESW set: a coordinator after CW (C3), or with the header's verb bit
// the scan of the words after CW (C4).
TEST_F(Hmrtn003, ClauseTestAfterTheRepeat) {
  const W the{"THE", 0x3C}, ball{"BALL", 0x10}, and_{"AND", 0x64};
  struct Row {
    const char* what;
    std::vector<W> after;  // the words after CW
    uint8_t b45;
    uint8_t pos_after;
    const char* path;
  };
  const Row rows[] = {
      {"a coordinator and a verb of routine 1", {the, ball, and_, {"RUNS", 0x04, 0x04, {{HMNUM, 1}}}, dot}, 0, 0x04,
       "E2 C1 C2 C3 VERB"},
      {"a coordinator, a singular noun and a plural verb", {the, ball, and_, {"MAN", 0x10}, {"RUN", 0x04, 0x04}, dot},
       0, 0x10, "C2 C3 NOUN"},
      {"no coordinator after CW, not at a sentence's start: emrt103 on WB", {the, ball, dot}, 0, 0x10,
       "C2 C2b C6 VerbNext Call103"},
      {"the header's verb bit, a modal after CW", {the, ball, {"CAN", 0x08}, dot}, 0x10, 0x10, "C1 C4 C4Scan NOUN"},
      {"the same, a finite verb", {the, ball, {"RUNS", 0x04, 0x04}, dot}, 0x10, 0x10, "C4Scan C4v NOUN"},
      {"the same, a finite verb after a preposition, no sentence start", {the, ball, {"IN", 0x50},
       {"RUNS", 0x04, 0x04}, dot}, 0x10, 0x04, "C4v C4Scan C5 VERB"},
  };
  for (const Row& r : rows) {
    script = [](int n) {
      if (n > 1) return 0;
      CLAUSESW = 1;
      return 1;
    };
    emrt103_calls = 0;
    std::vector<W> words{{"WE", 0x70}, and_, cw};
    words.insert(words.end(), r.after.begin(), r.after.end());
    uint8_t at = build({r.what, words, 0});
    word_zero()[B45] = r.b45;
    run_at(at);
    EXPECT_EQ(A(at)[POS], r.pos_after) << r.what << ": " << kt::StepPath::text();
    EXPECT_TRUE(kt::StepPath::passes(r.path)) << r.what << ": " << kt::StepPath::text();
  }
}

// The transitive branch (T1 to T9), the governing-word scan (Gws3) and the
// forward verb scan after a coordinator (F4 to F9).
TEST_F(Hmrtn003, TransitiveBranchAndTheForwardScan) {
  const W the{"THE", 0x3C}, he{"HE", 0x70}, saw{"SAW", 0x04, 0x04};
  const W dogs{"DOGS", 0x10, 0, {{B4, B4_PLURAL}}}, ball{"BALL", 0x10, 0, {{B4, B4_SINGULAR}}};
  const W in{"IN", 0x50}, house{"HOUSE", 0x10, 0, {{B4, B4_SINGULAR}}}, and_{"AND", 0x64};
  const Bytes atran = {{B6, B6_ATRAN}};
  const Case cases[] = {
      {"a plural noun after an article, at the end", {the, dogs, cw, dot}, 0x10, "G1 T1 T5 T5Scan T9 NOUN", {}, atran},
      {"a plural noun after a verb, at the end", {he, saw, dogs, cw, dot}, 0x10, "T1 T5 T5Scan NOUN", {}, atran},
      {"YOU after a conjunction, at the end", {{"IF", 0x5C}, {"YOU", 0x24}, cw, dot}, 0x04,
       "GovNP G1 T1 T5 T5Scan T9 VERB", {}, atran},
      {"a plural noun first, an adverb after CW", {dogs, cw, {"SOON", 0x30}, dot}, 0x04, "T1 T2 T6 VERB", {}, atran},
      {"a plural noun after an article, an adverb after CW", {the, dogs, cw, {"SOON", 0x30}, dot}, 0x04,
       "T3 TStart T7 Gws1", {}, atran},
      {"a verb before the plural noun", {he, saw, dogs, cw, the, ball, dot}, 0x10, "Gws2 GwsScan Gws3 NOUN"},
      {"a coordinated noun after a verb", {he, saw, {"CATS", 0x10}, and_, dogs, cw, the, ball, dot}, 0x04,
       "GwsScan Gws3 Gws5"},
      {"a coordinator later, a singular noun and a plural verb",
       {dogs, in, the, house, cw, {"FAST", 0x30}, and_, ball, {"RUN", 0x04, 0x04, {{B2, 0x04}}}, dot}, 0x10,
       "FwdScan F4 NOUN"},
      {"the same with a verb of no plural", {dogs, in, the, house, cw, {"FAST", 0x30}, and_, ball, saw, dot}, 0x04,
       "F4 F2 VERB"},
      {"a coordinator right after CW, a plural noun and verb",
       {dogs, in, the, house, cw, and_, dogs, {"RUN", 0x04, 0x04, {{B2, 0x04}}}, dot}, 0x10, "F4 F6 F7 F8 F9 NOUN"},
      {"the same, no verb after", {dogs, in, the, house, cw, and_, dogs, dot}, 0x10, "F4 F6 NOUN"},
      {"the same, a future verb", {dogs, in, the, house, cw, and_, dogs, {"RUN", 0x04, 0x04, {{B3, B3_FUT}}}, dot},
       0x10, "F6 F7 NOUN"},
      {"the same, an adverb and a verb", {dogs, in, the, house, cw, and_, {"SOON", 0x30}, {"RUN", 0x04, 0x04}, dot},
       0x04, "F6 F7 F8 VERB"},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(Hmrtn003, RepeatKeepsTheVerbNextSwitchAndTakesInfsw) {
  // The first answer asks for a repeat with INFSW set and WA on the plural
  // noun: the transitive branch then gives the infinitive.
  seen.clear();
  static uint8_t dogs;
  script = [](int n) {
    see();
    if (n > 1) return 0;
    INFSW = 1;
    EMRTBSW = 1;
    WA = dogs;
    WC = dogs - 1;
    WP = CW;
    return 1;
  };
  Case c{"", {{"THE", 0x3C}, {"DOGS", 0x10, 0, {{B4, B4_PLURAL}}}, {"AND", 0x64}, cw, {"THE", 0x3C}, {"BALL", 0x10}, dot},
         0x48, "Row12 Call103 E1 E2 NounTest PluralStep GovNP G1 T1 T2 T3 T4 INF", {}, {{B6, B6_ATRAN}}};
  dogs = 2;
  check(c);
  EXPECT_EQ(emrt103_calls, 1);
  EXPECT_EQ(EMRTBSW, 1);
  EXPECT_EQ(SWA, 1);
}

TEST_F(Hmrtn003, RepeatsAreCapped) {
  script = [](int) { return 1; };
  kt::TraceFile trace;
  Case c{"", {{"DOGS", 0x10}, {"AND", 0x64}, cw, dot}, 0x10};
  uint8_t at = run(c);
  EXPECT_EQ(emrt103_calls, static_cast<int>(HMRTN003_REPEATS) + 1);
  EXPECT_EQ(A(at)[POS], 0x10);
  EXPECT_FALSE(A(at)[B53] & B53_RESOLVED);
  EXPECT_TRUE(trace.has("HMRTN003 stops after 16 repeats\n")) << trace.text();
}

// ---- end to end ------------------------------------------------------------

constexpr const char* WORK_STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "YOU"
  B pos=0x70 class=0x70 gn=0x03 pn=0x48
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="TU"
entry "MUST"
  B pos=0x08 class=0x08
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="DEBER"
entry "THE"
  B pos=0x3C class=0x3C
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="EL"
entry "WORK"
record   # noun
  - ls=0x000010 c6=0x01
  B pos=0x10 class=0x10 gn=0x01 hm=3
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="TRABAJO"
record   # verb
  - ls=0x000011 c6=0x02
  B pos=0x04 class=0x04 gn=0x03 pn=0xFC hm=3
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="TRABAJAR"
)";

TEST(Hmrtn003Real, WorkAfterAModalAndAfterAnArticle) {
  kt::RealSentence s("homograph-work", {.stem = WORK_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  kt::check_hm_readings(s, "WORK", {{"You must work.", 3, 0x48}, {"The work.", 2, 0x10}});
}

}  // namespace

namespace {

// A noun subject, the verb reading of CW agreeing with it, and the end of
// the sentence, a comma, a conjunction or an object after CW: the verb, the
// infinitive after an inverted modal; with the sample dictionary as shipped
// and with DRINK's readings in the other order, twice over (the second time
// word zero holds what the sentences before left in it, as in a run). In
// either order the question pass marks DRINK, a verb that may take an object
// or none, as the verb of the inverted DID and routine 3 takes the
// infinitive at once.
TEST(Hmrtn003Sample, NounSubjectAndItsVerb) {
  kt::check_sample_rows(
      "hm003-sample", {"DRINK"}, "HMRTN003", hmrtn003_label,
      {
          {"The dogs drink.", 3, "DRINK", 0x04, "T5Scan T9 Subject VERB"},
          {"The girls drink.", 3, "DRINK", 0x04, "T9 Subject VERB"},
          {"Dogs drink water.", 2, "DRINK", 0x04, "T6 Subject VERB"},
          {"The man and the woman drink.", 6, "DRINK", 0x04, "NounTest GovNP T5 T9 Subject VERB"},
          {"The dogs drink in the garden.", 3, "DRINK", 0x04, "T5 T9 Subject VERB"},
          {"The dogs drink, and the cats sleep.", 3, "DRINK", 0x04, "TStart T7 Subject VERB"},
          {"The man sleeps and the dogs drink.", 7, "DRINK", 0x04, "T5Scan Subject VERB"},
          {"Did the dogs drink water?", 4, "DRINK", 0x48, "E3 INF"},
          {"Did the dogs drink?", 4, "DRINK", 0x48, "E3 INF"},
          // The word before the noun group is a verb: no subject, the noun.
          {"He gives the dogs drink.", 5, "DRINK", 0x10, "NOUN"},
      },
      2);
}

}  // namespace
