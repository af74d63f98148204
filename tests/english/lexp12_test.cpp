// The lexical routines of passes 1 and 2: phrasal verbs, THAN, FROM ... TO,
// COME AND + verb, and dates.
#include "english/lexp12.h"

#include <gtest/gtest.h>

#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"

namespace {

// ---- LEXPVERB -------------------------------------------------------------

TEST(Lexpverb, FoldsTheParticleOfAVerbOnly) {
  struct Case {
    const char* verb;
    const char* particle;
    uint8_t verb_pos;
    bool folds;
  };
  // Two things must agree. LOOK AT with POS 0x10, the code for nouns in these tests, does not
  // fold, and neither does WAIT WITH, where the verb is right but the particle goes with MEET and
  // not with WAIT.
  for (Case c : {Case{"LOOKING", "AT", 0x4C, true}, {"LOOK", "AT", 0x10, false},
                 {"WAITED", "FOR", 0x04, true}, {"MEET", "WITH", 0x48, true},
                 {"WAIT", "WITH", 0x04, false}}) {
    kt::TraceFile trace;
    kt::AaBuilder b;
    b.word("THEY", 0x70);
    uint8_t v = b.word(c.verb, c.verb_pos);
    A(v)[B6] = 0x07;
    uint8_t p = b.word(c.particle, 0x50);
    b.word("ME", 0x74);
    b.word(".", 0xCC);
    b.finish();
    // CW starts on THEY, not on the verb. The routine goes through the whole sentence by itself
    // and leaves CW one past EOS.
    CW = 1;
    LEXPVERB();
    EXPECT_EQ(CW, EOS + 1) << c.verb;
    EXPECT_EQ(A(p)[B50] == 0x01, c.folds) << c.verb;
    EXPECT_EQ(A(v)[B6], c.folds ? 0x08 : 0x07) << c.verb;
    EXPECT_TRUE(trace.has("Word: 01 CW entered lexpverb_ep11\n"));
    // The row with LOOK as a noun expects this line too, so the phrase is looked up before the POS
    // can refuse it. LOOKING is found under LOOK.
    EXPECT_EQ(trace.has("Word: 02 scanr found LOOK..\n"), c.verb[0] == 'L') << c.verb;
  }
}

// ---- LEXTHANR_PASS1 ---------------------------------------------------------

struct ThanCase {
  const char* before;  // word before the comparative, "" for none
  uint8_t before_b7;
  uint8_t comparative_bpq;
  uint8_t after_pos;
  bool changes;
};

TEST(LexthanrPass1, ComparativesBeforeThanBecomeAdverbs) {
  const std::vector<ThanCase> cases = {
      {"", 0, 0, 0xA0, true},             // LESS THAN 5
      {"IS", 0x20, '!', 0x20, false},     // a linking verb before a '!' comparative
      {"SAW", 0, '!', 0x20, true},        // without one
      {"IS", 0x20, '2', 0x20, true},      // a '2' comparative ignores the linking verb
      {"SAW", 0, 'X', 0x20, false},       // no comparative
      {"SAW", 0, '2', 0x10, false},       // a noun after THAN
  };
  for (const ThanCase& c : cases) {
    kt::AaBuilder b;
    if (*c.before) A(b.word(c.before, 0x04))[B7] = c.before_b7;
    // VERY stands between the verb and the comparative. In the second row IS is therefore two
    // words before BIGGER and must still block the change, so the look to the left has to pass
    // over an adverb.
    A(b.word("VERY", 0x30))[B7] = 0;
    uint8_t comp = b.word(*c.before ? "BIGGER" : "LESS", 0x20, c.comparative_bpq);
    uint8_t than = b.word("THAN", 0x6C);
    b.word("5", c.after_pos);
    b.finish();
    CW = than;
    LEXTHANR_PASS1();
    EXPECT_EQ(A(comp)[POS] == 0x30, c.changes) << c.before << " " << int(c.comparative_bpq);
    EXPECT_EQ(A(than)[POS] == 0x30, c.changes);
    if (c.changes) {
      // B131 depends on what follows THAN: 0x30 before the number in LESS THAN 5, 0x20 before a
      // word of POS 0x20.
      EXPECT_EQ(A(than)[B131], c.after_pos == 0xA0 ? 0x30 : 0x20);
    }
  }
}

// ---- LEXTORTN_PASS1 ---------------------------------------------------------

TEST(LextortnPass1, FromNineToFive) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  uint8_t from = b.word("FROM", 0x50);
  b.word("9", 0xA0);
  uint8_t to = b.word("TO", 0x50);
  b.word("5", 0xA0);
  b.word(".", 0xCC);
  b.finish();
  // The call is made on TO (3). FROM (1) is found by going left over the 9, which is why the trace
  // has a line for word 1 as well.
  CW = to;
  LEXTORTN_PASS1();
  EXPECT_EQ(A(from)[POS], 0x68);
  EXPECT_EQ(A(from)[BPQ], 0x69);
  EXPECT_EQ(A(to)[POS], 0xC0);
  EXPECT_EQ(A(to)[B40], 0x80);
  EXPECT_TRUE(trace.has("Word: 01 LEXTORTN CHANGES POS/BPQ DURING PASS1\n"));
  EXPECT_TRUE(trace.has("Word: 03 LEXTORTN CHANGES POS DURING PASS1\n"));
}

