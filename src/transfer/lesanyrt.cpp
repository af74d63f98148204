// LESANYRT (routine 9) with its decision routine LEXANYRT: ANY. LEXANYRT
// reads negation, questions, conditions and the noun that ANY determines
// into a meaning number (ALGUNO, CUALQUIERA, NINGUNO, or ANY left without a
// word of its own); the pronoun ANY only receives its antecedent. LESANYRT
// asks for the subjunctive in a relative clause after ANY and writes the
// meaning; the pronoun in "... there are not any" becomes HAY with the
// object pronoun before it.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_CAT = 0x2080, CAT_SELECT = 0x3A40;
inline constexpr uint32_t DET_ALGUNO = 0x80000008, DET_CUALQUIERA = 0x8000000F;

void set_value(uint8_t v) { A(CW)[LXMNG] = v; }

// The pronoun pattern: <noun WA> <separator> <POS 0x5C> ANY <separator or end>.
bool pronoun_pattern(uint8_t wa) {
  if (CW < FW + 3) return false;
  uint8_t next = lex_pos(CW + 1);
  return lex_pos(CW - 1) == 0x5C && lex_pos(CW - 2) == 0x60 && wa == CW - 3 && lex_pos(wa) == 0x10 &&
         (next == 0x60 || next == 0xC4 || next == 0xCC);
}

// The backward scan within the clause: the first word before `from` that
// meets test, or 0 at FW or a word with B51 0xFF; *stop receives the word
// where the scan ended.
template <typename Test>
uint8_t back_in_clause(unsigned from, Test test, uint8_t* stop = nullptr) {
  unsigned w = from;
  while (w > FW) {
    --w;
    if (A(w)[B51] == B51_SSU) break;
    if (test(w)) return static_cast<uint8_t>(w);
  }
  if (stop) *stop = static_cast<uint8_t>(w);
  return 0;
}

bool is_plural(uint8_t w) { return lex_get(w, B44) & B44_PLURAL; }
bool is_singular(uint8_t w) { return lex_get(w, B44) & B44_SINGULAR; }

// The noun after ANY becomes singular (CUALQUIER LIBRO, NINGU'N LIBRO).
void make_singular(uint8_t noun) {
  if (noun && !is_singular(noun)) lex_set_number(noun, false);
}

// Test G: the value by the noun's count and mass bits.
uint8_t test_g(uint8_t noun) {
  uint8_t b11 = A(noun)[B11];
  uint8_t gov = lex_link(noun, B28);
  if ((b11 & B11_MS) &&
      (!(b11 & B11_CT) || ((!gov || lex_pos(gov) != 0x50) && !is_plural(noun) && !lex_text_is(noun, "PURPOSE"))))
    return 1;
  if (!gov) return is_plural(noun) ? 1 : 3;
  return is_plural(noun) && !(b11 & B11_ABS) ? 1 : 3;
}

// Test H: an adjective of reluctance or unlikelihood.
bool test_h(uint8_t w) {
  return lex_pos(w) == 0x20 && (lex_text_is(w, "UNLIKELY") || lex_text_is(w, "RELUCTANT"));
}

// The clause rules by B140 of CW: the value from test G, or 0 to go on.
uint8_t clause_rules(uint8_t noun) {
  uint8_t type = A(CW)[B140];
  if (type == 7) {
    uint8_t w = back_in_clause(CW, [](unsigned x) { return lex_pos(x) == 0x5C; });
    if (w && lex_text_is(w, "AS") && (A(w)[B143] & 0x02)) return test_g(noun);
    return 0;
  }
  if (type == 2 || type == 16) {
    uint8_t stop = 0;
    if (back_in_clause(CW, [](unsigned x) { return lex_text_is(x, "IF") || lex_text_is(x, "WHETHER"); }, &stop))
      return test_g(noun);
    // Test H at the word where the scan stopped and, when that word lacks
    // B34 0x80, at the nearest word before it that has it.
    if (!lex_in_sentence(stop)) return 0;
    if (test_h(stop)) return test_g(noun);
    if (A(stop)[B34] & 0x80) return 0;
    for (unsigned w = stop; w > FW;) {
      --w;
      if (A(w)[B34] & 0x80) return test_h(static_cast<uint8_t>(w)) ? test_g(noun) : 0;
    }
    return 0;
  }
  for (unsigned w = CW; w > FW;) {
    --w;
    if (lex_text_is(w, "FOR")) {
      uint8_t obj = lex_link(w, PGV);
      return obj && test_h(obj) ? test_g(noun) : 0;
    }
    if (uint8_t gov = lex_link(w, INFGV)) return test_h(gov) ? test_g(noun) : 0;
  }
  return 0;
}

