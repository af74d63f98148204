// Pass 0: clause segmentation. One walk from FW to EOS gives every record
// its clause number (B140): main clause units 0xF1, 0xF2 ... in sentence
// order, subordinate clauses the number their opener carries in POTCLO. The
// driver numbers the heading at the sentence start, dispatches each word on
// its class and handles a boundary (B51 0xFF) that an earlier scan marked.
// This unit also holds the scans that the cases share: SUB26 (marks the end
// of a confirmed clause and links embedded parts), pass0_link_part,
// pass0_verb_before, pass0_subject_test, pass0_next_verb and the
// coordination test pass0_coord_test.
//
// The cases that open clauses and those at commas, coordinators and unit
// ends are in epass0_cases, the clause-end scan they call in epass0_cl.
#include "english/epass0.h"

#include <initializer_list>

#include "dictionary/sget.h"
#include "english/epass0_int.h"
#include "globals.h"
#include "messages.h"
#include "run/safeling.h"
#include "steps.h"

namespace pass0 {
// START copies ML into CL before WALK1 puts ML back to ML_START, so CL holds the number left by
// the previous sentence while the heading steps run.
uint8_t ML = ML_START;
// One list is expanded twice, here to define the switches and in reset_state to clear them, so a
// switch added to the list gets both. ML stands outside the list and is left alone by reset_state.
PASS0_SWITCHES(SWITCH_DEFINE)

void reset_state() { PASS0_SWITCHES(SWITCH_CLEAR) }
}  // namespace pass0

using namespace pass0;


// ============================================================================
// The scans
// ============================================================================

int pass0_clear_b145() {
  ling_poll_cancel();
  // The shared pointer CW is the loop variable and ends up past EOS, which is why START sets it to
  // FW after this call and not before.
  for (CW = FW; CW <= EOS; CW = nx(CW)) A(CW)[B145] = 0;
  return 0;
}

// The part WA..WC is embedded in the clause around it.
int pass0_link_part() {
  // WA must be the first word of the part and WC the last. With the part at words 5 to 8, the
  // words around it get B141 of 4 = 9, B142 of 9 = 4, B99 of 4 = 8 and B100 of 9 = 5. A walk to
  // the left that meets B100 on word 9 can thus jump to 5 and go on at 4.
  ling_poll_cancel();
  // 1.
  if (CW <= FW || WA <= FW) return 0;
  // 2.
  if (EMBSW) {
    // A part inside a part: EL, the number to return to after the outer part, is put aside before
    // step 7 sets EL for the inner one. SS6 takes it back from ELSAVE when the inner part has
    // ended.
    EMB2SW = 1;
    ELSAVE = EL;
  }
  EMBSW = 1;
  // 3. The part opens with a word of no clause number of its own: it takes
  // the number of the first opener inside it.
  if (WA < CW && A(WA)[POTCLO] == 0) {
    // WD is the last word in which the opener is looked for. The scan also stops when it passes
    // WD, so a successful scan alone does not prove that an opener was found; hence the further
    // test WB <= WD.
    WD = CW > WC ? pv(CW) : CW;
    WB = WA;
    if (scan_forward(WB, [](uint8_t p) { return p > WD || A(p)[POTCLO] != 0; }) && WB <= WD &&
        A(WB)[POTCLO] != A(WA)[B140]) {
      // The words before the opener take its number. A word of class 0xD0 or 0xC0 is still
      // numbered, but ends the loop.
      for (uint8_t p = WA; p < WB; p = nx(p)) {
        A(p)[B140] = A(WB)[POTCLO];
        if (pos_in(p, {0xD0, 0xC0})) break;
      }
    }
  }
  // 4. The words on either side of the part.
  if (uint8_t before = link_back(WA, B142)) {
    // WA directly follows an earlier part. Its B142 is cleared and the word before that earlier
    // part takes the new links, so that one B141 jump passes over both parts.
    WB = before;
    A(WA)[B142] = 0;
  } else {
    WB = pv(WA);
  }
  WD = nx(WC);
  // 5.
  A(WB)[B141] = WD;
  A(WD)[B142] = WB;
  A(WB)[B99] = WC;
  A(WD)[B100] = WA;
  // The leftward scans of pass0_verb_before and pass0_subject_test stop at this mark when they
  // start inside the part. When they come from the right, they jump here through B100 and step on
  // before testing, so the mark does not stop them.
  A(WA)[B51] = B51_PART_START;
  // 6.
  if (pos_in(WA, {0x60, 0x64})) A(WA)[B40] |= B40_UNIT_SEPARATOR;
  // 7.
  EL = A(WB)[B140];
  return 0;
}

// The finite verb of the clause to the left of CW.
int pass0_verb_before() {
  // The answer is VBFOUNDSW, with WD on the verb; CLVBSW and CLVERB also report a verb that takes
  // a clause. WD is moved even when no verb is found, so a caller that still needs its WD must
  // save it first, as C17 and C18 do.
  ling_poll_cancel();
  // 1.
  VBFOUNDSW = 0;
  CLVBSW = 0;
  WD = link_back(CW, B100);
  // When CW itself follows an embedded part, the search starts from the first word of that part,
  // so verbs within it are not taken for the verb of the surrounding clause.
  if (!WD) WD = CW;
  // 2.
  WalkLimit limit{"pass0_verb_before"};
  for (WD = pv(WD); WD >= FW && WD != 0 && limit.step(); WD = pv(WD)) {
    if (uint8_t first = link_back(WD, B100)) {
      WD = first;  // over an embedded part
      continue;
    }
    if (A(WD)[B51] == B51_SSU || A(WD)[B51] == B51_PART_START || bpq(WD) == 0x7C) return 0;
    if (is_verb(WD)) {
      // A verb right after a word of class 0x6C belongs to the comparison. WD is put on that word
      // and the loop's own step then moves to the one before it, so neither is tested again.
      if (pos(pv(WD)) == 0x6C) {
        WD = pv(WD);  // a comparison: go on before it
        continue;
      }
      VBFOUNDSW = 1;
      if (has_presaj(WD) || takes_clause(WD)) {
        CLVBSW = 1;
        CLVERB = WD;
      }
      return 0;
    }
    // While a clause is pending, an opener whose record already carries its own clause number ends
    // the search without a verb. Without PENDSW the walk goes on past such an opener.
    if (pos(WD) == 0x5C && PENDSW && A(WD)[POTCLO] == A(WD)[B140]) return 0;
  }
  return 0;
}

// ---- pass0_next_verb: is there a further verb before the clause stops? ----

namespace {

// The step list feeds both the labels and the dispatch below. A new step therefore needs its
// function and its name in this list; the exits are listed apart because they have no function.
#define NV_STEPS(X) X(N1) X(N2) X(SCAN) X(N3) X(N4) X(N5) X(N6)
#define NV_EXITS(X) X(END)

STEP_LABELS(Nv, NV_STEPS, NV_EXITS)

Nv N1() {
  // The search starts after WP. Both answers are cleared before the class test below, so a start
  // on class 0xD0, 0x7C or 0x80 reports that there is no further verb.
  NEXTVBSW = 0;
  NEXTPARTSW = 0;
  if (pos_in(WP, {0xD0, 0x7C, 0x80})) return Nv::END;
  return Nv::N2;
}
Nv N2() {
  WD = WP;
  WB = WD;
  return Nv::SCAN;
}
// Step 2's scan: WB goes on after the word it is on.
Nv SCAN() {
  WB = nx(WB);
  if (WB > EOS) return Nv::END;
  if (bpq(WB) == 0xCD) return Nv::END;
  // The verb tests, here and for B12_CVB below, come before the last boundary test, so a verb that
  // is itself marked as a boundary is still found. A separator is different: if it is a boundary
  // the scan ends there, otherwise it is passed.
  if (is_verb(WB)) return Nv::N4;
  if (bpq(WB) == 0x7C || pos(WB) == 0x5C) return Nv::N3;
  if (pos_in(WB, {0x64, 0x60})) {
    if (is_boundary(WB)) return Nv::END;
    WD = WB;
    return Nv::SCAN;
  }
  if (A(WB)[B12] & B12_CVB) return Nv::N4;
  if (is_boundary(WB)) return Nv::END;
  return Nv::SCAN;
}
Nv N3() {
  // A "WH" word followed by class 0x4C or 0x38, and not preceded by a comma, is not treated as
  // opening a clause: the scan goes on after the following word and NEXTPARTSW stays clear.
  if (word_begins(WB, "WH") && pos(pv(WB)) != 0x60 && pos_in(nx(WB), {0x4C, 0x38})) {
    WD = nx(WB);
    WB = WD;
    return Nv::SCAN;
  }
  // The first verb after an opener belongs to the opener's clause. In the order opener, verb 1,
  // verb 2, the scan lands on verb 1, SCAN goes on behind it, and verb 2 is the one reported.
  NEXTPARTSW = 1;
  WD = WB;
  if (!scan_forward(WD, is_verb)) return Nv::END;
  WB = WD;
  return Nv::SCAN;
}
// Decides whether the verb at WB counts. After a coordinator it does not. After a comma it counts
// if an earlier comma closes off an insertion, unless that comma follows a coordinator or is
// itself followed by a verb. With no earlier comma it counts only when NEXTVBCALLSW is set and the
// verb's B2 and B3 codes allow it.
Nv N4() {
  WD = pv(WB);
  if (pos(WD) == 0x64) return Nv::N6;
  if (pos(WD) != 0x60) return Nv::N5;
  const uint8_t low = WP;
  if (scan_back(WD, [](uint8_t p) { return pos(p) == 0x60; }, low)) {
    if (pos(pv(WD)) == 0x64) return Nv::N6;
    if (is_verb(nx(WD))) return Nv::N6;
    return Nv::N5;
  }
  if (!NEXTVBCALLSW) return Nv::N6;
  if (!(A(WB)[B2] & 0x20) || (A(WB)[B3] & 0xC0) == 0xC0) return Nv::N5;
  return Nv::N6;
}
Nv N5() {
  NEXTVBSW = 1;
  return Nv::END;
}
// The verb is rejected and the search goes on behind it. WP moves to it as the new lower limit for
// the comma search in N4, so the caller's WP can be changed on return.
Nv N6() {
  WD = WB;
  WP = WB;
  return Nv::SCAN;
}

STEP_DISPATCH(Nv, NV_STEPS)

const StepProc<Nv> next_verb_proc{"pass0_next_verb", run_step,
                                  [](Nv l) { return l == Nv::END; }, Nv::END, label_name};

}  // namespace

