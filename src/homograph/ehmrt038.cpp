// HMRTN038: the general noun-or-adjective routine. It decides CW between
// its noun and adjective readings, for words of HMNUM 38 and as the common
// last step that many other routines hand a word to once only those two
// readings are left open.
//
// The first walk decides by set-phrase membership alone (steps STEP1 to
// STEP3). The second walk runs the decision tree of sections A (entry), B
// (main line), C (next word of POS 0x64 or 0xF4), M (after a number), P
// (after an opening parenthesis), K (semantic test after an article,
// determiner or preposition), D (next word of POS 0x60), N (by the class of
// the next word), J (adjective check), G (next word an -ING form), R (after
// an article or determiner), F (next word of HMNUM 25) and S (semantic
// comparison).
//
// Outcomes: noun ("HMNOUN", TC 0x10, Findhm), adjective ("HMADJ", HMADJ),
// fallback (CW's first noun or adjective reading, else "SUBRSX" and CW left
// unresolved) and undecided ("SUBRSX" at once). No record byte is written
// but through the choice; CW moves only inside S2 and is put back there.
#include "homograph/ehmrt038.h"

#include "dictionary/sget.h"
#include "globals.h"
#include "homograph/hmcommon.h"
#include "homograph/hmrtn.h"
#include "messages.h"
#include "sem_codes.h"
#include "steps.h"

namespace {

// Each name in this list needs a function of the same name that returns the next step, because the
// list feeds both the label macro and the dispatch macro. hmrtn038_label casts a plain number to
// this enum, so reordering the names can shift the numbers that label belongs to.
#define R38_STEPS(X)                                                                      \
  X(STEP1) X(STEP2) X(STEP3)                                                              \
  X(A1) X(A2) X(A3) X(A4) X(A5) X(A6) X(A7) X(A8) X(A9) X(A10) X(A11) X(A12) X(A13)       \
  X(B1) X(B2) X(B3) X(B4) X(B5) X(B6) X(B7) X(B8) X(B9) X(B10) X(B11) X(B12) X(B13)       \
  X(B14)                                                                                  \
  X(C1) X(C2) X(C3) X(C4) X(C5) X(C6) X(C7) X(C8) X(C9) X(C10) X(C11) X(C12) X(C13)       \
  X(C14) X(C15) X(C16) X(C17) X(C18)                                                      \
  X(M1) X(M2) X(M3) X(M4) X(M5) X(M6)                                                     \
  X(P1) X(P2) X(P3)                                                                       \
  X(K1) X(K2) X(K3)                                                                       \
  X(D1) X(D2) X(D3) X(D4) X(D5) X(D6) X(D7) X(D8) X(D9) X(D10) X(D11) X(D12)              \
  X(N1) X(N2) X(N2_3) X(N3) X(N4) X(N5) X(N6) X(N7)                                       \
  X(J1) X(J2) X(J3) X(J4) X(J5) X(J6) X(J7) X(J8) X(J9) X(J10) X(J11) X(J12) X(J13)       \
  X(J14) X(J15)                                                                           \
  X(G1) X(G2) X(G3) X(G4) X(G5) X(G6)                                                     \
  X(R1) X(R2) X(R3) X(R4) X(R5) X(R6) X(R7) X(R8) X(R8_2) X(R9) X(R10) X(R11)             \
  X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F8_SCAN) X(F9) X(F10) X(F11) X(F12)   \
  X(F13)                                                                                  \
  X(S1) X(S2) X(S3) X(S4)                                                                 \
  X(NOUN) X(ADJ) X(FALLBACK) X(UNDECIDED)
// DONE has no function behind it. The four outcome steps return it, and the predicate in r38_proc
// stops the run on it.
#define R38_EXITS(X) X(DONE)

STEP_LABELS(R38, R38_STEPS, R38_EXITS)

using namespace hm;

uint8_t mv(unsigned w, int delta) { return hm::step(w, delta); }
// Marks a record that carries category data. D4 and J8 check it before Tst_cat, and K2 checks it
// on WC before hm_sem_overlap().
bool has_cat(unsigned w) { return A(w)[B148] & B148_CAT; }
bool quest(unsigned w) { return A(w)[B50] & B50_QUEST; }
bool pa(unsigned w) { return A(w)[::B3] & B3_PA; }
bool ms(unsigned w) { return A(w)[::B11] & B11_MS; }
uint8_t b4(unsigned w) { return A(w)[::B4]; }
bool be_form(unsigned w) { return one_of(pos(w), {0x40, 0x44, 0x84, 0x88}); }
// The finite verb is recognised by its BPQ value but the modal by its POS value, so the two halves
// are not interchangeable.
bool finite_or_modal(unsigned w) { return bpq(w) == 0x04 || pos(w) == 0x08; }
bool same_text(unsigned a, unsigned b) { return word_text(a) == word_text(b); }
// Tm_mixed gives 0 when the masked bits are all clear or all set, which under mask 0xFF means
// exactly 0 or 255. S4 uses the same call with a two-bit mask.
bool hm_unset(unsigned w) { return Tm_mixed(hmnum(w), 0xFF) == 0; }  // HMNUM 0 or 255
// CW's first reading of POS p (CW itself first); NO_WORD when none.
uint8_t cw_reading(uint8_t p) {
  return hm::first_reading(CW, [p](unsigned r) { return pos(r) == p; });
}
// Takes a plain function pointer, so only named predicates and lambdas without captures can be
// passed. CW's own record is tested along with its further readings.
bool cw_reading_has(bool (*has)(unsigned)) { return hm::first_reading(CW, has) != NO_WORD; }

// Set by F9 for a finite verb after CW, read by F13; cleared at A1.
bool verb_seen = false;
// Counts the repeats of J10 in one call.
WalkLimit j10_limit{"HMRTN038 J10"};

// ---- first walk ------------------------------------------------------------

R38 STEP1() {
  WA = mv(CW, -1);
  return R38::STEP2;
}

// Decides only when the word before has B135 zero and CW has a nonzero one. With WA 0 and CW 5 the
// choice is made here by the word after CW; with 0 and 0, or 5 and 5, it is left to STEP3.
R38 STEP2() {
  if (A(WA)[B135] != A(CW)[B135] && A(WA)[B135] == 0) {
    WB = mv(CW, 1);
    return pos(WB) == 0x50 ? R38::NOUN : R38::ADJ;
  }
  return R38::STEP3;
}

// Each path ends in noun or adjective, so the first walk cannot come out through FALLBACK or
// UNDECIDED.
R38 STEP3() {
  if (A(CW)[B135] == A(CW)[B0]) return R38::NOUN;
  WB = mv(CW, 1);
  return A(WB)[B135] == A(CW)[B135] ? R38::ADJ : R38::NOUN;
}

// ---- section A: entry --------------------------------------------------------

R38 A1() {
  WA = mv(CW, -1);
  WB = mv(CW, 1);
  verb_seen = false;
  j10_limit.steps = 0;
  return R38::A2;
}

R38 A2() { return pa(CW) ? R38::NOUN : R38::A3; }

// Makes WB the word that really follows CW, behind a parenthesis or a single word of POS 0xC8. A
// closing position beyond EOS means that no end was found, and CW is then taken as a noun.
R38 A3() {
  if (pos(WB) == 0xD0) {
    uint8_t close = hm::closing_paren(WB + 1u);
    if (close > EOS) return R38::NOUN;
    WB = mv(close, 1);
  } else if (pos(WB) == 0xC8) {
    WB = mv(WB, 1);
  }
  return R38::A4;
}

// Must follow A3, because WC and WP are counted from the moved WB. If CW is 5 and a parenthesis
// fills 6 to 9, WB is 10, WC 11 and WP 12, while WA and WD stay at 4 and 3 (taking one index per
// word).
R38 A4() {
  WC = mv(WB, 1);
  WD = mv(WA, -1);
  WP = mv(WC, 1);
  return R38::A5;
}

R38 A5() { return quest(WB) ? R38::NOUN : R38::A6; }
R38 A6() { return pos(WA) == 0x24 ? R38::ADJ : R38::A7; }
R38 A7() { return one_of(pos(WA), {0x3C, 0x28, 0x50}) ? R38::A8 : R38::B1; }
R38 A8() { return one_of(pos(WB), {0xD4, 0xC4, 0xC0}) ? R38::NOUN : R38::A9; }
// K1 and K2 come back to A10, not to this step, when the semantic test settles nothing, so the
// test is tried once and cannot loop.
R38 A9() { return one_of(pos(WB), {0x64, 0xF4}) && has_cat(CW) ? R38::K1 : R38::A10; }
// A7 let only POS 0x3C, 0x28 and 0x50 through, so a WA that is not 0x50 here is an article or
// determiner and belongs to section R.
R38 A10() { return pos(WA) != 0x50 ? R38::R1 : R38::A11; }
R38 A11() { return pos(WB) != 0x50 ? R38::B1 : R38::A12; }
R38 A12() { return word_is(WB, "TO") ? R38::A13 : R38::N1; }

