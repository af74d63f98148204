// HMRTN005: noun, adjective or verb.
#include "homograph/ehmrt005.h"

#include "hm041_fixture.h"

namespace {

using kt41::NONE;
using kt41::to;
using kt41::W;

constexpr int NOUN = 0x10, ADJ = 0x20, VERB = 0x04, INF = 0x48;
const kt41::Routine R005{HMRTN005, 5, {0x20, 0x04, 0x48}};
const W cw{"*DOUBLE", 0x10}, dot{".", 0xCC}, the{"THE", 0x3C}, she{"SHE", 0x70}, cost{"COST", 0x10};
const W prices{"PRICES", 0x10, 0x10, B4_PLURAL};

struct PathCase {
  kt41::Case c;
  const char* path;
};

void run_paths(const std::vector<PathCase>& cases) {
  for (const PathCase& p : cases) {
    kt::StepPath::start("HMRTN005", hmrtn005_label);
    int got = kt41::outcome(R005, p.c);
    kt::StepPath::stop();
    EXPECT_EQ(got, p.c.after) << p.c.what << ": got " << kt41::shown(got) << ", " << kt::StepPath::text();
    EXPECT_TRUE(kt::StepPath::passes(p.path)) << p.c.what << ": " << kt::StepPath::text();
  }
}

TEST(Hmrtn005, FirstWalk) {
  std::vector<kt41::Case> cases{
      {"a verb request: routine 1", {the, cw, cost}, to(1), 0, [](uint8_t w) { A(w)[B54] = B54_SETVB; }},
      {"opening a phrase before a preposition: the noun", {the, cw, {"OF", 0x50}, cost}, NOUN, 0,
       [](uint8_t w) { A(w)[B135] = 4; }},
      {"opening a phrase before a noun: the adjective", {the, cw, cost}, ADJ, 0,
       [](uint8_t w) { A(w)[B135] = 4; }},
      {"in no phrase: the adjective", {the, cw, cost}, ADJ, 0},
  };
  kt41::run_cases(R005, cases);
  char saved = document_type;
  document_type = 'L';
  kt41::run_cases(R005, {{"a lexicon run: routine 38", {the, cw, cost}, to(38)}});
  document_type = saved;
}

TEST(Hmrtn005, ByTheWordBefore) {
  std::vector<kt41::Case> cases{
      {"after a modal beginning SH: routine 3", {{"WE", 0x70}, {"SHOULD", 0x08}, cw, dot}, to(3)},
      {"after another modal: the infinitive", {{"WE", 0x70}, {"CAN", 0x08}, cw, dot}, INF},
      {"after TO: the infinitive", {{"TO", 0xA8}, cw, dot}, INF},
      {"after a subject pronoun: the verb", {she, cw, dot}, VERB},
      {"after an object pronoun: the adjective", {{"SAW", 0x04}, {"HIM", 0x74}, cw, dot}, ADJ},
      {"after an adjective: routine 38", {{"BIG", 0x20}, cw, dot}, to(38)},
      {"after an article before the end: the noun", {the, cw, dot}, NOUN},
      {"DOUBLE before an article after a singular noun: the adjective", {{"PRICE", 0x10}, cw, the, cost}, ADJ},
      {"DOUBLE after a plural noun after a conjunction: the verb", {{"IF", 0x5C}, prices, cw, the, cost}, VERB},
      {"DOUBLE after a plural noun after a verb: the adjective", {{"SAW", 0x04, 0x04}, prices, cw, the, cost}, ADJ},
      {"another word before an article: routine 3", {{"IF", 0x5C}, prices, {"*TRIPLE", 0x10}, the, cost}, to(3)},
      {"an unmatched closing parenthesis before WA: undecided", {{")", 0xD4}, {"MEN", 0x10}, cw, dot}, NONE},
      {"a matched parenthesis before WA is passed", {{"(", 0xD0}, {"X", 0x30}, {")", 0xD4}, {"MEN", 0x10}, cw, dot},
       to(3)},
  };
  kt41::run_cases(R005, cases);
}

TEST(Hmrtn005, ReEntries) {
  run_paths({
      {{"a quotation mark as WA: WA moves back", {she, {"\"", 0xC8}, cw, dot}, VERB}, "S16 S57 S4 S11 VERB"},
      {{"an adverb that decides nothing: WA moves back", {she, {"NOW", 0x30}, cw, dot}, VERB},
       "S44 S61 S4 S11 VERB"},
      {{"an adverb after CW: WB moves on", {{"IS", 0x40}, cw, {"VERY", 0x30}, {"BIG", 0x20}, dot}, ADJ},
       "S22 S3 S32 ADJ"},
      {{"parentheses round CW: WB moves past the closing one", {{"(", 0xD0}, cw, {")", 0xD4}, {"MEN", 0x10}, dot},
        ADJ},
       "S14 S3 S14 S52 ADJ"},
  });
}

}  // namespace
