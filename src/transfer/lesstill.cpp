// LESSTILL (routine 79) with its decision routine LEXSTILL: the adverb
// STILL. Opening the sentence before a comma it is NO OBSTANTE, whatever the
// decision; with a SER reading of BE it makes IS STILL into SEGUIR SIENDO;
// otherwise TODAVI'A or AU'N ASI'.
#include "dictionary/sget.h"
#include "globals.h"
#include "transfer/eslextbl.h"
#include "transfer/lexutil.h"

namespace {

inline constexpr unsigned TEST_VERB = 0x30;  // Setwpdm: the first verb meaning
inline constexpr uint8_t CLASS_SER = 0x45, CLASS_SER_2 = 0x75;

bool comparative(unsigned w) { return A(w)[BPQ] == 0x32 || (A(w)[B4] & 0x08); }
bool negated(unsigned w) { return A(w)[B50] & B50_NEG; }

uint8_t verb_value() {
  uint8_t b3 = A(WA)[B3];
  if ((b3 & B3_FUT) || (A(WA)[B50] & B50_CONDL)) return 3;
  if (negated(WA)) return 2;
  if (A(WA)[BPQ] == 0x08) return lex_text_is(WA, "MIGHT") ? 3 : 1;
  if ((b3 & B3_PR) && (b3 & B3_PROG)) return 1;
  if (uint8_t object = lex_link(WA, OBJ)) {
    if (A(object)[BPQ] == 0x32) return 4;
    uint8_t mod = lex_link(object, MODL);
    if (mod && comparative(mod)) return 4;
  }
  if ((b3 & B3_PA) && (b3 & B3_PROG)) return 2;
  return 1;
}

uint8_t decide() {
  if (A(CW)[POS] != 0x30) return 0;
  if (lex_take(WA, CW, LMOD)) {
    if (negated(WA)) return 2;
    uint8_t verb = lex_link(WA, LINKGVR);
    if (!verb) return comparative(WA) ? 9 : 1;
    return negated(verb) ? 2 : 1;
  }
  if (!lex_take(WA, CW, ADVVERB)) return 0;
  if (A(WA)[B12] & B12_CVB) return verb_value();
  uint8_t pos = A(WA)[POS];
  if ((pos == 0x44 || pos == 0x48 || pos == 0x54) && lex_link(WA, RMOD)) return 2;
  return negated(WA) ? 2 : 1;
}

// IS STILL with a SER reading of BE: SEGUIR SIENDO on BE, STILL settled.
bool seguir_siendo() {
  uint8_t be = lex_link(CW, ADVVERB);
  if (!be || A(be)[POS] != 0x40) return false;
  DM* first = nullptr;
  if (!Setwpdm(&first, be, TEST_VERB) || !first) return false;
  uint8_t cls = static_cast<uint8_t>(first->meaning_code & 0xFF);
  if (cls != CLASS_SER && cls != CLASS_SER_2) return false;
  A(CW)[B53] |= B53_SETTR;
  Set_dm(be, 0xC00000A2, "SEGUIR SIENDO");
  return true;
}

void todavia() {
  Set_dm(CW, 0, "TODAVI'A");
  A(CW)[B45] |= 0x20;
}

}  // namespace

int LEXSTILL() {
  if (uint8_t v = decide()) A(CW)[LXMNG] = v;
  return 0;
}

int LESSTILL() {
  LEXSTILL();
  if (CW == FW && lex_pos(CW + 1u) == 0x60) {
    Set_dm(CW, 0, "NO OBSTANTE");
    A(CW)[B41] |= 0x80;
    return 0;
  }
  switch (A(CW)[LXMNG]) {
    case 1:
      if (!seguir_siendo()) todavia();
      return 0;
    case 2:
    case 3:
    case 9:
      todavia();
      return 0;
    case 4:
      Set_dm(CW, 0, "AU'N ASI'");
      return 0;
    default:
      return 0;
  }
}
