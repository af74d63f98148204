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

namespace pass0 {

// ---- clause-number registers ----
inline constexpr uint8_t ML_START = 0xF1;  // the first main clause unit's number
extern uint8_t CL;      // the number stored into the current word at NEXT
extern uint8_t ML;      // the current main clause unit's number (0xF1, 0xF2 ...)
extern uint8_t EL;      // the enclosing clause to return to after a part
extern uint8_t ELSAVE;  // the outer EL while a second part is open inside a part

// ---- switches of the driver ----
extern uint8_t SSUSW;        // the word before ended a clause unit during a scan
extern uint8_t MAINSW;       // the current unit's main clause has begun
extern uint8_t EMBSW;        // a part is linked and its outer clause is still to resume
extern uint8_t EMB2SW;       // a second part was linked inside the first
extern uint8_t PENDSW;       // a part found by SUB26 waits until the loop passes PENDEND
extern uint8_t PENDSTART;    // ... its first word
extern uint8_t PENDEND;      // ... its last word
extern uint8_t VBBEFORESW;   // SUB26 found the enclosing clause's verb before the part
extern uint8_t DASHSW;       // a POS 0xC0 word was directly followed by an opener
extern uint8_t INVSW;        // an inverted clause opened by "SH..." is being scanned
extern uint8_t REOPENSW;     // an outer opener is to run again after an inner one
extern uint8_t REOPEN2SW;    // the outer opener is running again
extern uint8_t REOPENWORD;   // the inner opener after which it runs again
extern uint8_t COMMACOORDSW; // a coordinator was directly followed by a comma
extern uint8_t SAYSW;        // the comma case found a verb of saying
extern uint8_t NESTPARENSW;  // the parenthesis scan met a parenthesis inside one

// ---- results of the scans ----
extern uint8_t CLFOUNDSW;     // the clause-end scan found the clause's verb (WP)
extern uint8_t CLENDSW;       // the clause-end scan found the clause's last word (WC)
extern uint8_t OPENENDSW;     // the clause ends before a following opener
extern uint8_t NESTOPSW;      // the clause-end scan met an opener of its own first
extern uint8_t VBFOUNDSW;     // pass0_verb_before found a verb (WD)
extern uint8_t CLVBSW;        // ... and it takes a clause
extern uint8_t CLVERB;        // ... that verb
extern uint8_t SUBJSW;        // pass0_subject_test: the verb has its own subject
extern uint8_t NEXTVBSW;      // pass0_next_verb (and the coordination test): a further verb
extern uint8_t NEXTPARTSW;    // pass0_next_verb passed an opener
extern uint8_t NEXTVBCALLSW;  // the reduced-clause test called pass0_next_verb
extern uint8_t COORDSW;       // pass0_coord_test: the separator joins members of one clause

// ---- the coordination test ----
extern uint8_t LISTSW;       // a list goes on at LISTWORD (kept from call to call)
extern uint8_t LISTWORD;     // the list's later separator
extern uint8_t LISTCOMMASW;  // a comma stands just before the list's separator
extern uint8_t LATERVBSW;    // a later finite verb stands after a comma or coordinator
extern uint8_t LATERVB;      // ... that verb
extern uint8_t PREPSW;       // a preposition lies between the participle and the separator
extern uint8_t SUBCONJSW;    // the clause is opened by a subordinating conjunction
extern uint8_t COORDWC;      // WC and WD on entry, given back on return
extern uint8_t COORDWD;

// ---- saved words of the subject test ----
extern uint8_t SUBJVERB;  // the verb whose subject is looked for
extern uint8_t SUBJKEEP;  // the adjective or participle kept by the noun-phrase walk

// The labels of the driver. The cases that start clauses, and those at
// commas, coordinators and unit ends, are entered by their labels; until they
// are built each of them goes on at NEXT.
enum class Label {
  START,
  HEADING1, HEADING2, HEADING3, HEADING4, HEADING5, HEADING6, HEADING7, HEADING8, HEADING9,
  WALK1, WALK2, WALK3, WALK4, WALK5, WALK6,
  NEXT, NEXT2, DISPATCH, FORMAT_MARKER,
  SS, SS4, SS5, SS6, SS10, SS12,
  // the cases entered from the dispatch and the start of the walk
  OPENER, MN15M, QUESTION, COMPLEMENT, PARENTHESIS, PAIRED_C0,
  COORDINATOR, COMMA, SENTENCE_ADVERB, ENDCL, CC21, CC21_B40,
  DONE,
};

}  // namespace pass0

// The pass: every record FW to EOS gets its clause number. Returns 0.
int epass0();

// The scans of pass 0: no arguments, results in the word pointers and the
// switches above; each returns 0.
int SUB26();
int pass0_link_part();
int pass0_verb_before();
int pass0_subject_test();
int pass0_next_verb();
int pass0_coord_test();
int pass0_clear_b145();
