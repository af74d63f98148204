// Pass 2b's six sharing routines, which epass2 and epass2b call while they
// link coordinated words (CW the coordinator, WA the right conjunct, WB the
// left candidate). Three choose a better left conjunct and leave it in WB:
// pass2b_move_ad (up a chain of preposition objects), pass2b_such_like_test
// (lists after SUCH ... AS, LIKE, or of nouns of BPQ 0x10/0x11) and
// pass2b_between_test (BETWEEN ... AND). Three move links between the
// conjuncts: pass2b_nominalize (the left conjunct becomes a noun),
// pass2b_share_lmod and pass2b_det_share (left modifiers and determiners).
//
// Not in this unit: the left-conjunct search itself and the object analysis
// (epass2b).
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

PASS2B_SHARE_SWITCHES(SWITCH_DEFINE)

void reset_state_2b_share() { PASS2B_SHARE_SWITCHES(SWITCH_CLEAR) }

namespace {

using pass1::has_cn;

bool named(unsigned w) { return w != 0 && w != NO_WORD; }
bool is_number(unsigned w) { return pos(w) == POS_NUM; }
bool art_or_det(unsigned w) { return pos_in(w, {0x3C, 0x28}); }
// A set-phrase mark of w that is set and differs from other's.
bool other_phrase(unsigned w, unsigned other) { return A(w)[B135] != 0 && A(w)[B135] != A(other)[B135]; }

// The word pointers that pass2b_share_lmod and pass2b_det_share give back
// as they found them.
struct Pointers {
  uint8_t cw, wp, wa, wb, wc;
  static Pointers save() { return {CW, WP, WA, WB, WC}; }
  void restore() const {
    CW = cw;
    WP = wp;
    WA = wa;
    WB = wb;
    WC = wc;
  }
};

// The modifier m becomes the left modifier of w, and w's B34 takes WB's
// marks (through TC).
void give_modifier(unsigned m, unsigned w) {
  set_link(m, LMOD, w);
  TC = A(WB)[B34];
  A(w)[B34] |= TC;
}


// ---- pass2b_such_like_test ---------------------------------------------------

// Step 10: whether the words after CW ask for the list analysis (step 11).
bool such_like_look_right() {
  if (bpq(WA) == 0x11 && bpq(WB) == 0x10) return true;
  for (unsigned i = 1; i <= 3; ++i) {
    const unsigned p = CW + i;
    if (p >= EOS) return false;
    if (is_comma(p) || (A(p)[B12] & B12_CVB)) return true;
    if (pos(p) == 0x64) {
      if (!is_comma(CW)) return true;
      for (unsigned j = 1; j <= 3; ++j) {
        const unsigned q = p + j;
        if (q >= EOS) return false;
        if (A(q)[B51] == B51_SSU) break;
      }
      return true;
    }
  }
  return true;
}

// Steps 11 to 17; every return ends the routine.
void such_like_body() {
  // 11. An earlier coordinator WC within seven words.
  WBHOLD = WB;
  auto restore = [] { WB = WBHOLD; };
  bool found = false;
  for (WC = WB, SCANCNT = 0; WC > FW;) {
    --WC;
    if (++SCANCNT > 7) break;
    const AA& w = A(WC);
    if ((w[B12] & B12_CVB) || w[BPQ] == 0x48 || w[B51] == B51_SSU || w[BPQ] == 0x69 || w[B47]) return;
    if (w[B40] & B40_PASS2_PENDING) {
      found = true;
      break;
    }
  }
  if (!found) return;
  // 12.
  if (is_prep(nx(WC))) return;
  if (is_comma(WC)) {
    if (!(bpq(WA) == 0x11 && bpq(WB) == 0x10)) return;
    WB = pv(WC);
    if (bpq(WB) == 0x11) {
      WalkLimit limit{"pass2b_such_like_test APGV chain"};
      while (named(A(WB)[APGV]) && A(WB)[APGV] != WB && limit.step()) WB = A(WB)[APGV];
      return;
    }
    restore();
    return;
  }
  if (pos(WC) == 0xF4) return;
  for (unsigned p = WC + 1u; p < WB; ++p) {
    if (!is_prep(p)) continue;
    WB = pv(p);
    if (pass2_sem_and(WA, WB)) {
      SUCHWD = WB;
      SUCHSW = 1;
    }
    WB = WBHOLD;
    break;
  }
  // 13. The noun before the earlier coordinator, under a preposition or
  // -ING form.
  WP = pv(WC);
  const bool ing_noun = pos(WP) == 0x4C && (A(WP)[B12] & B12_CN) && pos(nx(WC)) == 0x4C;
  if (!(pos(WP) == 0x10 || ing_noun)) return;
  const uint8_t governor = A(WP)[B28];
  if (!named(governor) || (A(governor)[B12] & B12_CVB) || !pos_in(governor, {0x50, 0x4C})) return;
  if (word_begins(governor, "SUCH") || word_is(governor, "LIKE")) {
    restore();
    return;
  }
  // 14. The noun before that word.
  WB = governor;
  for (found = false; WB > FW;) {
    --WB;
    if ((A(WB)[B40] & B40_PASS2_PENDING) || (A(WB)[B12] & B12_CVB)) break;
    if (A(WB)[B12] & B12_CN) {
      found = true;
      break;
    }
  }
  if (!found) {
    restore();
    return;
  }
  // 15. The words after the two candidates.
  const uint8_t after_wa = nx(WA);
  if (A(WB)[B47] || A(after_wa)[B51] == B51_SSU || A(WA)[B51] == B51_SSU) {
    restore();
    return;
  }
  if (pos(after_wa) != pos(nx(WB))) {
    if (!is_comma(CW) && pos(after_wa) == pos(nx(WBHOLD))) {
      restore();
      return;
    }
    if (bpq(WB) != bpq(WA) && bpq(WBHOLD) == bpq(WA)) {
      restore();
      return;
    }
  }
  // 16. Agreement in ABS/CON.
  pass2_agree_b11();
  if (!AGR11SW) {
    WBALT = WB;
    WB = WBHOLD;
    pass2_agree_b11();
    if (AGR11SW) return;
    WB = WBALT;
  } else {
    const uint8_t m1 = A(WB)[MODL], m2 = A(WBHOLD)[MODL];
    if (m1 && m2 && same_text(m1, m2) && !(A(WB)[B34] & 0x30)) {
      restore();
      return;
    }
  }
  // 17.
  if (SUCHSW) {
    if (!pass2_sem_and(WA, WB)) WB = SUCHWD;
    return;
  }
  const uint8_t prev = A(WA)[B48];
  if (prev > WB && pos(prev) == 0x4C && pos(WB) != 0x4C) restore();
}

// The steps of pass2b_det_share.

#define DET_STEPS(X) X(D0) X(D1) X(D2) X(D3) X(D4) X(D5) X(D6) X(D7) X(D7b) X(D7c) X(MOVE) \
  X(NEXT) X(D8) X(D9) X(D9c)
#define DET_EXITS(X) X(EXIT)

STEP_LABELS(D, DET_STEPS, DET_EXITS)

D D0() {
  DETONLYSW = STOPSW = LISTDSW = 0;
  if (DEFERSW) {
    DEFERSW = 0;
    return D::MOVE;
  }
  return D::D1;
}

D D1() {
  if (!A(WB)[MODL] || pos(WA) == 0x24 || pos(CW) == 0x68) return D::EXIT;
  WC = A(WB)[MODL];
  WP = pv(WC);
  return D::D2;
}

// Left of the modifier.
D D2() {
  if (is_comma(WP)) return D::D3;
  if (bpq(WP) == 0x69) return D::EXIT;
  if (pos(WP) == 0x64) {
    WP = pv(WP);
    if (pos_in(WP, {0x20, 0x4C, 0x38})) {
      WP = pv(WP);
      return D::D2;
    }
  }
  return D::D4;
}

// A comma before the modifier: a list that the modifier may head.
D D3() {
  if (A(WP)[B40] & B40_COMMA_DONE) return D::D4;
  WP = pv(WP);
  if (A(WP)[B12] & B12_CN) {
    if (pos(WP) == 0x20 || A(WP)[B140] != A(WC)[B140]) return D::D4;
    if (A(WA)[B47] && pos(CW) == 0x64)
      STOPSW = 1;
    else
      LISTDSW = 1;
    return D::D4;
  }
  if (pos(WP) == 0x4C && (A(WP)[B12] & B12_CPART)) return D::D3;
  return D::D4;
}

D D4() {
  const uint8_t after_wb = nx(WB);
  if (after_wb < CW) {
    if (!(is_prep(after_wb) && nx(after_wb) == CW && art_or_det(WC))) return D::EXIT;
    return D::D5;
  }
  const uint8_t after_cw = nx(CW);
  if (after_cw != WA && bpq(after_cw) == 0x1F) return D::EXIT;
  return D::D5;
}

// The right conjunct's own modifiers.
D D5() {
  if (A(WA)[MODL]) {
    WP = A(WA)[MODL];
    return D::D9;
  }
  if (!A(WA)[AD]) return A(WA)[OBJ] ? D::EXIT : D::D6;
  WP = A(WA)[AD];
  if (WP > WA || bpq(WP) == 0x13) return D::EXIT;
  if (A(WP)[MODL]) {
    WP = A(WP)[MODL];
    return D::D9;
  }
  if (A(WP)[B3] & B3_PA) return D::EXIT;
  return D::D6;
}

D D6() {
  if (pos_in(CW, {0x64, 0xF4})) {
    if (A(WA)[B47] && is_comma(nx(WA))) {
      STOPSW = 1;
      return D::D7b;
    }
    return D::D7;
  }
  if (A(WA)[B48] > WB) return D::D7;
  const uint8_t after_wa = nx(WA);
  if (is_prep(after_wa) || A(after_wa)[RMOD]) return D::EXIT;
  return D::D8;
}

D D7() { return other_phrase(WC, WA) ? D::EXIT : D::D7b; }

D D7b() {
  if (pos_in(WC, {0x20, 0x38, 0x4C})) {
    pass2_agree_b11();
    if (!AGR11SW) return D::EXIT;
  }
  if (!(A(WC)[B4] & A(WA)[B4])) {
    if (!(bpq(CW) == 0x66 && bpq(WC) == 0x3E && A(WB).B210 == A(WA).B210)) return D::EXIT;
  }
  return D::D7c;
}

D D7c() {
  if (same_text(WB, WA)) return D::EXIT;
  if (LISTDSW) {
    // The move waits until epass2 has seen the whole list.
    DEFERSW = 1;
    CWSAVE = CW;
    return D::EXIT;
  }
  return D::MOVE;
}

// WA takes the modifier WC, and the words between it and WB.
D MOVE() {
  if (!named(WC) || !named(WA)) return D::EXIT;
  give_modifier(WC, WA);
  for (;;) {
    WC = static_cast<uint8_t>(WC + 1);
    if (WC >= WB || pos_in(WC, {0x64, 0x60})) return D::NEXT;
    if (A(WC)[LMOD] < WB) continue;
    if (other_phrase(WC, WA)) return D::NEXT;
    if (DETONLYSW && pos(WC) != 0x28) return D::NEXT;
    A(WC)[LMOD] = WA;
  }
}

// On to the next conjunct of the chain.
D NEXT() {
  if (!A(WA)[B47] || STOPSW || A(WA)[B47] == WA) return D::EXIT;
  WC = A(WA)[MODL];
  WA = A(WA)[B47];
  if (A(WA)[MODL]) {
    WP = A(WA)[MODL];
    return D::D9;
  }
  return D::MOVE;
}

// The conjuncts after WA.
D D8() {
  pass1::ADSAVE = WA;
  WalkLimit limit{"pass2b_det_share conjuncts"};
  while (named(A(WA)[B47]) && A(WA)[B47] != WA && limit.step()) {
    WA = A(WA)[B47];
    if (word_begins(WA, "THE.")) return D::EXIT;
    if (const uint8_t m = A(WA)[MODL]) {
      if (pos_in(m, {0x3C, 0x28, POS_NUM}) || !art_or_det(WC)) return D::EXIT;
      DETONLYSW = 1;
      WA = pass1::ADSAVE;
      give_modifier(WC, WA);
      return D::NEXT;
    }
    if (A(WA)[OBJ]) return D::EXIT;
    if (A(WA)[B47]) {
      const uint8_t after = nx(WA);
      if (is_prep(after) || A(after)[RMOD]) return D::EXIT;
    }
  }
  WA = pass1::ADSAVE;
  return D::D7;
}

// WP is the right conjunct's own modifier.
D D9() {
  if (art_or_det(WP)) return D::EXIT;
  if (is_number(WP)) {
    if (!(word_is(WC, "EVERY") && is_number(nx(WC)))) return D::EXIT;
    return D::D9c;
  }
  if (art_or_det(WC)) {
    if (word_is(WC, "OTHER") && (A(WB)[B4] & B4_PLURAL) && !(A(WA)[B4] & B4_PLURAL)) return D::EXIT;
    return D::D9c;
  }
  if (pos_in(WP, {0x20, 0x4C}) && pos(WC) == 0x38 && A(WP)[B135] && A(WP)[B135] == A(WA)[B135]) return D::D6;
  return D::EXIT;
}

D D9c() {
  DETONLYSW = 1;
  return D::D7c;
}

STEP_DISPATCH(D, DET_STEPS)

const StepProc<D> det_proc = step_proc<D>("pass2b_det_share", [](D l) { return l == D::EXIT; }, D::EXIT);

}  // namespace

