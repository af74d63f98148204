// HMRTN043: the pronoun or the object pronoun (POS 0x74) for a personal
// pronoun after a verb form (I asked her to come, I know it), by the verb
// before it, the relative clause that verb may stand in, and what the verb
// governs. The pronoun choice of HER and US may still end as the object
// pronoun through Findhm's retry.
//
// Steps 1 to 7 in order; step 3 walks left over coordinated verbs.
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

constexpr uint8_t PRONOUN = 0x24, OBJECT = 0x74;

// The decision of steps 1 to 7.
uint8_t r43_choice() {
  WA = step(CW, -1);
  WB = hm::plain_next(CW);
  const AA& wa = A(WA);
  // 1
  if (pos(WA) == 0x50) return OBJECT;
  if (!In_list(pos(WA), {0x04, 0x38, 0x48, 0x4C})) return PRONOUN;
  if (wa[B6] & B6_AINT) return PRONOUN;
  if (!(wa[B6] & B6_ATRAN) && (wa[B152] & 0x80)) return PRONOUN;
  // 2
  WP = WA;
  if (pos(WA) != 0x04 && !scan_left(WA, verb_stop)) return OBJECT;
  // 3: from the verb at WP, left over adverbs and coordinated verbs
  for (WalkLimit limit{"HMRTN043 verbs before the pronoun"};;) {
    if (!limit.step()) return OBJECT;
    do WP = step(WP, -1);
    while (WP != WORD_ZERO && pos(WP) == 0x30);
    if (pos(WP) == 0x08 || bpq(WP) == 0x7C || bpq(WP) == 0x04) return OBJECT;
    if (pos(WP) != 0x64 && pos(WP) != 0x68) break;
    if (!scan_left(WP, verb_stop)) return OBJECT;
  }
  // 4
  if (!scan_left(WP, [](unsigned w) { return verb_stop(w) || bpq(w) == 0x7C; }) ||
      verb_stop(WP))
    return OBJECT;
  // 5: WP on the relative before the pronoun
  WC = step(WP, -1);
  if (pos(WC) == 0x50) return OBJECT;
  if (word_begins(CW, "IT")) return PRONOUN;
  if (wa[B7] & (B7_GOO | B7_IOBJ)) {
    for (const char* verb : {"ASK", "PROMIS", "ALLOW", "PERMIT"})
      if (word_begins(WA, verb)) return OBJECT;
    if (word_begins(WA, "TEACH") || word_is(WA, "TAUGHT")) {
      if (pos(WC) == 0x60) WC = step(WC, -1);
      return A(WC)[B11] & (B11_HU | B11_AN | B11_AMB) ? PRONOUN : OBJECT;
    }
    if (!(wa[B7] & B7_IOBJ)) return OBJECT;
  }
  // 6
  if (wa[B6] & B6_GOI) {
    bool infinitive_object = (wa[B6] & B6_GOG) || word_begins(WA, "MA") || word_begins(WA, "LET");
    if (infinitive_object && hmnum(WB) >= 1 && hmnum(WB) <= 19) return OBJECT;
    if (word_is(WB, "TO")) return OBJECT;
  }
  // 7
  if (!(wa[B6] & B6_GOG)) return PRONOUN;
  return bpq(WB) == 0x4C ? OBJECT : PRONOUN;
}

}  // namespace

int HMRTN043() {
  hm::choose(r43_choice());
  return 0;
}
