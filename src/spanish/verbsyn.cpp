// The conjugation VERBSYN and its routines.
//
// VERBSYN writes the Spanish verb of CW into the print area: "NO " for a
// negated verb, the clitic pronouns before the form (or after an
// infinitive, a gerund or an affirmative imperative), then one form after
// another as verb_slot_index gives their slots (the auxiliary, HABER, ESTAR
// or SER, printed by VERBAUX, and the verb's own form by VERBCLASS), each
// a stem and its ending from verb_endings and a blank; then the participle
// agreement, the rest of the meaning text, an adjective complement and the
// next verb of a meaning of several verbs. Verb types (class 100 and above)
// are expanded into their stems by Bstems for every form. A word without a
// verb meaning, or whose meaning has no form in the slot, prints its first
// meaning's text as it stands. The form bytes themselves are set by the
// verb phrase (synverb) and the verbal handlers, not here.
#include "spanish/verbsyn.h"

#include <cstring>
#include <initializer_list>

#include "dictionary/sget.h"
#include "globals.h"
#include "messages.h"
#include "spanish/bstems.h"
#include "spanish/inflect.h"
#include "spanish/ssynvtbl.h"
#include "spanish/tf.h"
#include "steps.h"
#include "typesdlu.h"

uint8_t AUX1SW = 0, AUX2SW = 0, CLITSW = 0, NOFORMSW = 0, NEXTVBSW = 0;

namespace {

constexpr unsigned CLASS_HABER = 52, CLASS_ESTAR = 50, CLASS_SER = 69;
constexpr unsigned SMC_ADJ_COMPLEMENT = 0x0308, SMC_NEXT_VERB = 0x0301;
constexpr unsigned VERB_TYPE_FIRST = 100;
constexpr uint8_t CLASS_SEPARATOR = 0xFF;

uint8_t class_of(const DM* node) { return static_cast<uint8_t>(node->meaning_code & 0xFF); }

bool is_personal_pronoun(unsigned w) {
  uint8_t pos = A(w)[POS];
  return pos == 0x70 || pos == 0x74 || pos == 0x78;
}

// A linked word (a link of 0 names none) whose pronoun text can stand as a
// clitic.
bool clitic_candidate(unsigned w) { return w != 0 && is_personal_pronoun(w) && A(w)[B60] != 0 && A(w).B198; }

// Whether a word's main text, without its trailing blanks, is one of texts.
bool main_text_is(unsigned w, std::initializer_list<const char*> texts) {
  AA& r = A(w);
  if (!r.B198) return false;
  size_t n = r[B60];
  while (n > 0 && r.B198[n - 1] == ' ') --n;
  for (const char* t : texts)
    if (std::strlen(t) == n && std::strncmp(r.B198, t, n) == 0) return true;
  return false;
}

// Prints a word's main text as a clitic (or, given one, the text instead)
// and empties it, so that it is not printed again at its own place.
void print_clitic_word(unsigned w, bool before, const char* instead = nullptr) {
  AA& r = A(w);
  if (instead)
    TFword(instead);
  else
    TFwordn(r.B198, r[B60]);
  Clr_mn(w);
  if (before) TFspace();
}

// The indirect object of CW: B19, else the object of a TO attached by B24,
// else that of the TO attached to the B96 word; 0 for none.
unsigned indirect_object() {
  AA& w = A(CW);
  if (w[B19]) return w[B19];
  if (w[B24]) return word_is(w[B24], "TO") ? A(w[B24])[B18] : 0;
  if (w[B96]) {
    unsigned p = A(w[B96])[B24];
    if (p && word_is(p, "TO")) return A(p)[B18];
  }
  return 0;
}

// The reflexive pronoun by a person byte; nullptr when the byte names none
// of SE, ME, NOS.
const char* reflexive_by(uint8_t person) {
  if (person & 0x2C) return "SE";
  if (person & 0x80) return "ME";
  if (person & 0x10) return "NOS";
  return nullptr;
}

// Step 3 of VERBCLIT: the pronouns, each followed by a blank before the form.
void place_pronouns(bool before) {
  AA& w = A(CW);
  if (w[B46] & 0x01) {
    const char* p = reflexive_by(w[B42]);
    if (!p && w[B42] == 0 && w[B117]) p = reflexive_by(A(w[B117])[B42]);
    TFword(p ? p : "SE");
    if (before) TFspace();
    if (!(w[B46] & 0x02)) return;
  }
  unsigned io = indirect_object();
  if (io && io == w[B19] && !is_personal_pronoun(io) && (A(io)[B43] & 0x80)) {
    // A noun as the indirect object, marked for A: LE or LES stands for it
    // (SE before a third-person clitic).
    const bool se = clitic_candidate(w[B18]) && main_text_is(w[B18], {"LO", "LA", "LOS", "LAS"});
    TFword(se ? "SE" : (A(io)[B44] & 0x02) ? "LES" : "LE");
    if (before) TFspace();
  } else if (io && is_personal_pronoun(io)) {
    if (A(io)[B60] != 0 && A(io).B198) {
      // LE or LES before a third-person LO, LA, LOS or LAS is SE: "se lo da".
      const bool se = main_text_is(io, {"LE", "LES"}) && clitic_candidate(w[B18]) &&
                      main_text_is(w[B18], {"LO", "LA", "LOS", "LAS"});
      print_clitic_word(io, before, se ? "SE" : nullptr);
    }
    if (!w[B18]) return;
  } else if (!w[B18]) {
    const char* p = w[B44] == 0x82 ? "LOS " : w[B44] == 0x41 ? "LA " : w[B44] == 0x42 ? "LAS " : "LO ";
    TFword(p);
    return;
  }
  if (clitic_candidate(w[B18])) print_clitic_word(w[B18], before);
}

}  // namespace

