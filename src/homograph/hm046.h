// What the pronoun-or-determiner routines share (HMRTN046 to HMRTN049, and
// routines 45 and 12 that hand their words to HMRTN046): the left and right
// word scans, the noun group after a word, the verb stop, number agreement
// through ANDRES, and the names of the routines' step labels for traces and
// tests.
//
// A left scan from X looks at X - 1 down to FW and, when it runs out,
// leaves its pointer on word zero. A right scan from X looks at X + 1
// (plain, the index grows by one) up to EOS and, when it runs out, leaves
// its pointer on EOS + 1, the empty end pseudo-word. Neither ever looks
// past those bounds, so a scan started on EOS + 1 runs out at once.
#pragma once

#include <cstddef>
#include <cstdint>

#include "globals.h"
#include "homograph/hmcommon.h"

namespace hm {

inline bool noun(unsigned w) { return pos(w) == 0x10; }
inline bool singular(unsigned w) { return A(w)[B4] & B4_SINGULAR; }
inline bool plural(unsigned w) { return A(w)[B4] & B4_PLURAL; }
inline bool no_number(unsigned w) { return !(A(w)[B4] & B4_NUMBER); }
inline bool both_numbers(unsigned w) { return (A(w)[B4] & B4_NUMBER) == B4_NUMBER; }
// Exactly one of the two number bits.
inline bool one_number(unsigned w) { return Tm_mixed(A(w)[B4], B4_NUMBER); }
// A finite verb class word or a modal.
inline bool verb_stop(unsigned w) { return bpq(w) == 0x04 || pos(w) == 0x08; }
// The four forms of BE.
inline bool be_form(unsigned w) { return In_list(pos(w), {0x40, 0x44, 0x84, 0x88}); }
// The word after w: the index grows by one, and stops at EOS + 1, the empty
// end pseudo-word (the records after it are empty too), so that a pointer
// moved on from it never leaves the sentence. Every rightward step of these
// routines is one of these.
inline uint8_t plain_next(unsigned w) {
  return static_cast<uint8_t>(w >= EOS ? EOS + 1u : w + 1u);
}

// Agreement of a and b under mask m: ANDRES := a.B4 AND b.B4; they agree
// when it is non-zero and still non-zero after ANDRES := ANDRES AND m.
// ANDRES keeps the last value computed.
inline bool agree(unsigned a, unsigned b, uint8_t m) {
  ANDRES = A(a)[B4] & A(b)[B4];
  if (!ANDRES) return false;
  ANDRES &= m;
  return ANDRES != 0;
}

// The scans of these routines with WP as their cursor (hmcommon.h has them
// for any pointer): true with WP on the first word for which stop holds.
// A left scan that runs out leaves WP on word zero, a right scan on EOS + 1;
// a left scan limited to n words gives up after the n-th.
template <typename Stop>
bool scan_left(unsigned x, Stop stop, unsigned limit = WALK_LIMIT) {
  if (scan_left(WP, x, stop, limit)) return true;
  if (WP < FW) WP = WORD_ZERO;
  return false;
}
template <typename Stop>
bool scan_right(unsigned x, Stop stop) {
  if (scan_right(WP, x, stop)) return true;
  WP = static_cast<uint8_t>(EOS + 1u);
  return false;
}

// From the noun at WP, WP goes on right while the next word is a noun (not
// past EOS) and stands on the last noun of the run.
inline void noun_run_end() {
  while (WP < EOS && noun(WP + 1u)) WP = static_cast<uint8_t>(WP + 1u);
}
// The noun group after x: a right scan for the first noun, then WP on the
// last noun of its run. False when no noun stands up to EOS (WP on EOS + 1).
inline bool noun_group_after(unsigned x) {
  if (!scan_right(x, noun)) return false;
  noun_run_end();
  return true;
}

}  // namespace hm

// The label enum and name table of a routine come from one list of labels:
//   #define R46_LABELS(X) X(S1) X(S2) ... X(DONE)
//   enum class R46 { R46_LABELS(HM_LABEL_ENUM) };
//   const char* const r46_names[] = {R46_LABELS(HM_LABEL_TEXT)};
#define HM_LABEL_ENUM(l) l,
#define HM_LABEL_TEXT(l) #l,
#define HM_LABEL_CASE(E, l) \
  case E::l:                \
    return l();

namespace hm {
// names[label], or "?" for a number outside the table.
template <size_t N>
const char* label_name(const char* const (&names)[N], int label) {
  return label >= 0 && label < static_cast<int>(N) ? names[label] : "?";
}
}  // namespace hm

// The label names of the routines' steps ("S7b", "Z3", "K4", ...), as the
// step hook reports them by number; "?" for a number outside the routine.
const char* hmrtn046_label(int label);
const char* hmrtn047_label(int label);
const char* hmrtn048_label(int label);
const char* hmrtn049_label(int label);
