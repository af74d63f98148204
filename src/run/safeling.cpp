// The linguistics thread, its time-out, and the fault guard of the passes.
//
// Thread. A run's sentence loop runs on a thread of its own (an 8 MiB
// stack, host signals blocked), and each sentence's passes run there too,
// under the guard; the host's thread only waits for the run and watches
// the time-out. The loop marks the start of a sentence's passes with one
// atomic store of the clock's reading; the watch sleeps until that
// sentence's deadline (or until the run ends) and only then looks again.
// When the same passes are still running ling_timeout seconds after their
// start, it sets the cancel flag, which the pass code polls
// (ling_poll_cancel); the poll jumps back to the guard and the loop prints
// the fallback output. No thread is ever killed. Passes that do not come
// back within ling_grace_ms are left running on the detached thread: the
// sentence state is no longer safe to touch, so the engine refuses every
// later run.
//
// Guard. ling_safe_call saves a return point on the guarded thread and
// runs es_ling. A SIGSEGV or SIGBUS on that thread while the passes run is
// caught on the thread's alternate signal stack and goes back to the return
// point, where the messages are sent in ordinary context and the sentence
// gets the fallback output; a failure of the engine inside the passes (a
// full temporary store or print area) goes back the same way. A fault
// anywhere else is not the engine's to swallow: the handler reports it on
// standard error, puts the previous action back and returns, so the host's
// own handling or a core dump follows.
//
// The pass code holds no objects with destructors and allocates only from
// the temporary store, so a jump back to the guard skips nothing.
#include "run/safeling.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

#include "dictionary/sget.h"
#include "failure.h"
#include "messages.h"
#include "interface/es_ling.h"
#include "run/snapshot.h"

size_t ling_stack_size = LING_STACK_SIZE;

namespace {

constexpr size_t ALT_STACK_SIZE = 64 * 1024;

sigjmp_buf ling_jmpbuf;
// Set on the guarded thread while es_ling (or its fault handling) runs.
volatile sig_atomic_t ling_in_passes = 0;
pthread_t guarded_thread;
// The failure handler outside the passes (the driver's), to which a
// failure on another thread is handed on.
FailureHandler outer_failure = nullptr;

struct sigaction previous_segv, previous_bus;

bool on_guarded_thread() { return ling_in_passes && pthread_equal(pthread_self(), guarded_thread); }

// ---- the memory-fault handler ------------------------------------------------

void write_stderr(const char* text) {
  size_t n = std::strlen(text);
  while (n > 0) {
    ssize_t done = write(STDERR_FILENO, text, n);
    if (done <= 0) return;
    text += done;
    n -= static_cast<size_t>(done);
  }
}

// Puts the action that was there before the run back for sig; an ignored
// fault would only repeat, so that becomes the default action.
void restore_previous_action(int sig) {
  struct sigaction previous = sig == SIGBUS ? previous_bus : previous_segv;
  if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN) previous.sa_handler = SIG_DFL;
  sigaction(sig, &previous, nullptr);
}

// ling_segv_handler on the guarded thread, ling_fatal_handler anywhere else.
void ling_fault_handler(int sig, siginfo_t*, void*) {
  if (on_guarded_thread()) siglongjmp(ling_jmpbuf, ling_aborting ? LING_DOUBLE_FAULT : LING_FAULT);
  write_stderr("Fatal Systems Error Detected in ");
  write_stderr(stage_name ? stage_name : "");
  write_stderr("\n");
  restore_previous_action(sig);
}

// The engine's failure handler while the passes run (the sentence ends
// as a fault would end it).
void ling_failure(Failure kind) {
  if (on_guarded_thread()) siglongjmp(ling_jmpbuf, ling_aborting ? LING_DOUBLE_FAILURE : LING_FAILURE);
  if (outer_failure) outer_failure(kind);
}

// An alternate signal stack for the calling thread while the object lives;
// the thread's previous one comes back afterwards.
class AltStack {
 public:
  AltStack() : memory_(std::malloc(ALT_STACK_SIZE)) {
    if (!memory_) return;
    stack_t ours{};
    ours.ss_sp = memory_;
    ours.ss_size = ALT_STACK_SIZE;
    if (sigaltstack(&ours, &previous_) != 0) {
      std::free(memory_);
      memory_ = nullptr;
    }
  }
  ~AltStack() {
    if (!memory_) return;
    if (previous_.ss_flags & SS_DISABLE) {
      stack_t off{};
      off.ss_flags = SS_DISABLE;
      sigaltstack(&off, nullptr);
    } else {
      sigaltstack(&previous_, nullptr);
    }
    std::free(memory_);
  }
  AltStack(const AltStack&) = delete;
  AltStack& operator=(const AltStack&) = delete;

 private:
  void* memory_;
  stack_t previous_{};
};

// ---- the thread ---------------------------------------------------------------

// What the run's thread and the watch on the host's thread share.
struct Run {
  pthread_t thread{};
  LingLoop loop = nullptr;
  void* arg = nullptr;
  pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
  // The loop has ended, or cancelled passes have come back.
  pthread_cond_t changed{};
  // When the current sentence's passes began (steady-clock nanoseconds),
  // 0 while none run, PASSES_CANCELLED once the watch has given up on them.
  std::atomic<int64_t> passes_began{0};
  // Under the lock.
  bool ended = false;
  bool abandoned = false;
  bool result = false;
};

