// HMRTN057: adverb or adjective for degree, order and manner words (ONLY,
// VERY, NEXT, FIRST, EVEN, BEST, LAST, FURTHER, FAR, CLOCKWISE, the words
// ending LY or WIDE ...). The first pass decides at once: an adverb for a
// word with the SETADV request, else an adjective. The second pass reads
// both sides of CW: lists of coordinated degree words, the governing verb
// to the left, the class of the words around. Reached from the driver and
// by hand-over from routines 9, 14, 15, 52, 68 and 80.
//
// Steps S1 to S22 (S6 is the restart point A4), Q1, Q3, the main analysis
// B with B5 to B15, the list walk K, P with P1 to P5, J, C with C2 to C4,
// D, G, H and the ending CHAIN: the first of CW's readings that is an
// adjective or an adverb; with neither, no choice. P and G restart at A4
// with one neighbour moved outward; the step budget ends a run that would
// go round without a choice.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"
#include "steps.h"

namespace {

#define R57_STEPS(X)                                                                           \
  X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S7) X(S8) X(S9) X(S10) X(S11) X(S12) X(S13) X(S14)   \
  X(S15) X(S16) X(S17) X(S18) X(S19) X(S20) X(S21) X(S22) X(Q1) X(Q3) X(B) X(K) X(B5) X(B6) \
  X(B7) X(B8) X(B9) X(B10) X(B11) X(B12) X(B13) X(B14) X(B15) X(P) X(P1) X(P2) X(P3) X(P4)   \
  X(P5) X(J) X(C) X(C2) X(C3) X(C4) X(D) X(G) X(H) X(CHAIN) X(ADVERB) X(ADJECTIVE)
#define R57_EXITS(X) X(DONE)

STEP_LABELS(R57, R57_STEPS, R57_EXITS)

// Steps B7 and B11 hide the record bytes of those names: the bytes are written ::B7, ::B11.

using namespace hm;

// The coordination flag of one run: a noun before a coordinator left of
// the noun group before CW.
bool coordination;
// Where the walk of C2 stopped.
uint8_t c2_stop;

bool cw_is(const char* t) { return word_is(CW, t); }
bool question(unsigned w) { return A(w)[B50] & B50_QUEST; }
bool setadv() { return A(CW)[B54] & B54_SETADV; }
bool ed_form(unsigned w) { return In_list(hmnum(w), {20, 21}); }
bool clause_word(unsigned w) { return pos(w) == 0x5C || bpq(w) == 0x7C; }
bool art_or_det(unsigned w) { return pos(w) == 0x3C || pos(w) == 0x28; }

// WA steps left over adverbs, looking at WA itself first: the first word
// with LINK is an adjective's governor, any other non-adverb an adverb's.
R57 link_to_the_left(bool clause_stops) {
  for (;; WA = step(WA, -1)) {
    if (A(WA)[::B7] & B7_LINK) return R57::ADJECTIVE;
    if (clause_stops && pos(WA) == 0x5C) return R57::ADJECTIVE;
    if (pos(WA) != 0x30 || WA == WORD_ZERO) return R57::ADVERB;
  }
}

R57 S1() {
  if (HM2SW) return R57::S2;
  return setadv() ? R57::ADVERB : R57::ADJECTIVE;
}

R57 S2() {
  coordination = false;
  c2_stop = NO_WORD;
  WA = step(CW, -1);
  WB = step(CW, 1);
  return R57::S3;
}

R57 S3() {
  if (setadv()) {
    if (In_list(bpq(WA), {0x04, 0x48, 0x38, 0x4C})) return R57::ADVERB;
    hm::drop_setadv(CW);
  }
  return R57::S4;
}

// 4: WB past a parenthesised group.
R57 S4() {
  if (pos(WB) != 0xD0) return R57::S5;
  uint8_t close = hm::closing_paren(WB);
  WB = close <= EOS ? step(close, 1) : close;
  return close <= EOS ? R57::S6 : R57::S5;
}

R57 S5() {
  if (pos(WA) == 0xC8 && pos(WB) == 0xC8) {
    WA = step(WA, -1);
    WB = step(WB, 1);
  }
  return R57::S6;
}

