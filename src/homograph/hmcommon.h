// Small record tests that the homograph routines share: a byte of the word
// at an index, a clamped neighbour step, and the usual class tests. Every
// index is kept inside the analysis area by Setwp.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "dictionary/sget.h"
#include "globals.h"
#include "rules/mvehm.h"
#include "types.h"
#include "word_tests.h"

namespace hm {

using wt::bpq;
using wt::hmnum;
using wt::pos;
// w + delta through Setwp: never below word zero, never past HMEND + 1.
inline uint8_t step(unsigned w, int delta) { return static_cast<uint8_t>(Setwp(w, delta)); }
inline bool resolved(unsigned w) { return A(w)[B53] & B53_RESOLVED; }
// BPQ or POS of the infinitive (0x48).
inline bool infinitive(unsigned w) { return bpq(w) == 0x48 || pos(w) == 0x48; }
// A choice by part of speech: TC := tc, then Findhm.
inline void choose(uint8_t tc) {
  TC = tc;
  Findhm();
}

}  // namespace hm

namespace hm {

// c is one of the bytes of list; unlike In_list, 0 can be found.
inline bool one_of(uint8_t c, std::initializer_list<uint8_t> list) { return wt::in(c, list); }

// The first of w's readings for which has(r) holds: w itself first, then
// each further reading along B55 until a B55 of 0. NO_WORD when none has
// it, or when the chain is longer than a walk may be.
template <typename Has>
uint8_t first_reading(unsigned w, Has has) {
  WalkLimit limit{"reading chain"};
  for (unsigned r = w;;) {
    if (has(r)) return static_cast<uint8_t>(r);
    r = A(r)[B55];
    if (r == 0 || !limit.step()) return NO_WORD;
  }
}

// Drops the adverb request (SETADV) from w and from each of its further
// readings: the first walk copied it along the chain, and a reading chosen
// later is swapped into w's place with whatever it carries.
inline void drop_setadv(unsigned w) {
  WalkLimit limit{"reading chain"};
  for (unsigned r = w; r && limit.step(); r = A(r)[B55])
    A(r)[B54] &= static_cast<uint8_t>(~B54_SETADV);
}

// The same over w's further readings only (NO_WORD when w has none).
template <typename Has>
uint8_t first_further_reading(unsigned w, Has has) {
  return A(w)[B55] ? first_reading(A(w)[B55], has) : NO_WORD;
}

// The first word of POS 0xD4 (closing parenthesis) from index from up to
// EOS; EOS + 1 when there is none.
inline uint8_t closing_paren(unsigned from) {
  unsigned w = from;
  while (w <= EOS && pos(w) != 0xD4) ++w;
  return static_cast<uint8_t>(w <= EOS ? w : EOS + 1u);
}

// The scans of the routines that keep their cursor in a word pointer. A
// left scan looks at the words from the one before `from` down to FW, a
// right scan at those after `from` up to EOS (at most `most` words either
// way); SCANCNT is 1 at the first word and counts the words looked at. The
// scan stops at the first word for which stop(cursor) is true and returns
// true with the cursor on it; a scan that runs out returns false with the
// cursor past its bound. stop may set SCANCNT to 0 so that the next word
// counts as the first again.
template <typename Stop>
bool scan_left(uint8_t& cursor, unsigned from, Stop stop, unsigned most = WALK_LIMIT) {
  SCANCNT = 1;
  cursor = static_cast<uint8_t>(from ? from - 1u : 0u);
  for (unsigned n = 0; cursor >= FW && cursor != 0 && n < most; ++n, ++SCANCNT) {
    if (stop(cursor)) return true;
    cursor = static_cast<uint8_t>(cursor - 1u);
  }
  return false;
}

template <typename Stop>
bool scan_right(uint8_t& cursor, unsigned from, Stop stop, unsigned most = WALK_LIMIT) {
  SCANCNT = 1;
  cursor = step(from, 1);
  for (unsigned n = 0; cursor <= EOS && n < most; ++n, ++SCANCNT) {
    if (stop(cursor)) return true;
    cursor = step(cursor, 1);
  }
  return false;
}

}  // namespace hm

