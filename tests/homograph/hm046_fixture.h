// Hand-made sentences for the tests of the pronoun-or-determiner routines
// (46 to 49): a list of words in which the one whose text begins with '*'
// is CW, and a recorder of the step labels a routine goes through.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "aa_builder.h"
#include "globals.h"
#include "homograph/ehomor.h"
#include "homograph/hm046.h"
#include "homograph/hmrtn.h"
#include "step_path.h"

namespace kt46 {

struct W {
  const char* text;  // "*THAT" is CW with the text THAT
  uint8_t pos;
  uint8_t bpq = 0;  // the POS when 0
  uint8_t b4 = 0;
  uint8_t hm = 0;
  uint8_t b7 = 0;
};

// Builds the sentence (end punctuation added unless the last word is one);
// CW gets the readings of the given POS after its own. Returns CW.
inline uint8_t build(kt::AaBuilder& b, const std::vector<W>& words, uint8_t cw_hm,
                     const std::vector<uint8_t>& readings) {
  uint8_t cw = 0;
  for (const W& w : words) {
    bool is_cw = w.text[0] == '*';
    uint8_t at = b.word(is_cw ? w.text + 1 : w.text, w.pos, w.bpq ? w.bpq : w.pos);
    AA& r = A(at);
    r[B4] = w.b4;
    r[HMNUM] = is_cw && !w.hm ? cw_hm : w.hm;
    r[B7] = w.b7;
    if (is_cw) {
      cw = at;
      for (uint8_t p : readings) b.reading(at, p);
    }
  }
  if (words.empty() || words.back().pos != 0xCC) b.word(".", 0xCC);
  b.finish();
  return cw;
}

// For its life, table entry 46 is a routine that only counts its calls
// (a hand-over to routine 46 then runs it).
struct StandIn46 {
  static inline int calls = 0;
  static int count() {
    ++calls;
    return 0;
  }
  HmRoutine before;
  StandIn46() : before(homograph_routine_replace(46, count)) { calls = 0; }
  ~StandIn46() { homograph_routine_replace(46, before); }
  StandIn46(const StandIn46&) = delete;
  StandIn46& operator=(const StandIn46&) = delete;
};

struct Case {
  const char* what;
  std::vector<W> words;
  uint8_t pos_after;
  const char* labels = "";                       // visited in this order
  std::function<void(uint8_t cw)> setup = nullptr;  // further bytes
};

// A routine of the family with its name and label names.
struct Routine {
  int (*run)();
  const char* name;
  const char* (*label)(int);
};
inline const Routine R046{HMRTN046, "HMRTN046", hmrtn046_label};
inline const Routine R047{HMRTN047, "HMRTN047", hmrtn047_label};
inline const Routine R048{HMRTN048, "HMRTN048", hmrtn048_label};
inline const Routine R049{HMRTN049, "HMRTN049", hmrtn049_label};

// Runs r for CW, recording its labels (kt::StepPath).
inline void run_recorded(const Routine& r, uint8_t cw) {
  CW = cw;
  kt::StepPath::start(r.name, r.label);
  r.run();
  kt::StepPath::stop();
}

// Runs routine r on each case and checks CW's POS and the labels.
inline void run_cases(const Routine& r, uint8_t cw_hm, const std::vector<uint8_t>& readings,
                      const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    kt::AaBuilder b;
    uint8_t cw = build(b, c.words, cw_hm, readings);
    if (c.setup) c.setup(cw);
    HM2SW = 1;
    run_recorded(r, cw);
    const std::string path = kt::StepPath::text();
    EXPECT_EQ(A(cw)[POS], c.pos_after) << c.what << "\n  path: " << path;
    EXPECT_TRUE(A(cw)[B53] & B53_RESOLVED) << c.what;
    EXPECT_TRUE(kt::StepPath::passes(c.labels))
        << c.what << "\n  want: " << c.labels << "\n  path: " << path;
  }
}

}  // namespace kt46
