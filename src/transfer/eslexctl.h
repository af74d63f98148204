// The lexical control pass: each word's numbered lexical routine pair, chosen
// by its routine number B56 or by its word class; and exec_lexical, through
// which every lexical routine runs (also the LS rules' ".DOPM").
#pragma once

#include <cstdint>

int eslexctl();

// The lexical routines by number (LXNUM); entry 0 is empty. The transfer
// routines fill the table; an empty entry runs nothing.
using LexicalRoutine = int (*)();
inline constexpr unsigned LEXICAL_TABLE_SIZE = 100;
extern LexicalRoutine lexical_routine_table[LEXICAL_TABLE_SIZE];
// The mode of the routine running: 0 from the pass, the ".DOPM" value from
// an LS rule. Reset for every sentence.
extern uint8_t lexical_mode;

// Runs lexical routine n for CW with the mode byte: WP, WA ... WD := 255,
// the routine between its two traces. A number outside the table runs
// nothing.
void exec_lexical(unsigned n, uint8_t mode);

// The class cascade of the pass: the routine that word w's class, meaning
// number and semantic codes choose when it has no number of its own, or 0
// when they choose none. Reads w only.
uint8_t lex_class_cascade(unsigned w);

// Further runs one word may ask for (B56 bit 0x80) before the pass goes on
// to the next word without them.
inline constexpr unsigned LEX_RERUN_LIMIT = 8;
