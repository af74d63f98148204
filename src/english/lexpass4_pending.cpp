// The lexical routines of pass 4 that are still to come: each leaves the
// sentence as it stands. A routine moves out of this file into its own unit
// when it is built.
#include "english/lexitrtn.h"
#include "english/lexpass4.h"
#include "english/lextheyr.h"

int LEXNATNR() { return 0; }
