// The THEY and THEM antecedent routines of the English analysis.
//
// LEXTHEYR looks for the antecedent of THEY or THEM (a plural or coordinated
// noun phrase earlier in the sentence, or the subject of the previous
// clause), links the pronoun to it (B32) and copies its noun classes (B11);
// without one the pronoun is marked as people in general or takes what the
// previous sentence's topic left in word zero's B46. LEXTHEYR_REARR runs at
// the very end of a sentence and leaves that topic's gender there, with the
// plural bit, and bit 0x10 for a human or animal topic.
#include "english/lextheyr.h"

#include "english/lexpass4_int.h"
#include "steps.h"

using namespace lex4;

namespace {

// WC is the candidate, WB the word the noun search goes on from (the
// pronoun, or the last candidate of the search).
#define TH_STEPS(X)                                                                  \
  X(TH1) X(TH2) X(TH3) X(T1) X(T2) X(T3) X(T4) X(FINAL) X(TH4) X(TH5) X(TH6) X(TAKE)
#define TH_EXITS(X) X(DONE)

STEP_LABELS(Th, TH_STEPS, TH_EXITS)

bool them() { return word_ends(CW, "M"); }

// The candidate fails: the noun search goes on from WB.
Th search_on() { return Th::TH3; }

// The subject of a PGV of the pronoun's governor that is a comparative or
// a complement of a linking verb, or 0.
unsigned governor_subject() {
  unsigned h = byte_of(A(CW)[B28], PGV);
  if (!in_sentence(h) || !(A(h)[B4] & 0x0C) || !A(h)[LINKGVR]) return 0;
  return in_sentence(A(h)[PSUBJ]) ? A(h)[PSUBJ] : 0;
}

// A candidate of steps 1 and 2 goes to the tests; when they fail, the noun
// search starts from the pronoun.
Th candidate(unsigned c, Th test) {
  if (!in_sentence(c)) return Th::TH3;
  WC = u8(c);
  WB = CW;
  return test;
}

Th TH1() {
  WB = CW;
  if (!them()) return Th::TH2;
  return candidate(governor_subject(), Th::FINAL);
}

Th TH2() {
  unsigned s = A(CW)[PSUBJ];
  if (!in_sentence(s)) return Th::TH3;
  if (s != CW) return candidate(s, Th::T1);
  unsigned b = clause_start_scan(CW - 1u);
  if (b < FW || !in_sentence(A(b)[PSUBJ])) return Th::TH3;
  s = A(b)[PSUBJ];
  if (A(s)[B44] & B44_PLURAL) return candidate(s, Th::T2);
  if (A(s)[B47]) return candidate(s, Th::FINAL);
  return candidate(governor_subject(), Th::FINAL);
}

Th TH3() {
  unsigned x = WB;
  do --x;
  while (x >= FW && !(has_cn(x) && !A(x)[OBJ]));
  if (x < FW) return Th::TH4;
  WC = WB = u8(x);
  return Th::T1;
}

Th T1() { return (A(WC)[B4] & B4_PLURAL) || A(WC)[B48] ? Th::T2 : search_on(); }
Th T2() { return A(WC)[B2] & 0x18 ? search_on() : Th::T3; }
Th T3() { return !them() && is_clsbj(WC) ? Th::FINAL : Th::T4; }

Th T4() {
  unsigned g = A(WC)[B28];
  if (!in_sentence(g)) return search_on();
  if (A(g)[POS] == 0x50) return them() ? Th::FINAL : search_on();
  if (!them()) return Th::FINAL;
  unsigned own = A(CW)[B28];
  if (in_sentence(own) && (A(own)[B133] & B133_ANOB))
    return A(WC)[B11] & (B11_HU | B11_AN | B11_AMB) ? Th::TAKE : search_on();
  if (!in_sentence(own)) return Th::FINAL;
  return A(own)[PGV] == g ? search_on() : Th::FINAL;
}

Th FINAL() {
  unsigned p = A(CW)[SPRED];
  if (is_clsbj(CW) && in_sentence(p) && (A(p)[B133] & B133_ANSUB))
    return A(WC)[B11] & B11_HU ? Th::TAKE : search_on();
  return Th::TAKE;
}

Th TH4() {
  unsigned b = clause_start_scan(CW);
  if (b >= FW && A(b)[SPRED] != A(CW)[SPRED]) {
    unsigned s = A(b)[PSUBJ];
    if (in_sentence(s) && !(A(s)[B2] & 0x18) && ((A(s)[B4] & B4_PLURAL) || A(s)[B47])) {
      WC = u8(s);
      return Th::TAKE;
    }
  }
  return Th::TH5;
}

Th TH5() {
  unsigned sp = A(CW)[SEMPRED];
  if (!is_clsbj(CW) || !in_sentence(sp)) return Th::TH6;
  bool wants_animate = false;
  WalkLimit limit{"LEXTHEYR predicate conjuncts"};
  for (unsigned p = sp; in_sentence(p) && limit.step(); p = A(p)[B47]) {
    if (A(p)[B133] & 0x03) {
      wants_animate = true;
      break;
    }
    if (A(p)[B47] == p) break;
  }
  if (!wants_animate) return Th::TH6;
  for (unsigned w = CW - 1u; w >= FW && w < CW; --w) {
    const AA& a = A(w);
    if ((a[B11] & B11_ANHU) && ((a[B4] & B4_PLURAL) || (a[B132] & B132_GRP))) {
      WC = u8(w);
      return Th::TAKE;
    }
  }
  AA& p = A(CW);
  p[LXMNG] = 5;
  p[B11] = static_cast<uint8_t>((p[B11] | B11_HU) & ~(B11_AN | B11_AMB));
  p[B4] &= static_cast<uint8_t>(~0x20);
  return Th::DONE;
}

Th TH6() {
  uint8_t topic = word_zero()[B46];
  if (!topic) return Th::DONE;
  AA& p = A(CW);
  p[LXMNG] = 4;
  if (topic & 0x10) {
    p[B11] = static_cast<uint8_t>((p[B11] | B11_HU) & ~B11_AMB);
    p[B4] &= static_cast<uint8_t>(~0x20);
  } else {
    p[B11] &= static_cast<uint8_t>(~(B11_HU | B11_AN | B11_AMB));
  }
  return Th::DONE;
}

Th TAKE() {
  AA& p = A(CW);
  p[LXMNG] = 3;
  p[B32] = WC;
  p[B11] = A(WC)[B11];
  return Th::DONE;
}

STEP_DISPATCH(Th, TH_STEPS)

const auto th_proc = step_proc<Th>("LEXTHEYR", [](Th l) { return l == Th::DONE; }, Th::DONE);

}  // namespace

