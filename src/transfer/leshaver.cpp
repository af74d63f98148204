// LESHAVER (routine 39) with its decision routine LEXHAVER: HAVE as a full
// verb. LEXHAVER tells ownership (TENER), an object with an infinitive of
// its own (TENER ... QUE + infinitive), the causative (have the car
// repaired, have him come: HACER), eating (COMER) and a few object classes,
// and on the way repairs the links between HAVE, its object, a second
// object, a participle, an infinitive and a FOR phrase; a participle of the
// causative becomes an infinitive. LESHAVER writes the verb, the QUE before
// such infinitives, moves the infinitive group of a causative right after
// HACER, or has the clause builder make a QUE clause of it.
//
// LEXHAVER is a labelled procedure: steps S1 to S8 and the shared pieces R
// (relink), E (the ending), C2 and C3 (cancelling an object's infinitive)
// and CONVERT (the causative conversion).
#include "dictionary/sget.h"
#include "globals.h"
#include "rules/rmve.h"
#include "steps.h"
#include "transfer/eslextbl.h"
#include "transfer/lesnwcls.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_ABSORB = 0x0410, CAT_DEV = 0x0502, CAT_COMPLM = 0x1110, CAT_DIS = 0x1204;
inline constexpr unsigned CAT_PHYPGS = 0x1704, CAT_1B08 = 0x1B08, CAT_IMPLM = 0x3680, CAT_KIN = 0x3901;
inline constexpr unsigned CAT_BADQAL = 0x3A80, CAT_ERROR = 0x3B10, CAT_FPROD = 0x4001;
inline constexpr uint8_t POS_PARTICIPLE = 0x38, POS_INFINITIVE = 0x48, POS_INF_MARKER = 0xA8;
inline constexpr uint32_t VERB_TENER = 0xC0000086, VERB_HACER = 0xC0000088;

#define HV_STEPS(X) X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S7) X(S8) X(R) X(E) X(C2) X(C3) X(CONVERT)
#define HV_EXITS(X) X(DONE)
STEP_LABELS(Hv, HV_STEPS, HV_EXITS)

bool human(uint8_t w) { return lex_get(w, B11) & (B11_HU | B11_AMB); }
bool living(uint8_t w) { return lex_get(w, B11) & (B11_HU | B11_AN | B11_AMB); }
bool personal_pronoun(uint8_t w) {
  uint8_t p = lex_pos(w);
  return p == 0x70 || p == 0x74 || p == 0x78;
}

// The infinitive marker TO nearest before v, searched back down to the
// larger of FW and low; 0 when there is none.
uint8_t marker_before(unsigned v, unsigned low) {
  unsigned floor = low > FW ? low : FW;
  for (unsigned w = v; w > floor;) {
    --w;
    if (lex_pos(w) == POS_INF_MARKER) return static_cast<uint8_t>(w);
  }
  return 0;
}

Hv value(uint8_t v) {
  A(CW)[LXMNG] = v;
  return Hv::DONE;
}

// A pointer that names a word of the sentence.
bool named(uint8_t w) { return lex_in_sentence(w); }

// Relink R: WA is WP's right modifier, its semantic object, and WC is WA's
// agent.
Hv R() {
  if (!named(WA) || !named(WP) || !named(WC)) return value(1);
  A(WA)[B17] = WP;
  A(WP)[B27] = WA;
  trace_word(WA, "LEXHAVER SETS 1727");
  A(WP)[SEMGVR] = WA;
  A(WA)[SEMOBJ] = WP;
  trace_word(WA, "LEXHAVER SETS 102/103");
  A(WA)[SEMAGNT] = WC;
  A(WC)[SEMPRED] = WA;
  trace_word(WA, "LEXHAVER SETS 116/117");
  return value(1);
}

// The ending E: the 2131 pair of HAVE is cancelled and the infinitive WA
// becomes the right modifier of WP.
Hv E() {
  A(CW)[INF] = 0;
  if (!named(WA)) return Hv::DONE;
  A(WA)[INFGV] = 0;
  if (!named(WP)) return Hv::DONE;
  A(WA)[B17] = WP;
  A(WP)[B27] = WA;
  return Hv::DONE;
}

