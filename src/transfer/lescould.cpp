// LESCOULD (routine 23) with its decision routine LEXCOULD: COULD as the
// conditional (podría) or the imperfect (podía). A one-clause sentence
// with a perfect infinitive, WITHOUT, a present predicate, TAKE TIME or a
// human subject gives the conditional; otherwise the clause type decides.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

// Clause types the English analysis writes in B140.
inline constexpr uint8_t CLAUSE_MAIN = 241, CLAUSE_TYPE_2 = 2, CLAUSE_TYPE_4 = 4, CLAUSE_TYPE_9 = 9;
// Verb-form bits of the main predicate kept in word zero's B45.
inline constexpr uint8_t PREDICATE_PRESENT = 0x80, PREDICATE_PERFECT = 0x08;
// B41 verb-form bits for the synthesis.
inline constexpr uint8_t B41_PERFECT = 0x04, B41_CONDITIONAL = 0x08, B41_IMPERFECT = 0x40;
inline constexpr uint8_t VALUE_CONDITIONAL = 1, VALUE_IMPERFECT = 2;

bool one_clause() {
  for (unsigned w = FW + 1u; w + 1u <= EOS; ++w)
    if (A(w)[B140] != CLAUSE_MAIN) return false;
  return true;
}

// Rule 1, for a one-clause sentence; 0 when rule 2 decides.
uint8_t one_clause_value() {
  const uint8_t infinitive = lex_link(CW, INF);
  if (infinitive && lex_text_is(lex_link(infinitive, PCOMP), "WITHOUT")) return VALUE_CONDITIONAL;
  const uint8_t predicate = A(0)[B45];
  if ((predicate & PREDICATE_PRESENT) && !(predicate & PREDICATE_PERFECT)) return VALUE_CONDITIONAL;
  if (!infinitive) return 0;
  if (A(infinitive)[B3] & B3_PRFCT) return VALUE_CONDITIONAL;
  if (lex_text_is(infinitive, "TAKE") && (lex_get(lex_link(infinitive, OBJ), B132) & B132_TP))
    return VALUE_CONDITIONAL;
  const uint8_t subject = lex_link(CW, PSUBJ);
  if (lex_text_is(subject, "IT") && In_list(A(subject)[LXMNG], {1, 4})) return VALUE_CONDITIONAL;
  if (subject && (A(subject)[B11] & B11_HU)) return VALUE_CONDITIONAL;
  return VALUE_IMPERFECT;
}

uint8_t decide() {
  if (one_clause())
    if (uint8_t v = one_clause_value()) return v;
  const uint8_t type = A(CW)[B140];
  if (type == CLAUSE_TYPE_9 || type == CLAUSE_TYPE_4) return VALUE_IMPERFECT;
  if (type == CLAUSE_TYPE_2) {
    // the clause that COULD's clause depends on: after REGRET, the imperfect
    const uint8_t stop = lex_clause_back(CW);
    if (stop && lex_text_begins(lex_link(stop, B108), "REGRET")) return VALUE_IMPERFECT;
  }
  return VALUE_CONDITIONAL;
}

}  // namespace

int LEXCOULD() {
  lex_value(decide());
  return 0;
}

int LESCOULD() {
  LEXCOULD();
  AA& w = A(CW);
  if (w[LXMNG] == VALUE_CONDITIONAL) {
    w[B41] |= B41_CONDITIONAL;
    uint8_t infinitive = lex_link(CW, INF);
    if (infinitive && (A(infinitive)[B3] & B3_PRFCT)) {
      w[B41] |= B41_PERFECT;
      // could have done: the perfect is COULD's now, on every conjunct
      WalkLimit limit{"LESCOULD conjuncts"};
      for (unsigned i = infinitive; i >= CW && limit.step();) {
        A(i)[B3] &= static_cast<uint8_t>(~B3_PRFCT);
        trace_word(i, "LESCOULD CANCELS PERFECT BIT");
        const uint8_t previous = lex_link(i, B48);
        if (!previous || previous == i) break;
        i = previous;
      }
    }
  } else if (w[LXMNG] == VALUE_IMPERFECT) {
    w[B41] |= B41_IMPERFECT;
  }
  return 0;
}