// The adjective needs both ends of the "from ... to" or "of ... to" pair, CW and WC, to stand at
// POS 0x20. All other cases give the noun, including an OF whose preceding word has no category
// data.
R38 A13() {
  if (word_is(WA, "FROM") ||
      (word_is(WA, "OF") && has_cat(WD) && (A(WP)[B44] & 0x40)))
    return pos(WC) == 0x20 && pos(CW) == 0x20 ? R38::ADJ : R38::NOUN;
  return R38::NOUN;
}

// ---- section B: main line ---------------------------------------------------

R38 B1() { return one_of(bpq(WB), {0x16, 0x18, 0x1A}) ? R38::NOUN : R38::B2; }
// A preposition before CW leaves for section N here, so the steps from B3 on can count on WA not
// being POS 0x50.
R38 B2() { return pos(WA) == 0x50 ? R38::N1 : R38::B3; }

// B55 is used as the index of a linked record, with 0 meaning none. A noun CW therefore also
// counts when its linked record has BPQ 0x21. WP is borrowed to hold that index.
R38 B3() {
  bool much_class = bpq(CW) == 0x21;
  if (!much_class && pos(CW) == 0x10 && A(CW)[B55] && bpq(A(CW)[B55]) == 0x21) {
    WP = A(CW)[B55];
    much_class = true;
  }
  if (much_class) {
    if (word_is(CW, "MUCH")) return R38::ADJ;
    if (one_of(pos(WA), {0x10, 0x20})) return R38::NOUN;
  }
  return R38::B4;
}

// Puts WP back on the word after WC, since B3 may have left it on one of CW's linked records and
// K1 may have moved WC.
R38 B4() {
  WP = mv(WC, 1);
  return R38::B5;
}

R38 B5() { return pos(WA) == 0xA0 ? R38::M1 : R38::B6; }
R38 B6() { return pos(WA) == 0xD0 ? R38::P1 : R38::B7; }
R38 B7() { return A(WA)[B131] & B131_ADVADJ ? R38::ADJ : R38::B8; }
R38 B8() { return word_is(WA, "MORE") ? R38::ADJ : R38::B9; }

// A3 has already stepped over one parenthesis or a word of POS 0xC8, so an opening one at WB here
// is a further one. The whole window of WB, WC and WP has to move with it, or later steps would
// read words inside the parenthesis.
R38 B9() {
  if (pos(WB) == 0xD0) {
    if (pos(WC) == 0xD0) return R38::NOUN;
    uint8_t close = hm::closing_paren(WB + 1u);
    if (close > EOS) return R38::NOUN;
    WB = mv(close, 1);
    WC = mv(WB, 1);
    WP = mv(WC, 1);
  }
  return R38::B10;
}

R38 B10() { return one_of(pos(WA), {0x20, 0x34, 0x4C, 0x80}) ? R38::C1 : R38::B11; }

R38 B11() {
  if (!one_of(pos(WB), {0xC0, 0xCC})) return R38::B12;
  if (quest(CW)) return R38::J1;
  // A WA of POS 0xA0 gets this far only through M2, where the word before the number begins with
  // FIG; B5 sends the other numbers to section M.
  return one_of(pos(WA), {0xE4, 0, 0xA0}) ? R38::FALLBACK : R38::J1;
}

// The tests for WC at or beyond EOS come first because no further word can then serve as the noun
// that CW would modify. A WB of HMNUM 38 that is not resolved is itself still open between noun
// and adjective, and CW is then made the adjective before it. P1 enters here directly and so skips
// B7 to B11.
R38 B12() {
  if (pos(WB) != 0x20) return R38::B13;
  if (WC >= EOS) {
    if (one_of(bpq(WB), {0x24, 0x25})) return R38::NOUN;
    if (hmnum(WB) == 38 && !resolved(WB)) return R38::ADJ;
    if (pos(CW) == 0x10) return R38::NOUN;
  }
  if (A(WB)[B134] & 0x80) return R38::NOUN;
  if (hmnum(WB) != 9) return R38::ADJ;
  return pos(WC) == 0x50 ? R38::NOUN : R38::ADJ;
}

R38 B13() { return pos(WB) == 0x4C ? R38::G1 : R38::B14; }
R38 B14() { return R38::C1; }

// ---- section C: next word of POS 0x64 or 0xF4 -------------------------------

R38 C1() {
  if (pos(WB) == 0xF4) return R38::C2;
  if (pos(WB) != 0x64) return R38::D1;
  return pos(WA) == 0x6C ? R38::FALLBACK : R38::C2;
}

R38 C2() { return be_form(WA) ? R38::ADJ : R38::C3; }
R38 C3() { return one_of(pos(WA), {0x20, 0x10, 0x2C}) ? R38::C14 : R38::C4; }

// With a noun and a word of POS 0x60 before CW, the words after the conjunction decide. When WP is
// a verb form of HMNUM 20 or 21, the test moves one word further: a noun reading there leaves the
// case open, and its absence makes CW a noun.
R38 C4() {
  if (pos(WA) != 0x60) return R38::C5;
  if (pos(WD) == 0x4C) return R38::FALLBACK;
  if (pos(WD) != 0x10) return R38::C5;
  if (pos(WC) == 0x10) return R38::NOUN;
  if (hmnum(WC) != 38) return R38::C5;
  if (one_of(pos(WP), {0x50, 0x5C, 0x30, 0x08, 0x40, 0x54, 0xCC})) return R38::NOUN;
  if (bpq(WP) == 0x7C) return R38::NOUN;
  if (bpq(WP) != 0x04) return R38::FALLBACK;
  if (hm_unset(WP)) return R38::NOUN;
  if (!one_of(hmnum(WP), {20, 21})) return R38::FALLBACK;
  WP = mv(WP, 1);
  bool noun_reading = hm::first_reading(WP, [](unsigned r) { return pos(r) == 0x10; }) != NO_WORD;
  return noun_reading ? R38::FALLBACK : R38::NOUN;
}

R38 C5() {
  if (pos(WC) == 0x2C) return R38::FALLBACK;
  // HMNUM 0 or a resolved record means that WC's POS is settled. Only then may it be used as a
  // parallel for CW; otherwise the later steps look at why it is open.
  if (pos(WC) == 0x20 && (hmnum(WC) == 0 || resolved(WC))) return R38::ADJ;
  return R38::C6;
}

R38 C6() { return hmnum(WC) == 38 ? R38::C12 : R38::C7; }

R38 C7() {
  if (!one_of(hmnum(WC), {5, 13})) return R38::C8;
  if (resolved(WC)) return R38::NOUN;
  if (finite_or_modal(WP)) return R38::NOUN;
  if (WP == EOS) return R38::NOUN;
  // WP moves past the parenthesis only if its end is found. Otherwise WP stays on the opening one
  // and the last test of this step decides by WC alone.
  if (pos(WP) == 0xD0) {
    uint8_t close = hm::closing_paren(WP + 1u);
    if (close <= EOS) {
      WP = mv(close, 1);
      if (WP == EOS) return R38::NOUN;
    }
  }
  return pos(WC) == 0x20 ? R38::ADJ : R38::FALLBACK;
}

R38 C8() { return pos(WC) == 0x4C ? R38::C16 : R38::C9; }

R38 C9() {
  switch (pos(WC)) {
    case 0x20: return R38::ADJ;
    case 0x10:
    case 0x30: return R38::NOUN;
    case 0x28:
    case 0x3C: return R38::C17;
    case 0x24: return R38::C18;
    default: return R38::C10;
  }
}

R38 C10() {
  if (resolved(WC)) return R38::ADJ;
  if (pos(WC) != 0x38 && !one_of(hmnum(WC), {20, 21})) return R38::NOUN;
  return R38::C11;
}

// The participle scan of C11 and C16: left with WP from the word first. A
// finite verb or modal decides it; a past participle after a form of HAVE
// gives the fallback, one without is passed, and the count starts again at
// the word before it.
R38 participle_scan(uint8_t first) {
  // Adjective is the result when the scan runs out without meeting a deciding word.
  R38 out = R38::ADJ;
  // The scan begins one to the left of the index it is given, hence the + 1. C11 passes CW - 1 and
  // starts before CW, while C16 passes WC and so also tests the words from WC back to CW.
  hm::scan_left(WP, first + 1u, [&out](unsigned w) {
    if (finite_or_modal(w)) {
      out = pa(w) ? R38::FALLBACK : R38::ADJ;
      return true;
    }
    if (pos(w) == 0x38) {
      if (one_of(pos(mv(w, -1)), {0x54, 0x58})) {
        out = R38::FALLBACK;
        return true;
      }
      // Clearing SCANCNT renews the scan's allowance, so that a passed participle does not use up
      // the distance in which the verb may be found.
      SCANCNT = 0;
    }
    return false;
  });
  return out;
}