// On return NEXTVBSW tells whether a verb was found, and WB then stands on it. NEXTPARTSW tells
// that an opener was met on the way. WP, WD and WB are all working pointers here and must be saved
// by a caller that needs them.
int pass0_next_verb() {
  ling_poll_cancel();
  run_steps(next_verb_proc, Nv::N1);
  return 0;
}

// ---- pass0_subject_test: has the verb at WD its own subject after WP? ----

namespace {

#define SJ_STEPS(X) X(J1) X(J2) X(J3) X(J4) X(J5) X(J6) X(J7) X(J8) X(J8_LIST) X(J9) X(J10) \
  X(J10_HERE) X(J11) X(J12)
#define SJ_EXITS(X) X(END)

STEP_LABELS(Sj, SJ_STEPS, SJ_EXITS)

// A nominal word that can be the subject.
bool nominal(uint8_t p) { return pos_in(p, {0x10, 0x24, 0x78, 0x70, 0xA0}); }

// WD is where the search starts and WB the verb used for agreement; they may differ, as in the
// first call from S24. WP is the lower limit. SUBJVERB keeps the start so that J4 can go back to
// it.
Sj J1() {
  SUBJSW = 0;
  if (WP >= WD) return Sj::END;
  SUBJVERB = WD;
  return Sj::J2;
}
// Looks for "THERE" before the verb: one word back for class 0x40, two words back for class 0x08
// or 0x54 followed by 0x44 or 0x88. "THERE" counts as the subject, and the search for a nominal is
// skipped.
Sj J2() {
  if (pos(WD) == 0x40) {
    WD = pv(WD);
    return Sj::J3;
  }
  if (pos_in(WD, {0x08, 0x54}) && pos_in(nx(WD), {0x44, 0x88})) {
    WD = pv(pv(WD));
    return Sj::J3;
  }
  return Sj::J4;
}
Sj J3() {
  if (word_is(WD, "THERE")) {
    WD = pv(WD);
    return Sj::J11;
  }
  return Sj::J4;
}
// If a word of BPQ 0x7C lies between WP and the verb, the search for the subject starts before
// that word. A failed scan may have moved WD, so WD is set back to the verb.
Sj J4() {
  WD = SUBJVERB;
  const uint8_t low = WP;
  if (!scan_back(WD, [](uint8_t p) { return bpq(p) == 0x7C; }, low)) WD = SUBJVERB;
  return Sj::J5;
}
Sj J5() {
  if (WP >= WD) return Sj::END;
  WalkLimit limit{"pass0_subject_test"};
  for (WD = pv(WD); WD >= FW && WD != 0 && limit.step(); WD = pv(WD)) {
    // An embedded part is jumped over before the limit and the stop marks are tested, so the start
    // mark of that part does not end the search. A verb met before a nominal does end it.
    if (uint8_t first = link_back(WD, B100)) {
      WD = first;
      continue;
    }
    if (WD < WP || A(WD)[B51] == B51_SSU || A(WD)[B51] == B51_PART_START) return Sj::END;
    if (nominal(WD)) return Sj::J6;
    if (is_verb(WD)) return Sj::END;
    if (bpq(WD) == 0xD4) {
      if (!scan_back(WD, [](uint8_t p) { return pos(p) == 0xD0; })) return Sj::END;
    }
  }
  return Sj::END;
}
// Agreement of the nominal at WD with the verb at WB.
Sj J6() {
  // The two low bits of B4 give the number of the nominal. A noun with 0x22 has 0x22 & 0x03 = 0x02
  // and needs a verb with 0x04 in B2; one with 0x21 gives 0x01 and needs 0x20. With both bits set
  // it agrees with either form. "BE" has no such test and is accepted if WA is not before the
  // sentence.
  if (word_is(WB, "BE")) return WA < FW ? Sj::END : Sj::J8;
  const uint8_t number = A(WD)[B4];
  if ((number & 0x03) == 0x03) return Sj::J8;
  if (number & 0x02) return (A(WB)[B2] & 0x04) ? Sj::J8 : Sj::J7;
  return (A(WB)[B2] & 0x20) ? Sj::J8 : Sj::J7;
}
// The nominal does not agree, so the walk goes left to a word of class 0x50 or a coordinator. At
// class 0x50 the search for another nominal starts again before it. A coordinator whose B4 lacks
// 0x02 lets the phrase count after all; one that has it is passed.
Sj J7() {
  const uint8_t low = WP;
  uint8_t p = WD;
  while (scan_back(p, [](uint8_t q) { return pos_in(q, {0x64, 0x50}); }, low)) {
    if (pos(p) == 0x50) {
      WD = p;
      return Sj::J5;
    }
    if (!(A(p)[B4] & 0x02)) {
      WD = p;
      return Sj::J8;
    }
  }
  return Sj::END;
}
// The start of the noun phrase that ends at WD.
Sj J8() {
  // Words of these three classes form the phrase alone, so the word before is looked at directly.
  // Other nominals may have modifiers, which J8_LIST walks over from right to left.
  if (pos_in(WD, {0x24, 0x78, 0x70})) return Sj::J10;
  WD = pv(WD);
  return Sj::J8_LIST;
}
Sj J8_LIST() {
  if (pos_in(WD, {0x3C, 0x28})) return Sj::J10;
  if (pos_in(WD, {0x10, 0x2C, 0xA0})) {
    if (WD < FW) return Sj::J10_HERE;
    WD = pv(WD);
    return Sj::J8_LIST;
  }
  if (pos_in(WD, {0x20, 0x38, 0x4C})) return Sj::J9;
  return Sj::J10_HERE;
}
// WD is on an adjective or participle, which may belong to the noun phrase or to a verb before it.
// The word ahead of it, adverbs skipped, decides. A verb-like word there ends the phrase; a noun
// is taken into it if its B4 has 0x01, or if it shares a nonzero B135 with the word that follows
// it.
Sj J9() {
  SUBJKEEP = WD;
  WD = back_over(pv(WD), {0x30});
  if (A(WD)[B7] & B7_LINK) {
    if (pos_in(WD, {0x40, 0x44, 0x84})) {
      WD = SUBJKEEP;
    } else {
      WD = SUBJKEEP;
      if (pos(WD) == 0x4C) WD = pv(WD);
    }
    return Sj::J11;
  }
  if (pos_in(WD, {0x54, 0x58, 0x8C})) {
    WD = SUBJKEEP;
    return Sj::J11;
  }
  if (pos(WD) != 0x10) return Sj::J8_LIST;
  if (A(WD)[B4] & 0x01) return Sj::J8_LIST;
  if (A(WD)[B135] == 0) return Sj::J11;
  WC = nx(WD);
  if (A(WC)[B135] == A(WD)[B135]) return Sj::J8;
  return Sj::J11;
}
// The word before the noun phrase.
Sj J10() {
  WD = pv(WD);
  return Sj::J10_HERE;
}
Sj J10_HERE() {
  // A phrase after class 0x50 is not the subject, so J5 looks further left. At a separator that is
  // no boundary, J8 steps over it and takes the earlier member of the list into the phrase.
  if (pos(WD) == 0x50) return Sj::J5;
  if (pos_in(WD, {0x64, 0x60})) {
    if (is_boundary(WD)) return Sj::J12;
    if (pos_in(nx(WD), {0x24, 0x78, 0x70})) return Sj::J12;
    return Sj::J8;
  }
  return Sj::J11;
}
Sj J11() {
  // When the word before the clause has number 2, a phrase that directly follows a word of these
  // codes at or before CW is refused as subject. In other cases J12 accepts it.
  if (WD > CW || A(WA)[B140] != 2) return Sj::J12;
  if (in(bpq(WD), {0x04, 0x48, 0x38, 0x4C})) return Sj::END;
  return Sj::J12;
}
Sj J12() {
  SUBJSW = 1;
  return Sj::END;
}

STEP_DISPATCH(Sj, SJ_STEPS)

const StepProc<Sj> subject_proc{"pass0_subject_test", run_step,
                                [](Sj l) { return l == Sj::END; }, Sj::END, label_name};

}  // namespace

