// LESCERTN (routine 20) with its decision routine LEXCERTN: CERTAIN. The
// decision tells a person's certainty (SEGURO), a fact's (CIERTO), CERTAIN
// before a noun and the raising construction "X is certain to ..."; the
// transfer writes the adjective, turns the copula into ESTAR, and for the
// raising construction makes the infinitive the predicate with the copula's
// verb bytes and SEGURAMENTE after it.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint32_t ADJ = 0x80000005;
inline constexpr unsigned SMC_ESTAR = 0x0808, SMC_DE = 0x0180, SMC_BEFORE_NOUN = 0x0404;

uint8_t decide() {
  AA& w = A(CW);
  if (w[POS] == 0x24) return 0;
  if (!lex_link(CW, LINKGVR)) {
    if (lex_take(WA, CW, LMOD)) {
      uint8_t b11 = A(WA)[B11];
      return (b11 & (B11_MS | B11_ABS)) == (B11_MS | B11_ABS) && (A(WA)[B34] & B34_MODINDF) ? 5 : 4;
    }
    return lex_link(CW, INF) ? 2 : 1;
  }
  if (lex_link(CW, INF)) return 2;
  uint8_t s = lex_link(CW, PSUBJ);
  if (!s || (A(s)[B11] & (B11_HU | B11_AMB))) return 1;
  if (lex_text_is(s, "IT")) return 3;
  if (lex_text_ends(s, "THING")) return 4;
  return 2;
}

// The copula linked to CERTAIN becomes ESTAR.
void copula_step() {
  uint8_t c = lex_link(CW, LINKGVR);
  uint8_t pos = lex_pos(c);
  if (c && (pos == 0x40 || pos == 0x44 || pos == 0x84 || pos == 0x88)) Set_dm(c, 0xC0000032, "EST");
}

void seguro() {
  Set_dm(CW, ADJ, "SEGURO");
  Set_smc(CW, SMC_ESTAR);
}

}  // namespace

int LEXCERTN() {
  lex_value(decide());
  return 0;
}

int LESCERTN() {
  uint8_t v = lex_decide(LEXCERTN, true);
  if (v == 0) return 0;
  AA& w = A(CW);
  switch (v) {
    case 1:
      seguro();
      copula_step();
      return 0;
    case 2: {
      uint8_t s = lex_link(CW, PSUBJ);
      if (s && !(A(s)[B11] & (B11_HU | B11_AMB)) && lex_take(WA, CW, INF)) {
        A(WA)[B12] |= B12_CVB;
        if (lex_take(WC, CW, LINKGVR)) {
          for (unsigned n : {B1, B2, B3, B50}) A(WA)[n] = A(WC)[n];
          A(WC)[B53] |= B53_SETTR;
          trace_word(WA, "LESCERTN MARKS THIS WORD AS PREDICATE");
          trace_word(WC, "LESCERTN SETS THIS WORD TRANSLATED");
        }
        w[B53] |= B53_SETTR;
        lex_set_after(WA, "SEGURAMENTE");
        return 0;
      }
      seguro();
      Set_smc(CW, SMC_DE);
      copula_step();
      return 0;
    }
    case 3:
      Set_dm(CW, ADJ, "CIERTO");
      return 0;
    case 4:
    case 5: {
      Set_dm(CW, ADJ, "CIERTO");
      Set_smc(CW, SMC_BEFORE_NOUN);
      uint8_t n = lex_link(CW, LMOD);
      if (n && !(A(n)[B34] & B34_MODDEF)) A(n)[B43] |= B43_NO_ARTICLE;
      return 0;
    }
    default:
      return 0;
  }
}
