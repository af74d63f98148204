// The lexical control pass: which words run which routine (their number, or
// the class cascade's choice), the words it withholds a routine from, the
// further run a routine may ask for, and the words it never visits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "real_sentence.h"
#include "transfer/eslexctl.h"

namespace {

// ---- the class cascade -----------------------------------------------------

struct CascadeCase {
  const char* what;
  std::function<void(uint8_t)> set;
  uint8_t routine;
};

TEST(LexClassCascade, EachTestChoosesItsRoutine) {
  // Rows that set two triggers prove the order by their number: LXMNG 0xF0 together with POS 0x5C
  // must give 40, so the ICON test has to come before the 0x5C test, which alone would give 57.
  const std::vector<CascadeCase> cases = {
      {"nothing", [](uint8_t) {}, 0},
      {"ICON meaning", [](uint8_t w) { A(w)[LXMNG] = 0xF3; }, 40},
      {"date of BPQ 0x50", [](uint8_t w) { A(w)[POS] = 0xC0, A(w)[BPQ] = 0x50; }, 88},
      {"date alone", [](uint8_t w) { A(w)[POS] = 0xC0; }, 0},
      {"POS 0x2C", [](uint8_t w) { A(w)[POS] = 0x2C; }, 3},
      {"POS 0x5C", [](uint8_t w) { A(w)[POS] = 0x5C; }, 57},
      {"POS 0x7C", [](uint8_t w) { A(w)[POS] = 0x7C; }, 69},
      {"BPQ 0x1D", [](uint8_t w) { A(w)[BPQ] = 0x1D; }, 56},
      {"B134 0x40", [](uint8_t w) { A(w)[B134] = 0x40; }, 41},
      {".MU", [](uint8_t w) { Set_cat(w, 0x2802); }, 53},
      {".MONTH", [](uint8_t w) { Set_cat(w, 0x4108); }, 24},
      {".WKDAY", [](uint8_t w) { Set_cat(w, 0x4308); }, 98},
      {"SMC 0x0820", [](uint8_t w) { Set_smc(w, 0x0820); }, 42},
      {"SMC 0x0002", [](uint8_t w) { Set_smc(w, 0x0002); }, 36},
      // the order of the tests
      {"folded before all", [](uint8_t w) { A(w)[B50] = 0x01, A(w)[LXMNG] = 0xF3; }, 0},
      {"ICON before a class", [](uint8_t w) { A(w)[LXMNG] = 0xF0, A(w)[POS] = 0x5C; }, 40},
      {"date of 0x50 with .MU", [](uint8_t w) { A(w)[POS] = 0xC0, A(w)[BPQ] = 0x50, Set_cat(w, 0x2802); }, 88},
      {".MU before .MONTH", [](uint8_t w) { Set_cat(w, 0x4108), Set_cat(w, 0x2802); }, 53},
      {"SMC 0x0820 before 0x0002", [](uint8_t w) { Set_smc(w, 0x0002), Set_smc(w, 0x0820); }, 42},
      {"LXMNG 0xE0 is no ICON", [](uint8_t w) { A(w)[LXMNG] = 0xE0; }, 0},
  };
  for (const CascadeCase& c : cases) {
    kt::AaBuilder b;
    uint8_t w = b.word("WORD", 0x10);
    b.word(".", 0xCC);
    b.finish();
    c.set(w);
    EXPECT_EQ(lex_class_cascade(w), c.routine) << c.what;
  }
}

// ---- the pass --------------------------------------------------------------

// Records the runs of the routines it stands in for: (CW, B56 at the call).
std::vector<std::pair<uint8_t, uint8_t>> runs;
// The AND of the five word pointers at the latest recorded run. It equals NO_WORD when each of
// them holds NO_WORD, so one comparison covers them all.
uint8_t pointers_at_call = 0;
int recorder() {
  // B56 is read at the call, which shows whether the pass stores a number chosen by the cascade
  // before it starts the routine.
  runs.emplace_back(CW, A(CW)[LXNUM]);
  pointers_at_call = WA & WB & WC & WD & WP;
  return 0;
}
// Asks for a further run (B56 bit 0x80).
int asker() {
  runs.emplace_back(CW, A(CW)[LXNUM]);
  // The run is recorded before the bit goes on, so the list holds plain numbers: 84 (0x54) is
  // recorded as 84 and left in the word as 0xD4.
  A(CW)[LXNUM] |= 0x80;
  return 0;
}

struct EslexctlPass : ::testing::Test {
  static constexpr unsigned STANDINS[] = {7, 40, 53, 57, 84, 88};
  LexicalRoutine saved[LEXICAL_TABLE_SIZE];
  void SetUp() override {
    runs.clear();
    for (unsigned n = 0; n < LEXICAL_TABLE_SIZE; ++n) saved[n] = lexical_routine_table[n];
    for (unsigned n : STANDINS) lexical_routine_table[n] = recorder;
  }
  void TearDown() override {
    for (unsigned n = 0; n < LEXICAL_TABLE_SIZE; ++n) lexical_routine_table[n] = saved[n];
  }
  kt::AaBuilder b;
};

TEST_F(EslexctlPass, RunsNumberedAndCascadeWordsAndNeverTheEndPunctuation) {
  uint8_t the = b.word("THE", 0x3C), miles = b.word("MILES", 0x10), noun = b.word("HOUSE", 0x10);
  uint8_t stop = b.word(".", 0xCC);
  b.finish();
  // THE runs by its own number; MILES has none and gets 53 from its .MU category; HOUSE has
  // neither and runs nothing.
  A(the)[LXNUM] = 84;
  Set_cat(miles, 0x2802);
  A(stop)[POS] = 0x5C;  // would match the cascade
  A(stop)[LXNUM] = 57;
  word_zero()[B44] = 0x81;
  // Leftover word numbers make the later NO_WORD check meaningful: the pass has to clear them
  // before a routine runs.
  WA = WB = WC = WD = 3;
  kt::TraceFile trace;
  EXPECT_EQ(eslexctl(), 0);
  EXPECT_EQ(runs, (std::vector<std::pair<uint8_t, uint8_t>>{{the, 84}, {miles, 53}}));
  EXPECT_EQ(pointers_at_call, NO_WORD);
  EXPECT_EQ(A(miles)[LXNUM], 53);
  EXPECT_EQ(A(noun)[LXNUM], 0);
  // Three lines for words 1 to 3: HOUSE is visited and traced although no routine runs for it,
  // while word 4, the stop, is not visited.
  EXPECT_EQ(trace.count("SB B44:81\n"), 3u);
  EXPECT_TRUE(trace.has("CW: 1 SB B44:81\nWD 01: Executing Lexical LESTHERT\nWD 01: Finished Lexical LESTHERT\n"
                        "CW: 2 SB B44:81\nWD 02: Executing Lexical LESMEASR\n"))
      << trace.text();
  EXPECT_FALSE(trace.has("CW: 4")) << trace.text();
}

TEST_F(EslexctlPass, AOneWordSentenceVisitsOnlyItsWord) {
  uint8_t w = b.word("IF", 0x5C), stop = b.word(".", 0xCC);
  b.finish();
  A(stop)[LXNUM] = 84;
  eslexctl();
  EXPECT_EQ(runs, (std::vector<std::pair<uint8_t, uint8_t>>{{w, 57}}));
}

struct ExclusionCase {
  const char* what;
  uint8_t pos, b56, b106, b50, b53;
  bool runs;
  uint8_t b56_after;
};

TEST_F(EslexctlPass, RoutinesAreWithheldFromIdiomFoldedAndSettledWords) {
  // A withheld number is cleared to 0: 84 with B106 0x08 ends as 0. The value 255 is kept even
  // with all three exclusion bytes set, so the exclusions do not clear it.
  const std::vector<ExclusionCase> cases = {
      {"numbered", 0x10, 84, 0, 0, 0, true, 84},
      {"never runs", 0x10, 255, 0xF8, 0x01, 0x80, false, 255},
      {"B106 0x08", 0x10, 84, 0x08, 0, 0, false, 0},
      {"B106 0x07 is no exclusion", 0x10, 84, 0x07, 0, 0, true, 84},
      {"folded", 0x10, 84, 0, 0x01, 0, false, 0},
      {"settled preposition runs", 0x50, 88, 0, 0, 0x80, true, 88},
      {"settled other word", 0x10, 84, 0, 0, 0x80, false, 0},
      // the exclusions are for numbered words: the cascade's own tests decide
      {"unnumbered settled", 0x5C, 0, 0, 0, 0x80, false, 0},
      {"unnumbered of an idiom", 0x5C, 0, 0x80, 0, 0, true, 57},
  };
  for (const ExclusionCase& c : cases) {
    kt::AaBuilder fresh;
    uint8_t w = fresh.word("WORD", c.pos);
    fresh.word(".", 0xCC);
    fresh.finish();
    AA& r = A(w);
    r[LXNUM] = c.b56, r[B106] = c.b106, r[B50] = c.b50, r[B53] = c.b53;
    // SetUp runs once for the whole test, so the rows must empty the list themselves.
    runs.clear();
    kt::TraceFile trace;
    eslexctl();
    EXPECT_EQ(!runs.empty(), c.runs) << c.what;
    EXPECT_EQ(r[LXNUM], c.b56_after) << c.what;
    EXPECT_EQ(trace.has("Executing Lexical"), c.runs) << c.what;
  }
}

TEST_F(EslexctlPass, AFurtherRunIsChosenByTheCascadeFromItsFirstTest) {
  uint8_t w = b.word("MAY", 0x08), miles = b.word("MILES", 0x10);
  b.word(".", 0xCC);
  b.finish();
  A(w)[LXNUM] = 7;
  A(w)[LXMNG] = 0xF1;     // the cascade's second test
  A(miles)[LXNUM] = 84;  // no cascade match
  lexical_routine_table[7] = lexical_routine_table[84] = asker;
  // MAY: 7 runs and asks, the cascade picks 40 from LXMNG 0xF1, and 40 does not ask. MILES: 84
  // asks, the cascade finds nothing, and the word ends with 84 after one run.
  eslexctl();
  // without a match B56 keeps the number of the routine that ran, bit cleared
  EXPECT_EQ(runs, (std::vector<std::pair<uint8_t, uint8_t>>{{w, 7}, {w, 40}, {miles, 84}}));
  EXPECT_EQ(A(w)[LXNUM], 40);
  EXPECT_EQ(A(miles)[LXNUM], 84);
}

TEST_F(EslexctlPass, ARoutineThatAlwaysAsksAgainIsStoppedWithATrace) {
  lexical_routine_table[40] = asker;
  uint8_t w = b.word("ICON", 0x10);
  b.word(".", 0xCC);
  b.finish();
  A(w)[LXMNG] = 0xF0;
  kt::TraceFile trace;
  eslexctl();
  // The first run plus the permitted 8 make 9. LXMNG stays 0xF0, so without the limit the cascade
  // would choose 40 forever.
  EXPECT_EQ(runs.size(), LEX_RERUN_LIMIT + 1);
  // The asker leaves 0xA8 (40 with the request bit); the pass clears that bit when it gives up.
  EXPECT_EQ(A(w)[LXNUM], 40);
  EXPECT_TRUE(trace.has("eslexctl: word 01 asked for more than 8 further runs\n")) << trace.text();
}

// ---- a real sentence ---------------------------------------------------------

constexpr char IF_STEMS[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "IF"
  B pos=0x5C class=0x5C
  F sel=0x01 gloss=0 num=1 text="SI"
entry "NECESSARY"
  B pos=0x20 class=0x20 gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000002 text="NECESARIO"
)";

TEST(EslexctlSentence, TheSubordinatorOfARealSentenceRunsItsCascadeRoutine) {
  kt::RealSentence s("eslexctl-if", {.stem = IF_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  ASSERT_EQ(s.read("If necessary."), 1);
  kt::TraceFile trace;
  s.run_to('x');
  EXPECT_TRUE(trace.has("WD 01: Executing Lexical LESMSAUX\n")) << trace.text();
  EXPECT_EQ(A(1)[LXNUM], 57);
}

}  // namespace
