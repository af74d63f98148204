// LEXARTIC: how each noun is to be treated for the Spanish article, in its
// article-usage byte B164: 0x20 definite use, 0x10 indefinite use, or the
// two bits copied from a related noun. Nouns without a previous conjunct
// are decided first, from the end of the sentence back, then the later
// conjuncts from the start on, so that a conjunct can copy from the first.
// A noun that already holds either bit is passed over. Runs once, last after
// the lexical pass's word loop, and walks the sentence itself, leaving CW at
// EOS + 1. No trace.
#include "english/lexpass4.h"
#include "english/lexpass4_int.h"
#include "sem_codes.h"
#include "steps.h"

using namespace lex4;

namespace {

// D definite use, I indefinite use, COPY the bits of WA.
#define AR_STEPS(X)                                                                        \
  X(A1) X(A2) X(A3) X(A4) X(A5) X(A6) X(A7) X(A8) X(A9) X(A10) X(A11) X(A12) X(A13) X(A14) \
  X(A16) X(A17)
#define AR_EXITS(X) X(D) X(I) X(COPY)

STEP_LABELS(Ar, AR_STEPS, AR_EXITS)

bool plural(unsigned w) { return byte_of(w, B39) & 0x02; }
// The two number bits are independent: a B39 of 0x03 makes the noun both plural and singular here,
// so the order of the number tests matters.
bool singular(unsigned w) { return byte_of(w, B39) & 0x01; }
bool mass(unsigned w) { return byte_of(w, B11) & B11_MS; }
// Both bits are needed here, whereas A8 is content with either.
bool ct_con(unsigned w) { return (byte_of(w, B11) & (B11_CT | B11_CON)) == (B11_CT | B11_CON); }
bool preposition(unsigned w) { return pos_of(w) == 0x50 || pos_of(w) == 0x6C; }

Ar copy_from(unsigned w) {
  // The source travels in the global WA, which decide() reads once the steps have ended. A step
  // added between must not overwrite it.
  WA = u8(w);
  return Ar::COPY;
}

Ar A1() {
  uint8_t b34 = A(CW)[B34];
  // The definite mark is tested first and wins when both are on.
  if (b34 & B34_MODDEF) return Ar::D;
  if (b34 & B34_MODINDF) return Ar::I;
  return Ar::A2;
}

Ar A2() {
  unsigned p = A(CW)[MODL];
  if (!in_sentence(p)) return Ar::A3;
  const AA& a = A(p);
  if (a[POS] == 0x28) {
    // The quoted characters are BPQ codes, not text: '(' is 0x28 and gives definite use, ')' is
    // 0x29 and gives indefinite use.
    if (In_list(a[BPQ], {'\'', '(', '|'}) || word_is(p, "BOTH") || word_is(p, "ALL") ||
        word_is(p, "SUCH") || word_is(p, "EACH"))
      return Ar::D;
    if (In_list(a[BPQ], {')', '2', '6'}) || word_is(p, "VARIOUS")) return Ar::I;
  }
  // Definite signs come before indefinite ones, so a modifier with both 0x04 and 0x08 in B4 gives
  // D.
  if (a[POS] == 0x80 || a[POS] == 0x2C || word_is(p, "LAST") || word_is(p, "NEXT") ||
      word_is(p, "SAID") || (a[B4] & 0x04))
    return Ar::D;
  if ((a[B4] & 0x08) || a[POS] == POS_NUM) return Ar::I;
  return Ar::A3;
}

Ar A3() {
  unsigned ad = A(CW)[AD];
  if (in_sentence(ad) && ((A(ad)[B3] & B3_PA) || A(ad)[BPQ] == 0x11)) return Ar::D;
  return Ar::A4;
}

Ar A4() {
  uint8_t bpq = A(CW)[BPQ];
  // BPQ 0x12 is definite only through an apposition with 0x11; on its own it goes on to A5.
  if (bpq == 0x12 && byte_of(A(CW)[APP], BPQ) == 0x11) return Ar::D;
  return bpq == 0x11 || bpq == 0x13 ? Ar::D : Ar::A5;
}

Ar A5() { return Tst_cat(CW, cat::MONTH) || Tst_cat(CW, cat::GEOLOC) ? Ar::D : Ar::A6; }

Ar copy_test() {
  unsigned c = A(CW)[B48];
  // The previous conjunct is copied only when CW hangs on a preposition and that conjunct is
  // plural or mass. It has been decided by then, because LEXARTIC takes later conjuncts in its
  // second loop.
  if (in_sentence(c) && pos_of(A(CW)[B28]) == 0x50 && (plural(c) || mass(c))) return copy_from(c);
  return Ar::A7;
}

Ar mass_test() { return mass(CW) ? copy_test() : Ar::A7; }

Ar A6() {
  if (!plural(CW)) return mass_test();
  unsigned x = A(CW)[B47];
  // A plural noun whose next conjunct is singular follows that conjunct's article. If the conjunct
  // has none, the noun goes to A7 without trying to copy from a previous conjunct.
  if (!in_sentence(x) || !singular(x)) return copy_test();
  if (A(x)[B34] & B34_MODINDF) return Ar::I;
  if (A(x)[B34] & B34_MODDEF) return ct_con(x) ? Ar::D : mass_test();
  return Ar::A7;
}

// The first loop runs down from EOS, so a GGV noun to the right without a previous conjunct
// already has its bits when it is copied here.
Ar A7() { return in_sentence(A(CW)[GGV]) ? copy_from(A(CW)[GGV]) : Ar::A8; }

Ar A8() {
  bool ct_or_con = A(CW)[B11] & (B11_CT | B11_CON);
  return is_clsbj(CW) && ct_or_con && singular(CW) ? Ar::D : Ar::A9;
}

Ar A9() { return A(CW)[LINKGVR] && (plural(CW) || mass(CW)) ? Ar::I : Ar::A10; }

Ar A10() {
  unsigned g = A(CW)[B28];
  // BOUGHT is tested as a whole word because it does not begin with BUY.
  if (in_sentence(g) && !preposition(g) &&
      (word_begins(g, "HAV") || word_begins(g, "BUY") || word_is(g, "BOUGHT") ||
       word_begins(g, "PREFER")) &&
      (plural(CW) || mass(CW)))
    return Ar::I;
  return Ar::A11;
}

Ar A11() { return in_sentence(A(CW)[ANTEC]) || in_sentence(A(CW)[APP]) ? Ar::D : Ar::A12; }

Ar A12() {
  unsigned a = A(CW)[AD];
  if (singular(CW) && (A(CW)[B11] & B11_ABS) && in_sentence(a)) {
    if (A(a)[POS] == POS_NUM) return Ar::D;
    if (pos_of(A(a)[MODL]) == POS_NUM && Tst_cat(a, cat::MU)) return Ar::I;
  }
  return Ar::A13;
}

Ar A13() {
  // A noun with a right modifier is always decided here, so A14 and the later steps see only nouns
  // without one.
  if (!in_sentence(A(CW)[MODR])) return Ar::A14;
  return A(CW)[B164] & 0x01 ? Ar::I : Ar::D;
}

// The FOR test on w.
Ar for_test(unsigned w) { return text_is(w, "FOR") ? Ar::D : Ar::A16; }

Ar A14() {
  // This step goes by position, not by links. With CW at 4 and OF at 5, word 6 is the one after
  // OF, and its LMOD names the noun it modifies, such as word 7.
  unsigned next = CW + 1u;
  if (!text_is(next, "OF")) return for_test(next);
  if (byte_of(next + 1u, BPQ) == '=' && has_cn(next + 2u)) return Ar::D;
  unsigned w = byte_of(next + 1u, LMOD);
  if ((A(CW)[B11] & B11_CON) && in_sentence(w)) {
    if (plural(w)) return Ar::D;
    return A(CW)[B164] & 0x01 ? Ar::I : for_test(w);
  }
  return Ar::A16;
}

Ar A16() {
  unsigned p = A(CW)[MODL];
  if ((in_sentence(p) && In_list(A(p)[BPQ], {0x10, 0x13, '5'})) || A(CW)[B29]) return Ar::D;
  return Ar::A17;
}

bool physical() {
  return Tst_cat(CW, cat::PHYSUB) || Tst_cat(CW, cat::SCINO) || Tst_cat(CW, cat::GROUP);
}

// Always gives an exit: definite only for a singular, countable and concrete noun in a document of
// type U, indefinite for the rest.
Ar test_u() { return document_type == 'U' && singular(CW) && ct_con(CW) ? Ar::D : Ar::I; }

Ar test_v() {
  if (A(CW)[B132] & B132_VNHM) return Ar::I;
  return physical() ? Ar::D : test_u();
}

Ar A17() {
  const AA& n = A(CW);
  unsigned g = n[B28];
  // The last step, so each path must return an exit. It splits by governor: none, a word that is
  // no preposition, then the prepositions by their text.
  if (!in_sentence(g)) {
    bool note = word_is(CW, "NOTE") && In_list(pos_of(CW + 1u), {0xC0, 0xC4});
    return is_clsbj(CW) || n[APGV] || note ? Ar::I : Ar::D;
  }
  if (!preposition(g)) {
    // Indefinite use needs all three to fail: the object of an imperative, a physical noun, or a
    // singular countable concrete one is definite.
    bool i = !(A(g)[B50] & B50_IMPRT) && !physical() && !(singular(CW) && ct_con(CW));
    return i ? Ar::I : Ar::D;
  }
  if (word_is(g, "OF")) {
    if ((n[B164] & 0x01) || (!in_sentence(n[AD]) && plural(CW))) return Ar::I;
    unsigned h = A(g)[PGV];
    if (!in_sentence(h)) return Ar::D;
    if (Tst_cat(h, cat::STRGEN)) return Ar::I;
    // test_u is asked before test_v on purpose of order: a noun with B132_VNHM that passes test_u
    // is definite here, while test_v alone would make it indefinite.
    if ((n[B164] & 0x02) || test_u() == Ar::D) return Ar::D;
    return test_v();
  }
  if (word_is(g, "BY")) return n[B11] & B11_CON ? Ar::D : test_u();
  if (word_is(g, "FOR")) {
    if (!(n[B132] & B132_VNHM)) return test_u();
    return in_sentence(n[PCOMP]) ? Ar::D : Ar::I;
  }
  if (word_is(g, "BETWEEN") || word_is(g, "AT") || word_is(g, "TO")) return Ar::D;
  if (word_is(g, "FOLLOWING") || word_is(g, "BEFORE") || word_is(g, "AFTER")) return Ar::I;
  if (word_is(g, "WITHOUT") && (n[B11] & B11_ABS)) return Ar::I;
  // WITHOUT reaches this line only with a noun that is not abstract; the line before has taken the
  // others.
  if (word_is(g, "WITH") || word_is(g, "WITHOUT")) return ct_con(CW) ? Ar::D : test_u();
  if (word_is(g, "IN")) return plural(CW) && Tst_cat(CW, cat::CONTNR) ? Ar::I : test_u();
  return test_v();
}

STEP_DISPATCH(Ar, AR_STEPS)

const auto ar_proc = step_proc<Ar>("LEXARTIC", [](Ar l) { return l >= Ar::D; }, Ar::D);

void decide() {
  AA& n = A(CW);
  if (n[POS] != 0x10 || (n[B164] & 0x30)) return;
  switch (run_steps(ar_proc, Ar::A1)) {
    case Ar::I: n[B164] |= 0x10; break;
    case Ar::COPY:
      // Only the two usage bits are copied: a source B164 of 0x21 gives 0x20. A source with
      // neither bit leaves CW with neither.
      TC = A(WA)[B164] & 0x30;
      n[B164] |= TC;
      break;
    default: n[B164] |= 0x20; break;
  }
}

}  // namespace

int LEXARTIC() {
  for (CW = EOS; CW >= FW && CW <= EOS; --CW)
    if (!A(CW)[B48]) decide();
  // B48 names the previous conjunct, so going upward lets the bits pass along a chain: the second
  // copies from the first, then the third from the second.
  for (CW = FW; CW <= EOS; ++CW)
    if (A(CW)[B48]) decide();
  CW = u8(EOS + 1u);
  return 0;
}
