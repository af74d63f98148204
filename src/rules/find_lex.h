// The names of the lexical routines: routine numbers to names and back, for
// the record dump and the snapshot text.
#pragma once

inline constexpr unsigned LEX_ROUTINES = 99;  // routines 1 to 99; 0 is none

// The first routine whose name begins the text (compared over the name's
// length): its number, or 0 when none does.
unsigned find_lex(const char* name);
// The name of routine n: "" for 0 and for any number outside 1 to 99.
const char* lex_name(unsigned n);
