// The noun phrase: the article table, the article's kind by DETART's rules,
// its position, its contraction with A and DE, the objects of a governing
// word and the noun handler itself.
#include "spanish/synnoun.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "real_sentence.h"
#include "spanish/tf.h"
#include "typesdlu.h"

namespace {

// DAARSW and document_type are globals that change which article is chosen or whether it is
// written again, so both start at 0. DAARSW is cleared at the end too, since a test here leaves it
// at 1.
class SynNounTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(tf_alloc_print_area(), 0);
    tf_begin_sentence();
    tf_begin_word();
    DAARSW = 0;
    document_type = 0;
  }
  void TearDown() override {
    tf_release_print_area();
    DAARSW = 0;
  }
  // The default code is a masculine noun's; feminine ones start with 0x41. Where a test sets B44
  // itself, the article follows B44 and not this code.
  uint8_t noun(const char* text, const char* meaning, uint32_t code = 0x42000001u) {
    uint8_t w = s.word(text, 0x10);
    s.meaning(w, code, meaning);
    return w;
  }
  // Articles and prepositions are put in B218, apart from the word's own printed text, so they are
  // read here and not through printed().
  static std::string before(unsigned w) { return A(w).B218 ? std::string(A(w).B218) : std::string(); }
  static std::string printed() { return std::string(print_word_start, print_ptr); }
  kt::AaBuilder s{kt::print_defaults};
};

// B161 gives the preposition in front: '(' for DE, '<' for A. B43 gives the kind: 0x04 definite,
// 0x08 indefinite, 0x01 none; with 0x04, the bits 0x20 and 0x80 also stand for DE and A, as 0x24
// gives DEL and 0x84 gives AL. B44 gives gender and number. Only EL contracts: DE with LOS stays
// DE LOS.
TEST_F(SynNounTest, ArticleTable) {
  struct Case {
    uint8_t b161, b43, b44;
    const char* expected;
  } cases[] = {
      {0, 0x04, 0x81, "EL"},       {0, 0x04, 0x82, "LOS"},     {0, 0x04, 0x41, "LA"},
      {0, 0x04, 0x42, "LAS"},      {0, 0x04, 0x21, "EL"},      {0, 0x04, 0x22, "LAS"},
      {0, 0x04, 0x00, "EL"},       {0, 0x08, 0x81, "UN"},      {0, 0x08, 0x41, "UNA"},
      {0, 0x08, 0x21, "UN"},       {0, 0x08, 0x42, "UN"},      {0, 0x01, 0x41, ""},
      {0, 0x00, 0x41, ""},         {'(', 0x04, 0x81, "DEL"},   {'(', 0x04, 0x82, "DE LOS"},
      {'(', 0x04, 0x41, "DE LA"},  {'(', 0x04, 0x42, "DE LAS"}, {'(', 0x04, 0x21, "DEL"},
      {'(', 0x04, 0x22, "DE LAS"}, {0, 0x24, 0x00, "DEL"},     {'(', 0x08, 0x41, "DE UNA"},
      {'(', 0x01, 0x41, "DE"},     {'(', 0x00, 0x41, "DE"},    {'<', 0x04, 0x81, "AL"},
      {'<', 0x04, 0x82, "A LOS"},  {'<', 0x04, 0x41, "A LA"},  {'<', 0x04, 0x42, "A LAS"},
      {'<', 0x04, 0x21, "AL"},     {'<', 0x04, 0x22, "A LAS"}, {0, 0x84, 0x00, "AL"},
      {'<', 0x08, 0x81, "A UN"},   {'<', 0x08, 0x41, "A UNA"}, {'<', 0x01, 0x00, "A"},
  };
  // The byte values are turned into int for the failure message, which would otherwise show them
  // as characters.
  for (const Case& c : cases)
    EXPECT_STREQ(article_text(c.b161, c.b43, c.b44), c.expected)
        << std::hex << int(c.b161) << " " << int(c.b43) << " " << int(c.b44);
}

