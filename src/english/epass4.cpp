// Pass 4: preposition attachment and the lexical pass over FW to EOS - 1.
//
// Not built yet: the pass leaves the sentence as it stands.
#include "english/epass4.h"

int epass4() { return 0; }
