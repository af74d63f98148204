// Question analysis (equest.h). Not built yet: a question is left as it is.
#include "english/equest.h"

int equest() { return 0; }