TEST_F(SynNounTest, ArticleGoesBeforeTheOpeningWordOnce) {
  uint8_t adj = s.word("BIG", 0x20);
  uint8_t n = noun("HOUSES", "CASA");
  s.finish();
  // Definite 0x04 with DE 0x20, on a noun that is feminine plural, gives DE LAS. The text must
  // land on the adjective named in B162, not on the noun.
  A(n)[B43] = 0x04 | 0x20;  // definite, after DE
  A(n)[B44] = 0x42;
  A(n)[B162] = adj;
  s.main_text(adj, "");
  // Starts with no text before the word, so that what is read back is the article alone.
  A(adj).B218 = nullptr;
  WA = n;
  CW = n;
  ARTPRT();
  EXPECT_EQ(before(adj), "DE LAS");
  // B120 holds the length of the text before the word; "DE LAS" is 6 characters.
  EXPECT_EQ(A(adj)[B120], 6);
  EXPECT_TRUE(A(n)[B43] & 0x10);
  // Written once: a second call adds nothing, unless DAARSW is on.
  ARTPRT();
  EXPECT_EQ(before(adj), "DE LAS");
  // With the switch on, the 0x10 mark no longer stops the call, and the article is added after the
  // text already there, with a blank between.
  DAARSW = 1;
  ARTPRT();
  EXPECT_EQ(before(adj), "DE LAS DE LAS");
}

// AGUA is feminine but takes EL in the singular. The mark 0x0480 on its meaning asks for this, and
// the contractions follow the article used and not the gender: DE gives DEL and A gives AL, where
// a plain 0x41 would give DE LA and A LA.
TEST_F(SynNounTest, FeminineNounWithTheMasculineArticle) {
  for (uint8_t mark : {uint8_t{0}, uint8_t{'('}, uint8_t{'<'}}) {
    kt::AaBuilder local{kt::print_defaults};
    uint8_t n = local.word("WATER", 0x10);
    local.meaning(n, 0x41000001u, "AGUA");
    local.finish();
    Set_smc(n, 0x0480);
    A(n)[B44] = 0x41;
    A(n)[B43] = 0x04;
    A(n)[B161] = mark;
    WA = CW = n;
    ARTPRT();
    EXPECT_EQ(before(n), mark == '(' ? "DEL" : mark == '<' ? "AL" : "EL");
    EXPECT_EQ(A(n)[B44], 0x41);  // its own inflection stays feminine
  }
}

