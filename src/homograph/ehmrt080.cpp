// HMRTN080: noun, adverb, adjective or past participle for the words that
// are all of these (RIGHT, WRONG, WELL and their like). The first pass and
// a lexicon run take the adjective at once; the second pass reads the verb
// or article before the word and the word after it, and leaves what it
// does not settle to the -ED routine HMRTN020, the noun-or-adjective
// routine HMRTN038 or the degree-word routine HMRTN057. A word resolved in
// the first pass runs again in the second when it carries the verb
// request.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

constexpr uint8_t ADV = 0x30;

int adverb() { return hm::decide(ADV); }
int noun_or_adjective() { return hm_handover(HMRTN038); }
int degree_word() { return hm_handover(HMRTN057); }
bool of_after() { return word_is(WB, "OF"); }

enum class Next { DECIDED, RULE12, ON };

// 8: a preposition, noun or pronoun before CW.
Next after_a_noun(int& done) {
  if ((In_list(pos(WB), {0x4C, 0x38}) || In_list(hmnum(WB), {20, 21})) && (A(WB)[B6] & 0x03)) {
    done = adverb();
    return Next::DECIDED;
  }
  if (pos(WA) == 0x50 || (A(WA)[B3] & B3_PA)) {
    done = noun_or_adjective();
    return Next::DECIDED;
  }
  if (of_after()) {
    done = adverb();
    return Next::DECIDED;
  }
  if (pos(WB) != 0x60) return Next::RULE12;
  uint8_t at = 0;
  if (hm::scan_left(at, WA, [](unsigned w) {
        return pos(w) == 0x5C || bpq(w) == 0x7C || (A(w)[B133] & B133_MOTN);
      }) &&
      pos(at) != 0x5C && bpq(at) != 0x7C) {
    done = adverb();
    return Next::DECIDED;
  }
  return Next::RULE12;
}

// 9: WA moves left over adverbs to the verb, separator or bracket before.
Next adverbs_before() {
  for (WalkLimit limit{"HMRTN080 adverbs"}; limit.step();) {
    if (In_list(pos(WA), {0x04, 0x38, 0x4C, 0x48})) {
      degree_word();
      return Next::DECIDED;
    }
    if (In_list(pos(WA), {0x58, 0x54, 0x8C})) {
      if (pos(WB) == 0x10)
        HMADJ();
      else
        HMPART();
      return Next::DECIDED;
    }
    if (hm::be_form(WA)) {
      if (of_after())
        adverb();
      else
        HMPART();
      return Next::DECIDED;
    }
    if (pos(WA) == 0x60 || pos(WA) == 0x64) {
      if (pos(WB) == 0x10) {
        HMADJ();
        return Next::DECIDED;
      }
      if (of_after()) {
        adverb();
        return Next::DECIDED;
      }
      if (pos(WA) == 0x64) {
        WC = step(WA, -1);
        if (pos(WC) == 0x20) {
          HMADJ();
          return Next::DECIDED;
        }
        if (pos(WC) == ADV) {
          adverb();
          return Next::DECIDED;
        }
      }
      return Next::RULE12;
    }
    if (pos(WA) != ADV || WA == WORD_ZERO) return Next::ON;
    WA = step(WA, -1);
    if (pos(WA) == 0xD0) {
      HMADJ();
      return Next::DECIDED;
    }
  }
  return Next::ON;
}

// 12 to 15.
int rule12() {
  WD = step(CW, 1);
  if (pos(WD) == 0x64) {
    WD = step(WD, 1);
    if (word_is(WD, "RIGHT")) return WB >= EOS ? adverb() : degree_word();
  }
  uint8_t at = 0;
  if (!hm::scan_left(at, WA, [](unsigned w) { return pos(w) == 0x5C || bpq(w) == 0x7C || hm::verb(w); }) ||
      !hm::verb(at))
    return hm_handover(HMRTN020);
  if (WB >= EOS) return adverb();
  return degree_word();
}

}  // namespace

int HMRTN080() {
  if (!HM2SW) return HMADJ();
  WA = step(CW, -1);
  if (document_type == 'L') return HMADJ();
  if (bpq(WA) == 0x69) WA = step(WA, -1);
  WB = step(CW, 1);
  if (A(WB)[B50] & B50_QUEST) {
    hm::choose_noun();
    return 0;
  }
  if (pos(WB) == 0x64) WB = step(WB, 2);
  if (A(CW)[B50] & B50_QUEST) return of_after() ? adverb() : HMPART();
  if (In_list(pos(WA), {0x3C, 0x28, 0x20, 0x80})) return noun_or_adjective();
  int done = 0;
  if (In_list(pos(WA), {0x50, 0x10, 0x24, 0x78})) {
    if (after_a_noun(done) == Next::DECIDED) return done;
    return rule12();
  }
  Next next = adverbs_before();
  if (next == Next::DECIDED) return 0;
  if (next == Next::RULE12) return rule12();
  if (pos(WA) == 0x5C) {
    if (pos(WB) == 0x10) return HMADJ();
    if (pos(WB) == 0x04 || pos(WB) == 0x4C) return noun_or_adjective();
    return HMPART();
  }
  if (pos(WA) == 0xE4 || pos(WA) == 0) return noun_or_adjective();
  if (pos(WA) == 0x74) return WB >= EOS ? adverb() : degree_word();
  return rule12();
}