R38 C11() {
  if (be_form(WA)) return R38::ADJ;
  if (one_of(pos(WP), {0x3C, 0x28, 0xA0})) return R38::NOUN;
  if (pos(WA) == 0x60) return R38::FALLBACK;
  return participle_scan(static_cast<uint8_t>(CW - 1u));
}

// WC is open between noun and adjective here, so the word after it decides for both. A noun at WP
// leaves room for two coordinated adjectives, while a finite verb, a modal or another conjunction
// at WP closes the group and makes CW a noun.
R38 C12() {
  if (pos(WP) == 0x10) return R38::ADJ;
  if (one_of(pos(WP), {0x64, 0xCC, 0x08}) || bpq(WP) == 0x04) return R38::NOUN;
  if (pos(WP) == 0x50 && bpq(WA) == 0x04) {
    if (!(A(WA)[::B7] & B7_LINK) && (A(WA)[::B6] & 0x0C)) return R38::NOUN;
    if (pos(WC) == 0x20) return R38::ADJ;
  }
  return R38::C13;
}

R38 C13() {
  if (bpq(WP) == 0x4C) {
    WP = mv(WP, 1);
    return pos(WP) == 0x50 || pos(WA) == 0x50 ? R38::ADJ : R38::NOUN;
  }
  if (pos(WP) == 0x60) {
    WP = mv(WP, 1);
    return one_of(pos(WP), {0x50, 0x5C, 0x7C, 0x08, 0x40, 0x54}) ? R38::NOUN : R38::FALLBACK;
  }
  // C12 has already answered POS 0xCC and 0x08 with the noun, so the rest of this step serves
  // words that came through C15.
  if (!one_of(pos(WP), {0xCC, 0x08})) return R38::FALLBACK;
  if (pos(WA) != 0x10) return R38::FALLBACK;
  if (A(CW)[B134] & 0x80) return R38::ADJ;
  return b4(WA) & B4_SINGULAR ? R38::NOUN : R38::ADJ;
}

R38 C14() {
  if (hmnum(WC) == 38) return R38::C15;
  if (one_of(pos(WC), {0x20, 0x2C})) return R38::FALLBACK;
  // A noun at WC with HMNUM 5 that is not resolved may still turn out otherwise, so it goes on to
  // C15 and is not taken as proof.
  if (pos(WC) == 0x10 && (resolved(WC) || hmnum(WC) != 5)) return R38::NOUN;
  return R38::C15;
}

// A plural noun at WP with HMNUM 0 is the one sure sign that CW and WC both modify it. Without the
// plural bit, or with a WP that is itself a homograph, the fallback decides.
R38 C15() {
  if (pos(WP) != 0x10) return R38::C13;
  if (!(b4(WP) & B4_PLURAL)) return R38::FALLBACK;
  return hmnum(WP) == 0 ? R38::ADJ : R38::FALLBACK;
}

R38 C16() {
  switch (pos(WP)) {
    case 0x10:
    case 0x20: return R38::ADJ;
    case 0x54:
    case 0x58: return R38::FALLBACK;
    case 0x30: return participle_scan(WC);
    case 0xCC: return pos(CW) == 0x10 ? R38::NOUN : R38::ADJ;
    default: return R38::ADJ;
  }
}

R38 C17() {
  if (one_of(pos(WP), {0x10, 0x4C})) return R38::NOUN;
  return pos(WA) == 0x3C ? R38::ADJ : R38::NOUN;
}

// An adjective anywhere within the scan's reach to the right is enough. The scan starts at WB, so
// WC, already known to be POS 0x24, is passed without effect.
R38 C18() {
  return hm::scan_right(WP, WB, [](unsigned w) { return pos(w) == 0x20; }) ? R38::ADJ : R38::NOUN;
}

// ---- section M: after a number ------------------------------------------------

R38 M1() { return bpq(WD) == 0x3E ? R38::NOUN : R38::M2; }
R38 M2() { return word_begins(WD, "FIG") ? R38::B9 : R38::M3; }

// Number agreement decides. After a number without the singular bit, CW is an adjective only if a
// plural noun comes before the next preposition, finite verb or modal. After a singular number, a
// singular WB makes CW its adjective, and a WB without that bit makes CW the noun.
R38 M3() {
  if (pos(WB) != 0x10) return R38::M4;
  if (bpq(WA) == 0x1B || !(b4(WA) & B4_SINGULAR)) {
    R38 out = R38::NOUN;
    hm::scan_right(WP, CW, [&out](unsigned w) {
      if (pos(w) == 0x50 || finite_or_modal(w)) return true;
      if (pos(w) == 0x10 && (b4(w) & B4_PLURAL)) {
        out = R38::ADJ;
        return true;
      }
      return false;
    });
    return out;
  }
  return b4(WB) & B4_SINGULAR ? R38::ADJ : R38::NOUN;
}

R38 M4() {
  if (hmnum(WB) != 25) return R38::M5;
  if (!word_ends(WB, "S")) return R38::FALLBACK;
  if (bpq(WA) == 0x1B) return R38::ADJ;
  return b4(WA) & B4_SINGULAR ? R38::NOUN : R38::ADJ;
}

R38 M5() { return pos(WB) != 0x64 ? R38::C1 : R38::M6; }

// The number lacks the singular bit here, so a noun reading of CW without the plural bit would not
// agree with it. That leaves the adjective. If CW has no noun reading, or a plural one, agreement
// says nothing and the fallback is used.
R38 M6() {
  if (b4(WA) & B4_SINGULAR) return R38::FALLBACK;
  uint8_t noun = cw_reading(0x10);
  if (noun == NO_WORD || (b4(noun) & B4_PLURAL)) return R38::FALLBACK;
  return R38::ADJ;
}

// ---- section P: after an opening parenthesis ----------------------------------

R38 P1() { return pos(WB) != 0xD4 ? R38::B12 : R38::P2; }

// WA was the opening parenthesis and is moved to the word before it, so P2 and P3 compare CW with
// the text outside. No later step needs the old WA, since both end in an outcome.
R38 P2() {
  WA = mv(WA, -1);
  if (pos(CW) == 0x20) return one_of(pos(WA), {0x10, 0x20}) ? R38::ADJ : R38::NOUN;
  return R38::P3;
}

R38 P3() {
  if (!one_of(pos(WC), {0x10, 0x20})) return R38::NOUN;
  if (bpq(WC) == 0x13) return R38::NOUN;
  return pos(WA) == 0x10 ? R38::NOUN : R38::ADJ;
}

// ---- section K: semantic test after an article, determiner or preposition -----

R38 K1() {
  if (!one_of(hmnum(WC), {38, 52})) {
    if (!one_of(pos(WC), {0x3C, 0x50, 0x20})) return R38::NOUN;
    if (hmnum(WP) != 38) return R38::A10;
    WC = WP;
    WP = mv(WC, 1);
  }
  return R38::K2;
}

// hm_sem_overlap() takes its operands from the globals CW and WC and answers in TESTSW, so WC must
// be set and have category data before the call. An adjective at WC goes to S2 instead, where CW's
// adjective reading is compared.
R38 K2() {
  if (pos(WC) == 0x10 && resolved(WC)) return R38::NOUN;
  if (!has_cat(WC)) return R38::A10;
  if (pos(WC) == 0x20) return R38::S2;
  hm_sem_overlap();
  if (TESTSW == 0) return R38::A10;
  return resolved(WC) ? R38::ADJ : R38::K3;
}

// Passes over words of POS 0x4C and 0x38 until a noun or adjective shows that CW and WC modify
// something. Both the EOS test and the limit end the walk with the noun.
R38 K3() {
  WalkLimit limit{"HMRTN038 K3"};
  for (;;) {
    if (one_of(pos(WP), {0x10, 0x20})) return R38::ADJ;
    if (hmnum(WP) == 3) {
      WP = mv(WP, 1);
      return pos(WP) == 0x20 ? R38::FALLBACK : R38::NOUN;
    }
    if (!one_of(pos(WP), {0x4C, 0x38}) || WP > EOS || !limit.step()) return R38::NOUN;
    WP = mv(WP, 1);
  }
}

// ---- section D: next word of POS 0x60 ------------------------------------------

R38 D1() { return pos(WB) != 0x60 ? R38::N1 : R38::D2; }

// Looks through a conjunction to the word before it, so that D3 can see whether CW stands in a
// list. D10 sets WA back because its own tests need the direct neighbour.
R38 D2() {
  if (pos(WA) == 0x64) WA = mv(WA, -1);
  return R38::D3;
}

R38 D3() {
  if (pos(WA) != 0x60) return R38::D4;
  WD = mv(WA, -1);
  return pos(WD) == 0x20 ? R38::ADJ : R38::NOUN;
}

// With LANGUAGE two words before CW, a nationality category makes CW the name of the language and
// thus a noun. has_cat is tested first so that Tst_cat reads only records that carry categories.
R38 D4() {
  if (one_of(pos(WA), {0xC0, 0xC4}) && word_begins(WD, "LANGUAGE")) {
    uint8_t nation =
        hm::first_reading(CW, [](unsigned r) { return has_cat(r) && Tst_cat(r, cat::NATION); });
    if (nation == NO_WORD) return R38::ADJ;
    WC = nation;
    return R38::NOUN;
  }
  return R38::D5;
}