// One case a rule of DETART, on hand-built phrases: the noun is word 2 and
// may have word 1 before it and word 3 after it.
TEST_F(SynNounTest, DetartRules) {
  // The set function adds to a bare phrase just what one rule looks at. The digits opening a
  // case's name are the rule's number, and a lower number wins where two rules would apply.
  struct Case {
    const char* what;
    std::function<void(uint8_t w1, uint8_t n, uint8_t w3)> set;
    uint8_t expected;  // B43 & 0x0D
  };
  const Case cases[] = {
      {"1 governor without articles", [](uint8_t w1, uint8_t n, uint8_t) {
         // THE (B34 0x20) would make the article definite by rule 4. The governor's mark 0x0410
         // comes first and leaves the noun without one.
         A(n)[B28] = w1;
         Set_smc(w1, 0x0410);
         A(n)[B34] = 0x20;
       }, 0x01},
      {"2 already decided", [](uint8_t, uint8_t n, uint8_t) { A(n)[B43] = 0x08; }, 0x08},
      {"3 class 4", [](uint8_t, uint8_t n, uint8_t) { DMNOUN = A(n).B194; DMNOUN->meaning_code |= 0x40000; }, 0x01},
      {"3 class 3 definite", [](uint8_t, uint8_t n, uint8_t) { DMNOUN = A(n).B194; DMNOUN->meaning_code |= 0x30000; }, 0x04},
      {"3 class 3 indefinite", [](uint8_t, uint8_t n, uint8_t) {
         // The article class sits in the code above the low 16 bits, so 0x30000 is class 3. It is
         // definite by itself, and English A (B34 0x10) turns it indefinite.
         DMNOUN = A(n).B194;
         DMNOUN->meaning_code |= 0x30000;
         A(n)[B34] = 0x10;
       }, 0x08},
      {"3 class of another word's meaning", [](uint8_t w1, uint8_t n, uint8_t) {
         DMNOUN = A(w1).B194;  // not on the noun's chain: counts as 0
         A(n)[B34] = 0x10;
       }, 0x08},
      {"4 English THE", [](uint8_t, uint8_t n, uint8_t) { A(n)[B34] = 0x20; }, 0x04},
      {"4 THE on a human name", [](uint8_t, uint8_t n, uint8_t w3) {
         // Differs from the plain THE case by the name linked in B119, the 0x11 in BPQ and the
         // human mark 0x80 in B11; together they drop the article.
         A(n)[B34] = 0x20;
         A(n)[B119] = w3;
         A(n)[BPQ] = 0x11;
         A(n)[B11] = 0x80;
       }, 0x01},
      {"5 English A", [](uint8_t, uint8_t n, uint8_t) { A(n)[B34] = 0x10; }, 0x08},
      {"5 after THERE IS", [](uint8_t w1, uint8_t n, uint8_t) {
         // This case and the next differ only in the word B111 names. Here it is word 1, whose
         // text is THERE, and the indefinite article stays; with word 3, JOHN, as the subject it
         // is dropped.
         A(n)[B34] = 0x10;
         Set_cat(n, 0x0901);
         A(n)[B97] = 1;
         A(n)[B111] = w1;
       }, 0x08},
      {"5 after another subject", [](uint8_t, uint8_t n, uint8_t w3) {
         A(n)[B34] = 0x10;
         Set_cat(n, 0x0901);
         A(n)[B97] = 1;
         A(n)[B111] = w3;
       }, 0x01},
      {"6 possessive modifier", [](uint8_t w1, uint8_t n, uint8_t) {
         // A possessive before the noun takes the article's place, so none is written.
         A(n)[B26] = w1;
         A(w1)[BPQ] = 0x27;
       }, 0x01},
      {"6 superlative modifier", [](uint8_t w1, uint8_t n, uint8_t) {
         A(n)[B26] = w1;
         A(w1)[B4] = 0x04;
       }, 0x04},
      {"6 comparative before a plural", [](uint8_t w1, uint8_t n, uint8_t) {
         // The same link as for the superlative, with 0x08 in place of 0x04 in the modifier's B4
         // and a plural noun: the superlative needs the definite article, this one takes none.
         A(n)[B26] = w1;
         A(w1)[B4] = 0x08;
         A(n)[B44] = 0x82;
       }, 0x01},
      {"8 pronoun class", [](uint8_t, uint8_t n, uint8_t) { A(n)[POS] = 0x74; }, 0x01},
      {"8 infinitive", [](uint8_t, uint8_t n, uint8_t) { A(n)[B46] = 0x80; }, 0x01},
      {"9 noun modifying a noun: definite", [](uint8_t, uint8_t n, uint8_t w3) { A(n)[B30] = w3; }, 0x04},
      {"9 plural modifier", [](uint8_t, uint8_t n, uint8_t w3) {
         // The link in B30 alone gives the definite article, as in the case above. The cases that
         // follow add one more condition each to that link, to show what removes the article or
         // keeps it.
         A(n)[B30] = w3;
         A(n)[B44] = 0x82;
       }, 0x01},
      {"9 mass modifier", [](uint8_t, uint8_t n, uint8_t w3) {
         A(n)[B30] = w3;
         A(n)[B11] = B11_MS | B11_CON;
       }, 0x01},
      {"9 modifier marked as a kind", [](uint8_t, uint8_t n, uint8_t w3) {
         // The mark is on the modifier's own meaning and not on the noun it modifies.
         A(n)[B30] = w3;
         Set_smc(n, 0x0120);
       }, 0x01},
      {"9 modifier printed without DE", [](uint8_t, uint8_t n, uint8_t w3) {
         A(n)[B30] = w3;
         Set_smc(n, 0x0104);
       }, 0x01},
      {"9 modifier printed with its adjective meaning", [](uint8_t, uint8_t n, uint8_t w3) {
         A(n)[B30] = w3;
         Set_smc(n, 0x0704);
       }, 0x01},
      {"9 modifier not in the dictionary", [](uint8_t, uint8_t n, uint8_t w3) {
         // 'N' in B101 stands for a word that is not in the dictionary.
         A(n)[B30] = w3;
         A(n)[B101] = 'N';
       }, 0x01},
      {"9 plural possessive", [](uint8_t, uint8_t n, uint8_t w3) {
         // The plural alone would drop the article, as two cases of this rule show; the possessive
         // mark is stronger and keeps it definite.
         A(n)[B30] = w3;
         A(n)[B3] = B3_PA;
         A(n)[B44] = 0x82;
       }, 0x04},
      {"9 possessive of a mass noun marked as a kind", [](uint8_t, uint8_t n, uint8_t w3) {
         // Mass noun and kind mark would each drop the article; the possessive overrides both at
         // once.
         A(n)[B30] = w3;
         A(n)[B3] = B3_PA;
         A(n)[B11] = B11_MS;
         Set_smc(n, 0x0120);
       }, 0x04},
      {"9 set phrase with its noun", [](uint8_t, uint8_t n, uint8_t w3) {
         // Both words carry the same value in B135, which makes them parts of one phrase.
         A(n)[B30] = w3;
         A(n)[B135] = A(w3)[B135] = w3;
       }, 0x01},
      {"9 set phrase led by a later word", [](uint8_t, uint8_t n, uint8_t w3) {
         // B135 here holds a word number above that of the noun being modified: 4 against 3.
         A(n)[B30] = w3;
         A(n)[B135] = w3 + 1;
       }, 0x01},
      {"10 title style", [](uint8_t, uint8_t, uint8_t) {}, 0x01},
      {"10 clause subject", [](uint8_t w1, uint8_t n, uint8_t) {
         // Like the title case, this noun has no governor. The subject mark 0x01 in B34 and the
         // verb link on word 1 turn the result from no article to the definite one.
         A(w1)[B108] = 3;
         A(n)[B34] = 0x01;
       }, 0x04},
      {"11 object of OF", [](uint8_t w1, uint8_t n, uint8_t) {
         // B22 names the same word as B28; with B28 alone the phrase would fall through to the
         // default and have no article.
         A(n)[B28] = w1;
         A(n)[B22] = w1;
       }, 0x04},
      {"12 with a name after it", [](uint8_t w1, uint8_t n, uint8_t w3) {
         A(n)[B28] = w1;
         A(n)[B119] = w3;
       }, 0x01},
      {"13 with a number in apposition", [](uint8_t w1, uint8_t n, uint8_t w3) {
         // The linked word has to be of class 0xA0, a number, for the apposition to make the noun
         // definite.
         A(n)[B28] = w1;
         A(n)[B118] = w3;
         A(w3)[POS] = 0xA0;
       }, 0x04},
      {"14 link-verb complement", [](uint8_t w1, uint8_t n, uint8_t) {
         A(n)[B28] = w1;
         A(n)[B97] = 1;
       }, 0x01},
      {"16 FOR", [](uint8_t w1, uint8_t n, uint8_t) {
         // B251 points at the English text and B250 holds its length, so both must be replaced
         // together. The field is not const, hence the cast; the literal itself must not be
         // written to.
         A(n)[B28] = w1;
         A(w1).B251 = const_cast<char*>("FOR");
         A(w1).B250 = 3;
         Set_cat(n, 0x4001);
       }, 0x04},
      {"17 ending in ION", [](uint8_t w1, uint8_t n, uint8_t) {
         // The ending is looked for in the English word, so the length 6 must match NATION for its
         // last three letters to be ION.
         A(n)[B28] = w1;
         A(n).B251 = const_cast<char*>("NATION");
         A(n).B250 = 6;
       }, 0x04},
      {"17 imperative governor", [](uint8_t w1, uint8_t n, uint8_t) {
         A(n)[B28] = w1;
         A(w1)[B50] = 0x10;
       }, 0x04},
      {"18 plural after a definite conjunct", [](uint8_t w1, uint8_t n, uint8_t) {
         // A plural with only a governor would get no article. It takes the definite one because
         // the conjunct before it, linked through B48, is itself definite and plural.
         A(n)[B28] = w1;
         A(n)[B44] = 0x82;
         A(n)[B48] = w1;
         A(w1)[B43] = 0x04;
         A(w1)[B44] = 0x82;
       }, 0x04},
      {"19 default", [](uint8_t w1, uint8_t n, uint8_t) { A(n)[B28] = w1; }, 0x01},
      {"19 user document", [](uint8_t w1, uint8_t n, uint8_t) {
         // The links are those of the default case; the document type alone changes the answer. It
         // is put back to 0 before the next case is set up.
         A(n)[B28] = w1;
         document_type = 'U';
       }, 0x04},
  };
  for (const Case& c : cases) {
    kt::AaBuilder local{kt::print_defaults};
    // The text THERE matters to rule 5, which tells THERE IS from another subject by it; other
    // cases use this word as governor, modifier or conjunct.
    uint8_t w1 = local.word("THERE", 0x50);
    local.meaning(w1, 0x40000000u, "HAY");
    uint8_t n = local.word("CAT", 0x10);
    local.meaning(n, 0x42000001u, "GATO");
    uint8_t w3 = local.word("JOHN", 0x10);
    local.finish();
    A(n)[B44] = 0x81;
    // The pointer left by an earlier case would refer to a meaning of a sentence that no longer
    // exists, so it is cleared before the case may set its own.
    DMNOUN = nullptr;
    document_type = 0;
    CW = WA = n;
    c.set(w1, n, w3);
    WA = n;
    DETART();
    // The mask keeps the three bits that give the article's kind and leaves out the bits for DE, A
    // and "already written".
    EXPECT_EQ(A(n)[B43] & 0x0D, c.expected) << c.what;
  }
}

