// Homograph routine 20 (ehmrt020.cpp), declared in hmrtn.h with
// hm020_prev_noun_test: finite verb or past participle of an -ED form.
//
// Its own path flags and saved words. Each is 0 when the routine is called
// from outside (the pass or another routine, with SWA 1 too) and keeps its
// value through the routine's own restart after emrt101 answered 1. The
// path flags it shares with other routines (TRANSSW, CONJSW/CONJWP,
// ARTSCANSW, CMSW, CMCONJSW, THERESW) are in globals.h, pass 1's RPROSW and
// RPROWP in its English section. Per sentence, start value 0
// (sentence_state_reset()).
#pragma once

#include <cstdint>

namespace hm020 {

extern uint8_t CMNOUNSW;    // the comma scan of a coordinator met a noun group
extern uint8_t HDLISTSW;    // CW opens a numbered heading
extern uint8_t GISW;        // CW governs an infinitive but no object and infinitive
extern uint8_t SUBSTARTSW;  // a subordinating word opens the sentence or clause
extern uint8_t SUBSW;       // the left scan met a subordinating word
extern uint8_t AEFCOMMASW;  // the left clause scan met a comma
extern uint8_t RELSW;       // the forward search met a subordinating or relative word
extern uint8_t IFSW, IFWP;  // a subordinating word of the clause opener scan
extern uint8_t AEFDSW;      // a word of HMNUM 78 follows CW
extern uint8_t PARENSW;     // the forward search met an unmatched closing parenthesis
extern uint8_t PPLOOPSW, PPWP;  // the prepositional-phrase test went back once
extern uint8_t PPSCANSW;    // and extended its scan once
extern uint8_t VRBSEENSW, VRBWP;  // the comma scan met a finite verb or modal
extern uint8_t COMMAWP;     // the second comma to the left of CW

// Puts every flag above back to 0.
void clear_flags();

// Times one call may restart after emrt101 answered 1, and re-run its
// neighbour tests with new neighbours; past either the routine stops
// without a choice.
inline constexpr unsigned RESTART_LIMIT = 16;
inline constexpr unsigned RERUN_LIMIT = 256;

}  // namespace hm020

// The label names of the routine's steps ("S6a", "S80", "S98_5" ...), as the
// step hook reports them by number; "?" for a number outside the routine.
const char* hmrtn020_label(int label);
