// Pass 2, conjunct classes: with the right conjunct WA and a left candidate
// WB in hand, the classes of the two decide how they are joined: numbers and
// dates, adjectives and their nouns, predicate adjectives, participles and
// -ING forms as verbs or as nouns, prepositions and nouns. Each path ends in
// the apposition linking, the noun-conjunct choice, the linking and sharing
// steps, pass 2a or 2b, or an ending. The steps fall through in the order
// they are listed here, which is not that of their numbers.
#include "dictionary/sget.h"
#include "english/epass2_int.h"
#include "globals.h"
#include "messages.h"
#include "types.h"

namespace pass2::step {

namespace {

// A's B16 word, or 0.
uint8_t lmod(unsigned w) { return A(w)[B16]; }

}  // namespace

// Plural lists and numbers.
Lb K1() {
  if (!nominal(WA)) return Lb::K5;
  if (!is_comma(CW) || !noun_use(WB)) return Lb::K10;
  if (!plural(WB)) return Lb::K4;
  if (pos(WB) == 0xA0 && pos(WA) == 0xA0) return noun_use(WA) ? Lb::K13 : Lb::K5;
  return Lb::K2;
}

// A list to the right of a plural noun is tried as its apposition. The test needs a B47 link on
// WA's B16 word, or on WA itself if it has none; without one there is no list. Behind the last
// member, words of class 0xC8 are passed over. An unflagged comma then leads straight to K3, while
// a flagged one or class 0xCC must first pass the narrower test of K3B.
Lb K2() {
  if (lmod(WA)) {
    WP = lmod(WA);
  } else {
    WP = WA;
    dbg_printf("NEN0O\n");
  }
  if (!A(WP)[B47]) return Lb::K10;
  WP = chain_end(WP, B47);
  WP = nx(WP);
  while (pos(WP) == 0xC8 && WP <= EOS) WP = nx(WP);
  if (is_comma(WP) && A(WP)[B40] == 0) return Lb::K3;
  if ((is_comma(WP) && A(WP)[B40]) || pos(WP) == 0xCC) return Lb::K3B;
  return Lb::K10;
}

Lb K3B() { return bpq(WA) == 0x13 && bpq(WB) != 0x13 ? Lb::K3 : Lb::K10; }

Lb K3() {
  // A word of class 0x60 or 0xC4 just before the end of WB's AD chain sends the pair back to the
  // general analysis. Otherwise WA moves to its B16 word before C24, because C24 and C25 link
  // exactly the word they find in WA.
  WP = pv(chain_end(WB, AD));
  if (pos_in(WP, {0x60, 0xC4})) return Lb::K10;
  if (lmod(WA)) WA = lmod(WA);
  return Lb::C24;
}

Lb K4() {
  if (bpq(WB) == 0x11 && (A(WB)[B11] & B11_HU) && !A(WA)[B118] &&
      (bpq(WA) == 0x12 || Tst_cat(WA, 0x0901)))
    return Lb::C24;
  return Lb::K10;
}

Lb K5() { return bpq(WA) == 0x1F ? Lb::A5 : Lb::K10; }

Lb K10() {
  if (is_num(WA)) return Lb::K12;
  if (!is_num(WB)) return Lb::K25;
  if (bpq_in(WA, {0x13, 0x1F})) return Lb::K25;
  if (bpq(CW) == 0x66 && pos(WB) == 0xA0) {
    if (pos(WA) == 0x28) return Lb::S20;
    if (pos(nx(WA)) == 0x28) {
      WA = nx(WA);
      return Lb::S20;
    }
  }
  return Lb::K11;
}

// Here only the left word is a number. If its B28 word is no verb, the noun just before that word
// becomes the new WB and K10 starts again, so several such groups can be crossed in turn. Example:
// WB 8 with B28 at 6 gives WB 5 if word 5 has noun use.
Lb K11() {
  if (!A(WB)[B28]) return Lb::K25;
  WP = A(WB)[B28];
  if (verb_use(WP)) return Lb::K25;
  if (!noun_use(pv(WP))) return Lb::K25;
  WB = pv(WP);
  return Lb::K10;
}

Lb K12() {
  if (is_num(WB)) return Lb::K13;
  if (A(WA)[B30] || A(WA)[B23]) return Lb::K25;
  return Lb::K13;
}

Lb K13() {
  if (!adj_use(WA)) return Lb::K16;
  if (!is_num(WB)) return Lb::K14;
  if (A(WA)[B47] || pos(CW) == 0x64) return Lb::K15B;
  if (pos_in(CW, {0xC0, 0xEC})) return Lb::K15;
  // A WB that is already an apposition gives way to the word it is attached to. Without a B119 the
  // two numbers are simply linked as they stand.
  if (!A(WB)[B119]) return Lb::K15B;
  WB = A(WB)[B119];
  return Lb::K50;
}

Lb K15() {
  if (lmod(WA) && pos(lmod(WA)) == 0xA0) WA = lmod(WA);
  return Lb::K15B;
}

Lb K15B() {
  link_conj(WB, WA);
  return Lb::S20;
}

Lb K14() {
  const uint8_t m = A(WB)[B26];
  // The number m before WB can only pair with a word standing between WA and WA's B16 word.
  // Example: with WA 7 and its B16 word at 9, the word at 8 becomes WA; with the B16 word at 8,
  // the word before it is WA itself and the pair goes to K26.
  if (m && pos(m) == 0xA0 && !singular(m) && !plural(WB) && lmod(WA) && pv(lmod(WA)) > WA) {
    WA = pv(lmod(WA));
    NUMPAIRSW = 1;
    return Lb::S30;
  }
  return Lb::K26;
}

// A number without adjective use on the right.
Lb K16() {
  if (is_num(WB)) return Lb::K17;
  if (pos(nx(WA)) == 0xEC && adj_use(nx(nx(WA)))) {
    WA = nx(nx(WA));
    return Lb::K26;
  }
  // skip_left jumps over a group in one step where B100 gives its first word, so the words inside
  // are not tried. A comma or a clause border ends the search with WB unchanged, which K16B relies
  // on.
  for (unsigned p = skip_left(WB);; p = skip_left(p)) {
    if (p < FW || p == WORD_ZERO || part_or_clause(p) || is_comma(p)) return Lb::K16B;
    if (pos(p) == 0xA0 && noun_use(p) && !A(p)[B30]) {
      WB = static_cast<uint8_t>(p);
      return Lb::N1;
    }
  }
}

Lb K16B() {
  if (!is_comma(CW) || !A(WB)[B26]) return Lb::N1;
  const uint8_t m = A(WB)[B26];
  if (pos(m) == 0xA0 || pos(nx(m)) == 0xA0) {
    WC = WB;
    // The plain assignment also removes 0x80, so the comma no longer counts as a coordinator still
    // to analyse. WC has to be set before K18D, which takes it as the head.
    A(CW)[B40] = 0x10;
    return Lb::K18D;
  }
  return Lb::N1;
}

// Both numbers.
Lb K17() {
  if (!A(WA)[B119]) return Lb::K18;
  if (pos_in(CW, {0x64, 0xC0, 0xEC})) {
    // When both neighbours pass the category test, they are linked instead of the numbers.
    // Example: WB 4, CW 5 and WA 6 become WB 3 and WA 7.
    if (A(WB)[LXMNG] == 4 && A(WA)[LXMNG] == 4 && Tst_cat(pv(WB), 0x4108) &&
        Tst_cat(nx(WA), 0x4108)) {
      WB = pv(WB);
      WA = nx(WA);
    }
    return Lb::K18B;
  }
  return A(WA)[B47] ? Lb::K18B : Lb::DROP;
}

Lb K18() {
  if (!A(WB)[B119]) return Lb::K18B;
  if (!A(WA)[B30]) return Lb::K18E;
  // The head is reached through WB's B119, so its B118 is cleared first. In the other order the
  // head would go on pointing at WB.
  put(A(WB)[B119], B118, 0);
  put(WB, B119, 0);
  return Lb::K18B;
}

Lb K18B() {
  link_conj(WB, WA);
  if (!A(WA)[B30]) return Lb::A5;
  WP = chain_end(WA, GGV);
  return Lb::S2;
}

// WB is itself an apposition of WC. WA is linked to it as a conjunct and then gets the same head
// in K18D.
Lb K18E() {
  WC = A(WB)[B119];
  link_conj(WB, WA);
  return Lb::K18D;
}

// WA and the conjuncts after it become appositions of WC.
Lb K18D() {
  // Each pass overwrites B118 of WC but gives the member its own B119. With WC 3 and members 5 and
  // 7, word 3 ends with B118 at 7, while 5 and 7 both have B119 at 3. A missing or self-pointing
  // B47 ends the loop.
  put(WC, B118, WA);
  put(WA, B119, WC);
  A(CW)[B40] |= 0x10;
  put(WA, B12, A(WB)[B12]);
  if (!A(WA)[B47] || A(WA)[B47] == WA) return Lb::A5;
  WA = A(WA)[B47];
  if (pos(WA) == 0xA0) return Lb::K18D;
  WP = A(WA)[B26] ? A(WA)[B26] : WA;
  if (!is_comma(pv(WP))) return Lb::K18D;
  // A member that is no number and has a comma before its group leaves the list. The link is cut
  // at the far end first, since WA's B48 is the way to it, and WA is then tried as a conjunct of
  // the head.
  put(A(WA)[B48], B47, 0);
  put(WA, B48, 0);
  WB = WC;
  return Lb::N1;
}

// Nouns, pronouns and participles on the right.
Lb K25() {
  if (!pos_in(WA, {0x10, 0x24})) return Lb::K21;
  dbg_printf("NEN5A\n");
  if (pos(WB) == 0x20) {
    if (!A(WB)[B17]) return Lb::S40;
    if (is_comma(pv(WB))) {
      clear_link(WB, B17);
      return Lb::S40;
    }
    return bpq(WB) == 0x35 ? Lb::S40 : Lb::N1;
  }
  if (pos(WB) == 0x38) {
    if (A(WB)[B28] || A(WB)[B26]) return Lb::S40;
    if (A(WB)[B17]) return Lb::N1;
    if (pos(pv(WB)) != 0x64) return Lb::S40;
    WP = chain_end(WA, GGV);
    const uint8_t m = A(WP)[B27];
    if (m && pos(m) == 0x38) {
      WA = WP;
      return Lb::A5;
    }
    return Lb::S40;
  }
  if (pos_in(WB, {0x50, 0x6C})) return Lb::K30B;
  if (pos(WB) == 0x5C) return Lb::DROP;
  return Lb::N1;
}

Lb K21() {
  if (noun_use(WA)) {
    if (pos(WA) == 0x4C && A(WA)[B135] == 0 && A(WA)[B30] && (A(WA)[B6] & 0x0C) &&
        pos(CW) == 0x64)
      return Lb::K52;
    if (!adj_use(WA)) return Lb::N1;
    if (pos(WB) == 0x10) return Lb::N1;
    return Lb::K20;
  }
  return adj_use(WA) ? Lb::K20 : Lb::K30A;
}

// Words of class 0x30 before WB are passed over, with FW as the limit. If class 0x64 stands there,
// the word before it replaces WB, provided it has a B17 link.
Lb K20() {
  WP = pv(WB);
  while (pos(WP) == 0x30 && WP > FW) WP = pv(WP);
  if (pos(WP) == 0x64) {
    WP = pv(WP);
    if (!A(WP)[B17]) return Lb::K23;
    WB = WP;
    return Lb::K24;
  }
  if (pos(WP) == 0x5C) {
    if (!cpart(WB)) return Lb::K23;
    if (A(WB)[B140] > 0x12) return Lb::DROP;
    if (pos(WB) == 0x38) return Lb::K24B;
  }
  return Lb::K26;
}

Lb K26() { return A(WB)[B17] ? Lb::K24 : Lb::K23; }

Lb K24() {
  if (is_comma(pv(CW))) return Lb::K24B;
  if (is_comma(pv(WB))) return Lb::K23;
  if (pos_in(WA, {0x3C, 0x28})) return Lb::K50;
  if (lmod(WA) && A(lmod(WA))[B27]) {
    const uint8_t m = A(lmod(WA))[B27];
    if (!(bpq(WA) == 0x4C && bpq(WB) == 0x4C && bpq(m) != 0x4C)) return Lb::K50;
  }
  if (A(WB)[B134] & 0x80) return Lb::K24B;
  WP = A(WB)[B17];
  if (singular(WP) || !plural(WP) || Tst_cat(WP, 0x2802) || bpq_in(WP, {0x13, 0x1D}) ||
      pos(pv(WB)) == 0x4C)
    return Lb::K27;
  return Lb::K24B;
}

Lb K24B() {
  if (A(WB)[B17]) WB = A(WB)[B17];
  return Lb::K50;
}

Lb K23() {
  if (!pos_in(WA, {0x3C, 0x28, 0xA0})) return Lb::K27;
  if (is_comma(CW)) return Lb::K50;
  if (pos_in(WB, {0x20, 0x2C})) return Lb::K28;
  if (pos_in(WB, {0x3C, 0x28})) return Lb::S20;
  if (pos(WB) == 0xA0) return Lb::K50;
  if (text_is(WA, "OTHER") && bpq(pv(WB)) == 0x69 && lmod(WA)) {
    // OTHER is first tried through the word it modifies. If that word shares no class with WB, WA
    // must be restored, because S30 works on OTHER itself.
    WAHOLD = WA;
    WA = lmod(WA);
    SEMSW = static_cast<uint8_t>(pass2_sem_and(WA, WB));
    if (SEMSW) return Lb::K57;
    WA = WAHOLD;
    return Lb::S30;
  }
  if (!pos_in(WB, {0x4C, 0x38}) || verb_use(WB) || (A(WB)[B106] & 0x20) || A(WB)[B31])
    return Lb::K50;
  return Lb::K28;
}

// The scan starts right after CW, so WA itself is tested too. Noun use is tested before the class,
// so a noun of WB's own class ends the scan instead of becoming WA.
Lb K28() {
  TC = pos(WB);
  for (unsigned p = CW + 1u; p <= EOS; ++p) {
    if (noun_use(p)) return Lb::K28B;
    if (pos(p) == TC) {
      WA = static_cast<uint8_t>(p);
      return Lb::K27;
    }
    if (pos(p) == 0x3C) {
      if (A(WB)[B34] & 0x30) continue;
      return pos(WB) == 0x4C ? Lb::K50 : Lb::K55;
    }
  }
  return Lb::K28B;
}

Lb K28B() {
  // WP is left on the noun that ended the loop, and K28E takes it from there as the new WA. An
  // adjective met earlier wins and replaces WA at once.
  for (WP = nx(WA); WP <= EOS; WP = nx(WP)) {
    if (noun_use(WP)) return Lb::K28E;
    if (adj_use(WP)) {
      WA = WP;
      return Lb::K27;
    }
  }
  // No noun or adjective follows: a trailing OTHER is still the
  // determiner pair of K28E; any other pair is taken as a verb pair.
  return text_is(WA, "OTHER") ? Lb::S20 : Lb::K50;
}

Lb K28E() {
  if (text_is(WA, "OTHER")) return Lb::S20;
  if (pos(WB) != 0x20) return Lb::K50;
  WA = WP;
  return Lb::S40;
}

Lb K27() {
  if (pos_in(WB, {0x20, 0x2C})) return Lb::S20;
  if (bpq(WB) == 0x4C) return A(WB)[B18] && pos(WA) == 0x4C ? Lb::K50 : Lb::K31;
  if (pos(WB) == 0x38) return Lb::S20;
  if (pos_in(WA, {0x3C, 0x28})) return Lb::K50;
  return Lb::K29;
}

Lb K29() {
  if (same_text(WB, WA)) return Lb::K50;
  if (pos(WA) != 0x4C && !bpq_in(WA, {0x10, 0x35})) return Lb::K50;
  SEMSW = static_cast<uint8_t>(pass2_sem_and(WA, WB));
  if (!SEMSW) return Lb::K50;
  if (bpq(WA) != 0x4C) return Lb::S29;
  if (A(WA)[B135] == 0 && bpq(CW) == 0x66 && A(WB)[B28] && bpq(A(WB)[B28]) == 0x4C) return Lb::K52;
  return Lb::K32;
}

// An -ING word under a shared modifier becomes a noun.
Lb K32() {
  if (pos(WA) != 0x4C) return Lb::S29;
  if (adj_use(WA) && A(WA)[B135]) return Lb::S30;
  put(WA, B12, 0x80);
  // The B16 word is read before the link is cleared on both sides. The end of its AD chain then
  // gets the B20/B30 pair with WA. The next conjunct receives the same B12 and B30, but B20 has
  // room for one word and stays on WA.
  WP = lmod(WA);
  put(WA, B16, 0);
  put(WP, B26, 0);
  WP = chain_end(WP, AD);
  put(WP, B20, WA);
  put(WA, B30, WP);
  if (A(WA)[B47]) {
    WC = A(WA)[B47];
    put(WC, B12, 0x80);
    put(WC, B16, 0);
    put(WC, B30, WP);
  }
  return Lb::S1;
}

Lb K30A() { return pos(WA) != 0x20 ? Lb::A7 : Lb::K30; }

// A predicate adjective on the right.
Lb K30() {
  if (WB < FW || WB == WORD_ZERO) return Lb::DROP;
  if (A(WB)[B17] || pos(WB) == 0x20) return Lb::S30;
  if (pos(WB) == 0x30) {
    WB = pv(WB);
    return Lb::K30;
  }
  // The step repeats itself further and further left. WBSAVE keeps the last word reached this way,
  // which K30C falls back on when the way left gives no candidate.
  WBSAVE = WB;
  if (A(WB)[B28]) {
    WB = pv(A(WB)[B28]);
    return Lb::K30;
  }
  return Lb::K30B;
}

Lb K30B() {
  if (!pos_in(WB, {0x50, 0x6C})) return Lb::K30C;
  const uint8_t p = nx(WA);
  if (!A(WB)[B18] && pos_in(p, {0x50, 0x6C}) && pos(WA) != 0x10) {
    // The two words are linked, and WB shares the B18 word of p. That word has a single B28, which
    // now names WB, while p keeps its own B18. Example: WB 3, p 7 with B18 at 9 gives word 3 a B18
    // of 9 and word 9 a B28 of 3.
    link_conj(WB, p);
    if (A(p)[B18]) {
      put(WB, B18, A(p)[B18]);
      put(A(p)[B18], B28, WB);
    }
  }
  if (pos(WA) == 0x10) return Lb::A5;
  WB = pv(WB);
  return Lb::S30;
}

Lb K30C() {
  if (A(WB)[B97] || A(WB)[B29]) return Lb::S30;
  if (A(WB)[B26]) WB = A(WB)[B26];
  WB = pv(WB);
  if (pos(WB) == 0x64) {
    if (A(WB)[B142]) {
      WB = A(WB)[B142];
      if (pos(WB) != 0xD0) return Lb::K30;
    }
    WB = pv(WB);
    return Lb::K30;
  }
  WB = WBSAVE;
  if (pos_in(WB, {0xA0, 0x10})) return Lb::S30;
  return Lb::DROP;
}

Lb K31() {
  if (!lmod(WA)) return Lb::NEXT;
  WP = lmod(WA);
  if (is_comma(CW) && !A(WP)[B47]) return Lb::K32;
  if (pos(WA) != 0x4C) {
    const uint8_t w2 = pv(pv(WB));
    if (is_comma(pv(WB)) && pos(w2) == 0x10 && A(w2)[B140] == A(CW)[B140]) return Lb::K33;
  }
  if (!A(WP)[B47]) return Lb::K34;
  // From here WP is the word after WA's B16 word. On the way through K34 it stays the B16 word
  // itself, so the B106 test in K37 looks at a different word on each way.
  WP = nx(WP);
  if (is_comma(WP)) return Lb::K50;
  if (text_ends(WA, "ING")) return Lb::K35;
  if (A(WB)[HMNUM] == 0x14 || A(WB)[HMNUM] == 0x15) return Lb::K50;
  if (bpq(WA) == 0x35 || A(WA)[B135]) return Lb::K29;
  if (text_is(WA, "CERTAIN")) return Lb::K51;
  if (pos(pv(WB)) == 0x20 && pos(WP) == 0x4C) return Lb::K33;
  return Lb::K36;
}

Lb K36() {
  if (pos_in(WA, {0x38, 0x20}) &&
      (pos_in(pv(WB), {0x10, 0x20}) || (A(WB)[B134] & 0x01) || (A(WB)[B106] & 0x02)))
    return Lb::K33;
  return Lb::K35;
}

// If WA shares no class with WB but its B16 word does, that word becomes the right conjunct. K37
// can thus take a set SEMSW to mean that WA itself matched.
Lb K35() {
  SEMSW = static_cast<uint8_t>(pass2_sem_and(WA, WB));
  if (SEMSW) return Lb::K37;
  const uint8_t l = lmod(WA);
  SEMSW = l ? static_cast<uint8_t>(pass2_sem_and(l, WB)) : 0;
  if (SEMSW) {
    WA = l;
    return Lb::N1;
  }
  return Lb::K37;
}

Lb K37() {
  if (!text_ends(WA, "ING") || !(A(WB)[B106] & 0x20)) return Lb::K38;
  if (!(A(WP)[B106] & 0x20) || SEMSW) return Lb::K32;
  return Lb::K33;
}

Lb K33() {
  if (lmod(WA)) WA = lmod(WA);
  if (is_comma(CW) && A(WA)[B48] && !A(WA)[B47]) {
    // The last member's modifier moves to the previous member, with its
    // back link.
    WC = A(WA)[B26];
    // WC is read before its links are cleared, and the links are rebuilt only if there was a
    // modifier. Example: with CW 5, members 6 and 9 and word 8 modifying 9, WA becomes 6, B26 of
    // word 6 is 8 and B16 of word 8 is 6.
    put(WC, B16, 0);
    put(WA, B26, 0);
    WA = A(WA)[B48];
    if (WC) {
      put(WC, B16, WA);
      put(WA, B26, WC);
    }
  }
  return Lb::N1;
}

Lb K38() {
  put(WB, B12, 0x40);
  return Lb::S30;
}

Lb K34() {
  if (!is_comma(pv(CW))) return Lb::K36;
  WA = WP;
  return Lb::K25;
}

// Participles and -ING forms as verbs.
Lb K50() {
  if (pos(WA) == 0x4C) return Lb::K50B;
  if (pos(WA) != 0x38) return Lb::K51;
  if ((A(WA)[B134] & 0x04) || pos_in(nx(WA), {0x20, 0x38, 0x4C})) return Lb::K50B;
  return Lb::K51;
}

Lb K50B() {
  if (A(WA)[B135]) return Lb::K51;
  if (is_comma(CW)) return Lb::K51B;
  if (A(WA)[B6] & B6_AINT) return Lb::K53;
  return Lb::K52;
}

// WB itself is tested first if its B9 class is 0x4C; otherwise the walk starts on its left. K54
// and K56 return to K52_W with WP unchanged, so a rejected word is not tried twice.
Lb K52() {
  WP = WB;
  if (bpq(WP) == 0x4C) return Lb::K54;
  return Lb::K52_W;
}

// The walk of K52 from WP: the participle or verb of WA's kind on the left.
Lb K52_W() {
  for (;;) {
    WP = skip_left(WP);
    if (WP < FW || WP == WORD_ZERO || part_or_clause(WP)) return Lb::K53;
    if (verb_use(WP)) return Lb::K55B;
    if (bpq_in(WP, {0x4C, 0x38})) return Lb::K54;
  }
}

Lb K53() { return A(WA)[B30] ? Lb::N1 : Lb::K51; }

Lb K54() { return bpq(WP) == bpq(WA) ? Lb::K56 : Lb::K52_W; }

Lb K55B() {
  if (bpq(WP) != bpq(WA)) return Lb::K51;
  if (bpq(WA) == 0x38 || (A(WA)[B134] & 0x01)) return Lb::K56;
  return Lb::K51;
}

Lb K56() {
  if (!A(WP)[B18]) return A(WP)[B96] ? Lb::K51 : Lb::K52_W;
  if (pos(pv(WP)) == 0x64 && noun_use(nx(WP))) return Lb::K52_W;
  WB = WP;
  // WA stops modifying WP and takes it as its B18 word, so the old pair is cleared before the new
  // one is set. WA also gets the B12 of the left conjunct.
  if (lmod(WA)) {
    WP = lmod(WA);
    put(WA, B16, 0);
    put(WP, B26, 0);
    put(WA, B18, WP);
    put(WP, B28, WA);
    put(WA, B12, A(WB)[B12]);
    // If the word after WA modifies WP as well, it takes over the B26 just cleared. Example: WA 6,
    // word 7 and WP 8 end with B18 of 6 at 8, B28 of 8 at 6 and B26 of 8 at 7.
    if (lmod(nx(WA)) == WP) {
      put(WP, B26, nx(WA));
      if (pos(WA) != 0x4C) {
        VERBLINKSW = 1;
        return Lb::A6;
      }
    }
    return Lb::K40;
  }
  WP = A(WA)[B30];
  put(WP, B20, 0);
  put(WA, B30, 0);
  WP = chain_end(WP, GGV);
  put(WA, B18, WP);
  put(WP, B28, WA);
  put(WA, B12, A(WB)[B12]);
  return Lb::K40;
}

// INGSW is read in A6 after pass 2a: if that asks to go on, pass 2b is called with ING2BSW set.
Lb K40() {
  INGSW = 1;
  dbg_printf("NOUNPT4C\n");
  return Lb::A6;
}

Lb K51() { return is_comma(CW) ? Lb::K51B : Lb::K51C; }

Lb K51B() {
  if (A(WA)[B47] && lmod(WA)) {
    WP = lmod(WA);
    if (!A(WP)[B47]) return Lb::S30;
  }
  return Lb::K51C;
}

Lb K51C() {
  if (pos(CW) == 0x64 && pos_in(WA, {0x4C, 0x20}) && !PARTSCANSW) {
    const bool modl = A(WB)[B26] != 0;
    WC = modl ? A(WB)[B26] : WB;
    if (!(modl && pos(WA) == 0x20 && bpq(WA) != 0x35 && !is_comma(pv(pv(WC))))) return Lb::K55;
    WC = pv(WC);
    if (pos(WC) != 0x64) return Lb::K55;
    WC = pv(WC);
    while (is_comma(WC) && WC > FW) WC = pv(WC);
    // WA is of class 0x20 on this path, so K32 changes no links and passes it on to S29.
    if (pos(WC) == 0x10) return Lb::K32;
  }
  return Lb::K55;
}

// WA moves to the last word of its B16 chain. Any link that leads left gives the word up through
// NEXT_KEEP, which keeps the stop switches and leaves B40 of CW as it is.
Lb K55() {
  if (!lmod(WA) || lmod(WA) < WA) return Lb::NEXT_KEEP;
  WalkLimit limit{"pass 2 LMOD chain"};
  while (lmod(WA) && lmod(WA) != WA && limit.step()) {
    if (lmod(WA) < WA) return Lb::NEXT_KEEP;
    WA = lmod(WA);
  }
  return Lb::K57;
}

Lb K57() {
  WalkLimit limit{"pass 2 GGV chain"};
  while (A(WB)[B30] && A(WB)[B30] < WB && limit.step()) WB = A(WB)[B30];
  if (text_ends(WB, "-")) {
    if (text_is(WB, "-")) return Lb::NEXT;
    WP = WA;
    return Lb::N60;
  }
  return Lb::K58;
}

// WA goes back to the first conjunct still right of CW, so that the new link joins the neighbours
// across it. Example: with CW 6 and back links 11 to 9 to 7, WA 11 becomes 7.
Lb K58() {
  WalkLimit limit{"pass 2 previous conjuncts"};
  while (A(WA)[B48] && A(WA)[B48] > CW && A(WA)[B48] != WA && limit.step()) WA = A(WA)[B48];
  if (pos(CW) == 0x68 && pos(WP) == 0x64) return Lb::A5;
  return Lb::N1;
}

}  // namespace pass2::step
