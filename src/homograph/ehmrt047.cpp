// HMRTN047: determiner, pronoun or adverb for a quantifier or degree word
// (ALL, BOTH, EACH, MANY, MUCH, MORE, LESS, MOST, ANY, ENOUGH ...): much
// water, all of them, much better. Where its tests leave the word open it
// hands it to HMRTN046, whose choice stands.
//
// Steps S1 to S22. A pair such as MORE AND MORE or MORE OR LESS after CW
// moves WB past the pair and runs the tests again from step 2 with the
// repeat mark set (a local of one run), which keeps step 16 from putting WB
// back after CW.
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmrtn.h"
#include "steps.h"

namespace {

#define R47_STEPS(X)                                                                              \
  X(S1) X(S2) X(S2d) X(S3) X(S4) X(S5) X(S6) X(S6c) X(S6e) X(S7) X(S8) X(S9) X(S10) X(S11) X(S12) \
  X(S12b) X(S13) X(S13c) X(S13d) X(S13e) X(S14) X(S15) X(S16) X(S16e) X(S17) X(S18) X(S19)       \
  X(S20) X(S20b) X(S20c) X(S20d) X(S21) X(S22) X(S22c) X(S22d) X(S22g) X(S22h)                   \
  X(DETERMINER) X(PRONOUN) X(ADVERB) X(TO046)
#define R47_EXITS(X) X(DONE)

STEP_LABELS(R47, R47_STEPS, R47_EXITS)

using namespace hm;

// The repeat mark of one run (step 10(d)).
bool repeat_mark;

bool cw_is(const char* t) { return word_is(CW, t); }
bool cw_begins(const char* t) { return word_begins(CW, t); }
bool clause_start(unsigned w) { return bpq(w) == 0x7C || pos(w) == 0x5C; }
bool adjective(unsigned w) { return pos(w) == 0x20; }
bool adverb(unsigned w) { return pos(w) == 0x30; }
// MO... words and LESS.
bool cw_mo_or_less() { return cw_begins("MO") || cw_is("LESS"); }
bool sentence_start(unsigned w) { return pos(w) == 0 || In_list(pos(w), {0xE4, 0x5C, 0x7C}); }

R47 S1() {
  if (A(WB)[B50] & B50_QUEST) return R47::PRONOUN;
  if (pos(WB) == 0xE0) return R47::TO046;
  if (pos(WB) == 0xD0) {
    uint8_t close = hm::closing_paren(WB + 1u);
    WB = close <= EOS ? plain_next(close) : close;  // an unclosed one: EOS + 1
  }
  return R47::S2;
}

R47 S2() {
  WC = step(WA, -1);
  return R47::S2d;
}

R47 S2d() {
  WD = plain_next(WB);
  return cw_begins("EN") ? R47::S3 : R47::S4;
}

// 3: ENOUGH and its kind.
R47 S3() {
  if (adjective(WA)) return R47::ADVERB;
  if (adverb(WA) && bpq(WA) != 0x31) {
    if (noun(WB) || adjective(WB)) return R47::DETERMINER;
    if (pos(WB) != POS_NUM) return R47::ADVERB;
    return A(WD)[B11] & B11_QUAN ? R47::DETERMINER : R47::ADVERB;
  }
  return R47::S5;
}

R47 S4() {
  if (cw_is("ALL") && word_is(WB, "THAT")) return R47::S22;
  if (cw_is("ALL") || cw_is("BOTH") || cw_is("EACH")) {
    if (In_list(hmnum(WB), {1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 17}) && bpq(WA) == 0x31 &&
        pos(WC) == 0x08)
      return R47::PRONOUN;
    return R47::S5;
  }
  if (cw_is("MANY"))
    return word_is(WB, "MORE") || word_is(WB, "LESS") ? R47::ADVERB : R47::TO046;
  return R47::S5;
}

R47 S5() {
  if (!noun(WB)) return R47::S8;
  if (hmnum(WB) != 38) return R47::TO046;
  if (hm::resolved(WB)) return R47::DETERMINER;
  uint8_t further = A(WB)[B55];
  if (further && In_list(bpq(further), {0x21, 0x22}) && cw_is("MUCH")) return R47::ADVERB;
  if (noun(WD)) return R47::S8;
  if (!cw_is("MORE") && !cw_is("LESS")) return R47::TO046;
  return R47::S6;
}

// 6: MORE or LESS before a mass noun.
R47 S6() {
  if (!In_list(pos(WD), {0xCC, 0x60, 0x50, 0x5C, 0x6C})) return R47::S6e;
  WP = WB;
  if (!noun(WB)) {
    WP = A(WB)[B55];
    if (!WP) return R47::ADVERB;
  }
  if (!(A(WP)[B11] & B11_MS)) return R47::ADVERB;
  if (In_list(pos(WA), {0x10, 0x74, 0x78, 0x24})) {
    WP = WA;
    return R47::S6c;
  }
  const AA& a = A(WA);
  if (!(a[B7] & B7_LINK)) return R47::DETERMINER;
  if (!(a[B2] & 0x20)) return R47::ADVERB;
  if (!hm::be_form(WA)) return R47::ADVERB;
  return scan_left(WA, [](unsigned w) { return pos(w) == 0x70; }, 3) ? R47::ADVERB
                                                                      : R47::DETERMINER;
}

// 6(c): the left scan from the word at WP for a governing verb.
R47 S6c() {
  if (scan_left(WP, [](unsigned w) { return (A(w)[B6] & 0x0F) != 0; })) return R47::S7;
  return R47::ADVERB;
}

R47 S6e() { return adjective(WB) ? R47::S16 : R47::DETERMINER; }

R47 S7() {
  uint8_t before = step(WP, -1);
  if ((pos(WP) == 0x38 || pos(WP) == 0x4C) && In_list(pos(before), {0x3C, 0x28})) {
    return R47::S6c;  // the scan goes on with that preceding word
  }
  const AA& p = A(WP);
  if (p[B7] & B7_GOA) return p[B7] & B7_IOBJ ? R47::S6e : R47::ADVERB;
  return p[B7] & B7_IOBJ ? R47::DETERMINER : R47::ADVERB;
}

R47 S8() {
  if (pos(WA) == POS_NUM &&
      !((WA == FW && In_list(bpq(WA), {0x1E, 0x1F})) || cw_is("ALL") || cw_is("MUCH") ||
        bpq(WC) == 0x13))
    return R47::ADVERB;
  if (word_is(WB, "MORE") || word_is(WB, "LESS"))
    return cw_is("MUCH") || cw_is("ANY") ? R47::ADVERB : R47::S13;
  if (In_list(pos(WB), {0x24, 0x28, 0x2C}) || hmnum(WB) == 46) return R47::DETERMINER;
  if (In_list(hmnum(WB), {25, 3})) return R47::TO046;
  if (pos(WB) == 0x3C) return R47::S11;
  if (hmnum(WB) == 21) return hm::resolved(WB) ? R47::S12 : R47::S9;
  if (adjective(WB)) return R47::S12;
  if (hmnum(WB) == 5) return R47::TO046;
  if (pos(WB) == 0x4C) {
    if (In_list(hmnum(WB), {32, 33}) && !hm::resolved(WB) && singular(CW)) return R47::DETERMINER;
    return R47::S12;
  }
  if (hm::resolved(WB) || In_list(hmnum(WB), {38, 13}) || pos(WB) == 0x38) return R47::S12;
  if (hmnum(WB) == 2 && pos(WA) == 0x04) {
    // 8(f): the further reading stands in for WB from here on.
    uint8_t further = A(WB)[B55];
    if (further) {
      WB = further;
      if (adjective(WB)) return R47::S12;
    }
    return R47::S19;
  }
  if (In_list(hmnum(WB), {20, 21})) return R47::S9;
  return R47::S10;
}

// 9: an -ED form after the quantifier; WA moves left over adverbs.
R47 S9() {
  if (sentence_start(WA) && !word_is(WA, "MUCH")) return R47::TO046;
  if (adverb(WA)) {
    WA = step(WA, -1);
    return R47::S9;
  }
  if (pos(WA) == 0x64 || pos(WA) == 0x68) {
    if (!cw_is("ALL")) return R47::S12;
    if (!scan_left(WA, verb_stop) || !(A(WP)[B3] & B3_PA)) return R47::S12;
    return scan_right(WB, verb_stop) ? R47::S12 : R47::PRONOUN;
  }
  return A(WA)[POTCLO] ? R47::TO046 : R47::S12;
}

R47 S10() {
  if (pos(WB) == POS_NUM) return R47::S17;
  if (cw_is("ALL")) {
    bool particle = false;
    for (const char* t : {"OVER", "ABOUT", "AROUND", "DURING", "THROUGH"})
      if (word_is(WB, t)) particle = true;
    if (particle) {
      if (!(pos(WA) == 0 || pos(WA) == 0xE4)) {
        if (bpq(WA) == 0x38) {
          while (WC >= FW && WC != WORD_ZERO && adverb(WC)) WC = step(WC, -1);
          if (hm::be_form(WC) || noun(WC)) return R47::ADVERB;
        }
        uint8_t gov = A(WA)[B6];
        if (!(gov & 0x0F)) return R47::ADVERB;
        if (gov & 0x0C) return R47::PRONOUN;
        if (gov & 0x02) return R47::ADVERB;
        if (!(A(WA)[B7] & B7_LINK)) return R47::ADVERB;
      }
      if (pos(WD) != POS_NUM) return R47::ADVERB;
      return word_begins(WB, "A") || word_begins(WB, "O") ? R47::PRONOUN : R47::ADVERB;
    }
  }
  if (adverb(WB)) return R47::S18;
  if (In_list(pos(WB), {0x5C, 0x60, 0x50, 0xCC})) return R47::S19;
  if (pos(WB) == 0xD4) {
    if (In_list(pos(WD), {0x50, 0x5C, 0x60, 0xCC})) return R47::S19;
    if (scan_left(CW, [](unsigned w) { return pos(w) == 0xD0; }, 6)) {
      uint8_t before = step(WP, -1);
      if (pos(before) == 0x24) return R47::PRONOUN;
      if (pos(before) == 0x28) return R47::DETERMINER;
    }
  }
  if (word_is(WB, "THAN")) return R47::S21;
  if (pos(WB) == 0xC8) {
    WB = plain_next(WB);
    uint8_t quote = plain_next(WB), after = plain_next(quote);
    if (adjective(WB) && pos(quote) == 0xC8 && (noun(after) || adjective(after)))
      return R47::DETERMINER;
    return R47::S5;
  }
  bool pair = false;
  if (bpq(WB) == 0x65) {
    if (word_text(CW) == word_text(WD)) {
      pair = true;
    } else {
      return cw_is("EACH") && word_is(WD, "EVERY") ? R47::DETERMINER : R47::S19;
    }
  } else if (bpq(WB) == 0x66 && word_is(WD, "LESS")) {
    pair = true;
  }
  if (!pair) return R47::S19;
  WB = plain_next(WD);
  repeat_mark = true;
  return R47::S2d;
}

// 11: an article after the quantifier.
R47 S11() {
  WB = plain_next(WB);
  if (bpq(WB) == 0x21) {
    WB = plain_next(plain_next(WB));
    return noun(WB) || hmnum(WB) == 25 ? R47::DETERMINER : R47::ADVERB;
  }
  return cw_is("THIS") ? R47::PRONOUN : R47::DETERMINER;
}

// 12: degree words.
R47 S12() {
  if (In_list(bpq(WB), {0x21, 0x22}) && cw_is("MUCH")) return R47::ADVERB;
  if (bpq(WB) == 0x23) return R47::ADVERB;
  if (bpq(WB) == 0x35) return R47::DETERMINER;
  return R47::S12b;
}

R47 S12b() {
  if (!cw_is("MORE") && !cw_is("MOST") && !cw_is("LESS")) return R47::S13;
  if (!In_list(pos(WA), {0x10, 0x74, 0x78, 0x24})) return R47::S16;
  if (A(WA)[B3] & B3_PA) return R47::ADVERB;
  if (hm::resolved(WB) || noun(WD)) return R47::S16;
  return hmnum(WB) == 38 ? R47::S6 : R47::S16;
}

// 13: pronoun or adverb by what follows WB.
R47 S13() {
  if (pos(WD) == 0x50) return R47::S13d;
  uint8_t after = plain_next(WD);
  if (cw_is("ALL") && pos(WB) == 0x4C && pos(WD) == 0x64 && pos(after) == 0x04 &&
      hmnum(after) == 0)
    return R47::DETERMINER;
  return R47::S13c;
}

// 13(c): at most three words right of WB.
R47 S13c() {
  WP = WB;
  for (SCANCNT = 1; SCANCNT <= 3; ++SCANCNT) {
    WP = plain_next(WP);
    if (WP > EOS || In_list(pos(WP), {0x50, 0x6C, 0x3C})) return R47::S13e;
    if (noun(WP) || In_list(hmnum(WP), {3, 25, 5, 38})) return R47::S14;
  }
  return R47::S13e;
}

R47 S13d() {
  if ((adjective(WB) || pos(WB) == 0x4C) && word_is(WD, "OF"))
    return A(WB)[B10] & 0x04 ? R47::PRONOUN : R47::DETERMINER;
  if (pos(WA) == 0 || pos(WA) == 0x5C || pos(WA) == 0x64) return R47::PRONOUN;
  return R47::S13e;
}

R47 S13e() {
  if (cw_is("EACH")) return R47::PRONOUN;
  if (!cw_is("ALL")) return R47::ADVERB;
  if (bpq(WA) != 0x04) return R47::ADVERB;
  return A(WA)[B2] & 0x04 ? R47::PRONOUN : R47::ADVERB;
}

// 14: a noun after the quantifier, at WP.
R47 S14() {
  if (cw_begins("TH") || cw_is("MUCH")) return R47::S15;
  if (cw_is("ALL")) {
    uint8_t p = pos(WA);
    if (p == 0x40) return A(WA)[B2] & 0x04 ? R47::PRONOUN : R47::DETERMINER;
    if (p == 0x10 || p == 0x24) {
      if (plural(WA)) return R47::PRONOUN;
      return scan_left(WA, [](unsigned w) { return pos(w) == 0x64; }, 4) ? R47::PRONOUN
                                                                          : R47::DETERMINER;
    }
    if (p == 0x20)
      return scan_left(WA, [](unsigned w) { return pos(w) == 0x7C; }) ? R47::PRONOUN
                                                                       : R47::DETERMINER;
    return R47::DETERMINER;
  }
  if (cw_mo_or_less()) return In_list(pos(WA), {0x3C, 0x28}) ? R47::ADVERB : R47::DETERMINER;
  return R47::DETERMINER;
}

// 15: the run of nouns from WP.
R47 S15() {
  while (WP < EOS && noun(WP + 1u)) WP = static_cast<uint8_t>(WP + 1u);
  if (cw_is("MUCH") && plural(WP) && In_list(hmnum(WB), {20, 21, 38})) return R47::ADVERB;
  if (cw_is("MOST")) {
    uint8_t before = step(CW, -1);
    if (pos(before) == 0x3C) return R47::ADVERB;
    if (pos(before) != POS_NUM) return R47::DETERMINER;
    return bpq(step(before, -1)) == 0x3D ? R47::ADVERB : R47::DETERMINER;
  }
  uint8_t c = plain_next(WP), same = plain_next(c), last = plain_next(same);
  if (pos(c) == 0x64 && word_text(same) == word_text(CW) && noun(last) && hmnum(last) == 0)
    return R47::DETERMINER;
  if (plural(WP)) {
    if (cw_begins("TH")) return R47::PRONOUN;
    if (bpq(WB) == 0x35) return R47::DETERMINER;
    return adjective(WB) ? R47::ADVERB : R47::DETERMINER;
  }
  if (cw_begins("TH")) return R47::DETERMINER;
  return A(WP)[B11] & B11_MS ? R47::DETERMINER : R47::ADVERB;
}

// 16: adjectives after the quantifier.
R47 S16() {
  if (!cw_is("LESS") && (A(WB)[B134] & 0x10)) return R47::S13c;
  if (!repeat_mark) {
    WB = plain_next(CW);
    WD = plain_next(WB);
  }
  if (In_list(pos(WD), {0x50, 0x6C, 0xCC, 0x5C})) return R47::ADVERB;
  if (pos(WA) == 0x64) {
    WC = step(WA, -1);
    if (pos(WC) == POS_NUM) return R47::DETERMINER;
    if (!cw_is("MOST")) {
      if (bpq(WC) == 0x21) return R47::ADVERB;
      uint8_t before = step(WC, -1);
      if (word_is(before, "MORE")) return adverb(before) ? R47::ADVERB : R47::DETERMINER;
      if ((A(WC)[B11] & B11_QUAN) && pos(before) == POS_NUM) return R47::PRONOUN;
    } else {
      return R47::S16e;
    }
  } else if (pos(WA) == 0x60 && bpq(step(WA, -1)) == 0x21) {
    return R47::ADVERB;
  }
  if (pos(WB) == 0x4C) return R47::S16e;
  if (In_list(pos(WB), {0x38, 0x20}) || In_list(hmnum(WB), {20, 21}) || cw_is("MOST")) {
    if (adverb(WA)) WA = step(WA, -1);
    return R47::S16e;
  }
  return R47::ADVERB;
}

R47 S16e() {
  if (In_list(pos(WA), {0x3C, 0x28, 0x20, 0x2C})) return R47::ADVERB;
  if (pos(WA) == 0x64 && bpq(WC) == 0x22) return R47::ADVERB;
  WP = WB;
  for (SCANCNT = 1; SCANCNT <= 2; ++SCANCNT) {
    WP = plain_next(WP);
    if (WP > EOS || pos(WP) == 0x50) break;
    if (noun(WP)) return R47::S15;
  }
  return pos(WB) == 0x4C ? R47::DETERMINER : R47::ADVERB;
}

// 17: a number after the quantifier.
R47 S17() {
  WB = plain_next(WB);
  if (Tst_cat(WB, 0x3608) || Tst_cat(WB, 0x2802)) return R47::DETERMINER;
  return cw_mo_or_less() ? R47::PRONOUN : R47::DETERMINER;
}

// 18: an adverb after the quantifier.
R47 S18() {
  if (In_list(hmnum(WB), {57, 9}) && noun(WD)) return R47::S12b;
  WB = plain_next(WB);
  if (In_list(pos(WB), {0x20, 0x4C, 0x38}) || In_list(hmnum(WB), {20, 21, 38})) {
    if (In_list(bpq(WB), {0x21, 0x22})) return R47::DETERMINER;
    if (cw_begins("MO") || cw_begins("LE")) return R47::S16;
    uint8_t after = plain_next(WB);
    if (!noun(after)) return R47::TO046;
    if (cw_is("ALL")) {
      WP = after;
      return R47::S15;
    }
    return R47::TO046;
  }
  return bpq(CW) == 0x32 || cw_is("MOST") || cw_is("ANY") ? R47::ADVERB : R47::PRONOUN;
}

// 19: pronoun tests on the words before CW.
R47 S19() {
  if (cw_is("EACH")) {
    if (pos(WA) == POS_NUM) return R47::ADVERB;
    if (!(A(WA)[B11] & B11_QUAN)) return R47::PRONOUN;
    return pos(WC) == POS_NUM ? R47::ADVERB : R47::PRONOUN;
  }
  if (cw_is("ALL") || cw_is("THIS")) return R47::PRONOUN;
  if (pos(WA) == 0x50 || pos(WA) == 0x6C) return R47::PRONOUN;
  if (pos(WB) == 0x50) {
    if (In_list(pos(WA), {0x60, 0x5C, 0x7C, 0x64})) return R47::PRONOUN;
    if (adjective(WA)) return R47::ADVERB;
  }
  if ((noun(WA) || adjective(WA)) &&
      (pos(WB) == 0x64 || In_list(bpq(WB), {0x60, 0xCC, 0x7C, 0x5C})) &&
      scan_left(WA, [](unsigned w) { return (A(w)[B7] & B7_LINK) != 0; }, 2))
    return R47::ADVERB;
  if (noun(WA)) {
    if (!scan_left(WA, [](unsigned w) { return clause_start(w) || (A(w)[B7] & B7_IOBJ); }))
      return R47::ADVERB;
    return clause_start(WP) ? R47::ADVERB : R47::PRONOUN;
  }
  if (!scan_left(CW, [](unsigned w) { return clause_start(w) || (A(w)[B6] & 0x0F); }))
    return R47::PRONOUN;
  if (clause_start(WP)) return R47::PRONOUN;
  if (A(WP)[B6] & 0x0C) return R47::S20;
  return (A(WP)[B7] & B7_LINK) || word_is(WB, "OF") ? R47::PRONOUN : R47::ADVERB;
}

// 20: a verb with ATRAN or SEINHA before the quantifier, at WP.
R47 S20() {
  if (WP == WA) return R47::PRONOUN;
  WC = step(CW, -1);
  return R47::S20b;
}

// 20(b): the left scan with WC, looking at WC first.
R47 S20b() {
  for (; WC >= FW && WC != WORD_ZERO; WC = step(WC, -1)) {
    if (pos(WC) == 0x64) return R47::S20d;
    if (In_list(pos(WC), {0x10, 0x24, 0x74, 0x78})) return R47::S20c;
  }
  return R47::S20d;
}

R47 S20c() {
  if (WC < WP) return R47::PRONOUN;
  for (WC = step(WC, -1); WC >= FW && WC != WORD_ZERO; WC = step(WC, -1)) {
    if (WC < WP) return R47::ADVERB;
    if (pos(WC) == 0x50) {
      WC = step(WC, -1);
      return R47::S20b;
    }
  }
  return R47::ADVERB;
}

R47 S20d() {
  if (pos(WP) != 0x38) return R47::PRONOUN;
  for (uint8_t w = step(WP, -1); w >= FW && w != WORD_ZERO; w = step(w, -1)) {
    if (pos(w) == 0x54 || pos(w) == 0x58) return R47::PRONOUN;
    if (adverb(w)) continue;
    if (pos(w) != 0x64) return R47::ADVERB;
    if (!scan_left(w, [](unsigned x) { return pos(x) == 0x38; })) return R47::ADVERB;
    return R47::S20d;  // again from that participle
  }
  return R47::ADVERB;
}

// 21: THAN after the quantifier.
R47 S21() {
  if (pos(WA) == 0x50) return R47::PRONOUN;
  if (!scan_left(CW, [](unsigned w) {
        return clause_start(w) || (A(w)[B6] & 0x0F) || (A(w)[B7] & B7_LINK);
      }))
    return R47::PRONOUN;
  if (clause_start(WP)) return R47::PRONOUN;
  if (A(WP)[B6] & 0x0C) return R47::S20;
  if (A(WP)[B7] & B7_LINK)
    return In_list(pos(WD), {0x20, 0x38}) || In_list(hmnum(WD), {4, 20, 21}) ? R47::ADVERB
                                                                             : R47::PRONOUN;
  return R47::ADVERB;
}

// 22: ALL THAT.
R47 S22() {
  while (WD < EOS && (pos(WD) == 0x30 || pos(WD) == 0x34)) WD = plain_next(WD);
  bool link = A(WA)[B7] & B7_LINK;
  if (word_is(WA, "NOT") || (link && word_is(WC, "NOT"))) {
    if (In_list(pos(WD), {0x20, 0x4C, 0x38}) || In_list(hmnum(WD), {20, 21})) {
      if (In_list(pos(plain_next(WD)), {0xCC, 0x60, 0x64, 0x68, 0x5C})) return R47::ADVERB;
      return R47::S22d;
    }
    return R47::S22c;
  }
  return link ? R47::S22d : R47::S22c;
}

R47 S22c() {
  if ((word_is(WD, "MUCH") || word_is(WD, "MANY")) && (A(WA)[B6] == 0 || word_is(WC, "NOT")))
    return R47::ADVERB;
  return R47::S22d;
}

R47 S22d() {
  uint8_t p = pos(WD);
  if (In_list(p, {0x24, 0x28, 0x3C, 0x70, 0x78, 0xA0})) return R47::PRONOUN;
  if (p == 0x10 && hmnum(WD) == 0 && !singular(WD)) return R47::PRONOUN;
  if (In_list(p, {0x44, 0x50, 0x5C, 0x64, 0x68, 0x6C, 0x7C, 0xC0, 0xC4, 0xCC, 0xD4, 0xE4}))
    return R47::DETERMINER;
  // (e)
  if (pos(WA) == 0x40 && (A(WA)[B2] & 0x04)) return R47::PRONOUN;
  uint8_t person = A(WD)[B2];
  if ((hmnum(WD) == 25 || (bpq(WD) == 0x04 && (person & 0x20) && !(person & 0x04))) &&
      bpq(plain_next(WD)) == 0x04)
    return R47::PRONOUN;
  // (f)
  if (!scan_right(WB, [](unsigned w) { return clause_start(w) || verb_stop(w); }) ||
      clause_start(WP))
    return R47::DETERMINER;
  if (scan_left(WC, CW, [](unsigned w) { return clause_start(w) || verb_stop(w); }) &&
      !clause_start(WC))
    return R47::S22h;
  return R47::S22g;
}

// 22(g): the verb at WP, moved to its main part.
R47 S22g() {
  bool other_verb = pos(WP) != 0x04 && pos(WP) != 0x08;
  if (pos(WP) == 0x08) {
    do WP = plain_next(WP);
    while (WP < EOS && adverb(WP));
    if (pos(WP) == 0x54 || pos(WP) == 0x44) {
      other_verb = true;
    } else if (!In_list(hmnum(WP), {1, 3, 2, 5})) {
      WP = step(WP, -1);
    }
  }
  if (other_verb) {
    do WP = plain_next(WP);
    while (WP < EOS && In_list(pos(WP), {0x30, 0x84, 0x88}));
    if (!In_list(hmnum(WP), {20, 21})) WP = step(WP, -1);
  }
  if (!scan_right(WP, [](unsigned w) { return clause_start(w) || verb_stop(w); }) ||
      clause_start(WP))
    return R47::DETERMINER;
  return R47::PRONOUN;
}

// 22(h): a verb before CW, at WC.
R47 S22h() {
  uint8_t at = 0;
  if (scan_left(at, WC, clause_start)) return R47::DETERMINER;
  if (A(WA)[B7] & B7_NCO) return R47::DETERMINER;
  WD = plain_next(WB);
  WP = plain_next(plain_next(WB));
  if (pos(WP) == 0xCC) {
    if (!In_list(hmnum(WD), {3, 5})) return R47::PRONOUN;
    unsigned r = A(WD)[B55];
    for (WalkLimit walk{"HMRTN047 readings"}; r && walk.step(); r = A(r)[B55])
      if (noun(r)) return A(r)[B11] & B11_MS ? R47::DETERMINER : R47::PRONOUN;
    return R47::PRONOUN;
  }
  if (In_list(hmnum(WD), {20, 21}) && !(A(WD)[B134] & 0x04) && noun(WP)) {
    if (scan_right(WC, WP, [](unsigned w) { return clause_start(w) || verb_stop(w); }) &&
        !clause_start(WC))
      return R47::PRONOUN;
    return plural(WP) ? R47::PRONOUN : R47::DETERMINER;
  }
  return R47::PRONOUN;
}

R47 DETERMINER() {
  hm::choose(0x28);
  return R47::DONE;
}

R47 PRONOUN() {
  hm::choose(0x24);
  return R47::DONE;
}

R47 ADVERB() {
  hm::choose(0x30);
  return R47::DONE;
}

R47 TO046() {
  hm_handover(HMRTN046);
  return R47::DONE;
}

STEP_DISPATCH(R47, R47_STEPS)

// A spent budget hands the word to HMRTN046, which always chooses.
const auto r47_proc = step_proc<R47>("HMRTN047", [](R47 l) { return l == R47::DONE; }, R47::TO046);

}  // namespace

const char* hmrtn047_label(int label) {
  return label_name(static_cast<R47>(label));
}

int HMRTN047() {
  repeat_mark = false;
  WA = step(CW, -1);
  WB = plain_next(CW);
  if (run_steps(r47_proc, R47::S1) != R47::DONE) run_step(R47::TO046);
  return 0;
}