// A4.
R57 S6() {
  WC = step(WB, 1);
  WD = step(WA, -1);
  return R57::S7;
}

R57 S7() { return cw_is("ONLY") ? R57::Q1 : R57::S8; }

R57 S8() {
  if (pos(WB) != POS_NUM) return R57::S9;
  if (art_or_det(WA)) return R57::ADJECTIVE;
  if (A(CW)[B131] & B131_ADVNUM) return R57::ADVERB;
  if (A(WC)[::B11] & B11_QUAN) return R57::ADJECTIVE;
  return pos(WA) == 0x50 ? R57::ADJECTIVE : R57::ADVERB;
}

R57 S9() { return word_begins(WB, "ENOU") ? R57::Q3 : R57::S10; }
R57 S10() { return CW == FW || question(CW) ? R57::B : R57::S11; }
R57 S11() { return question(WB) ? R57::ADJECTIVE : R57::S12; }
R57 S12() { return bpq(WA) == 0x08 ? R57::ADVERB : R57::S13; }
R57 S13() {
  return In_list(pos(WA), {0x04, 0x38, 0x40, 0x44, 0x48, 0x4C, 0x54, 0x58, 0x64, 0x68, 0x8C,
                           0xC8, 0xD4, 0x50, 0x5C, 0x7C, 0x84, 0x88, 0xE4})
             ? R57::B
             : R57::S14;
}

R57 S14() {
  if (!In_list(pos(WA), {0x24, 0x74, 0x78})) return R57::S15;
  if (A(WD)[::B7] & B7_GOA) {
    WP = WD;
    return R57::D;
  }
  return pos(WA) == 0x24 ? R57::C : R57::B;
}

R57 S15() { return pos(WA) == 0xC0 ? R57::B : R57::S16; }

R57 S16() {
  if (pos(WA) != 0xD0) return R57::S17;
  if (pos(WB) != 0xD4) return R57::B;
  if (pos(WD) == 0x30) return R57::ADVERB;
  if (pos(WD) == 0x20) return R57::ADJECTIVE;
  return In_list(pos(WC), {0x60, 0x64, 0xCC}) ? R57::ADVERB : R57::ADJECTIVE;
}

R57 S17() {
  if (hmnum(WA) != 75) return R57::S18;
  return WB >= EOS ? R57::ADJECTIVE : R57::B;
}

R57 S18() {
  if (pos(WA) != 0x60) return R57::S19;
  if (pos(WB) != 0x60) return R57::B;
  if (pos(WC) == 0x64) WC = step(WC, 1);
  return In_list(pos(WC), {0x30, 0x70, 0x78}) ? R57::ADVERB : R57::ADJECTIVE;
}

R57 S19() { return pos(WA) == 0x10 ? R57::J : R57::S20; }
R57 S20() { return pos(WA) == 0x30 ? R57::G : R57::S21; }
R57 S21() { return In_list(pos(WA), {0x3C, 0x80, 0x20, 0x28, 0xA0, 0x2C}) ? R57::H : R57::S22; }
R57 S22() { return R57::ADVERB; }

// Q1: ONLY.
R57 Q1() {
  if (art_or_det(WA)) return R57::ADJECTIVE;
  if (hm::verb(WA)) return R57::ADVERB;
  return A(WA)[B3] & B3_PA ? R57::ADJECTIVE : R57::ADVERB;
}

// Q3: an ENOUGH-type word after CW.
R57 Q3() {
  if (hm::first_reading(CW, [](unsigned r) { return (A(r)[B131] & B131_ADVVB) != 0; }) !=
      NO_WORD)
    return R57::ADVERB;
  if (In_list(pos(WC), {0x10, 0x20, 0x4C})) return R57::ADJECTIVE;
  return link_to_the_left(true);
}

// B: the main analysis.
R57 B() {
  if (cw_is("VERY")) return R57::ADVERB;
  if ((cw_is("NEXT") || hm::has_reading_pos(CW, 0x2C)) && (bpq(WB) == 0x21 || bpq(WB) == 0x22))
    return R57::ADVERB;
  if (pos(WA) == 0x60) return R57::B5;
  if (pos(WA) == 0x64) {
    if (pos(WD) == POS_NUM) return R57::ADJECTIVE;
    return pos(WB) != 0x60 ? R57::B5 : R57::K;
  }
  return R57::B7;
}

