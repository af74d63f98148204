// The cases of pass 1 that live in epass1_cases: adverbs, prepositions,
// separators (conjunctions, punctuation, relatives, markers) and numbers
// (dates, TO, signs and symbols). Each runs its steps from its entry and
// returns the walk's label to go on at (the next word, or a step of the
// noun-phrase cases). Internal to src/english.
#pragma once

#include "english/epass1.h"

namespace pass1 {

// CW is an adverb (POS 0x30, 0x34).
Label ADVERB();
// CW is a preposition (POS 0x50).
Label PREPOSITION();
// CW is a separator: POS 0x5C, 0x60, 0x64, 0x68, 0x6C, 0x7C, 0x80, 0xC0,
// 0xC4, 0xC8, 0xD0 or 0xE4.
Label SEPARATOR();
// CW is a number or date word (POS 0xA0, 0x2C), TO (0xA8), a sign (0xEC) or
// a symbol between words (0xF4).
Label NUMBER();

}  // namespace pass1
