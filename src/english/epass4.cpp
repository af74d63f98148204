// Pass 4: the driver, the word walk and the attachment of prepositions.
//
// epass4 runs PRSP1729, walks the words from FW to the word before EOS
// ("At NEXTWD") and ends with the lexical pass (epass4_lex). A preposition
// is attached to the nearest word on its left that governs it by the bit
// the preposition table gives it in B5, B9 or B10; when none does, the
// fall-backs look for a verb or motion word (A) or the nearest noun,
// participle or verb (B), and the governor check settles the candidate.
// Every other word gets its semantic links (epass4_sem); a POS 0x6C word
// with an object is then attached too. The tests the attachment calls
// (SET2435, CHECKSUB, COMPR, GIRTN, QUEST ...) are in epass4_prep.
//
// The attachment is one labelled-step procedure with its own step budget:
// the fall-back chain A, B, A again with SKIPSW, none always ends.
#include "english/epass4.h"

#include "dictionary/sget.h"
#include "english/escan.h"
#include "english/exprptbl.h"
#include "globals.h"
#include "messages.h"
#include "run/safeling.h"
#include "sem_codes.h"
#include "steps.h"

namespace pass4 {
PASS4_SWITCHES(SWITCH_DEFINE)

void reset_state() { PASS4_SWITCHES(SWITCH_CLEAR) }
}  // namespace pass4

using namespace pass4;
using namespace escan;

