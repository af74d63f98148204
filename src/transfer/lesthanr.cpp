// LESTHANR (routine 80) with its decision routine LEXTHANR: THAN is QUE or
// DE. Before a number (MORE THAN ONCE) it is DE unless a negation rules
// the comparison (NO MORE THAN: QUE); THAN USUAL folds the article into
// DE; THAN before a verb without subject (LARGER THAN IS NECESSARY) makes
// the verb's predicate noun or object its subject and leaves the verb out.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

constexpr uint8_t VERB_POS[] = {0x04, 0x40, 0x54, 0};

bool comparative_form(unsigned w) { return lex_get(w, B4) & 0x08; }

// Step 2: a verb after THAN without a subject after it.
void verb_after() {
  WA = static_cast<uint8_t>(CW + 1u);
  if (!lex_in_sentence(WA) || !In_list(A(WA)[POS], VERB_POS)) return;
  uint8_t subject = lex_link(WA, PSUBJ);
  if (!subject || subject <= WA) {
    if (!lex_take(WP, WA, PRDNADJ) && !lex_take(WP, WA, OBJ)) return;
    lex_mark_conjuncts(WP, B34, B34_CLSBJ, FW);
    A(WA)[PSUBJ] = lex_chain_end(WP, B48);
  }
  A(CW)[LXMNG] = 3;
}

void decide() {
  WP = static_cast<uint8_t>(CW - 1u);
  if (lex_in_sentence(WP) && (comparative_form(WP) || lex_text_is(WP, "LESS") || A(WP)[BPQ] == 0x32)) {
    WA = static_cast<uint8_t>(CW + 1u);
    if (lex_pos(WA) == POS_NUM || lex_text_is(WA, "ONCE") || lex_text_is(WA, "TWICE")) {
      A(CW)[LXMNG] = 1;
      return;
    }
    uint8_t noun = lex_link(WA, LMOD);
    if (comparative_form(WP)) {
      if (!noun) {
        verb_after();
        return;
      }
      if (!lex_link(WP, SEMHDN)) A(WP)[SEMHDN] = noun;
    }
    if (noun && (lex_text_is(WA, "USUAL") || lex_text_is(WA, "NORMAL"))) {
      A(CW)[LXMNG] = 2;
      return;
    }
  }
  verb_after();
}

void set_que_or_de(unsigned governor) { Set_mn(CW, lex_get(governor, B50) & B50_NEG ? "QUE" : "DE"); }

void value_one() {
  if (lex_take(WP, CW, MODL)) {
    uint8_t neg = lex_link(WP, MODL);
    if (neg && (lex_text_is(neg, "NO") || lex_text_is(neg, "NOT"))) {
      Set_mn(CW, "QUE");
      return;
    }
    if (neg) WP = neg;
  }
  if (lex_link(CW, LMOD)) {
    set_que_or_de(WP);
    return;
  }
  WA = static_cast<uint8_t>(CW + 1u);
  uint8_t end = WA;
  WalkLimit limit{"LESTHANR modifier chain"};
  for (uint8_t next = lex_link(end, LMOD); next && next != WA && limit.step(); next = lex_link(end, LMOD)) end = next;
  if (lex_take(WP, end, B28) || lex_take(WP, end, LINKGVR))
    set_que_or_de(WP);
  else
    Set_mn(CW, "DE");
}

void value_two() {
  lex_put(WA, MODL, 0);
  if (uint8_t mod = lex_link(CW, MODL); mod && comparative_form(mod)) A(mod)[POS] = 0x20;
  if (lex_take(WC, WA, LMOD)) {
    A(WC)[B43] |= 0x24;
    A(CW)[B53] |= B53_SETTR;
  }
}

}  // namespace

int LEXTHANR() {
  decide();
  return 0;
}

int LESTHANR() {
  LEXTHANR();
  switch (A(CW)[LXMNG]) {
    case 1:
      value_one();
      return 0;
    case 2:
      value_two();
      return 0;
    case 3:
      lex_or(WA, B53, B53_SETTR);
      Set_mn(CW, "QUE");
      return 0;
    default:
      return 0;
  }
}
