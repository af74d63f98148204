// Homograph routine 3 (ehmrt003.cpp), declared in hmrtn.h: noun, finite
// verb or infinitive for the general noun-or-verb words. Its own switches,
// one byte each, cleared when a fresh call starts and kept when the routine
// runs again after emrt103 asked for it (per sentence, start value 0):
#pragma once

#include <cstdint>

extern uint8_t SGNOUNSW;   // the phrase scan was entered from a singular noun
extern uint8_t NPSW;       // the government test was entered for a noun phrase
extern uint8_t NOVERBSW;   // the right scan of the left scan found no verb
extern uint8_t CONJVBSW;   // the governing-word scan met a verb after a coordinator
extern uint8_t NOTCAUSSW;  // result of hm003_causative_test: 0 when the verb governs CW

// The causative test on the verb in WP: NOTCAUSSW := 0 when that verb
// (LET, HELP, MAKE, MADE, a HAVE form ...) governs CW as a causative, else
// 1. WP is kept. Result NOTCAUSSW.
int hm003_causative_test();

// The name of a label of HMRTN003 as the step hook reports it ("Row12",
// "TestHELP", "C8" ...).
const char* hmrtn003_label(int label);
// Calls of emrt103 in one call of HMRTN003 after which the routine stops
// asking (each answer 1 runs its tests again).
inline constexpr unsigned HMRTN003_REPEATS = 16;
