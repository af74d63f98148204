// LESASRTN (routine 12) with its decision routine LEXASRTN: AS. The
// decision reads AS by its class: the adverb of comparison (AS MUCH AS,
// TWICE AS BIG AS), the preposition (AS A RULE, SUCH AS), the conjunction
// (causal PUES, temporal MIENTRAS QUE, comparative COMO, concessive TIRED
// AS HE WAS), whose clause type it rewrites, and the comparative particle
// with its fixed phrases (AS FOR, AS YET, AS WELL, MAY AS WELL, AS
// FOLLOWS). The transfer writes the Spanish text, mostly as final texts,
// with WB and WP where the decision left them.
#include "dictionary/sget.h"
#include "globals.h"
#include "steps.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_MENSEN = 0x1504, CAT_ORALEX = 0x2910;
inline constexpr unsigned SMC_OBJECT_A = 0x0401;
inline constexpr uint8_t B143_COMO = 0x02, B143_PARTICLE = 0x04;
// Tests mask with this value before comparing, so bit 0x08 is ignored: both 0xF7 and 0xFF count as
// an end mark.
inline constexpr uint8_t B51_CLAUSE_END = 0xF7;

// The labels of the decision: A adverb, B preposition, C conjunction, D
// particle, E the preposition rule, F the object check, G the link
// clearing, H the other classes.
#define AS_STEPS(X)                                                                                    \
  X(A1) X(A2) X(A3) X(A4)                                                                              \
  X(B)                                                                                                 \
  X(C1) X(C2) X(C3) X(C4) X(C5) X(C6) X(C7) X(C8) X(C8_1) X(C8_2) X(C8_3) X(C8_4) X(C9) X(C9_1) X(C10) \
  X(C11) X(C11_1) X(C11_2) X(C11_3) X(C12)                                                             \
  X(D1) X(D2) X(D3) X(D4) X(D5)                                                                        \
  X(E) X(F) X(G) X(H)
#define AS_EXITS(X) X(DONE)
// Each label has a step function of the same name that returns the next label, so a new step needs
// both its entry in AS_STEPS and its function.
STEP_LABELS(As, AS_STEPS, AS_EXITS)

void set_value(uint8_t v) { A(CW)[LXMNG] = v; }
uint8_t value() { return A(CW)[LXMNG]; }
// Lets a step store its value and name its successor in one return. C12 reads the value back from
// LXMNG, so it must be stored before that step runs.
As with_value(uint8_t v, As next) {
  set_value(v);
  return next;
}

bool text_in(unsigned w, std::initializer_list<std::string_view> texts) {
  for (std::string_view t : texts)
    if (lex_text_is(w, t)) return true;
  return false;
}
uint8_t b3(unsigned w) { return lex_get(w, B3); }
bool has_link(unsigned w) { return lex_get(w, B7) & B7_LINK; }
// A B96 word that is a noun, or whose BPQ is not 0x24.
bool nominal_predicate(unsigned w) {
  uint8_t p = lex_link(w, PRDNADJ);
  return p && ((A(p)[B12] & B12_CN) || A(p)[BPQ] != 0x24);
}
bool noun_like(unsigned w) { return lex_get(w, B12) & 0x82; }

// ---- A: the adverb --------------------------------------------------------

As A1() {
  if (!lex_take(WB, CW, LMOD)) return As::DONE;
  return As::A2;
}

// WB is the word AS modifies. MUCH or MANY without a noun of its own gives 2; with one, the word
// before AS decides. In TWICE AS MANY FILES, MANY links to FILES and TWICE stands at CW - 1, so
// the value is 4; AS MANY FILES alone gives 3.
As A2() {
  if (!text_in(WB, {"MUCH", "MANY"})) return As::A3;
  if (!lex_link(WB, LMOD)) return with_value(2, As::DONE);
  return with_value(text_in(CW - 1u, {"TWICE", "TIMES"}) ? 4 : 3, As::DONE);
}

As A3() {
  uint8_t pos = A(WB)[POS];
  return pos == 0x20 || pos == 0x28 || pos == 0x30 ? As::A4 : As::DONE;
}

