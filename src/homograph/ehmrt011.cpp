// HMRTN011: noun, subordinating conjunction or infinitive for a word such
// as THE.MOMENT or TIME: the noun in the first walk; in the second the noun
// after an article, and after an article and an adjective only when the
// adjective is LITTLE or LONG (a little while, a long time); otherwise the
// conjunction. A THE... word that no article or determiner follows goes to
// HMRTN038, the noun-or-adjective routine.
#include "globals.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

enum class R11 { NOUN, CONJ, INF, TO038 };

bool article_or_determiner(unsigned w) { return pos(w) == 0x3C || pos(w) == 0x28; }

R11 r11_choice() {
  if (!HM2SW) return R11::NOUN;  // 1
  WA = step(CW, -1);             // 2
  WB = step(CW, 1);
  if (A(CW)[B12] & B12_CVB) return R11::INF;
  if ((A(WB)[B50] | A(CW)[B50]) & B50_QUEST) return R11::NOUN;
  if (word_begins(CW, "THE")) {  // 3
    if (!article_or_determiner(WB)) return R11::TO038;
    return pos(WA) == 0x50 ? R11::NOUN : R11::CONJ;
  }
  if (article_or_determiner(WA)) return R11::NOUN;  // 4
  if (pos(WA) != 0x20) return R11::CONJ;            // 5
  WC = step(WA, -1);                                // 6
  if (pos(WC) != 0x3C) return R11::CONJ;
  return word_is(WA, "LITTLE") || word_is(WA, "LONG") ? R11::NOUN : R11::CONJ;  // 7
}

}  // namespace

int HMRTN011() {
  switch (r11_choice()) {
    case R11::NOUN: hm::choose(0x10); break;
    case R11::CONJ: hm::choose(0x5C); break;
    case R11::INF: HMINF(); break;
    case R11::TO038: hm_handover(HMRTN038); break;
  }
  return 0;
}
