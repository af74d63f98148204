// LESCHECK (routine 21) with its decision routine LEXCHECK: CHECK, ADJUST
// and INSPECT followed by FOR. The decision tells whether FOR's object is a
// defect (check the part for cracks) and whether the verb has an object;
// the transfer marks the articles of FOR's object chain and renders FOR as
// PARA SABER SI HAY, SI HAY or, after ADJUST, PARA QUE HAYA.
#include <array>
#include <string_view>

#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

// The categories of defects: impairment, bad quality, error, contraction,
// decomposition, dissolution, hindrance, gap, deformation, opposition,
// not being, below and above a norm, deviation.
inline constexpr std::array<unsigned, 14> DEFECT_CATEGORIES = {
    0x3501, 0x3A80, 0x3B10, 0x2204, 0x0508, 0x2420, 0x2604,
    0x4120, 0x2380, 0x2920, 0x2020, 0x1A02, 0x2B08, 0x2310};
inline constexpr std::array<std::string_view, 6> DEFECT_WORDS = {"WORN",         "ROUGH", "BROKEN",
                                                                 "CONTAMINATED", "DIRT",  "RAGGED"};
inline constexpr std::array<std::string_view, 7> DEFECT_PREFIXES = {"BURR", "LEAK",  "LOOSE", "SCOR",
                                                                    "WEAR", "CRACK", "SPLIT"};
inline constexpr unsigned CAT_MU = 0x2802;

bool is_defect(uint8_t w) {
  for (unsigned c : DEFECT_CATEGORIES)
    if (Tst_cat(w, c)) return true;
  for (std::string_view t : DEFECT_WORDS)
    if (lex_text_is(w, t)) return true;
  for (std::string_view t : DEFECT_PREFIXES)
    if (lex_text_begins(w, t)) return true;
  return false;
}

uint8_t decide() {
  AA& w = A(CW);
  if (w[POS] == 0x10) return 0;
  uint8_t p = lex_link(CW, PCOMP);
  if (!p || !lex_text_is(p, "FOR")) p = lex_link(CW, B25);
  if (p && lex_text_is(p, "FOR")) {
    WP = p;
    if (!lex_take(WC, WP, OBJ)) return 0;
    bool has_object = false;
    if (lex_take(WA, CW, OBJ)) {
      has_object = true;
    } else if (w[B3] & B3_PSV) {
      if (!lex_take(WA, CW, PSUBJ)) return 0;
      has_object = true;
    }
    WalkLimit limit{"LEXCHECK defect chain"};
    for (uint8_t x = WC; x && limit.step();) {
      if (is_defect(x)) return has_object ? 1 : 3;
      uint8_t next = lex_link(x, B48);
      x = next ? next : lex_link(x, SEMMOD);
    }
    return has_object ? 2 : 4;
  }
  uint8_t after = lex_clause_forward(CW - 1);
  // the word after the first clause boundary from CW on
  unsigned at = after <= EOS ? after + 1u : EOS + 1u;
  if (at > EOS) return 0;
  WP = static_cast<uint8_t>(at);
  AA& x = A(WP);
  uint8_t gov = x[B28];
  if ((x[B34] & 0x08) && !(gov > CW) && x[B140] == 2 && (gov == CW || !(WP > lex_link(CW, OBJ))))
    return 16;
  return 0;
}

// The article of each word of FOR's object chain.
void object_articles() {
  WalkLimit limit{"LESCHECK object chain"};
  for (uint8_t o = lex_link(WP, OBJ); o && limit.step(); o = lex_link(o, B48)) {
    AA& n = A(o);
    if (n[B34] & 0x30) continue;
    if (n[B44] & B44_PLURAL) {
      n[B43] |= B43_NO_ARTICLE;
      continue;
    }
    uint8_t ad = lex_link(o, AD);
    uint8_t ad_mod = lex_link(ad, MODL);
    if (ad && Tst_cat(ad, CAT_MU) && ad_mod && lex_pos(ad_mod) == POS_NUM) {
      n[B43] |= B43_INDEFINITE;
      continue;
    }
    uint8_t m = lex_link(o, MODL);
    uint8_t mpos = lex_pos(m);
    bool bare_mass = (n[B11] & B11_MS) && !(n[B11] & B11_CT);
    bool unmodified = !lex_link(o, MODR) && (!m || mpos == 0x28 || mpos == 0x2C || mpos == POS_NUM);
    n[B43] |= bare_mass || unmodified ? B43_NO_ARTICLE : B43_DEFINITE;
  }
}

}  // namespace

int LEXCHECK() {
  lex_value(decide());
  return 0;
}

int LESCHECK() {
  LEXCHECK();
  uint8_t v = A(CW)[LXMNG];
  if (v == 0 || v == 16 || !lex_in_sentence(WP)) return 0;
  object_articles();
  if (lex_text_begins(CW, "ADJUST"))
    Set_mn(WP, "PARA QUE HAYA");
  else if (v == 3 || v == 4)
    Set_mn(WP, "SI HAY");
  else
    Set_mn(WP, "PARA SABER SI HAY");
  return 0;
}
