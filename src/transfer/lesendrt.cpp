// LESENDRT (routine 27) with its decision routine LEXENDRT: the noun END.
// A concrete end (EXTREMO, PUNTA of a screw) or an abstract one (FINAL,
// LIMITE, META), with the concrete/abstract class bits of END set to match
// for the later passes.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_STATE = 0x0D80;
inline constexpr uint8_t CONCRETE = 1;

uint8_t decide() {
  uint8_t subject = 0;
  // The two ways to a subject exclude each other: if END has a LINKGVR link but no PSUBJ, subject
  // stays 0 and the clause-subject path is not tried.
  if (lex_link(CW, LINKGVR))
    subject = lex_link(CW, PSUBJ);
  else if ((A(CW)[B34] & B34_CLSBJ) && lex_link(CW, SPRED))
    subject = lex_link(A(CW)[SPRED], PRDNADJ);
  if (subject && Tst_cat(subject, CAT_STATE)) return 4;
  uint8_t q = 0;
  if (uint8_t p = lex_link(CW, PCOMP)) {
    if (lex_text_is(p, "OF")) {
      q = lex_link(p, OBJ);
    } else {
      // A preposition other than OF or TO settles for the concrete end at once, without a look at
      // its object.
      if (!lex_text_is(p, "TO")) return CONCRETE;
      uint8_t object = lex_link(p, OBJ);
      if (object && Tst_cat(object, CAT_STATE)) return 3;
      uint8_t modifier = lex_link(CW, MODL);
      if (modifier && In_list(A(modifier)[POS], {0x28, 0xA0})) return CONCRETE;
      return 2;
    }
  } else {
    q = lex_link(CW, GGV);
    if (!q) return CONCRETE;
  }
  // OF without an object leaves q at 0 and gives 2, whereas END with neither preposition nor GGV
  // link has already returned CONCRETE. With OF and an object that has B11_CON, the result is 1.
  return q && (A(q)[B11] & B11_CON) ? CONCRETE : 2;
}

}  // namespace

int LEXENDRT() {
  AA& w = A(CW);
  if (!(w[B12] & B12_CN)) return 0;
  uint8_t value = decide();
  w[LXMNG] = value;
  // After this step one of B11_CON and B11_ABS is on and the other off, and the trace is written
  // only when a bit is really cleared.
  if (value == CONCRETE) {
    if (w[B11] & B11_ABS) {
      trace_word(CW, "LEXENDRT SETS OFF B11 X02");
      w[B11] &= static_cast<uint8_t>(~B11_ABS);
    }
    w[B11] |= B11_CON;
  } else {
    if (w[B11] & B11_CON) {
      trace_word(CW, "LEXENDRT SETS OFF B11 X01");
      w[B11] &= static_cast<uint8_t>(~B11_CON);
    }
    w[B11] |= B11_ABS;
  }
  return 0;
}

int LESENDRT() {
  LEXENDRT();
  AA& w = A(CW);
  // Zero means no decision, and the word keeps its meaning, gender and SMC bits. Past this point
  // the top two bits of B44 are cleared so that the chosen noun can set its own gender.
  if (w[LXMNG] == 0) return 0;
  w[B44] &= 0x3F;
  w[B156] &= static_cast<uint8_t>(~B156_SMC);
  switch (w[LXMNG]) {
    case 1: {
      uint8_t p = lex_link(CW, PCOMP);
      // Value 1 covers both nouns, so the object of OF is fetched again here. The test is on the
      // beginning of the text, so SCREWS gives PUNTA as well.
      uint8_t object = p && lex_text_is(p, "OF") ? lex_link(p, OBJ) : 0;
      if (object && lex_text_begins(object, "SCREW")) {
        Set_dm(CW, 0x41000001, "PUNTA");
        w[B44] |= B44_F;
      } else {
        Set_dm(CW, 0x42000001, "EXTREMO");
        w[B44] |= B44_M;
      }
      return 0;
    }
    case 2:
      Set_dm(CW, 0x42000002, "FINAL");
      w[B44] |= B44_M;
      return 0;
    case 3:
      Set_dm(CW, 0x42000001, "LI'MITE");
      w[B44] |= B44_M;
      return 0;
    case 4:
      Set_dm(CW, 0x41000001, "META");
      w[B44] |= B44_F;
      return 0;
    default:
      return 0;
  }
}
