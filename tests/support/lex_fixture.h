// Small helpers for the tests of the lexical routines: the meaning a routine
// wrote, a pair of bytes set as a link (set_link covers the record's own
// link pairs), and running one routine the way the control pass runs it.
#pragma once

#include <cstdint>
#include <string>

#include "globals.h"
#include "transfer/eslexctl.h"
#include "types.h"
#include "typesdlu.h"

namespace kt {

// Text and code of the first meaning node of w ("-" and 0 without one).
inline std::string lex_meaning(unsigned w) {
  return A(w).B194 && A(w).B194->text ? A(w).B194->text : "-";
}
inline uint32_t lex_code(unsigned w) { return A(w).B194 ? A(w).B194->meaning_code : 0; }
// The text of the second meaning node, "-" without one.
inline std::string lex_meaning2(unsigned w) {
  const DM* n = A(w).B194 ? A(w).B194->next : nullptr;
  return n && n->text ? n->text : "-";
}
// The main text (B198, length B60), the before-text (B218, B120) and the
// after-text (B222, B124) of w, "" without one.
inline std::string lex_main(unsigned w) { return A(w).B198 ? std::string(A(w).B198, A(w)[B60]) : ""; }
inline std::string lex_before(unsigned w) { return A(w).B218 ? std::string(A(w).B218, A(w)[B120]) : ""; }
inline std::string lex_after(unsigned w) { return A(w).B222 ? std::string(A(w).B222, A(w)[B124]) : ""; }
// Byte n of w := target and byte back of target := w (B102/B103,
// B116/B117, B24/B35 ...).
inline void link_pair(unsigned w, unsigned n, unsigned back, unsigned target) {
  A(w)[n] = static_cast<uint8_t>(target);
  A(target)[back] = static_cast<uint8_t>(w);
}
// Runs routine n on w through exec_lexical, as the control pass does.
inline void run_lexical(unsigned w, unsigned n) {
  CW = static_cast<uint8_t>(w);
  exec_lexical(n, 0);
}

}  // namespace kt
