// LESTIMER (routine 87, TIME and TIMES) with its decision routine LEXTIMER:
// TIME is TIEMPO (duration, time in general), E'POCA (a period), RATO (a
// while), HORA or MOMENTO (a point in time) or VEZ (an occasion: three
// times), chosen from the determiners, numbers, prepositions and verbs
// around the noun. The decision's steps carry their labels: A1 to A3 for
// TIMES, B1 to B6 for TIME; each returns the value found, or 0 to go on.
#include "dictionary/sget.h"
#include "globals.h"
#include "sem_codes.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

bool next_or_last(unsigned w) { return lex_text_is(w, "NEXT") || lex_text_is(w, "LAST"); }
bool number_like(unsigned w) { return lex_pos(w) == 0xA0 || lex_get(w, BPQ) == 0x29; }
bool text_of_link_is(unsigned w, unsigned n, const char* t) { return lex_text_is(lex_link(w, n), t); }
uint8_t after(unsigned w) { return static_cast<uint8_t>(w + 1); }
uint8_t before(unsigned w) { return w ? static_cast<uint8_t>(w - 1) : NO_WORD; }

// ---- A: TIMES ---------------------------------------------------------------

uint8_t step_A3() {
  if (lex_link(CW, AD)) return 2;
  WP = lex_link(CW, B28);
  if (lex_text_is(WP, "AT")) return 7;
  return (A(CW)[B34] & B34_CLSBJ) ? 4 : 3;
}

uint8_t step_A2() {
  WP = lex_link(CW, MODL);
  if (lex_pos(WP) == 0x3C) return 4;
  if (lex_get(WP, BPQ) != 0x29) {
    if (lex_text_is(WP, "HOW.MANY")) return 9;
    if (lex_pos(WP) != 0xA0) return step_A3();
  }
  WP = after(CW);
  if (lex_pos(WP) == 0xA0 || lex_get(WP, BPQ) == 0x32 || (lex_get(WP, B4) & 0x08)) return 10;
  if (!lex_take(WP, WP, LMOD)) return 9;
  if (lex_link(WP, GGV)) {
    A(CW)[AD] = WP;
    A(WP)[GGV] = CW;
    trace_word(CW, "LEXTIMER SETS 2030");
  }
  return 10;
}

uint8_t plural() {
  A(CW)[B132] &= static_cast<uint8_t>(~B132_TP);
  trace_word(CW, "LEXTIMER SETS OFF 'TP' CODE");
  if (!lex_link(CW, MODL)) return step_A3();  // A1
  return step_A2();
}

// ---- B: TIME ----------------------------------------------------------------

uint8_t step_B1() {
  uint8_t c = lex_link(CW, B47);
  if (!c) c = lex_link(CW, B48);
  if (!c) return 0;
  if (lex_text_begins(c, "DATE")) return 7;
  return Tst_cat(c, cat::MEAS) ? 1 : 0;
}

// B2: a time that a WHEN clause or a relative follows is a point in time
// (MOMENTO after AT) or a period; 0 for any other.
uint8_t step_B2_clause_after() {
  if (!lex_text_is(after(CW), "WHEN") && !lex_link(CW, ANTEC)) return 0;
  return text_of_link_is(CW, B28, "AT") ? 7 : 3;
}

// B2, a determiner of BPQ 0x3D (THE, THIS, THAT ...).
uint8_t step_B2_demonstrative() {
  uint8_t next = after(WP);
  if (next != CW && (lex_pos(next) == 0x2C || next_or_last(next))) return 9;
  if (uint8_t v = step_B2_clause_after()) return v;
  if (lex_link(CW, INF)) return 8;
  if (!lex_link(CW, PCOMP)) {
    if (lex_text_is(before(WP), "OF") && lex_text_is(before(before(WP)), "ALL")) return 2;
    return 0;
  }
  if (text_of_link_is(CW, PCOMP, "FOR")) return 8;
  if (text_of_link_is(CW, PCOMP, "OF")) return 3;
  return 0;
}

// B2 with a number before AT (two tests at one time): AT goes over to the
// number phrase.
uint8_t step_B2_reattach_at() {
  A(WC)[PCOMP] = WA;
  if (lex_take(WB, WA, PGV)) {
    A(WB)[PCOMP] = 0;
    A(WA)[PGV] = WC;
  }
  WB = lex_link(CW, SPRED);
  if (lex_take(WA, WC, B119)) {
    A(WC)[B119] = 0;
    A(WA)[B118] = 0;
    WB = lex_link(WA, B28);
    if (!WB) WB = lex_link(CW, SPRED);
  }
  if (!WB) return 9;
  A(WC)[VERBADV] = WB;
  if (A(WB)[ADVVERB]) A(WB)[ADVVERB] = WC;
  return 9;
}

bool verb_begins_tak(unsigned v) { return lex_text_begins(v, "TAK") || lex_text_is(v, "TOOK"); }
bool verb_is_have(unsigned v) {
  return lex_text_begins(v, "HAV") || lex_text_begins(v, "HAD") || lex_text_is(v, "HAS");
}

