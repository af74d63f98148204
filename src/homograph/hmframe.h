// What the particle, conjunction, degree-word and later homograph routines
// (53 onward) share beside hmcommon.h and hm046.h: the noun choice, the
// verb and BE tests of their scans, "a reading of this part of speech"
// over a word's chain, the non-adverb neighbour, and the step-hook names of
// their labelled procedures.
//
// Neighbours are taken with Setwp (hm::step), whose clamps trace; scans use
// the forms of hmcommon.h: a left scan looks at the words below its start
// down to FW, a right scan those above it up to EOS, and a counted scan at
// no more than its count (SCANCNT counts the words looked at). A pointer
// taken past EOS reads the end pseudo-word or a wiped record: POS 0, empty
// text. Every routine here leaves CW as it found it.
#pragma once

#include <cstdint>

#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmcommon.h"

namespace hm {

// The noun choice: TC := 0x10, then Findhm.
inline void choose_noun() { choose(0x10); }

// A verb of the scans: a finite verb class word or a modal.
inline bool verb(unsigned w) { return verb_stop(w); }

// w or one of its further readings (chain order, bounded) has POS p.
inline bool has_reading_pos(unsigned w, uint8_t p) {
  return first_reading(w, [p](unsigned r) { return pos(r) == p; }) != NO_WORD;
}

// The first word left of w whose POS is not 0x30 (adverb); word zero when
// every word down to FW is an adverb.
inline uint8_t non_adverb_left(unsigned w) {
  uint8_t at = WORD_ZERO;
  return scan_left(at, w, [](unsigned x) { return pos(x) != 0x30; }) ? at : WORD_ZERO;
}

// The word before w without a clamp trace: word zero for w at or below
// word zero (looks that must not pass word zero).
inline uint8_t before(unsigned w) { return static_cast<uint8_t>(w ? w - 1u : 0u); }

// True when a word of POS p stands among the n words left of w (w - 1 down
// to w - n), not past word zero.
inline bool pos_among_left(unsigned w, unsigned n, uint8_t p) {
  for (unsigned i = 1; i <= n && i <= w; ++i)
    if (pos(w - i) == p) return true;
  return false;
}

// True when a word of POS p stands among the n words after w, not past EOS.
inline bool pos_among_right(unsigned w, unsigned n, uint8_t p) {
  for (unsigned i = 1; i <= n && w + i <= EOS; ++i)
    if (pos(w + i) == p) return true;
  return false;
}

}  // namespace hm

// The label names of the labelled routines of this family, as the step
// hook reports them by number; "?" for a number outside the routine.
const char* hmrtn056_label(int label);
const char* hmrtn057_label(int label);
const char* hmrtn068_label(int label);

// ---- routines 70 to 83 ---------------------------------------------------
namespace hm {
// A choice that ends a routine: TC := tc, then Findhm; the routine's
// result, 0.
inline int decide(uint8_t tc) {
  choose(tc);
  return 0;
}
}  // namespace hm
