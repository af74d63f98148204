// The meaning a matched LS rule gives each of its words: a rule of priority
// 0 to 7 overrides and claims the word, one of 8 to 15 only fills a word
// that no rule has claimed; "$$$" (not translated) and "(NO MEANINGS)" (no
// meaning from this rule) steer both. The dictionary chain is kept in B238
// so that a cancelled set phrase can have it back.
#pragma once

#include <cstdint>

#include "typesdlu.h"

// The entry from ITRANS for word v of a match headed by w.
void ls_set_meanings(unsigned v, DM* node, unsigned w, uint8_t flags, uint8_t letter, uint8_t single_meaning,
                     unsigned priority, uint8_t byte_changed, uint8_t outcome);
void ls_set_meaning_if_unset(unsigned v, DM* node, unsigned w, uint8_t flags, uint8_t letter);
void ls_set_meaning(unsigned v, DM* node, unsigned w, uint8_t flags, uint8_t letter);
// B101 := letter, and the word's part in the rule in B106.
void ls_mark_meaning(unsigned v, unsigned w, uint8_t letter);
// With the single-meaning flag: B145 := the node's meaning number | 0x30.
void ls_set_meaning_number(unsigned v, const DM* node, uint8_t single_meaning);
// The chain becomes node (B238 keeps the old one, B152 0x10, SMC sets
// rebuilt); a node of a fixed text also fixes the main text.
void ls_replace_dm(unsigned v, DM* node);
// As ls_replace_dm with an empty chain.
void ls_clear_dm(unsigned v);
// A word some rule has claimed: B106 0x04, 0x08, 0x10 or 0x20, or B53 0x80.
bool ls_claimed(unsigned v);
