// The handlers that the verb phrase calls for the object's article,
// participles, infinitives, -ING forms and personal pronouns, as they stand
// until their own handlers are written: the article step and the pronoun
// handler leave the word as it is, the verbal handlers conjugate it by the
// form bytes already set.
#include "spanish/synother.h"

#include "spanish/verbsyn.h"

int SYNPOS38() { return VERBSYN(); }
int SYNPOS44() { return VERBSYN(); }
int prespart() { return VERBSYN(); }
int SYNPOS70() { return 0; }
