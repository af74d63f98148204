// HMRTN004, HMRTN006 and HMRTN007: participle, finite verb, infinitive or
// noun of a verb form.
#include <string>

#include "hm_real_sentence.h"
#include "hm_small_fixture.h"
#include "homograph/ehmrt004.h"
#include "real_sentence.h"

namespace {

using kthms::HANDED_OVER;
using kthms::W;

// These bytes name the readings a case can end on, so a row's expected value is the part of speech
// CW must have once the routine has run. HANDED_OVER stands in the same place when the routine
// passes the word to another one instead of choosing.
constexpr uint8_t VERB = 0x04, PART = 0x38, INF = 0x48, NOUN = 0x10;

const W dot{".", 0xCC}, he{"HE", 0x70}, him{"HIM", 0x74}, men{"MEN", 0x10}, it{"IT", 0x74};
// The asterisk marks the word under test, CW; words without it are context. The tables place SET
// and its neighbours one after another, so cw - 1 is the word before it and cw + 1 the word after.
const W set{"*SET", VERB}, now{"NOW", 0x30}, comma{",", 0x60};

// The bit is ORed in so that what the builder put in the rest of the byte survives. Passed as a
// case's last member, the function gets CW's index and prepares the word before the routine runs.
void setvb(uint8_t cw) { A(cw)[B54] |= B54_SETVB; }
void cvb(uint8_t cw) { A(cw)[B12] |= B12_CVB; }
// The word k places before CW gets the B6 bits.
auto b6_before(unsigned k, uint8_t bits) {
  // Both values are captured by copy because the lambda runs after b6_before has returned;
  // references to its parameters would dangle. With k = 2 in LET HIM SET IT the bits land on LET.
  return [k, bits](uint8_t cw) { A(cw - k)[B6] |= bits; };
}

// The list holds the readings CW has besides the one its W starts on, here the finite verb. The
// last number is the routine that a HANDED_OVER case must reach.
const kthms::Routine R004{HMRTN004, 4, {PART, INF}, 20};

// Walk 0 turns on SETVB: HE SET IT is a participle without it and a finite verb with it. In walk 1
// the word before CW leads and adverbs are passed, so CAN NOW NOW SET gives the infinitive and HE
// NOW SET IT the finite verb. If nothing but adverbs precedes CW, the words after it decide: SET
// MEN CAN GO gives the participle, because a modal follows.
TEST(Hmrtn004, ParticipleVerbOrInfinitive) {
  // Neighbouring rows often differ in one mark, so a failing pair points to the test of that mark.
  // HE RAN AND SET gives the finite verb while RAN's B2 is 0x04, and is handed over when it is
  // 0x24.
  kthms::run_cases(
      R004,
      {
          {"first walk without SETVB", {he, set, it}, PART, 0},
          {"first walk with SETVB: the full tests", {he, set, it}, VERB, 0, setvb},
          {"CVB with a modal earlier in the sentence", {{"CAN", 0x08}, he, {"SAY", 0x04}, it, set},
           INF, 1, cvb},
          {"CVB without a modal", {he, {"SAY", 0x04}, it, set}, PART, 1, cvb},
          {"after TO", {{"TO", 0xA8}, set, it}, INF},
          {"after a modal over adverbs", {{"CAN", 0x08}, now, now, set}, INF},
          {"after a subject pronoun over an adverb", {he, now, set, it}, VERB},
          {"adverbs only before CW, with SETVB", {now, now, set, it}, VERB, 1, setvb},
          {"adverbs only before CW, without SETVB", {now, now, set, {"IN", 0x50}}, PART},
          // An imperative: the form opens the sentence and an object
          // pronoun, an adverb or the end follows it.
          {"at the start before an object pronoun", {set, it}, VERB},
          {"over adverbs before an adverb", {now, set, now}, VERB},
          {"at the start before the end", {set}, VERB},
          {"after a format marker before an object pronoun", {{"$$P", 0xE4}, set, it}, VERB},
          {"at the start before an article", {set, {"THE", 0x3C}, men}, VERB},
          {"a modal after CW before a finite verb", {set, men, {"CAN", 0x08}, {"GO", 0x04}}, PART},
          {"a finite verb after CW that is no homograph", {set, men, {"RAN", 0x04}}, PART},
          {"a finite verb after a coordinator", {set, men, {"AND", 0x64}, {"RAN", 0x04, 0, 0, 5}},
           VERB},
          {"after a comma, no finite verb after CW", {comma, set, it}, VERB},
          {"LET and an object before CW", {{"LET", 0x04}, him, set, it}, INF, 1,
           b6_before(2, B6_GOI)},
          {"a verb without GOI before the object", {{"SAW", 0x04}, him, set, it}, HANDED_OVER},
          {"after a noun: no verb before it", {men, set, it}, HANDED_OVER},
          {"another verb with GOI but not GOG", {{"SAW", 0x04}, him, set, it}, HANDED_OVER, 1,
           b6_before(2, B6_GOI)},
          {"MADE and a noun before a preposition, ATRAN", {{"MADE", 0x04}, men, set, {"IN", 0x50}},
           PART, 1,
           [](uint8_t cw) {
             // Plain assignment leaves GOI as the sole bit in MADE's B6, so GOG cannot influence
             // the result. In MADE MEN SET IN, cw - 2 is MADE.
             A(cw - 2)[B6] = B6_GOI;
             // ATRAN on CW is what makes this a participle: the next row has the same four words
             // without it and expects the infinitive.
             A(cw)[B6] = B6_ATRAN;
           }},
          {"the same without ATRAN", {{"MADE", 0x04}, men, set, {"IN", 0x50}}, INF, 1,
           b6_before(2, B6_GOI)},
          {"GOG and a pronoun before a preposition", {{"SAW", 0x04}, him, set, {"IN", 0x50}}, INF,
           1, b6_before(2, B6_GOI | B6_GOG)},
          {"a coordinator after a third-person verb", {he, {"RAN", 0x04}, {"AND", 0x64}, set},
           VERB, 1, [](uint8_t cw) { A(cw - 2)[B2] = 0x04; }},
          {"the same verb plural", {he, {"RAN", 0x04}, {"AND", 0x64}, set}, HANDED_OVER, 1,
           [](uint8_t cw) { A(cw - 2)[B2] = 0x24; }},
          {"a coordinator after an infinitive", {{"TO", 0xA8}, {"RUN", 0x48}, {"AND", 0x64}, set},
           INF},
          {"a coordinator after a subordinator", {{"IF", 0x5C}, {"AND", 0x64}, set},
           HANDED_OVER},
          {"a coordinator at the start", {{"AND", 0x64}, set, it}, HANDED_OVER},
      });
}

TEST(Hmrtn004, LexiconRunAndRoutineSix) {
  // The type is a global read during the run, so it has to be set before the cases start. 'L'
  // selects a lexicon run, in which HE SET IT stays a participle despite the subject pronoun.
  document_type = 'L';
  kthms::run_cases(R004, {{"a lexicon run", {he, set, it}, PART}});
  // The reset must come before the routine 6 cases. Their first row expects a finite verb from the
  // same HE SET IT that gives a participle under 'L'.
  document_type = 0;
  // One sentence is enough to tell the walks apart: HE SET IT is a finite verb in the default
  // second walk and a participle in walk 0.
  kthms::run_cases({HMRTN006, 6, {PART, INF}, 20},
                  {{"routine 6 is routine 4", {he, set, it}, VERB},
                   {"also in the first walk", {he, set, it}, PART, 0}});
}

// ---- HMRTN007 ----------------------------------------------------------------------

const W cost{"*COST", NOUN};
// COST starts as a noun, so the noun is left out of the list and the finite verb is in it.
const kthms::Routine R007n{HMRTN007, 7, {VERB, INF, PART}, 3};  // CW a noun
// SET starts as a finite verb, which puts the noun in the list instead. The hand-over number
// belongs to the Routine and not to the case, so the rows that must reach routine 4 or 23 build
// their own Routine further down.
const kthms::Routine R007v{HMRTN007, 7, {NOUN, INF, PART}, 3};  // CW a finite verb

// The word before CW picks the branch and the word after it often settles the reading. IF SET IN
// gives the participle because a preposition follows, while IF SET MEN gives the noun. A run of
// commas after CW is passed: MEN SET , , RAN finds the finite verb RAN and keeps the noun.
TEST(Hmrtn007, NounInfinitiveOrParticiple) {
  kthms::run_cases(
      R007v,
      {
          {"first walk without SETVB", {he, set, it}, NOUN, 0},
          {"after an article", {{"THE", 0x3C}, set, it}, NOUN},
          {"after a modal over an adverb", {{"CAN", 0x08}, now, set, it}, INF},
          {"before OF", {he, set, {"OF", 0x50}}, NOUN},
          {"a governing verb before a noun", {{"LET", 0x04}, set, men}, INF, 1,
           b6_before(1, B6_GOI)},
          {"a preposition before a noun", {{"IN", 0x50}, set, men}, PART},
          {"a preposition, CW with ASO", {{"IN", 0x50}, set, men}, NOUN, 1,
           [](uint8_t cw) { A(cw)[B6] = B6_ASO; }},
          {"a subordinator before a preposition", {{"IF", 0x5C}, set, {"IN", 0x50}}, PART},
          {"a subordinator otherwise", {{"IF", 0x5C}, set, men}, NOUN},
          {"a noun, then commas, then a finite verb", {men, set, comma, comma, {"RAN", 0x04}},
           NOUN},
          {"a comma, a coordinator and a word of routine 20",
           {comma, set, {"AND", 0x64}, {"USED", 0x04, 0, 0, 20}}, PART},
          {"a comma before a noun, CW ATRAN", {{"OLD", 0x20}, comma, set, men}, PART, 1,
           [](uint8_t cw) { A(cw)[B6] = B6_ATRAN; }},
          {"a comma before a noun, no ATRAN", {{"OLD", 0x20}, comma, set, men}, NOUN},
          {"a comma before something else", {{"OLD", 0x20}, comma, set, it}, NOUN},
      });
  // ATRAN goes on cw + 1, which is MEN, and COST stays a noun. With the mark on CW itself, OLD ,
  // SET MEN gave the participle.
  kthms::run_cases(R007n, {{"COST after a comma before a noun", {{"OLD", 0x20}, comma, cost, men},
                           NOUN, 1, [](uint8_t cw) { A(cw + 1)[B6] = B6_ATRAN; }}});
}

// The rows are split into three tables by destination: routine 3, routine 4 and routine 23.
TEST(Hmrtn007, HandsOver) {
  kthms::run_cases(R007n, {
                             {"after an -ING form, CW a noun", {{"KEEPING", 0x4C}, cost, it},
                              HANDED_OVER},
                             {"at the start", {cost, it}, HANDED_OVER},
                             {"a comma before a finite verb", {{"HE", 0x70}, {"RAN", 0x04}, comma,
                                                               cost, men},
                              HANDED_OVER},
                         });
  // HE SET IT reaches routine 4 in three ways: through SETVB in the first walk, with CVB in the
  // second, and in the second walk without a mark because a pronoun precedes it. The first walk
  // without SETVB kept the noun.
  kthms::run_cases({HMRTN007, 7, {NOUN, INF, PART}, 4},
                  {
                      {"first walk with SETVB", {he, set, it}, HANDED_OVER, 0, setvb},
                      {"CVB", {he, set, it}, HANDED_OVER, 1, cvb},
                      {"after a pronoun", {he, set, it}, HANDED_OVER},
                      {"a comma before an article", {comma, set, {"THE", 0x3C}}, HANDED_OVER},
                  });
  // MEN SET , , OLD differs from the noun row above in its last word alone: an adjective after the
  // commas sends the word to routine 23 where a finite verb kept the noun.
  kthms::run_cases({HMRTN007, 7, {NOUN, INF, PART}, 23},
                  {
                      {"a noun, then commas, then another word", {men, set, comma, comma,
                                                                   {"OLD", 0x20}},
                       HANDED_OVER},
                      {"a participle after HAVE before the comma",
                       {{"HAS", 0x54}, now, {"DONE", 0x38}, comma, set, men}, HANDED_OVER},
                  });
}

// After an -ING form the word goes on through routine 4 to routine 20's
// restart point, with SWA 1 and WP where the governing-verb scan left it.
TEST(Hmrtn007, AfterAnIngFormReachesRoutineTwentysRestartPoint) {
  struct Row {
    const char* what;
    uint8_t b6_kept;  // KEPT's B6
    // True expects WP to equal A(cw)[B55], the link to CW's further reading. False expects cw - 3,
    // which is HE in HE KEPT RUNNING SET IT.
    bool wp_on_further;
  };
  // KEPT's B6 is the one input that differs between the rows, so a different WP can come only from
  // the governing-verb scan.
  for (Row r : {Row{"no governing verb: WP three words back", 0, false},
                Row{"a governing verb: WP on CW's further reading", B6_GOI, true}}) {
    kt::AaBuilder b;
    uint8_t cw = kt46::build(b, {he, {"KEPT", 0x04}, {"RUNNING", 0x4C}, set, it}, 7,
                             {NOUN, PART});
    A(cw - 2)[B6] = r.b6_kept;
    // The routine is called directly here, so the test sets the globals itself: the second walk,
    // the current word and a cleared SWA. Without the clearing, a 1 left by earlier work would
    // satisfy the check on SWA below.
    HM2SW = 1;
    CW = cw;
    SWA = 0;
    // The trace has to be open before the call, because the two restart-point lines are looked up
    // in its text afterwards.
    kt::TraceFile trace;
    kt::StepPath::start("HMRTN007", hmrtn007_label);
    HMRTN007();
    kt::StepPath::stop();
    // The path proves the route as well as the end: the word leaves routine 7 at TO004, enters
    // routine 4 and goes on from there to routine 20.
    EXPECT_TRUE(kt::StepPath::passes("S6 S7 S7_4 TO004 HMRTN004 HMRTN020")) << kt::StepPath::text();
    EXPECT_EQ(SWA, 1) << r.what;
    uint8_t wp = r.wp_on_further ? A(cw)[B55] : cw - 3;
    char expect[80];
    // The match is exact, down to two lower-case hex digits, the blanks before the line end and
    // the newline. A change in the trace format breaks this test even if the routing is right.
    std::snprintf(expect, sizeof expect, "*3*CW=%02x at HM200  \n", cw);
    std::string t = trace.text();
    size_t at3 = t.find(expect);
    EXPECT_NE(at3, std::string::npos) << r.what << "\n" << t;
    std::snprintf(expect, sizeof expect, "*45*WP=%02x at HM20AEX \n", wp);
    // The search starts where the CW line was found, so a WP line written earlier does not count.
    // If the CW line is absent it starts at 0, and this check still reports on its own whether the
    // WP line exists.
    EXPECT_NE(t.find(expect, at3 == std::string::npos ? 0 : at3), std::string::npos)
        << r.what << "\n" << t;
  }
}

// ---- real sentences ----------------------------------------------------------------------

constexpr const char* SET_STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "THEY"
  B pos=0x70 class=0x70 gn=0x02 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="ELLOS"
entry "THE"
  B pos=0x3C class=0x3C
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="EL"
entry "TABLE"
  B pos=0x10 class=0x10 gn=0x01
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="MESA"
entry "SET"
record   # finite verb
  - ls=0x000010 c6=0x01
  B pos=0x04 class=0x04 gn=0x03 pn=0xDC hm=4
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="PONER"
record   # past participle
  - ls=0x000011 c6=0x02
  B pos=0x38 class=0x38 hm=4
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="PUESTO"
record   # infinitive
  - ls=0x000012 c6=0x03
  B pos=0x48 class=0x48 hm=4
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="PONER"
)";