// C2: the object WP loses its own infinitive WA, which takes WP as its
// semantic object.
Hv C2() {
  trace_word(WP, "LEXHAVER CANCELS 2131");
  A(WP)[INF] = 0;
  A(WP)[B6] &= static_cast<uint8_t>(~B6_GI);
  trace_word(WP, "LEXHAVER SETS OFF GI");
  if (!lex_link(WA, SEMOBJ)) {
    A(WA)[SEMOBJ] = WP;
    A(WP)[SEMGVR] = WA;
  }
  return Hv::C3;
}

Hv C3() {
  A(CW)[LXMNG] = 2;
  A(CW)[B6] &= static_cast<uint8_t>(~B6_GOI);
  if (uint8_t s = lex_link(CW, PSUBJ)) {
    A(WA)[SEMAGNT] = s;
    A(s)[SEMPRED] = WA;
    trace_word(WA, "LEXHAVER SETS 116/117");
  }
  return Hv::E;
}

// Step 1: no infinitive; HAVE + object + FOR + a human.
Hv S1() {
  if (lex_link(CW, INF)) return Hv::S2;
  if (!lex_take(WP, CW, OBJ)) return Hv::S3;
  uint8_t prep = lex_link(WP, PCOMP);
  if (!prep || !lex_text_is(prep, "FOR")) return Hv::S3;
  WC = prep;
  if (!lex_take(WC, WC, OBJ)) return Hv::S3;
  if (!lex_take(WA, WC, MODR)) return Hv::S3;
  if (!human(WC)) return Hv::S3;
  A(WA)[B17] = 0;
  A(WC)[B27] = 0;
  trace_word(WA, "LEXHAVER CNCLS 1727 BTWN THIS WD AND OBJ OF ''FOR''");
  return Hv::R;
}

// Step 2: HAVE with an infinitive.
Hv S2() {
  WA = A(CW)[INF];
  uint8_t pos = lex_pos(WA);
  if (pos != 0x44 && pos != POS_INFINITIVE && pos != 0x54) return Hv::S3;
  if (!lex_take(WP, CW, SEMOBJ)) return Hv::DONE;
  if (WA < CW) return value(1);
  if (uint8_t t = marker_before(WA, CW)) {
    if (A(t)[BPQ] == 0x6A) return value(1);
    if (human(WP)) {
      A(CW)[LXMNG] = 1;
      A(WA)[SEMAGNT] = WP;
      A(WP)[SEMPRED] = WA;
      trace_word(WA, "LEXHAVER SETS 1727 + 116/117 AND CANCELS 2131");
      return Hv::E;
    }
    if (!lex_link(WA, OBJ)) {
      uint8_t prep = lex_link(WP, PCOMP);
      uint8_t obj = lex_link(prep, OBJ);
      if (prep && lex_text_is(prep, "FOR") && prep <= WA && obj && human(obj)) {
        A(CW)[INF] = 0;
        A(WA)[INFGV] = 0;
        WC = obj;
        return Hv::R;
      }
      if (!lex_link(WA, SEMOBJ)) {
        A(WA)[SEMOBJ] = WP;
        A(WP)[SEMGVR] = WA;
        trace_word(WA, "LEXHAVER SETS 102/103");
      }
      if (!Tst_cat(WA, CAT_ABSORB) && (Tst_cat(WA, CAT_COMPLM) || Tst_cat(WA, CAT_IMPLM) || Tst_cat(WA, CAT_PHYPGS)))
        return Hv::C3;
    }
    A(CW)[LXMNG] = 1;
    return Hv::E;
  }
  uint8_t o = lex_link(CW, OBJ);
  if (!o || lex_pos(o) != 0x70) {
    A(CW)[LXMNG] = 4;
    A(CW)[B6] |= B6_GOI;
    return Hv::DONE;
  }
  return value(1);
}

// Step 3: the agent of HAVE.
Hv S3() {
  if (A(CW)[B50] & B50_IMPRT) return Hv::S4;
  if (!lex_take(WP, CW, SEMAGNT) || (A(WP)[B11] & B11_HU) || personal_pronoun(WP)) return Hv::S4;
  if (A(WP)[SPRED] == CW) return value(1);
  return Hv::S7;
}

