// Pass 4: the tests that the attachment of prepositions calls, and
// PRSP1729. SET2435 writes the attachment links (B24/B25 on the governor,
// B35 on the preposition) and spreads them over coordinated governors;
// CHECKSUB, COMPR, GIRTN and QUEST decide at fixed points of the governor
// search; pass4_span_test and pass4_link_next_preps serve single cases.
// PRSP1729 runs once at the start of the pass: an -ING participle after a
// passive verb gets that verb's subject as its head (USING goes to
// LEXUSING). The attachment itself is in epass4.
#include "dictionary/sget.h"
#include "english/epass4.h"
#include "english/escan.h"
#include "english/lexusing.h"
#include "globals.h"
#include "messages.h"

using namespace pass4;
using namespace escan;

namespace {

// The governor byte that CHECKSUB and QUEST read for the current preposition.
inline uint8_t gov_byte(unsigned w) { return A(w)[B910 == 9 ? B9 : B910 == 10 ? B10 : B5]; }
// Attaches preposition p to governor g directly (B24, B35, B53 0x01).
void attach_direct(uint8_t g, uint8_t p) {
  // The writes are unconditional: an earlier PGV of p is replaced, whereas link_to_wp keeps a PGV
  // that is already set.
  A(g)[PCOMP] = p;
  A(p)[PGV] = g;
  A(p)[B53] |= B53_PREP_LINKED;
}

// SET2435 step 2: CW and its conjuncts onto WP.
void link_to_wp() {
  uint8_t wb = CW;
  WalkLimit limit{"SET2435 conjuncts"};
  // A PCOMP to the right of the governor stays where it is. The new preposition goes to B25, which
  // each conjunct overwrites, so B25 ends on the last one.
  if (A(WP)[PCOMP] && A(WP)[PCOMP] > WP) {
    for (; wb && limit.step(); wb = linked(wb, B47)) {
      A(WP)[B25] = wb;
      if (!A(wb)[PGV]) A(wb)[PGV] = WP;
    }
    return;
  }
  // A PCOMP to the left of the governor is kept by moving it to B25, which frees PCOMP for CW.
  if (A(WP)[PCOMP]) A(WP)[B25] = A(WP)[PCOMP];
  while (limit.step()) {
    A(WP)[PCOMP] = wb;
    if (!A(wb)[PGV]) A(wb)[PGV] = WP;
    uint8_t next = linked(wb, B47);
    if (!next) return;
    wb = next;
    uint8_t before = pv(wb);
    // A POS 0x20 word directly before a conjunct takes that conjunct for itself and ends the walk.
    // With CW 5, its conjunct 8 and such a word at 7, WP keeps PCOMP 5 while 7 and 8 are linked to
    // each other.
    if (pos(before) == 0x20) {
      A(before)[PCOMP] = wb;
      A(wb)[PGV] = before;
      return;
    }
  }
}

}  // namespace

// Leaves WP, and often WA, on another word, so a caller that still needs its candidate must save
// it. The result is 0 in every case.
int pass4::SET2435() {
  trace_word(CW, "Entering SET2435");
  // 1.
  WalkLimit forward{"SET2435 governor"};
  // Starts from the last conjunct that is not beyond the preposition: with conjuncts 3, 6 and 11
  // and CW 8, WP moves from 3 to 6.
  while (uint8_t next = linked(WP, B47)) {
    if (next > CW || !forward.step()) break;
    WP = next;
  }
  // 2.
  link_to_wp();
  // 3.
  WalkLimit spread{"SET2435 spread"};
  while (spread.step()) {
    uint8_t p = linked(WP, B48);
    if (!p) return 0;
    WA = WP;
    WP = p;
    if (finite_be(WA) && !finite_be(p)) return 0;
    if (!passive(WA) && passive(p)) return 0;
    // An earlier conjunct that still lies right of CW is linked without looking at the word after
    // it.
    if (p > CW) {
      link_to_wp();
      continue;
    }
    if (WA > CW) return 0;
    if (pos(WA) == 0x24 && pos(p) == 0x10) return 0;
    uint8_t after = nx(p);
    // A conjunct left of CW shares the preposition only if the word right after it has one of
    // these POS values, or fits the 0xD0 case. The first conjunct that fails ends the spread, so
    // those further left are not tried.
    if (in(pos(after), {0x64, 0x60, 0xF4}) ||
        (pos(after) == 0xD0 && A(WA)[B140] == 0xD0 && A(CW)[B140] != 0xD0)) {
      link_to_wp();
      continue;
    }
    return 0;
  }
  return 0;
}

