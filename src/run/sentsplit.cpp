// The sentence split.
//
// A pass (the heading test of the word initialisation) may end the sentence
// early after word w: EOS becomes w, the record after it is saved and turned
// into the end pseudo-word, and sentence_split tells the sentence loop that,
// once the first part is printed, the rest is to be moved to the front of
// the analysis area (sent_split_restore) and run through the passes and the
// printer again, without a new dictionary look-up. Records are copied
// whole, so texts, links and reading chains travel with them; links between
// words are not renumbered.
#include "run/sentsplit.h"

#include <cstring>

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"

namespace {

// Record i becomes the end pseudo-word, numbered n.
void make_end_word(unsigned i, unsigned n) {
  wipe_word(i);
  sent_renumber(i, n);
  AA& w = A(i);
  w[B53] |= 0x80;
  w[B51] = 0xFF;
}

}  // namespace

void sent_renumber(unsigned index, unsigned n) {
  AA& w = A(index);
  auto b = static_cast<uint8_t>(n);
  w[B0] = w[B59] = w[B192] = w[B193] = b;
}

int sent_end_word(unsigned w) {
  if (w < FW || w >= EOS) {
    dbg_printf("sent_end_word: no cut after word %02x (FW %02x, EOS %02x)\n", w, FW, EOS);
    return 0;
  }
  if (sentence_split) {
    // The rest of the earlier cut is still waiting; a second cut now would
    // lose it.
    dbg_printf("sent_end_word: sentence already cut after word %02x\n", split_point);
    return 0;
  }
  split_saved_eos = EOS;
  split_point = static_cast<uint8_t>(w);
  EOS = EOSSAVE = static_cast<uint8_t>(w);
  sentence_split = 1;
  unsigned r = w + 1;
  split_saved_record = A(r);
  make_end_word(r, A(r)[B0]);
  return 0;
}

int sent_split_restore() {
  if (split_point < FW || split_point >= split_saved_eos || split_saved_eos > AA_WORDS_MAX) {
    dbg_printf("sent_split_restore: no cut to restore (point %02x, end %02x)\n", split_point,
               split_saved_eos);
    return 0;
  }
  unsigned slot = FW;
  A(slot) = split_saved_record;
  sent_renumber(slot, slot);
  for (unsigned r = split_point + 2u; r <= split_saved_eos; ++r) {
    ++slot;
    A(slot) = A(r);
    sent_renumber(slot, slot);
  }
  unsigned old_end = split_saved_eos + 1u;
  EOS = EOSSAVE = static_cast<uint8_t>(slot);
  make_end_word(slot + 1, slot + 1);
  // The records the rest was moved out of are not left holding its words.
  for (unsigned r = slot + 2; r <= old_end && r <= AA_WORDS_MAX; ++r) wipe_word(r);
  split_point = split_saved_eos = 0;
  return 0;
}

void sent_split_reset() {
  sentence_split = 0;
  split_point = split_saved_eos = 0;
}
