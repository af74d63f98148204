// Where the tests find the build's products: the shared library, the tools,
// the built sample dictionary and the sources of the repository.
#pragma once
#include <string>

namespace kt {
inline std::string binary_dir() { return KELMORA_BINARY_DIR; }
inline std::string source_dir() { return KELMORA_SOURCE_DIR; }
inline std::string library_path() { return KELMORA_LIBRARY_PATH; }
// A fresh, empty directory under the system's temporary directory; removed
// (with everything in it) when the test program ends.
std::string make_temp_dir(const std::string& tag);
// Writes text to path, replacing the file; returns false on failure.
bool write_file(const std::string& path, const std::string& text);
// The whole file as bytes; empty when it cannot be read.
std::string read_file(const std::string& path);
// True under AddressSanitizer/UndefinedBehaviorSanitizer builds.
constexpr bool sanitized() {
#ifdef KELMORA_SANITIZED
  return true;
#else
  return false;
#endif
}
}  // namespace kt
