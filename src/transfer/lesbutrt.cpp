// LESBUTRT (routine 15) with its decision routine LEXBUTRT: BUT as PERO,
// SINO, SINO QUE, MENOS or the adverb SOLAMENTE. In NOT ONLY X BUT Y and
// NOT X BUT Y the decision moves the links of NOT and ONLY from the verb to
// the first conjunct; the transfer writes ONLY as SO'LO and moves it, with
// the word before it, in front of its verb.
#include "dictionary/sget.h"
#include "globals.h"
#include "rules/rmve.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

constexpr uint8_t VERB_POS[] = {0x04, 0x08, 0x40, 0x44, 0x48, 0x54, 0x58, 0};
constexpr uint8_t BPQ_NEGATION = 0x31;

bool negated(unsigned w) { return lex_get(w, B50) & B50_NEG; }
void set_value(uint8_t v) { A(CW)[LXMNG] = v; }

// The backward scan within the clause from `from` for ONLY; 0 when a
// negation word comes first or the clause holds none.
uint8_t only_before(unsigned from) {
  for (unsigned w = from; w >= FW && w > 0; --w) {
    if (A(w)[B51] == B51_SSU) return 0;
    if (lex_text_is(w, "ONLY")) return static_cast<uint8_t>(w);
    if (A(w)[BPQ] == BPQ_NEGATION) return 0;
  }
  return 0;
}

// Step 7: ONLY (WP) is made to modify the first conjunct WC.
void step7() {
  set_value(3);
  uint8_t wb = lex_link(WP, LMOD);
  if (wb) {
    if (wb < CW) return;
    if (A(wb)[MODL] == WP) {
      trace_word(WP, "LEXBUTRT SETS NEW 1626");
      A(wb)[MODL] = 0;
      A(WP)[LMOD] = WC;
      A(WC)[MODL] = WP;
    } else {
      A(WP)[LMOD] = WC;
    }
    return;
  }
  if (!lex_take(wb, WP, ADVVERB)) return;
  if (wb < CW) return;
  if (A(wb)[VERBADV] == WP) {
    trace_word(WP, "LEXBUTRT RESETS 2333");
    A(wb)[VERBADV] = 0;
    A(WP)[ADVVERB] = WC;
    A(WC)[VERBADV] = WP;
  } else {
    A(WP)[ADVVERB] = WC;
    trace_word(WP, "B23 RESET BY LEXBUTRT");
  }
}

// Step 6: NOT (WA) moves from the predicate to the first conjunct WC.
void step6() {
  set_value(4);
  uint8_t wb = lex_link(CW, SPRED);
  if (!wb || A(WA)[ADVVERB] != wb) {
    WP = WA;
    step7();
    return;
  }
  WB = wb;
  trace_word(WA, "LEXBUTRT UNDOES 2333 , SETS 1626");
  trace_word(WB, "LEXBUTRT SETS OFF B50 X20");
  A(WA)[B50] &= static_cast<uint8_t>(~B50_FOLDED);
  A(WA)[ADVVERB] = 0;
  A(WB)[VERBADV] = 0;
  A(WB)[B50] &= static_cast<uint8_t>(~B50_NEG);
  A(WA)[LMOD] = WC;
  A(WC)[MODL] = WA;
  WalkLimit limit{"LEXBUTRT conjunct chain"};
  for (uint8_t w = lex_link(WC, B48); w && w >= WA && limit.step(); w = lex_link(w, B48)) {
    if (A(w)[MODL]) continue;
    A(w)[MODL] = WA;
    trace_word(w, "LEXBUTRT SETS B26");
  }
}

// Steps 8 and 9: BUT after ALL, or BUT as the adverb before a noun.
void step8() {
  for (unsigned w = CW - 1u; w >= FW && w > 0; --w) {
    if (A(w)[B51] == B51_SSU) break;
    if (lex_text_is(w, "ALL")) {
      set_value(5);
      return;
    }
  }
  uint8_t at = static_cast<uint8_t>(CW + 1u);
  if (!lex_in_sentence(at)) return;
  WalkLimit limit{"LEXBUTRT modifier chain"};
  for (uint8_t next = lex_link(at, LMOD); next && next != at && limit.step(); next = lex_link(at, LMOD)) at = next;
  if (A(at)[B12] & B12_CN) set_value(1);
}

