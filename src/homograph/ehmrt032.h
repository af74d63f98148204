// Homograph routines 32 to 35 (ehmrt032.cpp), declared in hmrtn.h: noun,
// -ING form, adjective, adverb or conjunction of a word in -ING.
#pragma once

// The label names of the steps of routines 32 and 33 ("A6", "C4", "S8" ...),
// as the step hook reports them by number; "?" for a number outside.
const char* hmrtn032_label(int label);
const char* hmrtn033_label(int label);
