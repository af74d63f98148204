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
extern uint8_t PARTSW, PARTWD;    // an embedded part was skipped; where the walk resumes
extern uint8_t LISTSW, LISTWD;    // a pending noun of BPQ 0x11-0x13 heads a comma list
extern uint8_t ENUMSW, ENUMWD;    // a comma not after I.E or E.G was met
extern uint8_t CLCOMSW;           // a comma or AND opened a participle or verb clause
extern uint8_t QUOTSW, QUOTWD;    // between a closing and an opening quotation mark
extern uint8_t QNOUNSW;           // a quoted noun moved from NOU to NO2
extern uint8_t SLSSW;             // result of pass1_sls_check
extern uint8_t BETSW, BEMODSW;    // result and input switch of pass1_be_test
extern uint8_t PVBSW, PVBWD;      // a participle or -ING form turned out to be a verb
extern uint8_t QSW, QWD;          // a question word closed a noun phrase
extern uint8_t BEPASW;            // set at a POS 0xC4 separator from the verb form before it
extern uint8_t NUMAGRSW;          // the number-agreement test is to be made with WC
extern uint8_t SLASHSW;           // the quantity scan met a "/"
extern uint8_t PPCHSW;            // case flag of the preposition case
// Pass 1a's switches, cleared when the pass starts.
extern uint8_t BEINGSW, CONJSW, COMMASW;
// Results of pass1a_agr_search.
extern uint8_t AGRFOUND, AGRSTOP;

// Call counters of the two dumps, from 0 when the library is loaded.
extern unsigned dump_after_count, dump_hex_count;

// The labels of the walk and of the cases. The cases of the verb forms,
// adverbs, prepositions, separators and numbers are entered by their labels
// and go on at NEXT until they are built.
enum class Label {
  START, PROCESS, DISPATCH,
  NEXT, BUMP, SKIP_PART, END_WALK,
  CLOSE_NEXT, DROP_CLOSE_NEXT,
  // cases entered from the dispatch and from the steps below
  VERB, MODAL, INFINITIVE, PARTICIPLE, BE, BE_HAVE, ADVERB, PREPOSITION, SEPARATOR, NUMBER,
  // the noun
  N1, N2, N3, N4, N5, N6, N7, N8, N9, N10, N11, N12, N13, N13Q, N14, N15, N16, N17, N18, N19,
  M1, M1T, M2, M3, M4, M5, M6, M7, M8, M9, M10, M11, M12, M13, M13A, M14, M15, M16, M17,
  M18, M19, M20, M21, M22, M23,
  R1, R2, R3, R4, R5, R5B, R5C, R6, R7, R8, R9, R10, R11, R12, R13, R14, R14B, R15,
  NOUN15M, NOUN15R, NOUN15S, NOUN15SF, NOUN15SM, NOUN15SN, R16, R17, R18, R19, R20,
  // adjectives, articles, determiners, pronouns
  DET, A1, A2, A3, A4, A5, A6, A7, A8, A9, A9Q, A9E, A10, A11, A12, A13, A14, A15, A16, A17,
  A18, A18B, A18S, A18C, A19, A19B, A20, A21, A22, A23, A24, A25, A26, A27, A28, A29, A30,
  A30A, A31, A32, A33,
  P1, P2, P3, P4, P5,
  DONE,
};

// The name of a label ("N13", "NOUN15M") for traces and tests.
const char* label_name(Label l);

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
// Pass 1a: the noun to the left that the semantic requirement (B133) of a
// verb form fits: AGRFOUND with the noun in WB, or AGRSTOP. ORs into TC.
void pass1a_agr_search();
