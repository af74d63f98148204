// The helpers of the LS command interpreter: the word-pointer registers
// and their long assignment, the Z strings of a rule, and splitting an
// entry into its bytes.
#pragma once

#include <cstdint>

// The registers by code: 0 PW, 1 CW, 2 WA, 3 WB, 4 WC, 5 WD, 6 WE; any
// other code is taken as WE, with a trace.
uint8_t* ls_wp_addr(unsigned code);
// The two registers of the last register assignment (they stay until the
// next one, across rules; null before the first of a sentence).
extern uint8_t* ls_wp_first;
extern uint8_t* ls_wp_second;
// Register assignment: the registers value >> 4 and value & 0x0F are kept;
// with arg 0 the second takes the word of the first.
void ls_wp_assign(uint8_t value, uint8_t arg);
// Byte n of the first register's word := the second's word, and with m not
// 0 byte m of the second's word := the first's (a link and its reverse).
void ls_wp_byte_set(uint8_t n, uint8_t m);

// String x (from 0) of a rule's Z block (its first byte the length of the
// block's line, then per string a length byte, the text and a NUL): the
// text, or null when the block has no string x.
const char* ls_zline_string(const uint8_t* z_block, unsigned x);

// Op, value and arg of an entry.
void ls_entry_bytes(uint8_t out[3], uint32_t entry);
