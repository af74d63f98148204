// LEXDGDNO: the Spanish gender and number of the word in WP (into TC, in
// the layout of B44) and its person and number (into ANDRES, in the layout
// of B2), for the routines of JUST and THEY. A personal pronoun completes
// its own bytes; any other word is plural when coordinated, and masculine
// when a conjunct is. A coordination is third person plural, or first
// person plural with a first-person pronoun among its conjuncts. It writes
// nothing into the records.
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

bool personal_pronoun(unsigned w) {
  uint8_t p = lex_pos(w);
  return p == 0x70 || p == 0x74 || p == 0x78;
}

// Step 3: the walk along the coordination of WP, forward along B47 when it
// has a later conjunct, else back along B48.
void walk_conjuncts() {
  unsigned link = lex_link(WP, B47) ? B47 : lex_link(WP, B48) ? B48 : 0;
  if (!link) return;
  TC = static_cast<uint8_t>((TC | B44_PLURAL) & ~B44_SINGULAR);
  if (lex_get(WP, B44) & B44_M) return;
  WalkLimit limit{"LEXDGDNO conjuncts"};
  for (uint8_t next = lex_link(WP, link); next && limit.step(); next = lex_link(WP, link)) {
    if (A(next)[B44] & B44_M) {
      TC = static_cast<uint8_t>((TC | B44_M) & ~B44_F);
      return;
    }
    WP = next;
  }
}

// A coordination with a first-person pronoun among its conjuncts (MARY AND
// I) is first person plural, as the verb's agreement makes it.
bool first_person_conjunct(unsigned w) {
  WalkLimit back{"LEXDGDNO first conjunct"};
  while (lex_link(w, B48) && lex_link(w, B48) != w && back.step()) w = lex_link(w, B48);
  WalkLimit forward{"LEXDGDNO first person"};
  for (unsigned c = w; c && forward.step(); c = lex_link(c, B47)) {
    if (personal_pronoun(c) && (A(c)[B2] == 0x80 || A(c)[B2] == 0x10)) return true;
    if (lex_link(c, B47) == c) break;
  }
  return false;
}

}  // namespace

int LEXDGDNO() {
  const unsigned subject = WP;
  const bool coordinated = lex_link(WP, B47) || lex_link(WP, B48);
  TC = lex_get(WP, B44) & 0xC3;
  if (personal_pronoun(WP)) {
    // A missing number comes from the person bits, a missing gender from F;
    // what the pronoun already has stays.
    if (!(TC & 0x03)) {
      uint8_t b2 = A(WP)[B2];
      TC |= (b2 == 0x10 || b2 == 0x04) ? B44_PLURAL : B44_SINGULAR;
    }
    if (!(TC & 0xC0)) TC |= (A(WP)[B4] & B4_F) ? B44_F : B44_M;
  } else if (TC != 0x82) {
    walk_conjuncts();
  }
  if (coordinated)
    ANDRES = first_person_conjunct(subject) ? 0x10 : 0x04;
  else if (personal_pronoun(WP))
    ANDRES = A(WP)[B2];
  else
    ANDRES = (TC & B44_PLURAL) ? 0x04 : 0x20;
  return 0;
}
