/*
 * Translates a one-line probe in a child process with tracing on, then gathers the missing units
 * from the trace file. The static local keeps the answer, so later calls cost nothing.
 */
#include "road_units.h"

#include <sstream>

#include "child_process.h"
#include "kelmora.h"
#include "test_paths.h"

namespace kt {

const std::string& road_units_missing() {
  static const std::string missing = [] {
    std::string dir = make_temp_dir("road");
    write_file(dir + "/probe.txt", "Probe.\n");
    std::string trace = dir + "/trace.txt";
    std::string report = in_child([&] {
      LoadedLibrary lib(library_path());
      KT_EXPORT(lib, SetDebugFile)(trace.c_str());
      KT_EXPORT(lib, SetDictionaryPath)((binary_dir() + "/dict/").c_str());
      KT_EXPORT(lib, TranslateFile)((dir + "/probe.txt").c_str(), "");
      return std::string();
    });
    std::istringstream lines(read_file(trace));
    // Any text from in_child also makes the result non-empty.
    std::string out = report;
    // "X is not part of this engine" adds the line "X".
    for (std::string line; std::getline(lines, line);)
      if (line.find("is not part of this engine") != std::string::npos) out += line.substr(0, line.find(" is not")) + "\n";
    return out;
  }();
  return missing;
}

}  // namespace kt
