// Pass 4's lexical pass: the English lexical routines that need the
// finished sentence, in their fixed order. LEXOFRTN once before the word
// loop; for each word from FW to the word before EOS a chain of tests that
// runs zero, one or several routines; LEXNMRTN, LEXAMBHU, LEXAMBGN and
// LEXARTIC after the loop. The routines themselves are in their own units;
// each per-word routine gets CW back afterwards, even one that moved it.
#include "dictionary/sget.h"
#include "english/epass4.h"
#include "english/escan.h"
#include "english/lexitrtn.h"
#include "english/lexpass4.h"
#include "english/lextheyr.h"
#include "globals.h"
#include "messages.h"
#include "run/safeling.h"
#include "sem_codes.h"

namespace {

using namespace escan;

// Traces the routine's entry text and runs it for CW, which it gets back.
void run_for_word(int (*routine)(), const char* entry) {
  trace_word(CW, entry);
  uint8_t saved = CW;
  routine();
  CW = saved;
}
void run_closing(int (*routine)(), const char* entry) {
  dbg_printf("%s\n", entry);
  routine();
}

bool comparative(unsigned w) { return (A(w)[B4] & 0x08) || bpq(w) == 0x32; }

void step_5();

// Steps 2.3 to 2.5 for CW.
void steps_3_to_5() {
  // 2.3
  if (A(CW)[B7] & B7_NPRD) {
    run_for_word(LEXTENSR, "Entering lextensr");
    return;
  }
  // 2.4
  if (comparative(CW)) {
    run_for_word(LEXCOMPR, "Entering lexcompr");
    return;
  }
  if (word_is(CW, "LESS")) {
    if (pos(CW) == 0x28) run_for_word(LEXCOMPR, "Entering lexcompr");
    return;
  }
  if (word_is(CW, "THE")) {
    uint8_t next = escan::nx(CW);
    if (comparative(next) || word_is(next, "LESS")) run_for_word(LEXTHERT, "Entering lexthert");
    return;
  }
  step_5();
}

void step_5() {
  if (pos(CW) == 0x24) {
    run_for_word(LEXPOS24, "Entering lexpos24");
    return;
  }
  uint8_t hm = A(CW)[HMNUM];
  if (word_is(CW, "WITHOUT") || word_is(CW, "BY") || word_is(CW, "IN") || word_begins(CW, "INSTEAD") ||
      hm == 61 || hm == 74 || hm == 75) {
    uint8_t obj = A(CW)[OBJ];
    if (obj && obj != NO_WORD && (pos(obj) == 0x38 || pos(obj) == 0x4C))
      run_for_word(LEXPOS5C, "Entering lexpos5c");
  }
}

void lexical_word() {
  // 2.1
  if (A(CW)[B6] & B6_GOI) run_for_word(LEXGOIVB, "Entering lexgoivb");
  // 2.2
  if (A(CW)[B7] & B7_NCO) {
    run_for_word(LEXNCOVB, "Entering lexncovb");
  } else if (Tst_cat(CW, cat::NATION)) {
    run_for_word(LEXNATNR, "Entering lexnatnr");
    return;
  } else if (word_is(CW, "IT")) {
    run_for_word(LEXITRTN, "Entering lexitrtn");
    return;
  } else if (word_is(CW, "THEY") || word_is(CW, "THEM")) {
    run_for_word(LEXTHEYR, "Entering lextheyr");
    return;
  } else if (pos(CW) == 0x7C || pos(CW) == 0x80) {
    run_for_word(LEXPOS7C, "Entering lexpos7c");
    step_5();
    return;
  } else if (pos(CW) == 0x5C) {
    run_for_word(LEXPOS5C, "Entering lexpos5c");
    return;
  }
  steps_3_to_5();
}

}  // namespace

void pass4::pass4_lexical_pass() {
  dbg_printf("%s\n", "At lexpass");
  LEXOFRTN();
  for (CW = FW; CW < EOS && CW != 0; CW = escan::nx(CW)) {
    ling_poll_cancel();
    lexical_word();
  }
  run_closing(LEXNMRTN, "Entering lexnmrtn");
  run_closing(LEXAMBHU, "Entering lexambhu");
  run_closing(LEXAMBGN, "Entering lexambgn");
  run_closing(LEXARTIC, "Entering lexartic");
}
