// The meaning-text printers and the accent routines of the inflection.
//
// A dictionary meaning is printed in two pieces around its inflected word:
// print_meaning_word writes the text up to the end of the inflectable word
// (the word number in the low nibble of the code's byte 14), the caller
// adds the ending, and print_meaning_rest writes what follows. ADDACCNT and
// drop_accent add or remove the apostrophe that marks a written accent in
// the word being printed, the text between the word start of the print
// area and the write pointer; they never move a character outside it.
// The inflection of nouns and adjectives themselves is not in this unit.
#include "spanish/inflect.h"

#include <cstring>

#include "globals.h"
#include "spanish/tf.h"
#include "typesdlu.h"

MeaningRest meaning_rest = {"", 0};
unsigned char kept_meaning_number = 0;

namespace {

bool is_separator(char c) { return c == ' ' || c == '-' || c == '/'; }
bool is_vowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

bool falling_diphthong(char first, char second) {
  static const char* const pairs[] = {"EI", "AI", "OI", "AU", "OU", "EU"};
  for (const char* p : pairs)
    if (p[0] == first && p[1] == second) return true;
  return false;
}

// True when the text from..last (inclusive) ends in the given letters.
bool ends_with(const char* from, const char* last, const char* letters) {
  size_t n = std::strlen(letters);
  if (static_cast<size_t>(last - from + 1) < n) return false;
  return std::strncmp(last - n + 1, letters, n) == 0;
}

bool word_area_ok() {
  return print_area && print_word_start >= print_area && print_ptr >= print_word_start &&
         print_ptr < print_area_end;
}

}  // namespace

void print_meaning_word(const DM* node) {
  meaning_rest = {"", 0};
  if (!node || !node->text) return;
  const char* text = node->text;
  unsigned n = (node->meaning_code >> 8) & 0x0F;
  size_t len = std::strlen(text), cut = len;
  for (size_t i = 0; i < len; ++i) {
    if (!is_separator(text[i])) continue;
    if (n <= 1) {
      cut = i;
      break;
    }
    --n;
  }
  TFwordn(text, static_cast<int>(cut));
  meaning_rest = {text + cut, len - cut};
}

void print_meaning_rest() {
  TFwordn(meaning_rest.text, static_cast<int>(meaning_rest.length));
  meaning_rest = {"", 0};
}

void infl_space() {
  if (word_area_ok() && print_ptr > print_word_start && (print_ptr[-1] == '-' || print_ptr[-1] == '/')) return;
  TFspace();
}

void save_meaning_number() { kept_meaning_number = A(CW)[B145]; }
void restore_meaning_number() { A(CW)[B145] = kept_meaning_number; }

void ADDACCNT() {
  if (!word_area_ok() || print_ptr == print_word_start) return;
  // Step 1: the last letter, before a trailing blank.
  char* last = print_ptr - 1;
  const bool trailing_blank = *last == ' ';
  if (trailing_blank) {
    if (last == print_word_start) return;
    --last;
  }
  // Step 2: the last word of the current word, and an accent already there.
  char* first = last;
  while (first > print_word_start && first[-1] != ' ') --first;
  if (std::memchr(first, '\'', static_cast<size_t>(last - first + 1))) return;
  // Steps 3 and 4: the vowel group that takes the mark.
  const unsigned wanted = (A(CW)[B46] & 0x80) ? 1 : 2;
  unsigned groups = 0;
  char* mark_after = nullptr;
  char* p = last;
  if (ends_with(first, last, "U!E")) {
    groups = 1;
    mark_after = last - 2;
    p = last - 3;
  } else if (ends_with(first, last, "IA") || ends_with(first, last, "IE") || ends_with(first, last, "UE")) {
    groups = 1;
    mark_after = last - 1;
    p = last - 2;
  }
  while (groups < wanted && p >= first) {
    if (!is_vowel(*p)) {
      --p;
      continue;
    }
    ++groups;
    if (p > first && falling_diphthong(p[-1], p[0])) {
      mark_after = p - 1;
      p -= 2;
    } else {
      mark_after = p;
      --p;
    }
  }
  // A word of one vowel group (not an infinitive) is left unchanged.
  if (groups < wanted || !mark_after) return;
  // Step 5: the letters after the mark move one place right.
  if (!tf_room(1)) return;
  char* from = mark_after + 1;
  std::memmove(from + 1, from, static_cast<size_t>(last - from + 1));
  *from = '\'';
  // After a trailing blank the moved letters take the blank's place and the
  // old terminator stays: the write pointer then stands one past it, and a
  // caller that goes on writing first moves back one character.
  ++print_ptr;
  *print_ptr = '\0';
}

void drop_accent() {
  if (!word_area_ok()) return;
  for (char* p = print_ptr - 1; p > print_word_start; --p) {
    if (*p != '\'') continue;
    std::memmove(p, p + 1, static_cast<size_t>(print_ptr - p));  // with the terminator
    --print_ptr;
    return;
  }
}

int ADJSYN() {
  ADJINSW = 0;
  if (DMADJ && DMADJ->text) TFword(DMADJ->text);
  return 0;
}
