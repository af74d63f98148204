// The verb phrase VERBPHR and its routines.
//
// VERBPHR decides the Spanish form of a finite verb or modal and records it
// in the verb's target bytes: B42 person and number (VERBAGR, from the
// subject), B44 the gender and number a participle agrees with, B46 the
// voice and non-finite form (VERBVOICE, with PSVSUBJ for a human subject of
// a passive), B41 tense and mood (SUBJNCT for the subjunctive, then the
// tense from the English form), and which object pronouns become clitics
// (VERBOBJCL). It then has VERBSYN print the verb, runs the article step of
// the verb's object and hands its form on to the coordinated verbs that
// share its English form. The printing itself is in verbsyn.
#include "spanish/synverb.h"

#include <cstring>

#include "dictionary/sget.h"
#include "globals.h"
#include "spanish/synnoun.h"
#include "spanish/synadj.h"
#include "spanish/synother.h"
#include "spanish/verbsyn.h"
#include "steps.h"
#include "typesdlu.h"

namespace {

constexpr unsigned SMC_PLURAL_USE = 0x0408, SMC_OBJECT_A = 0x0401, SMC_OBJECT_DE = 0x0402;
constexpr unsigned SMC_REFLEXIVE_USE = 0x0108, SMC_ESTAR_PASSIVE = 0x0808, SMC_QUE_SUBJUNCTIVE = 0x0110;

bool is_personal_pronoun(unsigned w) { return w && In_list(A(w)[POS], {0x70, 0x74, 0x78}); }

// Byte 14 of the verb meaning, 0 without one.
uint8_t verb_flags() { return DMVERB ? static_cast<uint8_t>(DMVERB->meaning_code >> 8) : 0; }

bool settled_empty(unsigned w) { return (A(w)[B53] & 0x80) && A(w)[B60] == 0; }

// The word or one of its further readings has the SMC code.
bool any_reading_smc(unsigned w, unsigned code) {
  WalkLimit limit{"reading chain"};
  for (unsigned r = w; r && limit.step(); r = A(r)[B55])
    if (Tst_smc(r, code)) return true;
  return false;
}

// ---- VERBAGR ---------------------------------------------------------------

void agr_plural() {
  AA& w = A(CW);
  w[B42] = 0x04;
  bool masculine = false;
  WalkLimit limit{"conjuncts"};
  for (unsigned c = WA; c && limit.step(); c = A(c)[B47])
    if (A(c)[B44] & 0x80) masculine = true;
  w[B44] = masculine ? 0x82 : 0x42;
}

void agr_single() {
  uint8_t pos = A(WA)[POS];
  A(CW)[B42] = ((pos == 0x70 || pos == 0x78) && A(WA)[B2] == 0x80) ? 0x80 : 0x20;
}

// Rule 3: the conjuncts from c on.
void agr_conjuncts(unsigned c) {
  AA& w = A(CW);
  WalkLimit limit{"conjuncts"};
  unsigned last = c;
  for (; c && limit.step(); c = A(c)[B47]) {
    last = c;
    if (is_personal_pronoun(c) && (A(c)[B2] == 0x80 || A(c)[B2] == 0x10)) {
      w[B42] = 0x10;
      w[B44] = 0x82;
      return;
    }
  }
  if (!(A(last)[B44] & 0x01) || w[B2] != 0x20 || Tst_smc(last, SMC_PLURAL_USE))
    agr_plural();
  else
    w[B42] = 0x20;
}

}  // namespace

