// HMRTN020: the -ED form routine. It decides whether a verb form that can be
// a finite verb or a past participle (USED, HELD, DATED, PUT, SAID, HAD ...)
// is the finite verb (HMVERB) or the participle (HMPART) of its clause; for
// words of HMNUM 21 and 80 some paths choose the adjective (HMADJ).
//
// Steps S1 to S22: entry, the words before CW and the exits (S22 is the
// exit test); S30 to S49: the word after CW (WD); S50 to S71: the clause
// scans left and right; S80 to S98: the restart point for a later finite
// verb in WP, the clause opener scans, the forward search for the clause's
// verb, the prepositional phrase after CW and the comma before CW. In some
// left contexts emrt101 decides (S21); when it answers 1 the routine sets
// SWA and starts again at S1, which goes on at S80 with emrt101's WP.
//
// In this routine WB is the word before WA, WC the word before WB and WD the
// word after CW. The scans that other steps continue from a word X keep
// their cursor in WP and have a resume label (S50_NEXT, S54_NEXT, S86_NEXT,
// S91_NEXT, S97_NEXT) that goes on with the word after (right) or before
// (left) WP. The only record byte written outside the choice is the POS of
// WB in step 8.1.
#include "homograph/ehmrt020.h"

#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "messages.h"
#include "sem_codes.h"
#include "steps.h"

namespace hm020 {

// These flags carry findings from one step to later ones within a call: GISW forces the finite
// verb in S81b and S95, AEFCOMMASW sends S89 back to S50_NEXT instead of S86_NEXT, SUBSW sends
// S88r and S88e to S52, and HDLISTSW lets S80 choose the participle.
uint8_t CMNOUNSW = 0, HDLISTSW = 0, GISW = 0, SUBSTARTSW = 0, SUBSW = 0, AEFCOMMASW = 0;
uint8_t RELSW = 0, IFSW = 0, IFWP = 0, AEFDSW = 0, PARENSW = 0;
uint8_t PPLOOPSW = 0, PPWP = 0, PPSCANSW = 0, VRBSEENSW = 0, VRBWP = 0;
uint8_t COMMAWP = 0;

// HMWSAVE is a cursor kept outside this namespace and is cleared here too; other shared flags,
// such as TRANSSW and CONJSW, are cleared by HMRTN020 itself before it calls this.
void clear_flags() {
  CMNOUNSW = HDLISTSW = GISW = SUBSTARTSW = SUBSW = AEFCOMMASW = 0;
  RELSW = IFSW = IFWP = AEFDSW = PARENSW = 0;
  PPLOOPSW = PPWP = PPSCANSW = VRBSEENSW = VRBWP = 0;
  HMWSAVE = COMMAWP = 0;
}

}  // namespace hm020

