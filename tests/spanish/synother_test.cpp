// The handlers of -ING forms, infinitives, prepositions and pronouns: the
// preposition a governor asks for before a verbal, BY + -ING, the -ING form
// as a QUE clause, the personal pronoun's forms and when it is dropped, and
// the relative pronoun after a preposition.
#include "spanish/synother.h"

#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "spanish/tf.h"
#include "typesdlu.h"

namespace {

constexpr uint32_t VERB = 0xC0000001u;  // class 1

// OBJASW is a global that changes the form of an object pronoun, so it is cleared before and after
// each test.
class SynOtherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(tf_alloc_print_area(), 0);
    tf_begin_sentence();
    tf_begin_word();
    OBJASW = 0;
  }
  void TearDown() override {
    tf_release_print_area();
    OBJASW = 0;
  }
  static std::string run(uint8_t w, int (*handler)()) {
    CW = w;
    tf_begin_word();
    handler();
    return std::string(print_word_start, print_ptr);
  }
  // The main text is read by the length in B60, not up to a null character. A length of 0
  // therefore means that the word prints nothing, even if B198 still points at text.
  static std::string main_text(unsigned w) { return A(w).B198 ? std::string(A(w).B198, A(w)[B60]) : std::string(); }
  static std::string before(unsigned w) { return A(w).B218 ? std::string(A(w).B218) : std::string(); }
};

// The mark on the governor decides both the form and the preposition. B46 0x80 is the infinitive
// and 0x40 the gerund: 0x0180 asks for DE with an infinitive, 0x0880 for an infinitive alone and
// 0x0840 for a gerund alone.
TEST_F(SynOtherTest, GovernorChoosesThePrepositionOfAnIngForm) {
  struct Case {
    unsigned smc;
    uint8_t b46;
    const char* before;
  } cases[] = {{0x0180, 0x80, "DE"}, {0x0801, 0x80, "A"}, {0x0101, 0x80, "PARA"}, {0x0880, 0x80, ""},
               {0x0840, 0x40, ""}};
  for (const Case& c : cases) {
    kt::AaBuilder s{kt::print_defaults};
    uint8_t g = s.word("STOP", 0x04);
    uint8_t ing = s.word("WORKING", 0x4C);
    s.meaning(ing, VERB, "TRABAJ");
    s.finish();
    Set_smc(g, c.smc);
    // The verbal finds its governor through B31 here, not through B28 as an object does.
    A(ing)[B31] = g;
    run(ing, prespart);
    EXPECT_EQ(A(ing)[B46] & 0xC0, c.b46) << std::hex << c.smc;
    EXPECT_EQ(before(ing), c.before);
  }
}

// The Spanish gerund already says "by doing", so POR must vanish: BY is marked as settled and its
// text cut to length 0, although its own handler has not run.
TEST_F(SynOtherTest, ByAndAnIngFormWithAnObject) {
  kt::AaBuilder s{kt::print_defaults};
  uint8_t by = s.word("BY", 0x50);
  s.meaning(by, 0, "POR");
  uint8_t ing = s.word("OPENING", 0x4C);
  s.meaning(ing, VERB, "ABR");
  uint8_t obj = s.word("DOOR", 0x10);
  s.finish();
  A(ing)[B12] = 0x80;
  A(ing)[B28] = by;
  A(ing)[B18] = obj;
  run(ing, prespart);
  EXPECT_TRUE(A(by)[B53] & 0x80);
  EXPECT_EQ(A(by)[B60], 0);
  EXPECT_EQ(A(ing)[B46] & 0xC0, 0x40);  // a gerund
}

TEST_F(SynOtherTest, IngFormQualifyingANounBecomesAQueClause) {
  for (uint8_t main_form : {uint8_t{0x80}, uint8_t{0x40}}) {
    kt::AaBuilder s{kt::print_defaults};
    uint8_t n = s.word("MAN", 0x10);
    uint8_t ing = s.word("WORKING", 0x4C);
    s.meaning(ing, VERB, "TRABAJ");
    uint8_t p = s.word("SAW", 0x04);
    s.finish();
    A(n)[B44] = 0x82;
    A(ing)[B16] = n;
    // B108 leads from the -ING form to the sentence's main verb, whose B3 decides the tense bits
    // in B41: 0x40 stays 0x40 and 0x80 stays 0x80.
    A(ing)[B108] = p;
    A(p)[B3] = main_form;
    std::string printed = run(ing, prespart);
    // Only the opening is compared. The verb form after QUE is checked through B42, where 0x04,
    // the value THEY has in B2 in the pronoun cases, comes from the plural noun (0x82).
    EXPECT_EQ(printed.substr(0, 4), "QUE ") << printed;
    EXPECT_EQ(A(ing)[B42], 0x04);
    EXPECT_EQ(A(ing)[B41] & 0xC0, main_form == 0x40 ? 0x40 : 0x80);
  }
}

