// LEXPOS24: the antecedent of a pronoun-like word of POS 0x24 (WHICH, ALL,
// BOTH, EACH, ANY, OTHER, SAME, THAT, THOSE ...). The pronoun is linked to
// it (B32) and takes over its human and animal bits (B11) and, when its own
// number is open, its gender copy (B39). It writes no LXMNG.
#include "english/lexpass4.h"
#include "english/lexpass4_int.h"

using namespace lex4;

namespace {

// Takes a as the antecedent; false when a names no word.
bool take(unsigned a) {
  if (!in_sentence(a)) return false;
  AA& p = A(CW);
  p[B32] = u8(a);
  if ((p[B4] & B4_NUMBER) == B4_NUMBER) p[B39] = A(a)[B39];
  if (!(A(a)[B11] & B11_AMB)) {
    TC = A(a)[B11] & B11_ANHU;
    p[B11] = static_cast<uint8_t>((p[B11] & ~B11_ANHU) | TC);
  }
  return true;
}

// Test 7. 1 taken or returned, 0 go on with test 8, 9 go on with test 9.
int clause_subject_test() {
  uint8_t bpq = A(CW)[BPQ];
  unsigned sp = A(CW)[SEMPRED];
  if (!In_list(bpq, {'\'', '(', ')', '|'}) || !is_clsbj(CW) || !in_sentence(sp)) return 0;
  unsigned c = A(sp)[PRDNADJ];
  if (has_cn(c) && !In_list(A(c)[POS], {0x44, 0x48, 0x58})) return take(c), 1;
  unsigned b = clause_start_scan(CW);
  if (b <= FW || !in_sentence(A(b)[PSUBJ])) return 9;
  unsigned s = A(b)[PSUBJ];
  unsigned m = A(s)[MODL];
  if (bpq == '(' && (A(s)[B11] & B11_HU) && (!in_sentence(m) || A(m)[BPQ] != '(')) {
    for (unsigned w = CW - 1u; w >= FW && w < CW; --w) {
      if (A(w)[POS] != 0x10) continue;
      uint8_t need = A(w)[B39] & 0x01 ? B4_SINGULAR : B4_PLURAL;
      if (A(CW)[B4] & need) take(w);
      return 1;
    }
    return 1;
  }
  take(s);
  return 1;
}

void all_both_each() {
  unsigned x = in_sentence(A(CW)[LINKGVR]) ? A(CW)[LINKGVR] : CW + 1u;
  WalkLimit limit{"LEXPOS24 INFGV chain"};
  while (in_sentence(x) && !In_list(A(x)[POS], {0x04, 0x08, 0x40, 0x54}) && limit.step())
    x = A(x)[INFGV];
  if (in_sentence(x) && In_list(A(x)[POS], {0x04, 0x08, 0x40, 0x54})) {
    unsigned s = A(x)[PSUBJ];
    if (!in_sentence(s)) return;
    if (s != CW) {
      take(s);
      return;
    }
  }
  if (has_cn(CW - 1u)) take(CW - 1u);
}

void any() {
  if (CW < FW + 3u) return;
  if (A(CW - 1u)[POS] == 0x5C && A(CW - 2u)[POS] == 0x60 && A(CW - 3u)[POS] == 0x10 &&
      In_list(pos_of(CW + 1u), {0x60, 0xC4, 0xCC}))
    take(CW - 3u);
}

// Test 11: true when the routine is done.
bool other() {
  for (unsigned w = CW - 1u; w >= FW && w < CW; --w) {
    if (!word_is(w, "ONE") && !word_is(w, "ANOTHER") && !word_is(w, "OTHER")) continue;
    if (in_sentence(A(w)[LMOD])) return take(A(w)[LMOD]);
    return has_cn(w) && take(w);
  }
  return false;
}

void governor_test() {
  unsigned g = A(CW)[B28];
  if (!in_sentence(g) || (A(g)[POS] != 0x50 && A(g)[POS] != 0x6C)) return;
  unsigned h = A(g)[PGV];
  if (!in_sentence(h)) return;
  if (word_is(g, "OTHER.THAN")) {
    take(h);
    return;
  }
  if (A(g)[POS] == 0x6C && word_is(h, "SAME") && A(h)[LINKGVR] && take(A(h)[PSUBJ])) return;
  unsigned head = A(h)[SEMHDN];
  if (in_sentence(head)) {
    take(word_is(head, "THERE") ? h : head);
    return;
  }
  if (is_clsbj(h)) {
    take(h);
    return;
  }
  if (take(A(h)[OBJ])) return;
  if (is_verb(h)) take(A(h)[PSUBJ]);
}

}  // namespace

int LEXPOS24() {
  trace_word(CW, "entering lexpos24");
  AA& p = A(CW);
  uint8_t bpq = p[BPQ];
  if ((bpq == '|' && !word_is(CW, "WHICH")) || p[B32]) return 0;
  if (take(p[B48])) return 0;
  if (text_is(p[ANTEC], "WHO")) p[B11] |= B11_HU;
  if (take(p[APGV])) return 0;
  if (bpq == '*') return 0;
  if (In_list(bpq, {')', '2', '|'}) && text_is(p[PCOMP], "OF") && take(A(p[PCOMP])[OBJ])) return 0;
  int r = clause_subject_test();
  if (r == 1) return 0;
  if (r == 0 && in_sentence(p[LINKGVR]) && take(p[PSUBJ])) return 0;
  if (word_is(CW, "ALL") || word_is(CW, "BOTH") || word_is(CW, "EACH")) {
    all_both_each();
    return 0;
  }
  if (word_is(CW, "ANY")) {
    any();
    return 0;
  }
  if (word_ends(CW, "OTHER") || word_is(CW, "OTHERS")) {
    if (!other()) governor_test();
    return 0;
  }
  if (word_is(CW, "SAME")) {
    unsigned g = p[B28];
    if (in_sentence(g) && word_begins(g, "MEAN")) take(A(g)[SEMAGNT]);
    return 0;
  }
  if (word_is(CW, "THAT") || word_is(CW, "THOSE") || bpq == '\'') governor_test();
  return 0;
}
