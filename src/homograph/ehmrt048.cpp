// HMRTN048: pronoun, determiner or correlative conjunction for BOTH and
// NEITHER (BOTH CAME, BOTH BOOKS, BOTH HE AND SHE, NEITHER ... NOR). The
// first letter of the text tells the kinds apart: "N" the NEITHER kind,
// "B" the BOTH kind. A word marked as a question goes to HMRTN046.
//
// Entry steps S1 to S6, then section S (the scan for a clue right of CW),
// section Z (Z1 to Z4, the decision where the scan stopped) and section K
// (what follows CW compared with what follows the coordinator). RELSEEN
// and PAIR are flags of one run, cleared at entry.
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmrtn.h"
#include "steps.h"

namespace {

#define R48_STEPS(X)                                                                          \
  X(S1) X(S5) X(S6) X(S_SCAN) X(S_VERB) X(S_COMMA) X(Z) X(Z1) X(Z1_NOUNS) X(Z2) X(Z3) X(Z4)  \
  X(K) X(K1) X(K2) X(K3) X(K4) X(K5) X(K6) X(K_PTEST) X(PRONOUN) X(DETERMINER) X(CONJUNCTION) X(TO046)
#define R48_EXITS(X) X(DONE)

STEP_LABELS(R48, R48_STEPS, R48_EXITS)

using namespace hm;

// Flags of one run.
bool RELSEEN;  // a relative word or a word of HMNUM 45 was passed in the scan
bool PAIR;     // section K found an adjective pair
// The scan pointer of sections S, Z and K.
uint8_t P;

bool neither_kind() { return word_begins(CW, "N"); }
bool adjective_side(unsigned w) {
  return pos(w) == 0x20 || pos(w) == 0x38 || In_list(hmnum(w), {20, 21});
}
// A word that passes test among the n words after w (not past EOS).
bool among_after(unsigned w, unsigned n, bool (*test)(unsigned)) {
  for (unsigned x = plain_next(w), i = 0; i < n && x <= EOS; x = plain_next(x), ++i)
    if (test(x)) return true;
  return false;
}
// A word among the n words before w (not before FW).
bool among_before(unsigned w, unsigned n, bool (*test)(unsigned)) {
  unsigned x = step(w, -1);
  for (unsigned i = 0; i < n && x >= FW && x != WORD_ZERO; x = step(x, -1), ++i)
    if (test(x)) return true;
  return false;
}
bool coordinator(unsigned w) { return pos(w) == 0x64; }
bool coordinating(unsigned w) { return pos(w) == 0x64 || pos(w) == 0x68; }
bool ing(unsigned w) { return pos(w) == 0x4C; }

// 1 to 4.
R48 S1() {
  if (A(WB)[B50] & B50_QUEST) return R48::PRONOUN;
  if (A(CW)[B50] & B50_QUEST) return R48::TO046;
  if (bpq(WB) == 0x3E) return R48::CONJUNCTION;
  if (neither_kind())
    for (unsigned w = plain_next(CW); w <= EOS; w = plain_next(w))
      if (word_is(w, "NOR")) return R48::CONJUNCTION;
  return R48::S5;
}

// 5: the plural test of the next word.
R48 S5() {
  unsigned x;
  if (noun(WB))
    x = WB;
  else if (hmnum(WB) == 25 && A(WB)[B55])
    x = A(WB)[B55];
  else
    return R48::S6;
  if (A(x)[B4] & B4_SINGULAR) return R48::S6;
  uint8_t c = plain_next(WB);
  if (In_list(pos(c), {0x04, 0x08, 0x54, 0x40, 0x5C}) || hmnum(c) == 45 || word_is(c, "OF"))
    return R48::DETERMINER;
  if (bpq(c) == 0x13) return among_after(c, 3, coordinator) ? R48::CONJUNCTION : R48::DETERMINER;
  if (pos(c) == 0x64 && pos(WA) == 0x50 && among_after(c, 6, verb_stop)) return R48::DETERMINER;
  return R48::S6;
}

R48 S6() {
  if (neither_kind()) return R48::Z;
  P = WB;
  return R48::S_SCAN;
}

// Section S: the scan goes on from the word after P.
R48 S_SCAN() {
  for (P = plain_next(P); P <= EOS; P = plain_next(P)) {
    if (pos(P) == 0xD0) {
      P = hm::closing_paren(P + 1u);
      if (P > EOS) return R48::Z;  // no closing one: ends as past EOS
      continue;
    }
    if (pos(P) == 0x64) return R48::K;
    if (verb_stop(P)) return R48::S_VERB;
    if (pos(P) == 0x60) return R48::S_COMMA;
    if (bpq(P) == 0x7C || (pos(P) != 0x68 && hmnum(P) == 45)) {
      RELSEEN = true;
      for (P = plain_next(P); P <= EOS && !verb_stop(P); P = plain_next(P)) {
      }
      if (P > EOS) return R48::Z;
      continue;
    }
    if (pos(P) == 0x68) {
      if (word_begins(P, "AS")) return word_begins(CW, "B") ? R48::CONJUNCTION : R48::Z;
      continue;
    }
    if (pos(P) == 0x5C) return R48::Z;
  }
  P = static_cast<uint8_t>(EOS + 1u);
  return R48::Z;
}

R48 S_VERB() {
  uint8_t before = step(P, -1);
  if (In_list(pos(before), {0x3C, 0x28, 0x50, 0x20}) || !(A(P)[B2] & 0x04)) return R48::S_SCAN;
  if (In_list(hmnum(P), {20, 21}) && among_before(CW, 5, verb_stop)) return R48::S_SCAN;
  if (pos(WB) != 0x04) return R48::Z;
  if (In_list(hmnum(WB), {3, 5})) {
    if (!noun(before)) return R48::PRONOUN;
    return plural(before) ? R48::DETERMINER : R48::PRONOUN;
  }
  return R48::Z3;
}

R48 S_COMMA() {
  uint8_t q = plain_next(P);
  if (In_list(pos(q), {0x50, 0x30}) || bpq(q) == 0x7C || (pos(q) == 0x64 && !RELSEEN)) {
    for (P = plain_next(P); P <= EOS && pos(P) != 0x60; P = plain_next(P)) {
    }
    return P > EOS ? R48::Z : R48::S_SCAN;
  }
  if (pos(q) == 0x64) {
    P = q;
    return R48::K;
  }
  return R48::Z;
}

// Section Z.
R48 Z() {
  if (In_list(pos(WB), {0x10, 0x20, 0x28})) return R48::Z1;
  if (hmnum(WB) == 3) return R48::Z2;
  return R48::Z3;
}

R48 Z1() {
  if (!word_begins(CW, "B")) return R48::DETERMINER;
  if (pos(WB) == 0x20) {
    if (WD >= EOS) return R48::PRONOUN;
    if (PAIR) return R48::Z1_NOUNS;
  }
  if (P >= EOS || P <= CW) return R48::DETERMINER;
  return R48::Z1_NOUNS;
}

// Z1's noun scan from CW + 1, up to P.
R48 Z1_NOUNS() {
  for (unsigned w = plain_next(CW); w <= EOS && w <= P && pos(w) != 0x50; w = plain_next(w))
    if (noun(w) && plural(w)) return R48::DETERMINER;
  if (PAIR) return R48::CONJUNCTION;
  return R48::S_SCAN;
}

R48 Z2() {
  if (In_list(pos(WA), {0x60, 0x34, 0x64}) || pos(WA) == 0 || !noun(WD)) return R48::PRONOUN;
  WP = WD;
  hm::noun_run_end();
  return plural(WP) ? R48::DETERMINER : R48::PRONOUN;
}

R48 Z3() {
  if (hmnum(WB) == 25) return R48::DETERMINER;
  if (neither_kind()) return R48::PRONOUN;
  if (pos(WB) == 0x3C && (pos(WA) == 0 || pos(WA) == 0xE4)) return R48::DETERMINER;
  return R48::Z4;
}

R48 Z4() {
  if (pos(WA) != 0x38) return R48::TO046;
  uint8_t w = step(WA, -1);
  while (w >= FW && w != WORD_ZERO && pos(w) == 0x30) w = step(w, -1);
  if (In_list(pos(w), {0x40, 0x44, 0x88}))
    return among_after(CW, EOS, coordinating) ? R48::CONJUNCTION : R48::DETERMINER;
  return R48::PRONOUN;
}

// Section K: P is a coordinator after CW.
R48 K() {
  WC = step(P, -1);
  P = plain_next(P);
  return R48::K1;
}

// K1 to K6 repeat from K1 while K2 moves P or WB on.
R48 K1() { return pos(WB) == pos(P) ? R48::CONJUNCTION : R48::K2; }

R48 K2() {
  if (pos(P) == 0x30) {
    P = plain_next(P);
    return R48::K1;
  }
  if (pos(WB) == 0x3C || pos(WB) == 0x28) {
    WB = plain_next(WB);
    return R48::K1;
  }
  if (pos(P) == 0x3C) {
    P = plain_next(P);
    return R48::K1;
  }
  return R48::K3;
}

// K3: the adjective side.
R48 K3() {
  if (adjective_side(WB)) {
    if (adjective_side(P)) return R48::CONJUNCTION;
    if (noun(P) && noun(WC) && !(A(WC)[B4] & B4_SINGULAR)) {
      uint8_t after = plain_next(P);
      if (!noun(after)) return R48::DETERMINER;
      return plural(after) ? R48::CONJUNCTION : R48::DETERMINER;
    }
    if (WC <= WB) return R48::CONJUNCTION;
    PAIR = true;
    return R48::Z1;
  }
  return R48::K4;
}

R48 K4() {
  if (noun(WB)) {
    uint8_t after = plain_next(WB);
    if (!plural(WB)) {
      if (!noun(after) || (A(after)[B4] & B4_SINGULAR)) return R48::CONJUNCTION;
      after = plain_next(after);
    }
    if (bpq(after) == 0x04 || pos(after) == 0x08 || pos(after) == 0x4C) return R48::DETERMINER;
    return R48::K_PTEST;
  }
  return R48::K5;
}

R48 K5() {
  if (ing(WB)) {
    uint8_t n = plain_next(WB);
    if (noun(n) && (A(n)[B4] & B4_SINGULAR)) return R48::CONJUNCTION;
    if (among_after(P, 3, ing)) return R48::CONJUNCTION;
    if (noun(n)) return R48::DETERMINER;
    return noun(P) ? R48::CONJUNCTION : R48::PRONOUN;
  }
  return R48::K6;
}

// K6: repeated while WB is a preposition.
R48 K6() {
  if (hmnum(WB) == 3) return R48::K_PTEST;
  if (pos(WB) == 0x50 && WB <= EOS) {
    WB = plain_next(WB);
    return R48::K6;
  }
  if (pos(WB) == 0x30) return pos(P) == 0x50 ? R48::CONJUNCTION : R48::PRONOUN;
  if (pos(WA) == 0x60) return R48::CONJUNCTION;
  if (!noun(WA)) return R48::Z4;
  if (!verb_stop(WB)) return R48::CONJUNCTION;
  if (!(A(WB)[B2] & 0x04)) return R48::CONJUNCTION;
  if (plural(WA)) return R48::PRONOUN;
  return among_before(WA, 7, coordinator) ? R48::PRONOUN : R48::CONJUNCTION;
}

R48 K_PTEST() {
  if (!noun(P) && pos(P) != 0x20) return R48::DETERMINER;
  if (hmnum(P) == 0 || hm::resolved(P)) return R48::CONJUNCTION;
  return In_list(pos(plain_next(P)), {0x3C, 0x28}) ? R48::DETERMINER : R48::CONJUNCTION;
}

R48 PRONOUN() {
  hm::choose(0x24);
  return R48::DONE;
}

R48 DETERMINER() {
  hm::choose(0x28);
  return R48::DONE;
}

R48 CONJUNCTION() {
  hm::choose(0x68);
  return R48::DONE;
}

R48 TO046() {
  hm_handover(HMRTN046);
  return R48::DONE;
}

STEP_DISPATCH(R48, R48_STEPS)

const auto r48_proc = step_proc<R48>("HMRTN048", [](R48 l) { return l == R48::DONE; }, R48::TO046);

}  // namespace

const char* hmrtn048_label(int label) {
  return label_name(static_cast<R48>(label));
}

int HMRTN048() {
  RELSEEN = PAIR = false;
  WA = step(CW, -1);
  WB = plain_next(CW);
  WD = plain_next(WB);
  P = WB;
  if (run_steps(r48_proc, R48::S1) != R48::DONE) run_step(R48::TO046);
  return 0;
}