R38 D5() { return one_of(pos(WC), {0x20, 0x4C}) ? R38::D6 : R38::D9; }

R38 D6() {
  if (one_of(pos(WP), {0x10, 0x64, 0x60}) || one_of(hmnum(WP), {3, 25})) return R38::D7;
  return R38::NOUN;
}

// Looks for a repeated noun: if the word after the next modifier has the same text as CW or as the
// noun before it, the parts of the list are parallel and CW is a noun. The scan of at most 5 words
// finds the end of the next member, whose last word is then compared with WD.
R38 D7() {
  if (pos(WD) == 0x60) return R38::NOUN;
  if (same_text(CW, WP)) return R38::NOUN;
  if (pos(WP) == 0x10) {
    if (pos(WD) != 0x10) return R38::D8;
    if (same_text(WD, WP)) return R38::NOUN;
    WP = mv(WD, -1);
    if (pos(WP) != 0x60) return R38::D8;
    bool met = hm::scan_right(
        WP, WC, [](unsigned w) { return one_of(pos(w), {0x60, 0xD0}); }, 5);
    if (met) {
      WP = mv(WP, -1);
      if (pos(WP) == 0x10 && same_text(WP, WD)) return R38::NOUN;
    }
    return R38::D8;
  }
  // Here the next member ends in a conjunction, so WC and WP move behind it. If no noun or further
  // list mark follows the word there, nothing is left for CW to modify.
  if (pos(WP) == 0x64) {
    WC = mv(WP, 1);
    WP = mv(WC, 1);
    if ((hmnum(WC) == 38 || one_of(pos(WC), {0x10, 0x4C})) &&
        !one_of(pos(WP), {0x10, 0x64, 0x60}))
      return R38::NOUN;
  }
  return R38::D8;
}

// WD first receives the conjunction found to the left, then the word before it. Only when that
// word is POS 0x60 or 0 does the right side count, where another word of POS 0x60 after WB makes
// CW an adjective.
R38 D8() {
  if (!hm::scan_left(WD, CW, [](unsigned w) { return bpq(w) == 0x7C || pos(w) == 0x5C; }))
    return R38::FALLBACK;
  WD = mv(WD, -1);
  if (!one_of(pos(WD), {0x60, 0})) return R38::ADJ;
  return hm::scan_right(WD, WB, [](unsigned w) { return pos(w) == 0x60; }) ? R38::ADJ : R38::NOUN;
}

R38 D9() {
  if (hmnum(WC) == 38) {
    if (resolved(WC)) return R38::NOUN;
    return pos(WA) == 0x50 ? R38::FALLBACK : R38::NOUN;
  }
  // Steps over an adverb after the list mark and repeats from D4. WC moves one word right on each
  // round, so the same adverb is not met twice.
  if (pos(WC) == 0x30) {
    WC = mv(WC, 1);
    WP = mv(WC, 1);
    return R38::D4;
  }
  if (one_of(pos(WC), {0x64, 0x68})) {
    if (pos(WA) != 0x60) return R38::D10;
    WB = WC;
    WC = mv(WB, 1);
    WP = mv(WB, 2);
    return R38::C2;
  }
  if (pos(WC) == 0x38 || one_of(hmnum(WC), {20, 21})) {
    if (resolved(WC) || one_of(pos(WP), {0x10, 0x64, 0x60})) return R38::D7;
    return R38::J1;
  }
  return R38::D10;
}

// Undoes the step back of D2, as D11, D12 and section J judge the word directly before CW.
R38 D10() {
  WA = mv(CW, -1);
  if (pos(WA) == 0x64) return R38::D11;
  if (one_of(pos(WA), {0, 0xE4})) return R38::D12;
  return R38::J1;
}

// WA is a conjunction, and WD, the word before it, is CW's partner, so CW takes the partner's
// class. A partner of HMNUM 38 counts by the POS it now has.
R38 D11() {
  if (one_of(pos(WD), {0x20, 0x38, 0x4C})) return R38::ADJ;
  if (hmnum(WD) == 38) return pos(WD) == 0x10 ? R38::NOUN : R38::ADJ;
  if (!one_of(pos(WD), {0, 0xE4})) return R38::FALLBACK;
  return R38::D12;
}

R38 D12() {
  if (cw_reading(0x2C) != NO_WORD) return R38::ADJ;
  return pos(WA) == 0x64 ? R38::FALLBACK : R38::J1;
}

// ---- section N: by the class of the next word -----------------------------------

R38 N1() { return bpq(WB) == 0x1F ? R38::NOUN : R38::N2; }

R38 N2() {
  if (pos(WB) != 0x10) return R38::N3;
  if (bpq(WB) == 0x13) {
    if (pos(WA) == 0x20) return R38::NOUN;
    return bpq(WC) == 0x10 ? R38::ADJ : R38::FALLBACK;
  }
  // A WB of HMNUM 25 that is not resolved may not be the noun its POS shows, so the words after it
  // are tested before CW is taken as its modifier. For example, an article or number at WC makes
  // CW the noun.
  if (hmnum(WB) != 25 || resolved(WB)) return R38::N2_3;
  uint8_t c = pos(WC);
  if (one_of(c, {0x3C, 0x28, 0xA0, 0x2C})) return R38::NOUN;
  if (c == 0x20) {
    WP = mv(WC, 1);
    return pos(WP) == 0x10 ? R38::NOUN : R38::N2_3;
  }
  if (c == 0x10) {
    if (hmnum(WC) == 0 || resolved(WC)) return R38::NOUN;
    WP = mv(WC, 1);
    if (one_of(pos(WP), {0x3C, 0x28})) return R38::ADJ;
    if (pos(WP) != 0x64) return R38::FALLBACK;
    WP = mv(WP, 1);
    if (hmnum(WP) == 25) return R38::NOUN;
    if (bpq(WP) != 0x04) return R38::S1;
    return A(WP)[::B2] & 0x20 ? R38::NOUN : R38::FALLBACK;
  }
  if (c == 0x50 && word_is(WC, "FROM")) {
    if (A(WB)[::B9] & 0x20) return R38::ADJ;
    // B55 leads to another reading of WB. WB is pointed at it only for this test and must be set
    // back to the word after CW, because N2_3 compares WB as the noun that follows.
    if (A(WB)[B55]) {
      WB = A(WB)[B55];
      if (A(WB)[::B9] & 0x20) return R38::NOUN;
    }
    WB = mv(CW, 1);
  }
  return R38::N2_3;
}

// Settles a noun, a conjunction, CW and a noun: is CW parallel to the first noun, or does it
// modify the second? WC is set before each hm_sem_overlap() call to choose the partner. With a
// singular WD, overlap with WD gives the noun; with a WD not singular and a plural WB, overlap
// with WB is tried first and gives the adjective. F9 also enters here.
R38 N2_3() {
  if (pos(WA) == 0x64 && pos(WD) == 0x10) {
    if (b4(WD) & B4_SINGULAR) {
      WC = WD;
      hm_sem_overlap();
      if (TESTSW) return R38::NOUN;
      if (bpq(WD) != bpq(WB)) return R38::ADJ;
      if (b4(WB) & B4_SINGULAR) return R38::FALLBACK;
      WP = mv(WD, -1);
      return pos(WP) == 0x20 ? R38::ADJ : R38::FALLBACK;
    }
    if (!(b4(WB) & B4_PLURAL)) return R38::ADJ;
    WC = WB;
    hm_sem_overlap();
    if (TESTSW) return R38::ADJ;
    if (bpq(WD) != bpq(WB)) return R38::ADJ;
    WP = mv(WD, -1);
    if (one_of(pos(WP), {0x20, 0x10})) return R38::ADJ;
    WC = WD;
    hm_sem_overlap();
    return TESTSW ? R38::NOUN : R38::FALLBACK;
  }
  if (hmnum(WB) == 32) return one_of(pos(WC), {0x3C, 0x28}) ? R38::NOUN : R38::ADJ;
  if (pos(WA) != 0x10 || pa(WA)) return R38::ADJ;
  return pos(WC) == 0xCC ? R38::NOUN : R38::ADJ;
}