// ---- the form slot and the stems -------------------------------------------

unsigned verb_slot_index() {
  AA& w = A(CW);
  if (AUX2SW) {
    AUX2SW = 0;
    return ((w[B46] & 0x04) && !(w[B41] & 0x01)) ? SLOT_GERUND : SLOT_PARTICIPLE;
  }
  if (AUX1SW) {
    if (w[B46] & 0x04) {
      AUX1SW = 0;
      if (w[B41] & 0x04) {
        AUX2SW = 1;
        return SLOT_PARTICIPLE;
      }
      if (w[B41] & 0x01) AUX2SW = 1;
      return SLOT_GERUND;
    }
    if ((w[B41] & 0x05) == 0x05) AUX2SW = 1;
    AUX1SW = 0;
    return SLOT_PARTICIPLE;
  }
  if ((w[B41] & 0x05) || (w[B46] & 0x1C)) AUX1SW = 1;
  uint8_t person = w[B42];
  if (person) {
    unsigned p = (person & 0x80) ? 0 : (person & 0x04) ? 5 : (person & 0x20) ? 2 : (person & 0x10) ? 3 : (person & 0x08) ? 4 : 2;
    if (w[B41] & 0x80) return p + ((w[B41] & 0x02) ? SLOT_SUBJUNCTIVE : SLOT_PRESENT);
    if (w[B41] & 0x40) return p + ((w[B41] & 0x02) ? SLOT_IMPERFECT_SUBJUNCTIVE : SLOT_IMPERFECT);
    if (w[B41] & 0x20) return p + SLOT_PRETERITE;
    if (w[B41] & 0x10) return p + SLOT_FUTURE;
    if (w[B41] & 0x08) return p + SLOT_CONDITIONAL;
    return p;
  }
  if (w[B46] & 0x80) return SLOT_INFINITIVE;
  if (w[B46] & 0x44) return SLOT_GERUND;
  return SLOT_PARTICIPLE;
}

