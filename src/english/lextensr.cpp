// LEXTENSR: a finite verb form that stands for both the present and the past
// (B7 0x01, STEM: PUT, READ) is given one of them, in its verb form (B3) and
// person bits (B2), from its subject, its coordinated verbs, a time adverb,
// the tense of the neighbouring clauses and, last, a frequency adverb.
#include "english/lexpass4.h"
#include "english/lexpass4_int.h"

using namespace lex4;

namespace {

enum class Tense { NONE, PRESENT, PAST };

Tense by_form(unsigned v) { return past_form(v) ? Tense::PAST : Tense::PRESENT; }

// A third person singular subject without next conjunct (the present would
// end in S).
bool third_singular(unsigned s) {
  const AA& a = A(s);
  if (a[B47]) return false;
  if (a[POS] == 0x70 || a[POS] == 0x78) return a[B2] & 0x20;
  return a[B44] & B44_SINGULAR;
}

Tense by_conjuncts() {
  unsigned link = in_sentence(A(CW)[B47]) ? B47 : B48;
  WalkLimit limit{"LEXTENSR conjuncts"};
  for (unsigned v = A(CW)[link]; in_sentence(v) && v != CW && limit.step(); v = A(v)[link])
    if (!(A(v)[B7] & B7_NPRD)) return by_form(v);
  return Tense::NONE;
}

Tense by_time_adverb() {
  unsigned adv = A(CW)[VERBADV];
  if (!in_sentence(adv) || !(A(adv)[B138] & B138_TI)) return Tense::NONE;
  if (word_is(adv, "NOW")) return Tense::PRESENT;
  if (word_begins(adv, "YESTER") || word_is(adv, "BEFORE") || word_ends(adv, "AGO") ||
      word_begins(adv, "LAST"))
    return Tense::PAST;
  return Tense::NONE;
}

// The predicate of the clause that begins at w decides, unless it is CW's
// own.
Tense by_predicate_at(unsigned w) {
  unsigned p = byte_of(w, SPRED);
  if (!in_sentence(p) || p == CW) return Tense::NONE;
  return by_form(p);
}

Tense by_neighbouring_clauses() {
  for (unsigned w = CW; w < EOS; ++w) {
    bool end = A(w)[B51] == B51_SSU || A(w + 1u)[B100] || w + 1u == EOS;
    if (!end || w + 1u >= EOS) continue;
    Tense t = by_predicate_at(w + 1u);
    if (t != Tense::NONE) return t;
  }
  unsigned b = clause_start_scan(CW);
  return b >= FW ? by_predicate_at(b) : Tense::NONE;
}

Tense decide() {
  const AA& v = A(CW);
  if (v[B50] & B50_IMPRT) return Tense::PRESENT;
  if (!(v[B12] & B12_CVB)) return Tense::NONE;
  unsigned s = v[PSUBJ];
  if (!in_sentence(s)) return Tense::PRESENT;
  if (third_singular(s)) return Tense::PAST;
  for (Tense (*step)() : {by_conjuncts, by_time_adverb, by_neighbouring_clauses}) {
    Tense t = step();
    if (t != Tense::NONE) return t;
  }
  unsigned adv = v[VERBADV];
  return in_sentence(adv) && (A(adv)[B138] & B138_FRQ) ? Tense::PRESENT : Tense::PAST;
}

}  // namespace

int LEXTENSR() {
  AA& v = A(CW);
  if (!(v[B7] & B7_NPRD) || v[BPQ] != 0x04 || word_ends(CW, "S")) return 0;
  Tense t = decide();
  if (t == Tense::NONE) return 0;
  if (t == Tense::PRESENT) {
    v[B3] = static_cast<uint8_t>((v[B3] | B3_PR) & ~B3_PA);
    v[B2] = 0xDC;
  } else {
    v[B3] = static_cast<uint8_t>((v[B3] | B3_PA) & ~B3_PR);
    v[B2] |= 0xFC;
  }
  trace_word(CW, "LEXTENSR ADJUSTS B2 AND B3");
  return 0;
}
