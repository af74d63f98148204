// The IT antecedent routines of the English analysis.
//
// LEXITRTN decides for one IT whether it refers back to a noun of the
// sentence or is a pronoun without referent (weather verbs, an IT that
// anticipates a clause or an infinitive, a cleft sentence), and leaves the
// decision as a code in IT's B104; with an antecedent it links IT to it
// (B32) and copies its noun classes (B11). LEXITRTN_REARR runs at the very
// end of a sentence and leaves in word zero's B44 the gender and number of
// the sentence's topic, which an IT of the next sentence without antecedent
// is given.
#include "english/lexitrtn.h"

#include "english/lexpass4_int.h"
#include "sem_codes.h"
#include "steps.h"

using namespace lex4;

uint8_t ITCATSW = 0;

namespace {

// WP is the predicate P, WA its complement A, WB the remembered clause
// boundary, WC the word a search starts from and, on entering IT6, the
// antecedent.
#define IT_STEPS(X) \
  X(IT1) X(IT1_1) X(IT1_3) X(IT1_4) X(IT1_5) X(IT1_6) X(IT2) X(IT3) X(IT4) X(IT5) X(IT6) X(IT7)
#define IT_EXITS(X) X(DONE)

STEP_LABELS(It, IT_STEPS, IT_EXITS)

It code(uint8_t c) {
  A(CW)[LXMNG] = c;
  return It::DONE;
}

bool clause_end_or_subordinate(unsigned w) {
  return in_sentence(w) && (A(w)[BPQ] == ']' || (A(w)[B34] & 0x08));
}

It IT1() {
  const AA& it = A(CW);
  if (!(it[B34] & B34_CLSBJ) || !in_sentence(it[SPRED])) return It::IT2;
  WP = it[SPRED];
  if ((A(WP)[POS] == 0x08 || word_is(WP, "GOING")) && in_sentence(A(WP)[INF])) WP = A(WP)[INF];
  return It::IT1_1;
}

// 1.1 and 1.2.
It IT1_1() {
  if (is_passive(WP)) return It::IT1_3;
  if (!in_sentence(A(WP)[PRDNADJ])) return It::IT1_6;
  WA = A(WP)[PRDNADJ];
  if (A(WA)[B34] & 0x08) return code(5);
  if (is_passive(WA)) {
    WP = WA;
    return It::IT1_3;
  }
  return It::IT1_4;
}

It IT1_3() {
  for (unsigned w = WP + 1u; w <= WP + 5u && w <= EOS; ++w)
    if (clause_end_or_subordinate(w)) return code(5);
  if (A(WP)[SEMAGNT]) return It::IT3;
  for (const char* t : {"ALLOW", "DETECT", "SENS", "EXPOS", "SUBMIT", "EXPLAIN"})
    if (word_begins(WP, t)) return It::IT3;
  if ((A(WP)[B7] & B7_NCO) || word_begins(WP, "FORBID")) return code(5);
  if (!in_sentence(A(WP)[OBJ2])) return It::IT3;
  WA = A(WP)[OBJ2];
  return It::IT1_4;
}

It IT1_4() {
  if (A(WA)[POS] != 0x20) return It::IT1_5;
  if (byte_of(WA + 1u, B34) & 0x08) return code(1);
  if (!word_is(WA, "TRUE") && !(A(WA)[B134] & 0x40))
    return in_sentence(A(WA)[INF]) ? code(1) : It::IT3;
  if (WA + 2u < EOS) return code(1);
  if (FW + 3u >= CW) return code(6);
  if (A(CW)[B140] != 2) return code(1);
  unsigned last = CW;
  for (unsigned w = CW - 1u; w + 3u >= CW && w >= FW; --w) {
    if (A(w)[B51] == B51_SSU) return code(6);
    last = w;
  }
  unsigned p = last - 1u;
  // The scan looks at the same three words each time round: a P met again
  // would go round for ever.
  if (p == WP || !in_sentence(p)) return It::IT3;
  WP = u8(p);
  if (!in_sentence(A(WP)[PRDNADJ])) return It::IT1_6;
  WA = A(WP)[PRDNADJ];
  return It::IT1_4;
}

It IT1_5() {
  const AA& a = A(WA);
  if (a[POS] == 0x70 || a[POS] == 0x78) return code(2);
  if (a[POS] != 0x10) return It::IT3;
  if (a[B132] & B132_TP) {
    if (A(WP)[B3] != 0x80 && pos_of(a[MODL]) == POS_NUM) return code(1);
  } else if (Tst_cat(WA, cat::MU)) {
    ITCATSW = 1;
    return It::IT3;
  }
  if (!in_sentence(a[INF]) && byte_of(WA + 1u, BPQ) != ']') return code(2);
  if (!(a[B34] & (B34_MODINDF | B34_MODDEF))) return code(1);
  return code(2);
}

It IT1_6() {
  const AA& p = A(WP);
  if (p[POS] != 0x40 && p[POS] != 0x44) {
    uint8_t bits = p[B7] & (B7_LINK | B7_NCO);
    if (!bits) return word_begins(WP, "RAIN") || word_begins(WP, "SNOW") ? code(5) : It::IT3;
    if (!word_begins(WP, "MEAN") && bits != (B7_LINK | B7_NCO)) return It::IT3;
    return clause_end_or_subordinate(WP + 1u) ? code(5) : It::IT3;
  }
  unsigned adv = p[VERBADV];
  if (in_sentence(adv) && A(adv)[B138] > 63 && byte_of(adv + 1u, B140) == 2) return code(2);
  return It::IT3;
}

It IT2() {
  unsigned g = A(CW)[B28];
  if (!in_sentence(g)) return It::DONE;  // nothing written
  WA = u8(g);
  const AA& gv = A(g);
  if (gv[POS] == 0x50) {
    WB = u8(clause_start_scan(CW));
    WC = CW;
    return It::IT4;
  }
  unsigned prev = gv[B48];
  if (in_sentence(prev) && in_sentence(A(prev)[OBJ]) && A(prev)[OBJ] != CW) {
    WC = A(prev)[OBJ];
    return It::IT6;
  }
  if (!(gv[B12] & B12_CVB)) {
    WC = in_sentence(gv[RMOD]) ? gv[RMOD] : CW;
    return It::IT5;
  }
  unsigned obj2 = gv[OBJ2];
  if (in_sentence(obj2) && gv[OBJ] == CW && A(obj2)[POS] == 0x20 &&
      (A(obj2)[PCOMP] || A(obj2)[INF] || byte_of(obj2 + 1u, B34) == 0x08))
    return code(1);
  if (word_begins(g, "APPRECIAT")) return code(6);
  WC = CW;
  return It::IT5;
}

It IT3() {
  WB = u8(clause_start_scan(CW));
  unsigned f = WB + 1u;
  if (f > FW) {
    WC = WB;
    return It::IT4;
  }
  if (word_is(f, "AS")) {
    unsigned obj = byte_of(f + 1u, OBJ);
    if (text_is(f + 1u, "FOR") && in_sentence(obj)) {
      WC = u8(obj);
      return It::IT6;
    }
    return It::IT7;
  }
  if (word_is(f, "FOR")) {
    unsigned obj = A(f)[OBJ];
    if (in_sentence(obj) && pos_of(obj + 1u) == 0xA8) {
      WC = u8(obj);
      return It::IT6;
    }
    return It::IT7;
  }
  unsigned sp = A(CW)[SEMPRED];
  if (!is_clsbj(CW) || !in_sentence(sp)) return It::IT7;
  unsigned c = A(sp)[PRDNADJ];
  if (!(text_is(c, "HOT") || text_is(c, "COLD") || text_is(c, "WARM") || text_is(c, "COOL")))
    return It::IT7;
  if (in_sentence(A(sp)[PCOMP]) && text_is(A(sp)[PCOMP], "IN")) return code(1);
  unsigned adv = A(sp)[VERBADV];
  if (in_sentence(adv) && (word_begins(adv, "OUT") || (A(CW)[B138] & B138_TI))) return code(1);
  return It::IT7;
}

bool subject_is_antecedent(unsigned s) {
  const AA& a = A(s);
  if (a[POS] == 0x20 || !(a[B4] & B4_SINGULAR) || a[B47]) return false;
  if ((a[B11] & B11_AN) || (a[B11] & (B11_HU | B11_AMB)) == B11_HU) return false;
  unsigned p = a[SPRED];
  return in_sentence(p) && ((A(p)[B133] & 0x04) || !(A(p)[B133] & 0x02));
}

It IT4() {
  unsigned s = byte_of(WC, PSUBJ);
  if (!in_sentence(s) || s == CW) {
    WC = CW;
    return It::IT5;
  }
  if (A(CW)[B140] == 1) {
    for (unsigned w = CW - 1u; w >= FW; --w)
      if (A(w)[B140] != 1) {
        WC = u8(w);
        return It::IT5;
      }
    WC = CW;
    return It::IT5;
  }
  if (word_is(s, "IT")) {
    if (A(s)[LXMNG] != 1) {
      WC = u8(s);
      return It::IT6;
    }
    WB = u8(clause_start_scan(WB));
    if (WB + 1u <= FW) return It::IT7;
    WC = WB;
    return It::IT4;
  }
  unsigned p = A(s)[SPRED];
  if (A(CW)[B140] == 9 && in_sentence(p)) {
    unsigned obj = byte_of(A(p)[PRDNADJ], OBJ);
    if (in_sentence(obj)) {
      WC = u8(obj);
      return It::IT6;
    }
  }
  WC = subject_is_antecedent(s) ? u8(s) : CW;
  return subject_is_antecedent(s) ? It::IT6 : It::IT5;
}

bool skipped_first(unsigned n) {
  const AA& a = A(n);
  return ((a[B34] & B34_CLSBJ) && a[B140] == A(CW)[B140]) || (a[POS] == 0x4C && a[OBJ]) ||
         a[APGV] || a[GGV] || (a[B11] & (B11_HU | B11_AMB)) == B11_HU;
}

It IT5() {
  WalkLimit limit{"LEXITRTN noun search"};
  unsigned x = WC;
  while (limit.step()) {
    do --x;
    while (x >= FW && !(A(x)[B12] & B12_CN));
    if (x < FW) return It::IT7;
    unsigned n = x;
    if (skipped_first(n)) continue;
    unsigned g = A(n)[B28];
    if (in_sentence(g) && !(A(n)[B34] & 0x30) && word_is(g, "OF") && has_cn(g - 1u)) {
      n = g - 1u;
      x = n;
      if (skipped_first(n)) continue;
    }
    const AA& a = A(n);
    if (a[ANTEC] || (a[B132] & B132_TP) || text_is(n + 1u, "WHEN") || text_is(n + 1u, "WHERE") ||
        !(a[B4] & B4_SINGULAR))
      continue;
    if (!(a[B4] & B4_PLURAL) || !(a[B44] & B44_PLURAL)) {
      WC = u8(n);
      return It::IT6;
    }
  }
  return It::IT7;
}

It IT6() {
  AA& it = A(CW);
  AA& n = A(WC);
  it[B32] = WC;
  it[B11] = n[B11];
  trace_word(CW, "LEXITRTN COPIES B11 FROM ANTECEDENT");
  if ((n[B11] & B11_AMB) && !(n[B132] & B132_GRP)) {
    n[B11] &= static_cast<uint8_t>(~(B11_HU | B11_AN | B11_AMB));
    it[B11] &= static_cast<uint8_t>(~(B11_HU | B11_AN));
    trace_word(WC, "LEXITRTN SETS OFF HU AND ANIM CODES");
  }
  return code(3);
}

It IT7() { return code(ITCATSW ? 2 : 4); }

STEP_DISPATCH(It, IT_STEPS)

const StepProc<It> it_proc = step_proc<It>("LEXITRTN", [](It l) { return l == It::DONE; }, It::DONE);

}  // namespace

