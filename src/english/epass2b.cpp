// Pass 2b: the left-conjunct search for nouns and the sharing of links
// between the conjuncts. epass2 stops at a coordinator CW with its right
// conjunct WA; epass2b finds the left conjunct WB (S1-S24), checks the pair
// (C0-C11), links them (WB.B47 := WA, WA.B48 := WB) and gives the right
// conjunct the links that pass 1 gave only to the left one: the word it
// modifies, its infinitive, its antecedent, its AD governor and apposition
// (D1-D10). The object analysis (E1-E31) decides whether the coordination
// lies inside the object of WB's governor and re-links with a better left
// conjunct; F-PRED to F-END link and share governor, predicate, second
// object, AD governor, apposition and adverbs, and last the left modifiers.
//
// The six sharing routines (pass2b_move_ad ... pass2b_det_share) are in
// their own unit; the walk that calls this one is epass2. Nothing here
// prints: epass2 writes the traces of the calls.
#include <cstdint>
#include <string_view>

#include "dictionary/sget.h"
#include "english/epass1.h"
#include "english/epass2_int.h"
#include "english/pass1_words.h"
#include "globals.h"
#include "sem_codes.h"
#include "steps.h"
#include "types.h"

namespace pass2 {

PASS2B_SWITCHES(SWITCH_DEFINE)

void reset_pass2b() { PASS2B_SWITCHES(SWITCH_CLEAR) }

namespace {

using pass1::bpq;
// The left walks stop at a clause boundary: B51 & 0xF0 = 0xF0, the end of a
// clause unit (0xFF) or the first word of an embedded part (0xF0). The
// steps that name only those two values (S23, C10, E8, E8B) mean the same
// boundary as the walks that give the mask: 0xF7, the last word of an
// embedded part, is written only by the lexical routines of pass 4, and a
// walk by skip links steps over an embedded part from the word after it.
using pass1::clause_mark;
using pass1::in_sentence;
using pass1::nx;
using pass1::pos;
using pass1::pos_in;
using pass1::pv;
using pass1::step_left_over_parts;

inline bool verb(unsigned p) { return (A(p)[B12] & B12_CVB) != 0; }
inline bool noun_use(unsigned p) { return (A(p)[B12] & B12_CN) != 0; }
inline bool comma(unsigned p) { return pos(p) == 0x60; }
inline bool prep(unsigned p) { return pos(p) == 0x50; }
inline bool number(unsigned p) { return pos(p) == POS_NUM; }
// An article or determiner; word zero (no modifier) is none.
inline bool art_det(unsigned p) { return p != 0 && pos_in(p, {0x3C, 0x28}); }
inline bool same_text(unsigned a, unsigned b) { return word_text(a) == word_text(b); }
inline bool same_pos(unsigned a, unsigned b) { return pos(a) == pos(b); }
inline bool same_bpq(unsigned a, unsigned b) { return bpq(a) == bpq(b); }
// The word a link byte names lies right of w (0 names none).
inline bool right_of(unsigned link, unsigned w) { return link != 0 && link > w; }
inline bool sem_and(unsigned a, unsigned b) { return pass2_sem_and(a, b) != 0; }

// One step right over embedded parts: a word with B99 (the word before a
// part) steps to the part's last word without testing it, and on to the
// word after it; any other word steps to the next word.
uint8_t step_right_over_parts(unsigned p) {
  while (uint8_t last = pass1::link_right(p, B99)) p = last;
  return nx(p);
}

// The end of the chain of link byte n from w: the last word whose byte is
// zero, or that names itself.
uint8_t chain_end(unsigned w, unsigned n, const char* what) {
  WalkLimit limit{what};
  while (A(w)[n] != 0 && A(w)[n] != w && limit.step()) w = A(w)[n];
  return static_cast<uint8_t>(w);
}
uint8_t ggv_end(unsigned w) { return chain_end(w, GGV, "pass2b GGV chain"); }

// Link byte n of w := t and the back link n + 10 of t := w, when both are
// words of the sentence.
void give(unsigned w, unsigned n, unsigned t) {
  if (in_sentence(w) && in_sentence(t)) set_link(w, n, t);
}
// A two-way link whose bytes are not ten apart (B96/B97, B118/B119,
// B102/B103), between words of the sentence.
void give2(unsigned w, unsigned n, unsigned t, unsigned back) {
  if (!in_sentence(w) || !in_sentence(t)) return;
  A(w)[n] = static_cast<uint8_t>(t);
  A(t)[back] = static_cast<uint8_t>(w);
}

// b and a become conjuncts: b.B47 := a, a.B48 := b. A word is never its
// own conjunct, and word zero and the end pseudo-word are none.
void link_pair(unsigned b, unsigned a) {
  if (b == a) return;
  give2(b, B47, a, B48);
}
void unlink_pair(unsigned b, unsigned a) {
  if (in_sentence(b)) A(b)[B47] = 0;
  if (in_sentence(a)) A(a)[B48] = 0;
}

// Gives every conjunct from w on along B47 the link from holder: byte n of
// holder := the conjunct, back byte of the conjunct := holder (the
// holder's byte ends on the last conjunct).
void give_each(unsigned holder, unsigned w, unsigned n, unsigned back, const char* what) {
  WalkLimit limit{what};
  for (unsigned c = w; c != 0 && limit.step(); c = A(c)[B47]) {
    give2(holder, n, c, back);
    if (A(c)[B47] == c) break;
  }
}

// The labels of epass2b. Unlabelled steps take the label before them with
// a letter (S1B, S3B, C9B, S8W for "continue the walk of S8").
// Not STEP_LABELS: the trace names (S1b, F-PRED) are not the step functions' names.
enum class L {
  ENTRY, LINK, LINKINS, LINK2, LINKN,
  S1, S1B, S3, S3B, S4, S5, S7, S7A, S8, S8W, S8B, S9, S10, S11, S12, S13, S14, S15, S16,
  S17, S17B, S17D, S20, S21, S22, S23, S24, S24C,
  C0, C1, C2, C3, C3B, C4, C5, C6, C7, C8, C9, C9B, C10, C11,
  D1, D2, D3, D4, D5, D6, D6B, D7, D8, D9, D10,
  E1, E2, E3, E5, E6, E7, E8, E8W, E8B, E8C, E8D, E8E, E9, E9B, E10, E10B, E11, E12, E12D,
  E13, E13A, E13B, E13C, E13D, E14, E15, E16, E17, E17B, E18, E19, E19B, E19C, E21, E22,
  E23, E23C, E24, E25, E25B, E26, E27, E28, E30, E31, E31C, E31D, E31E,
  F_PRED, F_LINKB, F_LINK, F_OBJ, F_SHARE, F_SHARE2, F3, F4, F5, F5C, F6, F7, F7B, F7D, F8,
  F_APGV, F_ADV, F_END,
  RETURN,
};

// ---- entry and the linking steps ----------------------------------------

L ENTRY() {
  if (CALL2BSW) {
    CALL2BSW = 0;
    reset_pass2b();
    if (A(WA)[B48] != 0) {
      WB = A(WA)[B48];
      return A(WB)[APGV] != 0 ? L::D9 : L::E1;
    }
    if (pos(CW) == 0x68) return pos(WP) == 0x64 ? L::S11 : L::S1;
    if (A(WA)[APGV] != 0) return L::S8;
    return L::S1;
  }
  if (ING2BSW) {
    ING2BSW = 0;
    reset_pass2b();
    return L::C1;
  }
  if (APGV2BSW) {
    APGV2BSW = 0;
    reset_pass2b();
    return L::F_APGV;
  }
  return L::RETURN;
}

L LINK() {
  link_pair(WB, WA);
  if (A(WB)[B28] == 0) return L::F_SHARE2;
  WC = A(WB)[B28];
  return L::F_SHARE;
}

// WA goes into the existing chain after WB.
L LINKINS() {
  const uint8_t next = A(WB)[B47];
  if (next != WA && in_sentence(next)) link_pair(WA, next);
  return L::LINK;
}

L LINK2() {
  link_pair(WB, WA);
  return L::F_SHARE;
}

L LINKN() {
  link_pair(WB, WA);
  return L::E1;
}

// ---- the search -----------------------------------------------------------

L S1() {
  TEXTCMPSW = 0;
  if (pos_in(CW, {0xEC, 0xF4})) return L::LINK;
  return bpq(WA) == 0x1F ? L::S1B : L::S3;
}

// A right conjunct of BPQ 0x1F.
L S1B() {
  if (bpq(WB) == 0x1F) return L::LINK;
  const uint8_t old = WA;
  WA = nx(WA);
  if ((A(WA)[B12] & 0xC8) == 0) WA = old;
  if (A(WA)[LMOD] != 0) WA = A(WA)[LMOD];
  if (!noun_use(WA)) return L::RETURN;
  WA = ggv_end(WA);
  WalkLimit limit{"pass2b S1 previous conjuncts"};
  while (right_of(A(WA)[B48], CW) && limit.step()) WA = A(WA)[B48];
  for (unsigned p = pv(CW); p >= FW && p != 0; p = pv(p)) {
    if (bpq(p) == 0x1F) {
      WP = static_cast<uint8_t>(p);
      return L::S11;
    }
  }
  return L::S3;
}

L S3() {
  if (!noun_use(WA)) return L::S12;
  if (verb(WB)) return L::S22;
  if (prep(WB)) {
    WB = pv(WB);
    if (!noun_use(WB)) return L::S23;
    SKIPDETSW = 1;
    WA = ggv_end(WA);
    return L::F_PRED;
  }
  return L::S3B;
}

// A verb between WB and the clause's start.
L S3B() {
  if (!pos_in(CW, {0x64, 0x60})) return L::S4;
  for (unsigned p = step_left_over_parts(WB); p >= FW && p != 0; p = step_left_over_parts(p)) {
    if (clause_mark(p) || comma(p)) return L::S4;
    if (verb(p)) {
      WP = static_cast<uint8_t>(p);
      return L::S9;
    }
  }
  return L::S4;
}

L S4() {
  TEXTCMPSW = 1;
  auto modified = [](unsigned w) { return (A(w)[B34] & B34_MODADJ) != 0 || A(w)[AD] != 0; };
  if (same_text(WB, WA) && modified(WB) && modified(WA)) return L::S7;
  return L::S5;
}

L S5() {
  if (nx(WA) >= EOS) return L::S8;
  for (unsigned p = step_left_over_parts(WB); p >= FW && p != 0; p = step_left_over_parts(p)) {
    if (clause_mark(p) || verb(p) || pos(p) == 0x64) return L::S8;
    if (comma(p)) {
      if (A(p)[B40] & B40_APPOSITION_COMMA) continue;
      return L::S8;
    }
    if (noun_use(p)) {
      if (A(p)[GGV] != 0 || !same_text(p, WA)) continue;
      WB = static_cast<uint8_t>(p);
      return L::S7;
    }
    if (A(p)[INFGV] != 0) {
      if (pos(A(p)[INFGV]) == 0x10) continue;
      return L::S8;
    }
  }
  return L::S8;
}

L S7() {
  for (unsigned p = nx(WA); p <= EOS && p != 0; p = nx(p)) {
    if (A(p)[B51] == B51_SSU) break;
    if (verb(p)) {
      if ((A(p)[B2] & 0x24) == 0x24) return L::LINK;
      if (A(p)[B2] & 0x04) return L::S8;
      return L::LINK;
    }
  }
  return L::S7A;
}

L S7A() { return right_of(A(WB)[B47], WA) ? L::LINKINS : L::LINK; }

L S8() {
  WP = WB;
  return L::S8W;
}

// The walk of S8 from WP, at most 8 words.
L S8W() {
  for (SCANCNT = 1;; ++SCANCNT) {
    WP = step_left_over_parts(WP);
    if (WP < FW || WP == 0 || SCANCNT > 8) return L::S12;
    if (A(WP)[B47] != 0 || clause_mark(WP) || verb(WP)) return L::S12;
    if (comma(WP)) return L::S10;
    if (A(WP)[OBJ] != 0) {
      if (prep(WP)) continue;
      return L::S8B;
    }
    if (A(WP)[B51] == B51_SSU) return L::S12;
    if (pos(WP) == 0x64) return L::S16;
    if (pos(WP) == 0xC4) return comma(CW) ? L::S11 : L::S12;
    if (A(WP)[PRDNADJ] != 0) return L::S8B;
    if (bpq(WP) == 0x69) return L::S20;
  }
}

L S8B() { return comma(CW) || PARTSCANSW ? L::S8W : L::S12; }

// A verb WP met left of WB.
L S9() {
  WC = A(WP)[PRDNADJ];
  if (WC == 0 || WC > CW) return L::S4;
  if (pos(WC) == 0x48) {
    if (WC >= WB) {
      A(WP)[PRDNADJ] = 0;
      A(WC)[LINKGVR] = 0;
      give(WP, INF, WC);
      A(WC)[B12] &= 0x7F;
    }
    return L::S4;
  }
  if (pos(WA) == 0x24 && pos(WB) != 0x24 && pos_in(WC, {0x20, 0x24})) {
    WB = WC;
    SKIPDETSW = 1;
    return L::F_LINK;
  }
  if (!noun_use(WC) || (A(WP)[B2] & 0x20)) return L::S4;
  PREDNSW = 1;
  return L::S11;
}

// A comma WP in the walk of S8.
L S10() {
  if (A(WP)[B40] & 0x62) return L::S12;
  const uint8_t cm = WP;
  WP = pv(cm);
  pass1::ENUMSW = 1;
  WPSAVE = WP;
  if (pos(WP) == 0x34 || word_begins(WP, "I.E") || word_begins(WP, "E.G")) return L::S12;
  const uint8_t after = nx(cm);
  if (pos_in(after, {0x64, 0x34}) || word_begins(after, "I.E") || word_begins(after, "E.G"))
    return L::S12;
  WP = cm;
  return L::S11;
}

L S11() {
  for (unsigned p = nx(WP); p <= EOS && p != 0; p = nx(p)) {
    if (p > WB || prep(p) || pos(p) == 0x6C) return L::S12;
    if (noun_use(p)) {
      WP = static_cast<uint8_t>(p);
      return L::S17;
    }
  }
  return L::S12;
}

L S12() {
  if (pos(WA) != 0x24) return L::S13;
  if (!word_ends(WA, "OTHER")) return L::S14;
  for (unsigned p = pv(WB); p >= FW && p != 0; p = pv(p)) {
    if (verb(p)) return L::S13;
    if (word_is(p, "ONE")) {
      WP = static_cast<uint8_t>(p);
      return L::S15;
    }
  }
  return L::S13;
}

L S13() {
  if (noun_use(WB)) return L::C0;
  if (WB <= FW) return L::S22;
  for (WC = pv(WB); WC >= FW && WC != 0; WC = pv(WC)) {
    if (A(WC)[B51] == B51_SSU) return L::S22;
    if (bpq(WC) == 0x4C) return L::S21;
  }
  return L::S22;
}

// THOSE as right conjunct.
L S14() {
  if (!word_is(WA, "THOSE")) return L::S13;
  pass2b_between_test();
  if (BETWSW) return L::LINK2;
  if (A(WB)[B4] & B4_PLURAL) return L::F_LINKB;
  for (unsigned p = pv(WB); p >= FW && p != 0; p = pv(p)) {
    if (clause_mark(p) || verb(p)) return L::S13;
    if (noun_use(p)) {
      if (!(A(p)[B4] & B4_PLURAL) || A(p)[GGV] != 0) continue;
      WB = static_cast<uint8_t>(p);
      return L::F_LINKB;
    }
  }
  return L::S13;
}

// ONE (in WP) before ... OTHER.
L S15() {
  WB = A(WP)[LMOD] != 0 ? A(WP)[LMOD] : WP;
  SKIPDETSW = 1;
  return L::F_LINK;
}

// An AND-type coordinator WP in the walk of S8.
L S16() {
  STOPSW = 1;
  if (comma(CW)) {
    if (A(WB)[B28] == 0) return L::S8W;
    if (pos_in(Setwp(CW, 2), {0x64, 0x60})) return L::S12;
    return L::S8W;
  }
  return PARTSCANSW ? L::S8W : L::S12;
}

// The noun WP that S11 found.
L S17() {
  WP = ggv_end(WP);
  WalkLimit limit{"pass2b S17 APGV chain"};
  while (A(WP)[APGV] != 0 && limit.step()) {
    if (A(WP)[APGV] <= WP) return L::S17B;
    WP = A(WP)[APGV];
  }
  if (uint8_t adv = A(WP)[ADVVERB]) {
    WP = A(adv)[LMOD] != 0 ? A(adv)[LMOD] : adv;
    return L::S17;
  }
  if (pos(nx(WP)) == 0x4C && pos(Setwp(WP, 2)) == 0x64) return L::S11;
  return L::S17B;
}

L S17B() {
  if (PREDNSW) {
    PREDNSW = 0;
    if ((A(WP)[B4] & B4_PLURAL) || A(WP)[B47] != 0) return L::S17D;
  }
  if (WP >= WB) return L::C0;
  if (word_begins(WP, "COMB")) return L::S17D;
  if (bpq(WP) == 0x11 || (pass1::ENUMSW && bpq(WPSAVE) == 0x11) || bpq(WP) == 0x12) {
    if (bpq(WB) == bpq(WA)) return L::S12;
  }
  if (pos_in(nx(WP), {0x64, 0xF4})) {
    WP = nx(WP);
    return L::S11;
  }
  WB = WP;
  return L::C0;
}

L S17D() { return TEXTCMPSW ? L::C0 : L::S4; }

// A BPQ 0x69 word WP in the walk of S8.
L S20() {
  if (STOPSW || pos(CW) != 0x64) return L::S8W;
  BPQ69SW = 1;
  return L::S11;
}

// An -ING form WC left of WB.
L S21() {
  if (pos(WB) == 0x30) {
    WB = pv(WB);
    if (pos(WB) == 0x10 || (pos(WB) == 0x4C && pos(WA) == 0x4C)) return L::S13;
    WB = nx(WB);
  }
  if (WC != FW) return L::S22;
  for (unsigned p = nx(WA); p <= EOS && p != 0; p = nx(p)) {
    if (pos(p) == 0x04) return L::RETURN;
    if (pos(p) == 0x64) return L::S22;
  }
  return L::RETURN;
}

L S22() {
  if (bpq(WB) == 0x4C) return L::C0;
  if (pos(WB) == 0xD4) {
    for (unsigned p = pv(WB); p >= FW && p != 0; p = pv(p)) {
      if (pos(p) == 0xD0) {
        WB = static_cast<uint8_t>(p);
        break;
      }
    }
    return L::S23;
  }
  if (bpq(WB) == 0x38 && A(WB)[RMOD] == 0) return L::S24;
  return L::S23;
}

// Coordinated participles: the word that the right side modifies.
L S24() {
  WalkLimit limit{"pass2b S24"};
  while (A(WA)[MODR] == 0) {
    if (!limit.step()) return L::RETURN;
    if (A(WA)[B47] != 0) {
      WA = A(WA)[B47];
      continue;
    }
    WA = nx(WA);
    // A preposition without an object names nothing to go on with.
    if (!prep(WA) || A(WA)[OBJ] == 0) return L::RETURN;
    WA = A(WA)[OBJ];
  }
  WC = A(WA)[MODR];
  if (pos(WC) != 0x38) return L::S23;
  if (bpq(nx(CW)) == 0x31) return L::S23;
  return L::S24C;
}

// The participle WC takes WA as its semantic object; a clause ends before CW.
L S24C() {
  WP = A(WC)[RMOD];
  A(WC)[RMOD] = 0;
  A(WA)[MODR] = 0;
  if (in_sentence(WP)) A(WP)[MODR] = 0;
  give2(WC, SEMOBJ, WA, SEMGVR);
  WA = WC;
  if (in_sentence(pv(CW))) A(pv(CW))[B51] = B51_SSU;
  A(CW)[B40] = B40_UNIT_SEPARATOR;
  PTCP38SW = 1;
  return L::RETURN;
}

L S23() {
  if (verb(WB)) return L::RETURN;
  if (WB <= FW) return L::C0;
  const uint8_t start = WB;
  for (;;) {
    WB = step_left_over_parts(WB);
    if (WB >= FW && WB != 0 && noun_use(WB)) return L::C0;
    if (WB <= FW || WB == 0 || clause_mark(WB) || verb(WB)) {
      if (pos(start) == 0x20) {
        WB = start;
        return L::C0;
      }
      return L::RETURN;
    }
  }
}

// ---- checks before linking --------------------------------------------------

L C0() {
  if (BPQ69SW) return L::S7A;
  if (bpq(WA) == 0x4C && (bpq(WB) == 0x4C || !sem_and(WA, WB))) {
    ING2BSW = 1;
    return L::RETURN;
  }
  return L::C1;
}

L C1() {
  if (bpq(WB) == 0x4C) pass2b_nominalize();
  return L::C2;
}

L C2() {
  if (A(WB)[APGV] == 0) return L::C8;
  if (comma(pv(CW))) {
    WalkLimit limit{"pass2b C2 APGV chain"};
    while (A(WB)[APGV] != 0 && A(WB)[APGV] != WB && limit.step()) {
      if (pos(nx(A(WB)[APGV])) == 0xC4) break;
      WB = A(WB)[APGV];
    }
    return L::C8;
  }
  return same_pos(WB, WA) ? L::C4 : L::C3;
}

L C3() {
  if (PARENSW) return L::C5;
  if (pos(pv(WB)) == 0xD0) return L::C3B;
  WB = A(WB)[APGV];
  if (A(WB)[B140] != A(WA)[B140]) return L::C7;
  if (A(WB)[APGV] != 0) return L::C3;
  return L::C3B;
}

L C3B() {
  if (!same_pos(WB, WA)) return L::C7;
  if (same_bpq(WB, WA) || bpq(WA) != 0x13 || A(WA)[APP] != 0) return L::C8;
  if (A(WB)[APP] == 0) return L::C8;
  WB = A(WB)[APP];
  if (number(WB)) return L::C9;
  if (A(WB)[APGV] != 0) WB = A(WB)[APGV];
  return L::C8;
}

L C4() {
  if (!same_bpq(WB, WA)) return L::C6;
  if (bpq(WB) != 0x11) return L::C5;
  while (pv(WB) >= FW && pv(WB) != 0 && bpq(pv(WB)) == 0x11) WB = pv(WB);
  return L::C9;
}

L C5() { return A(WA)[APP] == 0 ? L::C9 : L::C6; }

L C6() {
  if (pos(pv(chain_end(WB, AD, "pass2b C6 AD chain"))) == 0xD0) return L::C8;
  if (A(WB)[APGV] == 0) return L::C8;
  if (pos(nx(A(WB)[APGV])) == 0xC4) return L::C9;
  WB = A(WB)[APGV];
  if (same_bpq(WB, WA)) return L::C2;
  const uint8_t up = A(WB)[APGV];
  if (up == 0 || !same_bpq(up, WA)) return L::C7;
  WB = up;
  return L::C2;
}

L C7() {
  if (A(WB)[APP] != 0) WB = A(WB)[APP];
  return L::C9;
}

L C8() {
  WalkLimit limit{"pass2b C8 APGV chain"};
  while (right_of(A(WA)[APGV], CW) && !same_bpq(WB, WA) && limit.step()) WA = A(WA)[APGV];
  return L::C9;
}

L C9() {
  if (PARENSW && !same_bpq(WB, WA)) return L::RETURN;
  if (right_of(A(WA)[APGV], WA)) return L::LINKN;
  if (right_of(A(WB)[B47], WA)) return L::LINKINS;
  pass2b_between_test();
  if (BETWSW) return L::LINK2;
  if (!sem_and(WA, WB)) pass2b_such_like_test();
  return L::C9B;
}

// A further coordinator class (BPQ 0x66).
L C9B() {
  if (bpq(CW) != 0x66) return L::C10;
  pass2_b26_class_test();
  if (DETSW) return L::LINKN;
  for (unsigned p = pv(WB); p >= FW && p != 0; p = pv(p)) {
    if (bpq(p) != 0x69) continue;
    // The first noun after the BPQ 0x69 word; without one WB stays.
    for (unsigned q = nx(p); q <= EOS && q != 0; q = nx(q)) {
      if (noun_use(q)) {
        WB = ggv_end(q);
        break;
      }
    }
    break;
  }
  return L::LINKN;
}

L C10() {
  if (A(WA)[MODL] == 0) return L::C11;
  if (!word_is(A(WA)[MODL], "NO")) return L::LINKN;
  WP = WB;
  if (A(WB)[MODL] != 0) {
    WP = A(WB)[MODL];
    if (number(WP)) return L::LINKN;
  }
  for (unsigned p = step_left_over_parts(WP); p >= FW && p != 0; p = step_left_over_parts(p)) {
    if (clause_mark(p) || verb(p)) return L::LINKN;
    if (number(p)) {
      if (A(p)[LMOD] == 0) return L::LINKN;
      WB = ggv_end(A(p)[LMOD]);
      link_pair(WB, WA);
      return L::D1;
    }
  }
  return L::LINKN;
}

L C11() {
  if (noun_use(WA) && pos(WA) == 0x4C) A(WA)[B132] |= B132_VNHM;
  return L::LINKN;
}

// ---- first sharing ----------------------------------------------------------

L D1() {
  if (A(WA)[MODR] == 0) return L::D4;
  if (A(WA)[B47] != 0 && A(WA)[MODR] < A(WA)[B47] && pos(CW) != 0x64) return L::D3;
  if (pv(CW) > WB) return L::D3;
  if ((A(WA)[B34] & 0x30) && !(A(WB)[B34] & 0x30)) return L::D4;
  return L::D2;
}

// WB too is modified by WA's right modifier.
L D2() {
  WP = A(WA)[MODR];
  if (in_sentence(WP) && in_sentence(WB)) {
    A(WP)[RMOD] = WB;
    A(WB)[MODR] = WP;
    WalkLimit limit{"pass2b D2 previous conjuncts"};
    for (unsigned c = A(WP)[B48]; c != 0 && c != WP && limit.step(); c = A(c)[B48])
      if (in_sentence(c)) A(c)[RMOD] = WB;
  }
  if (A(WB)[B28] != 0) {
    WC = A(WB)[B28];
    if (A(WC)[B7] & B7_GOA) give(WC, OBJ2, WP);
  }
  return L::D5;
}

// An -ING form or infinitive that modifies WA joins WB's governor's
// infinitive.
L D3() {
  WP = A(WA)[MODR];
  if (pos(WP) != 0x4C && bpq(WP) != 0x48) return L::D4;
  const uint8_t gov = A(WB)[B28];
  if (gov == 0 || A(gov)[INF] == 0) return L::D4;
  const uint8_t old_inf = A(gov)[INF];
  if (old_inf > CW || bpq(old_inf) != bpq(WP)) return L::D4;
  WC = gov;
  link_pair(old_inf, WP);
  give(WC, INF, WP);
  clear_link(WP, RMOD);
  return L::D4;
}

L D4() {
  if (A(WA)[INF] == 0) return L::D5;
  if (A(WB)[INF] == 0) give(WB, INF, A(WA)[INF]);
  pass2b_det_share();
  return L::D7;
}

// The antecedent of a relative.
L D5() {
  if (A(WA)[ANTEC] == 0) return L::D7;
  if (pos(CW) == 0x68) return L::D8;
  if (A(WB)[ANTEC] != 0) return L::F_SHARE2;
  WP = A(WA)[ANTEC];
  if (A(WP)[B28] != 0) return L::D6;
  for (unsigned p = nx(WP); p <= EOS && p != 0; p = nx(p)) {
    if (bpq(p) == 0x04 || pos(p) == 0x08) {
      const uint8_t b2 = A(p)[B2];
      if (!(b2 & 0x20)) return (A(WA)[B4] & B4_PLURAL) ? L::D6 : L::D6B;
      if (b2 & 0x04) return L::D6;
      if (bpq(CW) == 0x66 && A(WA)[MODL] == 0 && A(WA)[GGV] == 0) return L::D6;
      return L::D7;
    }
    if (A(p)[B51] == B51_SSU) return L::D7;
  }
  return L::D7;
}

L D6() { return comma(pv(CW)) ? L::D7 : L::D6B; }

L D6B() {
  give(WB, ANTEC, WP);
  return L::D7;
}

L D7() {
  if (uint8_t g = A(WA)[GGV]) {
    give(g, AD, WB);
    return L::F_SHARE2;
  }
  return L::D8;
}

// WA's apposition head takes WB as apposition.
L D8() {
  if (right_of(A(WA)[APGV], WA)) {
    WP = A(WA)[APGV];
    if (in_sentence(WB)) {
      A(WP)[APP] = WB;
      const uint8_t u = A(WB)[APGV];
      if (u != 0 && u < WB) {
        A(u)[APP] = 0;
        give(WP, AD, u);
      }
      A(WB)[APGV] = WP;
      A(WB)[B28] = 0;
    }
  }
  return L::D9;
}

L D9() {
  const uint8_t app = A(WA)[APP];
  if (right_of(app, WA) && A(WB)[APP] == 0 && !(pv(CW) > WB)) {
    if (A(WA)[B47] != 0 && app < A(WA)[B47]) return L::F_SHARE2;
    give2(WB, APP, app, APGV);
  }
  return L::D10;
}

L D10() {
  const uint8_t head = A(WA)[APGV];
  if (right_of(head, WA)) {
    const uint8_t ad = A(head)[AD];
    if (ad != 0 && ad < WB) {
      WB = ad;
      APPADSW = 1;
      return L::RETURN;
    }
  }
  return L::F_SHARE2;
}

// ---- object analysis ----------------------------------------------------------

L E1() {
  WBHOLD = WB;
  WC = WB;
  return L::E2;
}

L E2() {
  if (A(WC)[B28] != 0) return L::E5;
  WC = pv(chain_end(chain_end(WC, MODL, "pass2b E2 MODL chain"), AD, "pass2b E2 AD chain"));
  if (WC < FW || WC == 0) return L::D1;
  if (!(A(WC)[B40] & B40_PASS2_PENDING)) return L::D1;
  if (pos(WC) == 0x64) {
    if (pos(CW) == 0x68) {
      pass2_b26_class_test();
      if (DETSW) return L::D1;
    }
    CONJ64SW = 1;
    WC = pv(WC);
    if (WC < FW || WC == 0) return L::D1;
    return L::E2;
  }
  if (comma(WC)) {
    WC = pv(WC);
    if (pos_in(WC, {0x20, 0x38})) return L::E3;
    if (pos(WC) == 0x4C && !(A(WC)[B134] & B134_PASTAV) && A(WC)[B28] != 0) return L::E3;
    return L::D1;
  }
  return L::D1;
}

L E3() { return pos_in(Setwp(WC, 2), {0x20, 0x30}) ? L::E5 : L::D1; }

// WC := the governor of the object.
L E5() {
  if (A(WC)[B28] == 0) return L::D1;
  WC = A(WC)[B28];
  if (bpq(nx(WC)) == 0x69) return L::LINK;
  if (A(WB)[B135] != 0 && A(WB)[B135] == A(WA)[B135]) return L::F_SHARE;
  if (right_of(A(WA)[APGV], WA)) {
    WP = A(WA)[APGV];
    pass2b_share_lmod();
    return L::E14;
  }
  if (verb(WC) || (prep(WC) && word_begins(WC, "BETW"))) return L::F_SHARE;
  return L::E6;
}

// What follows the right conjunct: a verb?
L E6() {
  for (WP = step_right_over_parts(WA);; WP = step_right_over_parts(WP)) {
    if (WP > EOS || WP == 0 || pos(WP) == 0xC4) return L::E9;
    if (verb(WP)) return L::E7;
    if (comma(WP)) {
      if ((A(WP)[B40] & B40_PASS2_PENDING) && pos(CW) != 0x64) continue;
      return L::E9;
    }
    if (A(WP)[B48] != 0) {
      if (A(WP)[B48] < CW) return L::E9;
      continue;
    }
    if (A(WP)[B51] == B51_SSU) return L::E9;
  }
}

// A verb WP after WA.
L E7() {
  if (A(WP)[B48] != 0 || (A(WP)[B2] & 0x24) == 0x24) return L::E9;
  if (A(WP)[B2] & 0x20) return L::E12;
  return L::E8;
}

// The pair does not hold: try a noun left of the governor.
L E8() {
  unlink_pair(WB, WA);
  WB = WC;
  return L::E8W;
}

L E8W() {
  for (;;) {
    WB = step_left_over_parts(WB);
    if (WB < FW || WB == 0 || clause_mark(WB) || verb(WB)) return L::E8C;
    if (noun_use(WB)) return L::E8B;
  }
}

L E8B() {
  if (VERBNEXTSW) return L::E8D;
  if (A(WB)[B28] != 0) {
    WB = A(WB)[B28];
    return L::E8W;
  }
  if (A(WB)[APGV] != 0 && A(WB)[APGV] != WB) {
    WB = A(WB)[APGV];
    return L::E8B;
  }
  if (A(WB)[B4] & B4_PLURAL) return L::E8C;
  for (unsigned p = step_left_over_parts(WB);; p = step_left_over_parts(p)) {
    if (p < FW || p == 0 || clause_mark(p)) return L::E8E;
    if (pos(p) == 0x64) return L::E8C;
  }
}

L E8D() {
  if (!DETSW) return L::E8E;
  pass2_b26_class_test();
  return DETSW ? L::E8E : L::E8C;
}

L E8C() {
  WB = WBHOLD;
  link_pair(WB, WA);
  return VERBNEXTSW ? L::F_SHARE : L::E10;
}

L E8E() {
  link_pair(WB, WA);
  pass2b_det_share();
  return L::E1;
}

L E9() {
  if (sem_and(WA, WB)) return L::E10;
  WP = pv(WC);
  if (!noun_use(WP)) return L::E10;
  if (A(WP)[B47] != 0) return L::F_SHARE;
  if (A(WB)[B11] & A(WA)[B11] & 0xE0) return L::E10;
  if ((A(WP)[B11] & A(WA)[B11] & 0xE0) == 0) return L::E10;
  return L::E9B;
}

// WP becomes the left conjunct instead of WB.
L E9B() {
  if (in_sentence(WB)) A(WB)[B47] = 0;
  link_pair(WP, WA);
  WB = WP;
  return L::E1;
}

L E10() {
  if (bpq(WA) == 0x13) return bpq(WB) == 0x13 ? L::E11 : L::E10B;
  if (pos_in(WA, {POS_NUM, 0x2C}) && pos_in(WB, {POS_NUM, 0x2C})) return L::E11;
  return L::E10B;
}

L E10B() {
  if (same_text(WB, WA) && (A(WA)[MODL] != 0 || A(WA)[AD] != 0)) return L::E11;
  return L::E13;
}

L E11() {
  WP = right_of(A(WA)[APGV], WA) ? A(WA)[APGV] : WA;
  return L::E14;
}

// A verb with B2 0x20 after WA.
L E12() {
  WalkLimit limit{"pass2b E12"};
  for (WP = WA; limit.step();) {
    WP = nx(WP);
    if (WP > EOS || A(WP)[B140] != A(WA)[B140]) return L::E12D;
    if (prep(WP)) {
      const uint8_t before = pv(WC);
      if (A(before)[B28] != 0 && in_sentence(before)) {
        if (in_sentence(WB)) A(WB)[B47] = 0;
        WB = before;
        link_pair(WB, WA);
        WC = A(WB)[B28];
      }
      return L::E12D;
    }
    if (pos_in(WP, {0xF4, 0xEC})) {
      WP = pv(WP);
      if (A(WP)[B47] == 0) return L::E12D;
      WP = A(WP)[B47];
      continue;
    }
    return L::E12D;
  }
  return L::E12D;
}

L E12D() {
  pass2b_det_share();
  WP = WA;
  return L::E14;
}

// The governor WC takes the conjuncts from WP on as objects.
L E14() {
  if (!in_sentence(WC)) return L::D1;
  WalkLimit limit{"pass2b E14 conjuncts"};
  while (limit.step()) {
    if (right_of(A(WC)[OBJ], WP)) return L::D1;
    WP = ggv_end(WP);
    if (CONJ64SW) return L::D1;
    give(WC, OBJ, WP);
    if (prep(nx(WC)) && in_sentence(WP)) A(nx(WC))[OBJ] = WP;
    if (A(WP)[B47] == 0 || A(WP)[B47] == WP) return L::D1;
    WP = A(WP)[B47];
  }
  return L::D1;
}

// What follows the right conjunct.
L E13() {
  WP = chain_end(WA, APP, "pass2b E13 APP chain");
  if (WP < WA) WP = WA;
  return L::E13A;
}

L E13A() {
  WP = nx(WP);
  return L::E13B;
}

L E13B() {
  WalkLimit limit{"pass2b E13 parentheses"};
  while (pos(WP) == 0xD0 && limit.step()) {
    unsigned depth = 0, p = WP;
    for (;; p = nx(p)) {
      if (p > EOS || p == 0 || A(p)[B51] == B51_SSU) return L::F_SHARE;
      if (pos(p) == 0xD0) ++depth;
      if (pos(p) == 0xD4 && --depth == 0) break;
    }
    WP = nx(p);
  }
  return L::E13C;
}

L E13C() {
  if (WP > EOS || A(WP)[B140] != A(WA)[B140]) return L::F_SHARE;
  if (prep(WP)) return L::E15;
  if (A(WP)[B12] & B12_CPART) return L::E16;
  if (A(WP)[B51] == B51_PART_START) return L::E17;
  if (A(WP)[B12] == B12_CVB || pos(WP) == 0x08 || bpq(WP) == 0x04) return L::E18;
  if (pos(WP) == 0xA8) return A(WA)[INF] != 0 ? L::E16 : L::E13D;
  if (bpq(WP) == 0x1F) {
    WP = nx(WP);
    return L::E13B;
  }
  return L::E13D;
}

L E13D() {
  if (comma(WP)) {
    if (A(WP)[B40] & 0xC0) return L::E19;
    for (unsigned p = nx(WP); p <= EOS && p != 0; p = nx(p)) {
      if (comma(p)) {
        WP = static_cast<uint8_t>(p);
        return L::E13A;
      }
    }
    return L::F_SHARE;
  }
  if (pos(WP) == 0x30) {
    WP = nx(WP);
    return L::E13C;
  }
  if (pos_in(WP, {0xF4, 0xEC}) && (A(WP)[B40] & B40_PASS2_PENDING)) {
    const uint8_t next = A(pv(WP))[B47];
    if (next != 0 && next > WP) {
      WP = next;
      return L::E13A;
    }
    return L::E19;
  }
  return L::E19;
}

// A verb after the right conjunct.
L E18() {
  if (sem_and(WA, WB)) return L::E12D;
  pass2_agree_b4();
  if (BETSW) return L::E12D;
  VERBNEXTSW = 1;
  pass2_b26_class_test();
  return L::E8;
}

L E19() {
  if (pv(WA) == CW || !prep(WC)) return L::F_SHARE;
  SEMSW = sem_and(WA, WB) ? 1 : 0;
  WBHOLD = WB;
  WB = pv(WC);
  if (!noun_use(WB)) {
    WB = WBHOLD;
    return L::F_SHARE;
  }
  const uint8_t bm = A(WB)[MODL], am = A(WA)[MODL], hm = A(WBHOLD)[MODL];
  if (bm != 0 && !(A(WB)[B34] & 0x30) && am != 0 && same_text(am, bm) &&
      (hm == 0 || !same_text(hm, bm)) && A(bm)[LMOD] != 0) {
    WB = A(bm)[LMOD];
    return L::E19C;
  }
  return L::E19B;
}

L E19B() {
  WB = WBHOLD;
  if (SEMSW || (A(WB)[B34] & 0x30) || !comma(CW) || !(A(WA)[B34] & 0x30)) return L::F_SHARE;
  pass2_agree_b11();
  if (AGR11SW) return L::F_SHARE;
  WBHOLD = WB;
  WB = pv(WC);
  pass2_b26_class_test();
  if (DETSW) return L::E19C;
  WB = WBHOLD;
  return L::F_SHARE;
}

L E19C() {
  WP = WB;
  WB = WBHOLD;
  return L::E9B;
}

// A preposition WP after WA.
L E15() {
  WPSAVE = WP;
  PREPNEXTSW = 1;
  if (prep(WC)) return L::E17;
  const uint8_t before = pv(WC);
  if (!(A(WC)[B12] & B12_CPART) || A(before)[B28] == 0 || !prep(A(before)[B28]))
    return L::F_SHARE;
  WP = WC;
  return L::E21;
}

// A participle-class word or TO after WA.
L E16() {
  PTCPNEXTSW = 1;
  PTCPNEXTWD = WP;
  if (pos(WP) != 0x38) return L::E17;
  WP = pv(WC);
  if (!verb(WP)) return L::E17B;
  if (!(A(WP)[B3] & B3_PSV)) return L::F_SHARE;
  unsigned noun = 0;
  for (unsigned p = pv(WP); p >= FW && p != 0; p = pv(p)) {
    if (noun_use(p)) {
      noun = p;
      break;
    }
  }
  if (noun == 0) return L::F_SHARE;
  if (!art_det(A(noun)[MODL]) || art_det(A(WB)[MODL]) || !art_det(A(WA)[MODL])) return L::F_SHARE;
  // The participle move needs the participle that modifies WA.
  if (A(WA)[MODR] == 0) return L::F_SHARE;
  unlink_pair(WB, WA);
  WB = pv(WC);
  WC = A(WA)[MODR];
  return L::S24C;
}

L E17() {
  WP = pv(WC);
  if (verb(WP)) return L::F_SHARE;
  return L::E17B;
}

L E17B() {
  if (A(WP)[B12] & B12_CPART) return L::E21;
  const uint8_t before = pv(WC);
  if (!PTCPNEXTSW || A(PTCPNEXTWD)[OBJ] == 0 || A(before)[B28] == 0) return L::E22;
  WP = A(before)[B28];
  if (bpq(WP) != 0x4C) return L::E23;
  WC = WP;
  return L::E21;
}

L E21() {
  if (A(WP)[RMOD] != 0) RMODNEXTSW = 1;
  return L::E23;
}

// The articles and determiners of the conjuncts.
L E23() {
  if (A(WA)[MODL] == 0) {
    if (!PTCPNEXTSW || art_det(A(WB)[MODL])) return L::F_SHARE;
    return L::E24;
  }
  WP = A(WA)[MODL];
  if (!art_det(WP)) return L::F_SHARE;
  WADET = WP;
  if (A(WB)[MODL] == 0) {
    if (!PTCPNEXTSW) return L::E24;
    DETDIFSW = 1;
    return L::E27;
  }
  WP = A(WB)[MODL];
  if (!art_det(WP)) return L::E24;
  WBDET = WP;
  if (!PTCPNEXTSW) return L::E23C;
  WBSAVE = WB;
  pass1::ADSAVE = WA;
  WB = WBDET;
  WA = WADET;
  DETSWAPSW = 1;
  if (same_bpq(WB, WA)) return (A(pv(WC))[B12] & B12_CPART) ? L::E24 : L::E23C;
  if (pos(WB) != 0x3C || pos(WA) != 0x3C) return L::E24;
  ARTDIFSW = 1;
  WB = pv(WC);
  if (!noun_use(WB)) return L::E24;
  WA = pass1::ADSAVE;
  return sem_and(WA, WB) ? L::E27 : L::E24;
}

L E23C() {
  if (RMODNEXTSW && PREPNEXTSW && A(WPSAVE)[OBJ] != 0 && A(A(WPSAVE)[OBJ])[MODR] != 0)
    return L::E22;
  return L::F_SHARE;
}

L E22() { return PREPNEXTSW ? L::E24 : L::E23; }

L E24() {
  if (DETSWAPSW) {
    WB = WBSAVE;
    WA = pass1::ADSAVE;
  }
  if (sem_and(WA, WB) || word_begins(WC, "SUCH")) return L::F_SHARE;
  WCSAVE = WC;
  if (!PREPNEXTSW) return L::E26;
  if (same_text(WC, WPSAVE)) return L::E25;
  for (unsigned p = pv(WC); p >= FW && p != 0; p = pv(p)) {
    if (!prep(p)) continue;
    WC = static_cast<uint8_t>(p);
    if (same_text(WC, WPSAVE)) return L::E25;
  }
  WC = WCSAVE;
  return (A(WA)[B34] & 0x30) ? L::E27 : L::E26;
}

L E25() {
  if (!(word_is(WC, "OF") && !(A(WA)[B34] & 0x30) && (A(WB)[B34] & 0x30))) {
    WC = WCSAVE;
    return L::E27;
  }
  return L::E25B;
}

L E25B() {
  if (A(WA)[B47] != 0) {
    WC = WCSAVE;
    return L::E27;
  }
  WBHOLD = WB;
  WB = pv(WC);
  SEMSW = sem_and(WA, WB) ? 1 : 0;
  pass2_agree_b4();
  WB = WBHOLD;
  WC = WCSAVE;
  if (!SEMSW) return L::F_SHARE;
  if (A(WA)[MODL] != 0 || BETSW) return L::E27;
  pass2_agree_b4();
  return BETSW ? L::F_SHARE : L::E27;
}

L E26() {
  if (word_is(WC, "OF") || word_is(nx(WA), "OF")) return L::E25B;
  return L::E27;
}

L E27() {
  unlink_pair(WB, WA);
  return L::E28;
}

// A new left conjunct before the governor WC.
L E28() {
  WBHOLD = WB;
  WB = A(WC)[B142] != 0 ? A(WC)[B142] : pv(WC);
  if (A(WB)[B47] != 0) return L::E30;
  if (noun_use(WB)) {
    WalkLimit limit{"pass2b E28 APGV chain"};
    while (A(WB)[APGV] != 0 && A(WB)[APGV] != WB && limit.step()) {
      const uint8_t head = A(WB)[APGV];
      if (!(A(head)[B4] & B4_SINGULAR)) {
        if (A(head)[APP] != 0) WB = A(head)[APP];
        break;
      }
      WB = head;
    }
    return L::E31;
  }
  if (A(WB)[RMOD] == 0 || (A(WA)[MODL] == 0 && !PTCPNEXTSW)) return L::E30;
  WB = pv(WB);
  if (!noun_use(WB)) return L::E30;
  return DETDIFSW ? L::F_PRED : L::E31;
}

L E30() {
  WB = WBHOLD;
  return L::F_LINKB;
}

// The new left conjunct.
L E31() {
  if (Tst_cat(WA, cat::EQUIV) || Tst_cat(WA, cat::NOMUL)) return L::F_PRED;
  if (ARTDIFSW) return L::F_LINK;
  pass2_agree_b4();
  if (BETSW) return L::E31C;
  if (PREPNEXTSW && same_text(WC, WPSAVE)) {
    pass2_b26_class_test();
    if (DETSW) {
      if (!word_is(WC, "OF")) return L::E31C;
      if (bpq(WA) == 0x4C || bpq(WB) == 0x4C) return L::E31D;
      return L::E31C;
    }
  }
  return L::E31D;
}

L E31C() {
  pass2_agree_b11();
  if (!AGR11SW) return L::E31D;
  if (same_bpq(WA, WB) || bpq(WA) == 0x4C || bpq(WB) == 0x4C) return L::F_PRED;
  return L::E31D;
}

// The new candidate and the old one compared.
L E31D() {
  if (A(WB)[ANTEC] != 0) return L::F_PRED;
  const uint8_t wbalt = WB;  // the new candidate, while WB is the old one
  WB = WBHOLD;
  pass2_agree_b11();
  if (!AGR11SW) {
    WB = wbalt;
    return L::F_PRED;
  }
  pass2_agree_b4();
  if (BETSW) return L::E31E;
  WB = wbalt;
  pass2_agree_b11();
  if (AGR11SW) return L::F_PRED;
  WB = WBHOLD;
  return L::E31E;
}

// Look for an earlier preposition with the text of the one after WA.
L E31E() {
  if (!PREPNEXTSW) return L::F_LINKB;
  WCHOLD = WC;
  for (unsigned p = pv(WC); p >= FW && p != 0; p = pv(p)) {
    if ((A(p)[B12] & 0x30) || pos(p) == 0xC0) break;
    if (prep(p) && same_text(p, WPSAVE)) {
      WC = static_cast<uint8_t>(p);
      return L::E28;
    }
  }
  WC = WCHOLD;
  return L::F_LINKB;
}

// ---- linking and sharing ------------------------------------------------------

L F_PRED() {
  if (A(WB)[LINKGVR] == 0) return L::F_LINK;
  WP = A(WB)[LINKGVR];
  if (A(WP)[B2] & 0x04) return L::F_LINK;
  if (A(WP)[INFGV] != 0) {
    WP = pv(A(WP)[INFGV]);
    if (!noun_use(WP) || A(WP)[B28] != 0 || (A(WP)[B4] & B4_PLURAL)) return L::F_LINK;
  }
  if (Tst_cat(WB, cat::MEASWD) && Tst_cat(WA, cat::MEASWD)) return L::F_LINK;
  WB = WBHOLD;
  return L::F_LINKB;
}

L F_LINKB() {
  link_pair(WB, WA);
  if (A(WB)[B28] != 0) WC = A(WB)[B28];
  return L::F_SHARE;
}

L F_LINK() {
  link_pair(WB, WA);
  if (PREPNEXTSW && same_text(WC, WPSAVE)) return L::F_OBJ;
  if (A(WB)[B28] == 0) return L::F_SHARE2;
  WC = A(WB)[B28];
  if (SKIPDETSW) return L::F_SHARE;
  if (prep(WC)) return L::E24;
  pass2b_det_share();
  return L::F_SHARE;
}

L F_OBJ() {
  if (A(WB)[B28] == 0) return L::F_SHARE2;
  WC = A(WB)[B28];
  return L::F_SHARE;
}

// The governor WC takes every conjunct as object.
L F_SHARE() {
  if (DETSWAPSW) {
    WB = WBSAVE;
    WA = pass1::ADSAVE;
  }
  if (CONJ64SW) return L::D1;
  const uint8_t wa = WA;
  uint8_t first = WB;
  if (A(WA)[GGV] != 0) {
    if (in_sentence(WC)) {
      WB = A(WC)[OBJ];
      A(WC)[OBJ] = 0;
      if (in_sentence(WB)) A(WB)[B28] = 0;
    }
    first = ggv_end(WA);
  }
  // Only a word of the sentence other than the conjunct itself governs.
  if (in_sentence(WC) && WC != first) give_each(WC, first, OBJ, B28, "pass2b F-SHARE conjuncts");
  WA = wa;
  return L::D1;
}

// A predicate or second object is shared by the conjuncts after WB.
L F_SHARE2() {
  if (uint8_t v = A(WB)[LINKGVR]) {
    give_each(v, WA, PRDNADJ, LINKGVR, "pass2b F-SHARE2 predicates");
  } else if (uint8_t g = A(WB)[B29]) {
    give_each(g, WA, OBJ2, B29, "pass2b F-SHARE2 second objects");
  }
  return L::F3;
}

L F3() {
  if (pos(CW) == 0xF4 && A(WB)[B135] != 0 && A(WB)[B135] != A(WA)[B135]) return L::F_ADV;
  return L::F4;
}

// The AD governor of WB.
L F4() {
  const uint8_t gov = A(WB)[B28];
  if (A(WB)[AD] == 0 || same_text(WB, WA) || A(WA)[AD] != 0 || A(WA)[APP] != 0 ||
      (gov != 0 && word_begins(gov, "BETW")))
    return L::F_APGV;
  WAHOLD = WA;
  if (nx(WB) < CW) return L::F_APGV;
  WC = A(WB)[AD];
  if (same_text(WC, WA)) return L::F_ADV;
  if (A(WC)[B3] & B3_PA) return L::F5;
  if (word_ends(nx(WA), "OF")) return L::F_APGV;
  if ((bpq(WA) == 0x13) != (bpq(WB) == 0x13)) return L::F_APGV;
  if (comma(CW)) {
    const uint8_t after = nx(WA);
    if (pos_in(after, {0x50, 0xD0, 0xC0}) || (comma(after) && A(WB)[B135] != 0)) return L::F_APGV;
  }
  return right_of(A(WA)[MODL], WB) ? L::F6 : L::F5;
}

L F5() {
  if (comma(pv(CW))) return L::F_APGV;
  if (A(WA)[B47] == 0) return L::F7;
  if (comma(nx(WA))) {
    if (pos(CW) == 0x64) {
      give(WA, AD, WC);
      return L::F6;
    }
    return L::F5C;
  }
  if (pos(nx(WA)) == 0x64 && pos(CW) == 0x64) return L::F_APGV;
  return L::F5C;
}

L F5C() {
  WalkLimit limit{"pass2b F5c conjuncts"};
  for (;;) {
    if (A(WA)[AD] != 0 || A(WA)[MODL] != 0) {
      WA = WAHOLD;
      return L::F_APGV;
    }
    if (A(WA)[B47] == 0 || A(WA)[B47] == WA || !limit.step()) break;
    WA = A(WA)[B47];
  }
  const bool comma_before_last = comma(pv(WA));
  WA = WAHOLD;
  return comma_before_last ? L::F_APGV : L::F7;
}

L F7() {
  SCANCNT = 0;
  for (unsigned p = pv(WB); p >= FW && p != 0 && ++SCANCNT <= 4; p = pv(p)) {
    if (comma(p)) {
      WP = static_cast<uint8_t>(p);
      return L::F7B;
    }
    if (pos(p) == 0x64) {
      if (!(A(p)[B40] & B40_PASS2_PENDING) || pos(CW) == 0x64) return L::F8;
      return L::F_APGV;
    }
  }
  return L::F8;
}

// A comma WP left of WB.
L F7B() {
  if (!(A(WP)[B40] & B40_PASS2_PENDING)) return L::F8;
  for (unsigned p = pv(WP); p >= FW && p != 0; p = pv(p))
    if (comma(p)) return L::F7D;
  if (!prep(FW)) return L::F7D;
  for (unsigned p = nx(WA); p <= EOS && p != 0; p = nx(p))
    if (A(p)[B40] & B40_COMMA_DONE) return L::F7D;
  return L::F8;
}

L F7D() {
  if (pos(CW) == 0x64 && A(WA)[B47] != 0) give(WA, AD, WC);
  return L::F_APGV;
}

// Every conjunct from WA on takes WC as AD governor.
L F8() {
  if (A(WB)[B135] != 0 && A(WB)[B135] == A(WC)[B135]) {
    WalkLimit limit{"pass2b F8 conjuncts"};
    for (unsigned c = WA; c != 0 && limit.step(); c = A(c)[B47]) {
      if (!(A(c)[B106] & 0x02)) return L::F6;
      if (A(c)[B47] == c) break;
    }
  }
  WalkLimit limit{"pass2b F8 AD"};
  for (unsigned c = WA; c != 0 && limit.step(); c = A(c)[B47]) {
    give(c, AD, WC);
    if (A(c)[B47] == c) break;
  }
  return L::F6;
}

L F6() {
  WA = WAHOLD;
  return L::F_APGV;
}

// The apposition head of WB takes every conjunct as apposition.
L F_APGV() {
  if (A(WB)[APGV] == 0 || A(WB)[APGV] > WB) return L::F_ADV;
  WC = A(WB)[APGV];
  WAHOLD = WA;
  WalkLimit limit{"pass2b F-APGV conjuncts"};
  for (; WA != 0 && limit.step(); WA = A(WA)[B47]) {
    give2(WC, APP, WA, APGV);
    if (pos(CW) == 0x64 && same_bpq(WA, WC) && !same_bpq(WA, WB)) {
      WB = WC;
      if (uint8_t prev = A(WA)[B48]) A(prev)[B47] = 0;
      return L::LINKN;
    }
    if (A(WA)[B47] == WA) break;
  }
  WA = WAHOLD;
  return L::F_ADV;
}

// Adverbs of the conjuncts.
L F_ADV() {
  WAHOLD = WA;
  if (uint8_t v = A(WB)[VERBADV]) {
    if (pos(CW) == 0x68 || A(WA)[VERBADV] != 0 || bpq(WA) == 0x4C) return L::F_END;
    give_each(v, WA, ADVVERB, VERBADV, "pass2b F-ADV conjuncts");
    WA = WAHOLD;
  }
  if (uint8_t adv = A(WB)[ADVVERB]) {
    give(WA, ADVVERB, adv);
    return L::F_END;
  }
  const uint8_t v = A(WA)[VERBADV];
  if (v != 0 && v >= WA && pos_in(CW, {0x64, 0x60}) && same_pos(WB, WA)) give(v, ADVVERB, WB);
  return L::F_END;
}

// Last the left modifiers.
L F_END() {
  WP = WA;
  WalkLimit limit{"pass2b F-END APGV links"};
  while (right_of(A(WP)[APGV], WP) && limit.step()) WP = A(WP)[APGV];
  WP = ggv_end(WP);
  if (WP > WA)
    pass2b_share_lmod();
  else
    pass2b_det_share();
  return L::RETURN;
}

L step(L l) {
  switch (l) {
#define P2B_CASE(x) \
  case L::x:        \
    return x();
    P2B_CASE(ENTRY) P2B_CASE(LINK) P2B_CASE(LINKINS) P2B_CASE(LINK2) P2B_CASE(LINKN)
    P2B_CASE(S1) P2B_CASE(S1B) P2B_CASE(S3) P2B_CASE(S3B) P2B_CASE(S4) P2B_CASE(S5)
    P2B_CASE(S7) P2B_CASE(S7A) P2B_CASE(S8) P2B_CASE(S8W) P2B_CASE(S8B) P2B_CASE(S9)
    P2B_CASE(S10) P2B_CASE(S11) P2B_CASE(S12) P2B_CASE(S13) P2B_CASE(S14) P2B_CASE(S15)
    P2B_CASE(S16) P2B_CASE(S17) P2B_CASE(S17B) P2B_CASE(S17D) P2B_CASE(S20) P2B_CASE(S21)
    P2B_CASE(S22) P2B_CASE(S23) P2B_CASE(S24) P2B_CASE(S24C)
    P2B_CASE(C0) P2B_CASE(C1) P2B_CASE(C2) P2B_CASE(C3) P2B_CASE(C3B) P2B_CASE(C4)
    P2B_CASE(C5) P2B_CASE(C6) P2B_CASE(C7) P2B_CASE(C8) P2B_CASE(C9) P2B_CASE(C9B)
    P2B_CASE(C10) P2B_CASE(C11)
    P2B_CASE(D1) P2B_CASE(D2) P2B_CASE(D3) P2B_CASE(D4) P2B_CASE(D5) P2B_CASE(D6)
    P2B_CASE(D6B) P2B_CASE(D7) P2B_CASE(D8) P2B_CASE(D9) P2B_CASE(D10)
    P2B_CASE(E1) P2B_CASE(E2) P2B_CASE(E3) P2B_CASE(E5) P2B_CASE(E6) P2B_CASE(E7)
    P2B_CASE(E8) P2B_CASE(E8W) P2B_CASE(E8B) P2B_CASE(E8C) P2B_CASE(E8D) P2B_CASE(E8E)
    P2B_CASE(E9) P2B_CASE(E9B) P2B_CASE(E10) P2B_CASE(E10B) P2B_CASE(E11) P2B_CASE(E12)
    P2B_CASE(E12D) P2B_CASE(E13) P2B_CASE(E13A) P2B_CASE(E13B) P2B_CASE(E13C)
    P2B_CASE(E13D) P2B_CASE(E14) P2B_CASE(E15) P2B_CASE(E16) P2B_CASE(E17) P2B_CASE(E17B)
    P2B_CASE(E18) P2B_CASE(E19) P2B_CASE(E19B) P2B_CASE(E19C) P2B_CASE(E21) P2B_CASE(E22)
    P2B_CASE(E23) P2B_CASE(E23C) P2B_CASE(E24) P2B_CASE(E25) P2B_CASE(E25B) P2B_CASE(E26)
    P2B_CASE(E27) P2B_CASE(E28) P2B_CASE(E30) P2B_CASE(E31) P2B_CASE(E31C) P2B_CASE(E31D)
    P2B_CASE(E31E)
    P2B_CASE(F_PRED) P2B_CASE(F_LINKB) P2B_CASE(F_LINK) P2B_CASE(F_OBJ) P2B_CASE(F_SHARE)
    P2B_CASE(F_SHARE2) P2B_CASE(F3) P2B_CASE(F4) P2B_CASE(F5) P2B_CASE(F5C) P2B_CASE(F6)
    P2B_CASE(F7) P2B_CASE(F7B) P2B_CASE(F7D) P2B_CASE(F8) P2B_CASE(F_APGV) P2B_CASE(F_ADV)
    P2B_CASE(F_END)
#undef P2B_CASE
    case L::RETURN: return L::RETURN;
  }
  return L::RETURN;
}

const char* const label_names[] = {
    "ENTRY", "LINK", "LINKINS", "LINK2", "LINKN",
    "S1", "S1b", "S3", "S3b", "S4", "S5", "S7", "S7a", "S8", "S8w", "S8b", "S9", "S10", "S11",
    "S12", "S13", "S14", "S15", "S16", "S17", "S17b", "S17d", "S20", "S21", "S22", "S23", "S24",
    "S24c",
    "C0", "C1", "C2", "C3", "C3b", "C4", "C5", "C6", "C7", "C8", "C9", "C9b", "C10", "C11",
    "D1", "D2", "D3", "D4", "D5", "D6", "D6b", "D7", "D8", "D9", "D10",
    "E1", "E2", "E3", "E5", "E6", "E7", "E8", "E8w", "E8b", "E8c", "E8d", "E8e", "E9", "E9b",
    "E10", "E10b", "E11", "E12", "E12d", "E13", "E13a", "E13b", "E13c", "E13d", "E14", "E15",
    "E16", "E17", "E17b", "E18", "E19", "E19b", "E19c", "E21", "E22", "E23", "E23c", "E24",
    "E25", "E25b", "E26", "E27", "E28", "E30", "E31", "E31c", "E31d", "E31e",
    "F-PRED", "F-LINKB", "F-LINK", "F-OBJ", "F-SHARE", "F-SHARE2", "F3", "F4", "F5", "F5c",
    "F6", "F7", "F7b", "F7d", "F8", "F-APGV", "F-ADV", "F-END",
    "RETURN",
};
static_assert(sizeof label_names / sizeof label_names[0] == static_cast<size_t>(L::RETURN) + 1,
              "one name per label");

// The object analysis starts again at E1 with a new left conjunct a few
// times at most; the budget ends a restart that a cycle of links keeps
// going.
const StepProc<L> pass2b_proc{"epass2b", step, [](L l) { return l == L::RETURN; }, L::RETURN,
                              [](L l) { return pass2b_label(static_cast<int>(l)); }, 4000};

}  // namespace

const char* pass2b_label(int label) {
  auto i = static_cast<size_t>(label);
  return i < sizeof label_names / sizeof label_names[0] ? label_names[i] : "?";
}

}  // namespace pass2

int epass2b() {
  run_steps(pass2::pass2b_proc, pass2::L::ENTRY);
  return 0;
}
