// emrt103: the noun-or-verb sub-routine of HMRTN003. It decides CW as noun
// (TC 0x10, Findhm), finite verb (HMVERB) or infinitive (HMINF), or hands it
// to HMRTN001 or HMRTN038; or it answers 1 after moving WA (with WC) or WP
// so that routine 3 runs its tests again; or it answers 0 with no choice.
//
// Blocks as labelled steps. Left analysis: A (entry), B (a number after
// CW), C (the word before WA), G (start of the left scan), D (the left scan
// for the verb of CW's clause, resume label D_SCAN), E (after it), K (a
// right scan for a further verb), L (a clause opener), H (a verb found), I
// (the start of the clause), J (separators after CW, entry J, resume label
// J_SCAN). Right side: R (the right scan, resume label R_SCAN, its tests R1
// to R8 on each word), S (a comma in it), W (the word after the
// comma or verb), T (a coordinator), U (after a coordinator or comma), V
// (the verb ending), M and N (CW's verb reading), F (the final tests).
//
// Entry: EMRTBSW takes the right scan from WP, EMRTASW the final tests. It
// reads CLAUSESW, OPENCLSW and VBSAVE as they stand, and writes CLAUSESW,
// OPENCLSW and INFSW. An overlap test of a word X keeps CW in PTSAVE, runs
// hm_sem_overlap with CW := X against WC, and puts CW back.
#include "homograph/emrt103.h"

#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hm046.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "messages.h"
#include "sem_codes.h"
#include "steps.h"

namespace e103 {
// VERBFSW and FOUNDVERB are written together in H1, so FOUNDVERB names a word only while VERBFSW
// is set; each step that reads it has first made sure of that. WCVERBSW and WCINFSW are set in C10
// on the way to H1 and record that the verb stands right before WA, which later lets CW take the
// same form.
uint8_t VERBFSW = 0, FOUNDVERB = 0, WCVERBSW = 0, WCINFSW = 0, VERBAFTERSW = 0, R78SW = 0;
// OPENERWP has meaning only while OPENERSW is set. OPENCLAUSESW marks a clause that the scans
// could not settle: F3 then gives no choice or hands over to HMRTN038 where it would otherwise go
// on to the noun answer.
uint8_t FOLLOWCONJSW = 0, FURTHERVERBSW = 0, OPENERSW = 0, OPENERWP = 0, OPENCLAUSESW = 0;
// Runs at each entry, so nothing here survives an answer of 1 and the call that may follow it.
// CLAUSESW, OPENCLSW and INFSW are left out because they carry over between calls; TOSW is cleared
// separately in A1.
void clear_flags() {
  VERBFSW = FOUNDVERB = WCVERBSW = WCINFSW = VERBAFTERSW = R78SW = 0;
  FOLLOWCONJSW = FURTHERVERBSW = OPENERSW = OPENERWP = OPENCLAUSESW = 0;
}
}  // namespace e103

namespace {

using namespace e103;

// One list feeds both the labels and the dispatch, so a new step needs its name here as well as a
// function of that name. A resume label such as D_SCAN is an ordinary step that goes on from the
// current WP.
#define E103_STEPS(X)                                                                         \
  X(A1) X(A2) X(A3) X(A4) X(A5) X(A6) X(A7) X(A8) X(A9) X(A10) X(A11) X(A12) X(A13) X(A14)    \
  X(B1) X(B2) X(B3) X(B4) X(B5) X(B6) X(B7) X(B8)                                             \
  X(C1) X(C2) X(C3) X(C4) X(C5) X(C6) X(C7) X(C8) X(C9) X(C10) X(C11)                         \
  X(G1) X(D_SCAN) X(D6) X(D6_2) X(D6_3) X(D6_4) X(D6_5) X(D7) X(D8)                           \
  X(E1) X(E2) X(E3) X(E4) X(E5) X(E6) X(E7) X(E8)                                             \
  X(K1) X(K_SCAN) X(K5) X(K6) X(L1) X(H1) X(H2) X(H3) X(H4) X(I1) X(I2) X(I3) X(I4) X(I5)     \
  X(J) X(J_SCAN) X(J1) X(J2) X(J3) X(J4) X(J5) X(J6)                                          \
  X(R_SCAN) X(R1) X(R2) X(R3) X(R4) X(R5) X(R6) X(R7) X(R8) X(R9) X(R10) X(R11) X(R12) X(R13) \
  X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S7) X(S8) X(S9) X(W1) X(T1) X(T2) X(T3) X(T4) X(T5)   \
  X(U1) X(U2) X(U3) X(U4) X(U5) X(U6) X(V1)                                                   \
  X(M1) X(M2) X(M3) X(M4) X(M5) X(M6) X(N1) X(N2) X(N3) X(N4) X(N5) X(N6) X(N7) X(N8) X(N9)   \
  X(F1) X(F2) X(F3) X(F4) X(F5)                                                               \
  X(NOUN) X(VERB) X(INF) X(TO001) X(TO038)
// These three have no function of their own; reaching one ends the run. AGAIN becomes the answer
// 1, NONE and DONE both become 0.
#define E103_EXITS(X) X(AGAIN) X(NONE) X(DONE)

STEP_LABELS(E103, E103_STEPS, E103_EXITS)

using namespace hm;

bool start_like(unsigned w) { return pos_in(w, {0, 0xE4}); }
uint8_t b2(unsigned w) { return A(w)[::B2]; }
uint8_t b3(unsigned w) { return A(w)[::B3]; }
uint8_t b4(unsigned w) { return A(w)[::B4]; }

// CW's first further reading, or CW itself when it has none.
uint8_t further_or_cw() { return A(CW)[B55] ? A(CW)[B55] : CW; }
// CW's noun reading: CW when it is a noun, else its first further reading.
uint8_t noun_reading() { return pos(CW) == 0x10 ? CW : further_or_cw(); }
// The overlap test of x against WC; CW is put back on every path.
bool overlap(uint8_t x) {
  PTSAVE = CW;
  CW = x;
  hm_sem_overlap();
  CW = PTSAVE;
  return TESTSW;
}
// The left scan from the word before `from` for f; WP on the word, or on
// word zero when none.
template <typename F>
bool wp_left(unsigned from, F f) {
  if (hm::scan_left(WP, from, f)) return true;
  WP = WORD_ZERO;
  return false;
}

// ---- block A: entry -------------------------------------------------------------------------

