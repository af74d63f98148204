#include "hm_real_sentence.h"

#include <gtest/gtest.h>

#include "globals.h"

namespace kt {

void check_hm_reading(RealSentence& s, const char* word, const HmRow& row, HmCheck check) {
  ASSERT_EQ(s.read(row.text), 1) << row.text;
  s.run_to('h');
  ASSERT_STREQ(A(row.at).B251, word) << row.text;
  EXPECT_EQ(A(row.at)[POS], row.pos) << row.text;
  if (check == HmCheck::pos_and_resolved) {
    EXPECT_TRUE(A(row.at)[B53] & B53_RESOLVED) << row.text;
  }
}

void check_hm_readings(RealSentence& s, const char* word, std::initializer_list<HmRow> rows,
                       HmCheck check) {
  for (const HmRow& row : rows) ASSERT_NO_FATAL_FAILURE(check_hm_reading(s, word, row, check));
}

void check_hm_readings_in_either_order(const char* tag, const std::string& stems, const std::string& first,
                                       const std::string& second, const char* word,
                                       std::initializer_list<HmRow> rows) {
  for (bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "the second record first" : "the records in order");
    const std::string all = stems + (swapped ? second + first : first + second);
    RealSentence s(tag, {.stem = all});
    ASSERT_TRUE(s.ok()) << s.error();
    check_hm_readings(s, word, rows);
  }
}

}  // namespace kt
