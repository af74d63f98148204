// Pass 2 lives in three units that share one set of switches: epass2 (the
// right-to-left walk, commas and appositions, conjunct location and classes,
// noun-conjunct choice, linking and sharing), epass2a (adverb, preposition
// and verb conjuncts) and epass2b (the left-conjunct search and link sharing
// for nouns, with its six sharing routines). Internal to src/english.
//
// Every switch is one byte, 1 on and 0 off, and lasts for one run of the
// pass over one sentence; sentence_state_reset() clears them all through
// pass2::reset_state(). Pass 2 also uses pass 1's ENUMSW and ADJ slot
// switch (pass1::ENUMSW, pass1::ADJ.sw), pass 1's save bytes ADSAVE and
// PPVERBWD, and the shared save bytes of globals.h (WPSAVE, CWSAVE, WBSAVE,
// WCSAVE, WAHOLD, WBHOLD, WCHOLD).
#pragma once

#include <cstdint>

namespace pass2 {

// ---- epass2: the walk and its endings --------------------------------------
// Cleared each time the walk stops at a flagged word.
extern uint8_t APPSW;       // the comma was first taken as a list comma
extern uint8_t ING2BSW;     // -ING conjuncts: epass2b asks for pass 2a first
extern uint8_t NUMPAIRSW;   // the right conjunct moved before its head (number pair)
extern uint8_t SCANNEDSW;   // the forward scan from a comma ran; its end is in WPSAVE
extern uint8_t CONT2SW;     // pass 2a asks epass2 to carry on after it returns
extern uint8_t PTCP38SW;    // epass2b made a past participle the object of the first
extern uint8_t VERBLINKSW;  // pass 2a is to copy the verb bytes and links at once
extern uint8_t INGSW;       // the -ING conjunct case of pass 2a
extern uint8_t STOPSW;      // do not go on to further conjuncts of a chain
extern uint8_t SAMETEXTSW;  // the left conjunct has the right one's text
extern uint8_t APPADSW;     // epass2b moved WB to the AD word of WA's apposition head
extern uint8_t CALL2BSW;    // call epass2b in its left-conjunct search mode
extern uint8_t APGV2BSW;    // call epass2b in its apposition-sharing mode
// Cleared once when the pass starts (DEFERSW again at step R0).
extern uint8_t PARTSCANSW;  // a left search passed an embedded part or a GGV chain
extern uint8_t DEFERSW;     // a determiner move waits for the end of a list (coordinator in CWSAVE)
// Results of the four tests below.
extern uint8_t SEMSW, BETSW, AGR11SW, DETSW;

// The four tests that all three units use.
// 1 when the category arrays of a and b share a bit other than THING
// (0x0940); 0 when either word has none.
int pass2_sem_and(unsigned a, unsigned b);
// BETSW := 1 when WA and WB agree in number (B4 & 3); ANDRES keeps the AND.
int pass2_agree_b4();
// AGR11SW := 1 when WA and WB agree in ABS/CON (B11), or one lacks it.
int pass2_agree_b11();
// DETSW := 1 when WA and WB both have, or both lack, an article or
// determiner MODL word; WP is left at the last MODL word looked at.
int pass2_b26_class_test();

// ---- epass2a: adverb, preposition and verb conjuncts -------------------------
// A preposition with the right conjunct's text met in a left walk, and the
// word; cleared where they are read.
extern uint8_t SAMEPREPSW, SAMEPREPWD;
// The first infinitive-class word of another BPQ met in the infinitive's
// left walk; cleared when epass2a starts.
extern uint8_t INFCANDSW, INFCANDWD;
// Puts the switches of epass2a back to 0.
void reset_state_2a();
// The name of a label of epass2a ("P24B", "V61") for the step hook.
const char* pass2a_label_name(int label);

// ---- epass2b: the six sharing routines -----------------------------------
extern uint8_t BETWSW;     // pass2b_between_test moved WB to the object of BETWEEN
extern uint8_t SUCHSW;     // pass2b_such_like_test found a fitting noun before a preposition
extern uint8_t SUCHWD;     //   and the noun
extern uint8_t OBJCHSW;    // pass2b_move_ad recorded the first noun of the object chain
extern uint8_t DETONLYSW;  // pass2b_det_share moves only determiners (POS 0x28)
extern uint8_t LISTDSW;    // pass2b_det_share met a list: the move waits (DEFERSW)
extern uint8_t WBALT;      // a second saved WB of the sharing routines
// Puts the switches of the six sharing routines back to 0.
void reset_state_2b_share();
// The name of a label of pass2b_det_share ("D7c", "MOVE") for the step hook.
const char* pass2b_det_label_name(int label);

// ---- epass2b: left-conjunct search, object analysis and link sharing -------
// Switches of one coordinator: epass2b clears them (reset_pass2b) each time
// it is called in one of its modes, and reset_state() clears them too.
extern uint8_t TEXTCMPSW;   // the same-text test of the search has run
extern uint8_t SKIPDETSW;   // the left conjunct came from a preposition's object or ONE
extern uint8_t PREDNSW;     // the search met a verb with a predicate noun
extern uint8_t BPQ69SW;     // a BPQ 0x69 word was met before an AND-type coordinator
extern uint8_t CONJ64SW;    // the climb to the object governor passed an AND-type coordinator
extern uint8_t VERBNEXTSW;  // a verb follows WA without semantic or number agreement
extern uint8_t PREPNEXTSW;  // a preposition follows WA (the preposition in WPSAVE)
extern uint8_t PTCPNEXTSW;  // a participle-class word or TO follows WA ...
extern uint8_t PTCPNEXTWD;  // ... this word
extern uint8_t RMODNEXTSW;  // the word examined after WA has an RMOD
extern uint8_t WADET, WBDET;  // the article or determiner of WA and of WB
extern uint8_t DETDIFSW;    // WA has an article or determiner and WB none
extern uint8_t DETSWAPSW;   // WB and WA stand for their determiners (conjuncts in WBSAVE, ADSAVE)
extern uint8_t ARTDIFSW;    // both conjuncts have articles of different BPQ

// Puts the switches of this section back to 0.
void reset_pass2b();
// The name of a label of epass2b ("S24c", "F-SHARE" ...), for traces and
// for tests that follow its path.
const char* pass2b_label(int label);

// Puts every switch of the three units back to 0.
void reset_state();

}  // namespace pass2

// Adverb, preposition and verb conjuncts; reads CW, WA, WB and the switches,
// answers through CONT2SW and the ADJ slot switch. Result 0.
int epass2a();
// Left-conjunct search and link sharing for nouns, in the mode CALL2BSW,
// ING2BSW or APGV2BSW asks for. Result 0.
int epass2b();

// The six sharing routines of epass2b; no arguments, result 0; they work on
// the word pointers and the switches.
int pass2b_move_ad();
int pass2b_such_like_test();
int pass2b_nominalize();
int pass2b_between_test();
int pass2b_share_lmod();
int pass2b_det_share();
