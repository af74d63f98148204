// Preposition look-up: finding a preposition in a preposition table, and
// reading a word's prepositional clues for the preposition PREPID.
#pragma once

#include <cstdint>

#include "typesdlu.h"

// One row of a preposition table; a row with id 255 ends the table.
struct prep_row {
  uint8_t id;           // PREPID of the preposition (1 to 24 in exprptbl)
  uint8_t b1;           // 1
  uint8_t b2;           // 0
  uint8_t byte_number;  // record byte that holds the governance bit: 5, 9 or 10
  uint8_t mask;         // the governance bit in that byte
  uint8_t b5;           // 1
  const char* text;     // the preposition in capitals
};

inline constexpr uint8_t PREP_TABLE_END = 255;

// The first row of table whose text equals text, or null.
const prep_row* prep_find_row(const char* text, const prep_row* table);
// The id of the first row whose text equals text, with its byte number and
// mask; 0 and zeros when none. Either output may be null.
int prep_find(const char* text, const prep_row* table, uint8_t* byte_number, uint8_t* mask);
// The same, also giving the row's byte 5.
int prep_find3(const char* text, const prep_row* table, uint8_t* byte_number, uint8_t* mask,
               uint8_t* b5);
// PREPID := the English preposition of CW's text, its byte and bit going to
// PREPBYTE and PREPMASK; returns PREPID.
int prep_set_prepid();

// The (governs, object) pair for PREPID among the clue entries of node, or
// null. A node whose byte 1 has a low nibble other than 0 is not searched.
const uint8_t* Prepclu(unsigned w, const ClueNode* node);
// Prepclu on the clue node of w's current meaning (B156 with bit 0x40 names
// it by its low nibble; else meaning 0), or on its first clue node.
const uint8_t* prepclu_word(unsigned w);
