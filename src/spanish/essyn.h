// The synthesis pass: every unsettled word of the sentence has its Spanish
// text written into the print area by the handler of its word class.
#pragma once

#include <cstdint>

// A class handler: works on CW, result 0.
using SynHandler = int (*)();

// The pass; result 0.
int essyn();
// The default handler: prints the word's first dictionary meaning as it
// stands.
int SYNDEFLT();
// Cuts an English possessive ending left on an untranslated word.
int POSSCUT();

// The handler of each word class, indexed by POS / 4 (null: the word is left
// untouched and not closed).
extern const SynHandler SSYNBTBL[64];
