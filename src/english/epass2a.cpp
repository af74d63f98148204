// Pass 2a: adverb, preposition and verb conjuncts.
//
// Not built yet: epass2a returns at once.
#include "english/epass2_int.h"

int epass2a() { return 0; }
