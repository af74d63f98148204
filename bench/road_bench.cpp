// The speed of the file road: generates a stem dictionary of 20,000 words
// and an idiom dictionary of 2,000 idioms and 200 replacement phrases with
// the dictionary tool, and an English text of at least 100,000 words of
// which nine in ten are in the stem dictionary; loads the dictionaries, then
// translates the text with TranslateFile seven times as a host runs it (the
// loop and the passes on the linguistics thread) and, in turns with those,
// a twentieth of it as often on the driver's thread, the host's own (debug
// bit 0x02, which also writes the analysis snapshots); the fastest run of
// each counts. Prints words per second (by the clock) and per CPU-second of
// the whole process, the CPU time of each step of the pass sequence (from
// one more run) and the peak memory. Target, per CPU-second on the
// linguistics thread: 160,000 words, and at least 95 % of the figure on the
// driver's thread.
//
//   road_bench [words]      exit status 1 when the target is missed
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <span>
#include <string>
#include <vector>

#include "interface/attach.h"
#include "interface/es_ling.h"
#include "kelmora.h"
#include "tmalloc.h"

namespace {

constexpr int DICTIONARY_WORDS = 20000;
constexpr int SENTENCE_WORDS = 12;
constexpr int IDIOMS = 2000;
constexpr int RUNS = 7;
constexpr double TARGET_WORDS_PER_CPU_SECOND = 160000;
constexpr double TARGET_SHARE_OF_DRIVERS_THREAD = 0.95;

// A word from a number: lower-case letters, distinct for distinct n.
std::string word_of(int n) {
  std::string w;
  do {
    w += static_cast<char>('a' + n % 26);
    n /= 26;
  } while (n);
  return w + "x";
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string dictionary_source() {
  const unsigned pos[] = {0x10, 0x20, 0x04, 0x30, 0x50, 0x3C};
  std::string s = "entry \".\"\n  - ls=0x000001\n  B pos=0xCC class=0xCC\n  F sel=0x01 gloss=0 num=1 text=\".\"\n";
  char entry[256];
  for (int i = 0; i < DICTIONARY_WORDS; ++i) {
    unsigned p = pos[i % 6];
    std::snprintf(entry, sizeof entry,
                  "entry \"%s\"\n  - ls=0x%06X\n  B pos=0x%02X class=0x%02X gn=0x21\n"
                  "  F sel=0x01 gloss=0 num=1 code=0x42000001 text=\"ES%d\"\n",
                  upper(word_of(i)).c_str(), i + 2, p, p, i);
    s += entry;
  }
  return s;
}

// An idiom dictionary of IDIOMS two-word idioms of dictionary words and a
// tenth as many replacement phrases, so that every word of the text is
// looked for as the start of a phrase, as with a real idiom dictionary;
// phrases of random words seldom occur in the text.
std::string idiom_source() {
  std::string s;
  char entry[256];
  for (int i = 0; i < IDIOMS; ++i) {
    std::snprintf(entry, sizeof entry,
                  "entry \"$I%s %s\"\n  - ls=0x%06X\n  B pos=0x50 class=0x50\n"
                  "  F sel=0x01 gloss=0 num=1 text=\"ID%d\"\n",
                  upper(word_of(3 * i)).c_str(), upper(word_of(3 * i + 1)).c_str(), 0x100000 + i, i);
    s += entry;
    if (i % 10 == 0) {
      std::snprintf(entry, sizeof entry, "entry \"$R%s\"\n  data text=\"%s\"\n", upper(word_of(3 * i + 2)).c_str(),
                    upper(word_of(3 * i + 2)).c_str());
      s += entry;
    }
  }
  return s;
}

// Sentences of SENTENCE_WORDS words and a full stop, the first word
// capitalised; every tenth word is not in the dictionary.
std::string text_of(int words) {
  std::string t;
  unsigned seed = 12345;
  for (int i = 0; i < words; ++i) {
    seed = seed * 1103515245u + 12345u;
    int n = static_cast<int>((seed >> 8) % DICTIONARY_WORDS);
    std::string w = i % 10 == 9 ? word_of(n) + "q" : word_of(n);
    if (i % SENTENCE_WORDS == 0) w[0] = static_cast<char>(w[0] - 'a' + 'A');
    t += w;
    t += i % SENTENCE_WORDS == SENTENCE_WORDS - 1 ? ".\n" : " ";
  }
  return t + "\n";
}

bool write_file(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

bool run_tool(const std::string& args) {
  std::string cmd = std::string("'") + KELMORA_DICT_TOOL + "' " + args;
  int status = std::system(cmd.c_str());
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void quiet(const char*) {}

double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Figures {
  double wall;
  double cpu;
  int result;
};

// One translation with the console (standard output) sent to /dev/null.
Figures translate(const std::string& in, const std::string& out) {
  std::fflush(stdout);
  int saved = dup(STDOUT_FILENO);
  int null = open("/dev/null", O_WRONLY);
  dup2(null, STDOUT_FILENO);
  close(null);
  double c0 = cpu_seconds();
  auto t0 = std::chrono::steady_clock::now();
  int result = TranslateFile(in.c_str(), out.c_str());
  auto t1 = std::chrono::steady_clock::now();
  double c1 = cpu_seconds();
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  return {std::chrono::duration<double>(t1 - t0).count(), c1 - c0, result};
}

// ---- cost per pass ------------------------------------------------------------
// One further run with a thread CPU clock read before and after every step
// of the pass sequence (the reads cost time of their own, so the timed runs
// above go without them): the CPU time of each step over the whole run.

std::vector<double> step_seconds;
std::vector<long> step_calls;
timespec step_started{};

double seconds_between(const timespec& a, const timespec& b) {
  return static_cast<double>(b.tv_sec - a.tv_sec) + static_cast<double>(b.tv_nsec - a.tv_nsec) / 1e9;
}

void time_step(size_t position, bool done) {
  if (!done) {
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &step_started);
    return;
  }
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  if (position >= step_seconds.size()) return;
  step_seconds[position] += seconds_between(step_started, now);
  ++step_calls[position];
}

// What a step of no work measures: the mean of many back-to-back reads,
// taken off each step's figure.
double clock_read_seconds() {
  constexpr int READS = 20000;
  timespec a{}, b{};
  double sum = 0;
  for (int i = 0; i < READS; ++i) {
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
    sum += seconds_between(a, b);
  }
  return sum / READS;
}

void print_step_costs(const std::string& in, const std::string& out) {
  std::span<const LingStep> steps = es_ling_standard_steps();
  step_seconds.assign(steps.size(), 0.0);
  step_calls.assign(steps.size(), 0);
  ling_step_hook = time_step;
  Figures f = translate(in, out);
  ling_step_hook = nullptr;
  double read = clock_read_seconds(), total = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    step_seconds[i] = std::max(0.0, step_seconds[i] - read * static_cast<double>(step_calls[i]));
    total += step_seconds[i];
  }
  std::printf("  CPU time per step over one more run (result %d; the steps %.1f ms of %.1f ms CPU;\n"
              "  %.0f ns of clock reads taken off each step):\n",
              f.result, total * 1000, f.cpu * 1000, read * 1e9);
  for (size_t i = 0; i < steps.size(); ++i)
    std::printf("    %c %-12s %9.2f ms %8.0f ns/sentence\n", steps[i].letter, steps[i].name, step_seconds[i] * 1000,
                step_calls[i] ? step_seconds[i] * 1e9 / static_cast<double>(step_calls[i]) : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
  int words = argc > 1 ? std::atoi(argv[1]) : 120000;
  if (words < SENTENCE_WORDS) words = SENTENCE_WORDS;
  // Debug bit 0x02 also has the analysis snapshots written around the
  // passes, which costs far more than the passes: the driver's thread
  // translates a twentieth of the text.
  const int driver_words = std::max(SENTENCE_WORDS, words / 20);
  char pattern[] = "/tmp/kelmora-road-bench-XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (!dir) return 2;
  std::string d = dir;
  if (!write_file(d + "/es_st.dict", dictionary_source()) || !write_file(d + "/empty.dict", "") ||
      !run_tool("compile --compress '" + d + "/es_st.dict' '" + d + "/es_st.esd'") ||
      !run_tool("compile '" + d + "/empty.dict' '" + d + "/es_ls.esd'") ||
      !write_file(d + "/es_idr.dict", idiom_source()) ||
      !run_tool("compile '" + d + "/es_idr.dict' '" + d + "/es_idr.esd'") || !write_file(d + "/text.txt", text_of(words)) ||
      !write_file(d + "/short.txt", text_of(driver_words))) {
    std::fprintf(stderr, "road_bench: the dictionary or the text could not be made in %s\n", dir);
    return 2;
  }

  kelmora_attach();
  SetMessageFunction(quiet);
  SetDictionaryPath((d + "/").c_str());
  auto l0 = std::chrono::steady_clock::now();
  if (Load() != 0) {
    std::fprintf(stderr, "road_bench: the dictionaries in %s did not load\n", dir);
    return 2;
  }
  double load_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - l0).count();

  translate(d + "/text.txt", d + "/text.out");  // warms the stores and the caches
  // The two paths in turns, so that what else the machine does falls on
  // both alike. What it does only ever adds time (caches and cores shared
  // with other programs), so the run of each path with the least CPU time
  // counts.
  std::array<Figures, RUNS> runs_on_thread, runs_on_driver;
  for (int i = 0; i < RUNS; ++i) {
    SetDebugOptions(0);
    runs_on_thread[i] = translate(d + "/text.txt", d + "/text.out");
    SetDebugOptions(0x02);
    runs_on_driver[i] = translate(d + "/short.txt", d + "/direct.out");
  }
  SetDebugOptions(0);
  auto fastest = [](const std::array<Figures, RUNS>& runs) {
    return *std::min_element(runs.begin(), runs.end(), [](const Figures& a, const Figures& b) { return a.cpu < b.cpu; });
  };
  Figures threaded = fastest(runs_on_thread);
  Figures direct = fastest(runs_on_driver);

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("road_bench: %d words, %d-word dictionary (loaded in %.1f ms)\n", words, DICTIONARY_WORDS, load_ms);
  const std::pair<const char*, const std::array<Figures, RUNS>&> all_runs[] = {
      {"linguistics thread", runs_on_thread}, {"driver's thread", runs_on_driver}};
  for (const auto& [name, list] : all_runs) {
    std::printf("  %s, %d runs:", name, RUNS);
    const double n = &list == &runs_on_thread ? words : driver_words;
    for (const Figures& f : list) std::printf(" %.0f", n / f.cpu);
    std::printf(" words/CPU-s\n");
  }
  const std::pair<const char*, Figures> runs[] = {{"linguistics thread", threaded}, {"driver's thread", direct}};
  for (const auto& [name, f] : runs) {
    const double n = &f == &runs[0].second ? words : driver_words;
    std::printf("  %-20s %8.1f ms  %10.0f words/s  %10.0f words/CPU-s  result %d\n", name, f.wall * 1000,
                n / f.wall, n / f.cpu, f.result);
  }
  std::printf("  peak memory %ld KiB (whole process), pool peak %u bytes\n", usage.ru_maxrss,
              smart_pool().peak_bytes);
  print_step_costs(d + "/text.txt", d + "/steps.out");
  std::string cleanup = "rm -rf '" + d + "'";
  if (std::system(cleanup.c_str()) != 0) std::fprintf(stderr, "road_bench: %s was not removed\n", dir);
  double on_thread = words / threaded.cpu, here = driver_words / direct.cpu;
  bool met = threaded.result == 1 && on_thread >= TARGET_WORDS_PER_CPU_SECOND &&
             on_thread >= TARGET_SHARE_OF_DRIVERS_THREAD * here;
  std::printf("  target on the linguistics thread %.0f words/CPU-s and %.0f %% of the driver's thread (%.1f %%): %s\n",
              TARGET_WORDS_PER_CPU_SECOND, TARGET_SHARE_OF_DRIVERS_THREAD * 100, 100 * on_thread / here,
              met ? "met" : "MISSED");
  return met ? 0 : 1;
}
