// LEXPOS5C: a reduced clause, a subordinating conjunction or preposition
// followed by a participle, adjective or -ING form (when compared with X,
// without using Y), becomes an embedded part of its clause: the
// sub-boundary codes in B51 (0xF0 on its first word, bits 0xF7 on its last)
// and the skip links B99/B141 before it and B100/B142 after it, the marks
// pass 0 sets for embedded clauses.
#include "english/lexpass4.h"
#include "english/lexpass4_int.h"

using namespace lex4;

namespace {

// The word the chain along link n from w ends at (w itself without one).
unsigned chain_end(unsigned w, unsigned n) {
  WalkLimit limit{"LEXPOS5C head chain"};
  while (in_sentence(A(w)[n]) && limit.step()) w = A(w)[n];
  return w;
}

bool ends_the_part(unsigned w) {
  const AA& a = A(w);
  if (a[POS] == 0x08 || a[BPQ] == 0x04 || (a[B34] & B34_CLSBJ)) return true;
  if (is_clsbj(chain_end(w, LMOD)) || is_clsbj(chain_end(w, GGV))) return true;
  if (a[POS] == 0x30) {
    unsigned v = a[ADVVERB];
    if (pos_of(v) == 0x08 || (in_sentence(v) && A(v)[BPQ] == 0x04)) return true;
  }
  return false;
}

// Step 1: the participle W, or 0. as_object tells how it was found.
unsigned participle(bool& as_object) {
  as_object = false;
  if (A(CW)[POS] == 0x50) {
    unsigned o = A(CW)[OBJ];
    if (!in_sentence(o)) return 0;
    if (In_list(A(o)[POS], {0x20, 0x38, 0x4C, 0x84, 0x8C})) {
      as_object = true;
      return o;
    }
  }
  if (A(CW)[B140] == A(CW)[POTCLO]) return 0;
  for (unsigned w = CW + 1u; w < EOS; ++w) {
    uint8_t pos = A(w)[POS];
    bool folded = A(w)[B50] & B50_FOLDED;
    if (pos == 0x20 || pos == 0x38) return w;
    if (pos == 0x4C || ((pos == 0x84 || pos == 0x8C) && !folded)) {
      if (is_clsbj(w) || A(w)[GGV]) return 0;
      return w;
    }
    if (pos == 0x30 || pos == 0x60 || pos == 0x68 || pos == 0x84 || pos == 0x8C) continue;
    return 0;
  }
  return 0;
}

void set_f7(unsigned w) {
  A(w)[B51] |= B51_PART_END;
  trace_word(w, "LEXPOS5C SETS F7 IN B51");
}

}  // namespace

int LEXPOS5C() {
  bool as_object = false;
  unsigned w = participle(as_object);
  if (!w) return 0;
  if (A(w)[as_object ? MODL : LMOD]) return 0;

  WC = CW;
  unsigned prev = A(CW)[B48];
  if (in_sentence(prev) && A(CW)[OBJ] && A(prev)[OBJ] == A(CW)[OBJ]) WC = u8(prev);
  unsigned adv = A(WC)[VERBADV];
  if (in_sentence(adv) && adv <= WC) WC = u8(adv);
  WP = u8(WC - 1u);
  unsigned start = (pos_of(WP) == 0x60 || pos_of(WP) == 0x64) ? WC : WP;

  unsigned e = 0;
  WalkLimit limit{"LEXPOS5C end scan"};
  for (unsigned x = start + 1u; limit.step(); ++x) {
    if (x >= EOS) return 0;
    if (ends_the_part(x)) {
      e = x;
      break;
    }
    if (in_sentence(A(x)[B99]) && A(x)[B99] > x) {
      x = A(x)[B99];
      continue;
    }
    if (A(x)[B51] == B51_SSU) {
      if (WP >= FW) set_f7(WP);
      return 0;
    }
    unsigned p = A(x)[B48];
    if (in_sentence(p) && p <= WP) {
      e = x;
      break;
    }
  }
  if (!e) return 0;

  unsigned l = e - 1u;
  while (l > FW && A(l)[POS] == 0x64) --l;
  A(l)[B51] |= B51_PART_END;
  if (A(l)[B51] != B51_SSU) {
    trace_word(l, "LEXPOS5C SETS F7 IN B51");
    if (is_clause_end(WP)) return 0;
    if (A(WP)[POS] == 0x60) WP = u8(WP - 1u);
    if (WP < FW) return 0;  // a comma at FW: no word before the part to link
    unsigned s = WP + 1u, n = l + 1u;
    A(s)[B51] = B51_PART_START;
    trace_word(s, "LEXPOS5C SETS F0 IN B51");
    A(WP)[B99] = u8(l);
    A(WP)[B141] = u8(n);
    trace_word(WP, "LEXPOS5C SETS B99 AND B141");
    A(n)[B100] = u8(s);
    A(n)[B142] = WP;
    trace_word(n, "LEXPOS5C SETS B100 AND B142");
  } else if (!is_clause_end(WP)) {
    set_f7(WP);
  }
  return 0;
}
