// Whether the engine under test has every unit that its file road calls.
// While one is still missing its step does nothing (the driver traces which
// ones at the start of a run), and tests that need real translations skip.
#pragma once

#include <string>

namespace kt {

// The missing units as the driver names them, one per line; empty when the
// road is whole. Found once per test program, in a child that loads the
// library and translates a one-line file.
const std::string& road_units_missing();

}  // namespace kt
