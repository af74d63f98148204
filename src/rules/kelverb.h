// Ending analysis: whether the rest of a word after a dictionary stem is a
// valid ending for the stem's record, and the code bytes the ending gives.
// Also the English ending table of the not-found classifier.
#pragma once

#include <cstddef>
#include <cstdint>

// An ending row: the rows of one class are consecutive; a row of class
// KELVERB_END_CLASS ends the table.
struct kel_ending_row {
  uint32_t cls;
  uint32_t result;      // row of the result table applied on a match
  uint32_t next_class;  // 0: the text must be the whole rest; else the class
                        // that must match what follows the text
  const char* text;
};

// A result row: six values for the six ending code bytes.
struct kel_result_row {
  uint32_t code[6];
  const char* name;
};

inline constexpr uint32_t KELVERB_END_CLASS = 999;
inline constexpr int KELVERB_CLASSES = 1000;  // class numbers 0 .. 999
inline constexpr int KELVERB_TABLES = 3;
inline constexpr int16_t KELVERB_NO_ROW = -1;
// Code bytes below this are classes without rows (the rest must be empty).
inline constexpr int KELVERB_FIRST_ROW_CLASS = 100;
// The code byte whose rows take their results from the second result table.
inline constexpr int KELVERB_SECOND_RESULTS = 200;
// The class whose result also gives code byte 1 the bit 0x20 when applied.
inline constexpr uint32_t KELVERB_APPLY_CLASS = 101;
inline constexpr uint8_t KELVERB_APPLY_BIT = 0x20;
// The control byte 4 bits of the ending class.
inline constexpr uint8_t KELVERB_CLASS_BITS = 0xC0;

// The ending tables of the language pair and their result tables.
extern const kel_ending_row* const kelverb_tables[KELVERB_TABLES];
extern const kel_result_row* const kelverb_results[2];
extern const size_t kelverb_result_rows[2];  // rows of each result table

// Builds the class index of every ending table (kelverb_index).
void kelverb_init();
// Fills index[c] with the first row of class c in table, KELVERB_NO_ROW for
// a class without rows.
void kelverb_class_index(const kel_ending_row* table, int16_t* index);
// Matches rest against the rows of class cls of table; on success applies
// the result rows of the rows that matched to codes. 1 when rest is valid.
int kelverb_match(const kel_ending_row* table, const int16_t* index, const kel_result_row* results, uint32_t cls,
                  const char* rest, uint8_t codes[6], int apply);
// Applies result row r to the six code bytes: bytes 0 and 4 are replaced by
// nonzero values, the others ORed.
void kelverb_apply(const kel_result_row* r, uint32_t cls, uint8_t codes[6], int apply);
// The ending analysis of rest for a record of ending class cls (control byte
// 4 & 0xC0) and code byte code ('B' line byte 4). *ok := 1 when rest is a
// valid ending; the ending's codes go into codes. Result 0.
int kelverb(int cls, int code, const char* rest, uint8_t codes[6], int* ok, int apply);

// ---- English endings of the not-found classifier ---------------------------

// An English ending and the five code bytes it gives a word (part of speech,
// second class code, gender and number, person and number, verb form).
struct eng_ending {
  const char* text;
  uint8_t code[5];
};
// The endings shortest first, alphabetical within a length, ended by a row
// with an empty text.
extern const eng_ending english_endings[];
inline constexpr int ENGLISH_ENDING_COUNT = 129;
