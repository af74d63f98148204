// HMRTN073: preposition, -ING form or adjective for the -ING words that can
// be prepositions (FOLLOWING and its like): a preposition where a noun of
// a time or order class follows FOLLOWING's noun phrase or the sentence
// starts with a noun phrase, the -ING form where the word governs an
// object, the adjective after an article or a HAVE form; HMRTN036 decides
// the -ING words before a noun phrase at the end of their clause.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

constexpr uint8_t PREP = 0x50, ING = 0x4C;

bool object_start(unsigned w) {
  return In_list(pos(w), {0x20, 0x28, 0x10, 0x24, POS_NUM, 0x3C, 0x74, 0x78});
}

enum class Next { DECIDED, ON, RULE11, RULE12 };

void ing_or_adjective() {
  if (object_start(WB))
    choose(ING);
  else
    HMADJ();
}

// 4: WA moves left over adverbs.
Next adverbs_before() {
  for (WalkLimit limit{"HMRTN073 adverbs"}; limit.step(); WA = step(WA, -1)) {
    if (In_list(pos(WA), {0x3C, 0x54, 0x58, 0x80, 0x8C})) {
      HMADJ();
      return Next::DECIDED;
    }
    if (hm::be_form(WA)) {
      ing_or_adjective();
      return Next::DECIDED;
    }
    if (pos(WA) != 0x30 || WA == WORD_ZERO) return Next::ON;
    if (A(WA)[B131] & B131_ADVADJ) {
      HMADJ();
      return Next::DECIDED;
    }
  }
  return Next::ON;
}

// 5: FOLLOWING before a noun phrase whose last noun names a time or an
// order.
bool following_a_period() {
  if (!word_begins(CW, "FOLLOW") || !In_list(pos(WB), {0x3C, 0x28, 0x20})) return false;
  if (!hm::scan_right(WP, WB, hm::noun)) return false;
  while (WP <= EOS && hm::noun(WP)) WP = step(WP, 1);
  WP = step(WP, -1);
  return Tst_cat(WP, 0x1B04) || Tst_cat(WP, 0x2A04) || Tst_cat(WP, 0x1410);
}

// 7: after a preposition.
void after_a_preposition() {
  while (WB <= EOS && pos(WB) == 0x20) WB = step(WB, 1);
  if (pos(WB) != 0x10) return choose(ING);
  if (!word_is(WA, "BY")) return (void)HMADJ();
  if (Tst_cat(WB, 0x2C01))
    choose(ING);
  else
    HMADJ();
}

// 9: after a coordinator, the preposition or -ING form of the first
// conjunct decides.
Next after_a_coordinator() {
  if (!hm::scan_left(WP, WA, [](unsigned w) { return pos(w) == PREP || bpq(w) == 0x4C; }))
    return Next::ON;
  if (pos(WP) == PREP) {
    if (Tst_cat(WP, 0x3801) || Tst_cat(WP, 0x0640)) {
      choose(PREP);
      return Next::DECIDED;
    }
    WP = step(WP, -1);
    choose(bpq(WP) == 0x4C ? ING : PREP);
    return Next::DECIDED;
  }
  WP = step(WP, -1);
  choose(pos(WP) == PREP ? PREP : ING);
  return Next::DECIDED;
}

// 11: the clause after CW ends (13) or has a verb (12).
Next clause_scan() {
  if (hm::scan_right(WP, CW, [](unsigned w) {
        return pos(w) == 0x60 || pos(w) == 0x5C || bpq(w) == 0x7C || hm::verb(w);
      }) &&
      hm::verb(WP))
    return Next::RULE12;
  // 13: past adjectives and articles, a noun goes to the -ING routine.
  while (WB <= EOS && (pos(WB) == 0x20 || pos(WB) == 0x3C)) WB = step(WB, 1);
  if (pos(WB) == 0x10) {
    hm_handover(HMRTN036);
    return Next::DECIDED;
  }
  choose(ING);
  return Next::DECIDED;
}

// 12: a plural noun that a verb follows is the subject: the adjective.
void rule12() {
  if (pos(WB) != 0x10 || !hm::plural(WB)) return choose(ING);
  WB = step(WB, 1);
  if (hm::verb(WB) && hm::plural(WB)) return (void)HMADJ();
  choose(ING);
}

}  // namespace

int HMRTN073() {
  WA = step(CW, -1);
  WB = step(CW, 1);
  if (A(WB)[B50] & B50_QUEST) return HMADJ();
  if (A(CW)[B50] & B50_QUEST) {
    ing_or_adjective();
    return 0;
  }
  if (adverbs_before() == Next::DECIDED) return 0;
  if (following_a_period()) {
    choose(PREP);
    return 0;
  }
  Next next = Next::ON;
  if (CW == FW) {
    if (In_list(pos(WB), {0x3C, 0x28, POS_NUM, 0x20})) {
      choose(PREP);
      return 0;
    }
    uint8_t at = 0;
    next = hm::scan_right(at, CW, [](unsigned w) { return pos(w) == 0x60; }) ? Next::RULE11
                                                                               : Next::RULE12;
  } else if (pos(WA) == PREP) {
    after_a_preposition();
    return 0;
  } else if (pos(WA) == 0x38) {
    choose(PREP);
    return 0;
  } else if (pos(WA) == 0x64 && after_a_coordinator() == Next::DECIDED) {
    return 0;
  }
  if (next == Next::ON) {
    if (pos(WB) != 0x10) {
      choose(ING);
      return 0;
    }
    next = Next::RULE11;
  }
  if (next == Next::RULE11) next = clause_scan();
  if (next == Next::RULE12) rule12();
  return 0;
}
