// LESBCOMR (routine 13) with its decision routine LEXBCOMR: BECOME. With a
// past participle the participle takes the verb's place as a reflexive verb
// (BECOME TIRED: CANSARSE); otherwise LLEGAR A ESTAR or LLEGAR A SER,
// CONVERTIR EN, HACER, SENTIR BIEN (a person's predicate becomes the
// object), or PASAR CON for BECOME OF.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned SMC_STATE = 0x0808, SMC_OBJECT_A = 0x0401;

bool living(unsigned w) { return lex_get(w, B11) & (B11_HU | B11_AMB); }

// The participle in WA and each conjunct along B48 take the verb's class,
// person, tense, clause and mood bytes and become reflexive.
void participle_becomes_verb() {
  A(CW)[B53] |= B53_SETTR;
  WalkLimit limit{"LESBCOMR conjunct chain"};
  for (uint8_t w = WA; w && limit.step(); w = lex_link(w, B48)) {
    for (unsigned n : {B1, B2, B3, B12, B31, B50}) A(w)[n] = A(CW)[n];
    A(w)[B46] |= 0x01;
  }
}

void hacer() { Set_dm(CW, 0xC0000088, "HACER"); }

void value_one() {
  if (A(WA)[POS] == 0x38) {
    participle_becomes_verb();
    return;
  }
  if (!(A(CW)[B50] & B50_IMPRT) && !living(lex_link(CW, SEMAGNT))) {
    if (Tst_smc(WA, SMC_STATE))
      Set_dm(CW, 0xC0000068, "LLEGAR A ESTAR");
    else
      Set_dm(CW, 0xC0000068, "LLEGAR A SER");
    return;
  }
  hacer();
}

}  // namespace

int LEXBCOMR() {
  AA& w = A(CW);
  if (!lex_take(WA, CW, PRDNADJ)) {
    w[B7] &= static_cast<uint8_t>(~B7_LINK);
    WC = static_cast<uint8_t>(CW + 1u);
    if (lex_text_is(WC, "OF")) w[LXMNG] = 4;
    return 0;
  }
  if (A(WA)[B12] & B12_CPART) {
    w[LXMNG] = 1;
    return 0;
  }
  if (!living(WA) || !lex_take(WP, CW, PSUBJ) || living(WP)) {
    w[LXMNG] = 2;
    return 0;
  }
  w[LXMNG] = 3;
  w[OBJ] = WA;
  trace_word(CW, "LEXBCOMR CANCELS 9697 AND SETS 1828");
  w[PRDNADJ] = 0;
  WalkLimit limit{"LEXBCOMR conjunct chain"};
  for (uint8_t c = WA; c && limit.step(); c = lex_link(c, B48)) {
    A(c)[B28] = A(c)[LINKGVR];
    A(c)[LINKGVR] = 0;
  }
  return 0;
}

int LESBCOMR() {
  LEXBCOMR();
  AA& w = A(CW);
  if ((w[B12] & B12_CVB) && (w[B3] & B3_PA) && !(w[B3] & (B3_PRFCT | B3_PROG))) w[B41] |= 0x20;
  if (w[LXMNG] == 0) return 0;
  Drop_smc(CW);
  switch (w[LXMNG]) {
    case 1:
      value_one();
      return 0;
    case 2: {
      uint8_t subject = lex_link(CW, PSUBJ);
      if (subject && !living(subject))
        Set_dm(CW, 0xC00080A0, "CONVERTIR EN");
      else
        hacer();
      return 0;
    }
    case 3:
      Set_dm(CW, 0xC00000A0, "SENTIR BIEN");
      Set_smc(CW, SMC_OBJECT_A);
      return 0;
    case 4:
      Set_mn(WC, "CON");
      Set_dm(CW, 0xC0000001, "PAS");
      return 0;
    default:
      return 0;
  }
}