int VERBAGR() {
  AA& w = A(CW);
  if (w[B42] || !WA) return 0;
  AA& s = A(WA);
  if (s[POS] == POS_NUM) {
    if ((s[B4] & 0x02) && w[B2] != 0x20)
      agr_plural();
    else
      w[B42] = 0x20;
    return 0;
  }
  w[B44] = s[B44];
  if (s[B44] & 0x02) {
    agr_conjuncts(WA);
    return 0;
  }
  if (!s[B47]) {
    agr_single();
    return 0;
  }
  if (w[B2] == 0x20) {
    if (Tst_smc(WA, SMC_PLURAL_USE))
      agr_plural();
    else
      agr_single();
    return 0;
  }
  unsigned next = s[B47];
  if (A(next)[B47]) {
    agr_plural();
    return 0;
  }
  unsigned joiner = 0;
  for (unsigned k = next - 1u; k >= FW && k >= WA && k > 0; --k)
    if (A(k)[B40] & 0x80) {
      joiner = k;
      break;
    }
  if (!joiner) {
    agr_plural();
    return 0;
  }
  if (A(joiner)[BPQ] == 0x66 || A(joiner)[BPQ] == 0xF4 || word_is(joiner, "BUT")) {
    w[B42] = 0x20;
    return 0;
  }
  agr_conjuncts(next);
  return 0;
}

int PSVSUBJ() {
  if (!WA || (A(WA)[B49] & 0x05)) return 0;
  unsigned v = A(WA)[SPRED];
  if (!v) return 0;
  AA& verb = A(v);
  DM* meaning = nullptr;
  if (!(verb[B3] & 0x01) || (verb[B46] & 0x80) || !(A(WA)[B11] & 0xA0) || A(WA)[POS] == 0x7C) return 0;
  if (!Setwpdm(&meaning, v, 0x30) || ((meaning->meaning_code >> 8) & 0x90)) return 0;
  if (!verb[B18] && !(verb[B7] & 0x04) && !Tst_cat(v, 0x1904) && !Tst_cat(v, 0x2910)) {
    if (any_reading_smc(v, SMC_ESTAR_PASSIVE) || ((meaning->meaning_code >> 8) & 0x20)) return 0;
    A(WA)[B49] |= 0x01;
  } else {
    A(WA)[B49] |= 0x04;
  }
  verb[B49] |= 0x10;
  return 0;
}

// ---- VERBVOICE -------------------------------------------------------------

