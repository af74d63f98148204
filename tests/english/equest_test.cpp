// Question analysis: the question verb that equest marks (B49, QUEST on all
// readings), the inverted verb's CVB, the links it makes (stranded
// preposition, HOW, HAVE + participle, BE + participle), the sentence-end
// and word-zero bounds of its walks, and the shared subject, number and
// verb-finding operations. Areas are built as the first homograph walk
// leaves them; the end record of a question has BPQ 0xCF.
#include "english/equest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "real_sentence.h"
#include "steps.h"

namespace {

struct W {
  const char* text;
  uint8_t pos;
  uint8_t hm = 0;
  uint8_t bpq = 0;
};

struct R {  // a further reading of word `word` (its index)
  uint8_t word;
  uint8_t pos;
};

using Setup = void (*)();

// The words and further readings of a sentence as the first homograph walk
// leaves them; a question's end record has BPQ 0xCF.
void build(kt::AaBuilder& b, const std::vector<W>& words, const std::vector<R>& readings = {},
           bool question = true) {
  for (const W& w : words) A(b.word(w.text, w.pos, w.bpq))[HMNUM] = w.hm;
  for (const R& r : readings) b.reading(r.word, r.pos);
  b.finish();
  if (question) A(EOS)[BPQ] = BPQ_QUESTION;
}

struct Sentence {
  kt::AaBuilder b;
  Sentence(std::initializer_list<W> words, std::initializer_list<R> readings = {}, bool question = true) {
    build(b, words, readings, question);
  }
};

uint8_t find(const char* text) {
  for (unsigned w = FW; w <= EOS; ++w)
    if (word_is(w, text)) return static_cast<uint8_t>(w);
  ADD_FAILURE() << "no word " << text;
  return 0;
}

bool quest(unsigned w) { return A(w)[B50] & B50_QUEST; }
bool cvb(unsigned w) { return A(w)[B12] & B12_CVB; }

std::string marked() {
  std::string s;
  for (unsigned w = FW; w <= EOS; ++w)
    if (quest(w)) s += (s.empty() ? "" : " ") + std::string(word_text(w));
  return s;
}
std::string b49_text() {
  unsigned w = word_zero()[B49];
  return w ? std::string(word_text(w)) : "-";
}

// ---- equest on whole sentences -----------------------------------------------

struct Case {
  const char* name;
  std::vector<W> words;
  std::vector<R> readings;
  Setup setup;
  const char* b49;      // "-" for none
  const char* marks;    // the words with QUEST, in order
  uint8_t verb;         // the inverted verb
  bool verb_cvb;        // whether it keeps CVB
  const char* cvb_on;   // a marked word whose CVB is tested ("" none)
  bool cvb_expected;
};

// ctest lists a case by its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"HaveYouFinished",
     {{"HAVE", 0x54}, {"YOU", 0x70}, {"FINISHED", 0x38, 22}, {"?", 0xCC}}, {{3, 0x04}}, nullptr,
     "FINISHED", "FINISHED", 1, true, "FINISHED", true},
    {"HasHeBeenTold",
     {{"HAS", 0x54}, {"HE", 0x70}, {"BEEN", 0x88}, {"TOLD", 0x38}, {"?", 0xCC}}, {}, nullptr,
     "BEEN", "BEEN", 1, true, "BEEN", false},
    {"WhoHasTheKey",
     {{"WHO", 0x7C, 0, 0x7C}, {"HAS", 0x54}, {"THE", 0x3C}, {"KEY", 0x10}, {"?", 0xCC}}, {}, nullptr,
     "-", "", 2, false, "", false},
    {"WhoWasItFor",
     {{"WHO", 0x7C, 0, 0x7C}, {"WAS", 0x40}, {"IT", 0x70}, {"FOR", 0x50}, {"?", 0xCC}}, {{1, 0x24}}, nullptr,
     "FOR", "FOR", 2, true, "", false},
    {"WhoIsThere",
     {{"WHO", 0x7C, 0, 0x7C}, {"IS", 0x40}, {"THERE", 0x30}, {"?", 0xCC}}, {}, nullptr,
     "-", "", 2, true, "", false},
    {"CanYouCome",
     {{"CAN", 0x08}, {"YOU", 0x70}, {"COME", 0x48, 1}, {"?", 0xCC}}, {}, nullptr,
     "COME", "COME", 1, true, "COME", true},
    {"DoYouComeDecidedBySecondScan",
     {{"DO", 0x08}, {"YOU", 0x70}, {"COME", 0x48, 1}, {"?", 0xCC}}, {}, nullptr,
     "COME", "COME", 1, true, "COME", true},
    {"WhoDoYouKnowGoesOn",
     {{"WHO", 0x7C, 0, 0x7C}, {"DO", 0x08}, {"YOU", 0x70}, {"KNOW", 0x48, 1}, {"?", 0xCC}}, {}, nullptr,
     "KNOW", "KNOW", 2, true, "KNOW", true},
    {"WhoDidYouKnowIsCleared",
     {{"WHO", 0x7C, 0, 0x7C}, {"DID", 0x08}, {"YOU", 0x70}, {"KNOW", 0x48, 1}, {"?", 0xCC}}, {}, nullptr,
     "-", "", 2, false, "", false},
    {"ModalWithoutCandidateKeepsCvb",
     {{"WILL", 0x08}, {"IT", 0x70}, {"?", 0xCC}}, {}, nullptr, "-", "", 1, true, "", false},
    {"DidYouUsedTo",
     {{"DID", 0x08}, {"YOU", 0x70}, {"USED", 0x04, 20}, {"TO", 0xA8, 69}, {"GO", 0x48, 1}, {"?", 0xCC}}, {},
     nullptr, "USED", "USED", 1, true, "USED", true},
    {"TwoQuestionClauses",
     {{"DID", 0x08}, {"HE", 0x70}, {"COME", 0x48, 1}, {",", 0x60}, {"AND", 0x64}, {"DID", 0x08},
      {"SHE", 0x70}, {"STAY", 0x48, 1}, {"?", 0xCC}},
     {}, nullptr, "COME", "COME STAY", 6, true, "STAY", true},
    {"HowBigIsIt",
     {{"HOW", 0x5C, 0, 0x33}, {"BIG", 0x20}, {"IS", 0x40}, {"IT", 0x70}, {"?", 0xCC}}, {{1, 0x30}}, nullptr,
     "-", "", 3, true, "", false},
    {"HowLongIsHeStaying",
     {{"HOW", 0x30, 0, 0x33}, {"LONG", 0x20, 52}, {"IS", 0x40}, {"HE", 0x70}, {"STAYING", 0x4C, 31, 0x4C},
      {"?", 0xCC}},
     {}, nullptr, "STAYING", "STAYING", 3, true, "STAYING", true},
    {"HowLongIsItEndsAtThePronoun",
     {{"HOW", 0x30, 0, 0x33}, {"LONG", 0x20, 52}, {"IS", 0x40}, {"IT", 0x70}, {"?", 0xCC}}, {}, nullptr,
     "-", "", 3, true, "", false},
    {"IsHeReady",
     {{"IS", 0x40}, {"HE", 0x70}, {"READY", 0x20}, {"?", 0xCC}}, {}, nullptr,
     "READY", "READY", 1, true, "READY", false},
    {"IsTheDoorLocked",
     {{"IS", 0x40}, {"THE", 0x3C}, {"DOOR", 0x10}, {"LOCKED", 0x38}, {"?", 0xCC}}, {}, nullptr,
     "LOCKED", "LOCKED", 1, true, "LOCKED", true},
    // A finite-or-infinitive word last before the question mark of a BE
    // question, after the subject, is the participle routine 1 gives it:
    // the question verb, with the readings in either order, after a noun
    // phrase or a pronoun.
    {"IsTheDoorOpen",
     {{"IS", 0x40}, {"THE", 0x3C}, {"DOOR", 0x10}, {"OPEN", 0x04, 1, 0x04}, {"?", 0xCC}}, {{4, 0x48}}, nullptr,
     "OPEN", "OPEN", 1, true, "OPEN", true},
    {"AreTheDoorsOpenInfinitiveFirst",
     {{"ARE", 0x40}, {"THE", 0x3C}, {"DOORS", 0x10}, {"OPEN", 0x48, 1, 0x48}, {"?", 0xCC}}, {{4, 0x04}}, nullptr,
     "OPEN", "OPEN", 1, true, "OPEN", true},
    {"IsItOpen",
     {{"IS", 0x40}, {"IT", 0x70}, {"OPEN", 0x04, 1, 0x04}, {"?", 0xCC}}, {{3, 0x48}}, nullptr,
     "OPEN", "OPEN", 1, true, "OPEN", true},
    // Not the last word, or not a question that BE opens: no such verb.
    {"IsTheDoorOpenNowIsNotTheLastWord",
     {{"IS", 0x40}, {"THE", 0x3C}, {"DOOR", 0x10}, {"OPEN", 0x04, 1, 0x04}, {"NOW", 0x30}, {"?", 0xCC}},
     {{4, 0x48}}, nullptr, "-", "", 1, true, "", false},
    {"IsThereAProblem",
     {{"IS", 0x40}, {"THERE", 0x30}, {"A", 0x3C}, {"PROBLEM", 0x10}, {"?", 0xCC}}, {}, nullptr,
     "A", "A", 1, true, "A", false},
    {"BeingAndParticipleWithoutNounPhrase",
     {{"IS", 0x40}, {"IT", 0x70}, {"BEING", 0x84, 0, 0x4C}, {"DONE", 0x38}, {"?", 0xCC}}, {}, nullptr,
     "BEING", "BEING", 1, true, "BEING", false},
    {"BeingAndParticipleBeforeNounPhrase",
     {{"IS", 0x40}, {"IT", 0x70}, {"BEING", 0x84, 0, 0x4C}, {"GIVEN", 0x38}, {"THE", 0x3C}, {"MAN", 0x10},
      {"?", 0xCC}},
     {}, nullptr, "THE", "THE", 1, true, "THE", false},
    // The participle before an article is stored (its verb has GOO); TO BE
    // + participle then settles on it when it has GOI ...
    {"ToBeAfterStoredGoiParticiple",
     {{"IS", 0x40}, {"THE", 0x3C}, {"MAN", 0x10}, {"ASKED", 0x38}, {"THE", 0x3C}, {"THING", 0x10},
      {"TO", 0xA8, 69}, {"BE", 0x44}, {"DONE", 0x38}, {"?", 0xCC}},
     {},
     [] {
       A(4)[B7] = B7_GOO;
       A(4)[B6] = B6_GOI;
     },
     "ASKED", "ASKED", 1, true, "ASKED", true},
    // ... and without GOI links BE to the participle and marks TO.
    {"ToBeAfterStoredParticiple",
     {{"IS", 0x40}, {"THE", 0x3C}, {"MAN", 0x10}, {"ASKED", 0x38}, {"THE", 0x3C}, {"THING", 0x10},
      {"TO", 0xA8, 69}, {"BE", 0x44}, {"DONE", 0x38}, {"?", 0xCC}},
     {}, [] { A(4)[B7] = B7_GOO; }, "TO", "TO", 1, true, "TO", false},
    // An -ING word before a noun phrase that agrees with BE: an animate
    // object of an ANOB verb makes it the verb at once ...
    {"IngBeforeAnimateObject",
     {{"IS", 0x40}, {"THE", 0x3C}, {"MAN", 0x10}, {"EATING", 0x4C, 0, 0x4C}, {"FISH", 0x10}, {"?", 0xCC}}, {},
     [] {
       A(1)[B2] = 0x20;
       A(3)[B4] = A(5)[B4] = B4_SINGULAR;
       A(3)[B11] = B11_HU | B11_CON;
       A(5)[B11] = B11_AN | B11_CON;
       A(4)[B133] = B133_ANOB;
     },
     "EATING", "EATING", 1, true, "EATING", true},
    // ... another object is held and marked without CVB at the end ...
    {"IngBeforeInanimateObjectIsHeld",
     {{"IS", 0x40}, {"THE", 0x3C}, {"MAN", 0x10}, {"EATING", 0x4C, 0, 0x4C}, {"BREAD", 0x10}, {"?", 0xCC}}, {},
     [] {
       A(1)[B2] = 0x20;
       A(3)[B4] = A(5)[B4] = B4_SINGULAR;
       A(3)[B11] = B11_HU | B11_CON;
       A(5)[B11] = B11_CON;
       A(4)[B133] = B133_ANOB;
     },
     "EATING", "EATING", 1, true, "EATING", false},
    // ... and a noun phrase that does not agree with BE makes it the verb.
    {"IngBeforeDisagreeingNounPhrase",
     {{"IS", 0x40}, {"THE", 0x3C}, {"MAN", 0x10}, {"EATING", 0x4C, 0, 0x4C}, {"APPLES", 0x10}, {"?", 0xCC}}, {},
     [] {
       A(1)[B2] = 0x20;
       A(3)[B4] = B4_SINGULAR;
       A(5)[B4] = B4_PLURAL;
     },
     "EATING", "EATING", 1, true, "EATING", true},
    {"HaveParticipleAfterANoun",
     {{"HAS", 0x54}, {"THE", 0x3C}, {"MAN", 0x10}, {"BROKEN", 0x38}, {"IT", 0x74}, {"?", 0xCC}}, {}, nullptr,
     "BROKEN", "BROKEN", 1, true, "BROKEN", true},
    {"HaveParticipleBeforeAPreposition",
     {{"HAS", 0x54}, {"THE", 0x3C}, {"MAN", 0x10}, {"LOOKED", 0x38}, {"AT", 0x50}, {"IT", 0x74}, {"?", 0xCC}},
     {}, nullptr, "LOOKED", "LOOKED", 1, true, "LOOKED", true},
    // After DO the finite verb is a candidate when its subject agrees.
    {"DoesWithAgreeingSubject",
     {{"DOES", 0x08}, {"THE", 0x3C}, {"DOG", 0x10}, {"BARK", 0x04, 2, 0x04}, {"?", 0xCC}}, {},
     [] {
       A(1)[B2] = 0x20;
       A(3)[B4] = B4_SINGULAR;
     },
     "BARK", "BARK", 1, true, "BARK", true},
    // After CAN a verb that may take an object or none is a candidate
    // before its object and before the question mark; a verb that must take
    // an object is passed over at the end, an intransitive one before a noun.
    {"CanTheDogsDrinkWater",
     {{"CAN", 0x08}, {"THE", 0x3C}, {"DOGS", 0x10}, {"DRINK", 0x04, 3, 0x04}, {"WATER", 0x10}, {"?", 0xCC}},
     {{4, 0x48}}, [] { A(4)[B6] = B6_AINT | B6_ATRAN; }, "DRINK", "DRINK", 1, true, "DRINK", true},
    {"CanTheDogsDrink",
     {{"CAN", 0x08}, {"THE", 0x3C}, {"DOGS", 0x10}, {"DRINK", 0x04, 3, 0x04}, {"?", 0xCC}}, {{4, 0x48}},
     [] { A(4)[B6] = B6_AINT | B6_ATRAN; }, "DRINK", "DRINK", 1, true, "DRINK", true},
    {"CanTheMenTakeIsPassedOverAtTheEnd",
     {{"CAN", 0x08}, {"THE", 0x3C}, {"MEN", 0x10}, {"TAKE", 0x04, 3, 0x04}, {"?", 0xCC}}, {{4, 0x48}},
     [] { A(4)[B6] = B6_ATRAN; }, "-", "", 1, true, "", false},
    {"CanTheMenSleepIsPassedOverBeforeANoun",
     {{"CAN", 0x08}, {"THE", 0x3C}, {"MEN", 0x10}, {"SLEEP", 0x04, 3, 0x04}, {"WATER", 0x10}, {"?", 0xCC}},
     {{4, 0x48}}, [] { A(4)[B6] = B6_AINT; }, "-", "", 1, true, "", false},
    {"DoesWithDisagreeingSubject",
     {{"DOES", 0x08}, {"THE", 0x3C}, {"DOGS", 0x10}, {"BARK", 0x04, 2, 0x04}, {"?", 0xCC}}, {},
     [] {
       A(1)[B2] = 0x20;
       A(3)[B4] = B4_PLURAL;
     },
     "-", "", 1, true, "", false},
    {"WhatIsHappening",
     {{"WHAT", 0x7C, 0, 0x7C}, {"IS", 0x40}, {"HAPPENING", 0x4C, 31, 0x4C}, {"?", 0xCC}}, {}, nullptr,
     "-", "", 2, true, "", false},
    {"TooBeforeAnAdjective",
     {{"IS", 0x40}, {"THE", 0x3C}, {"BOX", 0x10}, {"TOO", 0x30}, {"BIG", 0x20}, {"FOR", 0x50}, {"ME", 0x74},
      {"?", 0xCC}},
     {}, nullptr, "TOO", "TOO BIG", 1, true, "BIG", false},  // the adverb right before is marked too
    {"ParticipleBeforeAPreposition",
     {{"IS", 0x40}, {"THE", 0x3C}, {"LETTER", 0x10}, {"WRITTEN", 0x38}, {"IN", 0x50}, {"INK", 0x10},
      {"?", 0xCC}},
     {}, nullptr, "WRITTEN", "WRITTEN", 1, true, "WRITTEN", true},
    {"ParticipleWithAnObjectIsChosenLast",
     {{"IS", 0x40}, {"THE", 0x3C}, {"MAN", 0x10}, {"GIVEN", 0x38}, {"A", 0x3C}, {"PRIZE", 0x10}, {"?", 0xCC}},
     {}, [] { A(4)[B7] = B7_IOBJ; }, "GIVEN", "GIVEN", 1, true, "GIVEN", true},
    // An opening parenthesis without its partner ends the first scan; the
    // later scans run to the end and find nothing.
    {"OpenParenthesisWithoutPartner",
     {{"IS", 0x40}, {"THE", 0x3C}, {"DOOR", 0x10}, {"(", 0xD0}, {"LOCKED", 0x38}, {"?", 0xCC}}, {}, nullptr,
     "-", "", 1, true, "", false},
    // A question adverb and a preposition: the clause goes on after the
    // noun that follows, and without a noun it opens no question.
    {"QuestionAdverbPrepositionNoun",
     {{"WHERE", 0x30, 0, 0x33}, {"ON", 0x50}, {"EARTH", 0x10}, {"IS", 0x40}, {"IT", 0x70}, {"?", 0xCC}}, {},
     nullptr, "IS", "IS", 4, true, "", false},
    // A question adverb, BE and a noun phrase or pronoun with nothing else
    // to turn on: BE is the main verb, marked with the adverb before it.
    {"WhereIsTheDog",
     {{"WHERE", 0x30, 0, 0x33}, {"IS", 0x40}, {"THE", 0x3C}, {"DOG", 0x10}, {"?", 0xCC}}, {}, nullptr,
     "WHERE", "WHERE IS", 2, true, "", false},
    {"WhereIsIt",
     {{"WHERE", 0x30, 0, 0x33}, {"IS", 0x40}, {"IT", 0x70}, {"?", 0xCC}}, {}, nullptr,
     "WHERE", "WHERE IS", 2, true, "", false},
    {"QuestionAdverbPrepositionWithoutNoun",
     {{"WHY", 0x30, 0, 0x33}, {"AT", 0x50}, {"ALL", 0x30}, {"IS", 0x40}, {"IT", 0x70}, {"?", 0xCC}}, {},
     nullptr, "-", "", 4, false, "", false},
    {"AdverbBeforeTheVerb",
     {{"CAN", 0x08}, {"YOU", 0x70}, {"NEVER", 0x30}, {"COME", 0x48, 1}, {"?", 0xCC}}, {}, nullptr,
     "NEVER", "NEVER COME", 1, true, "COME", true},
    {"NoInvertibleVerb",
     {{"IN", 0x50}, {"1990", 0xA0}, {"THE", 0x3C}, {"MAN", 0x10}, {"CAME", 0x04, 0, 0x04}, {"?", 0xCC}}, {},
     nullptr, "-", "", 5, false, "", false},
    // A WH word with a noun/verb word and an article after it ends the
    // analysis; WHAT in its place only marks the WH word as object.
    {"WhichWithNounVerbAndArticleStops",
     {{"WHICH", 0x7C, 0, 0x7C}, {"LEADS", 0x04, 3}, {"THE", 0x3C}, {"WAY", 0x10}, {"IS", 0x40}, {"IT", 0x70},
      {"?", 0xCC}},
     {}, nullptr, "-", "", 5, false, "", false},
    {"WhatWithNounVerbGoesOn",
     {{"WHAT", 0x7C, 0, 0x7C}, {"LEADS", 0x04, 3}, {"THE", 0x3C}, {"WAY", 0x10}, {"IS", 0x40}, {"IT", 0x70},
      {"?", 0xCC}},
     {}, nullptr, "-", "", 5, true, "", false},
};

