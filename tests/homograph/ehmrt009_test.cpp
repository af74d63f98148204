// HMRTN009: adverb, adjective or verb form for degree and direction words.
#include "homograph/ehmrt009.h"

#include "hm041_fixture.h"
#include "hm_real_sentence.h"
#include "real_sentence.h"

namespace {

using kt41::NONE;
using kt41::to;
using kt41::W;

constexpr int ADJ = 0x20, ADV = 0x30, VERB = 0x04, INF = 0x48;
// CW starts as an adjective in these cases, so the adverb, the finite verb and the infinitive are
// the alternatives.
const kt41::Routine R009{HMRTN009, 9, {0x30, 0x04, 0x48}};
const W dot{".", 0xCC}, the{"THE", 0x3C}, road{"ROAD", 0x10}, mark{"$$", 0xE4}, quote{"\"", 0xC8};
// EVEN, FURTHER and LAST have rows of their own because the routine treats them by spelling. FAST
// serves for the rows that depend on the neighbours and not on the word itself.
const W even{"*EVEN", 0x20}, fast{"*FAST", 0x20}, further{"*FURTHER", 0x20}, last{"*LAST", 0x20};

// The neighbours have no say in the first walk. THE FAST ROAD goes to routine 1 under SETVB and
// becomes an adverb under SETADV, and RAN FAST stays an adjective without a request, although a
// verb precedes it.
TEST(Hmrtn009, FirstWalkByTheRequestsAlone) {
  std::vector<kt41::Case> cases{
      {"a verb request: routine 1", {the, fast, road}, to(1), 0, [](uint8_t w) { A(w)[B54] = B54_SETVB; }},
      {"an adverb request", {the, fast, road}, ADV, 0, [](uint8_t w) { A(w)[B54] = B54_SETADV; }},
      {"no request: the adjective", {{"RAN", 0x04, 0x04}, fast, dot}, ADJ, 0},
  };
  kt41::run_cases(R009, cases);
  char saved = document_type;
  document_type = 'L';
  kt41::run_cases(R009, {{"a lexicon run: the adjective", {{"RAN", 0x04, 0x04}, fast, dot}, ADJ}});
  // The global is restored so that the tests after this one do not run as lexicon runs.
  document_type = saved;
}

TEST(Hmrtn009, SecondWalk) {
  const W ran{"RAN", 0x04, 0x04}, open{"(", 0xD0}, close{")", 0xD4}, cars{"CARS", 0x10};
  // The fifth member is the word's own routine number. DONE with 20 counts as an -ED form, so
  // FURTHER ROAD DONE goes to routine 2, while RUNS with 7 counts as another verb and LAST ROAD
  // RUNS gives the adverb.
  const W works{"WORKS", 0x10, 0x10, B4_PLURAL}, done{"DONE", 0x04, 0x04, 0, 20}, runs{"RUNS", 0x04, 0x04, 0, 7};
  // The word after CW is looked for beyond a closed parenthesis: FAST ( X ) CARS is decided by
  // CARS and gives the adjective. Without the closing one the scan runs to the end of the sentence
  // and nothing is decided.
  std::vector<kt41::Case> cases{
      {"EVEN MORE", {ran, even, {"MORE", 0x30}, dot}, ADV},
      {"EVEN LESS", {the, even, {"LESS", 0x30}, dot}, ADV},
      {"EVEN after an article", {the, even, road, dot}, ADJ},
      {"EVEN THE after a verb", {ran, even, the, road}, ADV},
      {"FURTHER over a run of nouns to a plural one", {mark, further, road, works, dot}, ADJ},
      {"FURTHER over nouns and -ED forms to the end: routine 2", {mark, further, road, done, dot}, to(2)},
      {"LAST over a noun to another verb: the adverb", {mark, last, road, runs, dot}, ADV},
      {"LAST over a noun to one of MS", {mark, last, road, {"TIME", 0x10}, dot}, ADJ, 1,
       [](uint8_t w) { A(w + 2)[B11] = B11_MS; }},
      {"LAST before an article: the verb", {mark, last, the, road}, VERB},
      {"FURTHER THE at the start, a verb later: the adverb", {further, the, road, {"IS", 0x04, 0x04}}, ADV},
      {"FURTHER THE at the start, no verb: the verb", {further, the, road, dot}, VERB},
      {"a closed parenthesis after CW: the word after it decides", {quote, fast, open, {"X", 0x30}, close, cars},
       ADJ},
      {"an unclosed parenthesis after CW: the end pseudo-word decides", {quote, fast, open, {"X", 0x30}, cars},
       NONE},
      {"after a modal: the infinitive", {{"CAN", 0x08}, fast, dot}, INF},
      {"after a number: routine 57", {{"TWO", POS_NUM}, fast, dot}, to(57)},
      {"after a word no step names, before an adverb: undecided", {quote, fast, {"NOW", 0x30}, dot}, NONE},
      {"after HE: the adverb", {{"HE", 0x70}, fast, dot}, ADV},
  };
  kt41::run_cases(R009, cases);
}

// A noun before CW, the end after it: the verb reading without ATRAN goes
// on into the adverb tests, whose backward scan ends at the sentence start.
TEST(Hmrtn009, Step19FallsIntoStep20) {
  kt::StepPath::start("HMRTN009", hmrtn009_label);
  // The expected value in the case is left at 0, because outcome()'s result is compared directly
  // below. The same case is run twice, the second time with a setup added.
  kt41::Case c{"", {{"MEN", 0x10}, fast, dot}, 0};
  EXPECT_EQ(kt41::outcome(R009, c), VERB);
  kt::StepPath::stop();
  EXPECT_TRUE(kt::StepPath::passes("S15 S19 S20 S21 VERB")) << kt::StepPath::text();
  c.setup = [](uint8_t w) {
    // The mark belongs on the verb reading and not on CW's adjective, so the setup searches CW's
    // readings for the one whose POS is 0x04.
    uint8_t v = hm::first_reading(w, [](unsigned r) { return A(r)[POS] == 0x04; });
    A(v)[B6] |= B6_ATRAN;
  };
  // Recording is started anew so that S20 and S21 from the first run cannot appear in the second
  // path.
  kt::StepPath::start("HMRTN009", hmrtn009_label);
  // ATRAN on the verb reading turns the result round: S19 now ends on the adverb instead of going
  // on to S20.
  EXPECT_EQ(kt41::outcome(R009, c), ADV);
  kt::StepPath::stop();
  EXPECT_TRUE(kt::StepPath::passes("S19 ADV")) << kt::StepPath::text();
}

// Both EVEN records carry hm=9, which brings the word to this routine. The sentences below need
// one record each.
constexpr const char* STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "HE"
  B pos=0x70 class=0x70 gn=0x01 pn=0x24
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="EL"
entry "WORKS"
  B pos=0x04 class=0x04 gn=0x03 pn=0xFC form=0x40
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="TRABAJAR"
entry "MORE"
  B pos=0x30 class=0x30
  F sel=0x01 gloss=0 num=1 text="MAS"
entry "THE"
  B pos=0x3C class=0x3C
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="EL"
entry "ROAD"
  B pos=0x10 class=0x10 gn=0x01
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="CAMINO"
entry "EVEN"
record   # adjective
  - ls=0x000010 c6=0x01
  B pos=0x20 class=0x20 hm=9
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="LLANO"
record   # adverb
  - ls=0x000011 c6=0x02
  B pos=0x30 class=0x30 hm=9
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="AUN"
)";

TEST(Hmrtn009, RealSentencesEvenMoreAndTheEvenRoad) {
  kt::RealSentence s("homograph-even-9", {.stem = STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  // EVEN is word 3 in the first sentence, where MORE after it gives the adverb, and word 2 in the
  // second, where the article before it leaves the adjective.
  kt::check_hm_readings(s, "EVEN", {{"He works even more.", 3, ADV}, {"The even road.", 2, ADJ}});
}

}  // namespace
