// LESWITHR (routine 97, WITH) with its decision routine LEXWITHR: WITH
// before an object with a participle or -ING form after it (with the engine
// running) is CON, the -ING form then a gerund; the decision also tells WITH
// of a state and WITH before an infinitive, which keep their text here.
#include "dictionary/sget.h"
#include "globals.h"
#include "sem_codes.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t BPQ_PARTICIPLE = 0x38, BPQ_ING = 0x4C;

bool may_precede_with(uint8_t pos) {
  return pos == 0x60 || pos == 0xC0 || pos == 0xC4 || pos == 0xD0 || pos == 0xE4;
}

// Rules 2 and 3: a participle or -ING form after the object or one of its
// earlier conjuncts, which the analysis links to the noun it modifies from
// the right (its B17; the noun's back link MODR names it). 0: go on with
// rule 4; NO_WORD: no value.
uint8_t participle_value(uint8_t object) {
  WalkLimit limit{"LEXWITHR conjunct chain"};
  uint8_t c = object;
  while (c && !lex_link(c, MODR) && limit.step()) c = lex_link(c, B48);
  if (!c || !lex_take(WA, c, MODR)) return 0;
  uint8_t bpq = A(WA)[BPQ];
  if (bpq != BPQ_PARTICIPLE && bpq != BPQ_ING) return 0;
  if (CW != FW && !may_precede_with(lex_pos(CW - 1))) return NO_WORD;
  return bpq == BPQ_ING ? 2 : 1;
}

// Rules 5 and 6: the words after WITH, past adverbs and noun groups, up to
// a TO with an infinitive after it.
uint8_t infinitive_value() {
  WalkLimit limit{"LEXWITHR word scan"};
  WP = static_cast<uint8_t>(CW + 1);
  while (lex_pos(WP) == 0x30 && limit.step()) {
    lex_take(WP, WP, LMOD);
    lex_take(WP, WP, LMOD);
    WP = static_cast<uint8_t>(WP + 1);
  }
  while (lex_in_sentence(WP) && limit.step()) {
    if (lex_pos(WP) == 0xA8) return lex_pos(WP + 1) == 0x48 ? 5 : 0;
    if (!lex_take(WP, WP, LMOD) || !(A(WP)[B12] & B12_CN)) return 0;
    for (uint8_t g; (g = lex_link(WP, GGV)) && g != WP && limit.step();) WP = g;
    WP = static_cast<uint8_t>(WP + 1);
  }
  return 0;
}

uint8_t decide() {
  uint8_t object = lex_link(CW, OBJ);
  if (!object) return 0;
  if (uint8_t v = participle_value(object)) return v == NO_WORD ? 0 : v;
  WP = object;
  if (Tst_cat(WP, cat::STATE)) return 3;
  uint8_t governor = lex_link(CW, PGV);
  if ((A(WP)[B11] & B11_HU) && governor && Tst_cat(governor, cat::STATE)) return 4;
  return infinitive_value();
}

}  // namespace

int LEXWITHR() {
  lex_value(decide());
  return 0;
}

int LESWITHR() {
  LEXWITHR();
  switch (A(CW)[LXMNG]) {
    case 1:
      Set_mn(CW, "CON");
      break;
    case 2:
      Set_mn(CW, "CON");
      lex_or(WA, B46, 0x40);
      break;
    default:
      break;
  }
  return 0;
}
