// Hand-made sentences for the tests of the homograph routines: a list of
// words in which "*" stands for CW, built with kt::AaBuilder.
//
//   struct W { const char* text; uint8_t pos; uint8_t bpq = 0; uint8_t b4 = 0;
//              void apply(AA& r) const { r[B4] = b4; } };
//   kt::AaBuilder b;
//   uint8_t cw = kt::hm_sentence(b, std::vector<W>{{"THE", 0x3C}, {"*", 0}},
//                                {"CAN", 0x08, 27, {0x10}});
//
// Each word gets its text, its POS and its BPQ (the POS when the BPQ is 0),
// then W::apply sets its further bytes. CW gets the text, POS (as BPQ too),
// HMNUM and further readings of HmCw. The end punctuation follows, a
// question mark of BPQ 0xCF when asked; the area is finished.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "aa_builder.h"
#include "types.h"

namespace kt {

// A word of such a sentence whose further bytes are given by number:
//   kt::HmWord{"DOGS", 0x10, 0, {{B4, B4_PLURAL}}}
struct HmWord {
  const char* text;  // "*" is CW
  uint8_t pos;
  uint8_t bpq = 0;
  std::vector<std::pair<unsigned, uint8_t>> bytes = {};
  void apply(AA& r) const {
    for (auto [b, v] : bytes) r[b] = v;
  }
};

struct HmCw {
  const char* text;
  uint8_t pos;
  uint8_t hm;
  std::vector<uint8_t> further;  // the POS of each further reading, in chain order
  bool question_mark = false;
};

template <typename W>
uint8_t hm_sentence(AaBuilder& b, const std::vector<W>& words, const HmCw& cw) {
  uint8_t at = 0;
  for (const W& w : words) {
    if (std::string_view(w.text) == "*") {
      at = b.word(cw.text, cw.pos, cw.pos);
      A(at)[HMNUM] = cw.hm;
      for (uint8_t p : cw.further) b.reading(at, p);
      continue;
    }
    w.apply(A(b.word(w.text, w.pos, w.bpq ? w.bpq : w.pos)));
  }
  if (cw.question_mark)
    b.word("?", 0xCC, BPQ_QUESTION);
  else
    b.word(".", 0xCC, 0xCC);
  b.finish();
  return at;
}

}  // namespace kt
