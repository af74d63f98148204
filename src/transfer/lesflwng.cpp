// LESFLWNG (routine 33) with its decision routine LEXFLWNG: THE FOLLOWING
// used as a noun. The decision reads the number of the verb it goes with;
// the transfer prints LO QUE SIGUE, LOS/LAS SIGUIENTES or EL/LA SIGUIENTE,
// with the article in the text itself.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

void plural_default() {
  Set_mn(CW, "LOS SIGUIENTES");
  A(CW)[B44] = 0x82;
}

void singular_what_follows() {
  Set_mn(CW, "LO QUE SIGUE");
  A(CW)[B44] = 0x81;
}

}  // namespace

int LEXFLWNG() {
  AA& w = A(CW);
  uint8_t m = lex_link(CW, MODL);
  if (!(w[B12] & B12_CN) || !m || lex_pos(m) != 0x3C) return 0;
  if (w[B34] & B34_CLSBJ) {
    if (uint8_t p = lex_link(CW, SPRED)) w[LXMNG] = A(p)[B2] & 0x20 ? 1 : 2;
    return 0;
  }
  if (uint8_t p = lex_link(CW, LINKGVR)) w[LXMNG] = A(p)[B2] == 0x20 ? 4 : 3;
  return 0;
}

int LESFLWNG() {
  LEXFLWNG();
  AA& w = A(CW);
  uint8_t s = lex_link(CW, PSUBJ);
  switch (w[LXMNG]) {
    case 0: {
      uint8_t p = lex_link(CW, SPRED);
      if (!(w[B34] & B34_CLSBJ) || !p) return 0;
      if (A(p)[B2] & 0x20)
        singular_what_follows();
      else
        plural_default();
      return 0;
    }
    case 1:
      w[B43] |= B43_NO_ARTICLE;
      singular_what_follows();
      return 0;
    case 2:
      w[B43] |= B43_NO_ARTICLE;
      plural_default();
      return 0;
    case 3:
      w[B43] |= B43_NO_ARTICLE;
      if (s && A(s)[B44] == 0x42) {
        Set_mn(CW, "LAS SIGUIENTES");
        w[B44] = 0x42;
      } else {
        plural_default();
      }
      return 0;
    case 4:
      w[B43] |= B43_NO_ARTICLE;
      Set_mn(CW, s && A(s)[B44] != 0x41 ? "EL SIGUIENTE" : "LA SIGUIENTE");
      return 0;
    default:
      w[B43] |= B43_NO_ARTICLE;
      return 0;
  }
}
