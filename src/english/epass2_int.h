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
#include <initializer_list>
#include <string_view>

#include "globals.h"
#include "steps.h"
#include "switches.h"
#include "types.h"
#include "word_tests.h"

namespace pass2 {

// ---- epass2: the walk and its endings --------------------------------------
// Cleared each time the walk stops at a flagged word.
#define PASS2_STOP_SWITCHES(X)                                                  \
  X(APPSW)       /* the comma was first taken as a list comma */                \
  X(ING2BSW)     /* -ING conjuncts: epass2b asks for pass 2a first */           \
  X(NUMPAIRSW)   /* the right conjunct moved before its head (number pair) */   \
  X(SCANNEDSW)   /* the forward scan from a comma ran; its end is in WPSAVE */  \
  X(CONT2SW)     /* pass 2a asks epass2 to carry on after it returns */         \
  X(PTCP38SW)    /* epass2b made a past participle the object of the first */   \
  X(VERBLINKSW)  /* pass 2a is to copy the verb bytes and links at once */      \
  X(INGSW)       /* the -ING conjunct case of pass 2a */                        \
  X(STOPSW)      /* do not go on to further conjuncts of a chain */             \
  X(SAMETEXTSW)  /* the left conjunct has the right one's text */               \
  X(APPADSW)     /* epass2b moved WB to the AD word of WA's apposition head */  \
  X(CALL2BSW)    /* call epass2b in its left-conjunct search mode */            \
  X(APGV2BSW)    /* call epass2b in its apposition-sharing mode */
PASS2_STOP_SWITCHES(SWITCH_DECLARE)
// Cleared once when the pass starts (DEFERSW again at step R0).
#define PASS2_START_SWITCHES(X)                                                               \
  X(PARTSCANSW)  /* a left search passed an embedded part or a GGV chain */                   \
  X(DEFERSW)     /* a determiner move waits for the end of a list (coordinator in CWSAVE) */
PASS2_START_SWITCHES(SWITCH_DECLARE)
// Results of the four tests below.
#define PASS2_TEST_SWITCHES(X)           \
  X(SEMSW) X(BETSW) X(AGR11SW) X(DETSW)
PASS2_TEST_SWITCHES(SWITCH_DECLARE)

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

// The labels of the walk: its endings (NEXT, NEXT_KEEP, DROP, DONE2, END),
// the stop at a flagged word (A1 to A9, SCAN), the comma and apposition steps
// (C), the conjunct location (R), the class decisions (K), the noun-conjunct
// choice (N) and the linking and sharing (S). A label that names a step
// which goes on with a walk or scan begun by another step ends in _W.
#define PASS2_STEPS(X)                                                                       \
  X(A1) X(NEXT) X(NEXT_KEEP) X(SCAN) X(DROP) X(DONE2) X(A2) X(A5) X(A6) X(A7) X(A8) X(A9)    \
  X(C1) X(C2) X(C3) X(C4) X(C4_W) X(C5) X(C6) X(C7) X(C8) X(C9) X(C10A) X(C10) X(C11)        \
  X(C12) X(C13A) X(C13B) X(C14) X(C14_W) X(C15) X(C16) X(C16_W) X(C16A) X(C17) X(C17A) X(C17B)       \
  X(C17C) X(C17D) X(C17E) X(C17F) X(C17G) X(C18) X(C18B) X(C20) X(C21) X(C22) X(C23) X(C24) \
  X(C25) X(C26) X(C27) X(C27A) X(C27B) X(C27C) X(C27D) X(C28) X(C29) X(C29B) X(C30)        \
  X(C30B) X(C31) X(C32) X(C32A) X(C32B) X(C33) X(C34)                                      \
  X(R0) X(R1) X(R2) X(R3) X(R4) X(R5) X(R5B) X(R5C) X(R5D) X(R10) X(R11) X(R12) X(R13)     \
  X(R6) X(R7) X(R23) X(R24) X(R25) X(R26) X(R27) X(R28A) X(R28A_W) X(R28B) X(R28C) X(R31)  \
  X(R29) X(R28) X(R30) X(R32)                                                              \
  X(K1) X(K2) X(K3B) X(K3) X(K4) X(K5) X(K10) X(K11) X(K12) X(K13) X(K15) X(K15B) X(K14)   \
  X(K16) X(K16B) X(K17) X(K18) X(K18B) X(K18E) X(K18D) X(K25) X(K21) X(K20) X(K26) X(K24)  \
  X(K24B) X(K23) X(K28) X(K28B) X(K28E) X(K27) X(K29) X(K32) X(K30A) X(K30) X(K30B)       \
  X(K30C) X(K31) X(K36) X(K35) X(K37) X(K33) X(K38) X(K34) X(K50) X(K50B) X(K51) X(K51B)   \
  X(K51C) X(K52) X(K52_W) X(K53) X(K54) X(K55B) X(K56) X(K40) X(K55) X(K57) X(K58)         \
  X(N1) X(N2) X(N3) X(N4) X(N5) X(N6) X(N7) X(N8) X(N8C) X(N8D) X(N9) X(N10) X(N11) X(N12) \
  X(N13) X(N14) X(N20B) X(N20) X(N21) X(N23) X(N22) X(N24) X(N25) X(N26) X(N26C) X(N26D)   \
  X(N26E) X(N27) X(N30) X(N30B) X(N31) X(N32) X(N34) X(N33) X(N35) X(N40) X(N41) X(N42)    \
  X(N46) X(N47) X(N60) X(N61) X(N62) X(N37) X(N63) X(N70) X(N71) X(N72) X(N74) X(N75)      \
  X(N77) X(N76) X(N79) X(N78) X(N45) X(N45B) X(N80B) X(N82) X(N81) X(N58) X(N83) X(N80C)   \
  X(N80) X(N85) X(N86) X(N87) X(N84) X(N48) X(N49)                                         \
  X(S1) X(S2) X(S3) X(S10) X(S11) X(S12) X(S14) X(S13) X(S15) X(S16) X(S20) X(S29) X(S30)  \
  X(S31) X(S32) X(S33) X(S34) X(S36) X(S37) X(S37B) X(S37C) X(S38) X(S39) X(S41) X(S40B)   \
  X(S40) X(S40G) X(S43) X(S50)
#define PASS2_EXITS(X) X(END)

// The enum and label_name(Lb), the label's name for traces and tests.
STEP_LABELS(Lb, PASS2_STEPS, PASS2_EXITS)

// One function per label, in the unit of its steps (epass2.cpp: A and the
// endings; epass2_comma.cpp: C; epass2_loc.cpp: R; epass2_class.cpp: K;
// epass2_noun.cpp: N; epass2_link.cpp: S). Each does its step and returns the
// label to go to next.
namespace step {
#define PASS2_STEP_DECL(n) Lb n();
PASS2_STEPS(PASS2_STEP_DECL)
#undef PASS2_STEP_DECL
}  // namespace step

// Runs the walk from a label (A1 for the whole pass; tests start inside).
// Returns the exit label, END.
Lb run_walk(Lb first);

// Word tests of the walk. A word pointer of 0 or 255 is never written
// through: put and orb refuse it.
uint8_t nx(unsigned w);  // w + 1, never past EOS + 1
using wt::bpq;
using wt::bpq_in;
using wt::pos;
using wt::pos_in;
using wt::pv;  // w - 1, clamped at 0
inline bool noun_use(unsigned w) { return (A(w)[B12] & B12_CN) != 0; }
inline bool adj_use(unsigned w) { return (A(w)[B12] & B12_CADJ) != 0; }
inline bool verb_use(unsigned w) { return (A(w)[B12] & B12_CVB) != 0; }
inline bool cpart(unsigned w) { return (A(w)[B12] & B12_CPART) != 0; }
inline bool nominal(unsigned w) { return (A(w)[B12] & 0xC0) != 0; }
inline bool is_comma(unsigned w) { return pos(w) == 0x60; }
inline bool is_prep(unsigned w) { return pos(w) == 0x50; }
inline bool is_num(unsigned w) { return pos(w) == 0xA0 || pos(w) == 0x2C; }
inline bool clause_end(unsigned w) { return A(w)[B51] == B51_SSU; }
inline bool part_or_clause(unsigned w) { return (A(w)[B51] & 0xF0) == 0xF0; }
inline bool singular(unsigned w) { return (A(w)[B4] & B4_SINGULAR) != 0; }
inline bool plural(unsigned w) { return (A(w)[B4] & B4_PLURAL) != 0; }
// Text tests on the word text B251; word zero and the records after the end
// pseudo-word read as empty.
std::string_view text_of(unsigned w);
bool same_text(unsigned a, unsigned b);
inline bool text_is(unsigned w, std::string_view t) { return text_of(w) == t; }
inline bool text_begins(unsigned w, std::string_view t) { return text_of(w).starts_with(t); }
inline bool text_ends(unsigned w, std::string_view t) { return text_of(w).ends_with(t); }
// Record writes that refuse word zero and pointer 255.
void put(unsigned w, unsigned n, uint8_t v);
void orb(unsigned w, unsigned n, uint8_t v);
// a.B47 := b, b.B48 := a.
void link_conj(unsigned a, unsigned b);
// The last word of the chain of link byte n from w (the first whose byte is
// zero); a link to the word itself ends it; 256 steps at most.
uint8_t chain_end(unsigned w, unsigned n);
// One step of a left walk by skip links: over embedded parts (B100) to the
// word before; one step of a right walk (B99) to the word after.
uint8_t skip_left(unsigned w);
uint8_t skip_right(unsigned w);
// A left scan from w: the first word from w - 1 down to FW for which test
// holds, or 0.
template <typename Test>
uint8_t scan_left(unsigned w, Test test) {
  for (unsigned p = w; p > FW && p != 0;) {
    --p;
    if (test(static_cast<uint8_t>(p))) return static_cast<uint8_t>(p);
  }
  return 0;
}
// Clears the first group of switches (each stop of the walk).
void clear_stop_switches();

// ---- epass2a: adverb, preposition and verb conjuncts -------------------------
#define PASS2A_SWITCHES(X)                                                        \
  /* A preposition with the right conjunct's text met in a left walk, and the */  \
  /* word; cleared where they are read. */                                        \
  X(SAMEPREPSW) X(SAMEPREPWD)                                                     \
  /* The first infinitive-class word of another BPQ met in the infinitive's */    \
  /* left walk; cleared when epass2a starts. */                                   \
  X(INFCANDSW) X(INFCANDWD)
PASS2A_SWITCHES(SWITCH_DECLARE)
// Puts the switches of epass2a back to 0.
void reset_state_2a();
// The name of a label of epass2a ("P24B", "V61") for the step hook.
const char* pass2a_label_name(int label);

// ---- epass2b: the six sharing routines -----------------------------------
#define PASS2B_SHARE_SWITCHES(X)                                                       \
  X(BETWSW)     /* pass2b_between_test moved WB to the object of BETWEEN */            \
  X(SUCHSW)     /* pass2b_such_like_test found a fitting noun before a preposition */  \
  X(SUCHWD)     /* and the noun */                                                     \
  X(OBJCHSW)    /* pass2b_move_ad recorded the first noun of the object chain */       \
  X(DETONLYSW)  /* pass2b_det_share moves only determiners (POS 0x28) */               \
  X(LISTDSW)    /* pass2b_det_share met a list: the move waits (DEFERSW) */            \
  X(WBALT)      /* a second saved WB of the sharing routines */
PASS2B_SHARE_SWITCHES(SWITCH_DECLARE)
// Puts the switches of the six sharing routines back to 0.
void reset_state_2b_share();
// The name of a label of pass2b_det_share ("D7c", "MOVE") for the step hook.
const char* pass2b_det_label_name(int label);

// ---- epass2b: left-conjunct search, object analysis and link sharing -------
// Switches of one coordinator: epass2b clears them (reset_pass2b) each time
// it is called in one of its modes, and reset_state() clears them too.
#define PASS2B_SWITCHES(X)                                                                      \
  X(TEXTCMPSW)       /* the same-text test of the search has run */                             \
  X(SKIPDETSW)       /* the left conjunct came from a preposition's object or ONE */            \
  X(PREDNSW)         /* the search met a verb with a predicate noun */                          \
  X(BPQ69SW)         /* a BPQ 0x69 word was met before an AND-type coordinator */               \
  X(CONJ64SW)        /* the climb to the object governor passed an AND-type coordinator */      \
  X(VERBNEXTSW)      /* a verb follows WA without semantic or number agreement */               \
  X(PREPNEXTSW)      /* a preposition follows WA (the preposition in WPSAVE) */                 \
  X(PTCPNEXTSW)      /* a participle-class word or TO follows WA ... */                         \
  X(PTCPNEXTWD)      /* ... this word */                                                        \
  X(RMODNEXTSW)      /* the word examined after WA has an RMOD */                               \
  X(WADET) X(WBDET)  /* the article or determiner of WA and of WB */                            \
  X(DETDIFSW)        /* WA has an article or determiner and WB none */                          \
  X(DETSWAPSW)       /* WB and WA stand for their determiners (conjuncts in WBSAVE, ADSAVE) */  \
  X(ARTDIFSW)        /* both conjuncts have articles of different BPQ */
PASS2B_SWITCHES(SWITCH_DECLARE)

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
