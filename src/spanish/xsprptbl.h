// The Spanish prepositions by preposition number: 2 to 19 simple, 30 to 51
// completed by DE, 61 to 67 completed by A; 40 stands for DE alone and 60
// for A alone (written with the next article); other numbers hold one blank.
#pragma once

inline constexpr unsigned SPANISH_PREPOSITIONS = 67;  // the count; entry 68 lies beyond it

// Entries 0 to 68.
extern const char* const spanish_preposition_table[SPANISH_PREPOSITIONS + 2];

// The text of preposition n for 1 <= n <= 67; null for 0 and above 67.
const char* getpp(unsigned n);