As A4() {
  // In TWICE AS BIG AS, the word after BIG is the second AS, so WP goes back to TWICE and the
  // value is 5. Without a second AS, WP stays on the word after the adjective, and TWICE before
  // the first AS is not looked at.
  WP = static_cast<uint8_t>(WB + 1u);
  if (lex_text_is(WP, "AS")) WP = static_cast<uint8_t>(CW - 1u);
  return with_value(text_in(WP, {"TWICE", "TIMES"}) ? 5 : 1, As::DONE);
}

// ---- B: the preposition --------------------------------------------------

// The preposition has no tests of its own: the preposition rule E reads it.
As B() { return As::E; }

// ---- C: the conjunction ---------------------------------------------------

As C1() {
  if (A(CW)[POTCLO] != 7 || !(A(CW)[B143] & B143_COMO)) return As::C2;
  // The index is unsigned: the w > 0 test ends the loop before it can wrap when FW is 0. The other
  // backward scans carry the same guard.
  for (unsigned w = CW - 1u; w >= FW && w > 0; --w) {
    if (!lex_text_is(w, "AS")) continue;
    // Only the nearest AS to the left counts. If it is not the adverb (POS 0x30), the search ends
    // there and does not go on to an earlier one.
    if (A(w)[POS] != 0x30) return As::C2;
    set_value(33);
    if (w == FW) lex_take(WP, CW, SPRED);
    return As::F;
  }
  return As::C2;
}

As C2() { return A(CW)[B143] & B143_PARTICLE ? with_value(33, As::F) : As::C3; }

// Carries MIENTRAS QUE over from an earlier AS. The scan finds the last boundary before AS, then
// the one before that, and looks at the first word of the stretch between them. With FW 1 and a
// single boundary at 5, previous is 0 and first is 1. This works only if that earlier AS already
// has its value in LXMNG.
As C3() {
  unsigned boundary = 0;
  for (unsigned w = CW - 1u; w >= FW && w > 0; --w)
    if (A(w)[B51] == B51_SSU) {
      boundary = w;
      break;
    }
  if (!boundary) return As::C4;
  unsigned previous = FW - 1u;
  for (unsigned w = boundary - 1u; w >= FW && w > 0; --w)
    if (A(w)[B51] == B51_SSU) {
      previous = w;
      break;
    }
  unsigned first = previous + 1u;
  if (lex_text_is(first, "AS") && A(first)[LXMNG] == 35) return with_value(35, As::C12);
  return As::C4;
}

As C4() {
  unsigned next = CW + 1u;
  if (lex_get(next, BPQ) == 0x65 && lex_text_is(next + 1u, "WHEN") && lex_pos(next + 2u) == 0x38 &&
      !lex_link(next + 2u, LMOD))
    return with_value(51, As::DONE);
  return As::C5;
}

// The concessive TIRED AS HE WAS: the adjective becomes the predicate noun
// of the linking verb of AS's clause.
As C5() {
  WP = static_cast<uint8_t>(CW - 1u);
  if (lex_pos(WP) != 0x20) return As::C6;
  // The adjective must close what comes before AS, or AS must open a part while the adjective has
  // no SEMHDN. Otherwise an adjective that merely happens to precede AS would be pulled into its
  // clause.
  bool placed = (A(WP)[B51] & B51_CLAUSE_END) == B51_CLAUSE_END ||
                (A(CW)[B51] == B51_PART_START && !lex_link(WP, SEMHDN));
  if (!placed || !lex_take(WA, CW, SPRED)) return As::C6;
  // With a modal, the linking verb is its infinitive: in TIRED AS HE MAY BE, WA moves from MAY to
  // BE before the link test.
  if (A(WA)[POS] == 0x08) lex_take(WA, WA, INF);
  if (!has_link(WA)) return As::C6;
  AA& adj = A(WP);
  // C12 starts typing at AS, and the adjective stands before it, so the adjective gets type 17
  // here, the same type that value 37 gives the rest of the clause.
  adj[B140] = 17;
  adj[B141] = 0;
  adj[B99] = 0;
  adj[SPRED] = A(CW)[SPRED];
  adj[PSUBJ] = A(CW)[PSUBJ];
  adj[SEMHDN] = A(CW)[PSUBJ];
  adj[LINKGVR] = WA;
  adj[B51] = 0;
  // The modifier link is cut on both sides; clearing only RMOD would leave the other word pointing
  // back at the adjective.
  if (lex_take(WB, WP, RMOD)) {
    adj[RMOD] = 0;
    A(WB)[MODR] = 0;
  }
  // The clause now begins with the adjective, so the end mark moves to the word before it, and AS,
  // now inside the clause, loses its own mark.
  if (lex_in_sentence(WP - 1u)) A(WP - 1u)[B51] |= B51_CLAUSE_END;
  A(CW)[B51] = 0;
  if (uint8_t subject = lex_link(CW, PSUBJ); subject && A(subject)[SEMMOD]) A(subject)[SEMMOD] = WP;
  A(WA)[PRDNADJ] = WP;
  // Only the first B100 mark from the verb on is removed, together with its B142; the scan stops
  // short of EOS.
  for (unsigned w = WA; w < EOS; ++w)
    if (A(w)[B100]) {
      A(w)[B100] = 0;
      A(w)[B142] = 0;
      break;
    }
  return with_value(37, As::C12);
}

