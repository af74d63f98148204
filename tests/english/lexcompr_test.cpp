// LEXCOMPR: measure phrases before comparatives.
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "english/lexpass4.h"
#include "globals.h"
#include "lex_fixture.h"
#include "sem_codes.h"

namespace {

// [THE MEETING LASTED] TWO HOURS LONGER ... : the measure noun with its
// number; returns HOURS.
uint8_t measure(kt::AaBuilder& b, const char* noun = "HOURS") {
  // The number is built first and so sits directly before the noun. In a sentence that opens with
  // the phrase, TWO is word 1 and the noun word 2.
  uint8_t two = b.word("TWO", 0xA0);
  uint8_t hours = b.word(noun);
  A(hours)[B12] = B12_CN;
  Set_cat(hours, cat::MU);
  set_link(two, LMOD, hours);
  return hours;
}

// LASTED is 3, HOURS 5 and LONGER 6. The object link 3 to 5 must become 3 to 6, while HOURS turns
// into an adverbial of LONGER.
TEST(Lexcompr, TheMeetingLastedTwoHoursLonger) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  b.word("THE", 0x3C);
  b.word("MEETING");
  uint8_t lasted = b.word("LASTED", 0x04, 0x04);
  uint8_t hours = measure(b);
  uint8_t longer = b.word("LONGER", 0x30, 0x32);
  b.word(".", 0xCC);
  b.finish();
  set_link(lasted, OBJ, hours);
  // The semantic object is a separate pair of fields from OBJ, so it is set as well to show that
  // both move to LONGER.
  kt::link_pair(lasted, SEMOBJ, SEMGVR, hours);
  // LEXCOMPR takes no argument and works from CW, so each test points CW at the comparative before
  // the call. The routine must leave it there.
  CW = longer;
  LEXCOMPR();
  EXPECT_EQ(A(hours)[ADVVERB], longer);
  EXPECT_EQ(A(longer)[VERBADV], hours);
  EXPECT_EQ(A(lasted)[OBJ], longer);
  EXPECT_EQ(A(longer)[B28], lasted);
  // HOURS has to lose its back link too, or two words would claim to be the object of LASTED.
  EXPECT_EQ(A(hours)[B28], 0);
  EXPECT_EQ(A(lasted)[SEMOBJ], longer);
  EXPECT_EQ(A(longer)[SEMGVR], lasted);
  EXPECT_EQ(A(hours)[SEMGVR], 0);
  EXPECT_EQ(CW, longer);
  EXPECT_TRUE(trace.has("Word: 06 LEXCOMPR SETS 2333\n"));
  EXPECT_TRUE(trace.has("Word: 03 LEXCOMPR REDOES 1828\n"));
}

TEST(Lexcompr, SubjectMarkAndClauseSubjectPassToTheHead) {
  // TWO HOURS LONGER WAS FINE , BUT IT ENDED .
  //  1    2     3     4   5   6  7   8   9  10   (4 skips to 5)
  kt::TraceFile trace;
  kt::AaBuilder b;
  uint8_t hours = measure(b);
  uint8_t longer = b.word("LONGER", 0x20, 0x32);
  b.word("WAS", 0x40);
  b.word("FINE", 0x20);
  b.word(",", 0x60);
  b.word("BUT", 0x64);
  b.word("IT", 0x70);
  b.word("ENDED", 0x04, 0x04);
  b.word(".", 0xCC);
  b.finish();
  A(hours)[B34] = B34_CLSBJ;
  // Every word starts with HOURS as its subject, so the words that still hold it afterwards show
  // exactly where the replacement stopped.
  for (unsigned w = FW; w <= EOS; ++w) A(w)[PSUBJ] = hours;
  // This mark ends the replacement, but the marked word itself is still changed: 6 gets LONGER,
  // while 7 to 10 keep HOURS.
  A(6)[B51] = B51_SSU;
  A(4)[B99] = 5;
  CW = longer;
  LEXCOMPR();
  EXPECT_EQ(A(hours)[B34], 0);
  EXPECT_EQ(A(longer)[B34], B34_CLSBJ);
  // Words 1 and 2 lie before the comparative, so the replacement must start at the front of the
  // clause and not at CW.
  for (unsigned w : {1u, 2u, 3u, 4u, 6u}) EXPECT_EQ(A(w)[PSUBJ], longer) << w;
  EXPECT_EQ(A(5)[PSUBJ], hours);  // the word a skip link lands on is passed
  for (unsigned w = 7; w <= EOS; ++w) EXPECT_EQ(A(w)[PSUBJ], hours) << w;
  EXPECT_TRUE(trace.has("Word: 02 LEXCOMPR SETS OFF B34 X01\n"));
  EXPECT_TRUE(trace.has("Word: 03 LEXCOMPR SETS ON B34 X01\n"));
}

