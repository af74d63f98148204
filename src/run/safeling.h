// The linguistics thread and the fault guard around the pass sequence.
//
// A run's sentence loop runs on a thread of its own while the host's thread
// waits and keeps each sentence's passes to a time-out; the guard around
// the passes turns a memory-access fault, or a failure of the engine inside
// them, into the fallback output of that sentence alone.
#pragma once

#include <atomic>
#include <cstddef>

#include "globals.h"

// The stack of the linguistics thread.
inline constexpr size_t LING_STACK_SIZE = size_t{8} << 20;
// The stack size asked for when the thread is created (tests make it
// impossible to see the loop run on the host's thread instead).
extern size_t ling_stack_size;

// Values with which the guard's return point is reached.
enum LingJump : int {
  LING_FIRST = 0,         // the passes start
  LING_FAULT = 1,         // a memory-access fault in the passes
  LING_DOUBLE_FAULT = 2,  // a fault while the first was being handled
  LING_CANCELLED = 3,     // the time-out (no message)
  LING_FAILURE = 4,       // the engine's failure handler (a full store or print area)
  LING_DOUBLE_FAILURE = 5,  // such a failure while a first fault was being handled
};

// A run's sentence loop on the linguistics thread: loop(arg) runs on a
// thread of the run's own (LING_STACK_SIZE of stack, the host's signals
// blocked) while the calling thread waits for it and keeps each sentence's
// passes to ling_timeout seconds. With debug bit 0x02 the loop runs on the
// calling thread; when the thread cannot be created, too
// ("Linguistics Thread Creation Failed\n"), with the passes guarded but
// without a time-out. The memory-fault handler is installed for SIGSEGV and
// SIGBUS on an alternate stack for the run and the previous handlers come
// back after it (false, with the message, when that fails). Returns the
// loop's result; false after passes that did not come back from a time-out,
// when ling_refused is set and the run must end without touching the
// sentence state.
using LingLoop = bool (*)(void* arg);
bool ling_run(LingLoop loop, void* arg);
template <typename F>
bool ling_run(F& loop) {
  return ling_run([](void* f) -> bool { return (*static_cast<F*>(f))(); }, &loop);
}

// Runs the passes of the current sentence (es_ling with the base name for
// its snapshots) under the guard. On a run's linguistics thread they are
// timed: a sentence whose passes do not finish within ling_timeout seconds
// gets the fallback output. On any other thread they run guarded without a
// time-out. Result 0; afterwards ling_refused tells whether the run must end.
int ling_thread_run(const char* base);
// The start routine of a run's linguistics thread: it runs the run's
// sentence loop.
void* ling_thread_main(void* run);
// The guard around es_ling on the calling thread; result 0.
int ling_safe_call(const char* base);
// The fallback output: every word 1 to EOS gets its first dictionary
// meaning (or its own text) as main text, and word 1 the before-text
// "**abend**".
void xx_abend_sentence();

// Cooperative cancellation: the pass code calls ling_poll_cancel at the top
// of its word walks (and Setwp, the LS look-up loops and the snapshot hooks
// do); once the run's watch has given up on the sentence, the call goes
// back to the guard and does not return. Anywhere else it does nothing.
[[gnu::noinline]] void ling_cancel_jump();
inline void ling_poll_cancel() {
  if (ling_cancel.load(std::memory_order_relaxed)) ling_cancel_jump();
}
