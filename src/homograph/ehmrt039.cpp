// HMRTN039: noun, adjective, adverb or preposition for words such as PAST
// and the words that begin with IN or OUT. The first walk honours an adverb
// request (SETADV) and otherwise decides by set-phrase membership (steps
// STEP1 to STEP3). The second walk decides by the words around CW: the
// SETADV check and the main line (A, B), then the sections X (after an
// article, adjective, determiner or number), Q (before an article,
// determiner or number), Y (after POS 0x64), Z (IN and OUT words), V (an
// adverb next), W (a number, noun or -ING form next), U (POS 0x64 next), T
// (a verb form before CW) and E (the end). After a preposition, a noun with
// a routine of its own hands the word to HMRTN038, whose decision stands.
//
// The only record byte written but through the choice is the SETADV bit of
// CW and its readings, cleared by A2 when the words around CW do not
// confirm it.
#include "homograph/ehmrt039.h"

#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "steps.h"

namespace {

#define R39_STEPS(X)                                                           \
  X(STEP1) X(STEP2) X(STEP3)                                                   \
  X(A1) X(A2) X(A3) X(A4) X(A5) X(A6)                                          \
  X(B1) X(B2) X(B3) X(B4) X(B5)                                                \
  X(X1) X(X2) X(Q1) X(Y1) X(Z1) X(Z2) X(Z3) X(V1) X(W1) X(U1) X(U2) X(U3)      \
  X(T1) X(T2) X(T3) X(E1) X(E2)                                                \
  X(NOUN) X(ADJ) X(ADV) X(PREP) X(TO38)
#define R39_EXITS(X) X(DONE)

STEP_LABELS(R39, R39_STEPS, R39_EXITS)

using namespace hm;

uint8_t mv(unsigned w, int delta) { return hm::step(w, delta); }
bool quest(unsigned w) { return A(w)[B50] & B50_QUEST; }
bool setadv(unsigned w) { return A(w)[B54] & B54_SETADV; }
bool past() { return word_is(CW, "PAST"); }
bool noun_like(unsigned w) { return pos(w) == 0x10 || one_of(hmnum(w), {3, 25}); }
bool verb_form(unsigned w) { return one_of(bpq(w), {0x04, 0x38, 0x48, 0x4C}); }

// ---- first walk ------------------------------------------------------------------

R39 STEP1() { return setadv(CW) ? R39::ADV : R39::STEP2; }

R39 STEP2() {
  WA = mv(CW, -1);
  if (A(WA)[B135] != A(CW)[B135] && A(WA)[B135] == 0) {
    WB = mv(CW, 1);
    return pos(WB) == 0x50 ? R39::NOUN : R39::ADJ;
  }
  return R39::STEP3;
}

R39 STEP3() {
  if (A(CW)[B135] == A(CW)[B0]) return R39::NOUN;
  WB = mv(CW, 1);
  return A(WB)[B135] != A(CW)[B135] ? R39::NOUN : R39::ADJ;
}

// ---- entry and main line -----------------------------------------------------------

R39 A1() {
  WA = mv(CW, -1);
  WB = mv(CW, 1);
  WC = mv(WA, -1);
  return R39::A2;
}

R39 A2() {
  if (!setadv(CW)) return R39::A3;
  if (one_of(bpq(WA), {0x04, 0x48, 0x4C})) return R39::ADV;
  if (bpq(WA) == 0x38) {
    WalkLimit limit{"HMRTN039 A2"};
    WC = mv(WA, -1);
    while (pos(WC) == 0x30 && WC != 0 && limit.step()) WC = mv(WC, -1);
    if (pos(WC) != 0x10) return R39::ADV;
  }
  hm::drop_setadv(CW);
  return R39::A3;
}

// An opening parenthesis without its closing one leaves WB one past EOS,
// the end pseudo-word, which reads as an empty record.
R39 A3() {
  if (pos(WB) == 0xD0) {
    uint8_t close = hm::closing_paren(WB + 1u);
    WB = close <= EOS ? mv(close, 1) : close;
  }
  return R39::A4;
}

R39 A4() {
  WD = mv(WB, 1);
  return R39::A5;
}

R39 A5() { return quest(WB) ? R39::NOUN : R39::A6; }
R39 A6() { return one_of(pos(WA), {0x3C, 0x20, 0x28, 0xA0, 0x2C}) ? R39::X1 : R39::B1; }

R39 B1() {
  if (one_of(pos(WB), {0x24, 0x74})) return R39::PREP;
  if (one_of(pos(WB), {0x3C, 0x28, 0xA0})) return R39::Q1;
  return R39::B2;
}

R39 B2() {
  if (past() || pos(WB) != 0x50) return R39::B3;
  bool verb_before = one_of(pos(WA), {0x04, 0x48, 0x4C}) ||
                     (pos(WA) == 0x38 && one_of(pos(WC), {0x54, 0x58, 0x8C}));
  if (verb_before && (A(WA)[B6] & B6_ATRAN)) return R39::NOUN;
  if (word_is(WB, "OF")) {
    if (pos(WA) == 0x64) return R39::Y1;
    if (one_of(pos(WD), {0x38, 0x4C, 0x10, 0x20, 0x24}) || one_of(hmnum(WD), {3, 5, 25}))
      return R39::Z1;
    if (one_of(pos(WD), {0x3C, 0x28, 0xA0})) {
      WD = mv(WD, 1);
      return R39::Q1;
    }
  }
  return R39::B3;
}

R39 B3() {
  if (pos(WA) == 0x64) return R39::Y1;
  if (pos(WA) == 0x50) {
    if (one_of(pos(WB), {0x50, 0x5C, 0xCC, 0xD4})) return R39::NOUN;
    if (pos(WB) == 0x10) return hmnum(WB) == 0 ? R39::ADJ : R39::TO38;
  }
  return R39::B4;
}

R39 B4() {
  switch (pos(WB)) {
    case 0x30: return R39::V1;
    case 0xA0:
    case 0x10:
    case 0x4C: return R39::W1;
    case 0x64: return R39::U1;
    case 0xCC:
    case 0xD4: return R39::ADV;
    default: return R39::B5;
  }
}

R39 B5() {
  WD = mv(WB, 1);
  if (one_of(pos(WA), {0, 0x5C, 0x7C, 0x60})) return R39::Z2;
  if (verb_form(WA)) return R39::T1;
  if (pos(WA) == 0x30 && verb_form(WC)) {
    WA = mv(WA, -1);
    WC = mv(WC, -1);
    return R39::T1;
  }
  return R39::E1;
}

// ---- X: after an article, adjective, determiner or number ----------------------------

R39 X1() {
  if (one_of(pos(WB), {0xCC, 0x30, 0x08, 0x50, 0x5C, 0x60})) return R39::NOUN;
  if (one_of(bpq(WB), {0x04, 0x7C})) return R39::NOUN;
  if (pos(WB) == 0x10) return R39::ADJ;
  if (one_of(hmnum(WB), {3, 5, 7, 8, 13, 14, 18, 23, 32, 33, 34})) return R39::ADJ;
  if (pos(WB) == 0x64) return R39::U1;
  if (pos(WA) == 0x20) {
    if (one_of(pos(WB), {0x3C, 0x28})) return R39::PREP;
    if (pos(WB) == 0x78) return R39::E2;
  }
  return R39::X2;
}

R39 X2() {
  if (!past()) return R39::NOUN;
  return one_of(pos(WB), {0xA0, 0x20, 0x28}) ? R39::ADJ : R39::B1;
}

// ---- Q, Y: an article, determiner or number next; POS 0x64 before -------------------

R39 Q1() {
  if (pos(WA) == 0x64) return R39::Y1;
  if (one_of(pos(WD), {0x10, 0xCC, 0xD4, 0xA0, 0x20, 0x60, 0x30, 0x24}) ||
      one_of(hmnum(WD), {3, 25}))
    return R39::PREP;
  WD = mv(WB, 1);
  return R39::B3;
}

R39 Y1() {
  switch (pos(WC)) {
    case 0x50: return R39::PREP;
    case 0x30: return R39::ADV;
    case 0x20: return R39::ADJ;
    default: return R39::NOUN;
  }
}

// ---- Z: IN and OUT words -------------------------------------------------------------

bool in_or_out() { return word_begins(CW, "IN") || word_begins(CW, "OUT"); }

R39 Z1() {
  if (!in_or_out()) return R39::NOUN;
  return one_of(pos(WA), {0, 0x5C, 0x7C}) ? R39::Z2 : R39::PREP;
}

R39 Z2() {
  WalkLimit limit{"HMRTN039 Z2"};
  while (one_of(pos(WB), {0x20, 0x4C, 0x60}) && !noun_like(WB) && WB <= EOS && limit.step()) {
    WB = mv(WB, 1);
    WD = mv(WB, 1);
  }
  if (noun_like(WB))
    return one_of(pos(WD), {0x3C, 0x60, 0x70, 0x78, 0x30, 0x20}) ? R39::PREP : R39::ADJ;
  if (pos(WB) != 0x50) return R39::PREP;
  if (!word_is(WB, "OF")) return R39::NOUN;
  if (word_begins(CW, "IN")) return R39::Z3;
  if (word_begins(CW, "OUT")) return WD >= EOS ? R39::PREP : R39::Z3;
  return R39::NOUN;
}

R39 Z3() {
  R39 out = R39::PREP;
  hm::scan_right(WP, WD, [&out](unsigned w) {
    if (one_of(pos(w), {0x3C, 0x28})) return true;
    if (bpq(w) == 0x04 || pos(w) == 0x08) {
      out = R39::NOUN;
      return true;
    }
    return false;
  });
  return out;
}

// ---- V, W: an adverb; a number, noun or -ING form next ---------------------------------

R39 V1() {
  WalkLimit limit{"HMRTN039 V1"};
  while (pos(WD) == 0x30 && WD <= EOS && limit.step()) WD = mv(WD, 1);
  return one_of(pos(WD), {0x50, 0x60, 0xCC, 0xD4, 0x64, 0x68}) ? R39::ADV : R39::B5;
}

R39 W1() {
  if (quest(CW)) return R39::T1;
  if (!one_of(pos(WA), {0x10, 0xA0})) return R39::B5;
  if (past()) return R39::PREP;
  R39 out = R39::ADJ;
  hm::scan_left(WP, CW, [&out](unsigned w) {
    if (one_of(pos(w), {0x64, 0x5C, 0x60}) || bpq(w) == 0x7C) return true;
    if (A(w)[B6] & 0x0E) {
      out = R39::PREP;
      return true;
    }
    return false;
  });
  return out;
}

// ---- U: POS 0x64 next ------------------------------------------------------------------

R39 U1() {
  if (one_of(pos(WA), {0x3C, 0x20, 0x28, 0xA0, 0x2C})) return R39::U3;
  bool prep = hm::scan_left(WP, CW, [](unsigned w) { return pos(w) == 0x50; }, 2);
  return prep ? R39::U3 : R39::U2;
}

R39 U2() {
  if (hmnum(WD) == 39) {
    if (resolved(WD)) return pos(WD) == 0x20 ? R39::ADJ : R39::NOUN;
    WP = mv(WD, 1);
    if (one_of(pos(WP), {0x3C, 0x28, 0x24, 0x20})) return R39::PREP;
    if (one_of(pos(WP), {0x5C, 0x60, 0xCC})) return R39::ADV;
    return R39::ADJ;
  }
  if (one_of(bpq(WD), {0x04, 0x08}) || pos(WD) == 0x30) return R39::ADV;
  if (pos(WD) != 0x50) return R39::ADJ;
  bool object = hm::scan_right(
      WP, WD, [](unsigned w) { return one_of(pos(w), {0x10, 0x24, 0xA0, 0x74}); }, 3);
  return object ? R39::PREP : R39::ADV;
}

R39 U3() {
  WP = mv(WD, 1);
  if (noun_like(WP)) {
    if (pos(WA) == 0x10) return R39::PREP;
    if (one_of(bpq(WD), {0x04, 0x08, 0x30})) return R39::NOUN;
    if (hmnum(WD) == 39) return R39::ADJ;
    if (one_of(pos(WD), {0x10, 0x20, 0xA0})) return R39::ADJ;
    return one_of(pos(WD), {0x3C, 0x28}) ? R39::NOUN : R39::ADJ;
  }
  if (one_of(pos(WP), {0x60, 0x5C, 0xCC, 0x3C})) return R39::NOUN;
  return pos(WD) != 0x10 ? R39::ADJ : R39::NOUN;
}

// ---- T: a verb form before CW ----------------------------------------------------------

R39 T1() {
  if (noun_like(WB)) return R39::T3;
  if (!one_of(pos(WB), {0x20, 0x4C})) return R39::E1;
  for (WB = mv(WB, 1); WB <= EOS; WB = mv(WB, 1)) {
    if (one_of(pos(WB), {0x50, 0x5C})) return R39::T2;
    if (pos(WB) == 0x10) return R39::T3;  // T1 again, with this noun as WB
  }
  return R39::T2;
}

R39 T2() {
  if (quest(CW) || one_of(pos(WA), {0x40, 0x44, 0x88})) {
    if (one_of(pos(WD), {0xCC, 0x60, 0x5C, 0x7C, 0x30, 0x50})) return R39::PREP;
  }
  return R39::E1;
}

R39 T3() {
  if (pos(WA) == 0x38 && one_of(pos(WC), {0x40, 0x44})) return R39::PREP;
  if (quest(CW)) return R39::ADJ;
  if (A(WA)[B6] & B6_ATRAN) return R39::ADJ;
  if (A(WA)[B7] & B7_LINK) return R39::ADJ;
  return A(WA)[B6] & (B6_ASO | B6_AINT) ? R39::PREP : R39::ADJ;
}

// ---- E: the end ------------------------------------------------------------------------

R39 E1() {
  WB = mv(CW, 1);
  if (one_of(pos(WB), {0x50, 0x60})) return R39::ADV;
  return pos(WB) != 0x78 ? R39::NOUN : R39::E2;
}

R39 E2() {
  WD = mv(WB, 1);
  return one_of(pos(WD), {0xCC, 0x60, 0x3C, 0x28, 0x70, 0x78, 0xC0, 0xC4, 0x50}) ? R39::PREP
                                                                                : R39::ADV;
}

// ---- outcomes ----------------------------------------------------------------------------

R39 choose(uint8_t tc) {
  hm::choose(tc);
  return R39::DONE;
}

R39 NOUN() { return choose(0x10); }

R39 ADJ() {
  HMADJ();
  return R39::DONE;
}

R39 ADV() { return choose(0x30); }

R39 PREP() { return choose(0x50); }

R39 TO38() {
  hm_handover(HMRTN038);
  return R39::DONE;
}

STEP_DISPATCH(R39, R39_STEPS)

const auto r39_proc = step_proc<R39>("HMRTN039", [](R39 l) { return l == R39::DONE; }, R39::DONE);

}  // namespace

const char* hmrtn039_label(int label) { return label_name(static_cast<R39>(label)); }

int HMRTN039() {
  run_steps(r39_proc, HM2SW ? R39::A1 : R39::STEP1);
  return 0;
}
