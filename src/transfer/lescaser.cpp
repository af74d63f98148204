// LESCASER (routine 18) with its decision routine LEXCASER: the noun CASE.
// CAJA (a box: concrete, feminine) or CASO (an instance: abstract,
// masculine), with the concrete/abstract class bits of CASE set to match
// for the later passes; CASE AGAINST takes EN CONTRA DE.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_NOUN = 0x10;
inline constexpr uint8_t B133_CONTAINER_VERB = 0x08;
inline constexpr unsigned CAT_COLOR = 0x1140, CAT_WEIGHT = 0x2F01, CAT_FPROD = 0x4001, CAT_ANIM = 0x4580,
                          CAT_LOCAT = 0x1540;
inline constexpr unsigned SMC_BOX = 0x0304, SMC_OBJECT_DE = 0x0402;
inline constexpr uint8_t BOX = 4;

void set_value(uint8_t v) { A(CW)[LXMNG] = v; }

// Rule 2: the left modifiers from CASE's first one up to CASE. 0 when none
// decides.
uint8_t modifier_rule() {
  uint8_t first = lex_link(CW, MODL);
  if (!first) return 0;
  for (unsigned w = first; w < CW; ++w) {
    // The scan runs from left to right and the first decisive word wins: a colour or weight word
    // ahead of an -ATIVE word gives BOX, and the -ATIVE word is never reached. Words without an
    // LMOD link are passed over.
    if (!lex_link(w, LMOD)) continue;
    if (Tst_cat(w, CAT_COLOR) || Tst_cat(w, CAT_WEIGHT)) return BOX;
    if (lex_text_ends(w, "ATIVE")) return 5;
  }
  return 0;
}

// Rule 4 with WC the word CASE is said of.
uint8_t of_what_rule() {
  AA& w = A(CW);
  AA& c = A(WC);
  if (Tst_cat(WC, CAT_FPROD)) return BOX;
  if ((c[B11] & (B11_HU | B11_AN)) || Tst_cat(WC, CAT_ANIM) || Tst_cat(WC, CAT_LOCAT)) return 1;
  // B11_CON alone does not keep a word out of this branch. With both B11_CON and B11_ABS on, a
  // word that is not plural ends here with 1 or 6, while a plural one goes on to the tests below,
  // where BOX is still possible.
  if (!(c[B11] & B11_CON) || ((c[B11] & B11_ABS) && !(c[B44] & B44_PLURAL))) {
    if (w[B34] & B34_MODINDF) return 1;
    uint8_t modifier = lex_link(WC, MODL);
    if ((w[B4] & B4_SINGULAR) && modifier && In_list(A(modifier)[BPQ], {0x27, 0x28})) return 1;
    return w[B34] & B34_MODDEF ? 1 : 6;
  }
  uint8_t governor = lex_link(CW, B28);
  if (governor && lex_text_is(governor, "IN") && !(w[B44] & B44_PLURAL) && !lex_link(CW, MODL)) return 6;
  uint8_t modifier = lex_link(CW, MODL);
  // Any one of these conditions is enough for BOX. The 1 below is left for a singular, countable
  // word with one of the two B34 bits, and only when CASE's own modifier is not a numeral.
  if ((modifier && A(modifier)[POS] == POS_NUM) || !(c[B44] & B44_SINGULAR) || !(c[B11] & B11_CT) ||
      !(c[B34] & (B34_MODINDF | B34_MODDEF)))
    return BOX;
  return 1;
}

// The rules are tried in order and the first answer stands. of_what_rule reads the global WC, so a
// lex_take into WC has to succeed before each call.
uint8_t decide() {
  uint8_t verb = lex_link(CW, SEMGVR);
  if (verb && (A(verb)[B133] & B133_CONTAINER_VERB)) return BOX;
  if (uint8_t v = modifier_rule()) return v;
  if (lex_take(WC, CW, AD)) return of_what_rule();
  if (lex_take(WA, CW, PCOMP) && lex_take(WC, WA, OBJ)) {
    if (lex_text_is(WA, "AGAINST")) return 3;
    if (lex_text_is(WA, "FOR") && !(A(WC)[B11] & B11_HU)) return A(WC)[B11] & B11_CON ? BOX : 3;
    if (lex_text_is(WA, "OF")) return of_what_rule();
  }
  // Also reached when the preposition is none of the three above, or is FOR with a human object.
  if (lex_link(CW, LINKGVR)) return !lex_link(CW, SEMMOD) && (A(CW)[B34] & B34_MODDEF) ? 2 : 6;
  return 6;
}

}  // namespace

int LEXCASER() {
  AA& w = A(CW);
  if (w[POS] != POS_NOUN) return 0;
  // decide has no path that returns 0, so a noun always gets a value here, while for other words
  // LXMNG stays as it was.
  uint8_t value = decide();
  set_value(value);
  if (value == BOX) {
    if (w[B11] & B11_ABS) {
      w[B11] &= static_cast<uint8_t>(~B11_ABS);
      trace_word(CW, "LEXCASER SETS OFF B11 X02--ABS");
    }
    w[B11] |= B11_CON;
  } else {
    if (w[B11] & B11_CON) {
      w[B11] &= static_cast<uint8_t>(~B11_CON);
      trace_word(CW, "LEXCASER SETS OFF B11 X01--CON");
    }
    w[B11] |= B11_ABS;
  }
  return 0;
}

int LESCASER() {
  LEXCASER();
  AA& w = A(CW);
  uint8_t value = w[LXMNG];
  if (value == 0) return 0;
  w[B156] &= static_cast<uint8_t>(~B156_SMC);
  w[B44] &= 0x3F;
  switch (value) {
    case BOX:
      Set_dm(CW, 0x41000001, "CAJA");
      w[B44] |= B44_F;
      // Set_smc has to follow Set_dm, because writing the meaning drops the SMC array.
      Set_smc(CW, SMC_BOX);
      return 0;
    case 3: {
      uint8_t prep = lex_link(CW, PCOMP);
      // Value 3 is also given for FOR with an object neither human nor concrete, so the text is
      // tested again and FOR keeps its meaning.
      if (prep && lex_text_is(prep, "AGAINST")) {
        Set_dm(prep, 0, "EN CONTRA");
        Clr_mn(prep);
        Set_smc(prep, SMC_OBJECT_DE);
      }
      break;
    }
    case 1:
    case 2:
    case 5:
    case 6:
      break;
    default:
      return 0;
  }
  Set_dm(CW, 0x42000001, "CASO");
  w[B44] |= B44_M;
  return 0;
}
