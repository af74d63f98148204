// LESORDER (routine 62) with its decision routine LEXORDER: ORDER as the
// feminine ORDEN (a command), the masculine ORDEN (sequence, arrangement,
// public order: IN ORDER TO), PEDIDO (a purchase order, the default of a
// commercial document), ORDENAR or PEDIR. OUT OF ORDER is left to the idiom.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_GIVE = 0x1904, CAT_IMPLM = 0x3680, CAT_ORIENT = 0x3810;
inline constexpr unsigned CAT_PROCES = 0x2804, CAT_EVENT = 0x1302;

// Rules 3 to 8 of the noun.
uint8_t rules_three_on() {
  // These rules run in order and the first that matches decides. A human link beats an abstract
  // one when a word carries both bits.
  if (uint8_t ad = lex_link(CW, AD)) {
    if (A(ad)[B11] & B11_HU) return 4;
    if (A(ad)[B11] & B11_ABS) return 2;
  }
  if (lex_take(WC, CW, SEMGVR)) {
    if (Tst_cat(WC, CAT_GIVE) || Tst_cat(WC, CAT_IMPLM)) return 1;
    if (lex_text_begins(WC, "RESTOR") || lex_text_begins(WC, "MAINTAIN")) return 7;
  }
  // A single word in apposition gives 2. With a second one in the chain only a number decides (4);
  // otherwise the later rules go on.
  if (lex_take(WA, CW, APP)) {
    uint8_t next = lex_link(WA, APP);
    if (!next) return 2;
    if (A(next)[POS] == POS_NUM) return 4;
  }
  // The scan runs from the first modifier up to ORDER and stops at the first telling word, so a
  // number standing before a POS 0x28 word gives 5, not 2.
  if (uint8_t first = lex_link(CW, MODL)) {
    for (unsigned w = first; w < CW; ++w) {
      uint8_t pos = A(w)[POS];
      if (pos == POS_NUM || pos == 0x2C || Tst_cat(w, CAT_ORIENT)) return 5;
      if (pos == 0x28) return 2;
    }
  }
  if (uint8_t pred = lex_link(CW, SEMPRED); pred && (lex_text_begins(pred, "INCLUD") || lex_text_begins(pred, "ARRIV")))
    return 4;
  // The default, so a noun that no rule settles still gets a value.
  return document_type == 'C' ? 4 : 1;
}

// Rule 2: ORDER FOR and ORDER OF.
uint8_t rule_two() {
  if (!lex_take(WA, CW, PCOMP)) return rules_three_on();
  if (lex_text_is(WA, "FOR")) {
    if (!lex_take(WA, WA, OBJ) || !(A(WA)[B11] & B11_CON)) return rules_three_on();
    return lex_pos(WA + 1u) == 0xA8 ? 1 : 4;
  }
  if (lex_text_is(WA, "OF")) {
    if (!lex_take(WA, WA, OBJ)) return rules_three_on();
    uint8_t b11 = A(WA)[B11];
    if (A(WA)[POS] == 0x4C) return 2;
    if (b11 & B11_HU) return 1;
    // Reached only when the object is not human; a concrete object must also have the B11_MS bit
    // or be plural to mean a purchase order.
    if ((b11 & B11_CON) && ((b11 & B11_MS) || (A(WA)[B44] & B44_PLURAL))) return 4;
    if (Tst_cat(WA, CAT_PROCES) || Tst_cat(WA, CAT_EVENT)) return 2;
  }
  return rules_three_on();
}

// Rule 1.3: IN ORDER, THE ORDER OF.
uint8_t rule_one_three() {
  if (lex_text_is(WP, "IN")) {
    // IN must stand directly before ORDER for value 6: IN ORDER TO gives 6, but IN ORDER OF, or a
    // word in between, gives 2.
    if (CW - 1u != WP) return 2;
    if (lex_text_is(CW + 1u, "OF")) return 2;
    return 6;
  }
  if (lex_text_is(WP, "OF") && (A(CW)[B34] & B34_MODDEF)) {
    if (lex_text_is(CW + 1u, "OF")) return 5;
    if (uint8_t first = lex_link(CW, MODL))
      for (unsigned w = first + 1u; w <= CW; ++w)
        if (A(w)[B4] & 0x04) return 5;
  }
  return rule_two();
}

// A plural or ungoverned ORDER skips rule 1. Past this test WP holds the governor, which
// rule_one_three relies on.
uint8_t noun_value() {
  if ((A(CW)[B44] & B44_PLURAL) || !lex_take(WP, CW, B28)) return rule_two();
  if (!(A(CW)[B34] & (B34_MODDEF | B34_MODINDF))) {
    if (A(WP)[POS] != 0x50) return rule_two();
    // OUT OF may be one word or two. Value 3 has no case in LESORDER, so the word is left
    // unchanged there.
    if (lex_text_is(WP, "OUT.OF")) return 3;
    if (lex_text_is(WP, "OF")) return lex_text_is(WP - 1u, "OUT") ? 3 : 7;
    return rule_one_three();
  }
  if (uint8_t first = lex_link(CW, MODL))
    for (unsigned w = first; w < CW; ++w)
      if (lex_text_is(w, "POLITICAL") || lex_text_is(w, "SOCIAL") || lex_text_is(w, "ECONOMIC")) return 8;
  return rule_one_three();
}

uint8_t verb_value() {
  uint8_t object = lex_link(CW, SEMOBJ);
  // An infinitive counts only together with an object and the B6_GOI bit; otherwise the object
  // tests below decide.
  if (lex_link(CW, INF) && object && (A(CW)[B6] & B6_GOI)) return 0x11;
  if (lex_text_is(lex_link(CW, PCOMP), "FOR")) return 0x12;
  if (!object) return 0x11;
  if (A(object)[B11] & B11_CON) return 0x12;
  if (lex_text_begins(object, "PRIORIT")) return 0x13;
  return 0x12;
}

}  // namespace

// Any part of speech other than 0x10 is treated as the verb.
int LEXORDER() {
  A(CW)[LXMNG] = A(CW)[POS] == 0x10 ? noun_value() : verb_value();
  return 0;
}

int LESORDER() {
  LEXORDER();
  switch (A(CW)[LXMNG]) {
    case 1:
      Set_dm(CW, 0x41000009, "ORDEN");
      // Only the gender bits change, so the number already in B44 is kept.
      A(CW)[B44] = static_cast<uint8_t>((A(CW)[B44] | B44_F) & ~B44_M);
      return 0;
    case 2:
    case 5:
    case 6:
    case 7:
    case 8:
      Set_dm(CW, 0x42000009, "ORDEN");
      return 0;
    case 4:
      Set_dm(CW, 0x42000001, "PEDIDO");
      return 0;
    case 0x11:
    case 0x13:
      Set_dm(CW, 0xC0000065, "ORDENAR");
      return 0;
    case 0x12:
      Set_dm(CW, 0xC000009E, "PEDIR");
      return 0;
    default:
      return 0;
  }
}
