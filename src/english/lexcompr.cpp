// LEXCOMPR: a measure phrase before a comparative (two days longer, 5 percent
// more, a little less) is re-linked as the comparative's degree adverbial
// (B23/B33), and the role the measure noun had in its clause (object,
// subject, complement of a linking verb) passes to the comparative's head.
#include "english/lexpass4.h"
#include "english/lexpass4_int.h"
#include "sem_codes.h"

using namespace lex4;

namespace {

bool measure_word() {
  const AA& p = A(WP);
  if (!Tst_cat(WP, cat::MU) && !word_begins(WP, "TIME") && !(p[B11] & B11_QUAN)) return false;
  if (!(p[B12] & B12_CN)) return false;
  unsigned m = p[MODL];
  if (!in_sentence(m) || !(A(m)[POS] == POS_NUM || A(m)[BPQ] == 0x3E || A(m)[BPQ] == 0x29))
    return false;
  if (p[LMOD] || A(CW)[MODL]) return false;
  unsigned ad = p[AD];
  if (in_sentence(ad) && ad > WP && !word_begins(WP, "TIME")) return false;
  return true;
}

// Every word of WP's clause gets WA as its subject.
void subject_over_clause() {
  unsigned w = clause_start_scan(CW) + 1u;
  WalkLimit limit{"LEXCOMPR clause"};
  while (w <= EOS && limit.step()) {
    A(w)[PSUBJ] = WA;
    if ((A(w)[B51] & B51_PART_END) == B51_PART_END) return;
    unsigned skip = A(w)[B99];
    w = in_sentence(skip) && skip > w ? skip + 1u : w + 1u;
  }
}

void hand_over_role() {
  AA& p = A(WP);
  unsigned g = p[B28];
  if (in_sentence(g)) {
    A(g)[OBJ] = WA;
    A(WA)[B28] = u8(g);
    p[B28] = 0;
    trace_word(g, "LEXCOMPR REDOES 1828");
    A(g)[SEMOBJ] = WA;
    A(WA)[SEMGVR] = u8(g);
    p[SEMGVR] = 0;
    return;
  }
  if (p[B34] & B34_CLSBJ) {
    p[B34] &= static_cast<uint8_t>(~B34_CLSBJ);
    trace_word(WP, "LEXCOMPR SETS OFF B34 X01");
    A(WA)[B34] |= B34_CLSBJ;
    trace_word(WA, "LEXCOMPR SETS ON B34 X01");
    if (p[PSUBJ] == WP && !p[B48]) subject_over_clause();
    return;
  }
  unsigned l = p[LINKGVR];
  if (in_sentence(l)) {
    p[LINKGVR] = 0;
    A(l)[PRDNADJ] = WA;
    A(WA)[LINKGVR] = u8(l);
    trace_word(l, "LEXCOMPR SETS 9697");
    if (A(WA)[POS] == 0x20 && !A(WA)[SEMHDN]) {
      A(WA)[SEMHDN] = A(WA)[PSUBJ];
      trace_word(WA, "LEXCOMPR SETS B114");
    }
  }
}

}  // namespace

int LEXCOMPR() {
  if (CW <= FW) return 0;
  WP = u8(CW - 1u);
  if (!measure_word()) return 0;

  unsigned v = A(WP)[ADVVERB];
  if (in_sentence(v)) {
    if (!is_passive(v)) return 0;
    clear_link(WP, ADVVERB);
    trace_word(WP, "LEXCOMPR CANCELS 2333 BTWN THIS WORD AND PRED");
  }
  set_link(WP, ADVVERB, CW);
  trace_word(CW, "LEXCOMPR SETS 2333");

  WA = CW;
  WalkLimit limit{"LEXCOMPR head"};
  while (in_sentence(A(WA)[LMOD]) && limit.step()) WA = A(WA)[LMOD];
  if (A(WA)[RMOD] == WP) {
    clear_link(WA, RMOD);
    A(WA)[SEMHDN] = 0;
    A(WP)[SEMMOD] = 0;
    trace_word(CW, "LEXCOMPR CANCELS 1727");
  }
  if ((word_begins(WP, "TIME") || word_is(WP, "PERCENT")) && A(WA)[AD] == WP) {
    clear_link(WA, AD);
    trace_word(CW, "LEXCOMPR CANCELS 2030");
  }
  hand_over_role();
  return 0;
}
