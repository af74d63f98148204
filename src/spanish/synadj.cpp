// The synthesis handlers of the words that agree with a noun or qualify a
// word: adjectives, pronominal determiners, comparatives, ordinals,
// adverbs, past participles, English articles, numbers and the infinitive
// particle TO. They decide agreement (PREDAGR), placement, the fixed
// Spanish words around the word (NO, MA'S, LO ... POSIBLE, EL/LOS/LA/LAS)
// and hand the word to the inflection (ADJSYN, MENTESYN, NOUNSYN) or to
// the conjugation. The noun phrase's article steps are in synnoun.
#include "spanish/synadj.h"

#include <cstring>

#include "dictionary/sget.h"
#include "globals.h"
#include "spanish/essyn.h"
#include "spanish/inflect.h"
#include "spanish/synnoun.h"
#include "spanish/synverb.h"
#include "spanish/tf.h"
#include "spanish/verbsyn.h"
#include "tmalloc.h"
#include "typesdlu.h"

namespace {

// The first three values are repeated in synnoun.cpp, where OBJART and ADJPLACE's neighbours test
// the same codes, so a change here must be made there too.
constexpr unsigned SMC_A_FOLLOWS = 0x0401, SMC_DE_FOLLOWS = 0x0402, SMC_REFLEXIVE_USE = 0x0108,
                   SMC_SINGULAR_USE = 0x0420;

// Word links use 0 for no word; 255 is refused even if HMEND reaches that far.
bool valid(unsigned w) { return w != 0 && w <= HMEND && w != 255; }
bool settled_empty(unsigned w) { return (A(w)[B53] & 0x80) && A(w)[B60] == 0; }
uint8_t pos_of(unsigned w) { return A(w)[POS]; }
uint8_t kind_of(const DM* n) { return static_cast<uint8_t>(n->meaning_code >> 24); }

// Only the number bits change and the gender bits stay: 0x41 becomes 0x42, and make_singular turns
// it back.
void make_plural(unsigned w) { A(w)[B44] = static_cast<uint8_t>((A(w)[B44] | 0x02) & ~0x01); }
void make_singular(unsigned w) { A(w)[B44] = static_cast<uint8_t>((A(w)[B44] | 0x01) & ~0x02); }

// The first conjunction between from (exclusive) and to (inclusive).
unsigned conjunction_after(unsigned from, unsigned to) {
  for (unsigned x = from + 1; x <= to && x <= EOS; ++x)
    if (A(x)[B40] & 0x80) return x;
  return 0;
}

unsigned conjunction_before(unsigned from) {
  // from must be at least 1, or from - 1 wraps around; the test x > 0 ends the countdown before it
  // wraps when FW is 0.
  for (unsigned x = from - 1; x >= FW && x > 0; --x)
    if (A(x)[B40] & 0x80) return x;
  return 0;
}

}  // namespace

// ---- PREDAGR ----------------------------------------------------------------

namespace {

// One step of the agreement walk from the conjunct cur to the conjunct n
// over the conjunction conj; true when the walk stops.
bool agreement_step(unsigned cur, unsigned n, unsigned conj, bool& first) {
  AA& w = A(CW);
  // With this conjunction the sum of the nouns does not count: B44 is copied whole from n, number
  // included, and the walk ends.
  if (conj && A(conj)[BPQ] == 0x66) {
    w[B44] = A(n)[B44];  // agrees with the nearer noun
    return true;
  }
  // Two nouns make a plural, so the first step changes the number once. A masculine cur then ends
  // the walk, since no later noun can change masculine plural.
  if (first) {
    first = false;
    w[B44] = static_cast<uint8_t>((w[B44] | 0x02) & ~0x01);
    if (A(cur)[B44] & 0x80) return true;
  }
  // One masculine noun makes the whole chain masculine: feminine 0x41 became 0x42 in the first
  // step, and a conjunct with 0x81 now makes it 0x82.
  if (A(n)[B44] & 0x80) {
    w[B44] = static_cast<uint8_t>((w[B44] | 0x80) & ~0x40);
    return true;
  }
  return false;
}

void predagr_coordinated(unsigned r) {
  bool first = true;
  unsigned cur = r;
  WalkLimit limit{"PREDAGR conjuncts"};
  // An adjective behind its nouns walks forward over B47 up to itself. One marked as standing
  // before its noun (0x80 in B45) walks back over B48 instead.
  if (valid(A(r)[B47]) && !(A(CW)[B45] & 0x80)) {
    bool stepped = false;
    while (limit.step()) {
      const unsigned n = A(cur)[B47];
      if (!valid(n) || n > CW) break;
      stepped = true;
      if (agreement_step(cur, n, conjunction_after(cur, n), first)) return;
      cur = n;
    }
    // The backward walk is a fallback for a forward walk that found no conjunct; running both
    // would apply the agreement twice.
    if (stepped) return;
  }
  while (limit.step()) {
    const unsigned n = A(cur)[B48];
    if (!valid(n) || n < CW) break;
    if (agreement_step(cur, n, conjunction_before(cur), first)) return;
    cur = n;
  }
}

}  // namespace

