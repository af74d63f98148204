// Proper-noun grouping: decides whether the word at CW begins a name of
// several words (a person's name with title, initials and particles, a list
// of authors after BY, a company name ending in a company word) and turns
// the words of the name into one group of proper-noun members (POS 0x10,
// BPQ 0x11, B105 0x10, chained by B118/B119) that the later passes treat as
// one noun and that are not translated word by word. Run by the homograph
// pass's proper-noun scan before its first walk; CW is never moved.
#pragma once

#include <cstdint>

#include "types.h"

// Result 0. Changes WA, WB, WD, WP, TC, SCANCNT, the switches below and the
// records of the group.
int propnoun();

// The switches of one propnoun call, all cleared at its entry:
extern uint8_t PNCAPSSW;  // an all-capitals word met in a run whose first word has an initial capital
extern uint8_t PNFORMSW;  // a name by its form: a particle, initials or an abbreviation met
extern uint8_t PNWORDSW;  // at least one capitalised word accepted
extern uint8_t PNLISTSW;  // a further name of a list; in a company group: do not link the next member
extern uint8_t PNYEARSW;  // a one-word name followed by a year in citation form
extern uint8_t PNGENDSW;  // the group takes its gender and number from its first word
// The comma or coordinating word before the next name of a list.
extern uint8_t PNCONJWP;
// The case pattern of the name (CW's B105 when the name analysis starts).
// TC holds it during the recognition; the marking reuses TC for the number
// and gender of each member, so a further name of a list takes the pattern
// back from here.
extern uint8_t PNCASE;
// The words that this call gave the particle mark B42 0x01, in order; they
// (and only they) lose the mark again whenever propnoun ends.
extern uint8_t PNPARTWP[AA_RECORDS];
extern unsigned PNPARTCOUNT;
