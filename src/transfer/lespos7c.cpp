// LESPOS7C (routine 69, chosen by the class cascade for a relative pronoun,
// POS 0x7C): the pronoun takes gender and number from its antecedent, and
// is plural (masculine when a conjunct is) when it refers to a whole
// coordination. No decision routine.
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

int LESPOS7C() {
  if (!lex_take(WP, CW, B32)) return 0;
  AA& w = A(CW);
  w[B44] |= A(WP)[B44] & 0xC3;
  WalkLimit limit{"LESPOS7C conjuncts"};
  while (lex_take(WA, WP, B47) && A(WA)[B22] == CW && limit.step()) {
    w[B44] = static_cast<uint8_t>((w[B44] | B44_PLURAL) & ~B44_SINGULAR);
    if (A(WP)[B44] & B44_M) return 0;
    if (A(WA)[B44] & B44_M) {
      w[B44] = static_cast<uint8_t>((w[B44] | B44_M) & ~B44_F);
      return 0;
    }
    WP = WA;
  }
  return 0;
}
