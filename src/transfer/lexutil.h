// Helpers of the lexical routine family, so that the routines do not each
// re-invent them: following links, bounded walks along the conjunct and
// clause links, text tests, the bare A/DE mark of a preposition, fixed
// before- and after-texts, the number of B44.
//
// A word pointer at 255 (NO_WORD) names no word: reads through it give 0
// and writes through it are skipped. A link byte 0 names no word, and a
// link to a record outside the sentence (FW to EOS) is taken as absent.
#pragma once

#include <cstdint>
#include <string_view>

#include "types.h"

// ---- words and links -------------------------------------------------------

// A word of the sentence: FW to EOS.
bool lex_in_sentence(unsigned w);
// Byte n of w, 0 for a pointer that names no word.
uint8_t lex_get(unsigned w, unsigned n);
// B n of w |= bits / &= ~bits / := value, skipped for NO_WORD.
void lex_or(unsigned w, unsigned n, uint8_t bits);
void lex_clear(unsigned w, unsigned n, uint8_t bits);
void lex_put(unsigned w, unsigned n, uint8_t value);
// The word that link byte n of w names, or 0 when it names none.
uint8_t lex_link(unsigned w, unsigned n);
// Takes the word linked by byte n of w into the pointer: true when there is
// one, false (pointer unchanged) when the link is absent.
bool lex_take(uint8_t& pointer, unsigned w, unsigned n);
// The POS of w, 0 for a word outside the sentence.
uint8_t lex_pos(unsigned w);

// ---- bounded walks ---------------------------------------------------------

// Sets bits in byte n of first and of each earlier conjunct reached through
// B48, while that link is set and not lower than floor. first 0 or NO_WORD
// marks nothing.
void lex_mark_conjuncts(unsigned first, unsigned n, uint8_t bits, unsigned floor);
// The last word reached from w along link byte n (B48, B47, B16, B26, B30,
// B31, B118 ...), w itself when it has no such link; a word linked to itself
// ends the chain.
uint8_t lex_chain_end(unsigned w, unsigned n);

// The backward clause walk: from `from`, a word with a B142 link jumps to
// the word it names, any other steps back one word. The walk stops at the
// first word it tests that lies before FW, has B51 0xFF or has a B99 link;
// a word reached by a jump is tested only when test_jumped is set. Returns
// the stop (0 when the walk passed FW).
uint8_t lex_clause_back(unsigned from, bool test_jumped = false);
// The forward clause walk: from the word after `from`, the first word that
// has a B100 link or B51 0xFF; EOS + 1 when none before the end.
uint8_t lex_clause_forward(unsigned from);

// ---- texts -----------------------------------------------------------------

// The word text B251 compared byte by byte: true when it sorts at or after t.
bool lex_text_sorts_from(unsigned w, std::string_view t);
// word_is / word_begins / word_ends that fail for a word outside the sentence.
bool lex_text_is(unsigned w, std::string_view t);
bool lex_text_begins(unsigned w, std::string_view t);
bool lex_text_ends(unsigned w, std::string_view t);

// A fixed before-text (B218, B120) or after-text (B222, B124): a copy in the
// temporary store with its length byte, so that a later routine may shorten
// it in place.
void lex_set_before(unsigned w, const char* text);
void lex_set_after(unsigned w, const char* text);
// Join_str of text onto the before-text (after-text) of w in the given mode
// (0: text, blank, old; 2: old, blank, text), and the length byte B120
// (B124) := the length of the result, cut at 255 with a trace line when the
// text is longer (the text itself is kept whole).
void lex_join_before(unsigned w, const char* text, int mode);
void lex_join_after(unsigned w, const char* text, int mode);

// ---- marks -----------------------------------------------------------------

// The Spanish preposition that a bare mark asks the synthesis for.
enum class LexMark { A, DE };
// The empty meaning of a preposition printed only through its mark:
// Set_dm(w, 0, "$$$"), then SMC 0x0401 (A) or 0x0402 (DE), then B43 0x80
// (A) or 0x20 (DE).
void lex_bare_mark(unsigned w, LexMark mark);
// B44 made singular or plural, its gender kept.
void lex_set_number(unsigned w, bool plural);

// ---- verbs with an object and an infinitive -------------------------------

// The QUE clause of a verb with an object and an infinitive: WA := the
// object (B18) and WP := the infinitive (B21) of CW; when CW has both, SMC
// 0x0110 is set first when subjunctive is asked for, the clause builder runs
// and CW is traced with label. False (nothing done) when a link is missing;
// WA and WP are then as far as they were taken.
bool lex_que_clause(bool subjunctive, const char* label);
// The no-article mark B43 0x01 on the object (B18) of w, unless the object
// carries a definite or indefinite modifier (B34 MODDEF, MODINDF).
void lex_object_no_article(unsigned w);

// ---- the frame of a pair ---------------------------------------------------

// LXMNG of CW := v when v is not 0 (a decision that found a value; 0 leaves
// the number as it stands).
void lex_value(uint8_t v);
// The start of a transfer routine: runs its decision routine and returns
// LXMNG of CW; when that is not 0 and drop_smc is set, CW's SMC sets are
// dropped (B156 0x80 cleared).
uint8_t lex_decide(int (*decision)(), bool drop_smc);
// ---- clause walks by another jump link ---------------------------------------

// The backward clause walk of lex_clause_back, jumping through link byte
// jump (B142, B100 ...) instead of B142.
uint8_t lex_clause_back_by(unsigned from, unsigned jump, bool test_jumped = false);

// ---- a preposition turned into a bare mark -------------------------------------

// lex_bare_mark, then the main text cleared (Clr_mn) and B53 0x80 cleared,
// so that the synthesis prints the preposition only through its mark.
void lex_bare_prep(unsigned w, LexMark mark);
// lex_mark_conjuncts with a trace line (label, with the word) for each word
// marked.
void lex_mark_conjuncts_traced(unsigned first, unsigned n, uint8_t bits, unsigned floor, const char* label);
// The number bits of B44 (0x03) of `to` := those of `from`.
void lex_copy_number(unsigned to, unsigned from);
// The first conjunct of w: B48 followed while it is set and does not name
// the word it stands on; w itself when it has none.
uint8_t lex_first_conjunct(unsigned w);
