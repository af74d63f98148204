// LESGONCR (routine 36, chosen by the class cascade for a meaning with SMC
// 0x0002): a verb with an object and an infinitive (or a passive verb with
// its subject and an infinitive) whose meaning asks for it gets a dependent
// clause: the objects become its subjects and the infinitives its
// subjunctive predicates, pair by pair along the conjuncts. TC and ANDRES
// hold word indexes here.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_TO = 0xA8;
inline constexpr uint8_t B43_CLAUSE_SUBJECT = 0x80, B49_SUBJECT = 0x04;
inline constexpr uint8_t B41_PRESENT = 0x80, B41_IMPERFECT = 0x40, B41_SUBJUNCTIVE = 0x02;

// Step 3: where the new clause begins (TO, or an adverb just before it).
bool clause_start() {
  for (unsigned w = CW + 1u; w <= WP && w <= EOS; ++w)
    if (A(w)[POS] == POS_TO) {
      WC = static_cast<uint8_t>(w);
      const unsigned before = w - 1u;
      if (A(before)[B23] >= before) WC = static_cast<uint8_t>(before);
      return true;
    }
  return false;
}

// Step 5.2: the infinitives of this pair back to the one of an earlier
// pair; that one is returned (0 for none) and WC is where the search
// stopped.
uint8_t earlier_pair() {
  const unsigned floor = FW > CW ? FW : CW;
  unsigned w = WP - 1u;
  for (; w >= floor && w < WP; --w) {
    if (A(w)[B31] != CW) continue;
    if (w >= WA) {
      ANDRES = static_cast<uint8_t>(w);
      continue;
    }
    WC = static_cast<uint8_t>(w);
    return WC;
  }
  WC = static_cast<uint8_t>(w + 1u);
  return 0;
}

void subjects(WalkLimit& limit) {
  for (uint8_t s = WA; s && limit.step();) {
    A(s)[B43] |= B43_CLAUSE_SUBJECT;
    if (A(s)[B34] & B34_CLSBJ) A(s)[B49] |= B49_SUBJECT;
    const uint8_t previous = lex_link(s, B48);
    if (!previous || previous < WC || previous == s) return;
    s = previous;
    TC = s;
  }
}

void predicates(WalkLimit& limit) {
  const uint8_t tense = (A(CW)[B3] & B3_PA) ? B41_IMPERFECT : B41_PRESENT;
  for (uint8_t p = WP; p && limit.step();) {
    A(p)[B12] |= B12_CVB;
    A(p)[PSUBJ] = TC;
    A(p)[B41] |= tense | B41_SUBJUNCTIVE;
    // The stop is tested on this word: the conjunct at ANDRES is marked too.
    const uint8_t previous = lex_link(p, B48);
    if (!previous || p <= ANDRES || previous == p) return;
    p = previous;
  }
}

}  // namespace

int LESGONCR() {
  if (!lex_take(WP, CW, INF)) return 0;
  if (!lex_take(WA, CW, OBJ)) {
    if (!(A(CW)[B3] & B3_PSV) || !lex_take(WA, CW, PSUBJ)) return 0;
  }
  if (!clause_start()) return 0;
  A(0)[B18] = WC;
  WalkLimit limit{"LESGONCR pairs"};
  while (limit.step()) {
    TC = WA;
    ANDRES = WP;
    A(WC)[B108] = WP;
    A(WC)[PSUBJ] = WA;
    const uint8_t u = earlier_pair();
    subjects(limit);
    predicates(limit);
    if (!u) break;
    WP = u;
    if (!lex_take(WA, WA, B48)) break;
    A(WA)[B47] = 0;
  }
  if (!(A(WA)[B34] & B34_CLSBJ)) return 0;
  if (In_list(A(WA)[POS], {0x70, 0x74, 0x78})) {
    A(CW)[B42] = 0x04;
    A(CW)[B49] = 0x10;
  } else {
    A(CW)[B45] |= 0x01;
    A(CW)[B42] = 0x20;
    A(CW)[B46] = 0x01;
  }
  return 0;
}
