// A sentence built by hand in a fresh analysis area, for tests of the units
// that read or write the records after the look-up: each word gets its
// numbering bytes (B0, B59, B192, B193), its texts and its meanings as the
// test gives them. Creating one also sets the run settings that the printer
// reads back to their defaults. A sentence made while another exists takes
// over the analysis area and empties the temporary store.
#pragma once

#include <cstdint>
#include <string>

#include "globals.h"
#include "typesdlu.h"

namespace kt {

class HandSentence {
 public:
  HandSentence();
  ~HandSentence();
  HandSentence(const HandSentence&) = delete;
  HandSentence& operator=(const HandSentence&) = delete;

  // Appends word EOS + 1 with its source text (B251) and main text (B198),
  // and makes record EOS + 1 an empty end pseudo-word.
  AA& word(const char* source, const char* main = "");
  // Appends a meaning node with text and meaning code to word w's chain.
  DM* meaning(unsigned w, const char* text, uint32_t code = 0);
  // A copy of text in the temporary store.
  static char* text(const char* s);

 private:
  AA* table_;
  AA* saved_table_;
  bool owns_store_ = false;
};

}  // namespace kt