E103 A1() {
  dbg_printf("Entering emrt103 CW=%02x WA=%02x WB=%02x Wp=%02x\n", CW, WA, WB, WP);
  clear_flags();
  TOSW = 0;
  return E103::A2;
}
E103 A2() {
  // Both shortcuts skip the whole left analysis, so the right scan or final tests then run with
  // every flag of clear_flags() still zero. EMRTBSW is tested first and wins when both are set.
  if (EMRTBSW) return E103::R_SCAN;
  if (EMRTASW) return E103::F1;
  return E103::A3;
}
E103 A3() {
  if (hmnum(WB) != 1) return E103::A4;
  return word_is(CW, "HELP") ? E103::TO001 : E103::NOUN;
}
E103 A4() { return pos_in(WB, {0x74, 0x78}) ? E103::TO001 : E103::A5; }
E103 A5() {
  // The bit may sit on CW itself or on its first further reading. A zero in B55 means there is no
  // such reading, so it has to be tested before it is used as an index.
  bool nco = (A(CW)[::B7] & B7_NCO) || (A(CW)[B55] && (A(A(CW)[B55])[::B7] & B7_NCO));
  return hmnum(WB) == 45 && nco ? E103::TO001 : E103::A6;
}
E103 A6() {
  // Steps over one comma so that the overlap tests compare CW with the word before it. The change
  // is temporary: A13 and B1 both set WC back to the word before WA.
  if (pos(WC) == 0x60) WC = pv(WC);
  return E103::A7;
}
E103 A7() { return pos_in(WC, {0x10, 0x4C}) ? E103::A8 : E103::B1; }
E103 A8() { return pos_in(WB, {0x3C, 0x28, 0x20}) ? E103::A13 : E103::A9; }
E103 A9() {
  // With a comma before CW the overlap test is worth running only when a coordinator follows
  // within two words. In "valves, pumps and motors" with CW on "pumps", WB is the coordinator and
  // the step goes on to A10.
  return pos(WA) == 0x60 && pos(WB) != 0x64 && pos(WD) != 0x64 ? E103::A13 : E103::A10;
}
E103 A10() { return overlap(noun_reading()) ? E103::NOUN : E103::A11; }
E103 A11() {
  if (pos(WA) == 0x64 && !(b4(WC) & B4_PLURAL)) {
    // Walks left over an unbroken run of nouns, testing each word before the run may end, so the
    // first word that is no noun is still compared. In "between pump housing and CW" the walk
    // passes "housing" and "pump", reaches "between" and gives the noun.
    for (WP = WC; WP >= FW && WP != WORD_ZERO; WP = pv(WP)) {
      if (word_begins(WP, "BETW")) return E103::NOUN;
      if (!noun(WP)) break;
    }
  }
  return E103::A12;
}
E103 A12() {
  if (pos(CW) != 0x10) return E103::A13;
  if (!noun(WB)) return bpq(WB) == 0x1E ? E103::NOUN : E103::B1;
  return overlap(WB) ? E103::NOUN : E103::A13;
}
E103 A13() {
  WC = pv(WA);
  if (pos(WA) == 0x60) {
    if (pos(WB) == 0x60 && noun(WD)) return E103::NOUN;
    // The nearest stop decides. Only when it is a comma, with no verb-like word in between, can
    // the words up to WA be an insertion, which A14 then examines.
    if (!wp_left(WA, [](unsigned w) {
          return pos_in(w, {0x08, 0x34, 0x60}) || bpq(w) == 0x04;
        }))
      return E103::B1;
    return pos(WP) == 0x60 ? E103::A14 : E103::B1;
  }
  if (pos(WB) == 0x60) return E103::NOUN;
  if (pos(WB) != 0xCC) return E103::B1;
  if (pos(WC) != 0x60 && WC <= FW) return E103::NOUN;
  return E103::G1;
}
// An earlier comma at WP.
E103 A14() {
  uint8_t n = nx(WP);
  bool opens = pos_in(n, {0x50, 0x38}) || (pos(n) == 0x4C && !word_is(nx(n), "OF"));
  // An insertion between two commas is cut out so that CW is judged by what stands before it. With
  // commas at 6 and 10 and CW at 11, WA moves from 10 to 5 and WC to 4. If WA is now a coordinator
  // the tests restart at A6, and A14 cannot be reached again in this call because it needs a comma
  // at WA; otherwise routine 3 starts over.
  if (opens && pos_in(pv(WP), {0x10, 0x64})) {
    WA = pv(WP);
    WC = pv(WA);
    return pos(WA) == 0x64 ? E103::A6 : E103::AGAIN;
  }
  return E103::B1;
}

// ---- block B: a number after CW ---------------------------------------------------------------

E103 B1() {
  WC = pv(WA);
  return E103::B2;
}
E103 B2() { return article(WB) ? E103::TO001 : E103::B3; }
E103 B3() { return pos(WB) != POS_NUM ? E103::B8 : E103::B4; }
E103 B4() {
  // The number may label CW, as in "valve 3 is", or count the word after it. Verb numbers 0 and
  // 255 settle for the label and so for the noun. For 3 and 5 the plural bits decide: a number
  // that is not plural goes to HMRTN001, and a plural one followed by a plural noun does too,
  // while a noun without the bit leaves the question to B8.
  if (bpq(WD) != 0x04) return E103::B5;
  uint8_t after = nx(WD);
  if (hm_in(WD, {0, 255})) return E103::NOUN;
  if (hmnum(WD) == 25) {
    if (!(b4(WB) & B4_PLURAL)) return E103::NOUN;
    if (article(after)) return E103::NOUN;
    return pos(CW) == 0x04 ? E103::TO001 : E103::B8;
  }
  if (!hm_in(WD, {3, 5})) return E103::NOUN;
  if (!(b4(WB) & B4_PLURAL)) return E103::TO001;
  if (!noun(after)) return E103::NOUN;
  return b4(after) & B4_PLURAL ? E103::TO001 : E103::B8;
}
E103 B5() {
  if (pos_in(WD, {0x08, 0x60, 0xCC, 0xD0, 0xD4})) return E103::NOUN;
  if (word_begins(CW, "FIG") && pos(WA) == 0x60) return E103::NOUN;
  return E103::B6;
}
E103 B6() {
  if (pos(WC) != POS_NUM) return E103::TO001;
  if (bpq_in(WB, {0x1C, 0x1D, 0x1F})) return E103::C1;
  WP = pv(WC);
  return noun(WP) ? E103::B7 : E103::TO001;
}
E103 B7() {
  // The number after CW and the one before WA must be of matching classes for "noun number, CW
  // number" to count as a parallel pair. WB 0x17 with WC 0x19 passes; WB 0x17 with WC 0x16 goes to
  // HMRTN001.
  if (bpq_in(WB, {0x15, 0x17, 0x19, 0x1B})) {
    if (!bpq_in(WC, {0x15, 0x17, 0x19, 0x1B})) return E103::TO001;
  } else if (!bpq_in(WC, {0x16, 0x18, 0x1A, 0x1E})) {
    return E103::TO001;
  }
  if (pos(WA) != 0x60 || pos_in(WD, {0x60, 0x64})) return E103::NOUN;
  // The first number is dropped from view on the left and the second on the right, so the tests
  // from B2 on see what stands beyond both.
  WC = WP;
  WB = nx(WB);
  WD = nx(WB);
  return E103::B2;
}
E103 B8() {
  if (pos(WA) == 0x60 && hmnum(WB) == 78 && bpq(WD) == 0x04 && hm_in(WD, {0, 1, 255}))
    return E103::VERB;
  return E103::C1;
}

