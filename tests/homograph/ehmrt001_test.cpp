// HMRTN001: finite verb, infinitive or noun by the left context.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aa_builder.h"
#include "hm_sentence.h"
#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/ehmrt001.h"
#include "homograph/hmrtn.h"
#include "hm_real_sentence.h"

namespace {

// What run() reads back from CW's final POS: 0x04 is VERB, 0x48 INF, 0x10 NOUN and 0x38 PART. CW
// starts at 0x04, so VERB is the one outcome that POS alone cannot prove.
enum Outcome { VERB, INF, NOUN, PART };

// One word of a test sentence. The fields are filled by position, so a row that needs a late byte
// writes the zeros before it: REMAIN with B7_LINK gives 0 for b2, b4 and b6.
struct W {
  const char* text;  // "*" is CW, a finite verb with an infinitive reading
  uint8_t pos;
  uint8_t bpq = 0;
  uint8_t b2 = 0, b4 = 0, b6 = 0, b7 = 0;
  // Stores all four bytes, zeros included, so a byte that a row leaves out is 0 in the word's
  // entry.
  void apply(AA& r) const {
    r[B2] = b2;
    r[B4] = b4;
    r[B6] = b6;
    r[B7] = b7;
  }
};

// One row of a table: a sentence with "*" at CW's place and the reading expected there. cw_text
// comes last so that rows may leave it out; the HAVE rows give it, because there the spelling of
// CW decides.
struct Case {
  const char* what;
  std::vector<W> words;  // the end punctuation is added
  Outcome outcome;
  const char* cw_text = "SWIM";
};

// Builds the sentence, runs HMRTN001 on CW in the walk given and returns
// the outcome.
Outcome run(const Case& c, uint8_t hm2sw, uint8_t* cw_out = nullptr) {
  kt::AaBuilder b;
  // CW gets 0x04 as its current reading and 0x48 as the other one; the index returned is that of
  // the word that took the place of "*".
  uint8_t cw = kt::hm_sentence(b, c.words, {c.cw_text, 0x04, 1, {0x48}});
  A(cw)[B2] = 0xDC;
  // B55 of CW is used as an index: the entry it leads to gets the infinitive's BPQ, 0x48.
  A(A(cw)[B55])[BPQ] = 0x48;
  if (cw_out) *cw_out = cw;
  // HMRTN001 takes no arguments. It reads the walk from HM2SW and the word from CW, so both must
  // be set after the sentence is built and before the call.
  HM2SW = hm2sw;
  CW = cw;
  HMRTN001();
  // The scans over the sentence must not leave CW on another word.
  EXPECT_EQ(CW, cw);
  const AA& r = A(cw);
  if (r[POS] == 0x10) return NOUN;
  if (r[POS] == 0x48) return INF;
  if (r[POS] == 0x38) return PART;
  EXPECT_EQ(r[POS], 0x04) << c.what;
  // POS was 0x04 before the call as well, so the resolved mark is what tells a decision for the
  // finite verb from a word left untouched.
  EXPECT_TRUE(r[B53] & B53_RESOLVED) << c.what;
  return VERB;
}

TEST(Hmrtn001, LeftContextRowsAndScans) {
  // The words that several rows share. The POS 0 of "*" is no reading: run() supplies CW's own.
  const W they{"THEY", 0x70}, dogs{"DOGS", 0x10, 0x10, 0, 0x02}, can{"CAN", 0x08},
      to{"TO", 0xA8}, not_{"NOT", 0x30}, the{"THE", 0x3C}, and_{"AND", 0x64}, cw{"*", 0};
  // Several rows are pairs that differ in one condition. YOU after SEE gives VERB, but after LET
  // it gives INF; CW in parentheses follows the GO before them, INF for 0x48 and VERB for 0x04,
  // and without the closing parenthesis the same 0x48 gives VERB.
  const Case cases[] = {
      {"first word", {cw, dogs}, VERB},
      {"after a modal", {they, can, cw}, INF},
      {"after TO", {they, to, cw}, INF},
      {"after a word of BPQ 0x31", {they, {"X", 0x30, 0x31}, cw}, INF},
      {"after HELPED", {they, {"HELPED", 0x04}, cw}, INF},
      {"after NEED", {they, {"NEED", 0x48}, cw}, INF},
      {"after an article", {they, the, cw}, NOUN},
      {"after modal and adverb", {they, can, not_, cw}, INF},
      {"after TO and adverb", {they, to, {"ALWAYS", 0x30}, cw}, INF},
      {"after AND SO", {dogs, and_, {"SO", 0x68}, cw}, VERB},
      {"after YOU after a noun", {the, dogs, {"YOU", 0x78}, cw}, VERB},
      {"after YOU after SEE", {{"SEE", 0x04}, {"YOU", 0x78}, cw}, VERB},
      {"after YOU after LET", {{"LET", 0x04}, {"YOU", 0x78}, cw}, INF},
      {"object pronoun after MADE", {{"MADE", 0x04}, {"THEM", 0x74}, cw}, INF},
      {"in parentheses after an infinitive", {they, {"GO", 0x48}, {"(", 0xD0}, cw, {")", 0xD4}}, INF},
      {"in parentheses after a verb", {they, {"GO", 0x04}, {"(", 0xD0}, cw, {")", 0xD4}}, VERB},
      {"after an open parenthesis", {they, {"GO", 0x48}, {"(", 0xD0}, cw}, VERB},
      {"after DO IS", {{"DO", 0x48}, {"IS", 0x40, 0x04, 0x20}, cw}, INF},
      // The predicate after BE or a LINK verb: the participle (IS OPEN).
      {"after BE", {the, dogs, {"ARE", 0x40, 0x04}, cw}, PART},
      {"after BE and NOT", {the, dogs, {"ARE", 0x40, 0x04}, not_, cw}, PART},
      {"after BE's infinitive", {they, can, {"BE", 0x44, 0x48}, cw}, PART},
      {"after BEEN", {they, {"HAVE", 0x54, 0x04}, {"BEEN", 0x88}, cw}, PART},
      {"after a LINK verb", {dogs, {"REMAIN", 0x04, 0x04, 0, 0, 0, B7_LINK}, cw}, PART},
      {"after a LINK infinitive", {they, can, {"REMAIN", 0x48, 0x48, 0, 0, 0, B7_LINK}, cw}, PART},
      {"noun after a modal", {can, dogs, cw}, INF},
      {"noun after a verb of GOG", {{"WATCHED", 0x04, 0x04, 0, 0, B6_GOG}, dogs, cw}, INF},
      {"noun after a plain verb", {{"SAW", 0x04}, dogs, cw}, VERB},
      {"noun after a verb and a preposition", {{"SAW", 0x04}, {"IN", 0x50}, dogs, cw}, VERB},
      {"noun, no verb before", {the, dogs, cw}, VERB},
      {"noun after a comma", {{"SAW", 0x04}, {",", 0x60}, dogs, cw}, VERB},
      {"after AND, a verb before", {dogs, {"RUN", 0x04}, and_, cw}, VERB},
      {"after AND, a modal before", {they, can, and_, cw}, INF},
      {"after AND, nothing before", {dogs, and_, cw}, VERB},
      {"after AND, an infinitive before", {they, to, {"SING", 0x48}, and_, cw}, INF},
      {"after a comma, TO and an infinitive before", {to, {"SING", 0x48}, {",", 0x60}, cw}, VERB},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c, 1), c.outcome) << c.what;
}