// SUBJSW is the answer. In the plain case WD is then the word before the subject phrase, which
// SUB26 uses directly as the last word of the clause to the left. WB is left alone.
int pass0_subject_test() {
  ling_poll_cancel();
  run_steps(subject_proc, Sj::J1);
  return 0;
}

// ---- SUB26: marks the clause that the clause-end scan found ----------------

namespace {

#define S26_STEPS(X) X(S1) X(S2) X(S3) X(S4) X(S5) X(S6) X(S7) X(S8) X(S9) X(S9A) X(S10)     \
  X(S10_TEST) X(S11) X(S12) X(S12A) X(S13) X(S14) X(S15) X(S15A) X(S16) X(S17) X(S18) X(S19) \
  X(SUB44) X(S21) X(S22) X(S23) X(S24) X(S25)
#define S26_EXITS(X) X(END)

STEP_LABELS(S26, S26_STEPS, S26_EXITS)

S26 S1() {
  // ENTERSW is good for one call and is cleared at once. This entry skips S2, so WA is taken as it
  // stands, and S10 needs WB to be set by the caller.
  if (ENTERSW) {
    ENTERSW = 0;
    return S26::S10;
  }
  return S26::S2;
}
S26 S2() {
  // From here on WA is the word before the clause. Steps that link the clause without that word
  // move WA forward again first, because pass0_link_part wants the first word of the part. S8 does
  // not, so that the comma or mark at WA becomes part of what is linked.
  WA = pv(WA);  // the word before the clause start
  return OPENENDSW ? S26::S13 : S26::S3;
}
S26 S3() {
  if (pos_in(WA, {0x60, 0xC0, 0xD4})) return S26::S4;
  if (pos_in(WA, {0xD0, 0xC8})) {
    if (WA <= FW) return S26::S17;
    return CLENDSW ? S26::S5 : S26::S13;
  }
  return S26::S15;
}
S26 S4() {
  if (!CLENDSW) return S26::S13;
  if (pos(WA) == 0xC0) {
    if (pos(WC) != 0xC0 && pos(CW) == 0x5C) {
      mark(WA);
      return S26::S15;
    }
    A(WC)[B40] |= B40_UNIT_SEPARATOR;
  } else if (pos_in(WA, {0x60, 0xD4})) {
    // If the clause end stands on a coordinator or similar mark, it moves back one word and the
    // mark stays outside the clause. Otherwise the word at the end gets the unit separator flag.
    if (pos_in(WC, {0x64, 0x68, 0xC0}))
      WC = pv(WC);
    else
      A(WC)[B40] |= B40_UNIT_SEPARATOR;
  }
  return S26::S5;
}
S26 S5() {
  // The end is marked before it is known how the clause fits in. S12A takes this mark back when
  // the word after the clause shows that the end is one word earlier.
  mark(WC);
  WB = nx(WC);
  if (pos(WB) == 0x5C) return S26::S13;
  if (pos_in(WB, {0x64, 0x68, 0x34, 0xC0})) return S26::S10;
  if (A(WB)[B131] & B131_ADVNN) {
    WB = nx(WB);
    if (pos(WB) == 0x5C) return S26::S13;
  }
  if (MAINSW && (bpq(CW) == 0x7C || pos_in(CW, {0x5C, 0xD0}))) return S26::S12;
  if (pos_in(WA, {0x64, 0x68})) return S26::S12;
  return S26::S6;
}
S26 S6() {
  if (A(CW)[B100] == 0 && is_boundary(WA)) return S26::S18;
  return S26::S7;
}
S26 S7() {
  // A finite verb to the left means that the surrounding clause is already complete, so S13 sets a
  // boundary before this clause. With no such verb the surrounding clause is still waiting for
  // one, and S8 embeds this clause in it.
  pass0_verb_before();
  if (VBFOUNDSW) {
    VBBEFORESW = 1;
    return PENDSW ? S26::END : S26::S13;
  }
  PENDSW = 0;
  return S26::S8;
}
S26 S8() {
  if (pos_in(WA, {0x60, 0xD0, 0xC0})) {
    if (A(WA)[B51] != B51_PART_START) pass0_link_part();
    return S26::END;
  }
  return S26::S9;
}
S26 S9() {
  if (!is_boundary(WA)) {
    WA = nx(WA);
    pass0_link_part();
    return S26::END;
  }
  // WA is already a boundary, so the part is taken to start after the next boundary to the left.
  // S9A withdraws that earlier boundary and links everything behind it as one part. If there is
  // none, or it lies at FW, S18 takes over.
  return scan_back(WA, is_boundary) ? S26::S9A : S26::S18;
}
S26 S9A() {
  if (WA <= FW) return S26::S18;
  A(WA)[B51] = 0;
  WA = nx(WA);
  pass0_link_part();
  return S26::END;
}
S26 S10() {
  if (word_is(WB, "NOR")) {
    WB = nx(WB);
    if (pos_in(WB, {0x08, 0x40, 0x54})) return S26::S11;
    return S26::S10_TEST;
  }
  WB = nx(WB);
  return S26::S10_TEST;
}
// The word after the clause: a verb, an opener, or adverbs before either.
S26 S10_TEST() {
  // A verb right after the clause belongs to the clause around it, which makes this one an
  // embedded part. An opener there leads to S13 instead. Adverbs are skipped, except "THERE",
  // which may stand for a subject.
  if (in(bpq(WB), {0x04, 0x48}) || pos(WB) == 0x08) return S26::S8;
  if (bpq(WB) == 0x7C || pos(WB) == 0x5C) return S26::S13;
  if (pos_in(WB, {0x30, 0x34}) && !word_is(WB, "THERE") && WB <= EOS) {
    WB = nx(WB);
    return S26::S10_TEST;
  }
  return S26::S11;
}
S26 S11() {
  // The first time, the limits of the clause are kept in PENDSTART and PENDEND and the decision
  // may be left open. If a clause is already pending, S13 sets the boundary. S7 clears PENDSW when
  // it finds no verb to the left.
  if (pos_in(CW, {0x7C, 0x80, 0x5C, 0x6C, 0xD0, 0xC0})) {
    if (PENDSW) return S26::S13;
    PENDSW = 1;
    PENDSTART = WA;
    PENDEND = WC;
    return VBBEFORESW ? S26::END : S26::S6;
  }
  return S26::S6;
}
// Agreement across the boundary.
S26 S12() {
  WB = over(WB, {0x30});
  if (in(bpq(WB), {0x04, 0x48})) return bpq(WA) == bpq(WB) ? S26::S12A : S26::S8;
  if (pos_in(WB, {0x3C, 0x28, 0x20, 0x38, 0x4C, 0x10, 0x24, 0x70, 0x78}))
    return pos_in(WA, {0x60, 0xD0}) ? S26::S9A : S26::S12A;
  return S26::S8;
}
// The clause ends one word earlier.
S26 S12A() {
  // Undoes what S4 and S5 did to the old end word: both its boundary mark and its separator flag
  // must go, or the clause would end twice.
  A(WC)[B51] = 0;
  A(WC)[B40] &= static_cast<uint8_t>(~B40_UNIT_SEPARATOR);
  WC = pv(WC);
  mark(WC);
  return S26::S9A;
}
S26 S13() {
  if (pos_in(WA, {0xD0, 0xC0})) {
    A(WA)[B140] = CL;
    WA = pv(WA);
    return A(WA)[B141] ? S26::END : S26::S14;
  }
  if (pos(WA) == 0x60) {
    pass0_next_verb();
    // A comma before the clause becomes a boundary if no further verb follows. If one follows, a
    // verb on the left also makes it a boundary; otherwise S19 decides whether the clause lies
    // inside the surrounding one.
    if (!NEXTVBSW) return S26::S14;
    if (is_boundary(WA)) return S26::S16;
    pass0_verb_before();
    return VBFOUNDSW ? S26::S14 : S26::S19;
  }
  return S26::S14;
}
S26 S14() {
  mark(WA);
  if (pos(WA) == 0xC0) return S26::S17;
  if (pos_in(WA, {0x60, 0x64})) A(WA)[B40] |= B40_UNIT_SEPARATOR;
  return S26::END;
}
// The word before the clause start is not a separator.
S26 S15() {
  if (WA < FW) return S26::S17;
  if (bpq(WA) == 0xCD || is_boundary(WA)) return S26::S16;
  if (pos_in(WA, {0x64, 0x68})) {
    if (CLENDSW) return S26::S15A;
    A(WA)[B40] |= B40_UNIT_SEPARATOR;
    return S26::SUB44;
  }
  if (pos(WA) == 0x30 && (word_is(WA, "EVEN") || word_is(WA, "JUST"))) {
    set_link(WA, ADVVERB, CW);  // the adverb modifies the opener (B23, and B33 back)
    // The adverb joins the clause it introduces: for "EVEN" before an opener, "EVEN" gets the
    // number CL and WA moves one word left. S3 then judges the new word; going through S2 would
    // step back once too often.
    A(WA)[B140] = CL;
    WA = pv(WA);
    return S26::S3;
  }
  return S26::S19;
}
S26 S15A() {
  // Opener numbers accepted by DISPATCH run from 1 to 0x12 and main units start at 0xF1, so a
  // value below 0x14 places WA in a subordinate clause. The end is then marked without linking a
  // part.
  if (A(WA)[B140] < 0x14) {
    mark(WC);
    A(WC)[B40] |= B40_UNIT_SEPARATOR;
    return S26::END;
  }
  if (pos(WA) == 0x64 && pos(WC) == 0x60) {
    pass0_verb_before();
    if (!VBFOUNDSW) WC = pv(WC);
  }
  mark(WC);
  if (pos_in(WC, {0x60, 0x64, 0x68, 0xC0})) A(WC)[B40] |= B40_UNIT_SEPARATOR;
  WA = nx(WA);
  pass0_link_part();
  return S26::END;
}
S26 S16() {
  SSUSW = 1;
  dbg_printf("SSUSW on at SUB26. CW=%02x \n", CW);
  return S26::S17;
}
S26 S17() {
  if (bpq(CW) == 0x5D) {
    pass0_next_verb();
    if (NEXTVBSW) {
      WC = pv(WB);
      mark(WC);
    }
    return S26::END;
  }
  return S26::S18;
}
S26 S18() {
  if (CLENDSW) {
    if (pos_in(WA, {0xD0, 0xC8})) return S26::S15A;
    A(WC)[B40] |= B40_UNIT_SEPARATOR;
    mark(WC);
    return S26::END;
  }
  // The end is unknown and is derived from the next verb. With that verb at word 5 and an agreeing
  // subject of class 0x24 at word 4, the subject test leaves WD on 3, and 3 becomes the end. With
  // no subject found, the word before the verb is the candidate, marked only in the cases below.
  pass0_next_verb();
  if (!NEXTVBSW) return S26::END;
  WD = WB;
  pass0_subject_test();
  if (SUBJSW) {
    WC = WD;
    if (pos_in(WA, {0xD0, 0xC8})) return S26::S15A;
    mark(WC);
    return S26::END;
  }
  WC = pv(WB);
  if (bpq(CW) == 0x7C || word_begins(CW, "HOW") || word_begins(CW, "WH")) {
    mark(WC);
    return S26::END;
  }
  if (pos(WB) == 0x40) {
    if (word_is(WB, "BE")) {
      WC = pv(WB);
      mark(WC);
    } else if (word_is(WC, "THERE")) {
      mark(pv(WC));
    }
    return S26::END;
  }
  if (!(A(WB)[B2] & 0x20)) mark(pv(WB));
  return S26::END;
}
S26 S19() {
  if (!MAINSW && !CLENDSW) return S26::SUB44;
  pass0_verb_before();
  if (!VBFOUNDSW) return S26::SUB44;
  // A verb flagged B12_CVB on the left does not count when B49 of word zero names a question verb
  // that comes after WP.
  const uint8_t question_verb = word_zero()[B49];
  if ((A(WD)[B12] & B12_CVB) && question_verb != 0 && question_verb > WP) return S26::SUB44;
  VBBEFORESW = 1;
  return S26::S4;
}
// The clause number goes back to that of the surrounding clause.
S26 SUB44() {
  // CL returns to the number of the word before the clause, or to ML_START when the clause opens
  // the sentence. When the clause-end scan has found a clause, S21 works out its end first.
  if (CLFOUNDSW) return S26::S21;
  if (WA < FW) {
    CL = ML_START;
    return S26::END;
  }
  CL = A(WA)[B140];
  dbg_printf("SUB44+2: CL set to WA,B140 CL=%02x WA=%02x \n", CL, WA);
  return S26::END;
}
S26 S21() {
  pass0_next_verb();
  if (NEXTVBSW) return CLENDSW ? S26::S22 : S26::S24;
  if (CLENDSW) return pos(WC) == 0xD4 ? S26::S23 : S26::S22;
  if (NEXTPARTSW && pos(WB) == 0x60) {
    WC = WB;
    return S26::S22;
  }
  if ((A(WA)[B40] & B40_UNIT_SEPARATOR) && is_boundary(pv(WA))) return S26::END;
  mark(WA);
  return S26::END;
}
S26 S22() {
  if (pos(WA) == 0x5C || bpq(WA) == 0x7C) return S26::S23;
  if (NEXTVBSW) {
    // When the next verb directly follows WC, the end is right as it stands. Otherwise WC moves
    // back one word. WP is used as scratch here.
    WP = pv(WB);
    if (WP == WC) return S26::S23;
  }
  WC = pv(WC);
  return S26::S23;
}
S26 S23() {
  mark(WC);
  if (pos_in(WC, {0x60, 0x64})) A(WC)[B40] |= B40_UNIT_SEPARATOR;
  WA = nx(WA);
  pass0_link_part();
  return S26::END;
}
S26 S24() {
  if (!pos_in(WA, {0x64, 0x68})) {
    WD = nx(WA);
    // WP is lowered to FW so that the test can search the whole stretch before the clause for a
    // subject. If one is there, it goes with the verb after the clause, and the clause is embedded
    // between the two. If not, WP is put back for the second test.
    const uint8_t kept = WP;
    WP = FW;
    pass0_subject_test();
    if (SUBJSW) return S26::S25;  // WP stays FW
    WP = kept;
  }
  WD = WB;
  pass0_subject_test();
  if (SUBJSW) {
    WC = WD;
    return S26::S23;
  }
  if (A(WA)[B140] == 2) {
    mark(WA);
    WC = pv(WB);
    mark(WC);
    return S26::END;
  }
  return CLENDSW ? S26::S22 : S26::S25;
}
S26 S25() {
  if (A(WA)[B40] & B40_UNIT_SEPARATOR) A(WA)[B40] = B40_PASS2_PENDING;
  WC = pv(WB);
  if (pos(WC) != 0x30) return S26::S23;
  // An adverb with one of these flags goes with the verb after it, so the clause ends before it.
  // Another adverb stays in the clause, unless the word before it has BPQ 0x51; then the end is
  // that word.
  if (A(WC)[B138] & (B138_DEG | B138_FRQ | B138_MODA)) {
    WC = pv(WC);
    return S26::S23;
  }
  WC = pv(WC);
  if (bpq(WC) != 0x51) WC = nx(WC);
  return S26::S23;
}

STEP_DISPATCH(S26, S26_STEPS)

const StepProc<S26> sub26_proc{"SUB26", run_step, [](S26 l) { return l == S26::END; }, S26::END,
                               label_name};

}  // namespace

