// Pass 3: sloop, the subject search of the clause at CLSTART, with the
// special paths it branches to: the late scan for infinitives and -ING forms
// whose object is the real subject, THERE, subjects after the predicate
// (the right search), clauses opened by a relative or question word with
// the relative re-linking, and the imperative test.
//
// The search is one labelled-step procedure (labels Sl). On the way
// it repairs the links of passes 1 and 2 where the subject shows them wrong
// (objects, complements, infinitives, antecedents), marks imperative
// clauses and holds time expressions as fall-back subjects from clause to
// clause. Its paths can come back to the noun scan and the right search;
// the step budget ends a search that would go round, without a subject.
// The clause loop that calls it is in epass3.
#include "dictionary/sget.h"
#include "english/epass3.h"
#include "english/escan.h"
#include "globals.h"
#include "messages.h"
#include "run/safeling.h"
#include "sem_codes.h"
#include "steps.h"

using namespace pass3;
using namespace escan;

namespace {

inline bool be_form(unsigned w) { return in(pos(w), {0x40, 0x44, 0x84, 0x88}); }
// B133 of P with either of bits 0x03.
inline bool p_b133() { return (A(P)[B133] & 0x03) != 0; }
inline void clear_bits(unsigned w, unsigned byte, uint8_t bits) {
  A(w)[byte] &= static_cast<uint8_t>(~bits);
}
// Clears link byte n of w and the back link n + 10 of the word it named.
void cut_both(unsigned w, unsigned n) {
  uint8_t to = A(w)[n];
  A(w)[n] = 0;
  if (to && to != NO_WORD) A(to)[n + 10] = 0;
}
// The word before w, passing adverbs (POS 0x30).
uint8_t before_adverbs(uint8_t w) {
  uint8_t b = pv(w);
  while (b >= FW && b != 0 && pos(b) == 0x30) b = pv(b);
  return b;
}
// Numbers agree: a verb of B2 0x20 wants a singular word, of 0x04 a plural.
bool agrees(uint8_t verb_b2, uint8_t w) { return verb_b2 == 0x20 ? singular(w) : plural(w); }

// The labels of the subject search: steps SL1 to SL12 of the main search
// and the special paths it branches to.
#define SL_STEPS(X)                                                                         \
  X(SL1) X(SL2) X(SL3) X(SL3_SCAN) X(SL4) X(SL5) X(SL6) X(SL7) X(SL8) X(SL8_1) X(SL8_7)     \
  X(SL9) X(SL10) X(SL10_2) X(SL11) X(SL12)                                                  \
  /* the late scan and the object rule */                                                   \
  X(LATE) X(LATE_NEXT) X(OBJECT_RULE) X(NO_OBJECT) X(AINT_CONDITION) X(RELINK_OBJECT)       \
  X(FINAL_CHECK) X(B17_CUT) X(THERE_FOUND)                                                  \
  /* the predicate-first path and the clause-2 subject */                                   \
  X(PRED_FIRST) X(CLAUSE2)                                                                  \
  /* the no-subject fall-backs (FB4 is the AINT test) */                                    \
  X(FB1) X(FB2) X(FB3) X(FB4) X(FB4_TEST) X(FB5)                                            \
  /* the imperative test */                                                                 \
  X(IMP1) X(IMP2) X(IMP3) X(IMP4)                                                           \
  /* the right search */                                                                    \
  X(RIGHT) X(RIGHT_SCAN) X(RIGHT_NOUN) X(RIGHT_END)                                         \
  /* clause openers and relatives */                                                        \
  X(CLAUSE1) X(OPENING) X(RELATIVE) X(RELINK) X(RL1) X(RL2) X(RL3) X(RL4) X(RL5)
#define SL_EXITS(X) X(DONE)

STEP_LABELS(Sl, SL_STEPS, SL_EXITS)

// ---- Part of the main search ----------------------------------------------

Sl SL1() {
  QCLAUSESW = PRONINVSW = 0;
  P = A(CLSTART)[SPRED];
  if (P == NO_WORD) P = 0;
  CW = pv(CLSTART);
  return Sl::SL2;
}

// The verbless clause.
Sl SL2() {
  if (P) return Sl::SL3;
  dbg_printf("%s\n", "There's no predicate");
  if (!(word_zero()[B50] & 0x02)) return Sl::DONE;
  trace_word(WORD_ZERO, "just tested for B50 x02");
  for (uint8_t w = EOS; w >= FW && w != 0;) {
    if (!has_cn(w)) {
      w = pv(w);
      continue;
    }
    uint8_t gov = A(w)[B28];
    if (gov && gov < w) {
      w = pv(gov);
      continue;
    }
    word_zero()[B35] = w;
    A(CLSTART)[PSUBJ] = w;
    A(w)[B34] |= B34_CLSBJ;
    return Sl::DONE;
  }
  return Sl::DONE;
}

// The question clause: the subject comes after the question verb.
Sl SL3() {
  if (!(A(P)[B50] & B50_QUEST)) return Sl::SL4;
  QV = 0;
  if (A(P)[B140] <= 0xF1) {
    QV = word_zero()[B49];
  } else if (QVERBSW) {
    QV = QVERB;
  }
  if (!in_sentence(QV) || QV < CLSTART || A(QV)[B140] != A(CLSTART)[B140]) return Sl::SL4;
  QCLAUSESW = 1;
  return Sl::SL3_SCAN;
}
// The question scan from CW up to the question verb QV (EOS without one).
Sl SL3_SCAN() {
  uint8_t bound = in_sentence(QV) ? QV : EOS;
  CW = step_right_over_parts(CW);
  if (CW > bound || CW > EOS) {
    CW = bound;
    return Sl::RIGHT;
  }
  if (bpq(CW) == 0x7C) return Sl::OPENING;
  if (bpq(CW) == 0x04 || pos(CW) == 0x08) return Sl::RIGHT;
  return Sl::SL3_SCAN;
}

// The predicate at the clause start.
Sl SL4() {
  if (P <= CLSTART) return Sl::PRED_FIRST;
  if (pos(P) == 0x08) return Sl::SL5;
  for (uint8_t w = pv(P); w >= FW && w != 0;) {
    if (in(pos(w), {0xC0, 0xD0, 0xC4}) && !clause_end(w)) return Sl::PRED_FIRST;
    if (bpq(w) == 0x31 && word_is(pv(w), "DO")) {
      w = pv(pv(w));
      continue;
    }
    break;
  }
  return Sl::SL5;
}

// Clauses of number 1 and clauses opened by a question word.
Sl SL5() {
  uint8_t number = A(CLSTART)[B140];
  uint8_t next = nx(CLSTART);
  if (number == 1 ||
      (number < 0x13 && (bpq(CLSTART) == 0x7C || A(CLSTART)[ADVVERB] != next || bpq(next) == 0x7C)))
    return Sl::CLAUSE1;
  return Sl::SL6;
}

Sl SL6() {
  if (CW >= P) return Sl::DONE;
  S0 = pv(CLSTART);
  if (A(S0)[B99]) {
    S0 = CLSTART;
    if (has_cn(CLSTART)) {
      CW = CLSTART;
      return Sl::SL8_1;
    }
  }
  return Sl::SL7;
}

// The pronoun and THERE scans, each from S0 up to P.
bool scan_from_s0(bool (*found)(uint8_t), uint8_t& w) {
  for (w = step_right_over_parts(S0); w < P && w <= EOS; w = step_right_over_parts(w))
    if (found(w)) return true;
  return false;
}
Sl SL7() {
  uint8_t w = 0;
  bool note = false;
  if (scan_from_s0([](uint8_t x) { return pos(x) == 0x70; }, w)) {
    // 7.1
    if (!A(w)[B48]) {
      CW = w;
      return Sl::SL11;
    }
    note = true;
  } else if (scan_from_s0([](uint8_t x) { return pos(x) == 0x78; }, w)) {
    // 7.2
    if (!A(w)[B28] && !A(w)[B29] && !A(w)[B30] && !A(w)[ADVVERB] && !A(w)[LINKGVR] && !A(w)[B48]) {
      CW = w;
      return Sl::SL11;
    }
    note = true;
  } else if (scan_from_s0([](uint8_t x) { return word_is(x, "THERE"); }, w)) {
    // 7.3
    note = true;
  }
  if (note) {
    uint8_t verb = linked(P, INF) ? A(P)[INF] : P;
    if (finite_be(verb) && !A(w)[ADVVERB]) THEREBESW = 1;
  }
  CW = S0;
  return Sl::SL8;
}

// The noun scan: right from CW up to P.
Sl SL8() {
  CW = step_right_over_parts(CW);
  if (CW >= P || CW > EOS) return Sl::SL9;
  return has_cn(CW) ? Sl::SL8_1 : Sl::SL8;
}
// Tests 8.1 to 8.6 of a noun-function word CW.
Sl SL8_1() {
  AA& c = A(CW);
  // 8.1
  if (c[ADVVERB] || c[B28] || c[B29] || c[B30] || c[LINKGVR] || c[B48]) return Sl::SL8;
  // 8.2
  if (uint8_t head = c[APGV]) {
    if (c[B140] != 0xD0 || head >= CW) return Sl::SL8;
    A(head)[APP] = 0;
    c[APGV] = 0;
    clear_bits(CW, B34, B34_APPOSITION);
  }
  // 8.3
  if ((c[B132] & B132_TP) || word_is(CW, "TIME")) {
    PENDSW = 1;
    PENDWORD = CW;
    return Sl::SL8;
  }
  // 8.4
  if (c[BPQ] == 0x7C) return Sl::RELATIVE;
  // 8.5
  uint8_t next = nx(CW);
  uint8_t mod = linked(CW, MODL);
  uint8_t mod2 = mod ? linked(mod, MODL) : 0;
  bool pending = (in(pos(next), {0x50, 0x30}) && Tst_cat(next, cat::PRPTM)) ||
                 (word_is(CW, "TIME") && mod && pos(mod) == 0x28) ||
                 (mod2 && (A(mod2)[B138] & B138_DEG) && has_cn(pv(mod2))) ||
                 (pos(CW) == 0x2C && !mod && in(pos(pv(CW)), {0x00, 0xE4, 0x64}));
  if (pending) {
    PENDSW = 1;
    PENDWORD = CW;
    return Sl::SL8;
  }
  // 8.6
  if (bpq(CW) == 0x11 || bpq(CW) == 0x12) {
    uint8_t last = linked(CW, APP) ? A(CW)[APP] : CW;
    if (pos(nx(last)) == 0x60 && word_is(pv(P), "THERE")) {
      THEREPSW = 1;
      THEREWORD = pv(P);
      return Sl::SL8;
    }
  }
  return Sl::SL8_7;
}
// Tests 8.7 to 8.9.
Sl SL8_7() {
  // 8.7
  THEREPSW = 0;
  if (pos(nx(CW)) == 0xC4) return Sl::SL8;
  // 8.8
  if ((A(P)[B2] & 0x04) && (A(P)[B3] & B3_PR)) {
    uint8_t before_p = pv(P);
    uint8_t mod = linked(CW, MODL);
    if ((pos(before_p) == 0xC0 && !plural(CW) && !A(CW)[B47]) ||
        (pos(before_p) == 0x60 && A(CW)[B140] >= 0xC0 && pos(pv(mod ? mod : CW)) == 0x5C))
      return Sl::IMP3;
  }
  // 8.9
  return Sl::SL10;
}

// The noun scan found nothing.
Sl SL9() {
  if (ASPREDSW) return Sl::RIGHT;
  if (PENDSW) {
    if (THEREBESW) {
      THEREBESW = 0;
    } else {
      CW = PENDWORD;
      PENDSW = 0;
      return Sl::SL10_2;
    }
  }
  return Sl::LATE;
}

// The subject check of the candidate CW.
Sl SL10() {
  bool adverbial_open = true;  // no pending word, or one of POS 0x2C
  if (PENDSW) {
    PENDSW = 0;
    if (pos(PENDWORD) != 0x2C) {
      adverbial_open = false;
      A(PENDWORD)[B132] |= B132_TP;
      A(PENDWORD)[RMOD] = P;
      if (!A(P)[VERBADV]) A(P)[VERBADV] = PENDWORD;
    }
  }
  if (adverbial_open && bpq(CW) == 0x21) {
    uint8_t art = nx(CW);
    if (pos(art) == 0x3C) {
      if (uint8_t w = linked(art, LMOD)) {
        while (pos(w) == 0x60 && w < EOS) w = nx(w);
        if (has_cn(w)) {
          CW = w;
          return Sl::SL11;
        }
      }
    }
  }
  return Sl::SL10_2;
}
// 10.2, the gerund repair.
Sl SL10_2() {
  uint8_t g = linked(CW, MODL);
  if ((A(P)[B2] & 0x04) || singular(CW) || !g || bpq(g) != 0x4C) return Sl::SL11;
  if (uint8_t ad = linked(CW, AD)) {
    if (!singular(ad)) return Sl::SL11;
    A(CW)[AD] = 0;
    A(ad)[GGV] = 0;
    set_link(g, RMOD, ad);
    A(g)[LMOD] = 0;
    A(CW)[MODL] = 0;
    set_link(g, OBJ, CW);
    A(g)[B12] = B12_CPART;
    CW = ad;
    return Sl::SL11;
  }
  A(g)[B12] = B12_CN;
  A(g)[LMOD] = 0;
  A(CW)[MODL] = 0;
  set_link(g, OBJ, CW);
  CW = g;
  return Sl::SL11;
}

// The subject is found.
Sl SL11() {
  A(CLSTART)[PSUBJ] = CW;
  word_zero()[B35] = word_zero()[B36] = 0;
  if (word_is(P, "WERE") && A(P)[B140] <= 0x20 && !A(CW)[B47] && !plural(CW)) A(P)[B50] |= B50_POTNT;
  uint8_t last = CW;
  WalkLimit limit{"subject conjuncts"};
  for (uint8_t w = CW; w && limit.step(); w = linked(w, B47)) {
    A(w)[B34] |= B34_CLSBJ;
    A(w)[B12] = B12_CN;
    if (bpq(w) == 0x48 || (bpq(w) == 0x4C && (A(P)[B2] & 0x20))) A(w)[B4] |= B4_SINGULAR;
    last = w;
  }
  uint8_t inf = linked(P, INF);
  if ((A(last)[B6] & B6_GI) && inf && passive(P) && !A(last)[MODR] && !A(last)[ANTEC] &&
      pos(nx(last)) != 0x50 && bpq(before_adverbs(inf)) != 0x6A) {
    A(P)[INF] = 0;
    if (uint8_t next = linked(P, B47)) A(next)[INF] = 0;
    A(last)[INF] = inf;
    A(inf)[INFGV] = last;
  }
  return Sl::SL12;
}

// 12.1: an infinitive at the clause start.
void infinitive_at_start(uint8_t p) {
  uint8_t x = 0;
  auto to_like = [](uint8_t w) { return bpq(w) == 0xA8 || bpq(w) == 0x6A; };
  if (to_like(CLSTART)) {
    x = CLSTART;
  } else if (pos(CLSTART) == POS_NUM && pos(nx(CLSTART)) == 0xE4) {
    if (nx(CLSTART) < EOS && to_like(nx(nx(CLSTART)))) x = nx(nx(CLSTART));
  } else if (in(pos(CLSTART), {0x34, 0x5C, 0x7C})) {
    uint8_t n = nx(CLSTART);
    if (pos(n) == 0x60 || pos(n) == 0xA8) {
      x = n;
    } else if (n < EOS && to_like(nx(n))) {
      x = nx(n);
    }
  }
  if (!x || x >= p) return;
  uint8_t inf = 0;
  uint8_t w = x;
  for (int n = 0; n < 3; ++n) {
    w = nx(w);
    if (w >= p || w > EOS || has_cn(w)) break;
    if (bpq(w) == 0x48 && !(A(w)[B34] & B34_CLSBJ) && !(A(w)[B12] & B12_CVB) && !A(w)[INFGV]) {
      inf = w;
      break;
    }
  }
  if (!inf) return;
  uint8_t end = p;
  WalkLimit chain{"infinitive chain"};
  while (chain.step()) {
    if (uint8_t i = linked(end, INF)) {
      end = i;
    } else if (uint8_t c = linked(end, PRDNADJ); c && (A(c)[B6] & B6_GI)) {
      end = c;
    } else {
      break;
    }
  }
  if (end == inf) return;
  A(end)[INF] = inf;
  WalkLimit conj{"infinitive conjuncts"};
  for (uint8_t i = inf; i && conj.step(); i = linked(i, B47)) A(i)[INFGV] = end;
}

// 12.2: an adjective complement C and its earlier conjuncts hand their
// right modifier to the subject.
void complement_adjectives(uint8_t c) {
  uint8_t subj = linked(CLSTART, PSUBJ);
  WalkLimit limit{"complement conjuncts"};
  for (uint8_t w = c; w && limit.step(); w = linked(w, B48)) {
    uint8_t m = linked(w, MODR);
    if (pos(w) != 0x20 || !m) continue;
    A(m)[RMOD] = 0;
    if (subj) {
      A(subj)[MODR] = m;
      A(m)[RMOD] = subj;
    }
    A(w)[MODR] = 0;
  }
}
void complement(uint8_t p) {
  if (uint8_t c = linked(p, PRDNADJ)) {
    complement_adjectives(c);
    return;
  }
  uint8_t inf = linked(p, INF);
  if (!inf) return;
  uint8_t c = 0;
  WalkLimit limit{"infinitive conjuncts"};
  for (uint8_t i = inf; i && !c && limit.step(); i = linked(i, B48)) c = linked(i, PRDNADJ);
  if (!c) return;
  uint8_t o = linked(p, OBJ);
  if (!o) {
    complement_adjectives(c);
    return;
  }
  if (!(A(p)[B6] & B6_GOI)) return;
  A(c)[SEMHDN] = o;
  A(o)[SEMMOD] = c;
  A(o)[SEMPRED] = inf;
  A(inf)[SEMAGNT] = o;
  WalkLimit pairs{"agent conjuncts"};
  for (uint8_t i = linked(inf, B48), x = linked(o, B48); i && x && c < x && pairs.step();
       i = linked(i, B48), x = linked(x, B48)) {
    A(x)[SEMPRED] = i;
    A(i)[SEMAGNT] = x;
  }
}

// 12.3: a relative right after the subject names the subject's last conjunct.
void relative_after_subject() {
  uint8_t subj = linked(CLSTART, PSUBJ);
  if (!subj) return;
  uint8_t last = subj;
  WalkLimit limit{"subject conjuncts"};
  for (uint8_t w = linked(subj, B47); w && limit.step(); w = linked(w, B47)) last = w;
  uint8_t r = nx(last);
  while (r < EOS && in(pos(r), {0x30, 0x60})) r = nx(r);
  uint8_t ad = linked(r, AD);
  if (bpq(r) != 0x7C || !ad || ad == last) return;
  A(ad)[ANTEC] = 0;
  A(last)[ANTEC] = r;
  A(r)[AD] = last;
}

// Finishing, for the predicate and each of its next conjuncts.
Sl SL12() {
  uint8_t first = linked(CLSTART, SPRED);
  if (!first) return Sl::DONE;
  infinitive_at_start(first);
  WalkLimit limit{"predicate conjuncts"};
  for (uint8_t p = first; p && limit.step(); p = linked(p, B47)) {
    complement(p);
    relative_after_subject();
  }
  return Sl::DONE;
}

// ---- the late scan and the object rule ---------------------------------------

Sl LATE() {
  CW = S0;
  return Sl::LATE_NEXT;
}
Sl LATE_NEXT() {
  CW = step_right_over_parts(CW);
  if (CW >= P || CW > EOS) {
    CW = P;
    return QCLAUSESW ? Sl::RIGHT : Sl::FB1;
  }
  if (bpq(CW) == 0x48) return Sl::OBJECT_RULE;
  if (bpq(CW) == 0x4C && !A(CW)[LMOD] && !A(CW)[GGV]) return Sl::OBJECT_RULE;
  return Sl::LATE_NEXT;
}
// The object rule for the word V at CW; WA its object O, WB the comma scan.
Sl OBJECT_RULE() {
  // 1.
  if (A(CW)[B50] & B50_FOLDED) {
    if (pos(CW) != 0x8C) return Sl::LATE_NEXT;
    CW = nx(CW);
  }
  // 2.
  if (A(CW)[B28]) return Sl::LATE_NEXT;
  WA = linked(CW, OBJ);
  if (!WA) return Sl::NO_OBJECT;
  if (WA >= P) return Sl::FINAL_CHECK;
  // 3.
  bool comma = false;
  for (WB = step_right_over_parts(WA); WB < P && WB <= EOS; WB = step_right_over_parts(WB)) {
    if (pos(WB) == 0x60) {
      comma = true;
      break;
    }
  }
  if (comma) {
    for (WB = step_right_over_parts(WB);; WB = step_right_over_parts(WB)) {
      if (WB > P) return (A(P)[B2] & 0x20) || A(CW)[B47] ? Sl::FINAL_CHECK : Sl::IMP1;
      if (WB == P) return Sl::IMP1;
      if (pos(WB) == 0x30) {
        if (word_is(WB, "THERE")) {
          CW = WB;
          return Sl::THERE_FOUND;
        }
        continue;
      }
      return bpq(WB) == 0x0B ? Sl::IMP1 : Sl::FINAL_CHECK;
    }
  }
  if (A(P)[B2] == 0x20) {
    if (A(WA)[B48] || !singular(WA)) return Sl::FINAL_CHECK;
    return Sl::AINT_CONDITION;
  }
  if (word_is(P, "BE") && !(A(P)[B3] & B3_FUT) && !(A(P)[B50] & B50_CONDL) && bpq(pv(CW)) != 0x5D)
    return Sl::IMP1;
  if (A(P)[B2] & 0x20) return Sl::AINT_CONDITION;
  if (A(CW)[B47]) return Sl::FINAL_CHECK;
  if (!plural(WA) || (A(CW)[B6] & B6_ATRAN) || (word_zero()[B45] & 0x10)) return Sl::IMP1;
  if (p_b133()) {
    if (!(A(WA)[B11] & 0xE0)) return Sl::IMP1;
    if (!(A(P)[B133] & 0x02) && !(A(WA)[B11] & B11_HU)) return Sl::IMP1;
  }
  return Sl::RELINK_OBJECT;
}
Sl AINT_CONDITION() { return A(CW)[B6] & B6_AINT ? Sl::RELINK_OBJECT : Sl::FINAL_CHECK; }
// The object O at WA of V at CW becomes the subject.
Sl RELINK_OBJECT() {
  uint8_t v = CW, o = WA;
  A(v)[OBJ] = 0;
  A(o)[B28] = 0;
  if (uint8_t ad = linked(o, AD)) {
    A(o)[AD] = 0;
    A(ad)[GGV] = 0;
    set_link(v, OBJ, ad);
    if (!A(ad)[MODL]) {
      A(ad)[MODL] = A(o)[MODL];
      A(o)[MODL] = 0;
      for (uint8_t w = nx(v); w < ad && w <= EOS; w = nx(w))
        if (A(w)[LMOD] == o) A(w)[LMOD] = ad;
    }
  }
  CW = o;
  return Sl::SL10;
}
// The no-object rule for V at CW.
Sl NO_OBJECT() {
  uint8_t b2 = A(P)[B2];
  if (b2 == 0x20) return A(CW)[B47] ? Sl::FB4_TEST : Sl::FINAL_CHECK;
  if (b2 & 0x20) return pos(before_adverbs(P)) == 0x60 ? Sl::IMP1 : Sl::FINAL_CHECK;
  return A(CW)[B47] ? Sl::FINAL_CHECK : Sl::FB4_TEST;
}

// The final check of the candidate CW.
Sl FINAL_CHECK() {
  if (pos(CW) == 0x4C && (A(P)[B3] & B3_PROG) && (A(P)[B2] & 0x20) &&
      (word_text(CW) == word_text(P) || p_b133())) {
    for (uint8_t w = pv(P); w >= FW && w != 0; w = pv(w)) {
      if (!(A(w)[B2] & 0x20)) continue;
      A(P)[B2] = A(P)[B3] = 0;
      A(P)[B12] = B12_CN;
      A(w)[B12] |= B12_CVB;
      A(CLSTART)[SPRED] = w;
      clear_bits(w, B50, B50_FOLDED);
      A(w)[PRDNADJ] = P;
      A(P)[LINKGVR] = w;
      A(P)[B34] |= 0x80;
      A(P)[POS] = 0x4C;
      P = w;
      return Sl::B17_CUT;
    }
  }
  return p_b133() ? Sl::IMP1 : Sl::B17_CUT;
}
Sl B17_CUT() {
  if (A(CW)[RMOD]) cut_both(CW, RMOD);
  return Sl::SL10;
}
Sl THERE_FOUND() {
  if (A(CW)[ADVVERB]) cut_both(CW, ADVVERB);
  return Sl::FINAL_CHECK;
}

// ---- the predicate-first path and the clause-2 subject -------------------------

Sl PRED_FIRST() {
  // 1.
  uint8_t before = pv(CLSTART);
  if ((A(P)[B2] & 0x20) && in_sentence(before) && A(before)[B140] != A(CLSTART)[B140] &&
      A(before)[B140] == 2 && pos(before) != 0x5C) {
    WB = before;
    return Sl::CLAUSE2;
  }
  // 2.
  if (in(pos(P), {0x40, 0x54}) || (bpq(P) >= 0x08 && bpq(P) <= 0x0B)) {
    uint8_t w = nx(P);
    while (w < EOS && bpq(w) == 0x31) w = nx(w);
    if (in(pos(w), {0x70, 0x78})) {
      QCLAUSESW = PRONINVSW = 1;
      PRONWORD = w;
      CW = P;
      return Sl::RIGHT;
    }
  }
  // 3.
  return QCLAUSESW ? Sl::RIGHT : Sl::FB1;
}
// The subject from the clause part that WB belongs to: its first word.
Sl CLAUSE2() {
  uint8_t number = A(WB)[B140];
  uint8_t first = WB;
  while (pv(first) >= FW && pv(first) != 0 && A(pv(first))[B140] == number && !clause_end(pv(first)))
    first = pv(first);
  if (A(first)[B28]) {
    if (number != 2) return Sl::FB4;
    S0 = pv(CLSTART);  // the late scan starts at the clause start
    return Sl::LATE;
  }
  A(first)[B34] |= 0x09;
  A(CLSTART)[PSUBJ] = first;
  return Sl::SL12;
}

// ---- the no-subject fall-backs ---------------------------------------------------

Sl FB1() {
  for (uint8_t w = CLSTART; w <= P && w <= EOS && w != 0; w = nx(w)) {
    if (word_is(w, "THERE")) {
      CW = w;
      return Sl::THERE_FOUND;
    }
  }
  return Sl::FB2;
}
Sl FB2() {
  if (!THEREPSW) return Sl::FB3;
  CW = THEREWORD;
  return Sl::SL8_7;
}
Sl FB3() {
  uint8_t before = pv(P);
  if ((A(P)[B2] & 0x20) && in_sentence(before) && A(before)[B140] != A(CLSTART)[B140] &&
      (A(before)[B140] == 3 || A(before)[B140] == 6)) {
    WB = before;
    return Sl::CLAUSE2;
  }
  return Sl::FB4;
}
// Nothing but format markers stands before w in its sentence.
bool sentence_first(uint8_t w) {
  for (uint8_t b = pv(w); b >= FW && b != 0; b = pv(b))
    if (pos(b) != 0xE4) return false;
  return true;
}
Sl FB4() {
  CW = P;
  return Sl::FB4_TEST;
}
// The AINT test, with CW at P (or at V from the no-object rule).
Sl FB4_TEST() {
  if (!(A(P)[B6] & B6_AINT)) return Sl::FB5;
  if (P == CLSTART && pos(nx(CLSTART)) == 0x5C) return Sl::FB5;
  // WAIT FIVE MINUTES: a verb in the imperative shape that opens the
  // sentence, with nothing before it, is tested as an imperative before a
  // noun phrase after it can be taken for its subject.
  if (P == CLSTART && sentence_first(P) && (A(P)[B2] & 0x04) && (A(P)[B3] & B3_PR) && bpq(EOS) != 0xCF)
    return Sl::IMP1;
  if (!finite_be(P)) {
    IMPCHKSW = 1;
    return Sl::RIGHT;
  }
  if (word_is(P, "BE")) return Sl::IMP2;
  uint8_t r = FW;
  while (r < EOS && (A(r)[B12] & B12_CADV)) r = nx(r);
  if (bpq(r) != 0x38 && bpq(r) != 0x4C) {
    IMPCHKSW = 1;
    return Sl::RIGHT;
  }
  A(CLSTART)[SPRED] = r;
  A(r)[B50] = static_cast<uint8_t>(A(P)[B50] & ~B50_FOLDED);
  A(r)[B2] = A(P)[B2];
  A(r)[B3] = A(P)[B3];
  A(r)[B4] = A(P)[B4];
  A(r)[POS] = 0x04;
  A(r)[B12] = B12_CVB;
  A(P)[B50] |= B50_FOLDED;
  P = r;
  A(r)[B3] |= bpq(r) == 0x38 ? B3_PSV : B3_PROG;
  return Sl::RIGHT;
}
Sl FB5() {
  if (A(P)[B140] == 1) {
    if (pos(CLSTART) == 0x50) {
      IMPCHKSW = 1;
      return Sl::RIGHT;
    }
    return Sl::IMP1;
  }
  if (passive(P)) {
    for (uint8_t w = CLSTART; w < P && w <= EOS && w != 0; w = nx(w)) {
      uint8_t gov = linked(w, B28);
      if (has_cn(w) && gov && (word_is(gov, "UNDER") || word_is(gov, "PLUS"))) {
        CW = w;
        return Sl::SL11;
      }
    }
  }
  return Sl::IMP1;
}

// ---- the imperative test ------------------------------------------------------------

Sl IMP1() {
  if (word_is(P, "BE")) {
    clear_bits(P, B50, B50_POTNT);
    return Sl::IMP2;
  }
  if (word_begins(P, "BE.")) return Sl::IMP2;
  uint8_t form = A(P)[B3];
  if (!(A(P)[B2] & 0x04) || (form & (B3_FUT | B3_PRFCT | B3_PROG))) return Sl::SL12;
  if (form & B3_PSV) return word_is(pv(P), "BE") ? Sl::IMP2 : Sl::SL12;
  if (form == B3_PA) return Sl::SL12;
  return Sl::IMP2;
}
Sl IMP2() { return word_zero()[B36] & 0x02 ? Sl::SL12 : Sl::IMP3; }
// The imperative marking of P and its next conjuncts.
Sl IMP3() {
  if (pos(P) == 0x08) return Sl::IMP4;
  A(P)[B50] |= B50_IMPRT;
  if (uint8_t next = linked(P, B47)) {
    P = next;
    return Sl::IMP1;
  }
  return Sl::IMP4;
}
Sl IMP4() {
  word_zero()[B45] |= 0x10;
  return Sl::SL12;
}

// ---- the right search ------------------------------------------------------------------

Sl RIGHT() { return clause_end(CW) ? Sl::RIGHT_END : Sl::RIGHT_SCAN; }
Sl RIGHT_SCAN() {
  CW = step_right_over_parts(CW);
  if (CW > EOS) {
    CW = EOS;
    return Sl::RIGHT_END;
  }
  if (has_cn(CW)) return Sl::RIGHT_NOUN;
  if (bpq(CW) == 0x4C) {
    if (A(CW)[GGV]) return Sl::RIGHT_SCAN;
    if (A(CW)[LMOD] || A(CW)[RMOD]) return Sl::NO_OBJECT;
    return Sl::RIGHT_SCAN;
  }
  if (word_is(CW, "THERE")) return Sl::THERE_FOUND;
  if (clause_end(CW)) return Sl::RIGHT_END;
  return Sl::RIGHT_SCAN;
}
Sl RIGHT_END() {
  if (IMPCHKSW) return Sl::IMP1;
  if (OBJ2SW) return Sl::SL8;
  return Sl::DONE;
}
// The rule for a noun-function word N at CW found by the right search.
Sl RIGHT_NOUN() {
  AA& n = A(CW);
  if (n[ADVVERB]) {
    if (n[ADVVERB] != P) return Sl::RIGHT_SCAN;
    if (A(P)[VERBADV] >= P) A(P)[VERBADV] = 0;
    return Sl::SL10;
  }
  if (uint8_t gov = n[B28]) {
    if (PRONINVSW && pos(P) == 0x54 && CW == PRONWORD) {
      n[B28] = 0;
      if (gov != NO_WORD) A(gov)[OBJ] = 0;
      return Sl::SL10;
    }
    return Sl::RIGHT_SCAN;
  }
  if (n[APGV] || n[GGV]) return Sl::RIGHT_SCAN;
  uint8_t l = linked(CW, LINKGVR);
  if (!l) return Sl::SL10;
  n[LINKGVR] = 0;
  clear_bits(CW, B34, 0x80);
  A(l)[PRDNADJ] = 0;
  if (P > CLSTART) {
    for (uint8_t w = pv(P); w >= CLSTART && w >= FW && w != 0; w = pv(w)) {
      if ((A(w)[B12] & (B12_CADJ | B12_CPART)) && !A(w)[LMOD] && !A(w)[RMOD]) {
        A(w)[LINKGVR] = P;
        A(P)[PRDNADJ] = w;
        A(w)[B34] |= 0x80;
        break;
      }
    }
  }
  return Sl::SL10;
}

// ---- clause openers and relatives ------------------------------------------------------

Sl CLAUSE1() {
  CW = nx(CW);
  return CW > EOS ? Sl::DONE : Sl::OPENING;
}
// The opening-word test of CW.
Sl OPENING() {
  uint8_t p = pos(CW);
  if (p == 0x7C || p == 0x24) return Sl::RELATIVE;
  if (p == 0x30) {
    uint8_t w = linked(CW, ADVVERB);
    if (w && (pos(w) == 0x24 || pos(w) == 0x7C)) {
      CW = w;
      return Sl::RELATIVE;
    }
  }
  if (p == 0x80 || p == 0x28) {
    if (uint8_t w = linked(CW, LMOD)) CW = w;
    return Sl::RELATIVE;
  }
  if (in(p, {0x60, 0xD0, 0xC0, 0x64})) return Sl::CLAUSE1;
  if (has_cn(CW)) return Sl::SL10;
  return Sl::SL8;
}
// The relative path of a relative or question word at CW.
Sl RELATIVE() {
  // 1.
  if (uint8_t gov = linked(CW, B28); gov && A(gov)[B140] == A(CW)[B140])
    return QCLAUSESW ? Sl::SL3_SCAN : Sl::SL8;
  // 2.
  if (QCLAUSESW) return Sl::RELINK;
  // 3.
  for (uint8_t x = nx(CW); x <= EOS && x != 0;) {
    if (in(pos(x), {0x04, 0x08, 0x40, 0x54})) {
      uint8_t b2 = A(x)[B2] & 0x24;
      uint8_t w = linked(CW, B32);
      if ((b2 == 0x20 || b2 == 0x04) && w && !agrees(b2, w)) {
        A(w)[ANTEC] = 0;
        for (uint8_t y = pv(w); y >= FW && y != 0 && !clause_end(y); y = pv(y)) {
          if (has_cn(y) && !A(y)[GGV] && agrees(b2, y)) {
            A(y)[ANTEC] = CW;
            A(CW)[B32] = y;
            break;
          }
        }
      }
      return Sl::SL10;
    }
    if (A(x)[B12] & B12_CADV) {
      x = nx(x);
    } else if (pos(x) == 0x60) {
      uint8_t y = nx(x);
      while (y < EOS && pos(y) != 0x60) y = nx(y);
      if (pos(y) != 0x60) return Sl::SL10;
      x = nx(y);
    } else if (pos(x) == 0x20) {
      if (!(A(nx(x))[B132] & B132_TP)) return Sl::RELINK;
      x = nx(nx(x));
    } else if (pos(x) == 0x5C) {
      return Sl::SL10;
    } else if (pos(x) == 0x50) {
      uint8_t o = linked(x, OBJ);
      x = o > x ? nx(o) : nx(x);
    } else {
      return Sl::RELINK;
    }
  }
  return Sl::SL10;
}

// The relative re-linking: CW is an object or complement of the predicate
// chain, WP walks that chain from P.
Sl RELINK() {
  WP = P;
  return Sl::RL1;
}
Sl RL1() {
  uint8_t inf = linked(WP, INF);
  if (!inf) return Sl::RL2;
  if ((A(WP)[B6] & B6_GOI) && !A(WP)[OBJ]) {
    if (!(A(WP)[B6] & B6_GI)) return Sl::RL4;
    if (A(inf)[OBJ] || A(inf)[PRDNADJ] || !(A(inf)[B6] & 0x0C)) return Sl::RL4;
  }
  if (bpq(nx(WP)) == 0x6A) return Sl::RL3;
  WP = inf;
  return Sl::RL2;
}
Sl RL2() {
  uint8_t c = linked(WP, PRDNADJ);
  if (!c) return Sl::RL3;
  WP = c;
  if (pos(WP) == 0x48 && A(WP)[OBJ]) return Sl::RL5;
  return Sl::RL1;
}
// The object rule on WP.
Sl RL3() {
  if (!A(WP)[OBJ]) {
    if (pos(WP) == 0x20) return Sl::SL8;
    if (!(A(WP)[B7] & B7_LINK)) return Sl::RL4;
    if (!(word_is(CW, "AS") && !be_form(WP))) {
      A(WP)[PRDNADJ] = CW;
      A(CW)[LINKGVR] = WP;
    }
    return Sl::SL8;
  }
  if (!(A(WP)[B7] & (B7_GOO | B7_IOBJ))) {
    set_link(WP, OBJ2, CW);
    OBJ2SW = 1;
    return Sl::RIGHT;
  }
  uint8_t old = A(WP)[OBJ];
  A(WP)[OBJ] = 0;
  if (old != NO_WORD) A(old)[B28] = 0;
  set_link(WP, OBJ2, old);
  return Sl::RL4;
}
// CW becomes the object of WP and its next conjuncts.
Sl RL4() {
  WalkLimit limit{"object governors"};
  for (uint8_t w = WP; w && limit.step(); w = linked(w, B47)) set_link(w, OBJ, CW);
  return Sl::SL8;
}
// The complement re-link of the infinitive complement at WP.
Sl RL5() {
  uint8_t inf = WP;
  uint8_t l = linked(inf, LINKGVR);
  if (l) {
    A(l)[PRDNADJ] = CW;
    A(CW)[LINKGVR] = l;
  }
  A(inf)[LINKGVR] = 0;
  uint8_t to = (A(CW)[B6] & B6_GI) ? CW : l;
  if (to) set_link(to, INF, inf);
  return Sl::SL8;
}

STEP_DISPATCH(Sl, SL_STEPS)

// One search stops after this many steps: its paths can come back to the
// noun scan and the right search, and a clause never needs more.
constexpr unsigned SLOOP_BUDGET = 4096;

const StepProc<Sl> sloop_proc =
    step_proc<Sl>("sloop", [](Sl l) { return l == Sl::DONE; }, Sl::DONE, SLOOP_BUDGET);

}  // namespace

