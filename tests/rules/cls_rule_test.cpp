// The class commands on hand-made sentences whose links are set byte by
// byte: the unknown numbers, moves that stay when a command fails, the
// scans and their limits, number and case tests, and the link writes.
#include "rules/cls_rule.h"

#include <gtest/gtest.h>

#include <cstring>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "rules/ls_check.h"
#include "rules/ls_lookup.h"

namespace {

constexpr uint32_t W(unsigned i) { return 0x100 + i; }

class ClsRule : public ::testing::Test {
 protected:
  // Nine nouns W1 ... W9 and the end punctuation (word 10).
  void SetUp() override {
    b_.words("W1 W2 W3 W4 W5 W6 W7 W8 W9");
    b_.word(".", 0xCC);
    b_.finish();
    for (unsigned i = 1; i <= 9; ++i) A(i).B210 = W(i);
    ls_poe = 0x9;
    cls_saved_word = cls_group_allow_ad = 0;
  }

  // Runs command n with CW and PW; the word entry after it matches word
  // `want` (0: no word entry follows).
  bool run(unsigned n, uint8_t cw, uint8_t pw, unsigned want = 0) {
    ls_match& st = ls_match_state;
    std::memset(&st, 0, sizeof st);
    st.table = ls_word_state;
    st.match = 1;
    st.default_selector = LS_NO_SELECTOR;
    for (ls_word_row& r : ls_word_state) r = ls_word_row{LS_NOT_INVOLVED, nullptr, 0, nullptr, 0};
    entry_ = W(want);
    st.next_entry = want ? &entry_ : nullptr;
    CW = cw;
    PW = pw;
    int held = cls_exec(n, &st);
    EXPECT_EQ(held, st.match) << n;
    return held == 1;
  }