constexpr int64_t PASSES_CANCELLED = -1;

// The run whose loop runs on this thread (null on every other thread).
thread_local Run* this_threads_run = nullptr;

// The monotonic clock, on which the condition variable waits too (read
// without a system call).
int64_t now_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec;
}

timespec monotonic_at(int64_t ns) {
  timespec t{};
  t.tv_sec = static_cast<time_t>(ns / 1000000000);
  t.tv_nsec = static_cast<long>(ns % 1000000000);
  return t;
}

bool init_monotonic(pthread_cond_t* cond) {
  pthread_condattr_t attr;
  if (pthread_condattr_init(&attr) != 0) return false;
  bool ok = pthread_condattr_setclock(&attr, CLOCK_MONOTONIC) == 0 && pthread_cond_init(cond, &attr) == 0;
  pthread_condattr_destroy(&attr);
  return ok;
}

// Starts r's thread; false when it cannot be had.
bool start_thread(Run& r) {
  pthread_attr_t attr;
  bool ok = pthread_attr_init(&attr) == 0;
  if (ok && pthread_attr_setstacksize(&attr, ling_stack_size) != 0) ok = false;
  if (ok) {
    // The host's signals go to the host's threads; only the faults of the
    // engine itself are the thread's.
    sigset_t blocked, previous;
    sigfillset(&blocked);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP}) sigdelset(&blocked, sig);
    pthread_sigmask(SIG_BLOCK, &blocked, &previous);
    ok = pthread_create(&r.thread, &attr, ling_thread_main, &r) == 0;
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  }
  if (ok) ++ling_threads_created;
  pthread_attr_destroy(&attr);
  return ok;
}

// After the cancel flag is set: waits (with r.lock held) up to
// ling_grace_ms for the passes to come back; true when they did.
bool wait_for_cancelled_passes(Run& r) {
  timespec until = monotonic_at(now_ns() + int64_t{ling_grace_ms > 0 ? ling_grace_ms : 0} * 1000000);
  while (r.passes_began.load() == PASSES_CANCELLED)
    if (pthread_cond_timedwait(&r.changed, &r.lock, &until) == ETIMEDOUT)
      return r.passes_began.load() != PASSES_CANCELLED;
  return true;
}

// The host's thread while the run's loop runs: it sleeps until the
// deadline of the passes now running (a whole time-out when none run) or
// until the loop ends, and cancels passes that are past their deadline.
// False when cancelled passes did not come back (r is then abandoned).
bool watch_run(Run& r) {
  const int64_t timeout = int64_t{ling_timeout > 0 ? ling_timeout : 0} * 1000000000;
  pthread_mutex_lock(&r.lock);
  while (!r.ended) {
    int64_t began = r.passes_began.load();
    int64_t deadline = (began > 0 ? began : now_ns()) + timeout;
    timespec until = monotonic_at(deadline);
    pthread_cond_timedwait(&r.changed, &r.lock, &until);
    if (r.ended || began <= 0 || now_ns() < deadline) continue;
    // Still the same passes (a sentence that started since has a later
    // deadline): they are cancelled under the lock, so that the loop,
    // seeing them cancelled, finds the flag set.
    if (!r.passes_began.compare_exchange_strong(began, PASSES_CANCELLED)) continue;
    ling_cancel.store(1);
    if (wait_for_cancelled_passes(r)) continue;
    r.abandoned = true;
    ling_refused = 1;
    pthread_mutex_unlock(&r.lock);
    return false;
  }
  pthread_mutex_unlock(&r.lock);
  return true;
}

// The passes on the run's own thread, timed by the watch.
void run_timed(Run& r, const char* base) {
  r.passes_began.store(now_ns(), std::memory_order_relaxed);
  ling_safe_call(base);
  if (r.passes_began.exchange(0) != PASSES_CANCELLED) return;
  // The watch gave up on these passes (they may have ended by themselves
  // meanwhile): the sentence gets the fallback output.
  pthread_mutex_lock(&r.lock);
  bool abandoned = r.abandoned;
  if (!abandoned) {
    ling_cancel.store(0);
    pthread_cond_signal(&r.changed);
  }
  pthread_mutex_unlock(&r.lock);
  if (abandoned) return;  // nothing of the run may be touched any more
  ++ling_abort_count;
  xx_abend_sentence();
}

// The signal mask of the guarded thread, taken once per thread: the return
// point is saved without it (saving it costs a system call per sentence),
// so a jump out of the fault handler puts it back by hand, which unblocks
// the fault signal for the next sentence.
thread_local sigset_t guard_mask;
thread_local bool guard_mask_known = false;

void restore_guard_mask() { pthread_sigmask(SIG_SETMASK, &guard_mask, nullptr); }

// The passes guarded on a thread that runs no run's loop (the host's, when
// no thread could be had), whose mask may have changed since the last time.
void run_guarded_here(const char* base) {
  AltStack alt;
  guard_mask_known = false;
  ling_safe_call(base);
}

}  // namespace

