// LESSAMER (routine 72) with its decision routine LEXSAMER: the word SAME.
// SAME standing as a pronoun agrees in number with its antecedent ("the
// same as" is singular); SAME before a noun has the noun take the definite
// article. SAME's own meaning comes from the dictionary.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_PRONOUN = 0x24;

}  // namespace

int LEXSAMER() {
  AA& w = A(CW);
  if (w[POS] != POS_PRONOUN) return 0;
  if (lex_take(WA, CW, B32)) {
    lex_copy_number(CW, WA);
    return 0;
  }
  uint8_t prep = lex_link(CW, PCOMP);
  if ((w[B34] & B34_MODDEF) && prep && lex_text_is(prep, "AS") && !lex_link(CW, B28)) {
    w[LXMNG] = 1;
    lex_set_number(CW, false);
    trace_word(CW, "LEXSAMER MARKS SINGULAR");
  }
  return 0;
}

int LESSAMER() {
  LEXSAMER();
  if (!lex_take(WA, CW, LMOD)) return 0;
  // SAME is the noun's first left modifier or follows it (THE SAME VALVE:
  // the article is the first).
  if (lex_link(WA, MODL) > CW) return 0;
  lex_mark_conjuncts_traced(WA, B43, B43_DEFINITE, CW, "LESSAMER SETS ON B43 X04");
  return 0;
}
