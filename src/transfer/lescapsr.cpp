// Capitalisation after transfer, run last by the rearrangement pass.
//
// Not built yet: lescapsr leaves the case marks as the earlier passes set
// them.
#include "transfer/lescapsr.h"

int lescapsr() { return 0; }
