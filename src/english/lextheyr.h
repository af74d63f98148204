// The THEY and THEM antecedent routines of the English analysis. The
// rearrangement pass runs LEXTHEYR_REARR on the finished sentence, so that a
// THEY of the next sentence can take its gender from word zero's B46.
#pragma once

// Chooses the word a later THEY refers to and keeps its gender, with the
// plural bit, in word zero's B46 (bit 0x10 when it is human or animal).
// Moves no word and writes no text. Result 0.
int LEXTHEYR_REARR();

// Pass 4's lexical pass: the THEY and THEM antecedent of the word at CW.
// Result 0. The code it leaves in the pronoun's B104 (LXMNG): 3 antecedent
// found (B32), 4 none, the previous sentence's topic in word zero's B46
// serves, 5 people in general.
int LEXTHEYR();

// The name of a label of LEXTHEYR's steps, for the step hook of tests.
const char* lextheyr_label(int label);
