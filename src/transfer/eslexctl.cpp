// The lexical control pass: for every word of the sentence (the end
// punctuation excepted) it runs the word's numbered lexical routine, or the
// routine that the class cascade chooses from the word's class, meaning
// number and semantic codes when it has none; a routine may ask for a
// further run chosen by the cascade (B56 bit 0x80).
//
// The routines run through exec_lexical and the routine table (eslextbl);
// what each routine writes is the routine's own unit.
#include "transfer/eslexctl.h"

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "steps.h"

namespace {

inline constexpr uint8_t LXNUM_NEVER = 255;   // the word never runs a routine
inline constexpr uint8_t LXNUM_RERUN = 0x80;  // run the cascade again after the routine
inline constexpr uint8_t LXNUM_ROUTINE = 0x7F;
inline constexpr uint8_t B106_NO_ROUTINE = 0xF8;
inline constexpr uint8_t POS_PREP = 0x50;

// Further runs asked for by the word now visited.
unsigned reruns = 0;

// ---- the pass, step by step -------------------------------------------------

// Label texts are the pass's step numbers ("2.1", "next word"), not step names, so they keep a table.
#define LX_STEPS(X) X(L1) X(L2) X(L2_1) X(L2_2) X(L2_3) X(L2_4) X(L2_5) X(NEXT)
enum class Lx { L1, L2, L2_1, L2_2, L2_3, L2_4, L2_5, NEXT, L3 };

const char* label_name(Lx l) {
  static const char* const names[] = {"1", "2", "2.1", "2.2", "2.3", "2.4", "2.5", "next word", "3"};
  return names[static_cast<int>(l)];
}

Lx L1() {
  CW = FW;
  return Lx::L2;
}

// While CW < EOS: the end punctuation itself is never visited.
Lx L2() {
  reruns = 0;
  return CW < EOS ? Lx::L2_1 : Lx::L3;
}

Lx L2_1() {
  WP = static_cast<uint8_t>(Setwp(FW, -1));
  dbg_printf("CW: %x SB B44:%x\n", CW, word_zero()[B44]);
  return Lx::L2_2;
}

Lx L2_2() { return A(CW)[LXNUM] == LXNUM_NEVER ? Lx::NEXT : Lx::L2_3; }

// A numbered word: withheld from a word of an idiom or an LS meaning
// (B106 & 0xF8), a folded word, and a settled word unless a preposition.
Lx L2_3() {
  AA& w = A(CW);
  if (w[LXNUM] == 0) return Lx::L2_4;
  if ((w[B106] & B106_NO_ROUTINE) || (w[B50] & B50_FOLDED) ||
      ((w[B53] & B53_SETTR) && w[POS] != POS_PREP)) {
    w[LXNUM] = 0;
    return Lx::NEXT;
  }
  return Lx::L2_5;
}

Lx L2_4() {
  if (A(CW)[B53] & B53_SETTR) return Lx::NEXT;
  uint8_t k = lex_class_cascade(CW);
  if (!k) return Lx::NEXT;
  A(CW)[LXNUM] = k;
  return Lx::L2_5;
}

// Runs the routine; a request for a further run clears its bit and asks the
// cascade again, from its first test. Without a choice B56 keeps the number
// of the routine that ran last.
Lx L2_5() {
  exec_lexical(A(CW)[LXNUM] & LXNUM_ROUTINE, 0);
  AA& w = A(CW);
  if (!(w[LXNUM] & LXNUM_RERUN)) return Lx::NEXT;
  w[LXNUM] &= static_cast<uint8_t>(~LXNUM_RERUN);
  if (++reruns > LEX_RERUN_LIMIT) {
    dbg_printf("eslexctl: word %02x asked for more than %u further runs\n", CW, LEX_RERUN_LIMIT);
    return Lx::NEXT;
  }
  uint8_t k = lex_class_cascade(CW);
  if (!k) return Lx::NEXT;
  w[LXNUM] = k;
  return Lx::L2_5;
}

Lx NEXT() {
  CW = static_cast<uint8_t>(CW + 1);
  return Lx::L2;
}

STEP_DISPATCH(Lx, LX_STEPS)

const StepProc<Lx> eslexctl_proc = step_proc<Lx>("eslexctl", [](Lx l) { return l == Lx::L3; }, Lx::L3);

}  // namespace

uint8_t lex_class_cascade(unsigned w) {
  const AA& r = A(w);
  if (r[B50] & B50_FOLDED) return 0;
  if ((r[LXMNG] & 0xF0) == 0xF0) return 40;                 // LESICONR
  if (r[POS] == 0xC0 && r[BPQ] == 0x50) return 88;          // LESTORTN
  if (r[POS] == 0x2C) return 3;                              // LEXPOS2C
  if (r[POS] == 0x5C) return 57;                             // LESMSAUX
  if (r[POS] == 0x7C) return 69;                             // LESPOS7C
  if (r[BPQ] == 0x1D) return 56;                             // LESMSABV
  if (r[B134] & 0x40) return 41;                             // LESIMPAD
  if (Tst_cat(w, 0x2802)) return 53;                         // .MU: LESMEASR
  if (Tst_cat(w, 0x4108)) return 24;                         // .MONTH: LESDATER
  if (Tst_cat(w, 0x4308)) return 98;                         // .WKDAY: LESWKDAY
  if (Tst_smc(w, 0x0820)) return 42;                         // LESINSOB
  if (Tst_smc(w, 0x0002)) return 36;                         // LESGONCR
  return 0;
}

int eslexctl() {
  run_steps(eslexctl_proc, Lx::L1);
  return 0;
}
