// LESUSDTO (routine 89, USED in "used to") with its decision routine
// LEXUSDTO: USED TO + infinitive becomes the imperfect of the infinitive's
// verb; USED and TO are settled, and a negation with its adverb moves to
// the infinitive.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

int LEXUSDTO() {
  const AA& w = A(CW);
  if (w[SPRED] != CW || (w[B3] & B3_PSV) || !lex_take(WP, CW, INF)) return 0;
  WA = static_cast<uint8_t>(CW + 1);
  if (lex_text_is(WA, "TO")) lex_value(1);
  return 0;
}

int LESUSDTO() {
  LEXUSDTO();
  AA& used = A(CW);
  if (used[LXMNG] != 1) return 0;
  lex_or(WA, B53, B53_SETTR);
  used[B53] |= B53_SETTR;
  AA& verb = A(WP);
  verb[B12] |= B12_CVB;
  verb[B41] |= 0x40;
  verb[B50] = used[B50];
  if (verb[B50] & B50_NEG) {
    uint8_t adverb = lex_link(CW, VERBADV);
    if (adverb && A(adverb)[ADVVERB] == CW) {
      WA = adverb;
      A(WA)[ADVVERB] = WP;
      used[VERBADV] = 0;
      verb[VERBADV] = WA;
    }
  }
  if (verb[B3] & B3_PSV) verb[B41] |= 0x01;
  return 0;
}
