// LEXASMBL (routine 1): ASSEMBLE. An English routine without a transfer
// partner: it only chooses the meaning number that the later rules read
// (assembling a program, people, things).
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

int LEXASMBL() {
  AA& w = A(CW);
  if (lex_take(WA, CW, SEMOBJ)) {
    if (lex_text_begins(WA, "PROGRAM") || lex_text_begins(WA, "ROUTINE"))
      w[LXMNG] = 4;
    else
      w[LXMNG] = A(WA)[B11] & B11_ANHU ? 3 : 2;
    return 0;
  }
  uint8_t s = lex_link(CW, PSUBJ);
  w[LXMNG] = s && (lex_text_is(s, "PROGRAM") || lex_text_is(s, "ROUTINE")) ? 4 : 1;
  return 0;
}