// Decision steps 3 and on, for the determiner with its noun.
uint8_t from_predicate(uint8_t noun) {
  if (!lex_take(WP, CW, SPRED)) return 0;
  {
    WalkLimit limit{"LEXANYRT B47 chain"};
    for (uint8_t n = lex_link(WP, B47); n && n <= CW && limit.step(); n = lex_link(WP, B47)) WP = n;
  }
  if (A(WP)[B50] & B50_NEG) return 5;
  {
    WalkLimit limit{"LEXANYRT B28 chain"};
    for (uint8_t g = lex_link(noun, B28); g && limit.step(); g = lex_link(g, B28))
      if (lex_text_is(g, "WITHOUT")) return 5;
  }
  uint8_t gov = lex_link(noun, B28);
  if (!gov) gov = back_in_clause(noun, [noun](unsigned x) { return A(x)[OBJ] == noun; });
  if (gov && (A(gov)[B50] & B50_NEG)) return 5;
  return 0;
}

uint8_t later_steps(uint8_t noun) {
  if (lex_pos(noun) == POS_NUM) return 3;
  if (uint8_t v = clause_rules(noun)) return v;
  if (Tst_cat(noun, CAT_CAT) || lex_text_begins(noun, "SET")) return 3;
  if (uint8_t wc = lex_link(noun, B28)) {
    bool take = lex_pos(wc) != 0x50;
    if (!take && (A(wc)[B53] & B53_SETTR) && A(wc)[B60] == 0) {
      uint8_t obj = lex_link(wc, PGV);
      if (obj && lex_pos(obj) != 0x10 && lex_pos(obj) != 0x20) {
        wc = obj;
        take = true;
      }
    }
    if (take && !lex_text_begins(wc, "DISCUSS") && Tst_cat(wc, CAT_SELECT)) {
      bool plain = !lex_link(noun, ANTEC) && word_zero()[B22] != noun + 1 && !lex_link(noun, PCOMP) &&
                   !(A(noun)[B34] & 0x04);
      return plain ? 3 : 4;
    }
  }
  for (unsigned w = CW; w > FW;) {
    --w;
    if (lex_text_is(w, "ANY")) return A(w)[LXMNG] == 4 ? 3 : 4;
  }
  uint8_t p = 0;
  uint8_t prep = lex_link(noun, PCOMP);
  if (is_singular(noun) && (A(noun)[B11] & B11_CT) && prep && lex_link(prep, OBJ)) {
    p = lex_link(prep, OBJ);
  } else if (lex_text_is(noun + 1, "UP.TO")) {
    p = lex_link(noun + 1, OBJ);
    if (!p) return 4;
  }
  if (!p) return 4;
  WalkLimit limit{"LEXANYRT B26 chain"};
  for (uint8_t w = p; w && limit.step(); w = lex_link(w, MODL))
    if (lex_pos(w) == POS_NUM) return 3;
  return 4;
}