// Needs B910 and TC set beforehand, since gov_byte picks the byte and TC the bit. WP moves to the
// subject even when SUBJGOVSW stays 0.
int pass4::CHECKSUB() {
  dbg_printf("%s\n", "Entering CHECKSUB");
  SUBJGOVSW = 0;
  uint8_t w = WP;
  WalkLimit limit{"CHECKSUB infinitives"};
  while (w && !passive(w) && limit.step()) w = linked(w, INF);
  // The walk can also end on its limit with w still set, so passive is tested again.
  if (!w || !passive(w)) {
    PASSIVESW = 0;
    return 0;
  }
  PASSIVESW = 1;
  if (uint8_t subj = linked(w, PSUBJ)) {
    WP = subj;
    if (bpq(subj) != 0x4C && (gov_byte(subj) & TC)) SUBJGOVSW = 1;
  }
  return 0;
}

int pass4::COMPR() {
  dbg_printf("%s\n", "Entering COMPR");
  REPPREPSW = 0;
  // Directly after a POS 0x64 word the same preposition may be repeated, so the flag stays 0.
  if (pos(pv(CW)) == 0x64) return 0;
  uint8_t p = linked(WP, PCOMP);
  if (!p) return 0;
  if (word_text(p) == word_text(CW) || (word_is(CW, "IN") && word_is(p, "INTO"))) {
    uint8_t x = p;
    WalkLimit limit{"COMPR walk"};
    // Hops from object to the word after it. With p 4 and its object 6, word 7 is tested: POS 0x64
    // there means the phrases are joined and nothing counts as repeated.
    while (uint8_t obj = linked(x, OBJ)) {
      if (obj <= x || !limit.step()) break;
      x = nx(obj);
      if (pos(x) == 0x64) return 0;
      if (x >= CW) break;
    }
    REPPREPSW = 1;
  } else if (word_is(CW, "INTO") && word_is(p, "IN")) {
    // IN followed by INTO counts as a repetition only if a noun stands right before IN; that noun
    // then takes IN.
    uint8_t noun = pv(p);
    if (in_sentence(noun) && has_cn(noun)) {
      attach_direct(noun, p);
      REPPREPSW = 1;
    }
  }
  return 0;
}

int pass4::GIRTN() {
  dbg_printf("%s\n", "Entering GIRTN");
  GIINFSW = 0;
  uint8_t inf = linked(WP, INF);
  // The infinitive must not lie beyond CW, or the governor would end up right of its preposition.
  if ((A(WP)[B6] & B6_GI) && (A(WP)[B12] & B12_CVB) && !passive(WP) && inf && inf <= CW) {
    WP = inf;
    GIINFSW = 1;
  }
  return 0;
}

int pass4::QUEST() {
  dbg_printf("%s\n", "Entering QUEST");
  if (!(A(CW)[B50] & B50_QUEST) || word_zero()[B49] != CW) return 0;
  WA = pv(CW);
  uint8_t pred = linked(CW, SPRED);
  // If the word before CW does not govern it, or has no B28, the predicate takes CW. Without a
  // predicate, 0 tells the caller that CW is still unattached.
  if (!(gov_byte(WA) & TC) || !A(WA)[B28]) {
    if (!pred) return 0;
    WP = pred;
    SET2435();
    A(CW)[B53] |= B53_PREP_LINKED;
    return 1;
  }
  WB = A(WA)[B28];
  WalkLimit limit{"QUEST stranded head"};
  // Climbs from preposition to preposition until one is already marked as linked or a word of
  // another POS is reached.
  while (in_sentence(WB) && pos(WB) == 0x50 && !(A(WB)[B53] & B53_PREP_LINKED) && limit.step()) {
    uint8_t gov = linked(pv(WB), B28);
    if (!gov) break;
    WB = gov;
  }
  if (in_sentence(WB) && pos(WB) != 0x50) WB = A(WB)[OBJ];
  word_zero()[B49] = WB;
  if (pred && in_sentence(WB) && A(WB)[PGV] != pred) {
    if (uint8_t old = linked(WB, PGV)) A(old)[PCOMP] = 0;
    uint8_t saved = CW;
    // SET2435 works on CW, so WB stands in for it during the call. CW itself is not attached on
    // this path, hence the result 0.
    CW = WB;
    WP = pred;
    SET2435();
    CW = saved;
    A(WB)[B53] |= B53_PREP_LINKED;
  }
  return 0;
}