// Step 4: an object with a participle, or a second object.
Hv S4() {
  if (!lex_take(WP, CW, OBJ)) return Hv::S7;
  if (lex_take(WA, WP, MODR)) return lex_pos(WA) == POS_PARTICIPLE ? Hv::S5 : Hv::S7;
  if (!lex_take(WA, CW, OBJ2)) return Hv::S7;
  return lex_pos(WA) == POS_PARTICIPLE ? Hv::S5 : Hv::S6;
}

// Step 5: the participle WA with the object WP.
Hv S5() {
  AA& w = A(CW);
  bool imperative = w[B50] & B50_IMPRT;
  if (!imperative) {
    if (lex_link(WA, OBJ2)) return Hv::S7;
    uint8_t wp_pos = lex_pos(WP);
    uint8_t m = lex_link(WP, MODL);
    uint8_t after = lex_pos(WA + 1);
    uint8_t by = lex_link(WA, OBJ);
    if (wp_pos != 0x74 && wp_pos != 0x78 && (!m || A(m)[BPQ] != 0x27) && after != 0x60 && after != 0xCC &&
        !(w[B3] & (B3_PA | B3_FUT)) && by && !lex_text_is(by, "BY"))
      return Hv::S7;
  }
  if (lex_link(WA, SEMAGNT) || !(imperative || (w[B3] & B3_FUT))) return Hv::CONVERT;
  return Hv::S6;
}

// The participle WA is no longer WP's right modifier; its byte back (B31
// or B29) names HAVE.
void unlink_from_object(unsigned back) {
  A(WA)[B17] = 0;
  A(WP)[B27] = 0;
  A(WA)[back] = static_cast<uint8_t>(CW);
}

// Links each further conjunct of the participle WA (its B48 chain, and the
// participles of the object's own conjuncts) to HAVE through byte back,
// changing each one's part of speech to the infinitive first when convert
// is set. The first WA is linked already.
void link_conjuncts(unsigned back, bool convert) {
  WalkLimit limit{"LEXHAVER conjunct walk"};
  while (limit.step()) {
    if (convert) {
      A(WA)[POS] = POS_INFINITIVE;
      trace_word(WA, "LEXHAVER CHANGES POS TO 48");
    }
    if (!lex_link(WA, B48)) {
      while (uint8_t next = lex_link(WP, B48)) {
        if (!limit.step()) return;
        WP = next;
        if (!lex_take(WA, WP, MODR)) return;
        unlink_from_object(back);
      }
      if (!lex_link(WA, B48)) return;
    }
    WA = A(WA)[B48];
    unlink_from_object(back);
  }
}

// The causative conversion: the participle becomes HAVE's infinitive.
Hv CONVERT() {
  AA& w = A(CW);
  A(WA)[B17] = 0;
  A(WP)[B27] = 0;
  w[OBJ2] = 0;
  A(WA)[B29] = 0;
  w[INF] = WA;
  A(WA)[INFGV] = static_cast<uint8_t>(CW);
  trace_word(CW, "LEXHAVER SETS 2131");
  link_conjuncts(INFGV, true);
  w[LXMNG] = 4;
  w[B6] |= B6_GOI;
  return Hv::DONE;
}

// Step 6: a second object.
Hv S6() {
  AA& w = A(CW);
  w[LXMNG] = 7;
  if (lex_pos(WA) == POS_PARTICIPLE) {
    A(WA)[SEMAGNT] = w[SEMAGNT];
    trace_word(WA, "LEXHAVER SETS B117 TO BE SAME AS B117 OF HAVE");
  }
  if (lex_link(WA, B29)) return Hv::DONE;
  A(WA)[B17] = 0;
  A(WP)[B27] = 0;
  w[OBJ2] = WA;
  A(WA)[B29] = static_cast<uint8_t>(CW);
  link_conjuncts(B29, false);
  return Hv::DONE;
}

