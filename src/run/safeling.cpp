// The linguistics thread, its time-out, and the fault guard of the passes.
//
// Thread. A run starts one thread for the passes (an 8 MiB stack, host
// signals blocked) the first time a sentence needs it, and ends it with the
// run. For each sentence the driver hands the thread the base name and
// waits for it on a monotonic clock. After ling_timeout seconds it sets the
// cancel flag, which the pass code polls (ling_poll_cancel); the poll jumps
// back to the guard, the thread reports the sentence done, and the driver
// prints the fallback output. No thread is ever killed. A thread that does
// not come back within ling_grace_ms is left detached: the sentence state
// is no longer safe to touch, so the engine refuses every later run.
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
#include <chrono>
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
bool fault_handler_installed = false;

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

// The hand-over of a sentence between the driver and the thread. Each side
// first watches the other's flag for a short while (a sentence's reading or
// passes are often over by then, and sleeping and waking costs more than
// that) and then sleeps on its condition variable. The flags change under
// the lock, so a sleeper never misses one.
struct Worker {
  pthread_t thread{};
  pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
  pthread_cond_t wake{};      // a sentence for the thread, or the end of the run
  pthread_cond_t finished{};  // the thread is done with its sentence
  std::atomic<bool> job{false};
  std::atomic<bool> done{false};
  bool quit = false;
  const char* base = nullptr;
};

// How long a side watches the other's flag before it sleeps.
constexpr auto HANDOVER_WATCH = std::chrono::microseconds(20);
// How long the thread watches for the next sentence before it sleeps: longer
// than the driver takes to read, look up and print a sentence of ordinary
// length, so that in a steady run neither side has to be woken.
constexpr auto NEXT_SENTENCE_WATCH = std::chrono::microseconds(300);

// True once flag is set, watching it for HANDOVER_WATCH at most.
bool watch(const std::atomic<bool>& flag, std::chrono::microseconds how_long = HANDOVER_WATCH) {
  auto until = std::chrono::steady_clock::now() + how_long;
  for (;;) {
    for (int i = 0; i < 64; ++i) {
      if (flag.load(std::memory_order_acquire)) return true;
#if defined(__x86_64__) || defined(__i386__)
      __builtin_ia32_pause();
#endif
    }
    if (std::chrono::steady_clock::now() >= until) return flag.load(std::memory_order_acquire);
  }
}

// The run's linguistics thread, or null.
Worker* worker = nullptr;

bool init_monotonic(pthread_cond_t* cond) {
  pthread_condattr_t attr;
  if (pthread_condattr_init(&attr) != 0) return false;
  bool ok = pthread_condattr_setclock(&attr, CLOCK_MONOTONIC) == 0 && pthread_cond_init(cond, &attr) == 0;
  pthread_condattr_destroy(&attr);
  return ok;
}

timespec monotonic_after_ms(long long ms) {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  if (ms < 0) ms = 0;
  t.tv_sec += static_cast<time_t>(ms / 1000);
  t.tv_nsec += static_cast<long>((ms % 1000) * 1000000);
  if (t.tv_nsec >= 1000000000L) {
    t.tv_sec += 1;
    t.tv_nsec -= 1000000000L;
  }
  return t;
}

// Waits (with w.lock held) until the thread is done or the deadline passes.
bool wait_done(Worker& w, const timespec& deadline) {
  while (!w.done.load()) {
    int rc = pthread_cond_timedwait(&w.finished, &w.lock, &deadline);
    if (rc == ETIMEDOUT) return w.done.load();
  }
  return true;
}

bool start_worker() {
  auto* w = new (std::nothrow) Worker;
  if (!w) return false;
  if (!init_monotonic(&w->wake) || !init_monotonic(&w->finished)) {
    delete w;
    return false;
  }
  pthread_attr_t attr;
  bool ok = pthread_attr_init(&attr) == 0;
  if (ok && pthread_attr_setstacksize(&attr, ling_stack_size) != 0) ok = false;
  if (ok) {
    // The host's signals go to the host's threads; only the faults of the
    // passes themselves are the thread's.
    sigset_t blocked, previous;
    sigfillset(&blocked);
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP}) sigdelset(&blocked, sig);
    pthread_sigmask(SIG_BLOCK, &blocked, &previous);
    ok = pthread_create(&w->thread, &attr, ling_thread_main, w) == 0;
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  }
  pthread_attr_destroy(&attr);
  if (!ok) {
    pthread_cond_destroy(&w->wake);
    pthread_cond_destroy(&w->finished);
    delete w;
    return false;
  }
  ++ling_threads_created;
  worker = w;
  return true;
}

