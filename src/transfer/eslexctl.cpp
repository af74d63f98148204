// The lexical control pass: each word's numbered lexical routine pair, chosen
// by its routine number B56 or by its word class; and exec_lexical, the one
// way into the numbered routines, which the pass and the LS rules' ".DOPM"
// action use.
//
// Not built yet: the pass itself leaves the sentence as it stands, and the
// routine table is empty.
#include "transfer/eslexctl.h"

#include "globals.h"
#include "messages.h"
#include "rules/find_lex.h"

LexicalRoutine lexical_routine_table[LEXICAL_TABLE_SIZE] = {};
uint8_t lexical_mode = 0;

int eslexctl() { return 0; }

void exec_lexical(unsigned n, uint8_t mode) {
  WP = WD = WC = WB = WA = NO_WORD;
  const char* name = lex_name(n);
  dbg_printf("WD %02x: Executing Lexical %s\n", CW, name);
  lexical_mode = mode;
  if (n < LEXICAL_TABLE_SIZE && lexical_routine_table[n]) lexical_routine_table[n]();
  dbg_printf("WD %02x: Finished Lexical %s\n", CW, name);
}
