// The lexical routines whose rules are not built yet: each runs and
// changes nothing, so that the pass and the LS rules' ".DOPM" can call every
// entry of the routine table. A routine leaves this unit when its rules are
// built in a unit of its own.
#include "transfer/eslextbl.h"

int LEXASMBL() { return 0; }
int LEXFORMR() { return 0; }
int LESANYRT() { return 0; }
int LESAPPRR() { return 0; }
int LESASKRT() { return 0; }
int LESASRTN() { return 0; }
int LESBCOMR() { return 0; }
int LESBOTHR() { return 0; }
int LESBUTRT() { return 0; }
int LESCAUSE() { return 0; }
int LESCERTN() { return 0; }
int LESCHECK() { return 0; }
int LESCOULD() { return 0; }
int LESDATER() { return 0; }
int LESEXPCT() { return 0; }
int LESEXTND() { return 0; }
int LESFAILR() { return 0; }
int LESFALLR() { return 0; }
int LESFLWNG() { return 0; }
int LESFORTO() { return 0; }
int LESFRTHR() { return 0; }
int LESGONCR() { return 0; }
int LESHAVER() { return 0; }
int LESKNOWR() { return 0; }
int LESLEAVE() { return 0; }
int LESLETSR() { return 0; }
int LESLIKER() { return 0; }
int LESLOCAT() { return 0; }
int LESMAKER() { return 0; }
int LESMAYRT() { return 0; }
int LESMEASR() { return 0; }
int LESNEGRT() { return 0; }
int LESOCLOK() { return 0; }
int LESONERT() { return 0; }
int LESORDER() { return 0; }
int LESORRTN() { return 0; }
int LESOTHER() { return 0; }
int LESSHLDR() { return 0; }
int LESSINCE() { return 0; }
int LESSOMER() { return 0; }
int LESSTART() { return 0; }
int LESSTATE() { return 0; }
int LESSTILL() { return 0; }
int LESTHANR() { return 0; }
int LESTIMER() { return 0; }
int LESTORTN() { return 0; }
int LESUSDTO() { return 0; }
int LESUSING() { return 0; }
int LESVIEWR() { return 0; }
int LESWANTR() { return 0; }
int LESWHERE() { return 0; }
int LESWITHN() { return 0; }
int LESWITHR() { return 0; }
int LESWKDAY() { return 0; }
int LESYOURT() { return 0; }
