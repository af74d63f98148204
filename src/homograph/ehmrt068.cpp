// HMRTN068: adverb, preposition or adjective for OFF, NEXT, ABOVE and their
// like (THE NEXT DAY / NEXT TO THE HOUSE / HE WENT OFF). In the first pass
// a word with the SETADV request becomes an adverb, and a word of a set
// phrase whose head asks for it an adjective; in the second the request is
// judged against the word before CW and dropped (B54 &= 0xBF) where it does
// not stand, and steps 4 to 15 decide. Where the words around CW leave it
// open, the word goes to HMRTN056 or HMRTN057.
//
// Steps S1 to S15 and the blocks Q, P, K (K2), R, N and N2.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"
#include "steps.h"

namespace {

#define R68_STEPS(X)                                                                         \
  X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S7) X(S8) X(S9) X(S10) X(S11) X(S12) X(S13) X(S14) \
  X(S15) X(Q) X(P) X(K) X(K2) X(R) X(N) X(N2) X(ADVERB) X(PREPOSITION) X(ADJECTIVE)       \
  X(TO056) X(TO057)
#define R68_EXITS(X) X(DONE)

STEP_LABELS(R68, R68_STEPS, R68_EXITS)

using namespace hm;

bool cw_is(const char* t) { return word_is(CW, t); }
bool setadv() { return A(CW)[B54] & B54_SETADV; }
bool question(unsigned w) { return A(w)[B50] & B50_QUEST; }
bool comparative(unsigned w) { return bpq(w) == 0x21 || bpq(w) == 0x22; }

// 1: the first pass decides by the request and the set phrase alone.
R68 S1() {
  if (HM2SW) return R68::S2;
  if (setadv()) return R68::ADVERB;
  uint8_t head = A(CW)[B135];
  if (head && head != NO_WORD && head <= HMEND && (A(head)[B91] & 0x10)) return R68::ADJECTIVE;
  return R68::S2;
}

R68 S2() {
  WA = step(CW, -1);
  WB = step(CW, 1);
  WD = step(WB, 1);
  WC = step(WA, -1);
  return R68::S3;
}

// 3: the SETADV request judged against the word before CW.
R68 S3() {
  if (setadv()) {
    if (In_list(bpq(WA), {0x04, 0x48, 0x4C})) return R68::ADVERB;
    if (bpq(WA) == 0x38 && pos(hm::non_adverb_left(WA)) != 0x10) return R68::ADVERB;
    hm::drop_setadv(CW);
  }
  return R68::S4;
}

R68 S4() { return CW == FW ? R68::N : R68::S5; }
R68 S5() { return question(WB) ? R68::ADJECTIVE : R68::S6; }
R68 S6() { return pos(WB) == 0x3C ? R68::PREPOSITION : R68::S7; }
R68 S7() { return question(CW) ? R68::K : R68::S8; }
R68 S8() { return pos(WA) == 0x7C || pos(WA) == 0x5C ? R68::N : R68::S9; }

// 9: a number before CW.
R68 S9() {
  if (pos(WA) != POS_NUM) return R68::S10;
  if (pos(WB) == POS_NUM) return R68::PREPOSITION;
  if (bpq(hm::before(WA)) == 0x11) return R68::TO056;
  if (pos(WB) == 0x10) {
    WP = WB;
    hm::noun_run_end();
    return A(WP)[B4] & B4_PLURAL ? R68::P : R68::PREPOSITION;
  }
  return R68::Q;
}

R68 S10() { return pos(WA) == 0x3C || pos(WA) == 0x28 ? R68::P : R68::S11; }

R68 S11() {
  if (pos(WA) != 0x20) return R68::S12;
  return bpq(WA) == 0x23 || (A(WC)[B7] & B7_LINK) ? R68::TO056 : R68::P;
}

R68 S12() {
  if (pos(WA) != 0x50) return R68::S13;
  if (pos(WB) == 0xCC || pos(WB) == 0x60) return R68::ADVERB;
  if (word_begins(WA, "EXC") && pos(CW) == 0x50) return R68::PREPOSITION;
  return R68::P;
}

R68 S13() { return pos(WA) == 0x10 ? R68::Q : R68::S14; }

R68 S14() {
  if (pos(WA) != 0x64) return R68::S15;
  return hm::pos_among_left(WA, 4, 0x50) ? R68::TO056 : R68::Q;
}

R68 S15() { return R68::K; }

R68 Q() { return pos(WB) == 0x10 || pos(WB) == 0x20 ? R68::R : R68::TO056; }

R68 P() {
  if (cw_is("NEXT")) return comparative(WB) ? R68::ADVERB : R68::ADJECTIVE;
  if (cw_is("ABOVE") && (pos(WB) == 0x38 || In_list(hmnum(WB), {20, 21}))) return R68::ADVERB;
  return R68::ADJECTIVE;
}

R68 K() {
  if (pos(WB) == 0x20) return R68::N2;
  if (pos(WB) == POS_NUM && (pos(WA) == 0x04 || pos(WA) == 0x4C) && Tst_cat(WA, 0x0802)) {
    // WP looks at the word after the number first.
    WP = step(WB, 1);
    while (WP <= EOS && pos(WP) == 0x20) WP = step(WP, 1);
    if (pos(WP) == 0x10 && Tst_cat(WP, 0x0D02)) return R68::PREPOSITION;
    return R68::K2;
  }
  if (pos(WB) == 0x64) return pos(WD) == 0x50 ? R68::PREPOSITION : R68::TO057;
  return R68::K2;
}

R68 K2() {
  if (!question(CW) && !(A(WA)[B7] & B7_LINK)) return R68::TO056;
  if (In_list(pos(WB), {0xCC, 0x60, 0x5C})) return R68::ADVERB;
  return pos(WB) == 0x10 ? R68::R : R68::TO056;
}

R68 R() {
  if (pos(CW) == 0x50) return R68::PREPOSITION;
  if (pos(CW) == 0x20) return R68::ADJECTIVE;
  uint8_t further = A(CW)[B55];
  return further && pos(further) == 0x50 ? R68::PREPOSITION : R68::ADJECTIVE;
}

R68 N() { return cw_is("OFF") ? R68::ADJECTIVE : R68::N2; }

R68 N2() {
  if (!cw_is("NEXT")) return R68::PREPOSITION;
  if (comparative(WB)) return R68::ADVERB;
  return pos(WB) == 0x50 ? R68::PREPOSITION : R68::ADJECTIVE;
}

R68 ADVERB() {
  hm::choose(0x30);
  return R68::DONE;
}

R68 PREPOSITION() {
  hm::choose(0x50);
  return R68::DONE;
}

R68 ADJECTIVE() {
  HMADJ();
  return R68::DONE;
}

R68 TO056() {
  hm_handover(HMRTN056);
  return R68::DONE;
}

R68 TO057() {
  hm_handover(HMRTN057);
  return R68::DONE;
}

STEP_DISPATCH(R68, R68_STEPS)

const auto r68_proc = step_proc<R68>("HMRTN068", [](R68 l) { return l == R68::DONE; }, R68::DONE);

}  // namespace

const char* hmrtn068_label(int label) { return label_name(static_cast<R68>(label)); }

int HMRTN068() {
  run_steps(r68_proc, R68::S1);
  return 0;
}
