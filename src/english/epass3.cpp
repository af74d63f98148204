// Pass 3: subject and predicate of each clause over FW to EOS; a question
// (end record BPQ 207) first has every word marked.
//
// Not built yet: the pass leaves the sentence as it stands.
#include "english/epass3.h"

int epass3() { return 0; }
