// The Spanish word-order rearrangement `esrearr`, the last pass of a
// sentence. It never moves a record: it changes only the output order that
// the printer walks (B192 the position of a word, B193 the word at a
// position), and every change goes through RMVE. It starts from the order
// that the transfer routines left, which the building of the analysis area
// set to record order (aa_order_init). In its order: stranded
// prepositions before their objects, adnominal groups before their heads,
// appositions and adjectives after their nouns, predicates before their
// subjects, marked phrases fronted, adverbs beside their verbs; then QUE and
// LO where a marked clause begins and Y/O as E/U, which change texts only.
// Then the IT and THEY routines of the English analysis and the
// capitalisation after transfer, which live in their own units.
//
// "The word after X" is always taken in the output order of that moment:
// the word at position B192 of X plus one (word zero before the first
// position, the end pseudo-word after the last). Record order (Setwp) is
// used only where a step looks at the next word of the analysis area.
#include "spanish/esrearr.h"

#include <cstring>
#include <initializer_list>

#include "dictionary/sget.h"
#include "english/lexitrtn.h"
#include "english/lextheyr.h"
#include "globals.h"
#include "messages.h"
#include "rules/rmve.h"
#include "run/safeling.h"
#include "steps.h"
#include "transfer/lescapsr.h"

uint8_t REARRSW = 0;
uint8_t PHRASEEND = 0;