As C6() {
  // C5 may have moved WA on to an infinitive before giving up, so the predicate is taken afresh
  // from AS.
  if (!lex_take(WA, CW, SPRED)) return with_value(34, As::C12);
  return As::C7;
}

// Any sign in AS's own clause that it states a reason gives 36 (PUES) without looking at the other
// clause: a conditional, negated or future predicate, COULD, a nominal predicate after BE, or NO
// before the subject or object, as in AS NO FILES EXIST.
As C7() {
  bool doubtful = (A(WA)[B50] & (B50_CONDL | B50_NEG)) || lex_text_is(WA, "COULD") || (b3(WA) & B3_FUT) ||
                  Tst_cat(WA, CAT_MENSEN);
  if (!doubtful && A(WA)[POS] == 0x40) doubtful = nominal_predicate(WA);
  if (!doubtful && A(WA)[POS] == 0x54) doubtful = lex_link(WA, OBJ) != 0;
  if (!doubtful && A(WA)[POS] != 0x54) {
    for (unsigned n : {PSUBJ, OBJ}) {
      uint8_t w = lex_link(WA, n);
      uint8_t det = w ? lex_link(w, MODL) : 0;
      if (det && lex_text_is(det, "NO")) doubtful = true;
    }
  }
  return doubtful ? with_value(36, As::C12) : As::C8;
}

bool predicate_of_step_9() {
  return lex_text_begins(WA, "APPL") || lex_text_begins(WA, "RELAT") || lex_text_is(WA, "USED");
}

// An AS at the start of the sentence skips the phrase test of C9, which needs a noun before AS.
As C8() { return CW == FW || !predicate_of_step_9() ? As::C8_1 : As::C9; }

// A verb that only stands in for another, with neither object nor infinitive, gives the comparison
// COMO: DO IT AS HE DID.
As C8_1() {
  if (!lex_link(WA, OBJ) && !lex_link(WA, INF) &&
      (A(WA)[POS] == 0x54 || text_in(WA, {"DO", "DOES", "DID", "DONE", "DOING"}) || A(WA)[BPQ] == 0x08))
    return with_value(34, As::C12);
  return As::C8_2;
}

As C8_2() {
  WP = static_cast<uint8_t>(CW - 1u);
  if (lex_get(WP, B51) == B51_SSU) return As::C8_3;
  if (lex_pos(WP) == 0x30 && lex_text_is(WP, "EVEN")) return with_value(35, As::C12);
  bool opens = A(CW)[B51] == B51_PART_START || (lex_get(WP, B51) == B51_PART_START && lex_pos(WP) == 0x60);
  return opens ? As::C8_3 : As::C10;
}

// WP is still the word before AS, set in C8_2. If another boundary follows before EOS, AS's clause
// goes on to C8_4 only when a boundary or a separator stands right before AS.
As C8_3() {
  unsigned end = EOS;
  for (unsigned w = CW + 1u; w <= EOS; ++w)
    if (A(w)[B51] == B51_SSU) {
      end = w;
      break;
    }
  if (end != EOS && lex_get(WP, B51) != B51_SSU && lex_pos(WP) != 0x60) return As::C10;
  return As::C8_4;
}

