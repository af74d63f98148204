// HMRTN014: particles and adverbs after verbs.
#include "homograph/ehmrt014.h"

#include "hm041_fixture.h"
#include "sem_codes.h"

namespace {

using kt41::NONE;
using kt41::to;
using kt41::W;

// Checks HMRTN014 both by its result and, where different routes end in the same result, by the
// step labels it passes. Two tests use plain tables of sentences. The other two also record labels
// with kt::StepPath, which must be started before the routine runs and stopped before the path is
// compared. Some rows depend on word zero and document_type, which outlast a single sentence, so
// that test saves them first and restores them at its end.
constexpr int NOUN = 0x10, ADV = 0x30, VERB = 0x04, INF = 0x48;
// The adverb is missing from these readings because it is CW's own POS.
const kt41::Routine R014{HMRTN014, 14, {0x10, 0x20, 0x04, 0x48}};
const W back{"*BACK", 0x30}, dot{".", 0xCC}, they{"THEY", 0x70}, it{"IT", 0x74}, him{"HIM", 0x74};
const W the{"THE", 0x3C}, book{"BOOK", 0x10}, in{"IN", 0x50}, time_{"TIME", 0x10};

// Fills both code fields with the finite-verb code, while a two-value word such as they gives just
// the first.
W verb(const char* text) { return {text, 0x04, 0x04}; }

TEST(Hmrtn014, TheParticleTest) {
  // Pairs of rows isolate one condition. In THEY TOOK IT BACK, CW is word 4, so w - 2 is TOOK; the
  // B7_GOO mark on it turns the adverb into routine 38. Likewise WENT HOME BACK gives the adverb
  // only with the motion bit on WENT. Before an article, GAVE is a listed verb and gives the
  // adverb, while SAW is not and leads to routine 5.
  std::vector<kt41::Case> cases{
      {"GIVE IT BACK at the end", {they, verb("GIVE"), it, back, dot}, ADV},
      {"SENT IT BACK", {they, verb("SENT"), it, back, dot}, ADV},
      {"PAID IT BACK", {they, verb("PAID"), it, back, dot}, ADV},
      {"a verb outside the list, nothing governing before the pronoun", {they, verb("TOOK"), it, back, dot}, ADV},
      {"a verb outside the list that takes an object: routine 38", {they, verb("TOOK"), it, back, dot}, to(38), 1,
       [](uint8_t w) { A(w - 2)[B7] = B7_GOO; }},
      {"after PLAYED", {they, verb("PLAYED"), it, back, dot}, ADV},
      {"after HOLDS", {they, verb("HOLDS"), it, back, dot}, ADV},
      {"after HELD", {they, verb("HELD"), it, back, dot}, ADV},
      {"a motion word nearer to CW", {they, verb("WENT"), {"HOME", 0x10}, back, dot}, ADV, 1,
       [](uint8_t w) { A(w - 2)[B133] = B133_MOTN; }},
      {"the same verb without the motion bit: routine 38", {they, verb("WENT"), {"HOME", 0x10}, back, dot},
       to(38)},
      {"BACK before an article, a listed verb found by the scan", {they, verb("GAVE"), him, back, the, book}, ADV},
      {"BACK before an article, a verb outside the list: routine 5", {they, verb("SAW"), him, back, the, book},
       to(5)},
      {"BACK before an article, no verb before it: routine 5", {him, back, the, book}, to(5)},
      {"after YOU as the subject: the verb", {verb("GIVE"), {"YOU", 0x70, 0x70}, back, the, book}, VERB},
  };
  kt41::run_cases(R014, cases);
}

TEST(Hmrtn014, ByTheWordBefore) {
  // CAME BACK HOME and PAINTED BACK DOORS have the same shape, a verb before CW and a noun after
  // it. The first becomes an adverb through two marks together, direction on CW and motion on the
  // verb before it; the second has neither and gives the adjective.
  std::vector<kt41::Case> cases{
      {"first walk, SETVB: routine 1", {they, back, dot}, to(1), 0, [](uint8_t w) { A(w)[B54] = B54_SETVB; }},
      {"first walk, in no phrase: the adjective", {they, back, dot}, 0x20, 0},
      {"after TO", {{"TO", 0xA8}, back, dot}, INF},
      {"after a modal", {they, {"CAN", 0x08}, back, dot}, INF},
      {"after a subject pronoun", {they, back, dot}, VERB},
      {"after PER", {{"PER", 0x30}, back, dot}, NOUN},
      {"after a plural noun: routine 9", {the, {"MEN", 0x10, 0x10, B4_PLURAL}, back, {"NOW", 0x30}}, to(9)},
      {"after a verb, at the end", {they, verb("CAME"), back, dot}, ADV},
      {"a direction word after a motion verb", {they, verb("CAME"), back, {"HOME", 0x10}}, ADV, 1,
       [](uint8_t w) { A(w)[B138] = B138_DIRCTN, A(w - 1)[B133] = B133_MOTN; }},
      {"after a verb, before a noun", {they, verb("PAINTED"), back, {"DOORS", 0x10}}, 0x20},
      {"after a quotation mark: the adjective", {{"\"", 0xC8}, back, in, time_}, 0x20},
  };
  kt41::run_cases(R014, cases);
}

TEST(Hmrtn014, ReEntriesAndTheSentenceStart) {
  kt::StepPath::start("HMRTN014", hmrtn014_label);
  // RIGHT is an adverb before CW, so step S8 moves back over it and S3 runs again, now with CAME
  // as the word before. The second S3 in the expected path proves that re-entry, which the result
  // ADV alone would not. The 0 is no expectation: the result is compared directly below.
  kt41::Case end{"", {{"HE", 0x70}, verb("CAME"), {"RIGHT", 0x30}, back, dot}, 0};
  EXPECT_EQ(kt41::outcome(R014, end), ADV);
  kt::StepPath::stop();
  EXPECT_TRUE(kt::StepPath::passes("S3 S5 S8 S3 S16 ADV")) << kt::StepPath::text();

  uint8_t saved45 = word_zero()[B45];
  char saved_doc = document_type;
  // Builds a setup function that ignores CW's position and writes word zero. It captures bits by
  // value because the inner function runs after header has returned. The rows of this table all
  // name their bits, so none depends on what an earlier row left there.
  auto header = [](uint8_t bits) { return [bits](uint8_t) { word_zero()[B45] = bits; }; };
  // The unopened parenthesis acts as a sentence start: the result is NONE, as in the first row,
  // although THEY stands further left. When the parenthesis is a matched pair, it is skipped, THEY
  // becomes the word before CW and the verb follows.
  std::vector<kt41::Case> cases{
      {"first, before a preposition, no header bit: undecided", {back, in, time_}, NONE, 1, header(0)},
      {"first, before a preposition, the header bit: the verb", {back, in, time_}, VERB, 1, header(0x10)},
      {"first, before an article: routine 5", {back, the, book}, to(5), 1, header(0)},
      {"an unopened closing parenthesis before CW: the start test", {they, {")", 0xD4}, back, in, time_}, NONE, 1,
       header(0)},
      {"a parenthesis before CW is passed", {they, {"(", 0xD0}, {"SEE", 0x48}, {")", 0xD4}, back, dot}, VERB, 1,
       header(0)},
  };
  kt41::run_cases(R014, cases);
  // Set after the table above so that its rows keep the saved type. The next row clears the header
  // bit, so its verb comes from the user run and the verb category; the same words gave NONE in
  // the first row above.
  document_type = 'U';
  kt41::run_cases(R014, {{"a user run, CW with the verb category: the verb", {back, in, time_}, VERB, 1,
                          [](uint8_t w) { word_zero()[B45] = 0, Set_cat(w, cat::VERBS); }}});
  // Both values are put back after the last run, since the rows above leave their own settings in
  // them.
  document_type = saved_doc;
  word_zero()[B45] = saved45;
}

// The steps after a participle or -ING word, a coordinator or comma, an
// adverb, a preposition and BE before CW, with the path each one takes.
TEST(Hmrtn014, PathsByTheWordBefore) {
  const W and_{"AND", 0x64}, came = verb("CAME"), right{"RIGHT", 0x30};
  // CW as a finite verb instead of an adverb; after a coordinator or comma this can bring the
  // routine to step S6_4.
  const W back_verb{"*BACK", 0x04, 0x04};
  struct PathCase {
    kt41::Case c;
    // Labels that must occur in this order; other labels may come between them.
    const char* via;
  };
  // With AND before CW, the word before AND matters: CAME, RED and SOON lead through S7 to
  // different results. In the third-person row CW is word 5, so w - 3 is SAW; its B2 value changes
  // the outcome of S6_4 from verb to noun. After a comma, a verb CW reaches S6_4 when AND GOES
  // follows, and otherwise stays a noun at S6.
  const PathCase cases[] = {
      {{"an -ING word after a subject, at the end", {they, {"SEEING", 0x4C}, back, dot}, ADV}, "S3 S4 S16 ADV"},
      {{"an -ING word after a preposition", {in, {"LOOKING", 0x4C}, back, dot}, ADV}, "S4 ADV"},
      {{"a participle after an article", {the, {"USED", 0x38}, back, dot}, to(38)}, "S4 S18 TO038"},
      {{"a coordinator before a noun", {they, came, and_, back, {"HOME", 0x10}}, 0x20}, "S5 S6 ADJ"},
      {{"a coordinator after a verb, at the end", {they, came, and_, back, dot}, to(2)}, "S6 S7 TO002"},
      {{"a coordinator after a verb, before an article", {they, came, and_, back, the, book}, VERB}, "S7 VERB"},
      {{"a coordinator after an adjective", {the, {"RED", 0x20}, and_, back, dot}, 0x20}, "S7 ADJ"},
      {{"a coordinator after an adverb", {they, {"SOON", 0x30}, and_, back, dot}, ADV}, "S7 ADV"},
      {{"a coordinator after an object, at the end", {they, verb("GAVE"), book, and_, back, dot}, ADV},
       "S6 S12 ADV"},
      {{"the same before an article", {they, verb("SAW"), book, and_, back, the, book}, NOUN}, "S6 NOUN"},
      {{"a verb CW after an object and a coordinator", {they, verb("SAW"), book, and_, back_verb, dot}, VERB},
       "S6 S6_4 VERB"},
      {{"the same after a third-person verb", {they, verb("SAW"), book, and_, back_verb, dot}, NOUN, 1,
        [](uint8_t w) { A(w - 3)[B2] = 0x20; }},
       "S6_4 NOUN"},
      {{"a verb CW after a comma, no verb after a coordinator", {they, came, book, {",", 0x60}, back_verb, dot},
        NOUN},
       "S6 NOUN"},
      {{"the same, a verb after a coordinator",
        {they, came, book, {",", 0x60}, back_verb, and_, verb("GOES"), dot}, VERB},
       "S6 S6_4 VERB"},
      {{"after TOO: routine 57", {they, came, {"TOO", 0x30}, back, dot}, to(57)}, "S8 TO057"},
      {{"an adverb before a modal", {they, came, right, back, {"CAN", 0x08}}, to(52)}, "S8 S9 TO052"},
      {{"an adverb before an article", {they, came, right, back, the, book}, to(5)}, "S8 S9 TO005"},
      {{"an adverb before a preposition, a verb before it", {they, came, right, back, in, time_}, ADV},
       "S8 S9 ADV"},
      {{"an adverb before a preposition, nothing before it", {right, back, in, time_}, VERB}, "S8 S9 VERB"},
      {{"a preposition, at the end", {they, came, in, back, dot}, NOUN}, "S5 S17 NOUN"},
      {{"a preposition, a noun after", {they, came, in, back, {"DOORS", 0x10}}, 0x20}, "S17 ADJ"},
      {{"a preposition, a participle and a noun after", {they, came, in, back, {"SEEN", 0x38}, {"MEN", 0x10}}, ADV},
       "S17 S18 ADV"},
      {{"BE, a participle after", {they, {"IS", 0x40}, back, {"SEEN", 0x38}}, ADV}, "S3 S19 ADV"},
      {{"BE at the end", {they, {"IS", 0x40}, back, dot}, to(5)}, "S19 S13_1 TO005"},
  };
  for (const PathCase& pc : cases) {
    // The recording is started anew for each row, so a label from the previous sentence cannot
    // satisfy this row's path.
    kt::StepPath::start("HMRTN014", hmrtn014_label);
    int got = kt41::outcome(R014, pc.c);
    kt::StepPath::stop();
    EXPECT_EQ(got, pc.c.after) << pc.c.what << ": got " << kt41::shown(got);
    // Checked apart from the result because many rows share one: ADV is reached through S16, S7,
    // S12, S9, S18 and S19. Neither check ends the loop on failure, so the remaining rows still
    // run.
    EXPECT_TRUE(kt::StepPath::passes(pc.via)) << pc.c.what << "\n  want: " << pc.via
                                              << "\n  path: " << kt::StepPath::text();
  }
}

}  // namespace
