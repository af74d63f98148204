// lesnwcls, the clause builder for QUE: turns a verb's object + infinitive
// (allow him to go) into the subject and predicate of a new clause: the
// subjects get CLSBJ and lose their object link, the predicates get CVB and
// the tense of the new clause, the first word of each clause records its
// predicate and subject, and word zero's B18 records where the clause
// begins for the rearrangement pass, which inserts the QUE. Several pairs
// of one verb, coordinated with each other, become clauses of their own.
#include "transfer/lesnwcls.h"

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned SMC_SUBJUNCTIVE = 0x0110;

// The B41 bits of the new predicates, from CW's form and its request for
// the subjunctive; the second value is the bits cleared.
struct TenseBits {
  uint8_t set, clear;
};
TenseBits tense_bits() {
  if (!Tst_smc(CW, SMC_SUBJUNCTIVE)) return {0x80, 0};
  uint8_t b3 = A(CW)[B3];
  if ((b3 & B3_PA) || ((b3 & B3_PR) && (b3 & B3_PROG))) return {0x42, 0x80};  // imperfect subjunctive
  return {0x82, 0};                                                         // present subjunctive
}

}  // namespace

int lesnwcls() {
  if (!lex_in_sentence(WA) || !lex_in_sentence(WP) || !lex_in_sentence(CW)) {
    dbg_printf("lesnwcls: WA %02x or WP %02x is no word of the sentence\n", WA, WP);
    return 0;
  }
  const TenseBits tense = tense_bits();
  unsigned a = WA, p = WP, h = CW + 1u;
  word_zero()[B18] = static_cast<uint8_t>(h);

  WalkLimit pairs{"lesnwcls pairs"};
  while (pairs.step()) {
    // 2.1: the clause's first word records its predicate and subject.
    A(h)[SPRED] = static_cast<uint8_t>(p);
    A(h)[PSUBJ] = static_cast<uint8_t>(a);

    // 2.2: the first predicate f, and the infinitive u of an earlier pair.
    unsigned f = p, u = 0;
    unsigned low = FW > CW ? FW : CW;
    unsigned stop = low;
    for (unsigned i = p; i-- > low;) {
      if (A(i)[INFGV] != CW) continue;
      if (i >= a) {
        f = i;
        continue;
      }
      u = stop = i;
      break;
    }

    // 2.3: the first subject s0, down the B48 chain to the stop.
    unsigned s0 = a;
    {
      WalkLimit limit{"lesnwcls subjects"};
      for (uint8_t prev = lex_link(s0, B48); prev && prev >= stop && limit.step(); prev = lex_link(s0, B48))
        s0 = prev;
    }

    // 2.4: the subjects.
    unsigned s = a;
    {
      WalkLimit limit{"lesnwcls subjects"};
      while (limit.step()) {
        A(s)[B34] |= B34_CLSBJ;
        A(s)[SPRED] = static_cast<uint8_t>(f);
        A(s)[B28] = 0;
        uint8_t prev = lex_link(s, B48);
        if (!prev || s <= s0) break;
        s = prev;
      }
    }

    // 2.5: the predicates.
    {
      unsigned v = p;
      WalkLimit limit{"lesnwcls predicates"};
      while (limit.step()) {
        A(v)[B12] |= B12_CVB;
        A(v)[B41] = static_cast<uint8_t>((A(v)[B41] | tense.set) & ~tense.clear);
        A(v)[PSUBJ] = static_cast<uint8_t>(s0);
        uint8_t prev = lex_link(v, B48);
        if (!prev || v <= f) break;
        v = prev;
      }
    }

    // 2.6: a further pair, its subject cut from the next conjunct.
    if (!u) break;
    uint8_t next = lex_link(s, B48);
    if (!next) break;
    A(next)[B47] = 0;
    a = next;
    p = h = u;
  }
  return 0;
}
