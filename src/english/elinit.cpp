// English word initialisation, the first pass of every sentence: per word the
// lexical routine number, the markup, title, heading, quotation, year, gender
// and semantic-flag steps of the line initialisation, over FW to EOS.
//
// Not built yet: the pass leaves the sentence as it stands.
#include "english/elinit.h"

int elinit() { return 0; }