const char* pass2b_det_label_name(int label) { return label_name(static_cast<D>(label)); }

}  // namespace pass2

using namespace pass2;

// ---- pass2b_move_ad ------------------------------------------------------------

int pass2b_move_ad() {
  // 1. Two place names: WB takes the AD link of WA's place name.
  if (Tst_cat(WB, cat::GEOLOC)) {
    WalkLimit limit{"pass2b_move_ad AD chain"};
    for (unsigned x = WA; named(x) && limit.step(); x = A(x)[AD]) {
      if (!Tst_cat(x, cat::GEOLOC)) {
        if (A(x)[AD] == x) break;
        continue;
      }
      WA = static_cast<uint8_t>(x);
      if (const uint8_t g = A(WA)[GGV]) {
        clear_link(g, AD);
        A(WA)[GGV] = 0;
        set_link(g, AD, WB);
      }
      return 0;
    }
  }
  // 2.
  if (!A(WB)[B28]) return 0;
  OBJCHSW = 0;
  WBSAVE = WB;
  WBALT = WB;
  // 3. Climb the chain of preposition objects.
  bool top = false;
  WalkLimit climb{"pass2b_move_ad object chain"};
  for (;;) {
    WC = WB;
    if (!A(WB)[B28] || !climb.step()) {
      top = A(WB)[B28] == 0;
      break;
    }
    WB = A(WB)[B28];
    if (!is_prep(WB)) break;
    WB = pv(WB);
    const uint8_t before = pv(WB);
    if (A(WB)[B12] & B12_CN) {
    } else if (A(WB)[RMOD] != 0 && A(WB)[RMOD] == before) {
      WB = A(WB)[RMOD];
    } else {
      break;
    }
    if (!OBJCHSW) {
      WBALT = WB;
      OBJCHSW = 1;
    }
  }
  if (top) {
    // 4. WC is the last noun of the chain.
    if (same_text(WA, WB)) return 0;
    if ((A(WA)[B11] & B11_HU) && (A(WB)[B11] & B11_HU)) {
      pass2_agree_b4();
      if (BETSW) return 0;
    }
  }
  // 5.
  WB = WBSAVE;
  if (Tst_cat(WA, cat::NOMUL) && !(A(WB)[B4] & B4_PLURAL) && (A(WC)[B4] & B4_PLURAL)) {
    WB = WC;
    return 0;
  }
  // 6. Agreement in number.
  pass2_agree_b4();
  if (!BETSW && !(A(WA)[B47] && (A(WB)[B4] & B4_PLURAL))) {
    for (uint8_t alt : {WBALT, WC}) {
      WB = alt;
      pass2_agree_b4();
      if (BETSW) return 0;
    }
    WB = WBSAVE;
  }
  // 7. Agreement in ABS/CON.
  pass2_agree_b11();
  if (!AGR11SW) {
    for (uint8_t alt : {WBALT, WC}) {
      WB = alt;
      pass2_agree_b11();
      if (AGR11SW) return 0;
    }
    WB = WBSAVE;
  }
  // 8. Articles and determiners.
  pass2_b26_class_test();
  if (DETSW) return 0;
  WB = WBALT;
  // 9.
  for (WalkLimit limit{"pass2b_move_ad step 9"}; limit.step();) {
    pass2_b26_class_test();
    if (DETSW) {
      pass2_agree_b4();
      SEMSW = static_cast<uint8_t>(pass2_sem_and(WA, WB));
      if (BETSW || SEMSW) return 0;
      WB = WBSAVE;
      pass2_agree_b4();
      if (BETSW || (A(WA)[B47] && (A(WB)[B4] & B4_PLURAL))) return 0;
      WB = WBALT;
      return 0;
    }
    if (WB == WC) break;
    WB = WC;
    WBALT = WC;
  }
  if (!is_prep(nx(WA))) WB = WBSAVE;
  return 0;
}

