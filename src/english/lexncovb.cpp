// LEXNCOVB: a passive verb with NCO (B7 0x10; he is said to be rich) takes a
// subject that is the real agent of the infinitive after it. The subject is
// linked as that infinitive's agent (B117, back link B116), so that the
// Spanish side can build an impersonal construction. No trace.
#include "english/lexpass4.h"
#include "english/lexpass4_int.h"

using namespace lex4;

int LEXNCOVB() {
  const AA& v = A(CW);
  if (!(v[B3] & B3_PSV) || v[SEMAGNT] || !in_sentence(v[PSUBJ])) return 0;
  WA = v[PSUBJ];
  if (!(v[B12] & B12_CVB) && pos_of(v[INFGV]) != 0x08) return 0;
  WC = v[INF];
  if (!in_sentence(WC) || WC < CW) return 0;
  for (unsigned w = WC - 1u; w >= CW && w >= FW; --w)
    if (A(w)[BPQ] == 0x6A) return 0;
  A(WC)[SEMAGNT] = WA;
  A(WA)[SEMPRED] = WC;
  return 0;
}
