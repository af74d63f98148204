// Question analysis (equest.h): the clause driver equest, its shared
// operations (marking the question verb, finding the verb of an inner
// clause, the subject and number tests, the stranded preposition) and the
// three verb routines for an inverted modal, HAVE and BE. The question test
// that decides whether equest runs at all is the homograph driver's.
//
// Every scan runs from its start word up to EOS and counts in SCANCNT;
// every leftward walk stops at FW (word zero is no word: its bytes never
// match). The word after EOS is the end pseudo-word, whose bytes never
// match either; nothing is marked or linked outside FW to EOS.
#include "english/equest.h"

#include <cstring>
#include <initializer_list>
#include <string_view>

#include "dictionary/sget.h"
#include "globals.h"
#include "steps.h"

EQUEST_SWITCHES(SWITCH_DEFINE)

void equest_state_reset() { EQUEST_SWITCHES(SWITCH_CLEAR) }

namespace {

// Parts of speech.
inline constexpr uint8_t P_VERB = 0x04, P_MODAL = 0x08, P_NOUN = 0x10, P_ADJ = 0x20;
inline constexpr uint8_t P_PRON = 0x24, P_DET = 0x28, P_ADJ2 = 0x2C, P_ADV = 0x30;
inline constexpr uint8_t P_SADV = 0x34, P_PART = 0x38, P_ART = 0x3C, P_BE = 0x40;
inline constexpr uint8_t P_BE_INF = 0x44, P_INF = 0x48, P_ING = 0x4C, P_PREP = 0x50;
inline constexpr uint8_t P_HAVE = 0x54, P_SUBCONJ = 0x5C, P_COMMA = 0x60, P_COORD = 0x64;
inline constexpr uint8_t P_COORD2 = 0x68, P_THAN = 0x6C, P_SUBJPRON = 0x70;
inline constexpr uint8_t P_OBJPRON = 0x74, P_PERSPRON = 0x78, P_BEING = 0x84;
inline constexpr uint8_t P_BEEN = 0x88, P_HAVE_FORM = 0x8C, P_SEP = 0xC4, P_END = 0xCC;
inline constexpr uint8_t P_OPEN = 0xD0, P_CLOSE = 0xD4;
// Second classes.
inline constexpr uint8_t Q_VERB = 0x04, Q_PART = 0x38, Q_INF = 0x48, Q_ING = 0x4C;
inline constexpr uint8_t Q_PROPER = 0x11, Q_QADV = 0x33, Q_WH = 0x7C;

// ---- terms ---------------------------------------------------------------------

bool in_sentence(unsigned w) { return w >= FW && w <= EOS; }
uint8_t byte_of(unsigned w, unsigned n) { return in_sentence(w) ? A(w)[n] : 0; }
uint8_t pos(unsigned w) { return byte_of(w, POS); }
uint8_t bpq(unsigned w) { return byte_of(w, BPQ); }
uint8_t hm(unsigned w) { return byte_of(w, HMNUM); }
bool pos_in(unsigned w, std::initializer_list<uint8_t> l) { return In_list(pos(w), l) != 0; }
bool hm_in(unsigned w, std::initializer_list<uint8_t> l) { return In_list(hm(w), l) != 0; }
bool text_is(unsigned w, std::string_view t) { return in_sentence(w) && word_is(w, t); }
bool text_begins(unsigned w, std::string_view t) { return in_sentence(w) && word_begins(w, t); }
bool text_ends(unsigned w, std::string_view t) { return in_sentence(w) && word_ends(w, t); }

// The word after w (the end pseudo-word at most) and the word before it
// (word zero at least).
uint8_t next(unsigned w) { return static_cast<uint8_t>(w < EOS ? w + 1u : EOS + 1u); }
uint8_t prev(unsigned w) { return static_cast<uint8_t>(w > FW ? Setwp(w, -1) : 0); }
bool beyond_end(unsigned w) { return w >= EOS; }  // at EOS or past it

bool adverb(unsigned w) { return pos_in(w, {P_ADV, P_SADV}); }
// The first word after w that is no adverb: POS 0x30 only, or 0x30 and 0x34.
uint8_t next_non_adverb(unsigned w, bool sentence_adverbs) {
  w = next(w);
  while (w <= EOS && (pos(w) == P_ADV || (sentence_adverbs && pos(w) == P_SADV))) w = next(w);
  return static_cast<uint8_t>(w);
}
// The first word before w that is no adverb (word zero at least).
uint8_t prev_non_adverb(unsigned w, bool sentence_adverbs) {
  w = prev(w);
  while (w >= FW && (pos(w) == P_ADV || (sentence_adverbs && pos(w) == P_SADV))) w = prev(w);
  return static_cast<uint8_t>(w);
}
bool question_mark_end() { return byte_of(EOS, BPQ) == BPQ_QUESTION; }
// IS THE DOOR OPEN?: a finite-or-infinitive word (HMNUM 1) last before the
// question mark of a question opened by BE, with a subject between, is BE's
// predicate, the participle that routine 1 gives it (a state: ABIERTO).
bool ends_be_question(unsigned w) {
  return hm(w) == 1 && pos(FW) == P_BE && w > FW + 1u && next(w) == EOS && question_mark_end();
}
bool participle_like(unsigned w) { return pos(w) == P_PART || hm_in(w, {20, 21}) || ends_be_question(w); }
bool noun_like(unsigned w) { return pos(w) == P_NOUN || hm_in(w, {3, 5, 25}); }
// A word that may end a subject: a noun, an -ING form, a pronoun or a number.
bool subject_end(unsigned w) {
  return pos_in(w, {P_NOUN, P_ING, P_PRON, P_SUBJPRON, P_OBJPRON, P_PERSPRON, POS_NUM}) ||
         hm_in(w, {3, 5, 25});
}
bool used_comma(unsigned w) { return pos(w) == P_COMMA && (byte_of(w, B40) & 0x40); }
bool in_phrase(unsigned w) { return byte_of(w, B135) != 0; }
bool same_phrase(unsigned a, unsigned b) { return in_phrase(a) && byte_of(a, B135) == byte_of(b, B135); }
// A noun that is not singular, or an -S word ending in S.
bool plural_noun(unsigned w) {
  return (pos(w) == P_NOUN && !(byte_of(w, B4) & B4_SINGULAR)) || (hm(w) == 25 && text_ends(w, "S"));
}
// QINV with NOT.ONLY, NOT ... ONLY or ONLY as question word.
bool not_only_question() { return QINV && (text_begins(QWORD, "NOT") || text_is(QWORD, "ONLY")); }

// The opening parenthesis that matches the closing one at w, searched
// leftwards down to FW; 0 when there is none.
uint8_t matching_open(unsigned w) {
  unsigned depth = 0;
  for (unsigned v = prev(w); v >= FW && v > 0; v = prev(v)) {
    if (pos(v) == P_CLOSE) ++depth;
    if (pos(v) == P_OPEN) {
      if (!depth) return static_cast<uint8_t>(v);
      --depth;
    }
  }
  return 0;
}
// The closing parenthesis that matches the opening one at w, up to EOS; 0
// when there is none.
uint8_t matching_close(unsigned w) {
  unsigned depth = 0;
  for (unsigned v = next(w); v <= EOS; v = next(v)) {
    if (pos(v) == P_OPEN) ++depth;
    if (pos(v) == P_CLOSE) {
      if (!depth) return static_cast<uint8_t>(v);
      --depth;
    }
  }
  return 0;
}

// The reading of w whose POS is one of l: w itself, else the first on its
// B55 chain, else the chain's last reading (w itself without readings).
uint8_t reading_of(unsigned w, std::initializer_list<uint8_t> l) {
  if (In_list(A(w)[POS], l)) return static_cast<uint8_t>(w);
  unsigned last = w;
  WalkLimit limit{"question reading chain"};
  for (unsigned r = A(w)[B55]; r && in_homograph_area(r) && limit.step(); r = A(r)[B55]) {
    if (In_list(A(r)[POS], l)) return static_cast<uint8_t>(r);
    last = r;
  }
  return static_cast<uint8_t>(last);
}

// MARK x, CVB-MARK x and CLEAR of the verb routines.
void mark(unsigned x) {
  WP = static_cast<uint8_t>(x);
  quest_mark_verb();
}
void cvb_mark(unsigned x) {
  if (in_sentence(x)) A(x)[B12] |= B12_CVB;
  mark(x);
}
void clear_cvb() { A(CW)[B12] &= static_cast<uint8_t>(~B12_CVB); }

// A scan of the verb routines starts at the second word after CW.
void scan_from(unsigned w) {
  WP = static_cast<uint8_t>(w);
  SCANCNT = 1;
}
void scan_on() {
  WP = next(WP);
  ++SCANCNT;
}
bool question_word(unsigned w, bool coord2) {
  return bpq(w) == Q_WH || pos(w) == P_SUBCONJ || (coord2 && pos(w) == P_COORD2);
}

// Moves w one word right, then over commas and clause separators; false
// when it reaches EOS.
bool move_on(uint8_t& w) {
  w = next(w);
  while (w < EOS && pos_in(w, {P_COMMA, P_SEP})) w = next(w);
  return w < EOS;
}

// The walk from start over words of POS pass to a participle or -ED word,
// which becomes WP; any other word stops it with WP on the word before.
void walk_to_participle(unsigned start, uint8_t pass) {
  unsigned w = start;
  while (w <= EOS && pos(w) == pass) w = next(w);
  WP = participle_like(w) ? static_cast<uint8_t>(w) : prev(w);
}

// The head noun: the last word of the run of nouns from WC.
void subject_head() {
  while (next(WC) <= EOS && noun_like(next(WC))) WC = next(WC);
  QSUBJSW = 1;
  QSUBJWP = WC;
}

// The inverted verb gives its main verb its tense: a form of DO (DID SHE
// BUY: past), or a finite HAVE before its participle (HAD HE COME: the
// pluperfect, HAS HE COME: the perfect).
bool inverted_tense_carrier(unsigned w) {
  if (pos(w) == P_HAVE) return true;
  return pos(w) == P_MODAL && (text_is(w, "DO") || text_is(w, "DOES") || text_is(w, "DID"));
}

// The inverted verb is a modal that pass 1 folds into its main verb, giving
// it its tense (WILL the future, WOULD the conditional, DO its own).
bool inverted_tense_modal(unsigned w) { return pos(w) == P_MODAL && In_list(bpq(w), {0x09, 0x0A}); }

// Sets the first or a later candidate slot.
void take_candidate(uint8_t& first_sw, uint8_t& first_wp, uint8_t& later_sw, uint8_t& later_wp) {
  if (!first_sw) {
    first_sw = 1;
    first_wp = WP;
  } else {
    later_sw = 1;
    later_wp = WP;
  }
}

}  // namespace