// K: CW heads a list of words separated by commas.
R57 K() {
  if (pos(WC) != 0x20 && pos(WC) != 0x30) return R57::B6;
  if (hmnum(WC) == 0) return pos(WC) == 0x20 ? R57::ADJECTIVE : R57::ADVERB;
  if (hmnum(WC) != 57) return R57::B6;
  WB = step(WC, 1);
  WC = step(WB, 1);
  if (pos(WB) != 0x60) return R57::B7;
  if (pos(WC) != 0x64) return R57::K;
  WB = WC;
  WC = step(WB, 1);
  return R57::B7;
}

R57 B5() {
  if (pos(WB) == 0xD4 || word_begins(WB, "ETC") || In_list(pos(WB), {0x70, 0x78, 0x5C, 0x50}))
    return R57::B6;
  return R57::B8;
}

R57 B6() {
  if (pos(WD) == 0x30) return R57::ADVERB;
  if (pos(WD) == 0x20) return R57::ADJECTIVE;
  return R57::CHAIN;
}

// B7: a coordinator after CW.
R57 B7() {
  if (pos(WB) != 0x64) return R57::B8;
  if (pos(WC) == 0xC8 && pos(step(WC, 2)) == 0xC8) WC = step(WC, 1);
  if (hmnum(WC) == 57) {
    if (hm::resolved(WC)) return R57::ADJECTIVE;
    WB = step(WC, 1);
    WC = step(WB, 1);
    return R57::B8;
  }
  if (bpq(CW) == 0x21 && bpq(WC) == 0x32)
    return pos(step(WC, 1)) == 0x30 ? R57::ADVERB : R57::ADJECTIVE;
  if (pos(WC) == 0x20) return R57::ADJECTIVE;
  if (pos(WC) == 0x30) return R57::ADVERB;
  return link_to_the_left(false);
}

R57 B8() {
  if (In_list(hmnum(WB), {3, 5, 25})) {
    if (hm::resolved(WB) || pos(CW) != 0x2C) return R57::ADJECTIVE;
    if (art_or_det(WC)) return R57::ADVERB;
    if (!cw_is("FIRST")) return R57::ADJECTIVE;
    if (pos(WA) != 0 && !In_list(pos(WA), {0x60, 0xE4, 0xD0, 0x7C})) return R57::ADJECTIVE;
    if (pos(WB) != 0x04 || !In_list(hmnum(WB), {3, 5})) return R57::ADJECTIVE;
    uint8_t at = 0;
    if (hm::scan_right(at, WB, hm::verb)) return R57::ADJECTIVE;
    return pos(WC) == 0x10 ? R57::ADVERB : R57::ADJECTIVE;
  }
  if (hmnum(WB) == 23 && (pos(WA) == 0x70 || pos(WC) == 0x74)) return R57::ADVERB;
  return R57::B9;
}

R57 B9() {
  if (pos(WB) == 0x10) return R57::ADJECTIVE;
  if (In_list(bpq(WA), {0x04, 0x38, 0x4C, 0x48})) return R57::B10;
  if (pos(WA) == 0 || pos(WA) == 0xE4)
    return pos(WB) == 0x60 && word_ends(CW, "WIDE") ? R57::ADVERB : R57::B10;
  if (pos(WA) == 0x30) return be_form(hm::before(WA)) ? R57::ADJECTIVE : R57::B11;
  if (pos(WA) == 0x50) return R57::B10;
  return R57::P;
}

R57 B10() {
  if (pos(WB) == 0x60 || pos(WB) == 0x64) return R57::B12;
  return be_form(WA) ? R57::B13 : R57::B11;
}

R57 B11() {
  if (hm::first_reading(WB, [](unsigned r) { return bpq(r) == 0x10; }) != NO_WORD)
    return R57::ADJECTIVE;
  return R57::B13;
}