namespace {

#define VV_STEPS(X) X(VV1) X(VV2) X(VV3) X(VV4) X(VV5) X(VV6)
#define VV_EXITS(X) X(DONE)
STEP_LABELS(Vv, VV_STEPS, VV_EXITS)

void voice_ser() {
  A(CW)[B46] |= 0x08;
  A(CW)[B41] |= 0x01;
}
void voice_estar() {
  A(CW)[B46] |= 0x10;
  A(CW)[B41] |= 0x01;
}

Vv VV1() { return (A(CW)[B49] & 0x10) ? Vv::VV6 : Vv::VV2; }

// A modal whose passive infinitive takes the reflexive passive.
bool modal_reflexive_passive() {
  AA& w = A(CW);
  if (w[POS] != 0x08 || word_begins(CW, "HA")) return false;
  unsigned subj = w[PSUBJ], inf = w[INF];
  if (!subj || In_list(A(subj)[POS], {0x70, 0x78}) || (A(subj)[B11] & 0xC0)) return false;
  if (!inf || !(A(inf)[B3] & 0x01)) return false;
  if ((A(inf)[B51] & 0xF7) == 0xF7 || (A(inf + 1u)[B51] & 0xF7) == 0xF7) return false;
  WalkLimit limit{"conjuncts"};
  for (unsigned c = inf; c && limit.step(); c = A(c)[B48]) A(c)[B49] |= 0x10;
  return true;
}

// A verb marked for reflexive use takes SE without an object, and with an
// object that is a clause (B34 0x08) or a noun of category 0x1B08 after a
// word of class 0x27. Without the mark no object makes the verb reflexive:
// HE SAYS THAT SHE SLEEPS is DICE QUE, not SE DICE QUE.
bool reflexive_use() {
  if (!Tst_smc(CW, SMC_REFLEXIVE_USE)) return false;
  unsigned obj = A(CW)[OBJ];
  return !obj || (A(obj)[B34] & 0x08) ||
         (Tst_cat(obj, 0x1B08) && A(obj)[B26] && A(A(obj)[B26])[BPQ] == 0x27);
}

Vv VV2() {
  AA& w = A(CW);
  if ((w[B41] & 0x01) || (w[B3] & 0x01)) return Vv::VV3;
  if ((w[B50] & B50_REFLX) || (verb_flags() & 0x80)) {
    w[B46] |= 0x01;
  } else if (modal_reflexive_passive()) {
    w[B46] |= 0x01;
  } else if (reflexive_use()) {
    w[B46] |= 0x01;
  } else {
    w[B49] |= 0x10;
  }
  return Vv::DONE;
}

Vv VV3() {
  AA& w = A(CW);
  if (verb_flags() & 0x10) {
    w[B49] |= 0x10;
    return Vv::DONE;
  }
  if ((w[B12] & B12_CVB) && w[PSUBJ]) {
    PSVSUBJ();
    if (w[B49] & 0x10) return Vv::VV6;
  }
  return Vv::VV4;
}

Vv VV4() {
  AA& w = A(CW);
  if (w[SEMAGNT] || (w[B140] == 2 && Tst_cat(CW, 0x0C04))) {
    voice_ser();
    return Vv::DONE;
  }
  return Vv::VV5;
}

// The conditions under which a reflexive passive also gets B45 bit 0x01.
bool reflexive_passive_flag() {
  AA& w = A(CW);
  unsigned subj = w[PSUBJ];
  if (!subj || A(subj)[B24] || A(subj)[B27]) return false;
  if (w[B47] && !(A(w[B47])[B3] & 0x01)) return false;
  if (w[B48] && !(A(w[B48])[B45] & 0x01)) return false;
  if (w[B50] & B50_NEG) return false;
  if (w[B33] && !settled_empty(w[B33])) return false;
  if (w[B18] || w[B19] || w[B21]) return false;
  if (w[B24] > CW) return false;
  unsigned x = w[B33] ? w[B33] : w[B48] ? w[B48] : w[B47] ? w[B47] : CW;
  if (A(x)[B26]) x = A(x)[B26];
  return !In_list(A(x)[POS], {0x70, 0x78, 0x7C, 0x80});
}

Vv VV5() {
  AA& w = A(CW);
  if (any_reading_smc(CW, SMC_ESTAR_PASSIVE)) {
    voice_estar();
  } else if (!(w[B3] & 0x80)) {
    voice_ser();
  } else if ((verb_flags() & 0x20) || (w[B140] == 9 && !(w[B6] & 0x08)) || ((w[B3] & 0x0C) == 0 && w[B140] == 2)) {
    voice_estar();
  } else {
    w[B46] |= 0x01;
    if (reflexive_passive_flag()) w[B45] |= 0x01;
  }
  return Vv::DONE;
}

Vv VV6() {
  AA& w = A(CW);
  if (w[B12] & B12_CVB) {
    unsigned agent = w[SEMAGNT];
    unsigned by = agent ? A(agent)[B28] : 0;
    if (by && word_is(by, "BY")) {
      A(by)[B53] |= 0x80;
      Clr_mn(by);
      A(agent)[B34] |= 0x01;
      A(agent)[B49] |= 0x02;
      w[B42] = 0;
      VERBAGR();
    } else {
      w[B42] = 0x04;
      w[B45] |= 0x01;
    }
  }
  w[B49] |= 0x10;
  return Vv::DONE;
}

STEP_DISPATCH(Vv, VV_STEPS)

const StepProc<Vv> vv_proc = step_proc<Vv>("VERBVOICE", [](Vv l) { return l == Vv::DONE; }, Vv::DONE);

}  // namespace

int VERBVOICE() {
  AA& w = A(CW);
  DM* meaning = nullptr;
  if (w[LXMNG] == LXMNG_ICON || !Setwpdm(&meaning, CW, 0x30) || (w[B46] & 0x19)) return 0;
  DMVERB = meaning;
  run_steps(vv_proc, Vv::VV1);
  return 0;
}

// ---- SUBJNCT ---------------------------------------------------------------

