// The shared library shows exactly the 48 exports of kelmora.h and nothing
// else of its own: every other function and object is hidden.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "test_paths.h"

namespace {

// The function name of each line "KELMORA_EXPORT <type> <name>(...".
std::set<std::string> header_exports() {
  std::istringstream header(kt::read_file(kt::source_dir() + "/include/kelmora.h"));
  std::set<std::string> names;
  for (std::string line; std::getline(header, line);) {
    if (line.rfind("KELMORA_EXPORT ", 0) != 0) continue;
    size_t end = line.find('(');
    if (end == std::string::npos) continue;
    while (end > 0 && line[end - 1] == ' ') --end;
    size_t begin = end;
    while (begin > 0 && (std::isalnum(static_cast<unsigned char>(line[begin - 1])) || line[begin - 1] == '_'))
      --begin;
    names.insert(line.substr(begin, end - begin));
  }
  return names;
}

// Symbols that the toolchain and the sanitizer runtimes define in every
// library, and the standard library's template code.
// A demangled template function carries its return type in front
// ("char** std::__rotate_adaptive<...>(...)"): the name proper starts after
// the last blank outside angle brackets before the argument list.
std::string without_return_type(const std::string& name) {
  size_t start = 0;
  int depth = 0;
  for (size_t i = 0; i < name.size() && !(depth == 0 && name[i] == '('); ++i) {
    if (name[i] == '<') ++depth;
    if (name[i] == '>') --depth;
    if (name[i] == ' ' && depth == 0) start = i + 1;
  }
  return name.substr(start);
}

bool foreign_symbol(const std::string& full_name) {
  std::string name = without_return_type(full_name);
  for (const char* prefix : {"std::", "__gnu_cxx::", "__asan", "__ubsan", "__lsan", "__sanitizer", "__odr_asan"})
    if (name.rfind(prefix, 0) == 0) return true;
  for (const char* linker : {"_init", "_fini", "_edata", "_end", "__bss_start"})
    if (name == linker) return true;
  return false;
}

std::set<std::string> library_exports() {
  std::string command = "nm -D -C --defined-only '" + kt::library_path() + "'";
  std::set<std::string> names;
  FILE* nm = popen(command.c_str(), "r");
  if (!nm) return names;
  char line[4096];
  while (std::fgets(line, sizeof line, nm)) {
    // "<address> <type> <name>"
    std::string text = line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    size_t type = text.find(' ');
    if (type == std::string::npos || type + 3 > text.size()) continue;
    std::string name = text.substr(type + 3);
    if (!foreign_symbol(name)) names.insert(name);
  }
  pclose(nm);
  return names;
}

TEST(VisibilityTest, HeaderDeclaresFortyEightExports) { EXPECT_EQ(header_exports().size(), 48u); }

TEST(VisibilityTest, LibraryExportsExactlyTheHeadersFunctions) {
  std::set<std::string> library = library_exports();
  ASSERT_FALSE(library.empty()) << "nm found no symbols";
  std::set<std::string> header = header_exports();
  std::string extra, missing;
  for (const auto& name : library)
    if (!header.count(name)) extra += " " + name;
  for (const auto& name : header)
    if (!library.count(name)) missing += " " + name;
  EXPECT_EQ(extra, "") << "exported but not in kelmora.h";
  EXPECT_EQ(missing, "") << "in kelmora.h but not exported";
}

}  // namespace