// HAD as the past of HAVE or its participle.
constexpr const char* HAD_PAST = R"(
record   # HAVE, past
  - ls=0x000021
  B pos=0x54 class=0x04 gn=0x03 pn=0xFC form=0x40 hm=4
  F sel=0x01 gloss=0 num=1 code=0xC0000086 text="TENER"
)";
// The two HAD records are kept apart from the entry so that they can be attached in either order.
// Both translate as TENER, so it is the part of speech, 0x54 against 0x38, that shows which one
// was chosen.
constexpr const char* HAD_PARTICIPLE = R"(
record   # past participle
  - ls=0x000022
  B pos=0x38 class=0x38 hm=4
  F sel=0x01 gloss=0 num=1 code=0xC0000086 text="TENER"
)";
// The text ends on the bare entry line for HAD; the records above must follow it to complete the
// dictionary.
constexpr const char* HAD_STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "?"
  B pos=0xCC class=0xCF
  F sel=0x01 gloss=0 num=1 text="?"
entry "HE"
  B pos=0x70 class=0x70 gn=0x81 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x42000000 text="E'L"
entry "THE"
  B pos=0x3C class=0x3C
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="EL"
entry "MAN"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="HOMBRE"
entry "WHERE"
  B pos=0x30 class=0x33
  F sel=0x01 gloss=0 num=1 text="DO'NDE"