namespace {

#define SJ_STEPS(X) X(SJ1) X(SJ2) X(SJ3) X(SJ4) X(SJ5)
#define SJ_EXITS(X) X(DONE)
STEP_LABELS(Sj, SJ_STEPS, SJ_EXITS)

unsigned clause_boundary = 0;  // the word before the clause of CW (FW - 1 at the sentence start)

void subjunctive() { A(CW)[B41] |= 0x02; }

// One step back from w, through an embedded part's B142 link where set.
unsigned step_back(unsigned w) {
  unsigned j = A(w)[B142];
  if (j && j < w) w = j;
  return w - 1u;
}

Sj SJ1() {
  WalkLimit limit{"clause start"};
  unsigned w = CW;
  for (;;) {
    w = step_back(w);
    if (w < FW || A(w)[B51] == 0xFF || A(w)[B99] || !limit.step()) break;
  }
  clause_boundary = w;
  WA = static_cast<uint8_t>(w + 1u);
  while (WA < CW && A(WA)[POS] == 0x60) ++WA;
  return Sj::SJ2;
}

Sj SJ2() {
  if (A(WA)[B140] != 2) return Sj::SJ3;
  if (clause_boundary < FW) return Sj::DONE;
  unsigned found = clause_boundary;
  WalkLimit limit{"clause start"};
  for (unsigned w = clause_boundary; w >= FW && limit.step();) {
    if (In_list(A(w)[BPQ], {0x48, 0x04, 0x38, 0x4C})) {
      found = w;
      break;
    }
    w = step_back(w);
    if (w < FW || A(w)[B51] == 0xFF) break;
  }
  if (Tst_smc(found, SMC_QUE_SUBJUNCTIVE) || Tst_cat(found, 0x2A80)) subjunctive();
  return Sj::DONE;
}

Sj SJ3() {
  AA& w = A(CW);
  if (w[B140] == 9) {
    subjunctive();
    return Sj::DONE;
  }
  if (w[B140] == 16 && (w[B3] & 0x40)) {
    for (unsigned k = CW + 1u; k <= EOS; ++k)
      if (word_is(k, "WOULD")) {
        subjunctive();
        return Sj::DONE;
      }
  }
  return Sj::SJ4;
}

// The clause's conjunction: the first word of class 0x5C from the clause
// start to CW, which a measure phrase may precede (TEN MINUTES BEFORE YOU
// RESTART).
Sj SJ4() {
  unsigned conj = WA;
  while (conj < CW && A(conj)[POS] != 0x5C) ++conj;
  if (conj >= CW || A(conj)[POS] != 0x5C) return Sj::SJ5;
  if (Tst_smc(conj, SMC_QUE_SUBJUNCTIVE)) subjunctive();
  return Sj::DONE;
}

bool present_or_future_simple(unsigned w) { return (A(w)[B3] & 0xA0) && !(A(w)[B3] & 0x08); }

Sj SJ5() {
  AA& w = A(CW);
  if (w[B140] != 1 || (WA > 0 && A(WA - 1u)[POS] == 0x60)) return Sj::DONE;
  for (unsigned k = WA; k <= CW; ++k) {
    if (A(k)[BPQ] != 0x7C) continue;
    unsigned ante = A(k)[B32];
    if (!ante || !(A(ante)[B43] & 0x09) || (A(ante)[B34] & 0x21) || A(ante)[LINKGVR]) return Sj::DONE;
    if (!present_or_future_simple(CW)) return Sj::DONE;
    unsigned pred = A(ante)[SPRED];
    if (pred && present_or_future_simple(pred)) subjunctive();
    return Sj::DONE;
  }
  return Sj::DONE;
}

STEP_DISPATCH(Sj, SJ_STEPS)

const StepProc<Sj> sj_proc = step_proc<Sj>("SUBJNCT", [](Sj l) { return l == Sj::DONE; }, Sj::DONE);

}  // namespace

int SUBJNCT() {
  AA& w = A(CW);
  if (w[B41] & 0x02) return 0;
  if (w[B50] & B50_POTNT) {
    subjunctive();
    return 0;
  }
  run_steps(sj_proc, Sj::SJ1);
  return 0;
}

