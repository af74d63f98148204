// Pass 0: the driver's clause numbering and heading numbers, and the scans
// that its cases share, on hand-made sentences.
#include "english/epass0.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "steps.h"

namespace {

using namespace pass0;

// A finite verb: POS and BPQ 4.
uint8_t verb(kt::AaBuilder& b, const char* text, uint8_t b2 = 0x24, uint8_t b3 = 0x80) {
  // The default B2 is the same for each verb made here, so two verbs of a sentence agree in the
  // coordination test unless a test overwrites B2 afterwards.
  uint8_t w = b.word(text, 0x04, 0x04);
  A(w)[B2] = b2;
  A(w)[B3] = b3;
  return w;
}

// ---- the driver ----------------------------------------------------------------

TEST(Pass0Driver, OneRecordSentenceIsMainClauseOneAndNothingIsWrittenPastTheEndWord) {
  kt::AaBuilder b;
  uint8_t stop = b.word(".", 0xCC);
  b.finish();
  // Cleared after finish() and before the run, so a value other than 0 found here later can only
  // have been written by the pass.
  A(stop + 2)[B140] = 0;
  ML = 0x33;  // left by the sentence before
  kt::TraceFile trace;
  epass0();
  // The trace shows ML as it stood on entry, 33 in hex, and the last check finds 0xF1: the old
  // number is reported before the new sentence's number replaces it.
  EXPECT_TRUE(trace.has("beginning of PASS0.  ML=33 \n")) << trace.text();
  EXPECT_EQ(A(stop)[B140], 0xF1);
  EXPECT_EQ(A(stop + 2)[B140], 0);
  EXPECT_EQ(ML, 0xF1);
}

TEST(Pass0Driver, PlainSentenceIsOneMainClauseAndB145IsCleared) {
  kt::AaBuilder b;
  b.word("THE", 0x3C);
  b.word("MAN", 0x10);
  verb(b, "LEFT");
  b.word(".", 0xCC);
  b.finish();
  // Each record gets a value other than 0 first; without this, the check for 0 below could not
  // tell clearing from never having been set.
  for (unsigned w = FW; w <= EOS; ++w) A(w)[B145] = 0x35;
  kt::TraceFile trace;
  epass0();
  for (unsigned w = FW; w <= EOS; ++w) {
    EXPECT_EQ(A(w)[B140], 0xF1) << w;
    EXPECT_EQ(A(w)[B145], 0) << w;
    // Only the end record closes a unit. An SSU mark on THE, MAN or LEFT would split the one main
    // clause.
    EXPECT_EQ(A(w)[B51], w == EOS ? B51_SSU : 0) << w;
  }
  // The words are THE 1, MAN 2, LEFT 3 and the full stop 4. Word 1 gets its clause number before
  // CW moves to 2, and CW 3 is the last value to pass the test for the end of the sentence.
  EXPECT_TRUE(trace.has("Just put CL=f1 in CW=01 at NEXT \n")) << trace.text();
  EXPECT_TRUE(trace.has("Just incremented CW=02 at NEXT2 \n"));
  EXPECT_TRUE(trace.has("Tested CW not EOS CW=03 at NEXT2+2 \n"));
  EXPECT_FALSE(trace.has("CW=04 at NEXT2+2"));  // the end record is not dispatched
}

// Each row changes one condition of the heading test: the form of the number, or the capital, BPQ
// or category of the word after it. Thus 12 before SCOPE is a heading, but 12 before MILES with
// the measure category belongs to its noun.
TEST(Pass0Driver, HeadingNumbersStandApartFromTheSentence) {
  struct Row {
    const char* name;
    const char* first;
    uint8_t first_pos, first_bpq;
    const char* second;
    uint8_t second_pos, second_bpq, second_b105;
    bool second_is_measure;
    // expected: the word that becomes the heading number (0 none)
    uint8_t heading;
  } rows[] = {
      {"A. before a capitalised word", "A.", 0x10, 0x13, "SCOPE", 0x10, 0x00, 2, false, 1},
      {"A. before a capitalised word of BPQ 0x11", "A.", 0x10, 0x13, "SMITH", 0x10, 0x11, 2, false, 0},
      {"A without full stop", "A", 0x10, 0x13, "SCOPE", 0x10, 0x00, 2, false, 0},
      {"12 before a capitalised word", "12", 0xA0, 0x1E, "SCOPE", 0x10, 0x00, 2, false, 1},
      {"12 before a measure", "12", 0xA0, 0x1E, "MILES", 0x10, 0x00, 2, true, 0},
      {"012 is no heading", "012", 0xA0, 0x1E, "SCOPE", 0x10, 0x00, 2, false, 0},
      {"lower-case word after", "12", 0xA0, 0x1E, "SCOPE", 0x10, 0x00, 0, false, 0},
  };
  for (const Row& r : rows) {
    kt::AaBuilder b;
    uint8_t first = b.word(r.first, r.first_pos, r.first_bpq);
    uint8_t second = b.word(r.second, r.second_pos, r.second_bpq);
    // B105 is 2 in the rows with a capitalised second word and 0 in the lower-case row. The text
    // is in capitals either way, so this byte alone carries the difference.
    A(second)[B105] = r.second_b105;
    if (r.second_is_measure) Set_cat(second, 0x2802);
    b.word("APPLIES", 0x04, 0x04);
    b.word(".", 0xCC);
    b.finish();
    epass0();
    // A heading number changes its BPQ to 0x1F and closes a unit of its own. Otherwise both bytes
    // must stay as built, for example 0x1E and 0 for 012.
    EXPECT_EQ(A(first)[BPQ], r.heading ? 0x1F : r.first_bpq) << r.name;
    EXPECT_EQ(A(first)[B51], r.heading ? B51_SSU : 0) << r.name;
  }
}

// Here the number is the second word, so the heading is found behind FIG. The third word has the
// same text in both rows; only its POS, BPQ and B105 decide whether 3 is a heading.
TEST(Pass0Driver, FigureNumberBeforeACapitalisedWordIsTheHeading) {
  struct Row {
    uint8_t third_pos, third_bpq, third_b105;
    bool heading;
  } rows[] = {{0x10, 0x00, 2, true}, {0x04, 0x04, 0, false}};
  for (const Row& r : rows) {
    kt::AaBuilder b;
    uint8_t fig = b.word("FIG", 0x10);
    uint8_t number = b.word("3", 0xA0, 0x1E);
    uint8_t third = b.word("SHOWS", r.third_pos, r.third_bpq);
    A(third)[B105] = r.third_b105;
    b.word(".", 0xCC);
    b.finish();
    epass0();
    EXPECT_EQ(A(number)[BPQ], r.heading ? 0x1F : 0x1E) << r.heading;
    EXPECT_EQ(A(number)[B51], r.heading ? B51_SSU : 0) << r.heading;
    // FIG keeps the main clause number and closes no unit even when the 3 after it becomes the
    // heading, so the unit ends after the number and not between the two words.
    EXPECT_EQ(A(fig)[B140], 0xF1) << r.heading;
    EXPECT_EQ(A(fig)[B51], 0) << r.heading;
  }
}

TEST(Pass0Driver, BoundaryMetBeforeTheMainClauseStartsIt) {
  struct Row {
    uint8_t first_pos, first_potclo;
    bool main_clause_starts;
  } rows[] = {{0x5C, 5, true}, {0x78, 0, false}};
  for (const Row& r : rows) {
    kt::AaBuilder b;
    uint8_t first = b.word("IF", r.first_pos);
    A(first)[POTCLO] = r.first_potclo;
    b.word("IT", 0x78);
    uint8_t rains = verb(b, "RAINS");
    // The unit end on RAINS is set by hand, so that the driver meets a boundary before WE, the
    // fourth word.
    A(rains)[B51] = B51_SSU;
    b.word("WE", 0x78);
    verb(b, "STAY");
    b.word(".", 0xCC);
    b.finish();
    kt::TraceFile trace;
    epass0();
    // With the opener IF (POTCLO 5) no main clause has begun when the boundary is met, so SS12
    // gives CL the main number. With a first word of POS 0x78 that step is not taken. Both ways
    // end with MAINSW on and WE in clause 0xF1.
    EXPECT_EQ(trace.has("SS12: CL set to ML = f1 \n"), r.main_clause_starts) << trace.text();
    EXPECT_EQ(MAINSW, 1);
    EXPECT_EQ(A(rains + 1)[B140], 0xF1);
  }
}

// The two rows differ only in the POS of the word after the marker: before a noun (0x10) the
// marker closes the unit, before a separator (0xC0) its B51 stays 0.
TEST(Pass0Driver, FormatMarkerEndsAUnitUnlessASeparatorFollows) {
  struct Row {
    uint8_t next_pos;
    uint8_t b51;
  } rows[] = {{0x10, B51_SSU}, {0xC0, 0}};
  for (const Row& r : rows) {
    kt::AaBuilder b;
    b.word("WE", 0x78);
    uint8_t marker = b.word("$$TAB", 0xE4);
    b.word("NEXT", r.next_pos);
    b.word(".", 0xCC);
    b.finish();
    epass0();
    EXPECT_EQ(A(marker)[B51], r.b51) << int(r.next_pos);
  }
}

std::vector<int> driver_labels;
void record_label(const char* procedure, int label) {
  // Labels of other procedures are left out, so that the entry after DISPATCH is the driver's own
  // next step and not one inside a routine it called.
  if (std::string(procedure) == "PASS0") driver_labels.push_back(label);
}

// Each row sets just the bytes that its case tests, and several rows pin the order of the tests. A
// comma with B51 of 0xFF goes to SS and not to COMMA, and a GOADJ conjunction with POTCLO 5 goes
// to NEXT and not to OPENER.
TEST(Pass0Driver, DispatchTakesTheFirstCaseWhoseTestHolds) {
  struct Row {
    const char* name;
    uint8_t pos, bpq, b51, b7, b134, b136, b171;
    Label to;
  } rows[] = {
      {"boundary comma", 0x60, 0, 0xFF, 0, 0, 0, 0, Label::SS},
      {"comma", 0x60, 0, 0, 0, 0, 0, 0, Label::COMMA},
      {"parenthesis", 0xD0, 0, 0, 0, 0, 0, 0, Label::PARENTHESIS},
      {"separator C0", 0xC0, 0, 0, 0, 0, 0, 0, Label::PAIRED_C0},
      {"THAN", 0x6C, 0, 0, 0, 0, 0, 0, Label::COORDINATOR},
      {"OR of BPQ 0x69", 0x68, 0x69, 0, 0, 0, 0, 0, Label::NEXT},
      {"OR", 0x68, 0x68, 0, 0, 0, 0, 0, Label::COORDINATOR},
      {"sentence adverb", 0x34, 0, 0, 0, 0, 0, 0, Label::SENTENCE_ADVERB},
      {"BPQ 0xCD", 0x10, 0xCD, 0, 0, 0, 0, 0, Label::ENDCL},
      {"question pronoun", 0x24, 0x7C, 0, 0, 0, 0, 0, Label::QUESTION},
      {"BPQ 0x33", 0x30, 0x33, 0, 0, 0, 0, 0, Label::QUESTION},
      {"relative", 0x7C, 0x7C, 0, 0, 0, 0, 0, Label::OPENER},
      {"format marker", 0xE4, 0, 0, 0, 0, 0, 0, Label::FORMAT_MARKER},
      {"clause-taking verb", 0x04, 0x04, 0, 0, 0, 0, 0x80, Label::COMPLEMENT},
      {"GOADJ of BPQ 0x38", 0x38, 0x38, 0, B7_GOADJ, 0, 0, 0, Label::COMPLEMENT},
      {"GOADJ conjunction", 0x5C, 0, 0, B7_GOADJ, 0, 5, 0, Label::NEXT},
      {"PRESAJ", 0x20, 0, 0, 0, B134_PRESAJ, 0, 0, Label::COMPLEMENT},
      {"conjunction", 0x5C, 0, 0, 0, 0, 0, 0, Label::OPENER},
      {"POTCLO 0x12", 0x10, 0, 0, 0, 0, 0x12, 0, Label::OPENER},
      {"POTCLO 0x13", 0x10, 0, 0, 0, 0, 0x13, 0, Label::NEXT},
  };
  step_hook = record_label;
  for (const Row& r : rows) {
    kt::AaBuilder b;
    b.word("WE", 0x78);
    uint8_t w = b.word("X", r.pos, r.bpq);
    A(w)[B51] = r.b51;
    A(w)[B7] = r.b7;
    A(w)[B134] = r.b134;
    A(w)[POTCLO] = r.b136;
    A(w)[B171] = r.b171;
    b.word("NOW", 0x30);
    b.word(".", 0xCC);
    b.finish();
    // The list is shared by all rows. Without emptying it, the search below would find the
    // DISPATCH of an earlier row.
    driver_labels.clear();
    epass0();
    // Only the first DISPATCH is looked at, and it must be the one for X, the second word; NOW is
    // dispatched later and does not count.
    auto at = std::find(driver_labels.begin(), driver_labels.end(), static_cast<int>(Label::DISPATCH));
    // The second half of the test guards at[1]: a DISPATCH that was the last label recorded would
    // have nothing after it to read.
    ASSERT_TRUE(at != driver_labels.end() && at + 1 != driver_labels.end()) << r.name;
    EXPECT_EQ(at[1], static_cast<int>(r.to)) << r.name;
  }
  step_hook = nullptr;
}

TEST(Pass0Driver, ListOfTheLastSentenceIsForgotten) {
  kt::AaBuilder b;
  b.word("WE", 0x78);
  b.word(".", 0xCC);
  b.finish();
  // Set after the sentence is built and just before the run, so these stand for a list left open
  // by an earlier sentence. The driver must clear both, because LISTWORD is an index into the
  // words of that sentence.
  LISTSW = 1;
  LISTWORD = 1;
  epass0();
  EXPECT_EQ(LISTSW, 0);
  EXPECT_EQ(LISTWORD, 0);
}

// ---- pass0_link_part ----------------------------------------------------------

struct LinkPart : ::testing::Test {
  // A to H are words 1 to 8 and the full stop is 9. The part to be linked is D E F, from WA 4 to
  // WC 6, and CW 7 is the word after it. Tests change only what differs from this.
  kt::AaBuilder b;
  void SetUp() override {
    b.words("A B C D E F G H");
    b.word(".", 0xCC);
    b.finish();
    for (unsigned w = FW; w <= EOS; ++w) A(w)[B140] = 0xF1;
    WA = 4;
    WC = 6;
    CW = 7;
    EMBSW = EMB2SW = 0;
  }
};

// The links go both ways round the part. Word 3 points forward to 7 and names the part's last
// word, 6; word 7 points back to 3 and names its first word, 4. A backward scan can so jump from 7
// to 3.
TEST_F(LinkPart, LinksThePartToTheWordsAroundIt) {
  // EL starts with a number that no word has, so the 0xF2 found at the end must come from word 3,
  // the word before the part.
  EL = 0x44;
  A(3)[B140] = 0xF2;
  pass0_link_part();
  EXPECT_EQ(A(3)[B141], 7);
  EXPECT_EQ(A(3)[B99], 6);
  EXPECT_EQ(A(7)[B142], 3);
  EXPECT_EQ(A(7)[B100], 4);
  EXPECT_EQ(A(4)[B51], B51_PART_START);
  EXPECT_EQ(WB, 3);
  EXPECT_EQ(WD, 7);
  EXPECT_EQ(EL, 0xF2);
  EXPECT_EQ(EMBSW, 1);
  EXPECT_EQ(EMB2SW, 0);
}

TEST_F(LinkPart, NothingWhenThePartOrCwIsAtTheFirstWord) {
  // In the first pair the part starts at word 1 and has no word before it; in the second CW is
  // word 1 and cannot follow a part.
  for (auto [wa, cw] : {std::pair<uint8_t, uint8_t>{1, 7}, {4, 1}}) {
    WA = wa;
    CW = cw;
    pass0_link_part();
    // The loop takes in record 0, where a link from the word before word 1 would land, and the
    // record after the end word.
    for (unsigned w = 0; w <= EOS + 1u; ++w) {
      EXPECT_EQ(A(w)[B141], 0) << w;
      EXPECT_EQ(A(w)[B142], 0) << w;
    }
    EXPECT_EQ(EMBSW, 0);
  }
}

// With EMBSW already on, the new part lies inside another. EMB2SW records the second level, and
// the old EL, 5, is kept in ELSAVE because EL is about to be replaced.
TEST_F(LinkPart, APartInsideAPartKeepsTheOuterClause) {
  EMBSW = 1;
  EL = 0x05;
  pass0_link_part();
  EXPECT_EQ(EMB2SW, 1);
  EXPECT_EQ(ELSAVE, 0x05);
}

// Word 4 already follows an earlier part and points back to 2, so 2 and not 3 is the word before
// the new part. The link moves from 4 to 7; left on 4 as well, it would give word 2 two partners.
TEST_F(LinkPart, TheWordBeforeIsTakenFromB142AndTheLinkCleared) {
  A(4)[B142] = 2;
  pass0_link_part();
  EXPECT_EQ(A(2)[B141], 7);
  EXPECT_EQ(A(7)[B142], 2);
  EXPECT_EQ(A(4)[B142], 0);
  EXPECT_EQ(A(3)[B141], 0);
}

TEST_F(LinkPart, PartTakesTheNumberOfTheOpenerInsideUpToAParenthesis) {
  WA = 3;
  A(3)[POS] = 0xD0;
  A(5)[POTCLO] = 0x03;
  pass0_link_part();
  EXPECT_EQ(A(3)[B140], 0x03);
  EXPECT_EQ(A(4)[B140], 0xF1);  // after the parenthesis: not renumbered
  // The same part is run again with word 3 as a noun and its number put back, so the only new
  // condition is that no parenthesis stops the renumbering. Word 4 now takes the 3 of the opener
  // at word 5.
  A(3)[POS] = 0x10;
  A(3)[B140] = 0xF1;
  WA = 3;
  pass0_link_part();
  EXPECT_EQ(A(4)[B140], 0x03);
}

// ---- pass0_verb_before --------------------------------------------------------

struct VerbBefore : ::testing::Test {
  kt::AaBuilder b;
  void SetUp() override {
    b.word("HE", 0x24);           // 1
    verb(b, "KNEW");              // 2
    b.word("MORE", 0x30);         // 3
    b.word("THAN", 0x6C);         // 4
    verb(b, "WAS");               // 5
    b.word("(", 0xD0);            // 6
    b.word("IT", 0x24);           // 7
    verb(b, "SEEMED");            // 8
    b.word(")", 0xD4);            // 9
    b.word("THAT", 0x5C);         // 10
    b.word("RAN", 0x10);          // 11
    b.word(".", 0xCC);            // 12
    b.finish();
    A(10)[B100] = 6;  // the part ( IT SEEMED ) ends before THAT
  }
};

// From THAT the scan jumps by B100 over words 6 to 9, passes WAS because THAN stands before it,
// and ends at KNEW, word 2. Starting at RAN adds one step and must give the same result.
TEST_F(VerbBefore, StepsOverAPartAndAVerbAfterAComparison) {
  // This bit of B171 marks KNEW as a verb that takes a clause; it is what turns CLVBSW on and
  // fills CLVERB.
  A(2)[B171] = 0x80;
  for (uint8_t from : {10, 11}) {
    CW = from;
    pass0_verb_before();
    EXPECT_EQ(VBFOUNDSW, 1) << int(from);
    EXPECT_EQ(WD, 2) << int(from);
    EXPECT_EQ(CLVBSW, 1) << int(from);
    EXPECT_EQ(CLVERB, 2) << int(from);
  }
}

TEST_F(VerbBefore, StopsAtAnEarlierUnitEnd) {
  // The unit end lies on MORE, between KNEW and the start. WAS is still passed over after THAN, so
  // no verb is left to find.
  A(3)[B51] = B51_SSU;
  CW = 10;
  pass0_verb_before();
  EXPECT_EQ(VBFOUNDSW, 0);
  EXPECT_EQ(CLVBSW, 0);
}

TEST_F(VerbBefore, AVerbThatTakesNoClauseIsFoundWithoutClvbsw) {
  A(4)[POS] = 0x30;  // no comparison: WAS is the verb
  CW = 10;
  // Set to 0 first to show that a verb without the B171 bit leaves CLVERB alone, although WD does
  // name the verb.
  CLVERB = 0;
  pass0_verb_before();
  EXPECT_EQ(VBFOUNDSW, 1);
  EXPECT_EQ(WD, 5);
  EXPECT_EQ(CLVBSW, 0);
  EXPECT_EQ(CLVERB, 0);
}

// ---- pass0_next_verb and pass0_subject_test -------------------------------------

TEST(Pass0NextVerb, StepsOverACoordinatedVerbToTheNextOne) {
  kt::AaBuilder b;
  b.word("HE", 0x78);     // 1
  verb(b, "SANG");        // 2
  b.word("AND", 0x64);    // 3
  verb(b, "DANCED");      // 4
  b.word("THEN", 0x30);   // 5
  verb(b, "LEFT");        // 6
  b.word(".", 0xCC);      // 7
  b.finish();
  // WP is the verb to start from, SANG. DANCED after AND shares its subject, so WP moves on to 4,
  // and the verb reported in WB is LEFT at 6, with WD on the word before it.
  WP = 2;
  pass0_next_verb();
  EXPECT_EQ(NEXTVBSW, 1);
  EXPECT_EQ(NEXTPARTSW, 0);
  EXPECT_EQ(WB, 6);
  EXPECT_EQ(WP, 4);
  EXPECT_EQ(WD, 5);
}

TEST(Pass0NextVerb, NoneBeforeTheUnitEnds) {
  kt::AaBuilder b;
  b.word("HE", 0x78);
  verb(b, "SANG");
  uint8_t comma = b.word(",", 0x60);
  A(comma)[B51] = B51_SSU;
  verb(b, "LEFT");
  b.word(".", 0xCC);
  b.finish();
  WP = 2;
  pass0_next_verb();
  EXPECT_EQ(NEXTVBSW, 0);
  // WB is where the scan stopped, here the comma that ends the unit. It names a verb only when
  // NEXTVBSW is on, so test the switch first.
  EXPECT_EQ(WB, comma);
}

TEST(Pass0SubjectTest, AVerbWithANounPhraseBeforeItHasItsOwnSubject) {
  struct Row {
    const char* name;
    bool article_and_noun;
    bool subject;
  } rows[] = {{"HE SAID THE MAN LEFT", true, true}, {"HE SAID LEFT", false, false}};
  for (const Row& r : rows) {
    kt::AaBuilder b;
    b.word("HE", 0x78);
    verb(b, "SAID");
    if (r.article_and_noun) {
      b.word("THE", 0x3C);
      A(b.word("MAN", 0x10))[B4] = 0x01;
    }
    uint8_t left = verb(b, "LEFT");
    b.word(".", 0xCC);
    b.finish();
    // The state that the routine expects: the clause begins at word 1, WP is its verb SAID, and WB
    // and WD are the later verb. Only THE MAN between the two verbs gives LEFT a subject of its
    // own.
    CW = 1;
    WA = 1;
    WP = 2;
    WB = WD = left;
    pass0_subject_test();
    EXPECT_EQ(SUBJSW, r.subject) << r.name;
  }
}

// ---- SUB26 ----------------------------------------------------------------------

TEST(Pass0Sub26, EvenBeforeTheOpenerIsLinkedToItAndTakesItsNumber) {
  kt::AaBuilder b;
  b.word("WE", 0x78);                 // 1
  verb(b, "STAY");                    // 2
  uint8_t even = b.word("EVEN", 0x30);  // 3
  uint8_t opener = b.word("IF", 0x5C);  // 4
  b.word("IT", 0x78);
  verb(b, "RAINS");
  b.word(".", 0xCC);
  b.finish();
  // EVEN is left without a number here, so the 5 checked below must come from the opener.
  A(1)[B140] = A(2)[B140] = 0xF1;
  A(opener)[POTCLO] = 5;
  CW = WA = opener;
  CL = 5;
  ENTERSW = OPENENDSW = MAINSW = CLENDSW = CLFOUNDSW = 0;
  kt::TraceFile trace;
  SUB26();
  EXPECT_EQ(A(even)[ADVVERB], opener);
  EXPECT_EQ(A(opener)[VERBADV], even);
  EXPECT_EQ(A(even)[B140], 5);
  EXPECT_EQ(CL, 0xF1);
  // WA steps back from IF past EVEN to STAY, and CL then takes the number of that word. This is
  // how the words before the clause get back 0xF1 after the clause had 5.
  EXPECT_EQ(WA, 2);
  EXPECT_TRUE(trace.has("SUB44+2: CL set to WA,B140 CL=f1 WA=02 \n")) << trace.text();
}

TEST(Pass0Sub26, ClauseAfterAUnitEndMarksItsLastWord) {
  kt::AaBuilder b;
  b.word("WE", 0x78);                    // 1
  uint8_t stay = verb(b, "STAY");        // 2
  uint8_t opener = b.word("IF", 0x5C);   // 3
  b.word("IT", 0x78);                    // 4
  verb(b, "RAINS");                      // 5
  uint8_t comma = b.word(",", 0x60);     // 6
  b.word("WE", 0x78);
  verb(b, "WAIT");
  b.word(".", 0xCC);
  b.finish();
  // STAY ends a unit just before the opener at word 3. This turns SSUSW on, and the clause must
  // then close with a unit end of its own at WC, the comma.
  A(stay)[B51] = B51_SSU;
  CW = WA = opener;
  WC = comma;
  CLENDSW = 1;
  ENTERSW = OPENENDSW = SSUSW = 0;
  kt::TraceFile trace;
  SUB26();
  EXPECT_EQ(SSUSW, 1);
  EXPECT_TRUE(trace.has("SSUSW on at SUB26. CW=03 \n")) << trace.text();
  EXPECT_EQ(A(comma)[B51], B51_SSU);
  EXPECT_EQ(A(comma)[B40] & B40_UNIT_SEPARATOR, B40_UNIT_SEPARATOR);
}

TEST(Pass0Sub26, RelativeClauseBetweenCommasIsLinkedAsAPart) {
  kt::AaBuilder b;
  b.word("THE", 0x3C);                       // 1
  uint8_t man = b.word("MAN", 0x10);         // 2
  uint8_t first = b.word(",", 0x60);         // 3
  uint8_t who = b.word("WHO", 0x7C, 0x7C);   // 4
  uint8_t came = verb(b, "CAME");            // 5
  uint8_t second = b.word(",", 0x60);        // 6
  uint8_t left = verb(b, "LEFT");            // 7
  b.word(".", 0xCC);
  b.finish();
  for (unsigned w = FW; w <= EOS; ++w) A(w)[B140] = 0xF1;
  // The clause is opened at WHO, word 4, with its verb CAME in WP and its closing comma in WC.
  CW = WA = who;
  WC = second;
  WP = came;
  CLENDSW = CLFOUNDSW = MAINSW = 1;
  ENTERSW = OPENENDSW = EMBSW = PENDSW = 0;
  SUB26();
  EXPECT_EQ(A(second)[B51], B51_SSU);
  EXPECT_EQ(A(second)[B40] & B40_UNIT_SEPARATOR, B40_UNIT_SEPARATOR);
  // The part begins at the comma before WHO and not at WHO itself. It covers words 3 to 6, so MAN
  // at 2 is linked to LEFT at 7 and the subject meets its verb across the clause.
  EXPECT_EQ(A(first)[B51], B51_PART_START);
  EXPECT_EQ(A(man)[B141], left);
  EXPECT_EQ(A(man)[B99], second);
  EXPECT_EQ(A(left)[B142], man);
  EXPECT_EQ(A(left)[B100], first);
  EXPECT_EQ(EMBSW, 1);
}

// ---- pass0_coord_test -----------------------------------------------------------

struct CoordRow {
  // In the table test below the name is also the sentence itself, in the notation that sentence()
  // reads.
  const char* name;
  bool coordinates;
};

// Builds the words of text (WORD/POS pairs separated by blanks, POS in hex;
// a trailing '!' marks TP), finishes the sentence with a full stop and
// returns the index of the first comma.
uint8_t sentence(kt::AaBuilder& b, const std::string& text) {
  // Stays 0 when the text has no comma, which is never a word index here; a caller with another
  // separator must supply the index itself.
  uint8_t comma = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    std::string item = text.substr(at, end - at);
    at = end + 1;
    size_t slash = item.find('/');
    // The mark is taken off before the POS is read: HOUR/10! gives the word HOUR, POS 0x10 and the
    // TP bit.
    bool tp = item.back() == '!';
    if (tp) item.pop_back();
    uint8_t pos = static_cast<uint8_t>(std::stoul(item.substr(slash + 1), nullptr, 16));
    std::string word = item.substr(0, slash);
    // POS 0x04 goes through verb(), so finite verbs also get BPQ 4 and the common B2 and B3. Other
    // words get only their POS.
    uint8_t w = pos == 0x04 ? verb(b, word.c_str()) : b.word(word.c_str(), pos);
    if (tp) A(w)[B132] |= B132_TP;
    if (pos == 0x60 && !comma) comma = w;
  }
  b.word(".", 0xCC);
  b.finish();
  return comma;
}

