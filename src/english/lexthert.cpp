// LEXTHERT: THE ... THE comparative correlatives (the more you read, the more
// you learn). For a THE before a comparative or LESS it rebuilds the clause
// that THE opens: THE is linked to the comparative, the comparative becomes
// an adverb of the clause's verb, its object or its predicate complement,
// the clause's subject is marked, and every word of the clause gets one
// clause number, predicate and subject, the clause closed by clause-end
// marks. The first THE of a pair (its clause ends at a comma) gets B104 1,
// the second (its clause runs to the end punctuation) 2.
//
// While it runs, TC holds the clause's predicate and ANDRES its subject.
#include "english/lexpass4.h"
#include "english/lexpass4_int.h"
#include "steps.h"

using namespace lex4;

uint8_t THECL = 0;
uint8_t THEKSW = 0, THEQSW = 0;

namespace {

// WA is the comparative C, WB the word H it modifies, WC the subject S, WD
// the clause's verb V, WP the word the scan for the clause's end starts
// after.
#define TH_STEPS(X) X(S1) X(S2) X(S2B) X(S2C) X(S3) X(S4) X(S5) X(S5B) X(S6) X(S7)
#define TH_EXITS(X) X(DONE)

STEP_LABELS(Tt, TH_STEPS, TH_EXITS)

bool comparative(unsigned w) { return byte_of(w, B4) & 0x08; }

// The verb, or its infinitive when it is a modal with one.
uint8_t verb_of(unsigned x) {
  if (A(x)[POS] == 0x08 && in_sentence(A(x)[INF])) return A(x)[INF];
  return u8(x);
}

// C lends the meaning fields of its first reading of part of speech pos.
void lend_reading(uint8_t pos) {
  WalkLimit limit{"LEXTHERT readings"};
  for (unsigned r = A(WA)[B55]; in_homograph_area(r) && limit.step(); r = A(r)[B55]) {
    if (A(r)[POS] != pos) continue;
    AA& c = A(WA);
    const AA& from = A(r);
    c.B194 = from.B194;
    c[B148] = from[B148];
    c.B226 = from.B226;
    c[B156] = from[B156];
    c.B242 = from.B242;
    return;
  }
}

Tt S1() {
  TC = 0;
  ANDRES = 0;
  THEKSW = THEQSW = 0;
  if (pos_of(CW - 1u) == 0x50) return Tt::DONE;
  WA = u8(CW + 1u);
  if (!in_sentence(WA)) return Tt::DONE;
  if (!word_is(WA, "LESS")) {
    if (!comparative(WA) && A(WA)[BPQ] != '2') return Tt::DONE;
    if (A(WA)[B50] & B50_FOLDED) {
      WA = u8(WA + 1u);
      if (!comparative(WA)) return Tt::DONE;
    } else {
      THEQSW = 1;
    }
    return Tt::S2;
  }
  unsigned next = WA + 1u;
  if (in_sentence(next) && A(WA)[LMOD] == next && (A(next)[BPQ] == ' ' || A(next)[BPQ] == '0'))
    WA = u8(next);
  else
    THEQSW = 1;
  return Tt::S2;
}

Tt S2() {
  WB = WA;
  if (!in_sentence(A(WA)[LMOD])) return Tt::S3;
  WB = A(WA)[LMOD];
  if (A(WB)[B28]) return Tt::DONE;
  if (THEQSW) {
    if (text_is(WB + 1u, "THAT")) return Tt::S2B;
    if ((A(WB)[B4] & B4_SINGULAR) && !(A(WB)[B11] & B11_MS)) return Tt::S2C;
  }
  for (unsigned w = CW - 1u; w >= FW && w < CW; --w)
    if (A(w)[BPQ] == '=' && A(w)[LXMNG] == 1) return Tt::S2C;
  return Tt::S2B;
}

Tt S2B() {
  THEKSW = 1;
  if (THEQSW) {
    A(WB)[MODL] = WA;
    A(WB)[B34] &= static_cast<uint8_t>(~B34_MODDEF);
    trace_word(WB, "LEXTHERT SETS OFF B34 X20");
  }
  return Tt::S3;
}

Tt S2C() {
  A(WA)[LMOD] = 0;
  A(WB)[MODL] = 0;
  trace_word(WA, "LEXTHERT CANCELS 1626");
  WB = WA;
  return Tt::S3;
}

// X is THAT: it is made a word of the clause, its relative links undone.
Tt that_clause(unsigned x) {
  if (THEKSW && !THEQSW) return Tt::DONE;
  A(x)[B50] |= B50_FOLDED;
  trace_word(x, "LEXTHERT SETS -THAT- TRANSLATED");
  A(x)[B51] = 0;
  unsigned before = x - 1u;
  if (in_sentence(before)) A(before)[B51] = 0;
  unsigned ant = A(x)[B32];
  if (in_sentence(ant)) {
    A(x)[B32] = 0;
    A(ant)[ANTEC] = 0;
    if (in_sentence(before)) {
      A(before)[B99] = 0;
      unsigned end = A(before)[B141];
      if (in_sentence(end)) {
        A(before)[B141] = 0;
        A(end)[B100] = 0;
        A(end)[B142] = 0;
        if (in_sentence(end - 1u)) A(end - 1u)[B51] = 0;
      }
    }
  }
  unsigned g = A(x)[B28];
  if (in_sentence(g)) {
    A(g)[OBJ] = 0;
    A(x)[B28] = 0;
  }
  unsigned s = A(x)[PSUBJ];
  if (!in_sentence(s) || !in_sentence(A(s)[SPRED])) return Tt::DONE;
  WC = u8(s);
  WD = A(s)[SPRED];
  ANDRES = WC;
  TC = WD;
  WP = WD;
  return Tt::S5;
}

Tt S3() {
  unsigned x = WB + 1u;
  if (!in_sentence(x)) return Tt::DONE;
  const AA& a = A(x);
  if (a[BPQ] == '=') {
    if (!in_sentence(a[LMOD])) return Tt::DONE;
    WC = a[LMOD];
    return Tt::S4;
  }
  WC = u8(x);
  if (a[POS] == 0x70 || a[POS] == 0x78) return Tt::S4;
  if (a[POS] == 0x10 && !(a[B4] & B4_PLURAL)) {
    WalkLimit limit{"LEXTHERT GGV chain"};
    while (in_sentence(A(WC)[GGV]) && A(WC)[GGV] != WC && limit.step()) WC = A(WC)[GGV];
    return Tt::S4;
  }
  if (a[BPQ] == 0x17 || word_is(x, "THERE")) return Tt::S4;
  if (in_sentence(a[LMOD])) {
    WC = a[LMOD];
    return Tt::S4;
  }
  if (a[B12] & B12_CVB) {
    if (THEKSW) return Tt::DONE;
    TC = u8(x);
    WD = verb_of(x);
    if (!(A(WD)[B7] & B7_LINK) || !in_sentence(A(WD)[PRDNADJ])) return Tt::DONE;
    WC = A(WD)[PRDNADJ];
    ANDRES = WC;
    A(WA)[B34] &= static_cast<uint8_t>(~B34_CLSBJ);
    WP = WD;
    return Tt::S5;
  }
  if (word_is(x, "THAT")) return that_clause(x);
  if (a[POS] == 0x60) {
    if (THEKSW) return Tt::DONE;
    WP = u8(x - 1u);
    return Tt::S7;
  }
  return Tt::DONE;
}

Tt S4() {
  ANDRES = WC;
  unsigned app = A(WC)[APP];
  unsigned from = (in_sentence(app) && app >= WC ? app : WC) + 1u;
  for (unsigned w = from; w <= EOS; ++w) {
    const AA& a = A(w);
    if (a[B12] & B12_CVB) {
      TC = u8(w);
      WD = verb_of(w);
      WP = WD;
      return Tt::S5;
    }
    if ((a[B50] & B50_FOLDED) || a[POS] == 0x30 || a[POS] == 0x68) continue;
    break;
  }
  if (byte_of(WB + 1u, BPQ) != '=') return Tt::DONE;
  WP = u8(WB + 1u);
  return Tt::S6;
}

Tt S5() {
  A(WC)[B34] |= B34_CLSBJ;
  trace_word(WC, "LEXTHERT SETS ON B34 X01 IF NOT ON ALREADY");
  AA& v = A(WD);
  if (v[B7] & B7_LINK) {
    v[PRDNADJ] = WA;
    A(WA)[LINKGVR] = WD;
    trace_word(WD, "LEXTHERT SETS 9697");
    return Tt::S6;
  }
  if (!v[OBJ] && !(v[B6] & 0x03) && THEQSW) {
    if (!(v[B3] & B3_PSV)) return Tt::S5B;
    A(WB)[B34] |= B34_CLSBJ;
    ANDRES = WB;
    trace_word(WB, "LEXTHERT SETS B34 X01");
    return Tt::S7;
  }
  if (THEKSW) return Tt::S5B;
  set_link(WA, ADVVERB, WD);
  trace_word(WA, "LEXTHERT SETS 2333");
  A(WA)[B12] &= static_cast<uint8_t>(~B12_CN);
  if (A(WA)[POS] != 0x30) {
    A(WA)[POS] = 0x30;
    trace_word(WA, "LEXTHERT CHANGES POS TO 30");
    lend_reading(0x30);
  }
  return Tt::S7;
}

Tt S5B() {
  set_link(WD, OBJ, WB);
  trace_word(WD, "LEXTHERT SETS 1828");
  if (WB == WA && A(WA)[POS] != 0x24) {
    A(WA)[POS] = 0x24;
    trace_word(WA, "LEXTHERT CHANGES POS TO 24");
    lend_reading(0x24);
  }
  return Tt::S7;
}

Tt S6() {
  AA& c = A(WA);
  c[SEMHDN] = WC;
  c[B12] = static_cast<uint8_t>((c[B12] & ~B12_CN) | B12_CPART);
  c[B44] &= static_cast<uint8_t>(~0x03);
  c[B39] &= static_cast<uint8_t>(~0x03);
  WalkLimit limit{"LEXTHERT subject conjuncts"};
  for (unsigned s = WC; in_sentence(s) && !A(s)[SEMMOD] && limit.step(); s = A(s)[B48]) {
    A(s)[SEMMOD] = WA;
    trace_word(s, "LEXTHERT SETS B115");
  }
  return Tt::S7;
}

// The clause number of a second clause of the pair: one above that of the
// main clause before the first THE.
uint8_t second_clause_number() {
  unsigned p = 0;
  bool found = false;
  for (unsigned w = CW - 1u; w >= FW && w < CW; --w)
    if (A(w)[BPQ] == '=' && A(w)[LXMNG] == 1) {
      p = w - 1u;
      found = true;
      break;
    }
  if (!found) p = clause_start_scan(CW);
  if (p < FW) return 241;
  uint8_t n = A(p)[B140];
  if ((n & 0xF0) == 0xF0 && n < 0xFF) ++n;
  return n;
}

Tt S7() {
  set_link(CW, LMOD, CW + 1u);
  trace_word(CW, "LEXTHERT SETS 1626 IF NOT ALREADY SET");
  unsigned e = EOS, start = CW + 1u;
  unsigned w = WP + 1u;
  while (w <= EOS && A(w)[POS] != 0x60 && A(w)[POS] != 0xCC) ++w;
  if (w <= EOS && A(w)[POS] == 0x60) {
    THECL = 16;
    e = w;
    if (in_sentence(e - 1u) && A(e - 1u)[B51] == B51_SSU) {
      A(e - 1u)[B51] = 0;
      trace_word(e - 1u, "LEXTHERT CANCELS B51 FF");
    }
    A(CW)[LXMNG] = 1;
    unsigned j = CW - 1u;
    if (in_sentence(j) && A(j)[B51] != B51_SSU && A(j)[POS] == 0x5C) {
      A(j)[B51] = B51_SSU;
      trace_word(j, "LEXTHERT SETS B51,B140,141/142 99/100");
      A(j)[B140] = A(j)[POTCLO];
      if (in_sentence(j - 1u)) A(j - 1u)[B51] = B51_SSU;
      A(CW)[B51] = B51_PART_START;
      A(j)[B99] = u8(e);
      A(j)[B141] = u8(e + 1u);
      if (e + 1u <= EOS) {
        A(e + 1u)[B100] = CW;
        A(e + 1u)[B142] = u8(j);
      }
    }
    start = CW;
    if (!TC) ANDRES = 0;
  } else if (w <= EOS) {
    e = w;
    A(CW)[LXMNG] = 2;
    if (in_sentence(A(CW)[RMOD])) {
      clear_link(CW, RMOD);
      trace_word(CW, "LEXTHERT CANCELS 1727");
    }
    THECL = second_clause_number();
    start = CW;
    if (!TC) ANDRES = 0;
  } else {
    // A clause left open by any punctuation: it runs to the end of the
    // sentence and is numbered as a second clause.
    THECL = second_clause_number();
  }
  for (unsigned x = start; x <= e; ++x) {
    A(x)[SPRED] = TC;
    A(x)[PSUBJ] = ANDRES;
    A(x)[B140] = THECL;
  }
  trace_word(CW, "LEXTHERT SETS B140 OF THIS CLAUSE");
  A(e)[B51] = B51_SSU;
  if (in_sentence(CW - 1u)) A(CW - 1u)[B51] = B51_SSU;
  return Tt::DONE;
}

STEP_DISPATCH(Tt, TH_STEPS)

const auto tt_proc = step_proc<Tt>("LEXTHERT", [](Tt l) { return l == Tt::DONE; }, Tt::DONE);

}  // namespace

const char* lexthert_label(int label) { return label_name(static_cast<Tt>(label)); }

int LEXTHERT() {
  run_steps(tt_proc, Tt::S1);
  return 0;
}
