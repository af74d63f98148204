// The homograph pass: the question test and the proper-noun scan of
// ehomor, the admission rules of both walks, the dispatcher, the
// set-phrase cancel, and a walk that a routine tries to send backwards.
#include "homograph/ehomor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "english/equest.h"
#include "english/propnoun.h"
#include "hm_real_sentence.h"
#include "homograph/ehmrt001.h"
#include "globals.h"
#include "real_sentence.h"

namespace {

// The words whose routines ran (by CW at the call), and what the seams saw.
std::vector<uint8_t> ran;
// Routines take no argument, so CW at the call is the one sign of which word was offered. The same
// function stands in for propnoun.
int record_cw() {
  ran.push_back(CW);
  return 0;
}
int equest_calls = 0;
int count_equest() {
  ++equest_calls;
  return 0;
}

// Puts recorders in place of table entries and of equest and propnoun for
// one test, and the engine's own back afterwards.
class Seams {
 public:
  // The logs are globals shared by the tests, so they are emptied here and each Seams starts a new
  // count. Even with no numbers given, equest and propnoun are replaced, which keeps their real
  // work out of the walks.
  explicit Seams(std::vector<unsigned> numbers = {}) : numbers_(std::move(numbers)) {
    ran.clear();
    equest_calls = 0;
    for (unsigned n : numbers_) homograph_routine_replace(n, record_cw);
    homor_equest_call = count_equest;
    homor_propnoun_call = record_cw;
  }
  ~Seams() {
    // A null pointer tells the table to go back to the engine's own routine.
    for (unsigned n : numbers_) homograph_routine_replace(n, nullptr);
    homor_equest_call = equest;
    homor_propnoun_call = propnoun;
  }
  // A copy would put the engine's functions back when it died, while the test still relied on the
  // recorders.
  Seams(const Seams&) = delete;
  Seams& operator=(const Seams&) = delete;

