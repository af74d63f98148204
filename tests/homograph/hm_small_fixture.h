// Table-driven cases for the short homograph routines (8, 10, 11, 12, 36,
// 37): a hand-made sentence (kt46::build, "*TEXT" is CW), the walk, and
// CW's POS afterwards, or the hand-over to another routine, which a
// stand-in that only counts its calls takes in the table.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "hm046_fixture.h"

namespace kthms {

using kt46::W;

// For its life, table entry n is a routine that only counts its calls.
struct StandIn {
  static inline int calls = 0;
  static int count() {
    ++calls;
    return 0;
  }
  unsigned n;
  HmRoutine before;
  explicit StandIn(unsigned entry) : n(entry), before(homograph_routine_replace(entry, count)) {
    calls = 0;
  }
  ~StandIn() { homograph_routine_replace(n, before); }
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;
};

inline constexpr uint8_t HANDED_OVER = 0xFF;  // pos_after of a case that hands the word on

struct Case {
  const char* what;
  std::vector<W> words;
  uint8_t pos_after;  // or HANDED_OVER
  uint8_t walk = 1;   // HM2SW
  std::function<void(uint8_t cw)> setup = nullptr;
};

struct Routine {
  int (*run)();
  uint8_t hm;                     // CW's HMNUM
  std::vector<uint8_t> readings;  // CW's further readings
  unsigned hands_to;              // the routine it hands words to
};

inline void run_cases(const Routine& r, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    StandIn stand_in(r.hands_to);
    kt::AaBuilder b;
    uint8_t cw = kt46::build(b, c.words, r.hm, r.readings);
    if (c.setup) c.setup(cw);
    HM2SW = c.walk;
    CW = cw;
    uint8_t before = A(cw)[POS];
    r.run();
    EXPECT_EQ(CW, cw) << c.what;
    if (c.pos_after == HANDED_OVER) {
      EXPECT_EQ(StandIn::calls, 1) << c.what;
      EXPECT_EQ(A(cw)[POS], before) << c.what << ": the stand-in leaves the reading";
      continue;
    }
    EXPECT_EQ(StandIn::calls, 0) << c.what;
    EXPECT_EQ(A(cw)[POS], c.pos_after) << c.what;
    EXPECT_TRUE(A(cw)[B53] & B53_RESOLVED) << c.what;
  }
}

}  // namespace kthms
