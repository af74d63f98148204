/*
 * Builds a sentence in an analysis area of its own, which stands in for the engine's until the
 * destructor puts the earlier one back. Sentences that overlap must therefore end in reverse
 * order, or aa_table would be left on a deleted area. word() keeps EOS, EOSSAVE and the end
 * pseudo-word up to date, so no closing call is needed.
 */
#include "hand_sentence.h"

#include "tmalloc.h"

namespace kt {
namespace {
void clear_record(unsigned i) {
  A(i) = AA{};
  AA& w = A(i);
  w.B198 = w.B218 = w.B222 = w.B251 = w.B255 = HandSentence::text("");
  w[B0] = w[B59] = w[B192] = w[B193] = static_cast<uint8_t>(i);
}
}  // namespace

HandSentence::HandSentence() : table_(new AA[AA_RECORDS]()), saved_table_(aa_table) {
  aa_table = table_;
  if (tmalloc_ready()) {
    tmalloc_reset();
  } else {
    tmalloc_init(1u << 20);
    // Only a store created here is released by the destructor; one found ready belongs to someone
    // else.
    owns_store_ = true;
  }
  FW = 1;
  EOS = 0;
  HMEND = 150;
  source_language = 'E';
  sentence_case = 0;
  gloss_output = 0;
  no_wrap = 0;
  nfw_marker = nullptr;
  interactive_mode = 0;
  debug_options = 0;
  sentence_split = 0;
  TC = 0;
  clear_record(0);
  // With EOS at 0, record 1 is the end pseudo-word. Records further on are zeroed, with null
  // texts, until word() reaches them.
  clear_record(1);
}

HandSentence::~HandSentence() {
  aa_table = saved_table_;
  delete[] table_;
  if (owns_store_) tmalloc_release();
}

char* HandSentence::text(const char* s) { return tmalloc_strdup(s); }

AA& HandSentence::word(const char* source, const char* main) {
  unsigned i = EOS + 1u;
  clear_record(i);
  AA& w = A(i);
  w.B251 = text(source);
  w.B250 = static_cast<uint8_t>(std::string(source).size());
  w.B198 = text(main);
  EOS = static_cast<uint8_t>(i);
  EOSSAVE = EOS;
  // The old end record has become the word, so a new end is made behind it.
  clear_record(i + 1);
  A(i + 1)[B51] = 0xFF;
  return w;
}

DM* HandSentence::meaning(unsigned w, const char* s, uint32_t code) {
  auto* node = static_cast<DM*>(tmalloc(sizeof(DM)));
  node->meaning_code = code;
  node->text = text(s);
  node->text_len = static_cast<uint8_t>(std::string(s).size());
  DM** link = &A(w).B194;
  while (*link) link = &(*link)->next;
  *link = node;
  return node;
}

}  // namespace kt
