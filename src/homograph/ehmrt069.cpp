// HMRTN069: preposition or infinitive marker for TO (HE GOES TO THE HOUSE /
// HE WANTS TO SEE THE HOUSE). The word after TO, the word after that, the
// verb that governs TO (searched to the left with its government bits) and
// a few fixed words decide. Besides its choice the routine marks an AGREED
// TO (and TO after an article and a participle) as folded into the word
// before it: B50 0x01 on TO, which the lexical control pass and the
// synthesis then pass over. Both passes decide alike.
//
// Blocks A to Z, one label for each step numbered inside its block (the
// unnumbered blocks O, S, T and V one label each); the verb search K looks
// at no more than 6 words from its start word (the word at WP; the first
// word looked at is the one before it), each with the tests K1 to K6, then
// further left (K_FAR), and is started afresh where "WP continues the verb
// search". hm069_from_test checks a FROM ... TO
// pairing.
#include "homograph/ehmrt069.h"

#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"
#include "steps.h"

namespace {

#define R69_STEPS(LABEL_) \
  LABEL_(A1) LABEL_(A2) LABEL_(A3) LABEL_(A4) LABEL_(A5) LABEL_(A6) LABEL_(A7) LABEL_(A8) \
  LABEL_(A9) LABEL_(A10) LABEL_(A11) LABEL_(A12) LABEL_(B1) LABEL_(B2) LABEL_(B3) LABEL_(B4) \
  LABEL_(B5) LABEL_(B6) LABEL_(B7) LABEL_(B8) LABEL_(B9) LABEL_(B10) LABEL_(C1) LABEL_(C2) \
  LABEL_(C3) LABEL_(C4) LABEL_(C5) LABEL_(C6) LABEL_(D1) LABEL_(D2) LABEL_(D3) LABEL_(D4) \
  LABEL_(D5) LABEL_(D6) LABEL_(D7) LABEL_(D8) LABEL_(D9) LABEL_(E1) LABEL_(E2) LABEL_(E3) \
  LABEL_(E4) LABEL_(F1) LABEL_(F2) LABEL_(F3) LABEL_(F4) LABEL_(F5) LABEL_(F6) LABEL_(F7) \
  LABEL_(F8) LABEL_(G1) LABEL_(G2) LABEL_(G3) LABEL_(H1) LABEL_(H2) LABEL_(H3) LABEL_(H4) \
  LABEL_(I1) LABEL_(I2) LABEL_(I3) LABEL_(I4) LABEL_(I5) LABEL_(I6) LABEL_(I7) LABEL_(I8) \
  LABEL_(J1) LABEL_(J2) LABEL_(K) LABEL_(K_NEXT) LABEL_(K1) LABEL_(K2) LABEL_(K3) LABEL_(K4) \
  LABEL_(K5) LABEL_(K6) LABEL_(K_FAR) LABEL_(L1) LABEL_(L2) LABEL_(L3) LABEL_(L4) LABEL_(L5) \
  LABEL_(M1) LABEL_(M2) LABEL_(N1) LABEL_(N2) LABEL_(N3) LABEL_(O) LABEL_(P1) LABEL_(P2) \
  LABEL_(P3) LABEL_(P4) LABEL_(P5) LABEL_(Q1) LABEL_(Q2) LABEL_(Q3) LABEL_(Q4) LABEL_(R1) \
  LABEL_(R2) LABEL_(R3) LABEL_(S) LABEL_(T) LABEL_(U1) LABEL_(U2) LABEL_(U3) LABEL_(U4) \
  LABEL_(V) LABEL_(W1) LABEL_(W2) LABEL_(W3) LABEL_(X1) LABEL_(X2) LABEL_(X3) LABEL_(Y1) \
  LABEL_(Y2) LABEL_(Y3) LABEL_(Z1) LABEL_(Z2) LABEL_(Z3) \
  LABEL_(PREPOSITION) LABEL_(MARKER) LABEL_(MARKING) LABEL_(AGREED)
#define R69_EXITS(LABEL_) LABEL_(DONE)

STEP_LABELS(R69, R69_STEPS, R69_EXITS)

// Steps B2 to B9 hide the record bytes of those names: the bytes are written ::B2 ... ::B9.

using namespace hm;

bool low_routine(uint8_t n) { return n != 0 && n <= 19; }
bool art_or_det(unsigned w) { return pos(w) == 0x3C || pos(w) == 0x28; }
bool clause_word(unsigned w) { return pos(w) == 0x5C || bpq(w) == 0x7C; }
bool ed_form(unsigned w) { return In_list(hmnum(w), {20, 21}); }

// A: entry.
R69 A1() { return A(CW)[B135] ? R69::PREPOSITION : R69::A2; }
R69 A2() {
  WB = step(CW, 1);
  if (pos(WB) == 0xC8) WB = step(WB, 1);
  return R69::A3;
}
R69 A3() {
  WA = step(CW, -1);
  WC = step(WB, 1);
  WD = step(WA, -1);
  return R69::A4;
}
R69 A4() { return bpq(WA) == 0x6A ? R69::MARKER : R69::A5; }
R69 A5() { return word_is(WB, "BE") ? R69::MARKER : R69::A6; }
R69 A6() { return A(WB)[B135] ? R69::PREPOSITION : R69::A7; }
R69 A7() {
  if (bpq(WA) != 0x33) return R69::A8;
  if (pos(WB) == 0x30) return R69::MARKER;
  return low_routine(hmnum(WB)) ? R69::MARKER : R69::PREPOSITION;
}
R69 A8() { return In_list(pos(WB), {0x50, 0x60, 0x40, 0xCC}) ? R69::AGREED : R69::A9; }
R69 A9() {
  if (bpq(WB) == 0xD0) {
    WB = step(WB, 1);
    if (A(WB)[B105] & B105_AC) {
      WB = step(WB, 1);
      if (bpq(WB) == 0xD4) return R69::PREPOSITION;
    }
  }
  return R69::A10;
}
R69 A10() {
  WB = step(CW, 1);
  return R69::A11;
}
R69 A11() {
  if (pos(WB) != 0x64) return R69::A12;
  return pos(WC) == 0x50 ? R69::PREPOSITION : R69::AGREED;
}
R69 A12() { return R69::B1; }

// B: the next word.
R69 B1() {
  if (pos(WB) != 0x30) return R69::B2;
  if (hmnum(WB) == 14) return R69::D1;
  return WC >= EOS ? R69::AGREED : R69::C6;
}
R69 B2() {
  if (pos(WB) != 0x08) return R69::B3;
  return In_list(hmnum(WB), {27, 29}) ? R69::PREPOSITION : R69::MARKER;
}
R69 B3() { return hmnum(WB) == 28 ? R69::MARKER : R69::B4; }
R69 B4() {
  return (A(WB)[::B3] & B3_PA) && !(A(WB)[::B7] & B7_NPRD) ? R69::PREPOSITION : R69::B5;
}
R69 B5() { return bpq(WA) != 0x38 ? R69::C1 : R69::B6; }
R69 B6() {
  WD = step(CW, -2);
  if (pos(WD) == POS_NUM) return pos(WB) == 0x10 || pos(WB) == 0x20 ? R69::AGREED : R69::C1;
  return R69::B7;
}
R69 B7() {
  while (pos(WD) == 0x30 && WD != WORD_ZERO) {
    if (pos(hm::before(WD)) == 0x50) return R69::AGREED;
    WD = step(WD, -1);
  }
  return R69::B8;
}
R69 B8() { return art_or_det(WD) ? R69::MARKING : R69::B9; }
R69 B9() { return In_list(pos(WD), {0x20, 0xA0, 0x2C}) ? R69::AGREED : R69::B10; }
R69 B10() { return R69::C1; }

// C: the adverb loop. A relative pronoun after TO makes it the preposition
// too (the man to whom she writes), as an article or a pronoun does.
R69 C1() {
  return In_list(pos(WB), {0x3C, 0x24, 0x74, 0x78, 0x7C, 0xA0, 0x2C, 0x28, 0xCC, 0x50})
             ? R69::PREPOSITION
             : R69::C2;
}
R69 C2() { return pos(WB) != 0x30 ? R69::D1 : R69::C3; }
R69 C3() { return hmnum(WC) == 0 || hmnum(WC) > 19 ? R69::C6 : R69::C4; }
R69 C4() {
  uint8_t cls = A(WB)[B131];
  if (!(cls & B131_ADVVB)) return R69::C5;
  return cls & 0xA0 ? R69::C6 : R69::MARKER;
}
R69 C5() { return A(WB)[B131] & 0xA0 ? R69::PREPOSITION : R69::C6; }
R69 C6() {
  WB = step(WB, 1);
  WC = step(WB, 1);
  return R69::C1;
}

// D: after the adverbs.
R69 D1() {
  hm069_from_test();
  return TESTSW == 1 ? R69::PREPOSITION : R69::D2;
}
R69 D2() { return pos(WB) == 0x10 ? R69::E1 : R69::D3; }
R69 D3() { return bpq(WB) == 0x4C ? R69::PREPOSITION : R69::D4; }
R69 D4() { return pos(WB) == 0x64 ? R69::PREPOSITION : R69::D5; }
R69 D5() { return In_list(hmnum(WB), {1, 4, 10, 12}) ? R69::MARKER : R69::D6; }
R69 D6() { return hmnum(WB) == 2 || hmnum(WB) == 9 ? R69::Y1 : R69::D7; }
R69 D7() { return pos(WB) == 0x20 ? R69::Z1 : R69::D8; }
R69 D8() { return CW == EOS ? R69::J1 : R69::D9; }
R69 D9() { return R69::F1; }

// E: a noun after TO.
R69 E1() { return hmnum(WB) == 0 ? R69::PREPOSITION : R69::E2; }
R69 E2() { return hm::resolved(WB) ? R69::PREPOSITION : R69::E3; }
R69 E3() {
  return In_list(bpq(WC), {0x16, 0x18, 0x1A, 0x1E}) && word_is(step(WC, 1), "OF")
             ? R69::PREPOSITION
             : R69::E4;
}
R69 E4() { return R69::F1; }

// F: the word after the next.
R69 F1() { return hmnum(WB) > 19 ? R69::PREPOSITION : R69::F2; }
R69 F2() {
  if (!art_or_det(WC)) return R69::F3;
  if (word_is(WC, "A")) {  // 2.1
    if (A(WC)[B105] & B105_CAPITAL) return R69::PREPOSITION;
    if (In_list(pos(step(WC, 1)), {0x60, 0xCC, 0x64, 0x5C, 0x7C})) return R69::PREPOSITION;
  }
  return hm::scan_left(WP, CW, verb) ? R69::G1 : R69::MARKER;  // 2.2
}
R69 F3() { return word_is(WC, "OF") ? R69::PREPOSITION : R69::F4; }
R69 F4() {
  if (!(pos(WC) == 0x38 || ed_form(WC))) return R69::F5;
  if (hm::resolved(WC)) return R69::H1;                               // 4.1
  if (In_list(pos(step(WC, 1)), {0x10, 0x20, 0x4C})) return R69::H1;  // 4.2
  uint8_t at = 0;
  if (hm::scan_left(at, CW, [](unsigned w) { return clause_word(w) || verb(w); }) &&
      !clause_word(at))
    return R69::PREPOSITION;  // 4.3
  if (!hm::scan_right(at, WC, [](unsigned w) { return clause_word(w) || verb(w); }) ||
      clause_word(at))
    return R69::H1;  // 4.4
  return R69::PREPOSITION;
}
R69 F5() { return hmnum(WC) == 69 && (A(WB)[::B6] & B6_GI) ? R69::MARKER : R69::F6; }
R69 F6() {
  if (pos(WA) == 0x6C) {
    uint8_t at = 0;
    if (hm::scan_left(at, WA, [](unsigned w) { return hmnum(w) == 69; }))
      return pos(at) == 0xA8 ? R69::MARKER : R69::PREPOSITION;
  }
  return R69::F7;
}
R69 F7() {
  uint8_t further = A(WB)[B55];
  if (((A(WB)[::B7] & B7_NCO) || (further && (A(further)[::B7] & B7_NCO))) && hmnum(WC) == 45)
    return R69::MARKER;
  return R69::F8;
}
R69 F8() { return R69::H1; }

// G: a verb to the left (WP) before an article.
R69 G1() {
  // The left scan keeps its cursor in WP.
  bool found = hm::scan_left(WP, WP, [](unsigned w) {
    return verb(w) || bpq(w) == 0x7C || pos(w) == 0x5C;
  });
  if (!found) return R69::MARKER;  // word zero
  if (verb(WP)) return R69::MARKER;
  if (bpq(WP) != 0x7C && bpq(WP) == 0x5D) return R69::MARKER;
  return R69::G2;
}
R69 G2() {
  WP = step(WP, -1);
  return pos(WP) == 0x60 || WP <= FW ? R69::MARKER : R69::G3;
}
R69 G3() {
  uint8_t at = 0;
  return hm::scan_left(at, WP, verb) ? R69::I1 : R69::MARKER;
}

// H: the start of the sentence.
R69 H1() { return CW != FW ? R69::I1 : R69::H2; }
R69 H2() {
  uint8_t at = 0;
  if (!hm::scan_right(at, WB, [](unsigned w) { return pos(w) == 0x60 || bpq(w) == 0x04 || pos(w) == 0xCC; }, 5) ||
      pos(at) != 0xCC)
    return R69::MARKER;
  return R69::H3;
}
R69 H3() {
  if (pos(WC) == 0x64) {
    WD = step(WC, 1);
    if (pos(WD) == 0x10 && (!In_list(hmnum(WD), {3, 5}) || hm::resolved(WD)))
      return R69::PREPOSITION;
  }
  return R69::H4;
}
R69 H4() { return bpq(WB) == 0x04 ? R69::MARKER : R69::PREPOSITION; }

// I: the left context.
R69 I1() { return pos(WA) == 0x08 || pos(WA) == 0x40 ? R69::MARKER : R69::I2; }
R69 I2() { return A(CW)[B50] & B50_QUEST ? R69::MARKER : R69::I3; }
R69 I3() { return pos(WC) == 0x74 || pos(WC) == 0x78 ? R69::MARKER : R69::I4; }
R69 I4() {
  if (bpq(WA) != 0x31) return R69::I5;
  uint8_t at = 0;
  return hm::scan_right(at, CW, [](unsigned w) { return word_is(w, "BUT"); }, 5) ? R69::J1
                                                                                   : R69::MARKER;
}
R69 I5() {
  if (pos(WA) != 0x64) return R69::I6;
  uint8_t at = 0;
  if (!hm::scan_left(at, WA, [](unsigned w) { return word_is(w, "TO"); })) return R69::J1;
  return pos(at) == 0xA8 ? R69::MARKER : R69::PREPOSITION;
}
R69 I6() {
  if (pos(WA) != 0x60) return R69::I7;
  uint8_t at = 0;
  if (!hm::scan_left(at, WA, [](unsigned w) { return pos(w) == 0x60; })) return R69::J1;
  WP = at;
  return R69::K;
}
R69 I7() {
  return pos(WA) == POS_NUM && pos(WD) == 0x10 && word_text(WD) == word_text(WB) ? R69::PREPOSITION
                                                                                  : R69::I8;
}
R69 I8() { return R69::J1; }

// J: the start of the verb search.
R69 J1() { return word_is(WA, "GOING") && pos(WD) == 0x40 ? R69::X1 : R69::J2; }
R69 J2() {
  WP = CW;
  return R69::K;
}

// K: the verb search from the word at WP (k_start): WP steps left over at
// most six words, SCANCNT counting them, and K1 to K6 test each.
uint8_t k_start;
R69 K() {
  k_start = WP;
  SCANCNT = 0;
  return R69::K_NEXT;
}
R69 K_NEXT() {
  if (SCANCNT >= 6 || SCANCNT >= k_start) return R69::K_FAR;
  WP = static_cast<uint8_t>(k_start - 1u - SCANCNT);
  ++SCANCNT;
  return WP == WORD_ZERO ? R69::K_FAR : R69::K1;
}
R69 K1() { return A(WP)[::B6] & (B6_GI | B6_GOI) ? R69::R1 : R69::K2; }
R69 K2() { return A(WP)[::B7] & B7_IOBJ ? R69::O : R69::K3; }
R69 K3() { return A(WP)[B133] & B133_MOTN ? R69::Q1 : R69::K4; }
R69 K4() { return A(WP)[::B9] & 0x40 ? R69::P1 : R69::K5; }
R69 K5() { return verb(WP) || bpq(WP) == 0x48 ? R69::M1 : R69::K6; }
R69 K6() { return clause_word(WP) ? R69::L1 : R69::K_NEXT; }
// Beyond the six words: the nearest verb or separator further left.
R69 K_FAR() {
  if (WP <= FW || k_start <= 1) return R69::L1;
  uint8_t at = 0;
  if (!hm::scan_left(at, WP, [](unsigned w) {
        return pos(w) == 0x60 || bpq(w) == 0xCD || bpq(w) == 0x04 || pos(w) == 0x08 ||
               bpq(w) == 0x48;
      }))
    return R69::L1;
  if (pos(at) == 0x60 || bpq(at) == 0xCD) return R69::L1;
  WP = at;
  if (bpq(at) == 0x04) return R69::N1;
  if (pos(at) == 0x08) return R69::MARKER;
  return R69::N1;
}

// L: no governing verb.
R69 L1() {
  return In_list(pos(WC), {0x20, 0x28, 0x3C}) || bpq(WC) == 0x10 ? R69::MARKER : R69::L2;
}
R69 L2() { return pos(WB) == 0x04 ? R69::MARKER : R69::L3; }
R69 L3() { return !(A(WA)[B11] & B11_CON) ? R69::PREPOSITION : R69::L4; }
R69 L4() { return !(A(WA)[B11] & B11_ABS) ? R69::MARKER : R69::L5; }
R69 L5() { return R69::PREPOSITION; }

// M: a finite verb or modal near TO.
R69 M1() { return pos(WB) == 0x48 ? R69::MARKER : R69::M2; }
R69 M2() {
  uint8_t at = 0;
  if (!hm::scan_left(at, CW, [](unsigned w) { return word_is(w, "FROM"); }, 4)) return R69::MARKER;
  WD = at;
  hm069_from_test();
  return TESTSW == 1 ? R69::PREPOSITION : R69::MARKER;
}

// N: a farther finite verb at WP.
R69 N1() { return (A(WP)[::B9] & 0x40) || (A(WP)[::B7] & B7_IOBJ) ? R69::PREPOSITION : R69::N2; }
R69 N2() { return A(WP)[B133] & B133_MOTN ? R69::Q1 : R69::N3; }
R69 N3() { return R69::MARKER; }

// O: a verb at WP that takes an indirect object.
R69 O() {
  uint8_t at = 0;
  if (!hm::scan_right(at, WP, [](unsigned w) { return w <= CW && noun(w); }, CW > WP ? CW - WP : 0))
    return R69::P1;
  WP = at;
  hm::noun_run_end();
  return art_or_det(step(WP, 1)) ? R69::MARKER : R69::PREPOSITION;
}

// P: a verb that governs TO.
R69 P1() { return bpq(WB) != 0x04 ? R69::PREPOSITION : R69::P2; }
R69 P2() { return pos(WC) == 0x20 || pos(WC) == POS_NUM ? R69::MARKER : R69::P3; }
R69 P3() {
  if (!(pos(WC) == 0x4C || pos(WC) == 0x38 || ed_form(WC))) return R69::P4;
  WP = step(WC, 1);
  while (WP <= EOS && noun(WP)) WP = step(WP, 1);
  WP = step(WP, -1);
  return A(WP)[B11] & 0xE0 ? R69::PREPOSITION : R69::MARKER;
}
R69 P4() { return pos(WC) != 0x30 ? R69::PREPOSITION : R69::P5; }
R69 P5() { return A(WC)[B138] & B138_MA ? R69::MARKER : R69::PREPOSITION; }

// Q: a verb of motion at WP.
R69 Q1() {
  if (pos(WP) == 0x38 || pos(WP) == 0x4C) {
    if (A(WP)[B135]) return R69::K;
    WD = step(WP, -1);
    if (pos(WD) == 0 || In_list(pos(WD), {0x3C, 0x28, 0x20, 0xA0, 0x2C, 0xE4})) return R69::K;
  }
  return R69::Q2;
}
R69 Q2() {
  if (pos(WA) == 0x30 && word_is(WA, "OVER"))
    return A(WP)[B106] & 0x04 ? R69::MARKER : R69::PREPOSITION;
  return R69::Q3;
}
R69 Q3() { return A(WP)[::B9] & 0x40 ? R69::P1 : R69::Q4; }
R69 Q4() { return R69::U1; }

// R: a verb at WP with GI or GOI.
R69 R1() {
  if (!(pos(WP) == 0x38 || pos(WP) == 0x4C)) return R69::R2;
  if (A(WP)[B135]) return R69::K;                                       // 1.1
  if (WP == WA && word_is(WP, "CAUSED") && hm::be_form(hm::before(WP)))  // 1.2
    return R69::PREPOSITION;
  WP = step(WP, -1);  // 1.3
  if (In_list(pos(WP), {0x3C, 0x28, 0xA0})) return R69::K;
  if (pos(WP) == 0x50 || pos(WP) == 0x60) {  // 1.4
    WP = step(WP, 2);
    if (In_list(pos(WP), {0x3C, 0x28, 0x20})) return R69::S;
    WP = step(WP, -1);
    return A(WP)[B134] & B134_PASTAV ? R69::T : R69::K;
  }
  WP = step(WP, 1);  // 1.5
  return R69::T;
}
R69 R2() {
  if (pos(WP) != 0x10) return R69::R3;
  return WP < WA ? R69::K : R69::T;
}
R69 R3() { return R69::T; }

// S: the verb before an article.
R69 S() {
  WP = step(WP, -1);
  return A(WP)[::B6] & B6_GOI ? R69::MARKER : R69::X1;
}

// T.
R69 T() { return A(WP)[::B9] & 0x40 ? R69::U1 : R69::X1; }

// U: the verb after TO.
R69 U1() { return bpq(WB) != 0x04 ? R69::V : R69::U2; }
R69 U2() {
  return !In_list(pos(WC), {0x3C, 0x28, 0x20, 0x10, 0xA0, 0x4C}) ? R69::W1 : R69::U3;
}
R69 U3() {
  WA = step(CW, -1);
  return word_is(WA, "DUE") ? R69::PREPOSITION : R69::U4;
}
R69 U4() { return A(WB)[::B6] & 0x0C ? R69::MARKER : R69::PREPOSITION; }

// V: a finite-verb reading of the next word; SCANCNT holds the chain link.
R69 V() {
  if (!(A(WP)[::B6] & 0x0C)) return R69::PREPOSITION;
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
R69 W1() { return word_is(WB, "HELP") && (A(WC)[::B2] & 0x04) ? R69::MARKER : R69::W2; }
R69 W2() { return A(WB)[::B6] & 0x0C ? R69::PREPOSITION : R69::W3; }
R69 W3() { return R69::X1; }

// X: the last check.
R69 X1() { return !(A(WB)[::B6] & 0x03) ? R69::MARKER : R69::X2; }
R69 X2() { return hm::scan_left(WP, CW, art_or_det, 4) ? R69::X3 : R69::MARKER; }
R69 X3() {
  WP = step(WP, -1);
  if (pos(WP) != 0x10) return R69::MARKER;
  return (A(WP)[::B9] & 0x40) || (A(WA)[::B9] & 0x40) ? R69::PREPOSITION : R69::MARKER;
}

// Y: the next word's routine is 2 or 9.
R69 Y1() {
  return In_list(pos(WC), {0x10, 0x20, 0x4C, 0x38}) || ed_form(WC) ? R69::H1 : R69::Y2;
}
R69 Y2() { return pos(WC) != 0x60 ? R69::MARKER : R69::Y3; }
R69 Y3() {
  uint8_t next = step(WC, 1);
  return pos(next) == 0x20 || pos(next) == 0x38 || ed_form(next) ? R69::H1 : R69::MARKER;
}

// Z: an adjective after TO.
R69 Z1() {
  if (hmnum(WB) != 5) return R69::Z2;
  return art_or_det(WC) ? R69::MARKER : R69::J1;
}
R69 Z2() { return hmnum(WB) == 57 ? R69::C6 : R69::Z3; }
R69 Z3() { return R69::PREPOSITION; }

// ---- outcomes ------------------------------------------------------------------

R69 MARKING() {
  A(CW)[B50] |= B50_FOLDED;
  hm::choose(0x50);
  return R69::DONE;
}

R69 AGREED() {
  if (bpq(WA) == 0x38 && pos(WD) != 0x54 && pos(WD) != 0x58 && word_is(WA, "AGREED"))
    A(CW)[B50] |= B50_FOLDED;
  hm::choose(0x50);
  return R69::DONE;
}

R69 PREPOSITION() {
  hm::choose(0x50);
  return R69::DONE;
}

R69 MARKER() {
  hm::choose(0xA8);
  return R69::DONE;
}

STEP_DISPATCH(R69, R69_STEPS)

// A spent budget ends the routine without a choice.
const StepProc<R69> r69_proc =
    step_proc<R69>("HMRTN069", [](R69 l) { return l == R69::DONE; }, R69::DONE);

}  // namespace

const char* hmrtn069_label(int label) { return label_name(static_cast<R69>(label)); }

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
  run_steps(r69_proc, R69::A1);
  return 0;
}