// Nothing governs this infinitive and it opens the sentence with TO, which makes it one of
// purpose. Its own handler prints PARA; that of TO is not run.
TEST_F(SynOtherTest, ParaBeforeAnInfinitiveOpeningTheSentence) {
  kt::AaBuilder s{kt::print_defaults};
  uint8_t to = s.word("TO", 0xA8);
  uint8_t inf = s.word("OPEN", 0x48);
  s.meaning(inf, VERB, "ABR");
  s.finish();
  (void)to;
  std::string printed = run(inf, SYNPOS44);
  EXPECT_EQ(printed.substr(0, 5), "PARA ") << printed;
  EXPECT_TRUE(A(inf)[B46] & 0x80);
}

TEST_F(SynOtherTest, MarkedPrepositionWithoutObjectPrintsA) {
  kt::AaBuilder s{kt::print_defaults};
  uint8_t p = s.word("TO", 0x50);
  s.finish();
  A(p)[B43] = 0x80;
  EXPECT_EQ(run(p, SYNPOS50), "A ");
  // Unmarked, with its text chosen by the preposition pass: kept.
  kt::AaBuilder t{kt::print_defaults};
  uint8_t q = t.word("THROUGH", 0x50);
  t.meaning(q, 0, "POR");
  t.finish();
  // The 0x02 says the text was chosen earlier. The handler then prints nothing itself and only
  // marks the word as settled.
  A(q)[B53] = 0x02;
  EXPECT_EQ(run(q, SYNPOS50), "");
  EXPECT_TRUE(A(q)[B53] & 0x80);
}

// B2 gives the person, B44 gender and number, and the governor's class the set of forms: none
// gives the subject form, a verb (0x04) the form beside the verb, a preposition (0x50) the
// stressed MI'. A verb marked 0x80 turns LA or LO into LE, and one marked 0x20 acts like a
// preposition.
TEST_F(SynOtherTest, PersonalPronounForms) {
  struct Case {
    const char* what;
    uint8_t b2, b44, b4;
    uint8_t gov_pos, gov_b43;  // gov_pos 0: no governor
    bool subject, a_flag;
    const char* form;
  } cases[] = {
      {"subject she", 0x20, 0x41, 0x01, 0, 0, false, false, "ELLA"},
      {"subject they", 0x04, 0x42, 0x02, 0, 0, false, false, "ELLAS"},
      {"subject you plural", 0x08, 0x02, 0x02, 0, 0, false, false, "USTEDES"},
      // English YOU carries both second persons: its number decides.
      {"subject you made singular", 0x48, 0x81, 0x03, 0, 0, false, false, "USTED"},
      {"subject you made plural", 0x48, 0x82, 0x03, 0, 0, false, false, "USTEDES"},
      {"object her", 0x20, 0x41, 0x01, 0x04, 0, false, false, "LA "},
      {"object them", 0x04, 0x82, 0x02, 0x04, 0, false, false, "LOS"},
      {"object me", 0x80, 0x81, 0x01, 0x04, 0, false, false, "ME"},
      {"after a verb marked for A", 0x20, 0x81, 0x01, 0x04, 0x80, false, false, "LE"},
      {"while the clitic A flag is set", 0x04, 0x82, 0x02, 0x04, 0, false, true, "LES"},
      {"after a verb marked for DE", 0x80, 0x81, 0x01, 0x04, 0x20, false, false, "MI'"},
      {"after a preposition", 0x80, 0x81, 0x01, 0x50, 0, false, false, "MI'"},
  };
  for (const Case& c : cases) {
    kt::AaBuilder s{kt::print_defaults};
    // The governing word is present in all cases, so the pronoun keeps its place in the sentence;
    // it counts as governor only when B28 is set below.
    uint8_t g = s.word("SEES", c.gov_pos ? c.gov_pos : 0x04);
    uint8_t pr = s.word("HIM", 0x74);
    s.finish();
    A(pr)[B2] = c.b2;
    A(pr)[B44] = c.b44;
    A(pr)[B4] = c.b4;
    if (c.gov_pos) {
      A(pr)[B28] = g;
      A(g)[B43] = c.gov_b43;
    }
    // Has the same effect as the verb's mark for A: them becomes LES in place of LOS.
    OBJASW = c.a_flag ? 1 : 0;
    run(pr, SYNPOS70);
    OBJASW = 0;
    EXPECT_EQ(main_text(pr), c.form) << c.what;
    EXPECT_TRUE(A(pr)[B53] & 0x80) << c.what;
    // Plural YOU may come without a gender, as 0x02; it is given the masculine, 0x82, so that
    // words agreeing with it have one.
    if (std::string(c.form) == "USTEDES") {
      EXPECT_EQ(A(pr)[B44], 0x82);
    }
  }
}

