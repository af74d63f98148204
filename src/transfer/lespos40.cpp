// LESPOS40 (routine 68, the forms of BE) with its decision routine
// LEXPOS40: Spanish chooses between SER and ESTAR, renders IS TO DO with
// DEBER or IR, IS ABOUT TO with ESTAR A PUNTO DE, WERE TO with the
// imperfect subjunctive and IS 3 M LONG with TENER. LEXPOS40 also turns a
// predicate infinitive that the English analysis linked as a predicate
// noun (B96/B97) into BE's infinitive (B21/B31).
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_CARDPT = 0x1040, CAT_MU = 0x2802, CAT_CNCEPT = 0x3101, CAT_OPIN = 0x3820,
                          CAT_SOLUT = 0x1D40, CAT_PLAN = 0x1840, CAT_EXTENT = 0x2502, CAT_GOAL = 0x3B04,
                          CAT_EVEPS = 0x3401, CAT_PERFRM = 0x3804;
inline constexpr unsigned SMC_ESTAR = 0x0808, SMC_A_INF = 0x0801, SMC_BARE_INF = 0x0880;
inline constexpr uint8_t B138_PLACE = 0x40, B138_DIRCTN = 0x02;
inline constexpr uint8_t B101_SET_DM = 'X';

// A word with BPQ 0x6A from `from` back to `to` (not below FW).
bool bpq_6a_back(unsigned from, unsigned to) {
  unsigned low = to < FW ? FW : to;
  for (unsigned w = from; w >= low && w <= EOS; --w) {
    if (A(w)[BPQ] == 0x6A) return true;
    if (w == 0) break;
  }
  return false;
}

// The preposition rule, for the preposition in WC (its object in WB).
uint8_t preposition_rule() {
  static const char* const place[] = {"ON",     "IN",    "AT",     "NEAR",   "OVER",    "ABOVE",      "UNDER",
                                      "AGAINST", "WITHIN", "BELOW", "TOWARD", "BETWEEN", "OFF", "CLOSEST.TO"};
  for (const char* t : place)
    if (lex_text_is(WC, t)) return 2;
  if (lex_text_is(WC, "TO") && lex_in_sentence(WB) && Tst_cat(WB, CAT_CARDPT)) return 2;
  return 1;
}

// The first word of BE's clause, by the walk back over embedded parts
// (B100 jumps over them); FW when the walk passed it.
bool clause_opens_with(const char* text) {
  WalkLimit limit{"LEXPOS40 clause walk"};
  unsigned w = CW;
  while (limit.step()) {
    if (uint8_t to = lex_link(w, B100)) {
      w = to;
      continue;
    }
    if (w <= FW) {
      w = FW - 1u;
      break;
    }
    --w;
    if (A(w)[B51] == B51_SSU || A(w)[B99]) break;
  }
  // A clause after a coordinating word opens with the word after it (... AND
  // WHERE IS THE CAT).
  if (lex_pos(w + 1u) == 0x64) ++w;
  return lex_text_is(w + 1u, text);
}

// BE takes the predicate infinitive in WP as its own infinitive, and so do
// the earlier conjuncts of WP that are linked to BE as predicates too.
void relink() {
  A(CW)[PRDNADJ] = 0;
  A(CW)[INF] = WP;
  trace_word(CW, "LEXPOS40 CANCELS 9697 AND SETS 2131");
  WalkLimit limit{"LEXPOS40 relink"};
  while (limit.step()) {
    AA& p = A(WP);
    p[LINKGVR] = 0;
    p[B12] &= static_cast<uint8_t>(~B12_CN);
    p[INFGV] = CW;
    uint8_t earlier = lex_link(WP, B48);
    if (!earlier || earlier < CW || A(earlier)[LINKGVR] != CW) return;
    WP = earlier;
  }
}

uint8_t relinked(uint8_t v) {
  relink();
  return v;
}

// The subject s (or its antecedent) names what the infinitive after BE
// says: a concept, a plan, a goal, a task (THE FIRST STEP IS TO INSTALL).
bool names_the_infinitive(uint8_t s) {
  for (unsigned c : {CAT_CNCEPT, CAT_OPIN, CAT_SOLUT, CAT_PLAN, CAT_EXTENT, CAT_GOAL})
    if (Tst_cat(s, c)) return true;
  for (const char* t : {"OBJECT", "TASK", "TREND", "ROLE", "THING"})
    if (lex_text_begins(s, t)) return true;
  return false;
}

