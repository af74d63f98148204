// HMRTN076: adverb or subordinating conjunction for WHEN and its like: an
// adverb before TO, at the start of a question and where no clause verb
// follows; otherwise a conjunction, taken in one of two forms. A word can
// carry a question-word reading (BPQ 0x33) beside a plain one; the two
// conjunction endings rewrite the POS bytes of CW and of its first further
// reading so that Findhm takes the wanted one. The reading swapped out
// stays in the homograph area.
#include "globals.h"
#include "homograph/hmframe.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;

constexpr uint8_t ADV = 0x30, CONJ = 0x5C, QWORD = 0x33;

// The plain conjunction: when CW is the question-word conjunction and its
// first further reading another conjunction, that one is taken.
void plain_conjunction() {
  uint8_t next = A(CW)[B55];
  if (pos(CW) == CONJ && bpq(CW) == QWORD && next && pos(next) == CONJ) A(CW)[POS] = ADV;
  choose(CONJ);
}

// The question-word conjunction: the reading of BPQ 0x33 is made the
// conjunction, the other the adverb.
void question_conjunction() {
  uint8_t next = A(CW)[B55];
  if (bpq(CW) == QWORD) {
    if (pos(CW) == ADV) A(CW)[POS] = CONJ;
  } else if (next && bpq(next) == QWORD) {
    A(next)[POS] = CONJ;
    A(CW)[POS] = ADV;
  }
  choose(CONJ);
}

bool question() { return bpq(EOS) == 0xCF; }

// WHEN SHE SLEEPS, DOES HE READ?: the words after CW are a clause of their
// own before a comma (no auxiliary first, as in WHEN DOES SHE SLEEP?, and a
// finite verb before the comma): CW is that clause's conjunction.
bool clause_before_comma() {
  if (In_list(pos(WB), {0x08, 0x40, 0x54}) || pos(WB) == 0x60) return false;
  bool verb = false;
  for (unsigned w = WB; w < EOS; ++w) {
    if (pos(w) == 0x60) return verb;
    if (pos(w) == 0x04 || bpq(w) == 0x04) verb = true;
  }
  return false;
}

// 4: CW opens the sentence or a part of it.
void at_a_start() {
  if (!question() || clause_before_comma()) return plain_conjunction();
  if (pos(WA) != 0x60 || !word_is(CW, "WHEN") || In_list(pos(WB), {0x08, 0x40, 0x54}))
    return choose(ADV);
  plain_conjunction();
}

// 7: the verb of the clause before CW; WP on it, or the ending taken.
bool verb_before() {
  uint8_t from = CW;
  for (WalkLimit limit{"HMRTN076 verb search"}; limit.step();) {
    if (!hm::scan_left(WP, from, [](unsigned w) {
          return pos(w) == 0x60 || pos(w) == CONJ || In_list(bpq(w), {0x04, 0x48, 0x38, 0x4C});
        }))
      break;
    if (pos(WP) == 0x60 || pos(WP) == CONJ) break;
    if (bpq(WP) == 0x38) {
      WD = hm::non_adverb_left(WP);
      if (In_list(pos(WD), {0x40, 0x44, 0x84, 0x88, 0x6C, 0x10})) break;
      return true;
    }
    if (bpq(WP) == 0x4C && pos(hm::before(WP)) == 0x10) {
      from = WP;  // goes on from the noun, counting afresh
      continue;
    }
    return true;
  }
  plain_conjunction();
  return false;
}

// 8: the verb at WP; true when rule 9 follows.
bool verb_leaves_it_open() {
  if (A(WP)[B7] & B7_GOADJ) return true;
  if (A(WP)[B7] & (B7_LINK | B7_NCO)) {
    for (unsigned w = WP + 1u; w <= CW && w <= EOS; ++w)
      if (In_list(pos(w), {0x10, 0x24, 0x74, 0x78, 0x20})) return false;
    return true;
  }
  if (WP != WA || !(A(WP)[B6] & B6_ATRAN)) return false;
  if (bpq(WP) != 0x38) return true;
  return !hm::be_form(hm::before(WP));
}

}  // namespace

int HMRTN076() {
  WA = step(CW, -1);
  WB = step(CW, 1);
  if (word_is(WB, "TO")) {
    choose(ADV);
    return 0;
  }
  if (pos(WA) == ADV || pos(WA) == 0x34) WA = step(WA, -1);
  if (CW == FW || In_list(pos(WA), {0xC4, 0xC8, 0xC0, 0x60, 0xE4}) || WA == FW) {
    at_a_start();
    return 0;
  }
  if (pos(WA) == 0x64) {
    if (!hm::scan_left(WP, WA, [](unsigned w) { return bpq(w) == QWORD || pos(w) == CONJ; }) ||
        bpq(WP) != QWORD)
      plain_conjunction();
    else if (pos(WP) == ADV)
      choose(ADV);
    else
      question_conjunction();
    return 0;
  }
  if (question() && bpq(FW) == 0x7C) {
    if (pos(WA) != 0x50) {
      plain_conjunction();
    } else if (!hm::scan_left(WP, WA, [](unsigned w) { return A(w)[B6] != 0; }) ||
               (A(WP)[B6] & 0x0C)) {
      question_conjunction();
    } else {
      plain_conjunction();
    }
    return 0;
  }
  if (!verb_before()) return 0;
  if (!verb_leaves_it_open()) {
    plain_conjunction();
    return 0;
  }
  // 9, 10: a clause verb after CW, not one inside a phrase.
  WB = step(CW, 1);
  if (WB >= EOS) {
    choose(ADV);
    return 0;
  }
  uint8_t at = 0;
  if (hm::scan_right(at, WB, [](unsigned w) {
        return hm::verb(w) && !In_list(pos(w - 1u), {0x3C, 0x28, 0x50, 0xA8});
      }))
    question_conjunction();
  else
    plain_conjunction();
  return 0;
}