 private:
  std::vector<unsigned> numbers_;
};

std::vector<unsigned> all_numbers() {
  std::vector<unsigned> n;
  // Numbering starts at 1, since HMNUM 0 means that a word has no routine.
  for (unsigned i = 1; i < HOMOGRAPH_ROUTINES; ++i) n.push_back(i);
  return n;
}

// ---- ehomor: the question test, the walks' traces, the proper-noun scan ----

struct QuestionCase {
  const char* words;  // blank-separated; "$$" is a format marker
  const char* after;  // POS of the word after ONLY: "modal", "have", "be", "noun"
  bool question_mark;
  bool question;
};

TEST(Ehomor, RunsQuestionAnalysisOnlyForAQuestion) {
  // Format markers do not hide a question: SHOULD counts at the start, after leading markers, or
  // right after a marker, but not after a plain WELL. NOT ONLY counts when a modal, HAVE or BE
  // follows, also when it is written as the single word NOT.ONLY.
  const QuestionCase cases[] = {
      {"THE DOG RUNS", "", true, true},
      {"SHOULD WE GO", "", false, true},
      {"$$ $$ SHOULD WE GO", "", false, true},
      {"WELL $$ SHOULD WE GO", "", false, true},
      {"WELL SHOULD WE GO", "", false, false},
      {"NOT ONLY X", "modal", false, true},
      {"NOT ONLY X", "have", false, true},
      {"NOT ONLY X", "be", false, true},
      {"NOT ONLY X", "noun", false, false},
      {"NOT.ONLY X", "modal", false, true},
      {"$$ NOT ONLY X", "be", false, true},
      {"THE DOG RUNS", "", false, false},
  };
  for (const QuestionCase& c : cases) {
    Seams seams;
    kt::AaBuilder b;
    std::string text = c.words;
    size_t start = 0;
    // For THE DOG RUNS, 12 characters long, the words start at 0, 4 and 8. The last search finds
    // no blank, end becomes 12 and start 13, which ends the loop.
    while (start <= text.size()) {
      size_t end = text.find(' ', start);
      if (end == std::string::npos) end = text.size();
      std::string w = text.substr(start, end - start);
      // SHOULD gets the same 0x30 as WELL and DOG, so the rows with it depend on its spelling and
      // not on its POS.
      uint8_t pos = w == "$$" ? 0xE4 : 0x30;
      if (w == "X") pos = std::strcmp(c.after, "modal") == 0  ? 0x08
                          : std::strcmp(c.after, "have") == 0 ? 0x54
                          : std::strcmp(c.after, "be") == 0   ? 0x40
                                                              : 0x10;
      b.word(w.c_str(), pos);
      start = end + 1;
    }
    // Both end marks have POS 0xCC; the question mark differs by 0xCF in the third argument.
    uint8_t stop = b.word(c.question_mark ? "?" : ".", 0xCC, c.question_mark ? 0xCF : 0);
    (void)stop;
    b.finish();
    ehomor();
    EXPECT_EQ(equest_calls, c.question ? 1 : 0) << c.words << " " << c.after;
  }
}

// The pass must write its trace lines in order and end with HM2SW at 1, because code that runs
// afterwards can see that switch.
TEST(Ehomor, TracesBothWalksAndLeavesTheSecondWalkOn) {
  Seams seams;
  kt::TraceFile trace;
  kt::AaBuilder b;
  b.word("IT", 0x70);
  b.word(".", 0xCC);
  b.finish();
  // A value other than 0 is planted so that the check below proves that ehomor clears the byte.
  word_zero()[B49] = 7;
  // The first trace line opens with CW in two digits, so CW must be 0 for the text to start with
  // 00.
  CW = 0;
  ehomor();
  EXPECT_EQ(HM2SW, 1);
  EXPECT_EQ(word_zero()[B49], 0);
  std::string t = trace.text();
  size_t off = t.find("00 HM2SW is off\n");
  size_t first = t.find("03 CW first hm pass\n");
  size_t on = t.find("HM2SW is on\n");
  // find gives the largest size_t when a text is missing, and that would pass as the later
  // position in the comparisons below. The three assertions rule this out first.
  ASSERT_NE(off, std::string::npos) << t;
  ASSERT_NE(first, std::string::npos) << t;
  ASSERT_NE(on, std::string::npos) << t;
  EXPECT_LT(off, first);
  EXPECT_LT(first, on);
}

// Of the eight words, 1 is a noun, 2 and 6 are the particles VAN and DE, and 4 is an adjective
// with a capital. BIG has no capital, RUNS is a verb and DES is not among the particles, so none
// of these is offered.
TEST(Ehomor, OffersNounsCapitalisedAdjectivesAndNameParticlesToPropnoun) {
  Seams seams;
  kt::AaBuilder b;
  b.word("LUDWIG", 0x10);
  b.word("VAN", 0x50);
  b.word("BIG", 0x20);
  A(b.word("GREEN", 0x20))[B105] = B105_CAPITAL;
  b.word("RUNS", 0x04);
  b.word("DE", 0x50);
  b.word("DES", 0x50);
  b.word(".", 0xCC);
  b.finish();
  // The scan is called without the two walks, so ran holds only what it offered to propnoun.
  homor_propnoun_scan();
  EXPECT_EQ(ran, (std::vector<uint8_t>{1, 2, 4, 6}));
}

// ---- the first walk ------------------------------------------------------

// A word CW = 2 of HMNUM hm between WA = 1 and WB = 3, before WB + 1 and
// the end; set(...) gives the bytes; the first walk; whether CW's routine
// ran.
struct Walk {
  kt::AaBuilder b;
  uint8_t wa, cw, wb, wb1;
  // The words are added in order, so their numbers are 1 to 4. The sentence is left open here so
  // that a test can still set bytes and add readings before run closes it.
  Walk(uint8_t hm, uint8_t wa_pos = 0x10, uint8_t wb_pos = 0x10) {
    wa = b.word("WA", wa_pos);
    cw = b.word("CW", 0x04);
    wb = b.word("WB", wb_pos);
    wb1 = b.word("WC", 0x10);
    b.word(".", 0xCC);
    A(cw)[HMNUM] = hm;
  }
  // The switch chooses the walk: 0 is the first, 1 the second. Other words may have run as well,
  // so the result looks for CW alone in the log.
  bool run(uint8_t hm2sw) {
    b.finish();
    HM2SW = hm2sw;
    ran.clear();
    homor_pass();
    for (uint8_t w : ran)
      if (w == cw) return true;
    return false;
  }
};

// Each block builds its own sentence, so marks set for one case do not reach the next. The
// recorders replace all routines, which means the blocks test admission and not what a routine
// does.
TEST(HomorPass, FirstWalkAdmitsPhraseWordsRoutine51AndRequests) {
  Seams seams(all_numbers());
  {
    Walk w(5);
    EXPECT_FALSE(w.run(0)) << "open word without request";
  }
  {
    Walk w(5);
    // B135 holds the number of the first word of a set phrase. Pointing CW at itself makes it a
    // phrase word without building a whole phrase.
    A(w.cw)[B135] = w.cw;
    EXPECT_TRUE(w.run(0)) << "set-phrase word";
  }
  {
    Walk w(51);
    EXPECT_TRUE(w.run(0)) << "routine 51";
  }
  {
    Walk w(51);
    A(w.cw)[B53] = B53_RESOLVED;
    EXPECT_TRUE(w.run(0)) << "resolved, routine 51";
  }
  {
    Walk w(51);
    A(w.cw)[B53] = B53_RESOLVED;
    // The icon mark takes away the exception that a resolved word of routine 51 has in the block
    // above.
    A(w.cw)[LXMNG] = LXMNG_ICON;
    EXPECT_FALSE(w.run(0)) << "resolved icon word";
  }
  {
    Walk w(5);
    A(w.cw)[B53] = B53_RESOLVED;
    // In the first walk the verb request does not reopen a resolved word of routine 5.
    A(w.cw)[B54] = B54_SETVB;
    EXPECT_FALSE(w.run(0)) << "resolved, routine 5";
  }
}

struct SetvbCase {
  uint8_t hm;
  uint8_t wa_bpq;
  uint8_t wa_b105;
  bool runs;
  bool dropped;  // SETVB off CW and SETADV off the next word
};

// The request for a verb depends on the word before. After 0x3D, or 0x3E without a capital, the
// word is skipped and the requests go. After a capitalised 0x3E the word runs and keeps them.
// Routines 1 and 20 after a noun are skipped too, but there the request stays for later.
TEST(HomorPass, FirstWalkSetvbByTheWordBefore) {
  Seams seams(all_numbers());
  const SetvbCase cases[] = {
      {5, 0x3D, 0, false, true},  {5, 0x3E, 0, false, true}, {5, 0x3E, B105_CAPITAL, true, false},
      {1, 0x3E, B105_CAPITAL, true, false}, {1, 0x10, 0, false, false}, {20, 0x10, 0, false, false},
      {5, 0x10, 0, true, false},
  };
  for (const SetvbCase& c : cases) {
    Walk w(c.hm);
    // Only BPQ changes; POS of the word before remains a noun, so the rows show that the rule goes
    // by BPQ.
    A(w.wa)[BPQ] = c.wa_bpq;
    A(w.wa)[B105] = c.wa_b105;
    A(w.cw)[B54] = B54_SETVB;
    // The next word gets an adverb request because a dropped verb request must take this one with
    // it.
    A(w.wb)[B54] = B54_SETADV;
    uint8_t r = w.b.reading(w.cw, 0x10);
    EXPECT_EQ(w.run(0), c.runs) << int(c.hm) << " " << int(c.wa_bpq);
    EXPECT_EQ(A(w.cw)[B54] == 0, c.dropped);
    EXPECT_EQ(A(w.wb)[B54] == 0, c.dropped);
    // This holds in the dropped rows too: the verb request is cleared on CW itself, while the copy
    // on its reading stays. The adverb request below behaves differently.
    EXPECT_EQ(A(r)[B54], B54_SETVB) << "the request reaches the further readings";
  }
}

struct SetadvCase {
  const char* what;
  uint8_t hm;
  uint8_t wa_pos, wa_bpq, wa_hm;
  bool wa_resolved;
  uint8_t before_pos;  // the word before WA (after the adverb that stands there)
  uint8_t wb_pos;
  bool runs;
  bool kept;  // SETADV still on CW
};

// There are three outcomes: the word runs and keeps its request, is skipped and keeps it, or is
// skipped and loses it. A participle after BE shows the last two: with a preposition next the
// request is kept, with a noun next it is dropped.
TEST(HomorPass, FirstWalkSetadvByTheVerbFormBefore) {
  Seams seams(all_numbers());
  const SetadvCase cases[] = {
      {"other routine", 9, 0x10, 0x10, 0, false, 0x10, 0x10, true, true},
      {"participle after BE, preposition next", 56, 0x38, 0x38, 0, true, 0x40, 0x50, false, true},
      {"participle after BE, noun next", 56, 0x38, 0x38, 0, true, 0x40, 0x10, false, false},
      {"participle after a noun", 68, 0x38, 0x38, 0, true, 0x10, 0x10, false, false},
      {"verb form of 20 after a noun", 15, 0x04, 0x04, 20, true, 0x10, 0x10, false, true},
      {"verb form of 20 after an article", 19, 0x04, 0x04, 20, true, 0x3C, 0x10, true, true},
      {"open word of routine 0 before", 39, 0x10, 0x10, 0, false, 0x3C, 0x10, true, true},
      {"open word of routine 5 before", 39, 0x10, 0x10, 5, false, 0x3C, 0x10, false, true},
      {"resolved finite verb before", 56, 0x04, 0x04, 5, true, 0x3C, 0x10, true, true},
      {"resolved noun before", 56, 0x10, 0x10, 5, true, 0x3C, 0x10, false, false},
  };
  for (const SetadvCase& c : cases) {
    kt::AaBuilder b;
    b.word("X", c.before_pos);
    // The adverb stands between X and the verb form, so the rows that turn on BE, a noun or an
    // article pass only if the walk steps over it to reach X.
    b.word("OFTEN", 0x30);
    uint8_t wa = b.word("WA", c.wa_pos, c.wa_bpq);
    A(wa)[HMNUM] = c.wa_hm;
    // The resolved bit matters for the word before: a resolved finite verb lets CW run, while an
    // unresolved word of routine 5 makes CW wait with its request kept.
    A(wa)[B53] = c.wa_resolved ? B53_RESOLVED : 0;
    uint8_t cw = b.word("CW", 0x30);
    A(cw)[HMNUM] = c.hm;
    A(cw)[B54] = B54_SETADV;
    // CW needs a second reading here to show that the request is copied to it and taken off it
    // together with CW's own.
    uint8_t prep = b.reading(cw, 0x50);
    b.word("WB", c.wb_pos);
    b.word(".", 0xCC);
    b.finish();
    HM2SW = 0;
    ran.clear();
    homor_pass();
    bool cw_ran = std::find(ran.begin(), ran.end(), cw) != ran.end();
    EXPECT_EQ(cw_ran, c.runs) << c.what;
    EXPECT_EQ(A(cw)[B54] == B54_SETADV, c.kept) << c.what;
    // The walk copied the request to CW's reading; a request it drops goes
    // from there too.
    EXPECT_EQ(A(prep)[B54] == B54_SETADV, c.kept) << c.what << ": CW's further reading";
  }
}

// Words marked 'N' in B101 lose their routine number when it is 1 or 20, so no routine runs. WALK
// has further readings and is traced under HMRTN000 without a Finished line; RUNS has none and
// gets no Executing line at all, in spite of its adverb request.
TEST(HomorPass, FirstWalkNotFoundWordsOfRoutines1And20) {
  Seams seams(all_numbers());
  kt::TraceFile trace;
  kt::AaBuilder b;
  uint8_t runs = b.word("RUNS", 0x04);
  A(runs)[HMNUM] = 1;
  A(runs)[B101] = 'N';
  A(runs)[B54] = B54_SETADV;
  uint8_t walk = b.word("WALK", 0x04);
  A(walk)[HMNUM] = 20;
  A(walk)[B101] = 'N';
  b.reading(walk, 0x10);
  b.reading(walk, 0x48);
  b.word(".", 0xCC);
  b.finish();
  HM2SW = 0;
  homor_pass();
  EXPECT_EQ(A(runs)[HMNUM], 0);
  EXPECT_EQ(A(walk)[HMNUM], 0);
  // All routine numbers are recorded here, so an empty log proves that neither word was handed to
  // a routine before its number was cleared.
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(trace.has("01 CW is at HM6M, first pass\n"));
  EXPECT_TRUE(trace.has("02 CW is at HM6M, first pass\n"));
  EXPECT_FALSE(trace.has("WD 01: Executing"));
  EXPECT_TRUE(trace.has("WD 02: Executing Homograph HMRTN000\n"));
  EXPECT_FALSE(trace.has("Finished"));
  // The second walk sees HMNUM 0 now: no routine, no trace.
  HM2SW = 1;
  homor_pass();
  EXPECT_EQ(trace.count("Executing"), 1u);
}

// SET has no routine number but a second reading, so the first walk reports it as still open. IT
// has a single reading and is not reported. After both walks the count is still one, so the second
// walk added nothing.
TEST(HomorPass, WordWithoutRoutineButWithReadingsIsTracedInTheFirstWalkOnly) {
  Seams seams;
  kt::TraceFile trace;
  kt::AaBuilder b;
  uint8_t open = b.word("SET", 0x04);
  b.reading(open, 0x10);
  b.word("IT", 0x70);
  b.word(".", 0xCC);
  b.finish();
  HM2SW = 0;
  homor_pass();
  HM2SW = 1;
  homor_pass();
  EXPECT_EQ(trace.count("Executing Homograph HMRTN000\n"), 1u);
  EXPECT_TRUE(trace.has("WD 01: Executing Homograph HMRTN000\n"));
  EXPECT_FALSE(trace.has("WD 02:"));
}

// ---- the second walk -----------------------------------------------------

struct SecondCase {
  uint8_t hm;
  uint8_t b53, b54, b84, b91;
  bool runs;
};

TEST(HomorPass, SecondWalkAdmission) {
  Seams seams(all_numbers());
  // Routine 51 belongs to the first walk and is refused here. A hyphenated word is refused for
  // routine 3 but not for 20, and a compound passes for 1 and 21 but not for 5. A resolved word
  // comes back with the verb request for 24, 28, 29 and 80, but not for 25 or 51; the adverb
  // request does not bring routine 3 back.
  const SecondCase cases[] = {
      {3, 0, 0, 0, 0, true},
      {51, 0, 0, 0, 0, false},
      {3, 0, 0, 0, B91_HYPHENATED, false},
      {20, 0, 0, 0, B91_HYPHENATED, true},
      {1, B53_RESOLVED, 0, B84_COMPOUND, 0, true},
      {21, 0, 0, B84_COMPOUND, 0, true},
      {5, 0, 0, B84_COMPOUND, 0, false},
      {24, B53_RESOLVED, B54_SETVB, 0, 0, true},
      {25, B53_RESOLVED, B54_SETVB, 0, 0, false},
      {28, B53_RESOLVED, B54_SETVB, 0, 0, true},
      {29, B53_RESOLVED, B54_SETVB, 0, 0, true},
      {80, B53_RESOLVED, B54_SETVB, 0, 0, true},
      {51, B53_RESOLVED, B54_SETVB, 0, 0, false},
      {3, B53_RESOLVED, B54_SETADV, 0, 0, false},
  };
  for (const SecondCase& c : cases) {
    // A trace per row keeps the line of one row from answering the check of another.
    kt::TraceFile trace;
    Walk w(c.hm);
    A(w.cw)[B53] = c.b53;
    A(w.cw)[B54] = c.b54;
    A(w.cw)[B84] = c.b84;
    A(w.cw)[B91] = c.b91;
    EXPECT_EQ(w.run(1), c.runs) << int(c.hm) << " " << int(c.b53) << " " << int(c.b91);
    // The line for word 2 is written before the word is admitted or refused, so it is expected in
    // the refused rows as well.
    EXPECT_TRUE(trace.has("02 CW  second  hm pass\n"));
  }
}

// ---- the dispatcher ------------------------------------------------------

TEST(ExecHomograph, ClearsTheRoutineFlagsAndTracesAroundTheCall) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  uint8_t w = b.word("X", 0x10);
  b.word(".", 0xCC);
  b.finish();
  // Both routines leave this lone noun as it was, so any changed byte would come from the
  // dispatcher.
  for (uint8_t n : {16, 44}) {
    A(w)[HMNUM] = n;
    CW = w;
    // The working flags are filled with leftovers, as an earlier routine might leave them, to show
    // that the dispatcher clears them before the next one starts.
    SWA = SWB = TESTSW = 1;
    TC = 0x48;
    // This copies the whole entry, so the comparison after the call covers all its bytes and not
    // only POS.
    AA before = A(w);
    EXPECT_EQ(exec_homograph(), 1);
    EXPECT_EQ(SWA + SWB + TESTSW + TC, 0);
    EXPECT_EQ(std::memcmp(before.b, A(w).b, AA_BYTES), 0) << int(n);
  }
  EXPECT_TRUE(trace.has("WD 01: Executing Homograph HMRTN016\nWD 01: Finished Homograph HMRTN016\n"));
  EXPECT_TRUE(trace.has("WD 01: Executing Homograph HMRTN044\nWD 01: Finished Homograph HMRTN044\n"));
  // None of these numbers has a routine to call, and the result 0 says so. For 200 the Executing
  // line is still written, and the absent Finished line shows that nothing ran.
  for (uint8_t n : {0, 84, 200}) {
    A(w)[HMNUM] = n;
    EXPECT_EQ(exec_homograph(), 0);
  }
  EXPECT_TRUE(trace.has("WD 01: Executing Homograph HMRTN200\n"));
  EXPECT_FALSE(trace.has("Finished Homograph HMRTN200"));
}

