// The pass sequence: the fixed order of linguistic passes over one
// sentence's analysis area.
#pragma once

#include <cstddef>
#include <span>

// One step of the sequence: its pass letter, its name (the stage name while
// it runs, quoted by the fault messages) and its work.
struct LingStep {
  char letter;
  const char* name;
  void (*run)();
};

// The 21 steps in their order.
std::span<const LingStep> es_ling_standard_steps();
// The steps es_ling runs: the standard ones, unless a test puts a table of
// its own here.
extern std::span<const LingStep> es_ling_steps;

// Bench and test hook: when set, called on the thread of the passes just
// before (done false) and just after (done true) the work of each step that
// es_ling runs, with the step's position in es_ling_steps. Null in the
// engine.
using LingStepHook = void (*)(size_t position, bool done);
extern LingStepHook ling_step_hook;

// Runs every step on the current analysis area, each bracketed by the
// snapshot hooks (base names their files); result 1. In a lexicon run a
// one-word term goes to the lexicon handler in place of the homograph step.
int es_ling(const char* base);

// The start of one sentence's passes, run once for each sentence (and each
// part of a cut sentence) whose analysis area has just been built, before
// es_ling: every per-sentence switch and word pointer goes back to its
// start value (sentence_state_reset), while the bounds that the area was
// built with (FW, EOS, HMEND and their saved copies), the state that lasts
// across the run and word zero's header bytes keep their values. Whatever
// else a sentence must find fresh before its first pass belongs here.
void ling_sentence_start();
