// LESKNOWR (routine 46) with its decision routine LEXKNOWR: KNOW. The
// decision tells knowing a person, place or thing (CONOCER), knowing a fact
// or how to do something (SABER), and "known as", where it also gives the
// AS after KNOWN its own meaning number 17 for the routine of AS.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned CAT_LOCAT = 0x1540;
inline constexpr uint8_t AS_AFTER_KNOWN = 17;
inline constexpr uint8_t POS_PARTICIPLE_KNOWN = 0x38;  // KNOWN as a past participle

uint8_t object_test(uint8_t w) {
  if (lex_pos(w) == 0x24) return 2;
  if (Tst_cat(w, CAT_LOCAT) || (A(w)[B11] & B11_HU) || A(w)[BPQ] == 0x11 || lex_pos(w) == POS_NUM) return 1;
  return 4;
}

// KNOWN AS: KNOW 5, the AS 17.
uint8_t known_as() {
  A(WP)[LXMNG] = AS_AFTER_KNOWN;
  return 5;
}

uint8_t decide() {
  AA& w = A(CW);
  if (lex_text_is(CW, "KNOWN")) {
    unsigned n = CW + 1;
    while (n <= EOS && lex_pos(n) == 0x30) ++n;
    if (n <= EOS) {
      WP = static_cast<uint8_t>(n);
      if (lex_text_is(WP, "AS") && (lex_pos(WP) == 0x50 || lex_pos(WP) == 0x6C)) return known_as();
    }
  }
  if (lex_take(WA, CW, PCOMP) && lex_text_is(WA, "ABOUT")) {
    uint8_t adv = lex_link(CW, VERBADV);
    if (lex_link(CW, OBJ) || (adv && (lex_text_is(adv, "A.LOT") || lex_text_is(adv, "ALOT")))) return 4;
  }
  if (lex_take(WP, CW, OBJ)) {
    if (lex_text_is(WP, "HOW")) return 3;
    if ((A(WP)[B34] & 0x08) || A(WP)[BPQ] == 0x5D) return 2;
    return object_test(WP);
  }
  if (lex_take(WP, CW, SEMOBJ)) return object_test(WP);
  for (unsigned n = CW + 1; n <= CW + 2u && n <= EOS; ++n) {
    if (A(n)[B34] & 0x08) return 2;
    if (lex_pos(n) == 0x5C) return A(n)[B140] == 16 ? 2 : 0;
  }
  if (w[B140] != 4 && w[POS] == POS_PARTICIPLE_KNOWN) {
    if (!lex_link(CW, RMOD)) return 0;
    if (lex_text_is(CW + 1, "AS")) {
      WP = static_cast<uint8_t>(CW + 1);
      return known_as();
    }
  }
  return 2;
}

// The infinitive after the HOW WP that KNOW CW takes: HOW's own B21 word,
// else KNOW's B21 word when it comes after the HOW; 0 for none (a clause
// follows).
uint8_t how_infinitive() {
  if (uint8_t inf = lex_link(WP, INF)) return inf;
  uint8_t inf = lex_link(CW, INF);
  return inf > WP ? inf : 0;
}

}  // namespace

int LEXKNOWR() {
  lex_value(decide());
  return 0;
}

int LESKNOWR() {
  uint8_t v = lex_decide(LEXKNOWR, true);
  if (v == 0) return 0;
  switch (v) {
    case 1:
    case 5:
      Set_dm(CW, 0xC0000078, "CONOCER");
      if (lex_get(WP, B11) & B11_HU) Set_smc(CW, 0x0401);
      return 0;
    case 2:
    case 4:
      Set_dm(CW, 0xC0000085, "SABER");
      return 0;
    case 3:
      // KNOW HOW TO READ is SABER LEER: the HOW goes and READ stays an
      // infinitive. Before a clause (KNOW HOW HE READS) the HOW keeps its
      // meaning: SABER CO'MO E'L LEE.
      if (uint8_t inf = lex_in_sentence(WP) ? how_infinitive() : 0) {
        A(WP)[B53] |= B53_SETTR;
        A(inf)[B46] |= 0x80;
      }
      Set_dm(CW, 0xC0000085, "SABER");
      return 0;
    default:
      return 0;
  }
}