// The caller supplies WA, WC and the switches of the clause-end scan. The result is left in the
// records, as boundary marks, separator flags and part links, and in CL, EL, SSUSW and the PEND
// fields, which the driver and later calls read.
int SUB26() {
  ling_poll_cancel();
  run_steps(sub26_proc, S26::S1);
  return 0;
}

// ---- pass0_coord_test: does the separator at WD join members of one clause? ----

namespace {

#define CO_STEPS(X) X(C1) X(C2) X(C3) X(C4) X(C5) X(C6) X(C7) X(C8) X(C9) X(C10) X(C10A) \
  X(C11) X(C12) X(C12A) X(C12B) X(C13) X(C14) X(C15) X(C16) X(C17) X(C18) X(C19) X(C19A) \
  X(C19A_VERB) X(C20) X(C21)
#define CO_EXITS(X) X(YES) X(NO)

STEP_LABELS(Co, CO_STEPS, CO_EXITS)

bool one_of_pos(uint8_t p, std::initializer_list<uint8_t> values) { return pos_in(p, values); }
bool adjectival(uint8_t p) { return one_of_pos(p, {0x20, 0x4C, 0x38}); }

// A word within n words after p that found accepts (the scan also stops at
// stop when given).
template <typename F>
bool within(uint8_t p, unsigned n, F found) {
  // The word p itself is not tested: with p = 6 and n = 3, words 7, 8 and 9 are looked at.
  // Reaching the end of the sentence counts as not found.
  for (unsigned i = 0; i < n; ++i) {
    p = nx(p);
    if (p > EOS) return false;
    if (found(p)) return true;
  }
  return false;
}

Co C1() {
  // LISTSW is not cleared here, since a list found at one comma must still be known at the next
  // one. START clears it for a new sentence.
  LISTCOMMASW = COORDSW = NEXTVBSW = PREPSW = LATERVBSW = SUBCONJSW = 0;
  return Co::C2;
}
Co C2() {
  WB = pv(WD);
  if (pos(WB) == 0x60 && LISTSW) WB = pv(WB);  // the word before the list's comma
  WC = nx(WD);
  COORDWD = WD;  // the separator, handed back however far the test moves WD
  return Co::C3;
}
Co C3() {
  // C6 comes back here after passing a further comma, so the WC handed back in the end is the word
  // after the last comma reached, while COORDWD stays on the first separator.
  COORDWC = WC;
  return Co::C4;
}
// The word after the separator.
Co C4() { return is_verb(WC) ? Co::C16 : Co::C5; }
Co C5() {
  if (pos(WC) != 0x64) return Co::C6;
  WC = nx(WC);  // a coordinator after a comma
  const uint8_t kind = bpq(WC);
  if (in(kind, {0x04, 0x38, 0x48})) {
    if (bpq(CW) == 0x5D) {
      if (bpq(pv(CW)) == kind) return Co::NO;
      WB = WC;
      return scan_back(WB, [kind](uint8_t p) { return bpq(p) == kind; }, CW) ? Co::YES : Co::NO;
    }
    if (pos(WC) == 0x38 && pos(nx(WC)) == 0x50) return Co::C14;
    return Co::NO;
  }
  const uint8_t kept = WC;
  // After ", and X" the members count only if a later comma is followed by a verb and no
  // coordinator with a verb comes after that. WD then moves from the comma to the coordinator, so
  // the later steps judge the coordinator.
  if (!scan_forward(WC, [](uint8_t p) { return pos(p) == 0x60; })) return Co::NO;
  WC = nx(WC);
  if (!(pos(WC) == 0x08 || bpq(WC) == 0x04)) return Co::NO;
  if (scan_forward(WC, [](uint8_t p) { return pos(p) == 0x64 && is_verb(nx(p)); })) return Co::NO;
  WC = kept;
  WD = nx(WD);
  return Co::C6;
}
// The words before (WB) and after (WC) compared.
Co C6() {
  if (pos(WB) == pos(WC)) return pos(WC) == 0x38 && pos(WD) != 0x60 ? Co::C15 : Co::C9;
  if (pos_in(WC, {0x30, 0x34})) {
    WC = nx(WC);
    if (pos(WC) != 0x60) return Co::C4;
    if (pos(CW) == 0x5C) return Co::YES;
    if (pos(pv(CW)) == 0x60) return Co::NO;
    return Co::YES;
  }
  if (in(bpq(WC), {0xA8, 0x48})) return Co::C13;
  if (pos(WB) == 0x50) {
    WB = pv(WB);
    return adjectival(WB) && adjectival(WC) && pos(nx(WC)) == 0x50 ? Co::C9 : Co::NO;
  }
  if (bpq(WC) == 0x38) return pos(nx(WC)) != 0x10 ? Co::C14 : Co::C7;
  if (pos(WC) == 0xA0) return bpq(WC) == 0xA2 && Tst_cat(WB, 0x4108) ? Co::YES : Co::C7;
  if (pos(WC) == 0x60) {  // a further comma: a list of several members
    if (!scan_forward(WC, [](uint8_t p) { return pos(p) == 0x60; })) return Co::NO;
    WC = nx(WC);
    return Co::C3;
  }
  return Co::C7;
}
// The word before.
Co C7() {
  if (pos(WB) == 0x10) {
    if (!(A(WB)[B132] & B132_TP)) return Co::C8;
    if (A(WC)[B132] & B132_TP) return Co::C9;
    const uint8_t before = pv(WB);
    if (word_is(before, "PER")) return Co::NO;
    if (bpq(before) == 0x3E && pos(pv(before)) == 0x10 && pos(pv(pv(before))) == 0xA0) return Co::NO;
    return Co::C8;
  }
  if (pos(WB) == 0xD4) {
    if (!scan_back(WB, [](uint8_t p) { return pos(p) == 0xD0; })) return Co::NO;
    WB = pv(WB);
    return Co::C6;
  }
  if (pos(WB) == 0x4C && pos_in(pv(WB), {0x50, 0x3C, 0x28, 0x20, 0x38, 0x4C})) {
    WB = pv(WB);
    return Co::C8;
  }
  if (pos(WC) == 0x30) {
    WC = nx(WC);
    return Co::C4;
  }
  if (pos(WB) != 0xA0) return Co::NO;
  WB = pv(WB);
  if (pos(WB) != 0x10) return Co::NO;
  return pos(WC) == 0x10 ? Co::C9 : Co::C8;
}
Co C8() {
  if (pos_in(WC, {0x3C, 0x10, 0x20, 0x38})) return Co::C9;
  if (pos(WC) == 0x28) {
    if (!word_is(WC, "SUCH")) return Co::C9;
    if (pos(WD) != 0x60) return Co::YES;
    // After a comma, "SUCH" with "AS" among the next four words introduces examples and does not
    // add a list member. The search ends early at the end of the sentence or at a word of class
    // 0xC4.
    uint8_t p = WC;
    for (unsigned i = 0; i < 4; ++i) {
      p = nx(p);
      if (p > EOS || bpq(p) == 0xCD || pos(p) == 0xC4) break;
      if (word_is(p, "AS")) return Co::NO;
    }
    return Co::C9;
  }
  if (pos(WC) == 0x4C) return pos_in(nx(WC), {0x50, 0x5C}) ? Co::NO : Co::C9;
  if (pos(WC) == 0x50) {
    if (!scan_back(WB, [](uint8_t p) { return is_verb(p) || pos(p) == 0x50; })) return Co::NO;
    return is_verb(WB) ? Co::NO : Co::C9;
  }
  return Co::NO;
}
// The list check: the members are alike; does the list go on?
Co C9() {
  // A coordinator with like words on both sides is enough. A comma needs proof that the list goes
  // on: a coordinator or "ETC" further right, with the verbs of inner clauses skipped. If a verb
  // comes first, another comma must stand before it for C10 to be tried.
  if (pos(WD) != 0x60) return Co::YES;
  WB = WC;
  if (word_begins(WB, "ETC")) return Co::C11;
  while (scan_forward(WB, [](uint8_t p) {
    return bpq(p) == 0x7C || pos(p) == 0x5C || is_verb(p) || pos(p) == 0x64 || word_begins(p, "ETC");
  })) {
    if (bpq(WB) == 0x7C || pos(WB) == 0x5C) {
      if (!scan_forward(WB, is_verb)) return Co::C10;
      continue;  // on after the opener's verb
    }
    if (is_verb(WB)) {
      uint8_t p = WD;
      const uint8_t verb = WB;
      return scan_forward(p, [verb](uint8_t q) { return q < verb && pos(q) == 0x60; }) && p < verb
                 ? Co::C10
                 : Co::NO;
    }
    if (pos(WB) == 0x64) return Co::C12;
    return Co::C11;  // a text beginning "ETC"
  }
  return Co::C10;
}
Co C10() {
  WB = pv(WD);
  WC = nx(WD);
  if (pos(WC) == 0x20) {
    if (pos(WB) == 0x20) return Co::YES;
    return pos(WB) == 0x10 && pos(nx(WC)) == 0x64 ? Co::YES : Co::NO;
  }
  if (pos(WC) == 0xA0)
    return pos(WB) == 0xA0 && pos(CW) == 0x5C && !in(pos(pv(CW)), {0x00, 0x60, 0x64, 0xE4})
               ? Co::YES
               : Co::NO;
  if (bpq(WC) == 0x11) return bpq(WB) == 0x11 ? Co::C10A : Co::NO;
  if (pos(WC) == 0x10) {
    if (pos(WD) == 0x60 && pos(pv(CW)) != 0x60 &&
        within(WC, 3, [](uint8_t p) { return pos(p) == 0x60 || is_boundary(p); }))
      return Co::C10A;
    return Co::NO;
  }
  return Co::NO;
}
// A verb within three words after WC shows that WC starts a clause of its own, so the comma does
// not join members.
Co C10A() { return within(WC, 3, is_verb) ? Co::NO : Co::YES; }
Co C11() {
  WB = pv(WB);
  return pos(WB) == 0x60 ? Co::C12 : Co::C10;
}
// A list goes on at WB.
Co C12() {
  // LISTSW outlives this call: at the next separator C2 uses it to look past the comma for the
  // member before.
  LISTSW = 1;
  LISTWORD = WB;
  if (pos(pv(WB)) == 0x60) LISTCOMMASW = 1;
  if (bpq(WC) == 0x04 || pos_in(WC, {0x08, 0x48, 0x38, 0x4C})) {
    WB = over(nx(WB), {0x30});
    if (pos(WB) == pos(WC)) return Co::C12B;
  }
  // The scan starts at the word after the one it stands on.
  for (WalkLimit limit{"pass0_coord_test list"}; (WB = nx(WB)) <= EOS && limit.step();) {
    if (in(bpq(WB), {0xCD, 0x7C}) || pos_in(WB, {0x5C, 0x60})) return Co::C12A;
    if (is_verb(WB)) {
      NEXTVBSW = 1;
      return Co::C12B;
    }
  }
  return Co::C12A;
}
Co C12A() { return SUBCONJSW ? Co::NO : Co::YES; }
Co C12B() {
  // Outside a found clause the list is accepted at once. Inside one, the last member may open the
  // next clause, so C21 checks the verbs around it when a comma precedes the coordinator or the
  // classes are alike.
  if (!CLFOUNDSW) return Co::YES;
  if (LISTCOMMASW) {
    WC = WB;
    return Co::C21;
  }
  if (pos(WC) == pos(WB) && pos(back_over(pv(WB), {0x30})) == 0x64) {
    WC = WB;
    return Co::C21;
  }
  const uint8_t before = pv(CW);
  return bpq(CW) == 0x7C && pos(before) != 0x60 && A(before)[B140] >= 0x14 ? Co::YES : Co::NO;
}
// The infinitive rule: WC is an infinitive marker or infinitive.
Co C13() {
  // Walks left from the separator, no further than the word after CW, for an infinitive that WC
  // can be joined to. Meeting an opener first means that the infinitive would lie in another
  // clause, so the answer is no.
  WB = WD;
  const uint8_t low = nx(CW);
  if (!scan_back(WB, [](uint8_t p) { return pos(p) == 0x5C || in(bpq(p), {0x7C, 0x48}); }, low))
    return Co::NO;  // reaching CW
  if (pos(WB) == 0x5C || bpq(WB) == 0x7C) return Co::NO;
  if (pos(WD) == 0x64) return Co::YES;
  WB = WC;
  return scan_forward(WB, [](uint8_t p) { return in(bpq(p), {0xA8, 0x48}) && pos_in(pv(p), {0x60, 0x64}); })
             ? Co::YES
             : Co::NO;
}
// The adjective rule: WC is an adjective or participle not followed by a noun.
Co C14() {
  if (pos(WB) == 0x20) {
    if (pos(pv(CW)) == 0x60 || CW <= FW) return Co::YES;
    if (pos_in(nx(WC), {0x74, 0x78, 0x24})) return Co::NO;
    uint8_t p = CW;
    if (!scan_back(p, [](uint8_t q) { return is_boundary(q) || pos(q) == 0x60 || bpq(q) == 0x38; }))
      return Co::YES;
    if (is_boundary(p) || pos(p) == 0x60) return Co::YES;
    if (pos(nx(p)) == 0x10) return Co::YES;
    return pos_in(back_over(pv(p), {0x30}), {0x40, 0x44, 0x84, 0x88}) ? Co::NO : Co::YES;
  }
  WalkLimit limit{"pass0_coord_test participle"};
  for (WB = pv(WD); WB > CW && limit.step(); WB = pv(WB)) {
    if (bpq(WB) == 0x38) {
      const uint8_t before = back_over(pv(WB), {0x30});
      if (pos_in(before, {0x40, 0x54, 0x44, 0x84, 0x88})) return Co::C15;
      if (pos(before) == 0x10 && pos(nx(WB)) == 0x50) return Co::YES;
      if (pv(WB) <= CW) return Co::NO;  // resuming from CW or before it
    } else if (pos(WB) == 0x50) {
      PREPSW = 1;
      if (pv(WB) <= CW) return Co::NO;
    }
  }
  // Passing CW.
  if (!PREPSW) return Co::NO;
  if (pos(over(COORDWC, {0x30})) != 0x50) return Co::NO;
  uint8_t p = CW;
  return scan_back(p, [](uint8_t q) { return bpq(q) == 0x38 && pos(nx(q)) == 0x50; }) ? Co::NO : Co::YES;
}
// The participle rule.
Co C15() {
  // Compares the participle with an earlier one before CW. If there is none, the members belong
  // together. If there is one after a word of class 0x54 or 0x58, WC may continue that one, so the
  // nearest participle before the separator must have the same kind of word ahead of it.
  uint8_t p = CW;
  if (!scan_back(p, [](uint8_t q) { return pos(q) == 0x38; })) return Co::YES;
  if (pos(pv(p)) == 0x60) {
    if (pos(pv(pv(p))) != 0x38) return Co::YES;
    return pos(nx(p)) == 0x10 ? Co::YES : Co::NO;
  }
  if (pos(WC) != 0x38) return Co::YES;
  uint8_t q = pv(p);
  if (pos(q) == 0x30) q = pv(q);
  if (!pos_in(q, {0x54, 0x58})) return Co::YES;
  if (pos(pv(CW)) == 0x60) return Co::YES;
  if (!pos_in(nx(WC), {0x3C, 0x28, 0x10, 0x20})) return Co::YES;
  uint8_t r = WD;
  if (!scan_back(r, [](uint8_t s) { return pos(s) == 0x38; })) return Co::NO;
  return pos_in(back_over(pv(r), {0x30}), {0x54, 0x58}) ? Co::YES : Co::NO;
}
// The verb rules: WC is a finite verb right after the separator.
Co C16() { return pos(WB) == pos(WC) || bpq(WB) == 0x04 ? Co::C18 : Co::C17; }
Co C17() {
  if (in(bpq(WB), {0x48, 0x4C, 0x38})) {
    WB = back_over(pv(WB), {0x30, 0x44, 0x84, 0x88});
    if (!is_verb(WB)) return Co::NO;
    // pass0_verb_before moves WD to the verb it finds, which is compared with WC. The separator is
    // therefore kept and put back before C18, which needs it for C9.
    const uint8_t kept = WD;
    if (pos(WD) != 0x60 && pos(pv(CW)) == 0x60) return Co::C18;
    pass0_verb_before();
    if (VBFOUNDSW && pos(WD) == 0x04 && A(WD)[B3] == A(WC)[B3] && A(WD)[B2] == A(WC)[B2]) return Co::NO;
    WD = kept;
    return Co::C18;
  }
  if (pos(WD) == 0x64 && pos(WC) == 0x40) {
    if (pos(pv(WA)) == 0x60) return Co::C19A_VERB;
    const uint8_t low = nx(CW);
    WB = WD;
    if (scan_back(WB, [](uint8_t p) { return pos(p) == 0x40; }, low)) return Co::YES;
    WB = CW;
    if (scan_back(WB, [](uint8_t p) { return pos(p) == 0x40; })) return Co::NO;
    WB = WD;
    return scan_back(WB, is_verb, low) ? Co::C18 : Co::NO;
  }
  return Co::C19;
}
// Agreement of the verbs at WB and WC.
Co C18() {
  if (pos(CW) == 0x5C) SUBCONJSW = 1;
  // A B3 of 0 fits anything. Two nonzero values must share a bit: 0x80 and 0x40 give 0, and the
  // verbs are then refused if a verb stands to the left of CW. In the other case B2 must share a
  // bit as well.
  TC = A(WB)[B3] & A(WC)[B3];
  if (A(WB)[B3] && A(WC)[B3] && !TC) {
    const uint8_t kept = WD;
    pass0_verb_before();
    WD = kept;
    return VBFOUNDSW ? Co::NO : Co::C9;
  }
  ANDRES = A(WB)[B2] & A(WC)[B2];
  return ANDRES ? Co::C9 : Co::NO;
}
Co C19() {
  if (WC >= EOS) return Co::NO;
  if (pos(WD) == 0x64) return Co::C19A;
  uint8_t p = WC;
  if (!scan_forward(p, [](uint8_t q) { return in(bpq(q), {0xCD, 0x04}); }) || bpq(p) == 0xCD) return Co::NO;
  LATERVB = p;
  if (!pos_in(pv(p), {0x60, 0x64})) return Co::NO;
  LATERVBSW = 1;
  return Co::C19A;
}
Co C19A() {
  uint8_t first = FW;
  while (first <= EOS && (pos_in(first, {0xA0, 0xE4}) || bpq(first) == 0x13)) first = nx(first);
  // If the sentence begins, after numbers and markers, with a verb of the same text as WC, the
  // verb at WC is taken as repeating that one and not as a member of this clause.
  if (pos(first) == 0x04 && word_text(first) == word_text(WC)) return Co::NO;
  return Co::C19A_VERB;
}
Co C19A_VERB() {
  WB = CW;
  // The scan also stops at WD, so WB >= WD means that no verb lies between CW and the separator.
  // WC then has nothing in this clause to be joined to.
  if (!scan_forward(WB, [](uint8_t p) { return p >= WD || is_verb(p); }) || WB >= WD) return Co::NO;
  ANDRES = A(WB)[B2] & A(WC)[B2];
  if (!ANDRES) return Co::NO;
  if (pos(WB) == pos(WC) || pos(pv(CW)) == 0x60) return Co::C20;
  uint8_t p = CW;
  const uint8_t kind = pos(WC);
  if (!scan_back(p, [kind](uint8_t q) { return is_boundary(q) || pos(q) == kind; })) return Co::C20;
  if (is_boundary(p) && pos(p) != kind) return Co::C20;
  return (A(p)[B2] & A(WC)[B2]) ? Co::NO : Co::YES;
}
// After a later verb: does the sentence go on as a further clause?
bool later_clause_goes_on() {
  uint8_t p = LATERVB;
  for (WalkLimit limit{"pass0_coord_test later verb"}; p <= EOS && limit.step(); p = nx(p)) {
    if (pos(p) == 0x5C || bpq(p) == 0x7C) return false;
    if (pos(p) != 0x60) continue;
    if (pos(nx(p)) == 0x64) continue;
    if (bpq(nx(p)) == 0x04) return true;
    // Past that comma only an opener or a verb decides.
    if (!scan_forward(p, [](uint8_t q) { return pos(q) == 0x5C || bpq(q) == 0x7C || is_verb(q); }))
      return false;
    return is_verb(p);
  }
  return false;
}
Co C20() {
  WB = pv(WA);
  if (pos(WB) == 0x60) return Co::C21;
  // Climbs a chain of infinitives to the left of the opener. Each round goes from a clause-taking
  // infinitive over its marker to the word before. Reaching the start of the sentence leaves the
  // decision to the later verb, if C19 found one.
  for (WalkLimit limit{"pass0_coord_test"}; limit.step();) {
    if (in(pos(WB), {0x00, 0xE4, 0xC4})) {
      if (pos(WD) != 0x60 || !LATERVBSW) return Co::YES;
      return later_clause_goes_on() ? Co::YES : Co::NO;
    }
    if (pos(CW) != 0x5C) return Co::YES;
    if (!has_presaj(WB) && !(A(WB)[B7] & B7_NCO)) return Co::YES;
    if (pos(WB) != 0x48) return Co::YES;
    const uint8_t marker = back_over(pv(WB), {0x30});
    if (pos(marker) != 0xA8) return Co::YES;
    WB = pv(marker);
  }
  return Co::YES;
}
Co C21() {
  // A verb to the left completes the surrounding clause, so the verb at WC can belong to this one.
  // Without it, a further verb must follow before the next opener to serve the surrounding clause.
  pass0_verb_before();
  if (VBFOUNDSW) return Co::YES;
  if (LATERVBSW) WC = LATERVB;
  uint8_t p = WC;
  if (!scan_forward(p, [](uint8_t q) { return bpq(q) == 0x7C || pos(q) == 0x5C || is_verb(q); }))
    return Co::NO;
  return is_verb(p) ? Co::YES : Co::NO;
}

STEP_DISPATCH(Co, CO_STEPS)

const StepProc<Co> coord_proc{"pass0_coord_test", run_step,
                              [](Co l) { return label_at_least(l, Co::YES); }, Co::NO, label_name};

}  // namespace