// A routine that sends CW elsewhere: the walk goes on after the word it
// offered when CW went back or out of the sentence, after CW when it went
// forward inside it.
uint8_t move_to = 0;
int move_cw() {
  ran.push_back(CW);
  // Only word 2 moves CW, so each round has one jump and the words after it run normally.
  if (CW == 2) CW = move_to;
  return 0;
}

TEST(HomorPass, ARoutineCannotSendTheWalkBackOrOutOfTheSentence) {
  // The sentence has five words and a full stop at 6. Targets 0, 1 and 200 are refused and the
  // walk goes on at 3. Target 4 is accepted and the walk goes on at 5, skipping 3 and 4. Target 7,
  // just past the full stop, is accepted too and ends the walk.
  for (uint8_t target : {0, 1, 200, 4, 7}) {
    kt::TraceFile trace;
    // A new Seams in each round empties the log, so the list compared below holds one walk only.
    Seams seams;
    homograph_routine_replace(5, move_cw);
    kt::AaBuilder b;
    for (int i = 0; i < 5; ++i) A(b.word("W", 0x10))[HMNUM] = 5;
    b.word(".", 0xCC);
    b.finish();
    move_to = target;
    HM2SW = 1;
    homor_pass();
    // Seams was not given number 5, so its destructor would leave move_cw in the table. It is
    // taken out here by hand.
    homograph_routine_replace(5, nullptr);
    std::vector<uint8_t> expected = target == 4   ? std::vector<uint8_t>{1, 2, 5}
                                    : target == 7 ? std::vector<uint8_t>{1, 2}
                                                  : std::vector<uint8_t>{1, 2, 3, 4, 5};
    EXPECT_EQ(ran, expected) << int(target);
    // A refused jump is traced with the word that tried it; the accepted targets 4 and 7 leave no
    // such line.
    EXPECT_EQ(trace.has("02 CW left at"), target < 2 || target > 7) << int(target);
  }
}