// Step 5.2: the first conjunct is no verb.
void step5_noun() {
  WA = lex_chain_end(lex_chain_end(WC, B48), MODL);
  if (A(WA)[BPQ] == BPQ_NEGATION) {
    if (lex_text_is(WA + 1u, "ONLY")) {
      WP = static_cast<uint8_t>(WA + 1u);
      step7();
    } else {
      step6();
    }
    return;
  }
  WA = static_cast<uint8_t>(WA - 1u);
  if (lex_in_sentence(WA) && A(WA)[BPQ] == BPQ_NEGATION) {
    step6();
    return;
  }
  if (negated(lex_link(CW, SPRED))) set_value(4);
}

// Step 5: BUT coordinating (B40 0x80); the conjunct before it decides.
void step5() {
  for (unsigned w = CW - 1u; w >= FW && w > 0; --w) {
    if (A(w)[B51] == B51_SSU) break;
    if (!lex_link(w, B47)) continue;
    WC = static_cast<uint8_t>(w);
    if (!In_list(A(WC)[POS], VERB_POS)) {
      step5_noun();
      return;
    }
    if (negated(WC)) {
      set_value(4);
      return;
    }
    uint8_t only = only_before(WC - 1u);
    if (only && lex_get(only - 1u, BPQ) == BPQ_NEGATION && lex_in_sentence(only - 1u)) set_value(3);
    return;
  }
  step8();
}

// Step 4: BUT between clauses (B40 0x40).
void step4() {
  if (!(A(CW)[B40] & 0x40)) return;
  if (!lex_take(WP, CW - 1u, SPRED)) return;
  if (negated(WP)) {
    set_value(20);
    return;
  }
  uint8_t only = only_before(WP - 1u);
  if (!only) return;
  set_value(lex_get(lex_link(only, MODL), BPQ) == BPQ_NEGATION ? 19 : 17);
}

void decide() {
  if (A(CW)[POS] == 0x30) {
    if (!lex_take(WP, CW, ADVVERB)) return;
    if (WP < CW) {
      set_value(1);
      return;
    }
  }
  uint8_t next = lex_pos(CW + 1u);
  if (next == 0x44 || next == 0x48 || next == 0x58) {
    set_value(2);
    return;
  }
  if (A(CW)[POS] != 0x68) return;
  if (A(CW)[B40] & 0x80)
    step5();
  else
    step4();
}

// The ONLY step: ONLY is SO'LO, and goes with the word before it in front
// of its verb.
void only_step() {
  uint8_t only = 0;
  for (unsigned w = CW - 1u; w >= FW && w > 0; --w)
    if (lex_text_is(w, "ONLY")) {
      only = static_cast<uint8_t>(w);
      break;
    }
  if (!only) return;
  Set_dm(only, 0, "SO'LO");
  if (!lex_take(WC, only, ADVVERB) && !lex_take(WC, only, LMOD)) return;
  if (!lex_link(WC, PRDNADJ) && !lex_take(WC, WC, LINKGVR)) return;
  LGA = static_cast<uint8_t>(only - 1u);
  RGA = only;
  IPA = WC;
  RMVE();
  WA = static_cast<uint8_t>(only - 1u);
}

// Value 20: SINO QUE when the clause before repeats the subject.
void value_twenty() {
  if (!lex_take(WP, CW, PSUBJ)) {
    Set_dm(CW, 0, "PERO");
    return;
  }
  uint8_t stop = lex_clause_back(CW);
  uint8_t subject = stop ? lex_link(stop, PSUBJ) : 0;
  bool same = subject && word_text(subject) == word_text(WP);
  bool pronoun = (A(WP)[POS] == 0x70 || A(WP)[POS] == 0x78) && (A(WP)[B2] & 0x24);
  if (subject && (same || (pronoun && A(subject)[POS] == 0x10)))
    Set_dm(CW, 0, "SINO QUE");
  else
    Set_dm(CW, 0, "PERO");
}

}  // namespace

int LEXBUTRT() {
  decide();
  return 0;
}

int LESBUTRT() {
  LEXBUTRT();
  switch (A(CW)[LXMNG]) {
    case 1:
      Set_dm(CW, 0, "SOLAMENTE");
      return 0;
    case 2:
    case 4:
      Set_dm(CW, 0, "SINO");
      return 0;
    case 3:
      Set_dm(CW, 0, "SINO");
      only_step();
      return 0;
    case 19:
      Set_dm(CW, 0, "SINO QUE");
      only_step();
      return 0;
    case 5:
      Set_dm(CW, 0, "MENOS");
      return 0;
    case 20:
      value_twenty();
      return 0;
    default:
      return 0;
  }
}
