// The lexical routines whose rules are not built yet: each runs and
// changes nothing, so that the pass and the LS rules' ".DOPM" can call every
// entry of the routine table. A routine leaves this unit when its rules are
// built in a unit of its own.
#include "transfer/eslextbl.h"

int LESONERT() { return 0; }
