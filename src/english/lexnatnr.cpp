// LEXNATNR: what a nationality noun (semantic code NATION) stands for: the
// language (B104 1), one person of the nation (2) or the people as a whole
// (3). The choice is read from the word's number, its predicate and the
// predicate's agreement, its relative clause, its ending (-ESE, -H, -AN),
// its modifiers, a predicate complement and its governor, and the noun
// class (B11) and target number (B44) are brought into line with it. The
// first of several coordinated nationality words decides for all of them
// and hands its choice on; a word with B104 set is never analysed again.
//
// The steps form a graph that can come back to a step with nothing
// changed; the step budget ends such a run with no choice and a trace.
#include "english/lexnatnr.h"

#include "english/lexpass4.h"
#include "english/lexpass4_int.h"
#include "sem_codes.h"
#include "steps.h"

using namespace lex4;

// Each step returns only the label of the next one, so whatever a later step needs to know travels
// in these switches and in WC, WP, WA and WD. Within a run the switches are only set, except
// NATOWNPREDSW and NATRELPREDSW, which relative_predicate and S24 flip as a pair when they move
// WP.
uint8_t NATCOORDSW = 0, NATMIXEDSW = 0, NATOWNPREDSW = 0, NATRELPREDSW = 0, NATARGSW = 0;
uint8_t NATAGENTSW = 0, NATHUMANSW = 0, NATPARTSW = 0, NATPREPSW = 0, NATDEFSW = 0;
uint8_t NATRELSUBJSW = 0, NATRELOBJSW = 0, NATRELTRYSW = 0, NATROUND2SW = 0, NATRETRYSW = 0;
uint8_t NATPERSONSW = 0, NATPEOPLESW = 0;

// A switch added above has to be cleared here too, since a value left from the previous word would
// steer the next run. WD is no switch, so LEXNATNR zeroes it separately.
void lexnatnr_reset() {
  NATCOORDSW = NATMIXEDSW = NATOWNPREDSW = NATRELPREDSW = NATARGSW = 0;
  NATAGENTSW = NATHUMANSW = NATPARTSW = NATPREPSW = NATDEFSW = 0;
  NATRELSUBJSW = NATRELOBJSW = NATRELTRYSW = NATROUND2SW = NATRETRYSW = 0;
  NATPERSONSW = NATPEOPLESW = 0;
}

namespace {

// WC is the word decided (CW, or a coordinated nationality word), WP the
// predicate looked at, WA the relative word, WD the word D of the modifier
// and governor steps (0 when none is named).
#define NT_STEPS(X)                                                                       \
  X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S6_2) X(S7) X(S8) X(S9) X(S10) X(S10_2) X(S10_3)  \
  X(S11) X(S12) X(S13) X(S14) X(S15) X(S16) X(S16_8) X(S17) X(S17_2) X(S18) X(S19) X(S20) \
  X(S21) X(S21_3) X(S22) X(S23) X(S23_4) X(S24) X(S25) X(S25_2) X(S25_4) X(S25_5) X(S26)  \
  X(S27) X(S27_2) X(S28)
// The run stops at any label >= LANGUAGE, so LANGUAGE must stay the first exit. NONE and COPIED
// end a run without going through outcome().
#define NT_EXITS(X) X(LANGUAGE) X(PERSON) X(PEOPLE) X(NONE) X(COPIED)

STEP_LABELS(Nt, NT_STEPS, NT_EXITS)

bool nat(unsigned w) { return in_sentence(w) && Tst_cat(w, cat::NATION); }
// These read the numbers the word's form allows (B4), not the target number chosen for it (B44).
// Both can hold for one word, which is the open case most steps deal with.
bool sing_possible(unsigned w) { return byte_of(w, B4) & B4_SINGULAR; }
bool plur_possible(unsigned w) { return byte_of(w, B4) & B4_PLURAL; }
bool both_numbers(unsigned w) { return (byte_of(w, B4) & B4_NUMBER) == B4_NUMBER; }
bool ends(unsigned w, std::string_view s) { return in_sentence(w) && word_ends(w, s); }
uint8_t b11(unsigned w) { return byte_of(w, B11); }
uint8_t b133(unsigned w) { return byte_of(w, B133); }
uint8_t b34(unsigned w) { return byte_of(w, B34); }