int pass2b_such_like_test() {
  // 10.
  SUCHSW = 0;
  WPSAVE = WP;
  if (such_like_look_right()) such_like_body();
  // 18.
  WP = WPSAVE;
  return 0;
}

// ---- pass2b_nominalize ------------------------------------------------------------

int pass2b_nominalize() {
  // 19.
  if (A(WB)[B12] == B12_CVB) return 0;
  A(WB)[B12] = B12_CN;
  A(WB)[B4] |= B4_SINGULAR;
  A(WB)[B11] |= 0x0A;
  if (bpq(WA) == 0x4C) A(WA)[B12] = A(WB)[B12];
  // 20. The noun that the -ING form modified.
  WP = pv(WB);
  const uint8_t r = A(WB)[RMOD];
  if (r) clear_link(WB, RMOD);
  if (r && WP <= r) {
    WC = r;
  } else {
    if (!(A(WP)[B12] & B12_CN) || !named(WP)) return 0;
    WC = WP;
  }
  // 21. WC becomes WB's AD; WB takes its governor and left modifiers.
  set_link(WB, AD, WC);
  if (const uint8_t g = A(WC)[B28]) {
    A(WC)[B28] = 0;
    set_link(g, OBJ, WB);
  }
  if (const uint8_t m = A(WC)[MODL]) {
    A(WC)[MODL] = 0;
    set_link(m, LMOD, WB);
    for (unsigned p = m + 1u; p < WC; ++p)
      if (A(p)[LMOD] == WC) A(p)[LMOD] = WB;
  }
  return 0;
}

