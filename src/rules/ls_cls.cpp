// The class commands of the LS rules (op 0xF0, ".CLS#" and ".SC#"): named
// tests of the word under CW and its neighbours.
//
// Not built yet: every class command fails.
#include "globals.h"
#include "messages.h"
#include "rules/ls_check.h"

int cls_exec(unsigned, ls_match*) {
  dbg_printf("unknown cls command\n");
  return 0;
}