// WP's person bits.
enum class Agr { BOTH, SINGULAR, PLURAL, NEITHER };
// Judges whichever predicate WP names at the moment, so the answer can change after
// relative_predicate or S24. Bit 0x20 allows a singular subject and 0x04 a plural one; B2 0x34,
// for example, masks to 0x24 and gives BOTH.
Agr agreement() {
  uint8_t b = byte_of(WP, B2) & 0x24;
  if (b == 0x24) return Agr::BOTH;
  if (b == 0x20) return Agr::SINGULAR;
  if (b == 0x04) return Agr::PLURAL;
  return Agr::NEITHER;
}

// Scan from x up to WC for the first word of part of speech pos.
unsigned scan_to_wc(unsigned x, uint8_t pos) {
  // The part of speech is tested before the stop at WC, so WC itself can be the word found. A
  // start outside FW..EOS gives 0 at once.
  for (unsigned w = x; w >= FW && w <= EOS; ++w) {
    if (A(w)[POS] == pos) return w;
    if (w >= WC) break;
  }
  return 0;
}

// Settles the words whose number leaves no choice: plural only is PEOPLE, singular only is PERSON
// if the class is human and not also abstract. Only words open in number, or singular and both
// human and abstract, go on to S2. The changes to B11 and B165 remain even when the run ends in
// NONE.
Nt S1() {
  AA& w = A(CW);
  if (w[POS] != 0x10 || !nat(CW) || w[LXMNG]) return Nt::NONE;
  w[B11] &= static_cast<uint8_t>(~B11_AMB);
  w[B165] |= 0x20;
  WC = CW;
  if (both_numbers(CW)) return Nt::S2;
  if (plur_possible(CW)) return Nt::PEOPLE;
  if (!sing_possible(CW)) return Nt::NONE;
  if ((w[B11] & B11_HU) && (w[B11] & B11_ABS)) return Nt::S2;
  return w[B11] & B11_HU ? Nt::PERSON : Nt::NONE;
}

// An earlier nationality conjunct ends the run, because that word decides for the group. Otherwise
// WC moves to the first later nationality word, while CW stays the word under analysis.
Nt S2() {
  WalkLimit back{"LEXNATNR previous conjuncts"};
  for (unsigned x = A(CW)[B48]; in_sentence(x) && back.step(); x = A(x)[B48])
    if (nat(x)) return Nt::NONE;
  WalkLimit fwd{"LEXNATNR next conjuncts"};
  for (unsigned x = A(CW)[B47]; in_sentence(x) && fwd.step(); x = A(x)[B47])
    if (nat(x)) {
      WC = u8(x);
      NATCOORDSW = 1;
      return Nt::S3;
    }
  WC = CW;
  if (in_sentence(A(CW)[B47])) NATMIXEDSW = 1;
  return Nt::S3;
}

// Sorts CW by its role. With a passive predicate it is subject (S4), agent (S14) or under another
// governor (S25); with an active one it is object (S5), under another governor (S25_2) or subject
// (S6). Later steps may read CW's SPRED unchecked because this step ends the run when there is
// none.
Nt S3() {
  if (!in_sentence(A(CW)[SPRED])) return Nt::NONE;
  WP = A(CW)[SPRED];
  NATOWNPREDSW = 1;
  if (is_passive(WP)) {
    if (is_clsbj(CW)) return Nt::S4;
    if (A(WP)[SEMAGNT] == CW) {
      NATAGENTSW = 1;
      return NATCOORDSW ? Nt::S28 : Nt::S14;
    }
    return Nt::S25;
  }
  unsigned g = A(CW)[B28];
  if (in_sentence(g)) {
    // A governor whose INFGV is WP counts like WP itself, so the object of an infinitive depending
    // on the predicate is treated as the predicate's own argument.
    if (A(g)[INFGV] == WP || g == WP) {
      NATARGSW = 1;
      return Nt::S5;
    }
    return Nt::S25_2;
  }
  return A(CW)[LINKGVR] || is_clsbj(CW) ? Nt::S6 : Nt::NONE;
}

// Also entered from S25_4, where the pronoun before OF is the passive subject in CW's place.
// NATARGSW is set before the coordination exit because S28 reads it.
Nt S4() {
  NATARGSW = 1;
  if (NATCOORDSW) return Nt::S28;
  switch (agreement()) {
    case Agr::BOTH: return Nt::S5;
    case Agr::PLURAL: return Nt::PEOPLE;
    case Agr::NEITHER: return Nt::NONE;
    case Agr::SINGULAR: break;
  }
  if (NATPARTSW || ends(CW, "H")) return Nt::LANGUAGE;
  if (!ends(CW, "ESE")) return Nt::S5;
  return b34(CW) & B34_MODINDF ? Nt::S17_2 : Nt::LANGUAGE;
}