// ---- the shared operations -------------------------------------------------------

void quest_mark_verb() {
  WA = WP;
  for (unsigned round = 0; round < 2; ++round) {
    if (!in_sentence(WP)) return;
    if (!QDONESW) word_zero()[B49] = WP;
    AA& w = A(WP);
    w[B50] |= B50_QUEST;
    // The verb after an inverted DO or HAVE takes its tense (DID SHE BUY:
    // past, HAD HE COME: past perfect) in place of the present of its
    // finite reading, which the copy below would give every reading; after
    // an inverted WILL or WOULD it keeps no tense of its own, and the fold
    // gives it the future or the conditional (WILL SHE BUY).
    // DO gives it its person and number as well (WHEN DOES SHE SLEEP: the
    // third person singular), which the subject search may not reach.
    const bool carrier = round == 0 && WP != CW && inverted_tense_carrier(CW);
    const bool after_do = carrier && pos(CW) == P_MODAL;
    if (carrier) {
      w[B3] = static_cast<uint8_t>((w[B3] & ~(B3_PR | B3_PA)) | (A(CW)[B3] & (B3_PR | B3_PA)));
      if (after_do && A(CW)[B2]) w[B2] = A(CW)[B2];
    } else if (round == 0 && WP != CW && inverted_tense_modal(CW))
      w[B3] = static_cast<uint8_t>(w[B3] & ~(B3_PR | B3_PA));
    WalkLimit limit{"question reading chain"};
    for (unsigned r = w[B55]; r && in_homograph_area(r) && limit.step(); r = A(r)[B55]) {
      A(r)[B50] |= B50_QUEST;
      A(r)[B12] = w[B12];
      A(r)[B3] = w[B3];
      if (after_do) A(r)[B2] = w[B2];
    }
    if (WA != WP) return;
    // Over a run of adverbs right before the verb, stopping at THERE.
    WA = prev(WA);
    while (WA >= FW && adverb(WA) && !text_is(WA, "THERE")) WA = prev(WA);
    WP = static_cast<uint8_t>(WA + 1u);
  }
}

void quest_find_verb() {
  QNOVERBSW = 0;
  WA = prev(WP);
  if (pos(WA) == P_COORD) {
    QNOVERBSW = 1;
    return;
  }
  if (hm(WP) == 45) {
    if (pos(WA) == P_PREP) return;
  } else if (bpq(WP) != Q_WH) {
    QNOVERBSW = 1;
    return;
  }
  // The verb of the inner clause; a finite verb after an article,
  // determiner or preposition is taken for a noun.
  SCANCNT = 1;
  for (WP = next(WP);; WP = next(WP), ++SCANCNT) {
    if (WP > EOS) {
      QNOVERBSW = 1;
      return;
    }
    if (pos(WP) == P_MODAL) break;
    if (bpq(WP) == Q_VERB) {
      if (hm(WP) > 1 && pos_in(prev(WP), {P_ART, P_DET, P_PREP})) continue;  // taken for a noun
      break;
    }
  }
  if (pos(WA) == P_COMMA) {
    SCANCNT = 1;
    for (unsigned w = WP; w <= EOS; w = next(w), ++SCANCNT)
      if (pos(w) == P_COMMA) {
        A(w)[B40] |= 0x40;
        WP = static_cast<uint8_t>(w);
        return;
      }
  }
  // From an auxiliary to its main verb.
  switch (pos(WP)) {
    case P_MODAL:
      WP = next_non_adverb(WP, false);
      if (pos_in(WP, {P_HAVE, P_BE_INF}))
        walk_to_participle(next(WP), P_BEEN);
      else if (hm(WP) == 0 || hm(WP) > 19)
        WP = prev(WP);
      break;
    case P_BE:
      WP = next_non_adverb(WP, false);
      if (pos(WP) != P_ING) walk_to_participle(WP, P_BEING);
      break;
    case P_HAVE:
      WP = next_non_adverb(WP, false);
      walk_to_participle(WP, P_BEEN);
      break;
    default: break;
  }
}

void quest_after_verb() {
  WC = next_non_adverb(CW, false);
  quest_subject_test();
  if (!QSUBJSW || WA < WC) WC = WA;
  quest_number_test();
}

void quest_subject_test() {
  QSUBJSW = 0;
  QSUBJSTEPSW = 0;
  auto step = [] {
    WC = next(WC);
    QSUBJSTEPSW = 1;
  };
  if (pos_in(WC, {P_PRON, P_SUBJPRON, P_OBJPRON, P_PERSPRON})) {
    QSUBJSW = 1;
    QSUBJWP = WC;
    return;
  }
  if (pos_in(WC, {P_ART, P_DET})) {
    QSUBJSW = 1;  // a subject has begun
    WC = next(WC);
  } else if (hm(WC) == 45) {
    step();
    if (pos(WC) == P_NOUN && (byte_of(WC, B4) & B4_SINGULAR)) subject_head();
    return;
  }
  if (pos(WC) == P_ADJ2) step();
  // The noun phrase. After a word with B131 0x20 (an adverb of adjectives)
  // only adjectives, -ING forms, participles and such adverbs go on, and a
  // noun right after it is not the head.
  bool after_adadj = false;
  for (;;) {
    uint8_t b131 = byte_of(WC, B131);
    bool over;
    if (!after_adadj && noun_like(WC)) {
      subject_head();
      return;
    }
    if (after_adadj)
      over = pos_in(WC, {P_ADJ, P_ING, P_PART}) || (b131 & (B131_ADVNN | B131_ADVADJ)) || hm_in(WC, {20, 21});
    else
      over = pos_in(WC, {POS_NUM, P_ADJ, P_ING, P_PART}) || (b131 & (B131_ADVNN | B131_ADVADJ)) ||
             hm_in(WC, {20, 21});
    if (over && WC <= EOS) {
      if (b131 & B131_ADVADJ) after_adadj = true;
      step();
      continue;
    }
    WC = prev(WC);
    if (QSUBJSW || (pos_in(WC, {P_ING, POS_NUM}) && QSUBJSTEPSW)) {
      QSUBJSW = 1;
      QSUBJWP = WC;
    }
    return;
  }
}