TEST(Lexcompr, ComplementOfALinkingVerb) {
  // IT WAS TWO HOURS LONGER .
  kt::TraceFile trace;
  kt::AaBuilder b;
  uint8_t it = b.word("IT", 0x70);
  uint8_t was = b.word("WAS", 0x40);
  uint8_t hours = measure(b);
  uint8_t longer = b.word("LONGER", 0x20, 0x32);
  b.word(".", 0xCC);
  b.finish();
  kt::link_pair(was, PRDNADJ, LINKGVR, hours);
  // LONGER's own subject is where its SEMHDN comes from: PSUBJ holds IT (1), and SEMHDN must end
  // up as 1 too.
  A(longer)[PSUBJ] = it;
  CW = longer;
  LEXCOMPR();
  // WAS (2) first has HOURS (4) as its complement and must end with LONGER (5). The old back link
  // in HOURS is cleared.
  EXPECT_EQ(A(was)[PRDNADJ], longer);
  EXPECT_EQ(A(longer)[LINKGVR], was);
  EXPECT_EQ(A(hours)[LINKGVR], 0);
  EXPECT_EQ(A(longer)[SEMHDN], it);
  EXPECT_TRUE(trace.has("Word: 02 LEXCOMPR SETS 9697\n"));
  EXPECT_TRUE(trace.has("Word: 05 LEXCOMPR SETS B114\n"));
}

TEST(Lexcompr, RightModifierAndAdLinksOfTheHeadAreCancelled) {
  // A TIME LIMIT , TWO TIMES LONGER
  kt::TraceFile trace;
  kt::AaBuilder b;
  uint8_t limit = b.word("LIMIT");
  uint8_t times = measure(b, "TIMES");
  uint8_t longer = b.word("LONGER", 0x20, 0x32);
  b.word(".", 0xCC);
  b.finish();
  // This makes LIMIT (1) the head that LONGER (4) modifies, and it is through this link that
  // LIMIT's ties to TIMES (3) come into play.
  set_link(longer, LMOD, limit);
  set_link(limit, RMOD, times);
  kt::link_pair(limit, SEMHDN, SEMMOD, times);
  set_link(limit, AD, times);
  CW = longer;
  LEXCOMPR();
  EXPECT_EQ(A(limit)[RMOD], 0);
  EXPECT_EQ(A(times)[MODR], 0);
  EXPECT_EQ(A(limit)[SEMHDN], 0);
  EXPECT_EQ(A(times)[SEMMOD], 0);
  EXPECT_EQ(A(limit)[AD], 0);
  EXPECT_EQ(A(times)[GGV], 0);
  // The trace lines name word 04, the comparative, although the links being cut run between words
  // 1 and 3.
  EXPECT_TRUE(trace.has("Word: 04 LEXCOMPR CANCELS 1727\n"));
  EXPECT_TRUE(trace.has("Word: 04 LEXCOMPR CANCELS 2030\n"));
}

TEST(Lexcompr, AdverbialOfAVerb) {
  // The two runs differ only in B3_PSV. With it, HOURS (3) moves from the verb (1) to LONGER (4);
  // without it, HOURS stays the verb's adverbial.
  for (bool passive : {false, true}) {
    // A new trace for each run keeps the message of one from being found in the other.
    kt::TraceFile trace;
    kt::AaBuilder b;
    uint8_t was = b.word("DELAYED", 0x04, 0x04);
    uint8_t hours = measure(b);
    uint8_t longer = b.word("LONGER", 0x30, 0x32);
    b.word(".", 0xCC);
    b.finish();
    if (passive) A(was)[B3] = B3_PSV;
    set_link(hours, ADVVERB, was);
    CW = longer;
    LEXCOMPR();
    EXPECT_EQ(A(hours)[ADVVERB], passive ? longer : was);
    EXPECT_EQ(A(was)[VERBADV], passive ? 0 : hours);
    EXPECT_EQ(trace.has("Word: 03 LEXCOMPR CANCELS 2333 BTWN THIS WORD AND PRED\n"), passive);
  }
}

TEST(Lexcompr, NothingWithoutAMeasurePhrase) {
  struct Case {
    const char* name;
    void (*change)(uint8_t hours, uint8_t longer);
  };
  // Each case starts from a phrase that would qualify and spoils one condition. The case without a
  // number can use index 1 because TWO is the first word built.
  const Case cases[] = {
      {"a book longer",
       [](uint8_t hours, uint8_t) {
         Clr_cat(hours, cat::MU);
       }},
      {"no number before", [](uint8_t hours, uint8_t) { clear_link(1, LMOD), A(hours)[MODL] = 0; }},
      {"comparative with its own left modifier", [](uint8_t, uint8_t longer) { A(longer)[MODL] = 1; }},
      {"measure noun modifies a word", [](uint8_t hours, uint8_t longer) { A(hours)[LMOD] = longer; }},
      {"AD link to a later word", [](uint8_t hours, uint8_t longer) { A(hours)[AD] = longer; }},
  };
  for (const Case& c : cases) {
    // The sentence is rebuilt for every case because the change alters its links and categories.
    kt::AaBuilder b;
    uint8_t hours = measure(b);
    uint8_t longer = b.word("LONGER", 0x30, 0x32);
    b.word(".", 0xCC);
    b.finish();
    c.change(hours, longer);
    CW = longer;
    LEXCOMPR();
    // VERBADV of LONGER receives HOURS when a measure phrase is accepted, so zero here shows that
    // the phrase was turned down.
    EXPECT_EQ(A(longer)[VERBADV], 0) << c.name;
  }
}

}  // namespace