Nt S5() {
  if (b133(WP) & B133_ABSOB) return Nt::LANGUAGE;
  if (b133(WP) & 0xC8) {
    if (NATPARTSW) return Nt::PEOPLE;
    NATHUMANSW = 1;
  }
  return Nt::S12;
}

// S25_4 enters at S6_2 and so passes by this coordination test.
Nt S6() { return NATCOORDSW ? Nt::S28 : Nt::S6_2; }

// For an -ESE word with a definite modifier, the modifier of the predicate's object can decide:
// THEIR points back to several people and gives PEOPLE, another word of the same POS and BPQ gives
// PERSON.
Nt S6_2() {
  if (!ends(WC, "ESE")) return Nt::S8;
  if (b34(WC) & B34_MODINDF) return Nt::S17_2;
  if (b34(WC) & B34_MODDEF) {
    unsigned d = byte_of(byte_of(WP, OBJ), MODL);
    if (pos_of(d) == 0x28 && A(d)[BPQ] == 0x27) return word_is(d, "THEIR") ? Nt::PEOPLE : Nt::PERSON;
    return Nt::S7;
  }
  return Nt::S8;
}

// Coming from S10_3, WP is the relative clause's predicate and NATOWNPREDSW is clear, so an
// agreement open to both numbers gives PEOPLE at once instead of going on to S9.
Nt S7() {
  switch (agreement()) {
    case Agr::BOTH: return NATOWNPREDSW ? Nt::S9 : Nt::PEOPLE;
    case Agr::PLURAL:
    case Agr::NEITHER: return Nt::PEOPLE;
    case Agr::SINGULAR: break;
  }
  return b133(WP) & 0x83 ? Nt::PERSON : Nt::LANGUAGE;
}

// ENGLISH as subject of a verb whose B2 allows only the singular ends here as LANGUAGE; with a
// verb that allows only the plural it is PEOPLE.
Nt S8() {
  switch (agreement()) {
    case Agr::BOTH: return Nt::S9;
    case Agr::SINGULAR: return NATPARTSW || ends(CW, "H") ? Nt::LANGUAGE : Nt::S9;
    case Agr::PLURAL: return Nt::PEOPLE;
    case Agr::NEITHER: break;
  }
  return Nt::NONE;
}

Nt S9() {
  if (!NATHUMANSW) return Nt::S12;
  return NATRELPREDSW ? Nt::S27 : Nt::S10;
}

// The relative clause may be linked to a later conjunct rather than to CW, so a coordinated group
// is searched for the first nationality word that has one.
Nt S10() {
  if (in_sentence(A(CW)[ANTEC])) {
    WA = A(CW)[ANTEC];
    return Nt::S10_2;
  }
  if (!NATCOORDSW) return Nt::S14;
  WalkLimit limit{"LEXNATNR relative conjuncts"};
  for (unsigned x = A(CW)[B47]; in_sentence(x) && limit.step(); x = A(x)[B47])
    if (nat(x) && in_sentence(A(x)[ANTEC])) {
      WA = A(x)[ANTEC];
      return Nt::S10_2;
    }
  return Nt::S19;
}

// WHO as subject proves a human reading by itself, so the clause's predicate is not fetched and
// only the number remains to be settled in S20.
Nt S10_2() {
  if (word_is(WA, "WHOSE")) return Nt::S13;
  if (!is_clsbj(WA)) {
    NATRELOBJSW = 1;
    return Nt::S11;
  }
  NATRELSUBJSW = 1;
  if (word_is(WA, "WHO")) {
    NATHUMANSW = 1;
    return Nt::S20;
  }
  return Nt::S10_3;
}

// WP := the relative word's predicate.
bool relative_predicate() {
  // On failure WP and the switches are left as they were; callers end the run with NONE.
  if (!in_sentence(A(WA)[SPRED])) return false;
  WP = A(WA)[SPRED];
  NATRELPREDSW = 1;
  NATOWNPREDSW = 0;
  return true;
}

