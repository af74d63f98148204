/*
 * Follows a word to its routine number: the first character picks a list, lex_select compares the
 * whole text with that list's forms, and Lexsetup stores the number in LXNUM of the word and its
 * further readings. Digits have slots but no exact list, and the letters have neither morph nor
 * char lists, so exact forms alone decide here. A miss gives -1 and leaves LXNUM as it was. Stem
 * rests take a separate path, through Lex_pst_match, tested after kelverb_init.
 */
#include "rules/lexsetup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "aa_builder.h"
#include "globals.h"
#include "rules/kelverb.h"

namespace {

TEST(LexsetupTest, TwoHundredNineExactFormsEachFiledUnderItsFirstLetter) {
  unsigned forms = 0;
  std::set<std::string> seen;
  for (int slot = 0; slot < LEX_SLOTS; ++slot) {
    const LexExact* list = lex_exact_list(slot);
    if (slot >= 26) {
      EXPECT_EQ(list, nullptr) << slot;  // the digits
      continue;
    }
    ASSERT_NE(list, nullptr) << slot;
    unsigned in_slot = 0;
    for (; list[in_slot].form; ++in_slot) {
      EXPECT_EQ(list[in_slot].form[0], 'A' + slot) << list[in_slot].form;
      EXPECT_TRUE(seen.insert(list[in_slot].form).second) << list[in_slot].form;
      EXPECT_GE(list[in_slot].number, 1u);
      EXPECT_LE(list[in_slot].number, 99u);
      // every form is reachable within the searched part of its list
      EXPECT_EQ(lex_select(list[in_slot].form), static_cast<int>(list[in_slot].number)) << list[in_slot].form;
    }
    // A list may not outgrow the number of entries a search looks at, or the forms at its end
    // could never be selected.
    EXPECT_LE(in_slot, static_cast<unsigned>(LEX_LIST_SEARCH));
    // These letters have a list whose first form is already null, unlike the digits, which have no
    // list at all.
    if (slot == 'Q' - 'A' || slot == 'X' - 'A' || slot == 'Z' - 'A') {
      EXPECT_EQ(in_slot, 0u);
    }
    forms += in_slot;
    EXPECT_EQ(lex_morph_list(slot), nullptr);
    EXPECT_EQ(lex_char_list(slot), nullptr);
  }
  EXPECT_EQ(forms, 209u);
}

TEST(LexsetupTest, SelectionByExactWholeText) {
  struct Case {
    const char* text;
    int number;
  } cases[] = {
      {"THE", 84},        {"ALLOWS", 7},       {"ALLOWANCE", -1}, {"ALLO", -1},
      {"NO.LONGER", 59},  {"NO", 59},          {"LONGER", -1},    {"LET'S", 48},
      {"O'CLOCK", 60},    {"IN.ORDER.THAT", 65}, {"QUICK", -1},   {"XRAY", -1},
      {"ZERO", -1},       {"9LIVES", -1},      {"the", -1},       {"$$ETTITLE", -1},
      {"-THE", -1},       {"#THE", -1},        {"", -1},          {"WENT", 37},
  };
  for (const Case& c : cases) EXPECT_EQ(lex_select(c.text), c.number) << c.text;
}

TEST(LexsetupTest, EligibilityAndSlots) {
  EXPECT_EQ(lex_eligible("$$ETTITLE"), 1);
  EXPECT_EQ(lex_eligible("$$ET"), 0);
  EXPECT_EQ(lex_eligible("#1"), 1);
  EXPECT_EQ(lex_eligible("7"), 1);
  EXPECT_EQ(lex_eligible("-X"), 0);
  EXPECT_EQ(lex_eligible(""), 0);
  EXPECT_EQ(lex_slot('A'), 0);
  // Lower-case letters get a slot too, yet lex_select still refuses "the", since the forms are in
  // capitals.
  EXPECT_EQ(lex_slot('z'), 25);
  EXPECT_EQ(lex_slot('0'), 26);
  EXPECT_EQ(lex_slot('9'), 35);
  // Being eligible is not enough: "$$ETTITLE" and "#1" pass lex_eligible, but their first
  // character has no slot.
  EXPECT_EQ(lex_slot('$'), -1);
  EXPECT_EQ(lex_slot('#'), -1);
  // Where char is signed this byte is negative, so it must be turned away before it serves as an
  // index.
  EXPECT_EQ(lex_slot('\xC1'), -1);
}

TEST(LexsetupTest, WritesTheNumberIntoTheWordAndEachFurtherReading) {
  kt::AaBuilder b;
  uint8_t the = b.word("THE", 0x3C);
  uint8_t allows = b.word("ALLOWS", 0x04);
  uint8_t house = b.word("HOUSE", 0x10);
  b.word(".", 0xCC);
  uint8_t r1 = b.reading(the, 0x30);
  uint8_t r2 = b.reading(the, 0x10);
  b.finish();
  // A preset value tells an untouched field from one cleared to 0 or overwritten with the -1
  // result.
  A(house)[LXNUM] = 0x85;

  kt::TraceFile trace;
  EXPECT_EQ(Lexsetup(the), 84);
  EXPECT_EQ(A(the)[LXNUM], 84);
  EXPECT_EQ(A(r1)[LXNUM], 84);
  EXPECT_EQ(A(r2)[LXNUM], 84);
  EXPECT_EQ(Lexsetup(allows), 7);
  EXPECT_EQ(A(allows)[LXNUM], 7);
  EXPECT_EQ(Lexsetup(house), -1);
  EXPECT_EQ(A(house)[LXNUM], 0x85);  // untouched
  EXPECT_TRUE(trace.has("Lexsetup 1 THE"));
  EXPECT_TRUE(trace.has("Exact match of THE T\n"));
  // 19 is the slot of T counted from A = 0, not a routine number.
  EXPECT_TRUE(trace.has("returns 19 from index\n"));
  EXPECT_TRUE(trace.has("THE <-> THE\n"));
  EXPECT_TRUE(trace.has("returns 84 from exact\n"));
  EXPECT_TRUE(trace.has("loop breakout\n"));
  EXPECT_TRUE(trace.has("Entering morph match\n"));
  EXPECT_TRUE(trace.has("Char match of HOUSE H\n"));
}

TEST(LexsetupTest, StemRestsGoToTheEndingAnalysisOfVerbs) {
  kelverb_init();
  kt::TraceFile trace;
  EXPECT_EQ(Lex_pst_match("", 0, 3), 1);   // no ending after the stem
  EXPECT_EQ(Lex_pst_match("S", 0, 3), 0);  // English has no verb endings
  EXPECT_TRUE(trace.has("Lex_pst_match S 0 3\n"));
  EXPECT_EQ(Lex_pst_match("", 0, 1), 0);
  EXPECT_TRUE(trace.has("!!! Should be calling Kelnoun !!!\n"));
}

TEST(LexsetupTest, AReadingChainThatLoopsEndsTheWalk) {
  kt::AaBuilder b;
  uint8_t the = b.word("THE", 0x3C);
  b.word(".", 0xCC);
  uint8_t r = b.reading(the, 0x30);
  b.finish();
  // The reading now names itself as its successor. The walk has to end, but only after the number
  // has reached this reading.
  A(r)[B55] = r;  // a cycle made by a rule
  EXPECT_EQ(Lexsetup(the), 84);
  EXPECT_EQ(A(r)[LXNUM], 84);
}

}  // namespace
