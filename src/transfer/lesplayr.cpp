// LESPLAYR (routine 67) with its decision routine LEXPLAYR: the verb PLAY.
// JUGAR in general, JUGAR A before a sport (jugar al futbol), TOCAR before
// an instrument. PLAY as a noun keeps its dictionary meaning.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_NOUN = 0x10;
inline constexpr unsigned CAT_SPORTS = 0x4408, CAT_DEVSD = 0x1210;
inline constexpr unsigned SMC_OBJECT_A = 0x0401;

}  // namespace

int LEXPLAYR() {
  AA& w = A(CW);
  if (w[POS] == POS_NOUN) return 0;
  if ((!lex_link(CW, OBJ) && !(w[B3] & B3_PSV)) || !lex_take(WP, CW, SEMOBJ)) {
    w[LXMNG] = 1;
    return 0;
  }
  if (Tst_cat(WP, CAT_SPORTS))
    w[LXMNG] = 2;
  else if (Tst_cat(WP, CAT_DEVSD))
    w[LXMNG] = 4;
  else
    w[LXMNG] = 3;
  return 0;
}

int LESPLAYR() {
  LEXPLAYR();
  switch (A(CW)[LXMNG]) {
    case 1:
    case 3:
      Set_dm(CW, 0xC000006B, "JUGAR");
      return 0;
    case 2:
      Set_dm(CW, 0xC000006B, "JUGAR");
      Set_smc(CW, SMC_OBJECT_A);
      return 0;
    case 4:
      Set_dm(CW, 0xC0000068, "TOCAR");
      return 0;
    default:
      return 0;
  }
}