namespace {

// Parts of speech and second classes that the steps compare.
constexpr uint8_t POS_MODAL = 0x08, POS_ADJ = 0x20, POS_ADV = 0x30, POS_PARTICIPLE = 0x38;
constexpr uint8_t POS_INFINITIVE = 0x48, POS_ING = 0x4C, POS_PREP = 0x50;
constexpr uint8_t POS_COMMA = 0x60, POS_SEPARATOR = 0x64, POS_COORD = 0x68;
constexpr uint8_t POS_PERSONAL = 0x70, POS_PERSONAL_OBJ = 0x74, POS_PERSONAL_REFL = 0x78;
constexpr uint8_t POS_DATE = 0xC0, POS_QUOTE = 0xC8, POS_OPEN_PAREN = 0xD0, POS_CLOSE_PAREN = 0xD4;
constexpr uint8_t POS_CD = 0xCD;
constexpr uint8_t BPQ_NAME_PART = 0x1F, BPQ_RELATIVE = 0x7C, BPQ_Y = 0x65, BPQ_O = 0x66;
constexpr unsigned CAT_MONTH = 0x4108;        // .MONTH
constexpr unsigned SMC_ADJ_BEFORE = 0x0404;   // the adjective stays before its noun

uint8_t u8(unsigned w) { return static_cast<uint8_t>(w); }
bool personal_pronoun(unsigned w) {
  return In_list(A(w)[POS], {POS_PERSONAL, POS_PERSONAL_OBJ, POS_PERSONAL_REFL});
}

// ---- the output order -------------------------------------------------------

unsigned position(unsigned w) { return A(w)[B192]; }

// The word d positions after (d < 0: before) w in the output order.
uint8_t in_output(unsigned w, int d) {
  int p = static_cast<int>(position(w)) + d;
  if (p <= 0) return u8(WORD_ZERO);
  if (p > EOS) return u8(end_pseudo_word());
  return A(static_cast<unsigned>(p))[B193];
}
uint8_t word_after(unsigned w) { return in_output(w, 1); }
uint8_t word_before(unsigned w) { return in_output(w, -1); }

// The record next to w in the analysis area.
uint8_t next_record(unsigned w, int d) { return u8(static_cast<unsigned>(Setwp(w, d))); }

void move(unsigned lga, unsigned rga, unsigned ipa) {
  LGA = u8(lga);
  RGA = u8(rga);
  IPA = u8(ipa);
  RMVE();
}

void trace_rp3(unsigned a, unsigned b, int c) { dbg_printf("RP3 %x %x %x\n", a, b, c); }

// SCANCNT counts the steps of a scan of the words (1 at its first); the
// scans end at the sentence's bounds, not at a count.
void scan_start() { SCANCNT = 1; }
void scan_step() { ++SCANCNT; }

// ---- links -----------------------------------------------------------------

// The last word reached from w along link byte n; a link to the word itself
// ends the chain.
uint8_t chain_end(unsigned w, unsigned n, const char* what) {
  WalkLimit limit{what};
  while (A(w)[n] && A(w)[n] != w && limit.step()) w = A(w)[n];
  return u8(w);
}

// Both words name the same word in link byte n (a link of 0 names none).
bool same_link(unsigned a, unsigned b, unsigned n) { return A(a)[n] && A(a)[n] == A(b)[n]; }

const char* text_of(const char* t) { return t ? t : ""; }

// Joins text onto the before-text (mode 0) or after-text (mode 2) of w and
// sets its length byte.
void join_before(unsigned w, const char* text) {
  if (w == NO_WORD) return;
  AA& r = A(w);
  Join_str(&r.B218, text, 0);
  size_t n = std::strlen(text_of(r.B218));
  r[B120] = u8(n > 255 ? 255 : n);
}
void join_after(unsigned w, const char* text) {
  if (w == NO_WORD) return;
  AA& r = A(w);
  Join_str(&r.B222, text, 2);
  size_t n = std::strlen(text_of(r.B222));
  r[B124] = u8(n > 255 ? 255 : n);
}

// A walk over the words FW to EOS (or back), with CW on each word.
template <typename Step>
void each_word(bool backwards, unsigned first, unsigned last, Step step) {
  if (!backwards) {
    for (unsigned i = first; i <= last && i <= EOS; ++i) {
      ling_poll_cancel();
      CW = u8(i);
      step();
    }
    return;
  }
  for (int i = static_cast<int>(first); i >= static_cast<int>(last) && i >= FW; --i) {
    ling_poll_cancel();
    CW = u8(static_cast<unsigned>(i));
    step();
  }
}

// ---- adnom ---------------------------------------------------------------
// CW the word with B20, WA its head, WC the group's left end, WB its right
// end, WP and WD the words looked at.

#define AD_STEPS(X) X(AD1) X(AD2) X(AD3) X(AD4) X(AD4A) X(AD4B) X(AD4C) X(AD5) X(AD6) X(AD7)
#define AD_EXITS(X) X(NEXT)
STEP_LABELS(Ad, AD_STEPS, AD_EXITS)

Ad AD1() {
  if (!A(CW)[AD]) return Ad::NEXT;
  WA = A(CW)[AD];
  return Ad::AD2;
}

Ad AD2() {
  if (A(WA)[B45] & B45_HEAD_STAYS) return Ad::NEXT;
  uint8_t next = A(CW)[B47];
  if (next && A(next)[AD] == A(CW)[AD]) return Ad::NEXT;
  if (WA > CW) return Ad::NEXT;
  return Ad::AD3;
}

Ad AD3() {
  WC = CW;
  WalkLimit limit{"adnom conjuncts"};
  for (uint8_t p = A(WC)[B48]; p && p != WC && limit.step(); p = A(WC)[B48]) {
    if (A(p)[AD] == A(WC)[AD]) {
      WC = p;
      continue;
    }
    if (same_link(p, WC, GGV)) return Ad::AD5;
    break;
  }
  return Ad::AD4;
}

Ad AD4() { return A(CW)[GGV] ? Ad::AD4A : Ad::AD4C; }

Ad AD4A() {
  uint8_t m = A(CW)[MODL];
  if (m && m < WA) return Ad::AD5;
  return Ad::AD4B;
}

Ad AD4B() {
  WC = A(CW)[GGV];
  if (WC <= CW) {
    WC = CW;
    return Ad::AD5;
  }
  WalkLimit limit{"adnom governors"};
  while (limit.step()) {
    uint8_t p = A(WC)[B48];
    if (p) {
      if (A(p)[AD] != A(WC)[AD]) return Ad::AD4C;
      WC = p;
    } else if (A(WC)[GGV]) {
      WC = A(WC)[GGV];
    } else {
      return Ad::AD4C;
    }
  }
  return Ad::AD4C;
}

Ad AD4C() {
  if (!A(WC)[MODL]) return Ad::AD5;
  scan_start();
  for (unsigned p = WA + 1u; p <= EOS && p <= CW; ++p, scan_step()) {
    WP = u8(p);
    if (!A(WP)[LMOD]) continue;
    if (A(WP)[LMOD] >= WC && (A(WP)[B45] & B45_BEFORE_NOUN)) WC = WP;
    break;
  }
  return Ad::AD5;
}

// The right end: CW, or the end of its apposition chain, or the second word
// of a set phrase that continues CW.
Ad AD5() {
  WB = CW;
  uint8_t app = A(CW)[APP];
  if (app) {
    if (app < CW || (A(CW)[B135] && A(CW)[B135] == A(WA)[B135])) return Ad::AD6;
    WP = next_record(CW, 1);
    if (In_list(A(WP)[POS], {POS_COMMA, POS_DATE, POS_CD, POS_OPEN_PAREN})) return Ad::AD6;
    WalkLimit limit{"adnom appositions"};
    while (A(WB)[APP] && A(WB)[APP] != WB && limit.step()) {
      WB = A(WB)[APP];
      if (A(WB)[BPQ] == BPQ_NAME_PART) {
        WB = CW;
        return Ad::AD6;
      }
    }
    if (A(WP)[POS] == POS_CLOSE_PAREN) WB = WP;
    return Ad::AD6;
  }
  if ((A(WA)[B3] & B3_PA) && A(CW)[B135]) {
    WP = next_record(CW, 1);
    WD = next_record(WP, 1);
    if (A(WP)[B135] == A(CW)[B135] && A(WD)[B135] == A(WP)[B135] && A(WP)[OBJ] == WD) WB = WD;
  }
  return Ad::AD6;
}

// The insertion point: the head's leftmost modifier, before an opening
// bracket or quotation mark where the group has a closing one.
Ad AD6() {
  WalkLimit limit{"adnom insertion point"};
  bool climbed = true;
  while (climbed && limit.step()) {
    climbed = false;
    while (A(WA)[MODL] && A(WA)[MODL] != WA && limit.step()) WA = A(WA)[MODL], climbed = true;
    while (A(WA)[VERBADV] && A(WA)[VERBADV] != WA && limit.step()) WA = A(WA)[VERBADV], climbed = true;
  }
  scan_start();
  for (int p = CW - 1; p >= FW && p >= WA; --p, scan_step()) {
    WP = u8(static_cast<unsigned>(p));
    if (!In_list(A(WP)[BPQ], {0xD4, 0xD5, 0xC9, 0xCB})) continue;
    uint8_t before = next_record(WA, -1);
    if (A(before)[POS] == POS_OPEN_PAREN || A(before)[POS] == POS_QUOTE) WA = before;
    break;
  }
  return Ad::AD7;
}

Ad AD7() {
  move(WC, WB, WA);
  return Ad::NEXT;
}

STEP_DISPATCH(Ad, AD_STEPS)

const StepProc<Ad> ad_proc = step_proc<Ad>("adnom", [](Ad l) { return l == Ad::NEXT; }, Ad::NEXT);

// ---- adjrearr -----------------------------------------------------------
// CW the modifier with B16, WA its noun, WB the group's left end, WP its
// right end, WC and WD the words of a set phrase looked at.

#define AJ_STEPS(X) X(AJ1) X(AJ2) X(AJ3) X(AJ4) X(AJ5) X(AJ6) X(AJ7) X(AJ8)
#define AJ_EXITS(X) X(NEXT)
STEP_LABELS(Aj, AJ_STEPS, AJ_EXITS)

Aj AJ1() { return A(CW)[LMOD] ? Aj::AJ2 : Aj::NEXT; }

Aj AJ2() {
  if ((A(CW)[B45] & B45_BEFORE_NOUN) || A(CW)[B48]) return Aj::NEXT;
  return Aj::AJ3;
}

Aj AJ3() {
  bool movable = In_list(A(CW)[POS], {POS_ADJ, POS_PARTICIPLE, POS_ING});
  if (!movable || (Tst_smc(CW, SMC_ADJ_BEFORE) && !(A(CW)[B45] & B45_AFTER_NOUN))) {
    A(CW)[B45] |= B45_BEFORE_NOUN;
    return Aj::NEXT;
  }
  return Aj::AJ4;
}

Aj AJ4() {
  WP = chain_end(CW, B47, "adjrearr conjuncts");
  return Aj::AJ5;
}

// The left end: CW's left modifiers, and their adverbs; an adverb ONLY, or
// a noun adverb of a participle, keeps its place and CW moves alone.
Aj AJ5() {
  WB = CW;
  WalkLimit limit{"adjrearr modifiers"};
  while (limit.step()) {
    uint8_t m = A(WB)[MODL];
    if (m && m != WB) {
      WB = m;
      continue;
    }
    uint8_t v = A(WB)[VERBADV];
    if (!v || v == WB) break;
    if (word_is(v, "ONLY") ||
        (A(CW)[POS] == POS_PARTICIPLE && A(CW)[BPQ] == POS_PARTICIPLE && (A(v)[B12] & B12_CN))) {
      WB = CW;
      break;
    }
    WB = v;
  }
  return Aj::AJ6;
}

// The noun after which the group goes.
Aj AJ6() {
  WA = A(CW)[LMOD];
  if (A(CW)[POS] == POS_ING && A(CW)[B42]) {
    uint8_t ad = A(WA)[AD];
    if (!(ad && ad < CW)) WA = chain_end(WA, AD, "adjrearr heads");
    return Aj::AJ7;
  }
  if (!A(WA)[B135]) return Aj::AJ7;
  WalkLimit limit{"adjrearr set phrase"};
  for (uint8_t t = A(WA)[AD]; t && t != WA && t >= CW && A(t)[B135] == A(WA)[B135] && limit.step();
       t = A(WA)[AD])
    WA = t;
  for (uint8_t t = A(WA)[APP]; t && t != WA && !(A(t)[B45] & B45_POSTAD) && A(t)[B135] == A(WA)[B135] &&
                               limit.step();
       t = A(WA)[APP])
    WA = t;
  WC = next_record(WA, 1);
  WD = next_record(WC, 1);
  if (A(WC)[B135] == A(WA)[B135] && A(WD)[B135] == A(WC)[B135] && A(WC)[OBJ] == WD) WA = WD;
  return Aj::AJ7;
}

Aj AJ7() {
  uint8_t ipa = word_after(WA);
  trace_rp3(ipa, ipa, 1);
  move(WB, WP, ipa);
  return Aj::AJ8;
}

// A participle's noun adverb goes after it too, with its own left modifier
// unless that one stays before it.
Aj AJ8() {
  uint8_t v = A(CW)[VERBADV];
  if (!v || A(CW)[POS] != POS_PARTICIPLE || A(CW)[BPQ] != POS_PARTICIPLE || !(A(v)[B12] & B12_CN))
    return Aj::NEXT;
  WA = v;
  uint8_t lga = WA, rga = WA;
  if (uint8_t m = A(WA)[MODL]) {
    if (A(m)[B45] & B45_BEFORE_NOUN)
      lga = m;
    else
      rga = m;
  }
  uint8_t ipa = word_after(CW);
  trace_rp3(ipa, CW, 1);
  move(lga, rga, ipa);
  return Aj::NEXT;
}

STEP_DISPATCH(Aj, AJ_STEPS)

const StepProc<Aj> aj_proc = step_proc<Aj>("adjrearr", [](Aj l) { return l == Aj::NEXT; }, Aj::NEXT);

// ---- sprearr ---------------------------------------------------------------

// The move of the predicate WP (with its coordinated predicates, a modal's
// infinitive and a predicative word) before its subject.
void predicate_move() {
  WC = chain_end(WP, B47, "sprearr conjuncts");
  bool modal_alone = false;
  if (A(WC)[POS] == POS_MODAL) {
    if (A(WC)[INF])
      WC = A(WC)[INF];
    else
      modal_alone = true;
  }
  if (!modal_alone && A(WC)[B51] != B51_SSU && A(WC)[PRDNADJ] && A(WC)[PRDNADJ] >= WC) WC = A(WC)[PRDNADJ];
  WA = A(WP)[PSUBJ];
  // A pronoun subject stays before its verb, but for the subject of a
  // question that a question word opens (Cuándo duerme ella).
  if (!WA || (personal_pronoun(WA) && !(A(WP)[B50] & B50_QUEST))) return;
  if (A(WA)[B162]) WA = A(WA)[B162];
  move(WP, WC, WA);
}

// ---- advrearr ------------------------------------------------------------
// CW the adverb, WP the left end of its group, WA the word it modifies.

#define AV_STEPS(X) X(AV1) X(AV2) X(AV3) X(AV4) X(AV5) X(AV6) X(AV7) X(AFTER) X(BEFORE)
#define AV_EXITS(X) X(NEXT)
STEP_LABELS(Av, AV_STEPS, AV_EXITS)

Av AV1() { return A(CW)[B47] ? Av::NEXT : Av::AV2; }

Av AV2() {
  WP = chain_end(CW, B48, "advrearr conjuncts");
  WalkLimit limit{"advrearr modifiers"};
  for (;;) {
    WP = chain_end(WP, MODL, "advrearr modifiers");
    uint8_t v = A(WP)[VERBADV];
    if (!v || v == WP || !limit.step()) break;
    WP = v;
  }
  return Av::AV3;
}

Av AV3() {
  WA = A(CW)[ADVVERB];
  if (!WA || (A(CW)[B41] & 0x80)) return Av::NEXT;
  return Av::AV4;
}

Av AV4() {
  if (A(CW)[B45] & B45_ADV_BEFORE) return Av::BEFORE;
  if (A(CW)[B45] & B45_ADV_AFTER) return Av::AFTER;
  return Av::AV5;
}

Av AV5() {
  if (A(WA)[B12] & B12_CVB) return Av::AV6;
  switch (A(WA)[POS]) {
    case POS_ING: return A(WA)[RMOD] ? Av::AV6 : Av::NEXT;
    case POS_INFINITIVE: return Av::AV6;
    case POS_PARTICIPLE: return A(WA)[LMOD] ? Av::BEFORE : Av::AV6;
    case POS_ADJ: return WA <= CW ? Av::BEFORE : Av::NEXT;
    default: return Av::NEXT;
  }
}

Av AV6() {
  if (!(A(CW)[B138] & B138_BESIDE_VERB) || A(WA)[OBJ2]) return Av::AV7;
  if (word_is(CW, "NOW")) {
    WC = A(WA)[PRDNADJ];
    if (WC && A(WC)[POS] == POS_ADJ) {
      WA = WC;
      return Av::AFTER;
    }
    return Av::BEFORE;
  }
  if (word_is(CW, "JUST") || word_is(CW, "THEN") || word_is(CW, "ALMOST")) return Av::BEFORE;
  if (position(CW) > position(WA)) return Av::NEXT;
  return Av::AFTER;
}

// An adverb of a passive predicate whose subject is a human personal
// pronoun goes before that subject.
Av AV7() {
  uint8_t s = A(CW)[PSUBJ];
  if (!(A(WA)[B49] & B49_VOICE_SETTLED) || !(A(WA)[B3] & B3_PSV) || !s) return Av::NEXT;
  if (!(A(s)[B49] & B49_PASSIVE_HUMAN)) return Av::NEXT;
  if (A(s)[POS] != POS_PERSONAL && A(s)[POS] != POS_PERSONAL_REFL) return Av::NEXT;
  move(WP, CW, s);
  return Av::NEXT;
}

Av AFTER() {
  uint8_t ipa = word_after(WA);
  trace_rp3(ipa, ipa, 1);
  move(WP, CW, ipa);
  return Av::NEXT;
}

Av BEFORE() {
  if (position(CW) >= position(WA)) move(WP, CW, WA);
  return Av::NEXT;
}

STEP_DISPATCH(Av, AV_STEPS)

const StepProc<Av> av_proc = step_proc<Av>("advrearr", [](Av l) { return l == Av::NEXT; }, Av::NEXT);

// ---- addque --------------------------------------------------------------

// QUE (LO QUE after a TODO for ALL) after the word that precedes the clause
// word WP in the output order, and before each further coordinated
// predicate of its clause.
void que_for_clause() {
  WC = WP;
  for (;;) {
    WC = word_before(WC);
    trace_rp3(WC, WP, -1);
    if (WC < WP) break;
  }
  if (WC == WORD_ZERO) {
    // Word zero is never printed: the clause word carries the QUE itself.
    join_before(WP, "QUE");
  } else {
    if (std::strncmp(text_of(A(WC).B198), "TOD", 3) == 0 && word_is(WC, "ALL")) join_after(WC, "LO");
    join_after(WC, "QUE");
  }
  WP = A(WP)[SPRED];
  if (!WP) return;
  WalkLimit limit{"addque predicates"};
  for (uint8_t p = A(WP)[B47]; p && p != WP && limit.step(); p = A(p)[B47]) join_before(p, "QUE");
}

// ---- changeyo ------------------------------------------------------------

// The first text printed after CW: the before-text, main text or after-text
// of the next word in output order that has one; null past the sentence.
const char* next_printed_text() {
  uint8_t w = CW;
  for (;;) {
    w = word_after(w);
    trace_rp3(w, CW, 1);
    if (w == end_pseudo_word() || position(w) > EOS) return nullptr;
    const AA& r = A(w);
    if (r[B120]) return text_of(r.B218);
    if (r[B60]) return text_of(r.B198);
    if (r[B124]) return text_of(r.B222);
  }
}

}  // namespace