  kt::AaBuilder b_;
  uint32_t entry_ = 0;
};

TEST_F(ClsRule, UnknownNumbersFailWithTheirTrace) {
  for (unsigned n : {0u, 15u, 21u, 22u, 24u, 78u, 255u}) {
    kt::TraceFile trace;
    EXPECT_FALSE(run(n, 3, 3)) << n;
    EXPECT_TRUE(trace.has("unknown cls command\n")) << n;
    EXPECT_FALSE(trace.has("Cls complete")) << n;
  }
  kt::TraceFile trace;
  EXPECT_TRUE(run(42, 3, 3) == false);
  EXPECT_TRUE(trace.has("Cls complete\n"));
}

TEST_F(ClsRule, AccobjLeavesTcEitherWay) {
  A(2)[B18] = 4;
  A(4)[B3] = 0x10;
  {
    kt::TraceFile trace;
    EXPECT_TRUE(run(50, 2, 2));
    EXPECT_TRUE(trace.has("cls50 2\n"));
    EXPECT_TRUE(trace.has("end cls50 4\n"));
  }
  EXPECT_EQ(CW, 4);
  EXPECT_EQ(TC, 0x10);
  EXPECT_EQ(ANDRES, 0x10);
  EXPECT_TRUE(ls_match_state.cw_moved);
  A(4)[B3] = 0x20;  // dative only: ".ACCOBJ" fails, ".DATOBJ" holds
  EXPECT_FALSE(run(50, 2, 2));
  EXPECT_EQ(TC, 0x10);
  EXPECT_EQ(CW, 2);
  EXPECT_TRUE(run(51, 2, 2));
  A(2)[B19] = 6;  // the second object when the first has not the case
  A(6)[B3] = 0x04;
  EXPECT_TRUE(run(55, 2, 2));
  EXPECT_EQ(CW, 6);
}

TEST_F(ClsRule, NprepMovesToTheAdBeforeItFails) {
  A(2)[B20] = 5;  // the next word W6 matches but has no object
  EXPECT_FALSE(run(5, 2, 2, 6));
  EXPECT_EQ(CW, 5);
  // With an object that stands alone the modifier links are written.
  A(6)[B18] = 8;
  EXPECT_TRUE(run(5, 2, 1, 6));
  EXPECT_EQ(CW, 6);
  EXPECT_EQ(cls_saved_word, 6);
  EXPECT_EQ(A(6)[B130], 1);
  EXPECT_EQ(A(1)[B128], 6);
  A(8)[B47] = 9;  // an object in an enumeration is no group
  EXPECT_FALSE(run(5, 2, 1, 6));
}

TEST_F(ClsRule, BpcompNeedsB24) {
  A(3)[B25] = 6;
  EXPECT_FALSE(run(7, 3, 3, 6));
  A(3)[B24] = 5;
  EXPECT_TRUE(run(7, 3, 3, 5));
  EXPECT_EQ(CW, 5);
  EXPECT_TRUE(run(7, 3, 3, 9));  // no match at B24: B25 without a word test
  EXPECT_EQ(CW, 6);
}

TEST_F(ClsRule, Sc2LooksFiveWordsRightNotSix) {
  EXPECT_TRUE(run(32, 1, 1, 6));
  EXPECT_EQ(CW, 6);
  EXPECT_FALSE(run(32, 1, 1, 7));
  EXPECT_TRUE(run(36, 1, 1, 7));  // .SC6 has no limit of five
  EXPECT_FALSE(run(36, 1, 1, 10));  // but stops before EOS
  A(4)[B51] = 0xFF;                  // a clause end stops both
  EXPECT_FALSE(run(36, 1, 1, 7));
  A(2)[B141] = 6;  // and a part is stepped over
  EXPECT_TRUE(run(32, 2, 2, 7));
}

TEST_F(ClsRule, ScansLeftAndBothWays) {
  A(2)[B51] = 0xF0;  // the part begins at W2
  EXPECT_TRUE(run(33, 5, 5, 3));
  EXPECT_FALSE(run(33, 5, 5, 1));
  EXPECT_TRUE(run(37, 5, 5, 1));
  EXPECT_TRUE(run(37, 5, 5, 9));
  EXPECT_FALSE(run(37, 5, 5, 10));
  // .SC4: the clause start's predicate, counting the steps back.
  A(3)[B51] = 0xFF;
  A(4)[B108] = 8;
  EXPECT_TRUE(run(34, 7, 7));
  EXPECT_EQ(CW, 8);
  EXPECT_EQ(SCANCNT, 3u);
  EXPECT_FALSE(run(35, 7, 7));
}

TEST_F(ClsRule, Sc1SearchesTheClauseRightThenLeft) {
  EXPECT_TRUE(run(31, 4, 4, 7));
  EXPECT_TRUE(run(31, 4, 4, 2));
  A(6)[B136] = 0x10;  // W6 opens a subordinate clause: the right search stops there
  EXPECT_FALSE(run(31, 4, 4, 7));
  A(3)[B1] = 0x60;  // a comma that ends the list on the left
  EXPECT_FALSE(run(31, 4, 4, 2));
  A(3)[B40] = 0x80;  // a comma inside a list is passed
  EXPECT_TRUE(run(31, 4, 4, 2));
}

TEST_F(ClsRule, NumberTests) {
  struct Case {
    uint8_t pos, b4;
    unsigned smc;
    bool pl, sg, npl, nsg;
  } cases[] = {
      {0x10, 0x02, 0, true, false, false, true},
      {0x04, 0x02, 0, false, false, false, false},
      {0x20, 0x01, 0, false, false, false, false},
      {0x10, 0x01, 0, false, true, true, false},
      {0x04, 0x00, 0x410, true, false, false, false},
      {0x10, 0x02, 0x420, false, true, false, false},
  };
  for (const Case& c : cases) {
    A(3)[B1] = c.pos;
    A(3)[B4] = c.b4;
    Drop_smc(3);
    if (c.smc) Set_smc(3, c.smc);
    EXPECT_EQ(run(57, 3, 3), c.pl) << int(c.pos) << " " << c.smc;
    EXPECT_EQ(run(58, 3, 3), c.sg) << int(c.pos) << " " << c.smc;
    EXPECT_EQ(run(76, 3, 3), c.npl) << int(c.pos) << " " << c.smc;
    EXPECT_EQ(run(77, 3, 3), c.nsg) << int(c.pos) << " " << c.smc;
  }
}

TEST_F(ClsRule, SetPluralThenPlural) {
  A(3)[B4] = 0x02;
  A(3)[B44] = 0x01;
  EXPECT_TRUE(run(61, 3, 3));
  EXPECT_EQ(A(3)[B44], 0x02);
  EXPECT_TRUE(run(57, 3, 3));
  EXPECT_TRUE(run(62, 3, 3));
  EXPECT_EQ(A(3)[B44], 0x01);
  EXPECT_TRUE(run(57, 3, 3));
}

TEST_F(ClsRule, Lgr1) {
  A(3)[B26] = 2;
  A(3)[B30] = 5;
  AA before = A(3);
  EXPECT_FALSE(run(25, 3, 3));
  EXPECT_EQ(std::memcmp(A(3).b, before.b, AA_BYTES), 0);
  EXPECT_EQ(CW, 3);
  // With the word's modifier as CW the two words change their places and
  // the output order stays inverse.
  A(5)[B20] = 3;
  EXPECT_TRUE(run(25, 2, 3));
  EXPECT_EQ(CW, 5);
  EXPECT_EQ(A(3)[B1], 0x20);
  EXPECT_EQ(A(3)[B8], 0x20);
  EXPECT_EQ(A(5)[B193], 3);
  EXPECT_EQ(A(3)[B193], 5);
  EXPECT_TRUE(kt::output_order_is_inverse());
  EXPECT_EQ(A(5)[B20], 0);
  EXPECT_EQ(A(3)[B30], 0);
  EXPECT_EQ(A(3)[B16], 5);
  EXPECT_EQ(A(5)[B26], 3);
  EXPECT_FALSE(run(26, 2, 4));  // .LGR2 needs a left modifier
}

TEST_F(ClsRule, Modnoun2Selectors) {
  A(1)[B16] = 6;  // PW W1 with its modifier W6; CW W5, the word before it W4
  EXPECT_TRUE(run(2, 5, 1, 6));
  EXPECT_EQ(CW, 6);
  EXPECT_EQ(ls_word_state[1].selector, 0);
  A(3)[B1] = 0x94;  // step 2: the word before is 0x94, its own B16
  A(3)[B16] = 7;
  EXPECT_TRUE(run(2, 4, 1, 7));
  EXPECT_EQ(ls_word_state[1].selector, 1);
  A(8)[B102] = 1;  // step 3
  A(8)[B16] = 2;
  EXPECT_TRUE(run(2, 8, 1, 2));
  EXPECT_EQ(ls_word_state[1].selector, 3);
  A(8)[B102] = 0;  // step 4
  A(8)[B48] = 6;
  EXPECT_TRUE(run(2, 8, 1, 2));
  EXPECT_EQ(ls_word_state[1].selector, 2);
  EXPECT_FALSE(run(2, 8, 1, 9));
  EXPECT_FALSE(run(2, 1, 1, 9));  // no word before the first
}

TEST_F(ClsRule, EnumerationsAndCycles) {
  A(2)[B47] = 4;
  A(4)[B47] = 6;
  A(4)[B48] = 2;
  A(6)[B48] = 4;
  EXPECT_TRUE(run(8, 2, 2, 6));
  EXPECT_TRUE(run(8, 6, 6, 2));
  EXPECT_FALSE(run(8, 4, 4, 9));
  EXPECT_TRUE(run(20, 4, 4));
  EXPECT_EQ(CW, 2);
  EXPECT_EQ(SCANCNT, 2u);
  EXPECT_TRUE(run(40, 4, 4));
  EXPECT_EQ(CW, 6);
  A(6)[B47] = 2;  // a cycle made by a rule ends the walk
  kt::TraceFile trace;
  EXPECT_FALSE(run(8, 2, 2, 9));
  EXPECT_FALSE(trace.text().empty());
}

TEST_F(ClsRule, MovesOutsideTheSentenceFail) {
  A(4)[B48] = 12;  // past EOS
  EXPECT_FALSE(run(20, 4, 4));
  EXPECT_EQ(CW, 4);
  A(4)[B28] = 200;
  EXPECT_FALSE(run(65, 4, 4));
  EXPECT_EQ(CW, 4);
}

TEST_F(ClsRule, VbprepLinksTheObjectToThePreposition) {
  A(5)[B18] = 7;  // the verb W5 with its object W7; W4 has no complement yet
  EXPECT_TRUE(run(4, 5, 5));
  EXPECT_EQ(CW, 7);
  EXPECT_EQ(cls_saved_word, 5);
  EXPECT_EQ(WP, 6);
  EXPECT_EQ(A(7)[B35], 6);
  EXPECT_EQ(A(6)[B24], 7);
  A(4)[B24] = 1;
  A(4)[B25] = 2;
  EXPECT_FALSE(run(4, 5, 5));
}

TEST_F(ClsRule, ArticleWordsAndClassTests) {
  A(3).B251 = const_cast<char*>("DU");
  A(4).B251 = const_cast<char*>("A");
  A(4)[B1] = 0x50;
  kt::TraceFile trace;
  EXPECT_TRUE(run(43, 3, 3));
  EXPECT_EQ(ls_word_state[3].selector, LS_NO_SELECTOR);
  EXPECT_TRUE(trace.has("Performing DE/DU cls, jb 0 CW 3\n"));
  EXPECT_TRUE(run(44, 4, 4));
  EXPECT_TRUE(trace.has("Performing 2A/AU cls, jb 0\n"));
  A(3)[B53] = 0x80;
  EXPECT_FALSE(run(43, 3, 3));
  A(5)[B8] = 'K';
  EXPECT_TRUE(run(53, 5, 5));
  EXPECT_TRUE(run(56, 5, 5));
  EXPECT_FALSE(run(59, 5, 5));
  A(5)[B1] = 0x04;
  EXPECT_TRUE(run(49, 5, 5));
  A(5)[B133] = 0x20;
  EXPECT_TRUE(run(71, 5, 5));
  EXPECT_FALSE(run(72, 5, 5));
  EXPECT_TRUE(run(45, 5, 5));  // the bmpbb commands hold
  EXPECT_FALSE(run(3, 5, 5));
}

// A class command inside a rule's walk: with the restore flag CW comes
// back, without it the next word entry tests the word CW moved to.
TEST_F(ClsRule, InsideTheWalk) {
  A(2)[B18] = 4;
  A(4)[B3] = 0x10;
  uint32_t entries[] = {W(2), 0xF00032, W(4)};
  ls_match& st = ls_match_state;
  std::memset(&st, 0, sizeof st);
  st.table = ls_word_state;
  st.match = 1;
  st.direction = 1;
  CW = 1;
  PW = 2;
  ls_match_conditions(entries, 1, 3, nullptr, 2, ls_word_state, 0, 9);
  EXPECT_EQ(st.match, 1);
  EXPECT_EQ(CW, 4);
}

}  // namespace