// B2, a determiner of BPQ 0x3E (ONE, A ...).
uint8_t step_B2_one() {
  WA = before(WP);
  if (lex_text_is(WA, "AT")) {
    WC = before(WA);
    uint8_t m = lex_link(WC, MODL);
    if (lex_in_sentence(WC) && (number_like(WC) || (m && number_like(m)))) return step_B2_reattach_at();
  }
  if (uint8_t v = step_B2_clause_after()) return v;
  WP = after(lex_link(CW, MODL));
  if (WP >= CW) return 8;
  if (lex_pos(WP) == 0x2C || next_or_last(WP)) return 9;
  if (lex_take(WA, CW, SEMGVR)) {
    if (verb_begins_tak(WA)) return 2;
    if (verb_is_have(WA)) return 5;
  }
  return text_of_link_is(CW, B28, "FOR") || text_of_link_is(CW, B28, "WITHIN") ? 2 : 5;
}

uint8_t step_B2_other() {
  if (lex_pos(WP) == 0xA0 || lex_pos(WP) == 0x2C || next_or_last(WP)) return 9;
  uint8_t bpq = A(WP)[BPQ];
  if (bpq == 0x29) {
    if (lex_text_is(WP, "SOME") && A(WP)[LXMNG] == 3) return 2;
    if (text_of_link_is(CW, PCOMP, "FOR")) return 6;
    return lex_link(CW, INF) ? 6 : 7;
  }
  if (bpq == 0x7C) return 7;
  for (unsigned w = WP; w < CW; ++w)
    if (lex_text_is(w, "TROUBLESHOOTING") || lex_text_is(w, "TOTAL") || lex_text_is(w, "DIAGNOSTIC")) return 2;
  return 0;
}

uint8_t step_B2() {
  if (!lex_take(WP, CW, MODL)) return 0;
  switch (A(WP)[BPQ]) {
    case 0x3D:
      return step_B2_demonstrative();
    case 0x3E:
      return step_B2_one();
    default:
      return step_B2_other();
  }
}

uint8_t step_B4() {
  if (!lex_take(WA, CW, SEMGVR)) return 0;
  if (verb_begins_tak(WA)) return 2;
  if (lex_text_begins(WA, "SPEN") || lex_text_begins(WA, "USE") || lex_text_begins(WA, "INCR") ||
      lex_text_begins(WA, "DECR"))
    return 2;
  if (lex_text_ends(WA, "SET")) return 7;
  return verb_is_have(WA) ? 6 : 0;
}

uint8_t step_B5() {
  if (!lex_take(WA, CW, PCOMP)) return 0;
  if (lex_text_is(WA, "FOR")) return 7;
  return lex_text_is(WA, "OF") ? 3 : 0;
}

uint8_t step_B6() {
  if (lex_link(CW, INF)) return 7;
  uint8_t m = lex_link(CW, MODL);
  if (!m || A(m)[BPQ] != 0x28 || lex_pos(before(m)) == 0x50) return 1;
  return 9;
}

uint8_t singular() {
  if (uint8_t v = step_B1()) return v;
  if (uint8_t v = step_B2()) return v;
  if (lex_link(CW, AD)) return 2;  // step B3
  if (uint8_t v = step_B4()) return v;
  if (uint8_t v = step_B5()) return v;
  return step_B6();
}

void set_epoca() {
  Set_dm(CW, 0x41000001, "E'POCA");
  A(CW)[B44] |= B44_F;
}

}  // namespace

int LEXTIMER() {
  if (A(CW)[POS] != 0x10 || A(CW)[LXMNG]) return 0;
  uint8_t v = (A(CW)[B4] & B4_PLURAL) ? plural() : singular();
  if (v == 1 || v == 9 || v == 10) Clr_cat(CW, cat::DUR);
  lex_value(v);
  return 0;
}

int LESTIMER() {
  LEXTIMER();
  AA& w = A(CW);
  uint8_t v = w[LXMNG];
  if (!v) return 0;
  w[B44] &= static_cast<uint8_t>(~(B44_M | B44_F));
  Drop_smc(CW);
  uint8_t governor = lex_link(CW, B28);
  switch (v) {
    case 1:
    case 2:
    case 4:
    case 6:
      Set_dm(CW, 0x42000001, "TIEMPO");
      w[B44] |= B44_M;
      Set_smc(CW, 0x0101);
      if (lex_text_is(governor, "FOR")) Set_mn(governor, "POR");
      break;
    case 3:
      set_epoca();
      break;
    case 5:
      Set_dm(CW, 0x42000001, "RATO");
      w[B44] |= B44_M;
      break;
    case 7:
      if (lex_text_is(governor, "AT") && lex_text_is(after(CW), "WHEN")) {
        Set_dm(CW, 0x42000001, "MOMENTO");
        w[B44] |= B44_M;
      } else {
        Set_dm(CW, 0x41000001, "HORA");
        w[B44] |= B44_F;
        Set_smc(CW, 0x0180);
      }
      break;
    case 8:
      set_epoca();
      Set_smc(CW, 0x0180);  // after the meaning, which drops the SMC sets
      break;
    case 9:
    case 10:
      Set_dm(CW, 0x41000003, "VEZ");
      w[B44] |= B44_F;
      WP = governor;
      if (v == 9 && lex_text_is(WP, "AT") && lex_get(after(WP), BPQ) == 0x3E) {
        w[B43] |= B43_DEFINITE;
        Set_dm(WP, 0, "$$$");
        Clr_mn(WP);
        Drop_smc(WP);
        Set_smc(WP, 0x0401);
        A(WP)[B43] |= B43_COMPLETED_BY_A;
      }
      break;
    default:
      break;
  }
  return 0;
}