namespace {

using hm020::AEFCOMMASW;
using hm020::AEFDSW;
using hm020::CMNOUNSW;
using hm020::COMMAWP;
using hm020::GISW;
using hm020::HDLISTSW;
using hm020::IFSW;
using hm020::IFWP;
using hm020::PARENSW;
using hm020::PPLOOPSW;
using hm020::PPSCANSW;
using hm020::PPWP;
using hm020::RELSW;
using hm020::RERUN_LIMIT;
using hm020::RESTART_LIMIT;
using hm020::SUBSTARTSW;
using hm020::SUBSW;
using hm020::VRBSEENSW;
using hm020::VRBWP;

// STEP_LABELS and STEP_DISPATCH share this list. The _NEXT names are entry points into the middle
// of a scan: a step that jumps to one must have WP on the last word already dealt with.
#define R20_STEPS(X)                                                                         \
  X(S1) X(S2) X(S3) X(S4) X(S5) X(S6a) X(S6b) X(S7) X(S8_1) X(S8_2) X(S8_3) X(S8_4) X(S9)    \
  X(S10) X(S10_2) X(S11_1) X(S11_2) X(S11_3) X(S11_4) X(S12) X(S13) X(S14) X(S15) X(S16)     \
  X(S17) X(S18) X(S19) X(S20) X(S20b) X(S21) X(S22) X(S22_1) X(S22_2) X(S22_3)               \
  X(S30) X(S31) X(S32) X(S33) X(S34) X(S35) X(S36) X(S37) X(S38) X(S39) X(S40) X(S41) X(S42) \
  X(S43) X(S44) X(S45) X(S45b) X(S46) X(S47) X(S48) X(S49)                                   \
  X(S50) X(S50_NEXT) X(S51) X(S52) X(S53) X(S54) X(S54_NEXT) X(S54b) X(S55) X(S56) X(S57)    \
  X(S58) X(S58b) X(S59) X(S60) X(S61) X(S62) X(S63) X(S64) X(S65) X(S66) X(S67) X(S68)       \
  X(S68_2) X(S69) X(S70) X(S71) X(S71_2)                                                     \
  X(S80) X(S81) X(S81b) X(S82) X(S83) X(S84) X(S85) X(S86) X(S86_NEXT) X(S87) X(S88)         \
  X(S88_2) X(S88_3) X(S88r) X(S88e) X(S89) X(S90) X(S90s) X(S90e) X(S91) X(S91_NEXT)         \
  X(S92) X(S92_1) X(S92_2) X(S92_3) X(S92_4) X(S92_5) X(S92_6) X(S92_7) X(S93) X(S93b)       \
  X(S94) X(S95) X(S95_1) X(S95_2) X(S95_3) X(S96) X(S96_1) X(S96_2) X(S96_3) X(S96_4)        \
  X(S96_5) X(S96_6) X(S97) X(S97_NEXT) X(S97_1) X(S97_2) X(S97_3) X(S97_4) X(S97_5)          \
  X(S97_6) X(S97_7) X(S97_8) X(S98) X(S98_1) X(S98_2) X(S98_3) X(S98_4) X(S98_5)             \
  X(PART) X(VERB) X(ADJ)
// DONE follows a choice made by this routine or by emrt101; STOP ends the run with CW undecided,
// when a limit or the step budget is used up.
#define R20_EXITS(X) X(STOP) X(DONE)

STEP_LABELS(R20, R20_STEPS, R20_EXITS)

using namespace hm;

// ---- small tests ------------------------------------------------------------------

bool adj(unsigned w) { return pos(w) == 0x20; }
bool noun_or_adj(unsigned w) { return noun(w) || adj(w); }
bool adverb(unsigned w) { return pos(w) == 0x30; }
bool any_adverb(unsigned w) { return pos_in(w, {0x30, 0x34}); }
bool comma(unsigned w) { return pos(w) == 0x60; }
bool prep(unsigned w) { return pos(w) == 0x50; }
bool number(unsigned w) { return pos(w) == POS_NUM; }
bool finite(unsigned w) { return bpq(w) == 0x04; }
bool b6(unsigned w, uint8_t m) { return A(w)[B6] & m; }
bool b7(unsigned w, uint8_t m) { return A(w)[B7] & m; }
bool pa(unsigned w) { return A(w)[B3] & B3_PA; }
bool quest(unsigned w) { return A(w)[B50] & B50_QUEST; }
bool hm_unset(unsigned w) { return hm_in(w, {0, 255}); }
// word zero's B45: the previous sentence's first main predicate.
uint8_t header45() { return A(WORD_ZERO)[B45]; }
bool header45_has(uint8_t m) { return header45() & m; }
// At or past the end punctuation.
bool at_end(unsigned w) { return w >= EOS; }

// The first word left of from (from - 1 down to FW) for which f holds;
// false when none (cursor below FW). At most `most` words.
template <typename F>
bool left(uint8_t& c, unsigned from, F f, unsigned most = WALK_LIMIT) {
  return hm::scan_left(c, from, f, most);
}
template <typename F>
bool right(uint8_t& c, unsigned from, F f, unsigned most = WALK_LIMIT) {
  return hm::scan_right(c, from, f, most);
}
// The closing parenthesis after w, or none; the opening one before w.
bool closing_after(uint8_t& c, unsigned w) {
  return right(c, w, [](unsigned x) { return pos(x) == 0xD4; });
}
bool opening_before(uint8_t& c, unsigned w, unsigned most = WALK_LIMIT) {
  return left(c, w, [](unsigned x) { return pos(x) == 0xD0; }, most);
}

// ---- per call -------------------------------------------------------------------

unsigned restarts = 0;  // emrt101 answers of 1 in this call
unsigned reruns = 0;    // returns to steps 6a, 6b and 7 in this call

// A return to the neighbour tests with the pointers just set; past the
// limit the routine stops without a choice.
R20 rerun(R20 to) {
  // The count is tested after it is raised, so RERUN_LIMIT returns pass and the next one stops.
  // The limit is needed because some steps move WA left while others set it from a comma found by
  // a scan, so progress is not certain.
  if (++reruns > RERUN_LIMIT) {
    dbg_printf("HMRTN020: CW=%02x left after %u re-runs\n", CW, RERUN_LIMIT);
    return R20::STOP;
  }
  return to;
}

// The agreement of a finite verb WP with WA (steps 60.3 and 60.4).
bool agrees_with(unsigned wa) {
  uint8_t b2 = A(WP)[B2];
  // Both bits set fit either number. With 0x20 alone the noun needs B4_SINGULAR, otherwise
  // B4_PLURAL: B2 = 0x20 against a noun marked plural alone gives false, B2 = 0x04 against it
  // gives true.
  if ((b2 & 0x24) == 0x24) return true;
  if (b2 & 0x20) return A(wa)[B4] & B4_SINGULAR;
  return A(wa)[B4] & B4_PLURAL;
}

// ---- steps 1 to 22: entry, the words before CW, the exits -----------------------------

R20 S1() {
  dbg_printf("*1* WP=%02x entering hm20. \n", WP);
  // In the first walk the participle is the default, and B54_SETVB is the way past it. A restart
  // from S21 runs this test again before it reaches S2.
  if (!HM2SW && !(A(CW)[B54] & B54_SETVB)) {
    dbg_printf("*2*CW=%02x HM2SW not on. \n", CW);
    return R20::PART;
  }
  return R20::S2;
}

R20 S2() {
  dbg_printf("*3*CW=%02x at HM200  \n", CW);
  // SWA is 1 after S21: S80 then tests the verb that emrt101 left in WP, and the pointers WA to WD
  // are not set anew, since S3 to S6 are skipped.
  return SWA == 1 ? R20::S80 : R20::S3;
}

R20 S3() {
  dbg_printf("*4*CW=%02x SWA not on at HM200+2 \n", CW);
  TESTSW = 0;
  WA = pv(CW);
  dbg_printf("*5*CW=%02x neither KELMNOUN, nor KELMHDNG on \n", CW);
  if (document_type == 'L' || quest(CW)) return R20::PART;
  return R20::S4;
}

R20 S4() {
  dbg_printf("*6*CW=%02x at HM200BB. \n", CW);
  WP = CW;
  // An adjective's verb reading is its first further reading; without one
  // there is none.
  if (pos(CW) == 0x20) WP = A(CW)[B55] ? A(CW)[B55] : NO_WORD;
  // VBSAVE keeps CW's verb reading for S92_7. NO_WORD marks an adjective without one, so B6 must
  // not be read through it before that value is ruled out.
  VBSAVE = WP;
  dbg_printf("*7*CW=%02x at HM200BC put WP=%02x in VBSAVE \n", CW, VBSAVE);
  // TRANSSW starts from the verb reading's own B6_ATRAN; S58 can still set it from a second -ED
  // verb joined to CW.
  if (WP != NO_WORD && b6(WP, B6_ATRAN)) TRANSSW = 1;
  return R20::S5;
}

R20 S5() {
  if (pos(WA) == 0xD4) {
    uint8_t open = 0;
    if (!opening_before(open, WA)) return R20::PART;
    // A parenthesis before CW is skipped whole. With a noun at 3, the opening half at 4, the
    // closing half at 6 and CW at 7, WA goes from 6 to 4 here and S6a moves it to 3.
    WA = open;
    return R20::S6a;
  }
  dbg_printf("*8*CW=%02x at HM200BK WA=%02x \n", CW, WA);
  return bpq(WA) == 0x69 ? R20::S6a : R20::S6b;
}

// Step 6 after 6a or 6b: the neighbours of CW.
R20 neighbours() {
  // WB and WC depend on WA, so a step that wants the neighbour tests repeated for a new WA returns
  // through S6a or S6b. A return straight to S7, as from S33 and S57, keeps them and changes WD
  // alone.
  WB = pv(WA);
  WC = pv(WB);
  WD = nx(CW);
  if (quest(WD)) return R20::PART;
  if (pos(WD) == 0xD0) {
    uint8_t close = 0;
    // Without a closing parenthesis WD becomes EOS + 1, so that at_end(WD) holds in the later
    // steps.
    WD = closing_after(close, WD) ? nx(close) : static_cast<uint8_t>(EOS + 1u);
  }
  return R20::S7;
}

R20 S6a() {
  dbg_printf("*9*CW=%02x at HM200D+1 \n", CW);
  // S6a drops the present WA and judges CW by the word before it; S6b is for callers that have
  // already put WA on the word to test.
  WA = pv(WA);
  return neighbours();
}

R20 S6b() {
  dbg_printf("*9*CW=%02x at HM200D+1 \n", CW);
  return neighbours();
}

// HM200E
R20 S7() {
  dbg_printf("*10*CW=%02x at HM200E+1.  WA=%02x . \n", CW, WA);
  if (pos_in(WA, {0x54, 0x58, 0x40, 0x44, 0x84, 0x88, 0x8C})) return R20::PART;
  if (pos(WA) == 0x6C) return word_is(CW, "HAD") ? R20::VERB : R20::PART;
  if (pos_in(WA, {0x3C, 0x28, 0x5C})) return R20::PART;
  dbg_printf("*11*CW=%02x at HM200EF. \n", CW);
  if (prep(WA)) {
    // An article after CW starts an object, so CW is read as finite even after a preposition.
    if (article(WD)) return R20::VERB;
    dbg_printf("*12*CW=%02x should go to HMPART in next statment \n", CW);
    return R20::PART;
  }
  if (pos(WA) == 0x70) return R20::VERB;
  return R20::S8_1;
}

// HM200EM: USED, another word before HMNUM 69.
R20 S8_1() {
  dbg_printf("*13*WA=%02x at HM200EM \n", WA);
  if (hmnum(WD) != 69) return R20::S8_2;
  WP = nx(WD);
  if (word_is(CW, "USED")) {
    if (!(word_is(WP, "BE") || pos(WP) == 0x44)) return R20::S9;
    if (pos_in(WA, {0x60, 0x40})) return R20::PART;
    if (bpq(WA) != 0x31) return R20::VERB;
    // This changes a neighbour's record, so later readers of WB see POS 0x54. The bounds keep the
    // write inside the sentence, as WB can be word zero when CW stands near the start.
    if (bpq(WB) == 0x0B && WB >= FW && WB <= EOS) A(WB)[POS] = 0x54;
    return R20::PART;
  }
  if (pos_in(WP, {0x50, 0x60, 0x64, 0x40, 0xCC}) || (adverb(WP) && at_end(nx(WP))))
    return R20::S50;
  return R20::S9;
}

// HM200ES: HELD ON (IN) and a number.
R20 S8_2() {
  dbg_printf("*14*CW=%02x at HM200ES \n", CW);
  if (word_is(CW, "HELD") && (word_is(WD, "ON") || word_is(WD, "IN")) &&
      (number(nx(WD)) || bpq(nx(WD)) == 0x11))
    return R20::PART;
  return R20::S8_3;
}

// HM200EV: DATED next to a month.
R20 S8_3() {
  dbg_printf("*15*CW=%02x at HM200EV \n", CW);
  if (word_is(CW, "DATED")) {
    if (Tst_cat(WD, cat::MONTH)) return R20::PART;
    if (number(WD) && (bpq(WD) == 0xA2 || Tst_cat(nx(WD), cat::MONTH))) return R20::PART;
  }
  return R20::S8_4;
}

R20 S8_4() { return R20::S9; }

// HM200F
R20 S9() {
  dbg_printf("*16*CW=%02x at HM200F \n", CW);
  if (bpq_in(WA, {0x1F, 0x1E}) && pos_in(WB, {0, 0x64, 0x60})) {
    if (article(WD)) return R20::VERB;
    if (!header45_has(0x40)) return R20::S22;
    if (noun(WD)) {
      // The run of nouns after CW is followed to its end: if POS 0xC4 comes right after it, the
      // exit test decides; otherwise the later steps go on.
      uint8_t w = WD;
      while (noun(w) && w <= EOS) w = nx(w);
      if (pos(w) == 0xC4) return R20::S22;
    }
  }
  return R20::S10;
}

// HM200G: a noun before CW.
R20 S10() {
  dbg_printf("*17*CW=%02x at HM200G \n", CW);
  if (!noun(WA)) return R20::S11_1;
  if (word_begins(CW, "HAD")) return R20::VERB;
  return R20::S10_2;
}

R20 S10_2() {
  if (pa(WA)) return R20::S22;
  if (b6(CW, B6_AINT)) return R20::VERB;
  // WC of POS 0, 0xE4 or 0xD0 means that the preposition in WB opens its stretch of text, so the
  // noun in WA belongs to that phrase and is not CW's subject.
  if (prep(WB) && pos_in(WC, {0, 0xE4, 0xD0})) return R20::PART;
  return R20::S30;
}

// HM200M
R20 S11_1() {
  dbg_printf("*18*CW=%02x at HM200M \n", CW);
  if (pos(WA) == 0x30) return R20::S12;
  if (pos(WA) == 0x34) return word_is(WA, "THEN") && comma(WB) ? R20::S21 : R20::S12;
  return R20::S11_2;
}

// HM200P
R20 S11_2() {
  dbg_printf("*19*CW=%02x at HM200P \n", CW);
  if (word_begins(CW, "HAD")) return R20::VERB;
  dbg_printf("*19.1*CW=%02x at HM200P+1 WA=%02x WA,B1=%02x \n", CW, WA, pos(WA));
  return R20::S11_3;
}

R20 S11_3() {
  if (!pos_in(WA, {0x24, 0x78, 0x74})) return R20::S11_4;
  dbg_printf("*19.2*CW=%02x at HM200P+2 \n", CW);
  if (b6(CW, B6_AINT)) return R20::VERB;
  dbg_printf("*19.3*CW=%02x at HM200P+3 \n", CW);
  dbg_printf("*19.4*CW=%02x at HM200P +4 WB=%02x \n", CW, WB);
  if (b7(WB, B7_GOA) || pos_in(WB, {0x54, 0x58})) return R20::PART;
  dbg_printf("*19.5*CW=%02x at HM200P+5 \n", CW);
  if (pos(WA) == 0x24) return R20::S30;
  dbg_printf("*19.6*CW=%02x at HM200P+6 WA=%02x \n", CW, WA);
  dbg_printf("*20*CW=%02x at HM200P+6 - next go to HMVERB \n", CW);
  return R20::VERB;
}

// HM200PM
R20 S11_4() {
  dbg_printf("*21*CW=%02x at HM200PM \n", CW);
  if (number(WA)) return R20::S14;
  if (bpq_in(WA, {0x65, 0x66, 0x68})) return R20::S21;
  if (pos_in(WA, {0x7C, 0x78, 0x84})) return R20::VERB;
  if (pos_in(WA, {0xC4, 0, 0xE4, 0xC0})) return R20::S13;
  return R20::S15;
}

// An adverb before CW.
R20 S12() {
  if (bpq_in(WA, {0x31, 0x33})) return R20::PART;
  if (bpq(WB) == 0x51) {
    WA = pv(WB);
    return rerun(R20::S6b);
  }
  if (pos_in(WB, {0x3C, 0x28, 0x50, 0x20, 0x5C})) return R20::PART;
  if (number(WB)) return article(WD) ? rerun(R20::S6a) : R20::PART;
  if (pos(WB) == 0x7C && pos_in(WD, {0x08, 0x40, 0x54})) return R20::PART;
  // The adverb and the word before it decided nothing, so S6a drops the adverb and CW is judged by
  // the word before it. With two adverbs before CW this can happen twice.
  return rerun(R20::S6a);
}

// CW opens the sentence or follows a format marker.
R20 S13() {
  // 13.1
  if (article(WD)) return R20::VERB;
  // The test leaves its answers in TESTSW and SWB; 13.1 and 13.4 read them, so it has to run
  // before both.
  hm_sentence_start_test();
  if (TESTSW == 1 && comma(WD)) return R20::VERB;
  // 13.2
  if (hmnum(CW) == 4) {
    if (header45_has(0x10) || word_is(CW, "PUT") || word_is(CW, "LET")) return R20::VERB;
    if (!noun(WD)) return R20::PART;
    // With CW at 1, a noun at 2, a comma at 3 and a word of HMNUM 1 at 4, CW is the finite verb.
    // If word 3 is neither a comma nor of POS 0x64, it is the participle.
    uint8_t after = nx(WD);
    if (!pos_in(after, {0x60, 0x64})) return R20::PART;
    if (hmnum(nx(after)) == 1) return R20::VERB;
  }
  // 13.3
  if (hmnum(WD) == 69 && hmnum(nx(WD)) >= 1 && hmnum(nx(WD)) <= 19 && b6(CW, B6_GI))
    return R20::VERB;
  // 13.4
  if (SWB == 1 || TESTSW == 1) return R20::PART;
  if (!header45_has(0x40)) return R20::PART;
  if (!(number(FW) || noun(FW)) || pos(nx(FW)) != 0xE4) return R20::PART;
  // 13.5
  HDLISTSW = 1;
  // HDLISTSW outlives the restart: if emrt101 names a later verb with B3_PA, S80 can choose the
  // participle because of it.
  return R20::S21;
}

// A number before CW.
R20 S14() {
  if (bpq(WA) == 0xA2) return R20::S30;
  if (article(WB)) return prep(WC) && noun(WD) ? R20::PART : R20::S30;
  if (!finite(WD)) return R20::S30;
  if (hm_in(WD, {0, 1, 255})) return R20::S41;
  return R20::PART;
}

// HM20Q: a participle before CW.
R20 S15() {
  dbg_printf("*22*CW=%02x at HM20Q \n", CW);
  if (pos(WA) != 0x38) return R20::S16;
  if (noun(WB) || pos_in(WB, {0x4C, 0x24})) {
    // The participle before CW is dropped when a noun, or a word of POS 0x4C or 0x24, stands
    // before it. WA moves to that word and CW is judged against it.
    WA = pv(WA);
    return rerun(R20::S6b);
  }
  if (!pos_in(WB, {0x40, 0x44, 0x88, 0x8C}) || b7(WA, 0xC4)) return R20::S20;
  return R20::VERB;
}

// HM20R: a comma before CW.
R20 S16() {
  dbg_printf("*23*CW=%02x at HM20R \n", CW);
  if (!comma(WA)) return R20::S17;
  if (word_is(WB, "I.C$E.")) return pos_in(WD, {0x3C, 0x28, 0xA0}) ? R20::VERB : R20::PART;
  if (bpq(WB) == 0x1F && pos_in(WC, {0, 0xE4})) return R20::S13;
  // S97 scans to the left of WP, so it starts with the word before this comma, and the comma is
  // not taken for the second one that S98 handles.
  WP = WA;
  return R20::S97;
}

// HM20T: an adjective before CW.
R20 S17() {
  dbg_printf("*23*CW=%02x at HM20T \n", CW);
  if (!adj(WA)) return R20::S18;
  if (noun(WB)) {
    if (bpq_in(WA, {0x24, 0x25}) || (A(WA)[B134] & 0x80)) return R20::S10_2;
    if (bpq(WA) == 0x23) return R20::VERB;
  }
  return article(WD) ? R20::VERB : R20::PART;
}

// HM20V: by WA's POS.
R20 S18() {
  dbg_printf("*24*CW=%02x at HM20V \n", CW);
  switch (pos(WA)) {
    case 0x4C:
      if (article(WB) || A(WA)[B135] == A(WA)[B0]) return R20::S44;
      if (article(WD)) return R20::VERB;
      if (header45_has(0x40)) return R20::S19;
      if (!prep(WD)) return R20::S20;
      if (pos_in(WB, {0x40, 0x44, 0x88})) return R20::VERB;
      if (noun(WB)) return rerun(R20::S6a);
      return R20::S20;
    case 0xE0: return rerun(R20::S6a);
    case 0x04: return comma(WB) ? R20::S22 : R20::S19;
    case 0xD0: return finite(WB) ? R20::S19 : R20::S22;
    default: return R20::S19;
  }
}

// HM20VM, HM20VP
R20 S19() {
  // Adverbs before WA are passed by moving WB and WC, while WA stays. The loop ends at the first
  // word that is no adverb, or at one of the three POS codes, for which S20 picks participle or
  // adjective.
  for (;;) {
    dbg_printf("*26*CW=%02x at HM20VM \n", CW);
    if (pos_in(WB, {0x40, 0x44, 0x88})) return R20::S20;
    if (!adverb(WB)) break;
    WB = pv(WB);
    WC = pv(WB);
  }
  dbg_printf("*27*CW=%02x at HM20VP \n", CW);
  if (pos(WB) == 0x7C && (comma(WC) || b6(WA, B6_ATRAN))) return R20::S22;
  return R20::S44;
}

// HMNUM 21 can still become an adjective here, when a noun or adjective follows CW; words of other
// numbers are participles.
R20 S20() { return hmnum(CW) == 21 ? R20::S20b : R20::PART; }

R20 S20b() {
  if (adverb(WA)) return R20::PART;
  return noun_or_adj(WD) ? R20::ADJ : R20::PART;
}

// emrt101 decides, or names a later finite verb in WP and answers 1.
R20 S21() {
  // An answer of 0 means that emrt101 has made the choice. Any other answer restarts the routine
  // with its flags kept; the limit is needed because the new pass can reach this step again.
  if (emrt101_call() == 0) return R20::DONE;
  if (++restarts > RESTART_LIMIT) {
    dbg_printf("HMRTN020: CW=%02x left after %u restarts\n", CW, RESTART_LIMIT);
    return R20::STOP;
  }
  SWA = 1;
  return R20::S1;
}

// HM20AX, HM20X: the exit test.
R20 S22() {
  dbg_printf("*57*CW=%02x at HM20AX  \n", CW);
  dbg_printf("*48*CW=%02x at HM20X \n", CW);
  // A jump to S22 therefore means the participle for a word of any HMNUM but 80. For 80, S22_1 to
  // S22_3 look for a reason to choose the adjective.
  return hmnum(CW) == 80 ? R20::S22_1 : R20::PART;
}

R20 S22_1() {
  // WD is set anew because the scans use it as a cursor and may have left it elsewhere in the
  // sentence.
  WD = nx(CW);
  if (noun(WD) || pos_in(WD, {0x4C, 0x38})) return R20::ADJ;
  return R20::S22_2;
}

R20 S22_2() {
  if (!adj(WD)) return R20::S22_3;
  // BLANK as the last word, after a noun and CW, completes CW and is not a word that CW modifies,
  // so CW keeps the participle reading.
  if (at_end(nx(WD)) && noun(WA) && word_is(WD, "BLANK")) return R20::PART;
  return R20::ADJ;
}

R20 S22_3() {
  if (hm_in(WD, {20, 21})) return R20::ADJ;
  if (noun(WA)) return R20::PART;
  if (hm_in(WB, {3, 5, 25})) return R20::ADJ;
  return R20::PART;
}

// ---- steps 30 to 49: the word after CW --------------------------------------------------

// HMNUM 69 after CW.
R20 S30() {
  if (hmnum(WD) != 69) return R20::S32;
  WP = nx(WD);
  if (pos_in(WP, {0x3C, 0x28, 0xA0})) return R20::S39;
  if (hmnum(WP) == 25) return R20::S40;
  if (bpq_in(WP, {0x04, 0x48}) || word_is(WP, "DO")) return R20::S31;
  if (hmnum(WP) == 45) return R20::S39;
  // While unresolved, HMNUM 3 and 5 may still turn out to be a verb, so S31 gets them; once
  // resolved they go the way of other words after HMNUM 69.
  if (hm_in(WP, {3, 5})) return resolved(WP) ? R20::S40 : R20::S31;
  return R20::S40;
}

// A verb after HMNUM 69.
R20 S31() {
  // Both bits are needed: with TRANSSW set, B6_GI alone or B6_ATRAN alone still gives the
  // participle.
  bool gi_atran = (A(CW)[B6] & (B6_GI | B6_ATRAN)) == (B6_GI | B6_ATRAN);
  if (!gi_atran && TRANSSW == 1) return R20::PART;
  // GISW remembers that CW's features accept what follows; S81b and S95 then choose the finite
  // verb without further tests.
  if (b6(CW, B6_GI) && !b6(CW, B6_GOI)) GISW = 1;
  return bpq_in(WP, {0x04, 0x48}) || word_is(WP, "DO") ? R20::S85 : R20::S40;
}

// An adverb after CW.
R20 S32() {
  if (!adverb(WD)) return R20::S34;
  if (word_is(WD, "TWICE")) {
    // TWICE, with or without AS, is skipped and the next word is tested as if it followed CW: with
    // TWICE at 6 and AS at 7, WD becomes 8.
    WD = nx(WD);
    if (word_is(WD, "AS")) WD = nx(WD);
    return R20::S30;
  }
  return hm_in(WD, {56, 68}) ? R20::S34 : R20::S33;
}

// Other adverbs.
R20 S33() {
  WP = nx(WD);
  if (!adverb(WP) && hmnum(WD) == 47 && b6(CW, B6_ATRAN | B6_SEINHA)) return R20::S40;
  if (pos(WP) == 0x64) {
    uint8_t v = 0;
    // The first word of these classes decides. If it has POS 0x04 and B3_PA, it is read as a verb
    // parallel to CW, hence the finite verb; another class, or no such word, gives the participle.
    if (right(v, WP, [](unsigned x) {
          return pos_in(x, {0x40, 0x08, 0x44, 0x48, 0x54, 0x58, 0x84, 0x88, 0x8C, 0x04});
        }) &&
        pos(v) == 0x04 && pa(v))
      return R20::VERB;
    return R20::PART;
  }
  WD = WP;
  if (pos(WD) == 0x6C) return R20::S85;
  if (pos(WD) == 0xD0) {
    uint8_t close = 0;
    WD = closing_after(close, WD) ? nx(close) : static_cast<uint8_t>(EOS + 1u);
    // The word after the parenthesis may be one that S7 and the steps after it decide by, so they
    // run again. WA, WB and WC need no change.
    return rerun(R20::S7);
  }
  return R20::S30;
}

// WD after a non-adverb.
R20 S34() {
  if (any_adverb(WA)) return R20::S35;
  if (!b7(CW, B7_NCO)) return hmnum(WD) == 45 ? R20::S40 : R20::S35;
  if (hmnum(WD) == 45) return R20::VERB;
  if (pos(WD) == 0xCC && word_is(CW, "SAID")) {
    // With a comma right before SAID the search starts from the comma before that one, otherwise
    // from WA. One more comma must stand within eight words: SAID at 9, another word at 8 and a
    // comma at 7 give the finite verb.
    WP = WA;
    if (comma(WA)) {
      uint8_t c = 0;
      if (!left(c, WA, comma)) return R20::S50;
      WP = c;
    }
    uint8_t c = 0;
    return left(c, WP, comma, 8) ? R20::VERB : R20::S50;
  }
  return R20::S35;
}

// By WD's POS.
R20 S35() {
  switch (pos(WD)) {
    case 0x5C: return R20::S85;
    case 0x50:
    case 0xCC: return R20::S36;
    case 0x60: return prep(nx(WD)) ? R20::S38 : R20::S36;
    default: return R20::S38;
  }
}

// The article scan.
R20 S36() {
  if (A(WD)[B54] & B54_SETADV) return R20::S40;
  WP = WA;
  if (WP <= FW) return R20::S37;
  while (WP > FW) {
    // Traced with a verb at 2, a noun at 3, an article at 4, a noun at 5 and CW at 6: WP meets the
    // article at 4, steps to the noun at 3, and the inner scan finds the verb at 2. ARTSCANSW is
    // then set, unless that verb has B7_GOO or B7_IOBJ.
    WP = static_cast<uint8_t>(WP - 1u);
    if (comma(WP) || bpq(WP) == 0x7C || pos(WP) == 0x5C) return R20::S37;
    if (!article(WP)) continue;
    WP = pv(WP);
    if (!noun(WP)) {
      if (WP <= FW) return R20::S37;
      continue;  // the scan goes on with the word before WP
    }
    // From the noun before the article.
    while (WP > FW) {
      WP = static_cast<uint8_t>(WP - 1u);
      if (b7(WP, B7_GOO | B7_IOBJ)) return R20::S37;
      if (verb_stop(WP)) {
        ARTSCANSW = 1;
        return R20::S87;
      }
    }
    // The inner scan met no verb down to FW. If the sentence opens with an article, the words
    // before CW are taken as noun phrases that still lack a verb, and ARTSCANSW makes S95 choose
    // the finite verb.
    if (article(FW)) {
      ARTSCANSW = 1;
      return R20::S87;
    }
    return R20::S37;
  }
  return R20::S37;
}

R20 S37() {
  if (pos(WD) == 0xCC) return R20::S40;
  if (hmnum(WD) == 56 && word_is(WD, "ABOUT")) return R20::S85;
  return R20::S39;
}

R20 S38() {
  if (hmnum(WD) == 45) return R20::S85;
  if (pos(WD) == 0xD4) return R20::PART;
  return R20::S40;
}

// A transitive verb.
R20 S39() {
  if (TRANSSW == 0) return R20::S85;
  if (noun(WA) || pos(WA) == 0x24 || (any_adverb(WA) && noun(WB))) {
    uint8_t x = 0;
    // The first clause mark to the left decides: a verb or a word of bpq 0x7C leads to the clause
    // scans, while POS 0x5C, an opening parenthesis or no mark at all leaves the case to the
    // prepositional phrase test.
    if (left(x, CW, [](unsigned w) {
          return pos_in(w, {0x5C, 0xD0}) || verb_stop(w) || bpq(w) == 0x7C;
        }) &&
        !pos_in(x, {0x5C, 0xD0}))
      return R20::S85;
    return R20::S96;
  }
  return R20::S85;
}

// By WB.
R20 S40() {
  if (pos_in(WB, {0x54, 0x58, 0x40, 0x44, 0x88, 0x8C, 0x6C})) return R20::PART;
  if (finite(WB)) return b7(WB, B7_NCO) && hmnum(WD) == 78 ? R20::S43 : R20::S42;
  return R20::S41;
}

R20 S41() {
  if (!pos_in(WB, {0x3C, 0x28, 0x20, 0xA0, 0x2C})) return R20::S42;
  if (adverb(WA)) return R20::PART;
  if (!noun(WA)) return R20::S42;
  auto opens = [](unsigned w) { return pos_in(w, {0, 0xE4, 0x60, 0x54, 0x58}); };
  // A noun phrase governed by a preposition at the start of a clause is no subject, so CW is the
  // participle. The next test does the same when one more word opens the phrase, and so looks one
  // word further left.
  if (prep(WC)) return opens(pv(WC)) ? R20::PART : R20::S44;
  if (pos_in(WC, {0x3C, 0x28, 0xA0}) && prep(pv(WC)))
    return opens(pv(pv(WC))) ? R20::PART : R20::S44;
  return R20::S44;
}

R20 S42() {
  if (noun(WA) || pos_in(WA, {0xA0, 0x24, 0x78})) return R20::S44;
  if (any_adverb(WA)) {
    WA = pv(WA);
    return rerun(R20::S6b);
  }
  return R20::S60;
}

// A noun-complement verb before HMNUM 78.
R20 S43() {
  if (b6(CW, B6_ASO | B6_AINT)) return R20::VERB;
  // WC is borrowed as the cursor for a word of HMNUM 20 or 21 in the six words after WD.
  // hm_sem_overlap runs with WC on that word, and its answer is read from TESTSW.
  if (!right(WC, WD, [](unsigned w) { return hm_in(w, {20, 21}); }, 6)) return R20::PART;
  if (resolved(WC)) return R20::PART;
  hm_sem_overlap();
  return TESTSW == 1 ? R20::VERB : R20::PART;
}

// HM20AEC
R20 S44() {
  dbg_printf("*28*CW=%02x at HM20AEC \n", CW);
  if (pos(WD) == 0x74) return R20::VERB;
  if (!b7(CW, B7_NCO)) return R20::S45;
  if (!noun_or_adj(WD)) return R20::S46;
  uint8_t x = 0;
  // A verb further right, before any clause opener, is taken for the verb of a clause that CW
  // governs without an opening word, so CW is the finite verb.
  if (right(x, WD, [](unsigned w) {
        return pos(w) == 0x5C || bpq(w) == 0x7C || verb_stop(w);
      }) &&
      verb_stop(x) && !(pos(x) == 0x5C || bpq(x) == 0x7C))
    return R20::VERB;
  return R20::S50;
}

// HM20AECB
R20 S45() {
  dbg_printf("*29*CW=%02x at HM20AECB \n", CW);
  if (!b7(CW, B7_GOO)) return R20::S46;
  if (word_begins(CW, "MA")) return R20::S50;
  if (!article(WD)) return R20::S50;
  return R20::S45b;
}

R20 S45b() {
  WP = WD;
  uint8_t x = 0;
  // Three words after WD are searched: with WD at 5 they are 6, 7 and 8. POS 0x64 there without a
  // comma before it is taken to join words of the phrase after CW, and S85 goes on.
  if (!right(x, WP, [](unsigned w) { return pos(w) == 0x64; }, 3)) return R20::S50;
  return comma(pv(x)) ? R20::S50 : R20::S85;
}

// HM20AECBK
R20 S46() {
  dbg_printf("*30*CW=%02x at HM20AECBK \n", CW);
  if (pos_in(WD, {0x78, 0x24, 0x70})) return R20::S49;
  WP = nx(WD);
  if (!article(WD)) return R20::S47;
  if (A(WP)[B132] & B132_TP) return R20::S50;
  for (;;) {
    // TIME anywhere in the noun run after the article makes the phrase no plain object, so the
    // clause scan decides; other runs go to S49.
    if (word_is(WP, "TIME")) return R20::S50;
    if (!noun(WP)) return R20::S49;
    WP = nx(WP);
  }
}

// HM20AECBM
R20 S47() {
  dbg_printf("*31*CW=%02x at HM20AECBM \n", CW);
  if (!number(WD)) return R20::S48;
  if (word_is(WP, "TIMES")) return R20::S50;
  if (word_is(CW, "AGED")) return R20::S45b;
  return R20::S49;
}

// HM20AECJ
R20 S48() {
  dbg_printf("*32*CW=%02x at HM20AECJ \n", CW);
  if (!adj(WD)) return R20::S50;
  WP = nx(WD);
  if (pos(WP) == 0x6C) {
    WD = WP;
    return R20::S85;
  }
  if (b7(CW, B7_GOA)) return R20::S50;
  if ((A(WD)[B9] & 0x40) && word_is(nx(WD), "TO")) return R20::S50;
  if (pos(WA) == 0x24) return R20::VERB;
  // WA's number gives three cases: without a mark the clause scan decides, a plural mark alone
  // gives the finite verb, and a singular mark goes to the clause scan too, since it settles
  // nothing.
  if (!(A(WA)[B4] & B4_NUMBER)) return R20::S50;
  if (!(A(WA)[B4] & B4_SINGULAR)) return R20::VERB;
  return R20::S50;
}

// A preposition before CW.
R20 S49() {
  WP = WA;
  uint8_t p = 0;
  // No preposition within three words left of WA means that WA can be the subject. If there is
  // one, the word before it tells whether the phrase hangs on an earlier word or opens the clause.
  if (!left(p, WP, prep, 3)) return R20::VERB;
  uint8_t before = pv(p);
  if (pos_in(before, {0x54, 0x58})) return R20::PART;
  if (!pos_in(before, {0, 0x60})) return R20::VERB;
  if (noun(WC) && article(WB)) return R20::VERB;
  uint8_t x = 0;
  // One or two words past WD, a finite verb, a word of POS 0x08 or a comma shows that the clause
  // goes on to its own verb, so CW is the participle.
  if (right(x, WD, [](unsigned w) { return pos(w) == 0x08 || finite(w) || comma(w); }, 2))
    return R20::PART;
  return R20::VERB;
}

// ---- steps 50 to 71: the clause scans ------------------------------------------------

// HM20AEF: the left clause scan from WA.
R20 S50() {
  dbg_printf("*33*CW=%02x at HM20AEF \n", CW);
  // WP starts one word to the right because the loop lowers it before testing, so WA is the first
  // word tested.
  WP = nx(WA);
  return R20::S50_NEXT;
}

// The scan goes on with the word before WP.
R20 S50_NEXT() {
  while (WP > FW) {
    WP = static_cast<uint8_t>(WP - 1u);
    if (pos(WP) == 0xD0) return R20::S51;
    if (pos(WP) == 0x5C) return R20::S55;
    if (verb_stop(WP)) return R20::S54;
    if (bpq(WP) == 0x7C) return R20::S56;
    if (pos_in(WP, {0x64, 0x68})) {
      // The scan goes on past a coordinator, so CONJWP ends as the leftmost one passed. S54 and
      // S54b use it to tell a verb joined to CW from the verb of another clause.
      CONJSW = 1;
      CONJWP = WP;
      continue;
    }
    if (pos(WP) == 0xD4) {
      uint8_t open = 0;
      if (!opening_before(open, WP)) return R20::S52;
      WP = open;
      continue;
    }
    if (comma(WP)) {
      AEFCOMMASW = 1;
      return R20::S89;
    }
  }
  WP = WORD_ZERO;
  return R20::S51;
}

R20 S51() {
  dbg_printf("*34*WP=%02x fell thru HM20AEFB scan \n", WP);
  // RPROSW is set by S56: the scan has gone on past a relative word or AS and reached its end, so
  // CW is taken for the verb of that clause.
  return RPROSW == 1 ? R20::VERB : R20::S52;
}

// H20AEFBK
R20 S52() {
  dbg_printf("*35*WP=%02x at H20AEFBK RPROSW off \n", WP);
  if (!comma(WD)) return R20::S53;
  if (b6(CW, B6_ATRAN)) return R20::S60;
  if (pos(WP) == 0x5C && (b6(CW, B6_AINT) || SUBSTARTSW == 1)) return R20::VERB;
  if (pos(nx(WD)) == 0x4C) return R20::S71;
  return R20::S60;
}

// HM20AEFD
R20 S53() {
  dbg_printf("*36*CW=%02x fell thru HM20AEFD \n", CW);
  if (hmnum(WD) != 78) return R20::S57;
  if (b6(CW, B6_ATRAN)) return R20::PART;
  if (header45_has(0x40)) return R20::S43;
  // AEFDSW tells S65 to decide by itself; without it S65 passes its open cases to S67. WP starts
  // at CW so that the scan covers the words right after it.
  AEFDSW = 1;
  WP = CW;
  return R20::S65;
}

// HM20AEFF: a finite verb or modal to the left.
R20 S54() {
  dbg_printf("*35*WP=%02x at HM20AEFF \n", WP);
  // A coordinator between this verb and CW, together with B3_PA, makes the two a pair of joined
  // verbs, so the left scan ends and CW is tested by the words after it.
  if (CONJSW == 1 && pa(WP)) return R20::S52;
  return R20::S54_NEXT;
}

R20 S54_NEXT() {
  while (WP > FW) {
    WP = static_cast<uint8_t>(WP - 1u);
    // A second verb ends the scan in S54b. If a clause opener comes first, the verb already found
    // can belong to that clause, and the main scan may go on to the left of the opener.
    if (verb_stop(WP)) return R20::S54b;
    if (bpq(WP) == 0x7C) {
      if (pos(WP) == 0x24) return R20::S22;
      if (pos(pv(WP)) == 0x64) {
        WP = pv(WP);
        continue;
      }
      return R20::S50_NEXT;
    }
    if (pos(WP) == 0x5C) return CMSW == 1 || bpq(WP) == 0x5D ? R20::S50_NEXT : R20::S22;
  }
  WP = WORD_ZERO;
  return R20::S54b;
}

R20 S54b() {
  if (CONJSW == 0) return R20::S22;
  // Without a comma before it, the coordinator is taken to join words within a clause and not CW
  // with the earlier verb.
  if (!comma(pv(CONJWP))) return R20::S22;
  if (article(WD)) return R20::VERB;
  if (noun_or_adj(WD)) return A(CW)[B134] & B134_PASTAJ ? R20::VERB : R20::S52;
  return R20::S22;
}

// A subordinating word in WP.
R20 S55() {
  if (WP >= WA) return R20::S52;
  uint8_t p = pv(WP);
  if (pos_in(p, {0, 0xE4, 0xC4, 0xC0})) {
    // SUBSTARTSW is set ahead of the AS test, so AS at the sentence's start keeps it although S56
    // takes over.
    SUBSTARTSW = 1;
  } else if (word_is(p, "ONLY") && p == FW) {
    if (pos_in(WD, {0x08, 0x40, 0x54}))
      return pos_in(nx(WD), {0x3C, 0x28, 0x10, 0x20, 0xA0}) ? R20::VERB : R20::PART;
    SUBSTARTSW = 1;
  }
  // 55.3
  if (word_is(WP, "AS")) return R20::S56;
  if (SUBSTARTSW == 1) return R20::S52;
  // SUBSW lets S55 use S88 as a kind of subroutine: with it set, S88r and S88e come back to S52
  // instead of going on with their own scans.
  SUBSW = 1;
  return R20::S88;
}

// A relative word, or AS.
R20 S56() {
  RPROWP = WP;
  RPROSW = 1;
  if (comma(WD)) return comma(nx(WP)) ? R20::PART : R20::VERB;
  if (!verb_stop(WD)) return R20::VERB;
  // WD is a verb too, so one of the two has another role. A further finite verb or POS 0x08 before
  // the next opener or coordinator gives the participle; otherwise WP goes back to the relative
  // word and the left scan continues from there.
  WP = nx(WD);
  while (WP <= EOS && pos_in(WP, {0x44, 0x84, 0x88})) WP = nx(WP);
  if (at_end(WP)) return R20::S81;
  // 56.4
  while (WP < EOS) {
    WP = static_cast<uint8_t>(WP + 1u);
    if (pos_in(WP, {0x5C, 0x7C, 0x64})) {
      WP = RPROWP;
      return R20::S50_NEXT;
    }
    if (finite(WP)) {
      // A finite form after an article or preposition is not counted, nor one of HMNUM 20 or 21
      // with B6_ATRAN before a preposition, comma or end: these are read as nouns or participles.
      if (pos_in(pv(WP), {0x3C, 0x28, 0x50})) continue;
      if (hm_in(WP, {20, 21}) && b6(WP, B6_ATRAN) && pos_in(nx(WP), {0x50, 0xCC, 0x60}))
        continue;
      return R20::PART;
    }
    if (pos(WP) == 0x08) return R20::PART;
  }
  WP = RPROWP;
  return R20::S50_NEXT;
}

// HM20AEG, HM20AEGC
R20 S57() {
  dbg_printf("*37*CW=%02x at HM20AEG \n", CW);
  if (at_end(WD)) return SUBSTARTSW == 1 ? R20::VERB : R20::S71;
  dbg_printf("*38*CW=%02x at HM20AEGC \n", CW);
  if (pos(WD) == 0xC4) {
    uint8_t x = 0;
    if (left(x, WA, [](unsigned w) { return A(w)[B51] == B51_SSU; }, 4)) return R20::S71;
    WD = nx(WD);
    return WD < EOS ? rerun(R20::S7) : R20::VERB;
  }
  if (pos_in(WD, {0x64, 0x68})) {
    WP = nx(WD);
    if (pos(WP) == 0x38) return R20::PART;
    if (pos_in(WP, {0x08, 0x54})) return R20::VERB;
    if (pos(WP) != 0x04) return R20::S71;
    if (hm_in(WP, {0, 1, 255})) return R20::VERB;
    if (hm_in(WP, {13, 20, 21, 22})) return R20::S58;
    if (hm_in(CW, {4, 7, 13})) return R20::VERB;
    return R20::S68;
  }
  return R20::S59;
}

// A second -ED verb after a coordinating word, in WP.
R20 S58() {
  if (b6(WP, B6_ATRAN)) TRANSSW = 1;
  // CW is now judged by what follows the second verb: with CW at 4, a coordinator at 5 and the
  // verb at 6, WD becomes 7, so a preposition there counts for both verbs.
  WD = nx(WP);
  return comma(WD) ? R20::S58b : R20::S30;
}

R20 S58b() {
  WP = WD;
  uint8_t c = 0;
  // The comma in WD is taken to open an insertion that the next comma closes, if one stands within
  // eight words; the forward search starts after that one. S67 comes here as well, with its own WD
  // on a comma.
  if (!right(c, WP, comma, 8)) return R20::S71;
  WP = c;
  return R20::S91;
}

// HM20AEH
R20 S59() {
  dbg_printf("*39*CW=%02x at HM20AEH \n", CW);
  if (pos_in(WD, {0x08, 0x40, 0x54})) return R20::PART;
  if (pos_in(WD, {0x74, 0x78})) return R20::VERB;
  return R20::S60;
}

// HM20AEM, HM20AEMC
R20 S60() {
  dbg_printf("*40*CW=%02x at HM20AEM \n", CW);
  if (WD <= CW) return R20::S61;
  if (at_end(WD)) return R20::S50;
  uint8_t before = pv(WD);
  // WD has been moved past more than adverbs, a parenthesis for example. A finite verb there skips
  // the agreement test below; otherwise the right scan starts from the word before WD, so that WD
  // is the first one it reads.
  if (!(before == CW || adverb(before))) {
    if (finite(WD)) {
      // step 80 tests the finite verb in WP
      WP = WD;
      return R20::S80;
    }
    WP = before;
    return R20::S62;
  }
  dbg_printf("*41*CW=%02x at HM20AEMC \n", CW);
  WP = WD;
  if (!finite(WP)) return R20::S61;
  if (hm_in(WP, {0, 1, 255})) return R20::S22;
  if (agrees_with(WA)) return R20::S80;
  HMWSAVE = WA;
  // With a verb that wants a singular, a plural noun at 6, a preposition at 5 and a singular noun
  // at 4, WA walks to 5, then 4, agrees, and stays on 4 for S80. A coordinator on the way, with a
  // plural verb, restores the old WA, since joined nouns make a plural.
  while (WA > FW) {
    WA = static_cast<uint8_t>(WA - 1u);
    if (prep(WA)) {
      WA = pv(WA);
      if (noun(WA) && agrees_with(WA)) return R20::S80;
    } else if (pos(WA) == 0x64 && (A(WP)[B2] & 0x04)) {
      WA = HMWSAVE;
      return R20::S80;
    }
  }
  // No noun to the left agrees, so the verb is not yet accepted; the walk's changes are undone
  // before the right scan starts.
  WA = HMWSAVE;
  WP = WD;
  return R20::S62;
}

// HM20AEN
R20 S61() {
  dbg_printf("*42*CW=%02x at HM20AEN \n", CW);
  WP = CW;
  return R20::S62;
}

// HM20AEO: from the start word in WP.
R20 S62() {
  dbg_printf("*43*WP=%02x fell thru scan at HM20AEO \n", WP);
  WPSAVE = WP;
  uint8_t x = 0;
  // If the first parenthesis to the right is a closing one, CW itself stands inside the pair. A
  // search for a later verb would leave the parenthesis, so the case is settled here.
  if (right(x, WPSAVE, [](unsigned w) { return pos_in(w, {0xD4, 0xD0}); }) && pos(x) == 0xD4)
    return article(WD) ? R20::VERB : R20::S20;
  WP = WPSAVE;
  return R20::S63;
}

// HM20AEP: the right scan for a later verb, from WP.
R20 S63() {
  dbg_printf("*44.a*WP=%02x fell before scan at HM20AEP \n", WP);
  // Each entry goes on with the word after WP, so S80 can refuse a verb by returning here with WP
  // still on it. A parenthesis is jumped by putting WP on its closing half.
  while (WP < EOS) {
    WP = static_cast<uint8_t>(WP + 1u);
    if (pos(WP) == 0x68 || bpq(WP) == 0x7C) {
      dbg_printf("*44.b*WP=%02x fell thru scan at HM20AEP \n", WP);
      return R20::S67;
    }
    if (finite(WP)) return R20::S80;
    if (pos(WP) == 0x08) return R20::S22;
    if (comma(WP)) return R20::S66;
    if (pos(WP) == 0x64) return R20::S64;
    if (pos(WP) == 0xD0) {
      uint8_t close = 0;
      if (!closing_after(close, WP)) return R20::S67;
      WP = close;
      return R20::S63;
    }
    if (pos(WP) == 0xD4) return article(WD) ? R20::VERB : R20::S20;
    if (b7(WP, B7_NCO)) {
      if (noun(WA) && !(A(WA)[B4] & B4_SINGULAR)) return R20::S67;
      continue;
    }
    if (hmnum(WP) == 78) {
      hm020_prev_noun_test();
      if (PREVNOUNSW == 1) return R20::S67;
      continue;
    }
    if (pos(WP) == 0x5C) {
      if (!(hmnum(WP) == 45 && prep(pv(WP)))) return R20::S67;
      continue;
    }
    if (hmnum(WP) == 61) return R20::S70;
    if (hmnum(WP) == 3) {
      if (resolved(WP) || !comma(pv(WP))) continue;
      if (article(nx(WP))) return R20::S22;
    }
  }
  WP = static_cast<uint8_t>(EOS + 1u);
  dbg_printf("*44.b*WP=%02x fell thru scan at HM20AEP \n", WP);
  return R20::S67;
}

// A word of POS 0x64 in the right scan, in WP.
R20 S64() {
  if (comma(pv(WP)) || bpq(WA) != 0x04) return R20::S65;
  return R20::S63;
}

// A verb after a coordinating word: the scan right from WP.
R20 S65() {
  while (WP < EOS) {
    WP = static_cast<uint8_t>(WP + 1u);
    if (pos(WP) == 0x5C || bpq(WP) == 0x7C) break;
    if (!(pos(WP) == 0x08 || finite(WP) || hmnum(WP) == 3)) continue;
    if (pos_in(pv(WP), {0x3C, 0x28, 0x50, 0x6C, 0x44, 0x84, 0x88, 0x8C, 0x20})) continue;
    if (noun(WP)) {
      if (AEFDSW == 1 && b6(CW, B6_SEINHA)) return R20::PART;
      continue;
    }
    if (AEFDSW == 1) return R20::PART;
    if (A(WP)[B2] & 0x20) return R20::S67;
    // The walk left from the verb over nouns and the prepositions before them.
    for (uint8_t n = pv(WP);;) {
      if (!noun(n)) return R20::PART;
      // With singular nouns at 6 and 8, a preposition at 7, a coordinator at 5 and the verb at 9,
      // n goes from 8 to 6 and then meets the coordinator: the participle. A plural at 8 or 6
      // would send the case to S67 instead.
      if (A(n)[B4] & B4_PLURAL) return R20::S67;
      uint8_t x = 0;
      if (!left(x, n, [](unsigned w) { return pos(w) == 0x64 || prep(w); })) return R20::PART;
      if (pos(x) == 0x64) return R20::PART;
      n = pv(x);
    }
  }
  // A clause opener, or the end of the sentence.
  if (AEFDSW == 0) return R20::S67;
  hm_sentence_start_test();
  if (SWB == 1) return R20::PART;
  if (bpq(FW) == 0xE2) return R20::PART;
  if (!b6(CW, B6_SEINHA)) return R20::VERB;
  if (!header45_has(0x48)) return R20::PART;
  return R20::VERB;
}

// A comma in the right scan, in WP.
R20 S66() {
  uint8_t n = nx(WP);
  // A comma inside a date is no clause mark: with a comma at 7, a number beginning with 19 or 20
  // at 8 and a comma at 9, WP becomes 9 and the scan goes on at 10. Without the second comma WP is
  // 8.
  if (number(n) && (word_begins(n, "19") || word_begins(n, "20"))) {
    WP = comma(nx(n)) ? nx(n) : n;
    return R20::S63;
  }
  // WD is lent to the left scan here; S67 sets it anew from CW, and S80 from WP.
  bool found = left(WD, CW, [](unsigned w) {
    return finite(w) || pos(w) == 0x08 || pos(w) == 0x5C || bpq(w) == 0x7C || comma(w);
  });
  if (found && !comma(WD)) return R20::S67;
  // This is the word that opens CW's stretch of text: the one after the comma found, or FW when
  // the scan met no mark. If it can start an introductory phrase, the comma in WP only closes that
  // phrase and the right scan goes on.
  uint8_t a = found ? nx(WD) : static_cast<uint8_t>(FW);
  if (pos_in(a, {0x50, 0x4C})) return R20::S63;
  if (pos(a) == 0x38) return prep(nx(a)) ? R20::S63 : R20::S67;
  if (pos_in(a, {0x3C, 0x28, 0x10, 0x20})) return R20::S63;
  return R20::S67;
}

// HM20AEPN, HM20AEPP, HM20AEPS
R20 S67() {
  WD = nx(CW);
  while (adverb(WD)) {
    dbg_printf("*49*WD=%02x at HM20AEPN \n", WD);
    WD = nx(WD);
  }
  dbg_printf("*50*WD=%02x at HM20AEPP \n", WD);
  if (comma(WD)) return R20::S58b;
  if (hm_in(WD, {3, 5, 25}) && article(nx(WD))) return R20::PART;
  dbg_printf("*51*WD=%02x at HM20AEPS \n", WD);
  if (comma(WB)) return pos(WC) == 0x38 ? R20::PART : R20::VERB;
  return R20::S68;
}

// HM20AEQ, HM20AEQAM
R20 S68() {
  dbg_printf("*52*CW=%02x at HM20AEQ before predtest \n", CW);
  hm_sentence_start_test();
  if (SWB == 0) return R20::VERB;
  dbg_printf("*52.1*WA=%02x at HM20AEQ+2 SWB on \n", WA);
  if (pos(WA) == 0x24) return R20::VERB;
  if (article(WD)) {
    if (!b7(CW, B7_GOO) || word_begins(CW, "MA") || header45() != 0) return R20::VERB;
    return R20::S68_2;
  }
  dbg_printf("*53*CW=%02x at HM20AEQAM  \n", CW);
  if (A(WD)[B54] & 0x50) {
    // An adverb is stepped over so that the test reads the word before it: a noun with B11_HU
    // there makes a likely doer, hence the finite verb.
    if (adverb(WA)) WA = pv(WA);
    return noun(WA) && (A(WA)[B11] & B11_HU) ? R20::VERB : R20::PART;
  }
  return R20::S68_2;
}

// HM20AEQN
R20 S68_2() {
  dbg_printf("*54*CW=%02x at HM20AEQN  \n", CW);
  return hmnum(CW) == 21 ? R20::S20b : R20::S69;
}

// HM20AER, HM20AERM
R20 S69() {
  dbg_printf("*55*CW=%02x at HM20AER  \n", CW);
  if (noun_or_adj(WD)) {
    if (A(CW)[B134] & B134_PASTAJ) return R20::VERB;
    if (hmnum(WD) != 0 && !resolved(WD)) return R20::S22;
    if (!noun(WA)) return R20::PART;
    // The order matters: a noun without B4_SINGULAR settles the finite verb; a singular one leaves
    // the choice to FW and then to bit 0x40 of word zero's B45.
    if (!(A(WA)[B4] & B4_SINGULAR)) return R20::VERB;
    if (bpq(FW) == 0xE2) return R20::S22;
    return header45_has(0x40) ? R20::VERB : R20::PART;
  }
  dbg_printf("*56*CW=%02x at HM20AERM  \n", CW);
  if (pos(WD) == 0x4C && at_end(nx(WD)) && (hm_in(WD, {32, 33}) || b6(CW, B6_GG)) && noun(WA))
    return R20::VERB;
  return R20::S22;
}

// HMNUM 61 met by a scan, in WP.
R20 S70() {
  THERESW = 1;
  // WP reads the word after HMNUM 61. In the open case it is put back, so that S91 starts its
  // search with that next word and not with the one after it.
  WP = nx(WP);
  if (word_is(WP, "THERE") || pos(WP) == 0x70) return R20::S95;
  if (pos(WP) == 0x78) {
    if (!comma(nx(WP))) return R20::S95;
    WP = nx(WP);  // step 66 reads the right scan's comma in WP
    return R20::S66;
  }
  WP = pv(WP);
  return R20::S91;
}

// The closing test.
R20 S71() {
  // CW comes here without an object after it, which a verb with B6_ATRAN, or a pair that set
  // TRANSSW, would need as a finite form.
  if (b6(CW, B6_ATRAN) || TRANSSW == 1) return R20::PART;
  hm_sentence_start_test();
  if (SWB == 1) {
    if (pos(WA) == 0x24) return R20::VERB;
    if (bpq(WA) == 0x11) return bpq(WB) == 0x12 ? R20::VERB : R20::PART;
    if (WD < EOS) return R20::PART;
    if (!b6(CW, B6_ASO)) return R20::PART;
    return R20::S71_2;
  }
  if (!b6(CW, B6_SEINHA)) return R20::VERB;
  return R20::S71_2;
}

R20 S71_2() { return header45_has(0x40) ? R20::VERB : R20::PART; }

// ---- steps 80 to 98: the restart point and the clause's verb -------------------------------

// HM20AEX: WP names a finite verb after CW.
R20 S80() {
  dbg_printf("*45*WP=%02x at HM20AEX \n", WP);
  // WD becomes the word before the candidate. A class there that makes WP a noun or part of
  // another verb group sends the case back to S63, which looks for the next verb.
  WD = pv(WP);
  if (pos(WD) == 0x6C) return R20::S63;
  dbg_printf("*46*WP=%02x at HM20AEX+2 before B137 test \n", WP);
  // For these two numbers WP is accepted as the clause's verb without the tests below, so CW goes
  // to the exit test.
  if (hm_in(WP, {0, 255})) return R20::S22;
  dbg_printf("*47*WP=%02x fell thru B137 test \n", WP);
  if (pos_in(WD, {0x3C, 0x28, 0x50, 0x44, 0x84, 0x88, 0x8C, 0x20, 0xA8}) || hmnum(WD) == 69)
    return R20::S63;
  if (pos(WD) == 0x2C)
    return (A(WD)[B4] & B4_NUMBER) == B4_NUMBER || (A(WP)[B2] & 0x04) ? R20::S63 : R20::S22;
  if (hmnum(WP) == 1) {
    if (!noun(WD)) return R20::S22;
    uint8_t v = 0;
    bool found = false;
    // The three words left of WP are tried, but none before CW: with WP at 9 they are 8, 7 and 6.
    // WP >= k keeps the difference from going below 0. HELP, LET or a form of MAKE there explains
    // WP as a bare infinitive after its object, so the search goes on.
    for (unsigned k = 1; k <= 3 && WP >= k && WP - k >= FW && WP - k >= CW; ++k)
      if (finite(WP - k)) {
        v = static_cast<uint8_t>(WP - k);
        found = true;
        break;
      }
    if (!found) return R20::S22;
    if (b6(v, B6_GOG) || word_begins(v, "HELP") || word_begins(v, "LET") ||
        word_begins(v, "MAK") || word_begins(v, "MAD"))
      return R20::S63;
    return R20::S22;
  }
  if (noun(WD) && pa(WD)) return R20::S22;
  if (article(nx(CW))) return R20::VERB;
  if (article(nx(WP))) return R20::S22;
  if (pa(WP) && HDLISTSW == 1) return R20::PART;
  if (hm_in(WP, {3, 5, 25})) {
    WD = nx(WP);
    if (b6(WP, B6_ATRAN) && prep(WD)) return R20::S63;
    if (pos(WD) == 0x64) {
      uint8_t x = 0;
      // WP and the coordinator after it count when a second finite verb follows with no clause
      // opener before it; otherwise WP is refused and S63 looks further.
      if (!right(x, WD, [](unsigned w) {
            return bpq(w) == 0x7C || pos(w) == 0x5C || finite(w);
          }))
        return R20::S63;
      return finite(x) && !(bpq(x) == 0x7C || pos(x) == 0x5C) ? R20::S81 : R20::S63;
    }
  }
  return R20::S81;
}

// Governing features.
R20 S81() {
  if (b6(CW, B6_AINT)) return R20::VERB;
  return R20::S81b;
}

R20 S81b() {
  if (GISW == 1) return R20::VERB;
  if (noun_or_adj(nx(CW)) && (A(CW)[B134] & B134_PASTAJ)) return R20::S91;
  WD = pv(WP);
  uint8_t b133 = A(CW)[B133], b11 = A(WA)[B11];
  // WA is tried as the object of CW. A noun with B11_HU or B11_AN is taken as the doer, hence the
  // finite verb; one of the kind CW takes as object gives the participle. With both object bits
  // set, B11_ABS is the mark tested.
  if (b133 & (B133_ABSOB | B133_CONOB)) {
    if (b11 & (B11_HU | B11_AN)) return R20::VERB;
    if (b133 & B133_ABSOB) return b11 & B11_ABS ? R20::PART : R20::VERB;
    return b11 & B11_CON ? R20::PART : R20::VERB;
  }
  if ((b133 & 0x03) && !(b11 & (B11_HU | B11_AN | B11_AMB))) return R20::S22;
  if (!hm_in(WP, {20, 21, 4, 13})) return R20::S84;
  if (pos(WD) == 0x44) return R20::S91;
  if (b6(WP, B6_ATRAN) && pos_in(nx(WP), {0x50, 0xCC})) return R20::S95;
  return R20::S82;
}

R20 S82() {
  WD = nx(CW);
  if (WD == WP) return bpq(WA) == 0x1F ? R20::VERB : R20::S22;
  if (noun_or_adj(WD)) return R20::S83;
  if (comma(WD)) {
    for (;;) {
      uint8_t c = 0;
      // The next comma after WD is sought, and a preposition behind it repeats the step. With
      // commas at 5, 9 and 12, a preposition at 10 and an article at 13, WD goes from 5 to 10 and
      // then to 13, where S83 decides.
      if (!right(c, WD, comma)) return R20::S22;
      WD = nx(c);
      if (prep(WD)) continue;
      return pos_in(WD, {0x3C, 0x28, 0x10, 0x20, 0xA0}) ? R20::S83 : R20::S22;
    }
  }
  if (!b6(WP, B6_SEINHA)) return R20::S22;
  WD = nx(WP);
  if (adverb(WD)) WD = nx(WD);
  if (!pos_in(WD, {0x50, 0xCC})) return R20::S22;
  // Earlier walks may have moved WA, so it is put back on the word before CW for the adverb test.
  WA = pv(CW);
  if (any_adverb(WA)) return R20::S91;
  if (any_adverb(pv(WP)) || bpq(pv(WP)) == 0xA2) return R20::S22;
  return R20::S91;
}

R20 S83() {
  if (!(A(WA)[B4] & B4_SINGULAR)) return R20::VERB;
  if (noun_or_adj(WB)) return R20::VERB;
  WA = pv(CW);
  if (any_adverb(WA)) return R20::VERB;
  if (!hm_in(WP, {20, 21, 4, 13})) return R20::S22;
  if (noun_or_adj(nx(WP))) return R20::S22;
  return R20::VERB;
}

// Subject agreement for a later verb of HMNUM 3, 5 or 25.
R20 S84() {
  if (!hm_in(WP, {3, 5, 25})) return R20::S22;
  if (pos(pv(WP)) == 0x4C) return R20::S91;
  if (comma(pv(WP)) && pv(WP) == nx(CW)) {
    WD = pv(WP);
  } else {
    uint8_t after = nx(CW);
    if (noun_or_adj(after)) {
      // When a noun or adjective follows CW, the last noun of that run is tried as the subject of
      // WP; otherwise WA, or the noun before a coordinator in WA, is tried.
      WD = after;
      while (WD < EOS && noun(nx(WD))) WD = nx(WD);
    } else {
      WD = WA;
      if (pos_in(WA, {0x64, 0x68})) {
        uint8_t n = 0;
        WD = left(n, WA, noun) ? n : static_cast<uint8_t>(WORD_ZERO);
      }
    }
    if ((A(WD)[B4] & B4_NUMBER) == B4_NUMBER) return R20::S82;
    // With bit 0x04 in the verb WD needs B4_PLURAL, otherwise B4_SINGULAR; a WD marked for both
    // has gone to S82 already. No fit means that WD is not the subject of WP, so S91 searches the
    // clause.
    uint8_t need = (A(WP)[B2] & 0x04) ? B4_PLURAL : B4_SINGULAR;
    if (!(A(WD)[B4] & need)) return R20::S91;
  }
  // 84.3
  if (comma(WD) && header45_has(0x10)) return R20::S22;
  if (!header45_has(0x40)) return R20::S22;
  return R20::S91;
}

// The start of the clause.
R20 S85() {
  uint8_t x = 0;
  // Starting from nx(WA) makes WA the first word tested. A word of POS 0xC4 nearer than the comma
  // ends the search, so comma(x) has to be checked again.
  if (left(x, nx(WA), [](unsigned w) { return pos(w) == 0xC4 || comma(w); }) && comma(x)) {
    if (pv(x) == FW && any_adverb(FW)) return R20::S86;
    if (pos_in(nx(x), {0x50, 0x6C, 0x4C})) return R20::PART;
  }
  return R20::S86;
}

// The left scan for the clause opener, from WA.
R20 S86() {
  WP = nx(WA);
  return R20::S86_NEXT;
}

R20 S86_NEXT() {
  while (WP > FW) {
    WP = static_cast<uint8_t>(WP - 1u);
    if (bpq(WP) == 0x7C || pos(WP) == 0xD0) return R20::S87;
    if (pos_in(WP, {0x58, 0x8C})) return R20::PART;
    // With a coordinator between, the verb may be joined to CW, and emrt101 decides; otherwise
    // S54_NEXT looks whether the verb belongs to another clause.
    if (verb_stop(WP)) return CONJSW == 1 ? R20::S21 : R20::S54_NEXT;
    if (comma(WP)) return R20::S89;
    if (pos_in(WP, {0x64, 0x68})) return R20::S90;
    if (pos(WP) == 0x5C) return R20::S88;
    if (pos(WP) == 0xD4) {
      uint8_t open = 0;
      if (!opening_before(open, WP)) return R20::S87;
      WP = open;
    }
  }
  WP = WORD_ZERO;
  return R20::S87;
}

// After the clause opener scan.
R20 S87() {
  if (hm_in(WD, {61, 74, 75})) {
    WP = nx(WD);
    if (word_is(WP, "THERE") || pos(WP) == 0x70 || !b6(CW, B6_ATRAN | B6_SEINHA))
      return R20::S95_2;
    WP = WD;
    return R20::S91;
  }
  if (pos(WD) == 0x5C) return R20::S95_2;
  // The search reads the word after WP first, so WD itself is included: with CW at 4 and WD at 6,
  // WP becomes 5 and 6 is read first. A WD that is not right of CW is ignored.
  WP = WD > CW ? pv(WD) : CW;
  return R20::S91;
}

// A subordinating word in WP.
R20 S88() {
  // HMWSAVE keeps the place for S88r, which must go on from this word after the tests below have
  // moved WP. IFWP serves S88_3 and S91_NEXT.
  HMWSAVE = IFWP = WP;
  IFSW = 1;
  if (!(word_is(WP, "IF") || word_is(WP, "WHILE") || word_is(WP, "WHERE") ||
        word_is(WP, "WHEN")))
    return R20::S88_2;
  do WP = nx(WP);
  while (adverb(WP));
  // IF, WHILE, WHERE or WHEN with a participle and then a preposition or article is a shortened
  // clause without a finite verb, so S88r carries on as if the word opened nothing.
  if (pos(WP) == 0x38 || (pos(WP) == 0x4C && (A(CW)[B133] & 0x03))) {
    do WP = nx(WP);
    while (adverb(WP));
    return pos_in(WP, {0x50, 0x3C, 0x28}) ? R20::S88r : R20::S88_2;
  }
  if (pos(WP) == 0x4C) return R20::S88_2;
  if (pos(WP) == 0x20) {
    for (WalkLimit walk{"HMRTN020 88.1"}; walk.step();) {
      WP = nx(WP);
      if (article(WP)) return R20::S88r;
      if (pos(WP) != 0x4C) return R20::S88_2;
      if (A(WP)[B134] & B134_PASTAV) return A(WP)[B135] == 0 ? R20::S88r : R20::S88_3;
    }
    return R20::S88_2;
  }
  return R20::S88_3;
}

R20 S88_2() {
  if (hmnum(WD) == 69 && bpq_in(nx(WD), {0x04, 0x48}) && !b6(CW, B6_GI)) return R20::S88r;
  return R20::S88_3;
}

// Other subordinating words.
R20 S88_3() {
  // Adverbs before the subordinating word are passed, so that an adverb and this word at the
  // sentence's start still set SUBSTARTSW.
  uint8_t m = pv(IFWP);
  while (m >= FW && any_adverb(m)) m = pv(m);
  if (pos_in(m, {0, 0xE4, 0xC4, 0xC0, 0x68})) {
    SUBSTARTSW = 1;
    return R20::S88e;
  }
  uint8_t ing = nx(IFWP);
  if ((word_begins(IFWP, "W") || word_is(IFWP, "IF")) && pos(ing) == 0x4C) {
    uint8_t v = 0;
    if (!left(v, ing, verb_stop)) return R20::S87;
    return pa(v) ? R20::S88e : R20::S88r;
  }
  return R20::S88e;
}

R20 S88r() {
  WP = HMWSAVE;
  return SUBSW == 1 ? R20::S52 : R20::S86_NEXT;
}

R20 S88e() {
  // Here the word does open the clause, so the left scan is over. On the way from S55, SUBSTARTSW
  // is set as well and S52 goes on with the words after CW.
  if (SUBSW == 0) return R20::S87;
  SUBSTARTSW = 1;
  return R20::S52;
}

// A comma in WP. The labels of the sub-steps are local: each ends in 89.5
// (continue step 50 or 86 from WP) or in a decision.
R20 S89() {
  HMWSAVE = WPSAVE = WP;
  enum class Go { S89_2, S89_3, S89_4, S89_5 } go = Go::S89_2;
  if (!prep(nx(WP))) {
    go = Go::S89_2;
    // The search for an earlier comma ends at a verb or a clause opener. If it meets a verb or
    // runs down to FW, go stays S89_2 and the first comma is treated as standing alone.
    for (uint8_t x = WP; x > FW;) {
      x = static_cast<uint8_t>(x - 1u);
      if (verb_stop(x)) break;
      if (comma(x)) {
        WPSAVE = x;
        if (CONJSW == 1) {
          go = Go::S89_3;
        } else {
          WP = x;
          go = Go::S89_5;
        }
        break;
      }
      if (pos(x) == 0x5C || bpq(x) == 0x7C) {
        // A comma before the opener, or within five words before an OF that precedes it, becomes
        // the new place, so the scan leaves the whole inserted clause behind.
        WP = pv(x);
        if (WP <= FW) return R20::S87;
        if (comma(WP)) {
          go = Go::S89_5;
        } else if (word_is(WP, "OF")) {
          uint8_t c = 0;
          if (left(c, WP, comma, 5)) WP = c;
          go = Go::S89_5;
        } else {
          WP = x;
          go = Go::S89_5;
        }
        break;
      }
      if (pos(x) == 0x64) CMCONJSW = 1;
    }
  }
  if (go == Go::S89_2) {
    WP = HMWSAVE;
    if (CONJSW == 1) {
      go = Go::S89_3;
    } else {
      CMSW = 1;
      go = Go::S89_5;
    }
  }
  if (go == Go::S89_3) {
    if (!comma(pv(CONJWP))) {
      CONJSW = 0;
      WP = HMWSAVE;
      CMSW = 1;
      go = Go::S89_5;
    } else if (pos_in(nx(WPSAVE), {0x3C, 0x28, 0x10, 0x20, 0xA0})) {
      if (CMCONJSW == 1) {
        CMCONJSW = 0;
        uint8_t x = 0;
        if (left(x, pv(CONJWP), [](unsigned w) { return comma(w) || pos(w) == 0x38; }) &&
            pos(x) == 0x38)
          return R20::PART;
        go = Go::S89_4;
      } else {
        // Traced with commas at 4 and 7, a noun at 5 and a coordinator at 8: CONJWP is 8, HMWSAVE
        // 7 and WPSAVE 4. The parts form a series of nouns, so the coordinator is forgotten and
        // the scan goes on left of 4; CMNOUNSW makes S90 ignore further coordinators.
        CMNOUNSW = 1;
        CONJSW = 0;
        WP = WPSAVE;
        go = Go::S89_5;
      }
    } else {
      go = Go::S89_4;
    }
  }
  if (go == Go::S89_4) WP = HMWSAVE;
  return AEFCOMMASW == 1 ? R20::S50_NEXT : R20::S86_NEXT;
}

// A word of POS 0x64 or 0x68 in WP.
R20 S90() {
  if (CMSW == 1 || CMNOUNSW == 1) return R20::S86_NEXT;
  WPSAVE = WP;
  HMWSAVE = WD;
  uint8_t a = nx(WP), b = pv(WP);
  auto opens_group = [](unsigned w) { return pos_in(w, {0x3C, 0x28, 0x20, 0xA0}); };
  if (adj(b) || adverb(b)) {
    // Like words on both sides, two adjectives for example, are joined inside a phrase, so the
    // coordinator is passed without being recorded in CONJSW.
    if (pos(a) == pos(b)) return R20::S90s;
    if (pos(a) == 0x4C && opens_group(nx(a))) {
      uint8_t x = 0;
      if (left(x, b, [](unsigned w) { return verb_stop(w) || bpq(w) == 0x4C; }) &&
          !verb_stop(x))
        return opens_group(nx(x)) ? R20::S90s : R20::S90e;
      return R20::S90e;
    }
    return R20::S90e;
  }
  if (pos_in(a, {0xA8, 0x48})) return R20::S90s;
  if (pos(a) == 0x38 && !noun_or_adj(nx(a))) return R20::S90s;
  return R20::S90e;
}

R20 S90s() {
  WP = WPSAVE;
  WD = HMWSAVE;
  return R20::S86_NEXT;
}

R20 S90e() {
  WP = WPSAVE;
  WD = HMWSAVE;
  // A coordinator already recorded is replaced by one further left when that one has a comma
  // before it.
  if (CONJSW == 1 && !comma(pv(WP))) return R20::S86_NEXT;
  CONJSW = 1;
  CONJWP = WP;
  return R20::S86_NEXT;
}

// The forward search for the clause's verb, from WP.
R20 S91() { return R20::S91_NEXT; }

// The search goes on with the word after WP.
R20 S91_NEXT() {
  while (WP < EOS) {
    WP = static_cast<uint8_t>(WP + 1u);
    if (pos(WP) == 0xC4) return R20::S95;
    if (verb_stop(WP)) return R20::S92;
    if (pos(WP) == 0xD4) {
      uint8_t open = 0;
      // Pairs that open during the search are jumped, so a closing half met here began before its
      // start. With the opening half within 16 words the exit test decides; without it PARENSW is
      // set, which gives the participle if S95_3 is reached.
      if (opening_before(open, WP, 16)) return R20::S22;
      PARENSW = 1;
      return R20::S95;
    }
    if (pos(WP) == 0xD0) {
      uint8_t close = 0;
      if (!closing_after(close, WP)) return R20::PART;
      WP = close;
      continue;
    }
    if (pos(WP) == 0x5C) return R20::S93;
    if (bpq(WP) == 0x7C) return R20::S93b;
    if (hmnum(WP) == 78) {
      hm020_prev_noun_test();
      if (PREVNOUNSW == 1) return R20::S95;
      continue;
    }
    if (hmnum(WP) == 21) return R20::S92;
    if (pos(WP) == 0x70) return R20::S94;
    if (hmnum(WP) == 61) return R20::S70;
    if (pos(WP) == 0x44 && IFSW == 1 && bpq(IFWP) == 0x5D) return R20::S92_5;
  }
  return R20::S95;
}

// A finite verb or modal in WP: WD walks left over adverbs.
R20 S92() {
  WD = pv(WP);
  while (WD >= FW) {
    // HMNUM 69 or POS 0xA8 before the verb, with or without adverbs between, marks an infinitive
    // and not the clause's verb, so the search goes on.
    if (hmnum(WD) == 69 || pos(WD) == 0xA8) return R20::S91_NEXT;
    if (!any_adverb(WD)) break;
    WD = pv(WD);
  }
  if (pos(WD) == 0x64) return R20::S92_1;
  if (comma(WD)) return R20::S92_2;
  return R20::S92_4;
}

R20 S92_1() {
  if (hm_in(WP, {20, 21})) return adj(pv(WD)) ? R20::S91_NEXT : R20::S58;
  if (hmnum(WP) == 1) {
    // The words from the coordinator back to CW are checked: HMNUM 69 or POS 0x08 there governs
    // this second verb as well, so it is not the clause's finite verb.
    for (uint8_t x = pv(WD); x > CW && x >= FW; x = pv(x))
      if (hmnum(x) == 69 || pos(x) == 0x08) return R20::S91_NEXT;
    return R20::S92_6;
  }
  return R20::S92_3;
}

R20 S92_2() {
  if (adverb(WA) && comma(WB)) return R20::PART;
  return R20::S92_3;
}

R20 S92_3() { return hmnum(WP) == 3 ? R20::S91_NEXT : R20::S92_4; }

R20 S92_4() {
  if (pos_in(WD, {0x44, 0x84, 0x88, 0x8C, 0x6C})) return R20::S91_NEXT;
  if (word_begins(WP, "HAD") || hmnum(WP) == 0) return R20::S92_5;
  if (pos_in(WD, {0x3C, 0x28, 0x50, 0x20})) return R20::S91_NEXT;
  if (pos(WP) != 0x08) return R20::S92_7;
  return R20::S92_5;
}

R20 S92_5() {
  if (!pos_in(WA, {0x10, 0x30, 0x34, 0xA0})) return R20::PART;
  return R20::S92_6;
}

R20 S92_6() {
  if (SUBSTARTSW == 1) {
    // One verb is let pass for the subordinate clause that opens the sentence. Clearing the flag
    // makes the next verb count as the main one.
    SUBSTARTSW = 0;
    return R20::S91_NEXT;
  }
  if (THERESW == 0) return R20::PART;
  if (GISW == 1) return R20::VERB;
  if (pa(WP)) return R20::S92_7;
  return header45_has(0x40) ? R20::VERB : R20::PART;
}

R20 S92_7() {
  if (THERESW == 1 && Tst_cat(CW, cat::CHANGE)) return R20::VERB;
  if (!pos_in(WA, {0x10, 0x30, 0x34, 0xA0})) return R20::PART;
  // WP would need an object but is followed by none, so it is itself taken for a participle and
  // the search goes on.
  if (b6(WP, B6_ATRAN) && pos_in(nx(WP), {0xCC, 0x50, 0x6C, 0x5C, 0x7C})) return R20::S91_NEXT;
  if (SUBSTARTSW == 1) {
    SUBSTARTSW = 0;
    return R20::S91_NEXT;
  }
  if (VBSAVE != NO_WORD && b6(VBSAVE, B6_ASO | B6_AINT)) return R20::S91_NEXT;
  return R20::S81b;
}

// A subordinating word in WP.
R20 S93() {
  if (hmnum(WP) == 45 && prep(pv(WP))) return R20::S91_NEXT;
  return R20::S93b;
}

// The clause it opens: the search goes on past that clause's verb.
R20 S93b() {
  RELSW = 1;
  for (uint8_t x = WP; x < EOS;) {
    x = static_cast<uint8_t>(x + 1u);
    if (pos(x) == 0x40) {
      // WP is put on the last word of the inner clause's verb group, as the search resumes after
      // it. POS 0x40 at 8, an adverb at 9 and POS 0x38 at 10 give WP 10; a word of no listed class
      // at 10 gives WP 9, so that 10 is read next.
      uint8_t y = nx(x);
      while (adverb(y)) y = nx(y);
      if (hm_in(y, {20, 21, 4}) || pos_in(y, {0x38, 0x4C}))
        WP = y;
      else if (pos(y) == 0x84)
        WP = nx(y);
      else
        WP = pv(y);
      return R20::S91_NEXT;
    }
    if (pos(x) == 0x54) {
      uint8_t y = nx(x);
      while (adverb(y) || pos(y) == 0x88) y = nx(y);
      WP = hm_in(y, {20, 21, 4}) || pos(y) == 0x38 ? y : pv(y);
      return R20::S91_NEXT;
    }
    if (finite(x)) {
      if (hm_unset(x)) {
        WP = x;
        return R20::S91_NEXT;
      }
      // After these classes a finite form is read as a noun or a modifier, so the inner clause's
      // verb is still to come.
      if (pos_in(pv(x), {0x3C, 0x28, 0x50, 0x20, 0xA0})) continue;
      if (hm_in(x, {20, 21, 4}) && !noun(pv(x))) continue;
      WP = x;
      return R20::S91_NEXT;
    }
    if (pos(x) == 0x08) {
      uint8_t y = nx(x);
      while (word_is(y, "ALL")) y = nx(y);
      WP = pos_in(y, {0x44, 0x54}) ? nx(y) : y;
      return R20::S91_NEXT;
    }
  }
  return R20::S95;
}

// A subject pronoun in the forward search: the clause's first word decides.
R20 S94() {
  uint8_t f = 0;
  bool within = false;
  // The start of the clause is sought in the six words left of CW: B51_SSU at CW - 3 gives f = CW
  // - 2. If the count passes FW first, f is FW; with neither, S95 decides.
  for (unsigned k = 1; k <= 6; ++k) {
    if (CW < k || CW - k < FW) {
      f = static_cast<uint8_t>(FW);
      within = true;
      break;
    }
    if (A(CW - k)[B51] == B51_SSU) {
      f = static_cast<uint8_t>(CW - k + 1u);
      within = true;
      break;
    }
  }
  if (!within) return R20::S95;
  if (bpq(f) == 0x4C || pos_in(f, {0x50, 0xA8})) return R20::PART;
  return R20::S95;
}

// No other verb in the clause.
R20 S95() {
  // No competing verb was found, and either flag records an earlier sign of the finite verb.
  // Without them, a clause opener left of CW still needs a verb, and CW is the one that remains.
  if (GISW == 1 || ARTSCANSW == 1) return R20::VERB;
  for (uint8_t x = CW; x > FW;) {
    x = static_cast<uint8_t>(x - 1u);
    if (pos(x) == 0xD0) break;
    if (bpq(x) == 0x7C || pos(x) == 0x5C) return R20::VERB;
    if (pos(x) == 0xD4) {
      uint8_t open = 0;
      if (!opening_before(open, x)) break;
      x = open;
    }
  }
  return R20::S95_1;
}

R20 S95_1() {
  hm_sentence_start_test();
  if (SWB == 1) return R20::PART;
  // The searches have used WD as a cursor, so it is set back to the word after CW; S87 goes to
  // S95_2 directly with the WD it has tested.
  WD = nx(CW);
  return R20::S95_2;
}

R20 S95_2() {
  if (!pos_in(WD, {0x50, 0x5C})) return R20::VERB;
  if (bpq(WD) == 0x5D) return b7(CW, B7_NCO) ? R20::VERB : R20::PART;
  if (RELSW == 1) return R20::VERB;
  if (pos(CW) == 0x20) return R20::S95_3;
  if (TRANSSW == 1) return word_is(WD, "ABOUT") ? R20::VERB : R20::S96;
  if (!b6(CW, B6_SEINHA)) return R20::VERB;
  return R20::S95_3;
}

R20 S95_3() {
  hm_sentence_start_test();
  if (TESTSW == 1) return R20::PART;
  if (PARENSW == 1) return R20::PART;
  if (header45_has(0x48)) return R20::VERB;
  return R20::S96;
}

// The prepositional phrase after CW.
R20 S96() {
  if (!prep(WD)) return R20::PART;
  WP = nx(WD);
  return pos(WP) == 0x4C ? R20::S96_4 : R20::S96_1;
}

// Six words right of WP.
R20 S96_1() {
  // The window is six words after WP. S96_5 may open one more from the word where this one
  // stopped, and PPSCANSW bars a third: WP at 8 reads 9 to 14, and a stop at 11 reads 12 to 17.
  for (unsigned n = 0; n < 6 && WP < EOS; ++n) {
    WP = static_cast<uint8_t>(WP + 1u);
    if (verb_stop(WP) || comma(WP)) return R20::S96_2;
    if (article(WP)) return R20::S96_3;
    if (number(WP)) {
      if (bpq(WP) == 0xA2) return R20::S96_5;
      return noun_or_adj(nx(WP)) ? R20::S96_3 : R20::S96_5;
    }
    if (pos(WP) == 0x4C) return R20::S96_4;
  }
  return R20::S96_2;
}

R20 S96_2() {
  if (TRANSSW == 1) return R20::PART;
  if (b6(CW, B6_SEINHA) && word_is(nx(CW), "TO") && !b7(CW, B7_IOBJ) && !(A(CW)[B9] & 0x40))
    return R20::PART;
  return header45() == 0 ? R20::VERB : R20::PART;
}

// An article or number in WP.
R20 S96_3() {
  if (word_is(WP, "NO")) return R20::S96_5;
  uint8_t n = pv(WP);
  if (!noun(n)) return R20::S96_5;
  if (resolved(n)) return R20::S96_6;
  if (hmnum(n) == 39) return R20::S96_5;
  if (!noun(pv(n))) return R20::S96_6;
  // An unresolved noun before the article may be a verb with that article's phrase as its object.
  // HMNUM 25 with a singular WA, or 3 or 5 with a plural one, fits as that verb, which speaks for
  // the participle in S96_2.
  if ((hmnum(n) == 25 && (A(WA)[B4] & B4_SINGULAR)) ||
      (hm_in(n, {3, 5}) && (A(WA)[B4] & B4_PLURAL)))
    return R20::S96_2;
  return R20::S96_6;
}

R20 S96_4() { return prep(nx(WP)) ? R20::S96_2 : R20::S96_5; }

R20 S96_5() {
  if (PPSCANSW == 1) return R20::S96_2;
  PPSCANSW = 1;
  return R20::S96_1;
}

R20 S96_6() {
  // S40 is entered once more with WD on the article or number; the flag makes the second arrival
  // here the finite verb and so ends the loop.
  if (PPLOOPSW == 1) return R20::VERB;
  PPLOOPSW = 1;
  WD = PPWP = WP;
  return R20::S40;
}

// A comma before CW (from step 16, WP on it): the scan left from WP.
R20 S97() { return R20::S97_NEXT; }

// The scan goes on with the word before WP; at its end WP is word zero.
R20 S97_NEXT() {
  if (WP <= FW) {
    WP = WORD_ZERO;
    return R20::S97_7;
  }
  WP = static_cast<uint8_t>(WP - 1u);
  return R20::S97_1;
}

R20 S97_1() { return pos(WP) == 0xE4 ? R20::S97_7 : R20::S97_2; }

R20 S97_2() { return comma(WP) ? R20::S98 : R20::S97_3; }

R20 S97_3() {
  if (!verb_stop(WP)) return R20::S97_4;
  VRBSEENSW = 1;
  VRBWP = WP;
  return R20::S97_NEXT;
}

R20 S97_4() {
  if (bpq(WP) != 0x38) return R20::S97_5;
  uint8_t before = pv(WP);
  if (pos_in(before, {0x3C, 0x28, 0xA0, 0x20, 0x04, 0x6C})) {
    WP = before;
    return R20::S97_NEXT;
  }
  WPSAVE = before;
  // A coordinator right of CW with another -ED form after it makes CW part of a series that began
  // with the participle in WP, so the left scan ends.
  for (uint8_t x = CW; x < EOS;) {
    x = static_cast<uint8_t>(x + 1u);
    if (pos(x) == 0x64 && (hm_in(nx(x), {20, 21}) || pos(nx(x)) == 0x38)) return R20::S97_7;
  }
  WP = nx(WPSAVE);
  return R20::S97_NEXT;
}

R20 S97_5() {
  if (!(pos(WP) == 0x5C || bpq(WP) == 0x7C)) return R20::S97_NEXT;
  if (VRBSEENSW == 0) return R20::S97_7;
  WPSAVE = WP;
  uint8_t before = pv(WP);
  if (comma(before)) {
    HMWSAVE = before;
    return R20::S97_6;
  }
  uint8_t c = 0;
  if (!left(c, before, comma, 4)) return R20::S97_NEXT;
  HMWSAVE = c;
  uint8_t a = nx(c);
  if (prep(a) || (pos(a) == 0x4C && pos_in(nx(a), {0x5C, 0x3C, 0x28}))) return R20::S97_6;
  WP = WPSAVE;
  return R20::S97_NEXT;
}

// The comma in HMWSAVE opens CW's clause: the tests again from it.
R20 S97_6() {
  VRBSEENSW = 0;
  // The inserted clause is left out: with a noun at 3, a comma at 4, a relative word at 5, its
  // verb at 6, a comma at 8 and CW at 9, HMWSAVE is 4, WA becomes 3, and CW is tested as if it
  // followed the noun.
  WA = pv(HMWSAVE);
  return rerun(R20::S6b);
}

R20 S97_7() {
  if (VRBSEENSW == 1) {
    WP = VRBWP;
    if (pa(WP)) {
      for (uint8_t x = CW; x < EOS;) {
        x = static_cast<uint8_t>(x + 1u);
        if (bpq(x) == 0x7C || pos(x) == 0x5C) {
          // A clause that opens right of CW is jumped together with its verb, so that a
          // coordinator before that verb is not taken for one that continues CW's clause. A clause
          // without a verb ends the search.
          uint8_t v = 0;
          if (!right(v, x, verb_stop)) return R20::PART;
          x = v;
          continue;
        }
        if (pos(x) == 0x64) {
          uint8_t a = nx(x);
          if (adverb(a) || finite(a)) return R20::VERB;
        }
      }
      return R20::PART;
    }
  }
  return R20::S97_8;
}

R20 S97_8() {
  if (hm_in(CW, {4, 7, 13})) {
    if (noun(WD) && word_is(CW, "PUT")) return R20::VERB;
    uint8_t n = nx(WP);
    if (!pos_in(n, {0x5C, 0x50})) return R20::PART;
    if (header45_has(0x10)) return R20::VERB;
    if (!article(WD)) return R20::PART;
    if (bpq(WB) != 0x38) return R20::VERB;
    if (pos_in(WC, {0x54, 0x58})) return R20::PART;
    return R20::VERB;
  }
  return hmnum(CW) == 21 ? R20::S22_1 : R20::PART;
}

// A second comma to the left, in WP.
R20 S98() {
  if (VRBSEENSW == 1) return R20::S22;
  // COMMAWP keeps this comma, since the next steps move WP; S98_4 starts again from it.
  COMMAWP = WP;
  WP = nx(WP);
  return R20::S98_1;
}

R20 S98_1() {
  for (WalkLimit walk{"HMRTN020 98.1"}; walk.step();) {
    if (bpq_in(WP, {0x50, 0x4C, 0x6C, 0x60})) return R20::S98_3;
    if (pos(WP) != 0x24) return R20::S98_2;
    WP = nx(WP);
    if (adverb(WP)) return R20::S98_3;
  }
  return R20::S98_5;
}

R20 S98_2() {
  if (bpq(WP) == 0x38) {
    uint8_t a = nx(WP);
    if (pos_in(a, {0x50, 0x6C})) {
      // With a comma at 5, a participle at 6 and a preposition at 7, a is 7 and WA becomes 4, the
      // word before the comma: CW is judged by the same word that the first participle follows.
      WA = hm::step(a, -3);
      return rerun(R20::S6b);
    }
    return R20::PART;
  }
  if (bpq(WP) == 0x11) return R20::S98_4;
  if (noun(WP)) return R20::S98_3;
  if (any_adverb(WP)) {
    WP = nx(WP);
    return R20::S98_1;
  }
  if (pos(WP) == 0x64) return R20::S98_4;
  return R20::S98_5;
}

R20 S98_3() {
  uint8_t c = 0;
  if (!left(c, WP, comma)) return R20::S98_2;
  // S6a takes one step left from WA, so setting WA to the comma makes the word before the comma
  // CW's neighbour.
  WA = c;
  return rerun(R20::S6a);
}

R20 S98_4() {
  WP = COMMAWP;
  WA = pv(COMMAWP);
  if (WA <= FW) return R20::PART;
  if (prep(FW)) {
    WA = COMMAWP;
    return rerun(R20::S6a);
  }
  // The search runs right from FW and stops at the first comma after it, from which S98 repeats.
  // That comma lies left of COMMAWP, so each repeat moves left and the cycle ends.
  for (uint8_t x = static_cast<uint8_t>(FW); x < WA;) {
    x = static_cast<uint8_t>(x + 1u);
    if (comma(x)) {
      WP = x;
      return R20::S98;
    }
  }
  return R20::S98_5;
}

R20 S98_5() { return article(WD) ? R20::VERB : R20::S22; }

// ---- the procedure ------------------------------------------------------------------

R20 PART() {
  HMPART();
  return R20::DONE;
}

R20 VERB() {
  HMVERB();
  return R20::DONE;
}

R20 ADJ() {
  HMADJ();
  return R20::DONE;
}

STEP_DISPATCH(R20, R20_STEPS)

// A spent budget leaves CW as it stands.
const StepProc<R20> r20_proc = step_proc<R20>("HMRTN020",
                                              [](R20 l) { return l == R20::DONE || l == R20::STOP; },
                                              R20::STOP);

}  // namespace

