// LEXNMRTN: the words the dictionary marks as verbal nouns with an open
// reading (B132 VNHM). From its links and neighbours each is judged a plain
// noun or not; a plain noun is marked, B164 |= 0x08 (read by the Spanish
// synthesis) and VNHM cleared; an unmarked word keeps VNHM. Runs once after
// the lexical pass's word loop and walks the sentence itself, leaving CW at
// EOS + 1. No trace.
#include "english/lexpass4.h"
#include "english/lexpass4_int.h"
#include "steps.h"

using namespace lex4;

namespace {

#define NM_STEPS(X) X(N1) X(N2) X(N3) X(N4) X(N5) X(N6) X(N7)
#define NM_EXITS(X) X(MARK) X(LEAVE)

STEP_LABELS(Nm, NM_STEPS, NM_EXITS)

bool vnhm(unsigned w) { return byte_of(w, B132) & B132_VNHM; }

Nm N1() { return A(CW)[B29] ? Nm::MARK : Nm::N2; }

Nm N2() {
  unsigned x = CW;
  WalkLimit limit{"LEXNMRTN preposition chain"};
  while (limit.step()) {
    unsigned o = A(x)[PCOMP];
    if (!in_sentence(o)) return Nm::N3;
    if (word_is(o, "THROUGH")) return Nm::LEAVE;
    if (word_is(o, "BY") && !A(o)[OBJ]) return Nm::N3;
    if (word_is(o, "AGO")) return Nm::N5;
    x = A(o)[OBJ];
    if (!in_sentence(x)) return Nm::N3;
  }
  return Nm::N3;
}

Nm N3() {
  unsigned g = A(CW)[B28];
  if (text_is(g, "BY") && pos_of(A(g)[PGV]) == 0x10) return Nm::MARK;
  if (text_is(g, "OF") && vnhm(A(g)[PGV])) return Nm::MARK;
  return Nm::N4;
}

Nm N4() {
  unsigned o = A(CW)[PCOMP];
  if (!text_is(o, "OF") || !in_sentence(A(o)[OBJ])) return Nm::N5;
  if (vnhm(A(o)[OBJ])) return Nm::LEAVE;
  if ((A(CW)[B11] & B11_AN) || (A(CW)[B132] & B132_GRP)) return Nm::N5;
  return Nm::N6;
}

Nm N5() {
  const AA& n = A(CW);
  unsigned g = n[SEMGVR];
  if (in_sentence(g)) {
    if (A(g)[B133] & (B133_ANOB | B133_CONOB)) return Nm::MARK;
  } else if (in_sentence(n[SEMPRED])) {
    const AA& p = A(n[SEMPRED]);
    if (p[B133] & (B133_ANOB | B133_CONOB)) return Nm::MARK;
    if (p[POS] == 0x54 && (byte_of(p[SEMOBJ], B11) & B11_CON)) return Nm::MARK;
  }
  unsigned next = CW + 1u;
  if (in_sentence(next) && n[MODR] == next &&
      ((A(next)[POS] == 0x20 && A(next)[BPQ] == '%') || A(next)[POS] == 0x4C))
    return A(next)[SEMOBJ] ? Nm::MARK : Nm::N6;
  return text_is(n[MODL], "OLD") ? Nm::MARK : Nm::LEAVE;
}

Nm N6() {
  unsigned c = in_sentence(A(CW)[B47]) ? A(CW)[B47] : A(CW)[B48];
  if (in_sentence(c) && (A(c)[POS] & 0x10) && vnhm(c))
    return word_ends(c, "ING") ? Nm::LEAVE : Nm::MARK;
  return Nm::N7;
}

Nm N7() {
  return !(A(CW)[B4] & B4_PLURAL) && A(CW)[GGV] ? Nm::LEAVE : Nm::MARK;
}

STEP_DISPATCH(Nm, NM_STEPS)

const auto nm_proc =
    step_proc<Nm>("LEXNMRTN", [](Nm l) { return l == Nm::MARK || l == Nm::LEAVE; }, Nm::LEAVE);

}  // namespace

int LEXNMRTN() {
  for (CW = FW; CW <= EOS; ++CW) {
    if (!vnhm(CW)) continue;
    if (run_steps(nm_proc, Nm::N1) == Nm::MARK) {
      A(CW)[B164] |= 0x08;
      A(CW)[B132] &= static_cast<uint8_t>(~B132_VNHM);
    }
  }
  CW = u8(EOS + 1u);
  return 0;
}
