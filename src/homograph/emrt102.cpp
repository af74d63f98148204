// emrt102: the plural-noun sub-routine of HMRTN025. For a word ending in S
// that routine hands over, it decides between the plural noun (TC 0x10,
// Findhm) and the finite verb (HMVERB) by the clause around CW; or it
// chooses nothing and answers 1 after moving pointers and setting the
// switches that steer routine 25's restart; or (the end of block R) it
// answers 0 with no choice.
//
// Blocks A (entry) to S as labelled steps: B a separator after CW, C one
// before it, D the word after WB, G the sentence start test, H the words
// before WA, I WD at the first word, J a preposition after CW, K the left
// scan from WA (its resume label K_SCAN goes on with the word before WP),
// L a coordinator, M a finite verb, N a comma, O a subordinating
// conjunction, P a closing parenthesis, Q a clause opener, R the right scan
// from CW, S an article.
//
// Entry: E102ASW takes block K, LEFTVERBSW block M, E102BSW block R. It
// reads TRANSOBJSW, WBADVSW, CMCONJSW, CLAUSESW, OPENCLSW, TESTSW and
// VBSAVE as routine 25 left them, and leaves CLAUSESW/CLAUSEWP/CLAUSEFW,
// OPENCLSW, MOVEDSW, LEFTENDSW, CONJSW/CONJWP and WP for its restart.
#include "homograph/emrt102.h"

#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "messages.h"
#include "steps.h"

namespace e102 {
uint8_t PASSEDCONJSW = 0, THIRDSW = 0, NOCOORDVSW = 0, COORDVSW = 0, FIRSTCOMMASW = 0;
uint8_t VERBAHEADSW = 0, PASSEDVERBSW = 0, MARKWP = 0;
void clear_flags() {
  PASSEDCONJSW = THIRDSW = NOCOORDVSW = COORDVSW = FIRSTCOMMASW = 0;
  VERBAHEADSW = PASSEDVERBSW = MARKWP = 0;
}
}  // namespace e102

uint8_t WPKEEP = 0;

