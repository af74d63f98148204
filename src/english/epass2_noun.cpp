// Pass 2, the noun-conjunct choice: when both conjuncts are nominal, which
// noun on the left is coordinated with the right conjunct WA: the nearest
// left noun WB or WA's governing noun WP (THE SIZE OF THE BOX AND THE LID).
// The choice goes by apposition links, capitals, quotation marks, same texts
// and modifiers, list commas and place names, agreement in number and in
// ABS/CON, shared categories, set phrases, linking verbs and OF and
// BETWEEN. It ends in the linking and sharing steps with WB and WA, in a
// link of WB with the governing noun, or in pass 2b with the chosen WA.
#include "dictionary/sget.h"
#include "english/epass1.h"
#include "english/epass2_int.h"
#include "globals.h"
#include "messages.h"
#include "types.h"

namespace pass2::step {

namespace {

// The agreement tests run on another word in WA's place. WA comes back as
// it was and WBHOLD, which holds the first right conjunct from N23 on, is
// left alone: N30B runs the test on WP with WA already moved to WP, and a
// save through WBHOLD would make N33 and N60 take WP for the right conjunct.
void agree_b4_on(uint8_t x) {
  const uint8_t keep = WA;
  WA = x;
  pass2_agree_b4();
  WA = keep;
}

void agree_b11_on(uint8_t x) {
  const uint8_t keep = WA;
  WA = x;
  pass2_agree_b11();
  WA = keep;
}

uint8_t case_bits(unsigned w) { return A(w)[B105] & B105_AC; }

// A left scan from WB: 1 at a word of POS 0x64, 2 at a word beginning
// "BETW", 0 when none comes before FW.
int and_or_between_left_of_wb() {
  const uint8_t p =
      scan_left(WB, [](uint8_t w) { return pos(w) == 0x64 || text_begins(w, "BETW"); });
  return p == 0 ? 0 : pos(p) == 0x64 ? 1 : 2;
}

// Gives WP and each conjunct after it the linking verb or object governor WC.
void share_governor(unsigned fwd, unsigned back) {
  WalkLimit limit{"pass 2 conjunct chain"};
  for (unsigned x = WP; x != WORD_ZERO && x < NO_WORD && limit.step();) {
    put(WC, fwd, static_cast<uint8_t>(x));
    put(x, back, WC);
    const uint8_t next = A(x)[B47];
    if (next == x) break;
    x = next;
  }
}

}  // namespace

// The governing noun.
Lb N1() {
  if (A(WA)[B30]) return Lb::N2;
  if (!A(WA)[B119] || A(WA)[B119] <= WA) return Lb::N30;
  if (bpq(WB) == bpq(WA)) return Lb::A5;
  WC = A(WA)[B119];
  if (!A(WC)[B30]) return Lb::A5;
  WA = WC;
  return Lb::N1;
}

Lb N2() {
  WalkLimit limit{"pass 2 APGV chain"};
  while (A(WB)[B119] && A(WB)[B119] != WB && limit.step()) {
    if (A(WB)[B119] < pv(WB)) return Lb::N4;
    WB = A(WB)[B119];
  }
  return Lb::N3;
}

Lb N3() {
  if (!(cpart(WB) && bpq(WB) == 0x4C)) return Lb::N4;
  WP = chain_end(WA, GGV);
  const uint8_t r = A(WB)[B17];
  if (r && plural(r)) {
    WB = r;
    return Lb::N45;
  }
  return Lb::N37;
}

Lb N4() {
  WP = A(WA)[B30];
  const uint8_t prev = A(WP)[B48];
  if (prev && prev > WA) {
    WP = chain_end(WP, B48);
    return Lb::N45;
  }
  return Lb::N5;
}

// Capitals: SMITH AND JONES after a lower-case governing noun.
Lb N5() {
  if (case_bits(WA) && case_bits(WA) != case_bits(WP)) {
    if (case_bits(WB) == case_bits(WA)) return Lb::S1;
    if (case_bits(WB) == case_bits(WP)) return Lb::N45;
  }
  return Lb::N6;
}

Lb N6() {
  if (pos(nx(WA)) == 0xC8 && scan_left(WB, [](uint8_t p) { return pos(p) == 0xC8; }))
    return Lb::S1;
  return Lb::N7;
}

// Same texts.
Lb N7() {
  if (same_text(WB, WA)) {
    if (!A(WB)[B118]) return Lb::N8;
    if (A(WA)[B118]) return Lb::N20;
    return Lb::N10;
  }
  if (same_text(WB, WP) && A(WP)[B30] && (A(WB)[B20] || A(WB)[B26])) {
    WA = WP;
    WP = A(WP)[B30];
    return Lb::N9;
  }
  return Lb::N10;
}

// WB and WA have one text: compare their AD or MODL words (WP and WC).
Lb N8() {
  WPSAVE = WP;
  if (A(WB)[B20]) {
    if (A(WA)[B20]) {
      WP = A(WB)[B20];
      WC = A(WA)[B20];
      return Lb::N8C;
    }
    if (!A(WA)[B26]) return Lb::N8D;
    if (A(WA)[B34] & B34_MODADJ) return Lb::N9;
    return Lb::N8D;
  }
  if (!A(WB)[B26]) return Lb::N8D;
  if (A(WA)[B26]) {
    WP = A(WB)[B26];
    WC = A(WA)[B26];
    return Lb::N8C;
  }
  if (!A(WA)[B20]) return Lb::N8D;
  return Lb::N9;
}

Lb N8C() {
  const bool same = same_text(WP, WC);
  const uint8_t wbword = WP;
  WP = WPSAVE;
  if (same) return Lb::N8D;
  if (pos(wbword) == 0xA0 || pos(nx(wbword)) == 0xA0) return Lb::N20;
  return Lb::N10;
}

Lb N8D() {
  WA = WP;
  return Lb::N40;
}

Lb N9() {
  SAMETEXTSW = 1;
  return Lb::N10;
}

// Lists and chains.
Lb N10() {
  if (pos(CW) != 0x64) return Lb::N11;
  if (A(WP)[B47] && pos(nx(WP)) == 0x64 && pv(CW) <= WB && (!plural(WB) || singular(WB)))
    return Lb::S1;
  return Lb::N21;
}

Lb N11() {
  if (!is_comma(CW)) return Lb::N21;
  if (A(WA)[B47]) return pos(nx(WA)) == 0xF4 ? Lb::N45 : Lb::N20B;
  if (A(WP)[B47]) {
    WPSAVE = WP;
    const uint8_t e = chain_end(WP, GGV);
    if (A(e)[B47]) {
      WP = e;
      return Lb::N13;
    }
    WP = WPSAVE;
    return Lb::N14;
  }
  return Lb::N12;
}

Lb N12() {
  WP = chain_end(WP, GGV);
  if (A(WP)[B47]) return Lb::N13;
  if (bpq(WB) == 0x13 && bpq(WA) == 0x13 && bpq(WP) == 0x10) return Lb::S1;
  return Lb::N14;
}

Lb N13() {
  if (!text_is(nx(A(WP)[B47]), "OF")) return Lb::N14;
  if (!A(WB)[B28]) return Lb::N48;
  const uint8_t g = A(WB)[B28];
  if (!text_is(g, "OF")) return Lb::N14;
  if (noun_use(pv(g))) WB = pv(g);
  return Lb::N14;
}

Lb N14() {
  WA = WP;
  return Lb::A5;
}

Lb N20B() { return A(WP)[B47] ? Lb::N21 : Lb::N20; }

Lb N20() {
  if (!A(WP)[B30]) return Lb::S1;
  WP = A(WP)[B30];
  return Lb::N20B;
}

Lb N21() {
  if (A(WP)[B48]) {
    WP = A(WP)[B48];
    return WP <= WA ? Lb::A5 : Lb::N23;
  }
  WC = A(WB)[B26] ? A(WB)[B26] : chain_end(WB, AD);
  if (bpq(pv(WC)) == 0x69) {
    WP = chain_end(WP, GGV);
    if (!plural(WP) || plural(WB)) return Lb::N45;
    if (pass2_sem_and(WA, WB)) return Lb::S1;
  }
  return Lb::N23;
}

Lb N23() {
  WBHOLD = WA;
  WA = nx(WP);
  if (bpq_in(WA, {0x1F, 0xD0})) return bpq_in(nx(WB), {0x1F, 0xD0}) ? Lb::N45 : Lb::N24;
  return Lb::N22;
}

Lb N22() {
  const uint8_t l = A(WA)[B16];
  if (l && bpq(nx(l)) == 0x1F) {
    WP = l;
    return Lb::N45;
  }
  return Lb::N24;
}

Lb N24() {
  WA = WBHOLD;
  WC = pv(CW);
  if (WC > WB && !(pos(WC) == 0xD4 && pv(pv(pv(WC))) == WB)) return Lb::N12;
  return Lb::N25;
}

Lb N25() {
  if (SAMETEXTSW) return Lb::N27;
  for (int n = 0; n < 8 && WC > FW; ++n) {
    WC = pv(WC);
    if (A(WC)[B47] || verb_use(WC)) return Lb::N27;
    if (is_comma(WC)) return Lb::N26;
  }
  return Lb::N27;
}

// A comma of a list before the left conjunct; WC is left where its scan
// stopped.
Lb N26() {
  if (!(A(WC)[B40] & 0x80)) return Lb::N27;
  WCSAVE = WC;
  if (!plural(WP) && !A(WP)[B47] && A(pv(WC))[B97]) {
    WC = pv(WC);
    return Lb::N58;
  }
  unsigned p = WCSAVE;
  for (int n = 1;; ++n) {
    if (p <= FW) {
      WC = FW;
      break;
    }
    --p;
    WC = static_cast<uint8_t>(p);
    // A clause end stops the scan before the five-word limit does, the
    // fifth word included.
    if (is_comma(p)) break;
    if (clause_end(p)) return Lb::N26C;
    if (n >= 5) break;
  }
  return WC > FW ? Lb::N26D : Lb::N26C;
}

Lb N26C() {
  if (pos_in(nx(WC), {0x50, 0xA8})) {
    orb(WCSAVE, B40, 0x02);
    return Lb::N27;
  }
  return Lb::N26D;
}

// A town and its country: the comma between two place names.
Lb N26D() {
  for (WC = nx(WCSAVE);; WC = nx(WC)) {
    if (WC == WB || WC > EOS) return Lb::N27;
    if (!nominal(WC)) {
      if (pos(WC) == 0xE0) continue;
      return Lb::N27;
    }
    if (Tst_cat(WC, 0x1E10)) {
      const uint8_t two = pv(pv(WC));
      if ((A(two)[B105] & B105_CAPITAL) || Tst_cat(two, 0x1E10)) {
        put(pv(WC), B40, 0x10);
        return Lb::N27;
      }
    }
    return Lb::N26E;
  }
}

// WA moves as the scan's pointer.
Lb N26E() {
  for (int n = 0; n < 5; ++n) {
    WA = nx(WA);
    if (WA > EOS) return Lb::N12;
    if (verb_use(WA) || clause_end(WA)) return Lb::N12;
    if (pos(WA) == 0x64) return Lb::N27;
    if (is_comma(WA)) {
      for (WA = nx(WA); WA <= EOS; WA = nx(WA)) {
        if (verb_use(WA) || clause_end(WA)) return Lb::N12;
        if (pos(WA) == 0x64) return Lb::N27;
      }
      return Lb::N12;
    }
  }
  return Lb::N12;
}

Lb N27() {
  WA = WBHOLD;
  pass2_agree_b4();
  if (!BETSW) return Lb::N30B;
  if (!pass2_sem_and(WA, WB)) return Lb::N30B;
  if (WA >= WP) return Lb::N40;
  return pass2_sem_and(WP, WB) ? Lb::N32 : Lb::N40;
}

// Agreement and set phrases.
Lb N30() {
  if (!A(WA)[B23]) return Lb::A5;
  WA = A(WA)[B23];
  return Lb::K21;
}

Lb N30B() {
  WA = WP;
  agree_b4_on(WP);
  if (BETSW) return Lb::N31;
  if (!A(WP)[B30] && !A(WP)[B47] && plural(WP)) {
    WC = chain_end(WB, AD);
    if (is_comma(pv(WC)) && !singular(pv(pv(WC)))) return Lb::S1;
  }
  if (!A(WP)[B135]) return Lb::N33;
  if (A(WBHOLD)[B135] == A(WP)[B135]) return Lb::N31;
  if (!A(WB)[B135]) return Lb::N33;
  return Lb::N31;
}

Lb N31() { return pass2_sem_and(WA, WB) ? Lb::N40 : Lb::N32; }

Lb N32() {
  if (same_text(WB, WP)) return Lb::N35;
  const uint8_t b = A(WB)[B135];
  if (!b) return Lb::N33;
  if (b == A(WA)[B135] && A(WP)[B135] != b) return Lb::N40;
  if (b != WB) return Lb::N33;
  if (A(WA)[B135] == WA) return Lb::N34;
  if (A(WP)[B135] != WP || A(WP)[B135] == b) return Lb::N33;
  WA = WP;
  return Lb::N34;
}

Lb N34() {
  WalkLimit limit{"pass 2 GGV chain"};
  while (A(WP)[B30] && A(WP)[B30] != WP && limit.step()) {
    WP = A(WP)[B30];
    if (same_text(WP, WB)) return Lb::N35;
  }
  return Lb::N41;
}

Lb N33() {
  WA = WBHOLD;
  if (!A(WP)[B30]) return Lb::N47;
  WP = A(WP)[B30];
  return Lb::N21;
}

Lb N35() {
  if (same_text(pv(WB), pv(WP))) {
    WP = chain_end(WP, GGV);
    return Lb::N45;
  }
  WA = WP;
  return Lb::N40;
}

Lb N40() {
  WP = chain_end(WP, GGV);
  return Lb::N41;
}

Lb N41() { return and_or_between_left_of_wb() == 2 ? Lb::N46 : Lb::N42; }

Lb N42() { return WA == WP ? Lb::N45 : Lb::S1; }

// Hyphens, verbs and leftovers.
Lb N46() {
  WA = WP;
  return Lb::A5;
}

Lb N47() { return text_ends(WB, "-") ? Lb::N60 : Lb::N61; }

Lb N60() {
  WA = WBHOLD;
  if (!A(WA)[B47]) WA = pv(WP);
  if (adj_use(WA)) return Lb::S30;
  if (noun_use(WA)) return Lb::S1;
  WA = WBHOLD;
  return Lb::N61;
}

Lb N61() {
  if (A(WP)[B47] && A(WA)[B47]) {
    WA = WP;
    return Lb::A5;
  }
  return Lb::N62;
}

Lb N62() {
  if (noun_use(WB)) return and_or_between_left_of_wb() == 2 ? Lb::N46 : Lb::N70;
  if (bpq(WB) == 0x4C) return Lb::N37;
  return Lb::N63;
}

Lb N37() { return A(WP)[B27] ? Lb::N63 : Lb::N70; }

Lb N63() {
  while (WB > FW) {
    WB = pv(WB);
    if (clause_end(WB) || verb_use(WB)) return Lb::NEXT;
    if (noun_use(WB)) return Lb::N45;
  }
  return Lb::NEXT;
}

Lb N70() {
  if (SAMETEXTSW || !same_text(WB, WA)) return Lb::N71;
  if (A(WB)[B118] && A(WA)[B118]) return Lb::S1;
  const uint8_t g = A(WB)[B28];
  if (text_ends(WP, "ING") && A(WP)[B47] && text_ends(A(WP)[B47], "ING") && g && is_prep(g)) {
    WB = pv(g);
    return Lb::N48;
  }
  return Lb::N45;
}

Lb N71() {
  if (A(WB)[B20] && same_text(A(WB)[B20], WA)) return Lb::N45;
  if (A(WA)[B135] && (A(WA)[B53] & B53_SETTR)) return Lb::N45;
  return Lb::N72;
}

Lb N72() {
  if (bpq(WB) == bpq(WA) || bpq(WA) == 0x4C) return Lb::N74;
  if (bpq(WB) == bpq(WP)) return Lb::N76;
  if (bpq(WB) == 0x4C) {
    if (cpart(WB)) {
      pass2b_nominalize();
      return Lb::N1;
    }
    return A(WP)[HMNUM] == 0x20 ? Lb::N76 : Lb::N74;
  }
  if (A(WB)[B28] && is_prep(nx(WP))) {
    WA = WP;
    return Lb::A5;
  }
  return Lb::N74;
}

Lb N74() {
  if (!A(WB)[B20]) return Lb::N80B;
  const uint8_t m = A(WB)[B26];
  if (m && pos_in(m, {0x3C, 0x28, 0xA0})) {
    if (pos_in(pv(m), {0x50, 0x4C}) && same_text(pv(m), nx(WP))) {
      WA = WP;
      WP = nx(WP);
      return Lb::A5;
    }
    WC = m;
    return Lb::N80;
  }
  return Lb::N75;
}

Lb N75() {
  const uint8_t ad = A(WB)[B20];
  if (same_text(ad, WA)) return Lb::N45;
  if (pos(CW) == 0x64 && pos(pv(ad)) == 0x64) {
    WC = pv(ad);
    return Lb::N82;
  }
  return Lb::N77;
}

Lb N77() {
  agree_b11_on(WP);
  if (!AGR11SW) return Lb::N78;
  agree_b4_on(WP);
  if (BETSW) return Lb::N76;
  if (A(WP)[B26]) return Lb::N76;
  pass2_agree_b4();
  return BETSW ? Lb::N79 : Lb::N76;
}

Lb N76() {
  if (!A(WB)[B97]) return Lb::N45;
  if (A(A(WB)[B97])[B2] & 0x1C) return Lb::N45;
  return Lb::S1;
}

Lb N79() {
  if (!A(WB)[B97]) return Lb::S1;
  if (A(A(WB)[B97])[B2] & 0x20) return Lb::S1;
  if (plural(WP) || A(WP)[B47]) return Lb::S1;
  return Lb::N45;
}

Lb N78() {
  pass2_agree_b11();
  if (!AGR11SW) return Lb::N76;
  pass2_agree_b4();
  if (BETSW) return Lb::N79;
  return A(WP)[B26] ? Lb::N76 : Lb::N79;
}

// WB is linked with the governing noun.
Lb N45() {
  WA = WP;
  return Lb::N45B;
}

Lb N45B() {
  if (!pass2_sem_and(WA, WB)) pass2b_such_like_test();
  if (WA != WP) return Lb::S1;
  link_conj(WB, WA);
  return A(WB)[B28] ? Lb::A5 : Lb::N49;
}

// Determiners and numbers before the left conjunct.
Lb N80B() {
  if (A(WB)[B26]) return Lb::N80C;
  WC = WB;
  for (int n = 0; n < 3 && WC > FW; ++n) {
    WC = pv(WC);
    if (is_comma(WC)) return Lb::N81;
    if (pos(WC) == 0x64) return Lb::N82;
  }
  pass2_agree_b11();
  return AGR11SW ? Lb::N84 : Lb::N77;
}

Lb N82() {
  WC = pv(WC);
  if (is_comma(WC)) return Lb::N84;
  WC = nx(WC);
  return Lb::N81;
}

Lb N81() {
  if (!(A(WC)[B40] & 0x80) || A(WP)[B47]) return Lb::N84;
  if (pos(WC) == 0x64) return Lb::N83;
  WC = pv(WC);
  if (A(WC)[B20]) return Lb::N45;
  if (!A(WC)[B97] || plural(WP)) return Lb::N83;
  return Lb::N58;
}

Lb N58() {
  WC = A(WC)[B97];
  if (!A(WC)[B2]) return Lb::N83;
  if (A(WP)[B2] & 0x20) return Lb::N84;
  return Lb::N45;
}

Lb N83() {
  pass2_agree_b11();
  return AGR11SW ? Lb::N84 : Lb::N45;
}

Lb N80C() {
  WC = A(WB)[B26];
  return pos_in(WC, {0x3C, 0x28, 0xA0}) ? Lb::N80 : Lb::N85;
}

Lb N80() {
  ANDRES = A(WC)[B4] & A(WP)[B4];
  if (!ANDRES) return Lb::N48;
  for (;;) {
    WC = nx(WC);
    if (WC == WB || WC > EOS) return Lb::N86;
    if (A(WC)[B16] == WB) return Lb::N85;
  }
}

Lb N85() {
  if (A(WC)[B12] != 0x40 || !A(WP)[B26]) return Lb::N84;
  if (A(WC)[B135] && A(WC)[B135] == A(WB)[B135]) return Lb::N48;
  return Lb::N86;
}

Lb N86() {
  pass2_agree_b11();
  if (AGR11SW) return Lb::N87;
  WBHOLD = WA;
  WC = WA;
  WA = WP;
  WalkLimit limit{"pass 2 AD chain"};
  for (;;) {
    pass2_agree_b11();
    if (!AGR11SW) {
      WA = WBHOLD;
      return Lb::N87;
    }
    pass2_agree_b4();
    if (BETSW) return Lb::N45B;
    if (A(WA)[B20] > WC && A(WA)[B20] != WA && limit.step()) {
      WA = A(WA)[B20];
      continue;
    }
    return Lb::N85;
  }
}

Lb N87() {
  pass2_agree_b4();
  return BETSW ? Lb::N84 : Lb::N77;
}

Lb N84() { return singular(WB) ? Lb::S1 : Lb::N48; }

// Linking with the governing noun.
Lb N48() {
  if (is_prep(nx(WP))) {
    WA = WP;
    return Lb::A5;
  }
  link_conj(WB, WP);
  return Lb::N49;
}

Lb N49() {
  pass1::PPVERBWD = WP;
  if (A(WB)[B97]) {
    WC = A(WB)[B97];
    share_governor(B96, B97);
  } else if (A(WB)[B28]) {
    WC = A(WB)[B28];
    share_governor(B18, B28);
  }
  WA = pass1::PPVERBWD;
  pass2b_det_share();
  return Lb::NEXT;
}

}  // namespace pass2::step