// Value 41 is written COMO just like 34; what differs is the clause type, which C12 sets to 4
// instead of 7.
As C8_4() {
  uint8_t subject = lex_link(WA, PSUBJ);
  bool present_modal = A(WA)[POS] == 0x08 && (b3(WA) & B3_PR);
  if (subject && (A(subject)[B11] & (B11_HU | B11_AMB)) && !present_modal && !lex_link(WA, OBJ) &&
      (A(WA)[B7] & B7_NCO) && !(b3(WA) & B3_PR))
    return with_value(41, As::C12);
  return As::C10;
}

As C9() {
  if (lex_text_is(WA, "USED")) return As::C9_1;
  uint8_t to = lex_link(WA, PCOMP);
  uint8_t subject = lex_link(WA, PSUBJ);
  if (to && lex_text_is(to, "TO") && !lex_link(WA, OBJ) && subject && (A(subject)[B12] & 0x02) &&
      ((A(subject)[B2] & 0x24) || A(subject)[BPQ] == 0x28))
    return As::C9_1;
  return As::C10;
}

// In THE TERM AS USED HERE, WP is TERM, a noun, so the value is 34. With a separator between noun
// and AS, the word before the separator is tried, but only when WA is not passive.
As C9_1() {
  WP = static_cast<uint8_t>(CW - 1u);
  bool noun_before = lex_pos(WP) == 0x10 || noun_like(WP);
  bool after_comma = lex_pos(WP) == 0x60 && !(b3(WA) & B3_PSV) &&
                     (lex_pos(WP - 1u) == 0x10 || (lex_in_sentence(WP - 1u) && noun_like(WP - 1u)));
  return noun_before || after_comma ? with_value(34, As::C12) : As::C10;
}

// The other clause's predicate in WB.
As C10() {
  // The first clause has no boundary before it, so FW serves as one. HE LEFT AS SHE CAME finds
  // LEFT on the left; in AS SHE CAME, HE LEFT the left scan finds nothing, and the word after the
  // next boundary supplies LEFT. With no predicate on either side the value is 34.
  for (unsigned w = CW - 1u; w >= FW && w > 0; --w) {
    if (A(w)[B51] != B51_SSU && w != FW) continue;
    if (lex_take(WB, w, SPRED)) return As::C11;
    break;
  }
  for (unsigned w = CW + 1u; w <= EOS; ++w) {
    if (A(w)[B51] != B51_SSU) continue;
    if (w < EOS && lex_take(WB, w + 1u, SPRED)) return As::C11;
    break;
  }
  return with_value(34, As::C12);
}

// The B3 bits that both predicates share; 0 means they have none in common. WA and WB must both be
// set, which C6 and C10 see to.
uint8_t tense() { return b3(WA) & b3(WB); }

As C11() {
  uint8_t t = tense();
  if (t == 0) return As::C11_1;
  if (!(t & (B3_PR | B3_PA))) return As::C11_2;
  return As::C11_3;
}

// Reached when the predicates share no B3 bit. Going back from AS towards WB, whichever comes
// first decides: POS 0x48 leads to the full tests of C11_3, a separator gives COMO, or PUES after
// a negated imperative.
As C11_1() {
  if (WB > CW) return with_value(36, As::C12);
  for (unsigned w = CW - 1u; w >= FW && w > WB && w > 0; --w) {
    if (A(w)[POS] == 0x48) return As::C11_3;
    if (A(w)[POS] != 0x60) continue;
    bool negated_imperative = (A(WB)[B50] & B50_IMPRT) && (A(WB)[B50] & B50_NEG);
    return with_value(negated_imperative ? 36 : 34, As::C12);
  }
  return with_value(34, As::C12);
}

// The clauses count as simultaneous (35) only if both are passive, no separator precedes AS, and
// its subject IT refers to the other clause's subject or shares its antecedent. Anything else
// gives 36.
As C11_2() {
  uint8_t subject = lex_link(CW, PSUBJ);
  uint8_t other = lex_link(WB, PSUBJ);
  bool same = (tense() & B3_PSV) && subject && lex_text_is(subject, "IT") && lex_pos(CW - 1u) != 0x60 && other;
  if (same) {
    uint8_t antecedent = lex_link(subject, B32);
    same = antecedent && (antecedent == other || antecedent == lex_link(other, B32));
  }
  return with_value(same ? 35 : 36, As::C12);
}

