// The tables of the noun and adjective inflection: the plural ending of a
// noun by its plural class, the four forms of an adjective by its class,
// and the adjective classes whose short form stands before a masculine
// singular noun.
#pragma once

#include <cstdint>

// An ending: characters cut from the end of the word, then the text added
// (a leading '*' writes the last remaining letter once more).
struct InflEnding {
  uint8_t drop;
  const char* text;
};

inline constexpr unsigned NOUN_PLURAL_CLASSES = 11;  // classes 0 to 10
inline constexpr unsigned ADJECTIVE_CLASSES = 20;    // classes 0 to 19

extern const InflEnding noun_plural_table[NOUN_PLURAL_CLASSES];

// The columns of an adjective row; the masculine singular is the dictionary
// form itself.
enum AdjColumn : unsigned { ADJ_FEM_SING = 0, ADJ_MASC_PLUR = 1, ADJ_FEM_PLUR = 2, ADJ_SHORT = 3 };
extern const InflEnding adjective_form_table[ADJECTIVE_CLASSES][4];

// Zero-ended.
extern const uint8_t short_form_classes[];
