// LESPARAI (routine 65): IN ORDER THAT, SO, SO THAT. A purpose clause with
// a passive verb ("so that the file is deleted") becomes PARA with an
// active infinitive ("para borrar el archivo"): the verb loses its passive,
// is asked for as an infinitive, and the former subject becomes its object.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_PURPOSE_CONJ = 0x5C;

}  // namespace

int LESPARAI() {
  if (A(CW)[POS] != POS_PURPOSE_CONJ || !lex_take(WA, CW, SPRED)) return 0;
  if (lex_link(WA, SEMAGNT)) return 0;
  if (A(WA)[B3] != (B3_PR | B3_PSV)) {
    uint8_t infinitive = lex_link(WA, INF);
    if (A(WA)[B3] != B3_PR || !infinitive || !(A(infinitive)[B3] & B3_PSV)) return 0;
    WA = infinitive;
  }
  Set_mn(CW, "PARA");
  A(WA)[B3] &= static_cast<uint8_t>(~B3_PSV);
  trace_word(WA, "LESPARAI SETS OFF B3 X01 , SETS B45+B46");
  WA = A(CW)[SPRED];
  A(WA)[B46] |= 0x80;
  A(WA)[B45] |= 0x01;
  if (!lex_take(WB, CW, PSUBJ)) return 0;
  WalkLimit limit{"conjunct chain"};
  while (limit.step()) {
    A(WB)[B34] &= static_cast<uint8_t>(~B34_CLSBJ);
    trace_word(WB, "LESPARAI SETS OFF B34 X01 + SETS 1828");
    if (!lex_take(WB, WB, B47)) break;
  }
  A(WA)[OBJ] = WB;
  A(WB)[B28] = WA;
  return 0;
}
