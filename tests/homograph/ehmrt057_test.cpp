// HMRTN057: adverb or adjective for degree, order and manner words.
#include <gtest/gtest.h>

#include "hmframe_fixture.h"

namespace {

using kthm::Case;
using kthm::set;
using kthm::W;

const kthm::Routine R057{HMRTN057, 57, "HMRTN057", hmrtn057_label};
constexpr uint8_t ADJ = 0x20, ADV = 0x30;

const W the{"THE", 0x3C};
const W it{"IT", 0x74};
W governing(const char* verb) { return {verb, 0x04, 0, 0, set(B7, B7_GOA)}; }

TEST(Hmrtn057, TheFirstPassDecidesAtOnce) {
  auto setadv = [](uint8_t cw) { A(cw)[B54] |= B54_SETADV; };
  kthm::run(R057, {
      {"an adjective", {{"HE", 0x70}, {"CAN", 0x08}, {"*ONLY", 0x30}}, ADJ, {ADJ}, nullptr, 0,
       "S1 ADJECTIVE DONE"},
      {"an adverb for the request", {the, {"*ONLY", 0x20}, {"MAN", 0x10}}, ADV, {ADV}, setadv, 0,
       "S1 ADVERB DONE"},
  });
}

TEST(Hmrtn057, OnlyVeryAndTheGoverningVerb) {
  kthm::run(R057, {
      {"ONLY after THE", {the, {"*ONLY", 0x30}, {"MAN", 0x10}}, ADJ, {ADJ}, nullptr, 1, "Q1 ADJECTIVE"},
      {"ONLY after CAN", {{"HE", 0x70}, {"CAN", 0x08}, {"*ONLY", 0x20}, {"SWIM", 0x48}}, ADV, {ADV},
       nullptr, 1, "Q1 ADVERB"},
      {"VERY in the main analysis", {{"*VERY", 0x20}, {"GOOD", 0x20}}, ADV, {ADV}, nullptr, 1,
       "S10 B ADVERB"},
      {"CLOCKWISE after TURN", {governing("TURN"), it, {"*CLOCKWISE", 0x20}}, ADV, {ADV}, nullptr,
       1, "S14 D ADVERB"},
      {"CLOCKWISE after another governing verb", {governing("PUT"), it, {"*CLOCKWISE", 0x30}}, ADJ,
       {ADJ}, nullptr, 1, "S14 D ADJECTIVE"},
      {"an LY word after a governing verb before a noun",
       {governing("CALL"), it, {"*FRIENDLY", 0x30}, {"NAMES", 0x10}}, ADJ, {ADJ}, nullptr, 1,
       "D ADJECTIVE"},
      {"the same before anything else", {governing("CALL"), it, {"*FRIENDLY", 0x20}}, ADV, {ADV},
       nullptr, 1, "D ADVERB"},
  });
}

TEST(Hmrtn057, BeforeANumber) {
  auto advnum = [](uint8_t cw) { A(cw)[B131] = B131_ADVNUM; };
  kthm::run(R057, {
      {"an article before it", {the, {"*FIRST", 0x30}, {"5", POS_NUM}}, ADJ, {ADJ}, nullptr, 1,
       "S8 ADJECTIVE"},
      {"ONLY goes to its own test before the number's", {{"HE", 0x70}, {"*ONLY", 0x20}, {"5", POS_NUM}},
       ADV, {ADV}, advnum, 1, "S7 Q1 ADVERB"},
      {"ALMOST with the number-adverb bit", {{"IT", 0x70}, {"*ALMOST", 0x20}, {"5", POS_NUM}}, ADV,
       {ADV}, advnum, 1, "S8 ADVERB"},
  });
}

TEST(Hmrtn057, AListOfDegreeWords) {
  // FIRST, SECOND AND LAST: the walk steps over SECOND to the coordinator
  // and then judges by the word after LAST.
  kthm::check(R057, {"a list ends in a coordinator",
                     {{"THEY", 0x70}, {"AND", 0x64}, {"*FIRST", 0x30}, {",", 0x60},
                      {"SECOND", 0x20, 0, 57}, {",", 0x60}, {"AND", 0x64}, {"LAST", 0x20, 0, 57},
                      {"ONES", 0x10}},
                     ADJ, {ADJ}, nullptr, 1, "B K K B7 B8 B9 ADJECTIVE"});
}

// B12: after a comma, an adjective reading of WC before a noun-class word:
// the word after WC is searched, whether the adjective is WC's current
// reading or a further one, never the record that happens to follow a
// further reading in the homograph area.
TEST(Hmrtn057, AnAdjectiveAfterACommaIsJudgedByTheWordAfterIt) {
  struct Row {
    const char* what;
    uint8_t after_wc;      // BPQ of the word after WC
    uint8_t next_reading;  // BPQ of the reading stored after WC's adjective reading
    int findhm;
  } rows[] = {{"a noun after WC", 0x10, 0x30, ADJ},
              {"no noun after WC, a noun reading of another word stored next", 0x04, 0x10, ADV}};
  for (const Row& r : rows) {
    kt::AaBuilder b;
    b.word("HE", 0x70);
    b.word("RUNS", 0x04, 0x04);
    uint8_t cw = b.word("FAST", 0x30);
    A(cw)[HMNUM] = 57;
    A(b.reading(cw, ADJ))[BPQ] = ADJ;
    b.word(",", 0x60);
    uint8_t wc = b.word("CLEAN", 0x04);
    b.word("CARS", 0x10, r.after_wc);
    uint8_t later = b.word("TODAY", 0x30);
    A(b.reading(wc, 0x20))[BPQ] = 0x20;
    A(b.reading(later, 0x10))[BPQ] = r.next_reading;
    b.word(".", 0xCC);
    b.finish();
    HM2SW = 1;
    kt::StepPath::labels.clear();
    std::string trace = kthm::run_on(R057, cw);
    EXPECT_EQ(kthm::last_findhm(trace), r.findhm) << r.what << "\n  path: " << kt::StepPath::text();
    EXPECT_TRUE(kt::StepPath::passes("B10 B12")) << r.what << "\n  path: " << kt::StepPath::text();
  }
}

TEST(Hmrtn057, NoAdjectiveOrAdverbReadingLeavesTheWordOpen) {
  auto reading = [](uint8_t p) { return std::vector<uint8_t>{p}; };
  kthm::run(R057, {
      {"the chain has neither", {{"*SOMEWHAT", 0x10}, {"EACH", 0x28}}, kthm::NO_CHOICE,
       reading(0x24), nullptr, 1, "P CHAIN DONE"},
      {"the chain's adverb", {{"*SOMEWHAT", 0x10}, {"EACH", 0x28}}, ADV, reading(0x30), nullptr, 1,
       "P CHAIN ADVERB"},
  });
}

TEST(Hmrtn057, AnAdverbBeforeMovesWaLeftAndRestarts) {
  // After two adverbs and a BE form: G moves WA left each time and
  // restarts at A4, until the BE form sends the word to the main analysis.
  kthm::check(R057, {"two adverbs before CW",
                     {{"HE", 0x70}, {"IS", 0x40}, {"NOT", 0x30}, {"SO", 0x30}, {"*MUCH", 0x20},
                      {"BIGGER", 0x20, 0x21}},
                     ADJ, {ADJ}, nullptr, 1, "G S6 G S6 S13 B B7 B8 B9 P P1 P2 ADJECTIVE"});
}

}  // namespace
