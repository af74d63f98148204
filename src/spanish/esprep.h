// The Spanish preposition pass: the verb pre-pass, the Spanish preposition
// of every English preposition, the Spanish gender and number of every
// noun-like word, then the word-zero link B35 moves into B36.
#pragma once

#include <cstdint>

// Per sentence, start value 0 (sentence_state_reset()): set while the
// preposition's governor is kept until its object has been tried.
extern uint8_t B5301SW;

int esprep();
// The Spanish preposition of the preposition CW.
int PREPRTN();
// The preposition number that the clues of WP give CW (0 none).
int PREPMEAN();
// CW takes the text p of its preposition number B161 and the A or DE marks.
void INSMEAN(const char* p);
// Spanish gender and number of the noun-like word CW.
int MARKRTN();