// ---- the set-phrase cancel -----------------------------------------------

// A set phrase n = 2 over words 2 to 4 (CW = 3 the homograph), with the
// word before it and one after it.
struct Phrase {
  kt::AaBuilder b;
  uint8_t before, first, cw, last, after;
  // The words are numbered 1 to 5, and words 2 to 4 carry the phrase marks, with B135 holding 2 in
  // each. BEFORE and AFTER stay outside, so a test can change the neighbours of the phrase. The
  // sentence is closed only in cancelled, which leaves room for changes.
  Phrase(uint8_t cw_pos, uint8_t cw_bpq, uint8_t hm, const char* cw_text = "CW") {
    before = b.word("BEFORE", 0x70);
    first = b.word("FIRST", 0x10);
    cw = b.word(cw_text, cw_pos, cw_bpq);
    last = b.word("LAST", 0x10);
    after = b.word("AFTER", 0x10);
    b.word(".", 0xCC);
    A(cw)[HMNUM] = hm;
    for (uint8_t w : {first, cw, last}) {
      A(w)[B135] = first;
      A(w)[B106] = 0x81;
      A(w)[B91] = B91_SET_PHRASE;
      A(w)[B53] = B53_SETTR;
    }
  }
  // The sentence is closed and the cancel run once, and the answer is read from CW alone. Whether
  // the other phrase words lost their marks is for the calling test to check.
  bool cancelled() {
    b.finish();
    homor_sls_cancel();
    return A(cw)[B135] == 0;
  }
};

