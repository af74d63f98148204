/*
 * Reads and writes whole files in binary mode, so line ends stay as given, and makes temporary
 * directories that are recorded for removal at exit.
 */
#include "test_paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace kt {
namespace {
struct TempDirs {
  std::vector<std::string> dirs;
  ~TempDirs() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    for (auto& d : dirs) std::filesystem::remove_all(d, ec);
  }
};
TempDirs& temp_dirs() {
  static TempDirs t;
  return t;
}
}  // namespace

std::string make_temp_dir(const std::string& tag) {
  std::string pattern = (std::filesystem::temp_directory_path() / ("kelmora-" + tag + "-XXXXXX")).string();
  // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated copy.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  const char* d = mkdtemp(buf.data());
  if (!d) return {};
  temp_dirs().dirs.emplace_back(d);
  return d;
}

bool write_file(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f << text;
  return static_cast<bool>(f);
}

std::string read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return {};
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}
}  // namespace kt
