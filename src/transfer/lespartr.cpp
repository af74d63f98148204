// LESPARTR (routine 66) with its decision routine LEXPARTR: the noun PART.
// LEXPARTR tells "part 3", "four parts" and "part of the plan" (PARTE),
// "3 parts water" (PORCION: the counted mass noun takes PART's place in the
// links) and
// "spare parts" (PIEZA, class .PARTS) apart; LESPARTR writes the feminine
// Spanish noun.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t BPQ_LETTER = 0x13, POS_ARTICLE = 0x3C;
inline constexpr unsigned CAT_DEV = 0x0502, CAT_CONCT = 0x2108, CAT_PARTS = 0x0920;

// The top of the B30 chain of w: the chain is followed while a link is set
// and does not name the word it stands on.
uint8_t b30_top(unsigned w) {
  uint8_t at = lex_link(w, GGV);
  WalkLimit limit{"AD chain"};
  while (at && limit.step()) {
    uint8_t next = lex_link(at, GGV);
    if (!next || next == at) break;
    at = next;
  }
  return at;
}

// A number before PART. Value 3 when PART measures a mass noun ("3 parts
// water": the mass noun takes PART's links); a number that only counts the
// parts ("four parts") leaves the plain noun, value 1: "cuatro partes", never
// "cuatro porciones".
void number_rule() {
  AA& w = A(CW);
  if (lex_link(CW, GGV)) WC = b30_top(CW);
  if (!lex_link(CW, GGV) || !(A(WC)[B11] & B11_MS)) {
    w[LXMNG] = 1;
    return;
  }
  w[LXMNG] = 3;
  w[B11] |= B11_QUAN;
  uint8_t ad = lex_link(WC, AD);
  if (ad && ad > CW) {
    lex_put(lex_link(CW, GGV), AD, 0);
  } else {
    A(WC)[AD] = 0;
  }
  w[GGV] = 0;
  w[AD] = WC;
  A(WC)[GGV] = CW;
  trace_word(CW, "LEXPARTR SETS 2030");
  if (!lex_take(WP, WC, B28)) return;
  w[B28] = WP;
  A(WC)[B28] = 0;
  if (A(WP)[OBJ] == WC) A(WP)[OBJ] = CW;
}

void parts_rule() {
  AA& w = A(CW);
  w[LXMNG] = 4;
  w[B11] &= static_cast<uint8_t>(~B11_ABS);
  Set_cat(CW, CAT_PARTS);
  trace_word(CW, "LEXPARTR SETS OFF 'ABS' AND SETS ON 'PARTS'");
}

bool is_number(unsigned w) { return lex_pos(w) == POS_NUM; }

// Rules 4 to 6: the word before PART, the preposition after it, its verb.
void context_rules(uint8_t taken) {
  AA& w = A(CW);
  if (taken && lex_pos(taken) == POS_ARTICLE && taken + 1u == CW && !lex_link(CW, PCOMP)) {
    parts_rule();
    return;
  }
  if (lex_take(WP, CW, PCOMP)) {
    WA = A(WP)[OBJ] ? A(WP)[OBJ] : NO_WORD;
    if (lex_text_is(WP, "FOR") || lex_text_is(WP, "TO") ||
        (lex_text_is(WP, "OF") && lex_in_sentence(WA) && Tst_cat(WA, CAT_DEV)))
      parts_rule();
    else
      w[LXMNG] = 1;
    return;
  }
  if (w[B4] & B4_PLURAL) {
    parts_rule();
    return;
  }
  if (!lex_take(WP, CW, SEMGVR)) {
    w[LXMNG] = 1;
    return;
  }
  if (Tst_cat(WP, CAT_CONCT) || lex_text_begins(WP, "INSTALL"))
    parts_rule();
  else
    w[LXMNG] = 1;
}

}  // namespace

int LEXPARTR() {
  AA& w = A(CW);
  w[B11] &= static_cast<uint8_t>(~B11_QUAN);
  uint8_t taken = 0;
  if (lex_take(WB, CW, APP)) {
    taken = WB;
    if (is_number(WB) || (A(WB)[BPQ] == BPQ_LETTER && A(WB).B250 == 1)) {
      w[LXMNG] = 2;
      return 0;
    }
  }
  if (uint8_t ad = lex_link(CW, AD)) {
    if (ad < CW) {
      parts_rule();
      return 0;
    }
    if (lex_take(WB, CW, MODL) && is_number(WB))
      number_rule();
    else
      w[LXMNG] = 1;
    return 0;
  }
  if (lex_take(WB, CW, MODL)) {
    taken = WB;
    if (is_number(WB)) {
      number_rule();
      return 0;
    }
  } else if (lex_link(CW, GGV)) {
    WC = b30_top(CW);
    uint8_t number = lex_link(WC, MODL);
    if (number) taken = WB = number;
    if (number && is_number(number) && number <= CW) {
      A(WB)[LMOD] = CW;
      A(WC)[MODL] = 0;
      w[MODL] = WB;
      trace_word(CW, "LEXPARTR SETS 1626 BETWEEN NMBR AND 'PART' ");
      number_rule();
      return 0;
    }
  }
  context_rules(taken);
  return 0;
}

int LESPARTR() {
  LEXPARTR();
  AA& w = A(CW);
  uint8_t value = w[LXMNG];
  if (value == 0) return 0;
  w[B44] = static_cast<uint8_t>((w[B44] | B44_F) & ~B44_M);
  switch (value) {
    case 1:
    case 2:
      Set_dm(CW, 0x41000001, "PARTE");
      return 0;
    case 3: {
      Set_dm(CW, 0x41000004, "PORCIO'N");
      uint8_t measured = lex_link(CW, AD);
      if (measured && measured >= CW) {
        WP = measured;
        A(WP)[B43] |= B43_NO_ARTICLE;
        trace_word(WP, "LESPARTR SETS ON B43 X01");
      }
      return 0;
    }
    case 4:
      Set_dm(CW, 0x41000001, "PIEZA");
      return 0;
    default:
      return 0;
  }
}