uint8_t determiner_value() {
  uint8_t noun = WA;
  AA& n = A(noun);
  if (A(CW)[B50] & B50_QUEST) return 2;
  if (uint8_t m = lex_link(CW, MODL); m && A(m)[BPQ] == 0x31) return 5;
  bool to_step3 = false;
  if (n[B11] & B11_QUAN) {
    if (is_singular(noun)) return 2;
    to_step3 = true;
  } else {
    if (is_singular(noun) && (n[B34] & B34_CLSBJ)) {
      if (Tst_cat(noun, CAT_CAT)) return 3;
      uint8_t modal = lex_link(CW, SPRED);
      if (!modal || lex_pos(modal) != 0x08)
        to_step3 = true;
      else if (lex_text_is(modal, "MAY"))
        return 2;
    }
    if (!to_step3) {
      uint8_t g = lex_link(noun, B28);
      uint8_t gg = lex_link(g, B28);
      if (g && lex_pos(g) == 0x4C && gg && (lex_text_begins(gg, "BEF") || lex_text_begins(gg, "AFT"))) return 2;
    }
  }
  if (!lex_link(CW, SPRED)) return 0;
  if (uint8_t v = from_predicate(noun)) return v;
  return later_steps(noun);
}

void cualquiera() { Set_dm(CW, DET_CUALQUIERA, "CUALQUIERA"); }
void settle() { A(CW)[B53] |= B53_SETTR; }

}  // namespace

int LEXANYRT() {
  AA& w = A(CW);
  if (w[POS] != 0x28) {
    if (w[POS] != 0x24 || w[B32]) return 0;
    if (CW >= FW + 3 && pronoun_pattern(static_cast<uint8_t>(CW - 3))) {
      WA = static_cast<uint8_t>(CW - 3);
      w[B32] = WA;
      return 0;
    }
    uint8_t of = lex_link(CW, PCOMP);
    if (of && lex_text_is(of, "OF") && lex_link(of, OBJ)) w[B32] = lex_link(of, OBJ);
    return 0;
  }
  if (!lex_take(WA, CW, LMOD)) return 0;
  if (uint8_t v = determiner_value()) set_value(v);
  return 0;
}

int LESANYRT() {
  LEXANYRT();
  AA& w = A(CW);
  WB = lex_link(CW, LMOD) ? lex_link(CW, LMOD) : static_cast<uint8_t>(CW);
  uint8_t clause = lex_link(WB, ANTEC);
  if (!clause && word_zero()[B22] == WB + 1) clause = static_cast<uint8_t>(WB + 1);
  if (uint8_t pred = lex_link(clause, SPRED)) A(pred)[B41] |= 0x02;
  uint8_t noun = lex_link(CW, LMOD);
  switch (w[LXMNG]) {
    case 0: {
      if (w[POS] != 0x24 || !lex_take(WA, CW, ANTEC + 10) || !pronoun_pattern(WA)) return 0;
      Set_mn(CW, "HAY");
      switch (A(WA)[B44]) {
        case 0x42: lex_set_before(CW, "LAS"); break;
        case 0x81: lex_set_before(CW, "LO"); break;
        case 0x41: lex_set_before(CW, "LA"); break;
        default: lex_set_before(CW, "LOS"); break;
      }
      return 0;
    }
    case 1:
      Set_dm(CW, DET_ALGUNO, "ALGUNO");
      return 0;
    case 2:
      if (w[B50] & B50_QUEST) {
        settle();
        return 0;
      }
      if (lex_text_is(CW + 1, "OTHER")) {
        if (lex_get(noun, B39) & 0x02)
          settle();
        else
          cualquiera();
        return 0;
      }
      [[fallthrough]];
    case 3:
      if (noun && A(noun)[BPQ] == 0x17) {
        settle();
        Set_dm(noun, DET_ALGUNO, "ALGUNO");
      } else {
        cualquiera();
      }
      return 0;
    case 4:
      make_singular(noun);
      cualquiera();
      return 0;
    case 5:
      // NOT ... ANY BOOKS: NINGU'N LIBRO, the noun singular as after
      // CUALQUIER.
      make_singular(noun);
      Set_dm(CW, DET_ALGUNO, "NINGUNO");
      return 0;
    default:
      return 0;
  }
}
