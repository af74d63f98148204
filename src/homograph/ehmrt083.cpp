// HMRTN083: article or noun for the capitalised words that can be either
// (A as a letter or a grade, and their like): a noun before the end
// punctuation, a preposition, a separator or a modal; otherwise a
// capitalised word is a noun unless its neighbours, the nearest verb to
// its left and the next noun to its right are all capitalised (a title),
// and a word in lower case or at the start of the sentence is the article.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

constexpr uint8_t ART = 0x3C;

int noun() { return decide(0x10); }
bool capital(unsigned w) { return A(w)[B105] & B105_CAPITAL; }

enum class Next { DECIDED, ON };

// 2: the words after CW, over adverbs and separators.
Next words_after(int& done) {
  for (WalkLimit limit{"HMRTN083 words after"}; limit.step();) {
    WD = step(WB, 1);
    if (In_list(pos(WB), {0xCC, 0xD0, 0xD4, 0xC0, 0xEC, 0x50, 0x6C, 0xC4, 0xF4}) || hmnum(WB) == 69) {
      done = noun();
      return Next::DECIDED;
    }
    if (hmnum(WB) == 27 || hmnum(WB) == 29) {
      done = bpq(WA) == 0x04 && pos(WD) == 0x50 ? decide(ART) : noun();
      return Next::DECIDED;
    }
    if (In_list(pos(WB), {0x60, 0x64, 0x08})) {
      done = noun();
      return Next::DECIDED;
    }
    if (pos(WB) == 0x30) {
      if (!hm::one_of(hmnum(WB), {0, 55, 56, 57})) return Next::ON;
      WB = step(WB, 1);
      while (WB <= EOS && (pos(WB) == 0x64 || pos(WB) == 0x60)) WB = step(WB, 1);
      continue;
    }
    if (bpq(WB) == 0x04) {
      // Tm_mixed over all bits is 0 for a routine number of 0 or 255.
      if (!Tm_mixed(hmnum(WB), 0xFF)) {
        done = noun();
        return Next::DECIDED;
      }
      return Next::ON;
    }
    if (pos(WB) == 0xC8 && pos(WA) == 0xC8) {
      done = noun();
      return Next::DECIDED;
    }
    return Next::ON;
  }
  return Next::ON;
}

}  // namespace

int HMRTN083() {
  WB = step(CW, 1);
  WA = step(CW, -1);
  int done = 0;
  if (words_after(done) == Next::DECIDED) return done;
  if (!capital(CW) || CW == FW) return decide(ART);
  while (WB <= EOS && (pos(WB) == POS_NUM || bpq(WB) == 0x13)) WB = step(WB, 1);
  if (In_list(pos(WB), {0x10, 0x20, 0x04}) && capital(WB)) return decide(ART);
  WA = step(CW, -1);
  if (In_list(pos(WA), {0xE4, 0xC0, 0xC8, 0xC4})) return decide(ART);
  if (pos(WA) == POS_NUM || bpq(WA) == 0x1F || (bpq(WA) == 0x13 && word_ends(WA, ".")))
    return WA == FW ? decide(ART) : noun();
  if (!capital(WA)) return noun();
  uint8_t at = 0;
  if (!hm::scan_left(at, CW, hm::verb) || !capital(at)) return noun();
  if (!hm::scan_right(at, CW, hm::noun) || !capital(at)) return noun();
  return decide(ART);
}
