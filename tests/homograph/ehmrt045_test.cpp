// HMRTN045: conjunction, relative, determiner, pronoun or adverb for the
// THAT-type words, with the hand-over to routine 46.
#include <gtest/gtest.h>

#include "hm046_fixture.h"
#include "hm_real_sentence.h"
#include "homograph/ehmrt045.h"
#include "real_sentence.h"

namespace {

using kt46::Case;
using kt46::W;

// Checks HMRTN045, which settles THAT as one of five parts of speech or leaves it to routine 46.
// The table tests go through run(), which adds the routine, the number 45 and the readings, and
// compare both the result and the labels passed. Hand-overs are tested with StandIn46, which
// counts the calls, so that they can be told from a choice made here. Random sentences then test
// that each run ends properly, and the last tests put real sentences through dictionary entries,
// up to a complete translation.
constexpr uint8_t PRON = 0x24, DET = 0x28, CONJ = 0x5C, REL = 0x7C, ADV = 0x30;
const kt46::Routine R045{HMRTN045, "HMRTN045", hmrtn045_label};
// PRON is missing because "*THAT" is itself built as a pronoun; with these four, each of the five
// results can be reached.
const std::vector<uint8_t> READINGS{DET, CONJ, REL, ADV};

void run(const std::vector<Case>& cases) { kt46::run_cases(R045, 45, READINGS, cases); }

const W that{"*THAT", PRON}, dot{".", 0xCC}, he{"HE", 0x70}, she{"SHE", 0x70};
const W said{"SAID", 0x04, 0x04}, the{"THE", 0x3C}, man{"MAN", 0x10, 0, 1};
const W comma{",", 0x60}, and_{"AND", 0x64};

TEST(Hmrtn045, SentenceStartAndTheWordsBefore) {
  // After a preposition the next word decides: OF THAT THE MAN and OF THAT MEN give the pronoun,
  // and OF THAT MAN gives the determiner. In the row with two finite verbs, cw + 4 is SEEMS, which
  // gets the B2 value that its third-person test needs.
  run({
      {"first in the sentence before an article: the conjunction",
       {that, the, man, {"LEFT", 0x04, 0x04}}, CONJ, "S1 S2 CONJUNCTION"},
      {"first before a form of BE: the pronoun", {that, {"IS", 0x40, 0x04}, {"TRUE", 0x20}}, PRON,
       "S1 S2 PRONOUN"},
      {"first, a clause and a second finite verb of the third person: the conjunction",
       {that, man, {"IS", 0x40, 0x04}, {"TALL", 0x20}, {"SEEMS", 0x04, 0x04}, {"TRUE", 0x20}},
       CONJ, "S2 S3 CONJUNCTION",
       [](uint8_t cw) { A(cw + 4)[B2] = 0x24; }},
      {"after a format marker the same as first",
       {{"$$TAB", 0xE4}, that, she, {"LEFT", 0x04, 0x04}}, CONJ, "S1 S2 CONJUNCTION"},
      {"after SO: the conjunction", {he, {"WAS", 0x40, 0x04}, {"SO", 0x30}, that, man}, CONJ,
       "S1 S4 CONJUNCTION"},
      {"after MAKE.SURE: the conjunction", {{"MAKE.SURE", 0x04, 0x04}, that, he, dot}, CONJ,
       "S4 CONJUNCTION"},
      {"after an adjective that takes a clause: the conjunction before the end",
       {he, {"IS", 0x40, 0x04}, {"SURE", 0x20, 0, 0, 0, B7_GPNC}, that, she, {"LEFT", 0x04, 0x04}},
       CONJ, "S4 S5 S5c CONJUNCTION"},
      {"after HALF before a noun: the determiner", {he, {"ATE", 0x04, 0x04}, {"HALF", 0x28}, that, man, dot}, DET,
       "S9 S11 DETERMINER"},
      {"before a relative pronoun word: the pronoun",
       {he, said, that, {"WHICH", 0x7C, 0x7C}, {"IS", 0x40, 0x04}}, PRON, "S9 PRONOUN"},
      {"at the end: the pronoun", {he, said, that, dot}, PRON, "S12 PRONOUN"},
      {"after a preposition, before an article: the pronoun",
       {{"OF", 0x50}, that, the, man, dot}, PRON, "S13 S14 PRONOUN"},
      {"after a preposition, before a plural noun: the pronoun",
       {{"OF", 0x50}, that, {"MEN", 0x10, 0, 2}, dot}, PRON, "S13 S14 S14b PRONOUN"},
      {"after a preposition, before a singular noun: the determiner",
       {{"OF", 0x50}, that, man, dot}, DET, "S13 S14 S14b DETERMINER"},
  });
}

TEST(Hmrtn045, OpenCasesGoToRoutine46) {
  struct Row {
    const char* what;
    std::vector<W> words;
    const char* labels;
  } rows[] = {
      {"a sentence-initial clause without a second finite verb",
       {that, man, {"IS", 0x40, 0x04}, {"TALL", 0x20}, dot}, "S2 S3 TO046"},
      {"a comma walk that reaches the first word",
       {{"WELL", 0x30}, comma, that, {"IS", 0x40, 0x04}, {"ALL", 0x24}}, "S4 S6 TO046"},
      {"a subordinating conjunction before THAT", {{"IF", 0x5C}, that, man, dot}, "S4 TO046"},
  };
  for (const Row& r : rows) {
    // Made anew for each row, since the check below expects exactly one call for this row alone.
    kt46::StandIn46 stand_in;
    kt::AaBuilder b;
    uint8_t cw = kt46::build(b, r.words, 45, READINGS);
    kt46::run_recorded(R045, cw);
    EXPECT_EQ(kt46::StandIn46::calls, 1) << r.what << "\n  path: " << kt::StepPath::text();
    // An unresolved CW shows that routine 45 did not also make a choice of its own before handing
    // over.
    EXPECT_FALSE(A(cw)[B53] & B53_RESOLVED) << r.what;
    EXPECT_TRUE(kt::StepPath::passes(r.labels)) << r.what << "\n  path: " << kt::StepPath::text();
  }
}

TEST(Hmrtn045, AdverbsBeforeThatRestartFromStepOne) {
  // Each adverb moves WA one word left and runs step 1 again, so WD follows
  // WA; the verb before them then decides as after a verb.
  run({{"two adverbs after a verb, a subject pronoun after CW",
        {he, {"KNEW", 0x04, 0x04}, {"ONLY", 0x30}, {"JUST", 0x30}, that, she, {"LEFT", 0x04, 0x04}},
        CONJ, "S1 S4 S7 S8 S1 S4 S7 S8 S1 S4 S7 S8 S9 S16 S17 S17a CONJUNCTION"}});
}

TEST(Hmrtn045, AfterAVerb) {
  // In the first row BIG and RED each cost one S17a S19d round, and DOGS then leads from S17a to
  // S24a. Among the list scans, the rows with MAN, WOMAN and CHILD joined by commas and AND differ
  // only in the mark on SAID: with B7_NCO the scan goes on to S25e and the conjunction, without it
  // S25i gives the determiner.
  run({
      {"adjectives are passed one by one back to 17(a), then a plural noun: the conjunction",
       {he, said, that, {"BIG", 0x20}, {"RED", 0x20}, {"DOGS", 0x10, 0, 2}, {"BARK", 0x04, 0x04}},
       CONJ, "S17 S17a S19d S17a S19d S17a S24a CONJUNCTION"},
      {"a comma after CW: WB jumps past the next comma",
       {he, said, that, comma, {"HOWEVER", 0x30}, comma, she, {"LEFT", 0x04, 0x04}}, CONJ,
       "S17a S19c S19d S17a CONJUNCTION"},
      {"a comma after CW without a second one: the pronoun",
       {he, said, that, comma, {"HOWEVER", 0x30}, dot}, PRON, "S17a S19c PRONOUN"},
      {"list scan: a comma followed by AND first runs (h): the determiner",
       {he, {"SAID", 0x04, 0x04, 0, 0, B7_GOO}, that, man, comma, and_, {"LEFT", 0x04, 0x04}},
       DET, "S24a S24b S25 S25d S25g S25h DETERMINER"},
      {"list scan: a comma followed by a word sets CMSW, later commas run (i)",
       {he, {"SAID", 0x04, 0x04, 0, 0, B7_NCO | B7_GOO}, that, man, comma, {"WOMAN", 0x10},
        comma, and_, {"CHILD", 0x10}, {"LEFT", 0x04, 0x04}},
       CONJ, "S25d S25g S25i S25d S25g S25i S25d S25e CONJUNCTION"},
      {"list scan: the search for AND leaves the scan on the word after the comma",
       {he, {"SAID", 0x04, 0x04, 0, 0, B7_NCO | B7_GOO}, that, man, comma, {"WOMAN", 0x10},
        {"LEFT", 0x04, 0x04}, and_, {"CHILD", 0x10}, dot},
       CONJ, "S25d S25g S25i S25d S25e CONJUNCTION"},
      {"a pronoun after THAT without a noun group: the list scan starts from it",
       {{"BECAUSE", 0x5C}, {"TELLING", 0x4C, 0x4C, 0, 0, B7_GOO}, that, {"THIS", 0x24},
        {"IS", 0x40, 0x04}, {"WRONG", 0x20}, dot},
       CONJ, "S16 S17 S17a S18 S25c S25d S25e CONJUNCTION"},
      {"list scan without the clause-taking mark: (i) gives the determiner",
       {he, {"SAID", 0x04, 0x04, 0, 0, B7_GOO}, that, man, comma, {"WOMAN", 0x10}, comma, and_,
        {"CHILD", 0x10}, {"LEFT", 0x04, 0x04}},
       DET, "S25g S25i DETERMINER"},
  });
}

// Every row takes the same path up to S26d, so only the result shows the effect of the opener and
// its POTCLO value. For WHEN, 0x10 and 0x12 give the conjunction, while 0x00 and 0x13 give the
// pronoun; WHERE gives the conjunction even with 0x00.
TEST(Hmrtn045, WhereTypeClauseWithoutASecondVerbByItsClauseNumber) {
  struct Row {
    const char* opener;
    uint8_t potclo;
    uint8_t pos_after;
  } rows[] = {{"WHEN", 0x00, PRON}, {"WHEN", 0x10, CONJ}, {"WHEN", 0x12, CONJ},
              {"WHEN", 0x13, PRON}, {"WHERE", 0x00, CONJ}};
  for (const Row& r : rows) {
    run({{r.opener,
          {he, said, that, {r.opener, 0x5C}, {"READY", 0x20}, comma, he, {"LEFT", 0x04, 0x04}},
          r.pos_after, "S35 S36 S36b S36c S26 S26a S26b S26d",
          [p = r.potclo](uint8_t cw) {
            // SAID is cw - 1 and the opener cw + 1. The value for POTCLO is captured by copy, so
            // the function does not depend on the loop variable.
            A(cw - 1)[B132] = 0x20;  // SAID takes a clause
            A(cw + 1)[POTCLO] = p;
          }}});
  }
}

TEST(Hmrtn045, AFiniteVerbAfterThatIsNumberedByItsNounReading) {
  // The same sentence is run twice, and only the number on the noun reading of WORKS changes. With
  // 2 the noun is plural, which a singular THAT cannot determine, so S28 gives the conjunction;
  // with 1 the path continues through S28d to S29 and the determiner.
  for (uint8_t number : {uint8_t{2}, uint8_t{1}}) {
    kt::AaBuilder b;
    uint8_t cw = kt46::build(b, {he, said, that, {"WORKS", 0x04, 0x04, 0, 25}, dot}, 45, READINGS);
    // The noun reading of WORKS, after the readings of CW.
    uint8_t noun = b.reading(cw + 1, 0x10);
    A(noun)[B4] = number;
    // Called after the extra reading is added and numbered, so that the sentence is complete
    // before the routine runs.
    b.finish();
    kt46::run_recorded(R045, cw);
    const std::string path = kt::StepPath::text();
    EXPECT_EQ(A(cw)[POS], number == 2 ? CONJ : DET) << path;
    EXPECT_TRUE(kt::StepPath::passes(number == 2 ? "S23a S27 S27b S28 CONJUNCTION"
                                                 : "S27 S27b S28 S28d S29 DETERMINER"))
        << path;
  }
}

TEST(Hmrtn045, ThatAfterANounAndSeriesOfThats) {
  // Only the word written "*THAT" is CW; a plain THAT with 0x5C is an earlier conjunction that the
  // text after AND may repeat. That repetition holds before HE, but WILL or HELPS directly after
  // CW makes it the pronoun. In the adverb rows MUCH leads from S34 straight to S37g, while the
  // aside between commas is first passed by S37b to S37f.
  run({
      {"after a noun, an aside and an adverb that ends the sentence: the adverb",
       {he, {"LIKED", 0x04, 0x04}, the, man, that, comma, {"INDEED", 0x30}, comma, {"WELL", 0x30},
        dot},
       ADV, "S34c S37 S37b S37d S37e S37f S37g ADVERB"},
      {"after a pronoun, an adverb that ends the sentence: the adverb",
       {he, {"LIKES", 0x04, 0x04}, {"IT", 0x24}, that, {"MUCH", 0x30}, dot}, ADV,
       "S31 S33 S34 S37g ADVERB"},
      {"after a noun, an adverb that ends the sentence: the adverb",
       {he, {"LIKES", 0x04, 0x04}, the, {"CAKE", 0x10}, that, {"MUCH", 0x30}, dot}, ADV,
       "S33 S34 S37g ADVERB"},
      {"after a noun before its clause: the relative",
       {the, man, that, she, {"LIKED", 0x04, 0x04}, {"IS", 0x40, 0x04}, {"TALL", 0x20}}, REL,
       "S31 S33 S34 S34c S37 S38 S40 S40c S41 S41b S41c RELATIVE"},
      {"after AND repeating a conjunction THAT: the conjunction",
       {he, said, {"THAT", 0x5C}, she, {"LEFT", 0x04, 0x04}, and_, that, he, {"STAYED", 0x04, 0x04}},
       CONJ, "S12 S32 S32b CONJUNCTION"},
      {"the same before a modal: the pronoun",
       {he, said, {"THAT", 0x5C}, she, {"LEFT", 0x04, 0x04}, and_, that, {"WILL", 0x08},
        {"DO", 0x48}},
       PRON, "S32 S32b PRONOUN"},
      {"the same before a finite verb without a routine: the pronoun",
       {he, said, {"THAT", 0x5C}, she, {"LEFT", 0x04, 0x04}, and_, that, {"HELPS", 0x04, 0x04}},
       PRON, "S32 S32b PRONOUN"},
  });
}

// Steps 29(f): a left scan over at most six words, ending at FW or at a
// clause opener, for a word that governs a THAT clause; one that ends at
// WHEN or AS starts again from there.
TEST(Hmrtn045, SixWordScansStopAtTheFirstWordAndAtClauseOpeners) {
  // SAYS is the governing word because of its B7_NCO mark; X is a filler noun without one, used to
  // set the distance.
  const W says{"SAYS", 0x04, 0x04, 0, 0, B7_NCO}, x{"X", 0x10}, i{"I", 0x70};
  const std::vector<W> tail{i, that, {"BOOK", 0x10}, {"SELLS", 0x04, 0x04}};
  // Takes the front by value, because it appends the common tail to that copy and returns it.
  auto with = [&tail](std::vector<W> front) {
    front.insert(front.end(), tail.begin(), tail.end());
    return front;
  };
  run({
      {"a governing word six words back", with({says, x, x, x, x}), CONJ, "S29e S29f CONJUNCTION"},
      {"seven words back: out of reach", with({says, x, x, x, x, x}), DET,
       "S29e S29f DETERMINER"},
      {"a clause opener between", with({says, x, x, {"IF", 0x5C}, x}), DET, "S29f DETERMINER"},
      {"WHEN between: the scan starts again from it",
       with({says, x, x, {"WHEN", 0x5C}, x}), CONJ, "S29f CONJUNCTION"},
      {"nothing before: the scan ends at the first word", tail, DET, "S29f DETERMINER"},
  });
}

// Step 41(c): a left scan from WA over at most seven words, ending at a
// clause opener, for a word that takes an adjective or a clause.
TEST(Hmrtn045, SevenWordScanStopsAtClauseOpeners) {
  const W able{"ABLE", 0x10, 0, 0, 0, B7_GOADJ}, x{"X", 0x10};
  // THE and MAN come before THAT, so WA is on MAN when the scan begins, and the distances are
  // counted from there.
  const std::vector<W> tail{the, man, that, she, {"LIKED", 0x04, 0x04}, {"IS", 0x40, 0x04},
                            {"TALL", 0x20}};
  auto with = [&tail](std::vector<W> front) {
    front.insert(front.end(), tail.begin(), tail.end());
    return front;
  };
  // With five fillers, ABLE is seven words left of MAN and is found; with six it is eight words
  // left and the relative stays. In the IF row ABLE is only six words left, so the relative there
  // is due to the opener alone.
  run({
      {"seven words back", with({able, x, x, x, x, x}), CONJ, "S41b S41c CONJUNCTION"},
      {"eight words back: out of reach", with({able, x, x, x, x, x, x}), REL, "S41c RELATIVE"},
      {"a clause opener between", with({able, x, {"IF", 0x5C}, x, x}), REL, "S41c RELATIVE"},
  });
}

// Sentences of random words: every run ends in a choice or a hand-over to
// routine 46, without spending the step budget and without leaving a word
// pointer past the end record.
TEST(Hmrtn045, EveryPathEndsInAChoiceOrTheHandOver) {
  const uint8_t classes[] = {0x04, 0x08, 0x10, 0x20, 0x24, 0x28, 0x30, 0x34, 0x38, 0x3C,
                             0x40, 0x44, 0x48, 0x4C, 0x50, 0x54, 0x5C, 0x60, 0x64, 0x68,
                             0x6C, 0x70, 0x74, 0x78, 0x7C, 0x88, 0xA0, 0xD0, 0xD4, 0xE4};
  const uint8_t numbers[] = {0, 1, 3, 5, 7, 20, 21, 25, 28, 38, 45, 47, 61, 75};
  const char* texts[] = {"THAT", "OF", "SO", "IT", "THERE", "TO", "WHEN", "AS", "IN", "DO"};
  // A fixed seed of its own keeps these sentences independent of the other random test; a failing
  // run number can be repeated in the same build.
  uint32_t seed = 4545;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  kt::TraceFile trace;
  for (int run = 0; run < 6000; ++run) {
    kt46::StandIn46 stand_in;
    kt::AaBuilder b;
    unsigned n = 1 + next(12), at = next(n);
    uint8_t cw = 0;
    for (unsigned k = 0; k < n; ++k) {
      uint8_t p = k == at ? PRON : classes[next(sizeof classes)];
      // One word in four gets a BPQ unrelated to its POS: a multiple of four from 0x04 up to 0x04
      // + 4 * 39 = 0xA0.
      uint8_t w = b.word(k == at ? "THAT" : texts[next(10)], p, next(4) ? p : 0x04 + 4 * next(40));
      AA& r = A(w);
      r[B2] = static_cast<uint8_t>(next(2) ? 0 : next(256));
      r[B4] = static_cast<uint8_t>(next(4));
      r[HMNUM] = numbers[next(sizeof numbers)];
      r[B6] = static_cast<uint8_t>(next(2) ? 0 : next(256));
      r[B7] = static_cast<uint8_t>(next(2) ? 0 : next(256));
      r[B132] = static_cast<uint8_t>(next(3) ? 0 : 0x20);
      r[POTCLO] = static_cast<uint8_t>(next(3) ? 0 : 0x10);
      if (k == at) {
        cw = w;
        r[HMNUM] = 45;
        for (uint8_t reading : READINGS) b.reading(w, reading);
      } else if (next(6) == 0) {
        // About one in six of the other words gets a noun reading, which the steps that look at
        // the readings of a word after THAT need.
        b.reading(w, 0x10);
      }
    }
    b.word(".", 0xCC);
    b.finish();
    CW = cw;
    HMRTN045();
    // A run may end in two ways: one call of routine 46, or a resolved CW. A run that simply
    // returned without either would fail here.
    ASSERT_TRUE(kt46::StandIn46::calls == 1 || (A(cw)[B53] & B53_RESOLVED)) << "run " << run;
    // WP is the choice's own walking pointer.
    for (uint8_t w : {WA, WB, WC, WD}) ASSERT_LE(w, EOS + 1) << "run " << run;
  }
  // Looks at the trace of all the runs together; one run that spent its budget is enough to fail.
  EXPECT_FALSE(trace.has("step budget spent"));
}

// All four records of THAT carry hm=45, so routine 45 is asked whichever of them is current. The
// pronoun comes first, as it does in the sentences built by hand above.
constexpr const char* STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "THEY"
  B pos=0x70 class=0x70 gn=0x02 pn=0x04
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="ELLOS"
entry "SAY"
  B pos=0x04 class=0x04 gn=0x03 pn=0xDC form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="DECIR"
entry "LIKE"
  B pos=0x04 class=0x04 gn=0x03 pn=0xDC form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="GUSTAR"
entry "IS"
  B pos=0x40 class=0x04 gn=0x01 pn=0x24 form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="SER"
entry "THE"
  B pos=0x3C class=0x3C
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="EL"
entry "RED"
  B pos=0x20 class=0x20
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="ROJO"
entry "BOOK"
  B pos=0x10 class=0x10 gn=0x01
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="LIBRO"
entry "BOOKS"
  B pos=0x10 class=0x10 gn=0x02
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="LIBROS"
entry "THAT"
record   # pronoun
  - ls=0x000010 c6=0x01
  B pos=0x24 class=0x24 hm=45
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="ESO"
record   # determiner
  - ls=0x000011 c6=0x02
  B pos=0x28 class=0x28 hm=45
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="ESE"
record   # conjunction
  - ls=0x000012 c6=0x03
  B pos=0x5C class=0x5C hm=45
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="QUE"
record   # relative
  - ls=0x000013 c6=0x04
  B pos=0x7C class=0x7C hm=45
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="QUE"
)";

