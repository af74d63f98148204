// Placeholders for the homograph routines and sub-routines that are not
// built yet: each does nothing and returns 0, so a word offered to it keeps
// its reading and stays unresolved. A routine's unit replaces its line here
// when it is built.
#include "homograph/hmrtn.h"

int HMRTN005() { return 0; }
int HMRTN009() { return 0; }
int HMRTN013() { return 0; }
int HMRTN014() { return 0; }
int HMRTN015() { return 0; }
int HMRTN018() { return 0; }
int HMRTN019() { return 0; }
int HMRTN052() { return 0; }