// ---- the pass -------------------------------------------------------------

int esrearr() {
  struct Step {
    const char* trace;
    int (*run)();
  };
  static constexpr Step steps[] = {
      {"Entering preprr\n", preprr},        {"Entering adnom\n", adnom},
      {"Entering appos\n", appos},          {"Entering adjrearr\n", adjrearr},
      {"Entering sprearr\n", sprearr},      {"Entering transpr\n", transpr},
      {"Entering advrearr\n", advrearr},    {"Entering addque\n", addque},
      {"Entering changeyo\n", changeyo},    {"Entering lexitrtn\n", LEXITRTN_REARR},
      {"Entering lextheyr\n", LEXTHEYR_REARR}, {"Entering lescapsr\n", lescapsr},
  };
  rearr_clear();
  for (const Step& s : steps) {
    dbg_printf("%s", s.trace);
    s.run();
  }
  return 0;
}

int rearr_clear() {
  REARRSW = 0;
  return 0;
}

int preprr() {
  each_word(false, FW + 1u, EOS, [] {
    if (A(CW)[POS] != POS_PREP) return;
    uint8_t object = A(CW)[OBJ];
    if (!object || CW < object || !A(CW)[B60]) return;
    uint8_t ipa = A(object)[B162] ? A(object)[B162] : object;
    move(CW, CW, ipa);
  });
  return 0;
}

