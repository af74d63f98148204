// LESSHLDR (routine 74) with its decision routine LEXSHLDR: SHOULD. At the
// head of a clause (SHOULD YOU NEED HELP) it is an inverted condition and
// becomes SI with the predicate in the present or, with a conditional
// elsewhere in the sentence, the imperfect subjunctive; inside a clause it
// prints nothing. In a clause governed by a verb that asks for the
// subjunctive, SHOULD is dropped and its infinitive takes the subjunctive.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned SMC_SUBJUNCTIVE = 0x0110;

void make_present(unsigned w) {
  A(w)[B3] |= B3_PR;
  A(w)[B3] &= static_cast<uint8_t>(~B3_PA);
}

bool conditional_elsewhere() {
  for (unsigned w = CW + 1u; w <= EOS; ++w)
    if (A(w)[B50] & B50_CONDL) return true;
  for (unsigned w = CW; w > FW;)
    if (A(--w)[B50] & B50_CONDL) return true;
  return false;
}

// The predicate of SHOULD's clause in the present, or the imperfect
// subjunctive when a conditional stands elsewhere in the sentence.
void tense() {
  if (!lex_take(WP, CW, SPRED)) return;
  A(WP)[B41] |= conditional_elsewhere() ? 0x42 : 0x80;
}

// SHOULD in a clause that a verb asking for the subjunctive governs.
void governed_clause() {
  if (A(CW)[B140] != 0x02 || !lex_take(WP, CW, INF)) return;
  uint8_t stop = lex_clause_back(CW);
  if (!stop || !lex_take(WA, stop, SPRED)) return;
  if (!Tst_smc(WA, SMC_SUBJUNCTIVE)) return;
  A(CW)[B53] |= B53_SETTR;
  uint8_t b3 = A(WA)[B3];
  bool past = ((b3 & B3_PR) && (b3 & B3_PRFCT)) || (b3 & B3_PA);
  lex_mark_conjuncts(WP, B12, B12_CVB, FW);
  lex_mark_conjuncts(WP, B41, static_cast<uint8_t>(0x02 | (past ? 0x40 : 0x80)), FW);
}

}  // namespace

int LEXSHLDR() {
  make_present(CW);
  if (A(CW)[B140] != 0x10) return 0;
  unsigned before = CW - 1u;
  bool opens = A(before)[B51] == B51_SSU || (A(before)[POS] == 0xD0 && A(before)[B51] == B51_PART_START) ||
               (before > 0 && A(before - 1)[B51] == B51_SSU);
  A(CW)[LXMNG] = opens ? 1 : 2;
  if (!lex_take(WA, CW, SPRED)) return 0;
  make_present(WA);
  if (!(A(WA)[B3] & B3_PSV)) return 0;
  for (unsigned w = WA - 1u; w >= CW && w >= FW && w > 0; --w) {
    if (A(w)[POS] != 0x44) continue;
    if (A(w)[B50] & B50_FOLDED) A(w)[POS] = 0x40;
    break;
  }
  return 0;
}

int LESSHLDR() {
  LEXSHLDR();
  switch (A(CW)[LXMNG]) {
    case 0:
      governed_clause();
      return 0;
    case 1:
      Set_mn(CW, "SI");
      tense();
      return 0;
    case 2:
      A(CW)[B53] |= B53_SETTR;
      tense();
      return 0;
    default:
      return 0;
  }
}