Nt S10_3() {
  if (!relative_predicate()) return Nt::NONE;
  if (is_passive(WP)) return Nt::S11;
  if (!NATCOORDSW) return Nt::S7;
  switch (agreement()) {
    case Agr::BOTH: return NATHUMANSW ? Nt::S27_2 : Nt::S21;
    case Agr::PLURAL: return Nt::S21;
    case Agr::SINGULAR: return Nt::LANGUAGE;
    case Agr::NEITHER: break;
  }
  return Nt::NONE;
}

// Agreement is used only when the relative word is the clause's subject; as a non-subject it says
// nothing about the noun's number.
Nt S11() {
  if (!NATRELPREDSW && !relative_predicate()) return Nt::NONE;
  if (!NATRELOBJSW && agreement() != Agr::BOTH) {
    if (byte_of(WP, B2) & 0x04) return Nt::PEOPLE;
    if (NATPARTSW) return Nt::LANGUAGE;
  }
  if (b133(WP) & B133_ABSOB) return Nt::LANGUAGE;
  if (!(b133(WP) & 0xC8)) return Nt::S13;
  if (NATRELSUBJSW) return Nt::S27_2;
  if (!is_clsbj(CW)) return Nt::S20;
  // The relative word is not the subject of its clause, so S27_2 needs the verb CW itself agrees
  // with.
  WP = A(CW)[SPRED];
  return Nt::S27_2;
}

// NATRELTRYSW makes the governor test return to S10 when it finds nothing, where a run that came
// straight from S3 would end in NONE.
Nt S12() {
  if (NATCOORDSW) return Nt::S28;
  if (NATRELSUBJSW) return Nt::S14;
  if (NATPARTSW) return Nt::S10;
  NATRELTRYSW = 1;
  return Nt::S25;
}

Nt S13() { return NATCOORDSW ? Nt::S19 : Nt::S14; }

// Only -H words are judged here by class: not human is LANGUAGE, human without abstract goes to
// the agreement check. Other endings go straight on to the modifiers.
Nt S14() {
  if (ends(CW, "ESE")) return Nt::S15;
  if (!ends(CW, "H")) return Nt::S15;
  if (!(b11(CW) & B11_HU)) return Nt::LANGUAGE;
  if (!(b11(CW) & B11_ABS)) return Nt::S27;
  if (NATARGSW || NATAGENTSW || sing_possible(CW)) return Nt::S15;
  return plur_possible(CW) ? Nt::PEOPLE : Nt::NONE;
}

Nt S15() {
  if (in_sentence(A(CW)[MODL])) {
    WC = CW;
    return Nt::S16;
  }
  return NATPREPSW ? Nt::S26 : Nt::S21;
}

// The backward walk from WC: language at a conjunct without an earlier one
// or at CW; the first earlier nationality word becomes WC.
Nt walk_back() {
  // Takes the group from its end towards CW. With nationality words a, b, c and CW at a, a WC of c
  // moves to b and back into S16; from b the walk reaches CW and ends in LANGUAGE.
  WalkLimit limit{"LEXNATNR backward walk"};
  unsigned x = WC;
  while (limit.step()) {
    if (x == CW || !in_sentence(A(x)[B48])) return Nt::LANGUAGE;
    x = A(x)[B48];
    if (x == CW) return Nt::LANGUAGE;
    if (nat(x)) {
      WC = u8(x);
      return Nt::S16;
    }
  }
  return Nt::LANGUAGE;
}

// The order matters: a marked adjective wins over the article flags, and those win over the part
// of speech of the modifier itself. WD is left set for S17_2, which starts its scan there.
Nt S16() {
  if (!in_sentence(A(WC)[MODL])) return walk_back();
  WD = A(WC)[MODL];
  uint8_t m = A(WC)[B34];
  if (m & B34_MODADJ) {
    unsigned adj = scan_to_wc(WD, 0x20);
    if (adj && (A(adj)[B134] & 0x20)) return Nt::S20;
  }
  if (m & B34_MODINDF) return Nt::S17;
  if (m & B34_MODDEF) {
    NATDEFSW = 1;
    return scan_to_wc(WD, 0x2C) ? Nt::PERSON : Nt::S18;
  }
  const AA& d = A(WD);
  if (d[POS] == 0x28) {
    if (d[BPQ] == 0x27) return Nt::LANGUAGE;
    if (d[BPQ] == 0x28) {
      if (plur_possible(WD)) return Nt::PEOPLE;
      return NATPARTSW || ends(WC, "H") ? Nt::LANGUAGE : Nt::S18;
    }
    if (d[BPQ] == 0x29) {
      if (both_numbers(WD)) return word_is(WD, "SOME") ? Nt::S16_8 : Nt::S18;
      return plur_possible(WD) ? Nt::PEOPLE : Nt::LANGUAGE;
    }
    return Nt::S19;
  }
  // ONE JAPANESE is PERSON, TWO JAPANESE is PEOPLE.
  if (d[POS] == POS_NUM) return word_is(WD, "ONE") ? Nt::PERSON : Nt::PEOPLE;
  return Nt::S18;
}

