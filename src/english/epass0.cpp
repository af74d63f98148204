// Pass 0: clause segmentation of the sentence (clause numbers in B140,
// clause-unit ends in B51, embedded parts).
//
// Not built yet: the pass leaves the sentence as it stands.
#include "english/epass0.h"

int epass0() { return 0; }
