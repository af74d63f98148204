// Building the analysis area from the sentence's readings: Rget fills one
// record per word and one per further reading, Initdict fills one record
// from one reading, and its steps (grammar codes, code pairs, semantic
// categories, clues, meanings) serve also the LS engine when a rule sets a
// meaning.
#pragma once

#include <cstdint>

#include "typesdlu.h"

// A word's blocking codes: at most ten, ended by SEM_BLOCK_LIST_END.
inline constexpr unsigned SEM_BLOCK_LIST_MAX = 10;
inline constexpr uint16_t SEM_BLOCK_LIST_END = 0xFFFF;

// Builds the analysis area from the sentence's chain of readings: the first
// reading of each word becomes the word's record, the further readings go to
// the homograph area (151 on, chained through B55); sets EOS, HMEND, word
// zero, the end pseudo-word, EOSSAVE and FWSAVE, and resets every record
// the sentence does not use. A word numbered 150 or more (its end
// pseudo-word would lie in the homograph area) is dropped with a trace.
// Result 0.
int Rget(MDL* chain);
// Fills record w (already reset by wipe_word) from reading m.
void Initdict(MDL* m, unsigned w);
// B194 and B101 from the reading's first meaning list, B106 := 3.
void Initdict2(MDL* m, unsigned w);
// With verbose tracing, one line describing the reading.
void mdl_dump(const MDL* m);

// The steps of Initdict.
void set_b_codes(const dic_bblock* block, unsigned w);
// ORs each (index, value) pair, up to the index 255, into the record byte
// the index names; a list beginning (0, 0) does nothing.
void set_c_codes(const uint8_t* codes, unsigned w);
// Gives the word a new category bitmap holding the categories of the
// (byte, mask) pairs, up to the byte 255, and their ancestors; a list
// beginning (0, 0) or 255 does nothing.
void semantics(const uint8_t* codes, unsigned w);
// Sets code and climbs its hierarchy (blocking: the word's blocking codes,
// ended by SEM_BLOCK_LIST_END, or null).
void postsem(uint32_t code, unsigned w, const uint16_t* blocking);
// B206 := the clue chain; B156 gains 0x40 when it has more than one node.
void set_e_block(ClueNode* clues, unsigned w);
// Marks from the word's text and input flags: an inner hyphen, markup, a
// final full stop.
void set_word_flags(unsigned w, uint8_t flags, uint8_t flags2);
// The meanings of the first topical glossary of the run that has any, or
// else those of the first meaning's glossary; the others are unlinked.
DM* trim_dm(DM* list);