// LOCART puts in B162 the word that the article must precede, and records in the adjective's B45
// where it goes: 0x40 after the noun, 0x80 before it.
TEST_F(SynNounTest, ArticleStandsBeforeTheModifiersThatStayBefore) {
  uint8_t adj = s.word("BIG", 0x20);
  uint8_t n = noun("HOUSE", "CASA");
  s.finish();
  A(n)[B26] = adj;
  A(adj)[B16] = n;
  WA = CW = n;
  LOCART();
  EXPECT_EQ(A(n)[B162], n);  // an adjective without SMC 0x0404 goes after
  EXPECT_TRUE(A(adj)[B45] & 0x40);

  // The placement of the first call is wiped, so the second result rests on the new mark alone:
  // BIG now stays in front, and the article moves from the noun to it.
  A(adj)[B45] = 0;
  Set_smc(adj, 0x0404);
  LOCART();
  EXPECT_EQ(A(n)[B162], adj);
  EXPECT_TRUE(A(adj)[B45] & 0x80);
}

TEST_F(SynNounTest, TheMarkOnTheAdjectiveMeaningPlacesItBeforeTheNoun) {
  // The dictionary's SMC line of meaning 1 (its set 1), before the
  // adjective's synthesis has made a meaning current (B145 0).
  uint8_t adj = s.word("BIG", 0x20);
  uint8_t n = noun("HOUSE", "CASA");
  s.finish();
  s.meaning(adj, 0x80100009, "GRANDE", '0', 1);
  // The current meaning is set to 1 only while the mark is stored, so that it lands on that
  // meaning. Back at 0, LOCART has to find it without a current meaning to go by.
  A(adj)[B145] = 1;
  Set_smc(adj, 0x0404);
  A(adj)[B145] = 0;
  A(n)[B26] = adj;
  A(adj)[B16] = n;
  WA = CW = n;
  LOCART();
  EXPECT_EQ(A(n)[B162], adj);
  EXPECT_TRUE(A(adj)[B45] & 0x80);
  EXPECT_EQ(A(adj)[B145], 0);  // the current meaning is left as it was
}

