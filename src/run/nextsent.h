// The sentence reader: the next sentence of the run's input as a list of
// `llin_word` nodes in the temporary store, the input of idiom replacement
// and of the dictionary look-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// One word of the sentence's input list. The reader fills number, flags,
// word, word2 and codes; idiom replacement fills the idiom fields.
struct llin_word {
  llin_word* next;
  uint32_t number;       // the word's number in the sentence (8-bit value)
  uint8_t flags;         // LLIN_CAPITAL, LLIN_CAPITALS (0x20 alone: capitals)
  uint8_t flags2;        // second flag byte, 0 from the reader
  char* word;            // the text without case prefix
  char* word2;           // gloss text before a '|'; "" in modes 0, 2, 3; null in 1, 4
  char* codes;           // in-text codes that stood before the word, joined by blanks
  uint8_t idiom_position;
  uint8_t idiom_flags;
  void* idiom_entry;     // idiom entry copy of a head word, or null
};

inline constexpr uint8_t LLIN_CAPITAL = 0x10;   // written "C$"
inline constexpr uint8_t LLIN_CAPITALS = 0x30;  // written "CC$"
inline constexpr uint8_t LLIN_ALL_CAPS_BIT = 0x20;

// Word caps of a sentence: the stream reader of mode 0, and the others.
inline constexpr int LLIN_STREAM_WORDS = 120;
inline constexpr int LLIN_LINE_WORDS = 121;

// A text of the reader that grows as needed (the codes read since the last
// word, joined by blanks; a line). data is null or NUL-terminated.
struct llin_text {
  char* data;
  size_t length;
  size_t capacity;
};

// Reads the next sentence of in with the reader of input mode mode into
// *head; sets sentence_case. 1 when a sentence was read, 0 at the end.
int llin_next_sent(llin_word** head, FILE* in, int mode);
int next_sent_stream(llin_word** head, FILE* in);      // mode 0
int next_sent_line_mode1(llin_word** head, FILE* in);  // mode 1
int next_sent_line(llin_word** head, FILE* in);        // modes 2 and 3
int next_sent_mode4(llin_word** head, FILE* in);       // mode 4

// One blank-separated token of in (valid until the next call), or null at
// the end of the input. A final punctuation character is given back to the
// stream to be a token of its own.
const char* read_input_word(FILE* in);
// Sorts a token: 1 when it is no word, 0 when it is a word. A code that is
// carried to the next word is added to codes; *token may be pointed at
// another text ("$L" becomes "$$LN").
int nextsent_code(const char** token, llin_text* codes);
// Fills node from a token of the engine's text form (case prefixes).
void nextsent_word(llin_word* node, const char* token);
void list_append(llin_word** head, llin_word** tail, llin_word* node);
// The case state of a sentence: 0, 2 or 3.
int sentence_case_check(const llin_word* list);
// Forgets a token given back by read_input_word (start of a run).
void nextsent_reset();