// The answer is COORDSW. WC and WD are handed back as noted in C2 and C3, but WB, LISTSW, LISTWORD
// and the other switches keep what the test left in them.
int pass0_coord_test() {
  ling_poll_cancel();
  if (run_steps(coord_proc, Co::C1) == Co::YES) COORDSW = 1;
  WC = COORDWC;
  WD = COORDWD;
  return 0;
}

// ============================================================================
// The driver
// ============================================================================

namespace {

// A noun of quantity or measure: "12 MILES" is no heading number.
bool quantity(uint8_t p) {
  return (A(p)[B11] & B11_QUAN) || Tst_cat(p, 0x2802) || Tst_cat(p, 0x0640) || Tst_cat(p, 0x3604);
}

Label START() {
  pass0_clear_b145();
  CW = FW;
  CL = ML;
  dbg_printf("beginning of PASS0.  ML=%02x \n", ML);
  MAINSW = EMBSW = EMB2SW = PARENSW = DASHSW = PENDSW = VBBEFORESW = ENTERSW = INVSW = 0;
  COMMACOORDSW = NEXTVBCALLSW = 0;
  REOPENLAST = 0;
  LISTSW = LISTWORD = 0;  // a list of the last sentence does not go on here
  return Label::HEADING1;
}

// ---- heading number at FW ----

Label HEADING1() { return pos(CW) == 0xE4 ? Label::HEADING9 : Label::HEADING2; }
Label HEADING2() {
  WA = nx(CW);
  WB = nx(WA);
  WP = EOS;
  // A heading number is considered only if the next word is capitalised or an opener, or the
  // sentence is a question; failing that, a number or FIG must follow in the right form.
  if (capitalised(WA) || pos(WA) == 0x5C || bpq(EOS) == BPQ_QUESTION) return Label::HEADING3;
  if (pos(WA) == 0xA0 && (capitalised(WB) || (word_begins(CW, "FIG") && pos(WB) == 0x10)))
    return Label::HEADING3;
  return Label::WALK1;
}
Label HEADING3() {
  if (bpq(CW) != 0x1F) return Label::HEADING4;
  if (bpq(EOS) == BPQ_QUESTION) return Label::HEADING9;
  if (pos(WA) == 0x30) WA = nx(WA);
  if (is_verb(WA)) return Label::WALK1;  // a verb follows
  return Label::HEADING9;
}
Label HEADING4() { return bpq(CW) == 0xD9 ? Label::HEADING9 : Label::HEADING5; }
Label HEADING5() {
  const uint8_t kind = bpq(CW);
  if (!in(kind, {0x1E, 0x16, 0x18, 0x1A})) return Label::HEADING6;
  if (pos(CW) != 0xA0 || word_begins(CW, "0")) return Label::WALK1;
  if (pos(WA) == 0x10 && quantity(WA)) return Label::WALK1;
  // A number followed by "TO" and another number, as in "1 TO 5", is a range and not a heading
  // number.
  if (kind == 0x1E) return word_is(WA, "TO") && pos(WB) == 0xA0 ? Label::WALK1 : Label::HEADING8;
  if (word_ends(CW, "-")) return Label::HEADING8;
  if (pos(WA) != 0xC0 || pos(WB) == 0xA0) return Label::WALK1;
  return Label::HEADING8;
}
Label HEADING6() {
  if (bpq(CW) != 0x13) return Label::HEADING7;
  if (word_ends(CW, "-")) return Label::HEADING8;
  if (!word_ends(CW, ".")) return Label::WALK1;
  if (in(bpq(WA), {0x11, 0x13})) return Label::WALK1;
  return Label::HEADING8;
}
Label HEADING7() {
  if (word_begins(CW, "FIG") && bpq(WA) == 0x1E) {
    // "FIG" is numbered here because CW moves on to its number, and the walk will not come back to
    // it.
    A(CW)[B140] = ML_START;
    CW = WA;
    return Label::HEADING8;
  }
  return Label::WALK1;
}
Label HEADING8() {
  A(CW)[BPQ] = 0x1F;
  return Label::HEADING9;
}
Label HEADING9() {
  // The heading number becomes a unit of its own. If an opener follows, the number takes the
  // opener's clause number and the walk starts on the opener itself.
  mark(CW);
  WB = nx(CW);
  if (pos(WB) == 0x5C) {
    A(CW)[B140] = A(WB)[POTCLO];
    CW = WB;
  }
  return Label::WALK1;
}

// ---- the start of the walk ----

Label WALK1() {
  NESTPARENSW = REOPENSW = REOPEN2SW = SSUSW = 0;
  CL = EL = ML = ML_START;
  WB = nx(CW);
  return Label::WALK2;
}
Label WALK2() {
  if (A(CW)[POTCLO] == 0x10 || pos_in(CW, {0x5C, 0x7C})) return Label::OPENER;
  return Label::WALK3;
}
Label WALK3() {
  if (pos(CW) != 0xC8) return Label::WALK4;
  if (pos_in(WB, {0x7C, 0x5C, 0x80})) {
    // The mark takes the number of the opener behind it. Going to NEXT2 and not NEXT matters,
    // since NEXT would overwrite it with CL.
    A(CW)[B140] = A(WB)[POTCLO];
    return Label::NEXT2;
  }
  return Label::WALK6;
}
Label WALK4() {
  if (!in(bpq(CW), {0x33, 0x7C})) return Label::WALK5;
  if (bpq(EOS) == BPQ_QUESTION) return Label::WALK6;
  if (pos(WB) == 0xA8) return Label::NEXT;
  return Label::OPENER;
}
Label WALK5() {
  if (pos(CW) == 0xD0) return Label::PARENTHESIS;
  if (A(CW)[B131] & B131_ADVNN) return pos(WB) == 0x5C ? Label::NEXT2 : Label::WALK6;
  if (pos(CW) == 0x6C && is_verb(WB)) return Label::MN15M;
  return Label::WALK6;
}
Label WALK6() {
  MAINSW = 1;
  if (CW == FW && takes_clause(CW)) return Label::COMPLEMENT;
  return Label::NEXT;
}

// ---- the loop ----

Label NEXT() {
  A(CW)[B140] = CL;
  dbg_printf("Just put CL=%02x in CW=%02x at NEXT \n", CL, CW);
  return Label::NEXT2;
}
Label NEXT2() {
  ling_poll_cancel();
  CW = nx(CW);
  dbg_printf("Just incremented CW=%02x at NEXT2 \n", CW);
  if (CW >= EOS) {
    // The end record takes the number current at its arrival; nothing is
    // written past the end pseudo-word.
    if (CW <= end_pseudo_word()) A(CW)[B140] = CL;
    return Label::DONE;
  }
  dbg_printf("Tested CW not EOS CW=%02x at NEXT2+2 \n", CW);
  return Label::DISPATCH;
}
// The first row whose test holds gives the case.
Label DISPATCH() {
  const AA& w = A(CW);
  const uint8_t p = w[POS], q = w[BPQ];
  // The row order matters. A boundary comes first, so a comma already marked by an earlier scan
  // goes to SS and is not judged again as a comma. The questions with BPQ 0x7C stand before the
  // general opener row for the same reason.
  if (w[B51] == B51_SSU) return Label::SS;
  if (p == 0xD0) return Label::PARENTHESIS;
  if (p == 0xC0) return Label::PAIRED_C0;
  if (in(p, {0x64, 0x6C, 0xC4})) return Label::COORDINATOR;
  if (p == 0x68) return in(q, {0x6A, 0x69}) ? Label::NEXT : Label::COORDINATOR;
  if (p == 0x60) return Label::COMMA;
  if (p == 0x34) return Label::SENTENCE_ADVERB;
  if (q == 0xCD) return Label::ENDCL;
  if ((q == 0x7C && in(p, {0x24, 0x28})) || q == 0x33) return Label::QUESTION;
  if (q == 0x7C) return Label::OPENER;
  if (p == 0xE4) return Label::FORMAT_MARKER;
  if (takes_clause(CW)) return Label::COMPLEMENT;
  if (w[B7] & B7_GOADJ)
    return q == 0x38 || pos_in(nx(CW), {0x74, 0x78}) ? Label::COMPLEMENT : Label::NEXT;
  if (w[B134] & B134_PRESAJ) return Label::COMPLEMENT;
  if ((w[B7] & B7_GPNC) && word_is(pv(CW), "IT")) return Label::COMPLEMENT;
  if (p == 0x5C) return Label::OPENER;
  if (w[POTCLO] >= 1 && w[POTCLO] <= 0x12) return Label::OPENER;
  return Label::NEXT;
}
Label FORMAT_MARKER() {
  WB = nx(CW);
  if (A(WB)[POTCLO] != 0) MAINSW = 0;
  if (pos(WB) == 0xC0) return Label::NEXT;
  mark(CW);
  return Label::NEXT;
}

// ---- SS: the word already ends a clause unit ----

Label SS() {
  // The boundary word still belongs to the unit it closes, so it is numbered before the steps
  // below change CL for the words that follow.
  A(CW)[B140] = CL;
  if (SSUSW || !MAINSW) return Label::SS10;
  if (!EMBSW) return Label::NEXT2;
  return Label::SS4;
}
Label SS4() { return EL != ML && MAINSW ? Label::SS6 : Label::SS5; }
Label SS5() {
  if (pos_in(CW, {0xD4, 0xC0})) {
    WB = over(nx(CW), {0x50});
    if (pos_in(WB, {0x5C, 0x7C, 0xD0, 0x80})) return Label::SS6;  // EMBSW kept
  }
  EMBSW = 0;
  return Label::SS6;
}
Label SS6() {
  // The words after the part continue the surrounding clause under its own number. If that clause
  // is itself a part, EL takes the next outer number from ELSAVE; otherwise it falls back to the
  // main unit ML.
  CL = EL;
  dbg_printf("SS6: CL set to EL=%02x \n", EL);
  if (EMB2SW) {
    EL = ELSAVE;
    EMB2SW = 0;
  } else {
    EL = ML;
  }
  return Label::NEXT2;
}
Label SS10() {
  WB = nx(CW);
  if (pos_in(WB, {0x5C, 0x7C, 0x80})) return Label::NEXT2;
  if (EMBSW) return Label::SS4;
  if (!SSUSW) return Label::SS12;
  // SSUSW, set by SUB26 at S16, asks for a decision at this boundary and is used up here. Unless a
  // coordinator follows, a boundary reached with MAINSW set goes to CC21; with MAINSW clear, SS12
  // continues in the main unit.
  SSUSW = 0;
  dbg_printf("SSUSW off at SS10+4 CW=%02x \n", CW);
  if (pos(WB) == 0x64) return Label::NEXT;
  if (!MAINSW) return Label::SS12;
  return pos_in(CW, {0x60, 0x64, 0xC0}) ? Label::CC21_B40 : Label::CC21;
}
Label SS12() {
  // The subordinate clause at the start has ended, so the words from here on belong to the main
  // unit.
  MAINSW = 1;
  CL = ML;
  dbg_printf("SS12: CL set to ML = %02x \n", ML);
  return Label::NEXT2;
}

// Not STEP_DISPATCH: the case steps are in epass0_cases, whose case_step runs them.
Label driver_step(Label l) {
  switch (l) {
    case Label::START: return START();
    case Label::HEADING1: return HEADING1();
    case Label::HEADING2: return HEADING2();
    case Label::HEADING3: return HEADING3();
    case Label::HEADING4: return HEADING4();
    case Label::HEADING5: return HEADING5();
    case Label::HEADING6: return HEADING6();
    case Label::HEADING7: return HEADING7();
    case Label::HEADING8: return HEADING8();
    case Label::HEADING9: return HEADING9();
    case Label::WALK1: return WALK1();
    case Label::WALK2: return WALK2();
    case Label::WALK3: return WALK3();
    case Label::WALK4: return WALK4();
    case Label::WALK5: return WALK5();
    case Label::WALK6: return WALK6();
    case Label::NEXT: return NEXT();
    case Label::NEXT2: return NEXT2();
    case Label::DISPATCH: return DISPATCH();
    case Label::FORMAT_MARKER: return FORMAT_MARKER();
    case Label::SS: return SS();
    case Label::SS4: return SS4();
    case Label::SS5: return SS5();
    case Label::SS6: return SS6();
    case Label::SS10: return SS10();
    case Label::SS12: return SS12();
    case Label::DONE: break;
    default: return case_step(l);
  }
  return Label::DONE;
}

const StepProc<Label> driver_proc{"PASS0", driver_step, [](Label l) { return l == Label::DONE; },
                                  Label::DONE, pass0::label_name};

}  // namespace

int epass0() {
  // The heading steps read records at FW and EOS without testing them, so an empty sentence must
  // be turned away here.
  if (EOS < FW) return 0;  // no words
  run_steps(driver_proc, Label::START);
  return 0;
}
