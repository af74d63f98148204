// Pass 3: the clause loop and ploop, the predicate of each clause.
//
// epass3 runs LEXAARTN, marks a question sentence's words with QUEST and
// walks the clauses: for each clause start it runs ploop and sloop (the
// subject search, in epass3_subj), keeps QUEST only in real question
// clauses and hands the clause's subject and predicate to every word of the
// clause, stepping over embedded parts through B141. The continuation of a
// clause after an embedded part (a word with B142) was served with its
// clause and is not processed again.
//
// ploop also keeps the sentence marks of word zero, which carry from one
// sentence of a file to the next: B45 the verb form of the first main
// predicate, B50 0x40 a clause that was only a number, 0x04 that mark taken
// over, 0x02/0x01 and 0x20/0x10 how the last examined sentence ended.
#include "english/epass3.h"

#include "dictionary/sget.h"
#include "english/escan.h"
#include "english/lexaartn.h"
#include "globals.h"
#include "messages.h"
#include "run/safeling.h"

namespace pass3 {
PASS3_SWITCHES(SWITCH_DEFINE)

void reset_state() { PASS3_SWITCHES(SWITCH_CLEAR) }
}  // namespace pass3

using namespace pass3;
using namespace escan;

namespace {


// Step 4.2: the last word of the clause's first stretch.
uint8_t find_clause_end() {
  if (clause_end(CLSTART) || A(CLSTART)[B141]) return CLSTART;
  SCANCNT = 0;
  for (uint8_t w = nx(CLSTART); w <= EOS && w != 0; w = nx(w)) {
    ++SCANCNT;
    if (A(w)[B141] || clause_end(w)) return w;
  }
  return static_cast<uint8_t>(EOS + 1);
}

// Step 4.6: does the clause of subject s and predicate p keep QUEST?
bool real_question(uint8_t s, uint8_t p) {
  if (A(p)[B140] <= 18 || s == 0 || s == NO_WORD) return false;
  if (s > p) return true;
  for (uint8_t w = s; w >= FW && w != 0; w = pv(w)) {
    if (bpq(w) == 0x7C || bpq(w) == 0x33 || bpq(w) == 0x04 || pos(w) == 0x08) return true;
  }
  return false;
}

// Step 4.7: every word after CLSTART up to the clause's end word gets the
// clause's subject and predicate, embedded parts skipped through B141. The
// walk never goes past EOS, and a B141 that does not point ahead ends the
// clause.
void distribute(uint8_t s, uint8_t p) {
  uint8_t w = CLSTART;
  while (!clause_end(w)) {
    uint8_t to = A(w)[B141];
    if (to != 0 && (to <= w || to > EOS)) {
      dbg_printf("epass3: B141 of word %02x points to %02x, clause ended\n", w, to);
      return;
    }
    uint8_t next = to ? to : nx(w);
    if (next > EOS) return;
    w = next;
    A(w)[PSUBJ] = s;
    A(w)[SPRED] = p;
    if (QCLRSW) A(w)[B50] &= static_cast<uint8_t>(~B50_QUEST);
  }
}

// ---- ploop ------------------------------------------------------------------

// Step 3.1: AS before the predicate p, passing forms of BE.
void as_test(uint8_t p) {
  for (uint8_t w = pv(p); w >= FW && w != 0;) {
    if (word_is(w, "AS")) {
      ASPREDSW = 1;
      return;
    }
    if (pos(w) == 0x40) {
      w = pv(w);
    } else if (pos(w) == 0x44 || pos(w) == 0x88) {
      w = pv(pv(w));
    } else {
      return;
    }
  }
}

// Step 5: the first-clause test and the marks of the sentence's end.
void first_clause_marks() {
  for (uint8_t w = pv(CLSTART);; w = pv(w)) {
    if (pos(w) == 0 || pos(w) == 0xE4) break;
    if (!clause_end(w)) return;
    if (w == 0) break;
  }
  AA& h = word_zero();
  // 5.1
  if (!(h[B50] & 0x40)) {
    h[B50] &= static_cast<uint8_t>(~0x05);
    h[B35] = h[B36] = 0;
  } else {
    h[B50] = static_cast<uint8_t>((h[B50] | 0x04) & ~0x40);
    if (A(CLSTART)[SPRED] == 0) h[B35] = h[B36] = 0;
  }
  // 5.2
  uint8_t end = pos(EOS);
  if (h[B50] & 0x20) {
    h[B50] |= 0x10;
  } else if (h[B50] & 0x02) {
    h[B50] = static_cast<uint8_t>((h[B50] & ~0x02) | 0x01);
  } else if (end == 0xCC) {
  } else if (end != 0xC4) {
    h[B50] |= 0x02;
  } else {
    h[B50] |= 0x20;
    if (word_begins(pv(EOS), "PROC")) h[B45] |= 0x10;
  }
}

// Step 2: the predicate scan; 0 when the clause has none.
uint8_t predicate_scan() {
  uint8_t w = pv(CLSTART);
  if (A(w)[B99]) w = CLSTART;
  for (;;) {
    if (uint8_t last = escan::link_right(w, B99)) {
      w = last;
      continue;
    }
    w = nx(w);
    if (w > EOS) return 0;
    if (A(w)[B12] & B12_CVB) return w;
    if (clause_end(w)) return 0;
  }
}

}  // namespace

