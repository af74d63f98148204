// HMRTN015, HMRTN018 and HMRTN019: the adverb against a preposition, a
// noun, an adjective or a verb form.
#include "hm041_fixture.h"

namespace {

using kt41::NONE;
using kt41::to;
using kt41::W;

// Exercises three routines that share the adverb as CW's own POS and differ in the further
// readings they choose among. Most tests are tables of sentences, with a POS code, a handover
// to(n) or NONE as the expected result. Two tests follow an adverb request, the B54_SETADV bit,
// from the first walk into the second: it must decide when the surrounding words confirm it and
// disappear otherwise. Those tests look at the records after the routine has returned, so they
// must do so before another sentence is run.
constexpr int NOUN = 0x10, ADJ = 0x20, ADV = 0x30, PREP = 0x50, VERB = 0x04, INF = 0x48;
const kt41::Routine R015{HMRTN015, 15, {0x50, 0x20, 0x04, 0x48}};
// Without a finite-verb reading here, a verb result for routine 18 can only be the infinitive.
const kt41::Routine R018{HMRTN018, 18, {0x10, 0x20, 0x48}};
const kt41::Routine R019{HMRTN019, 19, {0x10, 0x20, 0x04, 0x48}};
const W cw{"*ABOVE", 0x30}, dot{".", 0xCC}, the{"THE", 0x3C}, day{"DAY", 0x10}, quote{"\"", 0xC8};
// The two forms of MEN differ in B4_PLURAL, which several rows use to tell singular from plural.
const W men{"MEN", 0x10}, men_pl{"MEN", 0x10, 0x10, B4_PLURAL}, two{"TWO", POS_NUM};

void setvb(uint8_t w) { A(w)[B54] |= B54_SETVB; }
// Marks CW's own record alone; the bits already in B54 are kept. setadv_chain below covers the
// other readings as well.
void setadv(uint8_t w) { A(w)[B54] |= B54_SETADV; }
// The request as the first walk leaves it: on CW and on each of its readings.
void setadv_chain(uint8_t w) {
  // B55 links a reading to the next one, and 0 ends the chain.
  for (unsigned r = w; r; r = A(r)[B55]) A(r)[B54] |= B54_SETADV;
}
// True as soon as one record in the chain, CW's own included, still carries the request. A false
// result therefore proves that the whole chain is clear.
bool setadv_left(uint8_t w) {
  for (unsigned r = w; r; r = A(r)[B55])
    if (A(r)[B54] & B54_SETADV) return true;
  return false;
}

TEST(Hmrtn015, FirstWalkByRequestsElseTheFullTests) {
  // Without a request, routine 15 already applies its word tests in the first walk. Routines 18
  // and 19 instead give the adjective there when CW is in no phrase.
  std::vector<kt41::Case> cases{
      {"a verb request: routine 1", {cw, the, day}, to(1), 0, setvb},
      {"an adverb request", {cw, the, day}, ADV, 0, setadv},
      {"no request, first before an article: the preposition", {cw, the, day}, PREP, 0},
      {"no request, after an adjective: routine 57", {{"BIG", 0x20}, cw, dot}, to(57), 0},
  };
  kt41::run_cases(R015, cases);
}

TEST(Hmrtn015, AtTheSentenceStartByTheWordAfter) {
  // A plural noun after CW is not enough for the adjective: ABOVE MEN LEFT gives it, but an
  // article after MEN turns the result back into the preposition. The last row shows that a comma
  // before CW counts as a start.
  std::vector<kt41::Case> cases{
      {"an article", {cw, the, day}, PREP},
      {"a number", {cw, two, day}, PREP},
      {"a singular noun", {cw, day, dot}, PREP},
      {"a plural noun, no article after it: the adjective", {cw, men_pl, {"LEFT", 0x04}}, ADJ},
      {"a plural noun, an article after it", {cw, men_pl, the, day}, PREP},
      {"after a comma the same", {{"SO", 0x30}, {",", 0x60}, cw, men_pl, dot}, ADJ},
  };
  kt41::run_cases(R015, cases);
}

TEST(Hmrtn015, ByTheWordsAround) {
  const W saw{"SAW", 0x04, 0x04}, and_{"AND", 0x64};
  // For a plural noun before CW, a verb found on either side gives the preposition, and none gives
  // the verb. SAW MEN ABOVE finds SAW on the left, but WHO between them ends that scan. MEN ABOVE
  // THE DAY LEFT finds LEFT on the right, but IF in front of it ends that scan too. WORK after an
  // article counts as such a verb although its POS is a noun, as it carries routine number 3.
  std::vector<kt41::Case> cases{
      {"after a modal: routine 2", {{"CAN", 0x08}, cw, dot}, to(2)},
      {"after TO: the infinitive", {{"TO", 0xA8}, cw, dot}, INF},
      {"after a subject pronoun: the verb", {{"HE", 0x70}, cw, dot}, VERB},
      {"a modal before the subject, a verb after CW: the adverb", {{"CAN", 0x08}, {"HE", 0x70}, cw, {"GO", 0x48}},
       ADV},
      {"a modal before the subject, no verb after CW: the infinitive", {{"CAN", 0x08}, {"HE", 0x70}, cw, the, day},
       INF},
      {"after a participle before an article: the preposition", {{"HAS", 0x54}, {"GONE", 0x38}, cw, the, day},
       PREP},
      {"after a participle before the end: the adverb", {{"HAS", 0x54}, {"GONE", 0x38}, cw, dot}, ADV},
      {"after AND, a preposition before it: the preposition", {{"IN", 0x50}, and_, cw, day}, PREP},
      {"after a quotation mark: routine 68", {quote, cw, dot}, to(68)},
      {"a singular noun before an article", {men, cw, the, day}, PREP},
      {"a plural noun, nothing after: the verb", {the, men_pl, cw, the, day, dot}, VERB},
      {"a plural noun, a verb before it", {saw, men_pl, cw, the, day}, PREP},
      {"a plural noun, a verb before it beyond a clause end", {saw, {"WHO", 0x7C}, men_pl, cw, the, day}, VERB},
      {"a plural noun, a verb after", {men_pl, cw, the, day, {"LEFT", 0x04, 0x04}}, PREP},
      {"a plural noun, a conjunction after", {men_pl, cw, the, day, {"IF", 0x5C}, {"LEFT", 0x04, 0x04}}, VERB},
      {"a plural noun, a noun-or-verb word after an article",
       {men_pl, cw, the, {"WORK", 0x10, 0, 0, 3}, dot}, PREP},
      {"a noun before the end: the adverb", {men, cw, dot}, ADV},
      {"a noun before a preposition: the adverb", {men, cw, {"IN", 0x50}, day}, ADV},
      {"a noun before AND and a preposition", {men, cw, and_, {"IN", 0x50}, day}, PREP},
      {"a noun before AND and an adverb: routine 9", {men, cw, and_, {"THEN", 0x30}, dot}, to(9)},
      {"a noun before an adverb: routine 57", {men, cw, {"NOW", 0x30}, dot}, to(57)},
      {"a question word: routine 68", {men, cw, dot}, to(68), 1, [](uint8_t w) { A(w)[B50] = B50_QUEST; }},
  };
  kt41::run_cases(R015, cases);
}

TEST(Hmrtn015And019, AnUnconfirmedAdverbRequestIsClearedAndTheTestsGoOn) {
  // Receives CW's position from outcome, so that its record can be inspected after the run.
  uint8_t at = 0;
  // Confirmed after a participle that no noun precedes (adverbs passed).
  kt41::Case confirmed{"", {{"HAS", 0x54}, {"NOT", 0x30}, {"GONE", 0x38}, cw, the, day}, 0, 1, setadv};
  EXPECT_EQ(kt41::outcome(R015, confirmed, &at), ADV);
  kt41::Case plain = confirmed;
  // The same sentence without the request gives the preposition, which proves that the request
  // produced the adverb above.
  plain.setup = nullptr;
  EXPECT_EQ(kt41::outcome(R015, plain), PREP);
  // A noun before the participle: the request goes, the tests decide.
  kt41::Case noun_first{"", {{"MEN", 0x10}, {"GONE", 0x38}, cw, the, day}, 0, 1, setadv};
  EXPECT_EQ(kt41::outcome(R015, noun_first), PREP);
  kt41::Case adjective{"", {{"BIG", 0x20}, cw, dot}, 0, 1, setadv};
  // Routine 57 is also the result for this sentence without a request, so a request that fails
  // leaves no trace in the choice.
  EXPECT_EQ(kt41::outcome(R015, adjective, &at), to(57));
  EXPECT_FALSE(A(at)[B54] & B54_SETADV) << "routine 15";
  kt41::Case quoted{"", {quote, cw, {"NOW", 0x30}, dot}, 0, 1, setadv};
  EXPECT_EQ(kt41::outcome(R019, quoted, &at), NONE);
  EXPECT_FALSE(A(at)[B54] & B54_SETADV) << "routine 19";
  // The verb before CW confirms the request here. Without one, a verb before CW sends the word to
  // routine 68 in the table for routine 19.
  kt41::Case after_verb{"", {{"WENT", 0x04}, cw, dot}, 0, 1, setadv};
  EXPECT_EQ(kt41::outcome(R019, after_verb), ADV);
}

// A request the words around CW do not confirm goes from every reading of
// CW: the reading that is chosen afterwards takes CW's place without it.
TEST(Hmrtn015And019, AnUnconfirmedRequestLeavesNoReadingOfCw) {
  uint8_t at = 0;
  // Marking the whole chain matters because the chosen reading replaces CW's record. If the
  // routine cleared just CW's own bit, the preposition reading would bring the request back with
  // it. The test above cannot show this, since setadv marks one record.
  kt41::Case noun_first{"", {{"MEN", 0x10}, {"GONE", 0x38}, cw, the, day}, 0, 1, setadv_chain};
  EXPECT_EQ(kt41::outcome(R015, noun_first, &at), PREP);
  EXPECT_FALSE(setadv_left(at)) << "routine 15, the preposition chosen";
  kt41::Case quoted{"", {quote, cw, {"NOW", 0x30}, dot}, 0, 1, setadv_chain};
  // No reading is chosen here, yet the chain must still be cleared; otherwise a later choice could
  // bring the request back.
  EXPECT_EQ(kt41::outcome(R019, quoted, &at), NONE);
  EXPECT_FALSE(setadv_left(at)) << "routine 19, no choice";
  // A confirmed request stays.
  kt41::Case confirmed{"", {{"HAS", 0x54}, {"NOT", 0x30}, {"GONE", 0x38}, cw, the, day}, 0, 1,
                       setadv_chain};
  // Guards the other side: a routine that cleared every request regardless would pass the two
  // checks above and fail here.
  EXPECT_EQ(kt41::outcome(R015, confirmed, &at), ADV);
  EXPECT_TRUE(setadv_left(at));
}

TEST(Hmrtn018, ByTheWordBefore) {
  // The first five rows use the same words, THE ABOVE DAY, so their different results come from
  // the walk and the marks alone. A question mark on the word after CW gives the noun, while one
  // on CW itself leads to routine 52. After BE, a noun or the end gives the adjective, and a
  // preposition or another adverb gives the adverb.
  std::vector<kt41::Case> cases{
      {"first walk, in no phrase: the adjective", {the, cw, day}, ADJ, 0},
      {"first walk, CW numbers its phrase: the noun", {the, cw, day}, NOUN, 0,
       [](uint8_t w) { A(w)[B135] = w; }},
      {"a verb mark: the infinitive", {the, cw, day}, INF, 1, [](uint8_t w) { A(w)[B12] = B12_CVB; }},
      {"a question word after CW: the noun", {the, cw, day}, NOUN, 1,
       [](uint8_t w) { A(w + 1)[B50] = B50_QUEST; }},
      {"CW a question word: routine 52", {the, cw, day}, to(52), 1, [](uint8_t w) { A(w)[B50] = B50_QUEST; }},
      {"after a noun", {men, cw, day}, ADV},
      {"after BE, before a noun", {{"IS", 0x40}, cw, day}, ADJ},
      {"after BE, at the end", {{"IS", 0x40}, cw, dot}, ADJ},
      {"after BE, before a preposition", {{"IS", 0x40}, cw, {"IN", 0x50}, day}, ADV},
      {"after BE, before an adverb", {{"IS", 0x40}, cw, {"NOW", 0x30}, dot}, ADV},
      {"after a modal, before an article", {{"CAN", 0x08}, cw, the, day}, INF},
      {"after a modal, before an infinitive", {{"CAN", 0x08}, cw, {"GO", 0x48}, dot}, ADV},
      {"after a modal, before an adjective", {{"CAN", 0x08}, cw, {"BIG", 0x20}, dot}, ADJ},
      {"after a preposition", {{"IN", 0x50}, cw, dot}, ADJ},
      {"after IF, before a verb", {{"IF", 0x5C}, cw, {"WENT", 0x04, 0x04}, dot}, ADV},
      {"after IF, before a noun", {{"IF", 0x5C}, cw, day, dot}, ADJ},
      {"after a comma: routine 52", {{"SO", 0x30}, {",", 0x60}, cw, dot}, to(52)},
      {"after a verb, before a noun", {{"SAW", 0x04}, cw, day}, ADJ},
      {"after a verb, before the end", {{"SAW", 0x04}, cw, dot}, ADV},
      {"after an article: routine 52", {the, cw, dot}, to(52)},
      {"after a quotation mark", {quote, cw, dot}, ADV},
  };
  kt41::run_cases(R018, cases);
}

TEST(Hmrtn019, ByTheWordsBeforeAndThePairPattern) {
  // fast2 is CW's word again without the asterisk, as the pair pattern needs CW's text to recur.
  const W fast{"*FAST", 0x30}, and_{"AND", 0x64}, quick{"QUICK", 0x20}, fast2{"FAST", 0x30};
  // The pair pattern is CW, AND, an adjective, CW's word again and a noun: FAST AND QUICK FAST
  // CARS. Dropping CARS, or putting SLOW in place of the second FAST, leaves CW undecided. The
  // quotation mark in front settles nothing by itself, so other words decide: with CAN before it
  // the result is the infinitive, with HE the verb.
  std::vector<kt41::Case> cases{
      {"first walk, a verb request: routine 1", {the, fast, day}, to(1), 0, setvb},
      {"first walk, an adverb request", {the, fast, day}, ADV, 0, setadv},
      {"first walk, in no phrase: the adjective", {the, fast, day}, ADJ, 0},
      {"the pair pattern", {quote, fast, and_, quick, fast2, {"CARS", 0x10}, dot}, ADJ},
      {"the pair pattern without the noun", {quote, fast, and_, quick, fast2, dot}, NONE},
      {"the pattern with another word again", {quote, fast, and_, quick, {"SLOW", 0x20}, {"CARS", 0x10}},
       NONE},
      {"after a verb: routine 68", {{"RUNS", 0x04, 0x04}, fast, dot}, to(68)},
      {"after TO: the infinitive", {{"TO", 0xA8}, fast, dot}, INF},
      {"after a number", {two, fast, dot}, ADJ},
      {"after a preposition: routine 71", {{"IN", 0x50}, fast, dot}, to(71)},
      {"after an article: routine 38", {the, fast, dot}, to(38)},
      {"a modal two words back: the infinitive", {{"CAN", 0x08}, quote, fast, dot}, INF},
      {"a subject pronoun two words back: the verb", {{"HE", 0x70}, quote, fast, dot}, VERB},
      {"after an object pronoun: routine 68", {{"SAW", 0x04}, {"HIM", 0x74}, fast, dot}, to(68)},
      {"after an adverb: routine 15", {quote, {"VERY", 0x30}, fast, dot}, to(15)},
      {"after a comma, an adjective before it", {quote, quick, {",", 0x60}, fast, dot}, ADJ},
      {"after a comma, an article after CW: routine 15", {quote, {"SO", 0x30}, {",", 0x60}, fast, the, day},
       to(15)},
      {"an unnamed word before, a number after: routine 15", {quote, fast, two, day}, to(15)},
      {"an unnamed word before, an adverb after: undecided", {quote, fast, {"NOW", 0x30}, dot}, NONE},
      {"a question word: routine 39", {quote, fast, dot}, to(39), 1, [](uint8_t w) { A(w)[B50] = B50_QUEST; }},
  };
  kt41::run_cases(R019, cases);
}

}  // namespace