// Step C.11.3; entered from C.11.1 (T 0) its first test is that of WA's
// PRFCT alone.
As C11_3() {
  // The tests run in order and the first hit decides, so moving one changes results. A perfect in
  // AS's clause alone speaks for a reason: HE LEFT AS SHE HAD FINISHED shares the past but not the
  // perfect, and gives 36.
  uint8_t t = tense();
  bool from_zero = t == 0;
  if ((from_zero || !(t & B3_PRFCT)) && (b3(WA) & B3_PRFCT)) return with_value(36, As::C12);
  if (A(WB)[POS] == 0x40 && nominal_predicate(WB)) return with_value(36, As::C12);
  if (word_text(WA) == word_text(WB)) return with_value(35, As::C12);
  if ((has_link(WA) && lex_text_begins(WA, "BEC")) || (has_link(WB) && lex_text_begins(WB, "BEC")))
    return with_value(35, As::C12);
  WP = static_cast<uint8_t>(CW - 1u);
  uint8_t before = static_cast<uint8_t>(WP - 1u);
  if (lex_get(WP, B51) == B51_PART_START &&
      ((lex_get(WP, B12) & B12_CN) || (lex_pos(WP) == 0x60 && (lex_get(before, B12) & B12_CN))))
    return with_value(36, As::C12);
  if ((A(WB)[B50] & B50_IMPRT) && lex_link(WA, PSUBJ)) return with_value(34, As::C12);
  if (lex_get(WP, B51) == B51_PART_START && lex_get(WP, SPRED) == A(CW)[SPRED] && lex_pos(WP) == 0x60 &&
      lex_pos(before) == 0x34)
    return with_value(36, As::C12);
  if (WB < CW) {
    if (lex_pos(WP) == 0x60) return with_value(36, As::C12);
    // An adverb may stand between the separator and AS. In HE LEFT, JUST AS SHE CAME, the step
    // back over JUST reveals the separator, and the value is 36 instead of 35.
    if (lex_pos(WP) == 0x30) {
      lex_take(WP, WP, MODL);
      if (lex_pos(WP - 1u) == 0x60) return with_value(36, As::C12);
    }
    return with_value(35, As::C12);
  }
  // Here AS's clause comes first. In AS THE MEN WORK, THEY SING, the B32 of THEY is MEN, WA's
  // subject, so the value is 35. Failing that, an object in AS's clause tips it to 36.
  uint8_t subject = lex_link(WA, PSUBJ), other = lex_link(WB, PSUBJ);
  if (subject && other && (A(other)[POS] == 0x70 || A(other)[POS] == 0x78) && A(other)[B32] == subject)
    return with_value(35, As::C12);
  return with_value(lex_link(WA, OBJ) ? 36 : 35, As::C12);
}

// The clause type of the values 34 to 41 over AS's clause, passing over
// embedded parts; bounded by EOS.
As C12() {
  uint8_t type = 0;
  switch (value()) {
    case 34: type = 7; break;
    case 35: type = 18; break;
    case 36: type = 8; break;
    case 37: type = 17; break;
    case 41: type = 4; break;
    default: return As::DONE;
  }
  unsigned w = CW;
  WalkLimit limit{"LEXASRTN clause type"};
  while (w < EOS && limit.step()) {
    A(w)[B140] = type;
    // AS may carry a mark of its own, so it cannot end the walk. The word that does end it has
    // already received the type.
    if (w != CW && (A(w)[B51] & B51_CLAUSE_END) == B51_CLAUSE_END) break;
    uint8_t part_end = lex_link(w, B99);
    // A word whose B99 points further right is typed itself, then the part is skipped: from word 6
    // with B99 9 the walk goes on at 10, and 7 to 9 keep their types. A link that does not point
    // forward is ignored, so w always grows.
    w = part_end > w ? part_end + 1u : w + 1u;
  }
  trace_word(lex_in_sentence(WA) ? WA : CW, "LEXASRTN CHANGES B140 OF THIS CLAUSE");
  return As::DONE;
}

// ---- D: the comparative particle -------------------------------------------

As D1() { return A(CW)[B143] & B143_COMO ? with_value(49, As::F) : As::D2; }