namespace {

using namespace e102;

#define E102_STEPS(X)                                                                     \
  X(A1) X(A2) X(A3) X(A4) X(A5) X(A6) X(A7) X(A8) X(A9) X(A10)                            \
  X(B1) X(B2) X(B3) X(B4)                                                                 \
  X(C1) X(C2) X(C3) X(C4) X(C5) X(C6) X(C7) X(C8) X(C8_SCAN) X(C9) X(C10) X(C11)          \
  X(D1) X(D2) X(D3) X(D4) X(D5) X(D6) X(D7) X(D8) X(D9)                                   \
  X(G1) X(H1) X(H2) X(H3) X(H4) X(H5) X(I1) X(J1) X(J2) X(J3) X(J4)                       \
  X(K1) X(K_SCAN) X(K3) X(K4) X(K5) X(K6) X(K7) X(K8)                                     \
  X(L1) X(N1) X(N2) X(N3) X(N4) X(N5) X(N6) X(N6b) X(O1) X(P1)                            \
  X(Q1) X(Q2) X(Q3) X(Q4) X(Q5) X(S1) X(S2)                                               \
  X(M1) X(M2) X(M2_SCAN) X(M3) X(M4) X(M5) X(M6) X(M7) X(M8)                              \
  X(R1) X(R_SCAN) X(R2) X(R3) X(R4) X(R5)                                                 \
  X(NOUN) X(VERB)
#define E102_EXITS(X) X(AGAIN) X(NONE) X(DONE)

STEP_LABELS(E102, E102_STEPS, E102_EXITS)

using namespace hm;

// A byte of VBSAVE's reading; 0 when CW has no verb reading.
uint8_t vb(unsigned byte) { return VBSAVE == NO_WORD ? 0 : A(VBSAVE)[byte]; }
// The first word from `from` leftwards (from itself first, down to FW) for
// which f holds; false (cursor on word zero) when none.
template <typename F>
bool left_from(uint8_t& c, unsigned from, F f) {
  return hm::scan_left(c, from + 1u, f) || (c = WORD_ZERO, false);
}
// The same rightwards, from `from` itself up to EOS (cursor past EOS).
template <typename F>
bool right_from(uint8_t& c, unsigned from, F f) {
  if (from <= EOS && f(from)) {
    c = static_cast<uint8_t>(from);
    return true;
  }
  return hm::scan_right(c, from, f);
}
void mark_clause(uint8_t w) {
  CLAUSESW = 1;
  CLAUSEWP = w;
  CLAUSEFW = w == FW;
}

// ---- block A: entry ---------------------------------------------------------------------

E102 A1() {
  dbg_printf("Entering emrt102 CW=%02x WA=%02x WB=%02x Wp=%02x\n", CW, WA, WB, WP);
  clear_flags();
  return E102::A2;
}
E102 A2() {
  if (E102ASW) return E102::K1;
  if (LEFTVERBSW) return E102::M1;
  if (E102BSW) return E102::R1;
  return E102::A3;
}
E102 A3() { return pos_in(WA, {0x64, 0x60, 0xF4}) ? E102::C1 : E102::A4; }
E102 A4() { return word_is(WB, "OF") ? E102::NOUN : E102::A5; }
E102 A5() {
  WP = VBSAVE;
  if ((vb(B6) & B6_AINT) && !(vb(B7) & B7_LINK))
    return pos_in(WB, {0x10, 0x3C}) ? E102::NOUN : E102::K1;
  return E102::A6;
}
E102 A6() { return TRANSOBJSW && pos_in(WB, {0x50, 0xCC, 0xD4}) ? E102::NOUN : E102::A7; }
E102 A7() { return pos_in(WB, {0x60, 0x64}) ? E102::B1 : E102::A8; }
E102 A8() { return word_ends(CW, "S") ? E102::A9 : E102::G1; }
E102 A9() { return pos(WB) != 0x4C ? E102::H1 : E102::A10; }
E102 A10() { return pos_in(WC, {0xCC, 0x60}) && (vb(B6) & 0xA0) ? E102::H1 : E102::G1; }

// ---- block B: a separator after CW --------------------------------------------------------

E102 B1() {
  WC = pv(WD);
  while (WC >= FW && article(WC)) WC = pv(WC);
  return pos_in(WC, {0x60, 0x64}) ? E102::B2 : E102::D1;
}
E102 B2() {
  for (WC = pv(WC);; WC = pv(WC)) {
    if (bpq(WC) == 0x04) return E102::VERB;
    if (pos(WC) != 0x30) break;
  }
  return E102::B3;
}
E102 B3() { return WC <= FW ? E102::NOUN : E102::B4; }
E102 B4() {
  if (!hm::scan_left(WC, WC, [](unsigned w) { return pos(w) == 0x60 || opener(w); }))
    return E102::NOUN;
  if (pos(WC) == 0x60) return E102::NOUN;
  mark_clause(WC);
  return E102::D1;
}

// ---- block D: the word after WB -------------------------------------------------------------

E102 D1() {
  WC = nx(WB);
  if (pos(WC) != 0x04) return E102::D2;
  if (vb(::B2) == A(WC)[::B2]) return E102::VERB;
  bool met = hm::scan_left(WP, CW, [](unsigned w) { return opener(w) || verb_stop(w); });
  if (met && verb_stop(WP) && !opener(WP)) return E102::NOUN;
  if (!met) WP = WORD_ZERO;
  if (WP <= FW) return E102::NOUN;
  if (!hm::scan_left(WP, WP, verb_stop)) return E102::NOUN;
  ANDRES = A(WP)[::B3] & A(WC)[::B3];
  if (!ANDRES) return E102::NOUN;
  ANDRES = A(WP)[::B2] & A(WC)[::B2];
  return ANDRES ? E102::VERB : E102::NOUN;
}
E102 D2() {
  if (hmnum(WC) == 25 && !resolved(WC)) {
    WB = nx(WC);
    WC = nx(WB);
    MOVEDSW = 1;
    return E102::AGAIN;
  }
  return E102::D3;
}
E102 D3() { return vb(B6) & B6_ASO ? E102::G1 : E102::D4; }
E102 D4() {
  if (pos(WB) == 0x60 && pos(WC) == 0x50) {
    uint8_t c = 0;
    if (!right_from(c, nx(WC), [](unsigned w) { return pos(w) == 0x60; })) return E102::NOUN;
    WB = nx(c);
    WC = nx(WB);
    return E102::G1;
  }
  return E102::D5;
}
E102 D5() { return (vb(B6) & B6_SEINHA) && pos(CW) == 0x04 ? E102::G1 : E102::D6; }
E102 D6() { return !CLAUSESW || !(vb(B6) & B6_SEINHA) ? E102::NOUN : E102::D7; }
E102 D7() {
  for (unsigned w = nx(WC); w <= EOS; ++w) {
    if (bpq(w) == 0x04) {
      if (!(A(w)[::B2] & 0x20)) return E102::NOUN;
      THIRDSW = 1;
    } else if (hmnum(w) == 14 && !resolved(w)) {
      return E102::NOUN;
    }
  }
  return E102::D8;
}
E102 D8() { return THIRDSW ? E102::VERB : E102::D9; }
E102 D9() {
  for (unsigned w = nx(WC); w <= EOS; ++w)
    if (hmnum(w) == 25 && !resolved(w)) return E102::VERB;
  return E102::NOUN;
}

// ---- blocks G, H, I, J --------------------------------------------------------------------

E102 G1() {
  hm_sentence_start_test();
  return SWB ? E102::NOUN : E102::H1;
}
E102 H1() {
  WP = pv(WD);
  return WD == FW ? E102::I1 : E102::H2;
}
E102 H2() {
  if (WP == FW || pos(pv(WP)) == 0xE4) return E102::H3;
  WP = pv(WP);
  return E102::J1;
}
E102 H3() { return verb_stop(WP) ? E102::NOUN : E102::H4; }
E102 H4() { return pos_in(WB, {0x28, 0x3C, 0xA0}) ? E102::VERB : E102::H5; }
E102 H5() { return E102::AGAIN; }
E102 I1() {
  if (pos(WB) != 0x64) return E102::AGAIN;
  if (pos(WC) == 0x04) return E102::VERB;
  return A(WC)[::B4] & B4_PLURAL ? E102::NOUN : E102::VERB;
}
E102 J1() { return pos(WB) != 0x50 ? E102::K1 : E102::J2; }
E102 J2() {
  if (word_is(WB, "OF") && (pos(CW) != 0x04 || !(A(CW)[B10] & 0x04))) return E102::NOUN;
  return E102::J3;
}
E102 J3() {
  WP = CW;
  return TRANSOBJSW ? E102::NOUN : E102::J4;
}
E102 J4() { return E102::K1; }

// ---- block K: the left scan from WA -----------------------------------------------------------

E102 K1() {
  WP = WA;
  if (bpq(WP) == 0x7C) return E102::Q1;
  if (pos(WP) == 0xD4) return E102::P1;
  return E102::K_SCAN;
}
// Goes on with the word before WP.
E102 K_SCAN() {
  while (WP > FW) {
    WP = static_cast<uint8_t>(WP - 1u);
    if (A(WP)[B51] == B51_SSU || pos(WP) == 0xD0) return E102::K3;
    if (pos(WP) == 0x64) return E102::L1;
    if (pos(WP) == 0x60) return E102::N1;
    if (pos(WP) == 0x5C) return E102::O1;
    if (bpq(WP) == 0x7C) return E102::Q1;
    if (verb_stop(WP)) return E102::M1;
    if (pos(WP) == 0x3C) return E102::S1;
    if (pos(WP) == 0xD4) return E102::P1;
    if (word_is(WP, "WAY") && pos_in(nx(WP), {0x10, 0x3C, 0x28, 0x20})) return E102::Q1;
  }
  WP = WORD_ZERO;
  return E102::K3;
}
E102 K3() {
  WP = nx(WP);
  return pos(WP) == 0xA8 && !FIRSTCOMMASW ? E102::NOUN : E102::K4;
}
E102 K4() {
  LEFTENDSW = 1;
  return E102::K5;
}
E102 K5() { return WBADVSW ? E102::VERB : E102::K6; }
E102 K6() {
  if (!(pos(WB) == 0x3C || (pos(WB) == 0x28 && !(A(WC)[B132] & B132_TP)))) return E102::K7;
  if (OPENCLSW || CLAUSESW) return E102::VERB;
  if (WP > FW) return E102::K8;
  if (FIRSTCOMMASW) return E102::VERB;
  return pos(FW) != 0x50 ? E102::VERB : E102::AGAIN;
}
E102 K7() {
  if (CMCONJSW) WP = WB;
  return E102::AGAIN;
}
E102 K8() {
  uint8_t v = 0;
  return hm::scan_left(v, WP, verb_stop) ? E102::AGAIN : E102::VERB;
}

// ---- blocks L, N, O, P, Q, S ----------------------------------------------------------------

// A coordinator at WP.
E102 L1() {
  CONJWP = WP;
  for (WD = pv(WP);; WD = pv(WD)) {
    if (pos_in(WD, {0x20, 0x38})) return E102::K_SCAN;
    if (pos_in(WD, {0x30, 0x4C}) && pos(nx(CONJWP)) == pos(WD)) return E102::K_SCAN;
    if (pos(WD) == 0x60 && WD >= FW) continue;
    break;
  }
  CONJSW = 1;
  WP = CONJWP;
  return E102::K4;
}

// A comma at WP.
E102 N1() {
  WPKEEP = WP;
  return hm::scan_right(WP, CW, [](unsigned w) { return pos(w) == 0x64; }) ? E102::N2 : E102::N4;
}
// From the coordinator at WP: is there a verb of its own after it?
E102 N2() {
  uint8_t from = nx(WP);
  for (;; from = nx(from)) {
    if (from > EOS) break;
    if (verb_stop(from)) {
      ANDRES = vb(::B2) & A(from)[::B2];
      if (ANDRES) return E102::N3;
      from = nx(from);
      break;
    }
    if (pos(from) != 0x30) break;
  }
  if (right_from(WP, from, [](unsigned w) { return opener(w) || verb_stop(w); }) && !opener(WP))
    return E102::N3;
  NOCOORDVSW = 1;
  return E102::N4;
}
E102 N3() {
  COORDVSW = 1;
  WP = WPKEEP;
  return E102::K_SCAN;
}
E102 N4() {
  uint8_t x = 0;
  if (hm::scan_left(x, WPKEEP, [](unsigned w) { return pos_in(w, {0x60, 0x5C}); })) {
    if (pos(x) == 0x5C) {
      WP = x;
      return E102::N6;
    }
    if (pos(nx(x)) == 0x64 && pos(nx(nx(x))) == 0x50) return E102::N5;
    WP = x;
    return E102::K_SCAN;
  }
  return E102::N5;
}
E102 N5() {
  FIRSTCOMMASW = 1;
  WP = WPKEEP;
  return E102::K_SCAN;
}
E102 N6() {
  CLAUSEWP = WP;
  return E102::N6b;
}
// The opener in CLAUSEWP.
E102 N6b() {
  uint8_t c = 0;
  if (hm::scan_right(c, CW, [](unsigned w) { return pos(w) == 0x60; })) {
    CLAUSESW = 1;
    CLAUSEFW = CLAUSEWP == FW;
  } else {
    OPENCLSW = 1;
  }
  WP = WPKEEP;
  return E102::K4;
}

// A subordinating conjunction at WP.
E102 O1() {
  if (pos_in(nx(WP), {0x38, 0x4C, 0x20}) && pos_in(nx(nx(WP)), {0x50, 0xA8})) return E102::K_SCAN;
  return E102::Q1;
}

// A closing parenthesis at WP.
E102 P1() {
  uint8_t open = 0;
  if (!hm::scan_left(open, WP, [](unsigned w) { return pos(w) == 0xD0; })) return E102::K4;
  WP = open;
  return E102::K_SCAN;
}

// A clause opener at WP.
E102 Q1() { return WBADVSW ? E102::VERB : E102::Q2; }
E102 Q2() {
  if (bpq(WP) != 0x5D) mark_clause(WP);
  return E102::Q3;
}
E102 Q3() {
  if (!CMCONJSW) return E102::Q4;
  WP = WB;
  return E102::AGAIN;
}
E102 Q4() { return pos(nx(WP)) == 0x50 ? E102::R1 : E102::Q5; }
E102 Q5() {
  WP = pv(WP);
  return pos(WP) == 0x60 ? E102::K5 : E102::K4;
}

// An article at WP.
E102 S1() {
  WPKEEP = WP;
  WP = pv(WP);
  if (noun(WP)) return E102::S2;
  WP = WPKEEP;
  return E102::K_SCAN;
}
// The noun before the article at WP.
E102 S2() {
  WPKEEP = WP;
  while (WP > FW) {
    WP = static_cast<uint8_t>(WP - 1u);
    if (A(WP)[B7] & (B7_GOO | B7_IOBJ)) {
      WP = WPKEEP;
      return E102::K_SCAN;
    }
    if ((A(WP)[B9] & 0x40) && !noun(WP) && word_is(nx(WP), "TO")) {
      WP = WPKEEP;
      return E102::K_SCAN;
    }
  }
  WP = WPKEEP;
  return E102::Q1;
}

// ---- block M: a finite verb at WP -------------------------------------------------------------

E102 M1() { return !COORDVSW && (CMCONJSW || NOCOORDVSW) ? E102::NOUN : E102::M2; }
E102 M2() {
  WD = WP;
  return E102::M2_SCAN;
}
// Goes on with the word before WD.
E102 M2_SCAN() {
  while (WD > FW) {
    WD = static_cast<uint8_t>(WD - 1u);
    if (pos(WD) == 0x60 || A(WD)[B51] == B51_SSU) return E102::M3;
    if (opener(WD)) return E102::M4;
    if (verb_stop(WD)) {
      if (PASSEDCONJSW) continue;
      return E102::M3;
    }
    if (pos(WD) == 0x64) {
      PASSEDCONJSW = 1;
      continue;
    }
    if (pos(WD) == 0x3C && FIRSTCOMMASW) {
      MARKWP = pv(WD);
      if (noun(MARKWP)) return E102::M5;
    }
  }
  return E102::M3;
}
E102 M3() {
  if (!COORDVSW) return E102::NOUN;
  return vb(::B2) == A(WP)[::B2] ? E102::VERB : E102::NOUN;
}
// A relative or conjunction at WD.
E102 M4() {
  if (pos_in(WD, {0x28, 0x24})) return E102::M2_SCAN;
  MARKWP = WD;
  if (pos(pv(WD)) == 0x60) return E102::NOUN;
  if (!COORDVSW) return E102::M5;
  if (pos_in(pv(WD), {0, 0xE4})) {
    if (!CMCONJSW) return E102::VERB;
    CLAUSEWP = WD;
    return E102::N6b;
  }
  return E102::M5;
}
E102 M5() {
  for (WD = nx(WP); WD <= CW && WD <= EOS; WD = nx(WD))
    if (article(WD)) return E102::M6;
  return E102::M7;
}
E102 M6() {
  if (A(WD)[::B4] == 0x01 && word_ends(CW, "S")) return E102::M8;
  for (WD = nx(WD); WD <= CW && WD <= EOS; WD = nx(WD))
    if (article(WD)) return E102::M8;
  return E102::M7;
}
E102 M7() {
  if (!LEFTVERBSW) return E102::M8;
  WP = MARKWP;
  return E102::AGAIN;
}
E102 M8() {
  WP = MARKWP;
  if (pos(WB) == 0x60 && WP <= FW) return E102::NOUN;
  return E102::K_SCAN;
}

// ---- block R: the right scan from CW ----------------------------------------------------------

E102 R1() {
  WP = CW;
  return E102::R_SCAN;
}
// Goes on with the word after WP.
E102 R_SCAN() {
  while (WP <= EOS) {
    WP = nx(WP);
    if (WP > EOS) break;
    if (opener(WP)) return E102::R2;
    if (bpq(WP) == 0x04) return E102::R3;
    if (pos(WP) == 0x08) return E102::NOUN;
    if (hmnum(WP) == 3) return E102::R3;
    if (pos(WP) == 0x64) return E102::R4;
    if (pos(WP) == 0x60) {
      if (VERBAHEADSW) return E102::VERB;
      if (pos(WA) == 0x60) continue;
      return E102::R5;
    }
  }
  return E102::R2;
}
E102 R2() { return VERBAHEADSW ? E102::VERB : E102::R5; }
E102 R3() {
  if (hmnum(WP) == 0) return E102::NOUN;
  WD = pv(WP);
  if (pos_in(WD, {0x3C, 0x28, 0x50, 0x20, 0xA8})) return E102::R_SCAN;
  if (hmnum(WP) == 1) return E102::NOUN;
  if (one_of(hmnum(WD), {20, 21})) return E102::R_SCAN;
  PASSEDVERBSW = 1;
  if (VERBAHEADSW || one_of(hmnum(WP), {20, 21}) || bpq(WP) != 0x04) return E102::R_SCAN;
  return E102::NOUN;
}
E102 R4() {
  if (VERBAHEADSW) return E102::VERB;
  WP = nx(WP);
  uint8_t b2 = A(WP)[::B2];
  if (bpq(WP) == 0x04 && (b2 & 0x20) && !(b2 & 0x04)) return E102::VERB;
  return TESTSW ? E102::R5 : E102::NOUN;
}
E102 R5() {
  if (pos_in(WB, {0x10, 0x20, 0xA0, 0x2C})) return E102::VERB;
  if (PASSEDVERBSW && pos_in(WA, {0, 0xE4})) return E102::NOUN;
  if (pos(WB) == 0x4C) return E102::VERB;
  return E102::NONE;
}

// ---- block C: a separator before CW -----------------------------------------------------------

E102 C1() {
  if (!noun(WB)) return E102::C2;
  if ((hmnum(WB) == 0 || (A(WB)[::B4] & B4_PLURAL)) && pos(WA) == 0x64) {
    uint8_t v = 0;
    if (!hm::scan_left(v, WA, verb_stop)) return E102::NOUN;
    VERBAHEADSW = 1;
    return E102::R1;
  }
  return E102::C3;
}
E102 C2() {
  if (!noun(WD)) return E102::C3;
  PTSAVE = WC;
  if ((A(WD)[::B4] & B4_PLURAL) && !article(WB)) {
    // The overlap of CW's other reading (CW itself when it has none) with WD.
    uint8_t saved = CW;
    WC = WD;
    if (pos(CW) != 0x10 && A(CW)[B55]) CW = A(CW)[B55];
    hm_sem_overlap();
    CW = saved;
    if (TESTSW) return E102::NOUN;
  }
  if (word_is(WB, "OF")) return E102::NOUN;
  WC = PTSAVE;
  return E102::C4;
}
E102 C3() {
  if (pos(WD) != 0x60) return E102::C4;
  WD = pv(WD);
  return E102::C1;
}
E102 C4() { return pos_in(WB, {0x64, 0x60}) ? E102::AGAIN : E102::C5; }
E102 C5() {
  if (pos(WA) == 0x60 && hm::scan_left(WP, WA, [](unsigned w) { return pos(w) == 0x60; }))
    return E102::C6;
  return E102::C8;
}
// The earlier comma at WP.
E102 C6() {
  PTSAVE = WP;
  for (WP = nx(WP); WP <= EOS; WP = nx(WP)) {
    if (pos(WP) == 0x50) {
      if (pos(CW) != 0x04 && !noun(WB) && word_begins(WP, "INC")) {
        uint8_t c = 0;
        if (hm::scan_right(c, CW, [](unsigned w) { return pos(w) == 0x64; })) return E102::NOUN;
      }
      return E102::C7;
    }
    if (pos_in(WP, {0x4C, 0x38, 0x5C}) || bpq(WP) == 0x7C) return E102::C7;
    if (word_is(WP, "SHOULD"))
      return bpq(nx(WP)) == 0x48 || pos(nx(WP)) == 0x30 ? E102::C8 : E102::C7;
    if (pos_in(WP, {0x30, 0x34})) {
      if (WP == WD) return E102::C7;
      continue;
    }
    return E102::C8;
  }
  return E102::C8;
}
E102 C7() {
  WP = PTSAVE;
  WA = pv(WP);
  MOVEDSW = 1;
  return E102::AGAIN;
}
E102 C8() {
  WP = nx(WD);
  return E102::C8_SCAN;
}
// Goes on with the word before WP.
E102 C8_SCAN() {
  while (WP > FW) {
    WP = static_cast<uint8_t>(WP - 1u);
    if (A(WP)[B51] == B51_SSU || pos(WP) == 0xD0) return E102::NOUN;
    if (verb_stop(WP)) return E102::C10;
    if (pos(WP) == 0x60) return E102::C9;
  }
  return E102::NOUN;
}
// A comma at WP.
E102 C9() {
  uint8_t v = 0;
  if (pos(WA) == 0x60) return hm::scan_left(v, WP, verb_stop) ? E102::NOUN : E102::R1;
  WD = nx(WP);
  if (pos(WD) == 0x64) {
    if (!hm::scan_left(v, WP, [](unsigned w) { return bpq(w) == 0x04; })) return E102::NOUN;
    return A(v)[::B2] != 0x20 ? E102::NOUN : E102::C11;
  }
  WD = pv(WA);
  if (pos(WD) != 0x60) return E102::NOUN;
  WD = pv(WD);
  return A(WD)[::B4] & B4_PLURAL ? E102::NOUN : E102::C8_SCAN;
}
// A verb at WP.
E102 C10() {
  uint8_t b2 = A(WP)[::B2];
  if (!(b2 & 0x20)) {
    uint8_t o = 0;
    if (!hm::scan_left(o, WP, opener)) return E102::NOUN;
    if (pos(pv(o)) == 0x60) {
      WD = pv(WA);
      if (pos(WD) != 0x60) return E102::NOUN;
      WP = pv(o);
    } else {
      WP = o;
    }
    return E102::C8_SCAN;
  }
  if (b2 & 0x04) {
    if (pos_in(WB, {0x3C, 0x28, 0x20})) return E102::VERB;
    if (!noun(WB) || hmnum(WB) == 26) return E102::NOUN;
    if (hmnum(WB) == 25 && !word_ends(WB, "S")) return E102::NOUN;
    VERBAHEADSW = 1;
    return E102::R1;
  }
  if (pos(WB) == 0x38 || one_of(hmnum(WB), {20, 21, 30}))
    return pos_in(WC, {0x50, 0xCC}) ? E102::NOUN : E102::VERB;
  if (WB >= EOS) {
    if (!noun(WD)) return E102::VERB;
    if (pos(CW) == 0x10) return E102::NOUN;
    if (!(A(WD)[::B4] & B4_PLURAL)) return E102::VERB;
    return A(CW)[B6] & (B6_ATRAN | B6_SEINHA) ? E102::NOUN : E102::VERB;
  }
  if (pos(WD) == POS_NUM) {
    VERBAHEADSW = 1;
    return E102::R1;
  }
  for (unsigned w = nx(WP); w <= EOS && w <= WA; ++w)
    if (noun(w)) return E102::C11;
  VERBAHEADSW = 1;
  return E102::R1;
}
E102 C11() {
  if (article(WB)) return E102::VERB;
  if (pos(CW) == 0x10) return E102::NOUN;
  VERBAHEADSW = 1;
  return E102::R1;
}

E102 NOUN() {
  hm::choose(0x10);
  return E102::DONE;
}

E102 VERB() {
  HMVERB();
  return E102::DONE;
}

STEP_DISPATCH(E102, E102_STEPS)

// A spent budget ends the call without a choice.
const StepProc<E102> e102_proc = step_proc<E102>(
    "emrt102", [](E102 l) { return l == E102::DONE || l == E102::AGAIN || l == E102::NONE; }, E102::DONE);

}  // namespace

const char* emrt102_label(int label) { return label_name(static_cast<E102>(label)); }

int emrt102() { return run_steps(e102_proc, E102::A1) == E102::AGAIN ? 1 : 0; }
