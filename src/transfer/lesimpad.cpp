// LESIMPAD (routine 41, chosen by the class cascade for an adjective of the
// kind NECESSARY, POSSIBLE: B134 0x40) with its decision routine LEXIMPAD:
// IT IS NECESSARY FOR HIM TO GO becomes ES NECESARIO QUE VAYA, IT IS
// NECESSARY TO GO drops IT and asks for the bare infinitive, IT IS
// NECESSARY THAT HE GOES puts the THAT clause in the subjunctive, other
// predicates take DE or PARA before the infinitive.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned SMC_DE_INF = 0x0180, SMC_A_INF = 0x0801, SMC_BARE_INF = 0x0880,
                          SMC_PARA_INF = 0x0101;

void set_value(uint8_t v) { A(CW)[LXMNG] = v; }

bool necessary_or_possible() { return word_begins(CW, "NEC") || word_begins(CW, "POS"); }

// Rule 4: the infinitive marker TO after the adjective, within its clause
// unit.
uint8_t marker_after() {
  for (unsigned w = CW + 1u; w <= EOS; ++w) {
    if (A(w)[POS] == 0xA8) return static_cast<uint8_t>(w);
    if (A(w)[B51] == B51_SSU) return 0;
  }
  return 0;
}

// IT IS NECESSARY THAT HE GOES: the verb of the THAT clause right after the
// adjective, or 0.
uint8_t that_clause_verb() {
  unsigned that = CW + 1u;
  if (!lex_in_sentence(that) || A(that)[POS] != 0x5C || !lex_text_is(that, "THAT")) return 0;
  uint8_t verb = lex_link(that, SPRED);
  return verb > that ? verb : 0;
}

// IT prints nothing.
void drop_it() {
  lex_or(WA, B53, B53_SETTR);
  trace_word(WA, "LESIMPAD SETS THIS WORD TRANSLATED");
  Clr_mn(WA);
}

void value_one() {
  drop_it();
  A(CW)[B44] = 0x81;
  Set_mn(WP, "QUE");
  uint8_t inf = lex_link(CW, INF);
  if (!inf) return;
  A(inf)[B41] |= 0x82;
  uint8_t subject = lex_link(WP, OBJ);
  if (!subject) return;
  // FOR's object and its earlier conjuncts become the subject of the
  // subjunctive clause.
  WalkLimit limit{"LESIMPAD conjuncts"};
  uint8_t last = subject;
  for (uint8_t s = subject; s && limit.step(); s = lex_link(s, B48)) {
    A(s)[B28] = 0;
    A(s)[B34] |= B34_CLSBJ;
    last = s;
  }
  A(inf)[PSUBJ] = last;
}

}  // namespace

int LEXIMPAD() {
  AA& w = A(CW);
  if (w[POS] == 0x30 || !lex_link(CW, LINKGVR)) return 0;
  if (!lex_take(WA, CW, PSUBJ)) WA = NO_WORD;
  uint8_t inf = lex_link(CW, INF);
  if (lex_text_is(WA, "IT")) {
    if (!inf) {
      if (that_clause_verb()) set_value(6);
      return 0;
    }
    if (lex_take(WP, CW, PCOMP) && lex_text_is(WP, "FOR"))
      set_value(1);
    else if (A(WA)[LXMNG] == 3 || A(WA)[LXMNG] == 4)
      set_value(5);
    else
      set_value(2);
    return 0;
  }
  if (lex_in_sentence(WA) && lex_link(WA, OBJ)) {
    if (A(WA)[POS] == 0x48 || A(WA)[POS] == 0x58) set_value(4);
    return 0;
  }
  if (!inf) return 0;
  if (uint8_t to = marker_after()) {
    if (A(to)[BPQ] == 0x6A) {
      set_value(5);
      return 0;
    }
    if (lex_link(inf, OBJ) || lex_link(inf, PRDNADJ) || (A(inf)[B3] & B3_PSV)) {
      if (necessary_or_possible()) set_value(5);
      return 0;
    }
  }
  set_value(necessary_or_possible() ? 5 : 3);
  return 0;
}

int LESIMPAD() {
  LEXIMPAD();
  switch (A(CW)[LXMNG]) {
    case 1:
      value_one();
      break;
    case 2:
      drop_it();
      lex_put(WA, B44, 0x81);
      lex_or(lex_link(CW, INF), B46, 0x80);
      Drop_smc(CW);
      Set_smc(CW, SMC_BARE_INF);
      break;
    case 3:
      Drop_smc(CW);
      Set_smc(CW, SMC_DE_INF);
      break;
    case 6:
      // ES NECESARIO QUE VAYA: the THAT clause is in the subjunctive.
      lex_or(that_clause_verb(), B41, 0x02);
      break;
    case 5:
      Clr_smc(CW, SMC_DE_INF);
      Clr_smc(CW, SMC_A_INF);
      Set_smc(CW, SMC_BARE_INF);
      Set_smc(CW, SMC_PARA_INF);
      break;
    default:
      break;
  }
  return 0;
}