// ---- pass2b_between_test ----------------------------------------------------------

int pass2b_between_test() {
  // 22. Up the chain of preposition objects to BETWEEN.
  BETWSW = 0;
  WC = WB;
  WalkLimit limit{"pass2b_between_test"};
  for (;;) {
    if (!A(WC)[B28] || A(WC)[B47] || !limit.step()) return 0;
    WCSAVE = WC;
    WC = A(WC)[B28];
    if (!is_prep(WC)) return 0;
    if (word_begins(WC, "BETW")) break;
    WC = pv(WC);
    if (WC == WB) return 0;
    if (A(WC)[RMOD]) WC = A(WC)[RMOD];
  }
  // 23. Not BETWEEN TWO ...
  for (WP = nx(WC); WP <= EOS && art_or_det(WP);) WP = nx(WP);
  if (word_is(WP, "2") || word_is(WP, "TWO")) return 0;
  WB = WCSAVE;
  BETWSW = 1;
  return 0;
}

// ---- pass2b_share_lmod ------------------------------------------------------------

int pass2b_share_lmod() {
  // 24.
  const Pointers saved = Pointers::save();
  // 25.
  if (!A(WB)[MODL]) return 0;
  WC = A(WB)[MODL];
  if (!pos_in(WC, {0x3C, 0x28, POS_NUM}) && (A(WA)[MODL] || other_phrase(WC, WP))) {
    saved.restore();
    return 0;
  }
  bool to_29 = false;
  WalkLimit rounds{"pass2b_share_lmod"};
  for (bool again = true; again && rounds.step();) {
    again = false;
    // 26. (M)
    if (A(WC)[B4] & B4_NUMBER) {
      ANDRES = A(WC)[B4] & A(WP)[B4];
      if (!ANDRES) {
        to_29 = true;
        break;
      }
      if (is_number(WC) && A(WA)[MODL]) {
        WA = A(WA)[MODL];
        if (is_number(WA)) {
          to_29 = true;
          break;
        }
        WA = A(WA)[LMOD];
      }
    }
    // 27.
    if (A(WB)[MODL] == WC) {
      set_link(WC, LMOD, WP);
      A(WB)[MODL] = 0;
      TC = A(WB)[B34];
      A(WP)[B34] |= TC;
      A(WB)[B34] = 0;
    } else {
      A(WC)[LMOD] = WP;
    }
    // 28. The words between the modifier and WB.
    while (WC < WB) {
      ++WC;
      if (WC >= WB) break;
      if (WA < WP) {
        if (pos_in(WC, {0x3C, 0x28, POS_NUM})) {
          again = true;
          break;
        }
        if (A(WA)[MODL]) break;
      }
      const uint8_t lmod = A(WC)[LMOD];
      if (lmod == WB) {
        if (other_phrase(WC, WP)) break;
        A(WC)[LMOD] = WP;
      } else if (is_number(WC) && named(lmod) && !(A(WC)[B4] & B4_SINGULAR) && (A(WP)[B4] & B4_PLURAL)) {
        A(lmod)[MODL] = 0;
        if (!(A(lmod)[B4] & B4_PLURAL)) {
          A(lmod)[B44] &= static_cast<uint8_t>(~B44_PLURAL);
          A(lmod)[B44] |= B44_SINGULAR;
        }
        A(WC)[LMOD] = WP;
      }
    }
  }
  // 29.
  if (to_29 && !A(WB)[MODL] && A(WC)[LMOD] == WB) A(WB)[MODL] = WC;
  saved.restore();
  return 0;
}

// ---- pass2b_det_share --------------------------------------------------------------

int pass2b_det_share() {
  const Pointers saved = Pointers::save();
  run_steps(det_proc, D::D0);
  saved.restore();
  return 0;
}
