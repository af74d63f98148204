// Running code where the engine starts from nothing: in a forked child
// process that loads the shared library with dlopen, and running the
// build's programs with their output captured.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kt {

// Runs body in a forked child and returns what it reported: the empty text
// when every check held, else the failed checks, one per line. A child
// that dies reports that too.
std::string in_child(const std::function<std::string()>& body);

// Collects failed checks inside a child.
struct Checks {
  std::string failures;
  void expect(bool ok, const std::string& what) {
    if (!ok) failures += what + "\n";
  }
  template <typename A, typename B>
  void equal(const A& actual, const B& expected, const std::string& what) {
    if (!(actual == expected)) failures += what + "\n";
  }
};

// The engine's shared library, loaded with dlopen for as long as the
// object lives (or until close).
class LoadedLibrary {
 public:
  explicit LoadedLibrary(const std::string& path);
  ~LoadedLibrary();
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  bool loaded() const { return handle_ != nullptr; }
  void* symbol(const char* name) const;
  template <typename F>
  F function(const char* name) const {
    return reinterpret_cast<F>(symbol(name));
  }
  // dlclose; true when the library is no longer mapped afterwards.
  bool close();

 private:
  std::string path_;
  void* handle_ = nullptr;
};

// An export of a LoadedLibrary, typed by its declaration in kelmora.h.
#define KT_EXPORT(library, name) (library).function<decltype(&name)>(#name)

// Output and exit status of a program run without a shell.
struct ProgramResult {
  int status = -1;  // exit status; -1 when it did not end normally
  std::string out;
  std::string err;
};
ProgramResult run_program(const std::vector<std::string>& argv);

}  // namespace kt
