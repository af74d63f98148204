// The synthesis pass `essyn` and its dispatch by word class.
//
// The pass walks the sentence once. Each word whose text no earlier pass has
// settled (B53 0x80) and that is not folded into another (B50 0x01) is
// handled by the routine that SSYNBTBL gives for its POS; the handler writes
// the word's Spanish form into the print area (tf) and the pass then closes
// it with STPRADDR, so that B198/B60 point at it. Every record from word
// zero to EOS then gets the possessive cut POSSCUT.
//
// The class handlers are not in this unit: finite verbs and modals go to
// the verb phrase (synverb), nouns to the noun phrase (synnoun), the words
// that agree with or qualify another to synadj, verbals, prepositions and
// pronouns to synother; the other classes print their first dictionary
// meaning through SYNDEFLT.
#include "spanish/essyn.h"

#include <cstring>

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "run/safeling.h"
#include "spanish/synadj.h"
#include "spanish/synnoun.h"
#include "spanish/synother.h"
#include "spanish/synverb.h"
#include "spanish/tf.h"
#include "tmalloc.h"
#include "typesdlu.h"

namespace {

// The class byte of a meaning: the last byte of its meaning code.
constexpr uint8_t CLASS_WHOLE_FORMS = 69;  // verb class whose forms the conjugation table gives whole

uint8_t class_byte(const DM* node) { return static_cast<uint8_t>(node->meaning_code & 0xFF); }

bool text_starts(const char* text, const char* prefix) {
  return text && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

constexpr unsigned SMC_A_FOLLOWS = 0x0401, SMC_DE_FOLLOWS = 0x0402;

// The meaning text that handlers leave out.
char* left_out_text() {
  static char shared[] = "   ";
  char* copy = tmalloc_strdup(shared);
  return copy ? copy : shared;
}

}  // namespace

// SSYNBTBL: POS / 4 -> handler.
const SynHandler SSYNBTBL[64] = {
    /* 0x00 */ SYNDEFLT,
    /* 0x04 */ VERBPHR,
    /* 0x08 */ VERBPHR,
    /* 0x0C */ SYNDEFLT,
    /* 0x10 */ NOUNPHR,
    /* 0x14 */ SYNDEFLT,
    /* 0x18 */ SYNDEFLT,
    /* 0x1C */ SYNDEFLT,
    /* 0x20 */ SYNPOS20,
    /* 0x24 */ SYNPOS24,
    /* 0x28 */ SYNPOS28,
    /* 0x2C */ SYNPOS2C,
    /* 0x30 */ SYNPOS30,
    /* 0x34 */ SYNDEFLT,
    /* 0x38 */ SYNPOS38,
    /* 0x3C */ SYNPOS3C,
    /* 0x40 */ VERBPHR,
    /* 0x44 */ SYNPOS44,
    /* 0x48 */ SYNPOS44,
    /* 0x4C */ prespart,
    /* 0x50 */ SYNPOS50,
    /* 0x54 */ VERBPHR,
    /* 0x58 */ SYNPOS44,
    /* 0x5C */ SYNDEFLT,
    /* 0x60 */ SYNDEFLT,
    /* 0x64 */ SYNDEFLT,
    /* 0x68 */ SYNDEFLT,
    /* 0x6C */ SYNPOS6C,
    /* 0x70 */ SYNPOS70,
    /* 0x74 */ SYNPOS70,
    /* 0x78 */ SYNPOS70,
    /* 0x7C */ SYNPOS7C,
    /* 0x80 */ SYNPOS7C,
    /* 0x84 */ prespart,
    /* 0x88 */ SYNPOS38,
    /* 0x8C */ prespart,
    /* 0x90 */ SYNDEFLT,
    /* 0x94 */ SYNDEFLT,
    /* 0x98 */ SYNDEFLT,
    /* 0x9C */ SYNDEFLT,
    /* 0xA0 */ SYNPOSA0,
    /* 0xA4 */ SYNDEFLT,
    /* 0xA8 */ SYNPOSA8,
    /* 0xAC */ SYNDEFLT,
    /* 0xB0 */ SYNDEFLT,
    /* 0xB4 */ SYNDEFLT,
    /* 0xB8 */ SYNDEFLT,
    /* 0xBC */ SYNDEFLT,
    /* 0xC0 */ SYNDEFLT,
    /* 0xC4 */ SYNDEFLT,
    /* 0xC8 */ SYNDEFLT,
    /* 0xCC */ SYNDEFLT,
    /* 0xD0 */ SYNDEFLT,
    /* 0xD4 */ SYNDEFLT,
    /* 0xD8 */ SYNDEFLT,
    /* 0xDC */ SYNDEFLT,
    /* 0xE0 */ SYNDEFLT,  // never dispatched: the word keeps its English text
    /* 0xE4 */ nullptr,   // format marker: left untouched
    /* 0xE8 */ SYNDEFLT,
    /* 0xEC */ SYNDEFLT,
    /* 0xF0 */ SYNDEFLT,
    /* 0xF4 */ SYNDEFLT,
    /* 0xF8 */ SYNDEFLT,
    /* 0xFC */ SYNDEFLT,
};

int SYNDEFLT() {
  AA& w = A(CW);
  DMCUR = nullptr;
  Setwpdm(&DMCUR, CW, 0);  // the first meaning, of any class
  if (!DMCUR) {
    Set_mn_src(CW);
    return 0;
  }
  if (text_starts(DMCUR->text, "   "))
    w[B53] |= 0x80;
  else
    TFword(DMCUR->text);
  return 0;
}

int POSSCUT() {
  AA& w = A(CW);
  if (!(w[B3] & 0x40) || w[B60] == 0 || (w[B101] != 'N' && w[B101] != 'X')) return 0;
  if (!w.B194 || class_byte(w.B194) != 0) return 0;
  if (!Repl_mn_end(CW, "'S", "")) Repl_mn_end(CW, "'", "");
  return 0;
}

namespace {

enum class Step { Close, Skip };

// Steps 6 to 8 of the pass for the word CW: has its text written, and says
// whether the word is then closed.
Step synthesise_word(bool plain) {
  AA& w = A(CW);
  if (plain) {
    SYNDEFLT();
    return Step::Close;
  }
  if (w[B1] == 0xE0 || !w.B194) {
    Set_mn_src(CW);
    return Step::Close;
  }
  DM* first = w.B194;
  if (text_starts(first->text, "$$$") && class_byte(first) != CLASS_WHOLE_FORMS) {
    if (w[B1] != 0x50 && w[B1] != 0x6C) {
      first->text = left_out_text();
      first->text_len = 3;
    } else if (Tst_smc(CW, SMC_DE_FOLLOWS) || Tst_smc(CW, SMC_A_FOLLOWS) || (w[B43] & 0xA0)) {
      w.B194 = nullptr;  // the preposition's handler writes A or DE
    } else {
      return Step::Skip;
    }
  }
  // A meaning left out prints nothing, whichever handler the word's class
  // would choose: the word keeps its earlier text and is not closed.
  if (w.B194 && text_starts(w.B194->text, "   ")) {
    w[B53] |= 0x80;
    return Step::Close;
  }
  if (w[B1] & 0x03) {
    SYNDEFLT();
    return Step::Close;
  }
  dbg_printf("Dispatch at SSYNBTBL on CW=%x POS=%x\n", CW, w[B1]);
  SynHandler handler = SSYNBTBL[w[B1] >> 2];
  if (!handler) return Step::Skip;
  handler();
  return Step::Close;
}

}  // namespace

int essyn() {
  const bool plain = TC != 0;
  if (!print_area && tf_alloc_print_area() != 0) return 0;
  tf_begin_sentence();
  // No meaning node of an earlier sentence is followed.
  DMCUR = DMADJ = DMNOUN = DMVERB = nullptr;
  CW = 0;  // word zero
  // Every word is handled once; a handler that moved CW back could repeat
  // words, so the walk is bounded by the table's size.
  for (unsigned steps = 0;; ++steps) {
    ling_poll_cancel();
    POSSCUT();
    unsigned next = CW + 1u;
    if (next > EOS) return 0;
    if (steps >= AA_RECORDS) {
      dbg_printf("essyn: walk stopped after %u words\n", steps);
      return 0;
    }
    CW = static_cast<uint8_t>(next);
    tf_begin_word();
    AA& w = A(CW);
    if ((w[B53] & 0x80) || (w[B50] & 0x01)) continue;
    if (synthesise_word(plain) == Step::Close && !(w[B53] & 0x80)) STPRADDR();
  }
}