int PREDAGR() {
  AA& w = A(CW);
  // A B44 set earlier stands. SYNPOS2C and SYNPOSA0 rely on this when they copy a gender and
  // number before they call SYNPOS20.
  if (!w[B44]) {
    unsigned r = 0;
    if (valid(w[B114])) {
      r = w[B114];
    } else if (valid(w[B16])) {
      r = w[B16];
      // For a word before its nouns, r moves back to the earliest conjunct not before CW.
      // predagr_coordinated then finds no further conjunct, so the word agrees with that nearest
      // noun alone.
      if (w[B45] & 0x80) {
        WalkLimit limit{"PREDAGR referent"};
        while (valid(A(r)[B48]) && A(r)[B48] >= CW && limit.step()) r = A(r)[B48];
      }
    } else if (valid(w[B17])) {
      r = w[B17];
    } else if (w[B97] && valid(w[B111])) {
      r = w[B111];
    } else if ((w[B41] & 0x01) && valid(w[B102])) {
      r = w[B102];
    }
    if (!r) {
      // Without a referent the form is masculine singular.
      w[B44] = 0x81;
    } else {
      w[B44] = A(r)[B44];
      // 0x20 marks nouns that take EL in the singular but LAS in the plural. Their adjectives are
      // feminine, so 0x21 becomes 0x41.
      if (w[B44] & 0x20) w[B44] = static_cast<uint8_t>((w[B44] & ~0x20) | 0x40);
      if (A(r)[B44] != 0x82) predagr_coordinated(r);
    }
  }
  WalkLimit limit{"PREDAGR copy"};
  // Coordinated adjectives after CW take the same agreement, up to the first that already has its
  // own.
  for (unsigned x = CW; valid(A(x)[B47]) && A(A(x)[B47])[B44] == 0 && limit.step(); x = A(x)[B47])
    A(A(x)[B47])[B44] = A(x)[B44];
  return 0;
}

// ---- adjectives --------------------------------------------------------------

int ADJMEAN() {
  // Cleared first so that a failed search cannot leave the meaning of an earlier word for ADJSYN.
  DMADJ = nullptr;
  if (!Setwpdm(&DMADJ, CW, 0x20)) Setwpdm(&DMADJ, CW, 0);
  return DMADJ ? 1 : 0;
}

int ADJCONTR() {
  AA& w = A(CW);
  uint8_t mark = 0;
  // The marks are those article_text reads: '<' selects the row of A, '(' the row of DE. A word
  // with both codes takes A.
  if (Tst_smc(CW, SMC_A_FOLLOWS))
    mark = '<';
  else if (Tst_smc(CW, SMC_DE_FOLLOWS))
    mark = '(';
  if (!mark) return 0;
  const uint8_t kept_tc = TC;
  TC = mark;
  const uint8_t kept_wa = WA;
  const unsigned n0 = w[B16];
  // Only the last adjective of a coordinated chain writes the preposition, and only if it is not
  // placed after its noun.
  if (!valid(w[B47]) && !(w[B45] & 0x40) && valid(n0) && pos_of(n0) != 0x30 && !settled_empty(n0)) {
    WalkLimit limit{"ADJCONTR conjuncts"};
    for (unsigned n = n0; valid(n) && n > CW && limit.step(); n = A(n)[B48]) {
      AA& nn = A(n);
      const uint8_t k161 = nn[B161], k162 = nn[B162];
      // ARTPRT reads the mark from the noun, so the preposition and article come out as one text:
      // '(' with a definite 0x41 gives DE LA.
      nn[B161] = TC;
      WA = static_cast<uint8_t>(n);
      NOUNGEND();
      WA = static_cast<uint8_t>(n);
      // The definite bit is set before DETART, which stops in DT2 when an article choice is
      // already present.
      if (word_is(CW, "MOST")) nn[B43] |= 0x04;
      DETART();
      // DAARSW makes LOCART begin its search after CW when the noun has left modifiers, so the
      // text does not land before the adjective. It also lets ARTPRT write for a noun already
      // marked as written.
      DAARSW = 1;
      LOCART();
      ARTPRT();
      // Replaces the article choice with "no article", so that DETART does not choose a second one
      // when the noun is synthesised. The two marks are put back for the same reason.
      nn[B43] = static_cast<uint8_t>((nn[B43] & 0xE2) | 0x01);
      nn[B161] = k161;
      nn[B162] = k162;
    }
  }
  DAARSW = 0;
  WA = kept_wa;
  TC = kept_tc;
  return 0;
}

