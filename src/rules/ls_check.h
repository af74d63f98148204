// The walk over one LS rule's entries and its command interpreter: word
// entries match the words of the pattern one after another; command entries
// test and change the word under CW, move CW, choose meanings and steer the
// walk (alternatives, ".IF" parts, negation). Registers and Z strings are
// ls_util; the class commands of op 0xF0 are cls_exec.
#pragma once

#include <cstdint>

#include "rules/ls_lookup.h"

// Entry ops and kinds.
inline constexpr uint8_t LSOP_PLUS = 0x4E;   // "+": glues the next entry to an alternative
inline constexpr uint8_t LSOP_SLASH = 0x61;  // "/": separates alternatives
inline constexpr uint8_t LSOP_CLS = 0xF0;
inline constexpr uint8_t LSOP_IF = 0xFE;     // value 0 ".IF", 1 ".OR", 2 ".IFX", 3 ".IFNB"
inline constexpr uint8_t LS_CLS_DE_DU = 43, LS_CLS_2A_AU = 44;  // class commands that act as word entries
inline constexpr uint32_t LS_LSNUM_MASK = 0x7FFFFF;

inline uint8_t ls_op(uint32_t e) { return static_cast<uint8_t>(e >> 16); }
inline uint8_t ls_value(uint32_t e) { return static_cast<uint8_t>(e >> 8); }
inline uint8_t ls_arg(uint32_t e) { return static_cast<uint8_t>(e); }
// A Z word entry (op 0x7F) or a marked one (op 0xFF), value 0xFF.
inline bool ls_is_z_word(uint32_t e) { return (ls_op(e) & 0x7F) == 0x7F && ls_value(e) == 0xFF; }
// A marked word entry, plain (op 0x80-0xBF) or Z.
inline bool ls_is_marked_word(uint32_t e) {
  return (ls_op(e) >= 0x80 && ls_op(e) <= 0xBF) || (ls_op(e) == 0xFF && ls_value(e) == 0xFF);
}
// Every entry that counts and steps like a word: plain, marked and Z word
// entries and the class commands 43 and 44.
inline bool ls_is_word_entry(uint32_t e) {
  uint8_t op = ls_op(e);
  return op < 0x40 || ls_is_marked_word(e) || ls_is_z_word(e) ||
         (op == LSOP_CLS && (ls_arg(e) == LS_CLS_DE_DU || ls_arg(e) == LS_CLS_2A_AU));
}

// Walks count entries of one part of a rule tried at word w (right_to_left
// 1 for the reversed part before the own word); the result is the match
// field of ls_match_state. Returns 0.
int ls_match_conditions(const uint32_t* entries, unsigned ordinal, unsigned count, const ls_node* node, unsigned w,
                        ls_word_row* table, int right_to_left, unsigned priority);
// 1 when the word entry matches w (at points B and C also through w's
// further readings).
int ls_word_match(unsigned w, uint32_t entry);
// Runs one command entry (op, value, arg) on CW, with PW the rule's word;
// a failed test clears st->match. Returns 0.
int ls_check(const uint8_t* entry, ls_match* st, int right_to_left, const ls_node* node);
// A byte action that a cancellation undoes: byte n of w := value, the old
// value logged. A byte from 194 on, or w 255, is left alone.
void ls_logged_set(unsigned w, unsigned n, uint8_t value);

// A class command (op 0xF0 with its number; cls_rule); 1 when it holds.
int cls_exec(unsigned number, ls_match* st);