// The quote has no link to the noun; standing just before it is enough for the article to go
// outside the quotation.
TEST_F(SynNounTest, OpeningQuoteTakesTheArticle) {
  uint8_t q = s.word("\"", 0xC8, 200);
  uint8_t n = noun("HOUSE", "CASA");
  s.finish();
  WA = CW = n;
  LOCART();
  EXPECT_EQ(A(n)[B162], q);
}

// A human object (B11 0x80) takes A after its verb. OBJART sets '<' on the object and writes the
// article with it: masculine singular gives AL, feminine A LA.
TEST_F(SynNounTest, PersonalAOnAHumanObject) {
  struct Case {
    const char* verb;
    uint8_t b44;
    const char* expected;
  } cases[] = {{"SEES", 0x81, "AL"}, {"SEES", 0x41, "A LA"}, {"HAS", 0x81, "EL"}};
  for (const Case& c : cases) {
    kt::AaBuilder local{kt::print_defaults};
    uint8_t v = local.word(c.verb, 0x04);
    uint8_t n = local.word("MAN", 0x10);
    local.meaning(n, 0x42000001u, "HOMBRE");
    local.finish();
    // Governor and object point at each other, B18 down and B28 back up.
    A(v)[B18] = n;
    A(n)[B28] = v;
    A(n)[B11] = 0x80;
    A(n)[B34] = 0x20;
    A(n)[B44] = c.b44;
    WC = CW = v;
    OBJART();
    if (std::string(c.expected) == "EL") {
      // No personal A after a verb beginning HA: the noun's own handler
      // writes its article later.
      EXPECT_EQ(A(n)[B161], 0);
      EXPECT_EQ(before(n), "");
      // WA and CW move from the verb to the noun, as when the noun's turn comes; English THE and
      // 0x81 then give a plain EL.
      WA = CW = n;
      DETART();
      ARTPRT();
    } else {
      EXPECT_EQ(A(n)[B161], '<');
    }
    EXPECT_EQ(before(n), c.expected) << c.verb;
  }
}

