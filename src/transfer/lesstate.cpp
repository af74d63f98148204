// LESSTATE (routine 78) with its decision routine LEXSTATE: the noun STATE
// is ESTADO. The decision value (1 a condition, 2 a political state, 3 a
// bare singular) stays in LXMNG for the later passes.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_GEOLOC = 0x1E10, CAT_CHAR = 0x4401;

uint8_t decide() {
  if (A(CW)[POS] != 0x10) return 0;
  if (uint8_t of = lex_link(CW, PCOMP); of && lex_text_is(of, "OF")) {
    uint8_t object = lex_link(of, OBJ);
    return object && Tst_cat(object, CAT_GEOLOC) ? 2 : 1;
  }
  uint8_t role = A(CW)[B34];
  if (lex_link(CW, GGV) || (role & B34_MODDEF)) return 2;
  if (role & B34_MODINDF) return 1;
  if (!lex_take(WP, CW, MODL)) {
    if (A(CW)[B44] & B44_SINGULAR) return 3;
  } else {
    if (A(WP)[POS] == POS_NUM || A(WP)[BPQ] == 0x29) return 2;
    if (Tst_cat(WP, CAT_CHAR)) return 1;
  }
  if (!(role & B34_CLSBJ)) {
    uint8_t governor = lex_link(CW, B28);
    if (governor && A(governor)[POS] == 0x50) return lex_text_is(governor, "IN") ? 1 : 2;
  } else {
    uint8_t pred = lex_link(CW, SPRED);
    if (pred && (A(pred)[B133] & B133_ANSUB)) return 2;
  }
  for (unsigned w = FW + 1u; w <= EOS; ++w)
    if ((A(w)[B148] & B148_CAT) && Tst_cat(w, CAT_GEOLOC)) return 2;
  return 1;
}

}  // namespace

int LEXSTATE() {
  if (uint8_t v = decide()) A(CW)[LXMNG] = v;
  return 0;
}

int LESSTATE() {
  LEXSTATE();
  uint8_t value = A(CW)[LXMNG];
  if (value >= 1 && value <= 3) Set_dm(CW, 0x42000001, "ESTADO");
  return 0;
}
