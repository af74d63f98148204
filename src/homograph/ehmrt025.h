// Homograph routine 25 (ehmrt025.cpp), declared in hmrtn.h: plural noun,
// finite verb or infinitive for the -S forms. Its own switches, one byte
// each, cleared at every entry of the second walk, the restart after emrt102
// included (per sentence, start value 0). The switches it shares with
// emrt102 are in globals.h.
#pragma once

#include <cstdint>

extern uint8_t SCANANDSW;    // hm025_scan_forward met a coordinator before a comma
extern uint8_t FWDCONJSW;    // the forward scan met a coordinator
extern uint8_t HM3SW;        // an open word of routine 3 or 25 after a noun or adverb
extern uint8_t HM3WP;        // and that word
extern uint8_t RELCOMMASW;   // a comma before the relative word of the subject scan
extern uint8_t FWDVERBSW;    // an open finite verb with a routine number
extern uint8_t PREPNOUNSW;   // a preposition within five words before WA
extern uint8_t TOVERBSW;     // a clause-opening verb after TO
extern uint8_t TOVERBWP;     // and that verb
extern uint8_t THEREWP;      // the word of routine 61 or 75 (with THERESW)
// Kept for a later step; no step reads it.
extern uint8_t HMWSAVE2;

// From the word after WP, WP moves right to the first finite verb, modal,
// subordinating or relative word (SCANANDSW 0), or past EOS, or to a comma
// after a coordinator (SCANANDSW 1). Result 0.
int hm025_scan_forward();

// The name of a label of HMRTN025 as the step hook reports it ("S13",
// "S40_6", "F41" ...).
const char* hmrtn025_label(int label);
// emrt102's answers of 1 in one call after which the routine stops, and
// the returns to the left scan of step 40 after which it stops.
inline constexpr unsigned HMRTN025_RESTARTS = 16;
inline constexpr unsigned HMRTN025_RETURNS = 64;