const char* lexitrtn_label(int label) { return label_name(static_cast<It>(label)); }

int LEXITRTN() {
  ITCATSW = 0;
  run_steps(it_proc, It::IT1);
  return 0;
}

// ---- LEXITRTN_REARR -----------------------------------------------------------

namespace {

// The topic W is taken: its gender, and its number by its SMC code.
void take(unsigned w) {
  AA& z = word_zero();
  uint8_t v = A(w)[B44];
  if (!v) {
    z[B44] = TC;
    return;
  }
  v &= 0xC3;
  v = Tst_smc(w, 0x0408) ? static_cast<uint8_t>((v | B44_PLURAL) & ~B44_SINGULAR)
                         : static_cast<uint8_t>((v | B44_SINGULAR) & ~B44_PLURAL);
  z[B44] = v;
  TC = v;
}

bool not_human(unsigned w) { return !(A(w)[B11] & B11_HU); }

// A main clause without a subject is an imperative: what it acts on is the
// topic ("Clean the car in the house. Wash it.": IT is the car, not the
// house that the last-noun rule would give). The object of the clause's
// predicate, when it is a singular noun of its own that is not human.
unsigned imperative_object(unsigned start) {
  unsigned p = byte_of(start, SPRED);
  if (!in_sentence(p)) return 0;
  unsigned o = A(p)[OBJ];
  if (!in_sentence(o) || A(o)[POS] != 0x10) return 0;
  const AA& a = A(o);
  return (a[B39] & 0x01) && !a[B47] && not_human(o) ? o : 0;
}

// The subject of the last main clause, when it will do.
unsigned main_clause_subject() {
  unsigned x = EOS;
  WalkLimit limit{"LEXITRTN_REARR main clause"};
  while (limit.step()) {
    x = clause_start_scan(x, true);
    if ((byte_of(x + 1u, B140) & 0xF0) == 0xF0) break;
    if (x < FW) return 0;
  }
  unsigned s = byte_of(x + 1u, PSUBJ);
  if (!in_sentence(s)) return imperative_object(x + 1u);
  const AA& a = A(s);
  if (a[B39] & 0x01) return !a[B47] && not_human(s) ? s : 0;
  if (!(a[B105] & B105_CAPITAL)) return 0;
  unsigned p = a[SPRED];
  if (!in_sentence(p) || (A(p)[B105] & B105_CAPITAL)) return 0;
  return (A(p)[B2] & 0x20) && !(A(p)[B2] & 0xDC) ? s : 0;
}

// The subject of the last clause whose boundary word has a low clause
// number.
unsigned low_clause_subject() {
  unsigned x = EOS;
  WalkLimit limit{"LEXITRTN_REARR low clause"};
  while (limit.step()) {
    x = clause_start_scan(x);
    if (x < FW) return 0;
    if (A(x)[B140] < 19) break;
  }
  unsigned s = A(x)[PSUBJ];
  if (!in_sentence(s)) return 0;
  return (A(s)[B44] & B44_SINGULAR) && !A(s)[B47] && not_human(s) ? s : 0;
}

unsigned last_noun() {
  for (unsigned w = EOS - 1u; w >= FW && w < EOS; --w) {
    if (word_is(w, "IT")) return w;
    const AA& a = A(w);
    if (a[POS] == 0x10 && (a[B39] & 0x01) && !a[B48] && !a[B47] && not_human(w)) return w;
  }
  return 0;
}

}  // namespace

int LEXITRTN_REARR() {
  AA& z = word_zero();
  if (!z[B44]) z[B44] = 0x81;
  TC = z[B44];
  z[B44] = 0;
  unsigned w = main_clause_subject();
  if (!w) w = low_clause_subject();
  if (!w) w = last_noun();
  if (w)
    take(w);
  else
    z[B44] = TC;
  return 0;
}