// An -ING form of routine 32 breaks the phrase up, and the whole phrase must be undone, not only
// CW. B106 goes from 0x81 to 0x01: the top bit belongs to the phrase, and the low bit must
// survive.
TEST(HomorSlsCancel, CancelledPhraseLosesItsMarksAndGetsItsMeaningsBack) {
  kt::TraceFile trace;
  Phrase p(0x4C, 0x4C, 32);
  // This mark asks for the word's earlier meaning back. Only LAST has it, so only its meanings are
  // compared below.
  A(p.last)[B152] = B152_RESTORE_DM;
  DM* own = p.b.meaning(p.last, 0x42000001, "FRASE");
  DM* kept = New_dm(0x42000001, "PALABRA");
  // B194 holds the meaning given by the phrase and B238 the one put aside. After the cancel B194
  // must point to the very object that was put aside, so pointers are compared and not texts.
  A(p.last).B238 = kept;
  ASSERT_TRUE(p.cancelled());
  for (uint8_t w : {p.first, p.cw, p.last}) {
    EXPECT_EQ(A(w)[B135], 0) << int(w);
    EXPECT_EQ(A(w)[B106], 0x01) << int(w);
    EXPECT_EQ(A(w)[B91], 0) << int(w);
    EXPECT_EQ(A(w)[B53], 0) << int(w);
  }
  EXPECT_EQ(A(p.last).B194, kept);
  EXPECT_NE(A(p.last).B194, own);
  EXPECT_TRUE(trace.has("04 SLS CANCELLED BY HOMOR\n"));
  EXPECT_EQ(trace.count("SLS CANCELLED"), 1u);  // the walk goes on after the phrase
}