TEST(Hmrtn045, RealSentencesConjunctionRelativeOrDeterminer) {
  kt::RealSentence s("homograph-that-45", {.stem = STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  // THAT is the third word in each sentence. After SAY and before a subject pronoun it is the
  // conjunction, after the noun BOOK the relative, and between LIKE and a singular noun the
  // determiner.
  kt::check_hm_readings(s, "THAT",
                        {{"They say that they like books.", 3, CONJ},
                         {"The book that they like is red.", 3, REL},
                         {"They like that book.", 3, DET}});
}


// THAT after a verb, then a noun group whose last word may be a noun or the
// clause's verb: the conjunction, whichever reading the entry gives first.
std::string that_stems(bool noun_first) {
  // The noun and verb records keep their own ls and c6 values in both orders, so the two
  // dictionaries differ only in which record comes first. Both carry hm=3, which leaves WORK open
  // until its routine decides.
  const std::string noun = R"(
record   # noun, singular
  - ls=0x000031 c6=0x01
  B pos=0x10 class=0x10 gn=0x21 hm=3
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="TRABAJO"
)";
  const std::string verb = R"(
record   # verb, present, not third person singular
  - ls=0x000030 c6=0x02
  B pos=0x04 class=0x04 gn=0x03 pn=0xDC form=0x80 hm=3
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="TRABAJ"
)";
  return R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "HE"
  B pos=0x70 class=0x70 gn=0x01 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="E'L"
entry "SEES"
  B pos=0x04 class=0x04 gn=0x01 pn=0x20 form=0x80
  C sel=0x01 codes=02:80
  F sel=0x01 gloss=0 num=1 code=0xC0000002 text="V"
entry "THE"
  B pos=0x3C class=0x3D gn=0x03
  F sel=0x01 gloss=0 num=1 code=0x80000010 text="EL"
entry "WOMEN"
  B pos=0x10 class=0x10 gn=0x22
  F sel=0x01 gloss=0 num=1 code=0x41000002 text="MUJER"
entry "WORK")" + (noun_first ? noun + verb : verb + noun) + R"(
entry "THAT"
record   # pronoun
  - ls=0x000010 c6=0x01
  B pos=0x24 class=0x24 hm=45
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="ESO"
record   # determiner
  - ls=0x000011 c6=0x02
  B pos=0x28 class=0x28 hm=45
  F sel=0x01 gloss=0 num=1 code=0x8000000B text="ESE"
record   # conjunction
  - ls=0x000012 c6=0x03
  B pos=0x5C class=0x5C hm=45
  F sel=0x01 gloss=0 num=1 text="QUE"
record   # relative
  - ls=0x000013 c6=0x04
  B pos=0x7C class=0x7C hm=45
  F sel=0x01 gloss=0 num=1 text="QUE"
)";
}

TEST(Hmrtn045, ThatBeforeASubjectAndItsVerbWhicheverReadingComesFirst) {
  // THE WOMEN WORK could be read as one noun group, and with the noun record first WORK starts out
  // that way; the result must not depend on that start.
  for (bool noun_first : {true, false}) {
    kt::RealSentence s(noun_first ? "homograph-that-work-noun" : "homograph-that-work-verb",
                       {.stem = that_stems(noun_first)});
    ASSERT_TRUE(s.ok()) << s.error();
    // The complete translation checks both words at once: "que" needs THAT as the conjunction, and
    // "trabajan" needs WORK as a verb that agrees with the plural WOMEN.
    EXPECT_EQ(s.translate("He sees that the women work."), "Ve que las mujeres trabajan.")
        << (noun_first ? "noun first" : "verb first");
  }
}

}  // namespace
