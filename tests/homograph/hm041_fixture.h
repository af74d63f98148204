// Table-driven cases for the routines of the degree, particle and
// noun-adjective words (5, 9, 13, 14, 15, 18, 19, 52): a hand-made sentence
// (kt46::build, "*TEXT" is CW), the walk, and what became of CW: its POS
// when resolved, the routine it was handed to, or NONE. Every routine these
// hand words to is a stand-in that records its number.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hm046_fixture.h"

namespace kt41 {

using kt46::W;

inline unsigned handed = 0;  // the routine CW was handed to, 0 when none

template <unsigned N>
int record() {
  if (!handed) handed = N;
  return 0;
}

// For its life, every routine but the one under test is a stand-in.
struct StandIns {
  std::vector<std::pair<unsigned, HmRoutine>> saved;
  explicit StandIns(unsigned tested) {
    const std::pair<unsigned, HmRoutine> all[] = {
        {1, record<1>},   {2, record<2>},   {3, record<3>},   {4, record<4>},   {5, record<5>},
        {7, record<7>},   {9, record<9>},   {15, record<15>}, {20, record<20>}, {30, record<30>},
        {38, record<38>}, {39, record<39>}, {52, record<52>}, {57, record<57>}, {68, record<68>},
        {71, record<71>}};
    for (auto [n, r] : all)
      if (n != tested) saved.emplace_back(n, homograph_routine_replace(n, r));
    handed = 0;
  }
  ~StandIns() {
    for (auto [n, r] : saved) homograph_routine_replace(n, r);
  }
  StandIns(const StandIns&) = delete;
  StandIns& operator=(const StandIns&) = delete;
};

constexpr int NONE = -1000;    // CW kept its reading, unresolved
constexpr int to(unsigned n) { return -static_cast<int>(n); }  // handed to routine n

struct Case {
  const char* what;
  std::vector<W> words;
  int after;         // a POS, to(n) or NONE
  uint8_t walk = 1;  // HM2SW
  std::function<void(uint8_t cw)> setup = nullptr;
};

struct Routine {
  int (*run)();
  unsigned number;                // also CW's HMNUM
  std::vector<uint8_t> readings;  // CW's further readings
};

inline int outcome(const Routine& r, const Case& c, uint8_t* cw_out = nullptr) {
  StandIns stand_ins(r.number);
  kt::AaBuilder b;
  uint8_t cw = kt46::build(b, c.words, static_cast<uint8_t>(r.number), r.readings);
  if (c.setup) c.setup(cw);
  HM2SW = c.walk;
  CW = cw;
  r.run();
  EXPECT_EQ(CW, cw) << c.what;
  if (cw_out) *cw_out = cw;
  if (handed) return to(handed);
  if (!(A(cw)[B53] & B53_RESOLVED)) return NONE;
  return A(cw)[POS];
}

inline std::string shown(int v) {
  if (v == NONE) return "none";
  if (v < 0) return "routine " + std::to_string(-v);
  return "POS " + std::to_string(v);
}

inline void run_cases(const Routine& r, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    int got = outcome(r, c);
    EXPECT_EQ(got, c.after) << c.what << ": got " << shown(got) << ", wanted " << shown(c.after);
  }
}

}  // namespace kt41
