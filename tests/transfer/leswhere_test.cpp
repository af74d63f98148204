// LESWHERE and LEXWHERE: WHERE as DO'NDE, ADO'NDE, DE DO'NDE, DONDE, ADONDE
// or EN DONDE, with the antecedent link and clause type of a relative.
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "lex_fixture.h"
#include "sem_codes.h"
#include "transfer/eslextbl.h"

namespace {

// WHERE IS IT ? / WHERE ARE YOU GOING ? / WHERE DOES IT COME FROM ?
struct Question {
  // Has to be declared before the words: members are initialised in declaration order, and the
  // initialisers below call b.word().
  kt::AaBuilder b;
  uint8_t where = b.word("WHERE", 0x30), verb = b.word("GOING", 0x48), it = b.word("IT", 0x24);
  Question() {
    b.word("?", 0xCC);
    b.finish();
    // B108 leads from WHERE to its predicate. The last test clears it, and then no value is
    // chosen.
    A(where)[B108] = verb;
    A(where)[B50] |= B50_QUEST;
    CW = where;
  }
};

TEST(Leswhere, TheQuestionWord) {
  {
    Question q;  // no motion: DO'NDE
    LESWHERE();
    EXPECT_EQ(A(q.where)[LXMNG], 17);
    EXPECT_EQ(kt::lex_meaning(q.where), "DO'NDE");
    EXPECT_EQ(kt::lex_code(q.where), 0u);
  }
  {
    Question q;  // a motion verb without object: ADO'NDE
    A(q.verb)[B133] |= B133_MOTN;
    LESWHERE();
    EXPECT_EQ(kt::lex_meaning(q.where), "ADO'NDE");
  }
  {
    Question q;  // the motion verb has an object: no direction
    A(q.verb)[B133] |= B133_MOTN;
    A(q.verb)[SEMOBJ] = q.it;
    LESWHERE();
    EXPECT_EQ(A(q.where)[LXMNG], 17);
  }
  {
    Question q;  // the verb governs FROM
    // This bit alone turns the plain DO'NDE of the first case into DE DO'NDE; no word FROM is
    // needed in the sentence.
    A(q.verb)[B9] |= 0x20;
    LESWHERE();
    EXPECT_EQ(kt::lex_meaning(q.where), "DE DO'NDE");
  }
}

TEST(Leswhere, FromWhereIsDondeWithFromTranslatedItself) {
  kt::AaBuilder b;
  uint8_t from = b.word("FROM", 0x50), where = b.word("WHERE", 0x30);
  b.word("?", 0xCC);
  b.finish();
  A(where)[B28] = from;
  CW = where;
  LESWHERE();
  // The value is 20 and not 17 because FROM is a word of its own here and brings its own
  // translation, so WHERE must not add a DE.
  EXPECT_EQ(A(where)[LXMNG], 20);
  EXPECT_EQ(kt::lex_meaning(where), "DO'NDE");
}

// I KNOW WHERE HE LIVES . / I SAW WHERE HE LIVES .
TEST(Leswhere, KnowWhereIsAccented) {
  for (const char* verb : {"KNOW", "SAW"}) {
    kt::AaBuilder b;
    b.word("I", 0x24);
    uint8_t know = b.word(verb, 0x40), where = b.word("WHERE", 0x5C), he = b.word("HE", 0x24);
    uint8_t lives = b.word("LIVES", 0x40);
    b.word(".", 0xCC);
    b.finish();
    // Both verbs get this bit, so what separates DO'NDE from DONDE below is the verb's own word.
    A(know)[B7] |= 0x10;
    A(where)[B28] = know;
    A(where)[B108] = lives;
    A(he)[B108] = lives;
    CW = where;
    LESWHERE();
    EXPECT_EQ(A(where)[LXMNG], 3) << verb;
    EXPECT_EQ(kt::lex_meaning(where), std::string(verb) == "KNOW" ? "DO'NDE" : "DONDE") << verb;
    EXPECT_EQ(A(where)[B34] & 0x08, 0x08) << verb;
  }
}

// SEE THE HOUSE WHERE HE LIVES .
struct Relative {
  kt::AaBuilder b;
  // The order of declaration is the order of the sentence, since each initialiser appends one
  // word.
  uint8_t see = b.word("SEE", 0x40), the = b.word("THE", 0x3C), house = b.word("HOUSE", 0x10), where = b.word("WHERE", 0x5C),
          he = b.word("HE", 0x24), lives = b.word("LIVES", 0x40), stop = b.word(".", 0xCC);
  Relative() {
    b.finish();
    A(where)[B108] = lives;
    A(he)[B108] = lives;
    // Ends a clause at SEE, which keeps SEE out of the clause that LESWHERE marks.
    A(see)[B51] = B51_SSU;
    // HOUSE needs this governor to be taken as antecedent; a later test clears the link to show
    // it.
    A(house)[B28] = see;
    // Closes the relative clause at LIVES, so the full stop after it must stay unmarked.
    A(lives)[B51] = B51_PART_END;
    CW = where;
  }
};

TEST(Leswhere, ARelativeLinksItsAntecedentAndMarksItsClause) {
  Relative r;
  kt::TraceFile trace;
  LESWHERE();
  EXPECT_EQ(A(r.where)[LXMNG], 1);
  EXPECT_EQ(kt::lex_meaning(r.where), "DONDE");
  // The link is stored at both ends, from WHERE to HOUSE in B32 and from HOUSE to WHERE in B22.
  EXPECT_EQ(A(r.where)[B32], r.house);
  EXPECT_EQ(A(r.house)[B22], r.where);
  // the clause runs from the word after the clause end before WHERE to the
  // word that closes it
  EXPECT_EQ(A(r.see)[B140], 0);
  for (uint8_t w : {r.the, r.house, r.where, r.he, r.lives}) EXPECT_EQ(A(w)[B140], 1) << int(w);
  EXPECT_EQ(A(r.stop)[B140], 0);
  EXPECT_TRUE(trace.has("CLAUSE TYPE CHANGED TO 01 BY LEXWHERE"));
}

TEST(Leswhere, WithoutAClauseEndTheClauseStartsAtTheFirstWord) {
  Relative r;
  A(r.see)[B51] = 0;
  LESWHERE();
  // With the boundary on SEE gone, the marking runs back over SEE as well, which it left at 0 in
  // the test before.
  EXPECT_EQ(A(r.see)[B140], 1);
  EXPECT_EQ(A(r.lives)[B140], 1);
}

TEST(Leswhere, ANounWithoutGovernorOrLaterPredicateIsNoAntecedent) {
  Relative r;
  A(r.house)[B28] = 0;
  LESWHERE();
  // Value 5 is a WHERE without antecedent: B32 stays empty and the clause keeps its type.
  EXPECT_EQ(A(r.where)[LXMNG], 5);
  EXPECT_EQ(A(r.where)[B32], 0);
  EXPECT_EQ(A(r.lives)[B140], 0);
  A(r.lives)[B3] |= 0x01;  // a passive predicate: the noun is taken after all
  // Runs again on the same words, so the 5 left by the first call must be replaced by 1.
  LESWHERE();
  EXPECT_EQ(A(r.where)[LXMNG], 1);
  EXPECT_EQ(A(r.where)[B32], r.house);
}

TEST(Leswhere, ValuesOfARelativeOrConjunction) {
  struct Case {
    const char* what;
    void (*set)(Relative&);
    uint8_t value;
    const char* text;
  };
  // The starting point is the plain relative, which gives 1 and DONDE, and a case changes only
  // what it names. The value alone does not fix the text: 1 gives DONDE after HOUSE but EN DONDE
  // once HOUSE is a place noun.
  const Case cases[] = {
      {"after a place noun", [](Relative& r) { Set_cat(r.house, cat::LOCAT); }, 1, "EN DONDE"},
      {"a motion verb in the clause", [](Relative& r) { A(r.lives)[B133] |= B133_MOTN; }, 2, "ADONDE"},
      {"after a clause boundary", [](Relative& r) { A(r.house)[B51] = B51_PART_END; A(r.house)[POS] = 0x24; }, 5,
       "DONDE"},
      {"no noun, the linking verb's subject a pronoun",
       [](Relative& r) {
         // HOUSE is turned into a verb here and THE into its pronoun subject, so no noun is left
         // before WHERE to serve as antecedent.
         A(r.house)[POS] = 0x40;
         A(r.where)[LINKGVR] = r.house;
         A(r.house)[PSUBJ] = r.the;
         A(r.the)[POS] = 0x24;
       },
       5, "DONDE"},
      {"a non-preposition governor", [](Relative& r) { A(r.where)[B28] = r.lives; }, 5, "DONDE"},
      {"a motion governor", [](Relative& r) { A(r.where)[B28] = r.lives; A(r.lives)[B133] |= B133_MOTN; }, 6,
       "ADONDE"},
  };
  for (const Case& c : cases) {
    // A fresh sentence for each case, so links and clause types set by one call cannot reach the
    // next.
    Relative r;
    c.set(r);
    LESWHERE();
    EXPECT_EQ(A(r.where)[LXMNG], c.value) << c.what;
    EXPECT_EQ(kt::lex_meaning(r.where), c.text) << c.what;
  }
}

// THE PLACE FROM WHERE HE CAME .
TEST(Leswhere, APrepositionBeforeWhereGivesTheNounBeforeIt) {
  kt::AaBuilder b;
  uint8_t see = b.word("SEE", 0x40), place = b.word("PLACE", 0x10), from = b.word("FROM", 0x50), where = b.word("WHERE", 0x5C);
  uint8_t he = b.word("HE", 0x24), came = b.word("CAME", 0x40);
  b.word(".", 0xCC);
  b.finish();
  A(came)[B51] = B51_PART_END;
  // PLACE gets a governor as HOUSE does above, and the search has to pass over FROM to reach it.
  A(place)[B28] = see;
  A(where)[B28] = from;
  A(where)[B108] = came;
  A(he)[B108] = came;
  CW = where;
  LESWHERE();
  EXPECT_EQ(A(where)[LXMNG], 9);
  EXPECT_EQ(kt::lex_meaning(where), "DONDE");
  EXPECT_EQ(A(where)[B32], place);
}

TEST(Leswhere, WithoutAPredicateNothingIsDecided) {
  Question q;
  A(q.where)[B108] = 0;
  LESWHERE();
  EXPECT_EQ(A(q.where)[LXMNG], 0);
  // The fixture gives WHERE no meaning, so the dash shows that LESWHERE added none.
  EXPECT_EQ(kt::lex_meaning(q.where), "-");
}

}  // namespace