// B12: an adjective reading of WC, then a noun class word after it. Which
// of WC's readings is the adjective, the word searched is the one after WC
// (with its further readings): the record that follows a further reading
// in the homograph area is some other word's reading.
R57 B12() {
  uint8_t adj = hm::first_reading(WC, [](unsigned r) { return pos(r) == 0x20; });
  if (adj != NO_WORD) {
    uint8_t next = step(WC, 1);
    if (hm::first_reading(next, [](unsigned r) { return bpq(r) == 0x10; }) != NO_WORD)
      return R57::ADJECTIVE;
  }
  return R57::B13;
}

R57 B13() {
  if (bpq(WA) == 0x38 && (A(WA)[::B7] & B7_GOA)) {
    while (WD != WORD_ZERO && pos(WD) == 0x30) WD = step(WD, -1);
    if (In_list(pos(WD), {0x40, 0x44, 0x84, 0x88, 0x10})) {
      WP = WA;
      return R57::D;
    }
    return R57::B14;
  }
  if (In_list(bpq(WA), {0x38, 0x04, 0x4C, 0x48})) return R57::B14;
  return R57::P;
}

R57 B14() {
  if (!be_form(WA)) return R57::B15;
  if (pos(WB) == 0x50 || pos(WB) == 0xA8) return R57::ADJECTIVE;
  if (pos(WB) == 0x20) return R57::ADVERB;
  if (pos(WB) != 0x04) return R57::ADJECTIVE;
  if (A(WB)[B3] != B3_PA) return R57::ADVERB;
  return Tst_cat(WB, 0x2208) ? R57::ADJECTIVE : R57::ADVERB;
}

R57 B15() {
  if (bpq(WB) == 0x21 || pos(WB) != 0x20) return R57::ADVERB;
  return hmnum(WC) == 1 || hmnum(WC) == 29 ? R57::ADJECTIVE : R57::P;
}

R57 P() {
  if (pos(WB) == 0x20 || pos(WB) == 0x4C) return R57::P1;
  if (pos(WB) == 0x38 || ed_form(WB)) return R57::P2;
  if (hmnum(WB) == 5) return R57::CHAIN;
  if (pos(WB) == 0x28 || pos(WB) == 0x24) return cw_is("EVEN") ? R57::ADVERB : R57::CHAIN;
  if (pos(WB) == 0x30) {
    uint8_t r = pos(CW) == 0x30 ? CW : A(CW)[B55];
    if (r && (A(r)[B131] & B131_ADVADJ)) return R57::ADVERB;
    WB = step(WB, 1);
    return R57::S6;
  }
  return R57::P3;
}

R57 P1() {
  if (pos(WC) != 0x50) return R57::P2;
  if (pos(CW) == 0x2C)
    return pos(WA) == 0 || In_list(pos(WA), {0xE4, 0x64, 0x68, 0xC8}) ? R57::ADJECTIVE
                                                                       : R57::ADVERB;
  return In_list(hmnum(WB), {38, 5, 32, 33}) ? R57::CHAIN : R57::ADVERB;
}

R57 P2() {
  if (hm::resolved(WB)) return R57::ADJECTIVE;
  if (pos(WC) == 0x10 || pos(WC) == 0x08) return R57::ADJECTIVE;
  if (hmnum(WB) == 32 || hmnum(WB) == 33) return R57::ADJECTIVE;
  if (ed_form(WB)) return R57::P3;
  if (pos(WB) != 0x20) return R57::ADVERB;
  return hmnum(WB) == 0 ? R57::ADJECTIVE : R57::ADVERB;
}

R57 P3() {
  if (!question(CW) && !(A(WA)[::B7] & B7_LINK)) return R57::P5;
  if (ed_form(WB) || bpq(WB) == 0x4C || bpq(WB) == 0x38)
    return pos(WC) != 0x50 ? R57::ADVERB : R57::P4;
  if (pos(WB) != 0x50) return R57::ADJECTIVE;
  if (hmnum(WB) == 69 && bpq(WC) == 0x04) return R57::ADJECTIVE;
  return R57::P4;
}

R57 P4() {
  if (pos(CW) != 0x20 || word_begins(CW, "BE")) return R57::ADVERB;
  return R57::ADJECTIVE;
}

