// LESLEAVE (routine 47) with its decision routine LEXLEAVE: LEAVE. Leaving
// something somewhere (DEJAR) or leaving a place (SALIR DE, or the reflexive
// IRSE without object).
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_LOCAT = 0x1540;

uint8_t decide() {
  AA& w = A(CW);
  if (w[POS] == 0x10 || w[POS] == 0x20 || w[POS] == 0x30) return 0;
  if (lex_link(CW, PRDNADJ)) return 1;
  w[B7] &= static_cast<uint8_t>(~B7_LINK);
  if (!lex_take(WA, CW, SEMOBJ)) return 3;
  if (Tst_cat(WA, CAT_LOCAT) || lex_text_begins(WA, "SEAT")) return 3;
  if (uint8_t o = lex_link(CW, OBJ)) return lex_text_is(o, "TO") ? 2 : 1;
  uint8_t agent = lex_link(CW, SEMAGNT);
  if (agent && !(A(agent)[B11] & B11_HU) && ((A(WA)[B34] & B34_MODDEF) || (A(agent)[B11] & B11_CON))) return 3;
  return 1;
}

}  // namespace

int LEXLEAVE() {
  lex_value(decide());
  return 0;
}

int LESLEAVE() {
  LEXLEAVE();
  switch (A(CW)[LXMNG]) {
    case 1:
    case 2:
      Set_dm(CW, 0xC0000001, "DEJ");
      break;
    case 3:
      if (lex_link(CW, SEMOBJ)) {
        Set_dm(CW, 0xC00000A5, "SALIR");
        Set_smc(CW, 0x0402);
      } else {
        Set_dm(CW, 0xC00080AA, "IR");
      }
      break;
    default:
      break;
  }
  return 0;
}
