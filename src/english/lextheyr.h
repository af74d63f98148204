// The THEY and THEM antecedent routines of the English analysis. The
// rearrangement pass runs LEXTHEYR_REARR on the finished sentence, so that a
// THEY of the next sentence can take its gender from word zero's B46.
#pragma once

// Chooses the word a later THEY refers to and keeps its gender, with the
// plural bit, in word zero's B46. Moves no word and writes no text.
// Result 0.
int LEXTHEYR_REARR();

// Pass 4's lexical pass: the THEY and THEM antecedent of the word at CW. Result 0.
int LEXTHEYR();
