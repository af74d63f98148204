// The conjugation: form slots, the auxiliary sequences, the whole forms of
// HABER, HAY and SER, the stems of IR, negation and clitics before and after
// the form with their accents, imperatives, participle agreement, a meaning
// of two verbs and the fallbacks to the meaning text.
#include "spanish/verbsyn.h"

#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "spanish/tf.h"

namespace {

constexpr uint32_t VERB = 0xC0000000u;

struct Form {
  uint8_t b41, b42, b46;
  uint8_t b44 = 0, b50 = 0;
};

class VerbsynTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(tf_alloc_print_area(), 0);
    tf_begin_sentence();
  }
  void TearDown() override { tf_release_print_area(); }

  // A verb word with one meaning of the given class, and its form bytes.
  uint8_t verb(const char* text, unsigned cls, const Form& f, const char* english = "VERB") {
    AA& w = s.text_word(english);
    w[POS] = 0x04;
    w[B41] = f.b41;
    w[B42] = f.b42;
    w[B46] = f.b46;
    w[B44] = f.b44;
    w[B50] = f.b50;
    s.meaning(EOS, VERB | cls, text);
    return EOS;
  }
  // A personal pronoun whose main text is its clitic form.
  uint8_t pronoun(const char* english, const char* clitic) {
    s.text_word(english)[POS] = 0x70;
    s.main_text(EOS, clitic);
    return EOS;
  }
  // What VERBSYN writes for word w.
  static std::string conjugate(uint8_t w) {
    CW = w;
    tf_begin_word();
    VERBSYN();
    return std::string(print_word_start, print_ptr);
  }
  static bool switches_clear() { return !AUX1SW && !AUX2SW && !CLITSW && !NOFORMSW && !NEXTVBSW; }

  kt::AaBuilder s{kt::print_defaults};
};

TEST_F(VerbsynTest, SlotIndexByTenseMoodPersonAndForm) {
  struct Case {
    Form f;
    unsigned slot;
  } cases[] = {
      {{0x80, 0x80, 0}, 0},  {{0x80, 0x40, 0}, 2},  {{0x80, 0x20, 0}, 2},  {{0x80, 0x10, 0}, 3},
      {{0x80, 0x08, 0}, 4},  {{0x80, 0x04, 0}, 5},  {{0x40, 0x20, 0}, 8},  {{0x20, 0x04, 0}, 17},
      {{0x10, 0x80, 0}, 18}, {{0x08, 0x10, 0}, 27}, {{0x82, 0x20, 0}, 32}, {{0x42, 0x04, 0}, 41},
      {{0x00, 0x20, 0}, 2},  {{0, 0, 0x80}, 42},    {{0, 0, 0x40}, 43},    {{0, 0, 0x04}, 43},
      {{0, 0, 0x20}, 44},    {{0, 0, 0x00}, 44},
  };
  for (const Case& c : cases) {
    CW = verb("COMPR", 1, c.f);
    EXPECT_EQ(verb_slot_index(), c.slot) << int(c.f.b41) << " " << int(c.f.b42) << " " << int(c.f.b46);
    AUX1SW = AUX2SW = 0;
  }
}

