// The Spanish preposition pass.
//
// English prepositions are translated by the words that govern them: a
// verb's, noun's or adjective's dictionary clues give, for each English
// preposition, the number of the Spanish preposition to use when the
// preposition depends on the word (governs number) and when it introduces
// the word as its object (object number). The pass runs the verb pre-pass
// lestempd, gives every preposition its Spanish number in B161 and its text
// (PREPRTN, PREPMEAN, INSMEAN), gives every noun-like word its Spanish
// gender and number (MARKRTN), and moves the gender and number of the word
// the sentence header names into the header. The texts are in xsprptbl.
#include "spanish/esprep.h"

#include <cstring>
#include <string>
#include <utility>

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "rules/preplu.h"
#include "spanish/xsprptbl.h"
#include "steps.h"
#include "tmalloc.h"
#include "transfer/lestempd.h"
#include "typesdlu.h"

uint8_t B5301SW = 0;

namespace {

constexpr unsigned SMC_A_FOLLOWS = 0x0401, SMC_DE_FOLLOWS = 0x0402, SMC_PLURAL_USE = 0x0408,
                   SMC_SINGULAR_USE = 0x0420;
constexpr uint8_t PGV_AFTER_OBJECT = 0x01;  // B53: the governor is tried only after the object

bool valid(unsigned w) { return w != 0 && w <= HMEND && w != 255; }
uint8_t kind_of(const DM* n) { return static_cast<uint8_t>(n->meaning_code >> 24); }

bool in_range(unsigned n, unsigned lo, unsigned hi) { return n >= lo && n <= hi; }

// The main text becomes a copy of text, not settled.
void set_main_text(unsigned w, const char* text) {
  char* copy = tmalloc_strdup(text);
  if (!copy) return;
  A(w).B198 = copy;
  size_t n = std::strlen(copy);
  A(w)[B60] = static_cast<uint8_t>(n > 255 ? 255 : n);
  A(w)[B53] &= static_cast<uint8_t>(~B53_SETTR);
}

void empty_meaning(unsigned w) { Set_dm(w, 0, "$$$"); }

// The noun, pronoun or -ING form that word x is or opens (BOOK for the THE
// of THE BOOK), or 0.
unsigned phrase_head(unsigned x) {
  WalkLimit limit{"PREPRTN idiom object"};
  while (valid(x) && x <= EOS && !(A(x)[B12] & B12_CN) && valid(A(x)[B16]) && A(x)[B16] > x && limit.step())
    x = A(x)[B16];
  return valid(x) && x <= EOS && ((A(x)[B12] & B12_CN) || In_list(A(x)[POS], {0x10, 0x24, 0x4C, 0x70, 0x74, 0x78}))
             ? x
             : 0;
}

// An idiom that is a preposition (AS WELL AS: ADEMA'S DE) governs what
// follows it, not one of its own later words: it takes the object that the
// first of those has beyond the idiom, or, when none has one (the analysis
// may read the idiom's words as it likes), the phrase right after it.
void idiom_object() {
  AA& w = A(CW);
  const unsigned o = w[OBJ];
  if (!(w[B106] & B106_IDIOM_FIRST) || !valid(o) || !(A(o)[B106] & B106_IDIOM_FURTHER)) return;
  unsigned last = CW;
  while (last < EOS && (A(last + 1u)[B106] & B106_IDIOM_FURTHER)) ++last;
  unsigned object = 0;
  for (unsigned x = CW + 1u; x <= last && !object; ++x)
    if (valid(A(x)[OBJ]) && A(x)[OBJ] > last) object = A(x)[OBJ];
  if (!object && last < EOS) {
    object = phrase_head(last + 1u);
    // Taken from a word outside the idiom that the analysis gave it to as
    // its object (B18, back link B28) or second object (B19, back link B29).
    for (auto [slot, back] : {std::pair{B18, B28}, std::pair{B19, B29}}) {
      const unsigned g = valid(object) ? A(object)[back] : 0;
      if (!valid(g) || (g >= CW && g <= last)) continue;
      if (A(g)[slot] == object) A(g)[slot] = 0;
      A(object)[back] = 0;
    }
  }
  if (!object) return;
  w[OBJ] = static_cast<uint8_t>(object);
  A(object)[B28] = CW;
}

// A preposition written DE or A, or ending in DE or A (an idiom's ADEMA'S
// DE or JUNTO A, a meaning "A" where the pass's own A is not asked for), is
// made a preposition that DE or A follows, as the chosen meanings of DE and
// A are: the DE or A goes to what follows (DEL and AL before EL) and the
// text keeps what comes before it.
void written_contraction_follows() {
  AA& w = A(CW);
  if (Tst_smc(CW, SMC_DE_FOLLOWS) || Tst_smc(CW, SMC_A_FOLLOWS) || (w[B43] & 0xA0)) return;
  const char* text = w[B60] && w.B198 ? w.B198 : (w.B194 ? w.B194->text : nullptr);
  const size_t n = text ? std::strlen(text) : 0;
  struct Written {
    const char* word;
    unsigned smc;
    uint8_t b43;
  };
  for (const Written& c : {Written{"DE", SMC_DE_FOLLOWS, 0x20}, Written{"A", SMC_A_FOLLOWS, 0x80}}) {
    const size_t k = std::strlen(c.word);
    if (n < k || std::strcmp(text + n - k, c.word) != 0 || (n > k && text[n - k - 1] != ' ')) continue;
    // Not settled: the synthesis of prepositions writes the DE or A (an
    // idiom's first word too).
    if (n == k) {
      empty_meaning(CW);
      Clr_mn(CW);
      w[B53] &= static_cast<uint8_t>(~B53_SETTR);
    } else {
      set_main_text(CW, std::string(text, n - k - 1).c_str());
    }
    w[B43] |= c.b43;
    Set_smc(CW, c.smc);
    return;
  }
}

}  // namespace

