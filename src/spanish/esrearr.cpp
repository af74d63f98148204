// Spanish word-order rearrangement of the output order B192/B193, in its
// fixed order of steps.
//
// Not built yet: the pass leaves the sentence as it stands.
#include "spanish/esrearr.h"

int esrearr() { return 0; }