// ---- the guard ------------------------------------------------------------------

int ling_safe_call(const char* base) {
  ling_aborting = 0;
  ling_sentence_failed = 0;
  stage_name = "systems code";
  guarded_thread = pthread_self();
  FailureHandler outer = set_failure_handler(ling_failure);
  outer_failure = outer;
  if (!guard_mask_known) {
    pthread_sigmask(SIG_SETMASK, nullptr, &guard_mask);
    guard_mask_known = true;
  }
  int jump = sigsetjmp(ling_jmpbuf, 0);
  if (jump == LING_FAULT || jump == LING_DOUBLE_FAULT) restore_guard_mask();
  switch (jump) {
    case LING_FIRST:
      ling_in_passes = 1;
      es_ling(base);
      break;
    case LING_FAULT:
    case LING_FAILURE:
      ling_aborting = 1;
      if (jump == LING_FAILURE) ling_sentence_failed = 1;
      if (jump == LING_FAULT) host_error("Memory Access Error Detected\n");
      host_error("Sentence Abort in %s\n", stage_name);
      snapshot_hex("abend", "hex");
      xx_abend_sentence();
      break;
    case LING_DOUBLE_FAULT:
    case LING_DOUBLE_FAILURE:
      ling_in_passes = 0;  // a fault from here on is not the guard's
      if (jump == LING_DOUBLE_FAILURE) ling_sentence_failed = 1;
      if (jump == LING_DOUBLE_FAULT) host_error("Memory Access Error Detected\n");
      host_error("Sentence double abort\n");
      break;
    default:  // LING_CANCELLED: the timed call makes the fallback output
      break;
  }
  ling_in_passes = 0;
  set_failure_handler(outer);
  stage_name = "Systems Code";
  return 0;
}

void ling_cancel_jump() {
  if (on_guarded_thread()) siglongjmp(ling_jmpbuf, LING_CANCELLED);
}

void xx_abend_sentence() {
  for (unsigned w = 1; w <= EOS; ++w) {
    AA& r = A(w);
    DM* first = nullptr;
    char* text = Setwpdm(&first, w, 0) && first && first->text ? first->text : r.B251;
    static char empty[] = "";
    if (!text) text = empty;
    r.B198 = text;
    size_t n = std::strlen(text);
    r[B60] = static_cast<uint8_t>(n > 255 ? 255 : n);
  }
  if (EOS < 1) return;
  static char abend[] = "**abend**";
  A(1).B218 = abend;
  A(1)[B120] = 9;
}

// ---- the thread -----------------------------------------------------------------

void* ling_thread_main(void* arg) {
  auto* r = static_cast<Run*>(arg);
  this_threads_run = r;
  bool result;
  {
    AltStack alt;
    result = r->loop(r->arg);
  }
  this_threads_run = nullptr;
  pthread_mutex_lock(&r->lock);
  r->result = result;
  r->ended = true;
  pthread_cond_signal(&r->changed);
  pthread_mutex_unlock(&r->lock);
  return nullptr;
}

int ling_thread_run(const char* base) {
  if (Run* r = this_threads_run)
    run_timed(*r, base);
  else
    run_guarded_here(base);
  return 0;
}

// ---- the run ----------------------------------------------------------------------

namespace {

bool install_fault_handler() {
  struct sigaction action {};
  action.sa_sigaction = ling_fault_handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  if (sigaction(SIGSEGV, &action, &previous_segv) != 0) {
    host_error("Unable to install linguistics memory access error handler");
    return false;
  }
  if (sigaction(SIGBUS, &action, &previous_bus) != 0) {
    sigaction(SIGSEGV, &previous_segv, nullptr);
    host_error("Unable to install linguistics memory access error handler");
    return false;
  }
  return true;
}

void restore_fault_handler() {
  sigaction(SIGSEGV, &previous_segv, nullptr);
  sigaction(SIGBUS, &previous_bus, nullptr);
}

// The loop on its own thread, watched from this one; on this thread when
// no thread can be had.
bool run_on_thread(LingLoop loop, void* arg) {
  auto* r = new (std::nothrow) Run;
  bool made = r && init_monotonic(&r->changed);
  if (made) {
    r->loop = loop;
    r->arg = arg;
    if (!start_thread(*r)) {
      pthread_cond_destroy(&r->changed);
      made = false;
    }
  }
  if (!made) {
    delete r;
    host_message("Linguistics Thread Creation Failed\n");
    return loop(arg);
  }
  if (!watch_run(*r)) {
    // The thread keeps its Run (never freed) and runs on detached.
    host_error("Unable to terminate linguistics thread!\n");
    pthread_detach(r->thread);
    return false;
  }
  pthread_join(r->thread, nullptr);
  bool result = r->result;
  pthread_cond_destroy(&r->changed);
  delete r;
  return result;
}

}  // namespace

bool ling_run(LingLoop loop, void* arg) {
  if (!install_fault_handler()) return false;
  bool result = (debug_options & 0x02) ? loop(arg) : run_on_thread(loop, arg);
  restore_fault_handler();
  return result;
}
