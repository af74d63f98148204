// Homograph resolution, the pass (ehomor.h): the two walks over the
// sentence with their admission rules, the set-phrase cancel before the
// first walk, the proper-noun scan, the question test between the walks,
// and the routine table with its dispatcher. The routines are in their
// units ehmrtNNN; the reading choice in hmchoice and rules/mvehm.
#include "homograph/ehomor.h"

#include "dictionary/sget.h"
#include "english/equest.h"
#include "english/propnoun.h"
#include "globals.h"
#include "homograph/hmcommon.h"
#include "messages.h"

HmRoutine homor_equest_call = equest;
HmRoutine homor_propnoun_call = propnoun;
HmRoutine emrt101_call = emrt101;
HmRoutine emrt102_call = emrt102;
HmRoutine emrt103_call = emrt103;

// The routines of entries 16 and 44 do nothing.

int HMRTN016() { return 0; }
int HMRTN044() { return 0; }

// ---- the routine table -----------------------------------------------------

const HmRoutine homograph_routine_table[HOMOGRAPH_ROUTINES] = {
    nullptr,  HMRTN001, HMRTN002, HMRTN003, HMRTN004, HMRTN005, HMRTN006, HMRTN007,
    HMRTN008, HMRTN009, HMRTN010, HMRTN011, HMRTN012, HMRTN013, HMRTN014, HMRTN015,
    HMRTN016, HMRTN017, HMRTN018, HMRTN019, HMRTN020, HMRTN021, HMRTN022, HMRTN023,
    HMRTN024, HMRTN025, HMRTN026, HMRTN027, HMRTN028, HMRTN029, HMRTN030, HMRTN031,
    HMRTN032, HMRTN033, HMRTN034, HMRTN035, HMRTN036, HMRTN037, HMRTN038, HMRTN039,
    HMRTN040, HMRTN041, HMRTN042, HMRTN043, HMRTN044, HMRTN045, HMRTN046, HMRTN047,
    HMRTN048, HMRTN049, HMRTN050, HMRTN051, HMRTN052, HMRTN053, HMRTN054, HMRTN055,
    HMRTN056, HMRTN057, HMRTN058, HMRTN059, HMRTN060, HMRTN061, HMRTN062, HMRTN063,
    HMRTN064, HMRTN065, HMRTN066, HMRTN067, HMRTN068, HMRTN069, HMRTN070, HMRTN071,
    HMRTN072, HMRTN073, HMRTN074, HMRTN075, HMRTN076, HMRTN077, HMRTN078, HMRTN079,
    HMRTN080, HMRTN081, HMRTN082, HMRTN083,
};

namespace {

// Test replacements of table entries; null: the table's own routine.
HmRoutine replaced[HOMOGRAPH_ROUTINES] = {};

HmRoutine routine_of(unsigned n) { return replaced[n] ? replaced[n] : homograph_routine_table[n]; }

}  // namespace

HmRoutine homograph_routine_replace(unsigned n, HmRoutine r) {
  if (n == 0 || n >= HOMOGRAPH_ROUTINES) return nullptr;
  HmRoutine before = replaced[n];
  replaced[n] = r;
  return before;
}

int hm_handover(HmRoutine r) {
  for (unsigned n = 1; n < HOMOGRAPH_ROUTINES; ++n)
    if (homograph_routine_table[n] == r) return routine_of(n)();
  return r();
}

int exec_homograph() {
  SWA = SWB = TESTSW = 0;
  TC = 0;
  unsigned n = A(CW)[HMNUM];
  dbg_printf("WD %02x: Executing Homograph HMRTN%03d\n", CW, n);
  // A number past the table runs nothing.
  if (n == 0 || n >= HOMOGRAPH_ROUTINES) return 0;
  routine_of(n)();
  dbg_printf("WD %02x: Finished Homograph HMRTN%03d\n", CW, n);
  return 1;
}

// ---- the proper-noun scan ----------------------------------------------------

int homor_propnoun_scan() {
  for (unsigned w = FW; w <= EOS; ++w) {
    CW = static_cast<uint8_t>(w);
    const AA& a = A(w);
    bool offer = a[POS] == 0x10 ? true
                 : a[POS] == 0x20 ? (a[B105] & B105_CAPITAL) != 0
                                  : word_is(w, "DE") || word_is(w, "DU") || word_is(w, "DEL") ||
                                        word_is(w, "DI") || word_is(w, "LE") ||
                                        word_is(w, "VON") || word_is(w, "VAN");
    if (offer) homor_propnoun_call();
  }
  // The scan goes on from its own word, wherever propnoun left CW.
  CW = static_cast<uint8_t>(EOS + 1u);
  return 0;
}

// ---- the set-phrase cancel ---------------------------------------------------

