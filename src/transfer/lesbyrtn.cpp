// LESBYRTN (routine 16) with its decision routine LEXBYRTN: the preposition
// BY. It is dropped before a gerund ("by opening" -> abriendo) and becomes
// EN (a means of transport), DE through the synthesis (after a noun, before
// a person), PARA (by three o'clock), AL LADO DE, or POR.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t BPQ_ING = 0x4C, POS_ARTICLE = 0x3C, POS_NOUN = 0x10;
inline constexpr uint8_t B53_KEEP_BY = 0x02;
inline constexpr uint8_t B39_SINGULAR = 0x01;
inline constexpr unsigned CAT_TRANSP = 0x2E08, CAT_STATE = 0x0D80, CAT_EXPER = 0x1820, CAT_DIRMOT = 0x2A02;
inline constexpr unsigned SMC_OBJECT_DE = 0x0402;

void set_value(uint8_t v) { A(CW)[LXMNG] = v; }

// BY printed only as DE through the synthesis, with `text` as its empty
// meaning.
void de_through_synthesis(const char* text) {
  Set_dm(CW, 0, text);
  Set_smc(CW, SMC_OBJECT_DE);
  A(CW)[B43] |= B43_COMPLETED_BY_DE;
  Clr_mn(CW);
  A(CW)[B53] &= static_cast<uint8_t>(~B53_SETTR);
}

// BY with a mass noun right after it: the noun and its unmodified later
// conjuncts take the definite article.
void definite_mass_nouns(uint8_t object) {
  uint8_t first = lex_first_conjunct(object);
  if (first != CW + 1u || A(first)[POS] != POS_NOUN || !(A(first)[B39] & B39_SINGULAR) || !(A(first)[B11] & B11_MS))
    return;
  A(first)[B43] |= B43_DEFINITE;
  WalkLimit ahead{"conjunct chain"};
  for (uint8_t w = lex_link(first, B47); w && !lex_link(w, MODL) && ahead.step(); w = lex_link(w, B47))
    A(w)[B43] |= B43_DEFINITE;
}

}  // namespace

int LEXBYRTN() {
  if (!lex_take(WP, CW, OBJ)) return 0;
  AA& object = A(WP);
  if (object[BPQ] == BPQ_ING) {
    if (!lex_link(WP, MODL)) set_value(1);
    return 0;
  }
  if (lex_link(WP, SEMPRED)) {
    set_value(7);
    return 0;
  }
  if (Tst_cat(WP, CAT_TRANSP)) {
    uint8_t modifier = lex_link(WP, MODL);
    if (modifier) WP = modifier;
    if (!modifier || A(modifier)[POS] != POS_ARTICLE) set_value(2);
    return 0;
  }
  if (object[B11] & B11_HU) {
    WP = static_cast<uint8_t>(CW - 1);
    if (lex_get(WP, B12) & B12_CN) set_value(3);
    return 0;
  }
  // the word table knows the word as read, with one apostrophe
  if (lex_text_is(WP, "O'CLOCK")) {
    set_value(4);
    return 0;
  }
  uint8_t governor = lex_link(CW, PGV);
  if ((object[B11] & B11_CON) && governor && (A(governor)[B12] & B12_CVB) &&
      (Tst_cat(governor, CAT_STATE) || Tst_cat(governor, CAT_EXPER))) {
    set_value(5);
    return 0;
  }
  if (governor && Tst_cat(governor, CAT_DIRMOT)) set_value(6);
  return 0;
}

int LESBYRTN() {
  LEXBYRTN();
  AA& w = A(CW);
  if (w[B53] & B53_KEEP_BY) return 0;
  uint8_t object = lex_link(CW, OBJ);
  switch (w[LXMNG]) {
    case 1:
      w[B53] |= B53_SETTR;
      Clr_mn(CW);
      lex_mark_conjuncts(object, B46, 0x40, 0);
      return 0;
    case 2:
      Set_mn(CW, "EN");
      lex_clear(WP, B43, 0xA0);
      lex_mark_conjuncts(object, B43, B43_NO_ARTICLE, 0);
      return 0;
    case 3:
      de_through_synthesis("$$$");
      return 0;
    case 4:
      Set_mn(CW, "PARA");
      return 0;
    case 5:
      de_through_synthesis("AL LADO");
      return 0;
    case 6:
      Set_mn(CW, "POR");
      return 0;
    case 7:
      Set_mn(CW, "POR");
      if (object) definite_mass_nouns(object);
      return 0;
    default:
      return 0;
  }
}
