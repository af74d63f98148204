// HMRTN032 to HMRTN035: noun, -ING form, adjective, adverb or conjunction
// of a word in -ING.
#include "hm_real_sentence.h"
#include "hm_small_fixture.h"
#include "homograph/ehmrt032.h"
#include "real_sentence.h"

namespace {

using kthms::HANDED_OVER;
using kthms::W;

// The POS values that the four routines choose from. Words in -ING start as 0x4C in most rows, so
// an expected ING can also mean that the reading was confirmed.
constexpr uint8_t NOUN = 0x10, ING = 0x4C, ADJ = 0x20, ADV = 0x30, CONJ = 0x5C;

// IT has 0x74, an object pronoun, while HE has 0x70. The first test depends on that difference.
const W he{"HE", 0x70}, it{"IT", 0x74}, the{"THE", 0x3C}, men{"MEN", 0x10, 0, B4_PLURAL};

// CW starts as the -ING form and changes to the conjunction only when the next word has POS 0x70.
// THE with 0x3C and IT with 0x74 leave it at 0x4C, and the walk makes no difference.
TEST(Hmrtn035, ConjunctionBeforeASubjectPronounOnly) {
  const kthms::Routine r{HMRTN035, 35, {CONJ}, 38};
  const W cw{"*CONSIDERING", ING};
  for (uint8_t walk : {0, 1})
    kthms::run_cases(r, {{"before a subject pronoun", {cw, he}, CONJ, walk},
                        {"before an article", {cw, the, men}, ING, walk},
                        {"before an object pronoun", {cw, it}, ING, walk}});
}

// The adverb needs three things at once: CW at the end, a plural word before it and the TP bit on
// that word. The second group takes away one of them per row, and each time the word goes on to
// routine 33.
TEST(Hmrtn034, AdverbAtTheEndAfterAPluralWithTp) {
  const W cw{"*INSIDE", 0x50};
  // The bit belongs on the word before CW, not on CW itself.
  auto tp = [](uint8_t cw) { A(cw - 1)[B132] |= B132_TP; };
  kthms::run_cases({HMRTN034, 34, {ADV, NOUN, ADJ}, 33},
                  {
                      {"at the end after a plural word with TP", {men, cw}, ADV, 1, tp},
                      {"first walk, CW's own phrase", {men, cw, it}, NOUN, 0,
                       [](uint8_t cw) { A(cw)[B135] = cw; }},
                      {"first walk, the next word in CW's phrase", {men, cw, it}, ADJ, 0},
                  });
  // The last number of the routine description, 33, is the routine that must receive the word when
  // a row expects HANDED_OVER.
  kthms::run_cases({HMRTN034, 34, {ADV, NOUN, ADJ}, 33},
                  {
                      {"a singular word with TP", {{"MAN", 0x10, 0, B4_SINGULAR}, cw}, HANDED_OVER,
                       1, tp},
                      {"a plural word without TP", {men, cw}, HANDED_OVER},
                      {"not at the end", {men, cw, it}, HANDED_OVER, 1, tp},
                  });
}

const W ing{"*SWIMMING", ING};
// The further readings. Together with the -ING form that CW starts with they make three choices.
const std::vector<uint8_t> three_way{NOUN, ADJ};

// The rows are split by result: first the cases that HMRTN033 decides itself, then one group for
// each routine it hands over to. A routine description names one target, so 31, 32 and 38 each
// need their own call.
TEST(Hmrtn033, SettlesTheClearCases) {
  // A closing parenthesis without its opening one ends the search to the left and gives the -ING
  // form. SAW before a noun gives the adjective, but once SAW has B6_AINT the same words give the
  // -ING form.
  kthms::run_cases({HMRTN033, 33, three_way, 31},
                  {
                      {"after an unmatched closing parenthesis", {men, {")", 0xD4}, ing, it}, ING},
                      {"after a subject pronoun", {he, ing, it}, ING},
                      {"after a verb, before a noun", {{"SAW", 0x04}, ing, men}, ADJ},
                      {"after a verb taking AINT", {{"SAW", 0x04}, ing, men}, ING, 1,
                       [](uint8_t cw) { A(cw - 1)[B6] = B6_AINT; }},
                      {"after a verb before a comma and a pronoun", {{"SAW", 0x04}, ing,
                                                                     {",", 0x60}, it},
                       NOUN},
                      {"after an adjective before a finite verb", {{"OLD", 0x20}, ing,
                                                                   {"RAN", 0x04}},
                       NOUN},
                      {"CVB", {he, ing, it}, ING, 1, [](uint8_t cw) { A(cw)[B12] = B12_CVB; }},
                      {"first walk, after a word outside any phrase, before a preposition",
                       {men, ing, {"IN", 0x50}}, NOUN, 0,
                       [](uint8_t cw) { A(cw)[B135] = 7; }},
                  });
  // After BE, between two nouns and at the start of the sentence the word goes to routine 31.
  kthms::run_cases({HMRTN033, 33, three_way, 31},
                  {{"after BE", {{"IS", 0x40}, ing, it}, HANDED_OVER},
                   {"after a noun before a noun", {men, ing, men}, HANDED_OVER},
                   {"at the start", {ing, {"X", 0xCC}}, HANDED_OVER}});
  // MEN before CW is the same as in the group above. With a pronoun instead of a noun after CW,
  // the target changes from 31 to 32.
  kthms::run_cases({HMRTN033, 33, three_way, 32},
                  {{"after a noun before a pronoun", {men, ing, it}, HANDED_OVER}});
  // A closed parenthesis is stepped over: in THE ( MEN ) SWIMMING the word that counts is THE, so
  // the row has the same target as a plain article before CW.
  kthms::run_cases({HMRTN033, 33, three_way, 38},
                  {{"after an article", {the, ing, it}, HANDED_OVER},
                   {"after a matched parenthesis and an article",
                    {the, {"(", 0xD0}, men, {")", 0xD4}, ing, it}, HANDED_OVER}});
}

// BEING is tested apart from other words. HUMAN, PURE or an article before it makes it a noun, and
// after HE it stays the -ING form.
const W being{"*BEING", ING}, ending{"*ENDING", ING};
// The noun is the only further reading, so a row that expects ING checks that the starting reading
// is kept.
const kthms::Routine R032{HMRTN032, 32, {NOUN}, 38};

// Parentheses and quotation marks before CW are stepped over in pairs. THE ( MEN ) ENDING THE is a
// noun because of the first THE; with HE ) before CW no opening mark is found and the -ING form
// stays.
TEST(Hmrtn032, NounOrIngForm) {
  kthms::run_cases(
      R032,
      {
          {"BEING after HUMAN", {{"HUMAN", 0x20}, being, it}, NOUN},
          {"BEING after PURE", {{"PURE", 0x20}, being}, NOUN},
          {"BEING after an article", {the, being, it}, NOUN},
          {"BEING elsewhere", {he, being, it}, ING},
          {"an article before a parenthesis, then an article", {the, {"(", 0xD0}, men,
                                                                 {")", 0xD4}, ending, the},
           NOUN},
          {"an article before a quote, then an article", {the, {"\"", 0xC8}, men, {"\"", 0xC8},
                                                           ending, the},
           NOUN},
          {"an unclosed group before CW, then an article", {he, {")", 0xD4}, ending, the}, ING},
          {"after BY", {{"BY", 0x50}, ending, it}, ING},
          {"before OF", {he, ending, {"OF", 0x50}, men}, NOUN},
          {"at the end after BE", {{"IS", 0x40}, ending}, ING},
          {"at the start at the end", {ending}, NOUN},
          {"a subordinator of kind 18 within five words", {{"IF", 0x5C}, the, ending, men}, ING,
           1, [](uint8_t cw) { A(cw - 2)[B136] = 18; }},
          {"first walk, CW a noun", {he, {"*BEGINNING", NOUN}, it}, NOUN, 0},
          {"first walk, the next word in CW's phrase", {he, ending, it}, ING, 0},
      });
}

// The last step leaves the word with its reading and unresolved unless a
// subordinating conjunction of clause kind 18 stands within five words.
TEST(Hmrtn032, UndecidedAtTheLastStep) {
  // One undecided sentence. Index 0 can mean that no word gets kind 18, since words count from 1.
  struct Row {
    const char* what;
    std::vector<W> words;
    uint8_t kind18_at;  // index of the word given B136 18, or 0
  };
  // In the third sentence IF is word 1 and ENDING word 7, six apart, so its kind 18 is out of
  // reach. In the second, IF is near enough but lacks the kind.
  for (const Row& r : {Row{"no subordinator", {the, ending, men}, 0},
                       Row{"a subordinator of another kind", {{"IF", 0x5C}, the, ending, men}, 0},
                       Row{"kind 18 six words back",
                           {{"IF", 0x5C}, he, he, he, he, the, ending, men}, 1}}) {
    kt::AaBuilder b;
    uint8_t cw = kt46::build(b, r.words, 32, {NOUN});
    // Set after the build, as the index refers to a record that must exist by then.
    if (r.kind18_at) A(r.kind18_at)[B136] = 18;
    HM2SW = 1;
    CW = cw;
    kt::TraceFile trace;
    // Records the labels of the steps taken, from here until the stop after the call.
    kt::StepPath::start("HMRTN032", hmrtn032_label);
    HMRTN032();
    kt::StepPath::stop();
    // An unchanged word alone would not show where the routine gave up. The labels prove that it
    // got as far as the last step and left from there.
    EXPECT_TRUE(kt::StepPath::passes("C2 V1 UNDECIDED")) << r.what << ": " << kt::StepPath::text();
    // The POS must still be 0x4C, the value CW was built with, and not the noun.
    EXPECT_EQ(A(cw)[POS], ING) << r.what;
    EXPECT_FALSE(A(cw)[B53] & B53_RESOLVED) << r.what;
    EXPECT_EQ(trace.text(), "") << r.what;
  }
}

// ---- real sentences ----------------------------------------------------------------------

constexpr const char* CONSIDERING_STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "HE"
  B pos=0x70 class=0x70 gn=0x01 pn=0x04
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="EL"
entry "THE"
  B pos=0x3C class=0x3C
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="EL"
entry "HOUSE"
  B pos=0x10 class=0x10 gn=0x01
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="CASA"
entry "SLEPT"
  B pos=0x04 class=0x04 gn=0x03 pn=0xDC
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="DORMIR"
entry "CONSIDERING"
record   # -ING form
  - ls=0x000010 c6=0x01
  B pos=0x4C class=0x4C hm=35
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="CONSIDERAR"
record   # conjunction
  - ls=0x000011 c6=0x02
  B pos=0x5C class=0x5C hm=35
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="PUESTO QUE"
)";

// Here the word gets its two readings from dictionary entries, both with routine number 35,
// instead of from hand-set records. HE after CONSIDERING has POS 0x70 and gives the conjunction;
// THE has 0x3C and gives the -ING form. CONSIDERING is word 1 in both sentences.
TEST(Hmrtn035, RealSentences) {
  kt::RealSentence s("homograph-considering", {.stem = CONSIDERING_STEMS});
  // Stops the test when the sentence could not be set up, before anything is read from it.
  ASSERT_TRUE(s.ok()) << s.error();
  kt::check_hm_readings(s, "CONSIDERING",
                        {{"Considering he slept.", 1, CONJ}, {"Considering the house.", 1, ING}});
}

}  // namespace
