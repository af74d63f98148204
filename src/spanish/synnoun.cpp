// The noun phrase of the synthesis.
//
// English articles are not carried over word for word: for every noun the
// synthesis decides whether the Spanish noun takes the definite article, the
// indefinite one or none (DETART), before which word of the phrase it stands
// (LOCART, with ADJPLACE placing the left modifiers), and whether it
// contracts with a preceding A or DE (NOUNPREP, and OBJART for the objects of
// a governing word). ARTPRT then puts the article in front of the before-text
// of the word that opens the phrase; nothing of the article goes into the
// print area. NOUNPHR, the handler of nouns, runs these steps and has
// NOUNSYN print the inflected noun. Adjectives, numbers and pronouns that
// use the same steps have their handlers elsewhere.
#include "spanish/synnoun.h"

#include <cstring>

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "spanish/essyn.h"
#include "spanish/inflect.h"
#include "spanish/synother.h"
#include "spanish/tf.h"
#include "spanish/synverb.h"
#include "spanish/verbsyn.h"
#include "steps.h"
#include "tmalloc.h"
#include "typesdlu.h"

namespace {

constexpr unsigned SMC_A_FOLLOWS = 0x0401, SMC_DE_FOLLOWS = 0x0402, SMC_PRE_NOUN = 0x0404,
                   SMC_MASC_ARTICLE = 0x0480, SMC_ADJ_AS_NOUN = 0x0704, SMC_NOUN_AS_INFINITIVE = 0x0708,
                   SMC_NO_ARTICLE_OBJECTS = 0x0410, SMC_REFLEXIVE_USE = 0x0108, SMC_NO_CONTRACTION = 0x0104,
                   SMC_NO_A = 0x0102, SMC_A_CONTRACTION = 0x0440, SMC_OF_NO_ARTICLE = 0x0304,
                   SMC_KIND_MODIFIER = 0x0120;

constexpr uint8_t MARK_DE = '(', MARK_A = '<';

bool valid(unsigned w) { return w != 0 && w <= HMEND && w != 255; }
bool settled_empty(unsigned w) { return (A(w)[B53] & 0x80) && A(w)[B60] == 0; }
uint8_t pos_of(unsigned w) { return A(w)[POS]; }

bool opening_mark(unsigned w) { return A(w)[BPQ] == 200 || A(w)[BPQ] == 202; }
bool closing_mark(unsigned w) { return A(w)[BPQ] == 201 || A(w)[BPQ] == 203; }

// The class of WA's article from the noun meaning: only a node of WA's own
// chain counts, since a caller may not have chosen DMNOUN for this word.
unsigned article_class() {
  if (!valid(WA) || !DMNOUN) return 0;
  WalkLimit limit{"DETART meaning chain"};
  for (const DM* n = A(WA).B194; n && limit.step(); n = n->next)
    if (n == DMNOUN) return (DMNOUN->meaning_code >> 16) & 0x0F;
  return 0;
}

bool ends_in(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

// ---- NOUNGEND ---------------------------------------------------------------

int NOUNGEND() {
  AA& w = A(WA);
  DM* node = nullptr;
  if ((w[B11] & 0xC0) && Setwpdm(&node, WA, 6)) {
    if (dm_kind(node) & 0x01)
      w[B44] = static_cast<uint8_t>((w[B44] & ~0x80) | 0x40);
    else
      w[B44] = static_cast<uint8_t>((w[B44] & ~0x40) | 0x80);
  } else if ((w[B44] & 0x02) && Setwpdm(&node, WA, 15)) {
  } else if (Setwpdm(&node, WA, 0x10)) {
  } else if (w[B30] && Setwpdm(&node, WA, 0x20)) {
    Set_smc(WA, SMC_ADJ_AS_NOUN);
  } else if (Setwpdm(&node, WA, 0)) {
  } else {
    SYNDEFLT();
    return 0;
  }
  DMNOUN = node;
  Set_hmdm(WA, node);
  return 0;
}

// ---- ADJPLACE ---------------------------------------------------------------

namespace {

// SMC 0x0404 on adjective x, in the SMC set of the meaning it is printed
// with: its current meaning, and, while no meaning of it is current yet
// (its own synthesis chooses one later), also the adjective meaning that
// the synthesis will take, whose set holds the dictionary's SMC line.
bool marked_before_noun(unsigned x) {
  if (Tst_smc(x, SMC_PRE_NOUN)) return true;
  DM* adj = nullptr;
  AA& w = A(x);
  if ((w[B145] & B145_MEANING) || !(Setwpdm(&adj, x, 0x20) || Setwpdm(&adj, x, 0))) return false;
  const uint8_t kept = w[B145];
  w[B145] = static_cast<uint8_t>((kept & ~B145_MEANING) | dm_meaning_number(adj));
  const bool marked = Tst_smc(x, SMC_PRE_NOUN);
  w[B145] = kept;
  return marked;
}

}  // namespace

int ADJPLACE(unsigned m) {
  if (!valid(m) || (A(m)[B45] & 0xC0) || !A(m)[B16]) return 0;
  bool before = true;
  WalkLimit limit{"ADJPLACE chain"};
  for (unsigned x = m; valid(x) && limit.step(); x = A(x)[B47]) {
    DM* adj = nullptr;
    if (A(x)[B26] || !marked_before_noun(x) ||
        ((A(x)[B4] & 0x0C) && !(Setwpdm(&adj, x, 0x20) && (dm_kind(adj) & 0x0F) == 0x0F))) {
      before = false;
      break;
    }
  }
  WalkLimit mark_limit{"ADJPLACE chain"};
  for (unsigned x = m; valid(x) && mark_limit.step(); x = A(x)[B47]) A(x)[B45] |= before ? 0x80 : 0x40;
  return 0;
}

// ---- LOCART -----------------------------------------------------------------

namespace {

#define LC_STEPS(X) X(LOCART1) X(LOCART2) X(LOCART3) X(LOCART4) X(LOCART4A) X(LOCART5) X(LOCART6) \
  X(LOCART7) X(LOCART8)
#define LC_EXITS(X) X(DONE)
STEP_LABELS(Lc, LC_STEPS, LC_EXITS)

// The cursors of one run: X the word the climb starts from, Y the word
// reached, P the word the back scan of the opening marks is on, and the
// article position found.
struct {
  unsigned x, y, p, at;
} lc;

// True when y modifies WA, is WA's left modifier, or modifies a word of
// WA's coordinated chain.
bool modifies_noun(unsigned y) {
  if (A(y)[B16] == WA || A(WA)[B26] == y) return true;
  WalkLimit limit{"LOCART conjuncts"};
  for (unsigned n = A(WA)[B47]; valid(n) && limit.step(); n = A(n)[B47])
    if (A(y)[B16] == n) return true;
  return false;
}

Lc LOCART1() {
  lc.x = WA;
  if (Tst_cat(WA, 0x4108) && valid(A(WA)[B118])) {
    lc.x = A(WA)[B118];
    WalkLimit limit{"LOCART date chain"};
    while (valid(A(lc.x)[B48]) && limit.step()) lc.x = A(lc.x)[B48];
    if (A(WA)[B104] >= 1 && A(WA)[B104] <= 4) {
      lc.y = lc.x;
      return Lc::LOCART6;
    }
    lc.x = WA;
  }
  return Lc::LOCART2;
}

Lc LOCART2() {
  if (!valid(A(lc.x)[B26])) {
    lc.y = lc.x;
    return Lc::LOCART5;
  }
  return Lc::LOCART3;
}

Lc LOCART3() {
  WalkLimit limit{"LOCART left modifiers"};
  while (valid(A(lc.x)[B26]) && limit.step()) lc.x = A(lc.x)[B26];
  dbg_printf("Word: %02x %s\n", lc.x, "About to check DAARSW");
  if (DAARSW) {
    dbg_printf("Word: %02x %s\n", CW, "DAARSW is on");
    lc.y = CW + 1u;
    dbg_printf("At LOCART2 +1: WC1:%x\n", lc.y);
  } else {
    lc.y = lc.x;
  }
  return Lc::LOCART4;
}

Lc LOCART4() {
  for (; lc.y < WA && lc.y <= EOS; ++lc.y, dbg_printf("At LOCART2 +1: WC1:%x\n", lc.y)) {
    const unsigned y = lc.y;
    if ((A(y)[B45] & 0x40) || settled_empty(y) || pos_of(y) == 0x3C || !A(y)[B16] || !modifies_noun(y)) continue;
    const uint8_t c = pos_of(y);
    if (c == 0x30) {
      if (pos_of(WA) == 0x4C) continue;
      return Lc::LOCART5;
    }
    if (c == 0x28 || c == 0x2C || c == 0xA0) return Lc::LOCART4A;
    if (A(y)[B45] & 0x80) return Lc::LOCART5;
    ADJPLACE(y);
    if (A(y)[B45] & 0x80) return Lc::LOCART5;
    if (A(y)[B47]) {
      lc.y = WA;
      return Lc::LOCART5;
    }
  }
  lc.y = WA;
  return Lc::LOCART5;
}

Lc LOCART4A() {
  WalkLimit limit{"LOCART 4a"};
  while (limit.step()) {
    while (valid(A(lc.y)[B26]) && limit.step()) lc.y = A(lc.y)[B26];
    const unsigned up = A(lc.y)[B33];
    if (!valid(up) || up >= lc.y) break;
    lc.y = up;
  }
  return Lc::LOCART5;
}

Lc LOCART5() {
  dbg_printf("At LOCART10, WC1:%x\n", lc.y);
  if (pos_of(lc.y) == 0xA0 && lc.y > FW && pos_of(lc.y - 1) == 0xEC) lc.y = lc.y - 1;
  return Lc::LOCART6;
}

Lc LOCART6() {
  const unsigned y = lc.y;
  const unsigned b20 = A(y)[B20], b30 = A(y)[B30];
  if (!valid(b20) && !valid(b30)) {
    lc.p = y - 1;
    return Lc::LOCART7;
  }
  if (valid(b20)) {
    for (unsigned m = b20 + 1; m < y && m <= EOS; ++m) {
      if (closing_mark(m)) {
        lc.at = y;
        return Lc::LOCART8;
      }
      if (opening_mark(m)) {
        lc.at = m + 1 == y ? m : y;
        return Lc::LOCART8;
      }
    }
    lc.p = b20 - 1;
    return Lc::LOCART7;
  }
  for (unsigned m = b30 - 1; m > y && m >= FW; --m) {
    if (closing_mark(m)) {
      lc.p = y - 1;
      return Lc::LOCART7;
    }
  }
  lc.at = y;
  return Lc::LOCART8;
}

Lc LOCART7() {
  lc.at = lc.y;
  for (unsigned p = lc.p; p >= FW && p > 0; --p) {
    if (opening_mark(p)) {
      lc.at = p;
      break;
    }
    if (!(A(p)[B45] & 0x40) && !A(p)[B20]) break;
  }
  return Lc::LOCART8;
}

Lc LOCART8() {
  A(WA)[B162] = static_cast<uint8_t>(lc.at);
  dbg_printf("At LOCART15: WC: %x\n", WC);
  return Lc::DONE;
}

STEP_DISPATCH(Lc, LC_STEPS)

const StepProc<Lc> lc_proc = step_proc<Lc>("LOCART", [](Lc l) { return l == Lc::DONE; }, Lc::DONE);

}  // namespace

int LOCART() {
  if (!valid(WA)) return 0;
  dbg_printf("Entering LOCART.  WC1:%x\n", WA);
  lc = {WA, WA, WA, WA};
  run_steps(lc_proc, Lc::LOCART1);
  return 0;
}

// ---- DETART -----------------------------------------------------------------

namespace {

#define DT_STEPS(X) X(GOVNOART) X(DT2) X(DT3) X(DT4) X(DT5) X(DT6) X(DT7) X(DT8) X(DT9) X(DT10) \
  X(DT11) X(DT12) X(DT13) X(DT14) X(DT15) X(DT16) X(DT17) X(DT18) X(DT19)
#define DT_EXITS(X) X(DONE)
STEP_LABELS(Dt, DT_STEPS, DT_EXITS)

Dt outcome(uint8_t bit) {
  A(WA)[B43] |= bit;
  return Dt::DONE;
}
Dt none() { return outcome(B43_NO_ARTICLE); }
Dt definite() { return outcome(B43_DEFINITE); }
Dt indefinite() { return outcome(B43_INDEFINITE); }

unsigned dt_k;  // the meaning's article class, read by rules 3 and 17

// The last word of WA's B20 chain (0 when WA has none).
unsigned chain20_end() {
  unsigned e = A(WA)[B20];
  if (!valid(e)) return 0;
  WalkLimit limit{"DETART 20 chain"};
  while (valid(A(e)[B20]) && limit.step()) e = A(e)[B20];
  return e;
}

bool of_without_article(unsigned g) {
  return valid(g) && word_is(g, "OF") && valid(A(g)[B35]) && Tst_smc(A(g)[B35], SMC_OF_NO_ARTICLE);
}

Dt GOVNOART() {
  if (valid(A(WA)[B28]) && Tst_smc(A(WA)[B28], SMC_NO_ARTICLE_OBJECTS))
    A(WA)[B43] = static_cast<uint8_t>((A(WA)[B43] & 0xF3) | 0x01);
  return Dt::DT2;
}

Dt DT2() { return (A(WA)[B43] & 0x0D) ? Dt::DONE : Dt::DT3; }

Dt DT3() {
  AA& w = A(WA);
  dt_k = article_class();
  switch (dt_k) {
    case 4: return none();
    case 3: return (w[B34] & 0x10) ? indefinite() : definite();
    case 5:
      if (!(w[B34] & 0x30)) return none();
      break;
    case 7:
      if ((w[B44] & 0x01) && !(w[B34] & 0x20)) return indefinite();
      break;
    default: break;
  }
  return Dt::DT4;
}

Dt DT4() {
  AA& w = A(WA);
  if (!(w[B34] & 0x20)) return Dt::DT5;
  if (w[B119] && w[BPQ] == 0x11 && (w[B11] & 0x80)) return none();
  return definite();
}

Dt DT5() {
  AA& w = A(WA);
  if (!(w[B34] & 0x10) || (w[B44] & 0x02)) return Dt::DT6;
  if ((w[B11] & 0x80) && w[B119]) return none();
  // A noun after a subject and a link verb: THERE as subject asks for the
  // indefinite article, any other subject for none.
  if (Tst_cat(WA, 0x0901) && w[B97] && !w[B22] && valid(w[B111]))
    return word_is(w[B111], "THERE") ? indefinite() : none();
  return indefinite();
}

Dt DT6() {
  AA& w = A(WA);
  const unsigned m = w[B26];
  if (!valid(m)) return Dt::DT7;
  if (A(m)[BPQ] == 0x27) {
    if (valid(w[B28]) && Tst_smc(w[B28], SMC_REFLEXIVE_USE) && Tst_cat(WA, 0x1B08)) return definite();
    return none();
  }
  if (pos_of(m) == 0x28 || pos_of(m) == 0xA0 || pos_of(m) == 0x80) return none();
  if (A(m)[B4] & 0x04) return definite();
  if (A(m)[B4] & 0x08) {
    if (!(w[B44] & 0x01)) return none();
    DM* adj = nullptr;
    if (word_is(m, "BETTER") || (Setwpdm(&adj, m, 0x20) && (dm_kind(adj) & 0x0F) != 0x0F)) return indefinite();
  }
  return Dt::DT7;
}

Dt DT7() { return (pos_of(WA) == 0xA0 && A(WA)[BPQ] == 0x1D) ? definite() : Dt::DT8; }

Dt DT8() {
  AA& w = A(WA);
  if (In_list(w[POS], {0x20, 0x24, 0x28, 0x30, 0x38, 0x50, 0x74, 0x78, 0x7C, 0xA0})) return none();
  if (w[BPQ] == 0x1F || w[BPQ] == 0x11) return none();
  if (w[BPQ] == 0x12 && valid(w[B118]) && A(w[B118])[BPQ] == 0x11) return none();
  if (w[B46] & 0x80) return none();
  if (w[BPQ] == 0x13 && (w[B101] == 'N' || w.B250 == 1)) return none();
  return Dt::DT9;
}

// A noun that modifies another noun (B30) and has come this far has no
// article or determiner of its own. A possessive (THE MAN'S DOG'S HOUSE)
// and, by default, any specific modifier take the definite article after
// their DE (LA PUERTA DEL COCHE for THE CAR DOOR). No article for a
// modifier printed without DE (SMC 0x0104, or 0x0704: with an adjective
// meaning), one that the dictionary marks as a kind rather than a thing
// (SMC 0x0120: MAESTRO DE ESCUELA), a plural or mass noun (EL ARCHIVO DE
// DATOS, LA BOTELLA DE AGUA), a word the dictionary does not have (printed
// as it was read), and a modifier that one LS rule made a set phrase with
// its noun.
Dt DT9() {
  AA& w = A(WA);
  const unsigned n = w[B30];
  if (!valid(n)) return Dt::DT10;
  if (Tst_smc(WA, SMC_NO_CONTRACTION) || Tst_smc(WA, SMC_ADJ_AS_NOUN)) return none();
  if (w[B3] & B3_PA) return definite();  // PA on a noun: the English 's
  if (Tst_smc(WA, SMC_KIND_MODIFIER) || (w[B44] & 0x02) || (w[B11] & B11_MS) || w[B101] == B101_NOT_FOUND)
    return none();
  if (w[B135] && (w[B135] == A(n)[B135] || w[B135] > WA)) return none();
  if (n == WA + 1u && A(n)[B135] == n) return none();
  return definite();
}

Dt DT10() {
  AA& w = A(WA);
  if (valid(w[B28])) return Dt::DT11;
  // Back to the clause that has a predicate; none reached: title style.
  unsigned x = WA;
  WalkLimit limit{"DETART clause walk"};
  while (!A(x)[B108] && limit.step()) {
    const unsigned back = A(x)[B142];
    x = (valid(back) && back < x) ? back : x - 1;
    if (x < FW || x == 0) return none();
    if (A(x)[B51] == 0xFF || A(x)[B99]) break;
  }
  if (w[B34] & 0x01) return definite();
  return Dt::DT11;
}

Dt DT11() {
  AA& w = A(WA);
  if (!valid(w[B22])) return Dt::DT12;
  return of_without_article(w[B28]) ? none() : definite();
}

Dt DT12() { return valid(A(WA)[B119]) ? none() : Dt::DT13; }

Dt DT13() {
  AA& w = A(WA);
  const unsigned r = w[B118];
  if (!valid(r)) return Dt::DT14;
  if ((WA > FW && pos_of(WA - 1) == 0xD0 && r + 1u <= EOS && pos_of(r + 1) == 0xD4) ||
      (w[BPQ] == 0x13 && DMNOUN && (DMNOUN->meaning_code & 0xFF) == 0))
    return none();
  if (In_list(A(r)[BPQ], {0x13, 0x1F, 0x2A}) || pos_of(r) == 0xA0 || A(r)[B24]) return definite();
  return Dt::DT14;
}

Dt DT14() { return A(WA)[B97] ? none() : Dt::DT15; }

Dt DT15() {
  const unsigned e = chain20_end();
  return (e && (A(e)[B3] & 0x40)) ? definite() : Dt::DT16;
}

Dt DT16() {
  const unsigned g = A(WA)[B28];
  if (valid(g) && word_is(g, "FOR") && Tst_cat(WA, 0x4001)) return definite();
  if (of_without_article(g)) return none();
  return Dt::DT17;
}

bool any_plural(unsigned x) {
  return valid(x) && ((A(x)[B44] & 0x02) || (valid(A(x)[B16]) && (A(A(x)[B16])[B44] & 0x02)));
}

Dt DT17() {
  AA& w = A(WA);
  if (w[B44] & 0x02) return Dt::DT18;
  const unsigned g = valid(w[B28]) ? w[B28] : chain20_end();
  if (w[B164] & 0x01) return none();
  if (valid(w[B26]) && In_list(A(w[B26])[BPQ], {0x10, 0x13, 0x35})) return definite();
  if (!valid(w[B28]) && !valid(w[B31])) return none();
  if (valid(w[B27]) || w[POS] == 0x4C || In_list(w[HMNUM], {32, 33, 34}) || (valid(g) && (A(g)[B50] & 0x10)) ||
      dt_k == 1)
    return definite();
  if (WA + 2u <= EOS && word_is(WA + 1, "OF")) {
    const unsigned after = WA + 2;
    if (A(after)[BPQ] == 0x3D || any_plural(after) || (A(after)[B12] & 0x80)) return definite();
  }
  if (valid(g) && pos_of(g) == 0x50 && (Tst_smc(g, SMC_DE_FOLLOWS) || (A(g)[B43] & 0x20)) && valid(A(g)[B35])) {
    const unsigned h = A(g)[B35];
    if (pos_of(h) == 0x40 || pos_of(h) == 0x44) return none();
    if (pos_of(h) == 0x10) return definite();
  }
  const std::string_view t = word_text(WA);
  if ((w[B132] & 0x10) || t == "ACCESS" || ends_in(t, "ION") || ends_in(t, "MENT") || ends_in(t, "ICY") ||
      ends_in(t, "DOM") || ends_in(t, "ITY"))
    return definite();
  const DM* first = w.B194;
  if (!first) return Dt::DT19;
  if (first->text && ends_in(first->text, "IO'N")) return definite();
  return Dt::DT18;
}

Dt DT18() {
  AA& w = A(WA);
  if (document_type == 'U' && ((w[B11] & 0x01) || w[B20] || w[B26] || Tst_cat(WA, 0x0940))) return definite();
  const unsigned prev = w[B48];
  if (valid(prev) && (A(prev)[B43] & 0x04)) {
    ANDRES = static_cast<uint8_t>(A(prev)[B44] & w[B44] & 0x03);
    if (ANDRES) return definite();
  }
  if (Tst_cat(WA, 0x1040)) return definite();
  const unsigned g = w[B28];
  if (valid(g) && A(g).B198 && A(g)[B60] == 4 && std::strncmp(A(g).B198, "PARA", 4) == 0) return definite();
  return Dt::DT19;
}

Dt DT19() { return (document_type == 'U' || (A(CW)[B164] & 0x20)) ? definite() : none(); }

STEP_DISPATCH(Dt, DT_STEPS)

const StepProc<Dt> dt_proc = step_proc<Dt>("DETART", [](Dt l) { return l == Dt::DONE; }, Dt::DONE);

}  // namespace

int DETART() {
  if (!valid(WA)) return 0;
  dt_k = 0;
  run_steps(dt_proc, Dt::GOVNOART);
  return 0;
}

// ---- NOUNPREP ---------------------------------------------------------------

int NOUNPREP() {
  AA& w = A(WA);
  if (valid(w[B30])) {
    if (Tst_smc(WA, SMC_NO_CONTRACTION) || Tst_smc(WA, SMC_ADJ_AS_NOUN)) return 0;
    unsigned n = w[B30];
    WalkLimit limit{"NOUNPREP head"};
    while (settled_empty(n) && valid(A(n)[B30]) && limit.step()) n = A(n)[B30];
    while (valid(A(n)[B48]) && A(A(n)[B48])[B20] == A(n)[B20] && limit.step()) n = A(n)[B48];
    if (Tst_smc(n, SMC_NO_A)) return 0;
    w[B161] = Tst_smc(n, SMC_A_CONTRACTION) ? MARK_A : MARK_DE;
    return 0;
  }
  if (w[B34] & 0x01) {
    PSVSUBJ();
    if (w[B49] & 0x01) w[B161] = MARK_A;
  }
  return 0;
}

void join_before(unsigned w, const char* text) {
  char* joined = Join_str(&A(w).B218, text, 0);
  if (!joined) joined = A(w).B218;
  size_t n = joined ? std::strlen(joined) : 0;
  A(w)[B120] = static_cast<uint8_t>(n > 255 ? 255 : n);
}

void set_after_text(unsigned w, const char* text) {
  char* copy = tmalloc_strdup(text);
  if (!copy) return;
  A(w).B222 = copy;
  size_t n = std::strlen(copy);
  A(w)[B124] = static_cast<uint8_t>(n > 255 ? 255 : n);
}

// ---- ARTPRT -----------------------------------------------------------------

namespace {

// Definite by B44 0x81, 0x82, 0x41, 0x42, 0x21, 0x22, other; indefinite by
// 0x81, 0x41, 0x21, other.
struct ArticleRow {
  const char* no_article;
  const char* definite[7];
  const char* indefinite[4];
  const char* otherwise;
};
const ArticleRow ARTICLE_TABLE[3] = {
    {"DE", {"DEL", "DE LOS", "DE LA", "DE LAS", "DEL", "DE LAS", "DEL"}, {"DE UN", "DE UNA", "DE UN", "DE UN"}, "DE"},
    {"A", {"AL", "A LOS", "A LA", "A LAS", "AL", "A LAS", "AL"}, {"A UN", "A UNA", "A UN", "A UN"}, "A"},
    {"", {"EL", "LOS", "LA", "LAS", "EL", "LAS", "EL"}, {"UN", "UNA", "UN", "UN"}, ""},
};

}  // namespace

const char* article_text(unsigned char b161, unsigned char b43, unsigned char b44) {
  const ArticleRow& row = (b161 == MARK_DE || (b43 & 0x20))  ? ARTICLE_TABLE[0]
                          : (b161 == MARK_A || (b43 & 0x80)) ? ARTICLE_TABLE[1]
                                                             : ARTICLE_TABLE[2];
  if (b43 & 0x01) return row.no_article;
  if (b43 & 0x04) {
    static const uint8_t codes[] = {0x81, 0x82, 0x41, 0x42, 0x21, 0x22};
    for (unsigned i = 0; i < 6; ++i)
      if (b44 == codes[i]) return row.definite[i];
    return row.definite[6];
  }
  if (b43 & 0x08) {
    static const uint8_t codes[] = {0x81, 0x41, 0x21};
    for (unsigned i = 0; i < 3; ++i)
      if (b44 == codes[i]) return row.indefinite[i];
    return row.indefinite[3];
  }
  return row.otherwise;
}

void ARTMASC() {
  AA& w = A(WA);
  const unsigned at = w[B162] ? w[B162] : WA;
  if (Tst_smc(WA, SMC_MASC_ARTICLE) && (w[B44] & 0x01) && at == WA && (w[B44] & 0x40))
    w[B44] = static_cast<uint8_t>((w[B44] & ~0x40) | 0x80);
}

int ARTPRT() {
  if (!valid(WA)) return 0;
  AA& w = A(WA);
  const unsigned at = valid(w[B162]) ? w[B162] : WA;
  const uint8_t kept_cw44 = A(CW)[B44];
  const uint8_t kept_wa44 = w[B44];
  const bool written = (w[B43] & B43_ARTICLE_WRITTEN) != 0;
  if (!((written && !DAARSW) || (!written && (A(at)[B43] & B43_ARTICLE_WRITTEN)))) {
    ARTMASC();
    const char* t = article_text(w[B161], w[B43], w[B44]);
    if (*t) join_before(at, t);
    // The masculine article leaves the noun's own inflection feminine.
    w[B44] = kept_wa44;
  }
  A(at)[B43] |= B43_ARTICLE_WRITTEN;
  w[B43] |= B43_ARTICLE_WRITTEN;
  A(CW)[B44] = kept_cw44;
  return 0;
}

// ---- NOUNPHR ----------------------------------------------------------------

namespace {

// Every meaning of w is a verb meaning (THE SAVE BUTTON: SAVE used as a
// noun has no noun meaning to print).
bool only_verb_meanings(unsigned w) {
  bool any = false;
  WalkLimit limit{"NOUNPHR meaning chain"};
  for (const DM* n = A(w).B194; n && limit.step(); n = n->next) {
    if ((dm_kind(n) & 0xC0) != 0xC0) return false;
    any = true;
  }
  return any;
}

}  // namespace

int NOUNPHR() {
  AA& w = A(CW);
  if (Tst_smc(CW, SMC_NOUN_AS_INFINITIVE)) {
    w[B46] |= 0x80;
    SYNPOS44();
    return 0;
  }
  WA = CW;
  DMNOUN = nullptr;
  NOUNGEND();
  if (w[B53] & 0x80) return 0;  // no meaning: the word keeps its text
  // A meaning left out keeps the word's earlier text.
  if (DMNOUN && DMNOUN->text && std::strncmp(DMNOUN->text, "   ", 3) == 0) {
    w[B53] |= 0x80;
    return 0;
  }
  if (!(w[B43] & B43_ARTICLE_WRITTEN)) {
    WA = CW;
    dbg_printf("About to execute LOCART for CW:%x\n", CW);
    LOCART();
    dbg_printf("About to execute DETART for CW:%x\n", CW);
    DETART();
    NOUNPREP();
    WA = CW;
    ARTPRT();
    if (w[B60]) {
      w[B53] |= 0x80;
      return 0;
    }
  }
  dbg_printf("About to execute NOUNSYN for CW:%x\n", CW);
  if (only_verb_meanings(CW)) {
    // With its article (or the DE of a noun before a noun), the infinitive:
    // el botón de guardar, el caminar.
    w[B41] = w[B42] = 0;
    w[B46] = 0x80;
    VERBSYN();
    return 0;
  }
  NOUNSYN();
  return 0;
}

// ---- OBJART -----------------------------------------------------------------

namespace {

#define OA_STEPS(X) X(OBJART1) X(OBJART2) X(OBJART3) X(OBJART4) X(OBJART5) X(OBJART6)
#define OA_EXITS(X) X(DONE)
STEP_LABELS(Oa, OA_STEPS, OA_EXITS)

void article_steps() {
  DETART();
  LOCART();
  ARTPRT();
}

Oa OBJART1() {
  ANDRES = 0;
  if (Tst_smc(WC, SMC_DE_FOLLOWS) || (A(WC)[B43] & 0x20))
    ANDRES = MARK_DE;
  else if (Tst_smc(WC, SMC_A_FOLLOWS) || (A(WC)[B43] & 0x80))
    ANDRES = MARK_A;
  return ANDRES ? Oa::OBJART2 : Oa::OBJART4;
}

Oa OBJART2() {
  if (valid(A(WC)[B18])) return Oa::OBJART3;
  if (pos_of(WC) == 0x50) TFword((Tst_smc(WC, SMC_A_FOLLOWS) || (A(WC)[B43] & 0x80)) ? "A " : "DE ");
  return Oa::DONE;
}

Oa OBJART3() {
  unsigned o = A(WC)[B18];
  WalkLimit limit{"OBJART conjuncts"};
  while (limit.step()) {
    const unsigned prev = A(o)[B48];
    if (!valid(prev)) break;
    unsigned found = 0;
    for (unsigned x = o - 1; x >= prev && x >= FW && x > 0; --x)
      if (A(x)[B40] & 0x80) {
        found = x;
        break;
      }
    if (!found || pos_of(found) != 0xC0) break;
    o = prev;
  }
  WA = static_cast<uint8_t>(o);
  return Oa::OBJART5;
}

Oa OBJART4() {
  AA& g = A(WC);
  const unsigned o2 = g[B19];
  unsigned marked = 0;
  if ((g[B7] & 0x04) && !(g[B7] & 0x80) && valid(o2)) {
    if (pos_of(o2) == 0x74 || pos_of(o2) == 0x78 || (A(o2)[B12] & 0x20)) return Oa::DONE;
    A(o2)[B161] = MARK_A;
    marked = o2;
  } else {
    const unsigned o = g[B18];
    if (!valid(o) || (A(o)[B34] & 0x01) || !(A(o)[B11] & 0x80) || In_list(pos_of(o), {0x70, 0x74, 0x78}) ||
        word_begins(WC, "HA") || Tst_smc(WC, SMC_NO_A))
      return Oa::DONE;
    ANDRES = MARK_A;
    A(o)[B161] = MARK_A;
    marked = o;
  }
  WA = static_cast<uint8_t>(marked);
  article_steps();
  return Oa::OBJART6;
}

Oa OBJART5() {
  AA& o = A(WA);
  o[B161] = ANDRES;
  if (o[B34] & 0x08) {
    o[B43] |= 0x01;
    LOCART();
    ARTPRT();
    return Oa::OBJART6;
  }
  if (!o.B194) return Oa::DONE;
  const unsigned object = WA;
  NOUNGEND();
  WA = static_cast<uint8_t>(object);
  const uint8_t c = pos_of(WA);
  if (c == 0x10 || ((c == 0x24 || c == 0xA0) && (o[B12] & 0x80))) {
    LOCART();
    return Oa::OBJART6;
  }
  if (pos_of(WC) != 0x50 && (c == 0x74 || c == 0x78)) return Oa::DONE;
  if (c == 0x4C || c == 0x84) {
    if (!(o[B46] & 0x80)) {
      if (!valid(o[B18]) && !word_is(WC, "AFTER") && !word_is(WC, "BEFORE") && DMNOUN &&
          (dm_kind(DMNOUN) & 0xC0) == 0x40) {
        article_steps();
        return Oa::OBJART6;
      }
      o[B46] |= 0x80;
    }
    DM* verb = nullptr;
    if (Setwpdm(&verb, WA, 0x30)) {
      DMNOUN = verb;
      o[B43] |= 0x01;
      LOCART();
      ARTPRT();
    } else {
      article_steps();
    }
    return Oa::OBJART6;
  }
  article_steps();
  return Oa::OBJART6;
}

Oa OBJART6() {
  WalkLimit limit{"OBJART earlier conjuncts"};
  while (limit.step()) {
    const unsigned p = A(WA)[B48];
    if (!valid(p)) return Oa::DONE;
    const unsigned at = A(WA)[B162] ? A(WA)[B162] : WA;
    WA = static_cast<uint8_t>(p);
    if (at > p) return Oa::OBJART5;
    A(p)[B161] = ANDRES;
  }
  return Oa::DONE;
}

STEP_DISPATCH(Oa, OA_STEPS)

const StepProc<Oa> oa_proc = step_proc<Oa>("OBJART", [](Oa l) { return l == Oa::DONE; }, Oa::DONE);

}  // namespace

int OBJART() {
  if (!valid(WC)) return 0;
  run_steps(oa_proc, Oa::OBJART1);
  return 0;
}