// Step 7: an object with an infinitive of its own.
Hv S7() {
  if (!lex_take(WP, CW, OBJ) || !lex_take(WA, WP, INF)) return Hv::S8;
  uint8_t agent = lex_link(CW, SEMAGNT);
  if (!agent || !living(agent) || lex_link(WA, OBJ)) return value(1);
  if (lex_text_is(WP, "SOMETHING")) return Hv::C2;
  if (!(A(WA)[B6] & B6_ATRAN)) return value(1);
  uint8_t prep = lex_link(WP, PCOMP);
  if (prep && lex_text_is(prep, "FOR")) {
    A(WP)[INF] = 0;
    A(WA)[INFGV] = 0;
    WC = prep;
    return Hv::R;
  }
  return Hv::C2;
}

// Step 8: the class of the object.
Hv S8() {
  if (!lex_take(WP, CW, SEMOBJ)) return value(1);
  if (Tst_cat(WP, CAT_DIS)) return value(3);
  bool device = Tst_cat(WP, CAT_DEV) || Tst_cat(WP, CAT_1B08);
  if (!device) {
    if (Tst_cat(WP, CAT_KIN)) return value(6);
    if (Tst_cat(WP, CAT_FPROD) && !(A(CW)[B3] & B3_PR)) return value(5);
  } else if (lex_link(WP, MODL)) {
    uint8_t m = lex_link(WP, SEMMOD);
    if (m && (Tst_cat(m, CAT_BADQAL) || Tst_cat(m, CAT_ERROR) || lex_text_is(m, "BROKEN"))) return value(3);
  }
  return value(1);
}

STEP_DISPATCH(Hv, HV_STEPS)

const auto hv_proc = step_proc<Hv>("LEXHAVER", [](Hv l) { return l == Hv::DONE; }, Hv::DONE);

// TENER; an object without a determiner of its own takes no article.
void tener() {
  Set_dm(CW, VERB_TENER, "TENER");
  lex_object_no_article(CW);
}

// Value 2: each infinitive of the object (chain) gets QUE before it from its
// infinitive marker and is asked for the infinitive form.
void que_before_infinitives() {
  WalkLimit objects{"LESHAVER objects"};
  for (uint8_t o = lex_link(CW, OBJ); o && objects.step(); o = lex_link(o, B48)) {
    if (!lex_link(o, MODR)) return;
    WalkLimit verbs{"LESHAVER infinitives"};
    for (uint8_t v = lex_link(o, MODR); v && verbs.step(); v = lex_link(v, B48)) {
      uint8_t t = marker_before(v, o);
      if (!t) return;
      Set_mn(t, "QUE");
      A(v)[B46] |= 0x80;
    }
  }
}

void causative() {
  AA& w = A(CW);
  if ((w[B12] & B12_CVB) && (w[B3] & B3_PA) && !(w[B3] & (B3_PROG | B3_PRFCT))) w[B41] |= 0x20;
  if (!lex_take(WP, CW, INF)) return;
  uint8_t agent = lex_link(WP, SEMAGNT);
  if (A(WP)[BPQ] != 0x48 && !(agent && living(agent))) {
    Set_dm(CW, VERB_HACER, "HACER");
    if (!named(WA)) return;
    A(WA)[B46] |= 0x80;
    A(WA)[B49] |= 0x10;
    uint8_t first = WA;
    WalkLimit limit{"LESHAVER first conjunct"};
    for (uint8_t n = lex_link(first, B48); n && n != first && limit.step(); n = lex_link(first, B48)) first = n;
    RGA = WA;
    IPA = static_cast<uint8_t>(CW + 1);
    LGA = first;
    RMVE();
    return;
  }
  if (!lex_take(WA, CW, OBJ)) return;
  Set_smc(CW, 0x0110);
  lesnwcls();
  trace_word(CW, "LESHAVER SETS UP ''THAT'' CLAUSE");
  Set_dm(CW, VERB_HACER, "HACER");
}

}  // namespace

int LEXHAVER() {
  run_steps(hv_proc, Hv::S1);
  return 0;
}

int LESHAVER() {
  uint8_t v = lex_decide(LEXHAVER, true);
  if (v == 0) return 0;
  switch (v) {
    case 1:
    case 3:
    case 6:
    case 7:
      tener();
      return 0;
    case 2:
      if (lex_link(CW, OBJ)) que_before_infinitives();
      tener();
      return 0;
    case 4:
      causative();
      return 0;
    case 5:
      Set_dm(CW, 0xC0000002, "COM");
      return 0;
    default:
      return 0;
  }
}
