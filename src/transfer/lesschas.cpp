// LESSCHAS (routine 73) with its decision routine LEXSCHAS: SUCH and SUCH
// AS. SUCH as a pronoun takes its antecedent's number; SUCH before a noun
// becomes TAL ("such a valve"), TAN before the adjective ("such a large
// valve") or nothing; SUCH AS becomes TAL(ES) COMO after the noun it
// follows (chosen between the noun and the noun before OF), or POR EJEMPLO.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_PRONOUN = 0x24, POS_NOUN = 0x10, POS_ARTICLE = 0x3C, POS_CONJ = 0x6C;
inline constexpr uint8_t POS_PREP = 0x50;
inline constexpr uint8_t B39_SINGULAR = 0x01, B39_PLURAL = 0x02;
inline constexpr uint8_t VALUE_BEFORE_CONJ = 0x11, VALUE_SUCH_A = 0x12, VALUE_SUCH_A_ADJ = 0x13;

void set_antecedent(uint8_t antecedent) {
  A(CW)[B32] = antecedent;
  lex_copy_number(CW, antecedent);
}

void pronoun() {
  uint8_t verb = lex_link(CW, LINKGVR);
  if (!lex_link(CW, B32) && verb && lex_link(verb, SEMAGNT)) {
    set_antecedent(A(verb)[SEMAGNT]);
    return;
  }
  if (!lex_text_is(CW - 1, "AS")) return;
  WP = static_cast<uint8_t>(CW - 2);
  if (lex_pos(WP) == 0x60) WP = static_cast<uint8_t>(WP - 1);
  if (lex_pos(WP) != POS_NOUN) return;
  set_antecedent(WP);
}

// The first word of (from, last] with a B16 link, 0 when none.
uint8_t first_modifier(unsigned from, unsigned last) {
  for (unsigned w = from + 1; w <= last && w <= EOS; ++w)
    if (lex_link(w, LMOD)) return static_cast<uint8_t>(w);
  return 0;
}

void before_noun() {
  if (!lex_take(WP, CW, LMOD)) return;
  if (lex_pos(WP + 1) == POS_CONJ) {
    A(CW)[LXMNG] = VALUE_BEFORE_CONJ;
    return;
  }
  WA = WP;
  WalkLimit limit{"conjunct chain"};
  while (lex_link(WA, B48) && A(WA)[B48] >= CW && limit.step()) WA = A(WA)[B48];
  uint8_t article = first_modifier(CW, WA);
  if (!article || A(article)[POS] != POS_ARTICLE) return;
  uint8_t adjective = first_modifier(article, WA);
  if (adjective) {
    WC = adjective;
    A(CW)[LXMNG] = VALUE_SUCH_A_ADJ;
  } else {
    A(CW)[LXMNG] = VALUE_SUCH_A;
  }
}

bool is_listing_noun(unsigned w) {
  return lex_text_is(w, "VARIABLES") || lex_text_is(w, "ASPECTS") || lex_text_is(w, "CHARACTERISTICS");
}

// SUCH AS with an antecedent: WP the noun before it, WB the noun before OF.
uint8_t choose_antecedent() {
  WC = A(CW)[OBJ];
  uint8_t of = lex_link(WP, B28);
  if (!of || !lex_text_is(of, "OF") || !lex_link(of, PGV)) return WP;
  WB = A(of)[PGV];
  if (!(A(WB)[B12] & B12_CN)) {
    if (!lex_link(WB, RMOD)) return WP;
    WB = A(WB)[RMOD];
  }
  if (!(lex_get(WC, B39) & B39_PLURAL) && !lex_link(WC, B48) && is_listing_noun(WB)) return WB;
  if (A(WB)[B39] & B39_SINGULAR) {
    if (A(WP)[B39] & B39_PLURAL) return WP;
  } else if (A(WP)[B39] & B39_SINGULAR) {
    return WB;
  }
  WC = lex_first_conjunct(WC);
  if (!(A(WP)[B11] & B11_HU) || (lex_get(WC, B11) & B11_HU)) return WP;
  return WB;
}

void such_as() {
  WP = static_cast<uint8_t>(CW - 1);
  if (In_list(lex_pos(WP), {0x60, 0xC0, 0xD0})) WP = static_cast<uint8_t>(WP - 1);
  if (!(lex_get(WP, B12) & B12_CN) || lex_pos(CW + 1) == POS_PREP || !lex_link(CW, OBJ)) {
    A(CW)[LXMNG] = 2;
    return;
  }
  A(CW)[LXMNG] = 1;
  WP = choose_antecedent();
  set_antecedent(WP);
}

// The examples after SUCH AS take no article.
void mark_examples() {
  uint8_t w = lex_link(CW, OBJ);
  WalkLimit limit{"conjunct chain"};
  while (w && limit.step()) {
    if (!(A(w)[B34] & 0x30)) {
      A(w)[B43] |= B43_NO_ARTICLE;
      trace_word(w, "LESSCHAS SETS B43 X01");
    }
    w = lex_link(w, B48);
  }
}

}  // namespace

int LEXSCHAS() {
  if (!lex_text_is(CW, "SUCH"))
    such_as();
  else if (A(CW)[POS] == POS_PRONOUN)
    pronoun();
  else
    before_noun();
  return 0;
}

int LESSCHAS() {
  LEXSCHAS();
  AA& w = A(CW);
  if (w[LXMNG] == 0) return 0;
  w[B156] &= static_cast<uint8_t>(~B156_SMC);
  switch (w[LXMNG]) {
    case 1:
      Set_mn(CW, lex_get(WP, B44) & B44_PLURAL ? "TALES COMO" : "TAL COMO");
      mark_examples();
      return 0;
    case 2:
      Set_mn(CW, "POR EJEMPLO");
      return 0;
    case VALUE_BEFORE_CONJ:
      w[B53] |= B53_SETTR;
      return 0;
    case VALUE_SUCH_A:
      Set_dm(CW, 0x80000002, "TAL");
      if (lex_in_sentence(WA)) {
        A(WA)[B43] |= B43_NO_ARTICLE;
        trace_word(WA, "LESSCHAS SETS B43 X01");
      }
      return 0;
    case VALUE_SUCH_A_ADJ:
      if (lex_in_sentence(WC)) lex_set_before(WC, "TAN");
      w[B53] |= B53_SETTR;
      return 0;
    default:
      return 0;
  }
}