class EquestCase : public ::testing::TestWithParam<Case> {};

TEST_P(EquestCase, MarksTheQuestionVerb) {
  const Case& c = GetParam();
  kt::AaBuilder b;
  build(b, c.words, c.readings);
  if (c.setup) c.setup();
  EXPECT_EQ(equest(), 0);
  EXPECT_EQ(b49_text(), c.b49);
  EXPECT_EQ(marked(), c.marks);
  EXPECT_EQ(cvb(c.verb), c.verb_cvb);
  if (*c.cvb_on) {
    EXPECT_EQ(cvb(find(c.cvb_on)), c.cvb_expected) << c.cvb_on;
  }
}

INSTANTIATE_TEST_SUITE_P(Questions, EquestCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// ---- the records the marks and links leave ------------------------------------

// The participle after an inverted HAVE takes HAVE's tense on every reading
// (HAD YOU FINISHED: past), whatever the tense of its first reading.
TEST(Equest, MarkReachesEveryReadingWithTheWordsFunctionAndForm) {
  for (uint8_t tense : {B3_PA, B3_PR}) {
    Sentence s{{{"HAD", 0x54}, {"YOU", 0x70}, {"FINISHED", 0x38, 22}, {"?", 0xCC}}, {{3, 0x04}, {3, 0x20}}};
    A(1)[B3] = tense;
    A(3)[B3] = static_cast<uint8_t>((B3_PA | B3_PR) & ~tense);
    equest();
    for (unsigned r : {3u, 151u, 152u}) {
      EXPECT_TRUE(quest(r)) << r;
      EXPECT_EQ(A(r)[B12] & B12_CVB, B12_CVB) << r;
      EXPECT_EQ(A(r)[B3], tense) << r;
    }
    EXPECT_FALSE(quest(1));
    EXPECT_FALSE(quest(2));
  }
}

TEST(Equest, StrandedPrepositionIsLinkedToThePronounReading) {
  Sentence s{{{"WHO", 0x7C, 0, 0x7C}, {"WAS", 0x40}, {"IT", 0x70}, {"FOR", 0x50}, {"?", 0xCC}},
             {{1, 0x10}, {1, 0x24}, {1, 0x30}}};
  equest();
  EXPECT_EQ(A(4)[OBJ], 1);
  EXPECT_EQ(A(152)[B28], 4);  // the POS 0x24 reading, not the first or last
  EXPECT_EQ(A(151)[B28], 0);
  EXPECT_EQ(A(153)[B28], 0);
  EXPECT_EQ(QWHO, 0);
}

// The preposition before a closing parenthesis: the word before the
// opening one, or the second word before the end when there is none.
TEST(Equest, StrandedPrepositionBeforeParentheses) {
  {
    Sentence s{{{"WHO", 0x7C, 0, 0x7C}, {"WAS", 0x40}, {"IT", 0x70}, {"FOR", 0x50}, {"(", 0xD0},
                {"REALLY", 0x30}, {")", 0xD4}, {"?", 0xCC}}};
    equest();
    EXPECT_EQ(A(4)[OBJ], 1);
    EXPECT_EQ(A(1)[B28], 4);
  }
  {
    Sentence s{{{"WHO", 0x7C, 0, 0x7C}, {"WAS", 0x40}, {"IT", 0x70}, {"FOR", 0x50}, {")", 0xD4}, {"?", 0xCC}}};
    equest();
    EXPECT_EQ(A(4)[OBJ], 1);
    EXPECT_EQ(A(1)[B28], 4);
  }
}

TEST(Equest, HowIsLinkedToItsAdjectiveThroughItsAdverbReading) {
  Sentence s{{{"HOW", 0x5C, 0, 0x33}, {"BIG", 0x20}, {"IS", 0x40}, {"IT", 0x70}, {"?", 0xCC}}, {{1, 0x30}}};
  equest();
  EXPECT_EQ(A(2)[MODL], 1);
  EXPECT_EQ(A(151)[LMOD], 2);
  EXPECT_EQ(A(1)[LMOD], 0);
}

TEST(Equest, BeIsLinkedToTheParticipleReadingAfterToBe) {
  Sentence s{{{"IS", 0x40}, {"THE", 0x3C}, {"MAN", 0x10}, {"ASKED", 0x38}, {"THE", 0x3C}, {"THING", 0x10},
              {"TO", 0xA8, 69}, {"BE", 0x44}, {"DONE", 0x20, 20}, {"?", 0xCC}},
             {{9, 0x38}}};
  A(4)[B7] = B7_GOO;
  equest();
  EXPECT_EQ(A(1)[PRDNADJ], 151);
  EXPECT_EQ(A(151)[LINKGVR], 1);
  EXPECT_EQ(b49_text(), "TO");
}

TEST(Equest, StoredGoiParticipleBecomesPassive) {
  Sentence s{{{"IS", 0x40}, {"THE", 0x3C}, {"MAN", 0x10}, {"ASKED", 0x38}, {"THE", 0x3C}, {"THING", 0x10},
              {"TO", 0xA8, 69}, {"BE", 0x44}, {"DONE", 0x38}, {"?", 0xCC}}};
  A(4)[B7] = B7_GOO;
  A(4)[B6] = B6_GOI;
  equest();
  EXPECT_EQ(A(4)[B3] & B3_PSV, B3_PSV);
  EXPECT_EQ(A(1)[PRDNADJ], 0);
}

// HAVE + a participle that ends the sentence after a modal other than
// -OULD: the participle's B29 names HAVE, HAVE's first further reading's
// B19 the participle (HAVE itself when it has none).
TEST(Equest, HaveAndTheFinalParticipleAreLinked) {
  {
    Sentence s{{{"WILL", 0x08}, {"IT", 0x70}, {"HAVE", 0x58}, {"ENDED", 0x38}, {"?", 0xCC}}, {{3, 0x54}}};
    equest();
    EXPECT_EQ(A(4)[B29], 3);
    EXPECT_EQ(A(151)[OBJ2], 4);
    EXPECT_EQ(b49_text(), "HAVE");
  }
  {
    Sentence s{{{"WILL", 0x08}, {"IT", 0x70}, {"HAVE", 0x58}, {"ENDED", 0x38}, {"?", 0xCC}}};
    equest();
    EXPECT_EQ(A(3)[OBJ2], 4);
  }
  {
    Sentence s{{{"WOULD", 0x08}, {"IT", 0x70}, {"HAVE", 0x58}, {"ENDED", 0x38}, {"?", 0xCC}}};
    equest();
    EXPECT_EQ(A(4)[B29], 0);
    EXPECT_EQ(b49_text(), "HAVE");
  }
}

TEST(Equest, PrepositionBeforeTheWhWordClearsQwh) {
  {
    Sentence s{{{"TO", 0x50}, {"WHOM", 0x7C, 0, 0x7C}, {"DID", 0x08}, {"YOU", 0x70}, {"WRITE", 0x48, 1},
                {"?", 0xCC}}};
    equest();
    EXPECT_EQ(QWH, 0);
    EXPECT_EQ(QWHOM, 1);
    EXPECT_EQ(b49_text(), "WRITE");
  }
  {
    Sentence s{{{"WHOM", 0x7C, 0, 0x7C}, {"DID", 0x08}, {"YOU", 0x70}, {"WRITE", 0x48, 1}, {"?", 0xCC}}};
    equest();
    EXPECT_EQ(QWH, 1);
  }
}

TEST(Equest, NotOnlyOpensAnInversion) {
  for (bool joined : {false, true}) {
    kt::AaBuilder b;
    if (joined) {
      b.word("NOT.ONLY", 0x30);
    } else {
      b.word("NOT", 0x30);
      b.word("ONLY", 0x30);
    }
    uint8_t did = b.word("DID", 0x08);
    b.word("HE", 0x70);
    A(b.word("COME", 0x48))[HMNUM] = 1;
    b.word(".", 0xCC);
    b.finish();
    equest();
    EXPECT_EQ(QINV, 1) << joined;
    EXPECT_EQ(QWORD, did - 1) << joined;
    EXPECT_EQ(b49_text(), "COME") << joined;
  }
}

// A SHOULD clause without question mark that turns on BE is a conditional
// inversion: nothing is marked, whether a comma with an article after it
// follows or none does.
TEST(Equest, ShouldBeWithoutQuestionMarkMarksNothing) {
  for (bool comma : {true, false}) {
    kt::AaBuilder b;
    b.word("SHOULD", 0x08);
    b.word("IT", 0x70);
    b.word("BE", 0x44);
    b.word("LATE", 0x20);
    if (comma) {
      b.word(",", 0x60);
      b.word("THE", 0x3C);
      b.word("MAN", 0x10);
      b.word("WAITS", 0x04, 0x04);
    }
    b.word(".", 0xCC);
    b.finish();
    equest();
    EXPECT_EQ(marked(), "") << comma;
    EXPECT_EQ(word_zero()[B49], 0) << comma;
    EXPECT_TRUE(cvb(1)) << comma;
  }
}

// The label path of quest_be through its first scan and look-back step.
TEST(Equest, QuestBeLabelPath) {
  static std::vector<std::string> path;
  path.clear();
  Sentence s{{{"IS", 0x40}, {"THE", 0x3C}, {"DOOR", 0x10}, {"LOCKED", 0x38}, {"?", 0xCC}}};
  step_hook = [](const char* procedure, int label) {
    if (!std::strcmp(procedure, "quest_be")) path.push_back(quest_step_name(procedure, label));
  };
  equest();
  step_hook = nullptr;
  std::string joined;
  for (const std::string& l : path) joined += l + " ";
  EXPECT_EQ(joined,
            "ENTRY1 ENTRY2 ENTRY3 ENTRY4 ENTRY5 FIRST_SCAN_FROM FIRST_SCAN ARTICLE FIRST_NEXT "
            "FIRST_SCAN FIRST_NEXT FIRST_SCAN FIRST_NEXT FIRST_SCAN FIRST_NEXT FIRST_SCAN "
            "LOOK_BACK1 LOOK_BACK2 LOOK_BACK3 LOOK_BACK4 DONE ");
}

// ---- the shared operations ------------------------------------------------------

// The adverb walk stops at THERE, and at word zero when the run reaches the
// sentence start; the words inside the run stay unmarked.
TEST(QuestMarkVerb, AdverbWalkStopsAtThereAndAtWordZero) {
  {
    Sentence s{{{"NEVER", 0x30}, {"EVER", 0x34}, {"COME", 0x48}, {"!", 0xCC}}, {}, false};
    WP = 3;
    QDONESW = 0;
    quest_mark_verb();
    EXPECT_EQ(b49_text(), "NEVER");
    EXPECT_EQ(marked(), "NEVER COME");
  }
  {
    Sentence s{{{"THERE", 0x30}, {"NEVER", 0x30}, {"CAME", 0x04}, {"!", 0xCC}}, {}, false};
    WP = 3;
    QDONESW = 0;
    quest_mark_verb();
    EXPECT_EQ(b49_text(), "NEVER");
    EXPECT_EQ(marked(), "NEVER CAME");
  }
  {  // a later question clause marks without changing B49
    Sentence s{{{"COME", 0x48}, {"!", 0xCC}}, {}, false};
    WP = 1;
    QDONESW = 1;
    quest_mark_verb();
    EXPECT_EQ(word_zero()[B49], 0);
    EXPECT_TRUE(quest(1));
  }
}

TEST(QuestMarkVerb, ReadingChainWithACycleEnds) {
  kt::TraceFile trace;
  Sentence s{{{"COME", 0x48}, {"!", 0xCC}}, {{1, 0x04}}, false};
  A(151)[B55] = 151;
  WP = 1;
  QDONESW = 0;
  quest_mark_verb();
  EXPECT_TRUE(quest(151));
  EXPECT_TRUE(trace.has("question reading chain: walk stopped after 256 steps"));
}

struct FindCase {
  const char* name;
  std::vector<W> words;
  uint8_t entry;
  uint8_t wp;       // where WP is left
  uint8_t noverb;
};

// ctest lists a case by its name.
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

const FindCase kFindCases[] = {
    // A finite verb after an article is taken for a noun; after a comma
    // before the question word, WP goes on to the next comma.
    {"CommaAfterTheVerb",
     {{"X", 0x10}, {",", 0x60}, {"WHICH", 0x7C, 0, 0x7C}, {"THE", 0x3C}, {"RUNS", 0x04, 25, 0x04},
      {"CAME", 0x04, 0, 0x04}, {",", 0x60}, {"Y", 0x10}, {"?", 0xCC}},
     3, 7, 0},
    {"ModalHaveBeenParticiple",
     {{"WHO", 0x7C, 0, 0x7C}, {"CAN", 0x08}, {"HAVE", 0x54}, {"BEEN", 0x88}, {"SEEN", 0x38}, {"?", 0xCC}}, 1, 5,
     0},
    {"ModalAndInfinitiveOfNoRoutine",
     {{"WHO", 0x7C, 0, 0x7C}, {"CAN", 0x08}, {"GO", 0x48}, {"?", 0xCC}}, 1, 2, 0},
    {"BeAndParticiple",
     {{"WHAT", 0x7C, 0, 0x7C}, {"WAS", 0x40, 0, 0x04}, {"BEING", 0x84}, {"DONE", 0x38}, {"?", 0xCC}}, 1, 4, 0},
    {"NoVerbToTheEnd", {{"WHAT", 0x7C, 0, 0x7C}, {"THE", 0x3C}, {"MAN", 0x10}, {"?", 0xCC}}, 1, 5, 1},
    {"AfterACoordinator", {{"AND", 0x64}, {"WHAT", 0x7C, 0, 0x7C}, {"CAME", 0x04, 0, 0x04}, {"?", 0xCC}}, 2, 2, 1},
    {"SubordinatorOfNoThatClass", {{"IF", 0x5C}, {"HE", 0x70}, {"CAME", 0x04, 0, 0x04}, {"?", 0xCC}}, 1, 1, 1},
    {"ThatAfterAPreposition",
     {{"IN", 0x50}, {"THAT", 0x5C, 45}, {"HE", 0x70}, {"CAME", 0x04, 0, 0x04}, {"?", 0xCC}}, 2, 2, 0},
};

class QuestFindVerb : public ::testing::TestWithParam<FindCase> {};

TEST_P(QuestFindVerb, MovesWpToTheInnerVerb) {
  const FindCase& c = GetParam();
  kt::AaBuilder b;
  build(b, c.words);
  WP = c.entry;
  quest_find_verb();
  EXPECT_EQ(WP, c.wp);
  EXPECT_EQ(QNOVERBSW, c.noverb);
}

INSTANTIATE_TEST_SUITE_P(Shapes, QuestFindVerb, ::testing::ValuesIn(kFindCases),
                         [](const ::testing::TestParamInfo<FindCase>& i) { return std::string(i.param.name); });

TEST(QuestFindVerb, CommaAfterTheVerbIsMarkedUsed) {
  Sentence s{{{"X", 0x10}, {",", 0x60}, {"WHICH", 0x7C, 0, 0x7C}, {"CAME", 0x04, 0, 0x04}, {",", 0x60},
              {"Y", 0x10}, {"?", 0xCC}}};
  WP = 3;
  quest_find_verb();
  EXPECT_EQ(WP, 5);
  EXPECT_EQ(A(5)[B40] & 0x40, 0x40);
  EXPECT_EQ(A(2)[B40] & 0x40, 0);
}

struct SubjectCase {
  const char* name;
  std::vector<W> words;  // the subject candidate is word 1
  Setup setup;
  uint8_t found;
  uint8_t head;  // QSUBJWP when found
};

// ctest lists a case by its name.
void PrintTo(const SubjectCase& c, std::ostream* os) { *os << c.name; }

const SubjectCase kSubjectCases[] = {
    {"Pronoun", {{"HE", 0x70}, {"?", 0xCC}}, nullptr, 1, 1},
    {"ArticleAdjectiveNouns", {{"THE", 0x3C}, {"OLD", 0x20}, {"BUS", 0x10}, {"STOP", 0x10}, {"?", 0xCC}}, nullptr,
     1, 4},
    // After an adverb of adjectives, a noun is not the head.
    {"NounAfterAdverbOfAdjectives",
     {{"THE", 0x3C}, {"VERY", 0x30}, {"OLD", 0x20}, {"MAN", 0x10}, {"?", 0xCC}}, [] { A(2)[B131] = B131_ADVADJ; },
     1, 3},
    {"ThatWordAndSingularNoun", {{"THAT", 0x5C, 45}, {"MAN", 0x10}, {"?", 0xCC}}, [] { A(2)[B4] = B4_SINGULAR; },
     1, 2},
    {"ThatWordAndPluralNoun", {{"THAT", 0x5C, 45}, {"MEN", 0x10}, {"?", 0xCC}}, [] { A(2)[B4] = B4_PLURAL; }, 0,
     0},
    {"BareAdjective", {{"BIG", 0x20}, {"?", 0xCC}}, nullptr, 0, 0},
    {"NumberStepped", {{"TEN", 0xA0}, {"?", 0xCC}}, nullptr, 1, 1},
};

class QuestSubjectTest : public ::testing::TestWithParam<SubjectCase> {};

TEST_P(QuestSubjectTest, FindsTheHead) {
  const SubjectCase& c = GetParam();
  kt::AaBuilder b;
  build(b, c.words);
  if (c.setup) c.setup();
  WC = 1;
  quest_subject_test();
  EXPECT_EQ(QSUBJSW, c.found);
  if (c.found) {
    EXPECT_EQ(QSUBJWP, c.head);
  }
  EXPECT_LE(WC, EOS);
}

INSTANTIATE_TEST_SUITE_P(Phrases, QuestSubjectTest, ::testing::ValuesIn(kSubjectCases),
                         [](const ::testing::TestParamInfo<SubjectCase>& i) { return std::string(i.param.name); });

struct NumberCase {
  const char* name;
  uint8_t verb_b2;
  const char* subject;
  uint8_t pos, hm, b4;
  uint8_t next_pos;
  uint8_t agree;
};

// ctest lists a case by its name.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

const NumberCase kNumberCases[] = {
    {"AnyThirdPerson", 0x24, "MEN", 0x10, 0, B4_PLURAL, 0xCC, 1},
    {"SingularVerbSingularNoun", 0x20, "MAN", 0x10, 0, B4_SINGULAR, 0xCC, 1},
    {"SingularVerbPluralNoun", 0x20, "MEN", 0x10, 0, B4_PLURAL, 0xCC, 0},
    {"SingularVerbSWordEndingInS", 0x20, "NEWS", 0x10, 25, B4_SINGULAR, 0xCC, 0},
    {"SingularVerbSWordWithoutS", 0x20, "SHEEP", 0x10, 25, 0, 0xCC, 1},
    {"SingularVerbIngForm", 0x20, "SWIMMING", 0x4C, 0, B4_PLURAL, 0xCC, 1},
    {"PluralVerbPluralNoun", 0x00, "MEN", 0x10, 0, B4_PLURAL, 0xCC, 1},
    {"PluralVerbIngForm", 0x00, "SWIMMING", 0x4C, 0, 0, 0xCC, 0},
    {"PluralVerbSWordEndingInS", 0x00, "RUNS", 0x10, 25, B4_SINGULAR, 0xCC, 1},
    {"PluralVerbSingularNoun", 0x00, "MAN", 0x10, 0, B4_SINGULAR, 0xCC, 0},
    {"PluralVerbCoordinatedSingular", 0x00, "MAN", 0x10, 0, B4_SINGULAR, 0x64, 1},
};

class QuestNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(QuestNumberTest, Agrees) {
  const NumberCase& c = GetParam();
  Sentence s{{{"VERB", 0x40}, {c.subject, c.pos, c.hm}, {"NEXT", c.next_pos}, {"?", 0xCC}}};
  A(1)[B2] = c.verb_b2;
  A(2)[B4] = c.b4;
  CW = 1;
  WC = 2;
  quest_number_test();
  EXPECT_EQ(QAGREESW, c.agree);
}

INSTANTIATE_TEST_SUITE_P(Numbers, QuestNumberTest, ::testing::ValuesIn(kNumberCases),
                         [](const ::testing::TestParamInfo<NumberCase>& i) { return std::string(i.param.name); });

// ---- whole questions through the passes -----------------------------------------

// DO folds into its infinitive (a modal of BPQ other than 8) and prints
// nothing; WHERE is a question adverb.
constexpr char QUESTION_STEMS[] = R"(
entry "?"
  B pos=0xCC class=0xCF
  F sel=0x01 gloss=0 num=1 text="?"
entry "DID"
  B pos=0x08 class=0x0C gn=0x03 pn=0xFC form=0x40
  F sel=0x01 gloss=0 num=1 code=0xC0000002 text="$$$"
entry "DOES"
  B pos=0x08 class=0x0C gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000002 text="$$$"
entry "WILL"
  B pos=0x08 class=0x09 gn=0x03 pn=0xFC form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000000 text="$$$"
entry "WOULD"
  B pos=0x08 class=0x0A gn=0x03 pn=0xFC form=0x40
  F sel=0x01 gloss=0 num=1 code=0xC0000000 text="$$$"
entry "SHE"
  B pos=0x70 class=0x70 gn=0x41 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x41000000 text="ELLA"
entry "HE"
  B pos=0x70 class=0x70 gn=0x81 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="E'L"
entry "IT"
  B pos=0x70 class=0x70 gn=0x01 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="E'L"
entry "BUY"
record
  B pos=0x04 class=0x04 gn=0x03 pn=0xDC form=0x80 hm=1
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="COMPR"
record
  - c6=0x01
  B pos=0x48 class=0x48 hm=1
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="COMPR"
entry "SLEEP"
record
  B pos=0x04 class=0x04 gn=0x03 pn=0xDC form=0x80 hm=1
  F sel=0x01 gloss=0 num=1 code=0xC00000A0 text="DORMIR"
record
  - c6=0x01
  B pos=0x48 class=0x48 hm=1
  F sel=0x01 gloss=0 num=1 code=0xC00000A0 text="DORMIR"
entry "WHERE"
  B pos=0x30 class=0x33
  F sel=0x01 gloss=0 num=1 text="DONDE"
entry "IS"
  B pos=0x40 class=0x40 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000045 text="$$$"
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
entry "CAR"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="COCHE"
entry "DOG"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="PERRO"
)";

// The verb after DO takes DO's tense, after WILL and WOULD the future and the
// conditional they give; WHERE and BE make a question, with DO'NDE and ESTAR.
TEST(EquestSentence, QuestionsPrintTheirSpanish) {
  kt::RealSentence s("equest-questions", {.stem = QUESTION_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  const char* cases[][2] = {
      {"Did she buy the car?", "\xBF" "Ella compro' el coche?"},
      {"Did he sleep?", "\xBF" "E'l durmio'?"},
      {"Does he sleep?", "\xBF" "E'l duerme?"},
      {"Will she buy the car?", "\xBF" "Ella comprara' el coche?"},
      {"Will he sleep?", "\xBF" "E'l dormira'?"},
      {"Would he sleep?", "\xBF" "E'l dormiri'a?"},
      {"Where is the dog?", "\xBF" "Do'nde esta' el perro?"},
      {"Where is it?", "\xBF" "Do'nde esta'?"},
  };
  for (const auto& c : cases) EXPECT_EQ(s.translate(c[0]), c[1]) << c[0];
}

}  // namespace
