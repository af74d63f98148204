// HMRTN062: adverb, subordinating or coordinating conjunction for SO and
// the joined forms beginning "AS.": an adverb before an adverb or a
// comma-class word, a conjunction where a clause with its own verb follows,
// decided by the verbs on both sides. Both passes decide alike.
//
// Rules 1 to 7 and the endings E, F, N, G, K and L.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

bool cw_so() { return word_is(CW, "SO"); }
bool clause_word(unsigned w) { return pos(w) == 0x5C || bpq(w) == 0x7C; }

// E: the joined AS. forms are conjunctions, the rest adverbs.
void end_E() { choose(word_begins(CW, "AS.") ? 0x68 : 0x30); }

// F: after a comma-class word a coordinator; else the subordinating reading
// when CW has one.
void end_F() {
  if (pos(WA) == 0x60)
    choose(0x68);
  else
    choose(hm::has_reading_pos(CW, 0x5C) ? 0x5C : 0x68);
}

// L: a clause with its own verb follows.
void end_L() {
  if (cw_so())
    end_F();
  else
    choose(0x5C);
}

// G: the right scan of N, from WB + 1.
void end_G() {
  for (WP = step(WB, 1);; WP = step(WP, 1)) {
    if (WP > EOS || clause_word(WP)) return end_E();
    if (bpq(WP) == 0x04) {
      if (In_list(hmnum(WP), {20, 21}) && In_list(pos(WP - 1u), {0x3C, 0x28, 0x50})) continue;
      choose(0x68);
      return;
    }
    if (pos(WP) == 0x08) {
      if (cw_so())
        end_F();
      else
        choose(0x68);
      return;
    }
  }
}

// N: nothing more after CW, else G.
void end_N() {
  if (WB >= EOS)
    choose(0x30);
  else
    end_G();
}

// K: a verb left of CW; the right scan from CW + 1.
void end_K() {
  for (WP = step(CW, 1);; WP = step(WP, 1)) {
    if (WP > EOS || clause_word(WP) || hmnum(WP) == 45) return end_E();
    if (bpq(WP) == 0x04) {
      uint8_t b = static_cast<uint8_t>(WP - 1u);
      if (In_list(pos(b), {0x3C, 0x28, 0x50, 0xA8})) continue;
      if (pos(b) == 0x20 && !hm::one_of(hmnum(WP), {0, 1, 255})) continue;
      return end_L();
    }
    if (pos(WP) == 0x08) return end_L();
    if (pos(WP) == 0x60) {
      uint8_t at = 0;
      if (hm::scan_left(at, CW, clause_word)) return end_E();
    }
  }
}

}  // namespace

int HMRTN062() {
  WA = step(CW, -1);
  WB = step(CW, 1);
  WD = step(WA, -1);
  if (A(CW)[B50] & B50_QUEST) {
    choose(0x30);
    return 0;
  }
  if (pos(WB) == 0x30) {
    end_E();
    return 0;
  }
  bool to_rule5 = false;
  if (In_list(pos(WB), {0x60, 0x64, 0x68})) {
    if (cw_so()) {
      choose(0x30);
      return 0;
    }
    to_rule5 = true;
  }
  if (!to_rule5) {
    if (pos(WB) == 0x20) {
      WC = step(WB, 1);
      if (bpq(WC) == 0x3E) {
        end_E();
        return 0;
      }
    }
    if (pos(WA) == 0x34 && pos(WD) == 0x60 && cw_so()) {
      choose(0x30);
      return 0;
    }
  }
  if (pos(WA) == 0x60) {
    if (bpq(WB) == 0x04 && hmnum(WB) >= 1 && hmnum(WB) <= 19)
      choose(0x68);
    else if (bpq(WB) == 0x04)
      end_E();
    else
      end_N();
    return 0;
  }
  uint8_t at = 0;
  if (hm::scan_left(at, CW, [](unsigned w) { return clause_word(w) || hm::verb(w); }) &&
      !clause_word(at)) {
    end_K();
    return 0;
  }
  if (cw_so() && pos(WA) == 0x10 && pos(WB) != 0x20 && pos(WB) != 0x30)
    end_N();
  else
    end_E();
  return 0;
}