void stop_worker() {
  Worker* w = worker;
  if (!w) return;
  worker = nullptr;
  pthread_mutex_lock(&w->lock);
  w->quit = true;
  pthread_cond_signal(&w->wake);
  pthread_mutex_unlock(&w->lock);
  pthread_join(w->thread, nullptr);
  pthread_cond_destroy(&w->wake);
  pthread_cond_destroy(&w->finished);
  delete w;
}

// The thread did not come back: it keeps its Worker (never freed) and runs
// on detached.
void abandon_worker() {
  Worker* w = worker;
  worker = nullptr;
  host_error("Unable to terminate linguistics thread!\n");
  pthread_detach(w->thread);
  ling_refused = 1;
}

// The signal mask of the guarded thread, taken once per thread: the return
// point is saved without it (saving it costs a system call per sentence),
// so a jump out of the fault handler puts it back by hand, which unblocks
// the fault signal for the next sentence.
thread_local sigset_t guard_mask;
thread_local bool guard_mask_known = false;

void restore_guard_mask() { pthread_sigmask(SIG_SETMASK, &guard_mask, nullptr); }

// The passes guarded on the driver's own thread, whose mask is the host's
// and may have changed since the last time.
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
    default:  // LING_CANCELLED: the driver prints the fallback output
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
  auto* w = static_cast<Worker*>(arg);
  AltStack alt;
  for (;;) {
    watch(w->job, NEXT_SENTENCE_WATCH);
    pthread_mutex_lock(&w->lock);
    while (!w->job.load() && !w->quit) pthread_cond_wait(&w->wake, &w->lock);
    if (w->quit) break;
    w->job.store(false);
    const char* base = w->base;
    pthread_mutex_unlock(&w->lock);
    aa_prefetch_touched();
    ling_safe_call(base);
    pthread_mutex_lock(&w->lock);
    w->done.store(true, std::memory_order_release);
    pthread_cond_signal(&w->finished);
    pthread_mutex_unlock(&w->lock);
  }
  pthread_mutex_unlock(&w->lock);
  return nullptr;
}

int ling_thread_run(const char* base) {
  if (!worker && !start_worker()) {
    host_message("Linguistics Thread Creation Failed\n");
    run_guarded_here(base);
    return 0;
  }
  ling_cancel.store(0);
  Worker& w = *worker;
  pthread_mutex_lock(&w.lock);
  w.base = base;
  w.done.store(false);
  w.job.store(true, std::memory_order_release);
  pthread_cond_signal(&w.wake);
  pthread_mutex_unlock(&w.lock);
  watch(w.done);
  pthread_mutex_lock(&w.lock);
  bool finished = wait_done(w, monotonic_after_ms(static_cast<long long>(ling_timeout) * 1000));
  if (!finished) {
    ling_cancel.store(1);
    finished = wait_done(w, monotonic_after_ms(ling_grace_ms));
  }
  bool timed_out = ling_cancel.load() != 0;
  pthread_mutex_unlock(&w.lock);
  if (!finished) {
    abandon_worker();
    return 0;
  }
  ling_cancel.store(0);
  if (timed_out) {
    ++ling_abort_count;
    xx_abend_sentence();
  }
  return 0;
}

// ---- the run ----------------------------------------------------------------------

bool ling_run_begin() {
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
  fault_handler_installed = true;
  return true;
}

void ling_run_end() {
  stop_worker();
  if (!fault_handler_installed) return;
  sigaction(SIGSEGV, &previous_segv, nullptr);
  sigaction(SIGBUS, &previous_bus, nullptr);
  fault_handler_installed = false;
}