int ploop() {
  ling_poll_cancel();
  AA& h = word_zero();
  // 1.
  ASPREDSW = 0;
  if (uint8_t p = predicate_scan()) {
    // 3.
    as_test(p);
    A(CLSTART)[SPRED] = p;
    if (A(CLSTART)[B140] >= 241) {
      uint8_t form = A(p)[B3];
      h[B45] = static_cast<uint8_t>(form & 0xE0 ? form : form + 0xC0);
      if (h[B50] & 0x02) h[B50] |= 0x01;
      h[B50] &= static_cast<uint8_t>(~0x32);
    }
  } else {
    // 4.
    uint8_t number = A(CLSTART)[B140];
    if (number == 0xD0 || number == 0xC0) return 0;
    if (word_begins(CLSTART, "$$")) return 0;
    if ((pos(CLSTART) == POS_NUM || bpq(CLSTART) == 0x13 || bpq(CLSTART) == 0x1F) &&
        (clause_end(nx(CLSTART)) || clause_end(CLSTART) || nx(CLSTART) >= EOS)) {
      h[B50] |= 0x40;
      return 0;
    }
    if (number >= 241) h[B45] = 0;
  }
  first_clause_marks();
  return 0;
}

int epass3() {
  ling_poll_cancel();
  // 1.
  LEXAARTN();
  // 2.
  QVERBSW = PENDSW = THEREPSW = THEREBESW = IMPCHKSW = OBJ2SW = 0;
  // 3.
  if (bpq(EOS) == 207) {
    for (uint8_t w = FW; w <= EOS && w != 0; w = nx(w)) {
      if (A(w)[B50] & B50_QUEST) {
        QVERBSW = 1;
        QVERB = w;
      }
      A(w)[B50] |= B50_QUEST;
    }
  }
  // 4.
  for (CLSTART = FW;;) {
    ling_poll_cancel();
    // 4.1
    if (CLSTART >= EOS) break;
    // 4.2
    CLEND = find_clause_end();
    // 4.3
    if (A(CLSTART)[B142] == 0) {
      // 4.4
      QCLRSW = 0;
      trace_word(CLSTART, "Executing ploop");
      ploop();
      trace_word(CLSTART, "Executing sloop");
      sloop();
      dbg_printf("subj:%x, pred:%x\n", A(CLSTART)[PSUBJ], A(CLSTART)[SPRED]);
      // 4.5
      uint8_t s = A(CLSTART)[PSUBJ], p = A(CLSTART)[SPRED];
      // 4.6
      if (A(p)[B50] & B50_QUEST) {
        if (!real_question(s, p)) {
          A(CLSTART)[B50] &= static_cast<uint8_t>(~B50_QUEST);
          QCLRSW = 1;
        }
      }
      // 4.7
      distribute(s, p);
    }
    // 4.8
    if (CLEND >= EOS) break;
    CLSTART = nx(CLEND);
  }
  coordinate_after_clauses();
  return 0;
}