namespace {

bool plural_only_noun(unsigned w) {
  const AA& a = A(w);
  return a[POS] == 0x10 && (a[B4] & B4_PLURAL) && !(a[B4] & B4_SINGULAR);
}

bool article_or_determiner(unsigned w) { return In_list(A(w)[POS], {0x3C, 0x28}); }

// A plural noun, or an -S word of routine 25, before CW, and an article or
// determiner after it.
bool preceding_word_test() {
  WA = static_cast<uint8_t>(Setwp(CW, -1));
  bool before = plural_only_noun(WA) || (A(WA)[HMNUM] == 25 && word_ends(WA, "S"));
  return before && article_or_determiner(Setwp(CW, 1));
}

// The word after CW belongs to CW's phrase and is itself a homograph that
// the phrase contradicts.
bool next_word_test() {
  WB = static_cast<uint8_t>(Setwp(CW, 1));
  if (A(WB)[B135] != A(CW)[B135]) return false;
  enum class Next { Article, Routine } step;
  const AA& cw = A(CW);
  if (cw[HMNUM] == 25) {
    if (!word_ends(CW, "S")) return false;
    if (A(Setwp(CW, -1))[POS] == 0x70) return true;
    step = Next::Article;
  } else if (plural_only_noun(CW)) {
    step = Next::Article;
  } else if (cw[POS] == 0x30 && word_ends(CW, "LY")) {
    step = Next::Routine;
  } else {
    return false;
  }
  if (step == Next::Article && !article_or_determiner(Setwp(WB, 1))) return false;
  return In_list(A(WB)[HMNUM], {3, 5, 7, 8, 13, 14, 19, 23, 24, 25, 26});
}

bool all_phrase_bits(unsigned w) { return (A(w)[B106] & 0xF0) == 0xF0; }

// Cancels CW's phrase: every word from its first word to EOS with CW's
// B135 loses its phrase marks; CW goes to the last of them.
void cancel_phrase() {
  uint8_t n = A(CW)[B135];
  unsigned first = CW;
  while (first > FW && A(first - 1)[B135] == n) --first;
  unsigned last = CW;
  for (unsigned w = first; w <= EOS; ++w) {
    AA& a = A(w);
    if (a[B135] != n) continue;
    a[B135] = 0;
    a[B106] &= 0x0F;
    a[B91] &= static_cast<uint8_t>(~B91_SET_PHRASE);
    a[B53] &= static_cast<uint8_t>(~B53_SETTR);
    if (a[B152] & B152_RESTORE_DM) a.B194 = a.B238;
    last = w;
  }
  CW = static_cast<uint8_t>(last);
  dbg_printf("%02x SLS CANCELLED BY HOMOR\n", CW);
}

bool contradicts_phrase() {
  const AA& cw = A(CW);
  uint8_t hm = cw[HMNUM];
  if (cw[BPQ] == 0x4C && hm != 51 && !all_phrase_bits(CW)) return true;
  if (cw[BPQ] == 0x4C || (hm >= 31 && hm <= 37)) return preceding_word_test();
  if (hm >= 38) return false;
  if (cw[BPQ] == 0x38 || (cw[BPQ] == 0x04 && (hm == 20 || hm == 21))) {
    if (!all_phrase_bits(CW)) return true;
    dbg_printf("%02x SLS NOT CANCELLED BECAUSE PTCP IN CSD SLS\n", CW);
    return false;
  }
  return next_word_test();
}

}  // namespace

int homor_sls_cancel() {
  for (CW = FW; CW <= EOS; CW = static_cast<uint8_t>(CW + 1)) {
    if (A(CW)[B135] == 0) continue;
    if (contradicts_phrase()) cancel_phrase();
  }
  return 0;
}

// ---- the walks ---------------------------------------------------------------