TEST(HomorSlsCancel, ParticiplePhraseOfACustomerDictionaryIsKept) {
  // Both values have the top bit set, so the participle is in a phrase either way. 0xF0 keeps the
  // phrase, while 0x80 lets it be cancelled.
  for (uint8_t b106 : {0xF0, 0x80}) {
    kt::TraceFile trace;
    Phrase p(0x38, 0x38, 20);
    A(p.cw)[B106] = b106;
    bool keep = b106 == 0xF0;
    EXPECT_EQ(p.cancelled(), !keep);
    EXPECT_EQ(trace.has("03 SLS NOT CANCELLED BECAUSE PTCP IN CSD SLS\n"), keep);
    // CW alone would not show a phrase that was half undone, so the first and last words are
    // checked together.
    EXPECT_EQ(A(p.first)[B135] == 0 && A(p.last)[B135] == 0, !keep);
  }
}

struct CancelCase {
  const char* what;
  uint8_t cw_pos, cw_bpq, hm;
  const char* cw_text;
  bool plural_before;   // the word before CW a plural noun
  uint8_t after_cw_pos;  // POS of the word after CW
  uint8_t wb_hm;         // HMNUM of the word after CW
  uint8_t after_wb_pos;  // POS of the word after that
  bool cancelled;
};

