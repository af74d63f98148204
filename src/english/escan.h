// Word scans of the later English passes (3 and 4): the steps that jump
// over an embedded part through its skip links without testing the word
// the jump lands on. Internal to src/english.
//
// A right step from a word with B99 lands on the last word of the embedded
// part and goes on one word from there; a left step from a word with B100
// lands on the part's first word and goes on to the word before it. A skip
// link that points the wrong way (a B99 at or before the word, a B100 at or
// after it) or past EOS is not followed, so a scan always moves and always
// ends at the sentence's bounds.
#pragma once

#include <cstdint>

#include "english/pass1_words.h"

namespace escan {

using pass1::bpq;
using pass1::has_cn;
using pass1::in;
using pass1::in_sentence;
using pass1::link_left;
using pass1::link_right;
using pass1::nx;
using pass1::plural;
using pass1::pos;
using pass1::pv;
using pass1::singular;
using pass1::step_left_over_parts;

// The word that link byte n of w names, or 0: a link of 0 or 255, or one
// that points outside FW to EOS, names no word.
inline uint8_t linked(unsigned w, unsigned n) {
  uint8_t to = A(w)[n];
  return to != NO_WORD && in_sentence(to) ? to : 0;
}
inline bool passive(unsigned w) { return (A(w)[B3] & B3_PSV) != 0; }
inline bool finite_be(unsigned w) { return A(w)[POS] == 0x40; }

// The word ends a clause unit (B51 0xFF; word zero and the end record do).
inline bool clause_end(unsigned w) { return A(w)[B51] == B51_SSU; }

// One step right of p over embedded parts.
inline uint8_t step_right_over_parts(unsigned p) {
  while (uint8_t last = link_right(p, B99)) p = last;
  return nx(p);
}

// The steps of pass 4's scans: as above, but a skip link that points the
// wrong way ends the scan, the left step giving word zero, the right step
// EOS + 1.
inline uint8_t scan_left(unsigned p) {
  if (uint8_t first = A(p)[B100]) {
    if (first >= p) return 0;
    p = first;
  }
  return pv(p);
}
inline uint8_t scan_right(unsigned p) {
  if (uint8_t last = A(p)[B99]) {
    if (last <= p || last > EOS) return static_cast<uint8_t>(EOS + 1);
    p = last;
  }
  return nx(p);
}

}  // namespace escan
