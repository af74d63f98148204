// LESYOURT (routine 99, YOU; no decision routine): YOU is always taken as
// singular, its gender bits kept.
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

int LESYOURT() {
  lex_set_number(CW, false);
  return 0;
}