// ---- PREPMEAN -----------------------------------------------------------------

int PREPMEAN() {
  AA& w = A(CW);
  const uint8_t* p = valid(WP) ? prepclu_word(WP) : nullptr;
  dbg_printf("CW = %x WP= %x X15 = %x\n", CW, WP, p ? (p[0] << 8 | p[1]) : 0);
  if (!p) return 0;
  if (WP == w[PGV]) {
    const uint8_t n = p[0];
    dbg_printf("CW = %x prepnum = %x\n", CW, n);
    w[B161] = n;
    return n;
  }
  uint8_t n = p[1];
  w[B161] = n;
  const unsigned object = w[OBJ];
  if (WP == object || (valid(object) && valid(A(object)[B32]))) return n;
  WalkLimit limit{"PREPMEAN conjuncts"};
  while (limit.step()) {
    const unsigned next = A(WP)[B47];
    if (!valid(next) || next > object) break;
    WP = static_cast<uint8_t>(next);
    p = prepclu_word(WP);
    if (!p) return n;
    n = p[1];
    if (n == w[B161]) return n;
    A(WP)[B161] = n;
  }
  return n;
}

// ---- INSMEAN ------------------------------------------------------------------

namespace {

// IN after a superlative (THE BEST IN THE WORLD) is DE.
bool in_after_superlative() {
  if (!word_is(CW, "IN")) return false;
  const unsigned g = A(CW)[PGV];
  if (!valid(g)) return false;
  if (A(g)[B4] & 0x04) return true;
  const unsigned m = A(g)[B26];
  if (!valid(m)) return false;
  for (unsigned x = m + 1; x < g && x <= EOS; ++x)
    if (A(x)[B4] & 0x04) return true;
  return false;
}

}  // namespace

