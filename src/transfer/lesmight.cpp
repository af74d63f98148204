// LESMIGHT (routine 54, MIGHT): HE MIGHT GO becomes PUEDE SER QUE VAYA:
// MIGHT takes the fixed text, the infinitive (and its earlier conjuncts)
// the present subjunctive of a clause verb, and a negation of MIGHT moves to
// the infinitive. Only with a pronoun subject, which moves after MIGHT to
// be the clause's subject (PUEDE SER QUE E'L VAYA). No decision routine.
#include "dictionary/sget.h"
#include "globals.h"
#include "rules/rmve.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

// A subject that stands before MIGHT moves right after it, before the
// clause that PUEDE SER QUE opens.
void subject_after_might() {
  const unsigned after = A(CW)[B192] + 1u;
  if (A(WP)[B192] >= A(CW)[B192] || after > EOSSAVE) return;
  LGA = RGA = WP;
  IPA = A(after)[B193];
  RMVE();
}

}  // namespace

int LESMIGHT() {
  if (!lex_take(WA, CW, INF) || !lex_take(WP, CW, PSUBJ)) return 0;
  if (A(WP)[POS] != 0x70 && A(WP)[POS] != 0x78) return 0;
  Set_dm(CW, 0xC0000000, "PUEDE SER QUE");
  subject_after_might();
  WalkLimit limit{"LESMIGHT conjuncts"};
  while (limit.step()) {
    AA& v = A(WA);
    v[B41] |= 0x82;
    v[B12] |= B12_CVB;
    if (v[B3] & B3_PRFCT) v[B41] |= 0x04;
    uint8_t earlier = lex_link(WA, B48);
    if (!earlier) break;
    WA = earlier;
  }
  if (A(CW)[B50] & B50_NEG) {
    A(CW)[B50] &= static_cast<uint8_t>(~B50_NEG);
    A(WA)[B50] |= B50_NEG;
    trace_word(WA, "INF TAKES NEGATIVE INDICATION FROM MIGHT");
  }
  return 0;
}