int pass4::pass4_span_test() {
  SPANSW = 0;
  if (pos(WP) == 0xC8) {
    // Such a candidate is a span only while no word with 0xC9 or 0xCB follows, up to and including
    // CW.
    if (bpq(WP) != 0xC8 && bpq(WP) != 0xCA) return 0;
    for (uint8_t w = nx(WP); w <= CW && w <= EOS; w = nx(w))
      if (bpq(w) == 0xC9 || bpq(w) == 0xCB) return 0;
    SPANSW = 1;
    return 0;
  }
  for (uint8_t w = nx(WP); w <= CW && w <= EOS; w = nx(w))
    if (pos(w) == 0x60 || pos(w) == 0xC0) return 0;
  SPANSW = 1;
  return 0;
}

int pass4::pass4_link_next_preps() {
  uint8_t obj = linked(CW, OBJ);
  if (!obj || obj <= CW) return 0;
  for (uint8_t w = nx(CW); w < obj; w = nx(w))
    if (pos(w) == 0x50 && (A(pv(w))[B12] & (B12_CN | B12_CPART))) attach_direct(pv(w), w);
  // The preposition after the object goes to that object only if its earlier conjunct already has
  // a PCOMP of its own.
  uint8_t after = nx(obj);
  uint8_t prev = linked(obj, B48);
  if (after <= EOS && pos(after) == 0x50 && prev && A(prev)[PCOMP]) attach_direct(obj, after);
  return 0;
}

int pass4::PRSP1729() {
  dbg_printf("%s\n", "Entering PRSP1729");
  for (CW = FW; CW <= EOS && CW != 0; CW = nx(CW)) {
    // Skipping words with RMOD also skips later conjuncts that the link loop below has already
    // served.
    if (pos(CW) != 0x4C || !(A(CW)[B12] & B12_CPART) || A(CW)[RMOD]) continue;
    if (word_is(CW, "USING")) {
      LEXUSING();
      continue;
    }
    if (A(CW)[B134] & B134_PRESAV) continue;
    uint8_t b = pv(CW);
    while (b >= FW && b != 0 && (pos(b) == 0x30 || pos(b) == 0x60)) b = pv(b);
    uint8_t subj = linked(b, PSUBJ);
    if (!passive(b) || !(A(b)[B12] & B12_CVB) || !subj) continue;
    // The four walks below share this one limit.
    WalkLimit limit{"PRSP1729 conjuncts"};
    uint8_t last = subj, first;
    while (uint8_t next = linked(last, B47)) {
      if (!limit.step()) break;
      last = next;
    }
    first = last;
    while (uint8_t prev = linked(first, B48)) {
      if (!limit.step()) break;
      first = prev;
    }
    uint8_t last_ing = CW;
    for (uint8_t w = CW; w && limit.step(); w = linked(w, B47)) {
      A(w)[RMOD] = first;
      last_ing = w;
    }
    // Runs from the last subject conjunct to the first, so RMOD of last_ing ends on first again. A
    // MODR already present is kept.
    for (uint8_t s = last; s && limit.step(); s = linked(s, B48)) {
      if (!A(s)[MODR]) A(s)[MODR] = last_ing;
      A(last_ing)[RMOD] = s;
      if (s == first) break;
    }
  }
  dbg_printf("%s\n", "Exiting PRSP1727");
  return 0;
}
