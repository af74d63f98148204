// LESDVLOP (routine 25) with its decision routine LEXDVLOP: the verb
// DEVELOP. DESARROLLAR in general, REVELAR for a photograph or image, and
// CONVERTIRSE for DEVELOP without object ("it develops into ...").
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_PHTGRY = 0x1708, CAT_DEV = 0x0502, CAT_1B08 = 0x1B08, CAT_FORCE = 0x2680;
inline constexpr unsigned SMC_REFLEXIVE = 0x0108;

}  // namespace

int LEXDVLOP() {
  AA& w = A(CW);
  uint8_t object = lex_link(CW, SEMOBJ);
  if (!object)
    w[LXMNG] = 4;
  else if (Tst_cat(object, CAT_PHTGRY) || lex_text_begins(object, "IMAGE"))
    w[LXMNG] = 3;
  else if (Tst_cat(object, CAT_DEV) || Tst_cat(object, CAT_1B08) || Tst_cat(object, CAT_FORCE))
    w[LXMNG] = 1;
  else
    w[LXMNG] = 2;
  return 0;
}

int LESDVLOP() {
  LEXDVLOP();
  AA& w = A(CW);
  if (w[LXMNG] == 0) return 0;
  w[B156] &= static_cast<uint8_t>(~B156_SMC);
  switch (w[LXMNG]) {
    case 1:
    case 2:
      Set_dm(CW, 0xC0000001, "DESARROLL");
      return 0;
    case 3:
      Set_dm(CW, 0xC0000001, "REVEL");
      return 0;
    case 4:
      Set_dm(CW, 0xC00000A0, "CONVERTIR");
      Set_smc(CW, SMC_REFLEXIVE);
      return 0;
    default:
      return 0;
  }
}
