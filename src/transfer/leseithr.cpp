// LESEITHR (routine 26) with its decision routine LEXEITHR: EITHER of
// "either ... or" is not printed (O ... O comes from OR); any other EITHER
// keeps its dictionary meaning.
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_CORRELATIVE = 0x68;
inline constexpr uint8_t B40_COORDINATION = 0x80;

}  // namespace

int LEXEITHR() {
  if (A(CW)[POS] != POS_CORRELATIVE) return 0;
  for (unsigned w = CW + 1; w <= EOS; ++w) {
    if (!lex_text_is(w, "OR")) continue;
    if (A(w)[B40] & B40_COORDINATION) A(CW)[LXMNG] = 1;
    return 0;
  }
  return 0;
}

int LESEITHR() {
  LEXEITHR();
  if (A(CW)[LXMNG] == 1) A(CW)[B53] |= B53_SETTR;
  return 0;
}
