// LESDATER (routine 24, chosen by the class cascade for a .MONTH noun): an
// English date in Spanish order and wording. The day or year numbers that
// the English date routine linked to the month (B118) move before it and
// are joined with DE, the month gets its article bit, numbers lose a
// two-letter suffix (15TH), and the introducing preposition becomes its
// Spanish form (ON nothing, FROM DEL ... TO AL, BY ANTES DEL, UNTIL HASTA,
// OF DEL).
#include "dictionary/sget.h"
#include "globals.h"
#include "rules/rmve.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_NOUN = 0x10, POS_PREP = 0x50, POS_C0 = 0xC0, POS_68 = 0x68;
inline constexpr uint8_t POS_DET = 0x3C, POS_COMMA = 0x60, BPQ_SUFFIXED = 0x2D;

bool introduces(unsigned w) { return In_list(lex_pos(w), {POS_PREP, POS_C0, POS_68}); }

void de_before(unsigned w) { lex_set_before(w, "DE"); }

// The first list comma after CW up to `to` is settled.
void settle_comma_up_to(unsigned to) {
  for (unsigned w = CW + 1u; w <= to && w <= EOS; ++w)
    if (A(w)[POS] == POS_COMMA) {
      A(w)[B53] |= B53_SETTR;
      return;
    }
}

// The numbers from the first conjunct of WP to WP move before the month.
void numbers_before_month() {
  WA = lex_first_conjunct(WP);
  LGA = WA;
  RGA = WP;
  IPA = CW;
  RMVE();
}

bool mark_flag(uint8_t value) {
  if (document_type == 'C' && EOS <= 5 && !introduces(FW)) return true;
  uint8_t n = lex_link(CW, APP);
  if (value < 1 || value > 4 || !n) return false;
  if (n > CW) {
    for (unsigned w = CW + 1u; w <= n && w <= EOS; ++w)
      if (A(w)[BPQ] == 0xC0) return true;
  } else {
    for (unsigned w = CW - 1u; w >= n && w >= FW && w < CW; --w)
      if (A(w)[POS] == 0xC0) return true;
  }
  return false;
}

// Steps 1 to 4; false when the routine stops there.
bool shape(uint8_t value) {
  switch (value) {
    case 1:
    case 3:
      if (!lex_take(WP, CW, APP)) return false;
      numbers_before_month();
      de_before(CW);
      if (value == 3 && lex_take(WC, WP, APP)) {
        de_before(WC);
        settle_comma_up_to(WC);
      }
      return true;
    case 2:
      de_before(CW);
      return true;
    case 4:
      de_before(CW);
      if (uint8_t first = lex_link(CW, APP)) {
        WC = lex_chain_end(first, APP);
        de_before(WC);
        settle_comma_up_to(WC);
      }
      return true;
    case 5:
      if (lex_take(WP, CW, APP)) {
        de_before(WP);
        settle_comma_up_to(WP);
      }
      return false;
    default:
      return false;
  }
}

// Step 5: a suffixed number (BPQ 0x2D) prints its digits only; its
// conjuncts follow in the direction of the date's shape.
void drop_suffixes(uint8_t value) {
  WP = NO_WORD;
  lex_take(WP, CW, APP);
  WalkLimit limit{"LESDATER suffixes"};
  while (lex_in_sentence(WP) && A(WP)[BPQ] == BPQ_SUFFIXED && limit.step()) {
    Set_mn_src(WP);
    AA& n = A(WP);
    // a one-letter text keeps what it has
    if (n.B198 && n[B60] >= 2) {
      n[B60] = static_cast<uint8_t>(n[B60] - 2);
      n.B198[n[B60]] = '\0';
    }
    const unsigned link = value == 2 || value == 4 ? B47 : value == 1 || value == 3 ? B48 : 0;
    if (!link || !lex_take(WP, WP, link)) break;
  }
}

// Step 6: the word that introduces the date, into WC; false when none.
bool introducing_word(uint8_t value) {
  if (lex_take(WC, CW, B28)) return true;
  if (value == 2 || value == 4) {
    if (!lex_take(WP, CW, APP)) return false;
    WalkLimit limit{"LESDATER introducer"};
    for (WC = static_cast<uint8_t>(WP - 1); !introduces(WC); WC = static_cast<uint8_t>(WC - 1))
      if (lex_pos(WC) != POS_DET || !limit.step()) return false;
    return true;
  }
  if (value == 1 || value == 3) {
    WC = static_cast<uint8_t>(CW - 1);
    if (!introduces(WC)) return false;
    return lex_take(WP, CW, APP);
  }
  return false;
}

void preposition() {
  if (lex_text_is(WC, "ON")) {
    A(WC)[B53] |= B53_SETTR;
    Clr_mn(WC);
    return;
  }
  if (lex_text_is(WC, "FROM")) {
    Set_mn(WC, "DEL");
    A(CW)[B43] |= B43_ARTICLE_WRITTEN;
    lex_or(WP, B43, B43_ARTICLE_WRITTEN);
    // FROM ... TO: the TO before the next number becomes AL, whatever it is
    if (!lex_take(WP, WP, B47)) return;
    WC = static_cast<uint8_t>(WP - 1);
    if (lex_pos(WC) != POS_C0 && lex_pos(WC) != POS_PREP) return;
    Set_mn(WC, "AL");
    A(CW)[B43] |= B43_ARTICLE_WRITTEN;
    return;
  }
  if (lex_text_is(WC, "TO") || lex_text_is(WC, "THROUGH") || lex_text_is(WC, "THRU")) {
    Set_mn(WC, "AL");
    A(CW)[B43] |= B43_ARTICLE_WRITTEN;
  } else if (lex_text_is(WC, "BY")) {
    Set_mn(WC, "ANTES DEL");
    A(CW)[B43] |= B43_ARTICLE_WRITTEN;
  } else if (lex_text_is(WC, "UNTIL")) {
    Set_mn(WC, "HASTA");
  } else if (lex_text_is(WC, "OF")) {
    Set_mn(WC, "DEL");
    A(CW)[B43] |= B43_ARTICLE_WRITTEN;
  }
}

}  // namespace

int LESDATER() {
  if (A(CW)[POS] != POS_NOUN) return 0;
  const uint8_t value = A(CW)[LXMNG];
  const bool flag = mark_flag(value);
  if (value >= 1 && value <= 4) A(CW)[B43] |= flag ? B43_NO_ARTICLE : B43_DEFINITE;
  if (!shape(value)) return 0;
  drop_suffixes(value);
  if (introducing_word(value)) preposition();
  return 0;
}
