// The semantic categories: the names of the bits of bytes 4 to 69 of a
// word's category bitmap (B226) and the hierarchy `sem_hier` through which
// setting a category also sets its ancestors.
//
// A semantic code is byte index * 256 + mask. Its hierarchy row is found by
// its bit number, byte * 8 + the position of the mask's highest bit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

inline constexpr unsigned SEM_NAMES = 528;      // bits of bytes 4 to 69
inline constexpr unsigned SEM_FIRST_BYTE = 4;   // byte of the first named bit
inline constexpr unsigned SEM_ROWS = 518;       // hierarchy rows (every named bit)
inline constexpr unsigned SEM_HIER_SIZE = 70 * 8;  // one slot per bit of the bitmap

// Parent values that are no category.
inline constexpr uint32_t SEM_NO_PARENT = 0;
inline constexpr uint32_t SEM_TOP_253 = 253, SEM_TOP_254 = 254;  // top categories
inline constexpr uint32_t SEM_TERM = 255;                        // a subject field
// A blocking field of 255 never blocks but marks the word (B148 0x20).
inline constexpr uint32_t SEM_BLOCK_NEVER = 255;

// The blocking codes. A word whose 'D' codes hold one of them stops its
// climb at a row that names it.
inline constexpr uint16_t SEM_RELA = 0x0780, SEM_SRELA = 0x2B10, SEM_ABIL = 0x1F80;
inline constexpr uint16_t SEM_CHAR = 0x4401, SEM_DVERB = 0x1008;
inline constexpr uint16_t SEM_BLOCKING_CODES[] = {SEM_RELA, SEM_SRELA, SEM_ABIL, SEM_CHAR, SEM_DVERB};

struct sem_hier_row {
  uint32_t code;    // 0 for a bit without a row
  uint32_t parent;  // a code, a mark 253, 254, 255, or 0
  uint32_t block;   // a blocking code, 255, or 0
};

// The name of bit i (0 to 527); "???" for the ten bits without a name.
const char* sem_name_at(unsigned i);
// The code of a name, or 0 when no category has it.
uint16_t sem_code_of(const char* name);

// Fills sem_hier from the constant rows (once; later calls do nothing).
void sem_hier_init();
void sem_hier_set(uint32_t code, uint32_t parent, uint32_t block);
// byte * 8 + position of the mask's highest set bit (position 0 for masks
// 0 and 1).
unsigned sem_bit_index(uint32_t code);
// The row of a code (filled on first use), or null when the code's bit lies
// outside the bitmap.
const sem_hier_row* sem_hier_of(uint32_t code);

// The names of the set bits of bytes 4-69 of a 70-byte bitmap, low bit
// first, separated by ",". Nothing for a null bitmap.
void sem_names_print(const uint8_t* bitmap, FILE* stream);
// The same into buffer (size bytes, cut to fit and always ended by a NUL).
void sem_names(const uint8_t* bitmap, char* buffer, size_t size);
// The constant hierarchy rows, one line per parent in their order: the
// parent (a category, 253 or 254 a top mark, 255 a term mark, "-" none) and
// its children, each followed by "/" and its blocking code's name, or by
// "*" for the blocking value 255.
void sem_hier_rows_print(FILE* stream);
// The name of a code's highest bit into buffer ("" when out of range).
void sem_name_of(uint32_t code, char* buffer, size_t size);
