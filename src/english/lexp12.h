// The lexical routines that the dependency pass (pass 1) and the
// coordination pass (pass 2) run before they link a word: phrasal verbs
// (WAIT FOR, LOOK AT, MEET WITH), comparatives before THAN, FROM ... TO
// spans, COME AND + verb, and dates (MAY 5, 5 MAY, MAY 5, 1990 ...). Each
// takes CW from its caller, uses WA to WD and WP as scratch and acts only
// through the record bytes.
#pragma once

#include <cstdint>

// Once per sentence, before pass 1's word loop: the particle of WAIT FOR,
// LOOK AT and MEET WITH is folded into the verb, which becomes transitive.
// Leaves CW at EOS + 1. Result 0.
int LEXPVERB();
// CW = THAN (POS 0x6C): a comparative or LESS before THAN and a number,
// adjective, adverb or participle after it: both become adverbs. Result 0.
int LEXTHANR_PASS1();
// CW = a preposition TO, THRU or THROUGH without object: in a span X TO Y
// (FROM X TO Y) the preposition becomes a date-type separator (POS 0xC0,
// B40 0x80) and FROM a coordinator. Result 0.
int LEXTORTN_PASS1();
// CW = a coordinator (B40 0x80) right after COME, CAME, GO, WENT or GONE
// (the caller's test): COME AND SEE IT makes AND the infinitive marker and
// SEE the verb's infinitive. Result 0 with TC 0 when it did so, else 1
// with TC 1.
int LEXCOMGO();
// CW = a word of POS 0x2C or 0xA0: recognises a date and links and codes its
// words (B104: 1 MONTH DAY, 2 DAY MONTH, 3 and 4 the same with a year, 5
// MONTH YEAR). TC := the code, 0 for none. CW is set back to the entry word,
// except after the marking of a run of days, where it stays on the day next
// to the month. Result 0.
int LEXDATER();

// LEXTORTN_PASS1: set when CW is "TO" (rather than THRU or THROUGH).
extern uint8_t TORTNTOSW;

// The state of one LEXDATER call, cleared at its entry: the date code K,
// whether a year belongs to the date (Y) and whether several days run
// before it (R); the year, the month and the first day of a run; the entry
// word.
namespace lexdater {
extern uint8_t K, Y, R, Yw, M, Rw, entry;
}
