// Question analysis: in a question, finds the word the question turns on
// (the inverted auxiliary or the question verb), marks it and links a
// stranded preposition and HOW. Run by the homograph driver between its
// two walks; leaves CW anywhere in the sentence.
//
// The question verb gets QUEST (B50 0x40) on all its readings and its index
// in word zero's B49 (the first question clause only); the inverted verb
// keeps or loses CVB (B12 0x10). The analysis reads POS, BPQ and HMNUM of
// the first homograph walk's readings; it never chooses a reading itself.
#pragma once

#include <cstdint>

#include "switches.h"

// Result 0. Changes CW, WA, WB, WC, WP, SCANCNT, ANDRES and the switches
// and slots below.
int equest();

// The verb routines, called by equest with CW on the inverted modal
// (POS 0x08), BE (POS 0x40) or HAVE (POS 0x54) and the clause's switches
// and QWORD set. Result 0.
int quest_aux();
int quest_be();
int quest_have();

// The shared operations of the question routines.
// Marks WP as the question verb (and the first adverb of a run of adverbs
// right before it).
void quest_mark_verb();
// From a question word or subordinating word at WP: WP to the verb of its
// inner clause; QNOVERBSW 1 when there is none to go on from.
void quest_find_verb();
// CW the verb, WA a limit: WC the subject's last word, QAGREESW.
void quest_after_verb();
// From WC: QSUBJSW, QSUBJWP, QSUBJSTEPSW, and WC moved.
void quest_subject_test();
// CW the verb, WC the subject's head: QAGREESW.
void quest_number_test();
// WHO/WHOM with a preposition at the sentence end: the preposition's B18
// names QWORD, QWORD's pronoun reading's B28 the preposition.
void quest_stranded_prep();

// ---- switches and slots ------------------------------------------------------
// One byte each. sentence_state_reset() clears them all; equest clears
// QDONESW at its start and the clause switches at each clause start, each
// verb routine its own slots on entry. QWORD and the routines' word slots
// are read only after the same run has set them.
#define EQUEST_SWITCHES(X)                                                                               \
  X(QDONESW)                 /* a question verb has been handled in this sentence */                     \
  X(QWH)                     /* the clause opens with a WH pronoun (BPQ 0x7C) */                         \
  X(QINV)                    /* the clause opens with an inversion (NOT.ONLY, a question adverb ...) */  \
  X(QOBJ)                    /* the WH pronoun is not the subject */                                     \
  X(QWHO)                    /* the WH pronoun is WHO */                                                 \
  X(QWHOM)                   /* the WH pronoun is WHOM */                                                \
  X(QWORD)                   /* the question word of the current clause */                               \
  X(QNOVERBSW)               /* quest_find_verb found no verb to go on from */                           \
  X(QSUBJSW)                 /* quest_subject_test found a subject */                                    \
  X(QSUBJWP)                 /* ... its head word */                                                     \
  X(QSUBJSTEPSW)             /* ... and stepped over at least one word */                                \
  X(QAGREESW)                /* the subject at WC fits the number of the verb at CW */                   \
  /* quest_have */                                                                                       \
  X(QHPREPSW) X(QHPREPWP)    /* a participle candidate followed by a preposition or THAN */              \
  X(QHCANDSW) X(QHCANDWP)    /* the first other participle candidate */                                  \
  X(QHCAND2SW) X(QHCAND2WP)  /* a later participle candidate (the last one seen) */                      \
  /* quest_aux */                                                                                        \
  X(QACANDSW) X(QACANDWP)    /* the first finite-verb candidate */                                       \
  X(QACAND2SW) X(QACAND2WP)  /* a later finite-verb candidate (the last one seen) */                     \
  X(QAPARTSW) X(QAPARTWP)    /* a candidate that is no finite verb */                                    \
  X(QACLRSW)                 /* take CVB from the modal when no candidate is found */                    \
  /* quest_be */                                                                                         \
  X(QBGERSW) X(QBGERWP)      /* an -ING word held as question word without CVB */                        \
  X(QBPARTSW) X(QBPARTWP)    /* a participle before an article, its verb with GOO or IOBJ */             \
  X(QBNADJSW) X(QBNADJWP)    /* a predicate noun or adjective of the third scan */                       \
  X(QBPREPSW) X(QBPREPWP)    /* a preposition met by the third scan */                                   \
  X(QBARTSW) X(QBARTWP)      /* an article after HAVE + participle of an inner clause */                 \
  X(QBFIRSTSW) X(QBFIRSTWP)  /* a verb candidate held for the end */                                     \
  X(QBSUBJWP)                /* the end of the subject before the -ING word */                           \
  X(QBCOMPLWP)               /* the head of the noun phrase after the -ING word */                       \
  X(QBINGWP) X(QBINGRD)      /* the -ING word under test and its -ING reading */
EQUEST_SWITCHES(SWITCH_DECLARE)

// The name of a label of equest, quest_have, quest_aux or quest_be as the
// step hook reports it (procedure name, label number); "" for another.
const char* quest_step_name(const char* procedure, int label);

// Puts every switch and slot above back to 0 (sentence_state_reset).
void equest_state_reset();
