// LESOCLOK (routine 60, O'CLOCK): AT THREE O'CLOCK becomes A LAS TRES.
// O'CLOCK takes the hour number's meanings (the same nodes) as a feminine
// noun, the number is settled, and AT prints only through its A mark. No
// decision routine.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

int LESOCLOK() {
  if (!lex_take(WP, CW, MODL) || A(WP)[POS] != POS_NUM) return 0;
  A(CW).B194 = A(WP).B194;
  A(CW)[B44] = lex_text_is(WP, "ONE") || lex_text_is(WP, "1") ? 0x41 : 0x42;
  A(CW)[B43] |= B43_DEFINITE;
  A(WP)[B53] |= B53_SETTR;
  if (!lex_take(WA, CW, B28) || !lex_text_is(WA, "AT")) return 0;
  lex_bare_mark(WA, LexMark::A);
  Clr_mn(WA);
  A(WA)[B53] &= static_cast<uint8_t>(~B53_SETTR);
  return 0;
}