unsigned VERBAUX() {
  AA& w = A(CW);
  if (!AUX2SW && (w[B41] & 0x04)) {
    TFword("H");
    return CLASS_HABER;
  }
  if (w[B46] & 0x04) {
    if (AUX2SW && (w[B41] & 0x01)) return CLASS_SER;
    TFword("EST");
    return CLASS_ESTAR;
  }
  if (w[B46] & 0x10) {
    TFword("EST");
    return CLASS_ESTAR;
  }
  return CLASS_SER;
}

DM* run_bstems(DM* node) {
  if (!node || class_of(node) < VERB_TYPE_FIRST) return node;
  trace_word(CW, "about to execute bstems");
  DM* chain = node;
  if (!Bstems(&chain)) chain = node;
  WalkLimit limit{"stem chain"};
  for (const DM* n = chain; n && limit.step(); n = n->next) dbg_printf("Dict mean >%s<\n", n->text ? n->text : "");
  return chain;
}

unsigned VERBCLASS(unsigned ndx) {
  DMCUR = run_bstems(DMVERB);
  if (!DMCUR) {
    NOFORMSW = 1;
    return 0;
  }
  WalkLimit limit{"verb meaning chain"};
  for (DM* n = DMCUR; n && limit.step(); n = n->next) {
    uint8_t cls = class_of(n);
    if (dm_kind(n) < 0xC0 || cls >= VERB_CLASSES) break;
    if (!verb_ending(cls, ndx)) continue;
    print_meaning_word(n);
    if (cls == CLASS_SER) TFending(nullptr, 3);  // the row holds whole forms
    return cls;
  }
  NOFORMSW = 1;
  return 0;
}

void VERBEND(unsigned cls, unsigned ndx) {
  dbg_printf("CW =%x SYN=%x NDX=%x\n", CW, cls, ndx);
  const char* ending = verb_ending(cls, ndx);
  if (ending) TFword(ending);
  TFspace();
}

// ---- clitics and agreement -------------------------------------------------

void VERBCLIT() {
  AA& w = A(CW);
  if (!(w[B46] & 0x03)) return;
  const bool affirmative_imperative = (w[B50] & B50_IMPRT) && !(w[B50] & B50_NEG);
  if (CLITSW == 0) {
    CLITSW = 1;
    if ((w[B46] & 0xC0) || affirmative_imperative) return;
    place_pronouns(true);
    return;
  }
  CLITSW = 0;
  bool accent;
  if (w[B46] & 0x80)
    accent = (w[B46] & 0x03) == 0x03 || (clitic_candidate(w[B18]) && clitic_candidate(indirect_object()));
  else if ((w[B46] & 0x40) || affirmative_imperative)
    accent = true;
  else
    return;
  if (accent) ADDACCNT();
  TFending(nullptr, 1);  // back over the blank after the form
  place_pronouns(false);
}

void PARTAGR() {
  // B44 is read as the adjective inflection reads it: no gender bit counts
  // as masculine, no number bit as singular.
  uint8_t gn = A(CW)[B44];
  const bool feminine = gn & B44_F, plural = gn & B44_PLURAL;
  if (!feminine && !plural) return;
  if (print_ptr > print_word_start && print_ptr[-1] == ' ') TFending(nullptr, 1);
  if (feminine && print_ptr > print_word_start) TFending("A", 1);
  if (plural) TFword("S");
}

void verb_adj_complement() {
  AA& w = A(CW);
  if (!Tst_smc(CW, SMC_ADJ_COMPLEMENT)) return;
  TFspace();
  unsigned agree = 0;
  if (w[B18])
    agree = w[B18];
  else if (w[B111] && (w[B12] & B12_CVB))
    agree = w[B111];
  else if (w[B114])
    agree = w[B114];
  else if (w[B31] && A(w[B31])[B18])
    agree = A(w[B31])[B18];
  if (agree)
    w[B44] = A(agree)[B44];
  else if (w[B44] == 0)
    w[B44] = 0x81;
  ++w[B145];
  ADJINSW = 1;
  if (Setwpdm(&DMADJ, CW, 0x20)) ADJSYN();
}

