// LEXPOS5C (reduced clauses made embedded parts) and LEXPOS7C (relative
// pronouns take their antecedent's classes).
#include <gtest/gtest.h>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "english/lexpass4.h"
#include "globals.h"
#include "sem_codes.h"

namespace {

// THE RESULTS , WHEN COMPARED WITH X , SHOW Y .
//  1     2    3   4      5      6   7 8   9  10 11
void results_sentence(kt::AaBuilder& b) {
  b.word("THE", 0x3C);
  b.word("RESULTS");
  b.word(",", 0x60);
  b.word("WHEN", 0x5C);
  b.word("COMPARED", 0x38, 0x38);
  b.word("WITH", 0x50);
  b.word("X");
  b.word(",", 0x60);
  b.word("SHOW", 0x04, 0x04);
  b.word("Y");
  b.word(".", 0xCC);
  b.finish();
  A(2)[B34] = B34_CLSBJ;
  // The part is left alone when B140 and POTCLO of WHEN are equal, so the two must differ here.
  A(4)[B140] = 2;
  A(4)[POTCLO] = 0;
}

TEST(Lexpos5c, WhenComparedWithBecomesAnEmbeddedPart) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  results_sentence(b);
  CW = 4;
  LEXPOS5C();
  EXPECT_EQ(A(8)[B51], 0xF7);
  EXPECT_EQ(A(3)[B51], 0xF0);
  // The words on either side are joined across the part: RESULTS (2) holds the closing comma 8 and
  // the word after it, 9; SHOW (9) holds the opening comma 3 and the word before it, 2.
  EXPECT_EQ(A(2)[B99], 8);
  EXPECT_EQ(A(2)[B141], 9);
  EXPECT_EQ(A(9)[B100], 3);
  EXPECT_EQ(A(9)[B142], 2);
  EXPECT_EQ(CW, 4);
  EXPECT_TRUE(trace.has("Word: 08 LEXPOS5C SETS F7 IN B51\n"));
  EXPECT_TRUE(trace.has("Word: 03 LEXPOS5C SETS F0 IN B51\n"));
  EXPECT_TRUE(trace.has("Word: 02 LEXPOS5C SETS B99 AND B141\n"));
  EXPECT_TRUE(trace.has("Word: 09 LEXPOS5C SETS B100 AND B142\n"));
}

TEST(Lexpos5c, PartEndingAtAClauseEndMarksTheWordBefore) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  results_sentence(b);
  // A clause end at the closing comma may not be overwritten. 0xF7 then goes to the opening comma,
  // 0xF0 is not used and no links across the part are made.
  A(8)[B51] = 0xFF;
  CW = 4;
  LEXPOS5C();
  EXPECT_EQ(A(8)[B51], 0xFF);
  EXPECT_EQ(A(3)[B51], 0xF7);  // the comma before WHEN
  EXPECT_EQ(A(2)[B99], 0);
  EXPECT_EQ(trace.count("LEXPOS5C SETS"), 1u);
  EXPECT_TRUE(trace.has("Word: 03 LEXPOS5C SETS F7 IN B51\n"));
}

TEST(Lexpos5c, ClauseEndMetByTheScan) {
  // The clause end comes before any word that ends the part: only the word
  // before the part is marked.
  kt::TraceFile trace;
  kt::AaBuilder b;
  results_sentence(b);
  // SHOW can no longer end the part, and X (7) is made a clause end, so the scan to the right
  // meets 7 first.
  A(9)[BPQ] = 0;
  A(9)[POS] = 0x10;
  A(7)[B51] = 0xFF;
  CW = 4;
  LEXPOS5C();
  EXPECT_EQ(A(3)[B51], 0xF7);
  EXPECT_EQ(A(7)[B51], 0xFF);
  EXPECT_EQ(trace.count("LEXPOS5C SETS"), 1u);
}

TEST(Lexpos5c, LeftUnchanged) {
  struct Case {
    const char* name;
    void (*change)();
  };
  // Each change undoes one condition of the sentence that works in the first test. The last row
  // leaves SHOW its POS 0x04 and clears BPQ alone, so it is BPQ that lets a word end the part.
  const Case cases[] = {
      {"clause number equals POTCLO", [] { A(4)[POTCLO] = 2; }},
      {"participle modifies a noun", [] { A(5)[LMOD] = 7; }},
      {"-ING form that is a clause subject",
       [] {
         A(5)[POS] = 0x4C;
         A(5)[B34] = B34_CLSBJ;
       }},
      {"a noun after the conjunction", [] { A(5)[POS] = 0x10; }},
      {"no word ends the part", [] { A(9)[BPQ] = 0; }},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    results_sentence(b);
    c.change();
    CW = 4;
    LEXPOS5C();
    EXPECT_EQ(A(2)[B99], 0) << c.name;
    EXPECT_EQ(A(3)[B51], 0) << c.name;
    EXPECT_EQ(A(8)[B51], 0) << c.name;
  }
}

TEST(Lexpos5c, PrepositionWithAParticipleObject) {
  // WE LEFT , WITHOUT USING IT , AND WENT .
  for (bool modified : {false, true}) {
    kt::AaBuilder b;
    b.word("WE", 0x70);
    b.word("LEFT", 0x04, 0x04);
    b.word(",", 0x60);
    uint8_t without = b.word("WITHOUT", 0x50);
    uint8_t using_ = b.word("USING", 0x4C);
    b.word("IT", 0x74);
    b.word(",", 0x60);
    b.word("WENT", 0x04, 0x04);
    b.word(".", 0xCC);
    b.finish();
    set_link(without, OBJ, using_);
    // LEXPOS5C starts from a preposition as well as from WHEN, but a MODL on its participle stops
    // it. The neighbours joined are LEFT (2) and WENT (8), across the closing comma 7.
    if (modified) A(using_)[MODL] = 3;
    CW = without;
    LEXPOS5C();
    EXPECT_EQ(A(7)[B51], modified ? 0 : 0xF7);
    EXPECT_EQ(A(2)[B99], modified ? 0 : 7);
    EXPECT_EQ(A(8)[B142], modified ? 0 : 2);
  }
}

// ---- LEXPOS7C ---------------------------------------------------------------

TEST(Lexpos7c, RelativeSharesItsAntecedentsCategories) {
  kt::TraceFile trace;
  kt::AaBuilder b;
  uint8_t man = b.word("MAN");
  uint8_t who = b.word("WHO", 0x7C);
  b.word(".", 0xCC);
  b.finish();
  A(man)[B11] = B11_HU | B11_CT;
  Set_cat(man, cat::HUMANS);
  CW = who;
  // B32 of WHO is still 0, and the routine must leave WHO untouched rather than copy from word 0.
  LEXPOS7C();
  EXPECT_FALSE(trace.has("LEXPOS7C"));  // no antecedent: nothing
  EXPECT_EQ(A(who)[B11], 0);
  A(who)[B32] = man;
  LEXPOS7C();
  EXPECT_EQ(A(who)[B11], B11_HU | B11_CT);
  EXPECT_EQ(A(who)[B148], A(man)[B148]);
  EXPECT_EQ(A(who).B226, A(man).B226);
  // A category added to the relative later therefore changes its antecedent too; the check reads
  // it back through MAN.
  Set_cat(who, cat::ANIM);  // one array for both words
  EXPECT_TRUE(Tst_cat(man, cat::ANIM));
  EXPECT_TRUE(trace.has("Word: 02 LEXPOS7C COPIES B11 AND B148-151 FROM ANTECEDENT\n"));
}

}  // namespace
