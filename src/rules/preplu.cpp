// Preposition look-up in the preposition tables (prep_find), and the
// prepositional clues of a word (Prepclu), through which the Spanish
// preposition choice learns what a preposition's phrase governs and takes
// as object. The English table is exprptbl (src/english); the tables of
// prep_index are in prep_ind.
//
// A word's clue nodes come from its dictionary 'E' lines and are chained
// from B206. Node bytes, as the clue searches address them: byte 0 the
// meaning selector, bytes 1-2 the line's length (high byte first), bytes 3-8
// line bytes 2-7; then the variable part (line bytes 8 on, line length - 8
// bytes), a string of clue entries: a head byte (PREPID - 1) * 4 + n
// followed by n (governs, object) pairs; a head byte 255 ends the string.
#include "rules/preplu.h"

#include <cstring>

#include "english/exprptbl.h"
#include "globals.h"
#include "messages.h"

namespace {

constexpr unsigned CLUE_FIXED_BYTES = 8;  // line bytes before the variable part
constexpr uint8_t CLUE_END = 255;

uint8_t clue_node_byte1(const ClueNode* node) { return static_cast<uint8_t>(node->line_length >> 8); }
uint8_t clue_node_byte3(const ClueNode* node) { return node->bytes[0]; }

}  // namespace

const prep_row* prep_find_row(const char* text, const prep_row* table) {
  if (!text || !table) return nullptr;
  WalkLimit limit{"preposition table"};
  for (const prep_row* row = table; row->id != PREP_TABLE_END && limit.step(); ++row)
    if (row->text && std::strcmp(row->text, text) == 0) return row;
  return nullptr;
}

int prep_find3(const char* text, const prep_row* table, uint8_t* byte_number, uint8_t* mask,
               uint8_t* b5) {
  const prep_row* row = prep_find_row(text, table);
  if (byte_number) *byte_number = row ? row->byte_number : 0;
  if (mask) *mask = row ? row->mask : 0;
  if (b5) *b5 = row ? row->b5 : 0;
  return row ? row->id : 0;
}

int prep_find(const char* text, const prep_row* table, uint8_t* byte_number, uint8_t* mask) {
  return prep_find3(text, table, byte_number, mask, nullptr);
}

int prep_set_prepid() {
  PREPID = static_cast<uint8_t>(prep_find(A(CW).B251, exprptbl, &PREPBYTE, &PREPMASK));
  return PREPID;
}

const uint8_t* Prepclu(unsigned w, const ClueNode* node) {
  w &= 0xFF;
  dbg_printf("Word: %02x %s\n", w, "Entering Prepclu");
  if (!node || (clue_node_byte1(node) & 0x0F) != 0) return nullptr;
  dbg_printf("Searching for PREPID %02x\n", PREPID);
  const uint8_t* entries = node->rest;
  size_t size = node->line_length > CLUE_FIXED_BYTES ? node->line_length - CLUE_FIXED_BYTES : 0;
  if (!entries) return nullptr;
  size_t i = 0;
  while (i < size && entries[i] != CLUE_END) {
    uint8_t head = entries[i];
    size_t pairs = head & 3;
    if (i + 1 + 2 * pairs > size) {
      dbg_printf("Word: %02x %s\n", w, "clue entries end inside an entry");
      return nullptr;
    }
    if ((head >> 2) == PREPID - 1) {
      // An entry without pairs names no governed word and no object.
      if (pairs == 0) return nullptr;
      dbg_printf("Word: %02x %s\n", entries[i + 1], "found Governs");
      dbg_printf("Word: %02x %s\n", entries[i + 2], "found Object");
      return entries + i + 1;
    }
    i += 1 + 2 * pairs;
  }
  return nullptr;
}

const uint8_t* prepclu_word(unsigned w) {
  uint8_t b156 = A(w)[B156];
  unsigned meaning = (b156 & B156_CLUES) ? (b156 & B156_MEANING) : 0;
  const ClueNode* first = A(w).B206;
  WalkLimit limit{"clue chain"};
  for (const ClueNode* node = first; node && limit.step(); node = node->next)
    if ((clue_node_byte3(node) & 0x0F) == meaning) return Prepclu(w, node);
  return Prepclu(w, first);
}
