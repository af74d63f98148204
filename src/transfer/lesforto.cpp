// LESFORTO (routine 34, FOR) with its decision routine LEXFORTO: "for him
// to go" becomes a PARA QUE clause, the object of FOR its subject and the
// infinitive its present subjunctive predicate. FOR EXAMPLE is POR EJEMPLO.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_TO = 0xA8, BPQ_TO_6A = 0x6A;
inline constexpr uint8_t B53_ATTACHED = 0x01, B50_FOLDED = 0x01;
inline constexpr uint8_t B41_PRESENT_SUBJUNCTIVE = 0x82;
inline constexpr uint8_t ANIMATE = B11_HU | B11_AN | B11_AMB;

// Step 3: the verb of the infinitive clause after TO.
bool find_verb() {
  for (unsigned w = WP + 1u; w <= EOS; ++w) {
    const uint8_t pos = A(w)[POS];
    if (pos == 0x48 || ((pos == 0x44 || pos == 0x58) && !(A(w)[B50] & B50_FOLDED))) {
      WA = static_cast<uint8_t>(w);
      return true;
    }
    if (pos == 0x44 || pos == 0x58) continue;
    if (A(w)[B51] == B51_SSU) return false;
  }
  return false;
}

// Step 5: a governor of FOR that rules the clause out.
bool governor_forbids() {
  const uint8_t g = lex_link(CW, PGV);
  if (!g || g > CW) return false;
  if (A(g)[B134] & 0x40) return A(g)[LXMNG] == 1;
  const AA& verb = A(WA);
  if ((verb[B3] & B3_PSV) || !(verb[B133] & 0x03) || (A(WB)[B11] & ANIMATE) || !verb[B31]) return false;
  const uint8_t x = lex_chain_end(verb[B31], B31);
  if (A(x)[B50] & B50_IMPRT) return true;
  const uint8_t agent = lex_link(x, SEMAGNT);
  return agent && (A(agent)[B11] & ANIMATE);
}

uint8_t decide() {
  WB = WP = WA = NO_WORD;
  if (!lex_take(WB, CW, OBJ) || !(A(CW)[B53] & B53_ATTACHED)) return 0;
  WP = static_cast<uint8_t>(WB + 1);
  if (lex_pos(WP) != POS_TO || A(WP)[BPQ] == BPQ_TO_6A) return 0;
  if (!find_verb()) return 0;
  if (A(WA)[POS] != 0x48)
    if (uint8_t p = lex_link(WA, PRDNADJ); p && !A(p)[SEMHDN]) A(p)[SEMHDN] = WB;
  if (governor_forbids()) return 0;
  return 1;
}

}  // namespace

int LEXFORTO() {
  lex_value(decide());
  return 0;
}

int LESFORTO() {
  LEXFORTO();
  const uint8_t value = A(CW)[LXMNG];
  if (value == 1 || value == 2) {
    Set_mn(CW, "PARA QUE");
    // the object of FOR and its conjuncts become the subject
    uint8_t subject = NO_WORD;
    WalkLimit limit{"LESFORTO conjuncts"};
    for (uint8_t w = lex_in_sentence(WB) ? WB : 0; w && limit.step();) {
      A(w)[B34] |= B34_CLSBJ;
      trace_word(w, "LESFORTO MARKS AS SUBJECT , SETS B28 TO 00");
      A(w)[B28] = 0;
      subject = w;
      const uint8_t previous = lex_link(w, B48);
      w = previous != w ? previous : 0;
    }
    lex_or(WP, B53, B53_SETTR);
    for (uint8_t w = lex_in_sentence(WA) ? WA : 0; w && limit.step();) {
      A(w)[B41] |= B41_PRESENT_SUBJUNCTIVE;
      trace_word(w, "LESFORTO SETS B41 AND MARKS AS PREDICATE");
      A(w)[B12] |= B12_CVB;
      if (subject != NO_WORD) A(w)[PSUBJ] = subject;
      const uint8_t next = lex_link(w, B47);
      w = next != w ? next : 0;
    }
  } else if (value == 0 && lex_text_is(CW + 1, "EXAMPLE")) {
    A(CW + 1)[B43] |= B43_NO_ARTICLE;
    Set_dm(CW, 0, "POR");
  }
  return 0;
}