// ---- block C: the word before WA ----------------------------------------------------------------

E103 C1() {
  if (!noun(WC)) return E103::C2;
  // With WC at or before the first word there is nothing further left to hold the clause's verb,
  // so the left scan would be pointless and the noun is taken at once.
  return WC <= FW ? E103::NOUN : E103::G1;
}
E103 C2() {
  if (pos(WC) != 0x20) return E103::C3;
  WP = pv(WC);
  uint8_t b134 = A(WC)[B134];
  if (noun(WP) || (!(b134 & 0x40) && (b134 & 0x80))) return WC <= FW ? E103::NOUN : E103::G1;
  return E103::AGAIN;
}
E103 C3() {
  if (pos(WA) == 0x64) return E103::C4;
  return pos_in(WA, {0x60, 0x68, 0x6C}) ? E103::C6 : E103::G1;
}
E103 C4() {
  // Looks for the first half of a pair such as "either ... or" or "both ... and". The pair must
  // match: a word in E goes with coordinator 0x66, a word in B with the other kind.
  if (!wp_left(WA, [](unsigned w) { return bpq(w) == 0x69; })) return E103::C6;
  bool e66 = bpq(WA) == 0x66;
  if ((e66 && word_begins(WP, "E")) || (!e66 && word_begins(WP, "B"))) {
    uint8_t want = e66 ? 0x66 : 0x65;
    // If the same coordinator comes again after CW, the one at WA need not be the one that closes
    // the pair, so the parallel is not used. Otherwise C5 gives CW the form of the word that
    // follows the first half: a finite verb there makes CW a verb, an infinitive makes it an
    // infinitive.
    for (WD = nx(CW); WD <= EOS; WD = nx(WD))
      if (bpq(WD) == want) return E103::C6;
    return E103::C5;
  }
  return E103::C6;
}
E103 C5() {
  uint8_t n = nx(WP);
  if (bpq(n) == 0x04) return E103::VERB;
  if (bpq(n) == 0x48 || pos(n) == 0x48) return E103::INF;
  if (pos(n) == 0x08) return E103::VERB;
  return E103::NOUN;
}
E103 C6() {
  // WD has to be set again here, because the search in C4 may have moved it far to the right.
  WD = nx(WB);
  return bpq_in(WC, {0x04, 0x48}) ? E103::C7 : E103::G1;
}
E103 C7() { return pos_in(WB, {0x50, 0xCC, 0x6C, 0x5C, 0x7C, 0x64}) ? E103::C10 : E103::C8; }
E103 C8() {
  if (pos(WB) != 0x60 || pos(WA) == 0x6C) return E103::C9;
  if (pos(WA) != 0x60) return E103::C10;
  // CW stands between two commas right after a verb, as a member of a list of verbs. C6 has let
  // only finite verbs and infinitives through, so whatever is not the one is the other.
  return bpq(WC) == 0x04 ? E103::VERB : E103::INF;
}
E103 C9() {
  if ((A(WC)[::B6] & B6_AINT) || WC <= FW) return E103::C10;
  uint8_t rel = 0;
  if (!hm::scan_left(rel, WC, [](unsigned w) { return bpq(w) == 0x7C; })) return E103::C10;
  uint8_t n = nx(rel);
  if (bpq(n) == 0x04 || pos_in(n, {0x08, 0x30})) return E103::C10;
  // D_SCAN moves before it tests, so from WA the first word it looks at is WC.
  WP = WA;
  return E103::D_SCAN;
}
E103 C10() {
  WP = WC;
  if (pos_in(WC, {0x40, 0x44, 0x54, 0x58})) return E103::C11;
  if (bpq(WC) == 0x48) {
    WCINFSW = 1;
    return E103::H1;
  }
  if ((b2(WC) & 0x20) && !(A(WC)[::B7] & B7_NPRD)) return E103::C11;
  WCVERBSW = 1;
  return E103::H1;
}
E103 C11() {
  uint8_t o = 0;
  // When WC is no usable verb, the search jumps over the clause it stands in and tries the word
  // before the opener. Each jump back to C10 has WC further left, so the circle ends. An opener at
  // the very start has nothing before it, and the start of the clause is examined instead.
  if (!hm::scan_left(o, WP, opener) || start_like(pv(o))) {
    WP = WC;
    return E103::I1;
  }
  OPENERSW = 1;
  OPENERWP = o;
  WP = o;
  WC = pv(o);
  return bpq_in(WC, {0x04, 0x48}) ? E103::C10 : E103::D_SCAN;
}

// ---- blocks G, D, E: the left scan for the verb of CW's clause --------------------------------------