int SYNPOS20() {
  if (!ADJMEAN()) SYNDEFLT();
  PREDAGR();
  ADJPLACE(CW);
  // The adjective itself serves as the noun here and needs its own article. DMNOUN must point into
  // this word's chain, or DETART finds no article class.
  if (A(CW)[B12] & 0x80) {
    DMCUR = DMNOUN = DMADJ;
    WA = CW;
    LOCART();
    DETART();
    ARTPRT();
  }
  if (DMADJ) ADJSYN();
  ADJCONTR();
  return 0;
}

int SYNPOS24() {
  AA& w = A(CW);
  const unsigned p = w[B32];
  if (valid(p)) {
    w[B44] = A(p)[B44];
    // B4 overrules the copied number: without 0x02 the word is singular, with 0x02 alone plural,
    // and with both bits the number of p stays. A p of 0x42 and a B4 of 0x01 give 0x41.
    if (!(w[B4] & 0x02))
      make_singular(CW);
    else if (!(w[B4] & 0x01))
      make_plural(CW);
  }
  DM* adj = nullptr;
  if (w[BPQ] == 0x27) {
    switch (w[B44]) {
      case 0x82: TFword("LOS "); break;
      case 0x41: TFword("LA "); break;
      case 0x42: TFword("LAS "); break;
      default: TFword("EL "); break;
    }
    if (Setwpdm(&adj, CW, 0x20)) {
      DMADJ = adj;
      ADJSYN();
    } else {
      SYNDEFLT();
    }
    return 0;
  }
  if (Setwpdm(&adj, CW, 0x20)) {
    DMADJ = DMNOUN = adj;
    WA = CW;
    LOCART();
    DETART();
    ARTPRT();
    ADJSYN();
  } else if (Setwpdm(&adj, CW, 0x10)) {
    DMNOUN = adj;
    NOUNSYN();
  } else {
    SYNDEFLT();
  }
  return 0;
}

int SYNPOS28() {
  AA& w = A(CW);
  // Fixes the place before the noun; ADJPLACE leaves a word alone once either placement bit is
  // set.
  w[B45] |= 0x80;
  const unsigned n = w[B16];
  if (valid(n) && (Tst_cat(n, 0x1804) || Tst_cat(n, 0x1B08)) && valid(A(n)[B28]) &&
      Tst_smc(A(n)[B28], SMC_REFLEXIVE_USE)) {
    w[B53] |= 0x80;
    return 0;
  }
  return SYNPOS20();
}

int SYNPOS2C() {
  AA& w = A(CW);
  if (valid(w[B32])) w[B44] = A(w[B32])[B44];
  w[B45] |= 0x80;
  const std::string_view t = word_text(CW);
  if (w[B101] == 'N' && w[BPQ] == 0x2D && t.size() >= 2) {
    const std::string_view end = t.substr(t.size() - 2);
    DM* first = w.B194;
    if ((end == "TH" || end == "ST" || end == "ND" || end == "RD") && first && first->text) {
      // The digits with "O" in place of the English ending, in a text of
      // this word's own.
      size_t len = std::strlen(first->text);
      // Drops the two letters of the English ending and leaves room for O and the terminator: 4TH
      // has length 3, keeps 1 and becomes 4O.
      size_t keep = len >= 2 ? len - 2 : 0;
      char* text = static_cast<char*>(tmalloc(keep + 2));
      if (text) {
        std::memcpy(text, first->text, keep);
        text[keep] = 'O';
        text[keep + 1] = '\0';
        DM* node = New_dm((first->meaning_code & 0x00FFFF00u) | 0x80000000u | 5u, text);
        if (node) {
          // The new node takes the place of the first in this word's chain and links to the rest;
          // the old node is not altered. If an allocation fails, the word keeps its old meaning.
          node->next = first->next;
          node->number = first->number;
          node->smc = first->smc;
          w.B194 = node;
        }
      }
    }
  }
  return SYNPOS20();
}

