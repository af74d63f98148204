// LESNEGRT with LEXNEGRT (the negative words) and LESOCLOK (O'CLOCK).
#include <gtest/gtest.h>

#include <string>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"

namespace {

std::string main_text(unsigned w) { return A(w).B198 ? A(w).B198 : ""; }
// The text is read by the length in B120, so a wrong length shows up as a wrong string.
std::string before_text(unsigned w) { return A(w).B218 ? std::string(A(w).B218, A(w)[B120]) : ""; }

// NO SOLUTION WAS FOUND . / NO MONEY IS AVAILABLE .
struct Negated {
  kt::AaBuilder b;
  uint8_t no, noun, verb, rest;
  Negated(const char* noun_text, const char* verb_text, uint8_t verb_pos, const char* rest_text,
          const char* det = "NO") {
    no = b.word(det, 0x28);
    noun = b.word(noun_text, 0x10);
    verb = b.word(verb_text, verb_pos);
    rest = b.word(rest_text, 0x38);
    b.word(".", 0xCC);
    b.finish();
    A(no)[LMOD] = noun;
    A(noun)[MODL] = no;
    A(noun)[B34] = B34_CLSBJ;
    // The noun and its negative word both name the predicate, so the verb can be reached from CW
    // directly or through the noun.
    A(noun)[SPRED] = verb;
    A(no)[SPRED] = verb;
    CW = no;
  }
};

// Spanish puts the negation on the verb, so NO before the subject has to end up as B50_NEG on WAS.
// The passive flag set in B3 is what sets this case apart from the NO HAY one.
TEST(Lesnegrt, NoBeforeAPassiveSubjectNegatesThePassivePredicate) {
  Negated s("SOLUTION", "WAS", 0x44, "FOUND");
  A(s.verb)[B3] = B3_PSV;
  LESNEGRT();
  EXPECT_EQ(A(s.no)[LXMNG], 1);
  EXPECT_EQ(A(s.verb)[B50] & B50_NEG, B50_NEG);
  EXPECT_EQ(A(s.verb)[B46], 0x01);
  EXPECT_EQ(A(s.verb)[B45], 0x01);
  EXPECT_EQ(A(s.verb)[B42], 0x20);
  EXPECT_EQ(A(s.noun)[B45], 0x04);
}

// NO HAY already holds both the negation and the verb. IS therefore gets the B53 mark and must not
// be negated too, or the sentence would say NO twice.
TEST(Lesnegrt, NoMoneyIsAvailableIsNoHay) {
  Negated s("MONEY", "IS", 0x40, "AVAILABLE");
  LESNEGRT();
  EXPECT_EQ(before_text(s.no), "NO HAY");
  EXPECT_EQ(A(s.no)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_EQ(A(s.verb)[B53] & B53_SETTR, B53_SETTR);
  EXPECT_EQ(A(s.verb)[B50], 0);
}

// The phrase agrees in gender with the noun but is singular itself, 0x41 or 0x81, while the noun
// after DE LAS DOS or DE LOS DOS turns plural. The noun starts as singular so that this change can
// be seen.
TEST(Lesnegrt, NeitherTakesTheNounsGenderAndMakesItPlural) {
  for (uint8_t gender : {B44_M, B44_F}) {
    Negated s("ANSWER", "IS", 0x40, "CORRECT", "NEITHER");
    A(s.noun)[B44] = gender | B44_SINGULAR;
    LESNEGRT();
    EXPECT_EQ(main_text(s.no), gender == B44_F ? "NINGUNA DE LAS DOS" : "NINGUNO DE LOS DOS");
    EXPECT_EQ(A(s.no)[B44], gender == B44_F ? 0x41 : 0x81);
    EXPECT_EQ(A(s.noun)[B44], gender | B44_PLURAL);
    EXPECT_EQ(A(s.verb)[B42], 0x20);
  }
}

// THERE IS NO REASON . with REASON the predicate noun of IS.
TEST(Lesnegrt, APredicateNounNegatesItsLinkingVerb) {
  // The verb is reached through LINKGVR of the noun and is negated with either subject. THERE also
  // marks NO with B53_SETTR and keeps the plural, while after IT the noun becomes singular.
  for (bool there : {true, false}) {
    kt::AaBuilder b;
    uint8_t subject = b.word(there ? "THERE" : "IT", 0x70), is = b.word("IS", 0x40), no = b.word("NO", 0x28),
            reason = b.word("REASON", 0x10);
    b.word(".", 0xCC);
    b.finish();
    A(no)[LMOD] = reason;
    A(reason)[B34] = 0x80;
    A(reason)[LINKGVR] = is;
    A(reason)[B44] = B44_PLURAL;
    A(no)[PSUBJ] = subject;
    CW = no;
    LESNEGRT();
    EXPECT_EQ(A(no)[LXMNG], 2);
    EXPECT_EQ(A(is)[B50] & B50_NEG, B50_NEG);
    EXPECT_EQ(A(no)[B53] & B53_SETTR, there ? B53_SETTR : 0);
    EXPECT_EQ(A(reason)[B44], there ? B44_PLURAL : B44_SINGULAR);
  }
}

// NEITHER looks ahead for its partner. NI is written on the later word, NOR, and with AND in that
// place neither the value nor the text changes.
TEST(Lesnegrt, NeitherNorPrintsNiAndNeitherAloneChangesNothing) {
  for (bool nor : {true, false}) {
    kt::AaBuilder b;
    uint8_t neither = b.word("NEITHER", 0x68);
    b.word("HE", 0x70);
    uint8_t last = b.word(nor ? "NOR" : "AND", 0x68);
    b.word("SHE", 0x70);
    b.word(".", 0xCC);
    b.finish();
    CW = neither;
    LESNEGRT();
    EXPECT_EQ(A(neither)[LXMNG], nor ? 0x31 : 0);
    EXPECT_EQ(main_text(last), nor ? "NI" : "");
  }
}

// Pronouns pass their negation to the verb, adverbs do not. NONE and NOBODY share value 0x12, and
// NEVER and NO.LONGER share 0x21, so the remaining differences within each pair must come from the
// word itself.
TEST(Lesnegrt, PronounsAndAdverbs) {
  struct Case {
    const char* text;
    uint8_t pos, b34;
    uint8_t value;
    bool verb_negated, singular, never_mark;
  } cases[] = {
      {"NONE", 0x24, 0x80, 0x12, true, true, false},
      {"NOBODY", 0x24, 0x80, 0x12, true, false, false},
      {"NEVER", 0x30, 0, 0x21, false, false, true},
      {"NO.LONGER", 0x30, 0, 0x21, false, false, false},
  };
  for (const Case& c : cases) {
    kt::AaBuilder b;
    b.word("IT", 0x70);
    uint8_t verb = b.word("IS", 0x40), word = b.word(c.text, c.pos);
    b.word(".", 0xCC);
    b.finish();
    A(word)[B34] = c.b34;
    // Both links are set for every row: a pronoun reaches the verb as its governor, an adverb as
    // the verb it modifies.
    A(word)[LINKGVR] = verb;
    A(word)[ADVVERB] = verb;
    // Starting from the plural makes the change to singular visible. It is expected for NONE
    // alone.
    A(word)[B44] = B44_PLURAL;
    CW = word;
    LESNEGRT();
    EXPECT_EQ(A(word)[LXMNG], c.value) << c.text;
    EXPECT_EQ((A(verb)[B50] & B50_NEG) != 0, c.verb_negated) << c.text;
    EXPECT_EQ(A(word)[B44] == B44_SINGULAR, c.singular) << c.text;
    EXPECT_EQ((A(word)[B45] & 0x20) != 0, c.never_mark) << c.text;
  }
}

// A governor negation without a governor (a value the decision did not
// give) changes nothing.
TEST(Lesnegrt, GovernorNegationWithoutGovernorChangesNothing) {
  kt::AaBuilder b;
  uint8_t none = b.word("NONE", 0x24);
  b.word(".", 0xCC);
  b.finish();
  A(none)[LXMNG] = 0x13;  // LEXNEGRT finds no value of its own and leaves it
  CW = none;
  // The call must return normally with value 0x13 still in place and no governor to negate, and
  // the word must not negate itself instead.
  EXPECT_EQ(LESNEGRT(), 0);
  EXPECT_EQ(A(none)[B50], 0);
}

// AT ONE O'CLOCK .
TEST(Lesoclok, OclockTakesTheNumbersMeaningAndAtBecomesTheAMark) {
  // Hours are feminine in Spanish: ONE gives singular, 0x41, and 3 gives plural, 0x42. In the last
  // row the word before O'CLOCK is not a number by its part of speech, so nothing may change.
  struct Case {
    const char* number;
    const char* prep;
    uint8_t pos, b44;
  } cases[] = {{"ONE", "AT", POS_NUM, 0x41}, {"3", "AT", POS_NUM, 0x42}, {"3", "BY", POS_NUM, 0x42},
               {"3", "AT", 0x10, 0}};
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t at = b.word(c.prep, 0x50), num = b.word(c.number, c.pos), clock = b.word("O'CLOCK", 0x10);
    b.word(".", 0xCC);
    b.finish();
    b.meaning(num, 0x80000005, "UNO");
    b.meaning(at, 0, c.prep);
    A(clock)[MODL] = num;
    A(clock)[B28] = at;
    CW = clock;
    LESOCLOK();
    bool done = c.pos == POS_NUM;
    // This compares pointers: O'CLOCK shares the meaning record of the number and has no copy, so
    // a later change to that record shows in both words.
    EXPECT_EQ(A(clock).B194 == A(num).B194, done) << c.number;
    EXPECT_EQ(A(clock)[B44], c.b44);
    // The preposition is changed only when it is AT and a number was found. BY keeps its own
    // meaning even though O'CLOCK is handled the same way.
    bool marked = done && std::string(c.prep) == "AT";
    EXPECT_EQ(A(at)[B43], marked ? B43_COMPLETED_BY_A : 0);
    EXPECT_EQ(Tst_smc(at, 0x0401) != 0, marked);
    EXPECT_EQ(std::string(A(at).B194->text), marked ? "$$$" : c.prep);
  }
}

}  // namespace