void INSMEAN(const char* p) {
  AA& w = A(CW);
  const unsigned n = w[B161];
  dbg_printf("Entering INSMEAN, CW:%x B161:%x\n", CW, n);
  if (in_range(n, 1, 19) || in_range(n, 30, 51) || in_range(n, 60, 67)) {
    Drop_smc(CW);
    if (n == 1) return;
    const bool alone = n == 40 || n == 60;
    if (alone) {
      empty_meaning(CW);
      p = w.B194 ? w.B194->text : nullptr;
    }
    if (in_range(n, 30, 51)) {
      w[B43] |= 0x20;
      Set_smc(CW, SMC_DE_FOLLOWS);
    } else if (in_range(n, 60, 67)) {
      Set_smc(CW, SMC_A_FOLLOWS);
      w[B43] |= 0x80;
    }
    if (alone || !p) return;
    set_main_text(CW, p);
    return;
  }
  w[B53] &= static_cast<uint8_t>(~B53_PREP_CHOSEN);
  if (in_after_superlative()) {
    empty_meaning(CW);
    Set_smc(CW, SMC_DE_FOLLOWS);
  }
  if (Tst_smc(CW, SMC_DE_FOLLOWS))
    w[B43] |= 0x20;
  else if (Tst_smc(CW, SMC_A_FOLLOWS))
    w[B43] |= 0x80;
  if (w.B194 && w.B194->text && std::strcmp(w.B194->text, "$$$") != 0) set_main_text(CW, w.B194->text);
}

// ---- PREPRTN ------------------------------------------------------------------

namespace {

#define PR_STEPS(X) X(PREP1) X(PREP2) X(PREP3) X(PREP4) X(PREP5) X(PREP6) X(PREP7)
#define PR_EXITS(X) X(DONE)

STEP_LABELS(Pr, PR_STEPS, PR_EXITS)

Pr PREP1() {
  B5301SW = 0;
  return (A(CW)[B106] & 0xF8) ? Pr::PREP7 : Pr::PREP2;
}

Pr PREP2() {
  prep_set_prepid();
  dbg_printf("Just did preplu: CW = %x PREPID = %x\n", CW, PREPID);
  return PREPID ? Pr::PREP3 : Pr::PREP7;
}

Pr PREP3() {
  const unsigned g = A(CW)[PGV];
  if (!valid(g)) return Pr::PREP4;
  if (!(A(CW)[B53] & PGV_AFTER_OBJECT)) {
    WP = static_cast<uint8_t>(g);
    return Pr::PREP5;
  }
  B5301SW = 1;
  return Pr::PREP4;
}

Pr PREP4() {
  unsigned o = A(CW)[OBJ];
  if (!valid(o)) return Pr::PREP6;
  WalkLimit limit{"PREPRTN object conjuncts"};
  while (valid(A(o)[B48]) && A(o)[B48] >= CW && limit.step()) o = A(o)[B48];
  if (valid(A(o)[B32])) o = A(o)[B32];
  WP = static_cast<uint8_t>(o);
  return Pr::PREP5;
}

Pr PREP5() {
  const int n = PREPMEAN();
  dbg_printf("CW = %x E line mean = %x\n", CW, n);
  if (n == 0) return Pr::PREP6;
  A(CW)[B53] |= B53_PREP_CHOSEN;
  const char* p = getpp(A(CW)[B161]);
  if (!p) return Pr::PREP7;
  dbg_printf("At PREP300+ CW:%x B161:%x\n", CW, A(CW)[B161]);
  INSMEAN(p);
  return Pr::DONE;
}

Pr PREP6() {
  if (B5301SW) {
    dbg_printf("Word: %02x %s\n", CW, "B5301SW on");
    B5301SW = 0;
    WP = A(CW)[PGV];
    return Pr::PREP5;
  }
  INSMEAN(getpp(A(CW)[B161]));
  return Pr::DONE;
}

Pr PREP7() {
  dbg_printf("At PREPDM: CW = %x PREPID = %x\n", CW, PREPID);
  A(CW)[B53] &= static_cast<uint8_t>(~B53_PREP_CHOSEN);
  return Pr::DONE;
}

STEP_DISPATCH(Pr, PR_STEPS)

const auto pr_proc = step_proc<Pr>("PREPRTN", [](Pr l) { return l == Pr::DONE; }, Pr::DONE);

}  // namespace

int PREPRTN() {
  run_steps(pr_proc, Pr::PREP1);
  return 0;
}

// ---- MARKRTN ------------------------------------------------------------------

