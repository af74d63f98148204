// The verb phrase: agreement with the subject, imperatives, voice, tense
// and mood from the English form, clitic objects and the coordinated verbs
// that share the form, as the form bytes and the printed verb show them.
#include "spanish/synverb.h"

#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "spanish/essyn.h"
#include "spanish/tf.h"

namespace {

// The two top bits of a meaning code. verb() ORs in the flags and class 1, so the ESTAR case below
// builds 0xC0000000 | 0x2000 | 1 = 0xC0002001.
constexpr uint32_t VERB = 0xC0000000u;

// Tests build a sentence word by word through s, link the words by hand, run the verb phrase on
// one of them and check both the text written and the form bytes left in the word.
class VerbphrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal assertion here keeps the test body from running, so no test writes without a print
    // area.
    ASSERT_EQ(tf_alloc_print_area(), 0);
    tf_begin_sentence();
  }
  void TearDown() override {
    tf_release_print_area();
    // The switch is a global that one test sets to '0'; without this reset, later tests would form
    // their imperatives as infinitives.
    synthesis_switch = '1';
  }
  // A finite verb with English form b3 and person b2, meaning COMPR of the
  // given code (byte 14 flags) and class 1.
  uint8_t verb(uint8_t b3, uint8_t b2 = 0x20, uint32_t flags = 0, uint8_t pos = 0x04) {
    // The new word becomes the last one, so EOS is its index here and in the return value, which
    // callers use for links.
    AA& w = s.text_word("BUYS");
    w[POS] = pos;
    w[B3] = b3;
    w[B2] = b2;
    s.meaning(EOS, VERB | flags | 1, "COMPR");
    return EOS;
  }
  // Also builds pronouns, conjunctions and prepositions, by pos. In b44, 0x80 is masculine, 0x40
  // feminine, 0x01 singular and 0x02 plural, so the default 0x81 is masculine singular; words
  // without agreement pass 0.
  uint8_t noun(const char* english, uint8_t pos = 0x10, uint8_t b44 = 0x81) {
    AA& w = s.text_word(english);
    w[POS] = pos;
    w[B44] = b44;
    return EOS;
  }
  // Runs VERBPHR on w as the current word. The word is not closed, so the text is taken between
  // the two pointers and not up to a NUL. The form bytes stay in w afterwards for the caller to
  // check.
  static std::string phrase(uint8_t w) {
    CW = w;
    tf_begin_word();
    VERBPHR();
    return std::string(print_word_start, print_ptr);
  }
  kt::AaBuilder s{kt::print_defaults};
};

TEST_F(VerbphrTest, FormBytesByEnglishFormAndSubject) {
  struct Case {
    const char* what;
    uint8_t b3, b2, b50;
    uint8_t b41, b42, b44;
    const char* printed;
  } cases[] = {
      {"present, third singular", 0x80, 0x20, 0, 0x80, 0x20, 0x81, "COMPRA "},
      {"present, no third singular", 0x80, 0xDC, 0, 0x80, 0x04, 0x82, "COMPRAN "},
      {"past", 0x40, 0x20, 0, 0x20, 0x20, 0x81, "COMPRO' "},
      {"past progressive", 0x44, 0x20, 0, 0x40, 0x20, 0x81, "COMPRABA "},
      {"perfect", 0x88, 0x20, 0, 0x84, 0x20, 0x81, "HA COMPRADO "},
      {"pluperfect", 0x48, 0x20, 0, 0x44, 0x20, 0x81, "HABI'A COMPRADO "},
      {"future", 0x20, 0x20, 0, 0x10, 0x20, 0x81, "COMPRARA' "},
      {"conditional", 0x40, 0x20, 0x80, 0x08, 0x20, 0x81, "COMPRARI'A "},
      {"present progressive", 0x84, 0x20, 0, 0x80, 0x20, 0x81, "ESTA' COMPRANDO "},
      {"negated", 0x80, 0x20, 0x20, 0x80, 0x20, 0x81, "NO COMPRA "},
      {"potential: subjunctive", 0x80, 0x20, 0x04, 0x82, 0x20, 0x81, "COMPRE "},
      {"imperative", 0x80, 0x48, 0x10, 0x82, 0x20, 0, "COMPRE "},
  };
  // The English form alone does not fix the tense: b3 0x40 gives the preterite 0x20, but with B50
  // bit 0x80 it gives the conditional 0x08. Perfect forms add 0x04 to the tense, as 0x88 becoming
  // 0x84 for HA COMPRADO.
  for (const Case& c : cases) {
    // A new builder per case starts the sentence over; the words are still added through s.
    kt::AaBuilder fresh{kt::print_defaults};
    tf_begin_sentence();
    uint8_t v = verb(c.b3, c.b2);
    A(v)[B50] = c.b50;
    // This call must come first, since the checks after it read the bytes it leaves.
    EXPECT_EQ(phrase(v), c.printed) << c.what;
    EXPECT_EQ(A(v)[B41] & ~0x01, c.b41) << c.what;
    EXPECT_EQ(A(v)[B42], c.b42) << c.what;
    EXPECT_EQ(A(v)[B44], c.b44) << c.what;
  }
}

