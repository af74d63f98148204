// The linguistics thread and the fault guard, with step tables of the
// tests' own, each sentence run inside a run as the file driver runs it: a
// pass that runs past the time-out gives the fallback output without a
// message and the next sentence is translated normally, while sentences
// whose passes are shorter than the time-out are never cut however long
// the run; a wild store in a pass gives the two messages with the
// pass name and the run goes on; a fault while that is handled gives
// "Sentence double abort"; a full store inside the passes ends the
// sentence alone; debug bit 0x02 runs the loop and the passes on the
// driver's (the host's) thread; a thread that cannot be created leaves the
// passes guarded on the host's thread; a fault outside the passes is not
// swallowed; a thread that does not come back stops the engine. The tests
// that fault on purpose carry "DeliberateFault" in their names: only they
// run with the engine's own fault handling in a sanitizer build
// (tests/CMakeLists.txt).
#include "run/safeling.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "aa_builder.h"
#include "child_process.h"
#include "dict_builder.h"
#include "dictionary/sget.h"
#include "failure.h"
#include "globals.h"
#include "interface/attach.h"
#include "interface/es_ling.h"
#include "run/rtrprint.h"
#include "run/xx_sent.h"
#include "run/xx_tran.h"
#include "spanish/essyn.h"
#include "spanish/tf.h"
#include "test_paths.h"
#include "tmalloc.h"

namespace {

// The thread the last test pass ran on.
pthread_t pass_thread;
void note_thread() { pass_thread = pthread_self(); }

// A pass that never finishes but moves its word pointers, as every pass does.
void looping_pass() {
  for (unsigned w = 1;; w = static_cast<unsigned>(Setwp(w, 1)) % 4) {
  }
}
// A pass that takes most of the time-out, polling as it goes.
// Measured by the clock, not by a count of sleeps, which a busy machine
// stretches.
void slow_pass() {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
  while (std::chrono::steady_clock::now() < until) {
    ling_poll_cancel();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}
// A pass that never finishes and never polls.
volatile unsigned spin;
void deaf_pass() {
  for (;;) spin = spin + 1;
}
// A store into the first page, which is never mapped: not a null pointer,
// so that the sanitizers' own null check leaves the fault to the guard.
void null_pass() {
  volatile uintptr_t nowhere = 64;
  *reinterpret_cast<volatile int*>(nowhere) = 1;
}
// The fallback output reads the broken meaning chain and faults again.
void double_fault_pass() {
  A(1).B194 = reinterpret_cast<DM*>(uintptr_t{16});
  null_pass();
}
// Fills the temporary store to its cap (the failing request ends the pass).
void store_overflow_pass() {
  for (;;) tmalloc(4096);
}
void other_thread_fault_pass() { std::thread(null_pass).join(); }
void synthesis() {
  note_thread();
  TC = 0;
  essyn();
}

constexpr LingStep SYNTHESIS[] = {{'s', "essyn", synthesis}};
constexpr LingStep LOOPING[] = {{'1', "epass1", looping_pass}, {'s', "essyn", synthesis}};
constexpr LingStep SLOW[] = {{'1', "epass1", slow_pass}, {'s', "essyn", synthesis}};
constexpr LingStep DEAF[] = {{'1', "epass1", deaf_pass}};
constexpr LingStep NULL_DEREFERENCE[] = {{'i', "elinit", note_thread}, {'2', "epass2", null_pass}};
constexpr LingStep DOUBLE_FAULT[] = {{'x', "eslexctl", double_fault_pass}};
constexpr LingStep OVERFLOW[] = {{'4', "epass4", store_overflow_pass}, {'s', "essyn", synthesis}};
constexpr LingStep OTHER_THREAD_FAULT[] = {{'1', "epass1", other_thread_fault_pass}};

class LingThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kelmora_attach();
    messages.emplace();
    threads_before = ling_threads_created;
    host_thread = pthread_self();
    ASSERT_EQ(tf_alloc_print_area(), 0);
    ling_timeout = 1;
    ling_grace_ms = 2000;
  }
  void TearDown() override {
    es_ling_steps = es_ling_standard_steps();
    tf_release_print_area();
    messages.reset();
    kelmora_attach();
  }