int SYNPOS30() {
  AA& w = A(CW);
  DM* m = nullptr;
  if (!Setwpdm(&m, CW, 0x40) && !Setwpdm(&m, CW, 0x20) && !Setwpdm(&m, CW, 0)) {
    SYNDEFLT();
    return 0;
  }
  DMADJ = m;
  Set_hmdm(CW, m);
  if (w[B50] & 0x20) TFword("NO ");
  // 0x08 in B4 gives MA'S alone; 0x04 without it gives LO MA'S, the word, then POSIBLE. NO was
  // written before, so it stays in front of both.
  if ((w[B4] & 0x0C) && (kind_of(m) & 0x0F) < 0x0F && w[BPQ] != 0x32 && w[BPQ] != 0x36) {
    if (!(w[B4] & 0x08)) {
      TFword("LO ");
      set_after_text(CW, "POSIBLE");
    }
    TFword("MA'S ");
  }
  if ((kind_of(m) & 0xC0) == 0x80) {
    // MENTESYN writes NO itself: it was written above.
    const uint8_t kept = w[B50];
    w[B50] &= static_cast<uint8_t>(~0x20);
    MENTESYN();
    w[B50] = kept;
  } else {
    TFword(m->text);
    ADJCONTR();
  }
  return 0;
}

namespace {

void article_from(unsigned x, unsigned n) {
  switch (A(x)[B44]) {
    case 0x82: TFword("LOS "); break;
    case 0x42: TFword("LAS "); break;
    default: TFword((A(x)[B44] & 0x40) ? "LA " : "EL "); break;
  }
  // The noun is marked too, because SYNPOS3C keeps a later article silent once the noun's B43 is
  // not zero.
  A(n)[B43] |= 0x10;
  A(CW)[B45] |= 0x80;
}

void settle_silent() {
  A(CW)[B53] |= 0x80;
  A(CW)[B45] |= 0x80;
}

}  // namespace

int SYNPOS3C() {
  AA& w = A(CW);
  const unsigned n = w[B16];
  if (!valid(n)) {
    settle_silent();
    return 0;
  }
  if (valid(w[B47])) {
    A(n)[B43] |= 0x01;
    article_from(n, n);
    return 0;
  }
  if (A(n)[B43]) {
    settle_silent();
    return 0;
  }
  // Before an ordinary noun the English article prints nothing, since NOUNPHR decides the Spanish
  // one. The exception is an article right behind another modifier of the same noun: it is written
  // here, or left to the noun as indefinite.
  if (pos_of(n) != 0x20 && pos_of(n) != 0x2C) {
    const unsigned prev = CW - 1u;
    if (prev >= FW && prev > 0 && A(prev)[B16] == n) {
      if (w[BPQ] != 0x3E) {
        article_from(prev, n);
      } else {
        A(n)[B43] |= 0x08;
        settle_silent();
      }
      return 0;
    }
    settle_silent();
    return 0;
  }
  // SYNPOS20 writes the article of an adjective used as a noun, so a second one here would double
  // it.
  if (A(n)[B12] & 0x80) {
    settle_silent();
    return 0;
  }
  if (w[BPQ] == 0x3E) {
    DM* adj = nullptr;
    if (!Setwpdm(&adj, CW, 0x20)) {
      SYNDEFLT();
      return 0;
    }
    DMADJ = adj;
    ADJSYN();
    settle_silent();
    return 0;
  }
  if (valid(A(n)[B118])) {
    article_from(A(n)[B118], n);
    return 0;
  }
  article_from(n, n);
  return 0;
}

