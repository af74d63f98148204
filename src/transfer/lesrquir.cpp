// LESRQUIR (routine 71): the verb REQUIRE. "The pump requires cleaning"
// becomes HAY QUE with an infinitive: the -ING object turns into an
// infinitive and REQUIRE takes the class of a modal for the rearrangement
// pass. Any other use of REQUIRE is left to its dictionary meaning.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr uint8_t POS_ING = 0x4C, POS_MODAL = 0x08;
inline constexpr uint32_t VERB_HABER = 0xC0000035;

}  // namespace

int LESRQUIR() {
  if (!lex_link(CW, INF)) return 0;
  if (!lex_take(WP, CW, OBJ)) return 0;
  if (lex_pos(WP) != POS_ING) return 0;
  if (lex_link(WP, MODL) || lex_link(WP, AD) || lex_link(WP, PCOMP) || lex_link(WP, PRDNADJ))
    return 0;
  AA& w = A(CW);
  A(WP)[B46] = 0x80;
  w[B42] = 0x20;
  trace_word(CW, "LESRQUIR CHANGES POS TO 08 FOR REARR");
  w[POS] = POS_MODAL;
  w[BPQ] = POS_MODAL;
  Set_dm(CW, VERB_HABER, "H QUE");
  w[B45] |= 0x01;
  return 0;
}
