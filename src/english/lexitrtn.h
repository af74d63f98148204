// The IT antecedent routines of the English analysis. The rearrangement
// pass runs LEXITRTN_REARR on the finished sentence, so that an IT of the
// next sentence can take its gender and number from word zero's B44.
#pragma once

#include <cstdint>

// Chooses the word a later IT refers to and keeps its gender and number in
// word zero's B44. Moves no word and writes no text. Result 0.
int LEXITRTN_REARR();

// Pass 4's lexical pass: the IT antecedent of the word at CW. Result 0.
//
// The code it leaves in IT's B104 (LXMNG): 1 IT anticipates what follows,
// 2 cleft or identifying IT, 3 antecedent found (B32), 4 none found (the
// transfer takes word zero's B44), 5 impersonal IT, 6 IT with a TRUE-type
// complement at the sentence's end, or the object of APPRECIATE.
int LEXITRTN();

// Set by LEXITRTN when a predicate noun of category MU was met; with no
// antecedent the code is then 2 instead of 4. Cleared at every entry and
// with the sentence.
extern uint8_t ITCATSW;

// The name of a label of LEXITRTN's steps, for the step hook of tests.
const char* lexitrtn_label(int label);
