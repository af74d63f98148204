// LESASKRT (routine 11) with its decision routine LEXASKRT: ASK. The
// decision tells asking a question (PREGUNTAR), asking for something
// (PEDIR), inviting (INVITAR) and asking a question word (HACER), and moves
// a human object to the second-object link; the transfer writes the verb,
// settles the FOR or ABOUT that the meaning takes in, and makes a QUE clause
// of ASK + object + infinitive.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_MONEY = 0x4202;
inline constexpr uint32_t VERB_AR = 0xC0000001, VERB_PEDIR = 0xC000009E;

// Rule 3: a question word or a word after a question determiner.
uint8_t question_or_request() {
  uint8_t m = lex_link(WP, MODL);
  if (lex_text_begins(WP, "QU") || (m && A(m)[BPQ] == 0x7C)) return 2;
  return lex_link(CW, OBJ2) ? 4 : 3;
}

// CW's B24 word has the text (and, when asked, an object).
bool pcomp_is(const char* text, bool with_object = true) {
  uint8_t p = lex_link(CW, PCOMP);
  return p && (!with_object || lex_link(p, OBJ)) && lex_text_is(p, text);
}

uint8_t decide() {
  AA& w = A(CW);
  if (!lex_link(CW, OBJ2)) {
    if (!lex_link(CW, SEMOBJ)) {
      uint8_t p = lex_link(CW, PCOMP);
      if (!p) return 8;
      if (!lex_link(p, OBJ)) return 0;
      if (lex_text_is(p, "ABOUT")) return 7;
      if (lex_text_is(p, "FOR")) return 8;
      return 0;
    }
    if (lex_link(CW, INF) && (w[B6] & B6_GOI)) return 4;
    WP = w[SEMOBJ];
    if (A(WP)[B11] & (B11_HU | B11_AN | B11_AMB)) {
      uint8_t v = pcomp_is("FOR") ? 4 : pcomp_is("TO") ? 6 : 1;
      // The object link goes on both sides; a B18 word other than WP would
      // otherwise keep a back link to ASK.
      uint8_t o = lex_link(CW, OBJ);
      w[OBJ] = 0;
      if (o && A(o)[B28] == CW) A(o)[B28] = 0;
      A(WP)[B28] = 0;
      w[OBJ2] = WP;
      A(WP)[B29] = static_cast<uint8_t>(CW);
      w[SEMOBJ] = 0;
      A(WP)[SEMGVR] = 0;
      trace_word(CW, "LEXASKRT CANCELS 1828 , SETS 1929");
      return v;
    }
    if (Tst_cat(WP, CAT_MONEY)) return 5;
    if (lex_pos(WP) == 0x5C || (A(WP)[B34] & 0x08)) return 2;
    return question_or_request();
  }
  uint8_t o = lex_link(CW, OBJ);
  if ((o && ((A(o)[B34] & 0x08) || lex_pos(o) == 0x5C)) || !lex_take(WP, CW, SEMOBJ)) return 1;
  return question_or_request();
}

void pedir() { Set_dm(CW, VERB_PEDIR, "PEDIR"); }
void pregunt() { Set_dm(CW, VERB_AR, "PREGUNT"); }

// The B24 word of CW when its text is t, else 0.
uint8_t pcomp_word(const char* t) {
  uint8_t p = lex_link(CW, PCOMP);
  return p && lex_text_is(p, t) ? p : 0;
}

}  // namespace

int LEXASKRT() {
  lex_value(decide());
  return 0;
}

int LESASKRT() {
  uint8_t v = lex_decide(LEXASKRT, true);
  if (v == 0) return 0;
  AA& w = A(CW);
  switch (v) {
    case 1:
      pregunt();
      return 0;
    case 2: {
      if (!lex_text_begins(WP, "QU")) {
        pregunt();
        return 0;
      }
      uint8_t subject = lex_link(CW, PSUBJ);
      if ((w[B3] & B3_PSV) && (w[B12] & B12_CVB) && subject && (A(subject)[B11] & (B11_HU | B11_AMB))) {
        A(WP)[B53] |= B53_SETTR;
        Set_dm(CW, 0xC0000068, "INTERROGUAR");
        return 0;
      }
      Set_dm(CW, 0xC0000088, "HACER");
      if (!(A(WP)[B34] & 0x30) && !lex_link(CW, MODL)) A(WP)[B43] |= B43_NO_ARTICLE;
      return 0;
    }
    case 3:
      pedir();
      return 0;
    case 4: {
      pedir();
      if (lex_link(CW, INF)) {
        lex_que_clause(true, "LESASKRT SETS UP ''THAT'' CLAUSE");
        return 0;
      }
      if (uint8_t p = pcomp_word("FOR")) {
        A(p)[B53] |= B53_SETTR;
        Clr_mn(p);
        uint8_t o = lex_link(p, OBJ);
        if (o && !(A(o)[B34] & 0x30) && (A(o)[B11] & B11_MS)) A(o)[B43] |= B43_NO_ARTICLE;
      }
      return 0;
    }
    case 5:
      if (uint8_t p = pcomp_word("FOR")) Set_mn(p, "POR");
      pedir();
      return 0;
    case 6:
      Set_dm(CW, VERB_AR, "INVIT");
      return 0;
    case 7:
      // The ABOUT word is the B24 word of ASK; without one, no text.
      if (uint8_t p = pcomp_word("ABOUT")) Set_mn(p, "POR");
      pregunt();
      return 0;
    case 8:
      if (uint8_t p = lex_link(CW, PCOMP)) {
        A(p)[B53] |= B53_SETTR;
        Clr_mn(p);
      }
      pedir();
      return 0;
    default:
      return 0;
  }
}
