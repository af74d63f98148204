// The Spanish preposition pass: three steps over the sentence, then the
// word-zero link B35 moves into B36.
//
// Built so far: the verb pre-pass lestempd, which runs first. The steps
// that choose the prepositions are not built yet.
#include "spanish/esprep.h"

#include "transfer/lestempd.h"

int esprep() {
  lestempd();
  return 0;
}