// ---- VERBOBJCL -------------------------------------------------------------

namespace {

#define OC_STEPS(X) X(OC1) X(OC2) X(OC3) X(OC4) X(OC5)
#define OC_EXITS(X) X(DONE)
STEP_LABELS(Oc, OC_STEPS, OC_EXITS)

unsigned clitic_object = 0;  // O of the steps
bool object_a_marked = false;
bool direct_object = false;

Oc OC1() {
  AA& w = A(CW);
  clitic_object = w[OBJ];
  direct_object = true;
  if (!clitic_object) return Oc::OC2;
  AA& o = A(clitic_object);
  if (!is_personal_pronoun(clitic_object)) return Oc::OC3;
  if (o[B34] & 0x01) return Oc::DONE;
  object_a_marked = (w[B43] & 0x80) || Tst_smc(CW, SMC_OBJECT_A) || (o[B43] & 0x80) || o[B161] == '<';
  return Oc::OC4;
}

Oc OC2() {
  AA& w = A(CW);
  if ((w[B3] & 0x01) || (w[B41] & 0x01) || (w[B46] & 0x01) || !(w[B6] & B6_ATRAN)) return Oc::OC3;
  WalkLimit limit{"conjuncts"};
  for (unsigned v = w[B48]; v && limit.step(); v = A(v)[B48]) {
    unsigned obj = A(v)[OBJ];
    if (!obj) continue;
    w[B44] = A(obj)[B48] ? 0x82 : A(obj)[B44];
    w[B46] |= 0x02;
    return Oc::DONE;
  }
  return Oc::OC3;
}

Oc OC3() {
  AA& w = A(CW);
  direct_object = false;
  object_a_marked = false;
  clitic_object = w[OBJ2];
  if (clitic_object) return Oc::OC4;
  unsigned p = w[PCOMP];
  if (!p && w[PRDNADJ]) p = A(w[PRDNADJ])[PCOMP];
  if (!p || !word_is(p, "TO") || A(p)[LXMNG] != 0x10 || (A(p)[B53] & 0x02)) return Oc::DONE;
  unsigned o = A(p)[OBJ];
  if (!is_personal_pronoun(o)) return Oc::DONE;
  A(p)[B53] |= 0x80;
  clitic_object = o;
  object_a_marked = true;
  return Oc::OC4;
}

// JOHN GIVES MARY A BOOK: a noun as the second object, before the direct
// one, is the indirect object: it takes A, and LE or LES stands for it
// with the verb (Juan le da a María un libro).
void indirect_noun_object(unsigned o) {
  AA& w = A(CW);
  if (direct_object || !o || A(o)[B29] != CW || !w[OBJ] || o > w[OBJ] || settled_empty(o) ||
      !(A(o)[B12] & 0x80 || A(o)[POS] == 0x10))
    return;
  A(o)[B43] |= 0x80;
  w[B46] |= 0x02;
}

Oc OC4() {
  unsigned o = clitic_object;
  AA& obj = A(o);
  if (!is_personal_pronoun(o) || obj[BPQ] == 0x75 || settled_empty(o) || obj[B47] || obj[B48]) {
    if (!is_personal_pronoun(o)) indirect_noun_object(o);
    return direct_object ? Oc::OC3 : Oc::DONE;
  }
  AA& w = A(CW);
  w[B46] |= 0x02;
  if (direct_object && !object_a_marked) w[B44] = obj[B44];
  if (o >= CW) {
    uint8_t verb = CW;
    OBJASW = object_a_marked ? 1 : 0;
    CW = static_cast<uint8_t>(o);
    SYNPOS70();
    CW = verb;
    OBJASW = 0;
  }
  if (object_a_marked) return Oc::OC5;
  return direct_object ? Oc::OC3 : Oc::DONE;
}

Oc OC5() {
  AA& w = A(CW);
  w[B43] &= static_cast<uint8_t>(~0x80);
  Clr_smc(CW, SMC_OBJECT_A);
  A(clitic_object)[B43] &= static_cast<uint8_t>(~0x80);
  A(clitic_object)[B161] = 0;
  return Oc::DONE;
}

STEP_DISPATCH(Oc, OC_STEPS)

const StepProc<Oc> oc_proc = step_proc<Oc>("VERBOBJCL", [](Oc l) { return l == Oc::DONE; }, Oc::DONE);

}  // namespace

