// HMRTN046: pronoun, determiner or conjunction for demonstratives and
// quantifiers; and the scans and agreement test of its family.
#include <gtest/gtest.h>

#include "hm046_fixture.h"
#include "hm_real_sentence.h"
#include "real_sentence.h"

namespace {

using kt46::Case;
using kt46::W;

constexpr uint8_t PRON = 0x24, DET = 0x28, CONJ = 0x5C;

// Tables in this file go to routine 46 with the starred word built as PRON and given DET and CONJ
// as further readings. An expected PRON therefore means that the word's first class stands, and
// the step path tells how the routine got there.
void run(const std::vector<Case>& cases) { kt46::run_cases(kt46::R046, 46, {DET, CONJ}, cases); }

TEST(Hmrtn046, PronounDeterminerOrConjunction) {
  const W dot{".", 0xCC};
  // Many rows repeat an earlier one with a small change, so that a failure points at one test. The
  // first and third rows turn on the number of THAT: 45 gives the conjunction, 46 the pronoun. HER
  // with the value 1 agrees with BOOK at 1 but not with BOOKS at 2.
  run({
      {"THAT ... OF opening the sentence: the conjunction",
       {{"*THAT", PRON, 0, 0, 45}, {"STUDENTS", 0x10, 0, 2, 25}, {"OF", 0x50}, {"MATHS", 0x10}},
       CONJ, "S4 S23 S24 CONJUNCTION"},
      {"the same after a coordinator: the pronoun",
       {{"AND", 0x64}, {"*THAT", PRON, 0, 0, 45}, {"STUDENTS", 0x10, 0, 2, 25}, {"OF", 0x50}},
       PRON, "S23 S24 PRONOUN"},
      {"the same for a word not of the THAT class: the pronoun",
       {{"*THAT", PRON, 0, 0, 46}, {"STUDENTS", 0x10, 0, 2, 25}, {"OF", 0x50}},
       PRON, "S23 S24 PRONOUN"},
      {"a settled noun after CW: the determiner",
       {{"*THAT", PRON}, {"BOOK", 0x10, 0, 1, 38}, {"IS", 0x40}}, DET, "S3 DETERMINER"},
      {"an agreeing noun: the determiner",
       {{"*THIS", PRON, 0, 1}, {"BOOK", 0x10, 0, 1, 25}, {"IS", 0x40}}, DET, "S4 S5 DETERMINER"},
      {"a noun and an article after it: a verb before CW in its clause gives the determiner",
       {{"SAID", 0x04, 0x04}, {"*EACH", PRON}, {"MAN", 0x10, 0, 1, 25}, {"THE", 0x3C}}, DET,
       "S4 S6 S7 DETERMINER"},
      {"the same without a verb: the first word of the clause decides, here a pronoun",
       {{"HE", 0x70}, {"*EACH", PRON}, {"MAN", 0x10, 0, 1, 25}, {"THE", 0x3C}}, PRON,
       "S6 S7 S7b S7c PRONOUN"},
      {"the same, the clause opening with a preposition after a comma: the determiner",
       {{"SO", 0x30}, {",", 0x60}, {"IN", 0x50}, {"*EACH", PRON}, {"MAN", 0x10, 0, 1, 25},
        {"THE", 0x3C}},
       DET, "S6 S7 S7b S7c DETERMINER"},
      {"nothing after CW: the pronoun",
       {{"I", 0x70}, {"LIKE", 0x04}, {"*THAT", PRON}}, PRON, "S19 S28 PRONOUN"},
      {"a quotation mark: WB moves on, WC stays on the noun",
       {{"*THIS", PRON, 0, 1}, {"\"", 0xC8}, {"BOOK", 0x10, 0, 1, 25}, dot},
       DET, "S19 S2 S3 S4 S5 DETERMINER"},
      {"an adverb, then an adjective before a noun: judged as after CW",
       {{"*THAT", PRON}, {"VERY", 0x30}, {"BIG", 0x20}, {"HOUSE", 0x10}}, DET,
       "S27 S9c S10 DETERMINER"},
      {"an adverb, then an adjective at the end: the pronoun",
       {{"*THAT", PRON}, {"VERY", 0x30}, {"BIG", 0x20}, dot}, PRON, "S27 S9c S10 PRONOUN"},
      {"an adjective right after CW at the end: the same",
       {{"*THAT", PRON}, {"BIG", 0x20}, dot}, PRON, "S9c S10 PRONOUN"},
      {"after a verb governing an object, a noun agreeing with CW: the determiner",
       {{"GIVE", 0x04, 0, 0, 0, B7_GOO}, {"*HER", PRON, 0, 1}, {"BOOK", 0x10, 0, 1}, dot},
       DET, "S2 S29 S32 S34 DETERMINER"},
      {"the same with a noun of the other number: the pronoun",
       {{"GIVE", 0x04, 0, 0, 0, B7_GOO}, {"*HER", PRON, 0, 1}, {"BOOKS", 0x10, 0, 2}, dot},
       PRON, "S2 S29 S32 S34 PRONOUN"},
      {"the same with MORE before the noun: the pronoun",
       {{"GIVE", 0x04, 0, 0, 0, B7_GOO}, {"*HER", PRON, 0, 1}, {"MORE", 0x28},
        {"BOOKS", 0x10, 0, 2}, dot},
       PRON, "S29 PRONOUN"},
  });
}

TEST(Hmrtn046, AnUnclosedParenthesisLeavesWbOnTheEmptyRecord) {
  kt::AaBuilder b;
  uint8_t cw = kt46::build(b, {{"*THAT", PRON}, {"(", 0xD0}, {"THE", 0x3C}, {"BOOK", 0x10}}, 46,
                           {DET, CONJ});
  CW = cw;
  // Record 200 lies far past this four-word sentence, so a pointer that the routine left unset
  // would fail the checks on WB and WC below.
  WA = WB = WC = WD = WP = 200;  // a caller's pointers do not matter
  HMRTN046();
  EXPECT_EQ(WB, EOS + 1);
  EXPECT_EQ(A(WB)[POS], 0);
  EXPECT_EQ(WC, cw + 2) << "WC keeps the word after the parenthesis";
  // PRON is also the class the word started with, so this line alone cannot show that a choice was
  // made; the B53_RESOLVED bit on the next line does.
  EXPECT_EQ(A(cw)[POS], PRON);
  EXPECT_TRUE(A(cw)[B53] & B53_RESOLVED);
}

TEST(Hm046Scans, ScansRunOutOnWordZeroAndTheEndPseudoWord) {
  kt::AaBuilder b;
  uint8_t first = b.word("THE", 0x3C);
  b.word("BOYS", 0x10);
  uint8_t noun2 = b.word("CLUB", 0x10);
  b.word("GROWS", 0x04, 0x04);
  b.word(".", 0xCC);
  b.finish();
  // A predicate that is never true forces a scan to its limit. The false result and the place left
  // in WP then show where each direction stops: word zero on the left, EOS + 1 on the right.
  auto never = [](unsigned) { return false; };
  EXPECT_FALSE(hm::scan_left(noun2, never));
  EXPECT_EQ(WP, WORD_ZERO);
  EXPECT_FALSE(hm::scan_left(first, never));
  EXPECT_EQ(WP, WORD_ZERO);
  EXPECT_FALSE(hm::scan_right(first, never));
  EXPECT_EQ(WP, EOS + 1);
  EXPECT_FALSE(hm::scan_right(EOS + 1u, never)) << "a scan from the end record runs out at once";
  EXPECT_EQ(WP, EOS + 1);
  auto the = [](unsigned w) { return word_is(w, "THE"); };
  // The starting record is not counted. Leftwards from EOS come GROWS, CLUB and BOYS, so a limit
  // of 3 ends before THE, and a limit of 4 just reaches it.
  EXPECT_FALSE(hm::scan_left(EOS, the, 3)) << "a limited scan gives up after its words";
  EXPECT_TRUE(hm::scan_left(EOS, the, 4));
  EXPECT_EQ(WP, first);
  // From THE the run takes in BOYS and CLUB and ends before the verb GROWS. WP names a noun only
  // after success, hence the ASSERT. After GROWS comes just the full stop, so there is no group to
  // find.
  ASSERT_TRUE(hm::noun_group_after(first));
  EXPECT_EQ(WP, noun2) << "the last noun of the first run";
  EXPECT_FALSE(hm::noun_group_after(noun2 + 1u));
  EXPECT_TRUE(hm::verb_stop(noun2 + 1u));
}

TEST(Hm046Scans, AgreementLeavesTheMaskedAndInAndres) {
  kt::AaBuilder b;
  uint8_t a = b.word("A", 0x10), c = b.word("C", 0x10);
  b.finish();
  // Agreement ANDs the two B4 bytes with the mask and holds when a bit is left: 0x81 & 0x41 & 0x03
  // is 0x01, while 0x80 & 0x80 & 0x03 is 0.
  struct Row {
    uint8_t a, c, mask;
    bool agree;
    uint8_t andres;
  } rows[] = {
      {0x81, 0x41, 0x03, true, 0x01},   // number shared, gender not
      {0x80, 0x80, 0x03, false, 0x00},  // only gender shared: masked away
      {0x01, 0x02, 0x0F, false, 0x00},  // nothing shared
      {0x03, 0x02, 0x0F, true, 0x02},
  };
  for (const Row& r : rows) {
    A(a)[B4] = r.a;
    A(c)[B4] = r.c;
    EXPECT_EQ(hm::agree(a, c, r.mask), r.agree) << int(r.a) << " " << int(r.c);
    // ANDRES is written on failure too. The second row expects 0 right after the first row left
    // 0x01, so a value kept from the call before would show here.
    EXPECT_EQ(ANDRES, r.andres);
  }
  A(a)[B4] = 0x01;
  EXPECT_TRUE(hm::one_number(a));
  A(a)[B4] = 0x03;
  EXPECT_FALSE(hm::one_number(a));
}

// THAT has a pronoun and a determiner record here, both with hm=46, and no conjunction record, so
// the real sentences test the choice between those two.
constexpr const char* THAT_STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "THEY"
  B pos=0x70 class=0x70 gn=0x02 pn=0x04
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="ELLOS"
entry "LIKE"
  B pos=0x04 class=0x04 gn=0x03 pn=0xDC form=0x80
  F sel=0x01 gloss=0 num=1 code=0xC0000001 text="GUSTAR"
entry "BOOK"
  B pos=0x10 class=0x10 gn=0x01
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="LIBRO"
entry "THAT"
record   # pronoun
  - ls=0x000010 c6=0x01
  B pos=0x24 class=0x24 hm=46
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="ESO"
record   # determiner
  - ls=0x000011 c6=0x02
  B pos=0x28 class=0x28 hm=46
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="ESE"
)";