// Rule 2.1: an infinitive linked as a predicate.
uint8_t predicate_infinitive() {
  if (bpq_6a_back(WP - 1u, CW)) return relinked(1);
  if (lex_take(WA, CW, VERBADV) && WA >= CW && WA <= WP) {
    if (lex_text_is(WA, "ABOUT")) return relinked(5);
    if (A(WA)[B138] & B138_PLACE) return relinked(1);
  }
  if (!lex_take(WA, CW, PSUBJ)) return 1;
  if (A(WA)[B11] & (B11_HU | B11_AN | B11_AMB)) return relinked(4);
  lex_take(WA, WA, B32);
  if (names_the_infinitive(WA)) return 1;
  if (A(WA)[POS] == 0x48 || A(WA)[BPQ] == 0x22 || (A(CW)[B3] & B3_FUT)) return 1;
  return relinked(4);
}

// Rule 2.3: a measure predicate.
uint8_t measure_predicate() {
  if (Tst_cat(WP, CAT_CARDPT)) return 2;
  if (!Tst_cat(WP, CAT_MU)) return 1;
  if (uint8_t p = lex_link(WP, PCOMP); p && (lex_text_is(p, "FROM") || Tst_cat(p, CAT_CARDPT))) return 2;
  if (uint8_t ad = lex_link(WP, AD); ad && Tst_cat(ad, CAT_CARDPT)) return 2;
  return 1;
}

uint8_t with_predicate() {
  WP = lex_link(CW, PRDNADJ);
  uint8_t pos = A(WP)[POS];
  if (pos == 0x44 || pos == 0x48 || pos == 0x58) return predicate_infinitive();
  if (pos == 0x24) {
    uint8_t own = lex_link(CW, PCOMP);
    if (own && own != WP) return measure_predicate();
    if (lex_take(WC, WP, PCOMP)) return preposition_rule();
  }
  return measure_predicate();
}

// BE has an adverb of place or direction.
bool place_adverb() {
  uint8_t adverb = lex_link(CW, VERBADV);
  return adverb && (A(adverb)[B138] & (B138_PLACE | B138_DIRCTN));
}

// BE has a place: an adverb of place or direction, or a preposition of
// place with its object (WC and WB are left on them).
bool place_complement() {
  if (place_adverb()) return true;
  return lex_take(WC, CW, PCOMP) && lex_take(WB, WC, OBJ) && !(A(WB)[B132] & 0x80) && preposition_rule() == 2;
}

uint8_t without_predicate() {
  // A question with WHEN asks for the time of an event, unless BE has a
  // place, which gives ESTAR whatever the question word (WHEN IS SHE IN
  // THE GARDEN).
  if ((A(CW)[B50] & B50_QUEST) && clause_opens_with("WHEN") && !place_complement()) return 3;
  uint8_t agent = lex_link(CW, SEMAGNT);
  if (!(agent && (A(agent)[B11] & B11_HU))) {
    if (place_adverb()) return 2;
    if (lex_take(WC, CW, PCOMP)) {
      if (!lex_take(WB, WC, OBJ)) return 2;
      if (A(WB)[B132] & 0x80) return 3;
      return preposition_rule();
    }
  }
  if (uint8_t s = lex_link(CW, PSUBJ); s && (Tst_cat(s, CAT_EVEPS) || Tst_cat(s, CAT_PERFRM))) return 3;
  return clause_opens_with("WHERE") ? 2 : 1;
}

uint8_t decide() {
  uint8_t inf = lex_link(CW, INF);
  if (inf && !lex_link(CW, PRDNADJ)) {
    WP = inf;
    if (!bpq_6a_back(inf - 1u, FW) && inf > CW) return 4;
  }
  return lex_link(CW, PRDNADJ) ? with_predicate() : without_predicate();
}

void estar() {
  Set_dm(CW, 0xC0000032, "EST");
  uint8_t p = lex_link(CW, PRDNADJ);
  if (p && Tst_cat(p, CAT_MU)) A(p)[B43] |= B43_COMPLETED_BY_A;
}

void ser() { Set_dm(CW, 0xC0000045, "$$$"); }