TEST_F(VerbphrTest, ImperativeAsInfinitiveWithTheOtherStyle) {
  // The same imperative mark, B50 0x10, gives COMPRE under '1'. Under '0' the infinitive bit 0x80
  // is set in B46 and no person is left in B42.
  synthesis_switch = '0';
  uint8_t v = verb(0x80, 0x48);
  A(v)[B50] = 0x10;
  EXPECT_EQ(phrase(v), "COMPRAR ");
  EXPECT_EQ(A(v)[B46] & 0x80, 0x80);
  EXPECT_EQ(A(v)[B42], 0);
}

TEST_F(VerbphrTest, AgreementWithTheSubject) {
  // JOHN AND I BUY: a first-person pronoun among the conjuncts.
  uint8_t john = noun("JOHN");
  uint8_t and_ = noun("AND", 0x64, 0);
  A(and_)[B40] = 0x80;
  uint8_t i = noun("I", 0x70, 0x81);
  A(i)[B2] = 0x80;
  A(john)[B47] = i;
  uint8_t v = verb(0x80, 0xDC);
  A(v)[PSUBJ] = john;
  EXPECT_EQ(phrase(v), "COMPRAMOS ");
  EXPECT_EQ(A(v)[B42], 0x10);
  EXPECT_EQ(A(v)[B44], 0x82);

  struct Case {
    const char* what;
    uint8_t pos, b4, b44, b2_subject, verb_b2;
    uint8_t b42;
  } cases[] = {
      {"plural number, English third singular", 0xA0, 0x02, 0, 0, 0x20, 0x20},
      {"plural number", 0xA0, 0x02, 0, 0, 0xDC, 0x04},
      {"singular noun", 0x10, 0, 0x41, 0, 0xDC, 0x20},
      {"plural noun", 0x10, 0, 0x42, 0, 0xDC, 0x04},
      {"first person pronoun", 0x70, 0, 0x81, 0x80, 0xDC, 0x80},
      {"first plural pronoun", 0x70, 0, 0x82, 0x10, 0xDC, 0x10},
  };
  // 0xDC holds the person bits 0x80, 0x40, 0x10, 0x08 and 0x04, lacking only third singular 0x20,
  // so the subject has to choose among them. A plural number keeps 0x20 when the English verb is
  // third singular.
  for (const Case& c : cases) {
    kt::AaBuilder fresh{kt::print_defaults};
    uint8_t subj = noun("S", c.pos, c.b44);
    A(subj)[B4] = c.b4;
    A(subj)[B2] = c.b2_subject;
    uint8_t w = verb(0x80, c.verb_b2);
    A(w)[PSUBJ] = subj;
    // VERBAGR takes its input from globals: the verb in CW and the subject in WA. It is called
    // directly, so only the person byte is checked.
    CW = w;
    WA = subj;
    VERBAGR();
    EXPECT_EQ(A(w)[B42], c.b42) << c.what;
  }
}

TEST_F(VerbphrTest, PassiveVoiceTakesEstarOrSer) {
  struct Case {
    const char* what;
    uint8_t b3;
    uint32_t flags;
    uint8_t b46;
    const char* printed;
  } cases[] = {
      {"present, estar meaning", 0x81, 0x2000, 0x10, "ESTA' COMPRADO "},
      {"past", 0x41, 0, 0x08, "FUE COMPRADO "},
      {"present: reflexive passive", 0x81, 0, 0x01, "SE COMPRA "},
      {"reflexive meaning", 0x80, 0x8000, 0x01, "SE COMPRA "},
  };
  // Bit 0x01 of b3 marks the English passive. The mask 0x19 covers ESTAR 0x10, SER 0x08 and the
  // reflexive 0x01 together, so a case also fails if a second voice is set.
  for (const Case& c : cases) {
    kt::AaBuilder fresh{kt::print_defaults};
    tf_begin_sentence();
    uint8_t v = verb(c.b3, 0x20, c.flags);
    EXPECT_EQ(phrase(v), c.printed) << c.what;
    EXPECT_EQ(A(v)[B46] & 0x19, c.b46) << c.what;
  }
}

