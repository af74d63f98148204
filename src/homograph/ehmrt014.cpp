// HMRTN014: adverb, noun, adjective or verb form for particles and adverbs
// after verbs (BACK, WELL, LAST, SECOND ...). Its telling test is the
// particle test: BACK after GIVE, SEND, BRING, PAY, MAIL, PLAY or HOLD and
// their forms is the adverb, and so is a word after a motion word. Open
// cases go to routine 1, 2, 5, 9, 38, 52 or 57.
//
// Steps S1 to S19. The re-entry to S3 from S8 moves WA left by one word
// over adverbs (CW before the end); it ends at the sentence's start, and
// the step budget ends it otherwise. S13.2 applies the verb list to the
// verb of S12's backward scan from CW; with no verb it hands CW to routine
// 5, as for an article after CW.
#include "homograph/ehmrt014.h"

#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "sem_codes.h"
#include "steps.h"

namespace {

#define R14_STEPS(X)                                                                        \
  X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S6_4) X(S7) X(S8) X(S9) X(S10) X(S11) X(S12)       \
  X(S13) X(S13_1) X(S14_1) X(S14_2) X(S15) X(S16) X(S17) X(S18) X(S19)                     \
  X(ADV) X(NOUN) X(ADJ) X(VERB) X(INF) X(TO001) X(TO002) X(TO005) X(TO009) X(TO038)         \
  X(TO052) X(TO057) X(NONE)
#define R14_EXITS(X) X(DONE)

STEP_LABELS(R14, R14_STEPS, R14_EXITS)

using namespace hm;
using namespace hm::cls;
// Tests that hm and hm::cls both define (the same ones): the calls mean the class tests.
using hm::cls::modal, hm::cls::noun, hm::cls::opener, hm::cls::prep;

bool part_like(unsigned w) { return pos(w) == 0x38 || hm_in(w, {20, 21}); }

// The verbs after which BACK is a particle: step 12.3's list.
bool giving_verb(unsigned v) {
  for (const char* t : {"GIV", "GAV", "SEN", "BRING", "BROUG", "PAY", "MAIL"})
    if (word_begins(v, t)) return true;
  return word_is(v, "PAID");
}

// Step 12's backward scan from CW for the verb (WP on it): false when an
// opener or the sentence start comes first. A motion word or a linking
// word on the way ends it too, with motion or link set.
bool particle_scan(bool& motion, bool& link) {
  motion = link = false;
  for (WP = step(CW, -1); in_left(WP); WP = step(WP, -1)) {
    if (opener(WP)) return false;
    if (bit(WP, B133, B133_MOTN)) return motion = true, false;
    if (bit(WP, B7, B7_LINK)) return link = true, false;
    if (verb(WP)) return true;
  }
  return false;
}

R14 S1() {
  if (HM2SW) return R14::S2;
  if (A(CW)[B54] & B54_SETVB) return R14::TO001;
  return hm::set_phrase_noun() ? R14::NOUN : R14::ADJ;
}

R14 S2() {
  WA = step(CW, -1);
  if (pos(WA) == 0xD4) {
    for (uint8_t w = step(WA, -1); in_left(w); w = step(w, -1))
      if (pos(w) == 0xD0) {
        WA = step(w, -1);
        return R14::S3;
      }
    WB = step(CW, 1);
    return R14::S14_2;
  }
  return R14::S3;
}

R14 S3() {
  WB = step(CW, 1);
  WC = step(WA, -1);
  WD = step(CW, 2);
  if (document_type == 'L') return R14::TO052;
  if (bit(CW, B12, B12_CVB)) return R14::INF;
  if (bit(WB, B50, B50_QUEST)) return R14::NOUN;
  if (bit(CW, B50, B50_QUEST)) return R14::TO052;
  uint8_t p = pos(WA);
  if (p == 0xA8) return R14::INF;
  if (noun(WA) || pos_in(WA, {0x70, 0x24, 0x78})) return R14::S10;
  if (p == 0x74) return R14::S11;
  if (pos_in(WA, {0x40, 0x44, 0x84, 0x88})) return R14::S19;
  if (modal(WA) || bpq(WA) == 0x08) return R14::INF;
  if (p == 0x04 || p == 0x48) return R14::S16;
  if (p == 0x4C || p == 0x38) return R14::S4;
  return R14::S5;
}