TEST(LextortnPass1, Spans) {
  struct Case {
    std::vector<const char*> words;  // TO is the preposition looked at
    uint8_t first_b9;                // B9 of the first word
    uint8_t to_pos;                  // TO's POS afterwards
    uint8_t from_pos;                // FROM's, when there is one
  };
  // The two RISE rows have the same words and differ in B9 of word 1 alone: 0x20 there keeps TO at
  // 0x50 as well as FROM, although 9 and 5 still stand around it.
  const std::vector<Case> cases = {
      {{"9", "TO", "5"}, 0, 0xC0, 0},
      {{"RISE", "FROM", "9", "TO", "5"}, 0x20, 0x50, 0x50},  // the verb governs FROM
      {{"RISE", "FROM", "9", "TO", "5"}, 0, 0xC0, 0x68},
      {{"GO", "TO", "HOUSE"}, 0, 0x50, 0},                   // no span
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t to = 0, from = 0;
    for (const char* t : c.words) {
      bool num = t[0] >= '0' && t[0] <= '9';
      bool prep = std::string_view(t) == "TO" || std::string_view(t) == "FROM";
      uint8_t w = b.word(t, num ? 0xA0 : prep ? 0x50 : t[0] == 'H' ? 0x10 : 0x04);
      if (std::string_view(t) == "TO") to = w;
      if (std::string_view(t) == "FROM") from = w;
    }
    A(1)[B9] = c.first_b9;
    b.word(".", 0xCC);
    b.finish();
    CW = to;
    LEXTORTN_PASS1();
    EXPECT_EQ(A(to)[POS], c.to_pos) << c.words[0] << " " << int(c.first_b9);
    if (from) {
      EXPECT_EQ(A(from)[POS], c.from_pos) << c.words[0] << " " << int(c.first_b9);
    }
  }
}

TEST(LextortnPass1, ATOAlreadyMarkedBecomesADateSeparatorAtOnce) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  b.word("GO", 0x04);
  uint8_t to = b.word("TO", 0x50);
  b.word("HOUSE", 0x10);
  b.finish();
  // GO TO HOUSE stays at 0x50 in the last row of the test above. The mark in B40 makes the
  // difference, and it is enough without numbers on either side.
  A(to)[B40] = 0x80;
  CW = to;
  LEXTORTN_PASS1();
  EXPECT_EQ(A(to)[POS], 0xC0);
  EXPECT_TRUE(trace.has("Word: 02 LEXTORTN CHANGES POS DURING PASS1\n"));
}

