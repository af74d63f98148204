// LESEXTND (routine 30) with its decision routine LEXEXTND: EXTEND, by the
// class of its object (EXTENDER, PROLONGAR, AMPLIAR, OFRECER; TENDER for a
// hand, a value that only a rule chooses).
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_DEV = 0x0502, CAT_1B08 = 0x1B08, CAT_DUR = 0x0640, CAT_EXTENT = 0x2502;
inline constexpr unsigned CAT_MAG = 0x2880, CAT_FORCE = 0x2680, CAT_INFLU = 0x1404;
inline constexpr unsigned CAT_MONEY = 0x4202, CAT_SUST = 0x2D01;

uint8_t decide() {
  uint8_t o = lex_link(CW, SEMOBJ);
  if (!o) return 1;
  if (Tst_cat(o, CAT_DEV) || Tst_cat(o, CAT_1B08)) return 4;
  if (Tst_cat(o, CAT_DUR) || Tst_cat(o, CAT_EXTENT)) return 2;
  if (Tst_cat(o, CAT_MAG) || Tst_cat(o, CAT_FORCE) || Tst_cat(o, CAT_INFLU)) return 4;
  if (Tst_cat(o, CAT_MONEY) || Tst_cat(o, CAT_SUST)) return 5;
  if (A(o)[B11] & B11_CON) return 1;
  return 4;
}

}  // namespace

// A 3 that a rule wrote before the routine ran is kept: no rule of the
// decision chooses it, and the HAND reading depends on it.
int LEXEXTND() {
  if (A(CW)[POS] != 0x20 && A(CW)[LXMNG] != 3) A(CW)[LXMNG] = decide();
  return 0;
}

int LESEXTND() {
  LEXEXTND();
  switch (A(CW)[LXMNG]) {
    case 1: Set_dm(CW, 0xC0000077, "EXTENDER"); break;
    case 2: Set_dm(CW, 0xC0000068, "PROLONGAR"); break;
    case 3: {
      uint8_t o = lex_link(CW, SEMOBJ);
      if (o && lex_text_begins(o, "HAND"))
        Set_dm(CW, 0xC0000077, "TENDER");
      else
        Set_dm(CW, 0xC0000077, "EXTENDER");
      break;
    }
    case 4: Set_dm(CW, 0xC0000065, "AMPLIAR"); break;
    case 5: Set_dm(CW, 0xC0000078, "OFRECER"); break;
    default: break;
  }
  return 0;
}
