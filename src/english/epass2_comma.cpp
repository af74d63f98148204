// Pass 2, commas and appositions: at a comma that pass 1 flagged as a
// possible coordinator the walk decides whether it separates list members
// (then the general conjunct analysis takes over), introduces an apposition
// (X , NAMELY Y; X , E.G. Y), closes a verb clause (B40 := 0x20), belongs to
// a prepositional or adverbial list or is done (B40 := 0x02), or is given up.
// The apposition linking (APP B118 / APGV B119) also serves the words that
// pass 1 flagged with B40 0x10 and the lists that fell through.
#include "dictionary/sget.h"
#include "english/epass1.h"
#include "english/epass2_int.h"
#include "globals.h"
#include "messages.h"
#include "types.h"

namespace pass2::step {

namespace {

bool has_det_modl(unsigned w) {
  const uint8_t m = A(w)[B26];
  return m && pos_in(m, {0x3C, 0x28});
}

}  // namespace

// The comma's first look at the word after it.
Lb C1() {
  WA = nx(CW);
  while (pos(WA) == 0xE0 && WA <= EOS) WA = nx(WA);
  if (pos(WA) == 0x64) return Lb::NEXT;
  if (text_begins(WA, "ETC")) return Lb::R6;
  if (pos(WA) == 0x6C) return Lb::NEXT;
  if (text_begins(WA, "E.G") || text_begins(WA, "I.E")) return Lb::C20;
  if (text_begins(WA, "FOR.EX")) return Lb::C2;
  return Lb::C3;
}

// , FOR.EX. ...: the comma is done; the FOR.EX word no longer modifies a
// word on its right.
Lb C2() {
  // If no verb follows before a comma or the clause's end, the words are taken as an apposition.
  // The loop runs to EOS + 1 so that reaching the sentence's end counts as finding no verb. A B23
  // link is cleared, together with its B33 partner, unless it leads left.
  WB = nx(WA);
  if (!clause_end(WB)) {
    WP = is_comma(WB) ? nx(WB) : WB;
    if (!verb_use(WP)) {
      for (unsigned p = WP; p <= EOS + 1u; ++p) {
        if (p > EOS || clause_end(p) || is_comma(p)) return Lb::C20;
        if (verb_use(p)) {
          if ((A(FW)[B12] & 0xC0) && A(WA)[B23]) return Lb::C20;
          break;
        }
      }
    }
    if (A(WA)[B23] && A(WA)[B23] >= WA) {
      put(A(WA)[B23], B33, 0);
      put(WA, B23, 0);
    }
    if (is_comma(WB)) put(WB, B40, 0x02);
  }
  A(CW)[B40] = 0x02;
  return Lb::NEXT;
}

// A comma already marked 0x02 or 0x20 by an earlier step is passed over, so its result is not
// overwritten.
Lb C3() {
  if (A(CW)[B40] & 0x22) return Lb::NEXT;
  WB = pv(CW);
  if (pos(WB) == 0x6C) return Lb::NEXT;
  if (pos(WA) == 0x34) {
    if (pos(WB) == 0x64) return Lb::DROP;
    if (text_is(WA, "NAMELY")) return Lb::C20;
    return Lb::R0;
  }
  if (A(CW)[B40] & 0x01) return Lb::R0;
  return Lb::C4;
}

// The forward scan from the comma; WP is where it ends.
Lb C4() {
  dbg_printf("Scanning\n");
  WP = CW;
  return Lb::C4_W;
}

// The scan can be resumed: C13A and C13B come back here with WP on the word they rejected, and
// skip_right goes on from it. At the sentence's end nx stays on the end pseudo-word, which lies
// beyond EOS and ends the loop.
Lb C4_W() {
  for (;;) {
    WP = skip_right(WP);
    if (WP > EOS || bpq(WP) == 4 || pos(WP) == 0x08 || pos(WP) == 0xC4) return Lb::C5;
    if (pos(WP) == 0x64) return Lb::C13B;
    if (text_begins(WP, "ETC")) return Lb::R0;
    if (pos(WP) == 0xD4) {
      PARENSW = 1;
      return Lb::R0;
    }
    if (pos(WP) == 0x34) return Lb::C13A;
    if (clause_end(WP)) return Lb::C5;
  }
}

Lb C5() {
  // Later steps use WP for other words, so the scan's end is kept in WPSAVE. SCANNEDSW tells C32A
  // that the scan came this far.
  WPSAVE = WP;
  SCANNEDSW = 1;
  if (bpq(FW) == 0xE2) {
    WB = pv(CW);
    return bpq(WB) == bpq(WA) ? Lb::R0 : Lb::C22;
  }
  return Lb::C6;
}

Lb C6() {
  if (!adj_use(WA)) return Lb::C7;
  if (pos_in(WA, {0x3C, 0x28})) return Lb::C9;
  WB = pv(CW);
  if (pos(WA) == 0xA0) return bpq(WB) == 0x1E && bpq(WA) == 0x1E ? Lb::K10 : Lb::C9;
  if (pos_in(WB, {0x20, 0x38}) && !A(WB)[B17]) return Lb::K20;
  return Lb::C9;
}

// Words of class 0x30 are skipped one at a time by going back to C6 with the next word; the EOS
// test ends this when nothing else follows.
Lb C7() {
  if (pos(WA) != 0x30) return Lb::C8;
  if (WA > EOS) return Lb::DROP;
  if (bpq(WA) != 0x31) {
    WA = nx(WA);
    return Lb::C6;
  }
  WA = nx(WA);
  if (cpart(WA)) {
    // The first word on the left with a 0x30 bit in B12 decides. If its B9 class equals WA's, the
    // comma is handled as a list comma; a different one or a clause border leads to C12.
    for (unsigned p = skip_left(CW);; p = skip_left(p)) {
      if (p < FW || p == WORD_ZERO || part_or_clause(p)) return Lb::C12;
      if (A(p)[B12] & 0x30) return bpq(p) == bpq(WA) ? Lb::R0 : Lb::C12;
    }
  }
  return is_prep(WA) ? Lb::A6 : Lb::C6;
}

Lb C8() {
  if (!noun_use(WA)) return Lb::C12;
  if (pos(WA) == 0x70) return Lb::DONE2;
  return Lb::C10;
}

Lb C9() {
  // If the scan stopped before the end of the sentence or clause, a second comma must lie between
  // CW and WP, or the comma is given up.
  if (WP < EOS && !clause_end(WP) && pos(WP) != 0x64) {
    for (unsigned p = skip_right(CW);; p = skip_right(p)) {
      if (p > EOS || p > WP) return Lb::DROP;
      if (is_comma(p)) break;
    }
  }
  return Lb::C10A;
}

// The adjective's head.
Lb C10A() {
  if (!A(WA)[B16]) return Lb::DROP;
  WA = A(WA)[B16];
  return Lb::C10;
}

Lb C10() {
  WB = A(CW)[B142] ? A(CW)[B142] : pv(CW);
  if (noun_use(WB)) return Lb::C11;
  if (A(WB)[B17]) {
    WB = A(WB)[B17];
    return Lb::C11;
  }
  if (pos(WB) == 0x20 && pos_in(nx(WA), {0x60, 0xCC})) return Lb::C11;
  return Lb::DROP;
}

// This step is passed twice for an apposition. The first time it sets APPSW and has the words on
// the left examined; when C18B comes back through C10, the switch is set and C22 does the linking.
Lb C11() {
  if (APPSW) return Lb::C22;
  APPSW = 1;
  return Lb::C14;
}

Lb C12() {
  if (WP > WA) return Lb::DROP;
  if (!clause_end(WP)) {
    for (WP = nx(WP); WP <= EOS && !clause_end(WP); WP = nx(WP)) {
      if (pos(WP) == 0x64) return Lb::R0;
      if (pos(WP) == 0x34) return Lb::C13A;
    }
  }
  if (!verb_use(WA) && pos(WA) != 0x08) return Lb::DROP;
  WB = pv(CW);
  if (verb_use(WB)) return Lb::A6;
  WB = FW;
  if (verb_use(WB)) return Lb::A6;
  return Lb::DROP;
}

Lb C13A() { return text_is(WP, "THEN") ? Lb::C13B : Lb::C4_W; }

Lb C13B() {
  WPSAVE = WP;
  if (A(WP)[B40] & 0x40) return Lb::NEXT;
  WC = nx(WP);
  if (!cpart(WC)) {
    WC = nx(A(WA)[B16] ? A(WA)[B16] : WA);
    return pos(WC) == 0x84 ? Lb::DROP : Lb::C14;
  }
  // A word accepted by cpart follows the one at WP, so the stop counts only if WA and some word
  // left of the comma have the same B9 class as that word. Otherwise the scan goes on to the
  // right.
  WB = pv(CW);
  if (pos(WB) != 0x10) return Lb::C14;
  if (bpq(WA) != bpq(WC)) return Lb::C4_W;
  if (scan_left(WB, [](uint8_t p) { return bpq(p) == bpq(WC) && !adj_use(p); })) return Lb::C14;
  return Lb::C4_W;
}

// The walk left from the comma; its cursor is WC.
Lb C14() {
  WC = CW;
  return Lb::C14_W;
}

Lb C14_W() {
  for (;;) {
    WC = skip_left(WC);
    if (WC < FW || WC == WORD_ZERO || A(WC)[B51]) return Lb::C16;
    if (verb_use(WC)) return Lb::C18;
    if (is_comma(WC)) return Lb::C15;
  }
}

Lb C15() {
  WP = nx(WC);
  const bool lead = text_begins(WP, "N") || text_begins(WP, "P") || text_begins(WP, "ES") ||
                    text_begins(WP, "FOR") || text_begins(WP, "I.E");
  // Both this test and the noun test below must hold for the earlier comma to open an inserted
  // phrase. On failure WP gets the scan's end back before the walk goes on, because WP was
  // borrowed here.
  if (!((A(WP)[B12] & B12_CADV) && (A(WP)[B131] & 0x80) && lead)) {
    WP = WPSAVE;
    return Lb::C14_W;
  }
  WP = pv(WC);
  if (!noun_use(WP)) {
    WP = WPSAVE;
    return Lb::C14_W;
  }
  // The plain assignment matters: SCAN tests 0x80 and 0x40 before 0x10, and only without them will
  // this comma reach C20 when the walk gets to it.
  put(WC, B40, 0x10);
  for (unsigned p = CW + 1u; p <= EOS; ++p)
    if (verb_use(p)) return Lb::DROP;
  return Lb::C18;
}

Lb C16() {
  WC = nx(WC);
  return Lb::C16_W;
}

// C16 at WC, without its first step.
Lb C16_W() {
  while (pos_in(WC, {0x5C, 0x7C, 0x64, 0x60, 0x68}) && WC <= EOS) WC = nx(WC);
  if (!bpq_in(WC, {0xA8, 0x6A})) return Lb::C17;
  // A comma between WC and CW, with no word of class 0x64 nearer to CW, makes this a list comma.
  // Failing that, a verb to the right of the scan's end shows that CW closes a clause, unless a
  // comma already marked 0x20 comes first.
  for (unsigned p = CW; p > WC && p > FW;) {
    --p;
    if (p < WC || pos(p) == 0x64) break;
    if (pos(p) == 0x60) return Lb::R0;
  }
  if (APPSW) return Lb::C16A;
  for (unsigned p = skip_right(WPSAVE);; p = skip_right(p)) {
    if (p > EOS || (A(p)[B40] & 0x20)) return Lb::R0;
    if (verb_use(p)) return Lb::C16A;
    if (clause_end(p)) return Lb::R0;
  }
}

// The comma closes a verb clause.
Lb C16A() {
  A(CW)[B40] = 0x20;
  return Lb::NEXT;
}

Lb C17() { return Lb::C17A; }

Lb C17A() { return pos_in(WC, {0x50, 0x6C}) ? Lb::C29 : Lb::C17B; }

Lb C17B() {
  if (!A(WC)[B16]) return Lb::C17C;
  const uint8_t t = A(WC)[B16];
  if (!(A(t)[B132] & 0x80)) return Lb::C18;
  // The move must lead to the right and stay inside the sentence; otherwise C17A could come back
  // to the same word.
  if (t < WC || t >= EOS) return Lb::C18;
  WC = nx(t);
  return Lb::C17A;
}

Lb C17C() { return pos_in(WC, {0xA0, 0xE4, 0x60}) ? Lb::C16 : Lb::C17D; }

Lb C17D() {
  if (pos(WC) != 0xD0) return Lb::C17E;
  WC = nx(WC);
  if (is_prep(WC)) return (A(WC)[B106] & 0xC0) ? Lb::C29 : Lb::C16;
  return Lb::C17E;
}

Lb C17E() {
  if (!pos_in(WC, {0x30, 0x34})) return Lb::C17F;
  WC = nx(WC);
  // WC has already moved on, so C16_W is used; C16 would step once more and miss a word. A comma
  // is marked as done instead, and if it is CW or lies beyond it, nothing is left to examine.
  if (!is_comma(WC)) return Lb::C16_W;
  put(WC, B40, 0x02);
  if (WC >= CW) return Lb::DROP;
  return Lb::C16;
}

Lb C17F() {
  if (bpq(WC) == 0x38) return Lb::C17G;
  if (pos(WC) == 0x4C) {
    WA = nx(CW);
    if (pos(WA) == 0x4C && A(WA)[B47]) return Lb::C18;
    return Lb::C17G;
  }
  return Lb::C18;
}

Lb C17G() {
  if (A(WC)[B18]) return Lb::C29;
  if (is_prep(nx(WC))) return Lb::C29;
  if (A(WC)[B33] > WC) {
    WB = A(WC)[B33];
    return Lb::C30;
  }
  return Lb::C18;
}

// An earlier comma within seven words.
Lb C18() {
  WC = CW;
  // The count is of steps, and skip_left may cross a whole group in one, so the comma found can be
  // more than seven words away.
  for (int n = 0; n < 7; ++n) {
    WC = skip_left(WC);
    if (WC < FW || WC == WORD_ZERO || part_or_clause(WC)) break;
    if (is_comma(WC)) return Lb::C28;
  }
  return Lb::C18B;
}

Lb C18B() {
  if (APPSW) return Lb::C10;
  WB = pv(CW);
  if (pos(WB) == 0x10 || (pos(WB) == 0xA0 && pos(pv(WB)) == 0x10)) return Lb::C27;
  return Lb::R0;
}

// Appositions.
Lb C20() {
  WB = A(CW)[B142] ? A(CW)[B142] : pv(CW);
  if (!noun_use(WB)) {
    if (pos(WB) != 0xD4) return Lb::NEXT;
    WB = pv(WB);
  }
  return Lb::C21;
}

Lb C21() {
  WA = nx(CW);
  return Lb::C22;
}

// The right side is reduced to its main word: the B16 chain, then the GGV chain, then the head of
// an apposition, from which the search starts anew. Leading words of class 0x30 or 0x34 and the
// commas after them are passed over.
Lb C22() {
  WA = chain_end(WA, B16);
  WA = chain_end(WA, GGV);
  if (A(WA)[B119] && A(WA)[B119] != WA) {
    WA = A(WA)[B119];
    return Lb::C22;
  }
  if (pos_in(WA, {0x30, 0x34})) {
    WA = nx(WA);
    while (is_comma(WA) && WA <= EOS) WA = nx(WA);
    if (WA > EOS) return Lb::DROP;
    return Lb::C22;
  }
  return Lb::C23;
}

Lb C23() {
  if (!noun_use(WA)) return Lb::DROP;
  pass2b_move_ad();
  return Lb::C24;
}

Lb C24() {
  WalkLimit limit{"pass 2 APP chain"};
  // A new apposition is added behind the last one. Example: with B118 of word 2 at 4 and CW 5, WB
  // becomes 4. With CW 3 the chain already crosses this comma, so nothing is added.
  while (A(WB)[B118] && A(WB)[B118] != WB && limit.step()) {
    if (A(WB)[B118] > CW) return Lb::NEXT;
    WB = A(WB)[B118];
  }
  return Lb::C25;
}

// Each member of WA's chain becomes WB's apposition in turn.
Lb C25() {
  // Appositions are linked from left to right only. B118 of WB keeps the last member linked, while
  // B119 is set on each. The final DROP removes 0x80 from the comma but leaves 0x10.
  if (WA <= WB) return Lb::DROP;
  put(WB, B118, WA);
  put(WA, B119, WB);
  A(CW)[B40] |= 0x10;
  if (!A(WA)[B47]) return Lb::DROP;
  if (!A(WA)[B48] && is_comma(nx(WA)) && pos(nx(nx(WA))) == 0x64) return Lb::C26;
  WA = A(WA)[B47];
  return Lb::C25;
}

Lb C26() {
  if (!is_comma(CW)) {
    WA = A(WA)[B47];
    return Lb::C25;
  }
  // In a list such as X , Y , AND Z only Y is the apposition, and Z becomes a conjunct of X. With
  // X 2, Y 4 and Z 7, B47 of 4 is cleared, then B47 of 2 becomes 7 and B48 of 7 becomes 2. The
  // B119 chain leads from WB back to the outermost head.
  const uint8_t next = A(WA)[B47];
  put(WA, B47, 0);
  WA = next;
  WB = chain_end(WB, APGV);
  link_conj(WB, WA);
  WP = A(WA)[B22];
  if (WP && !A(WB)[B22] && A(WP)[B32] < WA) {
    // The former owner of WP is found through B32, so its B22 is cleared before B32 is set to WB.
    put(A(WP)[B32], B22, 0);
    put(WB, B22, WP);
    put(WP, B32, WB);
  }
  return Lb::DROP;
}

// Verb-clause and object tests.
Lb C27() {
  WA = nx(CW);
  return Lb::C27A;
}

// WA follows its B16, B30 and B23 links to the right, starting over after each B23 step, and then
// B119. Going beyond WP ends the search through C27B; ADSAVE keeps the word that C27D puts back
// into WA.
Lb C27A() {
  WalkLimit limit{"pass 2 C27 chains"};
  for (;;) {
    while (A(WA)[B16] && A(WA)[B16] != WA && limit.step()) {
      WA = A(WA)[B16];
      if (WA > WP) return Lb::C27B;
    }
    while (A(WA)[B30] && A(WA)[B30] != WA && limit.step()) {
      WA = A(WA)[B30];
      if (WA > WP) return Lb::C27B;
    }
    if (A(WA)[B23] > WA) {
      WA = A(WA)[B23];
      if (!nominal(WA)) return Lb::C27C;
      if (WA > WP) return Lb::C27B;
      if (!limit.step()) return Lb::C27C;
      continue;
    }
    break;
  }
  while (A(WA)[B119] > WA && limit.step()) {
    WA = A(WA)[B119];
    if (WA > WP) return Lb::C27B;
  }
  return Lb::C27C;
}

Lb C27C() {
  if (!A(WA)[B47]) {
    if (pos(WA) == 0xA8 && WA <= EOS) {
      WA = nx(WA);
      return Lb::C27C;
    }
    return Lb::C6;
  }
  pass1::ADSAVE = WA;
  WA = A(WA)[B47];
  return Lb::C27D;
}

Lb C27B() {
  pass1::ADSAVE = WA;
  return Lb::C27D;
}

// An unflagged comma with a suitable verb behind it shows that the words after CW are enclosed by
// two commas. The apposition tests then go on from the saved word; otherwise CW is handled as a
// list comma.
Lb C27D() {
  WA = nx(WA);
  const uint8_t v = nx(WA);
  if (!(is_comma(WA) && A(WA)[B40] == 0 && verb_use(v) && ((A(v)[B2] & 0x20) || plural(WB))))
    return Lb::R0;
  WA = pass1::ADSAVE;
  return Lb::C6;
}

Lb C28() {
  WP = nx(WC);
  WA = nx(CW);
  WB = pv(CW);
  if (!nominal(WA)) return Lb::R0;
  if (is_prep(WP) || (pos(WP) == 0x38 && A(WP)[B17])) {
    if ((pos(WA) == 0x10 && plural(WA)) ||
        (pos(WB) != pos(WA) && A(WB)[B12] != A(WA)[B12] && !pos_in(WB, {0x20, 0x38, 0x4C}))) {
      // The earlier comma opens an inserted phrase. The mark 0x02 makes SCAN pass over it later,
      // and the noun before it becomes the left conjunct.
      put(WC, B40, 0x02);
      WP = pv(WC);
      if (noun_use(WP) && bpq(WP) != 0x48) {
        WB = WP;
        return Lb::K1;
      }
      return Lb::DONE2;
    }
  }
  WP = WPSAVE;
  return Lb::C18B;
}

// The object of the word at WC, across prepositions.
Lb C29() {
  WB = WC;
  if (A(WB)[B18] && !text_is(WB, "AGO")) {
    WalkLimit limit{"pass 2 object chain"};
    do {
      // Each round goes to the B18 word and from there to the end of its group, where B20 and B118
      // count only if they lead right. The loop thus crosses a row of such phrases.
      WB = A(WB)[B18];
      if (A(WB)[B20] > WB) WB = A(WB)[B20];
      if (A(WB)[B141]) WB = A(WB)[B141];
      if (A(WB)[B118] > WB) WB = A(WB)[B118];
    } while (A(WB)[B18] && A(WB)[B18] != WB && limit.step());
    return Lb::C30;
  }
  return Lb::C29B;
}

Lb C29B() {
  if (WB > EOS) return Lb::C18;
  WB = nx(WB);
  if (pos_in(WB, {0x64, 0x60})) {
    WB = nx(WB);
    if (is_prep(WB)) {
      WC = WB;
      return Lb::C29;
    }
    return Lb::C30B;
  }
  if (is_prep(WB)) {
    WC = WB;
    return Lb::C29;
  }
  return Lb::C18;
}

Lb C30() {
  if (A(WB)[B141]) WB = A(WB)[B141];
  if (WB < CW) {
    WB = nx(WB);
    if (nominal(WB)) return Lb::C18;
    if (is_prep(WB)) {
      WC = WB;
      return Lb::C29;
    }
  }
  return Lb::C30B;
}

Lb C30B() {
  WC = WB;
  if (is_comma(WC)) return Lb::C32A;
  if (WC < CW) {
    for (unsigned p = WC + 1u; p <= EOS && p <= CW; ++p)
      if (is_comma(p)) {
        WC = static_cast<uint8_t>(p);
        return Lb::C32A;
      }
  }
  return Lb::C31;
}

Lb C31() {
  if (APPSW) return Lb::DONE2;
  for (WC = skip_left(WPSAVE); WC >= FW && WC != WORD_ZERO; WC = skip_left(WC))
    if (A(WC)[B47]) return Lb::C32;
  return Lb::DROP;
}

Lb C32A() {
  if (WC >= CW) return Lb::C31;
  WP = nx(WC);
  while (cpart(WP) && WP <= EOS) WP = nx(WP);
  if (is_prep(WP)) {
    // Another phrase of the same kind starts after this comma, so the comma is done and the phrase
    // is followed in its turn.
    put(WC, B40, 0x02);
    WC = WP;
    return Lb::C29;
  }
  if (!SCANNEDSW) return Lb::R0;
  unsigned p = CW + 1u;
  // Up to four words after CW are tested: with CW 8, words 9 to 12. A comma among them confirms
  // the apposition, and a verb ends the look early.
  for (int n = 1; n <= 4 && p <= EOS; ++n, ++p) {
    if (is_comma(p)) return Lb::C32B;
    if (verb_use(p)) break;
  }
  for (unsigned q = WC + 1u; q < CW; ++q)
    if (pos(q) == 0x64) return Lb::DONE2;
  return Lb::C32B;
}

Lb C32B() {
  put(WC, B40, 0x02);
  return Lb::C20;
}

Lb C32() {
  if (A(WB)[B106] & 0xC0) return Lb::DONE2;
  for (WB = skip_right(WPSAVE);; WB = skip_right(WB)) {
    if (WB > EOS) return Lb::R0;
    if (verb_use(WB)) return Lb::C33;
    if (is_comma(WB)) {
      if (A(WB)[B40] & 0x02) return Lb::R0;
      continue;
    }
    if (clause_end(WB)) return Lb::R0;
  }
}

Lb C33() {
  WB = pv(CW);
  if (A(WB)[B12] != A(WC)[B12]) return Lb::DONE2;
  if (WC <= CW) return Lb::NEXT;
  if (has_det_modl(WC) && !(has_det_modl(WB) && has_det_modl(A(WC)[B47]))) return Lb::DONE2;
  return Lb::C34;
}

Lb C34() {
  // The search starts behind the last conjunct of WC. Only a noun without a B28, B29, B30 or B119
  // link turns the comma back into a list comma. At the end, THERE as the last word has the same
  // effect.
  WP = chain_end(chain_end(WC, B47), GGV);
  for (;;) {
    WP = skip_right(WP);
    if (WP > EOS || bpq(WP) == 4 || pos(WP) == 0x08) {
      WP = pv(WP);
      return text_is(WP, "THERE") ? Lb::R0 : Lb::DONE2;
    }
    if (noun_use(WP)) {
      if (A(WP)[B28] || A(WP)[B29] || A(WP)[B30] || A(WP)[B119]) continue;
      return Lb::R0;
    }
  }
}

}  // namespace pass2::step