const char* pass3::sl_label_name(int label) { return label_name(static_cast<Sl>(label)); }

int sloop() {
  ling_poll_cancel();
  run_steps(sloop_proc, Sl::SL1);
  return 0;
}

namespace {

// The further reading of w that is a finite verb of form b3, or 0.
uint8_t finite_reading(uint8_t w, uint8_t b3) {
  WalkLimit limit{"reading chain"};
  for (unsigned r = A(w)[B55]; r && in_homograph_area(r) && limit.step(); r = A(r)[B55])
    if (A(r)[POS] == 0x04 && A(r)[B3] == b3) return static_cast<uint8_t>(r);
  return 0;
}

// Whether w, a finite verb or an infinitive with a finite reading, has the
// form of an imperative of form b3; an infinitive takes that reading.
bool imperative_form(uint8_t w, uint8_t b3) {
  const uint8_t finite = pos(w) == 0x04 ? w : pos(w) == 0x48 ? finite_reading(w, b3) : 0;
  if (!finite || !(A(finite)[B2] & 0x04) || A(finite)[B3] != b3) return false;
  if (finite != w) {
    const AA& r = A(finite);
    A(w)[POS] = r[POS];
    A(w)[BPQ] = r[BPQ];
    A(w)[B2] = r[B2];
    A(w)[B3] = r[B3];
    A(w)[B4] = r[B4];
    A(w)[INFGV] = 0;
  }
  return true;
}

}  // namespace

