// Services of other units that the file road calls and that are not in
// this build yet, each declared weak: until its unit is linked in, its
// address is null and the road's step does nothing (the driver traces
// which ones are missing at the start of a run, pending_missing_trace).
//
// When a unit lands, include its own header where these are used and
// delete its line here; the compiler then checks the call against the
// unit's real declaration.
#pragma once

#include <cstdio>

struct dict_set;
struct llin_word;
struct MDL;

// ---- word look-up, idioms and not-found words --------------------------------
int idrep_match(llin_word** head, dict_set* set) __attribute__((weak));
MDL* ll_lookup_list(llin_word* list, dict_set* set, FILE* trace, int trace_flag) __attribute__((weak));
void ll_free_reset() __attribute__((weak));
void kelverb_init() __attribute__((weak));
void put_nfw(FILE* nfw) __attribute__((weak));

// ---- building the analysis area ------------------------------------------------
int Rget(MDL* chain) __attribute__((weak));

// ---- lexicon runs -------------------------------------------------------------
int lex_ling() __attribute__((weak));

// Traces, one line each, the services above that this build lacks.
void pending_missing_trace();