// Reached for SOME, which fits both numbers, so the verb decides: singular agreement gives
// LANGUAGE, plural gives PEOPLE unless the word is coordinated.
Nt S16_8() {
  if (!is_clsbj(WC)) return Nt::S21;
  if (!in_sentence(A(WC)[SPRED])) return Nt::NONE;
  WP = A(WC)[SPRED];
  switch (agreement()) {
    case Agr::BOTH:
      if (NATCOORDSW) return Nt::S21;
      if (!NATPARTSW) return Nt::S18;
      return b133(WP) & 0x83 ? Nt::S27_2 : Nt::S21;
    case Agr::SINGULAR: return Nt::LANGUAGE;
    default: break;
  }
  return NATCOORDSW ? Nt::S21 : Nt::PEOPLE;
}

// After an indefinite modifier a word in neither -H nor -ESE, such as GERMAN, is PERSON; -ESE
// words still need an adjective to show it.
Nt S17() {
  if (ends(WC, "H")) return Nt::LANGUAGE;
  if (!ends(WC, "ESE")) return Nt::PERSON;
  return Nt::S17_2;
}

Nt S17_2() {
  // Where no word D was named on the way here, the scan starts after the
  // noun's left modifier; without one there is no adjective to find.
  unsigned d = WD ? WD : byte_of(WC, MODL);
  if (!in_sentence(d)) return Nt::LANGUAGE;
  // Starting at d + 1 skips the modifier. With A at 5, YOUNG at 6 and JAPANESE at 7 the scan
  // begins at 6; PERSON follows only if that adjective has B134 0x20. With JAPANESE at 6 there is
  // nothing between, and the result is LANGUAGE.
  unsigned adj = scan_to_wc(d + 1u, 0x20);
  return adj && (A(adj)[B134] & 0x20) ? Nt::PERSON : Nt::LANGUAGE;
}

// The modifiers left the choice open. A WC other than CW passes the question to the conjunct
// before it; CW itself goes on to its preposition, relative clause or predicate.
Nt S18() {
  if (in_sentence(A(WC)[B48])) {
    if (WC != CW) return walk_back();
    return NATPREPSW ? Nt::S26 : Nt::S10;
  }
  if (in_sentence(A(WC)[B47])) {
    if (NATPREPSW) return Nt::S26;
    return NATMIXEDSW ? Nt::S19 : Nt::S10;
  }
  return Nt::S19;
}

Nt S19() {
  if (NATAGENTSW) return Nt::S20;
  if (NATPARTSW) return Nt::S21;
  return NATPREPSW ? Nt::S26 : Nt::S21;
}

// By now the reading is human unless S17 finds otherwise, so number decides. A word open to both
// is PEOPLE without an indefinite modifier.
Nt S20() {
  if (!sing_possible(WC)) return Nt::PEOPLE;
  if (!plur_possible(WC)) return Nt::PERSON;
  if (!(b34(WC) & B34_MODINDF)) return Nt::PEOPLE;
  return NATHUMANSW ? Nt::PERSON : Nt::S17;
}

// Only a linking predicate has a complement worth reading in S22. When the relative word is a
// subject, its clause's predicate is tried before CW's own; NATROUND2SW keeps the second round
// from returning to it.
Nt S21() {
  if (!(byte_of(WP, B7) & B7_LINK)) return Nt::S23;
  if (NATRELSUBJSW) {
    if (!NATOWNPREDSW) return Nt::S22;
    if (NATROUND2SW) return Nt::S21_3;
    WP = byte_of(WA, SPRED);
    return Nt::S22;
  }
  return NATOWNPREDSW ? Nt::S21_3 : Nt::S24;
}

// A CW that is not the subject is judged by the subject it is said of: an abstract one, as in THE
// LANGUAGE IS CHINESE, gives LANGUAGE.
Nt S21_3() {
  if (is_clsbj(CW) || NATPARTSW) return Nt::S22;
  unsigned s = A(CW)[PSUBJ];
  if (!in_sentence(s)) return Nt::NONE;
  return A(s)[B11] & B11_ABS ? Nt::LANGUAGE : Nt::S27_2;
}

