// The source checking file "<base>.mce" (option -Pm): hard spots of marked
// sentences, listed before the passes run.
#pragma once

#include <cstdint>
#include <cstdio>

#include "steps.h"

// The run's file (null when closed or not created), its sentence counter
// and the flag that makes the next call the first of a run.
extern FILE* mce_stream;
extern int mce_count;
extern int mce_first_call;
// The homograph test's switches: CW's homograph number, and B6 bit 0x08
// (V8) and bit 0x01 without 0x08 (V1) of its finite-verb reading, or of
// its last reading when it has none.
extern uint8_t mce_h, mce_v8, mce_v1;

// Report categories.
inline constexpr int MCE_NOT_FOUND = 0;
inline constexpr int MCE_HOMOGRAPH = 1;
inline constexpr int MCE_NOUN_PHRASE = 2;
inline constexpr int MCE_ING_FORM = 3;
inline constexpr int MCE_PROBLEM_WORD = 4;

// The first call of a run creates the file (0 returned, with a message,
// when it cannot be); every call counts a sentence; with final the file is
// closed, otherwise the current sentence is checked. Result 1.
int mce_write(const char* base, int final);
// Closes the file of a run that ends early; the next run starts afresh.
void mce_close();
// Checks the current sentence (analysis area built, passes not yet run)
// when its first word is marked "$$EJ".
void mce_sentence();
// Writes one report line for word w (for MCE_NOUN_PHRASE the words TC to w).
void mce_report(unsigned w, int category);

// The labels of the tests' steps (the exits last). The homograph test's
// step 6 ends in a back scan (HG6_BACK); its step 9 is the verb search
// forward (HG9) and backward (HG9_BACK).
#define MCE_NP_STEPS(X) X(NP1) X(NP2) X(NP3) X(NP4) X(NP5)
#define MCE_NP_EXITS(X) X(NOTHING) X(REPORTED)
STEP_LABELS(MceNp, MCE_NP_STEPS, MCE_NP_EXITS)
#define MCE_ING_STEPS(X) X(ING1) X(ING2) X(ING3) X(ING4)
#define MCE_ING_EXITS(X) X(NOTHING) X(REPORT)
STEP_LABELS(MceIng, MCE_ING_STEPS, MCE_ING_EXITS)
#define MCE_HG_STEPS(X) \
  X(HG1) X(HG2) X(HG3) X(HG4) X(HG5) X(HG6) X(HG6_BACK) X(HG7) X(HG8) X(HG8A) X(HG9) X(HG9_BACK)
#define MCE_HG_EXITS(X) X(NOTHING) X(REPORT)
STEP_LABELS(MceHg, MCE_HG_STEPS, MCE_HG_EXITS)

// The tests of the check, on CW; each reports what it finds.
void mce_noun_phrase_test();
void mce_ing_test();
void mce_homograph_test();
