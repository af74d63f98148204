// Hand-made sentences for the tests of the lexical routines of pass 4: the
// words with their parts of speech and BPQ, then the end punctuation.
//
//   kt::AaBuilder b;
//   kt::lex_sentence(b, {{"ALL", 0x24, ')'}, {"OF", 0x50}, {"THE", 0x3C}, {"BOYS", 0x10}});
#pragma once

#include <cstdint>
#include <vector>

#include "aa_builder.h"

namespace kt {

struct LexWord {
  const char* text;
  uint8_t pos;
  uint8_t bpq = 0;
};

// The words as records FW on, then "." (POS 0xCC) as EOS; finish() is done.
inline void lex_sentence(AaBuilder& b, const std::vector<LexWord>& words) {
  for (const LexWord& w : words) b.word(w.text, w.pos, w.bpq);
  b.word(".", 0xCC);
  b.finish();
}

}  // namespace kt
