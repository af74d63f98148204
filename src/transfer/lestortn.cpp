// LESTORTN (routine 88, TO) with its decision routine LEXTORTN: the TO of a
// span (from 3 to 5) is A; a TO that introduces an indirect object gets the
// value 16 and no text of its own (the verb-phrase and pronoun synthesis
// read the value).
#include "dictionary/sget.h"
#include "globals.h"
#include "sem_codes.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t B40_SPAN_TO = 0x80;

// The TO of a span: 1 when the first earlier word with a next conjunct is
// a number (or of class 0x2C, or BPQ 0x13), 2 for another word, 0 for none.
uint8_t span_value() {
  for (int w = int(CW) - 1; w >= int(FW) && w > 0; --w) {
    if (!lex_link(w, B47)) continue;
    uint8_t pos = A(w)[POS];
    return pos == 0xA0 || pos == 0x2C || A(w)[BPQ] == 0x13 ? 1 : 2;
  }
  return 0;
}

bool takes_indirect_object(uint8_t v) {
  const AA& w = A(v);
  if (lex_text_begins(v, "HAPPEN")) return true;
  if (w[POS] == 0x20 && (w[B134] & 0x40) && lex_link(v, LINKGVR)) return true;
  if (w[B7] & B7_IOBJ) return true;
  return (w[B9] & 0x40) && (Tst_cat(v, cat::ORALEX) || Tst_cat(v, cat::GIVE) || Tst_cat(v, cat::DMTFD));
}

uint8_t decide() {
  if (A(CW)[B40] & B40_SPAN_TO) return span_value();
  if (!lex_take(WP, CW, PGV)) return 0;
  return takes_indirect_object(WP) ? 16 : 0;
}

}  // namespace

int LEXTORTN() {
  lex_value(decide());
  return 0;
}

int LESTORTN() {
  LEXTORTN();
  uint8_t v = A(CW)[LXMNG];
  if (v == 1 || v == 2) Set_mn(CW, "A");
  return 0;
}
