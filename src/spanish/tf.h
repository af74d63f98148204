// The print area and the writers of Spanish target forms.
//
// The synthesis writes the Spanish text of every word of the sentence into
// one 3000-byte area (globals.h: print_area, print_area_end,
// print_word_start, print_ptr). The writers append at the write pointer and
// leave it on the NUL that ends the text so far; STPRADDR closes the word,
// pointing its main text B198 at it.
#pragma once

#include <cstddef>

// Takes the print area from the permanent store; the library's one-time load
// calls it with the analysis area. A second call keeps the area it has.
// 0, or 1 after a message to the host.
int tf_alloc_print_area();
// Gives the area back to the permanent store and forgets it.
void tf_release_print_area();

// Start of a sentence: word start := area start.
void tf_begin_sentence();
// Start of a word: write pointer := word start.
void tf_begin_word();
// For routines that write into the area directly: true when n more
// characters and the terminating NUL fit. When not, the word is marked as
// overflowing and its close reports the full area.
bool tf_room(size_t n);

// Appends text (null: nothing).
void TFword(const char* text);
// Appends the first n characters of text (none when n <= 0); the new write
// pointer.
char* TFwordn(const char* text, int n);
// Appends one blank; the new write pointer.
char* TFspace();
// Moves the write pointer back n characters (never before the current word)
// and appends text; a leading '*' first writes the last remaining character
// again. Null text: only cuts, and the result is null.
char* TFending(const char* text, int n);
// Closes the current word CW: B198 := its text in the area, B60 := its
// length. A full area is reported and ends the sentence.
void STPRADDR();
