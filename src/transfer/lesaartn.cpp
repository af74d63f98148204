// LESAARTN (routine 6): the article A/AN in its distributive use. Before a
// unit of length or money (five dollars a metre, $5 an hour) it is POR;
// otherwise it prints nothing of its own and its object is introduced by
// A. Its lexical meaning number comes from the English analysis; the
// routine has no decision routine.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_LNGUNT = 0x3608, CAT_MONEY = 0x4202;

bool per_reading() {
  if (!lex_take(WC, CW, PGV)) return false;
  return Tst_cat(WC, CAT_LNGUNT) || Tst_cat(WC, CAT_MONEY) || lex_text_ends(WC, "$") ||
         lex_text_begins(WC, "$");
}

}  // namespace

int LESAARTN() {
  if (A(CW)[LXMNG] != 1) return 0;
  if (per_reading()) {
    Set_mn(CW, "POR");
    lex_mark_conjuncts(lex_link(CW, OBJ), B43, B43_NO_ARTICLE, CW);
    return 0;
  }
  lex_bare_mark(CW, LexMark::A);
  lex_mark_conjuncts(lex_link(CW, OBJ), B43, B43_DEFINITE, CW);
  return 0;
}
