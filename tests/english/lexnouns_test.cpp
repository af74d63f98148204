// The closing routines of the lexical pass: LEXNMRTN (verbal nouns),
// LEXAMBHU (human or not), LEXAMBGN (gender of either-gender human nouns)
// and LEXARTIC (article use).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "english/lexpass4.h"
#include "globals.h"
#include "lex_fixture.h"
#include "lex_sentence.h"
#include "sem_codes.h"

namespace {

using W = kt::LexWord;
using kt::lex_sentence;

// ---- LEXNMRTN -----------------------------------------------------------------

bool marked(unsigned w) {
  // The mark 0x08 and the VNHM code must exclude each other: a marked noun has lost VNHM, an
  // unmarked one still has it. The check reports a failure itself and then returns the mark for
  // the caller's own comparison.
  bool m = A(w)[B164] & 0x08;
  EXPECT_EQ(m, !(A(w)[B132] & B132_VNHM)) << w;
  return m;
}

TEST(Lexnmrtn, VerbalNouns) {
  struct Case {
    const char* name;
    void (*setup)();
    bool marks;
    bool of_it = false;  // TESTING OF IT: the coordination and GGV tests decide
  };
  // OLD TESTING THROUGH WATER AND THE BUILDING OF IT .
  //  1     2       3      4    5   6     7      8  9
  const Case cases[] = {
      {"a THROUGH phrase", [] { A(2)[PCOMP] = 3; }, false},
      {"a THROUGH phrase on a later object",
       [] {
         // The phrase is found one step further on: TESTING leads to OF, OF to its object WATER,
         // and WATER to THROUGH. The result is the same as for a direct link.
         A(2)[PCOMP] = 8;
         set_link(8, OBJ, 4);
         A(4)[PCOMP] = 3;
       },
       false},
      {"second object", [] {
         // The THROUGH link is the same as in the first row, but a filled B29 reverses the result
         // and the noun is marked.
         A(2)[PCOMP] = 3;
         A(2)[B29] = 1;
       },
       true},
      {"coordinated with a VNHM -ING word", [] {
         // BUILDING ends in ING and has the VNHM code, so TESTING stays unmarked. The next row
         // links WATER in the same way, and there the ending is missing and TESTING is marked.
         A(2)[B47] = 7;
         A(7)[B132] = B132_VNHM;
         A(7)[B30] = 1;
       },
       false, true},
      {"coordinated with a VNHM noun not ending in ING", [] {
         A(2)[B47] = 4;
         A(4)[B132] = B132_VNHM;
         A(4)[B30] = 1;
       },
       true, true},
      {"singular with a GGV", [] { A(2)[B30] = 1; }, false, true},
      {"plural with a GGV", [] {
         // The singular row differs only in number: it stays unmarked, while the plural is marked.
         A(2)[B30] = 1;
         A(2)[B4] = B4_PLURAL;
       },
       true, true},
      {"object of OF after a verbal noun", [] {
         // TESTING becomes the object of OF, and OF is governed by BUILDING, which still has its
         // VNHM code.
         set_link(8, OBJ, 2);
         A(8)[PGV] = 7;
         A(7)[B132] = B132_VNHM;
         A(2)[B30] = 1;
       },
       true},
      {"semantic governor wanting an animate object", [] {
         A(2)[B30] = 1;
         kt::link_pair(9, SEMOBJ, SEMGVR, 2);
         A(9)[B133] = B133_ANOB;
       },
       true},
      {"OLD before it", [] {
         A(2)[B30] = 1;
         A(2)[B4] = 0;
         A(2)[MODL] = 1;
       },
       true},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    lex_sentence(b, {{"OLD", 0x20}, {"TESTING", 0x10}, {"THROUGH", 0x50}, {"WATER", 0x10}, {"AND", 0x64},
                 {"THE", 0x3C}, {"BUILDING", 0x10}, {"OF", 0x50}, {"IT", 0x74}});
    A(2)[B132] = B132_VNHM;
    A(2)[B4] = B4_SINGULAR;
    c.setup();
    // OF and IT are linked here and not in each setup, because three nouns in a chain (TESTING,
    // OF, IT) are needed before the coordination and GGV rows differ in the way they expect.
    if (c.of_it) {
      A(2)[PCOMP] = 8;
      set_link(8, OBJ, 9);
    }
    LEXNMRTN();
    EXPECT_EQ(marked(2), c.marks) << c.name;
    // CW ends one past the end punctuation, so the routine goes through the whole sentence by
    // itself and needs no starting word from the caller.
    EXPECT_EQ(CW, EOS + 1);
  }
}

// ---- LEXAMBHU -----------------------------------------------------------------

enum Hu { A_HUMAN, B_ANIMATE, C_THING };

// Reduces the codes of a noun to one of three results and checks what must hold for each: AMB is
// gone, a thing has neither the human category nor the 0xC0 bits, and a living being is no longer
// in the inanimate category.
Hu outcome(unsigned w) {
  EXPECT_FALSE(A(w)[B11] & B11_AMB);
  if (!(A(w)[B11] & B11_ANHU)) {
    EXPECT_FALSE(Tst_cat(w, cat::HUMANS));
    EXPECT_EQ(A(w)[B4] & 0xC0, 0);
    return C_THING;
  }
  EXPECT_FALSE(Tst_cat(w, cat::INAN));
  // Human and animate share the B11 test; bit 0x20 of B4 tells them apart, and it remains for the
  // animate result.
  return A(w)[B4] & 0x20 ? B_ANIMATE : A_HUMAN;
}

TEST(Lexambhu, Outcomes) {
  struct Case {
    const char* name;
    const char* noun;
    bool group;
    void (*setup)();
    const char* glossaries;
    Hu expect;
  };
  // THE <noun> WHO CAME WITH US .
  const Case cases[] = {
      {"FAMILY", "FAMILY", true, [] { A(3)[POS] = 0x30; }, "0", A_HUMAN},
      {"DETAIL under glossary 8", "DETAIL", true, [] { A(3)[POS] = 0x30; }, "08", B_ANIMATE},
      {"DETAIL otherwise", "DETAIL", true, [] { A(3)[POS] = 0x30; }, "0", C_THING},
      {"WHO relative", "STAFF", false, [] { A(2)[ANTEC] = 3; }, "0", B_ANIMATE},
      {"WHICH relative", "STAFF", false,
       [] {
         A(2)[ANTEC] = 3;
         // B251 is a plain character pointer, hence the cast. The word's text now points at a
         // literal, which must not be written to.
         A(3).B251 = const_cast<char*>("WHICH");
       },
       "0", C_THING},
      {"READERS", "READERS", false, [] { A(3)[POS] = 0x30; }, "0", A_HUMAN},
      {"unlisted", "STAFF", false, [] { A(3)[POS] = 0x30; }, "0", C_THING},
      {"coordinated with a human noun", "STAFF", false,
       [] {
         A(2)[B47] = 6;
         A(6)[B11] = B11_HU;
       },
       "0", A_HUMAN},
      {"coordinated with the same noun", "STAFF", false,
       [] {
         // The conjunct is human as in the row before but is spelled like the noun itself, so it
         // gives no evidence and the result falls back to a thing.
         A(2)[B47] = 6;
         A(6)[B11] = B11_HU;
         A(6).B251 = const_cast<char*>("STAFF");
       },
       "0", C_THING},
      {"subject of an animate-subject predicate", "STAFF", false,
       [] { kt::link_pair(2, SEMPRED, SEMAGNT, 4), A(4)[B133] = B133_ANSUB; }, "0", A_HUMAN},
  };
  // The glossary list is a global, and each case overwrites it. The copy taken here is put back
  // after the loop so that later tests see the list they expect.
  char saved[GLOSSARIES_SIZE];
  std::memcpy(saved, topical_glossaries, sizeof saved);
  for (const Case& c : cases) {
    kt::TraceFile trace;
    kt::AaBuilder b;
    lex_sentence(b, {{"THE", 0x3C}, {c.noun, 0x10}, {"WHO", 0x7C}, {"CAME", 0x04}, {"WITH", 0x50},
                 {"US", 0x74}});
    // The noun starts with codes for all three results at once: 0xE1 holds the 0xC0 bits, 0x20 and
    // the singular bit. Each result is reached by removal, so a step left out shows up in
    // outcome().
    A(2)[B11] = B11_HU | B11_AN | B11_AMB;
    A(2)[B4] = 0xE1;
    if (c.group) A(2)[B132] = B132_GRP;
    Set_cat(2, cat::INAN);
    Set_cat(2, cat::HUMANS);
    // The relative word is made human too, so that the check further down can tell whether a
    // change to the noun reaches it.
    A(3)[B11] = B11_HU;
    Set_cat(3, cat::HUMANS);
    std::strcpy(topical_glossaries, c.glossaries);
    c.setup();
    LEXAMBHU();
    Hu got = outcome(2);
    EXPECT_EQ(got, c.expect) << c.name;
    EXPECT_TRUE(trace.has("Word: 02 LEXAMBHU SETS OFF AMB CODE\n")) << c.name;
    // Among the rows expected to be things, the WHICH row is the one with a relative linked.
    if (c.expect == C_THING && A(2)[ANTEC]) {
      EXPECT_EQ(A(3)[B11], 0) << c.name;  // the B22 word loses HU too
      EXPECT_FALSE(Tst_cat(3, cat::HUMANS)) << c.name;
    }
    EXPECT_EQ(CW, EOS + 1);
  }
  std::memcpy(topical_glossaries, saved, sizeof saved);
}

// ---- LEXAMBGN -----------------------------------------------------------------

TEST(Lexambgn, GenderFromTheRelatedWord) {
  struct Case {
    const char* name;
    void (*setup)();
    uint8_t expect;  // B39
  };
  // SHE AND HE IS A TEACHER .   (THE TEACHER's subject is SHE)
  const Case cases[] = {
      {"she is a teacher", [] {}, 0x43},
      {"a masculine conjunct", [] {
         // SHE is feminine, but the masculine HE joined to her decides for the pair: 0x83 in place
         // of 0x43.
         A(1)[B47] = 3;
         A(3)[B48] = 1;
       },
       0x83},
      {"a non-human subject", [] { A(1)[B11] = 0; }, 0x03},
      {"no related word", [] { A(6)[LINKGVR] = 0; }, 0x83},
      {"a feminine adjective before it", [] {
         // Removes the link to IS, so SHE no longer counts. The article's place is turned into a
         // feminine adjective linked to TEACHER, which gives 0x43 where the row before it gets
         // 0x83.
         A(6)[LINKGVR] = 0;
         A(5)[POS] = 0x20;
         A(5)[B4] = B4_F;
         set_link(5, LMOD, 6);
       },
       0x43},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    lex_sentence(b, {{"SHE", 0x70}, {"AND", 0x64}, {"HE", 0x70}, {"IS", 0x40}, {"A", 0x3C},
                 {"TEACHER", 0x10}});
    A(1)[B4] = B4_F;
    A(1)[B11] = B11_HU;
    A(3)[B4] = B4_M;
    A(3)[B11] = B11_HU;
    A(4)[PSUBJ] = 1;
    kt::link_pair(4, PRDNADJ, LINKGVR, 6);
    A(6)[B4] = 0xC1;
    A(6)[B11] = B11_HU;
    // The low bits of B39 must survive. The feminine result adds 0x40 to give 0x43, the masculine
    // adds 0x80 to give 0x83, and a subject that is not human leaves 0x03.
    A(6)[B39] = 0x03;
    c.setup();
    LEXAMBGN();
    EXPECT_EQ(A(6)[B39], c.expect) << c.name;
  }
}

// ---- LEXARTIC -----------------------------------------------------------------

TEST(Lexartic, ArticleUse) {
  struct Case {
    const char* name;
    const char* before;  // the noun's left modifier
    uint8_t before_pos, before_bpq;
    void (*setup)();
    char document;
    uint8_t expect;  // B164 of the noun
  };
  // WE SAW <before> BOOK IN ... : the noun is word 4, IN word 5
  const Case cases[] = {
      {"ALL", "ALL", 0x28, 0, [] {}, 'X', 0x20},
      {"BOTH", "BOTH", 0x28, 0, [] {}, 'X', 0x20},
      {"SUCH", "SUCH", 0x28, 0, [] {}, 'X', 0x20},
      {"EACH", "EACH", 0x28, 0, [] {}, 'X', 0x20},
      {"VARIOUS", "VARIOUS", 0x28, 0, [] {}, 'X', 0x10},
      {"a number", "3", 0xA0, 0, [] {}, 'X', 0x10},
      {"object of IN, document U", "", 0x30, 0, [] { set_link(6, OBJ, 4); }, 'U', 0x20},
      {"object of IN, other document", "", 0x30, 0, [] { set_link(6, OBJ, 4); }, 'X', 0x10},
      {"pre-marked", "ALL", 0x28, 0, [] { A(4)[B164] = 0x10; }, 'X', 0x10},
      {"NOTE before a date", "", 0x30, 0,
       [] {
         // Two changes work together: the noun is spelled NOTE and the word after it gets POS
         // 0xC0.
         A(4).B251 = const_cast<char*>("NOTE");
         A(5)[POS] = 0xC0;
       },
       'X', 0x10},
  };
  char saved = document_type;
  for (const Case& c : cases) {
    kt::AaBuilder b;
    // An empty modifier is replaced by NOW, so the noun remains word 4, X word 5 and IN word 6 in
    // each row. The filler is not linked to the noun below.
    lex_sentence(b, {{"WE", 0x70}, {"SAW", 0x04}, {*c.before ? c.before : "NOW", c.before_pos, c.before_bpq},
                 {"BOOK", 0x10}, {"X", 0x30}, {"IN", 0x50}});
    A(4)[B39] = 0x01;
    A(4)[B11] = B11_CT | B11_CON;
    if (*c.before) set_link(3, LMOD, 4);
    document_type = c.document;
    // Setup runs after the defaults, so the pre-marked row can place 0x10 in B164 first. ALL would
    // give 0x20, and the unchanged 0x10 shows that a mark already there is kept.
    c.setup();
    LEXARTIC();
    EXPECT_EQ(A(4)[B164], c.expect) << c.name;
    EXPECT_EQ(CW, EOS + 1);
  }
  document_type = saved;
}

TEST(Lexartic, SecondConjunctCopiesFromTheFirst) {
  // FROM BOOKS AND PAPERS : PAPERS, object of FROM with BOOKS before it.
  kt::AaBuilder b;
  lex_sentence(b, {{"FROM", 0x50}, {"BOOKS", 0x10}, {"AND", 0x64}, {"PAPERS", 0x10}});
  A(2)[B39] = A(4)[B39] = 0x02;
  A(2)[B47] = 4;
  A(4)[B48] = 2;
  set_link(1, OBJ, 2);
  // Only B28 of PAPERS is written, so the object link of FROM still leads to BOOKS while both
  // nouns name FROM as their governor.
  A(4)[B28] = 1;
  // Only BOOKS has the definite modifier. PAPERS has no such code, so its 0x20 below has to come
  // from the first conjunct.
  A(2)[B34] = B34_MODDEF;
  LEXARTIC();
  EXPECT_EQ(A(2)[B164], 0x20);
  EXPECT_EQ(A(4)[B164], 0x20);
  EXPECT_EQ(TC, 0x20);
}

}  // namespace
