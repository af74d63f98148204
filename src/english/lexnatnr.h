// LEXNATNR, the nationality words of pass 4's lexical pass (declared with
// the other lexical routines in lexpass4.h): its switches, for tests. Each is
// one byte, cleared at the start of every run and with the sentence.
#pragma once

#include <cstdint>

extern uint8_t NATCOORDSW;    // a later conjunct of CW is a nationality word
extern uint8_t NATMIXEDSW;    // CW has later conjuncts, none a nationality word
extern uint8_t NATOWNPREDSW;  // WP is CW's own predicate
extern uint8_t NATRELPREDSW;  // WP is the predicate of the relative clause
extern uint8_t NATARGSW;      // CW is the passive predicate's subject or the predicate's object
extern uint8_t NATAGENTSW;    // CW is the agent of the passive predicate
extern uint8_t NATHUMANSW;    // a sign of a human reading was seen
extern uint8_t NATPARTSW;     // CW is governed by OF after a pronoun of BPQ 0x29
extern uint8_t NATPREPSW;     // CW is governed by a preposition
extern uint8_t NATDEFSW;      // the modifier step met a definite modifier
extern uint8_t NATRELSUBJSW;  // the relative word is the subject of its clause
extern uint8_t NATRELOBJSW;   // the relative word is not the subject of its clause
extern uint8_t NATRELTRYSW;   // the open case sent the run to the governor test
extern uint8_t NATROUND2SW;   // the run went back to CW's own predicate
extern uint8_t NATRETRYSW;    // the agreement check has tried a second predicate
extern uint8_t NATPERSONSW;   // the person choice was made
extern uint8_t NATPEOPLESW;   // the people choice was made

// Clears the seventeen switches.
void lexnatnr_reset();

// The name of a label of LEXNATNR's steps, for the step hook of tests.
const char* lexnatnr_label(int label);