void quest_number_test() {
  QAGREESW = 0;
  uint8_t b2 = A(CW)[B2];
  uint8_t number = byte_of(WC, B4) & B4_NUMBER;
  bool ing = pos(WC) == P_ING, ends_s = text_ends(WC, "S");
  bool agree;
  if ((b2 & 0x24) == 0x24) {
    agree = true;
  } else if (b2 & 0x20) {
    if (ing || hm_in(WC, {3, 5, 7}))
      agree = true;
    else if (hm(WC) == 25)
      agree = !ends_s;
    else
      agree = (number & B4_SINGULAR) || number == 0;
  } else if (ing || hm_in(WC, {3, 5})) {
    agree = false;
  } else if (hm(WC) == 25 && ends_s) {
    agree = true;
  } else if ((number & B4_PLURAL) || number == 0) {
    agree = true;
  } else {
    agree = pos(next(WC)) == P_COORD;  // a coordinated subject
  }
  QAGREESW = agree ? 1 : 0;
}

void quest_stranded_prep() {
  if (!QWHO && !QWHOM) return;
  WP = prev(EOS);
  if (pos(WP) == P_CLOSE) {
    uint8_t open = matching_open(WP);
    WP = open ? prev(open) : prev(prev(EOS));
  }
  if (pos(WP) != P_PREP || !(hm(WP) == 0 || text_is(WP, "TO") || text_is(WP, "FOR"))) return;
  if (!in_sentence(QWORD)) return;
  A(WP)[OBJ] = QWORD;
  A(reading_of(QWORD, {P_PRON}))[B28] = WP;
  QWHO = 0;
}

// ---- quest_have ------------------------------------------------------------------

namespace {

#define QH_STEPS(X) X(H1) X(H2) X(H3) X(H4) X(H4_SCAN) X(H4_NEXT) X(H5) X(H5_SCAN) X(H5_NEXT) \
  X(H6) X(H7)
#define QH_EXITS(X) X(DONE)

STEP_LABELS(Qh, QH_STEPS, QH_EXITS)

inline constexpr std::initializer_list<uint8_t> HAVE_PARTICIPLE_HM = {20, 21, 7, 13, 4, 23, 24, 22, 80};

Qh H1() {
  QHPREPSW = QHPREPWP = QHCANDSW = QHCANDWP = QHCAND2SW = QHCAND2WP = 0;
  quest_stranded_prep();
  return Qh::H2;
}

Qh H2() {
  if (QWHO && !text_is(CW, "HAVE")) {
    clear_cvb();  // in "who has ..." HAVE is the main verb
    return Qh::DONE;
  }
  return Qh::H3;
}

Qh H3() { return beyond_end(next(CW)) ? Qh::DONE : Qh::H4; }

Qh H4() {
  scan_from(CW + 2u);
  return Qh::H4_SCAN;
}

Qh H4_SCAN() {
  if (WP > EOS) return Qh::H5;
  if (question_word(WP, false)) {
    quest_find_verb();
    return QNOVERBSW ? Qh::H5 : Qh::H4_NEXT;
  }
  if (pos(WP) == P_BEEN) {
    mark(WP);
    return Qh::DONE;
  }
  if (text_is(WP, "HAD")) {
    cvb_mark(WP);
    return Qh::DONE;
  }
  return Qh::H4_NEXT;
}

Qh H4_NEXT() {
  scan_on();
  return Qh::H4_SCAN;
}

Qh H5() {
  scan_from(CW + 2u);
  return Qh::H5_SCAN;
}

Qh H5_SCAN() {
  if (WP > EOS) return Qh::H7;
  if (question_word(WP, false)) {
    quest_find_verb();
    return QNOVERBSW ? Qh::H7 : Qh::H5_NEXT;
  }
  if ((pos(WP) == P_PART || In_list(hm(WP), HAVE_PARTICIPLE_HM)) && !in_phrase(WP)) return Qh::H6;
  return Qh::H5_NEXT;
}

Qh H5_NEXT() {
  scan_on();
  return Qh::H5_SCAN;
}

// A participle candidate at WP.
Qh H6() {
  WA = prev_non_adverb(WP, true);
  if (pos(WA) == P_SUBJPRON || (pos(WA) == P_PERSPRON && !QHCANDSW)) {
    cvb_mark(WP);
    return Qh::DONE;
  }
  if (pos(WA) != P_PERSPRON &&
      !(pos_in(WA, {P_NOUN, P_ING, P_PRON, P_OBJPRON, POS_NUM}) || hm_in(WA, {3, 5, 25}) || used_comma(WA)))
    return Qh::H5_NEXT;
  WB = next_non_adverb(WP, true);
  if (beyond_end(WB) || pos_in(WB, {P_ART, P_DET, P_ADJ, POS_NUM}) || hm(WB) == 45) {
    cvb_mark(WP);
    return Qh::DONE;
  }
  if (pos_in(WB, {P_PREP, P_THAN})) {
    QHPREPSW = 1;
    QHPREPWP = WP;
  } else if (A(WP)[B6] & B6_ATRAN) {
    // a transitive verb without its object here: no candidate
  } else if (A(WP)[B6] & B6_AINT) {
    cvb_mark(WP);
    return Qh::DONE;
  } else {
    take_candidate(QHCANDSW, QHCANDWP, QHCAND2SW, QHCAND2WP);
  }
  return Qh::H5_NEXT;
}

Qh H7() {
  if (QHPREPSW) {
    cvb_mark(QHPREPWP);
  } else if (!QHCANDSW) {
    // nothing marked
  } else if (!QHCAND2SW) {
    cvb_mark(QHCANDWP);
  } else if (byte_of(QHCAND2WP, B6) & B6_ASO) {
    cvb_mark(QHCAND2WP);
  } else if ((byte_of(QHCANDWP, B6) & B6_ASO) || pos(QHCAND2WP) == P_NOUN || text_is(next(QHCAND2WP), "BY")) {
    cvb_mark(QHCANDWP);
  } else {
    cvb_mark(QHCAND2WP);
  }
  return Qh::DONE;
}

STEP_DISPATCH(Qh, QH_STEPS)

const StepProc<Qh> qh_proc = step_proc<Qh>("quest_have", [](Qh l) { return l == Qh::DONE; }, Qh::DONE);

}  // namespace

int quest_have() {
  run_steps(qh_proc, Qh::H1);
  return 0;
}

// ---- quest_aux -------------------------------------------------------------------

