// Pass 1: dependency linking of the sentence's words. The walk goes from
// EOS back to FW; words that still wait for a partner wait in thirteen
// pending-word slots, and each case links the current word with the words
// on its right (link bytes B16 to B33, B118/B119, B12 word functions, the
// embedded-part links of reduced relative clauses).
//
// Every switch, slot and saved word of the pass is a one-byte global in
// namespace pass1 (some names, LISTSW, CONJSW, are other passes' different
// bytes). epass1 clears them at its start; sentence_state_reset() clears
// them all, except the two dump counters, which last from the library's
// load. The RPR slot is RPROSW/RPROWP of globals.h (the homograph routines
// read it too).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "steps.h"
#include "switches.h"

namespace pass1 {

// A pending-word slot: switch (1 on, 0 off) and word. Clearing a slot
// clears only its switch; later steps read the word byte after the clear.
struct Slot {
  uint8_t sw, wd;
};

// The slots, in the order of the slot line (NOU is NSW/NP, RPR is
// RPROSW/RPROWP).
extern Slot ADJ;  // an adjective, article or number waiting for its noun
extern Slot ADV;  // an adverb waiting for the word it modifies
extern Slot AV2;  // the previous ADV word when a second adverb arrives
extern uint8_t NSW, NP;  // NOU: the head noun of the nearest noun phrase on the right
extern Slot NO2;  // a second noun put aside when NOU is given up
extern Slot PAP;  // a past participle waiting for its auxiliary or head
extern Slot PRP;  // an -ING form waiting for its auxiliary or head
extern Slot VRB;  // the finite verb of the current clause
extern Slot INF;  // an infinitive waiting for its governor
extern Slot IN2;  // an infinitive kept across a coordinating word
extern Slot PRE;  // a preposition that has no object yet
extern Slot PON;  // a possessive noun waiting for the noun it determines

// The other state of the pass.
#define PASS1_SWITCHES(X)                                                                          \
  X(PARTSW) X(PARTWD)              /* an embedded part was skipped; where the walk resumes */      \
  X(LISTSW) X(LISTWD)              /* a pending noun of BPQ 0x11-0x13 heads a comma list */        \
  X(ENUMSW) X(ENUMWD)              /* a comma not after I.E or E.G was met */                      \
  X(CLCOMSW)                       /* a comma or AND opened a participle or verb clause */         \
  X(QUOTSW) X(QUOTWD)              /* between a closing and an opening quotation mark */           \
  X(QNOUNSW)                       /* a quoted noun moved from NOU to NO2 */                       \
  X(SLSSW)                         /* result of pass1_sls_check */                                 \
  X(BETSW) X(BEMODSW)              /* result and input switch of pass1_be_test */                  \
  X(PVBSW) X(PVBWD)                /* a participle or -ING form turned out to be a verb */         \
  X(QSW) X(QWD)                    /* a question word closed a noun phrase */                      \
  X(BEPASW)                        /* set at a POS 0xC4 separator from the verb form before it */  \
  X(NUMAGRSW)                      /* the number-agreement test is to be made with WC */           \
  X(SLASHSW)                       /* the quantity scan met a "/" */                               \
  X(PPCHSW)                        /* case flag of the preposition case */                         \
  /* Pass 1a's switches, cleared when the pass starts. */                                          \
  X(BEINGSW) X(CONJSW) X(COMMASW)                                                                  \
  /* Results of pass1a_agr_search. */                                                              \
  X(AGRFOUND) X(AGRSTOP)                                                                           \
  /* Verb forms and their complements (pass 1a). */                                                \
  X(RETRYSW)                       /* pass1a_verb_compl started its object analysis again */       \
  X(LINKSW)                        /* pass1a_verb_compl took the BE or linking-verb path */
PASS1_SWITCHES(SWITCH_DECLARE)

// Call counters of the two dumps, from 0 when the library is loaded.
extern unsigned dump_after_count, dump_hex_count;

// The labels of the walk and of the cases. The cases of the adverbs,
// prepositions, separators and numbers are entered by their labels and go
// on at NEXT until they are built.
#define PASS1_STEPS(X)                                                                      \
  X(START) X(PROCESS) X(DISPATCH) X(NEXT) X(BUMP) X(SKIP_PART) X(END_WALK) X(CLOSE_NEXT)    \
  X(DROP_CLOSE_NEXT)                                                                        \
  /* cases entered from the dispatch and from the steps below */                            \
  X(VERB) X(MODAL) X(INFINITIVE) X(PARTICIPLE) X(BE) X(BE_HAVE) X(ADVERB) X(PREPOSITION)    \
  X(SEPARATOR) X(NUMBER)                                                                    \
  /* the noun */                                                                            \
  X(N1) X(N2) X(N3) X(N4) X(N5) X(N6) X(N7) X(N8) X(N9) X(N10) X(N11) X(N12) X(N13)         \
  X(N13Q) X(N14) X(N15) X(N16) X(N17) X(N18) X(N19) X(M1) X(M1T) X(M2) X(M3) X(M4) X(M5)    \
  X(M6) X(M7) X(M8) X(M9) X(M10) X(M11) X(M12) X(M13) X(M13A) X(M14) X(M15) X(M16) X(M17)   \
  X(M18) X(M19) X(M20) X(M21) X(M22) X(M23) X(R1) X(R2) X(R3) X(R4) X(R5) X(R5B) X(R5C)     \
  X(R6) X(R7) X(R8) X(R9) X(R10) X(R11) X(R12) X(R13) X(R14) X(R14B) X(R15) X(NOUN15M)      \
  X(NOUN15R) X(NOUN15S) X(NOUN15SF) X(NOUN15SM) X(NOUN15SN) X(R16) X(R17) X(R18) X(R19)     \
  X(R20)                                                                                    \
  /* adjectives, articles, determiners, pronouns */                                         \
  X(DET) X(A1) X(A2) X(A3) X(A4) X(A5) X(A6) X(A7) X(A8) X(A9) X(A9Q) X(A9E) X(A10) X(A11)  \
  X(A12) X(A13) X(A14) X(A15) X(A16) X(A17) X(A18) X(A18B) X(A18S) X(A18C) X(A19) X(A19B)   \
  X(A20) X(A21) X(A22) X(A23) X(A24) X(A25) X(A26) X(A27) X(A28) X(A29) X(A30) X(A30A)      \
  X(A31) X(A32) X(A33) X(P1) X(P2) X(P3) X(P4) X(P5)                                        \
  /* verbs and auxiliaries */                                                               \
  X(V_LINK) X(V_FIN) X(VB2) X(IF2) X(IF3) X(MD2) X(MD3) X(MD4) X(MD5) X(MD6) X(MD7) X(PT3)  \
  X(FOLD) X(AX2) X(AX3) X(AX3P) X(AX4) X(AX5) X(AX6) X(AX7) X(AX8) X(AX9) X(AX10) X(AX11)   \
  X(AX12) X(AX13) X(AX14) X(AX15) X(AX16) X(AX17) X(AX18) X(AX19) X(AX20)
#define PASS1_EXITS(X) X(DONE)

// The enum and label_name(Label), the name of a label ("N13", "NOUN15M") for
// traces and tests.
STEP_LABELS(Label, PASS1_STEPS, PASS1_EXITS)

// The state of the adverb, preposition, separator and number cases.
// The preposition case clears its flags when it starts; a sentence starts
// with all of them clear.
#define PASS1_CASE_SWITCHES(X)                                                            \
  X(PPSTOPSW)              /* stop after the left modifiers of a cut chain moved */       \
  X(PPVERBSW) X(PPVERBWD)  /* an earlier preposition lost its object and gets it back */  \
  X(PPCLSW)                /* the re-examination jumped over an embedded part */          \
  X(ADSAVESW) X(ADSAVE)    /* the first word of the AD chain being cut */
PASS1_CASE_SWITCHES(SWITCH_DECLARE)

// Clears PASS1_SWITCHES and PASS1_CASE_SWITCHES (sentence_state_reset; the
// slots and NSW/NP are cleared there with them).
void reset_state();

}  // namespace pass1

