// Pass 2: coordination (the conjunct links B47/B48) and appositions
// (B118/B119). The walk goes from the sentence's end to its first word and
// stops at every word that pass 1 flagged in B40 (0x80 a coordinator or
// comma still to analyse, 0x40 a unit separator, 0x10 an apposition comma);
// at each it finds the right and left conjuncts, decides by their classes
// how they are joined, links them and makes them share what pass 1 gave to
// one of them. This unit holds the switches of the three pass-2 units, the
// four tests they share, the word helpers of the walk, the walk itself with
// its endings, and the calls of pass 2a and pass 2b. The steps of the walk
// are in epass2_comma.cpp (commas and appositions), epass2_loc.cpp (conjunct
// location), epass2_class.cpp (conjunct classes), epass2_noun.cpp (the
// noun-conjunct choice) and epass2_link.cpp (linking and sharing).
//
// Not here: the verb, adverb and preposition conjuncts (epass2a) and the
// left-conjunct search for nouns (epass2b).
#include "english/epass2.h"

#include "dictionary/sget.h"
#include "english/epass1.h"
#include "english/epass2_int.h"
#include "english/lexp12.h"
#include "globals.h"
#include "messages.h"
#include "steps.h"
#include "types.h"

namespace pass2 {

PASS2_STOP_SWITCHES(SWITCH_DEFINE)
PASS2_START_SWITCHES(SWITCH_DEFINE)
PASS2_TEST_SWITCHES(SWITCH_DEFINE)

void reset_state() {
  PASS2_STOP_SWITCHES(SWITCH_CLEAR)
  PASS2_START_SWITCHES(SWITCH_CLEAR)
  PASS2_TEST_SWITCHES(SWITCH_CLEAR)
  reset_state_2a();
  reset_state_2b_share();
  reset_pass2b();
}

int pass2_sem_and(unsigned a, unsigned b) {
  // THING (byte 9, bit 0x40) is common to nearly every noun and says nothing.
  return Cat_overlap(a, b, 0x0940, 0x0940);
}

int pass2_agree_b4() {
  BETSW = 0;
  ANDRES = A(WA)[B4] & A(WB)[B4];
  if (ANDRES) {
    ANDRES &= 3;
    if (ANDRES) BETSW = 1;
  }
  return 0;
}

int pass2_agree_b11() {
  AGR11SW = 0;
  const uint8_t wa11 = A(WA)[B11], wb11 = A(WB)[B11];
  ANDRES = wb11 & wa11;
  if (ANDRES) {
    ANDRES &= 3;
    if (ANDRES) AGR11SW = 1;
  } else if (wb11 == 0) {
    if (A(WB)[BPQ] == 0x10 || wa11 == 0) AGR11SW = 1;
  } else if (wa11 == 0 && A(WA)[BPQ] == 0x10) {
    AGR11SW = 1;
  }
  return 0;
}

namespace {

// Whether w has a MODL word that is an article or determiner; WP is left at
// the MODL word looked at.
bool has_det_modl(unsigned w) {
  const uint8_t m = A(w)[MODL];
  if (!m) return false;
  WP = m;
  return A(m)[POS] == 0x3C || A(m)[POS] == 0x28;
}

}  // namespace

int pass2_b26_class_test() {
  const bool a = has_det_modl(WA);
  const bool b = has_det_modl(WB);
  DETSW = a == b ? 1 : 0;
  return 0;
}

// ---- word helpers ------------------------------------------------------------

// A forward step never passes the end pseudo-word: every scan of the pass
// stops there, and the records after it belong to no sentence.
uint8_t nx(unsigned w) {
  if (w >= end_pseudo_word()) return static_cast<uint8_t>(end_pseudo_word());
  return static_cast<uint8_t>(Setwp(w, +1));
}

std::string_view text_of(unsigned w) {
  if (w == WORD_ZERO || w > end_pseudo_word()) return {};
  return word_text(w);
}

bool same_text(unsigned a, unsigned b) { return text_of(a) == text_of(b); }

void put(unsigned w, unsigned n, uint8_t v) {
  if (w == WORD_ZERO || w >= NO_WORD) return;
  A(w)[n] = v;
}

void orb(unsigned w, unsigned n, uint8_t v) {
  if (w == WORD_ZERO || w >= NO_WORD) return;
  A(w)[n] |= v;
}

void link_conj(unsigned a, unsigned b) {
  put(a, B47, static_cast<uint8_t>(b));
  put(b, B48, static_cast<uint8_t>(a));
}

uint8_t chain_end(unsigned w, unsigned n) {
  WalkLimit limit{"pass 2 link chain"};
  while (w != WORD_ZERO && w < NO_WORD) {
    const uint8_t to = A(w)[n];
    if (to == 0 || to == w || !limit.step()) break;
    w = to;
  }
  return static_cast<uint8_t>(w);
}

uint8_t skip_left(unsigned w) {
  WalkLimit limit{"pass 2 left walk"};
  for (uint8_t first = A(w)[B100]; first != 0 && first < w && limit.step(); first = A(w)[B100])
    w = first;
  return pv(w);
}

uint8_t skip_right(unsigned w) {
  WalkLimit limit{"pass 2 right walk"};
  for (uint8_t last = A(w)[B99]; last > w && last <= EOS && limit.step(); last = A(w)[B99])
    w = last;
  return nx(w);
}

void clear_stop_switches() {
  PASS2_STOP_SWITCHES(SWITCH_CLEAR)
  pass1::ADJ.sw = 0;
  pass1::ENUMSW = 0;
}

// ---- the walk and its endings -------------------------------------------------

namespace step {

Lb A1() {
  PARTSCANSW = 0;
  DEFERSW = 0;
  CW = EOS;
  return Lb::NEXT;
}

// Go on with the word left of CW, the stop switches cleared.
Lb NEXT() {
  if (CW <= FW) return Lb::END;
  clear_stop_switches();
  return Lb::NEXT_KEEP;
}

// Go on with the word left of CW, switches kept.
Lb NEXT_KEEP() {
  CW = pv(CW);
  return Lb::SCAN;
}

// From CW leftwards to the next flagged word; a flagged FW is reached too.
Lb SCAN() {
  for (;;) {
    if (CW < FW || CW == WORD_ZERO) return Lb::END;
    const uint8_t f = A(CW)[B40];
    if (f & 0x80) return Lb::A2;
    if (f & 0x40) return Lb::R1;
    if (f & 0x10) return Lb::C20;
    CW = pv(CW);
  }
}

// The word is done with, or given up.
Lb DROP() {
  A(CW)[B40] &= 0x7F;
  return Lb::NEXT;
}

Lb DONE2() {
  A(CW)[B40] = 0x02;
  return DEFERSW ? Lb::A9 : Lb::NEXT;
}

// A coordinator or comma.
Lb A2() {
  WA = pv(CW);
  if (text_is(WA, "COME") || text_is(WA, "CAME") || text_is(WA, "GO") || text_is(WA, "WENT") ||
      text_is(WA, "GONE")) {
    LEXCOMGO();
    if (TC != 1) return Lb::NEXT_KEEP;
  }
  PARENSW = 0;
  return pos(CW) == 0x60 ? Lb::C1 : Lb::R0;
}

// Call pass 2b for the left-conjunct search, then what it asks for.
Lb A5() {
  CALL2BSW = 1;
  dbg_printf("Call epass2b\n");
  epass2b();
  if (ING2BSW) {
    ING2BSW = 0;
    return Lb::K40;
  }
  if (PTCP38SW) {
    dbg_printf("PTCP38\n");
    PTCP38SW = 0;
    VERBLINKSW = 1;
    return Lb::A6;
  }
  if (PARENSW) return A(WB)[B47] ? Lb::NEXT : Lb::C22;
  if (APPADSW) {
    APPADSW = 0;
    return Lb::S10;
  }
  return Lb::NEXT;
}

// Call pass 2a, then what it asks for.
Lb A6() {
  epass2a();
  if (CONT2SW) {
    CONT2SW = 0;
    if (INGSW) {
      INGSW = 0;
      ING2BSW = 1;
      epass2b();
      return Lb::NEXT;
    }
    if (A(WA)[B48]) {
      APGV2BSW = 1;
      epass2b();
      return Lb::NEXT;
    }
    if (adj_use(WA)) return Lb::K10;
    if (noun_use(WA)) return Lb::R30;
    if (pos(WA) == 0x20) return Lb::K30;
    return Lb::NEXT;
  }
  if (pass1::ADJ.sw) {
    pass1::ADJ.sw = 0;
    return Lb::S30;
  }
  return Lb::NEXT;
}

// A right conjunct that is neither adjective nor noun: pass 2a or a list.
Lb A7() {
  if (pos(WA) == 0x60) return Lb::A8;
  if (pos_in(WA, {0x30, 0x34})) return Lb::A6;
  if (verb_use(WA) || bpq_in(WA, {0x38, 0x48, 0x4C}) || pos_in(WA, {0x50, 0x08, 0x48}) ||
      (A(WA)[B50] & B50_FOLDED))
    return Lb::A6;
  if (pos(WA) == 0xE0) {
    WA = nx(WA);
    return Lb::R30;
  }
  return Lb::DROP;
}

// WA is a comma of a list.
Lb A8() {
  if (A(WA)[B40] & 0x02) {
    for (unsigned p = WA + 1u; p <= EOS; ++p)
      if (A(p)[B40] & 0x02) {
        WA = nx(p);
        return Lb::K1;
      }
    return Lb::DROP;
  }
  for (unsigned p = WA + 1u; p <= EOS; ++p)
    if (is_comma(p)) {
      if (A(p)[B40] & 0x40) return Lb::DROP;
      A(WA)[B40] |= 0x02;
      A(p)[B40] |= 0x02;
      WA = nx(p);
      return Lb::R3;
    }
  return Lb::DROP;
}

// The determiner move that waited for the end of a list.
Lb A9() {
  const uint8_t keep = CW;
  CW = CWSAVE;
  WB = pv(CW);
  if (A(WB)[B26]) {
    WC = A(WB)[B26];
    WA = A(WB)[B47];
    pass2b_det_share();
  }
  CW = keep;
  return Lb::NEXT;
}

STEP_DISPATCH(Lb, PASS2_STEPS)

}  // namespace step

// step_proc finds the dispatch with the labels.
using step::run_step;

namespace {

// A sentence of 120 words with a dozen coordinators takes a few thousand
// steps; the budget ends only a walk that a cycle of links keeps going.
const StepProc<Lb> walk_proc =
    step_proc<Lb>("epass2", [](Lb l) { return l == Lb::END; }, Lb::END, 100000);

}  // namespace

Lb run_walk(Lb first) { return run_steps(walk_proc, first); }

}  // namespace pass2

int epass2() {
  pass2::run_walk(pass2::Lb::A1);
  return 0;
}
