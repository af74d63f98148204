// The helpers of the LS command interpreter: the word-pointer registers
// (PW, CW, WA ... WE) and the long register assignment that writes a link
// between two of them, the Z strings of a rule, and splitting an entry into
// its three bytes. The interpreter itself is ls_check.
#include "rules/ls_util.h"

#include <cstring>

#include "globals.h"
#include "messages.h"

uint8_t* ls_wp_first = nullptr;
uint8_t* ls_wp_second = nullptr;

uint8_t* ls_wp_addr(unsigned code) {
  switch (code) {
    case 0: return &PW;
    case 1: return &CW;
    case 2: return &WA;
    case 3: return &WB;
    case 4: return &WC;
    case 5: return &WD;
    case 6: return &WE;
    default:
      dbg_printf("trying to assign a nonexistent word pointer\n");
      return &WE;
  }
}

void ls_wp_assign(uint8_t value, uint8_t arg) {
  ls_wp_first = ls_wp_addr(value >> 4);
  ls_wp_second = ls_wp_addr(value & 0x0F);
  if (arg == 0) *ls_wp_second = *ls_wp_first;
}

void ls_wp_byte_set(uint8_t n, uint8_t m) {
  if (!ls_wp_first || !ls_wp_second) {
    host_message("LS error: doing wp byte set \n");
    return;
  }
  uint8_t first = *ls_wp_first, second = *ls_wp_second;
  // A register holding 255 names no word: nothing is written through it.
  if (first == NO_WORD || second == NO_WORD) return;
  aa_set_byte(first, n, second);
  if (m != 0) aa_set_byte(second, m, first);
}

const char* ls_zline_string(const uint8_t* z, unsigned x) {
  if (!z) return nullptr;
  unsigned size = z[0];  // the block's line length: z[0] and the line bytes after the letter
  dbg_printf("x=%x, s=\n", x);
  for (unsigned i = 0; i < 30 && i < size; ++i) dbg_printf("%x ", z[i]);
  unsigned offset = 1;
  for (unsigned i = 0; i < x && offset < size; ++i) offset += z[offset] + 2u;
  dbg_printf("x=%d, offset=%d\n", x, offset);
  // The string's length byte, its text and its NUL must lie inside the block.
  if (offset + 1 >= size) return nullptr;
  const char* text = reinterpret_cast<const char*>(z + offset + 1);
  if (!std::memchr(text, 0, size - offset - 1)) return nullptr;
  return text;
}

void ls_entry_bytes(uint8_t out[3], uint32_t entry) {
  out[0] = static_cast<uint8_t>(entry >> 16);
  out[1] = static_cast<uint8_t>(entry >> 8);
  out[2] = static_cast<uint8_t>(entry);
}
