// LESAPPRR (routine 10) with its decision routine LEXAPPRR: APPEAR. The
// decision reads what follows the verb (a predicate, an infinitive, a
// clause) and clears the verb's LINK bit where APPEAR means "come into
// view"; the transfer writes APARECER, asking for a bare infinitive after it
// where one follows.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_PUB = 0x1B04, SMC_BARE_INFINITIVE = 0x0880;

bool opens_clause(uint8_t w) {
  uint8_t type = lex_get(w, B140);
  return !lex_text_is(w, "IF") && type != 3 && type != 5;
}

uint8_t decide() {
  if (uint8_t wc = lex_link(CW, PRDNADJ)) {
    WC = wc;
    if (lex_pos(wc) == 0x5C) {
      if (opens_clause(wc)) return 3;
    } else {
      return lex_pos(wc) == 0x24 ? 1 : 2;
    }
  }
  if (uint8_t inf = lex_link(CW, INF); inf && inf >= CW) {
    for (unsigned w = CW + 1; w <= inf && w <= EOS; ++w)
      if (A(w)[BPQ] == 0x6A) return 1;
    return 2;
  }
  for (unsigned w = CW; w <= EOS; ++w) {
    if (!A(w)[B100] && A(w)[B51] != B51_SSU) continue;
    unsigned after = w + 1;
    if (after <= EOS && opens_clause(static_cast<uint8_t>(after)) &&
        ((A(after)[B34] & 0x08) || A(after)[B140] == 7))
      return 3;
    break;
  }
  uint8_t agent = lex_link(CW, SEMAGNT);
  if (agent && Tst_cat(agent, CAT_PUB)) return 4;
  return 1;
}

}  // namespace

int LEXAPPRR() {
  uint8_t v = decide();
  A(CW)[LXMNG] = v;
  if (v == 1 || v == 4) {
    A(CW)[B7] &= static_cast<uint8_t>(~B7_LINK);
    trace_word(CW, "LEXAPPRR SETS OFF B7 X20 (LINK)");
  }
  return 0;
}

int LESAPPRR() {
  uint8_t v = lex_decide(LEXAPPRR, true);
  if (v == 0) return 0;
  if (v < 1 || v > 4) return 0;
  Set_dm(CW, 0xC0000078, "APARECER");
  if (v == 2 || v == 3) Set_smc(CW, SMC_BARE_INFINITIVE);
  return 0;
}
