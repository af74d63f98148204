// LEXAMBHU: nouns that can name people or things (FAMILY, READER, DETAIL
// ...; AMB in B11) are decided from their context. AMB is cleared, and the
// word either stays human (its INAN category cleared) or becomes non-human
// (its human and animal bits, categories and gender bits cleared, also on
// its B22 word). Runs once after the lexical pass's word loop and walks the
// sentence itself, leaving CW at EOS + 1.
#include <cstring>

#include "english/lexpass4.h"
#include "english/lexpass4_int.h"
#include "sem_codes.h"
#include "steps.h"

using namespace lex4;

namespace {

// A: human; B: human or animal; C: not human.
#define HU_STEPS(X) X(H1) X(H2) X(H3) X(H4) X(H5) X(H6) X(H7) X(H8) X(H9) X(H10)
#define HU_EXITS(X) X(A_) X(B_) X(C_)

STEP_LABELS(Hu, HU_STEPS, HU_EXITS)

bool group() { return A(CW)[B132] & B132_GRP; }

// Judging a related word: human, animal, or neither.
Hu judge(unsigned x) {
  uint8_t c = byte_of(x, B11);
  if (c & B11_HU) return Hu::A_;
  if (c & B11_AN) return Hu::B_;
  return Hu::C_;
}

// A conjunct settles the question first. B47 is preferred and B48 read only when B47 names no
// word. A conjunct with the same text as CW is no evidence, so it goes on to H2.
Hu H1() {
  unsigned c = in_sentence(A(CW)[B47]) ? A(CW)[B47] : A(CW)[B48];
  if (in_sentence(c) && word_text(c) != word_text(CW) && (A(c)[B11] & B11_HU)) return Hu::A_;
  return Hu::H2;
}

Hu H2() {
  // Steps H2 to H4 are for group nouns alone; every other noun jumps to H5.
  if (!group()) return Hu::H5;
  if (!Tst_cat(CW, cat::ENPRIS)) return Hu::H3;
  unsigned g = A(CW)[SEMGVR];
  if (!in_sentence(g)) return Hu::A_;
  if (Tst_cat(g, cat::CHANGE) || Tst_cat(g, cat::BEGIN) || word_begins(g, "BUY")) return Hu::C_;
  if (word_begins(g, "SET") && text_is(A(g)[VERBADV], "UP")) return Hu::C_;
  return Hu::H3;
}

Hu H3() {
  const AA& w = A(CW);
  unsigned x = 0, p = w[SPRED];
  // The word that tells what the group is made of: the object of CONSIST when the group is its
  // subject, else the object of a following OF, else the AD.
  if (is_clsbj(CW) && text_begins(p, "CONSIST") && in_sentence(A(p)[OBJ])) {
    x = A(p)[OBJ];
  } else if (text_is(w[PCOMP], "OF")) {
    x = A(w[PCOMP])[OBJ];
  } else {
    x = w[AD];
  }
  if (!in_sentence(x)) return Hu::H4;
  const AA& a = A(x);
  if ((a[B11] & B11_HU) || Tst_cat(x, cat::GEOLOC) || Tst_cat(x, cat::SPBDY)) return Hu::A_;
  // A SIZE word says nothing about the members. It must be caught before the B11_CON test, which
  // could make the group non-human.
  if (Tst_cat(x, cat::SIZE)) return Hu::H4;
  if (a[B11] & B11_CON) return Hu::C_;
  if (a[GGV]) return Hu::H4;
  if (a[B101] == 0xD5 && a[BPQ] == 0x11) return Hu::A_;
  return Hu::C_;
}

Hu H4() {
  if (begins_one_of(CW, {"FAMIL", "SOCIET", "POPULATION", "FACULT"})) return Hu::A_;
  if (word_begins(CW, "DETAIL")) return std::strchr(topical_glossaries, '8') ? Hu::B_ : Hu::C_;
  return Hu::H5;
}

Hu H5() {
  // A noun predicated of a subject takes the subject's class, and that is final: a subject neither
  // human nor animal gives C_.
  if (A(CW)[LINKGVR] && in_sentence(A(CW)[PSUBJ])) return judge(A(CW)[PSUBJ]);
  return Hu::H6;
}

Hu H6() {
  unsigned p = A(CW)[SEMPRED];
  if (!in_sentence(p)) return Hu::H7;
  uint8_t b133 = A(p)[B133];
  // The first bit that is on wins, so a B133 of 0x06 gives B_, since 0x02 is tested before 0x04.
  if (b133 & B133_ANSUB) return Hu::A_;
  if (b133 & 0x02) return Hu::B_;
  if (b133 & 0x04) return Hu::C_;
  if (byte_of(A(CW)[B28], INF)) return Hu::A_;
  WalkLimit limit{"LEXAMBHU modal chain"};
  unsigned x = p;
  // Follows INF through words of POS 0x08 until one has a PRDNADJ. The limit ends a ring of links,
  // which then counts as no complement and goes to H8.
  while (in_sentence(x) && !in_sentence(A(x)[PRDNADJ]) && A(x)[POS] == 0x08 && limit.step())
    x = A(x)[INF];
  if (!in_sentence(x) || !in_sentence(A(x)[PRDNADJ])) return Hu::H8;
  unsigned c = A(x)[PRDNADJ];
  // A complement of another POS is judged as a related word. One of POS 0x20 can only speak for
  // B_; without its bit the search goes on.
  if (A(c)[POS] != 0x20) return judge(c);
  if (A(c)[B134] & 0x20) return Hu::B_;
  return Hu::H8;
}

Hu H7() {
  const AA& w = A(CW);
  if (byte_of(w[SEMGVR], B133) & B133_ANOB) return Hu::B_;
  if (in_sentence(w[APGV])) return judge(w[APGV]);
  if (in_sentence(w[APP])) return judge(w[APP]);
  return group() ? Hu::H9 : Hu::H8;
}

Hu H8() {
  unsigned x = A(CW)[ANTEC];
  if (!in_sentence(x)) return Hu::H9;
  // An antecedent of POS 0x7C or 0x80 has no class to judge, so its text decides: WHO, WHOM and
  // WHOSE give B_, THAT leaves it open, and the others give C_.
  if (A(x)[POS] != 0x7C && A(x)[POS] != 0x80) return judge(x);
  if (word_begins(x, "WHO")) return Hu::B_;
  if (word_is(x, "THAT")) return Hu::H9;
  return Hu::C_;
}

Hu H9() {
  const AA& w = A(CW);
  if (in_sentence(w[B32])) return judge(w[B32]);
  if (in_sentence(w[GGV]) && Tst_cat(w[GGV], cat::EVENT)) return Hu::B_;
  if (byte_of(w[SEMMOD], B134) & 0x28) return Hu::B_;
  // HUMAN speaks for a person except with BODY or HEAD, which stay things.
  if (text_is(w[AD], "HUMAN") && w[BPQ] != 0x13 && !word_begins(CW, "BOD") &&
      !word_begins(CW, "HEAD"))
    return Hu::B_;
  unsigned g = w[B28];
  // After SERVE AS or FUNCTION AS the noun is what the agent is, so the agent is judged. Without
  // one the noun is not human.
  if (text_is(g, "AS") && begins_one_of(A(g)[PGV], {"SERVE", "FUNCT"})) {
    unsigned agent = A(A(g)[PGV])[SEMAGNT];
    return in_sentence(agent) ? judge(agent) : Hu::C_;
  }
  unsigned o = w[PCOMP];
  if ((text_is(o, "LIKE") || text_is(o, "SUCH.AS")) && in_sentence(A(o)[OBJ])) return judge(A(o)[OBJ]);
  return Hu::H10;
}

Hu H10() {
  // The last step must end in an exit. The default differs: a group noun is human unless listed
  // here, any other noun is non-human unless listed below.
  if (group()) return begins_one_of(CW, {"CONFLUENCE", "SIDE", "TRIAD", "BOD"}) ? Hu::C_ : Hu::A_;
  if (begins_one_of(CW, {"ACQ", "ALTERN"})) {
    if (A(CW)[B4] & B4_PLURAL) return Hu::A_;
    unsigned o = A(CW)[PCOMP];
    if (word_begins(CW, "ACQ") && (text_is(o, "FROM") || text_is(o, "IN"))) return Hu::A_;
    return Hu::C_;
  }
  if (begins_one_of(CW, {"CONSUM", "READER", "INDIV", "COMPETITOR", "PARENT", "TRAINER"}))
    return Hu::A_;
  return Hu::C_;
}

STEP_DISPATCH(Hu, HU_STEPS)

const auto hu_proc =
    step_proc<Hu>("LEXAMBHU", [](Hu l) { return l == Hu::A_ || l == Hu::B_ || l == Hu::C_; }, Hu::C_);

void not_human(unsigned w) {
  A(w)[B11] &= static_cast<uint8_t>(~B11_ANHU);
  Clr_cat(w, cat::HUMANS);
  Clr_cat(w, cat::ANIM);
}

}  // namespace

int LEXAMBHU() {
  // Words are decided from left to right, so a link to an earlier noun reads its settled B11,
  // while a link to a later AMB noun still reads the bits it came with.
  for (CW = FW; CW <= EOS; ++CW) {
    if (!(A(CW)[B11] & B11_AMB)) continue;
    A(CW)[B11] &= static_cast<uint8_t>(~B11_AMB);
    trace_word(CW, "LEXAMBHU SETS OFF AMB CODE");
    switch (run_steps(hu_proc, Hu::H1)) {
      case Hu::A_:
        Clr_cat(CW, cat::INAN);
        // Only A_ clears this bit; it is the one difference between the results A_ and B_.
        A(CW)[B4] &= static_cast<uint8_t>(~0x20);
        break;
      case Hu::B_:
        Clr_cat(CW, cat::INAN);
        break;
      default:
        not_human(CW);
        A(CW)[B4] &= static_cast<uint8_t>(~(B4_M | B4_F));
        // The antecedent loses its human and animal marks too, but keeps its gender bits in B4.
        if (in_sentence(A(CW)[ANTEC])) not_human(A(CW)[ANTEC]);
        break;
    }
  }
  CW = u8(EOS + 1u);
  return 0;
}
