// The linguistics thread and the fault guard around the pass sequence.
//
// The sentence loop hands each sentence's passes to a thread of their own
// and waits for them with a time-out; the guard on that thread turns a
// memory-access fault, or a failure of the engine inside the passes, into
// the fallback output of that sentence alone.
#pragma once

#include <atomic>
#include <cstddef>

#include "globals.h"

// The stack of the linguistics thread.
inline constexpr size_t LING_STACK_SIZE = size_t{8} << 20;
// The stack size asked for when the thread is created (tests make it
// impossible to see the passes run on the driver's thread instead).
extern size_t ling_stack_size;

// Values with which the guard's return point is reached.
enum LingJump : int {
  LING_FIRST = 0,         // the passes start
  LING_FAULT = 1,         // a memory-access fault in the passes
  LING_DOUBLE_FAULT = 2,  // a fault while the first was being handled
  LING_CANCELLED = 3,     // the driver gave up waiting (no message)
  LING_FAILURE = 4,       // the engine's failure handler (a full store or print area)
  LING_DOUBLE_FAILURE = 5,  // such a failure while a first fault was being handled
};

// Runs the passes of the current sentence (es_ling with the base name for
// its snapshots) under the guard on the linguistics thread and waits up to
// ling_timeout seconds; a sentence whose passes do not finish in time gets
// the fallback output. When the thread cannot be created the passes run
// guarded on this thread. Result 0. After a thread that did not come back
// ling_refused is set and the run must end without touching the sentence.
int ling_thread_run(const char* base);
// The start routine of the linguistics thread: it runs ling_safe_call for
// each sentence it is handed until the run ends it.
void* ling_thread_main(void* worker);
// The guard around es_ling on the calling thread; result 0.
int ling_safe_call(const char* base);
// The fallback output: every word 1 to EOS gets its first dictionary
// meaning (or its own text) as main text, and word 1 the before-text
// "**abend**".
void xx_abend_sentence();

// A run's fault handling: the memory-fault handler is installed for SIGSEGV
// and SIGBUS on an alternate stack (false, with the message, when that
// fails); at the run's end the linguistics thread is ended and the previous
// handlers come back.
bool ling_run_begin();
void ling_run_end();

// Cooperative cancellation: the pass code calls ling_poll_cancel at the top
// of its word walks (and Setwp, the LS look-up loops and the snapshot hooks
// do); once the driver has given up waiting, the call goes back to the
// guard and does not return. Anywhere else it does nothing.
[[gnu::noinline]] void ling_cancel_jump();
inline void ling_poll_cancel() {
  if (ling_cancel.load(std::memory_order_relaxed)) ling_cancel_jump();
}
