#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

// The sanitizer keeps SIGSEGV and SIGBUS for itself, so that the engine's
// fault guard cannot turn a wild access into a quiet sentence abort. An
// ASAN_OPTIONS of the environment comes after these and may change them.
extern "C" const char* __asan_default_options() { return "allow_user_segv_handler=0"; }

namespace kf {

namespace {

bool fault_caught = false;

std::string make_work_dir() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kelmora-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    std::perror("kelmora fuzz: mkdtemp");
    std::abort();
  }
  return pattern;
}

void remove_work_dir() {
  std::error_code ec;
  std::filesystem::remove_all(work_dir(), ec);
}

}  // namespace

const std::string& work_dir() {
  // Never destroyed: the removal at exit runs after the destructors of
  // statics made later than it was registered.
  static const std::string* dir = [] {
    auto* d = new std::string(make_work_dir());
    std::atexit(remove_work_dir);
    return d;
  }();
  return *dir;
}

bool write_file(const std::string& path, const void* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

bool write_file(const std::string& path, const std::string& text) {
  return write_file(path, text.data(), text.size());
}

std::string read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string sample_dict_dir() { return KELMORA_BINARY_DIR "/dict/"; }

namespace {

// True when text is the message itself, up to its line end: the guard sends
// each as a message of its own, while other messages may quote a text of the
// input (a dictionary key, a word) that happens to hold the same words.
bool is_message(const char* text, const char* message) {
  size_t n = std::strlen(message);
  if (std::strncmp(text, message, n) != 0) return false;
  text += n;
  while (*text == '\r' || *text == '\n') ++text;
  return *text == '\0';
}

}  // namespace

void watch_messages(const char* text) {
  if (is_message(text, "Memory Access Error Detected") || is_message(text, "Sentence double abort"))
    fault_caught = true;
}

void check_no_fault_caught() {
  if (!fault_caught) return;
  std::fprintf(stderr, "kelmora fuzz: the fault guard caught a memory fault\n");
  std::abort();
}

}  // namespace kf
