// LESTHRUR (routine 86, THROUGH) with its decision routine LEXTHRUR:
// THROUGH a date is A, through a concrete object A TRAVE'S (the object
// follows with DE), through an abstract one CON. A preposition whose
// Spanish text the preposition pass already chose keeps it.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned SMC_OBJECT_DE = 0x0402;

}  // namespace

int LEXTHRUR() {
  AA& w = A(CW);
  if (w[POS] == 0xC0)
    w[LXMNG] = 1;
  else if (uint8_t o = lex_link(CW, OBJ))
    w[LXMNG] = (A(o)[B11] & B11_CON) ? 2 : 3;
  return 0;
}

int LESTHRUR() {
  LEXTHRUR();
  AA& w = A(CW);
  if ((w[B53] & B53_PREP_CHOSEN) || !w[LXMNG]) return 0;
  Drop_smc(CW);
  Clr_mn(CW);
  switch (w[LXMNG]) {
    case 1:
      Set_mn(CW, "A");
      break;
    case 2:
      Set_dm(CW, 0, "A TRAVE'S");
      Set_smc(CW, SMC_OBJECT_DE);
      break;
    case 3:
      Set_mn(CW, "CON");
      break;
    default:
      break;
  }
  return 0;
}