TEST(Hmrtn046, RealSentencesThatAloneAndBeforeItsNoun) {
  kt::RealSentence s("homograph-that", {.stem = THAT_STEMS});
  ASSERT_TRUE(s.ok()) << s.error();
  // Word positions count from one, which makes THAT word 3 in both sentences. With just the full
  // stop after it the pronoun is expected; BOOK after it brings the determiner.
  kt::check_hm_readings(s, "THAT", {{"They like that.", 3, PRON}, {"They like that book.", 3, DET}});
}

}  // namespace

namespace {

// Sentences of random words drawn from the classes the routines test: every
// run of routines 46 to 49 ends in a choice (their own or routine 46's),
// without spending a step budget and without moving WA to WD past the end
// record.
TEST(Hmrtn046, EveryPathOfTheFamilyEndsInAChoice) {
  struct Routine {
    int (*run)();
    const char* cw;
    std::vector<uint8_t> readings;
  } routines[] = {{HMRTN046, "THAT", {DET, CONJ}},
                  {HMRTN047, "MORE", {DET, 0x30}},
                  {HMRTN048, "BOTH", {DET, 0x68}},
                  {HMRTN049, "EITHER", {DET, 0x30, 0x68}}};
  const uint8_t classes[] = {0x04, 0x08, 0x10, 0x20, 0x24, 0x28, 0x2C, 0x30, 0x38, 0x3C,
                             0x40, 0x48, 0x4C, 0x50, 0x54, 0x5C, 0x60, 0x64, 0x68, 0x6C,
                             0x7C, 0xA0, 0xC0, 0xC8, 0xD0, 0xD4, 0xE0, 0xE4};
  const uint8_t numbers[] = {0, 3, 5, 13, 20, 21, 25, 38, 45, 47};
  const char* texts[] = {"THAT", "OF", "ALL", "NOR", "HER", "MORE", "TO", "NOT", "LESS", "OR"};
  // The fixed seed repeats the same sentences in each execution of one build, so the run number in
  // a failure message finds its sentence again. Adding or removing a draw shifts the sentences
  // that follow.
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  kt::TraceFile trace;
  for (int run = 0; run < 8000; ++run) {
    const Routine& routine = routines[run % 4];
    kt::AaBuilder b;
    // n is 1 to 9 and at is 0 to n - 1, so n has to be drawn first. The word under test can thus
    // come first, last or alone before the full stop.
    unsigned n = 1 + next(9), at = next(n);
    uint8_t cw = 0;
    for (unsigned i = 0; i < n; ++i) {
      uint8_t p = i == at ? PRON : classes[next(sizeof classes)];
      // Three times in four the third argument repeats the class; otherwise it is a multiple of 4
      // from 0x04 to 0xA0, so that the two values also disagree.
      uint8_t w = b.word(i == at ? routine.cw : texts[next(10)], p, next(4) ? p : 0x04 + 4 * next(40));
      AA& r = A(w);
      r[B4] = static_cast<uint8_t>(next(4));
      r[HMNUM] = numbers[next(sizeof numbers)];
      r[BPQ] = next(8) ? r[BPQ] : static_cast<uint8_t>(0x65 + next(2));
      r[B50] = next(16) ? 0 : B50_QUEST;
      r[B6] = static_cast<uint8_t>(next(2) ? 0 : next(256));
      r[B7] = static_cast<uint8_t>(next(2) ? 0 : next(256));
      r[B134] = static_cast<uint8_t>(next(2) ? 0 : next(256));
      if (i == at) {
        cw = w;
        // This replaces the random number drawn above, so that the word fits its routine: 45 or 46
        // for HMRTN046, then 47, 48 and 49 for the other three.
        r[HMNUM] = static_cast<uint8_t>(run % 4 == 0 ? 45 + next(2) : 46 + run % 4);
        for (uint8_t reading : routine.readings) b.reading(w, reading);
      }
    }
    b.word(".", 0xCC);
    b.finish();
    A(WORD_ZERO)[B45] = next(2) ? 0x40 : 0;
    CW = cw;
    routine.run();
    ASSERT_TRUE(A(cw)[B53] & B53_RESOLVED) << "run " << run;
    ASSERT_TRUE(In_list(A(cw)[POS], {PRON, DET, CONJ, 0x30, 0x68})) << "run " << run;
    // EOS + 1 itself is allowed, because a right scan that finds nothing stops there.
    for (uint8_t w : {WA, WB, WC, WD}) ASSERT_LE(w, EOS + 1) << "run " << run;
  }
  EXPECT_FALSE(trace.has("step budget spent"));
}

}  // namespace