int SYNPOS38() {
  AA& w = A(CW);
  if (w[B41] & 0xFC) return VERBPHR();
  if (valid(w[B16]) || valid(w[B17])) {
    DM* adj = nullptr;
    WalkLimit limit{"SYNPOS38 adjective meanings"};
    // Looks for a true adjective meaning first; without one the word is formed from its verb by
    // VERBSYN. PREDAGR runs before either, as both may need the gender and number.
    for (DM* n = w.B194; n && limit.step(); n = n->next)
      if ((kind_of(n) & 0xC0) == 0x80 && !((n->meaning_code >> 8) & 0x80)) {
        adj = n;
        break;
      }
    PREDAGR();
    if (adj) {
      DMADJ = adj;
      ADJSYN();
    } else {
      w[B46] |= 0x20;
      VERBSYN();
    }
    return 0;
  }
  if (valid(w[B114])) {
    PREDAGR();
    w[B46] |= 0x20;
  } else if (w[B12] & 0x80) {
    if (!(w[B3] & 0x08)) w[B41] |= 0x04;
    // The same bit with which NOUNPHR asks VERBSYN for an infinitive.
    w[B46] |= 0x80;
  } else {
    w[B46] |= 0x20;
  }
  VERBSYN();
  return 0;
}

int SYNPOSA0() {
  AA& w = A(CW);
  const unsigned n = w[B16];
  bool as_noun = false;
  if (!valid(n)) {
    if (!(w[B12] & 0x80)) return SYNDEFLT();
    if (word_is(CW, "ONE") && valid(w[B32])) {
      w[B44] = A(w[B32])[B44];
      // The copied word may be plural while ONE is not: 0x42 becomes 0x41, and PREDAGR then keeps
      // it.
      make_singular(CW);
      return SYNPOS20();
    }
    as_noun = true;
  } else {
    w[B45] |= 0x80;
    const std::string_view t = word_text(CW);
    // These leave the noun singular. With kind 0x1E, 0.5 qualifies but 1.5 does not and goes on to
    // the plural.
    if ((w[BPQ] == 0x1E && (t.starts_with(".") || t.starts_with("0."))) || t == "ZERO" || t == "1" ||
        w[BPQ] == 0x1C) {
      make_singular(n);
      return SYNDEFLT();
    }
    if (t == "ONE") {
      w[B44] = A(n)[B44];
      make_singular(CW);
      return SYNPOS20();
    }
    if (!Tst_smc(n, SMC_SINGULAR_USE)) {
      make_plural(n);
      WalkLimit limit{"SYNPOSA0 conjuncts"};
      // Earlier conjuncts of the noun that follow the number become plural as well.
      for (unsigned x = A(n)[B48]; valid(x) && x >= CW && limit.step(); x = A(x)[B48]) make_plural(x);
    }
    if (t.ends_with("DRED")) return SYNPOS20();
    // MILLION is a noun in Spanish: it is followed by DE, and the counted noun loses its article.
    // Other numbers keep their default text.
    if (!t.starts_with("MIL")) return SYNDEFLT();
    set_after_text(CW, "DE");
    A(n)[B43] |= 0x01;
    as_noun = true;
  }
  if (as_noun) {
    NOUNPHR();
    if ((w[B104] >= 1 && w[B104] <= 4) || valid(n)) {
      // NOUNPHR must have run by now, since LOCART stores in B162 the word that carries the
      // article.
      const unsigned at = valid(w[B162]) ? w[B162] : CW;
      A(at)[B43] &= static_cast<uint8_t>(~0x10);
    }
  }
  return 0;
}

int SYNPOSA8() {
  AA& w = A(CW);
  // A Spanish infinitive needs no word for TO, so other kinds of the particle are settled without
  // text.
  if (w[BPQ] != 0x6A) {
    w[B53] |= 0x80;
    return 0;
  }
  for (unsigned x = CW + 1u; x <= EOS; ++x) {
    const uint8_t c = pos_of(x);
    const bool settled = (A(x)[B53] & 0x80) != 0;
    // Adverbs and verbs already settled may stand between the particle and its verb. The first
    // other word ends the search, and if it is a verb, it and its later conjuncts become
    // infinitives.
    if (c == 0x30 || ((c == 0x44 || c == 0x58) && settled)) continue;
    if (c == 0x48 || c == 0x44 || c == 0x58) {
      WalkLimit limit{"SYNPOSA8 conjuncts"};
      for (unsigned y = x; valid(y) && limit.step(); y = A(y)[B47]) A(y)[B46] |= 0x80;
    }
    break;
  }
  return SYNDEFLT();
}