// The order matters: HMNUM 20 and 21 are tested before the POS values, so such a word goes to N6
// whatever its current POS. An HMNUM 19 or 25 counts only when none of the POS tests before it
// applied.
R38 N3() {
  uint8_t p = pos(WB), q = bpq(WB), h = hmnum(WB);
  if (one_of(h, {20, 21}) || p == 0x38) return R38::N6;
  if (one_of(p, {0x64, 0xF4})) return R38::C2;
  if (p == 0x60) return R38::D4;
  if (p == 0x20) return R38::N4;
  if (q == 0x4C) {
    if (pos(WA) == 0x50 && bpq(CW) == 0x11 && h == 0) return R38::NOUN;
    if (pos(WA) == 0xA0 && !(b4(WA) & B4_SINGULAR)) {
      if (pos(WC) == 0x50) return R38::NOUN;
      return A(CW)[::B11] & B11_QUAN ? R38::NOUN : R38::ADJ;
    }
    if (one_of(pos(WA), {0x3C, 0x20, 0x28, 0x50, 0xA0}) || (pos(WA) == 0x10 && pa(WA)))
      return R38::G1;
    return R38::FALLBACK;
  }
  // Agreement with WB is not at issue here, only CW's noun reading: none gives the adjective, and
  // a plural one gives the noun, unless OF follows WB, which makes WB the head and CW its
  // adjective.
  if (h == 3) {
    if (word_is(WC, "OF")) return R38::ADJ;
    uint8_t noun = cw_reading(0x10);
    if (noun == NO_WORD) return R38::ADJ;
    if (b4(noun) & B4_PLURAL) return R38::NOUN;
    if (pos(WA) != 0x64 || pos(WD) != 0x10) return R38::ADJ;
    return cw_reading_has([](unsigned r) { return bpq(r) == 0x35; }) ? R38::NOUN : R38::ADJ;
  }
  if (p == 0xA0) return pos(WA) == 0xC0 ? R38::FALLBACK : R38::J1;
  if (p == 0x50) return R38::N5;
  if (h == 19) return pos(WC) == 0x10 ? R38::FALLBACK : R38::J1;
  if (h == 25) return R38::F1;
  return R38::J1;
}

R38 N4() {
  if (hmnum(WB) == 73) return R38::NOUN;
  if (one_of(hmnum(WB), {31, 33})) {
    if (resolved(WB)) return R38::ADJ;
    if (one_of(pos(WC), {0x3C, 0x28, 0xA0})) return R38::NOUN;
  }
  if (!(A(WB)[B134] & 0x80)) return R38::ADJ;
  return pos(WC) == 0x10 ? R38::ADJ : R38::NOUN;
}

// Before OF, CW is a noun unless its adjective reading has bit 0x04 of B10. The second OF test
// lower down therefore serves only words that have that bit or no adjective reading at all.
R38 N5() {
  if (word_is(WB, "OF")) {
    uint8_t adj = cw_reading(0x20);
    if (adj != NO_WORD && !(A(adj)[::B10] & 0x04)) return R38::NOUN;
  }
  if (bpq(WA) == 0x7C) return R38::NOUN;
  if (one_of(pos(WA), {0x60, 0xD0})) return R38::FALLBACK;
  if (word_is(WA, "BOTH")) return R38::ADJ;
  if (pos(WA) != 0x5C) return R38::J1;
  if (word_is(WB, "OF")) return R38::NOUN;
  return one_of(A(WA)[B136], {5, 16, 17, 18}) ? R38::FALLBACK : R38::NOUN;
}

R38 N6() {
  if (resolved(WB)) return R38::ADJ;
  if (pos(WC) == 0x10 || hmnum(WC) == 25) return R38::N7;
  if (one_of(pos(WC), {0x3C, 0x28, 0x50, 0x30, 0x68, 0x5C, 0x6C, 0x7C, 0x74, 0x78, 0x70}))
    return R38::NOUN;
  if (pos(WP) == 0x10 || hmnum(WP) == 25) return R38::N7;
  return R38::NOUN;
}

// Tests the word after WP, not WP itself: a finite verb or modal there shows that the words
// between form its subject, with CW as an adjective in it.
R38 N7() {
  WP = mv(WP, 1);
  return finite_or_modal(WP) ? R38::ADJ : R38::FALLBACK;
}

// ---- section J: adjective check ---------------------------------------------------

R38 J1() {
  uint8_t adj = cw_reading(0x20);
  if (adj == NO_WORD) return R38::FALLBACK;
  WP = adj;
  return R38::J2;
}

R38 J2() { return quest(CW) ? R38::J8 : R38::J3; }

R38 J3() {
  if (pos(WA) == 0x10) {
    if (one_of(pos(WB), {0xCC, 0x08})) return A(CW)[B134] & 0x80 ? R38::J6 : R38::J5;
    return R38::J4;
  }
  if (one_of(pos(WA), {0x24, 0x74, 0x78}))
    return one_of(pos(WB), {0xCC, 0x08, 0x50}) ? R38::J5 : R38::J7;
  return R38::J7;
}

R38 J4() {
  if (pos(WB) != 0x50) return R38::NOUN;
  if ((A(WP)[B134] & 0x80) && one_of(pos(CW), {0x20, 0x30})) return R38::ADJ;
  return R38::J5;
}

// Looks left for a verb and lets its object pattern decide. GOO and IOBJ are tested before GOA, so
// a verb with both kinds of flag is treated as one that takes an object. A conjunction,
// preposition or POS 0x60 ends the search and leaves the choice to J6.
R38 J5() {
  R38 out = R38::J6;
  hm::scan_left(WP, CW, [&out](unsigned w) {
    if (one_of(pos(w), {0x50, 0x60, 0x64, 0x5C}) || bpq(w) == 0x7C) return true;
    if (A(w)[::B7] & (B7_GOO | B7_IOBJ)) {
      uint8_t noun = cw_reading(0x10);
      out = noun == NO_WORD ? R38::FALLBACK : ms(noun) ? R38::NOUN : R38::J6;
      return true;
    }
    if (A(w)[::B7] & B7_GOA) {
      out = R38::ADJ;
      return true;
    }
    return false;
  });
  return out;
}

// The singular bit is tested first, so a WA with both number bits gives the noun, as does one with
// neither. Only a purely plural WA gives the adjective.
R38 J6() {
  if (one_of(pos(WA), {0x24, 0x74, 0x78})) return R38::ADJ;
  if (b4(WA) & B4_SINGULAR) return R38::NOUN;
  return b4(WA) & B4_PLURAL ? R38::ADJ : R38::NOUN;
}

R38 J7() { return be_form(WA) ? R38::J8 : R38::J9; }

// WP first holds the reading with category data and is then reused by the scan, so the category
// must be tested before it. LANGUAGE to the left turns a nationality word into a noun.
R38 J8() {
  uint8_t bitmap = hm::first_reading(CW, has_cat);
  if (bitmap != NO_WORD) WP = bitmap;
  if (bitmap != NO_WORD && Tst_cat(WP, cat::NATION)) {
    bool language = hm::scan_left(WP, WA, [](unsigned w) { return word_is(w, "LANGUAGE"); });
    return language ? R38::NOUN : R38::ADJ;
  }
  if (!quest(CW) || pos(CW) != 0x10) return R38::ADJ;
  return ms(CW) ? R38::NOUN : R38::ADJ;
}

R38 J9() {
  if (!(A(WA)[::B7] & B7_LINK)) return R38::J10;
  if (A(WA)[::B6] & B6_AINT) return R38::ADJ;
  if (word_is(WB, "OF")) return R38::NOUN;
  if (!(A(WA)[::B6] & 0x0C)) return R38::ADJ;
  return cw_reading_has(ms) ? R38::NOUN : R38::FALLBACK;
}

// Repeats the check from J2 with the word before an ADVADJ adverb, as long
// as such adverbs follow one another.
R38 J10() {
  if (pos(WA) != 0x30 || !(A(WA)[B131] & B131_ADVADJ)) return R38::J11;
  if (one_of(pos(WD), {0x3C, 0x28, 0xA0, 0x50, 0x5C}) || bpq(WD) == 0x7C) return R38::ADJ;
  if (WA == 0 || !j10_limit.step()) return R38::J11;
  // The moved WA and WD stay in force for J11 to J15. With CW at 8 and such adverbs at 7 and 6, WA
  // goes from 7 to 6 to 5, and the later steps judge the word at 5.
  WA = mv(WA, -1);
  WD = mv(WA, -1);
  return R38::J2;
}

R38 J11() {
  if ((A(WA)[::B7] & B7_GOA) && one_of(pos(WB), {0x3C, 0x28}) && pos(CW) == 0x20) return R38::J13;
  return R38::J12;
}

// J13 is reached only by J11 and J12; a J12 that does not decide goes on
// with J14.
R38 J12() {
  // WA is a participle or -ING form, and its own surroundings decide. After adverbs are passed, a
  // form of BE or a noun must stand before a participle for its GOO and GOA flags to count: both
  // set go to J13, GOA alone gives the adjective, and the rest give the noun.
  if (!one_of(bpq(WA), {0x38, 0x4C})) return R38::J14;
  WD = mv(WA, -1);
  if (one_of(pos(WD), {0, 0x3C, 0x28, 0xE4, 0xC0})) return R38::NOUN;
  if (!one_of(pos(WB), {0x50, 0x5C, 0x6C, 0x30, 0x34, 0xCC})) return R38::J4;
  if (bpq(WA) != 0x38) return R38::J4;
  WalkLimit limit{"HMRTN038 J12"};
  while (pos(WD) == 0x30 && WD != 0 && limit.step()) WD = mv(WD, -1);
  if (!one_of(pos(WD), {0x40, 0x44, 0x84, 0x88, 0x10})) return R38::NOUN;
  bool goo = A(WA)[::B7] & B7_GOO, goa = A(WA)[::B7] & B7_GOA;
  if (goo && goa) return R38::J13;
  return goa ? R38::ADJ : R38::NOUN;
}

