// LEXGOIVB: checks the object-and-infinitive construction of a verb with GOI
// (B6 0x40; I saw him leave, they want us to stay) per verb family, and turns
// GOI off where the construction does not hold, so that the Spanish passes
// build none. It changes nothing else.
#include "english/lexpass4.h"
#include "english/lexpass4_int.h"
#include "sem_codes.h"

using namespace lex4;

namespace {

enum class Goi { KEEP, OFF, COMMA, GENERAL };

// A word of the part of speech (or BPQ) strictly between a and b.
bool between(unsigned a, unsigned b, unsigned n, uint8_t value) {
  for (unsigned w = a + 1; w < b && w <= EOS; ++w)
    if (A(w)[n] == value) return true;
  return false;
}

// By the verb's text: CW the verb, WA the infinitive, WP the object.
Goi by_verb() {
  if (begins_one_of(CW, {"SEE", "MAK", "HAV", "HEAR", "FEEL", "WATCH"}) ||
      text_one_of(CW, {"SAW", "MADE", "HAD", "HAS", "FELT"}))
    return between(CW, WA, POS, 0xA8) ? Goi::OFF : Goi::KEEP;
  if (word_begins(CW, "ALLOW")) {
    if (!Tst_cat(WP, cat::MU) && !text_is(A(WP)[B26], "ENOUGH")) return Goi::KEEP;
    return A(WA)[OBJ] ? Goi::OFF : Goi::KEEP;
  }
  if (begins_one_of(CW, {"LET", "ENABL"})) return Goi::KEEP;
  // Every form of these verbs (WANTS, WANTED, PERMITTING ...) takes the comma test.
  if (begins_one_of(CW, {"CAUS", "WANT", "NEED", "PERMIT"})) return Goi::COMMA;
  if (begins_one_of(CW, {"TELL", "PROV", "CONSID"}) || word_is(CW, "TOLD"))
    return A(CW)[INFGV] ? Goi::OFF : Goi::KEEP;
  return Goi::GENERAL;
}

Goi comma_test() {
  if (A(WA)[PRDNADJ]) return Goi::KEEP;
  if (WP > CW) return between(WP, WA, POS, 0x60) ? Goi::OFF : Goi::KEEP;
  return Goi::OFF;
}

Goi general_test() {
  const AA& o = A(WP);
  if ((o[B11] & B11_ANHU) || Tst_cat(WP, cat::ENPRIS) || Tst_cat(WP, cat::COUNTR)) return Goi::KEEP;
  if (o[B132] & B132_TP) return Goi::OFF;
  if (A(WA)[B133] & B133_ANSUB) {
    if (A(CW)[B50] & B50_IMPRT) return Goi::OFF;
    unsigned agent = A(CW)[SEMAGNT];
    if (!in_sentence(agent)) return Goi::KEEP;
    return A(agent)[B11] & (B11_HU | B11_AMB) ? Goi::OFF : Goi::KEEP;
  }
  unsigned obj = A(WA)[OBJ];
  if (A(WA)[B140] == 1 && !(in_sentence(obj) && obj > WA)) {
    unsigned sem = A(WA)[SEMOBJ];
    if (!in_sentence(obj)) {
      if (in_sentence(sem) && A(sem)[B140] != 1) return Goi::KEEP;
    } else if (A(obj)[POS] == 0x7C) {
      return Goi::KEEP;
    }
  }
  return word_begins(CW, "REQUIR") ? Goi::COMMA : Goi::OFF;
}

}  // namespace

int LEXGOIVB() {
  WA = A(CW)[INF];
  if (!in_sentence(WA)) return 0;
  WP = in_sentence(A(CW)[SEMOBJ]) ? A(CW)[SEMOBJ] : A(CW)[OBJ];
  if (!in_sentence(WP)) return 0;
  Goi g = Goi::OFF;
  if (WA > CW && !between(CW - 1u, WA, BPQ, 0x6A)) {
    g = by_verb();
    if (g == Goi::GENERAL) g = general_test();
    if (g == Goi::COMMA) g = comma_test();
  }
  if (g != Goi::OFF) return 0;
  A(CW)[B6] &= static_cast<uint8_t>(~B6_GOI);
  trace_word(CW, "LEXGOIVB SETS OFF B6 X40 (GOI)");
  return 0;
}