int adnom() {
  each_word(true, EOS, FW, [] { run_steps(ad_proc, Ad::AD1); });
  return 0;
}

int appos() {
  if (EOS == 0) return 0;
  each_word(true, EOS - 1u, FW, [] {
    if (!A(CW)[APP]) return;
    WA = A(CW)[APP];
    if (WA > CW || Tst_cat(CW, CAT_MONTH)) return;
    uint8_t next = A(CW)[B47];
    if (next && A(next)[APP] == WA) return;
    // The right end: the apposition's last conjunct, or the end of its own
    // apposition, or the closing bracket of a bracketed word after it.
    WC = chain_end(WA, B47, "appos conjuncts");
    uint8_t own = A(WC)[APP];
    if (own && own >= WC) {
      bool met = false;
      scan_start();
      for (unsigned b = WC + 1u; b <= EOS && b <= own; ++b, scan_step()) {
        WB = u8(b);
        if (A(WB)[POS] != POS_OPEN_PAREN) continue;
        if (word_before(WB) == WC) {
          uint8_t close = in_output(WC, 3);
          if (A(close)[POS] == POS_CLOSE_PAREN) WC = close;
        }
        met = true;
        break;
      }
      if (!met) WC = own;
    }
    uint8_t left = A(WA)[MODL] ? A(WA)[MODL] : WA;
    uint8_t ipa = word_after(CW);
    trace_rp3(ipa, CW, 1);
    A(left)[B45] |= B45_POSTAD;
    move(left, WC, ipa);
  });
  return 0;
}