// The nearest of SUCH and SAME to the left decides: SUCH FILES AS THESE gives 58 (COMO), THE SAME
// FILE AS BEFORE gives 50 (QUE).
As D2() {
  if (!(A(CW)[B143] & B143_PARTICLE)) return As::D3;
  for (unsigned w = CW - 1u; w >= FW && w > 0; --w) {
    if (lex_text_is(w, "SUCH")) return with_value(58, As::DONE);
    if (lex_text_is(w, "SAME")) return with_value(50, As::DONE);
  }
  return As::D3;
}

// A BE after AS: 52 or 53 as the sentence goes on, or no value.
As be_after() {
  uint8_t subject = lex_link(WP, PSUBJ);
  // A subject after the verb marks the inverted clause: HE IS TIRED, AS ARE THE OTHERS gives 52,
  // AL IGUAL QUE. A missing subject is 0 and fails this test.
  if (subject > WP) return with_value(52, As::DONE);
  if (uint8_t p = lex_link(WP, PRDNADJ)) {
    if ((A(p)[B12] & B12_CN) || !(A(p)[B134] & 0x40)) return with_value(52, As::DONE);
  } else {
    uint8_t next = static_cast<uint8_t>(WP + 1u);
    if (!(A(WP)[B50] & B50_FOLDED) || !(b3(next) & B3_PSV) || !(lex_get(next, B7) & B7_NCO)) return As::DONE;
    WP = next;
  }
  // Either way a third-person-singular form gives COMO.
  return A(WP)[B2] & 0x20 ? with_value(53, As::DONE) : As::DONE;
}

As D3() {
  if (lex_link(CW, OBJ)) return As::D4;
  // Starting after the B47 chain of AS, the scan passes over POS 0x30 and separators and stops at
  // the first other word. D5 then compares that word, left in WP, with FOR, YET, FOLLOWS and WELL.
  WP = lex_chain_end(CW, B47);
  while (WP < EOS) {
    ++WP;
    uint8_t pos = A(WP)[POS], bpq = A(WP)[BPQ];
    if (pos == 0x54) {
      // The comparison also catches a missing subject, since 0 is not above WP. LXMNG then stays
      // as it was.
      if (lex_link(WP, PSUBJ) <= WP) return As::DONE;
      return A(CW)[B143] & B143_PARTICLE ? with_value(50, As::DONE) : As::DONE;
    }
    if (bpq == 0x08 || bpq == 0x0B) return lex_link(WP, INF) ? with_value(41, As::C12) : with_value(52, As::DONE);
    if (pos == 0x40) return be_after();
    if (pos != 0x30 && pos != 0x60) break;
  }
  return lex_pos(WP) == 0x38 ? with_value(51, As::DONE) : As::D5;
}

// Whether the links of an adjective or participle object are cleared.
bool clears_object_links() {
  uint8_t before = static_cast<uint8_t>(CW - 1u);
  AA& o = A(WP);
  if (has_link(before)) {
    uint8_t head = lex_link(WP, SEMHDN);
    return !(!lex_link(before, PRDNADJ) && head && head < CW);
  }
  uint8_t pred = lex_link(CW, SPRED);
  if (!pred) return (o[B7] & B7_NCO) || Tst_cat(WP, CAT_ORALEX) || (o[B134] & 0x40);
  if (pred >= CW) return CW == FW && (o[B7] & B7_NCO);
  if (Tst_cat(WP, CAT_ORALEX) || (o[B134] & 0x04) || lex_pos(before) == 0x60) return true;
  uint8_t after = static_cast<uint8_t>(WP + 1u);
  bool stop = (lex_get(after, B51) & 0xF0) == 0xF0 || lex_pos(after) == 0xCC || o[POS] == 0x20 ||
              (CW != FW && lex_link(WP, SEMAGNT));
  // A prepositional phrase blocks the clearing unless it is IN with an object that has a number in
  // apposition. AS SHOWN IN FIGURE 3 passes this test; AS SHOWN IN THE FIGURE does not.
  if (!stop && (o[B6] & B6_ATRAN)) {
    uint8_t prep = lex_link(WP, PCOMP);
    if (prep) {
      uint8_t object = lex_link(prep, OBJ);
      uint8_t number = object ? lex_link(object, APP) : 0;
      stop = !lex_text_is(prep, "IN") || !object || !number || A(number)[POS] != POS_NUM;
    }
  }
  return !stop;
}