TEST_F(VerbphrTest, ReflexiveUseNeedsTheVerbsMarkWhateverItsObject) {
  // An active verb with no object, a clause object (B34 0x08) or a plain
  // object, with and without the reflexive-use mark.
  struct Case {
    const char* what;
    bool mark;
    uint8_t object_b34;  // 0xFF: no object
    const char* printed;
  } cases[] = {
      {"marked, no object", true, 0xFF, "SE COMPRA "},
      {"marked, clause object", true, 0x08, "SE COMPRA "},
      {"marked, plain object", true, 0x00, "COMPRA "},
      {"unmarked, no object", false, 0xFF, "COMPRA "},
      {"unmarked, clause object", false, 0x08, "COMPRA "},
  };
  for (const Case& c : cases) {
    kt::AaBuilder fresh{kt::print_defaults};
    tf_begin_sentence();
    uint8_t v = verb(0x80);
    if (c.mark) Set_smc(v, 0x0108);
    // Zero cannot stand for "no object", because it is the B34 of the plain object case.
    if (c.object_b34 != 0xFF) {
      uint8_t that = noun("THAT", 0x5C, 0);
      A(that)[B34] = c.object_b34;
      A(that)[B28] = v;
      A(v)[OBJ] = that;
    }
    EXPECT_EQ(phrase(v), c.printed) << c.what;
  }
}

TEST_F(VerbphrTest, SecondOfTwoPassiveVerbsIsABareParticiple) {
  uint8_t subj = noun("HOUSES", 0x10, 0x42);
  uint8_t first = verb(0x41);
  uint8_t second = verb(0x41);
  A(first)[B47] = second;
  A(second)[B48] = first;
  A(first)[PSUBJ] = subj;
  // Running the first verb also fills in the second, which has no PSUBJ of its own: its feminine
  // plural 0x42 can only come from HOUSES through the first verb.
  EXPECT_EQ(phrase(first), "FUERON COMPRADAS");
  EXPECT_EQ(A(second)[B46] & 0x20, 0x20);
  EXPECT_EQ(A(second)[B49] & 0x10, 0x10);
  EXPECT_EQ(A(second)[B42], 0);
  EXPECT_EQ(A(second)[B41], 0);
  EXPECT_EQ(A(second)[B44], 0x42);
  // The second verb runs after the first because its participle mark and agreement were set by
  // that pass; with no tense or person it prints no auxiliary.
  CW = second;
  tf_begin_word();
  VERBPHR();
  EXPECT_EQ(std::string(print_word_start, print_ptr), "COMPRADAS");
}

TEST_F(VerbphrTest, ActiveCoordinatedVerbGetsThePersonOnly) {
  uint8_t first = verb(0x80, 0xDC);
  uint8_t second = verb(0x80, 0xDC);
  uint8_t third = verb(0x80, 0xDC);
  A(first)[B47] = second;
  A(second)[B47] = third;
  // The text is ignored; what matters is the person passed along the B47 chain, which stops after
  // one link.
  phrase(first);
  EXPECT_EQ(A(second)[B42], 0x04);
  EXPECT_EQ(A(third)[B42], 0);  // only the first coordinated verb
}

TEST_F(VerbphrTest, ObjectPronounBecomesAClitic) {
  uint8_t v = verb(0x80);
  uint8_t it = noun("HIM", 0x70, 0x81);
  s.main_text(it, "LO");
  A(it)[B43] = 0x80;
  A(it)[B161] = '<';
  A(it)[B2] = 0x20;
  A(it)[B28] = v;
  A(v)[OBJ] = it;
  // The direct form LO was given as the pronoun's text, yet the A mark in B43 turns it into LE.
  EXPECT_EQ(phrase(v), "LE COMPRA ");  // marked for A: the dative
  EXPECT_EQ(A(v)[B46] & 0x02, 0x02);
  EXPECT_EQ(A(it)[B43] & 0x80, 0);  // the A mark is removed
  EXPECT_EQ(A(it)[B161], 0);
  // An empty length keeps the pronoun from being printed again at its own place after the verb has
  // written it.
  EXPECT_EQ(A(it)[B60], 0);
}

