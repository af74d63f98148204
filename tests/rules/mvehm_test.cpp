/*
 * Checks how a word trades its current reading for another on its chain, where B55 leads from the
 * word's slot to those of its further readings and 0 ends the chain. MVEHM swaps two given slots,
 * mvehm_select searches the chain for a reading that fits TC and swaps it in, and Findhm does the
 * like for the word at CW but can also rewrite the record in place. TC, WP, CW and the TCB
 * switches are globals and must be set before the call. The outcome is read from the records, the
 * B53 marks and the trace.
 */
#include "rules/mvehm.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "aa_builder.h"
#include "dictionary/sget.h"
#include "globals.h"

namespace {

// The parts of speech along w's reading chain, w first.
std::vector<uint8_t> chain_pos(unsigned w) {
  std::vector<uint8_t> pos;
  // The limit of ten ends the walk even if a wrong swap has linked the chain into a ring.
  for (unsigned r = w; r && pos.size() < 10; r = A(r)[B55]) pos.push_back(A(r)[POS]);
  return pos;
}

// "I SAW IT ." with SAW a noun (current) and further readings: finite verb
// (151, meaning VIO) and infinitive (152).
struct SawFixture : ::testing::Test {
  // The words take slots 1 to 4, so SAW is 02 in the traces and its chain runs 2, 151, 152, 0.
  kt::AaBuilder b;
  uint8_t saw = 0, verb = 0, inf = 0;
  void SetUp() override { build(); }
  // Apart from SetUp so that a test can start over with a fresh chain halfway through.
  void build() {
    b = kt::AaBuilder();
    b.word("I", 0x70);
    saw = b.word("SAW", 0x10);
    b.word("IT", 0x74);
    b.word(".", 0xCC);
    verb = b.reading(saw, 0x04);
    inf = b.reading(saw, 0x48);
    b.meaning(saw, 0x40100000, "SIERRA");
    b.meaning(verb, 0xC0100000, "VIO");
    b.finish();
  }
};

// The slots keep their places on the chain and only the records in them change: 10, 04, 48 in
// slots 2, 151, 152 becomes 04, 10, 48. Links must therefore go by slot and not travel with the
// record, or the chain and the word's own number would be wrong after a swap.
TEST_F(SawFixture, SwapsAReadingInAndOutKeepingTheChainOrder) {
  MVEHM(saw, verb);
  EXPECT_EQ(chain_pos(saw), (std::vector<uint8_t>{0x04, 0x10, 0x48}));
  EXPECT_EQ(A(saw)[B0], saw);
  EXPECT_EQ(A(saw)[B59], saw);
  EXPECT_EQ(A(saw)[B192], saw);
  EXPECT_EQ(A(saw)[B193], saw);
  EXPECT_EQ(A(saw)[B55], verb);  // names the reading's slot ...
  EXPECT_EQ(A(verb)[B0], saw);   // ... which holds the former word record
  EXPECT_EQ(A(verb)[B55], inf);
  EXPECT_STREQ(A(saw).B194->text, "VIO");
  EXPECT_STREQ(A(verb).B194->text, "SIERRA");
  EXPECT_EQ(A(saw)[B53], B53_MOVED_IN | B53_RESOLVED);

  MVEHM(saw, verb);  // and back out
  EXPECT_EQ(chain_pos(saw), (std::vector<uint8_t>{0x10, 0x04, 0x48}));
  EXPECT_STREQ(A(saw).B194->text, "SIERRA");

  // These slots are not neighbours: the verb stays in 151 and the noun goes to 152, which must
  // still end the chain.
  MVEHM(saw, inf);  // a reading further down the chain
  EXPECT_EQ(chain_pos(saw), (std::vector<uint8_t>{0x48, 0x04, 0x10}));
  EXPECT_EQ(A(inf)[B55], 0);
}

TEST_F(SawFixture, SwappingAWordWithItselfOnlyResolvesIt) {
  AA before = A(saw);
  MVEHM(saw, saw);
  EXPECT_EQ(A(saw)[B53], B53_RESOLVED);
  // B53 is the one byte allowed to differ, so it is put back before the whole record is compared.
  A(saw)[B53] = before[B53];
  EXPECT_EQ(std::memcmp(&A(saw), &before, sizeof(AA)), 0);
}

TEST_F(SawFixture, ReadingAtWPTakesTheWordsTexts) {
  A(verb).B251 = const_cast<char*>("SEE");
  A(verb).B250 = 3;
  TC = 0;
  MVEHM(saw, verb);
  EXPECT_STREQ(A(saw).B251, "SEE");  // a reading keeps its own text
  // This swap brings the noun back. The next one, with TC 255, takes the verb's part of speech but
  // keeps the word's B251, B250 and B152.
  MVEHM(saw, verb);
  TC = 255;
  A(saw)[B152] = 0x88;
  MVEHM(saw, verb);
  EXPECT_STREQ(A(saw).B251, "SAW");
  EXPECT_EQ(A(saw).B250, 3);
  EXPECT_EQ(A(saw)[B152], 0x88);
  EXPECT_EQ(A(saw)[POS], 0x04);
}

TEST_F(SawFixture, AMeaningSetByAnLsRuleStaysWithTheWord) {
  // With 0x10 in B106 the swap changes the part of speech, but the meaning chain, B101, B145, B210
  // and both kinds of category stay in slot 2.
  A(saw)[B106] = 0x10;
  A(saw)[B101] = 'X';
  A(saw)[B145] = 2;
  A(saw).B210 = 77;
  Set_cat(saw, 0x4108);
  Set_smc(saw, 0x0101);
  MVEHM(saw, verb);
  EXPECT_EQ(A(saw)[POS], 0x04);
  EXPECT_STREQ(A(saw).B194->text, "SIERRA");
  EXPECT_EQ(A(saw)[B101], 'X');
  EXPECT_EQ(A(saw)[B106], 0x10);
  EXPECT_EQ(A(saw)[B145], 2);
  EXPECT_EQ(A(saw).B210, 77u);
  EXPECT_EQ(Tst_cat(saw, 0x4108), 1);
  EXPECT_EQ(Tst_smc(saw, 0x0101), 1);
}

TEST_F(SawFixture, AnIdiomWordKeepsItsMeaningText) {
  // Of the word's flags only 0x80 survives, joined to the reading's: 0x80 | 0x02 is 0x82. B60 is
  // the length of the kept text, nine with the space.
  A(saw)[B106] = 0x81;
  Set_mn(saw, "VER VENIR");
  A(saw)[B101] = 'I';
  A(verb)[B106] = 0x02;
  MVEHM(saw, verb);
  EXPECT_EQ(A(saw)[POS], 0x04);
  EXPECT_STREQ(A(saw).B198, "VER VENIR");
  EXPECT_EQ(A(saw)[B60], 9);
  EXPECT_EQ(A(saw)[B101], 'I');
  EXPECT_STREQ(A(saw).B194->text, "SIERRA");
  EXPECT_EQ(A(saw)[B106], 0x82);
}

TEST_F(SawFixture, AReadingWithoutLsFlagsTakesTheWordsLsNumber) {
  // Unlike 0x10, flag 0x01 does not hold the meaning, so VIO comes in. The word's B106 and B210
  // pass to the reading, replacing its 99.
  A(saw)[B106] = 0x01;
  A(saw).B210 = 1234;
  A(verb).B210 = 99;
  MVEHM(saw, verb);
  EXPECT_EQ(A(saw).B210, 1234u);
  EXPECT_EQ(A(saw)[B106], 0x01);
  EXPECT_STREQ(A(saw).B194->text, "VIO");
}

TEST_F(SawFixture, KeepsARearrangedOutputOrder) {
  // Words 2 and 3 trade places in the output, and B192 and B193 must stay inverse to each other.
  // If the swap reset word 2 to itself, word 3 would still name 2 and the order would break.
  A(saw)[B192] = A(saw)[B193] = 3;
  A(3)[B192] = A(3)[B193] = saw;
  kt::TraceFile trace;
  MVEHM(saw, verb);
  EXPECT_EQ(A(saw)[B192], 3);
  EXPECT_EQ(A(saw)[B193], 3);
  EXPECT_TRUE(kt::output_order_is_inverse());
  EXPECT_TRUE(trace.has("MVEHM 02 keeps output order B192=03 B193=03\n"));
}

TEST_F(SawFixture, RefusesWordZeroAndNoWord) {
  kt::TraceFile trace;
  MVEHM(saw, NO_WORD);
  MVEHM(saw, 0);
  EXPECT_EQ(A(saw)[POS], 0x10);
  EXPECT_EQ(word_zero()[POS], 0);
  EXPECT_EQ(trace.count("no reading to swap"), 2u);
}

TEST_F(SawFixture, OtherSourceLanguagesGetNoMarks) {
  // The swap does not depend on the language, only the B53 marks do. The global goes back to 'E'
  // at the end for the tests that follow.
  source_language = 'G';
  MVEHM(saw, verb);
  EXPECT_EQ(A(saw)[POS], 0x04);
  EXPECT_EQ(A(saw)[B53], 0);
  source_language = 'E';
}

// ---- mvehm_select --------------------------------------------------------

TEST_F(SawFixture, SelectByPartOfSpeech) {
  kt::TraceFile trace;
  // After this swap slots 2, 151 and 152 hold 48, 04, 10, so the search for 0x10 finds the noun in
  // 152.
  TC = 0x48;
  mvehm_select(saw);
  EXPECT_EQ(A(saw)[POS], 0x48);
  EXPECT_TRUE(trace.has("Move HM W2=02\n"));
  EXPECT_TRUE(trace.has("POS Search\n"));
  TC = 0x10;  // the word itself now lies on the chain
  mvehm_select(saw);
  EXPECT_EQ(A(saw)[POS], 0x10);
  TC = 0;  // the first further reading, untested
  mvehm_select(saw);
  EXPECT_EQ(A(saw)[POS], 0x04);
}

TEST_F(SawFixture, SelectBySwitches) {
  // Each switch names the byte compared with TC. For B4 and B5 one shared bit is enough: 0x03
  // meets the verb's 0x01, and 0x30 the infinitive's 0x10. TC 0 under TCB5SW leaves the noun in
  // place, yet resolved.
  struct {
    uint8_t* sw;
    uint8_t tc;
    uint8_t expected_pos;
  } cases[] = {{&TCB2SW, 0x24, 0x04}, {&TCB4SW, 0x03, 0x04}, {&TCB8SW, 0x48, 0x48},
               {&TCB5SW, 0x30, 0x48}, {&TCB5SW, 0, 0x10}};
  for (auto& c : cases) {
    build();  // a fresh sentence for each case
    A(verb)[B2] = 0x24;
    A(verb)[B4] = 0x01;
    A(inf)[BPQ] = 0x48;
    A(inf)[B5] = 0x10;
    *c.sw = 1;
    // One switch is on at a time; it is cleared after the checks so that it cannot steer the next
    // case.
    TC = c.tc;
    mvehm_select(saw);
    EXPECT_EQ(A(saw)[POS], c.expected_pos) << "TC " << int(c.tc);
    EXPECT_TRUE(A(saw)[B53] & B53_RESOLVED);
    *c.sw = 0;
  }
}

TEST_F(SawFixture, SelectWithoutAFittingReadingTraces) {
  kt::TraceFile trace;
  TC = 0x50;
  mvehm_select(saw);
  EXPECT_EQ(A(saw)[POS], 0x10);
  EXPECT_FALSE(A(saw)[B53] & B53_RESOLVED);
  EXPECT_TRUE(trace.has("Word: 02 MVEHM NOT RESOLVED\n"));
}

TEST_F(SawFixture, SelectOnAWordWithoutReadingsResolvesIt) {
  TC = 0x50;
  // IT has no further readings, so it counts as resolved although 0x50 does not fit its 0x74.
  mvehm_select(3);
  EXPECT_EQ(A(3)[B53], B53_RESOLVED);
  EXPECT_EQ(A(3)[POS], 0x74);
}

TEST_F(SawFixture, SelectTC255TakesTheReadingAtWP) {
  TC = 255;
  // Here WP names the wanted slot itself, and its part of speech need not equal TC.
  WP = inf;
  mvehm_select(saw);
  EXPECT_EQ(A(saw)[POS], 0x48);
}

TEST_F(SawFixture, SelectStopsOnACyclicChain) {
  // No slot on this ring has a B55 of 0, so only the step limit ends the search, which then counts
  // as having found nothing.
  A(inf)[B55] = verb;  // verb -> inf -> verb ...
  kt::TraceFile trace;
  TC = 0x50;
  mvehm_select(saw);
  EXPECT_TRUE(trace.has("MVEHM reading chain: walk stopped after 256 steps\n"));
  EXPECT_TRUE(trace.has("MVEHM NOT RESOLVED"));
}

// ---- Findhm --------------------------------------------------------------

struct FindhmCase {
  const char* name;
  const char* text;
  uint8_t pos, bpq;
  std::vector<uint8_t> readings;
  uint8_t tc;
  uint8_t expected_pos, expected_bpq;
  bool resolved;
  std::vector<uint8_t> expected_chain;
};

// gtest calls this to show a failing case by its name instead of its raw bytes.
void PrintTo(const FindhmCase& c, std::ostream* os) { *os << c.name; }

class FindhmTest : public ::testing::TestWithParam<FindhmCase> {};

TEST_P(FindhmTest, ChoosesOrRewritesTheReading) {
  const FindhmCase& c = GetParam();
  kt::AaBuilder b;
  b.word("THEY", 0x70);
  CW = b.word(c.text, c.pos, c.bpq);
  b.word(".", 0xCC);
  // These readings get no BPQ, so in the table a BPQ of 0 shows a reading swapped in, while a
  // rewritten record has a value.
  for (uint8_t pos : c.readings) b.reading(CW, pos);
  b.finish();
  A(CW)[B2] = 0x24;
  A(CW)[B3] = 0x81;
  A(CW)[B4] = 0x02;
  kt::TraceFile trace;
  TC = c.tc;
  Findhm();
  EXPECT_EQ(trace.count("Findhm "), 1u);
  EXPECT_EQ(A(CW)[POS], c.expected_pos);
  EXPECT_EQ(A(CW)[BPQ], c.expected_bpq);
  EXPECT_EQ((A(CW)[B53] & B53_RESOLVED) != 0, c.resolved);
  EXPECT_EQ(chain_pos(CW), c.expected_chain);
}

// For WORK the verb is swapped in and then rewritten, so 10, 04 becomes 48, 10. USED is rewritten
// where it stands: its 0x04 is gone and the chain reads 38, 38. HER and HIM start with equal
// bytes, so the text decides between them, and BEING takes its 0x84 reading only from the end of
// the chain.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindhmTest,
    ::testing::Values(
        FindhmCase{"current noun", "LIGHT", 0x10, 0x10, {0x04}, 0x10, 0x10, 0x10, true, {0x10, 0x04}},
        FindhmCase{"verb reading", "LIGHT", 0x10, 0x10, {0x20, 0x04}, 0x04, 0x04, 0, true,
                   {0x04, 0x20, 0x10}},
        FindhmCase{"infinitive in place", "GO", 0x04, 0x04, {0x10}, 0x48, 0x48, 0x48, true, {0x48, 0x10}},
        FindhmCase{"BPQ 0x08 stays", "GO", 0x04, 0x08, {}, 0x48, 0x48, 0x08, true, {0x48}},
        FindhmCase{"infinitive from the verb reading", "WORK", 0x10, 0x10, {0x04}, 0x48, 0x48, 0x48,
                   true, {0x48, 0x10}},
        FindhmCase{"adjective as participle", "USED", 0x04, 0x04, {0x38}, 0x20, 0x38, 0x38, true,
                   {0x38, 0x38}},
        FindhmCase{"AM as finite BE", "AM", 0x10, 0x10, {}, 0x08, 0x40, 0x04, true, {0x40}},
        FindhmCase{"HER as object pronoun", "HER", 0x28, 0x28, {0x74}, 0x24, 0x74, 0, true, {0x74, 0x28}},
        FindhmCase{"HIM unchanged", "HIM", 0x28, 0x28, {0x74}, 0x24, 0x28, 0x28, false, {0x28, 0x74}},
        FindhmCase{"BEING last", "BEING", 0x10, 0x10, {0x20, 0x84}, 0x4C, 0x84, 0, true,
                   {0x84, 0x20, 0x10}},
        FindhmCase{"BEING not last", "BEING", 0x10, 0x10, {0x84, 0x20}, 0x4C, 0x10, 0x10, false,
                   {0x10, 0x84, 0x20}},
        FindhmCase{"participle of a noun", "TABLE", 0x10, 0x10, {0x20}, 0x38, 0x10, 0x10, false,
                   {0x10, 0x20}},
        FindhmCase{"preposition not found", "UP", 0x30, 0x30, {0x20}, 0x50, 0x30, 0x30, false,
                   {0x30, 0x20}}));

TEST(Findhm, InPlaceRewriteClearsPersonFormAndNumber) {
  kt::AaBuilder b;
  CW = b.word("GOES", 0x04, 0x04);
  b.finish();
  A(CW)[B2] = 0x24;
  A(CW)[B3] = 0x81;
  A(CW)[B4] = 0x02;
  TC = 0x48;
  Findhm();
  // B2 and B4 are emptied, but B3 loses only its top bit: 0x81 becomes 0x01.
  EXPECT_EQ(A(CW)[B2], 0);
  EXPECT_EQ(A(CW)[B3], 0x01);
  EXPECT_EQ(A(CW)[B4], 0);
  CW = b.word("AM", 0x10);
  // For AM the call also changes the global TC, from 0x08 to 0x40, so TC no longer holds the
  // request afterwards.
  TC = 0x08;
  Findhm();
  EXPECT_EQ(A(CW)[B2], 0xFC);
  EXPECT_EQ(A(CW)[B3], 0x80);
  EXPECT_EQ(A(CW)[B4], 0x03);
  EXPECT_EQ(TC, 0x40);
}

}  // namespace