TEST_F(VerbsynTest, AuxiliarySequences) {
  struct Case {
    Form f;
    const char* expected;
  } cases[] = {
      {{0x80, 0x20, 0}, "COMPRA "},
      {{0x84, 0x20, 0}, "HA COMPRADO "},
      {{0x80, 0x20, 0x04}, "ESTA' COMPRANDO "},
      {{0x81, 0x20, 0, 0x81}, "ES COMPRADO "},
      {{0x85, 0x20, 0, 0x81}, "HA SIDO COMPRADO "},
      {{0x81, 0x20, 0x04, 0x81}, "ESTA' SIENDO COMPRADO "},
      {{0x84, 0x20, 0x04}, "HA ESTADO COMPRANDO "},
      {{0x80, 0x20, 0x10, 0x81}, "ESTA' COMPRADO "},
      {{0x44, 0x10, 0}, "HABI'AMOS COMPRADO "},
      {{0x14, 0x80, 0}, "HABRE' COMPRADO "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(conjugate(verb("COMPR", 1, c.f)), c.expected);
    EXPECT_TRUE(switches_clear()) << c.expected;
  }
}

TEST_F(VerbsynTest, WholeFormsOfHaberHayAndSer) {
  struct Case {
    const char* text;
    unsigned cls;
    Form f;
    const char* expected;
  } cases[] = {
      {"H", 52, {0x80, 0x80, 0}, "HE "},      {"H", 52, {0x80, 0x40, 0}, "HA "},
      {"H", 52, {0x80, 0x10, 0}, "HEMOS "},   {"H", 52, {0x80, 0x08, 0}, "HABE'IS "},
      {"H", 52, {0x80, 0x04, 0}, "HAN "},     {"H", 52, {0x10, 0x80, 0}, "HABRE' "},
      {"H", 53, {0x80, 0x20, 0}, "HAY "},     {"H", 53, {0x80, 0x04, 0}, "HAN "},
      {"SER", 69, {0x80, 0x80, 0}, "SOY "},   {"SER", 69, {0x20, 0x04, 0}, "FUERON "},
      {"SER", 69, {0, 0, 0x20}, "SIDO "},     {"SER", 117, {0x80, 0x20, 0}, "ES "},
      {"$$$", 69, {0x42, 0x10, 0}, "FUE'RAMOS "},
  };
  for (const Case& c : cases) EXPECT_EQ(conjugate(verb(c.text, c.cls, c.f)), c.expected) << c.expected;
}

TEST_F(VerbsynTest, IrTakesEachFormFromTheStemThatHasIt) {
  struct Case {
    Form f;
    const char* expected;
  } cases[] = {
      {{0x80, 0x80, 0}, "VOY "},   {{0x40, 0x20, 0}, "IBA "}, {{0x40, 0x10, 0}, "I'BAMOS "},
      {{0x20, 0x80, 0}, "FUI "},   {{0, 0, 0x40}, "YENDO "},  {{0x82, 0x10, 0}, "VAYAMOS "},
      {{0, 0, 0x80}, "IR "},       {{0, 0, 0x20}, "IDO "},
  };
  for (const Case& c : cases) EXPECT_EQ(conjugate(verb("IR", 170, c.f)), c.expected);
}

TEST_F(VerbsynTest, CliticsBeforeAFiniteFormAndAfterInfinitivesGerundsAndImperatives) {
  struct Case {
    Form f;
    bool indirect;  // SE as indirect object besides LO
    const char* text;
    unsigned cls;
    const char* expected;
  } cases[] = {
      {{0x80, 0x20, 0x02, 0, 0x20}, false, "HACER", 136, "NO LO HACE "},
      {{0, 0, 0x82}, false, "HACER", 136, "HACERLO"},
      {{0, 0, 0x82}, true, "DAR", 102, "DA'RSELO"},
      {{0, 0, 0x42}, false, "HACER", 136, "HACIE'NDOLO"},
      {{0x82, 0x20, 0x02, 0, 0x30}, false, "HACER", 136, "NO LO HAGA "},
      {{0x82, 0x20, 0x02, 0, 0x10}, false, "HACER", 136, "HA'GALO"},
      {{0x80, 0x20, 0x02}, true, "DAR", 102, "SE LO DA "},
  };
  for (const Case& c : cases) {
    kt::AaBuilder fresh{kt::print_defaults};
    tf_begin_sentence();
    uint8_t v = verb(c.text, c.cls, c.f);
    uint8_t it = pronoun("IT", "LO");
    A(v)[OBJ] = it;
    if (c.indirect) A(v)[OBJ2] = pronoun("HIM", "SE");
    EXPECT_EQ(conjugate(v), c.expected);
    EXPECT_EQ(A(it)[B60], 0) << c.expected;  // not printed again at its own place
    EXPECT_TRUE(switches_clear()) << c.expected;
  }
}

// An indirect LE or LES before a third-person direct clitic is SE, whether
// the indirect object is the second object or the object of a TO attached
// to the verb; an infinitive with both counts them for its accent.
TEST_F(VerbsynTest, IndirectLeBeforeAThirdPersonCliticIsSe) {
  struct Case {
    Form f;
    const char* indirect;
    const char* direct;
    bool through_to;
    const char* expected;
  } cases[] = {
      {{0x80, 0x20, 0x02}, "LE", "LO", false, "SE LO DA "},
      {{0x80, 0x20, 0x02}, "LES", "LAS", true, "SE LAS DA "},
      {{0x80, 0x20, 0x02}, "ME", "LO", false, "ME LO DA "},
      {{0x80, 0x20, 0x02}, "LE", "ME", false, "LE ME DA "},
      {{0x82, 0x20, 0x02, 0, 0x10}, "LE", "LOS", true, "DE'SELOS"},
      {{0, 0, 0x82}, "LE", "LO", true, "DA'RSELO"},
      {{0, 0, 0x82}, "NOS", "LA", true, "DA'RNOSLA"},
      {{0, 0, 0x42}, "LES", "LO", true, "DA'NDOSELO"},
  };
  for (const Case& c : cases) {
    kt::AaBuilder fresh{kt::print_defaults};
    tf_begin_sentence();
    uint8_t v = verb("DAR", 102, c.f);
    uint8_t it = pronoun("IT", c.direct);
    A(v)[OBJ] = it;
    uint8_t him = pronoun("HIM", c.indirect);
    if (c.through_to) {
      s.text_word("TO")[POS] = 0x50;
      const uint8_t to = EOS;
      A(to)[OBJ] = him;
      A(v)[B24] = to;
    } else {
      A(v)[OBJ2] = him;
    }
    EXPECT_EQ(conjugate(v), c.expected) << c.indirect << " " << c.direct;
    EXPECT_EQ(A(him)[B60], 0) << c.expected;
  }
}

// A noun as the second object, marked for A, has LE or LES with the verb
// (SE before a third-person clitic); one without the mark has none.
TEST_F(VerbsynTest, IndirectNounObjectHasLeWithTheVerb) {
  struct Case {
    bool a_mark;
    uint8_t b44;
    const char* direct;  // clitic text of the direct object, or none
    const char* expected;
  } cases[] = {
      {true, 0x41, nullptr, "LE DA "},
      {true, 0x82, nullptr, "LES DA "},
      {true, 0x81, "LO", "SE LO DA "},
      {false, 0x81, nullptr, "DA "},
  };
  for (const Case& c : cases) {
    kt::AaBuilder fresh{kt::print_defaults};
    tf_begin_sentence();
    uint8_t v = verb("DAR", 102, {0x80, 0x20, 0x02});
    s.text_word("MARY")[POS] = 0x10;
    const uint8_t mary = EOS;
    A(mary)[B44] = c.b44;
    if (c.a_mark) A(mary)[B43] = 0x80;
    A(v)[OBJ2] = mary;
    if (c.direct) {
      A(v)[OBJ] = pronoun("IT", c.direct);
    } else {
      s.text_word("BOOK")[POS] = 0x10;
      A(v)[OBJ] = EOS;
    }
    EXPECT_EQ(conjugate(v), c.expected) << c.a_mark << c.b44;
  }
}

TEST_F(VerbsynTest, ReflexiveAndPronounsByTheVerbsOwnAgreement) {
  struct Case {
    Form f;
    const char* expected;
  } cases[] = {
      {{0x80, 0x80, 0x01}, "ME COMPRO "},   {{0x80, 0x10, 0x01}, "NOS COMPRAMOS "},
      {{0x80, 0x08, 0x01}, "SE COMPRA'IS "}, {{0x80, 0x40, 0x01}, "SE COMPRA "},
      {{0x80, 0x20, 0x02, 0x82}, "LOS COMPRA "}, {{0x80, 0x20, 0x02, 0x41}, "LA COMPRA "},
      {{0x80, 0x20, 0x02, 0x42}, "LAS COMPRA "}, {{0x80, 0x20, 0x02}, "LO COMPRA "},
      {{0x04, 0, 0x81}, "HABERSE COMPRADO "},  // on the non-finite HABER
      {{0, 0, 0x41}, "COMPRA'NDOSE"},
  };
  for (const Case& c : cases) EXPECT_EQ(conjugate(verb("COMPR", 1, c.f)), c.expected);
}

TEST_F(VerbsynTest, ParticipleAgreesWithGenderAndNumber) {
  struct Case {
    uint8_t b44;
    const char* expected;
  } cases[] = {{0x41, "COMPRADA"}, {0x42, "COMPRADAS"}, {0x82, "COMPRADOS"}, {0x81, "COMPRADO "}, {0, "COMPRADO "},
               // no gender bit: masculine; no number bit: singular
               {0x02, "COMPRADOS"}, {0x40, "COMPRADA"},  {0x80, "COMPRADO "},  {0x01, "COMPRADO "}};
  for (const Case& c : cases) EXPECT_EQ(conjugate(verb("COMPR", 1, {0, 0, 0x20, c.b44})), c.expected);
  EXPECT_EQ(conjugate(verb("COMPR", 1, {0x81, 0x04, 0, 0x42})), "SON COMPRADAS");
}

TEST_F(VerbsynTest, MeaningOfTwoVerbsConjugatesEachWithTheSameForm) {
  uint8_t v = verb("COMPR", 1, {0x20, 0x04, 0});
  s.meaning(v, VERB | 0xFF, "Y");
  s.meaning(v, VERB | 2, "VEND");
  Set_smc(v, 0x0301);
  A(v)[B145] = 0;
  EXPECT_EQ(conjugate(v), "COMPRARON  VENDIERON ");
  EXPECT_EQ(A(v)[B145], 0);  // restored
}

TEST_F(VerbsynTest, RestOfTheMeaningFollowsTheInflectedWord) {
  uint8_t v = verb("TENER EN CUENTA", 134, {0x20, 0x20, 0});
  A(v).B194->meaning_code |= 0x0100;  // the first word inflects
  EXPECT_EQ(conjugate(v), "TUVO  EN CUENTA");
}

TEST_F(VerbsynTest, FallbacksPrintTheMeaningTextOrTheWord) {
  s.text_word("HOUSE");
  s.meaning(EOS, 0x41000001, "CASA");
  EXPECT_EQ(conjugate(EOS), "CASA");
  s.text_word("XYZZY");
  EXPECT_EQ(conjugate(EOS), "XYZZY");
  EXPECT_EQ(conjugate(verb("COMPR", 90, {0x80, 0x20, 0})), "COMPR");        // no such class
  EXPECT_EQ(conjugate(verb("PROVIST", 8, {0x80, 0x20, 0})), "PROVIST");     // no present form
  EXPECT_EQ(conjugate(verb("ZZZZ", 150, {0x80, 0x20, 0})), "ZZZZ");         // no header matches
  EXPECT_EQ(conjugate(verb("COMPR", 8, {0x80, 0x20, 0, 0, 0x20})), "NO COMPR");  // what was printed stays
  EXPECT_TRUE(switches_clear());
}

}  // namespace
