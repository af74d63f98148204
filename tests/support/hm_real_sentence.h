// Real sentences for the tests of the homograph routines: each sentence is
// read with kt::RealSentence and run up to the homograph pass, then one of
// its words is checked: its text, the POS it has taken and, unless asked
// not to, the resolved bit B53_RESOLVED. Every message names the sentence.
//
//   kt::RealSentence s("homograph-work", {.stem = WORK_STEMS});
//   ASSERT_TRUE(s.ok()) << s.error();
//   kt::check_hm_readings(s, "WORK", {{"You must work.", 3, 0x48}, {"The work.", 2, 0x10}});
//
// A sentence that does not read as one, or whose word is not there, is a
// fatal failure and ends the check; a test that goes on after it calls it
// within ASSERT_NO_FATAL_FAILURE.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "real_sentence.h"

namespace kt {

struct HmRow {
  const char* text;  // one sentence
  uint8_t at;        // the word's index
  uint8_t pos;       // the POS the word takes
};

enum class HmCheck {
  pos_and_resolved,  // the POS, and B53_RESOLVED set
  pos_only,          // the POS; the resolved bit is not looked at
};

// Reads row.text, runs the steps up to and including the homograph pass 'h'
// and checks that word row.at is word (B251) and has taken row.pos. A fatal
// failure (the sentence or the word) returns at once.
void check_hm_reading(RealSentence& s, const char* word, const HmRow& row,
                      HmCheck check = HmCheck::pos_and_resolved);

// check_hm_reading for each row in turn, up to the first fatal failure.
void check_hm_readings(RealSentence& s, const char* word, std::initializer_list<HmRow> rows,
                       HmCheck check = HmCheck::pos_and_resolved);

// A whole sentence of the sample dictionary and one of its words.
struct HmSampleRow {
  const char* english;
  uint8_t at;                         // the word's index
  const char* word;                   // its text
  uint8_t pos;                        // the POS it takes
  const char* path = "";              // labels of the routine it goes through ("": not checked)
  const char* other_path = nullptr;   // those with the other order (null: path)
  const char* spanish = nullptr;      // the whole translation (null: not checked)
};

// Each row read with the sample dictionaries as shipped, then with the
// records of the entries `other_order` names in the other order: the word's
// text and POS after the homograph pass, the labels `routine` (its label
// names from `namer`) went through on the way, and the translation. With
// rounds 2 the rows are read twice over, the second time after the
// sentences before them, as in a run.
void check_sample_rows(const char* tag, std::initializer_list<const char*> other_order, const char* routine,
                       const char* (*namer)(int), std::initializer_list<HmSampleRow> rows, int rounds = 1);
// check_hm_readings twice, on dictionaries built from stems (ending in the
// word's `entry` line) with the word's two records in the order first,
// second and then second, first, as an entry may list its readings either
// way. Every message names the order.
void check_hm_readings_in_either_order(const char* tag, const std::string& stems, const std::string& first,
                                       const std::string& second, const char* word,
                                       std::initializer_list<HmRow> rows);

}  // namespace kt
