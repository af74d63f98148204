// LESWITHN (routine 96, WITHIN) with its decision routine LEXWITHN: WITHIN
// before a number and a unit of measure becomes the bare A mark (within 5
// metres: A 5 ...), before a number and a period of time DENTRO with DE
// (within two hours: DENTRO DE ...). Without a number nothing changes.
#include "dictionary/sget.h"
#include "globals.h"
#include "sem_codes.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t BPQ_QUANTITY = 0x3E;
inline constexpr unsigned SMC_OBJECT_DE = 0x0402;

}  // namespace

int LEXWITHN() {
  uint8_t object = lex_link(CW, OBJ);
  if (!object) return 0;
  uint8_t number = lex_link(object, MODL);
  if (!number || (lex_pos(number) != 0xA0 && lex_get(number, BPQ) != BPQ_QUANTITY)) return 0;
  if (A(object)[B132] & B132_TP)
    lex_value(2);
  else if (Tst_cat(object, cat::MSBP) || Tst_cat(object, cat::LNGUNT))
    lex_value(1);
  return 0;
}

int LESWITHN() {
  LEXWITHN();
  AA& w = A(CW);
  switch (w[LXMNG]) {
    case 1:
      w[B43] &= static_cast<uint8_t>(~(B43_COMPLETED_BY_A | B43_COMPLETED_BY_DE));
      lex_bare_prep(CW, LexMark::A);
      break;
    case 2:
      Set_dm(CW, 0, "DENTRO");
      Set_smc(CW, SMC_OBJECT_DE);
      w[B43] |= B43_COMPLETED_BY_DE;
      Clr_mn(CW);
      w[B53] &= static_cast<uint8_t>(~B53_SETTR);
      break;
    default:
      break;
  }
  return 0;
}
