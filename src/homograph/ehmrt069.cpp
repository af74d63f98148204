// HMRTN069: preposition or infinitive marker for TO (HE GOES TO THE HOUSE /
// HE WANTS TO SEE THE HOUSE). The word after TO, the word after that, the
// verb that governs TO (searched to the left with its government bits) and
// a few fixed words decide. Besides its choice the routine marks an AGREED
// TO (and TO after an article and a participle) as folded into the word
// before it: B50 0x01 on TO, which the lexical control pass and the
// synthesis then pass over. Both passes decide alike.
//
// Blocks A to Z, each step numbered inside its block; the verb search K
// looks at no more than 6 words from its start word (the word at WP; the
// first word looked at is the one before it) and is started afresh where
// "WP continues the verb search". hm069_from_test checks a FROM ... TO
// pairing.
#include "homograph/ehmrt069.h"

#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"
#include "steps.h"

namespace {

#define R69_LABELS(LABEL_)                                                                          \
  LABEL_(A) LABEL_(B) LABEL_(C) LABEL_(C6) LABEL_(D) LABEL_(E) LABEL_(F) LABEL_(G) LABEL_(H) LABEL_(I) LABEL_(J) LABEL_(K) LABEL_(L) LABEL_(M) LABEL_(N) LABEL_(O) LABEL_(P) LABEL_(Q) \
  LABEL_(R) LABEL_(S) LABEL_(T) LABEL_(U) LABEL_(U2) LABEL_(V) LABEL_(W) LABEL_(X) LABEL_(Y) LABEL_(Z) LABEL_(PREPOSITION) LABEL_(MARKER) LABEL_(MARKING)      \
  LABEL_(AGREED) LABEL_(DONE)

enum class R69 { R69_LABELS(HM_LABEL_ENUM) };
const char* const r69_names[] = {R69_LABELS(HM_LABEL_TEXT)};

using hm::bpq;
using hm::hmnum;
using hm::noun;
using hm::pos;
using hm::step;
using hm::verb;

bool low_routine(uint8_t n) { return n != 0 && n <= 19; }
bool art_or_det(unsigned w) { return pos(w) == 0x3C || pos(w) == 0x28; }
bool clause_word(unsigned w) { return pos(w) == 0x5C || bpq(w) == 0x7C; }
bool ed_form(unsigned w) { return In_list(hmnum(w), {20, 21}); }

// A: entry.
R69 r69_A() {
  if (A(CW)[B135]) return R69::PREPOSITION;  // A1
  WB = step(CW, 1);                          // A2
  if (pos(WB) == 0xC8) WB = step(WB, 1);
  WA = step(CW, -1);  // A3
  WC = step(WB, 1);
  WD = step(WA, -1);
  if (bpq(WA) == 0x6A) return R69::MARKER;          // A4
  if (word_is(WB, "BE")) return R69::MARKER;        // A5
  if (A(WB)[B135]) return R69::PREPOSITION;         // A6
  if (bpq(WA) == 0x33) {                            // A7
    if (pos(WB) == 0x30) return R69::MARKER;
    return low_routine(hmnum(WB)) ? R69::MARKER : R69::PREPOSITION;
  }
  if (In_list(pos(WB), {0x50, 0x60, 0x40, 0xCC})) return R69::AGREED;  // A8
  if (bpq(WB) == 0xD0) {                                               // A9
    WB = step(WB, 1);
    if (A(WB)[B105] & B105_AC) {
      WB = step(WB, 1);
      if (bpq(WB) == 0xD4) return R69::PREPOSITION;
    }
  }
  WB = step(CW, 1);  // A10
  if (pos(WB) == 0x64) return pos(WC) == 0x50 ? R69::PREPOSITION : R69::AGREED;  // A11
  return R69::B;                                                                // A12
}

// B: the next word.
R69 r69_B() {
  if (pos(WB) == 0x30) {  // B1
    if (hmnum(WB) == 14) return R69::D;
    return WC >= EOS ? R69::AGREED : R69::C6;
  }
  if (pos(WB) == 0x08) return In_list(hmnum(WB), {27, 29}) ? R69::PREPOSITION : R69::MARKER;  // B2
  if (hmnum(WB) == 28) return R69::MARKER;                                                    // B3
  if ((A(WB)[B3] & B3_PA) && !(A(WB)[B7] & B7_NPRD)) return R69::PREPOSITION;                // B4
  if (bpq(WA) != 0x38) return R69::C;                                                         // B5
  WD = step(CW, -2);                                                                          // B6
  if (pos(WD) == POS_NUM) return pos(WB) == 0x10 || pos(WB) == 0x20 ? R69::AGREED : R69::C;
  while (pos(WD) == 0x30 && WD != WORD_ZERO) {  // B7
    if (pos(hm::before(WD)) == 0x50) return R69::AGREED;
    WD = step(WD, -1);
  }
  if (art_or_det(WD)) return R69::MARKING;                     // B8
  if (In_list(pos(WD), {0x20, 0xA0, 0x2C})) return R69::AGREED;  // B9
  return R69::C;                                               // B10
}

// C: the adverb loop, steps 1 to 5; C6 steps on.
R69 r69_C() {
  // C1; a relative pronoun after TO makes it the preposition too (the man to
  // whom she writes), as an article or a pronoun does.
  if (In_list(pos(WB), {0x3C, 0x24, 0x74, 0x78, 0x7C, 0xA0, 0x2C, 0x28, 0xCC, 0x50}))
    return R69::PREPOSITION;
  if (pos(WB) != 0x30) return R69::D;                        // C2
  if (hmnum(WC) == 0 || hmnum(WC) > 19) return R69::C6;      // C3
  uint8_t cls = A(WB)[B131];
  if (cls & B131_ADVVB) return cls & 0xA0 ? R69::C6 : R69::MARKER;  // C4
  return cls & 0xA0 ? R69::PREPOSITION : R69::C6;                   // C5
}

R69 r69_C6() {
  WB = step(WB, 1);
  WC = step(WB, 1);
  return R69::C;
}

// D: after the adverbs.
R69 r69_D() {
  hm069_from_test();  // D1
  if (TESTSW == 1) return R69::PREPOSITION;
  if (pos(WB) == 0x10) return R69::E;                       // D2
  if (bpq(WB) == 0x4C) return R69::PREPOSITION;             // D3
  if (pos(WB) == 0x64) return R69::PREPOSITION;             // D4
  if (In_list(hmnum(WB), {1, 4, 10, 12})) return R69::MARKER;  // D5
  if (hmnum(WB) == 2 || hmnum(WB) == 9) return R69::Y;      // D6
  if (pos(WB) == 0x20) return R69::Z;                       // D7
  if (CW == EOS) return R69::J;                             // D8
  return R69::F;                                            // D9
}

// E: a noun after TO.
R69 r69_E() {
  if (hmnum(WB) == 0 || hm::resolved(WB)) return R69::PREPOSITION;  // E1, E2
  if (In_list(bpq(WC), {0x16, 0x18, 0x1A, 0x1E}) && word_is(step(WC, 1), "OF"))  // E3
    return R69::PREPOSITION;
  return R69::F;  // E4
}

// F: the word after the next.
R69 r69_F() {
  if (hmnum(WB) > 19) return R69::PREPOSITION;  // F1
  if (art_or_det(WC)) {                          // F2
    if (word_is(WC, "A")) {                      // F2.1
      if (A(WC)[B105] & B105_CAPITAL) return R69::PREPOSITION;
      if (In_list(pos(step(WC, 1)), {0x60, 0xCC, 0x64, 0x5C, 0x7C})) return R69::PREPOSITION;
    }
    return hm::scan_left(WP, CW, verb) ? R69::G : R69::MARKER;  // F2.2
  }
  if (word_is(WC, "OF")) return R69::PREPOSITION;  // F3
  if (pos(WC) == 0x38 || ed_form(WC)) {            // F4
    if (hm::resolved(WC)) return R69::H;                                // F4.1
    if (In_list(pos(step(WC, 1)), {0x10, 0x20, 0x4C})) return R69::H;   // F4.2
    uint8_t at = 0;
    if (hm::scan_left(at, CW, [](unsigned w) { return clause_word(w) || verb(w); }) &&
        !clause_word(at))
      return R69::PREPOSITION;  // F4.3
    if (!hm::scan_right(at, WC, [](unsigned w) { return clause_word(w) || verb(w); }) ||
        clause_word(at))
      return R69::H;  // F4.4
    return R69::PREPOSITION;
  }
  if (hmnum(WC) == 69 && (A(WB)[B6] & B6_GI)) return R69::MARKER;  // F5
  if (pos(WA) == 0x6C) {                                          // F6
    uint8_t at = 0;
    if (hm::scan_left(at, WA, [](unsigned w) { return hmnum(w) == 69; }))
      return pos(at) == 0xA8 ? R69::MARKER : R69::PREPOSITION;
  }
  uint8_t further = A(WB)[B55];  // F7
  if (((A(WB)[B7] & B7_NCO) || (further && (A(further)[B7] & B7_NCO))) && hmnum(WC) == 45)
    return R69::MARKER;
  return R69::H;  // F8
}

// G: a verb to the left (WP) before an article.
R69 r69_G() {
  // G1: the left scan keeps its cursor in WP.
  bool found = hm::scan_left(WP, WP, [](unsigned w) {
    return verb(w) || bpq(w) == 0x7C || pos(w) == 0x5C;
  });
  if (!found) return R69::MARKER;  // word zero
  if (verb(WP)) return R69::MARKER;
  if (bpq(WP) != 0x7C && bpq(WP) == 0x5D) return R69::MARKER;
  WP = step(WP, -1);  // G2
  if (pos(WP) == 0x60 || WP <= FW) return R69::MARKER;
  uint8_t at = 0;  // G3
  return hm::scan_left(at, WP, verb) ? R69::I : R69::MARKER;
}

// H: the start of the sentence.
R69 r69_H() {
  if (CW != FW) return R69::I;  // H1
  uint8_t at = 0;               // H2
  if (!hm::scan_right(at, WB, [](unsigned w) { return pos(w) == 0x60 || bpq(w) == 0x04 || pos(w) == 0xCC; }, 5) ||
      pos(at) != 0xCC)
    return R69::MARKER;
  if (pos(WC) == 0x64) {  // H3
    WD = step(WC, 1);
    if (pos(WD) == 0x10 && (!In_list(hmnum(WD), {3, 5}) || hm::resolved(WD)))
      return R69::PREPOSITION;
  }
  return bpq(WB) == 0x04 ? R69::MARKER : R69::PREPOSITION;  // H4
}

// I: the left context.
R69 r69_I() {
  if (pos(WA) == 0x08 || pos(WA) == 0x40) return R69::MARKER;       // I1
  if (A(CW)[B50] & B50_QUEST) return R69::MARKER;                   // I2
  if (pos(WC) == 0x74 || pos(WC) == 0x78) return R69::MARKER;       // I3
  uint8_t at = 0;
  if (bpq(WA) == 0x31)                                              // I4
    return hm::scan_right(at, CW, [](unsigned w) { return word_is(w, "BUT"); }, 5) ? R69::J
                                                                                     : R69::MARKER;
  if (pos(WA) == 0x64) {  // I5
    if (!hm::scan_left(at, WA, [](unsigned w) { return word_is(w, "TO"); })) return R69::J;
    return pos(at) == 0xA8 ? R69::MARKER : R69::PREPOSITION;
  }
  if (pos(WA) == 0x60) {  // I6
    if (!hm::scan_left(at, WA, [](unsigned w) { return pos(w) == 0x60; })) return R69::J;
    WP = at;
    return R69::K;
  }
  if (pos(WA) == POS_NUM && pos(WD) == 0x10 && word_text(WD) == word_text(WB))  // I7
    return R69::PREPOSITION;
  return R69::J;  // I8
}

// J: the start of the verb search.
R69 r69_J() {
  if (word_is(WA, "GOING") && pos(WD) == 0x40) return R69::X;  // J1
  WP = CW;                                                     // J2
  return R69::K;
}

// K: the verb search from the word at WP.
R69 r69_K() {
  const uint8_t start = WP;
  for (unsigned n = 0; n < 6 && n < start; ++n) {
    WP = static_cast<uint8_t>(start - 1u - n);
    if (WP == WORD_ZERO) break;
    const AA& p = A(WP);
    if (p[B6] & (B6_GI | B6_GOI)) return R69::R;                    // K1
    if (p[B7] & B7_IOBJ) return R69::O;                             // K2
    if (p[B133] & B133_MOTN) return R69::Q;                         // K3
    if (p[B9] & 0x40) return R69::P;                                // K4
    if (verb(WP) || bpq(WP) == 0x48) return R69::M;                 // K5
    if (clause_word(WP)) return R69::L;                             // K6
  }
  if (WP <= FW || start <= 1) return R69::L;
  uint8_t at = 0;
  if (!hm::scan_left(at, WP, [](unsigned w) {
        return pos(w) == 0x60 || bpq(w) == 0xCD || bpq(w) == 0x04 || pos(w) == 0x08 ||
               bpq(w) == 0x48;
      }))
    return R69::L;
  if (pos(at) == 0x60 || bpq(at) == 0xCD) return R69::L;
  WP = at;
  if (bpq(at) == 0x04) return R69::N;
  if (pos(at) == 0x08) return R69::MARKER;
  return R69::N;
}

// L: no governing verb.
R69 r69_L() {
  if (In_list(pos(WC), {0x20, 0x28, 0x3C}) || bpq(WC) == 0x10) return R69::MARKER;  // L1
  if (pos(WB) == 0x04) return R69::MARKER;                                          // L2
  if (!(A(WA)[B11] & B11_CON)) return R69::PREPOSITION;                             // L3
  if (!(A(WA)[B11] & B11_ABS)) return R69::MARKER;                                  // L4
  return R69::PREPOSITION;                                                          // L5
}

// M: a finite verb or modal near TO.
R69 r69_M() {
  if (pos(WB) == 0x48) return R69::MARKER;  // M1
  uint8_t at = 0;                            // M2
  if (!hm::scan_left(at, CW, [](unsigned w) { return word_is(w, "FROM"); }, 4)) return R69::MARKER;
  WD = at;
  hm069_from_test();
  return TESTSW == 1 ? R69::PREPOSITION : R69::MARKER;
}

// N: a farther finite verb at WP.
R69 r69_N() {
  if ((A(WP)[B9] & 0x40) || (A(WP)[B7] & B7_IOBJ)) return R69::PREPOSITION;  // N1
  if (A(WP)[B133] & B133_MOTN) return R69::Q;                                // N2
  return R69::MARKER;                                                         // N3
}

// O: a verb at WP that takes an indirect object.
R69 r69_O() {
  uint8_t at = 0;
  if (!hm::scan_right(at, WP, [](unsigned w) { return w <= CW && noun(w); }, CW > WP ? CW - WP : 0))
    return R69::P;
  WP = at;
  hm::noun_run_end();
  return art_or_det(step(WP, 1)) ? R69::MARKER : R69::PREPOSITION;
}

// P: a verb that governs TO.
R69 r69_P() {
  if (bpq(WB) != 0x04) return R69::PREPOSITION;                     // P1
  if (pos(WC) == 0x20 || pos(WC) == POS_NUM) return R69::MARKER;    // P2
  if (pos(WC) == 0x4C || pos(WC) == 0x38 || ed_form(WC)) {          // P3
    WP = step(WC, 1);
    while (WP <= EOS && noun(WP)) WP = step(WP, 1);
    WP = step(WP, -1);
    return A(WP)[B11] & 0xE0 ? R69::PREPOSITION : R69::MARKER;
  }
  if (pos(WC) != 0x30) return R69::PREPOSITION;                      // P4
  return A(WC)[B138] & B138_MA ? R69::MARKER : R69::PREPOSITION;     // P5
}

// Q: a verb of motion at WP.
R69 r69_Q() {
  if (pos(WP) == 0x38 || pos(WP) == 0x4C) {  // Q1
    if (A(WP)[B135]) return R69::K;
    WD = step(WP, -1);
    if (pos(WD) == 0 || In_list(pos(WD), {0x3C, 0x28, 0x20, 0xA0, 0x2C, 0xE4})) return R69::K;
  }
  if (pos(WA) == 0x30 && word_is(WA, "OVER"))  // Q2
    return A(WP)[B106] & 0x04 ? R69::MARKER : R69::PREPOSITION;
  if (A(WP)[B9] & 0x40) return R69::P;  // Q3
  return R69::U;                        // Q4
}

// R: a verb at WP with GI or GOI.
R69 r69_R() {
  if (pos(WP) == 0x38 || pos(WP) == 0x4C) {  // R1
    if (A(WP)[B135]) return R69::K;           // R1.1
    if (WP == WA && word_is(WP, "CAUSED") && hm::be_form(hm::before(WP)))  // R1.2
      return R69::PREPOSITION;
    WP = step(WP, -1);  // R1.3
    if (In_list(pos(WP), {0x3C, 0x28, 0xA0})) return R69::K;
    if (pos(WP) == 0x50 || pos(WP) == 0x60) {  // R1.4
      WP = step(WP, 2);
      if (In_list(pos(WP), {0x3C, 0x28, 0x20})) return R69::S;
      WP = step(WP, -1);
      return A(WP)[B134] & B134_PASTAV ? R69::T : R69::K;
    }
    WP = step(WP, 1);  // R1.5
    return R69::T;
  }
  if (pos(WP) == 0x10) return WP < WA ? R69::K : R69::T;  // R2
  return R69::T;                                          // R3
}

// S: the verb before an article.
R69 r69_S() {
  WP = step(WP, -1);
  return A(WP)[B6] & B6_GOI ? R69::MARKER : R69::X;
}

// T.
R69 r69_T() { return A(WP)[B9] & 0x40 ? R69::U : R69::X; }

// U: the verb after TO.
R69 r69_U() { return bpq(WB) != 0x04 ? R69::V : R69::U2; }  // U1

R69 r69_U2() {
  if (!In_list(pos(WC), {0x3C, 0x28, 0x20, 0x10, 0xA0, 0x4C})) return R69::W;  // U2
  WA = step(CW, -1);                                                         // U3
  if (word_is(WA, "DUE")) return R69::PREPOSITION;
  return A(WB)[B6] & 0x0C ? R69::MARKER : R69::PREPOSITION;  // U4
}

// V: a finite-verb reading of the next word; SCANCNT holds the chain link.
R69 r69_V() {
  if (!(A(WP)[B6] & 0x0C)) return R69::PREPOSITION;
  WalkLimit limit{"HMRTN069 reading chain"};
  for (SCANCNT = A(WB)[B55]; SCANCNT && limit.step(); SCANCNT = A(SCANCNT)[B55]) {
    if (pos(SCANCNT) == 0x04) {
      WB = static_cast<uint8_t>(SCANCNT);
      return R69::U2;
    }
  }
  return R69::PREPOSITION;
}

// W.
R69 r69_W() {
  if (word_is(WB, "HELP") && (A(WC)[B2] & 0x04)) return R69::MARKER;  // W1
  if (A(WB)[B6] & 0x0C) return R69::PREPOSITION;                      // W2
  return R69::X;                                                      // W3
}

// X: the last check.
R69 r69_X() {
  if (!(A(WB)[B6] & 0x03)) return R69::MARKER;  // X1
  if (!hm::scan_left(WP, CW, art_or_det, 4)) return R69::MARKER;  // X2
  WP = step(WP, -1);  // X3
  if (pos(WP) != 0x10) return R69::MARKER;
  return (A(WP)[B9] & 0x40) || (A(WA)[B9] & 0x40) ? R69::PREPOSITION : R69::MARKER;
}

// Y: the next word's routine is 2 or 9.
R69 r69_Y() {
  if (In_list(pos(WC), {0x10, 0x20, 0x4C, 0x38}) || ed_form(WC)) return R69::H;  // Y1
  if (pos(WC) != 0x60) return R69::MARKER;                                       // Y2
  uint8_t next = step(WC, 1);                                                    // Y3
  return pos(next) == 0x20 || pos(next) == 0x38 || ed_form(next) ? R69::H : R69::MARKER;
}

// Z: an adjective after TO.
R69 r69_Z() {
  if (hmnum(WB) == 5) return art_or_det(WC) ? R69::MARKER : R69::J;  // Z1
  if (hmnum(WB) == 57) return R69::C6;                               // Z2
  return R69::PREPOSITION;                                           // Z3
}

R69 r69_step(R69 l) {
  switch (l) {
#define LABEL_CASE(s) \
  case R69::s:        \
    return r69_##s();
    LABEL_CASE(A) LABEL_CASE(B) LABEL_CASE(C) LABEL_CASE(C6) LABEL_CASE(D) LABEL_CASE(E)
    LABEL_CASE(F) LABEL_CASE(G) LABEL_CASE(H) LABEL_CASE(I) LABEL_CASE(J) LABEL_CASE(K)
    LABEL_CASE(L) LABEL_CASE(M) LABEL_CASE(N) LABEL_CASE(O) LABEL_CASE(P) LABEL_CASE(Q)
    LABEL_CASE(R) LABEL_CASE(S) LABEL_CASE(T) LABEL_CASE(U) LABEL_CASE(U2) LABEL_CASE(V)
    LABEL_CASE(W) LABEL_CASE(X) LABEL_CASE(Y) LABEL_CASE(Z)
#undef LABEL_CASE
    case R69::MARKING:
      A(CW)[B50] |= B50_FOLDED;
      hm::choose(0x50);
      return R69::DONE;
    case R69::AGREED:
      if (bpq(WA) == 0x38 && pos(WD) != 0x54 && pos(WD) != 0x58 && word_is(WA, "AGREED"))
        A(CW)[B50] |= B50_FOLDED;
      hm::choose(0x50);
      return R69::DONE;
    case R69::PREPOSITION: hm::choose(0x50); return R69::DONE;
    case R69::MARKER: hm::choose(0xA8); return R69::DONE;
    case R69::DONE: break;
  }
  return R69::DONE;
}

const char* r69_label(R69 l) { return hmrtn069_label(static_cast<int>(l)); }

// A spent budget ends the routine without a choice.
const StepProc<R69> r69_proc{"HMRTN069", r69_step, [](R69 l) { return l == R69::DONE; },
                             R69::DONE, r69_label};

}  // namespace

const char* hmrtn069_label(int label) { return hm::label_name(r69_names, label); }

void hm069_from_test() {
  TESTSW = 0;
  if (!word_is(WD, "FROM")) return;
  if (word_text(WA) == word_text(WB)) {
    TESTSW = 1;
    return;
  }
  const uint8_t cw = CW, wc = WC;
  CW = WA;
  WC = WB;
  hm_sem_overlap();
  CW = cw;
  WC = wc;
}

int HMRTN069() {
  run_steps(r69_proc, R69::A);
  return 0;
}
