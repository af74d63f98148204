// The Spanish preposition pass: three steps over the sentence, then the
// word-zero link B35 moves into B36.
//
// Not built yet: the pass leaves the sentence as it stands.
#include "spanish/esprep.h"

int esprep() { return 0; }