// With no object to carry it, the preposition asked for in B43 is printed at the governor itself:
// 0x80 gives A, 0x20 gives DE.
TEST_F(SynNounTest, MarkedGovernorWithoutObject) {
  uint8_t p = s.word("TO", 0x50);
  s.finish();
  A(p)[B43] = 0x80;
  WC = CW = p;
  OBJART();
  EXPECT_EQ(printed(), "A ");
  // Begins a new word so that printed() shows the next call's text without the "A " before it.
  tf_begin_word();
  A(p)[B43] = 0x20;
  OBJART();
  EXPECT_EQ(printed(), "DE ");
  tf_begin_word();
  A(p)[POS] = 0x04;  // a verb prints nothing
  OBJART();
  EXPECT_EQ(printed(), "");
}

// The request for DE is on the preposition; OBJART passes it to the object as '(' in B161, and
// with THE and feminine plural that makes DE LAS.
TEST_F(SynNounTest, ObjectOfAPrepositionAskingForDe) {
  uint8_t p = s.word("OF", 0x50);
  uint8_t n = noun("HOUSES", "CASA", 0x41000001u);
  s.finish();
  A(p)[B18] = n;
  A(p)[B43] = 0x20;
  A(n)[B28] = p;
  A(n)[B34] = 0x20;
  A(n)[POS] = 0x20;  // a class that takes its article here
  A(n)[B44] = 0x42;
  WC = CW = p;
  OBJART();
  EXPECT_EQ(A(n)[B161], '(');
  EXPECT_EQ(before(n), "DE LAS");
}

// Runs the whole noun handler, not one step of it. Class 3 gives ORO the definite article although
// the English has none, while CASA gets its article from THE and its final S from the plural in
// B44.
TEST_F(SynNounTest, NounPrintsItsArticleAndPlural) {
  uint8_t n = noun("GOLD", "ORO", 0x42030001u);  // article class 3
  s.finish();
  CW = n;
  A(n)[B44] = 0x81;
  tf_begin_word();
  NOUNPHR();
  EXPECT_EQ(before(n), "EL");
  EXPECT_EQ(printed(), "ORO");

  kt::AaBuilder local{kt::print_defaults};
  uint8_t m = local.word("HOUSES", 0x10);
  local.meaning(m, 0x41000001u, "CASA");
  local.finish();
  CW = m;
  A(m)[B44] = 0x42;
  A(m)[B34] = 0x20;
  tf_begin_word();
  NOUNPHR();
  EXPECT_EQ(before(m), "LAS");
  EXPECT_EQ(printed(), "CASAS");
}

// The noun is human and has two meanings. NOUNGEND takes the second, whose code carries the extra
// bits 0x600000, and the noun's B44 follows that meaning from masculine 0x81 to feminine 0x41.
TEST_F(SynNounTest, NounGenderFromItsHumanMeaning) {
  uint8_t n = s.word("NURSE", 0x10);
  s.meaning(n, 0x42000001u, "ENFERMERO");
  DM* fem = s.meaning(n, 0x41600001u, "ENFERMERA");
  s.finish();
  A(n)[B11] = 0x80;
  A(n)[B44] = 0x81;
  WA = CW = n;
  NOUNGEND();
  // The chosen meaning is left in DMNOUN, where DETART reads the article class.
  EXPECT_EQ(DMNOUN, fem);
  EXPECT_EQ(A(n)[B44], 0x41);
}

