// LESWHENR (routine 93, WHEN) with its decision routine LEXWHENR: WHEN is
// a question adverb (CUA'NDO), a time conjunction (CUANDO), a relative after
// a time noun (EN QUE) or, before an -ING form, AL with the infinitive. For
// the conjunction the decision also records how the tense of the WHEN
// clause stands to that of the main clause (6 to 9). Except for AL the
// routine asks for the class cascade after its run, so that the
// conjunction routine supplies a missing verb.
#include "dictionary/sget.h"
#include "globals.h"
#include "steps.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t LXNUM_RERUN = 0x80;
inline constexpr uint8_t B34_WH_OBJECT = 0x08;  // WHEN governed, or linked to a verb
inline constexpr unsigned CAT_TIMEL = 0x0C40, CAT_DUR = 0x0640, CAT_ORALEX = 0x2910;

bool main_clause(unsigned w) { return (A(w)[B140] & 0xF0) == 0xF0; }

void set_value(uint8_t v) { A(CW)[LXMNG] = v; }

// ---- block A: WHEN as an adverb ---------------------------------------------

void adverb() {
  AA& w = A(CW);
  if (lex_take(WP, CW, B28)) {
    if (A(WP)[POS] == 0x50) {
      set_value(19);
    } else {
      set_value(4);
      w[B34] |= B34_WH_OBJECT;
    }
    return;
  }
  if (!(w[B50] & B50_QUEST) || !main_clause(CW) || !lex_take(WP, CW, SPRED)) return;
  uint8_t b3 = A(WP)[B3];
  if (b3 & (B3_PA | B3_FUT))
    set_value(17);
  else if ((b3 & 0x84) == 0x84)
    set_value(18);
  else if (lex_take(WA, WP, PSUBJ))
    set_value(word_is(WA, "ONE") || lex_link(WP, PRDNADJ) ? 18 : 17);
  else
    set_value(17);
}

// ---- block B: WHEN of any other class, step by step --------------------------

#define WB_STEPS(X) X(B1) X(B2) X(B3) X(B4) X(B5) X(B6) X(B7) X(B8) X(B9)
#define WB_EXITS(X) X(DONE)
STEP_LABELS(Wb, WB_STEPS, WB_EXITS)

Wb step_B1() {
  if (!lex_link(CW, B28)) return Wb::B2;
  set_value(4);
  A(CW)[B34] |= B34_WH_OBJECT;
  return Wb::DONE;
}

// The candidate antecedent: from the first conjunct of WHEN.
Wb step_B2() {
  WA = CW;
  WalkLimit limit{"LEXWHENR conjuncts"};
  for (uint8_t e = lex_link(WA, B48); e && e != WA && limit.step(); e = lex_link(WA, B48)) WA = e;
  if (uint8_t v = lex_link(WA, VERBADV); v && v <= WA) WA = v;
  return Wb::B3;
}

Wb step_B3() {
  if (A(CW)[B51] == 0xF0) return Wb::B4;
  WA = static_cast<uint8_t>(WA - 1);
  return (A(WA)[B51] & 0xF0) == 0xF0 ? Wb::B4 : Wb::B5;
}

// What follows WHEN: an -ING form, a participle or an adjective.
Wb step_B4() {
  WP = static_cast<uint8_t>(CW + 1);
  for (; lex_in_sentence(WP); WP = static_cast<uint8_t>(WP + 1)) {
    uint8_t pos = A(WP)[POS];
    bool folded = A(WP)[B50] & B50_FOLDED;
    if (pos == 0x30 || pos == 0x68 || ((pos == 0x84 || pos == 0x8C) && folded)) continue;
    break;
  }
  if (!lex_in_sentence(WP) || lex_link(WP, LMOD)) return Wb::B5;
  AA& p = A(WP);
  if (p[POS] == 0x4C || p[POS] == 0x84 || p[POS] == 0x8C) {
    if (lex_link(WP, GGV) || (p[B34] & B34_CLSBJ)) return Wb::B5;
    set_value(1);
    return Wb::DONE;
  }
  if (p[POS] != 0x38 && p[POS] != 0x20) return Wb::B5;
  set_value(p[POS] == 0x38 ? 2 : 5);
  if (!p[SEMHDN]) {
    p[SEMHDN] = p[PSUBJ];
    trace_word(WP, "LEXWHENR SETS B114");
  }
  return Wb::DONE;
}

