// Hand-made sentences for the tests of the homograph routines from 53 on:
// a list of words in which the one whose text begins with '*' is CW, the
// routine run on it, and the choice read from the trace ("Findhm %02x"),
// with the labels of a labelled routine recorded.
//
//   run(R056, {{"HE SAT DOWN", {{"HE", 0x70}, {"SAT", 0x04}, {"*DOWN", 0x30}}, 0x30}});
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "globals.h"
#include "homograph/ehomor.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"
#include "step_path.h"

namespace kthm {

struct W {
  const char* text;  // "*DOWN" is CW with the text DOWN
  uint8_t pos;
  uint8_t bpq = 0;  // the POS when 0
  uint8_t hm = 0;
  std::function<void(AA&)> set = nullptr;  // further bytes of the word
};

inline constexpr int NO_CHOICE = -1;

struct Case {
  const char* what;
  std::vector<W> words;  // end punctuation added unless the last word is one
  int findhm;            // the TC of the last "Findhm" trace, or NO_CHOICE
  std::vector<uint8_t> readings = {};              // POS of CW's further readings
  std::function<void(uint8_t cw)> setup = nullptr;  // further bytes, by CW's index
  uint8_t pass = 1;                                 // HM2SW
  const char* via = "";  // labels the path passes, in order (labelled routines)
};

struct Routine {
  int (*run)();
  uint8_t hm;
  const char* name = nullptr;          // the step procedure's name, when labelled
  const char* (*label)(int) = nullptr;
};

inline uint8_t build(kt::AaBuilder& b, const std::vector<W>& words, uint8_t cw_hm,
                     const std::vector<uint8_t>& readings) {
  uint8_t cw = 0;
  for (const W& w : words) {
    bool is_cw = w.text[0] == '*';
    uint8_t at = b.word(is_cw ? w.text + 1 : w.text, w.pos, w.bpq ? w.bpq : w.pos);
    AA& r = A(at);
    r[HMNUM] = is_cw && !w.hm ? cw_hm : w.hm;
    if (w.set) w.set(r);
    if (is_cw) {
      cw = at;
      for (uint8_t p : readings) A(b.reading(at, p))[BPQ] = p;
    }
  }
  if (words.empty() || words.back().pos != 0xCC) b.word(".", 0xCC);
  b.finish();
  return cw;
}

// The TC of the last "Findhm" line of a trace, or NO_CHOICE.
inline int last_findhm(const std::string& trace) {
  size_t at = trace.rfind("Findhm ");
  if (at == std::string::npos) return NO_CHOICE;
  unsigned tc = 0;
  if (std::sscanf(trace.c_str() + at, "Findhm %x", &tc) != 1) return NO_CHOICE;
  return static_cast<int>(tc);
}

// Runs r on CW (recording its labels when it has them); the trace.
inline std::string run_on(const Routine& r, uint8_t cw) {
  kt::TraceFile trace;
  CW = cw;
  if (r.name) kt::StepPath::start(r.name, r.label);
  r.run();
  kt::StepPath::stop();
  return trace.text();
}

inline void check(const Routine& r, const Case& c) {
  kt::AaBuilder b;
  uint8_t cw = build(b, c.words, r.hm, c.readings);
  ASSERT_NE(cw, 0) << c.what;
  if (c.setup) c.setup(cw);
  HM2SW = c.pass;
  kt::StepPath::labels.clear();
  std::string trace = run_on(r, cw);
  const std::string path = kt::StepPath::text();
  EXPECT_EQ(CW, cw) << c.what;
  char want[8], got[8];
  std::snprintf(want, sizeof want, "%02x", c.findhm & 0xFF);
  std::snprintf(got, sizeof got, "%02x", last_findhm(trace) & 0xFF);
  if (c.findhm == NO_CHOICE)
    EXPECT_EQ(last_findhm(trace), NO_CHOICE) << c.what << "\n  path: " << path << "\n" << trace;
  else
    EXPECT_STREQ(got, want) << c.what << "\n  path: " << path << "\n" << trace;
  EXPECT_TRUE(kt::StepPath::passes(c.via))
      << c.what << "\n  want: " << c.via << "\n  path: " << path;
}

inline void run(const Routine& r, const std::vector<Case>& cases) {
  for (const Case& c : cases) check(r, c);
}

// Byte setters for W::set.
inline std::function<void(AA&)> set(unsigned byte, uint8_t value) {
  return [byte, value](AA& r) { r[byte] = value; };
}
inline std::function<void(AA&)> set(unsigned b1, uint8_t v1, unsigned b2, uint8_t v2) {
  return [=](AA& r) {
    r[b1] = v1;
    r[b2] = v2;
  };
}

inline const W dot{".", 0xCC};

// Dictionary entries that the real sentences of these tests share: the
// full stop, HE, THE and HOUSE.
inline const std::string COMMON_STEMS = R"(
entry "."
  B pos=0xCC class=0xCC
  F sel=0x01 gloss=0 num=1 text="."
entry "HE"
  B pos=0x70 class=0x70 gn=0x81 pn=0x20
  F sel=0x01 gloss=0 num=1 code=0x42000001 text="EL"
entry "THE"
  B pos=0x3C class=0x3C
  F sel=0x01 gloss=0 num=1 code=0x80000001 text="EL"
entry "HOUSE"
  B pos=0x10 class=0x10 gn=0x01
  F sel=0x01 gloss=0 num=1 code=0x40000001 text="CASA"
)";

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


}  // namespace kthm

// ---- routines 70 to 83 ---------------------------------------------------
namespace kthm {

// Runs c with table entry n replaced by a counting stand-in and checks that
// the routine handed its word over exactly once, choosing nothing itself.
inline void handed_over(const Routine& r, unsigned n, Case c) {
  StandIn stand_in(n);
  c.findhm = NO_CHOICE;
  check(r, c);
  EXPECT_EQ(StandIn::calls, 1) << c.what << " (entry " << n << ")";
}

// The same for a table of cases that all hand over to entry n.
inline void handed_over(const Routine& r, unsigned n, const std::vector<Case>& cases) {
  for (const Case& c : cases) handed_over(r, n, c);
}

}  // namespace kthm
