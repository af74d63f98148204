// Idiom replacement: applies the idiom dictionary to a sentence's word list
// before its words are looked up.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dlu.h"
#include "typesdlu.h"

// Error codes (through tmalloc_error).
inline constexpr int IDR_REPLACE_ERROR = 300, IDR_IDIOM_ERROR = 301, IDR_SEARCH_ERROR = 302;
// The passes, and the kinds of entry idrep_get finds.
inline constexpr int IDR_PASS_IDIOM = 1, IDR_PASS_REPLACE = 2;
inline constexpr int IDR_NONE = 0, IDR_IDIOM = 1, IDR_REPLACEMENT = 2;
// Idiom flags of the words of a replacement phrase; any nonzero value keeps
// replacement phrases from being tried at a word again.
inline constexpr uint8_t IDR_FIRST_NEW_WORD = 0x88, IDR_NEW_WORD = 0x08;
inline constexpr int IDR_MAX_WORDS = 6;  // words of the longest phrase

// The sentence step: the replacement pass, then the idiom pass, over the
// list at *head, renumbering after each. 1 when the passes ran, 0 when
// bypass is set or the set has no idiom dictionary.
int idrep_match(llin_word** head, dict_set* set);
// Tries one word, *link pointing to it, in pass IDR_PASS_IDIOM or
// IDR_PASS_REPLACE; *next := the word after the matched or inserted phrase,
// or after this word. 1 after a replacement, 2 after an idiom, else 0.
int idr_match_at(int pass, llin_word** link, llin_word** next, dict_desc* slot);
// The longest entry that starts at word: *kind IDR_REPLACEMENT (a text in
// *entry), IDR_IDIOM (an idr_entry in *entry) or IDR_NONE; *matched_len
// the length of its key without the prefix. 0 or an error code.
int idrep_get(llin_word* word, dict_desc* slot, void** entry, int* matched_len, int* kind);
// Searches the key of pass's prefix and the words from word on (at most
// six), one word fewer each time, until one is found.
int idr_lookup(int pass, llin_word* word, dict_desc* slot, dic_rec** rec, int* found);
// Applies an idiom of n words / a replacement phrase for n words at *link;
// *last := the phrase's last word.
int idr_join(llin_word** link, const idr_entry* entry, int n, llin_word** last);
int idr_pr(llin_word** link, const char* text, int n, llin_word** last);
// One new node per blank-separated word of text, into *out.
int mklist(llin_word** out, const char* text);
// The next word of *cursor (white space before it skipped) and its length;
// the cursor moves past it. Null at the end of the text.
const char* idr_getword(const char** cursor, size_t* length);
// The texts of the words of list, each followed by a blank.
char* sprint(const llin_word* list);
void idr_show(const llin_word* list);
int idr_count_words(const char* text);
void idr_renumber(llin_word* list);
// The first new word of a replacement takes the case flags and second
// flag byte of the first old word and the codes of the n old words.
void idr_copy_word(const llin_word* from, int n, llin_word* to);
