// Small word tests and scans that the lexical routines of pass 4 share: the
// bounds of the sentence, the clause-start scan, the walks along the
// coordination chains and the verb tense by B3. Internal to src/english.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "dictionary/sget.h"
#include "globals.h"
#include "types.h"

namespace lex4 {

// A word of the sentence (FW to EOS): word zero, the end pseudo-word and a
// pointer 255 name none.
inline bool in_sentence(unsigned w) { return w >= FW && w <= EOS; }
// Byte n of w when w is a sentence word, else 0: a link that names no word
// reads as "nothing there".
inline uint8_t byte_of(unsigned w, unsigned n) { return in_sentence(w) ? A(w)[n] : 0; }
inline uint8_t pos_of(unsigned w) { return byte_of(w, POS); }
inline bool text_is(unsigned w, std::string_view t) { return in_sentence(w) && word_is(w, t); }
inline bool text_begins(unsigned w, std::string_view t) {
  return in_sentence(w) && word_begins(w, t);
}
// The text of sentence word w is one of texts / begins with one of them.
inline bool text_one_of(unsigned w, std::initializer_list<std::string_view> texts) {
  for (std::string_view t : texts)
    if (text_is(w, t)) return true;
  return false;
}
inline bool begins_one_of(unsigned w, std::initializer_list<std::string_view> texts) {
  for (std::string_view t : texts)
    if (text_begins(w, t)) return true;
  return false;
}
inline bool is_clsbj(unsigned w) { return byte_of(w, B34) & B34_CLSBJ; }
inline bool has_cn(unsigned w) { return byte_of(w, B12) & B12_CN; }
inline bool is_verb(unsigned w) { return byte_of(w, B12) & B12_CVB; }
inline bool is_passive(unsigned w) { return byte_of(w, B3) & B3_PSV; }
inline bool is_clause_end(unsigned w) { return in_sentence(w) ? A(w)[B51] == B51_SSU : true; }

inline uint8_t u8(unsigned w) { return static_cast<uint8_t>(w); }

// The clause-start scan from x: at a word with B142 jump back to the word
// it names (over an embedded part; the word jumped to is not tested), else
// one word back, stopping before FW, at a clause end (B51 0xFF), at a word
// with B99 (the start of an embedded part) or, with part_end, at the last
// word of one (B51 0xF7). Returns the boundary word (FW - 1 when the clause
// begins at FW); the clause begins after it. SCANCNT counts the steps.
unsigned clause_start_scan(unsigned x, bool part_end = false);

// The last word of the B48 chain from w (w itself without a previous
// conjunct).
unsigned first_conjunct(unsigned w);
// Calls f(x) for w and each earlier conjunct along B48.
template <typename F>
void each_earlier_conjunct(unsigned w, F f) {
  WalkLimit limit{"previous conjuncts"};
  for (unsigned x = w; in_sentence(x) && limit.step(); x = A(x)[B48]) f(x);
}

// Past by a verb's form: PA, or PR together with PRFCT.
inline bool past_form(unsigned v) {
  uint8_t f = byte_of(v, B3);
  return (f & B3_PA) || (f & (B3_PR | B3_PRFCT)) == (B3_PR | B3_PRFCT);
}

}  // namespace lex4
