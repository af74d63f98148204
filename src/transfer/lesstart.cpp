// LESSTART (routine 77) with its decision routine LEXSTART: START as
// COMENZAR, EMPEZAR, SALIR (a departure), ENCENDER (a machine), ENROSCAR (a
// screw) or the noun COMIENZO, with the preposition after it (FROM as EN,
// CON or a DE mark, FOR as PARA).
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_ENPRIS = 0x3310, CAT_ATTACH = 0x3D10, CAT_DEV = 0x0502, CAT_LOCAT = 0x1540;
inline constexpr unsigned SMC_START = 0x0801, SMC_OBJECT_DE = 0x0402;

// Every path returns a nonzero value, and the first match wins: a semantic object settles the
// choice before an infinitive or preposition is looked at. With value 2, WA is left on the FOR or
// FROM that departure() reads.
uint8_t decide() {
  if (A(CW)[POS] == 0x10) return 0x21;
  if (lex_take(WP, CW, SEMOBJ)) {
    if (Tst_cat(WP, CAT_ENPRIS)) return 0x12;
    if (lex_text_begins(WP, "SPRING")) return 0x14;
    // Both tests must hold; a SCREW outside CAT_ATTACH goes on to the device test and gets 0x11 or
    // 0x13.
    if (Tst_cat(WP, CAT_ATTACH) && lex_text_begins(WP, "SCREW")) return 0x14;
    return Tst_cat(WP, CAT_DEV) ? 0x11 : 0x13;
  }
  if (lex_link(CW, INF)) return 1;
  if (lex_take(WA, CW, PCOMP)) {
    lex_take(WC, WA, OBJ);
    if (lex_text_is(WA, "WITH")) return 1;
    if (lex_text_is(WA, "FOR") || lex_text_is(WA, "FROM")) return 2;
  }
  WA = static_cast<uint8_t>(CW + 1u);
  // START UP without an object gives 3, which LESSTART has no case for, so no new meaning is set.
  if (lex_text_is(WA, "UP")) return lex_link(CW, OBJ) ? 1 : 3;
  uint8_t agent = lex_link(CW, SEMAGNT);
  return agent && Tst_cat(agent, CAT_DEV) ? 0x11 : 1;
}

void comenzar() {
  Set_dm(CW, 0xC000006B, "COMENZAR");
  // The codes come after the meaning because Set_dm drops the SMC sets.
  Set_smc(CW, SMC_START);
}

// Value 2: START FROM or START FOR.
void departure() {
  uint8_t agent = lex_link(CW, SEMAGNT);
  // EMPEZAR needs an agent with neither B11_HU nor B11_AMB; a missing agent falls through to
  // SALIR.
  if (agent && !(A(agent)[B11] & (B11_HU | B11_AMB))) {
    Set_dm(CW, 0xC000006B, "EMPEZAR");
    if (lex_text_is(WA, "FROM")) {
      trace_word(WA, "LESSTART SETS MN OF ''FROM''");
      uint8_t object = lex_link(WA, OBJ);
      bool place = object && (Tst_cat(object, CAT_LOCAT) || lex_text_is(object, "WHERE"));
      Set_mn(WA, place ? "EN" : "CON");
      // EN or CON now stands for FROM, so the DE mark must go.
      A(WA)[B43] &= static_cast<uint8_t>(~B43_COMPLETED_BY_DE);
    }
    return;
  }
  Set_dm(CW, 0xC00000A5, "SALIR");
  if (lex_text_is(WA, "FOR")) {
    Set_mn(WA, "PARA");
  } else if (lex_text_is(WA, "FROM")) {
    Set_dm(WA, 0, "$$$");
    Set_smc(WA, SMC_OBJECT_DE);
    Clr_mn(WA);
    A(WA)[B43] |= B43_COMPLETED_BY_DE;
  }
}

}  // namespace

int LEXSTART() {
  if (uint8_t v = decide()) A(CW)[LXMNG] = v;
  return 0;
}

int LESSTART() {
  LEXSTART();
  uint8_t value = A(CW)[LXMNG];
  if (value == 0) return 0;
  Drop_smc(CW);
  switch (value) {
    case 1:
    case 0x12:
    case 0x13:
      comenzar();
      return 0;
    case 2:
      departure();
      return 0;
    case 0x11:
      // Value 0x11 also comes from a device as agent: THE MACHINE STARTS has no semantic object
      // and so becomes COMENZAR.
      if (lex_link(CW, SEMOBJ))
        Set_dm(CW, 0xC0000077, "ENCENDER");
      else
        comenzar();
      return 0;
    case 0x14:
      Set_dm(CW, 0xC0000068, "ENROSCAR");
      return 0;
    case 0x21:
    case 0x22:
      Set_dm(CW, 0x42000001, "COMIENZO");
      A(CW)[B44] = 0x81;
      return 0;
    default:
      return 0;
  }
}
