// HMRTN056: adverb or preposition for the particles ABOUT, DOWN, UP ...
#include <gtest/gtest.h>

#include "hm_real_sentence.h"
#include "hmframe_fixture.h"
#include "real_sentence.h"

namespace {

using kthm::Case;
using kthm::dot;
using kthm::set;
using kthm::W;

// Checks whether HMRTN056 makes a particle an adverb or a preposition, and by which rule; the step
// path is compared as well because different rules can end in the same reading. The table tests
// give the words, the further readings, an optional hook on CW and the pass, 0 or 1 as in HM2SW.
// Where a test has to look at the request bit or interfere with the run, it sets HM2SW and starts
// the routine itself. The last test translates real sentences with a small dictionary.
const kthm::Routine R056{HMRTN056, 56, "HMRTN056", hmrtn056_label};
constexpr uint8_t ADV = 0x30, PREP = 0x50;

void setadv(uint8_t cw) { A(cw)[B54] |= B54_SETADV; }

const W he{"HE", 0x70};
const W the{"THE", 0x3C};
const W road{"ROAD", 0x10};

TEST(Hmrtn056, TheWordsAfterTheParticleDecide) {
  // The two rows with WALKS DOWN THE ROAD give the same preposition, but with B6_ATRAN on the verb
  // S20 settles it, and without the bit the routine runs on to S33. Only the step path tells them
  // apart.
  kthm::run(R056, {
      {"HE SAT DOWN .: the end after it", {he, {"SAT", 0x04}, {"*DOWN", 0x30}, dot}, ADV,
       {PREP}, nullptr, 1, "S12 U ADVERB"},
      {"HE WALKS DOWN THE ROAD . with a transitive verb",
       {he, {"WALKS", 0x04, 0, 0, set(B6, B6_ATRAN)}, {"*DOWN", 0x30}, the, road}, PREP, {PREP},
       nullptr, 1, "S20 PREPOSITION"},
      {"the same without the verb's bit: the last rule", {he, {"WALKS", 0x04}, {"*DOWN", 0x30}, the, road},
       PREP, {PREP}, nullptr, 1, "S32 S33 PREPOSITION"},
      {"ABOUT after a modal before a BE infinitive",
       {{"IT", 0x70}, {"MAY", 0x08}, {"*ABOUT", 0x50}, {"BE", 0x44}, {"TRUE", 0x20}}, ADV, {ADV},
       nullptr, 1, "S9 ADVERB"},
      {"ABOUT after a modal before a finite verb of a high number: preposition",
       {{"IT", 0x70}, {"MAY", 0x08}, {"*ABOUT", 0x30}, {"RUNS", 0x04, 0x04, 25}}, PREP, {PREP},
       nullptr, 1, "S9 PREPOSITION"},
  });
}

TEST(Hmrtn056, TheAdverbRequest) {
  // In pass 0 S1 grants the request at once; in pass 1 S4 first looks at the words before CW.
  kthm::run(R056, {
      {"first pass: an adverb whatever follows", {he, {"WALKS", 0x04}, {"*DOWN", 0x50}, the, road},
       ADV, {ADV}, setadv, 0, "S1 ADVERB"},
      {"second pass after a finite verb class word: it stands",
       {he, {"WALKS", 0x04}, {"*DOWN", 0x50}, the, road}, ADV, {ADV}, setadv, 1, "S4 ADVERB"},
      {"second pass after a participle after a BE form: it stands",
       {he, {"IS", 0x40}, {"GONE", 0x38}, {"*DOWN", 0x50}, the, road}, ADV, {ADV}, setadv, 1,
       "S4 ADVERB"},
  });
  // After a noun the request is dropped and the later rules decide.
  kt::AaBuilder b;
  uint8_t cw = kthm::build(b, {the, {"MAN", 0x10}, {"*DOWN", 0x30}, the, road}, 56, {PREP});
  setadv(cw);
  // Pass 1 is the one that tests the request: MAN before CW is a noun, so S4 lets the request fall
  // and S33 decides for the preposition.
  HM2SW = 1;
  std::string trace = kthm::run_on(R056, cw);
  EXPECT_FALSE(A(cw)[B54] & B54_SETADV);
  EXPECT_EQ(kthm::last_findhm(trace), PREP);
  EXPECT_TRUE(kt::StepPath::passes("S4 S5 S33 PREPOSITION")) << kt::StepPath::text();
  // The first pass leaves the bit as it is.
  uint8_t again = kthm::build(b, {the, {"MAN", 0x10}, {"*DOWN", 0x30}, the, road}, 56, {PREP});
  setadv(again);
  HM2SW = 0;
  kthm::run_on(R056, again);
  EXPECT_TRUE(A(again)[B54] & B54_SETADV);
}

TEST(Hmrtn056, ACoordinatorAndAWordOfTheListGiveTheWordAfterIt) {
  auto light = [](uint8_t hm) { return W{"LIGHT", 0x10, 0, hm}; };
  // AND after UP leads from S17 to C. With one of these hm numbers on LIGHT, C starts again at S3
  // with the word after LIGHT, the full stop, so S12 sees the sentence end and gives the adverb.
  for (uint8_t hm : {27, 38, 43, 44})
    kthm::check(R056, {"restart at S on the word after the coordinated word",
                       {he, {"SAT", 0x04}, {"*UP", 0x30}, {"AND", 0x64}, light(hm), dot}, ADV,
                       {PREP}, nullptr, 1, "S17 C S3 S4 S5 S12 U ADVERB"});
  // With hm 0 there is no restart and C itself chooses. The reading is the adverb either way, so
  // the path alone shows the difference.
  kthm::check(R056, {"another word after the coordinator: C decides",
                     {he, {"SAT", 0x04}, {"*UP", 0x30}, {"AND", 0x64}, light(0), dot}, ADV,
                     {PREP}, nullptr, 1, "S17 C ADVERB"});
}

TEST(Hmrtn056, AtTheSentenceStart) {
  // Marks CW as a degree word, which lets OVER before HALF become an adverb, as ABOUT does without
  // the mark.
  auto deg = [](uint8_t cw) { A(cw)[B138] = B138_DEG; };
  const W half{"HALF", 0x10};
  const std::vector<W> five_miles{{"5", POS_NUM}, {"MILES", 0x10}};
  auto with = [](W first, std::vector<W> rest) {
    rest.insert(rest.begin(), first);
    return rest;
  };
  kthm::run(R056, {
      {"before an ordinary word", {{"*DOWN", 0x30}, the, road}, PREP, {PREP}, nullptr, 1, "T PREPOSITION"},
      {"before HALF", {{"*OVER", 0x30}, half}, PREP, {PREP}, nullptr, 1, "T PREPOSITION"},
      {"ABOUT before HALF", {{"*ABOUT", 0x30}, half}, ADV, {PREP}, nullptr, 1, "T ADVERB"},
      {"a degree word before HALF", {{"*OVER", 0x50}, half}, ADV, {ADV}, deg, 1, "T ADVERB"},
      {"before a number", with({"*DOWN", 0x30}, five_miles), PREP, {PREP}, nullptr, 1, "S5 T PREPOSITION"},
      {"ABOUT before a number", with({"*ABOUT", 0x50}, five_miles), ADV, {ADV}, nullptr, 1, "S5 ADVERB"},
      // The first and last characters of the next word are compared with Z
      // as bytes: a lower-case word is not an ordinary one.
      {"ABOUT before a word in lower case", {{"*ABOUT", 0x50}, {"xy", 0x10}}, ADV, {ADV}, nullptr, 1,
       "T ADVERB"},
      {"ABOUT before an ordinary word", {{"*ABOUT", 0x30}, the, road}, PREP, {PREP}, nullptr, 1,
       "T PREPOSITION"},
  });
}

TEST(Hmrtn056, AfterANounBeforeANumberAndItsUnit) {
  // CW is OVER, cw + 1 is the number 5 and cw + 2 is MILES, so the category lands on the unit.
  auto mu = [](uint8_t cw) { Set_cat(cw + 2, 0x2802); };
  const std::vector<W> words{{"IT", 0x70}, {"COSTS", 0x04}, {"SUMS", 0x10}, {"*OVER", 0x30},
                             {"5", POS_NUM}, {"MILES", 0x10}};
  // Both rows end as prepositions: without the category S5 decides, with it the routine goes on
  // through S19 to J.
  kthm::run(R056, {
      {"a unit without MU: preposition", words, PREP, {PREP}, nullptr, 1, "S5 PREPOSITION"},
      {"a unit of measure: on to the later rules", words, PREP, {PREP},
       [](uint8_t cw) { Set_cat(cw + 2, 0x2802); }, 1, "S5 S6 S7 S8 S9 S10 S11 S12 S13 S14 S15 S16 S17 S18 S19 J"},
  });
  std::vector<W> about = words;
  // Index 3 is the place of the particle. ABOUT starts as 0x50 and must become the adverb in S5,
  // although the unit has the same category that lets OVER go on.
  about[3] = {"*ABOUT", 0x50};
  kthm::check(R056, {"ABOUT before a unit of measure: adverb", about, ADV, {ADV}, mu, 1, "S5 ADVERB"});
}

TEST(Hmrtn056, InParenthesesAndBetween) {
  const std::vector<W> it_lies{{"IT", 0x70}, {"LIES", 0x04}};
  // Builds IT LIES BETWEEN WHEN AND followed by the given word. WHEN and IF both get 0x5C, so B
  // has to tell them apart by the word itself and not by its part of speech.
  auto between = [&](const char* second) {
    std::vector<W> w = it_lies;
    for (W x : {W{"*BETWEEN", 0x30}, W{"WHEN", 0x5C}, W{"AND", 0x64}, W{second, 0x5C}}) w.push_back(x);
    return w;
  };
  kthm::run(R056, {
      {"alone in parentheses after a preposition",
       {{"GO", 0x04}, {"TO", 0x50}, {"(", 0xD0}, {"*UP", 0x30}, {")", 0xD4}}, PREP, {PREP},
       nullptr, 1, "S7 PREPOSITION"},
      {"alone in parentheses after another word",
       {{"GO", 0x04}, {"(", 0xD0}, {"*UP", 0x50}, {")", 0xD4}}, ADV, {ADV}, nullptr, 1,
       "S7 ADVERB"},
      {"BETWEEN WHEN AND WHEN: the same conjunction after a coordinator", between("WHEN"), PREP,
       {PREP}, nullptr, 1, "S13 B PREPOSITION"},
      {"BETWEEN WHEN AND IF: another conjunction", between("IF"), ADV, {PREP}, nullptr, 1,
       "S13 B ADVERB"},
  });
}

TEST(Hmrtn056, ARestartThatGoesRoundEndsWithoutAChoice) {
  // A hook puts WB back on the coordinator at every restart, so that C
  // finds the same coordinated word again and again.
  kt::AaBuilder b;
  uint8_t cw = kthm::build(b, {he, {"SAT", 0x04}, {"*UP", 0x30}, {"AND", 0x64}, {"LIGHT", 0x10, 0, 38}},
                           56, {PREP});
  HM2SW = 1;
  kt::TraceFile trace;
  CW = cw;
  kt::StepPath::start("HMRTN056", hmrtn056_label);
  // At S3 the hook sets WB to CW + 1, the place of AND, which undoes the step forward made by the
  // restart.
  kt::StepPath::on_label = [](const std::string& l) {
    if (l == "S3") WB = static_cast<uint8_t>(CW + 1);
  };
  HMRTN056();
  // The hook is shared state: left in place, it could move WB in later tests too.
  kt::StepPath::on_label = nullptr;
  kt::StepPath::stop();
  // A limit on the number of steps ends the endless round, with this message in the trace, no
  // reading chosen and the word still open.
  EXPECT_TRUE(trace.has("HMRTN056: step budget spent at")) << trace.text().substr(0, 400);
  EXPECT_EQ(kthm::last_findhm(trace.text()), kthm::NO_CHOICE);
  EXPECT_FALSE(A(cw)[B53] & B53_RESOLVED);
}

// Adds words of the two sentences to COMMON_STEMS. DOWN has two records with hm=56, the adverb
// first, so the preposition in the second sentence cannot come from the order of the readings.
const std::string DOWN_STEMS = kthm::COMMON_STEMS + R"(
entry "SAT"
  B pos=0x04 class=0x04 gn=0x03 pn=0xFC form=0x40
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="SENTO'"
entry "WALKS"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="ANDA"
entry "ROAD"
  B pos=0x10 class=0x10 gn=0x01
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="CAMINO"
entry "DOWN"
record   # adverb
  - ls=0x000010 c6=0x01
  B pos=0x30 class=0x30 hm=56
  F sel=0x01 gloss=0 num=1 text="ABAJO"
record   # preposition
  - ls=0x000011 c6=0x02
  B pos=0x50 class=0x50 hm=56
  F sel=0x01 gloss=0 num=1 text="POR"
)";

TEST(Hmrtn056, RealSentences) {
  kt::RealSentence s("homograph-down", {.stem = DOWN_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  // DOWN is the third word of both sentences, counted from 1. The wrapper ends the test when a
  // fatal assertion fails inside the helper.
  ASSERT_NO_FATAL_FAILURE(kt::check_hm_readings(
      s, "DOWN", {{"He sat down.", 3, ADV}, {"He walks down the road.", 3, PREP}}));
  std::string sat = s.translate("He sat down.");
  EXPECT_NE(sat.find("abajo"), std::string::npos) << sat;
  std::string walks = s.translate("He walks down the road.");
  // Only the absence of the adverb's text is tested; how the preposition is worded is left open.
  EXPECT_EQ(walks.find("abajo"), std::string::npos) << walks;
}

}  // namespace
