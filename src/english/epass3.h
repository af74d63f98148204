// Pass 3: the predicate and the subject of each clause. LEXAARTN runs
// first; a question (end record BPQ 207) then has every word marked with
// QUEST; the clause loop walks the sentence clause by clause, ploop finds
// the clause's predicate and keeps the sentence marks of word zero, sloop
// its subject, and both are written into every word of the clause (B108,
// B111). QUEST stays only in the clauses that really are questions.
//
// Every switch of the pass is a one-byte global in namespace pass3 (pass 0
// has a PENDSW and a CLSTART of its own). epass3 clears QVERBSW and the
// carry-over flags of the subject search at its start, each clause QCLRSW,
// each ploop ASPREDSW, each sloop QCLAUSESW and PRONINVSW;
// sentence_state_reset() clears them all. The header marks in word zero
// (B35, B36, B45, B50) last across the sentences of a file.
#pragma once

#include <cstdint>

#include "switches.h"

int epass3();
// The predicate of the clause at pass3::CLSTART: its B108, ASPREDSW and the
// header marks. Result 0.
int ploop();
// The subject of the clause at pass3::CLSTART, right after ploop: its B111,
// with the repairs the subject shows. Result 0.
int sloop();
// After the clause loop: a verb joined to the verb of a clause that follows
// an imperative, in the imperative's form, becomes the imperative's
// conjunct (SELECT THE FILES THAT YOU WANT AND PRESS THE BUTTON).
int coordinate_after_clauses();

namespace pass3 {

// Every switch of the pass in one list: the clause loop's first.
#define PASS3_SWITCHES(X)                                                                                  \
  X(CLSTART)                    /* first word of the clause being processed */                             \
  X(CLEND)                      /* last word of the clause's first stretch */                              \
  X(QVERBSW)                    /* some word already carried QUEST before the pass marked the question */  \
  X(QVERB)                      /* the last such word */                                                   \
  X(QCLRSW)                     /* QUEST is cleared on every word of the current clause */                 \
  X(ASPREDSW)                   /* the clause's predicate is introduced by AS (ploop, read by sloop) */    \
  /* The subject search. QCLAUSESW and PRONINVSW are cleared by every sloop; */                            \
  /* the others carry from clause to clause and are cleared when the pass */                               \
  /* starts. */                                                                                            \
  X(QCLAUSESW)                  /* the clause holds the question verb: the subject comes after it */       \
  X(PRONINVSW)                  /* a personal pronoun right after a BE or HAVE predicate */                \
  X(PENDSW) X(PENDWORD)         /* a time expression before the predicate, held as fall-back */            \
  X(THEREPSW) X(THEREWORD)      /* a THERE before the predicate after a name and a comma */                \
  X(THEREBESW)                  /* THERE before a BE predicate: no fall-back on a pending word */          \
  X(IMPCHKSW)                   /* the imperative test runs when the right search finds nothing */         \
  X(OBJ2SW)                     /* a relative word became a second object: the noun scan goes on */        \
  /* The words one sloop works with (set by each sloop before they are read): */                           \
  /* the predicate P (CLSTART's B108, or the word that took its place), the */                             \
  /* scan start S0, the question verb QV of a question clause and the */                                   \
  /* pronoun PRONWORD that the predicate-first path found after P. */                                      \
  X(P) X(S0) X(QV) X(PRONWORD)
PASS3_SWITCHES(SWITCH_DECLARE)

// The name of a label of the subject search (steps SL1 to SL12 of the main
// search and the special paths it branches to).
const char* sl_label_name(int label);

// Clears every switch of the pass (sentence_state_reset).
void reset_state();

}  // namespace pass3
