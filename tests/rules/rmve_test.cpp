#include "rules/rmve.h"

#include <gtest/gtest.h>

#include <vector>

#include "aa_builder.h"
#include "globals.h"

namespace {

using Order = std::vector<uint8_t>;

// Sets the arguments and runs RMVE.
void move(uint8_t lga, uint8_t rga, uint8_t ipa) {
  LGA = lga;
  RGA = rga;
  IPA = ipa;
  RMVE();
}

// A sentence of the given words (POS 0x10 unless they are brackets or
// quotation marks) ending in a full stop.
struct Sentence {
  kt::AaBuilder b;
  explicit Sentence(std::initializer_list<const char*> words) {
    for (const char* w : words) {
      uint8_t pos = w[0] == '(' ? 0xD0 : w[0] == ')' ? 0xD4 : w[0] == '"' ? 0xC8 : 0x10;
      b.word(w, pos);
    }
    b.word(".", 0xCC);
    b.finish();
  }
};

TEST(Rmve, MovesAGroupBeforeTheInsertionPoint) {
  struct {
    uint8_t lga, rga, ipa;
    Order expected;
  } cases[] = {
      {2, 3, 6, {1, 4, 5, 2, 3, 6}},
      {4, 5, 2, {1, 4, 5, 2, 3, 6}},  // a group after IPA: the words between move instead
      {1, 1, 3, {2, 1, 3, 4, 5, 6}},
      {6, 6, 1, {6, 1, 2, 3, 4, 5}},
      {1, 2, 7, {3, 4, 5, 6, 1, 2}},  // IPA the end pseudo-word: to the end
  };
  for (auto& c : cases) {
    Sentence s({"A", "B", "C", "D", "E"});
    kt::TraceFile trace;
    move(c.lga, c.rga, c.ipa);
    EXPECT_EQ(kt::output_order(), c.expected) << int(c.lga) << ".." << int(c.rga) << " before " << int(c.ipa);
    EXPECT_TRUE(kt::output_order_is_inverse());
    EXPECT_TRUE(word_zero()[B144] & WZ_B144_REARRANGED);
    EXPECT_TRUE(trace.has("RMVE successful\n"));
  }
}

TEST(Rmve, TracesItsArgumentsAndPositions) {
  Sentence s({"A", "B", "C", "D", "E"});
  kt::TraceFile trace;
  move(2, 3, 6);
  EXPECT_TRUE(trace.has("RMVE: LGA 2  RGA 3  IPA 6\n"));
  EXPECT_TRUE(trace.has("CKBSES: WP-02 BS-01 ES-06\n"));
  EXPECT_TRUE(trace.has("IP-06 LG-02 RG-03\n"));
  EXPECT_EQ(trace.count("wpotbl:"), 0u);
}

TEST(Rmve, MovesByOutputPositionsAfterAnEarlierMove) {
  Sentence s({"A", "B", "C", "D", "E"});
  move(2, 3, 6);  // 1 4 5 2 3 6
  move(4, 5, 1);  // words 4 and 5 stand at positions 2 and 3
  EXPECT_EQ(kt::output_order(), (Order{4, 5, 1, 2, 3, 6}));
  EXPECT_TRUE(kt::output_order_is_inverse());
}

TEST(Rmve, MakesNoChangeWhenTheGroupAlreadyStandsThere) {
  for (uint8_t ipa : {4, 3, 2}) {
    Sentence s({"A", "B", "C", "D", "E"});
    kt::TraceFile trace;
    move(2, 3, ipa);
    EXPECT_EQ(kt::output_order(), (Order{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(trace.has("RMVE NO REARRANGEMENT MADE\n"));
    EXPECT_FALSE(word_zero()[B144] & WZ_B144_REARRANGED);
  }
  kt::TraceFile trace;
  move(2, 3, 4);
  EXPECT_TRUE(trace.has("IPA-04 LGA-02 RGA-03\n"));
}

TEST(Rmve, RefusesPositionsOutsideTheSentenceAndAReversedGroup) {
  struct {
    uint8_t lga, rga, ipa;
    const char* trace;
  } cases[] = {
      {0, 2, 5, "RMVE POINTERS OUT OF SENTENCE\n"},  // word zero
      {2, 3, 20, "RMVE POINTERS OUT OF SENTENCE\n"},  // an unused record
      {2, 9, 5, "RMVE returns an error\n"},
      {4, 2, 6, "RMVE LG Greater than RG\n"},
  };
  for (auto& c : cases) {
    Sentence s({"A", "B", "C", "D", "E"});
    kt::TraceFile trace;
    move(c.lga, c.rga, c.ipa);
    EXPECT_TRUE(trace.has(c.trace)) << trace.text();
    EXPECT_EQ(kt::output_order(), (Order{1, 2, 3, 4, 5, 6}));
  }
}

TEST(Rmve, TakesAClosingBracketAlong) {
  struct {
    uint8_t lga, rga;
  } groups[] = {{2, 4}, {3, 4}};  // opener inside the group, or just before it
  for (auto& g : groups) {
    Sentence s({"A", "(", "B", "C", ")", "D"});  // "." is 7
    move(g.lga, g.rga, 7);
    EXPECT_EQ(kt::output_order(), (Order{1, 6, 2, 3, 4, 5, 7})) << int(g.lga);
  }
}

TEST(Rmve, TakesQuotationMarksAlong) {
  {
    Sentence s({"A", "\"", "B", "C", "\"", "D"});
    A(2)[B105] = 0x02;  // the opening mark
    move(3, 4, 7);
    EXPECT_EQ(kt::output_order(), (Order{1, 6, 2, 3, 4, 5, 7}));
  }
  {
    // A word that prints nothing may stand between the opening mark and
    // the group.
    Sentence s({"A", "\"", "X", "B", "C", "\"", "D"});
    A(2)[B105] = 0x02;
    move(4, 5, 8);
    EXPECT_EQ(kt::output_order(), (Order{1, 7, 2, 3, 4, 5, 6, 8}));
  }
  {
    // A closing mark that is an opening one (B105 0x02) is not taken.
    Sentence s({"A", "B", "\"", "C"});
    A(3)[B105] = 0x02;
    move(1, 2, 4);
    EXPECT_EQ(kt::output_order(), (Order{3, 1, 2, 4, 5}));
  }
}

TEST(Rmve, NeverWidensBeyondTheSentence) {
  // A stale bracket record after the end, and one before word zero, must
  // not be drawn into the output order.
  Sentence s({"A", "B", "(", "C"});  // "." is 5
  A(6)[B193] = 200;
  A(200)[POS] = 0xD4;
  kt::TraceFile trace;
  move(4, 5, 1);  // C and the stop; the word "after" them is the stale bracket
  EXPECT_TRUE(trace.has("RMVE keeps the group inside the sentence"));
  EXPECT_EQ(kt::output_order(), (Order{4, 5, 1, 2, 3}));
  EXPECT_TRUE(kt::output_order_is_inverse());
  EXPECT_EQ(A(200)[B192], 0);

  Sentence q({"A", "\"", "B"});  // "." is 4
  A(255)[B193] = 250;
  A(250)[POS] = 0xC8;
  A(250)[B105] = 0x02;
  move(1, 1, 4);  // A, followed by a closing mark; nothing before it
  EXPECT_EQ(kt::output_order(), (Order{2, 3, 1, 4}));
  EXPECT_TRUE(kt::output_order_is_inverse());
}

TEST(Rmve, DumpsTheOrderWithVerboseTracing) {
  Sentence s({"A", "B"});
  verbose_trace = 1;
  kt::TraceFile trace;
  move(1, 1, 3);
  verbose_trace = 0;
  EXPECT_TRUE(trace.has("wpotbl: 01 02 03 \npotbl:  01 02 03 \n"));
  EXPECT_TRUE(trace.has("wpotbl: 02 01 03 \npotbl:  02 01 03 \n"));
}

}  // namespace
