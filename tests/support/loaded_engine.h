// The engine's shared library loaded with dlopen as a host loads it, for
// tests that run in a child process (kt::in_child): pointed at a dictionary
// directory (the build's sample set unless another is given), with a
// message callback that collects every message with LF line ends.
#pragma once

#include <string>
#include <vector>

#include "child_process.h"
#include "dict_builder.h"
#include "test_paths.h"

namespace kt {

// The messages collected since the last LoadedEngine was made.
std::string& engine_messages();

struct LoadedEngine {
  LoadedLibrary lib{library_path()};
  explicit LoadedEngine(const std::string& dictionaries = sample_dict_dir());
  // TrOpts with a program name and args.
  void options(std::vector<std::string> args);
  // TranslateFile; an empty out asks for the input name with ".out".
  int translate(const std::string& in, const std::string& out = "");
};

}  // namespace kt
