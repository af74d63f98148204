// Pass 2b: the left-conjunct search for nouns, the object analysis and the
// sharing of the governor, predicate, apposition and adverb links.
//
// Not built yet: epass2b returns at once.
#include "english/epass2_int.h"

int epass2b() { return 0; }
