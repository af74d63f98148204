// HMRTN065: noun or preposition: a noun after an article, before a
// preposition, the end or a comma-class word, or alone in parentheses;
// else a preposition. Both passes decide alike.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

int HMRTN065() {
  using hm::pos;
  WA = hm::step(CW, -1);
  WB = hm::step(CW, 1);
  if (pos(WA) == 0x3C || In_list(pos(WB), {0x50, 0xCC, 0x60}) ||
      (pos(WA) == 0xD0 && pos(WB) == 0xD4))
    hm::choose_noun();
  else
    hm::choose(0x50);
  return 0;
}
