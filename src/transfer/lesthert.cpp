// LESTHERT (routine 84, THE in THE ... THE comparisons): the first THE is
// CUANTO, the second prints nothing; a verbless comparison clause (THE
// BIGGER THE BETTER) takes ES or SON, ESTA' or ESTA'N after the adjective.
// The values come from the English analysis. No decision routine.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned SMC_ESTAR = 0x0808;

}  // namespace

int LESTHERT() {
  AA& w = A(CW);
  if (w[LXMNG] == 1)
    Set_mn(CW, "CUANTO");
  else if (w[LXMNG] == 2)
    w[B53] |= B53_SETTR;
  else
    return 0;
  if (lex_link(CW, SPRED) || !lex_take(WA, CW, LMOD) || !lex_take(WP, WA, SEMHDN)) return 0;
  bool plural = A(WP)[B39] & 0x02;
  if (Tst_smc(WA, SMC_ESTAR))
    lex_set_after(WA, plural ? "ESTA'N" : "ESTA'");
  else
    lex_set_after(WA, plural ? "SON" : "ES");
  return 0;
}
