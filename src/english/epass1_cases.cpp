// Pass 1: the cases of the words that are not part of a noun phrase or a
// verb group. Adverbs (D1-D44) attach to a verb or other head as its
// ADVVERB (B23/B33), to an adjective, adverb or number as its left modifier
// (B16/B26), or wait in ADV; NOT is folded into its verb, which gets NEG.
// Prepositions (G1-G14) take their object (B18/B28), cut a noun chain that a
// following verb shows to be its subject, or wait in PRE. Separators
// (C1-C17) reset the slots, flag coordinators and list commas for pass 2
// (B40 0x80), toggle the quotation switch, attach bracketed appositions and
// make relatives the pending noun. Numbers (U1-U17, E1, F1-F3) become nouns,
// modifiers or appositions after the date routine has had its say.
//
// Not in this unit: the walk, the slots and the noun-phrase cases (epass1),
// the noun-phrase attachment (epass1a), the lexical routines (lexp12).
#include <cstdint>

#include "dictionary/sget.h"
#include "english/epass1_int.h"
#include "english/lexp12.h"
#include "english/pass1_words.h"
#include "globals.h"
#include "sem_codes.h"
#include "steps.h"
#include "types.h"

namespace pass1 {

PASS1_CASE_SWITCHES(SWITCH_DEFINE)

namespace {

// The labels of the four cases. The X_ labels are exits: the walk goes on
// at the next word, or at the step of the noun-phrase cases they name.
#define CS_STEPS(X)                                                                         \
  /* adverbs */                                                                             \
  X(DENTRY) X(D1) X(D2) X(D3) X(D4) X(D5) X(D6) X(D7) X(D8) X(D9) X(D10) X(D10L) X(D11)     \
  X(D12) X(D13) X(D13W) X(D13V) X(D13S) X(D13B) X(D13N) X(D13I) X(D13C) X(D13A) X(D14)      \
  X(D15) X(D16) X(D17) X(D18) X(D19) X(D20) X(D21) X(D22) X(D23) X(D24) X(D25) X(D26)       \
  X(D26P) X(D27) X(D27B) X(D27C) X(D28) X(D29) X(D29V) X(D30) X(D31) X(D32) X(D33) X(D34)   \
  X(D35N) X(D35) X(D36) X(D37) X(D38) X(D38B) X(D39) X(D39B) X(D39C) X(D40) X(D41I)         \
  X(D41B) X(D42) X(D43) X(D44)                                                              \
  /* prepositions */                                                                        \
  X(G1) X(G2) X(G3) X(G4) X(G5) X(G6) X(G7) X(G8) X(G8S) X(G9) X(G10) X(G11) X(G11W)        \
  X(G11C) X(G12) X(G12B) X(G12B_TEST) X(G12D) X(G12E) X(G12F) X(G12G) X(G13V) X(G13)        \
  X(G14)                                                                                    \
  /* separators */                                                                          \
  X(C1) X(C2) X(C3) X(C4) X(C5) X(C6) X(C6B) X(C7) X(C8) X(C8B) X(C8C) X(C8D) X(C9) X(C9A)  \
  X(C9B) X(C9C) X(C10) X(C11) X(C11N) X(C11P) X(C12) X(C13) X(C14) X(C14B) X(C14C) X(C14D)  \
  X(C14DL) X(C14E) X(C14F) X(C14X) X(C15) X(C16) X(C16B) X(C17)                             \
  /* numbers, dates, TO, signs, symbols */                                                  \
  X(U2C) X(U1) X(U2) X(U3) X(U4) X(U5) X(U5L) X(U6) X(U7) X(U8) X(U9) X(U10) X(U11) X(U12)  \
  X(U13) X(U14) X(U15) X(U16) X(U17) X(E1) X(F1) X(F1B) X(F1C) X(F2) X(F3)
// An exit has to stand after X_NEXT here, because cases_proc ends a run at any label not below
// X_NEXT. It also needs its own case in run_cases; without one the default branch sends the walk
// to NEXT.
#define CS_EXITS(X) \
  X(X_NEXT) X(X_CLOSE_NEXT) X(X_A1) X(X_A20) X(X_A25) X(X_A33) X(X_N1) X(X_N4) X(X_N5) X(X_N16)

STEP_LABELS(Cs, CS_STEPS, CS_EXITS)

using C = Cs;

bool is_adj(unsigned p) { return pos(p) == 0x20; }
bool is_adv(unsigned p) { return pos_in(p, {0x30, 0x34}); }
bool is_prep(unsigned p) { return pos(p) == 0x50; }
bool is_comma(unsigned p) { return pos(p) == 0x60; }
// True only for a link that points further right. An empty link byte is 0, which is never greater
// than p, so a missing link counts as false.
bool dir_right(unsigned p, unsigned byte) { return A(p)[byte] > p; }
// A link between two words of the sentence (never through word zero or a
// word past the end).
void link(unsigned w, unsigned n, unsigned t) {
  // Callers lean on this guard instead of testing first: G11C passes PPVERBWD even when it is 0,
  // and then nothing is linked.
  if (in_sentence(w) && in_sentence(t)) set_link(w, n, t);
}
// Cuts the link pair byte/back between w and the word it names.
void cut(unsigned w, unsigned byte, unsigned back) {
  // The partner is read before the byte is cleared. Its back link goes only if it still names w,
  // so a partner that has since been linked to another word keeps that newer link.
  uint8_t t = A(w)[byte];
  A(w)[byte] = 0;
  if (in_sentence(t) && A(t)[back] == w) A(t)[back] = 0;
}
// Writes both directions of an apposition, head to apposition in APP and back in APGV. Earlier
// partners of either word are not cut, so a caller that moves an apposition clears the old head's
// APP itself, as G12 does.
void set_app(unsigned h, unsigned a) {
  if (!in_sentence(h) || !in_sentence(a)) return;
  A(h)[APP] = static_cast<uint8_t>(a);
  A(a)[APGV] = static_cast<uint8_t>(h);
}
// Steps right (+1) or left (-1) from p over adverbs.
uint8_t over_adverbs(uint8_t p, int dir) {
  while (in_sentence(p) && is_adv(p)) p = static_cast<uint8_t>(Setwp(p, dir));
  // When the adverbs run up to the edge, the result lies outside the sentence.
  return p;
}
// The last word of a chain of link byte from w (bounded).
uint8_t chain_end(uint8_t w, unsigned byte) {
  // With links 3 to 5 and 5 to 8 the result is 8; a word without the link is its own chain end.
  // The loop test stops at a word linked to itself, and the limit ends longer rings.
  WalkLimit limit{"pass 1 link chain"};
  while (in_sentence(A(w)[byte]) && A(w)[byte] != w) {
    if (!limit.step()) break;
    w = A(w)[byte];
  }
  return w;
}
// Overwrites whatever waited in the slot. A word that must survive has to be moved away first, as
// D34 does with ADV.
void take_slot(Slot& s, uint8_t w) { s = Slot{1, w}; }

// ============================================================================
// Adverbs
// ============================================================================

// D43, the ADVVERB link.
C advverb_link() {
  // The head must be in WA before the call. Unlike D39 this link leaves a word waiting in ADV
  // where it is.
  link(CW, ADVVERB, WA);
  return C::X_NEXT;
}

// D42, the LMOD link, with the comparison words.
C D42() {
  link(CW, LMOD, WA);
  if (!in_sentence(WA)) return C::X_NEXT;
  // A comparison word of BPQ 0x32 is absorbed by its head: the head gets BPQ 0x21 and B4 bit 0x08,
  // and the word itself is marked folded. MOST does the same with 0x22 and 0x04. D1 gives these B4
  // bits to adverbs that already have such a BPQ. THAN as head keeps its own codes.
  if (bpq(CW) == 0x32) {
    if (!word_is(WA, "THAN")) {
      A(WA)[BPQ] = 0x21;
      A(WA)[B4] |= 0x08;
      A(CW)[B50] |= B50_FOLDED;
    }
  } else if (word_is(CW, "MOST")) {
    A(WA)[BPQ] = 0x22;
    A(WA)[B4] |= 0x04;
    A(CW)[B50] |= B50_FOLDED;
  } else if (word_is(CW, "LESS") || word_is(CW, "LEAST")) {
    // LESS and LEAST do not change the head's BPQ and are not folded. The downward grade goes to
    // B165 instead, and only on an adjective or a word used as adjective or adverb.
    if (is_adj(WA) || (A(WA)[B12] & (B12_CADJ | B12_CADV)))
      A(WA)[B165] |= word_is(CW, "LESS") ? 0x08 : 0x04;
  }
  return C::X_NEXT;
}
C D43() { return advverb_link(); }
C lmod_link() { return C::D42; }

// D34, pending: an earlier ADV word moves to AV2.
C D34() {
  // The older word must move before ADV is overwritten. Only one older adverb is kept: a third
  // arrival replaces the word in AV2.
  if (ADV.sw) take_slot(AV2, ADV.wd);
  take_slot(ADV, CW);
  return C::X_NEXT;
}
C pending() { return C::D34; }

// The INF link of D4 (also C1): CW governs the pending infinitive.
C inf_link() {
  // An infinitive that already has a B31 link is not linked again, and its slot stays on for a
  // later step.
  if (A(INF.wd)[B31] == 0) {
    link(CW, B21, INF.wd);
    INF.sw = 0;
  }
  return C::X_NEXT;
}

// WA starts as the right neighbour and WB as the left one. Most rules test these two and then move
// WA to the chosen head; D44 is the exit that takes WB as head. C4 also enters here, when the THAN
// routine has turned its word into an adverb.
C DENTRY() {
  WA = nx(CW);
  WB = pv(CW);
  return C::D1;
}

// THEN of POS 0x34 leaves for C3 before B12 is touched, so it is flagged and resets the slots like
// a coordinator.
C D1() {
  if (pos(CW) == 0x34 && word_is(CW, "THEN")) return C::C3;
  A(CW)[B12] |= B12_CADV;
  if (bpq_in(CW, {0x21, 0x36})) A(CW)[B4] |= 0x08;
  if (bpq(CW) == 0x22) A(CW)[B4] |= 0x04;
  return C::D2;
}

// An adverb linked earlier, as left modifier or to a head, is left alone; going on could give it a
// second head.
C D2() {
  if (A(CW)[B16] || A(CW)[B23]) return C::X_NEXT;
  if (quest(WA) && word_is(CW, "THERE")) return C::X_NEXT;
  return C::D3;
}

// The right neighbour is looked at through a quotation mark or a NOT, so that the rules judge the
// word behind it. An adjective behind the mark is given up again, with WA back on the mark, unless
// the word on the left has POS 0x3C, 0x28 or 0x50.
C D3() {
  if (pos(WA) == 0xC8) {
    if (nx(WA) <= EOS) WA = nx(WA);
    if (is_adj(WA) && !pos_in(WB, {0x3C, 0x28, 0x50})) WA = pv(WA);
  } else if (bpq(WA) == 0x31 && nx(WA) <= EOS) {
    WA = nx(WA);
  }
  return C::D4;
}

C D4() {
  if (bpq(CW) == 0x31) return C::D13;
  // Words of BPQ 0x33 never reach the general rules. A pending infinitive comes first; only
  // without one can WHERE become the object of a waiting preposition, which then leaves PRE.
  if (bpq(CW) != 0x33) return C::D5;
  if (INF.sw) return inf_link();
  if (word_is(CW, "WHERE") && PRE.sw) {
    PRE.sw = 0;
    link(PRE.wd, OBJ, CW);
  }
  uint8_t after = nx(CW);
  if (bpq(EOS) == 0xCF && A(CW)[B28] == 0 && after < EOS && is_adv(after) && A(after)[B23])
    link(CW, LMOD, after);
  return C::X_NEXT;
}

C D5() {
  if (dir_right(CW, VERBADV)) return C::X_NEXT;
  if (word_is(CW, "ALONE")) return C::D9;
  if (word_is(CW, "EVEN") && (word_is(WA, "MORE") || word_is(WA, "LESS")))
    return has_cn(WA) ? advverb_link() : lmod_link();
  return C::D6;
}

C D6() {
  // An adverb with this bit can modify a number. The number may be the right neighbour itself or
  // the left modifier of that neighbour; in the second case WA moves to the number before the
  // link.
  if (A(CW)[B131] & 0x10) {
    if (is_number(WA)) return lmod_link();
    if (word_is(WA, "HALF")) return is_noun(WA) ? advverb_link() : lmod_link();
    if (bpq(WA) == 0x3E) return (A(CW)[B131] & 0x80) ? C::D8 : lmod_link();
    uint8_t m = A(WA)[LMOD];
    if (in_sentence(m) && is_number(m)) {
      WA = m;
      return lmod_link();
    }
    // D3 may have moved WA past a quotation mark or NOT, so the plain neighbour is restored before
    // the later rules test it.
    WA = nx(CW);
  }
  return C::D7;
}

C D7() {
  if ((A(CW)[B131] & 0x80) || word_begins(CW, "I.E") || word_begins(CW, "E.G")) return C::D8;
  // BY.FAR looks for a graded word on both sides: first the left neighbour, then the right one,
  // then the word after that. In BY.FAR THE followed by an adjective with a B4 grade bit, the
  // article has no grade, so the third test links BY.FAR to the adjective.
  if (!word_is(CW, "BY.FAR")) return C::D14;
  if (bpq_in(WB, {0x21, 0x22})) return C::D44;
  if (A(WA)[B4] & 0x0C) return lmod_link();
  uint8_t after = nx(WA);
  if (in_sentence(after) && (A(after)[B4] & 0x0C)) {
    link(CW, LMOD, after);
    return C::X_NEXT;
  }
  return C::D17;
}

C D8() {
  if (pos(WA) == 0x40) return C::D9;
  if (pos_in(WB, {0x3C, 0x28})) return word_is(CW, "ONLY") ? C::D10 : C::D16;
  if (is_prep(WB)) return word_begins(CW, "P") ? C::D16 : C::D10;
  return C::D10;
}

C D9() {
  if (!is_noun(WB)) return C::D25;
  WA = WB;
  return advverb_link();
}

// D10, the head search to the right; D10L is its loop.
C D10() {
  // A pending noun wins over the search to the right, since it is already the head of the nearest
  // phrase there.
  if (NSW) {
    WA = NP;
    return advverb_link();
  }
  return C::D10L;
}

// The words on the right are already linked, so the head is found by climbing their links: the
// LMOD chain to its end here, or a B23 link in D11, which comes back to this step. Without the
// climb the adverb would hang on a modifier and not on its head.
C D10L() {
  if (!in_sentence(WA)) return C::X_NEXT;
  if (is_prep(WA)) return advverb_link();
  if (A(WA)[LMOD] == 0) return C::D11;
  if ((A(CW)[B131] & 0x20) && pos_in(WA, {0x30, 0x20})) return C::D35;
  WA = chain_end(WA, LMOD);
  if (has_cn(WA)) return advverb_link();
  if (pos_in(WA, {0x30, 0x20})) return C::D14;
  return advverb_link();
}

C D11() {
  if (in_sentence(A(WA)[B23])) {
    WA = A(WA)[B23];
    return C::D10L;
  }
  if (!pos_in(WA, {0xCC, 0xD0, 0x64, 0x60, 0xD4})) return C::D12;
  if (word_is(CW, "ALSO")) return C::X_NEXT;
  // Between two commas the adverb belongs to the noun that heads the list; when no list is open it
  // waits in ADV.
  if (is_comma(WA) && is_comma(WB)) {
    if (!LISTSW) return pending();
    WA = LISTWD;
    return advverb_link();
  }
  if (is_noun(WB)) {
    WA = WB;
    return advverb_link();
  }
  return C::D15;
}

C D12() {
  if (pos(WA) == 0x5C) return advverb_link();
  if (!word_is(CW, "ALSO")) return C::D14;
  return (A(CW)[B131] & 0x80) ? C::D14 : pending();
}

// D13, NOT: in a question the verb is looked for to the left first.
C D13() {
  // If no verb form is found to the left, WB is set to the first word and the tests of D13W run on
  // that.
  if (quest(CW)) {
    for (WB = pv(CW); in_sentence(WB); WB = pv(WB))
      if (pos(WB) == 0x08 || bpq(WB) == 4) return C::D13V;
    WB = FW;
  }
  return C::D13W;
}

// D13 from its test of WB (repeated over adverbs).
C D13W() {
  // WB moves left over adverbs until a verb form or another word turns up. Only when the left side
  // gives no verb are the right neighbour, the pending noun and the pending infinitive tried, in
  // that order.
  if (pos_in(WB, {0x08, 0x40, 0x54})) return C::D13V;
  if (word_is(WB, "NEED")) return C::D13N;
  if (in_sentence(WB) && is_adv(WB)) {
    WB = pv(WB);
    return C::D13W;
  }
  if (pos_in(WA, {0x44, 0x84})) {
    WB = WA;
    return C::D13S;
  }
  if (pos(WA) == 0x20 || bpq_in(WA, {0x38, 0x4C}) || pos(WA) == 0x30) return C::D13A;
  if (is_prep(WA)) return advverb_link();
  if (pos_in(WA, {0x28, 0xA0})) return lmod_link();
  if (NSW) {
    WA = NP;
    return advverb_link();
  }
  if (INF.sw) return C::D13I;
  return C::X_NEXT;
}

C D13V() {
  if (bpq(WB) == 8) return C::D13N;
  if (is_adj(WA)) return C::D13B;
  if (is_adv(WA)) {
    if (word_is(WA, "ONLY")) return C::D13A;
    WA = nx(WA);
    if (is_adj(WA)) return C::D13B;
  }
  return C::D13S;
}

// The order decides what is negated: a waiting infinitive, then a waiting past participle, then an
// -ING form, and only with none of them the verb WB itself.
C D13S() {
  if (INF.sw) return C::D13I;
  if (PAP.sw) {
    WA = PAP.wd;
    return C::D13C;
  }
  if (PRP.sw) {
    WA = PRP.wd;
    return C::D13C;
  }
  return C::D13N;
}

C D13B() { return pos(WB) != 0x40 ? C::X_NEXT : C::D13N; }

// The negation is kept as a flag on the verb and NOT itself is folded. B23 of NOT names the verb,
// but the verb gets no link back, so its VERBADV stays free for a real adverb.
C D13N() {
  if (in_sentence(WB)) {
    A(WB)[B50] |= B50_NEG;
    A(CW)[B23] = WB;
  }
  A(CW)[B50] |= B50_FOLDED;
  // A waiting adverb whose left neighbour carries the coordination flag belongs to the part after
  // that separator. It stops waiting here, so that it is not drawn to a head on this side.
  if (ADV.sw && (A(pv(ADV.wd))[B40] & 0x80)) ADV.sw = 0;
  return C::X_NEXT;
}

C D13I() {
  if (pos(WB) == 0x40) return C::D13N;
  WA = INF.wd;
  return C::D13C;
}

// A participle that already has a right-hand head is not negated directly; D13B then negates WB if
// that is of POS 0x40 and otherwise drops the case.
C D13C() { return A(WA)[RMOD] ? C::D13B : C::D13A; }

C D13A() {
  A(CW)[B50] |= B50_FOLDED;
  if (!in_sentence(WA)) return C::X_NEXT;
  // The flag is set before the link is chosen. An adjective or adverb also gets NOT as its left
  // modifier through D41B, any other word only the one-way B23.
  A(WA)[B50] |= B50_NEG;
  if (is_adj(WA) || is_adv(WA)) return C::D41B;
  A(CW)[B23] = WA;  // no back link
  return C::X_NEXT;
}

// ENOUGH takes the word on its left as head. The exceptions are a POS 0x64 word on the left, where
// it stays unlinked, and a NOT there, where the general rules decide.
C D14() {
  if (!word_is(CW, "ENOUGH")) return C::D15;
  if (pos(WB) == 0x64) return C::X_NEXT;
  if (in_sentence(WB) && (is_adv(WB) || is_adj(WB)))
    return bpq(WB) == 0x31 ? C::D17 : C::D44;
  return C::D44;
}

C D15() {
  if (!word_begins(CW, "ON")) return C::D16;
  if (!(A(WB)[B132] & B132_TP)) return C::D17;
  if (in_sentence(WB) && word_is(pv(WB), "FROM")) return C::X_NEXT;
  return C::D17;
}

C D16() {
  if (in(A(CW)[B137], {52, 57}) && (A(WB)[B11] & B11_QUAN)) return C::D44;
  return C::D17;
}

// D17, the general rules.
C D17() {
  if (A(CW)[B51] == B51_SSU) return C::D25;
  // Adverbs without any B138 class but with B152 bit 0x80 go to the finite verb of the clause, and
  // wait in ADV when the walk has not met that verb yet.
  if (A(CW)[B138] == 0 && (A(CW)[B152] & 0x80) && !(A(CW)[B131] & 0x20)) {
    if (bpq(WA) == 4) return C::D27B;
    if (is_comma(WA)) return C::D26;
    if (word_ends(CW, "ONLY") || bpq(CW) == 0x32) return C::D18;
    if (VRB.sw) {
      WA = VRB.wd;
      return C::D39;
    }
    return pending();
  }
  return C::D18;
}

// The kind of the right neighbour picks the rule group: adjective, number, adverb, participle, or
// the remaining words in D21.
C D18() {
  if (is_adj(WA)) return C::D20;
  if (is_number(WA)) return C::D35N;
  if (is_adv(WA) || bpq(WA) == 0x32) return C::D35;
  if (pos_in(WA, {0x38, 0x4C})) return C::D19;
  return C::D21;
}

C D19() {
  if ((A(WA)[B12] & (B12_CN | B12_CADJ)) && (quest(CW) || pos(WB) == 0x40) &&
      (A(CW)[B138] & 0xDC))
    return C::D31;
  if (is_prep(nx(WA)) && pos(WA) == 0x38) return C::D39;
  if (bpq(CW) == 0x32 || word_is(CW, "MOST")) return lmod_link();
  return C::D39;
}

C D20() {
  if (CW == FW && word_is(CW, "STILL") && is_comma(nx(WA))) return lmod_link();
  return C::D35;
}

C D21() {
  if (bpq(WA) != 0x29) return C::D22;
  // Before a BPQ 0x29 word beginning with M only AS, VERY and SO count as modifiers; before the
  // other words of that BPQ any adverb of the degree class does.
  if (word_begins(WA, "M"))
    return word_is(CW, "AS") || word_is(CW, "VERY") || word_is(CW, "SO") ? C::D35 : C::D22;
  return (A(CW)[B138] & B138_DEG) ? C::D35 : C::D22;
}

C D22() {
  if (pos_in(WB, {0x00, 0xE4})) return pos_in(WA, {0x50, 0x5C, 0x6C}) ? C::D39 : C::D26;
  return C::D23;
}

C D23() {
  if (!is_prep(WA)) return C::D24;
  if (A(CW)[B54] & B54_SETADV) return C::D25;
  if (Cat_overlap(CW, WA, 0, 0)) return C::D39;
  if (word_is(CW, "ALL") || word_is(CW, "DIRECTLY")) return C::D39B;
  // WB steps left over further adverbs here, so a noun is recognised even when several adverbs
  // stand between it and this word. WA stays on the preposition, which becomes the head.
  if (word_begins(CW, "ALR")) {
    WB = over_adverbs(WB, -1);
    if (is_noun(WB)) return C::D39B;
  }
  return C::D25;
}

C D24() {
  if (pos(WA) == 0x6C && (is_comma(WB) || (A(CW)[B138] & B138_DEG))) return C::D39B;
  return C::D25;
}

C D25() {
  if (is_prep(WB)) return NSW ? C::D27 : C::D31;
  return C::D26;
}

C D26() {
  if (PAP.sw) {
    WA = PAP.wd;
    return C::D38;
  }
  return C::D26P;
}

// D26 from its PRP test.
C D26P() {
  if (PRP.sw) {
    WA = PRP.wd;
    return C::D38B;
  }
  WA = nx(CW);
  if (A(CW)[B51] == B51_SSU) return C::D28;
  if (bpq_in(WA, {0x38, 0x4C})) return C::D38;
  return C::D27;
}

C D27() {
  if (word_is(CW, "ONLY")) return C::D29;
  if (pos(WA) != 0x04) return C::D28;
  if (A(CW)[B138] & 0x1C) return C::D27C;
  return C::D27B;
}

C D27B() {
  if (pos(WB) != 0x4C || !is_adj(pv(WB))) return C::D28;
  return C::D27C;
}

// The adverb joins this verb only when both have the same B140 value; otherwise D28 looks to the
// left.
C D27C() { return A(CW)[B140] == A(WA)[B140] ? C::D39 : C::D28; }

C D28() {
  WA = pv(CW);
  if (quest(CW)) return C::D29;
  if (in_sentence(WA) && pos_in(WA, {0x38, 0x44, 0x48, 0x4C, 0x58, 0x84, 0x88, 0x8C}))
    return C::D39;
  return C::D29;
}

// A pending infinitive is weighed before the finite verb. D40 may still decide for the verb and
// come back to D29V, which skips this test so that the two steps do not call each other forever.
C D29() { return pass1::INF.sw ? C::D40 : C::D29V; }

// D29 from its VRB test.
C D29V() {
  if (!VRB.sw) return C::D30;
  if ((A(CW)[B138] & B138_PLACE) && pos_in(pv(CW), {0x10, 0x24})) return C::D39B;
  WA = VRB.wd;
  return C::D39;
}

C D30() {
  WB = nx(CW);
  if (word_is(CW, "THEN")) return pos_in(WB, {0xCC, 0x60}) ? C::D31 : C::X_NEXT;
  if (word_begins(CW, "APPROX") && bpq(WB) == 0x13 && WB <= EOS) {
    link(CW, LMOD, WB);
    return C::X_NEXT;
  }
  return C::D31;
}

C D31() {
  if (!pos_in(pv(CW), {0x00, 0xE4, 0xC0})) return C::D32;
  WA = nx(CW);
  if (is_adj(WA)) return lmod_link();
  if (!NSW || (A(CW)[B138] & B138_PLACE)) return pending();
  WA = NP;
  return advverb_link();
}

C D32() {
  WA = pv(CW);
  if (!in_sentence(WA) || !pos_in(WA, {0x10, 0x24, 0x70, 0x74, 0x78})) return C::D33;
  // The scan runs left to the start of the clause. A word with a nonzero B6 found first makes the
  // adverb wait in ADV; a clause mark or the sentence edge found first attaches it to WA, the word
  // on its left.
  for (uint8_t p = pv(WA); in_sentence(p); p = pv(p)) {
    if (clause_mark(p)) return C::D39B;
    if (A(p)[B6] != 0) return pending();
  }
  return C::D39B;
}

C D33() {
  if (word_is(CW, "ALSO") && A(CW)[B51] != B51_SSU && pos_in(pv(CW), {0x64, 0x68})) {
    WA = nx(CW);
    return C::D10;
  }
  return pending();
}

C D35N() { return word_is(CW, "STILL") ? C::D22 : C::D35; }

C D35() {
  WP = pv(WA);
  if (bpq(WP) == 0x31) return C::D37;
  // MOST and MORE are stepped over, because the word after them shows what the adverb belongs to.
  // WA moves one word right and D17 judges again, except for degree adverbs and NO before MORE.
  if (word_is(WA, "MOST")) {
    WA = nx(WA);
    return C::D17;
  }
  if (word_is(WA, "MORE")) {
    if (A(CW)[B138] & B138_DEG) return C::D36;
    if (word_is(CW, "NO")) return lmod_link();
    WA = nx(WA);
    return C::D17;
  }
  return C::D36;
}

C D36() {
  // Two words with the same nonzero B135 value belong together, so the adverb modifies WA. The
  // test for nonzero matters: two words without a value would also compare equal.
  if (A(CW)[B135] != 0 && A(CW)[B135] == A(WA)[B135]) return lmod_link();
  uint8_t b131 = A(CW)[B131], b138 = A(CW)[B138];
  if ((b131 & 0x60) == 0x60) {
    while (in_sentence(WB) && bpq(WB) == 0x31) WB = pv(WB);
    if (pos(WB) == 0x40) {
      if (b138 & (B138_TI | B138_FRQ)) return pending();
      if (!(b138 & B138_MODA)) return C::D41B;
      if (word_begins(CW, "R")) return C::D41B;
      return pending();
    }
  }
  if (b131 & 0x20) return C::D41B;
  if (pos(CW) == 0x34) return C::D37;
  if (b131 == 0) return C::D41B;
  return C::D37;
}

C D37() {
  if (pos_in(WB, {0x3C, 0x28}) || bpq(WB) == 0xCA) return C::D41B;
  if (pos_in(WB, {0x50, 0xC8}) && NSW) return C::D41B;
  return C::D25;
}

C D38() { return A(WA)[RMOD] ? C::D26P : C::D38B; }
C D38B() { return A(WA)[RMOD] ? C::D27 : C::D39; }

C D39() {
  // An adverb of POS 0x34 does not compete for a head that has an adverb already; it only points
  // to that head.
  if (pos(CW) == 0x34 && A(WA)[VERBADV]) return C::D39C;
  if (word_is(CW, "THERE") && pos(WA) == 0x40) return C::X_NEXT;
  return C::D39B;
}

// A head names just one adverb, the one linked first. Later adverbs still point to the head
// through ADVVERB, so a search for all of them has to start from the adverbs.
C D39B() {
  if (in_sentence(WA) && A(WA)[VERBADV] == 0) A(WA)[VERBADV] = CW;
  return C::D39C;
}

C D39C() {
  if (!in_sentence(WA)) return C::X_NEXT;
  A(CW)[ADVVERB] = WA;
  // The adverb waiting in ADV goes to the same head. It gets only its own link, since VERBADV of
  // the head names CW or an earlier adverb by now.
  if (ADV.sw) {
    A(ADV.wd)[ADVVERB] = WA;
    ADV.sw = 0;
  }
  return C::X_NEXT;
}

C D40() {
  if (quest(CW)) return C::D41I;
  // The word before the adverbs tells which verb is meant. After a verb form of POS 0x08 or a TO
  // the infinitive is taken; after a comma or coordinator the finite verb is preferred, and the
  // infinitive serves only when no finite verb is pending.
  WB = over_adverbs(pv(CW), -1);
  if (pos_in(WB, {0x08, 0xA8})) return C::D41I;
  if (in_sentence(WB) && pos_in(WB, {0x64, 0x60, 0x68})) {
    if (VRB.sw) {
      WA = VRB.wd;
      return C::D39;
    }
    return pass1::INF.sw ? C::D41I : C::X_NEXT;
  }
  if (pos(nx(CW)) != 0xA8) return C::D29V;
  if (word_is(CW, "ONLY") || word_is(CW, "STILL") || word_is(CW, "YET") || CW == FW)
    return C::D41I;
  uint8_t before = pv(CW);
  // A noun on the left with B6_GI can govern an infinitive, so the adverb between it and TO goes
  // with the infinitive and not with the finite verb.
  if (in_sentence(before) && is_noun(before) && (A(before)[B6] & B6_GI)) return C::D41I;
  return C::D29V;
}

C D41I() {
  WA = pass1::INF.wd;
  return C::D39;
}

C D41B() {
  // If WA has an adverb of its own on the right, inside the sentence, that adverb is the word
  // modified.
  if (dir_right(WA, VERBADV) && A(WA)[VERBADV] <= EOS) WA = A(WA)[VERBADV];
  return lmod_link();
}

C D44() {
  if (in_sentence(WB)) {
    A(WB)[VERBADV] = CW;
    A(CW)[ADVVERB] = WB;
  }
  if (ADV.sw && (A(pv(ADV.wd))[B40] & 0x80)) ADV.sw = 0;
  return C::X_NEXT;
}

// ============================================================================
// Prepositions
// ============================================================================

C G1() {
  if (A(CW)[OBJ] == 0) return C::G2;
  WA = pv(CW);
  WC = A(CW)[OBJ];
  // 1. Two words of one span: the span's head takes the first part.
  if (A(CW)[B104] == 0xF0 && in_sentence(WA) && A(WA)[B104] == 0xF0 && in_sentence(WC) &&
      in_sentence(A(WC)[GGV])) {
    // The head WP loses its link to the part after the preposition and becomes the pending noun.
    // The two span words are tied by B24 and B35 instead, and CW keeps its object.
    WP = A(WC)[GGV];
    A(WP)[AD] = 0;
    A(WC)[GGV] = 0;
    A(WA)[B24] = CW;
    A(CW)[B35] = WA;
    NP = WP;
    return C::X_NEXT;
  }
  // 2.
  WA = A(CW)[OBJ];
  if (in_sentence(WA)) A(WA)[B12] = B12_CN;
  // The object may also be waiting as an -ING form. It leaves that slot, and NOU is cleared, so
  // that no word further left uses it a second time.
  if (PRP.sw && PRP.wd == WA) PRP.sw = 0;
  NSW = 0;
  return C::X_NEXT;
}

C G2() {
  if (word_is(CW, "TO") || word_is(CW, "THRU") || word_is(CW, "THROUGH")) {
    // The routine may recode the word. With POS 0xC0 it is no preposition any more and goes on as
    // a separator.
    LEXTORTN_PASS1();
    if (pos(CW) == 0xC0) return C::C7;
  }
  return C::G3;
}

C G3() {
  PPCHSW = PPSTOPSW = PPVERBSW = PPCLSW = BEMODSW = ADSAVESW = 0;
  PPVERBWD = 0;  // an earlier preposition's word never outlives its case
  return C::G4;
}

C G4() {
  WA = pv(CW);
  // A word of BPQ 0x51 can follow its object, so the noun on its left is taken. When a noun also
  // waits on the right, only a word beginning with AG still takes the left one.
  if (bpq(CW) == 0x51 && in_sentence(WA) && is_noun(WA)) {
    if (!word_begins(CW, "AG") && NSW) return C::G6;
    link(CW, OBJ, WA);
    return C::X_NEXT;
  }
  return C::G5;
}

// The word of slot s, when it has no right-hand noun, leaves the slot and
// closes its noun phrase (CW is that word meanwhile). True when it did.
bool close_slot_phrase(Slot& s) {
  // pass1a_np_attach works on CW, so CW is lent to the slot's word and restored afterwards. The
  // switch goes off before the call. A word with a right-hand head is no phrase of its own and
  // stays in the slot.
  if (A(s.wd)[RMOD] != 0) return false;
  uint8_t saved = CW;
  CW = s.wd;
  s.sw = 0;
  pass1a_np_attach();
  CW = saved;
  return true;
}

C G5() {
  if (NSW) return C::G6;
  if (!PRP.sw) return C::G13;
  close_slot_phrase(PRP);
  return C::G6;
}

C G6() {
  WA = NP;
  // The pending noun lacks the B106 bits the preposition has, so a nearer word with them is
  // sought. The loop stops at CW at the latest, as CW has the bits itself; WP > CW therefore means
  // a word in between. With CW at 4, the noun at 7 and such a word at 5, the object is 5, and its
  // GGV link is cut.
  if ((A(CW)[B106] & 0xC0) && !(A(WA)[B106] & 0xC0)) {
    for (WP = pv(WA); WP >= CW && in_sentence(WP); WP = pv(WP))
      if (A(WP)[B106] & 0xC0) break;
    if (WP > CW && !(A(WP)[B12] & B12_CADJ)) {
      if (A(WP)[GGV]) cut(WP, GGV, AD);
      WA = WP;
      return C::G12;
    }
    WA = NP;
  }
  return C::G7;
}

C G7() {
  WalkLimit limit{"pass 1 preposition left scan"};
  // Finds out whether the preposition stands at the head of its sentence or clause. Adverbs,
  // commas and words of BPQ 0x1F are stepped over. Only such an opening phrase can have swallowed
  // the subject of the verb after it, and only then does G8 look to the right.
  for (WB = pv(CW); limit.step(); WB = pv(WB)) {
    if (!in_sentence(WB) || bpq_in(WB, {0x00, 0xE5})) return C::G8;
    if (bpq(WB) == 0x1F || pos_in(WB, {0x30, 0x34, 0x60})) continue;
    if (pos_in(WB, {0x5C, 0x64, 0x68}))
      return A(pv(WB))[B140] == A(WB)[B140] ? C::G12 : C::G8;
    if (A(WB)[B51] == B51_SSU && A(CW)[B142] == 0 && in(A(CW)[B140], {1, 3})) return C::G8;
    return C::G12;
  }
  return C::G12;
}

C G8() {
  PPCHSW = 1;
  // The scan starts from the right end of what the noun holds. A noun with neither an AD nor an
  // APP link cannot be split, so it becomes the object at once.
  if (A(WA)[AD]) {
    WB = A(WA)[AD] > WA ? A(WA)[AD] : WA;
  } else if (A(WA)[APP]) {
    WB = A(WA)[APP] > WA ? A(WA)[APP] : WA;
  } else {
    return C::G12;
  }
  return C::G8S;
}

// G8's step to the right from the end of the chain.
C G8S() {
  WalkLimit limit{"pass 1 preposition right scan"};
  for (WB = nx(WB); WB <= EOS && limit.step(); WB = nx(WB)) {
    if (bpq(WB) == 4) return C::G9;
    if (pos(WB) == 0x08) return C::G10;
    if (is_adv(WB)) {
      if (word_is(WB, "THERE")) return C::G12;
      continue;
    }
    if (A(WB)[OBJ] > WB && A(WB)[OBJ] <= EOS) {
      // The loop step moves on from the object: a preposition at 6 with its object at 8 makes the
      // scan continue at 9. The object cannot be mistaken for the end of the noun phrase.
      WB = A(WB)[OBJ];  // the scan goes on after the object
      continue;
    }
    if (A(WB)[APGV] || pos(WB) == 0x4C) continue;
    if (pos(WB) == 0x64) {
      WB = nx(WB);
      if (WB > EOS) break;
      // After a coordinator the whole second noun group is skipped, up to the last word of its GGV
      // chain, so that a verb behind both members is still reached.
      uint8_t end = chain_end(WB, GGV);
      if (end > WB) WB = end;
      continue;
    }
    return C::G12;
  }
  return C::G12;
}

C G9() {
  BEMODSW = 1;
  pass1_be_test();
  return BETSW ? C::G10 : C::G12;
}

// G10, the noun phrase is the subject of the verb found: an apposition is
// cut first.
C G10() {
  if (A(WA)[APP] == 0) return C::G11;
  WB = A(WA)[APP];
  // The side of the apposition decides who is freed for the verb. With the noun at 5 and the
  // apposition at 8, 5 stays the object and 8 is set free; with the apposition at 3, 3 becomes the
  // object and 5 is set free.
  if (WB > WA) {
    if (bpq(WB) != 0x11 && A(WA)[AD] != 0) return C::G11;
    A(WA)[APP] = 0;
    A(WB)[APGV] = 0;
    A(WB)[B34] &= static_cast<uint8_t>(~B34_APPOSITION);
    return C::G12;
  }
  if (A(WA)[AD] != 0) return C::G11;
  A(WA)[APP] = 0;
  WA = WB;
  A(WB)[APGV] = 0;
  A(WB)[B34] &= static_cast<uint8_t>(~B34_APPOSITION);
  return C::G12;
}

C G11() {
  ADSAVE = WA;
  ADSAVESW = 1;
  return C::G11W;
}

// G11's walk along the AD chain to the cut.
C G11W() {
  WB = A(WA)[AD];
  if (!in_sentence(WB)) return C::G12;
  // Words with the same nonzero B135 are not separated, nor is a singular word from a following
  // non-singular one in the chain; the walk moves on past both. If the chain ends without a place
  // to cut, the whole chain stays the object.
  if (A(WA)[B135] != 0 && A(WA)[B135] == A(WB)[B135]) {
    if (A(WB)[AD] == 0) return PPVERBSW ? C::G14 : C::G12;
    WA = WB;
    return C::G11W;
  }
  uint8_t next = A(WB)[AD];
  if (singular(WB) && in_sentence(next) && !singular(next)) {
    WA = WB;
    return C::G11W;
  }
  A(WA)[AD] = 0;
  A(WB)[GGV] = 0;
  if (WB > WA) return C::G11C;
  if (ADSAVESW) {
    WA = ADSAVE;
    ADSAVESW = 0;
  }
  WP = A(WA)[MODL];
  // A left modifier in front of the cut belongs to the new object. Take a preposition at 3, an
  // article at 4 and nouns at 5 and 6, where 6 holds 5 in AD and 4 in MODL: after the cut 4
  // modifies 5, which becomes the object, and 6 is left for the verb.
  if (in_sentence(WP) && WP <= WB) {
    // The left modifiers move to the new head WB.
    A(WP)[LMOD] = WB;
    A(WB)[MODL] = WP;
    A(WA)[MODL] = 0;
    WalkLimit limit{"pass 1 left modifiers"};
    for (WP = nx(WP); WP < WB && limit.step(); WP = nx(WP))
      if (A(WP)[LMOD] == WA) {
        A(WP)[LMOD] = WB;
        break;
      }
    if (PPSTOPSW) return C::X_NEXT;
  }
  WA = WB;
  return C::G11C;
}

C G11C() {
  // After G13V the remaining part goes back to the earlier preposition. On the way from G12F no
  // preposition was saved, PPVERBWD is 0, and the link does nothing. Only the first examination,
  // with PPCHSW still on, goes on to link CW.
  if (PPVERBSW || !PPCHSW) {
    link(PPVERBWD, OBJ, WA);
    return C::X_NEXT;
  }
  return C::G12;
}

C G12() {
  link(CW, OBJ, WA);
  uint8_t pron = A(WA)[APP], before = pv(CW);
  // A word of POS 0x24 that was attached to the object moves to the noun in front of the
  // preposition, which then heads the whole phrase. The object's APP is cleared first, so that
  // only one noun claims the word.
  if (in_sentence(pron) && pos(pron) == 0x24 && in_sentence(before) && is_noun(before)) {
    A(WA)[APP] = 0;
    set_app(before, pron);
  }
  if (word_is(CW, "WITH") && ADV.sw && (A(ADV.wd)[B138] & B138_DIRCTN) && in_sentence(WA)) {
    A(WA)[VERBADV] = ADV.wd;
    A(ADV.wd)[ADVVERB] = WA;
    ADV.sw = 0;
  }
  // With a second preposition directly on the left the pending noun stays on, so that this
  // preposition, the next word of the walk, finds it too.
  if (in_sentence(before) && is_prep(before)) return C::X_NEXT;
  NSW = 0;
  PON.sw = 0;
  if (!PPCHSW) return C::X_NEXT;
  PPCHSW = 0;
  return C::G12B;
}

// G12b, the re-examination of the chain of objects and coordinations.
C G12B() {
  if (!in_sentence(WA)) return C::X_NEXT;
  if (A(WA)[OBJ]) {
    WalkLimit limit{"pass 1 object chain"};
    // At the end WA is the last object and WP the word that holds it. G13V and G14 need exactly
    // this pair, because they take the object away from WP and give it back.
    while (in_sentence(A(WA)[OBJ]) && A(WA)[OBJ] != WA && limit.step()) {
      WP = WA;
      WA = A(WA)[OBJ];
      if (word_is(WA, "AGO")) return C::X_NEXT;
    }
    WB = nx(WA);
    return C::G12D;
  }
  WA = nx(WA);
  return C::G12B_TEST;
}
// G12b's test of the word WA has just reached.
C G12B_TEST() {
  if (WA > EOS) return C::X_NEXT;
  if (is_prep(WA)) return C::G12B;
  if (pos(WA) != 0x64 || (A(WA)[B40] & 0x40)) return C::X_NEXT;
  WB = nx(WA);
  return C::G12E;
}

C G12D() {
  if (WB > EOS) return C::X_NEXT;
  if (is_verb(WB)) return C::G13V;
  if (pos(WB) == 0x64) {
    if (A(WB)[B40] & 0x40) return C::X_NEXT;
    WB = nx(WB);
    return C::G12E;
  }
  // The jump over an embedded part through B141 is made once per preposition; a second round that
  // does not meet a verb or coordinator ends here.
  if (PPCLSW) return C::X_NEXT;
  if (in_sentence(A(WA)[APP])) {
    WB = A(WA)[APP];
    WA = nx(WB);
    if (is_verb(WA)) {
      if (in_sentence(A(WB)[APGV])) A(A(WB)[APGV])[APP] = 0;
      A(WB)[APGV] = 0;
      return C::X_NEXT;
    }
    return C::G12B;
  }
  if (link_right(WA, B141)) {
    WB = link_right(WA, B141);
    PPCLSW = 1;
    return C::G12D;
  }
  WA = nx(WA);
  return C::G12B_TEST;
}

C G12E() {
  if (WB > EOS) return C::X_NEXT;
  if (in_sentence(A(WB)[LMOD])) {
    WA = A(WB)[LMOD];
    if (A(WA)[GGV]) {
      WB = WA;
      return C::G12G;
    }
    WA = nx(WA);
    return is_verb(WA) ? C::G12F : C::G12B_TEST;
  }
  return A(WB)[GGV] ? C::G12G : C::X_NEXT;
}

C G12F() {
  WA = pv(WA);
  // The word before the verb gives the B135 value, and the words to its left are compared with it.
  // The first one that differs marks where the object ends and the subject of the verb begins.
  TC = A(WA)[B135];
  bool found = false;
  for (WP = pv(WA); WP >= WB && in_sentence(WP); WP = pv(WP))
    if (A(WP)[B135] != TC) {
      found = true;
      break;
    }
  // Only WB itself differs, so it is no modifier of the noun: it loses its link and is marked as
  // B12_CPART. If the word after it is a left modifier, that one becomes the noun's MODL instead.
  if (found && WP <= WB) {
    A(WB)[LMOD] = 0;
    A(WA)[MODL] = 0;
    A(WB)[B12] = B12_CPART;
    uint8_t after = nx(WB);
    if (in_sentence(after) && A(after)[LMOD]) A(WA)[MODL] = after;
    return C::X_NEXT;
  }
  if (!found || !has_cn(WP)) {
    if (A(WA)[AD] == 0) return C::X_NEXT;
    // PPSTOPSW makes G11W end once the modifiers have moved, since the coordination must not go
    // through the linking of CW again.
    PPSTOPSW = 1;
    return C::G11;
  }
  clear_link(WB, LMOD);
  if (in_sentence(A(WP)[MODL])) clear_link(A(WP)[MODL], LMOD);
  link(WB, LMOD, WP);
  if (in_sentence(A(WP)[GGV])) cut(WP, GGV, AD);
  return C::X_NEXT;
}

C G12G() {
  uint8_t last = WB;
  WP = WB;
  WalkLimit limit{"pass 1 AD chain"};
  // The last word of the chain is released when a verb follows it. For 6, 7 and 8 linked in a row
  // and a verb at 9, the link between 7 and 8 is cut; 8 can be the subject and 6 and 7 stay
  // together.
  while (in_sentence(A(last)[GGV]) && A(last)[GGV] != last && limit.step()) {
    WP = last;
    last = A(last)[GGV];
  }
  if (last != WP && is_verb(nx(last))) {
    A(WP)[GGV] = 0;
    A(last)[AD] = 0;
  }
  return C::X_NEXT;
}

C G13V() {
  // The test decides whether the objects may end at WA before the verb WB. If so, WA is taken from
  // its preposition for the moment: a noun with an AD chain is split by G11 and one part returned,
  // a single noun is handed back by G14.
  pass1_be_test();
  if (!BETSW) return C::X_NEXT;
  A(WP)[OBJ] = 0;
  A(WA)[B28] = 0;
  if (!is_prep(WP)) return C::X_NEXT;
  if (A(WA)[AD] == 0) return C::G14;
  PPVERBWD = WP;
  PPVERBSW = 1;
  return C::G11;
}

// G13, no noun is pending.
C G13() {
  // 1.
  if (ADJ.sw && close_slot_phrase(ADJ)) return C::G6;
  // 2.
  if (ADV.sw) {
    WA = ADV.wd;
    ADV.sw = 0;
    return C::G12;
  }
  // 3.
  if (PAP.sw && A(PAP.wd)[RMOD] == 0) {
    WA = PAP.wd;
    PAP.sw = 0;
    if (A(WA)[B3] & B3_PRFCT) A(WA)[B12] = B12_CN;
    return C::G12;
  }
  // 4. A list: the preposition shares the list noun with the one before
  // the next comma.
  uint8_t comma = nx(CW);
  // Take a preposition at 3, a comma at 4, a coordinator at 5, a preposition at 6 and a comma at
  // 7. The word before 7 is a preposition, so 3 and 6 both get the list noun as object and are
  // paired through B47 and B48. The noun's back link names only 3. Only the first comma found is
  // tried.
  if (LISTSW && comma < EOS && is_comma(comma) && pos(nx(comma)) == 0x64) {
    for (uint8_t p = nx(nx(comma)); p <= EOS; p = nx(p)) {
      if (!is_comma(p)) continue;
      WB = pv(p);
      if (is_prep(WB) && in_sentence(LISTWD)) {
        A(CW)[OBJ] = LISTWD;
        A(LISTWD)[B28] = CW;
        A(WB)[OBJ] = LISTWD;
        A(CW)[B47] = WB;
        A(WB)[B48] = CW;
        LISTSW = 0;
        return C::X_NEXT;
      }
      break;
    }
  }
  // 5.
  WA = nx(CW);
  if (WA < EOS && A(WA)[B21]) {
    link(CW, OBJ, WA);
    return C::X_NEXT;
  }
  if (WA < EOS && A(WA)[B136] == 3) {
    A(WA)[B34] |= 0x08;
    if (in_sentence(A(WA)[LMOD])) WA = A(WA)[LMOD];
    // A back link the noun already has is kept, so the link may be one-way from the preposition.
    if (A(WA)[B28] == 0) A(WA)[B28] = CW;
    A(CW)[OBJ] = WA;
    return C::X_NEXT;
  }
  // 6.
  if (pos(WA) == 0x64 && bpq(nx(WA)) == 4) return C::X_NEXT;
  // The preposition now waits for a word further left, which C17 or WHERE in D4 gives it.
  take_slot(PRE, CW);
  ADJ.sw = 0;
  return C::X_NEXT;
}

C G14() {
  link(WP, OBJ, WA);
  WA = pv(WP);
  WP = pv(WA);
  // The preposition has its object back; now the two words before it are regrouped. If WA is
  // itself the object of a preposition WB left of the participle WP, that preposition takes the
  // participle as object and the modifier link between WP and WA is removed.
  if (in_sentence(WP) && pos(WP) == 0x4C && in_sentence(WA) && in_sentence(A(WA)[B28])) {
    WB = A(WA)[B28];
    A(WB)[OBJ] = 0;
    A(WA)[B28] = 0;
    if (WB < WP) {
      link(WB, OBJ, WP);
      A(WP)[LMOD] = 0;
      A(WA)[MODL] = 0;
    }
  }
  return C::X_NEXT;
}

// ============================================================================
// Separators
// ============================================================================

C C1() {
  if (CLCOMSW) return C::X_NEXT;
  if (bpq(CW) != 0x33) return C::C6;
  if (pass1::INF.sw) return inf_link();
  if (PRE.sw) {
    WA = CW;
    return C::C17;
  }
  return C::C6;
}

C C2() {
  // The comma that closes the participle or verb clause, seen from the right, only switches the
  // clause off. It neither resets the slots nor counts for the enumeration.
  if (CLCOMSW) {
    CLCOMSW = 0;
    return C::X_NEXT;
  }
  uint8_t before = pv(CW);
  if (in_sentence(before) && (word_begins(before, "I.E") || word_begins(before, "E.G")))
    return C::X_NEXT;
  ENUMSW = 1;
  ENUMWD = CW;
  if (!NSW) return C::C3;
  if (bpq_in(NP, {0x11, 0x12, 0x13})) {
    uint8_t after = nx(chain_end(NP, APP));
    if (after < EOS && is_comma(after) && !bpq_in(nx(after), {0x11, 0x12, 0x13})) return C::C3;
  }
  LISTSW = 1;
  LISTWD = NP;
  return C::C3;
}

C C3() {
  // A separator with bit 0x40 is never flagged as a coordinator; C7 and G12B test the same bit.
  if (!(A(CW)[B40] & 0x40)) A(CW)[B40] |= 0x80;
  return C::C6;
}

C C4() {
  if (word_is(CW, "THAN")) {
    LEXTHANR_PASS1();
    if (pos(CW) == 0x30) return C::DENTRY;
  }
  if (A(CW)[B140] == 7) return C::C7;
  if (NSW) {
    WP = NP;
  } else {
    Slot* slot = nullptr;
    // Without a pending noun the first slot that is on, in this order, supplies the object and is
    // emptied. Slots later in the order keep their words.
    for (Slot* s : {&PRP, &ADJ, &PAP, &ADV})
      if (s->sw) {
        slot = s;
        break;
      }
    if (!slot) return C::C7;
    WP = slot->wd;
    slot->sw = 0;
  }
  link(CW, OBJ, WP);
  if (in_sentence(WP) && is_adj(WP)) A(WP)[B12] = B12_CPART;
  NSW = 0;
  PON.sw = 0;
  return C::X_NEXT;
}

C C5() {
  uint8_t q = bpq(CW);
  if (q == 0x69) return C::X_NEXT;
  if (q == 0x6B) return C::C3;
  if (q != 0x68) return C::C6;
  if (word_is(CW, "SO")) {
    uint8_t orw = pv(CW);
    if (in_sentence(orw) && word_is(orw, "OR") && in_sentence(pv(orw)) && is_number(pv(orw))) {
      CW = orw;  // the walk goes on from the word before OR
      return C::X_NEXT;
    }
    return C::C3;
  }
  return CW == FW ? C::X_NEXT : C::C3;
}

// C6, a pending infinitive across a coordination.
C C6() {
  WB = nx(CW);
  if (!pass1::INF.sw) return C::C6B;
  if (pos_in(CW, {0x64, 0x68})) {
    WB = over_adverbs(WB, +1);
    if (bpq(WB) == 0x48 || pos(WB) == 0xA8) return C::C7;
    // C7 and C8 go on to pass1_reset, which clears INF but not IN2. The copy must be made first,
    // or the infinitive would be lost for a governor on the left of the coordinator.
    take_slot(IN2, pass1::INF.wd);
    return C::C7;
  }
  if (is_comma(CW) && bpq(WB) == 0x48) return C::C9;
  take_slot(IN2, pass1::INF.wd);
  return C::C7;
}

C C6B() {
  if (!is_comma(CW)) return C::C7;
  WB = over_adverbs(WB, +1);
  if (WB <= EOS && (is_adj(WB) || bpq_in(WB, {0x38, 0x4C, 0x04}) || pos(WB) == 0x08))
    return C::C9;
  return C::C7;
}

C C7() {
  if ((A(CW)[B40] & 0x40) || pos(CW) == 0x5C) return C::C8;
  if (pos(pv(CW)) == 0xD0 && !NSW) return C::X_NEXT;
  // An adverb further right than the next word survives the separator. The reset clears only
  // switches, so setting ADV's switch again restores the slot with its old word.
  if (ADV.sw && ADV.wd != nx(CW)) {
    pass1_reset();
    ADV.sw = 1;  // its word kept
    return C::C8B;
  }
  return C::C8;
}

C C8() {
  pass1_reset();
  return C::C8B;
}

C C8B() {
  if (!LISTSW || !is_comma(CW)) return C::X_NEXT;
  WalkLimit limit{"pass 1 list scan"};
  // Looks right of the comma for the next comma of the list, stepping over adverbs and over one
  // prepositional phrase with its embedded part. Only if that comma follows directly is the list
  // closed in C8D.
  for (WB = nx(CW); WB <= EOS && limit.step(); WB = nx(WB)) {
    if (is_prep(WB)) {
      uint8_t obj = in_sentence(A(WB)[OBJ]) ? A(WB)[OBJ] : WB;
      uint8_t after = link_right(obj, B141);
      WB = after ? after : nx(obj);
      return C::C8C;
    }
    if (pos(WB) == 0x5C) return A(WB)[B140] == A(WB)[B136] ? C::X_NEXT : C::C8D;
    if (is_adv(WB)) continue;
    return C::C8C;
  }
  return C::X_NEXT;
}

C C8C() { return is_comma(WB) ? C::C8D : C::X_NEXT; }

C C8D() {
  LISTSW = 0;
  // A noun in front of the comma is a further list member and needs nothing; otherwise the list
  // noun is put aside in NO2.
  if (is_noun(pv(CW))) return C::X_NEXT;
  take_slot(NO2, LISTWD);
  return C::X_NEXT;
}

// C9, a clause of participles or verbs opens after CW.
C C9() {
  if (quest(WB)) return C::C9B;
  WA = pv(CW);
  if (is_adv(WA)) {
    WA = pv(WA);
    return C::C9A;
  }
  if (A(WA)[B106] & 0xC0) {
    for (uint8_t p = pv(WA); in_sentence(p); p = pv(p))
      if (!(A(p)[B106] & 0xC0)) {
        WA = p;
        return C::C9A;
      }
    return C::C7;
  }
  if (is_noun(WA)) {
    uint8_t p = WA;
    // At most three words left of the noun are searched for a preposition, and below at most four
    // for a word of POS 0x5C. A longer distance counts as no clause, and the separator resets the
    // slots as usual.
    for (int i = 0; i < 3; ++i) {
      p = pv(p);
      if (!in_sentence(p)) break;
      if (is_prep(p)) {
        WA = p;
        return C::C9C;
      }
    }
    return C::C7;
  }
  uint8_t p = CW;
  for (int i = 0; i < 4; ++i) {
    p = pv(p);
    if (!in_sentence(p)) break;
    if (pos(p) == 0x5C) return C::C9C;
  }
  return C::C7;
}

C C9A() { return is_comma(WA) ? C::C9B : C::C7; }

C C9C() {
  WA = pv(WA);
  if (!is_comma(WA)) return C::C7;
  WA = pv(WA);
  return pos_in(WA, {0x54, 0x40, 0x08}) ? C::C9B : C::C7;
}

C C9B() {
  CLCOMSW = 1;
  // C3 has flagged the comma as a coordinator on the way here; the flag is withdrawn. This path
  // does not call pass1_reset, so waiting verbs and participles stay available, and only the
  // pending noun moves to NO2.
  A(CW)[B40] &= 0x7F;
  ENUMSW = 0;
  if (NSW) {
    NSW = 0;
    take_slot(NO2, NP);
    return C::X_NEXT;
  }
  if (WB <= EOS && bpq_in(WB, {0x38, 0x4C}) && A(WB)[RMOD]) clear_link(WB, RMOD);
  return C::X_NEXT;
}

C C10() {
  WA = pv(CW);
  WB = nx(CW);
  // Between two numbers the sign works as a coordinator, next to just one it is judged by C5, and
  // otherwise by the bracket rules of C14.
  if (is_number(WA)) return is_number(WB) ? C::C3 : C::C5;
  if (bpq(WA) == 0x11 && bpq(WB) == 0x11) return C::C3;
  return C::C14;
}

C C11() {
  IN2.sw = 0;
  WA = link_left(CW, B142) ? link_left(CW, B142) : pv(CW);
  if (is_noun(WA)) return C::C11N;
  if (is_adj(WA)) return C::C7;
  WA = over_adverbs(WA, -1);
  if (bpq(WA) == 4) return C::C11P;
  if (is_prep(WA)) return C::X_NEXT;
  WP = pv(WA);
  // A verb form of one of these classes in front of a participle turns the decision round: a BPQ
  // 0x4C word then sets BEPASW instead of going to the noun, and a BPQ 0x38 word then resets the
  // slots instead of setting it.
  bool be = in_sentence(WP) && pos_in(WP, {0x40, 0x44, 0x88});
  if (bpq(WA) == 0x4C) return be ? C::C11P : C::C11N;
  if (bpq(WA) == 0x38) return be ? C::C7 : C::C11P;
  return C::C7;
}

C C11N() {
  if (!NSW) return C::C7;
  WB = NP;
  return C::C14B;
}

C C11P() {
  BEPASW = 1;
  return C::X_NEXT;
}

C C12() {
  // The walk runs from right to left, so the first mark met is the closing one and opens the
  // quoted stretch. The second one ends it and restores a noun that was put aside.
  if (!QUOTSW) {
    QUOTSW = 1;
    QUOTWD = CW;
    return C::X_NEXT;
  }
  QUOTSW = 0;
  if (QNOUNSW) {
    NSW = 1;
    NP = NO2.wd;  // the word byte outlives the slot's switch
  }
  return C::X_NEXT;
}

C C13() {
  pass1_reset();
  return C::X_NEXT;
}

// C14, an opening parenthesis (also a date between words, C10).
C C14() {
  if (NSW) {
    WB = NP;
  } else if (ADJ.sw) {
    WB = ADJ.wd;
    if (A(WB)[RMOD]) return C::X_NEXT;
  } else {
    return C::C14X;
  }
  return C::C14B;
}

C C14B() {
  if (pos(nx(WB)) == 0x64) {
    uint8_t m = A(nx(nx(WB)))[LMOD];
    if (!in_sentence(m)) return C::C14X;
    WB = m;
  }
  if (pos(CW) == 0xC0 && A(CW)[B51] == B51_SSU) return C::C5;
  // Closing brackets directly to the left are skipped, so that a second bracket is attached to the
  // same noun as the first.
  for (WA = pv(CW); in_sentence(WA) && pos(WA) == 0xD4; WA = pv(WA)) {
  }
  if (!in_sentence(WA)) return C::C14E;
  if (is_noun(WA) || bpq(WA) == 0x1D) return C::C14C;
  if (is_number(WA))
    return is_noun(pv(WA)) && !is_noun(nx(nx(WB))) ? C::C14C : C::C14E;
  return C::C14E;
}

C C14C() {
  WP = pv(WB);
  if (pos(WP) == 0xC8) WP = pv(WP);
  if (WP > CW && A(WP)[B12] == 0 && !is_comma(WP)) return C::C7;
  return C::C14D;
}

C C14D() {
  uint8_t app = A(WA)[APP];
  // An apposition on the right becomes the second member WP for the loop below; one on the left
  // becomes the new WA, so that the chain is extended from its last word.
  if (in_sentence(app)) {
    if (app > WA)
      WP = app;
    else
      WA = app;
  }
  return C::C14DL;
}

// C14d's loop: the bracketed words become appositions.
C C14DL() {
  if (pos(CW) == 0xC0) {
    A(CW)[B40] |= 0x10;
    return C::C7;
  }
  set_app(WA, WB);
  if (in_sentence(WB)) A(WB)[B34] |= B34_APPOSITION;
  // Inserts the bracket into an existing chain. With the noun at 4, its old apposition at 9 and
  // the bracketed word at 6, the first round links 4 to 6; 9 still names 4 in APGV, so the second
  // round links 6 to 9. Then WB equals WP and the loop ends.
  if (in_sentence(WP) && A(WP)[APGV] == WA && WB != WP) {
    WA = WB;
    WB = WP;
    return C::C14DL;
  }
  return C::C7;
}

C C14E() {
  uint8_t close = nx(WB);
  // A bracket in front of a noun is tied to that noun, unless it already has an AD link: a BPQ
  // 0x13 word as apposition, another noun as AD, and anything else as a left modifier.
  if (pos(close) == 0xD4 && nx(close) <= EOS && bpq(nx(close)) == 0x10) {
    WA = nx(close);
    if (A(WA)[AD]) return C::X_NEXT;
    if (bpq(WB) == 0x13) {
      set_app(WA, WB);
      return C::X_NEXT;
    }
    if (has_cn(WB)) {
      link(WA, AD, WB);
      return C::X_NEXT;
    }
    WP = WA;
    return C::C14F;
  }
  return pos_in(pv(CW), {0x20, 0x38, 0x4C}) ? C::C8 : C::X_NEXT;
}

C C14F() {
  if (!in_sentence(WP) || !in_sentence(WB)) return C::X_NEXT;
  if (A(WP)[MODL] == 0) A(WP)[MODL] = WB;
  A(WB)[LMOD] = WP;
  A(WB)[B12] = B12_CADJ;
  return C::X_NEXT;
}

// C14x: a bracketed run of adjectives or participles.
C C14X() {
  if (pos(CW) == 0xC0) return C::C5;
  WalkLimit limit{"pass 1 bracketed adjectives"};
  // The bracket must hold unlinked adjectives or participles separated by single commas or
  // coordinators; anything else ends the case without a link. A noun after the bracket gets the
  // last of them as modifier, failing that a noun before it gets the first.
  for (WP = nx(CW); limit.step();) {
    if (WP >= EOS || !pos_in(WP, {0x20, 0x38}) || A(WP)[LMOD] || A(WP)[RMOD]) return C::X_NEXT;
    uint8_t after = nx(WP);
    if (pos(after) == 0xD4 && after < EOS) {
      WP = after;
      break;
    }
    if (!pos_in(after, {0x60, 0x64})) return C::X_NEXT;
    WP = nx(after);
  }
  if (pos(WP) != 0xD4) return C::X_NEXT;
  WB = pv(WP);
  WP = nx(WP);
  if (WP <= EOS && has_cn(WP)) {
    WP = chain_end(WP, GGV);
    return C::C14F;
  }
  uint8_t before = pv(CW);
  if (in_sentence(before) && has_cn(before)) link(nx(CW), RMOD, before);
  return C::X_NEXT;
}

C C15() {
  NP = CW;
  A(CW)[B12] |= B12_CN | B12_CSF;
  // NP names the relative in any case, but it counts as pending only with B140 equal to 1 or after
  // a preposition.
  if (A(CW)[B140] == 1 || is_prep(pv(CW))) NSW = 1;
  return C::C16B;
}

C C16() {
  if (NSW) {
    link(CW, LMOD, NP);
    A(CW)[B12] |= B12_CADJ;
  }
  return C::C16B;
}

C C16B() {
  if (A(CW)[B32] == 0 && pos(pv(CW)) != 0x64) {
    RPROSW = 1;
    RPROWP = CW;
  }
  if (PRE.sw) {
    WA = CW;
    return C::C17;
  }
  return C::X_NEXT;
}

// C17, the PRE link: a waiting preposition takes WA.
C C17() {
  // The preposition is read from the slot's word and its switch goes off, so it cannot take a
  // second object. A word of POS 0x5C still has its separator work to do and goes on to C6.
  WB = PRE.wd;
  PRE.sw = 0;
  link(WB, OBJ, WA);
  return pos(CW) == 0x5C ? C::C6 : C::X_NEXT;
}

// ============================================================================
// Numbers, dates, TO, signs, symbols
// ============================================================================

// A date word (POS 0x2C).
C U2C() {
  LEXDATER();
  // The date routine may have linked the word already. A B104 or APGV value shows this, and the
  // number rules must not link it again.
  if (A(CW)[B104] || A(CW)[APGV]) return C::X_NEXT;
  WA = pv(CW);
  WB = nx(CW);
  return C::U14;
}

C U1() {
  LEXDATER();
  if (A(CW)[B104] || A(CW)[APGV]) return C::X_NEXT;
  if (A(CW)[LMOD]) return C::X_A25;
  if (bpq(CW) == 0x1F) return C::X_N4;
  WA = pv(CW);
  WB = nx(CW);
  if (bpq_in(CW, {0x1D, 0xA0})) return C::X_N1;
  return C::U2;
}

C U2() {
  if (bpq(CW) != 0x1C) return C::U4;
  bool quan = (A(WB)[B11] & B11_QUAN) != 0;
  if (pos_in(WA, {0x3C, 0x28})) {
    if (quan) return C::U3;
    if (!is_adj(WB)) return C::X_N1;
    A(CW)[B12] |= B12_CADV;
    link(CW, LMOD, WB);
    return C::X_NEXT;
  }
  if (pos_in(WB, {0x3C, 0x28})) return C::X_N1;
  return quan ? C::U3 : C::U6;
}

C U3() {
  WA = WB;
  return C::X_A20;
}

C U4() {
  if (bpq(CW) != 0xA1) return C::U5;
  // With a plural noun pending the word is recoded as a number, with both number bits of B4 set,
  // and goes on as a modifier of that noun.
  if (NSW && plural(NP)) {
    if (CW == FW && (A(WB)[B105] & B105_CAPITAL)) return C::X_NEXT;
    A(CW)[BPQ] = 0x1A;
    A(CW)[B4] = 3;
    return C::U6;
  }
  return CW == FW ? C::X_NEXT : C::X_N1;
}

C U5() {
  uint8_t q = bpq(CW);
  if (q == 0x1B && (A(CW)[B4] & B4_NUMBER) == B4_NUMBER && in_sentence(WA) &&
      (bpq(WA) == 0x3E || is_number(WA)))
    return C::U5L;
  if (q == 0x17 && A(CW)[B91] == 0xFF) A(CW)[B4] = 2;
  return C::U6;
}

// U5's loop over a run of numbers before a noun.
C U5L() {
  // Each round links the number on the left to CW and makes CW the pending noun with the end of
  // the right-hand noun chain in AD. WA then steps left as long as numbers follow.
  link(WA, LMOD, CW);
  if (!(Tst_cat(CW, cat::STRGEN) && in_sentence(WB) && is_noun(WB)))
    return word_begins(WA, "$") ? C::X_N5 : C::U6;
  A(CW)[B12] |= B12_CN;
  WB = chain_end(WB, GGV);
  link(CW, AD, WB);
  NP = CW;
  WA = pv(WA);
  return in_sentence(WA) && is_number(WA) ? C::U5L : C::X_NEXT;
}

C U6() {
  if (pos(WB) == 0xEC) return NSW ? C::X_NEXT : C::X_N5;
  return C::U7;
}

C U7() {
  if (!bpq_in(CW, {0x1E, 0x14})) return C::U8;
  if (word_begins(CW, "0") || word_begins(CW, ".")) A(CW)[B4] |= 0x01;
  uint8_t before = pv(CW);
  // A number at the start followed by a point or a closing bracket is an item label. It gets no
  // link, and the slots are cleared so that nothing on its right attaches to it.
  if (CW == FW || pos_in(before, {0xE4, 0xC4})) {
    if (word_ends(CW, ".")) {
      pass1_reset();
      return C::X_NEXT;
    }
    uint8_t after = nx(WB);
    if (pos(WB) == 0xD4 && after <= EOS && (is_noun(after) || pos(after) == 0xE4) &&
        (A(WB)[B105] & B105_AC)) {
      pass1_reset();
      return C::X_NEXT;
    }
  }
  return C::U8;
}

C U8() {
  WA = pv(CW);
  if (bpq(CW) == 0x14) return C::U9;
  if (NSW) return C::U14;
  if (!in_sentence(WA) || !is_noun(WA)) return C::U10;
  if (pos_in(WB, {0x64, 0x60})) return is_noun(nx(WB)) ? C::U16 : C::U10;
  // ONE before a verb in a sentence that opens with a preposition: a comma between that opening
  // and the noun, with no B51_SSU word before it, makes ONE an apposition; without the comma it is
  // a noun by itself.
  if (word_is(CW, "ONE") && is_verb(WB) && is_prep(FW)) {
    for (uint8_t p = nx(FW); p < WA; p = nx(p)) {
      if (A(p)[B51] == B51_SSU) break;
      if (is_comma(p)) return C::U12;
    }
    return C::U13;
  }
  return C::U12;
}

C U9() {
  uint8_t before = pv(CW);
  if (CW != FW && !word_begins(before, "$$")) return C::U11;
  uint8_t after = nx(CW);
  if (after >= EOS || word_begins(after, "$$") || (A(after)[B105] & B105_AC)) return C::X_NEXT;
  return bpq(CW) == 0x14 ? C::X_N4 : C::X_A1;
}

C U10() {
  return bpq_in(CW, {0x16, 0x18, 0x1A, 0x1C, 0x1E, 0x1F}) ? C::U9 : C::X_A1;
}

C U11() {
  if (bpq(CW) == 0x14) return C::X_N4;
  return in_sentence(WA) && is_noun(WA) ? C::U12 : C::X_A1;
}

// U12, an apposition to the noun before.
C U12() {
  if (!in_sentence(WA)) return C::X_NEXT;
  set_app(WA, CW);
  A(CW)[B34] |= B34_APPOSITION;
  A(CW)[B12] |= B12_CN;
  uint8_t before = pv(CW);
  if (in_sentence(before) && is_comma(before)) {
    // Bit 0x10 marks the comma as part of the apposition. CW moves onto it, so C2 never sees it
    // and cannot reset the slots or open a list there.
    A(before)[B40] |= 0x10;
    CW = before;  // the walk goes on from the comma without dispatching it
  }
  return C::X_NEXT;
}

C U13() {
  A(CW)[B12] |= B12_CN;
  return C::X_NEXT;
}

C U14() {
  if (!in_sentence(WA) || !is_noun(WA)) return C::X_A1;
  if (word_is(WA, "X") && is_number(pv(WA))) {
    A(WA)[POS] = 0xEC;
    A(WA)[BPQ] = 0xEC;
    return C::X_A33;
  }
  return C::U15;
}

C U15() {
  if ((Tst_cat(WB, cat::MU) || (A(WB)[B11] & B11_QUAN)) && A(WB)[APP] == 0) return C::X_A1;
  if (bpq(WB) != 0xA2) {
    if (A(WB)[B132] & B132_TP) return C::X_A1;
    if (word_is(WB, "TIMES")) return C::X_A1;
  }
  if (bpq(WA) == 0x13 || pos(WB) == 0xC8 || !NSW) return C::U12;
  WB = NP;
  // Any number but one gets the plural bit, then the bits of number and noun are compared. A
  // number with just 0x02 before a noun with just 0x01 gives 0, so it cannot count that noun and
  // becomes an apposition to the word on its left.
  if (!word_is(CW, "1") && !word_is(CW, "ONE")) A(CW)[B4] |= 0x02;
  if ((A(CW)[B4] & A(WB)[B4] & 0x0F) == 0) return C::U12;
  if (plural(WA) || !(A(WA)[B11] & B11_CT) || pos(CW) == 0x2C) return C::X_A1;
  return C::U16;
}

C U16() {
  // Looks left for a verb that can take two objects, up to a preposition or a B51_SSU word. If one
  // is found, the number starts a noun phrase of its own, since the noun before it may be the
  // other object.
  for (uint8_t p = pv(WA); in_sentence(p); p = pv(p)) {
    if (is_prep(p) || A(p)[B51] == B51_SSU) break;
    if (A(p)[B7] & (B7_GOO | B7_IOBJ)) return C::X_A1;
  }
  uint8_t after = nx(CW);
  if (after >= WB) return C::U12;
  if (A(after)[B11] & B11_QUAN) return C::X_A1;
  A(CW)[B12] |= B12_CN;
  return C::U12;
}

// U17, TO: folded into what it marks unless it is of BPQ 0x6A.
C U17() {
  if (bpq(CW) != 0x6A) A(CW)[B50] |= B50_FOLDED;
  return C::X_NEXT;
}

// E1, a sign between words (3 X 4).
C E1() {
  if (bpq(CW) == 0x0C) return C::X_N1;
  WA = pv(CW);
  WB = nx(CW);
  // Words of the same POS on both sides make the sign a coordinator between equals. The slots are
  // cleared, as with other coordinators.
  if (pos(WA) == pos(WB)) {
    A(CW)[B40] |= 0x80;
    pass1_reset();
    return C::X_NEXT;
  }
  if (!is_number(WB)) {
    pass1_reset();
    return C::X_NEXT;
  }
  if (!is_noun(WA)) return C::X_NEXT;
  if (!(pos(pv(WA)) == 0xC8 && pos(nx(WB)) == 0xC8)) {
    pass1_reset();
    return C::X_NEXT;
  }
  // The number may already be an apposition to another word; that link is cut before the sign
  // takes the number as its object.
  if (in_sentence(A(WB)[APGV])) cut(WB, APGV, APP);
  link(CW, OBJ, WB);
  if (QNOUNSW) {
    NSW = 1;
    NP = NO2.wd;
  }
  return C::X_NEXT;
}

// F1, a symbol between words.
C F1() {
  WB = pv(CW);
  WA = nx(CW);
  if (bpq(WA) == 0x13)
    return bpq(WB) == 0x13 && !(A(WB)[B11] & B11_QUAN) ? C::C3 : C::F2;
  return C::F1B;
}

C F1B() {
  if (!is_number(WA)) return C::F1C;
  uint8_t m = A(WA)[LMOD];
  if (!in_sentence(m)) return bpq(WA) == 0x1D && bpq(WB) == 0x1D ? C::C3 : C::F2;
  // The number leaves its head m and becomes the head's apposition instead. Otherwise WA moves to
  // m, so that the whole phrase on the right is joined and not just its number.
  if (bpq(WB) == 0x13 && (A(WB)[B101] == 0xD5 || pos(pv(WB)) == 0x3C)) {
    A(WA)[LMOD] = 0;
    A(m)[MODL] = 0;
    set_app(m, WA);
  } else {
    WA = m;
  }
  return C::F2;
}

C F1C() {
  if (is_number(WB)) return C::F2;
  if (Tst_cat(pv(WB), cat::STRAPR) || Tst_cat(pv(WB), cat::RELPRO)) {
    if (in_sentence(A(WA)[GGV])) WA = A(WA)[GGV];
    return C::F2;
  }
  if (NSW && Tst_cat(NP, cat::RELPRO)) {
    WA = pv(NP);
    return WA > CW ? C::F2 : C::C3;
  }
  if (plural(WA)) return C::C3;
  if (A(WB)[B11] & B11_QUAN) return C::F3;
  if (A(WA)[GGV]) return C::C3;
  if (!singular(WB)) return C::F2;
  return C::C3;
}

C F2() { return pos_in(WB, {0x38, 0x20}) ? C::C3 : C::F3; }

C F3() {
  if (!in_sentence(WB)) return C::X_NEXT;
  // CW moves to the word left of the symbol, which is made a noun and goes on at N16. The walk
  // continues from there and does not dispatch that word on its own.
  CW = WB;
  A(CW)[B12] |= B12_CN;
  return C::X_N16;
}

// ============================================================================
// The procedure
// ============================================================================

STEP_DISPATCH(Cs, CS_STEPS)

// Without label_name: its budget trace gives the label's number, as it always has.
const StepProc<Cs> cases_proc{"PASS1 CASES", run_step, [](Cs l) { return l >= Cs::X_NEXT; },
                              Cs::X_NEXT, label_name};

// Runs the cases from first; the walk's label for the exit reached.
Label run_cases(Cs first) {
  // Default covers X_NEXT, the exit most cases take; the other exits hand over to the noun-phrase
  // cases with CW, WA and WB as the last step left them.
  switch (run_steps(cases_proc, first)) {
    case C::X_CLOSE_NEXT: return Label::CLOSE_NEXT;
    case C::X_A1: return Label::A1;
    case C::X_A20: return Label::A20;
    case C::X_A25: return Label::A25;
    case C::X_A33: return Label::A33;
    case C::X_N1: return Label::N1;
    case C::X_N4: return Label::N4;
    case C::X_N5: return Label::N5;
    case C::X_N16: return Label::N16;
    default: return Label::NEXT;
  }
}

}  // namespace

Label ADVERB() { return run_cases(C::DENTRY); }
Label PREPOSITION() { return run_cases(C::G1); }

// POS alone picks the entry step, and BPQ is looked at only inside the steps. A POS without an
// entry here leaves the word unlinked and the walk goes on.
Label SEPARATOR() {
  switch (pos(CW)) {
    case 0x5C: return run_cases(C::C1);
    case 0x60: return run_cases(C::C2);
    case 0x64: return run_cases(C::C3);
    case 0x68: return run_cases(C::C5);
    case 0x6C: return run_cases(C::C4);
    case 0x7C: return run_cases(C::C15);
    case 0x80: return run_cases(C::C16);
    case 0xC0: return run_cases(C::C10);
    case 0xC4: return run_cases(C::C11);
    case 0xC8: return run_cases(C::C12);
    case 0xD0: return run_cases(C::C14);
    case 0xE4: return run_cases(C::C13);
    default: return Label::NEXT;
  }
}

Label NUMBER() {
  switch (pos(CW)) {
    case 0x2C: return run_cases(C::U2C);
    case POS_NUM: return run_cases(C::U1);
    case 0xA8: return run_cases(C::U17);
    case 0xEC: return run_cases(C::E1);
    case 0xF4: return run_cases(C::F1);
    default: return Label::NEXT;
  }
}

}  // namespace pass1
