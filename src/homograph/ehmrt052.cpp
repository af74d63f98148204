// HMRTN052: noun, adjective or adverb for words such as HARD, DUE, HALF and
// STILL (A HARD DAY, WORK HARD, DUE TO, HALF THE TIME, HE STILL WORKS).
// Routines 14 and 18 hand such words here too. The first walk decides by
// the adverb request and the set-phrase numbers; the second walk by the
// words around CW, in sections named G, H, J, N, D, E and F, handing what
// stays open to routine 38 (noun or adjective) or 57 (degree words).
//
// The only byte written besides the choice is CW's B54: an adverb request
// that the word before CW does not confirm is cleared, for every later
// reader too. The restart point R moves WB right over an adverb; it ends
// at EOS + 1 or after WALK_LIMIT rounds, undecided.
#include <cstring>

#include "globals.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "sem_codes.h"

namespace {

using namespace hm;
using namespace hm::cls;

// RESTART: back to the restart point R with WB moved.
enum class R52 { NOUN, ADJ, ADV, TO038, TO057, NONE, RESTART };

bool quan(unsigned w) { return A(w)[B11] & B11_QUAN; }
bool be_form(unsigned w) { return pos_in(w, {0x40, 0x44, 0x84, 0x88}); }

bool glossary(char letter) {
  return std::memchr(topical_glossaries, letter, strnlen(topical_glossaries, GLOSSARIES_SIZE));
}

R52 first_walk() {
  if (A(CW)[B54] & B54_SETADV) return R52::ADV;  // 1
  WA = step(CW, -1);
  WB = step(CW, 1);
  uint8_t set = A(CW)[B135];
  if (A(WA)[B135] == 0 && set != 0) return hm::prep(WB) ? R52::NOUN : R52::ADJ;  // 2
  return set == A(CW)[B0] || A(WB)[B135] != set ? R52::NOUN : R52::ADJ;       // 3
}

// G2
R52 g2() { return noun(CW) ? R52::NOUN : R52::ADV; }

// N2
R52 n2() { return quest(CW) || !quan(WA) ? R52::TO057 : R52::ADJ; }

// The GOA test: a noun or a POS 0x78 word between the verb p and CW.
R52 goa_test(unsigned p) {
  for (unsigned w = step(CW, -1); w > p && w >= FW; --w)
    if (noun(w) || pos(w) == 0x78) return R52::ADJ;
  return R52::NOUN;
}

// Section J: p is the governing verb.
R52 sect_j(unsigned p) {
  if (pos_in(WA, {0x38, 0x4C}) && pos_in(WD, {0x3C, 0x28})) return R52::NOUN;
  if (pos_in(WB, {0x50, 0xCC, 0x5C}) && (A(WA)[B6] & 0x04) && !word_is(CW, "HALF")) return R52::ADV;
  if (pos(p) == 0x38) return be_form(step(p, -1)) ? R52::ADV : R52::NOUN;
  return !noun(WA) || (A(WA)[B4] & 0x01) ? R52::NOUN : R52::ADV;
}

// Section H from step 3 on.
R52 sect_h3() {
  if (hm::adverb(WB)) {  // 3
    if (hm::comma(WA)) return R52::ADV;
    WB = step(WB, 1);
    return R52::RESTART;
  }
  if (pos(WA) == 0xD0) return R52::TO038;  // 4
  if (pos(WA) == 0x6C || quest(CW)) return R52::ADJ;
  bool found = false;  // 5: the governing verb
  R52 result = R52::ADJ;
  hm::scan_left(WP, CW, [&](unsigned p) {
    const AA& r = A(p);
    if (r[B7] & B7_LINK) result = R52::ADJ;
    else if (r[B7] & B7_GOA) result = goa_test(p);
    else if (r[B6] & 0x03) result = R52::ADV;
    else if (r[B6] & 0x0C) result = sect_j(p);
    else if (r[B11] & B11_QUAN) result = R52::ADJ;
    else return false;
    found = true;
    return true;
  });
  return found ? result : R52::ADJ;
}

// Section H from step 2.
R52 sect_h2() {
  if (!quest(CW) && !noun(WA)) {
    if (pos_in(WA, {0x30, 0x34})) return R52::TO057;
    if (pos_in(WA, {0x3C, 0x28, 0x20, 0x50, POS_NUM})) return R52::TO038;
  }
  return sect_h3();
}

// Section H.
R52 sect_h() {
  if (!quest(CW) && noun(WA)) {  // 1
    if (quan(WA)) return R52::ADJ;
    if (bpq(WB) == 0x04 || hm::modal(WB)) return R52::NOUN;
    return sect_h3();
  }
  return sect_h2();
}

// Section G.
R52 sect_g() {
  if (WA == WORD_ZERO || pos_in(WA, {0xE4, 0x5C})) return R52::NOUN;
  if (pos_in(WA, {0x60, 0x7C})) return g2();
  if (pos(WA) == 0x64) {
    if (hm::adjective(WD)) return R52::ADJ;
    if (hm::adverb(WD)) return R52::ADV;
    return g2();
  }
  return sect_h();
}

// Section N: WB a noun.
R52 sect_n() {
  if (A(WB)[B4] & 0x01) {
    for (uint8_t w : {WA, WD})
      if (w >= FW && hm::prep(w) && hm::prep(step(w, -1))) return R52::NOUN;
    return n2();
  }
  return bpq(WA) == 0x3E ? R52::NOUN : n2();
}

// Section D: WB a coordinator.
R52 sect_d() {
  uint8_t after_wc = step(WC, 1);
  if (pos(CW) == 0x2C && (pos(WC) == 0x2C || pos(after_wc) == 0x2C)) return R52::ADJ;
  if (noun(WC) || noun(after_wc)) return R52::TO038;
  unsigned w = WC;
  if (hm::hmnum(w) == 47) w = step(w, 1);
  while (w <= EOS && (hm::adjective(w) || pos(w) == 0x38)) w = step(w, 1);
  if (w <= EOS && noun(w)) return R52::ADJ;
  return sect_h2();
}

// Section E: WB an adjective.
R52 sect_e() {
  if (hm::hmnum(WB) == 0 || hm::resolved(WB)) return n2();
  if (pos_in(WA, {0x3C, 0x28, 0x20, POS_NUM, 0x2C})) return R52::ADJ;
  if (pos_in(WC, {0x10, 0x20, 0x4C})) return word_is(CW, "HALF") ? R52::ADV : n2();
  return R52::ADV;
}

// Section F: WB a past participle or an -ED form.
R52 sect_f() {
  if (hm::adverb(CW))
    return pos_in(WA, {0x3C, 0x28}) && pos_in(WC, {0x50, 0xCC}) ? R52::NOUN : R52::ADV;
  if (be_form(WA)) return pos_in(WC, {0x50, 0xCC}) ? R52::ADV : R52::TO038;
  return hm::adverb(WA) ? R52::TO057 : R52::TO038;
}

// 10: by WB.
R52 by_wb() {
  uint8_t p = pos(WB);
  if (p == 0x60) {
    if (CW == FW && pos(CW) == 0x2C) return pos(WC) == 0x2C ? R52::ADJ : R52::ADV;
    return pos_in(WC, {0x20, 0x38, 0x4C}) ? R52::ADJ : sect_h2();
  }
  if (p == 0x64 || p == 0x68) return sect_d();
  if (p == 0x20) return sect_e();
  if (p == 0x38 || hm::hm_in(WB, {20, 21})) return sect_f();
  if (p == 0x50) {
    if (pos(WC) == 0x2C) return R52::ADJ;
    if (hm::prep(WA)) return R52::NOUN;
    if (pos(WA) == 0x6C) return R52::ADJ;
    return sect_g();
  }
  if (p == 0x08) return sect_g();
  if (bpq(WB) == 0x04) {
    if (hm::hm_in(WB, {0, 1, 255})) return sect_g();
    if (word_is(WC, "OF")) {
      if (hm::hm_in(WB, {3, 5, 25})) return R52::ADJ;
      if (hm::hmnum(WB) == 13) return noun(CW) ? R52::NOUN : R52::ADJ;
    }
    return sect_h();
  }
  return sect_h();
}

// 5: DUE.
R52 due() {
  if (Tst_cat(WB, cat::ORIENT)) return R52::ADV;
  if (A(WA)[B7] & B7_LINK) return R52::ADJ;
  if ((WA == WORD_ZERO || pos_in(WA, {0x10, 0x24, 0x78, 0x74, 0x70, 0xE4, 0x60, 0x68})) &&
      pos_in(WB, {0x50, 0xCC, 0x60, 0x5C, 0xC0, 0xC4, 0x3C, 0x74, 0x78}))
    return R52::ADJ;
  if (word_is(WB, "TO")) return pos(WA) == 0x28 ? R52::NOUN : R52::ADJ;
  return R52::TO038;
}

// Whether w can be a finite verb of subject s, a noun or a personal
// pronoun: in its place or in a further reading, and in s's person and
// number.
bool verb_of_subject(unsigned s, unsigned w) {
  if (noun(s)) return hm::agrees_with_noun(w, s);
  const uint8_t person = A(s)[B2];
  return hm::first_reading(w, [person](unsigned r) { return pos(r) == 0x04 && (A(r)[B2] & person); }) !=
         NO_WORD;
}

// A preposition of place (IN THE GARDEN, AT HOME).
bool place_preposition(unsigned w) {
  static const char* const place[] = {"IN",    "AT",    "ON",     "NEAR",    "UNDER",  "OVER",    "ABOVE",
                                      "BELOW", "BEHIND", "INSIDE", "OUTSIDE", "WITHIN", "BETWEEN", "AGAINST"};
  if (!hm::prep(w)) return false;
  for (const char* t : place)
    if (word_is(w, t)) return true;
  return false;
}

// 6 to 9, then 10. STILL after BE and before an adverb or a place (HE IS
// STILL HERE, THE DOG IS STILL IN THE GARDEN) is the adverb: the adjective
// after BE stands where the predicate ends (THE WATER IS STILL.).
R52 by_next_word() {
  // Between a subject and its finite verb or modal the word can only
  // qualify the verb (HE STILL SLEEPS, THE MAN STILL WORKS, THEY STILL
  // WORK): the adverb, whichever reading of the verb stands first.
  if (pos_in(WA, {0x70, 0x10}) && (hm::modal(WB) || bpq(WB) == 0x04 || verb_of_subject(WA, WB)))
    return R52::ADV;
  if (noun(WB)) return sect_n();  // 6
  if (hm::hmnum(WB) == 3) return R52::ADJ;
  if (word_is(WB, "OF")) {  // 7
    if (pos_in(WA, {0x3C, 0x28, 0x20, 0x2C}) || pos(CW) == 0x2C) return R52::NOUN;
    uint8_t adv = hm::first_reading(CW, [](unsigned r) { return pos(r) == 0x30; });
    if (adv == NO_WORD) return R52::NOUN;
    if (A(adv)[B10] & 0x04) return R52::ADV;
    return A(CW)[B10] & 0x04 ? R52::NONE : R52::NOUN;
  }
  if (word_is(CW, "HALF") && (pos_in(WB, {0x3C, 0x28}) || word_is(WB, "THAT"))) return R52::NOUN;  // 8
  if (word_begins(WB, "ENOU")) return R52::TO057;  // 9
  if (word_is(CW, "STILL") && pos_in(WB, {0x3C, 0x28, POS_NUM})) return R52::ADV;
  if (word_is(CW, "STILL") && be_form(WA) && (hm::adverb(WB) || place_preposition(WB))) return R52::ADV;
  if (hm::number(WA) && (A(WA)[B4] & 0x02)) return R52::ADJ;
  return by_wb();
}

R52 second_walk() {
  WA = step(CW, -1);
  WB = step(CW, 1);
  if (word_is(CW, "HARD") && !glossary('Z') && !glossary('S')) return R52::TO057;  // 1
  if (A(CW)[B54] & B54_SETADV) {  // 2
    if (hm::bpq_in(WA, {0x04, 0x48, 0x4C})) return R52::ADV;
    hm::drop_setadv(CW);
  }
  if (pos(WB) == 0xD0) {  // 3
    uint8_t close = hm::closing_paren(step(WB, 1));
    if (close <= EOS) WB = step(close, 1);
  }
  for (WalkLimit limit{"HMRTN052 restart point R"}; limit.step();) {
    if (WB > EOS) return R52::NONE;
    WC = step(WB, 1);  // 4: the restart point R
    WD = step(WA, -1);
    if (quest(WB)) return R52::NOUN;
    R52 r = word_is(CW, "DUE") ? due() : by_next_word();
    if (r != R52::RESTART) return r;
  }
  return R52::NONE;
}

}  // namespace

int HMRTN052() {
  switch (HM2SW == 0 ? first_walk() : second_walk()) {
    case R52::NOUN: hm::choose(0x10); break;
    case R52::ADJ: HMADJ(); break;
    case R52::ADV: hm::choose(0x30); break;
    case R52::TO038: hm_handover(HMRTN038); break;
    case R52::TO057: hm_handover(HMRTN057); break;
    case R52::NONE:
    case R52::RESTART: break;
  }
  return 0;
}
