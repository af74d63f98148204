// LESTHERE (routine 83, THERE) with its decision routine LEXTHERE: THERE
// as a formal subject prints nothing. THERE IS makes BE the impersonal
// HABER (HAY), THERE SEEMS TO BE makes the infinitive so; with another
// predicate the verb agrees with its logical subject, or is reflexive when
// passive.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint32_t HABER_IMPERSONAL = 0xC0000035;

void third_singular(unsigned w) {
  lex_put(w, B42, 0x20);
  lex_put(w, B44, 0x81);
}

// Value 3: the verb in WA agrees with its logical subject.
void agreement() {
  if (A(WA)[B3] & B3_PSV) {
    A(WA)[B46] |= 0x01;
    return;
  }
  if (lex_take(WP, WA, PRDNADJ) || lex_take(WP, WA, OBJ)) {
    if (!(A(WP)[B39] & 0x01) && lex_link(WP, B48))
      A(WP)[B42] = 0x04;
    else
      third_singular(WP);
    return;
  }
  WP = WA;
  if (A(WA)[B2] & 0x20)
    third_singular(WP);
  else
    A(WP)[B42] = 0x04;
}

}  // namespace

int LEXTHERE() {
  AA& w = A(CW);
  if (!(w[B34] & B34_CLSBJ) || !lex_take(WP, CW, SPRED)) return 0;
  if (A(WP)[POS] == 0x40) {
    w[LXMNG] = 1;
  } else if (word_begins(WP, "SEEM") || A(WP)[POS] == 0x08) {
    if (lex_take(WP, WP, INF)) {
      if (A(WP)[POS] == 0x44) w[LXMNG] = 2;
    } else {
      w[LXMNG] = 3;
    }
  } else {
    w[LXMNG] = 3;
  }
  return 0;
}

int LESTHERE() {
  LEXTHERE();
  AA& w = A(CW);
  switch (w[LXMNG]) {
    case 1:
      w[B53] |= B53_SETTR;
      w[B44] = 0x81;
      third_singular(WP);
      Set_dm(WP, HABER_IMPERSONAL, "H");
      break;
    case 2:
      third_singular(lex_link(CW, SPRED));
      w[B53] |= B53_SETTR;
      Set_dm(WP, HABER_IMPERSONAL, "H");
      break;
    case 3:
      w[B53] |= B53_SETTR;
      if (lex_take(WA, CW, SPRED)) agreement();
      break;
    default:
      break;
  }
  return 0;
}