E103 G1() {
  if (pos(WA) == 0x34 && !word_is(WA, "THEN")) {
    WP = WA;
    return E103::E1;
  }
  // Starting on the comma itself keeps the scan from stopping at once on it, since the first word
  // tested is the one before WP.
  WP = pos(WC) == 0x60 ? WC : WA;
  return E103::D_SCAN;
}
// Goes on with the word before WP.
E103 D_SCAN() {
  while (WP > FW) {
    WP = static_cast<uint8_t>(WP - 1u);
    if (A(WP)[B51] == B51_SSU || bpq(WP) == 0x7C || pos_in(WP, {0xC4, 0x5C, 0x34}))
      return E103::E1;
    if (bpq(WP) == 0x48) return E103::D6;
    if (pos(WP) == 0x60) return E103::D7;
    if (bpq(WP) == 0x04) return E103::D8;
    if (pos(WP) == 0xD4) {
      uint8_t open = 0;
      // Words in parentheses must not supply the clause's verb, so WP jumps to the opening one.
      // With parentheses at 6 and 9 the next word tested after 9 is 5. Without an opening one no
      // choice is made.
      if (!hm::scan_left(open, WP, [](unsigned w) { return pos(w) == 0xD0; })) return E103::NONE;
      WP = open;
    }
  }
  // Word zero tells the E steps that no stop was found; E2, for one, tests WP against FW.
  WP = WORD_ZERO;
  return E103::E1;
}
// An infinitive at WP.
E103 D6() {
  if (pos(WP) == 0x44) {
    if (pos(pv(WP)) == 0xA8) {
      WP = pv(WP);
      return E103::D_SCAN;
    }
    // A look ahead only: D6_2 tests this word and steps WP back again on both paths that go on, so
    // the later steps see the infinitive.
    WP = nx(WP);
    return E103::D6_2;
  }
  if (pos(WP) == 0x58) {
    WP = nx(WP);
    return E103::D6_2;
  }
  return E103::D6_3;
}
E103 D6_2() {
  if (pos(WA) == 0x60) {
    WP = pv(WP);
    return E103::D6_4;
  }
  if (bpq(WP) == 0x38) return E103::NOUN;
  WP = pv(WP);
  return E103::D6_3;
}
E103 D6_3() { return pos(WA) != 0x60 ? E103::M1 : E103::D6_4; }
E103 D6_4() { return pos(WB) == 0x64 && bpq(WD) != 0x04 ? E103::NOUN : E103::D6_5; }
E103 D6_5() {
  for (WalkLimit walk{"emrt103 D6.5"}; walk.step();) {
    // INFSW makes V1 hand over to HMRTN001 where it would choose the finite verb. The walk then
    // goes left, over 0x30 words, to find what the infinitive depends on; the first other word
    // decides, and a spent walk limit gives the noun.
    INFSW = 1;
    WP = pv(WP);
    if (pos(WP) == 0x08) return E103::H1;
    if (pos(WP) == 0x60) return E103::J;
    if (pos(WP) == 0xA8) {
      TOSW = 1;
      return E103::D_SCAN;
    }
    if (pos(WP) == 0x30) {
      if (WP <= FW) return E103::NOUN;
      continue;
    }
    if (bpq(WP) == 0x04) return E103::D8;
    return E103::NOUN;
  }
  return E103::NOUN;
}
// A comma at WP.
E103 D7() {
  // The scan passes a comma only if another comma stands right before WA and the words after the
  // one at WP look like an insertion. Otherwise the comma is the clause's edge, and WP is left on
  // it or on the word after it.
  if (pos(WC) != 0x60) return E103::E1;
  uint8_t n = nx(WP);
  if (pos_in(n, {0x50, 0x6C})) return E103::D_SCAN;
  if (bpq(n) != 0x4C) {
    WP = n;
    return E103::E1;
  }
  if (article(nx(n))) return E103::D_SCAN;
  WP = n;
  return E103::E1;
}
// A finite verb at WP.
E103 D8() {
  // A verb with this bit, unless numbered 4 or 7, is not recorded as the clause's verb: H1 is
  // bypassed and VERBFSW stays as it was.
  if (!(b2(WP) & 0x20) || hm_in(WP, {4, 7})) return E103::H1;
  return TOSW ? E103::J : E103::I1;
}

E103 E1() {
  if (article(WB) || (pos(WB) == 0x20 && hmnum(CW) != 5)) return E103::M1;
  return E103::E2;
}
E103 E2() {
  if (WP > FW && pos(WB) == 0x30) {
    if (hmnum(WB) == 0) return E103::TO001;
    // WB and WD slide past the 0x30 word and the tests restart, so later steps such as M3 work on
    // the word behind it. They are not put back.
    WB = nx(WB);
    WD = nx(WB);
    return E103::E1;
  }
  return E103::E3;
}
E103 E3() { return pos(WA) != 0x60 ? E103::F5 : E103::E4; }
E103 E4() {
  // A single word between two commas is skipped. With commas at 5 and 7 and CW at 8, WP becomes 5
  // and WA 4, and routine 3 tests again as if CW followed word 4.
  if (pos_in(WC, {0x30, 0x34}) && pos(pv(WC)) == 0x60) {
    WP = pv(WC);
    WA = pv(WP);
    return E103::AGAIN;
  }
  return E103::E5;
}
E103 E5() {
  if (pos(WB) != 0x30) return E103::E6;
  return hmnum(WB) == 0 ? E103::VERB : E103::NONE;
}
E103 E6() {
  if (pos(WB) != 0x60) return E103::E7;
  return pos(WD) != 0x50 ? E103::NOUN : E103::K1;
}
E103 E7() {
  WP = WA;
  while (WP > FW) {
    // A second walk over the same words with another aim: the start of CW's clause. A verb met on
    // the way already serves the clause, so CW is the noun; a boundary leads to K1 or L1 by the
    // word after it.
    WP = static_cast<uint8_t>(WP - 1u);
    if (A(WP)[B51] == B51_SSU || pos(WP) == 0xE4) return E103::E8;
    if (verb_stop(WP)) return E103::NOUN;
    if (pos(WP) == 0x34) return E103::E8;
    if (pos(WP) == 0xC4) {
      uint8_t n = nx(WP);
      if (pos_in(n, {0x4C, 0x50, 0xA8})) {
        WP = n;
        return E103::K1;
      }
      if (pos(n) == 0x5C) {
        WP = n;
        return E103::L1;
      }
      if (word_is(pv(WP), "NOTE")) return E103::F5;
    }
  }
  WP = WORD_ZERO;
  return E103::E8;
}
E103 E8() {
  WP = nx(WP);
  if (pos_in(WP, {0x4C, 0x50, 0xA8})) return E103::K1;
  return pos(WP) == 0x5C ? E103::L1 : E103::F5;
}

// ---- blocks K, L, H, I, J ------------------------------------------------------------------------

