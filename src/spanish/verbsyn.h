// The conjugation of the verb CW into the print area: negation, clitic
// pronouns, the auxiliaries HABER, ESTAR and SER, the verb form from its
// stem and the ending table, participle agreement, the rest of the meaning,
// an adjective complement and further verbs of the meaning.
#pragma once

#include <cstdint>

struct DM;

// The switches of one conjugation; all 0 between calls of VERBSYN
// (sentence_state_reset() clears them too).
extern uint8_t AUX1SW, AUX2SW, CLITSW, NOFORMSW, NEXTVBSW;

// Conjugates CW by its form bytes B41, B42, B44 and B46; result 0.
int VERBSYN();
// The form slot (0 to 44) of the next form to print; moves AUX1SW and AUX2SW.
unsigned verb_slot_index();
// Prints the stem of the auxiliary the switches call for; its class (52
// HABER, 50 ESTAR, 69 SER).
unsigned VERBAUX();
// Prints the stem of the first node of the verb's stem chain that has a
// form in slot ndx and returns its class; sets NOFORMSW when none has.
unsigned VERBCLASS(unsigned ndx);
// Prints the ending of class cls in slot ndx and a blank.
void VERBEND(unsigned cls, unsigned ndx);
// Places the clitic pronouns: once before the verb form, once after it.
void VERBCLIT();
// Makes the participle just printed agree with B44.
void PARTAGR();
// The adjective of the meaning that follows the verb (SMC 0x0308).
void verb_adj_complement();
// The first node of the next verb of the meaning (SMC 0x0301), or node.
DM* verb_next_part(DM* node);
// The node's stem chain when its class names a verb type, else the node.
DM* run_bstems(DM* node);
