// LESWANTR (routine 92, WANT; no decision routine): WANT with an object and
// an infinitive (wanted him to go) becomes QUERER in the imperfect
// subjunctive with a QUE clause whose verb is in the imperfect subjunctive
// too. WANT without both keeps its dictionary meaning.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

int LESWANTR() {
  if (!lex_link(CW, OBJ) || !lex_link(CW, INF) || !(A(CW)[B6] & B6_GOI)) return 0;
  Set_dm(CW, 0xC000007C, "QUERER");
  A(CW)[B41] |= 0x42;
  if (!lex_que_clause(true, nullptr)) return 0;
  lex_or(WP, B41, 0x40);
  lex_clear(WP, B41, 0x80);
  return 0;
}