// ---- routines 2, 3 and 25 ---------------------------------------------------
namespace hm {

// The neighbours of w through Setwp.
inline uint8_t prev(unsigned w) { return step(w, -1); }
inline uint8_t next(unsigned w) { return step(w, 1); }
// The word classes these routines test by name.
inline bool art_det(unsigned w) { return pos(w) == 0x3C || pos(w) == 0x28; }
inline bool adjective(unsigned w) { return pos(w) == 0x20; }
inline bool adverb(unsigned w) { return pos(w) == 0x30; }
inline bool prep(unsigned w) { return pos(w) == 0x50; }
inline bool modal(unsigned w) { return pos(w) == 0x08; }
inline bool comma(unsigned w) { return pos(w) == 0x60; }
inline bool number(unsigned w) { return pos(w) == POS_NUM; }

// w's finite-verb reading: the first of w and its further readings of POS
// 0x04, else the last reading of its chain (w itself when it has none).
inline uint8_t verb_reading(unsigned w) {
  uint8_t verb = first_reading(w, [](unsigned r) { return pos(r) == 0x04; });
  if (verb != NO_WORD) return verb;
  WalkLimit limit{"reading chain"};
  unsigned r = w;
  while (A(r)[B55] && limit.step()) r = A(r)[B55];
  return static_cast<uint8_t>(r);
}

// Whether w, in the reading in its place or a further one, can be a finite
// verb of the third person in the number of a subject (plural or not).
inline bool agreeing_verb(unsigned w, bool plural_subject) {
  const uint8_t person = plural_subject ? 0x04 : 0x20;
  return first_reading(w, [person](unsigned r) { return pos(r) == 0x04 && (A(r)[B2] & person); }) != NO_WORD;
}

// Whether w can be a finite verb agreeing with noun n: in its number, or in
// either for a noun of open number (SHEEP).
inline bool agrees_with_noun(unsigned w, unsigned n) {
  return ((A(n)[B4] & B4_PLURAL) && agreeing_verb(w, true)) ||
         ((A(n)[B4] & B4_SINGULAR) && agreeing_verb(w, false));
}

// The word before the noun group that ends at noun n: its articles,
// determiners, adjectives and numbers are passed over.
inline uint8_t before_noun_group(unsigned n) {
  uint8_t q = prev(n);
  WalkLimit limit{"noun group"};
  while (q >= FW && q != WORD_ZERO && one_of(pos(q), {0x3C, 0x28, 0x20, 0x2C, POS_NUM}) && limit.step())
    q = prev(q);
  return q;
}

// Whether a subject may open after q: q is before the sentence (below FW),
// a subordinating conjunction, a relative, a comma, a coordinating word,
// or a modal that stands before its subject (DID THE DOGS DRINK ...).
inline bool subject_opens_after(unsigned q) {
  return q < FW || q == WORD_ZERO || one_of(pos(q), {0x5C, 0x60, 0x64, 0x08}) || bpq(q) == 0x7C;
}

// Whether noun n is the subject of w as a finite verb: n ends a noun group
// that opens the sentence or a clause, or the second of two such groups
// joined by a coordinating word (a plural subject), and w can be a finite
// verb agreeing with it. opener, when given, gets the word after which the
// subject opens (below FW at the sentence start).
inline bool noun_subject_of(unsigned n, unsigned w, uint8_t* opener = nullptr) {
  if (pos(n) != 0x10) return false;
  uint8_t q = before_noun_group(n);
  if (q >= FW && pos(q) == 0x64 && pos(prev(q)) == 0x10) {
    uint8_t first = before_noun_group(prev(q));
    if (subject_opens_after(first) && agreeing_verb(w, true)) {
      if (opener) *opener = first;
      return true;
    }
  }
  if (!subject_opens_after(q)) return false;
  if (opener) *opener = q;
  return agrees_with_noun(w, n);
}

// What may follow the verb of a subject and end its verb group: the end of
// the sentence, a conjunction, a comma, a preposition, or an object (an
// article, a determiner, a noun, a number or an object pronoun).
inline bool ends_verb_group(unsigned w) {
  return w > EOS || one_of(pos(w), {0xCC, 0x64, 0x5C, 0x60, 0x50, 0x3C, 0x28, 0x10, POS_NUM, 0x74});
}

}  // namespace hm

// ---- shared by routine 20 and the sub-routines emrt101 to emrt103 ----------
namespace hm {

// The word after and before w (Setwp moves).
using wt::nx;
using wt::pv;
// w's POS, BPQ or HMNUM is one of list.
using wt::bpq_in;
using wt::pos_in;
inline bool hm_in(unsigned w, std::initializer_list<uint8_t> list) { return one_of(hmnum(w), list); }
// An article or the determiner reading of a pronoun word.
inline bool article(unsigned w) { return pos_in(w, {0x3C, 0x28}); }
// A subordinating conjunction or a relative.
inline bool opener(unsigned w) { return pos(w) == 0x5C || bpq(w) == 0x7C; }

}  // namespace hm

// ---- routines 5, 9, 13, 14, 15, 18, 19, 52 ----------------------------------
namespace hm {

// The word classes and marks these routines test by name; a unit takes
// them with `using namespace hm::cls`.
namespace cls {
inline bool noun(unsigned w) { return pos(w) == 0x10; }
inline bool adj(unsigned w) { return pos(w) == 0x20; }
inline bool adv(unsigned w) { return pos(w) == 0x30; }
inline bool part(unsigned w) { return pos(w) == 0x38; }
inline bool ing(unsigned w) { return pos(w) == 0x4C; }
using hm::prep;
using hm::modal;
// An article or the determiner reading of a pronoun word.
inline bool art(unsigned w) { return art_det(w); }
using hm::number;
using hm::opener;
// A finite verb class word or a modal.
inline bool verb(unsigned w) { return bpq(w) == 0x04 || pos(w) == 0x08; }
inline bool quest(unsigned w) { return A(w)[B50] & B50_QUEST; }
inline bool bit(unsigned w, unsigned byte, uint8_t mask) { return A(w)[byte] & mask; }
// Word zero, or a record of POS 0 such as the empty end pseudo-word.
inline bool zero(unsigned w) { return w == WORD_ZERO || pos(w) == 0; }
// A word that a backward scan looks at: FW or after, never word zero.
inline bool in_left(unsigned w) { return w >= FW && w != WORD_ZERO; }
}  // namespace cls

// The first walk's set-phrase choice: true for the noun, false for the
// adjective. WA := CW - 1; when CW opens a phrase (its B135 differs from
// WA's, which is 0) the noun before a preposition; else the noun when CW
// numbers the phrase itself, the adjective when the word after it shares
// CW's phrase, the noun otherwise. WB := CW + 1.
inline bool set_phrase_noun() {
  WA = step(CW, -1);
  WB = step(CW, 1);
  uint8_t set = A(CW)[B135];
  if (set != A(WA)[B135] && A(WA)[B135] == 0) return prep(WB);
  if (set == A(CW)[B0]) return true;
  return set != A(WB)[B135];
}

}  // namespace hm
