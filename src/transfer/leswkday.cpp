// LESWKDAY (routine 98, the weekday names) with its decision routine
// LEXWKDAY: ON MONDAY prints EL before the day, FROM MONDAY turns FROM into
// the bare DE mark, MONDAY THROUGH FRIDAY prints DE before the first day and
// THROUGH as the bare A mark before the last.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t B101_NO_ARTICLE = 0xE8;

// The preposition the weekday depends on: its governor, otherwise the
// preposition attached to it.
uint8_t weekday_preposition() {
  if (uint8_t g = lex_link(CW, B28)) return g;
  return lex_link(CW, PCOMP);
}

}  // namespace

int LEXWKDAY() {
  if (uint8_t g = lex_link(CW, B28)) {
    if (lex_text_is(g, "ON")) return lex_value(1), 0;
    if (lex_text_is(g, "FROM")) return lex_value(2), 0;
    if (lex_text_is(g, "TO")) return lex_value(3), 0;
  }
  uint8_t p = lex_link(CW, PCOMP);
  if (!p || !(lex_text_is(p, "TO") || lex_text_is(p, "THROUGH"))) return 0;
  if (lex_text_ends(lex_link(p, OBJ), "DAY")) lex_value(4);
  return 0;
}

int LESWKDAY() {
  LEXWKDAY();
  uint8_t g = lex_link(CW, B28);
  if (g && lex_text_is(g, "THROUGH")) {
    lex_bare_prep(g, LexMark::A);
    return 0;
  }
  uint8_t p = weekday_preposition();
  switch (A(CW)[LXMNG]) {
    case 1:
      if (p && lex_get(p, B101) != B101_NO_ARTICLE) {
        Set_mn(p, "EL");
        Drop_smc(p);
      }
      A(CW)[B43] |= B43_NO_ARTICLE;
      break;
    case 2:
      lex_bare_prep(p, LexMark::DE);
      break;
    case 4:
      lex_set_before(CW, "DE");
      break;
    default:
      break;
  }
  return 0;
}