R14 S4() {
  if (art(WC) || adj(WC)) return R14::S18;
  if (!prep(WC)) return R14::S16;
  if (pos(WA) == 0x4C && adv(CW)) return R14::ADV;
  return R14::S18;
}

R14 S5() {
  if (art(WA) || adj(WA)) return R14::S18;
  if (word_is(WA, "PER")) return R14::NOUN;
  if (word_is(WA, "AS")) return R14::ADV;
  if (prep(WA)) return R14::S17;
  if (pos(WA) == POS_NUM) return word_begins(CW, "SEC") ? R14::NOUN : R14::TO038;
  if (pos_in(WA, {0x60, 0x64})) return R14::S6;
  return R14::S8;
}

R14 S6() {
  if (noun(WB)) return R14::ADJ;
  if (!noun(WC)) return R14::S7;
  if (noun(CW)) return R14::NOUN;
  if (pos(CW) != 0x04) return adv(CW) && pos_in(WB, {0x50, 0xCC}) ? R14::S12 : R14::NOUN;
  if (pos(WA) != 0x60) return R14::S6_4;
  for (uint8_t w = step(CW, 1); w <= EOS; w = step(w, 1)) {
    if (pos(w) != 0x64) continue;
    uint8_t after = step(w, 1);
    if (bpq(after) == 0x04 || (hm_in(after, {3, 5}) && !hm::resolved(after))) return R14::S6_4;
    w = after;
  }
  return R14::NOUN;
}

R14 S6_4() {
  if (!hm::scan_left(WP, WA, [](unsigned w) { return opener(w) || bpq(w) == 0x04; }) || opener(WP))
    return R14::NOUN;
  return bit(WP, B2, 0x20) ? R14::NOUN : R14::VERB;
}

R14 S7() {
  if (adv(WC) || hm::hmnum(WB) == 20) return R14::ADV;
  if (!hm::bpq_in(WC, {0x04, 0x48})) return R14::ADJ;
  if (bit(WC, B6, B6_AINT) || !pos_in(WB, {0x3C, 0x28, POS_NUM, 0x50})) return R14::TO002;
  return bpq(WC) == 0x04 ? R14::VERB : R14::INF;
}

R14 S8() {
  if (!adv(WA)) return R14::S14_1;
  if (modal(WC) || pos(WC) == 0xA8) return R14::INF;
  if (word_is(WA, "TOO")) return R14::TO057;
  if (bit(WA, B131, B131_ADVADJ) && !bit(WA, B131, B131_ADVVB)) return R14::TO057;
  if (WB >= EOS) {
    WA = step(WA, -1);
    return R14::S3;
  }
  return R14::S9;
}

R14 S9() {
  if (pos_in(WB, {0x08, 0x40, 0x54})) return R14::TO052;
  if (!(prep(WB) || adv(WB) || pos(WB) == POS_NUM)) return R14::TO005;
  for (WP = step(WA, -1); in_left(WP); WP = step(WP, -1)) {
    if (A(WP)[B51] == 0xFF || opener(WP)) return R14::VERB;
    if (!verb(WP)) continue;
    if (bit(WP, B2, 0x20) || pos(WC) != 0x64) return R14::ADV;
    if (!adv(CW)) return R14::VERB;
    for (unsigned w = step(WP, 1); w <= WC && w <= EOS; w = step(w, 1))
      if (adv(w) || prep(w)) return R14::ADV;
    return R14::VERB;
  }
  return R14::VERB;
}

R14 S10() {
  if (word_is(CW, "LAST") && bpq(WB) == 0x04 && bit(WB, B3, B3_PA)) return R14::ADV;
  if (pos(WA) == 0x70) return R14::VERB;
  if (bit(WA, B4, B4_PLURAL) && !pos_in(WA, {0x74, 0x78})) return R14::TO009;
  return R14::S11;
}

R14 S11() {
  if (pos(WB) == 0x40) return R14::S15;
  if (!pos_in(WB, {0x50, 0xCC, 0x60, 0x5C})) return R14::S13;
  return adv(CW) ? R14::S12 : R14::S15;
}