E103 K1() {
  WP = CW;
  return E103::K_SCAN;
}
E103 K_SCAN() {
  while (WP < EOS) {
    WP = static_cast<uint8_t>(WP + 1u);
    if (pos(WP) == 0x64) return E103::K5;
    if (bpq(WP) == 0x04) {
      if (hm_in(WP, {0, 1})) {
        // The verb's neighbour on the left, with 0x30 words skipped, shows whether CW can be its
        // subject. After one of the three listed kinds it cannot, and the scan goes on without
        // setting FURTHERVERBSW.
        WD = pv(WP);
        while (WD >= FW && pos(WD) == 0x30) WD = pv(WD);
        if (!pos_in(WD, {0x50, 0xA8, 0x60})) return E103::NOUN;
      } else {
        FURTHERVERBSW = 1;
      }
      continue;
    }
    if (pos(WP) == 0x08 || hm_in(WP, {2, 3, 5, 25})) FURTHERVERBSW = 1;
  }
  return E103::K6;
}
// A coordinator at WP.
E103 K5() {
  FOLLOWCONJSW = 1;
  WP = nx(WP);
  // In "CW the cover and remove the bolts" the verb after the coordinator has no other verb after
  // it, so CW is taken as its partner and becomes a verb. If another verb comes first, that one
  // may be the main verb and K6 decides.
  if (bpq(WP) != 0x04 || (b2(WP) & 0x20)) return E103::K_SCAN;
  uint8_t x = 0;
  if (hm::scan_right(x, WP, [](unsigned w) {
        return pos_in(w, {0x5C, 0x64, 0x08}) || bpq(w) == 0x7C || bpq(w) == 0x04;
      }) &&
      (pos(x) == 0x08 || bpq(x) == 0x04) && !(pos_in(x, {0x5C, 0x64}) || bpq(x) == 0x7C))
    return E103::K6;
  return E103::VERB;
}
E103 K6() {
  if (A(WORD_ZERO)[B45] & 0x10) return E103::VERB;
  if (document_type == 'U') return E103::F1;
  if (pos(FW) == 0xA8) {
    if (pos(WA) == 0x60) OPENCLAUSESW = 1;
    return E103::F1;
  }
  // Covers an opening phrase such as "During start-up, check the valve": what follows the comma is
  // a command unless the right scan met a coordinator or a further verb. The test on "IN" matches
  // longer words with that beginning too.
  if (pos(WA) == 0x60 && pos(FW) == 0x50 && (word_begins(FW, "DUR") || word_begins(FW, "IN")))
    return FOLLOWCONJSW || FURTHERVERBSW ? E103::F1 : E103::VERB;
  return E103::F1;
}

E103 L1() {
  if (pos(WA) != 0x60) return E103::NOUN;
  // CLAUSESW outlives this call, so after the answer 1 the next run finds it set and R9, R10 and
  // F2 take their clause paths.
  CLAUSESW = 1;
  if (!VERBFSW) return E103::AGAIN;
  WP = CW;
  return E103::R_SCAN;
}

E103 H1() {
  VERBFSW = 1;
  FOUNDVERB = WP;
  return E103::H2;
}
E103 H2() { return WCVERBSW || WCINFSW ? E103::H4 : E103::H3; }
E103 H3() {
  if (pos(WA) == 0x60) return E103::I1;
  if (pos(WA) == 0x64 && pos(WB) == 0x64) return E103::NONE;
  return E103::H4;
}
E103 H4() {
  WP = CW;
  return E103::R_SCAN;
}

E103 I1() {
  // Walks to the clause edge and then one word back to the right, onto the word that opens the
  // clause. The bound at word zero ends the walk when there is no edge.
  while (WP > WORD_ZERO && A(WP)[B51] != B51_SSU && !pos_in(WP, {0xE4, 0xC4}))
    WP = pv(WP);
  WP = nx(WP);
  if (pos(WP) != 0x5C) return E103::I2;
  // Set only for this kind of opener. R9 needs the difference: with CLAUSESW but not OPENCLSW, a
  // verb already found makes CW the noun.
  OPENCLSW = 1;
  return E103::L1;
}
E103 I2() { return pos_in(WP, {0xA8, 0x50, 0x4C}) ? E103::L1 : E103::I3; }
// Ends the circle: I5 goes to H1, which may lead back to I1, but VERBFSW is set by then and the
// right scan follows.
E103 I3() { return VERBFSW ? E103::H4 : E103::I4; }
E103 I4() { return bpq(WP) != 0x04 || (b2(WP) & 0x20) ? E103::NOUN : E103::I5; }
E103 I5() { return E103::H1; }

// Separators after CW: WP searches for a separator, WD looks at the words
// after it one by one.
E103 J() {
  WP = CW;
  return E103::J_SCAN;
}
// The separator search goes on after WP; none up to EOS hands the word to
// HMRTN001.
E103 J_SCAN() {
  while (WP < EOS) {
    WP = static_cast<uint8_t>(WP + 1u);
    if (pos_in(WP, {0x64, 0x60})) {
      WD = nx(WP);
      return E103::J1;
    }
  }
  return E103::TO001;
}
E103 J1() {
  if (WD > EOS) return E103::TO001;
  if (pos(WD) != 0x64) return E103::J2;
  WD = nx(WD);
  return E103::J1;
}
// A noun right after a separator shows CW to be one of a row of nouns. Coordinators and 0x20 words
// between the separator and the noun have been skipped by moving WD alone, so WP still marks the
// separator.
E103 J2() { return noun(WD) ? E103::NOUN : E103::J3; }
E103 J3() { return hm_in(WD, {20, 21}) ? E103::J6 : E103::J4; }
E103 J4() {
  if (pos(WD) != 0x20) return E103::J5;
  WD = nx(WD);
  return E103::J1;
}
E103 J5() {
  if (pos_in(WD, {0x4C, 0x38})) return E103::J6;
  WP = WD;
  return E103::J_SCAN;
}
E103 J6() {
  if (pos_in(nx(WD), {0x3C, 0x28, 0x20, 0x50})) {
    WP = nx(WD);
    return E103::J_SCAN;
  }
  WD = nx(WD);
  return E103::J1;
}

// ---- block R: the right scan --------------------------------------------------------------------