R38 J13() { return cw_reading_has(ms) ? R38::NOUN : R38::ADJ; }

R38 J14() {
  if (one_of(pos(WB), {0xCC, 0xD4}) && pos(WA) == 0x60) return R38::FALLBACK;
  if (pos(WA) == 0x64) {
    WD = mv(WA, -1);
    if (pos(WD) == 0x20 && hmnum(WD) == 0) return R38::ADJ;
    if (hmnum(WD) == 38) return pos(WD) == 0x10 ? R38::NOUN : R38::ADJ;
  }
  return R38::J15;
}

// The noun is the default of the section. GENERAL is the exception, and only when nothing but the
// sentence end follows it and WA has POS 0 or 0xE4.
R38 J15() {
  if (!word_is(CW, "GENERAL")) return R38::NOUN;
  if (WB < EOS) return R38::NOUN;
  return one_of(pos(WA), {0, 0xE4}) ? R38::ADJ : R38::NOUN;
}

// ---- section G: next word an -ING form ----------------------------------------------

R38 G1() { return A(WB)[B135] != 0 ? R38::ADJ : R38::G2; }
R38 G2() { return word_is(WC, "OF") ? R38::ADJ : R38::G3; }

// Runs WC to the last noun of the group after the -ING form: with nouns at 8, 9 and 10 the loop
// stops at 11 and the step back gives 10. That head noun carries the number, and G4 to G6 then go
// on from it.
R38 G3() {
  if (pos(WC) != 0x10) return R38::G4;
  while (pos(WC) == 0x10 && WC <= EOS) WC = mv(WC, 1);
  WC = mv(WC, -1);
  if (ms(WC)) return R38::G4;
  if (!(b4(WC) & B4_PLURAL)) return R38::ADJ;
  if (A(WB)[B134] & B134_PASTAV) return R38::NOUN;
  return R38::G4;
}

R38 G4() {
  if (WA == FW) return R38::G6;
  uint8_t c = pos(WC);
  if (c == 0x10) {
    WD = mv(WA, -1);
    if (one_of(pos(WD), {0x04, 0x50})) return R38::ADJ;
    return one_of(hmnum(WB), {33, 31}) ? R38::G5 : R38::FALLBACK;
  }
  if (one_of(c, {0x60, 0x7C, 0x5C, 0xCC})) return R38::ADJ;
  if (bpq(WC) == 0x04) {
    // Requires all the bits of B4_NUMBER, not just one of them, so a present form marked for a
    // single number goes to the fallback.
    bool present_both = (A(WC)[::B3] & B3_PR) && (b4(WC) & B4_NUMBER) == B4_NUMBER;
    return present_both ? R38::ADJ : R38::FALLBACK;
  }
  if (one_of(c, {0x50, 0x6C})) return R38::FALLBACK;
  return R38::G5;
}

R38 G5() {
  if (one_of(pos(WC), {0x3C, 0x28, 0x20, 0xA0})) return R38::NOUN;
  if (word_is(WC, "OF")) return R38::ADJ;
  return A(WB)[B134] & B134_PASTAV ? R38::NOUN : R38::G6;
}

R38 G6() {
  if (one_of(pos(WC), {0x60, 0x50, 0x10})) return R38::ADJ;
  if (pos(WC) != 0x64) return R38::NOUN;
  WP = mv(WC, 1);
  if (pos(WP) == 0x4C) return R38::FALLBACK;
  if (pos(WP) != 0x10) return R38::NOUN;
  // A noun of HMNUM 32 or 33 may have another reading, so the word after it is consulted: an
  // article or determiner there makes CW the noun.
  if (!one_of(hmnum(WP), {32, 33})) return R38::ADJ;
  WP = mv(WP, 1);
  return one_of(pos(WP), {0x3C, 0x28}) ? R38::NOUN : R38::ADJ;
}

// ---- section R: after an article or determiner -------------------------------------

R38 R1() {
  if (pos(WB) != 0xA0) return R38::R2;
  uint8_t adj = cw_reading(0x20);
  if (adj == NO_WORD) return R38::FALLBACK;
  WP = adj;
  if (Tst_cat(WP, cat::POSIT) || Tst_cat(WP, cat::ORIENT)) return R38::ADJ;
  if (word_is(CW, "FOLLOWING")) return R38::ADJ;
  if (!one_of(bpq(WB), {0x16, 0x18, 0x1A})) return R38::ADJ;
  if (pos(WC) == 0x10) return R38::NOUN;
  if (word_is(WB, "1")) return R38::FALLBACK;
  if (!finite_or_modal(WC)) return R38::FALLBACK;
  if (A(WC)[::B2] & 0x20) return R38::NOUN;
  return one_of(hmnum(WC), {0, 1}) ? R38::ADJ : R38::NOUN;
}

R38 R2() {
  if (pos(WB) != 0x20) return R38::R3;
  if (bpq(WB) == 0x23) return R38::NOUN;
  if (hmnum(WB) == 21) return R38::R8;
  if (!one_of(pos(WC), {0x50, 0xCC})) return R38::ADJ;
  return one_of(hmnum(WB), {38, 5}) ? R38::FALLBACK : R38::NOUN;
}

// Tests BPQ and not POS, so nouns with another BPQ, such as 0x11 or 0x13, go to R6 and get their
// own answers there.
R38 R3() { return bpq(WB) != 0x10 ? R38::R6 : R38::R4; }

// The noun run after CW: WB a noun, WC the word after it.
R38 R4() {
  // Each round makes WC the new WB, so on leaving for R5 or F1 WB is the last noun reached and no
  // longer the word after CW. Parentheses inside the run are jumped over, and the limit bounds
  // both kinds of step.
  WalkLimit limit{"HMRTN038 R4"};
  for (;;) {
    if (finite_or_modal(WC)) return R38::R5;
    bool run_on = false;  // R4.4 and R4.5 follow
    if (pos(WC) == 0x10 && WC <= EOS) {
      run_on = true;
    } else if (pos(WC) == 0xD0) {
      WP = hm::closing_paren(WC + 1u);
      if (WP <= EOS && limit.step()) {
        WC = mv(WP, 1);
        continue;
      }
      run_on = true;
    }
    if (!run_on || !limit.step()) {
      if (hmnum(WB) != 25 || resolved(WB)) return R38::ADJ;
      return R38::F1;
    }
    if (!(b4(WB) & B4_SINGULAR) && hmnum(WB) == 25 && !one_of(hmnum(WC), {3, 5})) return R38::NOUN;
    WB = WC;
    if (!(b4(WB) & B4_SINGULAR) && (b4(WA) & B4_NUMBER)) {
      // The article or determiner settles it by agreement with a noun that is not singular. A WA
      // marked singular only cannot belong to that noun, so CW is the noun; one marked plural only
      // does, so CW is its adjective. With both bits set the walk goes on.
      if (!(b4(WA) & B4_PLURAL)) return R38::NOUN;
      if (!(b4(WA) & B4_SINGULAR)) return R38::ADJ;
    }
    WC = mv(WB, 1);
  }
}

// A finite verb or modal ends the noun run at WC. When neither bit 0x20 of its B2 nor the B3_PA
// flag is set, the last noun WB needs the plural bit, or CW is taken as an adjective at once.
R38 R5() {
  if (pos(WA) == 0x28 && !(b4(WA) & B4_SINGULAR)) return R38::ADJ;
  if (!((A(WC)[::B2] & 0x20) || pa(WC))) {
    if (!(b4(WB) & B4_PLURAL)) return R38::ADJ;
    if (A(WORD_ZERO)[B45] & 0x10) return R38::FALLBACK;
  }
  R38 out = R38::ADJ;
  hm::scan_left(WD, CW, [&out](unsigned w) {
    if (pos(w) == 0x10 || finite_or_modal(w) || pos(w) == 0x5C || bpq(w) == 0x7C) return true;
    if (pos(w) != 0x50) return false;
    // WD is also the scan's own cursor, so moving it here makes the scan continue from the new
    // place. With a preposition at 6 and a noun at 5, the next word tested is 4, and the cleared
    // SCANCNT gives the scan its full reach again.
    WD = mv(w, -1);  // the word before the preposition
    if (one_of(pos(WD), {0, 0xE4})) {
      out = R38::NOUN;
      return true;
    }
    if (one_of(bpq(WD), {0x1E, 0x13, 0x1F})) {
      out = WD <= FW ? R38::NOUN : R38::ADJ;
      return true;
    }
    if (pos(WD) == 0x10) {
      SCANCNT = 0;  // the scan goes on before this noun
      return false;
    }
    return true;
  });
  return out;
}

