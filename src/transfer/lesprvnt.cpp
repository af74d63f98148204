// LESPRVNT (routine 70) with its decision routine LEXPRVNT: the verb
// PREVENT. PREVENT becomes EVITAR; "prevent X from doing" becomes EVITAR
// QUE with a clause in the subjunctive whose subject is X, built by the QUE
// clause builder. LEXPRVNT links each X to its -ING word as agent (or as
// object of a passive), for every pair of "prevent A from X-ing and B from
// Y-ing".
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lesnwcls.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned SMC_SUBJUNCTIVE = 0x0110;
inline constexpr unsigned TEST_NOUN = 0x10;

bool is_ing_word(uint8_t pos) { return In_list(pos, {0x4C, 0x84, 0x8C}) != 0; }
bool is_first_object_of_from(uint8_t pos) { return In_list(pos, {0x38, 0x4C, 0x84, 0x88, 0x8C}) != 0; }

// Links the subject WA to the -ING word WP (moved to its first conjunct).
void link_pair() {
  WP = lex_first_conjunct(WP);
  if (A(WP)[B3] & B3_PSV) {
    A(WP)[SEMOBJ] = WA;
    A(WA)[SEMGVR] = WP;
    trace_word(WP, "LEXPRVNT SETS 102/103");
    return;
  }
  A(WP)[SEMAGNT] = WA;
  A(WA)[SEMPRED] = WP;
  trace_word(WP, "LEXPRVNT SETS 116/117");
  uint8_t predicate = lex_link(WP, PRDNADJ);
  if (predicate) A(predicate)[SEMHDN] = WA;
}

// The semantic links of every pair "A FROM X-ING": WA the object of CW, WC
// the first FROM, WP its object.
void set_semantic_links() {
  WalkLimit back{"conjunct chain"};
  while (WA >= WC && lex_link(WA, B48) && back.step()) WA = A(WA)[B48];
  WalkLimit pairs{"conjunct chain"};
  while (pairs.step()) {
    link_pair();
    // the next subject: along B47 to the first word after this FROM
    WalkLimit ahead{"conjunct chain"};
    do {
      uint8_t next = lex_link(WA, B47);
      if (!next) return;
      WA = next;
    } while (WA < WC && ahead.step());
    WC = static_cast<uint8_t>(WA + 1);
    if (!lex_text_is(WC, "FROM")) return;
    uint8_t object = lex_link(WC, OBJ);
    if (!object || !is_ing_word(lex_pos(object))) return;
    WP = object;
  }
}

}  // namespace

int LEXPRVNT() {
  AA& w = A(CW);
  if (lex_take(WP, CW, INF)) {
    if (is_ing_word(lex_pos(WP))) w[LXMNG] = 1;
    return 0;
  }
  uint8_t from = lex_link(CW, PCOMP);
  if (!from || !lex_text_is(from, "FROM") || !lex_link(from, OBJ) || !lex_link(CW, OBJ)) return 0;
  WC = from;
  WA = A(CW)[OBJ];
  WP = A(from)[OBJ];
  if (!is_first_object_of_from(A(WP)[POS])) return 0;
  w[LXMNG] = 2;
  set_semantic_links();
  WC = from;
  WA = A(CW)[OBJ];
  WP = A(from)[OBJ];
  return 0;
}

int LESPRVNT() {
  LEXPRVNT();
  AA& w = A(CW);
  uint8_t value = w[LXMNG];
  if (value == 0) return 0;
  w[B156] &= static_cast<uint8_t>(~B156_SMC);
  if (value != 1 && value != 2) return 0;
  if (value == 2 && lex_in_sentence(WC)) {
    // the clause builder reads the subjunctive request; Set_dm below drops it
    Set_smc(CW, SMC_SUBJUNCTIVE);
    A(WC)[B53] |= B53_SETTR;
    Clr_mn(WC);
    if (lex_take(WA, CW, OBJ) && lex_in_sentence(WP)) {
      lesnwcls();
      trace_word(CW, "LESPRVNT SETS UP ''THAT'' CLAUSE");
    }
  }
  Set_dm(CW, 0xC0000001, "EVIT");
  DM* noun = nullptr;
  if (lex_in_sentence(WP) && Setwpdm(&noun, WP, TEST_NOUN) && noun) {
    A(WP)[B12] |= B12_CN;
    A(WP)[B44] |= (noun->meaning_code >> 24) & 0x01 ? 0x41 : 0x81;
  }
  return 0;
}
