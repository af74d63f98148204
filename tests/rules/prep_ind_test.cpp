#include "rules/prep_ind.h"

#include <gtest/gtest.h>

namespace {

TEST(PrepIndex, SearchesTheTablesInOrder) {
  struct {
    const char* text;
    int id;
  } cases[] = {
      {"IN", 10},      // German before English and Italian
      {"WITH", 22},    // English: exprptbl id less one
      {"ABOUT", 0},    // the first English row
      {"VVIDU", 46},   // the last Russian row
      {"ZWISCHEN", 23},
      {"EN", 12},      // Spanish before French
      {"DURANTE", 11}, // Portuguese before Italian and Spanish
      {"DESPUE'S.DE", 10},
      {"2A.TRAVERS", 1},
      {"Q#YORI", 13},
      {"UNTIL", 0},
      {"", 0},
  };
  for (auto& c : cases) EXPECT_EQ(prep_index(c.text), c.id) << c.text;
  EXPECT_EQ(prep_index(nullptr), 0);
}

}  // namespace