namespace {

void set_singular(AA& w) { w[B44] = static_cast<uint8_t>((w[B44] | 0x01) & ~0x02); }
void set_plural(AA& w) { w[B44] = static_cast<uint8_t>((w[B44] | 0x02) & ~0x01); }
void set_feminine(AA& w) { w[B44] |= 0x40; }
void set_masculine(AA& w) { w[B44] |= 0x80; }

void english_gender(AA& w) {
  if ((w[B4] & 0x40) && !(w[B4] & 0x80))
    set_feminine(w);
  else
    set_masculine(w);
}

void non_human_gender(AA& w) {
  DM* m = nullptr;
  if (!Setwpdm(&m, CW, 0x10) && !Setwpdm(&m, CW, 0)) return;
  if (kind_of(m) & 0x01)
    set_feminine(w);
  else
    set_masculine(w);
}

void human_gender(AA& w) {
  DM* six = nullptr;
  DM* m = nullptr;
  Setwpdm(&six, CW, 6);
  if (six)
    m = six;
  else
    Setwpdm(&m, CW, 0x10);
  if (!m) {
    if (In_list(w[POS], {0x70, 0x74, 0x78}) && w.B194)
      english_gender(w);
    else
      set_masculine(w);
    return;
  }
  const uint8_t flag = (w[B39] & 0x40) ? 0x01 : 0x02;
  if ((kind_of(m) & flag) || (m->next && (kind_of(m->next) & flag))) {
    if (flag == 0x01)
      set_feminine(w);
    else
      set_masculine(w);
    return;
  }
  if (six) {
    if (kind_of(six) & 0x01)
      set_feminine(w);
    else
      set_masculine(w);
    return;
  }
  non_human_gender(w);
}

void mark_word() {
  AA& w = A(CW);
  const uint8_t c = w[POS];
  if (c == 0x20 || c == 0x2C || c == 0x7C) return;
  DM* noun = nullptr;
  const bool has_noun = Setwpdm(&noun, CW, 0x10) != 0;
  if (c == 0x24) {
    if (!has_noun) {
      if (!(w[B44] & 0x03)) {
        if (!(w[B39] & 0x01) && (w[B4] & 0x02))
          set_plural(w);
        else
          set_singular(w);
      }
      return;
    }
    if ((w[B44] & 0xC0) || !(kind_of(noun) & 0x03)) return;
  }
  if (c == 0x48 || c == 0x4C) {
    if (!has_noun) {
      w[B44] = 0x81;
      return;
    }
    Set_hmdm(CW, noun);
  }
  if (Tst_smc(CW, SMC_SINGULAR_USE))
    set_singular(w);
  else if (Tst_smc(CW, SMC_PLURAL_USE))
    set_plural(w);
  else if (w[B44] & 0x03) {
  } else if (w[B39] & 0x02)
    set_plural(w);
  else
    set_singular(w);
  if (w[B44] & 0xC0) return;
  if (w[B11] & 0x80) {
    if (w[BPQ] != 0x11)
      human_gender(w);
    else if (w[B101] == 'X')
      english_gender(w);
    else
      non_human_gender(w);
  } else {
    non_human_gender(w);
  }
}

}  // namespace

int MARKRTN() {
  mark_word();
  A(CW)[B145] = 0;
  return 0;
}

// ---- the pass -------------------------------------------------------------------

int esprep() {
  lestempd();
  for (unsigned w = FW; w <= EOS && w < AA_RECORDS; ++w)
    if (A(w)[POS] == 0x50) {
      CW = static_cast<uint8_t>(w);
      idiom_object();
      PREPRTN();
      written_contraction_follows();
    }
  for (unsigned w = FW; w <= EOS && w < AA_RECORDS; ++w)
    if ((A(w)[B12] & 0x80) || (A(w)[POS] == 0x4C && valid(A(w)[B31]))) {
      CW = static_cast<uint8_t>(w);
      MARKRTN();
    }
  AA& zero = A(0);
  if (valid(zero[B35])) {
    zero[B36] = A(zero[B35])[B44];
    zero[B35] = 0;
  }
  return 0;
}