// Rows come in close pairs. RUNS with routine 3 next and an article after that cancels; routine 6
// next, or a noun after the next word, keeps the phrase. FULLY is cancelled before routine 13 but
// not before 12. Routine 31 after a plural noun cancels before an article and not before a noun.
TEST(HomorSlsCancel, RowsOfTheCancelTable) {
  const CancelCase cases[] = {
      {"-ING form, phrase of the main dictionary", 0x4C, 0x4C, 33, "CW", false, 0x10, 0, 0x10, true},
      {"-ING form of routine 51, no plural before", 0x4C, 0x4C, 51, "CW", false, 0x3C, 0, 0x10, false},
      {"routine 31 after a plural noun, article next", 0x10, 0x10, 31, "CW", true, 0x3C, 0, 0x10, true},
      {"routine 31 after a plural noun, noun next", 0x10, 0x10, 31, "CW", true, 0x10, 0, 0x10, false},
      {"routine 40", 0x10, 0x10, 40, "CW", true, 0x3C, 0, 0x10, false},
      {"-S word, routine 3 next, article after", 0x04, 0x04, 25, "RUNS", false, 0x10, 3, 0x3C, true},
      {"-S word, routine 6 next", 0x04, 0x04, 25, "RUNS", false, 0x10, 6, 0x3C, false},
      {"-S word, noun after the next", 0x04, 0x04, 25, "RUNS", false, 0x10, 3, 0x10, false},
      {"routine 25 without S", 0x04, 0x04, 25, "RUN", false, 0x10, 3, 0x3C, false},
      {"-LY adverb, routine 13 next", 0x30, 0x30, 9, "FULLY", false, 0x10, 13, 0x10, true},
      {"-LY adverb, routine 12 next", 0x30, 0x30, 9, "FULLY", false, 0x10, 12, 0x10, false},
      {"plain noun", 0x10, 0x10, 5, "CW", false, 0x10, 3, 0x3C, false},
  };
  for (const CancelCase& c : cases) {
    Phrase p(c.cw_pos, c.cw_bpq, c.hm, c.cw_text);
    if (c.plural_before) {
      // FIRST is the word right before CW, so the plural mark goes there although it is part of
      // the phrase.
      A(p.first)[B4] = B4_PLURAL;
    }
    // LAST is the next word after CW and AFTER the one behind it, so the constructor's nouns are
    // overwritten with what the row asks for.
    A(p.last)[POS] = c.after_cw_pos;
    A(p.last)[HMNUM] = c.wb_hm;
    A(p.after)[POS] = c.after_wb_pos;
    EXPECT_EQ(p.cancelled(), c.cancelled) << c.what;
  }
}

