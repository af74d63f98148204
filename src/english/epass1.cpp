// Pass 1: dependency linking of the sentence's words (the link bytes B16 to
// B33), with the pending-word slots.
//
// Not built yet: the pass leaves the sentence as it stands.
#include "english/epass1.h"

int epass1() { return 0; }
