// Small record tests that the homograph routines share: a byte of the word
// at an index, a clamped neighbour step, and the usual class tests. Every
// index is kept inside the analysis area by Setwp.
#pragma once

#include <cstdint>

#include "dictionary/sget.h"
#include "globals.h"
#include "rules/mvehm.h"
#include "types.h"

namespace hm {

inline uint8_t pos(unsigned w) { return A(w)[POS]; }
inline uint8_t bpq(unsigned w) { return A(w)[BPQ]; }
inline uint8_t hmnum(unsigned w) { return A(w)[HMNUM]; }
// w + delta through Setwp: never below word zero, never past HMEND + 1.
inline uint8_t step(unsigned w, int delta) { return static_cast<uint8_t>(Setwp(w, delta)); }
inline bool resolved(unsigned w) { return A(w)[B53] & B53_RESOLVED; }
// BPQ or POS of the infinitive (0x48).
inline bool infinitive(unsigned w) { return bpq(w) == 0x48 || pos(w) == 0x48; }
// A choice by part of speech: TC := tc, then Findhm.
inline void choose(uint8_t tc) {
  TC = tc;
  Findhm();
}

}  // namespace hm
