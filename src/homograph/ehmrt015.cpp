// HMRTN015, HMRTN018 and HMRTN019: words whose adverb reading competes with
// a preposition (15), a noun or adjective (18, 19) or a verb form. Routine
// 19 hands words to 15; 18 hands open cases to routine 52.
//
// Routines 15 and 19 share the adverb-request check: a request (B54
// SETADV) that the word before CW does not confirm is cleared from the B54
// of CW and of all its readings, so that it stays cleared for every later
// reader, whichever reading is chosen. Routine 15 has no
// first-walk default besides the requests: without one it runs its full
// tests in the first walk too.
#include "globals.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"

namespace {

using namespace hm;
using namespace hm::cls;

enum class R { ADV, PREP, NOUN, ADJ, VERB, INF, NONE, TO001, TO002, TO009, TO015, TO038, TO039, TO052, TO057, TO068, TO071 };

bool cvb(unsigned w) { return A(w)[B12] & B12_CVB; }

int act(R r) {
  switch (r) {
    case R::ADV: hm::choose(0x30); break;
    case R::PREP: hm::choose(0x50); break;
    case R::NOUN: hm::choose(0x10); break;
    case R::ADJ: HMADJ(); break;
    case R::VERB: HMVERB(); break;
    case R::INF: HMINF(); break;
    case R::NONE: break;
    case R::TO001: hm_handover(HMRTN001); break;
    case R::TO002: hm_handover(HMRTN002); break;
    case R::TO009: hm_handover(HMRTN009); break;
    case R::TO015: hm_handover(HMRTN015); break;
    case R::TO038: hm_handover(HMRTN038); break;
    case R::TO039: hm_handover(HMRTN039); break;
    case R::TO052: hm_handover(HMRTN052); break;
    case R::TO057: hm_handover(HMRTN057); break;
    case R::TO068: hm_handover(HMRTN068); break;
    case R::TO071: hm_handover(HMRTN071); break;
  }
  return 0;
}

// The adverb-request check: true for the adverb. Otherwise CW loses the
// request. WC is left where the step back over adverbs stopped.
bool setadv_confirmed() {
  if (!(A(CW)[B54] & B54_SETADV)) return false;
  if (hm::bpq_in(WA, {0x04, 0x48, 0x4C})) return true;
  if (bpq(WA) == 0x38) {
    WC = step(WA, -1);
    while (WC >= FW && WC != WORD_ZERO && hm::adverb(WC)) WC = step(WC, -1);
    if (!noun(WC)) return true;
  }
  hm::drop_setadv(CW);
  return false;
}

// ---- routine 15 ----

// 5: WA a noun or a pronoun of POS 0x78 or 0x24, WB one that may follow a
// preposition.
R r15_after_noun() {
  if (!(A(WA)[B4] & B4_PLURAL)) return R::PREP;
  uint8_t p = 0;
  bool verb = false;  // the scan stopped at a verb, not at a clause's end
  hm::scan_left(p, WA, [&verb](unsigned w) {
    if (A(w)[B51] == 0xFF || pos_in(w, {0x5C, 0x7C})) return true;
    return verb = bpq(w) == 0x04 || hm::modal(w);
  });
  if (verb) return R::PREP;
  for (p = step(WB, 1), SCANCNT = 1; p <= EOS; p = step(p, 1), ++SCANCNT) {
    if (pos_in(p, {0x5C, 0x7C})) return R::VERB;
    if (bpq(p) == 0x04 || hm::modal(p)) return R::PREP;
    if (hm::hm_in(p, {3, 25})) {
      uint8_t before = step(p, -1);
      if (pos_in(before, {0x3C, 0x20, 0x50, 0x28})) return R::PREP;
    }
  }
  return R::VERB;
}

R r15_choice() {
  if (HM2SW == 0) {  // 1
    if (A(CW)[B54] & B54_SETVB) return R::TO001;
    if (A(CW)[B54] & B54_SETADV) return R::ADV;
  }
  WA = step(CW, -1);  // 2
  WB = step(CW, 1);
  WC = step(WA, -1);
  WD = step(WB, 1);
  if (document_type == 'L') return R::ADJ;
  if (setadv_confirmed()) return R::ADV;
  if (cvb(CW)) return R::INF;  // 3
  if (quest(CW)) return R::TO068;
  uint8_t p = pos(WA);  // 4
  if (hm::art_det(WA)) return R::ADJ;
  if (p == 0x08) return R::TO002;
  if (p == 0xA8) return R::INF;
  if (WA == WORD_ZERO || p == 0 || p == 0x60)
    return noun(WB) && (A(WB)[B4] & B4_PLURAL) && !hm::art_det(WD) ? R::ADJ : R::PREP;
  if (p == 0x10 || p == 0x78 || p == 0x24) {
    if (pos_in(WB, {0x3C, 0x28, 0x10, 0x20, 0x24, 0x74, 0x78, POS_NUM, 0x2C})) return r15_after_noun();
    if (pos_in(WB, {0xCC, 0x60})) return R::ADV;  // 6
    if (pos(WB) == 0x64) return hm::prep(WD) ? R::PREP : R::TO009;
    return hm::prep(WB) ? R::ADV : R::TO057;
  }
  if (p == 0x20) return R::TO057;
  if (p == 0x70) {
    if (!hm::modal(WC)) return R::VERB;
    return hm::bpq_in(WB, {0x04, 0x48}) ? R::ADV : R::INF;
  }
  if (bpq(WA) == 0x38) return pos_in(WB, {0x50, 0xCC, 0x60, 0x64}) ? R::ADV : R::PREP;
  if (p == 0x64) return hm::prep(WC) ? R::PREP : R::TO002;
  return R::TO068;
}

// ---- routine 18 ----

R r18_choice() {
  if (HM2SW == 0) {  // 1
    if (A(CW)[B135] == A(CW)[B0]) return R::NOUN;
    WB = step(CW, 1);
    return A(CW)[B135] == A(WB)[B135] ? R::ADJ : R::NOUN;
  }
  WA = step(CW, -1);  // 2
  WB = step(CW, 1);
  if (cvb(CW)) return R::INF;
  if (quest(WB)) return R::NOUN;
  if (quest(CW)) return R::TO052;
  uint8_t p = pos(WA);  // 3
  auto after_verb = [] { return noun(WB) ? R::ADJ : R::ADV; };
  if (p == 0x10) return R::ADV;
  if (p == 0x40) {
    if (hm::modal(WB) || hm::infinitive(WB) || hm::prep(WB)) return R::ADV;
    return noun(WB) || WB == EOS ? R::ADJ : R::ADV;
  }
  if (p == 0x08) {
    if (pos(WB) == 0x74 || pos(WB) == 0x3C || noun(WB)) return R::INF;
    return WB == EOS || bpq(WB) == 0x48 ? R::ADV : R::ADJ;
  }
  if (p == 0x50) return R::ADJ;
  if (p == 0x5C) return hm::bpq_in(WB, {0x50, 0x20, 0x04}) ? R::ADV : after_verb();
  if (p == 0x60) return R::TO052;
  if (p == 0x04 || p == 0x48) return after_verb();
  if (one_of(p, {0x3C, 0x20, POS_NUM, 0x28, 0x2C})) return R::TO052;
  return R::ADV;
}

// ---- routine 19 ----

// 8
R r19_by_wb() { return hm::art_det(WB) || hm::number(WB) ? R::TO015 : R::NONE; }

// 7: CW, a coordinator, an adjective, CW again and a noun.
R r19_pair() {
  if (pos(WB) != 0x64) return r19_by_wb();
  uint8_t again = step(WD, 1);
  if (hm::adjective(WD) && again <= EOS && word_text(again) == word_text(CW) && noun(step(again, 1)))
    return R::ADJ;
  return R::NONE;
}

R r19_choice() {
  if (HM2SW == 0) {  // 1
    if (A(CW)[B54] & B54_SETVB) return R::TO001;
    if (A(CW)[B54] & B54_SETADV) return R::ADV;
    return hm::set_phrase_noun() ? R::NOUN : R::ADJ;
  }
  WA = step(CW, -1);  // 2
  WC = step(CW, -2);
  WB = step(CW, 1);
  WD = step(CW, 2);
  if (document_type == 'L') return R::TO038;
  if (setadv_confirmed()) return R::ADV;
  if (cvb(CW)) return R::INF;  // 3
  if (quest(WB)) return R::NOUN;
  if (quest(CW)) return R::TO039;
  if (hm::bpq_in(WA, {0x04, 0x48, 0x38, 0x4C})) return R::TO068;  // 4
  if (pos(WA) == 0xA8) return R::INF;
  if (hm::number(WA)) return R::ADJ;
  if (hm::prep(WA)) return R::TO071;
  if (hm::adjective(WA) || pos_in(WA, {0x3C, 0x28, 0x2C, 0x8C})) return R::TO038;
  uint8_t p = 0;  // 5: two words back from WA
  if (hm::scan_left(p, WA, [](unsigned w) { return pos_in(w, {0x08, 0x24, 0x70, 0x78}); }, 2))
    return hm::modal(p) ? R::INF : R::VERB;
  if (pos(WA) == 0x74) return R::TO068;  // 6
  if (hm::adverb(WA)) return hm::modal(WC) ? R::INF : R::TO015;
  if (pos_in(WA, {0x60, 0x64})) return hm::adjective(WC) ? R::ADJ : r19_by_wb();
  return r19_pair();
}

}  // namespace

int HMRTN015() { return act(r15_choice()); }
int HMRTN018() { return act(r18_choice()); }
int HMRTN019() { return act(r19_choice()); }
