// The lexical control pass: each word's numbered lexical routine pair, chosen
// by its routine number B56 or by its word class.
//
// Not built yet: the pass leaves the sentence as it stands.
#include "transfer/eslexctl.h"

int eslexctl() { return 0; }