// Goes on with the word after WP; past EOS, step 9.
E103 R_SCAN() {
  if (WP >= EOS) return E103::R9;
  WP = static_cast<uint8_t>(WP + 1u);
  return E103::R1;
}
// The order of R1 to R8 matters, since a word can meet several tests: a clause edge ends the scan
// before the same word can count as a verb.
E103 R1() { return opener(WP) || hmnum(WP) == 74 || pos(WP) == 0xC4 ? E103::R9 : E103::R2; }
E103 R2() { return bpq(WP) == 0x04 ? E103::R10 : E103::R3; }
E103 R3() { return pos(WP) == 0x08 ? E103::NOUN : E103::R4; }
E103 R4() { return pos(WP) == 0x60 ? E103::S1 : E103::R5; }
E103 R5() { return pos(WP) == 0x64 ? E103::T1 : E103::R6; }
E103 R6() {
  if (hmnum(WP) != 78) return E103::R7;
  R78SW = 1;
  return E103::R9;
}
// An opening parenthesis: the scan goes on after its closing one.
E103 R7() {
  if (pos(WP) != 0xD0) return E103::R8;
  uint8_t close = hm::closing_paren(WP);
  if (close > EOS) return E103::R9;
  WP = close;
  return E103::R_SCAN;
}
E103 R8() {
  return (pos(WP) == 0x34 || hmnum(WP) == 59) && word_is(WP, "THEN") ? E103::T1 : E103::R_SCAN;
}
E103 R9() {
  // Order counts: a verb right before WA outweighs all that follows, and CW takes its form.
  if (WCVERBSW) return E103::VERB;
  if (WCINFSW) return E103::INF;
  if (article(WB)) return E103::V1;
  if (CLAUSESW) {
    if (!OPENCLSW && VERBFSW) return E103::NOUN;
    OPENCLAUSESW = 1;
    return E103::F1;
  }
  if (pos(WA) == 0x60) {
    if (pos(WC) != 0x20) return E103::F1;
    for (WP = WC; WP > WORD_ZERO && !pos_in(WP, {0xE4, 0xC4}); WP = pv(WP)) {
    }
    if (!pos_in(nx(WP), {0x5C, 0xA8, 0x50, 0x4C})) return E103::F1;
    // Looks for a word after CW that may still turn out to be the verb: undecided, numbered 1 to
    // 26, and not after one of the listed kinds. One such word leaves CW open for now; with none,
    // CW itself has to be the verb.
    for (unsigned w = nx(CW); w <= EOS; ++w) {
      if (!hmnum(w) || hmnum(w) >= 27 || resolved(w)) continue;
      if (pos_in(pv(w), {0x3C, 0x28, 0x50, 0x20})) continue;
      OPENCLAUSESW = 1;
      return E103::F1;
    }
    return E103::V1;
  }
  if (pos_in(WA, {0x64, 0x68, 0x6C})) {
    if (!VERBFSW) return E103::NOUN;
    if (pos(WC) == 0x30) return E103::V1;
    // overlap() compares with WC, so WC must hold the found verb before VBSAVE is tested against
    // it. A repeated word or a related meaning means two coordinated verbs.
    WC = FOUNDVERB;
    if (word_text(WC) == word_text(CW)) return E103::V1;
    if (VBSAVE != NO_WORD && overlap(VBSAVE)) return E103::V1;
    if (pos(WB) != 0xCC || bpq(CW) != 0x04) {
      OPENCLAUSESW = 1;
      return E103::F1;
    }
    if (A(CW)[::B6] & B6_AINT) return E103::V1;
    if (pos_in(pv(FOUNDVERB), {0, 0xE4, 0x60, 0xC4})) return E103::V1;
    if (A(CW)[::B6] & B6_ATRAN) return E103::NOUN;
    if (A(CW)[::B6] & B6_SEINHA) return E103::F1;
    return E103::V1;
  }
  if (pos(WA) == 0xC4 && bpq(WC) == 0x04) return E103::NOUN;
  if (R78SW || VERBAFTERSW) {
    OPENCLAUSESW = 1;
    return E103::F1;
  }
  return start_like(WA) ? E103::F4 : E103::V1;
}
// A finite verb at WP.
E103 R10() {
  WD = pv(WP);
  if (hm_in(WP, {0, 255})) return E103::NOUN;
  if (pos_in(WD, {0x50, 0x3C, 0x28, 0x20, 0xA8, 0x44})) return E103::R_SCAN;
  if (hmnum(WP) == 1) return E103::NOUN;
  if (pos(WD) == POS_NUM && hm_in(WP, {3, 5})) return E103::R_SCAN;
  // The verb stands directly after CW, so nothing separates a subject from it. That alone does not
  // decide; VERBAFTERSW is kept for R9, which may leave the case open.
  if (WD <= CW) {
    if (hm_in(WP, {20, 21})) {
      WD = nx(WP);
      if (pos(WD) == 0x50 && noun(WC)) return E103::NOUN;
    }
    VERBAFTERSW = 1;
    return E103::R_SCAN;
  }
  if (start_like(WA)) return E103::R11;
  if (pos(WA) == 0x64) {
    if (WCINFSW) return E103::INF;
    if (!(b3(WP) & B3_PR) && VERBFSW) return b3(FOUNDVERB) & B3_PA ? E103::R13 : E103::R_SCAN;
    return E103::R12;
  }
  return CLAUSESW ? E103::R11 : E103::R12;
}
E103 R11() {
  // WC serves as scratch from here on, first for word zero and then for the word after the verb,
  // so R9 does not find the word before WA in it when it comes from this step.
  WC = WORD_ZERO;
  if (A(WC)[B45] & 0x10) return E103::VERB;
  if (hm_in(WP, {20, 21})) {
    if (A(WORD_ZERO)[B45] & 0x40) return E103::NOUN;
    WC = nx(WP);
    return article(WC) ? E103::NOUN : E103::R_SCAN;
  }
  if (b2(WP) & 0x20) return E103::NOUN;
  WC = nx(WP);
  if (WC >= EOS && ((A(WP)[::B6] & B6_ATRAN) || pos(WD) == 0x4C)) return E103::R9;
  // A plural noun right before the verb is its subject, which makes that verb the main one and
  // leaves CW a noun.
  if (noun(WD) && (b4(WD) & B4_PLURAL)) return E103::NOUN;
  if (noun(WB)) return E103::F1;
  if (!pos_in(WB, {0x20, 0x4C, 0xA0})) return E103::NOUN;
  return pos(CW) == 0x04 ? E103::VERB : E103::F1;
}
E103 R12() {
  if ((b2(WP) & 0x20) || word_ends(WD, "S")) return E103::R13;
  // The range includes CW but not WD, which has only had its ending tested. With WD at 9 and CW at
  // 6, the words 8, 7 and 6 are looked at.
  for (uint8_t w = pv(WD); w >= CW && w > WORD_ZERO; w = pv(w))
    if (noun(w) && (b4(w) & B4_PLURAL)) return E103::R13;
  return E103::R_SCAN;
}
E103 R13() {
  // The flags can lend CW a verb form only if its present category is finite verb; otherwise it
  // stays a noun.
  if (pos(CW) != 0x04) return E103::NOUN;
  if (WCVERBSW) return E103::VERB;
  return WCINFSW ? E103::INF : E103::NOUN;
}

// ---- blocks S, W, T, U, V -------------------------------------------------------------------------

