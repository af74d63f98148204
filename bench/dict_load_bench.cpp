// Loading a large stem dictionary through the real load path: generates a
// source of 100,000 records, builds it with the dictionary tool record by
// record and as an image, and times dict_set_load_from for each form
// (stem dictionary only), with the memory the load takes against the file
// sizes. Targets: image at most 20 ms, record by record at most 150 ms,
// memory at most twice the files.
//
//   dict_load_bench [records]      exit status 1 when a target is missed
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dlu.h"
#include "globals.h"
#include "messages.h"
#include "tmalloc.h"

namespace {

const char* const kNouns[] = {"CASA", "PERRO", "LIBRO", "CIUDAD", "AGUA", "PAN", "PUERTA", "HOMBRE"};

// A key from a number: five letters, ascending with n.
std::string key_of(int n) {
  std::string k;
  for (int i = 0; i < 5; ++i) {
    k.insert(k.begin(), static_cast<char>('A' + n % 26));
    n /= 26;
  }
  return k;
}

std::string source(int records) {
  std::string s;
  s.reserve(static_cast<size_t>(records) * 120);
  char line[256];
  for (int i = 0; i < records; ++i) {
    std::snprintf(line, sizeof line,
                  "entry \"%s\"\n  - ls=0x%06X\n  B pos=0x10 class=0x10 gn=0x21\n"
                  "  F sel=0x01 gloss=0 num=1 code=0x42000001 text=\"%s%d\"\n",
                  key_of(i).c_str(), i + 1, kNouns[i % 8], i % 97);
    s += line;
  }
  return s;
}

long file_size(const std::string& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
}

bool run_tool(const std::string& args) {
  std::string cmd = std::string("'") + KELMORA_DICT_TOOL + "' " + args;
  int status = std::system(cmd.c_str());
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void quiet(const char*) {}

struct Figures {
  double ms;
  long memory;
  uint32_t records;
};

bool time_load(const std::string& dir, Figures& f) {
  dict_set_release();
  smart_reset();
  uint32_t before = smart_pool().total_bytes;
  auto t0 = std::chrono::steady_clock::now();
  int rc = dict_set_load_from(dir.c_str());
  auto t1 = std::chrono::steady_clock::now();
  if (rc || !dictionary_set) return false;
  f.ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
  f.memory = static_cast<long>(smart_pool().total_bytes - before);
  f.records = dictionary_set->slot[SLOT_STEM].num_recs;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int records = argc > 1 ? std::atoi(argv[1]) : 100000;
  char pattern[] = "/tmp/kelmora-bench-XXXXXX";
  const char* tmp = mkdtemp(pattern);
  if (!tmp) return 2;
  std::string dir = std::string(tmp) + "/";
  std::string src = dir + "big.dict";
  FILE* f = std::fopen(src.c_str(), "w");
  if (!f) return 2;
  std::string text = source(records);
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  host_interface().message_function = quiet;
  stem_only = 1;
  bool ok = true;
  struct Form {
    const char* name;
    const char* options;
    double target_ms;
  } forms[] = {{"record by record", "", 150.0}, {"image", "--image", 20.0}};
  for (const Form& form : forms) {
    std::string sub = dir + (form.options[0] ? "image/" : "plain/");
    mkdir(sub.c_str(), 0755);
    if (!run_tool(std::string("compile ") + form.options + " '" + src + "' '" + sub + "es_st.esd'")) {
      std::fprintf(stderr, "the dictionary tool failed\n");
      return 2;
    }
    long files = file_size(sub + "es_st.esd") + file_size(sub + "es_st.ndx");
    Figures best{1e9, 0, 0};
    for (int round = 0; round < 5; ++round) {
      Figures fig{};
      if (!time_load(sub, fig)) {
        std::fprintf(stderr, "loading the %s form failed\n", form.name);
        return 2;
      }
      if (fig.ms < best.ms) best = fig;
    }
    bool time_ok = best.ms <= form.target_ms, memory_ok = best.memory <= 2 * files;
    std::printf("%-17s %u records  %8.2f ms (target %.0f ms: %s)  memory %ld bytes for %ld bytes of files "
                "(%.2fx, target 2x: %s)\n",
                form.name, best.records, best.ms, form.target_ms, time_ok ? "met" : "MISSED", best.memory, files,
                static_cast<double>(best.memory) / static_cast<double>(files), memory_ok ? "met" : "MISSED");
    ok = ok && time_ok && memory_ok && best.records == static_cast<uint32_t>(records);
  }
  dict_set_release();
  std::string rm = "rm -rf '" + std::string(tmp) + "'";
  if (std::system(rm.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", tmp);
  return ok ? 0 : 1;
}
