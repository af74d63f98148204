// LEXTHESE (routine 5, THESE as a subject pronoun): an English routine that
// links THESE to the noun its predicate names (LXMNG 1), or marks a THESE
// that opens the sentence or follows a format marker (LXMNG 2). It writes
// no Spanish.
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

int LEXTHESE() {
  AA& w = A(CW);
  if (w[POS] != 0x24 || lex_link(CW, B28) || lex_link(CW, B32) || !(w[B34] & B34_CLSBJ)) return 0;
  WP = lex_link(CW, SPRED) ? lex_link(CW, SPRED) : NO_WORD;
  if (uint8_t p = lex_link(WP, PRDNADJ)) {
    if (A(p)[POS] == 0x10) {
      w[B32] = p;
      w[LXMNG] = 1;
    }
    return 0;
  }
  uint8_t before = A(CW - 1u)[POS];
  if (before == 0 || before == 0xE4) w[LXMNG] = 2;
  return 0;
}