// A comma at WP.
E103 S1() { return opener(nx(WP)) ? E103::R9 : E103::S2; }
E103 S2() {
  if (!WCINFSW) return E103::S3;
  return pos(CW) == 0x04 ? E103::INF : E103::M1;
}
E103 S3() { return pos(WA) == 0x60 ? E103::W1 : E103::S4; }
E103 S4() {
  if (pos(WA) != 0xC4) return E103::S5;
  // On success WP has left the comma and stands on the verb, so W1 tests the word after that verb.
  // On failure CW has no verb to depend on and is taken as a noun.
  if (!wp_left(WA, [](unsigned w) { return bpq_in(w, {0x04, 0x48}); })) return E103::NOUN;
  return word_begins(WP, "CONSIST") ? E103::NOUN : E103::W1;
}
E103 S5() { return pos(WA) == 0x34 ? E103::VERB : E103::S6; }
E103 S6() {
  if (pos(WC) != 0x60) return E103::S7;
  return pos(WA) == 0x64 && pos(CW) != 0x04 && !article(WB) ? E103::F1 : E103::V1;
}
E103 S7() {
  if (VERBFSW) return E103::S8;
  return start_like(WA) ? E103::F4 : E103::V1;
}
E103 S8() {
  if (!(article(nx(FOUNDVERB)) && noun(WB))) return E103::S9;
  OPENCLAUSESW = 1;
  return E103::F1;
}
E103 S9() {
  if (pos_in(WB, {0x50, 0x60}) && VBSAVE != NO_WORD && (A(VBSAVE)[::B6] & B6_ATRAN))
    return E103::NOUN;
  return E103::V1;
}
// The word after the comma or verb at WP.
E103 W1() {
  WP = nx(WP);
  // CW is read like its neighbour after the comma: a finite verb there speaks for a verb, most
  // other words for a noun. A word followed by "OF" is itself used as a noun, so it counts for the
  // noun as well.
  if (bpq(WP) != 0x04) return pos(WP) == 0x64 || word_is(WP, "THEN") ? E103::U1 : E103::NOUN;
  if (hm_in(WP, {20, 21})) return E103::NOUN;
  if (word_is(nx(WP), "OF")) return E103::NOUN;
  return TOSW ? E103::TO001 : E103::V1;
}
// A coordinator (or THEN) at WP.
E103 T1() {
  if (!WCINFSW) return E103::T2;
  return pos(CW) == 0x04 ? E103::INF : E103::M1;
}
E103 T2() { return pos(WA) == 0x60 ? E103::U1 : E103::T3; }
E103 T3() {
  if (!WCVERBSW) return E103::T4;
  return pos(CW) == 0x04 ? E103::V1 : E103::M1;
}
E103 T4() { return start_like(WA) ? E103::T5 : E103::R9; }
E103 T5() {
  uint8_t x = nx(WP);
  while (x <= EOS && pos_in(x, {0x30, 0x34})) x = nx(x);
  // The walk moves before it tests. With the coordinator at 5 and a skipped word at 6, x is 7 and
  // the first word tested is 8.
  for (WP = x; WP < EOS;) {
    WP = static_cast<uint8_t>(WP + 1u);
    if (opener(WP)) return E103::R9;
    if (pos(WP) == 0x08) return E103::NOUN;
    if (bpq(WP) == 0x04) {
      if (hmnum(WP) == 0) return E103::NOUN;
      if (hmnum(WP) == 1 && pos(pv(WP)) != 0x50) return E103::NOUN;
    }
  }
  return E103::R9;
}
// After a coordinator or comma at WP.
E103 U1() {
  for (WP = nx(WP); WP <= EOS && pos(WP) == 0x30; WP = nx(WP)) {
  }
  return bpq(WP) == 0x04 ? E103::V1 : E103::U2;
}
E103 U2() {
  return VERBFSW && !resolved(WP) && hm_in(WP, {3, 5}) ? E103::U5 : E103::U3;
}
// Coordinator and word follow CW directly, as with CW at 4, the coordinator at 5 and WP at 6. U1
// has already found that the word is no finite verb, so the pair is one of nouns.
E103 U3() { return pos(pv(WP)) == 0x64 && pv(pv(WP)) <= CW ? E103::NOUN : E103::U4; }
// From WP: a comma or coordinator further right. A coordinator that does
// not count starts the step again from it.
E103 U4() {
  for (WalkLimit walk{"emrt103 U4"}; walk.step();) {
    if (WP >= EOS) return E103::NOUN;
    // WPSAVE keeps the place from which the right scan goes on if no separator is left. A comma
    // always counts; a coordinator counts only when a verb was found on the left.
    WPSAVE = WP;
    uint8_t x = 0;
    if (!hm::scan_right(x, WP, [](unsigned w) { return pos_in(w, {0x60, 0x64}); })) {
      if (!CLAUSESW) return E103::F5;
      WP = WPSAVE;
      return E103::R_SCAN;
    }
    WP = x;
    if (pos(x) == 0x60 || VERBFSW) return E103::U6;
  }
  return E103::NOUN;
}
E103 U5() {
  if (pos(CW) != 0x10) return E103::V1;
  if (pos_in(nx(WP), {0x3C, 0x28, 0x64})) return E103::V1;
  if (!WCVERBSW) return E103::NOUN;
  uint8_t o = 0;
  // An opener before the found verb puts that verb in a clause of its own, so CW cannot simply be
  // coordinated with it.
  return hm::scan_left(o, FOUNDVERB, opener) ? E103::NOUN : E103::V1;
}
E103 U6() {
  for (WP = nx(WP); WP <= EOS; WP = nx(WP)) {
    if (bpq(WP) == 0x04) return E103::V1;
    if (!pos_in(WP, {0x30, 0x64})) return E103::NOUN;
  }
  return E103::NOUN;
}
// Many paths that favour the verb meet here. INFSW means an infinitive is in play, so the form is
// left to HMRTN001.
E103 V1() { return INFSW ? E103::TO001 : E103::VERB; }

// ---- blocks M, N: CW's verb reading ----------------------------------------------------------------

