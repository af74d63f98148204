// LESEXPCT (routine 29) with its decision routine LEXEXPCT: EXPECT. The
// decision tells "it is expected that ...", "... is expected to ...",
// "expect him to come" and "expect a visit"; the transfer gives the verb the
// impersonal reflexive form, the clause verb the subjunctive, builds the QUE
// clause of object + infinitive, or writes CONTAR CON.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

uint8_t decide() {
  AA& w = A(CW);
  if (!(w[B3] & B3_PSV)) {
    if (uint8_t o = lex_link(CW, OBJ)) return A(o)[B34] & 0x08 ? 8 : lex_link(CW, INF) ? 6 : 7;
    return lex_link(CW, INF) ? 9 : 0;
  }
  uint8_t s = lex_link(CW, PSUBJ);
  if (!(w[B12] & B12_CVB) || !s) return 0;
  if (lex_link(CW, INF)) return 1;
  if (lex_text_is(s, "IT") && lex_get(CW + 1, B140) == 2 && w[B140] != 2) return 2;
  return 0;
}

// The first verb of the following clause of type 2, or 0; a word with B51
// 0xFF ends the search.
uint8_t clause_search() {
  for (unsigned w = CW + 1; w <= EOS; ++w) {
    if (A(w)[B12] == B12_CVB && A(w)[B140] == 2) return static_cast<uint8_t>(w);
    if (A(w)[B51] == B51_SSU) return 0;
  }
  return 0;
}

bool past() { return A(CW)[B3] & B3_PA; }

// The subjunctive on v and its previous conjuncts: present after a present
// EXPECT, imperfect (on EXPECT too) after a past one.
void subjunctive_chain(uint8_t v, bool cvb) {
  WalkLimit limit{"LESEXPCT conjunct chain"};
  for (uint8_t c = v; c && limit.step(); c = lex_link(c, B48)) {
    if (cvb) A(c)[B12] |= B12_CVB;
    A(c)[B41] |= 0x02;
    if (!past()) {
      A(c)[B41] |= 0x80;
    } else {
      A(CW)[B41] |= 0x40;
      A(c)[B41] |= 0x40;
    }
  }
}

void que_clause_step() { lex_que_clause(true, nullptr); }

}  // namespace

int LEXEXPCT() {
  lex_value(decide());
  return 0;
}

int LESEXPCT() {
  LEXEXPCT();
  AA& w = A(CW);
  switch (w[LXMNG]) {
    case 1: {
      if (lex_link(CW, INFGV)) return 0;
      uint8_t s = lex_link(CW, PSUBJ);
      w[B46] |= 0x01;
      w[B42] |= 0x20;
      lex_set_after(CW, "QUE");
      if (lex_pos(s) != 0x7C) w[B45] |= 0x01;
      subjunctive_chain(lex_link(CW, INF), true);
      return 0;
    }
    case 2: {
      w[B46] |= 0x01;
      w[B42] |= 0x20;
      w[B45] |= 0x01;
      uint8_t v = clause_search();
      if (!v) {
        que_clause_step();
        return 0;
      }
      subjunctive_chain(v, false);
      return 0;
    }
    case 6:
      que_clause_step();
      return 0;
    case 7:
    case 8: {
      uint8_t o = lex_link(CW, OBJ);
      if (o && A(o)[BPQ] == 0x7C) return 0;
      Set_dm(CW, 0xC0000069, "CONTAR");
      lex_set_after(CW, "CON");
      Drop_smc(CW);
      uint8_t v = clause_search();
      if (!v) {
        if (past()) w[B41] |= 0x40;
        return 0;
      }
      subjunctive_chain(v, false);
      return 0;
    }
    case 9:
      if (past()) w[B41] |= 0x40;
      return 0;
    default:
      return 0;
  }
}
