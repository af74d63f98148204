// HMRTN050: number, pronoun or noun reading of a word such as ONE or HE.
// HE is the noun except as the subject that opens the sentence; another
// word is the number unless it stands after a noun phrase that follows a
// preposition and before a finite verb, where it is the pronoun.
#include "globals.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"

int HMRTN050() {
  using hm::pos;
  WA = hm::step(CW, -1);
  WB = hm::step(CW, 1);
  if (word_is(CW, "HE")) {
    if (!(CW == FW && (A(WB)[B2] & 0x20))) hm::choose(0x10);
    return 0;
  }
  const AA& wb = A(WB);
  bool number = !In_list(wb[POS], {0x04, 0x08, 0x40, 0x54}) ||
                ((wb[B3] & B3_PR) && (wb[B2] & 0x20)) || pos(WA) != 0x10 ||
                !In_list(pos(hm::step(WA, -1)), {0x28, 0x3C, 0x20});
  if (!number && pos(hm::step(CW, -4)) == 0x50) {
    hm::choose(0x24);
    return 0;
  }
  hm::choose(POS_NUM);
  return 0;
}
