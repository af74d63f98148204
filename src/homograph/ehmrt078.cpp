// HMRTN078: the readings of AS: noun, adverb, preposition, subordinating
// conjunction, comparative particle or relative. It recognises SUCH ... AS
// and SAME ... AS (the AS is marked, B143 0x04 on its whole chain, and the
// endings give the relative or the particle), AS ... AS (the first AS is
// the adverb; the second gets B143 0x02 on its whole chain, and its own run
// gives it its conjunction reading with POTCLO 7, or the particle), and AS
// before a clause (a conjunction when a clause verb follows, else a
// preposition). Both passes decide alike; no word is handed over.
//
// Blocks A to N, one label for each step numbered inside its block (block
// N, unnumbered, one label). The verb scan E looks at no more than 7 words
// from its start word (the first looked at is the one after it), each with
// the tests E1 to E8, and starts afresh from the word where it goes on.
#include "homograph/ehmrt078.h"

#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"
#include "steps.h"

// The coordinator and separator flags of one run.
uint8_t hm078_coordsw;
uint8_t hm078_sepsw;

namespace {

#define R78_STEPS(X) \
  X(A1) X(A2) X(A3) X(A4) X(A5) X(A6) X(B1) X(B2) X(B3) X(B4) X(B5) X(C1) X(C2) X(C3) X(C4) \
  X(C5) X(C6) X(C7) X(C8) X(C9) X(C10) X(C11) X(D1) X(D2) X(D3) X(D4) X(E) X(E_NEXT) X(E1) \
  X(E2) X(E3) X(E4) X(E5) X(E6) X(E7) X(E8) X(F1) X(F2) X(F3) X(G1) X(G2) X(G3) X(G4) X(G5) \
  X(H1) X(H2) X(H3) X(H4) X(H5) X(H6) X(H7) X(H8) X(H9) X(H10) X(H11) X(I1) X(I2) X(I3) X(I4) \
  X(I5) X(I6) X(J1) X(J2) X(J3) X(K1) X(K2) X(K3) X(K4) X(L1) X(L2) X(L3) X(L4) X(M1) X(M2) \
  X(M3) X(M4) X(M5) X(M6) X(M7) X(N) \
  X(NOUN) X(ADVERB) X(PARTICLE) X(PREP_END) X(CONJ_END)
#define R78_EXITS(X) X(DONE)

STEP_LABELS(R78, R78_STEPS, R78_EXITS)

// Step B4 hides the record byte B4: the byte is written ::B4.

using namespace hm;

bool is(unsigned w, const char* t) { return word_is(w, t); }
bool much_many(unsigned w) { return is(w, "MUCH") || is(w, "MANY"); }
bool art_or_det(unsigned w) { return pos(w) == 0x3C || pos(w) == 0x28; }
bool no_routine(unsigned w) { return !Tm_mixed(hmnum(w), 0xFF); }
bool ed_form(unsigned w) { return In_list(hmnum(w), {20, 21}); }
bool adj_or_adv(unsigned w) {
  return hm::first_reading(w, [](unsigned r) { return pos(r) == 0x20 || pos(r) == 0x30; }) != NO_WORD;
}
// Sets bits of B143 on w and every reading of its chain.
void mark_chain(unsigned w, uint8_t bits) {
  hm::first_reading(w, [bits](unsigned r) {
    A(r)[B143] |= bits;
    return false;
  });
}
// The last noun of the run after the noun at w (w itself when the next word
// is no noun): w + 1 over nouns, then back one word.
uint8_t noun_run_last(unsigned w) {
  uint8_t at = step(w, 1);
  while (at <= EOS && noun(at)) at = step(at, 1);
  return step(at, -1);
}

// Where the verb scan E starts (the first word it looks at is the next).
uint8_t e_from;

R78 scan_from(unsigned w) {
  e_from = static_cast<uint8_t>(w);
  return R78::E;
}

// A: entry.
R78 A1() {
  hm078_coordsw = hm078_sepsw = 0;
  WB = step(CW, 1);
  WA = step(CW, -1);
  WC = step(WB, 1);
  return R78::A2;
}
R78 A2() {
  if (pos(WB) != 0x60) return R78::A3;
  return pos(WA) == 0 || In_list(pos(WA), {0x60, 0xC4}) ? R78::NOUN : R78::PARTICLE;
}
// The correlative scan, in stretches of 6 words.
R78 A3() {
  unsigned n = 0;
  for (WP = hm::before(CW); WP != WORD_ZERO && n < 6; WP = hm::before(WP), ++n) {
    if ((A(WP)[B143] & 0x04) || bpq(WP) == 0x04) break;  // 3.1
    if (is(WP, "SUCH") || is(WP, "SAME")) {              // 3.2
      mark_chain(CW, 0x04);
      return R78::C1;
    }
    if (pos(WP) == 0x64) {  // 3.3
      hm078_coordsw = 1;
      n = static_cast<unsigned>(-1);  // a new stretch from it
      continue;
    }
    if (pos(WP) == 0x60) {  // 3.4
      if (!hm078_coordsw) break;
      n = static_cast<unsigned>(-1);
    }
  }
  hm078_coordsw = 0;
  return R78::A4;
}
R78 A4() { return A(CW)[B143] & 0x02 ? R78::N : R78::A5; }
R78 A5() { return A(CW)[B106] & 0xC0 ? R78::C1 : R78::A6; }
R78 A6() { return R78::B1; }

// B: AS ... AS.
R78 B1() {
  WD = WB;
  if (!much_many(WD) && !adj_or_adv(WD)) return R78::C1;
  WP = WD;
  return R78::B2;
}

// B2: the forward scan from the word at WP, no more than 5 words.
R78 B2() {
  const uint8_t from = WP;
  for (unsigned n = 1; n <= 5; ++n) {
    WP = step(from, static_cast<int>(n));
    if (WP > EOS) break;
    uint8_t p = pos(WP);
    if (p == 0xD4) return R78::B5;  // 2.1
    if (p == 0xD0) {                // 2.2
      uint8_t at = 0;
      if (!hm::scan_right(at, WP, [](unsigned w) { return pos(w) == 0xD4; })) return R78::B5;
      WP = at;
      return R78::B2;
    }
    if (p == 0x10) {  // 2.3
      if (bpq(hm::before(WP)) == 0x3E || much_many(WB)) return R78::B2;
      return R78::B5;
    }
    if (p == 0x50) {  // 2.4
      for (unsigned i = 1; i <= 4; ++i) {
        WD = step(WP, static_cast<int>(i));
        if (WD > EOS) break;
        if (is(WD, "AS")) {
          WP = WD;  // the AS found is the pair's second member
          return R78::B3;
        }
        if (noun(WD)) {
          WP = WD;
          return R78::B4;
        }
      }
      return R78::B5;
    }
    if (p == 0x60 || p == 0x64) {  // 2.5
      if (!noun(hm::before(WP))) return R78::B2;
      for (unsigned i = 1; i <= 3; ++i) {
        WD = step(WP, static_cast<int>(i));
        if (WD > EOS || pos(WD) == 0x50) break;
        if (noun(WD)) {
          WP = WD;
          return R78::B4;
        }
      }
      return R78::B2;
    }
    if (is(WP, "AS")) return R78::B3;  // 2.6
  }
  return R78::B5;
}

// B3: the pair found, its second member at WP.
R78 B3() {
  if (!much_many(WB) && (A(WP)[B106] & 0xC0)) return R78::C1;
  uint8_t p = pos(hm::before(WP));
  if (p == 0x60 || p == 0x64) {
    WP = step(WP, 1);
    WD = WP;
    return adj_or_adv(WD) ? R78::B2 : R78::C1;
  }
  mark_chain(WP, 0x02);
  return R78::ADVERB;
}

// B4: over the noun run from the noun at WP.
R78 B4() {
  WP = noun_run_last(WP);
  return R78::B2;
}

// B5: no pair.
R78 B5() {
  if (much_many(WB) || is(WA, "TWICE") || is(WA, "TIMES")) return R78::ADVERB;
  return R78::C1;
}

// C: the next word.
R78 C1() {
  return In_list(pos(WB), {0x10, 0x24, 0x70, 0x78, 0x3C, 0xA0}) ? scan_from(WB) : R78::C2;
}
R78 C2() {
  WC = step(WB, 1);
  if ((bpq(WB) == 0x21 || bpq(WB) == 0x32) && is(WC, "THAN") &&
      In_list(pos(step(WC, 1)), {0x20, 0x30, 0xA0})) {
    WB = step(WC, 1);
    WC = step(WB, 1);
    return R78::C1;
  }
  return R78::C3;
}
R78 C3() { return pos(WB) == 0x20 || pos(WB) == 0x4C ? R78::M1 : R78::C4; }
R78 C4() { return pos(WB) == 0x28 ? R78::D1 : R78::C5; }
R78 C5() { return In_list(hmnum(WB), {3, 5}) ? scan_from(WB) : R78::C6; }
R78 C6() {
  if (!ed_form(WB)) return R78::C7;
  return In_list(pos(WC), {0x30, 0x50, 0x60, 0x64}) ? R78::PARTICLE : scan_from(WB);
}
R78 C7() {
  if (pos(WB) != 0x30) {
    if (bpq(WB) != 0x65) return R78::PARTICLE;
    if (is(WC, "WHEN")) return R78::CONJ_END;
  }
  return R78::C8;
}
R78 C8() { return is(WB, "THERE") ? scan_from(WB) : R78::C9; }
R78 C9() {
  if (!is(WB, "NOT")) return R78::C10;
  WB = step(WB, 1);
  return is(WB, "ONLY") ? R78::CONJ_END : R78::C11;
}
R78 C10() {
  WB = step(WB, 1);
  return R78::C11;
}
R78 C11() {
  WC = step(WB, 1);
  return R78::C1;
}

// D: a determiner after CW; WP := the word after it.
R78 D1() {
  WP = WC;
  return pos(WC) == 0x08 ? R78::I1 : R78::D2;
}
R78 D2() {
  if (A(WB)[::B4] & B4_SINGULAR) return R78::D3;
  if (In_list(hmnum(WP), {3, 5}))
    return pos(WA) == 0x04 || pos(WA) == 0x48 ? R78::PREP_END : R78::D4;
  if (hmnum(WP) == 25 && word_ends(WP, "S")) return scan_from(WP);
  return R78::M1;
}
R78 D3() {
  if (A(WB)[::B4] & B4_PLURAL) return R78::M1;
  if (In_list(hmnum(WP), {3, 5})) return scan_from(WP);
  if (hmnum(WP) == 25 && word_ends(WP, "S")) return R78::I1;
  return R78::M1;
}
R78 D4() {
  WD = step(WP, 1);
  while (WD <= EOS && noun(WD)) WD = step(WD, 1);
  if (verb(WD)) {
    WP = WD;
    return R78::I1;
  }
  WD = step(WD, -1);
  if (!noun(WD) || !(A(WD)[::B4] & B4_PLURAL)) return R78::I1;
  if (pos(WP) == 0x04) return R78::I1;
  return scan_from(WP);
}

// E: the verb scan from e_from, no more than 7 words, SCANCNT counting
// them; E1 to E8 test each.
R78 E() {
  SCANCNT = 0;
  return R78::E_NEXT;
}
R78 E_NEXT() {
  if (SCANCNT >= 7) return R78::F1;
  ++SCANCNT;
  WP = step(e_from, SCANCNT);
  return WP > EOS ? R78::F1 : R78::E1;
}
R78 E1() { return In_list(pos(WP), {0x5C, 0x68, 0xD4}) ? R78::F1 : R78::E2; }
// A relative clause: the verb scan goes on after its verb.
R78 E2() {
  if (bpq(WP) != 0x7C) return R78::E3;
  const uint8_t rel = WP;
  uint8_t at = 0;
  if (!hm::scan_right(at, rel, [](unsigned w) {
        return pos(w) == 0x54 || pos(w) == 0x08 || bpq(w) == 0x04;
      }))
    return R78::F2;
  if (pos(at) != 0x54 && pos(at) != 0x08) return scan_from(at);
  // 2.1: three further words for a finite verb.
  WP = at;
  for (unsigned i = 1; i <= 3; ++i) {
    WP = step(WP, 1);
    if (WP > EOS) break;
    if (bpq(WP) == 0x04) return scan_from(WP);
  }
  WP = step(WP, -3);
  // A look cut short by the sentence end would step back before the
  // relative and find it again: the scan resumes after it at the latest.
  if (WP < rel) WP = rel;
  return scan_from(WP);
}
R78 E3() {
  return bpq(WP) == 0x04 || pos(WP) == 0x08 || In_list(hmnum(WP), {3, 5}) ? R78::H1 : R78::E4;
}
R78 E4() { return hmnum(WP) == 25 ? R78::G1 : R78::E5; }
R78 E5() {
  if (pos(WP) != 0x60 && pos(WP) != 0xC0) return R78::E6;
  for (unsigned i = 1; i <= 6; ++i) {
    uint8_t w = step(WP, static_cast<int>(i));
    if (w > EOS || pos(w) == 0x5C) return R78::PREP_END;
    if (pos(w) == 0x60 || pos(w) == 0xC0) return scan_from(w);
  }
  return R78::PREP_END;
}
R78 E6() {
  if (hmnum(WP) != 74) return R78::E7;
  return pos(WA) == 0 || pos(WA) == 0x60 ? scan_from(WP) : R78::PREP_END;
}
R78 E7() {
  if (hmnum(WP) != 45) return R78::E8;
  uint8_t after = step(WP, 1);
  if (noun(hm::before(WP))) return R78::F2;
  if (In_list(pos(after), {0x3C, 0x28, 0x20, 0xA0}) ||
      (noun(after) && !(A(after)[::B4] & B4_SINGULAR)))
    return R78::F2;
  return scan_from(WP);
}
R78 E8() {
  if (pos(WP) != 0xD0) return R78::E_NEXT;
  uint8_t at = 0;
  if (!hm::scan_right(at, WP, [](unsigned w) { return pos(w) == 0xD4; })) return R78::PREP_END;
  return scan_from(at);
}

// F: no verb.
R78 F1() {
  if (pos(WP) == 0xD4) {
    for (unsigned w = hm::before(WP); w >= CW && w != WORD_ZERO; --w)
      if (pos(w) == 0xD0) return scan_from(WP);
  }
  return R78::F2;
}
// The noun look.
R78 F2() {
  for (unsigned i = 1; i <= 4; ++i) {
    WP = step(CW, static_cast<int>(i));
    if (WP > EOS || In_list(pos(WP), {0x64, 0x50, 0x30, 0x5C, 0x60}) || bpq(WP) == 0x7C) break;
    if (noun(WP)) return R78::PREP_END;
  }
  return R78::F3;
}
R78 F3() {
  return In_list(pos(WB), {0xA0, 0x78, 0x24, 0x28, 0x3C}) ? R78::PREP_END : R78::PARTICLE;
}

// G: a word of routine 25 at WP in the verb scan.
R78 G1() {
  WC = step(WP, -1);
  return pos(WC) == 0x30 && hmnum(WC) == 0 ? R78::I1 : R78::G2;
}
R78 G2() { return noun(WP) && hm::resolved(WP) ? scan_from(WP) : R78::G3; }
R78 G3() {
  WC = step(WP, 1);
  if (pos(WC) == 0x64) return scan_from(WP);
  if (In_list(pos(WC), {0x60, 0xCC, 0x50})) return R78::G4;
  if (pos(WC) == 0x30) {
    while (WC <= EOS && pos(WC) == 0x30) WC = step(WC, 1);
    if (pos(WC) == 0x50) return R78::I1;
  }
  return R78::G5;
}
R78 G4() {
  if (is(WC, "OF") || !A(WP)[B55]) return scan_from(WP);
  WC = A(WP)[B55];
  if (A(WC)[B6] & B6_ATRAN) return R78::PREP_END;
  if (!(A(WC)[B6] & B6_SEINHA)) return scan_from(WP);
  if (CW != FW || pos(step(WP, 1)) != 0x60) return R78::PREP_END;
  const uint8_t sep = step(WP, 1);
  for (unsigned i = 1; i <= 3; ++i) {
    WD = step(sep, static_cast<int>(i));
    if (WD > EOS || pos(WD) == 0x50 || pos(WD) == 0x5C || bpq(WD) == 0x7C) return R78::PREP_END;
    if (noun(WD)) {
      WD = noun_run_last(WD);
      return A(WD)[::B4] & B4_SINGULAR ? R78::CONJ_END : R78::PREP_END;
    }
  }
  return R78::PREP_END;
}
R78 G5() { return noun(hm::before(WP)) ? R78::I1 : scan_from(WP); }

// H: a verb found at WP.
R78 H1() {
  WD = step(CW, 1);
  if (pos(WD) == 0x70) return R78::CONJ_END;
  if (pos(WD) == 0x74) return R78::H3;
  if (pos(WD) == 0x78 && (pos(WA) == 0 || pos(WA) == 0xE4)) return R78::CONJ_END;
  return R78::H2;
}
R78 H2() { return pos(WA) == 0x38 || bpq(WA) == 0x24 ? R78::K1 : R78::H3; }
R78 H3() {
  WD = step(WP, -1);
  return pos(WD) == 0x64 ? R78::PREP_END : R78::H4;
}
R78 H4() { return no_routine(WP) ? R78::I1 : R78::H5; }
R78 H5() { return pos(WD) == 0x70 ? R78::I1 : R78::H6; }
R78 H6() {
  return In_list(pos(WD), {0x3C, 0x28, 0x50, 0xD0, 0x6C, 0xA0}) ? scan_from(WP) : R78::H7;
}
R78 H7() {
  if (pos(WD) != 0x20) return R78::H8;
  if (In_list(hmnum(WD), {5, 26}) && art_or_det(step(WP, 1))) return R78::I1;
  return scan_from(WP);
}
R78 H8() { return ed_form(WP) ? R78::L1 : R78::H9; }
R78 H9() {
  if (!In_list(hmnum(WP), {3, 5})) return R78::H10;
  if (A(WD)[::B4] & B4_PLURAL) return R78::I1;
  for (unsigned w = hm::before(WD); w > CW; --w)
    if (noun(w) && (A(w)[::B4] & B4_PLURAL)) return R78::CONJ_END;
  return scan_from(WP);
}
R78 H10() { return hmnum(WP) != 25 || !(A(WP)[B6] & B6_ATRAN) ? R78::I1 : R78::H11; }
R78 H11() {
  WD = step(WP, 1);
  if (bpq(WD) == 0x5C || bpq(WD) == 0x7C || pos(WD) == 0xCC) return R78::F2;
  return pos(WD) == 0x50 ? scan_from(WP) : R78::I1;
}

// I: a clause verb at WP.
R78 I1() { return pos(WA) == 0x10 ? R78::I5 : R78::I2; }
R78 I2() { return pos(WA) == 0 || pos(WA) == 0xE4 ? R78::CONJ_END : R78::I3; }
R78 I3() {
  if (pos(WA) != 0x60) return R78::I4;
  WA = step(WA, -1);
  if (pos(WA) == 0x10) return R78::I5;
  if (pos(WA) == 0x34 && WA == FW) return R78::CONJ_END;
  return R78::I4;
}
R78 I4() {
  WP = step(WP, 2);
  if (WP >= EOS) return R78::J1;
  uint8_t at = 0;
  if (!hm::scan_right(at, WP, [](unsigned w) { return bpq(w) == 0x04 || pos(w) == 0x08; }))
    return R78::J1;
  if (bpq(at) != 0x04) return R78::CONJ_END;
  WP = at;
  return R78::I6;
}
R78 I5() { return pos(WB) == 0x70 || pos(WB) == 0x78 ? R78::CONJ_END : R78::J1; }
// Does the verb at WP agree with the noun after CW?
R78 I6() {
  if (no_routine(WP)) return R78::CONJ_END;
  uint8_t n = 0;
  if (!hm::scan_right(n, CW, [](unsigned w) { return w <= WP && noun(w); },
                      WP > CW ? WP - CW : 0))
    return R78::CONJ_END;
  WD = noun_run_last(n);
  TC = A(WD)[::B4] & 0x13;
  ANDRES = A(WP)[::B4] & TC;
  return ANDRES ? R78::CONJ_END : R78::J1;
}

// J: the left look; WP on the verb it finds.
R78 J1() {
  WA = step(CW, -1);
  WP = WA;
  if (In_list(pos(hm::before(WA)), {0x5C, 0x64, 0x68})) WP = hm::before(hm::before(WA));
  return R78::J2;
}
R78 J2() {
  for (unsigned w = WP; w >= FW && w != WORD_ZERO; --w) {
    if (In_list(pos(w), {0x5C, 0x68}) || bpq(w) == 0x7C) return R78::PREP_END;
    if (verb(w)) {
      WP = static_cast<uint8_t>(w);
      return R78::J3;
    }
    if (pos(w) == 0x60 && w != WA) hm078_sepsw = 1;
  }
  return R78::PREP_END;
}
R78 J3() {
  if (!hm078_sepsw) return R78::CONJ_END;
  for (unsigned w = hm::before(WP); w >= FW && w != WORD_ZERO; --w)
    if (pos(w) == 0x5C) return w == FW ? R78::PREP_END : R78::CONJ_END;
  return R78::CONJ_END;
}

// K: after a past participle.
R78 K1() {
  WA = step(WA, -1);
  if (pos(WA) == 0x10 || pos(WA) == 0x24) return R78::PREP_END;
  if (pos(WA) == 0x44) {
    WA = step(WA, -1);
    if (pos(WA) == 0xA8 || pos(WA) == 0x08) return R78::PREP_END;
  }
  return R78::K2;
}
R78 K2() {
  if (!In_list(hmnum(WP), {3, 5})) return R78::K3;
  WC = step(WP, -1);
  if (In_list(pos(WC), {0x20, 0x3C, 0x50})) {  // 2.1
    uint8_t at = 0;
    if (!hm::scan_right(at, WP, [](unsigned w) {
          return pos(w) == 0x60 || pos(w) == 0x5C || bpq(w) == 0xCD || verb(w);
        }))
      return R78::PREP_END;
    return verb(at) && pos(at) != 0x60 && pos(at) != 0x5C && bpq(at) != 0xCD ? R78::CONJ_END
                                                                             : R78::PREP_END;
  }
  if (pos(WC) == 0x64) return R78::PREP_END;  // 2.2
  if (pos(WC) != 0x10) return R78::CONJ_END;
  if (!(A(WC)[::B4] & B4_PLURAL)) return R78::PREP_END;
  if (!(A(WP)[B6] & B6_ATRAN)) return R78::CONJ_END;
  uint8_t after = step(WP, 1);
  return pos(after) == 0xCC || pos(after) == 0x50 ? R78::PREP_END : R78::CONJ_END;
}
R78 K3() {
  if (hmnum(WP) != 20) return R78::K4;
  return art_or_det(step(WP, 1)) ? R78::CONJ_END : R78::PREP_END;
}
R78 K4() { return R78::H3; }

// L: a verb of routine 20 or 21 at WP.
R78 L1() {
  WC = step(WP, 1);
  if (!noun(WC)) return R78::L2;
  for (unsigned i = 1; i <= 6; ++i) {
    WD = step(WP, static_cast<int>(i));
    if (WD > EOS || pos(WD) == 0x60) return R78::PREP_END;
    if (verb(WD)) return R78::CONJ_END;
  }
  return R78::PREP_END;
}
R78 L2() { return pos(WC) != 0x50 ? R78::CONJ_END : R78::L3; }
R78 L3() { return !(A(WP)[B6] & 0x0C) ? R78::CONJ_END : R78::L4; }
R78 L4() {
  if (is(WC, "TO")) WC = step(WC, 1);
  return scan_from(WP);
}

// M: an adjective or -ING form after CW.
R78 M1() {
  WB = step(WB, 1);
  return R78::M2;
}
R78 M2() {
  return In_list(pos(WB), {0x10, 0x20, 0x28}) || In_list(hmnum(WB), {3, 5}) ? scan_from(WB)
                                                                            : R78::M3;
}
R78 M3() {
  return ed_form(WB) && In_list(pos(step(WB, 1)), {0x30, 0x50, 0x60, 0x64}) ? R78::PARTICLE
                                                                             : R78::M4;
}
R78 M4() { return pos(WB) == 0x30 ? R78::M1 : R78::M5; }
R78 M5() {
  if (pos(WB) == 0x64) {
    uint8_t after = step(WB, 1);
    if (In_list(pos(after), {0x3C, 0x28, 0x10, 0x70, 0xA0})) return R78::PREP_END;
    uint8_t at = 0;
    if (hm::scan_right(at, step(after, -1), [](unsigned w) { return pos(w) == 0x60 || noun(w); }) &&
        noun(at) && pos(at) != 0x60)
      return scan_from(WB);
  }
  return R78::M6;
}
R78 M6() {
  if (pos(WA) == 0x60) return R78::PARTICLE;
  WP = CW;
  return R78::M7;
}

// M7: no more than 4 words from the word at WP.
R78 M7() {
  const uint8_t from = WP;
  for (unsigned i = 1; i <= 4; ++i) {
    WP = step(from, static_cast<int>(i));
    if (WP > EOS || pos(WP) == 0x60 || pos(WP) == 0xC4) return R78::F2;
    if (verb(WP)) return R78::H1;
    if (pos(WP) == 0xD0) {
      uint8_t at = 0;
      if (!hm::scan_right(at, WP, [](unsigned w) { return pos(w) == 0xD4; })) return R78::F2;
      WP = at;
      return R78::M7;
    }
  }
  return R78::F2;
}

// N: CW is the second member of a pair.
R78 N() {
  uint8_t r = hm::first_reading(CW, [](unsigned w) { return pos(w) == 0x5C; });
  if (r == NO_WORD) return R78::PARTICLE;
  WD = r;
  A(r)[POTCLO] = 7;
  return R78::C1;
}

// ---- outcomes ------------------------------------------------------------------

R78 NOUN() {
  hm::choose_noun();
  return R78::DONE;
}

R78 ADVERB() {
  hm::choose(0x30);
  return R78::DONE;
}

R78 PARTICLE() {
  hm::choose(0x6C);
  return R78::DONE;
}

R78 PREP_END() {
  if (is(WA, "SUCH"))
    hm::choose(0x50);
  else
    hm::choose(A(CW)[B143] & 0x06 ? 0x6C : 0x50);
  return R78::DONE;
}

R78 CONJ_END() {
  hm::choose(A(CW)[B143] & 0x04 ? 0x7C : 0x5C);
  return R78::DONE;
}

STEP_DISPATCH(R78, R78_STEPS)

// A spent budget ends the routine without a choice.
const StepProc<R78> r78_proc =
    step_proc<R78>("HMRTN078", [](R78 l) { return l == R78::DONE; }, R78::DONE);

}  // namespace

const char* hmrtn078_label(int label) { return label_name(static_cast<R78>(label)); }

int HMRTN078() {
  run_steps(r78_proc, R78::A1);
  return 0;
}
