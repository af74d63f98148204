// LESFAILR (routine 31) with its decision routine LEXFAILR: FAIL. With an
// infinitive, "fail to" becomes a negated PODER, and "never fails to" /
// "always fails to" print SIEMPRE / NUNCA on the adverb, FAIL settled and
// the infinitive made the predicate; otherwise FALL (FALLAR), FALL EN for a
// test.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_DEV = 0x0502, SMC_BARE_INFINITIVE = 0x0880;

uint8_t decide() {
  AA& w = A(CW);
  if (lex_link(CW, INF)) {
    uint8_t adv = lex_link(CW, VERBADV);
    if (w[B50] & B50_NEG) {
      if (adv) WA = adv;
      return adv && lex_text_is(adv, "NEVER") ? 3 : 2;
    }
    if (adv) {
      WA = adv;
      if (lex_text_is(adv, "ALWAYS")) return 4;
      if (lex_text_is(adv, "NEVER")) return 3;
    }
    return 1;
  }
  if (uint8_t o = lex_link(CW, OBJ)) return lex_text_begins(o, "TEST") ? 6 : 7;
  if (uint8_t a = lex_link(CW, SEMAGNT)) return Tst_cat(a, CAT_DEV) ? 5 : 7;
  if (lex_link(CW, LMOD)) return 5;
  return 7;
}

// The adverb prints its Spanish text; FAIL is settled and its infinitive
// (and each previous conjunct) becomes the predicate with FAIL's verb form.
void predicate_step(const char* adverb_text) {
  // The adverb is the one the decision found, else the verb's B33 word.
  uint8_t adv = lex_in_sentence(WA) ? WA : lex_link(CW, VERBADV);
  if (adv) Set_mn(adv, adverb_text);
  A(CW)[B53] |= B53_SETTR;
  WalkLimit limit{"LESFAILR conjunct chain"};
  for (uint8_t v = lex_link(CW, INF); v && limit.step(); v = lex_link(v, B48)) {
    A(v)[B12] |= B12_CVB;
    trace_word(v, "LESFAILR MARKS THIS WORD AS PREDICATE");
    A(v)[B3] = A(CW)[B3];
  }
}

}  // namespace

int LEXFAILR() {
  A(CW)[LXMNG] = decide();
  return 0;
}

int LESFAILR() {
  uint8_t v = lex_decide(LEXFAILR, true);
  if (v == 0) return 0;
  AA& w = A(CW);
  switch (v) {
    case 1:
    case 2:
      Set_dm(CW, 0xC000007D, "PODER");
      if (v == 1)
        w[B50] |= B50_NEG;
      else
        w[B50] &= static_cast<uint8_t>(~B50_NEG);
      Set_smc(CW, SMC_BARE_INFINITIVE);
      return 0;
    case 3:
      predicate_step("SIEMPRE");
      return 0;
    case 4:
      predicate_step("NUNCA");
      return 0;
    case 6:
      if (lex_link(CW, OBJ)) {
        Set_dm(CW, 0xC0000001, "FALL EN");
        return 0;
      }
      [[fallthrough]];
    case 5:
    case 7:
      Set_dm(CW, 0xC0000001, "FALL");
      return 0;
    default:
      return 0;
  }
}
