// LESALLOW (routine 7) with its decision routine LEXALLOW: the verb ALLOW.
// LEXALLOW reads the construction (allow for, allow a delay, allow someone
// to do, be allowed ...) into a lexical meaning number; LESALLOW writes the
// Spanish verb (PERMIT, ADMIT, PROHIB, TENER EN CUENTA, D UN PLAZO), and for
// an object + infinitive has the clause builder make a QUE clause of them.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lesnwcls.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t B34_ALLOW_ADMIT = 0x08;  // the word after ALLOW reads as ADMIT's object
inline constexpr unsigned CAT_MU = 0x2802, CAT_MEAS = 0x1510;
inline constexpr unsigned SMC_SUBJUNCTIVE = 0x0110, SMC_OBJECT_DE = 0x0402;
inline constexpr uint32_t VERB_IR = 0xC0000003;

void set_value(uint8_t v) { A(CW)[LXMNG] = v; }

// Rule 1.2 and its value 1.
void value_one() {
  set_value(1);
  A(CW)[B6] &= static_cast<uint8_t>(~B6_GOI);
}

bool modified_by_enough_or_more(unsigned w) {
  uint8_t m = lex_link(w, MODL);
  return m && (lex_text_is(m, "ENOUGH") || lex_text_is(m, "MORE"));
}

// The passive step: a human subject of a passive ALLOW is introduced by A
// and the verb agrees as a reflexive third person.
void passive_step() {
  AA& w = A(CW);
  if (!(w[B12] & B12_CVB) || !(w[B3] & B3_PSV)) return;
  uint8_t subject = lex_link(CW, PSUBJ);
  if (!subject || !(A(subject)[B11] & (B11_HU | B11_AMB))) return;
  A(subject)[B43] |= B43_COMPLETED_BY_A;
  w[B46] |= 0x01;
  w[B42] |= 0x20;
  w[B44] |= 0x81;
  w[B45] |= 0x01;
}

}  // namespace

int LEXALLOW() {
  AA& w = A(CW);
  if (!lex_take(WP, CW, SEMOBJ)) {
    if (lex_take(WA, CW, PCOMP)) {
      if (lex_text_is(WA, "FOR")) set_value(6);
      return 0;
    }
    WP = static_cast<uint8_t>(CW + 1);
    if (lex_get(WP, B34) & B34_ALLOW_ADMIT)
      set_value(4);
    else
      value_one();
    return 0;
  }
  if (A(WP)[B34] & B34_ALLOW_ADMIT) {
    set_value(4);
    return 0;
  }
  if ((w[B6] & B6_GOI) && lex_link(CW, INF)) {
    set_value(A(WP)[B11] & (B11_HU | B11_AMB) ? 3 : 2);
    return 0;
  }
  if (lex_link(CW, OBJ2)) {
    set_value(5);
    return 0;
  }
  if (w[B3] & B3_PSV) {
    WA = static_cast<uint8_t>(CW + 1);
    if (lex_text_is(WA, "FOR") && !lex_link(WA, OBJ)) {
      set_value(6);
      return 0;
    }
    if (lex_link(CW, OBJ)) {
      set_value(5);
      return 0;
    }
  }
  if (!(A(WP)[B132] & B132_TP) && !Tst_cat(WP, CAT_MU) && !Tst_cat(WP, CAT_MEAS) &&
      !(A(WP)[B11] & B11_QUAN) && !modified_by_enough_or_more(WP))
    set_value(3);
  return 0;
}

int LESALLOW() {
  LEXALLOW();
  AA& w = A(CW);
  uint8_t value = w[LXMNG];
  if (value == 0) return 0;
  Drop_smc(CW);
  switch (value) {
    case 1:
      if (lex_get(WP, B132) & B132_TP) {
        Set_dm(CW, 0xC000002D, "D UN PLAZO");
        Set_smc(CW, SMC_OBJECT_DE);
      } else {
        Set_dm(CW, VERB_IR, "PERMIT");
        w[B6] &= static_cast<uint8_t>(~B6_GOI);
      }
      return 0;
    case 2:
    case 3:
      Set_dm(CW, VERB_IR, "PERMIT");
      Set_smc(CW, SMC_SUBJUNCTIVE);
      if (lex_take(WA, CW, OBJ)) {
        if (lex_take(WP, CW, INF)) {
          lesnwcls();
          trace_word(CW, "LESALLOW SETS UP ''THAT'' CLAUSE");
        }
        return 0;
      }
      if (value == 2) return 0;
      passive_step();
      return 0;
    case 4:
      Set_dm(CW, VERB_IR, "ADMIT");
      return 0;
    case 5:
      Set_dm(CW, VERB_IR, "PROHIB");
      if (w[B50] & B50_NEG) {
        w[B50] &= static_cast<uint8_t>(~B50_NEG);
      } else if (lex_take(WP, CW, OBJ)) {
        uint8_t det = lex_link(WP, MODL);
        if (det) WP = det;
        if (!det || !lex_text_is(det, "NO")) {
          w[B50] |= B50_NEG;
          return 0;
        }
        A(det)[B53] |= B53_SETTR;
      }
      passive_step();
      return 0;
    case 6: {
      bool agent_living = !lex_take(WA, CW, SEMAGNT) || (A(WA)[B11] & (B11_HU | B11_AN | B11_AMB));
      if (agent_living)
        Set_dm(CW, 0xC0000086, "TENER EN CUENTA");
      else
        Set_dm(CW, VERB_IR, "PERMIT");
      uint8_t prep = lex_link(CW, PCOMP);
      if (prep && lex_text_is(prep, "FOR")) {
        A(prep)[B53] |= B53_SETTR;
        Clr_mn(prep);
      }
      return 0;
    }
    default:
      return 0;
  }
}