  // THE CAT PURRS . with meanings for all but PURRS.
  void sentence() {
    kt::AaBuilder b;
    b.word("THE", 0x3C);
    A(1)[B105] = B105_CAPITAL;
    b.meaning(1, 0x80000000, "EL");
    b.word("CAT", 0x10);
    b.meaning(2, 0x42000000, "GATO");
    b.word("PURRS", 0x04);
    b.word(".", 0xCC);
    b.meaning(4, 0, ".");
    b.finish();
  }

  // The sentence as the output printer writes it.
  static std::string printed() {
    std::FILE* f = std::tmpfile();
    rtr_printer p;
    rtr_printer_init(&p, f);
    rtr_print_output(&p);
    rtr_wrap_print("\n", &p);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
    return text;
  }

  const std::string& text() const { return messages->text(); }

  // Runs body as the file driver runs a run's sentence loop; the loop's
  // result.
  template <typename F>
  static bool in_run(F body) {
    auto loop = [&] {
      body();
      return true;
    };
    return ling_run(loop);
  }
  static bool on_host_thread() { return pthread_equal(pass_thread, host_thread) != 0; }

  std::optional<kt::HostMessages> messages;
  int threads_before = 0;
  static inline pthread_t host_thread;
};

TEST_F(LingThreadTest, PassPastTheTimeOutGivesTheFallbackAndTheNextSentenceIsNormal) {
  EXPECT_TRUE(in_run([&] {
    sentence();
    es_ling_steps = LOOPING;
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ling_thread_run("t"), 0);
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::seconds(1));  // the passes had their whole time-out
    EXPECT_LT(took, std::chrono::seconds(3));
    EXPECT_EQ(text(), "");
    EXPECT_EQ(ling_abort_count, 1);
    EXPECT_FALSE(ling_refused);
    EXPECT_EQ(printed(), "**abend** el gato purrs.\n");

    sentence();
    es_ling_steps = SYNTHESIS;
    EXPECT_EQ(ling_thread_run("t"), 0);
    EXPECT_EQ(printed(), "Gato purrs.\n");
    EXPECT_EQ(ling_abort_count, 1);
  }));
  EXPECT_FALSE(on_host_thread());
  EXPECT_EQ(ling_threads_created - threads_before, 1);  // one thread serves the run
}

TEST_F(LingThreadTest, EachSentenceHasItsOwnTimeOut) {
  // Three sentences of 0.6 s each: the run outlasts the time-out of 1 s,
  // no sentence does.
  int aborts_before = ling_abort_count;
  EXPECT_TRUE(in_run([&] {
    for (int i = 0; i < 3; ++i) {
      sentence();
      es_ling_steps = SLOW;
      EXPECT_EQ(ling_thread_run("t"), 0);
      EXPECT_EQ(printed(), "Gato purrs.\n") << i;
    }
  }));
  EXPECT_EQ(ling_abort_count, aborts_before);
}

TEST_F(LingThreadTest, DeliberateFaultInAPassAbortsThatSentenceOnly) {
  EXPECT_TRUE(in_run([&] {
    sentence();
    es_ling_steps = NULL_DEREFERENCE;
    EXPECT_EQ(ling_thread_run("t"), 0);
    EXPECT_EQ(text(), "Memory Access Error Detected\nSentence Abort in epass2\n");
    EXPECT_FALSE(on_host_thread());
    EXPECT_EQ(printed(), "**abend** el gato purrs.\n");
    EXPECT_STREQ(stage_name, "Systems Code");

    messages->clear();
    sentence();
    es_ling_steps = SYNTHESIS;
    EXPECT_EQ(ling_thread_run("t"), 0);
    EXPECT_EQ(text(), "");
    EXPECT_EQ(printed(), "Gato purrs.\n");

    // The same thread is guarded again: a later fault is caught as the first.
    messages->clear();
    sentence();
    es_ling_steps = NULL_DEREFERENCE;
    EXPECT_EQ(ling_thread_run("t"), 0);
    EXPECT_EQ(text(), "Memory Access Error Detected\nSentence Abort in epass2\n");
  }));
}

