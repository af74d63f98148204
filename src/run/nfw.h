// Not-found words: the look-up record that the not-found classifier builds
// for a word the dictionaries lack, and the sentence's lines of the
// not-found-word list (".nfw").
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "typesdlu.h"

inline constexpr int NFW_CLASSES = 133;
inline constexpr int NFW_ROW_BYTES = 6;
// Columns of a class row: the five ending codes and the header byte, which
// becomes control byte 4 of the record.
inline constexpr int NFW_POS = 0, NFW_BPQ = 1, NFW_GENDER = 2, NFW_PERSON = 3, NFW_FORM = 4, NFW_HEADER = 5;
// The header byte of a record made from an English ending.
inline constexpr uint8_t NFW_ENDING_HEADER = 254;
inline constexpr int NFW_NO_CLASS = -1;
// Error code of a failed record allocation.
inline constexpr int NFW_ALLOC_ERROR = 10;

// The record template: a '-' line, a 'B' line, a 'C' line and the start of
// an 'F' line, to which the text length byte and the text are appended.
inline constexpr int NFW_TEMPLATE_SIZE = 42;
inline constexpr int NFW_TEMPLATE_HEADER = 6;   // control byte 4
inline constexpr int NFW_TEMPLATE_F_LINE = 31;  // the 'F' line's length byte

extern const uint8_t nfw_class_rows[NFW_CLASSES][NFW_ROW_BYTES];
extern const uint8_t nfw_record_template[NFW_TEMPLATE_SIZE];

// Classifies a word that the look-up did not find and builds its look-up
// record into *out (null when the record could not be taken). word is the
// upper-case text as looked up, in a buffer of size bytes (room for one more
// character); it is changed in place where the classes say (a possessive
// cut, a '0' before a leading decimal point, number punctuation).
// *possessive := 1 when an English possessive ending was cut.
void nfw_classify(char* word, size_t size, dic_rec** out, uint8_t case_flags, int* possessive);
// A word not found right after an article, a possessive or another
// determiner is a noun: when rec, the record nfw_classify built for word
// (with its case flags), holds the guess of a finite verb from its ending
// (-EN, -IFY, -IZE), or of an -ING form with no word after it (word_follows
// false: punctuation or the sentence's end follows), it becomes a noun's,
// plural for a word ending in S but not SS. Every other guess and class
// stays: an -ED participle, an adjective or an -ING form before a word may
// modify the noun that follows.
void nfw_guess_noun(dic_rec* rec, const char* word, uint8_t case_flags, bool word_follows);
// The class that the class tests give word (NFW_NO_CLASS when none fires),
// with the same changes to word as nfw_classify.
int nfw_class_of(char* word, size_t size, uint8_t case_flags, int* possessive);
// Builds the record: the template with the word appended to the line at
// line_offset, row giving the ending codes and the header byte.
void nfw_make_record(const char* word, dic_rec** out, const uint8_t* tmpl, int tmpl_len, int line_offset,
                     const uint8_t* row);

// 1 when text is a number (xsup_is_number) or an in-text code ("$$...").
int xx_is_number_or_code(const char* text);

// Writes the sentence's not-found words (B101 'N', and the hyphenated
// compounds rebuilt from a known part) to nfw, one line each; nothing
// without a stream. Leaves CW at EOS + 1.
void put_nfw(FILE* nfw);
