// Pass 0 inside: the word tests and scans that the units of pass 0 share
// (the driver and its scans in epass0, the clause-opening and separator
// cases in epass0_cases, the clause-end scan in epass0_cl). Not for use
// outside pass 0.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "dictionary/sget.h"
#include "english/epass0.h"
#include "globals.h"
#include "sem_codes.h"
#include "word_tests.h"

namespace pass0 {

// ---- word tests -------------------------------------------------------------

using namespace wt;  // pos, bpq, nx, pv, in, pos_in ...
inline bool is_boundary(unsigned p) { return A(p)[B51] == B51_SSU; }
inline bool capitalised(unsigned p) { return (A(p)[B105] & B105_CAPITAL) != 0; }
inline bool has_presaj(unsigned p) { return (A(p)[B134] & B134_PRESAJ) != 0; }
inline bool has_gpnc(unsigned p) { return (A(p)[B7] & B7_GPNC) != 0; }
inline bool has_goadj(unsigned p) { return (A(p)[B7] & B7_GOADJ) != 0; }
inline bool has_nco(unsigned p) { return (A(p)[B7] & B7_NCO) != 0; }
inline bool has_cvb(unsigned p) { return (A(p)[B12] & B12_CVB) != 0; }
inline bool takes_clause(unsigned p) { return A(p)[B171] >= B171_CLAUSE_OPENER; }
// A verb of saying (category ORALEX).
inline bool oralex(unsigned p) { return Tst_cat(p, cat::ORALEX) != 0; }
// An opener of one of the clause kinds whose participle may open a reduced clause.
inline bool reducible_kind(unsigned p) { return in(A(p)[POTCLO], {0x05, 0x10, 0x11, 0x12}); }

// B51 0xFF on the word.
inline void mark(uint8_t p) { A(p)[B51] = B51_SSU; }

// The first word from p on that is not of part of speech skip (p itself when
// it is not), not beyond the end pseudo-word.
inline uint8_t over(uint8_t p, std::initializer_list<uint8_t> skip) {
  while (p <= EOS && pos_in(p, skip)) p = nx(p);
  return p;
}
// The first word from p back that is not of part of speech skip, word zero
// at the lowest.
inline uint8_t back_over(uint8_t p, std::initializer_list<uint8_t> skip) {
  while (p >= FW && pos_in(p, skip)) p = pv(p);
  return p;
}

// Forward scan: p steps from p + 1 while it is not above EOS; true, with p
// on the word, at the first word that found accepts.
template <typename F>
bool scan_forward(uint8_t& p, F found) {
  for (p = nx(p); p <= EOS; p = nx(p))
    if (found(p)) return true;
  return false;
}
// Backward scan: p steps from p − 1 while it is not below low (nor FW; word
// zero ends it); true, with p on the word, at the first word found accepts.
template <typename F>
bool scan_back(uint8_t& p, F found, unsigned low = 0) {
  if (low < FW) low = FW;
  if (low == 0) low = 1;
  for (p = pv(p); p >= low; p = pv(p))
    if (found(p)) return true;
  return false;
}
// A scan of at most n words forward from p + 1 (back from p − 1), counted
// in SCANCNT; true, with p on the word, at the first word found accepts.
template <typename F>
bool scan_forward_n(uint8_t& p, unsigned n, F found) {
  for (SCANCNT = 0, p = nx(p); p <= EOS && SCANCNT < n; p = nx(p)) {
    ++SCANCNT;
    if (found(p)) return true;
  }
  return false;
}
template <typename F>
bool scan_back_n(uint8_t& p, unsigned n, F found) {
  for (SCANCNT = 0, p = pv(p); p >= FW && p != 0 && SCANCNT < n; p = pv(p)) {
    ++SCANCNT;
    if (found(p)) return true;
  }
  return false;
}

// A skip link (B100, B142) followed by a backward scan: used only when it
// names a word before p.
inline uint8_t link_back(uint8_t p, unsigned byte) {
  uint8_t to = A(p)[byte];
  return to != 0 && to < p ? to : 0;
}

// Every word from first up to the one before end gets the clause number.
inline void number_words(uint8_t first, uint8_t end, uint8_t number) {
  for (uint8_t p = first; p >= FW && p < end && p <= EOS; p = nx(p)) A(p)[B140] = number;
}

template <typename L>
bool label_at_least(L l, L exit) {
  return static_cast<int>(l) >= static_cast<int>(exit);
}

// The steps of the cases that start clauses and of those at commas,
// coordinators and unit ends (epass0_cases): the step of label l.
Label case_step(Label l);

}  // namespace pass0
