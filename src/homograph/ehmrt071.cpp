// HMRTN071: preposition or adjective for the words beginning ONB, OPP,
// NEAR and their like. The first pass takes the adjective for a word that
// the word before does not share a set phrase with; the second reads the
// words around: an article or number after CW speaks for the preposition,
// an article or preposition before it, or a linking verb to its left, for
// the adjective. Reached from the driver and by hand-over from routine 19.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

constexpr uint8_t PREP = 0x50;

void adjective() { HMADJ(); }

// 7: a noun before CW.
void after_a_noun() {
  if (word_begins(CW, "ONB")) {
    if (hm::bpq(WB) == 0x11 && pos(WC) != 0x10)
      choose(PREP);
    else
      adjective();
    return;
  }
  if (!word_begins(CW, "OPP") && !word_begins(CW, "NEAR")) return adjective();
  if (In_list(pos(WB), {0x10, 0x20, 0x4C, 0x38})) return choose(PREP);
  if (In_list(hmnum(WB), {20, 21}) && pos(WC) == 0x10)
    choose(PREP);
  else
    adjective();
}

// 10: a linking verb to the left, before a participle, separator or date.
bool link_to_the_left() {
  uint8_t at = 0;
  auto stop = [](unsigned w) { return In_list(pos(w), {0x38, 0x60, 0xC0}) || (A(w)[B7] & B7_LINK); };
  return hm::scan_left(at, CW, stop) && !In_list(pos(at), {0x38, 0x60, 0xC0});
}

}  // namespace

int HMRTN071() {
  WA = step(CW, -1);
  // The set-phrase bytes are compared as they stand, 0 against 0 included.
  if (!HM2SW && A(WA)[B135] != A(CW)[B135]) return HMADJ();
  WB = step(CW, 1);
  WC = step(WB, 1);
  if (In_list(pos(WA), {0x3C, 0x28, 0x50})) return HMADJ();
  if (A(WB)[B50] & B50_QUEST) return HMADJ();
  if (In_list(pos(WB), {0x3C, 0x28, POS_NUM, 0x2C})) {
    choose(PREP);
    return 0;
  }
  if (A(CW)[B50] & B50_QUEST) return HMADJ();
  if (pos(WA) == 0x10) {
    after_a_noun();
    return 0;
  }
  if (pos(WB) == 0xCC || pos(WB) == 0x60) return HMADJ();
  if (pos(WA) == 0x64) {
    WD = step(WA, -1);
    if (In_list(pos(WD), {0x20, 0x4C, 0x38})) return HMADJ();
    choose(PREP);
    return 0;
  }
  if (link_to_the_left() || word_begins(CW, "ONB")) return HMADJ();
  choose(PREP);
  return 0;
}