const char* lextheyr_label(int label) { return label_name(static_cast<Th>(label)); }

int LEXTHEYR() {
  run_steps(th_proc, Th::TH1);
  return 0;
}

// ---- LEXTHEYR_REARR -----------------------------------------------------------

namespace {

// The start word of the last main clause (EOS when there is none).
unsigned last_main_clause() {
  unsigned x = EOS;
  WalkLimit limit{"LEXTHEYR_REARR main clause"};
  while (limit.step()) {
    x = clause_start_scan(x);
    if ((byte_of(x + 1u, B140) & 0xF0) == 0xF0) return x + 1u;
    if (x < FW) break;
  }
  return EOS;
}

// For coordinated nouns ending at n: the value to keep, with the word that
// decided it in *last.
uint8_t conjunct_value(unsigned n, unsigned* last) {
  WalkLimit back{"LEXTHEYR_REARR previous conjuncts"};
  unsigned first = n;
  for (unsigned x = n; in_sentence(x) && back.step(); x = A(x)[B48]) {
    if (A(x)[B44] & 0x80) {
      *last = x;
      return 0x82;
    }
    first = x;
  }
  unsigned x = first;
  WalkLimit fwd{"LEXTHEYR_REARR next conjuncts"};
  while (in_sentence(A(x)[B47]) && A(x)[B47] != x && fwd.step()) x = A(x)[B47];
  *last = x;
  return static_cast<uint8_t>((A(x)[B44] & 0xC0) | 0x02);
}

}  // namespace

int LEXTHEYR_REARR() {
  AA& z = word_zero();
  if (!z[B46]) z[B46] = 0x82;
  TC = z[B46];
  z[B46] = 0;

  unsigned w = 0;  // the word taken, or the last word looked at
  uint8_t value = 0;
  unsigned s = byte_of(last_main_clause(), PSUBJ);
  if (in_sentence(s) && !(A(s)[B2] & 0x18)) {
    if (A(s)[B39] & 0x02)
      w = s;
    else if (A(s)[B47] && in_sentence(A(s)[SPRED]))
      w = A(s)[SPRED];
  }
  for (unsigned x = EOS - 1u; !w && x >= FW && x < EOS; --x) {
    // THEM carries its antecedent as THEY does ("Check the trays. Check
    // them. If they are empty ..." keeps the trays' gender).
    if (word_is(x, "THEY") || word_is(x, "THEM")) {
      w = x;
    } else if (A(x)[POS] == 0x10) {
      if (in_sentence(A(x)[B48]))
        value = conjunct_value(x, &w);
      else if (A(x)[B39] & 0x02)
        w = x;
    }
  }
  if (!w) {
    value = TC;
    for (unsigned x = FW; x <= EOS; ++x)
      if (A(x)[SPRED]) value = 0x82;
  }
  z[B46] = value ? value : static_cast<uint8_t>(A(w)[B44] & 0xC3);
  if (A(w)[B11] >= 0x40) z[B46] |= 0x10;
  return 0;
}
