// LESNEGRT (routine 59) with its decision routine LEXNEGRT: the English
// negative words NO, NEITHER, NEVER, NOBODY, NONE, NOTHING ... English puts
// the negation into a determiner or pronoun; Spanish puts it on the verb.
// LEXNEGRT finds the negated noun (WA) or the NOR (WP); LESNEGRT moves the
// negation to the passive predicate, the linking verb or the governor, fixes
// the noun's number and writes NO HAY, NINGUNO DE LOS DOS and NI.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

constexpr uint8_t VERB_POS[] = {0x04, 0x08, 0x38, 0x40, 0x48, 0x4C, 0x54, 0x84, 0x88, 0x8C, 0};
constexpr uint8_t B34_SUBJ_ROLE = 0x80;

void set_value(uint8_t v) { A(CW)[LXMNG] = v; }

// The governor of WA, when it is no preposition, gives value v.
void governor_value(uint8_t v) {
  if (!lex_take(WP, WA, B28)) return;
  if (A(WP)[POS] != 0x50) set_value(v);
}

// The predicate of WA, when passive, takes the negation as a reflexive
// third-person-singular verb; the noun is marked for placement.
void passive_negation() {
  if (!lex_take(WP, WA, SPRED)) return;
  if (!(A(WP)[B3] & B3_PSV)) return;
  A(WP)[B45] |= 0x01;
  A(WP)[B50] |= B50_NEG;
  A(WP)[B46] |= 0x01;
  A(WP)[B42] = 0x20;
  A(WA)[B45] |= 0x04;
}

// The verb that has WA as its predicate noun (or the verb that governs that
// infinitive) takes the negation.
void linking_verb_negation() {
  if (!lex_take(WP, WA, LINKGVR)) return;
  lex_take(WP, WP, INFGV);
  A(WP)[B50] |= B50_NEG;
}

// The governor of WA (or the modal governing that infinitive) takes the
// negation. Without a governor nothing changes.
void governor_negation() {
  if (!lex_take(WP, WA, B28)) return;
  uint8_t modal = lex_link(WP, INFGV);
  if (modal && A(modal)[POS] == 0x08) WP = modal;
  A(WP)[B50] |= B50_NEG;
}

void value_one() {
  if (!lex_take(WP, CW, SPRED)) return;
  if (lex_text_is(CW, "NO")) {
    if (A(WP)[POS] == 0x40) {
      A(WP)[B53] |= B53_SETTR;
      lex_set_before(CW, "NO HAY");
      A(CW)[B53] |= B53_SETTR;
      return;
    }
    if (!lex_take(WA, CW, LMOD)) return;
    passive_negation();
    return;
  }
  if (lex_text_is(CW, "NEITHER")) {
    if (!lex_take(WA, CW, LMOD)) return;
    if (A(WA)[B44] & B44_F) {
      Set_mn(CW, "NINGUNA DE LAS DOS");
      A(CW)[B44] = 0x41;
    } else {
      Set_mn(CW, "NINGUNO DE LOS DOS");
      A(CW)[B44] = 0x81;
    }
    lex_set_number(WA, true);
    if (uint8_t pred = lex_link(CW, SPRED)) A(pred)[B42] = 0x20;
  }
}

void value_two() {
  uint8_t subject = lex_link(CW, PSUBJ);
  if (subject && lex_text_is(subject, "THERE"))
    A(CW)[B53] |= B53_SETTR;
  else
    lex_set_number(WA, false);
  linking_verb_negation();
}

void value_three() {
  uint8_t earlier = lex_link(WA, B48);
  if (earlier && earlier < CW) {
    WC = earlier;
    if (!lex_take(WC, WC, MODL)) return;
    if (!lex_text_is(WC, "NO")) return;
  }
  lex_set_number(WA, false);
  governor_negation();
}

// WA := CW; NONE is made singular.
void pronoun_none() {
  WA = CW;
  if (lex_text_is(CW, "NONE")) lex_set_number(WA, false);
}

}  // namespace

int LEXNEGRT() {
  uint8_t pos = A(CW)[POS];
  if (pos == 0x28) {
    if (!lex_take(WA, CW, LMOD)) return 0;
    uint8_t role = A(WA)[B34];
    if ((role & B34_CLSBJ) && !lex_link(WA, B28)) {
      set_value(1);
    } else if ((role & B34_CLSBJ) && (A(WA)[B45] & 0x02)) {
      governor_value(3);
    } else if (role & B34_SUBJ_ROLE) {
      set_value(2);
    } else {
      governor_value(3);
    }
    return 0;
  }
  if (pos == 0x30) {
    if (lex_take(WP, CW, ADVVERB) && In_list(A(WP)[POS], VERB_POS)) set_value(0x21);
    return 0;
  }
  if (lex_text_begins(CW, "NEITH") && pos == 0x68) {
    for (unsigned w = CW + 1u; w <= EOS; ++w) {
      if (lex_text_is(w, "NOR")) {
        WP = static_cast<uint8_t>(w);
        set_value(0x31);
        return 0;
      }
    }
    return 0;
  }
  if (pos == 0x24) {
    WA = CW;
    uint8_t role = A(CW)[B34];
    if (role & B34_CLSBJ)
      set_value(0x11);
    else if (role & B34_SUBJ_ROLE)
      set_value(0x12);
    else
      governor_value(0x13);
  }
  return 0;
}

int LESNEGRT() {
  LEXNEGRT();
  switch (A(CW)[LXMNG]) {
    case 1:
      value_one();
      return 0;
    case 2:
      value_two();
      return 0;
    case 3:
      value_three();
      return 0;
    case 0x11:
      if (lex_text_is(CW, "NOTHING") || lex_text_is(CW, "NONE")) {
        WA = CW;
        passive_negation();
      }
      return 0;
    case 0x12:
      pronoun_none();
      linking_verb_negation();
      return 0;
    case 0x13:
      pronoun_none();
      governor_negation();
      return 0;
    case 0x21:
      if (lex_text_is(CW, "NEVER")) A(CW)[B45] |= 0x20;
      return 0;
    case 0x31:
      if (lex_text_is(WP, "NOR")) Set_mn(WP, "NI");
      return 0;
    default:
      return 0;
  }
}
