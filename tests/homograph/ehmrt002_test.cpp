// HMRTN002: adjective, finite verb or infinitive.
#include "homograph/ehmrt002.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "hm_sentence.h"
#include "homograph/ehomor.h"
#include "homograph/hmrtn.h"
#include "step_path.h"

namespace {

using Bytes = std::vector<std::pair<unsigned, uint8_t>>;

using W = kt::HmWord;

// Marks CW's place in a sentence; the reading comes from run(), not from the 0 here.
const W cw{"*", 0};
const W dot{".", 0xCC};

// What became of CW: its POS, or TO001 when routine 1 was handed the word,
// or NONE when it was left unchanged and unresolved.
constexpr int TO001 = -1, NONE = -2;

int routine1_calls = 0;
// Stands in for routine 1 and decides nothing, so a test sees that the word was handed over and
// not what routine 1 would make of it.
int routine1_stub() {
  ++routine1_calls;
  return 0;
}

// One sentence with its expected result, either a POS or one of the two negative codes, and the
// steps that HMRTN002 should pass on the way, named in order.
struct Case {
  const char* what;
  std::vector<W> words;
  int after;
  const char* path = "";
  Bytes cw_bytes = {};
  bool question_mark = false;
  uint8_t cw_pos = 0x20;  // CW's current reading; the other one is 0x04 or 0x20
};

// Each test runs with routine 1 replaced and document_type set to 'M'. Both are global, so they
// are saved and put back, or later tests in the same program would see them.
struct Hmrtn002 : ::testing::Test {
  HmRoutine saved1 = nullptr;
  char saved_doc = document_type;
  void SetUp() override {
    saved1 = homograph_routine_replace(1, routine1_stub);
    // With 'L' the second walk gives THEY CLEAN the adjective, as the first walk does; with 'M'
    // the left context decides and gives the verb.
    document_type = 'M';
  }
  void TearDown() override {
    homograph_routine_replace(1, saved1);
    document_type = saved_doc;
    kt::StepPath::stop();
  }
  int run(const Case& c, uint8_t walk = 1) {
    kt::AaBuilder b;
    // CW has two readings, 0x20 and 0x04; whichever the case makes current, the other becomes the
    // alternative.
    uint8_t other = c.cw_pos == 0x20 ? 0x04 : 0x20;
    uint8_t at = kt::hm_sentence(b, c.words, {"CLEAN", c.cw_pos, 2, {other}, c.question_mark});
    // Set once the sentence stands, so these values replace what the builder put there.
    for (auto [byte, v] : c.cw_bytes) A(at)[byte] = v;
    HM2SW = walk;
    CW = at;
    // One test runs many cases, and a count left from an earlier one would be reported as TO001.
    routine1_calls = 0;
    kt::StepPath::start("HMRTN002", hmrtn002_label);
    HMRTN002();
    kt::StepPath::stop();
    // Asked first, because the stub resolves nothing and a word handed over would otherwise come
    // out as NONE.
    if (routine1_calls) return TO001;
    // POS still holds the starting reading when nothing was decided: an untouched 0x20 would look
    // like a choice of the adjective.
    if (!(A(at)[B53] & B53_RESOLVED)) return NONE;
    return A(at)[POS];
  }
  // Runs the second walk and compares the path as well as the result, since different rules can
  // end alike: 0x48 is reached by S1, by RowA and by TestG.
  void check(const Case& c) {
    EXPECT_EQ(run(c), c.after) << c.what << ": " << kt::StepPath::text();
    EXPECT_TRUE(kt::StepPath::passes(c.path)) << c.what << ": " << kt::StepPath::text();
  }
};

TEST_F(Hmrtn002, FirstWalkAdjectiveUnlessSetvb) {
  Case plain{"", {{"THEY", 0x70}, cw, dot}, 0x20};
  EXPECT_EQ(run(plain, 0), 0x20);
  // SETVB sends the word to routine 1 in either walk, ahead of the first walk's plain choice of
  // the adjective.
  Case setvb{"", {{"THEY", 0x70}, cw, dot}, TO001, "", {{B54, B54_SETVB}}};
  EXPECT_EQ(run(setvb, 0), TO001);
  EXPECT_EQ(run(setvb, 1), TO001);
  document_type = 'L';
  EXPECT_EQ(run(plain, 1), 0x20);
}

TEST_F(Hmrtn002, LeftContext) {
  const W they{"THEY", 0x70}, him{"HIM", 0x74}, must{"MUST", 0x08};
  // TOLD carries both marks, GOI in B6 and GOA in B7. With both, the word after CW matters: HERE
  // leaves CW undecided and THE gives 0x48. LET has GOI alone and gives 0x48 even before HERE.
  const W told_goi_goa{"TOLD", 0x04, 0x04, {{B6, B6_GOI}, {B7, B7_GOA}}};
  const Case cases[] = {
      {"a question, CW with CVB", {they, cw, dot}, 0x48, "S1 INF", {{B12, B12_CVB}}, true},
      {"a question, CW with QUEST", {they, cw, dot}, 0x20, "S1 ADJ", {{B50, B50_QUEST}}, true},
      {"after a modal", {they, must, cw, dot}, 0x48, "RowA INF"},
      {"after a modal in a question", {they, must, cw, dot}, 0x20, "RowA ADJ", {}, true},
      {"an object pronoun after GOI and GOA, WB none of test G's words",
       {they, told_goi_goa, him, cw, {"HERE", 0x30}, dot}, NONE, "RowA TestG NONE"},
      {"an object pronoun after GOI and GOA, an article after CW",
       {they, told_goi_goa, him, cw, {"THE", 0x3C}, {"BALL", 0x10}, dot}, 0x48, "TestG INF"},
      {"an object pronoun after a word whose B6 is 0", {they, {"SAW", 0x04}, him, cw, dot}, 0x20,
       "RowA ADJ"},
      {"an object pronoun after GOI without GOA",
       {they, {"LET", 0x04, 0x04, {{B6, B6_GOI}}}, him, cw, {"HERE", 0x30}, dot}, 0x48, "TestG INF"},
      {"the first word before an article", {cw, {"THE", 0x3C}, {"ROOM", 0x10}, dot}, 0x04, "S2 VERB"},
      {"the first word before a preposition", {cw, {"UP", 0x50}, dot}, 0x04, "S2 VERB"},
      {"after TO", {{"TO", 0xA8}, cw, dot}, 0x48, "RowA INF"},
      {"after a subject pronoun", {they, cw, dot}, 0x04, "RowA VERB"},
      {"after an -ING form before an article", {{"KEEPING", 0x4C}, cw, {"THE", 0x3C}, dot}, 0x04,
       "RowA VERB"},
      {"after a form of BE", {{"IS", 0x40}, cw, dot}, 0x20, "S4 ADJ"},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(Hmrtn002, ParenthesesAroundCwAfterAVerb) {
  const W make{"MAKE", 0x04}, open{"(", 0xD0}, close{")", 0xD4}, things{"THINGS", 0x10};
  // The adjective after MAKE needs both a noun behind the closing parenthesis and 0x20 as CW's
  // current reading; if either is missing, routine 1 gets the word. The second row writes out the
  // defaults before cw_pos to reach it.
  const Case cases[] = {
      {"an adjective before a noun", {{"WE", 0x70}, make, open, cw, close, things, dot}, 0x20, "RowA ADJ"},
      {"a verb reading before a noun", {{"WE", 0x70}, make, open, cw, close, things, dot}, TO001,
       "RowA TO001", {}, false, 0x04},
      {"no noun after the parentheses", {{"WE", 0x70}, make, open, cw, close, dot}, TO001, "RowA TO001"},
      {"an adjective before them", {{"A", 0x3C}, {"BIG", 0x20}, open, cw, close, things, dot}, 0x20,
       "RowA ADJ"},
      {"a noun before them", {{"THE", 0x3C}, {"MAN", 0x10}, open, cw, close, things, dot}, NONE,
       "RowA NONE"},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(Hmrtn002, AfterAnAdverbTheRowsAgain) {
  // NOT is passed over and the rows are tried again on MUST, hence RowA twice in the path. BPQ
  // 0x32 or B131_ADVADJ settles on the adjective at the adverb itself, with one RowA.
  const Case cases[] = {
      {"a modal before the adverb", {{"THEY", 0x70}, {"MUST", 0x08}, {"NOT", 0x30, 0x31}, cw, dot}, 0x48,
       "RowA RowA INF"},
      {"an adverb of BPQ 0x32", {{"THEY", 0x70}, {"VERY", 0x30, 0x32}, cw, dot}, 0x20, "RowA ADJ"},
      {"an adjective adverb", {{"THEY", 0x70}, {"QUITE", 0x30, 0x30, {{B131, B131_ADVADJ}}}, cw, dot},
       0x20, "RowA ADJ"},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(Hmrtn002, ForwardScanAndRightContext) {
  const W the{"THE", 0x3C}, dogs{"DOGS", 0x10, 0, {{B4, B4_PLURAL}}};
  // THE DOGS CLEAN ROOMS needs CLEAN as its verb and gives 0x04. Once ARE or CAN follows, the
  // clause has another verb and CLEAN becomes the adjective, 0x20.
  const Case cases[] = {
      // A plural noun before CW, a finite verb of routine 0 after it: the
      // adjective (CW is no verb of its clause).
      {"a plural noun, then a finite verb", {the, dogs, cw, {"ROOMS", 0x10}, {"ARE", 0x40, 0x04}, dot},
       0x20, "RowA TestN TestP ADJ"},
      // No verb after CW: it is the clause's verb.
      {"a plural noun, no verb after", {the, dogs, cw, {"ROOMS", 0x10}, dot}, 0x04, "TestP VERB"},
      {"a modal after the plural noun's clause", {the, dogs, cw, {"CAN", 0x08}, dot}, 0x20, "TestP ADJ"},
      // After an adverb of POS 0x34 THEN, a comma after CW: test K.
      {"THEN, a comma after CW", {{"THEY", 0x70}, {"RAN", 0x04}, {"THEN", 0x34}, cw, {",", 0x60},
                                  {"BIG", 0x20}, dot},
       0x20, "S5 TestC TestK ADJ"},
  };
  for (const Case& c : cases) check(c);
}

}  // namespace