namespace {

#define QA_STEPS(X) X(A1) X(A2) X(A3) X(A4) X(A4_SCAN) X(A4_NEXT) X(A5) X(A6) X(A6_SCAN) \
  X(A6_NEXT) X(A7) X(A7_VERB_TEST) X(A8)
#define QA_EXITS(X) X(DONE)

STEP_LABELS(Qa, QA_STEPS, QA_EXITS)

Qa A1() {
  QACANDSW = QACANDWP = QACAND2SW = QACAND2WP = QAPARTSW = QAPARTWP = QACLRSW = 0;
  quest_stranded_prep();
  return Qa::A2;
}

// The entry tests.
Qa A2() {
  if (QWHO) {
    if (text_is(CW, "DO")) return Qa::A3;
    clear_cvb();
    return Qa::DONE;
  }
  if (QWH) {
    WP = next_non_adverb(CW, true);
    if (bpq(WP) == Q_INF || text_is(WP, "HAVE") || hm(WP) == 1) {
      clear_cvb();
      return Qa::DONE;
    }
    if (hm(WP) >= 2 && hm(WP) <= 19 && !in_phrase(WP)) {
      if (bpq(WP) == Q_VERB) {
        clear_cvb();
        return Qa::DONE;
      }
      QACLRSW = 1;
    }
  }
  return Qa::A3;
}

Qa A3() { return beyond_end(next(CW)) ? Qa::DONE : Qa::A4; }

Qa A4() {
  scan_from(CW + 2u);
  return Qa::A4_SCAN;
}

// The first scan: HAVE, BE or an infinitive.
Qa A4_SCAN() {
  if (WP > EOS) return Qa::A6;
  if (question_word(WP, false)) {
    quest_find_verb();
    return QNOVERBSW ? Qa::A6 : Qa::A4_NEXT;
  }
  if (text_is(WP, "HAVE")) return Qa::A5;
  if (text_is(WP, "BE") || pos(WP) == P_INF)
    return text_begins(CW, "D") ? Qa::A4_NEXT : Qa::A5;  // DO takes an infinitive
  if (pos(WP) == P_COMMA || text_is(WP, "BUT")) {
    if (question_mark_end()) return Qa::A4_NEXT;
    if (text_begins(CW, "S") || not_only_question()) return Qa::A6;
  }
  return Qa::A4_NEXT;
}

Qa A4_NEXT() {
  scan_on();
  return Qa::A4_SCAN;
}

// HAVE, BE or an infinitive at WP.
Qa A5() {
  WA = prev(WP);
  if (text_is(WA, "TO")) return Qa::A4_NEXT;
  if (pos(WA) == P_COORD) return Qa::A6;
  if (text_is(WP, "BE")) {
    if (question_mark_end() || !text_begins(CW, "SH")) {
      mark(WP);
      return Qa::DONE;
    }
    // A SHOULD or SHALL clause without question mark, a conditional
    // inversion: the commas after it are looked at, but the clause gets no
    // mark whether an article or noun follows one of them or none does.
    SCANCNT = 1;
    for (unsigned w = next(CW); w <= EOS; w = next(w), ++SCANCNT)
      if (pos(w) == P_COMMA && pos_in(next(w), {P_ART, P_NOUN})) break;
    return Qa::DONE;
  }
  WB = next(WP);
  if (participle_like(WB)) {
    WC = next_non_adverb(WB, false);
    if (WC < EOS || text_ends(CW, "OULD") || !text_is(WP, "HAVE")) {
      mark(WP);
      return Qa::DONE;
    }
    // HAVE and the participle that ends the sentence.
    A(WB)[B29] = WP;
    unsigned first = A(WP)[B55];
    A(first && in_homograph_area(first) ? first : WP)[OBJ2] = WB;
    mark(WP);
    return Qa::DONE;
  }
  if (pos(WP) == P_INF)
    cvb_mark(WP);
  else
    mark(WP);
  return Qa::DONE;
}

Qa A6() {
  scan_from(CW + 2u);
  return Qa::A6_SCAN;
}

// The second scan: the candidates.
Qa A6_SCAN() {
  if (WP > EOS) return Qa::A8;
  if (question_word(WP, true)) {
    quest_find_verb();
    return QNOVERBSW ? Qa::A8 : Qa::A6_NEXT;
  }
  if (hm(WP)) {
    if ((hm(WP) > 19 && !hm_in(WP, {28, 29})) || in_phrase(WP)) return Qa::A6_NEXT;
    return Qa::A7;
  }
  if (pos(WP) == P_COMMA && !question_mark_end() && text_begins(CW, "S")) return Qa::A8;
  return Qa::A6_NEXT;
}

Qa A6_NEXT() {
  scan_on();
  return Qa::A6_SCAN;
}

// A candidate at WP: the walk left from it.
Qa A7() {
  for (WA = prev(WP);; WA = prev(WA)) {
    if (text_is(WA, "TO")) {
      if (text_is(CW, "DID") && text_is(prev(WA), "USED")) {
        A(CW)[POS] = P_HAVE;
        cvb_mark(prev(WA));
        return Qa::DONE;
      }
      return Qa::A6_NEXT;
    }
    if (pos_in(WA, {P_COORD, P_COORD2})) return Qa::A6_NEXT;
    if (pos(WA) == P_COMMA) {
      if (QACANDSW) return Qa::A8;
      if (A(WA)[B40] & 0x40) {
        WB = next(WP);
        return Qa::A7_VERB_TEST;
      }
    }
    if (hm(WP) == 1) {
      cvb_mark(WP);
      return Qa::DONE;
    }
    if (adverb(WA)) continue;  // ends at word zero, which is no adverb
    if (pos(WA) == P_SUBJPRON) {
      cvb_mark(WP);
      return Qa::DONE;
    }
    WB = next(WP);
    if (pos_in(WB, {P_ART, P_DET, P_OBJPRON, P_PERSPRON})) {
      cvb_mark(WP);
      return Qa::DONE;
    }
    if (pos_in(WA, {P_NOUN, P_ING, P_PRON, POS_NUM, P_OBJPRON, P_PERSPRON}) || hm_in(WA, {3, 5, 7, 25}))
      return Qa::A7_VERB_TEST;
    if (pos(WA) == P_PART) {
      QAPARTSW = 1;
      QAPARTWP = WP;
    }
    return Qa::A6_NEXT;
  }
}

// No noun follows w before EOS, or the first noun after it has TP.
bool no_object_noun(unsigned w) {
  for (unsigned v = next(w); v < EOS; v = next(v))
    if (pos(v) == P_NOUN) return (A(v)[B132] & B132_TP) != 0;
  return true;
}

Qa A7_VERB_TEST() {
  if (text_begins(CW, "D")) {
    quest_after_verb();
    if (!QAGREESW) return Qa::A6_NEXT;
  }
  if (pos(WP) != P_VERB) {
    QAPARTSW = 1;
    QAPARTWP = WP;
    return Qa::A6_NEXT;
  }
  // A verb that may take an object or none (DRINK: AINT and ATRAN) is a
  // candidate both before a noun, its object, and at the end.
  uint8_t b6 = A(WP)[B6];
  bool candidate;
  if (QWH)
    candidate = !(b6 & B6_AINT);
  else if (pos_in(WB, {P_PREP, P_END, P_ADV}))
    candidate = !(b6 & B6_ATRAN) || (b6 & B6_AINT);
  else
    candidate = !(b6 & B6_AINT) || (b6 & B6_ATRAN) || no_object_noun(WP);
  if (candidate) take_candidate(QACANDSW, QACANDWP, QACAND2SW, QACAND2WP);
  return Qa::A6_NEXT;
}

bool aux_candidate_passes(unsigned c) {
  unsigned before = prev(c), after = next(c);
  return adverb(before) || hm(before) == 25 || (byte_of(before, B4) & B4_NUMBER) == B4_PLURAL ||
         pos_in(after, {P_ADJ, POS_NUM, P_ING, P_PART}) || hm_in(after, {20, 21, 45});
}

// The choice.
Qa A8() {
  if (QACANDSW && !QACAND2SW) {
    cvb_mark(QACANDWP);
  } else if (QACANDSW) {
    if (aux_candidate_passes(QACANDWP) || !aux_candidate_passes(QACAND2WP))
      cvb_mark(QACANDWP);
    else
      cvb_mark(QACAND2WP);
  } else if (QAPARTSW) {
    cvb_mark(QAPARTWP);
  } else if (QACLRSW) {
    clear_cvb();
  }
  return Qa::DONE;
}

STEP_DISPATCH(Qa, QA_STEPS)

const StepProc<Qa> qa_proc = step_proc<Qa>("quest_aux", [](Qa l) { return l == Qa::DONE; }, Qa::DONE);

}  // namespace

int quest_aux() {
  run_steps(qa_proc, Qa::A1);
  return 0;
}

// ---- quest_be --------------------------------------------------------------------