TEST_F(SynOtherTest, ToOfAnIndirectObjectMarkedForAIsLeftOutBeforeAPronoun) {
  // The TO routine gives the preposition the value 16 when it introduces an
  // indirect object; the same value on the pronoun says nothing.
  struct Case {
    uint8_t to_value, pronoun_value;
    bool to_left_out;
  } cases[] = {{0x10, 0, true}, {0, 0x10, false}, {0, 0, false}};
  for (const Case& c : cases) {
    kt::AaBuilder s{kt::print_defaults};
    uint8_t to = s.word("TO", 0x50);
    s.meaning(to, 0, "A");
    uint8_t pr = s.word("HIM", 0x74);
    s.finish();
    A(pr)[B2] = 0x20;
    A(pr)[B44] = 0x81;
    // The pronoun hangs on TO and is itself marked for A, the state in which TO may be left out.
    A(pr)[B28] = to;
    A(pr)[B43] = 0x80;
    A(to)[B104] = c.to_value;
    A(pr)[B104] = c.pronoun_value;
    run(pr, SYNPOS70);
    EXPECT_EQ(bool(A(to)[B53] & 0x80), c.to_left_out) << unsigned(c.to_value);
    if (c.to_left_out) EXPECT_EQ(main_text(to), "");
    // The pronoun's form is E'L in all three cases; only the fate of TO depends on the value.
    EXPECT_EQ(main_text(pr), "E'L") << unsigned(c.to_value);
  }
}

// YO is left out when the verb's meaning is a stem such as COMPR. A conjunct in B47 keeps it,
// since it cannot be dropped from a pair, and so does the meaning COMER.
TEST_F(SynOtherTest, FirstPersonSubjectIsDroppedUnlessCoordinated) {
  struct Case {
    bool coordinated;
    const char* verb_meaning;
    const char* form;
  } cases[] = {{false, "COMPR", ""}, {true, "COMPR", "YO"}, {false, "COMER", "YO"}};
  for (const Case& c : cases) {
    kt::AaBuilder s{kt::print_defaults};
    uint8_t pr = s.word("I", 0x70);
    uint8_t other = s.word("HE", 0x70);
    uint8_t v = s.word("BUY", 0x04);
    s.meaning(v, VERB, c.verb_meaning);
    s.finish();
    A(pr)[B2] = 0x80;
    // Marks the pronoun as a subject, and B108 links it to the verb whose meaning is consulted.
    A(pr)[B34] = 0x01;
    A(pr)[B108] = v;
    if (c.coordinated) A(pr)[B47] = other;
    run(pr, SYNPOS70);
    EXPECT_EQ(main_text(pr), c.form) << c.verb_meaning << c.coordinated;
    // A dropped pronoun is settled as well: its text is empty, not waiting to be chosen.
    EXPECT_TRUE(A(pr)[B53] & 0x80);
  }
}

// Without a governor the answer is QUE whatever the gender. After a preposition a thing takes the
// article and CUAL, both agreeing, so 0x42 gives LAS CUALES; a person takes QUIEN, which shows
// number but not gender.
TEST_F(SynOtherTest, RelativePronouns) {
  struct Case {
    bool governed, human;
    uint8_t b44;
    const char* printed;
  } cases[] = {
      {false, false, 0x42, "QUE "},       {true, false, 0x42, "LAS CUALES "}, {true, false, 0x81, "EL CUAL "},
      {true, false, 0x82, "LOS CUALES "}, {true, true, 0x81, "QUIEN "},       {true, true, 0x82, "QUIENES "},
  };
  for (const Case& c : cases) {
    kt::AaBuilder s{kt::print_defaults};
    uint8_t ante = s.word("HOUSES", 0x10);
    uint8_t p = s.word("IN", 0x50);
    uint8_t rel = s.word("WHICH", 0x7C);
    s.finish();
    A(rel)[B32] = ante;
    if (c.governed) A(rel)[B28] = p;
    A(rel)[B11] = c.human ? 0x80 : 0;
    A(rel)[B44] = c.b44;
    EXPECT_EQ(run(rel, SYNPOS7C), c.printed);
  }
}

// WHOM after its antecedent is QUIEN or QUIENES with or without a
// preposition (las mujeres a quienes ella ve); WHO without a preposition
// stays QUE.
TEST_F(SynOtherTest, RelativeWhomIsQuien) {
  // The human mark is not set in these cases, so the English word itself has to lead to QUIEN; B44
  // then picks the singular or the plural.
  struct Case {
    const char* word;
    bool governed;
    uint8_t b44;
    const char* printed;
  } cases[] = {
      {"WHOM", false, 0x42, "QUIENES "}, {"WHOM", false, 0x81, "QUIEN "},
      {"WHOM", true, 0x82, "QUIENES "},  {"WHO", false, 0x81, "QUE "},
  };
  for (const Case& c : cases) {
    kt::AaBuilder s{kt::print_defaults};
    uint8_t ante = s.word("WOMEN", 0x10);
    uint8_t p = s.word("TO", 0x50);
    uint8_t rel = s.word(c.word, 0x7C);
    s.finish();
    A(rel)[B32] = ante;
    if (c.governed) A(rel)[B28] = p;
    A(rel)[B44] = c.b44;
    EXPECT_EQ(run(rel, SYNPOS7C), c.printed) << c.word << c.governed;
  }
}

}  // namespace
