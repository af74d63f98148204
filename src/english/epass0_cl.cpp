// Pass 0: the clause-end scan pass0_clause_end. Called at a clause opener at
// CW (or at a start that the caller placed, ENTERSW), it scans to the right:
// phase 1 looks for the clause's own finite verb (CLFOUNDSW, the verb in
// WP), phase 2 for the word where the clause ends (CLENDSW, the last word in
// WC). It writes almost nothing itself: SUB26 and the calling cases turn its
// answers into boundaries. One case links a part itself: a clause-taking
// word whose verb is followed by a coordinated second verb.
//
// To go on scanning is to continue the scan after the word at WD; to end is
// to return with the switches as they stand; END ends the clause at WD.
// Where the scan ends without CLENDSW, WC stays where the last scan of this
// routine or of pass0_coord_test left it (the coordinator case reads it).
#include <cstdint>

#include "english/epass0.h"
#include "english/epass0_int.h"
#include "globals.h"
#include "run/safeling.h"
#include "steps.h"

using namespace pass0;

namespace {

#define CE_STEPS(X)                                                                             \
  X(E1) X(E2) X(E3) X(E4)                                                                       \
  /* phase 1 */                                                                                 \
  X(P1) X(P9) X(R12) X(R13) X(R14) X(R14A) X(R15) X(R15_CMP) X(R15A) X(R15B) X(R16) X(R17)      \
  X(R18) X(R18A) X(R18B) X(R19) X(V20) X(A21) X(R22) X(R22A) X(R22B)                            \
  /* phase 2 */                                                                                 \
  X(P2) X(R4) X(R4D) X(R4E) X(R4F) X(R4F_TEST) X(R4F_LATER) X(R4F_CO) X(R4F_REL) X(R4G) X(R4H)  \
  X(R4I) X(R5) X(R5B) X(R5C) X(R5D) X(R6) X(R6B) X(R6C) X(R6D) X(R7) X(R8) X(R8B) X(R8C) X(R8D) \
  X(R8E) X(R9)
#define CE_EXITS(X) X(END)

STEP_LABELS(Ce, CE_STEPS, CE_EXITS)

// The word after the opener and the conditions that several rules share.
bool cw_takes_clause() { return takes_clause(CW) || has_gpnc(CW); }
bool cw_opens_relative() { return pos(CW) == 0x5C || bpq(CW) == 0x7C; }
bool past_end(uint8_t p) { return p > EOS; }
// The next word of part of speech kind after WD (WD moves to it).
bool skip_to(uint8_t kind) {
  return scan_forward(WD, [kind](uint8_t p) { return pos(p) == kind; });
}

// ---- entry ----

Ce E1() {
  CLFOUNDSW = CLENDSW = OPENENDSW = NESTOPSW = 0;
  INNEROPSW = VB2SW = VB2WORD = COORDSEENSW = VB2MISMATCHSW = VB2COORD = RELCOORDSW = 0;
  return Ce::E2;
}
Ce E2() {
  if (!ENTERSW) return Ce::E3;
  ENTERSW = 0;
  return pos(WB) == 0xD0 ? Ce::V20 : Ce::P1;  // the caller's WD
}
Ce E3() { return INVSW ? Ce::V20 : Ce::E4; }
Ce E4() {
  WD = CW;
  return Ce::P1;
}

// ---- phase 1: the clause's verb ----

Ce P1() {
  WD = nx(WD);
  if (past_end(WD)) return Ce::END;
  // 5.
  if (bpq(WD) == 0xCD || pos(WD) == 0xC4) return Ce::END;
  // 6.
  if (bpq(WD) == 0x04) return Ce::V20;
  if (pos(WD) == 0x08) {
    const uint8_t next = nx(WD);
    if (word_is(WD, "SHOULD") && bpq(next) != 0x48 &&
        !pos_in(next, {0x30, 0x34, 0xCC, 0xC4, 0x64, 0x68, 0x60, 0x50}))
      return Ce::P1;  // SHOULD before a noun is no verb here
    return Ce::V20;
  }
  // 7.
  if (is_boundary(WD)) return Ce::END;
  // 8.
  if (pos(WD) == 0x60) return Ce::R12;
  // 9.
  if (bpq(WD) == 0x7C || pos(WD) == 0x5C) return Ce::P9;
  // 10.
  if (pos(WD) == 0xD0) return skip_to(0xD4) ? Ce::P1 : Ce::END;
  if (pos(WD) == 0xC0) return skip_to(0xC0) ? Ce::P1 : Ce::END;
  // 11.
  if (pos(WD) == 0x6C) return Ce::R19;
  if (bpq(WD) == 0x26) return Ce::R18;
  if (pos(WD) == 0x34) return pos(pv(WD)) == 0x60 && pos(nx(WD)) != 0x60 ? Ce::END : Ce::P1;
  if (bpq(WD) == 0x68) return Ce::R15;
  if (pos_in(WD, {0x70, 0x78})) return Ce::R17;
  return Ce::P1;
}
// 9. An inner opener.
Ce P9() {
  if (A(WD)[B12] & B12_CPART) {
    A(WD)[B12] &= static_cast<uint8_t>(~B12_CPART);
    return Ce::P1;
  }
  NESTOPSW = 1;
  if (pos(WD) == 0x5C) INNEROPSW = 1;
  return Ce::R18;
}

// 12. A comma at WD before the verb.
Ce R12() {
  if (pos(CW) == 0x60 || (A(WD)[B40] & B40_COMMA_DONE)) return Ce::END;
  if (cw_takes_clause()) return pos_in(nx(nx(WD)), {0x60, 0x64}) ? Ce::R13 : Ce::END;
  if (pos(CW) == 0x34) return Ce::P1;
  if (pos_in(CW, {0x64, 0x6C, 0x68})) {
    WB = nx(WD);
    if (pos_in(WB, {0x64, 0x34, 0x68})) {
      if (pos(nx(WB)) != 0x60) return Ce::END;
      WD = nx(WB);
      return Ce::P1;
    }
    if (pos(WB) == 0x30) {
      if (word_is(WB, "THERE")) return Ce::R14;
      WB = nx(WB);
    }
    if (is_verb(WB)) return COMMACOORDSW || pos_in(nx(CW), {0x50, 0x5C}) ? Ce::END : Ce::R13;
    return Ce::R13;
  }
  if (pos(CW) == 0x5C && pos(pv(CW)) == 0x60 && (pos(nx(WD)) == 0x08 || bpq(nx(WD)) == 0x04)) {
    uint8_t p = WD;
    if (scan_back(p, [](uint8_t q) { return pos(q) == 0x60; }, CW))
      return pos_in(nx(p), {0x50, 0x6C}) ? Ce::P1 : Ce::END;
    return Ce::END;
  }
  return Ce::R13;
}
Ce R13() {
  pass0_coord_test();
  if (COORDSW) {
    const uint8_t comma = WD;
    if (!scan_forward(WD, [](uint8_t p) { return pos(p) == 0x5C || bpq(p) == 0x7C || pos(p) == 0x64; }) ||
        pos(WD) != 0x64)
      WD = comma;  // an opener or the end: on after the comma
    return Ce::P1;
  }
  return cw_takes_clause() ? Ce::END : Ce::R14;
}
Ce R14() {
  if (pos_in(nx(CW), {0x50, 0x5C})) return Ce::P1;
  COMMAKEEP = WD;
  WB = nx(WD);
  if (pos(WB) == 0x5C || bpq(WB) == 0x7C) {
    INNEROPSW = 1;
    return Ce::R14A;
  }
  if (pos_in(WB, {0x64, 0x68})) {
    if (cw_takes_clause()) return Ce::END;
    WD = WB;
    return Ce::R15;
  }
  return Ce::R14A;
}
Ce R14A() {
  for (WalkLimit limit{"pass0_clause_end 14a"}; limit.step();) {
    WD = nx(WD);
    if (past_end(WD)) break;
    if (pos(WD) == 0x60) return Ce::P1;
    if (!is_verb(WD)) continue;
    if (INNEROPSW) continue;  // on after the inner clause's verb
    if (!scan_forward(WD, [](uint8_t p) { return pos(p) == 0x64; })) break;
    if (cw_opens_relative()) break;
    if (is_verb(nx(WD))) return Ce::END;
    break;
  }
  WD = COMMAKEEP;
  return Ce::P1;
}

// 15. A coordinator at WD.
Ce R15() {
  if (takes_clause(CW) || has_gpnc(CW) || has_presaj(CW)) return Ce::R16;
  if (pos(CW) == 0x6C) return Ce::END;
  if (pos(CW) != 0x64) return Ce::P1;
  WB = nx(WD);
  return Ce::R15_CMP;
}
Ce R15_CMP() {
  const uint8_t before = pv(WD);
  if (pos(before) != pos(WB) && pos(back_over(pv(CW), {0x30})) == pos(nx(CW))) return Ce::END;
  const uint8_t p = pos(WB);
  if (p == 0x30) {
    WB = nx(WB);
    return past_end(WB) ? Ce::P1 : Ce::R15_CMP;
  }
  if (bpq(WB) == 0x04 || word_is(WB, "DO") || pos(WD) == 0x68) return Ce::END;
  if (p == 0x24) return pos(before) == 0x24 ? Ce::P1 : Ce::END;
  if (in(p, {0x78, 0x70})) return Ce::END;
  if (in(p, {0x3C, 0x28, 0x10})) return Ce::R15A;
  if (in(p, {0x20, 0x38, 0x4C})) {
    if (pos(before) == p) return Ce::P1;
    return pos(pv(CW)) == pos(before) ? Ce::END : Ce::P1;
  }
  if (p == 0xA0) {
    uint8_t q = CW;
    if (scan_forward(q, [](uint8_t r) { return r >= WD || pos(r) == 0xA0; }) && q < WD) return Ce::P1;
    q = CW;
    return scan_back(q, [](uint8_t r) { return pos(r) == 0xA0; }) ? Ce::END : Ce::P1;
  }
  if (p == 0x60) {
    if (pos(nx(WB)) != 0x50) return Ce::P1;
    uint8_t q = nx(WB);
    if (!scan_forward(q, [](uint8_t r) { return pos(r) == 0x60; })) return Ce::P1;
    WB = nx(q);
    return Ce::R15_CMP;
  }
  return Ce::P1;
}
Ce R15A() {
  if (bpq(CW) == 0x66) return Ce::END;
  if (is_noun(pv(CW))) {
    uint8_t q = CW;
    if (!scan_forward_n(q, 4, is_noun)) return Ce::P1;
    WC = q;
    WB = pv(CW);
    return Ce::R15B;
  }
  const uint8_t after = over(nx(CW), {0x30});
  if (pos(pv(CW)) == pos(after)) return in(bpq(after), {0x38, 0x4C}) ? Ce::END : Ce::P1;
  return Ce::P1;
}
Ce R15B() {
  if (Cat_overlap(WB, WC, 0, 0)) return Ce::END;
  const uint8_t after = nx(WD);
  if (bpq(WB) == bpq(WC) && is_noun(after) && bpq(after) != bpq(WC)) return Ce::END;
  if (is_noun(nx(WC)) && nx(WC) <= EOS) {
    WC = nx(WC);
    return Ce::R15B;
  }
  if (pos_in(nx(CW), {0x3C, 0x28, 0xA0})) {
    const uint8_t q = back_over(pv(pv(CW)), {0x10});
    if (pos(q) != pos(nx(CW))) return Ce::P1;
  }
  return is_noun(nx(WD)) ? Ce::P1 : Ce::END;
}
// 16. A coordinator after a clause-taking word.
Ce R16() {
  if (pos(WD) != 0x64 || pos(nx(WD)) == 0x04) return Ce::END;
  uint8_t q = CW;
  if (!scan_forward_n(q, 6, [](uint8_t r) { return pos(r) == 0x64; })) return Ce::END;
  WD = nx(WD);
  if (pos_in(WD, {0x30, 0x70, 0x78})) return Ce::END;
  if (pos(pv(WD)) == 0x20) return Ce::P1;
  if (pos(WD) == 0x50) {
    WD = pv(WD);
    pass0_coord_test();
    return COORDSW ? Ce::P1 : Ce::END;
  }
  const uint8_t after = nx(CW);
  if (pos(after) == 0x30 || (pos(after) == 0x24 && bpq(after) == 0x32)) return Ce::END;
  q = WD;
  if (scan_forward(q, is_verb) && (A(q)[B2] & 0x04)) return Ce::P1;
  return Ce::END;
}
// 17. A subject pronoun at WD.
Ce R17() {
  if (pos_in(CW, {0x28, 0x5C}) || (word_is(CW, "HOW") && pos(nx(CW)) == 0x28)) return Ce::P1;
  WB = pv(WD);
  if (is_noun(WB)) {
    if (in(bpq(WB), {0x13, 0x1F}) || pos(nx(CW)) == 0x50) return Ce::P1;
    INNEROPSW = 1;
    return Ce::R18;
  }
  if (pos(WD) == 0x70 && pos(WB) == 0x4C) {
    INNEROPSW = 1;
    return Ce::R18;
  }
  return Ce::P1;
}
// 18. The inner clause's verb.
Ce R18() {
  for (WalkLimit limit{"pass0_clause_end 18"}; limit.step();) {
    WD = nx(WD);
    if (past_end(WD)) return Ce::END;
    if (is_verb(WD)) return Ce::R18A;
    const bool opener = bpq(WD) == 0x7C || pos(WD) == 0x5C;
    if (opener || (pos_in(WD, {0x70, 0x78}) && is_noun(pv(WD)))) {
      if (!scan_forward(WD, is_verb)) return Ce::R18A;  // at the end
    }
  }
  return Ce::END;
}
Ce R18A() {
  if (!INNEROPSW) return Ce::P1;
  WB = WD;
  if (!scan_forward(WB, [](uint8_t p) { return is_verb(p) || pos(p) == 0x64; }) || is_verb(WB))
    return Ce::P1;
  return Ce::R18B;
}
Ce R18B() {
  WB = pv(WB);  // the word before the coordinator
  if (pos(WB) == 0x60 && pos(nx(CW)) != 0x5C) return Ce::P1;
  WC = nx(nx(WB));
  if (is_verb(WC)) return Ce::P1;
  if (pos_in(WC, {0x38, 0x4C, 0x48}) && pos(WC) == pos(WB)) return Ce::P1;
  if (pos(WB) != 0x60 && pos_in(CW, {0x64, 0x68}) && pos(pv(CW)) == 0x60) return Ce::P1;
  INNEROPSW = 0;
  return Ce::R18;  // on with the inner-clause scan after the verb
}
// 19. A comparison word at WD.
Ce R19() {
  if (!(cw_opens_relative() || CW <= FW)) {
    const uint8_t before = pv(WD);
    const bool rather = word_is(before, "RATHER");
    const bool ok = pos(CW) == 0x6C ? rather : rather || word_is(before, "MORE") || word_is(before, "LESS");
    if (!ok) return Ce::END;
  }
  WD = nx(WD);
  if (past_end(WD)) return Ce::END;
  if (pos(WD) == 0x5C) return Ce::P9;
  if (pos_in(WD, {0x08, 0x40, 0x54})) return Ce::END;
  return Ce::P1;
}

// 20. Is the finite verb at WD the clause's own?
Ce V20() {
  WP = WD;
  WP = pv(WP);
  for (WalkLimit limit{"pass0_clause_end verb check"}; limit.step();) {
    if (pos(WP) == 0x64) {
      if (has_cvb(WD)) return Ce::A21;
      if (NESTOPSW) return Ce::P1;
      if (WP != CW) return Ce::END;
      return word_ends(WP, "OR") ? Ce::A21 : Ce::END;
    }
    if (pos(WP) == 0x60) {
      WP = pv(WP);
      if (!pos_in(WP, {0x30, 0x34})) return Ce::A21;
      WP = pv(WP);
      if (pos(WP) == 0x60) continue;  // tested from the top
      if (pos(WP) == 0x30 && !word_is(WP, "THERE")) {
        WP = pv(WP);
        continue;
      }
      return Ce::A21;
    }
    if (pos(WP) == 0x30 && !word_is(WP, "THERE") && WP >= FW) {
      WP = pv(WP);
      continue;
    }
    return Ce::A21;
  }
  return Ce::A21;
}
// 21. The verb is accepted.
Ce A21() {
  CLFOUNDSW = 1;
  WP = WD;
  if (takes_clause(CW) || has_presaj(CW)) return Ce::R22;
  if (pos_in(CW, {0x64, 0x68}) || is_boundary(WP)) return Ce::END;
  return Ce::P2;
}
// 22. A clause-taking word whose verb is followed by a coordinated verb.
Ce R22() {
  if (!scan_forward(WD, [](uint8_t p) { return pos(p) == 0x64 && pos(nx(p)) == 0x04; })) return Ce::END;
  WB = nx(WD);
  if (A(CW)[B2] == A(WB)[B2]) return A(WP)[B2] == A(WB)[B2] ? Ce::R22A : Ce::R22B;
  if (A(WP)[B2] == A(WB)[B2] || pos(CW) != 0x04) return Ce::END;
  return Ce::R22A;
}
Ce R22A() { return has_nco(WB) ? Ce::R22B : Ce::END; }
Ce R22B() {
  CW = nx(CW);
  WA = CW;
  WC = pv(WD);  // the word before the coordinator
  pass0_link_part();
  mark(WC);
  CW = pv(CW);
  return Ce::END;
}

// ---- phase 2: where the clause ends ----

Ce P2() {
  WD = nx(WD);
  if (past_end(WD)) return Ce::R8;
  // 1.
  if (bpq(WD) == 0xCD || pos(WD) == 0xC4) return Ce::R8;
  // 2.
  if (is_boundary(WD)) return WD >= EOS ? Ce::R8 : Ce::END;
  // 3.
  const uint8_t p = pos(WD);
  if (p == 0x60) return Ce::R4;
  if (p == 0x5C) return Ce::R5;
  if (p == 0xD4) {
    if (!PARENSW) return Ce::P2;
    PARENSW = 0;
    return nx(WD) >= EOS ? Ce::R8 : Ce::R7;
  }
  if (p == 0xD0) return skip_to(0xD4) ? Ce::P2 : Ce::R8;
  if (p == 0xC0) {
    if (DASHSW) {
      DASHSW = 0;
      return Ce::R7;
    }
    uint8_t q = WD;
    if (scan_forward(q, [](uint8_t r) { return pos(r) == 0xC0; })) {
      WD = q;
      return Ce::P2;
    }
    const uint8_t before = pv(WD);
    return is_noun(before) || pos(nx(WD)) == pos(before) ? Ce::R8 : Ce::R7;
  }
  if (bpq(WD) == 0x7C) return Ce::R6;
  if (is_verb(WD)) return Ce::R6C;
  if (in(p, {0x64, 0x6C})) {
    COORDSEENSW = 1;
    return Ce::P2;
  }
  if (bpq(WD) == 0x33) return Ce::R5;
  if (bpq(WD) == 0x68) {
    if (bpq(CW) != 0x7C) {
      COORDSEENSW = 1;
      return Ce::P2;
    }
    pass0_coord_test();
    if (!COORDSW) return Ce::R7;
    COORDSEENSW = 1;
    return Ce::P2;
  }
  return Ce::P2;
}

// 4. A comma after the clause's verb.
Ce R4() {
  if (VB2SW) return Ce::R8;  // a
  pass0_coord_test();        // b
  if (!COORDSW) return Ce::R4F;
  if (LISTCOMMASW && NEXTVBSW) return Ce::END;  // c
  return Ce::R4D;
}
Ce R4D() {
  if (!LISTSW) return Ce::R4E;
  if (LISTWORD <= WD) {
    LISTSW = 0;
    return Ce::R4E;
  }
  const uint8_t wc = WC;
  WD = LISTWORD;
  pass0_coord_test();
  if (COORDSW) return Ce::P2;  // on from the list's separator
  LISTCOMMASW = 0;
  LISTSW = 0;
  WC = wc;
  return Ce::R4E;
}
// Adjectives and participles.
bool adjective_like(uint8_t p) { return pos_in(p, {0x20, 0x38, 0x4C}); }
Ce R4E() {
  WD = pv(pv(WC));  // WC the word after the comma, WD the word before it
  const uint8_t after_adverb = pos(WC) == 0x30 ? nx(WC) : WC;
  if (bpq(WC) == 0xA2 || (pos(WD) == 0xA0 && pos(WC) == 0xA0) ||
      (adjective_like(WD) && adjective_like(after_adverb)) ||
      (!adjective_like(WD) && bpq(WC) == 0x31 && adjective_like(nx(WC))) || pos(WC) == 0x64 ||
      bpq(WC) == 0x11) {
    WD = WC;
    return Ce::P2;
  }
  uint8_t q = WC;
  if (scan_forward(q, [](uint8_t r) { return pos_in(r, {0x5C, 0x64, 0x60}) || bpq(r) == 0x7C; }) &&
      pos_in(q, {0x64, 0x60})) {
    WD = q;
    return Ce::P2;
  }
  WD = pv(WC);  // the comma
  return Ce::R4F;
}
// f. The comma at WD does not coordinate.
Ce R4F() {
  WB = over(nx(WD), {0x30});
  return Ce::R4F_TEST;
}
bool not_only_but() { return word_is(WB, "BUT") && word_is(nx(CW), "NOT.ONLY"); }
Ce R4F_TEST() {
  const uint8_t p = pos(WB);
  if (in(p, {0x7C, 0x80})) return Ce::R4F_REL;
  if (p == 0x5C) {
    if (!reducible_kind(WB)) return Ce::R7;
    if (pos_in(nx(WB), {0x20, 0x38}) && pos(nx(nx(WB))) == 0x60) {
      WD = nx(nx(WB));
      return Ce::P2;
    }
    return bpq(nx(WB)) == 0x4C ? Ce::R4G : Ce::R7;
  }
  const bool but_after_not_only = not_only_but();
  if ((p == 0x64 || (p == 0x68 && !in(bpq(WB), {0x6A, 0x69}))) && !but_after_not_only) {
    WB = over(nx(WB), {0x30});
    return Ce::R4F_CO;
  }
  if (p == 0x68 || but_after_not_only) {
    WD = WB;
    return Ce::P2;
  }
  if (p == 0xD0) {
    uint8_t q = WB;
    if (!scan_forward(q, [](uint8_t r) { return pos(r) == 0xD4; })) return Ce::R7;
    WB = nx(q);
    return past_end(WB) ? Ce::R7 : Ce::R4F_TEST;
  }
  return Ce::R4F_LATER;
}
// From the line of prepositions and pronouns on.
Ce R4F_LATER() {
  const uint8_t p = pos(WB);
  if (p == 0x50) return bpq(nx(WB)) == 0x7C ? Ce::R4F_REL : Ce::R4G;
  if (p == 0x24) {
    WB = nx(WB);
    return past_end(WB) ? Ce::R7 : Ce::R4F_LATER;
  }
  if (word_is(WB, "I.E.")) {
    if (pos(CW) != 0x5C) return Ce::R7;
    const uint8_t q0 = over(nx(WB), {0x60});
    if (!pos_in(q0, {0x10, 0x20})) return Ce::R7;
    uint8_t q = q0;
    if (scan_forward(q, [](uint8_t r) { return pos(r) == 0x60; })) {
      WD = q;
      return Ce::P2;
    }
    return Ce::R8;
  }
  if (in(p, {0x3C, 0x28, 0x20, 0xA0, 0x10}) || (bpq(WB) == 0x38 && is_noun(nx(WB)))) {
    const uint8_t q = over(nx(WB), {0x10});
    if (pos(q) != 0x50) return Ce::R7;
    if (bpq(nx(q)) == 0x7C) {
      WB = nx(q);
      return Ce::R4F_REL;
    }
    return Ce::R7;
  }
  if (in(bpq(WB), {0x38, 0x4C})) {
    if (bpq(CW) == 0x5D) {
      WD = WB;
      return Ce::P2;
    }
    return Ce::R7;
  }
  return Ce::R7;
}
// A coordinator after the comma; WB on the word after it (past adverbs).
Ce R4F_CO() {
  for (WalkLimit limit{"pass0_clause_end 4f"}; limit.step();) {
    if (pos(WB) == 0x5C) return pos(CW) == 0x5C ? Ce::R4I : Ce::R7;
    if (in(bpq(WB), {0x04, 0x48})) {
      const uint8_t next = nx(WB);
      if (pos(next) == 0x64) {
        WB = nx(next);
        continue;  // the word after that coordinator, tested again
      }
      if (pos(next) == 0x60) {
        if (!in(bpq(pv(WD)), {0x04, 0x48})) return Ce::R4H;
        uint8_t q = next;
        if (scan_forward_n(q, 6, [](uint8_t r) { return pos(r) == 0x60; })) {
          WB = q;
          WD = WB;
          return Ce::P2;
        }
        if (!MAINSW) return Ce::P2;  // from the comma at WD
        return Ce::R4H;
      }
      return Ce::R4H;
    }
    if (bpq(WB) == 0x7C) return bpq(CW) == 0x7C ? Ce::R4I : Ce::R7;
    return Ce::R4H;
  }
  return Ce::R4H;
}
// A relative after the comma: the coordination test at each later comma.
Ce R4F_REL() {
  uint8_t q = pv(WB);
  while (scan_forward(q, [](uint8_t r) { return pos(r) == 0x60; })) {
    WD = q;
    pass0_coord_test();
    if (!COORDSW) return Ce::R7;
    q = WD;
  }
  return Ce::END;
}
Ce R4G() {
  uint8_t q = WB;
  if (!scan_forward_n(q, 7, [](uint8_t r) { return is_verb(r) || pos(r) == 0x60; })) return Ce::R7;
  if (is_verb(q)) return Ce::R7;
  WD = q;
  return is_verb(nx(WD)) ? Ce::R7 : Ce::P2;
}
Ce R4H() {
  const uint8_t before = pv(CW);
  if (pos(before) == 0x5C || bpq(before) == 0x7C || !MAINSW) return Ce::P2;
  return Ce::R7;
}
Ce R4I() {
  const uint8_t kept = WD;
  pass0_verb_before();
  const bool found = VBFOUNDSW;
  WD = kept;
  if (found) return Ce::R7;
  CLENDSW = 0;
  return Ce::P2;
}

// 5. An opener after the clause's verb.
Ce R5() {
  if (!VB2SW) return Ce::R5B;
  uint8_t q = WD;
  if (scan_forward(q, [](uint8_t r) { return pos(r) == 0x60; }) && pos(nx(q)) != 0x64) return Ce::R9;
  return Ce::END;
}
Ce R5B() {
  // A coordinator just before the opener, directly or over one adverb.
  const uint8_t q = pv(WD);
  if (pos(q) == 0x64) return Ce::P2;
  if (pos(q) == 0x30 && pos(pv(q)) == 0x64 && pos(pv(pv(q))) != 0x30) return Ce::P2;
  return bpq(CW) == 0x7C ? Ce::R6 : Ce::R5C;
}
// c. Has the opener its verb before CW?
Ce R5C() {
  if (pos_in(pv(CW), {0x00, 0xE4})) return Ce::R5D;
  const uint8_t kept = WD;
  pass0_verb_before();
  const bool found = VBFOUNDSW;
  WD = kept;
  if (!found) return Ce::R5D;
  if (!VB2MISMATCHSW) {
    if (RELCOORDSW) return Ce::R8;
    OPENENDSW = 1;
    return Ce::END;
  }
  if (bpq(CW) == 0x5D || word_text(WD) != word_text(CW)) {
    uint8_t q = WD;
    if (scan_forward(q, is_verb)) return Ce::R8;
  }
  WC = VB2COORD;
  CLENDSW = 1;
  return Ce::END;
}
Ce R5D() { return scan_forward(WD, is_verb) ? Ce::P2 : Ce::END; }

// 6. A relative after the clause's verb.
Ce R6() {
  if (VB2SW) return Ce::R9;
  if (pos(pv(WA)) == 0x60) {
    uint8_t q = WD;
    if (scan_forward(q, [](uint8_t r) { return pos(r) == 0x60 || is_boundary(r); }) && !is_boundary(q)) {
      WD = q;
      return Ce::R4;
    }
    return Ce::END;
  }
  return Ce::R6B;
}
Ce R6B() {
  if (bpq(CW) != 0x7C) return Ce::R5B;
  if (pos(WD) == 0x5C) return Ce::R5C;
  WB = back_over(pv(WD), {0x50});
  if (pos(WB) == 0x64) return Ce::R5D;
  if (WD <= WP) return Ce::R5C;
  uint8_t q = WP;
  if (scan_forward(q, [](uint8_t r) { return r >= WD || pos(r) == 0x64; }) && q < WD) RELCOORDSW = 1;
  return Ce::R5C;
}
// c. A further finite verb at WD.
Ce R6C() {
  WB = back_over(pv(WD), {0x30});
  if (pos(WB) == 0x64 || bpq(WB) == 0x68) return Ce::R6D;
  if (COORDSEENSW) return Ce::P2;
  const uint8_t after = nx(WP);
  if (VB2SW && (takes_clause(WP) || has_gpnc(WP)) && bpq(after) != 0x04 &&
      !pos_in(after, {0x08, 0x64, 0x60, 0xA8}))
    WP = VB2WORD;
  VB2SW = 1;
  VB2WORD = WD;
  return Ce::P2;
}
Ce R6D() {
  VB2COORD = WB;
  const uint8_t before = pv(CW);
  if (bpq(before) != 0x04) {
    VB2MISMATCHSW = 1;
    return Ce::P2;
  }
  if (A(before)[B2] != A(WD)[B2]) return Ce::P2;
  if (!Cat_overlap(WD, before, 0, 0)) {
    VB2MISMATCHSW = 1;
    return Ce::P2;
  }
  WC = pv(WD);
  CLENDSW = 1;
  return Ce::END;
}

// 7. END: the clause ends at WD.
Ce R7() {
  if (is_boundary(WD)) return Ce::END;
  WC = WD;
  CLENDSW = 1;
  return Ce::END;
}

// 8. The end rule: the scan hit the sentence end or a hard stop.
Ce R8() {
  if (pos_in(pv(WA), {0x60, 0xD0, 0xC0}) || pos_in(CW, {0xD0, 0xC0})) return Ce::END;
  WD = WP;
  return Ce::R8B;
}
Ce R8B() {
  for (WalkLimit limit{"pass0_clause_end 8b"}; limit.step();) {
    WD = nx(WD);
    if (past_end(WD) || bpq(WD) == 0xC0) return Ce::R8D;
    if (pos(WD) == 0x64 || bpq(WD) == 0x68) return Ce::R8C;
    if (pos(WD) == 0xD0) {
      if (!skip_to(0xD4)) return Ce::END;
      continue;
    }
    if (pos(WD) == 0x6C) {
      if (word_is(WD, "AS")) continue;
      return Ce::R8E;
    }
  }
  return Ce::END;
}
Ce R8C() {
  if (pos(pv(WD)) == 0x60) return Ce::R8B;
  if (word_is(nx(WD), "FINALLY")) {
    uint8_t q = CW;
    if (scan_back(q, [](uint8_t r) { return pos(r) == 0x60; })) return Ce::R7;
  }
  return Ce::R8E;
}
Ce R8D() { return VB2SW ? Ce::R9 : Ce::END; }
Ce R8E() {
  pass0_coord_test();
  if (COORDSW) return Ce::R8B;
  WB = nx(WD);
  if (pos_in(WB, {0x5C, 0x7C})) return pos(CW) == pos(WB) && bpq(CW) == bpq(WB) ? Ce::R8B : Ce::R7;
  if (bpq(WB) == 0x7C) return bpq(CW) == bpq(WB) ? Ce::R8B : Ce::R7;
  for (WalkLimit limit{"pass0_clause_end 8e"}; WB <= EOS && limit.step(); WB = nx(WB)) {
    if (is_verb(WB)) return Ce::R7;
    if (bpq(WB) == 0x48) {
      uint8_t q = CW;
      return scan_back(q, [](uint8_t r) { return bpq(r) == 0x48; }) ? Ce::R7 : Ce::END;
    }
    if (bpq(WB) != 0x38 || is_noun(nx(WB))) continue;
    // A participle not followed by a noun: the participles before CW decide.
    for (uint8_t q = pv(CW); q >= FW && q != 0; q = pv(q)) {
      if (bpq(q) != 0x38) continue;
      if (!is_noun(nx(q))) return Ce::R7;
      if (pos_in(back_over(pv(q), {0x30}), {0x54, 0x58})) return Ce::R7;
    }
  }
  return pos_in(nx(WD), {0x3C, 0x28}) && is_noun(pv(CW)) ? Ce::R7 : Ce::END;
}

// 9. A further verb after the clause: is it taken by a word before it?
Ce R9() {
  uint8_t q = VB2WORD;
  const uint8_t low = nx(WP);
  if (scan_back(q, [](uint8_t r) {
        return takes_clause(r) || has_goadj(r) || has_presaj(r) || has_gpnc(r) ||
               (pos_in(r, {0x70, 0x78}) && is_noun(pv(r)));
      }, low)) {
    VB2SW = 0;
    WD = VB2WORD;
    return Ce::P2;
  }
  return Ce::END;
}

STEP_DISPATCH(Ce, CE_STEPS)

const auto clause_end_proc =
    step_proc<Ce>("pass0_clause_end", [](Ce l) { return l == Ce::END; }, Ce::END);

}  // namespace

int pass0_clause_end() {
  ling_poll_cancel();
  run_steps(clause_end_proc, Ce::E1);
  return 0;
}
