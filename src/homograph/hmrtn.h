// The homograph routines and what they share: the routines HMRTN001 to
// HMRTN083 that homograph_routine_table runs by a word's HMNUM, the
// sub-routines emrt101 to emrt103 that routines 20, 25 and 3 call, the
// choice operations through which every routine chooses CW's reading, and
// the two shared context tests.
//
// Protocol: a routine takes no arguments, works on CW and the global word
// pointers, acts only through the records and globals and returns an
// integer that nobody reads unless a caller says so. It ends with one
// choice, a hand-over to another routine for the same CW (whose decision
// stands), or no choice (the word keeps its reading, unresolved).
#pragma once

#include <cstdint>

using HmRoutine = int (*)();

// ---- the routines --------------------------------------------------------
// Each lives in its unit ehmrtNNN.cpp (a few small ones share a unit).
int HMRTN001();
int HMRTN002();
int HMRTN003();
int HMRTN004();
int HMRTN005();
int HMRTN006();
int HMRTN007();
int HMRTN008();
int HMRTN009();
int HMRTN010();
int HMRTN011();
int HMRTN012();
int HMRTN013();
int HMRTN014();
int HMRTN015();
int HMRTN016();
int HMRTN017();
int HMRTN018();
int HMRTN019();
int HMRTN020();
int HMRTN021();
int HMRTN022();
int HMRTN023();
int HMRTN024();
int HMRTN025();
int HMRTN026();
int HMRTN027();
int HMRTN028();
int HMRTN029();
int HMRTN030();
int HMRTN031();
int HMRTN032();
int HMRTN033();
int HMRTN034();
int HMRTN035();
int HMRTN036();
int HMRTN037();
int HMRTN038();
int HMRTN039();
int HMRTN040();
int HMRTN041();
int HMRTN042();
int HMRTN043();
int HMRTN044();
int HMRTN045();
int HMRTN046();
int HMRTN047();
int HMRTN048();
int HMRTN049();
int HMRTN050();
int HMRTN051();
int HMRTN052();
int HMRTN053();
int HMRTN054();
int HMRTN055();
int HMRTN056();
int HMRTN057();
int HMRTN058();
int HMRTN059();
int HMRTN060();
int HMRTN061();
int HMRTN062();
int HMRTN063();
int HMRTN064();
int HMRTN065();
int HMRTN066();
int HMRTN067();
int HMRTN068();
int HMRTN069();
int HMRTN070();
int HMRTN071();
int HMRTN072();
int HMRTN073();
int HMRTN074();
int HMRTN075();
int HMRTN076();
int HMRTN077();
int HMRTN078();
int HMRTN079();
int HMRTN080();
int HMRTN081();
int HMRTN082();
int HMRTN083();

// The sub-routines: answer 0 (decided) or 1 (start again, WP or WA moved).
int emrt101();
int emrt102();
int emrt103();
// PREVNOUNSW := 1 when a noun stands before WP and either the previous
// sentence's first predicate (word zero's B45) had bit 0x40 or CW, with
// ASO or AINT, stands before a preposition; else 0. WP is kept (through
// WPSAVE). Result 0. Routine 20's test, which emrt101 and routine 3 use.
int hm020_prev_noun_test();
// What routines 20, 25 and 3 call: the sub-routines above, unless a test
// put a scripted answer in their place.
extern HmRoutine emrt101_call;
extern HmRoutine emrt102_call;
extern HmRoutine emrt103_call;

// A hand-over: runs routine r for the same CW, with flags, TC and word
// pointers as they stand, and without the traces of exec_homograph; its
// result. A test may have replaced r's table entry (ehomor.h), and then the
// replacement runs.
int hm_handover(HmRoutine r);

// ---- choice operations (hmchoice) ----------------------------------------
// Each sets TC for Findhm and calls it; result 0.
// Finite verb: 0x54 for a form of HAVE (POS 0x54, 0x58), 0x40 for BE (0x40,
// 0x44), else 0x04.
int HMVERB();
// Infinitive: 0x58 for HAVE, 0x44 for BE, else 0x48.
int HMINF();
// Adjective: 0x2C when CW's current or first further reading is 0x2C, else
// 0x20. WP is left on CW's first further reading after the choice (NO_WORD
// when CW has none).
int HMADJ();
// Past participle: 0x38.
int HMPART();

// ---- shared tests (hmchoice) ---------------------------------------------
// TESTSW := 1 when CW and WC share a semantic category other than VERBS
// (0x2F08) and THING (0x0940), else 0.
int hm_sem_overlap();
// TESTSW := 1 when the sentence opens like a list item or heading; SWB := 1
// when the start conditions hold and no subordinating conjunction or
// WH-word stands before CW. Never sets WP. Result 0.
int hm_sentence_start_test();