Wb step_B5() { return word_is(CW, "WHILE") ? Wb::DONE : Wb::B6; }

// A time word before WHEN is its antecedent.
Wb step_B6() {
  if (!lex_in_sentence(WA)) return Wb::B7;
  AA& a = A(WA);
  if (a[BPQ] == 0xA2 || (a[B132] & 0x80) || Tst_cat(WA, CAT_TIMEL) || Tst_cat(WA, CAT_DUR) ||
      word_begins(WA, "TIME")) {
    set_value(3);
    A(CW)[B32] = WA;
    a[ANTEC] = CW;
    return Wb::DONE;
  }
  return Wb::B7;
}

Wb step_B7() {
  if (!lex_link(CW, LINKGVR)) return Wb::B8;
  set_value(10);
  A(CW)[B34] |= B34_WH_OBJECT;
  return Wb::DONE;
}

// The main clause: back over the clauses before WHEN, else forward over
// those after it. WC := its word.
Wb step_B8() {
  WalkLimit back{"LEXWHENR main clause back"};
  for (uint8_t stop = lex_clause_back(CW); stop > FW && back.step(); stop = lex_clause_back(stop))
    if (main_clause(stop)) {
      WC = stop;
      return Wb::B9;
    }
  WalkLimit forward{"LEXWHENR main clause forward"};
  for (unsigned from = CW; forward.step();) {
    unsigned w = lex_clause_forward(from) + 1u;
    if (w >= EOS) return Wb::DONE;
    if (main_clause(w)) {
      WC = static_cast<uint8_t>(w);
      return Wb::B9;
    }
    from = w;
  }
  return Wb::DONE;
}

// The tenses of the two clauses.
Wb step_B9() {
  if (!lex_take(WP, WC, SPRED) || !lex_take(WA, CW, SPRED)) return Wb::DONE;
  uint8_t when = A(WA)[B3], main = A(WP)[B3];
  if (when & B3_PR)
    set_value(main & B3_FUT ? 7 : 8);
  else if (when & B3_PA)
    set_value((main & 0x48) == 0x48 ? 9 : 6);
  return Wb::DONE;
}

// The steps are step_B1 ... step_B9, since B1 ... B9 name the bytes of a
// word's entry, so the dispatch is written out.
Wb wb_step(Wb l) {
  switch (l) {
    case Wb::B1: return step_B1();
    case Wb::B2: return step_B2();
    case Wb::B3: return step_B3();
    case Wb::B4: return step_B4();
    case Wb::B5: return step_B5();
    case Wb::B6: return step_B6();
    case Wb::B7: return step_B7();
    case Wb::B8: return step_B8();
    case Wb::B9: return step_B9();
    case Wb::DONE: break;
  }
  return Wb::DONE;
}

const StepProc<Wb> lexwhenr_proc{"LEXWHENR", wb_step, [](Wb l) { return l == Wb::DONE; }, Wb::DONE,
                                 label_name};

bool knowing_governor(unsigned g) {
  return g && (Tst_cat(g, CAT_ORALEX) || word_begins(g, "KNOW") || word_begins(g, "KNEW"));
}

}  // namespace

int LEXWHENR() {
  if (A(CW)[POS] == 0x30)
    adverb();
  else
    run_steps(lexwhenr_proc, Wb::B1);
  return 0;
}

int LESWHENR() {
  LEXWHENR();
  AA& w = A(CW);
  w[LXNUM] |= LXNUM_RERUN;
  switch (w[LXMNG]) {
    case 1:
      Set_mn(CW, "AL");
      w[LXNUM] &= static_cast<uint8_t>(~LXNUM_RERUN);
      lex_mark_conjuncts(WP, B46, 0x80, FW);
      break;
    case 3:
      Set_mn(CW, "EN QUE");
      break;
    case 4:
      Set_mn(CW, knowing_governor(lex_link(CW, B28)) ? "CUA'NDO" : "CUANDO");
      break;
    case 5: case 6: case 7: case 8: case 9: case 10:
      Set_mn(CW, "CUANDO");
      break;
    case 17: case 18: case 19:
      Set_mn(CW, "CUA'NDO");
      break;
    default:
      break;
  }
  return 0;
}