// The complement's class and number are carried over to CW: a noun with one of the 0xE1 class bits
// gives PERSON if only singular, PEOPLE if only plural. A failed relative clause falls back to
// S24, which sets NATOWNPREDSW, so the same test then ends in LANGUAGE.
Nt S22() {
  unsigned b = byte_of(WP, PRDNADJ);
  if (!in_sentence(b)) return Nt::S27;
  const AA& c = A(b);
  if (c[B12] & B12_CN) {
    if (c[B11] & 0xE1) {
      if (both_numbers(b)) {
        NATHUMANSW = 1;
        return Nt::S27_2;
      }
      return sing_possible(b) ? Nt::PERSON : Nt::PEOPLE;
    }
    return NATOWNPREDSW ? Nt::LANGUAGE : Nt::S24;
  }
  if (c[POS] != 0x20) return Nt::S27;
  if (c[B134] & 0x20) return Nt::S27_2;
  if (NATRELSUBJSW) return NATOWNPREDSW || NATARGSW ? Nt::LANGUAGE : Nt::S24;
  if (NATRELOBJSW) return Nt::LANGUAGE;
  return NATPARTSW ? Nt::S26 : Nt::LANGUAGE;
}

Nt S23() {
  if (!NATRELSUBJSW && !NATRELOBJSW && NATPARTSW) return Nt::S26;
  if (NATRELSUBJSW || NATARGSW) {
    if (NATOWNPREDSW) return NATHUMANSW || NATDEFSW ? Nt::S20 : Nt::LANGUAGE;
    if (NATRELOBJSW || is_passive(WP)) return Nt::S24;
    if (NATARGSW) return Nt::S20;
    return Nt::S23_4;
  }
  if (!NATOWNPREDSW && NATAGENTSW) return Nt::PEOPLE;
  return Nt::S23_4;
}

// The NATROUND2SW test ends the second round here; without it S24 would be entered again with the
// same predicate.
Nt S23_4() {
  if (b133(WP) & 0x83) return Nt::S27_2;
  if (NATOWNPREDSW || NATARGSW) {
    if (NATDEFSW) return Nt::PEOPLE;
    if (NATROUND2SW) return Nt::LANGUAGE;
  }
  return Nt::S24;
}

Nt S24() {
  WP = A(CW)[SPRED];
  NATOWNPREDSW = 1;
  NATRELPREDSW = 0;
  NATROUND2SW = 1;
  return Nt::S21;
}

Nt S25() {
  if (!in_sentence(A(CW)[B28])) return NATRELTRYSW ? Nt::S10 : Nt::NONE;
  return Nt::S25_2;
}

// The preposition alone can decide: IN ENGLISH is LANGUAGE, AMONG THE ENGLISH is PEOPLE. BY counts
// as human only under a passive verb. For a governor of POS 0x6C the B32 chain is searched for a
// word beginning with LANG.
Nt S25_2() {
  unsigned g = A(CW)[B28];
  if (!in_sentence(g)) return Nt::S25_5;
  unsigned h = A(g)[PGV];
  if (A(g)[POS] == 0x50) {
    NATPREPSW = 1;
    if (word_begins(g, "IN")) return Nt::LANGUAGE;
    if (word_is(g, "AMONG") || word_is(g, "AROUND")) return Nt::PEOPLE;
    if (word_is(g, "BY") && is_passive(h)) {
      WD = u8(h);
      NATHUMANSW = 1;
      return Nt::S20;
    }
    if (word_is(g, "OF") && pos_of(h) == 0x24 && A(h)[BPQ] == 0x29) {
      WD = u8(h);
      return Nt::S25_4;
    }
    return NATCOORDSW ? Nt::S28 : Nt::S14;
  }
  if (A(g)[POS] == 0x6C) {
    WalkLimit limit{"LEXNATNR B32 chain"};
    for (unsigned x = h; in_sentence(x) && limit.step(); x = A(x)[B32])
      if (word_begins(x, "LANG")) return Nt::LANGUAGE;
  }
  return Nt::S25_5;
}

