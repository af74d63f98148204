// The IT antecedent routines of the English analysis. The rearrangement
// pass runs LEXITRTN_REARR on the finished sentence, so that an IT of the
// next sentence can take its gender and number from word zero's B44.
#pragma once

// Chooses the word a later IT refers to and keeps its gender and number in
// word zero's B44. Moves no word and writes no text. Result 0.
int LEXITRTN_REARR();

// Pass 4's lexical pass: the IT antecedent of the word at CW. Result 0.
int LEXITRTN();