// The particle test.
R14 S12() {
  bool motion = false, link = false;
  if (!particle_scan(motion, link)) return motion ? R14::ADV : R14::S15;
  if (word_is(CW, "WELL")) return R14::ADV;
  if (!word_is(CW, "BACK")) return R14::S15;
  if (word_begins(WP, "PLAY") || word_begins(WP, "HOLD") || word_is(WP, "HELD")) return R14::ADV;
  if (giving_verb(WP)) return R14::ADV;
  return art(WB) ? R14::TO005 : R14::S15;
}

R14 S13() {
  if (part_like(WB)) {
    if (art(WD)) return R14::TO005;
    return adv(CW) ? R14::ADV : R14::TO005;
  }
  return R14::S13_1;
}

R14 S13_1() {
  if (word_is(WB, "ABOVE")) return R14::ADV;
  if (!word_is(CW, "BACK")) return R14::TO005;
  if (art(WB) && (bit(WA, B11, 0xE0) || pos_in(WA, {0x74, 0x24}) || word_is(WA, "YOU"))) {
    bool motion = false, link = false;
    return particle_scan(motion, link) && giving_verb(WP) ? R14::ADV : R14::TO005;
  }
  return R14::TO005;
}

// WA of a class no earlier step names.
R14 S14_1() { return WA != WORD_ZERO && pos(WA) != 0 && pos(WA) != 0xE4 ? R14::ADJ : R14::S14_2; }

R14 S14_2() {
  if (!prep(WB)) return R14::TO005;
  if (word_zero()[B45] & 0x10) return R14::VERB;
  if (document_type == 'U' && Tst_cat(CW, cat::VERBS)) return R14::VERB;
  return R14::NONE;
}

R14 S15() {
  if (!pos_in(WA, {0x74, 0x24})) return R14::TO038;
  if (hm::scan_left(WP, WA, [](unsigned w) { return bit(w, B7, B7_GOO | B7_IOBJ); }, 3)) return R14::TO038;
  return R14::ADV;
}

R14 S16() {
  if (bit(WA, B7, B7_LINK)) return R14::S19;
  if (WB == EOS) return R14::ADV;
  if (bit(CW, B138, B138_DIRCTN) && bit(WA, B133, B133_MOTN)) return R14::ADV;
  return adj(WB) || noun(WB) ? R14::ADJ : R14::ADV;
}

R14 S17() {
  if (pos(WB) == 0xCC) return R14::NOUN;
  if (noun(WB)) return R14::ADJ;
  return R14::S18;
}

R14 S18() {
  if (!part_like(WB)) return R14::TO038;
  if (!noun(WD)) return R14::TO038;
  return adv(CW) ? R14::ADV : R14::ADJ;
}

R14 S19() { return part_like(WB) ? R14::ADV : R14::S13_1; }

// ---- outcomes ------------------------------------------------------------------------

R14 ADV() {
  hm::choose(0x30);
  return R14::DONE;
}

R14 NOUN() {
  hm::choose(0x10);
  return R14::DONE;
}

R14 ADJ() {
  HMADJ();
  return R14::DONE;
}

R14 VERB() {
  HMVERB();
  return R14::DONE;
}

R14 INF() {
  HMINF();
  return R14::DONE;
}

R14 TO001() {
  hm_handover(HMRTN001);
  return R14::DONE;
}

R14 TO002() {
  hm_handover(HMRTN002);
  return R14::DONE;
}

R14 TO005() {
  hm_handover(HMRTN005);
  return R14::DONE;
}

R14 TO009() {
  hm_handover(HMRTN009);
  return R14::DONE;
}

R14 TO038() {
  hm_handover(HMRTN038);
  return R14::DONE;
}

R14 TO052() {
  hm_handover(HMRTN052);
  return R14::DONE;
}

R14 TO057() {
  hm_handover(HMRTN057);
  return R14::DONE;
}

R14 NONE() { return R14::DONE; }

STEP_DISPATCH(R14, R14_STEPS)

const StepProc<R14> r14_proc = step_proc<R14>("HMRTN014", [](R14 l) { return l == R14::DONE; }, R14::DONE);

}  // namespace

const char* hmrtn014_label(int label) { return label_name(static_cast<R14>(label)); }

int HMRTN014() {
  run_steps(r14_proc, R14::S1);
  return 0;
}
