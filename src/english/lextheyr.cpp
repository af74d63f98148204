// The THEY and THEM antecedent routines of the English analysis.
//
// Not built yet: LEXTHEYR_REARR leaves word zero's B46 as it stands.
#include "english/lextheyr.h"

int LEXTHEYR_REARR() { return 0; }
