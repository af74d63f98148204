// The word tests that the passes share, written once: a word's part of
// speech (POS), second class (BPQ) and homograph routine number, its
// neighbours through Setwp (never below word zero, never past the records in
// use), and whether a byte is one of a short list (0 can be found, unlike
// In_list's zero-ended lists). A pass's own header takes the ones it uses by
// name (using wt::pos; ...), so `pass1::pos` and `hm::pos` stay the names its
// code is written with.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "dictionary/sget.h"
#include "globals.h"
#include "types.h"

namespace wt {

inline uint8_t pos(unsigned w) { return A(w)[POS]; }
inline uint8_t bpq(unsigned w) { return A(w)[BPQ]; }
inline uint8_t hmnum(unsigned w) { return A(w)[HMNUM]; }
inline uint8_t nx(unsigned w) { return static_cast<uint8_t>(Setwp(w, +1)); }
inline uint8_t pv(unsigned w) { return static_cast<uint8_t>(Setwp(w, -1)); }
inline bool in(uint8_t v, std::initializer_list<uint8_t> values) {
  for (uint8_t x : values)
    if (v == x) return true;
  return false;
}
inline bool pos_in(unsigned w, std::initializer_list<uint8_t> values) { return in(pos(w), values); }
inline bool bpq_in(unsigned w, std::initializer_list<uint8_t> values) { return in(bpq(w), values); }
inline bool is_noun(unsigned w) { return pos(w) == 0x10; }
// A finite verb (BPQ 4) or a modal (POS 0x08).
inline bool is_verb(unsigned w) { return bpq(w) == 0x04 || pos(w) == 0x08; }

}  // namespace wt