// The test at the separator, the clause opened at the first word, with no
// clause found yet and no list left from before.
void coord_test_at(uint8_t separator) {
  CW = WA = 1;
  WD = separator;
  CLFOUNDSW = LISTSW = LISTWORD = 0;
  pass0_coord_test();
}

// The comma is word 4, RED 5 and AND 6. LISTWORD points to AND, where the list goes on, while WD
// is back at the comma and WC is on RED.
TEST(Pass0CoordTest, ThreeAdjectivesAreOneListAndTheListGoesOnAtTheCoordinator) {
  kt::AaBuilder b;
  uint8_t comma = sentence(b, "IT/78 IS/04 BIG/20 ,/60 RED/20 AND/64 OLD/20");
  coord_test_at(comma);
  EXPECT_EQ(COORDSW, 1);
  EXPECT_EQ(LISTSW, 1);
  EXPECT_EQ(LISTWORD, comma + 2);
  EXPECT_EQ(WD, comma);
  EXPECT_EQ(WC, comma + 1);
}

TEST(Pass0CoordTest, FiniteVerbsThatDoNotAgreeBeginANewClause) {
  struct Row {
    const char* separator;
    uint8_t b2_before, b2_after;
    bool coordinates;
  } rows[] = {{",/60", 0x90, 0x24, false}, {"AND/64", 0x90, 0x24, false}, {"AND/64", 0x24, 0x24, true}};
  for (const Row& r : rows) {
    kt::AaBuilder b;
    uint8_t comma = sentence(b, std::string("I/78 WALK/04 ") + r.separator + " RUNS/04");
    if (!comma) comma = 3;
    // B2 is written over after the sentence is built, because verb() gave both verbs the same
    // value: 0x90 against 0x24 does not agree, 0x24 against 0x24 does.
    A(comma - 1)[B2] = r.b2_before;
    A(comma + 1)[B2] = r.b2_after;
    coord_test_at(comma);
    EXPECT_EQ(COORDSW, r.coordinates) << r.separator << " " << int(r.b2_before);
    EXPECT_EQ(WD, comma);
  }
}