int adjrearr() {
  each_word(false, FW, EOS, [] { run_steps(aj_proc, Aj::AJ1); });
  return 0;
}

int sprearr() {
  if (REARRSW) {
    predicate_move();
    return 0;
  }
  for (unsigned i = FW; i <= EOS; ++i) {
    ling_poll_cancel();
    WP = u8(i);
    if (A(WP)[B45] & B45_PRED_FIRST) predicate_move();
  }
  each_word(false, FW, EOS, [] {
    if (!(A(CW)[B34] & B34_PRED_FIRST)) return;
    WP = A(CW)[SPRED];
    if (!WP || (A(WP)[B45] & B45_PRED_FIRST) || A(CW)[BPQ] != BPQ_RELATIVE) return;
    uint8_t subject = A(WP)[PSUBJ];
    if (!subject || subject == CW || A(subject)[MODL] == CW) return;
    predicate_move();
  });
  return 0;
}

int transpr() {
  for (unsigned i = FW; i <= EOS; ++i) {
    ling_poll_cancel();
    WB = u8(i);
    if (!(A(WB)[B49] & B49_FRONTED)) continue;
    WP = A(WB)[SPRED];
    if (!WP || !(A(WP)[B49] & B49_VOICE_SETTLED)) continue;
    WA = A(WB)[PSUBJ];
    if (!WA || !(A(WA)[B49] & B49_PASSIVE_HUMAN)) continue;
    uint8_t ipa = WA;
    if (A(WA)[POS] != POS_PERSONAL && A(WA)[POS] != POS_PERSONAL_REFL) {
      REARRSW = 1;
      sprearr();
      REARRSW = 0;
      ipa = WP;
    }
    uint8_t lga = A(WB)[B162] ? A(WB)[B162] : WB;
    WC = WB;
    transpr_scan();
    move(lga, PHRASEEND, ipa);
  }
  return 0;
}

