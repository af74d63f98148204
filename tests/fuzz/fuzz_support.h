// What the fuzz targets share: a work directory of the process's own, file
// helpers, the build's sample dictionaries, and a watch on the engine's
// messages for a fault that the engine's guard caught in place of the
// sanitizer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kf {

// A fresh directory for this process's files (with no '/' at the end);
// removed when the process ends normally.
const std::string& work_dir();
bool write_file(const std::string& path, const void* data, size_t size);
bool write_file(const std::string& path, const std::string& text);
std::string read_file(const std::string& path);

// The build's sample dictionary directory, ending in '/'.
std::string sample_dict_dir();

// A message callback for the engine: it keeps nothing, but notes the
// messages of the fault guard.
void watch_messages(const char* text);
// Ends the process (a finding) when the guard caught a memory fault since
// the last call: under the sanitizers a wild access must be their report.
void check_no_fault_caught();

}  // namespace kf
