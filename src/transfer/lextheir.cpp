// LEXTHEIR (routine 4, THEIR): an English routine that finds the noun THEIR
// stands for (a plural or coordinated word near the noun it qualifies, the
// subject, an earlier THEIR, or the nearest earlier noun) and links it
// through B32. Without a candidate LXMNG tells whether the word the
// previous sentence chose (word zero's B46) was human or animate (2) or not
// (3). It writes no Spanish.
#include "dictionary/sget.h"
#include "globals.h"
#include "steps.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t B40_COORDINATION = 0x80;
inline constexpr uint8_t B46_ANIMATE = 0x10;  // on word zero

#define TH_STEPS(X) X(T1) X(T2) X(T3) X(T4) X(T5) X(T6) X(T7)
#define TH_EXITS(X) X(DONE)
STEP_LABELS(Th, TH_STEPS, TH_EXITS)

// The traces number the steps (1, 2 ...), so their names are written out.
const char* th_name(Th l) {
  static const char* const names[] = {"1", "2", "3", "4", "5", "6", "7", "done"};
  return names[static_cast<int>(l)];
}

bool plural(unsigned w) { return lex_get(w, B44) & B44_PLURAL; }

Th found(unsigned w) {
  A(CW)[B32] = static_cast<uint8_t>(w);
  return Th::DONE;
}

Th T1() { return lex_take(WP, CW, LMOD) ? Th::T2 : Th::DONE; }

// A conjunct before the noun.
Th T2() {
  uint8_t c = lex_link(WP, B48);
  if (!c || c > CW) return Th::T3;
  WA = c;
  if (plural(WA)) return found(WA);
  if (uint8_t e = lex_link(WA, B48)) return found(e);
  if (uint8_t p = lex_link(WA, PCOMP); p && word_is(p, "OF"))
    if (uint8_t o = lex_link(p, OBJ); o && plural(o)) return found(o);
  if (uint8_t m = lex_link(WA, MODL))
    for (unsigned w = m + 1u; w <= EOS && w <= WA; ++w)
      if (A(w)[B40] & B40_COORDINATION) return found(WA);
  return Th::T3;
}

// The noun's governor.
Th T3() {
  if (!lex_take(WC, WP, B28)) return Th::T4;
  if (A(WC)[POS] != 0x50) {
    lex_take(WC, WC, INFGV);
    if (!(A(WC)[B12] & B12_CVB)) return Th::T5;
    if (!lex_take(WA, WC, PSUBJ) && !lex_take(WA, WC, OBJ)) return Th::T6;
    if (plural(WA) || lex_link(WA, B47)) return found(WA);
    return Th::T6;
  }
  if (!lex_take(WA, WC, PGV)) return Th::T4;
  if (A(WA)[SEMAGNT] == WP) return Th::T5;
  if (lex_take(WA, WA, SEMOBJ)) {
    if (plural(WA)) return found(WA);
    if (uint8_t e = lex_link(WA, B48)) return found(e);
  }
  return Th::T4;
}

Th T4() {
  if (lex_pos(CW - 1u) != 0xC4 || CW < FW + 2u) return Th::T5;
  WA = static_cast<uint8_t>(CW - 2);
  if (plural(WA)) return found(WA);
  if (uint8_t e = lex_link(WA, B48)) return found(e);
  if (uint8_t g = lex_link(WA, B28); g && plural(lex_link(g, PGV))) return found(WA);
  return Th::T5;
}

// The subject of THEIR's clause.
Th T5() {
  if (!lex_take(WA, CW, PSUBJ)) return Th::T6;
  if (plural(WA)) return found(WA);
  if (uint8_t p = lex_link(WA, PCOMP))
    if (uint8_t o = lex_link(p, OBJ); o && plural(o)) return found(o);
  return Th::T6;
}

// An earlier THEIR gives its own result.
Th T6() {
  for (unsigned w = CW - 1u; w >= FW && w < CW; --w)
    if (word_is(w, "THEIR")) {
      A(CW)[LXMNG] = A(w)[LXMNG];
      A(CW)[B32] = A(w)[B32];
      return Th::DONE;
    }
  return Th::T7;
}

// The nearest earlier noun that is plural or coordinated.
Th T7() {
  unsigned start = CW;
  if (uint8_t g = lex_link(WP, B28))
    if (uint8_t p = lex_link(g, PGV)) start = p;
  for (unsigned w = start - 1u; w >= FW && w < start; --w) {
    if (!(A(w)[B12] & B12_CN)) continue;
    if (plural(w)) return found(w);
    if (uint8_t e = lex_link(w, B48)) return found(e);
  }
  A(CW)[LXMNG] = (word_zero()[B46] & B46_ANIMATE) ? 2 : 3;
  return Th::DONE;
}

STEP_DISPATCH(Th, TH_STEPS)

const StepProc<Th> lextheir_proc{"LEXTHEIR", run_step, [](Th l) { return l == Th::DONE; }, Th::DONE,
                                 th_name};

}  // namespace

int LEXTHEIR() {
  run_steps(lextheir_proc, Th::T1);
  return 0;
}
