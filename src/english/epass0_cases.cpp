// Pass 0: the cases of the driver's dispatch. Those that start a clause at
// CW: an opener (with the inversion by a word beginning "SH", the relative
// after a preposition, the general opener and the reduced-clause test), a
// clause a verb takes as its complement, a question word, a parenthesis and
// a part between two POS 0xC0 words. And those at separators: the comma, the
// coordinator with the test of what follows it (CCOPEN), the unit end
// (ENDCL, CC21) and the sentence adverb. Each case decides the clause number
// CL, confirms clauses with pass0_clause_end, marks them with SUB26 and goes
// back to the loop at NEXT or NEXT2. The loop itself is in epass0.
#include <cstdint>

#include "english/epass0.h"
#include "english/epass0_int.h"
#include "globals.h"
#include "messages.h"

namespace pass0 {
namespace {

// Every word from p back to FW: true at the first that found accepts.
template <typename F>
bool any_before(uint8_t p, F found) {
  // The pointer is passed by value, so the scan moves only this copy and the caller's word pointer
  // stays where it was.
  return scan_back(p, found);
}

// ============================================================================
// Openers
// ============================================================================

Label OPENER() {
  if (word_begins(CW, "SH")) return Label::INV1;
  if (bpq(CW) == 0x5D) A(CW)[B34] |= 0x08;
  WA = pv(CW);
  // After a POS 0xC4 word the main clause has still to begin again. RC2_LOOK, RC6 and RC8 read
  // this switch when they weigh a reduced clause.
  if (pos(WA) == 0xC4) MAINSW = 0;
  return Label::MN15M;
}
// Also entered from RC8 with CW moved back to an outer opener. CL is read afresh from the opener's
// own POTCLO, so the number left by the inner opener does not carry over.
Label MN15M() {
  CL = A(CW)[POTCLO];
  dbg_printf("MN15M: CL set to %02x \n", CL);
  return bpq(CW) == 0x7C ? Label::REL1 : Label::GEN1;
}

// ---- inversion by a word beginning "SH" ----

Label INV1() { return bpq(EOS) == BPQ_QUESTION ? Label::NEXT : Label::INV2; }
// The start of the sentence is tested first and accepts the inversion at once. A boundary or AS
// before the word rejects it, and any other word before it leaves the decision to what follows
// (INV3).
Label INV2() {
  WA = pv(CW);
  if (pos_in(WA, {0x00, 0xE4})) return Label::INV4;
  if (is_boundary(WA) || word_is(WA, "AS")) return Label::NEXT;
  return Label::INV3;
}
// Judges the first word after CW that counts. A stretch between two commas, or a preposition with
// its nouns, is jumped and the word behind it is judged in the same way. The listed codes or the
// end of the sentence reject the inversion, and another word confirms it, as does running out of
// the walk limit.
Label INV3() {
  WA = nx(CW);
  for (WalkLimit limit{"PASS0 inversion"}; limit.step();) {
    if (WA >= EOS || bpq(WA) == 0x48 || pos_in(WA, {0x30, 0x34, 0x64, 0x68})) return Label::NEXT;
    if (pos(WA) == 0x60) {
      if (!scan_forward(WA, [](uint8_t p) { return pos(p) == 0x60; })) return Label::NEXT;
      WA = nx(WA);
      continue;
    }
    if (pos(WA) == 0x50) {
      if (!scan_forward(WA, is_noun)) return Label::INV4;
      WA = over(WA, {0x10});
      if (WA > EOS) return Label::INV4;
      continue;
    }
    return Label::INV4;
  }
  return Label::INV4;
}
// INVSW is on only while pass0_clause_end runs. Its result is not tested here: RC1 sends a word
// beginning "SH" straight to RC10, so the part is numbered from CLSTART whether or not a verb was
// found.
Label INV4() {
  WA = WD = CW;
  INVSW = 1;
  CLSTART = CW;
  CL = 0x10;
  A(CW)[B50] |= B50_QUEST;
  pass0_clause_end();
  INVSW = 0;
  return Label::RC1;
}

// ---- relative after a preposition ----

Label REL1() {
  WA = pv(CW);
  if (pos(WA) == 0x50) return Label::REL2;
  if (pos(WA) == 0x64 && !is_boundary(WA)) A(WA)[B140] = CL;
  WA = CW;
  return Label::REL8;
}
// Before a POS 0x24 or 0x28 word the preposition stays outside the clause, so WA goes back to CW
// and REL3 does not number it.
Label REL2() {
  if (pos_in(CW, {0x24, 0x28})) {
    WA = CW;
    return Label::REL8;
  }
  return Label::REL3;
}
Label REL3() {
  A(WA)[B140] = CL;  // the preposition joins the relative clause
  WB = over(nx(CW), {0x30});
  return Label::REL4;
}
// With a verb right after the relative, the phrase in front of the preposition may belong to the
// clause too. A comma or POS 0xD0 word up to six words back gives its start, otherwise the noun
// before the phrase does. For noun, POS 0x24 word, noun, preposition, relative: WD ends on the
// first noun, and REL7 numbers from the 0x24 word to CW.
Label REL4() {
  if (!is_verb(WB)) return Label::REL5;
  WD = WA;
  if (scan_back_n(WD, 6, [](uint8_t p) { return pos_in(p, {0x60, 0xD0}); })) return Label::REL7;
  WD = pv(WA);
  if (pos(WD) == 0x24) {
    WD = pv(WD);
  } else if (pos(WD) == 0xA0) {
    WD = back_over(pv(WD), {0x30});
  } else {
    WD = back_over(pv(WD), {0x20});
    if (pos(WD) != 0x3C) return Label::REL8;
    WD = pv(WD);
  }
  return is_noun(WD) ? Label::REL7 : Label::REL8;
}
Label REL5() {
  if (word_is(WA, "BY") || word_is(WA, "IN") || word_is(WA, "WITH")) return Label::REL8;
  uint8_t p = CW;
  if (scan_forward_n(p, 4, [](uint8_t q) { return (A(q)[B7] & B7_LINK) && (A(q)[B6] & B6_AINT); }) &&
      bpq(over(nx(p), {0x30})) == 0x38)
    return Label::REL6;
  // The scan stops at a comma, a POS 0xD0 word or a verb code, whichever is nearest. Only a
  // separator widens the clause, because a verb in between shows that the words before it belong
  // to another clause.
  WD = WA;
  if (scan_back_n(WD, 4, [](uint8_t q) { return in(bpq(q), {0x04, 0x48}) || pos_in(q, {0x08, 0x60, 0xD0}); }) &&
      pos_in(WD, {0x60, 0xD0}) && !(in(bpq(WD), {0x04, 0x48}) || pos(WD) == 0x08))
    return Label::REL7;
  return Label::REL6;
}
Label REL6() {
  if (!word_is(WA, "OF")) return Label::REL8;
  WD = WA;
  // With FOR at most three words before OF, the clause is taken to start at FOR, and the words
  // from there to CW get CL. Without it, only the preposition that REL3 numbered joins.
  if (scan_back_n(WD, 3, [](uint8_t q) { return word_is(q, "FOR"); })) {
    WA = WD;
    number_words(WA, CW, CL);
  }
  return Label::REL8;
}
Label REL7() {
  WA = nx(WD);
  number_words(WA, CW, CL);  // the noun phrase of the relative joins the clause
  return Label::REL8;
}
Label REL8() {
  pass0_clause_end();
  SUB26();
  return Label::NEXT;
}

// ---- general opener ----

Label GEN1() {
  WA = pv(CW);
  if (A(WA)[B131] & B131_ADVNN) return Label::GEN2;
  if ((word_is(CW, "AFTER") || word_is(CW, "BEFORE")) && (A(WA)[B132] & B132_TP) &&
      pos(pv(WA)) == 0xA0) {
    // The measure phrase before the opener: the number and the words before
    // it that qualify numbers.
    uint8_t p = pv(pv(WA));
    while (p >= FW && p != 0 && (A(p)[B131] & B131_ADVNUM)) p = pv(p);
    WA = nx(p);
    if (WA <= FW) MAINSW = 0;
    return Label::GEN2;
  }
  WA = CW;
  return Label::GEN2;
}
Label GEN2() {
  CLSTART = WA;
  return Label::GEN3;
}
// The inner opener is reached a second time once the outer one has run again. It was already
// judged a reduced clause, so it skips the tests and takes the surrounding number in SC2. Clearing
// REOPEN2SW makes this happen once.
Label GEN3() {
  if (REOPEN2SW && CW == REOPENWORD) {
    REOPEN2SW = 0;
    return Label::SC2;
  }
  return Label::GEN4;
}
Label GEN4() {
  pass0_clause_end();
  return CLFOUNDSW ? Label::RC1 : Label::GEN5;
}
// The scan met another opener before this one's verb, so this opener cannot be judged yet. Its
// place is kept in CWSAVE, and RC8 comes back to it if the inner opener proves to open a reduced
// clause.
Label GEN5() {
  if (NESTOPSW) {
    CWSAVE = CW;
    REOPENSW = 1;
  }
  return Label::GEN6;
}
Label GEN6() {
  if (pos(EOS) == 0xCC) return Label::SC2;
  WA = pv(WA);
  if (WA >= FW) mark(WA);  // the word before the unconfirmed clause start ends a unit
  return Label::NEXT;
}
// Gives the opener no clause of its own: the number of the word before WA is spread from WA to CW.
// When nothing stands before WA, CL becomes ML_START and no earlier word is renumbered.
Label SC2() {
  WA = pv(WA);
  if (WA < FW) {
    CL = ML_START;
    return Label::NEXT;
  }
  CL = A(WA)[B140];
  dbg_printf("SC2+2: CL set to WA,B140 CL=%02x WA=%02x \n", CL, WA);
  number_words(nx(WA), CW, CL);
  return Label::NEXT;
}

// ---- reduced-clause test: does a participle after the opener open a
// reduced clause? ----

Label RC1() {
  if (word_begins(CW, "SH")) return Label::RC10;
  if (reducible_kind(CW) || (A(CW)[POTCLO] == 3 && (word_is(CW, "WHERE") || word_is(CW, "WHEN"))))
    return Label::RC2;
  return Label::RC10;
}
Label RC2() {
  WB = nx(CW);
  return Label::RC2_LOOK;
}
// Looks for a participle or a verbless phrase after the opener. POS 0x30 words are passed by
// returning this same label with WB one word on, so the tests start again from the top.
Label RC2_LOOK() {
  if (pos_in(WB, {0x38, 0x4C, 0x20})) {
    WD = WB;
    return Label::RC3;
  }
  if (bpq(WB) == 0x4C) {
    WD = over(nx(WB), {0x30});
    return pos(WD) == 0x38 ? Label::RC3 : Label::RC10;
  }
  if (pos(WB) == 0x30) {
    // Tested before WB moves on, because SO, YES, NO or NOT directly before a comma stands for a
    // whole clause, as in IF SO followed by a comma.
    const uint8_t next = nx(WB);
    if (pos(next) == 0x60 && (word_is(WB, "SO") || word_is(WB, "YES") || word_is(WB, "NO") || word_is(WB, "NOT")))
      return Label::RC7;
    WB = next;
    return WB > EOS ? Label::RC10 : Label::RC2_LOOK;
  }
  // A short prepositional phrase closed by a comma or POS 0xD4 word is a whole reduced clause. RC8
  // is entered past RC7 because there is no participle to flag.
  if (pos(WB) == 0x50) {
    if (!scan_forward_n(WB, 3, is_noun)) return Label::RC10;
    WB = over(WB, {0x10});
    if (pos_in(WB, {0x60, 0xD4})) return Label::RC8;
    if (is_verb(WB)) {
      if (!MAINSW) return Label::RC8;
      // Tells one noun from two before the verb. In preposition, noun, verb the word two back is
      // the preposition and the clause is reduced; in preposition, noun, noun, verb it is a noun,
      // which can be the verb's subject, so the clause is full.
      if (!is_noun(pv(pv(WB)))) return Label::RC8;
      return Label::RC10;
    }
    return Label::RC10;
  }
  return Label::RC10;
}
// Decides by the word after the participle, with POS 0x30 words passed. WP is still the verb found
// by pass0_clause_end, so no scan that moves WP may be put between GEN4 and here.
Label RC3() {
  WD = over(nx(WD), {0x30});
  if (pos_in(WD, {0x60, 0xD4, 0xA8})) return Label::RC7;
  if (pos_in(WD, {0x3C, 0x28, 0x50, 0xA0, 0x2C, 0x24})) {
    if (!(A(WP)[B2] & 0x20) || bpq(WB) != 0x4C) return Label::RC7;
    if (pos(pv(WP)) == 0x60) return Label::RC7;
    return Label::RC4;
  }
  if (is_verb(WD)) {
    if (pos(WB) != 0x4C) return Label::RC7;
    if (CW <= FW || A(WA)[POTCLO] != 0) return Label::RC10;
    uint8_t p = CW;
    // Whichever comes first going back decides. A boundary, or neither, leaves the opener in the
    // surrounding clause (SC2); a verb on this side of the boundary makes it a full clause.
    if (!scan_back(p, [](uint8_t q) { return is_boundary(q) || is_verb(q); })) return Label::SC2;
    return is_boundary(p) ? Label::SC2 : Label::RC10;
  }
  if (pos_in(WD, {0x10, 0x20, 0x38, 0x4C})) return Label::RC4;
  return Label::RC10;
}
// Looks between the participle and the verb for a subject of that verb. A noun phrase beginning
// right after a noun, or a POS 0x70 word, is taken as one, so the verb belongs to the main clause
// and the opener's clause is reduced. The first listed word met decides.
Label RC4() {
  if (WP <= WD) return Label::SC2;
  for (WD = nx(WD); WD <= WP; WD = nx(WD)) {
    if (pos_in(WD, {0x3C, 0x28, 0x24})) return is_noun(pv(WD)) ? Label::RC7 : Label::RC5;
    if (pos(WD) == 0x70) return Label::RC7;
  }
  return Label::RC5;
}
Label RC5() {
  if (bpq(WB) != 0x4C || pos_in(nx(WB), {0x3C, 0x28, 0x50, 0xA0, 0x2C, 0x24}) ||
      !(A(WB)[B134] & B134_PASTAV))
    return Label::RC6;
  return Label::RC7;
}
// WB is kept over the call because RC7 flags the word at WB. A further verb after WP means that WP
// can be the opener's own verb, so the clause is full.
Label RC6() {
  const uint8_t kept = WB;
  NEXTVBCALLSW = 1;
  pass0_next_verb();  // from WP, the clause's verb
  if (NEXTVBSW) return Label::RC10;
  if (MAINSW && !pos_in(pv(CW), {0x5C, 0x7C})) return Label::RC10;
  WB = kept;
  return Label::RC7;
}
Label RC7() {
  if (A(WB)[B135] != 0) return Label::RC10;  // a set phrase
  A(WB)[B12] |= B12_CPART;  // the participle opens a reduced clause
  return Label::RC8;
}
// Example: the opener at word 3 meets the one at word 7 first, so CWSAVE is 3. When word 7 proves
// reduced, REOPENWORD and REOPENLAST become 7 and the case starts again at word 3; at word 7 GEN3
// then goes to SC2. Without REOPENLAST the pair could send each other round without end.
Label RC8() {
  // The outer opener runs again, once for each inner opener: CW moves back,
  // so an inner opener at or before the last one that did it does not.
  if (REOPENSW && CWSAVE < CW && CW > REOPENLAST) {
    A(CW)[B12] |= B12_CPART;
    REOPENWORD = REOPENLAST = CW;
    CW = CWSAVE;
    REOPENSW = 0;
    REOPEN2SW = 1;
    return Label::MN15M;
  }
  if (CW <= FW) {
    MAINSW = 1;
    return Label::SC2;
  }
  if (MAINSW) return Label::SC2;
  return Label::RC9;
}
// A reduced clause right after a boundary, with the main clause not yet begun, counts as the
// beginning of that main clause and so takes ML and not a subordinate number.
Label RC9() {
  WA = pv(CW);
  if (!is_boundary(WA)) return Label::SC2;
  MAINSW = 1;
  CL = ML;
  dbg_printf("SC4Z+4: CL set to ML CL=%02x \n", CL);
  return Label::NEXT;
}
// The full clause. SUB26 has to run first because the link byte B141 is read afterwards: a
// coordinator before the opener takes CL only if it carries no link. With another word before the
// opener, the stretch from CLSTART is numbered.
Label RC10() {
  SUB26();
  WA = pv(CW);
  if (pos(WA) == 0x64) {
    if (A(WA)[B141] == 0) A(WA)[B140] = CL;
    return Label::NEXT;
  }
  number_words(CLSTART, CW, CL);
  return Label::NEXT;
}

// ---- complement clause ----

Label COMPLEMENT() {
  WB = CW;
  return Label::CP1_TEST;
}
// Asks whether WB belongs to a verb that can take a clause. WB starts at CW, and CP2A may send it
// further back, so the walk always moves toward FW and ends there.
Label CP1_TEST() {
  if (WB < FW) return Label::NEXT;
  const uint8_t q = bpq(WB);
  if (q == 0x04) return Label::CP3;
  if (in(q, {0x20, 0x23}) && pos_in(pv(WB), {0x40, 0x44})) return Label::CP3;
  WD = pv(WB);
  if (q == 0x48) return Label::CP2A;
  if (q == 0x38) return Label::CP2C;
  if (q == 0x4C) {
    pass0_verb_before();
    if (!VBFOUNDSW) return Label::NEXT;
    // Taken again because pass0_verb_before leaves the verb it found in WD.
    WD = pv(WB);
    if (is_noun(WD)) return Label::CP3;
    if (pos(WD) == 0xA0) return is_noun(pv(WD)) ? Label::CP3 : Label::NEXT;
    return Label::CP2C;
  }
  return Label::NEXT;
}
// Steps back from a verb form to what governs it. Over a POS 0xA8 word the question passes to the
// word before, so in a chain the earlier verb is judged; a POS 0x08 word settles it unless AS
// stands before that.
Label CP2A() {
  if (WD < FW) return Label::NEXT;
  WB = pv(WD);
  if (pos(WD) == 0xA8) {
    if (pos_in(WB, {0x10, 0x24, 0x74, 0x78, 0x20, 0x30})) {
      pass0_verb_before();
      return VBFOUNDSW ? Label::CP3 : Label::NEXT;
    }
    return Label::CP1_TEST;
  }
  if (pos(WD) == 0x08) return word_is(WB, "AS") ? Label::NEXT : Label::CP3;
  if (pos(WD) == 0x30) {
    WD = pv(WD);
    return Label::CP2A;
  }
  return Label::NEXT;
}
Label CP2C() {
  if (WD < FW) return Label::NEXT;
  if (bpq(WD) == 0x04) return Label::CP3;
  if (bpq(WD) == 0x48) {
    WD = pv(WD);
    return Label::CP2A;
  }
  if (pos(WD) == 0x88) return Label::CP3;
  if (pos(WD) == 0x30) {
    WD = pv(WD);
    return Label::CP2C;
  }
  if (pos(WD) == 0x60 && bpq(WB) == 0x4C && A(WB)[B135] == 0) return Label::CP3;
  return Label::NEXT;
}
// WD only checks how the complement would begin; the scan itself runs from CW. THERE is not passed
// like other POS 0x30 words, since it can stand in the subject's place.
Label CP3() {
  for (WD = nx(CW); WD <= EOS; WD = nx(WD)) {
    if (pos_in(WD, {0x60, 0x08, 0x5C, 0xA8, 0x64, 0xF4, 0x50}) || bpq(WD) == 0x04) return Label::NEXT;
    if (pos(WD) == 0x30 && !word_is(WD, "THERE")) continue;
    pass0_clause_end();  // from CW
    return CLFOUNDSW ? Label::CP4 : Label::NEXT;
  }
  return Label::NEXT;
}
// CW gets its number here because CP5 changes CL and leaves by NEXT2, which does not store it. A
// POS 0x74 or 0x78 word after a has_goadj verb stays in the outer clause, and CW moves onto it so
// that the boundary falls behind it.
Label CP4() {
  A(CW)[B140] = CL;
  if (has_goadj(CW) && pos_in(nx(CW), {0x74, 0x78})) {
    CW = nx(CW);
    A(CW)[B140] = CL;
  }
  return Label::CP5;
}
// The number 2 marks a complement clause. CCOPEN5 looks for it on the word before a separator when
// it withdraws such a boundary.
Label CP5() {
  CL = 2;
  if (A(CW)[B99] == 0) mark(CW);
  WB = nx(CW);
  word_zero()[OBJ] = WB;  // the complement clause's first word
  A(WB)[B34] |= 0x08;
  return Label::NEXT2;
}

// ---- question word ----

Label QUESTION() {
  if (bpq(EOS) != BPQ_QUESTION) return pos(nx(CW)) == 0xA8 ? Label::NEXT : Label::OPENER;
  return Label::Q2;
}
// Goes back over words that may stand before a question word, such as the preposition in AT WHICH
// HOUR. If that reaches the sentence start or a separator, the word opens no subordinate clause.
Label Q2() {
  WD = back_over(pv(CW), {0x30, 0x34, 0x50});
  if (pos_in(WD, {0x00, 0xE4, 0xC4, 0xC0, 0x60, 0x64, 0x68}) || in(bpq(WD), {0x1F, 0xCA}))
    return Label::NEXT;  // the question word opens the question itself
  return Label::OPENER;
}

// ---- parenthesis ----

Label PARENTHESIS() {
  WB = nx(CW);
  if (A(WB)[POTCLO] != 0 && (pos_in(WB, {0x7C, 0x5C, 0x80}) || word_begins(WB, "SH"))) PARENSW = 1;
  return Label::PAREN2;
}
Label PAREN2() {
  // The closing parenthesis, over one parenthesis inside; the end record
  // when there is none.
  WC = CW;
  // Each scan goes on from WC. In ( A ( B ) C ) the second opening sets NESTPARENSW, the first
  // closing clears it, and the second closing ends the loop.
  for (;;) {
    if (!scan_forward(WC, [](uint8_t p) { return pos_in(p, {0xD0, 0xD4}); })) {
      WC = EOS;
      break;
    }
    if (pos(WC) == 0xD0) {
      NESTPARENSW = 1;
      continue;
    }
    if (!NESTPARENSW) break;
    NESTPARENSW = 0;
  }
  return Label::PAREN3;
}
Label PAREN3() {
  CL = 0xD0;
  return Label::PAREN4;
}
// Shared with PC3, which arrives with CL 0xC0 and WC on the second POS 0xC0 word. A part that runs
// to the end of the sentence has no outer clause to resume, so only the word before it is marked.
Label PAREN4() {
  if (is_boundary(WC) || nx(WC) >= EOS) {
    if (pv(CW) >= FW) mark(pv(CW));
    return Label::NEXT;
  }
  return Label::PAREN5;
}
Label PAREN5() {
  mark(WC);
  WB = nx(WC);
  if (pos(WB) == 0x5C || bpq(WB) == 0x7C) return Label::PAREN6;
  if (pos(WB) == 0xD0) {
    PARENSW = 1;
    return Label::PAREN6;
  }
  if (pos(WB) == 0x50) {
    if (bpq(nx(WB)) != 0x7C) return Label::MN7Y;
    WB = nx(WB);
    return Label::PAREN6;
  }
  if (pos_in(WB, {0x64, 0x68})) {
    ENTERSW = 1;
    WA = CW;
    SUB26();
    return Label::NEXT;
  }
  return Label::MN7Y;
}
// An opener follows the closing parenthesis, so the clause is tested across it. pass0_clause_end
// writes WC, hence the copy in PARENWC; if no verb is found, the closing word is restored and the
// part is linked as a plain insertion.
Label PAREN6() {
  ENTERSW = 1;
  WA = CW;
  WD = WB;
  PARENWC = WC;
  pass0_clause_end();
  if (CLFOUNDSW) {
    SUB26();
    return Label::NEXT;
  }
  WC = PARENWC;
  PARENSW = 0;
  return Label::MN7Y;
}
// A part at the sentence start has nothing before it to link to. After a boundary only SSUSW is
// set; otherwise the part from WA to WC is linked into the clause around it.
Label MN7Y() {
  if (CW <= FW) return Label::NEXT;
  if (is_boundary(pv(CW))) {
    SSUSW = 1;
    dbg_printf("SSUSW on at MN7Y. Go to NEXT CW=%02x \n", CW);
    return Label::NEXT;
  }
  WA = CW;
  pass0_link_part();
  return Label::NEXT;
}

// ---- paired POS 0xC0 words ----

bool is_c0(uint8_t p) { return pos(p) == 0xC0; }

Label PAIRED_C0() {
  WB = nx(CW);
  if (pos_in(WB, {0x7C, 0x80})) {
    DASHSW = 1;
    return Label::NEXT;
  }
  return Label::PC2;
}
Label PC2() {
  if (pos(WB) != 0x5C) return Label::PC3;
  uint8_t p = CW;
  if (scan_forward(p, is_c0)) {
    DASHSW = 1;
    return Label::NEXT;
  }
  return Label::CCOPEN;
}
// With a partner later in the sentence, the two words enclose a part that is handled like a
// parenthesis. A single one is handled as a coordinator.
Label PC3() {
  WC = CW;
  if (scan_forward(WC, is_c0)) {
    CL = 0xC0;
    return Label::PAREN4;
  }
  return Label::COORDINATOR;
}

// ============================================================================
// Commas, coordinators and unit ends
// ============================================================================

// ---- comma ----

Label COMMA() {
  WD = nx(CW);
  if (is_boundary(WD)) return Label::NEXT;
  // WC keeps the word after the comma while WD moves on; CM2, CM11 and CM12 still need it.
  WC = WD;
  return Label::CM2;
}
Label CM2() {
  if (!(word_is(WD, "THANK") || pos_in(WD, {0x40, 0x54, 0x08}))) return Label::CM3;
  WD = over(nx(WD), {0x30});
  if (pos_in(WD, {0x70, 0x78})) {
    if (bpq(nx(WD)) == BPQ_QUESTION || word_is(WC, "THANK")) return Label::ENDCL;
    return Label::NEXT;
  }
  return Label::NEXT;
}
Label CM3() { return A(WD)[POTCLO] != 0 ? Label::NEXT : Label::CM4; }
Label CM4() {
  WA = CW;
  if (scan_back_n(WA, 6, [](uint8_t p) { return pos(p) == 0x60; })) {
    // If only POS 0x30 words stand between the two commas, WA reaches CW, and this comma too is
    // taken as the end of an insertion.
    WA = over(nx(WA), {0x30});
    if (WA >= CW || pos(WA) == 0x50) return Label::NEXT;  // an inserted prepositional phrase ends
  }
  return Label::CM5;
}
// SAYSW is cleared here and not in CM6, because CM7 and CM14 go back to CM6 and what was found so
// far has to last.
Label CM5() {
  WA = pv(CW);
  SAYSW = 0;
  return Label::CM6;
}
// Step 6's scan: WD goes on after the word it is on.
Label CM6() {
  for (WD = nx(WD); WD <= EOS; WD = nx(WD)) {
    if (bpq(WD) == 0x7C || pos(WD) == 0x5C) return Label::CM8;
    if (pos(WD) == 0x60) return Label::CM12;
    if (has_nco(WD)) return Label::CM7;
    if (is_boundary(WD)) return Label::CM8;
  }
  return Label::CM8;
}
Label CM7() {
  if (!oralex(WD)) return Label::CM6;
  if (bpq(WD) == 0x04) {
    SAYSW = 1;
    return Label::CM6;
  }
  WB = WD;
  // The search goes back no further than the comma, so only a verb of the part after it counts,
  // and only with a POS 0x70 word directly before it.
  if (scan_back(WB, is_verb, CW) && pos(pv(WB)) == 0x70) SAYSW = 1;
  return Label::CM6;
}
Label CM8() {
  for (WD = nx(nx(CW)); WD <= EOS; WD = nx(WD)) {
    if (bpq(WD) == 0x7C || pos(WD) == 0x5C) return Label::NEXT;
    if (bpq(WD) == 0x04) return Label::CM9;
    if (pos(WD) == 0x08) return Label::CM10;
  }
  return Label::NEXT;
}
// Catches a short clause that closes the sentence, as in a comma followed by YOU KNOW and the
// final stop. The verb must be able to take a clause and stand directly before the end mark.
Label CM9() {
  if (!has_nco(WD) || pos(nx(WD)) != 0xCC) return Label::CM10;
  if (oralex(WD)) return pos(nx(CW)) == 0x50 ? Label::CM11 : Label::CM15;
  if (word_is(WD, "KNOW") || word_is(WD, "SEE")) return word_is(pv(WD), "YOU") ? Label::CM15 : Label::NEXT;
  return Label::CM11;
}
Label CM10() {
  uint8_t p = WD;
  if (scan_forward(p, [](uint8_t q) { return pos(q) == 0x64; })) return Label::COORDINATOR;
  return Label::CM11;
}
// Looks at the words before the comma instead. After a verb of saying, as in HE SAID, the comma
// ends the unit only when WC is a quotation mark; KNOW counts only after YOU.
Label CM11() {
  WD = pv(CW);
  if (pos(WD) == 0x78) return pv(WD) == FW && word_is(pv(WD), "THANK") ? Label::ENDCL : Label::NEXT;
  if (SAYSW) return Label::CM15;
  uint8_t p = CW;
  if (!scan_back(p, has_nco)) return Label::NEXT;
  if (oralex(p)) return pos(WC) == 0xC8 ? Label::ENDCL : Label::NEXT;
  if (word_is(p, "KNOW")) return word_is(pv(p), "YOU") ? Label::CM15 : Label::NEXT;
  return Label::NEXT;
}
// A second comma at WD.
Label CM12() {
  WD = nx(WD);
  if (pos_in(WD, {0x64, 0x68})) return Label::COORDINATOR;
  if (!SAYSW) return Label::CM14;
  if (pos(WD) == 0xC8) {  // a quotation mark after the second comma
    if ((pos(WA) == 0xC8 || pos(WC) == 0xC8) && pos(FW) == 0xC8) {
      // WA becomes the start of the reporting clause: the comma if the quotation closed before it,
      // or the word after the mark if it closed behind the comma.
      WA = pos(WA) == 0xC8 ? CW : nx(WC);
      return Label::CM13;
    }
    if (pos(pv(EOS)) == 0xC8) {
      mark(pv(WD));
      return Label::NEXT;
    }
    return Label::CM14;
  }
  if (pos(FW) != 0xC8) {
    WA = CW;
    return Label::CM13;
  }
  if (pos(WC) == 0xC8) {  // the quotation closes right after the first comma
    mark(WC);
    return Label::CC21_B40;
  }
  if (pos(WA) == 0xC8) return Label::ENDCL;
  WA = CW;
  return Label::CM13;
}
// A reporting clause between two commas.
Label CM13() {
  WC = pv(WD);  // the second comma
  if (pos(WD) == 0xC8) WD = nx(WD);
  if (pos_in(WD, {0x64, 0x68})) return Label::COORDINATOR;
  if (pos(WD) == 0x5C || bpq(WD) == 0x7C)
    mark(WA);
  else
    pass0_link_part();
  mark(WC);
  return Label::CC21_B40;
}
Label CM14() {
  const uint8_t kept = WD;
  for (WD = nx(WD); WD <= EOS; WD = nx(WD)) {
    if (bpq(WD) == 0x7C || pos(WD) == 0x5C) return Label::NEXT;
    if (bpq(WD) != 0x04) continue;
    WA = pv(WD);
    if (pos(WA) != 0x60) {
      // WD returns to the word after the second comma, so CM6 goes on from there to look for yet
      // another comma and does not repeat the stretch already searched.
      WD = kept;
      return Label::CM6;
    }
    if (!has_nco(WD) || pos(nx(WD)) != 0xCC) return Label::NEXT;
    return Label::CM15;
  }
  return Label::NEXT;
}
Label CM15() {
  pass0_verb_before();
  return VBFOUNDSW ? Label::ENDCL : Label::NEXT;
}

// ---- coordinator ----

Label COORDINATOR() {
  WA = pv(CW);
  return bpq(WA) == 0xCD ? Label::NEXT : Label::CD2;
}
Label CD2() {
  WB = nx(CW);
  return Label::CD2_LOOK;
}
// The verb of the coordinated part, from WB on.
Label CD2_LOOK() {
  for (WalkLimit limit{"PASS0 coordinator"}; limit.step();) {
    if (WB > EOS) return Label::CD6;
    if (is_verb(WB)) return Label::CD3;
    if (pos_in(WB, {0x30, 0x34})) {
      if (word_is(WB, "THERE")) return Label::CD6;
      WB = nx(WB);
      if (pos(WB) != 0x54) continue;
      // HAVE: a participle after HAVE BEEN makes the part no clause.
      WP = WB;
      if (scan_forward(WP, [](uint8_t p) { return pos_in(p, {0x54, 0x88}); }) && pos(WP) == 0x88 &&
          pos(over(nx(WP), {0x30})) == 0x38)
        return Label::CD6;
      if (is_verb(WB)) return Label::CD3;
      return Label::CD6;
    }
    if (pos(WB) == 0x60) {
      uint8_t p = WB;
      if (!scan_forward(p, [](uint8_t q) { return pos(q) == 0x60; })) return Label::CD6;
      WB = nx(p);
      continue;
    }
    if (pos(WB) == 0x50) {
      WP = WB;
      if (scan_forward(WP, [](uint8_t p) { return is_verb(p) || pos(p) == 0x60; }) && pos(WP) == 0x60 &&
          is_verb(nx(WP))) {
        // A verb directly after the comma that closes the prepositional phrase is the verb of this
        // part, so WB moves onto it and the comma is flagged in B40.
        WB = nx(WP);
        A(WP)[B40] |= B40_COMMA_DONE;
        return Label::CD3;
      }
      WB = nx(nx(WB));
      continue;
    }
    return Label::CD6;
  }
  return Label::CD6;
}
// The coordinator is followed by a verb without a subject of its own. The separator now decides:
// most go to the question test in CD5, while a POS 0xC4 word ends the unit only if a verb stands
// before it.
Label CD3() {
  if (pos(CW) == 0x6C) return pos_in(WB, {0x08, 0x40, 0x54}) ? Label::CC3F : Label::CC9M;
  if (word_is(CW, "NOR")) {
    if (pos(WB) == 0x40) return Label::CD6;
    if (pos_in(WB, {0x08, 0x54})) return pos(WA) == 0x60 ? Label::CD6 : Label::CD5;
    return Label::CD5;
  }
  if (word_is(CW, "SO") || (bpq(CW) == 0x66 && pos(WA) == 0x60)) return Label::CD4;
  if (bpq(CW) == 0x66) return Label::CD5;
  if (pos(CW) == 0xC0) return Label::CCOPEN;
  if (pos(CW) == 0xC4) {
    pass0_verb_before();
    return VBFOUNDSW ? Label::ENDCL : Label::NEXT;
  }
  return Label::CD5;
}
Label CD4() {
  if (pos(WB) != 0x04 || A(WB)[B3] == 0x40 || !(A(WB)[B2] & 0x04)) return Label::CD5;
  if (bpq(CW) != 0x66) return Label::CD6;
  pass0_verb_before();
  if (!VBFOUNDSW) return Label::CD6;
  return pos(WD) == 0x04 ? Label::CD5 : Label::CD6;
}
// The question test.
Label CD5() {
  if (bpq(EOS) != BPQ_QUESTION) return Label::CC9M;
  const uint8_t question_verb = word_zero()[B49];
  // The question verb still lies ahead of this part, so the coordinator joins words in front of it
  // and no new clause starts.
  if (question_verb != 0 && question_verb > WB) return Label::CC9M;
  // The question verb of a later question clause, WB itself included: a
  // question adverb and BE mark BE (... AND WHERE IS THE CAT?).
  uint8_t p = pv(WB);
  if (scan_forward(p, [](uint8_t q) { return (A(q)[B50] & B50_QUEST) != 0; })) return Label::CD6;
  if (!pos_in(CW, {0x64, 0x68})) return Label::CC9M;
  pass0_verb_before();
  if (!VBFOUNDSW) return Label::CC9M;
  if (!pos_in(WB, {0x08, 0x40, 0x54})) return Label::CC9M;
  // The scan moves WB to whichever comes first. In AND DO YOU it stops at YOU, a subject behind
  // its verb, so a new question begins; a POS 0x04 word first means that the verbs share a
  // subject.
  if (scan_forward_n(WB, 3, [](uint8_t q) { return pos_in(q, {0x04, 0x70}) || word_is(q, "YOU"); }))
    return pos(WB) == 0x04 ? Label::CC9M : Label::CC13M;
  return Label::CC9M;
}
// The coordinated-clause test.
Label CD6() {
  if (!is_boundary(WA)) return Label::CD6B;
  if (PENDSW) {
    if (!VBBEFORESW) return Label::NEXT;
    VBBEFORESW = 0;
    return Label::CCOPEN;
  }
  if (VBBEFORESW) {
    VBBEFORESW = 0;
    return Label::CCOPEN;
  }
  return Label::CD6B;
}
Label CD6B() {
  if (pos(CW) == 0xC0) return Label::CCOPEN;
  pass0_verb_before();
  if (VBFOUNDSW) return Label::CCOPEN;
  if (pos(CW) == 0xC4) return Label::ENDCL;
  return Label::CD6C;
}
Label CD6C() {
  if (!is_boundary(WA)) return Label::CD6D;
  if (pos_in(WA, {0xC0, 0xC4})) A(CW)[B40] |= B40_UNIT_SEPARATOR;
  return Label::NEXT;
}
Label CD6D() {
  if (pos(WA) != 0x60 || CL < 0x14) return Label::NEXT;
  pass0_clause_end();  // from CW
  return CLFOUNDSW ? Label::CD6E : Label::NEXT;
}
// Example: comma 5, coordinator 6, verb 8, comma 11. No comma lies between 6 and 8, and 11 is
// within six words of the verb. If a clause is also found from 11, words 5 to 11 are linked as an
// inserted part. CW is moved to 11 only for that scan and must be put back before linking.
Label CD6E() {
  uint8_t p = CW;
  if (scan_forward(p, [](uint8_t q) { return q >= WP || pos(q) == 0x60; }) && p < WP) return Label::NEXT;
  WC = WP;
  if (!scan_forward_n(WC, 6, [](uint8_t q) { return pos(q) == 0x60; })) return Label::NEXT;
  const uint8_t coordinator = CW;
  CW = WC;
  pass0_clause_end();
  CW = coordinator;
  if (!CLFOUNDSW) return Label::NEXT;
  pass0_link_part();  // from the comma before the coordinator to WC
  mark(WC);
  A(WC)[B40] |= B40_UNIT_SEPARATOR;
  return Label::CC21_B40;
}

Label CC3F() {
  WA = CW;
  pass0_clause_end();
  SUB26();
  CL = A(CW)[POTCLO];
  dbg_printf("CC3F+several: CL set to B136 CL=%02x CW=%02x \n", CL, CW);
  return Label::NEXT;
}

// ---- CCOPEN: does an opener follow the separator? ----

Label CCOPEN() {
  for (WB = nx(CW); WB <= EOS; WB = nx(WB)) {
    if (pos_in(WB, {0x6C, 0x50})) continue;
    if (pos(WB) == 0x30) {
      if (pos(WA) == 0x30) return Label::CCOPEN4;
      continue;
    }
    break;
  }
  if (bpq(WB) == 0x7C) return Label::CCOPEN2;
  if (pos(WB) == 0x5C) return Label::CCOPEN3;
  return Label::CCOPEN4;
}
Label CCOPEN2() {
  if (pos(CW) == 0x6C) return Label::CCOPEN5;
  if (bpq(WB) == 0x7C || A(WA)[B140] < 0x14) return Label::CCOPEN7;
  return Label::CCOPEN4;
}
// The same question as RC2_LOOK, asked of an opener after the separator. OPENERKEEP holds it
// because WB goes on to look for the participle; if one is confirmed, CCOPEN3A flags the opener as
// reduced and the test goes on as if none were there.
Label CCOPEN3() {
  if (!reducible_kind(WB)) return Label::CCOPEN2;
  OPENERKEEP = WB;
  for (WB = nx(WB); WB <= EOS; WB = nx(WB)) {
    if (pos_in(WB, {0x38, 0x4C, 0x20})) return Label::CCOPEN3A;
    if (pos(WB) == 0x30) continue;
    if (pos(WB) == 0x60 && pos(WA) == 0x60) {
      if (pos_in(pv(WA), {0x6C, 0x5C})) continue;
      return Label::CCOPEN3A;
    }
    return Label::CCOPEN2;
  }
  return Label::CCOPEN2;
}
Label CCOPEN3A() {
  WB = nx(WB);
  if (WB >= EOS) return Label::CCOPEN5;
  if (!pos_in(WB, {0x60, 0x3C, 0x28, 0x50, 0xD4, 0xA8})) return Label::CCOPEN2;
  A(OPENERKEEP)[B12] |= B12_CPART;
  return Label::CCOPEN4;
}
Label CCOPEN4() {
  pass0_clause_end();
  if (!CLFOUNDSW) return Label::CCOPEN5;
  WB = nx(CW);
  if (pos_in(CW, {0xC0, 0xC4})) {
    if (PENDSW && CW >= PENDEND) return Label::CCOPEN9;
    if (is_verb(WB)) {
      pass0_verb_before();
      return VBFOUNDSW ? Label::ENDCL : Label::NEXT;
    }
    return Label::ENDCL;
  }
  if (pos(WB) == 0x5C) {
    // WP and WB change places through WD: the subject test looks for the subject of the verb in
    // WB, with the opener in WP as the other end.
    WD = WP;
    WP = WB;
    WB = WD;
    pass0_subject_test();
    return SUBJSW ? Label::CCOPEN7 : Label::CCOPEN5;
  }
  if (!CLVBSW) return Label::CCOPEN7;
  WD = pv(CLVERB);
  if (pos_in(WD, {0x00, 0xE4})) return Label::CCOPEN6;
  WC = pos(WA) == 0x60 ? pv(WA) : WA;
  if (A(WB)[LMOD] != 0) WB = A(WB)[LMOD];
  // Compares the word after the separator with the one before it. Overlapping categories mean that
  // the two are joined as members of one clause, so no new clause opens.
  return Cat_overlap(WB, WC, 0, 0) == 0 ? Label::CCOPEN7 : Label::CCOPEN6;
}
Label CCOPEN5() {
  if (!is_boundary(WA)) return Label::NEXT;
  if (PENDSW || A(WA)[B140] != 2) return Label::CC9M;
  A(WA)[B51] = 0;  // the complement clause's boundary is withdrawn
  return Label::NEXT;
}
Label CCOPEN6() { return is_boundary(WA) ? Label::CC9M : Label::NEXT; }
Label CCOPEN7() {
  if (pos_in(CW, {0xC4, 0x60, 0xC0})) return Label::ENDCL;
  if (pos(WA) == 0x60) {
    A(WA)[B40] |= B40_UNIT_SEPARATOR;
    if (!is_boundary(WA)) return Label::CC13M;
    if (!PENDSW) return Label::CCOPEN10;
    return Label::CCOPEN7A;
  }
  if (!PENDSW || CW < PENDEND || pos(PENDSTART) == 0x60 || CL != 1) return Label::CC13M;
  return Label::CCOPEN7A;
}
Label CCOPEN7A() {
  if (A(nx(CW))[POTCLO] != 0) return Label::CC13M;
  WD = over(nx(nx(PENDSTART)), {0x30});
  if (is_verb(WD)) return Label::CCOPEN9;
  if (!is_boundary(WA)) return Label::CC13M;
  return Label::CCOPEN8;
}
// Agreement of the two verbs.
Label CCOPEN8() {
  const uint8_t cw = CW;
  CW = PENDSTART;
  pass0_verb_before();
  CW = cw;
  if (!VBFOUNDSW || A(WD)[B2] == A(WP)[B2]) return Label::CCOPEN9;
  CW = WA;
  pass0_verb_before();
  CW = cw;
  if (!VBFOUNDSW) return Label::CCOPEN9;
  if (A(WD)[B2] == A(WP)[B2]) return Label::CC13M;
  if (pos(WA) == 0x60 || A(WD)[B3] != A(WP)[B3]) return Label::CCOPEN9;
  return Label::CC13M;
}
// A pending part that has been passed is closed here by a boundary at its own start, and what
// follows the separator becomes a new main unit.
Label CCOPEN9() {
  if (PENDSW && CW >= PENDEND) {
    PENDSW = 0;
    WA = PENDSTART;
    if (pos(WA) == 0x60) A(WA)[B40] |= B40_UNIT_SEPARATOR;
    mark(WA);
    return Label::CC21_B40;
  }
  return Label::CCOPEN10;
}
Label CCOPEN10() {
  WB = nx(CW);
  if (bpq(WB) == 0x7C || (pos(WB) == 0x5C && A(WA)[B140] == A(WB)[POTCLO])) return Label::CCOPEN11;
  return Label::CC21_B40;
}
// With CL below 0x14 the clause number goes on over the separator, which is only flagged; from
// 0x14 up a new main unit begins.
Label CCOPEN11() {
  if (CL >= 0x14) return Label::CC21_B40;
  A(CW)[B40] |= B40_UNIT_SEPARATOR;
  if (PENDSW && CW >= PENDEND) {
    PENDSW = 0;
    mark(PENDSTART);
  }
  return Label::NEXT;
}

// ---- CC9M: the coordinated part stays in the clause; a pending part is
// linked now ----

Label CC9M() {
  WB = nx(CW);
  if (pos(WB) == 0x60) COMMACOORDSW = 1;
  if (!PENDSW || CW < PENDEND) return Label::NEXT;
  PENDSW = 0;
  WA = PENDSTART;
  WC = PENDEND;
  // The part starts behind PENDSTART unless that word is itself an opening separator, which
  // belongs to the part.
  if (!pos_in(WA, {0x60, 0xC0, 0xD0})) WA = nx(WA);
  if (CL == 1) A(WA)[B140] = CL;
  pass0_link_part();
  EMBSW = 0;
  // Read only after the link call, so that CL is the number the word after the separator has then
  // and not that of the part just closed.
  CL = A(WB)[B140];
  dbg_printf("CC9M+2: CL set to WB,B140 CL = %02x, WB=%02x \n", CL, WB);
  EL = ML;
  const uint8_t before = pv(CW);
  if (pos(before) == 0x60 && A(before)[B140] == 0xD0) A(before)[B140] = CL;
  return Label::NEXT;
}

// Puts the boundary on the word before the separator, so the separator goes with the clause that
// follows. ENDCL marks the separator itself instead.
Label CC13M() {
  mark(WA);
  if (pos(CW) == 0x6C) {
    CL = A(CW)[POTCLO];
    dbg_printf("CC13M+2: CL set to CW,B136 CL=%02x WA=%02x \n", CL, WA);
    return Label::NEXT;
  }
  return Label::CCOPEN11;
}

// ---- unit ends ----

Label ENDCL() {
  if (nx(CW) >= EOS) return Label::NEXT2;  // CW keeps the number it has
  if (!is_boundary(WA)) mark(CW);
  return Label::CC21_B40;
}
Label CC21_B40() {
  A(CW)[B40] |= B40_UNIT_SEPARATOR;
  return Label::CC21;
}
// A new main clause unit begins after CW. The numbers stop at 0xFF: a
// further unit does not wrap round into the subordinate clause numbers.
Label CC21() {
  if (ML < 0xFF) ++ML;
  EL = ML;
  // Example: with ML going from 0xF1 to 0xF2, a comma that is itself the boundary keeps the CL it
  // closes, say 0xF1, and the words after it get 0xF2. Leaving by NEXT would store the new number
  // into the comma.
  if (pos_in(CW, {0xC4, 0x60, 0xC0, 0xD4}) && is_boundary(CW)) {
    A(CW)[B140] = CL;
    CL = ML;
    dbg_printf("CL set to ML at CC21+several \n");
    return Label::NEXT2;  // the separator keeps the old number
  }
  return Label::CC22;
}
Label CC22() {
  CL = ML;
  dbg_printf("CL set to ML at CC22 \n");
  if (A(WA)[B51] == B51_PART_START) A(WA)[B140] = CL;
  return Label::NEXT;
}

// ---- sentence adverb ----

Label SENTENCE_ADVERB() {
  return any_before(CW, [](uint8_t p) { return bpq(p) == 0xCD; }) ? Label::NEXT : Label::SA2;
}
Label SA2() {
  WA = pv(CW);
  return pos(WA) == 0x60 ? Label::SA3 : Label::NEXT;
}
Label SA3() {
  if (pos_in(pv(WA), {0x08, 0x30}) && bpq(over(nx(CW), {0x60, 0x30})) == 0x48) return Label::NEXT;
  return Label::CD2;  // the coordinator case from its step 2
}

}  // namespace

// Runs one step and returns the next label. The switch is built from PASS0_CASES, so a label added
// to that list needs a function of the same name here; a label outside it yields DONE.
Label case_step(Label l) {
  switch (l) {
#define PASS0_CASE(name) \
  case Label::name:      \
    return name();
    PASS0_CASES(PASS0_CASE)
#undef PASS0_CASE
    default: break;
  }
  return Label::DONE;
}

}  // namespace pass0
