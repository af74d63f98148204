// Placeholders for the homograph routines and sub-routines that are not
// built yet: each does nothing and returns 0, so a word offered to it keeps
// its reading and stays unresolved. A routine's unit replaces its line here
// when it is built. Routine 6 hands its word to routine 4, as its built form
// does first.
#include "homograph/hmrtn.h"

int HMRTN004() { return 0; }
int HMRTN006() { return hm_handover(HMRTN004); }
int HMRTN007() { return 0; }
int HMRTN021() { return 0; }
int HMRTN022() { return 0; }
int HMRTN023() { return 0; }
int HMRTN024() { return 0; }
int HMRTN030() { return 0; }
int HMRTN031() { return 0; }
int HMRTN032() { return 0; }
int HMRTN033() { return 0; }
int HMRTN034() { return 0; }
int HMRTN035() { return 0; }
int HMRTN070() { return 0; }
int HMRTN071() { return 0; }
int HMRTN072() { return 0; }
int HMRTN073() { return 0; }
int HMRTN074() { return 0; }
int HMRTN075() { return 0; }
int HMRTN076() { return 0; }
int HMRTN077() { return 0; }
int HMRTN079() { return 0; }
int HMRTN080() { return 0; }
int HMRTN081() { return 0; }
int HMRTN082() { return 0; }
int HMRTN083() { return 0; }

