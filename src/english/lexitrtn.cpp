// The IT antecedent routines of the English analysis.
//
// Not built yet: LEXITRTN_REARR leaves word zero's B44 as it stands.
#include "english/lexitrtn.h"

int LEXITRTN_REARR() { return 0; }