As D4() {
  lex_take(WP, CW, OBJ);
  if (A(WP)[BPQ] == 0x4C) return with_value(51, As::G);
  uint8_t pos = A(WP)[POS];
  if (pos != 0x20 && pos != 0x38) return As::D5;
  set_value(51);
  // The value is 51 on both paths; only the clearing of the links depends on the test.
  return clears_object_links() ? As::G : As::DONE;
}

As D5() {
  if (lex_text_is(WP, "FOR")) return with_value(54, As::DONE);
  if (lex_text_is(WP, "YET")) return with_value(55, As::DONE);
  if (lex_text_is(WP, "FOLLOWS")) return with_value(59, As::DONE);
  if (lex_text_is(WP, "WELL")) return with_value(lex_text_is(CW - 1u, "MAY") ? 57 : 56, As::DONE);
  return As::E;
}

// ---- E to H ---------------------------------------------------------------

As E() {
  // The particle (POS 0x6C), which comes here from D5, gets no value without an object; the
  // preposition still gets 17.
  if (!lex_take(WP, CW, OBJ)) return A(CW)[POS] == 0x6C ? As::DONE : with_value(17, As::DONE);
  if (lex_text_is(WP, "SUCH")) return with_value(19, As::DONE);
  if (lex_pos(CW - 1u) == 0x60 && lex_pos(WP + 1u) == 0x60 && lex_pos(CW - 2u) == 0x10)
    return with_value(18, As::DONE);
  return with_value(17, As::DONE);
}

// C1, C2 and D1 come here with 33 or 49 already stored. Each early exit keeps that value; only an
// adjective or participle object that has a head replaces it with 51.
As F() {
  if (!(A(CW)[B143] & B143_COMO)) return As::DONE;
  uint8_t object = lex_link(CW, OBJ);
  if (!object || !lex_link(object, SEMHDN)) return As::DONE;
  uint8_t pos = A(object)[POS];
  if ((pos != 0x20 && pos != 0x38) || !((A(object)[B134] & 0x40) || (A(object)[B7] & B7_NCO))) return As::DONE;
  WP = object;
  return with_value(51, As::G);
}

As G() {
  // The head is read through SEMHDN, so this must come before the loop, which zeroes that link in
  // WP and in every conjunct of its B48 chain.
  if (lex_link(WP, SEMMOD) == WP) lex_put(lex_link(WP, SEMHDN), SEMMOD, 0);
  WalkLimit limit{"LEXASRTN conjunct chain"};
  for (uint8_t w = lex_in_sentence(WP) ? WP : 0; w && limit.step(); w = lex_link(w, B48)) A(w)[SEMHDN] = 0;
  return As::DONE;
}

As H() {
  if (A(CW)[POS] == 0x7C) A(CW)[LXNUM] |= 0x80;
  return As::DONE;
}

As first_label() {
  switch (A(CW)[POS]) {
    case 0x30: return As::A1;
    case 0x50: return As::B;
    case 0x5C: return As::C1;
    case 0x6C: return As::D1;
    default: return As::H;
  }
}

STEP_DISPATCH(As, AS_STEPS)

const StepProc<As> as_proc = step_proc<As>("LEXASRTN", [](As l) { return l == As::DONE; }, As::DONE);

// ---- transfer --------------------------------------------------------------

void que_or_como() { Set_mn(CW, A(CW)[B143] & B143_COMO ? "COMO" : "QUE"); }

// AS A RULE becomes COMO with no article before the noun. The object's article is left alone when
// the object has B34_MODDEF or when the governor begins with FUNC or COME.
void como_rule() {
  Set_mn(CW, "COMO");
  uint8_t object = lex_link(CW, OBJ);
  if (!object || (A(object)[B34] & B34_MODDEF)) return;
  uint8_t governor = lex_link(CW, PGV);
  if (governor && (lex_text_begins(governor, "FUNC") || lex_text_begins(governor, "COME"))) return;
  A(object)[B43] |= B43_NO_ARTICLE;
}

// Used where another word carries the Spanish text, so that AS adds none of its own.
void settle_as() { A(CW)[B53] |= B53_SETTR; }