// ---- LEXCOMGO ----------------------------------------------------------------

TEST(Lexcomgo, ComeAndSeeMakesTheSecondVerbAnInfinitive) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  uint8_t come = b.word("COME", 0x48);
  uint8_t andw = b.word("AND", 0x64);
  uint8_t see = b.word("SEE", 0x48);
  uint8_t it = b.word("IT", 0x74);
  b.word(".", 0xCC);
  b.finish();
  // AND and the second verb must be in one clause: with 0xF2 in the second verb the next test
  // expects no change. The second verb also needs its object.
  A(andw)[B140] = A(see)[B140] = 0xF1;
  set_link(see, OBJ, it);
  CW = andw;
  // 0 means that the change was made, in the return value and in TC alike; 1 means that nothing
  // was done.
  EXPECT_EQ(LEXCOMGO(), 0);
  EXPECT_EQ(TC, 0);
  EXPECT_EQ(A(come)[INF], see);
  EXPECT_EQ(A(see)[INFGV], come);
  EXPECT_EQ(A(see)[B46], 0x80);
  EXPECT_EQ(A(andw)[POS], 0xA8);
  EXPECT_EQ(A(andw)[BPQ], 0xA8);
  EXPECT_EQ(A(andw)[B50], 0x01);
  EXPECT_TRUE(trace.has("Word: 02 DOPM LEXCOMGO FROM PASS2 SETS 2131 FROM COME/GO\n"));
}

TEST(Lexcomgo, LeavesOtherCoordinationsAlone) {
  // Each value breaks one condition of the change made in the test above.
  enum Change { GO_NO_OBJECT, OTHER_CLAUSE, OR_WORD, COME_HAS_OBJECT, COME_A_NOUN };
  for (Change c : {GO_NO_OBJECT, OTHER_CLAUSE, OR_WORD, COME_HAS_OBJECT, COME_A_NOUN}) {
    kt::AaBuilder b;
    uint8_t come = b.word("COME", c == COME_A_NOUN ? 0x10 : 0x04);
    uint8_t andw = b.word(c == OR_WORD ? "OR" : "AND", 0x64);
    uint8_t go = b.word("GO", 0x04);
    uint8_t it = b.word("IT", 0x74);
    b.finish();
    A(andw)[B140] = 0xF1;
    A(go)[B140] = c == OTHER_CLAUSE ? 0xF2 : 0xF1;
    if (c != GO_NO_OBJECT) set_link(go, OBJ, it);
    if (c == COME_HAS_OBJECT) set_link(come, OBJ2, it);
    CW = andw;
    EXPECT_EQ(LEXCOMGO(), 1) << c;
    EXPECT_EQ(TC, 1) << c;
    EXPECT_EQ(A(andw)[POS], 0x64) << c;
    EXPECT_EQ(A(come)[INF], 0) << c;
  }
}

// ---- LEXDATER ------------------------------------------------------------------

struct DateWords {
  kt::AaBuilder b;
  // Month names get the category MONTH; day numbers BPQ 0x16; "1990" the
  // year's BPQ 0xA2; "5TH" POS 0x2C.
  uint8_t add(const char* t) {
    std::string_view s = t;
    uint8_t w;
    if (s == "MAY" || s == "JUNE") {
      w = b.word(t, 0x10);
      Set_cat(w, 0x4108);
    } else if (s == "1990") {
      // 1990 and 5TH must be caught before the digit test below, which would give both BPQ 0x16
      // and make them plain day numbers.
      w = b.word(t, 0xA0, 0xA2);
    } else if (s == "5TH") {
      w = b.word(t, 0x2C);
    } else if (s[0] >= '0' && s[0] <= '9') {
      w = b.word(t, 0xA0, 0x16);
    } else if (s == ",") {
      w = b.word(t, 0x60);
    } else if (s == "TO" || s == "OF") {
      w = b.word(t, 0x50);
    } else {
      w = b.word(t, s == "THE" ? 0x3C : 0x10);
    }
    return w;
  }
  // A word's number is its place in the list, from 1, and the period comes last; the tests use
  // these numbers directly.
  explicit DateWords(std::initializer_list<const char*> words) {
    for (const char* t : words) add(t);
    b.word(".", 0xCC);
    b.finish();
  }
};