namespace {

bool resolved(unsigned w) { return A(w)[B53] & B53_RESOLVED; }

// First walk, SETADV alone, for the routines of particles and degree words:
// the participle or verb-form neighbour test.
bool first_walk_setadv() {
  uint8_t hm = A(CW)[HMNUM];
  if (!In_list(hm, {56, 68, 15, 19, 39})) return true;
  const AA& wa = A(WA);
  if (wa[POS] == 0x38 || In_list(wa[HMNUM], {20, 21, 4, 6, 7, 13})) {
    WC = static_cast<uint8_t>(Setwp(WA, -1));
    WalkLimit limit{"homor_pass adverb scan"};
    while (WC >= FW && A(WC)[POS] == 0x30 && limit.step()) WC = static_cast<uint8_t>(Setwp(WC, -1));
    uint8_t wc_pos = A(WC)[POS];
    if (In_list(wc_pos, {0x40, 0x44, 0x84, 0x88}) || (wc_pos == 0x10 && wa[POS] == 0x38)) {
      if (!In_list(A(Setwp(CW, 1))[POS], {0x50, 0x30, 0xCC})) hm::drop_setadv(CW);
      return false;
    }
    if (wc_pos == 0x10) return false;
  }
  if (wa[HMNUM] == 0 || wa[HMNUM] == 1) return true;
  if (!resolved(WA)) return false;
  if (In_list(wa[BPQ], {0x04, 0x48, 0x4C, 0x38})) return true;
  hm::drop_setadv(CW);
  return false;
}

// First walk, a word with HMNUM: true when its routine runs.
bool first_walk_admits() {
  AA& cw = A(CW);
  uint8_t hm = cw[HMNUM];
  if (hm == 1 || hm == 20) {
    // HM6M
    dbg_printf("%02x CW is at HM6M, first pass\n", CW);
    if (cw[B101] == B101_NOT_FOUND) {
      unsigned r1 = cw[B55];
      if (r1 == 0 && word_ends(CW, "S")) {
        cw[HMNUM] = 0;
        return false;
      }
      if (r1 != 0 && A(r1)[B55] != 0 && A(r1)[HMNUM] != 255) {
        // The routine number goes; the dispatcher then runs nothing.
        cw[HMNUM] = 0;
        return true;
      }
    }
  }
  if (resolved(CW)) return cw[LXMNG] != LXMNG_ICON && hm == 51;
  if (cw[B135] != 0 || hm == 51) return true;
  if (!(cw[B54] & (B54_SETVB | B54_SETADV))) return false;
  WalkLimit limit{"homor_pass reading chain"};
  for (unsigned r = cw[B55]; r && limit.step(); r = A(r)[B55]) A(r)[B54] = cw[B54];
  WA = static_cast<uint8_t>(Setwp(CW, -1));
  const AA& wa = A(WA);
  if (cw[B54] & B54_SETVB) {
    if (wa[BPQ] == 0x3D || (wa[BPQ] == 0x3E && !(wa[B105] & B105_CAPITAL))) {
      cw[B54] &= ~B54_SETVB;
      hm::drop_setadv(Setwp(CW, 1));
      return false;
    }
    if (wa[BPQ] == 0x3E) return true;
    return hm != 20 && hm != 1;
  }
  return first_walk_setadv();
}

// Second walk, a word with HMNUM: true when its routine runs.
bool second_walk_admits() {
  dbg_printf("%02x CW  second  hm pass\n", CW);
  const AA& cw = A(CW);
  uint8_t hm = cw[HMNUM];
  if ((cw[B84] & B84_COMPOUND) || cw[B91] == B91_HYPHENATED) return In_list(hm, {1, 20, 21});
  if (!resolved(CW)) return hm != 51;
  return (cw[B54] & B54_SETVB) && (hm < 25 || In_list(hm, {28, 29, 80}));
}

}  // namespace

int homor_pass() {
  CW = WORD_ZERO;
  if (!HM2SW) {
    homor_sls_cancel();
    CW = WORD_ZERO;
  }
  SCANCNT = 1;
  for (CW = FW; CW <= EOS; CW = static_cast<uint8_t>(CW + 1)) {
    uint8_t offered = CW;
    bool run;
    if (A(CW)[HMNUM] == 0)
      run = !HM2SW && A(CW)[B55] != 0;
    else
      run = HM2SW ? second_walk_admits() : first_walk_admits();
    if (!run) {
      ++SCANCNT;
      continue;
    }
    exec_homograph();
    SCANCNT = 1;
    // The walk never goes back nor leaves the sentence: a routine that left
    // CW before its word or past the end makes it go on after that word.
    if (CW < offered || CW < FW || CW > EOS + 1u) {
      dbg_printf("%02x CW left at %02x by its routine, pass goes on after it\n", offered, CW);
      CW = offered;
    }
  }
  return 0;
}

// ---- ehomor --------------------------------------------------------------------

namespace {

bool pos_is(unsigned w, uint8_t pos) { return w <= EOS && A(w)[POS] == pos; }

// The question test between the walks: a question mark at the end, SHOULD
// as the first word, or NOT ONLY before a modal, HAVE or BE, format markers
// stepped over.
bool sentence_is_question() {
  if (A(EOS)[BPQ] == BPQ_QUESTION) return true;
  unsigned w = FW;
  WalkLimit limit{"homor question test"};
  while (w <= EOS && limit.step()) {
    if (word_is(w, "SHOULD")) return true;
    unsigned v = 0;
    if (word_is(w, "NOT.ONLY"))
      v = w + 1;
    else if (word_is(w, "NOT") && word_is(w + 1, "ONLY"))
      v = w + 2;
    if (v) return v <= EOS && In_list(A(v)[POS], {0x08, 0x54, 0x40});
    if (A(w)[POS] == 0xE4)
      w += 1;
    else if (pos_is(w + 1, 0xE4))
      w += 2;
    else
      return false;
  }
  return false;
}

}  // namespace

int ehomor() {
  HM2SW = 0;
  dbg_printf("%02x HM2SW is off\n", CW);
  word_zero()[B49] = 0;
  homor_propnoun_scan();
  dbg_printf("%02x CW first hm pass\n", CW);
  homor_pass();
  if (sentence_is_question()) homor_equest_call();
  HM2SW = 1;
  dbg_printf("%02x HM2SW is on\n", CW);
  homor_pass();
  return 0;
}