namespace {

#define QB_STEPS(X) X(ENTRY1) X(ENTRY2) X(ENTRY3) X(ENTRY4) X(ENTRY5) X(WH_ENTRY) X(HOW1)      \
  X(HOW2) X(HOW3) X(HOW4) X(FIRST_SCAN_FROM) X(FIRST_SCAN) X(FIRST_NEXT) X(INNER_CLAUSE)       \
  X(ARTICLE) X(PRONOUN) X(PRONOUN_LOOP) X(VERB_FORM) X(LOOK_BACK1) X(LOOK_BACK2) X(LOOK_BACK3) \
  X(LOOK_BACK4) X(SECOND_SCAN_FROM) X(SECOND_SCAN) X(SECOND_NEXT) X(TO_BE) X(ING1) X(ING2)     \
  X(ING3) X(ING4) X(ING5) X(ING6) X(ING7) X(EXIT_A) X(ING8) X(SEMANTIC_TEST) X(PREP_TEST)      \
  X(CLASS_TEST) X(CLASS_TEST5) X(CLASS_TEST6) X(PART1) X(PART2) X(PART3) X(PART4)              \
  X(PART4_LOOP) X(FIRST_CANDIDATE) X(THIRD_SCAN_FROM) X(THIRD_SCAN) X(THIRD_NEXT)              \
  X(COMPLEMENT) X(COMPLEMENT6) X(CHOICE)
#define QB_EXITS(X) X(DONE)

STEP_LABELS(Qb, QB_STEPS, QB_EXITS)

Qb be_mark(unsigned x) {
  mark(x);
  return Qb::DONE;
}
Qb be_cvb_mark(unsigned x) {
  cvb_mark(x);
  return Qb::DONE;
}
// The first scan from the word after w.
Qb first_scan_after(unsigned w) {
  WP = next(w);
  return Qb::FIRST_SCAN_FROM;
}
// quest_subject_test from w: whether a noun phrase starts there.
bool subject_at(unsigned w) {
  WC = static_cast<uint8_t>(w);
  quest_subject_test();
  return QSUBJSW != 0;
}
// The -ING word at WP is held as question word without CVB.
Qb store_ing() {
  QBGERSW = 1;
  QBGERWP = WP;
  return Qb::SECOND_NEXT;
}
uint8_t ing_b6() { return A(QBINGRD)[B6]; }
uint8_t ing_b133() { return A(QBINGRD)[B133]; }

// ---- entry

Qb ENTRY1() {
  quest_stranded_prep();
  return QWHO ? Qb::DONE : Qb::ENTRY2;  // "who is there": BE is the main verb
}

Qb ENTRY2() {
  QBGERSW = QBGERWP = QBPARTSW = QBPARTWP = QBNADJSW = QBNADJWP = 0;
  QBPREPSW = QBPREPWP = QBARTSW = QBARTWP = QBFIRSTSW = QBFIRSTWP = 0;
  return Qb::ENTRY3;
}

Qb ENTRY3() {
  WP = next(CW);
  if (text_is(WP, "THERE")) return be_mark(next(WP));
  return Qb::ENTRY4;
}

Qb ENTRY4() {
  while (WP <= EOS && adverb(WP)) WP = next(WP);
  return beyond_end(WP) ? Qb::DONE : Qb::ENTRY5;
}

Qb ENTRY5() {
  if (QWH) return Qb::WH_ENTRY;
  if (QINV) return Qb::HOW1;
  return first_scan_after(CW);
}

// WP: the first word after BE that is no adverb.
Qb WH_ENTRY() {
  if (in_phrase(WP)) return first_scan_after(WP);
  if (pos_in(WP, {P_ING, P_PART}) || (!In_list(bpq(WP), {Q_ING, Q_PART}) && hm_in(WP, {20, 21}))) {
    // "what is happening", "what was done to him": the WH word is the subject.
    uint8_t after = next_non_adverb(WP, true);
    if (beyond_end(after) || pos(after) == P_PREP) return Qb::DONE;
    return first_scan_after(WP);
  }
  if (In_list(bpq(WP), {Q_ING, Q_PART})) return Qb::DONE;
  if (pos_in(WP, {P_SUBJPRON, P_PERSPRON})) return Qb::PRONOUN;
  return first_scan_after(WP);
}

// HOW and its adjective or adverb.
Qb HOW1() {
  for (WA = QWORD;;) {
    WB = next(WA);
    if (text_is(WA, "HOW")) return Qb::HOW2;
    if (pos(WB) != P_COORD) return first_scan_after(CW);
    WA = next(WB);
    if (WA > EOS) return first_scan_after(CW);
  }
}

Qb HOW2() {
  if (!pos_in(WB, {P_ADJ, P_ADV})) return first_scan_after(CW);
  A(WB)[MODL] = WA;
  A(reading_of(WA, {P_ADV}))[LMOD] = WB;
  return Qb::HOW3;
}

Qb HOW3() {
  if (!hm_in(WB, {52, 57})) return Qb::HOW4;
  // The word before the end decides.
  for (unsigned e = prev(EOS);;) {
    if (pos_in(e, {P_ING, P_PART}) || hm_in(e, {20, 21})) return first_scan_after(CW);
    if (pos(e) == P_ADJ) return text_is(WB, "LONG") ? first_scan_after(CW) : Qb::DONE;
    if (pos(e) != P_CLOSE) return Qb::DONE;
    uint8_t open = matching_open(e);
    e = open ? prev(open) : prev(e);
  }
}

Qb HOW4() { return pos(WB) == P_ADV ? first_scan_after(CW) : Qb::DONE; }  // "how big is it"

// ---- the first scan

Qb FIRST_SCAN_FROM() {
  SCANCNT = 1;
  return Qb::FIRST_SCAN;
}

Qb FIRST_SCAN() {
  if (WP > EOS) return Qb::LOOK_BACK1;
  uint8_t p = pos(WP);
  if (In_list(p, {P_BE, P_MODAL, P_HAVE})) return Qb::LOOK_BACK1;
  if (In_list(p, {P_ART, P_DET})) return Qb::ARTICLE;
  if (question_word(WP, false)) return Qb::INNER_CLAUSE;
  if (p == P_SUBJPRON) return Qb::PRONOUN;
  if (p == P_OPEN) {
    uint8_t close = matching_close(WP);
    if (!close) return Qb::LOOK_BACK1;
    WP = close;
    return Qb::FIRST_NEXT;
  }
  if (p == P_PERSPRON) return WP == next(CW) ? Qb::PRONOUN : Qb::LOOK_BACK1;
  if ((p == P_COMMA || text_is(WP, "BUT")) && not_only_question()) return Qb::LOOK_BACK1;
  return Qb::FIRST_NEXT;
}

Qb FIRST_NEXT() {
  scan_on();
  return Qb::FIRST_SCAN;
}

Qb INNER_CLAUSE() {
  quest_find_verb();
  if (QNOVERBSW) return Qb::LOOK_BACK1;
  if (!participle_like(WP)) return Qb::FIRST_NEXT;
  uint8_t participle = WP;
  WP = next(WP);
  if (!pos_in(WP, {P_ART, P_DET})) return Qb::FIRST_NEXT;
  if (A(participle)[B6] & B6_AINT) return be_mark(WP);
  if (pos(prev_non_adverb(participle, false)) != P_HAVE) return be_mark(WP);
  QBARTSW = 1;
  QBARTWP = WP;
  WP = EOS;
  return Qb::LOOK_BACK1;
}

// WP: an article or determiner.
Qb ARTICLE() {
  WA = prev_non_adverb(WP, true);
  if (hm_in(WA, {32, 33, 34})) {
    if (!pos_in(prev(WA), {P_NOUN, P_ADV, P_SADV}) || in_phrase(WA)) return be_mark(WP);
    return Qb::FIRST_NEXT;
  }
  if (pos_in(WA, {P_NOUN, P_PRON, P_OBJPRON, P_PERSPRON, POS_NUM}) || hm_in(WA, {3, 5, 25})) return be_mark(WP);
  if (pos(WA) == P_ING) return in_phrase(WA) ? be_mark(WP) : Qb::FIRST_NEXT;
  if (participle_like(WA)) {
    if (!(A(WA)[B7] & (B7_GOO | B7_IOBJ))) return be_mark(WP);
    QBPARTSW = 1;
    QBPARTWP = WA;
    return Qb::FIRST_NEXT;
  }
  if (used_comma(WA)) return be_mark(WP);
  return Qb::FIRST_NEXT;
}

// WP: a personal pronoun.
Qb PRONOUN() { return pos(prev(WP)) == P_NOUN ? Qb::FIRST_NEXT : Qb::PRONOUN_LOOP; }

Qb PRONOUN_LOOP() {
  WP = next_non_adverb(WP, true);
  if (pos(WP) == P_PREP) return be_mark(WP);
  if (In_list(bpq(WP), {Q_ING, Q_PART}) || hm_in(WP, {20, 21}) || ends_be_question(WP)) return Qb::VERB_FORM;
  if (beyond_end(WP)) {
    if (QWH) return Qb::DONE;
    uint8_t before = prev(WP);
    return pos(before) == P_ADV ? be_mark(before) : Qb::DONE;
  }
  if (!pos_in(WP, {P_COORD, P_COMMA})) return be_mark(WP);
  uint8_t after = next(WP);
  if (!pos_in(after, {P_SUBJPRON, P_PERSPRON, P_NOUN, P_PRON})) return Qb::DONE;
  WP = after;
  return Qb::PRONOUN_LOOP;
}

Qb VERB_FORM() {
  WB = WP;
  uint8_t after = next_non_adverb(WP, false);
  if (pos(after) == P_SUBCONJ || beyond_end(after)) {
    WP = after;
    return Qb::LOOK_BACK1;
  }
  WP = WB;
  return bpq(WB) == Q_ING ? Qb::ING1 : Qb::PART1;
}

// ---- the look-back step: the last content word before the verb or end

Qb LOOK_BACK1() {
  do WP = prev(WP);
  while (WP >= EOS && WP > 0);
  return Qb::LOOK_BACK2;
}

Qb LOOK_BACK2() {
  WA = prev(WP);
  while (pos_in(WA, {P_COORD, P_COMMA})) {
    WP = prev(WA);
    WA = prev(WP);
  }
  return Qb::LOOK_BACK3;
}

Qb LOOK_BACK3() { return pos_in(WP, {P_ADV, P_SADV, P_COORD}) ? Qb::LOOK_BACK1 : Qb::LOOK_BACK4; }

Qb LOOK_BACK4() {
  if (in_phrase(WP)) return Qb::SECOND_SCAN_FROM;
  if (bpq(WP) == Q_ING) return pos(WA) == P_PREP ? Qb::SECOND_SCAN_FROM : be_cvb_mark(WP);
  if (participle_like(WP)) {
    if (QWH && !(A(WP)[B7] & (B7_GOO | B7_IOBJ))) return Qb::SECOND_SCAN_FROM;
    if (pos(WA) == P_BE_INF) return Qb::SECOND_SCAN_FROM;
    if (pos(WA) == P_BEING) return be_mark(WA);
    return be_cvb_mark(WP);
  }
  if (pos(WP) == P_ADJ) {
    if (pos(WA) == P_NOUN || hm(WA) == 45 || adverb(WA)) return be_mark(WP);
    if (pos(WA) == P_ING)
      return in_phrase(WA) || !(A(WA)[B7] & B7_LINK) ? be_mark(WP) : be_cvb_mark(WA);
    if (participle_like(WA)) {
      if (!(A(WA)[B7] & B7_GOA)) return be_mark(WP);
      A(WA)[B3] |= B3_PSV;
      return be_cvb_mark(WA);
    }
    return Qb::SECOND_SCAN_FROM;
  }
  if (pos(WP) == P_CLOSE) {
    uint8_t open = matching_open(WP);
    if (open) WP = open;
    return Qb::LOOK_BACK1;
  }
  return Qb::SECOND_SCAN_FROM;
}

// ---- the second scan: participles, -ING forms, TO BE

Qb SECOND_SCAN_FROM() {
  scan_from(CW + 2u);
  return Qb::SECOND_SCAN;
}

Qb SECOND_SCAN() {
  if (WP > EOS) return Qb::THIRD_SCAN_FROM;
  if (question_word(WP, false)) {
    quest_find_verb();
    return QNOVERBSW ? Qb::THIRD_SCAN_FROM : Qb::SECOND_NEXT;
  }
  if (bpq(WP) == Q_ING) return Qb::ING1;
  if (participle_like(WP)) return Qb::PART1;
  uint8_t h = hm(WP);
  if (h == 69) return Qb::TO_BE;
  if (h >= 31 && h <= 37) return Qb::ING1;
  if (h > 30) return Qb::SECOND_NEXT;
  if (hm_in(WP, {13, 7, 4, 23, 24, 22})) return Qb::PART1;
  return Qb::SECOND_NEXT;
}

Qb SECOND_NEXT() {
  scan_on();
  return Qb::SECOND_SCAN;
}

// WP: the TO word.
Qb TO_BE() {
  uint8_t be = next(WP), participle = next(be);
  if (pos(be) != P_BE_INF || !participle_like(participle)) return Qb::SECOND_NEXT;
  if (QBPARTSW && ((byte_of(QBPARTWP, B6) & B6_GOI) || text_begins(QBPARTWP, "SUPPOS"))) {
    A(QBPARTWP)[B3] |= B3_PSV;  // "is he supposed to be ..."
    return be_cvb_mark(QBPARTWP);
  }
  uint8_t r = reading_of(participle, {P_VERB, P_PART});
  A(CW)[PRDNADJ] = r;
  A(r)[LINKGVR] = CW;
  return be_mark(WP);
}

// ---- the -ING step (WP: the -ING word)

Qb ING1() {
  if (QBFIRSTSW) return Qb::SECOND_NEXT;
  QBINGWP = WP;
  QBINGRD = reading_of(WP, {P_ING});
  WB = next_non_adverb(WP, true);
  return Qb::ING2;
}

// BEING and a participle.
Qb ING2() {
  if (pos(WP) != P_BEING || !participle_like(WB)) return Qb::ING3;
  if (in_phrase(WB)) return be_mark(WP);
  if (in_phrase(WP)) return be_mark(WB);
  WB = next(WB);
  if (QWH) {
    if (bpq(WB) == Q_ING && pos_in(next(WB), {P_PREP, P_ADV})) return be_cvb_mark(WB);
    return Qb::SECOND_NEXT;
  }
  uint8_t after = WB;
  return be_mark(subject_at(after) ? after : WP);
}

Qb ING3() {
  if (in_phrase(WP)) {
    if (same_phrase(WP, WB)) return Qb::ING4;
    uint8_t after = WB;
    return subject_at(after) ? be_mark(after) : Qb::SECOND_NEXT;
  }
  if (pos(WP) == P_HAVE_FORM) return be_mark(WP);
  return Qb::ING4;
}

Qb ING4() {
  if (adverb(prev(WP)) && !in_phrase(WP) && pos(WB) != P_NOUN) return be_cvb_mark(WP);
  return Qb::ING5;
}

Qb ING5() {
  WA = prev_non_adverb(WP, true);
  return subject_end(WA) || used_comma(WA) ? Qb::ING6 : Qb::SECOND_NEXT;
}

Qb ING6() {
  quest_after_verb();
  if (!QAGREESW) return Qb::SECOND_NEXT;
  QBSUBJWP = WC;
  WB = next(WP);
  return Qb::ING7;
}

// The complement loop at WB.
Qb ING7() {
  uint8_t p = pos(WB);
  if (p == P_SADV) return Qb::EXIT_A;
  if (p == P_ADV && !(A(WB)[B131] & (B131_ADVNN | B131_ADVADJ))) {
    if ((pos(WA) == P_SUBJPRON && (A(WA)[B4] & (B4_M | B4_F))) ||
        (pos(WA) == P_PERSPRON && (A(WA)[B2] & 0x48) == 0x48))
      return be_cvb_mark(WP);
    return Qb::EXIT_A;
  }
  uint8_t start = WB;
  if (subject_at(start)) {
    QBCOMPLWP = WC;
    return Qb::ING8;
  }
  if (p == P_ADV) return Qb::EXIT_A;
  if (p == P_PREP) return pos_in(next(WB), {P_END, P_SUBCONJ}) ? be_cvb_mark(WP) : Qb::PREP_TEST;
  if (p == P_COORD || p == P_COMMA) {
    WB = next(WB);
    if (pos(WB) != P_ING) return be_cvb_mark(WP);
    WB = next(WB);
    return Qb::ING7;
  }
  return Qb::SECOND_NEXT;
}

Qb EXIT_A() {
  WB = next(WB);
  return QWH ? Qb::SECOND_NEXT : be_mark(WB);
}

// A noun phrase after the -ING word, its head in QBCOMPLWP (and WC).
Qb ING8() {
  if (QWH) return Qb::SECOND_NEXT;
  WC = QBCOMPLWP;
  quest_number_test();
  if (!QAGREESW) return in_phrase(WP) ? Qb::SECOND_NEXT : be_cvb_mark(WP);  // the -ING word is the verb
  if (in_phrase(WP)) return store_ing();
  if (ing_b6() & B6_AINT) return A(CW)[B2] & 0x20 ? be_mark(WB) : store_ing();
  if (pos(WB) == P_NOUN) return Qb::SEMANTIC_TEST;
  if (pos_in(WA, {P_PRON, P_SUBJPRON, P_OBJPRON, P_PERSPRON, POS_NUM})) return be_cvb_mark(WP);
  if (plural_noun(WA)) return be_cvb_mark(WP);
  if (!(ing_b6() & B6_ASO)) return Qb::CLASS_TEST;
  return pos(WP) == P_NOUN || (A(WP)[B106] & 0x02) ? be_mark(WB) : be_cvb_mark(WP);
}

// The classes of the subject and of the noun phrase against the -ING verb.
Qb SEMANTIC_TEST() {
  ANDRES = static_cast<uint8_t>(byte_of(QBSUBJWP, B11) & byte_of(QBCOMPLWP, B11));
  if (!(ANDRES & (B11_ABS | B11_CON))) return be_cvb_mark(WP);
  uint8_t b133 = ing_b133(), object = byte_of(QBCOMPLWP, B11);
  if (ing_b6() & B6_ASO) return store_ing();
  if (!(b133 & (B133_ANOB | B133_ABSOB | B133_CONOB))) return be_cvb_mark(WP);
  if (b133 & B133_ANOB) return object & (B11_HU | B11_AN | B11_AMB) ? be_cvb_mark(WP) : store_ing();
  if (b133 & B133_CONOB) return object & B11_CON ? be_cvb_mark(WP) : store_ing();
  return object & B11_ABS ? be_cvb_mark(WP) : store_ing();
}

// WB: a preposition after the -ING word.
Qb PREP_TEST() {
  if (QWHOM || pos_in(WA, {P_SUBJPRON, P_PERSPRON})) return be_cvb_mark(WP);
  if ((pos_in(WA, {P_NOUN, P_PRON}) && !(A(WA)[B4] & B4_SINGULAR)) || (hm(WA) == 25 && text_ends(WA, "S")))
    return Qb::FIRST_CANDIDATE;
  if ((ing_b6() & B6_ATRAN) && !QWH) return Qb::SECOND_NEXT;
  return Qb::CLASS_TEST;
}

Qb CLASS_TEST() {
  WA = QBSUBJWP;
  uint8_t b133 = ing_b133();
  bool animate = byte_of(WA, B11) & (B11_HU | B11_AN | B11_AMB);
  if (b133 & 0x03) return animate ? Qb::CLASS_TEST5 : Qb::CLASS_TEST6;
  if (b133 & 0x04) return animate ? Qb::CLASS_TEST6 : Qb::CLASS_TEST5;
  return Qb::CLASS_TEST5;
}

Qb CLASS_TEST5() {
  if (WA == next(CW) && bpq(WA) != Q_PROPER && !(byte_of(WA, B11) & B11_MS)) return Qb::CLASS_TEST6;
  if (pos(WB) != P_PREP) return be_cvb_mark(WP);
  if (!(ing_b6() & B6_SEINHA)) return Qb::FIRST_CANDIDATE;
  if (pos(WP) == P_NOUN) return Qb::SECOND_NEXT;
  if (!(A(WP)[B106] & 0x02)) return Qb::FIRST_CANDIDATE;
  return Qb::SECOND_NEXT;
}

Qb CLASS_TEST6() { return pos(WB) == P_PREP ? Qb::SECOND_NEXT : be_mark(WB); }

// ---- the participle step (WP: a participle-like word)

Qb PART1() {
  if (QWH && !(A(WP)[B7] & (B7_GOO | B7_IOBJ)) && !(pos(next(WP)) == P_PREP && next(next(WP)) == EOS))
    return Qb::SECOND_NEXT;
  return Qb::PART2;
}

Qb PART2() {
  if (QBPARTSW && QBPARTWP == WP) return Qb::SECOND_NEXT;
  WA = prev(WP);
  return Qb::PART3;
}

Qb PART3() {
  if (adverb(WA)) {
    if (!subject_end(prev(WA))) return Qb::SECOND_NEXT;
    uint8_t participle = WP;
    return subject_at(participle) ? be_mark(participle) : be_cvb_mark(participle);
  }
  if (subject_end(WA) || hm(WA) == 38 || used_comma(WA)) return Qb::PART4;
  if (pos(WA) == P_CLOSE) {
    uint8_t open = matching_open(WA);
    if (!open) return Qb::SECOND_NEXT;
    WA = prev(open);
    return Qb::PART3;
  }
  return Qb::SECOND_NEXT;
}

Qb PART4() {
  WB = next(WP);
  return Qb::PART4_LOOP;
}

Qb PART4_LOOP() {
  if (pos_in(WB, {P_PREP, P_THAN, P_END})) return Qb::FIRST_CANDIDATE;
  quest_after_verb();
  if (!QAGREESW) return Qb::SECOND_NEXT;
  if (in_phrase(WP)) {
    if (!same_phrase(WP, WB) || same_phrase(WP, WA)) return Qb::SECOND_NEXT;
    return be_mark(WP);
  }
  if (pos(WB) == POS_NUM) return be_mark(WB);
  if (adverb(WB)) {
    WB = next(WB);
    if (noun_like(WB)) return be_mark(WB);
    if (pos_in(WB, {P_PREP, P_THAN})) return be_cvb_mark(WP);
    uint8_t after = WB;
    return subject_at(after) ? be_mark(after) : Qb::SECOND_NEXT;
  }
  uint8_t after = WB;
  if (subject_at(after)) {
    if (pos_in(after, {P_NOUN, P_ADJ}) || hm_in(after, {3, 5, 25}))
      return be_mark(A(WP)[B134] & B134_PASTAJ ? after : WP);
    return be_mark(after);
  }
  if (!pos_in(WB, {P_COORD, P_COMMA})) return Qb::SECOND_NEXT;
  WB = next(WB);
  if (!participle_like(WB)) return be_cvb_mark(WP);
  WB = next(WB);
  return Qb::PART4_LOOP;
}

// ---- the first candidate, the third scan and the choice

Qb FIRST_CANDIDATE() {
  if (QBFIRSTSW || QWH) return be_cvb_mark(WP);
  QBFIRSTSW = 1;
  QBFIRSTWP = WP;
  if (pos(WP) != P_ING) return Qb::THIRD_SCAN_FROM;
  // The verb form of the previous main predicate.
  uint8_t b45 = word_zero()[B45];
  if (b45 & 0x04) return Qb::THIRD_SCAN_FROM;
  if ((b45 & 0x01) || b45 == 0) return Qb::SECOND_NEXT;
  return Qb::THIRD_SCAN_FROM;
}

Qb THIRD_SCAN_FROM() {
  if (QWH) return Qb::DONE;
  scan_from(CW + 2u);
  return Qb::THIRD_SCAN;
}

Qb THIRD_SCAN() {
  if (WP > EOS) return Qb::CHOICE;
  if (question_word(WP, false)) {
    quest_find_verb();
    return QNOVERBSW ? Qb::CHOICE : Qb::THIRD_NEXT;
  }
  uint8_t p = pos(WP);
  if (p == P_NOUN) return QBFIRSTSW ? Qb::THIRD_NEXT : Qb::COMPLEMENT;
  if (p == P_ADJ) return Qb::COMPLEMENT;
  if (p == P_PREP && !QBFIRSTSW) {
    QBPREPSW = 1;
    QBPREPWP = WP;
  }
  return Qb::THIRD_NEXT;
}

Qb THIRD_NEXT() {
  scan_on();
  return Qb::THIRD_SCAN;
}

// WP: a noun or adjective of the third scan.
Qb COMPLEMENT() {
  WA = prev(WP);
  if (adverb(WA)) return text_is(WA, "TOO") || text_begins(WA, "SUFF") ? be_mark(WP) : Qb::COMPLEMENT6;
  if (pos_in(WA, {P_SUBJPRON, P_OBJPRON, P_PERSPRON, P_PRON})) return be_mark(WP);
  if (!(pos_in(WA, {P_NOUN, P_ING, POS_NUM}) || hm_in(WA, {3, 5, 25}) || used_comma(WA))) return Qb::THIRD_NEXT;
  if (in_phrase(WP)) {
    if (same_phrase(WP, WA)) return Qb::THIRD_NEXT;
    if (same_phrase(WP, next(WP))) return be_mark(WP);
  }
  quest_after_verb();
  if (!QAGREESW) return Qb::THIRD_NEXT;
  if (plural_noun(WA)) return Qb::COMPLEMENT6;
  if (!(QBNADJSW && pos(WP) != P_ADJ && pos(QBNADJWP) != P_ING)) {
    QBNADJSW = 1;
    QBNADJWP = WP;
  }
  return Qb::THIRD_NEXT;
}

Qb COMPLEMENT6() {
  if (text_is(next(WP), "ENOUGH")) return be_mark(WP);
  if (QBFIRSTSW) return be_cvb_mark(QBFIRSTWP);
  return be_mark(WP);
}

Qb CHOICE() {
  if (QBFIRSTSW) return be_cvb_mark(QBFIRSTWP);
  if (QBGERSW) return be_mark(QBGERWP);
  if (QBPARTSW) {
    if (in_sentence(QBPARTWP)) A(QBPARTWP)[B3] |= B3_PSV;
    return be_cvb_mark(QBPARTWP);
  }
  if (QBNADJSW) {
    WP = QBNADJWP;
    if (QBARTSW && WP > QBARTWP) return be_mark(QBARTWP);
    if (pos(WP) == P_ADJ) return be_mark(WP);
    if (QBPREPSW) return be_mark(QBPREPWP);
    if (next(WP) != EOS) return be_mark(WP);
    return hm_in(WP, {32, 33, 34}) ? be_cvb_mark(WP) : be_mark(WP);
  }
  if (QBARTSW) return be_mark(QBARTWP);
  if (QBPREPSW) return be_mark(QBPREPWP);
  return Qb::DONE;
}

STEP_DISPATCH(Qb, QB_STEPS)

const StepProc<Qb> qb_proc = step_proc<Qb>("quest_be", [](Qb l) { return l == Qb::DONE; }, Qb::DONE);

}  // namespace

