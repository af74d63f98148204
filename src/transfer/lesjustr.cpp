// LESJUSTR (routine 45, JUST) with its decision routine LEXJUSTR: HAS JUST
// DONE becomes ACABA DE HACER. JUST prints nothing; the verb it qualifies
// becomes an infinitive with the form of ACABAR (by the person and number
// that LEXDGDNO finds for the subject) in its before-text, after a moved
// "NO" when the verb was negated.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

// The form of ACABAR for the verb in WA and the person in ANDRES.
const char* acabar_form() {
  uint8_t b3 = A(WA)[B3];
  if (!(b3 & B3_PR) && (!(b3 & B3_PA) || (b3 & B3_PRFCT))) {
    if (ANDRES == 0x10) return "ACABA'BAMOS DE";
    if (ANDRES == 0x04) return "ACABABAN DE";
    return "ACABABA DE";
  }
  if (ANDRES == 0x80) return "ACABO DE";
  if (ANDRES == 0x10) return "ACABAMOS DE";
  if (ANDRES == 0x04) return "ACABAN DE";
  return "ACABA DE";
}

}  // namespace

int LEXJUSTR() {
  if (A(CW)[POS] == 0x20 || !lex_take(WP, CW, ADVVERB)) return 0;
  uint8_t b3 = A(WP)[B3];
  if (!(b3 & (B3_PA | B3_PRFCT)) || (b3 & B3_FUT)) return 0;
  if ((A(WP)[B50] & B50_NEG) && lex_get(CW - 1u, BPQ) != 0x31) return 0;
  A(CW)[LXMNG] = 1;
  return 0;
}

int LESJUSTR() {
  LEXJUSTR();
  if (A(CW)[LXMNG] != 1) return 0;
  if (!lex_take(WA, CW, ADVVERB) || !(A(WA)[B12] & B12_CVB)) return 0;
  A(WA)[B46] |= 0x80;
  A(CW)[B53] |= B53_SETTR;
  if (!lex_take(WP, WA, PSUBJ)) return 0;
  LEXDGDNO();
  if (A(WA)[B50] & B50_NEG) {
    A(WA)[B50] &= static_cast<uint8_t>(~B50_NEG);
    trace_word(WA, "LESJUSTR SETS OFF NEGATION");
    lex_set_before(WA, "NO");
  }
  lex_join_before(WA, acabar_form(), 2);
  A(WA)[B3] &= static_cast<uint8_t>(~B3_PRFCT);
  trace_word(WA, "LESJUSTR SETS OFF PERFECT INDICATION");
  return 0;
}