TEST_F(VerbphrTest, IndirectObjectThroughTo) {
  uint8_t v = verb(0x80);
  uint8_t to = noun("TO", 0x50, 0);
  A(to)[LXMNG] = 0x10;
  uint8_t him = noun("HIM", 0x70, 0x81);
  s.main_text(him, "LE");
  A(him)[B2] = 0x20;
  A(him)[B28] = to;
  A(to)[OBJ] = him;
  // The pronoun is reached in two steps, from the verb to TO and from TO to its object. TO is then
  // marked as left out, since LE already expresses it.
  A(v)[PCOMP] = to;
  EXPECT_EQ(phrase(v), "LE COMPRA ");
  EXPECT_EQ(A(to)[B53] & 0x80, 0x80);
}

TEST_F(VerbphrTest, SubjunctiveAfterAQueConjunctionAndByClauseCode) {
  // I WANT THAT HE BUYS: the clause of BUYS opens with a conjunction whose
  // meaning asks for the subjunctive.
  uint8_t want = verb(0x80, 0x80);
  A(want)[B51] = 0xFF;  // the clause unit ends here
  // No link ties THAT to BUYS, so the order in which these words are built matters: the
  // conjunction has to stand between the two verbs.
  uint8_t that = noun("THAT", 0x5C, 0);
  Set_smc(that, 0x0110);
  uint8_t he = noun("HE", 0x70, 0x81);
  uint8_t buys = verb(0x80);
  A(buys)[PSUBJ] = he;
  EXPECT_EQ(phrase(buys), "COMPRE ");
  EXPECT_EQ(A(buys)[B41], 0x82);
  Clr_smc(that, 0x0110);
  // The last call left 0x82 in B41. Both bytes are cleared so that the next form is worked out
  // anew and not taken from the old result.
  A(buys)[B41] = A(buys)[B42] = 0;
  EXPECT_EQ(phrase(buys), "COMPRA ");
  A(buys)[B41] = A(buys)[B42] = 0;
  // The conjunction's mark is off at this point, so the clause code alone must bring about the
  // subjunctive.
  A(buys)[B140] = 9;
  EXPECT_EQ(phrase(buys), "COMPRE ");
  A(buys)[B41] = A(buys)[B42] = 0;
  A(buys)[B140] = 0;
  A(buys)[B3] = 0x40;
  Set_smc(that, 0x0110);
  EXPECT_EQ(phrase(buys), "COMPRARA ");  // a past verb: imperfect subjunctive
}

TEST_F(VerbphrTest, AgentIntroducedByByBecomesTheSubject) {
  uint8_t house = noun("HOUSE", 0x10, 0x41);
  uint8_t v = verb(0x41);
  uint8_t by = noun("BY", 0x50, 0);
  s.main_text(by, "POR");
  uint8_t john = noun("JOHN", 0x10, 0x81);
  A(v)[PSUBJ] = house;
  A(v)[B12] = B12_CVB;
  A(v)[SEMAGNT] = john;
  // The agent is tied to BY through B28, which is how the preposition is found and dropped once
  // JOHN becomes the subject and the verb turns active.
  A(john)[B28] = by;
  A(v)[B49] = 0x10;  // voice settled: the agent rule
  EXPECT_EQ(phrase(v), "COMPRO' ");
  EXPECT_TRUE(A(by)[B53] & 0x80);
  EXPECT_EQ(A(by)[B60], 0);
  // Bit 0x01 of B34 marks a clause subject.
  EXPECT_EQ(A(john)[B34] & 0x01, 0x01);
  EXPECT_EQ(A(john)[B49] & 0x02, 0x02);
  EXPECT_EQ(A(v)[B46] & 0x19, 0);  // active
}

TEST_F(VerbphrTest, LeftOutMeaningKeepsTheWordsText) {
  AA& w = s.text_word("DOES", "OLD");
  w[POS] = 0x04;
  w[B3] = 0x80;
  s.meaning(EOS, VERB | 1, "$$$");
  // The whole pass runs here, not VERBPHR alone, because the check is on the closed text in B198:
  // "$$$" must not be printed and the word's earlier text stays.
  essyn();
  EXPECT_TRUE(A(EOS)[B53] & 0x80);
  EXPECT_STREQ(A(EOS).B198, "OLD");
}

TEST_F(VerbphrTest, SynthesisDispatchesVerbClassesToTheVerbPhrase) {
  for (uint8_t pos : {0x04, 0x08, 0x40, 0x54}) {
    kt::AaBuilder fresh{kt::print_defaults};
    verb(0x80, 0x20, 0, pos);
    essyn();
    // The fresh builder makes the verb word 1 in each round. The cast prints the class as a
    // number, since a uint8_t would be streamed as a character.
    EXPECT_STREQ(A(1).B198, "COMPRA ") << int(pos);
  }
}

}  // namespace