// The pass: links the words FW to EOS. Returns 0.
int epass1();
// Runs the walk from label first (CW and the slots as the caller left them)
// until the pass ends; epass1 is run_pass1(Label::START).
int run_pass1(pass1::Label first);

// Clears the switches of ADJ, ADV, AV2, NOU, PAP, PRP, NO2, VRB, INF and PON,
// and BEPASW.
void pass1_reset();
// pass1_reset, then IN2, LISTSW and PRE.
void pass1_reset_all();
// Set-phrase check of an adjective or determiner CW before the pending noun
// WA: SLSSW 1 when CW is in a set phrase; WA may move to the noun of CW's
// own phrase.
void pass1_sls_check();
// May a chain of preposition objects end at WA before the verb WB? BETSW.
void pass1_be_test();
// 1 when the first or the last character of text is a decimal digit.
int pass1_digit_edge(std::string_view text);

// The slot line (" WD=.." and the slots that are on) to the hex snapshot
// stream when it is open, else to standard output under verbose_trace.
void pass1_trace_state();
void pass1_print_state(FILE* stream);
// The record dump after the walk ("PASS1-AFTER001=" ...), through dbg_printf.
void pass1_dump_after();
// The abbreviated hex dump into the hex snapshot stream, when it is open.
void pass1_dump_hex();

// Pass 1a: CW closes the noun phrase: it becomes the pending noun and is
// attached to the pending word it belongs to.
void pass1a_np_attach();
// Pass 1a: how the participle or -ING form CW is used (verb, open
// participle with its RMOD head, adjective, noun). CW.B12 bit 0x80 on
// return: it ended as a noun.
void pass1a_verb_use();
// Pass 1a: the objects, predicates, infinitives and clause complements of
// the verb form CW, from the pending-word slots.
void pass1a_verb_compl();
// Pass 1a: the noun to the left that the semantic requirement (B133) of a
// verb form fits: AGRFOUND with the noun in WB, or AGRSTOP. ORs into TC.
void pass1a_agr_search();
