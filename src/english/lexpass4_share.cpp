// The scans that the lexical routines of pass 4 share (lexpass4_int.h): the
// clause-start scan and the first conjunct of a coordination chain.
#include "english/lexpass4_int.h"

namespace lex4 {

unsigned clause_start_scan(unsigned x, bool part_end) {
  SCANCNT = 0;
  WalkLimit limit{"clause-start scan"};
  while (limit.step()) {
    ++SCANCNT;
    if (x > FW && x <= EOS + 1u && A(x)[B142] && A(x)[B142] < x) {
      x = A(x)[B142];
      continue;
    }
    if (x <= FW) return FW - 1u;
    --x;
    const AA& a = A(x);
    if (a[B51] == B51_SSU || a[B99] || (part_end && a[B51] == B51_PART_END)) return x;
  }
  return FW - 1u;
}

unsigned first_conjunct(unsigned w) {
  WalkLimit limit{"previous conjuncts"};
  while (in_sentence(A(w)[B48]) && limit.step()) w = A(w)[B48];
  return w;
}

}  // namespace lex4
