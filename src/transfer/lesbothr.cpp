// LESBOTHR (routine 14) with its decision routine LEXBOTHR: the pronoun
// BOTH. BOTH OF US is NOSOTROS DOS, BOTH OF THEM LOS DOS, BOTH OF WHICH the
// relative QUE; a floating BOTH (THEY BOTH CAME) moves in front of its
// antecedent. LEXBOTHR writes no LXMNG: it finds the antecedent (B32). The
// determiner BOTH before THE drops the article (BOTH THE MEN: AMBOS HOMBRES).
#include "dictionary/sget.h"
#include "globals.h"
#include "rules/rmve.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

void settle_empty(unsigned w) {
  A(w)[B53] |= B53_SETTR;
  Clr_mn(w);
}

}  // namespace

int LEXBOTHR() {
  if (A(CW)[POS] != 0x24 || A(CW)[B32]) return 0;
  if (lex_take(WP, CW, LINKGVR)) {
    if (A(WP)[POS] != 0x40) return 0;
    if (!lex_take(WA, WP, PSUBJ)) return 0;
  } else if (lex_take(WP, CW, PCOMP)) {
    if (!lex_text_is(WP, "OF")) return 0;
    if (!lex_take(WA, WP, OBJ)) return 0;
    if (A(WA)[POS] == 0x74 || A(WA)[POS] == 0x78) {
      if (lex_text_is(WA, "US")) A(CW)[B2] |= 0x10;
      if (lex_text_is(WA, "YOU")) A(CW)[B2] |= 0x08;
    }
  } else if (!lex_take(WA, CW, B48)) {
    return 0;
  }
  A(CW)[B32] = WA;
  return 0;
}

int LESBOTHR() {
  // The determiner BOTH of a plural noun that has THE as well (BOTH THE
  // MEN): AMBOS takes no article after it (AMBOS HOMBRES). A noun joined to
  // another (BOTH THE MAN AND THE WOMAN) is left as it is.
  if (A(CW)[POS] == 0x28) {
    uint8_t noun = lex_link(CW, LMOD);
    if (noun && (A(noun)[B34] & B34_MODDEF) && (A(noun)[B4] & B4_PLURAL) && !lex_link(noun, B47) &&
        !lex_link(noun, B48))
      A(noun)[B43] |= B43_NO_ARTICLE;
  }
  LEXBOTHR();
  uint8_t of = lex_link(CW, PCOMP);
  if (of && lex_text_is(of, "OF")) {
    WP = of;
    settle_empty(WP);
    if (!lex_take(WA, WP, OBJ)) return 0;
  } else {
    if (!lex_link(CW, LINKGVR) || !lex_take(WA, CW, B32)) return 0;
    LGA = RGA = CW;
    IPA = WA;
    RMVE();
  }
  A(WA)[B43] |= B43_NO_ARTICLE;
  if (lex_text_is(WA, "US")) {
    Set_mn(CW, "NOSOTROS DOS");
    settle_empty(WA);
  } else if (lex_text_is(WA, "THEM")) {
    Set_mn(CW, "LOS DOS");
    settle_empty(WA);
  } else if (lex_text_is(WA, "WHICH")) {
    settle_empty(WA);
    trace_word(CW, "LESBOTHR CHANGES POS TO 7C");
    A(CW)[POS] = A(CW)[BPQ] = 0x7C;
    Set_dm(CW, 0, "QUE");
    A(CW)[B32] = A(WA)[B32];
  } else if (uint8_t mod = lex_link(WA, MODL)) {
    if (A(mod)[BPQ] == 0x28)
      settle_empty(mod);
    else if (A(mod)[BPQ] == 0x27 && lex_in_sentence(WP))
      Set_mn(WP, "DE");
  }
  return 0;
}