TEST_F(LingThreadTest, DeliberateFaultWhileHandlingAFaultIsADoubleAbort) {
  EXPECT_TRUE(in_run([&] {
    sentence();
    es_ling_steps = DOUBLE_FAULT;
    EXPECT_EQ(ling_thread_run("t"), 0);
  }));
  EXPECT_EQ(text(),
            "Memory Access Error Detected\nSentence Abort in eslexctl\n"
            "Memory Access Error Detected\nSentence double abort\n");
}

TEST_F(LingThreadTest, FullStoreInThePassesEndsTheSentenceAlone) {
  EXPECT_TRUE(in_run([&] {
    sentence();
    es_ling_steps = OVERFLOW;
    EXPECT_EQ(ling_thread_run("t"), 0);
    std::string m = text();
    EXPECT_EQ(m.rfind("Unable to allocate ", 0), 0u) << m;
    EXPECT_NE(m.find("Sentence Abort in epass4\n"), std::string::npos) << m;
    EXPECT_EQ(m.find("Memory Access Error"), std::string::npos) << m;
    // The store is still full when the sentence is printed: that failure is
    // the sentence's own, and the run goes on.
    FailureHandler outer = set_failure_handler(xx_run_failure);
    xx_run_failed = 0;
    xx_set_stage("rtrprint");
    EXPECT_EQ(printed(), "**abend** el gato purrs.\n");
    EXPECT_EQ(xx_run_failed, 0);
    xx_set_stage("llin_next_sent");  // anywhere else it ends the run
    tmalloc(4096);
    EXPECT_EQ(xx_run_failed, 1);
    set_failure_handler(outer);
  }));
}

TEST_F(LingThreadTest, DebugBitTwoRunsThePassesOnTheDriversThread) {
  struct Case {
    uint32_t debug;
    bool host_thread;
  } cases[] = {{0x02, true}, {0, false}};
  for (const Case& c : cases) {
    debug_options = c.debug;
    int created = ling_threads_created;
    EXPECT_TRUE(in_run([&] {
      sentence();
      es_ling_steps = SYNTHESIS;
      xx_run_passes("t");
      EXPECT_EQ(printed(), "Gato purrs.\n");
    }));
    EXPECT_EQ(on_host_thread(), c.host_thread) << c.debug;
    EXPECT_EQ(ling_threads_created - created, c.host_thread ? 0 : 1) << c.debug;
  }
}

TEST_F(LingThreadTest, ThreadThatCannotBeCreatedLeavesThePassesGuardedHere) {
  ling_stack_size = ~size_t{0} >> 1;  // no system gives a thread this
  EXPECT_TRUE(in_run([&] {
    sentence();
    es_ling_steps = SYNTHESIS;
    EXPECT_EQ(ling_thread_run("t"), 0);
    EXPECT_EQ(printed(), "Gato purrs.\n");
  }));
  ling_stack_size = LING_STACK_SIZE;
  EXPECT_EQ(text(), "Linguistics Thread Creation Failed\n");
  EXPECT_TRUE(on_host_thread());
  EXPECT_EQ(ling_threads_created, threads_before);
}

TEST_F(LingThreadTest, DeliberateFaultOutsideThePassesIsNotSwallowed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        in_run([&] {
          sentence();
          es_ling_steps = OTHER_THREAD_FAULT;
          ling_thread_run("t");
        });
        std::fprintf(stderr, "the fault was swallowed: %s", text().c_str());
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGSEGV), "Fatal Systems Error Detected in epass1\n");
}

TEST_F(LingThreadTest, ThreadThatDoesNotComeBackStopsTheEngine) {
  std::string report = kt::in_child([this] {
    kt::Checks c;
    ling_grace_ms = 100;
    bool ended = in_run([&] {
      sentence();
      es_ling_steps = DEAF;
      ling_thread_run("t");
    });
    c.expect(!ended, "the run did not fail");
    c.equal(text(), std::string("Unable to terminate linguistics thread!\n"), "message");
    c.expect(ling_refused, "engine not refused");
    messages->clear();
    c.equal(xx_translate_file("any.txt"), 0, "later run");
    c.expect(messages->contains("a linguistics thread did not end"), "later run's message: " + text());
    return c.failures;
  });
  EXPECT_EQ(report, "");
}

}  // namespace
