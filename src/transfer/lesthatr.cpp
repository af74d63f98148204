// LESTHATR (routine 81, THAT, THIS, THOSE): a pronoun with an antecedent or
// before OF is EL (inflected like an article), a subject pronoun before a
// WHERE complement AQUI', a demonstrative subject ESTO or ESO; a relative
// THAT asks for the class cascade after its run (routine 69 gives it its
// gender and number). No decision routine.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t LXNUM_RERUN = 0x80;

void demonstrative() {
  if (word_is(CW, "THIS"))
    Set_dm(CW, 0x80000000, "ESTO");
  else if (word_is(CW, "THAT"))
    Set_dm(CW, 0x80000000, "ESO");
}

// Step 2 for a subject pronoun whose predicate WP has a complement WA.
bool demonstrative_before(unsigned wa) {
  AA& c = A(wa);
  if (c[B134] & 0x40) return true;
  if (word_is(wa, "DUE")) return true;
  uint8_t antecedent = lex_link(CW, B32);
  if (!antecedent && c[POS] == 0x20) return true;
  if (antecedent && (word_is(antecedent, "IT") || word_is(antecedent, "THAT") || word_is(antecedent, "WHAT")))
    return true;
  uint8_t m = lex_link(wa, MODL);
  if (c[POS] != 0x10 || !(c[B34] & B34_MODINDF) || (m && word_is(m, "SUCH")) || lex_link(wa, ANTEC)) return false;
  if (!word_is(wa, "CASE") && !(c[B11] & B11_ABS)) return true;
  return !lex_text_is(wa + 1u, "OF");
}

void pronoun() {
  AA& w = A(CW);
  if (lex_link(CW, ANTEC)) {
    Set_dm(CW, 0x80000010, "EL");
    return;
  }
  if (uint8_t p = lex_link(CW, PCOMP); p && word_is(p, "OF")) {
    Set_dm(CW, 0x80000010, "EL");
    return;
  }
  if (w[B34] & B34_CLSBJ)
    if (uint8_t s = lex_link(CW, SEMPRED))
      if (uint8_t c = lex_link(s, PRDNADJ); c && word_is(c, "WHERE")) {
        Set_mn(CW, "AQUI'");
        return;
      }
  if (w[B34] & B34_CLSBJ) {
    if (!lex_take(WP, CW, SPRED)) return;
    if (A(WP)[POS] == 0x08) lex_take(WP, WP, INF);
    if (lex_take(WA, WP, PRDNADJ)) {
      if (demonstrative_before(WA)) demonstrative();
      return;
    }
  }
  if (!lex_link(CW, B32)) demonstrative();
}

}  // namespace

int LESTHATR() {
  if (A(CW)[POS] == 0x24) pronoun();
  if (A(CW)[POS] == 0x7C) A(CW)[LXNUM] |= LXNUM_RERUN;
  return 0;
}