namespace {

inline bool is_verb_fn(unsigned w) { return (A(w)[B12] & B12_CVB) != 0; }
// A scan leaves its clause: before FW, or at a clause end or part start.
inline bool runs_off(unsigned w) {
  return w < FW || w == 0 || clause_end(w) || A(w)[B51] == B51_PART_START;
}
inline bool span_word(unsigned w) { return pos(w) == 0xC8 || (A(w)[B40] & B40_APPOSITION_COMMA); }
// The government bits of w for the current preposition.
inline uint8_t gov_bits(unsigned w) { return B910 ? A(w)[B910] : 0; }
// The span test for the candidate w.
bool span_at(uint8_t w) {
  WP = w;
  pass4_span_test();
  return SPANSW != 0;
}
// The predicate rule: v's B96, else its infinitive (when it has one) and
// the last conjunct of that word's B47 chain.
uint8_t predicate_word(uint8_t v) {
  if (uint8_t c = linked(v, PRDNADJ)) return c;
  uint8_t w = linked(v, INF) ? A(v)[INF] : v;
  WalkLimit limit{"predicate conjuncts"};
  while (uint8_t next = linked(w, B47)) {
    if (!limit.step()) break;
    w = next;
  }
  return w;
}

// ---- the governor scan --------------------------------------------------------

enum class Gs { FAILED, FOUND, VERB, SPAN };

// Left scan from WP for a word whose byte B910 has every bit of TC; WP ends
// on the word that ended the scan.
Gs governor_scan() {
  for (SCANCNT = 0;;) {
    WP = scan_left(WP);
    ++SCANCNT;
    if (WP < FW || WP == 0 || clause_end(WP) || A(WP)[B51] == B51_PART_START || pos(WP) == 0xC4 ||
        pos(WP) == 0xA8 || bpq(WP) == 0xC0)
      return Gs::FAILED;
    if ((gov_bits(WP) & TC) == TC) return Gs::FOUND;
    if (is_verb_fn(WP)) return Gs::VERB;
    if (span_word(WP)) {
      uint8_t w = WP;
      if (span_at(w)) return Gs::SPAN;
      WP = w;
    }
  }
}

// ---- the steps ------------------------------------------------------------------

// The labels of the attachment: steps AT1 to AT12, ACT3 the branch on the
// government byte, the fall-backs and the governor check.
#define AT_STEPS(X)                                                                         \
  X(AT1) X(AT2) X(AT3) X(AT4) X(AT5) X(ACT3) X(AT6A)                                        \
  X(AT7) X(AT7_SCAN) X(AT7_FOUND) X(AT7_FAILED) X(AT7_THEN)                                 \
  X(AT8) X(AT8_OF) X(AT8_SCAN) X(AT8_FOUND) X(AT8_FAILED) X(AT8_CHECKSUB) X(AT8_THEN)       \
  X(AT9) X(AT9_SCAN) X(AT9_FOUND) X(AT9_FAILED) X(AT9_THEN)                                 \
  X(AT10) X(AT11) X(AT12)                                                                   \
  X(FBA) X(FBA_SCAN) X(FBB) X(FBB_SCAN) X(FBB_RIGHT) X(GOVCHK)
#define AT_EXITS(X) X(NEXT)

STEP_LABELS(At, AT_STEPS, AT_EXITS)

At AT1() {
  uint8_t byte = 0, mask = 0;
  prep_find(A(CW).B251 ? A(CW).B251 : "", exprptbl, &byte, &mask);
  B910 = byte;
  TC = mask;
  PASSIVESW = GIINFSW = 0;
  return At::AT2;
}
At AT2() { return A(CW)[PGV] ? At::AT12 : At::AT3; }
At AT3() {
  uint8_t obj = linked(CW, OBJ);
  if (!obj || !A(obj)[B32]) return At::AT4;
  uint8_t before = pv(CW);
  if (!clause_end(before) && !A(before)[B141] && has_cn(before)) {
    WP = before;
    return At::AT11;
  }
  return At::AT10;
}
At AT4() { return A(CW)[B142] ? At::ACT3 : At::AT5; }
At AT5() {
  WA = pv(CW);
  if (clause_end(WA)) return At::AT10;
  if (pos(WA) == 0x5C && (A(WA)[B140] & 0xF1) == 0xF1) return At::AT12;
  if (pos(WA) == 0x7C || pos(WA) == 0x5C) return At::AT10;
  if (A(WA)[B40] & B40_PASS2_PENDING) {
    uint8_t obj = linked(CW, OBJ);
    if (obj && !clause_end(obj) && nx(obj) <= EOS && is_verb_fn(nx(obj))) {
      WP = predicate_word(nx(obj));
      return At::AT11;
    }
    return At::ACT3;
  }
  if (pos(WA) == 0x60) {
    uint8_t gov = linked(pv(WA), B28);
    if (gov && A(gov)[PGV] > gov) return At::AT10;
  }
  return At::ACT3;
}
At ACT3() {
  trace_word(CW, "gets to ACT3");
  if (B910 == 9) return At::AT7;
  if (B910 == 0) return At::AT6A;
  dbg_printf("%s\n", "B910 is not 9");
  if (B910 == 10) return At::AT8;
  if (B910 == 5) return At::AT9;
  dbg_printf("%s\n", "B910 is not set correctly");
  return At::AT12;
}

// Step 6a: THAN's comparative and the climb from it.
At than() {
  uint8_t w = CW;
  for (;;) {
    w = scan_left(w);
    if (w < FW || w == 0 || clause_end(w)) return At::FBB;
    if ((A(w)[B4] & 0x08) || bpq(w) == 0x32 || word_is(w, "LESS")) break;
  }
  WalkLimit limit{"THAN climb"};
  while (limit.step()) {
    while (uint8_t m = linked(w, LMOD)) {
      if (!limit.step()) break;
      w = m;
    }
    uint8_t adv = linked(w, ADVVERB);
    if (adv && adv > w && adv != CW) {
      w = adv;
      continue;
    }
    break;
  }
  WP = w;
  return At::AT11;
}
At AT6A() {
  if (word_is(CW, "TOWARD") || word_is(CW, "OFF") || word_begins(CW, "BEH")) return At::FBA;
  if (A(CW)[B152] & 0x80)
    return Tst_cat(CW, cat::RELPOS) || word_is(CW, "SUCH.AS") ? At::FBB : At::FBA;
  if (word_begins(CW, "BET")) {
    pass4_link_next_preps();
    return At::FBA;
  }
  if (pos(CW) == 0x6C && word_is(CW, "THAN")) return than();
  if (pos(CW) == 0x6C) {
    uint8_t w = CW;
    for (int n = 0; n < 6; ++n) {
      w = pv(w);
      if (w < FW || w == 0) break;
      if (word_is(w, "SAME") || word_is(w, "SUCH")) return At::FBB;
    }
    return At::FBA;
  }
  if (word_is(CW, "AS")) return At::FBA;
  if (word_is(CW, "PER")) {
    WalkLimit limit{"PER walk"};
    for (uint8_t w = pv(CW); w >= FW && w != 0 && limit.step();) {
      uint8_t mod = linked(w, MODL);
      if (mod && pos(mod) == POS_NUM) {
        WP = w;
        return At::AT11;
      }
      uint8_t gov = linked(w, B28);
      if (!gov || pos(gov) != 0x50 || gov >= w) break;
      w = pv(gov);
    }
    return At::FBB;
  }
  return At::FBB;
}

// The found-word rule of steps 7 to 9; false when the scan is to resume
// from WP. A word with a B24 to its right that is not a verb looks for a
// further word to the left with the same government bit.
enum class Found { ATTACH, RESUME, COMPARE };
Found found_rule(bool check_links) {
  WalkLimit limit{"found-word rule"};
  while (limit.step()) {
    if (check_links && (A(WP)[LMOD] || A(WP)[GGV])) return Found::RESUME;
    check_links = true;
    uint8_t first = A(WP)[PCOMP];
    if (!first) return Found::ATTACH;
    if (first <= WP || is_verb_fn(WP)) return Found::COMPARE;
    uint8_t x = WP;
    for (;;) {
      x = pv(x);
      if (x < FW || x == 0 || clause_end(x) || A(x)[B51] == B51_PART_START ||
          (A(x)[B12] & (B12_CVB | B12_CPART)))
        return Found::COMPARE;
      if ((gov_bits(x) & TC) == TC) break;
    }
    if (A(x)[PCOMP]) return Found::ATTACH;
    WP = x;
  }
  return Found::COMPARE;
}

// Step 7: B9.
At AT7() {
  if (QUEST()) return At::AT12;
  uint8_t obj = linked(CW, OBJ);
  uint8_t before = pv(CW);
  uint8_t mod = obj ? linked(obj, MODL) : 0;
  if ((TC & 0x40) && obj && (Tst_cat(obj, cat::MU) || (A(obj)[B11] & B11_QUAN)) && mod &&
      pos(mod) == POS_NUM && in_sentence(before) && word_text(before) == word_text(obj)) {
    uint8_t gov = linked(before, B28);
    if (!gov || !word_is(gov, "FROM")) {
      WP = before;
      return At::AT11;
    }
  }
  WP = CW;
  return At::AT7_SCAN;
}
At AT7_SCAN() {
  switch (governor_scan()) {
    case Gs::FOUND: return At::AT7_FOUND;
    case Gs::SPAN: return At::AT7_THEN;
    default: return At::AT7_FAILED;
  }
}
At AT7_FOUND() {
  switch (found_rule(true)) {
    case Found::RESUME: return At::AT7_SCAN;
    case Found::ATTACH: return At::AT11;
    case Found::COMPARE: break;
  }
  COMPR();
  GIRTN();
  return GIINFSW || !REPPREPSW ? At::AT11 : At::AT7_FAILED;
}
At AT7_FAILED() {
  CHECKSUB();
  if (SUBJGOVSW) return At::AT11;
  if (PASSIVESW) return At::FBB;
  return At::AT7_THEN;
}
At AT7_THEN() { return TC & 0x46 ? At::FBA : At::FBB; }

// Step 8: B10.
At AT8() {
  if (QUEST()) return At::AT12;
  if (TC & 0x04) return At::AT8_OF;
  WP = CW;
  return At::AT8_SCAN;
}
// The OF walk.
At AT8_OF() {
  uint8_t w = A(CW)[B142] && A(CW)[B142] < CW ? A(CW)[B142] : pv(CW);
  for (; w >= FW && w != 0; w = pv(w)) {
    if (A(w)[INFGV]) {
      WP = w;
      return At::AT11;
    }
    uint8_t head = A(w)[APGV];
    if ((A(w)[B12] & 0xF0) && !head) {
      uint8_t gov = linked(w, B28);
      WP = gov && (A(gov)[B10] & 0x04) ? gov : w;
      return At::AT11;
    }
    if (head) {
      uint8_t mod = linked(w, MODL);
      uint8_t b = pv(mod ? mod : w);
      if ((A(b)[B40] & B40_APPOSITION_COMMA) || pos(b) == 0x60 || pos(b) == 0xD0) {
        WP = w;
        return At::AT11;
      }
    }
    if (w == FW) break;
  }
  return At::AT12;
}
At AT8_SCAN() {
  switch (governor_scan()) {
    case Gs::FOUND: return At::AT8_FOUND;
    case Gs::SPAN: return At::AT8_THEN;
    default: return At::AT8_FAILED;
  }
}
At found_8_9(bool check_links, At scan, At failed) {
  switch (found_rule(check_links)) {
    case Found::RESUME: return scan;
    case Found::ATTACH: return At::AT11;
    case Found::COMPARE: break;
  }
  COMPR();
  return REPPREPSW ? failed : At::AT11;
}
At AT8_FOUND() { return found_8_9(true, At::AT8_SCAN, At::AT8_CHECKSUB); }
// BY's participle scan, then CHECKSUB.
At AT8_FAILED() {
  if (!(TC & 0x80)) return At::AT8_CHECKSUB;
  for (uint8_t w = scan_left(CW); w >= FW && w != 0 && (A(w)[B51] & 0xF0) != 0xF0; w = scan_left(w)) {
    if (bpq(w) == 0x38) {
      if ((A(w)[B12] & B12_CADJ) || (A(w)[B6] & 0x01)) continue;
      bool taken = (A(w)[B3] & B3_PSV) != 0;
      if (!taken) {
        uint8_t b = pv(w);
        while (b >= FW && b != 0 && pos(b) == 0x30) b = pv(b);
        taken = pos(b) == 0x5C && A(b)[B140] != A(b)[POTCLO];
      }
      if (taken) {
        WP = w;
        return found_8_9(false, At::AT8_SCAN, At::AT8_CHECKSUB);
      }
      continue;
    }
    if (is_verb_fn(w)) break;
  }
  return At::AT8_CHECKSUB;
}
At AT8_CHECKSUB() {
  CHECKSUB();
  return SUBJGOVSW ? At::AT11 : At::AT8_THEN;
}
At AT8_THEN() {
  if (TC & 0x02) return At::FBA;
  if (PASSIVESW) return At::FBB;
  if (TC & 0x50) return At::FBB;
  return At::FBA;
}

// Step 9: B5.
At AT9() {
  if (QUEST()) return At::AT12;
  WP = CW;
  return At::AT9_SCAN;
}
At AT9_SCAN() {
  switch (governor_scan()) {
    case Gs::FOUND: return At::AT9_FOUND;
    case Gs::SPAN: return At::AT9_THEN;
    default: return At::AT9_FAILED;
  }
}
At AT9_FOUND() { return found_8_9(true, At::AT9_SCAN, At::AT9_FAILED); }
At AT9_FAILED() {
  CHECKSUB();
  return SUBJGOVSW ? At::AT11 : At::AT9_THEN;
}
At AT9_THEN() {
  if (TC & 0x04) return At::FBA;
  if (PASSIVESW) return At::FBB;
  if (TC & 0x21) return At::FBB;
  return At::FBA;
}

// Step 10: the predicate.
At AT10() {
  uint8_t p = linked(CW, SPRED);
  if (!p) return At::AT12;
  WP = predicate_word(p);
  return At::AT11;
}
// Step 11: the links, and B53 0x01 when WP does not govern CW by its bits.
At AT11() {
  if (!in_sentence(WP)) return At::AT12;  // no word to attach to
  SET2435();
  if (B910 == 0 || (gov_bits(WP) & TC) == 0) {
    WalkLimit limit{"preposition conjuncts"};
    for (uint8_t w = CW; w && limit.step(); w = linked(w, B47)) A(w)[B53] |= B53_PREP_LINKED;
  }
  return At::AT12;
}
// Step 12: the agent of a participle after BY.
At AT12() {
  uint8_t part = linked(CW, PGV);
  uint8_t obj = linked(CW, OBJ);
  if (!word_is(CW, "BY") || !part || bpq(part) != 0x38 || !obj || (A(obj)[B132] & B132_TP))
    return At::NEXT;
  A(obj)[SEMPRED] = part;
  WalkLimit limit{"participle conjuncts"};
  for (uint8_t p = part; p && limit.step(); p = linked(p, B48)) {
    if (p != part && A(p)[PCOMP] != CW && A(p)[B25] != CW) break;
    A(p)[SEMAGNT] = obj;
  }
  return At::NEXT;
}

// Fall-back A: a verb or a motion word to the left, from WP.
At FBA() {
  WP = CW;
  return At::FBA_SCAN;
}
At FBA_SCAN() {
  WP = scan_left(WP);
  if (runs_off(WP)) return SKIPSW ? At::AT12 : At::FBB;
  if ((A(WP)[B12] & (B12_CVB | B12_CPART)) || bpq(WP) == 0x48 || pos(WP) == 0x48 || A(WP)[INFGV]) {
    if (word_begins(CW, "BET") || word_begins(CW, "BEH"))
      return (A(WP)[B133] & B133_MOTN) || SKIPSW ? At::AT11 : At::FBB;
    return At::GOVCHK;
  }
  if (A(WP)[B133] & B133_MOTN) return A(WP)[GGV] || A(WP)[LMOD] ? At::FBA_SCAN : At::AT11;
  if (span_word(WP)) {
    uint8_t w = WP;
    if (span_at(w)) return SKIPSW ? At::AT12 : At::FBB;
    WP = w;
  }
  return At::FBA_SCAN;
}
// Fall-back B: the nearest noun, participle or verb.
At FBB() {
  WP = CW;
  return At::FBB_SCAN;
}
At FBB_SCAN() {
  WP = scan_left(WP);
  if (runs_off(WP)) return At::FBB_RIGHT;
  if (A(WP)[B12] & (B12_CN | B12_CPART | B12_CVB)) return At::GOVCHK;
  if (bpq(WP) == 0x48 || pos(WP) == 0x48 || A(WP)[INFGV]) return At::AT11;
  if ((A(WP)[B12] & B12_CADV) && A(WP)[ADVVERB] != CW && (A(WP)[B138] & 0x66) && pos(pv(WP)) != 0x60) {
    SKIPSW = 1;
    return At::FBA_SCAN;
  }
  return At::FBB_SCAN;
}
At FBB_RIGHT() {
  for (WP = scan_right(CW); WP <= EOS; WP = scan_right(WP)) {
    if (is_verb_fn(WP)) return At::GOVCHK;
    if (clause_end(WP)) break;
  }
  return At::AT12;
}
// The governor check of the candidate WP.
At GOVCHK() {
  if (pos(WP) == 0x08) {
    for (uint8_t w = nx(WP); w <= EOS && in(bpq(w), {0x38, 0x48, 0x4C}); w = nx(w)) {
      if (!(A(w)[B50] & B50_FOLDED)) {
        WP = w;
        return At::AT11;
      }
    }
    return At::AT11;
  }
  if (A(WP)[B28] == CW) {
    SKIPSW = 1;
    return At::FBA_SCAN;
  }
  if (pos(WP) == 0x20) {
    uint8_t right = linked(WP, RMOD);
    if (right && Tst_cat(right, cat::MU) && pos(CW) != 0x6C) {
      SKIPSW = 1;
      return At::FBA_SCAN;
    }
    return At::AT11;
  }
  if (uint8_t head = linked(WP, APGV)) {
    uint8_t first = WP;
    WalkLimit limit{"apposition conjuncts"};
    while (uint8_t prev = linked(first, B48)) {
      if (!limit.step()) break;
      first = prev;
    }
    if (pv(first) == head) WP = head;
  }
  return At::AT11;
}

STEP_DISPATCH(At, AT_STEPS)

// One attachment never needs more steps than this.
constexpr unsigned ATTACH_BUDGET = 4096;

const StepProc<At> attach_proc =
    step_proc<At>("pass4_attach", [](At l) { return l == At::NEXT; }, At::NEXT, ATTACH_BUDGET);

}  // namespace

const char* pass4::at_label_name(int label) { return label_name(static_cast<At>(label)); }

void pass4::pass4_attach() { run_steps(attach_proc, At::AT1); }

int epass4() {
  ling_poll_cancel();
  PRSP1729();
  for (CW = FW; CW < EOS && CW != 0; CW = nx(CW)) {
    ling_poll_cancel();
    trace_word(CW, "At NEXTWD");
    SKIPSW = 0;
    uint8_t saved = CW;
    if (pos(CW) == 0x50) {
      pass4_attach();
    } else {
      pass4_semantic_links();
      CW = saved;
      if (pos(CW) == 0x6C && linked(CW, OBJ)) pass4_attach();
    }
    CW = saved;
  }
  pass4_lexical_pass();
  return 0;
}
