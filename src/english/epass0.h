// Pass 0: clause segmentation of the sentence (clause numbers in B140,
// clause-unit ends in B51, embedded parts linked through B141/B142 and
// B99/B100), with the scans that its cases share.
//
// The registers and switches below are pass 0's own; those that later passes
// read too (ENTERSW, CWSAVE, PARENSW) are in the English analysis section of
// globals.h. All are one byte. epass0 clears its switches at its start;
// sentence_state_reset() clears them all except ML, which keeps its value
// from one sentence to the next (0xF1 when the library is loaded).
#pragma once

#include <cstdint>

#include "steps.h"
#include "switches.h"

namespace pass0 {

// ---- clause-number registers ----
inline constexpr uint8_t ML_START = 0xF1;  // the first main clause unit's number
// The current main clause unit's number (0xF1, 0xF2 ...): it goes on from
// sentence to sentence, and starts at ML_START with each run.
extern uint8_t ML;
// Every other switch of the pass, in one list; all start at 0 with each
// sentence (reset_state).
#define PASS0_SWITCHES(X)                                                                   \
  X(CL)             /* the number stored into the current word at NEXT */                   \
  X(EL)             /* the enclosing clause to return to after a part */                    \
  X(ELSAVE)         /* the outer EL while a second part is open inside a part */            \
  /* ---- switches of the driver ---- */                                                    \
  X(SSUSW)          /* the word before ended a clause unit during a scan */                 \
  X(MAINSW)         /* the current unit's main clause has begun */                          \
  X(EMBSW)          /* a part is linked and its outer clause is still to resume */          \
  X(EMB2SW)         /* a second part was linked inside the first */                         \
  X(PENDSW)         /* a part found by SUB26 waits until the loop passes PENDEND */         \
  X(PENDSTART)      /* ... its first word */                                                \
  X(PENDEND)        /* ... its last word */                                                 \
  X(VBBEFORESW)     /* SUB26 found the enclosing clause's verb before the part */           \
  X(DASHSW)         /* a POS 0xC0 word was directly followed by an opener */                \
  X(INVSW)          /* an inverted clause opened by "SH..." is being scanned */             \
  X(REOPENSW)       /* an outer opener is to run again after an inner one */                \
  X(REOPEN2SW)      /* the outer opener is running again */                                 \
  X(REOPENWORD)     /* the inner opener after which it runs again */                        \
  X(COMMACOORDSW)   /* a coordinator was directly followed by a comma */                    \
  X(SAYSW)          /* the comma case found a verb of saying */                             \
  X(NESTPARENSW)    /* the parenthesis scan met a parenthesis inside one */                 \
  /* ---- results of the scans ---- */                                                      \
  X(CLFOUNDSW)      /* the clause-end scan found the clause's verb (WP) */                  \
  X(CLENDSW)        /* the clause-end scan found the clause's last word (WC) */             \
  X(OPENENDSW)      /* the clause ends before a following opener */                         \
  X(NESTOPSW)       /* the clause-end scan met an opener of its own first */                \
  X(VBFOUNDSW)      /* pass0_verb_before found a verb (WD) */                               \
  X(CLVBSW)         /* ... and it takes a clause */                                         \
  X(CLVERB)         /* ... that verb */                                                     \
  X(SUBJSW)         /* pass0_subject_test: the verb has its own subject */                  \
  X(NEXTVBSW)       /* pass0_next_verb (and the coordination test): a further verb */       \
  X(NEXTPARTSW)     /* pass0_next_verb passed an opener */                                  \
  X(NEXTVBCALLSW)   /* the reduced-clause test called pass0_next_verb */                    \
  X(COORDSW)        /* pass0_coord_test: the separator joins members of one clause */       \
  /* ---- the coordination test ---- */                                                     \
  X(LISTSW)         /* a list goes on at LISTWORD (kept from call to call) */               \
  X(LISTWORD)       /* the list's later separator */                                        \
  X(LISTCOMMASW)    /* a comma stands just before the list's separator */                   \
  X(LATERVBSW)      /* a later finite verb stands after a comma or coordinator */           \
  X(LATERVB)        /* ... that verb */                                                     \
  X(PREPSW)         /* a preposition lies between the participle and the separator */       \
  X(SUBCONJSW)      /* the clause is opened by a subordinating conjunction */               \
  X(COORDWC)        /* WC and WD on entry, given back on return */                          \
  X(COORDWD)                                                                                \
  /* ---- saved words of the subject test ---- */                                           \
  X(SUBJVERB)       /* the verb whose subject is looked for */                              \
  X(SUBJKEEP)       /* the adjective or participle kept by the noun-phrase walk */          \
  /* ---- the clause-end scan (cleared on its entry, except LISTSW and LISTWORD) ---- */    \
  X(INNEROPSW)      /* an inner opener or subject pronoun met before the verb */            \
  X(VB2SW)          /* a further finite verb after the clause's verb ... */                 \
  X(VB2WORD)        /* ... that verb */                                                     \
  X(COORDSEENSW)    /* a coordinator met after the clause's verb */                         \
  X(VB2MISMATCHSW)  /* a verb after a coordinator does not agree with the one before CW */  \
  X(VB2COORD)       /* ... that coordinator */                                              \
  X(RELCOORDSW)     /* a relative follows a coordinator after the clause's verb */          \
  X(COMMAKEEP)      /* the comma to which the scan after it returns */                      \
  /* ---- saved words of the cases ---- */                                                  \
  X(CLSTART)        /* the start of the clause an opener opened */                          \
  X(OPENERKEEP)     /* the opener after a separator whose participle is tested */           \
  X(PARENWC)        /* the closing parenthesis while its clause is tested */                \
  X(REOPENLAST)     /* the last inner opener after which an outer one ran again */
PASS0_SWITCHES(SWITCH_DECLARE)
// Clears the switches of PASS0_SWITCHES (sentence_state_reset).
void reset_state();

// The labels of the driver and of its cases (steps named after their
// number in the case: REL4 is step 4 of the relative after a preposition).
#define PASS0_STEPS(X) PASS0_DRIVER(X) PASS0_CASES(X)
#define PASS0_EXITS(X) X(DONE)

// The labels of the driver's own steps.
#define PASS0_DRIVER(X)                                                                      \
  X(START)                                                                                   \
  X(HEADING1) X(HEADING2) X(HEADING3) X(HEADING4) X(HEADING5) X(HEADING6) X(HEADING7)        \
  X(HEADING8) X(HEADING9)                                                                    \
  X(WALK1) X(WALK2) X(WALK3) X(WALK4) X(WALK5) X(WALK6)                                      \
  X(NEXT) X(NEXT2) X(DISPATCH) X(FORMAT_MARKER)                                              \
  X(SS) X(SS4) X(SS5) X(SS6) X(SS10) X(SS12)

// The labels of the cases that the dispatch hands words to.
#define PASS0_CASES(X)                                                                       \
  /* openers */                                                                              \
  X(OPENER) X(MN15M) X(INV1) X(INV2) X(INV3) X(INV4)                                         \
  X(REL1) X(REL2) X(REL3) X(REL4) X(REL5) X(REL6) X(REL7) X(REL8)                            \
  X(GEN1) X(GEN2) X(GEN3) X(GEN4) X(GEN5) X(GEN6) X(SC2)                                     \
  X(RC1) X(RC2) X(RC2_LOOK) X(RC3) X(RC4) X(RC5) X(RC6) X(RC7) X(RC8) X(RC9) X(RC10)         \
  X(COMPLEMENT) X(CP1_TEST) X(CP2A) X(CP2C) X(CP3) X(CP4) X(CP5)                             \
  X(QUESTION) X(Q2)                                                                          \
  X(PARENTHESIS) X(PAREN2) X(PAREN3) X(PAREN4) X(PAREN5) X(PAREN6) X(MN7Y)                   \
  X(PAIRED_C0) X(PC2) X(PC3)                                                                 \
  /* commas, coordinators and unit ends */                                                   \
  X(COMMA) X(CM2) X(CM3) X(CM4) X(CM5) X(CM6) X(CM7) X(CM8) X(CM9) X(CM10) X(CM11) X(CM12)   \
  X(CM13) X(CM14) X(CM15)                                                                    \
  X(COORDINATOR) X(CD2) X(CD2_LOOK) X(CD3) X(CD4) X(CD5) X(CD6) X(CD6B) X(CD6C) X(CD6D)      \
  X(CD6E)                                                                                    \
  X(CC3F) X(CCOPEN) X(CCOPEN2) X(CCOPEN3) X(CCOPEN3A) X(CCOPEN4) X(CCOPEN5) X(CCOPEN6)       \
  X(CCOPEN7) X(CCOPEN7A) X(CCOPEN8) X(CCOPEN9) X(CCOPEN10) X(CCOPEN11)                       \
  X(CC9M) X(CC13M) X(ENDCL) X(CC21_B40) X(CC21) X(CC22)                                      \
  X(SENTENCE_ADVERB) X(SA2) X(SA3)

STEP_LABELS(Label, PASS0_STEPS, PASS0_EXITS)

}  // namespace pass0

// The pass: every record FW to EOS gets its clause number. Returns 0.
int epass0();

// The scans of pass 0: no arguments, results in the word pointers and the
// switches above; each returns 0.
// The clause-end scan from the opener at CW: CLFOUNDSW with the clause's
// finite verb in WP, CLENDSW with its last word in WC, OPENENDSW, NESTOPSW.
int pass0_clause_end();
int SUB26();
int pass0_link_part();
int pass0_verb_before();
int pass0_subject_test();
int pass0_next_verb();
int pass0_coord_test();
int pass0_clear_b145();