DM* verb_next_part(DM* node) {
  if (!node || !Tst_smc(CW, SMC_NEXT_VERB)) return node;
  infl_space();
  bool separator = false;
  WalkLimit limit{"verb parts"};
  while (limit.step()) {
    if (class_of(node) == CLASS_SEPARATOR) {
      NEXTVBSW = 1;
      separator = true;
    }
    if (!node->next) break;
    node = node->next;
    ++A(CW)[B145];
    if (separator) break;
  }
  return node;
}

// ---- VERBSYN ---------------------------------------------------------------

namespace {

#define VS_STEPS(X)                                                                      \
  X(VS1) X(VS2) X(VS3) X(VS4) X(VS5) X(VS6) X(VS7) X(VS8) X(VS9) X(VS10) X(VS11) X(VS12) \
  X(VS13)
#define VS_EXITS(X) X(DONE)

STEP_LABELS(Vs, VS_STEPS, VS_EXITS)

unsigned NDX = 0;        // the slot of the form being printed
unsigned form_class = 0;  // the class whose ending it takes

Vs VS1() {
  save_meaning_number();
  if (A(CW)[B50] & B50_NEG) TFword("NO ");
  return Vs::VS2;
}

Vs VS2() {
  DM* verb = nullptr;
  if (!Setwpdm(&verb, CW, 0x30)) return Vs::VS12;
  DMVERB = verb;
  return Vs::VS3;
}

Vs VS3() {
  VERBCLIT();
  return Vs::VS4;
}

Vs VS4() {
  NDX = verb_slot_index();
  dbg_printf("CW:%x NDX:%x\n", CW, NDX);
  return Vs::VS5;
}

Vs VS5() {
  if (AUX1SW == 0 && AUX2SW == 0) {
    form_class = VERBCLASS(NDX);
    if (NOFORMSW) {
      NOFORMSW = 0;
      return Vs::VS12;
    }
  } else {
    form_class = VERBAUX();
  }
  return Vs::VS6;
}

Vs VS6() {
  VERBEND(form_class, NDX);
  return Vs::VS7;
}

Vs VS7() {
  AA& w = A(CW);
  if (AUX2SW) return Vs::VS4;
  if (!AUX1SW) return Vs::VS8;
  if ((w[B41] & 0x04) && (w[B46] & 0xC0) && (w[B46] & 0x01)) {
    VERBCLIT();  // the reflexive pronoun on the non-finite HABER
    TFspace();
  }
  return Vs::VS4;
}

Vs VS8() {
  VERBCLIT();
  return Vs::VS9;
}

Vs VS9() {
  if ((A(CW)[B46] & 0x20) || (A(CW)[B41] & 0x01)) PARTAGR();
  return Vs::VS10;
}

Vs VS10() {
  print_meaning_rest();
  verb_adj_complement();
  DMVERB = verb_next_part(DMVERB);
  return Vs::VS11;
}

Vs VS11() {
  if (!NEXTVBSW) return Vs::VS13;
  NEXTVBSW = 0;
  return Vs::VS3;
}

Vs VS12() {
  DM* first = nullptr;
  if (Setwpdm(&first, CW, 0))
    TFword(first->text);
  else
    TFwordn(A(CW).B251, A(CW).B250);
  return Vs::VS13;
}

Vs VS13() {
  CLITSW = 0;
  AUX1SW = AUX2SW = NOFORMSW = NEXTVBSW = 0;
  restore_meaning_number();
  return Vs::DONE;
}

STEP_DISPATCH(Vs, VS_STEPS)

// A form sequence never needs more than a few rounds; the budget ends a
// meaning whose parts would repeat for ever.
const auto vs_proc = step_proc<Vs>("VERBSYN", [](Vs l) { return l == Vs::DONE; }, Vs::VS13, 2000);

}  // namespace

int VERBSYN() {
  if (run_steps(vs_proc, Vs::VS1) != Vs::DONE) VS13();
  return 0;
}
