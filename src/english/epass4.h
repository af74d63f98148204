// Pass 4: preposition attachment, semantic links, noun number and the
// lexical pass, over FW to EOS - 1. PRSP1729 first links -ING participles
// after a passive verb to its subject; the word walk attaches every
// preposition to the word that governs it (B24/B25 on the governor, B35 on
// the preposition, B53 0x01 when the governor does not govern it by its
// government bits) and gives every other word its semantic links and, for
// nouns, its target number; the lexical pass then runs the English lexical
// routines in their fixed order.
//
// Every switch of the pass is a one-byte global in namespace pass4,
// cleared by sentence_state_reset(); the attachment clears PASSIVESW and
// GIINFSW for each preposition, the walk SKIPSW at every word.
#pragma once

#include <cstdint>

#include "switches.h"

int epass4();

namespace pass4 {

#define PASS4_SWITCHES(X)                                                                    \
  X(B910)       /* government byte of the preposition at CW: 5, 9, 10 or 0 (TC its mask) */  \
  X(SKIPSW)     /* the candidate just found was rejected: go on further left */              \
  X(PASSIVESW)  /* CHECKSUB found a passive on the governor's infinitive chain */            \
  X(SUBJGOVSW)  /* ... whose subject governs the preposition */                              \
  X(REPPREPSW)  /* COMPR: the governor already has this preposition */                       \
  X(GIINFSW)    /* GIRTN moved WP to the governor's infinitive */                            \
  X(SPANSW)     /* pass4_span_test: the candidate is a span */                               \
  X(NOAGREESW)  /* pass4_agree_test: the participle does not fit its subject */              \
  X(REENTRYSW)  /* the semantic links: the word entered the modifier steps again */
PASS4_SWITCHES(SWITCH_DECLARE)

// The attachment of the preposition (or POS 0x6C word) at CW.
void pass4_attach();
// The semantic links of the word at CW, not a preposition.
void pass4_semantic_links();

// The tests of the attachment. Each works on CW (the preposition), WP (the
// governor candidate), B910 and TC, and leaves its result in its flag.
int SET2435();   // links CW and its conjuncts to WP and its conjuncts
int CHECKSUB();  // PASSIVESW, SUBJGOVSW; WP may become the passive's subject
int COMPR();     // REPPREPSW
int GIRTN();     // GIINFSW; WP may become its infinitive
int QUEST();     // 1 when it attached CW (a preposition of a question)
int pass4_span_test();        // SPANSW
int pass4_link_next_preps();  // prepositions inside a BETWEEN phrase
int PRSP1729();               // -ING participles after a passive verb
int pass4_agree_test();       // NOAGREESW
// Noun number and relative antecedents of the noun at CW.
int ANTECED();
int AMBNO();
int pass4_find_lmod();  // WB right to the next left modifier of WP

// The lexical pass that ends the pass.
void pass4_lexical_pass();

// The name of a label of the attachment (its steps AT1 to AT12, ACT3 the
// branch on the government byte, the fall-backs and the governor check).
const char* at_label_name(int label);

void reset_state();

}  // namespace pass4
