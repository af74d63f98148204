// Placeholders for the homograph routines and sub-routines that are not
// built yet: each does nothing and returns 0, so a word offered to it keeps
// its reading and stays unresolved. A routine's unit replaces its line here
// when it is built. Routine 6 hands its word to routine 4 and routine 42 to
// routine 41, as their built forms do first.
#include "homograph/hmrtn.h"

int HMRTN002() { return 0; }
int HMRTN003() { return 0; }
int HMRTN004() { return 0; }
int HMRTN005() { return 0; }
int HMRTN006() { return hm_handover(HMRTN004); }
int HMRTN007() { return 0; }
int HMRTN008() { return 0; }
int HMRTN009() { return 0; }
int HMRTN010() { return 0; }
int HMRTN011() { return 0; }
int HMRTN012() { return 0; }
int HMRTN013() { return 0; }
int HMRTN014() { return 0; }
int HMRTN015() { return 0; }
int HMRTN018() { return 0; }
int HMRTN019() { return 0; }
int HMRTN020() { return 0; }
int HMRTN021() { return 0; }
int HMRTN022() { return 0; }
int HMRTN023() { return 0; }
int HMRTN024() { return 0; }
int HMRTN025() { return 0; }
int HMRTN026() { return 0; }
int HMRTN028() { return 0; }
int HMRTN030() { return 0; }
int HMRTN031() { return 0; }
int HMRTN032() { return 0; }
int HMRTN033() { return 0; }
int HMRTN034() { return 0; }
int HMRTN035() { return 0; }
int HMRTN036() { return 0; }
int HMRTN037() { return 0; }
int HMRTN040() { return 0; }
int HMRTN041() { return 0; }
int HMRTN042() { return hm_handover(HMRTN041); }
int HMRTN043() { return 0; }
int HMRTN045() { return 0; }
int HMRTN052() { return 0; }

int emrt101() { return 0; }
int emrt102() { return 0; }
int emrt103() { return 0; }
