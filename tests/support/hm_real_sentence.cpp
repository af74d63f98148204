/*
 * Checks what the homograph pass makes of one word in a real sentence. The basic check reads a
 * sentence, runs it to step 'h' and compares the word's record; the others repeat such checks over
 * rows and over both orders of dictionary records. gtest's fatal checks leave only the function
 * they stand in, so loops that must stop wrap their calls.
 */
#include "hm_real_sentence.h"

#include <gtest/gtest.h>

#include <string>

#include "dictionary/sget.h"
#include "globals.h"
#include "sample_sources.h"
#include "step_path.h"

namespace kt {

void check_hm_reading(RealSentence& s, const char* word, const HmRow& row, HmCheck check) {
  ASSERT_EQ(s.read(row.text), 1) << row.text;
  s.run_to('h');
  // The text comes first and is fatal, since a wrong index would make the POS below that of
  // another word.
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

void check_sample_rows(const char* tag, std::initializer_list<const char*> other_order, const char* routine,
                       const char* (*namer)(int), std::initializer_list<HmSampleRow> rows, int rounds) {
  for (bool other : {false, true}) {
    RealSentence s(std::string(tag) + (other ? "-other" : ""),
                   other ? sample_sources(other_order) : sample_sources());
    ASSERT_TRUE(s.ok()) << s.error();
    // All rounds share one RealSentence, so the second meets whatever state the first left behind.
    for (int round = 0; round < rounds; ++round) {
      for (const HmSampleRow& r : rows) {
        SCOPED_TRACE(std::string(r.english) + (other ? " (other order)" : ""));
        ASSERT_EQ(s.read(r.english), 1);
        // Recording covers only the run to 'h', so the translation below adds no labels to the
        // path.
        StepPath::start(routine, namer);
        s.run_to('h');
        StepPath::stop();
        ASSERT_EQ(word_text(r.at), r.word);
        EXPECT_EQ(A(r.at)[POS], r.pos) << StepPath::text();
        // other_path counts only in the second pass; without one, both orders must go through the
        // same labels.
        const char* path = other && r.other_path ? r.other_path : r.path;
        EXPECT_TRUE(StepPath::passes(path)) << StepPath::text();
        if (r.spanish) {
          EXPECT_EQ(s.translate(r.english), r.spanish);
        }
      }
    }
  }
}

void check_hm_readings_in_either_order(const char* tag, const std::string& stems, const std::string& first,
                                       const std::string& second, const char* word,
                                       std::initializer_list<HmRow> rows) {
  for (bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "the second record first" : "the records in order");
    // stems stays in front in both orders because it ends in the entry line that the records
    // belong to.
    const std::string all = stems + (swapped ? second + first : first + second);
    RealSentence s(tag, {.stem = all});
    ASSERT_TRUE(s.ok()) << s.error();
    // A fatal failure in here does not end the loop, so the other order is still tried.
    check_hm_readings(s, word, rows);
  }
}

}  // namespace kt