R38 R6() {
  uint8_t p = pos(WB), q = bpq(WB);
  if (q == 0x13) return R38::FALLBACK;
  if (q == 0x11) return bpq(WP) == 0x04 ? R38::NOUN : R38::ADJ;
  if (one_of(p, {0x50, 0x5C, 0x6C, 0x30, 0x34})) return R38::NOUN;
  if (one_of(p, {0x60, 0x68})) return R38::R7;
  if (p == 0x64) return R38::R11;
  if (hmnum(WB) == 61) return R38::NOUN;
  if (q == 0x4C) return R38::G1;
  if (p == 0x38) return resolved(CW) ? R38::ADJ : R38::R8_2;
  return R38::R8;
}

// WC may become one of its own further readings here; the tests after it
// then read the record after that reading, and the scan of step 4 starts
// from the reading's index.
R38 R7() {
  if (!one_of(pos(WC), {0x20, 0x38, 0x4C})) {
    uint8_t adj = hm::first_further_reading(WC, [](unsigned r) { return pos(r) == 0x20; });
    if (adj == NO_WORD) return R38::NOUN;
    WC = adj;
  }
  WP = mv(WC, 1);
  bool coordinated = pos(WP) == 0x64;
  if (!coordinated && pos(WP) == 0x60) {
    WP = mv(WP, 1);
    coordinated = pos(WP) == 0x64;
  }
  if (coordinated) {
    WP = mv(WP, 1);
    if (pos(WP) == 0x20 && hmnum(WP) == 0) return R38::ADJ;
    if (hmnum(WP) == 38) {
      WP = mv(WP, 1);
      if (pos(WP) == 0x10 && hmnum(WP) == 0) return R38::ADJ;
    }
  }
  if (bpq(CW) == 0x35 || (A(CW)[B55] && bpq(A(CW)[B55]) == 0x35)) return R38::NOUN;
  bool noun = false;
  hm::scan_right(WP, WC, [&noun](unsigned w) {
    noun = pos(w) == 0x10;
    return noun || pos(w) == 0x50;
  });
  if (noun) {
    if (b4(WP) & B4_SINGULAR) return R38::ADJ;
    return bpq(WA) == 0x3E ? R38::NOUN : R38::FALLBACK;
  }
  if (cw_reading_has([](unsigned r) { return bpq(r) == 0x11; })) return R38::NOUN;
  return pos(WB) == 0x60 ? R38::FALLBACK : R38::ADJ;
}

R38 R8() {
  if (!one_of(hmnum(WB), {20, 21})) return R38::R9;
  return pos(WB) == 0x54 ? R38::NOUN : R38::R8_2;
}

R38 R8_2() {
  if (one_of(bpq(WC), {0x11, 0x13})) return R38::NOUN;
  if (pos(WC) == 0x10) return R38::ADJ;
  if (pos(WC) == 0x4C) {
    // Shifts the window so that section G finds the -ING form at WB and the word after it at WC,
    // as it expects.
    WB = WC;
    WC = mv(WB, 1);
    return R38::G1;
  }
  if (one_of(pos(WC), {0x3C, 0x28, 0x50, 0x30, 0x68, 0x5C, 0x6C, 0x74, 0x70, 0x78, 0x24}))
    return R38::NOUN;
  return A(WD)[::B6] & 0x0E ? R38::NOUN : R38::FALLBACK;
}

R38 R9() {
  if (hmnum(WB) == 3) return R38::ADJ;
  return hmnum(WB) == 25 ? R38::F1 : R38::R10;
}

R38 R10() {
  if (bpq(WB) == 0x7C) return R38::NOUN;
  // A verb form follows CW. HMNUM values outside both lists give the noun at once, while the
  // listed ones need more evidence. For HMNUM 2 with a plural noun before CW, the result is the
  // noun if WC is at or beyond EOS and undecided otherwise; without such a plural it is the
  // adjective.
  if (bpq(WB) == 0x04) {
    if (resolved(WB)) return R38::ADJ;
    uint8_t h = hmnum(WB);
    if (one_of(h, {3, 5, 7, 8, 11, 13, 14, 16, 17, 18, 19, 23, 24, 25, 26})) {
      if (word_is(WC, "OF")) return R38::ADJ;
    } else if (!one_of(h, {2, 6})) {
      return R38::NOUN;
    }
    // R10.3: the only way to the undecided outcome.
    if (one_of(pos(WC), {0x3C, 0x28})) return R38::NOUN;
    if (one_of(h, {7, 13, 23, 24, 25, 26})) return R38::UNDECIDED;
    bool plural = hm::scan_left(WP, CW, [](unsigned w) {
      return pos(w) == 0x10 && (b4(w) & B4_PLURAL);
    });
    if (!plural) return R38::ADJ;
    if (!one_of(h, {2, 6})) return R38::UNDECIDED;
    return WC >= EOS ? R38::NOUN : R38::UNDECIDED;
  }
  uint8_t p = pos(WB);
  if (one_of(p, {0x08, 0xCC, 0x3C, 0x28})) return R38::NOUN;
  if (p == 0xC8) return R38::FALLBACK;
  if (word_is(WB, "ONES")) return R38::ADJ;
  if (one_of(p, {0x24, 0x74, 0x78})) return R38::NOUN;
  if (one_of(p, {0xD4, 0xC4})) return R38::FALLBACK;
  return p == 0x70 ? R38::NOUN : R38::ADJ;
}

R38 R11() {
  if (one_of(pos(WC), {0x20, 0x2C})) return R38::S1;
  if (pos(WC) == 0x10) {
    if (pos(WA) == 0x28 && pos(WP) == 0x10) {
      if (!(b4(WA) & B4_SINGULAR)) return R38::ADJ;
      uint8_t noun = cw_reading(0x10);
      if (noun == NO_WORD) return R38::ADJ;
      WD = noun;
      if (!ms(WD) && (word_is(WA, "LITTLE") || word_is(WA, "MUCH"))) return R38::ADJ;
    }
    if (resolved(WC)) return R38::NOUN;
    if (hmnum(WC) == 38) return R38::S1;
  }
  // Only two articles or determiners in parallel, the second before an adjective, go on from here.
  // WA must also lie beyond the first word, since the last scan needs words to its left to find a
  // verb.
  if (pos(WC) != 0x3C || pos(WP) != 0x20 || pos(WA) != 0x3C || WA <= FW) return R38::NOUN;
  if (bpq(WA) == 0x3E && bpq(WC) == 0x3E && !same_text(WA, WC)) return R38::ADJ;
  R38 out = R38::ADJ;
  hm::scan_left(WP, WA, [&out](unsigned w) {
    if (pos(w) == 0x5C || one_of(bpq(w), {0x7C, 0x69})) return true;
    if (finite_or_modal(w)) {
      out = R38::NOUN;
      return true;
    }
    return false;
  });
  return out;
}

// ---- section F: next word of HMNUM 25 -------------------------------------------------

R38 F1() { return word_is(WC, "OF") ? R38::ADJ : R38::F2; }

R38 F2() {
  if ((pos(WA) == 0x50 || pos(WD) == 0x50) && pos(WC) == 0xCC) return R38::ADJ;
  return R38::F3;
}

R38 F3() { return one_of(pos(WC), {0x3C, 0x28}) ? R38::NOUN : R38::F4; }

// A WB in -S after an article without the plural bit cannot be that article's plural noun, so CW
// is the noun. If WA does allow the plural, a noun directly before WA gives the same result.
R38 F4() {
  if (word_ends(WB, "S") && one_of(pos(WA), {0x3C, 0x28})) {
    if (!(b4(WA) & B4_PLURAL)) return R38::NOUN;
    if (pos(WD) == 0x10) return R38::NOUN;
  }
  return R38::F5;
}

bool clause_stop(unsigned w) { return one_of(pos(w), {0x5C, 0x60, 0x64}) || bpq(w) == 0x7C; }

// WP is left on the word that stopped the scan. F6 tests whether that is POS 0x60, and F7 takes WP
// as the left bound of its search.
R38 F5() {
  bool verb = false;
  hm::scan_left(WP, CW, [&verb](unsigned w) {
    verb = finite_or_modal(w);
    return verb || clause_stop(w);
  });
  return verb ? R38::ADJ : R38::F6;
}

R38 F6() {
  if (WP < FW || pos(WP) != 0x60) return R38::F7;
  WP = mv(WP, 1);
  if (pos(WP) == 0x50) return R38::ADJ;
  if (pos(WP) == 0x4C) {
    if (A(WP)[B134] & B134_PASTAV) return R38::ADJ;
    if (A(WP)[::B7] & B7_GOA) {
      bool adj = false;
      hm::scan_right(WP, WB, [&adj](unsigned w) {
        adj = pos(w) == 0x20;
        return adj || pos(w) == 0x5C || bpq(w) == 0x7C || one_of(pos(w), {0x60, 0x64});
      });
      if (adj) return R38::ADJ;
    }
  }
  return R38::F7;
}

