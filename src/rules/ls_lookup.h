// The LS look-up at one point of execution (0xCF C, 0xBF B, 0xAF A, 0x9F 9
// ... 0x3F 3; only the high nibble counts): every LS of the point is taken
// off its word, the rules are ordered by priority and weight, each is tried
// at every word of the sentence, and each match is applied (the words become
// a set phrase, take the codes of their pattern positions and the meanings
// the rule chooses).
//
// The walk over one rule's entries is ls_check; what a match does to a
// word's meaning is ls_set.
#pragma once

#include <cstdint>

#include "typesdlu.h"

void ls_lookup(uint8_t point);

// The points of execution, in the order the pass sequence reaches them.
inline constexpr uint8_t POE_C = 0xCF, POE_B = 0xBF, POE_A = 0xAF, POE_9 = 0x9F, POE_8 = 0x8F;
inline constexpr uint8_t POE_7 = 0x7F, POE_6 = 0x6F, POE_5 = 0x5F, POE_4 = 0x4F, POE_3 = 0x3F;

// ---- the engine's state (reset for every sentence by sentence_state_reset) ----

// The point being run (the high nibble of the argument), and the request to
// clear the word-state rows before the next rule is tried.
extern uint8_t ls_poe;
extern uint8_t ls_rebuild;

// A word's part in the rule being tried: one row per record index.
inline constexpr uint8_t LS_NOT_INVOLVED = 255;  // selector: the word has no part
inline constexpr uint8_t LS_NO_SELECTOR = 254;   // involved, no meaning chosen yet
inline constexpr uint8_t LS_ANY_MEANING = 15;    // the first numbered meaning
struct ls_word_row {
  uint8_t selector;  // LS_NOT_INVOLVED, LS_NO_SELECTOR, LS_ANY_MEANING or a meaning number
  wd_info* wd;       // the rule's entry of the word's pattern position
  uint8_t in_if;     // set inside an ".IF" part
  DM* dm;            // the meaning the match chose
  uint8_t marked;    // a marked word entry met the word
};
extern ls_word_row ls_word_state[256];

// What a rule's walk has done so far.
inline constexpr uint8_t LS_WORDS_ONLY = 1;  // outcome: only word entries ran
inline constexpr uint8_t LS_COMMAND = 2;     // a command entry ran
inline constexpr uint8_t LS_TC_MOVE = 8;     // a ".TC" reading move ran (stays once set)
// Meaning flags of a match.
inline constexpr uint8_t LSF_NODE = 1;            // some involved word has a meaning node
inline constexpr uint8_t LSF_NO_TRANSLATION = 2;  // a node text is "$$$"
inline constexpr uint8_t LSF_NO_MEANINGS = 4;     // a node text is "(NO MEANINGS)"
inline constexpr uint8_t LSF_REAL = 8;            // a node has a real meaning
// One byte action, for a cancellation to put back. Every entry of a rule
// logs at most one action, so the log never fills on a rule the dictionary
// can hold; the room beyond serves the class commands.
struct ls_undo {
  uint8_t word, byte, old;
};
inline constexpr unsigned LS_UNDO_MAX = 1024;
struct ls_match {
  ls_word_row* table;       // the word-state rows
  uint8_t direction;        // 1: a word entry steps CW right before its test
  uint8_t cw_moved;         // a command moved CW: the next word entry tests it in place
  uint8_t match;            // 1 while the rule holds
  uint8_t stop;             // ends the walk
  uint8_t inside_if;        // an ".IF" part is open
  uint8_t ifx;              // ... opened by ".IFX"
  uint8_t outcome;          // LS_WORDS_ONLY, LS_COMMAND, LS_TC_MOVE
  uint8_t byte_changed;     // a byte action ran
  uint8_t single_meaning;   // words get a detached copy of their node
  uint8_t word_count;       // word entries passed (the pattern positions)
  uint8_t meaning_flags;    // LSF_...
  uint8_t test_done;        // the entry just run was a test
  uint8_t negation;         // between ".BEGNEG" and ".ENDNEG"
  unsigned undo_count;
  ls_undo undo[LS_UNDO_MAX];
  uint8_t default_selector;     // LS_NO_SELECTOR until set
  const uint32_t* next_entry;   // the entry after the one being run, or null
  const uint8_t* z_block;       // the rule's Z strings, or null
};
extern ls_match ls_match_state;
// The CW saved by the open ".IF" part.
extern uint8_t ls_if_cw;

// ---- the engine ------------------------------------------------------------

// The rule's header facts.
inline uint8_t ls_priority(const ls_node* n) { return n->info.hdr ? (n->info.hdr->c4 >> 3) & 0x0F : 0; }
inline uint8_t ls_node_poe(const ls_node* n) { return n->info.hdr ? n->info.hdr->c6 & 0x0F : 0; }
inline uint8_t ls_ordinal(const ls_node* n) { return n->info.hdr ? n->info.hdr->c5 : 0; }

// Moves the rules of the point off the words FW to EOS into the 16
// priority lists heads[p] .. tails[p] (by weight, then first entry); a rule
// without entries, or one already listed, is dropped.
void ls_gather_poe(uint8_t point, ls_node* heads[16], ls_node* tails[16]);
// Tries the rules head .. tail at every word 1 to EOS, and applies each match.
void ls_run_priority(ls_node* head, ls_node* tail, unsigned priority, uint8_t point);
// Tries one rule at word w: 1 when it matched, with the outcome and the
// byte-changed flag; the word-state rows then hold the match.
int Ls_inner_match(const uint32_t* entries, const uint8_t* z_block, unsigned ordinal, unsigned own_index,
                   unsigned right_to_left, unsigned count, const ls_node* node, unsigned w, uint8_t* outcome,
                   uint8_t* byte_changed, unsigned priority);
// Applies a match of node headed by word w.
void ITRANS(unsigned w, const ls_node* node, ls_word_row* table, uint8_t outcome, uint8_t byte_changed);

// Word-state rows FW to EOS back to "not involved".
void ls_clear_scratch();
// Row w := selector and the inside-IF flag; raises ls_rebuild. w 255: nothing.
void ls_set_word_state(unsigned w, uint8_t selector, uint8_t in_if);
// Record to takes the LS number and the rules of record from.
void ls_copy_word_ls(unsigned to, unsigned from);
// 1 when node is on the priority list that starts at head.
int ls_in_list(const ls_node* node, const ls_node* head);
// With verbose tracing: the word's rules, one "LS expr " line each.
void ls_expressions_for(unsigned w);
void ls_print_expr(const ls_code* code);
// ".DOPM": CW's lexical routine (B56 & 0x7F) with the mode byte.
void ls_call_lexical(uint8_t mode);
// 1 when some node of the chain is "(NO MEANINGS)".
int ls_any_no_meanings(const DM* list);
// 1 when the chain is not empty and every node is "$$$".
int ls_all_no_translation(const DM* list);
// Runs a chain already ordered by priority (through next) as runs of equal
// priority.
void ls_run_groups(ls_node* chain, uint8_t point);