// The rows come in pairs that differ in one thing. AS after SUCH makes the comma open an example
// and not a list, and the TP mark on HOUR stops the list at the measure phrase.
TEST(Pass0CoordTest, CommaBeforeNounsAndDeterminers) {
  const CoordRow rows[] = {
      {"WE/78 SELL/04 GOODS/10 ,/60 SUCH/28 AS/6C TOOLS/10 AND/64 HAMMERS/10", false},
      {"WE/78 SELL/04 GOODS/10 ,/60 SUCH/28 TOOLS/10 AND/64 HAMMERS/10", true},
      {"WE/78 PAY/04 5/A0 DOLLARS/10 PER/50 HOUR/10! ,/60 THE/3C MEN/10 AND/64 WOMEN/10", false},
      {"WE/78 PAY/04 5/A0 DOLLARS/10 PER/50 HOUR/10 ,/60 THE/3C MEN/10 AND/64 WOMEN/10", true},
  };
  for (const CoordRow& r : rows) {
    kt::AaBuilder b;
    uint8_t comma = sentence(b, r.name);
    coord_test_at(comma);
    EXPECT_EQ(COORDSW, r.coordinates) << r.name;
  }
}

// The separator comes back in WD however far the test moved on: here past
// a coordinator and two further commas.
TEST(Pass0CoordTest, TheSeparatorComesBackAfterCommaCoordinatorComma) {
  kt::AaBuilder b;
  uint8_t comma = sentence(b, "HE/78 CAME/04 ,/60 AND/64 ,/60 INDEED/30 ,/60 LEFT/04");
  coord_test_at(comma);
  // The commas are words 3, 5 and 7. WD must return to 3, since a caller goes on from the
  // separator it asked about.
  EXPECT_EQ(WD, comma);
}

// TOOLS , ETC ARE: the list goes on at the comma before ETC, and the scan
// after that comma finds the verb that follows the list.
TEST(Pass0CoordTest, AListEndingInEtcLooksPastItsCommaForTheVerb) {
  kt::AaBuilder b;
  uint8_t comma = sentence(b, "TOOLS/10 ,/60 ETC/10 ARE/04 CHEAP/20");
  coord_test_at(comma);
  EXPECT_EQ(COORDSW, 1);
  EXPECT_EQ(LISTSW, 1);
  EXPECT_EQ(LISTWORD, comma);
  // ARE is word 4, behind the comma at 2 and ETC at 3. The switch can be on only if the scan for
  // the verb went past the comma where the list goes on.
  EXPECT_EQ(pass0::NEXTVBSW, 1);
}

}  // namespace
