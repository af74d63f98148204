// The lexical routines whose rules are not built yet: each runs and
// changes nothing, so that the pass and the LS rules' ".DOPM" can call every
// entry of the routine table. A routine leaves this unit when its rules are
// built in a unit of its own.
#include "transfer/eslextbl.h"

int LESBYRTN() { return 0; }
int LESCANRT() { return 0; }
int LESCASER() { return 0; }
int LESCNDTN() { return 0; }
int LESCOULD() { return 0; }
int LESDATER() { return 0; }
int LESDVLOP() { return 0; }
int LESEITHR() { return 0; }
int LESENDRT() { return 0; }
int LESENTER() { return 0; }
int LESFORTO() { return 0; }
int LESFRTHR() { return 0; }
int LESGONCR() { return 0; }
int LESGORTN() { return 0; }
int LESGRADE() { return 0; }
int LESMEASR() { return 0; }
int LESONERT() { return 0; }
int LESPARAI() { return 0; }
int LESPARTR() { return 0; }
int LESPLAYR() { return 0; }
int LESPRVNT() { return 0; }
int LESRQUIR() { return 0; }
int LESSAMER() { return 0; }
int LESSCHAS() { return 0; }
int LESWHERE() { return 0; }
