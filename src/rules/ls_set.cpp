// The meaning a matched LS rule gives each word of the match (called by
// ITRANS, word by word): whether the chosen node becomes the word's meaning,
// how the word is marked as the rule's, and the dictionary chain kept in
// B238 for a later cancellation of the set phrase. Choosing the node is the
// engine's (ls_lookup).
#include "rules/ls_set.h"

#include <cstring>

#include "dictionary/sget.h"
#include "globals.h"
#include "rules/ls_lookup.h"

namespace {

bool text_is(const DM* node, const char* literal) { return node && node->text && std::strcmp(node->text, literal) == 0; }

// Kind bytes below 0x40 with this bit carry a fixed text.
constexpr uint8_t KIND_FIXED_TEXT = 0x02;

// A match whose only nodes are "$$$": a word with a node of its own takes
// it and is not translated; a word of the match without one keeps the
// meaning it has.
void set_no_translation(unsigned v, DM* node, uint8_t letter) {
  if (!node) return;
  A(v)[B106] |= 0x08;
  ls_replace_dm(v, node);
  A(v)[B101] = letter;
}

}  // namespace

bool ls_claimed(unsigned v) {
  return (A(v)[B106] & (0x04 | 0x08 | B106_LS_MEANING)) || (A(v)[B53] & B53_SETTR);
}

void ls_set_meanings(unsigned v, DM* node, unsigned w, uint8_t flags, uint8_t letter, uint8_t single_meaning,
                     unsigned priority, uint8_t byte_changed, uint8_t outcome) {
  ls_set_meaning_number(v, node, single_meaning);
  if (priority >= 8 || (!byte_changed && outcome == LS_TC_MOVE)) {
    ls_set_meaning_if_unset(v, node, w, flags, letter);
  } else {
    ls_set_meaning(v, node, w, flags, letter);
  }
}

void ls_set_meaning_if_unset(unsigned v, DM* node, unsigned, uint8_t flags, uint8_t letter) {
  if (!(flags & LSF_REAL)) {
    if (flags & LSF_NO_TRANSLATION) set_no_translation(v, node, letter);
    return;
  }
  if (node && !text_is(node, "(NO MEANINGS)") && !ls_claimed(v)) {
    ls_replace_dm(v, node);
    A(v)[B106] |= 0x08;
    A(v)[B101] = letter;
  }
}

void ls_set_meaning(unsigned v, DM* node, unsigned w, uint8_t flags, uint8_t letter) {
  if (!(flags & LSF_REAL)) {
    if (flags & LSF_NO_TRANSLATION) {
      set_no_translation(v, node, letter);
    } else if (!(flags & (LSF_NO_MEANINGS | LSF_NODE)) && v == w) {
      A(v)[B91] &= static_cast<uint8_t>(~B91_SET_PHRASE);
    }
    return;
  }
  if (!node) {
    ls_clear_dm(v);
    A(v)[B53] |= B53_SETTR;
    ls_mark_meaning(v, w, letter);
  } else if (!text_is(node, "(NO MEANINGS)")) {
    ls_replace_dm(v, node);
    ls_mark_meaning(v, w, letter);
  }
}

void ls_mark_meaning(unsigned v, unsigned w, uint8_t letter) {
  A(v)[B101] = letter;
  if (v != w) {
    A(v)[B106] |= 0x10;
  } else {
    A(v)[B91] &= static_cast<uint8_t>(~B91_SET_PHRASE);
    A(v)[B106] |= 0x20;
  }
}

void ls_set_meaning_number(unsigned v, const DM* node, uint8_t single_meaning) {
  if (!single_meaning || !node) return;
  A(v)[B145] = static_cast<uint8_t>(node->number | 0x30);
}

void ls_clear_dm(unsigned v) {
  AA& r = A(v);
  // B238 keeps the dictionary's chain: a second replacement does not put
  // the first rule's meaning in its place.
  if (!(r[B152] & B152_RESTORE_DM)) r.B238 = r.B194;
  r[B152] |= B152_RESTORE_DM;
  Drop_smc(v);
  r.B194 = nullptr;
}

void ls_replace_dm(unsigned v, DM* node) {
  ls_clear_dm(v);
  if (!node) return;
  AA& r = A(v);
  r.B194 = node;
  Copy_dm_smc(v);
  uint8_t kind = dm_kind(node);
  if (kind < 0x40 && (kind & KIND_FIXED_TEXT)) {
    r[B53] |= B53_SETTR;
    Set_mn_dm(v, node);
  }
}
