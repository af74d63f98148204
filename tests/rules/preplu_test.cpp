/*
 * Checks how a preposition is found and how its clue pair is then located. prep_find turns a text
 * into an id with a byte and mask, and prep_set_prepid stores the same result for word CW in the
 * globals PREPID, PREPBYTE and PREPMASK. Prepclu takes its key from PREPID and not from an
 * argument, so a test must set PREPID before each search. prepclu_word first picks a node of the
 * word, then searches it in the same way.
 */
#include "rules/preplu.h"

#include <gtest/gtest.h>

#include "aa_builder.h"
#include "english/exprptbl.h"
#include "globals.h"

namespace {

TEST(PrepFind, FindsTheEnglishPrepositionWithItsGovernanceBit) {
  struct {
    const char* text;
    int id;
    uint8_t byte, mask;
  } cases[] = {{"INTO", 14, 5, 0x04}, {"ABOUT", 1, 10, 0x10}, {"WITHIN", 24, 5, 0x01},
               {"TO", 20, 9, 0x40},   {"UNTIL", 0, 0, 0},     {"into", 0, 0, 0},
               {"IN ", 0, 0, 0},      {"", 0, 0, 0}};
  for (auto& c : cases) {
    // The 0xEE filler shows that a miss must write zero to both outputs and not leave them
    // untouched.
    uint8_t byte = 0xEE, mask = 0xEE;
    EXPECT_EQ(prep_find(c.text, exprptbl, &byte, &mask), c.id) << c.text;
    EXPECT_EQ(byte, c.byte) << c.text;
    EXPECT_EQ(mask, c.mask) << c.text;
  }
  uint8_t b5 = 0;
  EXPECT_EQ(prep_find3("OF", exprptbl, nullptr, nullptr, &b5), 16);
  EXPECT_EQ(b5, 1);
  EXPECT_EQ(prep_find(nullptr, exprptbl, nullptr, nullptr), 0);
}

TEST(PrepFind, SetPrepidLooksUpTheCurrentWord) {
  kt::AaBuilder b;
  b.word("LOOK", 0x04);
  CW = b.word("THROUGH", 0x50);
  b.finish();
  EXPECT_EQ(prep_set_prepid(), 19);
  EXPECT_EQ(PREPID, 19);
  EXPECT_EQ(PREPBYTE, 10);
  EXPECT_EQ(PREPMASK, 0x01);
  CW = 1;
  EXPECT_EQ(prep_set_prepid(), 0);
  EXPECT_EQ(PREPBYTE | PREPMASK, 0);
}

// Clue entries: IN (id 13) with one pair, then OF (16) with two pairs.
const std::vector<uint8_t> kEntries = {0x31, 0x07, 0x08, 0x3E, 0x01, 0x02, 0x03, 0x04, 0xFF};

// An entry head holds the id less one in its upper six bits and the number of pairs in the lower
// two: 0x31 is 12 * 4 + 1, so id 13 with one pair.
TEST(Prepclu, FindsThePairOfPrepid) {
  kt::AaBuilder b;
  uint8_t w = b.word("INTEREST");
  ClueNode* node = b.clue(w, 0, kEntries);
  b.finish();
  kt::TraceFile trace;
  PREPID = 13;
  const uint8_t* pair = Prepclu(w, node);
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair[0], 0x07);
  EXPECT_EQ(pair[1], 0x08);
  EXPECT_TRUE(trace.has("Word: 01 Entering Prepclu\nSearching for PREPID 0d\n"));
  EXPECT_TRUE(trace.has("Word: 07 found Governs\nWord: 08 found Object\n"));
  PREPID = 16;
  pair = Prepclu(w, node);
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair, node->rest + 4);  // past IN's three bytes and OF's head
  // 12 and 14 are the neighbours of IN; 12 would match if the head were shifted without adding
  // one.
  for (uint8_t id : {0, 1, 12, 14, 24}) {
    PREPID = id;
    EXPECT_EQ(Prepclu(w, node), nullptr) << int(id);
  }
}

TEST(Prepclu, RefusesUnsearchableNodesAndStopsAtTheEndOfTheEntries) {
  kt::AaBuilder b;
  uint8_t w = b.word("INTEREST");
  ClueNode* node = b.clue(w, 0, kEntries);
  b.finish();
  PREPID = 13;
  EXPECT_EQ(Prepclu(w, nullptr), nullptr);
  node->line_length = 0x0200 + 17;  // node byte 1 = 0x02
  EXPECT_EQ(Prepclu(w, node), nullptr);
  // Entries without their end byte, and an entry cut short, end the search.
  ClueNode* unended = b.clue(w, 0, {0x31, 0x07, 0x08});
  // Searching for 16 makes the search step over IN and reach the end of the bytes.
  PREPID = 16;
  EXPECT_EQ(Prepclu(w, unended), nullptr);
  // 0x3E promises two pairs, four bytes, but three follow, so even the complete first pair is
  // refused.
  ClueNode* cut = b.clue(w, 0, {0x3E, 0x01, 0x02, 0x03});
  kt::TraceFile trace;
  EXPECT_EQ(Prepclu(w, cut), nullptr);
  EXPECT_TRUE(trace.has("clue entries end inside an entry"));
  // An entry of the preposition without pairs names nothing.
  ClueNode* bare = b.clue(w, 0, {0x3C, 0xFF});
  EXPECT_EQ(Prepclu(w, bare), nullptr);
}

TEST(Prepclu, WordSearchTakesTheNodeOfTheCurrentMeaning) {
  kt::AaBuilder b;
  uint8_t w = b.word("INTEREST");
  b.clue(w, 0, {0x31, 0x01, 0x01, 0xFF});
  b.clue(w, 2, {0x31, 0x02, 0x02, 0xFF});
  uint8_t none = b.word("NONE");
  b.finish();
  PREPID = 13;
  // 0x42 selects the node of meaning 2; without the 0x40 bit (0x02), or with a meaning that has no
  // node (0x45), the first node is used.
  struct {
    uint8_t b156;
    uint8_t governs;
  } cases[] = {{0x00, 0x01}, {0x42, 0x02}, {0x02, 0x01}, {0x45, 0x01}};
  for (auto& c : cases) {
    A(w)[B156] = c.b156;
    const uint8_t* pair = prepclu_word(w);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair[0], c.governs) << std::hex << int(c.b156);
  }
  EXPECT_EQ(prepclu_word(none), nullptr);
}

}  // namespace