namespace {

// Nothing in CW's clause has been marked yet: the marks of this clause lie
// after the inverted verb, those of earlier clauses before it.
bool clause_unmarked() {
  for (unsigned w = next(CW); w <= EOS; ++w)
    if (A(w)[B50] & B50_QUEST) return false;
  return true;
}

// WHERE IS THE DOG, WHEN IS IT: a question adverb other than HOW, BE and
// a noun phrase or pronoun after it. When the scans found no other word
// for the question to turn on, BE itself is the main verb of the question
// and is marked, and with it the question adverb before it.
void question_adverb_be() {
  if (!QINV || QWHO || bpq(QWORD) != Q_QADV || text_is(QWORD, "HOW")) return;
  const uint8_t after = next_non_adverb(CW, true);
  if (beyond_end(after) || !pos_in(after, {P_NOUN, P_PRON, P_DET, P_ART, P_SUBJPRON, P_OBJPRON, P_PERSPRON}))
    return;
  if (clause_unmarked()) mark(CW);
}

}  // namespace

int quest_be() {
  run_steps(qb_proc, Qb::ENTRY1);
  question_adverb_be();
  return 0;
}

// ---- equest ----------------------------------------------------------------------

namespace {

#define EQ_STEPS(X) X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S7) X(S8)
#define EQ_EXITS(X) X(DONE)

STEP_LABELS(Eq, EQ_STEPS, EQ_EXITS)

Eq S1() {
  QDONESW = 0;
  return Eq::S2;
}

// The clause start, also the restart after a coordinating word.
Eq S2() {
  QWH = QINV = QOBJ = QWHO = QWHOM = 0;
  if (!QDONESW) {
    CW = FW;
    return CW <= EOS ? Eq::S3 : Eq::DONE;
  }
  return move_on(CW) ? Eq::S3 : Eq::DONE;
}

// The first word of the clause.
Eq S3() {
  if (bpq(CW) == Q_QADV) {  // a question adverb
    if (pos(next(CW)) != P_PREP) {
      QINV = 1;
      return Eq::S4;
    }
    unsigned noun = next(next(CW));
    for (SCANCNT = 1; noun <= EOS && pos(noun) != P_NOUN; ++SCANCNT) noun = next(noun);
    if (noun > EOS) return Eq::S6;
    QINV = 1;
    QWORD = CW;
    for (CW = next(noun); CW < EOS && pos(CW) == P_NOUN;) CW = next(CW);
    return CW >= EOS ? Eq::DONE : Eq::S5;
  }
  if (text_is(CW, "NOT.ONLY")) {
    QINV = 1;
    return Eq::S4;
  }
  if (text_is(CW, "NOT") && text_is(next(CW), "ONLY")) {
    CW = next(CW);
    QINV = 1;
    return Eq::S4;
  }
  if (pos_in(CW, {P_COORD, P_COORD2, 0xE4, POS_NUM, P_PREP, 0xC0, P_OPEN, P_ADV, P_SADV, 0xC8, P_SEP}) ||
      In_list(bpq(CW), {0x13, 0x1F})) {
    // The word cannot open the question.
    return move_on(CW) ? Eq::S3 : Eq::DONE;
  }
  if (bpq(CW) == Q_WH) {  // a WH pronoun
    QWH = 1;
    if (text_begins(CW, "WHO")) {
      if (text_is(CW, "WHO"))
        QWHO = 1;
      else if (text_is(CW, "WHOM"))
        QWHOM = 1;
      else
        QOBJ = 1;  // WHOSE
      return Eq::S4;
    }
    uint8_t w = next(CW);
    if (hm(w) == 25 || (hm_in(w, {2, 3, 5}) && !text_begins(CW, "WHA"))) {
      if (pos_in(next(w), {P_ART, P_DET})) return Eq::DONE;
      QOBJ = 1;
    } else if (hm_in(w, {2, 3, 5}) || pos_in(w, {P_NOUN, P_ADJ, P_DET})) {
      QOBJ = 1;
    }
    return Eq::S4;
  }
  if (pos(CW) == P_SUBCONJ) {
    if (!text_begins(CW, "WH")) return Eq::S6;
    uint8_t w = next(CW);
    if (pos_in(w, {P_MODAL, P_BE, P_HAVE}) || (pos(w) == P_COORD && bpq(next(w)) == Q_QADV)) {
      QINV = 1;
      return Eq::S4;
    }
    return Eq::S6;
  }
  return Eq::S5;
}

Eq S4() {
  QWORD = CW;
  CW = next(CW);
  return CW >= EOS ? Eq::DONE : Eq::S5;
}

// The verb test.
Eq S5() {
  uint8_t p = pos(CW);
  if (In_list(p, {P_MODAL, P_BE, P_HAVE})) {
    A(CW)[B12] |= B12_CVB;
    if (QWH) {
      WP = QWORD;
      if (pos(prev(QWORD)) == P_PREP) QWH = 0;  // "to whom", "with what"
    }
    if (p == P_MODAL)
      quest_aux();
    else if (p == P_BE)
      quest_be();
    else
      quest_have();
    QDONESW = 1;
    return Eq::S7;
  }
  if (!(QWH || QINV || QOBJ)) return Eq::S6;
  CW = next(CW);
  return CW >= EOS ? Eq::DONE : Eq::S5;
}

// No question at this clause start.
Eq S6() {
  SCANCNT = 1;
  for (uint8_t w = next(CW); w <= EOS; w = next(w), ++SCANCNT) {
    uint8_t p = pos(w);
    if (In_list(p, {P_COMMA, P_SEP, 0xC8, 0xC0})) {
      CW = w;
      return move_on(CW) ? Eq::S3 : Eq::DONE;
    }
    if (p == P_COORD && QDONESW) {
      CW = w;
      return Eq::S8;
    }
  }
  return Eq::DONE;
}

// After a handled verb.
Eq S7() {
  SCANCNT = 1;
  for (uint8_t w = next(CW); w <= EOS; w = next(w), ++SCANCNT)
    if (pos_in(w, {P_COORD, P_SEP})) {
      CW = w;
      return Eq::S8;
    }
  return Eq::DONE;
}

// A further question clause after the coordinating word at CW.
Eq S8() {
  WB = next_non_adverb(CW, false);
  WP = next_non_adverb(WB, false);
  bool new_clause;
  switch (pos(WB)) {
    case P_MODAL:
      new_clause = !((hm(WP) >= 1 && hm(WP) <= 19) || hm_in(WP, {28, 29}));
      break;
    case P_BE:
      new_clause = !(In_list(bpq(WP), {Q_PART, Q_ING}) || hm_in(WP, {20, 21}) ||
                     pos_in(prev(CW), {P_BE, P_BE_INF}));
      break;
    case P_HAVE:
      new_clause = !(bpq(WP) == Q_PART || hm_in(WP, {20, 21}));
      break;
    default: new_clause = true;
  }
  return new_clause ? Eq::S2 : Eq::S7;
}

STEP_DISPATCH(Eq, EQ_STEPS)

const StepProc<Eq> eq_proc = step_proc<Eq>("equest", [](Eq l) { return l == Eq::DONE; }, Eq::DONE);

}  // namespace

int equest() {
  run_steps(eq_proc, Eq::S1);
  return 0;
}

const char* quest_step_name(const char* procedure, int label) {
  if (!procedure || label < 0) return "";
  if (!std::strcmp(procedure, eq_proc.name) && label <= static_cast<int>(Eq::DONE))
    return label_name(static_cast<Eq>(label));
  if (!std::strcmp(procedure, qh_proc.name) && label <= static_cast<int>(Qh::DONE))
    return label_name(static_cast<Qh>(label));
  if (!std::strcmp(procedure, qa_proc.name) && label <= static_cast<int>(Qa::DONE))
    return label_name(static_cast<Qa>(label));
  if (!std::strcmp(procedure, qb_proc.name) && label <= static_cast<int>(Qb::DONE))
    return label_name(static_cast<Qb>(label));
  return "";
}