entry "GONE"
  B pos=0x38 class=0x38
  F sel=0x01 gloss=0 num=1 code=0xC00000AA text="IR"
entry "HAD"
)";

// A sentence-first HAD before its subject is the inverted HAVE, also after
// a question word that opens the sentence; after its subject it is HAVE's
// past whichever reading the entry lists first.
TEST(Hmrtn004, InvertedHadIsTheFiniteHave) {
  // The middle number is HAD's place in the sentence, counted from 1: it is word 1 in "Had he
  // gone?" and word 2 in "Where had he gone?".
  kt::check_hm_readings_in_either_order("homograph-had", HAD_STEMS, HAD_PAST, HAD_PARTICIPLE, "HAD",
                                        {{"Had he gone?", 1, 0x54},
                                         {"Had the man gone?", 1, 0x54},
                                         {"Where had he gone?", 2, 0x54},
                                         {"He had gone.", 2, 0x54}});
}

TEST(Hmrtn004, RealSentences) {
  kt::RealSentence s("homograph-set", {.stem = SET_STEMS});
  // A fatal assertion is used because there are no readings to check when the sentence could not
  // be set up.
  ASSERT_TRUE(s.ok()) << s.error();
  // SET is word 2 in both sentences and THE or THEY is word 1. The pronoun gives the finite verb,
  // the article the participle.
  kt::check_hm_readings(s, "SET", {{"They set the table.", 2, VERB}, {"The set table.", 2, PART}});
}

}  // namespace