TEST(Lexdater, MonthAndDay) {
  kt::TraceFile trace;
  DateWords d{"ON", "MAY", "5"};
  CW = 3;
  LEXDATER();
  // TC tells the pattern found: 1 month and day, 2 day and month, 3 month, day and year, 5 month
  // and year, 0 none. The same value goes into LXMNG of the words of the date.
  EXPECT_EQ(TC, 1);
  EXPECT_EQ(CW, 3);
  EXPECT_EQ(A(3)[LXMNG], 1);
  EXPECT_EQ(A(2)[LXMNG], 1);
  EXPECT_EQ(A(3)[APGV], 2);
  EXPECT_EQ(A(2)[APP], 3);
  EXPECT_EQ(A(3)[B12], 0x80);
  EXPECT_EQ(A(3)[B34], 0x40);
  EXPECT_TRUE(trace.has("Word: 03 CW entered lexdater-ep11\n"));
  EXPECT_TRUE(trace.has("Word: 03 before testing B64 \n"));
  EXPECT_FALSE(trace.has("after testing B64 "));
  EXPECT_TRUE(trace.has("Word: 03 CW going to date220\n"));
  EXPECT_TRUE(trace.has("Word: 03 LEXDATER SETS 118/119\n"));
  EXPECT_TRUE(trace.has("Word: 03 LEXDATER SETS ON B12 X80 AND B34 X40\n"));
}

TEST(Lexdater, DayAndMonth) {
  DateWords d{"ON", "15", "MAY"};
  CW = 2;
  LEXDATER();
  EXPECT_EQ(TC, 2);
  EXPECT_EQ(A(2)[LXMNG], 2);
  EXPECT_EQ(A(3)[LXMNG], 2);
  EXPECT_EQ(A(3)[APP], 2);
}

TEST(Lexdater, MonthDayAndYear) {
  DateWords d{"MAY", "5", ",", "1990", "WAS"};
  CW = 4;
  LEXDATER();
  EXPECT_EQ(TC, 3);
  EXPECT_EQ(CW, 4);
  for (unsigned w : {1u, 2u, 4u}) EXPECT_EQ(A(w)[LXMNG], 3) << w;
  // The year hangs on the day (word 2), not on the month. Without a day, as in the next test, it
  // hangs on the month.
  EXPECT_EQ(A(2)[APP], 4);
  EXPECT_EQ(A(4)[APGV], 2);
  EXPECT_EQ(A(3)[B40], 0x10);
  EXPECT_EQ(A(4)[B34], 0x40);
}

TEST(Lexdater, MonthAndYear) {
  DateWords d{"IN", "MAY", ",", "1990"};
  CW = 4;
  LEXDATER();
  EXPECT_EQ(TC, 5);
  EXPECT_EQ(A(2)[LXMNG], 5);
  EXPECT_EQ(A(4)[LXMNG], 5);
  EXPECT_EQ(A(4)[APGV], 2);
  EXPECT_EQ(A(3)[B40], 0x10);
}

TEST(Lexdater, DayOfMonthStepsOverOf) {
  DateWords d{"THE", "5TH", "OF", "MAY"};
  // OF MAY is first built as a normal prepositional phrase. The date must undo this link at both
  // ends, OBJ in OF and B28 in MAY, as the month now takes the day as its APP.
  set_link(3, OBJ, 4);
  CW = 2;
  LEXDATER();
  EXPECT_EQ(TC, 2);
  EXPECT_EQ(A(3)[OBJ], 0);
  EXPECT_EQ(A(4)[B28], 0);
  EXPECT_EQ(A(3)[B50], 0x01);
  EXPECT_EQ(A(4)[APP], 2);
  EXPECT_EQ(A(2)[LXMNG], 2);
}

