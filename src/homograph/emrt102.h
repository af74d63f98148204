// The plural-noun sub-routine emrt102 (emrt102.cpp), declared in hmrtn.h.
#pragma once

#include <cstdint>

// Its own flags and stores: cleared at every entry, read by nothing else.
// Per sentence, start value 0 (sentence_state_reset()).
namespace e102 {
extern uint8_t PASSEDCONJSW;  // block M's left scan passed a coordinator
extern uint8_t THIRDSW;       // block D met a later third-person verb
extern uint8_t NOCOORDVSW;    // block N found no verb after the coordinator
extern uint8_t COORDVSW;      // block N found a coordinated verb
extern uint8_t FIRSTCOMMASW;  // block N turned aside at the first comma
extern uint8_t VERBAHEADSW;   // block C expects the verb to the right
extern uint8_t PASSEDVERBSW;  // block R passed a verb
extern uint8_t MARKWP;        // the word block M marked
void clear_flags();
}  // namespace e102

// The comma, article or noun where the left scan turned aside. emrt102's
// own; routine 25 does not read it. Per sentence, start value 0.
extern uint8_t WPKEEP;

// The label names of its steps ("A1", "K_SCAN", "R5" ...), as the step hook
// reports them by number; "?" for a number outside the routine.
const char* emrt102_label(int label);
