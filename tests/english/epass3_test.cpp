// Pass 3: the clause loop, ploop's predicates and header marks, and the
// subject search with its special paths, on hand-made sentences whose
// clause numbers, clause ends, functions and links are set as passes 0 to 2
// would leave them. The step hook records sloop's labels, which each case
// compares with the path traced by hand.
#include "english/epass3.h"

#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "real_sentence.h"
#include "globals.h"
#include "step_path.h"
#include "types.h"

namespace {

// Adds a word with the clause function CN already set. The same pos value goes into both POS and
// BPQ, so a pronoun such as HE is built by passing 0x70.
uint8_t noun(kt::AaBuilder& b, const char* text, uint8_t b4 = B4_SINGULAR, uint8_t pos = 0x10) {
  uint8_t w = b.word(text, pos, pos);
  A(w)[B12] = B12_CN;
  A(w)[B4] = b4;
  return w;
}
// A predicate: CVB with its person and verb form.
uint8_t verb(kt::AaBuilder& b, const char* text, uint8_t pos, uint8_t b2, uint8_t b3) {
  // BPQ follows POS only for 0x40, the class that IS, ARE and WERE are given here; other
  // predicates get 0x04 whatever pos is.
  uint8_t w = b.word(text, pos, pos == 0x40 ? 0x40 : 0x04);
  A(w)[B12] = B12_CVB;
  A(w)[B2] = b2;
  A(w)[B3] = b3;
  return w;
}
// Clause number n for the words first..last.
void clause(uint8_t first, uint8_t last, uint8_t n) {
  // The counter is wider than the word numbers on purpose: a uint8_t counter would wrap from 255
  // to 0 and never pass a last word of 255.
  for (unsigned w = first; w <= last; ++w) A(w)[B140] = n;
}
// FW and EOS are read after the builder has finished, so the range covers the whole sentence. All
// words get one number; a case with two clauses must therefore number its words after this call,
// or call the builder's finish itself.
void finish(kt::AaBuilder& b, uint8_t n = 0xF1) {
  b.finish();
  clause(FW, EOS, n);
}
// Sets a link and its reverse, which lies ten bytes higher: B18 of a verb is answered by B28 of
// its object, B16 by B26, B22 by B32. A second link of the same kind to one word overwrites the
// reverse byte. Pairs with another distance have to be set by hand.
void link(uint8_t w, unsigned byte, uint8_t to) {
  A(w)[byte] = to;
  A(to)[byte + 10] = w;
}

const char* label_name(int l) { return pass3::sl_label_name(l); }

// Runs the pass with the hook on; the labels of every sloop one blank apart.
std::string run_pass() {
  kt::StepPath::start("sloop", label_name);
  epass3();
  kt::StepPath::stop();
  return kt::StepPath::text();
}

// The range includes both ends and normally the closing punctuation, since the pass writes subject
// and predicate into each word of a clause. A subj of 0 means that no subject was found.
void expect_clause(uint8_t first, uint8_t last, uint8_t subj, uint8_t pred) {
  for (unsigned w = first; w <= last; ++w) {
    EXPECT_EQ(A(w)[B111], subj) << "word " << w;
    EXPECT_EQ(A(w)[B108], pred) << "word " << w;
  }
}

// ---- the subject search, one sentence per case --------------------------------

struct Case {
  const char* name;
  void (*build)(kt::AaBuilder&);
  const char* path;  // sloop's labels, in order (others may come between)
  void (*check)();
};

// ctest lists a case by its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Words are numbered from 1 in the order in which build adds them, and the checks use those
// numbers directly. In the first case MAN is 2, PAYS 3, the second A 6 and DAY 7, so adding a word
// to a sentence shifts the numbers in its check.
const Case CASES[] = {
    {"ADollarADay",
     [](kt::AaBuilder& b) {
       uint8_t the = b.word("THE", 0x3C, 0x3D);
       uint8_t man = noun(b, "MAN");
       uint8_t pays = verb(b, "PAYS", 0x04, 0x20, B3_PR);
       uint8_t a1 = b.word("A", 0x3C, 0x3E);
       uint8_t dollar = noun(b, "DOLLAR");
       uint8_t a2 = b.word("A", 0x3C, 0x3E);
       uint8_t day = noun(b, "DAY");
       A(day)[B132] = B132_TP;
       b.word(".", 0xCC, 0xCC);
       finish(b);
       link(the, B16, man);
       link(a1, B16, dollar);
       link(pays, B18, dollar);
       link(a2, B16, day);
     },
     "SL1 SL2 SL3 SL4 SL5 SL6 SL7 SL8 SL8_1 SL8_7 SL10 SL10_2 SL11 SL12 DONE",
     [] {
       expect_clause(1, 8, 2, 3);
       // The second A was built as an article with DAY as its B16. The pass must turn it into a
       // word of class 0x50 in both POS and BPQ, with DAY as its B18 object, as in a dollar per
       // day.
       EXPECT_EQ(A(6)[POS], 0x50);
       EXPECT_EQ(A(6)[BPQ], 0x50);
       EXPECT_EQ(A(6)[B104], 1);
       EXPECT_EQ(A(6)[B18], 7);
       EXPECT_EQ(A(7)[B28], 6);
       EXPECT_TRUE(A(2)[B34] & B34_CLSBJ);
     }},
    {"LastWeekTheResultsWerePublished",
     [](kt::AaBuilder& b) {
       b.word("LAST", 0x20, 0x20);
       uint8_t week = noun(b, "WEEK");
       // WEEK is the first CN noun before the verb, so without this mark it would compete with
       // RESULTS. The expected path goes through SL8 and SL8_1 twice and settles on word 4.
       A(week)[B132] = B132_TP;
       b.word("THE", 0x3C, 0x3D);
       noun(b, "RESULTS", B4_PLURAL);
       uint8_t were = b.word("WERE", 0x40, 0x40);
       // WERE is built without the CVB function and marked as folded, so PUBLISHED, word 6, is the
       // predicate that the whole clause must receive.
       A(were)[B50] = B50_FOLDED;
       verb(b, "PUBLISHED", 0x04, 0x04, B3_PA | B3_PSV);
       b.word(".", 0xCC, 0xCC);
       finish(b);
       link(1, B16, week);
       link(3, B16, 4);
     },
     "SL8 SL8_1 SL8 SL8_1 SL8_7 SL10 SL10_2 SL11",
     [] {
       expect_clause(1, 7, 4, 6);
       EXPECT_TRUE(A(2)[B132] & B132_TP);
       // The rejected WEEK hangs on the predicate instead. B17 is answered here by B33, not by
       // B27, so this pair does not follow the ten-byte distance that link uses.
       EXPECT_EQ(A(2)[B17], 6);
       EXPECT_EQ(A(6)[B33], 2);
       EXPECT_EQ(pass3::PENDSW, 0);
     }},
    {"CloseTheDoor",
     [](kt::AaBuilder& b) {
       uint8_t close = verb(b, "CLOSE", 0x04, 0x04, B3_PR);
       b.word("THE", 0x3C, 0x3D);
       uint8_t door = noun(b, "DOOR");
       b.word(".", 0xCC, 0xCC);
       finish(b);
       link(close, B18, door);
       link(2, B16, door);
     },
     "SL1 SL2 SL3 SL4 PRED_FIRST FB1 FB2 FB3 FB4 FB4_TEST FB5 IMP1 IMP2 IMP3 IMP4 SL12 DONE",
     [] {
       EXPECT_TRUE(A(1)[B50] & B50_IMPRT);
       EXPECT_TRUE(word_zero()[B45] & 0x10);
       // An imperative has no subject word: 0 is distributed as the subject while the verb, word
       // 1, is still distributed as the predicate, even to the object and the period.
       expect_clause(1, 4, 0, 1);
     }},
    {"IsTheDoorOpen",
     [](kt::AaBuilder& b) {
       verb(b, "IS", 0x40, 0x20, B3_PR);
       b.word("THE", 0x3C, 0x3D);
       noun(b, "DOOR");
       b.word("OPEN", 0x20, 0x20);
       // POS is 0xCC as for a period, so the question mark differs from it in BPQ alone.
       b.word("?", 0xCC, 207);
       finish(b);
       link(2, B16, 3);
       word_zero()[B49] = 1;
     },
     "SL3 SL3_SCAN SL3_SCAN RIGHT RIGHT_SCAN RIGHT_SCAN RIGHT_NOUN SL10 SL11",
     [] {
       // The verb comes first, so the subject is looked for on its right: the scan passes THE and
       // stops at DOOR, word 3. OPEN has no CN function and is no candidate.
       expect_clause(1, 5, 3, 1);
       for (unsigned w = 1; w <= 5; ++w) EXPECT_TRUE(A(w)[B50] & B50_QUEST) << w;
     }},
    {"IfHeWere",
     [](kt::AaBuilder& b) {
       b.word("IF", 0x5C, 0x5C);
       noun(b, "HE", B4_SINGULAR, 0x70);
       verb(b, "WERE", 0x40, 0x20, B3_PA);
       b.word(".", 0xCC, 0xCC);
       // Clause number 3 replaces the default 0xF1, and the expected path then runs through
       // CLAUSE1 and OPENING, which the cases with a single 0xF1 clause do not list.
       finish(b, 3);
     },
     "SL5 CLAUSE1 OPENING SL8 SL8_1 SL8_7 SL10 SL11",
     [] {
       EXPECT_TRUE(A(3)[B50] & B50_POTNT);
       expect_clause(1, 4, 2, 3);
     }},
    {"MeasuringInstrumentsIsDifficult",
     [](kt::AaBuilder& b) {
       uint8_t measuring = b.word("MEASURING", 0x4C, 0x4C);
       uint8_t instruments = noun(b, "INSTRUMENTS", B4_PLURAL);
       verb(b, "IS", 0x40, 0x20, B3_PR);
       b.word("DIFFICULT", 0x20, 0x20);
       b.word(".", 0xCC, 0xCC);
       finish(b);
       link(measuring, B16, instruments);
     },
     "SL8 SL8_1 SL8_7 SL10 SL10_2 SL11",
     [] {
       // INSTRUMENTS stands next to the verb but is plural, while IS has the singular bit 0x20.
       // The subject must be MEASURING, word 1, which was built with no clause function at all.
       expect_clause(1, 5, 1, 3);
       EXPECT_EQ(A(1)[B12], B12_CN);
       EXPECT_EQ(A(1)[B18], 2);
       EXPECT_EQ(A(2)[B28], 1);
       // The old modifier link has to go at both ends when the object link is made. If B16 or B26
       // stayed, INSTRUMENTS would count as the word modified by MEASURING and as its object at
       // once.
       EXPECT_EQ(A(1)[B16], 0);
       EXPECT_EQ(A(2)[B26], 0);
     }},
    {"IncludedAreTheFollowingItems",
     [](kt::AaBuilder& b) {
       b.word("INCLUDED", 0x38, 0x38);
       uint8_t are = verb(b, "ARE", 0x40, 0x04, B3_PR);
       A(are)[B6] = B6_AINT;
       b.word("THE", 0x3C, 0x3D);
       b.word("FOLLOWING", 0x20, 0x20);
       noun(b, "ITEMS", B4_PLURAL);
       b.word(".", 0xCC, 0xCC);
       finish(b);
     },
     "SL9 LATE FB1 FB2 FB3 FB4 FB4_TEST RIGHT RIGHT_SCAN RIGHT_NOUN SL10 SL11",
     [] {
       expect_clause(1, 6, 5, 1);
       // INCLUDED and ARE change roles. ARE was built as the predicate; afterwards word 1 is a
       // passive verb and the predicate of the clause, and ARE is only its folded auxiliary.
       // ITEMS, word 5, is the subject found to the right.
       EXPECT_EQ(A(1)[POS], 0x04);
       EXPECT_EQ(A(1)[B12], B12_CVB);
       EXPECT_TRUE(A(1)[B3] & B3_PSV);
       EXPECT_TRUE(A(2)[B50] & B50_FOLDED);
     }},
    {"ThereAreManyReasons",
     [](kt::AaBuilder& b) {
       uint8_t there = b.word("THERE", 0x30, 0x30);
       A(there)[B12] = B12_CADV;
       uint8_t are = verb(b, "ARE", 0x40, 0x04, B3_PR);
       b.word("MANY", 0x20, 0x20);
       noun(b, "REASONS", B4_PLURAL);
       b.word(".", 0xCC, 0xCC);
       finish(b);
       link(there, B23, are);
     },
     "SL7 SL8 SL9 LATE FB1 THERE_FOUND FINAL_CHECK B17_CUT SL10 SL11",
     [] {
       expect_clause(1, 5, 1, 2);
       // THERE starts as an adverb linked to ARE by B23. Once it is the subject, both ends of that
       // link must be cleared, or the word would keep two functions.
       EXPECT_EQ(A(1)[B23], 0);
       EXPECT_EQ(A(2)[B33], 0);
       EXPECT_EQ(pass3::THEREBESW, 0);
     }},
    {"TheFriendsOfTheManWhoWereThere",
     [](kt::AaBuilder& b) {
       b.word("THE", 0x3C, 0x3D);
       noun(b, "FRIENDS", B4_PLURAL);
       uint8_t of = b.word("OF", 0x50, 0x50);
       b.word("THE", 0x3C, 0x3D);
       uint8_t man = noun(b, "MAN");
       uint8_t who = b.word("WHO", 0x7C, 0x7C);
       verb(b, "WERE", 0x40, 0x04, B3_PA);
       b.word("THERE", 0x30, 0x30);
       b.word(".", 0xCC, 0xCC);
       b.finish();
       clause(1, 5, 0xF1);
       clause(6, 9, 0x10);
       // Ends the first clause at MAN. The sentence has two clauses, so the builder's own finish
       // is called above and each range gets its own number.
       A(man)[B51] = B51_SSU;
       link(of, B18, man);
       link(man, B22, who);
     },
     "RELATIVE SL10 SL11",
     [] {
       // WHO was linked to MAN, the nearest noun, but MAN is singular and WERE has the plural bit
       // 0x04. The antecedent moves to FRIENDS: B22 of word 2 and B32 of word 6 are set, and MAN
       // loses its link.
       EXPECT_EQ(A(2)[B22], 6);
       EXPECT_EQ(A(6)[B32], 2);
       EXPECT_EQ(A(5)[B22], 0);
       expect_clause(6, 9, 6, 7);
     }},
    {"AnEmbeddedPartInterruptsTheClause",
     [](kt::AaBuilder& b) {
       b.word("THE", 0x3C, 0x3D);
       uint8_t man = noun(b, "MAN");
       uint8_t who = b.word("WHO", 0x7C, 0x7C);
       uint8_t left = verb(b, "LEFT", 0x04, 0x20, B3_PA);
       uint8_t smiled = verb(b, "SMILED", 0x04, 0x20, B3_PA);
       b.word(".", 0xCC, 0xCC);
       b.finish();
       clause(1, 6, 0xF1);
       // Must follow the line above: the whole sentence is numbered first, then words 3 and 4 are
       // overwritten as the embedded clause.
       clause(who, left, 0x10);
       // The skip links around WHO LEFT. B99 of MAN names the last word of the part and B141 the
       // word where the clause goes on; B142 and B100 of SMILED do the same for the way back.
       A(man)[B99] = left;
       A(man)[B141] = smiled;
       A(smiled)[B142] = man;
       A(smiled)[B100] = who;
       A(who)[B51] = B51_PART_START;
       A(left)[B51] = B51_SSU;
       link(man, B22, who);
     },
     "SL8_1 SL11 SL12 DONE SL1 SL2 SL3 SL4 SL5 CLAUSE1 OPENING RELATIVE SL10 SL11",
     [] {
       // The interrupted clause is checked in two pieces, words 1 to 2 and 5 to 6, with the same
       // subject and predicate. Words 3 and 4 must keep their own pair, not the outer one.
       expect_clause(1, 2, 2, 5);
       expect_clause(5, 6, 2, 5);
       expect_clause(3, 4, 3, 4);
     }},
};

class Pass3Subject : public testing::TestWithParam<Case> {};

TEST_P(Pass3Subject, FollowsTheHandTracedPath) {
  // Must come before the builder: the pass keeps its state in globals, and what one case leaves
  // there would otherwise reach the next.
  sentence_state_reset();
  kt::AaBuilder b;
  GetParam().build(b);
  kt::TraceFile trace;
  std::string path = run_pass();
  EXPECT_TRUE(kt::StepPath::passes(GetParam().path)) << path;
  GetParam().check();
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Pass3Subject, testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The clause-2 subject whose candidate is an object goes to the late scan,
// which starts at the clause start, not at a scan start left by an earlier
// path: the participle of the part before is not looked at.
TEST(Pass3, TheClauseTwoLateScanStartsAtTheClauseStart) {
  for (uint8_t stale : {uint8_t{0}, uint8_t{1}}) {
    sentence_state_reset();
    kt::AaBuilder b;
    uint8_t me = noun(b, "ME", B4_SINGULAR, 0x74);
    uint8_t telling = b.word("TELLING", 0x4C, 0x4C);
    uint8_t is = verb(b, "IS", 0x40, 0x20, B3_PR);
    b.word(".", 0xCC, 0xCC);
    finish(b);
    clause(me, telling, 2);
    A(telling)[B51] = B51_SSU;
    link(telling, B18, me);
    // Plants a value that an earlier search could have left. 1 names ME, which lies before the
    // clause of IS; both rounds must give the same path, because the scan starts at word 3.
    pass3::S0 = stale;
    std::string path = run_pass();
    EXPECT_TRUE(kt::StepPath::passes("PRED_FIRST CLAUSE2 LATE LATE_NEXT")) << path;
    // The path test allows other labels in between, so it cannot show that a label was not
    // visited; that takes a separate search in the text.
    EXPECT_EQ(path.find("OBJECT_RULE"), std::string::npos) << path;
    EXPECT_EQ(A(is)[B111], 0) << path;
  }
}

// ---- the clause loop --------------------------------------------------------------

TEST(Pass3, TracesEachClause) {
  sentence_state_reset();
  kt::AaBuilder b;
  noun(b, "MAN");
  verb(b, "SLEEPS", 0x04, 0x20, B3_PR);
  b.word(".", 0xCC, 0xCC);
  finish(b);
  kt::TraceFile trace;
  epass3();
  EXPECT_TRUE(trace.has("Word: 01 Executing ploop\nWord: 01 Executing sloop\nsubj:1, pred:2\n"))
      << trace.text();
  // The main predicate's verb form, with 0xC0 added when it has no bit of 0xE0.
  EXPECT_EQ(word_zero()[B45], B3_PR);
}

TEST(Pass3, AQuestionsSubordinateClauseLosesQuest) {
  sentence_state_reset();
  kt::AaBuilder b;
  verb(b, "IS", 0x40, 0x20, B3_PR);
  noun(b, "IT");
  uint8_t open = b.word("OPEN", 0x20, 0x20);
  b.word("IF", 0x5C, 0x5C);
  noun(b, "HE", B4_SINGULAR, 0x70);
  verb(b, "LEFT", 0x04, 0x20, B3_PA);
  b.word("?", 0xCC, 207);
  b.finish();
  clause(1, 3, 0xF1);
  clause(4, 7, 0x12);
  // OPEN closes the main clause. Without this end the distribution would run on into the words of
  // the IF clause.
  A(open)[B51] = B51_SSU;
  word_zero()[B49] = 1;
  epass3();
  for (unsigned w = 1; w <= 3; ++w) EXPECT_TRUE(A(w)[B50] & B50_QUEST) << w;
  for (unsigned w = 4; w <= 7; ++w) EXPECT_FALSE(A(w)[B50] & B50_QUEST) << w;
  expect_clause(4, 7, 5, 6);
}

TEST(Pass3, AWordAlreadyMarkedIsTheQuestionVerb) {
  sentence_state_reset();
  kt::AaBuilder b;
  noun(b, "IT");
  uint8_t is = verb(b, "IS", 0x40, 0x20, B3_PR);
  b.word("?", 0xCC, 207);
  finish(b);
  // The mark is set before the pass runs, and B49 of word zero is not set here, so the verb has to
  // be recognized by its own mark.
  A(is)[B50] = B50_QUEST;
  epass3();
  EXPECT_EQ(pass3::QVERBSW, 1);
  EXPECT_EQ(pass3::QVERB, is);
}

TEST(Pass3, ABackwardB141EndsTheClauseWithATrace) {
  sentence_state_reset();
  kt::AaBuilder b;
  noun(b, "MAN");
  verb(b, "SEES", 0x04, 0x20, B3_PR);
  uint8_t dog = noun(b, "DOG");
  noun(b, "CAT");
  b.word(".", 0xCC, 0xCC);
  finish(b);
  // DOG is word 3, so this link leads back to word 1. A walk that followed it would go through 1,
  // 2 and 3 again without end.
  A(dog)[B141] = 1;
  kt::TraceFile trace;
  epass3();
  EXPECT_TRUE(trace.has("B141 of word 03 points to 01")) << trace.text();
  EXPECT_EQ(A(3)[B111], 1);
  EXPECT_EQ(A(4)[B111], 0);  // the clause ended at the bad link
}

TEST(Pass3, TheDistributionStopsAtTheEndRecord) {
  sentence_state_reset();
  kt::AaBuilder b;
  noun(b, "MAN");
  verb(b, "SLEEPS", 0x04, 0x20, B3_PR);
  b.word(".", 0xCC, 0xCC);
  finish(b);
  A(EOS)[B51] = 0;  // no clause end anywhere
  epass3();
  expect_clause(1, 3, 1, 2);
  // Word 4 lies after EOS, which is 3. Zero here shows that the walk did not write past the end
  // record when no B51 mark stopped it.
  EXPECT_EQ(A(4)[B111], 0);
  EXPECT_EQ(A(4)[B108], 0);
}

TEST(Pass3, TheSubjectSearchEndsWhenItsBudgetIsSpent) {
  sentence_state_reset();
  kt::AaBuilder b;
  uint8_t close = verb(b, "CLOSE", 0x04, 0x04, B3_PR);
  b.word(".", 0xCC, 0xCC);
  finish(b);
  A(close)[B47] = close;  // a conjunct chain that a rule made into a cycle
  kt::TraceFile trace;
  epass3();
  EXPECT_TRUE(trace.has("sloop: step budget spent at")) << trace.text();
  EXPECT_EQ(A(1)[B111], 0);
}

// ---- the header marks of word zero, across the sentences of a file -----------------

TEST(Pass3Header, AVerblessSentenceWithoutEndPunctuationTakesItsLastNoun) {
  sentence_state_reset();
  {
    kt::AaBuilder b;
    b.word("GOOD", 0x20, 0x20);
    noun(b, "LUCK");
    b.word(")", 0xD4, 0xD4);
    finish(b);
    kt::TraceFile trace;
    epass3();
    EXPECT_TRUE(trace.has("There's no predicate\nWord: 00 just tested for B50 x02\n")) << trace.text();
    EXPECT_EQ(word_zero()[B50] & 0x02, 0x02);
    // Word zero takes the place of the predicate: its B35 names LUCK, word 2, which is also
    // distributed as the subject.
    EXPECT_EQ(word_zero()[B35], 2);
    EXPECT_EQ(A(1)[B111], 2);
    EXPECT_EQ(word_zero()[B45], 0);  // a main clause without predicate
  }
  sentence_state_reset();
  // Word zero is kept from the first sentence, because the marks under test pass through it. The
  // block above ends the first builder before this one is made.
  kt::AaBuilder b{kt::keep_word_zero};
  b.word("BAD", 0x20, 0x20);
  noun(b, "LUCK");
  b.word(".", 0xCC, 0xCC);
  finish(b);
  kt::TraceFile trace;
  epass3();
  // Its first clause turns the previous sentence's 0x02 into 0x01.
  EXPECT_EQ(word_zero()[B50] & 0x03, 0x01);
  EXPECT_FALSE(trace.has("just tested")) << trace.text();
  EXPECT_EQ(A(1)[B111], 0);
}

TEST(Pass3Header, ANumberAloneIsTakenOverByTheNextFirstClause) {
  sentence_state_reset();
  {
    kt::AaBuilder b;
    b.word("3", POS_NUM, POS_NUM);
    b.word(".", 0xCC, 0xCC);
    finish(b);
    epass3();
    // The mask covers the pair of bits: 0x40 is on and 0x04 off after the number. The next
    // sentence's first clause must turn that into 0x04 on and 0x40 off.
    EXPECT_EQ(word_zero()[B50] & 0x44, 0x40);
  }
  sentence_state_reset();
  kt::AaBuilder b{kt::keep_word_zero};
  noun(b, "MAN");
  verb(b, "SLEEPS", 0x04, 0x20, B3_PR);
  b.word(".", 0xCC, 0xCC);
  finish(b);
  epass3();
  EXPECT_EQ(word_zero()[B50] & 0x44, 0x04);
}

TEST(Pass3Header, AnEndAfterProcMarksB45AndTheNextSentence) {
  sentence_state_reset();
  {
    kt::AaBuilder b;
    verb(b, "SEE", 0x04, 0x04, B3_PR);
    noun(b, "PROCEDURE");
    b.word(";", 0xC4, 0xC4);
    finish(b);
    epass3();
    EXPECT_EQ(word_zero()[B50] & 0x30, 0x20);
    EXPECT_TRUE(word_zero()[B45] & 0x10);
  }
  sentence_state_reset();
  kt::AaBuilder b{kt::keep_word_zero};
  b.word("NOTE", 0x10, 0x10);
  b.word(".", 0xCC, 0xCC);
  finish(b);
  epass3();
  // Unlike the two header tests above, the first mark is still on here: 0x20 and 0x10 are both set
  // after the second sentence.
  EXPECT_EQ(word_zero()[B50] & 0x30, 0x30);
}

}  // namespace

// ---- real sentences ------------------------------------------------------------------

namespace {

// One dictionary serves both sentences below. WALKED has pn 0x24, both the singular and the plural
// person bit, so it agrees with the plural CHILDREN; OPENS has 0x20 alone and goes with SHE.
constexpr char STEMS[] = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "CHILDREN"
  B pos=0x10 class=0x10 gn=0x82
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="NIN~O"
entry "DOOR"
  B pos=0x10 class=0x10 gn=0x41
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="PUERTA"
entry "OPENS"
  B pos=0x04 class=0x04 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="ABRIR"
entry "SHE"
  B pos=0x70 class=0x70 gn=0x41 pn=0x24
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="ELLA"
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
entry "WALKED"
  B pos=0x04 class=0x04 pn=0x24 form=0x40
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="CAMINAR"
)";

TEST(Pass3RealSentence, TheSubjectAndPredicateReachEveryWord) {
  kt::RealSentence s("pass3-children", {.stem = STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  ASSERT_EQ(s.read("The children walked."), 1);
  s.run_to('3');
  // The checks below use fixed word numbers, so a different split of the sentence stops the test
  // here instead of giving misleading failures.
  ASSERT_EQ(EOS, 4);
  expect_clause(1, 4, 2, 3);
  EXPECT_TRUE(A(2)[B34] & B34_CLSBJ);
  EXPECT_EQ(word_zero()[B45], B3_PA);  // the main predicate's verb form
}

TEST(Pass3RealSentence, APronounSubjectBeforeItsVerb) {
  kt::RealSentence s("pass3-she", {.stem = STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  ASSERT_EQ(s.read("She opens the door."), 1);
  s.run_to('3');
  ASSERT_EQ(EOS, 5);
  expect_clause(1, 5, 1, 2);
}

}  // namespace
