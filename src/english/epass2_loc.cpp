// Pass 2, conjunct location: after the comma tests, or directly for a
// coordinator that is no comma and for a unit separator, the right conjunct
// WA and a first left candidate WB are found. Relative words and their
// antecedents, prepositions whose object lies across the coordinator and
// subordinating conjunctions are settled here; set phrases spanning the
// coordinator are taken as one group; the rest goes on to the class
// decisions (K1).
#include "dictionary/sget.h"
#include "english/epass2_int.h"
#include "globals.h"
#include "messages.h"
#include "types.h"

namespace pass2::step {

// The right conjunct.
Lb R0() {
  DEFERSW = 0;
  return APPSW ? Lb::C20 : Lb::R1;
}

Lb R1() {
  WA = nx(CW);
  if (A(CW)[B141]) {
    if (bpq(WA) == 0x7C) return Lb::DROP;
    // The right conjunct is the part's last word (B99 of the word before
    // the part); B141 names the word after it.
    WA = A(CW)[B99] ? A(CW)[B99] : A(CW)[B141];
    return Lb::R6;
  }
  return Lb::R2;
}

Lb R2() {
  while (pos(WA) == 0xE0 && WA <= EOS) WA = nx(WA);
  return Lb::R3;
}

Lb R3() {
  if (pos(WA) == 0xC8) {
    WA = nx(WA);
    return Lb::R6;
  }
  return Lb::R4;
}

Lb R4() {
  if (bpq_in(WA, {0x7C, 0x33})) return Lb::R5;
  if (is_prep(WA)) return Lb::R10;
  if (pos(WA) == 0x5C) return Lb::R12;
  return Lb::R6;
}

// Relatives and antecedents.
Lb R5() {
  if (is_comma(CW) && !A(WA)[B47]) return Lb::NEXT;
  const uint8_t rel = scan_left(CW, [](uint8_t p) { return bpq_in(p, {0x7C, 0x33}); });
  if (!rel) return Lb::DROP;
  WB = rel;
  return Lb::R5B;
}

Lb R5B() {
  if (A(WB)[B32]) {
    WP = A(WB)[B32];
    if (bpq(WA) == 0x33) {
      WB = WP;
    } else if (WP != WA) {
      put(WP, B22, WA);
      put(WA, B32, WP);
    }
  }
  return Lb::R5C;
}

Lb R5C() {
  if (A(CW)[B40] & 0x40) return Lb::R5D;
  if (A(WA)[B16]) WA = A(WA)[B16];
  if (A(WB)[B16]) WB = A(WB)[B16];
  if (WA == WB) return Lb::R5D;
  link_conj(WB, WA);
  if (!A(WA)[B28]) return Lb::R5D;
  WA = A(WA)[B28];
  if (!A(WB)[B28]) return Lb::NEXT;
  WB = A(WB)[B28];
  return is_prep(WA) ? Lb::A6 : Lb::NEXT;
}

Lb R5D() {
  if (A(CW)[B40] & 0x40) {
    if (!((A(WB)[B34] & 0x08) || noun_use(WB))) return Lb::NEXT;
    orb(WA, B34, 0x08);
  }
  if (A(WB)[B28]) {
    WC = A(WB)[B28];
    put(WC, B18, WA);
    if (!A(WA)[B28]) put(WA, B28, WC);
  }
  return Lb::NEXT;
}

// Prepositions and subordinating conjunctions.
Lb R10() {
  WP = A(WA)[B18];
  if (WP && WP < CW) {
    put(WA, B18, 0);
    put(WP, B28, 0);
    WP = pv(CW);
    if (bpq(WP) == 0xA2) {
      link_conj(WP, WA);
      return Lb::NEXT;
    }
  }
  return Lb::R11;
}

Lb R11() {
  if (WP == 0) return Lb::R6;
  if (bpq(WP) == 0x7C) {
    WA = WP;
    return Lb::R5;
  }
  if (!A(WP)[B26]) return Lb::R6;
  WP = A(WP)[B26];
  if (bpq(WP) == 0x7C) {
    WA = WP;
    return Lb::R5;
  }
  return Lb::R6;
}

Lb R12() {
  WC = nx(WA);
  if (cpart(WC)) {
    if (A(CW)[B40] & 0x40) return Lb::NEXT;
    if (A(WC)[B21]) {
      WC = A(WC)[B21];
      if (A(WC)[B18]) WC = A(WC)[B18];
    }
    WA = nx(WC);
    return Lb::R2;
  }
  if (is_comma(CW) && !A(WA)[B47]) return Lb::DROP;
  WB = pv(CW);
  while (is_comma(WB) && WB > FW) WB = pv(WB);
  if (pos(WB) == 0x6C) return Lb::R13;
  const uint8_t sub = scan_left(CW, [](uint8_t p) { return pos(p) == 0x5C; });
  if (!sub) return Lb::DROP;
  WB = sub;
  return Lb::R13;
}

Lb R13() {
  if (A(WB)[B28]) {
    WC = A(WB)[B28];
    put(WC, B18, WA);
    put(WA, B28, WC);
  }
  return Lb::R5B;
}

// The left conjunct.
Lb R6() {
  if (A(CW)[B40] & 0x40) return Lb::NEXT;
  if (A(CW)[B142]) {
    WB = A(CW)[B142];
    PARTSCANSW = 1;
    if (pos(WB) == 0xD0) WB = pv(WB);
    return Lb::R23;
  }
  return Lb::R7;
}

Lb R7() {
  WB = pv(CW);
  dbg_printf("END1D\n");
  return Lb::R23;
}

Lb R23() {
  if (WB < FW || WB == WORD_ZERO) return Lb::END;
  WBSAVE = WB;
  if (clause_end(WB)) return Lb::END;
  return Lb::R24;
}

// A set phrase that spans the coordinator.
Lb R24() {
  const uint8_t phrase = A(CW)[B135];
  if (phrase == 0 || A(WB)[B135] != phrase || A(WA)[B135] != phrase) return Lb::R25;
  unsigned p = WA + 1u;
  while (p <= EOS && A(p)[B135] == phrase) ++p;
  WP = static_cast<uint8_t>(p - 1);
  if (WP <= WA) return Lb::R25;
  if (!(A(WB)[B53] & B53_SETTR) && (A(WA)[B53] & B53_SETTR)) {
    WA = WP;
    return Lb::N40;
  }
  if (!A(WA)[B16]) return Lb::N40;
  return pos(WB) != 0x10 ? Lb::S29 : Lb::S30;
}

Lb R25() {
  if (pos_in(WB, {0xC8, 0xD0})) {
    WB = pv(WB);
    return Lb::R30;
  }
  if (bpq(CW) == 0x6B) return Lb::R26;
  if (!is_comma(WB)) return Lb::R28;
  if (!pos_in(CW, {0x64, 0x68})) return Lb::R29;
  return Lb::R26;
}

Lb R26() {
  if (nominal(WA)) return Lb::R27;
  if (pos(WA) == 0x30 && nominal(nx(WA))) {
    WA = nx(WA);
    return Lb::R27;
  }
  return Lb::R31;
}

Lb R27() {
  if (is_comma(WB)) {
    if (clause_end(WB)) return Lb::R28A;
    WB = pv(WB);
  }
  if (clause_end(WB)) return Lb::R28A;
  if (pos_in(WB, {0x20, 0x38}) && noun_use(WB) && bpq(CW) != 0x6B) return Lb::K1;
  SEMSW = static_cast<uint8_t>(pass2_sem_and(WA, WB));
  if (SEMSW) return Lb::K1;
  WP = pv(WB);
  if (is_comma(WP) && pos_in(pv(WP), {0x20, 0x38})) return Lb::K1;
  return Lb::R28A;
}

// The left candidate from the clause's start: a walk left to its bound, then
// right to its first noun.
Lb R28A() {
  WB = nx(WB);
  WP = WB;
  return Lb::R28A_W;
}

Lb R28A_W() {
  for (;;) {
    WP = skip_left(WP);
    if (WP < FW || WP == WORD_ZERO || A(WP)[B51] == 0xFF || A(WP)[B51] == 0xF0 || pos(WP) == 0xC4)
      return Lb::R28B;
    if (is_comma(WP)) return Lb::R28C;
    if (verb_use(WP)) return Lb::R28B;
  }
}

Lb R28B() {
  for (;;) {
    WP = skip_right(WP);
    if (WP > EOS || WP > WB) return Lb::R31;
    if (noun_use(WP)) {
      if (bpq(WP) == 0x48) continue;
      WB = chain_end(WP, GGV);
      return Lb::R31;
    }
  }
}

Lb R28C() {
  WPSAVE = WP;
  unsigned p = nx(WP);
  while (p <= EOS && pos_in(p, {0x38, 0x4C, 0x30})) p = nx(p);
  if (pos_in(p, {0x50, 0x6C})) return Lb::R28A_W;
  return Lb::R31;
}

Lb R31() {
  PARTSCANSW = 1;
  if (!is_comma(WB)) return Lb::R30;
  if (A(WB)[B142] && A(WB)[B100]) WB = A(WB)[B100];
  return Lb::R29;
}

Lb R29() {
  WB = pv(WB);
  dbg_printf("EN1M\n");
  return Lb::R30;
}

Lb R28() {
  if (is_comma(WA)) {
    unsigned p = WA + 1u;
    while (p <= EOS && !is_comma(p)) ++p;
    if (p > EOS) return Lb::DROP;
    WA = nx(p);
  }
  return Lb::R30;
}

// A right conjunct already linked to a conjunct before CW: nothing to do.
Lb R30() {
  WalkLimit limit{"pass 2 previous conjuncts"};
  while (A(WA)[B48] && A(WA)[B48] != WA && limit.step()) {
    WA = A(WA)[B48];
    if (WA < CW) return Lb::NEXT;
  }
  return Lb::R32;
}

Lb R32() {
  if (bpq(WB) == 0x1F && bpq(WA) != 0x1F) {
    WB = pv(WB);
    if (!noun_use(WB)) WB = nx(WB);
  }
  return Lb::K1;
}

}  // namespace pass2::step
