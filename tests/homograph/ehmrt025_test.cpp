// HMRTN025: plural noun, finite verb or infinitive for the -S forms, with
// emrt102 replaced by scripted answers where the routine asks it.
#include "homograph/ehmrt025.h"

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
#include "homograph/hmrtn.h"
#include "real_sentence.h"
#include "step_path.h"

namespace {

using W = kt::HmWord;
using Bytes = std::vector<std::pair<unsigned, uint8_t>>;

const W cw{"*", 0};
const W dot{".", 0xCC};

// What became of CW: its POS when resolved, else NONE.
constexpr int NONE = -1;

struct Case {
  const char* what;
  std::vector<W> words;
  int after;  // 0x10 noun, 0x04 verb, 0x48 infinitive, NONE
  const char* path = "";
  Bytes cw_bytes = {};
  Bytes verb_bytes = {};  // on CW's verb reading
  const char* cw_text = "WORKS";
};

// emrt102's script: called with the number of the call; its answer.
std::function<int(int)> script;
int calls = 0;
struct Seen {
  uint8_t a, b, wp, swa;
};
std::vector<Seen> seen;
int scripted_emrt102() {
  ++calls;
  seen.push_back({E102ASW, E102BSW, WP, SWA});
  return script ? script(calls) : 0;
}

uint8_t build(const Case& c) {
  kt::AaBuilder b;
  uint8_t at = kt::hm_sentence(b, c.words, {c.cw_text, 0x10, 25, {0x04}});
  A(at)[B4] = B4_PLURAL;
  for (auto [byte, v] : c.cw_bytes) A(at)[byte] = v;
  for (auto [byte, v] : c.verb_bytes) A(A(at)[B55])[byte] = v;
  return at;
}

struct Hmrtn025 : ::testing::Test {
  HmRoutine saved = emrt102_call;
  char doc = document_type;
  void SetUp() override {
    emrt102_call = scripted_emrt102;
    script = nullptr;
    calls = 0;
    seen.clear();
    document_type = 'M';  // the sentence-start test stays out of the way
  }
  void TearDown() override {
    emrt102_call = saved;
    document_type = doc;
    script = nullptr;
    kt::StepPath::stop();
    kt::StepPath::on_label = nullptr;
  }
  int run(const Case& c, uint8_t walk = 1) {
    uint8_t at = build(c);
    HM2SW = walk;
    CW = at;
    kt::StepPath::start("HMRTN025", hmrtn025_label);
    HMRTN025();
    kt::StepPath::stop();
    return A(at)[B53] & B53_RESOLVED ? A(at)[POS] : NONE;
  }
  void check(const Case& c) {
    EXPECT_EQ(run(c), c.after) << c.what << ": " << kt::StepPath::text();
    EXPECT_TRUE(kt::StepPath::passes(c.path)) << c.what << ": " << kt::StepPath::text();
  }
};

TEST_F(Hmrtn025, FirstWalk) {
  Case c{"", {{"THE", 0x3C}, cw, dot}, 0x10};
  EXPECT_EQ(run(c, 0), 0x10);
  Case setvb{"", {{"THE", 0x3C}, cw, dot}, 0x04, "", {{B54, B54_SETVB}}};
  EXPECT_EQ(run(setvb, 0), 0x04);
}

TEST_F(Hmrtn025, EntryAndTheWordBefore) {
  const W he{"HE", 0x70}, must{"MUST", 0x08}, quote{"\"", 0xC8};
  const Case cases[] = {
      {"after a modal, a word not ending in S", {he, must, cw, dot}, 0x48, "S6 INF", {}, {}, "CUT"},
      {"after TO, a word not ending in S", {{"TO", 0xA8}, cw, dot}, 0x48, "S6 INF", {}, {}, "CUT"},
      {"after a modal, a word ending in S goes on", {he, must, cw, dot}, 0x10, "S6 S7 S8 S9 S10 NOUN"},
      {"after THAN and a modal", {{"THAN", 0x6C}, must, cw, dot}, 0x10, "S6 NOUN", {}, {}, "CUT"},
      {"after an article", {{"THE", 0x3C}, cw, dot}, 0x10, "S5 NOUN"},
      {"after a subject pronoun", {he, cw, dot}, 0x04, "S10 VERB"},
      {"after a quotation mark after a subject pronoun", {he, quote, cw, dot}, 0x04, "S7 S8 S9 S10 VERB"},
      {"WHO before CW", {{"MEN", 0x10}, {"WHO", 0x7C, 0x7C}, cw, {"HERE", 0x30}, dot}, 0x04, "S27 VERB"},
      {"WHOM before CW", {{"MEN", 0x10}, {"WHOM", 0x7C, 0x7C}, cw, {"HERE", 0x30}, dot}, 0x10, "S27 NOUN"},
      {"a relative, a modal and BE",
       {{"THINGS", 0x10}, {"WHICH", 0x7C, 0x7C}, cw, {"CAN", 0x08, 0x08, {{B2, 0x04}}}, {"BE", 0x44}, dot},
       0x04, "S27 VERB"},
      {"a relative, a modal and HAVE before a participle of BE",
       {{"THINGS", 0x10}, {"WHICH", 0x7C, 0x7C}, cw, {"CAN", 0x08, 0x08, {{B2, 0x04}}}, {"HAVE", 0x54},
        {"BEEN", 0x88}, dot},
       0x04, "S27 VERB"},
      {"a relative, a modal and HAVE alone",
       {{"THINGS", 0x10}, {"WHICH", 0x7C, 0x7C}, cw, {"CAN", 0x08, 0x08, {{B2, 0x04}}}, {"HAVE", 0x54}, dot},
       NONE, "S27 UNCHANGED"},
      {"an ADVNN adverb before CW is passed over",
       {he, {"ALSO", 0x30, 0x30, {{B131, B131_ADVNN}}}, cw, {"THE", 0x3C}, dot}, 0x04,
       "S10 S11 S12 S20 S24 S28 S10 VERB"},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(Hmrtn025, MeansAtTheEnd) {
  // MEANS as the last word of a sentence without end punctuation, or before
  // a closing code.
  for (bool code : {false, true}) {
    kt::AaBuilder b;
    b.word("BY", 0x50);
    b.word("THE", 0x30);  // not an article here: the test of MEANS comes first
    uint8_t at = b.word("MEANS", 0x10, 0x10);
    A(at)[HMNUM] = 25;
    b.reading(at, 0x04);
    if (code) b.word("$$END", 0xE4, 0xE4);
    b.finish();
    HM2SW = 1;
    CW = at;
    HMRTN025();
    EXPECT_EQ(A(at)[POS], 0x04) << code;
  }
}

TEST_F(Hmrtn025, WbPassesParenthesesCodesAndDates) {
  const W home{"HOME", 0x30};
  struct Row {
    const char* what;
    std::vector<W> words;
  };
  const Row rows[] = {
      {"parentheses", {{"HE", 0x70}, cw, {"(", 0xD0}, {"X", 0x10}, {")", 0xD4}, home, dot}},
      {"a code", {{"HE", 0x70}, cw, {"[1]", 0x10, 0x1F}, home, dot}},
      {"a span of dates", {{"HE", 0x70}, cw, {"1999", 0xC0}, {"-", 0x60}, {"2000", 0xC0}, home, dot}},
  };
  for (const Row& r : rows) {
    static uint8_t wb_at_9;
    wb_at_9 = 0;
    kt::StepPath::on_label = [](const std::string& l) {
      if (l == "S9") wb_at_9 = WB;
    };
    Case c{r.what, r.words, 0x04};
    run(c);
    kt::StepPath::on_label = nullptr;
    uint8_t home_at = static_cast<uint8_t>(r.words.size() - 1);  // words are 1..n, the stop last
    EXPECT_EQ(wb_at_9, home_at) << r.what;
  }
}

TEST_F(Hmrtn025, TransitiveObjectSwitch) {
  const Bytes atran = {{B6, B6_ATRAN}};
  // A relative before CW is the object: the switch is cleared.
  Case rel{"", {{"MEN", 0x10}, {"WHO", 0x7C, 0x7C}, cw, {"OF", 0x50}, dot}, 0x04,
           "S10 S11 S12 S13 S20 S27 VERB", {}, atran};
  check(rel);
  EXPECT_EQ(TRANSOBJSW, 0);
  // No object found before end punctuation: the noun, the switch kept.
  Case none{"", {{"HE", 0x70}, {"SAW", 0x04, 0x04}, {"THE", 0x3C}, {"DOGS", 0x10}, cw, dot}, 0x10,
            "S12 S13 S13_2 S13_4 NOUN", {}, atran};
  check(none);
  EXPECT_EQ(TRANSOBJSW, 1);
  // An article after a noun before CW is the object.
  Case art{"", {{"DOGS", 0x10}, {"THE", 0x3C}, {"BIG", 0x2C}, cw, dot}, NONE, "S13 S20", {}, atran};
  check(art);
  EXPECT_EQ(TRANSOBJSW, 0);
}

TEST_F(Hmrtn025, SentenceStart) {
  const W the{"THE", 0x3C}, dogs{"DOGS", 0x10};
  struct Row {
    const char* what;
    char doc;
    std::vector<W> words;
    int after;
    bool b_call;
  };
  const Row rows[] = {
      {"before an article", 'X', {cw, the, dogs, dot}, 0x04, false},
      {"before an article of routine 83 and a comma", 'X',
       {cw, {"A", 0x3C, 0x3C, {{HMNUM, 83}}}, {",", 0x60}, dot}, 0x10, false},
      {"before a noun in type C", 'C', {cw, dogs, dot}, 0x10, false},
      {"before a noun in type J", 'J', {cw, dogs, dot}, 0x10, false},
      {"before a noun in type M", 'M', {cw, dogs, dot}, 0x10, false},
      {"before a noun in type R", 'R', {cw, dogs, dot}, 0x10, false},
      {"before a noun in type S", 'S', {cw, dogs, dot}, 0x10, false},
      {"before a noun in another type: emrt102 (B)", 'X', {cw, dogs, dot}, NONE, true},
      {"before a noun and OF", 'X', {cw, dogs, {"OF", 0x50}, {"IT", 0x74}, dot}, 0x04, false},
  };
  for (const Row& r : rows) {
    document_type = r.doc;
    seen.clear();
    Case c{r.what, r.words, r.after, "S24 S25"};
    check(c);
    ASSERT_EQ(seen.size(), r.b_call ? 1u : 0u) << r.what;
    if (r.b_call) {
      EXPECT_EQ(seen[0].b, 1) << r.what;
      EXPECT_EQ(seen[0].a, 0) << r.what;
    }
  }
}

TEST_F(Hmrtn025, NumbersAndTheWordsAfterCw) {
  const W john{"JOHN", 0x10}, comma{",", 0x60};
  const W five_both{"5", POS_NUM, 0x1B, {{B4, B4_NUMBER}}}, five{"5", POS_NUM, 0x1B};
  const W and_{"AND", 0x64}, one{"ONE", POS_NUM};
  const W whoever{"WHOEVER", 0x24, 0x24, {{HMNUM, 40}}};
  const Case cases[] = {
      {"ONE after a number with both number bits", {five_both, and_, one, cw, dot}, 0x10, "S35_1 NOUN"},
      {"ONE after a number without them", {five, and_, one, cw, dot}, 0x04, "S35_1 VERB"},
      {"a word ending in EVER before a comma", {john, cw, whoever, comma, {"THE", 0x3C}, dot}, NONE,
       "S35_5 S36 S38 S68 S71 S71_4 S69 Call102A"},
      {"a word of routine 40 not ending in EVER", {john, cw, {"WHICH", 0x24, 0x24, {{HMNUM, 40}}}, comma, dot},
       0x04, "S35_5 VERB"},
      {"OF after CW without B10 0x04", {john, cw, {"OF", 0x50}, dot}, 0x10, "S36 S38 NOUN"},
      {"OF after CW with B10 0x04: emrt102", {john, cw, {"OF", 0x50}, dot}, NONE, "S38 Call102", {{B10, 0x04}}},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(Hmrtn025, AbbreviationsAfterAComma) {
  // E.G or I.E after the comma after CW: emrt102 in its first manner, at
  // once; another word: the scan for a coordinator after it first.
  const W john{"JOHN", 0x10}, comma{",", 0x60};
  for (const char* text : {"E.G", "I.E", "SO"}) {
    seen.clear();
    Case c{text, {john, cw, comma, {text, 0x30}, {"AND", 0x64}, {"RAN", 0x04, 0x04}, dot}, NONE,
           "S71 S71_4 S69 Call102A"};
    check(c);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].a, 1) << text;
    EXPECT_EQ(CMCONJSW, std::string(text) == "SO" ? 1 : 0) << text;
  }
}

TEST_F(Hmrtn025, TwoVerbsComparedByAndres) {
  const W john{"JOHN", 0x10}, and_{"AND", 0x64};
  const Bytes present3 = {{B3, B3_PR}, {B2, 0x24}};
  Case differ{"no tense in common", {john, cw, and_, {"SANG", 0x04, 0x04, {{B3, B3_PA}, {B2, 0x24}}}, dot},
              0x10, "S71 S72 S74 S75 NOUN", {}, present3};
  check(differ);
  EXPECT_EQ(ANDRES, 0);
  Case agree{"tense and person in common", {john, cw, and_, {"SINGS", 0x04, 0x04, present3}, dot}, 0x10,
             "S71 S72 S74 S40", {}, present3};
  run(agree);
  EXPECT_TRUE(kt::StepPath::passes(agree.path)) << kt::StepPath::text();
  EXPECT_EQ(ANDRES, 0x24);
}

TEST_F(Hmrtn025, ClosingParenthesisAfterCw) {
  const W close{")", 0xD4};
  const Case cases[] = {
      {"a relative before", {{"WHICH", 0x7C, 0x7C}, {"MEN", 0x10}, cw, close, dot}, 0x04, "S68_3 VERB"},
      {"a verb before", {{"SAW", 0x04, 0x04}, {"THE", 0x3C}, {"BIG", 0x20}, {"MEN", 0x10}, cw, close, dot},
       0x10, "S68_3 NOUN"},
  };
  for (const Case& c : cases) check(c);
}

// ---- the restart after emrt102 ----------------------------------------------

// JOHN * , E.G ...: the first call is emrt102 (A) from step 69.
Case restart_case() {
  return {"", {{"JOHN", 0x10}, cw, {",", 0x60}, {"E.G", 0x30}, {"THE", 0x3C}, dot}, 0};
}

TEST_F(Hmrtn025, RestartDispatchInItsOrder) {
  struct Row {
    const char* what;
    void (*set)(uint8_t cw);
    const char* path;
  };
  const Row rows[] = {
      {"MOVEDSW before everything", [](uint8_t c) {
         MOVEDSW = LEFTVERBSW = CMCONJSW = 1;
         WP = WB = c + 1;
         WA = c - 1;
       }, "Call102A S1 S2 S3 S10"},
      {"CMCONJSW with WP on WB before LEFTVERBSW", [](uint8_t c) {
         CMCONJSW = LEFTVERBSW = 1;
         WP = WB = c + 1;
       }, "Call102A S1 S2 S3 F41"},
      {"LEFTVERBSW", [](uint8_t c) {
         LEFTVERBSW = 1;
         CMCONJSW = 1;
         WB = c + 1;
         WP = c;  // not WB
       }, "Call102A S1 S2 S3 L40"},
      {"WA and WB commas or coordinators", [](uint8_t c) {
         WB = c + 1;
         WA = c + 1;
       }, "Call102A S1 S2 S3 S71"},
      {"otherwise step 40.6", [](uint8_t c) { WB = c + 1; }, "Call102A S1 S2 S3 S40_6"},
  };
  for (const Row& r : rows) {
    static void (*set)(uint8_t);
    static uint8_t at;
    set = r.set;
    calls = 0;
    seen.clear();
    script = [](int n) {
      if (n > 1) return 0;
      set(at);
      return 1;
    };
    Case c = restart_case();
    at = build(c);
    HM2SW = 1;
    CW = at;
    kt::StepPath::start("HMRTN025", hmrtn025_label);
    HMRTN025();
    kt::StepPath::stop();
    EXPECT_TRUE(kt::StepPath::passes(r.path)) << r.what << ": " << kt::StepPath::text();
    EXPECT_EQ(SWA, 1) << r.what;
  }
  EXPECT_EQ(LEFTVERBSW, 0);  // cleared by the dispatch that took it
}

TEST_F(Hmrtn025, LeftVerbResumesTheLeftScanFromWp) {
  // An adjective of POS 0x2C after CW leads to the left scan, which meets
  // SAID and hands the word over with LEFTVERBSW; the script moves WP to IT,
  // and the scan goes on left of it, meeting GOT.
  script = [](int n) {
    if (n > 1) return 0;
    WP = 3;  // IT
    return 1;
  };
  Case c{"", {{"WE", 0x70}, {"GOT", 0x04, 0x04}, {"IT", 0x74}, {"SAID", 0x04, 0x04}, {"THE", 0x3C},
              {"MEN", 0x10}, cw, {"BEST", 0x2C}, dot},
         NONE, "S38 S40 L40 Call102 S1 S2 S3 L40 Call102"};
  check(c);
  ASSERT_EQ(seen.size(), 2u) << kt::StepPath::text();
  EXPECT_EQ(seen[0].wp, 4);  // SAID
  EXPECT_EQ(seen[1].wp, 2);  // GOT
  EXPECT_EQ(LEFTVERBSW, 1);  // set again by the second meeting
}

TEST_F(Hmrtn025, FirstMannerSwitchIsKeptAcrossARestart) {
  script = [](int n) {
    if (n > 1) return 0;
    MOVEDSW = 1;
    return 1;
  };
  Case c = restart_case();
  run(c);
  ASSERT_EQ(seen.size(), 2u) << kt::StepPath::text();
  EXPECT_EQ(seen[0].a, 1);
  EXPECT_EQ(seen[1].a, 1);
  EXPECT_EQ(seen[1].swa, 1);
}

TEST_F(Hmrtn025, RestartsAreCapped) {
  // Each answer sends the left scan on from IT again, to GOT and emrt102.
  script = [](int) {
    WP = 3;
    return 1;
  };
  kt::TraceFile trace;
  Case c{"", {{"WE", 0x70}, {"GOT", 0x04, 0x04}, {"IT", 0x74}, {"SAID", 0x04, 0x04}, {"THE", 0x3C},
              {"MEN", 0x10}, cw, {"BEST", 0x2C}, dot},
         NONE};
  EXPECT_EQ(run(c), NONE);
  EXPECT_EQ(calls, static_cast<int>(HMRTN025_RESTARTS) + 1);
  EXPECT_TRUE(trace.has("HMRTN025 stops after 16 restarts\n")) << trace.text();
}

// Entered as after a restart (SWA 1, no switch naming a place): step 40.6
// sends the forward scan on from the word after CW, so that the scans for
// the clause's verb and their verdicts are reached directly. WA, WB and WC
// are CW's neighbours, VBSAVE CW's verb reading.
int run_from_40_6(const Case& c, uint8_t cw_pos = 0x10, void (*setup)() = nullptr) {
  kt::AaBuilder b;
  uint8_t at = kt::hm_sentence(b, c.words, {c.cw_text, cw_pos, 25, {cw_pos == 0x10 ? uint8_t{0x04} : uint8_t{0x10}}});
  for (auto [byte, v] : c.cw_bytes) A(at)[byte] = v;
  HM2SW = 1;
  CW = at;
  WA = at - 1;
  WB = at + 1;
  WC = at + 2;
  VBSAVE = cw_pos == 0x04 ? at : A(at)[B55];
  for (auto [byte, v] : c.verb_bytes) A(VBSAVE)[byte] = v;
  CLAUSESW = CONJSW = CMCONJSW = CLAUSEFW = OPENCLSW = LEFTENDSW = MOVEDSW = LEFTVERBSW = 0;
  if (setup) setup();
  SWA = 1;
  kt::StepPath::start("HMRTN025", hmrtn025_label);
  HMRTN025();
  kt::StepPath::stop();
  return A(at)[B53] & B53_RESOLVED ? A(at)[POS] : NONE;
}

TEST_F(Hmrtn025, PrepositionChainBeforeWaAndTheVerdicts) {
  // The verb right after CW is the clause's verb; the prepositions before
  // WA (each next one within three words to the left) give the subject.
  const W in{"IN", 0x50}, of{"OF", 0x50}, the{"THE", 0x3C}, men{"MEN", 0x10, 0, {{B4, B4_PLURAL}}};
  const W city{"CITY", 0x10, 0, {{B4, B4_SINGULAR}}};
  const W run_pl{"RUN", 0x04, 0x04, {{B2, 0x04}}}, runs_sg{"RUNS", 0x04, 0x04, {{B2, 0x20}}};
  const Case cases[] = {
      {"a plural noun before the chain", {{"DOGS", 0x10, 0, {{B4, B4_PLURAL}}}, in, the, city, of, men, cw, run_pl, dot},
       0x10, "S40_6 F41 S42 S43 S44 S44_3 S46 S47 S48 NOUN"},
      {"a singular noun before it, a plural verb", {{"DOG", 0x10, 0, {{B4, B4_SINGULAR}}}, in, the, city, of, men, cw,
                                                    run_pl, dot},
       0x10, "S48 S50 S51 NOUN"},
      {"a singular noun before it, a singular verb that is WB",
       {{"DOG", 0x10, 0, {{B4, B4_SINGULAR}}}, in, the, city, of, men, cw, runs_sg, dot}, 0x10, "S48 S50 NOUN"},
      {"no preposition, a singular verb", {the, men, cw, runs_sg, dot}, 0x04, "S48 S50 VERB"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run_from_40_6(c), c.after) << c.what << ": " << kt::StepPath::text();
    EXPECT_TRUE(kt::StepPath::passes(c.path)) << c.what << ": " << kt::StepPath::text();
  }
  // The word emrt102 marked: a plural verb gives the verb.
  Case marked{"", {the, men, cw, run_pl, dot}, 0x04, "S46 S49 F41"};
  EXPECT_EQ(run_from_40_6(marked, 0x10, [] {
              CLAUSESW = 1;
              CLAUSEWP = 2;  // MEN
            }),
            0x04)
      << kt::StepPath::text();
}

// A THAT-type word in the forward scan ends it when the word before it is a
// noun or takes a THAT clause (NCO); the mark on THAT itself does not count.
TEST_F(Hmrtn025, ThatInTheForwardScanByTheWordThatGovernsIt) {
  const W the{"THE", 0x3C}, men{"MEN", 0x10, 0, {{B4, B4_PLURAL}}};
  const W runs{"RUNS", 0x04, 0x04, {{B2, 0x20}}};
  struct Row {
    const char* what;
    uint8_t sure_b7, that_b7;
    bool ends;
  } rows[] = {{"the word before takes a THAT clause", B7_NCO, 0, true},
              {"only THAT carries the mark", 0, B7_NCO, false},
              {"neither", 0, 0, false}};
  for (const Row& r : rows) {
    Case c{r.what,
           {the, men, cw, {"SURE", 0x20, 0x20, {{B7, r.sure_b7}}},
            {"THAT", 0x24, 0x24, {{HMNUM, 45}, {B7, r.that_b7}}}, runs, dot},
           0};
    run_from_40_6(c);
    const std::string path = kt::StepPath::text();
    EXPECT_EQ(kt::StepPath::passes("F41 S60"), r.ends) << r.what << ": " << path;
    EXPECT_EQ(kt::StepPath::passes("F41 S42"), !r.ends) << r.what << ": " << path;
  }
}

TEST_F(Hmrtn025, VerbAfterToAndAnOpenWordOfRoutine3) {
  // A clause-opening verb after TO sets TOVERBSW; the later verb agrees with
  // the subject after TO's verb and goes to the preposition test: with a
  // preposition before WA, the verb; without, unchanged.
  const W to{"TO", 0xA8}, go{"GO", 0x04, 0x04, {{HMNUM, 1}, {B171, 0x80}}};
  const W home{"HOME", 0x30, 0x30, {{B4, 0x12}}}, runs{"RUNS", 0x04, 0x04, {{B2, 0x04}}};
  const W john{"JOHN", 0x10, 0, {{B4, B4_SINGULAR}}}, men{"MEN", 0x10, 0, {{B4, B4_PLURAL}}};
  Case with_prep{"", {john, {"OF", 0x50}, {"THE", 0x3C}, men, cw, to, go, home, runs, dot}, 0x04,
                 "F41 S42 F41 S42 S43 S44 S45 S48 S50 S51 VERB"};
  EXPECT_EQ(run_from_40_6(with_prep), 0x04) << kt::StepPath::text();
  EXPECT_TRUE(kt::StepPath::passes(with_prep.path)) << kt::StepPath::text();
  EXPECT_EQ(TOVERBSW, 1);
  EXPECT_EQ(PREPNOUNSW, 1);
  Case without{"", {{"THE", 0x3C}, men, cw, to, go, home, runs, dot}, NONE, "S45 S48 S50 S51 UNCHANGED"};
  EXPECT_EQ(run_from_40_6(without), NONE) << kt::StepPath::text();
  EXPECT_TRUE(kt::StepPath::passes(without.path)) << kt::StepPath::text();

  // An open word of routine 25 after an adverb after CW sets HM3SW; the
  // verb after the coordinator goes to step 48 and the singular verdict
  // takes that word.
  const W works{"WORKS", 0x10, 0x10, {{HMNUM, 25}}};
  Case hm3{"", {john, {"OF", 0x50}, {"THE", 0x3C}, men, cw, {"BIG", 0x30}, works, {"AND", 0x64}, {"THEN", 0x30},
                {"SINGS", 0x04, 0x04, {{B3, B3_PR}, {B2, 0x20}}}, dot},
           0x04, "F41 S52 F52 S54 S48 S50 VERB", {{B2, 0x04}}};
  EXPECT_EQ(run_from_40_6(hm3, 0x04), 0x04) << kt::StepPath::text();
  EXPECT_TRUE(kt::StepPath::passes(hm3.path)) << kt::StepPath::text();
  EXPECT_EQ(HM3SW, 1);
  EXPECT_EQ(HM3WP, 7);
}

TEST(Hmrtn025Scan, ScanForwardStopsAtACommaAfterACoordinator) {
  kt::AaBuilder b;
  std::vector<W> words{{"X", 0x10}, {"RED", 0x20}, {"AND", 0x64}, {"BLUE", 0x20}, {",", 0x60},
                       {"GO", 0x04, 0x04}};
  uint8_t at = kt::hm_sentence(b, words, {"W", 0x10, 0, {}});
  (void)at;
  WP = 1;
  hm025_scan_forward();
  EXPECT_EQ(WP, 5);
  EXPECT_EQ(SCANANDSW, 1);
  A(3)[POS] = 0x20;  // no coordinator: on to the verb
  WP = 1;
  hm025_scan_forward();
  EXPECT_EQ(WP, 6);
  EXPECT_EQ(SCANANDSW, 0);
}

// ---- end to end ------------------------------------------------------------

constexpr const char* WORKS_STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "HE"
  B pos=0x70 class=0x70 gn=0x01 pn=0x04
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="EL"
entry "THE"
  B pos=0x3C class=0x3C
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="EL"
entry "FINE"
  B pos=0x20 class=0x20
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="BIEN"
entry "WORKS"
record   # noun
  - ls=0x000010 c6=0x01
  B pos=0x10 class=0x10 gn=0x02 hm=25
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="OBRAS"
record   # verb
  - ls=0x000011 c6=0x02
  B pos=0x04 class=0x04 gn=0x01 pn=0x24 hm=25
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="TRABAJA"
)";

TEST(Hmrtn025Real, WorksAfterAnArticleAfterHeAndFirst) {
  kt::RealSentence s("homograph-works", {.stem = WORKS_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  ASSERT_NO_FATAL_FAILURE(
      kt::check_hm_readings(s, "WORKS", {{"The works.", 2, 0x10}, {"He works.", 2, 0x04}}));
  // First in the sentence before an adjective, WORKS is left to emrt102's
  // sentence-start manner, which gives the verb.
  kt::check_hm_reading(s, "WORKS", {"Works fine.", 1, 0x04}, kt::HmCheck::pos_only);
}


// A transitive -S form after a noun subject and before the end of the
// sentence: no object follows, yet the verb stands without one.
constexpr const char* DRINKS_STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
entry "DOG"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="PERRO"
entry "DOGS"
  B pos=0x10 class=0x10 gn=0x22
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="PERRO"
entry "DRINKS"
record   # noun, plural
  - ls=0x000010 c6=0x01
  B pos=0x10 class=0x10 gn=0x22 hm=25
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="BEBIDA"
record   # verb, third person singular, takes an object
  - ls=0x000011 c6=0x02
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80 hm=25
  C sel=0x01 codes=01:08
  F sel=0x01 gloss=0 num=1 code=0xC0000002 text="BEB"
)";

TEST(Hmrtn025Real, ATransitiveVerbAtTheEndAfterItsSubject) {
  kt::RealSentence s("homograph-drinks", {.stem = DRINKS_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  EXPECT_EQ(s.translate("The dog drinks."), "El perro bebe.");
  // A plural noun before it does not agree with the verb: the noun, with the
  // modifying noun after DE without an article of its own.
  EXPECT_EQ(s.translate("The dogs drinks."), "Las bebidas de perros.");
}

}  // namespace

namespace {

// A noun subject that opens the sentence or a clause and an -S form that
// agrees with it: the verb, whatever follows it (a preposition, a comma, a
// conjunction, the end) and after a clause of its own; with the sample
// dictionary as shipped and with the readings of WORKS and DRINKS in the
// other order (then the forward scan finds the second WORKS a verb).
TEST(Hmrtn025Sample, NounSubjectAndItsVerb) {
  kt::check_sample_rows("hm025-sample", {"WORKS", "DRINKS"}, "HMRTN025", hmrtn025_label,
                        {
                            {"The dog sleeps and the man works.", 7, "WORKS", 0x04, "S69 S70 VERB"},
                            {"He sleeps and the man works.", 6, "WORKS", 0x04, "S69 S70 VERB"},
                            {"The dog drinks in the garden.", 3, "DRINKS", 0x04, "S13_4 S20"},
                            {"The dog drinks, and the cat sleeps.", 3, "DRINKS", 0x04, "S13_4 S20"},
                            {"The man works and the woman works.", 3, "WORKS", 0x04, "S60 VERB", "S50 VERB"},
                            {"The man works.", 3, "WORKS", 0x04, "VERB"},
                            // An object of SEES, not a subject: the nouns.
                            {"The man sees the works and the drinks.", 5, "WORKS", 0x10, "NOUN"},
                            {"The man sees the works and the drinks.", 8, "DRINKS", 0x10, "NOUN"},
                        });
}

// A second verb of one subject after AND (or a comma and AND) that follows
// a finite verb of its tense and person: the verb, though DRINKS may take
// an object and none follows, and before a comma too; and the verb of a clause's own noun subject
// after AND whatever the verb's government. A noun before AND is an
// object's first half: DRINKS stays the noun.
TEST(Hmrtn025Sample, SecondVerbOfOneSubject) {
  kt::check_sample_rows("hm025-second-verb", {"WORKS", "DRINKS"}, "HMRTN025", hmrtn025_label,
                        {
                            {"The man works and drinks.", 5, "DRINKS", 0x04, "S13_4 S20", nullptr,
                             "El hombre trabaja y bebe."},
                            {"The dog sleeps and drinks.", 5, "DRINKS", 0x04, "S13_4 S20", nullptr,
                             "El perro duerme y bebe."},
                            {"He works and drinks.", 4, "DRINKS", 0x04, "S13_4 S20", nullptr,
                             "E'l trabaja y bebe."},
                            {"The dog sleeps, and drinks.", 6, "DRINKS", 0x04, "S13_4 S20", nullptr,
                             "El perro duerme, y bebe."},
                            {"He works and drinks water.", 4, "DRINKS", 0x04, "", nullptr,
                             "E'l trabaja y bebe agua."},
                            {"The man works and the woman drinks.", 7, "DRINKS", 0x04, "S70 VERB", nullptr,
                             "El hombre trabaja y la mujer bebe."},
                            {"He runs and works, and the cat sleeps.", 4, "WORKS", 0x04, "S71_4 VERB",
                             nullptr, "E'l corre y trabaja, y el gato duerme."},
                            {"When he works and drinks, the dog sleeps.", 5, "DRINKS", 0x04, "S71_4 VERB",
                             nullptr, "Cuando e'l trabaja y bebe, el perro duerme."},
                            {"He buys water and drinks.", 5, "DRINKS", 0x10, "S13_4 NOUN"},
                        });
}

}  // namespace