// The modifier marked as a kind (SMC 0x0120 on its meaning) is written
// with its SMC line after its meaning line or before it.
std::string compound_stems(bool smc_first) {
  // Joins a meaning line and its mark in either order, so the same words can be loaded both ways
  // and must translate alike.
  auto kind = [smc_first](const char* meaning) {
    // The doubled backslashes keep the escapes as written text in the stem source, to be read when
    // the entry is loaded.
    const std::string smc = "  F sel=0x01 gloss=0 num=1 type=S text=\"\\x01\\x20\\xFF\"\n";
    return smc_first ? smc + meaning : meaning + smc;
  };
  // The raw text is broken off at LOG and at SCHOOL, where the marked meaning is put in. The first
  // piece is made a std::string so that the pieces can be joined with +.
  return std::string(R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  D sel=0x01 codes=3A:40
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
entry "DATA"
  B pos=0x10 class=0x10 gn=0x82
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="DATO"
entry "LOG"
  B pos=0x10 class=0x10 gn=0x81
)") + kind("  F sel=0x01 gloss=0 num=1 code=0x42000001 text=\"REGISTRO\"\n") + R"(
entry "SCHOOL"
  B pos=0x10 class=0x10 gn=0x21
  C sel=0x01 codes=05:11
)" + kind("  F sel=0x01 gloss=0 num=1 code=0x41000001 text=\"ESCUELA\"\n") + R"(
entry "TEACHER"
  B pos=0x10 class=0x10 gn=0x21
  C sel=0x01 codes=05:91
  D sel=0x01 codes=0E:40
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="MAESTRO"
entry "CAR"
  B pos=0x10 class=0x10 gn=0x21
  C sel=0x01 codes=05:11
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="COCHE"
entry "DOOR"
  B pos=0x10 class=0x10 gn=0x21
  C sel=0x01 codes=05:11
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="PUERTA"
entry "WATER"
  B pos=0x10 class=0x10 gn=0x21
  C sel=0x01 codes=05:09
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="AGUA"
entry "BOTTLE"
  B pos=0x10 class=0x10 gn=0x21
  C sel=0x01 codes=05:11
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="BOTELLA"
entry "FILE"
  B pos=0x10 class=0x10 gn=0x81
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="ARCHIVO"
entry "IS"
  B pos=0x40 class=0x40 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000045 text="SER"
entry "NEW"
  B pos=0x20 class=0x20 gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000005 text="NUEVO"
entry "OLD"
  B pos=0x20 class=0x20 gn=0x03
  D sel=0x01 codes=06:40
  F sel=0x01 gloss=0 num=1 code=0x80000005 text="VIEJO"
)";
}

// The article is the head noun's; a specific modifying noun follows it with
// DE and the definite article, a plural, a mass noun and a modifier marked
// as a kind with DE alone.
TEST(SynNounSentence, AModifyingNounTakesTheDefiniteArticleUnlessPluralMassOrAKind) {
  for (bool smc_first : {false, true}) {
    kt::RealSentence s("noun-compound", {.stem = compound_stems(smc_first)});
    // Stops here with the reason if the small dictionary did not load; the translations would mean
    // nothing after that.
    ASSERT_TRUE(s.ok()) << s.error();
    // In the first sentence the article LA belongs to PUERTA, and COCHE, one particular car, adds
    // DE and EL, giving DEL. DATA is plural (gn 0x82) and WATER a mass noun, so they have DE
    // alone; LOG and SCHOOL have it through their mark. The last sentence has no modifier and
    // shows the plain article.
    const std::pair<const char*, const char*> cases[] = {
        {"The car door is new.", "La puerta del coche es nueva."},
        {"The data file is new.", "El archivo de datos es nuevo."},
        {"The water bottle is new.", "La botella de agua es nueva."},
        {"The log file is old.", "El archivo de registro es viejo."},
        {"The school teacher is old.", "El maestro de escuela es viejo."},
        {"The file is new.", "El archivo es nuevo."},
    };
    for (const auto& [english, spanish] : cases) EXPECT_EQ(s.translate(english), spanish) << english << smc_first;
  }
}

}  // namespace