// In MANY OF THE CHINESE the pronoun WD holds the place in the clause, so its number and its role
// are tested instead of CW's. A pronoun with plural only gives PEOPLE.
Nt S25_4() {
  NATPARTSW = 1;
  if (!both_numbers(WC)) return Nt::LANGUAGE;
  if (!both_numbers(WD)) return plur_possible(WD) ? Nt::PEOPLE : Nt::LANGUAGE;
  if (is_clsbj(WD)) return is_passive(WP) ? Nt::S4 : Nt::S6_2;
  unsigned g = A(WD)[B28];
  if (in_sentence(g)) {
    if (g == WP) {
      NATARGSW = 1;
      return Nt::S5;
    }
    return WD == byte_of(WP, SEMAGNT) ? Nt::PEOPLE : Nt::NONE;
  }
  return A(WD)[LINKGVR] ? Nt::S6_2 : Nt::S16;
}

Nt S25_5() { return NATRELTRYSW ? Nt::S10 : Nt::NONE; }

// Looks back from the predicate, no further than the clause start marked in B51, for a nationality
// word already decided, and takes over its reading. Without one a definite noun is PEOPLE.
Nt S26() {
  if (!NATDEFSW) return Nt::LANGUAGE;
  if (WC <= WP) return Nt::PEOPLE;
  unsigned src = 0;
  // The test w < WP ends the loop if the unsigned index wraps below zero.
  for (unsigned w = WP - 1u; w >= FW && w < WP; --w) {
    if (A(w)[B51] == B51_SSU) return Nt::PEOPLE;
    if (w != CW && (A(w)[B148] & B148_CAT) && nat(w)) {
      src = w;
      break;
    }
  }
  if (!src) return Nt::PEOPLE;
  AA& c = A(CW);
  // B104 and B44 are copied only if CW is open in number; the noun class is copied in either case.
  // COPIED bypasses outcome(), so nothing is handed on to conjuncts.
  if (both_numbers(CW)) {
    c[LXMNG] = A(src)[LXMNG];
    c[B44] |= A(src)[B44] & 0x03;
  }
  c[B11] = A(src)[B11];
  return Nt::COPIED;
}

Nt S27() {
  if (NATRELSUBJSW || NATRELOBJSW) return Nt::S27_2;
  return NATPARTSW ? Nt::S16 : Nt::S27_2;
}

// The plural bit is tested first, so PERSON needs a verb that allows the singular only. Otherwise
// one other predicate is tried, and NATRETRYSW sends the second failure to S20 instead of round
// again.
Nt S27_2() {
  uint8_t b2 = byte_of(WP, B2);
  if (b2 & 0x04) {
    if (NATRETRYSW) return Nt::S20;
    NATRETRYSW = 1;
    if (NATOWNPREDSW) {
      if (!NATRELSUBJSW) return Nt::S20;
      WP = byte_of(WA, SPRED);
      return Nt::S27;
    }
    if (NATHUMANSW || !is_clsbj(CW)) return Nt::S20;
    WP = A(CW)[SPRED];
    return Nt::S27;
  }
  return b2 & 0x20 ? Nt::PERSON : Nt::NONE;
}

// Judges a coordinated group first by CW's ending and class, then by each later conjunct,
// nationality word or not. The first telling conjunct decides; if none does, the modifiers are
// read.
Nt S28() {
  if (NATARGSW) {
    if (b133(WP) & B133_ABSOB) return Nt::LANGUAGE;
    if (b133(WP) & 0xC8) NATHUMANSW = 1;
  }
  WC = CW;
  uint8_t c = b11(CW);
  if (ends(CW, "H")) {
    if (!(c & B11_HU)) return Nt::LANGUAGE;
    if (!(c & B11_ABS)) return Nt::PEOPLE;
  } else if (!ends(CW, "ESE")) {
    if (!(c & B11_HU)) return Nt::LANGUAGE;
    if (plur_possible(CW)) return Nt::PEOPLE;
    if (!(c & B11_ABS)) return Nt::PERSON;
  }
  unsigned last_nat = 0;
  WalkLimit limit{"LEXNATNR coordinated nationality words"};
  for (unsigned k = A(CW)[B47]; in_sentence(k) && limit.step(); k = A(k)[B47]) {
    uint8_t kc = A(k)[B11];
    bool hu = kc & B11_HU, abs = kc & B11_ABS;
    if (nat(k)) last_nat = k;
    if (nat(k) && !ends(k, "H")) {
      if (!ends(k, "AN") && !hu) continue;
      if (sing_possible(k)) {
        if (abs) {
          if (!hu) return Nt::LANGUAGE;
          continue;
        }
        if (hu) return Nt::PERSON;
        continue;
      }
      return plur_possible(k) ? Nt::PEOPLE : Nt::NONE;
    }
    // Conjuncts that are no nationality words, and nationality words in -H, are judged by class
    // alone. A human one makes an -H word PEOPLE, but for an -ESE word it only sets NATHUMANSW and
    // the loop goes on.
    if (abs) {
      if (!hu) return Nt::LANGUAGE;
      continue;
    }
    if (!hu) continue;
    if (ends(CW, "H")) return Nt::PEOPLE;
    if (!ends(CW, "ESE")) return Nt::PERSON;
    NATHUMANSW = 1;
  }
  // S16 starts at the last nationality word, because walk_back can only move towards CW.
  if (last_nat) WC = u8(last_nat);
  return Nt::S16;
}