// Steps 5 and 6: an infinitive or a finite verb found by the clause scan.
TEST(Hmrtn001, CandidatesOfTheClauseScan) {
  const W i{"I", 0x70}, want{"WANT", 0x04}, to{"TO", 0xA8}, sing{"SING", 0x48},
      comma{",", 0x60}, and_{"AND", 0x64},
      the{"THE", 0x3C}, book{"BOOK", 0x10}, can{"CAN", 0x08}, cw{"*", 0};
  // The number that opens a row's name is the step it aims at. In the two rows for 5.2 the comma
  // and AND are the same and the earlier words decide: TO SING gives INF, THEY SAW SING gives
  // VERB. In 5.3, WHO before the modal turns INF into VERB.
  const Case cases[] = {
      {"5.1, nothing to remember after AND", {i, want, to, sing, comma, cw, and_}, VERB},
      {"5.2, a comma before AND, TO before", {to, sing, comma, and_, cw}, INF},
      {"5.2, a comma before AND, a verb before", {{"THEY", 0x70}, {"SAW", 0x04}, sing, comma, and_, cw}, VERB},
      {"5.3, a modal before, an article next", {{"THEY", 0x70}, can, sing, and_, cw, the, book}, INF},
      {"5.3, after a WH-word clause", {the, {"MAN", 0x10}, {"WHO", 0x7C}, can, sing, and_, cw, the, book}, VERB},
      {"5.0, TO BE and a participle", {to, {"BE", 0x44, 0x48}, {"OFTEN", 0x30}, {"USED", 0x38}, and_, cw}, VERB},
      {"5.0, TO BE without a participle", {to, {"BE", 0x44, 0x48}, {"OFTEN", 0x30}, {"HERE", 0x30}, and_, cw}, INF},
      {"6, HAD and AND", {{"THEY", 0x70}, {"HAD", 0x54, 0x04}, and_, cw}, VERB},
      {"6, HAD after an infinitive", {to, sing, {"THEY", 0x70}, {"HAD", 0x54, 0x04}, and_, cw}, INF},
      {"6, after a comma and THEN", {{"DOGS", 0x10}, {"RAN", 0x04}, comma, {"THEN", 0x30}, cw}, VERB},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c, 1), c.outcome) << c.what;
}