// SELECT THE FILES THAT YOU WANT AND PRESS THE BUTTON: a verb in the
// imperative's form that AND or a comma joins to the verb of a clause after
// an imperative (a relative or THAT clause) is the imperative's conjunct:
// it leaves that clause, with the words after it, for the imperative's.
// Run once the clauses of the sentence have their subjects.
int coordinate_after_clauses() {
  for (uint8_t p = FW; p < EOS && p != 0; p = nx(p)) {
    if (pos(p) != 0x04 || !(A(p)[B50] & B50_IMPRT) || A(p)[B48] || A(p)[PSUBJ]) continue;
    uint8_t last = p;
    WalkLimit chain{"imperative conjuncts"};
    while (A(last)[B47] > last && chain.step()) last = A(last)[B47];
    for (uint8_t v = nx(last); v <= EOS && v != 0; v = nx(v)) {
      const uint8_t x = A(v)[B48];
      if (!x || x <= p || x >= v || A(x)[B140] == A(p)[B140] || !(A(x)[B47] == v)) continue;
      const uint8_t joiner = pv(v);
      // Only a verb with an object or a preposition of its own: THE BOOK
      // THAT THEY WRITE AND SELL keeps SELL in the clause.
      if ((pos(joiner) != 0x64 && pos(joiner) != 0x60) || !(A(v)[OBJ] || A(v)[PCOMP])) continue;
      // An infinitive joined to the clause's infinitive (WANT TO PRINT AND
      // PRESS) that has the imperative's finite reading takes that reading.
      if (!(pos(v) == 0x04 || (pos(v) == 0x48 && pos(x) == 0x48)) || !imperative_form(v, A(p)[B3])) continue;
      const uint8_t clause = A(v)[B140];
      A(x)[B47] = 0;
      A(v)[B48] = last;
      A(last)[B47] = v;
      WalkLimit marks{"imperative conjuncts"};
      for (uint8_t c = v; c > last && c <= EOS && marks.step(); c = A(c)[B47])
        if (imperative_form(c, A(p)[B3])) A(c)[B50] |= B50_IMPRT;
      for (uint8_t w = joiner; w <= EOS && w != 0 && A(w)[B140] == clause; w = nx(w)) {
        A(w)[PSUBJ] = A(p)[PSUBJ];
        A(w)[SPRED] = p;
        A(w)[B140] = A(p)[B140];
      }
      last = v;
    }
  }
  return 0;
}