void deber() {
  Set_dm(CW, 0xC0000002, "DEB");
  Drop_smc(CW);
  Set_smc(CW, SMC_BARE_INF);
}

// BE TO with a subject that is no person or animal and names what the
// infinitive says is identity: SER with the bare infinitive (El primer paso
// es instalar el programa); any other BE TO is DEBER.
bool identity_subject() {
  uint8_t s = lex_link(CW, PSUBJ);
  if (!s || (A(s)[B11] & (B11_HU | B11_AN | B11_AMB))) return false;
  if (uint8_t a = lex_link(s, B32)) s = a;
  return names_the_infinitive(s);
}

void infinitive_rule() {
  if (lex_link(CW, INF) && identity_subject()) {
    ser();
    Drop_smc(CW);
    Set_smc(CW, SMC_BARE_INF);
    return;
  }
  if (!lex_take(WP, CW, INF) || A(CW)[B140] != 0x10 || !lex_take(WA, CW, PSUBJ)) {
    deber();
    return;
  }
  if (word_is(CW, "WERE")) {
    if ((A(WA)[B11] & 0xA0) && (A(WP)[B3] & B3_PSV)) {
      deber();
      return;
    }
    // IF HE WERE TO GO: WERE prints nothing, GO is the imperfect subjunctive.
    A(CW)[B53] |= B53_SETTR;
    WalkLimit limit{"LESPOS40 conjuncts"};
    for (uint8_t v = WP; v && limit.step(); v = lex_link(v, B48)) {
      A(v)[B12] |= B12_CVB;
      A(v)[B41] |= 0x42;
      if (A(v)[B3] & B3_PSV) {
        A(v)[B45] |= 0x01;
        A(v)[B46] |= 0x01;
      }
    }
    return;
  }
  if ((A(CW)[B3] & B3_PR) && (A(WP)[B3] & B3_PSV)) {
    Set_dm(CW, 0xC00000AA, "IR");
    Set_smc(CW, SMC_A_INF);
    A(CW)[B46] |= 0x01;
    A(CW)[B45] |= 0x01;
    return;
  }
  deber();
}

void default_rule() {
  uint8_t subject = lex_link(CW, PSUBJ);
  if (subject && word_is(subject, "THERE")) return;
  if (lex_take(WP, CW, PRDNADJ)) {
    AA& p = A(WP);
    if (Tst_cat(WP, CAT_MU) && lex_pos(WP - 1u) == POS_NUM) {
      uint8_t m = lex_link(WP, MODR);
      if (m && (word_is(m, "WIDE") || word_is(m, "LONG") || word_is(m, "HIGH")))
        Set_dm(CW, 0xC0000086, "TENER");
      else
        ser();
      return;
    }
    if (p[POS] != 0x20 || (p[B134] & 0x40)) {
      ser();
      return;
    }
    if (Tst_smc(WP, SMC_ESTAR))
      estar();
    else
      ser();
    return;
  }
  // Purpose, origin, matter, author and likeness take SER (IS FOR THE
  // DOCUMENTS, IS FROM JOHN); the other prepositions a place or a state.
  if (uint8_t prep = lex_link(CW, PCOMP)) {
    static const char* const ser_prepositions[] = {"FOR", "FROM", "OF", "BY", "ABOUT", "LIKE"};
    for (const char* t : ser_prepositions)
      if (word_is(prep, t)) {
        ser();
        return;
      }
    estar();
    return;
  }
  if (uint8_t adverb = lex_link(CW, VERBADV)) {
    if (!(A(adverb)[B138] & (B138_PLACE | B138_DIRCTN)) && word_is(adverb, "THUS"))
      ser();
    else
      estar();
    return;
  }
  ser();
}

}  // namespace

int LEXPOS40() {
  A(CW)[LXMNG] = decide();
  return 0;
}

int LESPOS40() {
  if (A(CW)[B101] == B101_SET_DM) return 0;
  LEXPOS40();
  switch (A(CW)[LXMNG]) {
    case 2:
      estar();
      break;
    case 3:
      ser();
      break;
    case 4:
      infinitive_rule();
      break;
    case 5:
      Set_mn(WA, "A PUNTO DE");
      lex_or(WP, B46, 0x80);
      estar();
      break;
    default:
      default_rule();
      break;
  }
  return 0;
}