// Set_mn on a word the decision left in WB or WP, skipped when it names
// none (a value that an earlier routine left on AS).
void mn(unsigned w, const char* text) {
  if (lex_in_sentence(w)) Set_mn(w, text);
}

// In THE FILES ARE AS FOLLOWS, the subject of the BE right before AS sets gender and number: B44
// 0x82 gives LOS SIGUIENTES. Without that BE or its subject nothing is written, and AS is not
// settled either.
void follows() {
  uint8_t be = static_cast<uint8_t>(CW - 1u);
  uint8_t subject = lex_pos(be) == 0x40 ? lex_link(be, PSUBJ) : 0;
  if (!subject) return;
  settle_as();
  switch (A(subject)[B44]) {
    case 0x82: mn(WP, "LOS SIGUIENTES"); break;
    case 0x42: mn(WP, "LAS SIGUIENTES"); break;
    case 0x41: mn(WP, "LA SIGUIENTE"); break;
    default: mn(WP, "LO SIGUIENTE"); break;
  }
}

}  // namespace

int LEXASRTN() {
  run_steps(as_proc, first_label());
  return 0;
}

// The decision must run in the same call, because the cases read not only LXMNG but also the WB
// and WP it has just set.
int LESASRTN() {
  LEXASRTN();
  switch (value()) {
    case 1:
      Set_mn(CW, "TAN");
      return 0;
    case 2:
      mn(WB, "TANTO");
      settle_as();
      return 0;
    case 3:
      // MUCH or MANY has a noun here, so TANTO goes in through Set_dm with a word code, not as the
      // fixed text that value 2 uses.
      if (lex_in_sentence(WB)) Set_dm(WB, 0x80000005, "TANTO");
      settle_as();
      return 0;
    case 4:
      mn(WB, "MA'S");
      settle_as();
      return 0;
    case 5:
      // TWICE AS GOOD AS becomes MEJOR QUE: AS is settled, GOOD takes the comparative and the
      // second AS becomes QUE. Adjectives other than GOOD and BAD are marked with B4 0x08 instead
      // of being given a text.
      settle_as();
      if (lex_text_is(WB, "GOOD"))
        mn(WB, "MEJOR");
      else if (lex_text_is(WB, "BAD"))
        mn(WB, "PEOR");
      else
        lex_or(WB, B4, 0x08);
      if (lex_text_is(WB + 1u, "AS")) mn(WB + 1u, "QUE");
      return 0;
    case 17:
    case 18:
      como_rule();
      return 0;
    case 19:
      mn(WP, "TAL");
      como_rule();
      return 0;
    case 33:
      que_or_como();
      return 0;
    // These values share one text but stay apart because the decision handles them differently,
    // for example in the clause type it sets for 34 and 41 or the links it clears for 51.
    case 34:
    case 41:
    case 49:
    case 51:
    case 53:
    case 58:
      Set_mn(CW, "COMO");
      return 0;
    case 35:
      Set_mn(CW, "MIENTRAS QUE");
      return 0;
    case 36:
      Set_mn(CW, "PUES");
      return 0;
    case 37:
      // WP is still the adjective that C5 moved into the clause, so TAN lands before it and AS
      // supplies the QUE or COMO that follows.
      lex_set_before(WP, "TAN");
      que_or_como();
      return 0;
    case 50:
      Set_mn(CW, "QUE");
      return 0;
    case 52:
      Set_mn(CW, "AL IGUAL QUE");
      lex_or(CW + 1u, B53, B53_SETTR);
      return 0;
    case 54:
      Set_dm(CW, 0, "EN CUANTO");
      if (lex_in_sentence(WP)) {
        // FOR takes the mark A that completes EN CUANTO, and its own text is cleared so that no
        // second preposition is printed.
        lex_bare_mark(WP, LexMark::A);
        Clr_mn(WP);
      }
      return 0;
    case 55:
      // AS YET is spread over both words: HASTA on AS, AHORA on YET.
      Set_mn(CW, "HASTA");
      mn(WP, "AHORA");
      return 0;
    case 56:
      settle_as();
      mn(WP, "TAMBI'EN");
      return 0;
    case 57:
      settle_as();
      mn(WP, "BIEN");
      lex_or(WP, B45, 0x20);
      return 0;
    case 59:
      follows();
      return 0;
    default:
      return 0;
  }
}
