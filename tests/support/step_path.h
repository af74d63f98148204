// The labels a labelled-step procedure went through, as the step hook
// reports them, for tests that compare a path with a hand-traced one.
//
//   kt::StepPath::start("HMRTN038", hmrtn038_label);
//   HMRTN038();
//   kt::StepPath::stop();
//   EXPECT_TRUE(kt::StepPath::passes("A1 A2 NOUN")) << kt::StepPath::text();
//
// Steps of other procedures are recorded as their procedure's name.
#pragma once

#include <string>
#include <vector>

#include "steps.h"

namespace kt {

struct StepPath {
  using Namer = const char* (*)(int);
  static inline const char* procedure = nullptr;
  static inline Namer namer = nullptr;
  static inline std::vector<std::string> labels;
  // Called with every label recorded, after it is added (may be null).
  static inline void (*on_label)(const std::string&) = nullptr;

  static void start(const char* proc, Namer name) {
    procedure = proc;
    namer = name;
    labels.clear();
    step_hook = record;
  }
  static void stop() { step_hook = nullptr; }

  static void record(const char* proc, int label) {
    labels.emplace_back(std::string(proc) == procedure ? namer(label) : proc);
    if (on_label) on_label(labels.back());
  }

  // The labels one blank apart.
  static std::string text() {
    std::string s;
    for (const std::string& l : labels) s += (s.empty() ? "" : " ") + l;
    return s;
  }

  // True when the labels of via (one blank apart) were all gone through,
  // in this order (others may come between).
  static bool passes(const std::string& via) {
    std::string p = " " + text() + " ";
    size_t at = 0;
    for (size_t start = 0; start < via.size();) {
      size_t end = via.find(' ', start);
      if (end == std::string::npos) end = via.size();
      at = p.find(" " + via.substr(start, end - start) + " ", at);
      if (at == std::string::npos) return false;
      start = end + 1;
    }
    return true;
  }
};

}  // namespace kt