int transpr_scan() {
  const uint8_t kept_wc = WC, kept_wp = WP;
  WalkLimit limit{"transpr_scan"};
  // 1: along the attached prepositions to their objects.
  bool ended = false;
  while (A(WC)[PCOMP] && limit.step()) {
    uint8_t b24 = A(WC)[B24], b25 = A(WC)[B25], next;
    if (b25 && b24 <= b25) {
      if (b25 < WC) break;
      next = b25;
    } else {
      if (b24 < WC) break;
      next = b24;
    }
    WC = next;
    if (!A(WC)[OBJ]) {
      ended = true;
      break;
    }
    WC = A(WC)[OBJ];
  }
  if (!ended) {
    // 2: to the head of an adnominal before it, unless that head keeps
    // its group; 3: to the end of its apposition.
    for (uint8_t t = A(WC)[AD]; t && t < WC && limit.step(); t = A(WC)[AD]) {
      if (A(t)[B45] & B45_HEAD_STAYS) break;
      WC = t;
    }
    for (uint8_t t = A(WC)[APP]; t && t > WC && limit.step(); t = A(WC)[APP]) WC = t;
  }
  uint8_t end = WC;
  if (A(next_record(WC, 1))[POS] == POS_CLOSE_PAREN && A(next_record(WC, -1))[POS] == POS_OPEN_PAREN) {
    // 4: a bracketed word ends with its bracket.
    end = next_record(WC, 1);
  } else if (A(WC)[MODL]) {
    // 5: a left modifier that went after its noun ends the phrase.
    WP = A(WC)[MODL];
    while (limit.step()) {
      if (!(A(WP)[B45] & B45_BEFORE_NOUN)) {
        end = WP;
        break;
      }
      unsigned j = WP + 1u;
      while (j <= WC && j <= EOS && !A(j)[LMOD]) ++j;
      if (j > WC || j > EOS) break;
      WP = u8(j);
    }
  }
  PHRASEEND = end;
  WC = kept_wc;
  WP = kept_wp;
  return 0;
}

