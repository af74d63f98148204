// LESFALLR (routine 32) with its decision routine LEXFALLR: FALL and FELL.
// The decision reads the subject and what follows (TO, ON a day, OFF); the
// transfer writes CAER (reflexive CAERSE where the thing falls off or
// down), BAJAR for values that fall, CORRESPONDER, and turns OFF into the
// bare DE mark.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_ENEL = 0x2401, SMC_OBJECT_DE = 0x0402;
inline constexpr uint32_t CAER = 0xC0000080, CAERSE = 0xC0008080;

// Rule 6: a concrete subject falls (CAER), another goes down (BAJAR).
uint8_t by_concreteness() { return lex_get(WA, B11) & B11_CON ? 1 : 3; }

uint8_t decide() {
  AA& w = A(CW);
  if (lex_take(WA, CW, LMOD) || lex_take(WA, CW, RMOD)) return by_concreteness();
  if (w[B12] & B12_CVB) {
    if (!lex_take(WA, CW, PSUBJ)) return 1;
  } else {
    if (!lex_link(CW, INFGV)) return 1;
    if (!lex_take(WA, CW, SEMAGNT) && !lex_take(WA, CW, PSUBJ)) return 1;
  }
  if (A(WA)[B11] & (B11_HU | B11_AMB)) return 2;
  unsigned n = CW + 1;
  if (lex_text_is(n, "TO")) {
    uint8_t o = lex_link(n, OBJ);
    if (!o) return 0;
    if (!(A(o)[B11] & B11_ANHU)) return A(o)[B11] & B11_ABS ? 3 : 1;
    return lex_text_is(WA, "IT") || (A(WA)[B11] & B11_ABS) ? 5 : 1;
  }
  if (lex_text_is(n, "ON")) {
    uint8_t o = lex_link(n, OBJ);
    return o && lex_text_ends(o, "DAY") ? 7 : 1;
  }
  return by_concreteness();
}

// OFF becomes the bare DE mark and FALL the reflexive CAER whose object
// DE introduces. The SMC code is set after the meaning, which would drop it.
void off_step(uint8_t p) {
  Set_dm(p, 0, "$$$");
  A(p)[B43] |= B43_COMPLETED_BY_DE;
  A(p)[B53] &= static_cast<uint8_t>(~B53_SETTR);
  Clr_mn(p);
  Set_dm(CW, CAERSE, "CAER");
  Set_smc(CW, SMC_OBJECT_DE);
}

}  // namespace

int LEXFALLR() {
  if (A(CW)[POS] == 0x10) return 0;
  lex_value(decide());
  return 0;
}

int LESFALLR() {
  LEXFALLR();
  uint8_t p = lex_link(CW, PCOMP);
  switch (A(CW)[LXMNG]) {
    case 1: {
      uint8_t agent = lex_link(CW, SEMAGNT);
      if (agent && Tst_cat(agent, CAT_ENEL)) {
        Set_dm(CW, CAER, "CAER");
      } else if (!lex_link(CW, OBJ2) && lex_pos(CW + 1) != 0x20 && p && lex_text_is(p, "OFF")) {
        off_step(p);
      } else {
        Set_dm(CW, CAER, "CAER");
      }
      break;
    }
    case 2:
      if (p && lex_text_is(p, "OFF")) {
        off_step(p);
      } else {
        Set_dm(CW, p && lex_text_begins(p, "IN") ? CAER : CAERSE, "CAER");
      }
      break;
    case 3: Set_dm2(CW, 0xC0000065, "BAJAR", 0x80008001, "DESCENDENTE"); break;
    case 4: Set_dm(CW, 0xC0000077, "DESCENDER"); break;
    case 5: Set_dm(CW, 0xC0000073, "CORRESPONDER"); break;
    case 6: Set_dm(CW, CAER, "CAER"); break;
    case 7:
      Set_dm(CW, CAER, "CAER");
      if (p) Set_mn(p, "EN");
      break;
    default: break;
  }
  return 0;
}
