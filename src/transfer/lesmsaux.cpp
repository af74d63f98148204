// LESMSAUX (routine 57, chosen by the class cascade for a subordinating
// conjunction, POS 0x5C): an English clause after a conjunction may lack
// its verb (IF NECESSARY, WHEN FINISHED, WHILE WORKING). Before an
// adjective the routine writes the form of SER or ESTAR into the
// adjective's before-text; on a participle or an -ING form it sets the
// finite verb-form requests (tense, person, mood, the passive auxiliary).
// No decision routine.
#include "dictionary/sget.h"
#include "globals.h"
#include "steps.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned SMC_ESTAR = 0x0808, SMC_SUBJUNCTIVE = 0x0110;

#define MS_STEPS(X) X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S7) X(S8)
#define MS_EXITS(X) X(DONE)
STEP_LABELS(Ms, MS_STEPS, MS_EXITS)

// The traces number the steps (1, 2 ...), so their names are written out.
const char* ms_name(Ms l) {
  static const char* const names[] = {"1", "2", "3", "4", "5", "6", "7", "8", "done"};
  return names[static_cast<int>(l)];
}

Ms S1() { return A(CW)[POS] == 0x5C ? Ms::S2 : Ms::DONE; }

// The first word after the conjunction that is not an adverb.
Ms S2() {
  WP = static_cast<uint8_t>(CW + 1);
  while (lex_in_sentence(WP) && A(WP)[POS] == 0x30) WP = static_cast<uint8_t>(WP + 1);
  switch (lex_pos(WP)) {
    case 0x20: return Ms::S3;
    case 0x38: return Ms::S4;
    case 0x4C: return Ms::S5;
    default: return Ms::DONE;
  }
}

// An adjective: the form of SER or ESTAR before it, in the number of the
// noun it describes.
Ms S3() {
  if (lex_link(WP, LMOD)) return Ms::DONE;
  TC = 0;
  if (lex_take(WA, WP, SEMHDN)) TC = A(WA)[B44];
  bool plural = TC & B44_PLURAL;
  bool estar = Tst_smc(WP, SMC_ESTAR), subjunctive = Tst_smc(CW, SMC_SUBJUNCTIVE);
  const char* text = estar ? (subjunctive ? (plural ? "ESTE'N" : "ESTE'") : (plural ? "ESTA'N" : "ESTA'"))
                           : (subjunctive ? (plural ? "SEAN" : "SEA") : (plural ? "SON" : "ES"));
  lex_join_before(WP, text, 0);
  return Ms::DONE;
}

// A past participle: passive, with SER when an agent follows, else ESTAR.
Ms S4() {
  if (lex_link(WP, LMOD)) return Ms::DONE;
  A(WP)[B41] |= 0x01;
  A(WP)[B46] |= lex_link(WP, SEMAGNT) ? 0x08 : 0x10;
  return Ms::S6;
}

Ms S5() {
  if (lex_link(WP, LMOD) || lex_link(WP, GGV) || (A(WP)[B34] & B34_CLSBJ)) return Ms::DONE;
  return Ms::S6;
}

// Person and number from the word the form agrees with.
Ms S6() {
  if (lex_take(WA, WP, RMOD) || lex_take(WA, WP, SEMHDN) || lex_take(WA, WP, PSUBJ))
    A(WP)[B44] = A(WA)[B44];
  else
    A(WP)[B44] = 0x81;
  A(WP)[B42] = (A(WP)[B44] & B44_SINGULAR) ? 0x20 : 0x04;
  return Ms::S7;
}

// The tense follows the clause's predicate: a past WH clause is imperfect,
// another past one preterite, anything else present.
Ms S7() {
  if (lex_take(WC, WP, SPRED) && (A(WC)[B3] & B3_PA))
    A(WP)[B41] |= lex_text_begins(CW, "WH") ? 0x40 : 0x20;
  else
    A(WP)[B41] |= 0x80;
  return Ms::S8;
}

Ms S8() {
  if (Tst_smc(CW, SMC_SUBJUNCTIVE)) A(WP)[B41] |= 0x02;
  return Ms::DONE;
}

STEP_DISPATCH(Ms, MS_STEPS)

const StepProc<Ms> lesmsaux_proc{"LESMSAUX", run_step, [](Ms l) { return l == Ms::DONE; }, Ms::DONE,
                                 ms_name};

}  // namespace

int LESMSAUX() {
  run_steps(lesmsaux_proc, Ms::S1);
  return 0;
}
