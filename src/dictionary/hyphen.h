// Hyphenated words that the dictionaries do not hold as a whole: while the
// analysis area is built, such a word is rebuilt from its last known part,
// whose reading gives the word its grammar and meaning; the parts before it
// become the word's before-text and the unknown parts after it its
// after-text.
#pragma once

#include <cstdint>

#include "typesdlu.h"

// One part of a hyphenated word: its word node and its first reading (null
// when the look-up gave none).
struct hyphen_part {
  llin_word* word;
  MDL* mdl;
  hyphen_part* next;
};

// 1 when word w is a not-found word with a hyphen that is not a number and
// not a capitalised name (POS 0x10 with BPQ 19).
int hyphen_ok(unsigned w);
// Rebuilds word w from its parts; returns the reading from which Rget goes
// on (m itself when no part is known).
MDL* hyphen_grind(MDL* m, unsigned w);
// The parts of text between separators ('-', into *separator), numbered
// from 1, as sentence words; every part takes the all-capitals flags when
// case_bits has 0x01, the first part the capital flag when it has 0x02.
llin_word* hyphen_split(const char* text, char* separator, uint8_t case_bits);
// Sorts the parts by their readings: the last known part is the main part,
// every part before it goes to *before, the unknown parts after it to
// *after. 1 when some part is known.
int hyphen_classify(MDL* chain, llin_word* parts, hyphen_part** before, hyphen_part** main_part,
                    hyphen_part** after);
// 1 when a part counts as not known: no reading, a text of one character, a
// number, adverb or article, or a first meaning of the not-found glossary.
int hyphen_part_skip(MDL* m, const llin_word* word);
// The parts' texts joined by separator: each part's first meaning, or its
// own text, with its case prefix. A copy in the temporary store.
char* hyphen_part_meaning(const hyphen_part* list, char separator);
// ',' 19, '-' 16, '/' 17, '|' 18, any other 0.
uint8_t sep_code(char c);
void hyphen_show_list(const hyphen_part* list);
