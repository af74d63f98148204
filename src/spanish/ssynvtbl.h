// The conjugation table: the ending of every verb form by conjugation class
// and form slot.
#pragma once

#include <cstdint>

inline constexpr unsigned VERB_CLASSES = 80;  // rows 0 to 79
inline constexpr unsigned VERB_SLOTS = 45;    // form slots 0 to 44
// Form slots: the tenses of six persons each start at these slots.
inline constexpr unsigned SLOT_PRESENT = 0, SLOT_IMPERFECT = 6, SLOT_PRETERITE = 12, SLOT_FUTURE = 18;
inline constexpr unsigned SLOT_CONDITIONAL = 24, SLOT_SUBJUNCTIVE = 30, SLOT_IMPERFECT_SUBJUNCTIVE = 36;
inline constexpr unsigned SLOT_INFINITIVE = 42, SLOT_GERUND = 43, SLOT_PARTICIPLE = 44;

// The ending of class cls in slot (an empty text for the stem alone), or
// null when the class has no such form or cls or slot lie outside the table.
const char* verb_ending(unsigned cls, unsigned slot);
// The text row of class cls as the table keeps it, or null.
const char* verb_ending_row(unsigned cls);
// True when every row was read as written (the table tests check it).
bool verb_endings_complete();
