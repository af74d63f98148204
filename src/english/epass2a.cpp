// Pass 2a: the conjuncts of a coordination that are not nominal. epass2
// calls it with CW the coordinator, WA the right conjunct and WB the left
// candidate; it links adverbs (P1 to P19, P30 to P38), prepositions (P20 to
// P29), finite verbs and modals (V1 to V6), infinitives (V20 to V27), -ING
// forms (V30 to V49) and past participles (V50 to V62) as conjuncts
// (B47/B48), copies the left verb's form bytes to the right one, and shares
// objects, predicates, infinitives and adverbs. It answers epass2 through
// CONT2SW (carry on with the nominal analysis) and the ADJ slot switch of
// pass 1 (link the pair as adjectives).
//
// Not in this unit: the walk, the noun and adjective conjuncts (epass2) and
// the left-conjunct search for nouns (epass2b).
#include <cstdint>

#include "dictionary/sget.h"
#include "english/epass1.h"
#include "english/epass2_int.h"
#include "english/pass1_words.h"
#include "globals.h"
#include "sem_codes.h"
#include "steps.h"
#include "types.h"

namespace pass2 {

PASS2A_SWITCHES(SWITCH_DEFINE)

void reset_state_2a() { PASS2A_SWITCHES(SWITCH_CLEAR) }

namespace {

using pass1::bpq;
using pass1::bpq_in;
using pass1::clause_mark;
using pass1::has_cn;
using pass1::in;
using pass1::nx;
using pass1::pos;
using pass1::pos_in;
using pass1::pv;

// ---- word tests and link helpers -------------------------------------------

// A word pointer or link byte that names a word (0 and 255 name none).
bool named(unsigned w) { return w != 0 && w != NO_WORD; }
uint8_t use(unsigned w) { return A(w)[B12]; }
bool has_cadj(unsigned w) { return (use(w) & B12_CADJ) != 0; }
bool has_cvb(unsigned w) { return (use(w) & B12_CVB) != 0; }
bool has_cadv(unsigned w) { return (use(w) & B12_CADV) != 0; }
// "A verb" of the walks of this pass: a word of verb use (B12 0x10), as
// in the rest of pass 2, not only a finite verb or modal by its class: HE
// NEED AND CAN GO finds NEED, a finite verb of BPQ 0x08, for V6.
bool verb(unsigned w) { return has_cvb(w); }
bool has_cpart(unsigned w) { return (use(w) & B12_CPART) != 0; }
bool noun_or_adj_use(unsigned w) { return (use(w) & (B12_CN | B12_CADJ)) != 0; }
bool is_adverb(unsigned w) { return pos_in(w, {0x30, 0x34}); }
bool is_prep(unsigned w) { return pos(w) == 0x50; }
bool is_comma(unsigned w) { return pos(w) == 0x60; }
bool clause_end(unsigned w) { return A(w)[B51] == B51_SSU; }
bool same_text(unsigned a, unsigned b) { return word_text(a) == word_text(b); }

// One step right, never past the end pseudo-word.
uint8_t fwd(unsigned w) { return static_cast<uint8_t>(w <= EOS ? w + 1 : EOS + 1u); }
// One step of a left walk by skip links: over an embedded part to the word
// before it, else to the previous word.
uint8_t step_left(unsigned w) { return pass1::step_left_over_parts(w); }

// Link x -> y as conjuncts: x.B47 := y, y.B48 := x.
void conj_link(unsigned x, unsigned y) {
  if (!named(x) || !named(y)) return;
  A(x)[B47] = static_cast<uint8_t>(y);
  A(y)[B48] = static_cast<uint8_t>(x);
}
// A link pair whose back byte is not n + 10: x.fwd := y, y.back := x.
void set_pair(unsigned x, unsigned fwd_byte, unsigned y, unsigned back_byte) {
  if (!named(x) || !named(y)) return;
  A(x)[fwd_byte] = static_cast<uint8_t>(y);
  A(y)[back_byte] = static_cast<uint8_t>(x);
}
// Linking verb v takes p as its predicate noun or adjective.
void set_prdnadj(unsigned v, unsigned p) { set_pair(v, PRDNADJ, p, LINKGVR); }
// Preposition prep is attached to word w.
void set_pcomp(unsigned w, unsigned prep) { set_pair(w, PCOMP, prep, PGV); }
// set_link, only when both words are named.
void link_if(unsigned w, unsigned n, unsigned target) {
  if (named(w) && named(target)) set_link(w, n, target);
}

// Runs f on first and each following conjunct of its B47 chain.
template <typename F>
void each_conjunct(unsigned first, F f) {
  WalkLimit limit{"pass2a conjuncts"};
  for (unsigned x = first; named(x) && limit.step();) {
    f(static_cast<uint8_t>(x));
    const unsigned next = A(x)[B47];
    if (next == x) break;
    x = next;
  }
}
// The last conjunct of the chain from first.
uint8_t last_conjunct(unsigned first) {
  uint8_t last = static_cast<uint8_t>(first);
  each_conjunct(first, [&](uint8_t x) { last = x; });
  return last;
}
// The end of w's GGV chain (B30).
uint8_t ggv_end(unsigned w) {
  WalkLimit limit{"pass2a GGV chain"};
  while (named(A(w)[GGV]) && A(w)[GGV] != w && limit.step()) w = A(w)[GGV];
  return static_cast<uint8_t>(w);
}

void copy_b165_to(unsigned x) {
  if (A(WB)[B165] & 0x0C) A(x)[B165] = A(WB)[B165];
}

// ---- the six sharing routines ----------------------------------------------

// WB -> WA; the left verb WC loses its adverb; WB takes WA's left modifier,
// or else becomes the adverb of WP.
void pass2a_link_conj() {
  conj_link(WB, WA);
  if (named(WC)) A(WC)[VERBADV] = 0;
  if (const uint8_t m = A(WA)[LMOD]) {
    link_if(WB, LMOD, m);
    A(WB)[ADVVERB] = 0;
  } else {
    A(WB)[ADVVERB] = WP;
    if (named(WP)) A(WP)[VERBADV] = WB;
  }
}

void pass2a_copy_b165() { copy_b165_to(WA); }

// Every word between WB and CW (over embedded parts) is a comma, or an
// adverb with SETADV or the text ON or OFF.
bool only_commas_and_particles_between() {
  for (unsigned p = step_left(CW); p > WB && p >= FW; p = step_left(p)) {
    if (is_comma(p)) continue;
    if (pos(p) == 0x30 && ((A(p)[B54] & B54_SETADV) || word_is(p, "ON") || word_is(p, "OFF"))) continue;
    return false;
  }
  return true;
}

// The object of WA (or of the infinitive chain under it) becomes WB's too;
// without one, WA's predicate becomes WB's when WB is a linking verb.
void pass2a_share_prdnadj() {
  unsigned x = WA;
  WalkLimit limit{"pass2a infinitive chain"};
  while (!A(x)[OBJ] && (A(x)[B6] & B6_GI) && named(A(x)[INF]) && A(x)[INF] != x && limit.step())
    x = A(x)[INF];
  if (A(x)[OBJ]) {
    WP = A(x)[OBJ];
    if (A(WB)[OBJ]) return;
    if (!only_commas_and_particles_between()) return;
    if ((A(WB)[B6] & B6_AINT) || (A(WB)[B3] & B3_PSV)) return;
    if (!(A(WB)[B6] & 0x0C) && A(WP)[B11] && (A(WB)[B133] & 0x18)) {
      const uint8_t wanted = (A(WB)[B133] & B133_ABSOB) ? B11_ABS : B11_CON;
      if (!(A(WP)[B11] & wanted)) return;
    }
    if (A(WA)[B47] && WP < A(WA)[B47] && pos(CW) != 0x64) return;
    link_if(WB, OBJ, WP);
    return;
  }
  const uint8_t pred = A(WA)[PRDNADJ];
  if (named(pred) && (A(WB)[B7] & B7_LINK) && !A(WB)[PRDNADJ]) set_prdnadj(WB, pred);
}

// The adverb of WA or of WB is shared with the other conjunct; a NOT of WB
// goes to WA and the conjuncts after it. WA is kept.
void pass2a_share_advverb() {
  const uint8_t keep = WA;
  // The last sentence of step 1: the adverb WP of WA modifies WB too.
  auto adverb_to_wb = [] {
    if (pv(CW) == WB && named(WP)) {
      A(WP)[ADVVERB] = WB;
      if (!A(WB)[VERBADV]) A(WB)[VERBADV] = WP;
    }
  };
  bool step3 = false;
  if (A(WA)[VERBADV]) {
    // 1.
    WP = A(WA)[VERBADV];
    if (bpq(WP) == 0x31 && (has_cvb(WA) || pass1::is_verb(WA))) A(WP)[B50] |= B50_FOLDED;
    bool step4 = false;
    if (WP <= WA) {
      if (!A(WA)[B47] || A(WP)[ADVVERB] == WA) {
        step4 = true;
      } else {
        const uint8_t old = A(WP)[ADVVERB];
        A(WP)[ADVVERB] = 0;
        if (named(old)) A(old)[VERBADV] = 0;
      }
    }
    if (!step4) {
      if (A(WB)[VERBADV])
        step3 = true;
      else
        adverb_to_wb();
    }
  } else if (A(WB)[VERBADV]) {
    // 2.
    step3 = true;
  }
  if (step3) {
    // 3.
    if (pos(CW) == 0x6C) {
      if (A(WA)[VERBADV]) {
        WP = A(WA)[VERBADV];
        adverb_to_wb();
      }
    } else if (pos(WB) == 0x08) {
      WC = A(WB)[VERBADV];
      if (named(A(WB)[INF])) {
        WA = A(WB)[INF];
        A(WB)[VERBADV] = 0;
        A(WC)[ADVVERB] = WA;
        A(WA)[VERBADV] = WC;
      }
    } else if (!is_comma(pv(CW)) && !(A(WB)[VERBADV] > WB)) {
      WC = A(WB)[VERBADV];
      bool share = true;
      if (A(WC)[B138] & (B138_MA | B138_DEG)) {
        const bool same_object = A(WB)[OBJ] != 0 && A(WB)[OBJ] == A(WA)[OBJ];
        share = same_object || (!A(WB)[OBJ] && !pos_in(nx(WB), {0x50, 0x30}));
      }
      if (share)
        each_conjunct(WA, [](uint8_t x) {
          A(WC)[ADVVERB] = x;
          A(x)[VERBADV] = WC;
        });
    }
  }
  WA = keep;
  // 4. NEG.
  if ((A(WB)[B50] & B50_NEG) && !pos_in(nx(CW), {0x08, 0x40, 0x54})) {
    bool share = false;
    if (pos(CW) == 0x64) {
      share = !is_comma(pv(CW));
    } else if (is_comma(CW)) {
      const uint8_t v = A(WA)[VERBADV];
      share = !v || v > WA || v <= CW;
    }
    if (share) each_conjunct(WA, [](uint8_t x) { A(x)[B50] |= B50_NEG; });
  }
}

// WA's infinitive WP becomes WB's too.
void pass2a_share_inf() {
  if (!A(WA)[INF]) return;
  WP = A(WA)[INF];
  if (pv(CW) != WB || bpq(WB) != bpq(WA)) return;
  const bool fits = bpq(WP) == 0x48 ? (!(A(WA)[B6] & 0xC0) || (A(WB)[B6] & 0xC0)) : (A(WB)[B6] & 0x20) != 0;
  if (fits) link_if(WB, INF, WP);
}

// The three sharings above (not for a noun WB, nor after a list comma), then
// WA and its following conjuncts take WB's word function and the first of
// its governing links. Keeps WA, WB and WC.
void pass2a_copy_links() {
  const uint8_t a = WA, b = WB, c = WC;
  if (!(pos(WB) == 0x10 || (is_comma(pv(CW)) && !is_comma(pv(WB))))) {
    pass2a_share_prdnadj();
    pass2a_share_advverb();
    pass2a_share_inf();
  }
  WA = a;
  WB = b;
  WC = c;
  each_conjunct(WA, [](uint8_t x) {
    A(x)[B12] = A(WB)[B12];
    if (const uint8_t r = A(WB)[RMOD]) {
      link_if(x, RMOD, r);
    } else if (const uint8_t g = A(WB)[B28]) {
      link_if(g, OBJ, x);
    } else if (const uint8_t v = A(WB)[LINKGVR]) {
      set_prdnadj(v, x);
    } else if (const uint8_t g2 = A(WB)[B29]) {
      link_if(g2, OBJ2, x);
    } else if (const uint8_t i = A(WB)[INFGV]) {
      link_if(i, INF, x);
    }
  });
  WA = a;
  WB = b;
  WC = c;
}

// ---- the steps -------------------------------------------------------------

// Every label that runs a step, in the order of the steps; RET_DROP gives
// the coordinator up (B40 bit 0x80 cleared) before the return.
#define PASS2A_STEPS(X)                                                                          \
  X(ENTRY) X(P1) X(P2) X(P3) X(P5) X(P6) X(P7) X(P10) X(P11) X(P13) X(P14) X(P17) X(P18) X(P19)   \
  X(P31) X(P31B) X(P30) X(P33) X(P34) X(P36) X(P37) X(P20) X(P21) X(P22) X(P24) X(P24B) X(P26)    \
  X(P28) X(P29) X(P25) X(P25B) X(P27) X(P27B) X(V1) X(V2) X(V3) X(V4) X(V5) X(V6) X(V20) X(V22)   \
  X(V22W) X(V23) X(V23B) X(V24) X(V25) X(V26) X(V27) X(V30) X(V31) X(V33) X(V34) X(V36) X(V37)   \
  X(V38) X(V39) X(V45) X(V40) X(V40W) X(V41) X(V42) X(V42C) X(V42D) X(V46) X(V47) X(V48) X(V49)  \
  X(V50) X(V50W) X(V51) X(V52) X(V53) X(V53C) X(V54) X(V55) X(V56) X(V57) X(V58) X(V60) X(V61)   \
  X(V62) X(RET_DROP)

// RET: back to epass2.
#define PASS2A_EXITS(X) X(RET)

STEP_LABELS(L, PASS2A_STEPS, PASS2A_EXITS)

// ---- entry --------------------------------------------------------------------

L ENTRY() {
  pass1::ENUMSW = 0;
  INFCANDSW = 0;
  if (VERBLINKSW) return A(WA)[OBJ] ? L::V60 : L::V61;
  if (INGSW) return L::V31;
  return L::P1;
}

// ---- adverbs -----------------------------------------------------------------

L P1() {
  if (pos(WA) == 0x30) return L::P3;
  if (pos(WA) != 0x34) return L::P20;
  if (A(WA)[LMOD] || A(WA)[ADVVERB]) return L::P3;
  WA = fwd(WA);
  if (is_adverb(WA)) return L::P1;
  if (!noun_or_adj_use(WA) || bpq_in(WA, {0x38, 0x4C})) return L::V1;
  return L::P2;
}

L P2() {
  if (is_adverb(WA)) return L::P1;
  CONT2SW = 1;
  return L::RET;
}

L P3() {
  if (is_adverb(WB)) return L::P10;
  if (A(WA)[LMOD] > WA) {
    WA = A(WA)[LMOD];
    if (pos(WB) == 0x10) {
      // Further left modifiers to the right, and the head noun's GGV chain.
      while (A(WA)[LMOD] > WA) WA = A(WA)[LMOD];
      if (has_cn(WA)) WA = ggv_end(WA);
    }
    return L::P2;
  }
  return L::P5;
}

L P5() {
  if (bpq(WA) == 0x32 && pos(WA) == 0x24) return L::P2;
  if (A(WA)[ADVVERB] > WA) {
    WA = A(WA)[ADVVERB];
    return L::P7;
  }
  WA = fwd(WA);
  if (has_cadv(WA)) return L::P1;
  if (WA < EOS) return L::P7;
  return L::P6;
}

// WA at the sentence's end: an adverb after a prepositional phrase.
L P6() {
  WA = pv(WA);
  if (!A(WB)[B28]) return L::RET;
  WB = A(WB)[B28];
  if (!pos_in(WB, {0x50, 0x6C})) return L::RET;
  conj_link(WB, WA);
  bool found = false;
  for (WC = WB; WC > FW;) {
    --WC;
    if (use(WC) & 0xB0) {
      found = true;
      break;
    }
  }
  if (!found) return L::RET;
  WP = A(WA)[ADVVERB];
  if (!WP || Tst_cat(WC, cat::PRGEN)) {
    if (WP) A(WP)[VERBADV] = 0;
    set_pcomp(WC, WB);
    set_pair(WA, ADVVERB, WC, VERBADV);
  } else {
    set_pcomp(WP, WB);
  }
  return L::RET;
}

L P7() {
  WalkLimit limit{"pass2a previous conjuncts"};
  while (A(WA)[B48] > CW && A(WA)[B48] != WA && limit.step()) WA = A(WA)[B48];
  if (noun_or_adj_use(WA)) return L::P2;
  if (A(WA)[INFGV] > CW) {
    WA = A(WA)[INFGV];
    return L::V1;
  }
  if (is_prep(WA)) return L::P20;
  if (has_cadv(WA)) return L::P1;
  return L::V1;
}

// Both conjuncts adverbs.
L P10() {
  if (!A(WB)[ADVVERB]) return L::P30;
  WC = A(WB)[ADVVERB];
  if (A(WA)[ADVVERB] > WA) {
    WP = A(WA)[ADVVERB];
    return L::P11;
  }
  if (!A(WA)[LMOD]) return L::P31;
  WP = A(WA)[LMOD];
  if (A(WP)[ADVVERB] > WP) {
    WP = A(WP)[ADVVERB];
    return L::P11;
  }
  if (pos(WP) != 0x30) return L::P33;
  if (same_text(WB, WA)) {
    if (bpq(WA) == 0x32) return L::P14;
    if (word_is(WA, "LESS")) return L::P33;
  }
  WA = WP;
  return L::P10;
}

// WC the left adverb's verb, WP the right one's.
L P11() {
  if (A(WP)[RMOD]) return L::P19;
  if (bpq(WC) != bpq(WP)) return L::P13;
  if (A(WP)[INFGV] == WC) return L::P19;
  WA = WP;
  WB = WC;
  return L::V1;
}

L P14() {
  A(WA)[B50] &= 0xFE;
  A(WP)[B4] &= 0xF7;
  A(WP)[BPQ] = 0x30;
  return L::P33;
}

// The adverbs' verbs differ in BPQ: the left verb WC is an auxiliary of WP.
L P13() {
  if (noun_or_adj_use(WP)) return L::P33;
  const uint8_t q = bpq(WC);
  if (q >= 0x08 && q <= 0x0B) {
    A(WC)[B12] &= 0xEF;
    A(WC)[POS] = 0x08;
    if (q == 0x08) {
      link_if(WC, INF, WP);
      pass2a_link_conj();
      return L::RET;
    }
    A(WP)[POS] = pos(WP) == 0x44 ? 0x40 : 0x04;
    if (q == 0x09) {
      A(WP)[B3] |= B3_FUT;
    } else if (q == 0x0A) {
      A(WP)[B3] |= B3_PA;
      A(WP)[B50] |= B50_CONDL;
      pass2a_link_conj();
    } else if (!(A(WC)[B50] & B50_NEG)) {
      A(WP)[B3] |= 0x02;
    }
    return L::P17;
  }
  if (bpq_in(WP, {0x4C, 0x38})) {
    switch (pos(WC)) {
      case 0x40:
        A(WP)[B3] |= bpq(WP) == 0x4C ? B3_PROG : B3_PSV;
        A(WP)[POS] = 0x04;
        return L::P17;
      case 0x54:
        A(WP)[B3] |= B3_PRFCT;
        A(WP)[POS] = 0x04;
        return L::P17;
      case 0x44:
      case 0x84:
      case 0x88:
        // The participle is passive, as after the finite BE.
        A(WP)[B3] |= pos(WP) == 0x4C ? B3_PROG : B3_PSV;
        if (pos(WC) == 0x44) {
          A(WP)[POS] = 0x48;
          A(WP)[B12] &= 0xDF;
        } else {
          A(WP)[POS] = 0x4C;
        }
        return L::P18;
      case 0x58:
      case 0x8C:
        A(WP)[B3] |= B3_PRFCT;
        if (pos(WC) == 0x58) {
          A(WP)[POS] = word_is(WP, "BEEN") ? 0x44 : 0x48;
          A(WP)[B12] &= 0xDF;
        } else {
          A(WP)[POS] = 0x4C;
        }
        return L::P18;
      default:
        return L::RET;
    }
  }
  if (A(WP)[INFGV] != WC) {
    WA = WP;
    WB = WC;
    return L::V1;
  }
  return L::P19;
}

// The auxiliary WC is folded into WP, which takes its form bytes.
L P17() {
  A(WP)[B12] = B12_CVB;
  A(WP)[B50] |= A(WC)[B50];
  A(WP)[B2] = A(WC)[B2];
  A(WP)[B3] |= A(WC)[B3];
  A(WP)[B4] = A(WC)[B4];
  A(WC)[B12] = 0;
  A(WC)[B50] |= B50_FOLDED;
  pass2a_link_conj();
  return L::RET;
}

L P18() {
  A(WC)[B50] |= B50_FOLDED;
  A(WC)[B12] = 0;
  pass2a_link_conj();
  return L::RET;
}

L P19() {
  A(WA)[ADVVERB] = 0;
  if (named(WP)) A(WP)[VERBADV] = 0;
  return L::P31;
}

L P31() {
  conj_link(WB, WA);
  return L::P31B;
}

// WA and the conjuncts after it become adverbs of the left verb WC.
L P31B() {
  each_conjunct(WA, [](uint8_t x) {
    if (named(WC)) {
      A(WC)[VERBADV] = x;
      A(x)[ADVVERB] = WC;
    }
    copy_b165_to(x);
  });
  return L::RET;
}

// WB an adverb without a verb.
L P30() {
  if (A(WA)[ADVVERB]) {
    WP = A(WA)[ADVVERB];
    conj_link(WB, WA);
    set_pair(WB, ADVVERB, WP, VERBADV);
    pass2a_copy_b165();
    return L::RET;
  }
  if (!A(WA)[LMOD]) {
    conj_link(WB, WA);
    pass2a_copy_b165();
    return L::RET;
  }
  WP = A(WA)[LMOD];
  return L::P33;
}

L P33() {
  conj_link(WB, WA);
  pass2a_copy_b165();
  if (A(WA)[LMOD]) {
    link_if(WB, LMOD, WP);
    return L::P34;
  }
  if (has_cn(WP)) return L::P36;
  set_pair(WB, ADVVERB, WP, VERBADV);
  return L::RET;
}

// The left adverb's verb takes the word the adverbs modify.
L P34() {
  const uint8_t verb = A(WB)[ADVVERB];
  if (!verb) return L::P37;
  if (verb > WB) return L::RET;
  WC = verb;
  A(WB)[ADVVERB] = 0;
  WA = WP;
  if (!(use(WP) & 0xE0)) return L::P31B;
  if (A(WP)[LMOD]) WP = A(WP)[LMOD];
  return L::P36;
}

L P36() {
  if (!named(WC)) return L::RET;
  A(WC)[VERBADV] = 0;
  // The same test after a predicate or an object: the last conjunct a noun
  // and WB's adverb link not to its right.
  auto then = [] {
    if (has_cn(last_conjunct(WP)) && !(A(WB)[ADVVERB] > WB)) return L::P31B;
    return L::RET;
  };
  if (A(WC)[B7] & B7_LINK) {
    each_conjunct(WP, [](uint8_t x) { set_prdnadj(WC, x); });
    return then();
  }
  if (has_cn(WP)) {
    each_conjunct(WP, [](uint8_t x) { link_if(WC, OBJ, x); });
    return then();
  }
  if (pos(WP) == 0x20) {
    each_conjunct(WP, [](uint8_t x) { link_if(WC, OBJ2, x); });
    return L::RET;
  }
  return L::P31B;
}

L P37() {
  WB = pv(WB);
  if (!pos_in(WB, {0x3C, 0x20})) return L::RET;
  A(WB)[B12] = static_cast<uint8_t>((A(WB)[B12] & 0x7F) | B12_CADJ);
  WP = A(WP)[LMOD];
  link_if(WB, LMOD, WP);
  return L::RET;
}

// ---- prepositions --------------------------------------------------------------

L P20() {
  if (!is_prep(WA)) return L::V1;
  WP = A(WA)[OBJ];
  if (named(WP) && !clause_end(WP) && verb(nx(WP))) {
    WC = nx(WP);
    for (unsigned p = step_left(CW); p >= FW && p != 0 && !clause_mark(p); p = step_left(p)) {
      if (verb(p)) {
        WA = WC;
        return L::V1;
      }
    }
  }
  return L::P21;
}

L P21() {
  if (is_comma(CW) && !A(WA)[B47]) return bpq(pv(WA)) == 0x31 ? L::P22 : L::RET_DROP;
  return L::P22;
}

L P22() {
  if (is_prep(WB)) return L::P24;
  for (WP = WB;;) {
    WP = step_left(WP);
    if (WP < FW || clause_end(WP) || verb(WP)) return L::P25;
    if (pos(WP) == 0x68) {
      for (int d : {+2, +1, -1}) {
        const uint8_t c = static_cast<uint8_t>(Setwp(WP, d));
        if (c <= EOS && is_prep(c)) {
          WB = c;
          return L::P24;
        }
      }
      return L::P25;
    }
    if (is_comma(WP)) {
      if (is_prep(nx(WP))) {
        WB = nx(WP);
        return L::P24;
      }
      return L::P25;
    }
  }
}

L P24() { return A(WA)[OBJ] ? L::P24B : L::RET; }

L P24B() {
  if (!A(WB)[OBJ]) return L::P29;
  WP = A(WB)[OBJ];
  if (SAMEPREPSW) {
    SAMEPREPSW = 0;
    WC = A(WA)[OBJ];
    if (pos(WP) != pos(WC)) {
      WB = SAMEPREPWD;
      return L::P24B;
    }
    const uint8_t object = A(SAMEPREPWD)[OBJ];
    if (!object || pos(object) != pos(WC)) return L::P24B;
    WB = SAMEPREPWD;
    WP = object;
  }
  return L::P26;
}

// WB's object WP an adjective or participle: the right phrase's adjective
// is coordinated with it and both modify its noun.
L P26() {
  if (pos_in(WP, {0x20, 0x38}) && !(nx(WP) < CW)) {
    for (WC = WA; WC < EOS;) {
      ++WC;
      if (has_cn(WC)) return L::P28;
      if (pos_in(WC, {0x20, 0x38})) {
        conj_link(WP, WC);
        WC = A(WC)[LMOD];
        if (named(WC)) {
          set_link(WP, LMOD, WC);
          set_link(WB, OBJ, WC);
        }
        A(WP)[B12] = B12_CADJ;
        if (named(WC) && A(WP)[MODL]) set_link(A(WP)[MODL], LMOD, WC);
        return L::P28;
      }
    }
  }
  return L::P28;
}

L P28() {
  if (WA == WB) return L::RET;
  conj_link(WB, WA);
  return L::RET;
}

L P29() {
  link_if(WB, OBJ, A(WA)[OBJ]);
  return L::P28;
}

// A preposition with WA's text further left.
L P25() {
  for (WB = CW;;) {
    WB = step_left(WB);
    if (WB < FW || clause_end(WB) || verb(WB)) return L::P25B;
    if (A(WB)[B51] == B51_PART_START) return L::P27;
    if (!is_prep(WB)) continue;
    if ((A(WB)[B40] & B40_PASS2_PENDING) || !same_text(WB, WA)) continue;
    if (SAMEPREPSW) return L::P24;
    SAMEPREPSW = 1;
    SAMEPREPWD = WB;
  }
}

L P25B() {
  if (SAMEPREPSW) {
    SAMEPREPSW = 0;
    WB = SAMEPREPWD;
    return L::P24;
  }
  return L::P27;
}

L P27() {
  for (WB = CW;;) {
    WB = step_left(WB);
    if (WB < FW || clause_end(WB) || verb(WB)) return L::P27B;
    if (is_prep(WB)) return L::P24;
    if (A(WB)[B51] == B51_PART_START) return L::RET_DROP;
  }
}

// The preposition WA is attached to the word before the coordinator.
L P27B() {
  WB = pv(CW);
  if (has_cadv(WB)) {
    WP = A(WB)[ADVVERB];
    if (named(WP)) set_pcomp(WP, WA);
    return L::P28;
  }
  if (pos_in(WB, {0x20, 0x38})) {
    WP = A(WB)[LINKGVR] ? A(WB)[LINKGVR] : A(WB)[B29];
    if (named(WP)) set_pcomp(WP, WA);
    return L::P28;
  }
  return L::RET_DROP;
}

// ---- finite verbs and modals -----------------------------------------------------

L V1() {
  while (WA <= EOS && (A(WA)[B50] & B50_FOLDED)) {
    do WA = fwd(WA);
    while (WA <= EOS && has_cadv(WA));
  }
  return L::V2;
}

L V2() { return A(WA)[B12] == B12_CVB || pos(WA) == 0x08 ? L::V3 : L::V20; }

L V3() {
  for (WB = CW;;) {
    WB = step_left(WB);
    if (WB < FW || in(A(WB)[B51], {0xFF, 0xF0})) return L::V4;
    if (verb(WB)) return L::V6;
  }
}

L V4() {
  if (pos(WA) != 0x08) return L::RET_DROP;
  for (WB = CW; WB > FW;) {
    --WB;
    if (clause_end(WB)) return L::RET_DROP;
    if (pos(WB) == 0x08) return L::V5;
  }
  return L::RET_DROP;
}

// Two modals: both govern the right one's infinitive.
L V5() {
  if (!A(WA)[INF]) return L::RET_DROP;
  WP = A(WA)[INF];
  A(WP)[POS] = 0x48;
  A(WP)[B12] &= 0xEF;
  set_link(WB, INF, WP);
  A(WB)[B12] |= B12_CVB;
  A(WB)[B50] &= 0xFE;
  conj_link(WB, WA);
  return L::RET;
}

L V6() {
  if (WB == WA) return L::RET_DROP;
  conj_link(WB, WA);
  if (pos(WA) == 0x08 && pos(WB) == 0x04 && bpq(WB) == 0x08) A(WB)[POS] = 0x08;
  const uint8_t keep = WA;
  pass2a_share_prdnadj();
  pass2a_share_advverb();
  pass2a_share_inf();
  WA = keep;
  return L::RET;
}

// ---- infinitives ---------------------------------------------------------------

L V20() {
  WAHOLD = WA;
  if (bpq(WA) == 0x48) return L::V22;
  if (pos(WA) != 0x48) return L::V30;
  const uint8_t before_cw = pv(CW);
  if (bpq(WA) == 0x38 && pos(pv(WA)) == 0x58 && (bpq(before_cw) == 0x48 || word_is(before_cw, "DO"))) {
    // HAVE before a participle read as an infinitive.
    WC = pv(WA);
    set_link(WC, OBJ2, WA);
    A(WC)[B50] &= 0xFE;
    A(WA)[POS] = 0x38;
    WA = WC;
    WAHOLD = WC;
    return L::V24;
  }
  return L::V22;
}

L V22() {
  if (A(WA)[INFGV]) {
    WB = A(WA)[INFGV];
    if (!(bpq(WB) == 0x48 && pos(pv(WB)) == 0xA8)) return L::RET;
    clear_link(WB, INF);
    A(WA)[INFGV] = 0;
    return L::V24;
  }
  WB = CW;
  return L::V22W;
}

// One step of V22's left walk.
L V22W() {
  WB = step_left(WB);
  if (WB < FW || clause_mark(WB)) return L::V23B;
  if (bpq(WB) == 0x48 || pos(WB) == 0x48) return L::V23;
  return L::V22W;
}

L V23() {
  if (A(WB)[B50] & B50_FOLDED) return L::V22W;
  if (bpq(WB) == bpq(WA)) return L::V24;
  if (!INFCANDSW) {
    INFCANDSW = 1;
    INFCANDWD = WB;
  }
  if (named(A(WB)[INFGV]) && verb(A(WB)[INFGV])) return L::V24;
  return L::V22W;
}

L V23B() {
  if (!INFCANDSW) return L::RET;
  WB = INFCANDWD;
  return L::V24;
}

L V24() {
  if (A(WB)[INFGV]) return L::V26;
  conj_link(WB, WA);
  if (has_cn(WB)) {
    A(WA)[B12] |= B12_CN;
    if (A(WB)[LINKGVR]) {
      WP = A(WB)[LINKGVR];
      set_prdnadj(WP, WA);
      A(WA)[B34] |= 0x80;
      return L::V25;
    }
    return L::RET;
  }
  if (pos_in(WB, {0x04, 0x40})) {
    each_conjunct(WA, [](uint8_t x) {
      A(x)[B2] = A(WB)[B2];
      A(x)[B3] |= A(WB)[B3] & 0xF0;
      A(x)[B4] = A(WB)[B4];
      A(x)[B50] |= A(WB)[B50] & 0xD7;
      A(x)[POS] = pos(x) == 0x44 ? 0x40 : pos(x) == 0x58 ? 0x54 : 0x04;
    });
  }
  return L::V25;
}

L V25() {
  WA = WAHOLD;
  pass2a_copy_links();
  return L::RET;
}

L V26() {
  WC = A(WB)[INFGV];
  if (bpq(WC) == 0x48) {
    if (pos(pv(WA)) == 0xA8) return L::V27;
    if (is_comma(pv(WC)) || is_comma(static_cast<unsigned>(Setwp(WC, -2)))) {
      WB = WC;
      return L::V24;
    }
    return L::V27;
  }
  WP = A(WC)[LINKGVR];
  if (named(WP) && bpq(WP) == 0x48 && A(WA)[PRDNADJ] && !A(WB)[PRDNADJ]) WB = WP;
  return L::V27;
}

L V27() {
  conj_link(WB, WA);
  return L::V25;
}

// ---- -ING forms ----------------------------------------------------------------

L V30() {
  if (bpq(WA) != 0x4C) return L::V50;
  if (A(WA)[RMOD]) return L::RET_DROP;
  return L::V31;
}

L V31() {
  if (is_comma(CW) && !A(WA)[B47]) return L::RET_DROP;
  if (bpq(WB) != 0x4C) return L::V40;
  if (!has_cn(WA) && has_cn(WB)) {
    A(WA)[B132] |= 0x10;
    if (is_comma(pv(CW)) || ((A(WA)[B6] & 0x03) && (A(WB)[B6] & 0x0C)) || A(WB)[AD]) {
      for (WP = WB; WP > FW;) {
        --WP;
        if (clause_end(WP) || is_comma(WP)) break;
        if (bpq(WP) != 0x4C) continue;
        if (has_cadj(WP)) continue;
        WB = WP;
        break;
      }
    }
  }
  return L::V33;
}

L V33() {
  conj_link(WB, WA);
  if (A(WB)[B12] == B12_CVB) return L::V34;
  if (A(WB)[RMOD]) {
    WC = A(WB)[RMOD];
    if (pos(WC) != 0x4C) return L::V39;
    clear_link(WB, RMOD);
    return L::V36;
  }
  if (!A(WB)[INFGV]) return L::V36;
  if (bpq(WB) == 0x48) return L::V34;
  bool noun_after = false;
  each_conjunct(A(WA)[B47], [&](uint8_t x) { noun_after = noun_after || pos(x) == 0x10; });
  if (noun_after) {
    // WB's governor takes it as its object.
    WC = A(WB)[INFGV];
    clear_link(WC, INF);
    A(WB)[INFGV] = 0;
    set_link(WC, OBJ, WB);
    A(WB)[B12] |= B12_CN;
    return L::V38;
  }
  return L::V39;
}

L V34() {
  each_conjunct(WA, [](uint8_t x) {
    for (unsigned n : {POS, B2, B3, B4}) A(x)[n] = A(WB)[n];
    A(x)[B50] |= A(WB)[B50] & 0xD7;
  });
  return L::V39;
}

L V36() {
  WP = pv(WB);
  while (pos(WP) == 0x30 && WP >= FW) WP = pv(WP);
  if (bpq(WP) == 0x1F || pos_in(WP, {0x60, 0x64})) return L::V37;
  if (pos(WP) == 0x5C) return L::V39;
  return has_cn(WB) ? L::V38 : L::V39;
}

L V37() {
  if (has_cn(WB)) return L::V38;
  if (!has_cn(WA)) return L::V39;
  A(WB)[B12] = B12_CN;
  return L::V39;
}

L V39() {
  pass2a_copy_links();
  return L::RET;
}

L V38() {
  pass2a_copy_links();
  INGSW = 0;
  return L::V45;
}

// The -ING conjuncts are nouns: epass2 carries on with them.
L V45() {
  if (!has_cn(WA)) return L::RET;
  CONT2SW = 1;
  each_conjunct(WA, [](uint8_t x) { A(x)[B132] |= 0x10; });
  return L::RET;
}

L V40() {
  WP = WB;
  return L::V40W;
}

// One step of V40's left walk.
L V40W() {
  WP = step_left(WP);
  if (WP < FW || in(A(WP)[B51], {0xFF, 0xF0}) || pos(WP) == 0xC4) return L::V41;
  if (bpq(WP) == 0x4C) return L::V42;
  if (verb(WP)) return L::V41;
  if (is_comma(WP)) pass1::ENUMSW = 1;
  return L::V40W;
}

L V41() {
  if (INGSW) return L::V45;
  if (word_begins(CW, "AS")) {
    for (WP = CW; WP > FW;) {
      --WP;
      if (bpq_in(WP, {0x48, 0x04})) {
        WB = WP;
        return L::V33;
      }
    }
    return L::RET_DROP;
  }
  if (is_comma(CW)) {
    SEMSW = static_cast<uint8_t>(pass2_sem_and(WA, WB));
    if (SEMSW) return L::V46;
    const uint8_t next = A(WA)[B47];
    if (named(next) && has_cn(next)) return L::V45;
    return L::RET_DROP;
  }
  return L::V46;
}

L V42() {
  if (has_cn(WP)) return L::V42C;
  if (INGSW) return L::V40W;
  if (has_cadj(WP)) return L::V40W;
  if (has_cvb(WP) || A(WP)[RMOD]) return L::V42D;
  return L::V42C;
}

L V42C() { return pass1::ENUMSW && has_cn(WB) ? L::V41 : L::V42D; }

L V42D() {
  if (pos(WA) == 0x10 && A(WP)[RMOD]) return L::V46;
  WB = WP;
  return L::V33;
}

L V46() {
  if (A(WB)[B12] != B12_CN) return L::V47;
  const uint8_t after = nx(WA);
  if (WB == pv(CW) && pos(WB) == 0x10 && !A(WA)[B47] && pos(after) == 0x10 && A(WA)[OBJ] == after) {
    const uint8_t governor = A(WB)[B28];
    const uint8_t before = governor ? pv(governor) : 0;
    if (named(before) && A(before)[RMOD] && pos_in(before, {0x38, 0x20})) {
      WB = before;
      return L::V33;
    }
    // WA modifies its object as an AD.
    const uint8_t object = A(WA)[OBJ];
    clear_link(WA, OBJ);
    set_link(object, AD, WA);
    A(WA)[B12] |= B12_CN;
    return L::V45;
  }
  return L::V48;
}

L V48() {
  const uint8_t governor = A(WB)[B28];
  if (!governor || !is_prep(governor)) return L::V49;
  const uint8_t before = pv(governor);
  if (!has_cn(before)) return has_cn(WA) ? L::V45 : L::V49;
  A(WA)[B12] = B12_CN;
  if (word_ends(before, "ING")) {
    WB = before;
    return L::V49;
  }
  INGSW = 1;
  if (const uint8_t next = A(WA)[B47]) A(next)[B12] = A(WA)[B12];
  return L::V45;
}

L V49() {
  conj_link(WB, WA);
  return L::V38;
}

L V47() {
  if (has_cpart(WB)) {
    pass1::ADJ.sw = 1;
    return L::RET;
  }
  if (is_prep(WB)) {
    WB = pv(WB);
    return L::V46;
  }
  if (!A(WA)[B48]) return L::RET_DROP;
  return L::RET;
}

// ---- past participles ------------------------------------------------------------

L V50() {
  if (bpq(WA) != 0x38) return L::RET_DROP;
  if (is_comma(CW)) {
    const uint8_t after = nx(CW);
    if (!(pos(after) == 0x34 || bpq(after) == 0x31 || A(WA)[B47])) return L::RET_DROP;
  }
  WB = pos(pv(CW)) == 0xD0 ? pv(CW) : CW;
  return L::V50W;
}

// One step of V50's left walk.
L V50W() {
  WB = step_left(WB);
  if (WB < FW || in(A(WB)[B51], {0xFF, 0xF0})) return L::V52;
  if (bpq(WB) == 0x38) return L::V51;
  if (verb(WB)) return L::V52;
  if (pos(WB) == 0x38) return L::V51;
  return L::V50W;
}

L V51() {
  if (A(WB)[B12] == B12_CADJ) return L::V50W;
  if (!is_comma(CW) || !A(WA)[RMOD]) return L::V55;
  if (A(WB)[OBJ] && !A(WA)[OBJ]) return L::RET_DROP;
  if (pos(pv(WB)) == 0x64) return L::RET_DROP;
  clear_link(WA, RMOD);
  return L::V55;
}

// The participle after an object: the object's governor, over a list of
// coordinated objects.
L V52() {
  WB = CW;
  WalkLimit limit{"pass2a V52"};
  for (;;) {
    WB = pv(WB);
    if (WB < FW) break;
    if (A(WB)[B28]) return L::V53;
    if (A(WB)[MODL]) WB = A(WB)[MODL];
    WB = pv(WB);
    if (WB < FW || pos(WB) != 0x64 || !limit.step()) break;
  }
  WB = pv(CW);
  return has_cpart(WB) ? L::V55 : L::RET;
}

L V53() {
  WB = A(WB)[B28];
  WC = pv(WB);
  while (pos(WC) == 0x30 && WC >= FW) WC = pv(WC);
  if (has_cn(WC)) {
    set_link(WA, RMOD, WC);
    return L::V54;
  }
  if (!has_cvb(WC)) return L::V56;
  return L::V53C;
}

// The tests of V53 on the verb WC.
L V53C() {
  if (pos_in(WC, {0x40, 0x44}) && (A(WA)[VERBADV] || is_prep(nx(WA)))) return L::V57;
  if (!has_cpart(WB)) return L::V54;
  pass1::ADJ.sw = 1;
  return L::RET;
}

// The participle WA is a passive form of the BE WC.
L V57() {
  if (pos(WC) == 0x40) {
    for (unsigned n : {B2, B3, B4, B50}) A(WA)[n] = A(WC)[n];
    A(WA)[POS] = 0x04;
  } else if (pos(WC) == 0x44) {
    if (A(WC)[INFGV]) {
      WP = A(WC)[INFGV];
      set_link(WP, INF, WA);
    }
    A(WA)[POS] = 0x48;
  }
  A(WA)[B12] = A(WC)[B12];
  A(WA)[B3] |= B3_PSV;
  WB = WC;
  return L::V54;
}

L V54() {
  conj_link(WB, WA);
  return L::RET;
}

L V56() {
  if (!has_cpart(WC)) return L::RET;
  WB = WC;
  if (!A(WB)[LINKGVR]) {
    pass1::ADJ.sw = 1;
    return L::RET;
  }
  WC = A(WB)[LINKGVR];
  return L::V53C;
}

L V55() {
  if (has_cpart(WB)) {
    if (A(WB)[RMOD]) return L::V58;
    conj_link(WB, WA);
    if (!A(WB)[B29]) {
      pass1::ADJ.sw = 1;
      return L::RET;
    }
    WC = A(WB)[B29];
    each_conjunct(WA, [](uint8_t x) {
      set_link(WC, OBJ2, x);
      A(x)[B3] = A(WB)[B3];
    });
    return L::RET;
  }
  const uint8_t after = nx(WA);
  if ((A(WA)[B6] & B6_ATRAN) && !noun_or_adj_use(after) && !A(after)[LMOD] && !(A(WB)[B3] & B3_PSV))
    return L::V52;
  return L::V60;
}

L V58() {
  conj_link(WB, WA);
  WC = A(WB)[RMOD];
  each_conjunct(WA, [](uint8_t x) {
    link_if(x, RMOD, WC);
    if (A(x)[B3] == 0) A(x)[B3] |= B3_PSV;
  });
  return L::V62;
}

L V60() {
  conj_link(WB, WA);
  return L::V61;
}

// WA and the conjuncts after it take WB's verb form and its governor.
L V61() {
  each_conjunct(WA, [](uint8_t x) {
    if (A(WB)[INFGV]) {
      WC = A(WB)[INFGV];
      link_if(WC, INF, x);
    } else if (A(WB)[LINKGVR]) {
      WC = A(WB)[LINKGVR];
      set_prdnadj(WC, x);
    }
    for (unsigned n : {POS, B2, B3, B4, B12}) A(x)[n] = A(WB)[n];
  });
  return L::V62;
}

L V62() {
  pass2a_share_advverb();
  pass2a_share_prdnadj();
  pass2a_share_inf();
  return L::RET;
}

// ---- the runner ------------------------------------------------------------------

L RET_DROP() {
  A(CW)[B40] &= 0x7F;
  return L::RET;
}

STEP_DISPATCH(L, PASS2A_STEPS)

const StepProc<L> proc = step_proc<L>("EPASS2A", [](L l) { return l == L::RET; }, L::RET);

}  // namespace

const char* pass2a_label_name(int label) { return label_name(static_cast<L>(label)); }

}  // namespace pass2

int epass2a() {
  run_steps(pass2::proc, pass2::L::ENTRY);
  return 0;
}
