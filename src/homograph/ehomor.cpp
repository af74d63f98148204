// Homograph resolution: two passes over FW to EOS that choose each
// ambiguous word's reading from the homograph area and swap it into place.
//
// Not built yet: the pass leaves the sentence as it stands.
#include "homograph/ehomor.h"

int ehomor() { return 0; }
