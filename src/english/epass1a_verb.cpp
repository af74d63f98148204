// Pass 1a: the verb forms. pass1a_verb_use decides how a participle or
// -ING form is used (a verb with its complements, an open participle that
// modifies a head on its left, an adjective, a noun); pass1a_verb_compl
// attaches the objects, second objects, adverbial nouns, predicates,
// infinitives and clause complements of a verb form from pass 1's pending
// words. Both take CW as pass 1 leaves it and act only on the records and
// the globals; where they lend CW to a slot word for the noun-phrase
// attachment they give it back on every path.
//
// Not in this unit: the noun-phrase attachment and the agreement search
// (epass1a), the folding of auxiliaries and modals (epass1).
#include <cstdint>

#include "dictionary/sget.h"
#include "english/epass1.h"
#include "english/pass1_words.h"
#include "globals.h"
#include "messages.h"
#include "run/safeling.h"
#include "sem_codes.h"
#include "steps.h"

namespace pass1 {


namespace {

bool cat(unsigned w, uint16_t code) { return Tst_cat(w, code) != 0; }
// Only the yes or no of the lookup counts here; the record that Setwpdm hands back through found
// is dropped.
bool has_meaning(unsigned w, unsigned test) {
  DM* found = nullptr;
  return Setwpdm(&found, w, test) != 0;
}

// ============================================================================
// The verb complements (pass1a_verb_compl)
// ============================================================================

// CW takes w by the link byte n (B16 to B23) and its back link.
void attach(unsigned n, uint8_t w) {
  // A word that in_sentence rejects is skipped without a signal. Neither record changes, yet the
  // calling steps go on and clear their slots, so a step that needs the link must test the link
  // byte itself.
  if (in_sentence(w)) set_link(CW, n, w);
}
// The predicate: B96 on CW, LINKGVR on w.
void attach_predicate(uint8_t w) {
  if (!in_sentence(w)) return;
  // Both ends are written by hand and must be kept in step: step_B8 tests PRDNADJ on the verb, and
  // J1 tests LINKGVR on the other word.
  A(CW)[PRDNADJ] = w;
  A(w)[LINKGVR] = CW;
}
// An adverbial noun: VERBADV on CW, ADVVERB on w.
void attach_adverbial(uint8_t w) {
  // The direction is the reverse of attach: the noun owns the ADVVERB link and CW is its target.
  if (in_sentence(w)) set_link(w, ADVVERB, CW);
}
bool measure_noun(uint8_t w) {
  return cat(w, cat::MU) || cat(w, cat::MSBL) || cat(w, cat::MSBP);
}
bool is_be(uint8_t w) { return pos_in(w, {0x40, 0x44, 0x84, 0x88}); }
bool is_have(uint8_t w) { return pos_in(w, {0x54, 0x58, 0x8C}); }
uint8_t b6(uint8_t w) { return A(w)[B6]; }
uint8_t b7(uint8_t w) { return A(w)[B7]; }
bool psv(uint8_t w) { return (A(w)[B3] & B3_PSV) != 0; }

// CW is a slot word for the noun-phrase attachment; CWSAVE holds the verb.
void borrow(uint8_t w) {
  // CWSAVE is one global, so a loan cannot be nested. K2 borrows and either gives back itself or
  // leaves that to K3, which gives back on both of its ways. The use routine saves CW in the same
  // global, but has restored it by the time it calls the complements.
  CWSAVE = CW;
  CW = w;
}
void give_back() { CW = CWSAVE; }

namespace vc {

// The labels of pass1a_verb_compl: its own labels and, for the unlabelled
// steps, the label before them with a letter. The steps of labels B1 to B9
// are named step_B1 ... step_B9, since B1 ... B9 name record bytes.
#define VC_STEPS(L)                                                                             \
  L(START) L(X) L(M1) L(M1B) L(M1C) L(M1D) L(M1E) L(M2) L(M3) L(M3B) L(M4) L(Y) L(V1) L(M5)     \
  L(M6) L(M6B) L(V3) L(M8) L(M9) L(M7) L(M10) L(M11) L(M11N) L(M12) L(P0) L(P1) L(P2) L(P4)     \
  L(P3) L(P5) L(O1) L(O2) L(O2B) L(O3) L(K1) L(B1) L(B2) L(B3) L(B6) L(B7) L(B4) L(B8) L(B9)    \
  L(B5) L(I1) L(I1B) L(I3) L(I3B) L(I3C) L(I5) L(I6) L(I4) L(I2) L(J1) L(J1B) L(J2) L(J3) L(J4) \
  L(J5) L(J6) L(K2) L(K3) L(H) L(T1) L(T2) L(T3) L(T4) L(T5) L(T6) L(T7) L(Z)
#define VC_EXITS(L) L(RETURN)

STEP_LABELS(Vc, VC_STEPS, VC_EXITS)

// Restarts at M1 and M3 of one call; each switches a slot off, so a run
// that goes on past this many has found a slot that does not go off.
constexpr unsigned COMPL_RESTARTS = 16;
// J1 and K3 share this count, and pass1a_verb_compl sets it to 0 on entry. The test is made after
// the increment, so 16 restarts run and the 17th ends the call at Z.
unsigned compl_restarts = 0;

// RETRYSW tells M12 that the analysis has been restarted, and LINKSW tells V1 that the predicate
// steps have been tried. Both are cleared here since they are globals that outlive a call. Forms
// of BE leave before the B6_AINT test, so that bit has no say over their predicate.
Vc START() {
  dbg_printf("CW: %02x NSW:%02x  NP:  %02x\n", CW, NSW, NP);
  RETRYSW = 0;
  LINKSW = 0;
  if (is_be(CW)) return Vc::B1;
  if (b6(CW) & B6_AINT) return Vc::X;
  return Vc::M1;
}

// No object.
Vc X() {
  if (is_have(CW)) return Vc::I1;
  // E11 of the use routine switched PRP off before E13 set BEINGSW, but the word is still in
  // PRP.wd. Switching the slot on again lets P1 or step_B3 take it; Z switches it off at the end.
  if (BEINGSW && bpq(CW) == 0x38) PRP.sw = 1;
  return Vc::K1;
}

// PROVIDE keeps its indirect object only with YOU nearer than the other noun.
Vc M1() {
  if (word_begins(CW, "PROVIDE")) {
    if (NO2.sw && NSW) {
      // The bit is put on the record first because O2 reads it there to choose two objects. If the
      // nearer noun is not a fitting pronoun, or two nouns are not pending, the mask 0xFB below
      // takes bit 0x04 out again, and the later steps treat the verb as one with a single object.
      A(CW)[B7] |= B7_IOBJ;
      WA = NP;
      if (pos(WA) == 0x74 || word_is(WA, "YOU")) return Vc::O1;
    }
    A(CW)[B7] &= 0xFB;
    trace_word(CW, "PASS1A TURNED OFF IOBJ CODE");
  }
  return Vc::M1B;
}

// A participle after BE or a noun is passive.
Vc M1B() {
  // A finite verb is left out by the B12_CVB test. With THE PARTS SLOWLY MOVED the walk passes
  // SLOWLY, stops on PARTS (POS 0x10) and marks MOVED passive; M3 then sends it to M4 and not to
  // the object steps.
  if (bpq(CW) == 0x38 && !(A(CW)[B12] & B12_CVB)) {
    uint8_t p = pv(CW);
    WalkLimit limit{"pass1a_verb_compl adverbs"};
    while (in_sentence(p) && pos_in(p, {0x30, 0x34}) && limit.step()) p = pv(p);
    if (in_sentence(p) && pos_in(p, {0x40, 0x44, 0x84, 0x88, 0x10})) A(CW)[B3] |= B3_PSV;
  }
  return Vc::M1C;
}

// The pending nouns choose the path. NP on goes to M2; with NO2 alone, a pending verb in VRB keeps
// that noun from CW, so CW goes on as a verb without an object and NO2 stays on.
Vc M1C() {
  if (NSW) return Vc::M2;
  if (!NO2.sw) return Vc::X;
  WA = NO2.wd;
  if (VRB.sw) return Vc::X;
  return Vc::M1D;
}

// Only the second noun is pending.
Vc M1D() {
  // A passive participle may not take the noun as OBJ. With a comma right after it the noun stays
  // pending in NO2; otherwise M1E uses it as an adverbial noun or drops it. An active form takes
  // the noun as object unless it is a time noun.
  if (bpq(CW) == 0x38 && psv(CW)) return pos(nx(CW)) == 0x60 ? Vc::K1 : Vc::M1E;
  if (A(WA)[B132] & B132_TP) return Vc::M1E;
  attach(OBJ, WA);
  NO2.sw = 0;
  return Vc::T1;
}

Vc M1E() {
  // The slot goes off on both ways. A noun that is neither a time noun nor of category MU is
  // thereby used up without a link to CW.
  NO2.sw = 0;
  if ((A(WA)[B132] & B132_TP) || cat(WA, cat::MU)) return Vc::V1;
  return Vc::Y;
}

Vc M2() {
  WA = NP;
  if (NO2.sw) return Vc::O1;
  return Vc::M3;
}

Vc M3() {
  // From here on the steps read the noun from WA, not from NP. J1 depends on that: it enters at M3
  // with its own word in WA.
  if (bpq(CW) != 0x38) return Vc::M5;
  if (psv(CW)) return Vc::M4;
  if (A(CW)[B12] & B12_CVB) return Vc::M5;
  return Vc::M3B;
}

// A participle after HAVE takes an object; others go to M4.
Vc M3B() {
  // The scan passes adverbs and commas. At a conjunction it jumps to the nearest earlier
  // participle in the same part and goes on from there. In HAS OPENED AND CLOSED THE VALVE it runs
  // from CLOSED over AND to OPENED, then meets HAS and goes to M5, so VALVE becomes the object of
  // CLOSED.
  WB = CW;
  WalkLimit limit{"pass1a_verb_compl left of a participle"};
  while (limit.step()) {
    WB = pv(WB);
    if (!in_sentence(WB)) return Vc::M4;
    if (is_have(WB)) return Vc::M5;
    if (pos_in(WB, {0x30, 0x34, 0x60})) continue;
    if (pos(WB) != 0x64) return Vc::M4;
    uint8_t p = WB;
    for (;;) {
      p = pv(p);
      if (!in_sentence(p) || !limit.step()) return Vc::M4;
      if (A(p)[B51] == B51_SSU) return Vc::M4;
      if (bpq(p) == 0x38) break;
    }
    WB = p;
  }
  return Vc::M4;
}

Vc M4() {
  // The order of the tests decides. A passive verb with an indirect object keeps the noun as OBJ
  // even if it is a time or measure noun; those become adverbial only after both verb tests fail.
  // A noun of BPQ 0x4C is used up without a link, and what is left becomes OBJ2.
  if ((b7(CW) & B7_IOBJ) && !(b7(CW) & B7_GOO)) {
    attach(OBJ, WA);
    return Vc::Y;
  }
  if ((b7(CW) & B7_GOA) && bpq(nx(CW)) == 0xCA) {
    attach(OBJ2, WA);
    return Vc::Y;
  }
  if ((A(WA)[B132] & B132_TP) || pos(WA) == POS_NUM || measure_noun(WA) ||
      cat(WA, cat::MONTH) || cat(WA, cat::MEASWD))
    return Vc::V1;
  if (bpq(WA) == 0x4C) return Vc::Y;
  attach(OBJ2, WA);
  return Vc::Y;
}

Vc Y() {
  NSW = 0;
  PON.sw = 0;
  return Vc::Z;
}

// WA is an adverbial noun of CW.
Vc V1() {
  attach_adverbial(WA);
  A(WA)[B12] |= B12_CADV;
  NSW = 0;
  // LINKSW is set by K1 and step_B1. If it is on, the predicate steps have been entered already
  // and the verb is finished. If not, a linking verb goes to K1 with NSW off, so that step_B2
  // passes this noun over and looks at the adjective and participle slots.
  if (LINKSW) return Vc::Y;
  if (b7(CW) & B7_LINK) return Vc::K1;
  return Vc::Y;
}

Vc M5() {
  // B28 is the back link of OBJ: the noun is already the object of that word. With WA at 7, a
  // governor at 5 leads on to M7, which links the noun to CW instead; a governor at 9 keeps it,
  // and CW goes on without an object.
  if (A(WA)[B28] != 0) {
    if (A(WA)[B28] <= WA) return Vc::M7;
    NSW = 0;
    return Vc::X;
  }
  return Vc::M6;
}

// A verb with an indirect object before a clause (ASK HIM IF ...).
Vc M6() {
  if (!((b7(CW) & B7_IOBJ) && (b7(CW) & B7_GOADJ))) return Vc::M8;
  WP = nx(WA);
  WalkLimit limit{"pass1a_verb_compl M6"};
  while (WP <= EOS && limit.step()) {
    // IF, WHEN and WHETHER count only if the noun has a class bit of 0xE0 in B11; the other clause
    // openers need no such noun. Adverbs in between are passed. WP stays on the opener, where M6B
    // expects it.
    if (word_is(WP, "IF") || word_is(WP, "WHEN") || word_begins(WP, "WHETH"))
      return (A(WA)[B11] & 0xE0) ? Vc::M6B : Vc::M8;
    if (bpq_in(WP, {0x33, 0x5D}) || in(A(WP)[POTCLO], {3, 6})) return Vc::M6B;
    if (pos(WP) != 0x30) return Vc::M8;
    WP = nx(WP);
  }
  return Vc::M8;
}

Vc M6B() {
  WP = pv(WP);
  if (A(WP)[B51] == B51_SSU) return Vc::V3;
  // WP now stands one word left of the clause opener, so two to the right is the word after the
  // opener. In ASK HIM WHEN TO START, WP goes from WHEN to HIM and then to TO, which leads to V3.
  WP = static_cast<uint8_t>(Setwp(WP, +2));
  if (word_is(WP, "TO")) return Vc::V3;
  return Vc::M8;
}

Vc V3() {
  // The noun goes into OBJ2 so that OBJ stays free for the clause: T1 ends the search once OBJ is
  // set, and T2 starts looking right of OBJ2.
  attach(OBJ2, WA);
  return Vc::I1;
}

Vc M8() {
  if (b6(CW) & B6_AINT) return Vc::V1;
  if (!(b6(CW) & B6_ATRAN) || A(CW)[B140] == 1) return Vc::M9;
  if (!is_noun(pv(CW))) return Vc::M7;
  // At most three words to the left are tried for one of POS 0x28 or 0x3C. If one is found, a noun
  // right before it leads to M9, where a time noun can become adverbial, and anything else to M7,
  // where the noun is the object whatever its class.
  uint8_t p = CW;
  for (int i = 0; i < 3; ++i) {
    p = pv(p);
    if (!in_sentence(p)) break;
    if (pos_in(p, {0x28, 0x3C})) return is_noun(pv(p)) ? Vc::M9 : Vc::M7;
  }
  uint8_t two = static_cast<uint8_t>(Setwp(CW, -2));
  if (bpq(CW) == 0x48 && in_sentence(two) && pos(two) == 0x20 && (b6(two) & B6_GI)) return Vc::M9;
  return Vc::M7;
}

// BEGIN, END, START with a time noun: an adverbial noun.
Vc M9() {
  // The tests are on word beginnings, so ENDS and STARTED pass too. Other verbs reach M7 and take
  // the time noun as their object.
  if (((A(WA)[B132] & B132_TP) || cat(WA, cat::MONTH)) &&
      (word_begins(CW, "BEGIN") || word_begins(CW, "END") || word_begins(CW, "START")))
    return Vc::V1;
  return Vc::M7;
}

Vc M7() {
  attach(OBJ, WA);
  // The look at the surroundings in M10 and M11 is for -ING forms alone; it decides whether the
  // form and its object act as a noun.
  if (bpq(CW) != 0x4C) return Vc::M12;
  return Vc::M10;
}

// Is the -ING form the subject of its sentence?
Vc M10() {
  WP = pv(CW);
  WalkLimit limit{"pass1a_verb_compl M10"};
  while (limit.step()) {
    // POS 0x00 or 0xE4 means that nothing but passed words stands to the left. In OPENING AND
    // CLOSING THE VALVE the walk for CLOSING passes AND, then OPENING, and reaches the start, so
    // M11 follows.
    if (pos_in(WP, {0x00, 0xE4, 0xC0})) return Vc::M11;
    if (pos_in(WP, {0x30}) || bpq(WP) == 0x1F) {
      WP = pv(WP);
      continue;
    }
    if (!pos_in(WP, {0x64, 0xF4})) return Vc::M12;
    WP = pv(WP);
    if (pos(WP) == 0x4C) {
      WP = pv(WP);
      continue;
    }
    // A left scan: commas before -ING forms are passed.
    for (;;) {
      WP = pv(WP);
      // When the left scan runs out of the sentence, its first word decides: it must be an -ING
      // form for CW to count as part of the same subject. A comma that no -ING form follows ends
      // the search with no.
      if (!in_sentence(WP) || !limit.step()) return pos(FW) == 0x4C ? Vc::M11 : Vc::M12;
      if (pos(WP) == 0x60 && pos(nx(WP)) != 0x4C) return Vc::M12;
    }
  }
  return Vc::M12;
}

// The words after the object: does the object phrase run to the end?
Vc M11() {
  WP = WA;
  WalkLimit limit{"pass1a_verb_compl M11"};
  auto stop = [](uint8_t w) { return pos_in(w, {0xCC, 0xE4, 0xC4, 0xE0}); };
  while (limit.step()) {
    // The walk must end on a stop word, a 0x5C word or an unclosed parenthesis for CW to become a
    // noun; running past EOS or meeting a word outside the listed kinds leaves it a verb form.
    WP = nx(WP);
    if (WP > EOS) return Vc::M12;
    if (stop(WP)) return Vc::M11N;
    if (A(WP)[APGV] != 0) continue;
    switch (pos(WP)) {
      case 0x50: case 0x4C:
        // Jumping to the object matters: a noun met by itself falls to the default branch and ends
        // the walk with no. The same holds for the infinitive after TO below, which is replaced by
        // its object if that stands to the right.
        if (link_right(WP, OBJ)) WP = A(WP)[OBJ];
        continue;
      case 0xA8: {
        uint8_t p = WP;
        do p = nx(p);
        while (p < EOS && bpq(p) != 0x48);
        if (p >= EOS) return Vc::M12;
        WP = link_right(p, OBJ) ? A(p)[OBJ] : p;
        continue;
      }
      case 0x64: case 0xF4: continue;
      case 0x60: {
        uint8_t p = nx(WP);
        if (pos(p) == 0x64) p = nx(p);
        WalkLimit chain{"pass1a_verb_compl M11 chains"};
        while (link_right(p, LMOD) && chain.step()) p = A(p)[LMOD];
        while (link_right(p, GGV) && chain.step()) p = A(p)[GGV];
        if (p > EOS) return Vc::M12;
        if (stop(p)) return Vc::M11N;
        WP = p;
        continue;
      }
      case 0xD0: {
        uint8_t p = WP;
        do p = nx(p);
        while (p <= EOS && pos(p) != 0xD4);
        if (p > EOS) return Vc::M11N;
        WP = p;
        continue;
      }
      case 0x5C: return Vc::M11N;
      default: return Vc::M12;
    }
  }
  return Vc::M12;
}

// The -ING form with its object is a noun phrase.
Vc M11N() {
  // B12 is assigned, not or-ed, so the finite and participle bits go. In the use routine, step C
  // then finds no finite verb, and P2 sees the noun bit and ends at N4.
  A(CW)[B12] = B12_CN;
  return Vc::M12;
}

Vc M12() {
  NSW = 0;
  PON.sw = 0;
  // With an adjective pending, the steps for GOG and REFL are skipped, so the adjective stays in
  // its slot for J3 to make it the second object. After a restart RETRYSW leads straight to T1,
  // since the infinitive steps were open to the first round.
  if (b7(CW) & B7_GOA) {
    if (ADJ.sw) return Vc::I1;
    if (PRP.sw || PAP.sw) return Vc::P0;
  }
  if (RETRYSW) return Vc::T1;
  if (b6(CW) & 0x30) return Vc::P1;
  return Vc::I1;
}

Vc P0() { return (b6(CW) & 0x30) ? Vc::P1 : Vc::I1; }

// A pending -ING form or perfect participle as the infinitive of a verb of
// B6 GOG or REFL.
Vc P1() {
  if (PRP.sw) {
    WA = PRP.wd;
    return Vc::P2;
  }
  if (PAP.sw) {
    WA = PAP.wd;
    if (!(A(WA)[B3] & B3_PRFCT)) return Vc::I1;
    // The participle slot goes off before P2 has decided, so a refusal there still uses the word
    // up. An -ING form stays in PRP until P5 has linked it.
    PAP.sw = 0;
    return Vc::P2;
  }
  return Vc::I1;
}

Vc P2() {
  if (A(WA)[RMOD] != 0) return Vc::P4;
  WalkLimit limit{"pass1a_verb_compl P2"};
  // What lies between CW and WA decides. A noun there may belong to WA and sends it to P4; a comma
  // parts the two and WA is refused; if CW is reached with neither, P3 decides by the bits of the
  // verb.
  for (uint8_t p = pv(WA); limit.step(); p = pv(p)) {
    if (!in_sentence(p) || p <= CW) return Vc::P3;
    if (A(p)[B12] & B12_CN) return Vc::P4;
    if (pos(p) == 0x60) return Vc::I1;
  }
  return Vc::P3;
}

Vc P4() {
  if (!(b6(CW) & B6_GOG)) return Vc::I1;
  WP = A(WA)[RMOD];
  // WA stays with its head if that head is the object of a word right of CW, for example CW at 3
  // and B28 at 6, or if WA has bit 0x01 or 0x08 in B3. Otherwise both ends of the old link are
  // cleared before P5 makes the new one.
  if (A(WP)[B28] > CW || (A(WA)[B3] & 0x09)) return Vc::I1;
  A(WA)[RMOD] = 0;
  if (in_sentence(WP)) A(WP)[MODR] = 0;
  return Vc::P5;
}

Vc P3() {
  // With no noun between, an active verb needs REFL, whereas a passive participle needs GOG, its
  // own subject standing in for the missing noun.
  if (bpq(CW) == 0x38) {
    bool ok = (psv(CW) && (b6(CW) & B6_GOG)) || (!psv(CW) && (b6(CW) & B6_REFL));
    return ok ? Vc::P5 : Vc::I1;
  }
  return (b6(CW) & B6_REFL) ? Vc::P5 : Vc::I1;
}

Vc P5() {
  attach(B21, WA);
  A(WA)[B12] &= 0xDF;
  PRP.sw = 0;
  return Vc::I1;
}

// Two pending nouns: WA (NP) the nearer, WB (NO2) the further.
Vc O1() {
  WB = NO2.wd;
  // NO2 goes off whatever follows. If the further noun already has a governor, the nearer one in
  // WA goes on alone, and M5 and M6 are left out.
  NO2.sw = 0;
  if (A(WB)[B28] != 0) return Vc::M8;
  return Vc::O2;
}

Vc O2() {
  // In GIVE HIM THE BOOK the nearer noun HIM becomes OBJ2 and the further noun BOOK becomes OBJ.
  // The indirect object is thus kept in OBJ2, the same byte that V3 uses.
  if (b7(CW) & B7_IOBJ) {
    attach(OBJ2, WA);
    attach(OBJ, WB);
    NSW = 0;
    PON.sw = 0;
    return Vc::I1;
  }
  return Vc::O2B;
}

Vc O2B() {
  // Here the nearer noun is the object and the further one needs another role. In ELECT HIM
  // PRESIDENT, if the verb has GOO, PRESIDENT becomes OBJ2 and HIM reaches the object steps. Time
  // and measure nouns become adverbial; a quantity noun does so only after a MICRO or MACRO word.
  // Other further nouns are not linked.
  if (A(WB)[B132] & B132_TP) return Vc::O3;
  if (b7(CW) & B7_GOO) {
    attach(OBJ2, WB);
    NO2.sw = 0;
    return Vc::M5;
  }
  if (bpq(WB) == 0x1D || measure_noun(WB) || word_is(WB, "TIMES")) return Vc::O3;
  if (!cat(WB, cat::QUANT) && !(A(WB)[B11] & B11_QUAN)) return Vc::M5;
  uint8_t before = pv(WB);
  return (cat(before, cat::MICRO) || cat(before, cat::MACRO)) ? Vc::O3 : Vc::M5;
}

Vc O3() {
  // M8 follows and not M5, so the nearer noun skips the tests for an existing governor and for a
  // following clause.
  attach_adverbial(WB);
  return Vc::M8;
}

// Linking verbs.
Vc K1() {
  LINKSW = 1;
  if (!(b7(CW) & B7_LINK)) {
    if (NSW) return Vc::M2;
    return (b6(CW) & 0x30) ? Vc::P1 : Vc::I1;
  }
  // These beginnings cover verbs such as BECOME, REMAIN, SEEM and STAY, which may have a noun as
  // predicate; they go to step_B2, where NSW is looked at. Other linking verbs go to step_B3 and
  // start with the adjective slot, leaving the pending noun alone.
  if (word_begins(CW, "B") || word_begins(CW, "R") || word_begins(CW, "SEEM") ||
      word_begins(CW, "ST"))
    return Vc::B2;
  return Vc::B3;
}

// Forms of BE; a pending question word is the predicate.
Vc step_B1() {
  LINKSW = 1;
  // The question word comes before a pending noun: step_B5 clears NSW after linking it, so that
  // noun is not tried as the predicate of this verb.
  if (QSW) {
    QSW = 0;
    WA = QWD;
    return Vc::B5;
  }
  return Vc::B2;
}

Vc step_B2() { return NSW ? Vc::B4 : Vc::B3; }

Vc step_B3() {
  // The slots are tried in the order adjective, participle, -ING form, and the one chosen goes off
  // before step_B6 tests it. In the exception, a passive verb with GOA, ADJ must stay on, because
  // J2 and J3 read it to make the adjective the second object.
  if (ADJ.sw) {
    if ((b7(CW) & B7_GOA) && pos(CW) == 0x38 && psv(CW)) return Vc::J1;
    ADJ.sw = 0;
    WA = ADJ.wd;
    return Vc::B6;
  }
  if (PAP.sw) {
    PAP.sw = 0;
    WA = PAP.wd;
    return Vc::B6;
  }
  if (PRP.sw) {
    PRP.sw = 0;
    WA = PRP.wd;
    return Vc::B6;
  }
  return Vc::B7;
}

Vc step_B6() {
  // A word that already modifies a head on its left is no predicate. Its slot is off by now, so
  // the search goes on with the second noun.
  if (A(WA)[RMOD] != 0) return Vc::B7;
  attach_predicate(WA);
  A(WA)[B34] |= 0x80;
  return NO2.sw ? Vc::B8 : Vc::I1;
}

Vc step_B7() {
  if (NO2.sw) {
    WA = NO2.wd;
    NO2.sw = 0;
    return Vc::B5;
  }
  return is_be(CW) ? Vc::T1 : Vc::I1;
}

Vc step_B4() {
  WA = NP;
  return NO2.sw ? Vc::B8 : Vc::B9;
}

Vc step_B8() {
  // With two nouns, or a predicate and a second noun, the further one becomes adverbial. If
  // step_B6 has just set the predicate, the call ends here; otherwise step_B9 still has to place
  // the nearer noun in WA.
  WB = NO2.wd;
  NO2.sw = 0;
  attach_adverbial(WB);
  A(WB)[B12] |= B12_CADV;
  if (A(CW)[PRDNADJ] != 0) return Vc::RETURN;
  return Vc::B9;
}

Vc step_B9() {
  if (A(nx(CW))[B138] & 0x40) return Vc::V1;
  // With BEPASW on, a pending participle is preferred as predicate, and the noun stays in NP.
  if (BEPASW && PAP.sw) return Vc::B3;
  return Vc::B5;
}

Vc step_B5() {
  attach_predicate(WA);
  A(WA)[B34] |= 0x80;
  NSW = 0;
  PON.sw = 0;
  // The infinitive slot is emptied as well, so an infinitive further right is not taken over from
  // this slot by a later verb.
  INF.sw = 0;
  return Vc::T1;
}

// Infinitives.
Vc I1() { return INF.sw ? Vc::I3 : Vc::I1B; }

// ALLOW X TO BE DONE: the passive infinitive moves from X to the verb.
Vc I1B() {
  // N12 of the noun-phrase attachment hangs an infinitive on its noun by B21. An active one stays
  // there; a passive one is taken off, both ends cleared, and hung on the verb instead.
  uint8_t obj = A(CW)[OBJ];
  if ((b6(CW) & B6_GOI) &&
      (word_begins(CW, "ALLOW") || word_begins(CW, "PERMIT") || word_begins(CW, "ORDER")) &&
      in_sentence(obj)) {
    uint8_t inf = A(obj)[B21];
    if (in_sentence(inf) && psv(inf)) {
      A(obj)[B21] = 0;
      A(inf)[B31] = 0;
      attach(B21, inf);
      return Vc::I6;
    }
  }
  return Vc::I2;
}

Vc I3() {
  uint8_t before = pv(CW);
  if (pos(before) == 0x5C && A(before)[B140] > 0x12 && (b6(pv(before)) & B6_GI)) return Vc::I6;
  WA = INF.wd;
  if (A(WA)[B12] & B12_CVB) return Vc::J1;
  // Record 0 holds a word index in B49. With CW at 4 and the infinitive at 9, a value of 5 to 9
  // bars the link, whereas 4 or 12 does not. The infinitive then stays pending in INF.
  uint8_t q = A(0)[B49];
  if (q == WA || (q > CW && q < WA)) return Vc::J1;
  return Vc::I3B;
}

// HAVE TO with the infinitive.
Vc I3B() {
  // HAVE TO leaves INF switched on and links nothing, so the infinitive is still pending after the
  // call.
  if ((pos_in(CW, {0x54, 0x58}) || word_is(CW, "HAD") || word_begins(CW, "HAV")) &&
      pos(pv(WA)) == 0xA8)
    return Vc::H;
  return Vc::I3C;
}

Vc I3C() {
  INF.sw = 0;
  // An active infinitive is taken even from a head it modifies. A passive one is taken that way
  // only by a verb with GOI and without GOG that does not begin with MA; for others I4 accepts it
  // only if it modifies nothing.
  if (psv(WA) && (!(b6(CW) & B6_GOI) || (b6(CW) & B6_GOG) || word_begins(CW, "MA"))) return Vc::I4;
  return Vc::I5;
}

// The infinitive WA leaves the head it modified and becomes CW's.
Vc I5() {
  if (A(WA)[RMOD] != 0) {
    WP = A(WA)[RMOD];
    A(WA)[RMOD] = 0;
    if (in_sentence(WP)) A(WP)[MODR] = 0;
    A(WA)[B12] &= 0xDF;
  }
  attach(B21, WA);
  return Vc::I6;
}

Vc I6() { return (ADJ.sw && (b7(CW) & B7_GOA)) ? Vc::J3 : Vc::T1; }

Vc I4() {
  if (A(WA)[RMOD] == 0) {
    attach(B21, WA);
    return Vc::I6;
  }
  return Vc::J1;
}

Vc I2() {
  if (!IN2.sw) return Vc::J1;
  WA = IN2.wd;
  // The second infinitive slot is used up here even if the tests below then refuse the word.
  IN2.sw = 0;
  if (psv(WA)) return Vc::I4;
  if (A(CW)[OBJ] != 0 || bpq(CW) != 0x48) return Vc::I5;
  return Vc::J1;
}

// An adjective or participle right after the verb that an enumeration
// follows: the object analysis starts again with it as the noun.
Vc J1() {
  WA = nx(CW);
  uint8_t a1 = nx(WA), a2 = static_cast<uint8_t>(Setwp(WA, +2));
  if (WA <= EOS && pos_in(WA, {0x20, 0x4C, 0x38}) && A(WA)[B28] == 0 &&
      (A(a1)[B40] & 0x80) && A(a2)[LMOD] != 0 && A(WA)[LINKGVR] == 0 && A(WA)[B29] == 0) {
    // All three slots go off so that the word cannot be taken a second time from one of them. The
    // restart is at M3, since M2 would load WA from NP and lose this word.
    ADJ.sw = PRP.sw = PAP.sw = 0;
    RETRYSW = 1;
    if (++compl_restarts > COMPL_RESTARTS) {
      dbg_printf("pass1a_verb_compl: restarts spent\n");
      return Vc::Z;
    }
    return Vc::M3;
  }
  return Vc::J1B;
}

Vc J1B() {
  if (b7(CW) & B7_GOA) return Vc::J2;
  if (!psv(CW)) return Vc::H;
  uint8_t p = nx(CW);
  WalkLimit limit{"pass1a_verb_compl J1"};
  while (p <= EOS && pos(p) == 0x30 && limit.step()) p = nx(p);
  // A passive verb without GOA still gets a second object if an adjective or past participle
  // follows, with nothing but adverbs between. An active verb without GOA has gone to H already.
  return p <= EOS && pos_in(p, {0x20, 0x38}) ? Vc::J2 : Vc::Z;
}

Vc J2() {
  if (ADJ.sw) return Vc::J3;
  if (word_begins(CW, "TURN")) return Vc::K2;
  if (PAP.sw) {
    PAP.sw = 0;
    WA = PAP.wd;
    // A verb beginning with MA takes no participle but KNOWN here; others go to K2, though their
    // slot is off by then.
    if (word_begins(CW, "MA") && !word_is(WA, "KNOWN")) return Vc::K2;
    if (A(WA)[B3] == 0) A(WA)[B3] |= B3_PSV;
    return Vc::J4;
  }
  if (PRP.sw) return Vc::K2;
  return Vc::T1;
}

Vc J3() {
  ADJ.sw = 0;
  WA = ADJ.wd;
  return Vc::J4;
}

// The adjective or participle WA as the second object (MAKE IT KNOWN).
Vc J4() {
  WB = nx(WA);
  // A word that modifies nothing can be taken at once. Otherwise WP is set to its head and the
  // tests below decide whether it may be taken away. The first compares B28 of the head with CW; a
  // head without a governor has 0 there and passes, unless the verb begins with W.
  if (A(WA)[RMOD] == 0) return Vc::J6;
  if (word_is(WA, "SHOWN")) return Vc::K2;
  WP = A(WA)[RMOD];
  if (!word_begins(CW, "W") && A(WP)[B28] <= CW) return Vc::J5;
  if (pos_in(WP, {0x74, 0x78}) || WB >= EOS) return Vc::J5;
  if (bpq(WA) == 0x38) return (word_is(WA, "KNOWN") && word_begins(CW, "MA")) ? Vc::J5 : Vc::K2;
  if (pos(WB) == 0x50 && (A(WA)[B134] & 0x80)) return Vc::K2;
  if (psv(CW)) return Vc::K2;
  return Vc::J5;
}

Vc J5() {
  // WP must still hold the head that J4 read. Both ends are cleared, or the old head would go on
  // pointing at a word that is now the second object.
  A(WA)[RMOD] = 0;
  if (in_sentence(WP)) A(WP)[MODR] = 0;
  return Vc::J6;
}

Vc J6() {
  attach(OBJ2, WA);
  return Vc::Z;
}

// The pending -ING form or adjective closes its noun phrase, and the
// object analysis starts again.
Vc K2() {
  if (b6(CW) & B6_AINT) return Vc::T2;
  if (A(CW)[OBJ] != 0) return Vc::Z;
  if (PRP.sw) {
    WP = PRP.wd;
    // An -ING form that has a head stays as it is. One with an object of its own is turned into a
    // noun only for a verb with bit 0x04 or 0x08 in B6.
    if (A(WP)[RMOD] != 0 || (A(WP)[OBJ] != 0 && !(b6(CW) & 0x0C))) return Vc::T1;
    borrow(PRP.wd);
    // The slot must be off before the noun-phrase attachment runs: with CW on the same word, its
    // step S2 would find PRP pending and link the word to itself.
    PRP.sw = 0;
    return Vc::K3;
  }
  if (ADJ.sw) {
    borrow(ADJ.wd);
    if (A(CW)[RMOD] != 0) {
      give_back();
      return Vc::T1;
    }
    ADJ.sw = 0;
    return Vc::K3;
  }
  return Vc::T1;
}

Vc K3() {
  // CW is the borrowed word at this point, so the test keeps USING and USED from becoming nouns.
  // After the attachment the word is in NP with NSW on, and the restart at M1 can make it the
  // object, as in START TESTING.
  if (word_begins(CW, "US")) {
    give_back();
    return Vc::T1;
  }
  pass1a_np_attach();
  give_back();
  RETRYSW = 1;
  if (++compl_restarts > COMPL_RESTARTS) {
    dbg_printf("pass1a_verb_compl: restarts spent\n");
    return Vc::Z;
  }
  return Vc::M1;
}

// HAVE with a participle.
Vc H() {
  // In HAVE IT REPAIRED, with IT as the object, the participle is left pending: T1 sees OBJ and
  // goes on to Z without touching PAP.
  if (PAP.sw && is_have(CW) && A(CW)[OBJ] != 0) return Vc::T1;
  return Vc::K2;
}

// Clause complements.
Vc T1() {
  // OBJ is also the place of an object clause, so a verb that has an object cannot take one. K2
  // goes round this gate to T2 for verbs with B6_AINT.
  if (A(CW)[OBJ] != 0 || (pos(CW) == 0x38 && psv(CW))) return Vc::Z;
  return Vc::T2;
}

Vc T2() {
  WB = nx(CW);
  if ((b7(CW) & B7_GOADJ) && A(CW)[OBJ2] != 0) {
    WB = nx(A(CW)[OBJ2]);
    return Vc::T3;
  }
  // With NCO or LINK the full walk of T3 is made. Without them only the word right after the verb
  // is tested, by its POTCLO value in T4.
  return (b7(CW) & (B7_NCO | B7_LINK)) ? Vc::T3 : Vc::T4;
}

Vc T3() {
  WalkLimit limit{"pass1a_verb_compl T3"};
  while (limit.step()) {
    if (WB > EOS) return Vc::Z;
    if (bpq(WB) == 0x33) return Vc::T5;
    if (pos(WB) == 0x30) {
      WB = nx(WB);
      continue;
    }
    if (pos(WB) == 0x50) {
      uint8_t obj = link_right(WB, OBJ);
      // A preposition without an object ends the walk at T6. If its object stands to the right,
      // the walk goes on behind it; an object that is not to the right ends the search.
      if (A(WB)[OBJ] == 0) return Vc::T6;
      if (!obj) return Vc::Z;
      WB = nx(obj);
      continue;
    }
    if (bpq(WB) == 0x5D || word_is(WB, "IF") || word_begins(WB, "WHETH")) return Vc::T5;
    return Vc::T4;
  }
  return Vc::Z;
}

Vc T4() { return in(A(WB)[POTCLO], {3, 6}) ? Vc::T5 : Vc::T6; }

Vc T5() {
  if (!in_sentence(WB)) return Vc::Z;
  // The clause word takes the place a noun would have: predicate for a linking verb, OBJ for
  // others. Bit 0x08 of B34 is set on it either way.
  if (b7(CW) & B7_LINK)
    attach_predicate(WB);
  else
    attach(OBJ, WB);
  A(WB)[B34] |= 0x08;
  return Vc::Z;
}

// DECIDE ON THE COLOUR OF ...: the noun after the preposition becomes the
// object.
Vc T6() {
  // The ending is tested, so INTO and ONTO pass like TO. WB must be the preposition on which T3 or
  // T4 stopped.
  if (!(b6(CW) & 0x0C) || !word_ends(WB, "TO")) return Vc::Z;
  WA = A(WB)[OBJ];
  if (!in_sentence(WA)) return Vc::Z;
  if (A(WA)[AD] != 0) return Vc::T7;
  if (!(A(WA)[B106] & 0x40)) return Vc::Z;
  WA = nx(WA);
  if (!has_cn(WA)) return Vc::Z;
  WalkLimit limit{"pass1a_verb_compl GGV chain"};
  while (in_sentence(A(WA)[GGV]) && limit.step()) WA = A(WA)[GGV];
  return Vc::M8;
}

Vc T7() {
  if (A(WA)[B135] != 0) return Vc::Z;
  WP = A(WA)[AD];
  if (!in_sentence(WP)) return Vc::Z;
  if (singular(WP) && !((A(WA)[B11] & B11_MS) && (A(WA)[MODR] || A(WA)[ANTEC]))) return Vc::Z;
  // The phrase is split. With CW at 2, the preposition at 3, WP at 4 and WA at 5, the preposition
  // first has 5 as its object and 5 has 4 in AD. Afterwards the verb has 5 as its object and the
  // preposition has 4. Each link needs both ends changed.
  A(WA)[AD] = 0;
  A(WP)[GGV] = 0;
  attach(OBJ, WA);
  A(WB)[OBJ] = WP;
  A(WP)[B28] = WB;
  uint8_t left = A(WA)[MODL];
  // The left modifier of WA goes over to WP, the new object of the preposition, and both ends are
  // rewritten.
  if (in_sentence(left)) {
    A(left)[LMOD] = WP;
    A(WP)[MODL] = left;
    A(WA)[MODL] = 0;
  }
  return Vc::Z;
}

// End: BEING or a participle with an object that the use routine lent.
Vc Z() {
  if (BEINGSW) {
    WP = PRP.wd;
    // The lent word becomes a plain participle only if the four bytes from B28 on are all 0, which
    // means that no step above has taken it. PRP is switched off either way.
    if (in_sentence(WP) && Or_bytes(&A(WP)[B28], 4) == 0) A(WP)[B12] = B12_CPART;
    PRP.sw = 0;
    BEINGSW = 0;
  }
  return Vc::RETURN;
}

// The dispatch is written out for the steps step_B1 ... step_B9.
Vc vc_step(Vc l) {
  switch (l) {
#define VC_CASE(x) case Vc::x: return x();
    VC_CASE(START) VC_CASE(X) VC_CASE(M1) VC_CASE(M1B) VC_CASE(M1C) VC_CASE(M1D) VC_CASE(M1E)
    VC_CASE(M2) VC_CASE(M3) VC_CASE(M3B) VC_CASE(M4) VC_CASE(Y) VC_CASE(V1) VC_CASE(M5)
    VC_CASE(M6) VC_CASE(M6B) VC_CASE(V3) VC_CASE(M8) VC_CASE(M9) VC_CASE(M7) VC_CASE(M10)
    VC_CASE(M11) VC_CASE(M11N) VC_CASE(M12) VC_CASE(P0) VC_CASE(P1) VC_CASE(P2) VC_CASE(P4)
    VC_CASE(P3) VC_CASE(P5) VC_CASE(O1) VC_CASE(O2) VC_CASE(O2B) VC_CASE(O3) VC_CASE(K1)
    case Vc::B1: return step_B1();
    case Vc::B2: return step_B2();
    case Vc::B3: return step_B3();
    case Vc::B6: return step_B6();
    case Vc::B7: return step_B7();
    case Vc::B4: return step_B4();
    case Vc::B8: return step_B8();
    case Vc::B9: return step_B9();
    case Vc::B5: return step_B5();
    VC_CASE(I1) VC_CASE(I1B) VC_CASE(I3) VC_CASE(I3B) VC_CASE(I3C)
    VC_CASE(I5) VC_CASE(I6) VC_CASE(I4) VC_CASE(I2) VC_CASE(J1) VC_CASE(J1B) VC_CASE(J2)
    VC_CASE(J3) VC_CASE(J4) VC_CASE(J5) VC_CASE(J6) VC_CASE(K2) VC_CASE(K3) VC_CASE(H)
    VC_CASE(T1) VC_CASE(T2) VC_CASE(T3) VC_CASE(T4) VC_CASE(T5) VC_CASE(T6) VC_CASE(T7)
    VC_CASE(Z)
#undef VC_CASE
    case Vc::RETURN: break;
  }
  // A label without a case in the switch ends up here and finishes the call, without passing Z. A
  // step added to VC_STEPS therefore needs its case as well.
  return Vc::RETURN;
}

const StepProc<Vc> vc_proc{"pass1a_verb_compl", vc_step, [](Vc l) { return l == Vc::RETURN; },
                           Vc::RETURN, label_name, 4000};

}  // namespace vc

// ============================================================================
// The use of a participle or -ING form (pass1a_verb_use)
// ============================================================================

namespace vu {

// The labels of pass1a_verb_use: its endings (N1-N4, C, P1, A, A2, S, Z),
// its entry steps E1-E15, P2 and the labels of its scans; unlabelled steps
// take the label before them with a letter.
#define VU_STEPS(L)                                                                              \
  L(E1) L(E2) L(E3) L(E4) L(E5) L(E6) L(E7) L(E8) L(E9) L(E10) L(E11) L(E12) L(E13) L(E14)       \
  L(E15) L(N1) L(N2) L(N3) L(N4) L(C) L(P1) L(A) L(A2) L(S) L(Z) L(P2) L(P2B) L(P2C) L(Q1)       \
  L(Q1B) L(Q2) L(Q3) L(Q3B) L(Q4) L(Q5) L(Q6) L(Q7) L(Q8) L(Q9) L(Q9B) L(Q9C) L(Q9D) L(Q9E)      \
  L(PA35) L(PA36) L(PA37) L(PA38) L(PA39) L(IN40) L(IN41) L(IN42) L(IN43) L(IN44) L(Q10) L(Q10A) \
  L(Q10B) L(Q10C) L(Q10D) L(Q11) L(Q15) L(Q16) L(Q13) L(Q12) L(Q14) L(Q17) L(Q17A) L(Q18) L(F1)  \
  L(F2A) L(F2) L(R1) L(R2) L(R4) L(R4B) L(R5) L(R5A) L(R6) L(R7) L(R7A) L(R8) L(R8S) L(R9)       \
  L(R9S) L(R10) L(H0) L(H1) L(H2) L(H3) L(M) L(M83) L(M84)
#define VU_EXITS(L) L(RETURN)

STEP_LABELS(Vu, VU_STEPS, VU_EXITS)

bool at_start(uint8_t w) { return pos_in(w, {0x00, 0xE4}); }
// The dictionary lets the set-phrase word CW be a noun.
bool noun_meaning(uint8_t w) { return has_meaning(w, 0x10); }

// A left scan from `from` of at most n words (n 0: to FW), counted in
// SCANCNT: the first word that `stop` answers for, else 0.
template <typename F>
uint8_t scan_left(uint8_t from, uint32_t n, F stop) {
  // The word at from is not tested itself. With n at 3 the three words to its left are tried, and
  // the fourth raises SCANCNT above n and gives 0. SCANCNT is a global, so a scan started inside
  // stop would spoil the count.
  uint8_t p = from;
  SCANCNT = 0;
  WalkLimit limit{"pass1a_verb_use left scan"};
  while (limit.step()) {
    p = pv(p);
    ++SCANCNT;
    if (!in_sentence(p) || (n && SCANCNT > n)) return 0;
    if (stop(p)) return p;
  }
  return 0;
}

// Endings.
Vu N1() {
  A(CW)[B12] |= B12_CN;
  A(CW)[B132] |= B132_VNHM;
  // Here bits are added to B4 and B11 and what the dictionary gave is kept, whereas N2 replaces
  // both bytes, with the values that NP4 of the noun-phrase attachment also gives an -ING form.
  A(CW)[B4] |= 0x01;
  A(CW)[B11] |= 0x0A;
  return Vu::RETURN;
}
Vu N2() {
  A(CW)[B12] |= B12_CN;
  A(CW)[B132] |= B132_VNHM;
  A(CW)[B4] = 0x21;
  A(CW)[B11] = 0x0A;
  return Vu::RETURN;
}
Vu N3() {
  A(CW)[B12] = B12_CN;
  return Vu::N4;
}
Vu N4() {
  A(CW)[B132] |= B132_VNHM;
  return Vu::RETURN;
}
Vu C() {
  pass1a_verb_compl();
  // The complements can change B12 of CW, so the finite bit is read after the call. A finite verb
  // goes into PVB and needs no head; the others still have to find theirs.
  if (A(CW)[B12] & B12_CVB) {
    PVBSW = 1;
    PVBWD = CW;
    return Vu::RETURN;
  }
  return Vu::P1;
}
Vu P1() {
  if (ADV.sw) {
    set_link(ADV.wd, ADVVERB, CW);
    ADV.sw = 0;
  }
  return Vu::P2;
}
Vu A_adj() {
  set_link(CW, LMOD, WA);
  A(WA)[B34] |= B34_MODADJ;
  return Vu::A2;
}
Vu A2() {
  A(CW)[B12] = B12_CADJ;
  // The default of 3 fills an empty B4 only, so a value from before stays.
  if (A(CW)[B4] == 0) A(CW)[B4] = 3;
  if (bpq(CW) == 0x38) A(CW)[B3] |= B3_PSV;
  return Vu::RETURN;
}
Vu S() {
  // The form stays in PRP even if a head is found later: the noun-phrase attachment reads RMOD to
  // tell the two cases apart.
  PRP = Slot{1, CW};
  return Vu::R1;
}
Vu Z() { return Vu::RETURN; }

// Entry.
Vu E1() {
  SLSSW = 0;
  if (A(CW)[B12] & B12_CVB) return Vu::C;
  return Vu::E2;
}
Vu E2() {
  if (A(CW)[LMOD] != 0) {
    WA = A(CW)[LMOD];
    return Vu::F2;
  }
  return Vu::E3;
}
Vu E3() {
  if (A(CW)[OBJ] != 0) {
    // An object from an earlier step makes the complements unnecessary; the pending noun is closed
    // so that it is not used again.
    NSW = 0;
    return Vu::P1;
  }
  return Vu::E4;
}
// A form that sits in the adjective slot itself only needs its head. This must come before E11,
// where E14 would lend the same word to the noun-phrase attachment.
Vu E4() { return ADJ.sw && ADJ.wd == CW ? Vu::R1 : Vu::E5; }
Vu E5() {
  // For a past participle E6 is left at once, so its WB in E9 and Q1 is the left neighbour set
  // here.
  WA = nx(CW);
  WB = pv(CW);
  if (!quest(WA) && pos(WA) == 0x6C) return Vu::P1;
  return Vu::E6;
}
// An -ING form by its neighbours.
Vu E6() {
  if (bpq(CW) != 0x4C) return Vu::E7;
  if (A(CW)[MODR] != 0 && pos(nx(CW)) == 0x60) return Vu::N1;
  WB = pv(CW);
  WA = nx(CW);
  uint8_t b106 = A(CW)[B106], set = A(CW)[B135];
  if (A(WB)[B51] == B51_SSU) {
    if (WA >= EOS) return Vu::N1;
  } else if (pos_in(WB, {0x10, 0x20, 0x64})) {
    if ((WA >= EOS || (pos(WA) == 0xD0 && A(CW)[B141] == 0)) && (b106 & 0x02)) return Vu::N1;
    if (A(WB)[B135] == set && (set == A(CW)[B0] || ((b106 & 0x10) && A(WA)[B135] != set)))
      return Vu::N1;
  }
  if (quest(WA)) return (b106 & 0x02) ? Vu::N1 : Vu::P2;
  if (pos(WA) == 0x30) return Vu::C;
  return Vu::E7;
}
Vu E7() {
  if (PON.sw) {
    WA = PON.wd;
    return Vu::Q3;
  }
  return Vu::E8;
}
Vu E8() { return NSW ? Vu::Q1 : Vu::E9; }
Vu E9() {
  WA = nx(CW);
  if (pos(CW) != 0x4C) return Vu::E10;
  if (is_noun(WB)) {
    if ((A(CW)[B106] & 0x02) && (pos(WA) == 0x08 || bpq_in(WA, {0x04, 0x7C}))) return Vu::N1;
    WP = pv(WB);
    if ((pos_in(WA, {0xCC, 0xC0, 0xE4}) || bpq(WA) == 0xE1) && !plural(WB) &&
        !pos_in(WP, {0x3C, 0x28, 0x20}) && (A(CW)[B6] & 0x0C))
      return Vu::N1;
  }
  // As in OPENING OF THE VALVE, a following OF makes the form a noun, unless bit 0x04 of B10 says
  // otherwise.
  if (word_is(WA, "OF")) return (A(CW)[B10] & 0x04) ? Vu::P1 : Vu::N1;
  if (pos(WB) == 0x60) WB = pv(WB);
  if (pos(WB) == 0x34 && (word_begins(WB, "E.G") || word_begins(WB, "FOR.EX"))) return Vu::N1;
  return Vu::E10;
}
Vu E10() { return (A(CW)[B7] & 0x60) ? Vu::C : Vu::E11; }
Vu E11() {
  if (PRP.sw) {
    CWSAVE = CW;
    CW = PRP.wd;
    // As in K2, the slot goes off before the loan, or S2 of the attachment would link the word to
    // itself.
    PRP.sw = 0;
    return Vu::E13;
  }
  if (ADJ.sw) return Vu::E14;
  if (PAP.sw) return Vu::E15;
  return Vu::E12;
}
Vu E12() { return Vu::C; }

// CW is a borrowed slot word; CWSAVE the form. Both ways give CW back.
Vu E13() {
  // A free slot word becomes the pending noun, and Q1 then treats it as the noun right of CW. A
  // word with an object, or BEING, is not made a noun; BEINGSW hands it to the complements, where
  // X can switch its slot on again. If it already has a head, it is simply left there.
  if (A(CW)[RMOD] == 0 && A(CW)[OBJ] == 0 && !word_is(CW, "BEING")) {
    pass1a_np_attach();
    CW = CWSAVE;
    return Vu::Q1;
  }
  if (A(CW)[RMOD] == 0) BEINGSW = 1;
  CW = CWSAVE;
  return Vu::C;
}
Vu E14() {
  WP = ADJ.wd;
  if (A(WP)[RMOD] != 0) return Vu::C;
  if (bpq(CW) == 0x4C) {
    WP = nx(WP);
    // A pending adjective not followed by a comma or conjunction makes the -ING form a noun. If
    // one follows, the word behind it must be an adjective with the same B140 as CW for the form
    // to remain a verb.
    if (!pos_in(WP, {0x64, 0x60})) return Vu::N1;
    WP = nx(WP);
    return (A(WP)[B140] == A(CW)[B140] && (A(WP)[B12] & B12_CADJ)) ? Vu::C : Vu::N1;
  }
  if (bpq(ADJ.wd) == 0x24 && !(A(nx(ADJ.wd))[B40] & 0x80)) return Vu::C;
  CWSAVE = CW;
  CW = ADJ.wd;
  ADJ.sw = 0;
  return Vu::E13;
}
Vu E15() {
  WP = PAP.wd;
  if (A(WP)[RMOD] != 0 || bpq(CW) != 0x4C) return Vu::C;
  WB = nx(WP);
  if (pos(WB) != 0x64) return Vu::N1;
  WB = nx(WB);
  if (!(A(WB)[B12] & B12_CADJ)) return Vu::N1;
  // The participle is one of a coordinated pair, so it becomes the object of the -ING form. Its
  // slot is left on.
  set_link(CW, OBJ, PAP.wd);
  return Vu::P1;
}

// After the complements.
Vu P2() {
  if (has_cn(CW)) return Vu::N4;
  A(CW)[B12] |= B12_CPART;
  if (pos(CW) == 0x38) {
    // A past participle displaces a pending -ING form: PRP goes off, and later words find only
    // PAP.
    PAP = Slot{1, CW};
    PRP.sw = 0;
    return Vu::R1;
  }
  return Vu::P2B;
}
Vu P2B() {
  WA = pv(CW);
  // Leaving here fills no slot and looks for no head; the form keeps just its participle bit.
  if ((A(CW)[B134] & 0x02) && pos_in(WA, {0x10, 0xA0, 0x4C, 0x60}) && !VRB.sw) return Vu::Z;
  return Vu::P2C;
}
// A form at the start of the sentence with its object or a following
// adjective or noun stays open; otherwise it is a noun.
Vu P2C() {
  if (!at_start(WA)) return Vu::S;
  WB = CW;
  WalkLimit limit{"pass1a_verb_use P2"};
  while (limit.step()) {
    // The loop goes along a coordinated row. In OPENING AND CLOSING THE VALVE, with CW on OPENING,
    // it passes AND and finds the object of CLOSING, so OPENING stays open too. A row without
    // object, noun or adjective is a noun, unless an enumeration begins further right.
    if (A(WB)[OBJ] != 0) return Vu::S;
    WB = nx(WB);
    if (A(WB)[B12] & 0xC0) return Vu::S;
    if (!pos_in(WB, {0x60, 0x64}) || WB > EOS) break;
    WB = nx(WB);
  }
  if (ENUMSW && ENUMWD > WB) return Vu::S;
  return Vu::N3;
}

// The pending noun.
Vu Q1() {
  if (BEPASW) return Vu::P2;
  WA = NP;
  if (pos(WA) == 0x70) return Vu::P2;
  if (pos_in(WA, {0x78, 0x24}) && !word_begins(WA, "ONE") && pos_in(WB, {0x3C, 0x28}))
    return Vu::P2;
  return Vu::Q1B;
}
Vu Q1B() {
  WP = pv(CW);
  uint8_t after = nx(WA);
  if (bpq(CW) == 0x4C && pos(WP) == 0x50 && at_start(pv(WP)) &&
      (pos(after) == 0x08 || (bpq(after) == 0x04 && !(A(after)[B2] & 0x04)))) {
    // With a preposition at the start, the form and then a noun followed by POS 0x08 or a fitting
    // BPQ 0x04, the noun is not the object of the form. NSW goes off so that the complements
    // cannot take it.
    NSW = 0;
    return Vu::S;
  }
  return Vu::Q2;
}
Vu Q2() {
  if ((A(WA)[B12] & B12_CSF) && !word_begins(WA, "ONE")) return Vu::C;
  return Vu::Q3;
}
Vu Q3() {
  if (A(CW)[B12] & B12_CPART) return bpq(CW) == 0x4C ? Vu::C : Vu::Z;
  return Vu::Q3B;
}
Vu Q3B() {
  if (A(WA)[MODL] != 0) return Vu::Q4;
  if (cat(WA, cat::MONTH) || bpq(WA) == 0xA2) return Vu::C;
  if (quest(WA)) return Vu::Q5;
  return Vu::Q6;
}
Vu Q4() {
  WB = A(WA)[MODL];
  if (quest(WB)) return Vu::Q5;
  // A modifier of POS 0x28 or 0x3C stands between the form and the noun, so the form cannot be the
  // adjective of that noun and must be its verb. A number has the same effect, except after one of
  // these words or with REMAINING.
  if (pos_in(WB, {0x28, 0x3C})) return Vu::C;
  if (pos(WB) == POS_NUM && !pos_in(pv(CW), {0x3C, 0x28}) && !word_is(CW, "REMAINING"))
    return Vu::C;
  WB = pv(WB);
  WalkLimit limit{"pass1a_verb_use Q4"};
  while (WB > CW && has_cn(WB) && limit.step()) {
    if (!bpq_in(WB, {0x11, 0x13})) return Vu::Q6;
    if (A(WB)[AD] == 0) break;
    WB = A(WB)[AD];
  }
  return Vu::Q7;
}
Vu Q5() {
  QSW = 1;
  QWD = WA;
  NSW = 0;
  return Vu::P1;
}
Vu Q6() {
  if (A(CW)[B135] != 0) {
    SLSSW = 1;
    // With B0 at 4 and B135 at 6, the noun to be judged becomes word 6; with B135 at 4 or less WA
    // stays. SLSSW is set in both cases and is read in Q9D.
    if (A(CW)[B135] > A(CW)[B0]) WA = A(CW)[B135];
  }
  return Vu::Q7;
}

// The subject scan.
Vu Q7() {
  if ((A(CW)[B6] & 0x01) || quest(CW)) return Vu::F1;
  WP = CW;
  return Vu::Q8;
}
Vu Q8() {
  WP = pv(WP);
  return Vu::Q9;
}
Vu Q9() {
  WalkLimit limit{"pass1a_verb_use Q9"};
  while (pos_in(WP, {0x30, 0x34}) &&
         (!(A(WP)[B131] & B131_ADVADJ) || (A(WP)[B131] & B131_ADVVB)) && limit.step()) {
    WP = pv(WP);
    // A noun left of the adverbs settles it at once: an -ING form is a verb, and a past participle
    // goes to the adjective decision.
    if (is_noun(WP)) return bpq(CW) == 0x4C ? Vu::C : Vu::F2;
  }
  return Vu::Q9B;
}
// The first comma is remembered and passed, a second one forgets it.
Vu Q9B() {
  if (pos(WP) == 0x60) {
    if (COMMASW) {
      COMMASW = 0;
    } else {
      // In X , HOWEVER , CLOSING the right comma is saved, the adverb passed, and the left comma
      // switches COMMASW off, so the left context is X. With a single comma Q9C puts WP back on
      // it, and the later steps see the comma as the left neighbour.
      WPSAVE = WP;
      COMMASW = 1;
    }
    return Vu::Q8;
  }
  return Vu::Q9C;
}
Vu Q9C() {
  if (COMMASW) {
    COMMASW = 0;
    WP = WPSAVE;
  }
  return Vu::Q9D;
}
Vu Q9D() { return (SLSSW && is_noun(nx(CW))) ? Vu::F1 : Vu::Q9E; }
Vu Q9E() { return pos(CW) == 0x38 ? Vu::PA35 : Vu::IN40; }

// A past participle.
Vu PA35() {
  if (!is_have(WP)) return Vu::PA36;
  if (((A(WP)[B12] & B12_CVB) && A(0)[B49] != 0) || A(CW)[B135] != 0 || quest(WP)) return Vu::A;
  WB = pv(WP);
  switch (pos(WP)) {
    case 0x8C: return (A(WB)[B7] & B7_LINK) ? Vu::A : Vu::C;
    case 0x58:
      if (pos(WB) != 0xA8) return Vu::C;
      WB = pv(WB);
      if (A(WB)[B6] & B6_GI) return Vu::C;
      return (A(CW)[B134] & 0x04) ? Vu::C : Vu::A;
    default: return Vu::C;
  }
}
Vu PA36() {
  uint8_t b7 = A(CW)[B7];
  // The participle has no use for a second noun, and the noun is no time, number or measure word,
  // so it can only modify the noun: F1 sends a past participle on to A.
  if (!(b7 & 0x84) && (!(b7 & 0x40) || bpq(nx(CW)) != 0xCA) && !(A(WA)[B132] & B132_TP) &&
      pos(WA) != POS_NUM && !cat(WA, cat::MU) && !cat(WA, cat::MONTH) &&
      !cat(WA, cat::LNGUNT) && !cat(WA, cat::MSBL) && !cat(WA, cat::MSBP))
    return Vu::F1;
  return Vu::PA37;
}
Vu PA37() {
  if (pos_in(WP, {0x40, 0x44, 0x84, 0x88, 0x60, 0xD0})) return Vu::C;
  WB = pv(WP);
  return Vu::PA38;
}
Vu PA38() {
  if (!is_noun(WP)) return Vu::PA39;
  if (pos(WA) == POS_NUM) return Vu::C;
  if (bpq(WP) == 0x13) return is_noun(WB) ? Vu::C : Vu::F1;
  if (!singular(WP)) return Vu::C;
  // One modifier directly before the noun is passed, so that the word tested next is the one that
  // opens the noun phrase.
  if (pos_in(WB, {0x4C, 0x38, 0x10})) WB = pv(WB);
  if (!pos_in(WB, {0x3C, 0x28, 0x20})) return Vu::F1;
  if ((A(CW)[B7] & 0xC0) || plural(WA) || (A(WA)[B11] & B11_MS) || bpq(WA) == 0x11) return Vu::C;
  return Vu::F1;
}
Vu PA39() { return (pos(WP) == POS_NUM && !plural(WA)) ? Vu::C : Vu::F1; }

// An -ING form.
Vu IN40() { return A(CW)[B135] > A(CW)[B0] ? Vu::F2 : Vu::IN41; }
Vu IN41() {
  if (pos(WP) != 0x60) return Vu::IN42;
  WB = pv(WP);
  if (pos(WB) == 0x04) return Vu::C;
  if (A(WB)[B140] != A(CW)[B140] && A(CW)[B142] == 0 && A(WP)[B142] == 0) return Vu::Q12;
  if (pos_in(WB, {0x20, 0x38})) return Vu::Q14;
  if (pos_in(nx(WA), {0x64, 0x60, 0xD4})) return Vu::Q14;
  // The scan has no word limit and runs to the start of the sentence. A word of BPQ 0x04 or POS
  // 0x08 before the comma makes the form a verb with its object.
  if (scan_left(WP, 0, [](uint8_t p) { return bpq(p) == 0x04 || pos(p) == 0x08; })) return Vu::C;
  return Vu::Q14;
}
Vu IN42() {
  if (pos(WP) != 0x64) return Vu::IN43;
  WB = pv(WP);
  if (!(pos(WB) == 0x4C && A(WB)[B140] == A(CW)[B140])) return Vu::Q14;
  // The form takes the left context of its partner. In IS OPENING AND CLOSING VALVES, WP moves
  // from AND over OPENING to IS, and Q9 starts again from there, so both forms are judged alike.
  // Behind a comma one more -ING form is passed in the same way; if there is none, WP returns to
  // the comma.
  WP = pv(WB);
  if (pos(WP) != 0x60) return Vu::Q9;
  WP = pv(WP);
  if (pos(WP) != 0x4C) {
    WP = nx(WP);
    return Vu::Q9;
  }
  WP = pv(WP);
  return pos(WP) == 0x50 ? Vu::Q10 : Vu::Q9;
}
Vu IN43() {
  if (pos_in(WP, {0x40, 0x44, 0x88}))
    return ((A(WP)[B12] & B12_CVB) && A(0)[B49] != 0) ? Vu::Q14 : Vu::C;
  return Vu::IN44;
}
Vu IN44() { return is_noun(WP) ? Vu::Q11 : Vu::Q10; }
Vu Q10() { return pos(WP) == 0x50 ? Vu::Q10A : Vu::Q13; }
Vu Q10A() {
  if (word_is(WP, "BY")) return Vu::Q16;
  if (word_is(WP, "OF")) return Vu::Q10B;
  if (cat(WP, cat::PRPTM)) return Vu::Q16;
  if (!word_is(WP, "FOR")) return Vu::Q15;
  WP = pv(WP);
  return word_is(WP, "USED") ? Vu::Q16 : Vu::Q10C;
}
Vu Q10B() {
  WP = pv(WP);
  return Vu::Q10C;
}
Vu Q10C() {
  if (pos_in(WP, {0x10, 0x20})) return Vu::Q10D;
  if (pos(WP) != 0x38) return Vu::Q15;
  WP = pv(WP);
  if (is_noun(WP)) return Vu::Q10D;
  if (pos_in(WP, {0x40, 0x44, 0x88, 0x8C})) return Vu::Q15;
  uint8_t last = WP;
  uint8_t found = scan_left(WP, 0, [&last](uint8_t p) {
    last = p;
    return is_noun(p);
  });
  if (found) {
    WP = found;
    return Vu::Q10D;
  }
  // The scan found no noun. Since it stores each word it tests, last is the leftmost word reached,
  // which Q13 then judges.
  WP = in_sentence(last) ? last : FW;
  return Vu::Q13;
}
Vu Q10D() {
  if (A(WP)[B6] & B6_REFL) return Vu::C;
  if (!is_noun(WP)) return Vu::Q15;
  // Nouns joined by prepositions are climbed. In THE COST OF THE METHOD OF CLOSING VALVES the scan
  // from METHOD finds OF two words to the left, and Q10B goes on with COST. WP moves left each
  // time, so the round ends.
  uint8_t prep = scan_left(WP, 3, [](uint8_t p) { return pos(p) == 0x50; });
  if (prep) {
    WP = prep;
    return Vu::Q10B;
  }
  return Vu::Q15;
}
Vu Q11() {
  if (A(WP)[B3] & B3_PA) return Vu::F1;
  if (!singular(WP)) return Vu::C;
  return Vu::Q15;
}
Vu Q15() {
  if (A(CW)[B134] & 0x01) return Vu::Q16;
  WB = nx(CW);
  if (bpq_in(WB, {0x20, 0x38, 0x11, 0x13}) || pos_in(WA, {POS_NUM, 0x20}) || pos(WB) == POS_NUM)
    return Vu::C;
  return Vu::F1;
}
// The object the form requires against the noun WA.
Vu Q16() {
  uint8_t req = A(CW)[B133], cls = A(WA)[B11];
  if (A(CW)[B91] == 0xFF) return Vu::F1;
  if (!(req & 0x58)) return Vu::C;
  // With ANOB alone, a noun with a bit of 0xE0 makes the form a verb, and one without makes it go
  // to F1. If 0x18 is set too, the noun must also pass the next test, where CONOB comes before
  // ABSOB and is the only one tried if both are set.
  if (req & B133_ANOB) {
    if (!(cls & 0xE0)) return Vu::F1;
    if (!(req & 0x18)) return Vu::C;
  }
  if (req & B133_CONOB) return (cls & B11_CON) ? Vu::C : Vu::F1;
  return (cls & B11_ABS) ? Vu::C : Vu::F1;
}
Vu Q13() {
  if (A(WP)[B6] & B6_REFL) {
    WB = pv(WP);
    if (pos_in(WB, {0x3C, 0x28, 0x20, POS_NUM, 0x2C})) return Vu::F1;
    if (!at_start(WB)) return Vu::C;
    if (pos(WP) == 0x04) return Vu::C;
    return Vu::F1;
  }
  if (pos_in(WP, {0x00, 0xE4, 0x1F})) return Vu::Q12;
  return Vu::Q14;
}
// A right scan from WA for what follows the noun.
Vu Q12() {
  WB = WA;
  WalkLimit limit{"pass1a_verb_use Q12"};
  for (uint8_t p = nx(WB); p <= EOS && limit.step(); p = nx(p)) {
    if (A(p)[B12] & 0x30) return Vu::Q14;
    if (pos(p) == 0x60) {
      WB = nx(p);
      if (bpq(WB) == 0x04) return Vu::C;
      // WB stands right of the comma, so two back is the word before it: with the comma at 6, WB
      // is 7 and becomes 5.
      WB = static_cast<uint8_t>(Setwp(WB, -2));
      return (A(WB)[B131] & B131_ADVVB) ? Vu::C : Vu::Q14;
    }
    if (pos(p) == 0x64) {
      WB = nx(p);
      if (bpq(WB) != 0x4C) return Vu::Q14;
      // The loop then goes on right of the coordinated -ING form, so its own noun and what follows
      // are looked at in turn.
      p = WB;  // a new scan from it
    }
  }
  return Vu::Q14;
}
Vu Q14() {
  if ((A(CW)[B134] & 0x01) || pos(WA) == POS_NUM) return Vu::Q17;
  return Vu::Q18;
}
Vu Q17() {
  if (pos_in(WP, {0x3C, 0x28, 0x2C})) return Vu::F1;
  switch (pos(WP)) {
    case 0x20:
      WB = pv(WP);
      if (bpq_in(WP, {0x21, 0x22}) || word_ends(WP, "R")) {
        if (bpq(WB) == 0x3D) {
          WP = pv(WB);
          return pos(WP) == 0x60 ? Vu::C : Vu::F1;
        }
      }
      if (!(A(WB)[B7] & B7_LINK)) return Vu::F1;
      if (A(WB)[B2] & 0x20) return Vu::C;
      if (!plural(WA)) return Vu::C;
      return Vu::F1;
    case POS_NUM:
      if (bpq(WP) == 0x1F) return Vu::C;
      if (word_begins(WP, "19") && A(WP).B250 == 4) return Vu::C;
      WP = pv(WP);
      // The word before the number decides: after FIG 3 the form is a verb, as in FIG 3 SHOWING
      // VALVES.
      return word_begins(WP, "FIG") ? Vu::C : Vu::F1;
    case 0x38: case 0x4C: return Vu::Q17A;
    case 0x64:
      if (A(WP)[B51] == B51_SSU) return Vu::C;
      WP = pv(WP);
      return pos_in(WP, {0x4C, 0x20, 0x38}) ? Vu::Q17A : Vu::C;
    default: return Vu::C;
  }
}
Vu Q17A() {
  // WP moves left in each round between Q17 and Q17A, so the two end at a deciding word or at the
  // start of the sentence.
  WP = pv(WP);
  if (pos(WP) == 0x50) return Vu::F1;
  if (is_noun(WP)) return Vu::Q11;
  if (!in_sentence(WP)) return Vu::C;
  return Vu::Q17;
}
Vu Q18() {
  if (pos(WP) == 0x5C) {
    WP = pv(WP);
    if (A(WP)[B51] != B51_SSU) return Vu::C;
    WB = nx(WA);
    if (bpq(WB) == 0x04) return ((A(WB)[B2] & 0x20) || plural(WA)) ? Vu::F1 : Vu::C;
    if (pos(WB) == 0x60) {
      WalkLimit limit{"pass1a_verb_use Q18"};
      while (limit.step()) {
        WB = nx(WB);
        if (WB > EOS) break;
        if (bpq(WB) == 0x04) return Vu::C;
        if (pos(WB) != 0x30) break;
      }
    }
    return Vu::F1;
  }
  if (pos(WP) == 0x38) {
    WP = pv(WP);
    return (pos_in(WP, {0x40, 0x44, 0x88}) && pos(nx(CW)) == 0x20) ? Vu::C : Vu::F1;
  }
  return Vu::F1;
}

// The semantic decision: adjective of WA, or a noun.
Vu F1() {
  if (pos(CW) != 0x4C) return Vu::A;
  // The lowest bit set is the one that counts. Bit 0x01 wants a noun with HU, 0x02 one with a bit
  // of 0xE0, and 0x04 one with neither bit of 0xC0. With m at 3 and a noun without HU the result
  // is F2A, though bit 0x02 might fit.
  uint8_t m = A(CW)[B133] & 0x07, cls = A(WA)[B11];
  if (m == 0) return Vu::F2;
  if (m & 0x01) return !(cls & B11_HU) ? Vu::F2A : Vu::F2;
  if (m & 0x02) return !(cls & 0xE0) ? Vu::F2A : Vu::F2;
  return (cls & 0xC0) ? Vu::F2A : Vu::F2;
}
Vu F2A() {
  // F2A leans to noun and F2 to adjective, but only for a form outside a set phrase or with SETTR.
  // For the rest both ask the dictionary, and the answer is the same.
  if (A(CW)[B135] == 0 || (A(CW)[B53] & B53_SETTR)) return Vu::N2;
  return noun_meaning(CW) ? Vu::N2 : Vu::A;
}
Vu F2() {
  if (A(CW)[B135] == 0 || (A(CW)[B53] & B53_SETTR)) return Vu::A;
  return noun_meaning(CW) ? Vu::N2 : Vu::A;
}

// The open participle: its head on the left.
Vu R1() {
  WB = A(CW)[B142] != 0 ? A(CW)[B142] : pv(CW);
  return Vu::R2;
}
Vu R2() {
  // Word 0, left of the first word, is let through and falls to the branches by its POS; other
  // places outside the sentence end the search.
  if (!in_sentence(WB) && WB != 0) return Vu::Z;
  if (bpq(WB) == 0x33 || pos(WB) == 0x5C) {
    WA = nx(CW);
    if (pos(WA) == 0x64 || !pos_in(WA, {0x60, 0xCC})) return Vu::Z;
    if (LISTSW) {
      if (A(WB)[POTCLO] != 0x10) return Vu::Z;
      WP = pv(WB);
      if (pos(WP) != 0x60) return Vu::Z;
      WP = pv(WP);
      if (pos_in(WP, {0x20, 0x38, 0x4C})) {
        A(WA)[B40] = 0;
        A(WP)[B47] = CW;
        A(CW)[B48] = WP;
        set_link(WP, LMOD, LISTWD);
        // This link is written without set_link, so the back link of LISTWD stays on WP, the
        // leftmost word of the row, as set on the line before.
        A(CW)[LMOD] = LISTWD;
        return Vu::Z;
      }
    }
    if (pos(CW) == 0x20 && (A(CW)[B134] & 0x40)) ADJ.sw = 0;
    return Vu::Z;
  }
  if (bpq(WB) == 0x69) {
    WB = pv(WB);
    return pos(WB) == 0x60 ? Vu::H1 : Vu::Z;
  }
  switch (pos(WB)) {
    case 0xC0:
      if (bpq(CW) != 0x4C) return Vu::H1;
      PRP.sw = 0;
      return Vu::Z;
    case 0xD0:
      WP = nx(CW);
      if (pos(WP) != 0xD4) return Vu::R4;
      // The form alone in parentheses.
      WA = pv(WB);
      if (A(WA)[LMOD] != 0) {
        // The form in parentheses shares the head of the word before them. The back link of the
        // head is left as it is.
        WA = A(WA)[LMOD];
        A(CW)[LMOD] = WA;
        return Vu::A2;
      }
      if (bpq(CW) != 0x4C) return Vu::H0;
      if (pos_in(WA, {0x10, 0x4C, POS_NUM}) && in_sentence(WA)) {
        A(WA)[APP] = CW;
        A(CW)[APGV] = WA;
        A(CW)[B34] |= B34_APPOSITION;
        return Vu::N3;
      }
      if (at_start(WA)) return Vu::N3;
      return Vu::Z;
    case 0x60:
      WP = pv(WB);
      if (pos(WP) == POS_NUM && pos(pv(WP)) == 0x60 &&
          bpq_in(static_cast<uint8_t>(Setwp(WP, -2)), {0x11, 0x13})) {
        WP = static_cast<uint8_t>(Setwp(WP, -2));
        uint8_t noun = scan_left(WP, 3, [](uint8_t p) { return bpq(p) == 0x10; });
        if (!noun) return Vu::Z;
        WA = noun;
        return Vu::M;
      }
      WP = nx(CW);
      return Vu::R4;
    case 0x30:
      WB = pv(WB);
      return Vu::R2;
    case 0x50: return Vu::Z;
    case 0xC4:
      if (pos(CW) != 0x20) return Vu::Z;
      WP = nx(CW);
      if (A(WP)[B40] & 0x80) {
        WP = nx(WP);
        if (A(WP)[LMOD] != 0) return Vu::Z;
      }
      WA = pv(WB);
      return pos_in(WA, {0x10, 0x4C}) ? Vu::M : Vu::Z;
    case 0x10: case 0x4C:
      // Between a preposition and the form stands a noun, perhaps with one modifier. If the
      // preposition is OF, WA stays on it, and H2 starts to its left, so the head is the noun that
      // governs the phrase.
      if (plural(WB)) return Vu::Z;
      WA = pv(WB);
      if (pos(WA) != 0x50) {
        if (!pos_in(WA, {0x10, 0x20, 0x4C})) return Vu::Z;
        WA = pv(WA);
      }
      return word_is(WA, "OF") ? Vu::H2 : Vu::Z;
    default:
      if (pos(CW) != 0x38) return Vu::Z;
      if (pos(WB) == 0x6C) {
        A(CW)[B3] |= B3_PSV;
        return Vu::Z;
      }
      // The second test moves WB one word left as it is made, so the word of POS 0x8C may be the
      // neighbour or the one before. The head search then goes on left of it, and M84 keeps the
      // perfect mark, since it adds the passive one only to an empty B3.
      if (pos(WB) == 0x8C || pos(WB = pv(WB)) == 0x8C) {
        A(CW)[B3] |= B3_PRFCT;
        WB = pv(WB);
        return Vu::R2;
      }
      return Vu::Z;
  }
}

// The right context of the open participle.
Vu R4() {
  if (pos(WP) == 0x60 || (pos(WP) == 0x64 && pos(CW) == 0x20)) {
    WP = nx(WP);
    if (pos_in(WP, {0x20, 0x38, 0x4C})) return Vu::Z;
    return Vu::R6;
  }
  return Vu::R4B;
}
Vu R4B() {
  if (A(CW)[B51] == B51_SSU) return Vu::H0;
  WP = CW;
  // The count starts at 1 and is tested before the increment, so the walk gives up after a few
  // steps. A B99 link to the right is followed in one step, whatever its length.
  SCANCNT = 1;
  WalkLimit limit{"pass1a_verb_use R4"};
  while (limit.step()) {
    if (uint8_t last = link_right(WP, B99)) {
      WP = last;
    } else {
      WP = nx(WP);
      if (WP > EOS || SCANCNT > 5) return Vu::R5;
      if (pos(WP) == 0x64) return Vu::R7;
      if (pos(WP) == 0x60) {
        WP = nx(WP);
        return Vu::R6;
      }
      if (A(WP)[B51] == B51_SSU) return Vu::R5;
    }
    ++SCANCNT;
  }
  return Vu::R5;
}
Vu R5() { return bpq(CW) == 0x4C ? Vu::R5A : Vu::H0; }
// A coordinated -ING form further right.
Vu R5A() {
  if (WP > EOS || A(WP)[B51] == B51_SSU) return Vu::H0;
  WalkLimit limit{"pass1a_verb_use R5"};
  for (uint8_t p = nx(WP); p <= EOS && limit.step(); p = nx(p)) {
    if (A(p)[B51] == B51_SSU) break;
    if (pos(p) == 0x64) {
      WP = nx(p);
      while (WP <= EOS && pos(WP) == 0x30 && limit.step()) WP = nx(WP);
      // WP has moved right of the conjunction, so entering R5A again looks for the next one and
      // comes to an end.
      return bpq(WP) == 0x4C ? Vu::R8 : Vu::R5A;
    }
  }
  return CONJSW ? Vu::Z : Vu::H0;
}
Vu R6() {
  if (pos(WP) == 0x64) return Vu::R7;
  if (bpq(CW) == 0x4C && bpq(WP) == 0x4C) return Vu::Z;
  return Vu::H0;
}
Vu R7() {
  // CONJSW is read by R5A: once a conjunction has been seen, a search that finds no partner ends
  // without looking for a head.
  CONJSW = 1;
  WP = nx(WP);
  WalkLimit limit{"pass1a_verb_use R7"};
  while (WP <= EOS && pos(WP) == 0x30 && limit.step()) WP = nx(WP);
  if (pos_in(WP, {0x4C, 0x38})) return Vu::R7A;
  if (pos(WP) == 0x20) {
    if (pos(CW) == 0x20) return Vu::R9;
    if (A(WP)[B12] & B12_CADJ) return Vu::R5;
    return Vu::R7A;
  }
  return Vu::R5;
}
Vu R7A() {
  if (bpq(CW) != 0x4C) return Vu::R9;
  if ((A(WP)[B12] & B12_CADJ) && Setwp(WP, -2) == CW) return Vu::Z;
  return Vu::R8;
}
Vu R8() {
  WP = WB;
  return Vu::R8S;
}
// The left scans of R8 and R9 from WP: at most 8 words, ended by a clause
// end, for a word of the given BPQ.
Vu scan_like(uint8_t want) {
  SCANCNT = 0;
  // The partner must lie within 8 words and in the same clause; otherwise the form gets a head of
  // its own at H0.
  for (uint8_t p = pv(WP);; p = pv(p)) {
    ++SCANCNT;
    if (!in_sentence(p) || SCANCNT > 8) return Vu::H0;
    if (A(p)[B51] == B51_SSU) return Vu::H0;
    if (bpq(p) == want) {
      WP = p;
      return Vu::R10;
    }
  }
}
Vu R8S() { return scan_like(0x4C); }
Vu R9() {
  WP = pv(WB);
  if (pos_in(WP, {0x38, 0x20})) return Vu::Z;
  if (WP <= FW) return Vu::H0;
  return Vu::R9S;
}
Vu R9S() { return scan_like(0x38); }
Vu R10() {
  WP = pv(WP);
  // A partner right after a word of POS 0x28 or 0x3C or a number does not count. WP is then on
  // that word, and the scan goes on from there with a new count.
  if (!pos_in(WP, {0x3C, 0x28, POS_NUM})) return Vu::Z;
  return bpq(CW) == 0x4C ? Vu::R8S : Vu::R9S;
}

// The head search.
Vu H0() {
  if (pos(WB) != 0x60) return Vu::H1;
  // WB is moved to the far end of the link, and H1, H3 and M work from that place. Then a word OF
  // or FOR is sought before the next comma or verb, so that the noun left of it becomes the head.
  if (uint8_t first = link_left(WB, B100)) WB = first;
  WA = WB;
  WalkLimit limit{"pass1a_verb_use H0"};
  for (uint8_t p = pv(WA); in_sentence(p) && limit.step(); p = pv(p)) {
    if (pos(p) == 0x60 || A(p)[B51] == B51_SSU) return Vu::H1;
    if (word_is(p, "OF") || word_is(p, "FOR")) {
      WA = p;
      return Vu::H2;
    }
    if (bpq(p) == 0x04 || pos(p) == 0x08) return Vu::H1;
    if (bpq(p) == 0x38 && pos(nx(p)) == 0x50) return Vu::H1;
  }
  return Vu::H1;
}
Vu H1() {
  WA = WB;
  return Vu::H2;
}
Vu H2() {
  WalkLimit limit{"pass1a_verb_use H2"};
  // WA is moved before it is tested, so the word given to H2 is not itself a candidate. That is
  // why callers can pass the comma or the preposition OF.
  do WA = pv(WA);
  while (in_sentence(WA) && (pos_in(WA, {0xD4, 0xD0, 0x60, 0xC8}) || bpq(WA) == 0x7C) &&
         limit.step());
  if (!in_sentence(WA)) return Vu::H3;
  if (pos_in(WA, {0x10, 0x4C})) return Vu::M;
  if (pos(WA) == POS_NUM) {
    // In VALVE 3 OPENED the head is VALVE, not the number. If a comma stands before the number,
    // the number itself is taken.
    WA = pv(WA);
    if (pos(WA) == 0x60) {
      WA = nx(WA);
      return Vu::M;
    }
    if (is_noun(WA)) return Vu::M;
  }
  return Vu::H3;
}
Vu H3() {
  if (pos(WB) != 0x60) return Vu::Z;
  // The text between two commas may be an insertion. If no verb stands within four words, the
  // search starts again from the earlier comma; WB moves left each time, so it ends.
  uint8_t p = scan_left(WB, 4, [](uint8_t w) {
    return bpq(w) == 0x04 || pos(w) == 0x08 || pos(w) == 0x60;
  });
  if (!p || pos(p) != 0x60) return Vu::Z;
  WB = p;
  return Vu::H1;
}

// The attachment: CW is the right modifier of WA.
Vu M() {
  if (pos(CW) == 0x4C && pos(pv(CW)) == 0x60 && cat(CW, cat::PRGEN) && cat(WA, cat::PRGEN)) {
    SCANCNT = 0;
    for (uint8_t p = nx(CW); p <= EOS; p = nx(p)) {
      if (++SCANCNT > 5 || (A(p)[B12] & B12_CVB)) break;
      if (pos(p) == 0x64) {
        WP = nx(p);
        // In an enumeration of such forms, CW becomes a noun without a head unless the word after
        // the conjunction is an -ING form directly paired with CW.
        if (bpq(WP) != 0x4C || Setwp(WP, -2) != CW) return Vu::N3;
        break;
      }
    }
  }
  return Vu::M83;
}
Vu M83() {
  WB = pv(CW);
  if (pos(WB) == 0x60 && (A(CW)[B133] & 0x5B)) {
    // CW has a bit of 0x5B, so the agreement search starts from CW itself and leaves its result in
    // WB; WA still holds the head from H2. AGRSTOP means that the form stays without a head, and
    // if neither switch is on, WA is used.
    pass1a_agr_search();
    if (AGRSTOP) return Vu::Z;
    if (AGRFOUND) {
      set_link(CW, RMOD, WB);
      return Vu::Z;
    }
  }
  return Vu::M84;
}
Vu M84() {
  if (in_sentence(WA)) set_link(CW, RMOD, WA);
  // The passive mark is the default for an empty B3 only; the perfect mark set in R2 would
  // otherwise be mixed with it.
  if (bpq(CW) == 0x38 && A(CW)[B3] == 0) A(CW)[B3] |= B3_PSV;
  return Vu::Z;
}

// The step of label A is A_adj, since a step A() would hide the area
// accessor A(); so the dispatch is written out.
Vu vu_step(Vu l) {
  switch (l) {
#define VU_CASE(x) case Vu::x: return x();
    VU_CASE(E1) VU_CASE(E2) VU_CASE(E3) VU_CASE(E4) VU_CASE(E5) VU_CASE(E6) VU_CASE(E7)
    VU_CASE(E8) VU_CASE(E9) VU_CASE(E10) VU_CASE(E11) VU_CASE(E12) VU_CASE(E13) VU_CASE(E14)
    VU_CASE(E15) VU_CASE(N1) VU_CASE(N2) VU_CASE(N3) VU_CASE(N4) VU_CASE(C) VU_CASE(P1)
    case Vu::A: return A_adj();
    VU_CASE(A2) VU_CASE(S) VU_CASE(Z) VU_CASE(P2) VU_CASE(P2B) VU_CASE(P2C)
    VU_CASE(Q1) VU_CASE(Q1B) VU_CASE(Q2) VU_CASE(Q3) VU_CASE(Q3B) VU_CASE(Q4) VU_CASE(Q5)
    VU_CASE(Q6) VU_CASE(Q7) VU_CASE(Q8) VU_CASE(Q9) VU_CASE(Q9B) VU_CASE(Q9C) VU_CASE(Q9D)
    VU_CASE(Q9E) VU_CASE(PA35) VU_CASE(PA36) VU_CASE(PA37) VU_CASE(PA38) VU_CASE(PA39)
    VU_CASE(IN40) VU_CASE(IN41) VU_CASE(IN42) VU_CASE(IN43) VU_CASE(IN44) VU_CASE(Q10)
    VU_CASE(Q10A) VU_CASE(Q10B) VU_CASE(Q10C) VU_CASE(Q10D) VU_CASE(Q11) VU_CASE(Q15)
    VU_CASE(Q16) VU_CASE(Q13) VU_CASE(Q12) VU_CASE(Q14) VU_CASE(Q17) VU_CASE(Q17A)
    VU_CASE(Q18) VU_CASE(F1) VU_CASE(F2A) VU_CASE(F2) VU_CASE(R1) VU_CASE(R2) VU_CASE(R4)
    VU_CASE(R4B) VU_CASE(R5) VU_CASE(R5A) VU_CASE(R6) VU_CASE(R7) VU_CASE(R7A) VU_CASE(R8)
    VU_CASE(R8S) VU_CASE(R9) VU_CASE(R9S) VU_CASE(R10) VU_CASE(H0) VU_CASE(H1) VU_CASE(H2)
    VU_CASE(H3) VU_CASE(M) VU_CASE(M83) VU_CASE(M84)
#undef VU_CASE
    case Vu::RETURN: break;
  }
  return Vu::RETURN;
}

const StepProc<Vu> vu_proc{"pass1a_verb_use", vu_step, [](Vu l) { return l == Vu::RETURN; },
                           Vu::RETURN, label_name, 4000};

}  // namespace vu

}  // namespace
}  // namespace pass1

using namespace pass1;

void pass1a_verb_compl() {
  ling_poll_cancel();
  // The count belongs to one call, but it is a global of the unit: a call made while another is
  // running would reset the limit of the outer one.
  vc::compl_restarts = 0;
  run_steps(vc::vc_proc, vc::Vc::START);
}

void pass1a_verb_use() {
  ling_poll_cancel();
  // The result is left in the record of CW and in the slots. Step C runs pass1a_verb_compl inside
  // this walk, with its own labels and step budget.
  run_steps(vu::vu_proc, vu::Vu::E1);
}
