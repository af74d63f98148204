// LESASRTN with LEXASRTN: AS as adverb, conjunction, particle and
// preposition.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslexctl.h"
#include "transfer/eslextbl.h"

namespace {

// Calls LESASRTN on AS in its different uses and checks the value in LXMNG, the Spanish text and
// the changes to nearby words. Apart from the last test, which enters through eslexctl, each test
// sets CW to the word number of AS before the call, because the routine takes its word from there.
// The text can end up in two places: B198, read by the two helpers here together with B218, or the
// entry at B194, read directly.
std::string main_text(unsigned w) { return A(w).B198 ? A(w).B198 : ""; }
// B218 needs the length from B120; a null pointer counts as no text.
std::string before_text(unsigned w) { return A(w).B218 ? std::string(A(w).B218, A(w)[B120]) : ""; }

// (TWICE) AS MUCH AS WATER .
TEST(Lesasrtn, AsMuchAsIsTantoAndTwiceAsMuchIsMas) {
  for (bool twice : {false, true}) {
    kt::AaBuilder b;
    b.word(twice ? "TWICE" : "JUST", 0x30);
    uint8_t as = b.word("AS", 0x30), much = b.word("MUCH", 0x28);
    b.word("AS", 0x6C);
    uint8_t water = b.word("WATER", 0x10);
    b.word(".", 0xCC);
    b.finish();
    // AS modifies MUCH and MUCH modifies WATER. The rule follows this chain, and the first word
    // alone then separates value 3 from value 4.
    A(as)[LMOD] = much;
    A(much)[LMOD] = water;
    CW = as;
    LESASRTN();
    EXPECT_EQ(A(as)[LXMNG], twice ? 4 : 3);
    EXPECT_EQ(A(as)[B53], B53_SETTR);
    // The two results are stored differently: MA'S is written as text in B198 of MUCH, while TANTO
    // comes from the entry at B194.
    if (twice)
      EXPECT_EQ(main_text(much), "MA'S");
    else
      EXPECT_EQ(std::string(A(much).B194->text), "TANTO");
  }
}

// AS HE WORKS , SHE SINGS . with the main clause's tense and mood varied.
struct Conjunction {
  kt::AaBuilder b;
  uint8_t as, he, works, comma, she, sings, stop;
  Conjunction() {
    as = b.word("AS", 0x5C);
    he = b.word("HE", 0x70);
    works = b.word("WORKS", 0x48);
    comma = b.word(",", 0x60);
    she = b.word("SHE", 0x70);
    sings = b.word("SINGS", 0x48);
    stop = b.word(".", 0xCC);
    b.finish();
    A(as)[SPRED] = works;
    A(as)[PSUBJ] = he;
    A(works)[PSUBJ] = he;
    A(works)[B3] = B3_PR;
    A(he)[B11] = B11_HU;
    // This mark on the comma bounds the AS clause. The words from AS to the comma get the new
    // clause type, and SHE behind it keeps the old one.
    A(comma)[B51] = B51_SSU;
    A(she)[SPRED] = sings;
    A(sings)[PSUBJ] = she;
    A(sings)[B3] = B3_PR;
    // Fills every word with the same type, different from the 8 and 18 the routine writes, so a
    // changed word stands out. The loop relies on words being numbered in the order they were
    // added.
    for (uint8_t w = as; w <= stop; ++w) A(w)[B140] = 0x31;
    CW = as;
  }
};

TEST(Lesasrtn, TheConjunctionByTheTensesAndItsClauseType) {
  struct Case {
    uint8_t works_b50, sings_b3;
    uint8_t value, type;
    const char* text;
  } cases[] = {
      {0, B3_PR, 35, 18, "MIENTRAS QUE"},
      {B50_CONDL, B3_PR, 36, 8, "PUES"},
      {B50_NEG, B3_PR, 36, 8, "PUES"},
  };
  for (const Case& c : cases) {
    Conjunction s;
    A(s.works)[B50] = c.works_b50;
    A(s.sings)[B3] = c.sings_b3;
    kt::TraceFile trace;
    LESASRTN();
    EXPECT_EQ(A(s.as)[LXMNG], c.value);
    EXPECT_EQ(main_text(s.as), c.text);
    // The comma belongs to the AS clause, so it changes type as well.
    for (uint8_t w : {s.as, s.he, s.works, s.comma}) EXPECT_EQ(A(w)[B140], c.type) << int(w);
    EXPECT_EQ(A(s.she)[B140], 0x31);  // the main clause keeps its type
    EXPECT_TRUE(trace.has("Word: 03 LEXASRTN CHANGES B140 OF THIS CLAUSE\n")) << trace.text();
  }
}

// A clause that runs to the sentence's end: the clause-type write stops at
// EOS, however the clause bytes stand.
TEST(Lesasrtn, TheClauseTypeWriteStopsAtTheSentenceEnd) {
  Conjunction s;
  // Without the mark on the comma the clause has no end before the full stop, so SINGS, in the
  // main clause until now, also gets type 8.
  A(s.comma)[B51] = 0;
  A(s.works)[B50] = B50_CONDL;
  A(s.he)[B99] = 2;  // an embedded-part link pointing back is stepped over
  LESASRTN();
  EXPECT_EQ(A(s.as)[LXMNG], 36);
  EXPECT_EQ(A(s.sings)[B140], 8);
  EXPECT_EQ(A(s.stop)[B140], 0x31);
  // The word number after the full stop is checked too, to catch a write that runs past the
  // sentence.
  EXPECT_EQ(A(s.stop + 1)[B140], 0);
}

// TIRED AS HE WAS , HE WORKED .
TEST(Lesasrtn, TiredAsHeWasPutsTanBeforeTheAdjective) {
  kt::AaBuilder b;
  uint8_t tired = b.word("TIRED", 0x20), as = b.word("AS", 0x5C), he = b.word("HE", 0x70), was = b.word("WAS", 0x44);
  uint8_t comma = b.word(",", 0x60);
  b.word("HE", 0x70);
  b.word("WORKED", 0x44);
  b.word(".", 0xCC);
  b.finish();
  A(as)[B51] = B51_PART_START;
  A(as)[SPRED] = was;
  A(as)[PSUBJ] = he;
  A(was)[B7] = B7_LINK;
  // This link must be gone afterwards, as TIRED becomes part of the AS clause.
  A(tired)[B99] = comma;
  A(comma)[B51] = B51_SSU;
  CW = as;
  LESASRTN();
  EXPECT_EQ(A(as)[LXMNG], 37);
  EXPECT_EQ(before_text(tired), "TAN");
  EXPECT_EQ(main_text(as), "QUE");
  // TIRED is tied to WAS as its predicate adjective, from both sides: LINKGVR here and PRDNADJ on
  // WAS below. It also takes over the clause's predicate and subject, and its type 17.
  EXPECT_EQ(A(tired)[LINKGVR], was);
  EXPECT_EQ(A(tired)[SPRED], was);
  EXPECT_EQ(A(tired)[PSUBJ], he);
  EXPECT_EQ(A(tired)[B99], 0);
  EXPECT_EQ(A(tired)[B140], 17);
  EXPECT_EQ(A(was)[PRDNADJ], tired);
  // The start mark on AS is removed, since TIRED now stands in the same clause ahead of it.
  EXPECT_EQ(A(as)[B51], 0);
  EXPECT_EQ(A(was)[B140], 17);
}

// AS FOR / AS YET / AS WELL / MAY AS WELL / ARE AS FOLLOWS.
TEST(Lesasrtn, TheParticlesFixedPhrases) {
  struct Case {
    const char* before;
    const char* word;
    uint8_t pos;
    bool object;
    uint8_t value;
    const char* as_text;
    const char* word_text;
  } cases[] = {
      {"IT", "FOR", 0x50, false, 54, "", ""},
      {"IT", "YET", 0x30, true, 55, "HASTA", "AHORA"},
      {"IT", "WELL", 0x30, true, 56, "", "TAMBI'EN"},
      {"MAY", "WELL", 0x30, true, 57, "", "BIEN"},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t before = b.word(c.before, 0x08), as = b.word("AS", 0x6C), word = b.word(c.word, c.pos);
    b.word(".", 0xCC);
    b.finish();
    (void)before;
    // YET and WELL are linked as the object of AS, while FOR is recognised without a link. For
    // WELL the word before AS decides: IT gives 56 and MAY gives 57.
    if (c.object) A(as)[OBJ] = word;
    CW = as;
    LESASRTN();
    EXPECT_EQ(A(as)[LXMNG], c.value) << c.word;
    EXPECT_EQ(main_text(as), c.as_text) << c.word;
    EXPECT_EQ(main_text(word), c.word_text) << c.word;
    // Value 54 keeps its phrase in the entry at B194, so the table expects no B198 text for AS in
    // that row.
    if (c.value == 54) {
      EXPECT_EQ(std::string(A(as).B194->text), "EN CUANTO");
      EXPECT_EQ(A(word)[B43], B43_COMPLETED_BY_A);
      EXPECT_TRUE(Tst_smc(word, 0x0401));
    }
    if (c.value >= 56) {
      EXPECT_EQ(A(as)[B53], B53_SETTR);
    }
  }
  for (uint8_t gender : {uint8_t(0x82), uint8_t(0x42), uint8_t(0x41), uint8_t(0x81)}) {
    kt::AaBuilder b;
    uint8_t results = b.word("RESULTS", 0x10), are = b.word("ARE", 0x40), as = b.word("AS", 0x6C),
            follows = b.word("FOLLOWS", 0x48);
    b.word(".", 0xCC);
    b.finish();
    // The gender and number come from the subject of ARE, not from a word next to AS: 0x82 on
    // RESULTS gives LOS SIGUIENTES, 0x41 LA SIGUIENTE. The phrase is written on FOLLOWS.
    A(are)[PSUBJ] = results;
    A(results)[B44] = gender;
    CW = as;
    LESASRTN();
    EXPECT_EQ(A(as)[LXMNG], 59);
    EXPECT_EQ(main_text(follows), gender == 0x82   ? "LOS SIGUIENTES"
                                  : gender == 0x42 ? "LAS SIGUIENTES"
                                  : gender == 0x41 ? "LA SIGUIENTE"
                                                   : "LO SIGUIENTE");
  }
}

// IT WORKS AS IS NEEDED .: BE after AS with an adjective complement.
TEST(Lesasrtn, AsBeforeBeByItsComplementAndItsPerson) {
  struct Case {
    // b12 and b134 go on the complement NEEDED, b2 on IS. The complement is tested first: the
    // second row has the same b2 as the third but gets 52, because b134 lacks 0x40.
    uint8_t b12, b134, b2;
    uint8_t value;
  } cases[] = {
      {B12_CN, 0x40, 0x20, 52},  // a noun complement
      {0, 0x00, 0x20, 52},       // an adjective without B134 0x40
      {0, 0x40, 0x20, 53},       // third person singular: COMO
      {0, 0x40, 0x00, 0},        // no value
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    b.word("IT", 0x70);
    b.word("WORKS", 0x04);
    uint8_t as = b.word("AS", 0x6C), is = b.word("IS", 0x40), needed = b.word("NEEDED", 0x20);
    b.word(".", 0xCC);
    b.finish();
    A(is)[PRDNADJ] = needed;
    A(needed)[B12] = c.b12;
    A(needed)[B134] = c.b134;
    A(is)[B2] = c.b2;
    CW = as;
    LESASRTN();
    EXPECT_EQ(A(as)[LXMNG], c.value) << int(c.b12) << " " << int(c.b134) << " " << int(c.b2);
    if (c.value == 53) EXPECT_EQ(main_text(as), "COMO");
  }
}

TEST(Lesasrtn, AsOfPos7cAsksForTheCascade) {
  kt::AaBuilder b;
  b.word("THE", 0x3C);
  uint8_t as = b.word("AS", 0x7C);
  b.word(".", 0xCC);
  b.finish();
  // Routine number 12 makes eslexctl start with LESASRTN. For class 0x7C that leaves LXMNG at 0,
  // and control passes on to LESPOS7C; LXNUM ends as 69, so the starting number is not kept.
  A(as)[LXNUM] = 12;
  kt::TraceFile trace;
  eslexctl();
  EXPECT_EQ(A(as)[LXMNG], 0);
  EXPECT_TRUE(trace.has("WD 02: Executing Lexical LESASRTN\n"));
  EXPECT_TRUE(trace.has("WD 02: Executing Lexical LESPOS7C\n")) << trace.text();
  EXPECT_EQ(A(as)[LXNUM], 69);
}

}  // namespace
