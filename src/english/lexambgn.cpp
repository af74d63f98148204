// LEXAMBGN: the gender of human nouns of either gender (TEACHER, STUDENT:
// both gender bits in B4), chosen from a related word whose gender is fixed
// (the subject it is predicated of, a modifying adjective or participle, an
// AD or apposition) and written into the gender copy B39: feminine only
// when the related word and every conjunct coordinated with it are feminine
// only, masculine otherwise. A predication on a non-human subject leaves
// the noun as it is. Runs once after the lexical pass's word loop and walks
// the sentence itself, leaving CW at EOS + 1. No trace.
#include "english/lexpass4.h"
#include "english/lexpass4_int.h"
#include "steps.h"

using namespace lex4;

namespace {

#define GN_STEPS(X) X(G1) X(G2) X(G3) X(G4)
#define GN_EXITS(X) X(MASC) X(FEM) X(KEEP)

STEP_LABELS(Gn, GN_STEPS, GN_EXITS)

// The gender walk from r along link (B47 or B48).
Gn walk(unsigned r, unsigned link) {
  WalkLimit limit{"LEXAMBGN gender walk"};
  for (unsigned x = r; in_sentence(x) && limit.step(); x = A(x)[link]) {
    if ((A(x)[B4] & (B4_M | B4_F)) != B4_F) return Gn::MASC;
    if (A(x)[link] == x) break;
  }
  return Gn::FEM;
}

bool modifier_pos(unsigned w) { return In_list(A(w)[POS], {0x20, 0x4C, 0x38}); }

Gn G1() {
  const AA& n = A(CW);
  unsigned r = 0;
  if (in_sentence(n[LINKGVR])) {
    r = n[LINKGVR];
  } else if (in_sentence(n[B28])) {
    unsigned g = n[B28];
    if (!word_is(g, "AS") || !in_sentence(A(g)[PGV])) return Gn::G2;
    r = g;
  } else {
    unsigned p = n[SPRED];
    if (is_clsbj(CW) && in_sentence(p) && in_sentence(A(p)[PRDNADJ]))
      return walk(A(p)[PRDNADJ], B48);
    return Gn::G2;
  }
  unsigned s = A(r)[PSUBJ];
  if (!in_sentence(s)) return Gn::G2;
  if (!(A(s)[B11] & B11_HU)) return Gn::KEEP;
  return walk(s, B47);
}

Gn G2() {
  unsigned m = A(CW)[MODL];
  if (!in_sentence(m)) return Gn::G3;
  for (unsigned x = m; x <= CW; ++x)
    if ((A(x)[B4] & (B4_M | B4_F)) && A(x)[LMOD] == CW && modifier_pos(x)) return walk(x, B48);
  return Gn::G3;
}

Gn G3() {
  unsigned r = A(CW)[MODR];
  if (!in_sentence(r)) return Gn::G4;
  for (unsigned x = r; x >= CW && x >= FW; --x)
    if ((A(x)[B4] & (B4_M | B4_F)) && A(x)[RMOD] == CW && modifier_pos(x)) return walk(x, B48);
  return Gn::MASC;
}

Gn G4() {
  unsigned r = in_sentence(A(CW)[AD]) ? A(CW)[AD] : A(CW)[APGV];
  return in_sentence(r) ? walk(r, B48) : Gn::MASC;
}

STEP_DISPATCH(Gn, GN_STEPS)

const auto gn_proc = step_proc<Gn>("LEXAMBGN", [](Gn l) { return l >= Gn::MASC; }, Gn::MASC);

}  // namespace

int LEXAMBGN() {
  for (CW = FW; CW <= EOS; ++CW) {
    AA& n = A(CW);
    if ((n[B4] & (B4_M | B4_F)) != (B4_M | B4_F) || n[POS] != 0x10 || !(n[B11] & B11_HU))
      continue;
    TC = CW;
    Gn g = run_steps(gn_proc, Gn::G1);
    if (g == Gn::MASC) n[B39] = static_cast<uint8_t>((n[B39] | 0x80) & ~0x40);
    if (g == Gn::FEM) n[B39] = static_cast<uint8_t>((n[B39] | 0x40) & ~0x80);
  }
  CW = u8(EOS + 1u);
  return 0;
}