R57 P5() {
  if (pos(WA) == 0x5C) {
    uint8_t clo = A(WA)[POTCLO];
    return (clo == 5 || clo == 0x10 || clo == 0x11) && pos(WB) == 0x60 ? R57::ADJECTIVE
                                                                       : R57::ADVERB;
  }
  if (bpq(WA) != 0x38) return R57::ADVERB;
  return A(WA)[::B7] & B7_GOA ? R57::ADJECTIVE : R57::ADVERB;
}

// J: a noun before CW.
R57 J() {
  if (A(WA)[B3] & B3_PA) return R57::ADJECTIVE;
  bool counted = (A(WA)[::B11] & B11_QUAN) &&
                 (pos(WD) == POS_NUM || pos(WD) == 0x20 || bpq(WD) == 0x3E ||
                  (A(WD)[::B11] & B11_QUAN));
  if (!counted) return R57::C;
  if (hm::first_reading(CW, [](unsigned r) { return (A(r)[B138] & B138_DIRCTN) != 0; }) ==
      NO_WORD)
    return R57::ADJECTIVE;
  uint8_t at = 0;
  if (!hm::scan_left(at, WA, [](unsigned w) { return clause_word(w) || (A(w)[B133] & B133_MOTN); }))
    return R57::ADJECTIVE;
  return clause_word(at) ? R57::ADJECTIVE : R57::ADVERB;
}

// C: after a pronoun or a noun.
R57 C() {
  if (A(CW)[B134] & 0x80) return R57::ADJECTIVE;
  if (hm::scan_left(WP, WA, [](unsigned w) { return clause_word(w) || (A(w)[::B7] & B7_GOA); }) &&
      !clause_word(WP))
    return R57::C3;
  return R57::C2;
}

R57 C2() {
  WP = WA;
  if (!hm::scan_left(WP, WA, [](unsigned w) { return !In_list(pos(w), {0x3C, 0x28, 0x20}); }))
    WP = WORD_ZERO;
  c2_stop = WP;
  if (pos(WP) == 0x64) {
    WP = step(WP, -1);
    if (pos(WP) == 0x20) {
      WP = step(WP, -1);
      if (pos(WP) == 0x10) return R57::ADJECTIVE;
    } else if (pos(WP) == 0x10) {
      coordination = true;
    }
  }
  if (pos(WP) == 0x50 && word_is(WP, "WITH")) return R57::CHAIN;
  return R57::C4;
}

R57 C4() {
  if (pos(WB) == 0x10) {
    if (hmnum(WB) != 25 || pos(CW) != 0x30) return R57::ADJECTIVE;
    return pos(WA) == 0x10 || pos(WC) == 0x10 ? R57::ADVERB : R57::ADJECTIVE;
  }
  if (pos(WB) == 0xD0) {
    uint8_t open = WB;  // the first opening parenthesis right of CW
    return pos(step(open, 1)) == 0x10 ? R57::ADJECTIVE : R57::ADVERB;
  }
  if (pos(WB) == 0x20 || hmnum(WB) == 5) {
    WB = step(WB, 1);
    return pos(WB) == 0x10 || hmnum(WB) == 32 ? R57::ADJECTIVE : R57::ADVERB;
  }
  if (pos(WB) == 0x64 || pos(WB) == 0x60) {
    if (In_list(pos(WC), {0x2C, 0x38, 0x4C})) return R57::CHAIN;
    if (pos(WC) != 0x20 || hmnum(WC) == 57) return R57::ADVERB;
    return R57::CHAIN;
  }
  if (hmnum(WB) == 3) {
    if (!(A(WA)[B4] & B4_SINGULAR) || coordination) return R57::ADVERB;
    return R57::ADJECTIVE;
  }
  // The walk of C2 reached the sentence start: it stopped on the first word,
  // or it ran out, which leaves it on word zero.
  if (pos(WB) == 0xCC && c2_stop <= FW) return R57::ADJECTIVE;
  if (pos(WB) != 0x4C) return R57::ADVERB;
  return In_list(pos(WC), {0x3C, 0x28, 0x20, 0xA0}) ? R57::ADVERB : R57::CHAIN;
}