const char* hmrtn020_label(int label) { return label_name(static_cast<R20>(label)); }

int hm020_prev_noun_test() {
  // WPSAVE is overwritten, so a caller cannot keep a place in it across the call. WP comes back
  // unchanged and the answer is in PREVNOUNSW.
  WPSAVE = WP;
  PREVNOUNSW = 0;
  if (noun(pv(WP))) {
    // A noun before WP is not enough: word zero's B45 must have bit 0x40, or CW must be followed
    // by a preposition and have B6_ASO or B6_AINT.
    if (header45_has(0x40))
      PREVNOUNSW = 1;
    else if (hm::prep(nx(CW)) && b6(CW, B6_ASO | B6_AINT))
      PREVNOUNSW = 1;
  }
  WP = WPSAVE;
  return 0;
}

int HMRTN020() {
  // A call from outside starts with every path flag clear; the restart
  // after emrt101 (S21 back to S1) is inside this run and clears nothing.
  TRANSSW = CONJSW = CONJWP = ARTSCANSW = 0;
  CMSW = CMCONJSW = THERESW = 0;
  RPROSW = RPROWP = 0;
  hm020::clear_flags();
  // Both counters belong to one outside call; if they were kept, the returns made for earlier
  // words would use up the limits for this one.
  restarts = reruns = 0;
  run_steps(r20_proc, R20::S1);
  return 0;
}
