// HMRTN049: pronoun, determiner, adverb or correlative conjunction for
// EITHER (EITHER WILL DO, EITHER SIDE, NOT THAT ONE EITHER, EITHER ... OR).
// The OR word is a word of BPQ 0x66 or the text "AND/OR". A word marked as
// a question goes to HMRTN046.
//
// Steps S1 to S6; ORNEXT (the OR word stands right after CW, possibly in
// parentheses) and VERBSEEN (a sure verb stands before the OR word) are
// flags of one run, cleared at entry.
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmrtn.h"
#include "steps.h"

namespace {

#define R49_STEPS(X)  \
  X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(PRONOUN) X(DETERMINER) X(ADVERB) X(CONJUNCTION) X(TO046)
#define R49_EXITS(X) X(DONE)

STEP_LABELS(R49, R49_STEPS, R49_EXITS)

using namespace hm;

// Flags of one run.
bool ORNEXT;
bool VERBSEEN;
// The scan pointer.
uint8_t P;

bool or_word(unsigned w) { return bpq(w) == 0x66 || word_is(w, "AND/OR"); }

// A modal, or a finite verb whose reading is not open (HMNUM 0 or 255), or
// one that is no -ED form and follows no preposition, article or
// determiner.
bool sure_verb(unsigned w) {
  if (pos(w) == 0x08) return true;
  if (bpq(w) != 0x04) return false;
  if (!Tm_mixed(hmnum(w), 0xFF)) return true;
  return !In_list(hmnum(w), {20, 21}) && !In_list(pos(step(w, -1)), {0x50, 0x3C, 0x28});
}

R49 S1() {
  if (A(WB)[B50] & B50_QUEST) return R49::PRONOUN;
  if (A(CW)[B50] & B50_QUEST) return R49::TO046;
  return R49::S2;
}

R49 S2() {
  if (bpq(WB) != 0x66) return R49::S3;
  ORNEXT = true;
  WB = plain_next(plain_next(WB));
  return R49::S5;
}

R49 S3() {
  if (pos(WB) != 0xD0) return R49::S4;
  ORNEXT = bpq(WD) == 0x66;
  uint8_t close = hm::closing_paren(WD + 1u);
  if (close > EOS) return R49::PRONOUN;
  WB = plain_next(close);
  return R49::S5;
}

// 4: the scan for the OR word.
R49 S4() {
  for (P = plain_next(CW); P <= EOS; P = plain_next(P)) {
    if (pos(P) == 0xD4 || pos(P) == 0x5C || bpq(P) == 0x7C) return R49::S5;
    if (pos(P) == 0xD0) {
      P = hm::closing_paren(P + 1u);
      if (P > EOS) return R49::S5;  // no closing one: no OR word
      continue;
    }
    if (or_word(P)) return R49::S6;
    if (bpq(P) == 0x04) {
      if (sure_verb(P)) VERBSEEN = true;
      continue;
    }
    if (pos(P) == 0x08) VERBSEEN = true;
  }
  return R49::S5;
}

// 5: no OR word (or none that decides).
R49 S5() {
  if (noun(WB) || In_list(hmnum(WB), {3, 5})) return R49::DETERMINER;
  WB = plain_next(WB);
  if (noun(WB)) return R49::DETERMINER;
  if (ORNEXT) return R49::PRONOUN;
  if (WB >= EOS && In_list(bpq(WA), {0x04, 0x48, 0x38})) {
    for (unsigned w = FW; w < CW; ++w)
      if (bpq(w) == 0x66) return R49::PRONOUN;
  }
  unsigned w = step(CW, -1);
  for (unsigned i = 0; i < 5 && w >= FW && w != WORD_ZERO; w = step(w, -1), ++i)
    if (bpq(w) == 0x31 || word_is(w, "NO")) return R49::ADVERB;
  return R49::PRONOUN;
}

// 6: the OR word at P; WA becomes the word before it.
R49 S6() {
  WA = step(P, -1);
  uint8_t c = plain_next(P);
  if (word_is(c, "EITHER")) return R49::DETERMINER;
  if (VERBSEEN && bpq(c) != 0x04) {
    bool verb_after = false;
    for (unsigned w = c; w <= EOS && !verb_after; ++w)
      verb_after = hm::verb_stop(w) && !(bpq(w) == 0x04 && In_list(hmnum(w), {20, 21}));
    if (!verb_after) return R49::S5;
  }
  if (WA <= WB) return R49::CONJUNCTION;
  if ((noun(WB) && !(A(WB)[B4] & B4_SINGULAR)) || !In_list(pos(WB), {0x10, 0x20, 0x4C}))
    return R49::CONJUNCTION;
  if (bpq(c) == 0x04) return R49::DETERMINER;
  if (noun(c)) return R49::CONJUNCTION;
  return pos(WA) == pos(c) ? R49::DETERMINER : R49::CONJUNCTION;
}

R49 PRONOUN() {
  hm::choose(0x24);
  return R49::DONE;
}

R49 DETERMINER() {
  hm::choose(0x28);
  return R49::DONE;
}

R49 ADVERB() {
  hm::choose(0x30);
  return R49::DONE;
}

R49 CONJUNCTION() {
  hm::choose(0x68);
  return R49::DONE;
}

R49 TO046() {
  hm_handover(HMRTN046);
  return R49::DONE;
}

STEP_DISPATCH(R49, R49_STEPS)

const auto r49_proc =
    step_proc<R49>("HMRTN049", [](R49 l) { return l == R49::DONE; }, R49::PRONOUN);

}  // namespace

const char* hmrtn049_label(int label) {
  return label_name(static_cast<R49>(label));
}

int HMRTN049() {
  ORNEXT = VERBSEEN = false;
  WA = step(CW, -1);
  WB = plain_next(CW);
  WD = plain_next(WB);
  if (run_steps(r49_proc, R49::S1) != R49::DONE) run_step(R49::PRONOUN);
  return 0;
}
