// LESMAYRT (routine 52) with its decision routine LEXMAYRT: the modal MAY.
// The decision tells permission, possibility, wishes, concessions and "may
// as well"; the transfer moves the perfect and the negation onto the
// infinitive, writes "MA'S VALE QUE ..." for MAY AS.WELL, and in every case
// asks the control pass to run the class cascade for MAY afterwards.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_GIVE = 0x1904;

uint8_t decide() {
  AA& w = A(CW);
  if (!lex_take(WP, CW, INF) || !lex_take(WA, CW, PSUBJ)) return 0;
  if (w[B50] & B50_QUEST) return (A(WA)[B2] & 0x80) && Tst_cat(WP, CAT_GIVE) ? 7 : 2;
  if (WP < CW || (lex_pos(WA) == 0x24 && A(WA)[BPQ] == 0x7C)) return 5;
  if (lex_text_is(CW + 1, "AS") && lex_text_is(CW + 2, "WELL")) return 8;
  if (WA > CW) return 6;
  if (w[B140] == 9) return 4;
  for (unsigned n = CW + 1; n <= EOS; ++n) {
    if (!(A(n)[B40] & B40_UNIT_SEPARATOR)) continue;
    if (lex_pos(n) == 0x68 || (lex_pos(n) == 0x60 && lex_pos(n + 1) == 0x68)) return 3;
    break;
  }
  if ((A(WP)[B3] & (B3_PROG | B3_PRFCT)) || !(A(WA)[B2] & B2_2ND)) return 1;
  return 2;
}

// CW's negation moves to the verb v.
void move_negation(uint8_t v) {
  if (!(A(CW)[B50] & B50_NEG)) return;
  A(CW)[B50] &= static_cast<uint8_t>(~B50_NEG);
  A(v)[B50] |= B50_NEG;
}

}  // namespace

int LEXMAYRT() {
  lex_value(decide());
  return 0;
}

int LESMAYRT() {
  LEXMAYRT();
  AA& w = A(CW);
  if (w[POS] != 0x10 && w[LXMNG] == 1) {
    WalkLimit limit{"LESMAYRT conjunct chain"};
    for (uint8_t v = lex_link(CW, INF); v && limit.step(); v = lex_link(v, B48)) {
      if (A(v)[B3] & B3_PRFCT) w[B41] |= 0x20;
      move_negation(v);
    }
  } else if (w[POS] != 0x10 && w[LXMNG] == 8 && lex_take(WA, CW, INF)) {
    if (lex_pos(CW + 1) == 0x30 && lex_text_is(CW + 1, "AS.WELL")) Set_mn(CW + 1, "QUE");
    if (A(WA)[B3] & B3_PRFCT) {
      w[B41] |= 0x40;
      A(WA)[B12] |= B12_CVB;
      A(WA)[B41] |= 0x40;
    }
    move_negation(WA);
    A(WA)[B12] |= B12_CVB;
    A(WA)[B41] |= 0x02;
    w[B42] |= 0x20;
    w[B45] |= 0x01;
    Set_dm(CW, 0xC0000002, "VAL");
    lex_set_before(CW, "MA'S");
  }
  w[LXNUM] |= 0x80;
  return 0;
}
