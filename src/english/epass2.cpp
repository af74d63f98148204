// Pass 2: coordination (the conjunct links B47/B48) and appositions
// (B118/B119).
//
// Not built yet: the pass leaves the sentence as it stands.
#include "english/epass2.h"

int epass2() { return 0; }