// C3: a verb with GOA at WP, left of CW.
R57 C3() {
  for (unsigned w = WP + 1u; w < WA; ++w)
    if (pos(w) == 0x4C) return R57::ADVERB;
  WD = step(WA, -1);
  if (pos(WP) != 0x54) return R57::D;
  uint8_t after = step(WP, 1);
  return pos(after) == 0x38 || pos(after) == 0x88 ? R57::C2 : R57::ADJECTIVE;
}

// D: after a governing verb at WP.
R57 D() {
  if (hmnum(CW) == 15 || hmnum(CW) == 68) return R57::ADVERB;
  bool placed = pos(CW) == 0x2C || word_ends(CW, "LY");
  for (const char* t : {"DOWN", "BEST", "WORST", "NEXT", "LAST", "FURTHER"})
    if (cw_is(t)) placed = true;
  if (placed) return pos(WB) == 0x10 ? R57::ADJECTIVE : R57::ADVERB;
  if (cw_is("CLOCKWISE")) return word_begins(WP, "TURN") ? R57::ADVERB : R57::ADJECTIVE;
  return R57::ADJECTIVE;
}

// G: an adverb before CW.
R57 G() {
  if (pos(WB) == 0x10) return R57::ADJECTIVE;
  if (bpq(WB) == 0x3E && word_is(WA, "TOO")) return R57::ADJECTIVE;
  if (!word_is(WB, "AS") && bpq(CW) == 0x21 && pos(WB) == 0x6C && word_begins(WA, "NO"))
    return R57::ADVERB;
  for (unsigned i = 1; i <= 4 && i <= CW && CW - i >= FW; ++i) {
    unsigned w = CW - i;
    if (bpq(w) == 0x38 || bpq(w) == 0x4C) break;
    if (A(w)[::B7] & B7_LINK) return R57::ADJECTIVE;
  }
  WD = word_is(WA, "AS") ? step(WA, -1) : WA;
  if (pos(WD) == 0x10) {
    if (bpq(step(WD, -1)) == 0x3E) return R57::ADJECTIVE;
    return A(WD)[B4] & B4_PLURAL ? R57::ADJECTIVE : R57::ADVERB;
  }
  WA = step(WA, -1);
  return R57::S6;
}

// H: an article, determiner, adjective, number or relative before CW.
R57 H() {
  if (pos(WB) == 0x10) return R57::ADJECTIVE;
  if (cw_is("VERY") || cw_is("FAR")) return R57::ADVERB;
  if (pos(WB) == 0x38 || hmnum(WB) == 20) {
    if (pos(WC) == 0x10 || hm::resolved(WB)) return R57::ADJECTIVE;
    if (A(WB)[B134] & B134_PASTAV) return R57::ADVERB;
    if (hmnum(WC) != 38) return R57::ADVERB;
    return In_list(pos(step(WC, 1)), {0x50, 0x5C, 0x7C, 0xCC}) ? R57::ADJECTIVE : R57::ADVERB;
  }
  if (pos(WA) == POS_NUM && pos(WD) == 0x10) return R57::ADVERB;
  if (pos(WB) == 0x50 || pos(WB) == 0x5C) return art_or_det(WA) ? R57::ADJECTIVE : R57::ADVERB;
  return R57::ADJECTIVE;
}

// CHAIN: the first of CW's readings that is an adjective or an adverb.
R57 CHAIN() {
  uint8_t r = hm::first_reading(CW, [](unsigned w) { return pos(w) == 0x20 || pos(w) == 0x30; });
  if (r == NO_WORD) return R57::DONE;
  return pos(r) == 0x20 ? R57::ADJECTIVE : R57::ADVERB;
}

// ---- outcomes ------------------------------------------------------------------

R57 ADVERB() {
  hm::choose(0x30);
  return R57::DONE;
}

R57 ADJECTIVE() {
  HMADJ();
  return R57::DONE;
}

STEP_DISPATCH(R57, R57_STEPS)

// A spent budget ends the routine without a choice.
const StepProc<R57> r57_proc =
    step_proc<R57>("HMRTN057", [](R57 l) { return l == R57::DONE; }, R57::DONE);

}  // namespace

const char* hmrtn057_label(int label) { return label_name(static_cast<R57>(label)); }

int HMRTN057() {
  run_steps(r57_proc, R57::S1);
  return 0;
}
