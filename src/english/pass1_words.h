// Word tests that the units of pass 1 and pass 1a share: neighbours by
// Setwp, part of speech and class tests, the number bits of B4, and the
// backward step over an embedded part. Internal to src/english.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "dictionary/sget.h"
#include "globals.h"
#include "types.h"
#include "word_tests.h"

namespace pass1 {

using namespace wt;  // pos, bpq, nx, pv, in, pos_in ...
inline bool is_number(unsigned p) { return pos(p) == POS_NUM; }
inline bool singular(unsigned p) { return (A(p)[B4] & B4_SINGULAR) != 0; }
inline bool plural(unsigned p) { return (A(p)[B4] & B4_PLURAL) != 0; }
inline bool has_cn(unsigned p) { return (A(p)[B12] & B12_CN) != 0; }
inline bool quest(unsigned p) { return (A(p)[B50] & B50_QUEST) != 0; }
inline bool clause_mark(unsigned p) { return (A(p)[B51] & 0xF0) == 0xF0; }
// A real word of the sentence (not word zero, not past the end record).
inline bool in_sentence(unsigned p) { return p >= FW && p != 0 && p <= EOS; }

// A skip link (B100, B142) is followed only towards the left: the word it
// names, when that lies before p, else 0.
inline uint8_t link_left(unsigned p, unsigned byte) {
  uint8_t to = A(p)[byte];
  return to != 0 && to < p ? to : 0;
}
// A skip link (B99, B141) towards the right: the word it names, when that
// lies after p and not past EOS, else 0.
inline uint8_t link_right(unsigned p, unsigned byte) {
  uint8_t to = A(p)[byte];
  return to > p && to <= EOS ? to : 0;
}

// One step left of p over embedded parts: a word with B100 (the word after
// a part) steps to the part's first word without testing it, and on to the
// word before it; any other word steps to the previous word.
inline uint8_t step_left_over_parts(unsigned p) {
  while (uint8_t first = link_left(p, B100)) p = first;
  return pv(p);
}

}  // namespace pass1
