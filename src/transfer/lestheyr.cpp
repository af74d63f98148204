// LESTHEYR (routine 85, THEY and THEM): the pronoun's gender and number, by
// the value the English analysis left: from its antecedent (through
// LEXDGDNO when the antecedent itself is not plural), from the word the
// previous sentence chose (word zero's B46, on purpose across sentences),
// or masculine plural.
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {
constexpr uint8_t GENDER_NUMBER_BITS = B44_M | B44_F | B44_SINGULAR | B44_PLURAL;
}  // namespace

int LESTHEYR() {
  AA& w = A(CW);
  switch (w[LXMNG]) {
    case 3:
      if (!lex_take(WP, CW, B32)) {
        w[B44] = 0x82;
      } else if (A(WP)[B44] & B44_PLURAL) {
        w[B44] = A(WP)[B44];
      } else {
        LEXDGDNO();
        w[B44] = TC;
      }
      break;
    case 4:
      // Word zero's B46 describes the previous sentence's subject with more
      // than gender and number (bit 0x10 is the animate mark): only those
      // bits are the pronoun's.
      w[B44] = word_zero()[B46] & GENDER_NUMBER_BITS;
      break;
    case 5:
      w[B44] = 0x82;
      break;
    default:
      break;
  }
  return 0;
}
