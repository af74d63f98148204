// LESENTER (routine 28) with its decision routine LEXENTER: the verb ENTER.
// ENTRAR (EN), COMENZAR for ENTER UPON, INCORPORAR for data or code (with
// IN as the bare A mark), INSCRIBIR for people and projects.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_LOCAT = 0x1540;
inline constexpr unsigned SMC_OBJECT_A = 0x0401;

// Rule 2: the object is quoted.
bool quoted(uint8_t object) {
  if (object > CW) {
    for (unsigned w = CW + 1; w <= object && w <= EOS; ++w)
      if (A(w)[BPQ] == 0xC8 || A(w)[BPQ] == 0xCA) return true;
  } else {
    // The index is unsigned, so the test w < CW ends the loop if the count down wraps below zero.
    for (unsigned w = CW - 1; w >= object && w >= FW && w < CW; --w)
      if (A(w)[BPQ] == 0xCB || A(w)[BPQ] == 0xC9) return true;
  }
  return false;
}

// The order of the tests carries the decision. A quoted object gives 5 even if it is human, and an
// object with both B11_HU and B11_ABS gives 6, because the human test comes before the abstract
// one.
uint8_t decide() {
  uint8_t object = lex_link(CW, SEMOBJ);
  uint8_t prep = lex_link(CW, PCOMP);
  if (!object) {
    if (prep) {
      WP = prep;
      if (lex_text_is(prep, "INTO")) return 2;
      if (lex_text_is(prep, "UPON")) return 3;
    }
    return 1;
  }
  if (quoted(object)) return 5;
  if (lex_text_begins(object, "CODE")) return 5;
  if (Tst_cat(object, CAT_LOCAT) || lex_text_is(object, "AREA") || lex_text_begins(object, "MODE")) return 4;
  if (A(object)[B11] & (B11_HU | B11_AN | B11_AMB)) return 6;
  if (lex_text_begins(object, "PROJECT")) return 6;
  if ((A(object)[B11] & B11_ABS) || In_list(A(object)[BPQ], {0x13, 0x1F}) || A(object)[POS] == POS_NUM) return 5;
  // IN counts only for objects that no earlier test has claimed: a plain concrete object gives 6
  // with IN and 4 without it.
  if (prep && lex_text_is(prep, "IN")) return 6;
  return 4;
}

}  // namespace

int LEXENTER() {
  // For any other part of speech LXMNG is left as it was, and LESENTER acts on whatever value it
  // then finds.
  if (!In_list(A(CW)[POS], {0x04, 0x38, 0x48, 0x4C})) return 0;
  A(CW)[LXMNG] = decide();
  return 0;
}

int LESENTER() {
  LEXENTER();
  AA& w = A(CW);
  if (w[LXMNG] == 0) return 0;
  w[B156] &= static_cast<uint8_t>(~B156_SMC);
  uint8_t prep = lex_link(CW, PCOMP);
  switch (w[LXMNG]) {
    case 1:
      Set_dm(CW, 0xC0000001, "ENTR");
      return 0;
    case 2:
      if (prep) Set_mn(prep, "EN");
      Set_dm(CW, 0xC0000001, "ENTR");
      return 0;
    // The Spanish verb stands without UPON, so the preposition is marked as settled and its
    // meaning cleared.
    case 3:
      if (prep) {
        A(prep)[B53] |= B53_SETTR;
        Clr_mn(prep);
      }
      Set_dm(CW, 0xC000006B, "COMENZAR");
      return 0;
    case 4:
      // The decision looked at SEMOBJ, but EN is written into the verb only when there is an OBJ
      // link. An object known through SEMOBJ alone gives the plain verb.
      if (lex_link(CW, OBJ))
        Set_dm(CW, 0xC0000065, "ENTRAR EN");
      else
        Set_dm(CW, 0xC0000001, "ENTR");
      return 0;
    case 5:
      Set_dm(CW, 0xC0000001, "INCORPOR");
      // An IN whose object is abstract keeps its own meaning.
      if (prep && lex_text_is(prep, "IN") && !(lex_get(lex_link(prep, OBJ), B11) & B11_ABS)) {
        WA = prep;
        Set_dm(WA, 0, "$$$");
        Clr_mn(WA);
        // Comes after Set_dm, which would otherwise drop the SMC array again.
        Set_smc(WA, SMC_OBJECT_A);
        A(WA)[B43] |= B43_COMPLETED_BY_A;
      }
      return 0;
    case 6:
      Set_dm(CW, 0xC0000099, "INSCRIBIR");
      return 0;
    default:
      return 0;
  }
}