R38 F7() {
  uint8_t prep;
  if (pos(WA) == 0x50)
    prep = WA;
  else if (pos(WD) == 0x50)
    prep = WD;
  else
    return R38::F8;
  const uint8_t bound = WP;  // where F5 or F6 left WP
  R38 out = R38::ADJ;
  // Searches left of the preposition for a singular noun that is not itself governed by a
  // preposition; its modifiers are stepped over to see what precedes it. Such a noun sends CW to
  // F8. Reaching the bound, or finding none, gives the adjective.
  hm::scan_left(WC, prep, [&out, bound](unsigned w) {
    if (w < bound) return true;
    if (pos(w) != 0x10 || !(b4(w) & B4_SINGULAR)) return false;
    WalkLimit limit{"HMRTN038 F7"};
    WD = mv(w, -1);
    while (one_of(pos(WD), {0x20, 0x38, 0x3C, 0x28, 0xA0}) && WD != 0 && limit.step())
      WD = mv(WD, -1);
    if (pos(WD) == 0x50) return false;
    out = R38::F8;
    return true;
  });
  return out;
}

// F7 used WC and WD for its search, so both are rebuilt around WB and WA. SCANCNT is cleared here
// and not in F8_SCAN, so the count runs on when F9 resumes the scan.
R38 F8() {
  WC = mv(WB, 1);
  WD = mv(WA, -1);
  WP = WB;
  SCANCNT = 0;
  return R38::F8_SCAN;
}

// The right scan of F8, from the word after WP; F9 resumes it.
R38 F8_SCAN() {
  WalkLimit limit{"HMRTN038 F8"};
  // WP advances before the first test, so WB is not tested and a verb turned down by F9 is not met
  // again. From WB at 6 the first word tested is 7; after a rejected verb at 9 the scan resumes at
  // 10.
  for (WP = mv(WP, 1), ++SCANCNT; WP <= EOS && limit.step(); WP = mv(WP, 1), ++SCANCNT) {
    if (clause_stop(WP)) return R38::F10;
    if (bpq(WP) == 0x04) return R38::F9;
    if (pos(WP) == 0x08) return R38::ADJ;
  }
  return R38::F10;
}

// Checks whether the verb agrees with WB as its subject. Bit 0x20 of B2 is taken to fit a WB
// without final S: there it leads to N2_3, while after a WB in -S it makes the scan go on. A verb
// right after an article, preposition or adjective is passed before verb_seen is set and so does
// not count in F13.
R38 F9() {
  if (hm_unset(WP)) return R38::ADJ;
  WD = mv(WP, -1);
  if (one_of(pos(WD), {0x50, 0x3C, 0x28, 0x20})) return R38::F8_SCAN;
  verb_seen = true;
  if (word_ends(WB, "S")) {
    if (A(WP)[::B2] & 0x20) return R38::F8_SCAN;
    if (!(A(WP)[::B6] & B6_ATRAN)) return R38::N2_3;
    WD = mv(WP, 1);
    return one_of(pos(WD), {0xCC, 0x50, 0x5C}) ? R38::F8_SCAN : R38::N2_3;
  }
  return A(WP)[::B2] & 0x20 ? R38::N2_3 : R38::F8_SCAN;
}

R38 F10() {
  if (pos(WC) != 0x60) return R38::F11;
  R38 out = R38::ADJ;
  hm::scan_right(WP, WC, [&out](unsigned w) {
    if (pos(w) == 0x5C || bpq(w) == 0x7C) return true;
    if (bpq(w) == 0x04) {
      out = R38::NOUN;
      return true;
    }
    return false;
  });
  return out;
}

R38 F11() {
  if (pos(WD) != 0x64) return R38::F12;
  R38 out = R38::ADJ;
  hm::scan_left(WP, WD, [&out](unsigned w) {
    if (clause_stop(w)) return true;
    if (bpq(w) == 0x04) {
      out = R38::NOUN;
      return true;
    }
    return false;
  });
  return out;
}

// At the start of the sentence, with POS 0xCC after WB, CW stays a noun candidate only if its noun
// reading has the B11_MS flag.
R38 F12() {
  if (CW == FW && pos(WC) == 0xCC) {
    uint8_t noun = cw_reading(0x10);
    if (noun == NO_WORD || !ms(noun)) return R38::ADJ;
  }
  return R38::F13;
}

// The order matters: a WB that is already a finite verb makes CW the noun even if F9 saw another
// verb. Otherwise a verb seen but not matched leaves only the fallback.
R38 F13() {
  if (bpq(WB) == 0x04) return R38::NOUN;
  if (verb_seen) return R38::FALLBACK;
  if (hmnum(WB) != 25) return R38::FALLBACK;
  return resolved(WB) ? R38::ADJ : R38::NOUN;
}

// ---- section S: semantic comparison ------------------------------------------------

R38 S1() { return resolved(WC) ? R38::S2 : R38::S3; }

// hm_sem_overlap() reads CW, so CW is pointed at its adjective reading for the call and set back
// at once. Without that, S4 and the final choice would work from a further reading instead of the
// word.
R38 S2() {
  const uint8_t word = CW;
  uint8_t adj = hm::first_reading(CW, [](unsigned r) { return one_of(pos(r), {0x20, 0x2C}); });
  if (adj == NO_WORD) return R38::NOUN;
  CW = adj;
  hm_sem_overlap();
  CW = word;
  return TESTSW ? R38::ADJ : R38::S4;
}

R38 S3() {
  if (hmnum(WC) == 38 &&
      one_of(pos(WP), {0xCC, 0x3C, 0x28, 0x50, 0x30, 0x68, 0x5C, 0x6C, 0x74, 0x70, 0x78, 0x40}))
    return R38::NOUN;
  if (pos(WP) == 0x10) return R38::S4;
  if (pos(WP) != 0x20) return R38::FALLBACK;
  return resolved(WP) ? R38::ADJ : R38::S4;
}

R38 S4() {
  bool adj = false;
  hm::scan_left(WP, WA, [&adj](unsigned w) {
    adj = bpq(w) == 0x69;
    return adj || pos(w) == 0x50;
  });
  if (adj) return R38::ADJ;
  // The scan above used WP as its cursor, so WP and WD are set again from WC before they are
  // compared.
  WP = mv(WC, 1);
  WD = mv(WP, 1);
  if (one_of(bpq(WD), {0xCC, 0x60, 0x50, 0xCD, 0xC4})) return R38::ADJ;
  if (resolved(WP) && A(WP)[B135] == A(WD)[B135]) return R38::ADJ;
  if (bpq(WB) != 0x65) return R38::FALLBACK;
  WC = mv(WA, -1);
  // Goes on only if the word before WA lies before the first word, that is, when WA opens the
  // sentence.
  if (WC >= FW) return R38::FALLBACK;
  for (WD = mv(WP, 1); WD <= EOS && pos(WD) == 0x10;) WD = mv(WD, 1);
  if (bpq(WD) != 0x04) return R38::FALLBACK;
  // Exactly one of the bits 0x20 and 0x04 must be set. Masked values 0x00 and 0x24 give the
  // fallback, 0x20 gives the adjective, and 0x04 goes on to the number of the word before the
  // verb.
  if (Tm_mixed(A(WD)[::B2], 0x24) == 0) return R38::FALLBACK;
  if (A(WD)[::B2] & 0x20) return R38::ADJ;
  WP = mv(WD, -1);
  return b4(WP) & B4_PLURAL ? R38::FALLBACK : R38::NOUN;
}

// ---- outcomes --------------------------------------------------------------------------

R38 NOUN() {
  dbg_printf("HMNOUN\n");
  hm::choose(0x10);
  return R38::DONE;
}

R38 ADJ() {
  dbg_printf("HMADJ\n");
  HMADJ();
  return R38::DONE;
}

// The first suitable reading in CW's own order wins, so the order of the readings is the default
// preference. NOUN and ADJ are called directly, and their DONE is passed on as this step's result.
R38 FALLBACK() {
  uint8_t r = hm::first_reading(CW, [](unsigned w) { return one_of(pos(w), {0x10, 0x20, 0x2C}); });
  if (r == NO_WORD) {
    dbg_printf("SUBRSX\n");
    return R38::DONE;
  }
  return pos(r) == 0x10 ? NOUN() : ADJ();
}

// Ends the run without trying CW's readings, unlike FALLBACK, which gives up only when none of
// them is a noun or adjective.
R38 UNDECIDED() {
  dbg_printf("SUBRSX\n");
  return R38::DONE;
}

STEP_DISPATCH(R38, R38_STEPS)

const StepProc<R38> r38_proc = step_proc<R38>("HMRTN038", [](R38 l) { return l == R38::DONE; }, R38::DONE);

}  // namespace

const char* hmrtn038_label(int label) { return label_name(static_cast<R38>(label)); }

// HM2SW selects the walk: the first starts at STEP1, the second at A1. The result is 0 even when
// CW was left unresolved, so a caller cannot learn the outcome from it.
int HMRTN038() {
  run_steps(r38_proc, HM2SW ? R38::A1 : R38::STEP1);
  return 0;
}