int advrearr() {
  if (EOS == 0) return 0;
  each_word(true, EOS - 1u, FW, [] {
    if (A(CW)[POS] == POS_ADV) run_steps(av_proc, Av::AV1);
  });
  return 0;
}

int addque() {
  AA& zero = word_zero();
  if (zero[B18]) {
    WP = zero[B18];
    zero[B18] = 0;
  } else {
    WP = zero[B22];
    zero[B22] = 0;
  }
  while (WP) {
    ling_poll_cancel();
    if (WP >= FW && WP <= EOS) que_for_clause();
    WP = zero[B22];
    zero[B22] = 0;
  }
  return 0;
}

int changeyo() {
  each_word(false, FW, EOS, [] {
    const uint8_t pos = A(CW)[POS];
    if (pos == POS_SEPARATOR) {
      if (A(CW)[BPQ] != BPQ_Y && A(CW)[BPQ] != BPQ_O) return;
    } else if (pos == POS_COORD) {
      if (!word_begins(CW, "EITH")) return;
      A(CW)[BPQ] = BPQ_O;
    } else {
      return;
    }
    const char* t = next_printed_text();
    if (!t) return;
    if (t[0] == 'C' && t[1] == '$') t += 2;
    if (t[0] == 'H') ++t;
    if (t[0] == 'I' && A(CW)[BPQ] == BPQ_Y) Set_mn(CW, "E");
    if (t[0] == 'O' && A(CW)[BPQ] == BPQ_O) Set_mn(CW, "U");
  });
  return 0;
}
