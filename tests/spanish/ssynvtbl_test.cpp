// The conjugation table: every row reads as written, each row fills the
// slots its tenses give (counted from the table by hand), and the cells that
// break a row's pattern stand where they belong.
#include "spanish/ssynvtbl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Keeps apart two results that look alike: a null pointer (the row lacks the slot) becomes "-",
// and an empty ending (the slot exists but adds nothing to the stem) becomes "0". So cell(4, 0) is
// "0" while cell(58, 9) is "-".
std::string cell(unsigned cls, unsigned slot) {
  const char* e = verb_ending(cls, slot);
  return e ? (*e ? e : "0") : "-";
}

TEST(VerbEndingsTest, EveryRowFillsTheSlotsOfItsTenses) {
  ASSERT_TRUE(verb_endings_complete());
  // Indexed by class number. A class with no count listed here gets 0 by array initialisation, so
  // a new row that has endings fails until its count is added at the end.
  const unsigned filled[VERB_CLASSES] = {
      0,  45, 45, 45, 45, 38, 7,  44, 1,  8,  36, 25, 8,  37, 37, 25, 26, 11, 7,  38, 4,  34, 3,  4,  33, 12, 3,
      12, 11, 26, 12, 4,  22, 45, 26, 29, 9,  5,  35, 2,  12, 13, 26, 19, 36, 45, 37, 38, 19, 26, 45, 11, 45, 45,
      6,  11, 1,  12, 19, 1,  12, 12, 26, 22, 13, 25, 44, 1,  26, 45, 10, 0,  9,  36, 45, 14, 30, 1,  9,  26};
  for (unsigned cls = 0; cls < VERB_CLASSES; ++cls) {
    unsigned n = 0;
    // Counts non-null pointers, so an empty ending is a filled slot: class 4 reaches 45 with its
    // empty slots 0 and 33 included.
    for (unsigned slot = 0; slot < VERB_SLOTS; ++slot) n += verb_ending(cls, slot) != nullptr;
    EXPECT_EQ(n, filled[cls]) << "class " << cls;
  }
  // An index one past either end must give null, not a read outside the table.
  EXPECT_EQ(verb_ending(VERB_CLASSES, 0), nullptr);
  EXPECT_EQ(verb_ending(1, VERB_SLOTS), nullptr);
}

TEST(VerbEndingsTest, CellsThatBreakTheirRowsPattern) {
  struct Case {
    unsigned cls, slot;
    const char* ending;
  } cases[] = {
      {1, 0, "O"},       {1, 42, "AR"},       {1, 44, "ADO"},     {3, 4, "I'S"},      {4, 0, "0"},
      {4, 33, "0"},      {4, 3, "IMOS"},      {45, 0, "OY"},      {45, 34, "EIS"},    {45, 30, "E'"},
      {57, 4, "AIS"},    {57, 30, "AYA"},     {52, 2, "A"},       {53, 2, "AY"},      {53, 5, "AN"},
      {58, 9, "-"},      {58, 8, "BA"},       {59, 9, "BAMOS"},   {59, 8, "-"},       {69, 0, "SOY"},
      {69, 44, "SIDO"},  {69, 43, "SIENDO"},  {77, 43, "O"},      {77, 44, "-"},      {72, 44, "O"},
      {72, 3, "-"},      {72, 30, "E"},       {6, 12, "E'"},      {6, 13, "-"},       {5, 12, "-"},
      {50, 2, "A'"},     {50, 35, "E'N"},     {74, 38, "ERA"},    {71, 0, "-"},       {0, 44, "-"},
      {36, 43, "ENDO"},  {29, 44, "I'DO"},    {75, 42, "R"},      {60, 14, "E"},      {11, 13, "I'STE"},
  };
  // The string on the left makes this a comparison of text, not of pointers.
  for (const Case& c : cases) EXPECT_EQ(cell(c.cls, c.slot), c.ending) << c.cls << "/" << c.slot;
}

}  // namespace
