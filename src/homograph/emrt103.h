// The noun-or-verb sub-routine emrt103 (emrt103.cpp), declared in hmrtn.h.
#pragma once

#include <cstdint>

// Its own flags and stores: cleared at every entry (with TOSW, its TO
// flag), read by nothing else. Per sentence, start value 0
// (sentence_state_reset()).
namespace e103 {
extern uint8_t VERBFSW, FOUNDVERB;   // the left analysis found a verb, and which
extern uint8_t WCVERBSW;             // WC is a finite verb governing CW
extern uint8_t WCINFSW;              // WC is an infinitive governing CW
extern uint8_t VERBAFTERSW;          // the right scan met a verb right after CW
extern uint8_t R78SW;                // the right scan met a word of routine 78
extern uint8_t FOLLOWCONJSW;         // a coordinator follows CW
extern uint8_t FURTHERVERBSW;        // a further verb follows CW
extern uint8_t OPENERSW, OPENERWP;   // a clause opener before WC, and which
extern uint8_t OPENCLAUSESW;         // the final tests treat CW's clause as open
void clear_flags();
}  // namespace e103

// The label names of its steps ("A1", "R_SCAN", "F5" ...), as the step hook
// reports them by number; "?" for a number outside the routine.
const char* emrt103_label(int label);