// A subject pronoun needs no support from the words that follow, unlike the -S rows of the table
// above.
TEST(HomorSlsCancel, ASubjectPronounBeforeAnSWordCancelsAtOnce) {
  Phrase p(0x04, 0x04, 25, "RUNS");
  // CW is the phrase's first word, after a subject pronoun.
  A(p.first)[B135] = 0;
  // LAST must point to the new first word as well, or the phrase would have two different starts.
  A(p.cw)[B135] = A(p.last)[B135] = p.cw;
  A(p.first)[POS] = 0x70;
  // Without a routine number on the next word, the rule that needs routine 3 there cannot apply,
  // so the pronoun must be the cause of the cancel.
  A(p.last)[HMNUM] = 0;
  EXPECT_TRUE(p.cancelled());
}

// These switches are globals, so a value left by one sentence would steer the routines in the
// next. A new switch belongs in this list too, or nothing here notices when the reset forgets it.
TEST(Ehomor, SentenceResetClearsTheSwitchesOfTheRoutines) {
  uint8_t* switches[] = {&HM2SW,     &SWA,       &SWB,      &TESTSW,   &VBSAVE,    &PREVNOUNSW,
                         &EMRTBSW,   &EMRTASW,   &CLAUSESW, &CLAUSEWP, &CLAUSEFW,  &INFSW,
                         &TOSW,      &CONJSW,    &CONJWP,   &TRANSSW,  &ARTSCANSW, &E102ASW,
                         &E102BSW,   &LEFTVERBSW, &TRANSOBJSW, &WBADVSW, &CMCONJWP, &MOVEDSW,
                         &OPENCLSW,  &LEFTENDSW, &CMSW,     &THERESW,  &CMCONJSW,  &CANDSW,
                         &CANDWD};
  // Any value other than 0 would do; it makes a switch that the reset misses show up.
  for (uint8_t* s : switches) *s = 0x5A;
  sentence_state_reset();
  for (uint8_t* s : switches) EXPECT_EQ(*s, 0) << (s - switches[0]);
}

// ---- a real sentence ------------------------------------------------------

constexpr const char* MODAL_STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "THEY"
  B pos=0x70 class=0x70 gn=0x02 pn=0x04
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="ELLOS"
entry "CAN"
  B pos=0x08 class=0x08
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="POD"
entry "SWIM"
record   # finite verb
  - ls=0x000010 c6=0x01
  B pos=0x04 class=0x04 gn=0x03 pn=0xDC form=0x80 hm=1
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="NADAFINITO"
record   # infinitive
  - ls=0x000011 c6=0x02
  B pos=0x48 class=0x48 hm=1
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="NADAR"
)";

// Both records of SWIM name routine 1 and the finite verb comes first. Their meanings are made to
// differ, NADAFINITO against NADAR, so the choice shows in the meaning and in the printed sentence
// as well as in POS.
TEST(Ehomor, AVerbAfterAModalTakesItsInfinitiveReading) {
  kt::RealSentence s("homograph-modal", {.stem = MODAL_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  struct Row {
    kt::HmRow swim;  // SWIM is the word before the full stop
    const char* meaning;
  };
  // The second number is the place of SWIM in the sentence, 3 after THEY CAN and 2 after THEY. The
  // pair shows that the modal causes the change, since without it the finite verb stays.
  for (Row r : {Row{{"They can swim.", 3, 0x48}, "NADAR"}, Row{{"They swim.", 2, 0x04}, "NADAFINITO"}}) {
    ASSERT_NO_FATAL_FAILURE(kt::check_hm_reading(s, "SWIM", r.swim));
    // The entries still hold the sentence just checked, so they are read before another one is
    // translated. The null check must be fatal because the next line follows the pointer.
    ASSERT_NE(A(r.swim.at).B194, nullptr) << r.swim.text;
    EXPECT_STREQ(A(r.swim.at).B194->text, r.meaning) << r.swim.text;
  }
  std::string spanish = s.translate("They can swim.");
  EXPECT_NE(spanish.find("nadar"), std::string::npos) << spanish;
  // Finding the infinitive is not enough, since both meanings could be printed; the finite one
  // must be absent.
  EXPECT_EQ(spanish.find("nadafinito"), std::string::npos) << spanish;
}

}  // namespace