TEST(Lexdater, ARunOfDaysLeavesCwOnTheDayNextToTheMonth) {
  kt::TraceFile trace;
  DateWords d{"MAY", "5", "TO", "9"};
  CW = 4;
  LEXDATER();
  EXPECT_EQ(TC, 1);
  // The call is made on the 9, but it is the 5 that stands next to the month, so CW is moved from
  // 4 to 2. A caller cannot rely on CW being unchanged.
  EXPECT_EQ(CW, 2);
  EXPECT_EQ(A(3)[POS], 0xC0);
  EXPECT_EQ(A(3)[B40], 0x80);
  EXPECT_EQ(A(3)[LXMNG], 1);
  for (unsigned w : {1u, 2u, 4u}) EXPECT_EQ(A(w)[LXMNG], 1) << w;
  EXPECT_EQ(A(4)[B34], 0x40);
  EXPECT_TRUE(trace.has("Word: 03 LEXDATER SETS B1 TO C0 AND B40X80\n"));
  EXPECT_TRUE(trace.has("Word: 03 LEXDATER CHANGES POS TO C0\n"));
}

TEST(Lexdater, DaysBeforeTheMonthAreMarkedBackToFrom) {
  DateWords d{"FROM", "5", "TO", "9", "MAY"};
  // Here the 9 (4) is next to the month, so CW stays. The 5, the TO and the FROM are reached by
  // going left, and FROM gets the same 0x68 and 0x69 as from LEXTORTN_PASS1.
  CW = 4;
  LEXDATER();
  EXPECT_EQ(TC, 2);
  EXPECT_EQ(CW, 4);
  EXPECT_EQ(A(2)[LXMNG], 2);
  EXPECT_EQ(A(2)[B12], 0x80);
  EXPECT_EQ(A(3)[POS], 0xC0);
  EXPECT_EQ(A(3)[B40], 0x80);
  EXPECT_EQ(A(1)[POS], 0x68);
  EXPECT_EQ(A(1)[BPQ], 0x69);
}

TEST(Lexdater, NoDate) {
  struct Case {
    const char* number;
    uint8_t bpq;
    uint8_t b104;
  };
  // MAY stands before the number in all three rows, so each fails for one reason: the number 123,
  // a BPQ other than 0x16, or an LXMNG already set, which must be kept.
  for (Case c : {Case{"123", 0x16, 0}, {"5", 0x20, 0}, {"5", 0x16, 7}}) {
    kt::AaBuilder b;
    uint8_t m = b.word("MAY", 0x10);
    Set_cat(m, 0x4108);
    uint8_t n = b.word(c.number, 0xA0, c.bpq);
    A(n)[LXMNG] = c.b104;
    b.finish();
    CW = n;
    LEXDATER();
    EXPECT_EQ(TC, 0) << c.number;
    EXPECT_EQ(CW, n);
    EXPECT_EQ(A(m)[APP], 0) << c.number;
    EXPECT_EQ(A(n)[LXMNG], c.b104) << c.number;
  }
}

TEST(Lexdater, AYearWithoutMonthIsLinkedToTheNounItQualifies) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  b.word("IN", 0x50);
  uint8_t y = b.word("1990", 0xA0, 0xA2);
  uint8_t elections = b.word("ELECTIONS", 0x10);
  b.word(".", 0xCC);
  b.finish();
  CW = y;
  LEXDATER();
  // TC 0 means that no date was found, not that nothing changed: the year is still linked to
  // ELECTIONS.
  EXPECT_EQ(TC, 0);
  EXPECT_EQ(A(elections)[APP], y);
  EXPECT_EQ(A(y)[APGV], elections);
  EXPECT_TRUE(trace.has("Word: 02 LEXDATER SETS 119-118 W/ NOUN TO RIGHT\n"));
}

}  // namespace