STEP_DISPATCH(Nt, NT_STEPS)

// A path that comes back round ends long before this.
const auto nt_proc =
    step_proc<Nt>("LEXNATNR", [](Nt l) { return l >= Nt::LANGUAGE; }, Nt::NONE, 300);

// Leaves exactly one of the two number bits set and the other bits of B44 untouched.
void set_number(AA& w, bool plural) {
  w[B44] = plural ? static_cast<uint8_t>((w[B44] & ~B44_SINGULAR) | B44_PLURAL)
                  : static_cast<uint8_t>((w[B44] & ~B44_PLURAL) | B44_SINGULAR);
}

// The choice for a coordinated nationality word d; backward tells the walk.
void hand_on(unsigned t, unsigned d, Nt choice, bool backward) {
  // Here own_number means that d takes t's number. Otherwise a d with one possible number keeps
  // that one, and a d open to both under PERSON becomes plural unless t and d both end in -ESE.
  // Backward the whole B44 is replaced; forward t's number bits are only added.
  AA& w = A(d);
  bool own_number = choice == Nt::LANGUAGE;
  if (choice == Nt::PERSON && both_numbers(d)) own_number = ends(t, "ESE") && ends(d, "ESE");
  if (choice == Nt::PEOPLE && both_numbers(d)) own_number = true;
  if (own_number) {
    if (backward)
      w[B44] = A(t)[B44];
    else
      w[B44] |= A(t)[B44] & 0x03;
  } else if (choice == Nt::PERSON && both_numbers(d)) {
    set_number(w, true);
  } else {
    set_number(w, plur_possible(d));
  }
  w[LXMNG] = A(t)[LXMNG];
  w[B11] = A(t)[B11];
}

// The deciding word t has to be written completely before the hand-on, since hand_on copies its
// B104, B11 and B44. A language is always singular; PERSON and PEOPLE gain the human class and
// lose the abstract one.
void outcome(Nt choice) {
  unsigned t = nat(WC) ? WC : CW;
  AA& w = A(t);
  if (choice == Nt::LANGUAGE) {
    w[LXMNG] = 1;
    w[B11] &= 0x6E;
    set_number(w, false);
  } else {
    (choice == Nt::PERSON ? NATPERSONSW : NATPEOPLESW) = 1;
    w[LXMNG] = choice == Nt::PERSON ? 2 : 3;
    w[B11] = static_cast<uint8_t>((w[B11] & ~(B11_MS | B11_ABS)) | B11_HU);
    set_number(w, choice == Nt::PEOPLE);
  }
  if (!NATCOORDSW) return;
  // S2 made sure that no nationality word stands before CW, so the backward walk is needed only
  // when a later word decided; it then reaches CW too.
  if (t != CW) {
    WalkLimit back{"LEXNATNR hand-on back"};
    for (unsigned d = w[B48]; in_sentence(d) && back.step(); d = A(d)[B48])
      if (nat(d)) hand_on(t, d, choice, true);
  }
  WalkLimit fwd{"LEXNATNR hand-on forward"};
  for (unsigned d = w[B47]; in_sentence(d) && fwd.step(); d = A(d)[B47])
    if (nat(d)) hand_on(t, d, choice, false);
}

}  // namespace

const char* lexnatnr_label(int label) { return label_name(static_cast<Nt>(label)); }

// WD must start at 0, because S17_2 takes any other value as a word named in this run.
int LEXNATNR() {
  lexnatnr_reset();
  WD = 0;
  Nt end = run_steps(nt_proc, Nt::S1);
  if (end == Nt::LANGUAGE || end == Nt::PERSON || end == Nt::PEOPLE) outcome(end);
  return 0;
}
