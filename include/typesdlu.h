// Nodes built from dictionary records and shared by the look-up, the
// building of the analysis area and the linguistic passes. Everything here
// lives in the temporary store.
#pragma once

#include <cstdint>

// A dictionary meaning of a word, chained from B194.
struct DM {
  DM* next;
  DM* prev;
  uint8_t glossary;       // topical-glossary letter
  uint8_t number;         // meaning number (also the SMC set it fills)
  uint8_t type;           // type letter ('S' marks an SMC line)
  uint32_t meaning_code;  // 32 bits, high byte first in the record line
  uint8_t text_len;
  char* text;
  uint8_t* smc;           // 10-byte SMC set, or null
  uint8_t selector;       // meaning selector
};

// A prepositional clue of a word (from an 'E' record line), chained from B206.
struct ClueNode {
  uint8_t selector;      // meaning selector
  uint16_t line_length;  // the line's length (high byte first in the file)
  uint8_t bytes[6];      // line bytes 2-7
  uint8_t* rest;         // copy of line bytes 8 on
  ClueNode* next;
};