// Step 5.1's forward scan remembers an open word of routine 3 after AND;
// the modal after it decides, unless a comma came between.
TEST(Hmrtn001, RememberedWordAfterACoordinator) {
  // Both passes build the same words up to FISH, so CW is word 6 and FISH word 8 in each; the
  // comma, when there is one, comes after them and shifts neither.
  for (bool comma_between : {false, true}) {
    kt::AaBuilder b;
    b.word("I", 0x70);
    b.word("WANT", 0x04, 0x04);
    b.word("TO", 0xA8);
    b.word("SING", 0x48, 0x48);
    b.word(",", 0x60);
    uint8_t cw = b.word("SWIM", 0x04, 0x04);
    b.reading(cw, 0x48);
    b.word("AND", 0x64);
    // Routine number 3 in HMNUM is what makes FISH an open word that the scan remembers.
    A(b.word("FISH", 0x10, 0x10))[HMNUM] = 3;
    if (comma_between) b.word(",", 0x60);
    b.word("CAN", 0x08);
    b.word(".", 0xCC);
    b.finish();
    HM2SW = 1;
    CW = cw;
    HMRTN001();
    EXPECT_EQ(CANDSW, 1);
    // Counting from 1: I, WANT, TO, SING, the comma, SWIM, AND, FISH. The remembered word is thus
    // 8, with or without the second comma.
    EXPECT_EQ(CANDWD, 8);
    EXPECT_EQ(TOSW, 1);
    // Without the comma, CAN belongs to FISH and CW is the finite verb; with it, CW becomes the
    // infinitive, in line with the TO before it.
    EXPECT_EQ(A(cw)[POS], comma_between ? 0x48 : 0x04) << comma_between;
  }
}

TEST(Hmrtn001, HaveAfterAFormOfHave) {
  // B4 tells number here: 0x02 for the plurals BOOKS and MEN, 0x01 for MAN in the last row.
  const W had{"HAD", 0x54, 0x04}, books{"BOOKS", 0x10, 0x10, 0, 0x02},
      and_{"AND", 0x64}, men{"MEN", 0x10, 0x10, 0, 0x02}, cw{"*", 0};
  // The first row meets every condition for VERB; each later row breaks one of them and falls back
  // to INF: another word than HAVE, nothing before HAD, no AND, or a singular noun before CW.
  const Case cases[] = {
      {"plural subject after AND", {{"THEY", 0x70}, had, books, and_, men, cw}, VERB, "HAVE"},
      {"not the word HAVE", {{"THEY", 0x70}, had, books, and_, men, cw}, INF, "GIVE"},
      {"HAD first", {had, books, and_, men, cw}, INF, "HAVE"},
      {"no AND", {{"THEY", 0x70}, had, books, men, cw}, INF, "HAVE"},
      {"singular subject", {{"THEY", 0x70}, had, books, and_, {"MAN", 0x10, 0x10, 0, 0x01}, cw},
       INF, "HAVE"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c, 1), c.outcome) << c.what;
}

