// HMRTN082: pronoun, noun or number for MINE, I and X and the other words
// that are letters, numerals or pronouns. MINE is the possessive pronoun
// where no noun follows it as its object, else the noun-or-verb routine
// HMRTN003 decides; I is the pronoun before a verb of the first person and
// the Roman numeral or the letter elsewhere; X between two codes of one
// class is the letter. The pronoun choice of I takes I's subject-pronoun
// reading, through the retry of Findhm.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

constexpr uint8_t PRON = 0x24;

int pronoun() { return decide(PRON); }
int noun() { return decide(0x10); }
int number() { return decide(POS_NUM); }
int noun_or_verb() { return hm_handover(HMRTN003); }
// The question ending.
int question_ending() { return word_is(CW, "I") ? pronoun() : noun(); }
bool question(unsigned w) { return A(w)[B50] & B50_QUEST; }
bool cw_first() { return CW == FW; }

// ---- MINE ----

int m6() {
  if (pos(WB) == 0x08) return pronoun();
  if (bpq(WB) == 0x04 && hm::one_of(hmnum(WB), {0, 1, 255})) return pronoun();
  return noun_or_verb();
}

int m7() {
  if (pos(WB) != 0x10) return pronoun();
  if (A(WA)[B7] & (B7_GOO | B7_IOBJ)) return pronoun();
  return noun_or_verb();
}

int m8() {
  if (pos(WB) == 0x10) return noun_or_verb();
  if (pos(WB) != 0x64) return pronoun();
  if (pos(WD) == 0x10 || pos(WD) == 0x20 || hmnum(WD) == 38) return noun_or_verb();
  return pronoun();
}

int mine() {
  if (cw_first()) return m6();
  if (pos(WA) == 0x64) return bpq(WC) == 0x27 ? pronoun() : m6();
  if (bpq(WA) == 0x04 || bpq(WA) == 0x48 || question(CW)) return m7();
  if (bpq(WA) == 0x38) return pos(WC) == 0x54 || pos(WC) == 0x58 ? m7() : noun_or_verb();
  if (bpq(WA) == 0x4C) return In_list(pos(WC), {0x40, 0x44, 0x88, 0x10}) ? m7() : noun_or_verb();
  if (pos(WA) == 0x50 || pos(WA) == 0x6C || word_ends(WA, ".OF")) return m8();
  return noun_or_verb();
}

// ---- X1 to X10 ----

int x10() {
  if (!word_is(CW, "X") || bpq(WA) != 0x13) return number();
  return bpq(WB) == 0x13 ? noun() : number();
}

int x8() {
  if (bpq(WB) == 0xCF && (A(WA)[B12] & B12_CVB)) return pronoun();
  if (pos(WA) == 0x08 || hmnum(WA) == 28) return pronoun();
  if (pos(WA) != 0x6C) return noun();
  uint8_t at = 0;
  if (!hm::scan_left(at, WA, [](unsigned w) { return (A(w)[B11] & B11_HU) || bpq(w) == 0x14; }))
    return noun();
  return A(at)[B11] & B11_HU ? pronoun() : number();
}

int x9() {
  if (pos(WD) != 0xCC && pos(WD) != 0x50) return noun();
  if (hmnum(WB) != 17) return noun();
  return pos(WA) == POS_NUM || pos(WA) == 0x10 ? pronoun() : noun();
}

int rules_x() {
  if (question(CW)) return word_is(WA, "IT") ? question_ending() : noun();
  if (pos(WA) == 0x10) return x10();
  if (pos(WA) == 0 || pos(WA) == 0xE4) return number();
  if (pos(WA) == 0x60 || pos(WA) == 0x64) {
    WC = step(WA, -1);
    return bpq(WC) == 0x14 ? number() : noun();
  }
  if (pos(WA) == 0x40) {
    if (word_is(WA, "AM")) return question_ending();
    if (word_is(WA, "IS")) return word_is(WC, "IT") ? question_ending() : noun();
    if (word_begins(WA, "W"))
      return word_is(WC, "IT") || word_is(WC, "NOR") || WA == FW ? question_ending() : noun();
    return noun();
  }
  if (pos(WA) == 0x54) {
    if (word_is(WC, "NOR")) return question_ending();
    WC = step(WA, -1);
    if (pos(WC) == 0x30) return WC == FW ? question_ending() : noun();
    if (word_is(WA, "HAD") && WA == FW) return question_ending();
    return noun();
  }
  return WB < EOS ? x9() : x8();
}

// ---- I1 to I6 ----

// I3: a first-person verb after I.
int i3() {
  if (pos(WA) != 0x10 || word_is(WB, "AM")) return pronoun();
  return WA == FW ? number() : pronoun();
}

int rules_i() {
  if (question(WB)) {
    if (pos(WB) == 0x44) return pronoun();
    if (A(WA)[B12] & B12_CVB) return A(WA)[B2] & 0x80 ? pronoun() : noun();
  }
  for (WalkLimit limit{"HMRTN082 verb after I"};;) {
    if (A(WB)[B2] & 0x80) return i3();
    if (word_is(WB, "WERE")) return pronoun();
    if (pos(WB) == 0x44 && question(WB)) return pronoun();
    if (pos(WB) != 0x30 || WB > EOS || !limit.step()) break;
    WB = step(WB, 1);
  }
  // I4.
  for (WalkLimit limit{"HMRTN082 adverbs before I"}; pos(WA) == 0x30 && WA && limit.step();) {
    WA = step(WA, -1);
    WC = step(WA, -1);
  }
  if ((A(WA)[B132] & B132_TP) && WC == 1 && In_list(pos(WC), {0x20, 0x28, 0x2C}))
    WA = static_cast<uint8_t>(WA >= 2 ? WA - 2 : 0);  // plain arithmetic, kept at word zero
  // I5.
  if (hm::one_of(pos(WA), {0, 0xE4, 0x60, 0x64, 0x5C, 0x68}) || bpq(WA) == 0x7C) {
    if (In_list(hmnum(WB), {3, 5, 21, 80, 27, 17, 23})) return pronoun();
    if ((hmnum(WB) == 9 || hmnum(WB) == 20) &&
        (bpq(WD) == 0x04 || In_list(pos(WD), {0x08, 0x3C, 0x28})))
      return pronoun();
    if (pos(WA) == 0x64 && bpq(WB) == 0x04) {
      if (!(A(WB)[B2] & 0x04) || bpq(WC) == 0x13) return noun();
      return pronoun();
    }
  }
  return rules_x();
}

}  // namespace

int HMRTN082() {
  WA = step(CW, -1);
  WB = step(CW, 1);
  WC = step(WA, -1);
  for (WalkLimit limit{"HMRTN082 adverbs before"};
       WC && (pos(WC) == 0x30 || pos(WC) == 0x34) && limit.step();)
    WC = step(WC, -1);
  WD = step(WB, 1);
  if (word_is(CW, "MINE")) return mine();
  if (word_is(CW, "I")) return rules_i();
  return rules_x();
}