E103 M1() { return pos_in(WA, {0x64, 0x6C, 0x68}) ? E103::M2 : E103::TO001; }
// WP on CW's verb reading.
E103 M2() {
  // WP now indexes a reading, not a word of the sentence, and M3 to M5 take its feature bytes from
  // it. Without a verb reading CW can only be the noun.
  WP = hm::first_reading(CW, [](unsigned r) { return pos(r) == 0x04; });
  return WP == NO_WORD ? E103::NOUN : E103::M3;
}
E103 M3() {
  // WB moves on to the last of a run of nouns, so the tests from N3 on judge the end of the group,
  // not its first word.
  if (!noun(WB)) return E103::M4;
  while (WB < EOS && noun(nx(WB))) WB = nx(WB);
  return A(WP)[::B6] & B6_AINT ? E103::F1 : E103::N1;
}
E103 M4() {
  if (pos(WB) != 0x50) return E103::M5;
  uint8_t b6 = A(WP)[::B6];
  if (word_is(WB, "TO") && hm_in(WD, {1, 3}) && (b6 & B6_GI)) return E103::N1;
  if (b6 & B6_ATRAN) return E103::NOUN;
  // Compares the nearest earlier 0x50 word, at most five words back, with the one after CW. In
  // "flow to the tank and CW to" the words match and a noun stands before the first, so CW is a
  // noun too. Testing CW >= k first keeps the unsigned difference from wrapping.
  for (unsigned k = 1; k <= 5 && CW >= k && CW - k >= FW; ++k) {
    unsigned p = CW - k;
    if (pos(p) != 0x50) continue;
    if (word_text(p) != word_text(WB)) return E103::N1;
    if (noun(pv(p))) return E103::NOUN;
    return pos(pv(p)) == 0x48 ? E103::INF : E103::N1;
  }
  return E103::N1;
}
E103 M5() {
  if (!pos_in(WB, {0x60, 0xCC})) return E103::M6;
  return (A(WP)[::B6] & B6_ATRAN) || pos(CW) == 0x10 ? E103::NOUN : E103::N6;
}
E103 M6() { return E103::N1; }
E103 N1() { return A(WORD_ZERO)[B49] > CW ? E103::NOUN : E103::N2; }
E103 N2() {
  if (pos(WA) != 0x64) return E103::N3;
  // After a jump over a clause in C11 the search starts left of its opener, so verbs inside it do
  // not count. With no verb or infinitive to join, CW is a noun.
  WP = OPENERSW ? OPENERWP : WA;
  return wp_left(WP, [](unsigned w) { return verb_stop(w) || bpq(w) == 0x48; }) ? E103::N3
                                                                                 : E103::NOUN;
}
E103 N3() { return pos(WB) == 0x08 ? E103::NOUN : E103::N4; }
E103 N4() {
  for (unsigned w = nx(CW); w <= EOS; ++w) {
    if (opener(w) || pos_in(w, {0x60, 0x64})) break;
    if (bpq(w) == 0x04) {
      if (hm_in(w, {0, 255})) return E103::NOUN;
      // The first finite verb ends the search either way: number 1 makes CW a noun unless the word
      // before it is numbered 69, and other numbers leave the question open.
      if (hmnum(w) != 1 || hmnum(pv(w)) == 69) break;
      return E103::NOUN;
    }
    if (pos(w) == 0x08) return E103::NOUN;
  }
  return E103::N5;
}
E103 N5() {
  if (bpq(WB) == 0x04) {
    if (hm_in(WB, {0, 255, 1})) return E103::NOUN;
    if (hmnum(WB) == 3) {
      INFSW = 1;
      unsigned r = A(WB)[B55];
      // Both bits of the mask are needed to go on: 0x0E passes, while 0x08 goes to the final
      // tests.
      if (r && (A(r)[B11] & 0x0A) != 0x0A) return E103::F1;
    }
  }
  return E103::N6;
}
E103 N6() {
  if (WA > FW) {
    // A comma right before WA would stop the loop at once, so the start is moved onto it. With WA
    // at 8 and the comma at 7, the first word tested is 6.
    unsigned from = OPENERSW ? OPENERWP : pos(pv(WA)) == 0x60 ? pv(WA) : WA;
    for (unsigned w = from; w > FW;) {
      --w;
      if (pos_in(w, {0x64, 0x60, 0x04})) break;
      if (bpq(w) == 0x48) {
        INFSW = 1;
        break;
      }
    }
  }
  return E103::N7;
}
E103 N7() {
  if (pos(CW) != 0x10) return E103::N8;
  if (pos_in(WB, {0x10, 0x04})) return E103::F1;
  return pos(WB) != 0x50 ? E103::TO001 : E103::F1;
}
E103 N8() {
  return !noun(WB) || (b4(WB) & B4_PLURAL) || !(A(WB)[B11] & B11_CON) ? E103::TO001 : E103::N9;
}
// The comparison is with WC, so the outcome depends on where earlier steps have left it.
E103 N9() { return overlap(further_or_cw()) ? E103::NOUN : E103::TO001; }

// ---- block F: the final tests -----------------------------------------------------------------

E103 F1() {
  // Words in this category set never reach the CLAUSESW tests of F2: they go to HMRTN001 after a
  // coordinator-like word and by document type otherwise.
  if (Tst_cat(CW, cat::VERBS)) return pos_in(WA, {0x64, 0x68, 0x6C}) ? E103::TO001 : E103::F4;
  return E103::F2;
}
E103 F2() {
  if (!CLAUSESW) return E103::F3;
  if (document_type == 'U') return E103::V1;
  // Another verb to the right can carry the clause, which favours the noun; with none, the
  // document type decides.
  for (unsigned w = nx(CW); w <= EOS; ++w)
    if (verb_stop(w)) return E103::F5;
  return E103::F4;
}
E103 F3() {
  if (!OPENCLAUSESW) return E103::F5;
  return pos(CW) == 0x20 ? E103::TO038 : E103::NONE;
}
E103 F4() {
  // For these document types the noun is preferred unless F5 hands over; for others HMRTN001
  // decides.
  return one_of(static_cast<uint8_t>(document_type), {'A', 'J', 'M', 'P', 'R'}) ? E103::F5
                                                                                 : E103::TO001;
}
E103 F5() { return hmnum(CW) == 5 && pos_in(WA, {0x60, 0x64}) ? E103::TO038 : E103::NOUN; }

E103 NOUN() {
  hm::choose(0x10);
  return E103::DONE;
}

E103 VERB() {
  HMVERB();
  return E103::DONE;
}

E103 INF() {
  HMINF();
  return E103::DONE;
}

E103 TO001() {
  hm_handover(HMRTN001);
  return E103::DONE;
}

E103 TO038() {
  hm_handover(HMRTN038);
  return E103::DONE;
}

STEP_DISPATCH(E103, E103_STEPS)

// A spent budget ends the call without a choice.
const StepProc<E103> e103_proc = step_proc<E103>(
    "emrt103", [](E103 l) { return l == E103::DONE || l == E103::AGAIN || l == E103::NONE; }, E103::DONE);

}  // namespace

const char* emrt103_label(int label) { return label_name(static_cast<E103>(label)); }

// The answer 0 does not tell a finished choice or handover from no choice at all; only 1 asks the
// caller to test again.
int emrt103() { return run_steps(e103_proc, E103::A1) == E103::AGAIN ? 1 : 0; }