TEST(Hmrtn001, SetPhraseWordBecomesANounInTheFirstWalkOnly) {
  // The sentence is built anew for each walk, because the first walk rewrites CW's entry.
  for (uint8_t walk : {0, 1}) {
    kt::TraceFile trace;
    kt::AaBuilder b;
    uint8_t cw = b.word("TAKE", 0x04, 0x04);
    // B2 and B3 start with values other than 0, so that the first walk's clearing of them shows.
    A(cw)[B2] = 0xDC;
    A(cw)[B3] = 0x80;
    b.reading(cw, 0x48);
    uint8_t off = b.word("OFF", 0x30);
    b.word(".", 0xCC);
    b.finish();
    // TAKE and OFF both hold TAKE's index in B135, which ties them together as one phrase; the
    // phrase mark below goes on TAKE alone.
    A(cw)[B135] = A(off)[B135] = cw;
    A(cw)[B91] = B91_SET_PHRASE;
    HM2SW = walk;
    CW = cw;
    HMRTN001();
    if (walk == 0) {
      EXPECT_EQ(A(cw)[POS], 0x10);
      EXPECT_EQ(A(cw)[BPQ], 0x10);
      EXPECT_EQ(A(cw)[B2], 0);
      EXPECT_EQ(A(cw)[B3], 0);
      EXPECT_EQ(A(cw)[B4], 0x21);
      EXPECT_EQ(A(cw)[B11], 0x0A);
      // The change to a noun is no final decision: the word stays unresolved after the first walk.
      EXPECT_FALSE(A(cw)[B53] & B53_RESOLVED);
      EXPECT_TRUE(trace.has("Word: 01 HMRTN001 CHANGED POS AND BPQ TO 10\n"));
    } else {
      EXPECT_EQ(A(cw)[POS], 0x04);  // the first word: a finite verb
      EXPECT_FALSE(trace.has("CHANGED POS"));
    }
  }
}

TEST(Hmrtn001, QuestionAndVerbMarksOfTheWordComeFirst) {
  for (uint8_t walk : {0, 1}) {
    kt::AaBuilder b;
    uint8_t cw = b.word("GO", 0x04, 0x04);
    b.reading(cw, 0x48);
    b.word(".", 0xCC);
    b.finish();
    // Without this mark a first word becomes a finite verb in the second walk; with it the
    // infinitive is expected in both walks.
    A(cw)[B50] = B50_QUEST;
    HM2SW = walk;
    CW = cw;
    HMRTN001();
    EXPECT_EQ(A(cw)[POS], 0x48) << "QUEST, first word";
  }
  kt::AaBuilder b;
  b.word("THEY", 0x70);
  b.word("CAN", 0x08);
  uint8_t cw = b.word("GO", 0x04, 0x04);
  b.reading(cw, 0x48);
  b.word(".", 0xCC);
  b.finish();
  // A modal before CW would otherwise give the infinitive, 0x48. HM2SW is not set again for this
  // sentence; the loop above last set it to 1.
  A(cw)[B12] = B12_CVB;
  CW = cw;
  HMRTN001();
  EXPECT_EQ(A(cw)[POS], 0x04) << "CVB after a modal";
}

// OPEN's finite and infinitive readings.
constexpr const char* OPEN_FINITE = R"(
record   # verb, present
  - ls=0x000021
  B pos=0x04 class=0x04 gn=0x03 pn=0xDC form=0x80 hm=1
  F sel=0x01 gloss=0 num=0 code=0xC0000099 text="ABRIR"
)";
constexpr const char* OPEN_INFINITIVE = R"(
record   # infinitive
  - ls=0x000022
  B pos=0x48 class=0x48 hm=1
  F sel=0x01 gloss=0 num=0 code=0xC0000099 text="ABRIR"
)";
// The entry for OPEN must stay last and without records: the two readings above are put under it,
// in one order and then in the other. IS has POS 0x40 and class 0x04, like the forms of BE in the
// rows of the first test.
constexpr const char* OPEN_STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "?"
  B pos=0xCC class=0xCF
  F sel=0x01 gloss=0 num=1 text="?"
entry "THE"
  B pos=0x3C class=0x3C
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="EL"
entry "DOOR"
  B pos=0x10 class=0x10 gn=0x21
  F sel=0x01 gloss=0 num=1 code=0x41000001 text="PUERTA"
entry "IS"
  B pos=0x40 class=0x04 gn=0x01 pn=0x20 form=0x80
  C sel=0x01 codes=02:20
  F sel=0x01 gloss=0 num=1 code=0xC0000075 text="SER"
entry "NOT"
  B pos=0x30 class=0x31
  F sel=0x01 gloss=0 num=1 text="NO"
entry "OPEN"
)";

// OPEN after BE takes its participle whichever of its readings comes first,
// and so does OPEN at the end of a question that BE opens.
TEST(Hmrtn001, OpenAfterBeIsItsParticiple) {
  // Each row gives a sentence, the place of OPEN counted from 1, and the POS expected there. NOT
  // moves OPEN from 4 to 5; in the question it is word 4 again, with BE at the front instead of
  // just before it.
  kt::check_hm_readings_in_either_order("homograph-open", OPEN_STEMS, OPEN_FINITE, OPEN_INFINITIVE, "OPEN",
                                        {{"The door is open.", 4, 0x38},
                                         {"The door is not open.", 5, 0x38},
                                         {"Is the door open?", 4, 0x38}});
}

}  // namespace
