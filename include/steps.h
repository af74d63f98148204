// Labelled-step procedures.
//
// The long decision procedures of the passes are written as steps that carry
// their labels (N1, SS10, CC21) and jump to each other. Each procedure has
// one enum class of labels and one small function per labelled step, named
// after its label, that does the step's tests and changes and returns the
// label to go to next (a fall-through returns the next listed label). The
// steps run from a first label until an exit label (run_steps).
//
// Scans keep their cursor in the global word pointers (WA, WB, WP ...), since
// later steps read where a scan stopped; a step keeps nothing of its own.
//
// Every procedure has a step budget: a procedure that would jump round for
// ever stops when it is spent, with one trace line naming the procedure and
// its last label, and takes its plain exit. On real text the budget never
// runs out.
//
// The runner holds no objects with destructors and allocates nothing, so a
// jump back to the linguistics guard skips nothing.
//
// A procedure writes its labels once, as two lists: its steps, each run by
// the step function of the same name, and its exits, which have none:
//
//   #define SS_STEPS(X) X(SS1) X(SS2) X(SS10)
//   #define SS_EXITS(X) X(NEXT) X(DONE)
//   STEP_LABELS(Ss, SS_STEPS, SS_EXITS)      // enum class Ss; label_name(Ss)
//   Ss SS1() { ... return Ss::SS2; }         // the steps, in any order
//   ...
//   STEP_DISPATCH(Ss, SS_STEPS)              // run_step(Ss): SS1 runs SS1() ...
//   const auto ss_proc = step_proc<Ss>("SS", [](Ss l) { return l >= Ss::NEXT; }, Ss::DONE);
//   Ss end = run_steps(ss_proc, Ss::SS1);
//
// A procedure that builds its StepProc by hand (its own dispatch, or a
// smaller budget) still gives it label_name, so that the budget trace names
// the label it stopped at.
//
// label_name and run_step are overloaded on the label type, so a unit may
// hold several procedures. A procedure whose outcome labels share code may
// still list them as steps and let their functions call one helper.
#pragma once

#include <cstdint>

#include "messages.h"

// Steps one procedure may run before it is ended.
inline constexpr unsigned STEP_BUDGET = 20000;

// Test-only hook: when set, called with the procedure's name and every label
// run_steps goes to (the first label included, exits included). Null in the
// engine.
using StepHook = void (*)(const char* procedure, int label);
extern StepHook step_hook;

template <typename Label>
struct StepProc {
  const char* name;                      // the procedure's name in traces
  Label (*step)(Label);                  // runs the step of a label, returns the next label
  bool (*is_exit)(Label);                // the labels that end the procedure
  Label plain_exit;                      // taken when the budget is spent
  const char* (*label_name)(Label) = nullptr;  // for the budget trace; else the number
  unsigned budget = STEP_BUDGET;
};

// Runs the steps of p from the label first until an exit label, which it
// returns.
template <typename Label>
Label run_steps(const StepProc<Label>& p, Label first) {
  Label l = first;
  unsigned spent = 0;
  for (;;) {
    if (step_hook) step_hook(p.name, static_cast<int>(l));
    if (p.is_exit(l)) return l;
    if (++spent > p.budget) {
      if (p.label_name)
        dbg_printf("%s: step budget spent at %s\n", p.name, p.label_name(l));
      else
        dbg_printf("%s: step budget spent at label %d\n", p.name, static_cast<int>(l));
      if (step_hook) step_hook(p.name, static_cast<int>(p.plain_exit));
      return p.plain_exit;
    }
    l = p.step(l);
  }
}

// ---- the labels of a procedure, written once ------------------------------------

#define STEP_LABEL_ITEM_(l) l,
#define STEP_LABEL_NAME_(l) \
  case StepLabel_::l:       \
    return #l;
#define STEP_LABEL_RUN_(l) \
  case StepLabel_::l:      \
    return l();

// enum class Enum of the steps and exits, and label_name(Enum), the text of
// a label as the traces and the step recorder show it. label_name is inline,
// so a header may hold the labels of a procedure whose steps several units
// share.
#define STEP_LABELS(Enum, STEPS, EXITS)                   \
  enum class Enum { STEPS(STEP_LABEL_ITEM_) EXITS(STEP_LABEL_ITEM_) }; \
  [[maybe_unused]] inline const char* label_name(Enum label) { \
    using StepLabel_ = Enum;                              \
    switch (label) {                                      \
      STEPS(STEP_LABEL_NAME_)                             \
      EXITS(STEP_LABEL_NAME_)                             \
    }                                                     \
    return "?";                                           \
  }

// run_step(Enum): runs the step function named after the label; an exit
// label (never run: run_steps stops there) comes back unchanged.
#define STEP_DISPATCH(Enum, STEPS)      \
  Enum run_step(Enum label) {           \
    using StepLabel_ = Enum;            \
    switch (label) {                    \
      STEPS(STEP_LABEL_RUN_)            \
      default:                          \
        break;                          \
    }                                   \
    return label;                       \
  }

// The StepProc of a procedure declared with STEP_LABELS and STEP_DISPATCH.
template <typename Label>
constexpr StepProc<Label> step_proc(const char* name, bool (*is_exit)(Label), Label plain_exit,
                                    unsigned budget = STEP_BUDGET) {
  // Found by argument-dependent look-up in the procedure's own namespace.
  Label (*step)(Label) = [](Label l) { return run_step(l); };
  const char* (*name_of)(Label) = [](Label l) { return label_name(l); };
  return StepProc<Label>{name, step, is_exit, plain_exit, name_of, budget};
}