int VERBOBJCL() {
  AA& w = A(CW);
  if (w[LXMNG] == LXMNG_ICON || (w[B46] & 0x01) || (w[B43] & 0x20) || Tst_smc(CW, SMC_OBJECT_DE)) return 0;
  object_a_marked = false;
  run_steps(oc_proc, Oc::OC1);
  return 0;
}

// ---- VERBPHR ---------------------------------------------------------------

namespace {

#define VP_STEPS(X) X(VP1) X(VP2) X(VP3) X(VP4) X(VP5) X(VP6) X(VP7) X(VP8) X(VP9) X(VP10)
#define VP_EXITS(X) X(DONE)
STEP_LABELS(Vp, VP_STEPS, VP_EXITS)

Vp VP1() {
  // A first meaning that the pass marked as left out ("   ") keeps the
  // word's earlier text, as with every handler.
  DM* first = nullptr;
  if (Setwpdm(&first, CW, 0) && first->text && std::strncmp(first->text, "   ", 3) == 0) {
    A(CW)[B53] |= 0x80;
    return Vp::DONE;
  }
  DM* meaning = nullptr;
  if (!Setwpdm(&meaning, CW, 0x30) || (meaning->meaning_code & 0xFF) == 0) return Vp::VP8;
  DMVERB = meaning;
  return Vp::VP2;
}

Vp VP2() {
  uint8_t form = A(CW)[B46];
  if (form & 0x80) {
    SYNPOS44();
    return Vp::DONE;
  }
  if (form & 0x40) {
    prespart();
    return Vp::DONE;
  }
  if (form & 0x20) {
    SYNPOS38();
    return Vp::DONE;
  }
  return Vp::VP3;
}

Vp VP3() {
  AA& w = A(CW);
  if (w[PSUBJ]) {
    WA = w[PSUBJ];
    VERBAGR();
  } else if ((w[B50] & B50_IMPRT) && !(w[B42] & 0x10)) {
    if (w[POS] == 0x08) {
      w[B42] = 0x20;
    } else if (synthesis_switch == '1') {
      w[B41] = 0x82;
      w[B42] = 0x20;
    } else {
      w[B46] |= 0x80;
      SYNPOS44();
      return Vp::DONE;
    }
  } else if (w[B42] == 0) {
    AA& zero = word_zero();
    if (zero[B50] & 0x01) {
      w[B44] = zero[B36];
      w[B42] = (zero[B36] & 0x02) ? 0x04 : 0x20;
    } else if (w[B2] & 0x20) {
      w[B44] = 0x81;
      w[B42] = 0x20;
    } else {
      w[B44] = 0x82;
      w[B42] = 0x04;
    }
  }
  return Vp::VP4;
}

Vp VP4() {
  VERBVOICE();
  return Vp::VP5;
}

// A question word before the subject s of the question verb CW (WHEN DOES
// SHE SLEEP, WHAT DOES THE MAN BUY): the verb then goes before its subject
// in Spanish (Cuándo duerme ella, Qué compra el hombre).
bool question_word_before(unsigned s) {
  if (!(A(CW)[B50] & B50_QUEST) || !s || A(EOS)[BPQ] != 0xCF) return false;
  for (unsigned q = FW; q < s && q < CW; ++q) {
    const AA& r = A(q);
    if (r[BPQ] == 0x7C || r[BPQ] == 0x33 || word_is(q, "WHAT") || word_is(q, "WHICH") || word_is(q, "HOW") ||
        (r[POS] == 0x5C && word_begins(q, "WH")))
      return true;
  }
  return false;
}

Vp VP5() {
  AA& w = A(CW);
  if (question_word_before(w[PSUBJ])) w[B45] |= B45_PRED_FIRST;
  if (w[B140] < 19 && (w[B6] & B6_AINT) && !(w[B46] & 0x08) && w[POS] != 0x08 && !w[B21] && !w[B96] && !w[B24] &&
      !w[B47] && !w[B48] && !(w[POS] == 0x40 && w[B33])) {
    unsigned subj = w[PSUBJ];
    if (!(subj && In_list(A(subj)[BPQ], {0x70, 0x78, 0x7C}))) w[B45] |= 0x01;
  }
  return Vp::VP6;
}

Vp VP6() {
  SUBJNCT();
  return Vp::VP7;
}

// The perfect test of the tense rules.
void perfect_test() {
  AA& w = A(CW);
  if (w[B3] & B3_PRFCT) w[B41] |= 0x04;
  if (w[B3] & B3_PROG) w[B46] |= 0x04;
}

void progressive_with(uint8_t tense) {
  AA& w = A(CW);
  w[B41] |= tense;
  if (w[B3] & B3_PROG) w[B46] |= 0x04;
}

void indicative_tense() {
  AA& w = A(CW);
  if (w[B50] & B50_CONDL) {
    w[B41] |= 0x08;
    perfect_test();
  } else if (w[B3] & B3_PR) {
    w[B41] |= 0x80;
    perfect_test();
  } else if (w[B3] & B3_FUT) {
    if (w[B140] == 16) {
      w[B41] |= 0x80;
    } else {
      w[B41] |= 0x10;
      if (w[B3] & B3_PRFCT) progressive_with(0x04);
    }
  } else if (w[B3] & B3_PRFCT) {
    progressive_with(0x44);
  } else if ((w[B3] & B3_PROG) || ((w[B7] & B7_LINK) && !word_begins(CW, "G")) || w[POS] == 0x54 ||
             Tst_cat(CW, 0x0840)) {
    w[B41] |= 0x40;
  } else {
    w[B41] |= 0x20;
  }
}

void subjunctive_tense() {
  AA& w = A(CW);
  if ((w[B3] & 0xA0) == 0) {
    if ((w[B3] & 0x48) == 0x48) {
      progressive_with(0x44);
      return;
    }
    if (w[POS] != 0x48) {
      w[B41] |= 0x40;
      return;
    }
    unsigned pred = w[SPRED];
    if (pred && (A(pred)[B3] & B3_PA)) {
      w[B41] |= 0x40;
      return;
    }
  }
  w[B41] |= 0x80;
  perfect_test();
}

Vp VP7() {
  AA& w = A(CW);
  if (w[B41] > 3) {
    // a tense was set earlier
  } else if (!(w[B41] & 0x02)) {
    indicative_tense();
  } else {
    subjunctive_tense();
  }
  VERBOBJCL();
  return Vp::VP8;
}

Vp VP8() {
  VERBSYN();
  return Vp::VP9;
}

Vp VP9() {
  WC = CW;
  OBJART();
  return Vp::VP10;
}

Vp VP10() {
  AA& w = A(CW);
  WP = CW;
  WalkLimit limit{"coordinated verbs"};
  while (limit.step()) {
    unsigned next = A(WP)[B47];
    if (!next || A(next)[B3] != w[B3]) break;
    AA& n = A(next);
    n[B44] = w[B44];
    n[B42] = w[B42];
    if (!(w[B41] & 0x01) || (w[B50] & B50_NEG)) break;
    n[B46] |= 0x20;  // printed as a bare participle
    n[B49] |= 0x10;
    n[B42] = 0;
    n[B41] = 0;
    WP = static_cast<uint8_t>(next);
  }
  return Vp::DONE;
}

STEP_DISPATCH(Vp, VP_STEPS)

const StepProc<Vp> vp_proc = step_proc<Vp>("VERBPHR", [](Vp l) { return l == Vp::DONE; }, Vp::DONE);

}  // namespace

int VERBPHR() {
  run_steps(vp_proc, Vp::VP1);
  return 0;
}
